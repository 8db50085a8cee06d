#include "topics/maths/MathematicalRules.h"
#include "topics/maths/TypedTexts.h"
#include "library/WorkedStep.h"

#include "library/DirectedLines.h"
#include "library/Primitives.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"
#include "library/ValuePatterns.h"
#include "library/WorkedText.h"

#include <cmath>
#include <cstdint>

namespace {

// Text styles: value (size 10, bold), rule (size 8, bold), example (size 8).
constexpr int16_t ValueSize = 10;
constexpr int16_t SmallSize = 8;
constexpr int32_t NoteColour = 8;

// The place-holders of a page's worked lines and answers: A, B, X and N
// stand for the values' texts, M for the text of -x, P and Q for the
// product and the quotient of a and b, U for n times its reciprocal.

// A value header: its words, then the text of the value its place-holder
// names.
struct Header {
    int16_t x;
    int16_t y;
    const char* words;
    char16_t value;
    int32_t colour;
};

struct WorkedLine {
    int16_t y;
    const char* text; // null: the fraction of sub-topic 4
    int32_t colour;
    const char* placeholder;
    const char* answer;
    int32_t resultColour;
};

struct RuleLine {
    int16_t y;
    const char* text;
};

struct RulePage {
    int32_t ruleColour;
    Header headers[2];
    WorkedLine lines[2];
    int32_t blockColour;
    RuleLine block[5];
    int16_t exampleX;
    const char* exampleHeading;
    const char* example;
};

const RulePage Pages[] = {
    {5,
     {{350, 10, "Number a = ", u'A', 1}, {350, 30, "Number b = ", u'B', 1}},
     {{80, "A \u00D7 B =", 9, "?", "P", 13}, {130, "A \u00F7 B =", 2, "?", "Q", 13}},
     12,
     {{235, "Multiplying          Dividing"},
      {250, "(+a) \u00D7 (+b)   and  (+a) \u00F7 (+b)   result positive"},
      {265, "(-a) \u00D7 (-b)   and  (-a) \u00F7 (-b)   result positive"},
      {280, "(+a) \u00D7 (-b)   and  (+a) \u00F7 (-b)   result negative"},
      {295, "(-a) \u00D7 (+b)   and  (-a) \u00F7 (+b)   result negative"}},
     520,
     "Example.",
     "a = -(55) : b = -(63)"},
    {14,
     {{300, 30, "Real number x = ", u'X', 5}, {}},
     {{80, "X + 0", 6, "= x", "= X", 12}, {120, "0 + X", 4, "= x", "= X", 12}},
     9,
     {{250, "An identity is left unchanged when"}, {270, "combined with other elements."}, {290, "Identity = 0"}},
     420,
     "Examples.",
     "Numbers = 45.63, 12.96, -(4.5)"},
    {11,
     {{300, 30, "Real number n = ", u'N', 6}, {}},
     {{80, "N \u00D7 1", 4, "= n", "= N", 9}, {120, "1 \u00D7 N", 12, "= n", "= N", 9}},
     2,
     {{250, "A real number n multiplied by 1"},
      {265, "leaves n unchanged."},
      {280, "n \u00D7 1 = n"},
      {295, "1 \u00D7 n = n"}},
     420,
     "Examples.",
     "Numbers = 125.96, 5, 145"},
    {13,
     {{300, 30, "Identity x = ", u'X', 1}, {}},
     {{80, "X + M", 12, "= ?", "= 0", 5}, {120, "M + X", 2, "= ?", "= 0", 5}},
     6,
     {{250, "The identity x will be cancelled when"},
      {265, "added to the inverse identity."},
      {280, "x + (-x) = 0"},
      {295, "(-x) + x = 0"}},
     420,
     "Examples.",
     "Numbers = 18.56, 5.6, 99"},
    {3,
     {{350, 10, "Value n = ", u'N', 5}, {}},
     {{90, nullptr, 12, "= ?", "= U", 9}, {}},
     2,
     {{250, "The multiplicative inverse of (n) is"}, {265, "the reciprocal of (n)."}},
     420,
     "Examples.",
     "Numbers = .0025, 16.6, 82"},
};

// Whether the reciprocal of a typed value is a decimal that ends within the
// fifteen figures a double holds (8 gives 0.125, 3.2 gives 0.3125): the
// typed figures have no prime factor but 2 and 5, and the reciprocal's
// figures are those of the power of 5 or 2 left over.  Most reciprocals
// recur (1/7 is 0.142857...): no decimal of them gives 1 exactly.
bool reciprocalEnds(double value)
{
    QString digits = FullShortText(std::fabs(value)).section(u'E', 0, 0).remove(u'.');
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    bool read = false;
    std::int64_t rest = digits.toLongLong(&read);
    if (!read || rest <= 0)
        return false;
    int twos = 0;
    int fives = 0;
    for (; rest % 2 == 0; rest /= 2)
        ++twos;
    for (; rest % 5 == 0; rest /= 5)
        ++fives;
    const int left = std::abs(twos - fives);
    const double figures = std::floor(left * std::log10(twos > fives ? 5.0 : 2.0)) + 1;
    return rest == 1 && figures <= 15;
}

// The reciprocal as the rule's lines print it: in full where it ends, so
// that n times it is 1 exactly; else to the display's seven figures, which
// give 1 only nearly.
struct ReciprocalTexts {
    QString value;
    QString relation; // " = " where the printed product is 1, " ≈ " where it is nearly 1
};

ReciprocalTexts reciprocalTexts(double n, const WorkedResult& reciprocal)
{
    if (!reciprocal)
        return {reciprocal.failure, QStringLiteral(" = ")};
    if (reciprocalEnds(n))
        return {worked::typedText(*reciprocal, decimalText), QStringLiteral(" = ")};
    return {FormatNumber(*reciprocal, -1), QStringLiteral(" \u2248 ")};
}

} // namespace

