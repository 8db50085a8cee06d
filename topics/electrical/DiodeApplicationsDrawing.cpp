#include "topics/electrical/DiodeApplications.h"
#include "topics/electrical/ClearLabels.h"

#include "library/WorkedStep.h"
#include "library/DiodeSymbols.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/LogicSymbols.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "platform/Timer.h"

#include <QRectF>
#include <QVector>
#include <array>
#include <cmath>

using namespace worked;

namespace {

constexpr int16_t Solid = 0;
constexpr int16_t Dotted = 2;
constexpr int16_t Width2 = 12;
constexpr int16_t Width9 = 19;

// The calculations page of the LED circuits.
constexpr int CalcboxHeight = 148;

// The logic driver's supply and lit LED's drop; the series LED's drop.
constexpr double SupplyVoltage = 5;
constexpr double DriverLedDrop = 1.7;
constexpr double SeriesLedDrop = 1.9;

// Takes away the texts the picture shows, in its back colour, before a
// pulse draws the whole figure with its texts anew: printed twice over,
// their smoothed edges would darken with every pulse.
void eraseShownTexts()
{
    PictureBox* picture = CurrentPicture;
    if (!picture)
        return;
    QVector<QRectF> shown;
    for (const TextLogEntry& text : picture->textLog())
        if (text.visible && !text.covered && !text.ink.isEmpty())
            shown.append(text.ink.adjusted(-1, -1, 1, 1));
    for (const QRectF& ink : shown)
        picture->filledBox(ink.topLeft(), ink.bottomRight(), picture->backColour());
}

void box(double x, double y, double width, double height, int32_t colour, const char* mode)
{
    DrawLine(Solid, x, y, 0, width, height, colour, QString::fromUtf8(mode));
}

// The current arrow beside the LED's resistor and its bold "If".
void drawCurrentArrow(int16_t labelY)
{
    DrawLine(Solid, 235, 60, 0, 0, 60, DarkBlue);
    DrawArrowDown(235, 120, DarkBlue, 7);
    label(215, labelY, QStringLiteral("If"), DarkBlue, true);
}

// A random whole number of milliseconds from `least` up to least + span - 1,
// from a freshly re-seeded stream.
int randomInterval(int least, int span)
{
    platform::RandomSource* random = platform::services().random;
    if (!random)
        return least;
    random->randomize();
    return least + static_cast<int>(std::floor(span * random->next()));
}

// The seven bars and the decimal point: where each is drawn, its terminal.
enum class Bar { Horizontal, Vertical, Point };
struct Segment {
    const char* name;
    Bar bar;
    int16_t x, y;
};
constexpr std::array<Segment, 8> Segments = {{{"A", Bar::Horizontal, 75, 125},
                                              {"B", Bar::Vertical, 113, 133},
                                              {"C", Bar::Vertical, 108, 178},
                                              {"D", Bar::Horizontal, 65, 215},
                                              {"E", Bar::Vertical, 61, 177},
                                              {"F", Bar::Vertical, 66, 132},
                                              {"G", Bar::Horizontal, 70, 170},
                                              {"D.P.", Bar::Point, 130, 230}}};
constexpr int16_t TerminalX(int segment)
{
    return static_cast<int16_t>(230 + 45 * segment);
}

// The lit segments of each character, bit k for segment k (A = bit 0).  The
// 6 and the 9 are drawn without their tails, as the common decoder drivers
// show them.
constexpr std::array<uint8_t, 11> Characters = {
    0b0111111, // 0: A B C D E F
    0b0000110, // 1: B C
    0b1011011, // 2: A B D E G
    0b1001111, // 3: A B C D G
    0b1100110, // 4: B C F G
    0b1101101, // 5: A C D F G
    0b1111100, // 6: C D E F G
    0b0000111, // 7: A B C
    0b1111111, // 8: all seven
    0b1100111, // 9: A B C F G
    0b10000000, // 10: the decimal point alone
};

} // namespace

// ---- Sub-topic 0: the LED and its logic driver --------------------------------

