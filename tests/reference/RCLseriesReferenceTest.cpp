#include "reference/Reference.h"

// RCL series circuits: the phasor sum of the voltages across R, C and L
// (one current through all three, VR in phase with it, VL leading it by
// 90 degrees, VC lagging it by 90), the impedance triangle, and the
// voltages resolved from the applied voltage and its phase angle.
namespace {

using namespace reference;

// The phasor sum of an in-phase part and a quadrature part (positive
// leading), its size and its angle to the current.
double size(double inPhase, double quadrature) { return std::hypot(inPhase, quadrature); }
Expect angle(double inPhase, double quadrature) { return phaseOf(quadrature, inPhase); }

// A line that works a result written after a root or arctangent and ends
// on it: "Resultant =√(10² + 5²)	= 11.18 = 11.18V".
QString workedLine(const char* lead)
{
    return QStringLiteral("^%1.* = %2$").arg(QString::fromUtf8(lead), Number);
}

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("RCLseries"),
    {
        // RC: the capacitor's voltage lags.
        {0, valueLine("Resultant Voltage"), "V", "V = √(VR² + VC²)", [](const Inputs& in) { return Expect(size(in("VR"), in("VC"))); }},
        {0, workedLine("Resultant ="), "V", "V = √(VR² + VC²)", [](const Inputs& in) { return Expect(size(in("VR"), in("VC"))); }, "Calcbox"},
        {0, valueLine("Resultant Phase"), "°", "ø = -tan⁻¹(VC / VR)", [](const Inputs& in) { return angle(in("VR"), -in("VC")); }},
        {0, resultLine("Phase Angle ø"), "°", "ø = -tan⁻¹(VC / VR)", [](const Inputs& in) { return angle(in("VR"), -in("VC")); }},
        // RL: the inductor's voltage leads.
        {1, valueLine("Resultant Voltage"), "V", "V = √(VR² + VL²)", [](const Inputs& in) { return Expect(size(in("VR"), in("VL"))); }},
        {1, workedLine("Resultant ="), "V", "V = √(VR² + VL²)", [](const Inputs& in) { return Expect(size(in("VR"), in("VL"))); }, "Calcbox"},
        {1, valueLine("Resultant Phase"), "°", "ø = tan⁻¹(VL / VR)", [](const Inputs& in) { return angle(in("VR"), in("VL")); }},
        {1, resultLine("Phase Angle ø"), "°", "ø = tan⁻¹(VL / VR)", [](const Inputs& in) { return angle(in("VR"), in("VL")); }},
        // RCL: VL and VC stand opposite, their difference is the quadrature part.
        {2, valueLine("Resultant or Applied Voltage"), "V", "V = √((VL - VC)² + VR²)",
         [](const Inputs& in) { return Expect(size(in("VR"), in("VL") - in("VC"))); }},
        {2, valueLine("Resultant Voltage"), "V", "V = √((VL - VC)² + VR²)",
         [](const Inputs& in) { return Expect(size(in("VR"), in("VL") - in("VC"))); }},
        {2, workedLine("Resultant ="), "V", "V = √((VL - VC)² + VR²)",
         [](const Inputs& in) { return Expect(size(in("VR"), in("VL") - in("VC"))); }, "Calcbox"},
        {2, valueLine("Resultant Phase"), "°", "ø = tan⁻¹((VL - VC) / VR)",
         [](const Inputs& in) { return angle(in("VR"), in("VL") - in("VC")); }},
        {2, resultLine("Phase Angle ø"), "°", "ø = tan⁻¹((VL - VC) / VR)",
         [](const Inputs& in) { return angle(in("VR"), in("VL") - in("VC")); }},
        // The voltage triangle of an RC circuit, and its check.
        {3, valueLine("Applied Voltage V"), "V", "V = √(VR² + VC²)",
         [](const Inputs& in) { return Expect(size(in("Voltage VR"), in("Voltage VC"))); }},
        {3, workedLine("V ="), "V", "V = √(VR² + VC²)",
         [](const Inputs& in) { return Expect(size(in("Voltage VR"), in("Voltage VC"))); }, "Calcbox"},
        {3, valueLine("Angle ø"), "°", "ø = -tan⁻¹(VC / VR)",
         [](const Inputs& in) { return angle(in("Voltage VR"), -in("Voltage VC")); }},
        {3, workedLine("Phase angle ø ?="), "°", "ø = -tan⁻¹(VC / VR)",
         [](const Inputs& in) { return angle(in("Voltage VR"), -in("Voltage VC")); }, "Calcbox"},
        {3, resultLine("VR"), "V", "VR = V × cos ø", [](const Inputs& in) { return Expect(in("Voltage VR")); }, "Calcbox"},
        {3, resultLine("VC"), "V", "VC = V × sin ø (its size)", [](const Inputs& in) { return Expect(in("Voltage VC")); }, "Calcbox"},
        // The impedance triangle.
        {4, valueLine("Impedance Z"), "R", "Z = √(R² + Xc²)",
         [](const Inputs& in) { return Expect(size(in("Resistor R"), in("Reactance Xc"))); }},
        {4, workedLine("Z ="), "R", "Z = √(R² + Xc²)",
         [](const Inputs& in) { return Expect(size(in("Resistor R"), in("Reactance Xc"))); }, "Calcbox"},
        {4, valueLine("Angle ø"), "°", "ø = -tan⁻¹(Xc / R)",
         [](const Inputs& in) { return angle(in("Resistor R"), -in("Reactance Xc")); }},
        {4, resultLine("Phase angle ø"), "°", "ø = -tan⁻¹(Xc / R)",
         [](const Inputs& in) { return angle(in("Resistor R"), -in("Reactance Xc")); }},
        {5, valueLine("Impedance Z"), "R", "Z = √(R² + XL²)",
         [](const Inputs& in) { return Expect(size(in("Resistor R"), in("Reactance XL"))); }},
        {5, workedLine("Z ="), "R", "Z = √(R² + XL²)",
         [](const Inputs& in) { return Expect(size(in("Resistor R"), in("Reactance XL"))); }, "Calcbox"},
        {5, valueLine("Angle ø"), "°", "ø = tan⁻¹(XL / R)",
         [](const Inputs& in) { return angle(in("Resistor R"), in("Reactance XL")); }},
        {5, resultLine("Phase angle ø"), "°", "ø = tan⁻¹(XL / R)",
         [](const Inputs& in) { return angle(in("Resistor R"), in("Reactance XL")); }},
        // The applied voltage resolved: the base in phase, the height in quadrature.
        {6, resultLine("VR"), "V", "VR = V × cos ø",
         [](const Inputs& in) { return Expect(in("Applied Voltage") * cosDegrees(in("Resultant ø"))); }},
        {6, resultLine("VL"), "V", "VL = V × sin ø",
         [](const Inputs& in) { return Expect(in("Applied Voltage") * sinDegrees(in("Resultant ø"))); }},
    },
    {},
});

} // namespace
