/*
 * Holds the form's tables of buttons and triggers, its starting values, its answers to entries and
 * presses, and its notes. The fields are the shared state: setDefaults fills them, valueEntered
 * and triggerPressed change them and then call results(), and drawSubTopic picks the drawing
 * method that works the page out from them. Values reach their fields through the button rows by
 * index, except the 16-bit revolutions, which each method concerned handles apart from the base
 * class. Some state flows back from the drawing, which sets SequenceStep and the caption of the
 * second trigger.
 */
#include "topics/electrical/ElectricalMachines.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/SingleSteps.h"
#include "shell/ValueButtons.h"
#include "shell/ValueEntry.h"

#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("ElectricalMachines");

// The values run in the same order as Rows, so a sub-topic that is added or moved must change
// place in both.
enum SubTopic {
    AcGenerator = 0,
    MultiTurnGenerator = 1,
    DcGenerator = 2,
    DcMotor = 3,
    StepperMotor = 4,
};

// The stepper's rotor starts at 225 degrees; it turns 45 degrees a step.
constexpr int16_t StepperStartAngle = 225;
// Eight steps make a full turn. The drawing takes (angle / 45) % 4 to find the energised pole
// pair, so opposite angles share one: 45 and 225 both give 1. An angle that is not a multiple of
// this step would be rounded down to a pair the rotor does not point at.
constexpr int16_t StepAngle = 45;

// Revolutions R, button 2 of the multi-turn generator, is the one 16-bit
// value: the double rows below do not hold it.
constexpr int RevolutionsButton = 2;
// Velocity V, button 2 of the AC generator, is labelled with its unit.
constexpr int VelocityButton = 2;

// Whole numbers and fractions alike through the rounded display.
constexpr ValueKind WholeNumber{"Positive Integer No.", valueKinds::FormatDecimalRounded};
constexpr ValueKind Velocity{"Positive Decimal No.", FormatMetresPerSecond};

using Button = ValueButton<ElectricalMachines>;

// Every value is taken as its magnitude, and a number beyond its variable's
// range is not taken.
constexpr Entry Magnitude = Entry::Magnitude;
// An entry's place in the array is its button index, so the velocity must stay third to agree with
// VelocityButton.
const Button GeneratorRow[] = {
    {"Conductor L", &ElectricalMachines::ConductorLength, &valueKinds::Length, {}, Magnitude},
    {"No Flux Lines", &ElectricalMachines::FluxLines, &WholeNumber, {}, Magnitude},
    {"Velocity V", &ElectricalMachines::ConductorVelocity, &Velocity, {}, Magnitude}};
// Only indexes 0 and 1 are filled here; index 2 belongs to the revolutions. A third entry would
// collide with RevolutionsButton.
const Button MultiTurnRow[] = {{"Turns N", &ElectricalMachines::Turns, &WholeNumber, {atMost(32000)}, Magnitude},
                               {"No Flux Lines", &ElectricalMachines::FluxLines, &WholeNumber, {}, Magnitude}};
// The limits are in ohms, and the series limit equals the design point's 200 ohms. With the other
// defaults, 200 ohms gives a back-EMF of 200 - 0.5 × 200.25 = 99.875 V, which is still positive.
const Button MotorRow[] = {
    {"Supply V", &ElectricalMachines::SupplyVoltage, &valueKinds::PositiveVoltage, {}, Magnitude},
    {"Current I", &ElectricalMachines::ArmatureCurrent, &valueKinds::Current, {}, Magnitude},
    {"Armature Ra", &ElectricalMachines::ArmatureResistance, &valueKinds::Resistance, {atMost(5)}, Magnitude},
    {"Series R", &ElectricalMachines::MotorSeriesResistance, &valueKinds::Resistance, {atMost(200)}, Magnitude}};

