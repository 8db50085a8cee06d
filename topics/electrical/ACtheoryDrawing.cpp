#include "topics/electrical/ACtheory.h"
#include "topics/electrical/DimensionLabels.h"

#include "library/WorkedStep.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/PhasorDiagrams.h"
#include "library/QuarterTurns.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "library/WorkedRows.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

using namespace worked;

namespace {

// ---- Numbers -------------------------------------------------------------------

// Degrees to radians in full: the one constant of every angle the window
// works and draws, as a calculator in degrees takes it.
constexpr double RadiansPerDegreeInFull = std::numbers::pi / 180;

double degreesOf(double radians)
{
    return radians / RadiansPerDegreeInFull;
}

// The half turn a sum's phase lies beyond the arctangent of its parts'
// ratio: none for a sum pointing forward, 180 degrees for one pointing back
// (a negative in-phase part), taken towards 0.
double halfTurn(double quadrature, double inPhase)
{
    if (!(inPhase < 0))
        return 0;
    return quadrature < 0 ? -180 : 180;
}

// " + 180" or " - 180" after a worked arctangent, as the row adds it.
QString halfTurnText(double quadrature, double inPhase)
{
    const double turn = halfTurn(quadrature, inPhase);
    if (turn == 0)
        return {};
    return turn > 0 ? QStringLiteral(" + 180") : QStringLiteral(" - 180");
}

// The phase of a sum of alternating quantities from its part in phase with
// the reference and its part at 90 degrees to it, in its own quadrant
// (-180 to 180 degrees), as the worked row takes it: the arctangent of
// their ratio and the half turn.  An in-phase part of 0 gives +90 or -90, a
// negative one a phase beyond a quarter cycle.  A sum of 0 has no phase.
double phaseDegrees(double quadrature, double inPhase)
{
    if (inPhase == 0)
        return quadrature < 0 ? -90 : 90;
    return degreesOf(std::atan(quadrature / inPhase)) + halfTurn(quadrature, inPhase);
}

WorkedResult sumPhase(double quadrature, double inPhase)
{
    if (quadrature == 0 && inPhase == 0)
        return {std::nullopt, undefinedText()};
    return singleResult(phaseDegrees(quadrature, inPhase));
}

// The length of a sum from its two parts.
WorkedResult sumMagnitude(double quadrature, double inPhase)
{
    return singleResult(std::hypot(quadrature, inPhase));
}

QString angleText(double degrees)
{
    return unitText<FormatAngle>(degrees);
}

QString frequencyText(double hertz)
{
    QString text;
    FormatFrequency(hertz, text, 0);
    return text;
}

// ---- Texts -----------------------------------------------------------------------

const QString Times = QStringLiteral(" \u00D7 ");
const QString Squared = QStringLiteral("\u00B2");
const QString Degree = QStringLiteral("\u00B0");
const QString Phi = QStringLiteral("\u00F8");
const QString Equals = QStringLiteral(" = ");

// A worked row's tail after what the page printed last on the row at y,
// or, where the page has no room left beside it, ending at the page's
// right edge on the row `under`.
void calcTailAfterOrUnder(int16_t y, int16_t under, const QString& tail)
{
    const int width = WidestText({tail}, TextSize, false);
    const int right = CurrentPicture ? static_cast<int>(CurrentPicture->scaleWidth()) - 4 : 0;
    const int after = printEnd() + 10;
    if (after + width <= right)
        calcText(after, y, tail);
    else
        calcText(std::max(10, right - width), under, tail);
}

// ---- Traces ------------------------------------------------------------------------

// A wave drawn as straight pieces from the point of sample `first` through
// the point of every sample up to `last`.
template <class Point>
void drawTrace(int first, int last, Point point, int32_t colour)
{
    QPointF previous = point(first);
    for (int i = first + 1; i <= last; ++i) {
        const QPointF next = point(i);
        DrawLine(0, static_cast<double>(previous.x()), static_cast<double>(previous.y()), -1,
                 static_cast<double>(next.x()), static_cast<double>(next.y()), colour);
        previous = next;
    }
}

// sin of a whole number of degrees, negated so that a positive half-cycle
// rises on the picture.
double risingSine(double degrees)
{
    return -sinDegrees(degrees);
}

// One sample of a phase wave: samples 4 degrees apart, one a unit, of the
// wave kind (1 and 2 sines, 3 and 4 cosines).
double phaseWaveSample(int kind, double amplitude, int i)
{
    const double a = -4.0 * i;
    switch (kind) {
    case 1: return sinDegrees(a) * amplitude;
    case 2: return -sinDegrees(a) * amplitude;
    case 3: return cosDegrees(a) * amplitude;
    default: return -cosDegrees(a) * amplitude;
    }
}

// A point in drawing units as the picture places it.
QPointF onPicture(double x, double y)
{
    return {x + TextOffsetX, y * TextScaleY};
}

// The box a label of `text` takes with its top left at (x, y) in drawing
// units, on the picture, a unit of margin all round.
QRectF labelBox(double x, double y, const QString& text, int16_t sizeCode = TextSize, bool bold = false)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !SetTextFont(sizeCode, bold))
        return {};
    const QSizeF size(pic->textWidth(text) + 2, pic->textHeight(text) + 2);
    return {onPicture(x, y) - QPointF(1, 1), size};
}

