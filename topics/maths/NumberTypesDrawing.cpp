/*
 * Draws the six worked-example pages of the number types window as text at fixed positions.
 * drawSubTopic picks a Draw procedure from the drawings() table and calls it with that page's
 * vertical scale already set. Each procedure reads the window's current values, works out its
 * results with the static functions of NumberTypes and prints them, without changing any member,
 * so a page can be redrawn at any time. drawFactorList serves sub-topics 1 to 3, and
 * drawCombination serves the multiple's page both directly and through DrawPrimeFactorRows. Where
 * pieces of text follow one another on a row, the x that label returns places the next piece.
 */
#include "topics/maths/NumberTypes.h"
#include "library/WorkedStep.h"

#include "library/DrawingState.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <numeric>

namespace {

using worked::label;
using mensuration::printExample;

const QString Times = QStringLiteral(" \u00D7 ");

// Taking a double lets one function serve the int16_t, int32_t and double values of the window,
// since a double holds each of those integers exactly.
QString wholeText(double value)
{
    return FormatNumber(static_cast<double>(value), 0);
}

// Here x is the right-hand edge of the text, so numbers of different lengths line up on their last
// figure.
void printRightAligned(int16_t x, int16_t y, const QString& text, int32_t colour)
{
    int16_t bold = -1;
    PrintTextRightAligned(x, y, text, colour, 8, bold);
}

// The primes of a factor list joined by " × " (2 × 2 × 3).
QString productText(const std::vector<int32_t>& primes)
{
    QStringList parts;
    for (int32_t p : primes)
        parts << wholeText(p);
    return parts.join(Times);
}

} // namespace

int16_t NumberTypes::drawFactorList(int32_t n, const FactorColumns& c)
{
    const std::vector<int32_t> factors = factorsOf(n);
    const int count = static_cast<int>(factors.size());
    // Rows while they fit; the rest as lists under them, one row each.
    int listed = count;
    // Each pass gives one more line to the list under the rows and one row less to the phrases,
    // until the factors left over fit in those lines. For 840, with 32 factors, 17 rows and 9 to a
    // line, one line leaves 16 factors, which need two lines; two lines leave 17, which fit, so 15
    // rows and 2 lines are drawn. When count is within maxRows the loop does not run and every
    // factor gets its own row.
    for (int restLines = 1; count > c.maxRows && restLines < c.maxRows; ++restLines) {
        listed = c.maxRows - restLines;
        if ((count - listed + c.perLine - 1) / c.perLine <= restLines)
            break;
    }
    int16_t y = 40;
    const QString value = wholeText(n);
    for (int k = 0; k < listed; ++k) {
        printRightAligned(c.numberRight, y, wholeText(factors[static_cast<std::size_t>(k)]), c.numberColour);
        label(c.phraseX, y, QStringLiteral("is a factor of"), c.phraseColour, true);
        label(c.valueX, y, value, c.valueColour, true);
        y += 12;
    }
    // Starts at the first factor without a row of its own, so nothing is drawn here when all have
    // one.
    for (int k = listed; k < count; k += c.perLine) {
        QStringList line;
        for (int j = k; j < std::min(count, k + c.perLine); ++j)
            line << wholeText(factors[static_cast<std::size_t>(j)]);
        // A line that is not the last ends in a comma to show that the list goes on below.
        const bool last = k + c.perLine >= count;
        label(c.restX, y, line.join(QStringLiteral(", ")) + (last ? QString() : QStringLiteral(",")), c.numberColour,
              true);
        y += 12;
    }
    return y;
}

