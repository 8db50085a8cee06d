/*
 * Draws seven AC measurement pages, each with a sine wave figure, its formulas, a list of values
 * and a calculations page. A page method reads the typed values from shared fields, works its
 * answers as WorkedResult objects that hold either a number or a failure text, draws the figure,
 * and then adds the calculation rows while a CalculationsPage object is alive. WaveVoltage is
 * taken as RMS, peak or peak-to-peak depending on the page. The angular, frequency and period
 * pages also store a derived WavePeriod or WaveFrequency, so drawing them changes state that other
 * pages read. The waves all go through drawSinePoints.
 */
#include "topics/electrical/ACmeasurement.h"

#include "library/WorkedStep.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "library/WorkedRows.h"

#include <algorithm>
#include <cmath>

using namespace worked;

namespace {

// The calculations page height of every sub-topic but the combined voltages.
constexpr int PageHeight = 148;

// The spaces are part of the text, so factors are joined to it directly; Squared has none because
// it must touch its operand.
const QString Times = QStringLiteral(" \u00D7 ");
const QString Squared = QStringLiteral("\u00B2");

// Gives angles the plain double-to-text form that typedText, resultText and step take as their
// format argument.
QString angleText(double degrees)
{
    return unitText<FormatAngle>(degrees);
}

// FormatFrequency fills a string handed to it, so this wrapper returns that string and can be
// passed as a format like angleText.
QString frequencyText(double hertz)
{
    QString text;
    FormatFrequency(hertz, text, 0);
    return text;
}

// A phase angle in degrees from its quadrature and in-phase parts, right in
// every quadrant (the in-phase part may round to just below zero at 90
// degrees); none when both parts are 0 and there is no angle.
WorkedResult phaseDegrees(double quadrature, double inPhase)
{
    // atan2(0, 0) returns 0 instead of failing, which would pass for a real phase. Two equal
    // voltages half a turn apart get here: V1 = V2 = 5 at 180 degrees cancel and leave no
    // direction.
    if (quadrature == 0 && inPhase == 0)
        return {std::nullopt, undefinedText()};
    // atan2 looks at both signs and covers -180 to 180 degrees. Parts of 1 and -1 give 135, where
    // the arctangent of their quotient would give -45.
    return singleResult(std::atan2(quadrature, inPhase) / RadiansPerDegree);
}

} // namespace

// ---- Sub-topics 0 to 2: RMS, peak and peak-to-peak -------------------------------

void ACmeasurement::drawSinePoints(double x, double y, double degreesPerUnit, double amplitude, int degrees,
                                   int32_t colour, bool wholeHeights, int step)
{
    // The sine is 0 at the start, so the first segment can begin at (x, y) on the axis without
    // working a point.
    double previousX = x;
    double previousY = y;
    // The step must be above 0 or the loop does not end. It should also divide the degrees evenly,
    // since no shorter last segment is added: 360 in steps of 4 ends on 360, but in steps of 7 it
    // would stop at 357.
    for (int i = step; i <= degrees; i += step) {
        // The negative angle makes the wave rise first on the screen.
        const double angle = static_cast<double>(i) * -RadiansPerDegree;
        double height = static_cast<double>(std::sin(angle) * amplitude);
        if (wholeHeights)
            height = static_cast<double>(roundHalfEven(height));
        // Dividing by the degrees per unit sets the width: 360 degrees at 2 per unit take 180
        // units, at 1.5 per unit 240.
        const double pointX = static_cast<double>(i / static_cast<double>(degreesPerUnit) + x);
        const double pointY = height + y;
        // With -1 as the fourth argument the next two numbers are the end point itself. The other
        // calls in these pages pass 0 there and give a width and a height from the start, so the
        // two forms must not be mixed.
        DrawLine(0, previousX, previousY, -1, pointX, pointY, colour);
        previousX = pointX;
        previousY = pointY;
    }
}

