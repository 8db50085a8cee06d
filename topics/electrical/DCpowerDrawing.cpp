#include "topics/electrical/DCpower.h"

#include "library/WorkedStep.h"
#include "library/WorkedRows.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/DimensionLabels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

using namespace worked;

namespace {

// ---- Arithmetic ----------------------------------------------------------
// Each statement gives a single-precision result.  A step that fails gives
// none: the value it would have set keeps what it held, and no text shows it
// as a result.

SingleStep product(SingleStep a, SingleStep b)
{
    if (!a || !b)
        return std::nullopt;
    return singleStep(static_cast<double>(*a) * *b);
}

// ---- Texts -----------------------------------------------------------------

const QString Times = QStringLiteral(" \u00D7 ");
const QString Squared = QStringLiteral("\u00B2");

} // namespace

// ---- Power formula wheel -------------------------------------------------------

void DCpower::DrawPowerFormulaWheel(Int16 x, Int16 y)
{
    const double cx = static_cast<double>(x) + 50;
    const double cy = y;
    DrawCircle(0, cx, cy, 140, Black);
    DrawCircle(0, cx, cy, 110, Black);
    // Four 30-degree sectors with their radii: negative angles draw both.
    const std::array<std::pair<double, double>, 4> sectors = {{{-0.5235988, -1.0471976},
                                                             {-2.0943951, -2.6179939},
                                                             {-3.6651914, -4.1887902},
                                                             {-5.2359878, -5.7595865}}};
    for (const auto& [start, end] : sectors)
        DrawCircle(0, cx, cy, 110, Black, start, end);
    DrawLine(0, cx - 140, cy, 0, 280, 0, Black);
    DrawLine(0, cx, cy - 110, 0, 0, 220, Black);

    label(cx - 99, cy - 75, QStringLiteral("P"), DarkMagenta, true, 14);
    label(cx + 86, cy - 75, QStringLiteral("V"), DarkRed, true, 14);
    label(cx - 99, cy + 55, QStringLiteral("R"), DarkGreen, true, 14);
    label(cx + 91, cy + 55, QStringLiteral("I"), DarkBlue, true, 14);

    const auto over = [&](double dx, double dy, int32_t colour, const QString& numerator, const QString& denominator) {
        fraction(cx + dx, cy + dy, QString(), colour, false, numerator, denominator, true, 8);
    };
    const QString v2 = QStringLiteral("V") + Squared;
    const QString i2 = QStringLiteral("I") + Squared;
    // P, upper left.
    label(cx - 35, cy - 75, QStringLiteral("V \u00D7 I "), DarkMagenta, true);
    over(-75, -56, DarkMagenta, v2, QStringLiteral("R"));
    label(cx - 100, cy - 21, QStringLiteral("R \u00D7 ") + i2, DarkMagenta, true);
    // V, upper right.
    label(cx + 5, cy - 75, QStringLiteral("R \u00D7 I "), DarkRed, true);
    over(50, -58, DarkRed, QStringLiteral("P"), QStringLiteral("I"));
    PrintSquareRoot(cx + 46, cy - 18, 8, QString(), DarkRed, 0, QStringLiteral("R \u00D7 P"), -1);
    // R, lower left.
    over(-100, 13, DarkGreen, QStringLiteral("V"), QStringLiteral("I"));
    over(-70, 43, DarkGreen, QStringLiteral("P"), i2);
    over(-35, 63, DarkGreen, v2, QStringLiteral("P"));
    // I, lower right.
    over(73, 13, DarkBlue, QStringLiteral("V"), QStringLiteral("R"));
    over(50, 43, DarkBlue, QStringLiteral("P"), QStringLiteral("V"));
    int16_t bold = -1;
    PrintSquareRootFraction(cx + 5, cy + 62, 8, QString(), DarkBlue, 0, QStringLiteral("P"), QStringLiteral("R"), bold);

    label(cx - 230, cy + 100, QStringLiteral("Power formula wheel"), Black, true);
}

// ---- DC power window: one resistor -------------------------------------------

