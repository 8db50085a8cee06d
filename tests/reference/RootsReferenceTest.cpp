#include "reference/Reference.h"

#include <cmath>

// Roots: a square root, the root of a product as the product of the roots,
// and a cube's side from its volume.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;

// A root of a negative number has no real value.
Expect squareRoot(double n) { return n < 0 ? Expect::nothing() : Expect(std::sqrt(n)); }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Roots"),
    {
        {0, QStringLiteral("^Square root = %1$").arg(Number), "", "N = √n", [](const Inputs& in) { return squareRoot(in("Number")); }},
        {1, QStringLiteral("^= %1$").arg(Number), "", "√(a b c) = √a √b √c",
         [](const Inputs& in) { return squareRoot(in("Value a") * in("Value b") * in("Value c")); }, QStringLiteral("Picture1")},
        {1, QStringLiteral("^√.*\\t= %1$").arg(Number), "", "√(a b c)",
         [](const Inputs& in) { return squareRoot(in("Value a") * in("Value b") * in("Value c")); }, QStringLiteral("Calcbox")},
        // The number is a cube's volume; its side is the cube root.
        {2, QStringLiteral("^Side = %1$").arg(Number), "m", "side = ∛V", [](const Inputs& in) { return Expect(std::cbrt(in("Number"))); }},
    },
    {},
});

} // namespace
