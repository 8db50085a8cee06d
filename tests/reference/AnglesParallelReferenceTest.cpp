#include "reference/Reference.h"

// Angles and parallels: the window draws its own angles; where two lines
// cross, neighbouring angles make a straight line, and supplementary angles
// add up to 180°.  The first three pictures (an angle, alternate and
// corresponding angles) state one angle each: no relation to work.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;

QString angle(const char* name) { return QStringLiteral("^%1 =\\s+%2$").arg(QString::fromUtf8(name), Number); }


// Two angles on a straight line add up to 180°.
Expect straightLine(const Inputs& in, const char* given)
{
    return Expect(180 - in.printed(angle(given), QStringLiteral("°")));
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("AnglesParallel"),
    {
        {1, angle("Opposite angles 'b'"), "°", "b = 180° - a", [](const Inputs& in) { return straightLine(in, "Opposite angles 'a'"); }},
        {4, angle("Angle 'b'"), "°", "b = 180° - a", [](const Inputs& in) { return straightLine(in, "Angle 'a'"); }},
    },
    {},
});

} // namespace
