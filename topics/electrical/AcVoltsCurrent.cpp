/*
 * Ties six teaching pages on AC voltage and current to their value buttons, starting values,
 * drawing routines and explanatory notes. An entry's position in Rows is the sub-topic number that
 * the switches and the test in setDefaults use, so inserting or reordering a row means renumbering
 * those as well. Buttons point at the form's double members, and the drawing routines read the
 * same members. Some of those routines also store results back into them, so a page can start with
 * another page's results unless setDefaults runs first.
 */
#include "topics/electrical/AcVoltsCurrent.h"

#include "contents/FormNumbers.h"
#include "library/NumberFormat.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueButtons.h"

namespace {

// Evaluated at compile time from the same name the constructor passes to the base class; keep the
// two spellings alike.
constexpr int16_t Number = formNumberOf("AcVoltsCurrent");

using namespace valueKinds;
using Button = ValueButton<AcVoltsCurrent>;

using valueKinds::Angle;

// The current is a peak, which has no sign (the waves show its phase): a
// typed minus is dropped, and the label shows the peak in use.
const Button VoltageAndCurrent[] = {
    {"Voltage", &AcVoltsCurrent::AcVoltage, &PositiveVoltage, {atMost(100)}},
    {"Current", &AcVoltsCurrent::AcCurrent, &Current, {atMost(0.1)}, Entry::Magnitude}};
// The empty braces set no limit and keep Entry::Magnitude in its own field. The single-component
// pages need limits because they draw volts directly as wave height, while the series page scales
// its three voltages to the largest, so big products still fit the panels.
const Button SeriesRcl[] = {{"I", &AcVoltsCurrent::AcCurrent, &Current, {}, Entry::Magnitude},
                            {"R", &AcVoltsCurrent::ResistanceR, &Resistance},
                            {"XL", &AcVoltsCurrent::ReactanceXL, &Resistance},
                            {"Xc", &AcVoltsCurrent::ReactanceXc, &Resistance}};
// The wave is drawn at half a unit per degree from x 100, so the limit of 360 puts the marker at
// 100 + 360 / 2 = 280, exactly the end of the cycle.
const Button Rotation[] = {{"Phase Angle", &AcVoltsCurrent::RotationAngle, &Angle, {atMost(360)}}};
const Button Parallelogram[] = {{"Voltage Va", &AcVoltsCurrent::VoltageVa, &PositiveVoltage},
                                {"Va Phase \u00F8", &AcVoltsCurrent::PhaseVa, &Angle, {atMost(90)}},
                                {"Voltage Vb", &AcVoltsCurrent::VoltageVb, &PositiveVoltage},
                                {"Vb Phase \u00F8", &AcVoltsCurrent::PhaseVb, &Angle, {atMost(90)}}};

// Print, copy and notes everywhere; the calculations only where a page is
// written; never the graph.
const SubTopicRow<AcVoltsCurrent> Rows[] = {
    {.title = "Resistor, Voltage and Current Relationship.", .buttons = VoltageAndCurrent},
    {.title = "Capacitor, Voltage and Current Relationship.", .buttons = VoltageAndCurrent},
    {.title = "Inductor, Voltage and Current Relationship.", .buttons = VoltageAndCurrent},
    {.title = "Series RCL Voltage Current Relationships.", .buttons = SeriesRcl},
    {.title = "Angle of Rotation.", .buttons = Rotation, .toolbarMask = toolbar::WithoutCalculations},
    {.title = "Parallelogram for Voltage Phase Angles.",
     .buttons = Parallelogram,
     .toolbarMask = toolbar::WithoutCalculations},
};

} // namespace

AcVoltsCurrent::AcVoltsCurrent()
    : ValueButtonForm(QStringLiteral("AcVoltsCurrent"), Number, QStringLiteral("AC VOLTAGE AND CURRENT"))
{
    // Four is the length of the longest button tables, SeriesRcl and Parallelogram; a row with
    // more buttons would outgrow this number.
    createValuePairs(4);
}

std::span<const SubTopicRow<AcVoltsCurrent>> AcVoltsCurrent::subTopicRows() const
{
    // The span only refers to Rows, which has static storage, so it stays valid after the return.
    return Rows;
}

// Resets more than the current page shows, because drawing changes shared members: the
// single-component pages store V / I, and the parallelogram stores the phase of its sum in
// RotationAngle.
void AcVoltsCurrent::setDefaults(int subTopic)
{
    // With these two values a single-component page works out 50 / 0.1 = 500 ohms and stores it
    // over that component's default below.
    AcVoltage = 50;
    AcCurrent = 0.1;
    // In the series circuit 0.1 A gives VR = 20 V, VL = 150 V and VC = 200 V, so the capacitor's
    // wave sets the scale. In a room of 50 units, VL becomes 37.5 and is drawn as 37.
    ResistanceR = 200;
    ReactanceXL = 1500;
    ReactanceXc = 2000;
    RotationAngle = 45;
    // Only the parallelogram reads these four values. The phases are 90 degrees apart, so the
    // resultant is easy to check: the square root of 100² + 75² is 125 V, at 60 - 36.87 = 23.13
    // degrees.
    if (subTopic == 5) {
        VoltageVa = 100;
        VoltageVb = 75;
        PhaseVa = 60;
        PhaseVb = -30;
    }
}

