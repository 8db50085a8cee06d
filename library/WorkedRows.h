#pragma once

// The true values a window's worked steps start from: the decimal a typed
// value stands for, and a difference that rounding left as a speck.

#include "library/WorkedStep.h"

#include <algorithm>
#include <cmath>

namespace worked {

// The decimal a typed value stands for (12.15, not the single's
// 12.1499996): the true values of a window's chain are worked from these.
double typedValue(double value);

// a - b, where a difference lost in its operands' rounding (a few units in
// their fifteenth figure) is the zero it stands for: 0.25 - 0.0025 × 100
// is 0, not the doubles' -2.8E-17.
inline double difference(double a, double b)
{
    const double d = a - b;
    return std::abs(d) <= 1e-13 * std::max(std::abs(a), std::abs(b)) ? 0.0 : d;
}

// A typed operand with the decimal the student typed as its true value.
inline Operand typedTrue(double value, Format format = plainNumber)
{
    return typed(typedValue(value), std::move(format));
}

} // namespace worked
