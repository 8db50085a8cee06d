/*
 * Holds the data and sums behind the window's six sub-topics: which value buttons each one offers,
 * which method draws it, which notes go with it and how the results are worked out. Rows,
 * drawings() and the cases of notes() follow one order, 0 for the sign rules up to 5 for
 * inequalities, so a sub-topic that is moved has to move in all three. The buttons point at the
 * same value members the drawing methods read, and the shared rule page passes a, b and n through
 * resultsOf() before it fills in its texts.
 */
#include "topics/maths/MathematicalRules.h"

#include "contents/FormNumbers.h"
#include "library/ResultArithmetic.h"

namespace {

constexpr int16_t Number = formNumberOf("MathematicalRules");

using Button = ValueButton<MathematicalRules>;
using valueKinds::DecimalRounded;
using valueKinds::Integer;

// The entries are pointers to members, so these two buttons change the very values that
// Inequalities calls v1 and v2. Only the kind differs, Integer here and DecimalRounded there: a
// 2.5 entered as v1 is still in ValueA when the sign rules are drawn.
const Button SignButtons[] = {{"Number a", &MathematicalRules::ValueA, &Integer},
                              {"Number b", &MathematicalRules::ValueB, &Integer}};
const Button IdentityAddition[] = {{"Real Number", &MathematicalRules::ValueX, &DecimalRounded}};
const Button IdentityMultiplication[] = {{"Real Number", &MathematicalRules::ValueN, &DecimalRounded}};
// Shares ValueX with the addition law. The drawing forms the inverse as 0.0 - x, so 86.2 gives
// -86.2 and 0 gives a plain 0, not a negative zero.
const Button InverseAddition[] = {{"Identity x", &MathematicalRules::ValueX, &DecimalRounded}};
// No limit here keeps n from being 0. The drawing copes with that case by printing the failure
// text of the reciprocal and leaving out the product line.
const Button InverseMultiplication[] = {{"Value n", &MathematicalRules::ValueN, &DecimalRounded}};
// The number line runs from -100 to 100.
const Button InequalityButtons[] = {{"Number v1", &MathematicalRules::ValueA, &DecimalRounded, {atMost(100)}},
                                    {"Number v2", &MathematicalRules::ValueB, &DecimalRounded, {atMost(100)}}};

constexpr ActionCaptions EquationEditor = {"Equation Editor"};

// A row's position is its sub-topic number. The designated initialisers must stay in the order in
// which the struct declares its fields, or the table does not compile.
const SubTopicRow<MathematicalRules> Rows[] = {
    {.title = "Sign Rules.", .buttons = SignButtons, .triggers = EquationEditor},
    {.title = "Identity Law for Addition.", .buttons = IdentityAddition, .triggers = EquationEditor},
    {.title = "Identity Multiplication Law.", .buttons = IdentityMultiplication, .triggers = EquationEditor},
    {.title = "Inverse Addition.", .buttons = InverseAddition, .triggers = EquationEditor},
    {.title = "Inverse Multiplication.", .buttons = InverseMultiplication, .triggers = EquationEditor},
    {.title = "Inequalities.", .buttons = InequalityButtons, .triggers = EquationEditor},
};

} // namespace

