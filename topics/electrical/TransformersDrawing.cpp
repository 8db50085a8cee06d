#include "topics/electrical/Transformers.h"

#include "library/WorkedStep.h"
#include "library/WorkedRows.h"
#include "topics/electrical/DimensionLabels.h"
#include "library/Formulas.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <tuple>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Squared = QStringLiteral("\u00B2");
const QString Equals = QStringLiteral(" = ");

// " = " and a result's text, or the word that stands in its place.
template <class Formatter>
QString equalsResult(const WorkedResult& result, Formatter format)
{
    return Equals + resultText(result, format);
}

// A text that follows a formula, 10 units after the formula's end.
void then(int16_t end, Int16 y, const QString& text, int32_t colour)
{
    label(end + 10, y, text, colour);
}

// The same, a size or two smaller where it would reach the drawing x
// `limit` (the next column's formulas).
void thenBefore(int16_t end, Int16 y, const QString& text, int32_t colour, int16_t limit)
{
    const auto x = static_cast<int16_t>(end + 10);
    label(x, y, text, colour, false, FitSizeBefore(x, {text}, limit, TextSize, false, 5));
}

// A horizontal dimension arrow with its head at the right, its label
// smaller where a long one would run into the head; the label not centred.
void rightArrow(double x, double y, Int16 length, int32_t colour, const QString& text)
{
    DrawFittedHorizontalDimension(x, y, length, colour, text, 0, -1);
}

// The AC source mark beside the input terminals.
void drawSourceMark(int16_t x, int16_t y)
{
    DrawSineWave(x, y, 10, DarkRed, 0);
}

// A quotient worked from a result that may have failed.
WorkedResult quotientAfter(const WorkedResult& numerator, double factor, double denominator)
{
    return numerator ? quotientResult(static_cast<double>(*numerator) * factor, denominator) : failedWith(numerator);
}

// x squared times y, from results that may have failed.
WorkedResult squareTimes(const WorkedResult& x, const WorkedResult& y)
{
    if (!x)
        return failedWith(x);
    if (!y)
        return failedWith(y);
    return productResult(static_cast<double>(*x) * *x, *y);
}

} // namespace

Transformers::TurnsTexts Transformers::printTurns(QPoint primaryAt, QPoint secondaryAt,
                                                 std::optional<int> primaryEndsBefore) const
{
    const TurnsTexts turns{worked::typedText(PrimaryTurns, decimalText), worked::typedText(SecondaryTurns, decimalText)};
    const QString primary = QStringLiteral("Primary = ") + turns.primary + QStringLiteral(" turns");
    const int16_t primaryX = primaryEndsBefore ? FitBefore(primaryAt.x(), WidestText({primary}, TextSize, false),
                                                           *primaryEndsBefore)
                                               : primaryAt.x();
    label(primaryX, primaryAt.y(), primary, Black);
    label(secondaryAt.x(), secondaryAt.y(),
          QStringLiteral("Secondary = ") + turns.secondary + QStringLiteral(" turns"), Black);
    return turns;
}

void Transformers::drawMatchingTransformer(const QString& loadText)
{
    DrawTransformer(140, 110, QStringLiteral("1"), 5, DarkBlue);
    DrawResistorVertical(260, 123, QStringLiteral("load"), Red, loadText);
}

// ---- Sub-topic 0: voltages and currents ----------------------------------------

