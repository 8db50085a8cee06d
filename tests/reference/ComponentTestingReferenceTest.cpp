#include "reference/Reference.h"

#include <numbers>

// Testing components: a resistor found by Ohm's law directly and by
// comparison with a known resistor in series, and a capacitor from its
// reactance at a known frequency.  The values are drawn at random: the rows
// read the measurements the page prints.
namespace {

using namespace reference;
const QString& N = Number;

double volts(const Inputs& in, const char* name) { return in.printed(valueLine(name), QStringLiteral("V")); }
double amps(const Inputs& in, const char* name) { return in.printed(valueLine(name), QStringLiteral("A")); }
// The known resistor R1, as the page divides by it.
double knownR(const Inputs& in) { return in.printed("^I2 = \\(\\([^)]*\\)/\\(" + N + "\\)\\)", QStringLiteral("R")); }

double capacitance(const std::vector<double>& v) { return 1 / (2 * std::numbers::pi * v[0] * v[1]); }

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("ComponentTesting"),
    {
        {0, resultLine("R"), "R", "R = V1 / I1", [](const Inputs& in) { return Expect(volts(in, "V1") / amps(in, "I1")); }},
        {0, resultLine("I2"), "A", "I2 = VR1 / R1", [](const Inputs& in) { return Expect(volts(in, "VR1") / knownR(in)); }},
        {0, resultLine("R2"), "R", "R2 = (V2 - VR1) / I2", [](const Inputs& in) {
             return Expect((volts(in, "V2") - volts(in, "VR1")) / (volts(in, "VR1") / knownR(in)));
         }},
    },
    {
        {1, QStringLiteral("C = 1 / (2π f Xc)"),
         {"^C = \\(\\(1\\)/\\(2 × pi × " + N + " × ", "^C = \\(\\(1\\)/\\(2 × pi × [^ ]+ × " + N + "\\)\\)"},
         resultLine("C"), "F", capacitance, false, "Calcbox"},
    },
});

} // namespace
