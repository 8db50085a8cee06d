#include "topics/maths/Fractions.h"
#include "topics/maths/TypedTexts.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/TextFitting.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/WorkedStep.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>

namespace {

using worked::fraction;
using worked::label;

const QString Times = QStringLiteral(" \u00D7 ");
const QString Divide = QStringLiteral("\u00F7");

// A whole number of the window as an exact integer; none for a value that
// is not a whole number within 32 bits.
std::optional<int64_t> wholeOf(double value)
{
    const std::optional<int32_t> whole = toInt32(value);
    if (!whole || static_cast<double>(*whole) != static_cast<double>(value))
        return std::nullopt;
    return *whole;
}

QString wholeText(int64_t value)
{
    return QString::number(value);
}

// Value style: size code 10, bold.
int16_t value(Int16 x, Int16 y, const QString& text, int32_t colour)
{
    return label(x, y, text, colour, true, 10);
}

// A bold stacked fraction at size code 10.
int16_t bigFraction(Int16 x, Int16 y, const QString& name, int32_t colour, bool withEquals, const QString& numerator,
                    const QString& denominator, Int16 sizeCode = 10)
{
    return fraction(x, y, name, colour, withEquals, numerator, denominator, true, sizeCode);
}

void rules(int16_t lower, int32_t colour)
{
    DrawRule(10, colour);
    DrawRule(lower, colour);
}

// n/d as a disc of d equal sectors with n of them shaded in `fill` and the
// rest in `empty`, the whole number of an improper fraction printed before
// it.  Returns the x after the disc.  A denominator of 0 has no disc.
int16_t drawFractionDisc(int16_t x, int16_t y, int64_t n, int64_t d, int32_t fill, int32_t empty)
{
    if (d <= 0 || n < 0)
        return static_cast<int16_t>(x + 40);
    if (n > d) {
        const int64_t whole = n / d;
        n %= d;
        x = static_cast<int16_t>(value(static_cast<int16_t>(x + 10), static_cast<int16_t>(y - 10), wholeText(whole),
                                       Black) - 10);
    }
    const double angle = static_cast<double>(n) / static_cast<double>(d) * 360.0;
    if (n == 0)
        fill = empty;
    const auto cx = static_cast<double>(x + 35);
    DrawCircle(-2, cx, y, 20, fill);
    DrawCircle(-4, cx, y, 20, empty, angle * RadiansPerDegree, 1.7453292E-06);
    // The sector lines; past 720 sectors they would be closer than a degree
    // apart and the disc is drawn without them.
    const auto step = static_cast<int>(roundHalfEven(360.0 / static_cast<double>(d)));
    if (step >= 1) {
        for (int a = 0; a <= 360; a += step)
            DrawLineAtAngle(0, static_cast<Int16>(x + 35), y, 20, static_cast<double>(a), DarkGrey, 0);
    }
    // The fraction stands on a small white patch, so that the sector lines
    // do not run through its digits.
    const std::optional<int16_t> wn = MarkupWidth(wholeText(n), 8, true);
    const std::optional<int16_t> wd = MarkupWidth(wholeText(d), 8, true);
    const double half = static_cast<double>(std::max(wn.value_or(8), wd.value_or(8))) / 2 + 2;
    DrawLine(0, cx - half, static_cast<double>(y - 12), 0, 2 * half, 26, White, QStringLiteral("BF"));
    PrintTextCentred(static_cast<Int16>(x + 35), static_cast<Int16>(y - 12), wholeText(n), Red, 8, -1);
    PrintTextCentred(static_cast<Int16>(x + 35), static_cast<Int16>(y + 2), wholeText(d), Red, 8, -1);
    DrawLine(0, static_cast<double>(x + 28), y, 0, 12, 1, Red, QStringLiteral("BF"));
    return static_cast<int16_t>(x + 40);
}

// The first step row: n1/d1 (sign) n2/d2 at y 30 from x 200.
void printOperands(double n1, double d1, double n2, double d2, const QString& sign)
{
    int16_t end = bigFraction(200, 30, QString(), DarkMagenta, false, decimalText(n1), decimalText(d1));
    end = value(static_cast<Int16>(end + 10), 30, sign, DarkMagenta);
    bigFraction(static_cast<Int16>(end + 1), 30, QString(), DarkMagenta, false, decimalText(n2), decimalText(d2));
}

// The lowest common multiple of two denominators; none when one is 0 or
// the multiple leaves 32 bits.
std::optional<int64_t> commonMultiple(int64_t d1, int64_t d2)
{
    if (d1 <= 0 || d2 <= 0)
        return std::nullopt;
    const int64_t multiple = d1 / std::gcd(d1, d2) * d2;
    if (multiple > INT32_MAX)
        return std::nullopt;
    return multiple;
}

// The result fraction and, below it, its whole value, mixed number and
// lowest terms: numerator N over denominator D, both whole and not negative.
void printSimplifiedResult(int64_t numerator, int64_t denominator)
{
    if (denominator <= 0 || numerator < 0)
        return;
    // Whole when the denominator divides the numerator exactly, whatever
    // the quotient's rounded text reads (401/400 is not 1).
    if (numerator % denominator == 0) {
        value(200, 145, QStringLiteral("= ") + wholeText(numerator / denominator), DarkGreen);
        return;
    }
    const int64_t whole = numerator / denominator;
    const int64_t remainder = numerator - whole * denominator;
    const QString wholePart = whole == 0 ? QString() : wholeText(whole);
    const int64_t divisor = std::gcd(remainder, denominator);
    // The mixed number and the common divisor; a fraction that needs no
    // dividing shows no such block.
    if (divisor > 1) {
        fraction(350, 120, QStringLiteral(" = ") + wholePart, DarkYellow, false, wholeText(remainder),
                 wholeText(denominator));
        label(350, 145, QStringLiteral("Numerator and Denominator both"), DarkYellow);
        label(350, 160, QStringLiteral("divided by ") + wholeText(divisor), DarkYellow);
    }
    if (whole == 0 && divisor == 1)
        return; // the result row already is the answer
    const int16_t end = value(200, 155, QStringLiteral(" = ") + wholePart, DarkGreen);
    bigFraction(static_cast<Int16>(end - 5), 155, QString(), DarkGreen, false, wholeText(remainder / divisor),
                wholeText(denominator / divisor));
}

// The four values of a two-fraction sub-topic at x 450 from y `top`;
// returns the x where the longest of them ends.
int16_t printValues(int16_t top, double n1, double d1, double n2, double d2, int32_t colour)
{
    int16_t end = value(450, top, QStringLiteral("n1 = ") + decimalText(n1), colour);
    end = std::max(end, value(450, static_cast<Int16>(top + 20), QStringLiteral("d1 = ") + decimalText(d1), colour));
    end = std::max(end, value(450, static_cast<Int16>(top + 40), QStringLiteral("n2 = ") + decimalText(n2), colour));
    return std::max(end, value(450, static_cast<Int16>(top + 60), QStringLiteral("d2 = ") + decimalText(d2), colour));
}

// A grey example heading (underlined) or line at a size code.
void example(Int16 x, Int16 y, const QString& text, Int16 sizeCode, bool heading = false)
{
    label(x, y, text, DarkGrey, false, sizeCode, heading ? 1 : 0);
}

int16_t exampleFraction(Int16 x, Int16 y, const QString& name, const char* n, const char* d, Int16 sizeCode = 8)
{
    return fraction(x, y, name, DarkGrey, false, QString::fromUtf8(n), QString::fromUtf8(d), false, sizeCode);
}

// Both whole numbers of a fraction, or none.
struct WholeFraction {
    int64_t n = 0;
    int64_t d = 0;
};
std::optional<WholeFraction> wholeFraction(double n, double d)
{
    const std::optional<int64_t> wn = wholeOf(n);
    const std::optional<int64_t> wd = wholeOf(d);
    if (!wn || !wd || *wn < 0 || *wd < 0)
        return std::nullopt;
    return WholeFraction{*wn, *wd};
}

// Says at x 200, row y, that a fraction over 0 has no value.  The message
// ends before the examples at `exampleX`: where it would run into them, its
// words wrap onto a second line.
void zeroDenominator(int y, int exampleX)
{
    const QStringList words = QStringLiteral("A denominator of 0 cannot be calculated.").split(u' ');
    QStringList lines{QString()};
    for (const QString& word : words) {
        const QString longer = lines.back().isEmpty() ? word : lines.back() + u' ' + word;
        if (!lines.back().isEmpty() && 200 + MarkupWidth(longer, 10, true).value_or(0) > exampleX - 10)
            lines << word;
        else
            lines.back() = longer;
    }
    for (qsizetype line = 0; line < lines.size(); ++line)
        value(200, static_cast<Int16>(y + 15 * line), lines[line], DarkYellow);
}

} // namespace

