#include "topics/electrical/RCLseries.h"
#include "topics/electrical/DimensionLabels.h"

#include "library/WorkedStep.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/PhasorDiagrams.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "library/WorkedRows.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace worked;

namespace {

const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral(" \u00D7 ");

QString angleText(double degrees)
{
    return unitText<FormatAngle>(degrees);
}

const auto Hypotenuse = [](const double* o) { return std::hypot(o[0], o[1]); };

// "= " the number worked to, " = " its display text; the word alone for a
// result that could not be worked out.
QString equalsTail(const StepTexts& texts)
{
    return TrimBlanks(texts.tail());
}

// The arctangent of opposite over adjacent in degrees, negated for a lagging
// angle.
Work inverseTangent(bool negated)
{
    const double sign = negated ? -1.0 : 1.0;
    return [sign](const double* o) { return sign * std::atan(o[0] / o[1]) / RadiansPerDegree; };
}

// The phase row "tan⁻¹ opposite / adjacent = angle": worked through the
// step function from the typed sides where the angle is an ordinary
// result; a limit or a word prints beside the sides as typed.
StepTexts phaseRow(double opposite, double adjacent, const WorkedResult& phase, bool lagging)
{
    if (!phase || adjacent == 0)
        return StepTexts::failed({numberText(static_cast<double>(opposite)), numberText(static_cast<double>(adjacent))},
                                 resultText(phase, angleText));
    const Work work = inverseTangent(lagging);
    const double truth = work(std::array<double, 2>{opposite, adjacent}.data());
    return step({typed(opposite), typed(adjacent)}, work, truth, angleText);
}

} // namespace

WorkedResult RCLseries::phaseAngle(double opposite, double adjacent)
{
    if (adjacent == 0) {
        if (opposite == 0)
            return {std::nullopt, undefinedText()};
        return limitResult(opposite > 0 ? 90.0 : -90.0);
    }
    return singleResult(std::atan(opposite / adjacent) / RadiansPerDegree);
}

// ---- Sub-topic 3: the voltages of a series RC circuit ---------------------------

