/*
 * Draws the five pages on the laws of arithmetic. Four of them are described by the Pages table
 * and drawn by drawLawPage(), which the small Draw methods call with their index; the distributive
 * page has its own method because its rows show an extra step. Both routes print the common parts
 * through drawPageFrame(), take their numbers from resultsOf() and pass each result through
 * shown(), which decides between the answer and "?". Nothing is stored between calls, so a redraw
 * follows the current values and answer mode.
 */
#include "topics/maths/Laws.h"
#include "library/WorkedStep.h"

#include "library/DirectedLines.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/ValuePatterns.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int32_t NoteColour = 8;
constexpr int16_t NoteSize = 8;
constexpr int16_t ValueSize = 10;
constexpr int16_t HeadingSize = 14;

// One worked row: the expression with A, B and C standing for the values,
// the result shown after it and the colours.
struct LawRow {
    // An absolute height on the page, already including the offset of the second section.
    int16_t y;
    int32_t colour;
    // Null marks an unused row and ends the section.
    const char* expression;
    // A pointer to a member of Results, so that the constant table can name a result before there
    // are any values; drawLawPage() applies it to the results it has just worked out.
    WorkedResult Laws::Results::*result;
    int32_t answerColour;
};

// One section: a heading over a rule, the law in letters and its rows.
struct LawSection {
    const char* heading;
    int32_t headingColour;
    const char* law;
    int32_t lawColour;
    // Room for three rows. A section that lists two leaves the third zero-initialised, and its
    // null expression stops the drawing loop.
    LawRow rows[3];
};

struct LawPage {
    // The second line may be null, which leaves the statement at one line.
    const char* statement[2];
    int32_t valueColour;
    LawSection sections[2];
    // The example values first, then two expressions as they are typed in the Equation Editor.
    const char* example[3];
    bool notEqualLegend;
};

using R = Laws::Results;

// Indexed by the page number given to drawLawPage(). On pages 0 and 2 the rows of a section share
// one result because the law holds; on pages 1 and 3 each row names its own, since the order or
// the brackets change the answer.
const LawPage Pages[] = {
    {{"No matter where brackets are placed", "the result is always the same."},
     4,
     {{"Addition.",
       6,
       "a + (b + c) = (a + b) + c",
       5,
       {{110, 2, "A + (B + C) =", &R::sum, 2}, {150, 12, "(A + B) + C =", &R::sum, 12}}},
      {"Multiplication.",
       9,
       "a(bc) = (ab)c",
       6,
       {{210, 1, "A \u00D7 (B \u00D7 C) =", &R::product, 1}, {250, 5, "(A \u00D7 B) \u00D7 C =", &R::product, 5}}}},
     {"a = 55 : b = 63 : c = 25", "a + (b + c)", "(a \u00D7 b) \u00D7 c"},
     false},
    {{"The placing of brackets affect the result.", "Variables inside the brackets are calculated first."},
     4,
     {{"Subtraction.",
       6,
       "a - (b - c) <> (a - b) - c",
       5,
       {{110, 2, "A - (B - C) =", &R::bracketedRight, 2}, {150, 12, "(A - B) - C =", &R::bracketedLeft, 12}}},
      {"Division.",
       9,
       "a \u00F7 (b \u00F7 c) <> (a \u00F7 b) \u00F7 c",
       6,
       {{210, 1, "A \u00F7 (B \u00F7 C) =", &R::quotientRight, 1},
        {250, 5, "(A \u00F7 B) \u00F7 C =", &R::quotientLeft, 5}}}},
     {"a = 5 : b = 8 : c = 9", "a - (b - c)", "(a / b) / c"},
     true},
    {{"Numbers can be added or multiplied in any order.", nullptr},
     5,
     {{"Addition.",
       6,
       "a + b + c = c + b + a = a + c + b",
       12,
       {{120, 2, "A + B + C =", &R::sum, 9}, {140, 2, "C + B + A =", &R::sum, 9}, {160, 2, "A + C + B =", &R::sum, 9}}},
      {"Multiplication.",
       3,
       "a \u00D7 b \u00D7 c = c \u00D7 b \u00D7 a = a \u00D7 c \u00D7 b",
       4,
       {{220, 1, "A \u00D7 B \u00D7 C =", &R::product, 12},
        {240, 1, "C \u00D7 B \u00D7 A =", &R::product, 12},
        {260, 1, "A \u00D7 C \u00D7 B =", &R::product, 12}}}},
     {"a = 15 : b = 17 : c = 3", "c + a + b", "a \u00D7 c \u00D7 b"},
     false},
    {{"Subtraction and Division must only be.", "carried out in the stated order."},
     4,
     {{"Subtraction.",
       6,
       "a - b - c <> c - a - b",
       4,
       {{110, 2, "A - B - C =", &R::bracketedLeft, 9}, {130, 2, "C - B - A =", &R::reversedDifference, 9}}},
      {"Division.",
       3,
       "a \u00F7 b \u00F7 c <> c \u00F7 b \u00F7 a",
       5,
       {{210, 1, "A \u00F7 B \u00F7 C =", &R::quotientLeft, 12},
        {230, 1, "C \u00F7 B \u00F7 A =", &R::reversedQuotient, 12}}}},
     {"a = 9 : b = 23 : c = 16", "c - b - a", "a / c / b"},
     true},
};

