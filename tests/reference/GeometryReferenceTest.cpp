#include "reference/Reference.h"

// Geometrical constructions: the one a number comes out of is the bisected
// angle, half the angle drawn.  The others (bisecting a line, perpendiculars,
// centres, copying an angle, 30°, 45°, 60° and 90° by compasses) work no
// number.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Geometry"),
    {
        {3, QStringLiteral("^X\\s+%1$").arg(Number), "°", "the angle drawn", [](const Inputs& in) { return Expect(in("Angle ø")); }},
        {3, QStringLiteral("^C\\s+%1$").arg(Number), "°", "bisected angle = ø / 2",
         [](const Inputs& in) { return Expect(in("Angle ø") / 2); }},
    },
    {},
});

} // namespace