// Drawing is not read-only: cases 0 to 2 and 5 assign to members that other pages read. An unknown
// number draws nothing.
void AcVoltsCurrent::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    // A current of 0 has no quotient, so ResistanceR then keeps its earlier value.
    case 0: DrawResistorRelationship(); break;
    case 1: DrawCapacitorRelationship(); break;
    case 2: DrawInductorRelationship(); break;
    // Reads the current, R, XL and Xc but stores nothing, so the typed values survive a redraw.
    case 3: DrawSeriesRclVoltages(); break;
    case 4: DrawAngleOfRotation(); break;
    case 5: DrawVoltageParallelogram(); break;
    default: break;
    }
}

// Adjacent literals inside one QStringLiteral join into a single note, so each piece needs its own
// trailing space; a comma between QStringLiteral calls starts the next note.
QStringList AcVoltsCurrent::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {QStringLiteral("As a current flows through a series circuit containing a resistor, a voltage will "
                               "develop across the end terminals of that component. The voltage will be in phase with "
                               "the current."),
                QStringLiteral("The value of the resistor is found by applying AC Ohm's Law where R = V \u00F7 I.")};
    case 1:
        return {QStringLiteral("As a current flows through a series circuit containing a capacitor, a voltage will "
                               "develop across the component end terminals."),
                QStringLiteral("From the current waveform on the horizontal scale, voltages peaking to the right of "
                               "the current waveform are said to be lagging by 90\u00B0 as the capacitor takes time to "
                               "charge. The voltage always lags the current by 90\u00B0, whatever the values of "
                               "voltage and current."),
                QStringLiteral("The value of the capacitor reactance (AC resistance) can be found by applying  Ohm's "
                               "Law where Xc = V \u00F7 I.")};
    case 2:
        return {QStringLiteral("As a current flows through a series circuit containing an inductor, a voltage will "
                               "develop across the end terminals of the coil. The voltage will lead by 90\u00B0 across "
                               "the inductor as the current cannot change instantly due to the opposition from the "
                               "magnetic field which is developed around the coil."),
                QStringLiteral("From the current waveform on the horizontal scale voltages peaking to the left are "
                               "said to be leading by 90\u00B0. The value for the inductor reactance (AC resistance) "
                               "is found by applying AC Ohm's Law where XL = V \u00F7 I.")};
    // With the defaults, VL = 150 V and VC = 200 V leave 50 V in the phase of the capacitor
    // voltage.
    case 3:
        return {QStringLiteral("Applying a voltage across a resistor, inductor and capacitor, connected in series "
                               "will cause a current I to flow through the circuit. The voltage across the capacitor "
                               "lags the current by 90\u00B0 and the voltage across the inductor leads it by "
                               "90\u00B0, while the resistor voltage stays in phase with the current."),
                QStringLiteral("The voltage amplitudes produced will depend upon the resistance or reactance of C and "
                               "L at the applied frequency."),
                QStringLiteral("The voltages across the inductor and capacitor will to some extent cancel depending "
                               "upon their relative amplitudes, as they are 180\u00B0 out of phase. What remains is "
                               "the difference between VL and VC, in the phase of the larger of the two.")};
    // For the page's wave of peak 50, the default 45 degrees gives 50 × sin 45° = 35.4.
    case 4:
        return {QStringLiteral("AC voltages and currents measured across a resistive circuit have a constantly "
                               "changing amplitude throughout the 360\u00B0 cycle. Beginning at 0\u00B0 increasing to "
                               "a maximum positive at 90\u00B0 and declining to zero at the 180\u00B0 point. Then "
                               "repeated in the negative direction from 180 to 360\u00B0 for the other half cycle."),
                QStringLiteral("The voltage or current measured at any point is known as its instantaneous value. It "
                               "equals the peak value multiplied by the sine of the angle of rotation at that point."),
                QStringLiteral("You have the opportunity to examine these values more fully by selecting 'Angular "
                               "values'.")};
    case 5:
        return {QStringLiteral("A convenient way of representing AC voltages is to use a phasor diagram."),
                QStringLiteral("Phase angles for inductive circuits will be plotted above the zero line as V leads I "
                               "and below zero for capacitive circuits, as V lags I."),
                QStringLiteral("Resistor currents and voltages are always in phase and therefore will be drawn on the "
                               "0\u00B0 line. To add two voltages of different phase, draw each as a phasor at its "
                               "phase angle and complete the parallelogram with lines parallel to the two phasors. "
                               "The diagonal from the origin to the far corner is the resultant voltage: its length "
                               "gives the magnitude and its angle the phase of the sum.")};
    // An unknown sub-topic yields an empty list, matching the empty default in drawSubTopic.
    default:
        return {};
    }
}
