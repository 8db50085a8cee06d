/*
 * Paints the six worked examples, each as lines of algebra with the same steps written in numbers.
 * drawSubTopic() reads once whether answers are shown and passes that flag to one method per
 * sub-topic. That method draws the rules and the row of values, then gives printRows() a constant
 * table together with the texts for its placeholders. The tables hold the wording and positions,
 * while the methods hold the arithmetic, so a changed expression must be changed in its table, its
 * value formula and its Equation Editor example.
 */
#include "topics/maths/Simplifying.h"
#include "topics/maths/TypedTexts.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Mensuration.h"
#include "library/SingleSteps.h"
#include "library/TextRows.h"
#include "library/UnitText.h"
#include "shell/ShellState.h"

#include <algorithm>

using namespace worked;

namespace {

using mensuration::printExample;

// The value of an expression for the user's letters, as the value line
// shows it: "= 350", "= (-138)", or the house rule's word.
QString valueLine(double value)
{
    // Callers work the expression out in double and pass one number; singleResult() and
    // resultNumber() then settle how it is rounded and worded, so each page shows its value in the
    // same way.
    return QStringLiteral("= ") + resultNumber(singleResult(value));
}

// Placeholders in braces are filled in by the caller: {a} and {c} with the typed values, {v} with
// the finished value line. AnswerRow marks the numeric version of a step, printed at the same
// height as its algebra. The two middle terms, 8ac and 5ca, merge into 13ca. With a = 5 and c = 3
// the first line is 8 × 5 × 8 + 5 × 3 × 2 = 350, and the third is 200 + 195 - 45 = 350.
const TextRow Brackets1[] = {
    {20, 70, DarkRed, 8, Bold, "8a(a + c) + 5c(a - c)"},
    {20, 100, DarkBlue, 8, Bold, "= 8a\u00B2 + 8ac + 5ca - 5c\u00B2"},
    {20, 130, DarkGreen, 8, Bold, "= 8a\u00B2 + 13ca - 5c\u00B2"},
    {20, 160, DarkYellow, 8, Bold, "{v}"},
    {180, 70, Black, 8, Plain, "= 8 \u00D7 {a} \u00D7 ({a} + {c}) + 5 \u00D7 {c} \u00D7 ({a} - {c})", AnswerRow},
    {180, 100, Black, 8, Plain,
     "= 8 \u00D7 {a} \u00D7 {a} + 8 \u00D7 {a} \u00D7 {c} + 5 \u00D7 {c} \u00D7 {a} - 5 \u00D7 {c} \u00D7 {c}",
     AnswerRow},
    {180, 130, Black, 8, Plain, "= 8 \u00D7 {a} \u00D7 {a} + 13 \u00D7 {c} \u00D7 {a} - 5 \u00D7 {c} \u00D7 {c}",
     AnswerRow},
    {20, 245, Black, 8, Plain, "Following the rules for indices and distributive law."},
    {20, 260, Black, 8, Plain, "Multiply out the brackets."},
};

// The minus in front of 4a turns -4a × -a into +4a², and 7ba - 4ab leaves 3ab. With a = 5 and b =
// 7 the first line is 49 × (-2) - 20 × 2 = -138, and the last is 105 - 343 + 100 = -138.
const TextRow Brackets2[] = {
    {20, 70, DarkRed, 8, Bold, "7b(a - b) - 4a(b - a)"},
    {180, 70, Black, 8, Plain, "= 7 \u00D7 {b} \u00D7 ({a} - {b}) - 4 \u00D7 {a} \u00D7 ({b} - {a})", AnswerRow},
    {20, 100, DarkBlue, 8, Bold, "= 7ba - 7b\u00B2 - 4ab + 4a\u00B2"},
    {180, 100, Black, 8, Plain,
     "= 7 \u00D7 {b} \u00D7 {a} - 7 \u00D7 {b} \u00D7 {b} - 4 \u00D7 {a} \u00D7 {b} + 4 \u00D7 {a} \u00D7 {a}",
     AnswerRow},
    {20, 130, DarkGreen, 8, Bold, "= 3ab - 7b\u00B2 + 4a\u00B2"},
    {180, 130, Black, 8, Plain, "= 3 \u00D7 {a} \u00D7 {b} - 7 \u00D7 {b} \u00D7 {b} + 4 \u00D7 {a} \u00D7 {a}",
     AnswerRow},
    {20, 160, Black, 8, Bold, "{v}"},
    {20, 245, Black, 8, Plain, "Following the rules for indices and distributive law."},
    {20, 260, Black, 8, Plain, "Multiply out the brackets."},
};

// The second step's algebra is so long that its numbers go 20 units lower instead of beside it,
// which pushes the later rows down. With c = 3 the product is 12 × 10 = 120, and the last step
// gives 108 + 18 - 6 = 120.
const TextRow Brackets3[] = {
    {20, 70, DarkRed, 8, Bold, "(3c + 3) \u00D7 (4c - 2)"},
    {230, 70, Black, 8, Plain, "= (3 \u00D7 {c} + 3) \u00D7 (4 \u00D7 {c} - 2)", AnswerRow},
    {20, 100, DarkBlue, 8, Bold, "= (3c \u00D7 4c) - (3c \u00D7 2) + (4c \u00D7 3) - (3 \u00D7 2)"},
    {180, 120, Black, 8, Plain,
     "= (3 \u00D7 {c} \u00D7 4 \u00D7 {c}) - (3 \u00D7 {c} \u00D7 2) + (4 \u00D7 {c} \u00D7 3) - (3 \u00D7 2)",
     AnswerRow},
    {20, 145, DarkGreen, 8, Bold, "= 12c\u00B2 - (3c \u00D7 2) + (4c \u00D7 3) - 6"},
    {245, 145, Black, 8, Plain, "= 12 \u00D7 {c} \u00D7 {c} - (3 \u00D7 {c} \u00D7 2) + (4 \u00D7 {c} \u00D7 3) - 6",
     AnswerRow},
    {20, 175, DarkMagenta, 8, Bold, "= 12c\u00B2 - 6c + 12c - 6"},
    {245, 175, Black, 8, Plain, "= 12 \u00D7 {c} \u00D7 {c} - 6 \u00D7 {c} + 12 \u00D7 {c} - 6", AnswerRow},
    {20, 200, Red, 8, Bold, "= 12c\u00B2 + 6c - 6"},
    {245, 200, Black, 8, Plain, "= 12 \u00D7 {c} \u00D7 {c} + 6 \u00D7 {c} - 6", AnswerRow},
    {20, 230, DarkYellow, 8, Bold, "{v}"},
    {20, 265, Black, 8, Plain, "Following the rules for indices and distributive law."},
    {20, 280, Black, 8, Plain, "Multiply out the brackets."},
    {250, 240, Black, 8, Plain, "See previous topic 'rules for removing brackets'"},
};

// With a = 5 and b = 7 both forms give -10: 25 - 35, and 5 × (-2).
const TextRow Factors1[] = {
    {150, 70, DarkGreen, 10, Bold, "5a - 5b"},
    {270, 70, DarkRed, 8, Plain, "= (5 \u00D7 {a}) - (5 \u00D7 {b})", AnswerRow},
    {150, 100, DarkMagenta, 10, Bold, "= 5 \u00D7 (a - b)"},
    {270, 100, DarkRed, 8, Plain, "= 5 \u00D7 ({a} - {b})", AnswerRow},
    {150, 130, Red, 10, Bold, "{v}"},
};

// The remark about the factor is an AnswerRow too, so it goes with the numeric steps and not with
// the plain algebra. With a = 5 and b = 7 both forms give 78: 15 + 63, and 3 × 26.
const TextRow Factors2[] = {
    {150, 70, DarkBlue, 10, Bold, "3a + 9b"},
    {250, 70, Black, 8, Plain, "= 3 \u00D7 {a} + 9 \u00D7 {b}", AnswerRow},
    {150, 100, DarkYellow, 10, Bold, "= 3(a + 3b)"},
    {250, 100, Black, 8, Plain, "= 3 \u00D7 ({a} + 3 \u00D7 {b})", AnswerRow},
    {250, 115, Red, 8, Plain, "3 is a factor of both 3 and 9.", AnswerRow},
    {150, 130, Blue, 10, Bold, "{v}"},
};

// This is the one table that needs all three letters. With 5, 7 and 3 the sum is 10 + 28 - 24 =
// 14, and the factorised form is 2 × (5 + 14 - 12) = 14.
const TextRow Factors3[] = {
    {150, 70, Red, 10, Bold, "2a + 4b - 8c"},
    {300, 70, Black, 8, Plain, "= 2 \u00D7 {a} + 4 \u00D7 {b} - 8 \u00D7 {c}", AnswerRow},
    {150, 100, Red, 10, Bold, "= 2(a + 2b - 4c)"},
    {300, 100, Black, 8, Plain, "= 2 \u00D7 ({a} + 2 \u00D7 {b} - 4 \u00D7 {c})", AnswerRow},
    {300, 115, DarkMagenta, 8, Plain, "2 is a factor of 2, 4 and 8.", AnswerRow},
    {150, 130, Blue, 10, Bold, "{v}"},
};

// The value row at the top: each letter with its value.
void valueRow(int16_t y, int32_t colour, std::initializer_list<std::pair<const char*, double>> letters)
{
    // 100 units apart, or further where a long value needs the room.
    int16_t x = 150;
    for (const auto& [letter, value] : letters) {
        const int16_t end =
            label(x, y, QString::fromUtf8(letter) + QStringLiteral(" = ") + typedtext::decimal(value), colour, true, 10);
        // The next label depends on where this one ended: from x = 150, an end at 200 gives 250,
        // but an end at 260 gives 275, keeping a gap of 15. The sums are worked as int, hence the
        // cast back.
        x = static_cast<int16_t>(std::max(x + 100, end + 15));
    }
}

const QString FactorisingNote = QStringLiteral("Factorising is the opposite of removing brackets.");

} // namespace

