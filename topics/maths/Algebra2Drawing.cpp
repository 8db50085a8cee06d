#include "topics/maths/Algebra2.h"
#include "library/WorkedRows.h"
#include "library/WorkedStep.h"

#include "library/DirectedLines.h"
#include "library/Formulas.h"
#include "library/TextPrinting.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"
#include "library/ValuePatterns.h"
#include "library/WorkedText.h"

#include <algorithm>

namespace {

constexpr int32_t NoteColour = 8;
constexpr int16_t NoteSize = 8;
constexpr int16_t RowSize = 10;
constexpr int32_t PageColour = 9;

// A worked row of the drawing area: size 10, bold.
int16_t row(int16_t x, int16_t y, const QString& text, int32_t colour)
{
    return worked::label(x, y, text, colour, true, RowSize);
}

// A remark beside a step, or a line of the editor block.
void note(int16_t x, int16_t y, const QString& text)
{
    worked::label(x, y, text, NoteColour);
}

// The answer worked from the values as typed, in double precision and
// rounded halves away from zero (133056.225 prints 133056.23); `answer`,
// the window's own, tells whether it could be worked out at all.
// The answer is worked in double from the typed values: printed as it
// stands (594140.625 is 594140.63), not read as a single's decimal.
QString answerText(const WorkedResult& answer, double trueAnswer)
{
    return QStringLiteral("= ") + (answer ? worked::exactText(trueAnswer) : answer.failure);
}

} // namespace

double Algebra2::typedA() const
{
    return worked::typedValue(VariableA);
}

double Algebra2::typedB() const
{
    return worked::typedValue(VariableB);
}

double Algebra2::typedC() const
{
    return worked::typedValue(VariableC);
}

// The variables as the picture prints them: as typed (0.1001, not 0.10),
// since the answer's formula names them.
QString Algebra2::textA() const
{
    return worked::typedText(VariableA, decimalText);
}

QString Algebra2::textB() const
{
    return worked::typedText(VariableB, decimalText);
}

QString Algebra2::textC() const
{
    return worked::typedText(VariableC, decimalText);
}

QString Algebra2::withValues(const char* pattern) const
{
    // The page works with the values as typed (0.696, not 0.70), so that
    // its rows give the answer it prints.
    const auto typed = [](double value) { return worked::typedText(value, worked::plainNumber); };
    return worked::withValues(QString::fromUtf8(pattern),
                              {{u'A', typed(VariableA)}, {u'B', typed(VariableB)}, {u'C', typed(VariableC)}});
}

void Algebra2::drawPageFrame(const PageLayout& layout) const
{
    DrawRule(layout.firstRuleY, layout.ruleColour);
    DrawRule(layout.secondRuleY, layout.ruleColour);
    const QString values[] = {QStringLiteral("Variable a = ") + textA(), QStringLiteral("Variable b = ") + textB(),
                              QStringLiteral("Variable c = ") + textC()};
    for (int index = 0; index < layout.variableCount; ++index)
        worked::label(layout.variablesX, static_cast<int16_t>(layout.variablesY + 20 * index), values[index],
                      layout.variablesColour, true, RowSize);
    worked::label(layout.exampleX, layout.exampleY, QStringLiteral("Example."), NoteColour, true, NoteSize, 1);
    worked::label(20, layout.editorExampleY, QStringLiteral("Example."), NoteColour, false, NoteSize, 1);
    note(20, static_cast<int16_t>(layout.editorExampleY + 20), QString::fromUtf8(layout.sampleValues));
    worked::label(layout.editorX, layout.editorY, QStringLiteral("Equation Editor."), NoteColour, false, NoteSize, 1);
}

