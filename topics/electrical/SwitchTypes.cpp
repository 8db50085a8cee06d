/*
 * Draws and operates five switching circuits in one window: push switch, change-over switch,
 * stair-case lighting, relay and three-level heater switch. A press reaches triggerPressed, which
 * stores the new state or choice and calls results(); drawSubTopic picks the drawing of a
 * sub-topic, and that drawing works out its own figures from the stored values. The stair-case and
 * relay drawings also flip their switches while drawing, and only when redrawAnswersAction() is
 * true. SwitchThrown and SwitchChoice serve several circuits, so their meaning depends on the
 * sub-topic, while SwitchStates and StaircaseLampState carry the positions of the stair-case and
 * relay switches from one drawing to the next.
 */
#include "topics/electrical/SwitchTypes.h"

#include "library/WorkedRows.h"
#include "library/WorkedStep.h"

#include "contents/FormNumbers.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/SingleSteps.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "platform/Colors.h"
#include "shell/ShellState.h"

#include <cmath>
#include <iterator>
#include <numbers>

using namespace worked;

namespace {

// These are the sub-topic indices that setDefaults, triggerPressed, drawSubTopic and notes compare
// against, in the order of Rows in subTopicRows. Moving a row there means renumbering here, or a
// title would stand over another circuit's drawing.
constexpr int16_t Push = 0;
constexpr int16_t Changeover = 1;
constexpr int16_t Staircase = 2;
constexpr int16_t Relay = 3;
constexpr int16_t ThreeLevel = 4;

// Elements 0 to 3 are the stair-case switches A to D, so S1 takes the next place and the array
// needs at least five elements.
constexpr int16_t RelaySwitch = 4; // element of SwitchStates for the relay's S1
// Both resistances are fixed and have no value button. The drawings print them as the literal
// texts "42ohms" and "2ohms", so a new number here must be matched in those labels.
constexpr double BulbResistance = 42;
constexpr double InternalResistance = 2;

// The multiplication sign and the superscript two are built from their Unicode code points, which
// keeps them independent of the source file's encoding.
const QString Times = QString(QChar(0x00D7));
const QString SquaredSign = QString(QChar(0x00B2));

// Colours of the three-level switch that are no palette codes.
constexpr int32_t Orange = platform::rgb(255, 128, 0);
constexpr int32_t PureRed = platform::rgb(255, 0, 0);
constexpr int32_t ButtonFaceGrey = platform::ButtonFaceColour;

// A filled bar with its top left corner at (x, y).
void bar(double x, double y, double width, double height, int32_t colour)
{
    // The 0 before the width makes the last pair an offset from (x, y); drawElement passes -1
    // there and gives absolute end points instead.
    DrawLine(0, x, y, 0, width, height, colour, QStringLiteral("BF"));
}

// The sound of a buzzer: short arcs on four circles around (x, y), to the
// right of it.  Drawn in white they leave the picture blank.
void drawSoundWaves(int x, int y, int32_t colour)
{
    // Each radius carries nine arcs of 5 degrees, 36 arcs in all.
    static constexpr int Radii[] = {40, 60, 80, 100};
    // The jump from 31 to 310 keeps the arcs to the right of the centre: the first group covers 1
    // to 36 degrees and the second 310 to 355, either side of the horizontal.
    static constexpr int Starts[] = {1, 11, 21, 31, 310, 320, 330, 340, 350};
    for (const int radius : Radii)
        for (const int start : Starts)
            DrawCircle(0, x, y, radius, colour, start * RadiansPerDegree, (start + 5) * RadiansPerDegree);
}

// A half circle of a heating element's serpentine, 3 wide: the right half
// turns down from a stroke to the one below, the left half likewise.
void halfCircle(int x, int y, int radius, bool rightHalf, int32_t colour)
{
    // The right half runs from 270 degrees through zero to 90, the left half from 90 through 180
    // to 270. Swapping start and end therefore gives the opposite half.
    constexpr double Up = std::numbers::pi_v<double> / 2;
    constexpr double Down = 3 * std::numbers::pi_v<double> / 2;
    if (rightHalf)
        DrawCircle(13, x, y, radius, colour, Down, Up);
    else
        DrawCircle(13, x, y, radius, colour, Up, Down);
}

// A heating element: six strokes 200 long and 20 apart from (left, top),
// joined alternately on the right and on the left into one serpentine.
void drawElement(int left, int top, int32_t colour)
{
    // The strokes lie at top, top + 20 and so on to top + 100. Both free ends of the serpentine
    // are on the left, at its first and last stroke, and drawHotPlate sets its connection dots
    // there.
    for (int row = 0; row < 6; ++row)
        DrawLine(13, left, top + 20 * row, -1, left + 200, top + 20 * row, colour);
    // The right turns, centred at top + 10, + 50 and + 90, join strokes 1-2, 3-4 and 5-6. A radius
    // slightly over half the spacing of 20 makes the arcs meet the thick strokes.
    for (int turn = 0; turn < 3; ++turn)
        halfCircle(left + 200, top + 10 + 40 * turn, 12, true, colour);
    // The left turns, at top + 30 and + 70, join strokes 2-3 and 4-5. There are only two, which
    // leaves the first and last strokes open for the wiring.
    for (int turn = 0; turn < 2; ++turn)
        halfCircle(left, top + 30 + 40 * turn, 11, false, colour);
}

} // namespace

