// The shared steps of the circuit theorems window's drawings, and the
// drawings of its superposition and source sub-topics.

#include "topics/electrical/CircuitTheorems.h"

#include "library/WorkedStep.h"
#include "topics/electrical/ClearLabels.h"
#include "topics/electrical/DimensionLabels.h"
#include "library/WorkedRows.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/SingleSteps.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "library/Waveforms.h"
#include "platform/CommandButton.h"

#include <algorithm>
#include <cmath>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Equals = QStringLiteral(" = ");
const QString Plus = QStringLiteral(" + ");

// The current in a short between two sources, each behind its resistance:
// V1/R1 + V2/R2, unbounded (undefined) where a source meets the short directly.
WorkedResult shortedR3Current(double v1, double r1, double v2, double r2)
{
    const WorkedResult first = quotientResult(v1, r1);
    const WorkedResult second = quotientResult(v2, r2);
    if (!first || !second)
        return failedWith(first ? second : first);
    return singleResult(static_cast<double>(*first) + *second);
}

// A polarity mark, bold black.
void mark(int16_t x, int16_t y, const QString& sign)
{
    label(x, y, sign, Black, true);
}

} // namespace

// ---- Shared steps of the drawing procedures --------------------------------------

void CircuitTheorems::startDrawing()
{
    setCaption(subTopicCaption());
}

StepTexts CircuitTheorems::limitRow(QVector<QString> operands, const StepResult& result, const Format& format)
{
    StepTexts texts = step({}, {}, result, {format, ResultForm::Restated});
    texts.operands = std::move(operands);
    return texts;
}

// An AC generator: a circle with one sine cycle inside, 15 left of centre.
void CircuitTheorems::drawGenerator(int16_t x, int16_t y, int16_t radius, double amplitude, int32_t waveColour)
{
    DrawCircle(0, x, y, radius, Black);
    DrawSineWave(x - 15, y, amplitude, waveColour, 0);
}

// A current source: two overlapping circles, 15 apart, from (x, y).
void CircuitTheorems::drawCurrentSource(int16_t x, int16_t y)
{
    DrawCircle(0, x, y, 15, Black);
    DrawCircle(0, x, y + 15, 15, Black);
}

void CircuitTheorems::setCaseButton(const QString& caption)
{
    Trigger.ifPresent(0, [&](CommandButton* button) { button->setCaption(caption); });
}

// ---- Superposition theorem 1 -------------------------------------------------

