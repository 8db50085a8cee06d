#include "library/AlgebraRulesDrawing.h"
#include "library/WorkedStep.h"

#include "library/Formulas.h"
#include "library/ResultArithmetic.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr int RuleCount = 12;

// Colours and size codes of the drawing.
constexpr int32_t NumberColour = 9;
constexpr int32_t RuleColour = 5;
constexpr int32_t AnswerColour = 12;
constexpr int32_t DefinitionColour = 6;
constexpr int32_t ValueAColour = 2;
constexpr int32_t ValueBColour = 1;
constexpr int16_t RuleSize = 10;
constexpr int16_t SmallSize = 8;

const QString Times = QStringLiteral(" \u00D7 ");

// The rows of rules 1 to 12 and the texts of the rules written as one text
// (rules 3, 5 and 9 are drawn in pieces; their texts here are what follows
// the pieces).
struct RuleRow {
    int16_t y;
    const char* text;
};
const RuleRow Rows[RuleCount] = {
    {20, "a = 1 \u00D7 a = 1a"},
    {40, "-a = -1 \u00D7 a = -1a"},
    {65, "= a \u00F7 2 = .5 \u00D7 a"},
    {90, "ab = a \u00D7 b"},
    {110, "= a \u00D7 a \u00D7 a \u00D7 a"},
    {130, "a\u00B2 = a \u00D7 a"},
    {150, "(2a)\u00B2 = 2a \u00D7 2a = 2 \u00D7 2 \u00D7 a \u00D7 a"},
    {170, "3ab\u00B2 = 3 \u00D7 ab\u00B2 = ab\u00B2 + ab\u00B2 + ab\u00B2 = 3 \u00D7 a \u00D7 b \u00D7 b"},
    {195, ""},
    {220, "2a = 2 \u00D7 a = a + a"},
    {240, "3a\u00B2 = 3 \u00D7 a\u00B2 = 3 \u00D7 a \u00D7 a = a\u00B2 + a\u00B2 + a\u00B2"},
    {260, "5ab = 5 \u00D7 a \u00D7 b = ab + ab + ab + ab + ab"},
};

int16_t ruleText(int16_t x, int16_t y, const QString& text)
{
    return worked::label(x, y, text, RuleColour, true, RuleSize);
}

int16_t smallPiece(int16_t x, int16_t y, const QString& text, bool bold = false)
{
    return worked::label(x, y, text, RuleColour, bold, SmallSize);
}

// Draws rule k (1 to 12) and returns the x where it ends.
int16_t drawRule(int k)
{
    const RuleRow& row = Rows[k - 1];
    const int16_t numberX = k <= 9 ? 20 : 10;
    const int16_t numberEnd =
        worked::label(numberX, row.y, QString::number(k) + QStringLiteral(".)"), NumberColour, true, RuleSize);
    switch (k) {
    case 3: {
        const int16_t fractionEnd = worked::fraction(static_cast<int16_t>(numberEnd + 1), row.y, QString(), RuleColour,
                                                     false, QStringLiteral("a"), QStringLiteral("2"), true, RuleSize);
        return ruleText(static_cast<int16_t>(fractionEnd + 10), row.y, QString::fromUtf8(row.text));
    }
    case 5: {
        const int16_t aEnd = ruleText(static_cast<int16_t>(numberEnd + 10), row.y, QStringLiteral("a"));
        const int16_t powerEnd = smallPiece(static_cast<int16_t>(aEnd + 1), row.y, QStringLiteral("4"));
        return ruleText(static_cast<int16_t>(powerEnd + 10), row.y, QString::fromUtf8(row.text));
    }
    case 9: {
        const int16_t aEnd = ruleText(static_cast<int16_t>(numberEnd + 10), row.y, QStringLiteral("a"));
        const int16_t quarterEnd = smallPiece(static_cast<int16_t>(aEnd + 1), 191, QStringLiteral("\u00BC"));
        const int16_t equalsEnd = smallPiece(static_cast<int16_t>(quarterEnd + 10), row.y, QStringLiteral("="), true);
        const int16_t indexEnd = smallPiece(static_cast<int16_t>(equalsEnd + 5), 188, QStringLiteral("4"));
        PrintSquareRoot(static_cast<int16_t>(indexEnd - 10), row.y, RuleSize, QString(), RuleColour, 0,
                        QStringLiteral("a"), -1);
        return worked::printEnd();
    }
    default: return ruleText(static_cast<int16_t>(numberEnd + 10), row.y, QString::fromUtf8(row.text));
    }
}

} // namespace