void NumberTypes::DrawRational()
{
    worked::fraction(100, 25, QStringLiteral("Fraction input "), Red, true, decimalText(Numerator),
                     decimalText(Denominator), true, 10);
    // Both the simplifying step and the division further down depend on this test, so a
    // denominator of 0 is never divided by.
    const bool defined = Denominator != 0;
    // The largest divisor of both; a fraction over 0 has nothing to simplify.
    const int32_t common = defined ? std::gcd(static_cast<int32_t>(Numerator), static_cast<int32_t>(Denominator)) : 1;
    // Only a common divisor above 1 changes the fraction, so 5/7 skips this step while 10/4 is
    // divided by 2 and shown as 5/2. A numerator of 0 over 7 has the divisor 7 and becomes 0/1.
    // Both divisions are exact because common divides both values.
    if (common > 1) {
        label(100, 50,
              QStringLiteral("To simplify fraction, Numerator and Denominator are divided by ") + wholeText(common),
              DarkGrey);
        worked::fraction(100, 75, QStringLiteral("Expressed as a simplified fraction "), DarkGreen, false,
                         wholeText(Numerator / common), wholeText(Denominator / common), true, 10);
    }
    label(100, 100, QStringLiteral("Divide numerator by denominator to convert to decimal."), DarkGrey);
    // Fifteen decimal places, as the note below says, so that a recurring
    // group shows (5/7 = .714285714285714).
    const QString decimal = defined ? TrimBlanks(FullStandardText(static_cast<double>(Numerator) / Denominator))
                                    : undefinedText();
    label(100, 120, QStringLiteral("= ") + decimal, DarkGrey, true);
    const int16_t end = label(100, 140, QStringLiteral("Look for recurring decimal places."), DarkGrey);
    // 5/7 = .714285 714285 ...: the group that recurs is all six figures.
    worked::fraction(end + 10, 140, QStringLiteral("e.g. 714285 in "), DarkGrey, true, QStringLiteral("5"),
                     QStringLiteral("7"));
    label(20, 245, QStringLiteral("Rational numbers can be expressed as a vulgar fraction."), DarkCyan, true);
    label(20, 260, QStringLiteral("Irrational numbers are non-recurring decimals."), DarkCyan, true);
    label(20, 275, QStringLiteral("(Note. recurring decimals are limited to fifteen"), DarkCyan, true);
    label(20, 290, QStringLiteral("decimal places.)"), DarkCyan, true);
    // 1/6 is a useful example because its recurring 6 cannot be held exactly, so the last figure
    // printed is rounded.
    printExample({{450, 200, "Example.", true}, {450, 220, "Numerator = 1 , Denominator = 6"}});
}

void NumberTypes::DrawFactors()
{
    label(150, 10, QStringLiteral("N = ") + decimalText(N), DarkGreen, true);
    // Seventeen rows from y 40 end before y 244, which keeps the longest list above the two lines
    // of explanation at 260 and 275.
    drawFactorList(N, {.numberRight = 50, .phraseX = 90, .valueX = 200, .numberColour = Red, .phraseColour = Blue,
                       .valueColour = DarkGreen, .maxRows = 17, .perLine = 9, .restX = 20});
    // The numbers 2 to 20, each a prime or its prime factors.
    for (int32_t i = 2; i <= 20; ++i) {
        // Since i starts at 2, its list has at least one prime, and a list of exactly one means
        // that i is prime. 7 gives just 7, while 18 gives 2 × 3 × 3.
        const std::vector<int32_t> primes = primeFactors(i);
        // The rows stand 15 apart, from y 15 for the number 2 to y 285 for the number 20.
        const auto y = static_cast<int16_t>(15 * i - 15);
        if (primes.size() < 2)
            label(390, y, QString::number(i) + QStringLiteral("   is a Prime Number"), DarkGrey);
        else
            label(390, y, QString::number(i) + QStringLiteral(" = ") + productText(primes), DarkBlue);
    }
    label(20, 260, QStringLiteral("All the numbers which divide exactly into N"), DarkRed, true);
    label(20, 275, QStringLiteral("without leaving a remainder or decimal part."), DarkRed, true);
    printExample({{25, 295, "Examples.", true}, {95, 295, "Integer Numbers = 456, 123, 5"}});
}

