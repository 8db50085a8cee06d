/*
 * Registers the expected results of the SlopeTranslation window, with the printed lines picked out
 * by patterns written for their wording. Sub-topics 0 and 1 share one gradient helper and differ
 * in its sign, which angleOf carries into the angle. Sub-topics 3 to 5 work from typed
 * coordinates, and a reflected point is checked as two rows, one for each coordinate on the same
 * printed line.
 */
#include "reference/Reference.h"

#include <cmath>
#include <numbers>

// Slope and translation: a gradient as rise over run and its angle, the
// slope between two points, a translation and reflections in the axes.
// Sub-topic 2 places one point: nothing worked.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::Degree;

// Taken from two lengths, rise BC over run AB: 3 over 4 gives 0.75. The falling slope's rows
// negate it themselves.
double gradient(const Inputs& in) { return in("distance BC") / in("distance AB"); }
// atan answers in radians, so dividing by Degree turns the angle to degrees: a gradient of 1 gives
// 45, and -1 gives -45.
Expect angleOf(double gradient) { return Expect(std::atan(gradient) / Degree); }

// A point "x,y" printed after `lead`: its x or its y.
QString pointX(const QString& lead) { return QStringLiteral("%1(?<v>\\(?-?[\\d.]+\\)?),").arg(lead); }
// Steps over the x and its comma, then captures up to the end of the line; either number may stand
// in brackets. From "(-3),4" pointX captures "(-3)" and this one "4". The group must be called v,
// as that is the name the value is read by.
QString pointY(const QString& lead) { return QStringLiteral("%1\\(?-?[\\d.]+\\)?,(?<v>\\(?-?[\\d.]+\\)?)$").arg(lead); }

// Sub-topic 5 prints both reflections, so the mirror line's wording in the lead keeps them apart:
// the point 3,4 is expected as -3,4 in the y axis and 3,-4 in the x axis.
[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("SlopeTranslation"),
    {
        {0, QStringLiteral("^Positive Gradient n = \\+?%1(?:[^\\t\\d]*)?$").arg(reference::PlainNumber), "", "gradient = rise / run", [](const Inputs& in) { return Expect(gradient(in)); }},
        {0, QStringLiteral("^Gradient = .* = %1$").arg(Number), "", "gradient = rise / run", [](const Inputs& in) { return Expect(gradient(in)); }},
        {0, QStringLiteral("^Angle of slope \\(elevation\\) = .*= %1$").arg(Number), "°", "elevation = tan⁻¹(gradient)",
         [](const Inputs& in) { return angleOf(gradient(in)); }},
        {1, QStringLiteral("^Negative gradient = %1(?:[^\\t\\d]*)?$").arg(reference::PlainNumber), "", "gradient = -(rise / run)", [](const Inputs& in) { return Expect(-gradient(in)); }},
        {1, QStringLiteral("^Gradient = .* = %1$").arg(Number), "", "gradient = -(rise / run)", [](const Inputs& in) { return Expect(-gradient(in)); }},
        {1, QStringLiteral("^Angle of slope.*= %1$").arg(Number), "°", "depression = tan⁻¹(gradient)",
         [](const Inputs& in) { return angleOf(-gradient(in)); }},
        {3, QStringLiteral("^Slope(?: of line)? = (?:.* = )?%1$").arg(Number), "", "slope = (y2 - y1) / (x2 - x1)",
         [](const Inputs& in) {
             const double run = in("Horizontal x2") - in("Horizontal x1");
             // Equal x values make a vertical line, or a single point, which has no slope, so the
             // division is not made. From (1, 2) to (3, 8) the slope is 6 / 2 = 3.
             return run == 0 ? Expect::nothing() : Expect((in("Vertical y2") - in("Vertical y1")) / run);
         }},
        {4, QStringLiteral("^Translated Position  x \\+ x1 = %1$").arg(Number), "", "x' = x + x1",
         [](const Inputs& in) { return Expect(in("Start x") + in("Translated x1")); }},
        {4, QStringLiteral("^Translated Position  y \\+ y1 = %1$").arg(Number), "", "y' = y + y1",
         [](const Inputs& in) { return Expect(in("Start y") + in("Translated y1")); }},
        // Reflected in the y axis x changes sign; in the x axis y does.
        {5, pointX(QStringLiteral("^\\+y - \\(-y\\) Mirror line = ")), "", "reflection in the y axis: x' = -x",
         [](const Inputs& in) { return Expect(-in("Start x")); }},
        {5, pointY(QStringLiteral("^\\+y - \\(-y\\) Mirror line = ")), "", "reflection in the y axis: y' = y",
         [](const Inputs& in) { return Expect(in("Start y")); }},
        {5, pointX(QStringLiteral("^\\(-x\\) - x Mirror line = ")), "", "reflection in the x axis: x' = x",
         [](const Inputs& in) { return Expect(in("Start x")); }},
        {5, pointY(QStringLiteral("^\\(-x\\) - x Mirror line = ")), "", "reflection in the x axis: y' = -y",
         [](const Inputs& in) { return Expect(-in("Start y")); }},
    },
    {},
});

} // namespace
