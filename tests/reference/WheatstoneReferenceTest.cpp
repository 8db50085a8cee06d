#include "reference/Reference.h"

// The Wheatstone bridge: two voltage dividers across one supply, their
// junctions joined by the sense resistor R5.  The junction voltages are
// worked as unloaded dividers (R5's own current neglected, as the page
// states), and the sense current by Ohm's law across R5.
namespace {

using namespace reference;

// A divider's output: the supply shared in proportion to the lower arm.
Expect divider(double supply, double lower, double other)
{
    if (lower + other == 0)
        return Expect::condition("undefined");
    return supply * lower / (lower + other);
}

Expect va(const Inputs& in) { return divider(in("Vcc"), in("R1 and R2"), in("R1 and R2")); }
Expect vb(const Inputs& in) { return divider(in("Vcc"), in("Variable R4"), in("R3")); }

Expect sense(const Inputs& in)
{
    const Expect a = va(in);
    const Expect b = vb(in);
    if (!a.word.isEmpty() || !b.word.isEmpty() || in("R5") == 0)
        return Expect::condition("undefined");
    return (a.value - b.value) / in("R5");
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Wheatstone"),
    {
        {0, resultLine("Va"), "V", "Va = Vcc × R1 / (R1 + R2)", va},
        {0, resultLine("Vb"), "V", "Vb = Vcc × R4 / (R3 + R4)", vb},
        {0, resultLine("Sense Current"), "A", "I(R5) = (Va - Vb) / R5", sense},
        {0, resultLine("Vcc"), "V", "Vcc as set", [](const Inputs& in) { return Expect(in("Vcc")); }, "Picture1"},
    },
    {},
});

} // namespace
