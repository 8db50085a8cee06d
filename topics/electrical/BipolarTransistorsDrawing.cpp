/*
 * Draws the six pictures of the bipolar transistor window, from signal clipping to crossover
 * distortion. The first five read the window's fields, turn them into results that hold either a
 * number or the text of a failure, and print them among fixed artwork. The load-line pictures
 * share one bias design and one set of axis labels. The load-line, gain and push-pull methods
 * finish with a calculations page that repeats the working with numbers. Picture y grows
 * downwards, so signals are negated to rise on screen, and later strokes lie over earlier ones,
 * which makes the order of calls matter.
 */
#include "topics/electrical/BipolarTransistors.h"

#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/TransistorSymbols.h"
#include "library/UnitText.h"
#include "topics/electrical/ClearLabels.h"
#include "library/WorkedRows.h"
#include "library/Waveforms.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <numbers>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Micro = QStringLiteral("\u00B5");
// Degrees to radians as the waveforms of this window convert them.
constexpr double WaveRadians = (std::numbers::pi / 180);

// A load line's slope, in A/V, as mA/V to the hundredths the display holds.
QString mAPerVoltText(double slope)
{
    // The factor 1000 turns amperes per volt into milliamperes per volt: a slope of 0.0001825 A/V
    // is passed on as 0.1825.
    return numberText(InSingleRange(static_cast<double>(slope) * 1000)) + QStringLiteral(" mA/V");
}

// The "Time." label that ends where a graph's time axis ends.
void timeLabel(int16_t axisEnd, int16_t y)
{
    // Callers pass the x at which the axis stroke stops, not where the text starts: an axis begun
    // at 26 and drawn 120 to the right gives 146.
    PrintTextRightAligned(axisEnd, y, QStringLiteral("Time."), Black, 8, 0);
}

// The bias of a class A common-emitter stage designed from its supply and
// emitter current by the rule of thumb of the load-line sub-topics.
struct BiasDesign {
    // The voltages are held in volts and the current in amperes, unrounded, so that each row can
    // choose its own number of figures when it prints them.
    double vcc = 0;
    double vc = 0;   // collector to earth
    double ve = 0;   // emitter to earth
    double vce = 0;
    // Holds the current after designBias has applied its lower limit, so it can differ from the
    // value handed in.
    double ie = 0;
    // Both resistances come from a division and may hold a failure instead of a number; test them
    // before dereferencing, as the slope calculations do.
    WorkedResult rc;
    WorkedResult re;
};

// Shares the supply out by fixed proportions: about 30% across RC, 15% across RE and the remaining
// 55% across the transistor. With 12 V and 1 mA, vc is 12 - 3.6036 = 8.3964 V, ve is 1.8018 V and
// vce is 6.5946 V; rc then comes to about 3677 ohms and re to about 1802 ohms.
BiasDesign designBias(double vcc, double ie)
{
    BiasDesign bias;
    bias.vcc = vcc;
    bias.vc = InSingleRange(vcc - vcc / 3.33);
    bias.ve = InSingleRange(vcc / 6.66);
    bias.vce = bias.vc - bias.ve;
    // Currents below 1 mA, zero and negative ones included, are raised to 1 mA. This keeps both
    // divisors below away from zero, and the load-line methods copy the raised value back into the
    // window's field.
    bias.ie = ie < 0.001 ? 0.001 : ie;
    // RC is worked for a collector current of 98% of the emitter current, while RE on the next
    // line carries the full emitter current. At 1 mA that is 3.6036 V over 0.98 mA.
    bias.rc = quotientResult(static_cast<double>(bias.vcc - bias.vc), static_cast<double>(bias.ie) * 0.98);
    bias.re = quotientResult(bias.ve, bias.ie);
    return bias;
}

// The worked row of VCE: the true VC - VE as the display rule rounds it,
// the two voltages with the figures that give it.
QString vceRow(const BiasDesign& bias)
{
    // The function given to step repeats the subtraction on the operands, so the figures printed
    // for VC and VE can be chosen to reproduce the printed VCE. The tail is appended below without
    // an equals sign, unlike the bare result used in vceNamedRow.
    const StepTexts vce = step({bias.vc, bias.ve}, [](const double* v) { return v[0] - v[1]; }, bias.vce,
                               {voltageText, ResultForm::Restated});
    return QStringLiteral("VCE = ") + vce.operands[0] + QStringLiteral(" - ") + vce.operands[1] + vce.tail();
}

// The picture's row of VCE: its names, then VC and VE with the figures that
// give the true VCE as the display rule rounds it (8.40 - 1.80 would give
// 6.60 beside a VCE of 6.5946).
StepTexts vcePictureStep(const BiasDesign& bias)
{
    // Both vceNamedRow and printVcAndVe go through this one step. Formatting the voltages
    // separately in either place could make the VC and VE rows disagree with the subtraction shown
    // under the graph.
    return step({bias.vc, bias.ve}, [](const double* v) { return v[0] - v[1]; }, bias.vce, voltageText);
}

QString vceNamedRow(const BiasDesign& bias)
{
    const StepTexts vce = vcePictureStep(bias);
    return QStringLiteral("VCE = VC - VE = ") + vce.operands[0] + QStringLiteral(" - ") + vce.operands[1]
           + QStringLiteral(" = ") + vce.result;
}

// The picture's VC and VE rows, each with the figures the VCE row carries
// it with (VC = 8.396V above 8.396 - 1.802, not 8.40V).
void printVcAndVe(const BiasDesign& bias)
{
    const StepTexts vce = vcePictureStep(bias);
    // The operand's text supplies only the number of figures; what gets printed is the unrounded
    // voltage, formatted again by voltageText with that many figures.
    const auto carried = [](double value, const QString& operand) {
        return worked::carryingFigures(voltageText, worked::printedFigures(operand))(value);
    };
    label(420, 45, QStringLiteral("VC = ") + carried(bias.vc, vce.operands[0]), DarkGrey, true);
    label(420, 60, QStringLiteral("VE = ") + carried(bias.ve, vce.operands[1]), DarkGrey, true);
}

// x rounded to a slope in whole mA/V, or nothing beyond the 16-bit range.
std::optional<int16_t> wholeSlope(double x)
{
    // Infinity and NaN have no whole-number form, so they are turned away before the rounding.
    // Callers must be ready for an empty result.
    if (!std::isfinite(x))
        return std::nullopt;
    return toInt16(roundHalfEven(x));
}

} // namespace

