/*
 * Calculates the answers to four algebra expressions in a, b and c, and supplies the buttons,
 * drawings and notes that go with them. Each answer function takes the values as arguments and
 * builds its result by nesting timesResult and overResult, so every intermediate value is a
 * WorkedResult and not a bare double. Two of the quotients are worked in simplified form and then
 * checked for factors that were cancelled on the way. Rows, the list in drawings and the cases in
 * notes follow the same order and have to be changed together.
 */
#include "topics/maths/Algebra2.h"

#include "contents/FormNumbers.h"
#include "library/ResultArithmetic.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr int16_t Number = formNumberOf("Algebra2");

using Button = ValueButton<Algebra2>;
using valueKinds::DecimalRounded;

// Decimal numbers of either sign, kept as typed and never limited.
const Button ThreeVariables[] = {{"Variable a", &Algebra2::VariableA, &DecimalRounded},
                                 {"Variable b", &Algebra2::VariableB, &DecimalRounded},
                                 {"Variable c", &Algebra2::VariableC, &DecimalRounded}};
// The last sub-topic has no c: its answer function takes only a and b.
const Button TwoVariables[] = {{"Variable a", &Algebra2::VariableA, &DecimalRounded},
                               {"Variable b", &Algebra2::VariableB, &DecimalRounded}};

constexpr ActionCaptions EquationEditor = {"Equation Editor"};

const SubTopicRow<Algebra2> Rows[] = {
    {.title = "Algebra Multiplication.", .buttons = ThreeVariables, .triggers = EquationEditor},
    {.title = "Algebra Division.", .buttons = ThreeVariables, .triggers = EquationEditor},
    {.title = "Algebra Multiplication and Division.", .buttons = ThreeVariables, .triggers = EquationEditor},
    {.title = "Further Algebra Division.", .buttons = TwoVariables, .triggers = EquationEditor},
};

// Wraps a coefficient or a typed value so that it can be an operand of timesResult and overResult.
WorkedResult number(double value)
{
    return singleResult(value);
}

// A simplified quotient stands for the expression before its factors were
// cancelled: where a cancelled factor is 0, that expression divides by 0
// and has no value, whatever the simplified form gives.
WorkedResult unlessCancelledZero(const WorkedResult& simplified, std::initializer_list<double> cancelled)
{
    for (const double factor : cancelled) {
        // The test is for exactly 0, so a tiny factor such as 0.0001 still gives the simplified
        // answer. The result returned here has no number, only the text for an undefined value.
        if (factor == 0)
            return {std::nullopt, undefinedText()};
    }
    return simplified;
}

} // namespace

