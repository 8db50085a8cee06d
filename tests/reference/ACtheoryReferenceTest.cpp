#include "reference/Reference.h"

// AC theory: Ohm's law with a resistance or reactance, currents of one
// frequency added as phasors, the instantaneous values of the voltage and
// current of R, C and L at a phase angle, and an oscilloscope's reading.
namespace {

using namespace reference;

double sine(const Inputs& in) { return sinDegrees(in("Phase angle")); }
double cosine(const Inputs& in) { return cosDegrees(in("Phase angle")); }

// The instant "V @ 60° = 43.30V" or "I @ 60° = 17.32mA".
QString atAngle(const char* name)
{
    return QStringLiteral("^%1 @ +\\S+° = (?:.* = )?%2$").arg(QString::fromUtf8(name), Number);
}

// Two currents, I1 at 0 and I2 at ø: the in-phase and quadrature parts of
// their sum.
double inPhase(const Inputs& in) { return in("Current 1.") + in("Current 2.") * cosDegrees(in("Phase ø A to B")); }
double quadrature(const Inputs& in) { return in("Current 2.") * sinDegrees(in("Phase ø A to B")); }

// Two current phasors at their own angles.
double part(const Inputs& in, const char* current, const char* phase, double (*f)(double))
{
    return in(current) * f(in(phase));
}
double realSum(const Inputs& in)
{
    return part(in, "Current Ia", "Ia Phase.ø", cosDegrees) + part(in, "Current Ib", "Ib Phase ø", cosDegrees);
}
double imaginarySum(const Inputs& in)
{
    return part(in, "Current Ia", "Ia Phase.ø", sinDegrees) + part(in, "Current Ib", "Ib Phase ø", sinDegrees);
}

double product(const std::vector<double>& v) { return v[0] * v[1]; }

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("ACtheory"),
    {
        {0, resultLine("Current"), "A", "I = V / R", [](const Inputs& in) { return quotient(in("AC Voltage V"), in("Resistance R")); }},
        {0, resultLine("I"), "A", "I = V / R", [](const Inputs& in) { return quotient(in("AC Voltage V"), in("Resistance R")); }},
        {0, resultLine("Voltage"), "V", "V = I × R", [](const Inputs& in) { return Expect(in("AC Voltage V")); }},
        {0, resultLine("Resistance"), "R", "R = V / I", [](const Inputs& in) { return Expect(in("Resistance R")); }},
        {1, resultLine("Ia"), "A", "Ia = I2 × sin ø", [](const Inputs& in) { return Expect(quadrature(in)); }},
        {1, resultLine("Ib"), "A", "Ib = I1 + I2 × cos ø", [](const Inputs& in) { return Expect(inPhase(in)); }},
        {1, resultLine("Combined I"), "A", "I = √(I1² + I2² + 2 I1 I2 cos ø)",
         [](const Inputs& in) { return Expect(std::hypot(inPhase(in), quadrature(in))); }},
        // The page's working may run on to a line of its own.
        {1, QStringLiteral("^(?:Combined I =.*)?= (?:.* = )?%1$").arg(Number), "A", "I = √(I1² + I2² + 2 I1 I2 cos ø)",
         [](const Inputs& in) { return Expect(std::hypot(inPhase(in), quadrature(in))); }, "Calcbox"},
        {1, resultLine("Resultant Phase"), "°", "ø = tan⁻¹(I2 sin ø / (I1 + I2 cos ø))",
         [](const Inputs& in) { return phaseOf(quadrature(in), inPhase(in)); }},
        // R: voltage and current in phase.
        {2, atAngle("V"), "V", "v = Vpeak × sin ø", [](const Inputs& in) { return Expect(in("Peak Voltage V") * sine(in)); }},
        {2, atAngle("I"), "A", "i = Ipeak × sin ø", [](const Inputs& in) { return Expect(in("Peak Current I") * sine(in)); }},
        // C: the voltage lags the current by 90 degrees, v = Vpeak × sin(ø - 90°).
        {3, atAngle("V"), "V", "v = Vpeak × sin(ø - 90°) = -Vpeak × cos ø",
         [](const Inputs& in) { return Expect(-in("Peak Voltage V") * cosine(in)); }},
        {3, atAngle("I"), "A", "i = Ipeak × sin ø", [](const Inputs& in) { return Expect(in("Peak Current I") * sine(in)); }},
        // L: the current lags the voltage by 90 degrees.
        {4, atAngle("V"), "V", "v = Vpeak × sin ø", [](const Inputs& in) { return Expect(in("Peak Voltage V") * sine(in)); }},
        {4, atAngle("I"), "A", "i = Ipeak × sin(ø - 90°) = -Ipeak × cos ø",
         [](const Inputs& in) { return Expect(-in("Peak Current I") * cosine(in)); }},
        // Current phasors added by their components.
        {5, resultLine("ra"), "A", "ra = Ia × cos øa", [](const Inputs& in) { return Expect(part(in, "Current Ia", "Ia Phase.ø", cosDegrees)); }},
        {5, resultLine("ia"), "A", "ia = Ia × sin øa", [](const Inputs& in) { return Expect(part(in, "Current Ia", "Ia Phase.ø", sinDegrees)); }},
        {5, resultLine("rb"), "A", "rb = Ib × cos øb", [](const Inputs& in) { return Expect(part(in, "Current Ib", "Ib Phase ø", cosDegrees)); }},
        {5, resultLine("ib"), "A", "ib = Ib × sin øb", [](const Inputs& in) { return Expect(part(in, "Current Ib", "Ib Phase ø", sinDegrees)); }},
        {5, valueLine("Resultant"), "A", "I = |Ia + Ib|", [](const Inputs& in) { return Expect(std::hypot(realSum(in), imaginarySum(in))); }},
        {5, QStringLiteral("^= (?:.* = )?%1$").arg(Number), "A", "I = |Ia + Ib|",
         [](const Inputs& in) { return Expect(std::hypot(realSum(in), imaginarySum(in))); }, "Calcbox"},
        {5, valueLine("Phase"), "°", "ø = the angle of Ia + Ib",
         [](const Inputs& in) { return phaseOf(imaginarySum(in), realSum(in)); }},
        {5, resultLine("Resultant Phase"), "°", "ø = the angle of Ia + Ib",
         [](const Inputs& in) { return phaseOf(imaginarySum(in), realSum(in)); }},
    },
    {
        // The oscilloscope: the period is the divisions of one cycle times
        // the time per division, the amplitude the divisions times the
        // volts per division.
        {6, QStringLiteral("Frequency = 1 / (TIME/DIV × divisions)"), {valueLine("TIME/DIV"), valueLine("No div's complete cycle")},
         resultLine("Frequency"), "Hz", [](const std::vector<double>& v) { return 1 / (v[0] * v[1]); }, false, "Calcbox"},
        {6, QStringLiteral("Peak-to-Peak = VOLTS/DIV × divisions"), {valueLine("VOLTS/DIV"), valueLine("No Vertical Divisions")},
         resultLine("Peak-to-Peak Amplitude"), "V", product, false, "Calcbox"},
    },
});

} // namespace
