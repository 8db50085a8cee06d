/*
 * Draws the five pictures of the powers topic from the form's bases and indices, which these
 * methods read and leave unchanged. The first expands one power, the second turns an index into a
 * root, and the last combines four powers in a fraction. Multiplying and dividing fill an IndexLaw
 * and hand it to drawIndexLaw, which does the layout for both. Rows are mostly built by chaining:
 * label returns the right end of what it printed, and the next piece starts from there, so the
 * order of calls along a row matters. A power that cannot be worked out carries its reason, which
 * is printed in place of a number.
 */
#include "topics/maths/PowersIndices.h"
#include "topics/maths/TypedTexts.h"
#include "library/WorkedStep.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/Mensuration.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <cstdlib>

namespace {

using worked::label;
using mensuration::printExample;

// The bare signs, without blanks, for rows that space them by hand; the repeated products pass
// their own separator with a blank on each side.
const QString Multiply = QStringLiteral("\u00D7");
const QString Divide = QStringLiteral("\u00F7");

QString indexText(int16_t index)
{
    return decimalText(index);
}

// The right edge the product lines keep clear of.
constexpr int RightEdge = 680;

} // namespace

// What sets the two index-law drawings apart.
struct PowersIndices::IndexLaw {
    // Stands between the bases in the original form and in the law at the foot of the picture.
    QString sign;
    // The combined index. Its sign decides whether the expansion is a product, a plain 1 or 1 over
    // a product.
    int total;
    int32_t rule;
    // The colours of the three powers in the top row, in order.
    int32_t c1, c2, c3;
    QString indexLabel;
    QString indexExpression;
    // cL colours the row with the combined indices, cT the single power it leads to.
    int32_t cL, cT;
    // Extra units between the base and its combined index.
    int16_t dT;
    // cP colours the expansion, cV the value below it.
    int32_t cP, cV;
    // When false, the value row appears for positive totals only, and a negative total ends at its
    // fraction.
    bool valueForNegativeTotals;
    // cR colours the explanatory lines, cS the raised indices within the law.
    int32_t cR, cS;
    QString lawText;
    QString lawExponent;
    // Borrowed pointers, not copies: they must stay valid until drawIndexLaw returns, which string
    // literals do.
    const char* exampleValues;
    const char* editorText;
};

// Base 7 with index 4 gives 7 × 7 × 7 × 7 and 2401. Index -2 gives 1 over 7 × 7, then 1 over 49,
// then the decimal. Index 0 gives 1 without looking at the base.
void PowersIndices::DrawPowers()
{
    const QString b = typedtext::decimal(Base);
    const QString i = indexText(Index1);
    DrawRule(60, LightGrey);
    DrawRule(240, LightGrey);
    label(320, 20, QStringLiteral("Base number = ") + b, Red, true, 10);
    // The right end of the base is kept so that the index can follow directly, four units higher,
    // as a superscript.
    const int16_t end = label(100, 70, QStringLiteral("n = ") + b, Red, true, 10);
    label(320, 40, QStringLiteral("Index = ") + i, Blue, true, 10);
    label(end, 66, i, Blue, true);

    // The number of factors is the size of the index; its sign only decides whether they stand on
    // the line or under a 1. For index 0 the product is built but not printed.
    const int count = std::abs(Index1);
    const QString product = repeatedTerms(b, count, QStringLiteral(" \u00D7 "), RightEdge - 140, 10, Index1 > 0);
    if (Index1 > 0) {
        label(100, 100, product + QStringLiteral(" = "), DarkGreen, true, 10);
        label(100, 130, QStringLiteral(" = ") + valueText(powerOf(Base, Index1)), DarkBlue, true);
    } else if (Index1 == 0) {
        label(100, 100, QStringLiteral(" = 1"), DarkGreen, true, 10);
    } else {
        worked::fraction(100, 100, QString(), DarkGreen, true, QStringLiteral("1"), product, false, 10);
        // Both directions are worked out because they fail separately: for base 0 and index -2 the
        // power is 0 and has a value, while the reciprocal is undefined. Testing only the power
        // would print 1 over 0.
        const Power power = powerOf(Base, count);
        const Power reciprocal = powerOf(Base, Index1);
        // A zero base has no reciprocal: 1 over 0 is undefined.
        if (power && reciprocal) {
            worked::fraction(100, 140, QStringLiteral("As a simplified fraction."), DarkMagenta, true,
                             QStringLiteral("1"), valueText(power), false, 10);
        } else {
            label(100, 140, QStringLiteral("As a simplified fraction. = ") + reciprocal.failure, DarkMagenta, false,
                  10);
        }
        // The reciprocal's decimal to fifteen places, where a recurring
        // group shows (1/7 = .142857142857143).
        label(100, 180,
              QStringLiteral("Decimal = ")
                  + (reciprocal ? TrimBlanks(FullStandardText(*reciprocal.value)) : reciprocal.failure),
              DarkBlue, true, 10);
    }
    label(20, 260, QStringLiteral("The index of (n) is the number of times (n) is multiplied together."), DarkGreen,
          true);
    label(20, 275, QStringLiteral("(n) to power of 2 is (n) squared."), DarkGreen, true);
    label(20, 290, QStringLiteral("(n) to the power of 3 is (n) cubed."), DarkGreen, true);
    printExample({{470, 160, "Example.", true},
                  {470, 180, "base b = 55 : index x = -5 "},
                  {470, 200, "Equation Editor.", true},
                  {470, 220, "b^x"}});
}

