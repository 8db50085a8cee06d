/*
 * Works out voltages, currents, resistances and powers for the resistive circuits of sub-topics 0
 * to 7 and registers them as one table during static initialisation. Small helpers take the named
 * inputs and hold the formulas that several rows share; the Norton helpers build on one another,
 * from divider to source current to load voltage. Each row ties a pattern for a printed line and a
 * unit to a lambda that recomputes the value. A second, shorter list relates printed values to
 * each other instead, so it checks that the parts shown add up to the total shown.
 */
#include "reference/Reference.h"

// Circuit theorems: each network is solved here by node voltages (Millman's
// theorem), Ohm's law and the divider rules, not by the theorem the window
// illustrates, so superposition, Thévenin and Norton are each checked
// against a direct solution of the same circuit.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::resultLine;
using reference::valueLine;

// Two resistances in parallel: 6 and 3 give 18 / 9 = 2. One zero resistance gives 0, a short, but
// two zeros divide 0 by 0 and give NaN.
double across(double a, double b) { return a * b / (a + b); }

// Superposition 1: V1 through R1 and V2 through R2 feed one node, R3 from
// it to the common line.  The node's voltage by Millman's theorem.
double millmanR3(const Inputs& in)
{
    // The numerator sums the current each supply would drive into a grounded node; the denominator
    // sums the conductances. R3 has no supply, so it appears only below. With V1 = 12, R1 = 2, V2
    // = 6, R2 = 3 and R3 = 6 this is (6 + 2) / 1 = 8 V, which the Vb and Va rows reach as 6 + 2.
    return (in("V1") / in("R1") + in("V2") / in("R2")) / (1 / in("R1") + 1 / in("R2") + 1 / in("R3"));
}

// Superposition 2: V1 drives Ra and R in series into a node X; R1 goes from
// X to the common line and Rb with V2 from X to it.  The voltage across R,
// read from V1's side, from the node equation at X.
double nodeX(const Inputs& in)
{
    // The 5 is the resistance of R, a constant rather than an input. It is repeated in acrossR,
    // fromV1 and fromV2, so all four must change together.
    const double left = in("Ra") + 5;
    // With V1 = 20, Ra = 5, V2 = 10 and R1 = Rb = 10, left is 10 and X sits at (2 + 1) / 0.3 = 10
    // V.
    return (in("V1") / left + in("V2") / in("Rb")) / (1 / left + 1 / in("Rb") + 1 / in("R1"));
}
// R takes the share 5 / (Ra + 5) of the voltage between V1 and X. The result is signed: it turns
// negative once X rises above V1. The example at nodeX gives (20 - 10) × 5 / 10 = 5 V.
double acrossR(const Inputs& in) { return (in("V1") - nodeX(in)) * 5 / (in("Ra") + 5); }
// Each supply alone, the other shorted: the parts the picture names.
double fromV1(const Inputs& in) { return in("V1") * 5 / (in("Ra") + 5 + across(in("R1"), in("Rb"))); }
// V2 alone drives current through R towards V1's side, against the direction acrossR counts as
// positive. The value returned here is for the opposite direction, so the total is fromV1 -
// fromV2, not their sum.
double fromV2(const Inputs& in)
{
    // With V1 shorted, Ra and R lead from X back to the common line, in parallel with R1.
    const double rest = across(in("R1"), in("Ra") + 5);
    // Two dividers in turn: the first gives the voltage at X, the second R's share of it. For the
    // same example rest is 5, so this is 10 × 5 / 15 × 5 / 10 = 1.667 V; fromV1 gives 6.667 V, and
    // the difference is the 5 V of acrossR.
    return in("V2") * rest / (rest + in("Rb")) * 5 / (in("Ra") + 5);
}

// A practical source: Vs behind Rs into Rload.
double loadCurrent(const Inputs& in) { return in("Vs") / (in("Rs") + in("Rload")); }

// Thévenin of a divider: Vin through R1 to a node, R2 from it to common.
double dividerVth(const Inputs& in) { return in("Vin") * in("R2") / (in("R1") + in("R2")); }

// Norton: the divider followed by R3 to terminals c-d.
double nortonR(const Inputs& in) { return across(in("R1"), in("R2")) + in("R3"); }
// With c-d open no current flows in R3, so the open-circuit voltage is the divider's own, and
// dividing it by the source resistance gives the short-circuit current. Vin = 12, R1 = 6, R2 = 3
// and R3 = 2 give 4 V / 4 = 1 A.
double nortonI(const Inputs& in) { return dividerVth(in) / nortonR(in); }
// The source current flows through its own resistance and the load in parallel. Continuing the
// example, Rload = 4 gives 1 × 2 = 2 V; a load of 0 gives 0 V.
double nortonV(const Inputs& in) { return nortonI(in) * across(nortonR(in), in("Rload")); }

