#include "topics/electrical/BipolarTransistors.h"

#include "library/BaseTextSize.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/PrintedRows.h"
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
#include "shell/ActiveFormScope.h"
#include "shell/ChartFilling.h"
#include "shell/LateBinding.h"
#include "shell/SharedWindows.h"
#include "shell/ShellState.h"
#include "shell/WindowServices.h"
#include "topics/electrical/ClearLabels.h"
#include "library/WorkedRows.h"

#include <QVariant>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <numbers>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Parallel = QStringLiteral("\u00A6");
// The single-precision pi of the capacitor sums.
constexpr double Pi = std::numbers::pi;
// The tallest sine sketch of the two-stage amplifier, drawn 70 units below
// the picture's top: its peaks stay inside the picture.
constexpr double MaxSketchAmplitude = 65;

QString efficiencyText(double percent)
{
    return decimalText(percent) + QStringLiteral("%");
}

// The unit of the collector power curve's current axis, chosen by the
// transistor's maximum power.
struct CurrentScale {
    double factor;
    QString title;
};

CurrentScale currentScale(double ptot)
{
    if (ptot > 1)
        return {1, QStringLiteral("A (IC)")};
    if (ptot > 0.001)
        return {1000, QStringLiteral("mA (IC)")};
    return {1000000, QStringLiteral("\u00B5A (IC)")};
}

// 1 / (2 x pi x fc x value): a reactance or the capacitance that has it.
WorkedResult reciprocalOfTwoPiF(double fc, double value)
{
    return quotientResult(1, static_cast<double>(InSingleRange(2.0 * Pi * fc)) * value);
}

} // namespace

// ---- Sub-topic 6: the power output stage ----------------------------------------