// Treats the size of Index1 as the order of a root, so -3 and 3 draw the same picture. Base 7 with
// index 4 shows 7 to the 1/4, the fourth root of 7 and about 1.63.
void PowersIndices::DrawFractionalIndices()
{
    const QString b = typedtext::decimal(Base);
    // The root drawn and the root worked out are the same: of order |i1|.
    const int order = std::abs(Index1);
    const QString a = decimalText(static_cast<double>(order));
    DrawRule(60, Red);
    DrawRule(210, Red);
    label(320, 20, QStringLiteral("Base number = ") + b, DarkGreen, true, 10);
    label(320, 40, QStringLiteral("Index = ") + a, DarkMagenta, true, 10);
    // The fraction 1 over the order is placed from this right end and seven units higher, so that
    // it reads as the index of N.
    int16_t x = label(150, 90, QStringLiteral("N = ") + b, DarkGreen, true, 10);
    worked::fraction(x - 5, 83, QString(), DarkMagenta, false, QStringLiteral("1"), a);
    PrintSquareRoot(150, 130, 10, QString(), DarkRed, -1, b, -1);
    label(160, 121, QString::number(order), DarkRed, true);
    // The root of order 0 does not exist (1/0 is undefined).
    const QString value = order == 0 ? undefinedText() : [&] {
        // The conditional calls this lambda only for a nonzero order, so 1.0 / order never divides
        // by zero. The root goes through single precision before it is shortened for display.
        const WorkedResult root = singleOf(powerOf(Base, 1.0 / order));
        return root ? ShortText(*root) : root.failure;
    }();
    label(150, 170, QStringLiteral(" = ") + value, DarkMagenta, true, 10);
    label(20, 225, QStringLiteral("Fractional index = root of number N."), DarkCyan, true);

    x = label(20, 260, QStringLiteral("Square root.   N"), Black, false, 10);
    x = worked::fraction(x - 5, 255, QString(), Black, false, QStringLiteral("1"), QStringLiteral("2"), false, 6);
    PrintSquareRoot(x + 10, 260, 10, QString(), Black, -1, QStringLiteral("N"), 0);
    // This end is kept in its own variable because the fraction, the small 3 and the root sign are
    // all placed from it.
    const int16_t x0 = label(20, 295, QStringLiteral("Cube root.      N"), Black, false, 10);
    worked::fraction(x0 - 5, 289, QString(), Black, false, QStringLiteral("1"), QStringLiteral("3"), false, 6);
    label(x0 + 20, 286, QStringLiteral("3"), Black);
    PrintSquareRoot(x0 + 10, 295, 10, QString(), Black, -1, QStringLiteral("N"), 0);
    printExample({{420, 230, "Example.", true},
                  {420, 250, "base b = 8 : index x = 3"},
                  {420, 270, "Equation Editor.", true},
                  {420, 290, "b^(1 / x)"}});
}

