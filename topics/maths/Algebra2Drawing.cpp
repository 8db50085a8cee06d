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

int16_t Algebra2::printRow(int16_t x, int16_t y, int32_t colour, bool onPage, std::initializer_list<RowItem> items)
{
    const bool bold = !onPage;
    // A page row of long typed values prints smaller where it would run
    // past the page's edge: measured piece by piece as it prints, its
    // fractions, signs and the gaps between them.
    int16_t size = onPage ? NoteSize : RowSize;
    if (onPage) {
        const auto rowWidth = [&](int16_t at) {
            const auto text = [&](const QString& t) { return static_cast<int>(MarkupWidth(t, at, bold).value_or(0)); };
            int width = 0;
            for (const RowItem& item : items) {
                const int bar = FractionWidth(at, bold, item.numerator, item.denominator).value_or(0);
                switch (item.join) {
                case Join::First: width += bar; break;
                case Join::FirstEquals: width += text(QStringLiteral(" = ")) + bar; break;
                case Join::Times: width += 10 + text(QStringLiteral(" \u00D7 ")) + bar; break;
                case Join::Equals: width += 10 + text(QStringLiteral(" = ")) + bar; break;
                case Join::Divide: width += 10 + text(QStringLiteral("\u00F7")) + 1 + bar; break;
                case Join::Answer: width += 10 + text(item.numerator); break;
                }
            }
            return width;
        };
        const int16_t right = PictureRightEdge(10);
        while (size > 5 && x + rowWidth(size) > right)
            --size;
    }
    int16_t end = x;
    for (const RowItem& item : items) {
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
            end = worked::fraction(after(10), y, QStringLiteral(" \u00D7 "), ink, false, item.numerator,
                                   item.denominator, bold, size);
            break;
        case Join::Equals:
            end = worked::fraction(after(10), y, QString(), ink, true, item.numerator, item.denominator, bold, size);
            break;
        case Join::Divide:
            end = worked::label(after(10), y, QStringLiteral("\u00F7"), ink, bold, size);
            end = worked::fraction(after(1), y, QString(), ink, false, item.numerator, item.denominator, bold, size);
            break;
        case Join::Answer: end = worked::label(after(10), y, item.numerator, ink, bold, size); break;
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
    const QString answer = answerText(divisionAnswer(VariableA, VariableB), 2 * typedA() * typedB());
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
    const QString answer = answerText(fractionProductAnswer(VariableA), 9 * typedA() * typedA() / 10);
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

    CalculationsPage page(*this, 148);
    printRow(10, 25, PageColour, true,
             {{Join::FirstEquals, withValues("3 \u00D7 A \u00D7 B"), withValues("4 \u00D7 C")},
              {Join::Times, withValues("6 \u00D7 A \u00D7 A \u00D7 C"), withValues("5 \u00D7 A \u00D7 B")}});
    printRow(10, 60, PageColour, true,
             {{Join::FirstEquals, withValues("3 \u00D7 A"), QStringLiteral("4")},
              {Join::Times, withValues("6 \u00D7 A"), QStringLiteral("5")},
              {Join::Equals, withValues("18 \u00D7 A \u00D7 A"), QStringLiteral("20")}});
    printRow(10, 95, PageColour, true,
             {{Join::FirstEquals, withValues("9 \u00D7 A\u00B2"), QStringLiteral("10")}, {Join::Answer, answer}});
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

    CalculationsPage page(*this, 167);
    printRow(10, 25, PageColour, true,
             {{Join::FirstEquals, withValues("4 \u00D7 (A \u00D7 A) \u00D7 B"), withValues("2 \u00D7 A \u00D7 B")},
              {Join::Divide, withValues("9 \u00D7 ((A \u00D7 B) \u00D7 (A \u00D7 B))"), withValues("4 \u00D7 B")}});
    printRow(10, 60, PageColour, true,
             {{Join::FirstEquals, withValues("4 \u00D7 A"), QStringLiteral("2")},
              {Join::Divide, withValues("9 \u00D7 (A \u00D7 B) \u00D7 A"), QStringLiteral("4")}});
    printRow(10, 95, PageColour, true,
             {{Join::FirstEquals, withValues("4 \u00D7 A"), QStringLiteral("2")},
              {Join::Divide, withValues("9 \u00D7 A\u00B2 \u00D7 B"), QStringLiteral("4")}});
    printRow(10, 130, PageColour, true,
             {{Join::FirstEquals, QStringLiteral("4"), QStringLiteral("2")},
              {Join::Divide, withValues("9 \u00D7 A \u00D7 B"), QStringLiteral("4")},
              {Join::Answer, answer}});
}
