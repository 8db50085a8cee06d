/*
 * Draws the five sub-topics, each in two parts: the working in letters on the picture, then, once
 * a CalculationsPage has been created, the same steps with the user's numbers.
 * DrawFormulaTransformation lays out its two examples by hand, while drawLikeTerms runs one layout
 * over an entry of the Families table. Text calls return the x where they ended, and the next
 * piece on the row is placed from that, so rows stay in order when a value gets longer. Both
 * functions read VariableA and VariableB once at the start and change neither.
 */
#include "topics/maths/Algebra1.h"
#include "topics/maths/TypedTexts.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextRows.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"

#include <array>
#include <functional>
#include <limits>
#include <optional>

using namespace worked;

namespace {

const QString Times = QStringLiteral(" \u00D7 ");

// ---- Formula transformation ------------------------------------------------

// The step number "1)." of a row, a little below it.
void stepNumber(int16_t y, int step)
{
    label(50, static_cast<int16_t>(y + 2), numberText(static_cast<double>(step)) + QStringLiteral(")."), DarkGrey);
}

// A row of the working: bold, size 10.
int16_t working(int16_t x, int16_t y, const QString& text, int32_t colour)
{
    // The returned x is the end of the text, which callers use to place a fraction, a note or the
    // answers after it.
    return label(x, y, text, colour, true, 10);
}

// A fraction of the working; the end of its bar.
int16_t workingFraction(int16_t x, int16_t y, const QString& name, bool withEquals, const QString& numerator,
                        const QString& denominator, int32_t colour)
{
    // Callers pass an empty name when the fraction follows text already drawn or stands alone, and
    // a name such as "a" when it opens the row.
    return fraction(x, y, name, colour, withEquals, numerator, denominator, true, 10);
}

// "a × b = c/b × b", the working of rows 2 and 3 of the first example.
void multipliedByB(int16_t y, int32_t colour)
{
    // The row is built in three pieces from left to right, each starting from the x returned by
    // the one before, with 10 units between the bar and the last factor.
    const int16_t x = working(100, y, QStringLiteral("a \u00D7 b = "), colour);
    const int16_t end = workingFraction(x, y, QString(), false, QStringLiteral("c"), QStringLiteral("b"), colour);
    working(static_cast<int16_t>(end + 10), y, QStringLiteral("\u00D7 b"), colour);
}

void note(int16_t y, const char* text)
{
    label(275, y, QString::fromUtf8(text), Black);
}

// Three answer pieces from x 275, each 20 units after the one before; long
// values move them left, clear of the working that ends at `after`, and
// close their gaps where they still do not fit in the picture.
void answerLine(int16_t y, int16_t after, std::initializer_list<std::pair<QString, int32_t>> pieces)
{
    // Every piece asks for the same x, 275, and it is the gap that spreads them out. With widths
    // of 60 and 50 for the first two, the starts are 275, 355 and 425.
    QVector<int16_t> wanted;
    QVector<int16_t> widths;
    for (const auto& piece : pieces) {
        wanted << int16_t(275);
        // The width has to be measured in the style in which the label call below draws the piece,
        // or the gaps would come out wrong.
        widths << WidestText({piece.first}, TextSize, false);
    }
    // The pieces may move left only as far as 10 units after the working, and right to 2 units
    // inside the picture's edge.
    const auto left = static_cast<int16_t>(after + 10);
    const auto right = static_cast<int16_t>(clearplace::pictureArea().right() - 2);
    std::optional<QVector<int16_t>> starts = FitColumns(wanted, widths, 20, left, right);
    if (!starts)
        starts = FitColumns(wanted, widths, 8, left, right);
    // The last attempt gives up the right-hand limit but keeps the left one, so very long values
    // may run past the picture instead of covering the working.
    if (!starts)
        starts = FitColumns(wanted, widths, 8, left, std::numeric_limits<int16_t>::max());
    // The fallback list has one entry for each piece, so the index in the loop below stays in
    // range.
    const QVector<int16_t> at = starts.value_or(wanted);
    qsizetype k = 0;
    for (const auto& [text, colour] : pieces)
        label(at[k++], y, text, colour);
}

// ---- Like terms ---------------------------------------------------------------

// One working row: its text and colour, and its note in grey beside it,
// `gap` units after the text's end.
struct WorkingRow {
    const char* text;
    int32_t colour;
    // Null means that the row has no note, and rowWithNote then draws the text alone.
    const char* note = nullptr;
    // Rows with long text give 20 or 10 instead, which starts the note further left.
    int16_t gap = 40;
};

// What one like-terms sub-topic shows; "{A}" and "{B}" stand for the values
// on the calculations page.
struct LikeTerms {
    // Used for both rules, the one above the example and the one below the result.
    int32_t ruleColour;
    int32_t valueColour;
    // These two flags decide whether the value of a or b is printed on the picture. They should
    // agree with the letters in the example and with the buttons offered for the sub-topic.
    bool showsA;
    bool showsB;
    bool boldExampleHeading;
    const char* example;
    int32_t exampleColour;
    std::array<WorkingRow, 3> rows; // the rows at y 90, 120, 150
    const char* resultNote;         // beside the result row; none when null
    // Fixed text for the printed example; it does not follow the values the user has entered.
    const char* exampleValues;
    // Printed exactly as written, in letters, so these lines hold no placeholders, unlike the page
    // lines below.
    std::array<const char*, 3> editor;
    std::array<const char*, 3> page;
    // Takes both values even where the expression uses one, so that all entries can share a single
    // function type. It is the only part of an entry that is calculated; the rest is text.
    double (*formula)(double a, double b);
};

// The entry at index 0 belongs to sub-topic 1, and so on up to sub-topic 4. Nothing ties the texts
// to the formula, so a changed coefficient has to be changed in the example, the rows, the editor
// lines, the page lines and the lambda together. With the defaults a = 9 and b = 6 the four
// formulas give 102, -12, 63 and 87; the first is 8 × 9 + 5 × 6.
const LikeTerms Families[] = {
    {Red, DarkBlue, true, true, true, "8a + b + 4b", DarkMagenta,
     {{{"= (8 \u00D7 a) + (1 \u00D7 b) + (4 \u00D7 b)", DarkGreen, "Insert brackets and multiplication signs.", 20},
       {"= (8 \u00D7 a) + (1 + 4)b", DarkRed, "group constants leaving variable b outside the brackets.", 10},
       {"= 8a + 5b", DarkYellow}}},
     nullptr, "a = 7 : b = 3",
     {"(8 \u00D7 a) + (1 \u00D7 b) + (4 \u00D7 b)", "(8 \u00D7 a) + (1 + 4) \u00D7 b", "8 \u00D7 a + 5 \u00D7 b"},
     {"= (8 \u00D7 {A} ) + (1 \u00D7 {B}) + (4 \u00D7 {B})", "= (8 \u00D7 {A} ) + (1 + 4) \u00D7 {B}",
      "= 8 \u00D7 {A} + 5 \u00D7 {B}"},
     [](double a, double b) { return 8 * a + 5 * b; }},
    {Blue, DarkMagenta, false, true, true, "7b - 9b", Red,
     {{{"= (7 \u00D7 b) - (9 \u00D7 b)", DarkGreen, "Insert brackets and multiplication signs."},
       {"= (7 - 9)b", DarkRed, "group constants leaving variable b outside the brackets."},
       {"= -2b", DarkYellow, "subtracting the constants results in a negative value."}}},
     "apply sign rules to multiplication.", "b = 12",
     {"(7 \u00D7 b) - (9 \u00D7 b)", "(7 - 9) \u00D7 b", "-2 \u00D7 b"},
     {"= (7 \u00D7 {B}) - (9 \u00D7 {B})", "= (7 - 9) \u00D7 {B}", "= -2 \u00D7 {B}"},
     [](double, double b) { return 7 * b - 9 * b; }},
    {DarkMagenta, DarkYellow, true, false, true, "8a + 3a - 4a", DarkGreen,
     {{{"= (8 \u00D7 a) + (3 \u00D7 a) - (4 \u00D7 a)", Red, "Insert brackets and multiplication signs.", 20},
       {"= (8 + 3 - 4)a", DarkRed, "group constants leaving variable a outside the brackets."},
       {"= 7a", DarkGreen, "calculate constant values and remove brackets."}}},
     "apply sign rules to multiplication.", "a = 7",
     {"(8 \u00D7 a) + (3 \u00D7 a) - (4 \u00D7 a)", "(8 + 3 - 4) \u00D7 a", "7 \u00D7 a"},
     {"= (8 \u00D7 {A} ) + (3 \u00D7 {A} ) - (4 \u00D7 {A})", "= (8 + 3 - 4) \u00D7 {A}", "= 7 \u00D7 {A}"},
     [](double a, double) { return 7 * a; }},
    {DarkGreen, Red, true, true, false, "7a - 2b + 4a", DarkRed,
     {{{"= (7 \u00D7 a) - (2 \u00D7 b) + (4 \u00D7 a)", DarkGreen, "Insert brackets and multiplication signs.", 20},
       {"= (7 + 4)a - 2b", DarkBlue, "group constants leaving variable a outside the brackets."},
       {"= 11a - 2b", Blue, "add constant values and remove brackets."}}},
     "apply sign rules to multiplication before subtracting.", "a = 7 : b = 2",
     {"(7 \u00D7 a) - (2 \u00D7 b) + (4 \u00D7 a)", "(7 + 4) \u00D7 a - 2 \u00D7 b", "11 \u00D7 a - 2 \u00D7 b"},
     {"= (7 \u00D7 {A} ) - (2 \u00D7 {B}) + (4 \u00D7 {A})", "= (7 + 4) \u00D7 {A} - 2 \u00D7 {B}",
      "= 11 \u00D7 {A} - 2 \u00D7 {B}"},
     [](double a, double b) { return 7 * a - 2 * b + 4 * a; }},
};

// A row's text, then its note in grey `gap` units after it.
void rowWithNote(int16_t y, const QString& text, int32_t colour, const char* noteText, int16_t gap)
{
    // The note follows the real end of the text, so a long result pushes its note to the right.
    // Text ending at 260 with a gap of 20 puts the note at 280.
    const int16_t end = working(120, y, text, colour);
    if (noteText)
        label(static_cast<int16_t>(end + gap), y, QString::fromUtf8(noteText), DarkGrey, false, 7);
}

} // namespace