void RCLseries::DrawSeriesRcVoltages()
{
    setCaption(subTopicCaption());
    const double vr = VoltageVR;
    const double vc = VoltageVC;

    DrawResistor(138, 75, QString(), DarkBlue, 0);
    DrawCapacitor(210, 75, QString(), Blue, 0, 0);
    DrawCommands(125, 75, QStringLiteral("C2 R25 BR50 R30 br20 r20"));
    label(190, 100, QStringLiteral("V"), DarkYellow);
    label(155, 40, QStringLiteral("VR"), Red);
    label(228, 40, QStringLiteral("VC"), Blue);
    DrawCommands(125, 80, QStringLiteral("C0 D25 nd5 c6 R55 BR31 R55 c0 nd5 U25"));
    DrawArrowRight(266, 105, DarkYellow, 6);
    DrawCommands(125, 70, QStringLiteral("C0 U20 nu5 c12 R28 BR23 R28 c0 nu5 D20"));
    DrawArrowRight(204, 50, Red, 6);
    DrawCommands(213, 70, QStringLiteral("C0 U20 nu5 c9 R15 BR23 R15 c0 nu5 D20"));
    DrawArrowRight(265, 50, Blue, 6);
    DrawDot(125, 75, DarkGrey);
    DrawDot(267, 75, DarkGrey);
    const QString vrText = typedText(vr, voltageText);
    const QString vcText = typedText(vc, voltageText);
    label(350, 60, QStringLiteral("Voltage across R = ") + vrText, Red, true);
    label(350, 80, QStringLiteral("Voltage across C = ") + vcText, Blue, true);

    // The applied voltage lags the current: its angle is negative.  Both
    // are worked from the voltages as typed.
    const double trueVr = typedValue(vr);
    const double trueVc = typedValue(vc);
    const WorkedResult applied = singleResult(std::hypot(trueVr, trueVc));
    assignResult(AppliedVoltage, applied);
    WorkedResult phase = phaseAngle(trueVc, trueVr);
    if (phase)
        phase = limitResult(-*phase);
    const bool lagging = phase && *phase < 0;
    const StepTexts vRow = step({typed(trueVr), typed(trueVc)}, Hypotenuse, applied,
                                {voltageText, ResultForm::Restated});
    const StepTexts angleRow = phaseRow(trueVc, trueVr, phase, lagging);
    label(350, 100, QStringLiteral("Applied Voltage V = ") + vRow.shown, DarkYellow, true);
    label(350, 120, QStringLiteral("Angle \u00F8 = ") + angleRow.result, DarkMagenta, true);

    // "Hypotenuse" stands left of its side's middle, 5 units off: a steep
    // triangle (a small VR) moves right until the name ends inside the
    // picture, 2 units in.
    // A flat triangle (a small VC) is drawn smaller, so that "Opposite"
    // beside the first one's upright side ends short of the second.
    constexpr double FullSize = 150;
    constexpr double SecondX = 250;
    const double across = std::abs(vr) + std::abs(vc);
    const double halfBase = across > 0 ? FullSize * std::abs(vr) / across / 2 : 0;
    const double nameWidth = WidestText({QStringLiteral("Hypotenuse")}, 8, false);
    const double firstX = std::max(50.0, std::ceil(2 + nameWidth + 5 - halfBase));
    const double opposite = WidestText({QStringLiteral("Opposite")}, 8, false);
    const double room = SecondX - firstX - 3 - opposite - 8;
    const double triangleSize = vr != 0 && across > 0 ? std::min(FullSize, room * across / std::abs(vr)) : FullSize;
    DrawImpedanceTriangle(firstX, 200, triangleSize, vr, vc, Black, Black, Black, QStringLiteral("Base"),
                          QStringLiteral("Opposite"), QStringLiteral("Hypotenuse"), 0);
    DrawImpedanceTriangle(SecondX, 200, triangleSize, vr, vc, Red, Blue, DarkYellow, QStringLiteral("Vr"), QStringLiteral("Vc"),
                          QStringLiteral("V"), 0);
    // A lagging angle is the negative of the arctangent, as the page works it.
    const int16_t ratioEnd = fraction(450, 205,
                                      lagging ? QStringLiteral("Phase angle \u00F8 = -(tansup(-1)")
                                              : QStringLiteral("Phase angle \u00F8 = tansup(-1)"),
                                      DarkMagenta, false, QStringLiteral("VC"), QStringLiteral("VR"), true);
    if (lagging)
        label(ratioEnd + 5, 205, QStringLiteral(")"), DarkMagenta, true);
    PrintSquareRoot(450, 230, 8, QStringLiteral("V"), DarkYellow, -1, QStringLiteral("VR") + Squared
                                                                          + QStringLiteral(" + VC") + Squared, -1);
    label(450, 250, QStringLiteral("Check"), DarkGrey);
    label(450, 270, QStringLiteral("VR = V \u00D7 Cos \u00F8"), Red, true);
    label(450, 290, QStringLiteral("VC = V \u00D7 Sin \u00F8"), Blue, true);

    CalculationsPage page(*this, 167);
    // Voltages of a picovolt or less make long rows in exponent form: each
    // prints whole at one size, smaller where it would run past the page.
    calcSquareRoot(10, 25, QStringLiteral("V"), vRow.operands[0] + Squared + QStringLiteral(" + ") + vRow.operands[1] + Squared,
                   equalsTail(vRow));
    // The capacitor's voltage lags: the angle is the negative of the
    // arctangent of the voltages' magnitudes.
    const int16_t end = calcFraction(10, 55,
                                     lagging ? QStringLiteral("Phase angle \u00F8= -(tansup(-1)")
                                             : QStringLiteral("Phase angle \u00F8= tansup(-1)"),
                                     false, angleRow.operands[0], angleRow.operands[1]);
    calcText(end + 10, 55, (lagging ? QStringLiteral(") = ") : QStringLiteral("= ")) + angleRow.result);
    calcText(10, 80, QStringLiteral("Check"));
    // The check works each voltage back from V and the angle, both in
    // full, to the voltage as typed.  VC is the triangle's side, a
    // magnitude: its sine takes the angle's size (the sine of the lagging
    // angle is negative).  Each voltage is restated as typed.
    StepOptions backToTyped{voltageText, ResultForm::Restated};
    backToTyped.typedResult = true;
    if (applied && phase && vr != 0) {
        const double trueV = std::hypot(trueVr, trueVc);
        const double trueAngle = std::atan(trueVc / trueVr) / RadiansPerDegree;
        const double signedAngle = lagging ? -trueAngle : trueAngle;
        const StepTexts cosRow = step({trueV, signedAngle}, [](const double* o) { return o[0] * cosDegrees(o[1]); },
                                      trueVr, backToTyped);
        const StepTexts sinRow = step({trueV, trueAngle}, [](const double* o) { return o[0] * sinDegrees(o[1]); },
                                      trueVc, backToTyped);
        // Where no figures of V and the angle that a calculator takes give
        // the voltage back (an angle a hair from 90 degrees), the row
        // states the rule and the voltage only.  A long row prints smaller
        // rather than run past the page.
        calcTextInside(10, 105,
                       cosRow.holds ? QStringLiteral("VR = ") + cosRow.operands[0] + QStringLiteral(" \u00D7 Cos ")
                                          + cosRow.operands[1] + cosRow.tail()
                                    : QStringLiteral("VR = V \u00D7 Cos \u00F8 = ") + vrText);
        calcTextInside(10, 125,
                       sinRow.holds ? QStringLiteral("VC = ") + sinRow.operands[0] + QStringLiteral(" \u00D7 Sin (")
                                          + sinRow.operands[1] + QStringLiteral(")") + sinRow.tail()
                                    : QStringLiteral("VC = V \u00D7 Sin \u00F8 = ") + vcText);
        return;
    }
    const QString angle = resultNumber(phase);
    const QString size = phase ? numberText(std::abs(*phase)) : phase.failure;
    calcText(10, 105, QStringLiteral("VR = V \u00D7 Cos ") + angle + step({}, {}, vr, backToTyped).tail());
    calcText(10, 125,
             QStringLiteral("VC = V \u00D7 Sin (") + size + QStringLiteral(")") + step({}, {}, vc, backToTyped).tail());
}

