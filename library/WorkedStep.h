#pragma once

// The one function that prints a worked step.  A window gives it the true
// values of the step's operands and of its result (the values it holds, in
// full precision) and how the result is worked from the operands; it gives
// back the texts to print:
//  - the result as the display rule rounds its true value, halves away from
//    zero (8.40 - 1.80 = 6.60, 0.015² x 47 = 10.58mW);
//  - each operand with the fewest figures, never fewer than its display text
//    shows, for which the printed operands give that printed result exactly,
//    as a student with a calculator works them;
//  - a typed operand as the student typed it, with every figure it has.
// A result is never worked from operands rounded short: the result comes
// from the true values, and the operands gain figures until they agree.
//
//     const worked::StepTexts s = worked::step(
//         {{vcc, voltageText}, {drop, voltageText}},
//         [](const double* v) { return v[0] - v[1]; }, vce, voltageText);
//     label(x, y, "VCE = " + s.operands[0] + " - " + s.operands[1] + " = " + s.result, Blue);
//
// Every step is logged on the picture being drawn with its true result
// beside its printed text (`loggedResult`), so that the worked-line check holds each printed result
// to its true value as well as to its printed operands.

#include "library/SingleSteps.h"

#include <QString>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <limits>
#include <cmath>
#include <optional>

class PictureBox;

namespace worked {

// The display text of a value: FormatNumber's plain number unless a unit
// formatter ("6.99mV", "£15.02") is given.
using Format = std::function<QString(float)>;

QString plainNumber(float value);

// One operand: its true value, the formatter of its display text, and
// whether it is a value the student typed (printed with all its figures).
struct Operand {
    double value = 0;
    Format format = plainNumber;
    bool typed = false;

