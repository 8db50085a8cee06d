/*
 * Describes three capacitor sub-topics, numbered 0 to 2, and supplies their entry buttons,
 * starting values, drawing and notes. A sub-topic's number is its position in the Rows table, and
 * the switches in drawSubTopic and notes rely on that same order, so moving or inserting a row
 * means renumbering both. The buttons point at member variables of the form, and setDefaults fills
 * those same members.
 */
#include "topics/electrical/Capacitors.h"

#include "contents/FormNumbers.h"

namespace {

// Being constexpr, the lookup runs during compilation, so a call that cannot yield a constant
// stops the build.
constexpr int16_t Number = formNumberOf("Capacitors");

using namespace valueKinds;
using Button = ValueButton<Capacitors>;

// SupplyFrequency is also bound in CombinationButtons, so a frequency entered here is the one the
// series and parallel sub-topics hold too. CapacitorC belongs to this table alone.
const Button ReactanceButtons[] = {{"Capacitor C", &Capacitors::CapacitorC, &Capacitance},
                                   {"Frequency F", &Capacitors::SupplyFrequency, &Frequency}};
// The series and parallel rows both use this table, so they work on one set of values and a change
// to an entry affects both.
const Button CombinationButtons[] = {{"Applied Voltage", &Capacitors::SupplyVoltage, &PositiveVoltage},
                                     {"Frequency", &Capacitors::SupplyFrequency, &Frequency},
                                     {"C1", &Capacitors::CapacitorC1, &Capacitance},
                                     {"C2", &Capacitors::CapacitorC2, &Capacitance},
                                     {"C3", &Capacitors::CapacitorC3, &Capacitance}};

// Stored as entered; a number beyond the single range cannot be stored and
// the value stays as it was.  Print, copy, notes and calculations
// everywhere; the graph with the reactance.
const SubTopicRow<Capacitors> Rows[] = {
    {.title = "Capacitor Reactance.", .buttons = ReactanceButtons, .toolbarMask = toolbar::WithGraph},
    {.title = "Capacitors in Series.", .buttons = CombinationButtons},
    {.title = "Capacitors in Parallel.", .buttons = CombinationButtons},
};

} // namespace

Capacitors::Capacitors()
    : ValueButtonForm(QStringLiteral("Capacitors"), Number, QStringLiteral("CAPACITORS"))
{
}

std::span<const SubTopicRow<Capacitors>> Capacitors::subTopicRows() const
{
    // The span does not own its elements. It stays valid after the return because Rows has static
    // storage duration; a local array here would leave it dangling.
    return Rows;
}

// The sub-topic number is ignored: each call resets all six values, overwriting entries made for
// the other sub-topics as well.
void Capacitors::setDefaults(int /*subTopic*/)
{
    // In farads and hertz, 1 uF at 1000 Hz gives a reactance of 1 / (2 x pi x 1000 x 0.000001),
    // about 159 ohms.
    CapacitorC = 1e-6;
    SupplyFrequency = 1000;
    SupplyVoltage = 10;
    // 100 nF, 47 nF and 100 nF combine to about 24.2 nF in series and 247 nF in parallel. With 10
    // V across the series chain, C2 drops about 5.15 V and the other two about 2.42 V each.
    CapacitorC1 = 1e-7;
    CapacitorC2 = 4.7e-8;
    CapacitorC3 = 1e-7;
}

void Capacitors::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: DrawCapacitorReactance(); break;
    case 1: DrawCapacitorsInSeries(); break;
    case 2: DrawCapacitorsInParallel(); break;
    // A number without a row draws nothing.
    default: break;
    }
}

QStringList Capacitors::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("Capacitive reactance is the opposition a capacitor offers to a change in the applied "
                           "voltage. Its symbol is Xc and, like resistance, it is measured in ohms."),
            QStringLiteral("Capacitive reactance falls as the frequency rises, and it is inversely proportional "
                           "to the capacitance: double the capacitance and the reactance halves. This is the "
                           "opposite of an inductor's behaviour."),
            QStringLiteral("The graph shows the capacitor's reactance over a typical range of frequencies so that "
                           "its response curve can be seen. At very low frequencies the reactance is extremely "
                           "high, so the capacitor is effectively an open circuit, and it falls away steeply as "
                           "the frequency rises."),
            QStringLiteral("This is the opposite of an inductor, whose reactance rises with frequency in a "
                           "straight line."),
        };
    case 1:
        return {
            QStringLiteral("Capacitors in series act like one capacitor with a wider plate spacing, so the total "
                           "capacitance is lower. The series combination charges faster than any single "
                           "capacitor, and the combined value is always smaller than the lowest value."),
            QStringLiteral("Series capacitors form an AC voltage divider, so each capacitor may have a working "
                           "voltage below the peak supply voltage, which is useful when no part of the right "
                           "rating is to hand. Polarised capacitors must all face the same way across the "
                           "supply."),
            QStringLiteral("Each voltage drop is the capacitor's reactance multiplied by the series current, so "
                           "the voltages are inversely proportional to the capacitor values: the smallest "
                           "capacitor takes the largest share."),
            QStringLiteral("The current follows from Ohm's law: the applied voltage divided by the total series "
                           "reactance (the AC resistance). The voltage drops add up to the applied voltage."),
        };
    // With the default values the branches carry about 6.28 mA, 2.95 mA and 6.28 mA, which add up
    // to about 15.5 mA.
    case 2:
        return {
            QStringLiteral("Capacitors in parallel add plate area, so the combined capacitance is the sum of the "
                           "individual values."),
            QStringLiteral("The applied voltage is present equally across C1, C2 and C3."),
            QStringLiteral("Each capacitor forms a branch. The current divides between the branches according to "
                           "their reactances at the applied frequency: a larger capacitor has a lower reactance "
                           "and so takes more current."),
            QStringLiteral("The branch currents when added together will equal the total current."),
        };
    default:
        // An unknown number yields an empty list, matching drawSubTopic, which ignores it.
        return {};
    }
}
