#include "topics/electrical/DcCurrent.h"

#include "library/WorkedStep.h"
#include "library/WorkedRows.h"

#include "contents/FormNumbers.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "shell/ShellState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

using namespace worked;

namespace {

// Three currents summed, as a worked step adds them.
double sumOfThree(const double* v)
{
    return v[0] + v[1] + v[2];
}

constexpr int16_t Number = formNumberOf("DcCurrent");

const QString Times = QStringLiteral("\u00D7");

// ---- Arithmetic ------------------------------------------------------------
// Each formula is evaluated in double precision and stored as a single.  A
// formula that fails (a division by zero, a result beyond the single range)
// changes nothing: the value it would set keeps what it held.

// 1 / (1/a + 1/b + 1/c): resistors in parallel.
SingleStep parallelOfThree(double a, double b, double c)
{
    if (a == 0 || b == 0 || c == 0)
        return std::nullopt;
    return quotientStep(1.0, 1.0 / a + 1.0 / b + 1.0 / c);
}

// ---- Texts -----------------------------------------------------------------

// One row of a value column.
struct ValueRow {
    QString text;
    int32_t colour;
};

// Bold rows 15 units apart, the first at (x, top).
void valueColumn(int x, int top, std::initializer_list<ValueRow> rows)
{
    int y = top;
    for (const ValueRow& row : rows) {
        label(x, y, row.text, row.colour, true);
        y += 15;
    }
}

// The bold formula block of the current dividers: a fraction per branch at
// rows 200, 230 and 260, then the sum of the branch currents at row 290.
void branchFormulas(const std::array<QString, 3>& names, Int16 withEquals, const QString& numerator,
                    const std::array<int32_t, 3>& colours)
{
    for (int k = 0; k < 3; ++k) {
        int16_t bold = -1;
        PrintFraction(0, 200 + 30 * k, 8, names[k], colours[k], withEquals, numerator,
                      QStringLiteral("R%1").arg(k + 1), bold);
    }
    label(0, 290, QStringLiteral("I = I1 + I2 + I3"), DarkBlue, true);
}

// ---- Figures -----------------------------------------------------------------

// Where the three-branch divider network of the first two sub-topics sits.
struct DividerLayout {
    int left;                       // x of the battery
    std::array<int32_t, 3> colours; // of R1, R2, R3 and their currents
    std::array<int, 3> labelShift;  // of the labels "I1", "I2", "I3" from their resistors
    int topDotY;                    // row of the upper junction dot
};

// The size code DrawResistorVertical prints a resistor's labels at, right
// of its body.
constexpr int16_t ResistorLabelSize = 7;
constexpr int ResistorValueX = 11; // where its labels start, right of its x
constexpr int ResistorHalfBody = 8;
constexpr int ValueClearance = 2;

// The x of R1, R2 and R3 in the divider network, and where R3's labels end:
// each resistor far enough right of the one before for that one's labels,
// as they print, to end clear of its body; never closer than the spacing
// the figure was drawn with (50, then 54).
struct DividerColumns {
    std::array<int, 3> x;
    int labelsEnd;
};
DividerColumns dividerColumns(int left, const std::array<double, 3>& values)
{
    const auto labelsWidth = [&values](int k) {
        return WidestText({QStringLiteral("R%1").arg(k + 1),
                           worked::typedText(values[static_cast<size_t>(k)], resistanceText)},
                          ResistorLabelSize, false);
    };
    constexpr std::array<int, 2> Spacing = {50, 54};
    DividerColumns columns{};
    columns.x[0] = left + 130;
    for (size_t k = 0; k < 2; ++k)
        columns.x[k + 1] = columns.x[k]
                           + std::max(Spacing[k], ResistorValueX + labelsWidth(static_cast<int>(k)) + ValueClearance
                                                      + ResistorHalfBody);
    columns.labelsEnd = columns.x[2] + ResistorValueX + labelsWidth(2);
    return columns;
}

// A battery feeding R1, R2 and R3 in parallel, with the total current
// around the loop and each branch current beside its resistor.  Returns
// where the resistors stand.
DividerColumns drawDividerNetwork(const DividerLayout& at, double r1, double r2, double r3)
{
    const int x = at.left;
    const DividerColumns columns = dividerColumns(x, {r1, r2, r3});
    const int r1x = columns.x[0];
    const int r2x = columns.x[1];
    const int r3x = columns.x[2];
    const int first = r2x - r1x;
    const int second = r3x - r2x;
    int16_t batteryY = 85;
    DrawBattery(x, batteryY, 4, -1);
    DrawCommands(x, 87, QStringLiteral("c0 U47 R%1 D40 u20 R%2 D20 BL%3 U20 R%4")
                            .arg(r2x - x)
                            .arg(second)
                            .arg(first + second)
                            .arg(first));
    DrawCommands(r3x, 135, QStringLiteral("c0 D20 L%1 nu20 l%2 U20 BR%2 BD20 D20 L%3 u50").arg(second).arg(first).arg(r2x - x));
    DrawResistorVertical(r1x, 80, QStringLiteral("1"), at.colours[0], worked::typedText(r1, resistanceText));
    DrawResistorVertical(r2x, 80, QStringLiteral("2"), at.colours[1], worked::typedText(r2, resistanceText));
    DrawResistorVertical(r3x, 80, QStringLiteral("3"), at.colours[2], worked::typedText(r3, resistanceText));

    // The total current round the outer loop, passing 5 units left of R2;
    // R1's current just right of R1, R3's just left of R3.
    const int loop = r2x - 5 - (x + 7);
    DrawCommands(x + 7, 73,
                 QStringLiteral("C1 U28 R%2 D13 C%1 BD5 D23 BD40 D24 C1 BD7 D13 L%2 U28").arg(at.colours[1]).arg(loop));
    DrawCommands(r2x - 10, 63, QStringLiteral("C%1 l%2 d25 bd38 d25 r%2").arg(at.colours[0]).arg(first - 17));
    DrawCommands(r2x + 5, 63, QStringLiteral("C%1 r%2 d25 bd38 d25 l%2").arg(at.colours[2]).arg(second - 13));
    DrawSmallDot(r2x, at.topDotY, Black);
    DrawSmallDot(r2x, 155, Black);

    for (size_t k = 0; k < 3; ++k)
        label(columns.x[k] + at.labelShift[k], 70, QStringLiteral("I%1").arg(k + 1), at.colours[k]);
    return columns;
}

} // namespace