namespace {

using Join = Algebra2::Join;
using RowItem = Algebra2::RowItem;

// A page row's lines start this far apart, a line after the first this far
// in from the row's start.
constexpr int16_t PageLineStep = 35;
constexpr int16_t WrapIndent = 20;
constexpr int16_t SmallestPageSize = 5;
// The gap before an item that joins the one before it.
constexpr int16_t JoinGap = 10;

// The width of an item as printRow prints it, its gap before it included.
int itemWidth(const RowItem& item, int16_t size, bool bold)
{
    const auto text = [&](const QString& t) { return static_cast<int>(MarkupWidth(t, size, bold).value_or(0)); };
    const int bar = FractionWidth(size, bold, item.numerator, item.denominator).value_or(0);
    switch (item.join) {
    case Join::First: return bar;
    case Join::FirstEquals: return text(QStringLiteral(" = ")) + bar;
    case Join::Times: return JoinGap + text(QStringLiteral(" \u00D7 ")) + bar;
    case Join::Equals: return JoinGap + text(QStringLiteral(" = ")) + bar;
    case Join::Divide: return JoinGap + text(QStringLiteral("\u00F7")) + 1 + bar;
    case Join::Answer: return JoinGap + text(item.numerator);
    }
    return 0;
}

// How a page row prints: its size, and the items that start a line after
// the first.
struct RowLines {
    int16_t size = NoteSize;
    std::vector<std::size_t> lineStarts;
};

// Where a line starting at item `first` begins: the row's x for the first
// line, else its join stands WrapIndent in.
int lineStart(int16_t x, std::size_t first)
{
    return first == 0 ? x : x + WrapIndent - JoinGap;
}

// The row's lines at one size: as many items on each as end inside the
// page, at least one; whether every line does.
std::pair<std::vector<std::size_t>, bool> wrapped(int16_t x, const Algebra2::FractionRow& items, int16_t size, int right)
{
    std::vector<std::size_t> starts;
    bool fits = true;
    std::size_t first = 0;
    int end = x;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int width = itemWidth(items[i], size, false);
        if (i > first && end + width > right) {
            starts.push_back(i);
            first = i;
            end = lineStart(x, i);
        }
        end += width;
        fits = fits && end <= right;
    }
    return {starts, fits};
}

// A page row of long typed values prints smaller where it would run past
// the page's edge, measured piece by piece as it prints, its fractions,
// signs and the gaps between them; where even the smallest size does not
// hold it on one line, it goes on onto lines below, at the largest size at
// which each ends inside the page.
RowLines pageLayout(int16_t x, const Algebra2::FractionRow& items)
{
    const int16_t right = PictureRightEdge(10);
    const auto oneLine = [&](int16_t size) {
        int width = 0;
        for (const RowItem& item : items)
            width += itemWidth(item, size, false);
        return x + width <= right;
    };
    for (int16_t size = NoteSize; size >= SmallestPageSize; --size) {
        if (oneLine(size))
            return {size, {}};
    }
    for (int16_t size = NoteSize; size >= SmallestPageSize; --size) {
        auto [starts, fits] = wrapped(x, items, size, right);
        if (fits || size == SmallestPageSize)
            return {size, std::move(starts)};
    }
    return {};
}

// The y of a row's last line.
int16_t lastLineY(int16_t y, const RowLines& layout)
{
    return static_cast<int16_t>(y + PageLineStep * static_cast<int>(layout.lineStarts.size()));
}

} // namespace

void Algebra2::printPageRows(int pageHeight, int16_t y, const std::vector<FractionRow>& rows)
{
    int wrappedLines = 0;
    {
        const CalculationsPage measuring(*this, pageHeight);
        for (const FractionRow& row : rows)
            wrappedLines += static_cast<int>(pageLayout(10, row).lineStarts.size());
    }
    CalculationsPage page(*this, pageHeight + PageLineStep * wrappedLines);
    for (const FractionRow& row : rows) {
        printRow(10, y, PageColour, true, row);
        y = static_cast<int16_t>(lastLineY(y, pageLayout(10, row)) + PageLineStep);
    }
}

