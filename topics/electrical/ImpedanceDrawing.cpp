#include "topics/electrical/Impedance.h"

#include "library/ClearPlace.h"
#include "library/WorkedStep.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/PhasorDiagrams.h"
#include "library/Primitives.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "library/WorkedRows.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

using namespace worked;

namespace {

const QString Times = QStringLiteral(" \u00D7 ");
const QString Squared = QStringLiteral("\u00B2");
const QString Phi = QStringLiteral("\u00F8");
const QString InverseTan = QStringLiteral("tansup(-1)");

// 2 pi, printed "2 x pi": every reactance of the window, so that one
// capacitor or coil at one frequency reads the same in every sub-topic.
constexpr double TwoPi = 2 * std::numbers::pi;

QString frequencyText(double hertz)
{
    return unitText<valueKinds::FormatFrequencyPrefixed>(hertz);
}

QString angleText(double degrees)
{
    QString text;
    FormatAngle(degrees, text);
    return text;
}

// FormatAngle's text without the blank it puts before a whole positive angle.
QString trimmedAngle(double degrees)
{
    QString text = angleText(degrees);
    while (text.startsWith(u' '))
        text.remove(0, 1);
    return text;
}

// A result's value for the geometry of a drawing: 0 when it could not be
// worked out.
double valueOr0(const WorkedResult& result)
{
    return result ? *result : 0.0;
}

QString resistance(const WorkedResult& result)
{
    return resultText(result, resistanceText);
}

QString current(const WorkedResult& result)
{
    return resultText(result, currentText);
}

QString angle(const WorkedResult& result)
{
    return resultText(result, angleText);
}

// The arctangent row: `work` gives the angle in degrees from the sides'
// true values, each side printed with the figures the printed angle needs
// (the difference of two nearly equal currents leaves few of them to the
// ratio).  A side that could not be worked out prints its word beside the
// limit the window takes for the angle.
StepTexts angleStep(std::initializer_list<Operand> sides, const Work& work, const WorkedResult& phase,
                    const Format& format)
{
    QVector<QString> shown;
    bool sideFailed = false;
    for (const Operand& side : sides) {
        sideFailed = sideFailed || !side.failure.isEmpty();
        shown << (side.failure.isEmpty() ? side.format(static_cast<double>(side.value)) : side.failure);
    }
    if (sideFailed)
        return StepTexts::failed(std::move(shown), resultText(phase, format));
    return step(sides, work, phase, format);
}

// arctan(opposite / adjacent) in degrees, as phaseAngle works it.
double arcDegrees(double opposite, double adjacent)
{
    return std::atan(opposite / adjacent) / RadiansPerDegree;
}

// A result worked out of others: the first that failed carries on.
template <class Compute>
WorkedResult from(std::initializer_list<const WorkedResult*> inputs, Compute compute)
{
    for (const WorkedResult* input : inputs) {
        if (!*input)
            return failedWith(*input);
    }
    return compute();
}

// The reactances: 1 / (twoPi F C) and twoPi F L.
WorkedResult capacitiveReactance(double twoPi, double hertz, double farads)
{
    return quotientResult(1, twoPi * hertz * farads);
}

WorkedResult inductiveReactance(double twoPi, double hertz, double henries)
{
    return singleResult(twoPi * hertz * henries);
}

// The square root of a² + b².
WorkedResult hypotenuse(const WorkedResult& a, const WorkedResult& b)
{
    return from({&a, &b}, [&] {
        return singleResult(std::sqrt(static_cast<double>(*a) * *a + static_cast<double>(*b) * *b));
    });
}

// arctan(opposite / adjacent) in degrees.  A side too large to work out is
// taken at its limit: an unbounded opposite side gives ±90° (its sign is
// `oppositeSign`), an unbounded adjacent side 0°.  With no adjacent side the
// angle is the limit, ±90°; with neither side there is no angle.
WorkedResult phaseAngle(const WorkedResult& opposite, const WorkedResult& adjacent, double oppositeSign = 1)
{
    if (!opposite && !adjacent)
        return failedWith(opposite);
    if (!opposite)
        return limitResult(*adjacent < 0 ? -90.0 * oppositeSign : 90.0 * oppositeSign);
    if (!adjacent)
        return limitResult(0);
    if (*adjacent == 0) {
        if (*opposite == 0)
            return {std::nullopt, undefinedText()};
        return limitResult(*opposite > 0 ? 90.0 : -90.0);
    }
    return singleResult(std::atan(static_cast<double>(*opposite) / *adjacent) / RadiansPerDegree);
}

// The current V / X through a reactance; a reactance too large to work out
// (no frequency, no capacitance) carries none.
WorkedResult reactiveCurrent(double volts, const WorkedResult& reactance)
{
    return reactance ? quotientResult(volts, *reactance) : limitResult(0);
}

// X R / sqrt(R² + X²): a resistance and a reactance in parallel; a reactance
// too large to work out leaves the resistance alone.
WorkedResult parallelImpedance(double ohms, const WorkedResult& reactance)
{
    if (!reactance)
        return limitResult(ohms);
    const double x = *reactance;
    return quotientResult(x * ohms, std::sqrt(static_cast<double>(ohms) * ohms + x * x));
}

WorkedResult negated(const WorkedResult& result)
{
    return from({&result}, [&] { return limitResult(*result == 0 ? 0.0 : -*result); });
}

// 1 / x; the reciprocal of a value too large to work out is 0.
WorkedResult reciprocal(const WorkedResult& result)
{
    return result ? quotientResult(1, *result) : limitResult(0);
}

// The row of a reciprocal whose operand could not be worked out: the
// operand's word and the limit the window takes for the result.
StepTexts limitStep(const QString& operand, const WorkedResult& limit, const Format& format)
{
    if (!limit)
        return StepTexts::failed({operand}, limit.failure);
    const double value = *limit;
    StepTexts texts = step({value}, [value](const double*) { return value; }, value, {format, ResultForm::Restated});
    texts.operands[0] = operand;
    return texts;
}

void title(int16_t x, int16_t y, const QString& text, int32_t colour)
{
    label(x, y, text, colour, true);
}

// The origin y of a phasor diagram at (x, y) (drawing units) whose right-hand
// phasor, its resultant and the resultant's name stand under the texts
// already printed over their span: lower than y where a resultant rising to
// the right, or the arrowhead, would reach them.  At most 280.
int16_t phasorTopUnderValues(int16_t x, int16_t y, double size, double up, double down, double right,
                             const QString& resultLabel)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !SetTextFont(8, false))
        return y;
    const double k = PhasorDiagramScale(size, up, down, right);
    const double left = x + TextOffsetX;
    const double reach = left + std::abs(static_cast<double>(right)) * k + 5 + pic->textWidth(resultLabel);
    double lowest = -1;
    for (const TextLogEntry& text : pic->textLog()) {
        if (text.visible && !text.ink.isEmpty() && text.ink.right() > left + 2 && text.ink.left() < reach)
            lowest = std::max(lowest, text.ink.bottom());
    }
    if (lowest < 0)
        return y;
    // The arrowhead spreads 4 units about the origin, the resultant's name
    // stands 4 units above its tip; each keeps a few units clear of the texts.
    const double rise = std::max(0.0, (static_cast<double>(up) - down) * k);
    const double origin = lowest + 9 + rise;
    return static_cast<int16_t>(std::clamp(std::ceil(origin / TextScaleY), static_cast<double>(y), 280.0));
}

// The series drawings' formula for ω; its worked line names the pi it is
// worked with in full.
const QString OmegaFormula = QStringLiteral("w = 2 \u00D7 pi \u00D7 F");

// The true values of a series circuit's rows, from the typed values.
struct SeriesTruth {
    double hertz;
    double omega;
    double ohms;
};

SeriesTruth seriesTruth(double hertz, double ohms)
{
    const double f = typedValue(hertz);
    return {f, TwoPi * f, typedValue(ohms)};
}