// Draws the figure shared by the RMS, peak and peak-to-peak pages, which differ only in heading
// and colours. The picture is fixed: the axis lies at y 120 and the wave has an amplitude of 50,
// whatever voltage is typed. The callers add the formulas and values around it, so moving anything
// here moves it on all three pages.
void ACmeasurement::drawMeasurementSine(const QString& heading, int32_t waveColour, int32_t peakColour,
                                        int32_t peakToPeakColour)
{
    setCaption(subTopicCaption());
    label(30, 30, heading, Black, true, TextSize, 1);
    DrawLine(0, 100, 120, 0, 180, 0, Black);
    drawSinePoints(100, 120, 2, 50, 360, waveColour);

    // The peak mark and its extension lines.
    DrawLine(0, 70, 70, 0, 65, 0, DarkBlue);
    // The two extension lines lie at the crest, y 70 = 120 - 50, and on the axis at y 120, so the
    // mark between them spans one amplitude.
    DrawLine(0, 70, 120, 0, 25, 0, DarkBlue);
    DrawVerticalDimension(70, 120, 18, peakColour, 0, QStringLiteral("Peak"), 0, -1);

    // The peak-to-peak mark and its extension lines.
    DrawLine(0, 243, 173, 0, 65, 0, DarkRed);
    // The upper line is at the crest again and passes over the wave from x 160 to 310. The lower
    // one is at y 173, just under the trough at 170.
    DrawLine(0, 160, 70, 0, 150, 0, DarkRed);
    DrawVerticalDimension(308, 173, 44, peakToPeakColour, 0, QStringLiteral("Peak-to-Peak"), -1, -1);

    // The RMS level.
    label(215, 85, QStringLiteral("RMS Value"), DarkMagenta);
    // The level stands 36 units above the axis, close to 0.707 of the 50-unit amplitude, which is
    // 35.35.
    DrawLine(2, 100, 84, 0, 180, 0, DarkMagenta);
}

// The RMS value of a sine wave as a share of its peak, 1 / sqrt(2) to the
// figures the pages print.
constexpr double RmsShare = 0.707;

// Takes WaveVoltage as the RMS value and works upwards to the peak and the peak-to-peak value. An
// input of 70.7 gives 70.7 / 0.707 = 100 and then 200. If the peak cannot be given, the
// peak-to-peak line repeats its failure, and the second calculation row is built without operands.
void ACmeasurement::DrawRmsVoltage()
{
    const double rms = WaveVoltage;
    const WorkedResult peak = quotientResult(rms, RmsShare);
    // Doubling starts again from the RMS value instead of from the finished peak result, so a
    // rounding in that result is not doubled. A failed peak is passed on as it is, so both lines
    // give the same reason.
    const WorkedResult peakToPeak = peak ? singleResult(rms / RmsShare * 2) : peak;

    drawMeasurementSine(QStringLiteral("Voltage or Current alternating sinewave."), DarkRed, Red, DarkYellow);
    fraction(0, 260, QStringLiteral("Peak"), Red, true, QStringLiteral("RMS"), QStringLiteral("0.707"), true);
    label(0, 290, QStringLiteral("Peak-to-Peak = Peak") + Times + QStringLiteral("2"), DarkYellow, true);

    label(400, 50, QStringLiteral("RMS = ") + typedText(rms, voltageText), DarkMagenta, true);
    label(400, 70, QStringLiteral("Peak = ") + resultText(peak, voltageText), Red, true);
    label(400, 90, QStringLiteral("Peak-to-Peak = ") + resultText(peakToPeak, voltageText), DarkYellow, true);

    // Each row is worked from the typed value and the true peak.
    CalculationsPage page(*this, PageHeight);
    // step gets the typed operands, the row's formula and the result already worked above, and
    // returns the texts for the row. The formula must match the one behind the result, or the row
    // and the value list would describe different sums.
    const StepTexts peakStep = step({typed(rms)}, [](const double* v) { return v[0] / RmsShare; }, peak,
                                    {voltageText, ResultForm::Restated});
    calcFraction(10, 25, QStringLiteral("Peak"), true, peakStep.operands[0], QStringLiteral(".707"), peakStep.tail());
    if (peak) {
        // The operand is the peak worked out anew from the typed RMS value, since this row starts
        // from a number the user did not type. It is reached only when the peak exists.
        const StepTexts doubled = step({Operand(typedValue(rms) / RmsShare)}, [](const double* v) { return v[0] * 2; },
                                       peakToPeak, {voltageText, ResultForm::Restated});
        calcText(10, 50,
                 QStringLiteral("Peak-to-Peak = ") + doubled.operands[0] + Times + QStringLiteral("2")
                     + doubled.tail());
    } else {
        // Without a peak there is nothing to multiply, so step gets no operands and an empty
        // formula. The name stands without an equals sign because the tail supplies what follows
        // it.
        calcText(10, 50,
                 QStringLiteral("Peak-to-Peak") + step({}, {}, peakToPeak, {voltageText, ResultForm::Restated}).tail());
    }
}