int16_t Algebra2::printRow(int16_t x, int16_t y, int32_t colour, bool onPage, const FractionRow& items)
{
    const bool bold = !onPage;
    const RowLines layout = onPage ? pageLayout(x, items) : RowLines{RowSize, {}};
    const int16_t size = layout.size;
    int16_t end = x;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RowItem& item = items[i];
        if (std::find(layout.lineStarts.begin(), layout.lineStarts.end(), i) != layout.lineStarts.end()) {
            y = static_cast<int16_t>(y + PageLineStep);
            end = static_cast<int16_t>(lineStart(x, i));
        }
        const int32_t ink = onPage ? PageColour : (item.colour >= 0 ? item.colour : colour);
        const auto after = [&end](int gap) { return static_cast<int16_t>(end + gap); };
        switch (item.join) {
        case Join::First:
            end = worked::fraction(x, y, QString(), ink, false, item.numerator, item.denominator, bold, size);
            break;
        case Join::FirstEquals:
            end = worked::fraction(x, y, QString(), ink, true, item.numerator, item.denominator, bold, size);
            break;
        case Join::Times:
            end = worked::fraction(after(JoinGap), y, QStringLiteral(" \u00D7 "), ink, false, item.numerator,
                                   item.denominator, bold, size);
            break;
        case Join::Equals:
            end = worked::fraction(after(JoinGap), y, QString(), ink, true, item.numerator, item.denominator, bold, size);
            break;
        case Join::Divide:
            end = worked::label(after(JoinGap), y, QStringLiteral("\u00F7"), ink, bold, size);
            end = worked::fraction(after(1), y, QString(), ink, false, item.numerator, item.denominator, bold, size);
            break;
        case Join::Answer: end = worked::label(after(JoinGap), y, item.numerator, ink, bold, size); break;
        }
    }
    return end;
}

void Algebra2::DrawAlgebraMultiplication()
{
    drawPageFrame({40, 210, 9, 400, 220, 6, 3, 30, 60, 220, "a = 3 : b = 5 : c = 8", 150, 220});
    const QString answer = answerText(multiplicationAnswer(VariableA, VariableB, VariableC),
                                      -64 * typedA() * typedB() * typedC());
    row(120, 60, QStringLiteral("8a \u00D7 4b \u00D7 (-2c)"), 5);
    row(100, 90, QStringLiteral("= (8 \u00D7 a) \u00D7 (4 \u00D7 b) \u00D7 (-2 \u00D7 c)"), 12);
    row(100, 120, QStringLiteral("= -(8 \u00D7 4 \u00D7 2) \u00D7 a \u00D7 b \u00D7 c"), 4);
    row(100, 150, QStringLiteral("= -64 \u00D7 a \u00D7 b \u00D7 c"), 2);
    row(100, 180, answer, 9);
    note(350, 90, QStringLiteral("Expand equation."));
    note(350, 120, QStringLiteral("Group constants and align variables."));
    note(350, 150, QStringLiteral("Multiply constants."));
    note(150, 240, QStringLiteral("(8 \u00D7 a) \u00D7 (4 \u00D7 b) \u00D7 (-2 \u00D7 c)"));
    note(150, 255, QStringLiteral("-(8 \u00D7 4 \u00D7 2) \u00D7 a \u00D7 b \u00D7 c"));
    note(150, 270, QStringLiteral("-64 \u00D7 a \u00D7 b \u00D7 c"));

    CalculationsPage page(*this, 148);
    worked::calcText(10, 25, withValues("= (8 \u00D7 A) \u00D7 (4 \u00D7 B) \u00D7 (-2 \u00D7 C)"));
    worked::calcText(10, 50, withValues("= -(8 \u00D7 4 \u00D7 2) \u00D7 A \u00D7 B \u00D7 C"));
    worked::calcText(10, 75, withValues("= -64 \u00D7 A \u00D7 B \u00D7 C"));
    worked::calcText(10, 100, answer);
}

