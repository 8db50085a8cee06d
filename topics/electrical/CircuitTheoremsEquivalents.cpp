// The drawings of the circuit theorems window's equivalent-circuit
// sub-topics: Thévenin, Norton and maximum power transfer.

#include "shell/ActiveFormScope.h"
#include "topics/electrical/CircuitTheorems.h"

#include "library/WorkedStep.h"
#include "topics/electrical/ClearLabels.h"
#include "topics/electrical/DimensionLabels.h"
#include "library/WorkedRows.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/SingleSteps.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/UnitFormat.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "shell/ChartFilling.h"
#include "shell/LateBinding.h"
#include "shell/SharedWindows.h"
#include "shell/ShellState.h"

#include <QVariant>
#include <QWidget>
#include <QVector>
#include <algorithm>
#include <array>
#include <cmath>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Equals = QStringLiteral(" = ");
const QString Plus = QStringLiteral(" + ");
const QString Th = QStringLiteral("Th\u00E9venin");

QString spacedTimes()
{
    return QStringLiteral(" ") + Times + QStringLiteral(" ");
}

// A small round terminal.
void terminal(int16_t x, int16_t y)
{
    DrawCircle(0, x, y, 4, Black);
}

} // namespace

// ---- Thévenin's theorem 1 ----------------------------------------------------------