void DiodeApplications::DrawLedLogicDriver()
{
    setTriggerCaption(0, QStringLiteral("Logic Input"));
    DrawCommands(220, 37, QStringLiteral("c0 r30 nr30 d20 bd90 d30 l30"));
    label(265, 23, QStringLiteral("Vcc = 5V"), DarkRed);
    DrawNotGate(120, 177);
    DrawDot(120, 177, DarkRed);
    label(100, 135, QStringLiteral("Logic inverter."), DarkMagenta, true);
    DrawResistorVertical(250, 50, QStringLiteral("1"), DarkYellow, typedText(ResistanceR1, resistanceText));
    label(450, 60, QStringLiteral("Vcc = 5V"), DarkRed, true);
    label(450, 100, QStringLiteral("R1 = ") + typedText(ResistanceR1, resistanceText), DarkYellow, true);
    DrawSmallDot(250, 37, Black);

    // A high input pulls the inverter's output, the LED's cathode, low.  The
    // second toggle records the LED off only in a drawing that answers an
    // action: a redraw of the layout steps no state.
    const bool lit = TriggerState0 == -1;
    if (redrawAnswersAction())
        TriggerState1 = lit ? 0 : -1;
    const WorkedResult current = lit ? quotientResult(SupplyVoltage - DriverLedDrop, ResistanceR1) : limitResult(0);
    if (lit)
        drawCurrentArrow(100);
    if (!lit) {
        label(450, 80, QStringLiteral("Vf = 0V"), DarkGreen, true);
        label(260, 160, QStringLiteral("= 5V"), Blue);
        DrawLogicHigh(220, 160, Blue);
        DrawLogicLow(140, 160, Blue);
    } else {
        label(450, 80, QStringLiteral("Vf = 1.7V"), DarkGreen, true);
        label(260, 160, QStringLiteral("= 0V"), Blue);
        DrawLogicLow(220, 160, Blue);
        DrawLogicHigh(140, 160, Blue);
    }
    DrawLed(250, 105, lit ? Red : Black, QStringLiteral("LD1"));

    label(450, 120, QStringLiteral("If = ") + resultText(current, currentText), DarkBlue, true);
    label(20, 90, QStringLiteral("Logic 1 = 5V"), DarkGrey, true);
    label(20, 105, QStringLiteral("Logic 0 = 0V"), DarkGrey, true);
    // The forward current's formula holds for a lit LED, its cathode at 0V;
    // an LED held off carries none, whatever Vcc, Vf and R1 read.
    if (lit)
        fraction(-20, 210, QStringLiteral("Iforward"), DarkBlue, true, QStringLiteral("Vcc - Vf"), QStringLiteral("R1"));
    else
        label(-20, 210, QStringLiteral("LD1 off: Iforward = ") + resultText(current, currentText), DarkBlue, true);
    label(-20, 240, QStringLiteral("Max Forward Current (If) = 20mA."), Black, true);
    label(-20, 255, QStringLiteral("LD1 Forward Voltage Drop (Vf) = 1.7V."), Black, true);
    label(-20, 282, QStringLiteral("If the calculated forward current is greater than 20mA, it will"), DarkGrey);
    label(-20, 295, QStringLiteral("destroy LD1. Therefore increase value of R1."), DarkGrey);

    CalculationsPage page(*this, CalcboxHeight);
    if (lit) {
        // R1 as typed, with every figure the current is worked from.
        const StepTexts currentStep
            = step({Operand(SupplyVoltage - DriverLedDrop), typed(ResistanceR1)},
                   [](const double* v) { return v[0] / v[1]; }, current, currentText);
        calcFraction(10, 25, QStringLiteral("Iforward"), true, QStringLiteral("5 - 1.7"), currentStep.operands[1],
                     currentStep.tail());
    } else {
        // The formula holds for a lit LED, its cathode at 0V; with the
        // inverter's output high nothing is left across R1 and LD1.
        calcText(10, 25, QStringLiteral("Across R1 and LD1 = Vcc - output = 5 - 5 = 0V"));
        calcText(10, 50, QStringLiteral("0V is below LD1's 1.7V: Iforward = ") + resultText(current, currentText));
    }
}

// ---- Sub-topic 1: the LED and its series resistor ------------------------------