// Each works out the two quantities it is not given.  A result that cannot
// be worked out keeps the stored value for the figure and shows the house
// rule's word in its place.
void DCpower::DrawPowerVandI()
{
    Unworkable words;
    const KnownSet known = take(KnownR, Resistance, quotientResult(Voltage, Current), words)
                           & take(KnownP, Power, productResult(Voltage, Current), words);
    drawOneResistor(0, known, words);
}

void DCpower::DrawPowerIandR()
{
    Unworkable words;
    const KnownSet known = take(KnownV, Voltage, productResult(Current, Resistance), words)
                           & take(KnownP, Power, singleResult(static_cast<double>(Current) * Current * Resistance), words);
    drawOneResistor(1, known, words);
}

void DCpower::DrawPowerVandR()
{
    Unworkable words;
    const KnownSet known = take(KnownI, Current, quotientResult(Voltage, Resistance), words)
                           & take(KnownP, Power, quotientResult(static_cast<double>(Voltage) * Voltage, Resistance), words);
    drawOneResistor(2, known, words);
}

DCpower::KnownSet DCpower::take(Known quantity, double& target, const WorkedResult& result, Unworkable& words)
{
    if (result) {
        target = *result;
        return KnownAll;
    }
    words[quantity] = result.failure;
    return KnownAll & ~quantity;
}

void DCpower::drawOneResistor(int subTopic, KnownSet known, const Unworkable& words)
{
    setCaption(subTopicCaption());

    // The value column: the two given quantities, with every figure typed,
    // and the power.
    const auto valueRow = [&](Int16 y, unsigned quantity) {
        const bool shown = known & quantity;
        const auto text = [&](QString (*format)(double), double value) {
            const auto word = words.find(quantity);
            if (!shown && word != words.end())
                return word->second;
            return quantity == KnownP ? format(value) : typedText(value, format);
        };
        switch (quantity) {
        case KnownV: label(400, y, QStringLiteral("V = ") + text(voltageText, Voltage), DarkRed, true); break;
        case KnownI: label(400, y, QStringLiteral("I = ") + text(currentText, Current), DarkBlue, true); break;
        case KnownR: label(400, y, QStringLiteral("R = ") + text(resistanceText, Resistance), DarkGreen, true); break;
        default: label(400, y, QStringLiteral("P = ") + text(powerText, Power), DarkMagenta, true); break;
        }
    };
    const unsigned columns[3][2] = {{KnownV, KnownI}, {KnownI, KnownR}, {KnownV, KnownR}};
    valueRow(20, columns[subTopic][0]);
    valueRow(40, columns[subTopic][1]);
    valueRow(60, KnownP);

    // The circuit: a battery feeding the resistor, the current loop inside.
    int16_t batteryY = 70;
    DrawBattery(130, batteryY, 4, -1);
    DrawCommands(130, 70, QStringLiteral("c0 U30 R120 D30"));
    // The resistor's value as typed where it is given, as worked where not.
    if (!(known & KnownR))
        DrawResistorVertical(250, 65, QString(), DarkGreen, 0.0);
    else if (subTopic == 0)
        DrawResistorVertical(250, 65, QString(), DarkGreen, Resistance);
    else
        DrawResistorVertical(250, 65, QString(), DarkGreen, typedText(Resistance, resistanceText));
    DrawCommands(250, 110, QStringLiteral("C0 D35 L120 U35"));
    DrawCommands(137, 60, QStringLiteral("C1 U15 R100 D95 L100 U15"));
    const auto word = words.find(KnownI);
    // Inside the current loop (137 to 237), ending clear of its right side;
    // a long one prints a size or two smaller and moves left, never onto
    // the loop's left side.
    // The current as typed where it is given, as worked where it is not.
    const QString currentShown = subTopic == 2 ? currentText(Current) : typedText(Current, currentText);
    const QString currentLabel =
        QStringLiteral("I = ") + ((known & KnownI) || word == words.end() ? currentShown : word->second);
    const int16_t currentSize = FitSizeBefore(160, {currentLabel}, 234, TextSize, false, 5);
    const int16_t currentX =
        std::max<int16_t>(141, FitBefore(160, WidestText({currentLabel}, currentSize, false), 234));
    label(currentX, 50, currentLabel, DarkBlue, false, currentSize);
    label(100, 85, QStringLiteral("V"), DarkRed, false);

    // The formula of the sub-topic in large type.
    if (subTopic == 0)
        label(50, 200, QStringLiteral("Power P = V \u00D7 I"), DarkMagenta, true, 10);
    else if (subTopic == 1)
        label(50, 200, QStringLiteral("Power P = I") + Squared + QStringLiteral(" \u00D7 R"), DarkMagenta, true, 10);
    else
        fraction(50, 200, QStringLiteral("Power P"), DarkMagenta, true, QStringLiteral("V") + Squared, QStringLiteral("R"), true, 10);

    DrawPowerFormulaWheel(425, 195);

    WritePowerFormulaCalculations(subTopic, known);
}