DcCurrent::DcCurrent()
    : ValueButtonForm(QStringLiteral("DcCurrent"), Number, QStringLiteral("DC CURRENT"))
{
    createValuePairs(7);
}

double DcCurrent::branchCurrent(int index) const
{
    switch (index) {
    case 1:
        return BranchCurrent1;
    case 2:
        return BranchCurrent2;
    case 3:
        return BranchCurrent3;
    default:
        return 0;
    }
}

void DcCurrent::setDefaults(int /*subTopic*/)
{
    BatteryVoltage = 12;
    SupplyCurrent = 0.1;
    NetworkVoltage = 100;
    Resistance1 = 1000;
    Resistance2 = 4700;
    Resistance3 = 5600;
    Resistance4 = 5000;
    Resistance5 = 6800;
    Resistance6 = 100;
    CurrentA = 0.2;
    CurrentB = 0.3;
}

// The rows reach the window's private values.  Stored as typed: a number
// beyond the single range cannot be stored and the value stays.  Print,
// copy, notes and calculations in every sub-topic; no graph.
std::span<const SubTopicRow<DcCurrent>> DcCurrent::subTopicRows() const
{
    using namespace valueKinds;
    using Button = ValueButton<DcCurrent>;
    using T = DcCurrent;
    static const Button Divider[] = {{"Battery V", &T::BatteryVoltage, &PositiveVoltage},
                                     {"R1", &T::Resistance1, &Resistance},
                                     {"R2", &T::Resistance2, &Resistance},
                                     {"R3", &T::Resistance3, &Resistance}};
    static const Button FurtherDividing[] = {{"Current I", &T::SupplyCurrent, &Current},
                                             {"R1", &T::Resistance1, &Resistance},
                                             {"R2", &T::Resistance2, &Resistance},
                                             {"R3", &T::Resistance3, &Resistance}};
    static const Button CurrentLaw[] = {{"V", &T::NetworkVoltage, &PositiveVoltage},
                                        {"R1", &T::Resistance1, &Resistance},
                                        {"R2", &T::Resistance2, &Resistance},
                                        {"R3", &T::Resistance3, &Resistance},
                                        {"R4", &T::Resistance4, &Resistance},
                                        {"R5", &T::Resistance5, &Resistance},
                                        {"R6", &T::Resistance6, &Resistance}};
    static const Button FurtherLaw[] = {{"Ia", &T::CurrentA, &Current}, {"Ib", &T::CurrentB, &Current}};
    static const Row Rows[] = {
        {.title = "Current Divider.", .buttons = Divider},
        {.title = "Further Current Dividing.", .buttons = FurtherDividing},
        {.title = "Kirchhoff's Current Law.", .buttons = CurrentLaw},
        {.title = "Further Current Law.", .buttons = FurtherLaw},
    };
    return Rows;
}

