#include "reference/Reference.h"

#include <numbers>

// Surface area: a cone's curved surface unrolls into a sector of a circle
// of the slant height, pi r l; a sphere's surface is four of its great
// circles.  The symmetry sub-topics (2 to 5) work no number.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::Pi;

// A line "Name = value" whose name may stand with two blanks before "=",
// or a worked line ending on the value.
QString named(const char* name)
{
    return QStringLiteral("^%1\\s+(?:= [^\\t]*)?=\\s+%2$").arg(QString::fromUtf8(name), Number);
}

// Lengths in metres, as read; the windows print areas in cm² or m².
double radius(const Inputs& in) { return in("Diameter") / 2; }
double slant(const Inputs& in) { return in("Slant height"); }
double curved(const Inputs& in) { return Pi * radius(in) * slant(in); }
double base(const Inputs& in) { return Pi * radius(in) * radius(in); }
double sphere(const Inputs& in) { return 4 * Pi * radius(in) * radius(in); }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("SurfaceAreaSymmetry"),
    {
        {0, named("Radius"), "m", "r = d / 2", [](const Inputs& in) { return Expect(radius(in)); }},
        // The sector's angle is the arc, the base's circumference, over the
        // circle of the slant height.
        {0, named("Sector angle(?: ø)?"), "°", "sector angle = r / l × 360°",
         [](const Inputs& in) { return Expect(radius(in) / slant(in) * 360); }},
        {0, named("Curved Surface Area"), "m²", "curved surface = pi r l", [](const Inputs& in) { return Expect(curved(in)); }},
        {0, named("Surface Area of Cone\\s+pi × .*"), "m²", "curved surface = pi r l",
         [](const Inputs& in) { return Expect(curved(in)); }},
        {0, named("(?:base area|Area of Base)"), "m²", "base = pi r²", [](const Inputs& in) { return Expect(base(in)); }},
        {0, named("Total Surface Area"), "m²", "total = pi r l + pi r²",
         [](const Inputs& in) { return Expect(curved(in) + base(in)); }},
        {1, named("Sphere radius"), "m", "r = d / 2", [](const Inputs& in) { return Expect(radius(in)); }},
        {1, named("Surface Area"), "m²", "sphere = 4 pi r²", [](const Inputs& in) { return Expect(sphere(in)); }},
    },
    {},
});

} // namespace
