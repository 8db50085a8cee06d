/*
 * Supplies the expected values for the power supply pages, sub-topics 0 to 7, through one call to
 * reference::addTable. A row matches a printed line and works its value directly from the inputs,
 * or from one of three helper currents: half wave, bridge or shunt regulator. Voltages, ripple and
 * power are derived from those currents, so a change to a helper moves the rows built on it
 * together. Where a quantity appears both as a worked result and as a labelled value, two rows
 * carry the same formula.
 */
#include "reference/Reference.h"

// Power supplies: a rectifier's peak load voltage is the input's peak less
// its diodes' 0.6V drops (and the series resistor's share), its ripple the
// load current over f × C at the ripple frequency (50Hz half wave, 100Hz a
// bridge); a zener's series resistor drops the rest of the input, carries
// the zener's and the load's currents, and the zener dissipates Vz × Iz;
// a transformer's turns follow its turns per volt.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::resultLine;
using reference::valueLine;

// Taken off once for the half wave circuit and twice for the bridge, where the current passes
// through two diodes in series.
constexpr double diodeDrop = 0.6;
// Used by the sub-topic 2 row alone: a 5V zener leaves 7V across R1. Sub-topics 3 to 5 read their
// input voltage from the inputs instead.
constexpr double zenerDemoInput = 12; // the zener characteristic's circuit, as drawn

// Half wave: the peak current through the diode, Rs and the load.
double halfWaveCurrent(const Inputs& in)
{
    // Rs and the load are in series, so one current sets both voltages. With 12.6V in, a 100 ohm
    // load and 20 ohms for Rs it is 12 / 120 = 0.1A, which puts 10V on the load and 2V on Rs; with
    // the diode's 0.6V these add up to the input again.
    return (in("AC Input V") - diodeDrop) / (in("Resistor Load") + in("Series Resistor"));
}
// There is no series resistor in this circuit, so the whole voltage after the diodes is on the
// load: 13.2V into 120 ohms gives 12 / 120 = 0.1A. With 1000µF the ripple row then gives 0.1 /
// (100 × 0.001) = 1V, half of what the same current gives at 50Hz.
double bridgeCurrent(const Inputs& in) { return (in("AC Input V") - 2 * diodeDrop) / in("Resistor Load"); }

// Goes into the last field of the sub-topic 0 rows, which all rest on halfWaveCurrent, as the
// reason their printed values differ. It must be defined before the table below: objects in one
// source file are initialised in order, and the rows copy this string while the table is being
// built.
const QString diodeDropMissing = QStringLiteral("the peak current is worked without the diode's 0.6V drop");

// The shunt regulator of sub-topic 6: R1 as drawn, 1k.
constexpr double shuntR1 = 1000;
// This current splits between the zener and the load, so the zener rows subtract the load's share.
// With 12V in and 5V out it is 7mA; a minimum load of 1k takes 5mA and leaves IZ(min) at 2mA, a
// maximum of 5k takes 1mA and leaves IZ(max) at 6mA. The smallest load resistance therefore goes
// with the smallest zener current, and the power rating uses the largest load: 5V × 6mA = 30mW.
double supplyCurrent(const Inputs& in) { return (in("Voltage Input") - in("Voltage Output")) / shuntR1; }