// ---- Sub-topic 0: signal clipping ------------------------------------------------

void BipolarTransistors::DrawSignalClipping()
{
    // The base divider works from a fixed 12 V supply.
    constexpr double Supply = 12;
    // Bias resistors of no resistance in all leave the base voltage
    // undefined; the traces are then drawn for 0 V.
    const WorkedResult share = quotientResult(Supply, BiasResistorR1 + BiasResistorR2);
    // The supply over R1 + R2 is the divider's current, and R2 times that current is the base
    // voltage. With 10k and 2k, 12 / 12000 gives 1 mA and the base stands at 2 V; the emitter, 0.6
    // V lower, is at 1.4 V. A failure in one step is handed on to the next, so the labels show its
    // text instead of a number.
    const WorkedResult base = share ? productResult(BiasResistorR2, *share) : failedWith(share);
    const WorkedResult emitter = base ? singleResult(*base - 0.6) : failedWith(base);
    const double vb = base ? *base : 0;
    // These plain numbers drive the traces and the clipping tests, while the results above drive
    // the labels. After a failure vb is 0, which makes ve -0.6.
    const double ve = vb - 0.6;
    // The output graph uses 4 pixels to the volt: a base voltage of 6 V lifts the trace 24 pixels
    // above its axis at y 138.
    const double level = 4 * vb;

    DrawCommands(149, 50, QStringLiteral("c0 r250 l80 d65 bd132 r80 nr20 l250 bu97 r150"));
    DrawNpnTransistor(250, 150, QString());
    // R1 and R2 as typed.
    DrawResistorVertical(180, 70, QStringLiteral("1"), DarkGrey, worked::typedText(BiasResistorR1, resistanceText));
    DrawResistorVertical(180, 170, QStringLiteral("2"), DarkGrey, worked::typedText(BiasResistorR2, resistanceText));
    DrawResistorVertical(319, 191, QStringLiteral("3"), DarkGrey, 5600);
    DrawCapacitor(98, 150, QStringLiteral("1"), DarkGrey, 0.0000047, 0);
    DrawCommands(54, 150, QStringLiteral("c0 r45 br81 d30 bd45 d22 bu95 u30 bu45 u27 "));
    DrawDot(50, 150, DarkYellow);
    DrawCommands(319, 185, QStringLiteral("c0 r80"));
    DrawDot(402, 185, DarkRed);
    DrawEarth(380, 248);
    const int16_t junctions[][2] = {{180, 50}, {319, 50}, {180, 150}, {180, 247}, {319, 247}, {319, 185}, {380, 247}};
    for (const auto& j : junctions)
        DrawSmallDot(j[0], j[1], Black);

    label(350, 35, QStringLiteral("Vcc = +12V"), DarkRed);
    label(200, 135, resultText(base, voltageText), Blue);
    label(325, 187, resultText(emitter, voltageText), DarkMagenta);
    label(20, 280, QStringLiteral("Positive waveform excursions add to standing "), Red);
    label(20, 295, QStringLiteral("DC bias voltage, whereas, negative cancel or subtract."), Red);

    // The input graph.
    DrawCommands(26, 60, QStringLiteral("c0 d50 r120"));
    timeLabel(146, 112);
    DrawCommands(26, 80, QStringLiteral("y2 c0 r120"));
    label(10, 60, QStringLiteral("7"), Black);
    label(5, 75, QStringLiteral("5.5"), Black);
    label(10, 90, QStringLiteral("4"), Black);
    label(10, 105, QStringLiteral("0"), Black);
    DrawCommands(50, 112, QStringLiteral("c6 m+30,+30"));

    // The base graph: the signal riding on the base voltage.
    DrawCommands(26, 180, QStringLiteral("c0 d55 r120"));
    timeLabel(146, 237);
    DrawCommands(26, 205, QStringLiteral("y2 c9 r120"));
    // The base level ends short of the voltage axis, however wide.
    int16_t plain = 0;
    // A failure's text takes the place of the number here, so the length of this label varies;
    // right alignment at 24 keeps it short of the axis at 26.
    PrintTextRightAligned(24, 190, base ? QString::number(static_cast<double>(vb), 'f', 1) : base.failure, Blue, 8,
                          plain);
    label(10, 230, QStringLiteral("0"), Black);
    DrawCommands(110, 198, QStringLiteral("c12 m+60,-40"));

    // The output graph.
    DrawCommands(436, 85, QStringLiteral("c0 d100 u50 r120"));
    label(540, 137, QStringLiteral("Time."), Black);
    label(426, 137, QStringLiteral("0"), Black); // under the level's connector

    // This is the height of the output trace one degree into the cycle, before any clipping, and
    // serves as its standing level. The sine adds only about 0.2 of a pixel: for a base of 6 V the
    // result is 138 - 24 - 0.2, or about 113.8.
    const double y0 = InSingleRange(12 * std::sin(-1 * WaveRadians) + 138 - level);
    DrawCommands(426, y0, QStringLiteral("y2 c5 r120"));
    if (ve > 7.5) {
        // Above the clipped trace's highest point (its cap 45 above the
        // axis), by the text's measured height.
        const QString clipping = QStringLiteral("Clipping pos peaks.");
        // The signal swings 12 pixels either side of its level, so the unclipped peak is 12 +
        // level above the axis, and the cap holds it to 45. With a base of 9 V the level is 36,
        // the peak would be 48, and the trace top is therefore 138 - 45 = 93.
        const double traceTop = 138 - std::min(45.0, 12.0 + level);
        double height = 12;
        // The measured height is divided by the vertical scale to bring it into picture units.
        // Without a picture, a usable font or a positive scale, the estimate of 12 stands, and the
        // scale test also prevents a division by zero.
        if (CurrentPicture && SetTextFont(TextSize, false) && TextScaleY > 0)
            height = CurrentPicture->textHeight(clipping) / TextScaleY;
        // The smaller y is the higher position, so the minimum satisfies both limits. For a base
        // of 9 V and a height of 12, the choices are 101.8 - 20 = 81.8 and 93 - 2 - 12 = 79, and
        // the label goes to 79.
        label(roundHalfEven(440), roundHalfEven(std::min(y0 - 20.0, std::floor(traceTop - 2 - height))), clipping,
              DarkRed);
    }
    if (ve < 1.5)
        label(440, roundHalfEven(y0 + 15.0), QStringLiteral("Clipping neg peaks."), DarkBlue);
    // The connector runs from (360, 180) to the start of the level line at x 426, so its vertical
    // travel depends on the base voltage. It is left out when the travel does not fit the integer
    // type.
    if (const std::optional<int32_t> rise = toInt32(roundHalfEven(180.0 - y0))) {
        // The pen command needs the sign written out, and a rise on the picture is a negative y
        // movement. For y0 of 113.8 the rise is 66, giving "m+65,-66", which ends beside the level
        // line at y 114.
        const QString dy
            = *rise < 0 ? QStringLiteral("+") + NumberText(-*rise) : QStringLiteral("-") + NumberText(*rise);
        DrawCommands(360, 180, QStringLiteral("c5 m+65,") + dy);
    }

    // Three cycles of the input, the base and the clipped emitter.
    double sPrev = 0;
    double ePrev = -level;
    // Each step is one degree, and 12 degrees take one pixel, so three cycles of 360 fill 90
    // pixels starting at x 30. The same x serves the three traces, with 410 added for the output
    // graph, so they stay aligned in time.
    for (int i = 1; i <= 1080; ++i) {
        const double s = InSingleRange(12 * std::sin(-i * WaveRadians));
        double e = s - level;
        // Offsets are measured upwards as negative numbers from the output axis. The trace can
        // neither fall below the axis, at 0, nor climb past 45 pixels above it, which flattens the
        // peaks that go further.
        if (e > 0)
            e = 0;
        if (e < -45)
            e = -45;
        const double x1 = 30 + (i - 1) / 12.0;
        const double x2 = 30 + i / 12.0;
        // With -1 in the fourth place the next two numbers are the end point itself; calls
        // elsewhere that pass 0 there give the end as an offset from the start.
        DrawLine(0, x1, 80 + sPrev, -1, x2, 80 + s, DarkYellow);
        DrawLine(0, x1, 205 + sPrev, -1, x2, 205 + s, Red);
        DrawLine(0, x1 + 410, 138 + ePrev, -1, x2 + 410, 138 + e, DarkGreen);
        sPrev = s;
        ePrev = e;
    }
}

