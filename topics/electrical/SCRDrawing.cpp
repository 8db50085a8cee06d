#include "topics/electrical/SCR.h"
#include "topics/electrical/ClearLabels.h"

#include "library/DiodeSymbols.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <QPointF>
#include <algorithm>
#include <cmath>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");

// The components the latch circuits print as constants (ohms), and the
// fixed timing capacitor of the triac's trigger network (farads).
constexpr double GateResistor = 27000;
constexpr double LedResistor = 390;
constexpr double DiacCapacitor = 0.00001;

// The wave value of degree i of the mains cycle, 40 high.
double waveHeight(double degrees)
{
    return 40 * std::sin(degrees * RadiansPerDegree);
}

// A wave segment: a line between two absolute points.
void waveTo(QPointF& from, double x, double y, int32_t colour)
{
    DrawLine(0, static_cast<double>(from.x()), static_cast<double>(from.y()), -1, x, y, colour);
    from = QPointF(x, y);
}

// One point of a curve, set straight on the picture in the palette colour.
void plotPoint(double x, double y, int32_t colour)
{
    if (CurrentPicture)
        CurrentPicture->pset(QPointF(x + TextOffsetX, y * TextScaleY), paletteColour(colour));
}

// The capacitor's charge and discharge curves: 161 points each, t from 0 to
// 1.6 in single steps of 0.01.
void drawChargeCurves(int32_t chargeColour, int32_t dischargeColour)
{
    double t = 0;
    for (int i = 0; i <= 160; ++i) {
        const double decay = InSingleRange(std::pow(10.0, -static_cast<double>(t)));
        const double charge = decay - 1 + 2.5;
        plotPoint(75 * t + 52, 90 * charge - 30, chargeColour);
        const double discharge = 2.5 - (decay - 1);
        plotPoint(75 * t + 172, 90 * discharge - 120, dischargeColour);
        t += 0.01;
    }
}

void terminal(Int16 x, Int16 y)
{
    DrawCircle(0, x, y, 4, Black);
}

// A box with a black drop shadow, outlined in a second colour.
void shadowedBox(double x, double y, double width, double height, int32_t fill, int32_t outline)
{
    DrawLine(0, x, y, 0, width, height, fill, QStringLiteral("BFS"));
    DrawLine(0, x, y, 0, width, height, outline, QStringLiteral("B"));
}

// A graph's axis from (30, top): 50 up from its time axis, which runs
// `length` to the right, with "time" at its end.
void timeAxis(Int16 top, Int16 length, Int16 timeX, Int16 timeY)
{
    DrawCommands(30, top, QStringLiteral("c0 d50 r%1").arg(length));
    label(timeX, timeY, QStringLiteral("time"), Black);
}

QString numberOf(double value)
{
    return FormatNumber(value, 0);
}

// The firing angle as a whole degree; none when it is beyond any degree.
std::optional<int16_t> wholeDegrees(double angle)
{
    return toInt16(roundHalfEven(angle));
}

} // namespace

// ---- Sub-topic 0: the two-transistor model --------------------------------------------

