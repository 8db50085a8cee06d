/*
 * Draws the four circuits at fixed coordinates and adds the parts that depend on InputA and
 * InputB. Each Draw method turns the settings into flags and derives from them the logic levels,
 * component values or voltages it prints. The same flags choose button captions through
 * setTriggerCaption; where a caption names a value, it is the one the next press brings. Because y
 * grows downwards, a higher voltage is plotted at a smaller y.
 */
#include "topics/electrical/LogicInterfacing.h"
#include "library/WorkedStep.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/LogicSymbols.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/TransistorSymbols.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "shell/ValueButtons.h"

#include <cmath>

using worked::fraction;
using worked::label;

namespace {

// A black wire from (x, y) by (dx, dy).
void wire(double x, double y, double dx, double dy)
{
    // The 0 before dx makes the end point relative to the start; calls that pass -1 there, as in
    // the clock pulse trace, give an absolute end point.
    DrawLine(0, x, y, 0, dx, dy, Black);
}

// A hollow terminal circle.
void ring(double x, double y, double radius)
{
    DrawCircle(0, x, y, radius, Black);
}

// The Schmitt inverter: triangle and leads from (x, y), the bubble at
// x + 105 and the hysteresis mark inside the body.
void drawSchmittInverter(Int16 x, Int16 y)
{
    // The body's tip is at x + 100, the bubble fills x + 100 to x + 110, and the output lead runs
    // from x + 112 to x + 152. With x = 120 the lead ends at 272, so it meets the junction dot at
    // 270.
    DrawCommands(x, y, QStringLiteral("c0 R50 U30 M+50,+30 M-50,+30 U30 BR62 R40"));
    ring(x + 105, y, 5);
    // The path ends on its own top edge at x + 62, which leaves a tail of 3 units at the top left
    // and another at the bottom right: the hysteresis loop.
    DrawCommands(x + 59, y - 8, QStringLiteral("c0 r10 d15 r3 l10 u15"));
}

void drawLogicLevel(Int16 x, Int16 y, bool high, int32_t colour)
{
    if (high)
        DrawLogicHigh(x, y, colour);
    else
        DrawLogicLow(x, y, colour);
}

// Used for the frequency label and also handed to worked::step as its formatter, so both print the
// result in the same form.
QString frequencyText(double hertz)
{
    return unitText<valueKinds::FormatFrequencyPrefixed>(hertz);
}

} // namespace

// ---- Sub-topic 0: the Schmitt buffer, the Darlington and the buzzer ---------

void LogicInterfacing::DrawLogicBufferStage()
{
    // The stage inverts: a high input gives a low gate output, no base voltage and a silent
    // buzzer, while a low input makes the Darlington conduct. InputB plays no part here.
    const bool inputHigh = InputA == QLatin1String("1");
    label(250, 25, QStringLiteral("5V"), DarkRed, true);
    wire(100, 40, 350, 0);
    DrawResistor(176, 168, QStringLiteral("1"), DarkRed, 10000);
    ring(30, 168, 4);
    drawSchmittInverter(36, 168);
    DrawDarlingtonPair(300, 190, Yellow);
    label(370, 225, QStringLiteral("Emitter"), DarkBlue);
    label(240, 175, QStringLiteral("Base"), DarkGreen);
    label(370, 105, QStringLiteral("Collector"), Red);
    label(420, 180, QStringLiteral("Darlington"), DarkGrey);
    label(420, 190, QStringLiteral("Transistor."), DarkGrey);
    // Runs from the 5V rail at y 40 through the buzzer leads at y 70 and 90 down to y 120. It then
    // skips 100 units, the room for the transistor symbol, and ends on the lower rail at y 260.
    DrawCommands(360, 40, QStringLiteral("c0 d30 r30 nu10 d20 nd10 l30 d30 bd100 d40"));
    // Angles are in radians. The start is larger than the end, so the arc passes through 0 degrees
    // and forms the right half of the circle, its flat side at x 390 where the leads arrive.
    DrawCircle(0, 390, 80, 26, Black, 270 * RadiansPerDegree, 90 * RadiansPerDegree);
    label(430, 70, QStringLiteral("WD1"), DarkYellow, true);
    label(375, 55, QStringLiteral("+"), DarkGrey);
    label(375, 90, QStringLiteral("-"), DarkGrey);
    wire(100, 260, 350, 0);
    DrawSmallDot(360, 40, Black);
    DrawSmallDot(360, 260, Black);
    DrawEarth(115, 260);
    DrawSmallDot(115, 260, Black);

    setTriggerCaption(0, inputHigh ? QStringLiteral("Schmitt Input 0") : QStringLiteral("Schmitt Input 1"));
    drawLogicLevel(50, 150, inputHigh, DarkBlue);
    drawLogicLevel(150, 150, !inputHigh, DarkBlue);
    // 1.4V is two base-emitter drops of about 0.7V in series, since the Darlington's first emitter
    // feeds the second base. The 3.6V across R1 below is what remains of 5V.
    label(250, 140, inputHigh ? QStringLiteral("0V") : QStringLiteral("1.4V"), DarkGreen);
    if (!inputHigh) {
        label(180, 270, QStringLiteral("'Sound would continue for as long as transistor conducts.'"), DarkYellow,
              true);
        // The buzzer's sound: short arcs on circles about its face.
        const int starts[] = {1, 11, 21, 31, 310, 320, 330, 340, 350};
        // Seven radii, 40 to 100, each carry nine arcs of 5 degrees. The start angles keep them to
        // the buzzer's right, from 310 round to 36 degrees, and none crosses 360: the last before
        // it ends at 355.
        for (int radius = 40; radius <= 100; radius += 10) {
            for (int start : starts)
                DrawCircle(0, 450, 75, static_cast<double>(radius), DarkYellow,
                           static_cast<double>(start) * RadiansPerDegree,
                           static_cast<double>(start + 5) * RadiansPerDegree);
        }
    }
    label(120, 295,
          QStringLiteral("Voltage across R1 = ") + (inputHigh ? QStringLiteral("0V") : QStringLiteral("5V - 1.4V = 3.6V")),
          DarkRed, true);
}

