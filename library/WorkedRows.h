#pragma once

// Worked rows the windows share, printed through worked::step
// from the true values: the typed operands as typed, a result that may have
// failed printing its word.

#include "library/WorkedStep.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace worked {

// The tail of a step restated (" = 0.0034247 = 3.42mA"), or the failed
// result's word.
inline QString workedTail(std::initializer_list<Operand> operands, const Work& work, const WorkedResult& result,
                          const Format& format, const QString& lead = QStringLiteral(" = "))
{
    return restatedTail(resultStep(operands, work, result, restatedFormat(format)), format, lead);
}

// A step worked from its operands' true values, or, where its result could
// not be worked out (or its true value is not finite), with the operands'
// display texts and the result's word.
inline StepTexts workedStep(std::initializer_list<Operand> operands, const Work& work, const WorkedResult& result,
                            double trueResult, const Format& format)
{
    return result && std::isfinite(trueResult) ? step(operands, work, trueResult, format)
                                               : resultStep(operands, work, result, format);
}

// The same worked to its restated number ("= 0.0034247 = 3.42mA").
inline StepTexts workedRestatedStep(std::initializer_list<Operand> operands, const Work& work,
                                    const WorkedResult& result, double trueResult, const Format& format)
{
    return result && std::isfinite(trueResult) ? restatedStep(operands, work, trueResult, format)
                                               : resultStep(operands, work, result, restatedFormat(format));
}

// The display text of a result worked from its operands.
inline QString workedResult(std::initializer_list<Operand> operands, const Work& work, const WorkedResult& result,
                            const Format& format)
{
    return resultStep(operands, work, result, format).result;
}

// The decimal a typed value stands for (12.15, not the single's
// 12.1499996): the true values of a window's chain are worked from these.
inline double typedValue(float value)
{
    return std::isfinite(value) ? displayed(typedNumber(value)) : static_cast<double>(value);
}

// a - b, where a difference lost in its operands' rounding (a few units in
// their fifteenth figure) is the zero it stands for: 0.25 - 0.0025 × 100
// is 0, not the doubles' -2.8E-17.
inline double difference(double a, double b)
{
    const double d = a - b;
    return std::abs(d) <= 1e-13 * std::max(std::abs(a), std::abs(b)) ? 0.0 : d;
}

// A typed operand with the decimal the student typed as its true value.
inline Operand typedTrue(float value, Format format = plainNumber)
{
    return typed(typedValue(value), std::move(format));
}

// The true result of a step: its work on its operands' true values, in full
// precision.
inline double trueResultOf(std::initializer_list<Operand> operands, const Work& work)
{
    std::vector<double> values;
    for (const Operand& operand : operands)
        values.push_back(operand.value);
    return work(values.data());
}

// The texts of a step whose result the window could not work out: each
// operand its display text, the result the rule's word.
inline StepTexts failedStepOf(std::initializer_list<Operand> operands, const WorkedResult& result)
{
    QVector<QString> shown;
    for (const Operand& operand : operands)
        shown << operand.format(static_cast<float>(operand.value));
    StepTexts texts = failedStep(std::move(shown), result.failure);
    texts.shown = result.failure;
    return texts;
}

// An operand carried from an earlier result that could not be worked out
// prints that result's word in place of a number.
inline StepTexts& carryFailure(StepTexts& texts, qsizetype operand, const WorkedResult& carried)
{
    if (!carried && operand < texts.operands.size())
        texts.operands[operand] = carried.failure;
    return texts;
}

// A step worked from its operands' true values, its result printed from the
// true result; `result`, the window's own, tells whether it could be worked
// out at all, and a result that could not prints its word.
inline StepTexts trueStep(std::initializer_list<Operand> operands, const Work& work, const WorkedResult& result,
                          const Format& format = plainNumber)
{
    if (!result)
        return failedStepOf(operands, result);
    return step(operands, work, trueResultOf(operands, work), format);
}

// The same worked to its restated number ("= 0.0034247 = 3.42mA").
inline StepTexts trueRestatedStep(std::initializer_list<Operand> operands, const Work& work,
                                  const WorkedResult& result, const Format& format)
{
    if (!result)
        return failedStepOf(operands, result);
    return restatedStep(operands, work, trueResultOf(operands, work), format);
}

} // namespace worked