// Adds the indices: 4, 2 and 5 give 11. The sum is taken in int, and with indices from -9 to 9 it
// stays between -27 and 27.
void PowersIndices::DrawMultiplying()
{
    const int total = Index1 + Index2 + Index3;
    drawIndexLaw({.sign = Multiply, .total = total, .rule = DarkCyan, .c1 = Red, .c2 = Blue, .c3 = DarkGreen,
                  .indexLabel = QStringLiteral("Sum of Indices = "),
                  .indexExpression = indexText(Index1) + QStringLiteral(" + ") + indexText(Index2)
                                     + QStringLiteral(" + ") + indexText(Index3),
                  .cL = DarkBlue, .cT = DarkMagenta, .dT = 0, .cP = DarkGreen, .cV = DarkRed,
                  .valueForNegativeTotals = true, .cR = DarkYellow, .cS = Red,
                  .lawText = QStringLiteral("Simply add the indices."), .lawExponent = QStringLiteral("i1 + i2 + i3"),
                  .exampleValues = "base b = 8 : i1 x = 3 : i2 y = -5", .editorText = "b^(x + y)"});
}

// Subtracts both later indices, because the original form divides twice from left to right: 4, 2
// and 5 give -3, drawn as 1 over three factors of the base.
void PowersIndices::DrawDividing()
{
    const int total = Index1 - Index2 - Index3;
    drawIndexLaw({.sign = Divide, .total = total, .rule = LightGrey, .c1 = DarkGreen, .c2 = DarkRed,
                  .c3 = DarkMagenta, .indexLabel = QStringLiteral("Sum of Indices  = "),
                  .indexExpression = indexText(Index1) + QStringLiteral(" - ") + indexText(Index2)
                                     + QStringLiteral(" - ") + indexText(Index3),
                  .cL = Red, .cT = Blue, .dT = 2, .cP = DarkBlue, .cV = DarkYellow, .valueForNegativeTotals = false,
                  .cR = DarkRed, .cS = Blue, .lawText = QStringLiteral("Subtract the indices."),
                  .lawExponent = QStringLiteral("i1 - i2 - i3"), .exampleValues = "base b = 5 : i1 x = 2 : i2 y = 3",
                  .editorText = "b^(x - y)"});
}

