#include "topics/electrical/TransistorConfigurations.h"


#include "library/DrawingState.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TransistorSymbols.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "library/DirectedLines.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace worked;

// The bias, level-shift and common emitter sub-topics: an emitter follower
// whose output clips or saturates with a wrong bias, a wave riding on the DC
// levels of base and emitter chosen by S1, and the DC conditions of a common
// emitter amplifier from its four resistors.

namespace {

constexpr int AmplifierPage = 167;

const QString Times = QStringLiteral("\u00D7");

// The common emitter amplifier's supply and base-emitter drop (volts).
constexpr double AmplifierSupply = 12;
constexpr double AmplifierDrop = 0.6;

// The biased emitter follower: drawing units per volt of bias, the bias
// above which the output saturates instead of clipping, and how far above
// the 0 V line the output can rise.
constexpr double UnitsPerBiasVolt = 13;
constexpr double ClippingBiasLimit = 2.5;
constexpr double SaturationHeight = 70;
// Where the waves start, left of the axis.
constexpr int16_t WavesLeft = 113;

void filledBox(double x, double y, double w, double h, int32_t colour)
{
    DrawLine(0, x, y, 0, w, h, colour, QStringLiteral("BF"));
}

void dottedLine(double x, double y, double length, int32_t colour)
{
    DrawLine(2, x, y, 0, length, 0, colour);
}

// Texts in the scale colour.
void scaleTexts(std::initializer_list<std::pair<QString, std::pair<int, int>>> texts)
{
    for (const auto& [text, at] : texts)
        label(at.first, at.second, text, DarkGrey);
}

// Three cycles of a fixed wave from (x0, y0), 12 units high, falling first.
// A point every third degree lies a quarter of a unit from the next, as
// smooth as one every degree at a third of the redraw time (four of these
// waves are drawn at once).
constexpr int LevelWaveStep = 3;

void levelWave(double x0, double y0, int32_t colour)
{
    double previousX = x0;
    double previousY = y0;
    for (int i = LevelWaveStep; i <= 1080; i += LevelWaveStep) {
        const double x = x0 + static_cast<double>(i) / 12;
        const double y = y0 + 12 * std::sin(-static_cast<double>(i) * RadiansPerDegree);
        DrawLine(0, previousX, previousY, -1, x, y, colour);
        previousX = x;
        previousY = y;
    }
}

} // namespace

// ---- Sub-topic 2: the biasing voltage -------------------------------------------------

