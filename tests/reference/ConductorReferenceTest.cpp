#include "reference/Reference.h"

// DC current flow: a load fed through a two-core cable, whose conductors
// each add the cable's resistance per metre times its length.
namespace {

using namespace reference;

// Out along one core and back along the other: twice the drum's length.
double cableR(const Inputs& in) { return 2 * in("Cable Rm") * in("Length L"); }

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("Conductor"),
    {
        {3, valueLine("Effective Length"), "m", "Effective length = 2 × L", [](const Inputs& in) { return Expect(2 * in("Length L")); }},
        {3, resultLine("Total Cable Resistance"), "R", "Rcable = (Rm × L) × 2", [](const Inputs& in) { return Expect(cableR(in)); }},
        {3, resultLine("I"), "A", "I = Supply / (Rcable + R Load)",
         [](const Inputs& in) { return quotient(in("Supply V"), cableR(in) + in("R Load")); }},
        {3, resultLine("Vout"), "V", "Vout = Supply × R Load / (Rcable + R Load)",
         [](const Inputs& in) { return quotient(in("Supply V") * in("R Load"), cableR(in) + in("R Load")); }},
    },
    {},
});

} // namespace
