#pragma once

#include <QString>
#include <QStringView>

// The number texts every formatter and reader shares.  Each rule lives here
// once; everything else calls these.
//
// Values that are not numbers never come from the program's own arithmetic
// on valid input, but a text rule must still give something safe for them:
// every rule below writes "NaN", "Infinity" or "-Infinity" for such a value
// (with the sign place of the rule, where it has one).

// The number at the start of a text: leading blanks skipped, an optional
// sign, digits with an optional decimal point and an optional exponent (e or
// d, optional sign, digits).  Reading stops at the first character that
// cannot continue the number; a text without a number at its start reads 0.
double LeadingNumber(QStringView text);

// The text without leading and trailing blanks; other white space stays.
QString TrimBlanks(const QString& text);
QStringView TrimBlanks(QStringView text);

// Short text: at most 7 significant digits for a single (15 for a double),
// trailing zeros and a trailing point dropped, a leading zero before the
// point, no leading blank.  Exponent form (mantissa, "E", sign, at least two
// digits) when the decimal exponent is below -4 or at least the number of
// digits: 12.5, 0.0001, 1E-05, 1.234568E+07, -3.
QString ShortText(float value);
QString ShortText(double value);

// The short text with one blank in front of a value that is not negative:
// " 45", "-45".
QString SignedShortText(float value);

// The standard text of the number-base helpers: one blank in front of a
// value that is not negative, the single's short text but with no digit
// before the point of a value below 1: " .5", "-.25", " 12", " 1E-05".
QString StandardText(float value);
// The same for a double, with up to 15 significant digits: " .714285714285714".
QString StandardText(double value);
// The standard text of a double with every digit written out instead of the
// exponent form, for a page that shows the ordinary form of a number:
// " .000065", " 100000000000", " .00000000001".  Beyond 40 places either
// side of the point it keeps the exponent form.
QString PlainStandardText(double value);

// Two-decimal text ("0.00", "#0.00"): exactly two decimals and at least one
// integer digit.  Rounds once, halves away from zero, from the fewest decimal
// digits that read back as the same single (up to 9 significant digits), so
// 2.675 gives 2.68 and 1.005 gives 1.01 although their singles lie just below
// the half, while 1238.8247 gives 1238.82.  A value that rounds to zero has no
// minus sign.
QString TwoDecimalText(float value);

// An amount of money as it is paid: whole pennies, the value its two-decimal
// text reads (184.375 gives 184.38), so that a sum of paid amounts adds up
// as its lines print them.  A value that is not a number stays as it is.
float WholePennies(float amount);

// The decimal a single holds as it was typed: the fewest figures that read
// back as the same single, as a double (100.1 for the single nearest 100.1,
// not 100.09999847; 123456.78 with its pennies).
double TypedDecimal(float value);

// Whether a single is a whole number too large for every whole number near
// it to have a single of its own (from 2^24 up to the display rule's
// exponent form at 1E+15): 123456789 is held as 123456792.
bool IsCoarseWholeSingle(float value);

// The number a single holds, in the figures that show it: a coarse whole
// number in all its digits (123456792, not the nine-figure 123456790), any
// other the fewest figures that read back as the same single (1.2345679).
QString HeldNumberText(float value);

// An amount of money worked from typed decimals, to whole pennies: rounded
// once, halves away from zero.  A product of typed decimals that is a half
// penny exactly (100.1 x 15 / 100 = 15.015) may lie a hair off the half in
// binary; it still rounds as the decimal does, to 15.02.  A value that is not
// a number stays as it is.
double PaidAmount(double amount);

// The pattern "0.0#######": one to eight decimals, trailing zeros after the
// first decimal dropped, the short text's digits rounded half away from zero:
// 2.5, 0.125, 3.0.
QString OneToEightDecimalsText(float value);

// The pattern "Scientific": one integer digit, two decimals, "E", sign and
// two exponent digits, rounded like the two-decimal text: 1.23E+03,
// 4.70E-06, -1.50E+00.
QString ScientificText(float value);

// Money text: the value at currency precision (four decimals, halves to
// even), trailing zeros and a trailing point dropped: 0.0001, 2.5, 12.
// A value beyond the currency range (about 9.2E+14) gives its short text.
QString MoneyText(float value);

// The short text of the value rounded to three decimals, halves to even:
// 0.046 for 0.0456, 0.062 for 0.0625, 0 for 0.0004.
QString ThreeDecimalText(float value);

// The value with `figures` significant figures in plain digits, trailing
// zeros dropped, rounded half away from zero: 0.06848 for 0.0684791 at four
// figures, 8.332 for 8.33213.  Below 0.0001 the short text.  The text of a
// number carried into the next step of a worked line, printed with the
// figures that step needs.
QString SignificantText(float value, int figures);
QString SignificantText(double value, int figures);

// True when the value differs from its integer part rounded towards minus
// infinity (a value that is not a number counts as having one).
bool HasFractionalPart(float value);

// A double rounded to the nearest single; beyond the single range it gives
// the infinity of its sign.
float ToSingle(double value);
