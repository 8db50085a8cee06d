#include "reference/Reference.h"

// Thyristor circuits: an RC delay of one time constant, R × C; in phase
// control the trigger delay as a firing angle in a 10ms half cycle, and the
// share of a full half cycle's power a resistive load then takes,
// (π - α + sin 2α / 2) / π.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::resultLine;

constexpr double pi = reference::Pi;
constexpr double halfCycle = 0.01;    // 50Hz mains
constexpr double triacCapacitor = 10e-6; // C1, as the picture states

Expect powerShare(const Inputs& in)
{
    const double delay = in("R1") * triacCapacitor;
    if (delay >= halfCycle)
        return 0.0;
    const double alpha = pi * delay / halfCycle;
    return 100 * (pi - alpha + std::sin(2 * alpha) / 2) / pi;
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("SCR"),
    {
        {2, resultLine("Time Delay"), "s", "t = R1 × C1", [](const Inputs& in) { return Expect(in("Resistor R1") * in("Capacitor C1")); }},
        {4, resultLine("R,C time constant"), "s", "τ = R1 × C1", [](const Inputs& in) { return Expect(in("R1") * triacCapacitor); }},
        {4, resultLine("Power delivered to load"), "%", "P / Pmax = (π - α + sin 2α / 2) / π", powerShare, QString(),
         QStringLiteral("the window prints the conducting share of the half cycle as the share of power")},
    },
    {},
});

} // namespace
