/*
 * Sets up a three-page topic on square and cube roots: it ties button captions to the values they
 * edit, lists the sub-topics and supplies default values and explanatory text. The overridden
 * methods hand these tables to the base form, and the painting is done by the methods that
 * drawings() points to. A sub-topic is known by its index alone, so the rows, the drawings and the
 * cases in notes() must keep the same order: 0 square root, 1 root of a product, 2 cube root.
 */
#include "topics/maths/Roots.h"

#include "contents/FormNumbers.h"

namespace {

constexpr int16_t Number = formNumberOf("Roots");

using Button = ValueButton<Roots>;

const Button SquareButtons[] = {{"Number", &Roots::N, &numberKinds::PositiveDecimal}};
const Button ProductButtons[] = {{"Value a", &Roots::ValueA, &numberKinds::PositiveDecimal},
                                 {"Value b", &Roots::ValueB, &numberKinds::PositiveDecimal},
                                 {"Value c", &Roots::ValueC, &numberKinds::PositiveDecimal}};
// This edits the same N as the square root's button but with another number kind, because here N
// is a volume whose cube root is the side.
const Button CubeButtons[] = {{"Number", &Roots::N, &numberKinds::Cubed}};

constexpr ActionCaptions EditorButton = {"Equation Editor"};

// Only the square root of a product offers its calculations page.
const SubTopicRow<Roots> Rows[] = {
    {.title = "Square Roots.", .buttons = SquareButtons, .toolbarMask = toolbar::WithoutCalculations,
     .triggers = EditorButton},
    {.title = "Square Root of a Product.", .buttons = ProductButtons, .triggers = EditorButton},
    {.title = "Cube Roots.", .buttons = CubeButtons, .toolbarMask = toolbar::WithoutCalculations,
     .triggers = EditorButton},
};

} // namespace

Roots::Roots()
    : NumberTopicForm(QStringLiteral("Roots"), Number, QStringLiteral("ROOTS"))
{
    // The longest row, the product's, has three value buttons and each row has one action caption,
    // so both counts cover the table; a longer row would need them checked again.
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<Roots>> Roots::subTopicRows() const
{
    return Rows;
}

std::span<const NumberDrawing<Roots>> Roots::drawings() const
{
    // The table stands inside a member function because the drawing methods are private, and it is
    // static because the returned span merely points at it.
    static const Drawing all[] = {
        {&Roots::DrawSquareRoot, 0, ScaleY},
        {&Roots::DrawRootOfProduct, 0, ScaleY},
        {&Roots::DrawCubeRoot, 0, ScaleY},
    };
    return all;
}

void Roots::setDefaults(int /*subTopic*/)
{
    // These repeat the initialisers in the class, so change both together. They give a square root
    // of about 1.594 for 2.54, a product of 5 × 2.3 × 9.4 = 108.1 with root about 10.397, and a
    // side of about 1.364 for a cube of volume 2.54.
    N = 2.54;
    ValueA = 5;
    ValueB = 2.3;
    ValueC = 9.4;
}

QStringList Roots::notes(int subTopic) const
{
    // Each list entry is one paragraph, and an index without a case gets an empty list.
    switch (subTopic) {
    case 0:
        return {QStringLiteral("The square of a number is the number multiplied by itself: 3 squared is 3 \u00D7 3 = "
                               "9. The square root reverses this: it is the number that, multiplied by itself, "
                               "gives the number we started with, so the square root of 9 is 3."),
                QStringLiteral("A calculator has a square-root key, and the equation editor the function Sqr: type "
                               "Sqr(27) to find the square root of 27. Squaring the answer is the check."),
                QStringLiteral("Without a calculator the root is found by repeated estimation: guess a value, "
                               "square it, and raise or lower the guess according to whether the square is too "
                               "small or too large. Each round brings the guess closer to the root.")};
    case 1:
        return {QStringLiteral("The square root of a product can be found by multiplying the numbers first and then "
                               "taking the square root of the product."),
                QStringLiteral("Or take the square root of each number and multiply the roots together: the answer is "
                               "the same. This is useful when some of the numbers are perfect squares, whose roots "
                               "are known at once.")};
    case 2:
        return {QStringLiteral("The cube of a number is the number multiplied by itself three times; it is the volume "
                               "of a cube whose side is that number. 9\u00B3 = 9 \u00D7 9 \u00D7 9 = 729, so the cube "
                               "root of 729 is 9."),
                QStringLiteral("A cube root can be found by trial: cube a trial number and compare the result with "
                               "the number whose root is wanted, then adjust the trial and cube it again."),
                QStringLiteral("Start with one large and one small trial to see in which direction the root lies, then "
                               "close in on it between the two. In the equation editor, 64 ^(1 / 3) gives the cube "
                               "root of 64 directly.")};
    default: return {};
    }
}