// Takes WaveVoltage as the peak and works both ways from it: a peak of 100 gives 200 peak-to-peak
// and 70.7 RMS. Both answers come straight from the peak, so a failure of one does not affect the
// other.
void ACmeasurement::DrawPeakVoltage()
{
    const double peak = InSingleRange(WaveVoltage);
    const WorkedResult peakToPeak = productResult(peak, 2);
    // One constant for the RMS share of the peak in the whole window: .707,
    // so an RMS value worked to its peak and back is the value again.
    const WorkedResult rms = productResult(peak, RmsShare);

    drawMeasurementSine(QStringLiteral("Voltage or current alternating sinewave."), DarkBlue, Red, Blue);
    label(0, 260, QStringLiteral("Peak-to-Peak = Peak") + Times + QStringLiteral("2"), Blue, true);
    label(0, 290, QStringLiteral("RMS = Peak") + Times + QStringLiteral("0.707"), DarkMagenta, true);

    label(400, 50, QStringLiteral("Peak = ") + typedText(peak, voltageText), Red, true);
    label(400, 70, QStringLiteral("Peak-to-Peak = ") + resultText(peakToPeak, voltageText), Blue, true);
    label(400, 90, QStringLiteral("RMS = ") + resultText(rms, voltageText), DarkMagenta, true);

    CalculationsPage page(*this, PageHeight);
    // In the rows built with tail() the text stops after the last factor, because the tail brings
    // its own equals sign with the result. Adding one here would double it.
    const StepTexts doubled = step({typed(peak)}, [](const double* v) { return v[0] * 2; }, peakToPeak,
                                   {voltageText, ResultForm::Restated});
    calcText(10, 25,
             QStringLiteral("Peak-to-Peak = ") + doubled.operands[0] + Times + QStringLiteral("2") + doubled.tail());
    // Worked as the drawing's RMS line works it, so that the line gives one
    // value.
    const StepTexts rmsStep = step({typed(peak)}, [](const double* v) { return v[0] * RmsShare; }, rms,
                                   {voltageText, ResultForm::Restated});
    calcText(10, 50, QStringLiteral("RMS = ") + rmsStep.operands[0] + Times + QStringLiteral(".707") + rmsStep.tail());
}

// Takes WaveVoltage as the peak-to-peak value and works down: 200 gives a peak of 200 / 2 = 100
// and an RMS value of 200 × 0.5 × 0.707 = 70.7.
void ACmeasurement::DrawPeakToPeakVoltage()
{
    const double peakToPeak = WaveVoltage;
    const WorkedResult peak = quotientResult(peakToPeak, 2);
    // The RMS value is worked from the typed number in one go, not from the halved result, and its
    // calculation row uses the same factors in the same order.
    const WorkedResult rms = singleResult(peakToPeak * 0.5 * RmsShare);

    drawMeasurementSine(QStringLiteral("Voltage or current alternating sinewave."), DarkGreen, Blue, DarkYellow);
    fraction(0, 260, QStringLiteral("Peak"), Blue, true, QStringLiteral("Peak-to-Peak"), QStringLiteral("2"), true);
    label(0, 290, QStringLiteral("RMS = Peak-to-Peak") + Times + QStringLiteral("0.5") + Times + QStringLiteral("0.707"),
          DarkMagenta, true);

    label(400, 50, QStringLiteral("Peak-to-Peak = ") + typedText(peakToPeak, voltageText), DarkYellow, true);
    label(400, 70, QStringLiteral("Peak = ") + resultText(peak, voltageText), Blue, true);
    label(400, 90, QStringLiteral("RMS = ") + resultText(rms, voltageText), DarkMagenta, true);

    CalculationsPage page(*this, PageHeight);
    const StepTexts halved = step({typed(peakToPeak)}, [](const double* v) { return v[0] / 2; }, peak,
                                  {voltageText, ResultForm::Restated});
    calcFraction(10, 25, QStringLiteral("Peak"), true, halved.operands[0], QStringLiteral("2"), halved.tail());
    const StepTexts rmsStep = step({typed(peakToPeak)}, [](const double* v) { return v[0] * 0.5 * RmsShare; }, rms,
                                   {voltageText, ResultForm::Restated});
    calcText(10, 55,
             QStringLiteral("RMS = ") + rmsStep.operands[0] + Times + QStringLiteral("0.5") + Times
                 + QStringLiteral(".707") + rmsStep.tail());
}

// ---- Sub-topic 3: combining two voltages -----------------------------------------