// The twelve equations with the window's numbers, each followed by its
// result; an equation that needs a quantity this drawing could not work
// out, or divides by 0, is left out.  P and R stand in the left column, V
// and I in the right one beside it; where long numbers make the right
// column meet the left or run off the page, it stands under the left one.
void DCpower::WritePowerFormulaCalculations(int subTopic, KnownSet known)
{
    // The true values: the two typed quantities as typed, the other two
    // worked from them in full precision.  Each equation prints its result
    // from its true value and its operands with the figures that give it.
    const unsigned typedPairs[3] = {KnownV | KnownI, KnownI | KnownR, KnownV | KnownR};
    const unsigned typedSet = typedPairs[std::clamp(subTopic, 0, 2)];
    double trueV = typedValue(Voltage);
    double trueI = typedValue(Current);
    double trueR = typedValue(Resistance);
    if (typedSet == (KnownV | KnownI))
        trueR = trueV / trueI;
    else if (typedSet == (KnownI | KnownR))
        trueV = trueI * trueR;
    else
        trueI = trueV / trueR;
    const double trueP = trueV * trueI;
    const auto operand = [&](unsigned quantity, double value, double shown) {
        return (typedSet & quantity) ? typed(shown) : Operand(value);
    };
    const Operand v = operand(KnownV, trueV, Voltage);
    const Operand i = operand(KnownI, trueI, Current);
    const Operand r = operand(KnownR, trueR, Resistance);
    const Operand p = operand(KnownP, trueP, Power);
    // One equation: its operands' texts and its tail "= 0.0234 = 23.4mA".
    struct Equation {
        QString a;
        QString b;
        QString tail;
    };
    // A typed quantity worked back from the others reads as typed.  Each
    // worked quantity prints one number on the page: its first equation's
    // result is carried into the others, whose operands gain the figures.
    std::map<unsigned, QString> carried;
    const auto equation = [typedSet, &carried](const Operand& a, const Operand& b, const Work& work, double result,
                                               const Format& format, unsigned quantity) {
        StepOptions options{format, ResultForm::Restated, QStringLiteral("= ")};
        options.typedResult = (typedSet & quantity) != 0;
        if (const auto first = carried.find(quantity); !options.typedResult && first != carried.end())
            options.carriedNumber = first->second;
        const StepTexts s = step({a, b}, work, result, options);
        if (std::isfinite(s.trueResult) && s.form == ResultForm::Restated)
            carried.emplace(quantity, s.result);
        return Equation{s.operands[0], s.operands[1], s.tail()};
    };
    const auto product = [](const double* x) { return x[0] * x[1]; };
    const auto quotient = [](const double* x) { return x[0] / x[1]; };
    const auto squareOver = [](const double* x) { return x[0] * x[0] / x[1]; };
    const Equation pVI = equation(v, i, product, trueP, powerText, KnownP);
    const Equation pVR = equation(v, r, squareOver, trueP, powerText, KnownP);
    const Equation pRI = equation(r, i, [](const double* x) { return x[0] * x[1] * x[1]; }, trueP, powerText, KnownP);
    const Equation rVI = equation(v, i, quotient, trueR, resistanceText, KnownR);
    const Equation rPI = equation(p, i, [](const double* x) { return x[0] / (x[1] * x[1]); }, trueR, resistanceText, KnownR);
    const Equation rVP = equation(v, p, squareOver, trueR, resistanceText, KnownR);
    const Equation vRI = equation(r, i, product, trueV, voltageText, KnownV);
    const Equation vPI = equation(p, i, quotient, trueV, voltageText, KnownV);
    const Equation vRP = equation(r, p, [](const double* x) { return std::sqrt(x[0] * x[1]); }, trueV, voltageText, KnownV);
    const Equation iVR = equation(v, r, quotient, trueI, currentText, KnownI);
    const Equation iPV = equation(p, v, quotient, trueI, currentText, KnownI);
    const Equation iPR = equation(p, r, [](const double* x) { return std::sqrt(x[0] / x[1]); }, trueI, currentText, KnownI);
    const auto uses = [&](unsigned quantities) { return (known & quantities) == quantities; };
    // An equation that divides by a quantity of 0 has no result to show.
    const auto over = [](double divisor) { return divisor != 0; };

    // Each column returns the x where its longest line ends.  Side by side
    // every row prints at the full size, and a row that runs past the page
    // stacks the columns; stacked, a row still too long prints whole at one
    // size, smaller.
    const auto printer = [](int16_t& end, bool fit) {
        return [&end, fit](Int16 y, const std::function<int16_t(const QString&)>& figure, const QString& value) {
            const int16_t rowEnd = fit ? figure(value) : calcText(figure(QString()) + 10, y, value);
            end = std::max(end, rowEnd);
        };
    };
    const auto leftColumn = [&](bool fit) {
        int16_t end = 0;
        const auto row = printer(end, fit);
        if (uses(KnownP | KnownV | KnownI))
            row(30, [&](const QString& value) {
                return calcTextAndValue(10, 30, QStringLiteral("P = ") + pVI.a + Times + pVI.b, value);
            }, pVI.tail);
        if (uses(KnownP | KnownV | KnownR) && over(Resistance))
            row(60, [&](const QString& value) {
                return calcFraction(10, 60, QStringLiteral("P"), true, pVR.a + QStringLiteral(" ") + Squared,
                                    QStringLiteral(" ") + pVR.b, value);
            }, pVR.tail);
        if (uses(KnownP | KnownR | KnownI))
            row(90, [&](const QString& value) {
                return calcTextAndValue(10, 90, QStringLiteral("P = ") + pRI.a + Times + pRI.b + Squared, value);
            }, pRI.tail);
        if (uses(KnownR | KnownV | KnownI) && over(Current))
            row(120, [&](const QString& value) { return calcFraction(10, 120, QStringLiteral("R"), true, rVI.a, rVI.b, value); },
                rVI.tail);
        if (uses(KnownR | KnownP | KnownI) && over(Current))
            row(150, [&](const QString& value) {
                return calcFraction(10, 150, QStringLiteral("R"), true, rPI.a, rPI.b + Squared, value);
            }, rPI.tail);
        if (uses(KnownR | KnownV | KnownP) && over(Power))
            row(180, [&](const QString& value) {
                return calcFraction(10, 180, QStringLiteral("R"), true, rVP.a + Squared, rVP.b, value);
            }, rVP.tail);
        return end;
    };
    const auto rightColumn = [&](Int16 x, Int16 down, bool fit) {
        int16_t end = 0;
        const auto row = printer(end, fit);
        if (uses(KnownV | KnownR | KnownI))
            row(30 + down, [&](const QString& value) {
                return calcTextAndValue(x, 30 + down, QStringLiteral("V = ") + vRI.a + Times + vRI.b, value);
            }, vRI.tail);
        if (uses(KnownV | KnownP | KnownI) && over(Current))
            row(60 + down, [&](const QString& value) {
                return calcFraction(x, 60 + down, QStringLiteral("V"), true, vPI.a, vPI.b, value);
            }, vPI.tail);
        if (uses(KnownV | KnownR | KnownP))
            row(90 + down, [&](const QString& value) {
                return calcSquareRoot(x, 90 + down, QStringLiteral("V"), vRP.a + Times + vRP.b, value);
            }, vRP.tail);
        if (uses(KnownI | KnownV | KnownR) && over(Resistance))
            row(120 + down, [&](const QString& value) {
                return calcFraction(x, 120 + down, QStringLiteral("I"), true, iVR.a, iVR.b, value);
            }, iVR.tail);
        if (uses(KnownI | KnownP | KnownV) && over(Voltage))
            row(150 + down, [&](const QString& value) {
                return calcFraction(x, 150 + down, QStringLiteral("I"), true, iPV.a, iPV.b, value);
            }, iPV.tail);
        if (uses(KnownI | KnownP | KnownR) && over(Resistance)) {
            int16_t plain = 0;
            PrintSquareRootFraction(x, 180 + down, 8, QStringLiteral("I"), CalcColour, -1, iPR.a, iPR.b, plain);
            end = std::max(end, calcText(printEnd() + 10, 180 + down, iPR.tail));
        }
        return end;
    };

    {
        CalculationsPage page(*this, 234);
        const int16_t leftEnd = leftColumn(false);
        const int16_t rightEnd = rightColumn(std::max<int16_t>(250, leftEnd + 20), 0, false);
        if (rightEnd <= CurrentPicture->scaleWidth() - 4)
            return;
    }
    // Stacked: the page grows by the left column's height.
    if (Calcbox)
        Calcbox->cls();
    CalculationsPage page(*this, 400);
    leftColumn(true);
    rightColumn(10, 190, true);
}

