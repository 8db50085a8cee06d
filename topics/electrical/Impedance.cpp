/*
 * Supplies the contents of the impedance topic: a table of sub-topics with their titles and value
 * buttons, the starting values, the choice of drawing and the explanatory notes. The buttons are
 * bound to members of the form, so a value entered through one belongs to the form and is shared
 * by the sub-topics that offer it. The position of a row in the table is its sub-topic number, and
 * the same number selects the case in drawSubTopic and in notes. A row that is added or moved
 * therefore needs the same change in both switches.
 */
#include "topics/electrical/Impedance.h"

#include "contents/FormNumbers.h"

namespace {

constexpr int16_t Number = formNumberOf("Impedance");
// Matches the longest button list, RclParallelButtons, which has five entries. A list with more
// buttons would need this number raised.
constexpr int ValuePairs = 5;

using namespace valueKinds;
using Button = ValueButton<Impedance>;

// Each button ties a caption to a pointer to a member and to the kind of value expected. The
// member pointer names the field and not a particular form, so these constants can be built before
// an Impedance object exists.
const Button VoltageButton{"Voltage V", &Impedance::SupplyVoltage, &PositiveVoltage};
const Button ResistorButton{"Resistor R", &Impedance::ResistorR, &Resistance};
const Button CapacitorButton{"Capacitor C", &Impedance::CapacitorC, &Capacitance};
const Button InductorButton{"Inductor L", &Impedance::InductorL, &Inductance};
const Button FrequencyButton{"Frequency F", &Impedance::SupplyFrequency, &Frequency};

// The lists copy the buttons above, and objects at this level are initialised in the order they
// are written, so the buttons have to stay above the lists.
const Button RcButtons[] = {ResistorButton, CapacitorButton, FrequencyButton};
const Button RlButtons[] = {ResistorButton, InductorButton, FrequencyButton};
const Button RclButtons[] = {ResistorButton, CapacitorButton, InductorButton, FrequencyButton};
// The parallel circuits are explained through their branch currents, which need a voltage, so
// these lists begin with the voltage button that the series lists leave out.
const Button RcParallelButtons[] = {VoltageButton, ResistorButton, CapacitorButton, FrequencyButton};
const Button RlParallelButtons[] = {VoltageButton, ResistorButton, InductorButton, FrequencyButton};
const Button RclParallelButtons[] = {VoltageButton, ResistorButton, CapacitorButton, InductorButton, FrequencyButton};

// Stored as typed, rounded to single precision; a number beyond the single
// range cannot be stored and the value stays as it was.  Print, copy, notes
// and calculations in every sub-topic; no graph.
const SubTopicRow<Impedance> Rows[] = {
    {.title = "RC Series Impedance.", .buttons = RcButtons},
    {.title = "RL Series Impedance.", .buttons = RlButtons},
    {.title = "RCL Series Impedance.", .buttons = RclButtons},
    {.title = "R.C Parallel Impedance.", .buttons = RcParallelButtons},
    {.title = "R.L Parallel Impedance.", .buttons = RlParallelButtons},
    {.title = "RCL Parallel Impedance.", .buttons = RclParallelButtons},
    {.title = "Conductance, Susceptance and Admittance.", .buttons = RcButtons},
};

// Written as an escape, so the sign does not depend on the encoding in which the source file is
// saved.
const QString Degree = QStringLiteral("\u00B0");
const QString PlusMinus = QStringLiteral("\u00B1");

} // namespace

Impedance::Impedance()
    : ValueButtonForm(QStringLiteral("Impedance"), Number, QStringLiteral("IMPEDANCE"))
{
    createValuePairs(ValuePairs);
}

// The span only points at the table. It stays valid after the call because Rows lives as long as
// the program.
std::span<const SubTopicRow<Impedance>> Impedance::subTopicRows() const
{
    return Rows;
}

// The sub-topic number is ignored: one set of values serves them all, including values for which
// the current sub-topic has no button.
void Impedance::setDefaults(int /*subTopic*/)
{
    ResistorR = 100;
    // Read in farads, henries and hertz, the defaults give Xc = 1 / (2 pi x 50 x 0.0001), about
    // 31.8 ohms, and XL = 2 pi x 50 x 0.5, about 157 ohms. XL is the larger, so the series RCL
    // circuit starts out inductive. None of the values is 0, so neither reactance starts out at
    // zero or without limit.
    CapacitorC = 0.0001;
    SupplyFrequency = 50;
    InductorL = 0.5;
    SupplyVoltage = 50;
}

void Impedance::drawSubTopic(int subTopic)
{
    // The cases follow the order of Rows. A number outside 0 to 6 draws nothing.
    switch (subTopic) {
    case 0: DrawRcSeriesImpedance(); break;
    case 1: DrawRlSeriesImpedance(); break;
    case 2: DrawRclSeriesImpedance(); break;
    case 3: DrawRcParallelImpedance(); break;
    case 4: DrawRlParallelImpedance(); break;
    case 5: DrawRclParallelImpedance(); break;
    case 6: DrawAdmittance(); break;
    default: break;
    }
}