// ---- Sub-topic 1: a NAND gate switching a relay through T1 ------------------

void LogicInterfacing::DrawBipolarTransistorDriver()
{
    wire(100, 40, 350, 0);
    DrawNandGate(83, 170);
    DrawResistor(186, 170, QStringLiteral("1"), DarkRed, 5600);
    wire(280, 170, 10, 0);
    // R2 takes the divider's junction at (280, 170) down towards the lower rail. Before any base
    // current flows, the base would get 3300 / 8900, about 37%, of the gate's output voltage.
    DrawResistorVertical(280, 170, QStringLiteral("2"), DarkRed, 3300);
    DrawNpnTransistor(291, 170, QStringLiteral("T1"));
    label(390, 180, QStringLiteral("NPN"), DarkGrey);
    label(390, 190, QStringLiteral("Transistor."), DarkGrey);
    wire(255, 170, 40, 0);
    // "B" turns the line into a box with corners (340, 85) and (380, 100), the relay coil, centred
    // on the collector wire at x 360.
    DrawLine(0, 340, 85, 0, 40, 15, DarkBlue, QStringLiteral("B"));
    wire(360, 40, 0, 45);
    wire(360, 100, 0, 50);
    // A diode across the coil, from the supply rail to the collector at (360, 130); the filled bar
    // drawn next is its cathode, on the supply side. It blocks while T1 conducts and carries the
    // coil's current when T1 turns off.
    DrawCommands(410, 40, QStringLiteral("c9 d50 m+10,+12 l10 d20 u20 l10 m+10,-12 bd20 d20 l50"));
    DrawLine(0, 400, 87, 0, 20, 2, Blue, QStringLiteral("BF"));
    label(430, 100, QStringLiteral("Relay Contacts."), DarkBlue);
    label(290, 87, QStringLiteral("RLA 1."), DarkBlue);
    wire(100, 240, 350, 0);
    DrawCommands(280, 220, QStringLiteral("d20 r80 u40"));
    label(65, 130, QStringLiteral("A"), DarkYellow);
    label(65, 190, QStringLiteral("B"), DarkYellow);
    DrawSmallDot(360, 40, Black);
    DrawSmallDot(410, 40, Blue);
    DrawSmallDot(360, 130, Blue);
    DrawSmallDot(280, 170, Black);
    DrawSmallDot(280, 240, Black);
    DrawSmallDot(360, 240, Black);
    DrawEarth(178, 240);
    DrawSmallDot(178, 240, Black);
    DrawDot(51, 157, DarkBlue);
    DrawDot(51, 182, DarkBlue);

    // These captions name the inputs and stay the same in both states, unlike those of the other
    // three circuits.
    setTriggerCaption(0, QStringLiteral("Input A"));
    setTriggerCaption(1, QStringLiteral("Input B"));
    const bool a = InputA == QLatin1String("1");
    const bool b = InputB == QLatin1String("1");
    drawLogicLevel(40, 130, a, DarkBlue);
    drawLogicLevel(40, 190, b, DarkBlue);
    // NAND: the output is 0 only while both inputs are 1; it closes the relay.
    const bool output = !(a && b);
    drawLogicLevel(275, 150, output, DarkBlue);
    // The default A = 1, B = 0 gives output 1 and passes -1, contacts closed; only A = B = 1
    // passes 0.
    DrawRelayContacts(438, 90, output ? -1 : 0);
}

