/*
 * Runs the number types window apart from its drawing procedures: it sets up six sub-topics, gives
 * the values their defaults, takes in typed values, does the whole-number arithmetic and supplies
 * the notes. The sub-topic number, 0 to 5, ties the parts together: it is the position in Rows and
 * in the drawings() table, and setDefaults, valueEntered and notes test it, so a change of order
 * has to be made in all of them. A typed value is stored in a member first, then results() is
 * called. The arithmetic functions are static and work from their arguments alone, so the drawings
 * can call them freely.
 */
#include "topics/maths/NumberTypes.h"

#include "contents/FormNumbers.h"
#include "library/Rounding.h"

#include <cmath>
#include <numeric>

namespace {

constexpr int16_t Number = formNumberOf("NumberTypes");

using numberKinds::PositiveWhole;
using Button = ValueButton<NumberTypes>;

// Each button names a data member of the window by pointer. These are the same members that
// setDefaults fills and the drawing procedures read.
const Button FractionButtons[] = {{"Numerator", &NumberTypes::Numerator, &PositiveWhole},
                                  {"Denominator", &NumberTypes::Denominator, &PositiveWhole}};
const Button ValueNButtons[] = {{"Value N", &NumberTypes::N, &PositiveWhole, {atMost(1000)}}};
const Button MultipleButtons[] = {{"Value N1", &NumberTypes::N1, &PositiveWhole, {atMost(1000)}},
                                  {"Value N2", &NumberTypes::N2, &PositiveWhole, {atMost(1000)}}};
// The same two members as in MultipleButtons, under a lower bound, because this page sets the
// factors of a number side by side in one row. No number up to 100 has more than 12 factors.
const Button FactorButtons[] = {{"Value N1", &NumberTypes::N1, &PositiveWhole, {atMost(100)}},
                                {"Value N2", &NumberTypes::N2, &PositiveWhole, {atMost(100)}}};

// Print, copy and notes; no calculations page, no graph, no action buttons.
constexpr int16_t Toolbar = toolbar::WithoutCalculations;

// Sub-topics 1 to 3 share ValueNButtons, and so the single value N, while the last two sub-topics
// share N1 and N2.
const SubTopicRow<NumberTypes> Rows[] = {
    {.title = "Rational and Irrational Numbers.", .buttons = FractionButtons, .toolbarMask = Toolbar},
    {.title = "Factors of N.", .buttons = ValueNButtons, .toolbarMask = Toolbar},
    {.title = "Prime Numbers.", .buttons = ValueNButtons, .toolbarMask = Toolbar},
    {.title = "Prime Factors.", .buttons = ValueNButtons, .toolbarMask = Toolbar},
    {.title = "Lowest Common Multiple.", .buttons = MultipleButtons, .toolbarMask = Toolbar},
    {.title = "Highest Common Factor.", .buttons = FactorButtons, .toolbarMask = Toolbar},
};

// A value of sub-topics 4 and 5 as a whole number (they are typed as digits).
std::optional<int32_t> wholeOf(double value)
{
    // Negative and fractional values give none. So does a NaN, because it compares unequal to its
    // own floor.
    if (value < 0 || value != std::floor(value))
        return std::nullopt;
    return toInt32(value);
}

} // namespace

NumberTypes::NumberTypes()
    : NumberTopicForm(QStringLiteral("NumberTypes"), Number, QStringLiteral("NUMBER TYPES"))
{
    createValuePairs(4);
}

std::span<const SubTopicRow<NumberTypes>> NumberTypes::subTopicRows() const
{
    return Rows;
}

std::span<const NumberDrawing<NumberTypes>> NumberTypes::drawings() const
{
    // The table is static because the returned span only points at it and is used after this call
    // ends. The factors page is moved 50 units along, and the last page is drawn at a vertical
    // scale of 1.0 instead of the default.
    static const Drawing all[] = {
        {&NumberTypes::DrawRational},
        {&NumberTypes::DrawFactors, 50},
        {&NumberTypes::DrawPrimeNumbers},
        {&NumberTypes::DrawPrimeFactors},
        {&NumberTypes::DrawLowestCommonMultiple},
        {&NumberTypes::DrawHighestCommonFactor, 0, 1.0},
    };
    return all;
}

