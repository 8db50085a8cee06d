#include "reference/Reference.h"

// Transistor configurations: the emitter follower's output and input
// impedance, the common emitter stage's bias (cut off below one junction's
// drop, saturated where the collector resistor would drop more than the
// supply leaves) and three ways of biasing with their emitter currents.
namespace {

using namespace reference;
const QString& N = Number;

constexpr double Vbe = 0.6;
constexpr double Supply = 12; // the common emitter stage's rail, as drawn

// The follower's emitter one junction below its base; cut off (0V across
// the emitter resistor) with the base below 0.6V.
Expect follower(const Inputs& in)
{
    const double vin = in("DC Bias Vin");
    return vin > Vbe ? vin - Vbe : 0.0;
}

Expect inputImpedance(const Inputs& in) { return (in("Gain hFE") + 1) * in("Re"); }

// The common emitter stage, its base held by the R1, R2 divider (base
// current neglected) and IC taken as IE.
struct Stage {
    double base = 0;
    double emitter = 0;
    double current = 0;
    double collector = 0;
};

Stage stage(const Inputs& in)
{
    Stage s;
    s.base = Supply * in("R2") / (in("R1") + in("R2"));
    if (s.base <= Vbe) { // cut off: no current, the collector at the rail
        s.collector = Supply;
        return s;
    }
    s.emitter = s.base - Vbe;
    s.current = s.emitter / in("R4");
    s.collector = Supply - s.current * in("R3");
    return s;
}

// Saturated: R3 would drop more than the supply leaves above the emitter;
// the collector can fall no lower than the emitter.
bool saturated(const Inputs& in)
{
    const Stage s = stage(in);
    return s.collector < s.emitter;
}

bool cutOff(const Inputs& in) { return stage(in).base <= Vbe; }

// A result held where the stage conducts; its twin holds it cut off.
Expect conducting(const Inputs& in, double Stage::*result)
{
    return cutOff(in) ? Expect::nothing() : Expect(stage(in).*result);
}
Expect whenCutOff(const Inputs& in, double Stage::*result)
{
    return cutOff(in) ? Expect(stage(in).*result) : Expect::nothing();
}

const QString CutOff = QStringLiteral("prints an emitter below 0V and a collector above the supply when cut off");

Expect stageCollector(const Inputs& in)
{
    return saturated(in) || cutOff(in) ? Expect::nothing() : Expect(stage(in).collector);
}

Expect saturatedCollector(const Inputs& in)
{
    return saturated(in) ? Expect::condition("saturat") : Expect::nothing();
}

const QString Saturation = QStringLiteral("prints a collector below its emitter where the stage saturates");

// The three bias circuits' fixed resistors, as drawn.
constexpr double R1 = 15000, R2 = 15000, R3 = 2700, R4 = 2700, R5 = 330000, R6 = 680000;

double clampedCurrent(double current) { return current > 0 ? current : 0.0; }

// Voltage bias with emitter feedback: the divider's Thevenin source drives
// the base through R1 || R2, seen at the emitter divided by (1 + hFE).
Expect voltageBias(const Inputs& in)
{
    const double k = 1 + in("Gain hFE");
    const double thevenin = in("Vs") * R2 / (R1 + R2);
    return clampedCurrent((thevenin - in("VBE")) / (R1 * R2 / ((R1 + R2) * k) + R3));
}

// Collector feedback: Vs = IB × R5 + VBE + IE × R4, IE = (1 + hFE) IB.
Expect collectorFeedback(const Inputs& in)
{
    const double k = 1 + in("Gain hFE");
    return clampedCurrent((in("Vs") - in("VBE")) * k / (R5 + R4 * k));
}

// Simple current bias: IB = (Vs - VBE) / R6.
Expect simpleBias(const Inputs& in)
{
    return clampedCurrent((in("Vs") - in("VBE")) / R6 * (1 + in("Gain hFE")));
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("TransistorConfigurations"),
    {
        {0, resultLine("Vout"), "V", "Vout = Vin - 0.6 (0 when cut off)", follower, "Calcbox"},
        {1, resultLine("Zin"), "R", "Zin = (hFE + 1) × Re", inputImpedance, "Calcbox"},
        {1, valueLine("Input Impedance"), "R", "Zin = (hFE + 1) × Re", inputImpedance},
        {1, valueLine("Current gain"), "", "hFE as set", [](const Inputs& in) { return Expect(in("Gain hFE")); }},
        {4, resultLine("Base V"), "V", "VB = Vcc × R2 / (R1 + R2)",
         [](const Inputs& in) { return Expect(stage(in).base); }, "Calcbox"},
        {4, resultLine("Emitter V"), "V", "VE = VB - 0.6",
         [](const Inputs& in) { return conducting(in, &Stage::emitter); }, "Calcbox"},
        {4, resultLine("Emitter I"), "A", "IE = VE / R4",
         [](const Inputs& in) { return conducting(in, &Stage::current); }, "Calcbox"},
        {4, valueLine("Ie"), "A", "IE = VE / R4", [](const Inputs& in) { return conducting(in, &Stage::current); }},
        {4, resultLine("Emitter V"), "V", "VE = 0 (cut off)",
         [](const Inputs& in) { return whenCutOff(in, &Stage::emitter); }, "Calcbox", CutOff},
        {4, valueLine("Ie"), "A", "IE = 0 (cut off)", [](const Inputs& in) { return whenCutOff(in, &Stage::current); },
         {}, CutOff},
        {4, valueLine("Output"), "V", "VC = Vcc (cut off)", [](const Inputs& in) { return whenCutOff(in, &Stage::collector); },
         {}, CutOff},
        {4, resultLine("Collector V"), "V", "VC = Vcc - IC × R3", stageCollector, "Calcbox"},
        {4, valueLine("Output"), "V", "VC = Vcc - IC × R3", stageCollector},
        {4, resultLine("Collector V"), "V", "VC no lower than VE: saturated", saturatedCollector, "Calcbox", Saturation},
        {4, valueLine("Output"), "V", "VC no lower than VE: saturated", saturatedCollector, {}, Saturation},
        {5, "^IE1 =\\t= " + N + "$", "A", "IE1 = (Vs R2 / (R1 + R2) - VBE) / (R1 || R2 / (1 + hFE) + R3)", voltageBias},
        {5, resultLine("IE2"), "A", "IE2 = (Vs - VBE)(1 + hFE) / (R5 + R4 (1 + hFE))", collectorFeedback, "Calcbox"},
        {5, resultLine("IE3"), "A", "IE3 = (Vs - VBE) / R6 × (1 + hFE)", simpleBias, "Calcbox"},
    },
    {},
});

} // namespace
