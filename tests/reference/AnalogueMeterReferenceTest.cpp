#include "reference/Reference.h"

// The analogue multimeter: a moving-coil movement of resistance Ra and
// full-scale current FSD made a voltmeter by a series multiplier, an
// ammeter by a parallel shunt, an ohmmeter by a battery and multiplier; a
// voltmeter's loading of a divider; the clamp across an overloaded coil.
namespace {

using namespace reference;
const QString& N = Number;

// The multiplier that lets FSD flow at the range's voltage: the whole
// circuit is V / FSD, of which the coil is Ra.
Expect multiplier(const Inputs& in, const char* volts)
{
    if (in("FSD Current") == 0)
        return Expect::condition("undefined");
    return in(volts) / in("FSD Current") - in("Ra");
}

// The shunt carries I - FSD at the coil's voltage FSD × Ra.
Expect shunt(const Inputs& in)
{
    // No shunt makes a range at or below the movement's own FSD.
    const double excess = in("Current range") - in("FSD Current");
    if (excess <= 0)
        return Expect::condition("undefined");
    return in("FSD Current") * in("Ra") / excess;
}

// The loading divider: R1 (fixed at 10k, as drawn) over R2, the meter's
// resistance (range × ohms per volt, the range being the supply) across R2.
constexpr double LoadingR1 = 10000;

double meterResistance(const Inputs& in) { return in("Vin") * in("Meter Ohms/volt"); }

Expect unloaded(const Inputs& in)
{
    if (LoadingR1 + in("R2") == 0)
        return Expect::condition("undefined");
    return in("Vin") * in("R2") / (LoadingR1 + in("R2"));
}

Expect loaded(const Inputs& in)
{
    const double lower = parallel({in("R2"), meterResistance(in)});
    return in("Vin") * lower / (LoadingR1 + lower);
}

Expect loadingError(const Inputs& in)
{
    const Expect without = unloaded(in);
    if (!without.word.isEmpty() || without.value == 0)
        return Expect::nothing();
    return (without.value - loaded(in).value) / without.value * 100;
}

// The coil (1k, as printed) and Rm divide the input.
Expect coilVolts(const Inputs& in)
{
    const double coil = in.printed(QStringLiteral("^Coil resistance = (?<v>[\\d.]+k?)Ohms$"), QStringLiteral("R"));
    return in("Pk-Pk input") * coil / (in("Rm") + coil);
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("AnalogueMeter"),
    {
        {0, resultLine("Resistance multiplier Rm"), "R", "Rm = V / FSD - Ra",
         [](const Inputs& in) { return multiplier(in, "Voltage range"); }},
        {0, "^= " + N + "$", "R", "Rm = V / FSD - Ra", [](const Inputs& in) { return multiplier(in, "Voltage range"); },
         "Picture1"},
        {1, resultLine("Resistance shunt Rs"), "R", "Rs = FSD × Ra / (I - FSD)", shunt},
        {2, resultLine("Rm"), "R", "Rm = V / FSD - Ra", [](const Inputs& in) { return multiplier(in, "RV1 Volts"); },
         "Calcbox"},
        {2, "^= " + N + "$", "R", "Rm = V / FSD - Ra", [](const Inputs& in) { return multiplier(in, "RV1 Volts"); },
         "Picture1"},
        {3, "^With meter disconnected, Vout = " + N + "$", "V", "Vout = Vin × R2 / (R1 + R2)", unloaded},
        {3, resultLine("Effective meter resistance"), "R", "Rmeter = range × ohms per volt",
         [](const Inputs& in) { return Expect(meterResistance(in)); }},
        {3, "^(?:Percentage error = (?:[^\\t]* = )?|× 100 = )" + N + "$", "", "error = (Vout - Vmeter) / Vout × 100", loadingError},
        {4, resultLine("Volts across meter"), "V", "Vcoil = Vin × Rcoil / (Rm + Rcoil)", coilVolts},
        {4, "^= Input voltage × [^\\t]* = " + N + "(?: \\(clamped to ± 0\\.6V\\))?$", "V",
         "Vcoil = Vin × Rcoil / (Rm + Rcoil)", coilVolts},
    },
    {},
});

} // namespace