// ---- DC power window: three resistors -----------------------------------------

void DCpower::DrawSeriesResistorPower()
{
    setCaption(subTopicCaption());
    const double i = Current;
    const SingleStep iSquared = singleStep(static_cast<double>(i) * i);

    int16_t batteryY = 95;
    DrawBattery(130, batteryY, 4, -1);
    DrawCommands(130, 95, QStringLiteral("c0 U55 R120 D10"));
    DrawCommands(250, 190, QStringLiteral("c0 D10 L120 U63"));
    DrawCommands(137, 85, QStringLiteral("C1 U40 R100 D150 L100 U40"));
    // The current inside its path, whose right side runs at x 237: a long
    // value prints smaller, its unit below where even that is too wide.
    dimensions::printBefore(150, 50, QStringLiteral("I = ") + typedText(i, currentText), DarkBlue, 235, TextSize, 5, 9,
                            false);
    label(450, 30, QStringLiteral("I = ") + typedText(i, currentText), DarkBlue, true);

    struct Resistor {
        QString name;
        double value;
        int32_t colour;
        Int16 top;    // of the symbol
        Int16 valueY; // of its value row; the power row follows 20 lower
        SingleStep power;
    };
    std::array<Resistor, 3> resistors = {{{QStringLiteral("1"), R1, DarkGreen, 40, 50, {}},
                                          {QStringLiteral("2"), R2, DarkMagenta, 90, 90, {}},
                                          {QStringLiteral("3"), R3, Red, 140, 130, {}}}};
    for (Resistor& r : resistors) {
        DrawResistorVertical(250, r.top, r.name, r.colour, typedText(r.value, resistanceText));
        label(450, r.valueY, QStringLiteral("R") + r.name + QStringLiteral(" = ") + typedText(r.value, resistanceText), r.colour, true);
        r.power = product(iSquared, r.value);
        label(450, r.valueY + 20,
              QStringLiteral("P") + r.name + QStringLiteral(" = ") + (r.power ? powerText(*r.power) : outOfRangeText()), r.colour,
                  true);
    }
    const SingleStep sum = singleStep(static_cast<double>(R1) + R2 + R3);
    const SingleStep total = product(iSquared, sum);
    label(400, 175, QStringLiteral("Total Circuit Power = ") + (total ? powerText(*total) : outOfRangeText()), DarkGrey,
          true);

    const QString iSquaredTimes = QStringLiteral("I") + Squared + Times;
    const auto formula = [&](Int16 y, const QString& name, const QString& rule, int32_t colour) {
        label(label(0, y, name, colour, true) + 10, y, rule, colour, true);
    };
    for (int n = 0; n < 3; ++n) {
        const Resistor& r = resistors[static_cast<size_t>(n)];
        formula(240 + 20 * n, QStringLiteral("P") + r.name + QStringLiteral(" = "), iSquaredTimes + QStringLiteral("R") + r.name,
                r.colour);
    }
    formula(300, QStringLiteral("Total Power = "), iSquaredTimes + QStringLiteral("(R1 + R2 + R3)"), DarkGrey);

    CalculationsPage page(*this, 167);
    // Each row worked from the typed current and resistances in full
    // precision, its operands with the figures that give its power.
    const double trueI = typedValue(i);
    const auto row = [&](Int16 y, const QString& name, const Operand& resistance, SingleStep power) {
        if (!power)
            return;
        const StepTexts s = step({typed(i), resistance}, [](const double* x) { return x[0] * x[0] * x[1]; },
                                 trueI * trueI * resistance.value, {powerText, ResultForm::Restated});
        // Long values make a long row: it prints whole at one size, smaller
        // where it would run past the page.
        calcTextAndValue(10, y, name, s.operands[0] + Squared + Times + s.operands[1] + s.tail());
    };
    for (int n = 0; n < 3; ++n) {
        const Resistor& r = resistors[static_cast<size_t>(n)];
        row(25 + 25 * n, QStringLiteral("P") + r.name + QStringLiteral(" = "), typed(r.value), r.power);
    }
    if (sum)
        row(100, QStringLiteral("Total Power = "), typedValue(R1) + typedValue(R2) + typedValue(R3), total);
}