// The top left of a label of `text`: at the first of `xs` where a top
// between `top` and `bottom` (drawing units) lets its measured box stand
// clear of the figure, the top nearest `wanted`; at the first x and
// `wanted` where none does.  The box it takes joins the figure.
QPointF clearLabelPlace(std::initializer_list<double> xs, double wanted, const QString& text, double top, double bottom,
                        clearplace::Figure& figure, int16_t sizeCode = TextSize, bool bold = false)
{
    // Whole units, as a label is placed.
    wanted = std::round(wanted);
    const auto clearAt = [&](double x) -> std::optional<double> {
        for (int d = 0; d <= static_cast<int>(bottom - top); ++d) {
            for (const double y : {wanted - static_cast<double>(d), wanted + static_cast<double>(d)}) {
                if (y >= top && y <= bottom && clearplace::isClear(figure, labelBox(x, y, text, sizeCode, bold)))
                    return y;
            }
        }
        return std::nullopt;
    };
    QPointF found(std::round(*xs.begin()), wanted);
    for (const double tried : xs) {
        const double x = std::round(tried);
        if (const std::optional<double> y = clearAt(x)) {
            found = QPointF(x, *y);
            break;
        }
    }
    figure.taken.push_back(labelBox(found.x(), found.y(), text, sizeCode, bold));
    return found;
}

} // namespace

// ---- Sub-topic 0: AC Ohm's law ------------------------------------------------------

void ACtheory::DrawAcOhmsLaw()
{
    setCaption(subTopicCaption());

    DrawLine(0, 100, 120, 0, 180, 0, Black);
    DrawLine(0, 100, 40, 0, 0, 160, Black);
    label(78, 40, QStringLiteral("(+)"), Black, true);
    label(80, 180, QStringLiteral("(-)"), Black, true);

    // The source with its leads, the current loop and the leads to the
    // voltage arrow.
    DrawCommands(250, 50, QStringLiteral("C0 U10 R80 BD57 L80 U10"));
    DrawCommands(255, 50, QStringLiteral("C9 U5 R62 D48 L62 U5"));
    DrawCommands(333, 42, QStringLiteral("C12 R70 bl70 BD54 R70"));
    label(310, 60, QStringLiteral("I"), DarkBlue);
    DrawSineWave(235, 70, 12, DarkGrey, 0);

    label(330, 160, QStringLiteral("R could be replaced by a capacitor or"), DarkGrey);
    label(330, 172, QStringLiteral("inductor, where Xc or XL represents the"), DarkGrey);
    label(330, 184, QStringLiteral("AC reactance at the applied frequency."), DarkGrey);

    const double v = SupplyVoltage;
    const double r = CircuitResistance;
    const QString vText = typedText(v, voltageText);
    const QString rText = typedText(r, resistanceText);
    // The voltage arrow's value centred in its gap, moved right where a long
    // one would run into the resistor's value beside it, and ending before
    // the column of values right of it (smaller, or its unit below, where
    // long both ways).
    constexpr int16_t ArrowX = 400;
    constexpr int16_t ResistorX = 330;
    constexpr int16_t ResistorValueX = ResistorX + 11;
    constexpr int16_t ResistorLabelSize = 7;
    constexpr int ValuesColumnX = 450;
    const int16_t resistorValueEnd = ResistorValueX + WidestText({rText}, ResistorLabelSize, false);
    dimensions::verticalBetween(ArrowX, 96, 19, Red, vText, resistorValueEnd + 1, ValuesColumnX - 3, 0, -1, true);
    label(ValuesColumnX, 50, QStringLiteral("V = ") + vText, Red, true);

    DrawResistorVertical(ResistorX, 41, QString(), DarkGreen, rText);
    label(ValuesColumnX, 70, QStringLiteral("R = ") + rText, DarkGreen, true);

    const WorkedResult current = quotientResult(v, r);
    assignResult(PeakCurrent, current);
    // Each form worked from the typed values in full, the current carried
    // with the figures each form needs.
    const double trueV = typedValue(v);
    const double trueR = typedValue(r);
    const double trueI = trueV / trueR;
    const Work quotient = [](const double* x) { return x[0] / x[1]; };
    const StepTexts currentRow = current
                                     ? step({typed(v), typed(r)}, quotient, trueI, {currentText, ResultForm::Restated})
                                     : step({typed(v), typed(r)}, quotient, current,
                                            {currentText, ResultForm::Restated});
    const QString currentShown = current ? currentRow.shown : current.failure;
    label(ValuesColumnX, 90, QStringLiteral("I = ") + currentShown, Blue, true);

    // Voltage and current waves of a fixed size, whatever the values.
    const auto wave = [](double amplitude) {
        return [amplitude](int i) { return QPointF(i / 2.0 + 100, risingSine(i) * amplitude + 120); };
    };
    drawTrace(0, 360, wave(100), Red);
    drawTrace(0, 360, wave(50), Blue);

    const QString resistanceWords = QStringLiteral("Resistance (Reactance Xc or XL)");
    fraction(0, 240, QStringLiteral("Current"), Blue, true, QStringLiteral("Voltage"), resistanceWords, true);
    label(0, 270, QStringLiteral("Voltage = Current") + Times + QStringLiteral("Resistance (Reactance, Xc or XL)"), Red,
          true);
    fraction(0, 295, resistanceWords, DarkGreen, true, QStringLiteral("Voltage"), QStringLiteral("Current"), true);

    CalculationsPage page(*this, 148);
    calcFraction(10, 30, QStringLiteral("Current"), true, currentRow.operands[0], currentRow.operands[1],
                 currentRow.tail());
    // The other two forms need the current: without it they are left out,
    // and a current of 0 gives no resistance by division.
    if (!current)
        return;
    const double i = *current;
    const StepTexts voltageRow = step({trueI, typed(r)}, [](const double* x) { return x[0] * x[1]; }, trueV,
                                      {voltageText, ResultForm::Restated});
    calcText(10, 60,
             QStringLiteral("Voltage = ") + voltageRow.operands[0] + Times + voltageRow.operands[1]
                 + voltageRow.tail());
    if (i != 0) {
        const StepTexts resistanceRow = step({typed(v), trueI}, quotient, trueR,
                                             {resistanceText, ResultForm::Restated});
        calcFraction(10, 90, QStringLiteral("Resistance"), true, resistanceRow.operands[0], resistanceRow.operands[1],
                     resistanceRow.tail());
    }
}