void SCR::DrawBasicScrOperation()
{
    setCaption(subTopicCaption());

    DrawCommands(75, 60,
                 QStringLiteral("c0 d20 m25,20 bd7 br1 nr79 bd7 m-25,25 d35 nl50 r75 u7 r3 m25,-20 u40 bd70 bl25 "
                                "m25,20 d32"));
    DrawWedge(98, 99, 110, Black, 11);
    DrawWedge(180, 199, 110, Black, 11);
    DrawLine(0, 101, 90, 0, 4, 30, Black, QStringLiteral("BF"));
    DrawLine(0, 148, 155, 0, 4, 30, Black, QStringLiteral("BF"));

    DrawDot(75, 60, DarkMagenta);
    label(95, 65, QStringLiteral("Anode"), Black);
    DrawDot(22, 175, Red);
    label(20, 180, QStringLiteral("Gate"), Black);
    DrawDot(178, 230, DarkCyan);
    label(115, 230, QStringLiteral("Cathode"), Black);
    label(112, 115, QStringLiteral("TR1"), DarkGrey);
    label(162, 167, QStringLiteral("TR2"), DarkGrey);
    label(50, 250, QStringLiteral("SCR equivalent circuit."), Black, true, TextSize, 1);

    DrawCommands(230, 55, QStringLiteral("c0 r40 br25 r105 nd20 r100 d23 bd24 d40 bd40 d50 l270"));
    label(220, 40, QStringLiteral("+6V"), DarkRed);
    DrawSmallDot(76, 174, Black);
    DrawSmallDot(400, 55, Black);
    DrawCommands(400, 100, QStringLiteral("c0 d35 bd53 r76"));
    label(265, 65, QStringLiteral("Reset."), DarkGrey);
    label(325, 108, QStringLiteral("trigger(0)."), DarkGrey);
    DrawResistorVertical(400, 132, QStringLiteral("1"), DarkGrey, GateResistor);
    DrawScr(500, 140, QStringLiteral("1"), Red);
    terminal(226, 55);
    terminal(226, 233);

    // The reset switch clears the latch, then a pressed trigger sets it.
    double anodeVolts = 6;
    double gateVolts = 0;
    if (ResetSwitchPressed != 0) {
        setTriggerCaption(0, QStringLiteral("Release S1"));
        anodeVolts = 0;
        ScrLatched = 0;
    } else {
        setTriggerCaption(0, QStringLiteral("Reset SCR"));
    }
    if (TriggerSwitchPressed != 0) {
        ScrLatched = -1;
        setTriggerCaption(1, QStringLiteral("Release S2"));
        gateVolts = 6;
    } else {
        setTriggerCaption(1, QStringLiteral("Trigger SCR"));
    }
    const bool lit = ResetSwitchPressed == 0 && (TriggerSwitchPressed != 0 || ScrLatched != 0);

    DrawPushToBreakSwitch(270, 40, ResetSwitchPressed, QStringLiteral("S1"));
    DrawPushSwitchSideways(int16_t{400}, 80, TriggerSwitchPressed, QStringLiteral("S2"));
    label(55, 50, numberOf(anodeVolts) + QStringLiteral("V"), DarkMagenta);
    label(25, 155, numberOf(gateVolts) + QStringLiteral("V"), Red);
    DrawLamp(500, 90, lit ? Yellow : White);

    if (!lit)
        return;
    // The regenerative currents of the latched pair.
    DrawCommands(90, 55, QStringLiteral("C1 d20 m+25,20 r75 d125"));
    DrawArrowDown(190, 220, DarkBlue, 7);
    label(200, 100, QStringLiteral("TR2 collector and"), DarkBlue);
    label(200, 112, QStringLiteral("TR1 base current."), DarkBlue);
    DrawCommands(165, 223, QStringLiteral("c4 u20 m-25,-20 l75 u120"));
    DrawArrowDown(165, 223, DarkRed, 7);
    // Below the path's slant, which would cross the first line's end.
    label(48, 199, QStringLiteral("TR1 collector and"), DarkRed);
    label(48, 211, QStringLiteral("TR2 base current."), DarkRed);
}

// ---- Sub-topics 1 and 2: the latch with a loop or a timing network ---------------------

void SCR::drawLatchCircuit(int16_t x, const QString& r1, int32_t ledColour)
{
    DrawCommands(x, 55, QStringLiteral("c0 r40 br25 r105 nd20 r100 bd127 d50 l270"));
    label(x - 10, 40, QStringLiteral("+6V"), DarkRed);
    DrawResistorVertical(x + 270, 55, QStringLiteral("2"), DarkGrey, LedResistor);
    label(x + 35, 65, QStringLiteral("Reset."), DarkGrey);
    // R1's value ends before the LED's name.
    DrawResistorVertical(x + 170, 100, QStringLiteral("1"), DarkGrey, r1, static_cast<int16_t>(x + 241));
    DrawScr(x + 270, 140, QStringLiteral("1"), DarkGrey);
    terminal(x - 4, 55);
    terminal(x - 4, 233);
    DrawSmallDot(x + 170, 55, Black);
    DrawSmallDot(x + 170, 188, Black);
    DrawPushToBreakSwitch(x + 40, 40, ResetSwitchPressed, QStringLiteral("S1"));
    DrawLed(x + 270, 101, ledColour, QStringLiteral("D1"));
    setTriggerCaption(0, ResetSwitchPressed != 0 ? QStringLiteral("Release S1") : QStringLiteral("Reset SCR"));
}

