#include "reference/Reference.h"

#include <numeric>

// Number types: a fraction as a decimal, the factors of a number and
// whether it is prime, the lowest common multiple and the highest common
// factor of two numbers.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Number;
using reference::valueLine;

int divisorCount(long n)
{
    int count = 0;
    for (long k = 1; k <= n; ++k)
        count += n % k == 0 ? 1 : 0;
    return count;
}

bool prime(long n) { return divisorCount(n) == 2; }
double group(const QRegularExpressionMatch& match, const char* name) { return match.captured(QString::fromUtf8(name)).toDouble(); }
Expect always(const Inputs&) { return Expect(); }

// "8	is a factor of	64": the number divides N.
reference::Row factorRow(int subTopic)
{
    // 0 has no list of factors: every number divides it.
    reference::Row row{subTopic, QStringLiteral("^(?<v>\\d+)\\tis a factor of\\t(?<n>\\d+)$"), "", "a factor divides N",
                       [](const Inputs& in) { return in("Value N") > 0 ? Expect() : Expect::nothing(); }};
    row.eachLine = [](const Inputs&, const QRegularExpressionMatch& m) {
        const auto f = static_cast<long>(group(m, "v")), n = static_cast<long>(group(m, "n"));
        return f != 0 && n % f == 0 ? Expect::exactly(static_cast<double>(f)) : Expect::condition("no factor");
    };
    return row;
}

long whole(const Inputs& in, const char* caption) { return static_cast<long>(in(caption)); }

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("NumberTypes"),
    {
        {0, QStringLiteral("^= %1$").arg(Number), "", "numerator ÷ denominator",
         [](const Inputs& in) {
             return in("Denominator") == 0 ? Expect::condition("undefined") : Expect(in("Numerator") / in("Denominator"));
         }},
        factorRow(1),
        factorRow(2),
        factorRow(3),
        // "7   is a Prime Number" and "12 = 2 × 2 × 3": the primes to 20 and
        // the others as products of primes.
        {1, QStringLiteral("^(?<v>\\d+)\\s+is a Prime Number$"), "", "a prime has two factors", always, {}, {},
         [](const Inputs&, const QRegularExpressionMatch& m) {
             const auto n = static_cast<long>(group(m, "v"));
             return prime(n) ? Expect::exactly(static_cast<double>(n)) : Expect::condition("not prime");
         }},
        {1, QStringLiteral("^(?<v>\\d+) = (?<f>\\d+(?: × \\d+)+)$"), "", "n = its prime factors multiplied", always, {}, {},
         [](const Inputs&, const QRegularExpressionMatch& m) {
             double product = 1;
             for (const QString& factor : m.captured(QStringLiteral("f")).split(QStringLiteral(" × "))) {
                 if (!prime(factor.toLong()))
                     return Expect::condition("not prime");
                 product *= factor.toDouble();
             }
             return Expect::exactly(product);
         }},
        {2, QStringLiteral("^Number \\d+ has (?<v>\\d+) factors?\\.$"), "", "the count of whole numbers dividing N",
         [](const Inputs& in) { return Expect::exactly(divisorCount(whole(in, "Value N"))); }},
        // A prime has exactly two factors, 1 and itself; 1 is not prime.
        {2, QStringLiteral("^\\d+\\s+(?<v>Is a|Is not a) Prime Number\\.$"), "", "prime: exactly two factors",
         [](const Inputs& in) { return Expect::condition(divisorCount(whole(in, "Value N")) == 2 ? "Is a" : "Is not"); }},
        {4, valueLine("Lowest Common Multiple"), "", "lcm(N1, N2)",
         [](const Inputs& in) {
             // Only whole numbers above 0 have a lowest common multiple.
             if (whole(in, "Value N1") <= 0 || whole(in, "Value N2") <= 0)
                 return Expect::nothing();
             return Expect::exactly(static_cast<double>(std::lcm(whole(in, "Value N1"), whole(in, "Value N2"))));
         }},
        {5, QStringLiteral("^Highest Common Factor of \\d+ and \\d+ is (?<v>\\d+)$"), "", "gcd(N1, N2)",
         [](const Inputs& in) {
             // Every whole number divides 0: two zeros have no highest common factor.
             if (whole(in, "Value N1") == 0 && whole(in, "Value N2") == 0)
                 return Expect::nothing();
             return Expect::exactly(static_cast<double>(std::gcd(whole(in, "Value N1"), whole(in, "Value N2"))));
         }},
    },
    {},
});

} // namespace
