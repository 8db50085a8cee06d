/*
 * Runs a window that reveals twelve algebra rules one after another for two entered values. Its
 * position in the rules is not a member of the class: it is the window's entry in the shared
 * SelectedSubTopic array, which triggerPressed advances and drawSubTopic receives as its argument.
 * Entering a value or moving to another rule clears ToolbarFlag4 and then calls results().
 */
#include "topics/maths/AlgebraRules.h"

#include "contents/FormNumbers.h"
#include "library/AlgebraRulesDrawing.h"
#include "shell/ShellState.h"

namespace {

// Worked out at compile time; it is both the number given to the base class and this window's
// index into SelectedSubTopic.
constexpr int16_t Number = formNumberOf("AlgebraRules");

using Button = ValueButton<AlgebraRules>;
using valueKinds::DecimalRounded;

// Each value is kept as its magnitude, never limited.
const Button Variables[] = {{"Variable a", &AlgebraRules::VariableA, &DecimalRounded, {}, Entry::Magnitude},
                            {"Variable b", &AlgebraRules::VariableB, &DecimalRounded, {}, Entry::Magnitude}};

// The order of the triggers matters, since triggerPressed tells them apart by index: 0 steps to
// the next rule, 1 opens the equation editor.
const SubTopicRow<AlgebraRules> Rows[] = {
    {.title = "Algebra Rules.", .buttons = Variables, .triggers = {"Next Example", "Equation Editor"}},
};

} // namespace

AlgebraRules::AlgebraRules()
    : AnswerPageForm(QStringLiteral("AlgebraRules"), Number, QStringLiteral("ALGEBRA"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<AlgebraRules>> AlgebraRules::subTopicRows() const
{
    return Rows;
}

// The argument runs from 0 to 11 but Rows has a single entry, so indexing Rows with it would read
// past the end from step 1 on.
SubTopicSetup AlgebraRules::subTopicSetup(int /*subTopic*/) const
{
    return Rows[0].setup();
}

ValueButtons<AlgebraRules> AlgebraRules::buttons(int /*subTopic*/) const
{
    return Rows[0].buttons;
}

// A changed value leaves the calculations page out of a print until the
// window is set up or activated again.
void AlgebraRules::valueEntered(int index, double value)
{
    // Stored before results() is called, so that whatever it works out starts from the new value.
    storeEntry(index, value);
    ToolbarFlag4 = 0;
    results();
}

void AlgebraRules::triggerPressed(int index)
{
    // The step wraps round: from 4 it goes to 5, but from 11 the next would be 12, which equals
    // RuleCount, so 0 is stored.
    if (index == 0) {
        const int next = ruleStep() + 1;
        SelectedSubTopic[static_cast<std::size_t>(Number)] = static_cast<int16_t>(next >= RuleCount ? 0 : next);
        ToolbarFlag4 = 0;
        results();
    } else if (index == 1) {
        openEquationEditor();
    }
}

void AlgebraRules::drawSubTopic(int subTopic)
{
    // The sub-topic is passed as the index of the last rule to show, so 2 stands for the first
    // three rules.
    DrawAlgebraRules(VariableA, VariableB, subTopic, answersShown());
}

QStringList AlgebraRules::notes(int /*subTopic*/) const
{
    return {QStringLiteral("Algebra is a shorthand for numbers. Shown here are the twelve most common ways of "
                           "presenting numbers in that form, with two variables a and b to show how each one "
                           "expands. Enter two whole numbers, as decimals only confuse: values such as 6 and 7 show "
                           "each expansion clearly."),
            QStringLiteral("An equals sign separates each simplification. Change the values, work the answers out by "
                           "hand and check them with a scientific calculator. These forms appear often in "
                           "formulae."),
            QStringLiteral("Recognising what a shorthand expression stands for helps in solving harder problems."),
            QStringLiteral("Equation: a statement that two expressions are equal. Variable: a letter that stands for "
                           "a value. Solution: the value of a variable that makes the equation true. Factors: the "
                           "numbers or variables multiplied together to give a product. Terms: the parts of an "
                           "expression separated by plus or minus signs. Constant: a fixed number. Coefficient: the "
                           "number that multiplies a variable, as in 5x\u00B2. The numeral 5 is the coefficient.")};
}
