#include "topics/electrical/Oscillators.h"

#include "library/AmplifierSymbols.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/FigureScale.h"
#include "library/Formulas.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/WorkedRows.h"
#include "library/WorkedStep.h"
#include "library/TextFitting.h"
#include "library/SourceSymbols.h"
#include "library/TextPrinting.h"
#include "library/TransistorSymbols.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "shell/TopicForm.h"
#include "topics/electrical/ClearLabels.h"
#include "topics/electrical/DimensionLabels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using worked::calcFraction;
using worked::calcMarkup;
using worked::calcText;
using worked::fraction;
using worked::label;
using worked::markup;

namespace {

// The single-precision pi of the worked examples, named "pi" on the page.
constexpr double Pi = std::numbers::pi;
const QString Times = QStringLiteral(" \u00D7 ");
const QString Beta = QStringLiteral("\u00DF");

QString frequencyText(double hertz)
{
    return unitText<valueKinds::FormatFrequencyPrefixed>(hertz);
}

QString N(double value)
{
    return numberText(value);
}

// One sine cycle, rising first; its height is kept within the picture.
void wave(Int16 x, Int16 y, double amplitude, int32_t colour)
{
    constexpr double Highest = 100;
    int16_t xs = x;
    int16_t ys = y;
    DrawSineWave(xs, ys, std::clamp(amplitude, -Highest, Highest), colour, 0);
}

// The x where the picture's print position stands, without TextOffsetX.
int16_t currentLogicalX()
{
    return CurrentPicture ? static_cast<int16_t>(std::lround(CurrentPicture->currentX() - TextOffsetX)) : 0;
}

// A vertical dimension rising from (x, y) with its label in the gap,
// arrowhead at the top only.
void rising(double x, double y, double halfLength, int32_t colour, const QString& text, bool centred = false)
{
    DrawVerticalDimension(x, y, halfLength, colour, centred ? -1 : 0, text, 0, -1);
}

// A symbol's value text centred on `centre` and kept between the drawing x's
// `left` and `right`: a size or more smaller (down to 4) where it is wider
// than that room, then moved sideways as far as the room asks.
struct CentredValue {
    int16_t shift = 0;
    int16_t size = 7;
};
CentredValue centredBetween(int centre, const QString& text, int left, int right, int16_t size = 7)
{
    constexpr int Margin = 2;
    const int16_t fitted = FitSizeBefore(static_cast<int16_t>(left + Margin), {text},
                                         static_cast<int16_t>(right - Margin), size, false, 4);
    const int width = MarkupWidth(text, fitted, false).value_or(0);
    const int wanted = centre - width / 2;
    const int placed = std::max(left + Margin, std::min(wanted, right - Margin - width));
    return {static_cast<int16_t>(placed - wanted), fitted};
}

// The frequency 1 / (2 pi sqrt(L C)) of a tuned circuit; undefined unless
// L C is positive.
WorkedResult resonantFrequency(double l, double c)
{
    const double lc = static_cast<double>(l) * c;
    if (!(lc > 0))
        return {std::nullopt, undefinedText()};
    return quotientResult(1.0, std::sqrt(lc) * 2 * static_cast<double>(Pi));
}

} // namespace

// ---- Sub-topic 0: positive feedback ----------------------------------------------