void NumberTypes::setDefaults(int subTopic)
{
    // 5 and 7 share no divisor, so the first page opens without its simplifying step.
    Numerator = 5;
    Denominator = 7;
    N = 64;
    // Sub-topics 4 and 5 use the same two members but start from different pairs: 30 and 36 have
    // the lowest common multiple 180, and 16 and 24 have the highest common factor 8.
    N1 = subTopic == 5 ? 16 : 30;
    N2 = subTopic == 5 ? 24 : 36;
}

// A pair without a common multiple is refused with the window's message:
// the page then shows the two numbers' factors and no multiple.
void NumberTypes::valueEntered(int index, double value)
{
    // The entry is stored before the test because multipleOfEntries reads N1 and N2 from the
    // window. The value stays stored even when the message appears, and results() follows in
    // either case.
    storeEntry(index, value);
    if (subTopic() == 4 && !multipleOfEntries())
        tell(QStringLiteral("Cannot continue. Problem with relationship between the selected numbers."),
             QStringLiteral("Number overflow error."));
    results();
}

std::optional<int32_t> NumberTypes::multipleOfEntries() const
{
    return lowestCommonMultiple(N1, N2);
}

std::vector<int32_t> NumberTypes::primeFactors(int32_t m)
{
    std::vector<int32_t> primes;
    // Trial division: each p is divided out completely before the next, so a composite p never
    // divides what is left of m. The product p * p is taken in 64 bits because it could overflow
    // 32 bits for a large m.
    for (int32_t p = 2; m > 1 && static_cast<int64_t>(p) * p <= m; ++p) {
        while (m % p == 0) {
            primes.push_back(p);
            m /= p;
        }
    }
    // What is left above 1 has no divisor up to its square root, so it is itself prime. For 12 the
    // loop takes out 2 and 2, stops at p = 3 because 9 is more than 3, and the 3 is added here.
    if (m > 1)
        primes.push_back(m);
    return primes;
}

std::vector<int32_t> NumberTypes::factorsOf(int32_t m)
{
    std::vector<int32_t> small;
    std::vector<int32_t> large;
    // Factors come in pairs k and m / k, so searching up to the square root finds them all. The
    // test m > 0 leaves the list empty for 0 and for negative numbers.
    for (int32_t k = 1; m > 0 && static_cast<int64_t>(k) * k <= m; ++k) {
        if (m % k == 0) {
            small.push_back(k);
            // A square number has one factor that pairs with itself, and it must be listed once: 8
            // for 64.
            if (k != m / k)
                large.push_back(m / k);
        }
    }
    // The larger partners were found in falling order, so they are appended backwards to keep the
    // whole list increasing. For 64, small holds 1, 2, 4, 8 and large holds 64, 32, 16, which
    // gives 1, 2, 4, 8, 16, 32, 64.
    small.insert(small.end(), large.rbegin(), large.rend());
    return small;
}

std::optional<int32_t> NumberTypes::lowestCommonMultiple(double a, double b)
{
    const std::optional<int32_t> x = wholeOf(a);
    const std::optional<int32_t> y = wholeOf(b);
    if (!x || !y || *x == 0 || *y == 0)
        return std::nullopt;
    // Dividing by the common factor before multiplying is exact and keeps the product small, and
    // 64 bits hold it for any two 32-bit numbers. For 30 and 36 this is 30 / 6 * 36 = 180.
    const int64_t multiple = static_cast<int64_t>(*x) / std::gcd(*x, *y) * *y;
    return toInt32(static_cast<double>(multiple));
}