// ---- Sub-topics 4 and 5: the impedance triangles -------------------------------

void RCLseries::DrawSeriesRcPhaseAngle()
{
    drawPhaseAngleTriangles(false);
}

void RCLseries::DrawSeriesRlPhaseAngle()
{
    drawPhaseAngleTriangles(true);
}

void RCLseries::drawPhaseAngleTriangles(bool inductive)
{
    setCaption(subTopicCaption());
    const double r = ResistorR;
    const double x = inductive ? ReactanceXL : ReactanceXc;
    const QString xName = inductive ? QStringLiteral("XL") : QStringLiteral("Xc");
    const int32_t terminalColour = inductive ? DarkBlue : DarkYellow;
    const int32_t reactanceColour = inductive ? DarkMagenta : DarkRed;

    DrawLine(0, 30, 50, 0, 70, 0, DarkGreen);
    DrawDot(30, 50, terminalColour);
    DrawResistorVertical(100, 50, QString(), Black, 0.0);
    if (inductive)
        DrawInductorVertical(100, 105, -1, QString(), 3, Black, 0);
    else
        DrawCapacitorVertical(100, 105, QString(), Black, 0);
    DrawLine(0, 30, 161, 0, 70, 0, Black);
    DrawDot(30, 161, terminalColour);
    DrawCommands(105, 50, inductive ? QStringLiteral("c2 r55 bd53 l55 bd5 c5 r55 bd52 l55")
                                    : QStringLiteral("c12 r55 bd53 l55 bd5 c4 r55 bd52 l55"));
    const QString rText = typedText(r, resistanceText);
    const QString xText = typedText(x, resistanceText);
    label(380, 20, QStringLiteral("Resistor R = ") + rText, Red, true);
    // The values' dimensions keep their labels off the circuit's symbols and
    // their letters (the capacitor's C, the furthest out, starts at x 115)
    // and short of the triangles; Z's inside the picture and left of the
    // capacitor's plates at x 90.
    const int symbolsRight = 115 + WidestText({QStringLiteral("R"), QStringLiteral("C"), QStringLiteral("L")}, 7, false) + 3;
    constexpr int TrianglesLeft = 314;
    dimensions::verticalBetween(160, 102, 18, Red, rText, symbolsRight, TrianglesLeft, -1, -1, true);

    // Z and the angle from the resistance and reactance as typed;
    // negative for a capacitive circuit, positive for an inductive one.
    const double trueR = typedValue(r);
    const double trueX = typedValue(x);
    const WorkedResult z = singleResult(std::hypot(trueR, trueX));
    assignResult(ImpedanceZ, z);
    WorkedResult phase = phaseAngle(trueX, trueR);
    if (phase && !inductive)
        phase = limitResult(-*phase);
    const StepTexts zRow = step({typed(trueR), typed(trueX)}, Hypotenuse, z, {resistanceText, ResultForm::Restated});
    const StepTexts angleRow = phaseRow(trueX, trueR, phase, !inductive);

    label(380, 40, QStringLiteral("Reactance ") + xName + QStringLiteral(" = ") + xText, reactanceColour, true);
    dimensions::verticalBetween(160, 159, 18, DarkRed, xText, symbolsRight, TrianglesLeft, -1, -1, true);
    const QString zText = zRow.shown;
    label(380, 60, QStringLiteral("Impedance Z = ") + zText, DarkYellow, true);
    dimensions::verticalBetween(30, 157, 44, DarkYellow, zText, 0, 88, -1, -1, true);
    label(380, 80, QStringLiteral("Angle \u00F8 = ") + angleRow.result, Blue, true);

    const int16_t triangleY = inductive ? 230 : 150;
    // A flat triangle is drawn smaller, so that "Opposite" beside the first
    // one's upright side ends short of the second triangle.
    constexpr double FirstX = 320;
    constexpr double SecondX = 500;
    const double opposite = WidestText({QStringLiteral("Opposite")}, 8, false);
    const double across = std::abs(r) + std::abs(x);
    const double room = SecondX - FirstX - 3 - opposite - 8;
    const double fullSize = inductive ? 190.0 : 170.0;
    const double size =
        r != 0 && across > 0 ? std::min(fullSize, room * across / std::abs(r)) : fullSize;
    const int16_t upward = inductive ? -1 : 0;
    DrawImpedanceTriangle(FirstX, triangleY, size, r, x, Black, Black, Black, QStringLiteral("Base"),
                          QStringLiteral("Opposite"), QStringLiteral("Hypotenuse"), upward);
    DrawImpedanceTriangle(SecondX, triangleY, size, r, x, Red, reactanceColour, DarkYellow, QStringLiteral("R"), xName,
                          QStringLiteral("Z"), upward);
    PrintSquareRoot(20, 250, 8, QStringLiteral("Z"), DarkYellow, -1,
                    QStringLiteral("R") + Squared + QStringLiteral(" + ") + xName + Squared, -1);
    const int16_t ratioEnd = fraction(20, 280,
                                      inductive ? QStringLiteral("Phase angle \u00F8 = tansup(-1)")
                                                : QStringLiteral("Phase angle \u00F8 = - ( tansup(-1)"),
                                      Blue, false, xName, QStringLiteral("R"), true);
    if (!inductive)
        label(ratioEnd + 5, 280, QStringLiteral(")"), Blue, true);

    CalculationsPage page(*this, 148);
    // Impedances of many figures make a long root: its row prints whole at
    // one size, smaller where it would run past the page.
    calcSquareRoot(10, 25, QStringLiteral("Z"), zRow.operands[0] + Squared + QStringLiteral(" + ") + zRow.operands[1] + Squared,
                   equalsTail(zRow));
    if (inductive) {
        const int16_t end = calcFraction(10, 55, QStringLiteral("Phase angle \u00F8 = tansup(-1)"), false,
                                         angleRow.operands[0], angleRow.operands[1]);
        calcText(end + 10, 55, QStringLiteral("= ") + angleRow.result);
    } else {
        const int16_t end = calcFraction(10, 60, QStringLiteral("Phase angle \u00F8 = - (tansup(-1)"), false,
                                         angleRow.operands[0], angleRow.operands[1]);
        calcText(end + 5, 60, QStringLiteral(") = ") + angleRow.result);
    }
}