// Print, copy and notes; the worked sub-topics add calculations.  The
// drawing re-captions Trigger(1) from ModeFlag at every redraw.
constexpr int16_t WithoutCalculations = toolbar::WithoutCalculations;
// The multi-turn row sets lastPair to 2 although its table ends at index 1, which takes in the
// pair used for the revolutions.
const SubTopicRow<ElectricalMachines> Rows[] = {
    {.title = "A Simple AC EMF Generator.", .buttons = GeneratorRow, .triggers = {"Rotate Armature"}},
    {.title = "Generating a Greater EMF Output.", .buttons = MultiTurnRow, .lastPair = 2},
    {.title = "Generator with DC Output.",
     .toolbarMask = WithoutCalculations,
     .triggers = {"Rotate Armature", "Multiple Coils"}},
    {.title = "DC Motor and Speed Control.", .buttons = MotorRow},
    {.title = "Stepper Motor.", .toolbarMask = WithoutCalculations, .triggers = {"Rotate Armature", "Anti-clockwise"}},
};

} // namespace

ElectricalMachines::ElectricalMachines()
    : ValueButtonForm(QStringLiteral("ElectricalMachines"), Number, QStringLiteral("ELECTRICAL MACHINES"))
{
    // Four pairs cover the longest row, MotorRow; a longer row needs a higher count here.
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<ElectricalMachines>> ElectricalMachines::subTopicRows() const
{
    // Rows has static storage, so the span stays valid after the return.
    return Rows;
}

SubTopicSetup ElectricalMachines::subTopicSetup(int subTopic) const
{
    // Revolutions R is the one 16-bit value, outside the double rows.
    SubTopicSetup setup = ValueButtonForm::subTopicSetup(subTopic);
    // The caption is appended, so it falls at index 2 only while the base has put the two captions
    // of MultiTurnRow before it.
    if (subTopic == MultiTurnGenerator)
        setup.buttonCaptions << QStringLiteral("Revolutions R");
    return setup;
}

// All the values are set whichever sub-topic is opened; only the rotor's start depends on it,
// because RotorPosition counts quarter turns in the generators and degrees in the stepper.
// SequenceStep needs no reset, as DrawStepperMotor works it out from the angle and direction: 225
// degrees clockwise gives (5 % 4 + 1) % 4 = 2.
void ElectricalMachines::setDefaults(int subTopic)
{
    // Every set-up starts the machines afresh; the wave marker is kept.
    RotorPosition = subTopic == StepperMotor ? StepperStartAngle : int16_t(0);
    // Selects multiple coils in the DC generator and clockwise turning in the stepper.
    ModeFlag = -1;
    // With the flux and velocity below, the AC generator shows 2 × 2000000 × 0.05 × 20 / 1000000 =
    // 4 V.
    ConductorLength = 5;
    FluxLines = 2000000;
    ConductorVelocity = 20;
    Turns = 100;
    // 3000 a minute is 200 quarter turns a second, so the average EMF is 2 × 2000000 × 100 × 200 /
    // 100000000 = 800 V.
    RevolutionsPerMinute = 3000;
    // The motor starts with a back-EMF of 200 - 0.5 × 22.25 = 188.875 V, about 47.7 revolutions a
    // second. Defaults that made it negative would bring up the drawing's message box.
    SupplyVoltage = 200;
    ArmatureCurrent = 0.5;
    ArmatureResistance = 0.25;
    MotorSeriesResistance = 22;
}

void ElectricalMachines::setValueLabels(int subTopic)
{
    // The base works from the rows, which lack the revolutions, so that label is filled separately
    // afterwards.
    ValueButtonForm::setValueLabels(subTopic);
    if (subTopic == MultiTurnGenerator)
        showRevolutionsLabel();
}

void ElectricalMachines::showRevolutionsLabel()
{
    QString text;
    // The 16-bit value is widened to double because the formatter is the one the double values
    // use.
    WholeNumber.format(static_cast<double>(RevolutionsPerMinute), text);
    InputLabel.ifPresent(RevolutionsButton, [&](Label* label) { label->setCaption(text); });
}

QString ElectricalMachines::valueKind(int index) const
{
    // The index alone is not enough: button 2 is the velocity in the AC generator and the armature
    // resistance in the motor.
    if (subTopic() == MultiTurnGenerator && index == RevolutionsButton)
        return QString::fromUtf8(WholeNumber.heading);
    return ValueButtonForm::valueKind(index);
}

// Stores an entry and rewrites its label only where the typed text may differ from what was kept.
// The revolutions take their own path; the other values go through storeEntry, and a null result
// from it leaves the label alone.
void ElectricalMachines::valueEntered(int index, double value)
{
    const int sub = subTopic();
    const double magnitude = std::fabs(value);
    const ValueButtons<ElectricalMachines> row = buttons(sub);
    // Every value is taken as its magnitude, and a number beyond its
    // variable's range is not taken: the label then shows the value the
    // drawing works with.  The velocity's label always shows its unit.
    if (sub == MultiTurnGenerator && index == RevolutionsButton) {
        // An empty result leaves the old speed in place.
        const auto revolutions = enteredWholeNumber(magnitude);
        if (revolutions)
            RevolutionsPerMinute = *revolutions;
        // Typing -1500 stores 1500 and rewrites the label without the sign; a refused number
        // brings back the old speed. An accepted positive number leaves the label untouched.
        if (!revolutions || value < 0)
            showRevolutionsLabel();
    } else if (const bool stored = singleStep(magnitude).has_value(); const double* target = storeEntry(index, value)) {
        // The label is built from the field that target points to, not from the typed number, so
        // it agrees with the drawing even after a refusal.
        if (!stored || value < 0 || (sub == AcGenerator && index == VelocityButton))
            InputLabel.ifPresent(index, [&](Label* label) { label->setCaption(row.enteredLabel(index, *target)); });
    }
    // Runs after a refused entry too.
    results();
}

// The drawing methods call this with the mode a press would switch to, not the present one.
void ElectricalMachines::setTriggerCaption(int index, const QString& caption)
{
    Trigger.ifPresent(index, [&](CommandButton* button) { button->setCaption(caption); });
}

void ElectricalMachines::triggerPressed(int index)
{
    const int sub = subTopic();
    if (sub == AcGenerator || sub == DcGenerator) {
        // Counts 0, 1, 2, 3 and back to 0; the drawings have one armature picture for each of
        // these positions.
        if (index == 0)
            RotorPosition = static_cast<int16_t>(RotorPosition >= 3 ? 0 : RotorPosition + 1);
        else if (index == 1)
            ModeFlag = toggled(ModeFlag);
    } else if (sub == StepperMotor) {
        if (index == 0) {
            // Angles grow anticlockwise, so a clockwise step subtracts: 225 goes to 180.
            int angle = RotorPosition + (ModeFlag != 0 ? -StepAngle : StepAngle);
            // Wraps the angle into 0 to 315: 315 + 45 = 360 becomes 0, and 0 - 45 becomes 315.
            // Working in int keeps the value below zero intact until it is tested.
            if (angle > 315)
                angle = 0;
            else if (angle < 0)
                angle = 315;
            RotorPosition = static_cast<int16_t>(angle);
        } else if (index == 1) {
            // The rotor stays where it is, but the next step changes at the redraw: at 225 degrees
            // SequenceStep is 2 clockwise and 1 anticlockwise.
            ModeFlag = toggled(ModeFlag);
        }
    }
    results();
}

void ElectricalMachines::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case AcGenerator: DrawAcGenerator(); break;
    case MultiTurnGenerator: DrawMultiTurnGenerator(); break;
    case DcGenerator: DrawDcGenerator(); break;
    case DcMotor: DrawDcMotor(); break;
    case StepperMotor:
        // The stepper is drawn flatter than the other machines.
        TextScaleY = 1.01;
        // TextScaleY is shared by the drawing code, so it must be put back after this call. The
        // value restored is the fixed 1.28, not whatever was set before.
        DrawStepperMotor();
        TextScaleY = 1.28;
        break;
    default: break;
    }
}

