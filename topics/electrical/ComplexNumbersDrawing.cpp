#include "topics/electrical/ComplexNumbers.h"

#include "library/WorkedStep.h"
#include "library/WorkedRows.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/PhasorDiagrams.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "shell/ValueButtons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

using namespace worked;

namespace {

constexpr int CalcPageHeight = 148;
constexpr int RcCalcPageHeight = 234;

// pi as the circuit sub-topics print it, "pi", and work it.
constexpr double Pi = std::numbers::pi;

const QString Times = QStringLiteral(" \u00D7 ");
const QString Squared = QStringLiteral("\u00B2");
const QString Phi = QStringLiteral("\u00F8");
const QString Degree = QStringLiteral("\u00B0");
const QString Equals = QStringLiteral(" = ");
const QString InverseTan = QStringLiteral("tansup(-1)");

// ---- Numbers -------------------------------------------------------------------

double cosine(double degrees)
{
    return InSingleRange(cosDegrees(degrees));
}

double sine(double degrees)
{
    return InSingleRange(sinDegrees(degrees));
}

// The plain angle atan(x / r) in degrees.  A real part of 0 leaves the
// quarter turn of the imaginary part's sign, the limit of the ratio; a
// number of 0 has no angle.
WorkedResult plainAngle(double r, double x)
{
    if (r == 0) {
        if (x == 0)
            return {std::nullopt, undefinedText()};
        return limitResult(x > 0 ? 90.0 : -90.0);
    }
    return singleResult(std::atan(static_cast<double>(x) / r) / static_cast<double>(RadiansPerDegree));
}

// The direction of r + jx: the plain angle, turned by half a turn when r is
// negative, so that it lies above -180 and up to 180 degrees.
WorkedResult directionOf(double r, double x)
{
    const WorkedResult plain = plainAngle(r, x);
    if (!plain || r >= 0)
        return plain;
    return singleResult(static_cast<double>(*plain) + (x >= 0 ? 180.0 : -180.0));
}

// The length of r + jx.
WorkedResult magnitudeOf(double r, double x)
{
    return singleResult(std::sqrt(r * r + x * x));
}

// A scale that makes phasors of the given total length `length` units long.
SingleStep scaleFor(double length, double total)
{
    return quotientStep(length, total);
}

// Phasors from the Argand diagram's origin: `scale` makes them as long as
// the figure wants, but no tip reaches past the axes' ends.
void drawOnArgandAxes(double scale, std::span<const Phasor> phasors)
{
    const PhasorRoom axes{125, 115, 100.0 * TextScaleY, 100.0 * TextScaleY};
    if (const std::optional<double> fitted = PhasorScaleWithin(scale, phasors, axes))
        DrawPhasors(200, 140, *fitted, phasors);
}

// A part as a phasor's projection labels it: the label stands in brackets
// of its own, so a negative real part loses the brackets of its text
// ("(-1.03)", not "((-1.03))").
QString axisLabel(const QString& part)
{
    if (part.startsWith(QLatin1String("(-")) && part.endsWith(QLatin1Char(')')))
        return part.mid(1, part.size() - 2);
    return part;
}

// The imaginary form of a real part's text: "(-1.3)" gives "-j1.3", "2.5"
// gives "+j2.5".
QString imaginaryForm(const QString& realText)
{
    if (realText.startsWith(QLatin1String("(-")) && realText.endsWith(QLatin1Char(')')))
        return QStringLiteral("-j") + realText.mid(2, realText.size() - 3);
    return QStringLiteral("+j") + realText;
}

// The RC circuit's voltages stand centred on dimension lines at this x; a
// component's value ends 2 units before its voltage's left.
constexpr double VoltageX = 271;

int16_t voltageLeft(const QString& voltage)
{
    const double width = MarkupWidth(voltage, 8, false).value_or(0);
    return static_cast<int16_t>(std::floor(VoltageX - width / 2.0 - 2));
}

const auto Sum = [](const double* o) { return o[0] + o[1]; };
const auto Difference = [](const double* o) { return o[0] - o[1]; };
const auto Product = [](const double* o) { return o[0] * o[1]; };
const auto Quotient = [](const double* o) { return o[0] / o[1]; };
const auto Hypotenuse = [](const double* o) { return std::sqrt(o[0] * o[0] + o[1] * o[1]); };

QString angleText(double degrees)
{
    return unitText<FormatAngle>(degrees);
}

QString frequencyText(double hertz)
{
    return unitText<valueKinds::FormatFrequencyPrefixed>(hertz);
}

// The value column beside the Argand diagram: from x 400, moved left towards
// the diagram's "+r" (no further than 345) as far as its widest text needs
// to end inside the picture, and a size or two smaller where even that is
// not enough (parts typed with many figures).
struct ValueColumn {
    int16_t x;
    int16_t size;

    explicit ValueColumn(const QStringList& texts)
        : x(std::max<int16_t>(345, FitRightEdge(400, WidestText(texts, TextSize, true)))),
          size(FitSizeCode(x, texts, TextSize, true, 5))
    {
    }

    void print(Int16 y, const QString& text, int32_t colour) const { label(x, y, text, colour, true, size); }
};

// How a polar form reads in the picture, for measuring its width.
QString polarFormWords(const QString& amplitudeText, const QString& angleText)
{
    return QStringLiteral("Polar form = ") + amplitudeText + QStringLiteral("   ") + angleText;
}

// The width of a polar form as PrintPolarForm prints it: its words and
// amplitude, then the angle after the sign, or the sign's base line where
// that reaches further.
int16_t polarFormWidth(const QString& amplitudeText, const QString& angleText, bool bold, int16_t sizeCode)
{
    const int16_t words = WidestText({QStringLiteral("Polar form = ") + amplitudeText}, sizeCode, bold);
    return static_cast<int16_t>(words + std::max(21, 8 + WidestText({angleText}, sizeCode, bold)));
}

} // namespace

// ---- Shared figures ------------------------------------------------------------