// ---- Sub-topic 1: two currents and their sum ------------------------------------------

void ACtheory::DrawCombinedCurrents()
{
    setCaption(subTopicCaption());

    // One cycle is 180 units wide: x = 100 + angle / 2.
    DrawLine(0, 100, 120, 0, 225, 0, Black);
    DrawLine(2, 100, 120, 0, 0, -75, Black);
    DrawLine(2, 145, 120, 0, 0, -75, Black);
    DrawLine(2, 190, 45, 0, 0, 150, Black);
    DrawLine(2, 235, 120, 0, 0, 75, Black);
    DrawLine(2, 280, 120, 0, 0, 75, Black);
    label(97, 30, QStringLiteral("0") + Degree, DarkGrey);
    label(140, 30, QStringLiteral("90") + Degree, DarkGrey);
    label(180, 30, QStringLiteral("180") + Degree, DarkGrey);
    // The waves reach WaveReach above and below the axis at 120: the lower
    // marks stand just below their reach.
    constexpr int WaveReach = 80;
    constexpr int LowerMarks = 120 + WaveReach + 2;
    label(225, LowerMarks, QStringLiteral("270") + Degree, DarkGrey);
    label(275, LowerMarks, QStringLiteral("360") + Degree, DarkGrey);

    const double current1 = CurrentA;
    const double current2 = CurrentB;
    const double phase = PhaseAngle;
    label(380, 60, QStringLiteral("Current 1 = ") + typedText(current1, currentText), Blue, true);
    label(380, 80, QStringLiteral("Current 2 = ") + typedText(current2, currentText), DarkMagenta, true);
    label(380, 100, QStringLiteral("Phase diff.") + Phi + Equals + typedText(phase, angleText), DarkYellow, true);

    // Ia: the part of current 2 at 90 degrees to current 1; Ib: current 1
    // and the part of current 2 in phase with it.  The parts and their sum
    // are worked from the typed values in full.
    const double trueI1 = typedValue(current1);
    const double trueI2 = typedValue(current2);
    const double truePhase = typedValue(phase);
    const double trueIa = trueI2 * sinDegrees(truePhase);
    const double trueIb = trueI1 + trueI2 * cosDegrees(truePhase);
    const WorkedResult ia = singleResult(trueIa);
    const WorkedResult ib = singleResult(trueIb);
    const WorkedResult combined = ia && ib ? sumMagnitude(trueIa, trueIb) : failedWith(ia ? ib : ia);
    const WorkedResult resultantPhase = ia && ib ? sumPhase(trueIa, trueIb) : failedWith(ia ? ib : ia);
    const StepTexts iaRow = step(
        {typedTrue(current2), typedTrue(phase)}, [](const double* x) { return x[0] * sinDegrees(x[1]); }, {ia, trueIa},
        plainNumber);
    const StepTexts ibRow = step(
        {typedTrue(current1), typedTrue(current2), typedTrue(phase)},
        [](const double* x) { return x[0] + x[1] * cosDegrees(x[2]); }, {ib, trueIb}, plainNumber);
    // A part that could not be worked out prints its word in the rows
    // that carry it.
    const Operand iaPart = ia ? Operand(trueIa) : Operand(ia);
    const Operand ibPart = ib ? Operand(trueIb) : Operand(ib);
    const StepTexts combinedRow = step({iaPart, ibPart}, [](const double* x) { return std::hypot(x[0], x[1]); },
                                       {combined, std::hypot(trueIa, trueIb)}, {currentText, ResultForm::Restated});
    const StepTexts phaseRow = step(
        {iaPart, ibPart}, [](const double* x) { return phaseDegrees(x[0], x[1]); },
        {resultantPhase, phaseDegrees(trueIa, trueIb)}, angleText);
    const QString combinedText = combined ? combinedRow.shown : combined.failure;
    label(380, 120, QStringLiteral("Combined I = ") + combinedText, DarkGreen, true);
    label(380, 140, QStringLiteral("Resultant Phase = ") + phaseRow.result, Red, true);

    label(350, 280, QStringLiteral("Ia and Ib are temporary variables to"), Black);
    label(350, 295, QStringLiteral("make the calculations easier to follow."), Black);

    label(0, 200, QStringLiteral("Ia = Current 2") + Times + QStringLiteral("Sin ") + Phi, DarkGrey, true);
    label(0, 230, QStringLiteral("Ib = Current 1 + Current 2") + Times + QStringLiteral("Cos ") + Phi, DarkGrey, true);
    PrintSquareRoot(0, 260, 8, QStringLiteral("Combined I"), DarkGreen, -1,
                    QStringLiteral("Ia") + Squared + QStringLiteral(" + Ib") + Squared, -1);
    fraction(0, 290, QStringLiteral("Resultant Phase = tansup(-1)"), Red, false, QStringLiteral("Ia"),
             QStringLiteral("Ib"), true);

    // The waves: the two amplitudes add up to WaveReach; each wave is shifted
    // right by half its phase.  Two currents of 0 have no scale and no waves.
    if (const SingleStep k = quotientStep(WaveReach, std::fabs(static_cast<double>(current1)) + std::fabs(current2))) {
        const double a1 = *k * static_cast<double>(current1);
        const double a2 = *k * static_cast<double>(current2);
        const double quadrature = sinDegrees(phase) * a2;
        const double inPhase = cosDegrees(phase) * a2 + a1;
        const double sumShift = (quadrature == 0 && inPhase == 0) ? 0 : degreesOf(std::atan2(quadrature, inPhase)) / 2;
        const auto wave = [](double amplitude, double shift) {
            return [=](int i) { return QPointF(2 * i + 100 + shift, risingSine(4 * i) * amplitude + 120); };
        };
        drawTrace(0, 90, wave(a1, 0), Blue);
        drawTrace(0, 90, wave(a2, phase / 2.0), DarkMagenta);
        drawTrace(0, 90, wave(std::hypot(quadrature, inPhase), sumShift), DarkGreen);
    }

    CalculationsPage page(*this, 167);
    calcText(10, 25, QStringLiteral("Ia = ") + iaRow.operands[0] + QStringLiteral(" \u00D7 Sin ") + iaRow.operands[1]
                         + Equals + iaRow.result);
    calcText(10, 50, QStringLiteral("Ib = ") + ibRow.operands[0] + QStringLiteral(" + ") + ibRow.operands[1]
                         + QStringLiteral(" \u00D7 Cos ") + ibRow.operands[2] + Equals + ibRow.result);
    if (PrintSquareRoot(10, 85, 8, QStringLiteral("Combined I"), CalcColour, -1,
                        combinedRow.operands[0] + Squared + QStringLiteral(" + ") + combinedRow.operands[1] + Squared, 0))
        calcTailAfterOrUnder(85, 103, combinedRow.tail());
    calcFraction(10, 120, QStringLiteral("Resultant Phase = tansup(-1)"), false, phaseRow.operands[0],
                 phaseRow.operands[1], halfTurnText(trueIa, trueIb) + Equals + phaseRow.result);
}

