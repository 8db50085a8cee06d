/*
 * Draws the transistor sub-topics on DC bias design, the AC amplifier, the two-port and hybrid
 * models and the equivalent circuit, each as a labelled picture followed by worked calculations.
 * The two amplifier pictures take component values from designBias and most printed figures from
 * biasRows, which repeats the same formulas from the typed supply and emitter current. The three
 * model pictures start from the ratios that hParameters forms out of the two-port fields. Some
 * results pass between pictures through members: designBias stores R1 and R2, which the equivalent
 * circuit reads, and the AC amplifier overwrites the supply voltage and emitter current. A value
 * that could not be worked out travels as a failed WorkedResult, whose failure text can stand
 * where the number would.
 */
#include "topics/electrical/TransistorTheory.h"

#include "library/DirectedLines.h"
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
#include "library/Waveforms.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "topics/electrical/ClearLabels.h"
#include "library/WorkedRows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Equals = QStringLiteral(" = ");

// Wraps FormatFrequency, which writes into its second argument, as a plain function from a number
// to a text. That is the form typedText takes for the AC amplifier's frequency row.
QString frequencyText(double hertz)
{
    QString text;
    FormatFrequency(hertz, text, 0);
    return text;
}

// The product of two results, when both were worked out.
WorkedResult productOf(const WorkedResult& a, double b)
{
    // The second factor is a plain number, so a is the one input that can have failed. It must be
    // tested before *a is read, and its failure is handed on, which lets chained calls such as the
    // reactances keep the original reason.
    return a ? productResult(*a, b) : failedWith(a);
}

// The quotient of two results, when both were worked out.
WorkedResult quotientOf(const WorkedResult& a, const WorkedResult& b)
{
    // When both inputs have failed, a's failure is the one reported, because it is tested first. A
    // zero divisor is not tested here; it goes on to quotientResult.
    if (!a)
        return failedWith(a);
    if (!b)
        return failedWith(b);
    return quotientResult(*a, *b);
}

// The common-emitter stage both amplifiers draw: the transistor, the wiring
// from the supply rail at (250, 35), the four bias resistors and the
// junction dots they share.
void drawBiasedStage(const QString& wiring)
{
    DrawNpnTransistor(141, 118, QString());
    // The callers' strings start from this fixed point, so their lengths must bring the wires to
    // the dots below. L125 BD50 D33, for example, goes from (250, 35) to (125, 35) and then down
    // 83 to the base junction at (125, 118). The resistors are placed by the callers, whose
    // labels, colours and values differ.
    DrawCommands(250, 35, wiring);
    // The first pair names its type because the loop deduces the list's element type from it; the
    // bare braces after it are then converted to that type.
    for (const auto& [x, y] : {std::pair<int16_t, int16_t>{210, 35}, {210, 94}, {125, 118}, {125, 204}, {210, 204}})
        DrawSmallDot(x, y, Black);
}

} // namespace

// ---- The bias design rule ---------------------------------------------------

// VC is Vcc less 30% of it, VE 15% of it; the collector takes 98% of IE and
// the base 2%; R2 carries ten times IB and R1 eleven times.
TransistorTheory::BiasDesign TransistorTheory::designBias(double vcc, double ie)
{
    // The order of the steps matters: VC and VE feed VCE, RC, RE and VB, and IB must be ready
    // before R1 and R2. The emitter current must not be zero, since all four resistances divide by
    // it or by a share of it.
    BiasDesign d;
    d.vcc = vcc;
    d.ie = ie;
    // Dividing by 3.33 and by 6.66 gives the 30% and 15% shares. At 12V the collector resistor
    // drops 3.6036V, which leaves VC at 8.3964V, and VE is 1.8018V.
    d.vc = InSingleRange(vcc - vcc / 3.33);
    d.ve = InSingleRange(vcc / 6.66);
    d.vce = d.vc - d.ve;
    // The resistor has the supply less VC across it and carries the collector's share of the
    // current: 3.6036V / (0.005 x 0.98) is about 735.43R.
    d.rc = InSingleRange((vcc - d.vc) / (ie * 0.98));
    d.re = d.ve / ie;
    d.vb = InSingleRange(d.ve + 0.6);
    d.ib = InSingleRange(ie * 0.02);
    // R1 feeds both R2, with ten times IB, and the base itself, with one more, hence eleven. At
    // 12V and 5mA, VB is 2.4018V and IB is 0.1mA, so R1 is 9.5982V / 1.1mA, about 8725.6R, and R2
    // is 2.4018V / 1mA, about 2401.8R.
    d.r1 = (vcc - d.vb) / (d.ib * 11.0);
    d.r2 = d.vb / (d.ib * 10.0);
    // Besides returning the design, the method stores these four values in the object, so drawing
    // either amplifier replaces whatever they held. DrawEquivalentNpnCircuit reads ResistanceR1
    // and ResistanceR2 from here.
    CollectorResistance = d.rc;
    BaseCurrent = d.ib;
    ResistanceR1 = d.r1;
    ResistanceR2 = d.r2;
    return d;
}

// ---- The bias design's worked rows -------------------------------------------