void Transformers::DrawTransformerVoltagesAndCurrents()
{
    constexpr int CalcboxHeight = 234;

    // The core: a ring with limbs 50 wide and yokes 40 high, the flux path
    // dotted round it.
    DrawLine(0, 140, 50, 0, 180, 200, LightGrey, QStringLiteral("BF"));
    DrawLine(0, 140, 50, 0, 180, 200, DarkBlue, QStringLiteral("B"));
    DrawLine(0, 190, 90, 0, 80, 120, White, QStringLiteral("BF"));
    DrawLine(0, 190, 90, 0, 80, 120, DarkBlue, QStringLiteral("B"));
    label(185, 55, QStringLiteral("closed steel core."), Black);
    DrawLine(4, 160, 75, 0, 140, 157, Black, QStringLiteral("B"));

    // The windings keep their numbers of strokes whatever the turns are.
    for (int k = 0; k <= 9; ++k)
        DrawLine(12, 137, 92 + 12 * k, 0, 56, 5, Blue);
    for (int k = 0; k <= 8; ++k)
        DrawLine(12, 267, 103 + 12 * k, 0, 56, -5, Blue);

    DrawResistorVertical(400, 120, QStringLiteral("load"), Red, worked::typedText(LoadResistance, resistanceText));
    DrawCommands(60, 134, QStringLiteral("c0 u41 r80 br181 bd5 r79 d30 bd40 d32 l81 bl181 bd5 l78 u40"));
    DrawDot(60, 134, DarkRed);
    DrawDot(60, 168, DarkRed);
    drawSourceMark(25, 150);

    const QString v1Text = worked::typedText(PrimaryVoltage, voltageText);
    const WorkedResult emf = quotientResult(PrimaryVoltage, PrimaryTurns);
    const WorkedResult v2 = emf ? productResult(*emf, SecondaryTurns) : failedWith(emf);
    const WorkedResult ratio = quotientResult(SecondaryTurns, PrimaryTurns);
    const WorkedResult i2 = quotientAfter(v2, 1, LoadResistance);
    assignResult(SecondaryCurrent, i2);
    const WorkedResult i1 = ratio && i2 ? productResult(*ratio, *i2) : failedWith(ratio ? i2 : ratio);
    const WorkedResult loadPower
        = v2 ? quotientResult(static_cast<double>(*v2) * *v2, LoadResistance) : failedWith(v2);

    // Numbers first: every row through the one step that prints its
    // figures, from the typed decimals and the true values before it; the
    // figure shows the same results.  An operand carried from a result that
    // could not be worked out prints that result's word.
    const double v1Value = typedValue(PrimaryVoltage);
    const double n1 = typedValue(PrimaryTurns);
    const double n2 = typedValue(SecondaryTurns);
    const double r = typedValue(LoadResistance);
    const double emfValue = v1Value / n1;
    const double v2Value = emfValue * n2;
    const double ratioValue = n2 / n1;
    const double i2Value = v2Value / r;
    const auto quotient = [](const double* o) { return o[0] / o[1]; };
    const auto product = [](const double* o) { return o[0] * o[1]; };
    const StepTexts ratioRow = step({typed(n2), typed(n1)}, quotient, ratio, {decimalText, ResultForm::Restated});
    const StepTexts emfRow = step({typed(v1Value), typed(n1)}, quotient, emf, {voltageText, ResultForm::Restated});
    StepTexts v2Row = step({emfValue, typed(n2)}, product, v2, voltageText);
    StepTexts i2Row = step({v2Value, typed(r)}, quotient, i2, currentText);
    StepTexts i1Row = step({i2Value, ratioValue}, product, i1, currentText);
    StepTexts powerRow = step({v2Value, typed(r)}, [](const double* o) { return o[0] * o[0] / o[1]; }, loadPower,
                              {powerText, ResultForm::Restated});
    for (auto [row, k, input] : {std::tuple{&v2Row, 0, &emf}, std::tuple{&i2Row, 0, &v2}, std::tuple{&i1Row, 0, &i2},
                                 std::tuple{&i1Row, 1, &ratio}, std::tuple{&powerRow, 0, &v2}}) {
        if (!*input)
            row->operands[k] = input->failure;
    }
    const QString emfText = emfRow.shown;
    const QString v2Text = v2Row.result;
    const QString ratioText = ratioRow.shown;
    const QString i2Text = i2Row.result;
    const QString i1Text = i1Row.result;

    // The primary's ends three short of the core's left side.
    printTurns({12, 210}, {325, 205}, 140 - 3);

    // The column of values and formulas on the right moves left together
    // as far as its widest row needs to end inside the picture.
    const QString values[4] = {QStringLiteral("Primary Voltage V1 = ") + v1Text,
                               QStringLiteral("Primary Current I1 = ") + i1Text,
                               QStringLiteral("Secondary Voltage V2 = ") + v2Text,
                               QStringLiteral("Secondary Current I2 = ") + i2Text};
    const int emfWidth = WidestText({QStringLiteral("EMF per turn = ")}, TextSize, false)
                       + FractionWidth(TextSize, false, QStringLiteral("V1"), QStringLiteral("N1")).value_or(0) + 10
                       + WidestText({Equals + emfText}, TextSize, false);
    const int16_t column = FitRightEdge(
        450, static_cast<int16_t>(std::max<int>(emfWidth, WidestText({values[0], values[1], values[2], values[3],
                                                                    QStringLiteral("I1 = I2 ") + Times
                                                                        + QStringLiteral(" transformation ratio")},
                                                                   TextSize, false))));
    label(column, 10, values[0], DarkRed);
    label(column, 25, values[1], DarkGreen);
    label(column, 40, values[2], DarkMagenta);
    label(column, 55, values[3], DarkBlue);

    // V1 between the supply's lead and the core, smaller where long.
    dimensions::verticalBetween(80, 201, 45, DarkRed, v1Text, 62, 137);
    rightArrow(20, 80, 55, DarkGreen, i1Text);
    // V2 between the secondary winding and the load's resistor.
    dimensions::verticalBetween(340, 193, 37, DarkMagenta, v2Text, 324, 391);
    rightArrow(325, 90, 55, DarkBlue, i2Text);

    then(fraction(100, 10, QStringLiteral("Transformation ratio"), Black, true, QStringLiteral("N2"),
                  QStringLiteral("N1")),
         10, Equals + ratioText, Black);
    then(fraction(column, 230, QStringLiteral("EMF per turn"), DarkGrey, true, QStringLiteral("V1"),
                  QStringLiteral("N1")),
         230, Equals + emfText, DarkGrey);
    label(column, 250, QStringLiteral("V2 = EMF per turn ") + Times + QStringLiteral(" N2"), DarkCyan);
    fraction(column, 272, QStringLiteral("I2"), DarkBlue, true, QStringLiteral("V2"), QStringLiteral("Rload"));
    label(column, 295, QStringLiteral("I1 = I2 ") + Times + QStringLiteral(" transformation ratio"), DarkCyan);

    // The load power from the secondary, and as a check the power into the
    // primary: equal in an ideal transformer.
    then(fraction(10, 265, QStringLiteral("Rload Power"), Red, true, QStringLiteral("V2 ") + Squared,
                  QStringLiteral("Rload")),
         265, Equals + powerRow.shown, Red);
    // The input power worked from the typed V1 and the true I1, its display
    // text rounded from that and not from the single's product.
    const WorkedResult inputPower = i1 ? productResult(*i1, PrimaryVoltage) : failedWith(i1);
    const double trueI1 = i2Value * ratioValue;
    const worked::StepTexts inputRow
        = i1 ? worked::step({worked::typed(PrimaryVoltage), trueI1}, [](const double* o) { return o[0] * o[1]; },
                            worked::typedValue(PrimaryVoltage) * trueI1, {powerText, worked::ResultForm::Restated})
             : worked::StepTexts::failed({worked::typedText(PrimaryVoltage, numberText), i1.failure}, inputPower.failure);
    // The check carries the numbers it multiplies, with the figures its
    // shown result needs: the shown I1 is rounded short of them.
    const worked::StepTexts checkRow
        = inputPower ? worked::step({worked::typed(PrimaryVoltage), trueI1}, [](const double* o) { return o[0] * o[1]; },
                                    worked::typedValue(PrimaryVoltage) * trueI1, powerText)
                     : worked::StepTexts::failed({}, inputPower.failure);
    const QString inputFactors = inputPower ? checkRow.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                                                  + checkRow.operands[1]
                                            : QStringLiteral("V1 ") + Times + QStringLiteral(" I1");
    label(20, 285, QStringLiteral("Check"), DarkGrey);
    // The check row ends before the column's formula beside it, a size or
    // two smaller where its numbers run long.
    const QString checkText = QStringLiteral("Power into primary winding = ") + inputFactors + Equals + checkRow.result;
    label(10, 300, checkText, DarkGrey, false, FitSizeBefore(10, {checkText}, column - 6, TextSize, false, 6));

    CalculationsPage page(*this, CalcboxHeight);
    // The fraction rows stand far enough apart that a long V1 over N1 keeps
    // clear of the ratio's N1 above it.
    calcFraction(10, 25, QStringLiteral("Transformation ratio"), true, ratioRow.operands[0], ratioRow.operands[1],
                 ratioRow.tail());
    calcFraction(10, 57, QStringLiteral("EMF per turn"), true, emfRow.operands[0], emfRow.operands[1],
                 emfRow.tail());
    calcText(10, 82,
             QStringLiteral("V2 = ") + v2Row.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                 + v2Row.operands[1] + Equals + v2Text);
    calcFraction(10, 107, QStringLiteral("I2"), true, i2Row.operands[0], i2Row.operands[1], Equals + i2Text);
    calcText(10, 132,
             QStringLiteral("I1 = ") + i1Row.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                 + i1Row.operands[1] + Equals + i1Text);
    calcFraction(10, 157, QStringLiteral("Rload Power"), true, powerRow.operands[0] + Squared, powerRow.operands[1],
                 powerRow.tail());
    // The row prints smaller where its numbers run past the page, and its
    // numbers go on the row below where even that is not enough.
    const QString inputName = QStringLiteral("Power into primary winding = ");
    const QString inputWork = inputRow.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                              + inputRow.operands[1] + inputRow.tail();
    constexpr int16_t SmallestSize = 6;
    constexpr int16_t PageMargin = 4;
    const bool rowFits
        = FitRightEdge(10, WidestText({inputName + inputWork}, SmallestSize, false), PageMargin) == 10;
    if (rowFits) {
        calcTextInside(10, 182, inputName + inputWork);
    } else {
        calcText(10, 182, inputName.trimmed());
        calcTextInside(30, 202, inputWork);
    }
}

