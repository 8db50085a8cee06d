/*
 * Reworks the figures of four transformer circuits from their inputs and registers them as one
 * table of expected values. The first circuit works forward from the primary through secondaryV
 * and secondaryI, while the second works back from the secondary's voltage and current. The third
 * takes the load as matched and builds on matchedI1 and matchedLoad, and the fourth derives
 * winding currents from a VA rating. Input names differ between circuits, such as "Primary N1" and
 * "N1", so a helper fits only the rows whose inputs it names.
 */
#include "reference/Reference.h"

// Transformers: the ideal transformer's voltage ratio follows the turns,
// the current ratio their inverse, an impedance is reflected by the square
// of the ratio, and power in is power out.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::resultLine;
using reference::valueLine;

// 240V on 1000 turns with 100 on the secondary gives 24V.
double secondaryV(const Inputs& in) { return in("Primary V1") * in("Secondary N2") / in("Primary N1"); }
// Carrying on with a 12R load, I2 is 2A and the I1 rows give 2 × 100 / 1000 = 0.2A, so 48W goes in
// and comes out.
double secondaryI(const Inputs& in) { return secondaryV(in) / in("RLoad"); }

// The load reflected into the primary, Rin * (N2/N1)^2 for the match.
double matchedLoad(const Inputs& in) { return in("Rin") * std::pow(in("N2") / in("N1"), 2); }
// The matched load reflects back as Rin, so the source sees Rin twice. 10V with 50R gives 0.1A.
double matchedI1(const Inputs& in) { return in("V1") / (2 * in("Rin")); }

const QString calc = QStringLiteral("Calcbox");
// Attached to the two rows that divide by V2. It is the field after the one calc fills, so those
// rows pass an empty QString() first to keep the position.
const QString tapLabel = QStringLiteral("a tap held at V1 shows fewer figures in its label than the V1 it holds (1V for 1.0001V)");

// In the last circuit the lower winding carries the difference of the two currents: 100VA at 200V
// and 50V gives 2A - 0.5A = 1.5A.
[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Transformers"),
    {
        {0, resultLine("Transformation ratio"), "", "ratio = N2 / N1",
         [](const Inputs& in) { return Expect(in("Secondary N2") / in("Primary N1")); }, calc},
        {0, resultLine("EMF per turn"), "V", "EMF per turn = V1 / N1", [](const Inputs& in) { return Expect(in("Primary V1") / in("Primary N1")); }},
        {0, resultLine("Secondary Voltage V2"), "V", "V2 = V1 × N2 / N1", [](const Inputs& in) { return Expect(secondaryV(in)); }},
        {0, resultLine("V2"), "V", "V2 = V1 × N2 / N1", [](const Inputs& in) { return Expect(secondaryV(in)); }},
        {0, resultLine("Secondary Current I2"), "A", "I2 = V2 / Rload", [](const Inputs& in) { return Expect(secondaryI(in)); }},
        {0, resultLine("I2"), "A", "I2 = V2 / Rload", [](const Inputs& in) { return Expect(secondaryI(in)); }},
        {0, resultLine("Primary Current I1"), "A", "I1 = I2 × N2 / N1",
         [](const Inputs& in) { return Expect(secondaryI(in) * in("Secondary N2") / in("Primary N1")); }},
        {0, resultLine("I1"), "A", "I1 = I2 × N2 / N1",
         [](const Inputs& in) { return Expect(secondaryI(in) * in("Secondary N2") / in("Primary N1")); }},
        {0, resultLine("Rload Power"), "W", "P = V2² / Rload", [](const Inputs& in) { return Expect(secondaryV(in) * secondaryI(in)); }},
        {0, resultLine("Power into primary winding"), "W", "P = V1 × I1 = V2² / Rload",
         [](const Inputs& in) { return Expect(secondaryV(in) * secondaryI(in)); }},

        {1, resultLine("Rload"), "R", "Rload = V2 / I2", [](const Inputs& in) { return Expect(in("V2") / in("I2")); }},
        {1, resultLine("V1"), "V", "V1 = V2 × N1 / N2", [](const Inputs& in) { return Expect(in("V2") * in("N1") / in("N2")); }},
        {1, resultLine("I1"), "A", "I1 = I2 × N2 / N1", [](const Inputs& in) { return Expect(in("I2") * in("N2") / in("N1")); }},
        {1, resultLine("Zin"), "R", "Zin = Rload × (N1 / N2)²",
         [](const Inputs& in) { return Expect(in("V2") / in("I2") * std::pow(in("N1") / in("N2"), 2)); }},
        {1, QStringLiteral("^Transformation ratio = .* = %1 : 1$").arg(reference::Number), "", "ratio = N2 / N1",
         [](const Inputs& in) { return Expect(in("N2") / in("N1")); }},

        {2, resultLine("Primary current I1"), "A", "I1 = V1 / (Rin + Zin), Zin = Rin", [](const Inputs& in) { return Expect(matchedI1(in)); }},
        {2, resultLine("Secondary current I2"), "A", "I2 = I1 × N1 / N2",
         [](const Inputs& in) { return Expect(matchedI1(in) * in("N1") / in("N2")); }},
        {2, resultLine("Rload"), "R", "Rload = Rin × (N2 / N1)²", [](const Inputs& in) { return Expect(matchedLoad(in)); }},
        {2, resultLine("Input power"), "W", "P = I1² × Zin = V1² / (4 × Rin)",
         [](const Inputs& in) { return Expect(in("V1") * in("V1") / (4 * in("Rin"))); }},
        // Without secondary turns no current can be worked: 0 × ∞.
        {2, resultLine("Output power"), "W", "P = I2² × Rload = V1² / (4 × Rin)", [](const Inputs& in) {
             // Going through I2 matters when N2 is 0: the current becomes infinite and the load
             // zero, so the product is not a number, where V1² / (4 × Rin) would still give a
             // finite power.
             const double i2 = matchedI1(in) * in("N1") / in("N2");
             // With 10V, 50R and turns of 100 to 200, I2 is 0.05A and the load 200R, giving 0.5W,
             // equal to the input power row's 100 / 200.
             return Expect(i2 * i2 * matchedLoad(in));
         }},

        {3, resultLine("Primary current I1"), "A", "I1 = VA / V1", [](const Inputs& in) { return Expect(in("Rating VA") / in("V1")); }},
        {3, resultLine("Secondary current I2"), "A", "I2 = VA / V2", [](const Inputs& in) { return Expect(in("Rating VA") / in("V2")); }, QString(),
         tapLabel},
        {3, resultLine("Current in lower winding"), "A", "I = I2 - I1",
         [](const Inputs& in) { return Expect(in("Rating VA") / in("V2") - in("Rating VA") / in("V1")); }, QString(), tapLabel},
    },
    {},
});

} // namespace
