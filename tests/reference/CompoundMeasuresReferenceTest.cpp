#include "reference/Reference.h"

// Compound measures: density as mass per volume, speed as distance per
// time, each worked for each of its three quantities.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;

// "D = ((M)/(D)) = 2g/cm³" on the picture and "D = ((70)/(35)) = 2 =
// 2g/cm³" on the page both end on the result.
QString ending(const char* name)
{
    return QStringLiteral("^%1 = [^\\t]* = %2$").arg(QString::fromUtf8(name), Number);
}

constexpr double SecondsPerHour = 3600;
constexpr double CubicMetresPerCubicCentimetre = 1e-6;

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("CompoundMeasures"),
    {
        // Masses in grams and volumes in cubic metres, as read; densities printed in g/cm³.
        {0, ending("D"), "g/cm³", "density = mass / volume",
         [](const Inputs& in) { return Expect(in("Mass") / (in("Volume") / CubicMetresPerCubicCentimetre)); }},
        {1, ending("M"), "g", "mass = density × volume",
         [](const Inputs& in) { return Expect(in("Density") * in("Volume") / CubicMetresPerCubicCentimetre); }},
        {2, ending("V"), "m³", "volume = mass / density",
         [](const Inputs& in) { return Expect(in("Mass") / in("Density") * CubicMetresPerCubicCentimetre); }},
        {3, ending("S"), "mph", "speed = distance / time (time in hours)",
         [](const Inputs& in) { return Expect(in("Distance") / (in("Time") / SecondsPerHour)); }},
        {4, ending("D"), "miles", "distance = speed × time (time in hours)",
         [](const Inputs& in) { return Expect(in("Speed") * in("Time") / SecondsPerHour); }},
        {5, ending("T"), "s", "time = distance / speed",
         [](const Inputs& in) { return Expect(in("Distance") / in("Speed") * SecondsPerHour); }},
    },
    {},
});

} // namespace