// ---- Sub-topics 2 to 4: voltage and current in R, C and L ------------------------------

// What sets the resistor, capacitor and inductor figures apart.
struct ACtheory::ComponentWaves {
    enum Symbol { Resistor, Capacitor, Inductor };
    Symbol symbol;
    bool voltageIsSine;    // V @ ø = Vpeak x Sin(ø), otherwise x -Cos(ø)
    bool currentIsSine;    // likewise for the current
    bool voltageFirst;     // the voltage wave is drawn before the current wave
    int16_t voltageKind;   // DrawPhaseWave kinds
    int16_t currentKind;
    int32_t voltageColour; // of the voltage wave and its label
    const char* voltageLabel;
    const char* currentLabel;
};

void ACtheory::DrawResistorWaves()
{
    drawComponentWaves({ComponentWaves::Resistor, true, true, false, 1, 1, DarkRed, "Voltage across R",
                        "Current through R"});
}

void ACtheory::DrawCapacitorWaves()
{
    drawComponentWaves({ComponentWaves::Capacitor, false, true, false, 3, 1, Red, "Voltage across C",
                        "Current charging C"});
}

void ACtheory::DrawInductorWaves()
{
    drawComponentWaves({ComponentWaves::Inductor, true, false, true, 1, 3, DarkMagenta, "Voltage across L",
                        "Current through L"});
}