// The rows reach the window's private values.  A value too large for
// single precision is not stored; the window redraws all the same.  Print,
// copy and notes everywhere; calculations but for the stair-case and relay
// switches.  Trigger(0) always shows; the captions are the drawings' own,
// these are the ones shown before the first drawing.
std::span<const SubTopicRow<SwitchTypes>> SwitchTypes::subTopicRows() const
{
    using valueKinds::PositiveVoltage;
    using valueKinds::Resistance;
    using Button = ValueButton<SwitchTypes>;
    using T = SwitchTypes;
    // A button holds a pointer to the member it edits. The push and change-over tables both point
    // to BatteryVoltage, so the two circuits share one value and not a copy each.
    static const Button PushButtons[] = {{"Battery Voltage", &T::BatteryVoltage, &PositiveVoltage}};
    static const Button ChangeoverButtons[] = {{"Battery Volts", &T::BatteryVoltage, &PositiveVoltage},
                                               {"Lamp R", &T::LampResistance, &Resistance},
                                               {"Buzzer R", &T::BuzzerResistance, &Resistance}};
    // Re1 and Re2 have a single ElementResistance between them. The factors 2, 1 and 0.5 used for
    // the three heat settings hold only because the elements are equal.
    static const Button ThreeLevelButtons[] = {{"Supply V RMS", &T::SupplyVoltage, &PositiveVoltage},
                                               {"Element R", &T::ElementResistance, &Resistance}};
    // The stair-case and relay circuits have no values to change.
    static const Row Rows[] = {
        {.title = "Push Switch.", .buttons = PushButtons, .triggers = {"Close S1"}},
        {.title = "Change-over Switch.", .buttons = ChangeoverButtons, .triggers = {"Buzzer"}},
        {.title = "Stair-case Switch.",
         .toolbarMask = toolbar::WithoutCalculations,
         .triggers = {"Changeover", "Intermediate", "Intermediate", "Changeover"}},
        {.title = "Relay Switch.", .toolbarMask = toolbar::WithoutCalculations, .triggers = {"Press S1"}},
        {.title = "Three-level Switch.",
         .buttons = ThreeLevelButtons,
         .triggers = {"ON", "Low Heat", "Med Heat", "High Heat"}},
    };
    // The span owns nothing, so the rows must outlive this call. Static storage provides that; a
    // plain local array would leave the caller with a dangling view.
    return Rows;
}

SwitchTypes::SwitchTypes()
    : ValueButtonForm(QStringLiteral("SwitchTypes"), formNumberOf("SwitchTypes"), QStringLiteral("TYPES OF SWITCHING"))
{
    // The two counts are the largest that a row in subTopicRows asks for: three value buttons in
    // the change-over circuit and four triggers in the stair-case and three-level circuits. A
    // longer row needs a higher count here.
    createValuePairs(3);
    createTriggers(4);
}

// Restores the shared values whichever sub-topic is given, so a voltage typed for one circuit does
// not carry over into the next. The stair-case and relay switch positions are left alone and
// survive a change of sub-topic.
void SwitchTypes::setDefaults(int subTopic)
{
    BatteryVoltage = 9;
    LampResistance = 25;
    BuzzerResistance = 3.25;
    // With the 250V supply this gives 250 x 250 / 62.5 = 1000W for one element on its own.
    ElementResistance = 62.5;
    SupplyVoltage = 250;
    // Zero is the resting position in each circuit that uses it: S1 open, the battery connected to
    // the lamp, or the heater off.
    SwitchThrown = 0;
    // Only the three-level circuit starts from selector position 0, no heat chosen. For the other
    // sub-topics SwitchChoice keeps whatever the last press stored.
    if (subTopic == ThreeLevel)
        SwitchChoice = 0;
    // The frame shows Trigger(0) to (2) by the sub-topic's captions; the
    // fourth button shows with the second and third.
    const bool allButtons = subTopic == Staircase || subTopic == ThreeLevel;
    // This decides whether the fourth button is seen. In the three-level circuit drawThermostat
    // sets its enabled state again from SwitchThrown, so it is greyed while the heater is off.
    Trigger.ifPresent(3, [&](CommandButton* button) {
        button->setVisible(allButtons);
        button->setEnabled(allButtons);
    });
}

// Turns a press into a change of state and then calls results(). Each case must break and not
// return, otherwise the window would go on showing the old state.
void SwitchTypes::triggerPressed(int index)
{
    switch (subTopic()) {
    case Push:
    case Changeover:
        // The complement turns 0 into -1 and -1 back into 0; it works on int, hence the cast. The
        // member must hold only these two values: a 1 would alternate with -2 and never read as
        // open.
        SwitchThrown = static_cast<int16_t>(~SwitchThrown);
        break;
    case Staircase:
        // The triggers count the opposite way to the switches: Trigger(0) operates D, element 3,
        // and Trigger(3) operates A, element 0. Only the choice is stored here, and
        // DrawStaircaseCircuit does the flipping.
        SwitchChoice = static_cast<int16_t>(3 - index);
        break;
    case ThreeLevel:
        // Trigger(0) is the ON/OFF button and leaves the selector alone, so a heat setting
        // survives switching off and on again. For the other triggers the index itself is the
        // setting: 1 low, 2 medium, 3 high.
        if (index == 0)
            SwitchThrown = static_cast<int16_t>(~SwitchThrown);
        else
            SwitchChoice = static_cast<int16_t>(index);
        break;
    default: // the relay drawing operates S1 itself
        break;
    }
    // The relay circuit gets here with nothing changed yet; its press takes effect only through
    // the drawing.
    results();
}

// Not a pure repaint for the stair-case and relay circuits: a second call for the same action
// would flip their switches back. An unknown index draws nothing.
void SwitchTypes::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case Push:
        DrawPushSwitchCircuit();
        break;
    case Changeover:
        DrawChangeoverCircuit();
        break;
    case Staircase:
        DrawStaircaseCircuit();
        break;
    case Relay:
        DrawRelayCircuit();
        break;
    case ThreeLevel:
        sub4();
        break;
    default:
        break;
    }
}