void Algebra1::DrawFormulaTransformation()
{
    // The sides as typed, every figure shown (2.655, not 2.66); the area is
    // their product, printed by the display rule, halves away from zero
    // (2.50 x 1.31 = 3.28).
    const double a = VariableA;
    const double b = VariableB;
    // The lambda reads its operands in the order of the list, so v[0] is a and v[1] is b, and the
    // operand texts used further down come back in that order. The plain product a * b is passed
    // as well. The defaults give 9 × 6 = 54.
    const StepTexts product = step({typed(a), typed(b)}, [](const double* v) { return v[0] * v[1]; }, a * b);
    const QString sideA = typedtext::length(a);
    const QString sideB = typedtext::length(b);
    // The picture's area comes from trueResult, while the calculations page below uses the step's
    // own result text. The raised 2 is added after the length text to turn its unit into a square
    // one.
    const QString area = exactText(product.trueResult, lengthText) + QStringLiteral("\u00B2");

    // Example 1: c the subject.
    label(20, 5, QStringLiteral("Example 1. Transpose the formula to make c the subject."), DarkBlue, true);
    stepNumber(30, 1);
    workingFraction(100, 30, QStringLiteral("a"), true, QStringLiteral("c"), QStringLiteral("b"), Red);
    label(270, 25, QStringLiteral("Area of rectangle c = length side a \u00D7 length side b"), Black, true);
    stepNumber(60, 2);
    multipliedByB(60, Blue);
    note(60, "Multiply L.H.S and R.H.S by b.");
    stepNumber(90, 3);
    multipliedByB(90, DarkGreen);
    note(90, "Cancel variables b on R.H.S.");
    stepNumber(120, 4);
    working(100, 120, QStringLiteral("a \u00D7 b = c"), DarkMagenta);
    note(120, "Rewrite with the subject on the L.H.S.");
    stepNumber(150, 5);
    const int16_t subjectEnd = working(100, 150, QStringLiteral("c = a \u00D7 b"), DarkBlue);
    // The subject of the formula comes first and in the row's colour, with the two known values
    // after it in grey. The end of the working is passed on so that long values cannot slide over
    // it.
    answerLine(150, subjectEnd, {{QStringLiteral("Area c = ") + area, DarkBlue},
                     {QStringLiteral("Side a = ") + sideA, DarkGrey},
                     {QStringLiteral("Side b = ") + sideB, DarkGrey}});
    DrawRule(170, DarkGreen);

    // Example 2: b the subject.
    label(20, 175, QStringLiteral("Example 2. Now to make b the subject."), DarkRed, true);
    stepNumber(210, 1);
    working(100, 210, QStringLiteral("a \u00D7 b = c"), DarkMagenta);
    note(210, "From line 4. above.");
    stepNumber(240, 2);
    // Both sides are divided by a, so the row is two fractions side by side, and the second is
    // placed from the end of the first bar.
    const int16_t end = workingFraction(92, 240, QString(), false, QStringLiteral("a \u00D7 b"), QStringLiteral("a"),
                                        DarkCyan);
    workingFraction(static_cast<int16_t>(end + 10), 240, QString(), true, QStringLiteral("c"), QStringLiteral("a"),
                    DarkCyan);
    note(240, "Divide L.H.S and R.H.S by a and cancel.");
    stepNumber(270, 3);
    const int16_t quotientEnd
        = workingFraction(100, 270, QStringLiteral("b"), true, QStringLiteral("c"), QStringLiteral("a"), DarkRed);
    answerLine(270, quotientEnd, {{QStringLiteral("Side b = ") + sideB, DarkRed},
                     {QStringLiteral("Area c = ") + area, DarkGrey},
                     {QStringLiteral("Side a = ") + sideA, DarkGrey}});

    // The same steps with the user's numbers.
    CalculationsPage page(*this, 300);
    // These are references into product, so product has to stay alive until the last row of the
    // page has been drawn.
    const QString& A = product.operands[0];
    const QString& B = product.operands[1];
    const QString& C = product.result;
    // Step 1 in numbers: a = c/b, which with the defaults reads 9 = 54/6.
    calcFraction(10, 30, QStringLiteral("1).  ") + A, true, C, B);
    // Steps 2 and 3 differ on the picture only in colour and note, so one loop writes the same
    // numbers for both: 9 × 6 = 54/6 × 6.
    for (const auto& [y, step] : {std::pair<int16_t, const char*>{60, "2).  "}, {90, "3).  "}}) {
        const int16_t x = calcText(10, y, QString::fromUtf8(step) + A + Times + B + QStringLiteral(" = "));
        const int16_t barEnd = calcFraction(x, y, QString(), false, C, B);
        calcText(static_cast<int16_t>(barEnd + 10), y, QStringLiteral("\u00D7 ") + B);
    }
    calcText(10, 120, QStringLiteral("4).  ") + A + Times + B + QStringLiteral(" = ") + C);
    calcText(10, 150, QStringLiteral("5).  ") + C + QStringLiteral(" = ") + A + Times + B);
    DrawLine(0, 10, 180, 0, 390, 0, Red);
    // The second example starts again from the product and is numbered from 1 as on the picture.
    // With the defaults its rows read 9 × 6 = 54, then 9 × 6 over 9 = 54/9, then 6 = 54/9.
    calcText(10, 190, QStringLiteral("1).  ") + A + Times + B + QStringLiteral(" = ") + C);
    const int16_t barEnd = calcFraction(10, 220, QStringLiteral("2).  "), false, A + Times + B, A);
    calcFraction(static_cast<int16_t>(barEnd + 10), 220, QString(), true, C, A);
    calcFraction(10, 250, QStringLiteral("3).   ") + B, true, C, A);
}

