#include "reference/Reference.h"

#include <cmath>
#include <numbers>

// Circles: radius and diameter, area, a chord from its angle, arcs,
// sectors and segments, the angle in a semicircle, angles at the
// circumference and at the centre, and a cyclic quadrilateral's sides.
// Where the window draws its own figure (sub-topics 5, 7 and 8), the
// radius and angle it prints are the problem's data.  The tangent, arc and
// segment pictures (3, 4, 6) print random angles whose sums the rules
// below hold.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::sum;
using reference::Number;
using reference::Pi;
using reference::Degree;

// "Name = value", "Name  = value" or a worked line ending on the value.
QString named(const char* name) { return QStringLiteral("^%1\\s*(?:= [^\\t]*)?=\\s+%2$").arg(QString::fromUtf8(name), Number); }
// "Name  value" with no equals sign ("Minor arc angle  99°").
QString spaced(const char* name) { return QStringLiteral("^%1\\s+%2$").arg(QString::fromUtf8(name), Number); }

double chord(double radius, double degrees) { return 2 * radius * std::abs(std::sin(degrees * Degree / 2)); }

double printedRadius(const Inputs& in, const QString& text) { return in.printed(text, QStringLiteral("m")); }

// Sub-topic 7: the radius is printed "Radius. 11cm."
double segmentRadius(const Inputs& in) { return printedRadius(in, QStringLiteral("^Radius\\. (?<v>\\d+(?:\\.\\d+)?cm)\\.$")); }
double segmentAngle(const Inputs& in) { return in.printed(named("Minor Segment angle ø"), QStringLiteral("°")); }


[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("CircleAngles"),
    {
        {0, named("Radius"), "m", "r = d / 2", [](const Inputs& in) { return Expect(in("Diameter") / 2); }},
        {1, named("Diameter"), "m", "d = 2r", [](const Inputs& in) { return Expect(2 * in("Radius")); }},
        {1, named("Area"), "m²", "A = pi r²", [](const Inputs& in) { return Expect(Pi * in("Radius") * in("Radius")); }},
        {2, named("Length of (?:c|C)hord"), "m", "chord = 2 r sin(ø / 2)",
         [](const Inputs& in) { return Expect(chord(in("Radius"), in("Angle"))); }},
        {5, named("Circumference"), "m", "C = 2 pi r",
         [](const Inputs& in) { return Expect(2 * Pi * printedRadius(in, named("Radius\\."))); }},
        {5, named("Arc length"), "m", "arc = ø / 360 × 2 pi r",
         [](const Inputs& in) {
             return Expect(in.printed(named("Arc angle ø"), QStringLiteral("°")) / 360 * 2 * Pi
                           * printedRadius(in, named("Radius\\.")));
         }},
        {7, named("Sector Area"), "m²", "sector = ø / 360 × pi r²",
         [](const Inputs& in) {
             const double r = segmentRadius(in);
             return Expect(segmentAngle(in) / 360 * Pi * r * r);
         }},
        {7, named("Triangle Area"), "m²", "triangle = ½ r² sin ø",
         [](const Inputs& in) {
             const double r = segmentRadius(in);
             return Expect(0.5 * r * r * std::sin(segmentAngle(in) * Degree));
         }},
        {7, named("Segment Area"), "m²", "segment = sector - triangle",
         [](const Inputs& in) {
             const double r = segmentRadius(in);
             const double angle = segmentAngle(in);
             return Expect(angle / 360 * Pi * r * r - 0.5 * r * r * std::sin(angle * Degree));
         }},
        {8, named("Total Circle Area"), "m²", "A = pi r²",
         [](const Inputs& in) {
             const double r = printedRadius(in, QStringLiteral("^Radius\\.(?<v>\\d+(?:\\.\\d+)?c?m)$"));
             return Expect(Pi * r * r);
         }},
        {8, spaced("Major sector angle"), "°", "major = 360° - minor",
         [](const Inputs& in) { return Expect(360 - in.printed(spaced("Minor sector angle"), QStringLiteral("°"))); }},
        // The angle in a semicircle is a right angle; the other two make 90°.
        {9, named("angle b"), "°", "the angle in a semicircle is 90°", [](const Inputs&) { return Expect(90.0); }},
        {9, named("angle c"), "°", "c = 90° - a", [](const Inputs& in) { return Expect(90 - in("angle a")); }},
        {9, named("angle = 'a"), "°", "the tangent's angle 'a = 90° - a", [](const Inputs& in) { return Expect(90 - in("angle a")); }},
        // The angle at the circumference is half the angle at the centre, both
        // standing on the arc between the start and end angles.
        {10, named("angle ø"), "°", "circumference angle = (end - start) / 2",
         [](const Inputs& in) { return Expect(std::abs(in("End angle") - in("Start angle")) / 2); }, QStringLiteral("Picture1")},
        {10, named("Circumference angle"), "°", "circumference angle = (end - start) / 2",
         [](const Inputs& in) { return Expect(std::abs(in("End angle") - in("Start angle")) / 2); }},
        {11, named("Subtended angle"), "°", "angle at the centre = end - start",
         [](const Inputs& in) { return Expect(std::abs(in("End angle") - in("Start angle"))); }},
        {12, spaced("Distance A to B"), "m", "chord = 2 r sin(Δ / 2), r = 1m",
         [](const Inputs& in) { return Expect(chord(1, in("Position B") - in("Position A"))); }},
        {12, spaced("Distance B to C"), "m", "chord = 2 r sin(Δ / 2), r = 1m",
         [](const Inputs& in) { return Expect(chord(1, in("Position C") - in("Position B"))); }},
        {12, spaced("Distance C to D"), "m", "chord = 2 r sin(Δ / 2), r = 1m",
         [](const Inputs& in) { return Expect(chord(1, in("Position D") - in("Position C"))); }},
        {12, spaced("Distance D to A"), "m", "chord = 2 r sin(Δ / 2), r = 1m",
         [](const Inputs& in) { return Expect(chord(1, 360 - (in("Position D") - in("Position A")))); }},
    },
    {
        {4, QStringLiteral("Minor arc + Major arc = 360°"), {spaced("Minor arc angle"), spaced("Major arc angle")},
         QStringLiteral("^Minor arc \\+ Major arc = %1$").arg(Number), "°", sum},
    },
});

} // namespace