void Fractions::drawSumOrDifference(bool subtract)
{
    const QString sign = subtract ? QStringLiteral("-") : QStringLiteral("+");
    const int32_t ruleColour = subtract ? Yellow : Magenta;
    const int32_t letters = subtract ? DarkMagenta : DarkBlue;
    rules(200, ruleColour);
    printValues(220, Numerator1, Denominator1, Numerator2, Denominator2, subtract ? DarkCyan : DarkYellow);

    const std::optional<WholeFraction> first = wholeFraction(Numerator1, Denominator1);
    const std::optional<WholeFraction> second = wholeFraction(Numerator2, Denominator2);
    int16_t x = first ? drawFractionDisc(50, 230, first->n, first->d, DarkBlue, LightGrey) : 90;
    x = value(static_cast<Int16>(x + 25), 223, sign, Black);
    x = second ? drawFractionDisc(x, 230, second->n, second->d, DarkBlue, LightGrey) : static_cast<int16_t>(x + 40);
    const int16_t resultX = value(static_cast<Int16>(x + 25), 223, QStringLiteral("="), Black);

    printOperands(Numerator1, Denominator1, Numerator2, Denominator2, sign);
    const QString d1 = decimalText(Denominator1);
    const QString d2 = decimalText(Denominator2);
    if (d1 != d2)
        label(20, 88, (subtract ? QStringLiteral("find LCM of ") : QStringLiteral("Find LCM of ")) + d1
                          + QStringLiteral(" and ") + d2 + QStringLiteral("."),
              DarkBlue);

    const std::optional<int64_t> multiple =
        first && second ? commonMultiple(first->d, second->d) : std::optional<int64_t>();
    if (!multiple) {
        zeroDenominator(70, subtract ? 485 : 405);
    } else if (subtract && second->n * first->d > first->n * second->d) {
        // A larger fraction taken from a smaller one.
        if (redrawAnswersAction())
            tell(QStringLiteral("The values input have produced an error and cannot be calculated."),
                 QStringLiteral("Input error."));
        value(200, 70, QStringLiteral("Calculation error."), DarkYellow);
    } else {
        const int64_t p = *multiple / first->d;
        const int64_t q = *multiple / second->d;
        const int64_t n1 = p * first->n;
        const int64_t n2 = q * second->n;
        const QString l = wholeText(*multiple);
        // The two fractions over the common denominator print a size or two
        // smaller where long numbers would run into the examples (x 405).
        // Each fraction's bar reaches past its numbers on both sides.
        constexpr int BarOverhang = 12;
        int16_t size = 10;
        while (size > 7
               && 200 + WidestText({wholeText(n1), l}, size, true) + 2 * BarOverhang + 10
                          + WidestText({sign}, 10, true) + WidestText({wholeText(n2), l}, size, true)
                      > 398)
            --size;
        int16_t end = bigFraction(200, 70, QString(), Blue, false, wholeText(n1), l, size);
        end = value(static_cast<Int16>(end + 5), 70, sign, Blue);
        bigFraction(static_cast<Int16>(end + 5), 70, QString(), Blue, false, wholeText(n2), l, size);
        // The multipliers end before the fractions (from x 200), a size
        // or two smaller where they are long.
        const QString multipliers =
            QStringLiteral("n1 = n1 \u00D7 ") + wholeText(p) + QStringLiteral(" : n2 = n2 \u00D7 ") + wholeText(q);
        label(20, 70, multipliers, DarkBlue, false, FitSizeBefore(20, {multipliers}, 196, 8, false, 5));
        const int64_t s = std::llabs(subtract ? n1 - n2 : n1 + n2);
        bigFraction(200, 115, QString(), Red, true, wholeText(s), l);
        printSimplifiedResult(s, *multiple);
        // The unreduced result in red, while both its numbers fit a disc.
        if (s <= INT16_MAX && *multiple <= INT16_MAX)
            drawFractionDisc(resultX, 230, s, *multiple, Red, LightGrey);
    }

    int16_t end = fraction(20, 270, QString(), letters, false, QStringLiteral("n1"), QStringLiteral("d1"), true);
    fraction(static_cast<Int16>(end + 10), 270, QStringLiteral(" ") + sign + QStringLiteral(" "), letters, false,
             QStringLiteral("n2"), QStringLiteral("d2"), true);
    label(20, 295, QStringLiteral("n = numerator : d = denominator."), letters, true);
    if (subtract) {
        label(280, 300, QStringLiteral("Note. To subtract fractions denominators must be the same."), DarkGrey, false, 7);
        example(485, 20, QStringLiteral("Example."), 8, true);
        end = exampleFraction(485, 40, QString(), "3", "5");
        exampleFraction(static_cast<Int16>(end + 10), 40, QStringLiteral("-"), "1", "8");
        example(485, 65, QStringLiteral("Equation Editor."), 8, true);
        example(485, 85, QStringLiteral("(3 / 5) - (1 / 8)"), 8);
    } else {
        label(280, 300, QStringLiteral("Note. To add fractions denominators must be the same."), DarkGrey, false, 7);
        example(405, 20, QStringLiteral("Examples."), 7, true);
        end = exampleFraction(405, 40, QString(), "7", "8", 7);
        end = exampleFraction(static_cast<Int16>(end + 10), 40, QStringLiteral("+"), "1", "4", 7);
        end = exampleFraction(static_cast<Int16>(end + 15), 40, QStringLiteral(":   "), "23", "5", 7);
        end = exampleFraction(static_cast<Int16>(end + 10), 40, QStringLiteral("+"), "5", "16", 7);
        exampleFraction(static_cast<Int16>(end + 10), 40, QStringLiteral("+"), "2", "32", 7);
        example(405, 65, QStringLiteral("Equation Editor."), 7, true);
        example(405, 85, QStringLiteral("(7 / 8) + (1 / 4)  :  (23 / 5) + (5 / 16) + (2 / 32)"), 7);
    }
    label(350, 180, QStringLiteral("See topic Lowest Common Multiple."), DarkGrey, false, 7);
}