void DiodeApplications::DrawLedSeriesResistor()
{
    setTriggerCaption(0, QStringLiteral("Logic Input"));
    int16_t batteryTop = 80;
    DrawBattery(120, batteryTop, 4, -1);
    DrawCommands(120, 80, QStringLiteral("c0 u40 r130 d10 bd90 d30 l130 u47"));

    // Below its forward drop the LED does not conduct: no current flows and
    // R1 drops nothing, the whole battery voltage standing across the LED.
    const double drop = BatteryVoltage - SeriesLedDrop;
    const bool conducting = !(drop < 0);
    const double ledVolts = conducting ? SeriesLedDrop : BatteryVoltage;
    // The resistor's voltage and the current are worked from the typed battery
    // voltage (1.9 V, the LED's drop, as printed), the current from the
    // voltage as worked, not as rounded.
    const double trueVolts = conducting ? static_cast<double>(BatteryVoltage) - static_cast<double>(SeriesLedDrop) : 0.0;
    const WorkedResult current = conducting ? quotientResult(trueVolts, ResistanceR1) : limitResult(0);
    const StepTexts voltsStep = step({typed(BatteryVoltage)}, [](const double* v) { return v[0] - 1.9; }, trueVolts,
                                     {voltageText, ResultForm::Restated});
    const StepTexts currentStep
        = step({Operand(trueVolts), typed(ResistanceR1)}, [](const double* v) { return v[0] / v[1]; }, current,
               {currentText, ResultForm::Restated});
    const QString currentShown = current ? displayText(*current, currentText) : current.failure;
    const QString voltsShown = displayText(trueVolts, voltageText);
    // At exactly its forward drop no current flows yet: the LED is dark.
    const bool lit = drop > 0;

    DrawLed(250, 105, lit ? Red : Black, QStringLiteral("LD1"));
    for (int y : {40, 105, 170})
        DrawLine(Solid, 270, y, 0, 60, 0, Black);
    if (lit)
        drawCurrentArrow(80);

    const QString battery = typedText(BatteryVoltage, voltageText);
    clearlabels::valueBeforeBattery(120, 70, 105, battery, DarkRed);
    label(400, 30, QStringLiteral("Battery V = ") + battery, DarkRed, true);
    label(400, 45, QStringLiteral("Vf = 1.9V"), Blue, true);
    // R1's value ends before VR's arrow, smaller where long.
    clearlabels::resistorVerticalBefore(250, 50, QStringLiteral("1"), DarkGreen, typedText(ResistanceR1, resistanceText), 317);
    label(400, 75, QStringLiteral("R1 = ") + typedText(ResistanceR1, resistanceText), DarkGreen, true);
    label(400, 60, QStringLiteral("VR = ") + voltsShown, DarkYellow, true);
    label(400, 90, QStringLiteral("If = ") + currentShown, DarkBlue, true);
    DrawVerticalDimension(320, 105, 25, DarkYellow, 0, voltsShown, -1, 0);
    DrawVerticalDimension(320, 170, 25, Blue, 0, conducting ? QStringLiteral("1.9V") : typedText(ledVolts, voltageText), -1, 0);
    label(-20, 250, QStringLiteral("VR = Battery V - Vf"), DarkYellow, true);
    fraction(-20, 280, QStringLiteral("If"), DarkBlue, true, QStringLiteral("VR"), QStringLiteral("R"));

    CalculationsPage page(*this, CalcboxHeight);
    if (conducting) {
        calcText(10, 25, QStringLiteral("VR = ") + voltsStep.operands[0] + QStringLiteral(" - 1.9")
                             + voltsStep.tail());
    } else {
        // The battery's value and the drop it is below are two statements.
        calcText(10, 25, QStringLiteral("Battery V = ") + battery
                             + QStringLiteral(", below Vf = 1.9V: LD1 does not conduct."));
    }
    calcFraction(10, 50, QStringLiteral("If"), true, currentStep.operands[0], currentStep.operands[1],
                 currentStep.tail());
}

// ---- Sub-topic 2: the opto-coupler ---------------------------------------------

void DiodeApplications::ShowOptoCoupler()
{
    // The figure is drawn by the pulses of Timer2.
    setTriggerCaption(0, QStringLiteral("Logic Input"));
}

