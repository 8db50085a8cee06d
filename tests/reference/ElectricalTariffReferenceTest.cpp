/*
 * Adds a table of expected results for ElectricalTariff while static objects are initialised. Each
 * row ties a sub-topic and a line pattern to a unit, a formula and a function that works the value
 * afresh from the inputs. Rows showing one quantity in several places share elementPower or
 * elementKwh, or repeat one expression, so they expect the same figure.
 */
#include "reference/Reference.h"

// Energy and its cost: charge Q = I × t, a battery's charging period its
// capacity over the current; power P = V × I = I²R, energy P × t, one unit
// a kilowatt-hour; heating water takes m × Δθ × 4200 J, more at an
// efficiency below 100%.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::resultLine;
using reference::valueLine;

// Turns watt-seconds into watt-hours; with a further 1000 it makes the 3,600,000 J of a
// kilowatt-hour.
constexpr double secondsPerHour = 3600;
// Heating 10 kg by 30° takes 10 × 30 × 4200 = 1,260,000 J, or 0.35 kWh; at 50% efficiency the rows
// expect 0.7 kWh.
constexpr double waterHeatCapacity = 4200; // J/kg/°C

// A time its label shows in seconds, minutes or hours ("25s", "5hours"),
// read in seconds.
double seconds(const Inputs& in, const char* caption) { return in(caption); }

// Works the current first, then I²R: 240 V across 60 ohms is 4 A and 960 W.
double elementPower(const Inputs& in) { return std::pow(in("Voltage") / in("Element R"), 2) * in("Element R"); }
// Time is in seconds here, so 960 W for 5 hours is 17,280,000 J, which scales to 4.8 kWh.
double elementKwh(const Inputs& in) { return elementPower(in) * seconds(in, "Time t") / secondsPerHour / 1000; }

// The flag exists for its initialiser, whose call adds the table; nothing here reads it.
// Ampere-hours over amperes are already hours, so the charge period needs no secondsPerHour.
[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("ElectricalTariff"),
    {
        {0, resultLine("Charge Q"), "C", "Q = I × t", [](const Inputs& in) { return Expect(in("Current I") * seconds(in, "Time t")); }},
        {0, QStringLiteral("Charge period *= .* = %1$").arg(Number), "h", "t = capacity / I",
         [](const Inputs& in) { return Expect(in("Battery Ah") / in("Current I")); }},

        {1, resultLine("Circuit current I"), "A", "I = V / R", [](const Inputs& in) { return Expect(in("Voltage") / in("Element R")); }},
        {1, resultLine("Current I"), "A", "I = V / R", [](const Inputs& in) { return Expect(in("Voltage") / in("Element R")); }, QStringLiteral("Calcbox")},
        {1, resultLine("Power"), "W", "P = I² × R", [](const Inputs& in) { return Expect(elementPower(in)); }},
        {1, resultLine("Work"), "J", "W = P × t(s)", [](const Inputs& in) { return Expect(elementPower(in) * seconds(in, "Time t")); }},
        {1, resultLine("Energy used"), "kWh", "E = P × t(h)", [](const Inputs& in) { return Expect(elementKwh(in)); }},
        {1, resultLine("kWh"), "kWh", "E = J / 3.6MJ", [](const Inputs& in) { return Expect(elementKwh(in)); }, QStringLiteral("Calcbox")},
        {1, QStringLiteral("^1 unit of electricity = 1 kWh\\s+:\\s+.*  = %1(?: units)?$").arg(Number),
         "", "units = kWh", [](const Inputs& in) { return Expect(elementKwh(in)); }},
        {1, QStringLiteral("Cost of energy = .* = %1$").arg(Number), "", "£ = units × pence / 100",
         [](const Inputs& in) { return Expect(elementKwh(in) * in("Pence-per-unit") / 100); }},

        {2, resultLine("Power (watts)"), "W", "P = V × I", [](const Inputs& in) { return Expect(in("Voltage") * in("Current")); }},
        {2, valueLine("Energy used"), "kWh", "E = P × t(h)", [](const Inputs& in) { return Expect(in("Voltage") * in("Current") * seconds(in, "Time t") / secondsPerHour / 1000); }},

        {3, QStringLiteral("^Energy required *= .* = %1$").arg(Number), "kWh", "E = m × Δθ × c / η",
         [](const Inputs& in) { return Expect(in("Mass kg") * in("d temp.") * waterHeatCapacity / (secondsPerHour * 1000) * 100 / in("Efficiency %")); }},
        {3, resultLine("Energy"), "kWh", "E = m × Δθ × c / η",
         [](const Inputs& in) { return Expect(in("Mass kg") * in("d temp.") * waterHeatCapacity / (secondsPerHour * 1000) * 100 / in("Efficiency %")); },
         QStringLiteral("Calcbox")},
    },
    {},
});

} // namespace
