#pragma once

// The true values a window's worked steps start from: the decimal a typed
// value stands for, and a difference that rounding left as a speck.

#include "library/WorkedStep.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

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

// A quantity's own row, which later rows take it from: restated with the
// figures the most demanding of them needs (`needed`: their texts of it,
// worked from its true value) where those are more than its own, its shown
// text then with every figure carried; and the operand the later rows take
// it as, the number its row restates.  So one quantity reads one number on
// its row, on the rows that take it and beside the picture (VC restated
// 8.3964 where RC needs it, not 8.40 on one row and 8.3964 on the next).
// `rowWith` works the row with the options it is given.
struct CarriedRow {
    StepTexts row;
    Operand carried;
};
CarriedRow carriedRow(const std::function<StepTexts(const StepOptions&)>& rowWith, const StepOptions& options,
                      const QStringList& needed);

} // namespace worked