// Works down the picture: the three powers, the combined index beside the original form, the
// single power, its expansion, its value and the law in symbols. Whatever differs between the two
// laws comes in through the argument; the base and the three indices are read from the form.
void PowersIndices::drawIndexLaw(const IndexLaw& law)
{
    const QString b = typedtext::decimal(Base);
    const QString indices[] = {indexText(Index1), indexText(Index2), indexText(Index3)};
    const int32_t powerColours[] = {law.c1, law.c2, law.c3};
    DrawRule(60, law.rule);
    DrawRule(230, law.rule);
    // The three powers 100 units apart, closer where long bases would carry
    // the last past the picture's edge.
    const auto width = [](const QString& text, int16_t size, bool bold) {
        // Text that cannot be measured counts as zero width, so the layout goes on with a looser
        // estimate.
        return static_cast<int>(MarkupWidth(text, size, bold).value_or(0));
    };
    QStringList names;
    int namesWidth = 0;
    for (int k = 0; k < 3; ++k) {
        names << QStringLiteral("n") + QString::number(k + 1) + QStringLiteral(" = ") + b;
        // The 2 is the space left before each index when the row is drawn below; the two have to
        // change together or the gap comes out wrong.
        namesWidth += width(names[k], 10, true) + 2 + width(indices[k], 8, true);
    }
    const int16_t right = PictureRightEdge(20);
    // The room left over is split between the two gaps. With 120 units free each gap is 60, with
    // 380 it is held at 100, and with none it stays at 15, so the powers keep apart even if the
    // row then runs long.
    const int gap = std::clamp((right - 75 - namesWidth) / 2, 15, 100);
    int16_t x = 75;
    for (int k = 0; k < 3; ++k) {
        // The first power starts at 75 itself; only the later two move on by the gap.
        x = label(k == 0 ? x : static_cast<int16_t>(x + gap), 20, names[k], powerColours[k], true, 10);
        x = label(x + 2, 18, indices[k], powerColours[k], true);
    }
    x = label(30, 80, law.indexLabel + b, law.cL, true, 10);
    const int16_t indexEnd = label(x + 2, 75, law.indexExpression, law.cL, true);

    // The original form stands right of the sum of indices: at 350, or left
    // as far as a long base needs to stay on the page, never over the sum;
    // where the row is still too long its bases print a size or two smaller.
    // The indices print at 8, or as small as the bases where these are smaller.
    const auto indexSize = [](int16_t size) { return std::min<int16_t>(8, size); };
    const auto formWidth = [&](int16_t size) {
        // This sum repeats the spacing of the labels drawn further down: 10 after the heading, 1
        // before each index and 5 before each sign. A change to either side needs the same change
        // in the other. The local total is a width, not the law's combined index.
        int total = width(QStringLiteral("Original form."), indexSize(size), false) + 10 + width(b, size, true);
        for (int k = 0; k < 3; ++k)
            total += 1 + width(indices[k], indexSize(size), false)
                     + (k < 2 ? 5 + width(law.sign + QStringLiteral(" ") + b, size, true) : 0);
        return total;
    };
    int16_t formSize = 10;
    // Measured from the leftmost place the form may start. Size 6 is the floor, so the loop ends
    // there even if the row is still too long.
    while (formSize > 6 && indexEnd + 10 + formWidth(formSize) > right)
        --formSize;
    // The width is capped at 600 before it is narrowed to sixteen bits. The larger of the two
    // positions wins, so a row that cannot fit runs to the right rather than over the sum of
    // indices.
    const auto formX = std::max<int16_t>(static_cast<int16_t>(indexEnd + 10),
                                         FitRightEdge(350, static_cast<int16_t>(std::min(formWidth(formSize), 600)), 20));
    x = label(formX, 80, QStringLiteral("Original form."), DarkGrey, false, indexSize(formSize));
    x = label(x + 10, 80, b, DarkGrey, true, formSize);
    x = label(x + 1, 78, indices[0], DarkGrey, false, indexSize(formSize));
    // Starts at the second base, since the first has no sign before it.
    for (int k = 1; k < 3; ++k) {
        x = label(x + 5, 80, law.sign + QStringLiteral(" ") + b, DarkGrey, true, formSize);
        x = label(x + 1, 78, indices[k], DarkGrey, false, indexSize(formSize));
    }

    x = label(150, 120, QStringLiteral(" = ") + b, law.cT, true, 10);
    label(x + law.dT, 115, decimalText(static_cast<double>(law.total)), law.cT, true);
    // A long product is shortened with an ellipsis rather than run off the page.
    const QString product =
        repeatedTerms(b, std::abs(law.total), QStringLiteral(" \u00D7 "), RightEdge - 190, 10, law.total > 0);
    // With base 7, a total of -3 gives 1 over 7 × 7 × 7, a total of 0 gives 1, and a total of 2
    // gives 7 × 7.
    if (law.total < 0)
        worked::fraction(150, 160, QString(), law.cP, true, QStringLiteral("1"), product, false, 10);
    else if (law.total == 0)
        label(150, 160, QStringLiteral(" = 1"), law.cP, true, 10);
    else
        label(150, 160, product + QStringLiteral(" = "), law.cP, true, 10);
    // Multiplying sets the flag and shows a value for every total, such as 2 + 3 - 9 = -4.
    // Dividing shows one only above zero.
    if (law.total > 0 || law.valueForNegativeTotals)
        label(150, 200, QStringLiteral(" = ") + valueText(powerOf(Base, law.total)), law.cV, true, 10);

    label(20, 250, QStringLiteral("Number n = base : index = 'to the power of'"), law.cR, true);
    label(20, 270, law.lawText, law.cR, true);
    label(20, 305, QStringLiteral("Zero index = n to the power of zero which equals 1."), law.cR, true);
    x = label(20, 290, QStringLiteral("n"), law.cR, true);
    // Each pass prints an index and, except after the last, the sign and the next n; the first n
    // is already in place. The result reads n i1 × n i2 × n i3, with the indices two units higher.
    for (int k = 1; k <= 3; ++k) {
        x = label(x + 1, 288, QStringLiteral("i") + QString::number(k), law.cS);
        if (k < 3)
            x = label(x + 5, 290, law.sign + QStringLiteral(" n"), law.cR, true);
    }
    x = label(x + 5, 290, QStringLiteral("= n"), law.cR, true);
    label(x + 1, 288, law.lawExponent, law.cS);
    printExample({{470, 240, "Example.", true},
                  {470, 260, law.exampleValues},
                  {470, 280, "Equation Editor.", true},
                  {470, 300, law.editorText}});
}