void ACmeasurement::DrawCombinedVoltages()
{
    // This page adds two sine voltages of one frequency as vectors. It does so twice: once in
    // drawing units for the three waves, and once in volts for the printed values. V1 = 3 and V2 =
    // 4 at 90 degrees combine to 5 at a phase of about 53.1 degrees.
    setCaption(subTopicCaption());
    const double v1 = VoltageV1;
    const double v2 = VoltageV2;
    const double phase = PhaseAngle;
    const double phaseRadians = phase * RadiansPerDegree;

    // The three waves, one cycle 180 units wide in 4-degree steps; the two
    // amplitudes together span 80 units, so only their ratio shows.
    const double total = std::fabs(static_cast<double>(v1)) + std::fabs(static_cast<double>(v2));
    // Voltages of 30 and 10 give a scale of 2 and amplitudes of 60 and 20. With both at 0 the
    // scale is 0, which avoids a division by zero and leaves three flat waves.
    const double scale = total > 0 ? 80 / total : 0;
    const double a1 = static_cast<double>(scale * v1);
    const double a2 = static_cast<double>(scale * v2);
    // At quarter turns the library's value replaces the one from radians, as std::cos of a rounded
    // 90 degrees is about 6e-17 and not 0. Such a remainder would keep cancelling voltages from
    // meeting the test for two zero parts in phaseDegrees.
    const double quadrature = quarterTurnSine(phase).value_or(std::sin(phaseRadians)) * a2;
    const double inPhase = quarterTurnCosine(phase).value_or(std::cos(phaseRadians)) * a2 + a1;
    // By the triangle inequality the resultant cannot exceed the two amplitudes together, so apart
    // from rounding it stays within 80 units of the axis.
    const double resultant = static_cast<double>(std::hypot(quadrature, inPhase));
    // The lower angle marks stand below the grid lines and the waves' troughs.
    const double trough = 120 + std::max({std::fabs(a1), std::fabs(a2), std::fabs(resultant)});
    // The lower grid lines end at y 195, so 198 is the usual place for the marks. Amplitudes of 60
    // and 20 in phase reach down to 200 and push the marks to 203.
    const auto lowerMarks = static_cast<int16_t>(std::ceil(std::max(198.0, trough + 3)));

    // The angle grid, x = 100 + angle / 2.
    DrawLine(0, 100, 120, 0, 225, 0, Black);
    DrawLine(0, 100, 120, 0, 0, -75, Black);
    DrawLine(0, 145, 120, 0, 0, -75, Black);
    DrawLine(0, 190, 45, 0, 0, 150, Black);
    DrawLine(0, 235, 120, 0, 0, 75, Black);
    DrawLine(0, 280, 120, 0, 0, 75, Black);
    label(97, 30, QStringLiteral("0\u00B0"), DarkGrey);
    label(140, 30, QStringLiteral("90\u00B0"), DarkGrey);
    label(180, 30, QStringLiteral("180\u00B0"), DarkGrey);
    label(225, lowerMarks, QStringLiteral("270\u00B0"), DarkGrey);
    label(275, lowerMarks, QStringLiteral("360\u00B0"), DarkGrey);

    label(400, 60, QStringLiteral("Voltage V1 = ") + typedText(v1, voltageText), Red, true);
    label(400, 80, QStringLiteral("Voltage V2 = ") + typedText(v2, voltageText), DarkMagenta, true);
    label(400, 100, QStringLiteral("Phase diff. \u00F8 = ") + typedText(phase, angleText), Black, true);

    // The resultant phase from V2's quadrature part Va and the in-phase sum Vb.
    const double va = quarterTurnSine(phase).value_or(std::sin(phaseRadians)) * v2;
    // These are the sums behind quadrature and inPhase, but in volts. The scale cancels in the
    // angle, so the printed phase and the shift of the drawn wave agree.
    const double vb = quarterTurnCosine(phase).value_or(std::cos(phaseRadians)) * v2 + v1;
    const WorkedResult resultantPhase = phaseDegrees(va, vb);
    label(400, 140, QStringLiteral("Resultant Phase = ") + resultText(resultantPhase, angleText), DarkYellow, true);

    // The combined amplitude, with V1 placed at 90 degrees and V2 at 90 + phase.
    const double upRadians = 90 * RadiansPerDegree;
    // Measured from V1's direction, V2 still leads by the phase alone; turning both by 90 degrees
    // does not change the length of their sum.
    const double v2Radians = (90 + phase) * RadiansPerDegree;
    const double v1x = quarterTurnCosine(90).value_or(std::cos(upRadians)) * v1;
    const double v1y = quarterTurnSine(90).value_or(std::sin(upRadians)) * v1;
    const double v2x = quarterTurnCosine(90 + phase).value_or(std::cos(v2Radians)) * v2;
    const double v2y = quarterTurnSine(90 + phase).value_or(std::sin(v2Radians)) * v2;
    // V1 points straight up, so v1x is 0 and its minus sign has no effect. For 3 and 4 volts at 90
    // degrees the parts are -4 and 3, and the length is 5. It equals the root of Va² + Vb², which
    // the calculations page prints.
    const WorkedResult combined = singleResult(std::hypot(v2x - v1x, v1y + v2y));
    label(400, 120, QStringLiteral("Combined V = ") + resultText(combined, voltageText), DarkGreen, true);

    label(0, 200, QStringLiteral("Va = V2 \u00D7 Sin \u00F8"), DarkGrey, true);
    label(0, 230, QStringLiteral("Vb = V1 + V2 \u00D7 Cos \u00F8"), DarkGrey, true);
    PrintSquareRoot(0, 260, TextSize, QStringLiteral("Combined V"), DarkGreen, -1,
                    QStringLiteral("Va") + Squared + QStringLiteral(" + Vb") + Squared, -1);
    fraction(0, 290, QStringLiteral("Resultant Phase = tansup(-1)"), DarkYellow, false, QStringLiteral("Va"),
             QStringLiteral("Vb"), true);

    const WorkedResult resultantShift = phaseDegrees(quadrature, inPhase);
    // The waves run at 2 degrees per unit, so a phase is halved to become a distance: 53.1 degrees
    // move the start 26.6 units to the right. When the voltages cancel there is no phase, and the
    // flat resultant starts at 100.
    const double shiftR = resultantShift ? *resultantShift / 2 : 0;
    drawSinePoints(100, 120, 2, a1, 360, Red, false, 4);
    drawSinePoints(100 + phase / 2, 120, 2, a2, 360, DarkMagenta, false, 4);
    drawSinePoints(100 + shiftR, 120, 2, resultant, 360, DarkGreen, false, 4);

    // The page works Va and Vb with their signs, as the formulas give them
    // for any phase, from the typed values; the resultant phase turns by
    // half a turn where Vb is negative, as the picture's phase does.
    CalculationsPage page(*this, 167);
    const auto sine = [](const double* v) { return v[0] * sinDegrees(v[1]); };
    const StepTexts vaStep = step({typed(v2), typed(phase)}, sine, va);
    calcText(10, 25, QStringLiteral("Va = ") + vaStep.operands[0] + QStringLiteral(" \u00D7 Sin ") + vaStep.operands[1]
                         + QStringLiteral(" = ") + vaStep.result);
    const auto inPhaseSum = [](const double* v) { return v[0] + v[1] * cosDegrees(v[2]); };
    const StepTexts vbStep = step({typed(v1), typed(v2), typed(phase)}, inPhaseSum, vb);
    calcText(10, 50, QStringLiteral("Vb = ") + vbStep.operands[0] + QStringLiteral(" + ") + vbStep.operands[1]
                         + QStringLiteral(" \u00D7 Cos ") + vbStep.operands[2] + QStringLiteral(" = ") + vbStep.result);
    // Va and Vb go in as worked numbers, not as typed ones, and the result is the combined value
    // from the drawing, so both places print the same voltage.
    const StepTexts rootStep = step(
        {va, vb}, [](const double* v) { return std::hypot(v[0], v[1]); }, combined);
    calcSquareRoot(10, 85, QStringLiteral("Combined V"),
                   rootStep.operands[0] + Squared + QStringLiteral(" + ") + rootStep.operands[1] + Squared,
                   QStringLiteral("= ") + rootStep.result);
    // The row prints a plain inverse tangent of Va / Vb, which reaches only from -90 to 90
    // degrees. That is the true phase while Vb is not negative; otherwise a half turn is added to
    // the row below.
    const auto inverseTangent = [](const double* v) { return std::atan(v[0] / v[1]) / RadiansPerDegree; };
    const double plainPhase = std::atan(va / vb) / RadiansPerDegree;
    // A negative Vb needs the plain angle here, as the printed fraction yields that and not the
    // final phase. The plain angle also stands in when no phase exists. It is then not a number,
    // but the tail prints the failure text in its place.
    const StepTexts phaseStep = step({va, vb}, inverseTangent,
                                     vb < 0 || !resultantPhase ? singleResult(plainPhase) : resultantPhase, angleText);
    QString phaseTail = QStringLiteral("= ") + (resultantPhase ? phaseStep.result : resultantPhase.failure);
    if (resultantPhase && vb < 0) {
        // The half turn takes the sign of Va, which keeps the sum within -180 to 180 as atan2
        // does. Va = 1 and Vb = -1 give -45 + 180 = 135; both at -1 give 45 - 180 = -135.
        const double halfTurn = va < 0 ? -180 : 180;
        const StepTexts turned = step({Operand(plainPhase, angleText), Operand(halfTurn, angleText)},
                                      [](const double* v) { return v[0] + v[1]; }, *resultantPhase, angleText);
        phaseTail += (halfTurn < 0 ? QStringLiteral(" - 180") : QStringLiteral(" + 180")) + QStringLiteral("\u00B0 = ")
                     + turned.result;
    }
    calcFraction(10, 120, QStringLiteral("Resultant Phase = tansup(-1)"), false, phaseStep.operands[0],
                 phaseStep.operands[1], phaseTail);
}