AlgebraRuleResults algebraRuleResults(double a, double b)
{
    const WorkedResult A = singleResult(a);
    const WorkedResult B = singleResult(b);
    const auto number = [](double value) { return singleResult(value); };
    AlgebraRuleResults results;
    results.rule[3] = timesResult(A, number(0.5));
    results.rule[4] = timesResult(A, B);
    results.rule[5] = singleResult(std::pow(static_cast<double>(a), 4));
    results.rule[6] = singleResult(std::pow(static_cast<double>(a), 2));
    results.rule[7] = timesResult(timesResult(number(4), A), A);
    results.rule[8] = timesResult(timesResult(timesResult(number(3), A), B), B);
    // The fourth root of a negative number is no real number.
    results.rule[9] = a < 0 ? WorkedResult{std::nullopt, undefinedText()}
                            : singleResult(std::pow(static_cast<double>(a), 0.25));
    results.rule[10] = timesResult(number(2), A);
    results.rule[11] = timesResult(timesResult(number(3), A), A);
    results.rule[12] = timesResult(timesResult(number(5), A), B);
    return results;
}

QStringList algebraRuleAnswer(int rule, const QString& a, const QString& b, const AlgebraRuleResults& results)
{
    const QString equals = QStringLiteral(" = ");
    const QString result =
        rule >= 3 && rule <= RuleCount ? resultNumber(results.rule[static_cast<std::size_t>(rule)]) : QString();
    switch (rule) {
    case 1: return {QStringLiteral("= 1") + Times + a, QStringLiteral("= ") + a};
    case 2: return {QStringLiteral("= -1") + Times + a, QStringLiteral("= -") + a};
    case 3: return {QStringLiteral("= .5") + Times + a + equals + result};
    case 4: return {QStringLiteral("= ") + a + Times + b + equals + result};
    case 5: return {QStringLiteral("= ") + a + Times + a + Times + a + Times + a + equals + result};
    case 6: return {QStringLiteral("= ") + a + Times + a + equals + result};
    case 7: return {QStringLiteral("= 2 \u00D7 2") + Times + a + Times + a + equals + result};
    case 8: return {QStringLiteral("= 3") + Times + a + Times + b + Times + b + equals + result};
    case 9: return {QStringLiteral("= ") + result};
    case 10: return {QStringLiteral("= 2") + Times + a + equals + a + QStringLiteral(" + ") + a + equals + result};
    case 11: {
        const QString square = a + QStringLiteral("\u00B2");
        return {QStringLiteral("= ") + square + QStringLiteral(" + ") + square + QStringLiteral(" + ") + square + equals
                + result};
    }
    case 12: {
        QString text = QStringLiteral("= ") + a + Times + b;
        for (int term = 1; term < 5; ++term)
            text += QStringLiteral(" + ") + a + Times + b;
        return {text + equals + result};
    }
    default: return {};
    }
}

void DrawAlgebraRules(double a, double b, int step, bool answers)
{
    const int16_t definitionEnd =
        worked::label(20, 278, QStringLiteral("Numbers are constants or fixed amounts."), DefinitionColour);
    worked::label(20, 290, QStringLiteral("Letters or alpha characters represent variables."), DefinitionColour);
    worked::label(20, 302, QStringLiteral("Substitution is replacing variables with values."), DefinitionColour);

    const QString A = decimalText(a);
    const QString B = decimalText(b);
    // The values' column moves left together where a long value would end
    // past the picture's right edge.
    const QString valueA = QStringLiteral("Variable a = ") + A;
    const QString valueB = QStringLiteral("Variable b = ") + B;
    const int16_t valuesX = FitRightEdge(550, WidestText({valueA, valueB}, SmallSize, true));
    worked::label(valuesX, 20, valueA, ValueAColour, true);
    worked::label(valuesX, 40, valueB, ValueBColour, true);

    const AlgebraRuleResults results = algebraRuleResults(a, b);
    for (int k = 1; k <= RuleCount && step >= k - 1; ++k) {
        const int16_t ruleEnd = drawRule(k);
        if (!answers)
            continue;
        const QStringList pieces = algebraRuleAnswer(k, A, B, results);
        if (k == RuleCount) {
            // Too long for its row: below the rules, after the first
            // definition line, a gap after the definition it stands beside.
            // Our wider font prints it a size or three smaller where it
            // would run past the picture.
            const QString answer = pieces.value(0);
            const auto start = static_cast<int16_t>(std::max(270, definitionEnd + 8));
            const int16_t size = FitSizeCode(start, {answer}, SmallSize, false, SmallSize - 3);
            worked::label(start, 275, answer, AnswerColour, false, size);
            continue;
        }
        // An answer ends before the values' column on the rows it shares
        // with it, else inside the picture: a size or two smaller where it
        // must.
        int16_t x = static_cast<int16_t>(ruleEnd + (k == 9 ? 15 : 10));
        const bool besideValues = Rows[k - 1].y <= 40;
        int16_t size = SmallSize;
        for (; size > SmallSize - 2; --size) {
            int width = 10 * static_cast<int>(pieces.size() - 1);
            for (const QString& piece : pieces)
                width += WidestText({piece}, size, false);
            const auto w = static_cast<int16_t>(width);
            if (besideValues ? x + w <= valuesX - 8 : FitRightEdge(x, w) == x)
                break;
        }
        for (const QString& piece : pieces)
            x = static_cast<int16_t>(worked::label(x, Rows[k - 1].y, piece, AnswerColour, false, size) + 10);
    }
}
