/*
 * Sets up the AC power form: which value buttons each sub-topic offers, the values it starts with,
 * which drawing runs and which notes go with it. The sub-topic index ties these together, since
 * the order of Rows, the special case in setDefaults and the cases in drawSubTopic and notes all
 * count from the same 0. Inserting or moving a sub-topic therefore means changing all of them. The
 * values are fields of the form shared by the sub-topics, and the button tables point at those
 * fields.
 */
#include "topics/electrical/ACpower.h"

#include "contents/FormNumbers.h"
#include "shell/ShellState.h"

namespace {

// Found at compile time from the same name that the constructor passes on, so the two must be
// changed together.
constexpr int16_t Number = formNumberOf("ACpower");
// The index of the last entry in Rows. setDefaults uses this name, but the two switches use a
// plain 6, so a move has to be made in each place.
constexpr int PowerFactor = 6;

using namespace valueKinds;
using Button = ValueButton<ACpower>;

// Each button joins a caption, a pointer to the form field it sets and the kind of value it
// accepts. The first two sub-topics share this table, so a change here reaches both.
const Button PowerButtons[] = {{"Power in", &ACpower::PowerIn, &Power},
                               {"Power out", &ACpower::PowerOut, &Power}};
// The repeated names are two different things: the first is the field of the form, the second the
// kind of quantity in valueKinds.
const Button RcButtons[] = {{"Current rms", &ACpower::Current, &valueKinds::Current},
                            {"Resistance R", &ACpower::Resistance, &valueKinds::Resistance},
                            {"Capacitance C", &ACpower::Capacitance, &valueKinds::Capacitance},
                            {"Frequency", &ACpower::Frequency, &valueKinds::Frequency}};
const Button RlButtons[] = {{"Current rms", &ACpower::Current, &valueKinds::Current},
                            {"Resistance R", &ACpower::Resistance, &valueKinds::Resistance},
                            {"Inductance L", &ACpower::Inductance, &valueKinds::Inductance},
                            {"Frequency", &ACpower::Frequency, &valueKinds::Frequency}};
// Here the voltage is typed and the current follows from the reactance; the inductor's table takes
// the current instead.
const Button CapacitorButtons[] = {{"Voltage rms", &ACpower::Voltage, &PositiveVoltage},
                                   {"Capacitance C", &ACpower::Capacitance, &valueKinds::Capacitance},
                                   {"Frequency", &ACpower::Frequency, &valueKinds::Frequency}};
const Button InductorButtons[] = {{"Current rms", &ACpower::Current, &valueKinds::Current},
                                  {"Inductance L", &ACpower::Inductance, &valueKinds::Inductance},
                                  {"Frequency", &ACpower::Frequency, &valueKinds::Frequency}};
// With five entries this is the longest table, and it sets the number of value pairs the
// constructor creates.
const Button CorrectionButtons[] = {{"V rms", &ACpower::Voltage, &PositiveVoltage},
                                    {"Frequency", &ACpower::Frequency, &valueKinds::Frequency},
                                    {"Rload", &ACpower::Resistance, &valueKinds::Resistance},
                                    {"Lload", &ACpower::Inductance, &valueKinds::Inductance},
                                    {"Compensation", &ACpower::Capacitance, &valueKinds::Capacitance}};

// Stored as typed; a number beyond the single range cannot be stored and
// leaves the value as it was.  The decibel levels have no calculations page
// to show; no sub-topic fills the graph window.
const SubTopicRow<ACpower> Rows[] = {
    {.title = "Amplifier Power Gain/Loss.", .buttons = PowerButtons},
    {.title = "Power Levels Expressed in Decibels.",
     .buttons = PowerButtons,
     .toolbarMask = toolbar::WithoutCalculations},
    {.title = "RC Series Power.", .buttons = RcButtons},
    {.title = "RL Series Power.", .buttons = RlButtons},
    {.title = "Capacitance Reactive Power.", .buttons = CapacitorButtons},
    {.title = "Inductance Reactive Power.", .buttons = InductorButtons},
    {.title = "Power Factor Correction.", .buttons = CorrectionButtons},
};

// These are joined into the notes as separate pieces. Times has no spaces around it here, so the
// surrounding texts must bring their own.
const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral("\u00D7");
const QString PlusMinus = QStringLiteral("\u00B1");

} // namespace