// "w = 2 x pi x F = w" with the frequency as typed.
QString omegaRow(double hertz, const WorkedResult& omega, const SeriesTruth& truth)
{
    const StepTexts texts = step(
        {typed(hertz)}, [](const double* x) { return TwoPi * x[0]; }, {omega, truth.omega}, plainNumber);
    return QStringLiteral("w = 2") + Times + QStringLiteral("pi") + Times + texts.operands[0] + QStringLiteral(" = ")
           + texts.result;
}

// A series circuit's reactance, Xc = 1 / (w C) or XL = w L, from the
// component as typed: its true value, and its row carrying the figures the
// circuit's Z and phase rows need (`needed`, their texts of it worked from
// its true value), with the operand those rows take it as, so that the
// reactance reads one number on the picture and on every row (XL printed
// 113.10 and worked as 113.097 in Z's).  A reactance that could not be
// worked out is carried as its word.
struct SeriesReactance {
    double trueValue;
    CarriedRow carried;
    Operand operand() const { return carried.carried; }
};
double trueReactance(bool inductive, double component, const SeriesTruth& truth)
{
    return inductive ? truth.omega * typedValue(component) : 1 / (truth.omega * typedValue(component));
}
SeriesReactance seriesReactance(bool inductive, double component, const WorkedResult& x, const SeriesTruth& truth,
                                const QString& lead, const std::function<QStringList(const Operand&)>& needed)
{
    const double trueX = trueReactance(inductive, component, truth);
    const Work work = inductive ? Work([](const double* v) { return v[0] * v[1]; })
                                : Work([](const double* v) { return 1 / (v[0] * v[1]); });
    const auto rowWith = [&](const StepOptions& options) {
        return step({truth.omega, typed(component)}, work, {x, trueX}, options);
    };
    const StepOptions options{resistanceText, ResultForm::Restated, lead};
    if (!x)
        return {trueX, {rowWith(options), Operand(x)}};
    return {trueX, carriedRow(rowWith, options, needed(Operand(trueX)))};
}

// The rows of a series circuit of R and one reactance: the reactance carried
// into Z = sqrt(X² + R²) and the phase angle (`phaseWork` from X and R, in
// degrees), and the reactance's text beside the picture, as its row
// carries it.
struct OneReactanceRows {
    StepTexts reactance, z, phase;
    QString shown;
};
OneReactanceRows oneReactanceRows(bool inductive, double component, const WorkedResult& x, double ohms,
                                  const SeriesTruth& truth, const WorkedResult& z, const WorkedResult& phase,
                                  const Work& phaseWork)
{
    const double trueZ = std::hypot(trueReactance(inductive, component, truth), truth.ohms);
    const auto zOf = [&](const Operand& reactance) {
        return step({reactance, typed(ohms)}, [](const double* v) { return std::hypot(v[0], v[1]); }, {z, trueZ},
                    {resistanceText, ResultForm::Restated});
    };
    const auto phaseOf = [&](const Operand& reactance) {
        return angleStep({reactance, typedTrue(ohms)}, phaseWork, phase, angleText);
    };
    const SeriesReactance carried
        = seriesReactance(inductive, component, x, truth, QStringLiteral(" = "), [&](const Operand& reactance) {
              return QStringList{zOf(reactance).operands[0], phaseOf(reactance).operands[0]};
          });
    const StepTexts& row = carried.carried.row;
    return {row, zOf(carried.operand()), phaseOf(carried.operand()), x ? row.shown : resistance(x)};
}

// The true values of a parallel circuit's branches, from the typed values:
// the supply and the resistance as typed, the reactance worked from them.
struct ParallelTruth {
    double volts;
    double ohms;
    double reactance;
};

ParallelTruth parallelTruth(double volts, double ohms, double hertz, double component, bool inductive)
{
    const double omega = TwoPi * typedValue(hertz);
    const double x = inductive ? omega * typedValue(component) : 1 / (omega * typedValue(component));
    return {typedValue(volts), typedValue(ohms), x};
}

// A branch's current V / X, the supply as typed.
StepTexts branchCurrentRow(double volts, const Operand& branch, const WorkedResult& current,
                           const QString& lead = QStringLiteral(" = "))
{
    return step({typedTrue(volts), branch}, [](const double* x) { return x[0] / x[1]; }, current,
                {currentText, ResultForm::Restated, lead});
}

// A current carried into a later row: its true value, or the window's own
// where the true one is not a number (a reactance too large to work out).
double carriedCurrent(const StepTexts& row, const WorkedResult& current)
{
    return std::isfinite(row.trueResult) ? row.trueResult : valueOr0(current);
}

double squareSum(const double* x)
{
    return std::sqrt(x[0] * x[0] + x[1] * x[1]);
}

// R X / sqrt(R² + X²); an unbounded reactance leaves R alone.
double parallelOf(const double* x)
{
    if (std::isinf(x[1]))
        return x[0];
    return x[0] * x[1] / std::sqrt(x[0] * x[0] + x[1] * x[1]);
}

// How far a series circuit's voltage brackets and their dimensions move
// right so that they stand clear of the component values printed beside the
// symbols (from x + 11 to x + 15 of the symbols at x): 0 while the values
// end short of the dimensions at `dimensionX`.
int16_t bracketShift(int16_t valuesX, int16_t dimensionX, const QStringList& values)
{
    const int ends = valuesX + WidestText(values, 7, false) + 3;
    return static_cast<int16_t>(std::max(0, ends - dimensionX));
}

QString bracketCommands(const char* pattern, int16_t length)
{
    return QString::fromLatin1(pattern).replace(QLatin1String("#"), QString::number(length));
}

} // namespace

// ---- Series circuits ---------------------------------------------------------

void Impedance::DrawRcSeriesImpedance()
{
    setCaption(subTopicCaption());
    const WorkedResult r = limitResult(ResistorR);
    const double f = SupplyFrequency;
    const double c = CapacitorC;
    const QString rText = worked::typedText(ResistorR, resistanceText);
    const QString cText = worked::typedText(c, capacitanceText);

    const int16_t shift = bracketShift(195, 236, {rText, cText});
    DrawCommands(80, 60, QStringLiteral("u30 r100 bd102 l100 u30"));
    DrawCommands(182, 30, bracketCommands("C6 R# BD50 L# C12 BD5 R# BD47 L#", 55 + shift));
    DrawSineWave(65, 80, 12, DarkGreen, 0);
    DrawResistorVertical(180, 30, QString(), DarkYellow, rText);
    DrawVerticalDimension(236 + shift, 80, 17, DarkYellow, 0, rText, 0, -1);
    title(450, 20, QStringLiteral("R = ") + rText, DarkYellow);
    DrawCapacitorVertical(180, 76, QString(), Red, cText, c);
    title(450, 35, QStringLiteral("C = ") + cText, DarkRed);
    title(450, 50, QStringLiteral("Frequency = ") + worked::typedText(f, frequencyText), DarkGreen);
    // ω with the same 2π as the reactance, so that the worked page's own
    // numbers give the reactance it prints.
    const WorkedResult w = singleResult(TwoPi * f);
    title(450, 65, QStringLiteral("w = ") + resultNumber(w), Blue);
    const WorkedResult xc = capacitiveReactance(TwoPi, f, c);
    const WorkedResult z = hypotenuse(xc, r);
    const WorkedResult phase = negated(phaseAngle(xc, r));
    // Numbers first: Xc carried into Z's and the phase's rows with the
    // figures they need, and printed so beside the picture too.
    const SeriesTruth truth = seriesTruth(f, ResistorR);
    const OneReactanceRows rows = oneReactanceRows(false, c, xc, ResistorR, truth, z, phase, [](const double* s) {
        const double arc = arcDegrees(s[0], s[1]);
        return arc == 0 ? 0.0 : -arc;
    });
    DrawVerticalDimension(236 + shift, 132, 16, Red, 0, rows.shown, 0, -1);
    title(450, 80, QStringLiteral("Xc = ") + rows.shown, Red);
    title(450, 95, QStringLiteral("Impedance Z = ") + resistance(z), DarkMagenta);
    title(450, 110, QStringLiteral("Phase Angle ") + resultText(phase, trimmedAngle), DarkBlue);

    // R along the base and the reactance at its end, so that the mark at the
    // corner stands in the phase angle, between R and Z.
    DrawImpedanceTriangle(380, 160, 200.0, ResistorR, valueOr0(xc), DarkYellow, Red, DarkMagenta,
                          QStringLiteral("R"), QStringLiteral("Xc"), QStringLiteral("Z"), 0);

    title(50, 165, OmegaFormula, Blue);
    fraction(50, 197, QStringLiteral("Xc"), Red, true, QStringLiteral("1"), QStringLiteral("w") + Times + QStringLiteral("C"), true);
    PrintSquareRoot(50, 235, 8, QStringLiteral("Z"), DarkMagenta, -1,
                    QStringLiteral("Xc ") + Squared + QStringLiteral(" + R ") + Squared, -1);
    fraction(50, 268, Phi + QStringLiteral(" = ") + InverseTan, DarkBlue, false, QStringLiteral("Xc"),
             QStringLiteral("R"), true);

    CalculationsPage page(*this, 167);
    calcText(10, 25, omegaRow(f, w, truth));
    calcFraction(10, 55, QStringLiteral("Xc"), true, QStringLiteral("1"),
                 rows.reactance.operands[0] + Times + rows.reactance.operands[1], rows.reactance.tail());
    calcSquareRoot(10, 95, QStringLiteral("Z = "),
                   rows.z.operands[0] + Squared + QStringLiteral(" + ") + rows.z.operands[1] + Squared, rows.z.tail(),
                   0);
    int16_t x = calcText(10, 125, Phi + QStringLiteral(" = "));
    x = calcFraction(x + 10, 125, QStringLiteral("-(") + InverseTan, false, rows.phase.operands[0],
                     rows.phase.operands[1]);
    calcText(x + 10, 125, QStringLiteral(") = ") + rows.phase.result);
}