void BipolarTransistors::DrawPowerOutputStage()
{
    const double vcc = SupplyVoltageVcc;
    const double current = AmplifierCurrent;
    const double vce = CollectorEmitterVoltageVCE;
    const double ic = CollectorCurrentIC;
    // The RMS values of the peak swing, VCE / √2 and IC / √2, in full: a
    // rounded 0.707 would carry its error into the ac power and the
    // efficiency.
    const double vceRms = typedValue(vce) / std::numbers::sqrt2;
    const double icRms = typedValue(ic) / std::numbers::sqrt2;
    const WorkedResult pdc = productResult(vcc, current);
    const WorkedResult pac = productResult(vceRms, icRms);
    // With no DC power drawn there is no efficiency to show.
    const WorkedResult ratio = pac && pdc ? quotientResult(*pac, *pdc) : failedWith(pac ? pdc : pac);
    const WorkedResult efficiency = ratio ? productResult(*ratio, 100) : failedWith(ratio);
    const WorkedResult pd = productResult(vce, ic);
    // Each product and the efficiency print their true values, the operands
    // with the figures that give them; the picture shows the same results.
    const auto product = [](const double* v) { return v[0] * v[1]; };
    const double trueDc = typedValue(vcc) * typedValue(current);
    const double trueAc = vceRms * icRms;
    const Work efficiencyWork = [](const double* v) { return v[0] / v[1] * 100; };
    // The ac and dc powers read into the efficiency print the figures it is
    // worked from (0.29978W, not 0.3W, beside 29.30%): each power row
    // restates its result as that number, its operands gaining the figures
    // it needs.  The efficiency starts from the powers' restated numbers and
    // only adds figures, so that each power row then restates its result to
    // the number the efficiency prints.
    StepTexts dc = step({typed(vcc), typed(current)}, product, pdc, {powerText, ResultForm::Restated});
    StepTexts ac = pac ? step({vceRms, icRms}, product, trueAc, {powerText, ResultForm::Restated})
                       : step({vceRms, icRms}, product, pac, powerText);
    StepTexts eff;
    if (pac && pdc && efficiency) {
        const auto carriedOperand = [](double value, const QString& text) {
            return Operand(value, [text](double) { return text; });
        };
        eff = step({carriedOperand(trueAc, ac.result), carriedOperand(trueDc, dc.result)}, efficiencyWork,
                   trueAc / trueDc * 100, efficiencyText);
        StepOptions acOptions(powerText, ResultForm::Restated);
        acOptions.carriedNumber = eff.operands[0];
        StepOptions dcOptions(powerText, ResultForm::Restated);
        dcOptions.carriedNumber = eff.operands[1];
        ac = step({vceRms, icRms}, product, trueAc, acOptions);
        dc = step({typed(vcc), typed(current)}, product, pdc, dcOptions);
    } else {
        eff = StepTexts::failed({resultText(pac, powerText), resultText(pdc, powerText)},
                                resultText(efficiency, efficiencyText));
    }
    // The typed values print as typed, with every figure the products are
    // worked from (IC 0.18917, not 0.19).
    const StepTexts dissipation = step({typed(vce), typed(ic)}, product, pd, powerText);

    // The supply ends before the loudspeaker's lead, the collector current
    // before the coil's: a long value starts further left.
    // The supply's earth on the lower rail; its bar reaches 12 either side.
    constexpr int16_t EarthX = 199;
    constexpr int16_t EarthY = 240;
    constexpr int16_t EarthBarHalf = 12;
    const QString supplyText = QStringLiteral("Vcc = ") + typedText(vcc, voltageText);
    label(FitBefore(330, WidestText({supplyText}, TextSize, false), 422), 15, supplyText, DarkRed);
    DrawCommands(149, 30, QStringLiteral("c0 r50 nd210 r320 l100 d20 bd170 d20 r80 nr20 l448"));
    DrawCommands(444, 47, QStringLiteral("c0 r30 d18 l7 d20 r14 u20 l7 r7 m+10,-10 d40 m-10,-10 bl7 d20 l30 u10"));
    DrawEarth(EarthX, EarthY);
    const int16_t junctions[][2] = {{199, 30}, {199, 240}, {419, 30}, {419, 240}};
    for (const auto& j : junctions)
        DrawSmallDot(j[0], j[1], Black);
    DrawNpnTransistor(350, 140, QString());
    DrawResistorVertical(419, 170, QStringLiteral("e"), DarkGrey, 0);
    DrawLine(0, 50, 140, 0, 300, 0, Black);
    DrawDot(50, 140, DarkCyan);
    DrawDot(50, 240, DarkCyan);
    DrawVerticalDimension(50, 237, 39, DarkCyan, -1, QStringLiteral("input"), -1, -1);
    DrawLine(0, 430, 115, 0, 50, 0, DarkRed);
    DrawLine(0, 430, 175, 0, 50, 0, DarkRed);
    DrawVerticalDimension(480, 175, 22, DarkRed, 0, QStringLiteral("VCE = ") + typedText(vce, voltageText), -1, -1);

    DrawLine(0, 102, 102, 0, 200, 80, Black, QStringLiteral("BF"));
    DrawLine(0, 100, 100, 0, 200, 80, LightGrey, QStringLiteral("BF"));
    DrawLine(0, 100, 100, 0, 200, 80, DarkGrey, QStringLiteral("B"));
    label(120, 115, QStringLiteral("Pre-amplifier,"), DarkGrey);
    label(140, 130, QStringLiteral("output driver stages"), DarkGrey);
    label(160, 145, QStringLiteral("and biasing."), DarkGrey);

    DrawVerticalDimension(405, 110, 28, Red, -1, QStringLiteral("IC"), 0, -1);
    label(FitBefore(360, WidestText({currentText(ic)}, TextSize, false), 401), 50, currentText(ic), Red);
    // Vcc, I and VCE with the figures typed: the dc power and the
    // dissipation name them (20 × 3.851 = 77.02W beside "I = 3.851A", not
    // "3.85A").
    DrawHorizontalDimension(425, 20, 60, DarkBlue, QStringLiteral("I = ") + typedText(current, currentText), -1, 0);
    label(500, 70, QStringLiteral("LS"), DarkYellow);
    DrawWindingCoil(419, 48, false);
    DrawWindingCoil(444, 48, true);
    DrawCommands(430, 56, QStringLiteral("C1 D40 BR5 U41"));

    // A typical power transistor's limits: fixed texts.
    label(-10, 5, QStringLiteral("Typical Power Transistor Specification."), Black, false, 8, 1);
    struct RatingRow {
        const char* name;
        const char* value;
        int32_t colour;
    };
    static const RatingRow Ratings[] = {
        {"Vsub(CEO)", "= 100V", DarkRed}, {"Vsub(CBO)", "= 100V", DarkBlue}, {"Vsub(EBO)", "= 5V", DarkGreen},
        {"Isub(C)", "= 15A", Red},        {"Psub(tot)", "= 60W", DarkYellow}, {"Hsub(FE)", "= 50", Blue},
        {"Fsub(T)", "= 3MHz", DarkMagenta},
    };
    // The values stand at x 20, or just clear of the widest name.
    int valueX = 20;
    for (const RatingRow& row : Ratings)
        valueX = std::max(valueX, -10 + MarkupWidth(QString::fromUtf8(row.name), 8, false).value_or(0) + 3);
    int16_t rowY = 25;
    for (const RatingRow& row : Ratings) {
        markup(-10, rowY, QString::fromUtf8(row.name), row.colour);
        label(valueX, rowY, QString::fromUtf8(row.value), row.colour);
        rowY = static_cast<int16_t>(rowY + 15);
    }

    // The power rows start at the ratings' left edge. The dc power
    // ends a clear gap before the earth's bar, which stands on its row, and
    // so before the dissipation beside it: a long value prints a size or two
    // smaller.
    constexpr int16_t RowsX = -10;
    constexpr int16_t DissipationX = 240;
    const QString dcLine = QStringLiteral("dc power = Vcc ") + Times + QStringLiteral(" I") + dc.tail();
    label(RowsX, 250, dcLine, DarkBlue, false,
          FitSizeBefore(RowsX, {dcLine}, EarthX - EarthBarHalf - 4, TextSize, false, 5));
    label(RowsX, 270,
          QStringLiteral("ac power = Vce(rms) ") + Times + QStringLiteral(" Ic(rms)") + ac.tail(),
          DarkMagenta);
    const int16_t end = fraction(RowsX, 290, QStringLiteral("Amplifier efficiency ( n )"), DarkCyan, true,
                                 QStringLiteral("ac power"), QStringLiteral("dc power"));
    const int16_t efficiencyEnd
        = label(end + 10, 290, Times + QStringLiteral(" 100 = ") + eff.result, DarkCyan);
    label(DissipationX, 250,
          QStringLiteral("Transistor Power Dissipation = VCE ") + Times + QStringLiteral(" IC = ") + dissipation.result,
          DarkYellow);
    // The hints start at x 330, or clear of a long efficiency line.
    const int hintX = std::max(330, efficiencyEnd + 10);
    label(hintX, 290, QStringLiteral("Select Graph for Collector Power Curve."), Black);
    label(hintX, 305, QStringLiteral("For a suitable heatsink see Toolbox."), Black);

    {
        CalculationsPage page(*this, 167);
        const QString spacedTimes = QStringLiteral(" ") + Times + QStringLiteral(" ");
        calcText(10, 25, QStringLiteral("dc power = ") + dc.operands[0] + spacedTimes + dc.operands[1]
                             + dc.tail());
        calcText(10, 50, QStringLiteral("ac power = ") + ac.operands[0] + spacedTimes + ac.operands[1]
                             + ac.tail());
        DrawLine(0, 126, 96, 0, 0, 4, DarkCyan);
        calcFraction(10, 85, QStringLiteral("Amplifier efficiency ( n )"), true, eff.operands[0], eff.operands[1],
                     Times + QStringLiteral(" 100 = ") + eff.result);
        calcText(10, 125, QStringLiteral("Transistor Power Dissipation = ") + dissipation.operands[0] + spacedTimes
                              + dissipation.operands[1] + QStringLiteral(" = ") + dissipation.result);
    }
    fillCollectorPowerCurve();
}

