#include "reference/Reference.h"

// Generators and motors: the EMF of conductors cutting a field, the average
// EMF of a coil turning in it, and a DC motor's back-EMF and speed.
namespace {

using namespace reference;
const QString& N = Number;

// A conductor of length L moving at v across a field of B teslas cuts
// B L v volts; a loop's two sides add.  The page counts the field in lines,
// 10^6 lines to the tesla.
Expect loopEmf(const Inputs& in) { return 2 * in("No Flux Lines") / 1e6 * in("Conductor L") * in("Velocity V"); }

// The coil cuts the field's lines once each quarter revolution; the page
// counts 10^8 lines to the weber, both sides of each turn cutting them.
double quarterTurn(const Inputs& in) { return 60 / (4 * in("Revolutions R")); }
Expect averageEmf(const Inputs& in)
{
    if (in("Revolutions R") == 0)
        return Expect::nothing();
    return 2 * in("No Flux Lines") * in("Turns N") / quarterTurn(in) / 1e8;
}

// The motor: its back-EMF is the supply less the drop across the series
// and armature resistances; with the field fixed the speed is in
// proportion to the back-EMF.
double printedNumber(const Inputs& in, const QString& text) { return in.printed(text, QStringLiteral("V")); }

double designBackEmf(const Inputs& in)
{
    const double v = printedNumber(in, valueLine("Voltage V1"));
    const double i = in.printed(valueLine("Armature Current Ia1"), QStringLiteral("A"));
    const double ra = in.printed(QStringLiteral("^Armature Resistance Ra1 = (?<v>[\\d.]+)ohms$"));
    const double rs = in.printed(QStringLiteral("^Series Resistance Rs1 = (?<v>[\\d.]+)ohms$"));
    return v - i * (rs + ra);
}

double backEmf(const Inputs& in) { return in("Supply V") - in("Current I") * (in("Series R") + in("Armature Ra")); }

double designSpeed(const Inputs& in) { return in.printed(QStringLiteral("^Design parameters\\.  rev/sec = (?<v>[\\d.]+)$")); }

double newSpeed(const Inputs& in) { return designSpeed(in) * backEmf(in) / designBackEmf(in); }

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("ElectricalMachines"),
    {
        {0, resultLine("E (EMF)"), "V", "E = 2 × B × L × v", loopEmf},
        {1, resultLine("Quarter revolution t"), "s", "t = 60 / (4 × rpm)", [](const Inputs& in) {
             return in("Revolutions R") == 0 ? Expect::nothing() : Expect(quarterTurn(in));
         }},
        {1, resultLine("Average EMF"), "V", "E = 2 × Φ × N / t", averageEmf},
        {3, "^= " + N + "$", "V", "Eb = V1 - Ia1 × (Rs1 + Ra1)", [](const Inputs& in) { return Expect(designBackEmf(in)); }},
        {3, resultLine("New Back-EMF"), "V", "Eb = V - Ia × (Rs + Ra)", [](const Inputs& in) { return Expect(backEmf(in)); }},
        {3, "^New speed = (?:[^\\t]* = )?" + N + " revs/sec$", "", "n = n1 × Eb / Eb1",
         [](const Inputs& in) { return Expect(newSpeed(in)); }},
        {3, "^= " + N + " revs/sec or [^ ]+ rpm$", "", "n = n1 × Eb / Eb1", [](const Inputs& in) { return Expect(newSpeed(in)); }},
        {3, "^= [^ ]+ revs/sec or " + N + " rpm$", "", "rpm = 60 × n", [](const Inputs& in) { return Expect(60 * newSpeed(in)); }},
        {3, "^rpm = (?:[^\\t]* = )?" + N + "$", "rpm", "rpm = 60 × n", [](const Inputs& in) { return Expect(60 * newSpeed(in)); }},
    },
    {},
});

} // namespace