// An expression with the letters A, B and C replaced by the value texts.
QString withValues(const char* expression, const QString& a, const QString& b, const QString& c)
{
    // Only the capitals are placeholders, which is why the rows are written with A, B and C and
    // the laws in small letters. With 12, 3 and 4, "A - (B - C) =" becomes "12 - (3 - 4) =".
    return worked::withValues(QString::fromUtf8(expression), {{u'A', a}, {u'B', b}, {u'C', c}});
}

} // namespace

void Laws::DrawAssociativeLaws()
{
    drawLawPage(0);
}

void Laws::DrawNonAssociativeLaws()
{
    drawLawPage(1);
}

void Laws::DrawCommutativeLaws()
{
    drawLawPage(2);
}

void Laws::DrawNonCommutativeLaws()
{
    drawLawPage(3);
}

// Used both for measuring a row and for printing it, so the width always belongs to the text that
// appears.
QString Laws::shown(const WorkedResult& result) const
{
    return answersShown() ? resultText(result, decimalText) : QStringLiteral("?");
}

// The example is taken as a reference to an array of exactly three, so a list of another length
// does not compile.
void Laws::drawPageFrame(const char* first, const char* second, int32_t valueColour, const char* const (&example)[3])
{
    worked::label(20, 15, QString::fromUtf8(first), NoteColour);
    if (second)
        worked::label(20, 25, QString::fromUtf8(second), NoteColour);
    worked::label(350, 20, QStringLiteral("Variable a = ") + decimalText(ValueA), valueColour, true, ValueSize);
    worked::label(350, 40, QStringLiteral("Variable b = ") + decimalText(ValueB), valueColour, true, ValueSize);
    worked::label(350, 60, QStringLiteral("Variable c = ") + decimalText(ValueC), valueColour, true, ValueSize);

    worked::label(450, 200, QStringLiteral("Example."), NoteColour, false, NoteSize, 1);
    worked::label(450, 220, QString::fromUtf8(example[0]), NoteColour);
    worked::label(450, 240, QStringLiteral("Equation Editor."), NoteColour, false, NoteSize, 1);
    worked::label(450, 260, QString::fromUtf8(example[1]), NoteColour);
    worked::label(450, 280, QString::fromUtf8(example[2]), NoteColour);
}

