#include "reference/Reference.h"

// Linear equations: each solved for x from the subject's own rearranging.
// The last three draw their own numbers, which the picture prints as
// n1 = ..., the problem's data.
namespace {

using reference::Expect;
using reference::Fraction;
using reference::Inputs;
using reference::Number;

QString answer() { return QStringLiteral("^x = %1$").arg(Number); }
QString answerFraction() { return QStringLiteral("^x = %1$").arg(Fraction); }

double data(const Inputs& in, const char* name) { return in.printed(QStringLiteral("^%1 = %2$").arg(QString::fromUtf8(name), Number)); }

// x where its coefficient is not 0; no single answer otherwise.
Expect solved(double numerator, double coefficient)
{
    return coefficient == 0 ? Expect::nothing() : Expect(numerator / coefficient);
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("LinearEquations"),
    {
        {0, answer(), "", "n1 x = R: x = R / n1", [](const Inputs& in) { return solved(in("Result"), in("Number n1")); }},
        {0, answerFraction(), "", "n1 x = R: x = R / n1", [](const Inputs& in) { return solved(in("Result"), in("Number n1")); }},
        {1, answer(), "", "x + n1 = R: x = R - n1", [](const Inputs& in) { return Expect(in("Result") - in("Number n1")); }},
        {2, answer(), "", "x - n1 = R: x = R + n1", [](const Inputs& in) { return Expect(in("Result") + in("Number n1")); }},
        // x over 0 has no value: the equation has no answer.
        {3, answer(), "", "x / n1 = R: x = R n1",
         [](const Inputs& in) { return in("Number n1") == 0 ? Expect::condition("undefined") : Expect(in("Result") * in("Number n1")); }},
        {4, answer(), "", "n1 x + n2 = n3 x - n4: x = -(n2 + n4) / (n1 - n3)",
         [](const Inputs& in) { return solved(-(data(in, "n2") + data(in, "n4")), data(in, "n1") - data(in, "n3")); }},
        {5, QStringLiteral("^x = .* = %1$").arg(Number), "", "n1 x - x / n2 = n3: x = n3 / (n1 - 1 / n2)",
         [](const Inputs& in) { return solved(data(in, "n3"), data(in, "n1") - 1 / data(in, "n2")); }},
        {6, answer(), "", "x / n1 = n2 / n3: x = n1 n2 / n3",
         [](const Inputs& in) { return solved(data(in, "n1") * data(in, "n2"), data(in, "n3")); }},
    },
    {},
});

} // namespace