// ---- Sub-topic 4: angular values ---------------------------------------------------

void ACmeasurement::DrawAngularValues()
{
    // This page finds the voltage and the time at a phase angle on the wave, with WaveVoltage
    // taken as the peak. It reads WaveFrequency and stores the period worked from it.
    setCaption(subTopicCaption());
    const double peak = InSingleRange(WaveVoltage);
    const double frequency = WaveFrequency;
    const double phase = PhaseAngle;

    DrawLine(0, 100, 120, 0, 180, 0, Black);
    DrawLine(0, 100, 50, 0, 0, 140, Black);
    drawSinePoints(100, 120, 2, 50, 360, DarkGreen);
    label(155, 63, QStringLiteral("---------- V Peak"), DarkGreen);

    DrawLine(0, 100, 120, 0, 180, 0, Black);
    // The dashed marks follow x = 100 + angle / 2, so 145, 190, 235 and 280 are 90, 180, 270 and
    // 360 degrees.
    DrawLine(2, 145, 120, 0, 0, -75, Black);
    DrawLine(2, 190, 60, 0, 0, 110, Black);
    DrawLine(2, 235, 120, 0, 0, 60, Black);
    DrawLine(2, 280, 120, 0, 0, 60, Black);
    DrawHorizontalDimension(100, 183, 88, DarkBlue, QStringLiteral("t"), -1, -1);

    label(400, 60, QStringLiteral("V Peak = ") + typedText(peak, voltageText), DarkGreen, true);
    label(400, 80, QStringLiteral("Frequency = ") + typedText(frequency, frequencyText), Red, true);

    const WorkedResult period = quotientResult(1, frequency);
    // The period is kept for the other pages, but the texts below are made from the result itself,
    // so a frequency of 0 shows its failure and not a number from the field.
    assignResult(WavePeriod, period);
    // t1 from the true period, not the single's.
    const double truePeriod = 1.0 / static_cast<double>(frequency);
    // The time is the same share of the period as the angle is of 360 degrees: at 50 Hz and 90
    // degrees, a quarter of 0.02 s is 0.005 s. With a frequency of 0 the true period is not
    // finite, so it is used only where the period result holds a number.
    const WorkedResult t1 = period ? singleResult(phase / 360.0 * truePeriod) : failedWith(period);
    label(400, 100, QStringLiteral("Phase Angle \u00F8 = ") + typedText(phase, angleText), DarkRed, true);

    const double sine = quarterTurnSine(phase).value_or(std::sin(phase * RadiansPerDegree));
    const WorkedResult atPhase = productResult(peak, sine);
    label(400, 120, QStringLiteral("V(\u00F8) = ") + resultText(atPhase, voltageText), DarkMagenta, true);

    // The mark from the 90-degree line along the axis to the phase angle and
    // up to the wave (its height is V(ø) / V Peak of the wave's 50 units).
    const double height = static_cast<double>(sine * 50);
    // At 30 degrees the sine is 0.5, so the mark stands at x 115 and is 25 units high. The line
    // along the axis is then 15 - 45 = -30 units long and runs left from the 90-degree line.
    const double markX = 100 + phase / 2;
    DrawLine(0, 145, 120, 0, phase / 2 - 45, 0, DarkMagenta);
    DrawLine(0, markX, 120, 0, 0, -height, DarkMagenta);
    DrawSmallDot(markX, 120 - height, Red);

    DrawLine(0, 100, 125, 0, phase / 2, 0, Blue);
    // Under the middle of t1, and clear of the vertical axis when t1 is short.
    label(100 + std::max(phase / 4, 3.0), 125, QStringLiteral("t1"), Blue);

    const auto shownOf = [](const WorkedResult& result, const Format& format) {
        return result ? displayText(*result, format) : result.failure;
    };
    label(400, 140, QStringLiteral("t = ") + shownOf(period, timeText), DarkBlue, true);
    label(400, 160, QStringLiteral("t1 = ") + shownOf(t1, timeText), Blue, true);

    fraction(0, 243, QStringLiteral("t"), DarkBlue, true, QStringLiteral("1"), QStringLiteral("freq"), true);
    fraction(0, 277, QStringLiteral("t1 = t") + Times, Blue, false, QStringLiteral("Phase angle \u00F8"),
             QStringLiteral("360"), true);
    label(0, 300, QStringLiteral("V(\u00F8) = Vpeak \u00D7 Sin(\u00F8)"), DarkMagenta, true);

    CalculationsPage page(*this, PageHeight);
    // Each row is worked from the typed values and the true period.  The
    // t1 row stands far enough below the period's that a long frequency
    // under one bar keeps clear of the phase over the other.
    constexpr int16_t PeriodRow = 25;
    // Each row is placed from the one above, at 25, 55 and 80, so changing one gap carries the
    // later rows along.
    constexpr int16_t T1Row = PeriodRow + 30;
    constexpr int16_t VoltageRow = T1Row + 25;
    const StepTexts periodStep = step({typed(frequency)}, [](const double* v) { return 1 / v[0]; }, period,
                                      {timeText, ResultForm::Restated});
    calcFraction(10, PeriodRow, QStringLiteral("t"), true, QStringLiteral("1"), periodStep.operands[0],
                 periodStep.tail());
    if (period) {
        const StepTexts t1Step = step({Operand(truePeriod), typed(phase)},
                                      [](const double* v) { return v[0] * v[1] / 360; }, t1,
                                      {timeText, ResultForm::Restated});
        calcFraction(10, T1Row, QStringLiteral("t1 = ") + t1Step.operands[0] + Times, false, t1Step.operands[1],
                     QStringLiteral("360"), t1Step.tail());
    } else {
        // Without a period there is no operand for step, so the row prints the period's own result
        // text and the plain phase, and ends with the failure that t1 took over from the period.
        calcFraction(10, T1Row, QStringLiteral("t1 = ") + resultNumber(period) + Times, false, typedText(phase, plainNumber),
                     QStringLiteral("360"), step({}, {}, t1, {timeText, ResultForm::Restated}).tail());
    }
    const StepTexts atPhaseStep = step({typed(peak), typed(phase)},
                                       [](const double* v) { return v[0] * sinDegrees(v[1]); }, atPhase,
                                       {voltageText, ResultForm::Restated});
    calcText(10, VoltageRow,
             QStringLiteral("V(\u00F8) = ") + atPhaseStep.operands[0] + QStringLiteral(" \u00D7 Sin(")
                 + atPhaseStep.operands[1] + QStringLiteral(")") + atPhaseStep.tail());
}