// Given to rows whose pattern is a bare "= value" line or a written-out formula, and to the
// relation for VR.
const QString picture = QStringLiteral("Picture1");
// Rounded directly to two places, 15.954999 would give 15.95. This note is the argument after the
// location, so rows that use it pass an empty QString() first to keep the positions right.
const QString restatedHalf = QStringLiteral("a restated number at a half rounds again: 15.954999 restated 15.955 prints 15.96A");

// In sub-topic 4 Iload is an input and Rload is derived from it: Vin = 12, R1 = 6, R2 = 3 and
// Iload = 0.5 give Vload = 4 - 0.5 × 2 = 3 V and Rload = 6, while a zero Iload would divide by
// zero. In sub-topic 7 the two powers agree only when Rload equals Rs. In the relations, v follows
// the order of the pattern list, so swapping the two VR patterns would flip the sign of the
// difference.
[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("CircuitTheorems"),
    {
        {0, resultLine("Voltage V(R3)"), "V", "V(R3) by the node equation", [](const Inputs& in) { return Expect(millmanR3(in)); }},
        {0, QStringLiteral("^= Va \\+ Vb = %1$").arg(reference::Number), "V", "V(R3) by the node equation",
         [](const Inputs& in) { return Expect(millmanR3(in)); }},
        {0, resultLine("Current I(R3)"), "A", "I(R3) = V(R3) / R3",
         [](const Inputs& in) { return Expect(millmanR3(in) / in("R3")); }},
        {0, QStringLiteral("^= \\(\\(Va \\+ Vb\\)/\\(R3\\)\\) = %1$").arg(reference::Number), "A", "I(R3) = V(R3) / R3",
         [](const Inputs& in) { return Expect(millmanR3(in) / in("R3")); }},
        {0, resultLine("Vb"), "V", "Vb = V1 × (R2 || R3) / (R1 + R2 || R3)",
         [](const Inputs& in) { return Expect(in("V1") * across(in("R2"), in("R3")) / (in("R1") + across(in("R2"), in("R3")))); }},
        {0, resultLine("Va"), "V", "Va = V2 × (R1 || R3) / (R2 + R1 || R3)",
         [](const Inputs& in) { return Expect(in("V2") * across(in("R1"), in("R3")) / (in("R2") + across(in("R1"), in("R3")))); }},
        {0, resultLine("R2 || R3"), "R", "R2 || R3 = R2 × R3 / (R2 + R3)",
         [](const Inputs& in) { return Expect(across(in("R2"), in("R3"))); }},
        {0, resultLine("R1 || R3"), "R", "R1 || R3 = R1 × R3 / (R1 + R3)",
         [](const Inputs& in) { return Expect(across(in("R1"), in("R3"))); }},

        {1, QStringLiteral("^VR = [^=]* - [^=]* = (?:.* = )?%1$").arg(reference::Number), "V", "VR by the node equation at X",
         [](const Inputs& in) { return Expect(acrossR(in)); }},
        {1, QStringLiteral("^VR = V1 × [^\\t]* = %1$").arg(reference::Number), "V", "VR = V1 × R / (Ra + R + R1 || Rb)",
         [](const Inputs& in) { return Expect(fromV1(in)); }, picture},
        {1, QStringLiteral("^VR = V2 × [^\\t]* = %1$").arg(reference::Number), "V", "VR = V2 × R / (Ra + R) × ...",
         [](const Inputs& in) { return Expect(fromV2(in)); }, picture},

        {2, resultLine("Short circuit current Is"), "A", "Is = Vs / Rs", [](const Inputs& in) { return Expect(in("Vs") / in("Rs")); }, QString(),
         restatedHalf},
        {2, resultLine("Iload"), "A", "Iload = Vs / (Rs + Rload)", [](const Inputs& in) { return Expect(loadCurrent(in)); }},
        {2, resultLine("Vload"), "V", "Vload = Vs × Rload / (Rs + Rload)",
         [](const Inputs& in) { return Expect(loadCurrent(in) * in("Rload")); }},
        {2, resultLine("Voltage appearing across Rs"), "V", "VRs = Vs × Rs / (Rs + Rload)",
         [](const Inputs& in) { return Expect(loadCurrent(in) * in("Rs")); }},

        {3, QStringLiteral("^V = (?:[^=]* = )?%1(?:\\s|$)").arg(reference::Number), "V", "V = Is × (Rp || Rload)", [](const Inputs& in) { return Expect(in("Is") * across(in("Rp"), in("Rload"))); }},
        {3, resultLine("Iload"), "A", "Iload = Is × Rp / (Rp + Rload)",
         [](const Inputs& in) { return Expect(in("Is") * in("Rp") / (in("Rp") + in("Rload"))); }},
        {3, resultLine("IRp"), "A", "IRp = Is × Rload / (Rp + Rload)",
         [](const Inputs& in) { return Expect(in("Is") * in("Rload") / (in("Rp") + in("Rload"))); }, QString(), restatedHalf},
        {3, resultLine("Total generator current Is"), "A", "Is = IRp + Iload", [](const Inputs& in) { return Expect(in("Is")); }},

        {4, resultLine("Vout"), "V", "VTH = Vin × R2 / (R1 + R2)", [](const Inputs& in) { return Expect(dividerVth(in)); }, QString(), restatedHalf},
        {4, resultLine("RTH"), "R", "RTH = R1 || R2", [](const Inputs& in) { return Expect(across(in("R1"), in("R2"))); }},
        {4, resultLine("Vload"), "V", "Vload = VTH - Iload × RTH",
         [](const Inputs& in) { return Expect(dividerVth(in) - in("Iload") * across(in("R1"), in("R2"))); }},
        {4, resultLine("Rload"), "R", "Rload = Vload / Iload",
         [](const Inputs& in) { return Expect((dividerVth(in) - in("Iload") * across(in("R1"), in("R2"))) / in("Iload")); }},

        {5, resultLine("VTH"), "V", "VTH = V × R1 / (Rs + R1)", [](const Inputs& in) { return Expect(in("V") * in("R1") / (in("Rs") + in("R1"))); }},
        {5, resultLine("RTH"), "R", "RTH = Rs || R1 + R2", [](const Inputs& in) { return Expect(across(in("Rs"), in("R1")) + in("R2")); }},

        {6, resultLine("Requiv (ab)"), "R", "Rab = R1 + R2 || R3", [](const Inputs& in) { return Expect(in("R1") + across(in("R2"), in("R3"))); }},
        {6, resultLine("I"), "A", "I = Vin / Rab", [](const Inputs& in) { return Expect(in("Vin") / (in("R1") + across(in("R2"), in("R3")))); }},
        {6, resultLine("In"), "A", "IN = short-circuit current at c-d = VTH / RTH", [](const Inputs& in) { return Expect(nortonI(in)); }},
        {6, resultLine("Thévenin VTH"), "V", "VTH = Vin × R2 / (R1 + R2)", [](const Inputs& in) { return Expect(dividerVth(in)); }},
        {6, resultLine("Thévenin RTH"), "R", "RN = R1 || R2 + R3", [](const Inputs& in) { return Expect(nortonR(in)); }},
        {6, resultLine("V(ef)"), "V", "V = IN × (RN || Rload)", [](const Inputs& in) { return Expect(nortonV(in)); }},
        {6, QStringLiteral("^= %1$").arg(reference::Number), "V", "V = IN × (RN || Rload)", [](const Inputs& in) { return Expect(nortonV(in)); }, picture},
        {6, resultLine("Iload"), "A", "Iload = V / Rload", [](const Inputs& in) { return Expect(nortonV(in) / in("Rload")); }},

        {7, resultLine("I"), "A", "I = Vs / (Rs + RL)", [](const Inputs& in) { return Expect(loadCurrent(in)); }},
        {7, QStringLiteral("^Imax = [^\\t]*? = %1(?: \\(when Rload = 0\\))?$").arg(reference::Number), "A", "Imax = Vs / Rs", [](const Inputs& in) { return Expect(in("Vs") / in("Rs")); }},
        {7, resultLine("Actual Power transfer"), "W", "P = I² × RL",
         [](const Inputs& in) { return Expect(loadCurrent(in) * loadCurrent(in) * in("Rload")); }},
        {7, QStringLiteral("Actual power transfer = %1$").arg(reference::Number), "W", "P = I² × RL",
         [](const Inputs& in) { return Expect(loadCurrent(in) * loadCurrent(in) * in("Rload")); }},
        {7, resultLine("Max Available Power"), "W", "Pmax = Vs² / (4 × Rs)",
         [](const Inputs& in) { return Expect(in("Vs") * in("Vs") / (4 * in("Rs"))); }},
        {7, QStringLiteral("^= .* = %1$").arg(reference::Number), "W", "Pmax = Vs² / (4 × Rs)",
         [](const Inputs& in) { return Expect(in("Vs") * in("Vs") / (4 * in("Rs"))); }, picture},
    },
    {
        {0, QStringLiteral("V(R3) = Va + Vb"), {resultLine("Va"), resultLine("Vb")}, resultLine("Voltage V(R3)"), "V",
         [](const std::vector<double>& v) { return v[0] + v[1]; }, false, QStringLiteral("Calcbox")},
        {1, QStringLiteral("VR = VR(V1) - VR(V2)"),
         {QStringLiteral("^VR = V1 × [^\\t]* = %1$").arg(reference::Number), QStringLiteral("^VR = V2 × [^\\t]* = %1$").arg(reference::Number)},
         QStringLiteral("^VR = [^=]* - [^=]* = (?:.* = )?%1$").arg(reference::Number), "V",
         [](const std::vector<double>& v) { return v[0] - v[1]; }, false, picture,
         QStringLiteral("the parts print fewer figures than their difference needs (5.0009E+29V - 4.997901E+29V)")},
    },
});

} // namespace