TransistorTheory::BiasRows TransistorTheory::biasRows(const BiasDesign& d)
{
    // Every row worked from the typed supply and emitter current to its
    // true value, each carried value in full precision.
    const double vcc = typedValue(d.vcc);
    const double ie = typedValue(d.ie);
    // Of the design, vcc and ie alone are read; the rest is worked again with designBias's
    // formulas. A change to a factor there, such as 3.33 or 0.02, has to be repeated here, both in
    // these values and in the lambdas below, or the resistors drawn in the picture and the printed
    // rows will disagree.
    const double vc = vcc - vcc / 3.33;
    const double ve = vcc / 6.66;
    const double vb = ve + 0.6;
    const double ib = ie * 0.02;
    const Operand vccOperand = typedTrue(d.vcc);
    const Operand ieOperand = typedTrue(d.ie);
    // A Work receives the operands' values as an array, in the order in which the step call lists
    // them, so v[0] here is Vcc. The same order numbers the operand texts that the drawing methods
    // later pick out by index.
    const Work vcWork = [](const double* v) { return v[0] - v[0] / 3.33; };
    // This lambda, rcOf and reOf take operands as arguments because each runs twice: first with a
    // voltage's plain full-precision value, as a trial that shows which figures the row needs,
    // then with the carried operand to build the row that is printed.
    const auto vceOf = [&](const Operand& vcOperand, const Operand& veOperand) {
        return step({vcOperand, veOperand}, [](const double* v) { return v[0] - v[1]; }, vc - ve,
                    {voltageText, ResultForm::Restated});
    };
    const auto rcOf = [&](const Operand& vcOperand) {
        return step({vccOperand, vcOperand, ieOperand},
                    [](const double* v) { return (v[0] - v[1]) / (v[2] * 0.98); }, (vcc - vc) / (ie * 0.98),
                    {resistanceText, ResultForm::Restated});
    };
    // A voltage's own row from Vcc, restating the figures the later rows
    // that take it need, and the operand they take it as.
    const auto voltageRow = [&](const Work& work, double value, const QStringList& needed) {
        // The step is wrapped in a function of its options so that carriedRow can supply them,
        // rather than having them fixed here as in the other rows.
        return carriedRow([&](const StepOptions& options) { return step({vccOperand}, work, value, options); },
                          {voltageText, ResultForm::Restated}, needed);
    };
    // The picture's RC = (Vcc - VC)/(IE x .98) is read with the VC its
    // column prints: VC restates the figures RC needs (8.3964, where 8.40
    // would give 734.69R beside 735.43R), and VCE's and RC's rows carry VC
    // as its row restates it.
    const CarriedRow vcCarriedRow = voltageRow(vcWork, vc, {rcOf(vc).operands[1]});
    // The figure requested above is operands[1] of a trial RC row, because VC stands second in
    // rcOf's list of Vcc, VC and IE. Reordering that list would ask for the wrong figure.
    const StepTexts& vcRow = vcCarriedRow.row;
    const Operand& vcCarried = vcCarriedRow.carried;
    const auto reOf = [&](const Operand& veOperand) {
        return step({veOperand, ieOperand}, [](const double* v) { return v[0] / v[1]; }, ve / ie,
                    {resistanceText, ResultForm::Restated});
    };
    // VE likewise, with the figures the rows that take it need: one VE on
    // the column and the page (1.8018 in VE's, VCE's and RE's rows, where
    // VE's row and the column read 1.80 beside 8.3964 - 1.802 and 1.8018 /
    // 0.005).
    const CarriedRow veCarriedRow = voltageRow([](const double* v) { return v[0] / 6.66; }, ve,
                                               {vceOf(vcCarried, ve).operands[1], reOf(ve).operands[0]});
    // VE had to be settled after VC, since its trial VCE row already takes vcCarried. Only now
    // that both voltages are carried can the final VCE, RE and RC rows be built from them.
    const StepTexts& veRow = veCarriedRow.row;
    const Operand& veCarried = veCarriedRow.carried;
    const StepTexts vceRow = vceOf(vcCarried, veCarried);
    const StepTexts reRow = reOf(veCarried);
    const StepTexts rcRow = rcOf(vcCarried);
    // The base side goes on from VE in full precision. At 12V and 5mA this row gives 1.8018 + 0.6
    // = 2.4018V and the next gives 2% of 5mA = 0.1mA; the R1 and R2 rows then work from those two.
    const StepTexts vbRow
        = step({ve}, [](const double* v) { return v[0] + 0.6; }, vb, {voltageText, ResultForm::Restated});
    const StepTexts ibRow
        = step({ieOperand}, [](const double* v) { return v[0] * 0.02; }, ib, {currentText, ResultForm::Restated});
    const StepTexts r1Row = step({vccOperand, vb, ib}, [](const double* v) { return (v[0] - v[1]) / (v[2] * 11); },
                                 (vcc - vb) / (ib * 11), {resistanceText, ResultForm::Restated});
    const StepTexts r2Row = step({vb, ib}, [](const double* v) { return v[0] / (v[1] * 10); }, vb / (ib * 10),
                                 {resistanceText, ResultForm::Restated});
    // The rows are matched to the members of BiasRows by position. They share one type, so two
    // swapped entries would still compile and would print under each other's names.
    return {vcRow, veRow, vceRow, rcRow, reRow, vbRow, ibRow, r1Row, r2Row};
}

// ---- Sub-topic 6: DC amplifier design --------------------------------------