void CircuitTheorems::DrawThevenin1()
{
    startDrawing();
    const double vin = SourceVoltage;
    const double r1 = R1;
    const double r2 = R2;
    const double iload = Iload;

    // Numbers first: every result worked from the typed decimals and the
    // true results before it, each row through the one step that prints its
    // figures; the figure shows the same results.
    const double vinValue = typedValue(vin);
    const double r1Value = typedValue(r1);
    const double r2Value = typedValue(r2);
    const double iloadValue = typedValue(iload);
    const WorkedResult vout = quotientResult(vinValue * r2Value, r2Value + r1Value);
    const WorkedResult rth = quotientResult(r1Value * r2Value, r1Value + r2Value);
    const double voutValue = vinValue * r2Value / (r2Value + r1Value);
    const double rthValue = r1Value * r2Value / (r1Value + r2Value);
    const double vthValue = worked::difference(voutValue, iloadValue * rthValue);
    const WorkedResult vth = vout && rth ? singleResult(vthValue) : failedWith(vout ? rth : vout);
    const WorkedResult load = vth ? quotientResult(vthValue, iloadValue) : failedWith(vth);
    // The Thévenin voltage is the divider's open-circuit output Vout; the
    // load's voltage is what Iload leaves of it across RTH.  A negative load
    // voltage gives a negative load: its sign stays with it, on the page
    // and on the resistor.
    const auto signedResistance = [](double value) {
        return value < 0 ? QStringLiteral("-") + resistanceText(-value) : resistanceText(value);
    };
    const Work voutWork = [](const double* o) { return o[0] * o[1] / (o[2] + o[1]); };
    const Work rthWork = [](const double* o) { return o[0] * o[1] / (o[0] + o[1]); };
    const Work vthWork = [](const double* o) { return worked::difference(o[0], o[1] * o[2]); };
    const Work loadWork = [](const double* o) { return o[0] / o[1]; };
    const StepOptions voltageRestated(voltageText, ResultForm::Restated);
    const StepOptions resistanceRestated(resistanceText, ResultForm::Restated);
    const auto voutOf = [&](const StepOptions& options) {
        return step({typed(vinValue), typed(r2Value), typed(r1Value)}, voutWork, vout, options);
    };
    const auto rthOf = [&](const StepOptions& options) {
        return step({typed(r1Value), typed(r2Value)}, rthWork, rth, options);
    };
    // A value carried from a result that failed prints that result's word;
    // a good one starts from the number its own row restates and gains only
    // the figures the step needs.
    const auto carriedAs = [](const WorkedResult& result, double value, const QString& number) {
        return result ? Operand(value, [number](double) { return number; }) : Operand(result);
    };
    const StepTexts voutFewest = voutOf(voltageRestated);
    const StepTexts rthFewest = rthOf(resistanceRestated);
    const auto vthOf = [&](const QString& voutNumber, const QString& rthNumber, const StepOptions& options) {
        return step({carriedAs(vout, voutValue, voutNumber), typed(iloadValue), carriedAs(rth, rthValue, rthNumber)},
                    vthWork, vth, options);
    };
    const StepTexts vthFewest = vthOf(voutFewest.result, rthFewest.result, voltageRestated);
    // The picture works Vload = Vout - (Iload x RTH) and Rload = Vload / Iload
    // from the numbers the rows print for those names: Vout and RTH carry
    // the figures that give Vload as the picture shows it (950mV stands for
    // 950.00mV), the load's Vload the figures that give the load as shown;
    // Vload's row restates that number, its Vout and RTH gaining the figures
    // that give it, and the Vout and RTH rows restate those.
    const StepTexts vthShown = vthOf(voutFewest.result, rthFewest.result, voltageText);
    const StepTexts loadShown = step({carriedAs(vth, vthValue, vthFewest.result), typed(iloadValue)}, loadWork, load,
                                     signedResistance);
    const auto carrying = [](StepOptions options, const QString& number) {
        options.carriedNumber = number;
        return options;
    };
    const StepTexts vthRow
        = vth && load ? vthOf(vthShown.operands[0], vthShown.operands[2], carrying(voltageRestated, loadShown.operands[0]))
          : vth       ? vthOf(vthShown.operands[0], vthShown.operands[2], voltageRestated)
                      : vthFewest;
    const StepTexts voutRow = vout ? voutOf(carrying(voltageRestated, vthRow.operands[0])) : voutFewest;
    const StepTexts rthRow = rth ? rthOf(carrying(resistanceRestated, vthRow.operands[2])) : rthFewest;
    const StepTexts loadRow = step({carriedAs(vth, vthValue, vthRow.result), typed(iloadValue)}, loadWork, load,
                                   {signedResistance, ResultForm::Restated});
    // A row whose number gained figures for a later row restates it on the
    // picture too, so that one name stands for one value there.
    const auto pictureTail = [](const StepTexts& row, const StepTexts& fewest) {
        return row.result == fewest.result ? Equals + row.shown : row.tail();
    };
    const QString& b = voutRow.shown;
    const QString& e = vthRow.shown;
    const QString& f = loadRow.shown;

    // The divider without a load.
    DrawCommands(50, 10, QStringLiteral("R80 D20 bd100 D20 L80 "));
    DrawCommands(135, 85, QStringLiteral("c4 r60 bd65 l60"));
    // The values end before Vout's arrow.
    clearlabels::resistorVerticalBefore(130, 30, QStringLiteral("1"), DarkGreen, typedText(r1, resistanceText), 196);
    clearlabels::resistorVerticalBefore(130, 80, QStringLiteral("2"), DarkYellow, typedText(r2, resistanceText), 196);
    DrawVerticalDimension(48, 150, 62, DarkMagenta, 0, typedText(vin, voltageText), 0, -1);
    DrawVerticalDimension(199, 150, 24, DarkRed, 0, b, 0, -1);
    label(50, 160, QStringLiteral("Voltage divider without load."), Black);

    // The same network with its input shorted.
    DrawCommands(335, 20, QStringLiteral("c0 d25 l35 d10 bd56 d10 r35 nd25 r35 u11 bu55 u10 l35"));
    // R1's value ends before R2's body, R2's before the arrow, smaller
    // where long, the unit below where even that is too wide.
    clearlabels::resistorVerticalBefore(300, 55, QStringLiteral("1"), DarkGreen, typedText(r1, resistanceText), 359);
    clearlabels::resistorVerticalBefore(370, 55, QStringLiteral("2"), DarkYellow, typedText(r2, resistanceText), 437);
    label(300, 152, QStringLiteral("Equivalent circuit with input shorted "), Black);
    markup(300, 164, QStringLiteral("Rsub(TH) ") + Th + QStringLiteral(" equivalent impedance."), Red);
    markup(300, 176, QStringLiteral("Vsub(TH) ") + Th + QStringLiteral(" equivalent voltage."), DarkCyan);
    DrawLine(0, 340, 20, 0, 97, 0, DarkGrey);
    DrawLine(0, 340, 147, 0, 97, 0, DarkGrey);
    DrawVerticalDimension(440, 147, 55, DarkRed, 0, b, 0, -1);

    // The equivalent generator with its load.
    DrawCommands(430, 245, QStringLiteral("c0 l45 bl55 l30 d17 bd27 d17 r130"));
    drawGenerator(300, 275, 17, 6, DarkCyan);
    DrawResistor(320, 245, QStringLiteral("sub(TH)"), Red, rth.value.value_or(0.0));
    terminal(434, 245);
    terminal(434, 305);
    DrawLine(0, 220, 225, 0, 190, 90, DarkGrey, QStringLiteral("B"));
    DrawDot(410, 245, DarkGrey);
    DrawDot(410, 306, DarkGrey);
    DrawSmallDot(335, 45, Black);
    DrawSmallDot(335, 121, Black);
    // The generator's voltage beside it, inside the box: its letters end a
    // unit short of the generator's circle where the box leaves room.
    constexpr double BoxLeft = 220;
    constexpr double GeneratorLeft = 300 - 17;
    double voltageX = 240;
    if (const std::optional<MeasuredText> shown = MeasureText(b, 8, false); shown && shown->ink)
        voltageX = std::max(BoxLeft + 2 - shown->ink->left(), std::min(voltageX, GeneratorLeft - 1 - shown->ink->right()));
    DrawVerticalDimension(static_cast<double>(voltageX), 300, 20, DarkRed, 0, b, 0, -1);
    DrawCommands(438, 245, QStringLiteral("c0 r72 d10 bd40 d10 l72"));
    // The load current as typed, with every figure Vload is worked from.
    const QString d = typedText(iload, currentText);
    // Between the arrow's heads, a size smaller where long.
    DrawFittedHorizontalDimension(420, 230, 60, DarkBlue, QStringLiteral("Iload = ") + d, 0, -1);

    if (!(vth && *vth > 0)) {
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(QStringLiteral("Your inputs have produced a negative load voltage: Iload \u00D7 RTH is "
                                       "greater than the Th\u00E9venin voltage."),
                        QStringLiteral("Circuit results error."), platform::MessageButtons::Ok);
    }
    DrawVerticalDimension(434, 300, 18, DarkCyan, 0, e, 0, -1);
    // The load that draws the chosen current.  Without a load current the
    // load is an open circuit, a resistance that cannot be worked out: the
    // window then keeps no load resistance rather than an earlier one.
    Rload = load.value.value_or(0.0);
    if (load)
        DrawResistorVertical(510, 248, QStringLiteral("load"), Blue, f);
    else
        DrawResistorVertical(510, 248, QStringLiteral("load"), Blue, load.failure);
    label(155, 270, Th, Black);
    label(155, 282, QStringLiteral("equivalent"), Black);
    label(155, 294, QStringLiteral("circuit."), Black);

    // Worked lines.
    // A value restated with the figures Vload needs prints a size smaller
    // where it would reach RTH's column, or the picture's edge.
    constexpr int16_t RthColumn = 300;
    const QString voutTail = pictureTail(voutRow, voutFewest);
    const int16_t voutAt = fraction(-20, 200, QStringLiteral("Vout = Vin ") + Times, DarkRed, false, QStringLiteral("R2"), QStringLiteral("R1 + R2")) + 10;
    label(voutAt, 200, voutTail, DarkRed, false, FitSizeBefore(voutAt, {voutTail}, RthColumn - 8, TextSize, false, 5));
    const QString rthTail = pictureTail(rthRow, rthFewest);
    const int16_t rthAt = fraction(RthColumn, 200, QStringLiteral("Rsub(TH)"), Red, true, QStringLiteral("R1 ") + Times + QStringLiteral(" R2"), QStringLiteral("R1 + R2")) + 10;
    label(rthAt, 200, rthTail, Red, false, FitSizeCode(rthAt, {rthTail}, TextSize, false, 5, 4));
    // The load voltage's line ends short of the box, moved left as far as
    // the picture's edge where its value runs long.
    const QString vthStart = QStringLiteral("Vload = Vout - (Iload ") + Times;
    const QString vthEnd = QStringLiteral(" Rsub(TH))") + pictureTail(vthRow, vthFewest);
    // A value restated with the figures the load needs prints a size smaller
    // where even the picture's edge leaves it too long.
    constexpr int16_t VthEnd = static_cast<int16_t>(BoxLeft) - 3;
    const int16_t vthSize = FitSizeBefore(FitBefore(-20, 30000, VthEnd), {vthStart + vthEnd}, VthEnd, TextSize, false, 6);
    const int vthWidth = MarkupWidth(vthStart, vthSize, false).value_or(0) + MarkupWidth(vthEnd, vthSize, false).value_or(0);
    const int16_t vthX = FitBefore(-20, static_cast<int16_t>(std::min(vthWidth, 30000)), VthEnd);
    const int16_t end = markup(vthX, 230, vthStart, DarkCyan, false, vthSize);
    markup(end, 230, vthEnd, DarkCyan, false, vthSize);
    markup(30, 255, QStringLiteral("Vload"), Blue);
    label(fraction(-20, 265, QStringLiteral("Rload"), Blue, true, QString(), QStringLiteral("Iload")) + 10, 265, Equals + f, Blue);

    CalculationsPage page(*this, 167);
    calcFraction(10, 25, QStringLiteral("Vout = ") + voutRow.operands[0] + QStringLiteral(" ") + Times, false,
                 voutRow.operands[1], voutRow.operands[2] + Plus + voutRow.operands[1], voutRow.tail());
    calcFraction(10, 55, QStringLiteral("Rsub(TH)"), true, rthRow.operands[0] + spacedTimes() + rthRow.operands[1],
                 rthRow.operands[0] + Plus + rthRow.operands[1], rthRow.tail());
    // The row prints smaller where its numbers run past the page.
    const QString vthCalc = QStringLiteral("Vload = ") + vthRow.operands[0] + QStringLiteral("  - (")
                            + vthRow.operands[1] + spacedTimes() + vthRow.operands[2] + QStringLiteral(")")
                            + vthRow.tail();
    markup(10, 85, vthCalc, CalcColour, false, FitSizeCode(10, {vthCalc}, TextSize, false, 5, 4));
    calcFraction(10, 115, QStringLiteral("Rload"), true, loadRow.operands[0], loadRow.operands[1], loadRow.tail());
}