QString ComplexNumbers::FormatComplexPart(double value, Part part)
{
    // "#.0#": two decimals, the second dropped when it is 0, no zero before
    // the point.
    // From 1E+15 on the display rule's exponent form, not thirty plain
    // digits of which only the first seven are the single's.
    const bool huge = std::fabs(value) >= 1E+15;
    QString digits = huge ? numberText(std::fabs(value)) : TwoDecimalText(std::fabs(value));
    if (!huge && digits.endsWith(QLatin1Char('0')) && digits.size() >= 2 && digits[digits.size() - 2] != QLatin1Char('.'))
        digits.chop(1);
    return signedPart(value, digits, part);
}

QString ComplexNumbers::typedPart(double value, Part part)
{
    // The magnitude's figures as typed, signed as the form writes it.
    return signedPart(value,
                      worked::typedText(std::fabs(value), [](double v) { return FormatComplexPart(v, Part::Real); }),
                      part);
}

QString ComplexNumbers::signedPart(double value, QString digits, Part part)
{
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    // The sign is that of the number shown: a part that rounds to .0, such
    // as the cosine of 270 degrees through the single-precision degree
    // factor, is no negative number.
    const bool negative = value < 0 && digits != QLatin1String(".0");
    if (part == Part::Imaginary)
        return (negative ? QStringLiteral("-j") : QStringLiteral("+j")) + digits;
    return negative ? QStringLiteral("(-") + digits + QStringLiteral(")") : digits;
}

std::array<clearplace::Segment, 2> ComplexNumbers::PrintPolarForm(Int16 x, Int16 y, const QString& amplitudeText,
                                                                  const QString& angleText, int32_t colour, bool bold,
                                                                  Int16 sizeCode)
{
    const int16_t end = label(x, y, QStringLiteral("Polar form = ") + amplitudeText, colour, bold, sizeCode);
    // The angle sign: a stroke down to the left and a base line under the angle.
    DrawCommands(end + 6, y, QStringLiteral("c") + NumberText(colour) + QStringLiteral(" m-5,15 r20"));
    label(end + 8, y, angleText, colour, bold, sizeCode);
    const double top = y.ok() ? y.value() : 0;
    const QPointF corner(end + 1, top + 15);
    return {{{{end + 6.0, top}, corner}, {corner, corner + QPointF(20, 0)}}};
}

void ComplexNumbers::DrawArgandAxes()
{
    DrawLine(0, 75, 140, 0, 240, 0, Black);
    DrawLine(0, 200, 40, 0, 0, 200, Black);
    label(200, 25, QStringLiteral("+j"), Black, true);
    label(200, 240, QStringLiteral("-j"), Black, true);
    label(60, 135, QStringLiteral("-r"), Black, true);
    label(320, 135, QStringLiteral("+r"), Black, true);
}

void ComplexNumbers::drawCircuitPlane()
{
    DrawLine(0, 325, 220, 0, 210, 0, Black);
    DrawLine(0, 430, 140, 0, 0, 160, Black);
    label(430, 125, QStringLiteral("+j"), Black, true);
    label(430, 300, QStringLiteral("-j"), Black, true);
    label(315, 210, QStringLiteral("-r"), Black, true);
    label(535, 210, QStringLiteral("+r"), Black, true);
    label(490, 130, QStringLiteral("Rectangular"), Black);
    label(490, 140, QStringLiteral("form."), Black);
}

// ---- Sub-topic 0: polar to rectangular ------------------------------------------------

void ComplexNumbers::DrawPolarToRectangular()
{
    setCaption(subTopicCaption());
    DrawArgandAxes();

    const double amplitude = PolarAmplitude;
    const double angle = PolarAngle;
    const QString amplitudeText = typedPart(amplitude, Part::Real);
    const QString typedAngle = worked::typedText(angle, angleText);
    const QString amplitudeWords = QStringLiteral("Polar Amplitude = ") + amplitudeText;
    const QString angleWords = QStringLiteral("Phase Angle = ") + typedAngle;
    const ValueColumn column({amplitudeWords, angleWords, polarFormWords(amplitudeText, typedAngle)});
    column.print(60, amplitudeWords, DarkBlue);
    column.print(80, angleWords, Blue);
    PrintPolarForm(column.x, 100, amplitudeText, typedAngle, DarkYellow, true, column.size);

    const auto realPart = [](double v) { return FormatComplexPart(v, Part::Real); };
    // Numbers first: r and j from the typed decimals, each row through the
    // one step that prints its figures; the picture shows the same texts.
    const double amplitudeValue = worked::typedValue(amplitude);
    const double cos = cosDegrees(worked::typedValue(angle));
    const double sin = sinDegrees(worked::typedValue(angle));
    const worked::StepTexts rRow
        = worked::step({worked::typed(amplitudeValue, realPart), cos}, Product, amplitudeValue * cos, realPart);
    const worked::StepTexts jRow
        = worked::step({worked::typed(amplitudeValue, realPart), sin}, Product, amplitudeValue * sin, realPart);
    const QString rText = rRow.result;
    const QString jText = imaginaryForm(jRow.result);
    // Whatever the amplitude, the phasor is 100 units long; an amplitude of
    // 0 has none.
    if (const SingleStep scale = scaleFor(100, std::fabs(amplitude)))
        DrawPhasor(200, 140, *scale, amplitude, angle, axisLabel(rText), axisLabel(jText), DarkBlue);

    label(280, 240, QStringLiteral("Rectangular form = ") + rText + QStringLiteral(" ") + jText, Red, true);
    label(-20, 270, QStringLiteral("r = Polar Amplitude") + Times + QStringLiteral("Cos ") + Phi, DarkGreen, true);
    label(-20, 290, QStringLiteral("j = Polar Amplitude") + Times + QStringLiteral("Sin ") + Phi, DarkMagenta, true);

    CalculationsPage page(*this, CalcPageHeight);
    calcText(10, 15, QStringLiteral("r = V * Cos ") + Phi + Equals + rRow.operands[0] + Times + rRow.operands[1]
                         + Equals + rText);
    calcText(10, 45, QStringLiteral("j = V") + Times + QStringLiteral("Sin ") + Phi + Equals + jRow.operands[0] + Times
                         + jRow.operands[1] + Equals + jText);
    calcText(10, 70, QStringLiteral("= ") + rText + QStringLiteral(" ") + jText);
}