// ---- Sub-topic 6: resolving the applied voltage with sine and cosine --------------

RCLseries::SinCosFigure RCLseries::sinCosFigure() const
{
    SinCosFigure figure;
    const double v = AppliedVoltage;
    const double radians = PhaseAngle * RadiansPerDegree;
    // |cos| and |sin| are at most 1: the products stay in single range.
    figure.vr = static_cast<double>(v * quarterTurnCosine(PhaseAngle).value_or(std::cos(static_cast<double>(radians))));
    figure.vl = static_cast<double>(v * quarterTurnSine(PhaseAngle).value_or(std::sin(static_cast<double>(radians))));
    const double total = std::abs(static_cast<double>(v)) + std::abs(figure.vl) + std::abs(figure.vr);
    assignStep(figure.scale, quotientStep(120, total));
    figure.amplitudeV = figure.scale * v;
    figure.amplitudeL = figure.scale * figure.vl;
    figure.amplitudeR = figure.scale * figure.vr;
    // The quadrant of V follows the signs of VR and VL: beyond 90 degrees VR
    // is negative and the lead is the phase angle itself, not the arctangent
    // of the ratio, which would draw V half a cycle off.  The lead is taken
    // from -90 to 270 degrees, so that the shifted V curve never runs further
    // right than a lead of -90 degrees takes it.
    if (figure.vr != 0 || figure.vl != 0) {
        figure.resultantAngle = static_cast<double>(std::atan2(figure.vl, figure.vr) / RadiansPerDegree);
        if (figure.resultantAngle < -90)
            figure.resultantAngle += 360;
    }
    return figure;
}

