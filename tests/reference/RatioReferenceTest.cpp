#include "reference/Reference.h"

// Ratio: the parts of a whole, and a quantity shared in a ratio.  The
// shares' total is the sum of the shares as printed (a note under it says
// what their rounding to hundredths adds or drops), held as a rule.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::sum;
using reference::Number;

double parts(const Inputs& in) { return in("Value a") + in("Value b") + in("Value c"); }

// "a.) ((500)/(42)) × 25 = 297.62"
QString share(const char* part) { return QStringLiteral("^%1\\.\\) .* = %2$").arg(QString::fromUtf8(part), Number); }

Expect shareOf(const Inputs& in, const char* value) { return in("Quantity") / parts(in) * in(value); }


[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("Ratio"),
    {
        {0, QStringLiteral("^a \\+ b \\+ c = %1 parts$").arg(Number), "", "parts = a + b + c",
         [](const Inputs& in) { return Expect(parts(in)); }},
        {0, QStringLiteral("^\\(\\(.* = %1$").arg(Number), "", "a/d + b/d + c/d = 1", [](const Inputs& in) { return parts(in) == 0 ? Expect::condition("undefined") : Expect(1.0); },
         QStringLiteral("Calcbox")},
        {1, share("a"), "", "a's share = Q / (a + b + c) × a", [](const Inputs& in) { return shareOf(in, "Value a"); }},
        {1, share("b"), "", "b's share = Q / (a + b + c) × b", [](const Inputs& in) { return shareOf(in, "Value b"); }},
        {1, share("c"), "", "c's share = Q / (a + b + c) × c", [](const Inputs& in) { return shareOf(in, "Value c"); }},
    },
    {
        {1, QStringLiteral("Total Quantity = a + b + c"), {share("a"), share("b"), share("c")},
         QStringLiteral("^Total Quantity = .* = %1$").arg(Number), "", sum},
    },
});

} // namespace