// Builds the notes afresh on each call. A known sub-topic gives exactly four entries, filled up
// with empty strings where there is less to say, so an entry can be found by its position. Any
// other number gives an empty list, which must be checked for before indexing.
QStringList Impedance::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        // Commas separate the notes and + joins the pieces of one note around the degree sign. A
        // comma typed in place of a + would still compile, but it would split a note in two and
        // make five entries.
        return {
            QStringLiteral("Impedance is the combined opposition of resistance and reactance to an alternating "
                           "current. It is measured in ohms, has the symbol Z and can be used in place of "
                           "resistance in Ohm's law for circuits with reactive components. The voltages across R "
                           "and C (Xc) cannot be added directly, because the voltage across C is at 90")
                + Degree + QStringLiteral(" to the voltage across R."),
            QStringLiteral("The impedance triangle can be a useful method to graphically find the impedance Z."),
            QStringLiteral("The phase angle is set by the relative values of R and Xc. It grows as the reactance "
                           "of the capacitor at the applied frequency increases compared with the resistance."),
            QStringLiteral("A lagging (-) phase angle indicates a capacitive circuit."),
        };
    case 1:
        return {
            QStringLiteral("The impedance of a series circuit can never be lower than R. The reactance XL of the "
                           "inductor depends on the frequency and rises with it. The voltages across R and XL are "
                           "at 90")
                + Degree + QStringLiteral(" to each other and cannot be added directly."),
            QStringLiteral("The impedance phase angle will approach 90") + Degree
                + QStringLiteral(" as the relative value of XL is increased to that of R."),
            QStringLiteral("Since XL (and Xc) react to frequency, changing a component value or the frequency "
                           "changes both the phase angle and the impedance."),
            QString(),
        };
    // Two notes and two empty strings: the empty ones keep the count at four.
    case 2:
        return {
            QStringLiteral("The RCL series circuit combines the RC and RL series circuits. The voltages across Xc "
                           "and XL are in 180")
                + Degree + QStringLiteral(" phase opposition, so they cancel each other and only their "
                                          "difference acts with R."),
            QStringLiteral("A positive resultant angle means the circuit behaves inductively, with the current "
                           "lagging the applied voltage. A negative angle means the current leads the voltage, as "
                           "in a mainly capacitive circuit."),
            QString(),
            QString(),
        };
    case 3:
        return {
            QStringLiteral("The parallel RC circuit is an alternating-current divider: the voltage V is common to "
                           "R and C, and the branch currents depend on R and on Xc at the applied frequency."),
            QStringLiteral("IR and IC at 90") + Degree
                + QStringLiteral(" cannot be added directly and so Pythagoras' theorem is applied."),
            QStringLiteral("As for two resistors in parallel, the impedance is always lower than R or Xc. The "
                           "phase angle depends on the relative sizes of IR and IC."),
            QString(),
        };
    case 4:
        return {
            QStringLiteral("The current through L lags IR by 90") + Degree
                + QStringLiteral(". The negative resultant angle depends on the relative values of R and XL, and "
                                 "the applied voltage divided by Z gives the total current."),
            QStringLiteral("There cannot be a direct addition of IR and IL because of their 90") + Degree
                + QStringLiteral(" phase angle."),
            QStringLiteral("The formula is derived from that for resistors in parallel."),
            QStringLiteral("As the circuit is inductive the phase angle will be negative."),
        };
    case 5:
        return {
            QStringLiteral("The RCL parallel circuit can be seen as two reactances, Xc and XL, whose currents are "
                           "in phase opposition, in parallel with a resistor. The impedance Z is the voltage V "
                           "divided by the resultant current I."),
            QStringLiteral("Impedance phase angle is calculated from the difference between IL and IC divided by "
                           "IR."),
            QString(),
            QString(),
        };
    // The figures to compare with are those of case 3. This sub-topic has the same R, C and
    // frequency buttons as that one but no voltage button, since admittance follows from the
    // components and the frequency alone.
    case 6:
        return {
            QStringLiteral("Conductance, susceptance and admittance can be an easier way to find an impedance. "
                           "Compare the results with the RC parallel impedance sub-topic."),
            QStringLiteral("The SI unit of conductance, susceptance and admittance is the siemens, symbol S. An "
                           "element with a resistance of one ohm has a conductance of one siemens."),
            QStringLiteral("Admittance Y is the current into the circuit divided by the supply voltage: it is the "
                           "reciprocal of the impedance Z."),
            QStringLiteral("In complex-number form the conductance G is the real part and the susceptance B the "
                           "imaginary part, ")
                + PlusMinus + QStringLiteral("j; the two have a ") + PlusMinus + QStringLiteral("90") + Degree
                + QStringLiteral(" phasor relationship."),
        };
    default:
        return {};
    }
}
