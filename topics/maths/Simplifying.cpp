/*
 * Sets up six algebra pages in the letters a, b and c: three that remove brackets and three that
 * factorise. Each row names the letters its expression uses, and its buttons edit the matching
 * members, which the drawing methods then read. All six pages share these members, so a value
 * changed on one page also shows on the others. The row order is a contract: notes() splits the
 * indices into 0 to 2 and 3 to 5, and drawSubTopic() picks the worked example by the same index.
 */
#include "topics/maths/Simplifying.h"

#include "contents/FormNumbers.h"
#include "platform/Form.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueButtons.h"

namespace {

constexpr int16_t Number = formNumberOf("Simplifying");

using Button = ValueButton<Simplifying>;
using valueKinds::DecimalRounded;

// Each array offers just the letters that occur in its expression, so 8a(a + c) + 5c(a - c) gets
// no button for b. AandB serves three rows; a change to it reaches all of them.
const Button AandC[] = {{"Variable a", &Simplifying::VariableA, &DecimalRounded},
                        {"Variable c", &Simplifying::VariableC, &DecimalRounded}};
const Button AandB[] = {{"Variable a", &Simplifying::VariableA, &DecimalRounded},
                        {"Variable b", &Simplifying::VariableB, &DecimalRounded}};
const Button COnly[] = {{"Variable c", &Simplifying::VariableC, &DecimalRounded}};
const Button AllThree[] = {{"Variable a", &Simplifying::VariableA, &DecimalRounded},
                           {"Variable b", &Simplifying::VariableB, &DecimalRounded},
                           {"Variable c", &Simplifying::VariableC, &DecimalRounded}};

constexpr ActionCaptions EditorButton = {"Equation Editor"};

// Entries are stored as typed, without a range check.
const SubTopicRow<Simplifying> Rows[] = {
    {.title = "Removing Brackets 8a(a + c) + 5c(a - c)", .buttons = AandC, .triggers = EditorButton},
    {.title = "Removing Brackets 7b(a - b) - 4a(b - a)", .buttons = AandB, .triggers = EditorButton},
    {.title = "Removing Brackets (3c + 3) \u00D7 (4c - 2)", .buttons = COnly, .triggers = EditorButton},
    {.title = "Factorising 5a - 5b", .buttons = AandB, .triggers = EditorButton},
    {.title = "Factorising 3a + 9b", .buttons = AandB, .triggers = EditorButton},
    {.title = "Factorising 2a + 4b - 8c", .buttons = AllThree, .triggers = EditorButton},
};

} // namespace

Simplifying::Simplifying()
    : AnswerPageForm(QStringLiteral("Simplifying"), Number, QStringLiteral("SIMPLIFYING"))
{
    // The fullest row, 2a + 4b - 8c, takes three value buttons, and each row has a single action
    // caption, so these counts are enough for the table.
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<Simplifying>> Simplifying::subTopicRows() const
{
    return Rows;
}

int16_t Simplifying::drawingOffset(int /*subTopic*/) const
{
    return 0;
}

void Simplifying::triggerPressed(int /*index*/)
{
    // The index can be ignored because each row has the same single action. The window is found by
    // its name as text, so a misspelling would not be caught when compiling, and the result is
    // tested before it is used.
    if (Form* editor = shell::showWindow(QStringLiteral("EquationEditor")))
        editor->bringToFront();
}

QStringList Simplifying::notes(int subTopic) const
{
    // Sub-topics 0 to 2 share one text because the method is the same and only the expression
    // differs. A new bracket example must extend this range as well as the table.
    if (subTopic >= 0 && subTopic <= 2) {
        return {
            QStringLiteral("Brackets are removed by multiplying out the values within them: each term inside "
                           "the brackets is multiplied by the term in front of them."),
            QStringLiteral("Use simple whole numbers as your inputs; decimal or negative values only confuse "
                           "the working. Follow each line from left to right."),
            QStringLiteral("The expression on the left is simplified step by step in algebraic form; the one "
                           "on the right uses the values you have chosen. Confirm each step with a calculator "
                           "or with pencil and paper."),
            QStringLiteral("The distributive law of multiplication: multiplying a sum or a difference by a "
                           "factor gives the same result as multiplying each of its terms by that factor, "
                           "a(b + c) = ab + ac."),
        };
    }
    // The factorising list keeps the same four entries as the bracket list, with the last two left
    // empty. An index outside both ranges falls through to an empty list.
    if (subTopic >= 3 && subTopic <= 5) {
        return {
            QStringLiteral("Factorisation simplifies an expression by bringing in brackets: a factor common "
                           "to every term is written once in front of the brackets."),
            QStringLiteral("Use whole numbers for each example and follow the procedure through, checking "
                           "that both forms give the same value."),
            QString(),
            QString(),
        };
    }
    return {};
}