void Simplifying::drawSubTopic(int subTopic)
{
    const bool answers = answersShown();
    // The cases follow the order of the rows in the form's table; an index outside 0 to 5 draws
    // nothing.
    switch (subTopic) {
    case 0: RemovingBrackets1(answers); break;
    case 1: RemovingBrackets2(answers); break;
    case 2: RemovingBrackets3(answers); break;
    case 3: Factorising1(answers); break;
    case 4: Factorising2(answers); break;
    case 5: Factorising3(answers); break;
    default: break;
    }
}

void Simplifying::RemovingBrackets1(bool answers)
{
    const double a = VariableA;
    const double c = VariableC;
    DrawRule(50, Red);
    DrawRule(230, Red);
    valueRow(15, DarkMagenta, {{"a", VariableA}, {"c", VariableC}});
    // The keys must match the placeholders in the table. The letters are passed as text in their
    // typed form, while the value is worked from the numbers themselves, here by the collected
    // form 8a² + 13ca - 5c².
    printRows(Brackets1,
              {{"a", typedtext::decimal(VariableA)}, {"c", typedtext::decimal(VariableC)},
               {"v", valueLine(8 * a * a + 13 * c * a - 5 * c * c)}},
              answers);
    // The bracket rules start at x = 280 and y = 160, below the numeric steps and above the rule
    // at 230, so a further row in this table could run into them.
    PrintBracketRules();
    printExample({{490, 235, "Example.", true},
                  {490, 255, "a = 2 : c = 8"},
                  {490, 275, "Equation Editor.", true},
                  {490, 295, "8 \u00D7 a \u00D7 (a + c) + 5 \u00D7 c \u00D7 (a - c)"}});
}

