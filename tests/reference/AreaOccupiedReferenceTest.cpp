#include "reference/Reference.h"

#include <numbers>

// Area occupied: a parallelogram's and a triangle's vertical height as the
// sine of the angle times the slant side, the areas of parallelogram,
// trapezium and triangle, a trapezium's angles from its sides, the annulus
// between two circles, and the surfaces of a cylinder and a square pyramid.
// Lengths in metres, areas in m² (printed in cm²).
namespace {

using reference::Degree;
using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::resultLine;

using reference::Pi;

// "angle b =  120°": a name, an equals sign and the figure after spaces.
QString angle(const char* name) { return QStringLiteral("^%1 =\\s+%2$").arg(QString::fromUtf8(name), Number); }
QString named(const char* name) { return resultLine(QString::fromUtf8(name)); }

// The end or face the total takes several of: "942.48 + (314.16 × 2)".
QString endTimesTwo() { return QStringLiteral("^Total surface area = \\S+ \\+ \\((?<v>\\S+) × 2\\)"); }
QString faceTimesFour() { return QStringLiteral("^Surface area = \\S+ \\+ \\((?<v>\\S+) × 4\\)"); }

double circle(double r) { return Pi * r * r; }
double parallelogramHeight(const Inputs& in) { return std::sin(in("angle a") * Degree) * in("slant height"); }
double triangleHeight(const Inputs& in) { return std::sin(in("angle ø") * Degree) * in("side 1."); }
// The trapezium's right-hand angle at its base: its left side rises at angle
// a, so the right side spans what the base leaves beyond the top and that
// rise's run.
double trapeziumAngleD(const Inputs& in)
{
    const double run = in("base") - in("top") - in("height") / std::tan(in("angle a") * Degree);
    return std::atan2(in("height"), run) / Degree;
}
// The annulus's radii as the picture prints them in full (its value labels round them).
double radius(const Inputs& in, const char* name)
{
    return in.printed(QStringLiteral("^%1 = %2$").arg(QString::fromUtf8(name), Number), QStringLiteral("m"));
}
double cylinderEnd(const Inputs& in) { return circle(in("radius")); }
double cylinderCurve(const Inputs& in) { return 2 * Pi * in("radius") * in("length"); }
double pyramidFace(const Inputs& in) { return in("base side") / 2 * in("height"); }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("AreaOccupied"),
    {
        {0, angle("angle b"), "°", "b = 180° - a", [](const Inputs& in) { return Expect(180 - in("angle a")); }},
        {0, angle("angle c"), "°", "c = a", [](const Inputs& in) { return Expect(in("angle a")); }},
        {0, angle("angle d"), "°", "d = 180° - a", [](const Inputs& in) { return Expect(180 - in("angle a")); }},
        {0, QStringLiteral("^(?:height )?= (?:[^\\t]* = )?%1$").arg(Number), "m", "height = sin a × slant height",
         [](const Inputs& in) { return Expect(parallelogramHeight(in)); }},
        {0, named("Area"), "m²", "area = base × height",
         [](const Inputs& in) { return Expect(in("base") * parallelogramHeight(in)); }},
        {1, named("Area"), "m²", "area = (base + top) / 2 × height",
         [](const Inputs& in) { return Expect((in("base") + in("top")) / 2 * in("height")); }},
        {1, angle("angle b"), "°", "b = 180° - a", [](const Inputs& in) { return Expect(180 - in("angle a")); }},
        // A trapezium of no height is a line, with no angles at its sides.
        {1, angle("angle d"), "°", "d from the right side's rise and run",
         [](const Inputs& in) { return in("height") == 0 ? Expect::nothing() : Expect(trapeziumAngleD(in)); }},
        {1, angle("angle c"), "°", "c = 180° - d",
         [](const Inputs& in) { return in("height") == 0 ? Expect::nothing() : Expect(180 - trapeziumAngleD(in)); }},
        {2, named("height"), "m", "height = sin ø × side", [](const Inputs& in) { return Expect(triangleHeight(in)); }},
        {2, named("Area"), "m²", "area = base × height / 2",
         [](const Inputs& in) { return Expect(in("base") * triangleHeight(in) / 2); }},
        {3, named("Area within A"), "m²", "A = pi Ra²", [](const Inputs& in) { return Expect(circle(radius(in, "Outer radius Ra"))); }},
        {3, named("Area within B"), "m²", "B = pi Rb²", [](const Inputs& in) { return Expect(circle(radius(in, "Inner radius Rb"))); }},
        {3, named("Annulus area"), "m²", "annulus = pi (Ra² - Rb²)",
         [](const Inputs& in) { return Expect(circle(radius(in, "Outer radius Ra")) - circle(radius(in, "Inner radius Rb"))); }},
        {4, named("End Area"), "m²", "end = pi r²", [](const Inputs& in) { return Expect(cylinderEnd(in)); }},
        {4, named("Curved area"), "m²", "curved = 2 pi r L", [](const Inputs& in) { return Expect(cylinderCurve(in)); }},
        {4, named("Total surface area"), "m²", "total = 2 pi r L + 2 pi r²",
         [](const Inputs& in) { return Expect(cylinderCurve(in) + 2 * cylinderEnd(in)); }},
        {5, named("Area base"), "m²", "base = side²", [](const Inputs& in) { return Expect(in("base side") * in("base side")); }},
        {5, QStringLiteral("^Area (?:of )?triangle a, b, c or d = (?:[^\\t]* = )?%1$").arg(Number), "m²",
         "face = side / 2 × slant height", [](const Inputs& in) { return Expect(pyramidFace(in)); }},
        {5, named("Surface area"), "m²", "surface = side² + 4 × face",
         [](const Inputs& in) { return Expect(in("base side") * in("base side") + 4 * pyramidFace(in)); }},
    },
    {
        // At the figures the annulus line works.
        {3, "annulus = area A - area B",
         {reference::termOf(QStringLiteral("Annulus area"), 0, u'-'), reference::termOf(QStringLiteral("Annulus area"), 1, u'-')},
         named("Annulus area"), "cm²",
         [](const std::vector<double>& v) { return v[0] - v[1]; }, true, "Calcbox"},
        {4, "total = curved + (end × 2)", {reference::termOf(QStringLiteral("Total surface area"), 0, u'+'), endTimesTwo()},
         named("Total surface area"), "cm²", [](const std::vector<double>& v) { return v[0] + 2 * v[1]; }, true, "Calcbox"},
        {5, "surface = base + (triangle × 4)", {reference::termOf(QStringLiteral("Surface area"), 0, u'+'), faceTimesFour()},
         named("Surface area"), "cm²", [](const std::vector<double>& v) { return v[0] + 4 * v[1]; }, true, "Calcbox"},
    },
});

} // namespace
