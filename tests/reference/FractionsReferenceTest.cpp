#include "reference/Reference.h"

#include <cmath>

// Fractions: a decimal as a fraction and a mixed number, the four
// operations on two fractions, and a fraction as a decimal and a
// percentage.  Each result is the exact value of the fraction printed.
namespace {

using reference::Expect;
using reference::Fraction;
using reference::Inputs;
using reference::Number;

double first(const Inputs& in) { return in("n1") / in("d1"); }
double second(const Inputs& in) { return in("n2") / in("d2"); }

// Either fraction over 0: it has no value, and the window says so.
bool overZero(const Inputs& in) { return in("d1") == 0 || in("d2") == 0; }

// A fraction with a denominator of 0 has no value.
Expect quotient(double n, double d) { return d == 0 ? Expect::condition("undefined") : Expect(n / d); }

// A decimal's fraction; a whole number has none.
Expect asFraction(double decimal) { return decimal == std::floor(decimal) ? Expect::nothing() : Expect(decimal); }

// "Expressed as an Improper Fraction ((125)/(100))", "As a simplified
// Mixed Number   1 ((1)/(4))", "Expressed as a Proper Fraction = ((1)/(100))".
QString expressed()
{
    return QStringLiteral("^(?:Expressed as an?|As a simplified) (?:Improper |Proper )?(?:Fraction|Mixed Number)(?: =)?\\s+%1$")
        .arg(Fraction);
}

// Every "= ((a)/(b))" or "= 3 ((1)/(5))" line of a result, its last
// simplified form included.
QString fractionResult() { return QStringLiteral("^= %1$").arg(Fraction); }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Fractions"),
    {
        {0, expressed(), "", "the decimal as a fraction", [](const Inputs& in) { return asFraction(in("Decimal No.")); }},
        // A decimal below 1 makes no mixed number, and the window says so.
        {1, expressed(), "", "the decimal as a mixed number",
         [](const Inputs& in) { return std::abs(in("Decimal No.")) < 1 ? Expect::nothing() : asFraction(in("Decimal No.")); }},
        {2, fractionResult(), "", "n1/d1 + n2/d2",
         [](const Inputs& in) { return overZero(in) ? Expect::nothing() : Expect(first(in) + second(in)); }},
        // A larger fraction taken from a smaller one is refused with a message.
        {3, fractionResult(), "", "n1/d1 - n2/d2",
         [](const Inputs& in) {
             return overZero(in) || first(in) < second(in) ? Expect::nothing() : Expect(first(in) - second(in));
         }},
        {4, fractionResult(), "", "n1/d1 × n2/d2",
         [](const Inputs& in) { return overZero(in) ? Expect::nothing() : Expect(first(in) * second(in)); }},
        {4, QStringLiteral("^(?<v>A denominator of 0)"), "", "a fraction over 0 has no value",
         [](const Inputs& in) { return overZero(in) ? Expect::condition("A denominator") : Expect::nothing(); }},
        {5, fractionResult(), "", "n1/d1 ÷ n2/d2 = n1 d2 / (d1 n2)",
         [](const Inputs& in) { return in("d1") * in("n2") == 0 ? Expect::nothing() : quotient(in("n1") * in("d2"), in("d1") * in("n2")); }},
        {5, QStringLiteral("Ans\\. %1$").arg(Number), "", "how many n2/d2 in n1/d1",
         [](const Inputs& in) { return quotient(in("n1") * in("d2"), in("d1") * in("n2")); }},
        {6, QStringLiteral("^=\\s+%1$").arg(Number), "", "n ÷ d", [](const Inputs& in) { return quotient(in("n"), in("d")); }},
        {7, QStringLiteral("^= %1$").arg(Number), "%", "n ÷ d × 100",
         [](const Inputs& in) {
             const Expect e = quotient(in("n"), in("d"));
             return e.word.isEmpty() ? Expect(e.value * 100) : e;
         }},
    },
    {},
});

} // namespace