// ---- Sub-topic 1: rectangular to polar ------------------------------------------------

void ComplexNumbers::DrawRectangularToPolar()
{
    setCaption(subTopicCaption());
    DrawArgandAxes();

    // A real part of 0 is worked as it stands: 0 + j5 is 5 at 90 degrees.
    const double r = RealPart;
    const double j = ImaginaryPart;
    const QString rText = typedPart(r, Part::Real);
    const QString jText = typedPart(j, Part::Imaginary);
    const WorkedResult plain = plainAngle(r, j);
    const WorkedResult angle = directionOf(r, j);
    const WorkedResult amplitude = magnitudeOf(r, j);
    // The angle from the typed decimals: the plain arctangent, then turned
    // by half a turn where the real part is negative.
    const double typedR = worked::typedValue(r);
    const double typedJ = worked::typedValue(j);
    const bool ordinaryAngle = plain && r != 0;
    const double plainValue = ordinaryAngle ? std::atan(typedJ / typedR) / (Pi / 180) : 0.0;
    const double halfTurnValue = j < 0 ? -180.0 : 180.0;
    const QString plainText = ordinaryAngle
                                  ? worked::step({worked::typed(typedJ), worked::typed(typedR)},
                                                 [](const double* o) { return std::atan(o[0] / o[1]) / (Pi / 180); },
                                                 plainValue, angleText)
                                        .result
                                  : resultText(plain, angleText);
    const QString angleWords = ordinaryAngle && angle && r < 0
                                   ? worked::step({worked::Operand(plainValue, angleText), halfTurnValue}, Sum,
                                                  plainValue + halfTurnValue, angleText)
                                         .result
                                   : ordinaryAngle && angle ? plainText : resultText(angle, angleText);
    const auto realPart = [](double v) { return FormatComplexPart(v, Part::Real); };
    // The amplitude through the one step that prints its figures, from the
    // typed decimals.
    const worked::StepTexts amplitudeRow
        = worked::step({worked::typed(worked::typedValue(r), decimalText), worked::typed(worked::typedValue(j), decimalText)},
                       Hypotenuse, std::hypot(worked::typedValue(r), worked::typedValue(j)), realPart);
    const QString amplitudeText = amplitude ? amplitudeRow.result : amplitude.failure;

    const QString rectangularForm = QStringLiteral("Rectangular form. = ") + rText + QStringLiteral(" ") + jText;
    const QString realNumber = QStringLiteral("Real No. = ") + rText;
    const QString imaginaryNumber = QStringLiteral("Imaginary No. = ") + jText;
    const QString amplitudeWords = QStringLiteral("Amplitude = ") + amplitudeText;
    const QString phaseWords = QStringLiteral("Phase Angle = ") + angleWords;
    const ValueColumn column({realNumber, imaginaryNumber, rectangularForm, amplitudeWords, phaseWords,
                              polarFormWords(amplitudeText, angleWords)});
    const int16_t x = column.x;
    column.print(60, realNumber, Blue);
    column.print(80, imaginaryNumber, Red);
    column.print(100, rectangularForm, DarkGrey);
    DrawLine(2, x, 116, 0, 175, 0, DarkGrey);
    column.print(120, amplitudeWords, DarkBlue);
    column.print(140, phaseWords, DarkYellow);
    PrintPolarForm(x, 160, amplitudeText, angleWords, DarkRed, true, column.size);
    if (amplitude && angle) {
        if (const SingleStep scale = scaleFor(100, std::fabs(*amplitude)))
            DrawPhasor(200, 140, *scale, *amplitude, *angle, axisLabel(rText), axisLabel(jText), DarkBlue);
    }

    label(300, 285, QStringLiteral("Note. Angles are calculated from +r as 0") + Degree, Black, true);
    label(-20, 200, QStringLiteral("\u00B1r = Real Number."), Blue, true);
    label(-20, 225, QStringLiteral("\u00B1j = Imaginary Number."), Red, true);
    PrintSquareRoot(-20, 260, 8, QStringLiteral("Amplitude "), DarkBlue, -1,
                    QStringLiteral("r") + Squared + QStringLiteral(" + j") + Squared, -1);
    const int16_t end = fraction(-20, 290, Phi + QStringLiteral(" = ") + InverseTan, DarkYellow, false,
                                 QStringLiteral("j"), QStringLiteral("r"), true);
    // A negative real part turns the direction by half a turn.
    const QString halfTurn = j < 0 ? QStringLiteral("- 180") + Degree : QStringLiteral("+ 180") + Degree;
    if (r < 0)
        label(end + 10, 290, halfTurn, DarkYellow, true);

    CalculationsPage page(*this, CalcPageHeight);
    const QString rFigure = amplitudeRow.operands[0];
    const QString jFigure = amplitudeRow.operands[1];
    calcSquareRoot(10, 25, QStringLiteral("Amplitude "), rFigure + Squared + QStringLiteral(" + ") + jFigure + Squared,
                   QStringLiteral("= ") + amplitudeText);
    QString tail;
    if (r < 0)
        tail = (j < 0 ? QStringLiteral(" - 180") : QStringLiteral(" + 180")) + Degree + Equals + angleWords;
    calcFraction(10, 55, Phi + QStringLiteral(" = ") + InverseTan, false, jFigure, rFigure,
                 Equals + plainText + tail);
    PrintPolarForm(10, 90, amplitudeText, angleWords, CalcColour, false);
}

// ---- Sub-topics 2 and 3: rectangular addition and subtraction ---------------------------

struct ComplexNumbers::RectangularOperation {
    bool subtract;
    int32_t colourA;      // the first number's texts and phasor
    int32_t colourB;      // the second number's
    int32_t colourR;      // the result line, the result phasor and the rules
    int32_t colourP;      // the polar form in the figure
    const char* realRule;
    const char* imaginaryRule;
};