void TransistorConfigurations::DrawBiasingVoltage()
{
    const double offset = UnitsPerBiasVolt * BiasVoltage;
    const bool clipped = BiasVoltage <= ClippingBiasLimit;

    // Each region's name stands in its band clear of the input wave, which
    // a high bias raises into the saturation band and a low one lowers into
    // the clipping band; where the wave would cross it, just outside its band.
    const auto waveEnters = [offset](double x0, double x1, double y0, double y1) {
        for (int i = 1; i <= 560; ++i) {
            const double x = WavesLeft + static_cast<double>(i) / 2;
            const double y = 151 + 30 * std::sin(-static_cast<double>(i) * RadiansPerDegree) - offset;
            if (x >= x0 - 2 && x <= x1 + 2 && y >= y0 - 1 && y <= y1 + 1)
                return true;
        }
        return false;
    };
    const auto regionName = [&](const QString& name, int16_t inBand, int16_t outside) {
        const int width = WidestText({name}, TextSize, false);
        label(160, waveEnters(160, 160 + width, inBand, inBand + 14) ? outside : inBand, name, DarkRed);
    };
    filledBox(115, 50, 300, 30, Cyan);
    regionName(QStringLiteral("Output Waveform Saturation Region."), 58, 34);
    filledBox(115, 152, 300, 30, Cyan);
    // Low in its band, under the input wave's troughs at the default bias.
    regionName(QStringLiteral("Output Waveform Clipping Region."), 166, 184);
    DrawLine(0, 114, 80, 0, 0, 72, Black);
    label(87, 80, QStringLiteral("+5V"), Blue);
    label(90, 145, QStringLiteral("0V"), Blue);
    label(445, 180, QStringLiteral("Vcc = 5V"), DarkRed);
    DrawNpnTransistor(370, 225, QString());
    DrawCommands(360, 225, QStringLiteral("R30 br50 bd27 r40"));
    DrawDot(360, 225, DarkYellow);
    label(350, 235, QStringLiteral("Vb"), DarkYellow);
    DrawDot(483, 252, Red);
    DrawSmallDot(439, 252, Black);
    label(475, 258, QStringLiteral("Ve"), Red);
    DrawResistorVertical(439, 255, QStringLiteral("e"), Red, 1000.0);
    filledBox(425, 310, 30, 3, Black);
    DrawSineWave(310, 230, 20, DarkYellow, 0);
    DrawSineWave(520, 255, 20, Red, 0);

    // The bias texts ride up with the bias.
    auto raised = [offset](double y) { return static_cast<int16_t>(roundHalfEven(y - offset)); };
    label(10, raised(130), QStringLiteral("Bias Voltage."), DarkGreen);
    // The bias value ends left of the axis's "0V" where a low bias brings
    // it to that row, else left of the waves and the axis; one too long for
    // that room prints smaller.
    const QString biasText = QStringLiteral("= ") + worked::typedText(BiasVoltage, voltageText);
    const int16_t biasY = raised(145);
    const int biasWidth = WidestText({biasText}, TextSize, false);
    const bool besideZero = std::abs(biasY - 145) < 14;
    const int16_t biasEnd = besideZero ? 87 : WavesLeft - 2;
    const auto biasX = static_cast<int16_t>(std::clamp(biasEnd - biasWidth, 0, 30));
    label(biasX, biasY, biasText, DarkGreen, false, FitSizeBefore(biasX, {biasText}, biasEnd, TextSize, false, 5));
    label(430, raised(130), QStringLiteral("Input Voltage (Vb)"), DarkYellow);
    label(430, raised(148), clipped ? QStringLiteral("Clipped") : QStringLiteral("Saturated"), Red);
    label(430, raised(160), QStringLiteral("Output Voltage(Ve)"), Red);

    // The input wave whole, the output cut at the 0 V line when clipped or
    // held SaturationHeight above it when saturated.
    double previousX = 0;
    double previousIn = -offset;
    double previousOut = -offset;
    for (int i = 1; i <= 560; ++i) {
        const double x = static_cast<double>(i) / 2;
        const double in = 30 * std::sin(-static_cast<double>(i) * RadiansPerDegree) - offset;
        double out = in;
        if (clipped && out > 0)
            out = 0;
        if (!clipped && out < -SaturationHeight)
            out = -SaturationHeight;
        DrawLine(0, WavesLeft + previousX, 151 + previousIn, -1, WavesLeft + x, 151 + in, DarkYellow);
        DrawLine(0, 115 + previousX, 151 + previousOut, -1, 115 + x, 151 + out, Red);
        previousX = x;
        previousIn = in;
        previousOut = out;
    }
}

// ---- Sub-topic 3: shifting the DC bias level ------------------------------------------

