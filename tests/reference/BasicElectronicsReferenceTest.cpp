#include "reference/Reference.h"

// Basic electronics: a resistor and a lamp in series across a battery, a
// potentiometer's output, and the arithmetic of signed voltages and
// currents.
namespace {

using namespace reference;

// The lamp's resistance, as the circuit states it.
constexpr double Lamp = 45;

Expect seriesCurrent(const Inputs& in, const char* battery) { return quotient(in(battery), in("R1") + Lamp); }
Expect lampShare(const Inputs& in, const char* battery, double r)
{
    return quotient(in(battery) * r, in("R1") + Lamp);
}

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("BasicElectronics"),
    {
        {0, resultLine("I"), "A", "I = V / (R1 + Rlamp)", [](const Inputs& in) { return seriesCurrent(in, "Battery Voltage"); }},
        {0, resultLine("VR1"), "V", "VR1 = I × R1", [](const Inputs& in) { return lampShare(in, "Battery Voltage", in("R1")); }},
        {0, resultLine("V Lamp"), "V", "V Lamp = I × Rlamp", [](const Inputs& in) { return lampShare(in, "Battery Voltage", Lamp); }},
        {1, resultLine("I"), "A", "I = V / (R1 + Rlamp)", [](const Inputs& in) { return seriesCurrent(in, "Battery V"); }},
        {1, resultLine("Current I"), "A", "I = V / (R1 + Rlamp)", [](const Inputs& in) { return seriesCurrent(in, "Battery V"); }},
        {1, resultLine("Voltage across lamp"), "V", "V Lamp = I × Rlamp", [](const Inputs& in) { return lampShare(in, "Battery V", Lamp); }},
        {3, valueLine("Rtotal"), "R", "Rtotal = R1 + R2 + R3", [](const Inputs& in) { return Expect(in("R1") + in("R2") + in("R3")); }},
        // Currents flowing the other way meet at the point: -Itotal = (-I1) + (-I2) + (-I3).
        {4, resultLine("Itotal"), "A", "Itotal = -(I1 + I2 + I3)", [](const Inputs& in) { return Expect(-(in("I1") + in("I2") + in("I3"))); }},
        // The current through R is the size of the algebraic sum.
        {6, valueLine("Current through R"), "A", "|I1 + I2|", [](const Inputs& in) { return Expect(std::abs(in("I1") + in("I2"))); }},
        // The page's working may run on to a line of its own; a negative sum
        // ends on its size: "= (-0.01), size 10mA".
        {6, QStringLiteral("^(?:Resultant Current = +)?(?:[^\\t]*(?: = +|, size ))?%1$").arg(Number), "A", "|I1 + I2|",
         [](const Inputs& in) { return Expect(std::abs(in("I1") + in("I2"))); }, "Calcbox"},
        {7, valueLine("Potential Difference"), "V", "PD = |V1 - V2|", [](const Inputs& in) { return Expect(std::abs(in("V1") - in("V2"))); }},
        {7, QStringLiteral("^[^=]* - [^=]* = (?:[^\\t]*(?: = |, size ))?%1$").arg(Number), "V", "PD = |V1 - V2|",
         [](const Inputs& in) { return Expect(std::abs(in("V1") - in("V2"))); }, "Calcbox"},
        // The currents drawn as -I1 and -I2: their difference, I1 - I2 as the page works it.
        {8, valueLine("Result"), "A", "It = I1 - I2", [](const Inputs& in) { return Expect(in("I1") - in("I2")); }},
    },
    {
        // The potentiometer's slider taps its share of the battery.
        {2, QStringLiteral("Voltage output = Battery × slider / VR1"),
         {figuresLine("Battery Voltage", "V"), figuresLine("VR1", "R?"), figuresLine("VR1 slider position", "R")}, figuresLine("Voltage output", "V"), "",
         [](const std::vector<double>& v) { return v[0] * v[2] / v[1]; }, false, "Picture1"},
        {3, QStringLiteral("Rtotal = R1 + R2 + R3"), {valueLine("R1"), valueLine("R2"), valueLine("R3")}, valueLine("Rtotal"), "R", sum,
         true, "Picture1"},
        {4, QStringLiteral("-Itotal = (-I1) + (-I2) + (-I3)"), {valueLine("I1"), valueLine("I2"), valueLine("I3")},
         valueLine("Itotal"), "A", [](const std::vector<double>& v) { return -sum(v); }, true, "Picture1"},
        // The first half cycle: vt = v1 + v2.
        {5, QStringLiteral("vt = v1 + v2"), {valueLine("v1"), valueLine("v2")}, valueLine("vt"), "V", sum, true, "Picture1"},
    },
});

} // namespace