void Oscillators::DrawPositiveFeedback()
{
    const double vin = InputVoltage;
    const double av = AmplifierGain;
    const double percent = FeedbackPercent;

    DrawLine(0, 20, 115, 0, 530, 0, Black);
    DrawLine(0, 20, 145, 0, 530, 0, Black);
    DrawDot(20, 115, DarkGreen);
    DrawDot(20, 145, DarkGreen);
    DrawDot(550, 115, Red);
    DrawDot(550, 145, Red);
    for (Int16 x : {50, 210, 535}) {
        DrawArrowRight(x, 115, Black, 7);
        DrawArrowRight(x, 145, Black, 7);
    }
    for (Int16 x : {180, 430}) {
        DrawArrowLeft(x, 210, Black, 7);
        DrawArrowLeft(x, 250, Black, 7);
    }
    const auto block = [](double x, double y, double w, double h, int32_t fill, int32_t outline) {
        DrawLine(0, x, y, 0, w, h, fill, QStringLiteral("BFS"));
        DrawLine(0, x, y, 0, w, h, outline, QStringLiteral("B"));
    };
    block(70, 110, 100, 40, Green, DarkGreen);
    block(250, 100, 220, 60, Yellow, Red);
    block(250, 200, 120, 60, Cyan, Blue);
    label(85, 120, QStringLiteral("Input stage"), Black, true);
    label(70, 75, QStringLiteral("Combines input and"), DarkGrey);
    label(70, 90, QStringLiteral("feedback waveforms."), DarkGrey);
    label(318, 120, QStringLiteral("Main Amplifier"), Black, true);
    label(300, 65, QStringLiteral("Provides voltage gain to"), DarkGrey);
    label(300, 80, QStringLiteral("compensate for circuit losses."), DarkGrey);
    label(280, 215, QStringLiteral("Feedback"), Black, true);
    label(285, 230, QStringLiteral("network"), Black, true);
    label(230, 270, QStringLiteral("Determines level of positive feedback"), DarkGrey);
    label(230, 285, QStringLiteral("and 360\u00B0 phase adjustment."), DarkGrey);
    DrawCommands(100, 150, QStringLiteral("c0 d100 r150 br120 r120 u105"));
    DrawCommands(140, 150, QStringLiteral("c0 d60 r110 br120 r110, u95"));

    // The worked values, each held in full.  A loop gain of exactly 1 leaves
    // the new gain undefined; above 1 the formula turns negative, but the
    // stage oscillates or saturates and has no steady gain to show.
    double vout0 = 0;
    assignStep(vout0, productStep(vin, av));
    const double vs = vout0 == 0 ? 1.0 : vout0;
    double vfb = 0;
    assignStep(vfb, singleStep(static_cast<double>(vin) * av * (static_cast<double>(percent) / 100)));
    // The feedback marker prints the feedback voltage at the display's
    // figures, as the page rounds it (8.28, not 8.279527).
    const QString vfbText = numberText(vfb);
    double veff = 0;
    assignStep(veff, singleStep(static_cast<double>(vfb) + vin));
    const double loopGain = static_cast<double>(av) * static_cast<double>(percent) / 100;
    const bool runaway = loopGain > 1;
    const WorkedResult newGain
        = runaway ? WorkedResult{std::nullopt, QStringLiteral("none: the stage oscillates or saturates")}
                  : quotientResult(av, 1 - loopGain);
    const WorkedResult newOutput = newGain ? productResult(*newGain, vin) : failedWith(newGain);
    // The original output's wave is 40 units high; every wave keeps to the
    // room about its axis, which a gain below 1 or a large new gain needs.
    const double k = figurescale::scaleWithin({{40, vs},
                                              {30, vin},
                                              {40, vfb},
                                              {40, veff},
                                              {55, vout0},
                                              {55, newOutput.value.value_or(0.0)}})
                        .value_or(0.0);

    label(380, 50, QStringLiteral("Original Output was ") + voltageText(vout0) + QStringLiteral("p-p"), DarkCyan);
    label(200, 180,
          QStringLiteral("Feedback @ ") + worked::typedText(percent, decimalText) + QStringLiteral("% = +")
              + voltageText(vfb) + QStringLiteral("p-p"),
          DarkMagenta);
    label(250, 303,
          runaway ? QStringLiteral("Av") + Times + Beta + QStringLiteral(" over 1: the stage oscillates or saturates")
                  : QStringLiteral("Original gain Av was ") + worked::typedText(av, decimalText)
                        + QStringLiteral(" now increased to ")
                        + resultText(newGain, decimalText),
          DarkRed);
    // A typed input of many figures stands left of its marker, clear of the
    // input stage's block.
    dimensions::verticalBetween(20, 143, 5, DarkGreen, worked::typedText(vin, voltageText), -60, 70);
    // Markers kept clear of the blocks and the feedback wave beside them.
    dimensions::verticalBetween(190, 145, 7, DarkBlue, voltageText(veff), 172, 248);
    if (newOutput)
        rising(500, 145, 7, Red, voltageText(*newOutput));
    dimensions::verticalBetween(160, 250, 12, DarkMagenta, vfbText, 102, 203);

    label(-20, 10, QStringLiteral("Original Output = Input") + Times + QStringLiteral("Av"), DarkCyan);
    label(-20, 25,
          QStringLiteral("Feedback = Input") + Times + QStringLiteral("Av") + Times + QStringLiteral("Feedback %."),
          DarkMagenta);
    fraction(-20, 45, QStringLiteral("New Av"), DarkRed, true, QStringLiteral("Av"),
             QStringLiteral("1 - (Av") + Times + Beta + QStringLiteral(")"));
    label(320, 10, QStringLiteral("Effective Input = Input + ") + Beta, DarkBlue);
    label(320, 25, QStringLiteral("New Output = Input voltage") + Times + QStringLiteral("New Av"), Red);
    label(-20, 260, Beta + QStringLiteral(" = amount of feedback."), Black);
    fraction(-20, 280, QString(), Black, true, QStringLiteral("Feedback %"), QStringLiteral("100"));
    label(-20, 300, QStringLiteral("Av = Stage gain."), Black);

    {
        // Each row is worked from the typed values and the true values of
        // the rows before it; the feedback fraction is the typed percentage
        // over 100, printed as typed.
        CalculationsPage page(*this, 234);
        using worked::ResultForm;
        using worked::step;
        using worked::typedTrue;
        const double vinTrue = worked::typedValue(vin);
        const double avTrue = worked::typedValue(av);
        const double betaTrue = worked::typedValue(percent) / 100;
        const worked::Format asTyped = [](double value) { return worked::typedText(value, worked::plainNumber); };
        const worked::Operand beta = worked::typed(betaTrue, asTyped);
        const auto product = [](const double* v) { return v[0] * v[1]; };
        const worked::StepTexts original = step({typedTrue(vin), typedTrue(av)}, product, vinTrue * avTrue,
                                                {voltageText, ResultForm::Restated});
        calcText(10, 30,
                 QStringLiteral("Original Output = ") + original.operands[0] + Times + original.operands[1]
                     + original.tail());
        const worked::StepTexts betaRow = step({typedTrue(percent), 100.0},
                                               [](const double* v) { return v[0] / v[1]; }, betaTrue, asTyped);
        const int16_t end = calcFraction(10, 60, Beta, true, betaRow.operands[0], betaRow.operands[1]);
        calcText(static_cast<Int16>(end + 5), 60, betaRow.tail());
        const worked::StepTexts feedback
            = step({typedTrue(vin), typedTrue(av), beta}, [](const double* v) { return v[0] * v[1] * v[2]; },
                   vinTrue * avTrue * betaTrue, {voltageText, ResultForm::Restated});
        calcText(10, 90,
                 QStringLiteral("Feedback = ") + feedback.operands[0] + Times + feedback.operands[1] + Times
                     + feedback.operands[2] + feedback.tail());
        // The new gain, worked from the typed values where it can be.
        const double newGainTrue = avTrue / (1 - avTrue * betaTrue);
        const worked::StepTexts gain
            = step({typedTrue(av), typedTrue(av), beta}, [](const double* v) { return v[0] / (1 - v[1] * v[2]); },
                   newGain ? worked::StepResult(newGainTrue) : worked::StepResult(newGain));
        const int16_t gainEnd = calcFraction(10, 120, QStringLiteral("New Av"), true, gain.operands[0],
                                             QStringLiteral("1 - (") + gain.operands[1] + Times + gain.operands[2]
                                                 + QStringLiteral(")"));
        // The word of a gain that cannot be worked out is long: a size
        // smaller where it would run past the page's edge.
        const QString newGainText = QStringLiteral("= ") + gain.result;
        const auto gainX = static_cast<Int16>(gainEnd + 10);
        label(gainX, 120, newGainText, worked::CalcColour, false,
              FitSizeCode(gainX, {newGainText}, worked::TextSize, false, 6));
        const worked::StepTexts effective
            = step({typedTrue(vin), static_cast<double>(vfb)}, [](const double* v) { return v[0] + v[1]; },
                   vinTrue + static_cast<double>(vfb), {voltageText, ResultForm::Restated});
        calcText(10, 150,
                 QStringLiteral("Effective Input = ") + effective.operands[0] + QStringLiteral(" + ")
                     + effective.operands[1] + effective.tail());
        if (runaway) {
            calcText(10, 180, QStringLiteral("New Output = ") + newOutput.failure);
        } else {
            const worked::StepTexts output
                = step({typedTrue(vin), newGain ? worked::Operand(newGainTrue) : worked::Operand(newGain)}, product,
                       newOutput ? worked::StepResult(vinTrue * newGainTrue) : worked::StepResult(newOutput),
                       {voltageText, ResultForm::Restated});
            calcText(10, 180,
                     QStringLiteral("New Output = ") + output.operands[0] + Times + output.operands[1] + output.tail());
        }
    }

    wave(20, 180, k * vin, DarkGreen);
    wave(205, 230, k * vfb, DarkMagenta);
    wave(210, 80, k * veff, DarkBlue);
    wave(520, 240, k * vout0, DarkCyan);
    if (newOutput)
        wave(520, 240, k * *newOutput, Red);
}

