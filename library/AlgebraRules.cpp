/*
 * Draws a sheet of twelve algebra rules from top to bottom and, on request, works out each drawn
 * rule with the caller's a and b. The small text helpers hand back the x where their text ended,
 * and that x plus a gap places the next piece, so a row has to be drawn from left to right. In
 * each pass of the loop the switch draws the rule and leaves its end position and answer text for
 * the code after it, which prints the answer on the same row. Rules 1, 2 and 12 handle their
 * answers separately.
 */
#include "library/AlgebraRules.h"

#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <QString>
#include <cmath>

using namespace worked;

namespace {

// The sum is taken as a double and narrowed by clampToInt16; a bare cast to int16_t would wrap a
// position past 32767 round to a negative one.
int16_t after(int16_t x, int gap)
{
    return clampToInt16(static_cast<double>(x) + gap);
}

int16_t ruleText(int16_t x, int16_t y, const QString& text)
{
    return label(x, y, text, DarkMagenta, true, 10);
}

int16_t smallPiece(int16_t x, int16_t y, const QString& text, bool bold = false)
{
    return label(x, y, text, DarkMagenta, bold, 8);
}

int16_t answer(int16_t x, int16_t y, const QString& text)
{
    return label(x, y, text, Red);
}

// A result as the answers show it, or the house rule's word.
QString value(double result)
{
    return resultNumber(singleResult(result));
}

} // namespace

