#pragma once

#include "library/ByRef.h"
#include "library/Rounding.h"

#include <QString>
#include <array>
#include <optional>

// Number texts in other bases and small whole-number helpers.  The digit
// conversions work on digit strings through HexDigitTable, not by arithmetic
// on the digits.

// Entry k (0 to 15): the hexadecimal digit of k followed by its four binary
// digits ("00000", "10001", ..., "A1010", ..., "F1111").  The number-base
// calculator windows fill it when they load; the helpers below only read it.
extern std::array<QString, 16> HexDigitTable;

// Fills HexDigitTable.
void FillHexDigitTable();

// result := the next power of ten above value: 1 below 1, 10 from 1 to
// below 10, ... up to 1E+12; a value of 1E+12 or more leaves result alone.
void NextDecade(double value, ByRef<double> result);

// Adds one to a string of binary digits in place: "0111" gives "1000",
// "1111" gives "10000".
void BinaryAddOne(ByRef<QString> binaryDigits);

// The binary-coded decimal groups of the digits of the trimmed text, each
// after a blank: "12" gives " 0001 0010"; a character that is not a digit
// gives 0000.
QString DecimalToBcd(const QString& text);

// The magnitude of the number at the start of the text, rounded to a whole
// number, as exactly `length` binary digits (leading digits cut or zeros put
// in front): ("13", 8) gives "00001101".  A value beyond 32 bits counts as 0.
QString ToBinaryText(const QString& text, Int16 length);

// The magnitude of the value in hexadecimal with a hexadecimal fraction:
// 10.5 gives "A.8", 0.1 gives "0.18".  No result (the caller keeps its text)
// for an integer part beyond 16 bits or a value that is not a number.
std::optional<QString> DecimalToHexFraction(double value);

// A non-negative decimal number text in octal with an octal fraction:
// " 10.5" gives "12.4".  No result for an integer part beyond 16 bits, a
// negative one, or more than eight octal digits on either side.
std::optional<QString> DecimalToOctalFraction(const QString& text);

// Reduces the whole numbers a : b by their largest common divisor up to
// 1000: (2300, 115) gives (20, 1); a pair that comes out equal gives b = 1.
// Changes nothing when a / b cannot be formed or lies beyond 32 bits.
void HighestCommonFactor(ByRef<double> a, ByRef<double> b);
