/*
 * Sets up a form of five algebra sub-topics that share two doubles, VariableA and VariableB: the
 * button tables are bound to them, setDefaults resets them and the drawing functions read them.
 * The sub-topic number, counted from 0, links the parts, because the order of Rows has to agree
 * with the tests in drawSubTopic and notes. Sub-topic 0 has its own drawing and text, while 1 to 4
 * share one drawing function and one set of notes.
 */
#include "topics/maths/Algebra1.h"

#include "contents/FormNumbers.h"
#include "platform/Form.h"
#include "shell/LateBinding.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueButtons.h"

namespace {

constexpr int16_t Number = formNumberOf("Algebra1");

using Button = ValueButton<Algebra1>;
using valueKinds::DecimalRounded;
using valueKinds::Length;

// The rectangle's sides are kept within 9cm either way, with the message.
const Button Sides[] = {{"Side a", &Algebra1::VariableA, &Length, {atMost(9)}},
                        {"Side b", &Algebra1::VariableB, &Length, {atMost(9)}}};
// Unlike the sides, these entries carry no limit, since the variables here are plain numbers in an
// expression and not lengths to be drawn.
const Button AandB[] = {{"Variable a", &Algebra1::VariableA, &DecimalRounded},
                        {"Variable b", &Algebra1::VariableB, &DecimalRounded}};
// The subtraction example is 7b - 9b, so a has no button there; it keeps its default and the
// formula ignores it.
const Button BOnly[] = {{"Variable b", &Algebra1::VariableB, &DecimalRounded}};
const Button AOnly[] = {{"Variable a", &Algebra1::VariableA, &DecimalRounded}};

// The equation editor, and the algebra lessons window that no contents
// entry opens.
constexpr ActionCaptions Buttons = {"Equation Editor"};

// The position of a row is its sub-topic number. Moving a row means moving its case in
// drawSubTopic and notes, and its entry in the drawing code's table, which is read at sub-topic
// minus 1.
const SubTopicRow<Algebra1> Rows[] = {
    {.title = "Formula Transformation.", .buttons = Sides, .triggers = Buttons},
    {.title = "Algebra Addition.", .buttons = AandB, .triggers = Buttons},
    {.title = "Algebra Subtraction.", .buttons = BOnly, .triggers = Buttons},
    {.title = "Algebra Addition and Subtraction.", .buttons = AOnly, .triggers = Buttons},
    {.title = "Algebra Subtraction and Addition.", .buttons = AandB, .triggers = Buttons},
};

} // namespace

Algebra1::Algebra1()
    : ValueButtonForm(QStringLiteral("Algebra1"), Number, QStringLiteral("ALGEBRA 1"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<Algebra1>> Algebra1::subTopicRows() const
{
    return Rows;
}

void Algebra1::setDefaults(int /*subTopic*/)
{
    VariableA = 9;
    VariableB = 6;
}

int16_t Algebra1::drawingOffset(int /*subTopic*/) const
{
    return 0;
}

void Algebra1::drawSubTopic(int subTopic)
{
    // Every number other than 0 goes to drawLikeTerms, which draws nothing for a number outside 1
    // to 4.
    if (subTopic == 0)
        DrawFormulaTransformation();
    else
        drawLikeTerms(subTopic);
}

void Algebra1::triggerPressed(int)
{
    // The index is ignored because each row has the same single caption. The window is raised only
    // when showWindow returns one.
    if (Form* window = shell::showWindow(QStringLiteral("EquationEditor")))
        window->bringToFront();
}

QStringList Algebra1::notes(int subTopic) const
{
    if (subTopic == 0) {
        // The two empty strings bring this list to four entries, the same length as the list for
        // the other sub-topics.
        return {
            QStringLiteral("The subject of an equation is the variable being found: the area c in the first "
                           "example, the side b in the second. The working is in algebraic form, and the "
                           "formula is transformed before any values are inserted; the calculations window "
                           "shows the same process with the actual values."),
            QStringLiteral("Variables are moved across the equals sign, between the left hand side (L.H.S) and "
                           "the right hand side (R.H.S), and above and below the division line. The same "
                           "variable above and below the line cancels."),
            QString(),
            QString(),
        };
    }
    if (subTopic >= 1 && subTopic <= 4) {
        return {
            QStringLiteral("These topics write numbers in algebraic form. A fixed value is called a numeric "
                           "coefficient or constant, and a coefficient placed next to a variable (a or b) "
                           "multiplies it: 8a means 8 \u00D7 a."),
            QStringLiteral("The shorthand leaves the multiplication sign out; here the expression has been "
                           "expanded to show those signs. The content of brackets is always carried out first."),
            QStringLiteral("Where the same variable occurs more than once, its coefficients may be kept "
                           "together in brackets with the variable outside them. Change the values and follow "
                           "the expression through to the answer."),
            QStringLiteral("Never combine different variables: different symbols stand for different things, "
                           "so 8a + 5b cannot be simplified further."),
        };
    }
    return {};
}