// ---- Sub-topic 2: CMOS levels into a TTL output ---------------------------------

void LogicInterfacing::DrawCmosToTtlInterface()
{
    label(340, 45, QStringLiteral("+5V"), DarkMagenta);
    wire(200, 60, 150, 0);
    DrawResistor(121, 170, QStringLiteral("1"), DarkGreen, 1000);
    ring(95, 170, 4);
    DrawCommands(99, 170, QStringLiteral("c0 r12 nu40 r10 br80 u40"));
    DrawNpnTransistor(191, 170, QStringLiteral("T1"));
    label(290, 180, QStringLiteral("NPN"), DarkGrey);
    label(290, 190, QStringLiteral("Transistor."), DarkGrey);
    DrawResistorVertical(260, 60, QStringLiteral("2"), DarkRed, 1000);
    DrawSmallDot(260, 60, Black);
    DrawSmallDot(260, 140, Black);
    DrawSmallDot(260, 270, Black);
    DrawEarth(312, 270);
    DrawSmallDot(312, 270, Black);
    wire(260, 110, 0, 30);
    // A first argument of -2 continues from where the previous line ended, here (260, 140), so
    // nothing that moves the pen may come between the two calls.
    DrawLine(-2, 0, 0, 0, 60, 0, Black);
    ring(324, 140, 4);
    wire(260, 205, 0, 65);
    wire(200, 270, 150, 0);
    label(340, 275, QStringLiteral("0V"), Black);
    DrawVerticalDimension(210, 270, 42, DarkCyan, -1, QStringLiteral("0.6V"), -1, -1);

    // The two CMOS input levels, the pulse height that shows each and the
    // voltage left across R1 above the 0.6V base-emitter drop.
    const bool fifteen = InputA == QLatin1String("1");
    const double inputVolts = fifteen ? 15.0 : 3.0;
    const double height = fifteen ? 150.0 : 30.0;
    // 15 - 0.6 = 14.4 and 3 - 0.6 = 2.4. The height is 10 units per volt. All three are separate
    // literals, so a new input level means changing them together.
    const double acrossR1 = fifteen ? 14.4 : 2.4;
    setTriggerCaption(0, fifteen ? QStringLiteral("3V Input") : QStringLiteral("15V Input"));

    DrawHorizontalDimension(112, 130, 43, Blue, numberText(acrossR1) + QStringLiteral("V"), -1, -1);
    label(105, 240, QStringLiteral("0V"), Blue);
    DrawLine(0, 10, 250, 0, 30, 0, Blue);
    DrawLine(-2, 0, 0, 0, 0, -height, Blue);
    DrawLine(-2, 0, 0, 0, 30, 0, Blue);
    DrawLine(-2, 0, 0, 0, 0, height, Blue);
    DrawLine(-2, 0, 0, 0, 30, 0, Blue);
    label(85, static_cast<Int16>(250 - height - 5), voltageText(inputVolts), Blue);

    label(500, 88, QStringLiteral("+5V"), DarkMagenta);
    label(480, 140, QStringLiteral("0V"), DarkMagenta);
    // The output pulse goes high, low, high, the inverse of the input pulse. It does not depend on
    // InputA, because T1 switches fully for 3V as well as for 15V.
    DrawCommands(400, 101, QStringLiteral("c12 r30 d47 r30 u47 r30"));

    int16_t x = fraction(20, 295, QStringLiteral("Base current"), DarkBlue, true, QStringLiteral("VR1"),
                         QStringLiteral("R1"));
    x = fraction(static_cast<Int16>(x + 10), 295, QString(), DarkBlue, true, numberText(acrossR1),
                 QStringLiteral("1000"));
    // Dividing by R1's 1000 ohms gives 14.4mA or 2.4mA. The resistor symbol and the printed
    // denominator carry the same 1000 and must change with it.
    label(static_cast<Int16>(x + 10), 295, QStringLiteral(" = ") + currentText(acrossR1 / 1000), DarkBlue);
}

// ---- Sub-topic 3: the Schmitt-inverter clock pulse generator ------------------