void Algebra2::DrawAlgebraDivision()
{
    drawPageFrame({40, 240, 3, 400, 250, 5, 3, 30, 50, 250, "a = 9 : b = 5 : c = 7", 150, 250});
    // The page works its answer from the values, as the drawing does: the
    // rounded texts it shows would give another last digit (2.46 for 2.47).
    const QString answer = answerText(divisionAnswer(VariableA, VariableB, VariableC), 2 * typedA() * typedB());
    printRow(130, 60, 6, false, {{Join::First, QStringLiteral("2a\u00B2b\u00B2c"), QStringLiteral("abc")}});
    printRow(120, 100, 12, false,
             {{Join::FirstEquals, QStringLiteral("2(a \u00D7 a) \u00D7 (b \u00D7 b) \u00D7 c"),
               QStringLiteral("a \u00D7 b \u00D7 c")}});
    row(120, 150, QStringLiteral("= 2 \u00D7 a \u00D7 b"), 4);
    row(120, 180, QStringLiteral("= 2ab"), 2);
    row(120, 210, answer, 9);
    note(200, 130, QStringLiteral("a,b and c cancelled above and below division line."));
    note(400, 100, QStringLiteral("Expand equation."));
    note(400, 150, QStringLiteral("c cancels completely."));
    note(400, 180, QStringLiteral("More compact expression."));
    note(150, 270, QStringLiteral("(2 \u00D7 a^2 \u00D7 b^2 \u00D7 c) / (a \u00D7 b \u00D7 c)"));
    note(150, 285, QStringLiteral("(2 \u00D7 (a \u00D7 a) \u00D7 (b \u00D7 b) \u00D7 c)  / (a \u00D7 b \u00D7 c)"));
    note(150, 300, QStringLiteral("2 \u00D7 a \u00D7 b"));

    CalculationsPage page(*this, 148);
    printRow(10, 25, PageColour, true,
             {{Join::FirstEquals, withValues("2 \u00D7 (A \u00D7 A) \u00D7 (B \u00D7 B) \u00D7 C"),
               withValues("A \u00D7 B \u00D7 C")}});
    worked::calcText(10, 50, withValues("= 2 \u00D7 A \u00D7 B"));
    worked::calcText(10, 75, answer);
}

void Algebra2::DrawAlgebraMultiplicationAndDivision()
{
    drawPageFrame({30, 210, 13, 400, 220, 12, 3, 20, 50, 230, "a = 3 : b = 4 : c = 5", 20, 270});
    const QString answer = answerText(fractionProductAnswer(VariableA, VariableB, VariableC), 9 * typedA() * typedA() / 10);
    printRow(100, 50, 4, false,
             {{Join::First, QStringLiteral("3ab"), QStringLiteral("4c")},
              {Join::Times, QStringLiteral("6a\u00B2c"), QStringLiteral("5ab")}});
    printRow(100, 90, 2, false,
             {{Join::FirstEquals, QStringLiteral("3 \u00D7 a \u00D7 b"), QStringLiteral("4 \u00D7 c")},
              {Join::Times, QStringLiteral("6 \u00D7 a \u00D7 a \u00D7 c"), QStringLiteral("5 \u00D7 a \u00D7 b")}});
    printRow(100, 130, 9, false,
             {{Join::FirstEquals, QStringLiteral("3 \u00D7 a"), QStringLiteral("4")},
              {Join::Times, QStringLiteral("6 \u00D7 a"), QStringLiteral("5")}});
    const int16_t answerEnd = printRow(100, 175, 6, false,
                                       {{Join::FirstEquals, QStringLiteral("18 \u00D7 a \u00D7 a"), QStringLiteral("20")},
                                        {Join::Equals, QStringLiteral("9 \u00D7 a\u00B2"), QStringLiteral("10"), 5},
                                        {Join::Answer, answer, QString(), 1}});
    note(390, 90, QStringLiteral("Equation expanded, more readable."));
    note(390, 130, QStringLiteral("b and c cancel completely."));
    // After the answer however long it prints.
    note(std::max<int16_t>(390, static_cast<int16_t>(answerEnd + 15)), 175, QStringLiteral("Rewritten and simplified."));
    note(20, 290,
         QStringLiteral("((3 \u00D7 a \u00D7 b) / (4 \u00D7 c)) \u00D7 ((6 \u00D7 a^2 \u00D7 c) /(5 \u00D7 a \u00D7 b))"));

    printPageRows(148, 25,
                  {{{Join::FirstEquals, withValues("3 \u00D7 A \u00D7 B"), withValues("4 \u00D7 C")},
                    {Join::Times, withValues("6 \u00D7 A \u00D7 A \u00D7 C"), withValues("5 \u00D7 A \u00D7 B")}},
                   {{Join::FirstEquals, withValues("3 \u00D7 A"), QStringLiteral("4")},
                    {Join::Times, withValues("6 \u00D7 A"), QStringLiteral("5")},
                    {Join::Equals, withValues("18 \u00D7 A \u00D7 A"), QStringLiteral("20")}},
                   {{Join::FirstEquals, withValues("9 \u00D7 A\u00B2"), QStringLiteral("10")}, {Join::Answer, answer}}});
}

