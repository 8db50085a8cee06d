#pragma once

// Terms of a worked sum or difference: a value carried into it is printed
// down to the place of the last figure of the row's printed result, so that
// the row gives that result from its printed terms (library/CarriedNumbers.h
// carries factors by significant figures instead).

#include "library/CarriedNumbers.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace carriedterms {

// The power of ten of the last figure a printed plain number shows: -3 for
// "0.001", -8 for "1.036E-05", -5 for "(-0.01159)", 0 for "20".
inline int lastPlace(const QString& printed)
{
    QString plain = printed;
    plain.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const double value = std::abs(plain.toDouble());
    if (value == 0 || !std::isfinite(value))
        return 0;
    return static_cast<int>(std::floor(std::log10(value))) - carried::significantFigures(plain) + 1;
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
    return carried::withFigures(value, std::min(figuresDownTo(value, place), 9));
}

// A term carried into a sum or difference whose result prints as `printed`.
inline QString term(float value, const QString& printed)
{
    return termTo(value, lastPlace(printed));
}

} // namespace carriedterms
