/*
 * Builds an eight-part topic on fractions out of constant tables. Each row joins a title to the
 * buttons for its inputs, and each button holds a pointer to the data member it works on, so the
 * rows share five members instead of keeping inputs of their own. The rows, the drawings and the
 * cases of the notes line up by position from 0 to 7, so a sub-topic must be added, moved or
 * removed in all three together. No fraction arithmetic is done here; the code only supplies
 * starting values, tables and text.
 */
#include "topics/maths/Fractions.h"

#include "contents/FormNumbers.h"
#include "topics/maths/TypedTexts.h"

namespace {

// As a constexpr, the number is worked out at compile time, so a lookup that is not a constant
// expression stops the build.
constexpr int16_t Number = formNumberOf("Fractions");

using Button = ValueButton<Fractions>;
using numberKinds::PositiveWhole;

// The decimal keeps its own digits on its label, every place typed (1.25,
// 0.03125, 0.123456789), as the fraction is written from them.
void FormatTypedDecimal(double value, QString& out)
{
    // The assignment replaces whatever the caller's string held; nothing is appended.
    out = typedtext::decimalPlaces(value);
}
// The button table stores the address of this object, so it has to stay at namespace scope, where
// it lives as long as the program.
constexpr ValueKind PositiveTypedDecimal{"Positive Decimal No.", FormatTypedDecimal};

// Pointers to members name a field without naming a form, which lets the tables be constant and
// built before a Fractions object exists. The decimal is a Magnitude entry, while the parts of a
// fraction are Count entries.
const Button DecimalButtons[] = {{"Decimal No.", &Fractions::DecimalValue, &PositiveTypedDecimal, {}, Entry::Magnitude}};
const Button TwoFractionButtons[] = {{"n1", &Fractions::Numerator1, &PositiveWhole, {}, Entry::Count},
                                     {"d1", &Fractions::Denominator1, &PositiveWhole, {}, Entry::Count},
                                     {"n2", &Fractions::Numerator2, &PositiveWhole, {}, Entry::Count},
                                     {"d2", &Fractions::Denominator2, &PositiveWhole, {}, Entry::Count}};
// Labelled n and d, but bound to the same two members as n1 and d1 above, so the conversion topics
// and the first operand of the arithmetic topics share storage.
const Button OneFractionButtons[] = {{"n", &Fractions::Numerator1, &PositiveWhole, {}, Entry::Count},
                                     {"d", &Fractions::Denominator1, &PositiveWhole, {}, Entry::Count}};

constexpr ActionCaptions EditorButton = {"Equation Editor"};
constexpr int16_t Toolbar = toolbar::WithoutCalculations;

// Designated initialisers must follow the order in which the fields are declared, and a field left
// out takes its default. The position of a row is its sub-topic number: Mixed Numbers is 1, for
// example, and has its text under case 1 of the notes.
const SubTopicRow<Fractions> Rows[] = {
    {.title = "Proper and Improper Fractions.", .buttons = DecimalButtons, .toolbarMask = Toolbar,
     .triggers = EditorButton},
    {.title = "Mixed Numbers.", .buttons = DecimalButtons, .toolbarMask = Toolbar, .triggers = EditorButton},
    {.title = "Addition of Fractions.", .buttons = TwoFractionButtons, .toolbarMask = Toolbar,
     .triggers = EditorButton},
    {.title = "Subtraction of Fractions.", .buttons = TwoFractionButtons, .toolbarMask = Toolbar,
     .triggers = EditorButton},
    {.title = "Multiplication of Fractions.", .buttons = TwoFractionButtons, .toolbarMask = Toolbar,
     .triggers = EditorButton},
    {.title = "Division of Fractions.", .buttons = TwoFractionButtons, .toolbarMask = Toolbar,
     .triggers = EditorButton},
    {.title = "Fractions to Decimals.", .buttons = OneFractionButtons, .toolbarMask = Toolbar,
     .triggers = EditorButton},
    {.title = "Fractions to Percentages.", .buttons = OneFractionButtons, .toolbarMask = Toolbar,
     .triggers = EditorButton},
};

} // namespace