void ComplexNumbers::DrawRectangularAddition()
{
    static const RectangularOperation Addition{
        false, DarkGreen, DarkBlue, DarkYellow, Red, "Resultant real value = 1st real No. + 2nd real No.",
        "Resultant imaginary value = 1st imaginary No. + 2nd imaginary No."};
    drawRectangularOperation(Addition);
}

void ComplexNumbers::DrawRectangularSubtraction()
{
    static const RectangularOperation Subtraction{
        true, DarkRed, Red, DarkGreen, DarkGreen, "Resultant real value = 1st real No - 2nd real No.",
        "Resultant imaginary value = 1st imaginary No - 2nd imaginary No."};
    drawRectangularOperation(Subtraction);
}

void ComplexNumbers::drawRectangularOperation(const RectangularOperation& operation)
{
    setCaption(subTopicCaption());
    DrawArgandAxes();

    const double r1 = FirstReal;
    const double x1 = FirstImaginary;
    const double r2 = SecondReal;
    const double x2 = SecondImaginary;
    const QString r1Text = typedPart(r1, Part::Real);
    const QString x1Text = typedPart(x1, Part::Imaginary);
    const QString r2Text = typedPart(r2, Part::Real);
    const QString x2Text = typedPart(x2, Part::Imaginary);
    const QString blank = QStringLiteral(" ");


    const double sign = operation.subtract ? -1.0 : 1.0;
    const WorkedResult realSum = singleResult(r1 + sign * r2);
    const WorkedResult imaginarySum = singleResult(x1 + sign * x2);
    const WorkedResult first = magnitudeOf(r1, x1);
    const WorkedResult second = magnitudeOf(r2, x2);
    const WorkedResult result = realSum && imaginarySum ? magnitudeOf(*realSum, *imaginarySum)
                                                        : failedWith(realSum ? imaginarySum : realSum);
    // The three phasors together are 300 units long where the axes hold them.
    SingleStep scale;
    if (first && second && result)
        scale = scaleFor(300, static_cast<double>(*first) + *second + *result);

    // The three phasors are drawn together, so that each label finds a place
    // clear of all of them.
    std::vector<Phasor> phasors;
    const auto addNumber = [&](const WorkedResult& magnitude, const WorkedResult& direction, const QString& rText,
                               const QString& xText, int32_t colour) {
        if (scale && magnitude && direction)
            phasors.push_back({*magnitude, *direction, axisLabel(rText), axisLabel(xText), colour});
    };
    addNumber(first, directionOf(r1, x1), r1Text, x1Text, operation.colourA);
    addNumber(second, directionOf(r2, x2), r2Text, x2Text, operation.colourB);

    const auto realText = [](double v) { return FormatComplexPart(v, Part::Real); };
    const auto realPart = [](double v) { return FormatComplexPart(v, Part::Real); };
    // Both sums through the one step that prints their figures, from the
    // typed decimals.
    const auto sumRow = [&](double a, double b) {
        return worked::step({worked::typed(worked::typedValue(a), realPart), worked::typed(worked::typedValue(b), realPart)},
                            operation.subtract ? Work(Difference) : Work(Sum),
                            worked::typedValue(a) + sign * worked::typedValue(b), realPart);
    };
    const worked::StepTexts realRow = sumRow(r1, r2);
    const worked::StepTexts imaginaryRow = sumRow(x1, x2);
    const QString rText = realSum ? realRow.result : realSum.failure;
    const QString xText = imaginarySum ? imaginaryForm(imaginaryRow.result) : imaginarySum.failure;
    const QString magnitudeText = resultText(result, realText);
    const WorkedResult direction = realSum && imaginarySum ? directionOf(*realSum, *imaginarySum) : failedWith(result);
    const QString directionText = resultText(direction, angleText);
    addNumber(result, direction, rText, xText, operation.colourR);

    const QString firstNumber = QStringLiteral("1st Rectangular No. = ") + r1Text + blank + x1Text;
    const QString secondNumber = QStringLiteral("2nd Rectangular No. = ") + r2Text + blank + x2Text;
    const QString resultNumberText = QStringLiteral("Result = ") + rText + blank + xText;
    const QString firstReal = QStringLiteral("1st Real No. = ") + r1Text;
    const QString firstImaginary = QStringLiteral("1st Imaginary No. = ") + x1Text;
    const QString secondReal = QStringLiteral("2nd Real No. = ") + r2Text;
    const QString secondImaginary = QStringLiteral("2nd Imaginary No. = ") + x2Text;
    const ValueColumn column({firstReal, firstImaginary, firstNumber, secondReal, secondImaginary, secondNumber,
                              resultNumberText, polarFormWords(magnitudeText, directionText)});
    const int16_t x = column.x;
    column.print(40, firstReal, operation.colourA);
    column.print(60, firstImaginary, operation.colourA);
    column.print(80, firstNumber, operation.colourA);
    DrawLine(2, x, 96, 0, 175, 0, DarkGrey);
    column.print(100, secondReal, operation.colourB);
    column.print(120, secondImaginary, operation.colourB);
    column.print(140, secondNumber, operation.colourB);
    DrawLine(2, x, 156, 0, 175, 0, DarkGrey);
    column.print(160, resultNumberText, operation.colourR);
    PrintPolarForm(x, 180, magnitudeText, directionText, operation.colourP, true, column.size);
    // The phasors after the whole column, so that their labels keep clear of it.
    if (scale)
        drawOnArgandAxes(*scale, phasors);
    label(-20, 280, QString::fromUtf8(operation.realRule), operation.colourR, true);
    label(-20, 300, QString::fromUtf8(operation.imaginaryRule), operation.colourR, true);

    CalculationsPage page(*this, CalcPageHeight);
    const QString op = operation.subtract ? QStringLiteral(" - ") : QStringLiteral(" + ");
    calcText(10, 25, QStringLiteral("Resultant real value = ") + realRow.operands[0] + op + realRow.operands[1] + Equals
                         + rText);
    calcText(10, 50, QStringLiteral("Resultant imaginary value = ") + imaginaryForm(imaginaryRow.operands[0]) + op
                         + imaginaryForm(imaginaryRow.operands[1]) + Equals + xText);
    calcText(10, 75, QStringLiteral("Rectangular Result = ") + rText + blank + xText);
    PrintPolarForm(10, 100, magnitudeText, directionText, CalcColour, false);
}