void Fractions::DrawFractionAddition()
{
    drawSumOrDifference(false);
}

void Fractions::DrawFractionSubtraction()
{
    drawSumOrDifference(true);
}

namespace {

// The step labels of multiplication and division.
void stepLabels()
{
    label(120, 30, QStringLiteral("Step 1."), Black);
    label(120, 70, QStringLiteral("Step 2."), Black);
}

// The product or quotient fraction P/Q at y 115 and its lowest terms; a
// fraction over 0 is said to have no value, as a sum's is.
void printProduct(double p, double q)
{
    if (q == 0) {
        zeroDenominator(115, 485);
        return;
    }
    bigFraction(200, 115, QString(), Red, true, numberText(std::fabs(p)), numberText(std::fabs(q)));
    const std::optional<int64_t> wp = wholeOf(std::fabs(p));
    const std::optional<int64_t> wq = wholeOf(std::fabs(q));
    if (wp && wq && *wq > 0)
        printSimplifiedResult(*wp, *wq);
}

// The rule in letters on the row y 260, ending "= top over bottom".
void letterRule(const QString& sign, const QString& top, const QString& bottom)
{
    int16_t end = fraction(20, 260, QString(), DarkYellow, false, QStringLiteral("n1"), QStringLiteral("d1"), true);
    end = fraction(static_cast<Int16>(end + 10), 260, sign, DarkYellow, false, QStringLiteral("n2"),
                   QStringLiteral("d2"), true);
    fraction(static_cast<Int16>(end + 10), 260, QString(), DarkYellow, true, top, bottom, true);
}

} // namespace