void Algebra1::drawLikeTerms(int subTopic)
{
    // Families has four entries and is indexed with the number minus 1, so anything else has to
    // stop here before the lookup.
    if (subTopic < 1 || subTopic > 4)
        return;
    const LikeTerms& f = Families[subTopic - 1];
    const double a = VariableA;
    const double b = VariableB;
    // The values with every figure typed (2.655, not 2.66), so that the
    // page's rows give the result printed.
    const QString A = typedText(a, plainNumber);
    const QString B = typedText(b, plainNumber);
    // The value of the expression, or the house rule's word when it leaves
    // the single range.
    const QString R = resultNumber(singleResult(static_cast<double>(f.formula(a, b))));

    DrawRule(40, f.ruleColour);
    DrawRule(210, f.ruleColour);
    if (f.showsA)
        label(350, 220, QStringLiteral("Variable a = ") + A, f.valueColour, true, 10);
    if (f.showsB)
        label(350, 250, QStringLiteral("Variable b = ") + B, f.valueColour, true, 10);
    label(50, 60, QStringLiteral("Example."), DarkGrey, f.boldExampleHeading);
    working(135, 60, QString::fromUtf8(f.example), f.exampleColour);

    int16_t y = 90;
    // The three rows fall at y 90, 120 and 150, which leaves 180 free for the result. A fourth row
    // would run into it.
    for (const WorkingRow& row : f.rows) {
        rowWithNote(y, QString::fromUtf8(row.text), row.colour, row.note, row.gap);
        y = static_cast<int16_t>(y + 30);
    }
    // The third row of this entry has no note in the table because its remark takes two lines, and
    // a table note is a single line. They sit at y 149 and 160, beside the row at 150.
    if (subTopic == 1) {
        label(220, 149, QStringLiteral("Carry out calculation as mixed variables"), DarkGrey, false, 7);
        label(220, 160, QStringLiteral("cannot be simplified further."), DarkGrey, false, 7);
    }
    // The colour of the result is chosen here and not in the table: sub-topic 4 differs from the
    // other three.
    rowWithNote(180, QStringLiteral("= ") + R, subTopic == 4 ? DarkMagenta : Blue, f.resultNote, 40);

    mensuration::printExample({{50, 220, "Example.", true},
                               {50, 240, f.exampleValues},
                               {150, 220, "Equation Editor.", true},
                               {150, 240, f.editor[0]},
                               {150, 255, f.editor[1]},
                               {150, 270, f.editor[2]}});

    CalculationsPage page(*this, 148);
    y = 25;
    // Each placeholder is replaced by the typed value, so "= 8 × {A} + 5 × {B}" becomes "= 8 × 9 +
    // 5 × 6" with the defaults. The lines take y 25, 50 and 75, and the result follows at 100.
    for (const char* line : f.page) {
        calcText(10, y, filled(line, {{"A", A}, {"B", B}}));
        y = static_cast<int16_t>(y + 25);
    }
    // The same text as on the picture, so the two results cannot disagree.
    calcText(10, 100, QStringLiteral("= ") + R);
}