// ---- Thévenin's theorem 2 ----------------------------------------------------------

void CircuitTheorems::DrawThevenin2()
{
    startDrawing();
    const double v = SourceVoltage;
    const double rs = Rs;
    const double r1 = R1;
    const double r2 = R2;
    double rth = 0;

    // The generator with its internal resistance, the network and the
    // disconnected load.
    DrawCommands(260, 35, QStringLiteral("c0 l45 bl55 l30 d16 bd29 d16 r190 nu10 r110 bu61 l20 bl55 l35 nd10 l70"));
    drawGenerator(130, 65, 18, 8, DarkRed);
    clearlabels::resistorBetween(150, 35, QStringLiteral("s"), Red, typedText(rs, resistanceText));
    terminal(434, 35);
    terminal(434, 96);
    DrawLine(0, 70, 15, 0, 190, 100, DarkGrey, QStringLiteral("B"));
    DrawDot(260, 35, DarkGrey);
    DrawDot(260, 96, DarkGrey);
    clearlabels::resistorVerticalBefore(320, 38, QStringLiteral("1"), Blue, typedText(r1, resistanceText), 431);
    clearlabels::resistorBetween(345, 35, QStringLiteral("2"), Red, typedText(r2, resistanceText));
    DrawResistorVertical(510, 38, QStringLiteral("load"), Blue, 0);
    // V centred on its arrow between the edge of the generator's box and the generator.
    dimensions::verticalBetween(90, 90, 20, DarkRed, typedText(v, voltageText), 70, 112, 0, -1, true);
    DrawCommands(438, 35, QStringLiteral("y2 c7 r72 d10 bd40 d10 l72"));
    // Numbers first: VTH and RTH worked from the typed decimals, each row
    // through the one step that prints its figures; the figure shows the
    // same results.  A result that cannot be worked out prints its word,
    // never a value left from an earlier drawing.
    const double vValue = typedValue(v);
    const double rsValue = typedValue(rs);
    const double r1Value = typedValue(r1);
    const double r2Value = typedValue(r2);
    const double vthValue = vValue * r1Value / (rsValue + r1Value);
    const double rsR1Value = rsValue * r1Value / (rsValue + r1Value);
    const double rthValue = rsR1Value + r2Value;
    const WorkedResult vthResult = quotientResult(vValue * r1Value, rsValue + r1Value);
    const WorkedResult rsR1 = quotientResult(rsValue * r1Value, rsValue + r1Value);
    const WorkedResult rthResult = rsR1 ? singleResult(rthValue) : failedWith(rsR1);
    const StepTexts vthRow = step({typed(vValue), typed(r1Value), typed(rsValue)},
                                  [](const double* o) { return o[0] * o[1] / (o[2] + o[1]); }, {vthResult, vthValue},
                                  {voltageText, ResultForm::Restated});
    const QString& b = vthRow.shown;
    DrawVerticalDimension(434, 91, 18, DarkCyan, -1, b, 0, -1);
    markup(330, 100, Th + QStringLiteral("'s equivalent voltage Vsub(TH)"), DarkCyan);
    label(120, 102, QStringLiteral("Generator."), Black);

    // The generator replaced by its internal resistance.
    DrawCommands(230, 138, QStringLiteral("c0 u3 r90 nd10 r30 br60 r20 bd61 l110 nu10 l90 u3"));
    // Each value ends before the next body right of it.
    clearlabels::resistorVerticalBefore(230, 138, QStringLiteral("int"), Red, typedText(rs, resistanceText), 309);
    terminal(434, 135);
    terminal(434, 196);
    clearlabels::resistorVerticalBefore(320, 138, QStringLiteral("1"), Blue, typedText(r1, resistanceText), 427);
    clearlabels::resistorBetween(345, 135, QStringLiteral("2"), Red, typedText(r2, resistanceText));
    SingleStep rthStep;
    if (const SingleStep shunt = parallelStep(r1, rs))
        rthStep = singleStep(static_cast<double>(*shunt) + r2);
    assignStep(rth, rthStep);
    const StepTexts rthRow = step({typed(rsValue), typed(r1Value), typed(r2Value)},
                                  [](const double* o) { return o[0] * o[1] / (o[0] + o[1]) + o[2]; },
                                  {rthResult, rthValue}, {resistanceText, ResultForm::Restated});
    const QString& c = rthRow.shown;
    DrawHorizontalDimension(430, 168, 50, DarkMagenta, c, -1, 0);
    markup(230, 200, Th + QStringLiteral("'s equivalent resistance Rsub(TH)"), DarkMagenta);

    // The equivalent generator with the load.
    DrawCommands(430, 235, QStringLiteral("c0 l120 bl55 l25 d16 bd29 d16 r200"));
    terminal(434, 235);
    terminal(434, 296);
    DrawResistor(245, 235, QStringLiteral("sub(TH)"), DarkMagenta, rth);
    label(230, 300, QStringLiteral("Equivalent generator source."), DarkBlue);
    DrawLine(0, 142, 235, 0, 85, 0, LightGrey);
    DrawLine(0, 142, 295, 0, 85, 0, LightGrey);
    DrawVerticalDimension(140, 295, 22, DarkCyan, -1, b, 0, -1);
    drawGenerator(230, 265, 18, 8, DarkCyan);
    DrawCommands(438, 235, QStringLiteral("c0 r72 d10 bd40 d10 l72"));
    DrawResistorVertical(510, 238, QStringLiteral("load"), Blue, 0);
    for (const int16_t y : {35, 96, 135, 196})
        DrawSmallDot(320, y, Black);

    label(fraction(-10, 160, QStringLiteral("Vsub(TH) = V ") + Times, DarkCyan, false, QStringLiteral("R1"), QStringLiteral("Rs + R1")) + 10, 160, Equals + b, DarkCyan);
    label(fraction(-10, 200, QStringLiteral("Rsub(TH)"), DarkMagenta, true, QStringLiteral("Rs ") + Times + QStringLiteral(" R1"), QStringLiteral("Rs + R1")) + 10, 200, QStringLiteral(" + R2 = ") + c, DarkMagenta);

    CalculationsPage page(*this, 148);
    // R1 in the sums stands in the sign's place, a blank where it is positive.
    const auto signedR1 = [r1](const StepTexts& row) { return (r1 < 0 ? QString() : QStringLiteral(" ")) + row.operands[1]; };
    calcFraction(10, 25, QStringLiteral("Vsub(TH) = ") + vthRow.operands[0] + QStringLiteral(" ") + Times, false,
                 vthRow.operands[1], vthRow.operands[2] + Plus + signedR1(vthRow), vthRow.tail());
    calcFraction(10, 70, QStringLiteral("Rsub(TH)"), true, rthRow.operands[0] + spacedTimes() + rthRow.operands[1],
                 rthRow.operands[0] + Plus + signedR1(rthRow), Plus + rthRow.operands[2] + rthRow.tail());
}