// ---- Sub-topics 4 and 5: polar multiplication and division -------------------------------

struct ComplexNumbers::PolarOperation {
    bool divide;
    int32_t colourA1;  // amplitude A, its rectangular form and phasor
    int32_t colourA2;  // phase angle A
    int32_t colourB1;  // amplitude B, its rectangular form and phasor
    int32_t colourB2;  // phase angle B
    int32_t colourR1;  // the result's amplitude, rectangular form, phasor and amplitude rule
    int32_t colourR2;  // the result's phase and the phase rule
};

void ComplexNumbers::DrawComplexMultiplication()
{
    static const PolarOperation Multiplication{false, DarkBlue, Blue, DarkRed, DarkGreen, Red, DarkMagenta};
    drawPolarOperation(Multiplication);
}

void ComplexNumbers::DrawComplexDivision()
{
    static const PolarOperation Division{true, Blue, DarkBlue, DarkGreen, DarkRed, DarkMagenta, Red};
    drawPolarOperation(Division);
}

void ComplexNumbers::drawPolarOperation(const PolarOperation& operation)
{
    setCaption(subTopicCaption());
    DrawArgandAxes();

    const double a = AmplitudeA;
    const double angleA = AngleA;
    const double b = AmplitudeB;
    const double angleB = AngleB;
    const auto realText = [](double v) { return FormatComplexPart(v, Part::Real); };
    const auto rectangular = [&](double amplitude, double angle) {
        return QStringLiteral("Rectangular form ") + realText(amplitude * cosine(angle))
            + FormatComplexPart(amplitude * sine(angle), Part::Imaginary);
    };

    const WorkedResult m = operation.divide ? quotientResult(a, b) : productResult(a, b);
    // The phase is not brought into any range: 45 + 250 stays 295 degrees.
    const double p = operation.divide ? angleA - angleB : angleA + angleB;
    SingleStep scale;
    if (m)
        scale = scaleFor(300, static_cast<double>(std::fabs(a)) + std::fabs(b) + std::fabs(*m));
    // The three phasors are drawn together, so that each label finds a place
    // clear of all of them.
    std::vector<Phasor> phasors;
    const auto addNumber = [&](double amplitude, double angle, int32_t colour) {
        if (scale)
            phasors.push_back({amplitude, angle, axisLabel(realText(amplitude * cosine(angle))),
                               FormatComplexPart(amplitude * sine(angle), Part::Imaginary), colour});
    };

    const QString aText = typedPart(a, Part::Real);
    const QString bText = typedPart(b, Part::Real);
    const QString angleAText = worked::typedText(angleA, angleText);
    const QString angleBText = worked::typedText(angleB, angleText);
    const auto realPart = [](double v) { return FormatComplexPart(v, Part::Real); };
    // The amplitude through the one step that prints its figures, from the
    // typed decimals.
    const double aValue = worked::typedValue(a);
    const double bValue = worked::typedValue(b);
    const worked::StepTexts mRow = worked::step({worked::typed(aValue, realPart), worked::typed(bValue, realPart)},
                                                operation.divide ? Work(Quotient) : Work(Product),
                                                operation.divide ? aValue / bValue : aValue * bValue, realPart);
    const QString mText = m ? mRow.result : m.failure;
    // The phase from the typed angles, each printed as typed.
    const double typedA = worked::typedValue(angleA);
    const double typedB = worked::typedValue(angleB);
    const worked::StepTexts pRow = worked::step({worked::typed(typedA, realText), worked::typed(typedB, realText)},
                                                operation.divide ? Work(Difference) : Work(Sum),
                                                operation.divide ? typedA - typedB : typedA + typedB, angleText);
    const QString pText = pRow.result;
    const QString rectangularA = rectangular(a, angleA);
    const QString rectangularB = rectangular(b, angleB);
    const QString rectangularM = m ? rectangular(*m, p) : QStringLiteral("Rectangular form ") + m.failure;
    const QString amplitudeA = QStringLiteral("Polar Amplitude A = ") + aText;
    const QString phaseA = QStringLiteral("Phase Angle A = ") + angleAText;
    const QString amplitudeB = QStringLiteral("Polar Amplitude B = ") + bText;
    const QString phaseB = QStringLiteral("Phase Angle B = ") + angleBText;
    const QString amplitudeM = QStringLiteral("Resultant Amplitude = ") + mText;
    const QString phaseM = QStringLiteral("Resultant Phase = ") + pText;
    const ValueColumn column({amplitudeA, phaseA, polarFormWords(aText, angleAText), rectangularA, amplitudeB, phaseB,
                              polarFormWords(bText, angleBText), rectangularB, amplitudeM, phaseM,
                              polarFormWords(mText, pText), rectangularM});
    const int16_t x = column.x;
    column.print(20, amplitudeA, operation.colourA1);
    column.print(40, phaseA, operation.colourA2);
    PrintPolarForm(x, 60, aText, angleAText, DarkYellow, true, column.size);
    column.print(80, rectangularA, operation.colourA1);
    addNumber(a, angleA, operation.colourA1);
    DrawLine(2, x, 96, 0, 175, 0, DarkGrey);

    column.print(100, amplitudeB, operation.colourB1);
    column.print(120, phaseB, operation.colourB2);
    PrintPolarForm(x, 140, bText, angleBText, DarkYellow, true, column.size);
    column.print(160, rectangularB, operation.colourB1);
    DrawLine(2, x, 176, 0, 175, 0, DarkGrey);
    addNumber(b, angleB, operation.colourB1);

    column.print(180, amplitudeM, operation.colourR1);
    column.print(200, phaseM, operation.colourR2);
    PrintPolarForm(x, 220, mText, pText, DarkYellow, true, column.size);
    column.print(240, rectangularM, operation.colourR1);
    if (m)
        addNumber(*m, p, operation.colourR1);
    if (scale)
        drawOnArgandAxes(*scale, phasors);

    const QString phaseOperator = operation.divide ? QStringLiteral(" - ") : QStringLiteral(" + ");
    if (operation.divide)
        fraction(-20, 280, QStringLiteral("Resultant Amplitude"), operation.colourR1, true,
                 QStringLiteral("Polar Amplitude A"), QStringLiteral("Polar Amplitude B"), true);
    else
        label(-20, 280,
              QStringLiteral("Resultant Amplitude = Polar Amplitude A") + Times + QStringLiteral("Polar Amplitude B"),
              operation.colourR1, true);
    label(-20, 300, QStringLiteral("Resultant Phase = Phase Angle A") + phaseOperator + QStringLiteral("Phase Angle B"),
          operation.colourR2, true);

    CalculationsPage page(*this, CalcPageHeight);
    if (operation.divide)
        calcFraction(10, 25, QStringLiteral("Resultant Amplitude"), true, mRow.operands[0], mRow.operands[1],
                     Equals + mText);
    else
        calcText(10, 25, QStringLiteral("Resultant Amplitude = ") + mRow.operands[0] + Times + mRow.operands[1] + Equals
                             + mText);
    calcText(10, 50, QStringLiteral("Resultant Phase = ") + pRow.operands[0] + phaseOperator + pRow.operands[1] + Equals
                         + pText);
    PrintPolarForm(10, 75, mText, pText, CalcColour, false);
}