// ---- Sub-topics 1 and 2: the load lines ----------------------------------------

void BipolarTransistors::DrawDcLoadLine()
{
    const BiasDesign bias = designBias(SupplyVoltageVcc, EmitterCurrentIE);
    // Drawing also updates the window's fields: the current may have been raised to its 1 mA
    // limit, and VCE, RC and RE are outputs of the design.
    EmitterCurrentIE = bias.ie;
    CollectorEmitterVoltageVCE = bias.vce;
    assignResult(CollectorResistanceRC, bias.rc);
    assignResult(EmitterResistanceRE, bias.re);
    // The slope, 1 / (RC + RE), worked from the resistances' true values.
    const WorkedResult slope = bias.rc && bias.re
                                   ? quotientResult(1, static_cast<double>(*bias.rc) + *bias.re)
                                   : failedWith(bias.rc ? bias.re : bias.rc);
    // The slope is taken from the unrounded resistances, and the operands are then given the
    // figures that lead to the printed slope. For 12 V and 1 mA, 1 / (3677 + 1802) is about
    // 0.0001825 A/V, or 0.18 mA/V. If either resistance failed, the slope carries that failure,
    // RC's first.
    const StepTexts slopeRow = step({Operand(bias.rc), Operand(bias.re)},
                                    [](const double* v) { return 1 / (v[0] + v[1]); }, slope, mAPerVoltText);

    label(20, 38, QStringLiteral("IE(mA)"), DarkBlue);
    DrawCommands(80, 80, QStringLiteral("C0 D140 R250"));
    label(350, 220, QStringLiteral("VCE(V)"), DarkRed);
    drawLoadLineLabels(false, bias.ie, bias.vce);
    label(420, 30, QStringLiteral("Vcc = ") + typedText(bias.vcc, voltageText), DarkYellow, true);
    printVcAndVe(bias);
    label(420, 90, QStringLiteral("IE = ") + typedText(bias.ie, currentText), DarkBlue, true);
    label(420, 105, QStringLiteral("RC = ") + resultText(bias.rc, resistanceText), Red, true);
    label(420, 120, QStringLiteral("RE = ") + resultText(bias.re, resistanceText), Blue, true);

    // The line itself is fixed artwork and only the labels follow the values. It runs from (80,
    // 60) to (315, 215) and passes x 202 at about y 140, which is why the Q dot and its two guides
    // start there; move them together.
    DrawCommands(80, 60, QStringLiteral("c2 m+235,+155"));
    label(75, 65, QStringLiteral("p1"), Red);
    label(340, 200, QStringLiteral("p2"), Red);
    label(190, 122, QStringLiteral("Q"), Red);
    DrawDot(202, 140, DarkRed);
    DrawCommands(202, 140, QStringLiteral("y2 c4 l122"));
    DrawCommands(202, 140, QStringLiteral("y2 c4 d83"));

    label(50, 265, vceNamedRow(bias), DarkRed, true);
    // The fraction returns the x where it ended, so the slope's value can follow 10 pixels later
    // whatever width the text takes.
    const int16_t end = fraction(50, 285, QStringLiteral("DC Slope"), DarkGreen, true, QStringLiteral("1"),
                                 QStringLiteral("RC + RE"), true);
    label(end + 10, 285, slopeRow.tail(), DarkGreen, true);

    // The picture is complete before the page object is made, and the numeric rows are written
    // while it exists. Keep the calc calls after this declaration and within its scope.
    CalculationsPage page(*this, 148);
    calcText(10, 25, vceRow(bias));
    calcFraction(10, 50, QStringLiteral("DC Slope"), true, QStringLiteral("1"),
                 slopeRow.operands[0] + QStringLiteral(" + ") + slopeRow.operands[1], slopeRow.tail());
}

