/*
 * Supplies the data and drawing dispatch for a teaching form on series RC, RL and RCL circuits. A
 * constant table gives each sub-topic its title, value buttons and toolbar, and the buttons write
 * through member pointers into the form's own fields. The position of a row in that table is the
 * sub-topic number that setDefaults, drawSubTopic and notes switch on, so the four must stay in
 * the same order. Drawing takes its values from those shared fields, and some sub-topics also use
 * a separate graph window, which is closed, loaded and cleared here.
 */
#include "topics/electrical/RCLseries.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/SharedWindows.h"
#include "shell/ShellState.h"
#include "shell/ValueButtons.h"

namespace {

// Being constexpr, the number is worked out at compile time from the form's name, so the name here
// has to agree with the one passed to the constructor.
constexpr int16_t Number = formNumberOf("RCLseries");

using namespace valueKinds;
using Button = ValueButton<RCLseries>;

// Each entry pairs a caption with a pointer to a member, not to an object, so one constant table
// serves any instance of the form. Several tables point at the same VoltageVR field: a value
// entered in one sub-topic is the same storage another one uses.
const Button RcVoltages[] = {{"VR", &RCLseries::VoltageVR, &PositiveVoltage},
                             {"VC", &RCLseries::VoltageVC, &PositiveVoltage}};
const Button RlVoltages[] = {{"VR", &RCLseries::VoltageVR, &PositiveVoltage},
                             {"VL", &RCLseries::VoltageVL, &PositiveVoltage}};
const Button RclVoltages[] = {{"VR", &RCLseries::VoltageVR, &PositiveVoltage},
                              {"VC", &RCLseries::VoltageVC, &PositiveVoltage},
                              {"VL", &RCLseries::VoltageVL, &PositiveVoltage}};
const Button RcTriangle[] = {{"Voltage VR", &RCLseries::VoltageVR, &PositiveVoltage},
                             {"Voltage VC", &RCLseries::VoltageVC, &PositiveVoltage}};
// Reactances are entered under the Resistance kind, as they are also in ohms. The sign that tells
// capacitive from inductive is not part of the value.
const Button RcImpedance[] = {{"Resistor R", &RCLseries::ResistorR, &Resistance},
                              {"Reactance Xc", &RCLseries::ReactanceXc, &Resistance}};
const Button RlImpedance[] = {{"Resistor R", &RCLseries::ResistorR, &Resistance},
                              {"Reactance XL", &RCLseries::ReactanceXL, &Resistance}};
// PositiveAngle fits the inductive case that this sub-topic's notes describe, where the resultant
// leads the current.
const Button AppliedAndAngle[] = {{"Applied Voltage", &RCLseries::AppliedVoltage, &PositiveVoltage},
                                  {"Resultant \u00F8", &RCLseries::PhaseAngle, &PositiveAngle}};

// Stored as typed; a number beyond the single range cannot be stored and
// leaves the value as it was.  Print, copy, notes and calculations
// everywhere; the graph only where the waveforms fill its chart.
const SubTopicRow<RCLseries> Rows[] = {
    {.title = "RC Series Circuit.", .buttons = RcVoltages, .toolbarMask = toolbar::WithGraph},
    {.title = "RL Series Circuit.", .buttons = RlVoltages, .toolbarMask = toolbar::WithGraph},
    {.title = "RCL Series Circuit.", .buttons = RclVoltages, .toolbarMask = toolbar::WithGraph},
    {.title = "Series RC Voltages.", .buttons = RcTriangle},
    {.title = "Series RC Phase Angle.", .buttons = RcImpedance},
    {.title = "Series RL Phase Angle.", .buttons = RlImpedance},
    {.title = "Using Sin and Cos Trigonometric Functions.", .buttons = AppliedAndAngle},
};

} // namespace

RCLseries::RCLseries()
    : ValueButtonForm(QStringLiteral("RCLseries"), Number, QStringLiteral("RCL SERIES"))
{
    // The longest button table above, RclVoltages, has three entries. Check this count before
    // giving a row more buttons.
    createValuePairs(4);
}

std::span<const SubTopicRow<RCLseries>> RCLseries::subTopicRows() const
{
    // The span only refers to the table and copies nothing. It stays valid after the return
    // because Rows has static storage.
    return Rows;
}

