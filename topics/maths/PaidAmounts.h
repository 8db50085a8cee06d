#pragma once

#include "library/NumberText.h"
#include "library/SingleSteps.h"

#include <QString>
#include <cmath>
#include <optional>

// An amount paid (a deposit, a wage, a tax, a year's interest, a total):
// worked from the typed decimals and rounded once to whole pennies, halves
// away from zero, before it enters a sum, so every money line adds up as
// printed and 15.015 is paid as 15.02.  It is carried in double precision:
// a single holds whole pennies only up to about 167,772 pounds.
// From 1E+15 pounds on the display rule no longer prints an amount in
// plain pounds and pence: such an amount is "out of range" rather than a
// number that is not the one worked.
struct Paid {
    std::optional<double> value;
    QString failure; // the rule's word while value is empty

    explicit operator bool() const { return value.has_value(); }
    double operator*() const { return *value; }
};

inline Paid paid(double v)
{
    constexpr double MostPaid = 1e15;
    if (!std::isfinite(v) || std::fabs(v) >= MostPaid)
        return {std::nullopt, outOfRangeText()};
    return {PaidAmount(v), {}};
}

// An amount that cannot be worked out because another could not.
inline Paid failedWith(const Paid& cause)
{
    return {std::nullopt, cause.failure.isEmpty() ? undefinedText() : cause.failure};
}
