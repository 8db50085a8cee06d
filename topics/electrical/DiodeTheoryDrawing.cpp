#include "topics/electrical/DiodeTheory.h"

#include "library/WorkedRows.h"
#include "library/WorkedStep.h"
#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <cmath>

using namespace worked;

namespace {

constexpr int16_t Solid = 0;
constexpr int16_t Dotted = 2;
constexpr double Degrees = RadiansPerDegree;

// The calculations page of the biased junctions and the forward resistance.
constexpr int CalcboxHeight = 148;

// The bias at which the forward model's junction barrier gives way.
constexpr double KneeVoltage = 0.6;
// The reverse model's leakage current and its current past breakdown.
constexpr double LeakageCurrent = 0.00000001;
constexpr double BreakdownCurrent = 0.1;

// "a", "+" and such, with ten blanks between them.
QString spaced(const char* left, const char* right, int blanks = 10)
{
    return QString::fromUtf8(left) + QString(blanks, QLatin1Char(' ')) + QString::fromUtf8(right);
}

void box(double x, double y, double width, double height, int32_t colour, const char* mode)
{
    DrawLine(Solid, x, y, 0, width, height, colour, QString::fromUtf8(mode));
}

void disc(double x, double y, double radius, int32_t colour)
{
    DrawCircle(-2, x, y, radius, colour);
}

// The "+ hole", "+ ion", "- electron", "- ion" legend from its top at y.
void drawCarrierLegend(int16_t y)
{
    disc(376, y + 9, 2, DarkGreen);
    disc(370, y + 15, 4, DarkRed);
    disc(376, y + 34, 2, Blue);
    disc(370, y + 40, 4, DarkBlue);
    label(380, y, QStringLiteral("+ hole"), DarkGreen);
    label(380, y + 10, QStringLiteral("+ ion"), DarkRed);
    label(382, y + 25, QStringLiteral("- electron"), Blue);
    label(382, y + 35, QStringLiteral("- ion"), DarkBlue);
}

// A battery and diode in a small panel: the bias symbols of the junction
// drawings, from (x, y) in the colour; the battery's plates as given.
void drawBiasSymbol(int16_t x, int16_t y, int32_t colour, const QString& battery)
{
    const QString c = QStringLiteral("C") + NumberText(static_cast<int16_t>(colour));
    DrawCommands(x, y, c + QStringLiteral(" R30 BR17 M-17,-10 D20 M+17,-10 U10 D20 U10 R34"));
    DrawCommands(x, y, c + QStringLiteral(" D30 R35 ") + battery + QStringLiteral(" R35 U30"));
}

const QString LongPlateFirst = QStringLiteral("U15 D30 U15 BR10 U10 D20 U10");
const QString ShortPlateFirst = QStringLiteral("U10 D20 U10 BR10 U15 D30 U15");

} // namespace

void DiodeTheory::DrawCarrierColumn(int16_t x, int16_t y, int32_t ionColour, int32_t carrierColour)
{
    for (int k = 0; k < 4; ++k) {
        disc(x, y + 10 * k, 4, ionColour);
        disc(x + 6, y - 6 + 10 * k, 2, carrierColour);
    }
}

// ---- Sub-topic 0: the characteristic ------------------------------------------