void Laws::drawLawPage(int page)
{
    // The index is not checked; the callers pass 0 to 3.
    const LawPage& p = Pages[page];
    drawPageFrame(p.statement[0], p.statement[1], p.valueColour, p.example);

    const Results results = resultsOf(ValueA, ValueB, ValueC);
    const QString a = decimalText(ValueA);
    const QString b = decimalText(ValueB);
    const QString c = decimalText(ValueC);
    for (int index = 0; index < 2; ++index) {
        const LawSection& section = p.sections[index];
        // Moves the heading, rule and law of the second section down by 100, to 162, 190 and 195.
        // The rows are not moved, as their heights are absolute.
        const int16_t top = index == 0 ? 0 : 100;
        worked::label(20, static_cast<int16_t>(62 + top), QString::fromUtf8(section.heading), section.headingColour,
                      true, HeadingSize);
        DrawRule(static_cast<int16_t>(90 + top), section.headingColour);
        worked::label(20, static_cast<int16_t>(95 + top), QString::fromUtf8(section.law), section.lawColour, true,
                      ValueSize);
        for (const LawRow& row : section.rows) {
            if (!row.expression)
                break;
            // A row starts 200 units in, or further left where long values
            // would run it into the example block at 450.
            const QString expression = withValues(row.expression, a, b, c);
            // Measured at the size and weight used for printing, with the result included, because
            // the whole row has to fit. No value means the width could not be found.
            const std::optional<int16_t> wide = MarkupWidth(expression + QStringLiteral(" ") + shown(results.*row.result),
                                                            ValueSize, true);
            // A row level with the next section's heading starts after it.
            int16_t leftmost = 20;
            // The next heading stands at 162, so rows of the first section below 142 share its
            // level: those at 150 and 160, but not the one at 140.
            if (index == 0 && row.y > 162 - 20) {
                const QString next = QString::fromUtf8(p.sections[1].heading);
                // Starts 8 units after the heading, taking 160 as its width if it cannot be
                // measured. The limit of 200 also keeps the lower bound of the clamp below from
                // exceeding its upper one, which std::clamp does not allow.
                leftmost = static_cast<int16_t>(
                    std::min(200, 20 + MarkupWidth(next, HeadingSize, true).value_or(160) + 8));
            }
            // A row 180 wide could start at 260 and is held at 200; one 300 wide starts at 140;
            // one 430 wide would start at 10 and stops at leftmost.
            const int16_t x =
                wide ? static_cast<int16_t>(std::clamp<int>(440 - *wide, leftmost, 200)) : int16_t{200};
            // label() returns where the text ended, and the result follows 5 units later in its
            // own colour.
            const int16_t end = worked::label(x, row.y, expression, row.colour, true, ValueSize);
            worked::label(static_cast<int16_t>(end + 5), row.y, shown(results.*row.result), row.answerColour, true,
                          ValueSize);
        }
    }
    if (p.notEqualLegend) {
        const int16_t end = worked::label(20, 297, QStringLiteral("<>"), NoteColour, false, ValueSize);
        worked::label(static_cast<int16_t>(end + 5), 300, QStringLiteral("means NOT equal to."), NoteColour, false, 7);
    }
}

// Both rows print the same result, as a(b + c) and (b + c)a are equal; for 12, 3 and 4 it is 84.
void Laws::DrawDistributiveLaws()
{
    constexpr const char* Example[3] = {"a = 75 : b = 18 : c = 92", "a \u00D7 (b + c)", "a \u00D7 b + a \u00D7 c"};
    drawPageFrame("Numbers inside the brackets are multiplied", "by the number outside the brackets.", 9, Example);

    worked::label(20, 60, QStringLiteral("Multiplication and Addition."), 6, true, HeadingSize);
    DrawRule(90, 6);
    worked::label(20, 95, QStringLiteral("a(b + c) = ab + ac"), 12, true, ValueSize);
    worked::label(20, 115, QStringLiteral("(b + c)a = ba + ca"), 1, true, ValueSize);

    const WorkedResult distributed = resultsOf(ValueA, ValueB, ValueC).distributed;
    const QString a = numberText(ValueA);
    const QString b = numberText(ValueB);
    const QString c = numberText(ValueC);
    // Local to this method, where it hides the Row type that the class uses for its sub-topics.
    struct Row {
        int16_t y;
        int32_t colour;
        const char* expression;
        // The expanded form, printed only in answer mode.
        const char* middle;
    };
    const Row rows[] = {{150, 12, "A \u00D7 (B + C ) =", "A \u00D7 B + A \u00D7 C ="},
                        {180, 1, "(B + C) \u00D7 A =", "B \u00D7 A + C \u00D7 A ="}};
    for (const Row& row : rows) {
        int16_t end = worked::label(100, row.y, withValues(row.expression, a, b, c), row.colour, true, ValueSize);
        // The expansion moves end along, so the result comes after it. With 12, 3 and 4 the first
        // row then runs from 12 × (3 + 4) through 12 × 3 + 12 × 4 to 84; otherwise "?" directly
        // follows the first expression.
        if (answersShown())
            end = worked::label(static_cast<int16_t>(end + 5), row.y, withValues(row.middle, a, b, c), row.colour,
                                true, ValueSize);
        worked::label(static_cast<int16_t>(end + 5), row.y, shown(distributed), row.colour, true, ValueSize);
    }
}