void DrawAlgebraRules(float a, float b, int16_t step, bool answers)
{
    const QString A = decimalText(a);
    const QString B = decimalText(b);
    // The products below are formed in double and go to value() only when complete. In float a
    // step on the way could already overflow, as 1e20 squared does, while a double still holds
    // 1e40.
    const double da = a;
    const double db = b;
    const QString x = QStringLiteral(" \u00D7 ");

    // The definitions and the two values are drawn on every call, whatever step and answers say.
    label(20, 278, QStringLiteral("Numbers are constants or fixed amounts."), DarkYellow);
    label(20, 290, QStringLiteral("Letters or alpha characters represent variables."), DarkYellow);
    label(20, 302, QStringLiteral("Substitution is replacing variables with values."), DarkYellow);
    label(550, 20, QStringLiteral("Variable a = ") + A, DarkGreen, true);
    label(550, 40, QStringLiteral("Variable b = ") + B, DarkBlue, true);

    // The rows of rules 1 to 12.
    static constexpr int16_t Rows[] = {20, 40, 65, 90, 110, 130, 150, 170, 195, 220, 240, 260};
    // With step 4 the loop draws rules 1 to 5. The bound of 12 also keeps k - 1 inside Rows when
    // step is larger.
    for (int k = 1; k <= 12 && step >= k - 1; ++k) {
        const int16_t y = Rows[k - 1];
        // Two-digit numbers start 10 units further left, which leaves room for the extra digit.
        const int16_t numberEnd = label(k < 10 ? 20 : 10, y, QString::number(k) + QStringLiteral(".)"), Blue, true, 10);
        const int16_t start = after(numberEnd, 10);
        int16_t end = start;
        QString worked; // the answer, started 10 units after the rule
        switch (k) {
        case 1: end = ruleText(start, y, QStringLiteral("a = 1 \u00D7 a = 1a")); break;
        case 2: end = ruleText(start, y, QStringLiteral("-a = -1 \u00D7 a = -1a")); break;
        case 3: {
            // The fraction starts 1 unit after the number instead of the usual 10, so start is not
            // used for this rule.
            const int16_t bar = fraction(after(numberEnd, 1), y, QString(), DarkMagenta, false, QStringLiteral("a"),
                                         QStringLiteral("2"), true, 10);
            end = ruleText(after(bar, 10), y, QStringLiteral("= a \u00F7 2 = .5 \u00D7 a"));
            worked = QStringLiteral("= .5 \u00D7 ") + A + QStringLiteral(" = ") + value(da * 0.5);
            break;
        }
        case 4:
            end = ruleText(start, y, QStringLiteral("ab = a \u00D7 b"));
            worked = QStringLiteral("= ") + A + x + B + QStringLiteral(" = ") + value(da * db);
            break;
        case 5: {
            // The exponent is a separate, smaller text set 1 unit after the letter; the rest of
            // the rule then continues from where the exponent ends.
            const int16_t four = smallPiece(after(ruleText(start, y, QStringLiteral("a")), 1), y, QStringLiteral("4"));
            end = ruleText(after(four, 10), y, QStringLiteral("= a \u00D7 a \u00D7 a \u00D7 a"));
            worked = QStringLiteral("= ") + A + x + A + x + A + x + A + QStringLiteral(" = ") + value(std::pow(da, 4));
            break;
        }
        case 6:
            end = ruleText(start, y, QStringLiteral("a\u00B2 = a \u00D7 a"));
            worked = QStringLiteral("= ") + A + x + A + QStringLiteral(" = ") + value(da * da);
            break;
        case 7:
            end = ruleText(start, y, QStringLiteral("(2a)\u00B2 = 2a \u00D7 2a = 2 \u00D7 2 \u00D7 a \u00D7 a"));
            worked = QStringLiteral("= 2 \u00D7 2 \u00D7 ") + A + x + A + QStringLiteral(" = ") + value(4 * da * da);
            break;
        case 8:
            end = ruleText(start, y,
                           QStringLiteral("3ab\u00B2 = 3 \u00D7 ab\u00B2 = ab\u00B2 + ab\u00B2 + ab\u00B2 = 3 \u00D7 a "
                                          "\u00D7 b \u00D7 b"));
            // Only b is squared: a = 2 and b = 3 give 3 × 2 × 3 × 3 = 54.
            worked = QStringLiteral("= 3 \u00D7 ") + A + x + B + x + B + QStringLiteral(" = ") + value(3 * da * db * db);
            break;
        case 9: {
            // a to the power one quarter = the fourth root of a.
            const int16_t letter = ruleText(start, y, QStringLiteral("a"));
            // The heights in this rule are written out around its row, 195: the exponent sits at
            // 191 and the root's index at 188. A change to this entry of Rows must be carried over
            // to them by hand.
            const int16_t quarter = smallPiece(after(letter, 1), 191, QStringLiteral("\u00BC"));
            const int16_t equals = smallPiece(after(quarter, 10), 195, QStringLiteral("="), true);
            const int16_t index = smallPiece(after(equals, 5), 188, QStringLiteral("4"));
            // The root starts 10 units back from the end of its index, so that the 4 stands over
            // the sign instead of before it.
            PrintSquareRoot(after(index, -10), 195, 10, QString(), DarkMagenta, 0, QStringLiteral("a"), -1);
            // The root's end is read from printEnd() straight after the root is drawn, before the
            // answer is printed.
            end = after(printEnd(), 5);
            // A negative number has no real fourth root.
            worked = QStringLiteral("= ") + (a < 0 ? undefinedText() : value(std::pow(da, 0.25)));
            break;
        }
        case 10:
            end = ruleText(start, y, QStringLiteral("2a = 2 \u00D7 a = a + a"));
            worked = QStringLiteral("= 2 \u00D7 ") + A + QStringLiteral(" = ") + A + QStringLiteral(" + ") + A
                     + QStringLiteral(" = ") + value(2 * da);
            break;
        case 11:
            end = ruleText(start, y,
                           QStringLiteral("3a\u00B2 = 3 \u00D7 a\u00B2 = 3 \u00D7 a \u00D7 a = a\u00B2 + a\u00B2 + "
                                          "a\u00B2"));
            worked = QStringLiteral("= ") + A + QStringLiteral("\u00B2 + ") + A + QStringLiteral("\u00B2 + ") + A
                     + QStringLiteral("\u00B2 = ") + value(3 * da * da);
            break;
        case 12: {
            end = ruleText(start, y, QStringLiteral("5ab = 5 \u00D7 a \u00D7 b = ab + ab + ab + ab + ab"));
            // The answer is drawn here at its own place and worked stays empty, so the code after
            // the switch adds nothing to the row. One product plus four from the loop make five: a
            // = 2 and b = 3 give 6 five times, 30.
            if (answers) {
                QString products = QStringLiteral("= ") + A + x + B;
                for (int i = 0; i < 4; ++i)
                    products += QStringLiteral(" + ") + A + x + B;
                // Below the rules, between the definitions and the right
                // edge: a size smaller where our font runs too wide there.
                const QString text = products + QStringLiteral(" = ") + value(5 * da * db);
                label(270, 275, text, Red, false, FitSizeCode(270, {text}, 8, false, 6));
            }
            break;
        }
        default: break;
        }
        if (!answers)
            continue;
        // These two answers come in two parts, the second placed 10 units after the end of the
        // first. They only restate a, so no result is calculated.
        if (k == 1 || k == 2) {
            const QString sign = k == 1 ? QString() : QStringLiteral("-");
            const int16_t first = answer(after(end, 10), y, QStringLiteral("= ") + sign + QStringLiteral("1 \u00D7 ") + A);
            answer(after(first, 10), y, QStringLiteral("= ") + sign + A);
        } else if (!worked.isEmpty()) {
            answer(after(end, 10), y, worked);
        }
    }
}
