#include "reference/Reference.h"

// Ohm's law: the current through a resistance, the voltage across it and
// the resistance itself, each from the other two, and the same law
// transposed.
namespace {

using namespace reference;

Expect current(const Inputs& in) { return quotient(in("V"), in("R")); }
Expect voltage(const Inputs& in) { return in("I") * in("R"); }
Expect resistance(const Inputs& in) { return quotient(in("V"), in("I")); }

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("OhmsLaw"),
    {
        {0, resultLine("I"), "A", "I = V / R", current},
        {0, resultLine("V"), "V", "V as given", [](const Inputs& in) { return Expect(in("V")); }},
        {1, resultLine("V"), "V", "V = I × R", voltage},
        {1, resultLine("I"), "A", "I as given", [](const Inputs& in) { return Expect(in("I")); }},
        {2, resultLine("R"), "R", "R = V / I", resistance},
        {2, resultLine("V"), "V", "V as given", [](const Inputs& in) { return Expect(in("V")); }},
        // The transposition works its example at the values given: the
        // current V / R, with V and R as typed.
        {3, valueLine("Current"), "A", "I = V / R", current},
        {3, valueLine("Voltage"), "V", "V = I × R, the voltage given", [](const Inputs& in) { return Expect(in("V")); }},
        {3, valueLine("Resistance"), "R", "R = V / I, the resistance given", [](const Inputs& in) { return Expect(in("R")); }},
        // Its page: line 1) of the first example states I = V / R, line 5)
        // V = I × R, line 3) of the second R = V / I, in numbers.
        {3, QStringLiteral("^1\\)\\.\\s+%1 = \\(\\(").arg(Number), "A", "I = V / R", current, "Calcbox"},
        {3, QStringLiteral("^5\\)\\.\\s+%1 = ").arg(Number), "V", "V = I × R", [](const Inputs& in) { return Expect(in("V")); }, "Calcbox"},
        {3, QStringLiteral("^3\\)\\.\\s+%1 = \\(\\(").arg(Number), "R", "R = V / I", [](const Inputs& in) { return Expect(in("R")); }, "Calcbox"},
    },
    {},
});

} // namespace