void RCLseries::Proc_1()
{
    // The graph window belongs to the sub-topic that filled it last.
    shell::closeWindow(QStringLiteral("Plotform"));
    // The base step runs after the close, so it starts with no graph left from the previous
    // sub-topic.
    TopicForm::Proc_1();
}

void RCLseries::results()
{
    // Without this check, a call arriving after the unload would refer to Plotform below and load
    // that window again.
    if (m_unloaded)
        return;
    // Referring to the strip loads the graph window, hidden.
    if (PictureBox* strip = pictureNamed(shell::referWindow(QStringLiteral("Plotform")), QStringLiteral("Picture1")))
        strip->cls();
    // The strip has to be cleared before this call, or the clearing would wipe whatever the base
    // step puts on it.
    TopicForm::results();
    // The waveform sub-topics end on the graph window's strip.
    CurrentPicture = Picture1;
    // Set after the base step, as is CurrentPicture, so that values left over from drawing do not
    // carry into later output.
    TextScaleY = 1.28;
}

void RCLseries::onUnload()
{
    // Raised before the base unload, so that if the unloading leads back into results(), that call
    // returns at once.
    m_unloaded = true;
    TopicForm::onUnload();
}

// Only the values the chosen sub-topic uses; the others keep what they hold.
void RCLseries::setDefaults(int subTopic)
{
    // VR, VC and VL are shared between sub-topics, so going from case 3 to case 0 replaces 45 and
    // 60 with 5 and 10. An unknown number changes nothing.
    switch (subTopic) {
    // The phasor sum is the root of 5² + 10², about 11.2, lagging by about 63.4°.
    case 0:
        VoltageVR = 5;
        VoltageVC = 10;
        break;
    // These give about 9.4 leading by about 58°.
    case 1:
        VoltageVR = 5;
        VoltageVL = 8;
        break;
    // VC and VL oppose each other, leaving 25 - 10 = 15 on the inductive side. With VR = 5 the
    // resultant is about 15.8, leading by about 71.6°.
    case 2:
        VoltageVR = 5;
        VoltageVC = 10;
        VoltageVL = 25;
        break;
    // A 3-4-5 triangle: 45 and 60 give exactly 75, at about -53.1°.
    case 3:
        VoltageVR = 45;
        VoltageVC = 60;
        break;
    // Z is about 5831 and the angle about -59°.
    case 4:
        ResistorR = 3000;
        ReactanceXc = 5000;
        break;
    // Z is about 4610 and the angle about +49.4°.
    case 5:
        ResistorR = 3000;
        ReactanceXL = 3500;
        break;
    // At 45° sine and cosine are equal, so VR and VL both come to about 70.7.
    case 6:
        AppliedVoltage = 100;
        PhaseAngle = 45;
        break;
    default:
        break;
    }
}

// The drawing methods are called without arguments, so the fields must hold the sub-topic's values
// before this runs. A number without a row draws nothing.
void RCLseries::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: DrawRcSeriesCircuit(); break;
    case 1: DrawRlSeriesCircuit(); break;
    case 2: DrawRclSeriesCircuit(); break;
    case 3: DrawSeriesRcVoltages(); break;
    case 4: DrawSeriesRcPhaseAngle(); break;
    case 5: DrawSeriesRlPhaseAngle(); break;
    case 6: DrawSinCosVoltages(); break;
    default: break;
    }
}

