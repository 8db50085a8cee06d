/*
 * Draws two oscillator sub-topics: the unijunction transistor (construction, symbol, equivalent
 * circuit and emitter curve) and the relaxation oscillator built from it. Both drawing methods
 * read the applied voltage from the object, and the oscillator also reads R1 and C1. Each lays out
 * its diagram with fixed coordinates, computes its results, prints the formulas with their
 * answers, and then opens a calculations page showing the same sums with the typed numbers filled
 * in. They share the emitter curve, which takes a sideways shift so that it fits either layout.
 * The device constants 0.7, 0.6V and 10000 ohms are written into both formulas and printed texts,
 * so the two must change together.
 */
#include "topics/electrical/Oscillators.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/WorkedStep.h"
#include "library/SourceSymbols.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "topics/electrical/DimensionLabels.h"
#include "shell/ValueButtons.h"

#include <cmath>
#include <optional>

using worked::calcFraction;
using worked::calcMarkup;
using worked::calcText;
using worked::fraction;
using worked::label;
using worked::markup;

namespace {

const QString Times = QStringLiteral(" \u00D7 ");

// The peak emitter voltage n VBB + Vd with the stand-off ratio n = 0.7 and
// the junction's 0.6V.
double peakEmitterVoltage(double vbb)
{
    // For VBB = 10V this gives 7 + 0.6 = 7.6V. The same two constants appear again in the worked
    // step's lambda, in the printed formulas and in the oscillator's period, so a change here
    // alone would make the page disagree with itself.
    return static_cast<double>(vbb * 0.7 + 0.6);
}

// The tail that makes the "n" of a text printed from (x, y) read as the
// Greek eta: a short stroke down from the foot of its right leg.  prefix is
// the text printed up to and with that "n".
void etaTail(Int16 x, Int16 y, const QString& throughN, int32_t colour, double length)
{
    // The width is measured at worked::TextSize, so the tail fits only text printed at that size.
    // From the right end of the text it steps back 1.5 to sit under the leg of the "n". If no
    // width can be measured, no tail is drawn.
    const std::optional<int16_t> width = MarkupWidth(throughN, worked::TextSize, false);
    if (width)
        DrawLine(0, static_cast<double>(x + *width) - 1.5, static_cast<double>(y) + 9, 0, 0, length, colour);
}

// A dimension rising from (x, y), its label centred in the gap.
void rising(double x, double y, double halfLength, int32_t colour, const QString& text)
{
    DrawVerticalDimension(x, y, halfLength, colour, -1, text, 0, -1);
}

} // namespace

// Draws emitter voltage against emitter current, moved right by dx; peakStyle is the line style of
// the vertical line through the peak. The curve is made of two pieces that have to meet: a sine
// for the rise and first fall, then an elliptical arc for the valley and the climb after it.
void Oscillators::drawEmitterCharacteristic(Int16 dx, Int16 peakStyle)
{
    const double x0 = static_cast<double>(dx);
    DrawCommands(250 + x0, 30, QStringLiteral("c0 d100 r180"));
    double px = 240 + x0;
    double py = 130;
    // Each step is one pixel across and 3 degrees of sine. The top comes at i = 30 (90 degrees),
    // at x = 270 + dx and y = 30; the last step, i = 48 (144 degrees), leaves the curve at x = 288
    // + dx, y about 71.
    for (int i = 1; i <= 48; ++i) {
        const double x = 240 + x0 + static_cast<double>(i);
        const double y = 130 - 100 * std::sin(static_cast<double>(3 * i) * RadiansPerDegree);
        DrawLine(0, px, py, -1, x, y, Magenta);
        px = x;
        py = y;
    }
    // Continues the curve from the end of the sine: at 190 degrees the arc's x is 385 - 98 ×
    // 0.985, about 288.5, beside the last sine point at 288. Changing the centre, radius, start
    // angle or step count opens a gap between the two pieces.
    DrawCircle(0, 385 + x0, 60, 98, Magenta, 190 * RadiansPerDegree, 305 * RadiansPerDegree, 0.75);
    markup(static_cast<Int16>(230 + dx), 30, QStringLiteral("Vsub(E)"), DarkCyan);
    const int16_t end = markup(static_cast<Int16>(420 + dx), 132, QStringLiteral("Isub(E)"), DarkGrey);
    label(end, 132, QStringLiteral("mA"), DarkGrey);
    // The scale starts under the peak at 270 + dx and steps 17 pixels for each number. With dx = 0
    // it prints 1 to 9, the last at x = 406.
    int n = 1;
    for (int x = 270 + dx; x <= 420; x += 17, ++n)
        label(static_cast<Int16>(x), 132, numberText(static_cast<double>(n)), DarkGrey);
    // Uses the x of the sine's top, 270 + dx, and runs from y = 25 down to 130, which is the level
    // of the current axis.
    DrawLine(peakStyle, 270 + x0, 25, 0, 0, 105, LightGrey);
    markup(static_cast<Int16>(280 + dx), 25, QStringLiteral("Vsub(Epeak)"), Magenta);
    label(static_cast<Int16>(310 + dx), 65, QStringLiteral("Negative resistance"), DarkGrey);
    label(static_cast<Int16>(350 + dx), 78, QStringLiteral("region"), DarkGrey);
    label(static_cast<Int16>(280 + dx), 150, QStringLiteral("UJT emitter characteristics"), Black);
}