void DiodeTheory::DrawJunctionCharacteristics()
{
    DrawCommands(195, 60, QStringLiteral("C8 D120 U60 BL80 R160"));
    label(97, 110, QStringLiteral("-V"), Black);
    label(190, 40, QStringLiteral("+I"), Black);
    label(280, 110, QStringLiteral("+V"), Black);
    label(190, 180, QStringLiteral("-I"), Black);

    DrawLine(Solid, 195, 120, 0, 15, 0, DarkRed);
    DrawCircle(0, 210, 104, 20, DarkRed, 270 * Degrees, 350 * Degrees);
    DrawLine(Solid, 230, 107, 0, 5, -70, DarkRed);
    DrawLine(Solid, 195, 120, 0, -100, 3, DarkBlue);
    DrawCircle(0, 95, 131, 10, DarkBlue, 90 * Degrees, 180 * Degrees);
    DrawLine(Solid, 85, 131, 0, -10, 60, DarkBlue);

    DrawLine(Dotted, 90, 100, 0, 0, 100, DarkYellow);
    label(100, 160, QStringLiteral("Reverse"), DarkYellow, true);
    label(100, 170, QStringLiteral("Breakdown"), DarkYellow, true);
    label(100, 180, QStringLiteral("Voltage."), DarkYellow, true);
    label(30, 50, QStringLiteral("Reverse Bias"), DarkBlue, true);
    label(280, 50, QStringLiteral("Forward Bias"), DarkRed, true);
    DrawLine(Dotted, 230, 130, 0, 0, -80, DarkGreen);
    label(240, 128, QStringLiteral("Forward Conduction"), DarkGreen, true);

    // The two bias panels.
    box(430, 25, 120, 100, Cyan, "BF");
    box(430, 25, 120, 100, DarkBlue, "B");
    label(465, 36, spaced("a", "k"), DarkBlue);
    label(468, 77, spaced("-", "+"), DarkBlue);
    drawBiasSymbol(450, 60, DarkBlue, ShortPlateFirst);
    label(440, 110, QStringLiteral("Reverse Biased"), DarkBlue);
    box(430, 145, 120, 100, Cyan, "BF");
    box(430, 145, 120, 100, DarkRed, "B");
    label(465, 156, spaced("a", "k"), DarkRed);
    label(468, 197, spaced("+", "-"), DarkRed);
    drawBiasSymbol(450, 180, DarkRed, LongPlateFirst);
    label(440, 230, QStringLiteral("Forward Biased"), DarkRed);

    // The junction block with its carriers.
    box(100, 240, 200, 50, Black, "B");
    box(89, 240, 10, 50, DarkBlue, "BF");
    box(301, 240, 10, 50, DarkBlue, "BF");
    DrawLine(Dotted, 200, 240, 0, 0, 50, Blue);
    DrawCommands(60, 265, QStringLiteral("C0 R29 BR222 R29 "));
    label(55, 215, QStringLiteral("p-type (trivalent atoms)"), Black);
    label(225, 215, QStringLiteral("n-type (pentavalent atoms)"), Black);
    for (int k = 0; k < 4; ++k) {
        DrawCarrierColumn(static_cast<int16_t>(170 - 20 * k), 250, DarkRed, DarkGreen);
        DrawCarrierColumn(static_cast<int16_t>(230 + 20 * k), 250, DarkBlue, Blue);
    }
    DrawCarrierColumn(190, 250, DarkRed, White);
    DrawCarrierColumn(210, 250, DarkBlue, White);
    drawCarrierLegend(257);
    DrawLine(Dotted, 180, 230, 0, 0, 70, Black);
    DrawLine(Dotted, 220, 230, 0, 0, 70, Black);
    label(190, 295, QStringLiteral("p-n"), Black);
    label(176, 305, QStringLiteral("junction"), Black);
}

// ---- Sub-topic 1: the simple circuit -----------------------------------------

void DiodeTheory::DrawCircledDiode(int16_t x, int16_t y, int16_t forward)
{
    DrawCircle(0, x + 5, y, 15, Red);
    label(x - 21, y - 15, forward != 0 ? spaced("a", "k", 12) : spaced("k", "a", 12), Red);
    if (forward != 0) {
        DrawCommands(x - 20, y, QStringLiteral("c12 r18 u7 m+12,+7 r15 l15 m-12,+7 u7"));
        box(x + 11, y - 7, 2, 14, Red, "BF");
    } else {
        DrawCommands(x - 18, y, QStringLiteral("c12 r18 m+12,-7 d7 r15 l15 d7 m-12,-7"));
        box(x - 3, y - 7, 2, 14, Red, "BF");
    }
}

