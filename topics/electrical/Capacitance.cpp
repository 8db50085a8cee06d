/*
 * Runs a window of seven capacitor sub-topics: it lists their value buttons, sets starting values,
 * reacts to typed values and action buttons, and picks the drawing and the notes. A typed value is
 * stored, limited where needed, and then shown by results(). An action button either flips a
 * switch flag and calls results(), or draws one more waveform segment straight onto the picture.
 * The sub-topics share one set of values, and some drawings write to it as well, so a value left
 * by one drawing is what the next reader finds.
 */
#include "topics/electrical/Capacitance.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/SingleSteps.h"
#include "library/UnitFormat.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/ValueButtons.h"
#include "topics/electrical/TimeConstants.h"

#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("Capacitance");
// These sub-topic numbers are positions in Rows, and drawSubTopic and notes switch on the same
// numbers. Moving a row means changing all of them together.
constexpr int Discharging = 1;
constexpr int ChargeCycle = 2;
constexpr int Waveforms = 5;
constexpr int TimeConstantTopic = 6;
// Zero-based place in the TimeConstant row below. limitChargeTime compares the entered index with
// it, so the two must change together.
constexpr int ChargeTimePair = 3; // "Time t1" of the time-constant sub-topic

// The battery of the charging circuit is at most 12 V.
constexpr double BatteryLimit = 12;

void spacingText(double millimetres, QString& out)
{
    FormatDecimal(millimetres, out, -1);
    out += QStringLiteral("mm");
}

// Plates holds a pointer to this object, so it has to live as long as the table does.
constexpr ValueKind Spacing{"Positive Decimal No.", spacingText};
using Button = ValueButton<Capacitance>;

// The battery of the charging circuit takes the magnitude, up to 12 V; the
// other values are stored as typed.  A number beyond the single range cannot
// be stored and leaves the value as it was.
const Button Charging[] = {{"Battery V",
                            &Capacitance::SupplyVoltage,
                            &valueKinds::PositiveVoltage,
                            {atMost(BatteryLimit)},
                            Entry::Magnitude},
                           {"Resistor R", &Capacitance::ResistorR, &valueKinds::Resistance},
                           {"Capacitor C", &Capacitance::CapacitorC, &valueKinds::Capacitance}};
// No battery button here: the drawing prints a fixed 6V, and the time constant needs only R and C.
const Button DischargingRow[] = {{"Resistor R", &Capacitance::ResistorR, &valueKinds::Resistance},
                                 {"Capacitor C", &Capacitance::CapacitorC, &valueKinds::Capacitance}};
// R1 and R2 have fields of their own, apart from the ResistorR of the other sub-topics. The
// initial currents are V / R1 and V / R2, so C is not asked for. The 12 V limit of the charging
// circuit does not apply to this battery.
const Button Cycle[] = {{"Battery Voltage", &Capacitance::SupplyVoltage, &valueKinds::PositiveVoltage},
                        {"Resistor R1", &Capacitance::ResistorR1, &valueKinds::Resistance},
                        {"Resistor R2", &Capacitance::ResistorR2, &valueKinds::Resistance}};
// The units are mixed on purpose of the formula: square centimetres over millimetres, with the
// 1.13 divisor, give picofarads. The starting values work out as 300 × 8 / (1.13 × 2) = about 1062
// pF.
const Button Plates[] = {{"Plate Area cm\u00B2", &Capacitance::PlateArea, &valueKinds::Area},
                         {"Spacing mm", &Capacitance::PlateSpacing, &Spacing},
                         {"Dielectric k", &Capacitance::DielectricConstant, &valueKinds::PositiveDecimalRounded}};
// The time is an input here, while the charging, discharging and waveform drawings assign R × C to
// the same field.
const Button Charge[] = {{"Capacitance", &Capacitance::CapacitorC, &valueKinds::Capacitance},
                         {"Voltage", &Capacitance::SupplyVoltage, &valueKinds::PositiveVoltage},
                         {"Time", &Capacitance::ChargeTime, &valueKinds::Time}};
