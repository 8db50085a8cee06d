#include "topics/electrical/DCpower.h"

#include "library/WorkedStep.h"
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

#include <algorithm>
#include <array>
#include <cmath>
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
    const float cx = static_cast<float>(x) + 50;
    const float cy = y;
    DrawCircle(0, cx, cy, 140, Black);
    DrawCircle(0, cx, cy, 110, Black);
    // Four 30-degree sectors with their radii: negative angles draw both.
    const std::array<std::pair<float, float>, 4> sectors = {{{-0.5235988f, -1.0471976f},
                                                             {-2.0943951f, -2.6179939f},
                                                             {-3.6651914f, -4.1887902f},
                                                             {-5.2359878f, -5.7595865f}}};
    for (const auto& [start, end] : sectors)
        DrawCircle(0, cx, cy, 110, Black, start, end);
    DrawLine(0, cx - 140, cy, 0, 280, 0, Black);
    DrawLine(0, cx, cy - 110, 0, 0, 220, Black);

    label(cx - 99, cy - 75, QStringLiteral("P"), DarkMagenta, true, 14);
    label(cx + 86, cy - 75, QStringLiteral("V"), DarkRed, true, 14);
    label(cx - 99, cy + 55, QStringLiteral("R"), DarkGreen, true, 14);
    label(cx + 91, cy + 55, QStringLiteral("I"), DarkBlue, true, 14);

    const auto over = [&](float dx, float dy, int32_t colour, const QString& numerator, const QString& denominator) {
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

DCpower::KnownSet DCpower::take(Known quantity, float& target, const WorkedResult& result, Unworkable& words)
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

    // The value column: the two given quantities and the power.
    const auto valueRow = [&](Int16 y, unsigned quantity) {
        const bool shown = known & quantity;
        const auto text = [&](QString (*format)(float), float value) {
            const auto word = words.find(quantity);
            return shown || word == words.end() ? format(value) : word->second;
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
    DrawResistorVertical(250, 65, QString(), DarkGreen, (known & KnownR) ? Resistance : 0.0f);
    DrawCommands(250, 110, QStringLiteral("C0 D35 L120 U35"));
    DrawCommands(137, 60, QStringLiteral("C1 U15 R100 D95 L100 U15"));
    const auto word = words.find(KnownI);
    label(160, 50, QStringLiteral("I = ") + ((known & KnownI) || word == words.end() ? currentText(Current) : word->second),
          DarkBlue, false);
    label(100, 85, QStringLiteral("V"), DarkRed, false);

    // The formula of the sub-topic in large type.
    if (subTopic == 0)
        label(50, 200, QStringLiteral("Power P = V \u00D7 I"), DarkMagenta, true, 10);
    else if (subTopic == 1)
        label(50, 200, QStringLiteral("Power P = I") + Squared + QStringLiteral(" \u00D7 R"), DarkMagenta, true, 10);
    else
        fraction(50, 200, QStringLiteral("Power P"), DarkMagenta, true, QStringLiteral("V") + Squared, QStringLiteral("R"), true, 10);

    DrawPowerFormulaWheel(425, 195);

    WritePowerFormulaCalculations(known);
}

// The twelve equations with the window's numbers, each followed by its
// result; an equation that needs a quantity this drawing could not work
// out, or divides by 0, is left out.  P and R stand in the left column, V
// and I in the right one beside it; where long numbers make the right
// column meet the left or run off the page, it stands under the left one.
void DCpower::WritePowerFormulaCalculations(KnownSet known)
{
    // Each quantity is carried into the equations with a figure more than
    // the longest of the formatted results shows, and V and I, which are
    // squared, with one more again; each result is printed with the figures
    // of its formatted value, so that every equation gives its result.
    const int figures = 1 + std::max({worked::significantFigures(voltageText(Voltage)),
                                      worked::significantFigures(currentText(Current)),
                                      worked::significantFigures(resistanceText(Resistance)),
                                      worked::significantFigures(powerText(Power))});
    const QString v = worked::withFigures(Voltage, figures + 1);
    const QString i = worked::withFigures(Current, figures + 1);
    const QString r = worked::withFigures(Resistance, figures);
    const QString p = worked::withFigures(Power, figures);
    const auto result = [](float value, const QString& formatted) { return worked::tail(value, formatted, QStringLiteral("= ")); };
    const QString pResult = result(Power, powerText(Power));
    const QString vResult = result(Voltage, voltageText(Voltage));
    const QString rResult = result(Resistance, resistanceText(Resistance));
    const QString iResult = result(Current, currentText(Current));
    const auto uses = [&](unsigned quantities) { return (known & quantities) == quantities; };
    // An equation that divides by a quantity of 0 has no result to show.
    const auto over = [](float divisor) { return divisor != 0; };

    // Each column returns the x where its longest line ends.
    const auto leftColumn = [&]() {
        int16_t end = 0;
        const auto tail = [&](Int16 y, const QString& text) { end = std::max(end, calcText(printEnd() + 10, y, text)); };
        if (uses(KnownP | KnownV | KnownI)) {
            calcText(10, 30, QStringLiteral("P = ") + v + Times + i);
            tail(30, pResult);
        }
        if (uses(KnownP | KnownV | KnownR) && over(Resistance)) {
            calcFraction(10, 60, QStringLiteral("P"), true, v + QStringLiteral(" ") + Squared, QStringLiteral(" ") + r);
            tail(60, pResult);
        }
        if (uses(KnownP | KnownR | KnownI)) {
            calcText(10, 90, QStringLiteral("P = ") + r + Times + i + Squared);
            tail(90, pResult);
        }
        if (uses(KnownR | KnownV | KnownI) && over(Current)) {
            calcFraction(10, 120, QStringLiteral("R"), true, v, i);
            tail(120, rResult);
        }
        if (uses(KnownR | KnownP | KnownI) && over(Current)) {
            calcFraction(10, 150, QStringLiteral("R"), true, p, i + Squared);
            tail(150, rResult);
        }
        if (uses(KnownR | KnownV | KnownP) && over(Power)) {
            calcFraction(10, 180, QStringLiteral("R"), true, v + Squared, p);
            tail(180, rResult);
        }
        return end;
    };
    const auto rightColumn = [&](Int16 x, Int16 down) {
        int16_t end = 0;
        const auto tail = [&](Int16 y, const QString& text) { end = std::max(end, calcText(printEnd() + 10, y, text)); };
        if (uses(KnownV | KnownR | KnownI)) {
            calcText(x, 30 + down, QStringLiteral("V = ") + r + Times + i);
            tail(30 + down, vResult);
        }
        if (uses(KnownV | KnownP | KnownI) && over(Current)) {
            calcFraction(x, 60 + down, QStringLiteral("V"), true, p, i);
            tail(60 + down, vResult);
        }
        if (uses(KnownV | KnownR | KnownP)) {
            PrintSquareRoot(x, 90 + down, 8, QStringLiteral("V"), CalcColour, -1, r + Times + p, 0);
            tail(90 + down, vResult);
        }
        if (uses(KnownI | KnownV | KnownR) && over(Resistance)) {
            calcFraction(x, 120 + down, QStringLiteral("I"), true, v, r);
            tail(120 + down, iResult);
        }
        if (uses(KnownI | KnownP | KnownV) && over(Voltage)) {
            calcFraction(x, 150 + down, QStringLiteral("I"), true, p, v);
            tail(150 + down, iResult);
        }
        if (uses(KnownI | KnownP | KnownR) && over(Resistance)) {
            int16_t plain = 0;
            PrintSquareRootFraction(x, 180 + down, 8, QStringLiteral("I"), CalcColour, -1, p, r, plain);
            tail(180 + down, iResult);
        }
        return end;
    };

    {
        CalculationsPage page(*this, 234);
        const int16_t leftEnd = leftColumn();
        const int16_t rightEnd = rightColumn(std::max<int16_t>(250, leftEnd + 20), 0);
        if (rightEnd <= CurrentPicture->scaleWidth() - 4)
            return;
    }
    // Stacked: the page grows by the left column's height.
    if (Calcbox)
        Calcbox->cls();
    CalculationsPage page(*this, 400);
    leftColumn();
    rightColumn(10, 190);
}

// ---- DC power window: three resistors -----------------------------------------

void DCpower::DrawSeriesResistorPower()
{
    setCaption(subTopicCaption());
    const float i = Current;
    const SingleStep iSquared = singleStep(static_cast<double>(i) * i);

    int16_t batteryY = 95;
    DrawBattery(130, batteryY, 4, -1);
    DrawCommands(130, 95, QStringLiteral("c0 U55 R120 D10"));
    DrawCommands(250, 190, QStringLiteral("c0 D10 L120 U63"));
    DrawCommands(137, 85, QStringLiteral("C1 U40 R100 D150 L100 U40"));
    label(150, 50, QStringLiteral("I = ") + currentText(i), DarkBlue, false);
    label(450, 30, QStringLiteral("I = ") + currentText(i), DarkBlue, true);

    struct Resistor {
        QString name;
        float value;
        int32_t colour;
        Int16 top;    // of the symbol
        Int16 valueY; // of its value row; the power row follows 20 lower
        SingleStep power;
    };
    std::array<Resistor, 3> resistors = {{{QStringLiteral("1"), R1, DarkGreen, 40, 50, {}},
                                          {QStringLiteral("2"), R2, DarkMagenta, 90, 90, {}},
                                          {QStringLiteral("3"), R3, Red, 140, 130, {}}}};
    for (Resistor& r : resistors) {
        DrawResistorVertical(250, r.top, r.name, r.colour, r.value);
        label(450, r.valueY, QStringLiteral("R") + r.name + QStringLiteral(" = ") + resistanceText(r.value), r.colour, true);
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
    const auto row = [&](Int16 y, const QString& name, float resistance, SingleStep power) {
        if (!power)
            return;
        // The current, squared, carries two figures more than the power
        // shows and the resistance one more, so that the row gives its power.
        const QString shown = powerText(*power);
        const int figures = worked::significantFigures(shown);
        calcText(10, y, name);
        calcText(printEnd() + 10, y, worked::withFigures(i, figures + 2) + Squared + Times
                                         + worked::withFigures(resistance, figures + 1) + worked::tail(*power, shown));
    };
    for (int n = 0; n < 3; ++n) {
        const Resistor& r = resistors[static_cast<size_t>(n)];
        row(25 + 25 * n, QStringLiteral("P") + r.name + QStringLiteral(" = "), r.value, r.power);
    }
    if (sum)
        row(100, QStringLiteral("Total Power = "), *sum, total);
}

void DCpower::DrawParallelResistorPower()
{
    setCaption(subTopicCaption());
    const float v = Voltage;
    const double vSquared = static_cast<double>(v) * v;

    int16_t batteryY = 85;
    DrawBattery(130, batteryY, 4, -1);
    DrawCommands(130, 85, QStringLiteral("c0 U45 R120 D20 BL50 BD30 U30 R100 D30 BL50 U30"));
    DrawCommands(130, 128, QStringLiteral("c0 D48 R120 U20 BL50 BU30 D30 R100 U30 BL50 D30"));
    label(180, 140, QStringLiteral("I1"), DarkMagenta, false);
    label(230, 140, QStringLiteral("I2"), Blue, false);
    label(280, 140, QStringLiteral("I3"), DarkGreen, false);
    // The supply's dimension stands right of R3's value (printed at size 7
    // from x 311), as far as the value column allows; the wires to it reach
    // it.
    const int16_t r3End = static_cast<int16_t>(311 + WidestText({resistanceText(R3)}, 7, false));
    const int16_t dimensionX = std::clamp<int16_t>(static_cast<int16_t>(r3End + 8), 350, 385);
    const QString reach = QString::number(dimensionX - 250);
    DrawCommands(254, 47, QStringLiteral("C0 R") + reach + QStringLiteral(" bd120 L") + QString::number(dimensionX - 249));
    DrawVerticalDimension(dimensionX, 167, 52, DarkRed, -1, QStringLiteral("V"), -1, -1);
    DrawSmallDot(250, 60, Black);
    DrawSmallDot(250, 156, Black);
    label(450, 30, QStringLiteral("V = ") + voltageText(v), DarkRed, true);

    struct Branch {
        QString name;
        float value;
        int32_t colour;
        Int16 x;      // of the symbol
        Int16 valueY; // of its first value row; current and power follow 15 apart
        SingleStep power;
    };
    std::array<Branch, 3> branches = {{{QStringLiteral("1"), R1, DarkMagenta, 200, 45, {}},
                                       {QStringLiteral("2"), R2, Blue, 250, 90, {}},
                                       {QStringLiteral("3"), R3, DarkGreen, 300, 135, {}}}};
    for (Branch& b : branches) {
        DrawResistorVertical(b.x, 78, b.name, b.colour, b.value);
        label(450, b.valueY, QStringLiteral("R") + b.name + QStringLiteral(" = ") + resistanceText(b.value), b.colour, true);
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
    const auto row = [&](Int16 y, const QString& name, float resistance, SingleStep power) {
        // The voltage, squared, carries two figures more than the power
        // shows and the resistance one more, so that the row gives its power.
        const int figures = power ? worked::significantFigures(powerText(*power)) : 0;
        calcFraction(10, y, name, true, worked::withFigures(v, figures + 2) + Squared,
                     worked::withFigures(resistance, figures + 1));
        if (power)
            calcText(printEnd() + 10, y, worked::tail(*power, powerText(*power)));
    };
    for (int n = 0; n < 3; ++n) {
        const Branch& b = branches[static_cast<size_t>(n)];
        row(30 + 30 * n, QStringLiteral("P") + b.name, b.value, b.power);
    }
    if (rTotal)
        row(120, QStringLiteral("Total P"), *rTotal, total);
}
