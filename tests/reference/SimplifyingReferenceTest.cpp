/*
 * Registers one expected result for each of the Simplifying window's sub-topics 0 to 5, worked
 * from the typed a, b and c. The accessors tie the short names to the input captions, and the rows
 * share a single pattern, so the sub-topic number alone tells them apart.
 */
#include "reference/Reference.h"

// Simplifying: brackets multiplied out and expressions factorised, each
// worked at the typed values.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::PlainNumber;

double a(const Inputs& in) { return in("Variable a"); }
double b(const Inputs& in) { return in("Variable b"); }
double c(const Inputs& in) { return in("Variable c"); }

// Anchored at both ends: the line must hold nothing but the equals sign and the number.
QString value() { return QStringLiteral("^= %1$").arg(PlainNumber); }

// For a = 2 and c = 1 the first row expects 48 + 5 = 53.
[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Simplifying"),
    {
        {0, value(), "", "8a(a + c) + 5c(a - c)", [](const Inputs& in) { return Expect(8 * a(in) * (a(in) + c(in)) + 5 * c(in) * (a(in) - c(in))); }},
        {1, value(), "", "7b(a - b) - 4a(b - a)", [](const Inputs& in) { return Expect(7 * b(in) * (a(in) - b(in)) - 4 * a(in) * (b(in) - a(in))); }},
        {2, value(), "", "(3c + 3)(4c - 2)", [](const Inputs& in) { return Expect((3 * c(in) + 3) * (4 * c(in) - 2)); }},
        {3, value(), "", "5a - 5b = 5(a - b)", [](const Inputs& in) { return Expect(5 * (a(in) - b(in))); }},
        {4, value(), "", "3a + 9b = 3(a + 3b)", [](const Inputs& in) { return Expect(3 * (a(in) + 3 * b(in))); }},
        {5, value(), "", "2a + 4b - 8c = 2(a + 2b - 4c)", [](const Inputs& in) { return Expect(2 * (a(in) + 2 * b(in) - 4 * c(in))); }},
    },
    {},
});

} // namespace