void CircuitTheorems::DrawSuperposition1()
{
    startDrawing();
    const double v1 = SourceVoltage;
    const double v2 = V2;
    const double r1 = R1;
    const double r2 = R2;
    const double r3 = R3;

    // The full circuit.
    label(320, 10, QStringLiteral("|| means in parallel."), Black);
    label(320, 22, QStringLiteral("AC and DC supplies are interchangeable."), Black);
    const QString p = typedText(v1, voltageText);
    const QString q = typedText(v2, voltageText);
    DrawLine(2, 138, 10, 0, 0, 40, LightGrey);
    DrawLine(2, 138, 150, 0, 0, 30, LightGrey);
    // V1 between its source's wire and the line down from R1's end.
    dimensions::labelBetween(58, 110, QStringLiteral("V1 = ") + p, DarkCyan, 50, 125);
    label(235, 110, QStringLiteral("V2 = ") + q, DarkYellow);
    // Each resistor's value keeps to its room: R1's and R2's below their
    // bodies, between the wires down from their ends; R3's before V2's cells.
    clearlabels::resistorBetween(55, 40, QStringLiteral("1"), Blue, typedText(r1, resistanceText));
    clearlabels::resistorBetween(150, 40, QStringLiteral("2"), Red, typedText(r2, resistanceText));
    clearlabels::resistorVerticalBefore(138, 65, QStringLiteral("3"), DarkGreen, typedText(r3, resistanceText), 209);
    DrawCommands(50, 90, QStringLiteral("c0 u50 r10 br60 r18 nd30 r22 br55 r10 d50 bd9 d50 l87 nu35 l88 u52"));
    DrawLine(0, 125, 50, 0, 0, 85, DarkMagenta);
    DrawArrowDown(125, 135, DarkMagenta, 6);
    DrawSmallDot(138, 40, Black);
    DrawSmallDot(138, 149, Black);
    DrawBattery(50, 85, 1, -1);
    DrawBattery(225, 85, 1, -1);

    // Numbers first: each share worked from the typed decimals and the true
    // values before it, through the one step that prints its figures; the
    // figure shows the same results.
    const auto parallel = [](double x, double y) { return x * y / (x + y); };
    const double trueV1 = typedValue(v1);
    const double trueV2 = typedValue(v2);
    const double trueR1 = typedValue(r1);
    const double trueR2 = typedValue(r2);
    const double trueR3 = typedValue(r3);
    const double trueRpar13 = parallel(trueR1, trueR3);
    const double trueRpar23 = parallel(trueR2, trueR3);
    const double trueVa = trueV2 * trueRpar13 / (trueRpar13 + trueR2);
    const double trueVb = trueV1 * trueRpar23 / (trueRpar23 + trueR1);
    const WorkedResult rpar13Result = quotientResult(trueR1 * trueR3, trueR1 + trueR3);
    const WorkedResult rpar23Result = quotientResult(trueR2 * trueR3, trueR2 + trueR3);
    const WorkedResult vaResult
        = rpar13Result ? quotientResult(trueV2 * trueRpar13, trueRpar13 + trueR2) : failedWith(rpar13Result);
    const WorkedResult vbResult
        = rpar23Result ? quotientResult(trueV1 * trueRpar23, trueRpar23 + trueR1) : failedWith(rpar23Result);
    // The voltage across R3 summed from the true Va and Vb (worked from the
    // typed values), so that the printed sum gives its printed result; a
    // share that failed prints its word in the sum.
    const double trueSum = trueVa + trueVb;
    const WorkedResult sumResult
        = vaResult && vbResult ? singleResult(trueSum) : failedWith(vaResult ? vbResult : vaResult);
    const Work sumWork = [](const double* o) { return o[0] + o[1]; };
    const auto sumOf = [&](const Operand& va, const Operand& vb, const StepOptions& options) {
        return step({va, vb}, sumWork, {sumResult, trueSum}, options);
    };
    const Operand vaFewest = vaResult ? Operand(trueVa) : Operand(vaResult);
    const Operand vbFewest = vbResult ? Operand(trueVb) : Operand(vbResult);
    // The picture adds Va and Vb as it prints them to the sum's display text
    // ("123.30mV", a figure more than the page's "0.1233"): the shares carry
    // the figures whichever of the two needs more.
    const StepTexts sumRestated = sumOf(vaFewest, vbFewest, {voltageText, ResultForm::Restated});
    const StepTexts sumShown = sumOf(vaFewest, vbFewest, voltageText);
    const auto longer = [](const QString& x, const QString& y) {
        return printedFigures(x) >= printedFigures(y) ? x : y;
    };
    // Va and Vb print with the figures the sum needs wherever they stand
    // (15.485 where 15.48 + 0.19355 would give 15.67, not 15.68), and each
    // parallel pair with the figures its share then needs: the chain
    // R1 || R3, Va, the sum holds at every step.
    const Work parallelWork = [](const double* o) { return o[0] * o[1] / (o[0] + o[1]); };
    const Work shareWork = [](const double* o) { return o[0] * o[1] / (o[2] + o[1]); };
    // A row printed again with more figures where the row after it takes
    // more of its value than its restated number has.
    const auto carrying = [](const Format& format, const QString& needed, const auto& row) {
        const StepTexts plain = row(format);
        const int figures = printedFigures(needed);
        return figures > printedFigures(plain.result) ? row(carryingFigures(format, figures)) : plain;
    };
    // A parallel pair that could not be worked out prints its word in the share.
    const auto vaRowFor = [&](const QString& needed) {
        return carrying(voltageText, needed, [&](const Format& format) {
            return step({typed(trueV2), rpar13Result ? Operand(trueRpar13) : Operand(rpar13Result), typed(trueR2)},
                        shareWork, vaResult, {format, ResultForm::Restated});
        });
    };
    const auto vbRowFor = [&](const QString& needed) {
        return carrying(voltageText, needed, [&](const Format& format) {
            return step({typed(trueV1), rpar23Result ? Operand(trueRpar23) : Operand(rpar23Result), typed(trueR1)},
                        shareWork, vbResult, {format, ResultForm::Restated});
        });
    };
    StepTexts vaRow = vaRowFor(longer(sumRestated.operands[0], sumShown.operands[0]));
    StepTexts vbRow = vbRowFor(longer(sumRestated.operands[1], sumShown.operands[1]));
    // The page's sum adds the numbers the shares' rows restate; a share
    // that failed prints its word in the sum.
    const auto share = [](const WorkedResult& result, double value, const StepTexts& row) {
        const QString number = row.result;
        return result ? Operand(value, [number](double) { return number; }) : Operand(result);
    };
    // Where one share's row prints more figures than the sum asked of it
    // (0.21451), the other may need more than the sum gave it (15.484, not
    // 15.48): each row then prints what the page's sum of the two takes.
    const StepTexts firstSum
        = sumOf(share(vaResult, trueVa, vaRow), share(vbResult, trueVb, vbRow), {voltageText, ResultForm::Restated});
    vaRow = vaRowFor(longer(longer(sumRestated.operands[0], sumShown.operands[0]), firstSum.operands[0]));
    vbRow = vbRowFor(longer(longer(sumRestated.operands[1], sumShown.operands[1]), firstSum.operands[1]));
    const StepTexts vr3Row
        = sumOf(share(vaResult, trueVa, vaRow), share(vbResult, trueVb, vbRow), {voltageText, ResultForm::Restated});
    const StepTexts rpar13Row = carrying(resistanceText, vaRow.operands[1], [&](const Format& format) {
        return step({typed(trueR1), typed(trueR3)}, parallelWork, rpar13Result, {format, ResultForm::Restated});
    });
    const StepTexts rpar23Row = carrying(resistanceText, vbRow.operands[1], [&](const Format& format) {
        return step({typed(trueR2), typed(trueR3)}, parallelWork, rpar23Result, {format, ResultForm::Restated});
    });
    const QString& a = rpar13Row.shown;
    const QString& b = rpar23Row.shown;
    const QString& c = vaRow.shown;
    const QString& d = vbRow.shown;

    if (AlternateCase == 0) {
        // V2 shorted: V1 alone, R2 in parallel with R3.
        setCaseButton(QStringLiteral("Short V1"));
        // V1 between its source's wire and R3's lead.
        dimensions::labelBetween(240, 265, QStringLiteral("V1 = ") + p, DarkCyan, 230, 317);
        clearlabels::resistorBetween(235, 190, QStringLiteral("1"), Blue, typedText(r1, resistanceText));
        clearlabels::resistorVerticalBefore(400, 215, QStringLiteral("2"), Red, typedText(r2, resistanceText), 479);
        clearlabels::resistorVerticalBefore(318, 215, QStringLiteral("3"), DarkGreen, typedText(r3, resistanceText), 389);
        DrawCommands(230, 240, QStringLiteral("c0 u50 r10 br60 r18 nd30 r82 d35 bd40 d35 l82 nu35 l88 u50"));
        DrawBattery(230, 240, 1, -1);
        label(fraction(300, 80, QStringLiteral("R2 || R3"), Black, true, QStringLiteral("R2 ") + Times + QStringLiteral(" R3"), QStringLiteral("R2 + R3")) + 10, 80, Equals + b, Black);
        label(fraction(300, 120, QStringLiteral("Vb = V1 ") + Times, DarkBlue, false, QStringLiteral("R2 || R3"), QStringLiteral("R1 + (R2 || R3)")) + 10, 120, Equals + d, DarkBlue);
        DrawVerticalDimension(482, 300, 47, DarkBlue, 0, QStringLiteral("Vb = ") + d, 0, -1);
        DrawLine(0, 407, 190, 0, 72, 0, Black);
        DrawLine(0, 407, 300, 0, 72, 0, Black);
        label(220, 304, QStringLiteral("Equivalent circuit with V2 shorted."), Black);
        DrawSmallDot(318, 190, Black);
        DrawSmallDot(318, 300, Black);
    } else {
        // V1 shorted: V2 alone, R1 in parallel with R3.
        setCaseButton(QStringLiteral("Short V2"));
        label(445, 265, QStringLiteral("V2 = ") + q, DarkYellow);
        clearlabels::resistorVerticalBefore(330, 215, QStringLiteral("1"), Blue, typedText(r1, resistanceText), 407);
        clearlabels::resistorVerticalBefore(418, 215, QStringLiteral("3"), DarkGreen, typedText(r3, resistanceText), 500);
        clearlabels::resistorBetween(430, 190, QStringLiteral("2"), Red, typedText(r2, resistanceText));
        DrawCommands(330, 220, QStringLiteral("c0 u30 r88 nd30 r22 br55 r10 d51 bd9 br1 d50 l88 nu35 l88 u32"));
        DrawBattery(505, 240, 1, -1);
        label(fraction(300, 80, QStringLiteral("R1 || R3"), Black, true, QStringLiteral("R1 ") + Times + QStringLiteral(" R3"), QStringLiteral("R1 + R3")) + 10, 80, Equals + a, Black);
        label(fraction(300, 120, QStringLiteral("Va = V2 ") + Times, DarkRed, false, QStringLiteral("R1 || R3"), QStringLiteral("R2 + (R1 || R3)")) + 10, 120, Equals + c, DarkRed);
        DrawVerticalDimension(230, 300, 47, DarkRed, 0, QStringLiteral("Va = ") + c, 0, -1);
        DrawLine(0, 233, 190, 0, 92, 0, Black);
        DrawLine(0, 233, 300, 0, 92, 0, Black);
        label(330, 304, QStringLiteral("Equivalent circuit with V1 shorted."), Black);
        DrawSmallDot(418, 190, Black);
        DrawSmallDot(418, 300, Black);
    }

    const QString& e = vr3Row.shown;
    label(-30, 190, QStringLiteral("Voltage across R3"), DarkGreen, false, 8, 1);
    label(-30, 210, QStringLiteral("= Va + Vb = ") + e, DarkGreen);
    label(-30, 240, QStringLiteral("Current through R3"), DarkMagenta, false, 8, 1);
    // A shorted R3 carries each source's short-circuit current, V1/R1 + V2/R2
    // (its sum printed where both hold); else the true sum over the typed R3.
    const WorkedResult throughR3 = r3 != 0 ? (sumResult ? quotientResult(trueSum, trueR3) : failedWith(sumResult))
                                           : shortedR3Current(v1, r1, v2, r2);
    const bool shortedR3 = r3 == 0 && throughR3;
    const StepTexts throughR3Row
        = shortedR3 ? step({typed(trueV1), typed(trueR1), typed(trueV2), typed(trueR2)},
                           [](const double* o) { return o[0] / o[1] + o[2] / o[3]; }, trueV1 / trueR1 + trueV2 / trueR2,
                           {currentText, ResultForm::Restated})
                    : step({sumResult ? Operand(trueSum) : Operand(sumResult), typed(trueR3)},
                           [](const double* o) { return o[0] / o[1]; }, {throughR3, trueSum / trueR3},
                           {currentText, ResultForm::Restated});
    const QString& f = throughR3Row.shown;
    if (shortedR3)
        label(-30, 270, QStringLiteral("= V1 / R1 + V2 / R2 = ") + f, DarkMagenta);
    else
        label(fraction(-30, 270, QString(), DarkMagenta, true, QStringLiteral("Va + Vb"), QStringLiteral("R3")) + 10, 270, Equals + f, DarkMagenta);

    CalculationsPage page(*this, 267);
    const QString times = QStringLiteral(" ") + Times + QStringLiteral(" ");
    calcText(10, 15, QStringLiteral("With V2 shorted."));
    calcFraction(10, 45, QStringLiteral("R2 || R3"), true, rpar23Row.operands[0] + times + rpar23Row.operands[1],
                 rpar23Row.operands[0] + Plus + rpar23Row.operands[1], rpar23Row.tail());
    calcFraction(10, 80, QStringLiteral("Vb = ") + vbRow.operands[0] + QStringLiteral(" ") + Times, false,
                 vbRow.operands[1], vbRow.operands[2] + Plus + vbRow.operands[1], vbRow.tail());
    calcText(10, 115, QStringLiteral("With V1 shorted."));
    calcFraction(10, 145, QStringLiteral("R1 || R3"), true, rpar13Row.operands[0] + times + rpar13Row.operands[1],
                 rpar13Row.operands[0] + Plus + rpar13Row.operands[1], rpar13Row.tail());
    calcFraction(10, 180, QStringLiteral("Va = ") + vaRow.operands[0] + QStringLiteral(" ") + Times, false,
                 vaRow.operands[1], vaRow.operands[2] + Plus + vaRow.operands[1], vaRow.tail());
    calcTextInside(10, 210, QStringLiteral("Voltage V(R3) = ") + vr3Row.operands[0] + QStringLiteral(" +  ")
                                + vr3Row.operands[1] + vr3Row.tail());
    if (shortedR3)
        calcTextInside(10, 240,
                       QStringLiteral("Current I(R3) = ") + throughR3Row.operands[0] + QStringLiteral(" / ")
                           + throughR3Row.operands[1] + Plus + throughR3Row.operands[2] + QStringLiteral(" / ")
                           + throughR3Row.operands[3] + throughR3Row.tail());
    else
        calcFraction(10, 240, QStringLiteral("Current I(R3)"), true, throughR3Row.operands[0], throughR3Row.operands[1],
                     throughR3Row.tail());
}