// The magnitude from which a single no longer holds every units figure.
constexpr double SingleFigures = 1 << 24;

void RCLseries::DrawSinCosVoltages()
{
    setCaption(subTopicCaption());
    const double v = AppliedVoltage;

    DrawResistorVertical(330, 35, QString(), Blue, 0.0);
    DrawInductorVertical(330, 85, -1, QString(), 3, Red, 0);
    DrawCommands(336, 35, QStringLiteral("c9 r40 bd50 l40 bd5 c12 r40 bd50 l40"));
    DrawCommands(323, 35, QStringLiteral("c2 l70 bd105 r70"));
    const QString vText = typedText(v, voltageText);
    label(480, 40, QStringLiteral("Applied Voltage = ") + vText, DarkGreen, true);
    // The applied voltage ends before the circuit's resistor lead at x 330.
    dimensions::verticalBetween(255, 140, 45, DarkGreen, vText, 253, 326);
    label(480, 60, QStringLiteral("Phase angle = ") + worked::typedText(PhaseAngle, angleText), DarkBlue, true);

    const SinCosFigure figure = sinCosFigure();
    VoltageVR = figure.vr;
    VoltageVL = figure.vl;
    // The sides' texts from the typed angle and voltage in full.
    const double trueAngle = worked::typedValue(PhaseAngle);
    const double trueV = worked::typedValue(v);
    const QString vrText = exactText(cosDegrees(trueAngle) * trueV, voltageText);
    const QString vlText = exactText(sinDegrees(trueAngle) * trueV, voltageText);
    label(480, 80, QStringLiteral("VR = ") + vrText, Blue, true);
    DrawVerticalDimension(375, 85, 17, Blue, 0, vrText, 0, -1);
    label(480, 100, QStringLiteral("VL = ") + vlText, Red, true);
    DrawVerticalDimension(375, 140, 17, Red, 0, vlText, 0, -1);

    // The triangle is never taller than at 45 degrees: collapsed towards VL
    // it would run up through the circuit's labels.  A negative VL hangs
    // it from a base as much higher, so that it keeps to the same place.
    const double height = std::abs(VoltageVL);
    const double sides = std::abs(VoltageVR) + height;
    const double triangleSize = height > 0 ? std::min(190.0, 95.0 * sides / height) : 190.0;
    const double drop = VoltageVL < 0 ? height * triangleSize / sides / TextScaleY : 0.0;
    DrawImpedanceTriangle(380, static_cast<int16_t>(std::lround(250 - drop)), triangleSize, VoltageVR, VoltageVL,
                          Blue, Red, DarkGreen, QStringLiteral("VR"), QStringLiteral("VL"), QStringLiteral("V"), -1);
    drawSinCosWaveforms(figure);
    label(10, 280, QStringLiteral("VR or base = Cos(\u00F8) \u00D7 Applied Voltage or Hypotenuse."), Blue, true);
    label(10, 300, QStringLiteral("VL or height = Sin(\u00F8) \u00D7 Applied Voltage or Hypotenuse."), Red, true);

    CalculationsPage page(*this, 148);
    // Each side worked from the typed angle and voltage in full.
    const auto row = [&](int16_t y, const char* name, const char* function, bool sine) {
        const worked::Work work = sine ? worked::Work([](const double* x) { return sinDegrees(x[0]) * x[1]; })
                                       : worked::Work([](const double* x) { return cosDegrees(x[0]) * x[1]; });
        const double truth = (sine ? sinDegrees(trueAngle) : cosDegrees(trueAngle)) * trueV;
        // A side of more figures than a single holds is printed once, in
        // its display text: a plain number restating it would carry the
        // single's rounding.
        const bool restate = std::abs(truth) < SingleFigures;
        const worked::StepTexts texts = worked::step(
            {worked::typed(PhaseAngle), worked::typed(v)}, work, truth,
            {voltageText, restate ? worked::ResultForm::Restated : worked::ResultForm::Shown, QStringLiteral("= ")});
        // A tiny side's tail in exponent form makes a long row: it prints
        // whole at one size, smaller where it would run past the page.
        calcTextAndValue(10, y,
                         QString::fromLatin1(name) + QString::fromLatin1(function) + texts.operands[0]
                             + QStringLiteral(")") + Times + texts.operands[1],
                         texts.tail());
    };
    row(25, "VR", " = Cos(", false);
    row(50, "VL", " = Sin(", true);
}