    Operand(double v) : value(v) {} // NOLINT: a bare value is a plain operand
    Operand(double v, Format f, bool isTyped = false) : value(v), format(std::move(f)), typed(isTyped) {}
};

// A typed operand: the value as the student typed it.
inline Operand typed(double value, Format format = plainNumber)
{
    return Operand(value, std::move(format), true);
}

// How the result is worked from the operands, in their order.
using Work = std::function<double(const double* operands)>;

struct StepTexts {
    QVector<QString> operands; // each in its display form, more figures where the step needs them
    QString result;            // the display text of the true result
    double trueResult = 0; // the value meant: the operands' decimals worked out where the window's singles stand for them
    bool holds = false;    // the printed operands give the printed result
    QString shown = {}; // with restatedStep, the result through its unit formatter
};

// The texts of one step.  A result that is not finite prints the house
// rule's "out of range" (library/SingleSteps.h); a caller with a division
// by zero checks that first and prints "undefined".
StepTexts step(std::initializer_list<Operand> operands, const Work& work, double trueResult,
               const Format& resultFormat = plainNumber);

// A step printed "operands = number = shown": the result as a plain number
// restating the formatted one to its last digit ("0.0034247 = 3.42mA"),
// and operands that give that number.
StepTexts restatedStep(std::initializer_list<Operand> operands, const Work& work, double trueResult,
                       const Format& format);

// The tail " = number = shown" of such a step.
inline QString restatedTail(const StepTexts& texts)
{
    return QStringLiteral(" = ") + texts.result + QStringLiteral(" = ") + texts.shown;
}

// A value carried on or restated: the fewest figures, never fewer than its
// display text shows, that read as `shown` (the display text of the value
// through `format`), so that "= 0.0034247 = 3.42mA" agrees to the digit.
QString restated(double value, const Format& format = plainNumber);

// The tail of a row that works a value out and restates it: `lead`, the
// value restated, " = " and its display text ("= 0.0034247 = 3.42mA").
QString restatedTail(double value, const Format& format, const QString& lead = QStringLiteral(" = "));

// The display text of a restated plain number ("0.30982" gives "309.82mW"),
// rounded from the number as printed so that the two agree to the digit.
QString shownOfRestated(const QString& number, const Format& format);

// The value a display text of `value` reads as, in the value's own unit
// ("49.78mV" reads as 0.04978): what a student takes on from a result.
double shownValue(double value, const Format& format = plainNumber);

// The display text of a true value, rounded by the display rule halves away
// from zero where the single's own rounding falls on the other side of a
// decimal half (6.595 gives "6.60", not "6.59").
QString displayText(double value, const Format& format = plainNumber);

// The value with `figures` significant figures, halves away from zero, in
// plain digits (exponent form below 1E-04 and from 1E+15 on), a negative
// value in brackets as the display texts print it.
QString figuresText(double value, int figures);

// The true result logged for a printed result text, if a step printed it.
struct LoggedResult {
    double trueResult = 0;
    bool fromTrueOperands = true; // the true operands give the printed result
};
// The step's result logged on `picture` under its printed text, if a step
// printed it there since the picture's last Cls.
std::optional<LoggedResult> loggedResult(const PictureBox& picture, const QString& resultText);

// ---- Helpers of the windows' rows ----------------------------------------

// The texts of a step that could not be worked out: the operands' and the
// result's words as the window prints them.
inline StepTexts failedStep(QVector<QString> operands, QString result)
{
    StepTexts texts;
    texts.operands = std::move(operands);
    texts.result = std::move(result);
    texts.trueResult = std::numeric_limits<double>::quiet_NaN();
    return texts;
}

// The result format of a step that a row then restates (restatedTail): the
// step works to the restated number, "6.30 / 790 = 0.0079747" in
// "= 0.0079747 = 7.97mA".
inline Format restatedFormat(Format format)
{
    return [format = std::move(format)](float value) { return restated(value, format); };
}

// The tail of a step worked to its restated number (restatedFormat):
// `lead`, that number, " = " and the display text of its true result; a
// result that could not be worked out prints its word once.
inline QString restatedTail(const StepTexts& texts, const Format& format, const QString& lead = QStringLiteral(" = "))
{
    if (!std::isfinite(static_cast<float>(texts.trueResult)))
        return lead + texts.result;
    return lead + texts.result + QStringLiteral(" = ") + shownOfRestated(texts.result, format);
}

// A step whose result may have failed (library/SingleSteps.h): a failed
// result prints the rule's word in its place and each operand its display
// text.
inline StepTexts resultStep(std::initializer_list<Operand> operands, const Work& work, const WorkedResult& result,
                            const Format& resultFormat = plainNumber)
{
    if (result)
        return step(operands, work, *result, resultFormat);
    StepTexts texts;
    for (const Operand& operand : operands)
        texts.operands << operand.format(static_cast<float>(operand.value));
    texts.result = result.failure;
    texts.trueResult = std::numeric_limits<double>::quiet_NaN();
    return texts;
}

// The same with operands that may have failed too, each printed plain: a
// failed operand prints the rule's word in its place.
inline StepTexts resultStep(std::initializer_list<WorkedResult> operands, const Work& work, const WorkedResult& result,
                            const Format& resultFormat = plainNumber)
{
    QVector<double> values;
    for (const WorkedResult& operand : operands)
        values << (operand ? static_cast<double>(*operand) : std::numeric_limits<double>::quiet_NaN());
    StepTexts texts;
    switch (values.size()) {
    case 1: texts = resultStep({values[0]}, work, result, resultFormat); break;
    case 2: texts = resultStep({values[0], values[1]}, work, result, resultFormat); break;
    case 3: texts = resultStep({values[0], values[1], values[2]}, work, result, resultFormat); break;
    default: break;
    }
    qsizetype k = 0;
    for (const WorkedResult& operand : operands) {
        if (!operand && k < texts.operands.size())
            texts.operands[k] = operand.failure;
        ++k;
    }
    return texts;
}

// The same for a restated tail: " = " and the rule's word for a failed result.
inline QString restatedTail(const WorkedResult& result, const Format& format)
{
    return result ? restatedTail(*result, format) : QStringLiteral(" = ") + result.failure;
}

} // namespace worked
