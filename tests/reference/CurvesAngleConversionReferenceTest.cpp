#include "reference/Reference.h"

#include <cmath>
#include <numbers>

// Curves and angle conversion: instantaneous values of sine, cosine and
// tangent curves, the sum of two sine curves of one frequency as a phasor
// sum (its angle measured from curve B), and degrees and radians.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::Degree;

QString ending() { return QStringLiteral("^= %1$").arg(Number); }

// Curve A at the angle typed ahead of curve B: the two in phase with B and
// at right angles to it.
double inPhase(const Inputs& in) { return in("Sine Curve A") * std::cos(in("angle A, B") * Degree) + in("Sine Curve B"); }
double across(const Inputs& in) { return in("Sine Curve A") * std::sin(in("angle A, B") * Degree); }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("CurvesAngleConversion"),
    {
        {0, QStringLiteral("^Amplitude at\\s+\\S+ = %1$").arg(Number), "m", "y = sin ø × peak",
         [](const Inputs& in) { return Expect(std::sin(in("Phase angle") * Degree) * in("Peak Amplitude")); }},
        {0, ending(), "m", "y = sin ø × peak",
         [](const Inputs& in) { return Expect(std::sin(in("Phase angle") * Degree) * in("Peak Amplitude")); }, QStringLiteral("Calcbox")},
        {1, QStringLiteral("^Resultant Amplitude = (?:[^\\t]*= )?%1$").arg(Number), "m", "R = √((A sin ø)² + (A cos ø + B)²)",
         [](const Inputs& in) { return Expect(std::hypot(across(in), inPhase(in))); }},
        {1, QStringLiteral("^Resultant angle(?:\\.)? =\\s+(?:[^\\t]*=\\s+)?%1$").arg(Number), "°", "angle from B = tan⁻¹(A sin ø / (A cos ø + B))",
         [](const Inputs& in) { return Expect(std::atan2(across(in), inPhase(in)) / Degree); }},
        {2, QStringLiteral("^Amplitude at\\s+\\S+ = %1$").arg(Number), "m", "y = cos ø × peak",
         [](const Inputs& in) { return Expect(std::cos(in("Phase angle") * Degree) * in("Peak Amplitude")); }},
        // The tangent curve's scale is 10 units to 1.
        {3, QStringLiteral("^Amplitude at\\s+\\S+ = %1$").arg(Number), "m", "y = tan ø × scale",
         [](const Inputs& in) {
             const double angle = std::fmod(std::abs(in("Phase angle")), 180.0);
             return angle == 90 ? Expect::nothing() : Expect(std::tan(in("Phase angle") * Degree) * 10 / 100);
         }},
        {4, QStringLiteral("^Radians\\s*=\\s+(?:[^\\t]*=\\s+)?%1$").arg(Number), "", "radians = degrees × pi / 180",
         [](const Inputs& in) { return Expect(in("angle ø") * Degree); }},
        {5, QStringLiteral("^Degrees =\\s+(?:[^\\t]*=\\s+)?%1$").arg(Number), "°", "degrees = radians × 180 / pi",
         [](const Inputs& in) { return Expect(in("ø in Radians") / Degree); }},
    },
    {},
});

} // namespace
