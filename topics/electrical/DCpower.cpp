/*
 * Describes the DC power window to its base class: which values each sub-topic offers for typing,
 * what they start as, which drawing runs and which notes go with it. The sub-topic number, 0 to 4,
 * ties these together, so the row table, the drawing switch, the offset and the notes must keep
 * the same order. The sub-topics share one set of members; the drawings read them, and the first
 * three also write the quantities they work out back into them.
 */
#include "topics/electrical/DCpower.h"

#include "contents/FormNumbers.h"
#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "shell/ShellState.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueButtons.h"


namespace {

constexpr int16_t Number = formNumberOf("DCpower");

using namespace valueKinds;
using Button = ValueButton<DCpower>;

const Button VandI[] = {{"Voltage V", &DCpower::Voltage, &PositiveVoltage}, {"Current I", &DCpower::Current, &Current}};
// Voltage is the worked quantity here, stored as I × R: 0.02 A through 1500 ohms gives 30 V.
const Button IandR[] = {{"Current I", &DCpower::Current, &Current},
                        {"Resistance R", &DCpower::Resistance, &Resistance}};
// Current is the worked quantity here, stored as V / R, so a typed current would not outlast a
// successful drawing.
const Button VandR[] = {{"Voltage V", &DCpower::Voltage, &PositiveVoltage},
                        {"Resistance R", &DCpower::Resistance, &Resistance}};
// The current is offered rather than the voltage because it is common to the three resistors: each
// power is I² times its own resistance.
const Button Series[] = {{"I", &DCpower::Current, &Current},
                         {"R1", &DCpower::R1, &Resistance},
                         {"R2", &DCpower::R2, &Resistance},
                         {"R3", &DCpower::R3, &Resistance}};
// The voltage takes the place of the current, being common to the branches. R1 to R3 are the same
// members as in the series table.
const Button Parallel[] = {{"V", &DCpower::Voltage, &PositiveVoltage},
                           {"R1", &DCpower::R1, &Resistance},
                           {"R2", &DCpower::R2, &Resistance},
                           {"R3", &DCpower::R3, &Resistance}};

// Stored as typed; a number beyond the single range cannot be stored and
// leaves the value as it was.
const SubTopicRow<DCpower> Rows[] = {
    {.title = "DC Power V and I.", .buttons = VandI},
    {.title = "DC Power I and R.", .buttons = IandR},
    {.title = "DC Power V and R.", .buttons = VandR},
    {.title = "Series Resistor Power.", .buttons = Series},
    {.title = "Parallel Resistor Power.", .buttons = Parallel},
};

} // namespace

DCpower::DCpower()
    : ValueButtonForm(QStringLiteral("DCpower"), Number, QStringLiteral("DC POWER"))
{
    // Four matches the longest button tables above, Series and Parallel; a longer table would need
    // this number raised with it.
    createValuePairs(4);
}

std::span<const SubTopicRow<DCpower>> DCpower::subTopicRows() const
{
    // The span refers to the table without copying it, which holds because Rows lasts as long as
    // the program.
    return Rows;
}

// Resets the six inputs whatever the sub-topic, since an earlier drawing may have left a worked
// value in Voltage, Current or Resistance. Power is left alone: the one-resistor drawings work it
// out from the others.
void DCpower::setDefaults(int /*subTopic*/)
{
    // The first three defaults agree with each other, 30 V / 1500 ohms = 0.02 A, so the three
    // one-resistor sub-topics open on the same 0.6 W.
    Voltage = 30;
    Current = 0.02;
    Resistance = 1500;
    R1 = 10;
    R2 = 20;
    R3 = 30;
}

int16_t DCpower::drawingOffset(int subTopic) const
{
    // The split falls between the one-resistor and three-resistor drawings: sub-topic 2 gives 0,
    // sub-topic 3 gives 60.
    return subTopic < 3 ? 0 : 60;
}

void DCpower::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: DrawPowerVandI(); break;
    case 1: DrawPowerIandR(); break;
    case 2: DrawPowerVandR(); break;
    case 3: DrawSeriesResistorPower(); break;
    case 4: DrawParallelResistorPower(); break;
    default: break;
    }
}

QStringList DCpower::notes(int subTopic) const
{
    if (subTopic >= 0 && subTopic <= 2) {
        return {
            QStringLiteral("Power is the work done when electrons flow through a circuit."),
            QStringLiteral("A good conductor has many free electrons, which move easily, so it consumes very "
                           "little power. In a resistance there are few free electrons, and work must be done "
                           "to release enough of them to carry the current. That work generates heat, which is "
                           "wasted energy."),
            QStringLiteral("By combining Ohm's Law and the formula for finding circuit power P then twelve "
                           "resulting equations can be developed."),
            QStringLiteral("Select the appropriate formula to determine the power rating of a resistor in a DC "
                           "circuit."),
        };
    }
    if (subTopic == 3) {
        // Each set of notes holds four entries, with empty strings filling the places that have no
        // text.
        return {
            QStringLiteral("In the series DC circuit the current is common to all values of R, so the power "
                           "formula P = I\u00B2 Rn gives the individual power rating of each resistor."),
            QStringLiteral("Added together the resistor power ratings will equal the total power of the circuit."),
            QStringLiteral("The wattage (power) rating of each resistor is proportional to its value: the larger "
                           "resistance generates more heat, because a greater voltage develops across it while "
                           "the current through it stays the same."),
            QString(),
        };
    }
    if (subTopic == 4) {
        return {
            QStringLiteral("In the parallel connection every resistor has the same voltage across it. The power "
                           "dissipated in R1, R2 and R3 is found from the formula P = V\u00B2 / R, the one to use "
                           "where the voltage and the resistance are known, and the total power is the sum of the "
                           "individual resistor powers."),
            QStringLiteral("Increasing an individual resistor value will reduce that branch current and therefore "
                           "reduce the individual resistor power dissipated or wasted heat generated."),
            QString(),
            QString(),
        };
    }
    return {};
}