// ---- Sub-topic 5: the unijunction transistor ------------------------------------------

void Oscillators::DrawUnijunctionTransistor()
{
    const double vbb = AppliedVoltage;
    DrawCommands(175, 40, QStringLiteral("c4 l35 d90 c3 d90 r35"));
    DrawDot(175, 40, DarkRed);
    DrawDot(175, 220, DarkCyan);
    label(155, 55, QStringLiteral("Base 2."), DarkRed);
    label(155, 195, QStringLiteral("Base 1."), DarkCyan);
    DrawLine(0, 120, 75, 0, 40, 5, DarkRed, QStringLiteral("BF"));
    // The yellow fill goes down before the dark blue outline of the same box; in the other order
    // the fill would cover the outline.
    DrawLine(0, 120, 80, 0, 40, 100, Yellow, QStringLiteral("BF"));
    DrawLine(0, 120, 80, 0, 40, 100, DarkBlue, QStringLiteral("B"));
    DrawLine(0, 120, 180, 0, 40, 5, DarkCyan, QStringLiteral("BF"));
    DrawCircle(-2, 120, 150, 15, Blue, 0, 0, 2.25);
    DrawCircle(0, 120, 150, 15, DarkMagenta, 0, 0, 2.25);
    DrawLine(0, 50, 150, 0, 70, 0, Blue);
    DrawDot(50, 150, Blue);
    label(50, 130, QStringLiteral("Emitter"), Blue);
    label(50, 155, QStringLiteral("P type"), Blue);
    label(170, 140, QStringLiteral("N type"), DarkBlue);
    label(170, 155, QStringLiteral("Silicon Bar"), DarkBlue);
    DrawLine(0, 180, 137, 0, -40, -20, DarkBlue);
    label(20, 185, QStringLiteral("PN junction"), DarkMagenta);
    DrawLine(0, 80, 185, 0, 45, -40, DarkMagenta);

    // The path runs from B2 at (510, 20) to B1 at (510, 110). The "n" in nl40 returns the pen
    // after drawing the emitter lead, so the path carries on from (480, 70) and not from the
    // lead's far end.
    DrawCommands(510, 20, QStringLiteral("c4 d30 l30 d20 c9 nl40 c3 d10 r30 d30"));
    DrawLine(0, 480, 41, 0, 3, 45, Black, QStringLiteral("BF"));
    DrawDot(510, 20, DarkRed);
    DrawDot(445, 70, Blue);
    DrawDot(510, 110, DarkCyan);
    markup(520, 15, QStringLiteral("Bsub(2)"), DarkRed);
    markup(520, 105, QStringLiteral("Bsub(1)"), DarkCyan);
    label(440, 55, QStringLiteral("E"), Blue);
    DrawArrowRight(480, 70, Blue, 6);
    label(510, 60, QStringLiteral("Symbol."), Black);

    // The stand-off ratio n = RB1 / (RB1 + RB2) = 0.7: RB1, between the
    // emitter and B1, is the larger of the two base resistances.
    DrawResistorVertical(400, 190, QStringLiteral("B2 = 3kOhms"), DarkRed, 0.0);
    DrawResistorVertical(400, 240, QStringLiteral("B1 = 7kOhms"), DarkCyan, 0.0);
    // Traces the emitter lead with its diode to the resistor junction at (400, 245), jumps up 56
    // to draw the VBB lead, then drops 106 to draw the common bottom line back to x = 300. The
    // dots below sit on the corners of this path, so lengths and dots must be changed together.
    DrawCommands(300, 245,
                 QStringLiteral("c0 r45 u10 m20,10 u10 d20 u10 m-20,10 u10 br20 r35 bu56 r140 bd106 l240 "));
    DrawDot(300, 245, DarkGreen);
    DrawDot(300, 295, DarkGreen);
    DrawDot(540, 189, DarkYellow);
    DrawDot(540, 295, DarkYellow);
    DrawSmallDot(400, 245, Black);
    DrawSmallDot(400, 295, Black);
    rising(300, 290, 13, DarkGreen, QStringLiteral("Vsub(E)"));
    rising(540, 290, 40, DarkYellow, QStringLiteral("Vsub(BB)"));
    label(260, 220, QStringLiteral("PN junction Vd = .6V"), DarkMagenta);
    DrawHorizontalDimension(410, 175, 60, DarkBlue, QStringLiteral("IB2"), 0, -1);
    DrawHorizontalDimension(320, 263, 25, DarkBlue, QStringLiteral("IE"), 0, -1);
    label(350, 300, QStringLiteral("UJT equivalent circuit"), Black);

    drawEmitterCharacteristic(0, 2);

    const double peak = peakEmitterVoltage(vbb);
    // The divisor is RB1 + RB2 = 7000 + 3000 ohms, so 10V gives 1mA.
    const double ib2 = vbb / 10000;
    const int16_t ratioEnd = fraction(-20, 240, QStringLiteral("Intrinsic stand-off ratio ( n )"), Red, true,
                                      QStringLiteral("RB1"), QStringLiteral("RB1 + RB2"));
    label(static_cast<Int16>(ratioEnd + 10), 240, QStringLiteral(" = .7"), Red);
    // Takes the same x and y as the fraction above, and its text stops right after the "n"; the
    // closing " )" would push the tail too far right.
    etaTail(-20, 240, QStringLiteral("Intrinsic stand-off ratio ( n"), Red, 3);
    const int16_t peakEnd = markup(10, 270, QStringLiteral("Vsub(Epeak)"), Magenta);
    label(peakEnd, 270, QStringLiteral("= Vd + (n \u00D7 VBB) = ") + voltageText(peak), Magenta);
    etaTail(peakEnd, 270, QStringLiteral("= Vd + (n"), Magenta, 3);
    const int16_t currentEnd = fraction(-20, 295, QStringLiteral("IB2"), DarkBlue, true, QStringLiteral("VBB"),
                                        QStringLiteral("RB1 + RB2"));
    label(static_cast<Int16>(currentEnd + 10), 295, QStringLiteral(" = ") + currentText(ib2), DarkBlue);

    // VBB as typed (2.655, not 2.66) in both steps.
    const worked::StepTexts peakRow = worked::step(
        {worked::typed(vbb)}, [](const double* v) { return 0.6 + 0.7 * v[0]; }, peak, voltageText);
    const worked::StepTexts currentRow = worked::step(
        {worked::typed(vbb)}, [](const double* v) { return v[0] / 10000; }, ib2, currentText);
    CalculationsPage page(*this, 148);
    calcFraction(10, 30, QStringLiteral("Intrinsic stand-off ratio ( n )"), true, QStringLiteral("7000"),
                 QStringLiteral("7000 + 3000"), QStringLiteral(" = .7"));
    etaTail(10, 30, QStringLiteral("Intrinsic stand-off ratio ( n"), worked::CalcColour, 6);
    const int16_t end = calcMarkup(10, 60, QStringLiteral("Vsub(Epeak)"));
    calcText(static_cast<Int16>(end + 10), 60,
             QStringLiteral("= .6 + (.7 \u00D7 ") + peakRow.operands[0] + QStringLiteral(")") + peakRow.tail());
    calcFraction(10, 90, QStringLiteral("IB2"), true, currentRow.operands[0], QStringLiteral("7000 + 3000"),
                 currentRow.tail());
}