void Fractions::DrawFractionMultiplication()
{
    const double n1 = Numerator1, d1 = Denominator1, n2 = Numerator2, d2 = Denominator2;
    rules(230, DarkRed);
    const int16_t valuesEnd = printValues(240, n1, d1, n2, d2, DarkRed);
    printOperands(n1, d1, n2, d2, Times);
    bigFraction(200, 70, QString(), Blue, true, numberText(n1) + Times + numberText(n2),
                numberText(d1) + Times + numberText(d2));
    printProduct(n1 * n2, d1 * d2);

    // The strip: d1 cells of which n1 are shaded, and n2/d2 of the first cell
    // in green.  Past 250 cells a cell is narrower than a unit, and the
    // shaded and plain parts are drawn as two spans.
    if (d1 >= 1) {
        const double cell = 250 / d1;
        if (d1 <= 250) {
            const auto cells = static_cast<int>(d1);
            for (int k = 1; k <= cells; ++k) {
                const double x = 30 + static_cast<double>(k - 1) * cell;
                DrawLine(0, x, 190, 0, cell, 15, k <= n1 ? Magenta : Yellow, QStringLiteral("BF"));
                DrawLine(0, x, 190, 0, cell, 15, Cyan, QStringLiteral("B"));
            }
        } else {
            const double shaded = std::min(n1, d1) * cell;
            DrawLine(0, 30, 190, 0, shaded, 15, Magenta, QStringLiteral("BF"));
            DrawLine(0, 30 + shaded, 190, 0, 250 - shaded, 15, Yellow, QStringLiteral("BF"));
            DrawLine(0, 30, 190, 0, 250, 15, Cyan, QStringLiteral("B"));
        }
        if (d2 > 0)
            DrawLine(0, 31, 191, 0, cell * (n2 / d2), 13, DarkGreen, QStringLiteral("BF"));
    }
    label(28, 210, QStringLiteral("Graphical representation of multiplying fractions."), Black);
    // The colour key beside the values, its pointer after the longest of them.
    const auto key = static_cast<Int16>(std::max(520, valuesEnd + 23));
    DrawLine(0, key, 240, 0, 25, 13, Magenta, QStringLiteral("BF"));
    DrawLine(0, key, 260, 0, 25, 13, Yellow, QStringLiteral("BF"));
    DrawLine(0, key, 290, 0, 25, 13, DarkGreen, QStringLiteral("BF"));
    DrawLabelledArrow(static_cast<Int16>(key - 15), 278, 8, DarkGreen, QString(), QString(), QString(), 0);
    stepLabels();

    letterRule(Times, QStringLiteral("n1 \u00D7 n2"), QStringLiteral("d1 \u00D7 d2"));
    label(20, 295, QStringLiteral("n = numerator : d = denominator."), DarkYellow, true);
    example(485, 20, QStringLiteral("Example."), 8, true);
    const int16_t end = exampleFraction(485, 40, QString(), "9", "15");
    exampleFraction(static_cast<Int16>(end + 10), 40, QStringLiteral("\u00D7"), "8", "2");
    example(485, 65, QStringLiteral("Equation Editor."), 8, true);
    example(485, 85, QStringLiteral("(9 / 15) \u00D7 (8 / 2)"), 8);
}