void BipolarTransistors::DrawAcLoadLine()
{
    // Uses the same design as the DC picture, so both show the same operating point for the same
    // inputs. Only IE, VCE and RC are written back here, since the AC slope does not involve RE.
    const BiasDesign bias = designBias(SupplyVoltageVcc, EmitterCurrentIE);
    EmitterCurrentIE = bias.ie;
    CollectorEmitterVoltageVCE = bias.vce;
    assignResult(CollectorResistanceRC, bias.rc);
    // The slope, 1 / RC, worked from the resistance's true value.
    const WorkedResult slope = bias.rc ? quotientResult(1, *bias.rc) : failedWith(bias.rc);
    // RC alone sets this slope, which makes it steeper than the DC one: for 12 V and 1 mA it is 1
    // / 3677, about 0.27 mA/V, against 0.18 mA/V for RC + RE.
    const StepTexts slopeRow
        = step({Operand(bias.rc)}, [](const double* v) { return 1 / v[0]; }, slope, mAPerVoltText);

    label(20, 38, QStringLiteral("IE(mA)"), DarkBlue);
    label(350, 220, QStringLiteral("VCE(V)"), DarkRed);
    DrawCommands(80, 80, QStringLiteral("c6 m+250,+140"));
    label(200, 100, QStringLiteral("DC load line."), DarkYellow);
    label(85, 65, QStringLiteral("p1"), Red);
    label(350, 200, QStringLiteral("p2"), Red);
    label(190, 130, QStringLiteral("Q"), Red);
    DrawCommands(80, 60, QStringLiteral("C0 D160 R250"));
    // Draws the guides from Q to the two axes. It is called once after the DC line and again after
    // the AC line, so that the guides lie on top of both strokes.
    auto drawQ = [] {
        DrawLine(2, 202, 149, -1, 80, 149, DarkRed);
        DrawLine(2, 202, 149, -1, 202, 220, DarkRed);
    };
    DrawDot(202, 149, Red);
    drawQ();
    label(420, 30, QStringLiteral("Vcc = ") + typedText(bias.vcc, voltageText), DarkYellow, true);
    printVcAndVe(bias);
    label(420, 90, QStringLiteral("IE = ") + typedText(bias.ie, currentText), DarkBlue, true);
    label(420, 105, QStringLiteral("RC = ") + resultText(bias.rc, resistanceText), DarkGreen, true);
    drawLoadLineLabels(true, bias.ie, bias.vce);

    DrawCommands(100, 75, QStringLiteral("c5 m+190,+140"));
    label(250, 150, QStringLiteral("AC Load line."), DarkMagenta);
    drawQ();

    label(50, 270, vceNamedRow(bias), DarkRed, true);
    const int16_t end = fraction(50, 295, QStringLiteral("AC Slope"), DarkMagenta, true, QStringLiteral("1"),
                                 QStringLiteral("RC"), true);
    label(end + 10, 295, QStringLiteral("AC Slope") + slopeRow.tail(), DarkMagenta, true);

    CalculationsPage page(*this, 148);
    calcText(10, 25, vceRow(bias));
    calcFraction(10, 50, QStringLiteral("AC Slope"), true, QStringLiteral("1"), slopeRow.operands[0],
                 slopeRow.tail());
}

// The scales of the load-line graph: milliamperes up to twice IE (a step
// further on the AC graph) and whole volts of VCE.
void BipolarTransistors::drawLoadLineLabels(bool acLine, double ie, double vce)
{
    // A quarter of IE per label puts IE itself at the fifth label, close to the height of the Q
    // point. For 1 mA the labels run 0, 0.25, 0.5 and so on, reaching 2 mA with nine labels and
    // 2.25 mA with the AC graph's ten.
    const double step = (ie * 2) / 8;
    const int count = acLine ? 10 : 9;
    // The closer AC spacing moves the fifth label from y 136 to y 144, following the Q point,
    // which is drawn at y 140 on the DC graph and y 149 on the AC one.
    const int spacing = acLine ? 17 : 19;
    double value = 0;
    for (int k = 0; k < count; ++k) {
        PrintTextRightAligned(75, 212 - spacing * k, numberText(InSingleRange(1000.0 * value)), DarkBlue, 8, 0);
        value += step;
    }
    const double volts = std::floor(static_cast<double>(vce));
    // Below one whole volt there is no usable scale, and zero would be a divisor in the next step,
    // so the voltage axis is left without numbers.
    if (volts < 1)
        return;
    // The Q point is about 120 pixels along the axis, and that length is shared among the whole
    // volts of VCE. For 6.59 V, 240 / 6 / 2 gives 20 pixels per volt, so the 6 is placed at x 192,
    // just left of the guide at 202.
    const std::optional<int16_t> s = wholeSlope(240 / volts / 2);
    // A high VCE rounds the spacing to zero: 300 V gives 0.4 of a pixel. The loop below would then
    // never move on to the right and never end, so this test must stay ahead of it.
    if (!s || *s < 1)
        return;
    for (int k = 0; 72 + k * *s <= 320; ++k)
        label(72 + k * *s, 225, numberText(static_cast<double>(k)), DarkRed);
}

// ---- Sub-topic 3: AC current gain ---------------------------------------------

