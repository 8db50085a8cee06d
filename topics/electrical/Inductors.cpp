/*
 * Supplies the form's side of three inductor sub-topics: reactance, series and parallel. The
 * button tables bind each caption to a member through a pointer, and the drawing procedures read
 * those same members afresh at each draw. The sub-topic index ties everything together: the order
 * of Rows has to match the cases in drawSubTopic and notes, so a row that is moved or inserted
 * means renumbering both switches.
 */
#include "topics/electrical/Inductors.h"

#include "contents/FormNumbers.h"

namespace {

// Evaluated at compile time from the same name that the constructor passes to the base, so a
// rename has to change both.
constexpr int16_t Number = formNumberOf("Inductors");

using namespace valueKinds;
using Button = ValueButton<Inductors>;

const Button ReactanceButtons[] = {{"Inductance L", &Inductors::InductorL, &Inductance},
                                   {"Frequency", &Inductors::SupplyFrequency, &Frequency}};
// Serves both the series and the parallel row, so an edit here changes the buttons of both. L1 to
// L3 are separate members from the InductorL of the reactance sub-topic.
const Button CombinationButtons[] = {{"Voltage V", &Inductors::SupplyVoltage, &PositiveVoltage},
                                     {"Frequency", &Inductors::SupplyFrequency, &Frequency},
                                     {"Inductance L1", &Inductors::InductorL1, &Inductance},
                                     {"Inductance L2", &Inductors::InductorL2, &Inductance},
                                     {"Inductance L3", &Inductors::InductorL3, &Inductance}};

// Stored as entered; a number beyond the single range cannot be stored and
// the value stays as it was.  Print, copy, notes and calculations
// everywhere; the graph with the reactance.
const SubTopicRow<Inductors> Rows[] = {
    {.title = "Inductive Reactance.", .buttons = ReactanceButtons, .toolbarMask = toolbar::WithGraph},
    {.title = "Inductors in Series.", .buttons = CombinationButtons},
    {.title = "Inductors in Parallel.", .buttons = CombinationButtons},
};

} // namespace

Inductors::Inductors()
    : ValueButtonForm(QStringLiteral("Inductors"), Number, QStringLiteral("INDUCTORS"))
{
}

std::span<const SubTopicRow<Inductors>> Inductors::subTopicRows() const
{
    // The span only refers to Rows, which has static storage and so outlives the call.
    return Rows;
}

// Writes all six values whichever sub-topic is given. The member initialisers in the class repeat
// these numbers, so change both together.
void Inductors::setDefaults(int /*subTopic*/)
{
    // With 10000 Hz this gives XL = 2 × pi × 10000 × 0.25, about 15708 ohms.
    InductorL = 0.25;
    SupplyFrequency = 10000;
    SupplyVoltage = 25;
    // In series these total 0.0085 H, about 534 ohms at 10000 Hz, so 25 V drives about 47 mA. In
    // parallel they give 1 / (400 + 200 + 1000) = 0.000625 H, about 39.3 ohms and 0.64 A.
    InductorL1 = 0.0025;
    InductorL2 = 0.005;
    InductorL3 = 0.001;
}

void Inductors::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: DrawInductiveReactance(); break;
    case 1: DrawInductorsInSeries(); break;
    case 2: DrawInductorsInParallel(); break;
    // An index without a row draws nothing, just as notes returns an empty list for it.
    default: break;
    }
}

QStringList Inductors::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("An inductor opposes any change in the current through it. This opposition is its "
                           "reactance, symbol XL (its AC resistance), and it is expressed in ohms: the back-EMF "
                           "the inductor generates opposes the change in the applied current."),
            QStringLiteral("Capacitors block direct current and pass alternating current; inductors do the "
                           "opposite. An inductor's reactance is low at low frequencies and rises with the "
                           "frequency. Compared on their graphs, Xc gives a curve that falls away steeply while "
                           "XL gives a straight line."),
            QStringLiteral("You will see the effect of combining capacitive and inductive reactance when we look "
                           "at tuned circuits."),
            QStringLiteral("Inductive reactance is proportional to the supply frequency. Ohm's law for AC, with XL "
                           "in place of R, shows that the current falls as the frequency rises."),
        };
    case 1:
        // With the defaults, the 25 V divides in the ratio 2.5 : 5 : 1, about 7.35, 14.71 and 2.94
        // V.
        return {
            QStringLiteral("The total inductance of the series connection is L1 + L2 + L3. The same current I "
                           "flows through each inductor, and the voltages V1, V2 and V3 depend on the reactances "
                           "of L1, L2 and L3 at the supply frequency."),
            QStringLiteral("Winding more turns onto the coil former increases a coil's inductance and the voltage "
                           "developed across the winding."),
            QString(),
            QString(),
        };
    case 2:
        return {
            QStringLiteral("Inductors in parallel are calculated like resistors in parallel: the combined "
                           "inductance falls as each inductor is added, and the branch currents are inversely "
                           "proportional to the inductances."),
            QStringLiteral("The branch currents follow from Ohm's law, with the reactance of the combined or of "
                           "the individual inductors at the applied frequency in place of resistance."),
            QString(),
            QString(),
        };
    default:
        return {};
    }
}
