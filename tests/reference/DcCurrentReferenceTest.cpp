#include "reference/Reference.h"

// DC current: three resistors in parallel across a battery, a current
// shared between them, and Kirchhoff's current law at a network's nodes.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::parallel;
using reference::sum;

using reference::resultLine;
using reference::valueLine;


double networkResistance(const Inputs& in)
{
    return parallel({in("R1"), in("R2"), in("R3")}) + parallel({in("R4"), in("R5")}) + in("R6");
}

// Each group of the network carries the whole current, shared inside it by
// the divider rule.
Expect networkBranch(const Inputs& in, int k)
{
    const double i = in("V") / networkResistance(in);
    const char* names[] = {"R1", "R2", "R3", "R4", "R5", "R6"};
    if (k <= 3)
        return i * parallel({in("R1"), in("R2"), in("R3")}) / in(names[k - 1]);
    if (k <= 5)
        return i * parallel({in("R4"), in("R5")}) / in(names[k - 1]);
    return i;
}

// Ohm's law through each branch of the divider: each takes the battery's
// voltage.
Expect branch(const Inputs& in, const char* r) { return in("Battery V") / in(r); }

// The current divider rule: a branch takes the supply's share in the
// proportion of the equivalent resistance to its own.
Expect share(const Inputs& in, const char* r)
{
    return in("Current I") * parallel({in("R1"), in("R2"), in("R3")}) / in(r);
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("DcCurrent"),
    {
        {0, valueLine("I1"), "A", "I1 = V / R1", [](const Inputs& in) { return branch(in, "R1"); }},
        {0, valueLine("I2"), "A", "I2 = V / R2", [](const Inputs& in) { return branch(in, "R2"); }},
        {0, valueLine("I3"), "A", "I3 = V / R3", [](const Inputs& in) { return branch(in, "R3"); }},
        {0, valueLine("I"), "A", "I = V / (R1 || R2 || R3)",
         [](const Inputs& in) { return Expect(in("Battery V") / parallel({in("R1"), in("R2"), in("R3")})); }},
        {0, valueLine("Equiv R"), "R", "1 / Req = 1 / R1 + 1 / R2 + 1 / R3",
         [](const Inputs& in) { return Expect(parallel({in("R1"), in("R2"), in("R3")})); }},
        {1, valueLine("I1"), "A", "I1 = I × Req / R1", [](const Inputs& in) { return share(in, "R1"); }},
        {1, valueLine("I2"), "A", "I2 = I × Req / R2", [](const Inputs& in) { return share(in, "R2"); }},
        {1, valueLine("I3"), "A", "I3 = I × Req / R3", [](const Inputs& in) { return share(in, "R3"); }},
        {1, valueLine("Equiv R"), "R", "1 / Req = 1 / R1 + 1 / R2 + 1 / R3",
         [](const Inputs& in) { return Expect(parallel({in("R1"), in("R2"), in("R3")})); }},
        // The network: R1, R2 and R3 in parallel, in series with R4 and R5
        // in parallel, in series with R6, across V.
        {2, valueLine("Total R"), "R", "Rt = (R1 || R2 || R3) + (R4 || R5) + R6",
         [](const Inputs& in) { return Expect(networkResistance(in)); }},
        {2, valueLine("Total I"), "A", "I = V / Rt",
         [](const Inputs& in) { return Expect(in("V") / networkResistance(in)); }},
        {2, valueLine("IR1"), "A", "IR1 = I × (R1 || R2 || R3) / R1", [](const Inputs& in) { return networkBranch(in, 1); }},
        {2, valueLine("IR2"), "A", "IR2 = I × (R1 || R2 || R3) / R2", [](const Inputs& in) { return networkBranch(in, 2); }},
        {2, valueLine("IR3"), "A", "IR3 = I × (R1 || R2 || R3) / R3", [](const Inputs& in) { return networkBranch(in, 3); }},
        {2, valueLine("IR4"), "A", "IR4 = I × (R4 || R5) / R4", [](const Inputs& in) { return networkBranch(in, 4); }},
        {2, valueLine("IR5"), "A", "IR5 = I × (R4 || R5) / R5", [](const Inputs& in) { return networkBranch(in, 5); }},
        {2, valueLine("IR6"), "A", "IR6 = I", [](const Inputs& in) { return networkBranch(in, 6); }},
        // Kirchhoff's current law at the node: what flows in flows out.
        {3, resultLine("IR3"), "A", "IR3 = Ia + Ib", [](const Inputs& in) { return Expect(in("Ia") + in("Ib")); }},
        {3, resultLine("IR1"), "A", "IR1 = Ia", [](const Inputs& in) { return Expect(in("Ia")); }},
        {3, resultLine("IR2"), "A", "IR2 = Ib", [](const Inputs& in) { return Expect(in("Ib")); }},
    },
    {
        {0, QStringLiteral("I = I1 + I2 + I3"), {valueLine("I1"), valueLine("I2"), valueLine("I3")}, valueLine("I"), "A", sum},
        {1, QStringLiteral("I = I1 + I2 + I3"), {valueLine("I1"), valueLine("I2"), valueLine("I3")}, valueLine("I"), "A", sum},
        {2, QStringLiteral("(I1 + I2 + I3) = I6"), {valueLine("IR1"), valueLine("IR2"), valueLine("IR3")}, valueLine("IR6"), "A", sum},
        {2, QStringLiteral("(I4 + I5) = I6"), {valueLine("IR4"), valueLine("IR5")}, valueLine("IR6"), "A", sum},
    },
});

} // namespace