Algebra2::Algebra2()
    : NumberTopicForm(QStringLiteral("Algebra2"), Number, QStringLiteral("ALGEBRA 2"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<Algebra2>> Algebra2::subTopicRows() const
{
    return Rows;
}

std::span<const NumberDrawing<Algebra2>> Algebra2::drawings() const
{
    // The list is static because the span returned only refers to it; a local array would be gone
    // when the function returns. Its order is that of Rows.
    static const Drawing all[] = {
        {&Algebra2::DrawAlgebraMultiplication},
        {&Algebra2::DrawAlgebraDivision},
        {&Algebra2::DrawAlgebraMultiplicationAndDivision},
        {&Algebra2::DrawFurtherAlgebraDivision},
    };
    return all;
}

void Algebra2::setDefaults(int /*subTopic*/)
{
    // None of the defaults is 0, so all four expressions have a value when a sub-topic is set up.
    VariableA = 2;
    VariableB = 4;
    VariableC = 6;
}

WorkedResult Algebra2::multiplicationAnswer(double a, double b, double c)
{
    // The factors are applied one at a time from the left. With the defaults this gives -64 × 2 =
    // -128, × 4 = -512, × 6 = -3072.
    return timesResult(timesResult(timesResult(number(-64), number(a)), number(b)), number(c));
}

WorkedResult Algebra2::divisionAnswer(double a, double b, double c)
{
    // The simplified form is 2ab, which is 16 for a = 2 and b = 4. c does not appear in it but was
    // cancelled, so it has to be in the list: with c = 0 the answer is undefined and not 16.
    return unlessCancelledZero(timesResult(timesResult(number(2), number(a)), number(b)), {a, b, c});
}

WorkedResult Algebra2::fractionProductAnswer(double a, double b, double c)
{
    // Works out a² × 9 ÷ 10, so a = 2 gives 36 ÷ 10 = 3.6. b and c serve only as cancelled
    // factors, and a is listed too because one power of it was cancelled: a = 0 gives undefined,
    // although the simplified form would give 0.
    return unlessCancelledZero(
        overResult(timesResult(singleResult(std::pow(static_cast<double>(a), 2)), number(9)), number(10)), {a, b, c});
}

WorkedResult Algebra2::fractionQuotientAnswer(double a, double b)
{
    // The shared part of the divisor, 9ab, which is 72 for a = 2 and b = 4.
    const WorkedResult nineAB = timesResult(timesResult(number(9), number(a)), number(b));
    // Divides 4/2 by 9ab/4: with the defaults 2 ÷ 18, about 0.111. There is no check for cancelled
    // factors because a and b both remain in the divisor, so a zero in either reaches the outer
    // overResult as a divisor of 0.
    return overResult(overResult(number(4), number(2)), overResult(nineAB, number(4)));
}

QStringList Algebra2::notes(int subTopic) const
{
    // Each case returns four entries, with an empty string where there is less to say, and an
    // unknown number returns an empty list. The texts describe the simplifications used by the
    // answer functions, such as b and c dropping out in case 2, so a changed expression needs its
    // note changed too.
    switch (subTopic) {
    case 0:
        return {QStringLiteral("The example is algebra multiplication with three variables a, b and c, each with an "
                               "associated coefficient, a fixed whole number."),
                QStringLiteral("Brackets are inserted first to expand the equation; then the coefficients and the "
                               "variables are grouped before the final calculation. Remember mixed variables must "
                               "remain separate."),
                QStringLiteral("The brackets keep a multiplication sign and a minus sign from standing next to one "
                               "another, and group the coefficients so that they can be treated together. The "
                               "variables stay outside the brackets because they cannot be grouped."),
                QStringLiteral("Note the effect of the minus sign on the bracket contents: positive \u00D7 negative = "
                               "negative.")};
    case 1:
        return {QStringLiteral("An example of variables squared, combined with algebraic division."),
                QStringLiteral("Each side of the division sign (or line) is expanded separately. A variable that "
                               "appears on both sides, above and below the line, cancels, leaving the coefficient: "
                               "2 times a times b."),
                QStringLiteral("Further simplification leaves out the multiplication signs. Values can then be put in "
                               "for the variables of the simplified formula to find the answer."),
                QString()};
    case 2:
        return {QStringLiteral("First simplify by applying the algebra rules before values are given to the "
                               "variables."),
                QStringLiteral("Variables that have no effect on the result, here b and c, are removed by cancelling "
                               "above and below the line."),
                QStringLiteral("Once the simplification rules are understood, change the values and prove the answer "
                               "with a scientific calculator."),
                QStringLiteral("Don't forget to apply the sign rules.")};
    case 3:
        return {QStringLiteral("The equation is first expanded and made more readable with multiplication signs and "
                               "brackets."),
                QStringLiteral("Cancelling above and below the line then begins. Note the cancellation of a\u00B2 "
                               "across the division sign.          (a\u00B2 \u00F7 a = a)"),
                QStringLiteral("With simple values for a and b, say 2 and 3, each line should give the same answer. A "
                               "line that does not points to the values having been entered into the calculator in "
                               "the wrong order."),
                QStringLiteral("Most calculators take a formula as it is written, but even a complex formula can often "
                               "be simplified by the algebraic rules before values are applied. The equation editor "
                               "lets you work with the formula as variables rather than values.")};
    default: return {};
    }
}