// ---- Sub-topic 1: input impedance ----------------------------------------------

void Transformers::DrawInputImpedance()
{
    constexpr int CalcboxHeight = 234;

    DrawCommands(60, 134, QStringLiteral("c0 u25 r80 br35 r85 d20 bd40 d20 l85 bl35 l80 u25"));
    DrawDot(60, 134, DarkRed);
    DrawDot(60, 166, DarkRed);
    drawSourceMark(25, 150);

    // Worked back from the secondary: the primary voltage and the load are
    // written into the window's values.
    const WorkedResult v1 = quotientResult(static_cast<double>(PrimaryTurns) * SecondaryVoltage, SecondaryTurns);
    assignResult(PrimaryVoltage, v1);
    const WorkedResult i1 = quotientResult(static_cast<double>(SecondaryTurns) * SecondaryCurrent, PrimaryTurns);
    const WorkedResult load = quotientResult(SecondaryVoltage, SecondaryCurrent);
    assignResult(LoadResistance, load);
    // Each row through the one step that prints its figures, from the typed
    // decimals; the figure shows the same results.
    const double v2Value = typedValue(SecondaryVoltage);
    const double i2Value = typedValue(SecondaryCurrent);
    const double n1 = typedValue(PrimaryTurns);
    const double n2 = typedValue(SecondaryTurns);
    const auto quotient = [](const double* o) { return o[0] / o[1]; };
    const auto timesRatio = [](const double* o) { return o[0] * (o[1] / o[2]); };
    const StepTexts loadRow
        = step({typed(v2Value), typed(i2Value)}, quotient, load, {resistanceText, ResultForm::Restated});
    const StepTexts v1Row
        = step({typed(v2Value), typed(n1), typed(n2)}, timesRatio, v1, {voltageText, ResultForm::Restated});
    const StepTexts i1Row
        = step({typed(i2Value), typed(n2), typed(n1)}, timesRatio, i1, {currentText, ResultForm::Restated});
    const QString v1Text = v1Row.shown;
    const QString v2Text = worked::typedText(SecondaryVoltage, voltageText);
    const QString i2Text = worked::typedText(SecondaryCurrent, currentText);
    const QString i1Text = i1Row.shown;
    const QString loadText = loadRow.shown;

    const TurnsTexts turns = printTurns({25, 200}, {175, 200});
    label(350, 10, QStringLiteral("Secondary Voltage V2 = ") + v2Text, DarkMagenta);
    label(350, 25, QStringLiteral("Secondary Current I2 = ") + i2Text, DarkBlue);

    // V1 between the supply's wire and the primary winding.
    dimensions::verticalBetween(75, 183, 25, DarkRed, v1Text, 61, 133);
    rightArrow(20, 95, 55, DarkGreen, i1Text);
    // V2 ends before the load's resistor at x 260.
    dimensions::verticalBetween(190, 183, 25, DarkMagenta, v2Text, 188, 250);
    rightArrow(170, 95, 55, DarkBlue, i2Text);

    label(30, 220, QStringLiteral("Known relationships."), DarkCyan, false, TextSize, 1);
    int16_t end = fraction(25, 245, QString(), DarkCyan, false, QStringLiteral("V2"), QStringLiteral("V1"));
    end = fraction(end + 10, 245, QString(), DarkCyan, true, QStringLiteral("I1"), QStringLiteral("I2"));
    end = fraction(end + 10, 245, QString(), DarkCyan, true, QStringLiteral("N2"), QStringLiteral("N1"));
    // Every ratio is N2 / N1, from the typed turns.
    const WorkedResult ratio = v1 ? quotientResult(SecondaryVoltage, *v1) : failedWith(v1);
    const QString ratioText = Equals + (ratio ? exactText(n2 / n1, decimalText) : ratio.failure);
    then(end, 245, ratioText, DarkCyan);

    // Where the V2 and I2 shown are rounded from what was typed, the load
    // prints the numbers it divides, which the shown values would not give.
    const bool shownAsTyped = worked::shownValue(v2Value, voltageText) == v2Value
                              && worked::shownValue(i2Value, currentText) == i2Value;
    const QString loadWorking = shownAsTyped || !load
                                    ? QString()
                                    : Equals + loadRow.operands[0] + QStringLiteral(" / ") + loadRow.operands[1];
    // The row ends before the ratio's column at x 330.
    thenBefore(fraction(30, 275, QStringLiteral("Rload"), Red, true, QStringLiteral("V2"), QStringLiteral("I2")), 275,
               loadWorking + Equals + loadText, Red, 330 - 6);
    drawMatchingTransformer(loadText);

    then(fraction(375, 100, QStringLiteral("V1 = V2 ") + Times, DarkRed, false, QStringLiteral("N1"),
                  QStringLiteral("N2")),
         100, Equals + v1Text, DarkRed);
    then(fraction(375, 130, QStringLiteral("I1 = I2 ") + Times, DarkGreen, false, QStringLiteral("N2"),
                  QStringLiteral("N1")),
         130, Equals + i1Text, DarkGreen);

    // The load reflected into the primary through the square of the ratio.
    const WorkedResult zin = quotientAfter(load, static_cast<double>(PrimaryTurns) * PrimaryTurns,
                                           static_cast<double>(SecondaryTurns) * SecondaryTurns);
    // Zin worked from the true load (the typed V2 over the typed I2), its
    // figure and page texts from that one value.
    const double trueLoad = v2Value / i2Value;
    const StepTexts zinRow
        = zin ? step({trueLoad, typed(n1), typed(n2)},
                     [](const double* o) { return o[0] * (o[1] * o[1] / (o[2] * o[2])); },
                     trueLoad * (n1 * n1 / (n2 * n2)), {resistanceText, ResultForm::Restated})
              : StepTexts::failed({resultNumber(load), worked::typedText(PrimaryTurns, numberText), worked::typedText(SecondaryTurns, numberText)},
                                  zin.failure);
    then(fraction(330, 225, QStringLiteral("Zin = Rload ") + Times, DarkYellow, false, QStringLiteral("N1") + Squared,
                  QStringLiteral("N2") + Squared),
         225, Equals + (zin ? zinRow.shown : zin.failure), DarkYellow);

    const WorkedResult turnsRatio = quotientResult(SecondaryTurns, PrimaryTurns);
    // N2 / N1 as a ratio to one: 200 / 100 is 2 : 1.
    const QString turnsRatioText
        = Equals + (turnsRatio ? exactText(n2 / n1, decimalText) : turnsRatio.failure) + QStringLiteral(" : 1");
    then(fraction(330, 270, QStringLiteral("Transformation ratio"), Black, true, QStringLiteral("N2"),
                  QStringLiteral("N1")),
         270, turnsRatioText, Black);

    CalculationsPage page(*this, CalcboxHeight);
    end = calcFraction(10, 25, QString(), false, v2Text, v1Text);
    end = calcFraction(end + 10, 25, QString(), true, i1Text, i2Text);
    end = calcFraction(end + 10, 25, QString(), true, turns.secondary, turns.primary);
    calcText(end + 10, 25, ratioText);
    calcFraction(10, 55, QStringLiteral("Rload"), true, loadRow.operands[0], loadRow.operands[1],
                 loadRow.tail());
    calcFraction(10, 85, QStringLiteral("V1 = ") + v1Row.operands[0] + QStringLiteral(" ") + Times, false,
                 v1Row.operands[1], v1Row.operands[2], v1Row.tail());
    calcFraction(10, 125, QStringLiteral("I1 = ") + i1Row.operands[0] + QStringLiteral(" ") + Times, false,
                 i1Row.operands[1], i1Row.operands[2], i1Row.tail());
    calcFraction(10, 155, QStringLiteral("Zin = ") + zinRow.operands[0] + QStringLiteral(" ") + Times, false,
                 zinRow.operands[1] + Squared, zinRow.operands[2] + Squared,
                 zinRow.tail());
    calcFraction(10, 185, QStringLiteral("Transformation ratio"), true, turns.secondary, turns.primary,
                 turnsRatioText);
}

