#include "reference/Reference.h"

// Algebra 2: products and quotients of terms simplified and worked at the
// typed values; a quotient with a factor of 0 below its line has no value.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::PlainNumber;

double a(const Inputs& in) { return in("Variable a"); }
double b(const Inputs& in) { return in("Variable b"); }
double c(const Inputs& in) { return in("Variable c"); }

// The result of an expression whose divisors hold the named variables.
Expect unlessZero(bool zeroDivisor, double value) { return zeroDivisor ? Expect::condition("undefined") : Expect(value); }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Algebra2"),
    {
        {0, QStringLiteral("^= %1$").arg(PlainNumber), "", "8a × 4b × (-2c) = -64abc",
         [](const Inputs& in) { return Expect(-64 * a(in) * b(in) * c(in)); }},
        {1, QStringLiteral("^= %1$").arg(PlainNumber), "", "2a²b²c / (abc) = 2ab",
         [](const Inputs& in) { return unlessZero(a(in) * b(in) * c(in) == 0, 2 * a(in) * b(in)); }},
        {2, QStringLiteral("^= .* = %1$").arg(PlainNumber), "", "(3ab / 4c) × (6a²c / 5ab) = 9a² / 10",
         [](const Inputs& in) { return unlessZero(a(in) * b(in) * c(in) == 0, 9 * a(in) * a(in) / 10); }},
        {3, QStringLiteral("^= .* = %1$").arg(PlainNumber), "", "(4a²b / 2ab) ÷ (9(ab)² / 4b) = 8 / (9ab)",
         [](const Inputs& in) { return unlessZero(a(in) * b(in) == 0, 8 / (9 * a(in) * b(in))); }},
    },
    {},
});

} // namespace