// One button sets both resistors, because the drawing shows ResistorR as R1 and as R2. That keeps
// the charge and discharge times equal.
const Button Waves[] = {{"Applied Voltage", &Capacitance::SupplyVoltage, &valueKinds::PositiveVoltage},
                        {"Resistor R1, R2", &Capacitance::ResistorR, &valueKinds::Resistance},
                        {"Capacitor C1", &Capacitance::CapacitorC, &valueKinds::Capacitance}};
const Button TimeConstant[] = {{"Applied Voltage", &Capacitance::SupplyVoltage, &valueKinds::PositiveVoltage},
                               {"Resistor R1", &Capacitance::ResistorR, &valueKinds::Resistance},
                               {"Capacitor C1", &Capacitance::CapacitorC, &valueKinds::Capacitance},
                               {"Time t1", &Capacitance::ChargeTime, &valueKinds::Time}};

// Print, copy, notes and calculations; the waveforms write no calculations.
// The action buttons open with these captions.
const SubTopicRow<Capacitance> Rows[] = {
    {.title = "Capacitor Charging.", .buttons = Charging},
    {.title = "Capacitor Discharging.", .buttons = DischargingRow, .triggers = {"Discharge C1"}},
    {.title = "Capacitor Charge & Discharge Cycle.", .buttons = Cycle, .triggers = {"Discharge C", "Reverse Charge"}},
    {.title = "Calculating Capacitor Value.", .buttons = Plates},
    {.title = "Calculating Capacitor Charge.", .buttons = Charge},
    {.title = "Capacitor Charging Waveforms.",
     .buttons = Waves,
     .toolbarMask = toolbar::WithoutCalculations,
     .triggers = {"S1 ON : S2 OFF"}},
    {.title = "Calculating RC Time Constant.", .buttons = TimeConstant},
};

} // namespace

Capacitance::Capacitance()
    : ValueButtonForm(QStringLiteral("Capacitance"), Number, QStringLiteral("CAPACITANCE"))
{
    // Four is the length of the longest row, TimeConstant.
    createValuePairs(4);
    createTriggers(3);
    // After the frame's own handler has opened the value-entry window.
    SelectButton.forEach([this](int, CommandButton* button) {
        // The handler is connected once for all sub-topics; valueButtonPressed itself checks which
        // one is showing.
        runHandler(button, &CommandButton::clicked, [this] { valueButtonPressed(); });
    });
}

std::span<const SubTopicRow<Capacitance>> Capacitance::subTopicRows() const
{
    // The span refers to a table with static storage, so it stays valid after the return.
    return Rows;
}

// Restores the same values whatever the sub-topic, since the fields are shared and an earlier one
// may have changed them.
void Capacitance::setDefaults(int /*subTopic*/)
{
    // -1 means closed. The waveform step flips this flag before it draws, so from here its first
    // segment is a discharge with S1 open.
    SwitchS1Closed = -1;
    PolarityNormal = -1;
    // The left end of the waveforms. Segments go at 50, 100 and so on up to 300; the next
    // position, 350, is out of range and returns to 50, where the area is wiped.
    StepPosition = 50;
    // Zero makes redrawWaveforms draw no segments, as its loop stops below 50.
    m_lastSegment = 0;
    m_lastSegmentCharging = 0;
    SupplyVoltage = 10;
    ResistorR1 = 1000;
    ResistorR2 = 5000;
    PlateArea = 300;
    PlateSpacing = 2;
    DielectricConstant = 8;
    ResistorR = 10000;
    CapacitorC = 0.00001;
    // Equal to one time constant of the values above: 10000 × 0.00001 = 0.1 s. The time-constant
    // sub-topic therefore opens with t1 / T = 1 and about 6.32 V across C.
    ChargeTime = 0.1;
}

// The drawings call this as they run, so that each caption follows the switch state just drawn.
void Capacitance::setTriggerCaption(int index, const QString& caption)
{
    Trigger.ifPresent(index, [&](CommandButton* button) { button->setCaption(caption); });
}

void Capacitance::valueButtonPressed()
{
    if (subTopic() != Waveforms)
        return;
    // Position and switch go back together, so the next step wipes the area and starts with the
    // same segment as after a set-up. m_lastSegment is left alone, because a redraw for layout
    // still needs it to repeat the segments on show.
    StepPosition = 50;
    SwitchS1Closed = -1;
}