// ---- Sub-topic 2: maximum power transfer ----------------------------------------

void Transformers::DrawMaximumPowerTransfer()
{
    constexpr int CalcboxHeight = 167;

    DrawCommands(60, 90,
                 QStringLiteral("c0 u15 r80 nd40 br35 nd40 r85 d60 bd40 d50 l85 nu40 bl35 nu40 l80 u25 bu5 u20 bu5 u40"));
    DrawArrowUp(60, 175, DarkRed, 8);
    DrawCircle(0, 60, 185, 18, Black);
    // Rin's value ends before the source's dashed outline at x 120.
    DrawResistorVertical(60, 80, QStringLiteral("in"), Blue, worked::typedText(LoadResistance, resistanceText), 118);
    label(80, 130, QStringLiteral("Zin"), Black);
    DrawLine(0, 80, 145, 0, 45, 0, Black);
    DrawArrowRight(125, 145, Black, 6);

    const QString v1Text = worked::typedText(PrimaryVoltage, voltageText);
    // V1 between the source's circle and the edge of its outline.
    dimensions::verticalBetween(85, 210, 15, DarkRed, v1Text, 79, 119);
    // The source's dashed outline takes in the voltage beside its arrow.
    DrawLine(2, 20, 60, 0, 100, 180, DarkGrey, QStringLiteral("B"));
    DrawDot(110, 75, DarkCyan);
    DrawDot(110, 225, DarkCyan);
    label(35, 245, QStringLiteral("AC source"), DarkGrey);

    // Numbers first.  Matched, the source sees Rin in series with Zin = Rin;
    // the currents are in the inverse ratio of the turns, I2 = I1 x N1 / N2,
    // so that the power out equals the power in; the load is the one the
    // primary sees as Rin.
    const WorkedResult i1 = quotientResult(PrimaryVoltage, 2.0 * LoadResistance);
    const WorkedResult i2 = quotientAfter(i1, PrimaryTurns, SecondaryTurns);
    assignResult(SecondaryCurrent, i2);
    const WorkedResult load = quotientResult(static_cast<double>(SecondaryTurns) * SecondaryTurns * LoadResistance,
                                             static_cast<double>(PrimaryTurns) * PrimaryTurns);
    const WorkedResult inputPower = squareTimes(i1, limitResult(LoadResistance));
    const WorkedResult outputPower = squareTimes(i2, load);
    // Each row through the one step that prints its figures, from the typed
    // decimals; the figure shows the same results.
    const double v = typedValue(PrimaryVoltage);
    const double r = typedValue(LoadResistance);
    const double n1 = typedValue(PrimaryTurns);
    const double n2 = typedValue(SecondaryTurns);
    const double i1Value = v / (2 * r);
    const double i2Value = i1Value * (n1 / n2);
    const double loadValue = r * (n2 * n2 / (n1 * n1));
    const auto squareTimesWork = [](const double* o) { return o[0] * o[0] * o[1]; };
    // A value worked out in one row and carried into others stands in one
    // form on the page and the figure: the most figures any of its rows
    // needs (I1 "0.0195833" throughout, not "0.01958" here and "0.019583"
    // there).  The rows are worked once to find those figures, then again
    // with every carried value printed in its one form.
    struct Carried {
        double value;
        QString text; // empty: the figures each row needs
    };
    const auto carriedOperand = [](const Carried& c) {
        if (c.text.isEmpty())
            return Operand(c.value);
        return Operand(c.value, [text = c.text](double) { return text; });
    };
    // A carried value's row works to the carried form, its operands gaining
    // the figures that form needs.
    const auto carriedOptions = [](const Carried& c, Format format) {
        StepOptions options(std::move(format), ResultForm::Restated);
        options.carriedNumber = c.text;
        return options;
    };
    StepTexts i1Row, i2Row, loadRow, inputRow, outputRow, inputFigure, outputFigure;
    Carried i1Carried{i1Value, {}}, i2Carried{i2Value, {}}, loadCarried{loadValue, {}};
    // Each row starts from the forms the rows before it settled and only
    // lengthens them, so a value's last form is the one all its rows hold
    // with.  A value that could not be worked out keeps its rows as they are.
    const bool carries = i1 && i2 && load;
    const auto settle = [carries](Carried& c, const QString& form) {
        if (carries)
            c.text = form;
    };
    // Each pass may lengthen a carried form; the rows settle within a few.
    for (int pass = 0; pass < 6; ++pass) {
        const QStringList before{i1Carried.text, i2Carried.text, loadCarried.text};
        i1Row = step(
            {typed(v), typed(r), typed(r)}, [](const double* o) { return o[0] / (o[1] + o[2]); }, i1,
            carriedOptions(i1Carried, currentText));
        settle(i1Carried, i1Row.result);
        i2Row = step(
            {carriedOperand(i1Carried), typed(n1), typed(n2)}, [](const double* o) { return o[0] * (o[1] / o[2]); }, i2,
            carriedOptions(i2Carried, currentText));
        settle(i1Carried, i2Row.operands[0]);
        settle(i2Carried, i2Row.result);
        loadRow = step(
            {typed(r), typed(n2), typed(n1)}, [](const double* o) { return o[0] * (o[1] * o[1] / (o[2] * o[2])); },
            load, carriedOptions(loadCarried, resistanceText));
        settle(loadCarried, loadRow.result);
        // The powers from the true currents and load: the singles' product
        // put the output power half a watt short (2291644.5 for 2291645).
        inputRow = step({carriedOperand(i1Carried), typed(r)}, squareTimesWork, {inputPower, i1Value * i1Value * r},
                        {powerText, ResultForm::Restated});
        settle(i1Carried, inputRow.operands[0]);
        outputRow = step({carriedOperand(i2Carried), carriedOperand(loadCarried)}, squareTimesWork,
                         {outputPower, i2Value * i2Value * loadValue}, {powerText, ResultForm::Restated});
        settle(i2Carried, outputRow.operands[0]);
        settle(loadCarried, outputRow.operands[1]);
        inputFigure = step({carriedOperand(i1Carried), typed(r)}, squareTimesWork, i1Value * i1Value * r, powerText);
        settle(i1Carried, inputFigure.operands[0]);
        outputFigure = step({carriedOperand(i2Carried), carriedOperand(loadCarried)}, squareTimesWork,
                            i2Value * i2Value * loadValue, powerText);
        settle(i2Carried, outputFigure.operands[0]);
        settle(loadCarried, outputFigure.operands[1]);
        if (!carries || before == QStringList{i1Carried.text, i2Carried.text, loadCarried.text})
            break;
    }
    // An operand carried from a result that could not be worked out prints
    // that result's word.
    for (auto [row, k, input] : {std::tuple{&i2Row, 0, &i1}, std::tuple{&inputRow, 0, &i1},
                                 std::tuple{&outputRow, 0, &i2}, std::tuple{&outputRow, 1, &load}}) {
        if (!*input)
            row->operands[k] = input->failure;
    }
    const QString i1Text = i1Row.shown;
    const QString i2Text = i2Row.shown;
    const QString loadText = loadRow.shown;

    const TurnsTexts turns = printTurns({25, 260}, {175, 260});
    label(30, 290, QStringLiteral("Zin = Rin for maximum power transfer."), Black);
    rightArrow(20, 65, 55, DarkGreen, i1Text);
    rightArrow(170, 65, 55, DarkBlue, i2Text);
    drawMatchingTransformer(loadText);

    // The three formulas with their values stand in one column from x 350,
    // moved left together where a long value would run past the picture.
    struct FormulaRow {
        Int16 y;
        QString name;
        bool withEquals;
        QString numerator, denominator, value;
        int32_t colour;
    };
    const FormulaRow formulas[] = {
        {80, QStringLiteral("Primary current I1"), true, QStringLiteral("V1"), QStringLiteral("Rin + Zin"),
         Equals + i1Text, DarkGreen},
        {115, QStringLiteral("Secondary current I2 = I1 ") + Times, false, QStringLiteral("N1"), QStringLiteral("N2"),
         Equals + i2Text, DarkBlue},
        {175, QStringLiteral("Rload = Rin ") + Times, false, QStringLiteral("N2") + Squared,
         QStringLiteral("N1") + Squared, Equals + loadText, Red}};
    int widest = 0;
    for (const FormulaRow& row : formulas) {
        const QString named = row.withEquals ? row.name + QStringLiteral(" = ") : row.name;
        widest = std::max(widest, WidestText({named}, TextSize, false)
                                      + FractionWidth(TextSize, false, row.numerator, row.denominator).value_or(0)
                                      + 10 + WidestText({row.value}, TextSize, false));
    }
    const int16_t formulaColumn = FitRightEdge(350, static_cast<int16_t>(std::min(widest, 30000)));
    for (const FormulaRow& row : formulas)
        then(fraction(formulaColumn, row.y, row.name, row.colour, row.withEquals, row.numerator, row.denominator),
             row.y, row.value, row.colour);

    // Each power carries the numbers it works with, in the figures its
    // result needs (the shown currents and load are rounded short of them);
    // a power that could not be worked out keeps its formula and its word.
    const auto powerLine = [&](const QString& name, const QString& formula, const WorkedResult& power,
                               const StepTexts& row) {
        if (!power)
            return name + Equals + formula + Equals + power.failure;
        return name + Equals + row.operands[0] + Squared + QStringLiteral(" ") + Times + QStringLiteral(" ")
               + row.operands[1] + Equals + row.result;
    };
    const QString inputLine = powerLine(QStringLiteral("Input power"),
                                        QStringLiteral("I1") + Squared + QStringLiteral(" ") + Times
                                            + QStringLiteral(" Rin"),
                                        inputPower, inputFigure);
    const QString outputLine = powerLine(QStringLiteral("Output power"),
                                         QStringLiteral("I2") + Squared + QStringLiteral(" ") + Times
                                             + QStringLiteral(" Rload"),
                                         outputPower, outputFigure);
    // The powers stand beside the secondary circuit, from x 350, moved left
    // where a long row would run past the picture, but not onto the load's
    // wire at x 260: there they print smaller.
    constexpr int SecondaryRight = 268;
    const auto powerColumn = static_cast<int16_t>(
        std::max<int>(SecondaryRight, FitRightEdge(350, WidestText({inputLine, outputLine}, TextSize, false))));
    const int16_t powerSize = FitSizeCode(powerColumn, {inputLine, outputLine}, TextSize, false, 5);
    label(powerColumn, 205, inputLine, DarkYellow, false, powerSize);
    label(powerColumn, 235, outputLine, DarkMagenta, false, powerSize);

    CalculationsPage page(*this, CalcboxHeight);
    calcFraction(10, 20, QStringLiteral("Primary current I1"), true, i1Row.operands[0],
                 i1Row.operands[1] + QStringLiteral(" + ") + i1Row.operands[2], i1Row.tail());
    calcFraction(10, 50, QStringLiteral("Secondary current I2 = ") + i2Row.operands[0] + QStringLiteral(" ") + Times,
                 false, i2Row.operands[1], i2Row.operands[2], i2Row.tail());
    calcFraction(10, 75, QStringLiteral("Rload = ") + loadRow.operands[0] + QStringLiteral(" ") + Times, false,
                 loadRow.operands[1] + Squared, loadRow.operands[2] + Squared, loadRow.tail());
    calcTextInside(10, 100,
             QStringLiteral("Input power = ") + inputRow.operands[0] + Squared + QStringLiteral(" ") + Times
                 + QStringLiteral(" ") + inputRow.operands[1] + inputRow.tail());
    calcTextInside(10, 125,
             QStringLiteral("Output power = ") + outputRow.operands[0] + Squared + QStringLiteral(" ") + Times
                 + QStringLiteral(" ") + outputRow.operands[1] + outputRow.tail());
}

