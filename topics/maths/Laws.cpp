/*
 * Supplies the data and the arithmetic behind five pages on the laws of arithmetic: the rows with
 * their value buttons, the list of drawing methods, the notes and the worked results. Rows,
 * drawings() and the cases of notes() run in the same order, so a sub-topic added or moved in one
 * has to be added or moved in the others. resultsOf() depends on nothing but its arguments, and
 * the drawings call it afresh with the current ValueA, ValueB and ValueC.
 */
#include "topics/maths/Laws.h"

#include "contents/FormNumbers.h"
#include "library/ResultArithmetic.h"

namespace {

constexpr int16_t Number = formNumberOf("Laws");

using Button = ValueButton<Laws>;
using numberKinds::Integer;

// The three values are whole numbers of either sign, kept as typed and
// never limited.
const Button Variables[] = {{"Variable a", &Laws::ValueA, &Integer},
                            {"Variable b", &Laws::ValueB, &Integer},
                            {"Variable c", &Laws::ValueC, &Integer}};

constexpr ActionCaptions EquationEditor = {"Equation Editor"};

// The rows differ only in their titles and share one set of buttons and one trigger caption. The
// position is what counts: index 1 is the non-associative page here, in drawings() and in notes().
const SubTopicRow<Laws> Rows[] = {
    {.title = "Associative Laws.", .buttons = Variables, .triggers = EquationEditor},
    {.title = "Non Associative Laws.", .buttons = Variables, .triggers = EquationEditor},
    {.title = "Commutative Laws.", .buttons = Variables, .triggers = EquationEditor},
    {.title = "Non Commutative Laws.", .buttons = Variables, .triggers = EquationEditor},
    {.title = "Distributive Laws.", .buttons = Variables, .triggers = EquationEditor},
};

} // namespace

// The starting values 12, 3 and 4 come from the member initialisers in the class, so none is
// assigned here.
Laws::Laws()
    : AnswerPageForm(QStringLiteral("Laws"), Number, QStringLiteral("LAWS"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<Laws>> Laws::subTopicRows() const
{
    // A span owns nothing; returning it works because Rows has static storage and outlives the
    // call.
    return Rows;
}

std::span<const NumberDrawing<Laws>> Laws::drawings() const
{
    // Static, so that the returned span stays valid. The table sits inside a member function
    // because the drawing methods are private and their addresses cannot be taken at namespace
    // scope.
    static const Drawing all[] = {
        {&Laws::DrawAssociativeLaws},    {&Laws::DrawNonAssociativeLaws}, {&Laws::DrawCommutativeLaws},
        {&Laws::DrawNonCommutativeLaws}, {&Laws::DrawDistributiveLaws},
    };
    return all;
}

// The inner call of each line is the bracket: it is worked first and its WorkedResult goes into
// the outer operation. With 12, 3 and 4, bracketedRight is 12 - (3 - 4) = 13, while bracketedLeft
// is (12 - 3) - 4 = 5.
Laws::Results Laws::resultsOf(double a, double b, double c)
{
    const WorkedResult A = singleResult(a);
    const WorkedResult B = singleResult(b);
    const WorkedResult C = singleResult(c);
    Results results;
    // One grouping serves every order of the same terms. The pages print this sum (19 for 12, 3
    // and 4) and this product (144) for each arrangement, so rounding cannot make two rows differ.
    results.sum = plusResult(plusResult(A, B), C);
    results.product = timesResult(timesResult(A, B), C);
    results.bracketedRight = minusResult(A, minusResult(B, C));
    results.bracketedLeft = minusResult(minusResult(A, B), C);
    // 12 ÷ (3 ÷ 4) = 16, but (12 ÷ 3) ÷ 4 = 1.
    results.quotientRight = overResult(A, overResult(B, C));
    results.quotientLeft = overResult(overResult(A, B), C);
    // The reversed pair starts from c: (4 - 3) - 12 = -11.
    results.reversedDifference = minusResult(minusResult(C, B), A);
    results.reversedQuotient = overResult(overResult(C, B), A);
    results.distributed = timesResult(plusResult(B, C), A);
    return results;
}

// Each of the five sub-topics returns four entries; those with three notes fill the last place
// with an empty one.
QStringList Laws::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {QStringLiteral("The associative law applies to addition and multiplication."),
                QStringLiteral("Associative means the values being added or multiplied can be grouped in any "
                               "convenient way."),
                QStringLiteral("Brackets in the equation have no effect on the answer, but they make it more "
                               "readable. The content of the brackets is usually carried out first."),
                QStringLiteral("The result is then added or multiplied by the value of the variable outside the "
                               "brackets.")};
    case 1:
        return {QStringLiteral("The non-associative law applies to subtraction and division."),
                QStringLiteral("The inclusion of brackets is important as it affects the answer. The content of the "
                               "brackets must be carried out first."),
                QStringLiteral("The two examples use exactly the same values, but they give quite different answers "
                               "depending on where the brackets are placed."),
                QString()};
    case 2:
        return {QStringLiteral("The commutative law is applied to number addition and multiplication."),
                QStringLiteral("This simply means that the values can be added or multiplied in any order, the "
                               "answer will always be the same."),
                QStringLiteral("Changing the order of the calculations needs parentheses or brackets, and the "
                               "expressions inside them are then carried out first."),
                QString()};
    case 3:
        return {QStringLiteral("The non-commutative law applies to subtraction and division."),
                QStringLiteral("The example expressions do not give the same answer, because a, b and c appear in a "
                               "different order in each of them."),
                QStringLiteral("Care must be taken when writing expressions which contain subtraction or division "
                               "signs."),
                QStringLiteral("When using a calculator, ensure you input your values in the correct order.")};
    case 4:
        return {QStringLiteral("Applying the distributive law is to expand the equation."),
                QStringLiteral("Each of the variables within the brackets is first multiplied by the value of the "
                               "variable outside."),
                QStringLiteral("The individual sums are then added."),
                QStringLiteral("By the distributive law of multiplication, multiplying a sum or a difference by a "
                               "factor is the same as multiplying each of its terms by that factor and then adding "
                               "or subtracting the products.")};
    // An index outside 0 to 4 gives an empty list.
    default: return {};
    }
}