void NumberTypes::DrawPrimeNumbers()
{
    const QString value = decimalText(N);
    label(150, 10, QStringLiteral("N = ") + value, DarkBlue, true);
    // The result lines follow the list, so they move with its length. The seven factors of 64 end
    // at y 124, which puts the results at 134 and 154; the limit of ten rows keeps them at 190 or
    // above, clear of the example at 210.
    const int16_t y = drawFactorList(N, {.numberRight = 80, .phraseX = 110, .valueX = 210, .numberColour = DarkRed,
                                         .phraseColour = DarkMagenta, .valueColour = DarkBlue, .maxRows = 10,
                                         .perLine = 14, .restX = 40});
    // drawFactorList returns only a position, so the factors are worked out again here for their
    // number.
    const auto count = static_cast<int32_t>(factorsOf(N).size());
    label(220, y + 10, QStringLiteral("Number ") + wholeText(N) + QStringLiteral(" has ") + wholeText(count)
                           + QStringLiteral(" factors."),
          Red, true);
    // The test is for exactly two factors, not for at most two, because 1 has a single factor and
    // is not prime.
    label(220, y + 30, value + (count == 2 ? QStringLiteral("   Is a Prime Number.") : QStringLiteral("   Is not a Prime Number.")),
          DarkMagenta, true);
    label(20, 295, QStringLiteral("A number having only two factors 1 and itself."), Blue, true);
    printExample({{325, 210, "Example.", true}, {325, 230, "Prime numbers 2, 3, 5, 7, 11, 13, 17, ..."}});
}

void NumberTypes::DrawPrimeFactors()
{
    label(150, 10, QStringLiteral("N = ") + wholeText(N), DarkMagenta, true);
    // Twenty rows end before y 280, so even a full list stays clear of the example at 295.
    drawFactorList(N, {.numberRight = 50, .phraseX = 90, .valueX = 200, .numberColour = DarkBlue,
                       .phraseColour = DarkGreen, .valueColour = DarkMagenta, .maxRows = 20, .perLine = 7,
                       .restX = 20});
    label(250, 100, QStringLiteral("Prime Factors"), Red, true);
    int16_t x = 250;
    std::vector<int32_t> primes = primeFactors(N);
    // std::unique removes only neighbouring duplicates, which is enough because primeFactors
    // returns its list in increasing order. 788 = 2 × 2 × 197 is shown as 2 and 197.
    primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
    for (int32_t p : primes)
        x = label(x + 1, 120, wholeText(p) + QStringLiteral(", "), Red, true);
    label(330, 265, QStringLiteral("A prime factor is a factor that is also a prime number."), Red, true);
    label(330, 280, QStringLiteral("First find the factors and then test for those which"), Red, true);
    label(330, 295, QStringLiteral("comprise only two factors, 1 and the number itself."), Red, true);
    printExample({{25, 295, "Example.", true}, {90, 295, "Integer Number = 788"}});
}

void NumberTypes::drawCombination(int32_t m, int16_t y, int32_t colour)
{
    std::vector<int32_t> primes = primeFactors(m);
    // Turned round so that the largest prime comes first: 180 is drawn as 5 × 3 × 3 × 2 × 2 = 180.
    std::reverse(primes.begin(), primes.end());
    int16_t x = 200;
    for (std::size_t k = 0; k < primes.size(); ++k) {
        // The last prime takes no multiplication sign, because the equals sign and the result
        // follow it.
        const bool last = k + 1 == primes.size();
        x = label(x + 5, y, wholeText(primes[k]) + (last ? QString() : QStringLiteral(" \u00D7")), colour, true);
    }
    // Without a prime (1 and 0) the result stands just left of the row.
    label(primes.empty() ? 190 : x + 5, y, QStringLiteral("= ") + wholeText(m), colour, true);
}

void NumberTypes::DrawPrimeFactorRows(int32_t m, int16_t y, int32_t colour)
{
    label(200, y + 4, QStringLiteral("Prime factors of ") + wholeText(m), colour, true);
    std::vector<int32_t> primes = primeFactors(m);
    // This row names each prime once, while drawCombination below works from the full list with
    // its repeats. For 36 the row shows 2 and 3, and the combination 3 × 3 × 2 × 2 = 36.
    primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
    int16_t x = 200;
    for (int32_t p : primes)
        x = label(x + 5, y + 20, wholeText(p), colour, true);
    label(200, y + 35, QStringLiteral("Combination of prime factors to equal ") + wholeText(m), colour, true);
    drawCombination(m, static_cast<int16_t>(y + 50), colour);
}