// ---- Sub-topic 1: the RF variable-frequency oscillator ------------------------------

void Oscillators::DrawRfOscillator()
{
    DrawLine(0, 100, 45, 0, 330, 0, Black);
    DrawLine(0, 100, 295, 0, 330, 0, Black);
    DrawDot(430, 45, DarkRed);
    DrawDot(430, 295, Black);
    label(410, 30, QStringLiteral("Vcc"), DarkRed);
    label(410, 300, QStringLiteral("0V"), Black);
    DrawCommands(100, 45, QStringLiteral("c0 d29 bd41 d50 nr50 d50 bd40 d40 r50 u40 bu40 u135 r55 bd45 l30 d40 r30"));
    DrawCommands(239, 60, QStringLiteral("c0 r30 nu15 r42 br88 bd77 l59 l71 u10 l30 r71 u20"));
    DrawCommands(269, 192, QStringLiteral("c0 d18 r61 bd50 d35 l61 u40"));
    DrawDot(400, 137, DarkYellow);
    wave(460, 95, 30, DarkYellow);
    wave(490, 95, 30, DarkYellow);
    label(340, 55, QStringLiteral("User Frequency"), Red);
    label(340, 67, QStringLiteral("Tuning"), Red);
    wave(160, 180, -5, DarkYellow);
    wave(190, 180, -5, DarkYellow);

    DrawNpnTransistor(200, 165, QStringLiteral("T1"));
    DrawCapacitorVertical(310, 61, QStringLiteral("1"), Red, worked::typedText(CapacitanceC, capacitanceText),
                          CapacitanceC);
    // The tuning arrow runs through the plates left of their middle, so
    // that an electrolytic's "+" above the right of them stands clear.
    DrawLineAtAngle(0, 290, 105, 45, 60, Red, -1);
    // The coils' symbols name them; L1's value stands under its name.
    DrawInductorVertical(239, 60, 0, QStringLiteral("1"), 4, Black, 0);
    // A long value ends before the tuning arrow: a size or two smaller.
    dimensions::printBefore(245, 100, worked::typedText(InductanceL1, inductanceText), DarkBlue, 287, worked::TextSize,
                            5, 9, false);
    DrawInductorVertical(205, 80, -1, QStringLiteral("2"), 2, Black, 0);
    DrawResistorVertical(100, 61, QStringLiteral("1"), Black, 0.0);
    DrawResistorVertical(100, 210, QStringLiteral("2"), Black, 0.0);
    DrawResistorVertical(269, 210, QStringLiteral("3"), Black, 0.0);
    DrawCapacitorVertical(150, 210, QStringLiteral("2"), Black, 0);
    DrawCapacitorVertical(330, 210, QStringLiteral("3"), Black, 0);
    DrawDot(195, 87, DarkGreen);
    DrawDot(250, 120, DarkGreen);
    DrawEarth(220, 295);
    for (auto [x, y] : {std::pair{269, 45}, {269, 60}, {269, 127}, {269, 137}, {269, 210}, {100, 165}, {150, 165},
                        {150, 295}, {220, 295}, {269, 295}, {330, 295}})
        DrawSmallDot(static_cast<Int16>(x), static_cast<Int16>(y), Black);

    label(440, 153, QStringLiteral("1"), DarkYellow, true);
    label(375, 160, QStringLiteral("f = "), DarkYellow, true);
    DrawLine(0, 400, 168, 0, 100, 0, DarkYellow);
    label(400, 173, QStringLiteral("2 \u00D7 pi   L1 \u00D7 C1"), DarkYellow, true);
    DrawCommands(435 - TextSizeIncrease, 184, QStringLiteral("c6 m+3,+3 m+5,-15 R53"));

    const WorkedResult f = resonantFrequency(InductanceL1, CapacitanceC);
    assignResult(OscillatorFrequency, f);
    // L1 and C1 as typed (2.655, not 2.66), as the page's step prints them.
    const worked::StepTexts fRow
        = f ? worked::step({worked::typed(InductanceL1), worked::typed(CapacitanceC)},
                           [](const double* v) { return 1 / (std::sqrt(v[0] * v[1]) * 2 * std::numbers::pi); }, f,
                           {frequencyText, worked::ResultForm::Restated})
            : worked::StepTexts::failed({worked::typedText(InductanceL1, worked::plainNumber),
                                         worked::typedText(CapacitanceC, worked::plainNumber)},
                                        f.failure);
    label(420, 200, QStringLiteral("f = ") + resultText(f, frequencyText), DarkYellow, true, 10);

    CalculationsPage page(*this, 148);
    calcText(10, 25, QStringLiteral("f = "));
    const int16_t end = calcText(30, 35,
                                 QStringLiteral("2") + Times + QStringLiteral("pi") + QStringLiteral(" \u00D7   ")
                                     + fRow.operands[0] + Times + fRow.operands[1]);
    const int16_t width = static_cast<int16_t>(end - 50);
    DrawLine(0, 30, 30, 0, width, 0, worked::CalcColour);
    calcText(static_cast<Int16>(30 + width + 10), 25, fRow.tail());
    calcText(static_cast<Int16>(width / 2 + 50), 15, QStringLiteral("1"));
    DrawCommands(80 - TextSizeIncrease, 45, QStringLiteral("c9 m+3,+3 m+5,-15"));
    DrawLine(-2, 0, 0, 0, static_cast<double>(width - 60), 0, worked::CalcColour);
}

// ---- Sub-topic 2: the phase-shift oscillator -----------------------------------------

