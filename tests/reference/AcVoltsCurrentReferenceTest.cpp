#include "reference/Reference.h"

// AC voltage and current: Ohm's law for a resistance and the reactances
// of C and L, the voltages of a series RCL circuit, and two voltage
// phasors added.
namespace {

using namespace reference;

Expect opposition(const Inputs& in) { return quotient(in("Voltage"), in("Current")); }

// Two phasors added by their components: the size and angle of the sum.
double sumX(const Inputs& in)
{
    return in("Voltage Va") * cosDegrees(in("Va Phase ø")) + in("Voltage Vb") * cosDegrees(in("Vb Phase ø"));
}
double sumY(const Inputs& in)
{
    return in("Voltage Va") * sinDegrees(in("Va Phase ø")) + in("Voltage Vb") * sinDegrees(in("Vb Phase ø"));
}

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("AcVoltsCurrent"),
    {
        {0, resultLine("R"), "R", "R = V / I", opposition},
        {1, resultLine("Xc"), "R", "Xc = V / I", opposition},
        {2, resultLine("XL"), "R", "XL = V / I", opposition},
        // One current through all three: each voltage is I times its opposition.
        {3, resultLine("VR"), "V", "VR = I × R", [](const Inputs& in) { return Expect(in("I") * in("R")); }},
        {3, resultLine("VL"), "V", "VL = I × XL", [](const Inputs& in) { return Expect(in("I") * in("XL")); }},
        {3, resultLine("VC"), "V", "VC = I × Xc", [](const Inputs& in) { return Expect(in("I") * in("Xc")); }},
        {5, valueLine("Resultant Voltage VR"), "V", "VR = |Va + Vb|, the phasors added",
         [](const Inputs& in) { return Expect(std::hypot(sumX(in), sumY(in))); }},
        {5, valueLine("Phase"), "°", "ø = the angle of Va + Vb",
         [](const Inputs& in) { return phaseOf(sumY(in), sumX(in)); }},
    },
    {},
});

} // namespace