void DiodeApplications::Timer2_Timer()
{
    Timer1->setInterval(randomInterval(100, 200));
    Timer2->setInterval(randomInterval(20, 500));

    // The figure shows the pulse before it flips.  A high input lights the
    // LED through the inverter; the lit LED turns the transistor on, which
    // pulls the output at its collector low: the output is reversed.  The
    // pulse draws every text of the picture again.
    eraseShownTexts();
    const bool high = TriggerState0 != 0;
    TriggerState0 = high ? 0 : -1;
    if (high) {
        DrawLogicHigh(120, 185, DarkRed);
        DrawLogicLow(220, 185, DarkRed);
        DrawLogicLow(460, 102, DarkGreen);
    } else {
        DrawLogicLow(120, 185, DarkRed);
        DrawLogicHigh(220, 185, DarkRed);
        DrawLogicHigh(460, 102, DarkGreen);
    }
    drawOptoCoupler(high ? Yellow : DarkGrey);
}

void DiodeApplications::drawOptoCoupler(int32_t packageColour)
{
    box(220, 105, 180, 60, packageColour, "BF");
    DrawLine(Dotted, 220, 105, 0, 180, 60, Blue, QStringLiteral("B"));
    DrawCommands(220, 37,
                 QStringLiteral("c0 r30 d20 bd90 d30 l30 r30 br119 bu75 nr70 bu45 u20 nr40 bd130 d50 r40"));
    DrawDot(440, 102, DarkGreen);
    label(205, 125, QStringLiteral("0"), Black);

    DrawLine(Solid, 250, 105, 0, 0, 19, Black);
    DrawLine(Solid, 238, 123, 0, 24, 0, Black);
    DrawLine(Solid, 238, 123, 0, 12, 18, Black);
    DrawLine(Solid, 262, 123, 0, -12, 18, Black);
    box(238, 141, 24, 3, Black, "BF");
    DrawLine(Solid, 250, 143, 0, 0, 17, Black);
    label(255, 111, QStringLiteral("a"), Black, true);
    label(255, 145, QStringLiteral("k"), Black, true);

    label(225, 23, QStringLiteral("5V"), Red);
    DrawDot(220, 37, Red);
    DrawDot(410, 37, DarkBlue);
    DrawDot(410, 217, DarkBlue);
    label(375, 23, QStringLiteral("12V"), DarkBlue);
    label(375, 223, QStringLiteral("0V"), DarkBlue);
    DrawNotGate(120, 177);
    DrawDot(120, 177, DarkRed);
    label(100, 135, QStringLiteral("Logic inverter."), DarkRed, true);
    label(270, 175, QStringLiteral("Opto Coupler."), Blue, true);
    label(20, 200, QStringLiteral("Random Data Pulses."), DarkRed);
    DrawResistorVertical(250, 50, QStringLiteral("1"), DarkYellow, 180.0);
    DrawResistorVertical(369, 50, QStringLiteral("2"), DarkYellow, 12000.0);

    box(345, 125, 5, 20, Black, "BF");
    label(380, 105, QStringLiteral("c"), Black);
    label(380, 150, QStringLiteral("e"), Black);
    DrawCommands(300, 135, QStringLiteral("c0 br50 M+19,-19 U20 BD80 U20 M-19,-19"));
    DrawWedge(369, 156, 110, Black, 11);
}

// ---- Sub-topic 3: the seven-segment display ------------------------------------

void DiodeApplications::DrawHorizontalSegment(int16_t x, int16_t y, int16_t lit)
{
    const int32_t c = lit == -1 ? DarkRed : LightGrey;
    DrawCommands(x, y, QStringLiteral("c") + NumberText(c) + QStringLiteral(" m+5,-5 r30 m+5,+5 m-5,+5 l30 m-5,-5"));
    DrawLine(Width2, x + 5, y - 5, 0, 30, 10, c, QStringLiteral("BF"));
    DrawCircle(-2, x + 5, y, 4, c);
    DrawCircle(-2, x + 35, y, 4, c);
}

void DiodeApplications::DrawVerticalSegment(int16_t x, int16_t y, int16_t lit)
{
    const int32_t c = lit == -1 ? DarkRed : LightGrey;
    DrawCommands(x, y,
                 QStringLiteral("c") + NumberText(c) + QStringLiteral(" m+5,-5 m+5,+5 m-4,30 m-5,+5 m-5,-5 m+4,-30"));
    DrawLine(Width9, x + 6.5, y + 2, 0, -4, 20, c);
    for (int k = 0; k < 4; ++k)
        DrawLine(Width2, x + 6 + k, y - 4 + k, 0, -4, 38 - 2 * k, c);
    for (int k = 0; k < 5; ++k)
        DrawLine(Width2, x + 5 - k, y - 5 + k, 0, -4, 40 - 2 * k, c);
}