// The graph window: its titles, then the collector power curve IC = Ptot / VCE
// for whole volts up to the supply.
void BipolarTransistors::fillCollectorPowerCurve()
{
    Form* plot = shell::referWindow(QStringLiteral("Plotform"));
    if (!plot)
        return;
    const double ptot = MaxPowerPtot;
    const ActiveFormScope graphActive(plot);
    if (PictureBox* strip = pictureNamed(plot, QStringLiteral("Picture1"))) {
        PictureBox* const picture = CurrentPicture;
        const int16_t offsetX = TextOffsetX;
        const double scaleY = TextScaleY;
        // A hidden strip has not yet taken its size: give its image the size
        // of its place, so that the lines are not cut off.
        strip->setPixelSize(strip->width(), strip->height());
        CurrentPicture = strip;
        TextOffsetX = 0;
        TextScaleY = 1;
        strip->cls();
        {
            const BaseTextSizeScope baseSize;
            label(20, 2, QStringLiteral("Transistor Collector Power Curve."), Red);
            label(300, 2, QStringLiteral("Collector Power = VCE ") + Times + QStringLiteral(" IC"), DarkGrey);
            markup(20, 20, QStringLiteral("Maximum permitted collector Power (Psub(tot)) = ") + worked::typedText(ptot, powerText),
                   DarkBlue);
        }
        CurrentPicture = picture;
        TextOffsetX = offsetX;
        TextScaleY = scaleY;
    }

    const std::optional<int16_t> volts = toInt16(roundHalfEven(SupplyVoltageVcc));
    if (!volts || *volts < 0)
        return;
    const int rows = *volts;
    const CurrentScale scale = currentScale(ptot);
    QVector<QVector<QVariant>> table(rows + 1, QVector<QVariant>(3));
    for (int row = 0; row <= rows; ++row) {
        table[row][1] = numberText(static_cast<double>(row)) + QStringLiteral("V");
        // No current is shown at 0 V, where Ptot / VCE has no value.
        if (row > 0) {
            if (const SingleStep amps = quotientStep(ptot, row))
                if (const SingleStep scaled = productStep(*amps, scale.factor))
                    table[row][2] = numberText(*scaled);
        }
    }
    QVector<int16_t> colours(3, 0);
    colours[1] = static_cast<int16_t>(Red);
    FillChart(table, colours, static_cast<int16_t>(rows), 2, QStringLiteral("VCE"), scale.title);
}