void Oscillators::DrawPhaseShiftOscillator()
{
    const double r = ResistanceR;
    const double c = CapacitanceC;
    DrawLine(0, 350, 45, 0, 169, 0, Black);
    DrawLine(0, 170, 295, 0, 349, 0, Black);
    DrawDot(519, 45, DarkRed);
    DrawDot(519, 295, Black);
    label(505, 30, QStringLiteral("Vcc"), DarkRed);
    label(505, 300, QStringLiteral("0V"), Black);
    DrawCommands(350, 45,
                 QStringLiteral("c0 d30 bd40 d50 nd50 l40 bl40 l20 nd50 l40 bl40 l20 d50 bd50 d30 r100 nu30 r100 "
                                "nu30 r69 u35 bu40 u20 bu70 u20 bu40 u25 bd165 r61 bd50 d35"));
    DrawCommands(419, 120, QStringLiteral("c0 l360 d45 r20 br40 r35"));
    DrawNpnTransistor(350, 165, QStringLiteral("T1"));
    DrawResistorVertical(419, 61, QStringLiteral("c"), Black, 0.0);
    DrawResistorVertical(350, 61, QStringLiteral("b"), Black, 0.0);
    DrawResistorVertical(150, 210, QStringLiteral("1"), Black, worked::typedText(r, resistanceText));
    DrawResistorVertical(250, 210, QStringLiteral("2"), Black, worked::typedText(r, resistanceText));
    DrawResistorVertical(350, 210, QStringLiteral("3"), Black, 0.0);
    label(360, 240, QStringLiteral("Rin"), Black);
    // Each capacitor's value stays between the wires either side of it (the
    // ladder's nodes, the Vin and Vout markers): C3's room, up to the Vout
    // marker, sets the size of all three; each is moved sideways only as far
    // as its own room asks.
    const QString cText = worked::typedText(c, capacitanceText);
    const std::array<std::pair<int, int>, 3> rooms{{{32, 148}, {152, 248}, {252, 318}}};
    const int16_t cSize = centredBetween(297, cText, rooms[2].first, rooms[2].second).size;
    for (int n = 0; n < 3; ++n) {
        const int left = 70 + 100 * n;
        const CentredValue place = centredBetween(left + 27, cText, rooms[n].first, rooms[n].second, cSize);
        DrawCapacitor(static_cast<Int16>(left), 165, QString::number(n + 1), Black, cText, c, -1, place.shift,
                      place.size);
    }
    DrawResistorVertical(419, 210, QStringLiteral("e"), Black, 0.0);
    DrawCapacitorVertical(480, 210, QStringLiteral("e"), Black, 0);
    DrawHorizontalDimension(80, 110, 150, Red, QStringLiteral("Positive feedback"), -1, 0);
    rising(30, 295, 56, DarkRed, QStringLiteral("Vin"));
    rising(320, 295, 56, DarkBlue, QStringLiteral("Vout"), true);
    DrawLine(2, 30, 165, 0, 20, 0, DarkGrey);
    DrawLine(2, 30, 295, 0, 100, 0, DarkGrey);
    // The bounds of the three RC sections, down to the phase markers; they
    // start below the resistor labels so as not to cross them.
    for (double x : {70.0, 170.0, 270.0, 370.0})
        DrawLine(2, x, 252, 0, 0, 58, LightGrey);

    // f = 1 / (2 pi R C sqrt 6); each section shifts the phase by
    // arctan(1 / (2 pi f R C)), the same for any R and C.
    const WorkedResult f = quotientResult(1.0, 2 * static_cast<double>(Pi) * r * c * std::sqrt(6.0));
    assignResult(OscillatorFrequency, f);
    label(-20, 50, QStringLiteral("f = ") + resultText(f, frequencyText), DarkYellow, true);
    WorkedResult phase = failedWith(f);
    if (f) {
        const double turn = 2 * static_cast<double>(Pi) * *f * r * c;
        phase = turn != 0 ? singleResult(std::atan(1 / turn) / (std::numbers::pi / 180))
                          : WorkedResult{std::nullopt, undefinedText()};
    }
    const QString phaseText = resultText(phase, angleDegreesText);
    label(200, 50, QStringLiteral(" = ") + phaseText, DarkMagenta, true);
    for (double x : {71.0, 171.0, 271.0})
        DrawHorizontalDimension(x, 308, 47, DarkMagenta, phaseText, -1, -1);
    wave(470, 85, 30, Blue);
    wave(500, 85, 30, Blue);
    DrawLine(0, 420, 130, 0, 70, 0, Black);
    DrawDot(490, 130, Blue);
    DrawEarth(440, 295);
    for (auto [x, y] : {std::pair{419, 45}, {419, 120}, {419, 129}, {419, 209}, {150, 165}, {250, 165}, {350, 165},
                        {250, 295}, {350, 295}, {419, 295}, {440, 295}, {480, 295}})
        DrawSmallDot(static_cast<Int16>(x), static_cast<Int16>(y), Black);

    label(70, 8, QStringLiteral("1"), DarkYellow, true);
    label(-20, 15, QStringLiteral("f = "), DarkYellow, true);
    DrawLine(0, 10, 23, 0, 125 - 5 * TextSizeIncrease, 0, DarkYellow);
    const int16_t denominatorEnd
        = label(10, 28,
                QStringLiteral("2") + Times + QStringLiteral("pi") + Times + QStringLiteral("R") + Times
                    + QStringLiteral("C") + QStringLiteral(" \u00D7   6"),
                DarkYellow, true);
    DrawCommands(denominatorEnd - 20, 39, QStringLiteral("c6 m+3,+3 m+5,-15 R20"));
    fraction(200, 20, QStringLiteral("\u00F8 = tansup(-1)"), DarkMagenta, false, QStringLiteral("1"),
             QStringLiteral("2") + Times + QStringLiteral("pi") + Times + QStringLiteral("f") + Times
                 + QStringLiteral("C") + Times + QStringLiteral("R"),
             true);
    const int16_t betaEnd = fraction(-20, 80, QStringLiteral("Positive feedback ") + Beta, Red, true,
                                     QStringLiteral("Vout"), QStringLiteral("Vin"), true);
    // The ladder passes a 29th of its input: the attenuation of 29 is made
    // up by the stage gain.
    label(static_cast<Int16>(betaEnd + 10), 80, QStringLiteral("= 1/29"), Red, true);

    // R and C as typed, f carried with the figures the phase needs.
    CalculationsPage page(*this, 148);
    const worked::StepTexts frequencyRow = worked::step(
        {worked::typed(r), worked::typed(c)}, [](const double* v) { return 1 / (2 * std::numbers::pi * v[0] * v[1] * std::sqrt(6.0)); }, f,
        {frequencyText, worked::ResultForm::Restated, QStringLiteral("= ")});
    calcText(10, 25, QStringLiteral("f = "));
    const int16_t end = calcText(50, 35,
                                 QStringLiteral("2") + Times + QStringLiteral("pi") + Times + frequencyRow.operands[0]
                                     + Times + frequencyRow.operands[1] + QStringLiteral(" \u00D7   ") + N(6));
    const int16_t width = static_cast<int16_t>(end - 50);
    // The fraction's bar and the root sign over its last factor go as far
    // as the numbers do; the result follows the sign.
    {
        const PictureBox::TextStrokes partOfText;
        DrawLine(0, 50, 30, 0, width, 0, worked::CalcColour);
    }
    calcText(static_cast<Int16>(width / 2 + 50), 15, QStringLiteral("1"));
    {
        const PictureBox::TextStrokes partOfText;
        DrawCommands(end - 18, 45, QStringLiteral("c9 m+3,+3 m+5,-15 r12"));
    }
    // A frequency of many figures (a tiny C) that would run off the page
    // even at the smallest size is restated under the fraction, and the
    // phase's working moves down to make room.
    const QString tail = frequencyRow.tail();
    const auto tailX = static_cast<int16_t>(currentLogicalX() + 10);
    const int tailWidth = WidestText({tail}, 6, false);
    const bool besideFits = tailWidth <= 30000 && FitRightEdge(tailX, static_cast<int16_t>(tailWidth), 4) == tailX;
    if (besideFits)
        worked::calcTextInside(tailX, 25, tail);
    else
        worked::calcTextInside(50, 52, tail);
    const int16_t phaseY = besideFits ? 60 : 80;
    const worked::StepTexts phaseRow = worked::step(
        {worked::Operand(f), worked::typed(r), worked::typed(c)},
        [](const double* v) {
            return std::atan(1 / (2 * std::numbers::pi * v[0] * v[1] * v[2])) * 180 / std::numbers::pi;
        },
        phase, angleDegreesText);
    calcFraction(10, phaseY, QStringLiteral("phase = tansup(-1)"), false, QStringLiteral("1"),
                 QStringLiteral("2") + Times + QStringLiteral("pi") + Times + phaseRow.operands[0] + Times
                     + phaseRow.operands[1] + Times + phaseRow.operands[2],
                 phaseRow.tail());
}

