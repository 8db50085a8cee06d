#pragma once

// The plain numbers of worked rows that carry a value on: a row that prints
// a value twice ("= 0.20825 = 208.25mV") gives it with as many significant
// figures in both places, and the next row that works with it takes the same
// text, so that each printed step gives its printed result.

#include "library/NumberText.h"
#include "library/UnitText.h"

#include <QString>
#include <cmath>

namespace carried {

// The significant figures of the number at the start of a text ("(-", a
// sign and blanks skipped): 5 for "208.25mV", 3 for "0.0456", 1 for "2k".
inline int significantFigures(const QString& text)
{
    int figures = 0;
    bool leading = true;
    for (const QChar c : text) {
        if (c == u'(' || c == u'-' || c == u'+' || c == u' ')
            continue;
        if (c == u'.')
            continue;
        if (!c.isDigit())
            break;
        if (leading && c == u'0')
            continue;
        leading = false;
        ++figures;
    }
    return figures;
}

// The plain number of a value with at least `figures` significant figures;
// the display text where that already has them.  A negative value stands in
// brackets, as the display text's does.
inline QString withFigures(float value, int figures)
{
    const QString plain = numberText(value);
    // Below 0.0001 and from 1E+15 on the display rule's short text holds
    // every figure the single has.
    if (significantFigures(plain) >= figures || !std::isfinite(value) || std::abs(value) < 0.0001f
        || std::abs(value) >= 1e15f)
        return plain;
    const QString digits = SignificantText(std::abs(value), figures);
    return value < 0 ? QStringLiteral("(-") + digits + QLatin1Char(')') : digits;
}

// As withFigures, but the display text stays where it prints as many
// figures as the carried number, trailing zeros included (a typed 4.20
// stays "4.20", not "4.2").
inline QString atLeast(float value, int figures)
{
    const QString shown = numberText(value);
    const QString carriedOn = withFigures(value, figures);
    return significantFigures(carriedOn) > significantFigures(shown) ? carriedOn : shown;
}

// The plain number of a value with as many significant figures as `shown`
// (its formatted text) carries.
inline QString number(float value, const QString& shown)
{
    return withFigures(value, significantFigures(shown));
}

// A value carried into a product or quotient of a later step: one figure
// more than `shown` carries, so that the step's worked value still gives a
// result printed with as many figures as `shown`.
inline QString operand(float value, const QString& shown)
{
    return withFigures(value, significantFigures(shown) + 1);
}

// The same for a value shown through a formatter.
template <class Formatter>
QString number(float value, Formatter format)
{
    return number(value, format(value));
}

// " = " the carried number " = " the formatted value: the tail of a worked
// row for a value that was worked out (resultTail in library/SingleSteps.h
// for a result that may have failed).
inline QString tail(float value, const QString& shown, const QString& lead = QStringLiteral(" = "))
{
    return lead + number(value, shown) + QStringLiteral(" = ") + shown;
}


// Terms of a worked sum or difference: a value carried into it is printed
// down to the place of the last figure of the row's printed result, so that
// the row gives that result from its printed terms (the functions
// above carry factors by significant figures instead).

// The power of ten of the last figure a printed plain number shows: -3 for
// "0.001", -8 for "1.036E-05", -5 for "(-0.01159)", 0 for "20".
inline int lastPlace(const QString& printed)
{
    QString plain = printed;
    plain.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const double value = std::abs(plain.toDouble());
    if (value == 0 || !std::isfinite(value))
        return 0;
    return static_cast<int>(std::floor(std::log10(value))) - significantFigures(plain) + 1;
}

// The significant figures a value needs to show its figure at `place`.
inline int figuresDownTo(double value, int place)
{
    if (value == 0 || !std::isfinite(value))
        return 1;
    return std::max(1, static_cast<int>(std::floor(std::log10(std::abs(value)))) - place + 1);
}

// A value printed down to `place`, with no more figures than a single
// holds; a value from 1E+15 on keeps its exponent form.
inline QString termTo(float value, int place)
{
    if (std::abs(value) >= 1e15f)
        return numberText(value);
    return withFigures(value, std::min(figuresDownTo(value, place), 9));
}

// A term carried into a sum or difference whose result prints as `printed`.
inline QString term(float value, const QString& printed)
{
    return termTo(value, lastPlace(printed));
}

} // namespace carried
