#include "reference/Reference.h"

// Light and temperature sensing dividers: a fixed resistor and an LDR or
// thermistor in series across the supply, and the junction voltage that
// biases a transistor switch.
namespace {

using namespace reference;
const QString& N = Number;

// The sensor's resistance as the picture states it ("10Mohm", "4.7kOhms").
double sensor(const Inputs& in)
{
    return in.printed(QStringLiteral("^(?<v>[\\d.]+[kM]?)[Oo]hms?$"), QStringLiteral("R"));
}

// Sub-topics 0 and 1: R1 (10k) and the sensor across 12V.
constexpr double Supply = 12;
constexpr double R1 = 10000;
double current(const Inputs& in) { return Supply / (R1 + sensor(in)); }

// Sub-topics 2 to 4: the divider across 5V, its lower arm the sensor
// (2, 4) or VR1 (3), the upper R1 (10k) or the sensor.
constexpr double SwitchSupply = 5;
double preset(const Inputs& in) { return in.printed("^VR1 set to " + N + "$", QStringLiteral("R")); }
double divider(double upper, double lower) { return SwitchSupply * lower / (upper + lower); }

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("ActiveTransistorCircuits"),
    {
        {0, resultLine("I"), "A", "I = V / (R1 + LDR)", [](const Inputs& in) { return Expect(current(in)); }},
        {0, resultLine("A. Voltage Out"), "V", "VA = I × LDR", [](const Inputs& in) { return Expect(current(in) * sensor(in)); }},
        {0, resultLine("B. Voltage Out"), "V", "VB = I × R1", [](const Inputs& in) { return Expect(current(in) * R1); }},
        {1, resultLine("I"), "A", "I = V / (R1 + Rth)", [](const Inputs& in) { return Expect(current(in)); }},
        {1, resultLine("A. Voltage Out"), "V", "VA = I × Rth", [](const Inputs& in) { return Expect(current(in) * sensor(in)); }},
        {1, resultLine("B. Voltage Out"), "V", "VB = I × R1", [](const Inputs& in) { return Expect(current(in) * R1); }},
        {2, resultLine("Junction Voltage"), "V", "Vj = V × LDR / (R1 + LDR)",
         [](const Inputs& in) { return Expect(divider(R1, sensor(in))); }},
        {3, "^= (?:[^\\t]* = )?" + N + "$", "V", "Vj = V × VR1 / (VR1 + LDR)",
         [](const Inputs& in) { return Expect(divider(sensor(in), preset(in))); }, "Calcbox"},
        {3, valueLine("Dark"), "V", "Vj = V × VR1 / (VR1 + LDR)",
         [](const Inputs& in) { return Expect(divider(sensor(in), preset(in))); }},
        {4, resultLine("Junction Voltage"), "V", "Vj = V × Rth / (VR1 + Rth)",
         [](const Inputs& in) { return Expect(divider(preset(in), sensor(in))); }},
    },
    {},
});

} // namespace