// The segment's LED: the LED symbol without a name.
void DiodeApplications::DrawSegmentLed(int16_t x, int16_t y, int32_t colour)
{
    DrawLed(x, y, colour, QString());
}

void DiodeApplications::DrawSevenSegmentDisplay()
{
    box(20, 100, 140, 140, DarkCyan, "BF");
    box(20, 100, 140, 140, DarkGrey, "B");
    DrawCommands(20, 100, QStringLiteral("c0 m+30,-15 r140 nm-30,15 d140 m-30,15"));
    for (int x = 67; x <= 155; x += 22)
        DrawCommands(x, 85, QStringLiteral("c0 m+30,-15 m+3,+3 m-22,11"));

    const struct {
        const char* text;
        int16_t x, y;
    } letters[] = {{"A", 92, 105}, {"B", 128, 144}, {"C", 123, 188}, {"D", 85, 225},
                   {"E", 45, 188}, {"F", 50, 144},  {"G", 85, 152},  {"D.P.", 120, 212}};
    for (const auto& letter : letters)
        label(letter.x, letter.y, QString::fromUtf8(letter.text), DarkBlue);

    // A pending step is taken once, by the drawing that answers the button
    // (or the set-up); a redraw of the layout shows the count as it stands.
    if (redrawAnswersAction()) {
        if (TriggerState0 != 0) {
            ++DisplayCount;
            TriggerState0 = 0;
        }
        if (TriggerState1 != 0) {
            --DisplayCount;
            TriggerState1 = 0;
        }
        if (DisplayCount > 10)
            DisplayCount = 0;
        if (DisplayCount < 0)
            DisplayCount = 10;
    }

    const uint8_t lit = DisplayCount >= 0 && DisplayCount <= 10 ? Characters[static_cast<size_t>(DisplayCount)] : 0;

    // Each segment's LED once, red while its segment is lit.
    for (int k = 0; k < 8; ++k) {
        const int16_t x = TerminalX(k);
        DrawCircle(0, x, 108, 4, Black);
        PrintTextCentred(x, 90, QString::fromUtf8(Segments[static_cast<size_t>(k)].name), DarkRed, TextSize, 0);
        DrawSegmentLed(x, 110, (lit >> k) & 1 ? Red : Black);
    }

    DrawCommands(230, 160,
                 QStringLiteral("d20 r45 nu20 r45 nu20 r45 nu20 r45 nu20 r45 nu20 r45 nu20 r45 nu20"));
    DrawLine(Solid, 388, 180, 0, 0, 30, Blue);
    DrawCircle(0, 388, 214, 4, Blue);
    label(330, 220, QStringLiteral("Common Cathodes."), Blue);
    label(330, 240, QStringLiteral("Note. In practice each diode requires"), DarkGrey);
    label(330, 250, QStringLiteral("a series current limiting resistor."), DarkGrey);

    setTriggerCaption(0, QStringLiteral("Increment Count"));
    setTriggerCaption(1, QStringLiteral("Decrement Count"));

    for (size_t k = 0; k < Segments.size(); ++k) {
        const Segment& segment = Segments[k];
        const bool on = (lit >> k) & 1;
        if (segment.bar == Bar::Point) {
            DrawCircle(-2, segment.x, segment.y, 5, on ? DarkRed : DarkGrey);
        } else if (segment.bar == Bar::Horizontal) {
            DrawHorizontalSegment(segment.x, segment.y, on ? -1 : 0);
        } else {
            DrawVerticalSegment(segment.x, segment.y, on ? -1 : 0);
        }
        if (on) {
            const int16_t x = TerminalX(static_cast<int>(k));
            label(x - 10, 70, QStringLiteral("5V"), Red, true, 10);
        }
    }
}

// ---- Sub-topic 4: the relay protection diode -----------------------------------

void DiodeApplications::DrawScopeScreen()
{
    box(360, 75, 200, 120, DarkBlue, "BF");
    box(363, 78, 194, 114, Cyan, "BF");
    for (int y = 90; y <= 180; y += 15)
        DrawLine(Solid, 363, y, 0, 194, 0, DarkGrey);
    for (int x = 380; x <= 540; x += 20)
        DrawLine(Solid, x, 75, 0, 0, 120, DarkGrey);
}