void Simplifying::RemovingBrackets2(bool answers)
{
    const double a = VariableA;
    const double b = VariableB;
    DrawRule(50, DarkBlue);
    DrawRule(230, DarkBlue);
    valueRow(15, Blue, {{"a", VariableA}, {"b", VariableB}});
    // Here the value comes from the bracketed form instead of the collected one; the two are
    // equal, so either could be used. The example below, a = 8 and b = 2, gives 14 × 6 - 32 × (-6)
    // = 276.
    printRows(Brackets2,
              {{"a", typedtext::decimal(VariableA)}, {"b", typedtext::decimal(VariableB)},
               {"v", valueLine(7 * b * (a - b) - 4 * a * (b - a))}},
              answers);
    PrintBracketRules();
    printExample({{490, 235, "Example.", true},
                  {490, 255, "a = 8 : b = 2"},
                  {490, 275, "Equation Editor.", true},
                  {490, 295, "7 \u00D7 b \u00D7 (a - b) - 4 \u00D7 a \u00D7 (b - a)"}});
}

void Simplifying::RemovingBrackets3(bool answers)
{
    const double c = VariableC;
    DrawRule(50, DarkMagenta);
    // The lower rule is at 255 and not 230 because this example has more steps and its value line
    // stands at 230. Its numeric steps at x = 245 also take the space where PrintBracketRules()
    // would print, so that is not called here.
    DrawRule(255, DarkMagenta);
    valueRow(15, Blue, {{"c", VariableC}});
    // Only c occurs in this expression, so a and b need no entry. The example's c = 6 gives 21 ×
    // 22 = 462.
    printRows(Brackets3, {{"c", typedtext::decimal(VariableC)}, {"v", valueLine((3 * c + 3) * (4 * c - 2))}}, answers);
    printExample({{430, 275, "Example.", true},
                  {430, 295, "c = 6"},
                  {530, 275, "Equation Editor.", true},
                  {530, 295, "(3 \u00D7 c + 3) \u00D7 (4 \u00D7 c - 2)"}});
}

