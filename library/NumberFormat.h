#pragma once

#include "library/Rounding.h"

#include <QString>

// Display texts of numbers: rounded results, decimals, angles, scientific
// notation and money.  The decimal separator is always the full stop and no
// text has thousands separators.  The mode-aware routines (FormatDecimal,
// FormatAngle) read NumberFormatMode on every call: 0 gives the rounded
// display, -1 the unrounded value, and any other mode leaves the output
// untouched.

// The rounded display text: two decimals from 0.1 up (0.50, 12.50) but none
// for whole values (12), four significant figures below 0.1 (0.04563), the
// short text below 0.0001 (1E-05); a negative value as "(-3.25)".
// With plain not 0 the short text of the magnitude instead.
QString FormatNumber(double value, Int16 plain);

// A decimal number: mode -1 the short text; mode 0 FormatNumber for whole
// values and, when useRounded is not 0, for fractions too, otherwise the
// pattern "0.0#######".  A negative value as "(-" digits ")".
void FormatDecimal(double value, QString& out, Int16 useRounded);

// An angle in degrees followed by the degree sign: mode -1 the short text;
// mode 0 two decimals for a fraction and the signed short text of a whole
// value (" 45°", "-45°", "22.50°").
void FormatAngle(double value, QString& out);

// The value in the pattern "Scientific" in any mode: 1.23E+03, -4.70E-06.
void FormatScientific(double value, QString& out);

// "£" and the value with two decimals (£12.50, £-3.00); the empty text for 0.
void FormatCurrency(double value, QString& out);