// ---- Helpers of the drawings -------------------------------------------------

void SwitchTypes::setTriggerCaption(int index, const QString& caption)
{
    // Drawings with a two-way button set its caption after reading the state, so that it names
    // what the next press will do.
    Trigger.ifPresent(index, [&](CommandButton* button) { button->setCaption(caption); });
}

void SwitchTypes::setHeatButtonsEnabled(bool enabled)
{
    // Trigger(0) is left out on purpose of use: it must stay usable while the heater is off, since
    // it is the button that turns the heater on.
    for (int index = 1; index <= 3; ++index)
        Trigger.ifPresent(index, [&](CommandButton* button) { button->setEnabled(enabled); });
}

// ---- Push switch --------------------------------------------------------------

void SwitchTypes::DrawPushSwitchCircuit()
{
    setCaption(subTopicCaption());
    const bool closed = SwitchThrown != 0;

    DrawBattery(190, 120, 4, -1);
    DrawCommands(190, 120, QStringLiteral("c0 U50 R80 br20 r80 D58 bd25 d59 L180 U50"));
    DrawPushSwitch(267, 55, SwitchThrown, QStringLiteral("S1"));
    DrawLamp(370, 140, closed ? Yellow : White);

    // An open switch leaves no voltage across the bulb, so one division serves both states: open
    // gives 0 / 42 = 0A, closed at the default 9V gives 9 / 42 = 0.214A.
    const double bulbVolts = closed ? BatteryVoltage : 0.0;
    double current = 0;
    assignStep(current, singleStep(static_cast<double>(bulbVolts) / BulbResistance));

    // The label takes the battery's own voltage and not bulbVolts, which would read 0 beside the
    // battery while S1 is open.
    label(210, 135, worked::typedText(BatteryVoltage, voltageText), DarkRed, true);
    label(320, 50, QStringLiteral("I = ") + currentText(current), DarkBlue, true);
    label(350, 220, QStringLiteral("Bulb resistance = 42ohms"), Blue, true);
    int16_t bold = -1;
    PrintFraction(-20, 270, 8, QStringLiteral("Circuit Current"), DarkBlue, -1, QStringLiteral("Voltage across bulb"),
                  QStringLiteral("Bulb Resistance"), bold);
    setTriggerCaption(0, closed ? QStringLiteral("Release S1") : QStringLiteral("Close S1"));

    // The labels that follow belong to the calculations page for as long as this object is in
    // scope, so the circuit picture must be finished before it is created.
    CalculationsPage page(*this, 148);
    // Worked from the voltage as typed, restated to the current's display.
    const StepTexts row = step({typed(bulbVolts), BulbResistance}, [](const double* v) { return v[0] / v[1]; },
                               typedValue(bulbVolts) / BulbResistance, {currentText, ResultForm::Restated});
    // The fraction is drawn first because its return value, the x where it ends, is needed to
    // place the rest of the row 10 further right.
    label(fraction(20, 25, QStringLiteral("Circuit Current"), Blue, true, row.operands[0], row.operands[1]) + 10, 25,
          row.tail(), Blue);
}

// ---- Change-over switch ---------------------------------------------------------