void Simplifying::Factorising1(bool answers)
{
    const double a = VariableA;
    const double b = VariableB;
    DrawRule(50, Cyan);
    DrawRule(230, Cyan);
    valueRow(10, DarkYellow, {{"a", VariableA}, {"b", VariableB}});
    printRows(Factors1,
              {{"a", typedtext::decimal(VariableA)}, {"b", typedtext::decimal(VariableB)}, {"v", valueLine(5 * a - 5 * b)}},
              answers);
    // The note is printed apart from the table because the three factorising pages share its text
    // and position, below the rule at 230.
    label(20, 245, FactorisingNote, Black);
    printExample({{490, 235, "Example.", true},
                  {490, 255, "a = 3 : b = 2"},
                  {490, 275, "Equation Editor.", true},
                  {490, 295, "5 \u00D7 a - 5 \u00D7 b"}});
}

void Simplifying::Factorising2(bool answers)
{
    const double a = VariableA;
    const double b = VariableB;
    DrawRule(50, Blue);
    DrawRule(230, Blue);
    valueRow(15, DarkRed, {{"a", VariableA}, {"b", VariableB}});
    printRows(Factors2,
              {{"a", typedtext::decimal(VariableA)}, {"b", typedtext::decimal(VariableB)}, {"v", valueLine(3 * a + 9 * b)}},
              answers);
    label(20, 245, FactorisingNote, Black);
    printExample({{490, 235, "Example.", true},
                  {490, 255, "a = 7 : b = 3"},
                  {490, 275, "Equation Editor.", true},
                  {490, 295, "3 \u00D7 a + 9 \u00D7 b"}});
}

void Simplifying::Factorising3(bool answers)
{
    const double a = VariableA;
    const double b = VariableB;
    const double c = VariableC;
    DrawRule(50, LightGrey);
    DrawRule(230, LightGrey);
    valueRow(15, DarkBlue, {{"a", VariableA}, {"b", VariableB}, {"c", VariableC}});
    // A negative letter turns the last term round: the example's c = -19 gives 46 + 124 + 152 =
    // 322.
    printRows(Factors3,
              {{"a", typedtext::decimal(VariableA)}, {"b", typedtext::decimal(VariableB)}, {"c", typedtext::decimal(VariableC)},
               {"v", valueLine(2 * a + 4 * b - 8 * c)}},
              answers);
    label(20, 245, FactorisingNote, Black);
    printExample({{490, 235, "Example.", true},
                  {490, 255, "a = 23 : b = 31 : c = -19"},
                  {490, 275, "Equation Editor.", true},
                  {490, 295, "2 \u00D7 a + 4 \u00D7 b - 8 \u00D7 c"}});
}

void Simplifying::PrintBracketRules()
{
    label(280, 160, QStringLiteral("Rules for removing brackets."), Black, true, 8, 1);
    static const TextRow Rules[] = {
        {280, 175, Black, 8, Plain, "A minus sign in front of an open"},
        {280, 190, Black, 8, Plain, "bracket reverses the signs between"},
        {280, 205, Black, 8, Plain, "the brackets when they are removed."},
        {540, 160, Black, 8, Plain, "a + (b + c) = a + b + c"},
        {540, 175, Black, 8, Plain, "a + (b - c) = a + b - c"},
        {540, 190, Black, 8, Plain, "a - (b + c) = a - b - c"},
        {540, 205, Black, 8, Plain, "a - (b - c) = a - b + c"},
    };
    // These rows hold neither placeholders nor answer rows, so the list of values is empty and the
    // flag is false whether or not calculations are shown.
    printRows(Rules, {}, false);
}
