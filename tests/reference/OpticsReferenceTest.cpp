#include "reference/Reference.h"

#include <numbers>

// Optics: the law of reflection, Snell's law at a surface and back out of
// it, the speed of light in a medium as c / n, apparent depth as real depth
// over n, the critical angle, and illuminance by the inverse-square and
// cosine laws.
namespace {

using reference::Degree;
using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::resultLine;

constexpr double SpeedOfLight = 3e8; // m/s, as the pictures state it
constexpr double GlassIndex = 1.5;   // the glass of the fibre, to air of index 1

QString named(const char* name) { return resultLine(QString::fromUtf8(name)); }
// "Refracted ray ør 28.13°": a name and its figure after spaces.
QString spaced(const char* name) { return QStringLiteral("^%1\\s+%2$").arg(QString::fromUtf8(name), Number); }
// "Emerging øe = Sin-1 (n × Sin ør) =  45°": the figure after the last equals sign.
QString ending(const char* name) { return QStringLiteral("^%1 = [^\\t]*=\\s+%2$").arg(QString::fromUtf8(name), Number); }

// Snell's law from a medium of index 1 into one of index n.
double refracted(double incidence, double n) { return std::asin(std::sin(incidence * Degree) / n) / Degree; }
double angleOf(const Inputs& in, const char* name) { return in.printed(spaced(name), QStringLiteral("°")); }

// The lamp's distances as the page works them (the picture rounds them).
double lampHeight(const Inputs& in) { return in.printed(QStringLiteral("^h² = (?<v>\\S+)² \\+")); }
double lampOffset(const Inputs& in) { return in.printed(QStringLiteral("^h² = \\S+² \\+ (?<v>\\S+)² =")); }
double candelas(const Inputs& in) { return in.printed(QStringLiteral("^Candelas \\(cd\\) = (?<v>[\\d.]+) cd")); }
double slantSquared(const Inputs& in) { return lampHeight(in) * lampHeight(in) + lampOffset(in) * lampOffset(in); }
double cosineAtQ(const Inputs& in) { return lampHeight(in) / std::sqrt(slantSquared(in)); }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Optics"),
    {
        // A plane mirror reflects at the angle of incidence.
        {3, spaced("Reflected ray r"), "°", "r = i", [](const Inputs& in) { return Expect(angleOf(in, "Incident ray angle i =")); }},
        {3, spaced("Reflected ray r'"), "°", "r' = i'",
         [](const Inputs& in) { return Expect(angleOf(in, "Incident ray angle i' =")); }},
        {4, spaced("Refracted ray ør"), "°", "sin r = sin i / n", [](const Inputs& in) { return Expect(refracted(in("Angle i"), in("n"))); }},
        {4, ending("ø refraction"), "°", "sin r = sin i / n", [](const Inputs& in) { return Expect(refracted(in("Angle i"), in("n"))); }},
        {4, QStringLiteral("^= Sin-1\\(\\S+\\) =\\s+%1$").arg(Number), "°", "sin r = sin i / n",
         [](const Inputs& in) { return Expect(refracted(in("Angle i"), in("n"))); }, "Calcbox"},
        {4, QStringLiteral("^= Sin-1\\((?<v>\\S+)\\) ="), "", "sin r = sin i / n",
         [](const Inputs& in) { return Expect(std::sin(in("Angle i") * Degree) / in("n")); }, "Calcbox"},
        // Out of the parallel-sided block the ray leaves at the angle it entered.
        {4, spaced("Emerging ray øe"), "°", "sin e = n sin r = sin i", [](const Inputs& in) { return Expect(in("Angle i")); }},
        {4, ending("Emerging øe"), "°", "sin e = n sin r = sin i", [](const Inputs& in) { return Expect(in("Angle i")); }},
        {4, QStringLiteral("^= Sin-1\\(\\S+ × \\S+\\) =\\s+%1$").arg(Number), "°", "sin e = n sin r = sin i",
         [](const Inputs& in) { return Expect(in("Angle i")); }, "Calcbox"},
        {4, named("Speed B"), "m/s", "v = c / n", [](const Inputs& in) { return Expect(SpeedOfLight / in("n")); }},
        {4, named("Speed of light in B"), "m/s", "v = c / n", [](const Inputs& in) { return Expect(SpeedOfLight / in("n")); }},
        {5, QStringLiteral("^Refracted ray =\\s+%1$").arg(Number), "°", "sin r = sin i / n",
         [](const Inputs& in) { return Expect(refracted(in("Angle i"), in("n"))); }},
        {5, named("Apparent distance"), "m", "apparent depth = real depth / n", [](const Inputs& in) { return Expect(in("Actual") / in("n")); }},
        {6, named("Critical Angle øc"), "°", "sin c = 1 / n",
         [](const Inputs&) { return Expect(std::asin(1 / GlassIndex) / Degree); }},
        {8, QStringLiteral("^Illuminance EP \\(lux\\) = (?:[^\\t]* = )?%1$").arg(reference::spacedUnit("lx")), "lx", "E = I / d²",
         [](const Inputs& in) { return Expect(candelas(in) / (lampHeight(in) * lampHeight(in))); }},
        {8, named("h²"), "", "h² = d² + x²", [](const Inputs& in) { return Expect(slantSquared(in)); }, "Calcbox"},
        {8, QStringLiteral("^Cos ø =.* = %1$").arg(Number), "", "cos ø = d / h", [](const Inputs& in) { return Expect(cosineAtQ(in)); }, "Calcbox"},
        {8, QStringLiteral("^(?:EQ = [^\\t]* )?= %1$").arg(reference::spacedUnit("lx")), "lx", "E = I cos ø / h²",
         [](const Inputs& in) { return Expect(candelas(in) / slantSquared(in) * cosineAtQ(in)); }},
    },
    {
        {3, "angle i to i' = i' - i", {spaced("Incident ray angle i' ="), spaced("Incident ray angle i =")},
         spaced("angle i to i'"), "°", [](const std::vector<double>& v) { return v[0] - v[1]; }, true, "Picture1"},
    },
});

} // namespace