void TransistorConfigurations::DrawShiftingBias()
{
    captionActionButton();
    const bool emitterSelected = SwitchS1 != 0;

    // The lead to S1 leaves the emitter below its letter and steps up into
    // the contact.
    DrawCommands(149, 50, QStringLiteral("c0 r250 l80 d65 bd61 r76 m5,-6 bl81 bd77 r80 nr70 l250 bu97 r150"));
    DrawNpnTransistor(250, 150, QString());
    DrawResistorVertical(180, 70, QStringLiteral("1"), DarkGrey, 120000.0);
    DrawResistorVertical(180, 170, QStringLiteral("2"), DarkGrey, 120000.0);
    DrawResistorVertical(319, 191, QStringLiteral("3"), DarkGrey, 5600.0);
    label(250, 35, QStringLiteral("+12V"), DarkRed);
    DrawCapacitor(100, 150, QStringLiteral("1"), DarkGrey, 4.7e-8, 0);
    DrawDot(50, 150, DarkBlue);
    DrawCommands(54, 150, QStringLiteral("c0 r45 br81 d30 bd45 d22 bu95 u30 bu45 u27 br50 bd100 d50 r170"));
    for (const auto& [x, y] : {std::pair{319, 50}, {180, 150}, {180, 247}, {319, 247}, {180, 50}, {245, 247}})
        DrawSmallDot(x, y, Black);
    DrawEarth(245, 247);

    DrawCommands(26, 60, QStringLiteral("d50 r120"));
    dottedLine(26, 80, 120, Black);
    scaleTexts({{"7", {10, 60}}, {"5.5", {5, 75}}, {"4", {10, 90}}, {"0", {10, 105}}, {"Time.", {120, 110}}});
    DrawLine(0, 50, 112, 0, 50, 30, DarkBlue);

    DrawCommands(26, 180, QStringLiteral("d55 r120"));
    dottedLine(26, 200, 120, DarkGrey);
    scaleTexts({{"7.5", {5, 180}}, {"6", {10, 195}}, {"4.5", {5, 210}}, {"0", {10, 230}}, {"Time.", {120, 235}}});
    DrawLine(0, 122, 188, 0, 50, -30, Red);
    label(210, 135, QStringLiteral("+6V DC"), Blue);

    DrawCommands(436, 60, QStringLiteral("c0 d50 r120"));
    dottedLine(436, 80, 120, DarkGrey);
    scaleTexts({{"6.8", {415, 60}}, {"5.3", {415, 75}}, {"3.8", {415, 90}}, {"0", {420, 105}}, {"Time.", {530, 110}}});
    DrawLine(0, 450, 100, 0, -70, 60, DarkGreen);
    label(325, 180, QStringLiteral("+5.3V DC"), Blue);

    levelWave(30, 80, DarkBlue);
    levelWave(30, 200, Red);
    levelWave(440, 80, DarkGreen);

    DrawCommands(336, 255, QStringLiteral("c0 d50 r120"));
    scaleTexts({{"Time.", {430, 305}}, {"0", {320, 300}}});
    if (emitterSelected) {
        dottedLine(336, 275, 120, DarkGrey);
        scaleTexts({{"6.8", {315, 255}}, {"5.3", {315, 270}}, {"3.8", {315, 285}}});
        levelWave(335, 275, DarkGreen);
    } else {
        dottedLine(336, 270, 120, DarkGrey);
        scaleTexts({{"7.5", {315, 250}}, {"6", {315, 265}}, {"4.5", {315, 280}}});
        levelWave(335, 270, Red);
    }
    label(120, 275, QStringLiteral("Selected Output Waveform."), DarkMagenta, true);

    DrawChangeoverSwitchLeft(430, 185, SwitchS1);
    DrawLine(0, 430, 185, 0, 40, 0, Black);
    DrawDot(474, 185, DarkRed);
    label(440, 160, QStringLiteral("S1"), DarkMagenta, true);
}

// ---- Sub-topic 4: the common emitter amplifier ----------------------------------------

