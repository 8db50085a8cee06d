#include "reference/Reference.h"

#include <numbers>

// Bipolar transistor stages: the emitter follower's bias, the common
// emitter's load lines, current gain, the push-pull and power output
// stages, cascaded stages and the coupling capacitors' corner frequency.
namespace {

using namespace reference;
const QString& N = Number;

// A silicon base-emitter junction conducts from about 0.6V.
constexpr double Vbe = 0.6;

double printedV(const Inputs& in, const char* name) { return in.printed(valueLine(name), QStringLiteral("V")); }

// The follower's base: the divider R1 over R2 across the supply.
Expect followerBase(const Inputs& in)
{
    return printedV(in, "Vcc") * in("Resistor R2") / (in("Resistor R1") + in("Resistor R2"));
}

// Its emitter stands one junction below the base; with the base below
// 0.6V the transistor is cut off and the emitter at 0V.
bool cutOff(const Inputs& in) { return followerBase(in).value <= Vbe; }
Expect followerEmitter(const Inputs& in) { return cutOff(in) ? 0.0 : followerBase(in).value - Vbe; }

using Work = std::function<Expect(const Inputs&)>;

// A row held only where `holds` is true: the window's results elsewhere
// are checked by a twin row while they are mended.
Work when(std::function<bool(const Inputs&)> holds, Work work)
{
    return [holds, work](const Inputs& in) { return holds(in) ? work(in) : Expect::nothing(); };
}
Work unless(std::function<bool(const Inputs&)> holds, Work work)
{
    return when([holds](const Inputs& in) { return !holds(in); }, work);
}

// The common emitter stage of the load-line sub-topics is designed with
// the emitter at Vcc / 6.66 (about 15% of the supply) and Vcc / 3.33
// (about 30%) dropped across RC: RE by Ohm's law from the emitter voltage,
// RC from the collector's drop at IC = αIE (α = 0.98: the collector takes
// 98% of the emitter's current).
constexpr double Alpha = 0.98;

double emitterR(const Inputs& in) { return in("Voltage Vcc") / 6.66 / in("Current IE"); }
double collectorR(const Inputs& in) { return in("Voltage Vcc") / 3.33 / (Alpha * in("Current IE")); }

// Below 1mA the picture designs at 1mA while the value label shows the
// current typed.
bool belowDesignCurrent(const Inputs& in) { return in("Current IE") < 0.001; }
const QString DesignCurrent = QStringLiteral("designs at 1mA where the label shows a smaller IE");

Expect resistance(double r) { return std::isfinite(r) ? Expect(r) : Expect::condition("undefined"); }
Expect slope(double r) { return Expect(1000 / r); }

// The gains are whole numbers of 16 bits; a larger one typed is shown but
// not used.
bool gainsBeyondStore(const Inputs& in) { return in("Gain Stage 1.") > 32767 || in("Gain Stage 2.") > 32767; }
const QString GainStore = QStringLiteral("the label shows a gain beyond 32767 that the stage does not use");
const QString CutOffMend = QStringLiteral("prints the emitter below 0V where the transistor is cut off");

// A slope printed in mA/V.
QString slopeLine(const char* name)
{
    return QStringLiteral("^%1 = (?:[^\\t]* = )?%2 mA/V$").arg(QString::fromUtf8(name), N);
}

// The fixed current gain of the characteristics drawn, as printed.
double hfe(const Inputs& in) { return in.printed(QStringLiteral("^Gain hfe = (?<v>\\d+)$")); }

// A complementary pair across ±Vcc swings the load's full Vcc peak:
// P = (Vcc / √2)² / Z = Vcc² / (2Z).
Expect pushPullPower(const Inputs& in)
{
    if (in("Speaker Zload") == 0)
        return Expect::condition("undefined");
    return in("Voltage Vcc") * in("Voltage Vcc") / (2 * in("Speaker Zload"));
}

// Class A: the signal swings VCE and IC by their quiescent values at peak,
// so the ac power is (VCE / √2)(IC / √2).
// VCE as the picture states it: the value label keeps fewer figures where
// the rule lowers VCE to the supply.
double vce(const Inputs& in) { return printedV(in, "VCE"); }
double acPower(const Inputs& in) { return vce(in) * in("IC") / 2; }

// The collector cannot stand further from the emitter than the supply.
bool vceBeyondSupply(const Inputs& in) { return vce(in) > in("Vcc"); }
const QString VceBeyondSupply
    = QStringLiteral("keeps VCE above a supply lowered below it, the efficiency then past 100%");

double inputResistance(const Inputs& in) { return parallel({in("R1"), in("R2"), in("Re")}); }

// The capacitor whose reactance equals R at the corner frequency.
Expect corner(const Inputs& in, double r)
{
    const double product = 2 * std::numbers::pi * in("Freq. cut-off") * r;
    if (product == 0)
        return Expect::condition("undefined");
    return 1 / product;
}

// The cascade's gains and voltages print with fewer figures than the
// products worked from them.
const QString ShortOperands = QStringLiteral("prints its operands with fewer figures than the product it states");

double product(const std::vector<double>& v) { return v[0] * v[1]; }
double difference(const std::vector<double>& v) { return v[0] - v[1]; }
double reciprocalSum(const std::vector<double>& v) { return 1000 / (v[0] + v[1]); }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("BipolarTransistors"),
    {
        {0, "^" + N + "\\t0\\tTime\\.$", "V", "VB = Vcc × R2 / (R1 + R2)", followerBase},
        {0, "^R2\\t" + N + "$", "V", "VE = VB - 0.6", unless(cutOff, followerEmitter)},
        {0, "^R2\\t" + N + "$", "V", "VE = 0 (cut off)", when(cutOff, followerEmitter), {}, CutOffMend},
        {1, valueLine("VE"), "V", "VE = Vcc / 6.66", [](const Inputs& in) { return Expect(in("Voltage Vcc") / 6.66); }},
        {1, valueLine("VC"), "V", "VC = Vcc - Vcc / 3.33",
         [](const Inputs& in) { return Expect(in("Voltage Vcc") - in("Voltage Vcc") / 3.33); }},
        {1, valueLine("RE"), "R", "RE = VE / IE", unless(belowDesignCurrent, [](const Inputs& in) { return resistance(emitterR(in)); })},
        {1, valueLine("RE"), "R", "RE = VE / IE", when(belowDesignCurrent, [](const Inputs& in) { return resistance(emitterR(in)); }), {}, DesignCurrent},
        {1, valueLine("RC"), "R", "RC = (Vcc - VC) / αIE", unless(belowDesignCurrent, [](const Inputs& in) { return resistance(collectorR(in)); })},
        {1, valueLine("RC"), "R", "RC = (Vcc - VC) / αIE", when(belowDesignCurrent, [](const Inputs& in) { return resistance(collectorR(in)); }), {}, DesignCurrent},
        {1, slopeLine("DC Slope"), "", "slope = 1 / (RC + RE)", unless(belowDesignCurrent, [](const Inputs& in) { return slope(collectorR(in) + emitterR(in)); })},
        {1, slopeLine("DC Slope"), "", "slope = 1 / (RC + RE)", when(belowDesignCurrent, [](const Inputs& in) { return slope(collectorR(in) + emitterR(in)); }), {}, DesignCurrent},
        {2, valueLine("RC"), "R", "RC = (Vcc - VC) / αIE", unless(belowDesignCurrent, [](const Inputs& in) { return resistance(collectorR(in)); })},
        {2, valueLine("RC"), "R", "RC = (Vcc - VC) / αIE", when(belowDesignCurrent, [](const Inputs& in) { return resistance(collectorR(in)); }), {}, DesignCurrent},
        {2, "^AC Slope = \\(\\(1\\)/\\(\\d[^\\t]*\\)\\) = " + N + " mA/V$", "", "slope = 1 / RC", unless(belowDesignCurrent, [](const Inputs& in) { return slope(collectorR(in)); })},
        {2, "^AC Slope = \\(\\(1\\)/\\(\\d[^\\t]*\\)\\) = " + N + " mA/V$", "", "slope = 1 / RC", when(belowDesignCurrent, [](const Inputs& in) { return slope(collectorR(in)); }), {}, DesignCurrent},
        {2, "^AC Slope = \\(\\(1\\)/\\(RC\\)\\) AC Slope = " + N + " mA/V$", "", "slope = 1 / RC", unless(belowDesignCurrent, [](const Inputs& in) { return slope(collectorR(in)); })},
        {2, "^AC Slope = \\(\\(1\\)/\\(RC\\)\\) AC Slope = " + N + " mA/V$", "", "slope = 1 / RC", when(belowDesignCurrent, [](const Inputs& in) { return slope(collectorR(in)); }), {}, DesignCurrent},
        {3, valueLine("Ic"), "A", "Ic = hfe × Ib", [](const Inputs& in) { return Expect(hfe(in) * in("Input current Ib")); }},
        {3, resultLine("Stage Gain"), "", "hfe = Ic / Ib", [](const Inputs& in) {
             return in("Input current Ib") == 0 ? Expect::nothing() : Expect(hfe(in));
         }},
        {3, valueLine("Output v"), "V", "Vout = Ic × RL",
         [](const Inputs& in) { return Expect(hfe(in) * in("Input current Ib") * in("Resistor RL")); }},
        {3, resultLine("Voltage Output"), "V", "Vout = Ic × RL",
         [](const Inputs& in) { return Expect(hfe(in) * in("Input current Ib") * in("Resistor RL")); }},
        {4, "^× \\(\\(1\\)/\\([^\\t]*\\)\\) = (?:[^\\t]* = )?" + N + "$", "W", "Pmax = Vcc² / (2 × Zload)",
         pushPullPower},
        {6, resultLine("dc power"), "W", "Pdc = Vcc × I",
         [](const Inputs& in) { return Expect(in("Vcc") * in("Amplifier I")); }, {},
         QStringLiteral("rounds the dc power twice, through the figures the efficiency carries "
                        "(0.6 × 6.2075 = 3.7245W restated 3.725, printed 3.73W)")},
        {6, resultLine("ac power"), "W", "Pac = (VCE / √2) × (IC / √2)", [](const Inputs& in) { return Expect(acPower(in)); }},
        {6, valueLine("VCE"), "V", "VCE no more than Vcc", when(vceBeyondSupply, [](const Inputs&) {
             return Expect::condition("beyond the supply");
         }), {}, VceBeyondSupply},
        {6, "^Amplifier efficiency \\( n \\) = (?:[^\\t]* = )?" + N + "(?: Select Graph.*)?$", "%", "n = Pac / Pdc × 100",
         unless(vceBeyondSupply, [](const Inputs& in) {
             const double dc = in("Vcc") * in("Amplifier I");
             return dc == 0 ? Expect::nothing() : Expect(acPower(in) / dc * 100);
         })},
        {6, resultLine("Transistor Power Dissipation"), "W", "Pd = VCE × IC",
         [](const Inputs& in) { return Expect(vce(in) * in("IC")); }},
        {6, valueLine("VCE"), "V", "VCE as its label shows", [](const Inputs& in) { return Expect(in("VCE")); }, {},
         QStringLiteral("the VCE label keeps fewer figures where the rule lowers VCE to the supply")},
        {7, resultLine("Overall amplifier gain"), "", "Av = Av1 × Av2", unless(gainsBeyondStore, [](const Inputs& in) { return Expect(in("Gain Stage 1.") * in("Gain Stage 2.")); })},
        {7, resultLine("Overall amplifier gain"), "", "Av = Av1 × Av2", when(gainsBeyondStore, [](const Inputs& in) { return Expect(in("Gain Stage 1.") * in("Gain Stage 2.")); }), {}, GainStore},
        {7, "^Overall gain = × " + N + "$", "", "Av = Av1 × Av2", unless(gainsBeyondStore, [](const Inputs& in) { return Expect(in("Gain Stage 1.") * in("Gain Stage 2.")); })},
        {7, "^Overall gain = × " + N + "$", "", "Av = Av1 × Av2", when(gainsBeyondStore, [](const Inputs& in) { return Expect(in("Gain Stage 1.") * in("Gain Stage 2.")); }), {}, GainStore},
        {7, "^[^\\t]+V\\t" + N + "$", "V", "V2 = Vin × Av1", unless(gainsBeyondStore, [](const Inputs& in) { return Expect(in("Vin") * in("Gain Stage 1.")); })},
        {7, "^[^\\t]+V\\t" + N + "$", "V", "V2 = Vin × Av1", when(gainsBeyondStore, [](const Inputs& in) { return Expect(in("Vin") * in("Gain Stage 1.")); }), {}, GainStore},
        {9, "^= " + N + "$", "R", "Rin = R1 || R2 || Re", [](const Inputs& in) { return Expect(inputResistance(in)); },
         "Calcbox"},
        {9, resultLine("Cin"), "F", "Cin = 1 / (2π fc Rin)",
         [](const Inputs& in) { return corner(in, inputResistance(in)); }, "Calcbox"},
        {9, resultLine("Cout"), "F", "Cout = 1 / (2π fc Rc)", [](const Inputs& in) { return corner(in, in("Rc")); },
         "Calcbox"},
        {9, resultLine("Check reactance of Cin"), "R", "Xc = 1 / (2π fc C) = Rin",
         [](const Inputs& in) { return Expect(inputResistance(in)); }},
        {9, resultLine("Check reactance of Cout"), "R", "Xc = 1 / (2π fc C) = Rc",
         [](const Inputs& in) { return Expect(in("Rc")); }},
    },
    {
        {1, QStringLiteral("VCE = VC - VE"), {valueLine("VC"), valueLine("VE")}, resultLine("VCE"), "V", difference},
        {2, QStringLiteral("VCE = VC - VE"), {valueLine("VC"), valueLine("VE")}, resultLine("VCE"), "V", difference},
        {1, QStringLiteral("DC Slope = 1 / (RC + RE)"), {valueLine("RC"), valueLine("RE")},
         slopeLine("DC Slope"), "R", reciprocalSum, false},
        {8, QStringLiteral("V2 = V1 × Av1"),
         {"^Input amplitude V1 = " + N + "$", "^Voltage gain T1 = Av1 = " + N + "$"},
         "^V2 = V1 × Av1 = " + N + "$", "V", product, false},
        {8, QStringLiteral("V3 = V2 × Av2"), {"^V2 = V1 × Av1 = " + N + "$", "^Voltage gain T2 = Av2 = " + N + "$"},
         "^V3 = V2 × Av2 = (?:[^\\t]* = )?" + N + "$", "V", product, false, {}, ShortOperands},
        {8, QStringLiteral("Av = Av1 × Av2"),
         {"^Voltage gain T1 = Av1 = " + N + "$", "^Voltage gain T2 = Av2 = " + N + "$"},
         "^Overall gain Av = " + N + "$", "V", product, false, {}, ShortOperands},
    },
});

} // namespace