void SwitchTypes::DrawChangeoverCircuit()
{
    setCaption(subTopicCaption());
    // Thrown means that the battery feeds the buzzer, at rest it feeds the lamp. The colours, the
    // load in the sums and the caption all follow this one flag.
    const bool thrown = SwitchThrown != 0;

    DrawCommands(247, 55, QStringLiteral("c0 r175 d65 bd20 d60 l232 u38 br61 bu77 r70 d45 bd20 d50"));
    DrawCommands(190, 120, QStringLiteral("c0 U50 R20"));
    DrawBattery(190, 110, 4, -1);
    constexpr int16_t LampX = 320;
    // The battery's voltage ends a clear gap before the lamp's "LP1" on the
    // same row, a size smaller where it must ('100000kV' read as
    // '100000kVLP1').
    const QString battery = worked::typedText(BatteryVoltage, voltageText);
    // The lamp's name begins at 320 - 42 = 278 and the voltage must end 6 before that, which
    // leaves it the space from 210 to 272.
    const auto lampNameX = static_cast<int16_t>(LampX - 42);
    label(210, 135, battery, DarkRed, true, FitSizeBefore(210, {battery}, lampNameX - 6, TextSize, true, 5));
    label(170, 80, QStringLiteral("I"), DarkBlue, true, 10);
    DrawSmallDot(321, 200, Black);
    DrawChangeoverSwitch(217, 70, SwitchThrown);
    DrawLamp(LampX, 140, thrown ? White : Yellow);
    DrawBuzzer(422, 100);
    drawSoundWaves(490, 130, thrown ? DarkBlue : White);

    const double emf = BatteryVoltage;
    // Only the connected branch loads the battery; the other one carries no current and stays out
    // of the sums.
    const double load = thrown ? BuzzerResistance : LampResistance;
    double current = 0;
    double terminalVolts = 0;
    // The internal resistance is in series with the load. With the defaults the lamp draws 9 / (25
    // + 2) = 0.333A and the buzzer 9 / (3.25 + 2) = 1.714A. A load of 0 still leaves a divisor of
    // 2.
    assignStep(current, singleStep(static_cast<double>(emf) / (static_cast<double>(load) + InternalResistance)));
    // Needs the current from the step above, so the order matters. The defaults give 9 - 2 x 0.333
    // = 8.333V with the lamp and 9 - 2 x 1.714 = 5.571V with the buzzer.
    assignStep(terminalVolts, singleStep(static_cast<double>(emf) - InternalResistance * static_cast<double>(current)));

    label(350, 230, QStringLiteral("Battery internal resistance = 2ohms."), DarkRed, true);
    label(350, 250, QStringLiteral("Lamp resistance = ") + worked::typedText(std::abs(LampResistance), resistanceText), Blue, true);
    label(350, 270, QStringLiteral("Buzzer resistance = ") + worked::typedText(std::abs(BuzzerResistance), resistanceText), Red, true);
    label(20, 20, QStringLiteral("Circuit Current I = ") + displayText(current, currentText), DarkBlue, true);
    label(20, 35, QStringLiteral("Loaded battery voltage PD = ") + displayText(terminalVolts, voltageText), DarkYellow,
          true);
    label(-40, 200, QStringLiteral("E = Source EMF."), DarkRed, true);
    label(-40, 215, QStringLiteral("RL = Battery load (buzzer or lamp)."), DarkGrey, true);
    label(-40, 230, QStringLiteral("r = Internal resistance."), DarkGreen, true);
    int16_t bold = -1;
    PrintFraction(-40, 250, 8, QStringLiteral("Current I"), DarkBlue, -1, QStringLiteral("E"), QStringLiteral("RL + r"),
                  bold);
    label(-40, 270, QStringLiteral("E = I ") + Times + QStringLiteral(" (RL + r)"), DarkRed, true);
    label(-40, 290, QStringLiteral("PD across the load V = E - IR"), DarkYellow, true);
    setTriggerCaption(0, thrown ? QStringLiteral("Lamp") : QStringLiteral("Buzzer"));

    // Each row prints its true result, the current carried on with the
    // figures the row needs, the typed values with every figure typed.
    const double r = InternalResistance;
    // The lambda repeats the sum on the operands in the order listed, v[0] the EMF and v[1] the
    // load, while the third argument passes the result already worked out. The internal resistance
    // is captured and not listed, because the row prints it from its own text.
    const StepTexts currentStep = step({worked::typed(emf), worked::typed(load)},
                                       [r](const double* v) { return v[0] / (v[1] + r); }, current,
                                       {currentText, ResultForm::Restated});
    // Runs the first row backwards: current times total resistance must return the EMF, as in
    // 0.3333 x 27 = 9 for the lamp.
    const StepTexts emfStep = step({current, worked::typed(load)}, [r](const double* v) { return v[0] * (v[1] + r); },
                                   emf, {voltageText, ResultForm::Restated});
    // The order of the operands fixes where their texts go: the label below prints operands[0] as
    // the EMF and operands[1] as the current.
    const StepTexts pdStep = step({worked::typed(emf), current}, [r](const double* v) { return v[0] - v[1] * r; },
                                  terminalVolts, voltageText);
    const QString internal = numberText(InternalResistance);

    CalculationsPage page(*this, 148);
    // The internal resistance is appended to the load's text, so the denominator appears as a sum,
    // load + 2, and not as its total.
    label(fraction(10, 25, QStringLiteral("Current I"), Blue, true, currentStep.operands[0],
                   currentStep.operands[1] + QStringLiteral(" + ") + internal)
              + 8,
          25, currentStep.tail(), Blue);
    label(10, 50,
          QStringLiteral("E = ") + emfStep.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" (")
              + emfStep.operands[1] + QStringLiteral(" + ") + internal + QStringLiteral(")") + emfStep.tail(),
          Blue);
    label(10, 75,
          QStringLiteral("PD across the load = ") + pdStep.operands[0] + QStringLiteral(" - (") + pdStep.operands[1]
              + QStringLiteral(" ") + Times + QStringLiteral(" ") + internal + QStringLiteral(")") + pdStep.tail(),
          Blue);
}

// ---- Stair-case switch ------------------------------------------------------------

