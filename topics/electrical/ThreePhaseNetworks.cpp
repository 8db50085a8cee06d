#include "topics/electrical/ThreePhase.h"
#include "library/WorkedRows.h"
#include "topics/electrical/DimensionLabels.h"

#include "library/WorkedStep.h"
#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <limits>
#include <optional>
#include <vector>

using namespace worked;

namespace {

const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral("\u00D7");
const QString Phi = QStringLiteral("\u00F8");

QString angleText(double degrees)
{
    return unitText<FormatAngle>(degrees);
}

QString frequencyText(double hertz)
{
    QString text;
    FormatFrequency(hertz, text, 0);
    return text;
}

// One impedance of the transformation with its formula.
struct Conversion {
    const char* name;
    QString numerator;      // the formula's numerator in letters
    QString denominator;
    QString numberNumerator; // and in numbers, for the page: %1, %2 and %3
    QString numberDenominator; // stand for the three values as typed
    WorkedResult result;
    double value = 0;       // its true value
    Work work = {};         // worked from the three values
};

// The rows of a root's worked value: "name = √(under)" and `gap` units
// after the root's bar `tail`, at the largest size code down to 7 at which
// the row ends inside the picture's right edge.  Where it does not and
// `mayWrap`, the tail goes on the line below, under the name's "=", and the
// root takes the largest size down to 5 at which it fits alone; else the
// row goes down to 5 whole.  Returns how far the rows reach below a single
// row.
constexpr int WrappedTailDrop = 20;

int rootRows(int x, int y, const QString& name, int32_t colour, const QString& under, const QString& tail, int gap,
             bool mayWrap)
{
    constexpr int16_t Margin = 4;
    constexpr int16_t Readable = 7;
    constexpr int16_t Smallest = 5;
    // As PrintSquareRoot sets it out: the name, two size codes for the
    // sign, the text under the bar, and the bar's end within a size code of
    // the text's.
    const auto fits = [&](int16_t size, bool withTail) {
        int width = WidestText({name + QStringLiteral(" = ")}, size, false) + 3 * size + WidestText({under}, size, false);
        if (withTail)
            width += gap + WidestText({tail}, size, false);
        return FitRightEdge(static_cast<int16_t>(x), static_cast<int16_t>(width), Margin) == x;
    };
    const auto largestFitting = [&](bool withTail, int16_t smallest) {
        int16_t size = TextSize;
        while (size > smallest && !fits(size, withTail))
            --size;
        return size;
    };
    const int16_t wholeSize = largestFitting(true, Readable);
    if (!fits(wholeSize, true) && mayWrap) {
        const int16_t rootSize = largestFitting(false, Smallest);
        PrintSquareRoot(x, y, rootSize, name, colour, -1, under, 0);
        label(x + WidestText({name + QStringLiteral(" ")}, rootSize, false), y + WrappedTailDrop, tail.trimmed(),
              colour, false, rootSize);
        return WrappedTailDrop;
    }
    const int16_t size = fits(wholeSize, true) ? wholeSize : largestFitting(true, Smallest);
    PrintSquareRoot(x, y, size, name, colour, -1, under, 0);
    label(worked::printEnd() - TextOffsetX + gap, y, tail, colour, false, size);
    return 0;
}

// A formula in numbers: %1, %2 and %3 replaced by the three values' texts.
QString inNumbers(QString formula, const QVector<QString>& values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        formula.replace(QStringLiteral("%") + QString::number(i + 1), values.at(i));
    return formula;
}

} // namespace

// ---- Sub-topic 5 ---------------------------------------------------------------

