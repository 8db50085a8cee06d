#include "reference/Reference.h"

#include <cmath>
#include <numbers>

// Graphing: where two straight lines meet, a line's angle from two of its
// points, and a speed read off a distance-time graph.  The shifted and
// straight-line plots (0 to 3) restate the values typed, and the tables of
// the quadratics (4 and 5) are rounded to fit their columns, as their note
// says; the gradient of sub-topic 7 is that of a line the student turns.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::Degree;

// y = -x meets y = mx + c where -x = mx + c.
Expect meeting(const Inputs& in, double sign)
{
    const double slope = in("Value m") + 1;
    return slope == 0 ? Expect::nothing() : Expect(sign * -in("Value c") / slope);
}

// A clock time typed as hours and minutes (1330) in hours.
double hours(double clock) { return std::floor(clock / 100) + std::fmod(clock, 100) / 60; }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Graphing"),
    {
        {6, QStringLiteral("^x = - .* = %1$").arg(Number), "", "-x = mx + c: x = -c / (m + 1)", [](const Inputs& in) { return meeting(in, 1); }},
        {6, QStringLiteral("^= \\(%1,").arg(Number), "", "x where the lines meet", [](const Inputs& in) { return meeting(in, 1); }},
        {6, QStringLiteral("^= \\([^,]+,%1\\)$").arg(Number), "", "y = -x where the lines meet", [](const Inputs& in) { return meeting(in, -1); }},
        {8, QStringLiteral("^(?:Angle of the line )?= tan-1 [^\\t]* = %1$").arg(Number), "°", "angle = tan⁻¹((y2 - y1) / (x2 - x1))",
         [](const Inputs& in) {
             const double run = in("Horizontal x2") - in("Horizontal x1");
             const double rise = in("Vertical y2") - in("Vertical y1");
             return run == 0 ? Expect::nothing() : Expect(std::atan(rise / run) / Degree);
         }},
        {9, QStringLiteral("^Speed = [^\\t]* = %1 m\\.p\\.h\\.$").arg(reference::PlainNumber), "", "speed = distance / time",
         [](const Inputs& in) {
             const double time = hours(in("End time")) - hours(in("Start time"));
             // The speed of the stretch between the two times, whichever is typed first.
             return time == 0 ? Expect::nothing() : Expect(std::abs((in("End miles") - in("Start miles")) / time));
         }},
    },
    {},
});

} // namespace