ACpower::ACpower()
    : ValueButtonForm(QStringLiteral("ACpower"), Number, QStringLiteral("AC POWER"))
{
    // Must be at least the length of the longest button table; a sixth button in a row needs a
    // higher number here.
    createValuePairs(5);
}

// The span points into a table with static storage, so it stays valid after the return, and its
// length follows the table when a row is added.
std::span<const SubTopicRow<ACpower>> ACpower::subTopicRows() const
{
    return Rows;
}

// Writes every field the buttons can reach, whatever the sub-topic, so nothing typed on one page
// is left over. The power factor page then replaces five of them, while the two powers and the
// current keep the general values.
void ACpower::setDefaults(int subTopic)
{
    // The notes on decibels quote this pair: 10 / 0.001 is 10,000, whose logarithm is 4.00, or 40
    // dB. Changing either default means changing that text.
    PowerIn = 0.001;
    PowerOut = 10;
    Voltage = 100;
    Current = 0.02;
    Resistance = 1000;
    Capacitance = 1e-7;
    Frequency = 895;
    Inductance = 0.25;
    // By the usual reactance formulas these values draw 0.5 A in the resistor, about 0.318 A in
    // the inductor and 0.079 A in the capacitor. The correction is thus only partial, with a power
    // factor of about 0.90 against 0.84 without the capacitor, which leaves room to try other
    // capacitors.
    if (subTopic == PowerFactor) {
        Voltage = 250;
        Frequency = 50;
        Resistance = 500;
        Inductance = 2.5;
        Capacitance = 1e-6;
    }
}

void ACpower::drawSubTopic(int subTopic)
{
    // The cases follow the order of Rows. An index outside 0 to 6 draws nothing.
    switch (subTopic) {
    case 0: DrawAmplifierGainLoss(); break;
    case 1: DrawPowerLevelsInDecibels(); break;
    case 2: DrawRcSeriesPower(); break;
    case 3: DrawRlSeriesPower(); break;
    case 4: DrawCapacitiveReactivePower(); break;
    case 5: DrawInductiveReactivePower(); break;
    case 6: DrawPowerFactorCorrection(); break;
    default: break;
    }
}