// Each list item is one paragraph. Its adjacent literals are joined without a separator, so the
// space at the end of each piece is needed.
QStringList ElectricalMachines::notes(int subTopic) const
{
    switch (subTopic) {
    case AcGenerator:
        return {
            QStringLiteral("A simple generator is made of a coil of one turn, called the armature, which is "
                           "rotated about the X - X axis between two opposing permanent magnets, or between the "
                           "ends of a horseshoe magnet. The EMF induced in the coil is developed across the load "
                           "resistor 'Rload'."),
            QStringLiteral("The drawing shows the two conductors of the loop. The active length of a conductor is "
                           "the part of it that lies under the influence of the flux. The slip rings and their "
                           "carbon brushes connect the rotating loop to the load and deliver an AC waveform."),
            QStringLiteral("With the conductors vertical they move along the lines of force and the EMF is zero. "
                           "Turning clockwise, the EMF rises to its positive maximum as the conductors cut across "
                           "the flux, falls sinusoidally to zero as the loop reaches the reversed vertical "
                           "position, and then grows negative, completing one cycle in one revolution."),
            QStringLiteral("In a practical machine the flux density and the dimensions of the coil are fixed, so "
                           "the output EMF and its frequency depend mostly on the speed of rotation."),
        };
    // The quarter turn and the two crossings described here are the 60 / (4 × revolutions) and the
    // factor 2 of DrawMultiTurnGenerator; change them together.
    case MultiTurnGenerator:
        return {
            QStringLiteral("A generator with a single turn is of little practical use, but it makes the action of "
                           "a generator simple to explain."),
            QStringLiteral("Raising the velocity at which the flux is cut raises the EMF, but in an AC generator it "
                           "also changes the frequency of the output."),
            QStringLiteral("Adding turns to the armature is the preferred way to raise the output, as the "
                           "calculation shows. Each turn crosses the flux path twice, and the whole coil is taken "
                           "to lie inside the flux."),
            QStringLiteral("All of the flux is linked with the coil during a quarter of a revolution of the "
                           "armature, that is while it turns through 90\u00B0."),
        };
    case DcGenerator:
        return {
            QStringLiteral("This is a unidirectional generator, or dynamo. Its output is a series of EMF pulses, "
                           "all in the positive direction, which give an average EMF across the load resistor. "
                           "More coils give more pulses per revolution and a smoother output."),
            QStringLiteral("More coils is not the same as more turns on one coil: more turns raise the EMF, while "
                           "more coils smooth it."),
            QStringLiteral("What differs from the AC machine is the way the armature coil is connected: through a "
                           "commutator instead of slip rings."),
            QStringLiteral("The single coil is connected to two copper segments, which carbon brushes touch as "
                           "they turn. An EMF is generated only while flux is being cut, so stopping the rotation "
                           "at any angle drops the output to zero."),
        };
    // The exercise agrees with DrawDcMotor: 500 V, 2 A, 0.5 and 200 ohms give 99 V and 25
    // revolutions a second, and a series resistance of 100 ohms gives 299 V and about 75.5.
    case DcMotor:
        return {
            QStringLiteral("A DC motor is built like a DC generator with a current source, here a battery, in place "
                           "of the load. Field coils on the pole pieces make the magnetic field. The speed could be "
                           "set by a variable resistor in series with those coils, but this example uses the "
                           "back-EMF."),
            QStringLiteral("A motor is designed to run at a number of revolutions ('rpm') under stated conditions "
                           "and load, and its speed is worked out relative to those design values. Set the running "
                           "values to the design values, then change the series resistance to see the speed "
                           "change."),
            QStringLiteral("Connecting the battery straight across the armature would destroy it with a heavy "
                           "current, so the voltage is applied gradually. As the speed builds up the armature "
                           "cuts the field flux and generates a back-EMF, which opposes the supply and limits the "
                           "armature current."),
            QStringLiteral("The series resistor can then be reduced, letting more current flow and speeding the "
                           "motor up. The speed settles when the back-EMF and the frictional losses balance the "
                           "input power."),
        };
    // The four magnetised poles follow from the drive table, where each step has two levels at 1
    // and each level drives a pair of coils.
    case StepperMotor:
        return {
            QStringLiteral("Stepper motors move the paper and the print heads of printers in small increments. "
                           "The driver needs just four pulses in a particular sequence to move the rotor either "
                           "way."),
            QStringLiteral("The rate of the pulses sets the speed. The soft-iron rotor carries the flux across "
                           "between a pair of electromagnet coils."),
            QStringLiteral("Follow the sequence of pulses that energise the pairs of coils: four poles are "
                           "magnetised at any one time, which keeps the rotor turning in the chosen direction. A "
                           "logic 1 on the base of a transistor makes collector current flow in its pair of coils."),
            QStringLiteral("The control logic is normally a dedicated chip that makes the sequence from a clock and "
                           "a direction input. The outputs of a microcontroller can be used instead where a "
                           "particular action or sequence is wanted."),
        };
    // An unknown sub-topic gets an empty list, just as drawSubTopic draws nothing for it.
    default:
        return {};
    }
}