// One transformer winding of three half turns from (x, y), bulging left or right.
void BipolarTransistors::DrawWindingCoil(int16_t x, int16_t y, bool bulgeLeft)
{
    DrawLine(0, x, y, 0, 0, 12, Black);
    PictureBox* picture = CurrentPicture;
    if (!picture)
        return;
    picture->setCurrentY(picture->currentY() - 7);
    const double start = bulgeLeft ? (std::numbers::pi / 2) : (1.5 * std::numbers::pi);
    const double end = bulgeLeft ? (1.5 * std::numbers::pi) : (std::numbers::pi / 2);
    for (int turn = 0; turn < 3; ++turn)
        DrawCircle(-1, 0, 11, 7, Black, start, end, 1.0);
    picture->setCurrentY(picture->currentY() + 8);
    DrawLine(-2, 0, 0, 0, 0, bulgeLeft ? 10 : 11, Black);
}

// ---- Sub-topic 7: the two-stage amplifier -----------------------------------------

void BipolarTransistors::DrawTwoStageAmplifier()
{
    DrawCommands(209, 40, QStringLiteral("c0 r290 bd185 l90 nu50 l200 nl150 u50 bu60 u15 nr25 nu5 l100 d40 r35"));
    DrawCommands(409, 105, QStringLiteral("c0 u5 nr90 nu5 l100 d40 r35 l65 u40"));
    DrawResistorVertical(209, 40, QStringLiteral("1"), Black, 0);
    DrawResistorVertical(409, 40, QStringLiteral("3"), Black, 0);
    DrawResistor(110, 100, QStringLiteral("2"), Black, 0);
    DrawResistor(310, 100, QStringLiteral("4"), Black, 0);
    DrawCapacitor(60, 140, QStringLiteral("1"), Black, 0, 0);
    DrawCapacitor(230, 100, QStringLiteral("2"), Black, 0, -1);
    DrawCapacitor(430, 100, QStringLiteral("3"), Black, 0, -1);
    DrawNpnTransistor(140, 140, QStringLiteral("T1"));
    DrawNpnTransistor(340, 140, QStringLiteral("T2"));

    // The overall gain is worked in 32 bits: two 16-bit gains always fit.
    // Printed from the whole product: a single would round its eighth
    // figure (5769 x 5817 is 33558273, not 33558270).
    const int32_t overall = static_cast<int32_t>(Stage1Gain) * Stage2Gain;
    const QString overallText = exactText(overall);
    const QString gainPrefix = QStringLiteral("Stage gain = ") + Times + QStringLiteral(" ");
    DrawCommands(80, 230, QStringLiteral("c4 f5 r85 f5 e5 r85 e5"));
    PrintTextCentred(180, 240, gainPrefix + numberText(Stage1Gain), DarkRed, 8, 0, 0);
    DrawCommands(310, 230, QStringLiteral("c9 f5 r85 f5 e5 r85 e5"));
    PrintTextCentred(410, 240, gainPrefix + numberText(Stage2Gain), Blue, 8, 0, 0);
    DrawCommands(90, 252, QStringLiteral("c3 f5 r185 f5 e5 r185 e5"));
    PrintTextCentred(290, 267, QStringLiteral("Overall gain = ") + Times + QStringLiteral(" ") + overallText,
                     DarkCyan, 8, 0, 0);

    const double vin = InputVoltageVin;
    const double va = static_cast<double>(Stage1Gain) * vin;
    const double vb = va * static_cast<double>(Stage2Gain);
    DrawVerticalDimension(60, 221, 31, DarkMagenta, -1, worked::typedText(vin, voltageText), -1, -1);
    DrawVerticalDimension(290, 223, 33, DarkYellow, -1, voltageText(va), -1, -1);
    DrawVerticalDimension(500, 221, 51, DarkRed, -1, voltageText(vb), -1, -1);

    // The three sketches share 120 units of height; with no signal at all
    // they are flat.
    double k = 0;
    assignStep(k, quotientStep(120, static_cast<double>(std::fabs(vin)) + std::fabs(va) + std::fabs(vb)));
    const double largest = std::max({std::fabs(vin), std::fabs(va), std::fabs(vb)});
    if (largest * k > MaxSketchAmplitude)
        k = MaxSketchAmplitude / largest;
    struct Sketch {
        int16_t x;
        double amplitude;
        int32_t colour;
        int16_t inverted;
    };
    const Sketch sketches[] = {{40, vin * k, DarkMagenta, 0}, {280, va * k, DarkYellow, -1}, {520, vb * k, DarkRed, 0}};
    for (const Sketch& sketch : sketches) {
        int16_t x = sketch.x;
        int16_t y = 70;
        DrawSineWave(x, y, sketch.amplitude, sketch.colour, sketch.inverted);
    }

    DrawDot(60, 140, DarkMagenta);
    DrawDot(60, 225, DarkMagenta);
    DrawDot(500, 100, DarkRed);
    DrawDot(500, 225, DarkRed);
    const int16_t junctions[][2] = {{109, 140}, {209, 100}, {209, 225}, {309, 140}, {409, 40}, {409, 100}, {409, 225}};
    for (const auto& j : junctions)
        DrawSmallDot(j[0], j[1], Black);
    label(20, 287,
          QStringLiteral("Overall amplifier gain = Gain stage 1. ") + Times + QStringLiteral(" Gain stage 2. ") + Times
              + QStringLiteral(" ... Gain stage n"),
          DarkCyan, true);
    label(240, 305, QStringLiteral("Each output voltage forms the input to the next stage."), DarkGrey);

    CalculationsPage page(*this, 148);
    calcText(10, 25,
             QStringLiteral("Overall amplifier gain = ") + numberText(Stage1Gain) + QStringLiteral(" ") + Times
                 + QStringLiteral(" ") + numberText(Stage2Gain) + QStringLiteral(" = ") + overallText);
}