void TransistorTheory::DrawDcAmplifierDesign()
{
    setCaption(subTopicCaption());

    // The rule needs at least 6V and 1mA; the entries' range rules keep
    // the values there, and say so.
    const BiasDesign d = designBias(std::max(SupplyVoltage, 6.0), std::max(EmitterCurrent, 0.001));

    // The moves prefixed with B leave gaps where parts go: after L125, BD50 skips from (125, 35)
    // to (125, 85), and R1 is drawn there next. Moving a resistor therefore means changing the gap
    // in this string as well as the coordinates below.
    drawBiasedStage(QStringLiteral("L125 BD50 D33 R30 L85 D25 BD36 D25 R140 U10 BU100 R40 BL125 BD20 D40 BD40 D10 R140"));
    DrawResistorVertical(125, 35, QStringLiteral("1"), DarkYellow, d.r1);
    DrawResistorVertical(125, 148, QStringLiteral("2"), DarkMagenta, d.r2);
    DrawResistorVertical(210, 35, QStringLiteral("c"), Red, d.rc);
    DrawResistorVertical(210, 148, QStringLiteral("e"), Blue, d.re);

    DrawDot(70, 145, DarkCyan);
    DrawDot(70, 180, DarkCyan);
    DrawDot(250, 95, DarkCyan);
    DrawSmallDot(170, 204, Black);
    DrawEarth(170, 204);

    // The emitter current's arrow right of Re's value.
    DrawCommands(275, 195, QStringLiteral("C2 U40"));
    // The line just drawn starts at the arrow's tip and runs up from it, so the two calls share
    // one coordinate pair and must be moved together. The other two current arrows are built the
    // same way.
    DrawArrowDown(275, 195, DarkGreen, 6);
    DrawCommands(193, 90, QStringLiteral("c4 U50"));
    DrawArrowDown(193, 90, DarkRed, 6);
    DrawCommands(190, 185, QStringLiteral("C1 U30 M-30,-20 L20 U55"));
    DrawArrowDown(190, 185, DarkBlue, 6);

    DrawCommands(233, 98, QStringLiteral("C4 M+25,+15 BD10 M-25,+15"));
    label(260, 113, QStringLiteral("VCE."), DarkRed);
    label(255, 25, QStringLiteral("Vcc"), DarkMagenta);

    // Numbers first: every row worked from the typed supply and emitter
    // current to its true value; the picture shows the rows' results.
    const BiasRows rows = biasRows(d);
    // These references name parts of the local rows object, so no text is copied here; rows has to
    // stay alive for as long as the column and the page use them.
    const StepTexts& vcRow = rows.vc;
    const StepTexts& veRow = rows.ve;
    const StepTexts& vceRow = rows.vce;
    const StepTexts& reRow = rows.re;
    const StepTexts& rcRow = rows.rc;
    const StepTexts& vbRow = rows.vb;
    const StepTexts& ibRow = rows.ib;
    const StepTexts& r1Row = rows.r1;
    const StepTexts& r2Row = rows.r2;

    // The derived values are the rows' own texts, which keeps the column in step with the page.
    // Vcc and IE come from the design, after the 6V and 1mA floors: a supply of 5V would be
    // designed for and printed as 6V, while SupplyVoltage itself would keep its 5V.
    const struct {
        const char* name;
        QString value;
        int32_t colour;
    } results[] = {
        {"Vcc = ", voltageText(d.vcc), DarkMagenta}, {"VC = ", vcRow.shown, DarkGrey},
        {"VE = ", veRow.shown, DarkGrey},            {"VCE = ", vceRow.shown, DarkRed},
        {"IE = ", currentText(d.ie), DarkGreen},     {"RC = ", rcRow.shown, Red},
        {"RE = ", reRow.shown, Blue},                {"VB = ", vbRow.shown, DarkGrey},
        {"IB = ", ibRow.shown, DarkBlue},            {"R1 = ", r1Row.shown, DarkYellow},
        {"R2 = ", r2Row.shown, DarkMagenta},
    };
    // Eleven rows 15 apart run from y 30 to y 180, which ends them above the formulas that begin
    // at y 225.
    int16_t y = 30;
    for (const auto& row : results) {
        label(480, y, QString::fromUtf8(row.name) + row.value, row.colour);
        y += 15;
    }

    const char* relations[] = {"IE = IC + IB", "IB = IE - IC", "IC = IE - IB", "IB = 2% of IE", "IC = 98% of IE"};
    y = 30;
    for (const char* relation : relations) {
        label(330, y, QString::fromUtf8(relation), DarkGrey);
        y += 15;
    }

    // The calls return the x at which they ended, and each next piece starts from it, so the
    // bracket, the fraction and the closing bracket form one formula. Changing a piece's text
    // moves those after it without new coordinates.
    const int16_t open = label(20, 225, QStringLiteral("VC = Vcc - ("), Black);
    const int16_t shut = fraction(open - 5, 225, QString(), Black, false, QStringLiteral("Vcc"), QStringLiteral("3.33"));
    label(shut + 5, 225, QStringLiteral(")"), Black);
    fraction(20, 245, QStringLiteral("VE"), DarkGrey, true, QStringLiteral("Vcc"), QStringLiteral("6.66"));
    // VCE's formula with VC and VE to the figures that give the VCE the
    // column prints (8.40 - 1.80 would give 6.60 beside 6.59V), ending
    // before the next column at x 230, a size smaller where it must.
    const QString vceNamed = QStringLiteral("VCE = VC - VE = ") + vceRow.operands[0] + QStringLiteral(" - ")
                             + vceRow.operands[1] + QStringLiteral(" = ") + vceRow.shown;
    // Values typed with many figures take the smallest size.
    constexpr int16_t Smallest = 4;
    label(20, 270, vceNamed, Black, false, FitSizeBefore(20, {vceNamed}, 226, TextSize, false, Smallest));
    // RE's formula with VE and IE to the figures that give the RE the
    // column prints (1.80 / 0.005 would give 360R beside 360.36R), ending
    // before the next column.
    const int16_t reEnd = fraction(20, 290, QStringLiteral("RE"), Blue, true, QStringLiteral("VE"), QStringLiteral("IE"));
    const QString reNumbers = QStringLiteral("= ") + reRow.operands[0] + QStringLiteral(" / ") + reRow.operands[1]
                              + QStringLiteral(" = ") + reRow.shown;
    label(reEnd + 8, 290, reNumbers, Blue, false, FitSizeBefore(reEnd + 8, {reNumbers}, 226, TextSize, false, Smallest));
    fraction(230, 240, QStringLiteral("RC"), Red, true, QStringLiteral("Vcc - VC"),
             QStringLiteral("IE ") + Times + QStringLiteral(" .98"));
    label(230, 270, QStringLiteral("VB = VE + .6"), Black);
    label(230, 290, QStringLiteral("IB = IE ") + Times + QStringLiteral(" .02"), Black);
    fraction(400, 250, QStringLiteral("R1"), DarkYellow, true, QStringLiteral("Vcc - VB"),
             QStringLiteral("IB ") + Times + QStringLiteral(" 11"));
    fraction(400, 280, QStringLiteral("R2"), DarkMagenta, true, QStringLiteral("VB"),
             QStringLiteral("IB ") + Times + QStringLiteral(" 10"));
    label(20, 307,
          QStringLiteral("Voltages, Collector (VC) : Emitter (VE) : Base (VB) : Current, Collector (IC) : Emitter "
                         "(IE) : Base (IB)."),
          DarkGrey, false, 7);

    // The variable is not used by name again, but the page's text is written while it is in scope.
    // New calculation rows belong below this line, and picture drawing belongs above it.
    CalculationsPage page(*this, 300);
    const QString times = QStringLiteral(" ") + Times + QStringLiteral(" ");
    // The tail of a fraction's row, which prints its own space before "=".
    const auto fractionTail = [](const StepTexts& row) { return QStringLiteral("=") + row.tail().mid(2); };
    // VC's formula uses its single operand twice, so operands[0], the supply, is printed both
    // before the bracket and over 3.33.
    const int16_t pageOpen = calcText(10, 25, QStringLiteral("VC = ") + vcRow.operands[0] + QStringLiteral(" - ("));
    const int16_t pageShut = calcFraction(pageOpen - 5, 25, QString(), false, vcRow.operands[0], QStringLiteral("3.33"));
    calcText(pageShut + 5, 25, QStringLiteral(")") + vcRow.tail());
    // fractionTail replaces the first two characters of the row's tail with a bare equals sign, so
    // a tail reading " = 1.80V" follows the fraction as "= 1.80V" without a doubled space.
    calcFraction(10, 50, QStringLiteral("VE"), true, veRow.operands[0], QStringLiteral("6.66"),
                 fractionTail(veRow));
    calcText(10, 80, QStringLiteral("VCE = ") + vceRow.operands[0] + QStringLiteral(" - ") + vceRow.operands[1]
                         + vceRow.tail());
    calcFraction(10, 110, QStringLiteral("RE"), true, reRow.operands[0], reRow.operands[1],
                 fractionTail(reRow));
    // The indexes follow the operand list in rcOf: Vcc, VC, IE. The constants in these rows, such
    // as .98, .6, .02, 11 and 10, are not operands; they are written out here by hand and must
    // match the lambdas in biasRows.
    calcFraction(10, 140, QStringLiteral("RC"), true, rcRow.operands[0] + QStringLiteral(" - ") + rcRow.operands[1],
                 rcRow.operands[2] + times + QStringLiteral(".98"), fractionTail(rcRow));
    calcText(10, 170, QStringLiteral("VB = ") + vbRow.operands[0] + QStringLiteral(" + .6") + vbRow.tail());
    calcText(10, 200, QStringLiteral("IB = ") + ibRow.operands[0] + times + QStringLiteral(".02") + ibRow.tail());
    calcFraction(10, 230, QStringLiteral("R1"), true, r1Row.operands[0] + QStringLiteral(" - ") + r1Row.operands[1],
                 r1Row.operands[2] + times + QStringLiteral("11"), fractionTail(r1Row));
    calcFraction(10, 260, QStringLiteral("R2"), true, r2Row.operands[0],
                 r2Row.operands[1] + times + QStringLiteral("10"), fractionTail(r2Row));
}

// ---- Sub-topic 7: AC amplifier ----------------------------------------------

