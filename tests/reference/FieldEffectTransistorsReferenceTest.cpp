#include "reference/Reference.h"

// FET automatic (source) bias: the drain current through RS raises the
// source, so the gate, held near 0V through RG, stands below it.
namespace {

using namespace reference;

double sourceVolts(const Inputs& in) { return in("Drain Current ID") * in("Source RS"); }
double gateVolts(const Inputs& in) { return in.printed(valueLine("Gate voltage"), QStringLiteral("V")); }

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("FieldEffectTransistors"),
    {
        {3, resultLine("VRS"), "V", "VRS = ID × RS", [](const Inputs& in) { return Expect(sourceVolts(in)); }},
        {3, valueLine("Source voltage"), "V", "VS = ID × RS", [](const Inputs& in) { return Expect(sourceVolts(in)); }},
        {3, valueLine("Drain current"), "A", "ID as set", [](const Inputs& in) { return Expect(in("Drain Current ID")); }},
        {3, resultLine("Gate to Source voltage"), "V", "VGS = VG - VS",
         [](const Inputs& in) { return Expect(gateVolts(in) - sourceVolts(in)); }},
    },
    {},
});

} // namespace