Fractions::Fractions()
    : NumberTopicForm(QStringLiteral("Fractions"), Number, QStringLiteral("FRACTIONS"))
{
    // Four matches the longest button table, n1, d1, n2 and d2; the decimal rows use one value and
    // the conversion rows two. Keep this count in step if a row gains a fifth value.
    createValuePairs(4);
    createTriggers(3);
}

// The span is only a view, which stays valid after the return because the table has static
// storage.
std::span<const SubTopicRow<Fractions>> Fractions::subTopicRows() const
{
    return Rows;
}

std::span<const NumberDrawing<Fractions>> Fractions::drawings() const
{
    // Static because the returned span does not own its elements; a plain local array would be
    // gone before the caller read it. The order follows the rows above.
    static const Drawing all[] = {
        {&Fractions::DrawProperImproperFractions}, {&Fractions::DrawMixedNumbers},
        {&Fractions::DrawFractionAddition},        {&Fractions::DrawFractionSubtraction},
        {&Fractions::DrawFractionMultiplication},  {&Fractions::DrawFractionDivision},
        {&Fractions::DrawFractionToDecimal},       {&Fractions::DrawFractionToPercentage},
    };
    return all;
}

// The sub-topic is ignored because one set of values serves all eight. Both denominators are
// non-zero, and 2/5 is larger than 1/8, so the subtraction starts with a positive result, 16/40 -
// 5/40 = 11/40.
void Fractions::setDefaults(int /*subTopic*/)
{
    // Two decimal places and a whole part suit both decimal topics: 125/100 cancels by 25 to 5/4,
    // or 1 1/4 as a mixed number.
    DecimalValue = 1.25;
    Numerator1 = 2;
    Denominator1 = 5;
    Numerator2 = 1;
    Denominator2 = 8;
}