void Capacitance::valueEntered(int index, double value)
{
    // Storing comes first because the limit is worked from the stored C and R, and results() comes
    // last so that it shows the limited time.
    storeEntry(index, value);
    if (subTopic() == TimeConstantTopic)
        limitChargeTime(index);
    results();
}

// t1 of the time-constant sub-topic is at most the full charge time 5T.
void Capacitance::limitChargeTime(int index)
{
    // With 0.00001 F and 10000 ohms T is 0.1 s and the limit 0.5 s. This runs after an entry of
    // any value, since a smaller R or C lowers the limit too: 1000 ohms gives 0.05 s, below a t1
    // of 0.1 s.
    const WorkedResult time = productResult(CapacitorC, ResistorR);
    // A product that failed is passed on as it is, so its failure reaches the limit check instead
    // of being multiplied.
    const WorkedResult fullCharge = time ? productResult(5, *time) : time;
    timeconstant::holdWithinFullTime(
        ChargeTime, fullCharge, index == ChargeTimePair, InputLabel(ChargeTimePair),
        [this](double seconds) { return buttons(TimeConstantTopic).labelText(ChargeTimePair, seconds); },
        QStringLiteral("the full charge time"));
}

void Capacitance::triggerPressed(int index)
{
    ToolbarFlag4 = -1;
    ToolbarFlag3 = shell::windowShown(QStringLiteral("Theory")) ? 0 : -1;
    // The waveform step draws without going through results(), and plotPoint draws on
    // CurrentPicture, so the picture is chosen here.
    CurrentPicture = Picture1;
    switch (subTopic()) {
    case Discharging:
    case ChargeCycle:
        if (index == 0)
            SwitchS1Closed = toggled(SwitchS1Closed);
        else if (index == 1)
            PolarityNormal = toggled(PolarityNormal);
        // A full redraw is enough here: the circuit, curves and captions are all derived from the
        // two flags.
        results();
        break;
    case Waveforms:
        // The step draws onto the waveforms shown, in the drawing's own
        // offsets (another window may have changed them since).
        TextOffsetX = drawingOffset(Waveforms);
        // plotPoint multiplies y by this scale, so y 195 lands at 249.6. A different scale would
        // put the new segment out of line with the earlier ones.
        TextScaleY = 1.28;
        transientStep();
        // The offset is shared drawing state, so the resting value is put back once the step is
        // drawn.
        TextOffsetX = restingOffset();
        break;
    default:
        break;
    }
}

int16_t Capacitance::drawingOffset(int /*subTopic*/) const
{
    // triggerPressed takes its offset from here too, so a change moves the added segments along
    // with the rest.
    return 0;
}

// An unknown number draws nothing.
void Capacitance::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: DrawCapacitorCharging(); break;
    case 1: DrawCapacitorDischarging(); break;
    case 2: DrawChargeDischargeCycle(); break;
    case 3: DrawCapacitorValue(); break;
    case 4: DrawCapacitorCharge(); break;
    // Not a plain repaint: when the redraw answers an action, this flips the switches and adds a
    // segment. Calling it an extra time would advance the waveforms.
    case 5: DrawChargingWaveforms(); break;
    // This drawing also lowers ChargeTime to 5T when it is larger, so it can change the value it
    // shows.
    case 6: DrawRcTimeConstant(); break;
    default: break;
    }
}