void DcCurrent::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0:
        DrawCurrentDivider();
        break;
    case 1:
        DrawFurtherCurrentDividing();
        break;
    case 2:
        DrawKirchhoffCurrentLaw();
        break;
    case 3:
        DrawFurtherCurrentLaw();
        break;
    default:
        break;
    }
}

// ---- Current divider -----------------------------------------------------------

void DcCurrent::DrawCurrentDivider()
{
    setCaption(subTopicCaption());
    const double v = BatteryVoltage;
    const double r1 = Resistance1;
    const double r2 = Resistance2;
    const double r3 = Resistance3;
    assignStep(EquivalentResistance, parallelOfThree(r1, r2, r3));
    assignStep(BranchCurrent1, quotientStep(v, r1));
    assignStep(BranchCurrent2, quotientStep(v, r2));
    assignStep(BranchCurrent3, quotientStep(v, r3));
    double i = 0;
    assignStep(i, quotientStep(v, EquivalentResistance));
    const double req = EquivalentResistance;
    const double i1 = BranchCurrent1;
    const double i2 = BranchCurrent2;
    const double i3 = BranchCurrent3;

    // Each branch current and their sum print the true values, the
    // operands with the figures that give them; the value column prints the
    // branch currents as the sum adds them, so that I = I1 + I2 + I3 holds
    // as the picture prints it.
    const auto quotient = [](const double* v) { return v[0] / v[1]; };
    const StepOptions restatedCurrent{currentText, ResultForm::Restated, QStringLiteral("= ")};
    const StepTexts s1 = step({typed(v), typed(r1)}, quotient, i1, restatedCurrent);
    const StepTexts s2 = step({typed(v), typed(r2)}, quotient, i2, restatedCurrent);
    const StepTexts s3 = step({typed(v), typed(r3)}, quotient, i3, restatedCurrent);
    const StepTexts total = step({{i1, currentText}, {i2, currentText}, {i3, currentText}}, sumOfThree, i, currentText);

    const DividerColumns network
        = drawDividerNetwork({100, {Red, DarkGreen, DarkMagenta}, {-13, -21, -29}, 60}, r1, r2, r3);
    label(120, 50, QStringLiteral("I = ") + total.result, DarkBlue);
    // Left of the battery, ending clear of its cells.
    const QString supply = typedText(v, voltageText);
    label(FitBefore(60, WidestText({supply}, TextSize, false), 86), 95, supply, DarkRed);

    // The values stand right of the network; where long resistor values
    // carry R3's labels into that room, below it, as the next sub-topic's do.
    constexpr int ColumnX = 430;
    valueColumn(ColumnX, network.labelsEnd + 2 * ValueClearance <= ColumnX ? 30 : 180,
                {{QStringLiteral("V = ") + typedText(v, voltageText), DarkRed},
                 {QStringLiteral("R1 = ") + typedText(r1, resistanceText), Red},
                 {QStringLiteral("R2 = ") + typedText(r2, resistanceText), DarkGreen},
                 {QStringLiteral("R3 = ") + typedText(r3, resistanceText), DarkMagenta},
                 {QStringLiteral("Equiv R = ") + resistanceText(req), DarkYellow},
                 {QStringLiteral("I1 = ") + total.operands[0], Red},
                 {QStringLiteral("I2 = ") + total.operands[1], DarkGreen},
                 {QStringLiteral("I3 = ") + total.operands[2], DarkMagenta},
                 {QStringLiteral("I = ") + total.result, DarkBlue}});
    branchFormulas({QStringLiteral("I1"), QStringLiteral("I2"), QStringLiteral("I3")}, -1, QStringLiteral("V"),
                   {Red, DarkGreen, DarkMagenta});

    CalculationsPage page(*this, 167);
    calcFraction(10, 30, QStringLiteral("I1"), true, s1.operands[0], s1.operands[1], s1.tail());
    calcFraction(10, 60, QStringLiteral("I2"), true, s2.operands[0], s2.operands[1], s2.tail());
    calcFraction(10, 90, QStringLiteral("I3"), true, s3.operands[0], s3.operands[1], s3.tail());
    calcTextInside(10, 120,
             QStringLiteral("Total I = ") + total.operands[0] + QStringLiteral(" + ") + total.operands[1] + QStringLiteral(" + ")
                 + total.operands[2] + QStringLiteral(" = ") + total.result);
}