void DiodeTheory::DrawSimpleDiodeCircuit()
{
    int16_t batteryTop = 120;
    DrawBattery(70, batteryTop, 4, -1);
    DrawCommands(70, 120, QStringLiteral("c0 U50 R40 br30 r40 D58 bd25 d58 L110 U49"));
    label(130, 148, QStringLiteral("100mA"), Blue);

    box(220, 70, 170, 165, Cyan, "BF");
    box(220, 70, 170, 165, Red, "B");
    label(272, 80, QStringLiteral("Symbols"), DarkBlue, true);
    // The heading ends a gap above the first symbol's triangle, whose top
    // stands at y 113, measured as printed.
    const QString anodeCathode = QStringLiteral("ANODE-CATHODE");
    const double headingHeight = clearplace::textSize(anodeCathode).height();
    label(245, static_cast<int16_t>(std::min(105.0, std::floor(113 - 2 - headingHeight))), anodeCathode, DarkBlue);
    DrawCommands(283, 120, QStringLiteral("c2 l20 r30 u7 m+12,+7 r30 l30 m-12,+7 u7 br2 bd2 p2,2"));
    box(305, 113, 2, 14, DarkGreen, "BF");
    label(290, 138, QStringLiteral("OR"), DarkBlue);
    DrawCommands(283, 160, QStringLiteral("c9 l20 r70 l40 u7 m+12,+7 m-12,+7 u7"));
    box(305, 153, 2, 14, Blue, "BF");
    label(290, 175, QStringLiteral("OR"), DarkBlue);
    DrawCircle(0, 300, 200, 15, Red);
    DrawCommands(283, 200, QStringLiteral("c12 l20 r70 l40 u7 m+12,+7 m-12,+7 u7"));
    box(305, 193, 2, 14, Red, "BF");

    // A real diode with its cathode band.
    label(385, 35, spaced("ANODE (a)", "CATHODE (k)"), DarkGrey);
    box(450, 50, 50, 14, Black, "B");
    DrawLine(Solid, 420, 57, 0, 30, 0, Black);
    DrawLine(Solid, 500, 57, 0, 30, 0, Black);
    box(485, 50, 5, 14, Black, "BF");
    label(457, 105, spaced("(a)", "(k)", 11), DarkGrey);
    DrawCommands(470, 120, QStringLiteral("c0 l40 r50 u7 m+12,+7 r50 l50 m-12,+7 u7 br2 bd2 p8,8"));
    box(493, 113, 2, 14, Black, "BF");

    label(118, 35, QStringLiteral("D1"), Red);
    label(108, 45, QStringLiteral("IN4001"), Red);

    const bool forward = ForwardBiased != 0;
    Trigger.ifPresent(0, [&](CommandButton* button) {
        button->setCaption(forward ? QStringLiteral("Reverse Biased") : QStringLiteral("Forward Biased"));
    });
    label(40, 250, forward ? QStringLiteral("Forward Biased Diode.") : QStringLiteral("Reverse Biased Diode."),
          Black, true, TextSize, 1);
    DrawCircledDiode(119, 70, forward ? -1 : 0);
    DrawLamp(180, 140, forward ? Yellow : LightGrey); // once, lit or not
}

// ---- Sub-topics 2 and 3: the biased junctions ----------------------------------

void DiodeTheory::drawBiasedJunction(int16_t w, int32_t junctionColour, int16_t nTypeX, SketchColours sketch)
{
    box(100, 50, 200, 50, Black, "B");
    box(89, 50, 10, 50, DarkBlue, "BF");
    box(301, 50, 10, 50, DarkBlue, "BF");
    DrawLine(Dotted, 200, 50, 0, 0, 50, junctionColour);
    DrawCommands(60, 75, QStringLiteral("C0 R29 BR222 R29 "));
    label(130, 25, QStringLiteral("p type"), Black);
    label(nTypeX, 25, QStringLiteral("n type"), Black);
    label(178, 30, QStringLiteral("Junction"), Black);
    drawCarrierLegend(27);
    // The depletion region's edges start below the "Junction" label.
    DrawLine(Dotted, 200 - w, 44, 0, 0, 66, Black);
    DrawLine(Dotted, 200 + w, 44, 0, 0, 66, Black);
    DrawCommands(472, 68,
                 QStringLiteral("C") + NumberText(static_cast<int16_t>(sketch.axes))
                     + QStringLiteral(" D100 U50 BL70 R140"));
    label(385, 108, QStringLiteral("-V"), sketch.volts);
    label(470, 50, QStringLiteral("+I"), sketch.amperes);
    label(545, 108, QStringLiteral("+V"), sketch.volts);
    label(470, 170, QStringLiteral("-I"), sketch.amperes);
}

void DiodeTheory::drawResultBox(int16_t x, int16_t y, int16_t leftmost, const QString (&lines)[3],
                                const int32_t (&colours)[3])
{
    // The box holds its widest line with a margin either side: a long typed
    // value widens it, and it moves left to stay on the picture, though
    // never onto what stands beside it.
    constexpr int16_t Margin = 10;
    const auto width
        = static_cast<int16_t>(std::max(190, WidestText({lines[0], lines[1], lines[2]}, TextSize, false) + 2 * Margin));
    const int16_t left = std::max(leftmost, FitRightEdge(x, width));
    box(left, y, width, 60, LightGrey, "BF");
    box(left, y, width, 60, Black, "B");
    for (int k = 0; k < 3; ++k)
        label(left + Margin, y + 10 + 15 * k, lines[k], colours[k]);
}