void BipolarTransistors::DrawAcCurrentGain()
{
    // The fixed current gain of the characteristics drawn.
    constexpr double Hfe = 170;
    const double ib = BaseCurrentIb;
    // With a base current of 50 uA this gives 8.5 mA, and a load of 1000 ohms then has 8.5 V
    // across it. If the first product fails, the output voltage takes over its failure.
    const WorkedResult ic = productResult(ib, Hfe);
    assignResult(CollectorCurrentIC, ic);
    const WorkedResult vout = ic ? productResult(*ic, LoadResistanceRL) : failedWith(ic);
    // The input swing's sketch grows with IB up to the 200uA curve; a larger
    // IB is drawn as that, which keeps the sketch off the curves' labels.
    const double a = InSingleRange(std::min(static_cast<double>(ib), 0.0002) * 100000.0 * 2.5);
    // Splits a length of a along a 45 degree line into equal x and y parts, as the load line falls
    // at nearly that angle. For 50 uA, a is 12.5 and h about 8.8; at the 200 uA limit they are 50
    // and about 35.4.
    const double h = InSingleRange(a / 1.414);

    DrawResistorVertical(488, 137, QStringLiteral("L"), DarkCyan, typedText(LoadResistanceRL, resistanceText));
    DrawNpnTransistor(419, 230, QString());
    DrawCommands(340, 247, QStringLiteral("c0 u17 r80 br68 bu90 u20 bd140 d30 l30 nd10 l118 u19"));
    DrawCircle(0, 340, 260, 15, Blue);
    DrawCommands(340, 270, QStringLiteral("c9 u20"));
    DrawArrowUp(340, 250, Blue, 7);
    DrawEarth(458, 290);
    DrawSmallDot(458, 290, Black);
    DrawDot(488, 117, DarkCyan);
    label(500, 110, QStringLiteral("Vcc"), DarkYellow);

    DrawCommands(470, 150, QStringLiteral("C12 d30"));
    DrawArrowDown(470, 180, Red, 6);
    DrawCommands(385, 240, QStringLiteral("C9 R30"));
    DrawArrowRight(415, 240, Blue, 6);
    int16_t waveX = 520;
    int16_t waveY = 200;
    DrawSineWave(waveX, waveY, 20, DarkMagenta, -1);

    // The output characteristics with the load line.
    DrawCommands(180, 50, QStringLiteral("C0 D100 R150"));
    DrawCommands(195, 50, QStringLiteral("C6 M+100,+95"));
    DrawLine(0, 190, 60, -1, 180, 150, Black);
    // Five curves for 300 uA down to 100 uA, 20 pixels apart. Each has a short arc for the knee
    // and a line rising slightly to the right from the arc's upper end; both shift left a little
    // with n so that they stay joined. The label-clearing code further down repeats these
    // positions, so change them together.
    for (int n = 0; n < 5; ++n) {
        DrawCircle(0, 200 - 2 * n, 60 + 20 * n, 10, Black, 1.914, 3.132);
        DrawLine(0, 195 - n, 52 + 20 * n, 0, 130, -5, Black);
        // Each curve's base current right of where the input swing reaches.
        label(366, 42 + 20 * n, QString::number(300 - 50 * n) + Micro + QStringLiteral("A"), DarkGreen);
    }
    label(165, 40, QStringLiteral("Ic"), Red);
    label(185, 35, QStringLiteral("p1"), Red);
    label(300, 135, QStringLiteral("p2"), Red);
    label(320, 155, QStringLiteral("VCE(V)"), DarkMagenta);
    markup(450, 80, QStringLiteral("Gain hsub(fe) = 170"), DarkRed, true);
    // The base current ends clear of the transistor's "b".
    const QString baseCurrent = QStringLiteral("Ib = ") + typedText(ib, currentText);
    // The text starts at 350 when it is short enough and moves left otherwise, ending no further
    // right than 430: one 100 wide starts at 330.
    label(static_cast<Int16>(std::min(350, 430 - WidestText({baseCurrent}, TextSize, false))), 215, baseCurrent, Blue);
    label(450, 20, QStringLiteral("Ib = ") + typedText(ib, currentText), Blue, true);
    // The collector current ends short of the load's lead.
    const QString collectorCurrent = QStringLiteral("Ic = ") + resultText(ic, currentText);
    label(static_cast<Int16>(std::min(420, 484 - WidestText({collectorCurrent}, TextSize, false))), 135,
          collectorCurrent, Red);
    label(450, 40, QStringLiteral("Ic = ") + resultText(ic, currentText), Red, true);
    label(450, 60, QStringLiteral("Output v = ") + resultText(vout, voltageText), DarkMagenta, true);

    // The input current swinging along the load line, and the output
    // current and voltage it makes.
    double tPrev = 0;
    double sPrev = 0;
    // One cycle in 90 steps of 4 degrees. The centre of the wave moves right and upwards from
    // (258, 95), and the swing s is added to x and y alike, which makes the wave oscillate
    // parallel to the load line.
    for (int t = 1; t <= 90; ++t) {
        const double y = 95 - 0.5 * t;
        const double s = InSingleRange(0.65 * a * std::sin(-4 * t * WaveRadians));
        DrawLine(0, 258 + t + s, y + s, -1, 258 + tPrev + sPrev, y + sPrev, Blue);
        tPrev = static_cast<double>(t);
        sPrev = s;
    }
    double jPrev = 0;
    double kPrev = 0;
    double bPrev = 0;
    tPrev = 0;
    // Draws the two output waves together: the current along a horizontal time axis at y 100, and
    // the voltage down a vertical one at x 250, where each step moves 0.75 of a pixel.
    for (int t = 1; t <= 90; ++t) {
        const double j = InSingleRange(h * std::sin(4 * t * WaveRadians));
        const double k = -j;
        const double b = 0.75 * t;
        DrawLine(0, 60 + tPrev, 100 + jPrev, -1, 60 + t, 100 + j, Red);
        DrawLine(0, 250 + kPrev, 170 + bPrev, -1, 250 + k, 170 + b, DarkMagenta);
        tPrev = static_cast<double>(t);
        jPrev = j;
        kPrev = k;
        bPrev = b;
    }

    DrawDot(250, 100, DarkRed);
    DrawLine(2, 250, 100, 0, -200, 0, DarkCyan);
    DrawLine(2, 250, 100, 0, 0, 140, DarkCyan);
    DrawLine(2, 250, 100, 0, 70, -35, DarkCyan);
    // The guides leave the load line at the Q point's coordinates plus and minus h. Here the
    // length 200 - h starts from x 55 and so ends at 255 - h, just past the point on the load
    // line.
    DrawLine(2, 55, 100 - h, 0, 200 - h, 0, Red);
    DrawLine(2, 55, 100 + h, 0, 200 + h, 0, Red);
    DrawLine(2, 250 - h, 100 - h, -1, 250 - h, 250, DarkMagenta);
    DrawLine(2, 250 + h, 100 + h, -1, 250 + h, 250, DarkMagenta);
    DrawLine(2, 250 - h, 100 - h, 0, 70, -35, Blue);
    DrawLine(2, 250 + h, 100 + h, 0, 70, -35, Blue);
    label(40, 150, QStringLiteral("Output Current mA"), Red);
    // The output voltage's name right of the swing's right guide (x 250 + h),
    // which reaches it as IB grows.
    label(static_cast<Int16>(std::max(280.0, std::ceil(250 + h + 4))), 180, QStringLiteral("Output Voltage V"),
          DarkMagenta);
    label(300, 30, QStringLiteral("Input Current ") + Micro + QStringLiteral("A"), Blue);
    // "Q point" between two curves beside the dot, clear of the load line
    // and of the swing's guides, which move apart as IB grows.
    clearlabels::Strokes strokes{{{{195, 50}, {295, 145}},
                                  {{250, 100}, {320, 65}},
                                  {{250, 100}, {250, 240}},
                                  {{55, 100 - h}, {255 - h, 100 - h}},
                                  {{55, 100 + h}, {255 + h, 100 + h}},
                                  {{250 - h, 100 - h}, {250 - h, 250}},
                                  {{250 + h, 100 + h}, {250 + h, 250}},
                                  {{250 - h, 100 - h}, {320 - h, 65 - h}},
                                  {{250 + h, 100 + h}, {320 + h, 65 + h}}}};
    for (int n = 0; n < 5; ++n)
        strokes.lines.push_back({{195.0 - n, 52.0 + 20 * n}, {325.0 - n, 47.0 + 20 * n}});
    // The input wave is added as chords of three steps, 12 degrees each, which makes 30 segments
    // instead of 90. The formula must match the one that drew the wave, or the label would be kept
    // clear of the wrong place.
    for (int t = 0; t < 90; t += 3) {
        const auto swing = [a](int at) {
            const double s = 0.65 * a * std::sin(-4 * at * WaveRadians);
            return QPointF(258 + at + s, 95 - 0.5 * at + s);
        };
        strokes.lines.push_back({swing(t), swing(t + 3)});
    }
    // The curve labels are not strokes, so their boxes are recorded separately, with the same
    // positions and texts as when they were printed.
    for (int n = 0; n < 5; ++n)
        strokes.taken.push_back(clearlabels::textBox({366.0, 42.0 + 20 * n},
                                                     QString::number(300 - 50 * n) + Micro + QStringLiteral("A")));
    std::vector<QPointF> corners;
    // Lists 36 candidate positions in a set order: three heights, each with nine places going
    // right from x 270 and then three going left from 264, nearer to the dot.
    for (const double y : {92.0, 112.0, 72.0}) {
        for (double x = 270; x <= 318; x += 6)
            corners.emplace_back(x, y);
        for (double x = 264; x >= 252; x -= 6)
            corners.emplace_back(x, y);
    }
    clearlabels::clearLabel(strokes, corners, QStringLiteral("Q point"), DarkRed);
    // The guides were drawn across the first dot, so it is drawn again over them.
    DrawDot(250, 100, DarkRed);
    fraction(20, 270, QStringLiteral("Stage Gain (hsub(fe))"), DarkRed, true, QStringLiteral("Ic"),
             QStringLiteral("Ib"), true);
    label(20, 295, QStringLiteral("Output Voltage = Ic ") + Times + QStringLiteral(" RL"), DarkMagenta, true);

    CalculationsPage page(*this, 148);
    // Dividing the worked collector current by the base current leads back to the fixed gain, as
    // 8.5 mA over 50 uA is 170.
    const WorkedResult gain = ic ? quotientResult(*ic, ib) : failedWith(ic);
    // Everything after this block dereferences the collector current, so a failure has to be dealt
    // with and the method left here. The rows are still printed, with the failure's text where the
    // numbers would stand.
    if (!ic) {
        calcFraction(10, 25, QStringLiteral("Stage Gain"), true, ic.failure, typedText(ib, plainNumber),
                     QStringLiteral(" = ") + gain.failure);
        calcText(10, 50, QStringLiteral("Voltage Output = ") + ic.failure + QStringLiteral(" ") + Times
                             + QStringLiteral(" ") + typedText(LoadResistanceRL, plainNumber) + QStringLiteral(" = ") + vout.failure);
        return;
    }
    // Ic goes into each row with the figures that row's result needs.
    const StepTexts gainStep = step({*ic, typed(ib)}, [](const double* v) { return v[0] / v[1]; }, gain);
    calcFraction(10, 25, QStringLiteral("Stage Gain"), true, gainStep.operands[0], gainStep.operands[1],
                 QStringLiteral(" = ") + gainStep.result);
    const StepTexts outputStep = step({*ic, typed(LoadResistanceRL)}, [](const double* v) { return v[0] * v[1]; }, vout,
                                      {voltageText, ResultForm::Restated});
    calcText(10, 50, QStringLiteral("Voltage Output = ") + outputStep.operands[0] + QStringLiteral(" ") + Times
                         + QStringLiteral(" ") + outputStep.operands[1] + outputStep.tail());
}