void TransistorTheory::DrawAcAmplifier()
{
    setCaption(subTopicCaption());

    // Always biased for a 12V supply and 5mA.
    SupplyVoltage = 12;
    // Both assignments change the object's own fields, not copies. The 12V and 5mA therefore
    // remain after this picture is drawn, and DrawDcAmplifierDesign would start from them unless
    // the fields are set again first.
    EmitterCurrent = 0.005;
    // The design supplies the resistor values drawn in the circuit and also stores R1, about
    // 8725.6R, and R2, about 2401.8R, in the fields that the equivalent circuit reads.
    const BiasDesign d = designBias(SupplyVoltage, EmitterCurrent);
    // The design's values as the DC amplifier's column and page print them
    // (VC 8.3964V and VE 1.8018V, whose difference is the VCE of 6.59V).
    const BiasRows bias = biasRows(d);

    // The reactance of each capacitor at the signal frequency, w = 2 x pi x
    // freq with pi itself, as the formula names it and the page prints it.
    const WorkedResult omega = productResult(SignalFrequency, 2 * std::numbers::pi);
    // The 1 is wrapped in limitResult because quotientOf takes two results. A failed omega passes
    // through productOf and quotientOf, so all three reactances then carry its failure. As an
    // example, 1kHz gives w of about 6283.19, and 10 microfarads then gives 1 / 0.0628319, about
    // 15.92R.
    const auto reactance = [&omega](double farads) {
        return quotientOf(limitResult(1), productOf(omega, farads));
    };
    const WorkedResult xcIn = reactance(InputCouplingCapacitance);
    const WorkedResult xcOut = reactance(OutputCouplingCapacitance);
    const WorkedResult xce = reactance(EmitterBypassCapacitance);
    const auto ohms = [](double value) { return signedResistanceText(value); };
    // Numbers first: w and each reactance worked from the typed values.
    const Operand frequency = typedTrue(SignalFrequency);
    const Work twoPiF = [](const double* v) { return 2 * std::numbers::pi * v[0]; };
    const StepTexts omegaRow = step({frequency}, twoPiF, omega);
    // The Work is called directly here: the address of one value serves as an array of one
    // operand. This keeps w in full precision for the reactance rows, apart from the omega result
    // worked out above.
    const double trueOmega = twoPiF(&frequency.value);
    const auto reactanceRow = [&](double farads, const WorkedResult& x) {
        // The step gets the formula and operands for the printed working, and also x, the
        // reactance already worked out. The two must describe the same division; the operand
        // order, w and then the capacitance, is what reactanceLine relies on.
        return step({trueOmega, typedTrue(farads)}, [](const double* v) { return 1 / (v[0] * v[1]); }, x,
                    {ohms, ResultForm::Restated});
    };
    const StepTexts xcInRow = reactanceRow(InputCouplingCapacitance, xcIn);
    const StepTexts xcOutRow = reactanceRow(OutputCouplingCapacitance, xcOut);
    const StepTexts xceRow = reactanceRow(EmitterBypassCapacitance, xce);

    drawBiasedStage(
        QStringLiteral("c0 L125 BD50 D33 R30 L55 BL30 D20 BD36 D30 R140 U10 BU100 R20 BL105 BD20 D40 BD40 D10 R170"));
    // R79 takes the emitter's wire from x 210 to x 289, the x at which the bypass capacitor is
    // drawn below and at which a dot marks its lower end.
    DrawCommands(210, 145, QStringLiteral("C0 R79 D20"));
    DrawSineWave(45, 155, 10, Blue, 0);

    // The output: one inverted cycle 45 wide and 25 high, the same whatever the values.
    double previous = 0;
    // Each step is 8 degrees, so 45 steps make exactly 360 and the curve ends at x 365 on the line
    // where it started. Screen y grows downwards, so the positive first half of the sine is drawn
    // below y 100, which is what inverts the wave.
    for (double i = 1; i <= 45; i += 1) {
        const double y = InSingleRange(25 * std::sin(8 * i * (std::numbers::pi / 180)));
        // With -1 the last two numbers are the segment's end point, whereas the calls that pass 0
        // there give a width and a height. Starting at the previous y joins the segments into one
        // curve.
        DrawLine(0, 320 + i - 1, 100 + previous, -1, 320 + i, 100 + y, Blue);
        previous = y;
    }

    DrawCommands(217, 150, QStringLiteral("C6 R55 D48"));
    DrawArrowDown(272, 202, DarkYellow, 7);
    DrawSmallDot(289, 204, Black);
    DrawDot(70, 137, Blue);
    DrawDot(70, 174, Blue);
    DrawDot(273, 94, Blue);
    DrawEarth(125, 204);

    DrawResistorVertical(210, 35, QStringLiteral("c"), DarkGreen, d.rc);
    DrawResistorVertical(210, 148, QStringLiteral("e"), DarkYellow, d.re);
    DrawResistorVertical(125, 35, QStringLiteral("1"), Red, d.r1);
    DrawResistorVertical(125, 148, QStringLiteral("2"), DarkMagenta, d.r2);
    // Cin's value stands between the input's terminal and the bias
    // divider's lead (x 74 to 123): a long one a size or two smaller.
    const clearlabels::ValuePlace inPlace
        = clearlabels::valueBetween(worked::typedText(InputCouplingCapacitance, capacitanceText), 97, 74, 123);
    DrawCapacitor(70, 118, QStringLiteral("in"), Red, InputCouplingCapacitance, 0, inPlace.shift, inPlace.sizeCode);
    DrawCapacitor(225, 94, QStringLiteral("out"), DarkGreen, OutputCouplingCapacitance, -1);
    DrawCapacitorVertical(289, 148, QStringLiteral("e"), DarkYellow, EmitterBypassCapacitance);

    label(265, 20, QStringLiteral("Vcc = ") + voltageText(d.vcc), DarkGrey);

    // Derived bias values come from the bias rows and reactances from their own step rows, so the
    // column and the page print the same texts. Eighteen rows 15 apart end at y 285, so there is
    // little height left for more.
    const struct {
        const char* name;
        QString value;
        int32_t colour;
    } results[] = {
        {"Vcc = ", voltageText(d.vcc), DarkGrey},
        {"VC = ", bias.vc.shown, DarkGreen},
        {"VE = ", bias.ve.shown, DarkYellow},
        {"VCE = ", bias.vce.shown, DarkRed},
        {"IE = ", currentText(d.ie), DarkYellow},
        {"Rc = ", bias.rc.shown, DarkGreen},
        {"Re = ", bias.re.shown, DarkYellow},
        {"VB = ", bias.vb.shown, DarkBlue},
        {"IB = ", bias.ib.shown, DarkBlue},
        {"R1 = ", bias.r1.shown, Red},
        {"R2 = ", bias.r2.shown, DarkMagenta},
        {"Frequency = ", worked::typedText(SignalFrequency, frequencyText), Blue},
        {"Cin = ", worked::typedText(InputCouplingCapacitance, capacitanceText), Red},
        {"Xc in = ", xcInRow.shown, Red},
        {"Cout = ", worked::typedText(OutputCouplingCapacitance, capacitanceText), DarkGreen},
        {"Xc out = ", xcOutRow.shown, DarkGreen},
        {"CE = ", worked::typedText(EmitterBypassCapacitance, capacitanceText), DarkYellow},
        {"Xce = ", xceRow.shown, DarkYellow},
    };
    int16_t y = 30;
    for (const auto& row : results) {
        label(400, y, QString::fromUtf8(row.name) + row.value, row.colour);
        y += 15;
    }

    label(160, 215, QStringLiteral("w = 2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" freq"), Blue);
    fraction(160, 235, QStringLiteral("Xc in"), Red, true, QStringLiteral("1"), QStringLiteral("w ") + Times + QStringLiteral(" Cin"));
    fraction(160, 265, QStringLiteral("Xc out"), DarkGreen, true, QStringLiteral("1"),
             QStringLiteral("w ") + Times + QStringLiteral(" Cout"));
    fraction(160, 295, QStringLiteral("Xce"), DarkYellow, true, QStringLiteral("1"), QStringLiteral("w ") + Times + QStringLiteral(" CE"));

    CalculationsPage page(*this, 167);
    calcText(10, 25, QStringLiteral("w = 2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" ")
                         + omegaRow.operands[0] + Equals + omegaRow.result);
    const auto reactanceLine = [&](int16_t row, const QString& name, const StepTexts& x) {
        // As with fractionTail in the DC design, the first two characters of the tail give way to
        // a bare equals sign, because the fraction already leaves a space before it.
        calcFraction(10, row, name, true, QStringLiteral("1"),
                     x.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ") + x.operands[1],
                     QStringLiteral("=") + x.tail().mid(2));
    };
    reactanceLine(50, QStringLiteral("Xc in"), xcInRow);
    reactanceLine(80, QStringLiteral("Xc out"), xcOutRow);
    reactanceLine(110, QStringLiteral("Xce"), xceRow);
}

// ---- Sub-topics 8 and 9: the two-port and hybrid models -------------------

TransistorTheory::HParameters TransistorTheory::hParameters() const
{
    // The values fill HParameters by position: input, forward, output, reverse. With 0.5V and
    // 0.1mA in, and 5V and 5mA out, they are 5000R, a gain of 50, a conductance of 0.001 and a
    // ratio of 0.1. The method changes no fields, so each picture can call it afresh.
    return {quotientResult(TwoPortInputVoltage, TwoPortInputCurrent),
            quotientResult(TwoPortOutputCurrent, TwoPortInputCurrent),
            quotientResult(TwoPortOutputCurrent, TwoPortOutputVoltage),
            quotientResult(TwoPortInputVoltage, TwoPortOutputVoltage)};
}

// Shows the device as a box with an input and an output port, labels both with the typed values,
// and prints the four ratios from hParameters three ways: as results, as formulas and as worked
// fractions on the page.
void TransistorTheory::DrawTwoPortModel()
{
    setCaption(subTopicCaption());
    const HParameters h = hParameters();
    // Each ratio shown as the display rule rounds its true value (halves
    // away from zero), as the page works it.
    const auto shown = [](const WorkedResult& value, const Format& format) {
        // The value is read only after the test; a failed ratio shows its failure text in the same
        // place.
        return value ? displayText(*value, format) : value.failure;
    };
    const QString hi = shown(h.input, signedResistanceText);
    const QString hf = shown(h.forward, decimalText);
    const QString ho = shown(h.output, signedConductanceText);
    const QString hr = shown(h.reverse, decimalText);

    // The two port lines run unbroken from x 150 to x 450, and the cyan box from x 200 to x 400 is
    // painted over their middle. The box must therefore follow the lines, and its black outline
    // must follow the fill.
    DrawLine(0, 150, 125, 0, 300, 0, Black);
    DrawLine(0, 150, 175, 0, 300, 0, Black);
    DrawLine(0, 200, 100, 0, 200, 100, Cyan, QStringLiteral("BFS"));
    DrawLine(0, 200, 100, 0, 200, 100, Black, QStringLiteral("B"));
    label(245, 140, QStringLiteral("2 Port Device"), Blue, true, 10);

    for (const auto& [x, y] : {std::pair<int16_t, int16_t>{150, 125}, {150, 175}, {450, 125}, {450, 175}})
        DrawDot(x, y, LightGrey);
    label(180, 125, QStringLiteral("+"), Black, true);
    label(410, 125, QStringLiteral("+"), Black, true);
    label(180, 160, QStringLiteral("-"), Black, true);
    label(410, 160, QStringLiteral("-"), Black, true);

    label(50, 120, QStringLiteral("Input port."), DarkGrey, true);
    // The end of this note is kept because the input voltage further down has to start to its
    // right.
    const int16_t portNoteEnd = label(45, 140, QStringLiteral("(Base or emitter)"), Black);
    label(470, 120, QStringLiteral("Output port."), DarkGrey, true);
    label(480, 140, QStringLiteral("(Emitter or"), Black);
    label(490, 152, QStringLiteral("collector)"), Black);

    // The port values as typed, with every figure typed, on their arrows
    // as in the column.
    const QString inputCurrent = worked::typedText(TwoPortInputCurrent, currentText);
    const QString outputCurrent = worked::typedText(TwoPortOutputCurrent, currentText);
    DrawHorizontalDimension(80, 100, 50, DarkBlue, inputCurrent, 0, -1);
    DrawHorizontalDimension(420, 100, 50, DarkMagenta, outputCurrent, -1, 0);
    // The input voltage stands right of its dimension line, moved left as
    // far as a wide value needs to end before the device's box at x 200.
    {
        // It starts clear of the port's note: a value too wide for the room
        // between them prints a size or two smaller.
        const QString inputText = worked::typedText(TwoPortInputVoltage, voltageText);
        // The dimension line is drawn without a text because the voltage is printed separately
        // below, at an x that depends on its width.
        DrawVerticalDimension(150, 171, 14, Red, 0, QString(), -1, 0);
        const auto left = static_cast<int16_t>(portNoteEnd + 3);
        const int16_t size = FitSizeBefore(left, {inputText}, 197, 8, false, 5);
        const int width = WidestText({inputText}, size, false);
        int16_t bold = 0;
        // The text prefers x 150, moves left when it would pass x 197, and stops at left whatever
        // its width. With left at 130, widths of 40, 60 and 80 give x 150, 137 and 130. The width
        // must be measured at the size chosen just before, or the position would not fit the
        // printed text.
        PrintMarkup(static_cast<int16_t>(std::max<int>(left, std::min(150, 197 - width))), 171 - (14 + 13), inputText,
                    Red, size, bold);
    }
    // The output voltage, with every figure typed, centred on its dimension
    // line where it fits between the device's box (x 400) and the output
    // port's note (x 480), two blanks or more apart from the note so that
    // the two do not read as one; else moved left, a size or two smaller
    // where it must.
    const QString outputVoltage = worked::typedText(TwoPortOutputVoltage, voltageText);
    // The voltage may use the room from the box's edge at x 400 to 8 short of the note at x 480,
    // so moving either the box or the note means changing these limits.
    dimensions::verticalBetween(450, 171, 14, Blue, outputVoltage, 400, 480 - 8, -1, 0, true);

    label(20, 20, QStringLiteral("Vin = ") + worked::typedText(TwoPortInputVoltage, voltageText), Red);
    label(20, 35, QStringLiteral("Vout = ") + outputVoltage, Blue);
    label(20, 50, QStringLiteral("Iin = ") + inputCurrent, DarkBlue);
    label(20, 65, QStringLiteral("Iout = ") + outputCurrent, DarkMagenta);
    label(210, 205, QStringLiteral("Equivalent transistor circuit."), Black, true, TextSize, 1);

    markup(270, 20, QStringLiteral("Input resistance hsub(i) = ") + hi, DarkRed);
    markup(270, 35, QStringLiteral("Current gain ratio hsub(f) = ") + hf, DarkYellow);
    markup(270, 50, QStringLiteral("Output Conductance G hsub(o) = ") + ho, DarkGreen);
    markup(270, 65, QStringLiteral("Reverse transfer voltage ratio hsub(r) = ") + hr, DarkCyan);

    label(10, 225, QStringLiteral("h-parameters."), Black, true, TextSize, 1);
    label(50, 245, QStringLiteral("Vout short circuit."), Black, false, TextSize, 1);
    label(320, 245, QStringLiteral("Iin open circuit."), Black, false, TextSize, 1);
    fraction(30, 268, QStringLiteral("Input resistance hsub(i)"), DarkRed, true, QStringLiteral("Vin"), QStringLiteral("Iin"));
    fraction(30, 293, QStringLiteral("Current gain ratio hsub(f)"), DarkYellow, true, QStringLiteral("Iout"),
             QStringLiteral("Iin"));
    fraction(280, 268, QStringLiteral("Output Conductance hsub(o)"), DarkGreen, true, QStringLiteral("Iout"),
             QStringLiteral("Vout"));
    fraction(280, 293, QStringLiteral("Reverse transfer voltage ratio hsub(r)"), DarkCyan, true, QStringLiteral("Vin"),
             QStringLiteral("Vout"));

    CalculationsPage page(*this, 167);
    // Each ratio worked from the values as typed.
    const auto ratioRow
        = [](Int16 y, const QString& name, double top, double bottom, const WorkedResult& ratio, const Format& format) {
              // The ratio from hParameters is passed in beside a fresh division of the typed
              // values: the operands supply the texts over and under the line, and the ratio is
              // the outcome that the row reports.
              const StepTexts row = step(
                  {typed(top), typed(bottom)}, [](const double* v) { return v[0] / v[1]; }, ratio, format);
              calcFraction(10, y, name, true, row.operands[0], row.operands[1], QStringLiteral("= ") + row.result);
          };
    // The four calls repeat the numerators and denominators that hParameters divides. If a ratio
    // is redefined there, its pair here has to change too, or the fraction would no longer give
    // the result beside it.
    ratioRow(20, QStringLiteral("Input resistance hsub(i)"), TwoPortInputVoltage, TwoPortInputCurrent, h.input,
             signedResistanceText);
    ratioRow(50, QStringLiteral("Current gain ratio hsub(f)"), TwoPortOutputCurrent, TwoPortInputCurrent, h.forward,
             decimalText);
    ratioRow(80, QStringLiteral("Output Conductance G hsub(o)"), TwoPortOutputCurrent, TwoPortOutputVoltage, h.output,
             signedConductanceText);
    ratioRow(110, QStringLiteral("Reverse transfer voltage ratio hsub(r)"), TwoPortInputVoltage, TwoPortOutputVoltage,
             h.reverse, decimalText);
}

// Treats the two-port values as a common-emitter stage and draws the full model above a simplified
// one. The input voltage and current become Vbe and Ib, and the output voltage and current become
// Vce and Ic.
void TransistorTheory::DrawHybridCircuit()
{
    setCaption(subTopicCaption());
    const HParameters h = hParameters();
    const double vbe = TwoPortInputVoltage;
    const double vce = TwoPortOutputVoltage;
    const double ib = TwoPortInputCurrent;
    const double ic = TwoPortOutputCurrent;
    // Both products lead back to typed values, because the parameters were formed from the same
    // four numbers: hre x Vce is (Vbe / Vce) x Vce, and hfe x Ib is (Ic / Ib) x Ib. With 0.5V, 5V,
    // 0.1mA and 5mA they give 0.5V and 5mA.
    const WorkedResult feedback = productOf(h.reverse, vce);
    const WorkedResult source = productOf(h.forward, ib);
    // This is the inverse of the output conductance, and the voltage gain below is the inverse of
    // the reverse ratio. They are divided directly from the typed values, so they do not pass
    // through an already worked parameter.
    const WorkedResult rout = quotientResult(vce, ic);
    const WorkedResult currentGain = quotientResult(ic, ib);
    const WorkedResult voltageGain = quotientResult(vce, vbe);
    // Numbers first: each row worked from the typed values, the parameters
    // in full precision.
    const double hr = typedValue(vbe) / typedValue(vce);
    // Like hr above, this divides without a check, and a zero divisor gives an infinity or a NaN.
    // Neither reaches a row, because the steps below use hr and hf only when the matching
    // parameter succeeded and otherwise pass on its failure.
    const double hf = typedValue(ic) / typedValue(ib);
    const auto product = [](const double* v) { return v[0] * v[1]; };
    const auto ratio = [](const double* v) { return v[0] / v[1]; };
    // A parameter that could not be worked out prints its word.
    const StepTexts feedbackRow
        = step({h.reverse ? Operand(hr) : Operand(h.reverse), typedTrue(vce)}, product, feedback, voltageText);
    const StepTexts sourceRow
        = step({h.forward ? Operand(hf) : Operand(h.forward), typedTrue(ib)}, product, source, currentText);
    const StepTexts routRow = step({typedTrue(vce), typedTrue(ic)}, ratio, rout, signedResistanceText);
    const StepTexts currentGainRow = step({typedTrue(ic), typedTrue(ib)}, ratio, currentGain, decimalText);
    const StepTexts voltageGainRow = step({typedTrue(vce), typedTrue(vbe)}, ratio, voltageGain, decimalText);

    // The full equivalent circuit.
    DrawLine(0, 100, 80, 0, 42, 14, Black, QStringLiteral("B"));
    markup(120, 65, QStringLiteral("hsub(ie)"), DarkGreen);
    DrawCircle(0, 180, 110, 10, Black);
    DrawVerticalDimension(148, 130, 12, DarkBlue, 0, QStringLiteral("Vsub(ce)"), -1, 0);
    markup(125, 105, QStringLiteral("hsub(re)"), DarkBlue);
    DrawCircle(0, 240, 105, 10, Black);
    DrawCircle(0, 240, 115, 10, Black);
    DrawVerticalDimension(260, 130, 12, DarkYellow, 0, QStringLiteral("hsub(fe)"), 0, -1);
    markup(279, 105, QStringLiteral("Isub(b)"), DarkYellow);
    DrawLine(0, 298, 96, 0, 14, 28, Black, QStringLiteral("B"));
    markup(315, 105, QStringLiteral("hsub(oe)"), DarkRed);
    // The moves with b leave gaps for the symbols drawn above: br43 skips from x 100 to x 143 for
    // the hie box, bd17 skips y 102 to 119 for the hre circle, and bd28 skips y 96 to 124 for the
    // hoe box. A symbol and its gap have to move together. The moves with n draw a branch and come
    // back, so the path goes on from the junction.
    DrawCommands(64, 87, QStringLiteral("r36 br43 r37 d15 bd17 d15 l117 r176 nr130 u11 bu26 u11 r66 nr62 d10 bd28 d10"));
    for (const auto& [x, y] : {std::pair<int16_t, int16_t>{60, 87}, {60, 133}})
        DrawDot(x, y, DarkMagenta);
    for (const auto& [x, y] : {std::pair<int16_t, int16_t>{365, 86}, {365, 133}})
        DrawDot(x, y, DarkCyan);
    for (const auto& [x, y] : {std::pair<int16_t, int16_t>{180, 134}, {239, 134}, {305, 134}, {305, 86}})
        DrawSmallDot(x, y, Black);
    DrawHorizontalDimension(60, 70, 25, Blue, QStringLiteral("Isub(b)"), 0, -1);
    DrawHorizontalDimension(310, 70, 25, Red, QStringLiteral("Isub(c)"), -1, 0);
    DrawVerticalDimension(60, 130, 12, DarkMagenta, 0, QStringLiteral("Vsub(be)"), -1, 0);
    DrawVerticalDimension(365, 130, 12, DarkCyan, 0, QStringLiteral("Vsub(ce)"), -1, 0);
    label(100, 145, QStringLiteral("Common emitter equivalent circuit."), Black, true, TextSize, 1);
    label(60, 30, QStringLiteral("Base input."), DarkGrey, true);
    label(280, 30, QStringLiteral("Collector output."), DarkGrey, true);

    // The simplified circuit: hre and hoe left out.
    DrawLine(0, 173, 216, 0, 14, 28, Black, QStringLiteral("B"));
    markup(148, 225, QStringLiteral("hsub(ie)"), DarkGreen);
    DrawCircle(0, 240, 226, 10, Black);
    DrawCircle(0, 240, 236, 10, Black);
    DrawVerticalDimension(260, 250, 12, DarkYellow, 0, QStringLiteral("hsub(fe)"), 0, -1);
    markup(279, 225, QStringLiteral("Isub(b)"), DarkYellow);
    // Without the hre source in series, the hie box stands upright at x 180, where bd28 skips from
    // y 217 to 245 for it. The path then makes the same output side as above, with no gap at x 305
    // because hoe is absent.
    DrawCommands(64, 207, QStringLiteral("r116 d10 bd28 d10 l117 r176 nr130 u11 bu26 u11 r66 nr62"));
    for (const auto& [x, y] : {std::pair<int16_t, int16_t>{60, 207}, {60, 255}})
        DrawDot(x, y, DarkMagenta);
    for (const auto& [x, y] : {std::pair<int16_t, int16_t>{365, 207}, {365, 255}})
        DrawDot(x, y, DarkCyan);
    DrawSmallDot(180, 255, Black);
    DrawSmallDot(239, 255, Black);
    DrawHorizontalDimension(60, 190, 55, Blue, QStringLiteral("Isub(b)"), 0, -1);
    DrawHorizontalDimension(245, 190, 55, Red, QStringLiteral("Isub(c)"), -1, 0);
    DrawVerticalDimension(60, 250, 12, DarkMagenta, 0, QStringLiteral("Vsub(be)"), -1, 0);
    DrawVerticalDimension(365, 250, 12, DarkCyan, 0, QStringLiteral("Vsub(ce)"), -1, 0);
    label(100, 265, QStringLiteral("Approximated circuit simplification."), Black, true, TextSize, 1);

    const QString currentGainText = currentGainRow.result;
    const QString voltageGainText = voltageGainRow.result;
    // The fraction returns where it ended, and the result is placed 10 to the right of that, so a
    // longer name or operand pushes the result along.
    label(fraction(390, 260, QStringLiteral("Current Gain"), DarkGrey, true, QStringLiteral("Ic"), QStringLiteral("Ib")) + 10,
          260, QStringLiteral("= ") + currentGainText, DarkGrey);
    label(fraction(390, 285, QStringLiteral("Voltage Gain"), DarkGrey, true, QStringLiteral("Vce"), QStringLiteral("Vbe")) + 10,
          285, QStringLiteral("= ") + voltageGainText, DarkGrey);

    const QString feedbackText = feedbackRow.result;
    const QString sourceText = sourceRow.result;
    const QString routText = routRow.result;
    // The typed values with every figure typed: the gains beside them are
    // worked from these.
    markup(420, 20, QStringLiteral("Vsub(be) = ") + typedText(vbe, voltageText), DarkMagenta);
    markup(420, 35, QStringLiteral("Vsub(ce) = ") + typedText(vce, voltageText), DarkCyan);
    markup(420, 50, QStringLiteral("Isub(b) = ") + typedText(ib, currentText), Blue);
    markup(420, 65, QStringLiteral("Isub(c) = ") + typedText(ic, currentText), Red);
    markup(420, 80, QStringLiteral("hsub(ie) = ") + resultText(h.input, signedResistanceText), DarkGreen);
    markup(420, 95, QStringLiteral("hsub(fe) = ") + resultText(h.forward, decimalText), DarkYellow);
    markup(420, 110, QStringLiteral("hsub(oe) = ") + resultText(h.output, signedConductanceText), DarkRed);
    markup(420, 125, QStringLiteral("hsub(re) = ") + resultText(h.reverse, decimalText), DarkBlue);
    // The inner call prints the parameter and returns its end, from which the outer call goes on.
    // The parameter and the voltage or current thus stand side by side as a product; the page's
    // calcMarkup pairs below are nested in the same way.
    markup(markup(420, 160, QStringLiteral("hsub(re)"), DarkBlue), 160, QStringLiteral("Vsub(ce) = ") + feedbackText,
           DarkBlue);
    markup(markup(420, 180, QStringLiteral("hsub(fe)"), DarkYellow), 180, QStringLiteral("Isub(b) = ") + sourceText,
           DarkYellow);
    markup(420, 200, QStringLiteral("Rsub(out) = ") + routText, DarkRed);

    // The rows below reuse the texts already shown in the picture, so picture and page cannot show
    // different results for the same quantity.
    CalculationsPage page(*this, 200);
    const QString times = QStringLiteral(" ") + Times + QStringLiteral(" ");
    calcMarkup(calcMarkup(10, 25, QStringLiteral("hsub(re)")), 25,
               QStringLiteral("Vsub(ce) = ") + feedbackRow.operands[0] + times + feedbackRow.operands[1] + Equals
                   + feedbackText);
    calcMarkup(calcMarkup(10, 50, QStringLiteral("hsub(fe)")), 50,
               QStringLiteral("Isub(b) = ") + sourceRow.operands[0] + times + sourceRow.operands[1] + Equals
                   + sourceText);
    calcFraction(10, 75, QStringLiteral("Rsub(out)"), true, routRow.operands[0], routRow.operands[1],
                 QStringLiteral("= ") + routText);
    calcFraction(10, 105, QStringLiteral("Current Gain"), true, currentGainRow.operands[0],
                 currentGainRow.operands[1], QStringLiteral("= ") + currentGainText);
    calcFraction(10, 135, QStringLiteral("Voltage Gain"), true, voltageGainRow.operands[0],
                 voltageGainRow.operands[1], QStringLiteral("= ") + voltageGainText);
}

// ---- Sub-topic 10: the equivalent circuit ----------------------------------

void TransistorTheory::DrawEquivalentNpnCircuit()
{
    // Combines the stored bias resistors, the load resistance and the two-port ratios. R1 and R2
    // are read from the fields as they stand, so they are the last amplifier design's values
    // unless something has set them since.
    setCaption(subTopicCaption());
    const HParameters h = hParameters();

    // Rout = 1 / hoe to the nearest ten-thousandth; Rin is R1, R2 and hie in
    // parallel, R'L is Rout in parallel with RL.
    WorkedResult rout = quotientOf(limitResult(1), h.output);
    // Scaling by 10000, rounding and scaling back keeps four decimals: a conductance of 0.0003
    // gives 3333.3333. Both the load and the gain are worked from this rounded value, and a failed
    // rout skips the step and keeps its failure.
    if (rout)
        rout = singleResult(roundHalfEven(static_cast<double>(*rout) * 10000) / 10000);
    // The result starts as the input parameter's failure and is replaced only if that parameter
    // was worked out.
    WorkedResult rin = failedWith(h.input);
    if (h.input) {
        // The zero test comes first because the sum below takes the reciprocal of each branch.
        // With none of them zero, 10000R, 2500R and 2000R add up to 0.0001 + 0.0004 + 0.0005 =
        // 0.001, which gives 1000R.
        if (ResistanceR1 == 0 || ResistanceR2 == 0 || *h.input == 0)
            rin = limitResult(0); // a shorted branch shorts the input
        else
            rin = quotientResult(1, 1.0 / ResistanceR1 + 1.0 / ResistanceR2 + 1.0 / *h.input);
    }
    const WorkedResult loadProduct = productOf(rout, LoadResistance);
    // The sum has no helper of its own like productOf, so a failed rout is passed on by hand. With
    // rout and the load both 1000R, the product over this sum gives 500R.
    const WorkedResult loadSum = rout ? singleResult(static_cast<double>(*rout) + LoadResistance) : failedWith(rout);
    const WorkedResult loadR = quotientOf(loadProduct, loadSum);
    // A failed load resistance is reported before a failed forward ratio, because loadR has to be
    // tested before it is read. For hfe 50, R'L 500R and RL 1000R the gain is 50 x 500 / 1000 =
    // 25: half the source current goes through rout and is lost to the load.
    const WorkedResult currentGain =
        loadR ? quotientOf(productOf(h.forward, *loadR), limitResult(LoadResistance)) : failedWith(loadR);

    // The amplifier.
    drawBiasedStage(QStringLiteral("L125 BD50 D33 R30 L55 BL30 D20 BD36 D30 R140 U10 BU100 R20 BL105 BD20 D40 BD40 D10 R165"));
    DrawCommands(210, 145, QStringLiteral("C0 R79 D15"));
    DrawSmallDot(210, 145, Black);
    DrawCapacitor(70, 118, QStringLiteral("in"), DarkGrey, 0, 0);
    DrawCapacitor(225, 94, QStringLiteral("out"), DarkGrey, 0, 0);
    DrawCapacitorVertical(289, 148, QStringLiteral("e"), DarkGrey, 0);
    DrawResistorVertical(210, 148, QStringLiteral("e"), DarkGrey, 0);
    // The bias resistors' values end before the load's and emitter's bodies.
    DrawResistorVertical(125, 35, QStringLiteral("1"), DarkGrey, worked::typedText(ResistanceR1, signedResistanceText),
                         int16_t{200});
    // The resistors that print a value here are given texts rather than numbers, so that every
    // figure typed is shown. The last argument is the x before which the text must end.
    DrawResistorVertical(125, 148, QStringLiteral("2"), DarkMagenta, worked::typedText(ResistanceR2, signedResistanceText),
                         int16_t{200});
    DrawResistorVertical(210, 35, QStringLiteral("L"), Red, worked::typedText(LoadResistance, signedResistanceText));
    DrawDot(70, 140, Blue);
    DrawDot(70, 175, Blue);
    DrawDot(278, 94, Red);

    // The equivalent circuit below it.
    DrawCommands(64, 247, QStringLiteral("r184 d13 bd32 d11 l186 r248 nr189 u15 bu26 u15 r189 "));
    // The path just drawn fixes the positions below. It starts at (64, 247), turns down at x 248
    // for the hie box and ends its current source branch at x 310. The gap from y 260 to y 292 is
    // where the 32 high box at (240, 259) stands, so the box and the string have to be changed
    // together.
    DrawDot(60, 247, DarkMagenta);
    DrawDot(60, 303, DarkMagenta);
    DrawDot(458, 247, DarkCyan);
    DrawDot(458, 303, DarkCyan);
    for (const auto& [x, y] : {std::pair<int16_t, int16_t>{95, 247}, {155, 247}, {95, 303}, {155, 303}, {248, 303},
                               {310, 303}, {385, 303}, {385, 247}})
        DrawSmallDot(x, y, Black);
    // R1's value ends before R2's body.
    clearlabels::resistorVerticalBefore(95, 247, QStringLiteral("1"), DarkGrey, worked::typedText(ResistanceR1, signedResistanceText), 145);
    DrawResistorVertical(155, 247, QStringLiteral("2"), DarkMagenta, worked::typedText(ResistanceR2, signedResistanceText),
                         int16_t{214}); // before hie
    DrawLine(0, 240, 259, 0, 16, 32, Black, QStringLiteral("B"));
    markup(218, 270, QStringLiteral("hsub(ie)"), DarkGreen);
    DrawCircle(0, 310, 270, 10, Black);
    DrawCircle(0, 310, 280, 10, Black);
    DrawVerticalDimension(330, 295, 12, DarkYellow, 0, QStringLiteral("hsub(fe)"), 0, -1);
    markup(349, 270, QStringLiteral("Isub(b)"), DarkYellow);
    const QString routText = resultText(rout, signedResistanceText);
    // When rout failed, the resistor is drawn without a value; the failure text then appears once,
    // in the column at the right.
    DrawResistorVertical(385, 247, QStringLiteral("out"), Black, rout ? routText : QString());
    DrawResistorVertical(498, 247, QStringLiteral("L"), Red, worked::typedText(LoadResistance, signedResistanceText));
    DrawHorizontalDimension(60, 235, 75, Blue, QStringLiteral("Isub(b)"), 0, -1);
    DrawHorizontalDimension(315, 235, 55, Red, QStringLiteral("Isub(c)"), -1, 0);
    DrawVerticalDimension(60, 300, 17, DarkMagenta, 0, QStringLiteral("Vsub(be)"), -1, 0);
    DrawVerticalDimension(458, 300, 17, DarkCyan, 0, QStringLiteral("Vsub(ce)"), -1, 0);

    markup(420, 10, QStringLiteral("hsub(ie) = ") + resultText(h.input, signedResistanceText), DarkGreen);
    markup(420, 25, QStringLiteral("hsub(fe) = ") + resultText(h.forward, decimalText), DarkYellow);
    markup(420, 40, QStringLiteral("hsub(oe) = ") + resultText(h.output, signedConductanceText), DarkRed);
    markup(420, 55, QStringLiteral("hsub(re) = ") + resultText(h.reverse, decimalText), DarkBlue);
    label(420, 70, QStringLiteral("R1 = ") + worked::typedText(ResistanceR1, signedResistanceText), DarkGrey);
    label(420, 85, QStringLiteral("R2 = ") + worked::typedText(ResistanceR2, signedResistanceText), DarkMagenta);
    label(420, 100, QStringLiteral("RL = ") + worked::typedText(LoadResistance, signedResistanceText), Red);
    markup(420, 115, QStringLiteral("Rsub(out) = ") + routText, Black);

    const QString rinText = QStringLiteral("= ") + resultText(rin, signedResistanceText);
    const QString loadText = QStringLiteral("= ") + resultText(loadR, signedResistanceText);
    // The current gain worked from the typed values' true values (hfe, and
    // R'L from the Rout shown), a half rounding away from zero.
    QString gainNumerator = resultNumber(h.forward) + QStringLiteral(" ") + Times + QStringLiteral(" ") + resultNumber(loadR);
    // These first texts are what remains when some part of the gain failed: the operands and the
    // result then print whatever could be worked out, with failure texts for the rest.
    QString gainDenominator = worked::typedText(LoadResistance, numberText);
    QString gainText = QStringLiteral("= ") + resultText(currentGain, decimalText);
    // All the results are tested before the block reads rout, so that the full-precision working
    // is done only when there is a gain to explain.
    if (currentGain && h.forward && loadR && rout) {
        const double routTrue = typedValue(*rout);
        // Rout is taken in its rounded form, the one shown in the picture, while hfe is divided
        // afresh from the typed currents. The load is then rebuilt from that rout, so the printed
        // operands lead to the printed gain.
        const double rlTrue = typedValue(LoadResistance);
        const double hfTrue = typedValue(TwoPortOutputCurrent) / typedValue(TwoPortInputCurrent);
        const double loadTrue = routTrue * rlTrue / (routTrue + rlTrue);
        const StepTexts gainRow = step(
            {hfTrue, loadTrue, typedTrue(LoadResistance)}, [](const double* v) { return v[0] * v[1] / v[2]; },
            currentGain, decimalText);
        // The operand indexes follow the list given to the step: hfe, R'L, RL. The formula
        // multiplies the first two and divides by the third, which is why they split into
        // numerator and denominator this way.
        gainNumerator = gainRow.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ") + gainRow.operands[1];
        gainDenominator = gainRow.operands[2];
        gainText = QStringLiteral("= ") + gainRow.result;
    }
    int16_t end = 0;
    // The call reports through end where the sum finished, and the result is printed only if it
    // returns true. The offset is subtracted before label is given the position, whereas the
    // page's version below uses end as it stands.
    if (PrintReciprocalSum(320, 150, TextSize, QStringLiteral("Rsub(in)"), DarkBlue, QStringLiteral("R1"),
                           QStringLiteral("R2"), QStringLiteral("hie"), end))
        label(end - TextOffsetX + 10, 150, rinText, DarkBlue);
    label(fraction(320, 180, QStringLiteral("Load R'L"), DarkGrey, true, QStringLiteral("Rout ") + Times + QStringLiteral(" RL"),
                   QStringLiteral("Rout + RL")) + 10,
          180, loadText, DarkGrey);
    label(fraction(320, 210, QStringLiteral("Current gain"), DarkGrey, true, QStringLiteral("hfe ") + Times + QStringLiteral(" R'L"),
                   QStringLiteral("RL")) + 10,
          210, gainText, DarkGrey);

    CalculationsPage page(*this, 167);
    // The same variable serves the second sum, so it is cleared of the picture's position first.
    end = 0;
    if (PrintReciprocalSum(10, 35, TextSize, QStringLiteral("Rsub(in)"), CalcColour, worked::typedText(ResistanceR1, numberText),
                           worked::typedText(ResistanceR2, numberText), resultNumber(h.input), end))
        calcText(end + 10, 35, rinText);
    // Rout and RL each appear both above and below the line of the load's fraction, so their texts
    // are made once and shared.
    const QString nRout = resultNumber(rout);
    const QString nRl = worked::typedText(LoadResistance, numberText);
    calcFraction(10, 70, QStringLiteral("Load R'L"), true, nRout + QStringLiteral(" ") + Times + QStringLiteral(" ") + nRl,
                 nRout + QStringLiteral(" + ") + nRl, loadText);
    // The texts chosen above, worked or fallback, are printed here again, so the page and the
    // picture give the same current gain.
    calcFraction(10, 105, QStringLiteral("Current gain"), true, gainNumerator, gainDenominator, gainText);
}