void NumberTypes::DrawLowestCommonMultiple()
{
    label(110, 30, QStringLiteral("N1 = ") + decimalText(N1), Red, true);
    // The block starts 20 above the label of N1 because its row of primes is drawn at y + 20,
    // which brings both to y 30. The block of N2 is placed in the same way against y 90.
    DrawPrimeFactorRows(static_cast<int32_t>(N1), 10, Red);
    label(110, 90, QStringLiteral("N2 = ") + decimalText(N2), DarkGreen, true);
    DrawPrimeFactorRows(static_cast<int32_t>(N2), 70, DarkGreen);
    label(20, 275, QStringLiteral("The lowest common number into which"), DarkYellow, true);
    label(20, 290, QStringLiteral("both N1 and N2 divides equally."), DarkYellow, true);
    printExample({{525, 210, "Examples.", true}, {525, 230, "N1 = 21 : N2 = 39"}, {525, 245, "N1 = 34 : N2 = 45"}});

    const std::optional<int32_t> multiple = multipleOfEntries();
    // Both numbers and their primes are already drawn at this point, so they stay on the page when
    // there is no multiple. The checks below also rely on this return: a multiple exists only when
    // neither number is 0, so their divisions are defined.
    if (!multiple)
        return;
    // Each check divides the multiple by one number and comes out whole.
    const int16_t checkY[] = {160, 200};
    const double values[] = {N1, N2};
    for (int k = 0; k < 2; ++k) {
        const int16_t end = worked::fraction(20, checkY[k], QStringLiteral("Check."), Black, false,
                                             wholeText(*multiple), wholeText(values[k]), true);
        // Integer division loses nothing here, since the multiple contains each number exactly:
        // 180 / 30 = 6 and 180 / 36 = 5.
        label(end + 10, checkY[k], QStringLiteral(" = ") + wholeText(*multiple / static_cast<int32_t>(values[k])),
              Black, true);
    }
    label(200, 142, QStringLiteral("Smallest combination which includes all above factors."), DarkBlue, true);
    // The combination comes from factorising the multiple itself, not from merging the two lists
    // of primes above. Both ways give the same primes, because the lowest common multiple holds
    // each prime as often as the number that has it most.
    drawCombination(*multiple, 160, DarkBlue);
    label(150, 250, QStringLiteral("Lowest Common Multiple = ") + wholeText(*multiple), Blue, true);
}

void NumberTypes::DrawHighestCommonFactor()
{
    const QString t1 = decimalText(N1);
    const QString t2 = decimalText(N2);
    // One row of factors of a number, 30 units apart from x 30.
    const auto factorRow = [](double value, int16_t y, int32_t colour) {
        // Only x moves along the row. The right-hand edge of the first factor is at 80, and a
        // number with 12 factors, such as 60, ends at 410.
        int16_t x = 30;
        for (int32_t f : factorsOf(static_cast<int32_t>(value))) {
            printRightAligned(static_cast<int16_t>(x + 50), y, wholeText(f) + QStringLiteral("   "), colour);
            x = static_cast<int16_t>(x + 30);
        }
    };
    label(150, 10, QStringLiteral("N1 = ") + t1, DarkGreen, true);
    label(50, 60, QStringLiteral("Factors of ") + t1, Blue, true, 8, 1);
    factorRow(N1, 90, Blue);
    label(250, 10, QStringLiteral("N2 = ") + t2, DarkMagenta, true);
    label(50, 120, QStringLiteral("Factors of ") + t2, DarkMagenta, true, 8, 1);
    factorRow(N2, 150, DarkMagenta);
    label(50, 180, QStringLiteral("Common Factors of ") + t1 + QStringLiteral(" and ") + t2, Red, true, 8, 1);
    const std::optional<int32_t> highest = highestCommonFactor(N1, N2);
    // The numbers that divide both N1 and N2 are exactly the factors of their highest common
    // factor, so the two lists need no comparing. For 16 and 24 the highest is 8, and the row
    // shows 1, 2, 4 and 8.
    if (highest)
        factorRow(static_cast<double>(*highest), 210, Red);
    // With no highest common factor, as when both numbers are 0, the row of common factors is left
    // out and this line ends in the undefined text.
    label(100, 250,
          QStringLiteral("Highest Common Factor of ") + t1 + QStringLiteral(" and ") + t2 + QStringLiteral(" is ")
              + (highest ? wholeText(*highest) : undefinedText()),
          DarkBlue, true);
    printExample({{25, 300, "Example.", true}, {25, 320, "N1 = 100 : N2 = 56"}});
}
