#include "reference/Reference.h"

#include <cmath>

// Number systems: whole-number addition, subtraction, long multiplication
// and long division, decimals added, subtracted, multiplied and divided,
// an arithmetic series and a temperature conversion.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::resultLine;
using reference::valueLine;

const QString Calcbox = QStringLiteral("Calcbox");

// A quotient; a division by 0 has no value.
Expect quotient(double n, double d) { return d == 0 ? Expect::condition("undefined") : Expect(n / d); }

double group(const QRegularExpressionMatch& match, const char* name)
{
    return match.captured(QString::fromUtf8(name)).remove(u'(').remove(u')').toDouble();
}
Expect always(const Inputs&) { return Expect(); }

Expect byNonZero(const Inputs& in, const char* divisor, double result)
{
    return in(divisor) == 0 ? Expect::nothing() : Expect(result);
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("NumberSystems"),
    {
        {0, QStringLiteral("^.* \\+ .* =\\s+%1$").arg(Number), "", "a + b + c",
         [](const Inputs& in) { return Expect::exactly(in("Value a") + in("Value b") + in("Value c")); }, Calcbox},
        {1, QStringLiteral("^.* - .* =\\s+%1$").arg(Number), "", "a - b",
         [](const Inputs& in) { return Expect::exactly(in("Value a") - in("Value b")); }, Calcbox},
        {2, QStringLiteral("^.* × .* =\\s+%1$").arg(Number), "", "a × b",
         [](const Inputs& in) { return Expect::exactly(in("Value a") * in("Value b")); }, Calcbox},
        {3, QStringLiteral("^.* ÷ .* =\\s+%1$").arg(Number), "", "b ÷ a", [](const Inputs& in) { return quotient(in("Value b"), in("Value a")); },
         Calcbox},
        {3, QStringLiteral("^(?<v>\\d+) remainder \\d+$"), "", "the whole times a goes into b",
         [](const Inputs& in) { return in("Value a") == 0 ? Expect::nothing() : Expect::exactly(std::floor(in("Value b") / in("Value a"))); }},
        {3, QStringLiteral("^\\d+ remainder (?<v>\\d+)$"), "", "b - a × (whole times)",
         [](const Inputs& in) { return in("Value a") == 0 ? Expect::nothing() : Expect::exactly(std::fmod(in("Value b"), in("Value a"))); }},
        // Long multiplication: each row is the number times one figure of
        // the other in its place.
        {2, QStringLiteral("^\\[ (?<v>\\d+) = (?<a>\\d+) × (?<b>\\d+) \\]"), "", "a row: a × (figure × place)", always, {}, {},
         [](const Inputs&, const QRegularExpressionMatch& m) { return Expect::exactly(group(m, "a") * group(m, "b")); }},
        // Long division: each step's whole times and what is left.
        {3, QStringLiteral("^(?<n>\\d+) ÷ (?<d>\\d+) = (?<v>\\d+) remainder \\d+$"), "", "a step: the whole times d goes into n", always, {}, {},
         [](const Inputs&, const QRegularExpressionMatch& m) { return Expect::exactly(std::floor(group(m, "n") / group(m, "d"))); }},
        {3, QStringLiteral("^(?<n>\\d+) ÷ (?<d>\\d+) = \\d+ remainder (?<v>\\d+)$"), "", "a step: n less d times the whole times", always, {}, {},
         [](const Inputs&, const QRegularExpressionMatch& m) { return Expect::exactly(std::fmod(group(m, "n"), group(m, "d"))); }},
        {5, QStringLiteral("^= %1$").arg(Number), "", "x + y", [](const Inputs& in) { return Expect(in("Value x") + in("Value y")); }},
        {6, QStringLiteral("^= %1$").arg(Number), "", "x - y", [](const Inputs& in) { return Expect(in("Value x") - in("Value y")); }},
        {7, QStringLiteral("^[\\d.]+ × [\\d.]+ = %1$").arg(Number), "", "|a| × |b|",
         [](const Inputs& in) { return Expect(std::abs(in("Value a") * in("Value b"))); }},
        // A division by 0 has no answer: the window says so instead.
        {8, valueLine("Answer c"), "", "c = a ÷ b", [](const Inputs& in) { return byNonZero(in, "Value b", in("Value a") / in("Value b")); }},
        // The simplified method, printed where the divisor has decimals
        // (written without an exponent, nine figures at most): both made
        // whole by the same power of ten.
        {8, resultLine("Ans c"), "", "c = a ÷ b",
         [](const Inputs& in) {
             const double b = std::abs(in("Value b"));
             if (b == std::floor(b) || b < 1e-4 || b >= 1e9)
                 return Expect::nothing();
             return byNonZero(in, "Value b", in("Value a") / in("Value b"));
         }},
        {8, QStringLiteral("^(?<v>Dividing by zero) has resulted in an error\\.$"), "", "a ÷ 0 has no value",
         [](const Inputs& in) { return in("Value b") == 0 ? Expect::condition("Dividing by zero") : Expect::nothing(); }},
        {10, valueLine("Sum of the terms"), "", "n (2a + (n - 1) d) / 2",
         [](const Inputs& in) {
             const double n = in("No. Terms");
             return Expect::exactly(n * (2 * in("First Term") + (n - 1) * in("Difference")) / 2);
         }},
        // Each term of the series is the one before and the difference.
        {10, QStringLiteral("^(?<a>\\(?-?[\\d.]+\\)?) \\+ (?<d>\\(?-?[\\d.]+\\)?) = (?<v>\\(?-?[\\d.]+\\)?)$"), "", "next term = term + d",
         always, {}, {}, [](const Inputs&, const QRegularExpressionMatch& m) { return Expect(group(m, "a") + group(m, "d")); }},
        // Matrices added position by position.
        {12, QStringLiteral("^.*matrix positions\\.\\s+(?<a>-?\\d+) \\+ (?<b>-?\\d+) = (?<v>-?\\d+)$"), "", "c(i, j) = a(i, j) + b(i, j)", always,
         QStringLiteral("Calcbox"), {}, [](const Inputs&, const QRegularExpressionMatch& m) { return Expect::exactly(group(m, "a") + group(m, "b")); }},
        {11, resultLine("°C"), "°C", "°C = (°F - 32) × 5 / 9", [](const Inputs& in) { return Expect((in("Temp. °F") - 32) * 5 / 9); }},
    },
    {},
});

} // namespace