void SCR::DrawAlarmLatch()
{
    setCaption(subTopicCaption());

    // The reset switch clears the latch, then a broken loop sets it.
    if (ResetSwitchPressed != 0)
        AlarmLatched = 0;
    int32_t loopColour = Blue;
    if (TriggerSwitchPressed != 0) {
        AlarmLatched = -1;
        loopColour = White;
    }
    const int32_t ledColour =
        ResetSwitchPressed == 0 && (TriggerSwitchPressed != 0 || AlarmLatched != 0) ? Red : Black;

    DrawCommands(350, 55, QStringLiteral("c0 d45 bd53 d35 nr71 l20 bl5 bd33 d10"));
    terminal(326, 188);
    terminal(326, 218);
    DrawSmallDot(325, 233, Black);
    drawLatchCircuit(180, resistanceText(GateResistor), ledColour);
    setTriggerCaption(1, TriggerSwitchPressed != 0 ? QStringLiteral("Reset Loop") : QStringLiteral("Break Loop"));

    label(320, 170, QStringLiteral("a"), DarkMagenta);
    label(335, 215, QStringLiteral("b"), DarkMagenta);
    // The loop: the left half of a circle, twice; in white it vanishes.
    DrawCircle(0, 319, 203, 19, loopColour, 90 * RadiansPerDegree, 270 * RadiansPerDegree);
    DrawCircle(0, 320, 203, 19, loopColour, 90 * RadiansPerDegree, 270 * RadiansPerDegree);

    if (ledColour != Black) {
        label(395, 140, QStringLiteral("Alarm."), Red);
        label(395, 150, QStringLiteral("raised."), Red);
    }
    label(300, 250,
          TriggerSwitchPressed != 0 ? QStringLiteral("Alarm loop broken.") : QStringLiteral("Alarm loop restored."),
          Blue, true);
}

void SCR::DrawTimeDelaySwitch()
{
    setCaption(subTopicCaption());

    const bool reset = ResetSwitchPressed != 0;
    DrawCommands(450, 55, QStringLiteral("c0 d45 bd53 d35 r71"));
    DrawCapacitorVertical(450, 178, QStringLiteral("1"), Red, typedText(DelayCapacitance, capacitanceText),
                          DelayCapacitance);
    DrawSmallDot(450, 232, Black);
    drawLatchCircuit(280, typedText(DelayResistance, resistanceText), reset ? Black : Red);

    // A delay beyond the single range has no time to show.
    const WorkedResult delay = productResult(DelayResistance, DelayCapacitance);
    label(350, 260, QStringLiteral("Time Delay = ") + resultText(delay, timeText), DarkYellow, true);

    label(80, 85, QStringLiteral("C1 Charging Waveform."), DarkGreen, true, TextSize, 1);
    DrawLine(0, 50, 205, 0, 150, 0, Black);
    DrawLine(0, 50, 205, 0, 0, -100, Black);
    label(220, 160, QStringLiteral("Voltage across C1."), Blue);
    DrawLine(2, 50, 138, 0, 50, 0, DarkMagenta);
    DrawLine(2, 85, 138, 0, 0, 70, DarkYellow);
    label(50, 210, QStringLiteral("Time Delay."), DarkYellow);
    drawChargeCurves(reset ? LightGrey : Blue, reset ? Blue : LightGrey);
    // After the curves: the discharge curve breaks where the label's end stands.
    labelOnClearing(110, 130, QStringLiteral("SCR1 Trigger point."), DarkMagenta, White);
    label(20, 260, QStringLiteral("Time Delay = R1 ") + Times + QStringLiteral(" C1"), DarkYellow, true);

    CalculationsPage page(*this, 148);
    const StepTexts delayStep
        = step({typed(DelayResistance), typed(DelayCapacitance)}, [](const double* v) { return v[0] * v[1]; }, delay,
               {timeText, ResultForm::Restated});
    // Long typed values put the working under its name rather than past the page's edge.
    calcNamedRow(10, 25, QStringLiteral("Time Delay"),
                 delayStep.operands[0] + QLatin1Char(' ') + Times + QLatin1Char(' ') + delayStep.operands[1]
                     + delayStep.tail());
}