void Impedance::DrawRlSeriesImpedance()
{
    setCaption(subTopicCaption());
    const WorkedResult r = limitResult(ResistorR);
    const double f = SupplyFrequency;
    const double l = InductorL;
    const QString rText = worked::typedText(ResistorR, resistanceText);
    const QString lText = worked::typedText(l, inductanceText);

    const int16_t shift = bracketShift(192, 246, {rText, lText});
    DrawCommands(80, 60, QStringLiteral("c0 u30 r100 bd104 l100 u30"));
    DrawCommands(182, 30, bracketCommands("C4 R# BD50 L# C12 BD5 R# BD49 L#", 65 + shift));
    DrawSineWave(65, 80, 12, DarkGreen, 0);
    DrawResistorVertical(180, 30, QString(), DarkRed, rText);
    DrawVerticalDimension(246 + shift, 80, 17, DarkRed, 0, rText, 0, -1);
    title(450, 40, QStringLiteral("R = ") + rText, DarkRed);
    DrawInductorVertical(180, 79, 0, QString(), 3, Red, lText);
    title(450, 55, QStringLiteral("L = ") + lText, Red);
    title(450, 70, QStringLiteral("Frequency = ") + worked::typedText(f, frequencyText), DarkGreen);
    // ω with the same 2π as the reactance (see the RC circuit).
    const WorkedResult w = singleResult(TwoPi * f);
    title(450, 85, QStringLiteral("w = ") + resultNumber(w), Blue);
    const WorkedResult xl = inductiveReactance(TwoPi, f, l);
    const WorkedResult z = hypotenuse(xl, r);
    const WorkedResult phase = phaseAngle(xl, r);
    // Numbers first: XL carried into Z's and the phase's rows with the
    // figures they need, and printed so beside the picture too.
    const SeriesTruth truth = seriesTruth(f, ResistorR);
    const OneReactanceRows rows = oneReactanceRows(true, l, xl, ResistorR, truth, z, phase,
                                                   [](const double* s) { return arcDegrees(s[0], s[1]); });
    DrawVerticalDimension(246 + shift, 135, 17, Red, 0, rows.shown, 0, -1);
    title(450, 100, QStringLiteral("XL = ") + rows.shown, Red);
    title(450, 115, QStringLiteral("Impedance Z = ") + resistance(z), DarkYellow);
    title(450, 130, QStringLiteral("Phase Angle ") + Phi + QStringLiteral(" ") + angle(phase), DarkBlue);

    DrawImpedanceTriangle(400, 300, 250.0, ResistorR, valueOr0(xl), DarkRed, Red, DarkYellow,
                          QStringLiteral("R"), QStringLiteral("XL"), QStringLiteral("Z"), -1);

    title(50, 195, OmegaFormula, Blue);
    title(50, 225, QStringLiteral("XL = w") + Times + QStringLiteral("L"), Red);
    PrintSquareRoot(50, 260, 8, QStringLiteral("Z"), DarkYellow, -1,
                    QStringLiteral("XL") + Squared + QStringLiteral(" + R") + Squared, -1);
    const int16_t end = label(50, 290, Phi + QStringLiteral(" = "), DarkBlue, true);
    fraction(end + 10, 290, InverseTan, DarkBlue, false, QStringLiteral("XL"), QStringLiteral("R"), true);

    CalculationsPage page(*this, 167);
    calcText(10, 25, omegaRow(f, w, truth));
    calcText(10, 50,
             QStringLiteral("XL = ") + rows.reactance.operands[0] + Times + rows.reactance.operands[1]
                 + rows.reactance.tail());
    calcSquareRoot(10, 75, QStringLiteral("Z"),
                   rows.z.operands[0] + Squared + QStringLiteral(" + ") + rows.z.operands[1] + Squared, rows.z.tail());
    int16_t x = calcText(10, 100, Phi + QStringLiteral(" = "));
    x = calcFraction(x + 10, 100, QStringLiteral(" ") + InverseTan, false, rows.phase.operands[0],
                     rows.phase.operands[1]);
    calcText(x + 10, 100, QStringLiteral(" = ") + rows.phase.result);
}