// VL, VR and V over two cycles' width of axes, one unit across for two
// degrees, positive offsets below the axis so that VL rises first; V has
// the shape of VR moved left by its lead, over the axes' whole width.
void RCLseries::drawSinCosWaveforms(const SinCosFigure& figure)
{
    constexpr double x0 = 50;
    constexpr double y0 = 120;
    constexpr int Steps = 180;
    DrawLine(0, 49, y0, 0, 160, 0, Black);
    DrawLine(0, 49, 40, 0, 0, 160, Black);

    // A wave's offset from the axis at step i (two degrees each).
    const auto offset = [](double i, double amplitude, bool sine) {
        const double a = i * 2 * -static_cast<double>(RadiansPerDegree);
        return static_cast<double>((sine ? std::sin(a) : std::cos(a)) * amplitude);
    };
    const double lead = figure.resultantAngle / 2; // V's lead in steps
    double previousL = 0;
    double previousR = 0;
    double previousV = offset(lead, figure.amplitudeV, false);
    for (int i = 1; i <= Steps; ++i) {
        const double dL = offset(i, figure.amplitudeL, true);
        const double dR = offset(i, figure.amplitudeR, false);
        const double dV = offset(i + static_cast<double>(lead), figure.amplitudeV, false);
        const double x = x0 + static_cast<double>(i);
        DrawLine(0, x - 1, y0 + previousL, -1, x, y0 + dL, Red);
        // No rise from the axis to VR's first point.
        DrawLine(0, x - 1, y0 + previousR, -1, x, y0 + dR, i == 1 ? White : Blue);
        DrawLine(0, x - 1, y0 + previousV, -1, x, y0 + dV, DarkGreen);
        previousL = dL;
        previousR = dR;
        previousV = dV;
    }
}