// ---- Norton's theorem ---------------------------------------------------------------

void CircuitTheorems::DrawNorton()
{
    startDrawing();
    const double vin = SourceVoltage;
    const double r1 = R1;
    const double r2 = R2;
    const double r3 = R3;
    const double rl = Rload;
    double rn = 0;
    double requiv = 0;
    double i = 0;
    double in = 0;
    double vef = 0;

    // The T network with its output shorted.
    // R1's value between the name "a" and R2's lead, R3's before the name
    // "c", R2's before the arrow of VTH.
    clearlabels::resistorBetween(85, 40, QStringLiteral("1"), DarkMagenta, typedText(r1, resistanceText), 95, 185);
    clearlabels::resistorBetween(325, 40, QStringLiteral("3"), Blue, typedText(r3, resistanceText), 200, 397);
    clearlabels::resistorVerticalBefore(188, 55, QStringLiteral("2"), DarkGreen, typedText(r2, resistanceText), 257);
    drawGenerator(50, 85, 18, 8, DarkRed);
    DrawCommands(50, 70, QStringLiteral("c0 u30 r40 br51 r47 nd20 r145 br50 r35 bd90 l230 nu20 l137 u30"));
    markup(200, 190, QStringLiteral("Note: Rn is Rsub(TH)"), Black);
    // Vin between its source's wire and R2's body, its unit below where long.
    dimensions::verticalBetween(80, 130, 37, DarkRed, QStringLiteral("Vin = ") + typedText(vin, voltageText), 70, 177);

    SingleStep rnStep;
    if (const SingleStep shunt = parallelStep(r1, r2))
        rnStep = singleStep(static_cast<double>(*shunt) + r3);
    assignStep(rn, rnStep);
    SingleStep requivStep;
    if (const SingleStep shunt = parallelStep(r2, r3))
        requivStep = singleStep(static_cast<double>(*shunt) + r1);
    assignStep(requiv, requivStep);
    const SingleStep iStep = quotientStep(vin, requiv);
    assignStep(i, iStep);
    SingleStep inStep;
    if (const SingleStep share = quotientStep(r2, static_cast<double>(r2) + r3))
        inStep = singleStep(static_cast<double>(*share) * i);
    assignStep(in, inStep);
    SingleStep vefStep;
    if (const SingleStep load = parallelStep(rn, rl))
        vefStep = singleStep(static_cast<double>(*load) * in);
    assignStep(vef, vefStep);
    // Numbers first: every row worked from the typed decimals and the true
    // values before it, through the one step that prints its figures; the
    // figure shows the same results.  A result that cannot be worked out
    // prints its word ("undefined", "out of range"), carried into the rows
    // that take it up, never a value left from an earlier drawing.
    const double vinV = typedValue(vin);
    const double r1V = typedValue(r1);
    const double r2V = typedValue(r2);
    const double r3V = typedValue(r3);
    const double rlV = typedValue(rl);
    // A sum of two results, the first failure carrying on.
    const auto plus = [](const WorkedResult& part, double partValue, double other) {
        return part ? singleResult(partValue + other) : failedWith(part);
    };
    const auto times = [](const WorkedResult& a, double aValue, const WorkedResult& b, double bValue) {
        return a && b ? singleResult(aValue * bValue) : failedWith(a ? b : a);
    };
    const double rpar12T = r1V * r2V / (r1V + r2V);
    const double rnT = rpar12T + r3V;
    const WorkedResult rnResult = plus(quotientResult(r1V * r2V, r1V + r2V), rpar12T, r3V);
    const double vthShareT = r2V / (r2V + r1V);
    const double vthT = vthShareT * vinV;
    const WorkedResult vthResult = times(quotientResult(r2V, r2V + r1V), vthShareT, limitResult(vin), vinV);
    const double rpar23T = r2V * r3V / (r2V + r3V);
    const double requivT = rpar23T + r1V;
    const WorkedResult requivResult = plus(quotientResult(r2V * r3V, r2V + r3V), rpar23T, r1V);
    const double iT = vinV / requivT;
    const WorkedResult iResult = requivResult ? quotientResult(vinV, requivT) : failedWith(requivResult);
    const double inShareT = r2V / (r2V + r3V);
    const double inT = inShareT * iT;
    const WorkedResult inResult = times(quotientResult(r2V, r2V + r3V), inShareT, iResult, iT);
    const double rnLoadT = rnT * rlV / (rnT + rlV);
    const double vefT = rnLoadT * inT;
    const WorkedResult rnLoad = rnResult ? quotientResult(rnT * rlV, rnT + rlV) : failedWith(rnResult);
    const WorkedResult vefResult = times(rnLoad, rnLoadT, inResult, inT);
    // A carried value prints its word where its result failed.
    const auto carried = [](const WorkedResult& result, double value) {
        return result ? Operand(value) : Operand(result);
    };
    const StepTexts requivRow = step({typed(r1V), typed(r2V), typed(r3V)},
                                     [](const double* o) { return o[0] + o[1] * o[2] / (o[1] + o[2]); },
                                     {requivResult, requivT}, {resistanceText, ResultForm::Restated});
    const StepTexts iRow = step({typed(vinV), carried(requivResult, requivT)},
                                [](const double* o) { return o[0] / o[1]; }, {iResult, iT},
                                {currentText, ResultForm::Restated});
    const StepTexts inRow = step({carried(iResult, iT), typed(r2V), typed(r3V)},
                                 [](const double* o) { return o[0] * (o[1] / (o[1] + o[2])); }, {inResult, inT},
                                 {currentText, ResultForm::Restated});
    const StepTexts vthRow = step({typed(vinV), typed(r2V), typed(r1V)},
                                  [](const double* o) { return o[0] * (o[1] / (o[2] + o[1])); }, {vthResult, vthT},
                                  {voltageText, ResultForm::Restated});
    const StepTexts rnRow = step({typed(r1V), typed(r2V), typed(r3V)},
                                 [](const double* o) { return o[0] * o[1] / (o[0] + o[1]) + o[2]; }, {rnResult, rnT},
                                 {resistanceText, ResultForm::Restated});
    const StepTexts vefRow = step({carried(inResult, inT), carried(rnResult, rnT), typed(rlV)},
                                  [](const double* o) { return o[0] * (o[1] * o[2] / (o[1] + o[2])); },
                                  {vefResult, vefT}, {voltageText, ResultForm::Restated});
    // The load current is the window's, for the Thévenin example to take up.
    // A shorted load carries all of In; with Rn shorted too the split
    // cannot be worked out.
    const bool shortedLoad = rl == 0 && rn != 0;
    const WorkedResult load = shortedLoad ? limitResult(in) : quotientResult(vef, rl);
    Iload = load.value.value_or(0.0); // no load current rather than an earlier one
    const WorkedResult loadResult = shortedLoad ? inResult : vefResult ? quotientResult(vefT, rlV) : failedWith(vefResult);
    const double loadT = shortedLoad ? inT : vefT / rlV;
    // A shorted load, no voltage over no resistance, prints the In it
    // carries, restated.
    const StepTexts loadRow
        = shortedLoad ? limitRow({plainNumber(0), plainNumber(0)}, {loadResult, loadT}, currentText)
                      : step({carried(vefResult, vefT), typed(rlV)}, [](const double* o) { return o[0] / o[1]; },
                             {loadResult, loadT}, {currentText, ResultForm::Restated});
    const QString& b = rnRow.shown;
    const QString& c = vthRow.shown;
    const QString& d = requivRow.shown;
    const QString& e = iRow.shown;
    DrawHorizontalDimension(53, 15, 60, DarkBlue, QStringLiteral("I = ") + e, 0, -1);
    const QString& g = inRow.shown;
    const QString& h = vefRow.shown;
    const QString& j = loadRow.shown;

    DrawHorizontalDimension(303, 15, 65, Red, QStringLiteral("In = ") + g, 0, -1);
    DrawCommands(416, 40, QStringLiteral("y2 c8 r100 d90 l100"));
    label(525, 70, QStringLiteral("Short"), DarkGrey);
    label(525, 82, QStringLiteral("circuit."), DarkGrey);
    label(86, 42, QStringLiteral("a"), DarkGrey);
    label(86, 118, QStringLiteral("b"), DarkGrey);
    label(400, 42, QStringLiteral("c"), DarkGrey);
    label(400, 118, QStringLiteral("d"), DarkGrey);
    DrawDot(416, 40, Magenta);
    DrawDot(416, 130, Magenta);
    DrawVerticalDimension(260, 126, 34, DarkCyan, 0, QStringLiteral("Vsub(TH) = ") + c, 0, -1);

    // The Norton equivalent circuit.
    DrawCommands(300, 237, QStringLiteral("c0 u25 r60 nd25 r120 bd90 l120 nu25 l60 u25"));
    drawCurrentSource(300, 250);
    if (rnResult)
        DrawResistorVertical(360, 230, QStringLiteral("n"), Black, rn);
    else
        DrawResistorVertical(360, 230, QStringLiteral("n"), Black, rnResult.failure);
    DrawCommands(480, 212, QStringLiteral("c0 r40 d20 bd50 d20 l40"));
    clearlabels::resistorVerticalBefore(520, 230, QStringLiteral("load"), DarkGrey, typedText(rl, resistanceText), PictureRightEdge(4));
    // In's arrow, its value between the V(ef) row below the worked lines
    // and the current source's circles (x 285) however long it prints.
    constexpr int16_t VefX = -20;
    const QString vefName = QStringLiteral("V(ef) = In ") + Times;
    const QString vefAbove = QStringLiteral("Rn ") + Times + QStringLiteral(" Rload");
    const QString vefBelow = QStringLiteral("Rn + Rload");
    const int vefEnd = VefX + MarkupWidth(vefName, TextSize, false).value_or(0)
                       + FractionWidth(TextSize, false, vefAbove, vefBelow).value_or(0);
    constexpr int SourceLeft = 300 - 15;
    dimensions::verticalBetween(238, 300, 33, Red, QStringLiteral("Isub(n) = ") + g, vefEnd, SourceLeft, 0, -1, true);
    label(320, 305, QStringLiteral("Norton equivalent circuit."), Black);
    DrawDot(446, 212, Magenta);
    DrawDot(446, 302, Magenta);
    label(430, 214, QStringLiteral("e"), DarkGrey);
    label(430, 290, QStringLiteral("f"), DarkGrey);
    DrawVerticalDimension(446, 298, 34, DarkGrey, 0, h, 0, -1);
    const int16_t junctions[][2] = {{188, 40}, {188, 130}, {360, 212}, {360, 302}};
    for (const auto& dot : junctions)
        DrawSmallDot(dot[0], dot[1], Black);

    // Worked lines.
    const QString r2TimesR3 = QStringLiteral("R2 ") + Times + QStringLiteral(" R3");
    label(fraction(-20, 150, QStringLiteral("Requiv (ab) = R1 + "), DarkGrey, false, r2TimesR3, QStringLiteral("R2 + R3")) + 10, 150, Equals + d, DarkGrey);
    label(fraction(-20, 180, QStringLiteral("I"), DarkBlue, true, QStringLiteral("Vin"), QStringLiteral("Requiv")) + 10, 180, Equals + e, DarkBlue);
    label(fraction(-20, 210, QStringLiteral("In = I ") + Times, Red, false, QStringLiteral("R2"), QStringLiteral("R2 + R3")) + 10, 210, Equals + g, Red);
    label(fraction(300, 150, Th + QStringLiteral(" Vsub(TH) = Vin ") + Times, DarkCyan, false, QStringLiteral("R2"), QStringLiteral("R1 + R2")) + 10, 150, Equals + c, DarkCyan);
    label(fraction(300, 180, Th + QStringLiteral(" Rsub(TH) = "), DarkGrey, false, QStringLiteral("R1 ") + Times + QStringLiteral(" R2"), QStringLiteral("R1 + R2")) + 10, 180, QStringLiteral("+ R3 = ") + b, DarkGrey);
    fraction(VefX, 240, vefName, DarkGrey, false, vefAbove, vefBelow);
    label(10, 265, Equals + h, DarkGrey);
    label(fraction(-20, 290, QStringLiteral("Iload"), DarkYellow, true, QStringLiteral("V(cd)"), QStringLiteral("Rload")) + 10, 290, Equals + j, DarkYellow);

    CalculationsPage page(*this, 267);
    calcFraction(10, 25, QStringLiteral("Requiv (ab) = ") + requivRow.operands[0] + Plus, false,
                 requivRow.operands[1] + spacedTimes() + requivRow.operands[2],
                 requivRow.operands[1] + Plus + requivRow.operands[2], requivRow.tail());
    calcFraction(10, 55, QStringLiteral("I"), true, iRow.operands[0], iRow.operands[1], iRow.tail());
    calcFraction(10, 85, QStringLiteral("In = ") + inRow.operands[0] + QStringLiteral(" ") + Times, false,
                 inRow.operands[1], inRow.operands[1] + Plus + inRow.operands[2], inRow.tail());
    calcFraction(10, 115, Th + QStringLiteral(" Vsub(TH) = ") + vthRow.operands[0] + QStringLiteral(" ") + Times, false,
                 vthRow.operands[1], vthRow.operands[2] + Plus + vthRow.operands[1], vthRow.tail());
    calcFraction(10, 150, Th + QStringLiteral(" Rsub(TH) = "), false,
                 rnRow.operands[0] + spacedTimes() + rnRow.operands[1], rnRow.operands[0] + Plus + rnRow.operands[1],
                 Plus + rnRow.operands[2] + rnRow.tail());
    calcFraction(10, 185, QStringLiteral("V(ef) = ") + vefRow.operands[0] + QStringLiteral(" ") + Times, false,
                 vefRow.operands[1] + spacedTimes() + vefRow.operands[2],
                 vefRow.operands[1] + Plus + vefRow.operands[2], vefRow.tail());
    // The load voltage with the figures the load current needs.
    calcFraction(10, 220, QStringLiteral("Iload"), true, loadRow.operands[0], loadRow.operands[1], loadRow.tail());
}

