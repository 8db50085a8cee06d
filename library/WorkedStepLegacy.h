/*
 * Adapts worked::step to callers that hold a plain result, a WorkedResult that may have failed, or
 * operands that may have failed, and builds the closing text of a restated row. A result that
 * succeeded goes through step, while a failed one skips it and its word becomes the result text.
 */
#pragma once

// Older forms of worked::step, each one call of it.

#include "library/WorkedStep.h"

namespace worked {

// The texts of a step that could not be worked out.
inline StepTexts failedStep(QVector<QString> operands, QString result)
{
    // The NaN true result makes restatedTail with a format print the word alone, with no second
    // "=" part.
    StepTexts texts;
    texts.operands = std::move(operands);
    texts.result = std::move(result);
    texts.trueResult = std::numeric_limits<double>::quiet_NaN();
    return texts;
}

inline StepTexts restatedStep(std::initializer_list<Operand> operands, const Work& work, double trueResult,
                              const Format& format)
{
    return step(operands, work, trueResult, StepOptions(format, ResultForm::Restated));
}

inline QString restatedTail(const StepTexts& texts)
{
    return QStringLiteral(" = ") + texts.result + QStringLiteral(" = ") + texts.shown;
}

// The lambda takes a float, so a value called through Format narrows to single precision before it
// is restated.
inline Format restatedFormat(Format format)
{
    return [format = std::move(format)](float value) { return restated(value, format); };
}

inline QString restatedTail(const StepTexts& texts, const Format& format, const QString& lead = QStringLiteral(" = "))
{
    // Finiteness is judged as a single: 1E39 is a finite double but beyond a float's range, so
    // only the result text follows the lead.
    if (!std::isfinite(static_cast<float>(texts.trueResult)))
        return lead + texts.result;
    return lead + texts.result + QStringLiteral(" = ") + shownOfRestated(texts.result, format);
}

inline StepTexts resultStep(std::initializer_list<Operand> operands, const Work& work, const WorkedResult& result,
                            const Format& resultFormat = plainNumber)
{
    // The cast picks StepResult's plain-value constructor, which leaves fromOperands false;
    // passing the WorkedResult itself would set it.
    if (result)
        return step(operands, work, static_cast<double>(*result), resultFormat);
    QVector<QString> shown;
    for (const Operand& operand : operands)
        shown << operand.format(static_cast<float>(operand.value));
    return failedStep(std::move(shown), result.failure);
}

inline StepTexts resultStep(std::initializer_list<WorkedResult> operands, const Work& work, const WorkedResult& result,
                            const Format& resultFormat = plainNumber)
{
    QVector<double> values;
    for (const WorkedResult& operand : operands)
        values << (operand ? static_cast<double>(*operand) : std::numeric_limits<double>::quiet_NaN());
    // An initializer_list has its length fixed where it is written, so each operand count needs
    // its own call.
    StepTexts texts;
    switch (values.size()) {
    case 1: texts = resultStep({values[0]}, work, result, resultFormat); break;
    case 2: texts = resultStep({values[0], values[1]}, work, result, resultFormat); break;
    case 3: texts = resultStep({values[0], values[1], values[2]}, work, result, resultFormat); break;
    default: break;
    }
    qsizetype k = 0;
    for (const WorkedResult& operand : operands) {
        // A failed operand went in as NaN; its own word now replaces the text made from that NaN.
        // The size test keeps k inside the list when no texts were made.
        if (!operand && k < texts.operands.size())
            texts.operands[k] = operand.failure;
        ++k;
    }
    return texts;
}

inline QString restatedTail(const WorkedResult& result, const Format& format)
{
    return result ? restatedTail(*result, format) : QStringLiteral(" = ") + result.failure;
}

} // namespace worked