void Impedance::DrawRclSeriesImpedance()
{
    setCaption(subTopicCaption());
    const WorkedResult r = limitResult(ResistorR);
    const double f = SupplyFrequency;
    const double c = CapacitorC;
    const double l = InductorL;
    const QString rText = worked::typedText(ResistorR, resistanceText);
    const QString cText = worked::typedText(c, capacitanceText);
    const QString lText = worked::typedText(l, inductanceText);

    DrawCommands(230, 60, QStringLiteral("c0 u50 r100 bd157 l100 u50"));
    const int16_t shift = bracketShift(345, 389, {rText, cText, lText});
    DrawCommands(334, 10, bracketCommands("C6 R# BD50 L# C5 BD5 R# BD45 L# C12 BD5 R# BD50 L#", 55 + shift));
    DrawSineWave(215, 90, 12, DarkGreen, 0);
    DrawResistorVertical(330, 10, QString(), DarkYellow, rText);
    DrawVerticalDimension(389 + shift, 60, 18, DarkYellow, 0, rText, 0, -1);
    title(450, 190, QStringLiteral("R = ") + rText, DarkYellow);
    DrawCapacitorVertical(330, 60, QString(), DarkMagenta, cText, c);
    title(450, 205, QStringLiteral("C = ") + cText, DarkMagenta);
    DrawInductorVertical(330, 112, 0, QString(), 3, Red, lText);
    title(450, 220, QStringLiteral("L = ") + lText, Red);
    title(450, 235, QStringLiteral("Frequency = ") + worked::typedText(f, frequencyText), DarkGreen);
    const WorkedResult xc = capacitiveReactance(TwoPi, f, c);
    const WorkedResult xl = inductiveReactance(TwoPi, f, l);
    const WorkedResult net = from({&xc, &xl}, [&] { return singleResult(static_cast<double>(*xl) - *xc); });
    const WorkedResult z = hypotenuse(r, net);
    const WorkedResult phase = phaseAngle(net, r, xl ? -1.0 : 1.0);
    // Numbers first: XL, then Xc, carried into Z's and the phase's rows with
    // the figures they need (XL printed 113.10 beside 113.097 in Z's row),
    // and printed so beside the picture too.
    const WorkedResult w = singleResult(static_cast<double>(f) * TwoPi);
    const SeriesTruth truth = seriesTruth(f, ResistorR);
    const double trueZ = std::hypot(trueReactance(true, l, truth) - trueReactance(false, c, truth), truth.ohms);
    const auto zOf = [&](const Operand& xlOperand, const Operand& xcOperand) {
        return step({xlOperand, xcOperand, typed(ResistorR)},
                    [](const double* x) { return std::hypot(x[0] - x[1], x[2]); }, {z, trueZ},
                    {resistanceText, ResultForm::Restated, QStringLiteral("= ")});
    };
    const auto phaseOf = [&](const Operand& xlOperand, const Operand& xcOperand) {
        return angleStep({xlOperand, xcOperand, typedTrue(ResistorR)},
                         [](const double* s) { return arcDegrees(s[0] - s[1], s[2]); }, phase, angleText);
    };
    const Operand xcTrue = xc ? Operand(trueReactance(false, c, truth)) : Operand(xc);
    const SeriesReactance xlCarried = seriesReactance(true, l, xl, truth, QStringLiteral("= "), [&](const Operand& x) {
        return QStringList{zOf(x, xcTrue).operands[0], phaseOf(x, xcTrue).operands[0]};
    });
    const SeriesReactance xcCarried = seriesReactance(false, c, xc, truth, QStringLiteral("= "), [&](const Operand& x) {
        return QStringList{zOf(xlCarried.operand(), x).operands[1], phaseOf(xlCarried.operand(), x).operands[1]};
    });
    const StepTexts& xcRow = xcCarried.carried.row;
    const StepTexts& xlRow = xlCarried.carried.row;
    const StepTexts zRow = zOf(xlCarried.operand(), xcCarried.operand());
    const StepTexts phaseRow = phaseOf(xlCarried.operand(), xcCarried.operand());
    const QString xcText = xc ? xcRow.shown : resistance(xc);
    const QString xlText = xl ? xlRow.shown : resistance(xl);
    DrawVerticalDimension(389 + shift, 110, 15, DarkMagenta, 0, xcText, 0, -1);
    title(450, 250, QStringLiteral("Xc = ") + xcText, DarkMagenta);
    DrawVerticalDimension(389 + shift, 164, 17, Red, 0, xlText, 0, -1);
    title(450, 265, QStringLiteral("XL = ") + xlText, Red);
    title(450, 280, QStringLiteral("Impedance Z = ") + resistance(z), DarkRed);
    title(450, 295, QStringLiteral("Phase Angle = ") + Phi + QStringLiteral(" ") + angle(phase), DarkBlue);

    // The diagram ends above the formulas at 180: a long Xc, and the
    // resultant's name hanging below its tip, draw it smaller rather than
    // run through them.
    constexpr double PhasorSize = 200;
    constexpr double PhasorY = 120;
    constexpr double FormulaTop = 180;
    const double roomBelow = (FormulaTop - PhasorY) * TextScaleY - 2;
    const double resultNameBelow = 8 + 2; // the name's foot below the tip, and a gap
    const double fullScale = PhasorDiagramScale(PhasorSize, valueOr0(xl), valueOr0(xc), ResistorR);
    const double downLength = std::abs(valueOr0(xc)) * fullScale;
    const double resultDrop = std::max(0.0, static_cast<double>(valueOr0(xc)) - valueOr0(xl)) * fullScale;
    double shrink = 1;
    if (downLength > roomBelow)
        shrink = roomBelow / downLength;
    if (resultDrop * shrink + resultNameBelow > roomBelow)
        shrink = std::max(0.0, (roomBelow - resultNameBelow) / resultDrop);
    // A long R keeps the resultant's tip, and its name right of it, left of
    // the circuit's supply (x 215).
    constexpr double OriginX = 50;
    constexpr double CircuitLeft = 215;
    const double roomRight = CircuitLeft - 2 - OriginX - 5 - clearplace::textSize(QStringLiteral("Z")).width();
    const double rightLength = std::abs(static_cast<double>(ResistorR)) * fullScale;
    if (rightLength * shrink > roomRight)
        shrink = std::max(0.0, roomRight / rightLength);
    DrawPhasorDiagram(static_cast<int16_t>(OriginX), static_cast<int16_t>(PhasorY), static_cast<double>(PhasorSize * shrink), valueOr0(xl),
                      valueOr0(xc), ResistorR, Red, DarkMagenta, DarkYellow, DarkRed, QStringLiteral("XL"),
                      QStringLiteral("Xc"), QStringLiteral("R"), QStringLiteral("Z"));

    title(50, 180, OmegaFormula, Blue);
    fraction(50, 207, QStringLiteral("Xc"), DarkMagenta, true, QStringLiteral("1"),
             QStringLiteral("w") + Times + QStringLiteral("C"), true);
    title(50, 235, QStringLiteral("XL = w") + Times + QStringLiteral("L"), Red);
    PrintSquareRoot(50, 260, 8, QStringLiteral("Z"), DarkMagenta, -1,
                    QStringLiteral("(XL - Xc)") + Squared + QStringLiteral(" + R") + Squared, -1);
    fraction(50, 290, Phi + QStringLiteral(" = ") + InverseTan, DarkBlue, false, QStringLiteral("XL - Xc"),
             QStringLiteral("R"), true);

    CalculationsPage page(*this, 200);
    calcText(10, 30, omegaRow(f, w, truth));
    calcFraction(10, 60, QStringLiteral("Xc"), true, QStringLiteral("1"), xcRow.operands[0] + Times + xcRow.operands[1],
                 xcRow.tail());
    // A tiny reactance's tail in exponent form makes a long row: it prints
    // whole at one size, smaller where it would run past the page.
    calcTextAndValue(10, 90, QStringLiteral("XL = ") + xlRow.operands[0] + Times + xlRow.operands[1], xlRow.tail());
    calcSquareRoot(10, 120, QStringLiteral("Z"),
                   QStringLiteral("(") + zRow.operands[0] + QStringLiteral(" - ") + zRow.operands[1]
                       + QStringLiteral(")") + Squared + QStringLiteral(" + ") + zRow.operands[2] + Squared,
                   zRow.tail());
    calcFraction(10, 150, Phi + QStringLiteral(" = ") + InverseTan, false,
                 phaseRow.operands[0] + QStringLiteral(" - ") + phaseRow.operands[1], phaseRow.operands[2],
                 QStringLiteral("= ") + phaseRow.result);
}

// ---- Parallel circuits ---------------------------------------------------------

// What the RC and RL parallel drawings do differently.
struct Impedance::ParallelBranch {
    bool inductive;
    QString current;         // "IC" or "IL"
    QString reactance;       // "Xc" or "XL"
    int32_t supplyColour;    // the voltage marker, the source and V
    int32_t resistorColour;  // R, IR and their formulas
    int32_t impedanceColour; // Z and its formula
    int32_t phaseColour;     // the phase angle and its formula
    int16_t voltageArrowX;
    int16_t resistorY;
    int16_t phasorX;
    int16_t phasorY;
    int16_t fractionShift;   // of the impedance formula's numerator on the drawing
    int16_t numeratorShift;  // of the impedance row's numerator on the page
    int16_t rows[5];         // the page's rows: IR, IX, I, Z, phase
};

void Impedance::drawParallelLoop(int32_t sourceColour)
{
    DrawCommands(100, 75, QStringLiteral("C0 U25 R100 D20 BL40 R80 BD57 L80 BR40 D20 L100 U25"));
    DrawSineWave(85, 100, 12, sourceColour, 0);
}