// ---- Sub-topic 4: the push-pull output stage --------------------------------------

void BipolarTransistors::DrawPushPullStage()
{
    label(350, 15, QStringLiteral("Vcc = \u00B1") + typedText(SupplyVoltageVcc, voltageText), DarkRed, true);
    label(350, 30, QStringLiteral("Speaker impedance = ") + typedText(SpeakerImpedanceZ, resistanceText), DarkGrey, true);
    label(250, 35, QStringLiteral("+Vcc"), DarkRed);
    DrawCommands(149, 50,
                 QStringLiteral("c0 r270 l100 d20 bd150 d20 r80 nr20 l250 bu97 r100 u43 d80 u38 br72 r60 d30 l7 d20 "
                                "r14 u20 l7 r7 m+10,-10 d40 m-10,-10 l7 d20 bl190 u45 l40"));
    DrawEarth(191, 207);
    DrawEarth(386, 207);
    DrawNpnTransistor(250, 100, QStringLiteral("T1"));
    DrawPnpTransistorEmitterUp(250, 180, QStringLiteral("T2"));
    DrawDot(145, 143, DarkRed);
    DrawDot(145, 167, DarkRed);
    DrawSmallDot(319, 50, Black);
    DrawSmallDot(319, 142, Black);
    DrawSmallDot(319, 240, Black);
    label(160, 175, QStringLiteral("0V"), DarkGrey);
    label(250, 245, QStringLiteral("-Vcc"), DarkRed);
    label(410, 175, QStringLiteral("LS1"), DarkYellow);
    label(120, 120, QStringLiteral("Input."), Blue);

    DrawCommands(153, 140, QStringLiteral("c5 r100 u37 r27 br42 bd20 d16 r64 d32 bd22 d18"));
    DrawLine(0, 10, 120, 0, 90, 0, Black);
    label(105, 110, QStringLiteral("0V"), DarkGrey);
    DrawLine(0, 450, 180, 0, 90, 0, Black);
    label(545, 170, QStringLiteral("0V"), DarkGrey);

    // The input cycle and the loudspeaker current, the positive half first.
    double iPrev = 0;
    double vPrev = 0;
    // The captured previous point carries over from one call to the next, so the second half joins
    // the first at 180 degrees; the halves must be drawn in order. Four degrees take one pixel,
    // making a full cycle 90 pixels, the length of both time axes. Input and output use the same v
    // and so are in phase.
    auto halfCycle = [&](int from, int to, int32_t inputColour) {
        for (int i = from; i <= to; ++i) {
            const double v = InSingleRange(30 * std::sin(-i * WaveRadians));
            DrawLine(0, 10 + iPrev / 4, 120 + vPrev, -1, 10 + i / 4.0, 120 + v, inputColour);
            DrawLine(0, 450 + iPrev / 4, 180 + vPrev, -1, 450 + i / 4.0, 180 + v, DarkYellow);
            iPrev = static_cast<double>(i);
            vPrev = v;
        }
    };
    halfCycle(1, 180, DarkMagenta);
    label(20, 70, QStringLiteral("Positive input half cycle."), DarkMagenta);
    label(400, 135, QStringLiteral("TR1 conducts + half cycle."), DarkYellow);
    DrawCommands(153, 146, QStringLiteral("c12 r100 d32 r27 br42 bu18 u15 r54 d26 bd22 d18"));
    halfCycle(180, 360, Red);
    label(20, 150, QStringLiteral("Negative input half cycle."), Red);
    label(400, 220, QStringLiteral("TR2 conducts - half cycle."), DarkYellow);
    label(10, 175, QStringLiteral("Input voltage waveform."), Black, false, 8, 1);
    label(400, 243, QStringLiteral("Output current waveform."), Black, false, 8, 1);
    // The formula is laid out twice by the same method: here in symbols under the picture, and
    // then with the typed values on the calculations page.
    PowerFormula(20, 280, false, DarkBlue, true);

    CalculationsPage page(*this, 148);
    PowerFormula(20, 30, true, CalcColour, false);
}