void TransistorConfigurations::DrawCommonEmitter()
{
    // Each step carries on from the last; one that cannot be worked out
    // leaves the steps after it unworkable too.
    const WorkedResult base = singleResult(R2 * (AmplifierSupply / (static_cast<double>(R1) + R2)));
    const WorkedResult emitter = base ? singleResult(*base - AmplifierDrop) : base;
    const WorkedResult current = emitter ? quotientResult(*emitter, R4) : emitter;
    const WorkedResult collectorDrop = current ? productResult(*current, R3) : current;
    const WorkedResult collectorEmitter =
        collectorDrop ? singleResult(AmplifierSupply - (static_cast<double>(*collectorDrop) + *emitter)) : collectorDrop;
    // The output is the supply less R3's drop, worked from the current (the
    // same as VCE + VE, without the figures a sum of near values loses).
    const WorkedResult output =
        collectorEmitter ? singleResult(AmplifierSupply - static_cast<double>(*current) * R3) : collectorEmitter;

    DrawCommands(69, 50, QStringLiteral("c0 r300 l100 d20 bd177 r80 nr20 l250 bu97 r150"));
    DrawNpnTransistor(200, 150, QString());
    DrawCapacitor(50, 150, QStringLiteral("1"), Black, 1e-7, 0);
    DrawDot(46, 150, DarkYellow);
    label(10, 140, QStringLiteral("Input."), DarkGrey);
    DrawCommands(54, 150, QStringLiteral("c0 br76 d30 bd45 d22 bu95 u30 bu45 u27 "));
    DrawCommands(269, 120, QStringLiteral("c0 r100"));
    DrawDot(373, 120, DarkRed);
    label(200, 35, QStringLiteral("+") + voltageText(AmplifierSupply), DarkRed);
    DrawResistorVertical(130, 67, QStringLiteral("1"), DarkYellow, worked::typedText(R1, resistanceText));
    DrawResistorVertical(130, 170, QStringLiteral("2"), DarkYellow, worked::typedText(R2, resistanceText));
    // The base voltage ends clear of the transistor's "b".
    const QString baseText = resultText(base, voltageText);
    label(static_cast<Int16>(std::min(155, 212 - WidestText({baseText}, TextSize, false))), 135, baseText, DarkYellow);
    DrawResistorVertical(269, 191, QStringLiteral("4"), DarkMagenta, worked::typedText(R4, resistanceText));
    label(280, 180, QStringLiteral("Ie = ") + resultText(current, currentText), DarkBlue);
    DrawResistorVertical(269, 67, QStringLiteral("3"), Red, worked::typedText(R3, resistanceText));
    for (int y : {169, 248, 50, 120, 169})
        DrawLine(0, 390, y, 0, 20, 0, DarkGrey);
    DrawVerticalDimension(400, 247, 31, DarkGreen, -1, resultText(emitter, voltageText), 0, -1);
    DrawVerticalDimension(400, 120, 27, Red, -1, resultText(collectorDrop, voltageText), 0, -1);
    DrawVerticalDimension(400, 169, 17, Blue, -1, resultText(collectorEmitter, voltageText), 0, -1);
    label(420, 110, QStringLiteral("Output = ") + resultText(output, voltageText), DarkRed);
    for (const auto& [x, y] : {std::pair{130, 50}, {269, 50}, {269, 120}, {130, 150}, {130, 247}, {269, 247}})
        DrawSmallDot(x, y, Black);

    const int16_t baseEnd =
        fraction(20, 270, QStringLiteral("Base V"), DarkYellow, true, QStringLiteral("12"), QStringLiteral("R1 + R2"), true);
    label(baseEnd + 10, 270, Times + QStringLiteral(" R2"), DarkYellow, true);
    label(20, 295, QStringLiteral("Emitter V = Base V - 0.6"), DarkMagenta, true);
    fraction(280, 270, QStringLiteral("Emitter I"), DarkBlue, true, QStringLiteral("Emitter V"), QStringLiteral("R4"), true);
    label(280, 295, QStringLiteral("Collector V = 12 - (Emitter I ") + Times + QStringLiteral(" R3)"), DarkRed, true);

    // Each step from the values the window holds, each carried on with the
    // figures the next step needs; a step that could not be worked out
    // prints its word.
    CalculationsPage page(*this, AmplifierPage);
    const StepTexts baseStep
        = step({typed(AmplifierSupply), typed(R1), typed(R2)},
               [](const double* v) { return v[0] / (v[1] + v[2]) * v[2]; }, base, {voltageText, ResultForm::Restated});
    calcFraction(10, 25, QStringLiteral("Base V"), true, baseStep.operands[0],
                 baseStep.operands[1] + QStringLiteral(" + ") + baseStep.operands[2],
                 Times + QStringLiteral(" ") + baseStep.operands[2] + baseStep.tail());
    const StepTexts emitterStep = base
                                      ? step({*base, typed(AmplifierDrop)}, [](const double* v) { return v[0] - v[1]; },
                                             emitter, {voltageText, ResultForm::Restated})
                                      : StepTexts::failed({base.failure, numberText(AmplifierDrop)}, emitter.failure);
    calcText(10, 50, QStringLiteral("Emitter V = ") + emitterStep.operands[0] + QStringLiteral(" - ")
                         + emitterStep.operands[1] + emitterStep.tail());
    const StepTexts currentStep = emitter ? step({*emitter, typed(R4)}, [](const double* v) { return v[0] / v[1]; },
                                                 current, {currentText, ResultForm::Restated})
                                          : StepTexts::failed({emitter.failure, worked::typedText(R4, numberText)}, current.failure);
    calcFraction(10, 75, QStringLiteral("Emitter I"), true, currentStep.operands[0], currentStep.operands[1],
                 currentStep.tail());
    const StepTexts outputStep
        = current
              ? step({typed(AmplifierSupply), *current, typed(R3)}, [](const double* v) { return v[0] - v[1] * v[2]; },
                     output, {voltageText, ResultForm::Restated})
              : StepTexts::failed({numberText(AmplifierSupply), current.failure, worked::typedText(R3, numberText)}, output.failure);
    calcTextInside(10, 100,
                   QStringLiteral("Collector V = ") + outputStep.operands[0] + QStringLiteral(" - (")
                       + outputStep.operands[1] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                       + outputStep.operands[2] + QStringLiteral(")") + outputStep.tail());
}
