/*
 * Registers a table during static initialisation that pairs patterns for printed figures with
 * lambdas working the same figures out afresh from the named inputs. Rows numbered 0 go through
 * distance, and rows numbered 1 share resultant, one taking its length and the other its angle.
 * Nothing is kept between calls, so each lambda depends on its inputs alone.
 */
#include "reference/Reference.h"

#include <cmath>
#include <numbers>

// Vectors: the distances between three points (Pythagoras on the
// differences of their co-ordinates), and the resultant of two vectors
// (their components added).
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;

// The point's letter builds the input names, so "A" reads "A (x, )" and "A (  ,y)", spaces
// included. Points (1, 2) and (4, 6) give hypot(3, 4) = 5, the same in either direction.
double distance(const Inputs& in, const char* from, const char* to)
{
    const auto x = [&](const char* p) { return in(QStringLiteral("%1 (x, )").arg(QString::fromUtf8(p))); };
    const auto y = [&](const char* p) { return in(QStringLiteral("%1 (  ,y)").arg(QString::fromUtf8(p))); };
    return std::hypot(x(to) - x(from), y(to) - y(from));
}

using reference::Degree;

struct Resultant {
    double length;
    double degrees;
};
Resultant resultant(const Inputs& in)
{
    const double a = in("Line O to A");
    const double b = in("Line O to B");
    // Degree turns the angles into radians for cos and sin: 3 at 0° and 4 at 90° give x = 3, y =
    // 4, so length 5 at about 53.13°.
    const double x = a * std::cos(in("angle O'A") * Degree) + b * std::cos(in("angle O'B") * Degree);
    const double y = a * std::sin(in("angle O'A") * Degree) + b * std::sin(in("angle O'B") * Degree);
    return {std::hypot(x, y), std::atan2(y, x) / Degree};
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Vectors"),
    {
        {0, QStringLiteral("^AB = %1 miles$").arg(Number), "", "AB = √(Δx² + Δy²)", [](const Inputs& in) { return Expect(distance(in, "A", "B")); }},
        {0, QStringLiteral("^BC = %1 miles$").arg(Number), "", "BC = √(Δx² + Δy²)", [](const Inputs& in) { return Expect(distance(in, "B", "C")); }},
        {0, QStringLiteral("^C to A is .*= %1 miles$").arg(Number), "", "CA = √(Δx² + Δy²)",
         [](const Inputs& in) { return Expect(distance(in, "C", "A")); }},
        {1, QStringLiteral("^Resultant line =\\s+%1$").arg(Number), "m", "|A + B| from the components",
         [](const Inputs& in) { return Expect(resultant(in).length); }},
        {1, QStringLiteral("^Phase =\\s+%1$").arg(Number), "°", "angle of A + B = atan2(Σy, Σx)",
         [](const Inputs& in) {
             // No angle for a resultant of no length, nor for one out of range.
             const Resultant r = resultant(in);
             // The length has to be tested, because atan2(0, 0) returns 0 and would pass for a
             // real angle.
             return r.length == 0 || !reference::houseWordFor(r.length).isEmpty() ? Expect::nothing() : Expect::angleOf(r.degrees);
         }},
    },
    {},
});

} // namespace