// ---- Superposition theorem 2 -------------------------------------------------

void CircuitTheorems::DrawSuperposition2()
{
    startDrawing();
    constexpr double Cable = 5; // the cable's fixed resistance R, ohms
    const double v1 = SourceVoltage;
    const double v2 = V2;
    const double r1 = R1;
    const double ra = Ra;
    const double rb = Rb;
    const bool aiding = AlternateCase != 0;
    double rpar1b = 0;
    double vr1 = 0;
    double rpar1a = 0;
    double vr2 = 0;
    double vr = 0;

    // The full circuit.
    DrawCommands(50, 65, QStringLiteral("c0 u25 r30 br60 r240 nd25 r50 br60 r30 d26 bd30 d25 l140 nu25 l330 u26"));
    const QString p = typedText(v1, voltageText);
    const QString q = typedText(v2, voltageText);
    label(255, 20, QStringLiteral("R = 5ohms"), DarkRed);
    DrawLine(12, 320, 40, 0, 40, 0, DarkRed);
    DrawLine(0, 230, 32, 0, 100, 16, LightGrey, QStringLiteral("BF"));
    DrawCircle(-3, 230, 40, 10, Yellow, 0, 0, 1.5);
    DrawCircle(-2, 330, 40, 10, LightGrey, 0, 0, 1.5);
    DrawLine(12, 210, 40, 0, 20, 0, DarkRed);
    clearlabels::resistorBetween(75, 40, QStringLiteral("a"), Blue, typedText(ra, resistanceText));
    clearlabels::resistorBetween(425, 40, QStringLiteral("b"), Red, typedText(rb, resistanceText));
    DrawLine(2, 20, 10, 0, 135, 140, DarkGrey, QStringLiteral("B"));
    DrawLine(2, 415, 10, 0, 135, 140, DarkGrey, QStringLiteral("B"));
    // R1's value right of its body where it ends before V2's outline, else
    // left of the body's top, above the VR arrow and before its end mark.
    DrawResistorVertical(380, 53, QStringLiteral("1"), DarkGreen, QString());
    const QString r1Text = typedText(r1, resistanceText);
    const int r1Width = WidestText({r1Text}, 7, false);
    const bool r1Right = 380 + 11 + r1Width <= 415 - 2;
    label(r1Right ? 380 + 11 : 360 - 3 - r1Width, r1Right ? 53 + 26 : 53 + 12, r1Text, DarkGreen, false, 7);
    // Each source's value stands inside its loops, however long it prints:
    // V1 between its source's wire (x 50) and the outline or R1's body in
    // the circuit below (x 142); V2 between R1's body there (x 428) and its
    // own source's wire (x 520), a gap of a few units from the wire, as a
    // text's measured width is cut to whole units and the wire's stroke has
    // its own width.
    const QString v1Label = QStringLiteral("V1 = ") + p;
    const QString v2Label = QStringLiteral("V2 = ") + q;
    constexpr int WireGap = 5;
    const dimensions::LabelPlace v1Place = dimensions::placeBetween(58, v1Label, 50, 142 - WireGap);
    const dimensions::LabelPlace v2Place = dimensions::placeBetween(455, v2Label, 428 + WireGap, 520 - WireGap);
    const auto sourceLabel = [](const dimensions::LabelPlace& place, int16_t y, const QString& text, int32_t colour) {
        label(static_cast<int16_t>(place.x), y, text, colour, false, place.sizeCode);
    };
    sourceLabel(v1Place, 100, v1Label, DarkCyan);
    sourceLabel(v2Place, 100, v2Label, DarkYellow);
    drawGenerator(50, 80, 18, 8, DarkCyan);
    drawGenerator(520, 80, 18, 8, DarkCyan);
    mark(30, 55, QStringLiteral("+"));
    mark(30, 90, QStringLiteral("-"));
    for (const int16_t x : {155, 415}) {
        DrawDot(x, 40, Black);
        DrawDot(x, 121, Black);
    }
    DrawDot(206, 40, DarkRed);
    DrawDot(360, 40, DarkRed);
    const int16_t junctions[][2] = {{380, 40}, {380, 121}, {220, 204}, {150, 260}, {420, 180}, {420, 260}};
    for (const auto& dot : junctions)
        DrawSmallDot(dot[0], dot[1], Black);

    // Equivalent circuit with V2 shorted.
    label(40, 265, QStringLiteral("Equivalent circuit with V2 shorted."), Black);
    DrawCommands(50, 205, QStringLiteral("c0 u25 r30 br60 r20 br61 d24 nl72 bd56 l170 u26"));
    // The values end before the next body right of them, or the other
    // circuit's left side.
    clearlabels::resistorBetween(75, 180, QStringLiteral("a"), Blue, typedText(ra, resistanceText));
    DrawResistor(150, 180, QString(), DarkRed, Cable);
    clearlabels::resistorVerticalBefore(150, 205, QStringLiteral("1"), DarkGreen, typedText(r1, resistanceText), 209);
    clearlabels::resistorVerticalBefore(220, 205, QStringLiteral("b"), Red, typedText(rb, resistanceText), 329);
    sourceLabel(v1Place, 245, v1Label, DarkCyan);
    drawGenerator(50, 220, 18, 8, DarkCyan);
    mark(30, 195, QStringLiteral("+"));
    mark(30, 230, QStringLiteral("-"));

    // Equivalent circuit with V1 shorted.
    label(340, 265, QStringLiteral("Equivalent circuit with V1 shorted."), Black);
    DrawCommands(520, 205, QStringLiteral("c0 u25 l37 bl50 l13 nd25 l15 bl65 d26 bd54 r180 u26"));
    clearlabels::resistorBetween(425, 180, QStringLiteral("b"), Red, typedText(rb, resistanceText));
    DrawResistor(340, 180, QString(), DarkRed, Cable);
    clearlabels::resistorVerticalBefore(420, 205, QStringLiteral("1"), DarkGreen, typedText(r1, resistanceText), 499);
    clearlabels::resistorVerticalBefore(340, 205, QStringLiteral("a"), Blue, typedText(ra, resistanceText), 409);
    sourceLabel(v2Place, 245, v2Label, DarkYellow);
    drawGenerator(520, 220, 18, 8, DarkCyan);

    // Opposing or aiding: V2's polarity and the button that swaps it.
    setCaseButton(aiding ? QStringLiteral("Voltage Opposing") : QStringLiteral("Voltage Aiding"));
    const QString top = aiding ? QStringLiteral("-") : QStringLiteral("+");
    const QString bottom = aiding ? QStringLiteral("+") : QStringLiteral("-");
    mark(533, 55, top);
    mark(533, 90, bottom);
    mark(533, 195, top);
    mark(533, 230, bottom);

    // The two contributions and their combination.
    assignStep(rpar1b, parallelStep(r1, rb));
    assignStep(vr1, quotientStep(Cable * static_cast<double>(v1), static_cast<double>(ra) + Cable + rpar1b));
    const QString g = displayText(vr1, voltageText);
    assignStep(rpar1a, quotientStep((Cable + static_cast<double>(ra)) * r1, Cable + static_cast<double>(ra) + r1));
    if (const SingleStep share = quotientStep(rpar1a, static_cast<double>(rpar1a) + rb))
        assignStep(vr2, quotientStep(Cable * static_cast<double>(v2) * *share, static_cast<double>(ra) + Cable));
    const QString h = displayText(vr2, voltageText);
    // The two contributions' row moves left together, as far as it must to
    // end inside the picture with the values it prints.
    const QString firstName = QStringLiteral("VR = V1 ") + Times;
    const QString firstBelow = QStringLiteral("Ra + R + (R1 || Rb)");
    const QString secondName = QStringLiteral("VR = V2 ") + Times;
    const QString shareAbove = QStringLiteral("R1 || (R + Ra)");
    const QString shareBelow = QStringLiteral("R1 || (R + Ra) + Rb");
    const auto namedWidth = [](const QString& name, const QString& above, const QString& below) {
        return MarkupWidth(name, TextSize, false).value_or(0) + FractionWidth(TextSize, false, above, below).value_or(0);
    };
    const int firstWidth = namedWidth(firstName, QStringLiteral("R"), firstBelow) + 10 + WidestText({Equals + g}, TextSize, false);
    const int secondWidth = namedWidth(secondName, QStringLiteral("R"), QStringLiteral("Ra + R")) + 5
                            + namedWidth(Times, shareAbove, shareBelow) + 10 + WidestText({Equals + h}, TextSize, false);
    const int rowWidth = std::max(260, firstWidth + 20) + secondWidth;
    const int16_t rowX = FitRightEdge(10, static_cast<int16_t>(std::min(rowWidth, 30000)));
    const int16_t shift = static_cast<int16_t>(rowX - 10);
    int16_t end = label(fraction(rowX, 290, firstName, DarkRed, false, QStringLiteral("R"), firstBelow) + 10, 290, Equals + g, DarkRed);
    DrawLine(2, end + 10, 270, 0, 0, 40, LightGrey);
    // The second line starts clear of the divider where our font runs the
    // first one further than it was measured for.
    end = fraction(std::max<int16_t>(static_cast<int16_t>(270 + shift), static_cast<int16_t>(end + 20)), 290, secondName,
                   DarkRed, false, QStringLiteral("R"), QStringLiteral("Ra + R"));
    label(fraction(end + 5, 290, Times, DarkRed, false, shareAbove, shareBelow) + 10, 290, Equals + h, DarkRed);
    DrawLine(0, 206, 50, 0, 0, 30, DarkGrey);
    DrawLine(0, 360, 50, 0, 0, 30, DarkGrey);
    assignStep(vr, singleStep(aiding ? static_cast<double>(vr1) + vr2 : static_cast<double>(vr1) - vr2));
    // The two contributions and their combination print their true values,
    // the operands with the figures that give them.
    const Work combined = [aiding](const double* v) { return aiding ? v[0] + v[1] : v[0] - v[1]; };
    const StepTexts shown = step({vr1, vr2}, combined, vr, voltageText);
    const QString sign = aiding ? QStringLiteral(" + ") : QStringLiteral(" - ");
    // Between V1's outline and V2's.
    dimensions::labelBetween(180, 130,
                             QStringLiteral("VR = ") + shown.operands[0] + sign + shown.operands[1] + Equals + shown.result,
                             DarkRed, 155, 415);
    DrawHorizontalDimension(206, 80, 75, DarkRed, shown.result, -1, -1);

    const StepTexts first = step({v1, ra, rpar1b}, [](const double* v) { return v[0] * Cable / (v[1] + Cable + v[2]); },
                                 vr1, {voltageText, ResultForm::Restated});
    const StepTexts second = step(
        {v2, ra, rpar1a, rb}, [](const double* v) { return v[0] * Cable / (v[1] + Cable) * (v[2] / (v[2] + v[3])); },
        vr2, {voltageText, ResultForm::Restated});
    const StepTexts sum = step({vr1, vr2}, combined, vr, {voltageText, ResultForm::Restated});
    CalculationsPage page(*this, 167);
    calcText(10, 15, QStringLiteral("With V2 shorted."));
    calcFraction(10, 40, QStringLiteral("VR = ") + first.operands[0] + QStringLiteral(" ") + Times, false,
                 QStringLiteral("5"), first.operands[1] + QStringLiteral(" + 5 + ") + first.operands[2], first.tail());
    calcText(10, 70, QStringLiteral("With V1 shorted."));
    // Both fractions and the value print at one size, inside the page.
    const QString secondRowName = QStringLiteral("VR = ") + second.operands[0] + QStringLiteral(" ") + Times;
    const QString cableBelow = second.operands[1] + QStringLiteral(" +  5");
    const QString splitBelow = second.operands[2] + Plus + second.operands[3];
    const int16_t secondSize = calcRowSize(10, second.tail(), [&](int16_t s) {
        return WidestText({secondRowName}, s, false) + FractionWidth(s, false, QStringLiteral("5"), cableBelow).value_or(0)
               + 5 + WidestText({Times}, s, false) + FractionWidth(s, false, second.operands[2], splitBelow).value_or(0);
    });
    end = fraction(10, 100, secondRowName, Blue, false, QStringLiteral("5"), cableBelow, false, secondSize);
    end = fraction(end + 5, 100, Times, Blue, false, second.operands[2], splitBelow, false, secondSize);
    calcRowValue(end, 100, second.tail(), secondSize, Blue);
    calcText(10, 135, QStringLiteral("VR = ") + sum.operands[0] + sign + sum.operands[1] + sum.tail());
}