void Algebra2::DrawFurtherAlgebraDivision()
{
    drawPageFrame({40, 240, 14, 440, 250, 4, 2, 50, 60, 250, "a = 8 : b = 2", 120, 280});
    const QString answer = answerText(fractionQuotientAnswer(VariableA, VariableB),
                                      (4.0 / 2) / (9 * typedA() * typedB() / 4));
    printRow(130, 60, 6, false,
             {{Join::First, QStringLiteral("4a\u00B2b"), QStringLiteral("2ab")},
              {Join::Divide, QStringLiteral("9(ab)\u00B2"), QStringLiteral("4b")}});
    printRow(120, 100, 2, false,
             {{Join::FirstEquals, QStringLiteral("4 \u00D7 (a \u00D7 a) \u00D7 b"), QStringLiteral("2 \u00D7 a \u00D7 b")},
              {Join::Divide, QStringLiteral("9 \u00D7 ((a \u00D7 b) \u00D7 (a \u00D7 b))"),
               QStringLiteral("4 \u00D7 b")}});
    printRow(120, 130, 12, false,
             {{Join::FirstEquals, QStringLiteral("4 \u00D7 a"), QStringLiteral("2")},
              {Join::Divide, QStringLiteral("9 \u00D7 (a \u00D7 b) \u00D7 a"), QStringLiteral("4")}});
    printRow(120, 170, 6, false,
             {{Join::FirstEquals, QStringLiteral("4 \u00D7 a"), QStringLiteral("2")},
              {Join::Divide, QStringLiteral("9 \u00D7 a\u00B2 \u00D7 b"), QStringLiteral("4")}});
    const int16_t answerEnd = printRow(120, 210, 1, false,
                                       {{Join::FirstEquals, QStringLiteral("4"), QStringLiteral("2")},
                                        {Join::Divide, QStringLiteral("9 \u00D7 a \u00D7 b"), QStringLiteral("4")},
                                        {Join::Answer, answer, QString(), 5}});
    note(350, 48, QStringLiteral("Equation could be written above and"));
    note(350, 60, QStringLiteral("below a line in place of division sign."));
    note(420, 110, QStringLiteral("Expand equation."));
    note(420, 130, QStringLiteral("Simplify by cancelling."));
    note(420, 170, QStringLiteral("Square a, remove brackets."));
    // After the answer however long it prints.
    note(std::max<int16_t>(420, static_cast<int16_t>(answerEnd + 15)), 210, QStringLiteral("Cancel a across \u00F7 sign."));
    note(120, 300,
         QStringLiteral("((4 \u00D7 a^2 \u00D7 b) / (2 \u00D7 a \u00D7 b)) / ((9 \u00D7 (a \u00D7 b)^2) / (4 \u00D7 b))"));

    printPageRows(
        167, 25,
        {{{Join::FirstEquals, withValues("4 \u00D7 (A \u00D7 A) \u00D7 B"), withValues("2 \u00D7 A \u00D7 B")},
          {Join::Divide, withValues("9 \u00D7 ((A \u00D7 B) \u00D7 (A \u00D7 B))"), withValues("4 \u00D7 B")}},
         {{Join::FirstEquals, withValues("4 \u00D7 A"), QStringLiteral("2")},
          {Join::Divide, withValues("9 \u00D7 (A \u00D7 B) \u00D7 A"), QStringLiteral("4")}},
         {{Join::FirstEquals, withValues("4 \u00D7 A"), QStringLiteral("2")},
          {Join::Divide, withValues("9 \u00D7 A\u00B2 \u00D7 B"), QStringLiteral("4")}},
         {{Join::FirstEquals, QStringLiteral("4"), QStringLiteral("2")},
          {Join::Divide, withValues("9 \u00D7 A \u00D7 B"), QStringLiteral("4")},
          {Join::Answer, answer}}});
}