void Fractions::DrawFractionDivision()
{
    const double n1 = Numerator1, d1 = Denominator1, n2 = Numerator2, d2 = Denominator2;
    rules(230, Red);
    printValues(240, n1, d1, n2, d2, DarkBlue);

    const int16_t headingEnd = label(325, 185, QStringLiteral("Explanation of fractions division."), Black, false, 8, 1);
    int16_t end = fraction(325, 205, QStringLiteral("How many"), Black, false, decimalText(n2), decimalText(d2));
    end = fraction(static_cast<Int16>(end + 5), 205, QStringLiteral(" parts are there in "), Black, false,
                   decimalText(n1), decimalText(d1));
    const int16_t answerX = label(static_cast<Int16>(end + 5), 205, QStringLiteral(" of a whole?"), Black);

    printOperands(n1, d1, n2, d2, Divide);
    bigFraction(200, 70, QString(), Blue, true, numberText(n1) + Times + numberText(d2),
                numberText(d1) + Times + numberText(n2));
    const double p = n1 * d2;
    const double q = d1 * n2;
    printProduct(p, q);
    const WorkedResult answer = quotientResult(p, q);
    // The answer follows the question, or stands under its start where
    // long fractions leave it no room on the line.
    const QString answerText = QStringLiteral(" Ans. ") + resultNumber(answer);
    const std::optional<int16_t> answerWidth = MarkupWidth(answerText, 8, false);
    const double pictureWidth = Picture1 ? Picture1->scaleWidth() : 701;
    // Where the question leaves it no room, the answer follows the heading
    // above it: under the question the fractions' denominators and the
    // rule leave no line free.
    if (answerWidth && answerX + 5 + *answerWidth > pictureWidth - 5) {
        if (headingEnd + 10 + *answerWidth <= pictureWidth - 5)
            label(static_cast<Int16>(headingEnd + 10), 185, answerText, Black);
        else
            label(325, 220, answerText, Black);
    }
    else
        label(static_cast<Int16>(answerX + 5), 205, answerText, Black);
    stepLabels();

    letterRule(QStringLiteral(" ") + Divide + QStringLiteral(" "), QStringLiteral("n1 \u00D7 d2"),
               QStringLiteral("d1 \u00D7 n2"));
    label(20, 285, QStringLiteral("Invert n2, d2 and multiply."), DarkYellow, true);
    example(485, 20, QStringLiteral("Example."), 8, true);
    end = exampleFraction(485, 40, QString(), "25", "12");
    exampleFraction(static_cast<Int16>(end + 10), 40, Divide, "1", "6");
    example(485, 65, QStringLiteral("Equation Editor."), 8, true);
    example(485, 85, QStringLiteral("(25 / 12) ") + Divide + QStringLiteral(" (1 / 6)"), 8);
}

