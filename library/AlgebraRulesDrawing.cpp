#include "library/AlgebraRulesDrawing.h"
#include "library/WorkedStep.h"

#include "library/Formulas.h"
#include "library/ResultArithmetic.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "library/WorkedValues.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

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

// A long answer set on lines from x: the largest size from the rule's
// answer size down three at which it fits the picture on one line, else
// (up to `most` lines) on two, else on three, each line broken before a
// " + " or " = " (and before a " × " where `atTimes`); no lines where it
// does not fit on `most` lines (with `most` 3: the one line at the smallest
// size).
struct AnswerLines {
    std::vector<QString> texts;
    int16_t size = SmallSize;
};
AnswerLines answerLines(int16_t x, const QString& answer, std::size_t most, bool atTimes = false)
{
    // The answer's pieces: its start, then each " + ...", " = ..." (and
    // " × ...").
    std::vector<QString> pieces;
    int from = 0;
    for (int at = 1; at < answer.size(); ++at) {
        const QString sign = answer.mid(at, 3);
        if (sign == QStringLiteral(" + ") || sign == QStringLiteral(" = ") || (atTimes && sign == Times)) {
            pieces.push_back(answer.mid(from, at - from));
            from = at + 1;
        }
    }
    pieces.push_back(answer.mid(from));
    const auto fits = [x](const QString& text, int16_t size) {
        return FitRightEdge(x, WidestText({text}, size, false)) == x;
    };
    for (std::size_t lineCount = 1; lineCount <= most; ++lineCount) {
        for (int16_t size = SmallSize; size >= SmallSize - 3; --size) {
            AnswerLines lines{{pieces.front()}, size};
            for (std::size_t i = 1; i < pieces.size(); ++i) {
                const QString joined = lines.texts.back() + QStringLiteral(" ") + pieces[i];
                if (fits(joined, size))
                    lines.texts.back() = joined;
                else
                    lines.texts.push_back(pieces[i]);
            }
            const bool allFit = std::all_of(lines.texts.begin(), lines.texts.end(),
                                            [&](const QString& text) { return fits(text, size); });
            if (allFit && lines.texts.size() <= lineCount)
                return lines;
        }
    }
    if (most < 3)
        return {{}, SmallSize};
    return {{answer}, static_cast<int16_t>(SmallSize - 3)};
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
    const int16_t secondEnd =
        worked::label(20, 290, QStringLiteral("Letters or alpha characters represent variables."), DefinitionColour);
    const int16_t thirdEnd =
        worked::label(20, 302, QStringLiteral("Substitution is replacing variables with values."), DefinitionColour);

    // The values with every figure typed (0.0012, not 0.00).
    const QString A = worked::typedText(a, decimalText);
    const QString B = worked::typedText(b, decimalText);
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
            // would run past the picture, and on two or three lines beside
            // all three definitions, broken before a "+" or the "=", where
            // even that does not fit.
            auto start = static_cast<int16_t>(std::max(270, definitionEnd + 8));
            AnswerLines lines = answerLines(start, pieces.value(0), 1);
            if (lines.texts.empty()) {
                start = static_cast<int16_t>(std::max({270, definitionEnd + 8, secondEnd + 8, thirdEnd + 8}));
                lines = answerLines(start, pieces.value(0), 3);
            }
            for (std::size_t line = 0; line < lines.texts.size(); ++line)
                worked::label(start, static_cast<int16_t>(275 + 12 * line), lines.texts[line], AnswerColour, false,
                              lines.size);
            continue;
        }
        // An answer ends before the values' column on the rows it shares
        // with it, else inside the picture: a size or two smaller where it
        // must.
        int16_t x = static_cast<int16_t>(ruleEnd + (k == 9 ? 15 : 10));
        const bool besideValues = Rows[k - 1].y <= 40;
        int16_t size = SmallSize;
        bool fits = false;
        for (; size > SmallSize - 2 && !fits; --size) {
            int width = 10 * static_cast<int>(pieces.size() - 1);
            for (const QString& piece : pieces)
                width += WidestText({piece}, size, false);
            const auto w = static_cast<int16_t>(width);
            fits = besideValues ? x + w <= valuesX - 8 : FitRightEdge(x, w) == x;
            if (fits)
                break;
        }
        // A one-piece answer too long for the picture's edge even so (two
        // long values) goes on onto the line under it, from where it starts,
        // broken before a sign, as rule 12's does.
        if (!fits && !besideValues && pieces.size() == 1) {
            const AnswerLines lines = answerLines(x, pieces.front(), 2, true);
            if (!lines.texts.empty()) {
                for (std::size_t line = 0; line < lines.texts.size(); ++line)
                    worked::label(x, static_cast<int16_t>(Rows[k - 1].y + 12 * line), lines.texts[line], AnswerColour,
                                  false, lines.size);
                continue;
            }
        }
        for (const QString& piece : pieces)
            x = static_cast<int16_t>(worked::label(x, Rows[k - 1].y, piece, AnswerColour, false, size) + 10);
    }
}