// ---- Sub-topic 9: coupling capacitor values ---------------------------------------

void BipolarTransistors::DrawCouplingCapacitors()
{
    const double fc = CutOffFrequency;
    // A resistor whose value ends before the figure beside it.
    const auto lowerResistor = [](Int16 x, Int16 y, const QString& name, int32_t colour, double value, int16_t end) {
        clearlabels::resistorVerticalBefore(x, y, name, colour, worked::typedText(value, resistanceText), end);
    };
    const double r1 = BiasResistorR1;
    const double r2 = BiasResistorR2;
    const double rc = CollectorResistanceRC;
    const double re = EmitterResistanceRE;

    DrawNpnTransistor(281, 103, QString());
    DrawCommands(390, 20,
                 QStringLiteral("c0 L125 BD50 D33 R30 L55 BL30 l10 D20 BD36 D30 R150 U10 BU100 R20 BL105 BD20 D40 BD40 "
                                "D10 R170"));
    DrawCommands(350, 130, QStringLiteral("C0 R60 D20"));
    DrawCommands(390, 20, QStringLiteral("c0 r100 d70 bd30 d69 l90"));
    DrawCapacitorVertical(490, 70, QStringLiteral("supply"), DarkYellow, 0.0025);
    const int16_t junctions[][2] = {{350, 20}, {350, 79}, {265, 103}, {265, 189}, {350, 189}, {350, 130}, {410, 189}};
    for (const auto& j : junctions)
        DrawSmallDot(j[0], j[1], Black);
    DrawDot(200, 122, DarkMagenta);
    DrawDot(200, 159, DarkMagenta);
    DrawDot(413, 79, Blue);
    // The stage is worked out for a 12 V supply.
    SupplyVoltageVcc = 12;
    label(385, 5, QStringLiteral("Vcc = ") + voltageText(SupplyVoltageVcc), DarkGrey);
    // Rc's value ends before the supply's capacitor, Re's before the bypass
    // capacitor's plates, R1's and R2's before Rc's and Re's bodies.
    lowerResistor(350, 20, QStringLiteral("c"), Blue, rc, 475);
    lowerResistor(350, 133, QStringLiteral("e"), DarkYellow, re, 397);
    lowerResistor(265, 20, QStringLiteral("1"), Red, r1, 339);
    lowerResistor(265, 133, QStringLiteral("2"), Red, r2, 339);
    DrawCapacitorVertical(410, 133, QStringLiteral("e"), DarkGrey, 0.0001);

    // The input capacitor feeds R1, R2 and Re in parallel.
    const WorkedResult rin = (r1 != 0 && r2 != 0 && re != 0)
                                 ? quotientResult(1, 1.0 / r1 + 1.0 / r2 + 1.0 / re)
                                 : WorkedResult{std::nullopt, undefinedText()};
    const WorkedResult cin = rin ? reciprocalOfTwoPiF(fc, *rin) : failedWith(rin);
    const WorkedResult xin = cin ? reciprocalOfTwoPiF(fc, *cin) : failedWith(cin);
    const double cinValue = cin ? *cin : 0;
    // The capacitors' values stand clear of the input's terminals, the
    // divider's lead and the transistor beside them.
    const clearlabels::ValuePlace cinPlace = clearlabels::valueBetween(capacitanceText(cinValue), 237, 204, 262);
    DrawCapacitor(210, 103, QStringLiteral("in"), DarkMagenta, cinValue, -1, cinPlace.shift, cinPlace.sizeCode);
    DrawCapacitorVertical(75, 165, QStringLiteral("in"), DarkMagenta, cinValue);
    DrawLine(0, 30, 165, 0, 45, 0, Black);
    DrawArrowRight(50, 165, DarkMagenta, 7);
    DrawCommands(75, 220, QStringLiteral("c0  nd75 r50 nd75 r50 nr25 d75 l100"));
    DrawArrowRight(205, 220, Black, 7);
    DrawSmallDot(75, 220, Black);
    DrawSmallDot(125, 220, Black);
    DrawSmallDot(175, 220, Black);
    DrawEarth(125, 295);
    DrawSmallDot(125, 295, Black);
    // Each value ends before the next resistor's body: a long one prints a
    // size or two smaller.
    lowerResistor(75, 230, QStringLiteral("1"), Red, r1, 115);
    lowerResistor(125, 230, QStringLiteral("2"), Red, r2, 165);
    lowerResistor(175, 230, QStringLiteral("e"), DarkYellow, re, 248); // before the response's axis

    // The output capacitor feeds Rc.
    const WorkedResult cout = reciprocalOfTwoPiF(fc, rc);
    const WorkedResult xout = cout ? reciprocalOfTwoPiF(fc, *cout) : failedWith(cout);
    const double coutValue = cout ? *cout : 0;
    const clearlabels::ValuePlace coutPlace = clearlabels::valueBetween(capacitanceText(coutValue), 392, 368, 476);
    DrawCapacitor(365, 79, QStringLiteral("out"), Blue, coutValue, 0, coutPlace.shift, coutPlace.sizeCode);
    DrawCapacitorVertical(490, 200, QStringLiteral("out"), Blue, coutValue);
    DrawLine(0, 490, 200, 0, 40, 0, Black);
    DrawArrowRight(530, 200, Blue, 7);
    DrawLine(0, 490, 250, 0, -40, 0, Black);
    DrawSmallDot(490, 250, Black);
    DrawArrowRight(470, 250, Black, 7);
    // The output's load is the typed Rc, labelled as typed (10.000005k, not 10k).
    lowerResistor(490, 250, QStringLiteral("c"), Blue, rc, PictureRightEdge());
    DrawEarth(490, 300);

    // The low-frequency response with its -3 dB point.
    DrawCommands(250, 220, QStringLiteral("c0 d80 r172"));
    label(223, 220, QStringLiteral("Vin"), DarkYellow);
    label(218, 237, QStringLiteral("-3dB"), DarkYellow);
    label(328, 303, QStringLiteral("Frequency Pass Band"), DarkGreen);
    label(262, 303, QStringLiteral("fc cut-off"), DarkRed);
    DrawLine(0, 250, 298, 0, 10, -3, DarkBlue);
    auto rollOff = [](double t) { return InSingleRange(32 * std::sin(-t * 0.0174532924)); };
    double tPrev = -90;
    for (double t = -90; t <= 90; t += 1) {
        DrawLine(0, 302 + tPrev / 2, 263 + rollOff(tPrev), -1, 302 + t / 2, 263 + rollOff(t), DarkBlue);
        tPrev = t;
    }
    DrawLine(0, 345, 231, 0, 78, 0, DarkBlue);
    DrawLine(2, 322, 245, 0, 92, 0, DarkGreen);
    DrawLine(2, 322, 245, 0, 0, 70, DarkRed);

    // The general formulas.
    const QString parallelName
        = QStringLiteral("[R1 ") + Parallel + QStringLiteral(" R2 ") + Parallel + QStringLiteral(" Re]");
    fraction(10, 15, QStringLiteral("Xc"), DarkGrey, true, QStringLiteral("1"),
             QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" F ") + Times
                 + QStringLiteral(" C"));
    int16_t bold = 0;
    PrintReciprocalSum(10, 55, 8, parallelName, Red, QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("Re"),
                       bold);
    fraction(10, 85, QStringLiteral("Cin"), DarkMagenta, true, QStringLiteral("1"),
             QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" fc ") + Times
                 + QStringLiteral(" ") + parallelName);
    fraction(10, 120, QStringLiteral("Cout"), Blue, true, QStringLiteral("1"),
             QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" fc ") + Times
                 + QStringLiteral(" Rc"));

    CalculationsPage page(*this, 234);
    int16_t end = 0;
    const qsizetype firstOfSum = printedCount();
    if (PrintReciprocalSum(10, 40, 8, parallelName, CalcColour, worked::typedText(r1, worked::plainNumber),
                           worked::typedText(r2, worked::plainNumber), worked::typedText(re, worked::plainNumber), end))
        calcText(end + 10, 40, QStringLiteral(" = ") + resultText(rin, resistanceText));
    // The rows of fractions below stand a clear gap under the sum's
    // denominators as printed, together lower where they must.
    const int below = std::max(0, static_cast<int>(std::ceil(40 + printedDepth(firstOfSum) + 2)) - 75);
    // Each reciprocal worked from the true values of the typed ones (the
    // parallel resistance, the capacitance and its reactance in full) with
    // the pi the row names, the last factor carried with the figures its
    // result needs.
    const double fcTrue = worked::typedValue(fc);
    const double rinTrue = 1 / (1 / worked::typedValue(r1) + 1 / worked::typedValue(r2) + 1 / worked::typedValue(re));
    const double cinTrue = 1 / (2 * std::numbers::pi * fcTrue * rinTrue);
    const double rcTrue = worked::typedValue(rc);
    const double coutTrue = 1 / (2 * std::numbers::pi * fcTrue * rcTrue);
    // Rc is typed: Cout's row prints it with every figure typed.
    const auto reciprocalRow = [fcTrue](Int16 y, const QString& name, const WorkedResult& last,
                                        const worked::Operand& lastTrue, const WorkedResult& result,
                                        const worked::Format& format, const QString& lead) {
        const worked::StepTexts row
            = last ? worked::step(
                  {worked::typed(fcTrue), lastTrue},
                  [](const double* v) { return 1 / (2 * std::numbers::pi * v[0] * v[1]); }, result, format)
                   : worked::StepTexts::failed({worked::typedText(fcTrue, worked::plainNumber), last.failure}, result.failure);
        calcFraction(10, y, name, true, QStringLiteral("1"),
                     QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" ") + row.operands[0]
                         + QStringLiteral(" ") + Times + QStringLiteral(" ") + row.operands[1],
                     lead + row.result);
    };
    reciprocalRow(75 + below, QStringLiteral("Cin"), rin, rinTrue, cin, capacitanceText, QStringLiteral(" = "));
    reciprocalRow(110 + below, QStringLiteral("Check reactance of Cin"), cin, cinTrue, xin, resistanceText,
                  QStringLiteral("= "));
    reciprocalRow(140 + below, QStringLiteral("Cout"), limitResult(rc), worked::typed(rcTrue), cout, capacitanceText,
                  QStringLiteral(" = "));
    reciprocalRow(175 + below, QStringLiteral("Check reactance of Cout"), cout, coutTrue, xout, resistanceText,
                  QStringLiteral("= "));
}