// ---- Further current dividing ------------------------------------------------

void DcCurrent::DrawFurtherCurrentDividing()
{
    setCaption(subTopicCaption());
    const double i = SupplyCurrent;
    const double r1 = Resistance1;
    const double r2 = Resistance2;
    const double r3 = Resistance3;
    assignStep(EquivalentResistance, parallelOfThree(r1, r2, r3));
    const double req = EquivalentResistance;
    double v = 0;
    assignStep(v, singleStep(static_cast<double>(i) * req));
    assignStep(BranchCurrent1, singleStep(static_cast<double>(req) / r1 * i));
    assignStep(BranchCurrent2, singleStep(static_cast<double>(req) / r2 * i));
    assignStep(BranchCurrent3, singleStep(static_cast<double>(req) / r3 * i));
    const double i1 = BranchCurrent1;
    const double i2 = BranchCurrent2;
    const double i3 = BranchCurrent3;

    // Each branch's share of I and their sum print the true values, the
    // operands with the figures that give them; the value column prints the
    // branch currents as the sum adds them (71.87 + 15.29 + 12.83 gave
    // 99.99 beside I = 100mA).
    const auto share = [](const double* v) { return v[0] * v[1] / v[2]; };
    const StepOptions restatedCurrent{currentText, ResultForm::Restated, QStringLiteral("= ")};
    const StepTexts s1 = step({typed(i), req, typed(r1)}, share, i1, restatedCurrent);
    const StepTexts s2 = step({typed(i), req, typed(r2)}, share, i2, restatedCurrent);
    const StepTexts s3 = step({typed(i), req, typed(r3)}, share, i3, restatedCurrent);
    const StepTexts total = step({{i1, currentText}, {i2, currentText}, {i3, currentText}}, sumOfThree, i, currentText);

    const DividerColumns network = drawDividerNetwork({80, {Blue, DarkMagenta, Red}, {-13, -21, -24}, 59}, r1, r2, r3);
    // The equivalent resistor right of R3's labels, its leads meeting the
    // network's middle wires just right of R2.
    const int equivX = std::max(365, network.labelsEnd + ValueClearance + ResistorHalfBody);
    const int wireX = network.x[1] + 5;
    DrawResistorVertical(equivX, 80, QStringLiteral(" Equiv"), DarkGreen, req);
    DrawCommands(wireX, 50, QStringLiteral("C0 R%1 D30 BD55 D30 L%1").arg(equivX - wireX));
    DrawArrowLeft(wireX, 50, Black, 6);
    DrawArrowLeft(wireX, 165, Black, 6);
    label(100, 50, QStringLiteral("I = ") + typedText(i, currentText), DarkBlue);
    // The voltage ends clear of R1's labels and body; a long one prints a
    // size or two smaller.
    const QString volts = QStringLiteral("V = ") + voltageText(v);
    label(100, 100, volts, DarkRed, false,
          FitSizeBefore(100, {volts}, static_cast<int16_t>(network.x[0] - ResistorHalfBody - 3), TextSize, false, 5));

    valueColumn(430, 180,
                {{QStringLiteral("I = ") + typedText(i, currentText), DarkBlue},
                 {QStringLiteral("R1 = ") + typedText(r1, resistanceText), Blue},
                 {QStringLiteral("R2 = ") + typedText(r2, resistanceText), DarkMagenta},
                 {QStringLiteral("R3 = ") + typedText(r3, resistanceText), Red},
                 {QStringLiteral("Equiv R = ") + resistanceText(req), DarkGreen},
                 {QStringLiteral("I1 = ") + total.operands[0], Blue},
                 {QStringLiteral("I2 = ") + total.operands[1], DarkMagenta},
                 {QStringLiteral("I3 = ") + total.operands[2], Red}});
    const QString times = QStringLiteral(" I ") + Times + QStringLiteral(" ");
    branchFormulas({QStringLiteral("I1 =") + times, QStringLiteral("I2 =") + times, QStringLiteral("I3 =") + times},
                   0, QStringLiteral("Equiv R"), {Blue, DarkMagenta, Red});

    CalculationsPage page(*this, 167);
    const auto scaled = [](const StepTexts& s) { return QStringLiteral(" = ") + s.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" "); };
    calcFraction(10, 30, QStringLiteral("I1") + scaled(s1), false, s1.operands[1], s1.operands[2], s1.tail());
    calcFraction(10, 60, QStringLiteral("I2") + scaled(s2), false, s2.operands[1], s2.operands[2], s2.tail());
    calcFraction(10, 90, QStringLiteral("I3") + scaled(s3), false, s3.operands[1], s3.operands[2], s3.tail());
    calcTextInside(10, 120,
             QStringLiteral("I total = ") + total.operands[0] + QStringLiteral(" + ") + total.operands[1] + QStringLiteral(" + ")
                 + total.operands[2] + QStringLiteral(" = ") + total.result);
}