// ---- Sub-topic 6: the UJT relaxation oscillator -----------------------------------------

double Oscillators::DrawUjtSawtoothCycle(double x0)
{
    // Plots one charge and one discharge and returns the x where the next cycle starts. Screen y
    // grows downwards, so the charge climbs from 26 × 9 = 234 to about 209, and the discharge
    // falls from 208 back to about 233.
    double last = x0;
    for (double v = 0; v <= 1.6; v += 0.01) {
        last = x0 + 30 * v;
        PlotPoint(last, 26 * (8 + std::pow(10.0, -v)), Cyan);
    }
    // Rounding gives a whole pixel whether or not the summed 0.01 steps reach 1.6 exactly: 47.7
    // and 48 both become 48. The discharge likewise adds 6, so a cycle starting on a whole pixel
    // is 54 wide.
    const double start = std::round(last);
    for (double v = 0; v <= 1.6; v += 0.01) {
        last = start + 4 * v;
        PlotPoint(last, 26 * (9 - std::pow(10.0, -v)), DarkBlue);
    }
    return std::round(last);
}

void Oscillators::DrawUjtOscillator()
{
    const double vbb = AppliedVoltage;
    const double r1 = ResistanceR;
    const double c1 = CapacitanceC;
    DrawCommands(110, 80, QStringLiteral("c0 d30 l30 d20 nl37 d10 r30 d30"));
    DrawArrowRight(80, 130, Black, 6);
    label(60, 115, QStringLiteral("E"), Black);
    DrawLine(0, 80, 101, 0, 3, 45, Black, QStringLiteral("BF"));
    markup(120, 75, QStringLiteral("Bsub(2)"), Black);
    markup(120, 165, QStringLiteral("Bsub(1)"), Black);
    label(120, 110, QStringLiteral("Vd = .6V"), DarkGrey);
    label(120, 122, QStringLiteral("n = .7"), DarkGrey);
    // One pen path for the supply rail, the left branch and the ground line. The two bd40 moves
    // leave room for the R1 and C1 symbols and bu55 skips over Rout, ending with the output lead
    // at (160, 160).
    DrawCommands(200, 25, QStringLiteral("c0 l90 nd60 l65 d20 bd40 d90 bd40 d20 r65 nr90 u20 bu55 r50"));
    // Long values end before the UJT's base lead and the dotted discharge
    // path beside C1: smaller, and C1's unit under its number where even
    // that is not enough.
    DrawResistorVertical(45, 35, QStringLiteral("1"), Blue, worked::typedText(r1, resistanceText), 107);
    DrawCapacitorVertical(45, 170, QStringLiteral("1"), DarkMagenta, QString(), c1);
    dimensions::printBefore(60, 198, worked::typedText(c1, capacitanceText), DarkMagenta, 95, 7, 4, 8, false);
    DrawResistorVertical(110, 170, QStringLiteral("out"), Blue, 250.0);
    DrawDot(160, 160, DarkRed);
    label(140, 140, QStringLiteral("Output"), DarkRed);
    DrawDot(200, 25, DarkYellow);
    DrawDot(200, 234, DarkYellow);
    rising(200, 229, 93, DarkYellow, QStringLiteral("Vsub(BB)"));
    // The discharge path from C1 through the emitter, in the dark blue of the falling part of the
    // sawtooth. The cyan charging path below matches the rising part in the same way.
    DrawCommands(50, 185, QStringLiteral("y2 c1 u35 r47 d80"));
    DrawArrowDown(97, 230, DarkBlue, 6);
    DrawCommands(25, 30, QStringLiteral("y2 c11 d180"));
    DrawArrowDown(25, 210, Cyan, 6);
    DrawEarth(150, 235);
    // Naming std::pair in the first element fixes the list's type, which lets the rest be plain
    // braces.
    for (auto [x, y] : {std::pair{45, 130}, {150, 235}, {110, 25}, {110, 160}, {110, 235}})
        DrawSmallDot(static_cast<Int16>(x), static_cast<Int16>(y), Black);

    DrawCommands(340, 180, QStringLiteral("c0 d60 r170 bu5 y3 c8 l170"));
    DrawArrowUp(340, 180, Black, 6);
    DrawArrowRight(510, 240, Black, 7);
    label(515, 233, QStringLiteral("Time"), Black);
    label(350, 180, QStringLiteral("Voltage across C1"), Black);
    markup(285, 225, QStringLiteral("Vsub(EB1 sat)"), Black);
    // TextOffsetX is added here because the points are plotted one by one, while the axes above
    // pass plain 340. The three cycles then start 0, 54 and 108 pixels along and end at 162,
    // inside the 170 pixel time axis.
    double x0 = static_cast<double>(TextOffsetX) + 340;
    for (int cycle = 0; cycle < 3; ++cycle)
        x0 = DrawUjtSawtoothCycle(x0);
    // Each pulse takes r49 + r5 = 54 pixels, the width of one sawtooth cycle, so that the pulses
    // stay under the discharges. A change to the sawtooth's width needs the same change here.
    DrawCommands(340, 280, QStringLiteral("c4 r49 u20 r5 d20 r49 u20 r5 d20 r49 u20 r5 d20 r5"));
    markup(350, 290, QStringLiteral("Output developed across Rsub(out)"), DarkRed);
    DrawHorizontalDimension(400, 260, 18, Red, QStringLiteral("t"), -1, -1);

    drawEmitterCharacteristic(100, 3);
    markup(285, 110, QStringLiteral("Vsub(EB1 sat)"), Black);
    DrawLine(3, 350, 118, 0, 200, 0, LightGrey);

    // t = C1 R1 ln((VBB - VEB1sat) / (VBB - n VBB - Vd)), the natural
    // logarithm itself (e = 2.71828 is only its base named): the charge from the
    // valley at 2.5V up to the peak point.  At 2.5V and below the charge
    // never passes the valley, the device cannot fire and there is no period
    // (below 2V the ratio's two negative terms would give one).
    const double ratio = (static_cast<double>(vbb) - 2.5) / (vbb - vbb * 0.7 - 0.6);
    // The ratio is worked out before VBB is tested, and its divisor comes to about zero at 2V. The
    // tests here let only a finite, positive ratio reach std::log; otherwise t holds no value and
    // carries the undefined text.
    const WorkedResult t = vbb > 2.5 && std::isfinite(ratio) && ratio > 0
                               ? singleResult(static_cast<double>(c1) * r1 * std::log(ratio))
                               : WorkedResult{std::nullopt, undefinedText()};
    // The reciprocal is taken only when t has a value, since dereferencing a failed result would
    // be invalid. Otherwise the frequency takes over t's failure.
    const WorkedResult f = t ? quotientResult(1.0, *t) : failedWith(t);
    // This line is printed in three parts, each starting from the x the previous one returned, so
    // the order of the calls matters.
    const int16_t logEnd = markup(10, 260, QStringLiteral("t = C1 \u00D7 R1 \u00D7 Ln"), Red);
    const int16_t ratioEnd = fraction(logEnd, 260, QStringLiteral("("), Red, false, QStringLiteral("VBB - VEB1sat"),
                                      QStringLiteral("VBB - n \u00D7 VBB - Vd"));
    label(static_cast<Int16>(ratioEnd + 5), 260, QStringLiteral(") = ") + resultText(t, timeText), Red);
    const int16_t frequencyEnd =
        fraction(-20, 290, QStringLiteral("Frequency"), DarkGreen, true, QStringLiteral("1"), QStringLiteral("t"));
    label(static_cast<Int16>(frequencyEnd + 10), 290,
          QStringLiteral(" = ") + resultText(f, unitText<valueKinds::FormatFrequencyPrefixed>), DarkGreen);

    CalculationsPage page(*this, 148);
    // C1, R1 and VBB as typed.
    const QString c1Typed = worked::typedText(c1, worked::plainNumber);
    const QString r1Typed = worked::typedText(r1, worked::plainNumber);
    const QString vbbTyped = worked::typedText(vbb, worked::plainNumber);
    const int16_t end
        = calcMarkup(10, 30, QStringLiteral("t = ") + c1Typed + Times + r1Typed + QStringLiteral(" \u00D7 Ln"));
    // The fraction a size or two smaller where typed values of many figures
    // would carry it past the page.
    calcFraction(static_cast<Int16>(end + 10), 30, QStringLiteral("("), false, vbbTyped + QStringLiteral(" - 2.5V"),
                 vbbTyped + QStringLiteral(" - .7 \u00D7 ") + vbbTyped + QStringLiteral(" - .6"), QStringLiteral(")"));
    // The period on a row of its own: the worked line is too long for one.
    calcText(10, 60, QStringLiteral("t") + worked::step({}, {}, t, {timeText, worked::ResultForm::Restated}).tail());
    calcMarkup(10, 90, QStringLiteral("Natural Log, Ln = Logsub(e), e = 2.71828"));
    // The period result itself is the operand, so v[0] is t and the number printed under the 1
    // comes from the same result as the row above.
    const worked::StepTexts frequencyRow = worked::step({worked::Operand(t)}, [](const double* v) { return 1 / v[0]; },
                                                        f, unitText<valueKinds::FormatFrequencyPrefixed>);
    calcFraction(10, 120, QStringLiteral("Frequency"), true, QStringLiteral("1"), frequencyRow.operands[0],
                 frequencyRow.tail());
}
