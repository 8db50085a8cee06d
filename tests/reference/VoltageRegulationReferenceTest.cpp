#include "reference/Reference.h"

// Voltage regulators: a fixed regulator's overhead, the adjustable
// regulator's output set by its reference across R1, and the regulated
// supply's current sense resistor.
namespace {

using namespace reference;
const QString& N = Number;

// The adjustable regulator holds Vref across R1 (240R, as drawn); the
// same current through RV1 (adjust current neglected) adds Vref × RV1 / R1.
constexpr double R1 = 240;

Expect adjustable(const Inputs& in)
{
    const double vref = in.printed(valueLine("Vref"), QStringLiteral("V"));
    return vref * (1 + in("Variable VR1") / R1);
}

// The sense resistor R4 (0.50R, as drawn) carries the divider's and the
// load's currents, the two the page adds.
Expect senseVolts(const Inputs& in)
{
    const double divider = in.printed("^R4 volts = \\(" + N + " \\+ ", QStringLiteral("A"));
    const double load = in.printed("^R4 volts = \\([^ ]+ \\+ " + N + "\\) × ", QStringLiteral("A"));
    return (divider + load) * 0.5;
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("VoltageRegulation"),
    {
        {0, resultLine("Voltage across regulator (overhead)"), "V", "Voverhead = Vin - Vout",
         [](const Inputs& in) { return Expect(in("Unregulated V") - in("Regulated V")); }},
        {1, resultLine("+Vout"), "V", "Vout = Vref × (1 + RV1 / R1)", adjustable, "Calcbox"},
        {1, "^\\+Vin\\t" + N + "$", "V", "Vout = Vref × (1 + RV1 / R1)", adjustable},
        {2, resultLine("R4 volts"), "V", "VR4 = (Idivider + Iload) × R4", senseVolts},
        {2, valueLine("Voltage across R4"), "V", "VR4 = (Idivider + Iload) × R4", senseVolts},
    },
    {},
});

} // namespace
