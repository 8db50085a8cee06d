#include "reference/Reference.h"

// Types of switching: a lamp's current through a push switch, a battery's
// internal resistance under load, and a heater's three settings of two
// equal elements.
namespace {

using namespace reference;

// The battery's internal resistance, as the circuit states it.
constexpr double Internal = 2;

Expect loadCurrent(const Inputs& in) { return quotient(in("Battery Volts"), in("Lamp R") + Internal); }
// What is left of the EMF across the load: V = E - I × r.
Expect terminal(const Inputs& in) { return quotient(in("Battery Volts") * in("Lamp R"), in("Lamp R") + Internal); }

// The element text of a setting's line: "Requiv = 62.50 × 2 = 125 = 125R".
QString setting(const QString& factor)
{
    return QStringLiteral("^Requiv = [^ =×]+%1 = (?:[^\\t]* = )?%2$").arg(factor, Number);
}

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("SwitchTypes"),
    {
        // The lamp is the load the change-over switch selects.
        {1, resultLine("Circuit Current I"), "A", "I = E / (RL + r)", loadCurrent},
        {1, resultLine("Current I"), "A", "I = E / (RL + r)", loadCurrent},
        {1, resultLine("E"), "V", "E = I × (RL + r)", [](const Inputs& in) { return Expect(in("Battery Volts")); }},
        {1, valueLine("Loaded battery voltage PD"), "V", "V = E - I × r", terminal},
        {1, resultLine("PD across the load"), "V", "V = E - I × r", terminal},
        // Two equal elements: in series on low, one alone on medium, in parallel on high.
        {4, setting(QStringLiteral(" × 2")), "R", "Low: R + R", [](const Inputs& in) { return Expect(2 * in("Element R")); }, "Calcbox"},
        {4, setting(QString()), "R", "Medium: R", [](const Inputs& in) { return Expect(in("Element R")); }, "Calcbox"},
        {4, setting(QStringLiteral(" × 0\\.5")), "R", "High: R || R", [](const Inputs& in) { return Expect(in("Element R") / 2); },
         "Calcbox"},
    },
    {
        // Through the lamp: the voltage across it over its resistance.
        {0, QStringLiteral("Circuit Current = Voltage across bulb / Bulb Resistance"),
         {QStringLiteral("^Circuit Current = \\(\\(%1\\)/").arg(Number), QStringLiteral("^Circuit Current = \\(\\([^)]*\\)/\\(%1\\)\\)").arg(Number)},
         resultLine("Circuit Current"), "A", [](const std::vector<double>& v) { return v[0] / v[1]; }, false, "Calcbox"},
    },
});

} // namespace