// ---- Kirchhoff's current law -------------------------------------------------

void DcCurrent::DrawKirchhoffCurrentLaw()
{
    setCaption(subTopicCaption());
    const double v = NetworkVoltage;
    const std::array<double, 6> r = {Resistance1, Resistance2, Resistance3, Resistance4, Resistance5, Resistance6};

    // Section resistances, the total, the current and the section voltages.
    double ra = 0;
    double rb = 0;
    assignStep(ra, parallelOfThree(r[0], r[1], r[2]));
    assignStep(rb, parallelStep(r[3], r[4]));
    const double rc = r[5];
    assignStep(EquivalentResistance, singleStep(static_cast<double>(ra) + rb + rc));
    const double rt = EquivalentResistance;
    double i = 0;
    assignStep(i, quotientStep(v, rt));
    double v1 = 0;
    double v2 = 0;
    double v3 = 0;
    assignStep(v1, singleStep(static_cast<double>(ra) * i));
    assignStep(v2, singleStep(static_cast<double>(rb) * i));
    assignStep(v3, singleStep(static_cast<double>(rc) * i));
    // Each branch current from the voltage across its section.
    const std::array<double, 6> across = {v1, v1, v1, v2, v2, v3};
    std::array<double, 6> ir = {};
    for (size_t k = 0; k < ir.size(); ++k)
        assignStep(ir[k], quotientStep(across[k], r[k]));

    // The chain of sections between the nodes on row 110.
    const std::array<int32_t, 6> colours = {DarkGreen, Red, DarkCyan, Blue, DarkMagenta, DarkYellow};
    const int at[6][2] = {{91, 70}, {91, 110}, {91, 150}, {212, 90}, {212, 130}, {328, 110}};
    for (size_t k = 0; k < r.size(); ++k)
        DrawResistor(at[k][0], at[k][1], QString::number(k + 1), colours[k], r[k]);
    const auto wire = [](double x1, double y1, double x2, double y2) { DrawLine(0, x1, y1, -1, x2, y2, Black); };
    wire(40, 110, 91, 110);
    wire(60, 110, 91, 70);
    wire(60, 110, 91, 150);
    for (const auto& end : {std::array<double, 2>{160, 70}, {160, 110}, {160, 150}, {212, 90}, {212, 130}})
        wire(192, 110, end[0], end[1]);
    for (const auto& end : {std::array<double, 2>{281, 90}, {281, 130}, {330, 110}})
        wire(312, 110, end[0], end[1]);
    wire(385, 110, 410, 110);
    DrawCommands(40, 112, QStringLiteral("c0 d70 br370 u70"));
    DrawHorizontalDimension(40, 182, 184, DarkRed, typedText(v, voltageText), 0, -1);
    for (int x : {40, 60, 192, 312, 410})
        DrawDot(x, 110, Magenta);

    const int labels[6][2] = {{60, 80}, {85, 95}, {60, 130}, {210, 75}, {210, 135}, {333, 90}};
    for (size_t k = 0; k < colours.size(); ++k)
        label(labels[k][0], labels[k][1], QStringLiteral("I%1").arg(k + 1), colours[k]);
    const int16_t afterI = label(50, 95, QStringLiteral("I"), DarkBlue);

    // The currents into each node sum to the total, I6: each sum prints
    // its true value, the branch currents with the figures that give it,
    // and the value column prints them as the sums add them.
    const StepTexts first = step({{ir[0], currentText}, {ir[1], currentText}, {ir[2], currentText}}, sumOfThree, ir[5],
                                 currentText);
    const StepTexts second
        = step({{ir[3], currentText}, {ir[4], currentText}}, [](const double* v) { return v[0] + v[1]; }, ir[5],
               currentText);

    valueColumn(480, 30,
                {{QStringLiteral("V = ") + typedText(v, voltageText), DarkRed},
                 {QStringLiteral("R1 = ") + typedText(r[0], resistanceText), colours[0]},
                 {QStringLiteral("R2 = ") + typedText(r[1], resistanceText), colours[1]},
                 {QStringLiteral("R3 = ") + typedText(r[2], resistanceText), colours[2]},
                 {QStringLiteral("R4 = ") + typedText(r[3], resistanceText), colours[3]},
                 {QStringLiteral("R5 = ") + typedText(r[4], resistanceText), colours[4]},
                 {QStringLiteral("R6 = ") + typedText(r[5], resistanceText), colours[5]},
                 {QStringLiteral("Total R = ") + resistanceText(rt), DarkRed},
                 {QStringLiteral("Total I = ") + currentText(i), DarkBlue},
                 {QStringLiteral("IR1 = ") + first.operands[0], colours[0]},
                 {QStringLiteral("IR2 = ") + first.operands[1], colours[1]},
                 {QStringLiteral("IR3 = ") + first.operands[2], colours[2]},
                 {QStringLiteral("IR4 = ") + second.operands[0], colours[3]},
                 {QStringLiteral("IR5 = ") + second.operands[1], colours[4]},
                 {QStringLiteral("IR6 = ") + currentText(ir[5]), colours[5]}});
    // The law in one line, in the colour of the total current.
    label(afterI + 10, 240, QStringLiteral(" (I1 + I2 + I3) = (I4 + I5) = I6"), DarkBlue);
    label(20, 250, QStringLiteral("Apply Ohm's Law and Resistors in"), Black);
    label(20, 265, QStringLiteral("Parallel calculations, between each circuit"), Black);
    label(20, 280, QStringLiteral("node to determine individual branch currents."), Black);

    CalculationsPage page(*this, 148);
    const QString plus = QStringLiteral(" + ");
    const QString equals = QStringLiteral(" = ");
    calcTextInside(10, 25,
             QStringLiteral("I (IR1 + IR2 + IR3) = ") + first.operands[0] + plus + first.operands[1] + plus
                 + first.operands[2] + equals + first.result);
    calcTextInside(10, 50, QStringLiteral("I (IR4 + IR5) = ") + second.operands[0] + plus + second.operands[1] + equals
                         + second.result);
    calcText(10, 75, QStringLiteral("I (IR6) = ") + displayText(ir[5], currentText));
}