// Each list entry is one paragraph. Adjacent literals with no comma between them join into a
// single entry, so a comma added or lost changes the number of paragraphs. The text is fixed and
// does not follow the values entered.
QStringList RCLseries::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("When a capacitor and a resistor are connected in series across an AC supply, the same "
                           "current I flows through both and keeps charging and discharging the capacitor. The "
                           "current I is shown in phase with VR, while VC lags I by 90\u00B0. Because the two "
                           "voltages are not in phase, VR and VC cannot simply be added together: the phasor "
                           "diagram gives the amplitude and the phase angle of the resultant (applied) voltage."),
            QStringLiteral("Voltage VC can be found using AC Ohm's Law where VC = Xc \u00D7 I."),
            QStringLiteral("The resultant or applied voltage is the voltage that must be applied across the circuit "
                           "to produce these component voltages. Since it is a phasor sum it is never the plain sum "
                           "of VR and VC, yet it can be greater than either of them alone."),
            QStringLiteral("As this is a capacitive circuit the resultant voltage phase angle will lag the current I."),
        };
    case 1:
        return {
            QStringLiteral("As in the RC circuit, the voltages across R and L are not in phase and cannot be added "
                           "directly. The phasor diagram shows the resultant voltage and its phase angle."),
            QStringLiteral("VR and VL are a result of the values for R, XL (inductive reactance) and the series "
                           "current."),
            QStringLiteral("The larger XL is compared with R, the closer the resultant phase angle comes to 90\u00B0, "
                           "so the phase angle is a measure of how much inductance the circuit holds."),
            QStringLiteral("In an inductive circuit the applied voltage leads the current I. The current is given an "
                           "arbitrary value here, only to show that it is in phase with VR."),
        };
    // The third paragraph points to the sub-topics that follow, so it depends on the order of the
    // rows.
    case 2:
        return {
            QStringLiteral("In a series circuit the current is common to R, C and L. VR is in phase with the current, "
                           "while VC and VL are 180\u00B0 apart (in phase opposition), so they partly cancel each "
                           "other."),
            QStringLiteral("The phasor diagram gives the resultant voltage and its phase angle. A positive angle shows "
                           "that the inductance has the stronger influence, a negative angle that the capacitance "
                           "has."),
            QStringLiteral("The sub-topics that follow show how these voltages are calculated from the reactances of "
                           "the capacitance and the inductance."),
            QStringLiteral("The value of the current is of no importance in this example, other than to show that the "
                           "same current flows through all three components."),
        };
    case 3:
        return {
            QStringLiteral("In the series RC circuit, voltages developed across R and C have a 90\u00B0 phase "
                           "relationship."),
            QStringLiteral("The aim is to find the applied voltage V and its phase angle relative to the series "
                           "current and VR, which are both taken as the reference at 0\u00B0."),
            QStringLiteral("The larger the share of V that appears across R, the smaller the phase angle and the "
                           "voltage across C. VR is in phase with the current, and for a perfect capacitor VC is at "
                           "-90\u00B0."),
            QStringLiteral("The phase angle is always negative as the capacitor voltage lags the series circuit "
                           "current."),
        };
    case 4:
        return {
            QStringLiteral("Here trigonometry is applied to electronics: a right-angled triangle gives the impedance "
                           "and the phase angle of a series RC circuit."),
            QStringLiteral("The hypotenuse is the total impedance Z, the base (adjacent side) is R and the height "
                           "(opposite side) is Xc. The phase angle depends on the ratio of R and Xc."),
            QStringLiteral("Pythagoras' theorem gives Z, and the function ATN (tan\u207B\u00B9) gives the phase "
                           "angle."),
            QStringLiteral("When Xc is small compared with R the impedance is almost equal to R. The impedance can "
                           "never be less than R, as the sides of the right-angled triangle show."),
        };
    // This text leans on the notes of case 4, so a change there should be checked against it.
    case 5:
        return {
            QStringLiteral("The same method serves a series RL circuit when XL and R are known, and the comments on "
                           "the RC triangle still apply."),
            QStringLiteral("The hypotenuse is the total impedance Z, the base (adjacent side) is R and the height "
                           "(opposite side) is the inductive reactance XL."),
            QStringLiteral("The phase angle depends on the ratio of R and XL. Pythagoras' theorem gives Z and "
                           "tan\u207B\u00B9 gives the phase angle."),
            QStringLiteral("In an inductive circuit the phase angle is always positive, exactly opposite to a "
                           "capacitive circuit."),
        };
    case 6:
        return {
            QStringLiteral("With the sine and cosine functions the voltages across the resistor and the inductor are "
                           "easily found. The same method holds for the RC configuration."),
            QStringLiteral("Here the applied voltage and its resultant phase angle are known. In practice the angle "
                           "is set by the relative values of R and XL."),
            QStringLiteral("The calculations use the right-angled triangle, and the graph shows VL leading VR by "
                           "90\u00B0."),
            QStringLiteral("The resultant phase angle moves towards the larger of VR (at 0\u00B0) and VL (at "
                           "+90\u00B0), as the right-angled triangle shows."),
        };
    // An unknown number gives an empty list, matching the other two switches, which also do
    // nothing for it.
    default:
        return {};
    }
}