// ---- Sub-topics 3 and 4: phase control -------------------------------------------------

void SCR::drawMainsWave(int16_t axis)
{
    QPointF point(30, axis);
    for (int i = 1; i <= 360; ++i)
        waveTo(point, i / 2.0 + 30, axis - waveHeight(static_cast<double>(i)), DarkRed);
}

void SCR::drawChoppedHalfCycle(double angle, int16_t from, int16_t x0, int16_t axis, int sign, int32_t colour)
{
    const double x = from / 2.0 + x0;
    QPointF point(x, axis - sign * waveHeight(angle));
    DrawLine(0, x, static_cast<double>(point.y()), -1, x, axis, colour);
    for (int i = from; i <= 180; ++i)
        waveTo(point, i / 2.0 + x0, axis - sign * waveHeight(static_cast<double>(i)), colour);
}

void SCR::DrawPhaseControl()
{
    setCaption(subTopicCaption());

    DrawCommands(230, 55, QStringLiteral("c0 r100 br25 r45 nd25 r100 d23 bd24 d40 bd40 d50 l270"));
    DrawCommands(290, 55, QStringLiteral("c0 R40 U12 M+23,+12 M-23,+12 U12 BR23 u12 d24"));
    label(335, 30, QStringLiteral("D1"), DarkGrey);
    label(220, 40, QStringLiteral("Mains input (L)"), DarkRed);
    label(220, 215, QStringLiteral("Mains input (N)"), DarkRed);
    DrawLine(0, 450, 108, 0, 35, 0, Black);
    shadowedBox(350, 80, 100, 40, Cyan, DarkBlue);
    label(354, 90, QStringLiteral("Trigger control."), DarkBlue); // centred in its box
    DrawCommands(500, 135, QStringLiteral("c0 l80 d60 r80 l80 u30 l105 u60 r30"));
    DrawArrowRight(348, 105, Black, 6);
    // The monitor's name stands inside its box, a size smaller where its
    // letters would reach the box's edge.
    shadowedBox(380, 145, 90, 40, Green, DarkGreen);
    const QString monitor = QStringLiteral("Load monitor.");
    label(385, 157, monitor, DarkGreen, false, FitSizeBefore(385, {monitor}, 466, 8, false, 6));
    label(400, 210, QStringLiteral("Load 0 to 1k"), DarkMagenta);
    DrawScr(500, 60, QStringLiteral("1"), Red);
    terminal(226, 55);
    terminal(226, 233);
    DrawResistorVertical(500, 137, QStringLiteral("load"), DarkMagenta, typedText(ScrLoadResistance, resistanceText));
    DrawSmallDot(400, 55, Black);
    DrawSmallDot(500, 135, Black);
    DrawSmallDot(500, 195, Black);

    drawMainsWave(80);
    timeAxis(30, 200, 231, 80);
    label(10, 30, QStringLiteral("(+)"), Black, true);
    label(10, 100, QStringLiteral("(-)"), Black, true);
    label(40, 90, QStringLiteral("Mains input"), DarkRed, true);

    timeAxis(130, 100, 135, 181);
    label(10, 130, QStringLiteral("(+)"), Black, true);
    label(40, 190, QStringLiteral("Gate trigger(0)."), DarkCyan, true);

    timeAxis(230, 100, 135, 280);
    DrawArrowRight(228, 80, Black, 6);
    DrawArrowRight(135, 180, Black, 6);
    DrawArrowRight(135, 280, Black, 6);
    label(10, 230, QStringLiteral("(+)"), Black, true);
    label(120, 250, QStringLiteral("Power delivered to load"), Red);
    label(120, 260, QStringLiteral("during part or all of (+) half cycle."), Red);
    label(40, 290, QStringLiteral("Output across load"), Red, true);

    // The firing angle follows the load: 0 to 180 degrees for 0 to 1k.
    const auto angle = wholeDegrees(180.0 / 1000.0 * ScrLoadResistance);
    if (!angle)
        return;
    const double x = *angle / 2.0 + 30;
    DrawLine(0, x, 180, 0, 0, -40, DarkCyan);
    DrawLine(0, x, 140, 0, 5, 40, DarkCyan);
    drawChoppedHalfCycle(*angle, *angle, 30, 280, 1, Red);
}