// ---- Sub-topic 3: the Wien bridge oscillator ------------------------------------------

void Oscillators::DrawWienBridgeOscillator()
{
    const bool frequencyMode = WienFrequencyMode != 0;
    setTriggerCaption(0, frequencyMode ? QStringLiteral("RC values") : QStringLiteral("Change Freq"));

    DrawOpAmp(300, 105);
    const QString rText = worked::typedText(ResistanceR, resistanceText);
    const QString cText = worked::typedText(CapacitanceC, capacitanceText);
    // Long values kept clear: C1's before the Vin marker, R2's before C2, and
    // C2's before the Vout marker (its unit under its number where even
    // the smallest size is too wide).
    DrawResistor(240, 65, QStringLiteral("1"), DarkMagenta, rText);
    const CentredValue c1Place = centredBetween(367, cText, 312, 406);
    DrawCapacitor(340, 65, QStringLiteral("1"), DarkMagenta, cText, CapacitanceC, 0, c1Place.shift, c1Place.size);
    DrawResistorVertical(150, 200, QStringLiteral("2"), DarkYellow, rText, 213);
    DrawCapacitorVertical(225, 200, QStringLiteral("2"), DarkYellow, QString(), CapacitanceC);
    dimensions::printBefore(240, 228, cText, DarkYellow, 283, 7, 4, 8, false);
    DrawResistorVertical(450, 140, QStringLiteral("3"), Black, 0.0);
    DrawResistorVertical(450, 200, QStringLiteral("4"), Black, 0.0);
    DrawCommands(240, 65, QStringLiteral("c0 l52 d95 nr90 d35 l38 d15 bd40 d20 r75 nr295 u20 bu40 u15 l37 u120"));
    DrawCommands(300, 65,
                 QStringLiteral("c0 r40 br40 r70 d75 nl70 nr70 d10 bd40 d20 bd40 nd20 bu40 u10 l200 u80 r40"));
    DrawCommands(460, 130, QStringLiteral("c2 u95 l70 bl120 l70 d120 r80"));
    DrawArrowRight(280, 155, DarkGreen, 7);
    label(280, 30, QStringLiteral("Positive feedback"), DarkGreen);
    DrawCommands(440, 190, QStringLiteral("c5 l40 bl110 l30 u60 r30"));
    DrawArrowRight(290, 130, DarkMagenta, 7);
    // One size smaller, to fit the gap the path leaves for it.
    label(292, 185, QStringLiteral("Negative feedback"), DarkMagenta, false, 7);
    DrawDot(520, 140, Red);
    DrawDot(520, 270, Black);
    DrawEarth(380, 270);
    for (auto [x, y] : {std::pair{450, 140}, {188, 160}, {188, 195}, {225, 270}, {380, 270}, {450, 270}, {450, 200}})
        DrawSmallDot(static_cast<Int16>(x), static_cast<Int16>(y), Black);

    // A zero R is worked as 1 ohm (after the symbols show it as entered).
    if (ResistanceR == 0)
        ResistanceR = 1;
    if (frequencyMode)
        drawWienFrequencyMode();
    else
        drawWienRcMode();
}

void Oscillators::drawWienRcMode()
{
    const double r = ResistanceR;
    const double c = CapacitanceC;
    const WorkedResult f = quotientResult(1.0, 2 * static_cast<double>(Pi) * r * c);
    // R and C as typed, and pi itself, as the step prints them (1.025, not 1.03).
    const worked::Format frequency = frequencyText;
    const worked::StepTexts fStep =
        f ? worked::step({worked::typed(r), worked::typed(c)},
                         [](const double* v) { return 1 / (2 * std::numbers::pi * v[0] * v[1]); },
                         1 / (2 * std::numbers::pi * worked::typedValue(r) * worked::typedValue(c)), frequency)
          : worked::StepTexts::failed({N(r), N(c)}, f.failure);
    label(420, 280, QStringLiteral("f = ") + fStep.result, Red);
    fraction(0, 60, QStringLiteral("f"), Red, true, QStringLiteral("1"),
             QStringLiteral("2") + Times + QStringLiteral("pi") + Times + QStringLiteral("R1,2") + Times
                 + QStringLiteral("C1,2"));
    rising(410, 270, 95, DarkRed, QStringLiteral("Vin"));
    rising(285, 270, 46, DarkBlue, QStringLiteral("Vout"));
    wave(500, 85, 35, Red);
    wave(350, 225, 10, DarkMagenta);
    label(100, 285, QStringLiteral("Note the relationship between Vin and Vout."), DarkGrey);
    label(100, 300, QStringLiteral("This is the voltage developed across the feedback network."), DarkGrey);

    CalculationsPage page(*this, 148);
    calcFraction(10, 25, QStringLiteral("f"), true, QStringLiteral("1"),
                 QStringLiteral("2") + Times + QStringLiteral("pi") + Times + fStep.operands[0] + Times
                     + fStep.operands[1],
                 QStringLiteral(" = ") + fStep.result);
}