void ThreePhase::DrawStarDeltaTransformation()
{
    // The star network.
    DrawCommands(120, 50, QStringLiteral("c15 d27 bd41 d24 m-20,12 bm-35,24 m-20,12 br149 m-20,-12 bm-35,-24 m-20,-12"));
    label(117, 30, QStringLiteral("R"), Red, true);
    // The star's terminal names under its arms' ends.
    constexpr int16_t StarB = 32;
    constexpr int16_t StarY = 202;
    label(StarY, 195, QStringLiteral("Y"), Yellow, true);
    label(StarB, 195, QStringLiteral("B"), Blue, true);
    DrawDot(120, 50, Red);
    DrawDot(45, 191, Blue);
    DrawDot(195, 191, Yellow);
    DrawLine(0, 113, 76, 0, 14, 41, White, QStringLiteral("B"));
    DrawCommands(100, 154, QStringLiteral("c15 m-5,-7 m-35,22 m10,14 m35,-22 m-5,-7"));
    DrawCommands(140, 154, QStringLiteral("c15 m5,-7 m35,22 m-10,14 m-35,-22 m5,-7"));

    // The delta network.
    DrawCommands(330, 70, QStringLiteral("c15 d20 m-14,24 bm-24,35 m-16,24 r30 br44 r30 m-14,-24 bm-22,-35 m-14,-24"));
    label(327, 50, QStringLiteral("R"), Red, true);
    label(260, 175, QStringLiteral("B"), Blue, true);
    label(387, 175, QStringLiteral("Y"), Yellow, true);
    DrawDot(330, 70, Red);
    DrawDot(275, 173, Blue);
    DrawDot(381, 173, Yellow);
    DrawLine(0, 305, 165, 0, 45, 19, White, QStringLiteral("B"));
    DrawCommands(316, 112, QStringLiteral("c15 m-8,-5 m-23,37 m14,9 m23,-37 m-8,-6"));
    DrawCommands(343, 113, QStringLiteral("c15 m8,-5 m23,37 m-14,9 m-23,-37 m8,-5"));

    // The same three values are the star's or the delta's impedances.
    const bool starToDelta = TriggerState == 0;
    const QString times = QStringLiteral(" ") + Times + QStringLiteral(" ");
    // Worked from the impedances as typed: 1 x 20 + 1 x 2.3 + 20 x 2.3 over 20
    // is 3.415, where the singles' 2.29999995 gave 3.4149999.
    const double a = typedValue(Impedance1);
    const double b = typedValue(Impedance2);
    const double c = typedValue(Impedance3);
    Conversion conversions[3];
    if (starToDelta) {
        const double sum = a * b + a * c + b * c;
        const QString letters = QStringLiteral("Z1") + times + QStringLiteral("Z2 + Z1") + times
                                + QStringLiteral("Z3 + Z2") + times + QStringLiteral("Z3");
        const QString numbers = QStringLiteral("%1") + times + QStringLiteral("%2 + %1") + times
                                + QStringLiteral("%3 + %2") + times + QStringLiteral("%3");
        const auto sumOf = [](const double* v) { return v[0] * v[1] + v[0] * v[2] + v[1] * v[2]; };
        conversions[0] = {"Za", letters, QStringLiteral("Z2"), numbers, QStringLiteral("%2"), resultOf(sum, b), sum / b,
                          [sumOf](const double* v) { return sumOf(v) / v[1]; }};
        conversions[1] = {"Zb", letters, QStringLiteral("Z3"), numbers, QStringLiteral("%3"), resultOf(sum, c), sum / c,
                          [sumOf](const double* v) { return sumOf(v) / v[2]; }};
        conversions[2] = {"Zc", letters, QStringLiteral("Z1"), numbers, QStringLiteral("%1"), resultOf(sum, a), sum / a,
                          [sumOf](const double* v) { return sumOf(v) / v[0]; }};
    } else {
        const double total = a + b + c;
        const QString letters = QStringLiteral("Za + Zb + Zc");
        const QString numbers = QStringLiteral("%1 + %2 + %3");
        const auto totalOf = [](const double* v) { return v[0] + v[1] + v[2]; };
        conversions[0] = {"Z1", QStringLiteral("Za") + times + QStringLiteral("Zb"), letters,
                          QStringLiteral("%1") + times + QStringLiteral("%2"), numbers, resultOf(a * b, total),
                          a * b / total, [totalOf](const double* v) { return v[0] * v[1] / totalOf(v); }};
        conversions[1] = {"Z2", QStringLiteral("Zb") + times + QStringLiteral("Zc"), letters,
                          QStringLiteral("%2") + times + QStringLiteral("%3"), numbers, resultOf(b * c, total),
                          b * c / total, [totalOf](const double* v) { return v[1] * v[2] / totalOf(v); }};
        conversions[2] = {"Z3", QStringLiteral("Za") + times + QStringLiteral("Zc"), letters,
                          QStringLiteral("%1") + times + QStringLiteral("%3"), numbers, resultOf(a * c, total),
                          a * c / total, [totalOf](const double* v) { return v[0] * v[2] / totalOf(v); }};
    }
    const auto shown = [](const Conversion& conversion) {
        return conversion.result ? displayText(conversion.value, resistanceText) : conversion.result.failure;
    };

    const char* captions[2][3] = {{"Z1.", "Z2.", "Z3."}, {"Za.", "Zb.", "Zc."}};
    for (int i = 0; i < 3; ++i)
        setButtonCaption(i, QString::fromLatin1(captions[starToDelta ? 0 : 1][i]));
    setTriggerCaption(starToDelta ? QStringLiteral("Delta to Star") : QStringLiteral("Star to Delta"));
    label(190, 55, starToDelta ? QStringLiteral("Star to Delta") : QStringLiteral("Delta to Star"), White, true, 10);
    if (starToDelta) {
        DrawLine(0, 195, 80, 0, 100, 0, White);
        DrawArrowRight(295, 80, White, 10);
    } else {
        DrawLine(0, 175, 80, 0, 100, 0, White);
        DrawArrowLeft(175, 80, White, 10);
    }

    const int formulaX = starToDelta ? 130 : 170;
    const int formulaY[3] = {280, 310, 340};
    for (int i = 0; i < 3; ++i) {
        const Conversion& c = conversions[i];
        const int end = fraction(formulaX, formulaY[i], QString::fromLatin1(c.name), White, true, c.numerator,
                                 c.denominator);
        label(end + 10, formulaY[i], QStringLiteral(" = ") + shown(c), White);
    }

    // The values on the networks: what was entered on one, the results on
    // the other.  Star to delta gives Za, Zb, Zc; delta to star Z1, Z2, Z3.
    // A typed impedance with every figure typed where its display text
    // rounds them away (0.738 prints "0.738R", not "0.74R").
    const auto text = [](double value) {
        const QString shown = resistanceText(value);
        if (shownValue(value, resistanceText) == typedValue(value))
            return shown;
        return typedText(value, plainNumber) + QStringLiteral("R");
    };
    const QString starTexts[3] = {starToDelta ? text(Impedance1) : shown(conversions[0]),
                                  starToDelta ? text(Impedance2) : shown(conversions[1]),
                                  starToDelta ? text(Impedance3) : shown(conversions[2])};
    const QString deltaTexts[3] = {starToDelta ? shown(conversions[0]) : text(Impedance1),
                                   starToDelta ? shown(conversions[1]) : text(Impedance2),
                                   starToDelta ? shown(conversions[2]) : text(Impedance3)};
    label(130, 90, QStringLiteral("Z1 = ") + starTexts[0], White);
    // Z2 stands between the star's Y arm and the delta's B side, whose
    // resistor's left corner reaches x 285 on its row: a size smaller where
    // a long value would run into it.
    const QString z2Text = QStringLiteral("Z2 = ") + starTexts[1];
    label(168, 145, z2Text, White, false, FitSizeBefore(168, {z2Text}, 285 - 4, TextSize, false, 5));
    // Z3 stands under the star's centre; a value too long for the room
    // before the Y arm's resistor stands below the arms' ends instead,
    // between the B and the Y (moved left, or smaller, where long).
    const QString z3Text = QStringLiteral("Z3 = ") + starTexts[2];
    const bool z3Fits = 92 + WidestText({z3Text}, TextSize, false) <= 152;
    if (z3Fits)
        label(92, 175, z3Text, White);
    else
        dimensions::labelBetween(92, 200, z3Text, White, StarB + WidestText({QStringLiteral("B")}, TextSize, true) + 2,
                                 StarY - 2);
    int16_t width = 0;
    PrintTextRightAligned(290, 120, QStringLiteral("Za = ") + deltaTexts[0], White, TextSize, width);
    label(369, 120, QStringLiteral("Zb = ") + deltaTexts[1], White);
    label(311, 188, QStringLiteral("Zc = ") + deltaTexts[2], White);

    CalculationsPage page(*this, 167);
    const int pageY[3] = {25, 60, 95};
    for (int i = 0; i < 3; ++i) {
        const Conversion& c = conversions[i];
        const RestatedStep worked = restatedStepOf({typed(Impedance1), typed(Impedance2), typed(Impedance3)},
                                                   c.work, c.result, c.value, resistanceText);
        calcFraction(10, pageY[i], QString::fromLatin1(c.name), true,
                     inNumbers(c.numberNumerator, worked.texts.operands),
                     inNumbers(c.numberDenominator, worked.texts.operands), worked.tail);
    }
}

