/*
 * Reworks the figures of star and delta circuits from the named inputs and registers them as one
 * table, each row pairing a line pattern, unit and formula text with a function that returns the
 * expected value. Balanced star rows go through starPhaseV and starPhaseI, which reduce everything
 * to one phase. Unbalanced circuits are built as complex phasors with at, and the magnitude is
 * taken only after the sum or difference is formed. No results are kept between rows, so each
 * evaluation reads its Inputs afresh. The table is handed over when registered is initialised.
 */
#include "reference/Reference.h"

#include <complex>

// Three-phase systems: line and phase quantities of balanced star and delta
// loads, the neutral current of an unbalanced star as the phasor sum of its
// phase currents, star-delta conversion, and the line currents of an
// unbalanced delta as the phasor differences of its phase currents.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::resultLine;
using reference::valueLine;
using Complex = std::complex<double>;

constexpr double pi = reference::Pi;
// Ratio of line to phase voltage in a star, and of line to phase current in a balanced delta; the
// rows use it for both.
const double root3 = std::sqrt(3.0);

// std::polar wants radians, hence the conversion, and a magnitude that is not negative. at(1, 90)
// comes out as j, give or take rounding.
Complex at(double magnitude, double degrees) { return std::polar(magnitude, degrees * pi / 180); }

// A result stated after its formula where a wide neighbour may stand just
// after it on the level: "Iy = ((Py)/(Vy)) = 417.36mA".
QString stated(const QString& nameAndFormula)
{
    // The text is escaped because its brackets would otherwise act as regex groups. The lookahead
    // needs white space or the line's end after the value but leaves it unconsumed, and the
    // opening group stops the name from matching as the tail of a longer word.
    return QStringLiteral("(?:^|\\s)%1 = %2(?=\\s|$)").arg(QRegularExpression::escape(nameAndFormula), reference::Number);
}

// A 400V line gives 400 / 1.732 = 230.94V across each star load.
double starPhaseV(const Inputs& in) { return in("Line V") / root3; }
// With 400V and 100R this is 2.309A, so one phase takes 533.3W and three take 1600W, the same as
// VL² / R in the total power row.
double starPhaseI(const Inputs& in) { return starPhaseV(in) / in("Load R"); }

// Unbalanced star of resistive loads: each phase current in phase with its
// voltage, the three 120° apart; the neutral carries their sum.
double neutralCurrent(const Inputs& in)
{
    const double v = starPhaseV(in);
    // Equal loads cancel to zero. Currents of 10A, 5A and 5A sum to 10j - 2.5j - 2.5j = 5j, the
    // sideways parts cancelling, so the neutral carries 5A.
    return std::abs(at(in("Load Pr") / v, 90) + at(in("Load Py") / v, -30) + at(in("Load Pb") / v, 210));
}

// Shared numerator of the star to delta rows, each dividing it by a different star arm. Arms of
// 10, 20 and 30 give 200 + 300 + 600 = 1100, so Za = 55, Zb = 36.67 and Zc = 110. The dots belong
// to the input names.
double starProducts(const Inputs& in) { return in("Z1.") * in("Z2.") + in("Z1.") * in("Z3.") + in("Z2.") * in("Z3."); }