// The network driven at the forcing frequency F: Z1 is R and C1 in series,
// Z2 R and C2 in parallel.  The two arms' impedances have different phase
// angles away from resonance, so the current is Vin over the magnitude of
// their phasor sum; the sum of the magnitudes is right only at resonance.
void Oscillators::drawWienFrequencyMode()
{
    const double r = ResistanceR;
    const double c = CapacitanceC;
    const double vin = AppliedVoltage;
    const double forced = OscillatorFrequency;
    const double twoPi = 2 * static_cast<double>(Pi);
    const WorkedResult fn = quotientResult(1.0, twoPi * r * c);
    const WorkedResult xc = quotientResult(1.0, twoPi * forced * c);
    WorkedResult z1 = failedWith(xc);
    WorkedResult z2 = failedWith(xc);
    WorkedResult sum = failedWith(xc);
    if (xc) {
        const double x = *xc;
        const double squares = r * r + x * x;
        z1 = singleResult(std::sqrt(squares));
        z2 = quotientResult(x * r, std::sqrt(squares));
        const double z2Real = squares != 0 ? r * x * x / squares : 0;
        const double z2Imaginary = squares != 0 ? -r * r * x / squares : 0;
        sum = squares != 0 ? singleResult(std::hypot(r + z2Real, -x + z2Imaginary)) : quotientResult(1, 0);
    }
    const WorkedResult current = sum ? quotientResult(vin, *sum) : failedWith(sum);
    const WorkedResult vout = current && z2 ? productResult(*current, *z2) : failedWith(current ? z2 : current);

    label(-20, 5, QStringLiteral("Natural resonant frequency ") + resultText(fn, frequencyText), Red);
    label(-20, 20, QStringLiteral("Frequency forced to ") + worked::typedText(forced, frequencyText), Magenta);
    fraction(-20, 60, QStringLiteral("Xsub(c1,2)"), Blue, true, QStringLiteral("1"),
             QStringLiteral("2") + Times + QStringLiteral("pi") + Times + QStringLiteral("F") + Times
                 + QStringLiteral("C1,2"));
    label(35, 90, QStringLiteral("= ") + resultText(xc, resistanceText), Blue);
    PrintSquareRoot(10, 115, 8, QStringLiteral("Z1 = Zsub(R1,C1)"), DarkMagenta, -1,
                    QStringLiteral("R\u00B2 + Xc1\u00B2"), 0);
    label(35, 135, QStringLiteral(" = ") + resultText(z1, resistanceText), DarkMagenta);
    const int16_t e = markup(10, 160, QStringLiteral("Z2 = Zsub(R2,C2) = "), DarkYellow);
    fraction(static_cast<Int16>(e - 5), 160, QString(), DarkYellow, false, QStringLiteral("R \u00D7 Xc2"),
             QString(17, QLatin1Char(' ')));
    PrintSquareRoot(static_cast<Int16>(e - 10), 170, 8, QString(), DarkYellow, 0, QStringLiteral("R\u00B2 + Xc2\u00B2"),
                    0);
    label(35, 190, QStringLiteral(" = ") + resultText(z2, resistanceText), DarkYellow);
    label(200, 290, QStringLiteral("R1,C1 and R2,C2 form AC voltage divider network."), DarkGrey);
    fraction(-20, 220, QStringLiteral("I"), DarkCyan, true, QStringLiteral("Vin"),
             QStringLiteral("Z1 + Z2 (phasor sum)"));
    label(30, 245, QStringLiteral(" = ") + resultText(current, currentText), DarkCyan);
    const int16_t voutEnd = markup(10, 270, QStringLiteral("Vsub(out)"), DarkBlue);
    label(static_cast<Int16>(voutEnd + 2), 270, QStringLiteral("= I") + Times + QStringLiteral("Z2"), DarkBlue);
    label(30, 295, QStringLiteral(" = ") + resultText(vout, voltageText), DarkBlue);
    // Between the amplifier and R3's label, smaller where long.
    dimensions::verticalBetween(410, 270, 95, DarkRed, worked::typedText(vin, voltageText), 368, 446);
    rising(285, 270, 46, DarkBlue, resultText(vout, voltageText));
    if (vout) {
        const WorkedResult k = quotientResult(80, static_cast<double>(*vout) + vin);
        if (k) {
            const double a1 = *k * vin;
            wave(500, 85, a1, Red);
            wave(210, 100, *vout * *k, DarkGreen);
            wave(350, 225, a1 / 3, DarkMagenta);
        }
    }

    // Each row worked from the typed values and the true results of the
    // rows before it; a result carried on prints, on its own row too, with
    // the figures the rows that use it need (1.56784k, where 1.57k would not
    // give the impedances as printed).
    using worked::Operand;
    using worked::typed;
    const auto carried = [](const worked::Format& format, std::initializer_list<QString> needed) {
        int figures = 0;
        for (const QString& text : needed)
            figures = std::max(figures, worked::printedFigures(text));
        return worked::carryingFigures(format, figures);
    };
    const worked::StepTexts voutRow = worked::step(
        {Operand(current), Operand(z2)}, [](const double* v) { return v[0] * v[1]; }, vout, voltageText);
    const worked::StepTexts currentRow
        = worked::step({typed(vin), Operand(sum)}, [](const double* v) { return v[0] / v[1]; }, current,
                       carried(currentText, {voutRow.operands[0]}));
    const worked::StepTexts z1Row = worked::step(
        {typed(r), Operand(xc)}, [](const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1]); }, z1,
        resistanceText);
    const worked::StepTexts z2Row = worked::step(
        {typed(r), Operand(xc)},
        [](const double* v) { return v[0] * v[1] / std::sqrt(v[0] * v[0] + v[1] * v[1]); }, z2,
        carried(resistanceText, {voutRow.operands[1]}));
    const worked::StepTexts xcRow = worked::step(
        {typed(forced), typed(c)}, [](const double* v) { return 1 / (2 * std::numbers::pi * v[0] * v[1]); }, xc,
        carried(resistanceText, {z1Row.operands[1], z2Row.operands[1]}));
    const QString sumShown = sum ? carried(resistanceText, {currentRow.operands[1]})(*sum) : resultNumber(sum);
    const auto radicand = [](const worked::StepTexts& row) {
        return row.operands[0] + QStringLiteral(" \u00B2 + ") + row.operands[1] + QStringLiteral("\u00B2");
    };

    CalculationsPage page(*this, 234);
    calcFraction(10, 25, QStringLiteral("Xsub(c)"), true, QStringLiteral("1"),
                 QStringLiteral("2") + Times + QStringLiteral("pi") + Times + xcRow.operands[0] + Times
                     + xcRow.operands[1],
                 xcRow.tail());
    PrintSquareRoot(10, 60, 8, QStringLiteral("Z1 = Zsub(R1,C1)"), worked::CalcColour, -1, radicand(z1Row), 0);
    calcText(static_cast<Int16>(worked::printEnd() + 10), 60, z1Row.tail());
    const int16_t end = static_cast<int16_t>(calcMarkup(10, 100, QStringLiteral("Z2 = Zsub(R2,C2) = ")) + 10);
    calcFraction(static_cast<Int16>(end - 5), 100, QString(), false, z2Row.operands[0] + Times + z2Row.operands[1],
                 QString(17, QLatin1Char(' ')));
    PrintSquareRoot(static_cast<Int16>(end - 10), 112, 8, QString(), worked::CalcColour, 0, radicand(z2Row), 0);
    calcText(static_cast<Int16>(worked::printEnd() + 10), 100, z2Row.tail());
    calcText(10, 140, QStringLiteral("Z1 + Z2 added as phasors = ") + sumShown);
    calcFraction(10, 175, QStringLiteral("I"), true, currentRow.operands[0], currentRow.operands[1],
                 currentRow.tail());
    const int16_t outEnd
        = calcMarkup(10, 210, QStringLiteral("Vsub(out) = ") + voutRow.operands[0] + Times + voutRow.operands[1]);
    calcText(static_cast<Int16>(outEnd + 10), 210, voutRow.tail());
}

