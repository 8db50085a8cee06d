#include "reference/Reference.h"

#include <cmath>

// Powers and indices: a power, a fractional index as a root, and a mix of
// powers.  The laws of indices (sub-topics 2 and 3) print the base and the
// value alike as "= ..." lines below a power: the worked-line check holds
// their products.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;

QString lastResult() { return QStringLiteral("^= %1$").arg(Number); }

// A power that has a real value: a negative base takes whole indices only.
Expect power(double base, double index)
{
    if (base < 0 && index != std::floor(index))
        return Expect::nothing();
    return Expect(std::pow(base, index));
}

// The fourth sub-topic's bases are fixed: 3, 5, 8 and 6.
double mixed(const Inputs& in)
{
    return std::pow(3.0, in("Index i1")) * std::pow(5.0, in("Index i2"))
           / (std::pow(8.0, in("Index i3")) / std::pow(6.0, in("Index i4")));
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("PowersIndices"),
    {
        {0, lastResult(), "", "n to the index", [](const Inputs& in) { return power(in("Base Number"), in("Index")); }},
        {1, lastResult(), "", "N to the index 1/i is the i-th root of N",
         [](const Inputs& in) {
             // There is no 0th root: the index 1/0 has no value.
             return in("Index 1/i") == 0 ? Expect::condition("undefined") : power(in("Base"), 1 / in("Index 1/i"));
         }},
        {4, lastResult(), "", "(n1^i1 × n2^i2) / (n3^i3 ÷ n4^i4)", [](const Inputs& in) { return Expect(mixed(in)); }},
    },
    {},
});

} // namespace