// ---- Maximum power transfer ----------------------------------------------------------

namespace {

constexpr int SweepRows = 100;

// The load power against load resistance, RL / 100 apart from 0: row 0
// stays at zero, row i (1 to 100) holds the power at (i - 1) steps.
struct PowerSweep {
    std::array<double, SweepRows + 1> resistance{};
    std::array<double, SweepRows + 1> power{};
};

PowerSweep sweepLoad(double vs, double rs, double rl)
{
    PowerSweep sweep;
    double step = 0;
    assignStep(step, singleStep(static_cast<double>(rl) / SweepRows));
    double r = 0;
    for (int row = 1; row <= SweepRows; ++row) {
        if (const SingleStep current = quotientStep(vs, static_cast<double>(r) + rs))
            assignStep(sweep.power[row], singleStep(static_cast<double>(*current) * *current * r));
        sweep.resistance[row] = r;
        assignStep(r, singleStep(static_cast<double>(r) + step));
    }
    return sweep;
}

// The chart's power unit for the power at the entered load.
struct PowerScale {
    double factor;
    QString title;
};

PowerScale powerScale(double power)
{
    if (power > 1)
        return {1, QStringLiteral("Power W")};
    if (power > 0.001)
        return {1000, QStringLiteral("Power mW")};
    return {1000000, QStringLiteral("Power \u00B5W")};
}

} // namespace