void ACtheory::drawComponentWaves(const ComponentWaves& component)
{
    setCaption(subTopicCaption());
    const double v = SupplyVoltage;
    const double i = PeakCurrent;
    const double theta = PhaseAngle;

    label(380, 60, QStringLiteral("Peak Voltage = ") + typedText(v, voltageText), DarkRed, true);
    label(380, 80, QStringLiteral("Peak Current = ") + typedText(i, currentText), DarkBlue, true);
    // The typed angle with every figure typed, here and in the rows it names.
    const QString typedAngle = typedText(theta, angleText);
    label(380, 100, QStringLiteral("Phase Angle ") + Phi + Equals + typedAngle, DarkGreen, true);

    // The marked angle on the waves: 4 degrees a unit from x 125.
    const double markX = theta / 4 + 125;
    DrawLine(3, markX, 160, 0, 0, -120, DarkGreen);

    switch (component.symbol) {
    case ComponentWaves::Resistor: DrawResistor(350, 240, QString(), Black, 0); break;
    case ComponentWaves::Capacitor: DrawCapacitor(350, 240, QString(), Black, 0.0, 0); break;
    case ComponentWaves::Inductor: {
        QString name;
        DrawInductorCoil(350, 240, name, Black, 0);
        break;
    }
    }

    // The instantaneous values at the marked angle.
    const auto instant = [theta](double peak, bool isSine) {
        return singleResult(peak * (isSine ? sinDegrees(theta) : -cosDegrees(theta)));
    };
    const WorkedResult vTheta = instant(v, component.voltageIsSine);
    const WorkedResult iTheta = instant(i, component.currentIsSine);
    // "peak x Sin(angle) = number = shown", worked from the typed values;
    // the picture shows the same display text.
    const auto instantStep = [theta](double peak, bool isSine, const WorkedResult& result, const Format& format) {
        const Work work = isSine ? Work([](const double* x) { return x[0] * sinDegrees(x[1]); })
                                 : Work([](const double* x) { return -x[0] * cosDegrees(x[1]); });
        if (!result)
            return step({typed(peak), typed(theta)}, work, result, {format, ResultForm::Restated});
        const double angle = typedValue(theta);
        const double truth = typedValue(peak) * (isSine ? sinDegrees(angle) : -cosDegrees(angle));
        return step({typed(peak), typed(theta)}, work, truth, {format, ResultForm::Restated});
    };
    const StepTexts vRow = instantStep(v, component.voltageIsSine, vTheta, voltageText);
    const StepTexts iRow = instantStep(i, component.currentIsSine, iTheta, currentText);
    const auto shown = [](const StepTexts& row, const WorkedResult& result, const Format& format) {
        return result ? row.shown : resultText(result, format);
    };
    const QString vThetaText = shown(vRow, vTheta, voltageText);
    const QString iThetaText = shown(iRow, iTheta, currentText);

    // The axes and the angle's line; the waves join them.
    clearplace::Figure figure;
    figure.lines.push_back({onPicture(123, 50), onPicture(123, 150)});
    figure.lines.push_back({onPicture(125, 100), onPicture(215, 100)});
    figure.lines.push_back({onPicture(markX, 40), onPicture(markX, 160)});

    // The current counts in milliamperes; the two amplitudes add up to 75
    // units.  A voltage and a current of 0 have no scale and no waves.
    const double milliamperes = static_cast<double>(i) * 1000;
    const SingleStep k = quotientStep(75, std::fabs(static_cast<double>(v)) + std::fabs(milliamperes));
    const double aV = k ? InSingleRange(v * static_cast<double>(*k)) : 0;
    const double aI = k ? InSingleRange(milliamperes * *k) : 0;
    if (k) {
        const auto voltageWave = [&] { DrawPhaseWave(125, 100, aV, 0, component.voltageKind, component.voltageColour); };
        const auto currentWave = [&] { DrawPhaseWave(125, 100, aI, 0, component.currentKind, DarkBlue); };
        if (component.voltageFirst) {
            voltageWave();
            currentWave();
        } else {
            currentWave();
            voltageWave();
        }
        for (const auto& [kind, amplitude] : {std::pair{component.voltageKind, aV}, std::pair{component.currentKind, aI}}) {
            for (int i = 0; i < 90; ++i)
                figure.lines.push_back({onPicture(124 + i, 100 + phaseWaveSample(kind, amplitude, i)),
                                        onPicture(125 + i, 100 + phaseWaveSample(kind, amplitude, i + 1))});
        }
    }

    // The angle's mark under its line, lower where a wave runs through that
    // place (the waves reach 75 units below the axis).
    const double phiX = markX - 5;
    const QPointF phiAt = clearLabelPlace({phiX}, 163, Phi, 163, 190, figure);
    label(phiAt.x(), phiAt.y(), Phi, DarkGreen);

    if (k) {
        // The axes' marks left of the vertical axis, moved on to the left
        // where the line of a negative angle runs through them.
        const auto axisMark = [&](double x, double y, const QString& text, bool bold, int16_t sizeCode) {
            const QPointF at = clearLabelPlace({x, x - 4, x - 8, x - 12, x - 16, x - 20, x - 24, x - 28}, y, text, y, y,
                                               figure, sizeCode, bold);
            label(at.x(), at.y(), text, Black, bold, sizeCode);
        };
        axisMark(108, 98, QStringLiteral("0") + Degree, false, TextSize);
        axisMark(110, 50, QStringLiteral("+"), true, 10);
        axisMark(110, 135, QStringLiteral("-"), true, 10);
        // The axis's end mark above it, or below where a wave runs through
        // that place.
        // An angle near a whole turn puts its line where the mark begins:
        // the mark then starts right of the line.
        const QString turn = QStringLiteral("360") + Degree;
        const double turnX = markX >= 211 && markX <= 213 + WidestText({turn}, TextSize, false) ? markX + 2 : 212;
        const QPointF turnAt = clearLabelPlace({turnX}, 88, turn, 75, 112, figure);
        label(turnAt.x(), turnAt.y(), turn, Black);
        // The waves' names beside them, moved along the axis's height where
        // a wave, an axis, the angle's line or the axis's "360°" would run
        // through them, and on past the axis's end where no height is clear.
        const QString voltageName = QString::fromUtf8(component.voltageLabel);
        const QString currentName = QString::fromUtf8(component.currentLabel);
        const QPointF voltageAt =
            clearLabelPlace({198, 206, 214, 222, 230, 238, 246, 254}, 100 - aV / 2, voltageName, 40, 150, figure);
        label(voltageAt.x(), voltageAt.y(), voltageName, component.voltageColour);
        const QPointF currentAt =
            clearLabelPlace({220, 228, 236, 244, 252, 260}, aI / 2 + 100, currentName, 40, 150, figure);
        label(currentAt.x(), currentAt.y(), currentName, DarkBlue);
    }

    const QString at = QStringLiteral(" @ ") + typedAngle + Equals;
    label(380, 150, QStringLiteral("V") + at + vThetaText, DarkRed, true);
    label(380, 180, QStringLiteral("I") + at + iThetaText, DarkBlue, true);

    const auto function = [](bool isSine) { return isSine ? QStringLiteral("Sin") : QStringLiteral("-Cos"); };
    const QString vFunction = function(component.voltageIsSine);
    const QString iFunction = function(component.currentIsSine);
    label(0, 230, QStringLiteral("V @ ") + Phi + QStringLiteral(" = Vpeak") + Times + vFunction + QStringLiteral("(") + Phi
                      + QStringLiteral(")"), DarkRed, true);
    label(0, 250, QStringLiteral("I @ ") + Phi + QStringLiteral(" = Ipeak") + Times + iFunction + QStringLiteral("(") + Phi
                      + QStringLiteral(")"), DarkBlue, true);

    CalculationsPage page(*this, 148);
    const auto row = [&](const StepTexts& texts, const QString& function) {
        return texts.operands[0] + Times + function + QStringLiteral("(") + texts.operands[1] + QStringLiteral(")")
               + texts.tail();
    };
    // Long typed values print a row smaller rather than past the page's edge.
    calcTextInside(10, 25, QStringLiteral("V") + at + row(vRow, vFunction));
    calcTextInside(10, 50, QStringLiteral("I") + at + row(iRow, iFunction));
}

