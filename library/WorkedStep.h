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
//     label(x, y, "VCE = " + s.operands[0] + " - " + s.operands[1] + s.tail(), Blue);
//
// The options say how the result is printed: through its formatter
// (" = 6.60V"), or restated, a plain number restating the formatted text to
// its last digit (" = 0.0034247 = 3.42mA"), and what leads the tail.  A step
// with no operands restates a value carried on from an earlier row.
//
// Every step is logged on the picture being drawn with its true result
// beside its printed text (`loggedResult`), so that the worked-line check holds each printed result
// to its true value as well as to its printed operands.

#include "library/WorkedValues.h"

#include <QString>
#include <QVector>
#include <cmath>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace worked {

// One operand: its true value, the formatter of its display text, and
// whether it is a value the student typed (printed with all its figures).
// An operand carried from a result that could not be worked out prints that
// result's word ("undefined") in its place.
struct Operand {
    double value = 0;
    Format format = plainNumber;
    bool typed = false;
    QString failure = {};

    Operand(double v) : value(v) {} // NOLINT: a bare value is a plain operand
    Operand(double v, Format f, bool isTyped = false) : value(v), format(std::move(f)), typed(isTyped) {}
    Operand(const WorkedResult& carried, Format f = plainNumber) // NOLINT: a carried result is an operand
        : value(carried ? static_cast<double>(*carried) : std::numeric_limits<double>::quiet_NaN()),
          format(std::move(f)), failure(carried ? QString() : carried.failure)
    {
    }
};

// A typed operand: the value as the student typed it.
inline Operand typed(double value, Format format = plainNumber)
{
    return Operand(value, std::move(format), true);
}

// How the result is worked from the operands, in their order.
using Work = std::function<double(const double* operands)>;

// A step's result: its true value; or the window's own result, which may
// have failed ("undefined", "out of range"), worked in full from the
// operands' true values; or the window's result with its true value beside.
struct StepResult {
    double trueValue = std::numeric_limits<double>::quiet_NaN();
    QString failure = {};
    bool fromOperands = false; // the true value is the work on the operands' true values

    StepResult(double value) : trueValue(value) {} // NOLINT: a true value is the common case
    StepResult(const WorkedResult& result) // NOLINT: a window's result that may have failed
        : trueValue(result ? static_cast<double>(*result) : std::numeric_limits<double>::quiet_NaN()),
          failure(result ? QString() : result.failure), fromOperands(true)
    {
    }
    StepResult(const WorkedResult& result, double value)
        : trueValue(!result ? std::numeric_limits<double>::quiet_NaN()
                            : (std::isfinite(value) ? value : static_cast<double>(*result))),
          failure(result ? QString() : result.failure)
    {
    }
};

// How a step's result is printed: its display text (" = 3.42mA"), or a
// plain number restating that text to its last digit, then the text
// (" = 0.0034247 = 3.42mA").
enum class ResultForm { Shown, Restated };

struct StepOptions {
    Format format = plainNumber; // the result's display text
    ResultForm form = ResultForm::Shown;
    QString lead = QStringLiteral(" = "); // what stands before the result in tail()
    // Restated: the number the result is carried as on other rows, so that
    // one value stands in one form on a page; the operands gain the figures
    // that give it.  Empty: the fewest figures that restate the result.
    QString carriedNumber = {};
    // The result is a typed value worked back (R = V / I where R was typed,
    // a check that adds back to a typed 15.125): it is printed, and carried
    // where restated, with every figure typed (10.005R, not 10.01R).
    bool typedResult = false;

    StepOptions() = default;
    template <class F>
        requires std::is_invocable_r_v<QString, const F&, double>
    StepOptions(F resultFormat, ResultForm resultForm = ResultForm::Shown, QString tailLead = QStringLiteral(" = ")) // NOLINT
        : format(std::move(resultFormat)), form(resultForm), lead(std::move(tailLead))
    {
    }
};

struct StepTexts {
    QVector<QString> operands; // each in its display form, more figures where the step needs them
    QString result;            // the display text of the true result; the restated number when restated
    double trueResult = 0; // the value meant: the operands' decimals worked out where the window's singles stand for them
    bool holds = false;    // the printed operands give the printed result
    QString shown = {};    // restated: the result through its unit formatter
    ResultForm form = ResultForm::Shown;
    QString lead = QStringLiteral(" = ");

    // The result as the row ends: " = 3.42mA", or " = 0.0034247 = 3.42mA"
    // restated; a result that could not be worked out prints its word once.
    QString tail() const
    {
        if (form == ResultForm::Restated && std::isfinite(InSingleRange(trueResult)))
            return lead + result + QStringLiteral(" = ") + shown;
        return lead + result;
    }

    // The texts of a step a window could not work out: the operands' and
    // the result's words as it prints them.
    static StepTexts failed(QVector<QString> operandTexts, QString word)
    {
        StepTexts texts;
        texts.operands = std::move(operandTexts);
        texts.result = std::move(word);
        texts.shown = texts.result;
        texts.trueResult = std::numeric_limits<double>::quiet_NaN();
        return texts;
    }
};

// The texts of one step.  A result that is not finite prints the house
// rule's "out of range" (library/SingleSteps.h); a caller with a division
// by zero checks that first and prints "undefined", or gives its failed
// result.  With no operands, the step restates its result.
StepTexts step(std::initializer_list<Operand> operands, const Work& work, const StepResult& result,
               const StepOptions& options = {});

} // namespace worked