void DiodeTheory::DrawForwardBiasedJunction()
{
    const double v = DiodeVoltage;
    const bool conducting = !(v < KneeVoltage);
    // Below the knee the junction's resistance falls exponentially with the
    // bias; above it the diode's slope resistance is 60 ohms.
    double resistance = 60;
    if (!conducting) {
        const double e = std::exp(1.0 - v);
        resistance = std::pow(e, 10.0) + 100.0;
    }
    assignStep(DiodeCurrent, quotientStep(v, resistance));
    // No bias drives no current; the junction still has the model's
    // resistance.
    DiodeResistance = quotientStep(v, DiodeCurrent).value_or(resistance);

    const int16_t w = conducting ? 5 : 20;
    drawBiasedJunction(w, DarkYellow, 245, {DarkGrey, Black, Black});
    for (int k = 0; k < 4; ++k) {
        DrawCarrierColumn(static_cast<int16_t>(170 - 20 * k), 60, DarkRed, DarkGreen);
        DrawCarrierColumn(static_cast<int16_t>(230 + 20 * k), 60, DarkBlue, Blue);
    }
    DrawCarrierColumn(190, 60, DarkRed, conducting ? DarkGreen : White);
    DrawCarrierColumn(210, 60, DarkBlue, conducting ? Blue : White);

    DrawCommands(60, 75, QStringLiteral("C0 D70 R135 ") + LongPlateFirst + QStringLiteral(" R135 U70"));
    label(180, 130, spaced("+", "-"), Black);
    DrawHorizontalDimension(120, 115, 85, DarkBlue, QStringLiteral("Electron Direction."), -1, 0);

    label(135, 152, spaced("a", "k"), DarkRed);
    label(138, 187, spaced("+", "-"), DarkRed);
    drawBiasSymbol(120, 170, DarkRed, LongPlateFirst);
    label(115, 220, QStringLiteral("Forward Biased"), DarkRed);

    DrawCircle(0, 473, 102, 20, Blue, 270 * Degrees, 360 * Degrees);
    DrawLine(Solid, 494, 102, 0, 5, -50, Blue);
    DrawLine(Solid, 472, 119, 0, -50, 3, Blue);
    DrawCircle(0, 422, 130, 10, Blue, 90 * Degrees, 180 * Degrees);
    DrawLine(Solid, 412, 130, 0, -5, 40, Blue);

    const double h = 25 * std::fabs(v);
    DrawLine(Dotted, 475, 115 - h, 0, 30, 0, Red);
    label(505, 105 - h, QStringLiteral("+I"), Red);

    const QString lines[3] = {QStringLiteral("+I = ") + currentText(DiodeCurrent),
                              QStringLiteral("Forward Bias = ") + TrimBlanks(typedText(v, voltageText)),
                              QStringLiteral("Diode Resistance = ") + resistanceText(DiodeResistance)};
    const int16_t formulaEnd = fraction(-20, 250, QStringLiteral("Diode Forward Current"), Red, true,
                                        QStringLiteral("Bias Voltage."), QStringLiteral("Diode Slope Resistance."));
    drawResultBox(350, 200, static_cast<int16_t>(formulaEnd + 10), lines, {Red, DarkRed, Blue});
    label(-20, 280, QStringLiteral("Note: values are selected to demonstrate principle only. To see the effect on"),
          Black);
    label(-20, 295, QStringLiteral("the width of the depletion region, input values above and below 0.6V"), Black);

    const StepTexts currentStep = step({typed(v), DiodeResistance}, [](const double* x) { return x[0] / x[1]; },
                                       static_cast<double>(v) / DiodeResistance, {currentText, ResultForm::Restated});
    CalculationsPage page(*this, CalcboxHeight);
    // A tail too long for the page's line (a tiny current in exponent form)
    // goes on the line below the fraction.
    const QString tail = currentStep.tail();
    const int16_t end = calcFraction(10, 25, QStringLiteral("Diode Forward Current"), true, currentStep.operands[0],
                                     currentStep.operands[1]);
    const int tailWidth = MarkupWidth(tail, TextSize, false).value_or(0);
    if (CurrentPicture && end + 10 + tailWidth > CurrentPicture->scaleWidth() - 5)
        calcText(40, 70, tail.trimmed());
    else
        calcText(end + 10, 25, tail);
}

