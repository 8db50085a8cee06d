#include "reference/Reference.h"

// AC measurement: the RMS, peak and peak-to-peak values of a sine wave,
// two sine waves of one frequency added, the instant of a phase angle,
// and frequency and period.
namespace {

using namespace reference;

const double Root2 = std::sqrt(2.0);

// The page works with 0.707 for 1 / √2, as its formulas state.
const QString Factor = QStringLiteral("the page works with 0.707, 1 / √2 to three figures, as its formula states");

// Two waves of one frequency, V1 at 0 and V2 at ø: the in-phase and the
// quadrature parts of their sum.
double inPhase(const Inputs& in) { return in("Voltage V1") + in("Voltage V2") * cosDegrees(in("Phase")); }
double quadrature(const Inputs& in) { return in("Voltage V2") * sinDegrees(in("Phase")); }

Expect period(const Inputs& in) { return quotient(1, in("Frequency F")); }

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("ACmeasurement"),
    {
        {0, resultLine("Peak"), "V", "Peak = √2 × RMS", [](const Inputs& in) { return Expect(Root2 * in("RMS Value")); }, {}, Factor},
        {0, resultLine("Peak-to-Peak"), "V", "Peak-to-Peak = 2√2 × RMS",
         [](const Inputs& in) { return Expect(2 * Root2 * in("RMS Value")); }, {}, Factor},
        {1, resultLine("Peak-to-Peak"), "V", "Peak-to-Peak = 2 × Peak", [](const Inputs& in) { return Expect(2 * in("Peak Value")); }},
        {1, resultLine("RMS"), "V", "RMS = Peak / √2", [](const Inputs& in) { return Expect(in("Peak Value") / Root2); }, {}, Factor},
        {2, resultLine("Peak"), "V", "Peak = Peak-to-Peak / 2", [](const Inputs& in) { return Expect(in("Peak-to-Peak") / 2); }},
        {2, resultLine("RMS"), "V", "RMS = Peak-to-Peak / (2√2)",
         [](const Inputs& in) { return Expect(in("Peak-to-Peak") / (2 * Root2)); }, {}, Factor},
        {3, resultLine("Va"), "V", "Va = V2 × sin ø", [](const Inputs& in) { return Expect(quadrature(in)); }},
        {3, resultLine("Vb"), "V", "Vb = V1 + V2 × cos ø", [](const Inputs& in) { return Expect(inPhase(in)); }},
        {3, resultLine("Combined V"), "V", "V = √(V1² + V2² + 2 V1 V2 cos ø)",
         [](const Inputs& in) { return Expect(std::hypot(inPhase(in), quadrature(in))); }},
        // The page's working may run on to a line of its own.
        {3, QStringLiteral("^(?:Combined V =.*)?= (?:.* = )?%1$").arg(Number), "V", "V = √(V1² + V2² + 2 V1 V2 cos ø)",
         [](const Inputs& in) { return Expect(std::hypot(inPhase(in), quadrature(in))); }, "Calcbox"},
        {3, resultLine("Resultant Phase"), "°", "ø = tan⁻¹(V2 sin ø / (V1 + V2 cos ø))",
         [](const Inputs& in) { return phaseOf(quadrature(in), inPhase(in)); }},
        {4, resultLine("t"), "s", "t = 1 / f", period},
        {4, resultLine("t1"), "s", "t1 = t × ø / 360", [](const Inputs& in) { return quotient(in("Phase Angle ø"), 360 * in("Frequency F")); }},
        {4, resultLine("V(ø)"), "V", "V(ø) = Vpeak × sin ø",
         [](const Inputs& in) { return Expect(in("V Peak") * sinDegrees(in("Phase Angle ø"))); }},
        {5, resultLine("Frequency"), "Hz", "f = 1 / t", [](const Inputs& in) { return quotient(1, in("Period t")); }},
        {5, resultLine("f"), "Hz", "f = 1 / t", [](const Inputs& in) { return quotient(1, in("Period t")); }},
        {6, resultLine("Period of Sine Wave"), "s", "T = 1 / f", [](const Inputs& in) { return quotient(1, in("Frequency")); }},
        {6, resultLine("Period of Half Cycle"), "s", "T / 2 = 1 / (2f)",
         [](const Inputs& in) { return quotient(1, 2 * in("Frequency")); }},
    },
    {},
});

} // namespace