// Unbalanced delta at 50Hz: R1 across R-Y, R2 with L across Y-B, C across
// B-R; each line current is the difference of the two phase currents that
// meet at its terminal.
struct Delta {
    // Kept complex because the line currents need the angles as well as the sizes. deltaCurrents
    // fills these by position, so their order must match its return list.
    Complex ry, yb, br;
};
Delta deltaCurrents(const Inputs& in)
{
    // Angular frequency, about 314.16 rad/s. The Xc and XL rows write out the same 50Hz
    // themselves, so a change of frequency has to reach them too.
    const double w = 2 * pi * 50;
    // The delta sub-topic's input is "Line Voltage", whereas the star helpers read "Line V".
    const double v = in("Line Voltage");
    // Dividing by the impedance turns the phase as well as scaling it: the inductor makes yb lag
    // its voltage, and the capacitor's negative reactance makes br lead by 90°, to 210°. At 400V,
    // 10µF has about 318.3R and passes 1.257A.
    return {at(v, 0) / in("R1"), at(v, -120) / Complex(in("R2"), w * in("L")), at(v, 120) / Complex(0, -1 / (w * in("C")))};
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("ThreePhase"),
    {
        {1, resultLine("Line Voltage"), "V", "VL = √3 × Vphase", [](const Inputs& in) { return Expect(root3 * in("Phase Voltage.")); }},
        {1, valueLine("Vry line"), "V", "VL = √3 × Vphase", [](const Inputs& in) { return Expect(root3 * in("Phase Voltage.")); }},
        {1, valueLine("Vyb line"), "V", "VL = √3 × Vphase", [](const Inputs& in) { return Expect(root3 * in("Phase Voltage.")); }},
        {1, valueLine("Vbr line"), "V", "VL = √3 × Vphase", [](const Inputs& in) { return Expect(root3 * in("Phase Voltage.")); }},

        {2, resultLine("Phase Voltage"), "V", "Vphase = VL / √3", [](const Inputs& in) { return Expect(starPhaseV(in)); }, QStringLiteral("Calcbox")},
        {2, stated("Phase Voltage = ((Line Voltage)/())"), "V", "Vphase = VL / √3", [](const Inputs& in) { return Expect(starPhaseV(in)); }},
        {2, resultLine("Phase Current"), "A", "Iphase = Vphase / R", [](const Inputs& in) { return Expect(starPhaseI(in)); }, QStringLiteral("Calcbox")},
        {2, stated("Phase Current = ((Phase Voltage)/(Phase Rload))"), "A", "Iphase = Vphase / R", [](const Inputs& in) { return Expect(starPhaseI(in)); }},
        {2, resultLine("Power in single phase"), "W", "P = Iphase² × R",
         [](const Inputs& in) { return Expect(starPhaseI(in) * starPhaseI(in) * in("Load R")); }},
        {2, resultLine("Total 3-phase power"), "W", "P = 3 × Iphase² × R = VL² / R",
         [](const Inputs& in) { return Expect(in("Line V") * in("Line V") / in("Load R")); }},

        {3, resultLine("Phase Voltage"), "V", "Vphase = VL / √3", [](const Inputs& in) { return Expect(starPhaseV(in)); }},
        {3, resultLine("Ir"), "A", "Ir = Pr / Vphase", [](const Inputs& in) { return Expect(in("Load Pr") / starPhaseV(in)); }, QStringLiteral("Calcbox")},
        {3, stated("Ir = ((Pr)/(Vr))"), "A", "Ir = Pr / Vphase", [](const Inputs& in) { return Expect(in("Load Pr") / starPhaseV(in)); }},
        {3, resultLine("Iy"), "A", "Iy = Py / Vphase", [](const Inputs& in) { return Expect(in("Load Py") / starPhaseV(in)); }, QStringLiteral("Calcbox")},
        {3, stated("Iy = ((Py)/(Vy))"), "A", "Iy = Py / Vphase", [](const Inputs& in) { return Expect(in("Load Py") / starPhaseV(in)); }},
        {3, resultLine("Ib"), "A", "Ib = Pb / Vphase", [](const Inputs& in) { return Expect(in("Load Pb") / starPhaseV(in)); }, QStringLiteral("Calcbox")},
        {3, stated("Ib = ((Pb)/(Vb))"), "A", "Ib = Pb / Vphase", [](const Inputs& in) { return Expect(in("Load Pb") / starPhaseV(in)); }},
        {3, QStringLiteral("In =√.*= %1$").arg(reference::Number), "A", "In = |Ir + Iy + Ib|", [](const Inputs& in) { return Expect(neutralCurrent(in)); }},
        {3, QStringLiteral("(?:^|\\s)In = %1(?=\\s|$)").arg(reference::Number), "A", "In = |Ir + Iy + Ib|",
         [](const Inputs& in) { return Expect(neutralCurrent(in)); }},

        {4, resultLine("IP"), "A", "Iphase = VL / R", [](const Inputs& in) { return Expect(in("Line V") / in("Load R")); }},
        {4, resultLine("IL"), "A", "IL = √3 × Iphase", [](const Inputs& in) { return Expect(root3 * in("Line V") / in("Load R")); }},
        {4, valueLine("Ir"), "A", "IL = √3 × Iphase", [](const Inputs& in) { return Expect(root3 * in("Line V") / in("Load R")); }},
        {4, valueLine("Iy"), "A", "IL = √3 × Iphase", [](const Inputs& in) { return Expect(root3 * in("Line V") / in("Load R")); }},
        {4, valueLine("Ib"), "A", "IL = √3 × Iphase", [](const Inputs& in) { return Expect(root3 * in("Line V") / in("Load R")); }},

        {5, resultLine("Za"), "R", "Za = ΣZiZj / Z2", [](const Inputs& in) { return Expect(starProducts(in) / in("Z2.")); }},
        {5, resultLine("Zb"), "R", "Zb = ΣZiZj / Z3", [](const Inputs& in) { return Expect(starProducts(in) / in("Z3.")); }},
        {5, resultLine("Zc"), "R", "Zc = ΣZiZj / Z1", [](const Inputs& in) { return Expect(starProducts(in) / in("Z1.")); }},

        {6, resultLine("Iry"), "A", "Iry = VL / R1", [](const Inputs& in) { return Expect(std::abs(deltaCurrents(in).ry)); }},
        {6, resultLine("Iyb"), "A", "Iyb = VL / |R2 + jXL|", [](const Inputs& in) { return Expect(std::abs(deltaCurrents(in).yb)); }},
        {6, resultLine("Ibr"), "A", "Ibr = VL / Xc", [](const Inputs& in) { return Expect(std::abs(deltaCurrents(in).br)); }},
        {6, QStringLiteral("IR =√.*= %1$").arg(reference::Number), "A", "IR = |Iry - Ibr|", [](const Inputs& in) {
             const Delta d = deltaCurrents(in);
             // Subtract first, then take the size. With ry at 4A, 0° and br at 1.257A, 210°, the
             // difference is 5.088 + 0.628j, or 5.127A; subtracting the sizes alone would give
             // 2.743A.
             return Expect(std::abs(d.ry - d.br));
         }},
        {6, QStringLiteral("IY =√.*= %1$").arg(reference::Number), "A", "IY = |Iyb - Iry|", [](const Inputs& in) {
             const Delta d = deltaCurrents(in);
             return Expect(std::abs(d.yb - d.ry));
         }},
        {6, QStringLiteral("IB =√.*= %1$").arg(reference::Number), "A", "IB = |Ibr - Iyb|", [](const Inputs& in) {
             const Delta d = deltaCurrents(in);
             // The three differences add up to zero as phasors, since each phase current enters
             // once with each sign; their magnitudes need not.
             return Expect(std::abs(d.br - d.yb));
         }},
        {6, QStringLiteral("^Xc of .* at 50Hz = %1$").arg(reference::Number), "R", "Xc = 1 / (2π50C)", [](const Inputs& in) { return Expect(1 / (2 * pi * 50 * in("C"))); }},
        {6, QStringLiteral("^XL of .* at 50Hz = %1$").arg(reference::Number), "R", "XL = 2π50L",
         [](const Inputs& in) { return Expect(2 * pi * 50 * in("L")); }},
        {6, QStringLiteral("^R2 \\+ XL =√.* = %1$").arg(reference::Number), "R", "|Z| = √(R2² + XL²)", [](const Inputs& in) { return Expect(std::hypot(in("R2"), 2 * pi * 50 * in("L"))); }},
    },
    {},
});

} // namespace