// ---- Sub-topics 5 and 6: frequency and period ---------------------------------------

void ACmeasurement::DrawFrequencyMeasurement()
{
    // This page goes the other way from the angular one: it reads WavePeriod and stores
    // WaveFrequency. A period of 0.02 s gives 50 Hz. The figure, with its 6 V marks, is fixed and
    // does not follow the typed values.
    setCaption(subTopicCaption());
    const double period = InSingleRange(WavePeriod);
    // Two and a half cycles over 300 units, heights in whole units.
    drawSinePoints(70, 135, 3, 50, 900, Red, true);
    DrawLine(0, 70, 55, 0, 0, 160, Black);
    DrawLine(0, 70, 135, 0, 320, 0, Black);
    DrawArrowRight(390, 135, Black, 6);

    // The line joins the first two crests at y 85 = 135 - 50; they lie at x 100 and 220, as 90 and
    // 450 degrees are divided by 3.
    DrawLine(0, 110, 85, 0, 100, 0, DarkRed);
    DrawLine(0, 70, 148, 0, 0, 25, DarkRed);
    DrawVerticalDimension(162, 135, 17, DarkRed, -1, QStringLiteral("Amplitude"), 0, -1);

    label(50, 60, QStringLiteral("Vo"), DarkRed);
    label(41, 80, QStringLiteral("+6V"), DarkBlue); // clear of the axis
    label(45, 130, QStringLiteral("0V"), DarkBlue);
    label(41, 180, QStringLiteral("-6V"), DarkBlue);
    label(395, 125, QStringLiteral("Time"), Black);

    // One cycle is 360 / 3 = 120 units, so it ends at x 190, where the time mark stops.
    DrawLine(0, 190, 135, 0, 0, 60, DarkGreen);
    DrawHorizontalDimension(74, 190, 57, DarkGreen, QStringLiteral("t"), -1, -1);
    label(100, 200, QStringLiteral("One Cycle"), DarkGreen);

    // A period of 0 has no frequency: the text says so rather than showing
    // the frequency left from before.
    const WorkedResult frequency = quotientResult(1, period);
    assignResult(WaveFrequency, frequency);
    label(400, 50, QStringLiteral("Period t = ") + typedText(period, timeText), DarkGreen, true);
    label(400, 70, QStringLiteral("Frequency = ") + resultText(frequency, frequencyText), DarkRed, true);
    fraction(0, 270, QStringLiteral("f"), DarkRed, true, QStringLiteral("1"), QStringLiteral("t"), true);

    CalculationsPage page(*this, PageHeight);
    const StepTexts frequencyStep = step({typed(period)}, [](const double* v) { return 1 / v[0]; }, frequency,
                                         {frequencyText, ResultForm::Restated});
    calcFraction(10, 25, QStringLiteral("f"), true, QStringLiteral("1"), frequencyStep.operands[0],
                 frequencyStep.tail());
}