void Impedance::DrawRcParallelImpedance()
{
    drawTwoBranchParallel({false, QStringLiteral("IC"), QStringLiteral("Xc"), DarkYellow, Red, DarkGreen, Blue, 302,
                           71, 350, 280, -5, 10, {20, 50, 80, 112, 155}});
}

void Impedance::DrawRlParallelImpedance()
{
    drawTwoBranchParallel({true, QStringLiteral("IL"), QStringLiteral("XL"), DarkGrey, DarkGreen, Red, DarkYellow,
                           303, 72, 300, 200, 0, 5, {30, 60, 90, 122, 160}});
}

void Impedance::drawTwoBranchParallel(const ParallelBranch& branch)
{
    setCaption(subTopicCaption());
    const double v = SupplyVoltage;
    const WorkedResult r = limitResult(ResistorR);
    const WorkedResult x = branch.inductive ? inductiveReactance(TwoPi, SupplyFrequency, InductorL)
                                            : capacitiveReactance(TwoPi, SupplyFrequency, CapacitorC);
    const WorkedResult ir = quotientResult(v, ResistorR);
    const WorkedResult ix = reactiveCurrent(v, x);
    const WorkedResult i = hypotenuse(ir, ix);
    const WorkedResult z = parallelImpedance(ResistorR, x);
    const WorkedResult phase = phaseAngle(ix, ir);
    // The inductive angle is shown negative.
    const QString phaseText = !branch.inductive ? angle(phase)
                              : phase            ? QStringLiteral("-") + trimmedAngle(*phase)
                                                 : phase.failure;
    const QString& ixName = branch.current;
    const QString& xName = branch.reactance;
    const QString supply = QStringLiteral("V = ") + worked::typedText(v, voltageText);

    drawParallelLoop(branch.supplyColour);

    DrawCommands(105, 53, QStringLiteral("C1 R85 D15"));
    DrawArrowDown(190, 68, DarkBlue, 7);
    // The reactive branch's current, left of the capacitor or the coil; a
    // wide resistor value beside it pushes it down below that value.
    const int16_t ixDrop = bracketShift(171, 212, {worked::typedText(ResistorR, resistanceText)}) > 0 ? 12 : 0;
    DrawVerticalDimension(220, 120 + ixDrop, 15, DarkMagenta, -1, ixName, -1, 0);
    DrawVerticalDimension(140, 120, 15, branch.resistorColour, -1, QStringLiteral("IR"), -1, 0);
    label(175, 55, QStringLiteral("I"), DarkBlue);
    // The supply's voltage marker and its name stand right of the reactive
    // component's value, further out when that value is wide.
    const int16_t supplyShift = bracketShift(branch.inductive ? 252 : 255, 298,
                                             {branch.inductive ? worked::typedText(InductorL, inductanceText) : worked::typedText(CapacitorC, capacitanceText)});
    DrawCommands(203, 60,
                 QStringLiteral("C0 R%1 nr5 c").arg(100 + supplyShift) + NumberText(branch.supplyColour)
                     + QStringLiteral(" D30 BD20 D30 c0 nr5 L%1").arg(100 + supplyShift));
    DrawArrowUp(branch.voltageArrowX + supplyShift, 60, branch.supplyColour, 7);
    label(300 + supplyShift, 95, supply, branch.supplyColour);
    title(500, 50, supply, branch.supplyColour);
    title(500, 65, QStringLiteral("R = ") + worked::typedText(ResistorR, resistanceText), branch.resistorColour);
    // The resistor's value ends before the reactive branch's current arrow.
    DrawResistorVertical(160, branch.resistorY, QString(), branch.resistorColour,
                         worked::typedText(ResistorR, resistanceText), int16_t{218});
    if (branch.inductive) {
        const QString lText = worked::typedText(InductorL, inductanceText);
        title(500, 80, QStringLiteral("L = ") + lText, DarkMagenta);
        DrawInductorVertical(240, 71, 0, QString(), 3, DarkMagenta, lText);
    } else {
        const QString cText = worked::typedText(CapacitorC, capacitanceText);
        title(500, 80, QStringLiteral("C = ") + cText, DarkMagenta);
        DrawCapacitorVertical(240, 71, QString(), DarkMagenta, cText, CapacitorC);
    }
    title(500, 95, QStringLiteral("F = ") + worked::typedText(SupplyFrequency, frequencyText), DarkRed);
    title(500, 110, xName + QStringLiteral(" = ") + resistance(x), DarkMagenta);
    title(500, 125, QStringLiteral("IR = ") + current(ir), branch.resistorColour);
    title(500, 140, ixName + QStringLiteral(" = ") + current(ix), DarkMagenta);
    title(500, 155, QStringLiteral("I = ") + current(i), DarkBlue);
    title(500, 170, QStringLiteral("Z = ") + resistance(z), branch.impedanceColour);
    title(500, 185, QStringLiteral("Phase ") + Phi + QStringLiteral(" = ") + phaseText, branch.phaseColour);

    const double reactive = valueOr0(ix);
    DrawPhasorDiagram(branch.phasorX, branch.phasorY, 180, branch.inductive ? 0.0 : reactive,
                      branch.inductive ? reactive : 0.0, valueOr0(ir), branch.inductive ? White : DarkMagenta,
                      branch.inductive ? DarkMagenta : White, branch.resistorColour, DarkBlue,
                      branch.inductive ? QString() : ixName, branch.inductive ? ixName : QString(),
                      QStringLiteral("IR"), QStringLiteral("I"));
    DrawSmallDot(200, 70, Black);
    DrawSmallDot(200, 127, Black);

    fraction(50, 175, QStringLiteral("IR"), branch.resistorColour, true, QStringLiteral("V"), QStringLiteral("R"),
             true);
    fraction(50, 205, ixName, DarkMagenta, true, QStringLiteral("V"), xName, true);
    PrintSquareRoot(50, 235, 8, QStringLiteral("I"), DarkBlue, -1,
                    ixName + Squared + QStringLiteral(" + IR") + Squared, -1);
    const int16_t w = label(50, 260, QStringLiteral("Z = "), branch.impedanceColour, true) + 10;
    fraction(w + branch.fractionShift, 260, QString(), branch.impedanceColour, false,
             QStringLiteral("R") + Times + xName, QString(17, u' '), true);
    PrintSquareRoot(w, 270, 8, QString(), branch.impedanceColour, 0,
                    QStringLiteral("R") + Squared + QStringLiteral(" + ") + xName + Squared, -1);
    fraction(50, 295, Phi + QStringLiteral(" = ") + InverseTan, branch.phaseColour, false, ixName,
             QStringLiteral("IR"), true);

    // Numbers first: the branch currents, their sum and Z from the typed
    // values' true values, each printed through its step.
    const ParallelTruth truth = parallelTruth(v, ResistorR, SupplyFrequency,
                                              branch.inductive ? InductorL : CapacitorC, branch.inductive);
    const Operand reactance = x ? Operand(truth.reactance) : Operand(x);
    const StepTexts irRow = branchCurrentRow(v, typedTrue(ResistorR), ir);
    const StepTexts ixRow = branchCurrentRow(v, reactance, ix);
    const StepTexts iRow = step({carriedCurrent(irRow, ir), carriedCurrent(ixRow, ix)}, squareSum, i,
                                {currentText, ResultForm::Restated});
    const StepTexts zRow = step({typedTrue(ResistorR), reactance}, parallelOf, z,
                                {resistanceText, ResultForm::Restated});

    CalculationsPage page(*this, 200);
    const int16_t* row = branch.rows;
    calcFraction(10, row[0], QStringLiteral("IR"), true, irRow.operands[0], irRow.operands[1], irRow.tail());
    calcFraction(10, row[1], ixName, true, ixRow.operands[0], ixRow.operands[1], ixRow.tail());
    calcSquareRoot(10, row[2], QStringLiteral("I"),
                   iRow.operands[1] + Squared + QStringLiteral(" + ") + iRow.operands[0] + Squared, iRow.tail());
    // R X over the root of R² + X², drawn as a numerator over a bar and a
    // root below it, read as one fraction.
    const int16_t start = calcText(10, row[3], QStringLiteral("Z = ")) + 10;
    const QString rFigure = zRow.operands[0];
    const QString xFigure = zRow.operands[1];
    const qsizetype firstText = CurrentPicture ? CurrentPicture->textLog().size() : 0;
    calcFraction(start + branch.numeratorShift, row[3] - 2, QString(), false,
                 QString(5, u' ') + rFigure + Times + xFigure, QString());
    const QString radicand = rFigure + Squared + QStringLiteral(" + ") + xFigure + Squared;
    PrintSquareRoot(start, row[3] + 9, 8, QString(), CalcColour, 0, radicand, 0);
    const int16_t rootEnd = printEnd();
    LogFormulaReading(firstText,
                      QStringLiteral("((") + rFigure + Times + xFigure + QStringLiteral(")/(\u221A(") + radicand
                          + QStringLiteral(")))"),
                      start, row[3], rootEnd - start);
    calcText(rootEnd + 10, row[3], zRow.tail());
    // A lagging current's angle is the negative of the arctangent of the
    // branch currents' magnitudes.
    const Format negativeAngle = [](double degrees) {
        return degrees < 0 ? QStringLiteral("-") + trimmedAngle(-degrees) : trimmedAngle(degrees);
    };
    const Work lagging = [](const double* s) {
        const double arc = arcDegrees(s[0], s[1]);
        return arc == 0 ? 0.0 : -arc;
    };
    const StepTexts phaseRow = angleStep(
        {ix ? Operand(carriedCurrent(ixRow, ix)) : Operand(ix), ir ? Operand(carriedCurrent(irRow, ir)) : Operand(ir)},
        branch.inductive ? lagging : Work([](const double* s) { return arcDegrees(s[0], s[1]); }),
        branch.inductive ? negated(phase) : phase, branch.inductive ? negativeAngle : Format(angleText));
    calcFraction(10, row[4], Phi + (branch.inductive ? QStringLiteral(" = -(") : QStringLiteral(" = ")) + InverseTan,
                 false, phaseRow.operands[0], phaseRow.operands[1],
                 (branch.inductive ? QStringLiteral(" ) = ") : QStringLiteral(" = ")) + phaseRow.result);
}