void ACtheory::DrawPhaseWave(int16_t x, int16_t y, double amplitude, double offset, int16_t kind, int32_t colour)
{
    DrawLine(0, x, y, 0, 90, 0, Black);
    offset = offset / 2 + 1;
    x = static_cast<int16_t>(x - 2);
    const auto sample = [kind, amplitude](int i) { return phaseWaveSample(kind, amplitude, i); };
    if (kind >= 1 && kind <= 4) {
        // The sine kinds rise from the axis; the cosine kinds begin at their
        // first sample, with no stroke up from the axis.
        const int first = kind >= 3 ? 1 : 0;
        const double left = x + static_cast<double>(offset);
        drawTrace(first, 90, [&](int i) { return QPointF(left + i, y + sample(i)); }, colour);
    }
    DrawLine(0, x, y - 50, 0, 0, 100, Black);
}

// ---- Sub-topic 5: the phasor sum of two currents ----------------------------------------

void ACtheory::DrawCurrentPhasors()
{
    setCaption(subTopicCaption());

    // The groups' names stand at the picture's left edge: a negative
    // current's phasor points back into the left half, as far as 10 units
    // short of the edge, and passes right of them.
    label(-60, 30, QStringLiteral("Capacitive"), DarkGrey, false, TextSize, 1);
    label(-60, 45, QStringLiteral("Currents."), DarkGrey, false, TextSize, 1);
    label(-60, 180, QStringLiteral("Inductive"), DarkGrey, false, TextSize, 1);
    label(-60, 195, QStringLiteral("Currents."), DarkGrey, false, TextSize, 1);

    const double currentA = CurrentA;
    const double currentB = CurrentB;
    const double phaseA = PhaseA;
    const double phaseB = PhaseB;
    label(380, 60, QStringLiteral("Ia = ") + typedText(currentA, currentText), Blue, true);
    label(380, 80, QStringLiteral("Ia angle = ") + typedText(phaseA, angleText), Blue, true);
    label(380, 100, QStringLiteral("Ib = ") + typedText(currentB, currentText), DarkGreen, true);
    label(380, 120, QStringLiteral("Ib angle = ") + typedText(phaseB, angleText), DarkGreen, true);

    // The rectangular parts of each current and their sums, worked from the
    // typed values in full, printed through the worked steps.
    const double trueA = typedValue(currentA);
    const double trueB = typedValue(currentB);
    const double truePhaseA = typedValue(phaseA);
    const double truePhaseB = typedValue(phaseB);
    const Work cosinePart = [](const double* x) { return x[0] * cosDegrees(x[1]); };
    const Work sinePart = [](const double* x) { return x[0] * sinDegrees(x[1]); };
    const double ra = trueA * cosDegrees(truePhaseA);
    const double ia = trueA * sinDegrees(truePhaseA);
    const double rb = trueB * cosDegrees(truePhaseB);
    const double ib = trueB * sinDegrees(truePhaseB);
    const StepTexts raRow = step({typedTrue(currentA), typedTrue(phaseA)}, cosinePart, ra);
    const StepTexts iaRow = step({typedTrue(currentA), typedTrue(phaseA)}, sinePart, ia);
    const StepTexts rbRow = step({typedTrue(currentB), typedTrue(phaseB)}, cosinePart, rb);
    const StepTexts ibRow = step({typedTrue(currentB), typedTrue(phaseB)}, sinePart, ib);

    const double inPhase = ra + rb;
    const double quadrature = ia + ib;
    const WorkedResult resultant = sumMagnitude(quadrature, inPhase);
    const WorkedResult phase = sumPhase(quadrature, inPhase);
    assignResult(PhaseAngle, phase);
    const StepTexts resultantRow = step(
        {ra, rb, ia, ib}, [](const double* x) { return std::hypot(x[0] + x[1], x[2] + x[3]); },
        {resultant, std::hypot(inPhase, quadrature)}, {currentText, ResultForm::Restated});
    const QString resultantText = resultant ? resultantRow.shown : resultant.failure;
    // The arctangent of the parts' sums, in the quadrant of the sum.
    const StepTexts phaseRow = step(
        {ia, ib, ra, rb}, [](const double* x) { return phaseDegrees(x[0] + x[1], x[2] + x[3]); },
        {phase, phaseDegrees(quadrature, inPhase)}, angleText);

    label(380, 140, QStringLiteral("Resultant = ") + resultantText, Red, true);
    DrawPhasorSum(100, 120, 200, currentA, currentB, phaseA, phaseB, QStringLiteral("Current Ia."),
                  QStringLiteral("Current Ib."), QStringLiteral("Resultant"), Blue, DarkGreen, Red);
    label(380, 160, QStringLiteral("Phase = ") + phaseRow.result, DarkRed, true);

    label(300, 250, QStringLiteral("ra, rb, ia and ib are temporary variables."), DarkYellow);
    label(-20, 232, QStringLiteral("ra = Ia") + Times + QStringLiteral("Cos (Ia phase)"), DarkYellow, true);
    label(-20, 247, QStringLiteral("ia = Ia") + Times + QStringLiteral("Sin (Ia phase)"), DarkYellow, true);
    label(-20, 262, QStringLiteral("rb = Ib") + Times + QStringLiteral("Cos (Ib phase)"), DarkYellow, true);
    label(-20, 277, QStringLiteral("ib = Ib") + Times + QStringLiteral("Sin (Ib phase)"), DarkYellow, true);
    PrintSquareRoot(-20, 300, 8, QStringLiteral("Resultant"), Red, -1,
                    QStringLiteral("(ra + rb)") + Squared + QStringLiteral(" + (ia + ib)") + Squared, -1);
    fraction(350, 285, QStringLiteral("Resultant Phase = tansup(-1)"), DarkRed, false, QStringLiteral("ia + ib"),
             QStringLiteral("ra + rb"), true);

    CalculationsPage page(*this, 200);
    const auto partRow = [](const QString& name, const StepTexts& row, const QString& function) {
        return name + Equals + row.operands[0] + QStringLiteral(" \u00D7 ") + function + QStringLiteral(" ")
               + row.operands[1] + Equals + row.result;
    };
    calcText(10, 25, partRow(QStringLiteral("ra"), raRow, QStringLiteral("Cos")));
    calcText(10, 50, partRow(QStringLiteral("ia"), iaRow, QStringLiteral("Sin")));
    calcText(10, 75, partRow(QStringLiteral("rb"), rbRow, QStringLiteral("Cos")));
    calcText(10, 100, partRow(QStringLiteral("ib"), ibRow, QStringLiteral("Sin")));
    const auto sumOf = [](const StepTexts& row, qsizetype first) {
        return row.operands[first] + QStringLiteral(" + ") + row.operands[first + 1];
    };
    const QString rootContent = QStringLiteral("(") + sumOf(resultantRow, 0) + QStringLiteral(")") + Squared
                                + QStringLiteral(" + (") + sumOf(resultantRow, 2) + QStringLiteral(")") + Squared;
    // Long sums print smaller rather than run past the page's edge: the
    // root's name and sign take about "Resultant = √ ".
    const int16_t rootSize =
        FitSizeCode(10, {QStringLiteral("Resultant = √ ") + rootContent}, 8, false, 5, 4);
    if (PrintSquareRoot(10, 130, rootSize, QStringLiteral("Resultant"), CalcColour, -1, rootContent, 0))
        calcTailAfterOrUnder(130, 150, resultantRow.tail());
    calcFraction(10, 180, QStringLiteral("Resultant Phase = tansup(-1)"), false, sumOf(phaseRow, 0), sumOf(phaseRow, 2),
                 halfTurnText(quadrature, inPhase) + Equals + phaseRow.result);
}