// ---- Further current law -------------------------------------------------------

void DcCurrent::DrawFurtherCurrentLaw()
{
    setCaption(subTopicCaption());
    const double ia = CurrentA;
    const double ib = CurrentB;
    // A sum beyond the single range is out of range, and so are the
    // differences taken from it.
    const WorkedResult ir3 = singleResult(static_cast<double>(ia) + ib);
    const WorkedResult ir1 = ir3 ? singleResult(static_cast<double>(*ir3) - ib) : failedWith(ir3);
    const WorkedResult ir2 = ir3 ? singleResult(static_cast<double>(*ir3) - ia) : failedWith(ir3);
    const bool aForward = ia > 0;
    const bool bForward = ib > 0;

    // Two meshes sharing R3; the resistors carry no value texts.
    DrawResistor(175, 90, QStringLiteral("1"), DarkGreen, 0);
    DrawResistor(290, 90, QStringLiteral("2"), DarkMagenta, 0);
    DrawResistorVertical(265, 110, QStringLiteral("3"), Blue, 0);
    int16_t batteryY = 115;
    DrawBattery(150, batteryY, 4, aForward ? -1 : 0);
    batteryY = 115;
    DrawBattery(380, batteryY, 4, bForward ? -1 : 0);
    DrawCommands(150, 110,
                 QStringLiteral("c0 U20 R39 BR42 R59 BR60 R30 D25 BD45 D25 L230 U25 BR115 BD25 U25 BU40 U30"));
    label(115, 125, QStringLiteral("Va"), DarkBlue);
    label(400, 125, QStringLiteral("Vb"), Red);

    // Each source's current around its own mesh; the arrowhead moves to the
    // lower wire when the current is not positive.
    DrawCommands(168, 180, QStringLiteral("C1 R85 U80 L80"));
    DrawCommands(365, 180, QStringLiteral("C12 L70 U80 R70"));
    DrawArrowRight(365, bForward ? 100 : 180, Red, 6);
    DrawArrowLeft(168, aForward ? 100 : 180, DarkBlue, 6);
    DrawSmallDot(265, 185, Black);
    DrawDot(265, 90, DarkGrey);
    label(250, 70, QStringLiteral("Node"), DarkGrey);

    // Each current inside its loop: from 176 clear of the loop's right side
    // at 253, from 300 clear of its right side at 365; a long value prints a
    // size or two smaller.
    const QString aText = QStringLiteral("Ia = ") + typedText(ia, currentText);
    const QString bText = QStringLiteral("Ib = ") + typedText(ib, currentText);
    label(176, 105, aText, DarkBlue, false, FitSizeBefore(176, {aText}, 250, TextSize, false, 4));
    label(300, 105, bText, Red, false, FitSizeBefore(300, {bText}, 362, TextSize, false, 4));
    label(450, 50, QStringLiteral("Ia = ") + typedText(ia, currentText), DarkBlue, true, 10);
    label(450, 70, QStringLiteral("Ib = ") + typedText(ib, currentText), Red, true, 10);
    label(0, 230, QStringLiteral("IR1 = IR3 - IR2"), DarkGreen, true);
    label(0, 250, QStringLiteral("IR2 = IR3 - IR1"), DarkMagenta, true);
    label(0, 270, QStringLiteral("IR3 = Ia + Ib"), Blue, true);

    CalculationsPage page(*this, 148);
    // Each row worked from the typed currents in full precision: a
    // difference gives its printed result exactly, whatever the singles'
    // own rounding.
    const double trueA = typedValue(ia);
    const double trueB = typedValue(ib);
    const double trueR3 = trueA + trueB;
    const auto difference = [](const double* v) { return v[0] - v[1]; };
    const StepOptions restatedCurrent{currentText, ResultForm::Restated};
    // A failed difference prints the words of the currents it is taken from.
    const auto differenceRow
        = [&](const WorkedResult& from, const WorkedResult& taken, const WorkedResult& result, double trueTaken) {
              return result ? step({trueR3, trueTaken}, difference, trueR3 - trueTaken, restatedCurrent)
                            : step({from, taken}, difference, result, restatedCurrent);
          };
    const StepTexts row1 = differenceRow(ir3, ir2, ir1, trueR3 - trueA);
    const StepTexts row2 = differenceRow(ir3, ir1, ir2, trueR3 - trueB);
    const auto sum = [](const double* v) { return v[0] + v[1]; };
    const StepTexts row3 = ir3 ? step({typed(ia), typed(ib)}, sum, trueR3, restatedCurrent)
                               : step({typed(ia), typed(ib)}, sum, ir3, restatedCurrent);
    const QString minus = QStringLiteral(" - ");
    calcText(10, 25, QStringLiteral("IR1 = ") + row1.operands[0] + minus + row1.operands[1] + row1.tail());
    calcText(10, 50, QStringLiteral("IR2 = ") + row2.operands[0] + minus + row2.operands[1] + row2.tail());
    calcText(10, 75,
             QStringLiteral("IR3 = ") + row3.operands[0] + QStringLiteral(" + ") + row3.operands[1] + row3.tail());
}

