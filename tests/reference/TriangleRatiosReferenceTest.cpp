#include "reference/Reference.h"

#include <cmath>

// Triangle ratios: Pythagoras' theorem, an angle from two sides by its
// sine, cosine or tangent, a side from an angle and another side, and the
// distance to a point from which two tangents touch a circle.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::resultLine;
using reference::valueLine;

using reference::Pi;
double degrees(double radians) { return radians * 180 / Pi; }
double radians(double degrees) { return degrees * Pi / 180; }
// Sine and cosine of an angle in degrees, exact at the right angles (cos 90°
// is 0, not the 6E-17 of π/2 in binary).
double sinDegrees(double angle)
{
    const double turn = std::fmod(angle, 360);
    return std::fmod(turn, 180) == 0 ? 0 : std::sin(radians(turn));
}
double cosDegrees(double angle)
{
    const double turn = std::fmod(angle, 360);
    return std::fmod(turn, 180) == 90 || std::fmod(turn, 180) == -90 ? 0 : std::cos(radians(turn));
}

// An angle whose sine or cosine is a ratio past 1 does not exist.
Expect arcsine(double ratio) { return std::abs(ratio) > 1 ? Expect::nothing() : Expect(degrees(std::asin(ratio))); }
Expect arccosine(double ratio) { return std::abs(ratio) > 1 ? Expect::nothing() : Expect(degrees(std::acos(ratio))); }

// "angle ø = 36.87°" on the picture, "angle ø = Sin-1(0.60) = 36.87°" on the page.
// A whole angle prints with a space for its sign ("angle ø =  0°").
QString angleLine() { return QStringLiteral("^angle ø = (?:.* = )?\\s*%1$").arg(Number); }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("TriangleRatios"),
    {
        {0, valueLine("hypotenuse"), "m", "c = √(a² + b²)",
         [](const Inputs& in) { return Expect(std::hypot(in("opposite"), in("adjacent"))); }},
        {1, angleLine(), "°", "ø = sin⁻¹(opposite / hypotenuse)", [](const Inputs& in) { return arcsine(in("opposite") / in("hypotenuse")); }},
        {1, resultLine("Sin ø"), "", "sin ø = opposite / hypotenuse",
         [](const Inputs& in) { return in("opposite") > in("hypotenuse") ? Expect::nothing() : Expect(in("opposite") / in("hypotenuse")); }},
        {2, angleLine(), "°", "ø = cos⁻¹(adjacent / hypotenuse)", [](const Inputs& in) { return arccosine(in("adjacent") / in("hypotenuse")); }},
        {2, resultLine("Cos ø"), "", "cos ø = adjacent / hypotenuse",
         [](const Inputs& in) { return in("adjacent") > in("hypotenuse") ? Expect::nothing() : Expect(in("adjacent") / in("hypotenuse")); }},
        {3, angleLine(), "°", "ø = tan⁻¹(opposite / adjacent)",
         [](const Inputs& in) { return Expect(degrees(std::atan2(in("opposite"), in("adjacent")))); }},
        {3, resultLine("Third angle"), "", "180 - (ø + 90)",
         [](const Inputs& in) { return Expect(90 - degrees(std::atan2(in("opposite"), in("adjacent")))); }},
        {4, valueLine("opposite"), "m", "opposite = sin ø × hypotenuse",
         [](const Inputs& in) { return Expect(sinDegrees(in("angle ø")) * in("hypotenuse")); }},
        {4, QStringLiteral("^Sin \\([^)]*\\) = %1$").arg(Number), "", "sin ø", [](const Inputs& in) { return Expect(sinDegrees(in("angle ø"))); }},
        {4, QStringLiteral("^Sin \\([^)]*\\) × .* = %1$").arg(Number), "m", "opposite = sin ø × hypotenuse",
         [](const Inputs& in) { return Expect(sinDegrees(in("angle ø")) * in("hypotenuse")); }},
        {5, valueLine("adjacent"), "m", "adjacent = cos ø × hypotenuse",
         [](const Inputs& in) { return Expect(cosDegrees(in("angle ø")) * in("hypotenuse")); }},
        {5, QStringLiteral("^Cos \\([^)]*\\) = %1$").arg(Number), "", "cos ø", [](const Inputs& in) { return Expect(cosDegrees(in("angle ø"))); }},
        {5, QStringLiteral("^Cos \\([^)]*\\) × .* = %1$").arg(Number), "m", "adjacent = cos ø × hypotenuse",
         [](const Inputs& in) { return Expect(cosDegrees(in("angle ø")) * in("hypotenuse")); }},
        // The tangent of 90° is infinite: no opposite side.
        {6, valueLine("opposite"), "m", "opposite = tan ø × adjacent",
         [](const Inputs& in) {
             return std::fmod(in("angle ø"), 180) == 90 ? Expect::condition("undefined")
                                                         : Expect(std::tan(radians(in("angle ø"))) * in("adjacent"));
         }},
        {6, QStringLiteral("^Tan \\([^)]*\\) × .* = %1$").arg(Number), "m", "opposite = tan ø × adjacent",
         [](const Inputs& in) {
             return std::fmod(in("angle ø"), 180) == 90 ? Expect::condition("undefined")
                                                         : Expect(std::tan(radians(in("angle ø"))) * in("adjacent"));
         }},
        // The radius meets the tangent at a right angle: d = r / sin(90° - ø).
        {7, valueLine("a"), "°", "a = 90 - ø", [](const Inputs& in) { return Expect(90 - in("angle ø")); }},
        {7, resultLine("d"), "m", "d = r / sin a",
         [](const Inputs& in) {
             const double a = 90 - in("angle ø");
             return sinDegrees(a) == 0 ? Expect::condition("undefined") : Expect(in("Radius") / sinDegrees(a));
         }},
    },
    {},
});

} // namespace
