#pragma once

// One statement of a worked calculation, held in double precision within
// the range the program works in (that of a single), and the one house rule
// for a result that cannot be worked out.
//
// A step that can fail is a `SingleStep` (every window computes this way;
// no window keeps its own isfinite checks):
//  - singleStep(double) keeps a double result that lies within the range;
//    quotientStep, parallelStep and productStep are the common forms.
//  - A failed step (a division by zero, a result beyond the single range, a
//    NaN) yields nothing; assignStep(target, step) then leaves the variable
//    as it was, so a drawing carries on with the last good value for its
//    geometry.
//
// The house rule for a result that cannot be worked out: what the window
// SHOWS in the result's place.
//  1. Where the value has a true finite limit, show that limit as the
//     result (an open branch carries 0 A; a shorted resistor drops 0 V).
//     `limitResult(value)` gives it.
//  2. Otherwise show "undefined" for a division by zero and "out of range"
//     for a result beyond single precision, in the value's place, without
//     its unit.  `quotientResult` and `singleResult` give the reason with
//     the step, and resultText/resultNumber put the word in the value's place.
//  3. Never show a value left from an earlier calculation as the result:
//     a kept variable may position a drawing, but its text is replaced by
//     the word of rule 2.
// Calculators follow the same rule in their result boxes.

#include "library/NumberText.h"
#include "library/UnitText.h"

#include <QString>
#include <cmath>
#include <optional>

using SingleStep = std::optional<double>;

// A result within the program's range, with all its figures (0 below the
// range's smallest number); nothing beyond it.
inline SingleStep singleStep(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double held = InSingleRange(value);
    if (!std::isfinite(held))
        return std::nullopt;
    return held;
}

inline SingleStep quotientStep(double numerator, double denominator)
{
    if (denominator == 0 || !std::isfinite(numerator) || !std::isfinite(denominator))
        return std::nullopt;
    return singleStep(numerator / denominator);
}

inline SingleStep productStep(double a, double b)
{
    return singleStep(a * b);
}

// a x b / (a + b): two resistances in parallel.
inline SingleStep parallelStep(double a, double b)
{
    return quotientStep(static_cast<double>(a) * b, static_cast<double>(a) + b);
}

inline void assignStep(double& target, SingleStep step)
{
    if (step)
        target = *step;
}

// ---- The house rule ----------------------------------------------------------

// The words shown in place of a value that cannot be worked out.
inline QString undefinedText() { return QStringLiteral("undefined"); }
inline QString outOfRangeText() { return QStringLiteral("out of range"); }

// A result as a window shows it: its value, or the word that stands in its
// place (rule 2).
struct WorkedResult {
    SingleStep value;
    QString failure; // "undefined" or "out of range" while value is empty

    explicit operator bool() const { return value.has_value(); }
    double operator*() const { return *value; }
    SingleStep step() const { return value; }
};

// Rule 1: a value with a true finite limit.
inline WorkedResult limitResult(double value)
{
    return {value, {}};
}

// A result beyond the single range (or not a number) is "out of range".
inline WorkedResult singleResult(double value)
{
    if (const SingleStep step = singleStep(value))
        return {step, {}};
    return {std::nullopt, outOfRangeText()};
}

// A division by zero is "undefined"; a quotient beyond the range "out of range".
inline WorkedResult quotientResult(double numerator, double denominator)
{
    if (denominator == 0)
        return {std::nullopt, undefinedText()};
    return singleResult(numerator / denominator);
}

inline WorkedResult productResult(double a, double b)
{
    return singleResult(a * b);
}

// A result from results that may have failed: the first failure carries on.
inline WorkedResult failedWith(const WorkedResult& cause)
{
    return {std::nullopt, cause.failure.isEmpty() ? undefinedText() : cause.failure};
}

inline void assignResult(double& target, const WorkedResult& result)
{
    assignStep(target, result.value);
}

// The text in a result's place: the formatted value, or the rule's word.
template <class Formatter>
QString resultText(const WorkedResult& result, Formatter format)
{
    return result ? format(*result) : result.failure;
}

// The plain number (FormatNumber) of a result, or the rule's word.
inline QString resultNumber(const WorkedResult& result)
{
    return result ? numberText(*result) : result.failure;
}

// The current in one of two parallel branches that share a total current:
// across / r.  A shorted branch (r = 0) carries all of the total while the
// other has resistance, and the other then carries none (rule 1); two
// shorted branches share it in no way that can be worked out.
inline WorkedResult branchCurrentResult(double across, double r, double other, double total)
{
    if (r == 0 && other != 0)
        return limitResult(total);
    if (other == 0 && r != 0)
        return limitResult(0);
    return quotientResult(across, r);
}
