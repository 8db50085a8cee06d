#include "reference/Reference.h"

#include <numbers>

// The bipolar transistor: its three currents (IE = IC + IB) and the gains
// of each configuration, a DC bias worked by Ohm's law, the switch, the
// amplifier's clipping at its supply, the bias design of a class A stage,
// coupling reactances and the h-parameters of the two-port model.
namespace {

using namespace reference;
const QString& N = Number;

double printedAt(const Inputs& in, const QString& text, const char* unit)
{
    return in.printed(text, QString::fromUtf8(unit));
}

// Sub-topic 2: the gains from the two currents set.
double emitterCurrent(const Inputs& in) { return in("Collector IC") + in("Base IB"); }

// Sub-topic 3: the base battery (1.5V) drives IB through Rb past the
// junction's 0.6V; IC = hFE × IB (hFE 100 as drawn) while the collector
// stands above 0V, 10.5V (the two batteries) less Rc's drop.  Past that the
// transistor saturates: the collector sits at 0V (VCE(sat) taken as 0) and
// Rc alone sets IC = 10.5 / Rc.
constexpr double BaseBattery = 1.5;
constexpr double CollectorSupply = 10.5;
constexpr double Gain = 100;

double baseCurrent(const Inputs& in) { return (BaseBattery - 0.6) / in("Resistor Rb"); }
bool saturates(const Inputs& in) { return Gain * baseCurrent(in) * in("Resistor Rc") > CollectorSupply; }
Expect collectorCurrent(const Inputs& in)
{
    return saturates(in) ? Expect(CollectorSupply / in("Resistor Rc")) : Expect(Gain * baseCurrent(in));
}
Expect collectorVoltage(const Inputs& in)
{
    return saturates(in) ? Expect(0.0) : Expect(CollectorSupply - in("Resistor Rc") * Gain * baseCurrent(in));
}

// Sub-topic 4: the switch as the resistance the picture states for its
// state (ON with the base at 0.6V or more) in series with Rc across 12V.
double switchResistance(const Inputs& in)
{
    const bool on = printedAt(in, valueLine("Base voltage"), "V") >= 0.6;
    const QString state = on ? QStringLiteral("ON") : QStringLiteral("OFF");
    return in.printed(QStringLiteral("^Transistor %1 resistance = (?<v>[\\d.]+[kM]?)[Oo]hms$").arg(state),
                      QStringLiteral("R"));
}
double switchCurrent(const Inputs& in) { return 12 / (printedAt(in, valueLine("Rc"), "R") + switchResistance(in)); }

// Sub-topic 5: the output swing is the input's times the gain, clipped at
// the 12V supply.
Expect outputSwing(const Inputs& in) { return std::min(in("Input Voltage") * in("AC Gain Av"), 12.0); }

// Sub-topic 6: the class A design: VE = Vcc / 6.66 (15%), Vcc / 3.33 (30%)
// across RC, IC = 0.98 IE, IB = 0.02 IE, VB one junction above VE, a
// divider carrying 10 IB through R2 and 11 IB through R1.
double vcc(const Inputs& in) { return in("Supply Vcc"); }
double ve(const Inputs& in) { return vcc(in) / 6.66; }
double vc(const Inputs& in) { return vcc(in) - vcc(in) / 3.33; }
double vb(const Inputs& in) { return ve(in) + 0.6; }
double ib(const Inputs& in) { return 0.02 * in("Emitter IE"); }

// Sub-topic 7: a capacitor's reactance at the frequency set.
double omega(const Inputs& in) { return 2 * std::numbers::pi * in("Frequency F"); }
Expect reactance(const Inputs& in, const char* c)
{
    return omega(in) * in(c) == 0 ? Expect::condition("undefined") : Expect(1 / (omega(in) * in(c)));
}

// Sub-topic 10: the model's parameters as the picture states them.
double hie(const Inputs& in) { return printedAt(in, valueLine("hie"), "R"); }
double rout(const Inputs& in) { return printedAt(in, valueLine("Rout"), "R"); }
double loadR(const Inputs& in) { return rout(in) * in("Resistance RL") / (rout(in) + in("Resistance RL")); }

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("TransistorTheory"),
    {
        {1, "^Current Amplification hFE = \\(\\(IC\\)/\\(IB\\)\\) = " + N + "$", "", "hFE = IC / IB",
         [](const Inputs& in) {
             return quotient(printedAt(in, resultLine("IC"), "A"), printedAt(in, resultLine("IB"), "A"));
         }},
        {2, resultLine("hFE"), "", "hFE = IC / IB", [](const Inputs& in) { return quotient(in("Collector IC"), in("Base IB")); }},
        {2, resultLine("IE"), "A", "IE = IC + IB", [](const Inputs& in) { return Expect(emitterCurrent(in)); }},
        {2, valueLine("Emitter current"), "A", "IE = IC + IB", [](const Inputs& in) { return Expect(emitterCurrent(in)); }},
        {2, resultLine("hFB"), "", "hFB = IC / IE", [](const Inputs& in) { return quotient(in("Collector IC"), emitterCurrent(in)); }},
        {2, resultLine("IB"), "A", "IB = IE - IC", [](const Inputs& in) { return Expect(in("Base IB")); }},
        {2, resultLine("hFC"), "", "hFC = IE / IB", [](const Inputs& in) { return quotient(emitterCurrent(in), in("Base IB")); }},
        {2, resultLine("IC"), "A", "IC = IE - IB", [](const Inputs& in) { return Expect(in("Collector IC")); }},
        {3, resultLine("Base current IB"), "A", "IB = (1.5 - 0.6) / Rb",
         [](const Inputs& in) { return Expect(baseCurrent(in)); }},
        {3, valueLine("Base current"), "A", "IB = (1.5 - 0.6) / Rb", [](const Inputs& in) { return Expect(baseCurrent(in)); }},
        {3, resultLine("Collector current IC"), "A", "IC = 100 × IB (10.5 / Rc saturated)", collectorCurrent, "Calcbox"},
        {3, valueLine("Collector current"), "A", "IC = 100 × IB (10.5 / Rc saturated)", collectorCurrent},
        {3, "^Collector voltage = (?:[^\\t]* = )?" + N + "(?: \\(saturated\\))?$", "V",
         "VC = 10.5 - Rc × IC (0V saturated)", collectorVoltage},
        {3, valueLine("VC"), "V", "VC = 10.5 - Rc × IC (0V saturated)", collectorVoltage},
        {4, resultLine("Collector current IC"), "A", "IC = 12 / (Rc + Rswitch)",
         [](const Inputs& in) { return Expect(switchCurrent(in)); }},
        {4, valueLine("Collector current"), "A", "IC = 12 / (Rc + Rswitch)",
         [](const Inputs& in) { return Expect(switchCurrent(in)); }},
        {4, resultLine("Collector voltage"), "V", "VC = IC × Rswitch",
         [](const Inputs& in) { return Expect(switchCurrent(in) * switchResistance(in)); }},
        {5, "^Output amplitude = [^=]* = " + N + "(?: = \\S+| \\(clipped.*)?$", "V", "Vin × Av",
         [](const Inputs& in) { return Expect(in("Input Voltage") * in("AC Gain Av")); }},
        {5, "\\(clipped at the [^ ]+ supply\\) = " + N + "$", "V", "Vout clipped at the 12V supply",
         [](const Inputs& in) { return in("Input Voltage") * in("AC Gain Av") > 12 ? Expect(12.0) : Expect::nothing(); }},
        {5, "^Output = (?<v>[-\\d.]+[µmk]?V)p-p$", "V", "Vout = Vin × Av (clipped at 12V)", outputSwing},
        {6, resultLine("VC"), "V", "VC = Vcc - Vcc / 3.33", [](const Inputs& in) { return Expect(vc(in)); }},
        {6, resultLine("VE"), "V", "VE = Vcc / 6.66", [](const Inputs& in) { return Expect(ve(in)); }},
        {6, resultLine("VCE"), "V", "VCE = VC - VE", [](const Inputs& in) { return Expect(vc(in) - ve(in)); }},
        {6, resultLine("RE"), "R", "RE = VE / IE", [](const Inputs& in) { return quotient(ve(in), in("Emitter IE")); }},
        {6, resultLine("RC"), "R", "RC = (Vcc - VC) / 0.98 IE",
         [](const Inputs& in) { return quotient(vcc(in) - vc(in), 0.98 * in("Emitter IE")); }},
        {6, resultLine("VB"), "V", "VB = VE + 0.6", [](const Inputs& in) { return Expect(vb(in)); }},
        {6, resultLine("IB"), "A", "IB = 0.02 IE", [](const Inputs& in) { return Expect(ib(in)); }},
        {6, resultLine("R1"), "R", "R1 = (Vcc - VB) / 11 IB", [](const Inputs& in) { return quotient(vcc(in) - vb(in), 11 * ib(in)); }},
        {6, resultLine("R2"), "R", "R2 = VB / 10 IB", [](const Inputs& in) { return quotient(vb(in), 10 * ib(in)); }},
        {7, resultLine("w"), "", "ω = 2π f", [](const Inputs& in) { return Expect(omega(in)); }},
        {7, resultLine("Xc in"), "R", "Xc = 1 / (ω Cin)", [](const Inputs& in) { return reactance(in, "Cin"); }},
        {7, resultLine("Xc out"), "R", "Xc = 1 / (ω Cout)", [](const Inputs& in) { return reactance(in, "Cout"); }},
        {7, resultLine("Xce"), "R", "Xc = 1 / (ω Ce)", [](const Inputs& in) { return reactance(in, "Ce"); }},
        {8, resultLine("Input resistance hi"), "R", "hi = Vin / Iin",
         [](const Inputs& in) { return quotient(in("Voltage Vin"), in("Current Iin")); }},
        {8, resultLine("Current gain ratio hf"), "", "hf = Iout / Iin",
         [](const Inputs& in) { return quotient(in("Current Iout"), in("Current Iin")); }},
        {8, resultLine("Output Conductance G ho"), "S", "ho = Iout / Vout",
         [](const Inputs& in) { return quotient(in("Current Iout"), in("Voltage Vout")); }},
        {8, resultLine("Reverse transfer voltage ratio hr"), "", "hr = Vin / Vout",
         [](const Inputs& in) { return quotient(in("Voltage Vin"), in("Voltage Vout")); }},
        {9, valueLine("hie"), "R", "hie = Vbe / Ib", [](const Inputs& in) { return quotient(in("Voltage Vbe"), in("Current Ib")); }},
        {9, valueLine("hfe"), "", "hfe = Ic / Ib", [](const Inputs& in) { return quotient(in("Current Ic"), in("Current Ib")); }},
        {9, valueLine("hoe"), "S", "hoe = Ic / Vce", [](const Inputs& in) { return quotient(in("Current Ic"), in("Voltage Vce")); }},
        // Each product gives back the measurement its parameter was worked
        // from, where that parameter has a value.
        {9, resultLine("hreVce"), "V", "hre × Vce = Vbe", [](const Inputs& in) {
             return in("Voltage Vce") == 0 ? Expect::condition("undefined") : Expect(in("Voltage Vbe"));
         }},
        {9, resultLine("hfeIb"), "A", "hfe × Ib = Ic", [](const Inputs& in) {
             return in("Current Ib") == 0 ? Expect::condition("undefined") : Expect(in("Current Ic"));
         }},
        {9, resultLine("Rout"), "R", "Rout = 1 / hoe = Vce / Ic",
         [](const Inputs& in) { return quotient(in("Voltage Vce"), in("Current Ic")); }},
        {9, resultLine("Current Gain"), "", "Ai = Ic / Ib", [](const Inputs& in) { return quotient(in("Current Ic"), in("Current Ib")); }},
        {9, resultLine("Voltage Gain"), "", "Av = Vce / Vbe",
         [](const Inputs& in) { return quotient(in("Voltage Vce"), in("Voltage Vbe")); }},
        {10, "^= " + N + "$", "R", "Rin = R1 || R2 || hie",
         [](const Inputs& in) { return Expect(parallel({in("Resistance R1"), in("Resistance R2"), hie(in)})); }},
        {10, resultLine("Load R'L"), "R", "R'L = Rout || RL", [](const Inputs& in) { return Expect(loadR(in)); }},
        {10, resultLine("Current gain"), "", "Ai = hfe × R'L / RL", [](const Inputs& in) {
             return quotient(printedAt(in, valueLine("hfe"), "") * loadR(in), in("Resistance RL"));
         }},
    },
    {
        {1, QStringLiteral("IE = IC + IB"), {resultLine("IC"), resultLine("IB")}, resultLine("IE"), "A", sum, true,
         "Calcbox"},
    },
});

} // namespace
