#include "reference/Reference.h"

#include <numbers>

// Motion and force: velocity as displacement per time and acceleration as
// change of velocity per time, the area under a velocity/time line, density
// and relative density, momentum and Newton's second law, weight as mass
// times gravity, kinetic friction as friction over normal reaction, stress
// as load per area and strain as change per original length, work, power
// and the power an efficiency asks for.
namespace {

using reference::Degree;
using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::quotientPart;
using reference::resultLine;
using reference::resultWithUnit;

constexpr double GramsPerKilogram = 1000;
constexpr double CubicCentimetresPerCubicMetre = 1e6;
constexpr double SquareCentimetresPerSquareMetre = 1e4;

// A line whose name starts with `start` and ends on its result, whatever
// stands between ("Velocity (v) m/s  = ((ds)/(dt)) = 40m/s").
QString startingWith(const char* start)
{
    return QStringLiteral("^%1[^=\\t]*= (?:[^\\t]* = )?%2$").arg(QString::fromUtf8(start), Number);
}

// A quotient to no time or no length is undefined.
Expect velocity(const Inputs& in) { return reference::quotient(in("Distance"), in("Time taken")); }
Expect acceleration(const Inputs& in) { return reference::quotient(in("Final speed") - in("Initial speed"), in("Time taken")); }
double kilograms(const Inputs& in, const char* mass) { return in(mass) / GramsPerKilogram; }
double weight(const Inputs& in, const char* mass) { return reference::weightOfGrams(in(mass)); }
// Half the block's weight on each pillar, over the pillar's area in cm²;
// pillar B has half pillar A's area.
Expect stress(const Inputs& in, double areaShare)
{
    return reference::quotient(weight(in, "Mass of Block") / 2, in("Cross Sec A") * SquareCentimetresPerSquareMetre * areaShare);
}
// Density and relative density worked from the masses of a volume: none to
// divide where the volume is nothing.
Expect ofSomeVolume(const Inputs& in, double value)
{
    return in("Volume") == 0 ? Expect::condition(QStringLiteral("undefined")) : Expect(value);
}
double work(const Inputs& in) { return in("Force") * in("Distance"); }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("MotionForce"),
    {
        {0, startingWith("Velocity"), "m/s", "v = s / t", [](const Inputs& in) { return velocity(in); }},
        // A negative acceleration is printed as a deceleration "na", signed.
        {0, startingWith("(?:Acceleration|a |Deceleration|na )"), "m/s²", "a = (v - u) / t",
         [](const Inputs& in) { return acceleration(in); }},
        // The line's angle as drawn, in the graph's divisions.
        {2, resultLine("Gradient of the line"), "°", "angle = tan-1 ((y2 - y1) / (x2 - x1))",
         [](const Inputs& in) {
             return Expect(std::atan((in("Vertical y2") - in("Vertical y1")) / (in("Horizontal x2") - in("Horizontal x1")))
                           / Degree);
         }},
        // The area under the line: the average of the velocities (cm/s) times the time between them.
        {2, resultLine("distance travelled"), "m", "s = (u + v) / 2 × t",
         [](const Inputs& in) {
             const double average = (in("Vertical y1") + in("Vertical y2")) * in("y Scale/div") / 2;
             const double time = std::abs(in("Horizontal x2") - in("Horizontal x1")) * in("x Scale/div");
             return Expect(average * time / 100);
         }},
        {3, startingWith("Mass of substance"), "g", "mass = density × volume",
         [](const Inputs& in) { return Expect(in("Substance") * in("Volume") * CubicCentimetresPerCubicMetre); }},
        {3, QStringLiteral("^Mass of water[^=]*= (?:[^\\t]*? = )?%1(?: where.*)?$").arg(Number), "g", "mass of water = 1 g/cm³ × volume",
         [](const Inputs& in) { return Expect(in("Volume") * CubicCentimetresPerCubicMetre); }},
        {3, startingWith("Relative density"), "", "relative density = density / density of water",
         [](const Inputs& in) { return ofSomeVolume(in, in("Substance")); }},
        {3, startingWith("Density"), "g/cm³", "density = mass / volume",
         [](const Inputs& in) { return ofSomeVolume(in, in("Substance")); }},
        {4, startingWith("Velocity"), "m/s", "v = s / t", [](const Inputs& in) { return velocity(in); }},
        // Velocity times time gives back the distance covered, even in no time.
        {4, startingWith("Distance covered = "), "m", "s = v × t", [](const Inputs& in) { return Expect(in("Distance")); },
         "Picture1"},
        {4, startingWith("Distance covered = "), "m", "s = v × t", [](const Inputs& in) { return Expect(in("Distance")); },
         "Calcbox", "the page multiplies an undefined velocity by no time where the picture prints the distance"},
        {4, resultWithUnit(QStringLiteral("Momentum"), QStringLiteral("g m/s")), "gm/s", "p = m v",
         [](const Inputs& in) { return reference::quotient(in("Mass") * in("Distance"), in("Time taken")); }},
        {4, startingWith("Acceleration"), "m/s²", "a = (v - u) / t", [](const Inputs& in) { return acceleration(in); }},
        {4, startingWith("Force \\(N\\)"), "N", "F = m a",
         [](const Inputs& in) {
             return reference::quotient(kilograms(in, "Mass") * (in("Final speed") - in("Initial speed")), in("Time taken"));
         }},
        {5, startingWith("Downward Force"), "N", "W = m g", [](const Inputs& in) { return Expect(weight(in, "Mass")); }},
        {6, startingWith("Force of Gravitation FG"), "N", "FG = m g", [](const Inputs& in) { return Expect(weight(in, "Mass")); }},
        {6, startingWith("Normal Reaction Force RF"), "N", "RF = FG", [](const Inputs& in) { return Expect(weight(in, "Mass")); }},
        {6, startingWith("Opposing Friction Force FF"), "N", "FF = applied force",
         [](const Inputs& in) { return Expect(in("Applied Force")); }},
        {6, startingWith("Kinetic friction"), "", "µ = FF / RF",
         [](const Inputs& in) { return reference::quotient(in("Applied Force"), weight(in, "Mass")); }},
        // Each pillar carries half the block.
        {7, QStringLiteral("^(?<v>[\\d.,]+(?:E[-+]\\d+)?k?g)$"), "g", "each pillar's share = mass / 2",
         [](const Inputs& in) { return Expect(in("Mass of Block") / 2); }, "Picture1"},
        {7, startingWith("Downward Force"), "N", "W = m g", [](const Inputs& in) { return Expect(weight(in, "Mass of Block")); }},
        {7, resultWithUnit("Stress A", "N/cm²"), "N/cm²", "stress = (W / 2) / area of A",
         [](const Inputs& in) { return stress(in, 1); }, "Calcbox"},
        {7, resultWithUnit("Stress B", "N/cm²"), "N/cm²", "stress = (W / 2) / (area of A / 2)",
         [](const Inputs& in) { return stress(in, 0.5); }, "Calcbox"},
        {7, QStringLiteral("^A\\t.*\\t= %1$").arg(reference::spacedUnit("N/cm²")), "N/cm²",
         "stress = (W / 2) / area of A", [](const Inputs& in) { return stress(in, 1); }, "Picture1"},
        {8, startingWith("Tensile strain"), "", "strain = extension / original length",
         [](const Inputs& in) { return reference::quotient(in("Change"), in("Original Length")); }},
        {8, startingWith("Compression strain"), "", "strain = compression / original length",
         [](const Inputs& in) { return reference::quotient(in("Change"), in("Original Length")); }},
        {8, startingWith("Shear strain"), "", "strain = shear displacement / original length",
         [](const Inputs& in) { return reference::quotient(in("Change"), in("Original Length")); }},
        {9, startingWith("Work"), "J", "W = F d", [](const Inputs& in) { return Expect(work(in)); }},
        {9, startingWith("Calculated Power"), "W", "P = W / t", [](const Inputs& in) { return reference::quotient(work(in), in("Time Taken")); }},
        {9, startingWith("Power Required"), "W", "input power = P × 100 / efficiency %",
         [](const Inputs& in) { return reference::quotient(work(in) * 100, in("Time Taken") * in("Efficiency %")); }},
    },
    {
        // The gradient read off the displacement/time graph's two differences.
        {1, "gradient = ds / dt", {quotientPart(QStringLiteral("Gradient"), 0), quotientPart(QStringLiteral("Gradient"), 1)},
         QStringLiteral("^Gradient = .* = (?<v>[-+]? ?\\d*\\.?\\d+|undefined)$"), "",
         [](const std::vector<double>& v) { return v[0] / v[1]; }, false, "Calcbox"},
    },
});

} // namespace