// ---- Sub-topic 6 ---------------------------------------------------------------

void ThreePhase::DrawPhasorOutput()
{
    constexpr double Frequency = 50;
    // 2 pi itself, as every window works a reactance (a rounded 3.1416 moved
    // XL of 318.32561mH from 100R to 100.01R), and the radians per degree.
    constexpr double TwoPi = 2 * std::numbers::pi;
    constexpr double DegreesDivisor = std::numbers::pi / 180;
    constexpr double CosineRadians = std::numbers::pi / 180;

    const QString lineText = worked::typedText(SupplyVoltage, voltageText);
    const QString fText = frequencyText(Frequency);

    // The network.
    DrawCommands(360, 70,
                 QStringLiteral("c15 d20 m-27,44 bm-27,45 m-27,44 r22 br50 r20 br43 r27 m-38,-62 bm-5,-8 c15 m-39,-65"));
    DrawLine(13, 386, 163, 0, 25, -18, White);
    DrawLine(13, 392, 170, 0, 25, -18, White);
    for (int x : {378, 392, 406})
        DrawCircle(0, static_cast<double>(x), 223, 7, White, 1 * RadiansPerDegree, 180 * RadiansPerDegree);
    DrawLine(0, 300, 213, 0, 50, 20, White, QStringLiteral("B"));
    DrawCommands(335, 135, QStringLiteral("c15 m-9,-6 m-29,45 m16,11 m29,-45 m-9,-6"));

    label(200, 10, QStringLiteral("Line voltages = ") + lineText + QStringLiteral(" @ ") + fText, White);
    int16_t width = 0; // plain in, the printed width out
    // R1's value ends at the resistor, a size smaller where it would reach
    // back to the Vyr arrow; too long even then, its value on the line below
    // its name.
    constexpr int16_t R1Left = 233;
    constexpr int16_t R1Right = 295;
    const QString r1Shown = worked::typedText(ResistanceR1, resistanceText);
    const QString r1Text = QStringLiteral("R1 = ") + r1Shown;
    const int16_t r1Size = FitSizeBefore(R1Left, {r1Text}, R1Right, TextSize, false, 5);
    if (R1Left + WidestText({r1Text}, r1Size, false) <= R1Right) {
        PrintTextRightAligned(R1Right, 160, r1Text, Magenta, r1Size, width);
    } else {
        const int16_t valueSize = FitSizeBefore(R1Left, {r1Shown}, R1Right, TextSize, false, 4);
        PrintTextRightAligned(R1Right, 160, QStringLiteral("R1 ="), Magenta, valueSize, width);
        width = 0;
        PrintTextRightAligned(R1Right, 169, r1Shown, Magenta, valueSize, width);
    }
    // The component values between the branches either side of them: R2
    // between the Y and B branches, L under its coil between R2's body and
    // the blue line's turn, C between R1's body and the B branch.
    dimensions::labelBetween(310, 198, QStringLiteral("R2 = ") + worked::typedText(ResistanceR2, resistanceText), DarkCyan, 295, 425);
    dimensions::labelBetween(370, 227, QStringLiteral("L = ") + worked::typedText(InductanceL, inductanceText), Cyan, 350, 440);
    dimensions::labelBetween(350, 180, QStringLiteral("C = ") + worked::typedText(CapacitanceC, capacitanceText), Green, 317, 414);
    label(347, 75, QStringLiteral("R"), Red);
    label(276, 230, QStringLiteral("Y"), Yellow);
    label(449, 230, QStringLiteral("B"), Blue);
    DrawDot(360, 90, Red);
    DrawDot(280, 223, Yellow);
    DrawDot(441, 223, Blue);

    drawSupplyLine(Red, 180, 30, 180, 60);
    drawSupplyLine(Blue, 180, 260, 262, -35);
    drawSupplyLine(Yellow, 210, 223, 70, 0);
    // Vyr centred on its arrow, kept right of the Vrb arrow and left of the red branch.
    dimensions::verticalBetween(230, 222, 88, Yellow, QStringLiteral("Vyr = ") + lineText, 191, 295, 0, -1, true);
    // Vby centred on its arrow, kept right of the Vrb arrow and left of the Y terminal's name.
    dimensions::verticalBetween(230, 260, 10, Blue, QStringLiteral("Vby = ") + lineText, 191, 275, 0, -1, true);
    // Vrb centred on its arrow, kept left of the Vyr arrow and right of
    // where the phasor diagram's longest phasor can reach (x 140).
    dimensions::verticalBetween(190, 259, 107, Red, QStringLiteral("Vrb = ") + lineText, 141, 229, -1, 0, true);

    // Reactances at 50 Hz.
    const WorkedResult v = limitResult(SupplyVoltage);
    const WorkedResult xc = quotientResult(1, TwoPi * Frequency * CapacitanceC);
    const WorkedResult xl = singleResult(TwoPi * Frequency * InductanceL);
    // The two rows a size or more smaller where the longer would reach the
    // blue supply's arrowhead or the Vrb arrow (x 172 on).
    const QString xcRow = QStringLiteral("Xc of ") + worked::typedText(CapacitanceC, capacitanceText) + QStringLiteral(" at ") + fText
                          + QStringLiteral(" = ") + resultText(xc, resistanceText);
    const QString xlRow = QStringLiteral("XL of ") + worked::typedText(InductanceL, inductanceText) + QStringLiteral(" at ") + fText
                          + QStringLiteral(" = ") + resultText(xl, resistanceText);
    const int16_t reactanceSize = FitSizeBefore(-30, {xcRow, xlRow}, 172, TextSize, false, 5);
    label(-30, 250, xcRow, Green, false, reactanceSize);
    label(-30, 265, xlRow, Cyan, false, reactanceSize);

    // The branch currents.
    const WorkedResult iry = quotientOf(v, limitResult(ResistanceR1));
    const WorkedResult z = xl ? singleResult(std::sqrt(static_cast<double>(ResistanceR2) * ResistanceR2
                                                       + static_cast<double>(*xl) * *xl))
                              : failedWith(xl);
    const WorkedResult iyb = quotientOf(v, z);
    const WorkedResult ibr = quotientOf(v, xc);
    // The branch currents worked from the typed decimals, each through the
    // one step that prints its figures; the figure shows the same results.
    const double vValue = typedValue(SupplyVoltage);
    const double r1Value = typedValue(ResistanceR1);
    const double r2Value = typedValue(ResistanceR2);
    const double xcValue = 1 / (TwoPi * Frequency * typedValue(CapacitanceC));
    const double xlValue = TwoPi * Frequency * typedValue(InductanceL);
    const double zValue = std::sqrt(r2Value * r2Value + xlValue * xlValue);
    const auto quotient = [](const double* o) { return o[0] / o[1]; };
    const StepTexts iryRow = stepOf({typed(vValue), typed(r1Value)}, quotient, iry, vValue / r1Value, currentText);
    const StepTexts iybRow = stepOf({typed(vValue), zValue}, quotient, iyb, vValue / zValue, currentText);
    const StepTexts ibrRow = stepOf({typed(vValue), xcValue}, quotient, ibr, vValue / xcValue, currentText);
    DrawLine(0, 337, 100, 0, -38, 55, Red);
    DrawWedge(299, 155, 32, Red, 6);
    // Iry ends before its arrow, a size smaller where it would reach back to
    // the Vyr arrow.
    const QString iryText = QStringLiteral("Iry = ") + iryRow.result;
    dimensions::labelBetween(320 - WidestText({iryText}, TextSize, false), 100, iryText, Red, 230, 322);
    drawCurrentArrow(Blue, {390, 100}, {38, 55}, {390, 100}, 285, QStringLiteral("Ibr = ") + ibrRow.result,
                     {370, 75});
    DrawLine(0, 300, 240, 0, 55, 0, Yellow);
    DrawArrowRight(355, 240, Yellow, 6);
    label(320, 245, QStringLiteral("Iyb = ") + iybRow.result, Yellow);

    // The line currents' phase angles, worked in full from the typed values
    // and rounded only as they are shown, so the rows and currents that
    // follow take the true angles.  A pure inductance (R2 = 0) stands at its
    // limit of 90 degrees.
    WorkedResult theta = failedWith(xl);
    const double thetaValue = std::atan2(xlValue, r2Value) / DegreesDivisor;
    if (xl) {
        if (xlValue == 0 && r2Value == 0)
            theta = {std::nullopt, undefinedText()};
        else
            theta = singleResult(thetaValue);
    }
    const double angleYValue = thetaValue - 60;
    const double angleBValue = 150 - angleYValue;
    const WorkedResult angleY = theta ? singleResult(angleYValue) : failedWith(theta);
    const WorkedResult angleB = angleY ? singleResult(angleBValue) : failedWith(angleY);
    const QString angleYText = shownText(angleY, angleYValue, angleText);
    const QString angleBText = shownText(angleB, angleBValue, angleText);
    const auto lineCurrent = [&](const WorkedResult& a, const WorkedResult& b, const WorkedResult& angle) {
        if (!a || !b || !angle)
            return failedWith(!a ? a : (!b ? b : angle));
        const double ia = *a;
        const double ib = *b;
        return singleResult(std::sqrt(ia * ia + ib * ib + 2 * ia * ib * quarterTurnCosine(*angle).value_or(std::cos(*angle * CosineRadians))));
    };
    const WorkedResult thirty = limitResult(30);
    const WorkedResult ir = lineCurrent(iry, ibr, thirty);
    const WorkedResult iy = lineCurrent(iry, iyb, angleY);
    const WorkedResult ib = lineCurrent(iyb, ibr, angleB);

    label(-20, 285, QStringLiteral("Line current phase angles."), White, false, TextSize, 1);
    label(-20, 315, QStringLiteral("IR") + Phi + QStringLiteral(" = ") + angleText(30), Red);
    int end = fraction(-20, 347, QStringLiteral("IY") + Phi + QStringLiteral(" = tansup(-1)"), Yellow, false,
                       QStringLiteral("XL"), QStringLiteral("R2"));
    label(end + 5, 347, QStringLiteral("- 60") + Degree + QStringLiteral("  = ") + angleYText, Yellow);
    label(-20, 380,
          QStringLiteral("IB") + Phi + QStringLiteral(" = 180") + Degree + QStringLiteral(" - 30") + Degree
              + QStringLiteral(" - IY") + Phi + QStringLiteral(" = ") + angleBText,
          Blue);
    const QString times = QStringLiteral(" ") + Times + QStringLiteral(" ");
    const struct {
        int y;
        int32_t colour;
        const char* name;
        const char* first;
        const char* second;
        QString angle;
        const WorkedResult& current;
    } formulas[] = {{315, Red, "IR", "Iry", "Ibr", angleText(30), ir},
                    {347, Yellow, "IY", "Iry", "Iyb", angleYText, iy},
                    {380, Blue, "IB", "Iyb", "Ibr", angleBText, ib}};
    for (const auto& f : formulas) {
        const QString first = QString::fromLatin1(f.first);
        const QString second = QString::fromLatin1(f.second);
        rootRows(180, f.y, QString::fromLatin1(f.name), f.colour,
                first + Squared + QStringLiteral(" + ") + second + Squared + QStringLiteral(" + (2") + times + first
                    + times + second + times + QStringLiteral("Cos ") + f.angle
                    + QStringLiteral(")"),
                 QStringLiteral(" = ") + resultText(f.current, currentText), 10, false);
    }

    {
        // Tall enough for the three resultant rows' results each on a line of its own.
        CalculationsPage page(*this, 350);
        // R2 as typed, XL with the figures the impedance needs.
        const StepTexts zRow = stepOf({typed(r2Value), xlValue},
                                      [](const double* o) { return std::sqrt(o[0] * o[0] + o[1] * o[1]); }, z, zValue,
                                      resistanceText);
        rootRows(10, 25, QStringLiteral("R2 + XL"), CalcColour,
                 zRow.operands[0] + Squared + QStringLiteral(" + ") + zRow.operands[1] + Squared,
                 QStringLiteral(" = ") + zRow.result, 0, false);
        calcFraction(10, 55, QStringLiteral("Iry"), true, iryRow.operands[0], iryRow.operands[1],
                     QStringLiteral(" = ") + iryRow.result);
        calcFraction(10, 85, QStringLiteral("Iyb"), true, iybRow.operands[0], iybRow.operands[1],
                     QStringLiteral(" = ") + iybRow.result);
        calcFraction(10, 115, QStringLiteral("Ibr"), true, ibrRow.operands[0], ibrRow.operands[1],
                     QStringLiteral(" = ") + ibrRow.result);
        // XL carries the figures the angle needs, R2 as typed.
        const StepTexts yAngle = stepOf({xlValue, typed(r2Value)},
                                        [](const double* o) { return std::atan2(o[0], o[1]) / DegreesDivisor - 60; },
                                        angleY, angleYValue, angleText);
        end = fraction(10, 145, QStringLiteral("IY") + Phi + QStringLiteral(" = tansup(-1)"), CalcColour, false,
                       yAngle.operands[0], yAngle.operands[1]);
        calcText(end + 5, 145, QStringLiteral("- 60 = ") + yAngle.result);
        const StepTexts ibAngle = stepOf({angleY ? angleYValue : std::numeric_limits<double>::quiet_NaN()},
                                         [](const double* o) { return 180 - 30 - o[0]; }, angleB, angleBValue,
                                         angleText);
        calcText(10, 175,
                 QStringLiteral("IB") + Phi + QStringLiteral(" = 180 - 30 - ") + ibAngle.operands[0]
                     + QStringLiteral(" = ") + ibAngle.result);
        const struct {
            int y;
            const char* name;
            const WorkedResult& first;
            const WorkedResult& second;
            const WorkedResult& angle;
            const WorkedResult& current;
        } rows[] = {{205, "IR", iry, ibr, thirty, ir}, {235, "IY", iry, iyb, angleY, iy}, {265, "IB", iyb, ibr, angleB, ib}};
        // Each current through the one step that prints its figures: the two
        // currents and the angle carry those the printed result needs.
        const auto resultant = [](const double* o) {
            return std::sqrt(o[0] * o[0] + o[1] * o[1] + 2 * o[0] * o[1] * std::cos(o[2] * std::numbers::pi / 180));
        };
        int drop = 0;
        for (const auto& row : rows) {
            const worked::StepTexts texts = worked::step({row.first, row.second, row.angle}, resultant, row.current,
                                                         currentText);
            const QString& first = texts.operands[0];
            const QString& second = texts.operands[1];
            const QString under = first + Squared + QStringLiteral(" + ") + second + Squared + QStringLiteral(" + (2")
                                  + times + first + times + second + times + QStringLiteral("Cos ") + texts.operands[2]
                                  + QStringLiteral(")");
            // A row whose result went on the line below moves the rows after it down.
            drop += rootRows(10, row.y + drop, QString::fromLatin1(row.name), CalcColour, under,
                             QStringLiteral(" = ") + texts.result, 0, true);
        }
    }

    // The phasor diagram of the line voltages and currents about (90, 130).
    // Each name takes the first of its places that is clear of the names
    // and lines drawn before it and of the axes, else the nearest clear
    // place about its tip; all stay left of the network (x 190 here is its
    // Vrb label's left) and above the reactance rows.
    TextOffsetX = 30;
    clearplace::Figure figure{{{QPointF(20, 130), QPointF(160, 130)}, {QPointF(90, 60), QPointF(90, 200)}}};
    const QRectF diagramArea(-28, 2, 218, 246);
    const auto phasor = [&](double length, double angle, int32_t colour) {
        DrawLineAtAngle(0, 90, 130, roundHalfEven(length), angle, colour, 0);
        if (!CurrentPicture)
            return QPoint(90, 130);
        const QPointF end = CurrentPicture->currentPoint();
        const QPoint tip(roundHalfEven(end.x()) - TextOffsetX, roundHalfEven(end.y()));
        figure.lines.push_back({QPointF(90, 130), QPointF(tip)});
        return tip;
    };
    const auto name = [&](QPoint tip, int32_t colour, const QString& text, std::initializer_list<QPoint> places) {
        const QSizeF size = clearplace::textSize(text);
        std::vector<QPointF> topLefts;
        for (const QPoint& place : places)
            topLefts.emplace_back(tip + place);
        std::vector<QPoint> around;
        for (int dy = -36; dy <= 36; dy += 4) {
            for (int dx = -48; dx <= 36; dx += 4)
                around.emplace_back(dx, dy);
        }
        // Nearest first, measured from the tip to the box's centre.
        const QPointF half(size.width() / 2, size.height() / 2);
        const auto distance = [&](const QPoint& offset) { return QLineF(QPointF(), QPointF(offset) + half).length(); };
        std::stable_sort(around.begin(), around.end(),
                         [&](const QPoint& a, const QPoint& b) { return distance(a) < distance(b); });
        for (const QPoint& offset : around)
            topLefts.emplace_back(tip + offset);
        const QPointF at = clearplace::firstClearTopLeft(figure, topLefts, size, diagramArea);
        figure.taken.emplace_back(at, size);
        label(roundHalfEven(at.x()), roundHalfEven(at.y()), text, colour);
    };
    const QPoint vyr = phasor(75, 90, White);
    const QPoint vrb = phasor(75, 210, White);
    const QPoint vby = phasor(75, 330, White);
    DrawLine(2, 20, 130, 0, 140, 0, DarkGrey);
    DrawLine(2, 90, 60, 0, 0, 140, DarkGrey);
    // The three current phasors together are 200 units long; every phasor
    // is drawn before the names look for their places.
    std::optional<std::array<QPoint, 3>> currentTips;
    if (ir && iy && ib && theta) {
        const double total = static_cast<double>(*ir) + *ib + *iy;
        if (total > 0 && std::isfinite(total)) {
            const double k = 200 / total;
            const QPoint r = phasor(k * *ir, 105, Red);
            const QPoint y = phasor(k * *iy, 330 - *theta, Yellow);
            const QPoint b = phasor(k * *ib, 300, Blue);
            currentTips = {r, y, b};
        }
    }
    name(vyr, White, QStringLiteral("Vyr"), {{20, -15}});
    name(vrb, White, QStringLiteral("Vrb"), {{20, 2}});
    name(vby, White, QStringLiteral("Vby"), {{20, 2}});
    if (currentTips) {
        const auto& [r, y, b] = *currentTips;
        name(r, Red, QStringLiteral("IR"), {{20, -10}, {-30, -10}, {20, 4}});
        // IY's name left of its tip, clear of IB passing on the right.
        name(y, Yellow, QStringLiteral("IY"),
             {{-16, 2}, {6, 2}, {-16, -16}, {6, -16}, {-16, 16}, {6, 16}, {-28, 2}, {18, 2}, {-28, -16}, {18, -16}});
        name(b, Blue, QStringLiteral("IB"), {{20, 2}, {20, -14}, {-24, 2}});
    }
}
