#pragma once

// Worked rows the electrical windows share, printed through worked::step
// from the true values: the typed operands as typed, a result that may have
// failed printing its word.

#include "library/WorkedStep.h"

#include <cmath>
#include <initializer_list>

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

} // namespace worked
