#include "reference/Reference.h"

// Algebra 1: a rectangle's area from its sides (the formula transposed),
// and like terms collected, each expression worked at the typed values.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::PlainNumber;

// The last line of a worked expression, "= 102" or "= (-12)".
QString value() { return QStringLiteral("^= %1$").arg(PlainNumber); }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Algebra1"),
    {
        {0, QStringLiteral("^Area c = %1$").arg(Number), "m²", "c = a × b", [](const Inputs& in) { return Expect(in("Side a") * in("Side b")); }},
        {1, value(), "", "8a + b + 4b = 8a + 5b", [](const Inputs& in) { return Expect(8 * in("Variable a") + 5 * in("Variable b")); }},
        {2, value(), "", "7b - 9b = -2b", [](const Inputs& in) { return Expect(-2 * in("Variable b")); }},
        {3, value(), "", "8a + 3a - 4a = 7a", [](const Inputs& in) { return Expect(7 * in("Variable a")); }},
        {4, value(), "", "7a - 2b + 4a = 11a - 2b", [](const Inputs& in) { return Expect(11 * in("Variable a") - 2 * in("Variable b")); }},
    },
    {},
});

} // namespace