void MathematicalRules::DrawSignRules()
{
    drawRulePage(0);
}

void MathematicalRules::DrawIdentityAddition()
{
    drawRulePage(1);
}

void MathematicalRules::DrawIdentityMultiplication()
{
    drawRulePage(2);
}

void MathematicalRules::DrawInverseAddition()
{
    drawRulePage(3);
}

void MathematicalRules::DrawInverseMultiplication()
{
    drawRulePage(4);
}

void MathematicalRules::drawResult(int16_t end, int16_t y, const QString& placeholder, const QString& answer,
                                   int32_t colour) const
{
    worked::label(static_cast<int16_t>(end + 10), y, answersShown() ? answer : placeholder, colour, true, ValueSize);
}

void MathematicalRules::drawRulePage(int subTopic)
{
    const RulePage& page = Pages[subTopic];
    const Results results = resultsOf(ValueA, ValueB, ValueN);
    // The typed values with every figure typed (0.125, not 0.13), so that
    // "0.125 × 8 = 1" holds as printed.
    const auto typed = [](double value) { return typedtext::decimal(value); };
    const QString n = typed(ValueN);
    const ReciprocalTexts reciprocal = reciprocalTexts(TypedDecimal(ValueN), results.reciprocal);
    const auto texts = [&](const QString& pattern) {
        return worked::withValues(pattern,
                                  {{u'A', typed(ValueA)},
                                   {u'B', typed(ValueB)},
                                   {u'X', typed(ValueX)},
                                   {u'M', typed(0.0 - ValueX)},
                                   {u'N', n},
                                   {u'P', resultText(results.product, decimalText)},
                                   {u'Q', resultText(results.quotient, decimalText)},
                                   // n times its reciprocal is 1 wherever the reciprocal exists.
                                   {u'U', results.unity ? QStringLiteral("1") : results.unity.failure}});
    };

    DrawRule(60, page.ruleColour);
    DrawRule(200, page.ruleColour);
    for (const Header& header : page.headers) {
        if (header.words)
            worked::label(header.x, header.y,
                          QString::fromUtf8(header.words) + texts(QString(QChar(header.value))),
                          header.colour, true, ValueSize);
    }
    for (const WorkedLine& line : page.lines) {
        if (!line.placeholder)
            continue;
        const int16_t end =
            line.text ? worked::label(200, line.y, texts(QString::fromUtf8(line.text)), line.colour, true, ValueSize)
                      : worked::fraction(150, line.y, n + QStringLiteral(" \u00D7"), line.colour, false,
                                         QStringLiteral("1"), n, true, ValueSize);
        drawResult(end, line.y, QString::fromUtf8(line.placeholder), texts(QString::fromUtf8(line.answer)), line.resultColour);
    }
    if (subTopic == 4 && answersShown()) {
        worked::label(20, 150, QStringLiteral("Reciprocal of n = ") + reciprocal.value, 6, true);
        // Zero has no reciprocal: there is no product to show.
        if (results.reciprocal)
            worked::label(20, 170, n + QStringLiteral(" \u00D7 ") + reciprocal.value + reciprocal.relation + QStringLiteral("1"),
                          6, true);
    }
    for (const RuleLine& line : page.block) {
        if (line.text)
            worked::label(20, line.y, QString::fromUtf8(line.text), page.blockColour, true);
    }
    if (subTopic == 4) {
        const int16_t end = worked::fraction(20, 290, QStringLiteral("n \u00D7"), page.blockColour, false,
                                             QStringLiteral("1"), QStringLiteral("n"), true, SmallSize);
        worked::label(static_cast<int16_t>(end + 10), 290, QStringLiteral("= 1"), page.blockColour, true);
    }
    worked::label(page.exampleX, 260, QString::fromUtf8(page.exampleHeading), NoteColour, false, SmallSize, 1);
    worked::label(page.exampleX, 280, QString::fromUtf8(page.example), NoteColour);
}