// Powermax = (Vcc over 2 x root 2) squared x 1 over Zload = Vcc squared over
// 8 x Zload = the power, with the symbols or with the numbers.  The stage
// works between two rails of Vcc each: the total supply is twice Vcc.
void BipolarTransistors::PowerFormula(int16_t x, int16_t y, bool showValues, int32_t colour, bool bold)
{
    // The total supply is squared and divided by eight times the load. For rails of 12 V and 8
    // ohms that is 24 squared over 64, or 9 W.
    const double supply = 2 * SupplyVoltageVcc;
    const WorkedResult power = quotientResult(static_cast<double>(InSingleRange(static_cast<double>(supply) * supply)),
                                              static_cast<double>(InSingleRange(SpeakerImpedanceZ * 8.0)));
    // Numbers first: the power worked from the typed supply and load, each
    // printed with the figures that give the printed power.
    const worked::StepTexts powerStep = worked::step(
        {2 * worked::typedValue(SupplyVoltageVcc), worked::typedTrue(SpeakerImpedanceZ)},
        [](const double* v) { return v[0] * v[0] / (8 * v[1]); }, power, powerText);
    // The numeric form shows the total supply, so rails of 12 V put 24 in the numerator, where the
    // symbolic form has Vcc.
    const QString num = showValues ? powerStep.operands[0] : QStringLiteral("Vcc");
    const QString den = showValues ? powerStep.operands[1].trimmed() : QStringLiteral("Zload");

    const bool measuringBold = TextSizeIncrease != 0;
    const int wN = MarkupWidth(num, 7, measuringBold).value_or(0);
    const int w2 = MarkupWidth(QStringLiteral("2"), 7, measuringBold).value_or(0);
    // The call returns the x at which the text ends; subtracting x leaves the width g, from which
    // the rest of the formula is positioned.
    const int g = markup(x, y, QStringLiteral("Powersub(max) = "), colour, bold) - x;
    int width = w2;
    int offNum = static_cast<int>(roundHalfEven((w2 - wN) / 2.0));
    int off2 = 0;
    // The wider of the numerator and the 2 sets the shared width, and the narrower one is centred
    // within it. With widths of 24 and 8, the width is 24, the numerator is not shifted and the
    // denominator moves 8 to the right.
    if (wN > w2) {
        width = wN;
        offNum = 0;
        off2 = static_cast<int>(roundHalfEven((wN - w2) / 2.0));
    }
    label(x + g + 14 + width + offNum, y - 7, num, colour, bold);
    const int barLeft = x + g + off2 + 14;
    const int xr = label(barLeft, y + 12, QStringLiteral("2 ") + Times, colour, bold);
    label(xr + 15, roundHalfEven(y + 7 + 14 / 3.0), QStringLiteral("2"), colour, bold);
    // Draws the root sign in one stroke: 5 down to the right, then 6 across and 17 up, then along
    // the top for the shared width. Those 5 and 6 are the 11 added to find the end of the fraction
    // bar, so the two must change together.
    DrawCommands(xr, y + 21,
                 QStringLiteral("c") + NumberText(colour) + QStringLiteral(" f5 m+6,-17 r") + NumberText(width));
    // The pen ends at the vinculum's right end: 5 across, 6 up and W along.
    const int e = xr + 11 + width;
    DrawLine(0, barLeft, y + 7, 0, e - barLeft, 0, colour);
    // The brackets are 30 degree arcs of large circles. This one spans 345 to 15 degrees and
    // reaches furthest right at e + 10, which leaves 4 pixels before the exponent at e + 14.
    DrawCircle(0, e - 70, y + 14, 80, colour, 6.0213857, 0.261799395);
    // The left bracket spans 165 to 195 degrees, with its leftmost point at g + 25. That is 9
    // pixels before an unshifted fraction bar for an x of 20, the value both calls pass; another x
    // would need a different centre.
    DrawCircle(0, g + 105, y + 14, 80, colour, 2.8797932, 3.40339208);
    label(e + 14, y - 7, QStringLiteral("2"), colour, bold);
    const int16_t afterReciprocal = fraction(e + 25, y + 4, Times, colour, false, QStringLiteral("1"), den, bold);
    const int16_t afterSquare
        = fraction(afterReciprocal + 10, y + 4, QString(), colour, true, num + QStringLiteral("\u00B2"),
                   QStringLiteral("8 ") + Times + QStringLiteral(" ") + den, bold);
    // A result that would run past the right edge goes on the next line.
    const QString tail = QStringLiteral(" = ") + powerStep.result;
    const auto tailX = static_cast<int16_t>(afterSquare + 10);
    // Getting the same x back means that the text fits where it is. Otherwise the result is set 40
    // pixels below the formula's y, starting where the opening text ended.
    if (FitRightEdge(tailX, WidestText({tail}, TextSize, bold)) == tailX)
        label(tailX, y + 4, tail, colour, bold);
    else
        label(static_cast<int16_t>(x + g), y + 40, tail, colour, bold);
}