// ---- Sub-topic 4: the astable multivibrator -------------------------------------------

void Oscillators::DrawAstableMultivibrator()
{
    Timer1->setInterval(500);
    Timer2->setInterval(500);
    Timer1->setEnabled(true);
    AstableTraceX1 = 50;
    AstableTraceX2 = 50;

    DrawNpnTransistorFacingLeft(270, 130, QStringLiteral("T1"));
    label(240, 150, QStringLiteral("TR1"), DarkBlue, true);
    DrawNpnTransistor(420, 130, QStringLiteral("T2"));
    label(420, 150, QStringLiteral("TR2"), Red, true);
    // A long value stands clear of the transistor beside its capacitor:
    // C1's right of T1, C2's left of T2, both clear of the cross-coupling
    // lines between them.
    const QString c1Text = worked::typedText(AstableC1, capacitanceText);
    const QString c2Text = worked::typedText(AstableC2, capacitanceText);
    const clearlabels::ValuePlace c1Place = clearlabels::valueBetween(c1Text, 252, 247, 325);
    const clearlabels::ValuePlace c2Place = clearlabels::valueBetween(c2Text, 442, 366, 443);
    DrawCapacitor(225, 93, QStringLiteral("1"), DarkMagenta, c1Text, AstableC1, -1, c1Place.shift, c1Place.sizeCode);
    DrawCapacitor(415, 93, QStringLiteral("2"), DarkMagenta, c2Text, AstableC2, 0, c2Place.shift, c2Place.sizeCode);
    DrawResistorVertical(201, 37, QString(), Black, 1000.0);
    DrawResistorVertical(489, 37, QString(), Black, 1000.0);
    DrawResistorVertical(300, 37, QStringLiteral("1"), Blue, worked::typedText(AstableR1, resistanceText), 390);
    DrawResistorVertical(390, 37, QStringLiteral("2"), Blue, worked::typedText(AstableR2, resistanceText), 489);
    DrawCommands(201, 27,
                 QStringLiteral("c0 nd20 r99 nd20 r90 nd20 r99 nr40 d20 bd54 nr40 u8 l25 bl40 l35 bl90 l35 bl39 l25"));
    DrawCommands(201, 170, QStringLiteral("c0 d40 r288 nu40 r40"));
    DrawCommands(300, 93, QStringLiteral("c0 r21 br49 r20 bd37 br29 l20 bl110 l20"));
    DrawLine(0, 290, 130, 0, 80, -37, Black);
    DrawLine(0, 400, 130, 0, -81, -37, Black);
    DrawLine(0, 200, 101, 0, -40, 0, Black);
    DrawLine(0, 200, 210, 0, -40, 0, Black);
    DrawDot(530, 27, DarkRed);
    DrawDot(530, 101, Red);
    DrawDot(530, 210, Black);
    DrawDot(160, 101, DarkBlue);
    DrawDot(160, 210, Black);
    label(500, 12, QStringLiteral("Vcc = 6V"), DarkRed);
    label(510, 217, QStringLiteral("0V"), Black);
    DrawEarth(345, 210);

    const WorkedResult t1 = singleResult(0.7 * AstableR1 * AstableC1);
    const WorkedResult t2 = singleResult(0.7 * AstableR2 * AstableC2);
    const WorkedResult f =
        t1 && t2 ? quotientResult(1.0, static_cast<double>(*t1) + *t2) : failedWith(t1 ? t2 : t1);
    assignResult(OscillatorFrequency, f);
    // Numbers first: the frequency worked from the true periods, and each
    // period printed, picture and page, with the figures the frequency needs
    // (7.1834s, where 7.18 and 6.99 would not give 0.07055Hz).
    const auto period = [](const double* v) { return 0.7 * v[0] * v[1]; };
    const worked::Work reciprocalSum = [](const double* v) { return 1 / (v[0] + v[1]); };
    const worked::StepTexts fRow
        = worked::step({worked::Operand(t1), worked::Operand(t2)}, reciprocalSum, f, frequencyText);
    const QString periodLead = QStringLiteral("  = ");
    const auto periodRow = [&](double c, double r, const WorkedResult& t, const QString& needed) {
        return worked::step({worked::typed(c), worked::typed(r)}, period, t,
                            {worked::carryingFigures(timeText, worked::printedFigures(needed)),
                             worked::ResultForm::Shown, periodLead});
    };
    const worked::StepTexts t1Row = periodRow(AstableC1, AstableR1, t1, fRow.operands[0]);
    const worked::StepTexts t2Row = periodRow(AstableC2, AstableR2, t2, fRow.operands[1]);
    label(63, 110, QStringLiteral(" = ") + t1Row.result, DarkGreen);
    label(63, 150, QStringLiteral(" = ") + t2Row.result, DarkCyan);
    label(63, 198, QStringLiteral(" = ") + fRow.result, DarkYellow);
    for (auto [x, y] : {std::pair{300, 27}, {390, 27}, {489, 27}, {201, 93}, {201, 100}, {300, 93}, {390, 93},
                        {489, 93}, {489, 100}, {201, 210}, {345, 210}, {489, 210}})
        DrawSmallDot(static_cast<Int16>(x), static_cast<Int16>(y), Black);
    label(5, 90, QStringLiteral("Period t1 = 0.7") + Times + QStringLiteral("C1") + Times + QStringLiteral("R1"),
          DarkGreen);
    label(5, 130, QStringLiteral("Period t2 = 0.7") + Times + QStringLiteral("C2") + Times + QStringLiteral("R2"),
          DarkCyan);
    fraction(5, 175, QStringLiteral("Frequency"), DarkYellow, true, QStringLiteral("1"), QStringLiteral("t1 + t2"));

    // The components and the periods are carried with the figures each
    // result needs.
    CalculationsPage page(*this, 148);
    calcText(10, 25,
             QStringLiteral("Period t1 = 0.7") + Times + t1Row.operands[0] + Times + t1Row.operands[1] + t1Row.tail());
    calcText(10, 50,
             QStringLiteral("Period t2 = 0.7") + Times + t2Row.operands[0] + Times + t2Row.operands[1] + t2Row.tail());
    calcFraction(10, 80, QStringLiteral("Frequency"), true, QStringLiteral("1"),
                 fRow.operands[0] + QStringLiteral(" +  ") + fRow.operands[1], fRow.tail());
}