// ---- Notes -----------------------------------------------------------------

QStringList DcCurrent::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {QStringLiteral("Connecting resistors in parallel divides the total circuit current into n branches. "
                               "I equals the sum of the individual branch currents."),
                QStringLiteral("Total circuit current I can also be found using Ohm's Law, by dividing the applied "
                               "battery voltage by the equivalent circuit resistance."),
                QStringLiteral("Note: there is an inverse relationship between each branch current and that branch "
                               "resistance."),
                QString()};
    case 1:
        return {QStringLiteral("A current will flow in R1, R2 and R3 which is inversely proportional to their values. "
                               "The total current will always equal the combined branch currents."),
                QStringLiteral("Individual branch currents can be found by multiplying total current I by the ratio "
                               "of the equivalent circuit resistance to the branch resistance."),
                QString(), QString()};
    case 2:
        return {QStringLiteral("Kirchhoff's current law states that the current flowing into a node (circuit joining "
                               "point) will always equal the current flowing out. Nodes are identified in this "
                               "diagram as the small magenta circles."),
                QStringLiteral("The current at any of these points will be measured as equal to I. Similarly "
                               "individual parallel section branch currents between the nodes when added will equal "
                               "the total current."),
                QStringLiteral("To find the individual branch currents, calculate the equivalent parallel resistance "
                               "for each section and using Ohm's Law find the voltage between the nodes."),
                QStringLiteral("Taking R1 as an example, its branch current is the voltage (potential difference) "
                               "across its parallel section of R1, R2 and R3 divided by the value of R1. Every other "
                               "branch current is found in the same way.")};
    case 3:
        return {QStringLiteral("The current flowing into a node or junction always equals the current flowing out of "
                               "it. Source Va drives current Ia through R3 and R1, and source Vb drives current Ib "
                               "through R3 and R2. The current flowing into the node through R3 is therefore Ia + Ib; "
                               "there it divides and flows back to Va and Vb to complete each loop."),
                QStringLiteral("There are more accurate ways of making these calculations by applying the various "
                               "circuit theorems which we shall explore later."),
                QString(), QString()};
    default:
        return {};
    }
}