// Works out n1^i1 × n2^i2 over n3^i3 ÷ n4^i4. Bases 3, 5, 8, 6 with indices 4, 2, 5, -3 give 81 ×
// 25 = 2025 above and 32768 ÷ 0.00462963 = 7077888 below, so about 0.000286.
void PowersIndices::DrawStandardForm()
{
    // These arrays run in parallel: entry k of the bases, indices, colours, texts and powers
    // belongs to the same factor.
    const double bases[] = {Base1, Base2, Base3, Base4};
    const int16_t indices[] = {Index1, Index2, Index3, Index4};
    const int32_t colours[] = {Red, Blue, DarkYellow, DarkGreen};
    QString baseTexts[4];
    QString indexTexts[4];
    WorkedResult powers[4];
    for (int k = 0; k < 4; ++k) {
        // The first base keeps its fraction in full (2.5), the others the rounded display (2.50).
        FormatDecimal(bases[k], baseTexts[k], k == 0 ? 0 : -1);
        indexTexts[k] = indexText(indices[k]);
        // Each power is brought to single precision before it is combined. A failed one keeps its
        // reason here, and the drawing carries on with that word.
        powers[k] = singleOf(powerOf(bases[k], indices[k]));
    }
    DrawRule(240, DarkBlue);
    const int16_t rows[] = {10, 40, 70, 100};
    for (int k = 0; k < 4; ++k) {
        int16_t x = label(25, rows[k], QStringLiteral("n") + QString::number(k + 1), colours[k], true, 10);
        x = label(x + 10, rows[k], QStringLiteral(" = ") + baseTexts[k], colours[k], true, 10);
        label(x + 1, rows[k] - 2, indexTexts[k], colours[k], true);
    }

    // The expression: n1^i1 × n2^i2 over n3^i3 ÷ n4^i4.
    const int16_t x0 = Index3 < 0 && Index4 < 0 && Index1 >= 0 ? 210 : 200;
    int16_t x = label(x0, 40, baseTexts[0], colours[0], true, 10);
    x = label(x + 1, 38, indexTexts[0], colours[0], true);
    x = label(x + 10, 40, Multiply, Black, true, 10);
    x = label(x + 10, 40, baseTexts[1], colours[1], true, 10);
    // The right end of the upper row; the lower row's end is compared with it below, so the
    // fraction line reaches the longer of the two.
    int16_t widest = label(x + 1, 38, indexTexts[1], colours[1], true);
    x = label(200, 60, baseTexts[2], colours[2], true, 10);
    x = label(x + 1, 58, indexTexts[2], colours[2], true);
    x = label(x + 10, 60, Divide, Black, true, 10);
    x = label(x + 10, 60, baseTexts[3], colours[3], true, 10);
    x = label(x + 1, 58, indexTexts[3], colours[3], true);
    widest = std::max(widest, x);
    DrawLine(0, 200, 58, 0, static_cast<double>(widest - 200), 0, Black);

    const auto text = [](const WorkedResult& result) { return resultNumber(result); };
    // The powers with all their figures: rounded for display
    // (6 to the -3 as 0.005) the next line's products would not follow.
    const auto factor = [](const WorkedResult& result) { return result ? FormatNumber(*result, 1) : result.failure; };
    worked::fraction(180, 100, QString(), DarkRed, true,
                     factor(powers[0]) + QStringLiteral(" ") + Multiply + QStringLiteral(" ") + factor(powers[1]),
                     factor(powers[2]) + QStringLiteral(" ") + Divide + QStringLiteral(" ") + factor(powers[3]), true,
                     10);
    // Picks the first failure from left to right: if a has a value, the fault must lie in b. Call
    // it only when at least one of the two has failed.
    const auto failed = [](const WorkedResult& a, const WorkedResult& b) { return failedWith(a ? b : a); };
    const WorkedResult numerator =
        powers[0] && powers[1] ? productResult(*powers[0], *powers[1]) : failed(powers[0], powers[1]);
    // The fourth power divides the third, so it is this quotient that goes under the line, and a
    // fourth power of zero leaves the denominator without an ordinary value.
    const WorkedResult denominator =
        powers[2] && powers[3] ? quotientResult(*powers[2], *powers[3]) : failed(powers[2], powers[3]);
    // The product and the quotient carried into the last division with all
    // their figures (3.375, not 3.38), so that it gives the result printed.
    // Where seven figures of either are not enough for the quotient printed
    // (19683 / 0.003251537 is 6053444.88, not 6053445.14), they carry the
    // figures it needs.
    const WorkedResult result =
        numerator && denominator ? quotientResult(*numerator, *denominator) : failed(numerator, denominator);
    // Operands are written with their full figures and the result with the display rounding, so
    // the two need separate formats.
    const worked::Format factorText = [](double v) { return FormatNumber(v, 1); };
    const worked::Format resultText = [](double v) { return resultNumber(singleResult(v)); };
    // The result is tested as well as its operands, because the last division can fail when both
    // of them have values. Only then is it dereferenced; otherwise the row shows each operand or
    // its reason, and the reason for the result.
    const worked::StepTexts last =
        numerator && denominator && result
            ? worked::step({worked::Operand(*numerator, factorText), worked::Operand(*denominator, factorText)},
                           [](const double* v) { return v[0] / v[1]; }, *result, resultText)
            : worked::StepTexts::failed({factor(numerator), factor(denominator)}, text(result));
    // Prints the operand texts chosen by the step, not fresh ones, so that the row agrees with the
    // result under it.
    worked::fraction(180, 145, QString(), DarkBlue, true, last.operands[0], last.operands[1], true, 10);
    label(180, 190, QStringLiteral(" = ") + last.result, DarkGrey, true, 10);
    label(20, 245, QStringLiteral("First calculate the value of each base to the power of the index."), DarkCyan,
          true);

    // The pattern: its upper row follows the zoom step.
    const auto ya = static_cast<int16_t>(roundHalfEven(2 * TextSizeIncrease + 270));
    // Two units lower for each zoom step: 270 and 265 at step 0, 276 and 271 at step 3, so the
    // indices stay five units above their bases. The line at 290 and the row below it do not move.
    const auto yb = static_cast<int16_t>(roundHalfEven(2 * TextSizeIncrease + 265));
    x = label(50, ya, QStringLiteral("n1"), Black, true, 10);
    x = label(x + 1, yb, QStringLiteral("i1"), Black, true);
    x = label(x + 5, ya, Multiply + QStringLiteral(" n2"), Black, true, 10);
    label(x + 1, yb, QStringLiteral("i2"), Black, true);
    DrawLine(0, 50, 290, 0, 70, 0, Black);
    x = label(50, 295, QStringLiteral("n3"), Black, true, 10);
    x = label(x + 1, 292, QStringLiteral("i3"), Black, true);
    x = label(x + 5, 295, Divide + QStringLiteral(" n4"), Black, true, 10);
    label(x + 1, 292, QStringLiteral("i4"), Black, true);
}