void CircuitTheorems::DrawMaximumPowerTransfer()
{
    startDrawing();
    const double vs = SourceVoltage;
    const double rs = Rs;
    const double rl = Rload;
    double current = 0;
    double power = 0;
    double imax = 0;
    double pmax = 0;

    // The source as its Thévenin equivalent, feeding the load.
    DrawLine(0, 150, 10, 0, 140, 180, Yellow, QStringLiteral("BF"));
    DrawLine(0, 150, 10, 0, 140, 180, Black, QStringLiteral("B"));
    DrawCommands(200, 120, QStringLiteral("c0 u20 bu50 u25 r200 d50 bd50 d50 l200 u25"));
    // Rs and RL as typed, with every figure the currents are worked from.
    // Rs's value inside the source's box.
    clearlabels::resistorVerticalBefore(200, 50, QStringLiteral("s"), Red, typedText(rs, resistanceText), 287);
    DrawBattery(200, 121, 3, -1);
    label(115, 200, Th + QStringLiteral("'s equivalent voltage source"), Black);
    clearlabels::resistorVerticalBefore(400, 70, QStringLiteral("load"), Blue, typedText(rl, resistanceText), PictureRightEdge(4));
    DrawDot(290, 25, DarkGreen);
    DrawDot(290, 175, DarkGreen);
    assignStep(current, quotientStep(vs, static_cast<double>(rs) + rl));

    const PowerSweep sweep = sweepLoad(vs, rs, rl);

    assignStep(power, singleStep(static_cast<double>(current) * current * rl));
    assignStep(imax, quotientStep(vs, rs));
    // The most a load can take is Vs² / 4Rs, with Rload = Rs: a quarter of
    // Imax² × Rs, which is what Rs itself dissipates with the load shorted.
    assignStep(pmax, singleStep(static_cast<double>(imax) * imax * rs / 4));

    // Numbers first: each row worked from the typed values and the true
    // current, its result printed from its true value.
    const double series = static_cast<double>(rs) + rl;
    const double trueCurrent = series != 0 ? vs / series : static_cast<double>(current);
    const double trueImax = rs != 0 ? vs / static_cast<double>(rs) : static_cast<double>(imax);
    const StepTexts currentRow = step({typed(vs), typed(rs), typed(rl)},
                                      [](const double* v) { return v[0] / (v[1] + v[2]); }, trueCurrent,
                                      {currentText, ResultForm::Restated});
    const auto squareTimes = [](const double* v) { return v[0] * v[0] * v[1]; };
    const double truePower = trueCurrent * trueCurrent * rl;
    // The picture's power prints to its hundredths of a unit (153mW stands
    // for 153.00mW), so the current beside I carries the figures that give
    // it (0.017493, where 0.01749 gives 152.95mW); the page's row prints the
    // current in that one form.
    // The row starts from the figure's current and gains figures only where
    // its restated power needs them.
    const StepTexts powerFigure = step({trueCurrent, typed(rl)}, squareTimes, truePower, powerText);
    const QString currentNumber = powerFigure.operands[0];
    const StepTexts powerRow
        = step({Operand(trueCurrent, [currentNumber](double) { return currentNumber; }), typed(rl)}, squareTimes,
               truePower, {powerText, ResultForm::Restated});
    // The most power the same way: the picture's row ends on the power to
    // its hundredths of a unit, so Imax carries the figures that give it
    // (0.53328, where 0.5333 gives 293.33mW for 293.30mW), and the page's
    // row starts from that one form.
    const auto quarterSquareTimes = [](const double* v) { return v[0] * v[0] * v[1] / 4; };
    const double truePmax = trueImax * trueImax * rs / 4;
    const StepTexts pmaxFigure = step({trueImax, typed(rs)}, quarterSquareTimes, truePmax, powerText);
    const QString imaxNumber = pmaxFigure.operands[0];
    const StepTexts pmaxRow = step({Operand(trueImax, [imaxNumber](double) { return imaxNumber; }), typed(rs)},
                                   quarterSquareTimes, truePmax, {powerText, ResultForm::Restated});
    // Imax's row restates the number the most power's row carries it as,
    // where that has more figures than its own: one Imax (= 5.952 = 5.95A
    // above 5.952² × 4.20 / 4, not = 5.95).
    StepOptions imaxOptions(currentText, ResultForm::Restated);
    const auto imaxOf = [&] {
        return step({typed(vs), typed(rs)}, [](const double* v) { return v[0] / v[1]; }, trueImax, imaxOptions);
    };
    StepTexts imaxRow = imaxOf();
    if (std::isfinite(trueImax) && printedFigures(pmaxRow.operands[0]) > printedFigures(imaxRow.result)) {
        imaxOptions.carriedNumber = pmaxRow.operands[0];
        imaxRow = imaxOf();
    }

    // Vs between the battery and the edge of the source's box.
    // Vs as typed, with every figure the current beside it is worked from.
    dimensions::verticalBetween(230, 160, 20, DarkRed, QStringLiteral("Vs = ") + typedText(vs, voltageText), 216, 290);
    DrawHorizontalDimension(305, 15, 60, DarkBlue, currentRow.shown, 0, -1);
    const QString squared = QStringLiteral("\u00B2");
    // The current beside I carries the figures I² × RL needs (22.311mA
    // where 22.31mA gives 248.87mW, not 248.93mW), a size smaller where it
    // would run into the second column.
    constexpr int16_t SecondColumn = 300;
    const int16_t currentAt
        = fraction(10, 230, QStringLiteral("I"), DarkBlue, true, QStringLiteral("Vs"), QStringLiteral("Rs + RL")) + 10;
    const QString currentValue = Equals + powerRow.operands[0] + QStringLiteral("A");
    label(currentAt, 230, currentValue, DarkBlue, false,
          FitSizeBefore(currentAt, {currentValue}, SecondColumn - 8, TextSize, false, 5));
    // The actual power ends a clear gap before the second column at x 300,
    // and that column's rows inside the picture: a long value prints a size
    // smaller, else on the row below.
    nameAndValue(10, 260, QStringLiteral("Actual Power transfer = I") + squared + QStringLiteral(" ") + Times
                              + QStringLiteral(" RL"),
                 QStringLiteral("= ") + powerRow.shown, Blue, 10, SecondColumn - 8);
    int16_t end = label(fraction(SecondColumn, 230, QStringLiteral("Imax"), DarkRed, true, QStringLiteral("Vs"), QStringLiteral("Rs")) + 10, 230, Equals + imaxRow.shown, DarkRed);
    label(end + 10, 230, QStringLiteral("(when Rload = 0)"), DarkGrey);
    // The most power with Imax and Rs to the figures that give it: Imax at
    // the 5.95 printed above would give 37.17W beside a power of 37.20W.
    nameAndValue(SecondColumn, 260,
                 QStringLiteral("Max Available Power = Imax") + squared + QStringLiteral(" ") + Times
                     + QStringLiteral(" Rs / 4"),
                 QStringLiteral("= ") + pmaxRow.operands[0] + squared + spacedTimes() + pmaxRow.operands[1]
                     + QStringLiteral(" / 4 = ") + pmaxRow.shown,
                 DarkMagenta, 5, PictureRightEdge(4));

    CalculationsPage page(*this, 167);
    calcFraction(10, 25, QStringLiteral("I"), true, currentRow.operands[0],
                 currentRow.operands[1] + Plus + currentRow.operands[2], currentRow.tail());
    // The power row prints smaller where its numbers run past the page.
    const QString actualStart = QStringLiteral("Actual Power transfer = ") + powerRow.operands[0] + squared + spacedTimes()
                                + powerRow.operands[1];
    const int16_t actualSize = FitSizeCode(10, {actualStart + QStringLiteral("   ") + powerRow.tail()}, TextSize, false,
                                           6);
    end = label(10, 50, actualStart, Blue, false, actualSize);
    label(end + 10, 50, powerRow.tail(), Blue, false, actualSize);
    calcFraction(10, 80, QStringLiteral("Imax"), true, imaxRow.operands[0], imaxRow.operands[1], imaxRow.tail());
    calcTextInside(10, 110,
                   QStringLiteral("Max Available Power = ") + pmaxRow.operands[0] + QStringLiteral(" ") + squared
                       + spacedTimes() + pmaxRow.operands[1] + QStringLiteral(" / 4") + pmaxRow.tail());

    // The graph window: its strip, then its chart.
    Form* plot = shell::referWindow(QStringLiteral("Plotform"));
    if (plot) {
        const ActiveFormScope graphActive(plot);
        if (PictureBox* strip = pictureNamed(plot, QStringLiteral("Picture1"))) {
            // A hidden strip has not yet taken its size: give its image the
            // size of its place, so that the lines are not cut off.
            strip->setPixelSize(strip->width(), strip->height());
            CurrentPicture = strip;
            TextScaleY = 1;
            TextOffsetX = 0;
            strip->cls();
            const double zoom = TextSizeIncrease;
            TextSizeIncrease = 0;
            label(10, 2, QStringLiteral("Maximum power transfer occurs when RL = Rs."), Black);
            // Rs and RL as typed, as the circuit prints them.
            label(10, 20, QStringLiteral("Rs = ") + typedText(rs, resistanceText), DarkBlue);
            const int16_t rlEnd = label(180, 20, QStringLiteral("RL = ") + typedText(rl, resistanceText), DarkRed);
            // The strip shows as much of itself as the chart it stands in
            // front of: the power ends inside that, clear of RL's value.
            const QString actual = QStringLiteral("Actual power transfer = ") + powerRow.shown;
            int visible = strip->width();
            if (const QWidget* chart = strip->parentWidget())
                visible = std::min(visible, chart->width() - strip->x());
            const int unitsShown = static_cast<int>(visible * std::abs(strip->scaleWidth()) / std::max(1, strip->width()));
            const int fitted = unitsShown - 4 - WidestText({actual}, 8, false);
            // A gap wider than a word's keeps the two apart as two statements;
            // after a long RL the power prints a size or two smaller.
            const auto actualX = static_cast<int16_t>(std::clamp(fitted, rlEnd + 16, 320));
            label(actualX, 20, actual, Blue, false,
                  FitSizeBefore(actualX, {actual}, static_cast<int16_t>(unitsShown - 4), TextSize, false, 5));
            TextSizeIncrease = zoom;
        }

        const PowerScale scale = powerScale(power);
        QVector<QVector<QVariant>> table(SweepRows + 1, QVector<QVariant>(3));
        // Each row is labelled with the load its power is worked at.
        for (int row = 0; row <= SweepRows; ++row)
            table[row][1] = resistanceText(sweep.resistance[static_cast<size_t>(row)]);
        for (int row = 0; row <= SweepRows; ++row) {
            double value = 0;
            assignStep(value, singleStep(static_cast<double>(scale.factor) * sweep.power[static_cast<size_t>(row)]));
            table[row][2] = value;
        }
        QVector<int16_t> colours(3, 0);
        colours[1] = static_cast<int16_t>(Red);
        FillChart(table, colours, SweepRows, 2, QStringLiteral("Resistance"), scale.title);
    }
}
