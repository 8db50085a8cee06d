#include "reference/Reference.h"

// The PN junction: the current its bias drives through the junction's
// slope resistance (as the picture states it at that bias), and a diode's
// forward resistance from a point of its characteristic.
namespace {

using namespace reference;
const QString& N = Number;

// The slope resistance at this bias, with the figures the page divides by.
double slopeR(const Inputs& in, const char* row)
{
    return in.printed(QStringLiteral("^Diode %1 Current = \\(\\(\\(?[^/]*\\)?\\)/\\(").arg(QString::fromUtf8(row)) + N
                          + QStringLiteral("\\)\\)"),
                      QStringLiteral("R"));
}

Expect forwardCurrent(const Inputs& in) { return in("Forward Bias") / slopeR(in, "Forward"); }
// Reverse bias drives the small leakage current the other way.
Expect reverseCurrent(const Inputs& in) { return -in("Reverse Bias") / slopeR(in, "Reverse"); }

// The current's row, its result on a line of its own where the row is long.
QString calcResult(const char* row)
{
    return QStringLiteral("^(?:Diode %1 Current = |= )(?:[^\\t]* = )?").arg(QString::fromUtf8(row)) + N + QStringLiteral("$");
}

Expect forwardResistance(const Inputs& in)
{
    return in("I") == 0 ? Expect::condition("undefined") : Expect(in("V") / in("I"));
}

[[maybe_unused]] const bool registered = addTable({
    QStringLiteral("DiodeTheory"),
    {
        {2, calcResult("Forward"), "A", "I = V / Rslope", forwardCurrent, "Calcbox"},
        {2, valueLine("+I"), "A", "I = V / Rslope", forwardCurrent},
        {2, valueLine("Forward Bias"), "V", "V as set", [](const Inputs& in) { return Expect(in("Forward Bias")); }},
        {3, calcResult("Reverse"), "A", "I = -V / Rslope", reverseCurrent, "Calcbox"},
        {3, valueLine("-I"), "A", "I = -V / Rslope", reverseCurrent},
        {3, valueLine("Reverse Bias"), "V", "the reverse bias is negative at the anode",
         [](const Inputs& in) { return Expect(-in("Reverse Bias")); }},
        {4, resultLine("Forward resistance"), "R", "R = V / I", forwardResistance},
    },
    {},
});

} // namespace