QStringList Capacitance::notes(int subTopic) const
{
    const QString times = QStringLiteral("\u00D7");
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("When a capacitor is connected in series with a resistor across a steady DC supply it "
                           "charges until the voltage across it equals the battery voltage. How long this takes "
                           "depends on the values of R and C."),
            QStringLiteral("The capacitor is considered to be charged (one time constant) when its voltage reaches "
                           "63% of the supply voltage. This takes a time of C ")
                + times + QStringLiteral(" R seconds."),
            QStringLiteral("The charge follows an exponential curve. While the capacitor is uncharged it acts as a "
                           "short circuit, so the current is set mostly by R. As it charges, the voltage across it "
                           "opposes the applied voltage (V), and the current falls."),
            QStringLiteral("As the difference V - VC falls the current tends towards zero. A capacitor takes about "
                           "five time constants to charge (or discharge) fully."),
        };
    case 1:
        // The 37% is e^-1, the same fraction at which the discharge curve is marked.
        return {
            QStringLiteral("With the switch at a-b the capacitor charges fully, the charging current limited only "
                           "by the small internal resistance of the battery. With the switch at b-c the charged "
                           "capacitor has a resistor connected in parallel with it."),
            QStringLiteral("Current now flows through the resistor and discharges the capacitor. The time taken "
                           "depends on how large C is and how small R is."),
            QStringLiteral("The time constant is again R ") + times
                + QStringLiteral(" C, now the time taken for the voltage to fall to 37% of full charge. 37% is the "
                                 "result of subtracting 63% from 100%."),
            QStringLiteral("The discharge is rapid at first and slows down as the stored charge is used up."),
        };
    case 2:
        return {
            QStringLiteral("A capacitor stores charge on two plates separated by an insulator called the "
                           "dielectric. Closing S1 lets the battery force electrons onto one plate and draw the "
                           "same number away from the other."),
            QStringLiteral("Reverse the battery and the capacitor charges in the opposite direction."),
            QStringLiteral("When S1 is closed the charging current, limited only by R1, is large at first and "
                           "stops when C is fully charged."),
            QStringLiteral("Opening S1 leaves the charge stored on the plates. Closing S2 then discharges C through "
                           "R2. The values of R1, R2 and C set the charge and discharge times."),
        };
    case 3:
        // The calculation is for two plates, so its (n - 1) factor is printed as (2 - 1) and
        // leaves the result unchanged.
        return {
            QStringLiteral("The capacitance of a capacitor depends on the area of its plates, the distance between "
                           "them and the material of the dielectric between them: larger plates, closer together, "
                           "with a higher dielectric constant, give a larger capacitance."),
            QStringLiteral("A variable capacitor can be made by changing the dielectric: sliding a sheet of mica "
                           "out from between the plates leaves air, and the capacitance falls."),
            QStringLiteral("Where a capacitor has more than two plates, the area is multiplied by the number of "
                           "plates -1, as there is always one less space than there are plates."),
            QStringLiteral("The Toolbox has a further calculation that enable you to change the number of plates."),
        };
    case 4:
        // The average current is Q / t: 10 V on 0.00001 F stores 100 µC, which over 0.1 s is 1 mA.
        return {
            QStringLiteral("Charge is measured in coulombs: one coulomb is the quantity of electricity delivered in "
                           "one second by a current of 1 ampere. A larger capacitor stores more charge, and more "
                           "energy, which is measured in joules."),
            QStringLiteral("One joule is the energy delivered by 1 ampere flowing through 1 ohm for one second. "
                           "The current I in the calculation is the average current during the charge."),
        };
    case 5:
        return {
            QStringLiteral("S1 and S2 are opened and closed alternately, charging the capacitor through R1 and "
                           "discharging it through R2. As R1 = R2 the charge and discharge times will be the same."),
            QStringLiteral("The charging current IC flows through R1 and falls as C charges, giving the "
                           "exponential waveforms shown. One time constant is reached at 63% of VC, or 37% of IC."),
            QStringLiteral("A full charge or discharge takes about five time constants; larger resistors or a "
                           "larger capacitor make it take longer."),
        };
    case 6:
        return {
            QStringLiteral("Closing S lets a current flow through the resistor and charge the capacitor, in a time "
                           "set by the values of R and C."),
            QStringLiteral("The time constant is the time taken to reach 63% of full charge; a full charge takes "
                           "about 5 time constants."),
            QStringLiteral("The voltage across C at any time follows from the rate of charge. When t1 equals one "
                           "fifth of the total charge time the voltage developed across C will be 63% of the "
                           "battery voltage."),
            QStringLiteral("The initial charging current follows from Ohm's Law, I = V / R, as the uncharged "
                           "capacitor has no voltage across it; I then falls exponentially as C charges."),
        };
    default:
        // An unknown sub-topic gives an empty list.
        return {};
    }
}
