#pragma once

#include <optional>
#include <numbers>

// The reactances the AC calculators work with, in double precision.
namespace reactance {

// 2π as these calculators take it: twice the single-precision value of π,
// 6.2831854820251465.
inline constexpr double TwoPi = 2.0 * std::numbers::pi;

// Xc = 1 / ((2π × F) × C) in ohms; nothing when F or C is 0, where the
// division fails.
inline std::optional<double> capacitive(double hertz, double farads)
{
    const double divisor = (TwoPi * hertz) * farads;
    if (divisor == 0)
        return std::nullopt;
    return 1.0 / divisor;
}

// XL = (2π × F) × L in ohms.
inline double inductive(double hertz, double henries)
{
    return (TwoPi * hertz) * henries;
}

} // namespace reactance