// ---- Sub-topic 6: RC series in complex form ---------------------------------------------

void ComplexNumbers::DrawRcSeriesComplex()
{
    setCaption(subTopicCaption());

    const double v = SupplyVoltage;
    const double r = ResistorR;
    const double c = CapacitorC;
    const double f = SupplyFrequency;
    const WorkedResult xc = quotientResult(1.0, 2.0 * static_cast<double>(Pi) * f * c);
    const WorkedResult z = xc ? magnitudeOf(*xc, r) : failedWith(xc);
    const WorkedResult i = z ? quotientResult(v, *z) : failedWith(z);
    const WorkedResult vr = i ? productResult(*i, r) : failedWith(i);
    const WorkedResult vc = i ? productResult(*xc, *i) : failedWith(i);
    // The applied voltage lags the current by the angle.
    const WorkedResult angle = xc ? plainAngle(r, *xc) : failedWith(xc);
    const WorkedResult phase = angle ? limitResult(-*angle) : angle;

    // Every row worked from the typed decimals, each value carried on in
    // full: Xc, Z, I and the two voltages.
    const double pi = Pi;
    const double typedV = worked::typedValue(v);
    const double typedF = worked::typedValue(f);
    const double typedC = worked::typedValue(c);
    const double rValue = worked::typedValue(r);
    const double xcValue = 1.0 / (2.0 * pi * typedF * typedC);
    const double zValue = std::hypot(xcValue, rValue);
    const double iValue = typedV / zValue;
    const auto product = [](const double* o) { return o[0] * o[1]; };
    const worked::StepTexts xcRow = worked::step({worked::typed(typedF), worked::typed(typedC)},
                                                 [pi](const double* o) { return 1 / (2 * pi * o[0] * o[1]); }, xc,
                                                 {resistanceText, ResultForm::Restated});
    // A row whose operand could not be worked out prints that operand's
    // word and its own.
    const auto failed = [](QVector<QString> operands, const WorkedResult& result) {
        worked::StepTexts texts = worked::StepTexts::failed(std::move(operands), result.failure);
        texts.shown = result.failure;
        return texts;
    };
    const worked::StepTexts zRow = xc ? worked::step({xcValue, worked::typed(rValue)}, Hypotenuse, z,
                                                     {resistanceText, ResultForm::Restated})
                                      : failed({xc.failure, numberText(r)}, z);
    const worked::StepTexts iRow = z ? worked::step({worked::typed(typedV), zValue}, Quotient, i,
                                                    {currentText, ResultForm::Restated})
                                     : failed({numberText(v), z.failure}, i);
    const worked::StepTexts vrRow = i ? worked::step({iValue, worked::typed(rValue)}, product, vr,
                                                     {voltageText, ResultForm::Restated})
                                      : failed({i.failure, numberText(r)}, vr);
    const worked::StepTexts vcRow = i ? worked::step({iValue, xcValue}, product, vc,
                                                     {voltageText, ResultForm::Restated})
                                      : failed({i.failure, resultNumber(xc)}, vc);
    const QString vText = worked::typedText(v, voltageText);
    const QString vrText = vrRow.shown;
    const QString vcText = vcRow.shown;
    // The phase: -tan⁻¹(Xc / R).
    const worked::StepTexts phaseRow = worked::step(
        {xcValue, worked::typed(rValue, numberText)},
        [](const double* o) { return -std::atan(o[0] / o[1]) / (Pi / 180); }, -std::atan(xcValue / rValue) / (Pi / 180),
        angleText);
    const QString phaseText = phase ? phaseRow.result : phase.failure;

    // The circuit: supply wires, the measuring wires and the two components.
    DrawCommands(80, 30, QStringLiteral("c0 r100 bd102 l100"));
    DrawDot(80, 30, DarkCyan);
    DrawDot(80, 132, DarkCyan);
    DrawVerticalDimension(80, 130, 41, DarkCyan, -1, QStringLiteral("V = ") + vText, 0, -1);
    DrawCommands(182, 30, QStringLiteral("C6 R85 BD50 L85 C12 BD5 R85 BD47 L85"));
    // Each component's value prints smaller where it would reach its
    // voltage, centred on the dimension line at x 271 beside it.
    DrawResistorVertical(180, 30, QString(), DarkYellow, worked::typedText(r, resistanceText), voltageLeft(vrText));
    DrawCapacitorVertical(180, 76, QString(), Red, worked::typedText(c, capacitanceText), c, voltageLeft(vcText));

    label(400, 30, QStringLiteral("Frequency = ") + worked::typedText(f, frequencyText), DarkGreen, true);
    label(400, 45, QStringLiteral("Xc = ") + xcRow.shown, Red, true);
    label(400, 60, QStringLiteral("Impedance Z = ") + zRow.shown, DarkMagenta, true);
    // The current's line reaches past a long value on both sides, so that
    // its arrowhead stays clear of it.
    const int currentWidth = MarkupWidth(iRow.shown, 8, false).value_or(0);
    DrawHorizontalDimension(70, 20, std::max(50, currentWidth / 2 + 8), DarkGrey, iRow.shown, 0, -1);
    DrawVerticalDimension(VoltageX, 80, 18, DarkYellow, -1, vrText, 0, -1);
    DrawVerticalDimension(VoltageX, 132, 16, Red, -1, vcText, 0, -1);
    label(400, 75, QStringLiteral("Phase Angle ") + phaseText, DarkBlue, true);

    // The phasor triangle: Vr to the right, -jVc hanging from its end and V
    // from the origin to the lower corner, 150 units together.
    if (xc) {
        if (const SingleStep s = scaleFor(150, static_cast<double>(std::fabs(*xc)) + std::fabs(r))) {
            const double h = *s * r;
            const double down = *xc * *s / TextScaleY;
            DrawLine(0, 160 + h, 150 + down, 0, 0, -down, Red);
            label(roundHalfEven(160 + h + 5), roundHalfEven(145 + down / 2), QStringLiteral("-jVc"), Red, true);
            DrawLine(0, 160, 150, 0, h, 0, DarkYellow);
            label(roundHalfEven(160 + h / 2), 138, QStringLiteral("Vr"), DarkYellow, true);
            DrawLine(0, 160, 150, 0, h, down, DarkCyan);
            // V below the middle of its side and ending left of it: below its
            // middle the side runs to the right, so the label stays clear of
            // it at any angle.
            const int16_t width = WidestText({QStringLiteral("V")}, 8, true);
            label(roundHalfEven(160 + h / 2 - width - 4), roundHalfEven(152 + down / 2), QStringLiteral("V"), DarkCyan,
                  true);
        }
    }
    label(150, 150, Phi, DarkBlue, true);
    // A long supply voltage carries the polar form's angle sign under the
    // plane: the phasor's labels keep clear of it.  The form ends before the
    // plane's imaginary axis, moving left as far as a long voltage needs.
    const int16_t polarX = FitBefore(200, polarFormWidth(vText, phaseText, true, 8), 430 - 4);
    const std::array<clearplace::Segment, 2> angleSign =
        PrintPolarForm(polarX, 270, vText, phaseText, DarkCyan, true);

    drawCircuitPlane();
    if (z && phase) {
        if (const SingleStep scale = scaleFor(100, std::fabs(*z)))
            DrawPhasor(430, 220, *scale, *z, *phase, axisLabel(vrText), axisLabel(vcText), DarkCyan, angleSign);
    }

    const QString twoPiFC = QStringLiteral("2") + Times + QStringLiteral("pi") + Times + QStringLiteral("F") + Times
        + QStringLiteral("C");
    fraction(-20, 180, QStringLiteral("Xc"), Red, true, QStringLiteral("1"), twoPiFC, true);
    PrintSquareRoot(-20, 210, 8, QStringLiteral("Z"), DarkMagenta, -1,
                    QStringLiteral("Xc ") + Squared + QStringLiteral(" + R ") + Squared, -1);
    fraction(-20, 240, Phi + QStringLiteral(" = ") + InverseTan, DarkBlue, false, QStringLiteral("Xc"),
             QStringLiteral("R"), true);
    fraction(-20, 270, QStringLiteral("I"), DarkGrey, true, QStringLiteral("V"), QStringLiteral("Z"), true);
    const int16_t end = label(-20, 295, QStringLiteral("Vr = I") + Times + QStringLiteral("R"), DarkYellow, true);
    label(end + 20, 295, QStringLiteral("Vc = I") + Times + QStringLiteral("Xc"), Red, true);

    // Each row worked from the values and the true results, each operand
    // with the figures the printed result needs.
    CalculationsPage page(*this, RcCalcPageHeight);
    calcFraction(10, 25, QStringLiteral("Xc"), true, QStringLiteral("1"),
                 QStringLiteral("2") + Times + QStringLiteral("pi") + Times + xcRow.operands[0] + Times
                     + xcRow.operands[1],
                 xcRow.tail());
    calcSquareRoot(10, 55, QStringLiteral("Z = "),
                   zRow.operands[0] + Squared + QStringLiteral(" + ") + zRow.operands[1] + Squared, zRow.tail(), 0);
    const int16_t start = calcText(10, 85, Phi + QStringLiteral(" = "));
    calcFraction(start + 10, 85, QStringLiteral("-(") + InverseTan, false, xc ? phaseRow.operands[0] : xc.failure,
                 phaseRow.operands[1],
                 QStringLiteral(" ) = ") + phaseText);
    // The current, then the two voltages from it.
    calcFraction(10, 115, QStringLiteral("I"), true, iRow.operands[0], iRow.operands[1], iRow.tail());
    // Long at the ends of the ranges: a size smaller, inside the page.
    calcTextInside(10, 145, QStringLiteral("Vr = ") + vrRow.operands[0] + Times + vrRow.operands[1] + vrRow.tail());
    calcTextInside(10, 180, QStringLiteral("Vc = ") + vcRow.operands[0] + Times + vcRow.operands[1] + vcRow.tail());
}