// ---- Sub-topic 5: crossover distortion ------------------------------------------------

void BipolarTransistors::DrawCrossoverDistortion()
{
    // Converts degrees for the two arcs at the crossover only; the waves use WaveRadians. No field
    // of the window is read in this method, so the picture is the same for every input.
    constexpr double Radians = 0.0174532924;
    DrawLine(0, 220, 20, 0, 0, 100, Black);
    DrawLine(0, 220, 120, 0, 370, 0, Black);
    label(190, 30, QStringLiteral("+V"), DarkGrey);
    label(200, 115, QStringLiteral("0V"), DarkGrey);

    double iPrev = 0;
    double vPrev = 0;
    for (int i = 1; i <= 360; ++i) {
        const double v = InSingleRange(100 * std::sin(-i * WaveRadians));
        DrawLine(0, 220 + iPrev, 120 + vPrev, -1, 220 + i, 120 + v, Blue);
        iPrev = static_cast<double>(i);
        vPrev = v;
    }
    label(355, 30, QStringLiteral("Input Signal."), Blue);

    // The output halves with white gaps at the crossover.
    iPrev = 0;
    // The first output half takes 150 pixels for 180 degrees. Only the horizontal start needed
    // resetting, because the input wave ended its full cycle at practically zero height.
    for (int i = 1; i <= 180; ++i) {
        const double v = InSingleRange(70 * std::sin(-i * WaveRadians));
        // The last five degrees are drawn in white, which ends the visible half wave near (381,
        // 104), short of the zero crossing. The arcs below take over from there.
        DrawLine(0, 235 + iPrev / 1.2, 110 + vPrev, -1, 235 + i / 1.2, 110 + v, i <= 175 ? DarkGreen : White);
        iPrev = static_cast<double>(i);
        vPrev = v;
    }
    // Starts near (380, 107), beside the end of the visible half wave, and curves down to about
    // (402, 130), close to the level y 129 on which the second half is based.
    DrawCircle(0, 418, 93, 40, DarkGreen, InSingleRange(200 * Radians), InSingleRange(247 * Radians));
    DrawCircle(0, 384, 149, 40, DarkGreen, InSingleRange(20 * Radians), InSingleRange(64 * Radians));
    label(420, 70, QStringLiteral("Crossover Distortion."), DarkRed);
    DrawCommands(450, 85, QStringLiteral("c4 m-40,30"));
    iPrev = 280;
    vPrev = 0;
    for (int i = 180; i <= 360; ++i) {
        const double v = InSingleRange(70 * std::sin(-i * WaveRadians));
        // The second half becomes visible at 190 degrees, near (424, 141). The short green line
        // drawn after the loop ends at (423, 141) to meet it.
        DrawLine(0, 266 + iPrev / 1.2, 129 + vPrev, -1, 266 + i / 1.2, 129 + v, i >= 190 ? DarkGreen : White);
        iPrev = static_cast<double>(i);
        vPrev = v;
    }
    DrawLine(0, 414, 129, 0, 9, 12, DarkGreen);
    label(480, 95, QStringLiteral("Distorted Output Signal."), DarkGreen);

    // The start of the transistor's operating curve.
    DrawLine(0, 552, 282, 0, 60, 15, Yellow, QStringLiteral("BF"));
    label(440, 280, QStringLiteral("Non-linear region."), DarkGrey);
    DrawCommands(552, 218, QStringLiteral("C8 D80 R70"));
    markup(530, 210, QStringLiteral("+Isub(E)"), Black);
    markup(625, 288, QStringLiteral("Vsub(BE)"), Black);
    // A quarter circle from straight below the centre round to its right side forms the bend of
    // the curve. It ends at (573, 282), where the steep straight part begins.
    DrawCircle(0, 553, 282, 20, Red, (1.5 * std::numbers::pi), 0);
    DrawLine(0, 574, 282, 0, 12, -80, Red);
    label(500, 300, QStringLiteral("Transistor operating curve."), Black);

    // The biased push-pull pair.
    DrawCommands(29, 80, QStringLiteral("c0 r170 l40 d40 "));
    DrawCommands(70, 285, QStringLiteral("c0 d20 nl40 r89 nu40 r40"));
    DrawNpnTransistor(90, 150, QStringLiteral("T1"));
    DrawLine(2, 160, 190, 0, 40, 0, Black);
    DrawPnpTransistorEmitterUp(90, 230, QStringLiteral("T2"));
    DrawCommands(70, 80, QStringLiteral("d20 bd40 d10 nr40 d20 bd40 d20 r40"));
    DrawResistorVertical(70, 88, QStringLiteral("A"), DarkCyan, 1000);
    DrawResistorVertical(70, 163, QStringLiteral("B"), DarkCyan, 2000);
    DrawResistorVertical(70, 230, QStringLiteral("C"), DarkCyan, 1000);
    label(180, 80, QStringLiteral("+Vcc"), Red);
    label(205, 183, QStringLiteral("0V"), Black);
    label(180, 293, QStringLiteral("-Vcc"), DarkBlue);
    label(76, 152, QStringLiteral("+0.6V"), DarkGrey);
    label(80, 233, QStringLiteral("-0.6V"), DarkGrey);
    const int16_t junctions[][2] = {{70, 80}, {159, 80}, {70, 150}, {159, 304}, {70, 304}, {159, 190}, {70, 230}};
    for (const auto& j : junctions)
        DrawSmallDot(j[0], j[1], Black);
}