void Impedance::DrawRclParallelImpedance()
{
    setCaption(subTopicCaption());
    const double v = SupplyVoltage;
    const WorkedResult xc = capacitiveReactance(TwoPi, SupplyFrequency, CapacitorC);
    const WorkedResult xl = inductiveReactance(TwoPi, SupplyFrequency, InductorL);
    const WorkedResult ir = quotientResult(v, ResistorR);
    const WorkedResult ic = reactiveCurrent(v, xc);
    const WorkedResult il = reactiveCurrent(v, xl);
    const WorkedResult net = from({&ic, &il}, [&] { return singleResult(static_cast<double>(*ic) - *il); });
    const WorkedResult i = hypotenuse(ir, net);
    // A reactance too large to work out leaves the other branches alone.
    const WorkedResult z = !xc ? parallelImpedance(ResistorR, xl) : !xl ? parallelImpedance(ResistorR, xc) : [&] {
        const double r = ResistorR;
        const double c = *xc;
        const double l = *xl;
        return quotientResult(l * r * c, std::sqrt((l - c) * (l - c) * r * r + c * c * l * l));
    }();
    // The size from the difference, the sign from the comparison alone:
    // negative when the inductor carries more (the inductive case).
    const WorkedResult size = from({&net}, [&] { return limitResult(std::abs(*net)); });
    const WorkedResult arc = phaseAngle(size, ir);
    const WorkedResult phase = (ic && il && *ic < *il) ? negated(arc) : arc;

    label(155, 18, QStringLiteral("I"), DarkBlue);
    label(95, 78, QStringLiteral("IR"), Red);
    label(165, 78, QStringLiteral("IL"), DarkRed);
    label(220, 78, QStringLiteral("IC"), DarkMagenta);
    DrawCommands(60, 40, QStringLiteral("C0 U25 R120 D20 BL60 R120 BD57 L120 BR60 D20 L120 U25"));
    // The supply's voltage marker and its name stand right of the capacitor's
    // value, further out when that value is wide.
    const int16_t supplyShift = bracketShift(255, 296, {worked::typedText(CapacitorC, capacitanceText)});
    DrawCommands(183, 25, QStringLiteral("C0 R%1 nr5 c6 D30 BD20 D30 c0 nr5 L%1").arg(120 + supplyShift));
    DrawArrowUp(303 + supplyShift, 25, DarkYellow, 7);
    DrawCommands(85, 18, QStringLiteral("C1 R85 D15"));
    DrawArrowDown(170, 33, DarkBlue, 7);
    DrawSineWave(45, 68, 12, DarkGreen, 0);
    const QString supply = QStringLiteral("V = ") + worked::typedText(v, voltageText);
    label(298 + supplyShift, 60, supply, DarkYellow);
    title(500, 50, supply, DarkYellow);
    // The resistor's value ends before the inductor's turns, which bulge
    // left of x 180 to x 173.
    DrawResistorVertical(120, 36, QString(), Red, worked::typedText(ResistorR, resistanceText), 171);
    title(500, 65, QStringLiteral("R = ") + worked::typedText(ResistorR, resistanceText), Red);
    DrawCapacitorVertical(240, 36, QString(), DarkMagenta, worked::typedText(CapacitorC, capacitanceText), CapacitorC);
    title(500, 80, QStringLiteral("C = ") + worked::typedText(CapacitorC, capacitanceText), DarkMagenta);
    // The inductor's value ends before the capacitor's plates, which reach
    // left of x 240 to x 230.
    DrawInductorVertical(180, 35, 0, QString(), 3, DarkRed, worked::typedText(InductorL, inductanceText), 228);
    title(500, 95, QStringLiteral("L = ") + worked::typedText(InductorL, inductanceText), DarkRed);
    title(500, 110, QStringLiteral("F = ") + worked::typedText(SupplyFrequency, frequencyText), DarkGreen);
    title(500, 125, QStringLiteral("Xc = ") + resistance(xc), DarkMagenta);
    title(500, 140, QStringLiteral("XL = ") + resistance(xl), DarkRed);
    title(500, 155, QStringLiteral("IR = ") + current(ir), Red);
    title(500, 170, QStringLiteral("IC = ") + current(ic), DarkMagenta);
    title(500, 185, QStringLiteral("IL = ") + current(il), DarkRed);
    title(500, 200, QStringLiteral("I = ") + current(i), DarkBlue);
    title(500, 215, QStringLiteral("Phase ") + Phi + QStringLiteral(" = ") + angle(phase), DarkGrey);
    title(500, 230, QStringLiteral("Z = ") + resistance(z), Blue);
    DrawSmallDot(180, 35, Black);
    DrawSmallDot(180, 92, Black);
    // A strongly inductive circuit's IL would run off the bottom: the
    // diagram rises by what IL needs beyond the room below it.
    constexpr double PhasorSize = 180;
    constexpr double PhasorY = 240;
    constexpr double LowestPhasorEnd = 290;
    const double ilLength =
        std::abs(valueOr0(il)) * PhasorDiagramScale(PhasorSize, valueOr0(ic), valueOr0(il), valueOr0(ir)) / TextScaleY;
    auto phasorY = static_cast<int16_t>(std::floor(std::min(PhasorY, LowestPhasorEnd - ilLength)));
    phasorY = std::max(phasorY, phasorTopUnderValues(340, phasorY, PhasorSize, valueOr0(ic), valueOr0(il),
                                                     valueOr0(ir), QStringLiteral("I")));
    DrawPhasorDiagram(340, phasorY, PhasorSize, valueOr0(ic), valueOr0(il), valueOr0(ir), DarkMagenta, DarkRed, Red,
                      DarkBlue, QStringLiteral("IC"), QStringLiteral("IL"), QStringLiteral("IR"), QStringLiteral("I"));

    fraction(50, 140, QStringLiteral("IR"), Red, true, QStringLiteral("V"), QStringLiteral("R"), true);
    fraction(50, 170, QStringLiteral("IC"), DarkMagenta, true, QStringLiteral("V"), QStringLiteral("Xc"), true);
    fraction(50, 200, QStringLiteral("IL"), DarkRed, true, QStringLiteral("V"), QStringLiteral("XL"), true);
    PrintSquareRoot(50, 228, 8, QStringLiteral("I"), DarkBlue, -1,
                    QStringLiteral("IR") + Squared + QStringLiteral(" + (IC - IL)") + Squared, -1);
    fraction(50, 255, Phi + QStringLiteral(" = ") + InverseTan, DarkGrey, false, QStringLiteral("IC - IL"),
             QStringLiteral("IR"), true);
    title(50, 285, QStringLiteral("Z = "), Blue);
    title(130, 277, QStringLiteral("R") + Times + QStringLiteral("XL") + Times + QStringLiteral("Xc"), Blue);
    DrawLine(0, 75, 292, 0, 160, 0, Blue);
    PrintSquareRoot(70, 298, 8, QString(), Blue, 0,
                    QStringLiteral("XL") + Squared + Times + QStringLiteral("Xc") + Squared + QStringLiteral(" + R")
                        + Squared + QStringLiteral(" \u00D7 (XL - Xc)") + Squared,
                    -1);

    // Numbers first: the branch currents and their sum from the typed
    // values' true values, each printed through its step.
    const ParallelTruth cTruth = parallelTruth(v, ResistorR, SupplyFrequency, CapacitorC, false);
    const ParallelTruth lTruth = parallelTruth(v, ResistorR, SupplyFrequency, InductorL, true);
    const StepTexts irRow = branchCurrentRow(v, typedTrue(ResistorR), ir, QStringLiteral("= "));
    const StepTexts icRow = branchCurrentRow(v, xc ? Operand(cTruth.reactance) : Operand(xc), ic, QStringLiteral("= "));
    const StepTexts ilRow = branchCurrentRow(v, xl ? Operand(lTruth.reactance) : Operand(xl), il, QStringLiteral("= "));
    const StepTexts iRow = step({carriedCurrent(irRow, ir), carriedCurrent(icRow, ic), carriedCurrent(ilRow, il)},
                                [](const double* x) {
                                    const double net = x[1] - x[2];
                                    return std::sqrt(x[0] * x[0] + net * net);
                                },
                                i, {currentText, ResultForm::Restated});

    CalculationsPage page(*this, 234);
    calcFraction(10, 30, QStringLiteral("IR"), true, irRow.operands[0], irRow.operands[1], irRow.tail());
    calcFraction(10, 60, QStringLiteral("IC"), true, icRow.operands[0], icRow.operands[1], icRow.tail());
    calcFraction(10, 90, QStringLiteral("IL"), true, ilRow.operands[0], ilRow.operands[1], ilRow.tail());
    // The root and its tail at the largest size down to 5 at which the row
    // ends inside the page.
    const QString iUnder = iRow.operands[0] + Squared + QStringLiteral(" + (") + iRow.operands[1]
                           + QStringLiteral(" - ") + iRow.operands[2] + QStringLiteral(")") + Squared;
    const QString iTail = iRow.tail();
    const auto iRowFits = [&](int16_t size) {
        const int width = WidestText({QStringLiteral("I = ")}, size, false) + 3 * size
                          + WidestText({iUnder}, size, false) + 10 + WidestText({iTail}, size, false);
        return FitRightEdge(10, static_cast<int16_t>(width), 4) == 10;
    };
    int16_t iSize = 8;
    while (iSize > 5 && !iRowFits(iSize))
        --iSize;
    PrintSquareRoot(10, 120, iSize, QStringLiteral("I"), CalcColour, -1, iUnder, 0);
    label(printEnd() + 10, 120, iTail, CalcColour, false, iSize);
    // The size from the difference, the sign from the comparison, as the
    // window works the angle.
    const StepTexts phaseRow = angleStep(
        {ic ? Operand(carriedCurrent(icRow, ic)) : Operand(ic), il ? Operand(carriedCurrent(ilRow, il)) : Operand(il),
         ir ? Operand(carriedCurrent(irRow, ir)) : Operand(ir)},
        [](const double* s) {
            const double arc = arcDegrees(std::abs(s[0] - s[1]), s[2]);
            return s[0] < s[1] && arc != 0 ? -arc : arc;
        },
        phase, angleText);
    calcFraction(10, 150, Phi + QStringLiteral(" = ") + InverseTan, false,
                 phaseRow.operands[0] + QStringLiteral(" - ") + phaseRow.operands[1], phaseRow.operands[2],
                 QStringLiteral("= ") + phaseRow.result);

    // Z as R XL Xc over the root, the numerator centred over a bar that ends
    // where the root's bar ends.
    // The root at the largest size down to 5 at which it ends inside the
    // page, its numerator at the same size.
    const int16_t start = calcText(10, 180, QStringLiteral("Z = ")) + 10;
    // Z worked from the true reactances and R as typed, each printed with
    // the figures its value needs.
    const StepTexts zRow = step(
        {xl ? Operand(lTruth.reactance) : Operand(xl), xc ? Operand(cTruth.reactance) : Operand(xc),
         typedTrue(ResistorR)},
        [](const double* x) {
            const double difference = x[0] - x[1];
            return x[2] * x[0] * x[1] / std::sqrt(x[0] * x[0] * x[1] * x[1] + x[2] * x[2] * difference * difference);
        },
        z, {resistanceText, ResultForm::Shown, QStringLiteral("= ")});
    const QString& xlNumber = zRow.operands[0];
    const QString& xcNumber = zRow.operands[1];
    const QString& rNumber = zRow.operands[2];
    const QString zUnder = xlNumber + Squared + Times + xcNumber + Squared + QStringLiteral(" + ") + rNumber + Squared
                           + QStringLiteral(" \u00D7 (") + xlNumber + QStringLiteral(" - ") + xcNumber
                           + QStringLiteral(")") + Squared;
    int16_t zSize = TextSize;
    const auto zRootFits = [&](int16_t size) {
        const int width = SquareRootWidth(size, false, QString(), 0, zUnder).value_or(0);
        return FitRightEdge(start, static_cast<int16_t>(std::min(width, 30000)), 4) == start;
    };
    while (zSize > 5 && !zRootFits(zSize))
        --zSize;
    PrintSquareRoot(start, 190, zSize, QString(), CalcColour, 0, zUnder, 0);
    const int16_t rootEnd = printEnd();
    const int e = rootEnd - 50;
    // A long root leaves no room beside it for Z's value: it goes under the
    // root's end, inside the page.
    const QString zValue = zRow.tail();
    const int16_t zWidth = WidestText({zValue}, TextSize, false);
    const auto beside = static_cast<int16_t>(rootEnd + 10);
    if (FitRightEdge(beside, zWidth) == beside)
        calcText(beside, 180, zValue);
    else
        calcText(FitRightEdge(static_cast<int16_t>(rootEnd - zWidth), zWidth), 205, zValue);
    const QString numerator = rNumber + Times + xlNumber + Times + xcNumber;
    const int width = MarkupWidth(numerator, zSize, false).value_or(0);
    label(static_cast<int16_t>(std::lround(e / 2.0 - width / 2.0 + 50)), 170, numerator, CalcColour, false, zSize);
    // The bar is the formula's, as long as its root.
    const PictureBox::TextStrokes bar;
    DrawLine(0, 50, 185, -1, static_cast<double>(e + 50), 185, CalcColour);
}