// Each sub-topic returns four paragraphs, with empty strings filling the places that have no text;
// an unknown index returns an empty list. Neighbouring literals merge into one string and the
// commas divide the paragraphs, so a misplaced comma changes the count.
QStringList ACpower::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("A power amplifier delivers energy to an external load, usually of low impedance such "
                           "as a loudspeaker or a motor, so it needs a power supply able to provide enough "
                           "current for that load."),
            QStringLiteral("The power gain or loss of an amplifier is measured in decibels (dB), a logarithmic "
                           "ratio of the output power to the input power. A change of ")
                + PlusMinus + QStringLiteral(" 3dB is a doubling or halving of power."),
            QString(),
            QString(),
        };
    // The two inputs suggested to the reader lie a factor of ten either side of the default 1 mW:
    // with 10 W out, 0.1 mW gives 50 dB and 10 mW gives 30 dB.
    case 1:
        return {
            QStringLiteral("Decibels express the relationship between two power levels. An input of 0.5 W and "
                           "an output of 1 W is a gain of 3 dB, and an input of 5 W and an output of 10 W is "
                           "still a gain of +3 dB: the decibel value depends only on the ratio."),
            QStringLiteral("With the default values the output is 10,000 times the input. Logarithmic values "
                           "can simply be added or subtracted to find the overall gain of several amplifier "
                           "stages. The logarithmic ratio of the default values is 4.00. Set the input power to "
                           "0.1 mW and then to 10 mW and compare the results."),
            QStringLiteral("A logarithmic ratio matches the way we hear: the ear responds to changes in sound "
                           "level logarithmically. The unit of the ratio is the Bel, which is too large for "
                           "everyday use, so it is divided by ten into decibels."),
            QStringLiteral("Logarithms can have other bases (natural logarithms use e = 2.71828), so make sure a "
                           "calculator is in the right mode (log, base 10). Decibels relate to power ratios; "
                           "they apply to voltage and current ratios only when the input and output "
                           "impedances are the same."),
        };
    // With the defaults the true power is 0.02² × 1000 = 0.4 W. The reactance of about 1778 ohms
    // makes the reactive power about 0.71 var and the apparent power about 0.82 VA, the root of
    // the sum of their squares.
    case 2:
        return {
            QStringLiteral("The energy stored in the capacitor during one half cycle is returned to the circuit "
                           "in the next, so the true power is the power dissipated by the resistor, found from "
                           "I") + Squared + QStringLiteral(" ") + Times + QStringLiteral(" R."),
            QStringLiteral("Reactive power is the rate at which the capacitor stores energy. It is not lost but "
                           "returned to the circuit in the following half cycle."),
            QStringLiteral("Apparent power results from the true and the reactive power, set by the resistance "
                           "and the capacitive reactance. It equals I") + Squared
                + QStringLiteral(" multiplied by the circuit impedance (see the RC Series Impedance topic)."),
            QStringLiteral("The capacitive reactance depends on the frequency (see the capacitor reactance "
                           "topic). The current develops the voltages VR and VC across R and C, 90")
                + Degree + QStringLiteral(" apart; both follow from AC Ohm's law."),
        };
    case 3:
        return {
            QStringLiteral("An inductor stores energy in the magnetic field built up by the current and returns "
                           "it to the circuit while the current decays, so it consumes no power: its power is "
                           "reactive."),
            QStringLiteral("True power is that developed by the current flow in R."),
            QStringLiteral("Apparent power is a result of the relationship between R and XL and the amount of "
                           "current flowing in the circuit."),
            QString(),
        };
    case 4:
        return {
            QStringLiteral("While current charges a capacitor, the voltage across it lags the current by 90 "
                           "degrees. The power is the product of the applied voltage and the current through "
                           "Xc, and it is developed twice in each charging cycle."),
            QStringLiteral("The result is a power sine wave at twice the charging frequency. Reactive power is "
                           "measured in var (volt-amperes reactive)."),
            QString(),
            QString(),
        };
    case 5:
        return {
            QStringLiteral("When the applied voltage reaches its peak value, current begins to flow in the "
                           "inductor."),
            QStringLiteral("The reactive power of the inductor is measured in var (volt-amperes reactive). For the "
                           "instantaneous values of the power curve, positive ") + Times
                + QStringLiteral(" positive and negative ") + Times
                + QStringLiteral(" negative give a positive power, and positive ") + Times
                + QStringLiteral(" negative gives a negative power."),
            QString(),
            QString(),
        };
    case 6:
        return {
            QStringLiteral("Inductive loads such as transformers, motors and loudspeakers make the current lag "
                           "the supply voltage (a negative phase angle). Power-factor correction counteracts "
                           "this lag to reduce wasted energy. The true power is measured by a wattmeter, which "
                           "combines an ammeter and a voltmeter and shows the product of voltage and current."),
            QStringLiteral("A capacitor connected across the parallel RL circuit adds a compensating current IC "
                           "in 180") + Degree
                + QStringLiteral(" phase opposition to IL. The ideal power factor is 1."),
            QStringLiteral("Start from the default values and note the true power on the wattmeter and the "
                           "supply current IT, then change the compensating capacitor slightly. The supply "
                           "current changes inversely to the improvement of the power factor, while the true "
                           "power stays the same."),
            QStringLiteral("Better efficiency allows smaller cables to do the same work. Power-factor "
                           "improvement matters most in heavy engineering, where a small gain in efficiency "
                           "saves a great deal of cost."),
        };
    default:
        return {};
    }
}
