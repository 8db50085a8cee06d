#pragma once

#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "library/UnitText.h"

#include <QString>
#include <cmath>

// Number texts of the alternating-current and resistor windows' worked
// lines that must read as the same value as the text beside them.
namespace carried {

// The significant figures of the number a text starts with ("318.47mA" has
// five, "0.06848" four, "(-3.25)" three).
inline int figuresOf(const QString& text)
{
    int figures = 0;
    bool started = false;
    for (const QChar c : text) {
        if (c == u'(' || c == u'-' || c == u' ' || c == u'.')
            continue;
        if (!c.isDigit())
            break;
        if (c != u'0')
            started = true;
        if (started)
            ++figures;
    }
    return figures;
}

// The plain number of a value with at least `figures` significant figures:
// the display rule's text where that shows as many, else the value to that
// many figures.
inline QString withFigures(float value, int figures)
{
    const QString plain = numberText(value);
    // Below 0.0001 the display rule's short text holds every figure the
    // single has.
    if (figuresOf(plain) >= figures || !std::isfinite(value) || std::abs(value) < 0.0001f)
        return plain;
    const QString digits = SignificantText(std::abs(value), figures);
    return value < 0 ? QStringLiteral("(-") + digits + QLatin1Char(')') : digits;
}

// The plain number of a value written before its text with a unit
// ("0.31847 = 318.47mA"), with as many figures as the unit text shows, so
// that the two read as one value.
inline QString plainBeside(float value, const QString& unitText)
{
    return withFigures(value, figuresOf(unitText));
}

// An operand carried into a product or quotient whose result prints as
// `resultText`: a figure more than the result shows, so that the printed
// operand gives the printed result ("141.443 x 2 = 282.89").
inline QString operandFor(float value, const QString& resultText)
{
    return withFigures(value, figuresOf(resultText) + 1);
}

// " = " the plain number " = " the text with its unit, the tail of a worked
// row, both reading as one value.
inline QString tailBeside(float value, const QString& unitText, const QString& lead = QStringLiteral(" = "))
{
    return lead + plainBeside(value, unitText) + QStringLiteral(" = ") + unitText;
}

// The tail of a worked row as resultTail writes it, the plain number with
// the figures of the text beside it; a result that failed ends the row with
// its word alone.
template <class Formatter>
QString resultTail(const WorkedResult& result, Formatter format)
{
    return result ? tailBeside(*result, format(*result)) : QStringLiteral(" = ") + result.failure;
}

// A result carried into a later step: the figures its row printed it with,
// or the rule's word.
template <class Formatter>
QString carriedNumber(const WorkedResult& result, Formatter format)
{
    return result ? plainBeside(*result, format(*result)) : result.failure;
}

} // namespace carried