void DiodeTheory::DrawReverseBiasedJunction()
{
    const double v = DiodeVoltage;
    // Each 10 V band of reverse bias depletes another pair of columns; from
    // 41 V the junction breaks down.
    DiodeCurrent = LeakageCurrent;
    int16_t w = 20;
    if (v >= 41) {
        w = 100;
        DiodeCurrent = BreakdownCurrent;
    } else if (v >= 31) {
        w = 80;
    } else if (v >= 21) {
        w = 60;
    } else if (v >= 11) {
        w = 40;
    }
    assignStep(DiodeResistance, quotientStep(v, DiodeCurrent));

    drawBiasedJunction(w, Cyan, 240, {Black, DarkRed, DarkBlue});
    const int depleted = w / 20;
    for (int k = 0; k < 5; ++k) {
        const bool empty = k < depleted;
        DrawCarrierColumn(static_cast<int16_t>(190 - 20 * k), 60, empty ? LightGrey : DarkRed,
                          empty ? White : DarkGreen);
        DrawCarrierColumn(static_cast<int16_t>(210 + 20 * k), 60, empty ? LightGrey : DarkBlue,
                          empty ? White : Blue);
    }

    DrawCommands(60, 75, QStringLiteral("C0 D70 R135 ") + ShortPlateFirst + QStringLiteral(" R135 U70"));
    label(180, 130, spaced("-", "+"), Black);
    label(155, 171, spaced("a", "k"), DarkGreen);
    label(158, 207, spaced("-", "+"), DarkGreen);
    drawBiasSymbol(140, 190, DarkGreen, ShortPlateFirst);
    label(130, 240, QStringLiteral("Reverse Biased"), DarkGreen);

    DrawLine(Solid, 472, 118, 0, 5, 0, Black);
    DrawCircle(0, 477, 111, 10, Black, 270 * Degrees, 360 * Degrees);
    DrawLine(Solid, 487, 111, 0, 4, -45, Black);
    DrawLine(Solid, 472, 119, 0, -50, 3, Red);
    DrawCircle(0, 422, 129, 10, Red, 90 * Degrees, 180 * Degrees);
    DrawLine(Solid, 412, 129, 0, -5, 40, Red);

    const int16_t xm = static_cast<int16_t>(roundHalfEven(475 - w / 1.5));
    DrawLine(Dotted, xm, 93, 0, 0, 50, DarkRed);
    // The reading ends just left of its mark and of the current axis (472);
    // a reading that would straddle the reverse curve (its stroke from
    // (412, 129) to (407, 169) runs from x 410 to 408.5 through the reading's
    // line) ends left of that curve instead.
    // The bias as typed, with every figure the current is worked from.
    const QString reading = typedText(v, voltageText);
    const int readingWidth = MarkupWidth(reading, TextSize, false).value_or(0);
    int readingRight = std::min<int>(xm, 472) - 3;
    if (readingRight - readingWidth < 410.5 && readingRight > 408)
        readingRight = 403;
    int16_t plain = 0;
    PrintTextRightAligned(readingRight, 145, reading, DarkRed, TextSize, plain);

    const QString lines[3] = {QStringLiteral("-I = -") + TrimBlanks(currentText(DiodeCurrent)),
                              QStringLiteral("Reverse Bias = -") + TrimBlanks(reading),
                              QStringLiteral("Resistance = ") + resistanceText(DiodeResistance)};
    const int16_t formulaEnd = fraction(-20, 260, QStringLiteral("Diode Reverse Current"), DarkBlue, true,
                                        QStringLiteral("Reverse Bias Voltage."),
                                        QStringLiteral("Diode Slope Resistance."));
    drawResultBox(370, 210, static_cast<int16_t>(formulaEnd + 10), lines, {DarkBlue, DarkRed, Blue});
    label(-20, 284, QStringLiteral("Note: values are selected to demonstrate principle only. To see the effect on"),
          Black);
    label(-20, 298, QStringLiteral("the width of the depletion region, input reverse bias voltages up to 50V"),
          Black);

    CalculationsPage page(*this, CalcboxHeight);
    // The reverse bias is worked as the negative voltage it is.
    calcFraction(10, 25, QStringLiteral("Diode Reverse Current"), true, typedText(-v, numberText), numberText(DiodeResistance),
                 QStringLiteral(" = -") + TrimBlanks(numberText(DiodeCurrent)) + QStringLiteral(" = -")
                     + TrimBlanks(currentText(DiodeCurrent)));
}

