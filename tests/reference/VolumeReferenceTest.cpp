#include "reference/Reference.h"

#include <numbers>

// Volume: a solid's end area times its length for prisms, a third of the
// enclosing prism for a pyramid or cone, four thirds of pi r cubed for a
// sphere.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::resultLine;
using reference::valueLine;
using reference::Pi;

double circle(double r) { return Pi * r * r; }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Volume"),
    {
        {0, valueLine("End area"), "m²", "cylinder end = pi r²", [](const Inputs& in) { return Expect(circle(in("radius"))); }},
        {0, resultLine("End Area"), "m²", "cylinder end = pi r²", [](const Inputs& in) { return Expect(circle(in("radius"))); }},
        {0, resultLine("Volume"), "m³", "cylinder = pi r² L",
         [](const Inputs& in) { return Expect(circle(in("radius")) * in("length")); }},
        // A right triangle's end of equal base and height.
        {1, resultLine("End Area"), "m²", "triangle = base × height / 2",
         [](const Inputs& in) { return Expect(in("base/height") * in("base/height") / 2); }},
        {1, resultLine("Volume"), "m³", "prism = end area × length",
         [](const Inputs& in) { return Expect(in("base/height") * in("base/height") / 2 * in("length")); }},
        {2, QStringLiteral("^Volume(?: = .*=)? %1$").arg(reference::Number), "m³", "square pyramid = base² × height / 3",
         [](const Inputs& in) { return Expect(in("base") * in("base") * in("height") / 3); }},
        {3, resultLine("base area"), "m²", "cone base = pi r²", [](const Inputs& in) { return Expect(circle(in("radius"))); }},
        {3, resultLine("Volume"), "m³", "cone = pi r² h / 3",
         [](const Inputs& in) { return Expect(circle(in("radius")) * in("height") / 3); }},
        {4, valueLine("sphere radius"), "m", "r = d / 2", [](const Inputs& in) { return Expect(in("Diameter") / 2); }},
        {4, resultLine("Volume"), "m³", "sphere = 4/3 pi r³",
         [](const Inputs& in) {
             const double r = in("Diameter") / 2;
             return Expect(4.0 / 3.0 * Pi * r * r * r);
         }},
    },
    {},
});

} // namespace