// Sub-topics 4 and 5 work the same regulator from opposite ends. From 12V in, a 5V zener, 50mA of
// load and 20mA of zener current, sub-topic 4 adds up 70mA and finds 7 / 0.07 = 100 ohms;
// sub-topic 5 starts from the 70mA and gets back the 20mA, and from it 0.1W. In sub-topic 7 both
// windings use the primary's turns per volt: at 4 turns per volt, 230V needs 920 turns and 12V
// needs 48. The empty second list means that no rules link the printed lines.
[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("PowerSupply"),
    {
        {0, resultLine("Peak Current"), "A", "I = (Vin - 0.6) / (RL + Rs)", [](const Inputs& in) { return Expect(halfWaveCurrent(in)); },
         QStringLiteral("Calcbox"), diodeDropMissing},
        {0, valueLine("Peak Current Load"), "A", "I = (Vin - 0.6) / (RL + Rs)", [](const Inputs& in) { return Expect(halfWaveCurrent(in)); },
         QString(), diodeDropMissing},
        {0, resultLine("Voltage drop Rs"), "V", "VRs = I × Rs", [](const Inputs& in) { return Expect(halfWaveCurrent(in) * in("Series Resistor")); },
         QString(), diodeDropMissing},
        {0, valueLine("Peak voltage Load"), "V", "VL = I × RL", [](const Inputs& in) { return Expect(halfWaveCurrent(in) * in("Resistor Load")); },
         QString(), diodeDropMissing},
        {0, QStringLiteral("^Peak load Voltage = .* = %1$").arg(Number), "V", "VL = I × RL",
         [](const Inputs& in) { return Expect(halfWaveCurrent(in) * in("Resistor Load")); }, QString(), diodeDropMissing},
        {0, QStringLiteral("Voltage Ripple p-p = %1$").arg(Number), "V", "Vr = I / (50Hz × C)",
         [](const Inputs& in) { return Expect(halfWaveCurrent(in) / (50 * in("Smoothing C"))); }, QString(), diodeDropMissing},

        {1, resultLine("Vload"), "V", "VL = Vin - 2 × 0.6", [](const Inputs& in) { return Expect(in("AC Input V") - 2 * diodeDrop); }},
        {1, valueLine("V load peak"), "V", "VL = Vin - 2 × 0.6", [](const Inputs& in) { return Expect(in("AC Input V") - 2 * diodeDrop); }},
        {1, resultLine("Iload"), "A", "I = VL / RL", [](const Inputs& in) { return Expect(bridgeCurrent(in)); }},
        {1, valueLine("I load peak"), "A", "I = VL / RL", [](const Inputs& in) { return Expect(bridgeCurrent(in)); }},
        {1, resultLine("Ripple voltage"), "V", "Vr = I / (100Hz × C)", [](const Inputs& in) { return Expect(bridgeCurrent(in) / (100 * in("Smoothing C"))); }},
        {1, QStringLiteral("V Ripple p-p = %1$").arg(Number), "V", "Vr = I / (100Hz × C)",
         [](const Inputs& in) { return Expect(bridgeCurrent(in) / (100 * in("Smoothing C"))); }},

        {2, resultLine("Volts drop across R1"), "V", "VR1 = 12 - Vz", [](const Inputs& in) { return Expect(zenerDemoInput - in("Zener Voltage")); }},

        {3, resultLine("Voltage dropped across R1"), "V", "VR1 = Vin - Vz", [](const Inputs& in) { return Expect(in("DC Input V") - in("Zener Voltage")); }},
        {3, valueLine("R1 voltage drop"), "V", "VR1 = Vin - Vz", [](const Inputs& in) { return Expect(in("DC Input V") - in("Zener Voltage")); }},
        {3, resultLine("I"), "A", "I = (Vin - Vz) / R1", [](const Inputs& in) { return Expect((in("DC Input V") - in("Zener Voltage")) / in("R1")); }},

        {4, resultLine("Total current Iin"), "A", "Iin = IL + Iz", [](const Inputs& in) { return Expect(in("Load Current") + in("Zener Current")); }},
        {4, valueLine("Total Current Iin"), "A", "Iin = IL + Iz", [](const Inputs& in) { return Expect(in("Load Current") + in("Zener Current")); }},
        {4, resultLine("Series R"), "R", "R = (Vin - Vz) / (IL + Iz)",
         [](const Inputs& in) { return Expect((in("Input V") - in("Zener Voltage")) / (in("Load Current") + in("Zener Current"))); }},
        {4, valueLine("Resistor value"), "R", "R = (Vin - Vz) / (IL + Iz)",
         [](const Inputs& in) { return Expect((in("Input V") - in("Zener Voltage")) / (in("Load Current") + in("Zener Current"))); }},

        {5, resultLine("R1"), "R", "R1 = (Vin - Vz) / Iin",
         [](const Inputs& in) { return Expect((in("Input V") - in("Zener Voltage")) / in("Total Current")); }, QStringLiteral("Calcbox")},
        {5, resultLine("Zener Current"), "A", "Iz = Iin - IL", [](const Inputs& in) { return Expect(in("Total Current") - in("Load Current")); }},
        {5, resultLine("Zener Power"), "W", "Pz = Vz × Iz",
         [](const Inputs& in) { return Expect(in("Zener Voltage") * (in("Total Current") - in("Load Current"))); }},

        {6, resultLine("IZ(min)"), "A", "Iz(min) = (Vin - Vout) / R1 - Vout / RL(min)",
         [](const Inputs& in) { return Expect(supplyCurrent(in) - in("Voltage Output") / in("Load min")); }},
        {6, resultLine("IZ(max)"), "A", "Iz(max) = (Vin - Vout) / R1 - Vout / RL(max)",
         [](const Inputs& in) { return Expect(supplyCurrent(in) - in("Voltage Output") / in("Load max")); }},
        {6, resultLine("IL(min)"), "A", "IL(min) = Vout / RL(max)", [](const Inputs& in) { return Expect(in("Voltage Output") / in("Load max")); }},
        {6, resultLine("IL(max)"), "A", "IL(max) = Vout / RL(min)", [](const Inputs& in) { return Expect(in("Voltage Output") / in("Load min")); }},
        {6, resultLine("Power rating ZD1"), "W", "P = Vout × Iz(max)",
         [](const Inputs& in) { return Expect(in("Voltage Output") * (supplyCurrent(in) - in("Voltage Output") / in("Load max"))); }, QString(),
         QStringLiteral("an output held at the input shows fewer figures in its label than it holds (12.27V for 12.2735V)")},
        {6, QStringLiteral("^Check \\.\\.Total I = .* = %1$").arg(Number), "A", "I = (Vin - Vout) / R1", [](const Inputs& in) { return Expect(supplyCurrent(in)); }},

        {7, resultLine("Primary Turns"), "", "Np = Vp × turns per volt", [](const Inputs& in) { return Expect(in("Supply Voltage") * in("Pri Turns/Volt")); }},
        {7, resultLine("Secondary Turns Required"), "", "Ns = Vs × turns per volt",
         [](const Inputs& in) { return Expect(in("Sec Volts") * in("Pri Turns/Volt")); }},
        {7, valueLine("Secondary Turns"), "", "Ns = Vs × turns per volt", [](const Inputs& in) { return Expect(in("Sec Volts") * in("Pri Turns/Volt")); }},
    },
    {},
});

} // namespace