// Works the full and the half period from WaveFrequency: 50 Hz gives 0.02 s and 0.01 s. The
// voltage, taken as the peak, only labels the two levels of a wave of fixed size.
void ACmeasurement::DrawSinePeriod()
{
    setCaption(subTopicCaption());
    const double peak = InSingleRange(WaveVoltage);
    const double frequency = WaveFrequency;

    DrawLine(0, 150, 50, 0, 0, 200, Black);
    DrawLine(0, 150, 150, 0, 280, 0, Black);
    DrawArrowRight(430, 150, Black, 6);
    label(440, 140, QStringLiteral("Time."), Black);
    label(130, 35, QStringLiteral("Volts."), Red);
    label(130, 140, QStringLiteral("0V"), Black);

    label(400, 235, QStringLiteral("Peak Amplitude = ") + typedText(peak, voltageText), Blue, true);
    label(400, 250, QStringLiteral("Frequency = ") + typedText(frequency, frequencyText), DarkBlue, true);

    const WorkedResult period = quotientResult(1, frequency);
    const WorkedResult halfPeriod = period ? singleResult(*period / 2.0) : failedWith(period);
    // The half period is what goes into WavePeriod here, while the angular page stores the full
    // one.
    assignResult(WavePeriod, halfPeriod);

    // One cycle over 240 units.
    drawSinePoints(150, 150, 1.5, 50, 360, Red);
    // The marks stand at the half cycle, 150 + 180 / 1.5 = 270, and at the full cycle, x 390. They
    // differ in height so that the two period dimensions can lie above each other.
    DrawLine(3, 270, 150, 0, 0, -65, DarkMagenta);
    DrawLine(3, 390, 150, 0, 0, -95, DarkGreen);
    DrawLine(2, 150, 100, 0, 60, 0, Blue);
    DrawLine(2, 150, 200, 0, 180, 0, Blue);

    DrawHorizontalDimension(150, 53, 118, DarkGreen, QStringLiteral("Period ") + resultText(period, timeText), -1, -1);
    DrawHorizontalDimension(150, 83, 59, DarkMagenta, QStringLiteral("Period ") + resultText(halfPeriod, timeText),
                            -1, -1);
    // The peak texts end clear of the vertical axis at x 150.
    const QString upper = QStringLiteral("+") + typedText(peak, voltageText);
    const QString lower = QStringLiteral("-") + typedText(peak, voltageText);
    // The text starts at x 105 while it is at most 42 units wide. A wider one moves left to end at
    // 147: 60 units start at 87.
    label(std::min(105, 147 - WidestText({upper}, TextSize, false)), 85, upper, Blue);
    label(std::min(110, 147 - WidestText({lower}, TextSize, false)), 205, lower, Blue);

    fraction(0, 270, QStringLiteral("Period of Half Cycle"), DarkMagenta, true, QStringLiteral("1"),
             QStringLiteral("Freq") + Times + QStringLiteral("2"), true);
    fraction(0, 295, QStringLiteral("Period of Sine Wave"), DarkGreen, true, QStringLiteral("1"), QStringLiteral("Freq"),
             true);

    CalculationsPage page(*this, PageHeight);
    // The row divides once by twice the frequency, as the formula on the page does, where the
    // value above halves the period. Both give 1 / 100 = 0.01 s for 50 Hz.
    const StepTexts halfStep = step({typed(frequency)}, [](const double* v) { return 1 / (v[0] * 2); }, halfPeriod,
                                    {timeText, ResultForm::Restated});
    calcFraction(10, 25, QStringLiteral("Period of Half Cycle"), true, QStringLiteral("1"),
                 halfStep.operands[0] + Times + QStringLiteral("2"), halfStep.tail());
    const StepTexts periodStep = step({typed(frequency)}, [](const double* v) { return 1 / v[0]; }, period,
                                      {timeText, ResultForm::Restated});
    calcFraction(10, 55, QStringLiteral("Period of Sine Wave"), true, QStringLiteral("1"), periodStep.operands[0],
                 periodStep.tail());
}
