#include "reference/Reference.h"

// Mathematical rules: the inequalities between two numbers, each stated
// true or false.
namespace {

using reference::Expect;
using reference::Inputs;
using reference::Row;

// "25 > (-30) is TRUE": the comparison of the typed numbers.
Row comparison(const char* sign, bool (*holds)(double, double))
{
    return {5, QStringLiteral("^\\S+ %1 \\S+ is (?<v>TRUE|FALSE)$").arg(QString::fromUtf8(sign)), "", QStringLiteral("v1 %1 v2").arg(QString::fromUtf8(sign)),
            [holds](const Inputs& in) { return Expect::condition(holds(in("Number v1"), in("Number v2")) ? "TRUE" : "FALSE"); }};
}

[[maybe_unused]] const bool registered = reference::addTable({
    QStringLiteral("MathematicalRules"),
    {
        comparison(">", [](double x, double y) { return x > y; }),
        comparison("<", [](double x, double y) { return x < y; }),
        comparison(">=", [](double x, double y) { return x >= y; }),
        comparison("<=", [](double x, double y) { return x <= y; }),
    },
    {},
});

} // namespace