// One animation step: the other transistor conducts, the collector voltages
// and the ON/OFF words change, and each trace grows by one half-cycle whose
// width follows that half-period.
void Oscillators::Timer2_Timer()
{
    if (AstableTraceX1 < 50 || AstableTraceX1 > 480) {
        AstableTraceX1 = 50;
        AstableTraceX2 = 50;
        DrawLine(0, -10, 230, 0, 600, 120, White, QStringLiteral("BF"));
    }
    DrawLine(0, 510, 150, 0, 35, 20, White, QStringLiteral("BF"));
    DrawLine(0, 150, 150, 0, 30, 20, White, QStringLiteral("BF"));
    label(500, 12, QStringLiteral("Vcc = 6V"), DarkRed);
    label(510, 217, QStringLiteral("0V"), Black);
    DrawDot(160, 101, DarkBlue);
    DrawDot(160, 210, Black);
    DrawLine(0, 220, 164, 0, 250, 30, White, QStringLiteral("BF"));

    AstableHalfCycle = toggled(AstableHalfCycle);
    const bool tr1On = AstableHalfCycle != 0;
    DrawVerticalDimension(530, 210, 45, Red, -1, tr1On ? QStringLiteral("6V") : QStringLiteral("0V"), 0, -1);
    DrawVerticalDimension(160, 210, 45, DarkBlue, -1, tr1On ? QStringLiteral("0V") : QStringLiteral("6V"), 0, -1);
    label(240, 165, tr1On ? QStringLiteral("ON") : QStringLiteral("OFF"), Black, true);
    label(420, 165, tr1On ? QStringLiteral("OFF") : QStringLiteral("ON"), Black, true);

    // The widths share 100 units in the ratio of the half-periods; with no
    // period to share (both zero or beyond range) the traces stand still.
    const SingleStep t1 = singleStep(static_cast<double>(AstableR1) * 0.7 * AstableC1);
    const SingleStep t2 = singleStep(static_cast<double>(AstableR2) * 0.7 * AstableC2);
    if (!t1 || !t2)
        return;
    assignStep(OscillatorFrequency, quotientStep(1.0, static_cast<double>(*t1) + *t2));
    const SingleStep k = quotientStep(100, std::fabs(static_cast<double>(*t1)) + std::fabs(static_cast<double>(*t2)));
    if (!k)
        return;
    const double w1 = *t1 * *k;
    const double w2 = *t2 * *k;

    DrawLine(0, 30, 60, 0, 5, 0, Red);
    DrawLine(-2, 0, 0, 0, 0, -20, Red);
    DrawLine(-2, 0, 0, 0, w1, 0, Red);
    DrawLine(-2, 0, 0, 0, 0, 20, Red);
    DrawLine(-2, 0, 0, 0, w2, 0, Red);
    DrawLine(-2, 0, 0, 0, 0, -20, Red);
    DrawLine(-2, 0, 0, 0, 5, 0, Red);
    for (double x : {35.0, 35 + w1, 35 + w1 + w2})
        DrawLine(2, x, 65, 0, 0, 10, DarkGrey);
    label(static_cast<Int16>(roundHalfEven(w1 / 2 + 32)), 75, QStringLiteral("t1"), DarkGreen);
    label(static_cast<Int16>(roundHalfEven(w2 / 2 + w1 + 32)), 75, QStringLiteral("t2"), DarkCyan);

    const auto traceEnd = [] {
        return CurrentPicture ? static_cast<int16_t>(roundHalfEven(CurrentPicture->currentX() - TextOffsetX))
                              : int16_t{0};
    };
    const double x1 = AstableTraceX1;
    if (tr1On) {
        DrawLine(0, x1, 257, 0, 0, -25, Red);
        DrawLine(-2, 0, 0, 0, w1, 0, Red);
    } else {
        DrawLine(0, x1, 232, 0, 0, 25, Red);
        DrawLine(-2, 0, 0, 0, w2, 0, Red);
    }
    AstableTraceX1 = traceEnd();
    const double x2 = AstableTraceX2;
    if (tr1On) {
        DrawLine(0, x2, 282, 0, 0, 25, DarkBlue);
        DrawLine(-2, 0, 0, 0, w1, 0, DarkBlue);
    } else {
        DrawLine(0, x2, 307, 0, 0, -25, DarkBlue);
        DrawLine(-2, 0, 0, 0, w2, 0, DarkBlue);
    }
    AstableTraceX2 = traceEnd();
    markup(10, 215, QStringLiteral("TR2 Vsub(ce)"), Red);
    markup(10, 263, QStringLiteral("TR1 Vsub(ce)"), DarkBlue);
}