void DCpower::DrawParallelResistorPower()
{
    setCaption(subTopicCaption());
    const double v = Voltage;
    const double vSquared = static_cast<double>(v) * v;

    // The branches stand 50 units apart, further where a resistor's value
    // (printed at size 7 from 11 units right of it) needs the room before
    // the next resistor's box (8 units left of its lead).
    const auto nextBranch = [](int16_t x, double value) {
        return static_cast<int16_t>(std::max(x + 50, x + 11 + WidestText({typedText(value, resistanceText)}, 7, false) + 12));
    };
    const std::array<int16_t, 3> xs = {200, nextBranch(200, R1), nextBranch(nextBranch(200, R1), R2)};
    const QString middle = QString::number(xs[1] - 130);
    const QString first = QString::number(xs[1] - xs[0]);
    const QString across = QString::number(xs[2] - xs[0]);
    const QString last = QString::number(xs[2] - xs[1]);
    int16_t batteryY = 85;
    DrawBattery(130, batteryY, 4, -1);
    DrawCommands(130, 85,
                 QStringLiteral("c0 U45 R%1 D20 BL%2 BD30 U30 R%3 D30 BL%4 U30").arg(middle, first, across, last));
    DrawCommands(130, 128,
                 QStringLiteral("c0 D48 R%1 U20 BL%2 BU30 D30 R%3 U30 BL%4 D30").arg(middle, first, across, last));
    label(xs[0] - 20, 140, QStringLiteral("I1"), DarkMagenta, false);
    label(xs[1] - 20, 140, QStringLiteral("I2"), Blue, false);
    label(xs[2] - 20, 140, QStringLiteral("I3"), DarkGreen, false);
    // The supply's dimension stands right of R3's value (printed at size 7
    // from 11 units right of R3), as far as the value column allows; the
    // wires to it reach it.
    const int16_t r3End = static_cast<int16_t>(xs[2] + 11 + WidestText({typedText(R3, resistanceText)}, 7, false));
    const int16_t dimensionX = std::clamp<int16_t>(static_cast<int16_t>(r3End + 8), 350, 440);
    // R3's value ends before the dimension's name, centred on its line: a
    // long one prints smaller where the value column leaves the line no
    // further right.
    const QString supplyName = QStringLiteral("V");
    const auto r3ValueEnd
        = static_cast<int16_t>(dimensionX - (WidestText({supplyName}, TextSize, false) + 1) / 2 - 3);
    const QString reach = QString::number(dimensionX - xs[1]);
    DrawCommands(xs[1] + 4, 47,
                 QStringLiteral("C0 R") + reach + QStringLiteral(" bd120 L") + QString::number(dimensionX - xs[1] + 1));
    DrawVerticalDimension(dimensionX, 167, 52, DarkRed, -1, supplyName, -1, -1);
    DrawSmallDot(xs[1], 60, Black);
    DrawSmallDot(xs[1], 156, Black);
    label(450, 30, QStringLiteral("V = ") + typedText(v, voltageText), DarkRed, true);

    struct Branch {
        QString name;
        double value;
        int32_t colour;
        Int16 x;      // of the symbol
        Int16 valueY; // of its first value row; current and power follow 15 apart
        SingleStep power;
        std::optional<int16_t> valueEnd = {}; // of its value beside it, before the next figure
    };
    std::array<Branch, 3> branches = {{{QStringLiteral("1"), R1, DarkMagenta, xs[0], 45, {}},
                                       {QStringLiteral("2"), R2, Blue, xs[1], 90, {}},
                                       {QStringLiteral("3"), R3, DarkGreen, xs[2], 135, {}, r3ValueEnd}}};
    for (Branch& b : branches) {
        DrawResistorVertical(b.x, 78, b.name, b.colour, typedText(b.value, resistanceText), b.valueEnd);
        label(450, b.valueY, QStringLiteral("R") + b.name + QStringLiteral(" = ") + typedText(b.value, resistanceText), b.colour, true);
        const WorkedResult current = quotientResult(v, b.value);
        label(450, b.valueY + 15, QStringLiteral("I") + b.name + QStringLiteral(" = ") + resultText(current, currentText),
              b.colour, true);
        const WorkedResult power = quotientResult(vSquared, b.value);
        b.power = power.step();
        label(450, b.valueY + 30, QStringLiteral("P") + b.name + QStringLiteral(" = ") + resultText(power, powerText),
              b.colour, true);
    }
    // The totals from the resistances: no branch may be 0 ohms.
    SingleStep total;
    SingleStep rTotal;
    if (R1 != 0 && R2 != 0 && R3 != 0)
        rTotal = quotientStep(1, 1.0 / R1 + 1.0 / R2 + 1.0 / R3);
    if (rTotal)
        total = quotientStep(vSquared, *rTotal);
    // A branch of 0 ohms shorts the supply: the total has no value.
    const QString totalWord = (R1 == 0 || R2 == 0 || R3 == 0) ? undefinedText() : outOfRangeText();
    label(450, 185, QStringLiteral("Total Power = ") + (total ? powerText(*total) : totalWord), Red, true);

    const QString v2 = QStringLiteral("V") + Squared;
    for (int n = 0; n < 3; ++n) {
        const Branch& b = branches[static_cast<size_t>(n)];
        fraction(20, 200 + 30 * n, QStringLiteral("P") + b.name, b.colour, true, v2, QStringLiteral("R") + b.name, true, 8);
    }
    fraction(20, 290, QStringLiteral("Total Power"), Red, true, v2, QStringLiteral("R1 || R2 || R3"), true, 8);
    label(250, 300, QStringLiteral("|| shorthand for 'in parallel'."), Black, false);

    CalculationsPage page(*this, 167);
    // Each row worked from the typed voltage and resistances in full
    // precision, its operands with the figures that give its power.
    const double trueV = typedValue(v);
    const auto row = [&](Int16 y, const QString& name, const Operand& resistance, SingleStep power) {
        const StepTexts s = step({typed(v), resistance}, [](const double* x) { return x[0] * x[0] / x[1]; },
                                 trueV * trueV / resistance.value, {powerText, ResultForm::Restated});
        // A long power prints the whole row smaller rather than run past
        // the page.
        calcFraction(10, y, name, true, s.operands[0] + Squared, s.operands[1], power ? s.tail() : QString());
    };
    for (int n = 0; n < 3; ++n) {
        const Branch& b = branches[static_cast<size_t>(n)];
        row(30 + 30 * n, QStringLiteral("P") + b.name, typed(b.value), b.power);
    }
    if (rTotal)
        row(120, QStringLiteral("Total P"), 1 / (1 / typedValue(R1) + 1 / typedValue(R2) + 1 / typedValue(R3)), total);
}