void SwitchTypes::DrawStaircaseCircuit()
{
    setCaption(subTopicCaption());
    setTriggerCaption(0, QStringLiteral("Changeover"));
    setTriggerCaption(1, QStringLiteral("Intermediate"));
    setTriggerCaption(2, QStringLiteral("Intermediate"));
    setTriggerCaption(3, QStringLiteral("Changeover"));

    // Every drawing that answers an action operates the chosen switch, and
    // the lamp changes; a redraw that only lays out shows them as they are.
    const bool operate = redrawAnswersAction();
    // The range check keeps the index on A to D. Element 4 of the same array is the relay's S1 and
    // must not be flipped from here.
    if (operate && SwitchChoice >= 0 && SwitchChoice <= 3) {
        // A reference, so that the flip reaches the member and lasts until the next drawing.
        int16_t& chosen = SwitchStates[static_cast<size_t>(SwitchChoice)];
        chosen = static_cast<int16_t>(~chosen);
    }

    DrawBattery(70, 120, 4, -1);
    DrawCommands(70, 120,
                 QStringLiteral("c0 u50 r45 bd15 br33 r60 br40 r60 br40 r60 bu30 l60 bl40 l60 bl40 l60 br290 bd15 r62 "
                                "d60 bd22 d57 l430 u48"));
    static constexpr int LabelX[] = {130, 223, 320, 420};
    static const QString Labels[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    for (int i = 0; i < 4; ++i)
        label(LabelX[i], 95, Labels[i], DarkBlue, true, 10);
    // The symbols come after the flip and so show the new positions. The outer switches A and D
    // are change-over types, B and C between them cross or pass straight through.
    DrawChangeoverSwitch(120, 70, SwitchStates[0]);
    DrawIntermediateSwitch(210, SwitchStates[1]);
    DrawIntermediateSwitch(310, SwitchStates[2]);
    DrawChangeoverSwitchLeft(440, 70, SwitchStates[3]);

    // One switch operated per drawing: the lamp changes every time.
    if (operate)
        StaircaseLampState = static_cast<int16_t>(~StaircaseLampState);
    // For this state 0 means lit and -1 dark. The lamp is not derived from the four positions but
    // toggled alongside them, so both flips must depend on the same condition.
    DrawLamp(500, 140, StaircaseLampState != 0 ? White : Yellow);
}

// Draws two blades between contacts at x and x + 36: straight through when crossed is 0, otherwise
// diagonal. The rows 55 and 85 are fixed, so the symbol fits only wiring at that height.
void SwitchTypes::DrawIntermediateSwitch(int16_t x, int16_t crossed)
{
    CurrentPicture = Picture1;
    const double left = x;
    // Both positions blanked first, then the blades of the current state.
    DrawLine(0, left, 85, -1, left + 40, 53, White);
    DrawLine(0, left, 55, -1, left + 40, 87, White);
    DrawLine(0, left, 85, -1, left + 36, 85, White);
    DrawLine(0, left, 55, -1, left + 36, 55, White);
    // The diagonals end at x + 40, on rows 53 and 87, slightly beyond the right-hand contacts. The
    // white lines above use the same end points; if a blade moves, its blanking line must move
    // too.
    if (crossed != 0) {
        DrawLine(12, left, 85, -1, left + 40, 53, DarkGreen);
        DrawLine(12, left, 55, -1, left + 40, 87, DarkGreen);
    } else {
        DrawLine(12, left, 85, -1, left + 36, 85, DarkGreen);
        DrawLine(12, left, 55, -1, left + 36, 55, DarkGreen);
    }
    // The contacts come last so that neither the blanking nor the blades cover them.
    for (const double contactX : {left, left + 36})
        for (const double contactY : {55.0, 85.0})
            DrawCircle(-2, contactX, contactY, 4, DarkRed);
}

// ---- Relay switch -------------------------------------------------------------------

void SwitchTypes::DrawRelayCircuit()
{
    setCaption(subTopicCaption());
    // Every drawing that answers an action operates S1.
    int16_t& pressed = SwitchStates[RelaySwitch];
    if (redrawAnswersAction())
        pressed = static_cast<int16_t>(~pressed);
    // Pressing S1 and energising the coil count as one state, so the button, the moving contact,
    // the lamp and the buzzer cannot disagree.
    const bool energised = pressed != 0;

    DrawCommands(110, 120,
                 QStringLiteral("c0 u70 r90 nd20 r40 d50 r125 u20 bl14 l60 d90 bd20 d30 l90 u55 bu15 u58 bl91 bd71 d57 "
                                "r272 u35 bu40 u65"));
    DrawBattery(110, 110, 4, -1);
    DrawLine(0, 180, 150, 0, 40, 15, DarkBlue, QStringLiteral("B"));
    label(186, 152, QStringLiteral("RLA1"), DarkBlue);
    label(350, 35, QStringLiteral("RLA1"), DarkBlue);
    DrawSmallDot(200, 50, Black);
    DrawSmallDot(201, 220, Black);
    DrawSmallDot(291, 220, Black);
    DrawPushSwitchSideways(200, 70, pressed, QStringLiteral("S1"));
    DrawRelayChangeover(350, 80, pressed);
    // The energised coil moves b to a and lights the lamp; at rest b lies on c and the buzzer
    // sounds. One of the two is active in either state.
    DrawLamp(290, 180, energised ? Yellow : White);
    DrawBuzzer(382, 130);
    if (!energised)
        drawSoundWaves(450, 160, Cyan);
    setTriggerCaption(0, energised ? QStringLiteral("Release S1") : QStringLiteral("Press S1"));
}

// The terminals a, b and c stand at x, x + 16 and x + 32, with the blade pivoting at b. The fixed
// contacts rise by 30 and end in points facing each other; for x = 350 these lie at 355 and 377.
void SwitchTypes::DrawRelayChangeover(int16_t x, int16_t y, int16_t energised)
{
    for (const int dx : {0, 16, 32})
        DrawDot(x + dx, y, DarkBlue);
    label(x - 10, y, QStringLiteral("a"), DarkBlue);
    label(x + 35, y, QStringLiteral("c"), DarkBlue);
    label(x + 10, y + 25, QStringLiteral("b"), DarkBlue);
    DrawCommands(x, y, QStringLiteral("c1 u30 m+5,+5 m-5,+5"));
    DrawCommands(x + 32, y, QStringLiteral("c1 u30 m-5,+5 m+5,+5"));

    // The moving contact b leans to a when energised and to c at rest, its
    // tip pointing at the contact it rests on.
    const int lean = energised != 0 ? -1 : 1;
    // For x = 350 the blade ends at 361 when energised and at 371 at rest, in each case 6 short of
    // the point it leans towards.
    DrawLine(0, x + 16, y, -1, x + 16 + 5 * lean, y - 30, DarkBlue);
    // These two strokes give no position of their own and continue from where the blade ended, so
    // they must follow it directly.
    DrawLine(-2, 0, 0, 0, 4 * lean, 6, DarkBlue);
    DrawLine(-2, 0, 0, 0, -4 * lean, 5, DarkBlue);
}

// ---- Three-level switch -------------------------------------------------------------

void SwitchTypes::sub4()
{
    setCaption(heading() + QStringLiteral(":   ") + QStringLiteral("Three-level Switch."));
    const QString supplyText = worked::typedText(SupplyVoltage, voltageText);

    // Enclosures of the thermostat and the selector, and the bimetal strip.
    DrawLine(2, 185, 185, 0, 95, 90, DarkCyan, QStringLiteral("B"));
    DrawLine(2, 285, 185, 0, 190, 90, DarkCyan, QStringLiteral("B"));
    bar(217, 190, 3, 65, Red);
    bar(220, 190, 3, 65, Yellow);

    setTriggerCaption(1, QStringLiteral("Low Heat"));
    setTriggerCaption(2, QStringLiteral("Med Heat"));
    setTriggerCaption(3, QStringLiteral("High Heat"));

    // SwitchThrown acts as a gate. As -1 it has all bits set and lets the choice through, 3 & -1 =
    // 3; as 0 it yields 0 and the elements are drawn cold. A state of 1 would fail here, since 2 &
    // 1 = 0.
    drawHotPlate(static_cast<int16_t>(SwitchChoice & SwitchThrown));
    drawThermostat();
    drawSelectorBars();
    drawEquivalentCircuit(supplyText);
    // Must stay last, because it opens the calculations page and the calls above draw the circuit
    // picture.
    writeHeaterCalculations();
}

// The hot plate: wiring, supply terminals, both elements in the colours of
// the element state, the selector links and the contacts.
void SwitchTypes::drawHotPlate(int16_t elementState)
{
    // Grey marks an element without current. It stays for state 0, which means either that the
    // heater is off or that no setting is chosen yet.
    int32_t colour1 = ButtonFaceGrey;
    int32_t colour2 = ButtonFaceGrey;
    // The colours follow the power in each element. With the defaults, low heat gives each of the
    // two 250W, medium gives the first 1000W and leaves the second cold, and high gives both
    // 1000W.
    switch (elementState) {
    case 1:
        colour1 = colour2 = Orange;
        break;
    case 2:
        colour1 = PureRed;
        break;
    case 3:
        colour1 = colour2 = PureRed;
        break;
    default:
        break;
    }

    DrawCommands(270, 200,
                 QStringLiteral("c0 h30 u142 r85 bd102 bl0 l45 d35 r105 f35 u45 l120 u15 bu102 l40 d130 f15 r30 f20 "
                                "bl55 bd50 d35 br99 u35"));

    DrawDot(270, 290, DarkMagenta);
    DrawDot(370, 290, DarkMagenta);
    DrawSineWave(305, 295, 10, DarkMagenta, 0);
    label(263, 300, QStringLiteral("(L)"), DarkMagenta);
    label(364, 300, QStringLiteral("(N)"), DarkMagenta);

    drawElement(320, 30, colour1);
    DrawDot(323, 30, DarkCyan);
    DrawDot(323, 130, DarkCyan);
    label(280, 15, QStringLiteral("Re1"), Black);
    label(270, 45, QStringLiteral("Re2"), Black);
    // Shifted 20 left and 10 down from the first element, so that its strokes at 40, 60, 80 fall
    // midway between those at 30, 50, 70.
    drawElement(300, 40, colour2);
    DrawDot(300, 40, DarkYellow);
    DrawDot(300, 140, DarkYellow);

    DrawCommands(270, 200, QStringLiteral("w3 c8 r10 m30,50 r10 bu50 f10 r30 e10 bd50 e10 r30 f10"));
    // The pair at x = 270 belongs to the thermostat, those at 320, 370 and 420 to the selector.
    // drawThermostat and drawSelectorBars have their bar positions fixed to these columns and
    // rows.
    for (const int x : {270, 320, 370, 420})
        for (const int y : {200, 250})
            DrawDot(x, y, DarkBlue);
    label(195, 257, QStringLiteral("Thermostat"), Black);
    label(377, 257, QStringLiteral("Selector switch"), Black);
}

// The thermostat's push-rod and contact bar, and the buttons it allows.
void SwitchTypes::drawThermostat()
{
    const bool on = SwitchThrown != 0;
    // A disabled button takes no clicks, so the selector can be moved only while the heater is on.
    // Switching off leaves SwitchChoice as it is.
    setHeatButtonsEnabled(on);
    setTriggerCaption(0, on ? QStringLiteral("OFF") : QStringLiteral("ON"));
    // Rod and bar move together. On, the rod ends at 266 and the bar at 269 covers the contacts at
    // x = 270; off, they stop at 248 and 249, well clear. The bar's height of 50 spans rows 200 to
    // 250.
    DrawLine(2, 226, 223, 0, on ? 40 : 22, 0, Black);
    bar(on ? 269 : 249, 200, 3, 50, Blue);
}

// The selector's three bars: each bridges a pair of contacts or stands
// clear of it, by the selector position whatever the heater's state.
void SwitchTypes::drawSelectorBars()
{
    // A bar closes a pair when it stands 1 left of its column: 319, 369 and 419 meet the contacts
    // at 320, 370 and 420, while 299, 349 and 399 stand clear. Position 0 closes none, low the
    // middle pair, medium the right one, high the left and the right.
    static constexpr int BarX[4][3] = {{299, 349, 399}, {299, 369, 399}, {299, 349, 419}, {319, 349, 419}};
    // A choice outside 0 to 3 counts as position 0, which keeps the index inside the table.
    const int position = (SwitchChoice >= 0 && SwitchChoice <= 3) ? SwitchChoice : 0;
    for (const int x : BarX[position])
        bar(x, 200, 3, 50, Magenta);
}

// The equivalent circuit of the selector position with its total power.
void SwitchTypes::drawEquivalentCircuit(const QString& supplyText)
{
    struct Layout {
        double resistance; // Requiv in units of Re
        const char* formula;
        int dimensionX, dimensionY, halfLength;
        int powerX;
    };
    // One entry for each setting from 1 to 3, so the index is the choice less one. The medium
    // entry's formula text is empty, as its row is written without a factor.
    static const Layout Layouts[] = {
        {2.0, " 2 = ", 40, 120, 68, 20},
        {1.0, "", 70, 120, 32, 20},
        {0.5, " 0.5 = ", 40, 135, 63, -20},
    };
    // Without a setting there is no equivalent circuit to show. The check also protects the table
    // index below and lets the default branch of the switch stand for high heat alone.
    if (SwitchChoice < 1 || SwitchChoice > 3)
        return;
    const Layout& layout = Layouts[SwitchChoice - 1];
    const double re = ElementResistance;

    switch (SwitchChoice) {
    case 1:
        DrawResistor(40, 80, QStringLiteral("e1"), DarkYellow, re);
        DrawResistor(110, 80, QStringLiteral("e2"), DarkYellow, re);
        DrawLine(0, 40, 80, 0, 0, 40, Black);
        DrawLine(0, 180, 80, 0, 0, 40, Black);
        break;
    case 2:
        DrawResistor(70, 80, QStringLiteral("e1"), DarkYellow, re);
        DrawLine(0, 70, 80, 0, 0, 40, Black);
        DrawLine(0, 140, 80, 0, 0, 40, Black);
        break;
    default:
        DrawResistor(70, 50, QStringLiteral("e1"), DarkYellow, re);
        DrawResistor(70, 100, QStringLiteral("e2"), DarkYellow, re);
        DrawCommands(40, 75, QStringLiteral("c0 nd60 r30 u25 nd50 br70 d25 nd25 r30 d60"));
        break;
    }
    DrawHorizontalDimension(layout.dimensionX, layout.dimensionY, layout.halfLength, DarkMagenta, supplyText, -1, -1);

    double requiv = 0;
    double power = 0;
    // The default 62.5 ohms becomes 125 in series, 62.5 for one element and 31.25 in parallel.
    assignStep(requiv, singleStep(static_cast<double>(layout.resistance * re)));
    // An element of 0 ohms would mean a division by zero; the power then keeps its starting value
    // and is printed as 0.
    if (requiv != 0.0) {
        // With the default supply the square is 62500, which gives 500W, 1000W and 2000W for low,
        // medium and high heat.
        const double squared = static_cast<double>(SupplyVoltage) * SupplyVoltage;
        assignStep(power, singleStep(squared / requiv));
    }
    const QString formula = SwitchChoice == 2
                                ? QStringLiteral("Requiv = Re1 = ")
                                : QStringLiteral("Requiv = Re1 ") + Times + QString::fromLatin1(layout.formula);
    label(40, 150, formula + resistanceText(requiv), DarkBlue);
    int16_t bold = 0;
    PrintFraction(layout.powerX, 200, 8, QStringLiteral("Ptotal"), DarkRed, -1, QStringLiteral("V") + SquaredSign,
                  QStringLiteral("Requiv"), bold);
    label(layout.powerX, 230, QStringLiteral(" = ") + powerText(power), DarkRed);
}

// The calculations page: all three settings, whatever the selector and the
// heater show.
void SwitchTypes::writeHeaterCalculations()
{
    // factor goes into the sums and factorText into the print, so the two must be changed
    // together, and in step with the resistances in drawEquivalentCircuit.
    struct Setting {
        const char* heading;
        int top;
        double factor; // Requiv in units of Re
        const char* factorText;
    };
    // The blocks start 85 apart, enough for a heading, the resistance row 25 below it and the
    // power fraction 50 below it.
    static const Setting Settings[] = {
        {"Low Heat setting.", 25, 2.0, "2"},
        {"Med Heat setting.", 110, 1.0, "1"},
        {"High Heat setting.", 195, 0.5, "0.5"},
    };

    CalculationsPage page(*this, 300);
    // The element's resistance and the supply print as typed; each setting's
    // resistance and power are worked from them.
    const double re = ElementResistance;
    const double volts = SupplyVoltage;
    for (const Setting& setting : Settings) {
        const double requiv = setting.factor * re;
        const double times = setting.factor;
        const worked::StepTexts resistanceStep
            = worked::step({worked::typed(re)}, [times](const double* v) { return v[0] * times; }, requiv,
                           {resistanceText, worked::ResultForm::Restated});
        // At medium heat the divisor is the entered resistance itself and prints as typed;
        // otherwise it is a worked number, 125 or 31.25 by default. The exact comparison is sound
        // because the factor comes unchanged from the table's literals.
        const worked::Operand denominator
            = setting.factor == 1.0 ? worked::typed(re) : worked::Operand(requiv, worked::plainNumber);
        // The supply is listed twice so that the numerator can print both factors of the square:
        // 250 x 250 / 125 = 500W at low heat.
        const worked::StepTexts powerStep = worked::step(
            {worked::typed(volts), worked::typed(volts), denominator},
            [](const double* v) { return v[0] * v[1] / v[2]; }, quotientResult(volts * volts, requiv), powerText);

        label(10, setting.top, QString::fromLatin1(setting.heading), Blue, false, 8, 1);
        QString resistanceRow = QStringLiteral("Requiv = ") + resistanceStep.operands[0];
        // A factor of 1 is not printed as a multiplication. The row repeats the typed value with
        // its unit, and the worked tail goes unused.
        if (setting.factor == 1.0)
            resistanceRow += QStringLiteral(" = ") + worked::typedText(ElementResistance, resistanceText);
        else
            resistanceRow += QStringLiteral(" ") + Times + QStringLiteral(" ") + QString::fromLatin1(setting.factorText)
                             + resistanceStep.tail();
        label(10, setting.top + 25, resistanceRow, Blue);
        const QString numerator = powerStep.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                                  + powerStep.operands[1];
        label(fraction(10, setting.top + 50, QStringLiteral("Ptotal"), Blue, true, numerator, powerStep.operands[2])
                  + 10,
              setting.top + 55, powerStep.tail(), Blue);
    }
}

// ---- Notes ------------------------------------------------------------------------------

QStringList SwitchTypes::notes(int subTopic) const
{
    // Each of the five circuits returns four entries and an unknown index an empty list. The texts
    // refer to labels in the drawings, such as S1, A to D, [a] to [c], Re1 and Re2, so renaming a
    // label means changing its note as well.
    switch (subTopic) {
    case Push:
        return {
            QStringLiteral("Switch contacts interrupt the flow of current when they are open and complete the "
                           "conducting path when they are closed. This diagram has just three components, drawn as "
                           "symbols, and shows what happens when the switch button is pushed. The push-to-make "
                           "switch, as used in a doorbell, is one of the simplest types of switch."),
            QStringLiteral("Catalogues offer dozens of different types of switch. The two main considerations when "
                           "choosing one are its current rating and its maximum working voltage. An under-rated "
                           "switch is unreliable and can be dangerous, through arcing at its contacts or an electric "
                           "shock after a breakdown of its insulation."),
            QStringLiteral("The battery may stand for any number of cells connected in series, each one raising the "
                           "supply voltage (potential difference). Cells usually come in multiples of 1.5V; "
                           "rechargeable cells give 1.2V each."),
            QStringLiteral("The current I follows from Ohm's law by the formula shown. Changing the battery voltage "
                           "changes the current. More current makes the lamp glow brighter, and above the current "
                           "that the bulb is made for, its filament acts like a fuse and burns out."),
        };
    case Changeover:
        return {
            QStringLiteral("Switches are available in many different types. Here is an example of a changeover switch "
                           "that redirects the battery connection to either the lamp or the buzzer. This is a "
                           "break-before-make switch."),
            QStringLiteral("Others are make-before-break, where power is connected to both parts of the circuit during "
                           "changeover. Switches are used as relay contacts, rotary selectors, slider contacts etc."),
            QStringLiteral("The lamp and the buzzer have different working resistances, so the current drawn from the "
                           "battery changes as the switch is thrown. The internal resistance of the battery reduces "
                           "the potential difference PD between its terminals by an amount that depends on the load "
                           "resistance: the lower the load resistance, the larger the current and the lower the PD."),
            QStringLiteral("Electronic buzzers have no moving contacts, so they cause no RF interference, and they give "
                           "a clear penetrating sound, as in burglar alarm sounders. A typical buzzer has an output "
                           "around 400Hz and an impedance of a few hundred ohms, and draws about 35mA at four to "
                           "twenty volts."),
        };
    case Staircase:
        return {
            QStringLiteral("The name comes from domestic house wiring, where one lamp must be switched from any number "
                           "of places, such as the top and the bottom of a stair-case. A and D are normal changeover "
                           "switches; B and C are intermediate switches of the crossover type, and there can be any "
                           "number of these."),
            QStringLiteral("What happens is the intermediate switches changeover the central pair of conductors."),
            QStringLiteral("No logic diagram is needed: the bulb lights or goes out at every switch action, whichever "
                           "switch is operated. Follow the path of the lamp current from the battery through the "
                           "switches for each combination of switch states."),
            QString(),
        };
    case Relay:
        return {
            QStringLiteral("A relay is an electrically operated switch: an energised electromagnet pulls or releases "
                           "its make (shorted) or break (open) contacts. Closing S1 makes a current flow in the coil, "
                           "whose magnetic field pulls the central contact [b] to the left, making the circuit with "
                           "[a] so that the bulb lights."),
            QStringLiteral("Releasing S1 collapses the magnetic field and [b] returns to its rest position against the "
                           "right-hand contact [c], sounding the buzzer. A reverse-biased diode across the coil "
                           "protects the circuitry from the high back-EMF generated at switch-off."),
            QStringLiteral("Relays come with single-pole and double-pole actions. A typical contact resistance is "
                           "50mOhms, operating times are around a couple of milliseconds and maximum switching "
                           "currents can be above 10Amps, though a smaller, cheaper device suffices for most uses."),
            QStringLiteral("A relay switches mechanically, unlike a thyristor. Coil resistances range from 80 ohms to "
                           "1kOhms for operating voltages of about 5Volts to 30Volts. Contact life is above 100,000 "
                           "operations, depending on the current switched and on whether it is AC or DC; AC keeps the "
                           "contacts cleaner."),
        };
    // The third note is two literals joined by +; a comma in its place would make a fifth entry.
    // The closing sentence states the same factors, twice and half of Re, that the drawing and the
    // calculations use.
    case ThreeLevel:
        return {
            QStringLiteral("Most of the switches in a catalogue are standard types that differ only in their mounting "
                           "or presentation, but specialist switching actions are needed in appliances such as "
                           "electric cookers and washing machines. This example switches the heating elements of an "
                           "oven or cooker hot plate."),
            QStringLiteral("The example has three switch positions plus an ON/OFF action that is part of the "
                           "thermostat. The thermostat is a bimetal strip that bends as it warms and makes or breaks a "
                           "pair of contacts according to the temperature setting. It is the switching action that "
                           "matters here."),
            QStringLiteral("The elements Re1 and Re2 are resistances meant to make use of the heat they dissipate, "
                           "rather like under-rated wire-wound resistors that get hot from excessive current owing to "
                           "their low value. ") +
                QStringLiteral("In the 'Low Heat' setting they are connected in series, so the combined resistance "
                               "across the (L) - (N) terminals is higher and the current and heat are relatively low. "
                               "'Medium Heat' connects one element only, and for 'High Heat' both elements are on, "
                               "connected in parallel for the calculations."),
            QStringLiteral("The supply is AC, but its RMS value is used because it carries the same energy as an "
                           "equivalent DC voltage. Select <Electrical: DC Power> for more details of the calculations. "
                           "As Re1 and Re2 are always equal, the equivalent series and parallel values are found by a "
                           "simplified method: twice Re in series and half of Re in parallel."),
        };
    default:
        return {};
    }
}