// Each list entry is one paragraph. Adjacent literals are joined with nothing between them, so
// every piece that continues must end in its own space.
QStringList Fractions::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {QStringLiteral("A written fraction has a numerator on top, a denominator below and a dividing line "
                               "between them; it makes a part of a whole easy to picture. A proper fraction has a "
                               "value less than one unit: its numerator is always less than its denominator. An "
                               "improper fraction has a value greater than one: its numerator is larger than its "
                               "denominator."),
                QStringLiteral("The denominator shows how many equal parts the whole has and the numerator how many "
                               "of them you have: for 3/4 there are four parts and you have three, three-quarters, "
                               "so one quarter is elsewhere. A fraction is a division problem, to be turned into "
                               "its decimal equivalent before it is used in a calculation."),
                QStringLiteral("An improper fraction can be expressed as a mixed number; a proper fraction has no "
                               "whole-number part. To express a decimal number as a fraction, remove the decimal "
                               "point and place '1' followed by zeros below the dividing line, one zero for each "
                               "digit after the point (0.25 becomes 25/100)."),
                QStringLiteral("To simplify, find the largest number that divides both the numerator and the "
                               "denominator (see the topic on LCM) and divide both by it. A fraction whose numerator "
                               "and denominator are the same always simplifies to 1. Some fractions cannot be "
                               "simplified further if both the numerator and denominator cannot be divided by at "
                               "least two.")};
    case 1:
        // With the default 1.25, the 1 stays and 25/100 becomes 1/4. Dividing by five twice gets
        // there too: 25/100, 5/20, 1/4.
        return {QStringLiteral("A mixed number comprises both a whole or integer part and a decimal or fractional "
                               "part."),
                QStringLiteral("To simplify, leave the whole-number part unchanged and find the simplest form of the "
                               "fractional part, dividing its numerator and denominator by the largest number that "
                               "divides both."),
                QStringLiteral("An alternative is to divide both values repeatedly by two, five, ten and so on, "
                               "checking each time for a zero remainder (see the topic on number division)."),
                QStringLiteral("When adding and subtracting mixed numbers, do the whole and the fraction part "
                               "separately. For multiplying and dividing mixed numbers must be changed to improper "
                               "fractions.")};
    case 2:
        // The chaining in the last paragraph works like this: 2/5 + 1/8 gives 21/40, so 21 and 40
        // go into n1 and d1. A mixed result goes in as an improper fraction, 1 1/4 as 5 and 4.
        return {QStringLiteral("Fractions are entered in two parts, the numerator and then the denominator. To add "
                               "fractions the denominators must first be made the same."),
                QStringLiteral("Find the lowest common denominator (LCM) of d1 and d2. A start will be to multiply d1 "
                               "\u00D7 d2; then try to make this value smaller by dividing above and below the line. "
                               "Multiply the numerator of each fraction to be added by the same number as its "
                               "denominator, to keep the relationship."),
                QStringLiteral("An improper result is turned into a mixed number by dividing the numerator by the "
                               "denominator and noting the remainder. Drawing each fraction as a pie chart helps to "
                               "picture the addition of the parts."),
                QStringLiteral("Fractions can be added in any order. To add more, enter the result into n1 and d1 "
                               "(taking any whole number into account) and the next fraction into n2 and d2.")};
    case 3:
        return {QStringLiteral("As for addition, the denominators of the fractions to be subtracted must first be "
                               "made the same."),
                QStringLiteral("One way is to use the product of the two denominators as the common denominator, "
                               "multiplying each numerator by the other fraction's denominator as in the diagram."),
                QStringLiteral("Then cancel down (simplify) to the lowest terms, always doing to the value above the "
                               "line whatever is done to the value below it.")};
    case 4:
        return {QStringLiteral("Write the product as in Step 2, with one division line across both fractions. "
                               "Multiply the numbers above the line and the numbers below it, then simplify until no "
                               "number divides both the numerator and the denominator."),
                QStringLiteral("The multiplication is shown graphically to make the process clear, and the example "
                               "below explains its use."),
                QStringLiteral("Two people win \u00A31000 and share it equally. They have five children, one parent "
                               "two and the other three, and each child is to receive an equal share of its own "
                               "parent's half."),
                QStringLiteral("Each child of the first parent receives a half times a half, one quarter; each child "
                               "of the second a half times one third, one sixth. Two children get one quarter of the "
                               "\u00A31000 and three get 1/6: two quarters and three sixths add up to one, the whole "
                               "prize.")};
    case 5:
        // With the defaults, 2/5 divided by 1/8 becomes 2/5 x 8/1 = 16/5, or 3 1/5.
        return {QStringLiteral("Dividing fractions is the inverse of multiplying."),
                QStringLiteral("To divide, turn the second fraction over (take its reciprocal) and change the "
                               "division sign into a multiplication."),
                QStringLiteral("Redraw the equation as in Step 2: the division has become a multiplication, by "
                               "inverting the numerator and denominator of the divisor."),
                QStringLiteral("Multiply and simplify as necessary.")};
    case 6:
        return {QStringLiteral("Simply divide the fraction numerator by the denominator."),
                QStringLiteral("This will produce your decimal equivalent."),
                QStringLiteral("An improper fraction with a numerator which is larger than the denominator will "
                               "automatically generate the whole number part.")};
    case 7:
        // The default 2/5 gives 0.4, and times 100 that is 40%.
        return {QStringLiteral("Percentages are fractions or ratios expressed another way."),
                QStringLiteral("For example 25% is a quarter or 1/4, which is 25/100 simplified."),
                QStringLiteral("However, percentages are based on 100 parts and so it is necessary to find the "
                               "decimal equivalent of the fraction and then multiply by 100.")};
    // A number outside 0 to 7 yields an empty list rather than an error, so a new row without a
    // case here simply has no notes.
    default: return {};
    }
}