// ---- Sub-topic 6: the oscilloscope exercise ---------------------------------------------

// A new exercise: amplitude 10 to 90 units, 1 to 6 cycles on the screen,
// TIME/DIV from 1000 s down to 1 µs and VOLTS/DIV from 1 mV up to 10 V.
void ACtheory::pickScopeExercise()
{
    platform::RandomSource* random = platform::services().random;
    if (!random)
        return;
    const auto next = [random] {
        random->randomize();
        return random->next();
    };
    ScopeAmplitude = next() * 80 + 10;
    CycleFactor = (next() * 5 + 1) * 2;
    // Each step a power of ten divided, not multiplied by 0.1 or 0.001: the
    // decade itself (10, not 10.000000000000002), which its texts print.
    TimePerDivision = 1000 / std::pow(10.0, std::floor(next() * 10.0));
    VoltsPerDivision = std::pow(10.0, std::floor(next() * 5.0)) / 1000;
}

void ACtheory::DrawOscilloscope()
{
    setCaption(subTopicCaption());

    // The screen and its graticule: 27 units a horizontal division, 20 a
    // vertical one; the trace's zero line is y 130.
    DrawLine(0, 278, 30, 0, 350, 200, Cyan, QStringLiteral("BF"));
    DrawLine(0, 281, 33, 0, 344, 194, DarkBlue, QStringLiteral("BF"));
    for (int y = 50; y <= 233; y += 20)
        DrawLine(0, 281, y, 0, 344, 0, White);
    for (int x = 303; x <= 600; x += 27)
        DrawLine(0, x, 33, 0, 0, 194, White);

    if (redrawAnswersAction())
        pickScopeExercise();
    const double amplitude = ScopeAmplitude;
    const double cycles = CycleFactor;
    const double timePerDivision = TimePerDivision;
    const double voltsPerDivision = VoltsPerDivision;

    // The switch panel.
    DrawLine(0, 60, 110, 0, 160, 120, DarkGreen, QStringLiteral("BF"));
    DrawLine(0, 60, 110, 0, 160, 120, Red, QStringLiteral("B"));
    label(80, 115, QStringLiteral("Oscilloscope Switch"), White);
    label(102, 125, QStringLiteral("Positions."), White);
    DrawLine(0, 65, 140, 0, 150, 0, Magenta);
    label(70, 150, QStringLiteral("TIME/DIV = ") + timeText(timePerDivision), White);
    label(95, 165, QStringLiteral("Horizontal."), Red, true);
    label(70, 190, QStringLiteral("VOLTS/DIV = ") + voltageText(voltsPerDivision), White);
    label(95, 205, QStringLiteral("Vertical."), Yellow, true);

    if (!(cycles > 0))
        return;
    // The trace: cycles / 2 cycles over 180 units from x 356; D is the
    // lowest point it reaches (y grows downwards).
    const auto samples = toInt32(360.0 * cycles / 2);
    if (!samples)
        return;
    const auto y = [amplitude](int k) { return risingSine(k) * amplitude + 130; };
    drawTrace(0, *samples, [&](int k) { return QPointF(k / static_cast<double>(cycles) + 356, y(k)); }, Yellow);
    double lowest = 0;
    for (int k = 1; k <= *samples; ++k)
        lowest = std::max(lowest, static_cast<double>(std::fabs(y(k))));

    // The period marks: one cycle is `period` units wide.
    const double period = 360 / cycles;
    DrawLine(3, 356, 245, 0, 0, -10, Red);
    DrawHorizontalDimension(356, 240, period / 2 - 1, Red, QStringLiteral("t"), -1, -1);
    DrawLine(3, 356 + period, 245, 0, 0, -10, Red);

    // The peak-to-peak marks from the trough up to the crest.
    const double trough = amplitude + 130;
    const double halfLength = amplitude - 8;
    DrawLine(0, 635, trough, 0, 25, 0, Blue);
    DrawVerticalDimension(660, trough, halfLength, Blue, -1, QStringLiteral("Pk-Pk"), -1, -1);
    DrawLine(0, 635, trough - (2 * halfLength + 15), 0, 25, 0, Blue);

    const double t = InSingleRange(period / 27.0 * timePerDivision);
    if (t == 0)
        return;
    label(380, 250, QStringLiteral("Period t = ") + timeText(t), Red);
    fraction(90, 285, QStringLiteral("Frequency."), DarkRed, true, QStringLiteral("1"), QStringLiteral("t"), true);

    CalculationsPage page(*this, 200);
    // The divisions of a cycle to five figures, and the frequency worked from
    // the figures printed.
    const double divisions = t / timePerDivision;
    const QString cycleText = SignificantText(divisions, 5);
    calcText(10, 25, QStringLiteral("TIME/DIV = ") + numberText(timePerDivision));
    calcText(10, 50, QStringLiteral("No div's complete cycle = ") + cycleText);
    const double cycleCount = cycleText.toDouble();
    const StepTexts frequencyRow = step({typedTrue(timePerDivision), typedTrue(static_cast<double>(cycleCount))},
                                        [](const double* x) { return 1 / (x[0] * x[1]); },
                                        1 / (typedValue(timePerDivision) * cycleCount),
                                        {frequencyText, ResultForm::Restated});
    const int16_t end = calcFraction(10, 75, QStringLiteral("Frequency"), true, QStringLiteral("1"),
                                     frequencyRow.operands[0] + Times + frequencyRow.operands[1]);
    calcText(end + 5, 75, frequencyRow.tail());
    const double peakDivisions = (lowest - 130) / 20;
    const double peakVoltage = voltsPerDivision * peakDivisions;
    calcText(10, 100, QStringLiteral("VOLTS/DIV = ") + numberText(voltsPerDivision));
    // The amplitude's true value, the divisions with the figures that give it.
    const StepTexts peakToPeak = step({voltsPerDivision, 2 * peakDivisions}, [](const double* v) { return v[0] * v[1]; },
                                     2 * peakVoltage, voltageText);
    calcText(10, 125, QStringLiteral("No Vertical Divisions = ") + peakToPeak.operands[1]);
    calcText(10, 150, QStringLiteral("Peak-to-Peak Amplitude = ") + peakToPeak.operands[0] + Times
                          + peakToPeak.operands[1] + Equals + peakToPeak.result);
}