// ---- Constant voltage source --------------------------------------------------

void CircuitTheorems::DrawConstantVoltageSource()
{
    startDrawing();
    const double vs = SourceVoltage;
    const double rs = Rs;
    const double rl = Rload;
    const double series = static_cast<double>(rs) + rl;

    DrawLine(0, 100, 10, 0, 140, 180, Green, QStringLiteral("BF"));
    DrawLine(0, 100, 10, 0, 140, 180, Black, QStringLiteral("B"));
    DrawCommands(150, 120, QStringLiteral("c0 u20 bu50 u25 r200 d50 bd50 d50 l200 u25"));
    // Rs's value inside the generator's box, the load's before the lines
    // beside it.
    clearlabels::resistorVerticalBefore(150, 50, QStringLiteral("s"), Red, typedText(rs, resistanceText), 237);
    drawGenerator(150, 136, 18, 8, DarkRed);
    clearlabels::resistorVerticalBefore(350, 70, QStringLiteral("load"), Blue, typedText(rl, resistanceText), 437);
    DrawDot(240, 25, DarkGreen);
    DrawDot(240, 175, DarkGreen);
    DrawLine(0, 355, 65, 0, 80, 0, DarkGrey);
    DrawLine(0, 355, 130, 0, 80, 0, DarkGrey);
    // Rs and the load both shorted put a short across the source.
    const WorkedResult il = quotientResult(vs, series);
    const WorkedResult vload = il ? productResult(*il, rl) : failedWith(il);
    // The load voltage worked from the typed load and the load current, its
    // text rounded from the true Vs x Rload / (Rs + Rload).
    const double trueLoadCurrent = typedValue(vs) / (typedValue(rs) + typedValue(rl));
    const StepTexts vloadRow = il ? step(
                                   {typed(rl), trueLoadCurrent}, [](const double* v) { return v[0] * v[1]; },
                                   typedValue(rl) * trueLoadCurrent, voltageText)
                                  : StepTexts::failed({typedText(rl, plainNumber), il.failure}, vload.failure);
    const QString b = vloadRow.result;
    DrawVerticalDimension(440, 130, 25, Red, 0, b, 0, -1);
    // Vs between the generator and the edge of the source's box.
    dimensions::verticalBetween(180, 160, 20, DarkRed, QStringLiteral("Vs = ") + typedText(vs, voltageText), 168, 240);
    DrawHorizontalDimension(255, 15, 60, DarkBlue, resultText(il, currentText), 0, -1);

    // A source without internal resistance has no finite short-circuit
    // current; the load's share of it then has the limit Vs / Rload.
    const WorkedResult isc = quotientResult(vs, rs);
    // The short-circuit current and the load's two forms worked from the
    // typed values, each through the one step that prints its figures.
    const double vsValue = typedValue(vs);
    const double rsValue = typedValue(rs);
    const double rlValue = typedValue(rl);
    const double iscValue = vsValue / rsValue;
    StepOptions iscOptions(currentText, ResultForm::Restated);
    const auto iscOf = [&] {
        return step({typed(vsValue), typed(rsValue)}, [](const double* o) { return o[0] / o[1]; }, isc, iscOptions);
    };
    StepTexts iscRow = iscOf();
    const QString d = iscRow.shown;
    label(fraction(220, 220, QStringLiteral("Short circuit current Is"), DarkMagenta, true, QStringLiteral("Vs"), QStringLiteral("Rs")) + 10, 220, Equals + d, DarkMagenta);
    WorkedResult ia = il;
    if (isc) {
        const WorkedResult share = quotientResult(rs, series);
        ia = share ? productResult(*share, *isc) : failedWith(share);
    }
    const WorkedResult& ib = il;
    // Without a finite short-circuit current the load's share is its limit,
    // Vs / Rload, beside the word that stands for Is.
    const StepTexts iaRow
        = isc ? step({iscValue, typed(rsValue), typed(rlValue)},
                     [](const double* o) { return o[0] * o[1] / (o[1] + o[2]); }, ia,
                     {currentText, ResultForm::Restated})
              : limitRow({isc.failure, plainNumber(rs), plainNumber(rl)},
                         {ia, vsValue / (rsValue + rlValue)}, currentText);
    // Is's row restates the number Iload's row carries it as, where that
    // has more figures than its own: one Is on the page (= 5.952 = 5.95A
    // above Iload = 5.952 × ..., not = 5.95).
    if (isc && printedFigures(iaRow.operands[0]) > printedFigures(iscRow.result)) {
        iscOptions.carriedNumber = iaRow.operands[0];
        iscRow = iscOf();
    }
    const StepTexts ibRow = step({typed(vsValue), typed(rsValue), typed(rlValue)},
                                 [](const double* o) { return o[0] / (o[1] + o[2]); }, ib,
                                 {currentText, ResultForm::Restated});
    const QString& e = iaRow.shown;
    const QString f = ibRow.shown;
    int16_t end = label(fraction(220, 250, QStringLiteral("Iload = Is ") + Times, DarkBlue, false, QStringLiteral("Rs"), QStringLiteral("Rs + Rload")) + 10, 250, Equals + e, DarkBlue);
    label(fraction(end + 10, 250, QStringLiteral("or"), DarkBlue, false, QStringLiteral("Vs"), QStringLiteral("Rs + Rload")) + 10, 250, Equals + f, DarkBlue);
    label(220, 275, QStringLiteral("Vload = Rload ") + Times + QStringLiteral(" Iload = ") + b, Red);
    // The drop across Rs as its share of the supply, Vs x Rs / (Rs + Rload):
    // worked so from the typed values it keeps its figures where Vload is all
    // but Vs and Vs - Vload would lose them.
    const auto shareOfSupply = [](const double* v) { return v[0] * v[1] / (v[1] + v[2]); };
    const WorkedResult vrs = il ? singleResult(vsValue * rsValue / (rsValue + rlValue)) : failedWith(il);
    const StepTexts vrsRow = step({typed(vsValue), typed(rsValue), typed(rlValue)}, shareOfSupply, vrs,
                                  {voltageText, ResultForm::Restated});
    const QString g = vrsRow.shown;
    // The difference named on the picture with Vload to the figures that give
    // it: 25 - 24.79 would give 0.21V beside a drop of 208.25mV.
    const QString named = QStringLiteral("Voltage appearing across Rs = Vs - Vload = ");
    if (vrs) {
        const StepTexts dropRow = step({typed(vsValue), vsValue * rlValue / (rsValue + rlValue)},
                                       [](const double* v) { return v[0] - v[1]; }, vsValue * rsValue / (rsValue + rlValue),
                                       voltageText);
        // Moved left as far as it must to end inside the picture, under the
        // source's box, which ends above it.
        const QString row = named + dropRow.operands[0] + QStringLiteral(" - ") + dropRow.operands[1]
                            + QStringLiteral(" = ") + dropRow.result;
        label(FitRightEdge(220, WidestText({row}, 8, false)), 295, row, Blue);
    } else {
        label(220, 295, named + g, Blue);
    }

    CalculationsPage page(*this, 234);
    calcFraction(10, 25, QStringLiteral("Short circuit current Is"), true, iscRow.operands[0], iscRow.operands[1],
                 iscRow.tail());
    calcFraction(10, 55, QStringLiteral("Iload = ") + iaRow.operands[0] + QStringLiteral(" ") + Times, false,
                 iaRow.operands[1], iaRow.operands[1] + Plus + iaRow.operands[2], iaRow.tail());
    calcText(10, 85, QStringLiteral("or"));
    calcFraction(10, 115, QStringLiteral("Iload"), true, ibRow.operands[0],
                 ibRow.operands[1] + Plus + ibRow.operands[2], ibRow.tail());
    calcText(10, 145, QStringLiteral("Vload = ") + vloadRow.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                      + vloadRow.operands[1] + Equals + b);
    // The drop's rule on a line of its own: the worked fraction below it has
    // the page's width for long typed values.
    calcText(10, 175, QStringLiteral("Voltage appearing across Rs = Vs ") + Times + QStringLiteral(" Rs / (Rs + Rload)"));
    calcFraction(10, 205, QStringLiteral("= ") + vrsRow.operands[0] + QStringLiteral(" ") + Times, false,
                 vrsRow.operands[1], vrsRow.operands[1] + Plus + vrsRow.operands[2], vrsRow.tail());
}