// ---- Sub-topic 7: circuit values from a complex impedance -------------------------------

void ComplexNumbers::DrawCircuitValuesFromComplex()
{
    setCaption(subTopicCaption());

    const double r = RealPart;
    const double x = ImaginaryPart;
    const double v = SupplyVoltage;
    const double f = SupplyFrequency;
    // A negative reactance is capacitive, any other inductive.
    const bool capacitive = x < 0;
    const double reactance = std::fabs(x);
    const double twoPiF = 2.0 * static_cast<double>(Pi) * f;
    const WorkedResult capacitance = quotientResult(1.0, twoPiF * reactance);
    const WorkedResult inductance = quotientResult(reactance, twoPiF);
    const WorkedResult z = magnitudeOf(r, reactance);
    const WorkedResult i = z ? quotientResult(v, *z) : failedWith(z);
    const WorkedResult angle = plainAngle(r, x);

    // Each row worked from the typed decimals, Z carried on in full.
    const double pi = Pi;
    const double typedR = worked::typedValue(r);
    const double typedX = std::fabs(worked::typedValue(x));
    const double typedF = worked::typedValue(f);
    const double zValue = std::hypot(typedR, typedX);
    const worked::StepTexts reactiveRow =
        capacitive ? worked::step({worked::typed(typedF), worked::typed(typedX)},
                                  [pi](const double* o) { return 1 / (2 * pi * o[0] * o[1]); }, capacitance,
                                  {capacitanceText, ResultForm::Restated})
                   : worked::step({worked::typed(typedX), worked::typed(typedF)},
                                  [pi](const double* o) { return o[0] / (2 * pi * o[1]); }, inductance,
                                  {inductanceText, ResultForm::Restated});
    const worked::StepTexts zRow = worked::step({worked::typed(typedR), worked::typed(typedX)}, Hypotenuse, z,
                                                {resistanceText, ResultForm::Restated});
    const worked::StepTexts iRow = z ? worked::step({worked::typed(worked::typedValue(v)), zValue}, Quotient, i,
                                                    {currentText, ResultForm::Restated})
                                     : worked::StepTexts::failed({numberText(v), z.failure}, i.failure);

    const QString rText = typedPart(r, Part::Real);
    const QString xText = typedPart(x, Part::Imaginary);
    const QString zText = zRow.shown;
    const QString iText = z ? iRow.shown : i.failure;
    const QString angleWords = resultText(angle, angleText);

    // Smaller where it would reach the supply's terminal.
    const QString rectangularForm = QStringLiteral("Rectangular form ") + rText + xText;
    label(-20, 100, rectangularForm, DarkGrey, true, FitSizeBefore(-20, {rectangularForm}, 180 - 5, TextSize, true, 5));
    DrawResistor(200, 50, QString(), Blue, worked::typedText(r, resistanceText));
    if (capacitive) {
        DrawCapacitor(297, 50, QString(), DarkMagenta, capacitance.value.value_or(0.0), -1);
    } else {
        QString name;
        DrawInductorCoil(285, 50, name, DarkMagenta, inductance.value.value_or(0.0));
    }
    DrawCommands(180, 100, QStringLiteral("c0 u50 r30 br48 r40 br50 r40 d50"));
    DrawDot(180, 100, DarkRed);
    DrawDot(388, 100, DarkRed);
    DrawHorizontalDimension(184, 100, 99, DarkRed, worked::typedText(v, voltageText) + QStringLiteral(" @ ") + worked::typedText(f, frequencyText), -1, -1);

    drawCircuitPlane();
    // The amplitude at the window's figures, as its other polar forms print it.
    PrintPolarForm(-20, 130, resultText(z, [](double value) { return FormatComplexPart(value, Part::Real); }),
                   angleWords, DarkCyan, true);
    if (z && angle) {
        if (const SingleStep scale = scaleFor(100, std::fabs(*z)))
            DrawPhasor(430, 220, *scale, *z, *angle, axisLabel(rText), axisLabel(xText), DarkGrey);
    }

    label(-20, 160, QStringLiteral("Resistance R = ") + rText, Blue, true);
    const QString twoPiText = QStringLiteral("2") + Times + QStringLiteral("pi") + Times + QStringLiteral("f");
    int16_t end = 0;
    if (capacitive) {
        label(-20, 180, QStringLiteral("Reactance Xc = ") + xText, DarkMagenta, true);
        end = fraction(-20, 210, QStringLiteral("C"), DarkMagenta, true, QStringLiteral("1"),
                       twoPiText + Times + QStringLiteral("Xc"), true);
        label(end + 10, 210, Equals + reactiveRow.shown, DarkMagenta, true);
    } else {
        label(-20, 180, QStringLiteral("Reactance XL = ") + xText, DarkMagenta, true);
        end = fraction(-20, 210, QStringLiteral("L"), DarkMagenta, true, QStringLiteral("XL"),
                       twoPiText + QStringLiteral(" "), true);
        label(end + 10, 210, Equals + reactiveRow.shown, DarkMagenta, true);
    }
    const QString reactanceName = capacitive ? QStringLiteral("Xc") : QStringLiteral("XL");
    // The root leaves the print position in picture units, TextOffsetX included.
    if (PrintSquareRoot(-20, 250, 8, QStringLiteral("Z"), Red, -1,
                        QStringLiteral("R") + Squared + QStringLiteral(" + ") + reactanceName + Squared, -1))
        label(printEnd() - TextOffsetX + 10, 250, Equals + zText, Red, true);
    end = fraction(-20, 280, QStringLiteral("I"), DarkBlue, true, QStringLiteral("V"), QStringLiteral("Z"), true);
    label(end + 10, 280, Equals + iText, DarkBlue, true);

    // Each row worked from the values and the true results, each operand
    // with the figures the printed result needs.
    CalculationsPage page(*this, CalcPageHeight);
    const QString twoPi = QStringLiteral("2") + Times + QStringLiteral("pi") + Times;
    if (capacitive)
        calcFraction(10, 25, QStringLiteral("C"), true, QStringLiteral("1"),
                     twoPi + reactiveRow.operands[0] + Times + reactiveRow.operands[1], reactiveRow.tail());
    else
        calcFraction(10, 25, QStringLiteral("L"), true, reactiveRow.operands[0], twoPi + reactiveRow.operands[1],
                     reactiveRow.tail());
    calcSquareRoot(10, 55, QStringLiteral("Z"),
                   zRow.operands[0] + Squared + QStringLiteral(" + ") + zRow.operands[1] + Squared, zRow.tail());
    calcFraction(10, 85, QStringLiteral("I"), true, iRow.operands[0], iRow.operands[1], iRow.tail());
}