void SCR::DrawTriacAndDiac()
{
    setCaption(subTopicCaption());

    const double timeConstant = InSingleRange(static_cast<double>(DiacCapacitor) * DiacChargeResistance);
    const double halfAngle = InSingleRange(static_cast<double>(timeConstant) * 9000);

    DrawHorizontalDimension(125, 46, 41, DarkGrey, QStringLiteral("10ms"), -1, -1);
    DrawCommands(230, 35, QStringLiteral("c0 r120 nd25 r50 r100 d23 bd24 d40 bd40 d50 l270"));
    DrawCommands(300, 35, QStringLiteral("c0 d42 r43"));
    DrawSmallDot(300, 35, Black);
    DrawArrowRight(342, 77, Black, 6);
    label(230, 20, QStringLiteral("Mains input (L)"), DarkRed);
    label(230, 217, QStringLiteral("Mains input (N)"), DarkRed);
    terminal(226, 35);
    terminal(226, 213);

    DrawResistorVertical(500, 117, QStringLiteral("load"), Black, typedText(ScrLoadResistance, resistanceText));
    // R1's value ends before the diac's lead at x 420 beside it.
    clearlabels::resistorVerticalBefore(350, 50, QStringLiteral("1"), DarkMagenta,
                                        typedText(DiacChargeResistance, resistanceText), 417);
    DrawCapacitorVertical(350, 156, QStringLiteral("1"), Black, DiacCapacitor);
    DrawSmallDot(350, 35, Black);
    DrawSmallDot(350, 212, Black);
    DrawSmallDot(500, 115, Black);
    DrawSmallDot(500, 174, Black);
    DrawCommands(350, 162, QStringLiteral("c0 nu65 r70 u20 bu25 u35 r30"));
    DrawSmallDot(350, 162, Black);
    DrawTriac(500, 40, DarkGreen);
    DrawDiac(420, 110, DarkCyan);
    DrawVerticalDimension(382, 162, 25, DarkYellow, -1, QStringLiteral("32V"), -1, -1);
    DrawLine(0, 382, 95, 0, 35, 0, DarkYellow);

    drawMainsWave(60);
    timeAxis(10, 200, 215, 62);
    label(10, 10, QStringLiteral("(+)"), Black, true);
    label(10, 80, QStringLiteral("(-)"), Black, true);
    label(40, 70, QStringLiteral("Mains input"), DarkRed, true);

    timeAxis(110, 200, 215, 162);
    DrawLine(2, 30, 130, 0, 200, 0, DarkYellow);
    DrawLine(2, 30, 190, 0, 200, 0, DarkYellow);
    label(100, 115, QStringLiteral("Diac breakover voltage"), DarkYellow);
    label(10, 110, QStringLiteral("(+)"), Black, true);
    // Under the time axis, left of the second half cycle's ramp; above the
    // axis, right of the first ramp, where a short time constant brings that
    // ramp across it.
    const QString chargeName = QStringLiteral("Capacitor charge.");
    const double rampAtName = 120 + halfAngle * 16 / 30;
    if (30 + WidestText({chargeName}, TextSize, false) < rampAtName)
        label(30, 170, chargeName, Blue);
    else
        label(80, 140, chargeName, Blue);

    timeAxis(210, 200, 215, 262);
    DrawArrowRight(228, 59, Black, 7);
    DrawArrowRight(228, 160, Black, 7);
    DrawArrowRight(228, 260, Black, 7);
    label(10, 210, QStringLiteral("(+)"), Black, true);
    label(125, 235, QStringLiteral("Power delivered to load"), Red);
    label(125, 245, QStringLiteral("during part or all of (+) half cycle."), Red);
    // The (-) half cycle's first line ends left of where that half cycle's
    // wave first reaches down to it, wherever the diac fires.
    const QString negativeName = QStringLiteral("Power delivered to load");
    const int firstDegree = std::isfinite(halfAngle) ? static_cast<int>(std::clamp(std::floor(2 * halfAngle), 0.0, 181.0)) : 181;
    double waveReach = 210;
    for (int i = firstDegree; i <= 180; ++i) {
        if (260 + waveHeight(static_cast<double>(i)) >= 290) {
            waveReach = i / 2.0 + 120;
            break;
        }
    }
    const int negativeWidth = WidestText({negativeName}, TextSize, false);
    label(std::min(10.0, waveReach - 3 - negativeWidth), 290, negativeName, DarkBlue);
    label(10, 300, QStringLiteral("during part or all of (-) half cycle."), DarkBlue);

    // C1 charges to the break-over level in each half cycle, then the diac
    // fires and C1 discharges.
    DrawLine(0, 30, 160, 0, halfAngle, -30, Blue);
    DrawLine(0, 30 + halfAngle, 130, 0, 0, 30, Blue);
    DrawLine(0, 120, 160, 0, halfAngle, 30, Blue);
    DrawLine(0, 120 + halfAngle, 190, 0, 0, -30, Blue);

    const double firing = 2 * halfAngle;
    if (const auto whole = wholeDegrees(firing)) {
        drawChoppedHalfCycle(firing, *whole, 30, 260, 1, Red);
        drawChoppedHalfCycle(firing, *whole, 120, 260, -1, DarkBlue);
    }

    label(350, 270, QStringLiteral("R,C time constant = R1 ") + Times + QStringLiteral(" C1 = ") + timeText(timeConstant),
          DarkYellow);

    // 100 - R1 x C1 / 10ms x 100, which with C1 at 10 uF is 100 - R1 / 10:
    // worked from R1 itself, as through the single-precision time constant an
    // R1 of 1k would leave a few millionths of a per cent instead of 0.
    const double power = InSingleRange(100 - static_cast<double>(DiacChargeResistance) / 10);
    QString powerText;
    FormatDecimal(power, powerText, -1);
    const QString powerTail = Times + QStringLiteral(" 100 ) = ") + powerText + QStringLiteral("%");
    const QString name = QStringLiteral("Power delivered to load = 100 - (");
    // Starts at x 250, clear of the (-) half cycle's texts, so that the
    // widest percentage ("99.90%") still ends inside the picture.
    const int16_t end = fraction(250, 295, name, Black, false, QStringLiteral("R1 ") + Times + QStringLiteral(" C1"),
                                 QStringLiteral("10ms"));
    label(end + 10, 295, powerTail, Black);

    CalculationsPage page(*this, 148);
    const StepTexts constantStep = step({typed(DiacChargeResistance), typed(DiacCapacitor)},
                                        [](const double* v) { return v[0] * v[1]; }, timeConstant,
                                        {timeText, ResultForm::Restated});
    const QString product = constantStep.operands[0] + QLatin1Char(' ') + Times + QLatin1Char(' ') + constantStep.operands[1];
    calcText(10, 25, QStringLiteral("R,C time constant = ") + product + constantStep.tail());
    calcFraction(10, 55, name, false, product, QStringLiteral(".01"), powerTail);
}