// ---- Conductance, susceptance and admittance ------------------------------------

void Impedance::DrawAdmittance()
{
    setCaption(subTopicCaption());
    const WorkedResult xc = capacitiveReactance(TwoPi, SupplyFrequency, CapacitorC);
    const WorkedResult g = quotientResult(1, ResistorR);
    const WorkedResult bc = reciprocal(xc);
    const WorkedResult y = hypotenuse(g, bc);
    const WorkedResult z = reciprocal(y);

    const double trueXc = 1 / (TwoPi * typedValue(SupplyFrequency) * typedValue(CapacitorC));
    const double trueG = 1 / typedValue(ResistorR);
    const double trueBc = 1 / trueXc;
    const double trueY = std::hypot(trueG, trueBc);
    const double trueZ = 1 / trueY;
    // Numbers first: each value worked from the typed values and the true
    // values before it, and printed from its true value.  The rows are
    // worked once for the picture and once for the calculations page, each
    // logged on the picture it is printed on.
    const auto rows = [&] {
        const auto inverse = [](const double* v) { return 1 / v[0]; };
        const auto root = [](const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1]); };
        std::array<StepTexts, 4> texts{
            step({typedTrue(ResistorR)}, inverse, {g, trueG}, {conductanceText, ResultForm::Restated}),
            xc ? step({trueXc}, inverse, {bc, trueBc}, {conductanceText, ResultForm::Restated})
               : limitStep(xc.failure, bc, conductanceText),
            g && bc ? step({trueG, trueBc}, root, {y, trueY}, {conductanceText, ResultForm::Restated})
                    : StepTexts::failed({resultNumber(g), resultNumber(bc)}, y.failure),
            y ? step({trueY}, inverse, {z, trueZ}, {resistanceText, ResultForm::Restated})
              : StepTexts::failed({y.failure}, z.failure)};
        return texts;
    };
    const auto shown = [](const StepTexts& row) {
        return std::isfinite(InSingleRange(row.trueResult)) ? row.shown : row.result;
    };
    const std::array<StepTexts, 4> drawn = rows();
    const QString gText = shown(drawn[0]);
    const QString bcText = shown(drawn[1]);
    const QString yText = shown(drawn[2]);
    const QString zText = shown(drawn[3]);

    drawParallelLoop(DarkYellow);
    title(350, 25, QStringLiteral("R = ") + worked::typedText(ResistorR, resistanceText), Red);
    title(350, 45, QStringLiteral("C = ") + worked::typedText(CapacitorC, capacitanceText), DarkMagenta);
    // The resistor's value ends before the capacitor's plates.
    DrawResistorVertical(160, 71, QString(), Red, worked::typedText(ResistorR, resistanceText), int16_t{228});
    DrawCapacitorVertical(240, 71, QString(), DarkMagenta, worked::typedText(CapacitorC, capacitanceText), CapacitorC);
    title(350, 65, QStringLiteral("F = ") + worked::typedText(SupplyFrequency, frequencyText), DarkYellow);
    // Xc and Y print with the figures the picture's 1/Xc and 1/Y need, so
    // that each gives the value printed after it, to that value's last
    // figure (Bc prints restated, "7.238229E-05µS").
    const auto divisorText = [](const WorkedResult& divisor, double trueDivisor, const Format& format,
                                const QString& quotientShown, const QString& fallback) {
        if (!divisor || !std::isfinite(trueDivisor) || trueDivisor == 0 || !std::isfinite(1 / trueDivisor))
            return fallback;
        return step({Operand(trueDivisor, format)}, [](const double* v) { return 1 / v[0]; }, 1 / trueDivisor,
                    [quotientShown](double) { return quotientShown; })
            .operands[0];
    };
    const Format resistanceFormat = resistanceText;
    const Format conductanceFormat = conductanceText;
    title(350, 85, QStringLiteral("Xc = ") + divisorText(bc ? xc : bc, trueXc, resistanceFormat, bcText, resistance(xc)),
          DarkMagenta);
    title(350, 105, QStringLiteral("Y = ") + divisorText(z ? y : z, trueY, conductanceFormat, zText, yText),
          DarkBlue);
    title(350, 125, QStringLiteral("Z = ") + zText, DarkGreen);
    DrawPhasorDiagram(500, 280, 180, valueOr0(bc), 0, valueOr0(g), DarkMagenta, White, Red, DarkBlue,
                      QStringLiteral("Bc"), QString(), QStringLiteral("G"), QStringLiteral("Y"));
    DrawSmallDot(200, 70, Black);
    DrawSmallDot(200, 127, Black);

    int16_t end = fraction(50, 200, QStringLiteral("Conductance (G)"), Red, true, QStringLiteral("1"),
                           QStringLiteral("R"), true);
    // Where the R shown is rounded from what was typed, G prints the number
    // it divides, which the shown R would not give.
    if (g && worked::shownValue(ResistorR, resistanceText) != typedValue(ResistorR))
        end = fraction(end + 10, 200, QString(), Red, true, QStringLiteral("1"), drawn[0].operands[0], true);
    title(end + 10, 200, QStringLiteral(" = ") + gText, Red);
    end = fraction(50, 230, QStringLiteral("Susceptance (Bc)"), DarkMagenta, true, QStringLiteral("1"),
                   QStringLiteral("Xc"), true);
    title(end + 10, 230, QStringLiteral(" = ") + bcText, DarkMagenta);
    PrintSquareRoot(50, 260, 8, QStringLiteral("Admittance (Y)"), DarkBlue, -1,
                    QStringLiteral("G") + Squared + QStringLiteral(" + Bc") + Squared, -1);
    title(printEnd() + 10, 260, QStringLiteral(" = ") + yText, DarkBlue);
    end = fraction(50, 290, QStringLiteral("Impedance (Z)"), DarkGreen, true, QStringLiteral("1"), QStringLiteral("Y"),
                   true);
    // Where Y as its root row prints it would not give the Z shown, Z
    // prints the number it divides, as G does.
    if (y && z && displayText(1 / worked::shownValue(trueY, conductanceText), resistanceText) != zText)
        end = fraction(end + 10, 290, QString(), DarkGreen, true, QStringLiteral("1"), drawn[3].operands[0], true);
    title(end + 10, 290, QStringLiteral(" = ") + zText, DarkGreen);

    CalculationsPage page(*this, 167);
    const std::array<StepTexts, 4> calc = rows();
    calcFraction(10, 20, QStringLiteral("Conductance (G)"), true, QStringLiteral("1"), calc[0].operands[0],
                 calc[0].tail());
    calcFraction(10, 50, QStringLiteral("Susceptance (Bc)"), true, QStringLiteral("1"), calc[1].operands[0],
                 calc[1].tail());
    PrintSquareRoot(10, 80, 8, QStringLiteral("Admittance (Y)"), CalcColour, -1,
                    calc[2].operands[0] + Squared + QStringLiteral(" + ") + calc[2].operands[1] + Squared, 0);
    // The admittance restated after a root of long parts prints smaller
    // rather than run past the page's edge; where even its smallest size
    // would, it goes under the root's end and the impedance row a row lower.
    const QString admittance = calc[2].tail();
    const int16_t rootEnd = printEnd();
    const auto beside = static_cast<int16_t>(rootEnd + 10);
    constexpr int16_t PageMargin = 4;
    constexpr int16_t SmallestSize = 6;
    int16_t impedanceRow = 110;
    if (FitRightEdge(beside, WidestText({admittance}, SmallestSize, false), PageMargin) == beside) {
        calcTextInside(beside, 80, admittance);
    } else {
        const int16_t width = WidestText({admittance}, TextSize, false);
        calcText(FitRightEdge(static_cast<int16_t>(rootEnd - width), width, PageMargin), 95, admittance);
        impedanceRow = 125;
    }
    calcFraction(10, impedanceRow, QStringLiteral("Impedance (Z)"), true, QStringLiteral("1"), calc[3].operands[0],
                 calc[3].tail());
}