// ---- Sub-topic 3: the auto transformer --------------------------------------------

void Transformers::DrawAutoTransformer()
{
    constexpr int CalcboxHeight = 148;

    // One tapped winding of 12 half turns bulging away from the core at its left.
    DrawTransformerWinding(220, 100, 12, -1);
    DrawLine(0, 215, 115, 0, 0, 130, Black);
    DrawLine(0, 210, 115, 0, 0, 130, Black);
    printTurns({25, 280}, {25, 300});

    DrawResistorVertical(378, 196, QStringLiteral("load"), Red, 0.0);
    DrawCommands(60, 155, QStringLiteral("c0 u55 r160 bd157 l160 u57 br168 bu5 r150 d10 bd42 d10 l170"));
    DrawDot(60, 155, DarkRed);
    DrawDot(60, 200, DarkRed);
    drawSourceMark(25, 175);

    // Braces beside the whole winding (N1) and the part below the tap (N2).
    DrawCommands(170, 110, QStringLiteral("c0 g5 d60 g5 f5 d60 f5"));
    label(140, 175, QStringLiteral("N1"), Black);
    DrawCommands(200, 200, QStringLiteral("c0 g5 d16 g5 f5 d16 f5"));
    label(170, 220, QStringLiteral("N2"), Black);
    DrawSmallDot(228, 195, Black);
    DrawSmallDot(220, 257, Black);

    // Both currents from the rating; the common part of the winding carries
    // their difference.
    const WorkedResult i1 = quotientResult(VoltAmpereRating, PrimaryVoltage);
    const WorkedResult i2 = quotientResult(VoltAmpereRating, SecondaryVoltage);
    assignResult(SecondaryCurrent, i2);
    const WorkedResult lower = i1 && i2 ? singleResult(static_cast<double>(*i2) - *i1) : failedWith(i1 ? i2 : i1);
    // Each row through the one step that prints its figures, from the typed
    // decimals; the figure shows the same results.
    const double rating = typedValue(VoltAmpereRating);
    const double i1Value = rating / typedValue(PrimaryVoltage);
    const double i2Value = rating / typedValue(SecondaryVoltage);
    const auto quotient = [](const double* o) { return o[0] / o[1]; };
    const StepTexts i1Row
        = step({typed(rating), typedTrue(PrimaryVoltage)}, quotient, i1, {currentText, ResultForm::Restated});
    const StepTexts i2Row
        = step({typed(rating), typedTrue(SecondaryVoltage)}, quotient, i2, {currentText, ResultForm::Restated});
    StepTexts lowerRow = step({i2Value, i1Value}, [](const double* o) { return o[0] - o[1]; }, lower,
                              {currentText, ResultForm::Restated});
    for (auto [k, input] : {std::pair{0, &i2}, std::pair{1, &i1}}) {
        if (!*input)
            lowerRow.operands[k] = input->failure;
    }
    const QString i1Text = i1Row.shown;
    const QString i2Text = i2Row.shown;
    const QString lowerText = lowerRow.shown;

    // V1 between the supply's wire and the winding's "N1".
    dimensions::verticalBetween(85, 252, 65, DarkRed, worked::typedText(PrimaryVoltage, voltageText), 62, 138);
    // The common winding's current between the winding and V2's arrow.
    dimensions::verticalBetween(240, 252, 20, Blue, lowerText, 222, 318);
    label(225, 260, QStringLiteral("I2 - I1"), Blue);
    DrawVerticalDimension(240, 190, 35, DarkGreen, 0, i1Text, -1, 0);
    // V2 between its arrow and the load's box at x 370.
    dimensions::verticalBetween(320, 252, 19, DarkMagenta, worked::typedText(SecondaryVoltage, voltageText), 318, 368);
    rightArrow(250, 185, 55, DarkBlue, i2Text);

    // The two current rows move left together as far as the longer needs
    // to end inside the picture.
    const int currentRowWidth = WidestText({QStringLiteral("Secondary current I2 = ")}, TextSize, false)
                                + FractionWidth(TextSize, false, QStringLiteral("Rating VA"), QStringLiteral("V2")).value_or(0)
                                + 10 + WidestText({Equals + i1Text, Equals + i2Text}, TextSize, false);
    const int16_t column = FitRightEdge(350, static_cast<int16_t>(std::min(currentRowWidth, 30000)));
    then(fraction(column, 40, QStringLiteral("Primary current I1"), DarkGreen, true, QStringLiteral("Rating VA"),
                  QStringLiteral("V1")),
         40, Equals + i1Text, DarkGreen);
    then(fraction(column, 70, QStringLiteral("Secondary current I2"), DarkBlue, true, QStringLiteral("Rating VA"),
                  QStringLiteral("V2")),
         70, Equals + i2Text, DarkBlue);
    // The difference of the currents the picture shows gives the true
    // difference only where their rounding allows: else the line carries the
    // two currents with the figures it needs.  Smaller where a long current
    // would run past the picture.
    const bool shownCurrentsGiveIt
        = !(i1 && i2 && lower)
          || displayText(shownValue(i2Value, currentText) - shownValue(i1Value, currentText), currentText) == lowerText;
    const StepTexts lowerFromCurrents
        = step({i2Value, i1Value}, [](const double* o) { return o[0] - o[1]; }, i2Value - i1Value, currentText);
    const QString lowerLine = QStringLiteral("Current in lower winding = I2 - I1 = ")
                              + (shownCurrentsGiveIt ? QString()
                                                     : lowerFromCurrents.operands[0] + QStringLiteral(" - ")
                                                           + lowerFromCurrents.operands[1] + Equals)
                              + lowerText;
    // Moved left as far as the I1 arrow beside the winding allows, then smaller.
    const int16_t lowerX = std::max<int16_t>(244, FitRightEdge(350, WidestText({lowerLine}, TextSize, false)));
    label(lowerX, 100, lowerLine, Blue, false, FitSizeCode(lowerX, {lowerLine}, TextSize, false, 6));

    CalculationsPage page(*this, CalcboxHeight);
    calcFraction(10, 25, QStringLiteral("Primary current I1"), true, i1Row.operands[0], i1Row.operands[1],
                 i1Row.tail());
    calcFraction(10, 55, QStringLiteral("Secondary current I2"), true, i2Row.operands[0], i2Row.operands[1],
                 i2Row.tail());
    calcTextInside(10, 85,
                   QStringLiteral("Current in lower winding = ") + lowerRow.operands[0] + QStringLiteral(" - ")
                       + lowerRow.operands[1] + lowerRow.tail());
}
