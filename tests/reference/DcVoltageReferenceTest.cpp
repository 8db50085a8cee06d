#include "reference/Reference.h"

// DC voltage: a divider of two resistors in series across a supply, its
// current, total resistance and output.
namespace {

using namespace reference;

Expect total(const Inputs& in) { return in("R1") + in("R2"); }
Expect current(const Inputs& in) { return quotient(in("Vin"), in("R1") + in("R2")); }
// The divider rule: the output takes the supply's share in the proportion
// of R2 to the whole chain.
Expect output(const Inputs& in) { return quotient(in("Vin") * in("R2"), in("R1") + in("R2")); }
Expect supply(const Inputs& in) { return in("Vin"); }

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("DcVoltage"),
    {
        {0, resultLine("I"), "A", "I = Vin / (R1 + R2)", current},
        {0, valueLine("II"), "A", "I = Vin / (R1 + R2)", current},
        {0, valueLine("Total R"), "R", "Rtotal = R1 + R2", total},
        {0, resultLine("Rtotal"), "R", "Rtotal = R1 + R2 = Vin / I", total},
        {0, resultLine("Vout"), "V", "Vout = I × R2 = Vin × R2 / (R1 + R2)", output},
        {0, resultLine("Vin"), "V", "Vin = I × (R1 + R2)", supply},
        // Without a load the loaded divider is the plain divider.
        {1, resultLine("Vout"), "V", "Vout = Vin × R2 / (R1 + R2)", output},
        {1, valueLine("II"), "A", "I = Vin / (R1 + R2)", current},
    },
    {},
});

} // namespace