std::optional<int32_t> NumberTypes::highestCommonFactor(double a, double b)
{
    const std::optional<int32_t> x = wholeOf(a);
    const std::optional<int32_t> y = wholeOf(b);
    // One 0 is allowed here, unlike in lowestCommonMultiple: std::gcd of 0 and 24 is 24.
    if (!x || !y || (*x == 0 && *y == 0))
        return std::nullopt;
    return std::gcd(*x, *y);
}

QStringList NumberTypes::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {QStringLiteral("A rational number is one that can be written as a fraction, one whole number over "
                               "another. Its decimal form is found by dividing the numerator by the denominator: "
                               "the decimal either ends or settles into a group of figures that recurs for ever."),
                QStringLiteral("An irrational number cannot be written as a fraction. Its decimal never ends and "
                               "never repeats: the square root of two, 1.41421356..., is the best known example."),
                QStringLiteral("A computer holds numbers in binary registers of a fixed size, so it cannot hold an "
                               "irrational number exactly; it cannot even hold most recurring decimals exactly, "
                               "because they too go on for ever."),
                QStringLiteral("Such numbers are rounded to the digits the register can hold, and a number too "
                               "large for it overflows. Try 1/6 this will be rounded.")};
    case 1:
        return {QStringLiteral("A factor of a number divides into it exactly, leaving no remainder; the number is "
                               "then a multiple of its factor. Factors are natural numbers: the whole numbers 1, "
                               "2, 3 and so on."),
                QStringLiteral("Factors are a great help when simplifying fractions: a factor common to the "
                               "numerator and the denominator can be divided out of both."),
                QStringLiteral("The list drawn is a starting point for the later topics. The factors of 12, for "
                               "example, are 1, 2, 3, 4, 6 and 12."),
                QStringLiteral("To find the factors of a number, divide it by 1, 2, 3 ... in turn and keep every "
                               "divisor that leaves no remainder: a simple loop in a program does exactly this.")};
    // DrawPrimeNumbers applies the same test, a count of exactly two factors, so 1 is reported
    // there as not prime.
    case 2:
        return {QStringLiteral("A prime number has exactly two factors: one and itself."),
                QStringLiteral("To test a number, find its factors: if there are more than two, the number is not "
                               "prime. One has only one factor, so it is not a prime number."),
                QStringLiteral("Every prime number except 2 is odd, because every even number has 2 as a factor.")};
    // The notes describe the method by hand. The page itself gets its primes from primeFactors,
    // which divides them out of N without testing each factor.
    case 3:
        return {QStringLiteral("A prime factor of a number is a factor that is also a prime number."),
                QStringLiteral("First find all the factors of N, as in the factors topic."),
                QStringLiteral("Then test each factor for being prime, that is for having just two factors of its "
                               "own. The factors that pass are the prime factors of N.")};
    // With the default pair, 30 = 2 × 3 × 5 and 36 = 2 × 2 × 3 × 3, so the smallest combination
    // holding both is 2 × 2 × 3 × 3 × 5 = 180.
    case 4:
        return {QStringLiteral("The lowest common multiple (LCM) of two numbers is the smallest number into which "
                               "both divide exactly."),
                QStringLiteral("First find the prime factors of N1 and of N2, and the combination of primes that "
                               "multiplies out to each number."),
                QStringLiteral("The lowest common multiple is the smallest combination of primes that contains both "
                               "combinations: each prime taken as often as it occurs in whichever number holds it "
                               "most often."),
                QStringLiteral("The answer is proved by dividing it by N1 and by N2: both divisions come out whole, "
                               "as the checks on the page show.")};
    case 5:
        return {QStringLiteral("The highest common factor (HCF) of two numbers is the largest number that divides "
                               "exactly into both."),
                QStringLiteral("It is also called the greatest common factor."),
                QStringLiteral("List the factors of each number, then work along both lists and pick out the "
                               "factors they share: the largest of them is the HCF. The factors of 12 and 18 "
                               "have 1, 2, 3 and 6 in common, so the HCF is 6."),
                QStringLiteral("The HCF is useful when simplifying fractions: dividing the numerator and the "
                               "denominator by it gives the simplest fraction in one step.")};
    default: return {};
    }
}