// ---- Sub-topic 4: the forward resistance ----------------------------------------

void DiodeTheory::DrawForwardResistanceGrid()
{
    for (int x = 70; x <= 520; x += 10)
        DrawLine(Solid, x, 20, -1, x, 380, LightGrey);
    for (int y = 20; y <= 380; y += 10)
        DrawLine(Solid, 70, y, -1, 520, y, LightGrey);
    for (int x = 70; x <= 520; x += 50)
        DrawLine(Solid, x, 382, 0, 0, -5, DarkGrey);
    for (int y = 20; y <= 360; y += 20)
        DrawLine(Solid, 68, y, 0, 5, 0, DarkGrey);
    DrawLine(Solid, 70, 10, -1, 70, 380, DarkGrey);
    DrawLine(Solid, 70, 380, -1, 520, 380, DarkGrey);

    double amperes = 0;
    for (int k = 0; k <= 18; ++k) {
        PrintTextRightAligned(55, 369 - 20 * k, currentText(amperes), DarkBlue, TextSize, 0);
        amperes += 0.001;
    }
    double volts = 0;
    for (int k = 0; k <= 9; ++k) {
        label(61 + 50 * k, 385, numberText(volts) + QStringLiteral("V"), DarkRed);
        volts += 0.1;
    }

    // The characteristic belongs to the grid: the flat line, the knee and
    // the steep line stay joined at every text zoom step.
    DrawLine(Solid, 70, 380, -1, 324, 378, Red);
    double aspect = 2.5;
    DrawCircle(0, 325, 128, 250, Red, 270 * Degrees, 340 * Degrees, aspect);
    DrawLine(Solid, 419, 214, 0, 20, -195, Red);
}

void DiodeTheory::DrawDiodeForwardResistance()
{
    const double x = 50 * DiodeVoltage;
    const double y = 2 * 1000 * DiodeCurrent;
    const double px = 10 * x + 70;
    const double py = 380 - 10 * y;

    DrawForwardResistanceGrid();
    DrawLine(Dotted, px, py, -1, 70, py, DarkBlue);
    DrawLine(Dotted, px, py, -1, px, 380, DarkBlue);
    DrawLine(Dotted, px, py, 0, 15, 0, DarkBlue);
    DrawLine(Dotted, px, py, 0, 0, -15, DarkBlue);
    DrawSmallDot(px, py, DarkBlue);

    // No current through the point leaves its resistance undefined.
    const WorkedResult resistance = quotientResult(DiodeVoltage, DiodeCurrent);
    assignResult(DiodeResistance, resistance);

    // The resistance worked from V and I as typed, in double: a quotient on
    // a decimal half (0.9 / 0.000768 = 1171.875) rounds away from zero.
    // A negative one (a reversed current) shows its size, as the formatter does.
    const double trueResistance = typedValue(DiodeVoltage) / typedValue(DiodeCurrent);
    const StepTexts resistanceStep
        = step({typed(DiodeVoltage), typed(DiodeCurrent)}, [](const double* v) { return v[0] / v[1]; },
               {resistance, trueResistance}, {resistanceText, ResultForm::Restated});
    const QString resistanceValue
        = resistance ? exactText(std::abs(trueResistance), resistanceText) : resistance.failure;

    // The white box grows to hold a long result, so that no grid line runs
    // through it.
    const QString resistanceShown = QStringLiteral(" = ") + resistanceValue;
    box(120, 60, 240, 100, White, "BF");
    // V and I with every figure typed: the resistance beside them is worked
    // from these.
    label(140, 80, QStringLiteral("V = ") + typedText(DiodeVoltage, voltageText), DarkRed);
    label(140, 100, QStringLiteral("I = ") + typedText(DiodeCurrent, currentText), DarkBlue);
    const int16_t end = fraction(140, 125, QStringLiteral("Forward resistance"), DarkGreen, true, QStringLiteral("V"),
                                 QStringLiteral("I"));
    const int resultEnd = end + 10 + MarkupWidth(resistanceShown, TextSize, false).value_or(0);
    if (resultEnd + 10 > 360)
        box(360, 60, resultEnd + 10 - 360, 100, White, "BF");
    label(end + 10, 125, resistanceShown, DarkGreen);

    CalculationsPage page(*this, CalcboxHeight);
    calcFraction(10, 30, QStringLiteral("Forward resistance"), true, resistanceStep.operands[0],
                 resistanceStep.operands[1], resistanceStep.tail());
}