void LogicInterfacing::DrawClockPulseGenerator()
{
    drawSchmittInverter(120, 130);
    label(220, 150, QStringLiteral("IC2"), Blue);
    // Draws all the wiring in one path. The blank moves leave gaps for C1 between y 180 and 220
    // and for R1 between x 170 and 220, so R1 links the output at (270, 130) back to the input at
    // (120, 130).
    DrawCommands(120, 90, QStringLiteral("c0 d90 bd40 d10 bu140 u10 r50 br50 r50 d50 r50"));
    ring(325, 130, 4);
    DrawEarth(120, 236);
    DrawSmallDot(120, 130, Black);
    DrawSmallDot(270, 130, Black);

    const bool tenMeg = InputA == QLatin1String("1");
    const bool oneMicro = InputB == QLatin1String("1");
    const double r1 = tenMeg ? 10000000.0 : 56000.0;
    const double c1 = oneMicro ? 1e-6 : 2.5e-7;
    setTriggerCaption(0, tenMeg ? QStringLiteral("R1 = 56kOhms") : QStringLiteral("R1 = 10MOhms"));
    setTriggerCaption(1, oneMicro ? QStringLiteral("C1 = 250nF") : QStringLiteral("C1 = 1\u00B5F"));

    label(350, 40, QStringLiteral("R1 = ") + resistanceText(r1), Red, true);
    DrawResistor(160, 80, QStringLiteral("1"), Red, r1);
    label(350, 60, QStringLiteral("C1 = ") + capacitanceText(c1), DarkGreen, true);
    DrawCapacitorVertical(120, 180, QStringLiteral("1"), DarkGreen, c1);
    // The defaults, 10MOhms and 250nF, give 1 / 2.5 = 0.4Hz; the fastest pair, 56kOhms and 250nF,
    // gives about 71Hz. Neither factor can be zero.
    const double f = 1 / (r1 * c1);
    label(350, 80, QStringLiteral("Frequency = ") + frequencyText(f), DarkBlue, true);

    DrawCommands(50, 260, QStringLiteral("C8 D50 R230"));
    label(25, 260, QStringLiteral("VC"), DarkMagenta);
    DrawLine(2, 50, 275, 0, 200, 0, DarkYellow);
    label(260, 265, QStringLiteral("1.5V Schmitt inverter threshold."), DarkYellow);

    // Four cycles of the capacitor voltage, charging up to the threshold and
    // discharging from it, with the output's low and high half-cycles.
    double outX = 350;
    double outY = 150;
    // i takes 50, 105, 160 and 215. The first curve climbs from y 309 to about 275, the threshold
    // line; the second starts at 275 and falls back to about 309, so the halves join.
    for (int i = 50; i <= 250; i += 55) {
        for (double t = 0; t <= 0.8; t += 0.01)
            PlotPoint(static_cast<double>(i) + 30 * t, 269 + 40 * std::pow(10.0, -t), DarkMagenta);
        // Each pass draws low, rise, high, fall: from (350, 150) to (375, 150), up to 125, on to
        // 400 and back to 150. outY is thus restored for the next pass while outX has moved on by
        // 50.
        DrawLine(0, outX, outY, -1, outX + 25, outY, DarkRed);
        DrawLine(0, outX + 25, outY, -1, outX + 25, outY - 25, DarkRed);
        outX += 25;
        outY -= 25;
        for (double t = 0; t <= 0.8; t += 0.01)
            PlotPoint(static_cast<double>(i) + 25 + 30 * t, 315 - 40 * std::pow(10.0, -t), DarkMagenta);
        DrawLine(0, outX, outY, -1, outX + 25, outY, DarkRed);
        DrawLine(0, outX + 25, outY, -1, outX + 25, outY + 25, DarkRed);
        outX += 25;
        outY += 25;
    }
    // Both levels are fixed and show the state at switch-on, with C1 empty: input 0, output 1.
    DrawLogicLow(130, 115, DarkRed);
    DrawLogicHigh(280, 115, DarkRed);

    fraction(250, 180, QStringLiteral("Frequency"), DarkBlue, true, QStringLiteral("1"), QStringLiteral("R1 \u00D7 C1"),
             true);
    // The order {r1, c1} ties together the lambda's v[0] and v[1] and the operands printed in the
    // fraction below. The third argument is the result in full precision.
    const worked::StepTexts frequency
        = worked::step({r1, c1}, [](const double* v) { return 1 / (v[0] * v[1]); },
                       1 / (static_cast<double>(r1) * c1), frequencyText);
    // fraction returns where its text ends, which places the result 10 units further right however
    // long the operands are.
    const int16_t x = fraction(250, 205, QString(), DarkBlue, true, QStringLiteral("1"),
                               frequency.operands[0] + QStringLiteral(" \u00D7 ") + frequency.operands[1], true);
    label(static_cast<Int16>(x + 10), 205, frequency.tail(), DarkBlue, true);
}
