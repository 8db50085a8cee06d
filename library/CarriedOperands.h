#pragma once

// A value carried into a product, quotient or root of a later worked step,
// printed with the figures that step needs: half its last printed figure,
// times how strongly the step's result moves with it (its sensitivity, the
// result's change per unit of the value), moves the result by less than half
// the last figure the step prints for it.  So the step gives its printed
// result from its printed operands without printing more figures than that.

#include "library/CarriedNumbers.h"
#include "library/SingleSteps.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace carried {

// The decimals of a printed plain number: 2 for "883.21", 5 for
// "(-0.02371)", 0 for "20".
inline int decimals(const QString& printed)
{
    const qsizetype point = printed.indexOf(u'.');
    int count = 0;
    for (qsizetype i = point + 1; point >= 0 && i < printed.size() && printed.at(i).isDigit(); ++i)
        ++count;
    return count;
}

// `value` with the figures a step needs whose result's last printed figure
// is 10 to the power -decimals and moves `sensitivity` times as much as the
// value.
inline QString operandToDecimals(float value, double sensitivity, int decimals)
{
    const double magnitude = std::abs(static_cast<double>(value));
    const double tolerance = 0.5 * std::pow(10.0, -decimals) / std::abs(sensitivity);
    const QString plain = numberText(value);
    // A plain number that reads back as the value holds all its figures.
    if (magnitude == 0 || !std::isfinite(magnitude) || !std::isfinite(tolerance) || tolerance <= 0
        || static_cast<float>(LeadingNumber(QString(plain).remove(u'('))) == value)
        return plain;
    const int figures = static_cast<int>(std::floor(std::log10(magnitude)) - std::floor(std::log10(tolerance))) + 1;
    return withFigures(value, std::clamp(figures, 1, 8));
}

// The same for a step whose result prints as the plain number `resultNumber`.
inline QString operandFor(float value, double sensitivity, const QString& resultNumber)
{
    return operandToDecimals(value, sensitivity, decimals(resultNumber));
}

// The same for a step whose result `result` prints as `shown`, a formatted
// text ("730.90mV"): its last figure is taken from the figures it shows.
inline QString operandForShown(float value, double sensitivity, double result, const QString& shown)
{
    if (result == 0 || !std::isfinite(result))
        return numberText(value);
    const int place = static_cast<int>(std::floor(std::log10(std::abs(result)))) - significantFigures(shown) + 1;
    return operandToDecimals(value, sensitivity, -place);
}

// A typed value as a worked step prints it: the plain number where that
// reads back as the value, else the fewest figures that do (0.1125, not
// 0.11), so that the step works with the value the student typed.
inline QString typedNumber(float value)
{
    const auto readsBack = [value](const QString& text) {
        return static_cast<float>(LeadingNumber(QString(text).remove(u'('))) == value;
    };
    const QString plain = numberText(value);
    if (!std::isfinite(value) || readsBack(plain))
        return plain;
    for (int figures = significantFigures(plain) + 1; figures < 9; ++figures) {
        const QString text = withFigures(value, figures);
        if (readsBack(text))
            return text;
    }
    return withFigures(value, 9);
}

// The same for results that may have failed: the rule's word in its place.
inline QString operandFor(const WorkedResult& value, double sensitivity, const QString& resultNumber)
{
    return value ? operandFor(*value, sensitivity, resultNumber) : value.failure;
}

template <class Formatter>
QString operandForShown(const WorkedResult& value, double sensitivity, const WorkedResult& result, Formatter format)
{
    if (!value)
        return value.failure;
    if (!result)
        return numberText(*value);
    return operandForShown(*value, sensitivity, *result, format(*result));
}

} // namespace carried
