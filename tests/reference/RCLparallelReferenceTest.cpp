#include "reference/Reference.h"

// RCL in parallel: the branch currents add as phasors, the resistor's in
// phase with the supply voltage, the capacitor's 90° ahead of it and the
// inductor's 90° behind; the phase is the resultant's angle on the voltage.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::resultLine;
using reference::valueLine;

constexpr double degrees = 57.295779513082320876798;

double caps(const Inputs& in, bool c) { return c ? in("Current IC") : 0; }
double coils(const Inputs& in, bool l) { return l ? in("Current IL") : 0; }

std::vector<reference::Row> resultantRows(int subTopic, bool l, bool c)
{
    const auto magnitude = [l, c](const Inputs& in) {
        return Expect(std::hypot(in("Current IR"), caps(in, c) - coils(in, l)));
    };
    // No current at all has no phase.
    const auto angle = [l, c](const Inputs& in) {
        const double reactive = caps(in, c) - coils(in, l);
        if (reactive == 0 && in("Current IR") == 0)
            return Expect::condition("undefined");
        return Expect(std::atan2(reactive, in("Current IR")) * degrees);
    };
    return {
        {subTopic, resultLine("Resultant I"), "A", "I = √(IR² + (IC - IL)²)", magnitude},
        {subTopic, valueLine("Resultant Current"), "A", "I = √(IR² + (IC - IL)²)", magnitude},
        {subTopic, resultLine("Resultant ø"), "°", "ø = tan⁻¹((IC - IL) / IR)", angle},
        {subTopic, resultLine("Resultant Phase"), "°", "ø = tan⁻¹((IC - IL) / IR)", angle},
    };
}

reference::Table rclTable()
{
    reference::Table table{QStringLiteral("RCLparallel"), {}, {}};
    for (const auto& [subTopic, l, c] : {std::tuple{0, false, true}, std::tuple{1, true, false}, std::tuple{2, true, true}}) {
        const std::vector<reference::Row> rows = resultantRows(subTopic, l, c);
        table.rows.insert(table.rows.end(), rows.begin(), rows.end());
    }
    // Each branch across V by Ohm's law with its reactance.
    table.rows.push_back({3, resultLine("IR"), "A", "IR = V / R", [](const Inputs& in) { return Expect(in("AC Voltage V") / in("Resistance R")); }});
    table.rows.push_back({3, resultLine("IC"), "A", "IC = V / Xc", [](const Inputs& in) { return Expect(in("AC Voltage V") / in("Reactance Xc")); }});
    table.rows.push_back({3, resultLine("IL"), "A", "IL = V / XL", [](const Inputs& in) { return Expect(in("AC Voltage V") / in("Reactance XL")); }});
    return table;
}

[[maybe_unused]] const bool registered = reference::addTable(rclTable());

} // namespace