// A decimal written as digits over a power of ten: T its text, W its whole
// part, F/B its fractional digits and F'/B' those in lowest terms by G.
struct Fractions::DecimalFraction {
    QString text;
    bool whole = true;
    QString wholeText;
    int64_t w = 0, f = 0, b = 1, g = 1, fReduced = 0, bReduced = 1;
};

Fractions::DecimalFraction Fractions::decimalFraction() const
{
    DecimalFraction result;
    result.text = typedtext::decimalPlaces(std::fabs(DecimalValue));
    const qsizetype point = result.text.indexOf(u'.');
    if (point < 0)
        return result;
    const QString digits = result.text.mid(point + 1);
    bool wholeOk = true;
    result.wholeText = result.text.left(point);
    result.w = result.wholeText.isEmpty() ? 0 : result.wholeText.toLongLong(&wholeOk);
    // Up to the fifteen figures a typed value holds, so a power of ten of
    // as many digits and the numerator over it stay whole 64-bit numbers.
    if (digits.isEmpty() || digits.size() > 15 || !wholeOk
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return result; // an exponent form: no digits to write over a power of ten
    result.whole = false;
    result.f = digits.toLongLong();
    for (qsizetype k = 0; k < digits.size(); ++k)
        result.b *= 10;
    // The greatest common divisor, however large, so the fraction is in its
    // lowest terms (0.03125 is 1/32).
    result.g = std::gcd(result.f, result.b);
    result.fReduced = result.f / result.g;
    result.bReduced = result.b / result.g;
    return result;
}

void Fractions::DrawProperImproperFractions()
{
    rules(200, Blue);
    const DecimalFraction t = decimalFraction();
    value(80, 30, QStringLiteral("Decimal Number = ") + t.text, DarkGreen);
    if (t.whole) {
        value(80, 150, t.text + QStringLiteral(" is a Whole Number"), DarkGreen);
        return;
    }
    const int64_t improper = t.f + t.b * t.w;
    const QString divided = QStringLiteral(" divided by ") + wholeText(t.g);
    int64_t checkNumerator = t.fReduced;
    if (t.w == 0) {
        bigFraction(80, 60, QStringLiteral("Expressed as a Proper Fraction"), DarkBlue, true, wholeText(improper),
                    wholeText(t.b));
        if (t.g > 1) {
            label(80, 90, QStringLiteral("To simplify fraction Numerator and Denominator are") + divided, DarkGrey);
            bigFraction(80, 120, QStringLiteral("As a simplified Proper Fraction"), Red, true, wholeText(t.fReduced),
                        wholeText(t.bReduced));
        }
    } else {
        checkNumerator = t.w * t.bReduced + t.fReduced;
        bigFraction(80, 60, QStringLiteral("Expressed as an Improper Fraction"), DarkBlue, false,
                    wholeText(improper), wholeText(t.b));
        if (t.g > 1) {
            label(80, 90, QStringLiteral("To simplify fraction Numerator and Denominator") + divided, DarkGrey);
            bigFraction(80, 120, QStringLiteral("As a simplified Improper Fraction"), Red, false,
                        wholeText(checkNumerator), wholeText(t.bReduced));
        }
    }
    label(150, 180, QStringLiteral("Check. ") + wholeText(checkNumerator) + QStringLiteral(" ") + Divide
                        + QStringLiteral(" ") + wholeText(t.bReduced) + QStringLiteral(" = ") + t.text,
          DarkGrey);
    label(20, 275, QStringLiteral("Proper Fraction: Numerator less than Denominator."), DarkMagenta, true);
    label(20, 290, QStringLiteral("Improper Fraction: Numerator greater than Denominator."), DarkMagenta, true);
    example(25, 210, QStringLiteral("Examples."), 8, true);
    example(25, 230, QStringLiteral("Decimal Number = 0.25 : 4.625"), 8);
}

void Fractions::DrawMixedNumbers()
{
    rules(200, DarkCyan);
    const DecimalFraction t = decimalFraction();
    value(80, 30, QStringLiteral("Decimal Number = ") + t.text, DarkGreen);
    if (t.whole) {
        value(80, 100, t.text + QStringLiteral(" is a Whole Number"), Red);
        return;
    }
    if (t.w == 0) {
        value(120, 120, t.text + QStringLiteral(" will not produce a Mixed Number."), DarkYellow);
    } else {
        int16_t end = value(80, 60, QStringLiteral("Expressed as a Mixed Number   ") + t.wholeText, DarkBlue);
        bigFraction(static_cast<Int16>(end - 4), 60, QString(), DarkBlue, false, wholeText(t.f), wholeText(t.b));
        if (t.g > 1) {
            label(100, 100,
                  QStringLiteral("To simplify fraction Numerator and Denominator are divided by ") + wholeText(t.g),
                  DarkGrey);
            end = value(80, 130, QStringLiteral("As a simplified Mixed Number   ") + t.wholeText, Blue);
            bigFraction(static_cast<Int16>(end - 4), 130, QString(), Blue, false, wholeText(t.fReduced),
                        wholeText(t.bReduced));
        }
    }
    label(20, 255, QStringLiteral("Numbers with whole and fractional parts."), Red, true);
    label(20, 270, QStringLiteral("Fractions are simplified by finding the Lowest"), Red, true);
    label(20, 285, QStringLiteral("Common Multiple for the numerator and the denominator."), Red, true);
    label(350, 180, QStringLiteral("See topic Lowest Common Multiple."), DarkGrey, false, 7);
    example(25, 210, QStringLiteral("Example."), 8, true);
    example(25, 230, QStringLiteral("Decimal Number = 4.625"), 8);
}

void Fractions::DrawFractionToDecimal()
{
    rules(200, Green);
    const double n = Numerator1, d = Denominator1;
    if (const std::optional<WholeFraction> whole = wholeFraction(n, d))
        drawFractionDisc(450, 50, whole->n, whole->d, Blue, LightGrey);
    bigFraction(200, 50, QString(), Blue, false, decimalText(n), decimalText(d));
    value(200, 90, QStringLiteral("= ") + numberText(n) + QStringLiteral(" ") + Divide + QStringLiteral(" ")
                       + numberText(d),
          Red);
    // The quotient keeps its leading blank inside the text: "=  .4".
    const WorkedResult quotient = quotientResult(n, d);
    value(200, 120, QStringLiteral(" = ") + (quotient ? StandardText(*quotient) : QStringLiteral(" ") + quotient.failure),
          DarkGreen);
    bigFraction(20, 260, QString(), DarkMagenta, false, QStringLiteral("n"), QStringLiteral("d"));
    value(20, 290, QStringLiteral("Divide the denominator into the numerator."), DarkMagenta);
    example(485, 220, QStringLiteral("Examples."), 8, true);
    // The second example follows the first wherever our font ends it.
    const int16_t end = exampleFraction(485, 240, QString(), "13", "15");
    exampleFraction(std::max<int16_t>(505, static_cast<int16_t>(end + 2)), 240, QStringLiteral(",    "), "34", "10");
    example(485, 260, QStringLiteral("Equation Editor."), 8, true);
    example(485, 275, QStringLiteral("1 / 12 or 24 / 6"), 8);
}

void Fractions::DrawFractionToPercentage()
{
    rules(200, Cyan);
    const double n = Numerator1, d = Denominator1;
    const QString hundred = QStringLiteral(" \u00D7 100");
    if (const std::optional<WholeFraction> whole = wholeFraction(n, d))
        drawFractionDisc(450, 50, whole->n, whole->d, DarkGreen, LightGrey);
    int16_t end = bigFraction(200, 50, QString(), DarkGreen, false, decimalText(n), decimalText(d));
    value(static_cast<Int16>(end + 10), 50, hundred, DarkGreen);
    value(200, 100, QStringLiteral("=  (") + numberText(n) + QStringLiteral(" ") + Divide + QStringLiteral(" ")
                        + numberText(d) + QStringLiteral(")") + hundred,
          Magenta);
    const WorkedResult quotient = quotientResult(n, d);
    const WorkedResult percent = quotient ? productResult(*quotient, 100) : failedWith(quotient);
    value(200, 140, QStringLiteral("= ") + (percent ? numberText(*percent) + QStringLiteral("%") : percent.failure),
          DarkRed);
    end = bigFraction(20, 260, QString(), Red, false, QStringLiteral("n"), QStringLiteral("d"));
    value(static_cast<Int16>(end + 10), 260, hundred, Red);
    value(20, 290, QStringLiteral("Divide n by d and multiply by 100."), Red);
    example(485, 220, QStringLiteral("Example."), 8, true);
    exampleFraction(485, 240, QString(), "7", "8");
    example(485, 260, QStringLiteral("Equation Editor."), 8, true);
    example(485, 275, QStringLiteral("1 / 4 or 5 / 64"), 8);
}