void MathematicalRules::drawMarker(double value, const QString& label, int16_t labelY, int16_t length, int32_t colour,
                                   std::optional<double> crossing)
{
    const double x = numberLineX(value);
    // A value far beyond the line has no place on the picture.
    if (!toInt16(x + length) || !toInt16(x - length))
        return;
    // The label starts 23 units left of its marker; where the longer marker
    // would cross it there, it stands right of its own marker, or left of it
    // where the right runs off the picture.
    const double width = WidestText({label}, worked::TextSize, true);
    const auto clear = [&](double start) {
        return start >= 0 && start + width <= 700 && (!crossing || *crossing < start - 2 || *crossing > start + width + 2);
    };
    double start = x - 23;
    for (const double other : {x + 4, x - 4 - width}) {
        if (!clear(start) && clear(other))
            start = other;
    }
    worked::label(static_cast<int16_t>(roundHalfEven(start)), labelY, label, colour, true);
    DrawLine(0, static_cast<double>(x), static_cast<double>(175 - length), 0, 0, static_cast<double>(length), colour);
}

void MathematicalRules::DrawInequalities()
{
    const QString v1 = typedtext::decimal(ValueA);
    const QString v2 = typedtext::decimal(ValueB);
    worked::label(450, 10, QStringLiteral("Value v1 = ") + v1, 1, true, ValueSize);
    worked::label(450, 30, QStringLiteral("Value v2 = ") + v2, 4, true, ValueSize);
    worked::label(420, 300, QStringLiteral("Select calculations to show the 'number line'."), NoteColour);

    // The four statements, by row: operator and whether it holds, for
    // v1 < v2, v1 > v2 and v1 = v2.
    struct Statement {
        const char* op;
        bool holds;
    };
    static constexpr Statement Less[4] = {{"<", true}, {">", false}, {"<=", true}, {">=", false}};
    static constexpr Statement Greater[4] = {{">", true}, {"<", false}, {">=", true}, {"<=", false}};
    static constexpr Statement Equal[4] = {{">", false}, {"<", false}, {">=", true}, {"<=", true}};
    const Statement* rows = ValueA < ValueB ? Less : ValueA > ValueB ? Greater : Equal;
    const int32_t rowColours[4] = {9, 4, 2, 5};
    for (int row = 0; row < 4; ++row) {
        const QString text = v1 + QStringLiteral(" ") + QString::fromLatin1(rows[row].op) + QStringLiteral(" ") + v2
                             + (rows[row].holds ? QStringLiteral(" is TRUE") : QStringLiteral(" is FALSE"));
        worked::label(150, static_cast<int16_t>(30 + 20 * row), text, rowColours[row], true, ValueSize);
    }

    if (answersShown()) {
        DrawLine(0, 30, 187, 0, 620, 0, 0);
        worked::label(30, 190, QStringLiteral("More Negative."), NoteColour);
        worked::label(570, 190, QStringLiteral("More Positive."), NoteColour);
        worked::label(550, 205, QStringLiteral("Number Line."), NoteColour, true, SmallSize, 1);
        for (int k = -100; k <= 100; k += 20)
            worked::label(static_cast<int16_t>(25 + 3 * (k + 100)), 175, numberText(static_cast<double>(k)),
                          NoteColour);
        drawMarker(ValueA, QStringLiteral("v1 = ") + v1, 120, 40, 1);
        drawMarker(ValueB, QStringLiteral("v2 = ") + v2, 140, 20, 4, numberLineX(ValueA));
    }

    const RuleLine block[] = {{240, "Where one value is greater or less than another value."},
                              {255, "v1 > v2   v1 greater than v2."},
                              {270, "v1 < v2   v1 less than v2."},
                              {285, "v1 >= v2  v1 greater than or equal to v2."},
                              {300, "v1 <= v2  v1 less than or equal to v2."}};
    const int32_t blockColours[] = {6, 9, 4, 2, 5};
    for (int line = 0; line < 5; ++line)
        worked::label(20, block[line].y, QString::fromUtf8(block[line].text), blockColours[line], true);
    worked::label(490, 260, QStringLiteral("Example."), NoteColour, false, SmallSize, 1);
    worked::label(490, 280, QStringLiteral("v1 = -(55) : v2 = -(63)"), NoteColour);
}