// The body runs after the base class and the in-class values are set up, so the create calls
// already find a = 25 and b = -30, and virtual calls made from them reach this class's tables.
MathematicalRules::MathematicalRules()
    : AnswerPageForm(QStringLiteral("MathematicalRules"), Number, QStringLiteral("MATHEMATICAL RULES"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<MathematicalRules>> MathematicalRules::subTopicRows() const
{
    return Rows;
}

std::span<const NumberDrawing<MathematicalRules>> MathematicalRules::drawings() const
{
    // Static, because the returned span only points at the array and a plain local would be gone
    // after the return. The table sits inside a member function since the drawing methods it names
    // are private.
    static const Drawing all[] = {
        {&MathematicalRules::DrawSignRules},         {&MathematicalRules::DrawIdentityAddition},
        {&MathematicalRules::DrawIdentityMultiplication}, {&MathematicalRules::DrawInverseAddition},
        {&MathematicalRules::DrawInverseMultiplication},  {&MathematicalRules::DrawInequalities},
    };
    return all;
}

// Works from its arguments alone, so it needs no window. ValueX is not among them: the addition
// laws print their answers without a calculated result. With a = 25 and b = -30 the product is
// -750 and the quotient about -0.833.
MathematicalRules::Results MathematicalRules::resultsOf(double a, double b, double n)
{
    Results results;
    results.product = productResult(a, b);
    results.quotient = quotientResult(a, b);
    results.reciprocal = quotientResult(1, n);
    // Must come after the reciprocal is set. That result is handed on whole, not as a bare number,
    // so a failed reciprocal can carry through. The drawing prints 1 when this succeeds and the
    // failure text otherwise, so rounding in the product never shows.
    results.unity = timesResult(singleResult(n), results.reciprocal);
    return results;
}

QStringList MathematicalRules::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        // The compiler joins neighbouring literals into one note, so the space at the end of a
        // piece keeps two words apart; a comma between QStringLiteral calls starts a new note.
        return {QStringLiteral("Numbers can have one of two signs, positive (+) or negative (-). The plus or positive "
                               "sign is assumed if the negative or minus sign is not shown."),
                QStringLiteral("When multiplying or dividing, the sign rules must be applied. If the signs of the two "
                               "numbers are the same then the answer will be positive, and if different the answer "
                               "will be negative."),
                QStringLiteral("Enter values with each of the four sign combinations in turn: (+) and (+), (-) and "
                               "(-), (+) and (-), then (-) and (+)."),
                QStringLiteral("Enclosing negative numbers in brackets is good practice, because it makes an "
                               "expression clear where two signs stand next to each other, i.e. 5 \u00D7 -6 = -30, "
                               "better to write as 5 \u00D7 (-6) = (-30).")};
    case 1:
        return {QStringLiteral("An identity is a fixed value or constant, the value of which always remains the "
                               "same."),
                QStringLiteral("For addition the identity is 0, whereas for multiplication it is 1.")};
    case 2: return {QStringLiteral("Multiplying value of n by 1 always leaves the value of n unchanged.")};
    case 3:
        return {QStringLiteral("If a value is added to the inverse or negative of that value then the two values "
                               "will cancel leaving a result of zero.")};
    case 4:
        // For example n = -4 has the reciprocal -0.25, and -4 × -0.25 is +1.
        return {QStringLiteral("The reciprocal of n is found by dividing n into 1, or with the reciprocal key of a "
                               "calculator. Multiplied by n, the reciprocal always gives 1."),
                QStringLiteral("Where n is a minus value the sign rule applies. A negative times a negative will be "
                               "positive. Therefore, the answer is still 1 or +1.")};
    case 5:
        // With v1 = 25 and v2 = -30 the page shows TRUE for > and >= and FALSE for < and <=; two
        // equal values make both >= and <= TRUE.
        return {QStringLiteral("Inequalities compare two expressions with the relational operators > (greater than), "
                               "< (less than), >= (greater than or equal to) and <= (less than or equal to). They "
                               "are written like equations, with an inequality sign in place of the equals sign."),
                QStringLiteral("The two values entered are tested: an expression that is correct shows TRUE, "
                               "otherwise FALSE. One pair of values gives more than one outcome."),
                QStringLiteral("The number line shows the relation between the two values as a picture, which helps "
                               "most when both values are negative."),
                QStringLiteral("Negative numbers are anything less than zero, Decimal parts are between 0 and "
                               "\u00B11. With the calculations button the number line shows that a negative amount "
                               "is always less than zero or a positive one. The equation editor can be used to test "
                               "inequalities too: their result is only TRUE or FALSE.")};
    // A number outside 0 to 5 gets an empty list.
    default: return {};
    }
}