// ---- Constant current generator ------------------------------------------------

void CircuitTheorems::DrawConstantCurrentGenerator()
{
    startDrawing();
    const double is = Is;
    const double rp = Rp;
    const double rl = Rload;
    double v = 0;

    DrawLine(0, 90, 10, 0, 255, 140, Cyan, QStringLiteral("BF"));
    DrawLine(0, 90, 10, 0, 255, 140, Black, QStringLiteral("B"));
    DrawCommands(200, 57, QStringLiteral("c0 u25 r60 nd25 r120 bd90 l120 nu25 l60 u25"));
    drawCurrentSource(200, 70);
    // Rp's value inside the generator's box.
    clearlabels::resistorVerticalBefore(260, 50, QStringLiteral("p"), DarkGreen, typedText(rp, resistanceText), 342);
    DrawCommands(380, 32, QStringLiteral("c0 r100 d20 bd50 d20 l100"));
    clearlabels::resistorVerticalBefore(480, 50, QStringLiteral("load"), Red, typedText(rl, resistanceText), PictureRightEdge(4));
    // Is between the edge of the generator's box and its current source.
    dimensions::verticalBetween(110, 120, 33, DarkBlue, QStringLiteral("Is = ") + typedText(is, currentText), 90, 185);
    DrawDot(345, 32, Magenta);
    DrawDot(345, 122, Magenta);
    SingleStep vStep;
    if (const SingleStep share = parallelStep(rp, rl))
        vStep = singleStep(static_cast<double>(*share) * is);
    assignStep(v, vStep);
    // V worked from the typed decimals through the one step that prints its
    // figures; the figure shows the same result.  Two shorts in parallel
    // leave no voltage (the limit of Is x (Rp || Rload)); a result beyond the
    // range prints its word.
    const double isValue = typedValue(is);
    const double rpValue = typedValue(rp);
    const double rlValue = typedValue(rl);
    const bool bothShorted = rpValue + rlValue == 0;
    const double vValue = bothShorted ? 0.0 : isValue * (rpValue * rlValue / (rpValue + rlValue));
    const WorkedResult vResult = bothShorted ? limitResult(0) : singleResult(vValue);
    StepTexts vRow
        = bothShorted ? limitRow({plainNumber(is), plainNumber(rp), plainNumber(rl)}, {vResult, vValue}, voltageText)
                      : step({typed(isValue), typed(rpValue), typed(rlValue)},
                             [](const double* o) { return o[0] * (o[1] * o[2] / (o[1] + o[2])); }, {vResult, vValue},
                             {voltageText, ResultForm::Restated});
    const QString& b = vRow.shown;
    DrawVerticalDimension(360, 121, 36, DarkRed, 0, QStringLiteral("V = ") + b, 0, -1);
    DrawSmallDot(260, 32, Black);
    DrawSmallDot(260, 122, Black);

    label(fraction(20, 220, QStringLiteral("V = Is ") + Times, DarkRed, false, QStringLiteral("Rp ") + Times + QStringLiteral(" Rload"), QStringLiteral("Rp + Rload")) + 10, 220, Equals + b, DarkRed);
    // The load current is the window's, for the Thévenin example to take up.
    // A shorted branch takes all of Is and leaves the other none; with both
    // shorted the split cannot be worked out.
    const WorkedResult load = branchCurrentResult(v, rl, rp, is);
    Iload = load.value.value_or(0.0); // no load current rather than an earlier one
    // Each branch current worked from the true V over its typed resistor; a
    // shorted branch prints the limit it carries (all of Is), or the word
    // where the split cannot be worked out.
    // V as the branch rows carry it: the number V's own row restates, once
    // that row carries the figures they need.
    QString vCarried;
    const auto vOperand = [&]() {
        if (!vResult)
            return Operand(vResult);
        if (vCarried.isEmpty())
            return Operand(vValue);
        return Operand(vValue, [number = vCarried](double) { return number; });
    };
    const auto branchRow = [&](double resistance, double other, const QString& carried = {}) {
        const Work over = [](const double* o) { return o[0] / o[1]; };
        if (resistance == 0) {
            const WorkedResult limit = branchCurrentResult(vValue, static_cast<double>(resistance),
                                                           static_cast<double>(other), is);
            const double limitValue = resistance == 0 ? isValue : 0.0;
            return std::pair{limitRow({plainNumber(static_cast<double>(vValue)), plainNumber(static_cast<double>(resistance))},
                                      {limit, limitValue}, currentText),
                             limitValue};
        }
        const WorkedResult current = vResult ? quotientResult(vValue, resistance) : failedWith(vResult);
        StepOptions options(currentText, ResultForm::Restated);
        options.carriedNumber = carried;
        return std::pair{step({vOperand(), typed(resistance)}, over,
                              {current, vValue / resistance}, options),
                         vValue / resistance};
    };
    const auto [loadFewest, loadValue] = branchRow(rlValue, rpValue);
    const auto [shuntFewest, shuntValue] = branchRow(rpValue, rlValue);
    StepTexts loadRow = loadFewest;
    StepTexts shuntRow = shuntFewest;
    label(270, 220, QStringLiteral("Open circuit current = ") + typedText(is, currentText), DarkCyan);
    // A branch that failed carries its word into the sum.
    // A good branch starts from the number its own row restates, gaining
    // only the figures the sum needs.
    const auto branch = [](const StepTexts& row, double value) {
        const QString number = row.result;
        return std::isfinite(row.trueResult) ? Operand(value, [number](double) { return number; })
                                             : Operand(WorkedResult{std::nullopt, row.result});
    };
    const bool sumWorked = std::isfinite(loadRow.trueResult) && std::isfinite(shuntRow.trueResult);
    const WorkedResult sum = sumWorked ? singleResult(shuntValue + loadValue)
                                       : WorkedResult{std::nullopt, std::isfinite(shuntRow.trueResult) ? loadRow.result
                                                                                                     : shuntRow.result};
    // The branch currents add up to Is, which is typed: the sum prints it
    // with every figure typed (1.005A, not 1.01A).
    StepOptions sumOptions(currentText, ResultForm::Restated);
    sumOptions.typedResult = true;
    const StepTexts sumRow = step({branch(shuntRow, shuntValue), branch(loadRow, loadValue)},
                                  [](const double* o) { return o[0] + o[1]; }, {sum, shuntValue + loadValue},
                                  sumOptions);
    // Each branch restates the number the sum adds, so that IRp + Iload as
    // printed gives Is (1.524 + 0.381 = 1.905 for 1.91A, where 1.52 stood).
    if (sumWorked && rlValue != 0 && rpValue != 0) {
        loadRow = branchRow(rlValue, rpValue, sumRow.operands[1]).first;
        shuntRow = branchRow(rpValue, rlValue, sumRow.operands[0]).first;
    }
    // V's row restates V with the figures a branch row takes of it (a
    // current in exponent form carries seven), and both branches take V as
    // that row restates it: one number for V on the page.
    if (vResult && !bothShorted && rlValue != 0 && rpValue != 0) {
        const QString needed = printedFigures(loadRow.operands[0]) >= printedFigures(shuntRow.operands[0])
                                   ? loadRow.operands[0]
                                   : shuntRow.operands[0];
        if (printedFigures(needed) > printedFigures(vRow.result)) {
            StepOptions options(voltageText, ResultForm::Restated);
            options.carriedNumber = needed;
            vRow = step({typed(isValue), typed(rpValue), typed(rlValue)},
                        [](const double* o) { return o[0] * (o[1] * o[2] / (o[1] + o[2])); }, {vResult, vValue}, options);
        }
        vCarried = vRow.result;
        loadRow = branchRow(rlValue, rpValue, sumWorked ? sumRow.operands[1] : QString()).first;
        shuntRow = branchRow(rpValue, rlValue, sumWorked ? sumRow.operands[0] : QString()).first;
    }
    // A branch whose number gained figures for the sum restates it on the
    // picture too; the load's row ends before the sum's column at x 270.
    const auto pictureTail = [](const StepTexts& row, const StepTexts& fewest) {
        return row.result == fewest.result ? Equals + row.shown : row.tail();
    };
    const QString c = pictureTail(loadRow, loadFewest);
    const int16_t loadAt = fraction(20, 250, QStringLiteral("Iload"), Red, true, QStringLiteral("V"), QStringLiteral("Rload")) + 10;
    label(loadAt, 250, c, Red, false, FitSizeBefore(loadAt, {c}, 270 - 8, TextSize, false, 5));
    const QString d = pictureTail(shuntRow, shuntFewest);
    label(fraction(20, 280, QStringLiteral("IRp"), DarkGreen, true, QStringLiteral("V"), QStringLiteral("Rp")) + 10, 280, d, DarkGreen);
    const QString& e = sumRow.shown;
    label(270, 250, QStringLiteral("Total generator current Is = IRp + Iload = ") + e, DarkYellow);

    const QString sumName = QStringLiteral("Total generator current Is =");
    const QString sumText = sumRow.operands[0] + Plus + sumRow.operands[1] + sumRow.tail();
    // The sum follows its name where the page holds the two on one line,
    // else it stands on the line below.
    bool wrapped = false;
    {
        const CalculationsPage measuring(*this, 167);
        wrapped = 10 + WidestText({sumName + QStringLiteral(" ") + sumText}, 8, false) > CurrentPicture->scaleWidth() - 4;
    }
    CalculationsPage page(*this, wrapped ? 185 : 167);
    calcFraction(10, 25, QStringLiteral("V = ") + vRow.operands[0] + QStringLiteral(" ") + Times, false,
                 vRow.operands[1] + QStringLiteral(" ") + Times + QStringLiteral(" ") + vRow.operands[2],
                 vRow.operands[1] + Plus + vRow.operands[2], vRow.tail());
    calcFraction(10, 65, QStringLiteral("Iload"), true, loadRow.operands[0], loadRow.operands[1], loadRow.tail());
    calcFraction(10, 105, QStringLiteral("IRp"), true, shuntRow.operands[0], shuntRow.operands[1], shuntRow.tail());
    if (wrapped) {
        calcText(10, 140, sumName);
        calcText(30, 162, sumText);
    } else {
        calcText(10, 140, sumName + QStringLiteral(" ") + sumText);
    }
}