void DiodeApplications::DrawProtectionDiode(int16_t connected)
{
    // A disconnected diode is drawn in the background's white: nothing shows.
    const int32_t c = connected != 0 ? Blue : White;
    DrawCommands(150, 71,
                 QStringLiteral("c") + NumberText(c) + QStringLiteral(" d67 m+10,+12 l10 d60 u60 l10 m+10,-12"));
    box(140, 135, 20, 2, c, "BF");
    label(115, 115, QStringLiteral("D1"), c);
    label(105, 125, QStringLiteral("IN4001"), c);
    DrawLine(Dotted, 210, 125, 0, 0, -50, c);
    DrawLine(Dotted, 210, 75, 0, -40, 0, c);
    DrawLine(Dotted, 170, 75, 0, 0, 120, c);
    DrawArrowDown(170, 195, c, 7);
    label(440, 200, connected != 0 ? QStringLiteral("Diode Connected.") : QStringLiteral("Diode Disconnected."),
          DarkRed);
}

void DiodeApplications::DrawRelayProtection()
{
    int16_t batteryTop = 120;
    DrawBattery(70, batteryTop, 4, -1);
    DrawCommands(70, 120, QStringLiteral("c0 U50 R45 br20 r100 br22 r73 D58 bd24 d59 L260 U50"));
    box(200, 135, 40, 15, DarkBlue, "B");
    DrawLine(Solid, 220, 70, 0, 0, 65, DarkBlue);
    DrawLine(Solid, 220, 150, 0, 0, 60, DarkBlue);
    label(260, 45, QStringLiteral("RLA 1."), DarkBlue);
    label(225, 121, QStringLiteral("A"), DarkBlue);
    label(210, 137, QStringLiteral("100"), DarkBlue);
    label(225, 155, QStringLiteral("B"), DarkBlue);
    label(20, 145, QStringLiteral("6V"), Red);
    label(280, 145, QStringLiteral("6V"), Blue);
    label(280, 155, QStringLiteral("100mA"), Blue);
    DrawSmallDot(220, 70, DarkBlue);
    DrawSmallDot(220, 211, DarkBlue);
    DrawScopeScreen();

    const bool diode = TriggerState1 != 0;
    setTriggerCaption(1, diode ? QStringLiteral("Disconnect Diode") : QStringLiteral("Connect Diode"));
    if (diode) {
        DrawSmallDot(150, 70, Blue);
        DrawSmallDot(150, 211, Blue);
    }

    // Energised, the coil holds +6V; released, its back-EMF dips to the
    // diode's drop or, without the diode, spikes.
    const bool energised = TriggerState0 != 0;
    setTriggerCaption(0, energised ? QStringLiteral("De-energize") : QStringLiteral("Energize Relay"));
    labelOnClearing(450, 105, QStringLiteral("+6V"), DarkBlue, Cyan);
    if (energised) {
        DrawCommands(430, 118, QStringLiteral("c12 r55"));
        // The graticule breaks where a reading stands on the screen.
        labelOnClearing(450, 125, QStringLiteral("0V"), DarkBlue, Cyan);
    } else if (diode) {
        DrawCommands(430, 118, QStringLiteral("c12 r55 d10 m+2,5 m+10,-2 r30"));
        // Both readings stand clear of the dip's trace, one above and one below it.
        labelOnClearing(523, 133, QStringLiteral("0V"), DarkBlue, Cyan);
        labelOnClearing(490, 118, QStringLiteral("-0.732V"), DarkBlue, Cyan);
    } else {
        DrawCommands(430, 118, QStringLiteral("c12 r55 d70 m+7,-55 m+10,-5 m+20,-5 r30"));
        label(523, 108, QStringLiteral("0V"), DarkBlue);
        labelOnClearing(490, 180, QStringLiteral("-301V"), DarkBlue, Cyan);
    }

    DrawPushSwitch(110, 55, energised ? -1 : 0, QStringLiteral("S1"));
    DrawRelayContacts(238, 70, energised ? -1 : 0);
    DrawLamp(330, 140, energised ? Yellow : White);
    // The disconnected diode's own label also stands for the spike's.
    DrawProtectionDiode(TriggerState1);
}
