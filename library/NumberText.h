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

// Short text: the decimal the value stands for (its digits to 15 figures,
// which drops binary noise) where that has at most 14 figures, so a typed
// value shows every figure typed; otherwise 7 significant figures (1/3 reads
// 0.3333333).  In exponent form at most 8 figures, else 7 (1.2345678E+20,
// 9.99996E+31 for 9.99996000006E+31).  Trailing zeros and a trailing point dropped, a leading zero
// before the point, no leading blank.  Exponent form (mantissa, "E", sign, at
// least two digits) when the decimal exponent is below -4 or at least the
// larger of 7 and the number of digits: 12.5, 0.0001, 1E-05, 12345678,
// 2.88E+08, -3, 0.07755 (for 0.07755000000000001).
QString ShortText(double value);
// Up to 15 significant digits, exponent form from 15 integer digits on: the
// short text of a double as a general number display writes it.
QString FullShortText(double value);

// The short text with one blank in front of a value that is not negative:
// " 45", "-45".
QString SignedShortText(double value);

// The standard text of the number-base helpers: one blank in front of a
// value that is not negative, the short text but with no digit before the
// point of a value below 1: " .5", "-.25", " 12", " 1E-05".
QString StandardText(double value);
// The same with up to 15 significant digits: " .714285714285714".
QString FullStandardText(double value);
// The standard text of a double with every digit written out instead of the
// exponent form, for a page that shows the ordinary form of a number:
// " .000065", " 100000000000", " .00000000001".  Beyond 40 places either
// side of the point it keeps the exponent form.
QString PlainStandardText(double value);

// Two-decimal text ("0.00", "#0.00"): exactly two decimals and at least one
// integer digit.  Rounds once, halves away from zero, from the decimal the
// value stands for (its digits to 15 significant figures), so 2.675 gives
// 2.68 and 1.005 gives 1.01 although their doubles lie just below the half,
// while 1238.8247 gives 1238.82.  A value that rounds to zero has no
// minus sign.
QString TwoDecimalText(double value);

// An amount of money as it is paid: whole pennies, the value its two-decimal
// text reads (184.375 gives 184.38), so that a sum of paid amounts adds up
// as its lines print them.  A value that is not a number stays as it is.
double WholePennies(double amount);

// The decimal a single holds as it was typed: the fewest figures that read
// back as the same single, as a double (100.1 for the single nearest 100.1,
// not 100.09999847; 123456.78 with its pennies).
double TypedDecimal(float value);
// A double holds the decimal typed; one worked out stands for its digits to
// fifteen significant figures, its binary noise dropped (1000 / 1E-09 is
// 1E+12, not 999999999999.9999).
double TypedDecimal(double value);

// The significant figures of the shortest decimal that reads back as the
// double (4 for 2.655; 16 or 17 for most values worked out).
int shortestFigures(double value);

// Whether a single is a whole number too large for every whole number near
// it to have a single of its own (from 2^24 up to the display rule's
// exponent form at 1E+15): 123456789 is held as 123456792.
bool IsCoarseWholeSingle(float value);

// The number a single holds, in the figures that show it: a coarse whole
// number in all its digits (123456792, not the nine-figure 123456790), any
// other the fewest figures that read back as the same single (1.2345679).
QString HeldNumberText(float value);
// A double holds the number typed: its short text.
QString HeldNumberText(double value);

// An amount of money worked from typed decimals, to whole pennies: rounded
// once, halves away from zero.  A product of typed decimals that is a half
// penny exactly (100.1 x 15 / 100 = 15.015) may lie a hair off the half in
// binary; it still rounds as the decimal does, to 15.02.  A value that is not
// a number stays as it is.
double PaidAmount(double amount);

// The pattern "0.0#######": one to eight decimals, trailing zeros after the
// first decimal dropped, the short text's digits rounded half away from zero:
// 2.5, 0.125, 3.0.
QString OneToEightDecimalsText(double value);

// The pattern "Scientific": one integer digit, two decimals, "E", sign and
// two exponent digits, rounded like the two-decimal text: 1.23E+03,
// 4.70E-06, -1.50E+00.
QString ScientificText(double value);
// The same pattern with every figure of the value's decimal, two decimals
// at the least: a typed 2.555E3 is 2.555E+03, 2E3 2.00E+03.
QString TypedScientificText(double value);

// Money text: the value at currency precision (four decimals, halves to
// even), trailing zeros and a trailing point dropped: 0.0001, 2.5, 12.
// A value beyond the currency range (about 9.2E+14) gives its short text.
QString MoneyText(double value);

// The short text of the value rounded to three decimals, halves to even:
// 0.046 for 0.0456, 0.062 for 0.0625, 0 for 0.0004.
QString ThreeDecimalText(double value);

// The value with `figures` significant figures in plain digits, trailing
// zeros dropped, rounded half away from zero: 0.06848 for 0.0684791 at four
// figures, 8.332 for 8.33213.  Below 0.0001 the short text.  The text of a
// number carried into the next step of a worked line, printed with the
// figures that step needs.
QString SignificantText(double value, int figures);

// True when the value differs from its integer part rounded towards minus
// infinity (a value that is not a number counts as having one).
bool HasFractionalPart(double value);

// A double rounded to the nearest single; beyond the single range it gives
// the infinity of its sign.
float ToSingle(double value);
// The value itself within the single range, the infinity of its sign beyond
// it and zero below its smallest number: the range the program works in
// (the house rule calls a result past it "out of range"), without rounding
// the value to a single's seven figures.
double InSingleRange(double value);
