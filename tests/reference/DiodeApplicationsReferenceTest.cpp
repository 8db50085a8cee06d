#include "reference/Reference.h"

// Light emitting diodes: the forward current a series resistor lets flow
// once the supply exceeds the diode's forward drop; none below it.
namespace {

using namespace reference;
const QString& N = Number;

double printedV(const Inputs& in, const QString& text) { return in.printed(text, QStringLiteral("V")); }

// The LED driven from a logic inverter's output: the voltage across R1 and
// the LED is the supply less the output, and current flows only past Vf.
double across(const Inputs& in)
{
    return printedV(in, valueLine("Vcc")) - printedV(in, "^= " + N + "$");
}

Expect inverterCurrent(const Inputs& in)
{
    const double vf = printedV(in, "^LD1 Forward Voltage Drop \\(Vf\\) = (?<v>[\\d.]+)V\\.$");
    const double volts = across(in);
    return volts > vf ? (volts - vf) / in("Series R1") : 0.0;
}

// The LED from a battery: VR = V - Vf across the resistor, If = VR / R;
// below Vf the diode does not conduct.
double forwardDrop(const Inputs& in) { return printedV(in, valueLine("Vf")); }

Expect resistorVolts(const Inputs& in)
{
    const double vr = in("Battery V") - forwardDrop(in);
    return vr > 0 ? vr : 0.0;
}

Expect seriesCurrent(const Inputs& in)
{
    return resistorVolts(in).value / in("Series R1");
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("DiodeApplications"),
    {
        {0, resultLine("Across R1 and LD1"), "V", "V = Vcc - output", [](const Inputs& in) { return Expect(across(in)); }},
        {0, "^LD1 o(?:n|ff): Iforward = " + N + "$", "A", "If = (V - Vf) / R1 (0 below Vf)", inverterCurrent},
        {0, "^[^\\t]*: Iforward = " + N + "$", "A", "If = (V - Vf) / R1 (0 below Vf)", inverterCurrent, "Calcbox"},
        {1, resultLine("VR"), "V", "VR = V - Vf (0 below Vf)", resistorVolts},
        {1, resultLine("If"), "A", "If = VR / R1", seriesCurrent},
    },
    {},
});

} // namespace
