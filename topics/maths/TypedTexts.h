#pragma once

// The texts of a typed value as the mathematics windows print it on their
// pictures and pages: through the window's formatter, with every figure
// typed (2.655, 2.655cm, 15.125°; not 2.66), so that a step printed with it
// computes as printed.  A sum or difference of typed values is exact to the
// finer of their places and prints the same way.  A worked result keeps its
// formatter's figures.

#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/UnitText.h"
#include "library/WorkedValues.h"

#include <QString>

namespace typedtext {

// The rounded display's plain number: 2.655, (-2.655), 1.30, 5.
inline QString decimal(double value) { return worked::typedText(value, decimalText); }
// FormatNumber's text: 2.655, (-2.655), 5.
inline QString number(double value) { return worked::typedText(value, numberText); }
// A length in its unit: 2.655cm, 1.002m.
inline QString length(double value) { return worked::typedText(value, lengthText); }
// An angle in degrees: 15.125°.
inline QString angle(double value) { return worked::typedText(value, angleDegreesText); }
// A decimal in the "0.0#######" pattern (14.0625, 16.5, 3), with every place
// typed where there are more than the pattern's eight (0.123456789, and the
// fifteen figures of 0.123456789012345).
inline QString decimalPlaces(double value)
{
    return worked::typedText(value, [](double v) {
        QString text;
        FormatDecimal(v, text, 0);
        return text;
    });
}

} // namespace typedtext
