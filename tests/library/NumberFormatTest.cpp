/*
 * Pins the exact strings that the number formatters give for chosen doubles, so that a change in
 * rounding, exponent form or the place of the sign shows as a failed comparison. Most of the
 * larger tests walk a table of value and expected text and name the value on failure, so one bad
 * row does not hide the rest. The NumberTextTest cases call functions whose result depends on the
 * argument alone. The NumberFormatTest cases run on a fixture that resets the global
 * NumberFormatMode around each test, because several of them change it and some formatters answer
 * differently by mode.
 */
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"

#include <gtest/gtest.h>
#include "support/QtPrinters.h"

#include <cmath>
#include <limits>
#include <ostream>


namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
// NaN equals nothing, not even itself, so the tests below compare the text made from it or ask
// std::isnan.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Every test starts and ends in the rounded display mode.
class NumberFormatTest : public ::testing::Test {
protected:
    // The mode is a global that outlives a test. TearDown runs even after a failed assertion, so a
    // test may leave the mode at -1 or 5 without disturbing the next one.
    void SetUp() override { NumberFormatMode = 0; }
    void TearDown() override { NumberFormatMode = 0; }
};

struct TextCase {
    double value;
    const char* expected;
};

} // namespace

// The short text keeps every figure of a decimal of up to fourteen (a
// typed value, an exact result), drops a double's binary noise, and keeps
// seven figures of a result with more.
TEST(NumberTextTest, ShortTextKeepsTheFiguresTypedAndSevenOfALongerResult)
{
    // The rows sit on both sides of each change of form. 0.0001 is plain and 0.00001 is 1E-05;
    // 12345678 is plain because its figures reach the units place, while 10000000 and 99999900
    // would need filling zeros and go to exponent form. 0.1 + 0.2 is stored as 0.30000000000000004
    // and must read 0.3. Far from 1 fewer figures may survive: 2.0850040096231e26 reads
    // 2.085004E+26, though 1.2345678e20 keeps its eight.
    const TextCase cases[] = {
        {12.5, "12.5"}, {0.0001, "0.0001"}, {0.00001, "1E-05"}, {12345678.0, "12345678"},
        {-3.0, "-3"}, {0.0, "0"}, {-0.0, "0"}, {0.5, "0.5"}, {1234567.0, "1234567"},
        {9999999.0, "9999999"}, {10000000.0, "1E+07"}, {9999999.5, "9999999.5"}, {0.1, "0.1"},
        {2.675, "2.675"}, {1.0 / 3.0, "0.3333333"}, {-0.00012, "-0.00012"}, {3.4e38, "3.4E+38"},
        {1e38, "1E+38"}, {1.401298e-45, "1.401298E-45"}, {123.456789, "123.456789"}, {0.000123456, "0.000123456"},
        {99999900.0, "9.99999E+07"}, {288000000.0, "2.88E+08"}, {0.1 + 0.2, "0.3"},
        {4700 * 3.3e-6 * 5, "0.07755"}, {1234567.89, "1234567.89"}, {12345678901234.0, "12345678901234"},
        {123456789012345.0, "1.234568E+14"}, {1.2345678e20, "1.2345678E+20"}, {9.99996000006e31, "9.99996E+31"},
        {2.0850040096231e26, "2.085004E+26"}, {9.9009900990099e-25, "9.90099E-25"},
        // A longer result whose fifteenth figure is 0 is no decimal of
        // fourteen: seven of it, where a typed fourteen shows whole.
        {47.16990566028302, "47.16991"}, {0.4 / 21, "0.01904762"}, {47.169905660283, "47.169905660283"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortText(c.value), c.expected) << c.value;
}

// Fifteen figures are enough to round binary noise away yet keep what ShortText cuts: a third has
// fifteen threes here and seven there. Exponent form starts at 1E+15, so 123456789012345 is still
// written in full, where ShortText gives 1.234568E+14. FullStandardText gives the same figures
// with a place for the sign and no zero before the point.
TEST(NumberTextTest, FullShortTextKeepsFifteenDigits)
{
    EXPECT_EQ(FullShortText(0.1), "0.1");
    EXPECT_EQ(FullShortText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(FullShortText(123456789012345.0), "123456789012345");
    EXPECT_EQ(FullShortText(1e15), "1E+15");
    EXPECT_EQ(FullShortText(-2.5e-7), "-2.5E-07");
    EXPECT_EQ(FullShortText(1e300), "1E+300");
    EXPECT_EQ(FullStandardText(5.0 / 7.0), " .714285714285714");
}

// Both styles reserve one place for the sign: a value that is not negative, zero included, begins
// with a space where a negative one has its minus. They differ below 1, where SignedShortText
// keeps the zero before the point (" 0.5") and StandardText drops it (" .5", "-.25").
TEST(NumberTextTest, SignedAndStandardTextsGiveTheSignPlace)
{
    EXPECT_EQ(SignedShortText(45.0), " 45");
    EXPECT_EQ(SignedShortText(-45.0), "-45");
    EXPECT_EQ(SignedShortText(0.5), " 0.5");
    EXPECT_EQ(StandardText(0.5), " .5");
    EXPECT_EQ(StandardText(-0.25), "-.25");
    EXPECT_EQ(StandardText(12.0), " 12");
    EXPECT_EQ(StandardText(0.0), " 0");
    EXPECT_EQ(StandardText(0.00001), " 1E-05");
}

// Money is worked from the decimal the user typed and paid in whole pennies,
// rounded once, halves away from zero: the single nearest 100.10 lies below
// it, and 15 % of it, 15.015, must still pay 15.02.
TEST(NumberTextTest, MoneyIsWorkedFromTheTypedDecimalAndPaidInWholePennies)
{
    // An exact comparison on purpose. A float widened to double would be about 100.0999985, and 15
    // % of that is 15.0149998, which pays 15.01 instead of 15.02.
    EXPECT_EQ(TypedDecimal(100.1), 100.1);
    EXPECT_EQ(TypedDecimal(123456.78), 123456.78);
    // The second row takes the difference of two unrounded amounts: 4.1 * 1.15 = 4.715, times 1.15
    // again = 5.42225, and the gap of 0.70725 pays 0.71. Rounding each amount first would give
    // 5.42 - 4.72 = 0.70, a penny less.
    const struct {
        double amount;
        double paid;
    } cases[] = {{TypedDecimal(100.1) * 0.15, 15.02}, {TypedDecimal(4.1) * 1.15 * 1.15 - TypedDecimal(4.1) * 1.15, 0.71},
                 {4.715, 4.72}, {-2.675, -2.68}, {15.0149, 15.01}, {0.005, 0.01},
                 // Whole pounds in the millions stay whole pounds.
                 {5440000, 5440000}, {-7000000, -7000000}, {123456789.005, 123456789.01}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PaidAmount(c.amount), c.paid) << c.amount;
}

// 2.675 and 1.005 are stored a little below the half, yet must read 2.68 and 1.01, so rounding has
// to work on the decimal digits and not on the binary value. Both decimals show while the number
// fits in fifteen figures: thirteen whole digits leave room for two, fourteen for one, fifteen for
// none. A negative value that rounds to zero loses its minus, and 1e38 is written out without an
// exponent.
TEST(NumberTextTest, TwoDecimalTextRoundsOnceHalfAwayFromZero)
{
    // Rounded once from the shortest digits of the single: 1238.8247 is not
    // first made 1238.825 by the seven-digit short text.
    const TextCase cases[] = {
        {1238.8247, "1238.82"}, {3421.1946, "3421.19"}, {220893.23, "220893.23"}, {-1238.8247, "-1238.82"},
        {0.125, "0.13"}, {2.675, "2.68"}, {1.005, "1.01"}, {2.5, "2.50"}, {12.0, "12.00"},
        {0.0, "0.00"}, {-2.675, "-2.68"}, {9.995, "10.00"}, {99.999, "100.00"}, {0.004, "0.00"},
        {0.005, "0.01"}, {-0.001, "0.00"}, {0.00001, "0.00"}, {12345678.0, "12345678.00"},
        {1234567890123.45, "1234567890123.45"},
        // No decimal past the fifteenth figure, where a double holds noise:
        // 200 / 1.2E-11 is 16666666666666.67, never 16666666666666.70.
        {200 / 1.2e-11, "16666666666666.7"}, {-200 / 1.2e-11, "-16666666666666.7"},
        {16666666666666.0, "16666666666666"}, {123456789012345.6, "123456789012346"},
        {1e38, "100000000000000000000000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TwoDecimalText(c.value), c.expected) << c.value;
    // Every text that rounds to fixed decimals reads the same fifteen figures.
    EXPECT_EQ(FormatNumber(200 / 1.2e-11, 0), "16666666666666.7");
    // FormatNumber sets a negative value in brackets and keeps the minus inside them.
    EXPECT_EQ(FormatNumber(-200 / 1.2e-11, 0), "(-16666666666666.7)");
    // Eight whole digits leave seven of the fifteen figures for decimals, one short of the eight
    // this pattern otherwise allows.
    EXPECT_EQ(OneToEightDecimalsText(12345678.123456789), "12345678.1234568");
}

TEST(NumberTextTest, PaidMoneyIsWholePennies)
{
    EXPECT_EQ(WholePennies(184.375), 184.38);
    EXPECT_EQ(WholePennies(1.005), 1.01); // as its text reads, not as its single lies
    EXPECT_EQ(WholePennies(-2.675), -2.68);
    EXPECT_EQ(WholePennies(12.0), 12.0);
    // 184.38 + 2071.92 - 1475 = 781.30. The text has to absorb the small binary error that such a
    // sum can carry.
    EXPECT_EQ(TwoDecimalText(WholePennies(184.375) + 2071.92 - 1475.0), "781.30");
    // Infinity has no pennies to round and must come back as it is.
    EXPECT_TRUE(std::isinf(WholePennies(Inf)));
}

// Same sign place and missing zero as StandardText, but the digits are written out where that one
// turns to an exponent: 0.00001 is " 1E-05" there, while 1e-11 still shows its ten zeros here.
TEST(NumberTextTest, PlainStandardTextWritesEveryDigit)
{
    EXPECT_EQ(PlainStandardText(6.5e-5), " .000065");
    EXPECT_EQ(PlainStandardText(1e-11), " .00000000001");
    EXPECT_EQ(PlainStandardText(1e11), " 100000000000");
    EXPECT_EQ(PlainStandardText(-650000.0), "-650000");
    EXPECT_EQ(PlainStandardText(1.23), " 1.23");
    EXPECT_EQ(PlainStandardText(1e300), " 1E+300"); // beyond the places written out
}

TEST(NumberTextTest, OtherPatterns)
{
    // At least one decimal and at most eight, with further trailing zeros dropped: 3 reads 3.0 and
    // 0.123456789 reads 0.12345679. A value too small for the eighth place reads 0.0 and does not
    // turn to an exponent.
    EXPECT_EQ(OneToEightDecimalsText(2.5), "2.5");
    EXPECT_EQ(OneToEightDecimalsText(0.125), "0.125");
    EXPECT_EQ(OneToEightDecimalsText(3.0), "3.0");
    EXPECT_EQ(OneToEightDecimalsText(0.00001), "0.00001");
    EXPECT_EQ(OneToEightDecimalsText(1.2345e-9), "0.0");
    EXPECT_EQ(OneToEightDecimalsText(0.123456789), "0.12345679");
    EXPECT_EQ(OneToEightDecimalsText(-2.25), "-2.25");

    EXPECT_EQ(ScientificText(1234.5), "1.23E+03");
    EXPECT_EQ(ScientificText(0.0000047), "4.70E-06");
    EXPECT_EQ(ScientificText(300000000.0), "3.00E+08");
    EXPECT_EQ(ScientificText(-1.5), "-1.50E+00");
    EXPECT_EQ(ScientificText(0.0), "0.00E+00");
    // The mantissa 9.995 rounds up to 10.00, which has to carry into the exponent: 1.00E+01 and
    // not 10.00E+00.
    EXPECT_EQ(ScientificText(9.995), "1.00E+01");
    EXPECT_EQ(ScientificText(1.235), "1.24E+00");
    EXPECT_EQ(ScientificText(1.2349996), "1.23E+00"); // rounded once, not through 1.235

    // Up to four decimals, trailing zeros dropped. Halves go to the even digit, unlike
    // TwoDecimalText, which rounds them away from zero: 0.00015 and 0.00025 both read 0.0002.
    EXPECT_EQ(MoneyText(0.00012), "0.0001");
    EXPECT_EQ(MoneyText(2.5), "2.5");
    EXPECT_EQ(MoneyText(12.0), "12");
    EXPECT_EQ(MoneyText(0.00015), "0.0002");
    EXPECT_EQ(MoneyText(0.03125), "0.0312"); // exact halves go to even
    EXPECT_EQ(MoneyText(0.09375), "0.0938");
    EXPECT_EQ(MoneyText(0.00025), "0.0002"); // the decimal's half goes to even
    EXPECT_EQ(MoneyText(-1.23456), "-1.2346");
    EXPECT_EQ(MoneyText(0.00001), "0");
    EXPECT_EQ(MoneyText(3e20), "3E+20"); // beyond the currency range

    EXPECT_EQ(ThreeDecimalText(0.0456), "0.046");
    // 0.0625 is exact in binary and lies midway between 0.062 and 0.063, so it shows that halves
    // go to even here too.
    EXPECT_EQ(ThreeDecimalText(0.0625), "0.062");
    EXPECT_EQ(ThreeDecimalText(0.0004), "0");
}

TEST(NumberTextTest, NonNumbersGiveWords)
{
    for (auto text : {ShortText(NaN), TwoDecimalText(NaN), OneToEightDecimalsText(NaN), ScientificText(NaN),
                      MoneyText(NaN), ThreeDecimalText(NaN)})
        EXPECT_EQ(text, "NaN");
    EXPECT_EQ(ShortText(Inf), "Infinity");
    EXPECT_EQ(ShortText(-Inf), "-Infinity");
    EXPECT_EQ(TwoDecimalText(-Inf), "-Infinity");
    // The sign place is kept in front of a word just as in front of digits.
    EXPECT_EQ(SignedShortText(Inf), " Infinity");
    EXPECT_EQ(ShortText(std::numeric_limits<double>::infinity()), "Infinity");
}

TEST(NumberTextTest, SingleConversionSaturatesToInfinity)
{
    // 3.4028235e38 lies slightly above the greatest float, about 3.40282347e38, but is nearer to
    // it than to the next step, so it must round down to that float and not overflow.
    EXPECT_EQ(ToSingle(3.4028235e38), std::numeric_limits<float>::max());
    // InSingleRange limits the range without narrowing the value: 0.1 comes back as the same
    // double. Only what a float cannot hold changes, so 1e-61, far below the smallest float,
    // becomes zero and 1e39 becomes infinity.
    EXPECT_EQ(InSingleRange(0.1), 0.1);
    EXPECT_EQ(InSingleRange(99999900.0), 99999900.0); // not the single's 99999904
    EXPECT_EQ(InSingleRange(3.4028235e38), 3.4028235e38);
    EXPECT_EQ(InSingleRange(1e-61), 0.0);
    EXPECT_EQ(InSingleRange(1e39), Inf);
    EXPECT_EQ(InSingleRange(-1e300), -Inf);
    EXPECT_TRUE(std::isnan(InSingleRange(std::nan(""))));
    EXPECT_TRUE(HasFractionalPart(2.5));
    EXPECT_TRUE(HasFractionalPart(-2.5));
    EXPECT_FALSE(HasFractionalPart(-3.0));
    EXPECT_FALSE(HasFractionalPart(Inf));
}

TEST_F(NumberFormatTest, FormatNumberRoundsForDisplay)
{
    // A whole result drops its decimals, even when rounding made it whole (99.999 reads 100);
    // others show two. Small values keep up to four figures so that they do not shrink to 0.00:
    // 0.0011765 reads 0.001177. The change lies just under 0.1, where 0.094 keeps its figures and
    // 0.0995 already reads 0.10.
    const TextCase cases[] = {
        {12.0, "12"}, {12.5, "12.50"}, {0.5, "0.50"}, {0.125, "0.13"}, {25.5, "25.50"},
        {0.05, "0.05"}, {0.0456, "0.0456"}, {0.005, "0.005"}, {0.00012, "0.00012"}, {0.00001, "1E-05"},
        {0.0, "0"}, {-3.25, "(-3.25)"}, {-3.0, "(-3)"}, {2.675, "2.68"}, {1.005, "1.01"},
        {419.7754, "419.78"}, {0.2142857, "0.21"}, {0.1, "0.10"}, {0.0567, "0.0567"}, {0.0625, "0.0625"},
        {0.0011765, "0.001177"}, {0.06847912, "0.06848"}, {0.0004, "0.0004"}, {0.0995, "0.10"}, {0.094, "0.094"}, {99.999, "100"},
        {-0.0, "0"}, {12345678.0, "12345678"}, {-1e-30, "(-1E-30)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, 0), c.expected) << c.value;
}

TEST_F(NumberFormatTest, FormatNumberPlainGivesTheShortText)
{
    // A second argument other than 0, here 1 or -1, asks for the short text in place of two
    // decimals. The brackets around a negative value stay.
    EXPECT_EQ(FormatNumber(12.5, 1), "12.5");
    EXPECT_EQ(FormatNumber(-0.5, 1), "(-0.5)");
    EXPECT_EQ(FormatNumber(0.1, -1), "0.1");
    EXPECT_EQ(FormatNumber(0.00001, 1), "1E-05");
}

TEST_F(NumberFormatTest, FormatNumberIgnoresTheMode)
{
    NumberFormatMode = -1;
    EXPECT_EQ(FormatNumber(12.5, 0), "12.50");
}

// In mode 0 the last argument decides: 0 gives the short text and -1 gives two decimals. A whole
// value shows none either way, so 1250 stays 1250.
TEST_F(NumberFormatTest, FormatDecimalByModeAndFlag)
{
    QString out;
    FormatDecimal(2.5, out, 0);
    EXPECT_EQ(out, "2.5");
    FormatDecimal(2.5, out, -1);
    EXPECT_EQ(out, "2.50");
    FormatDecimal(3.0, out, 0);
    EXPECT_EQ(out, "3");
    FormatDecimal(-0.125, out, 0);
    EXPECT_EQ(out, "(-0.125)");
    FormatDecimal(-4.0, out, 0);
    EXPECT_EQ(out, "(-4)");
    FormatDecimal(1250.0, out, -1);
    EXPECT_EQ(out, "1250");

    NumberFormatMode = -1;
    // In mode -1 the flag no longer counts: -1 asked for two decimals above, yet the text is the
    // short one.
    FormatDecimal(-2.5, out, -1);
    EXPECT_EQ(out, "(-2.5)");
    FormatDecimal(47.16991, out, 0);
    EXPECT_EQ(out, "47.16991");

    NumberFormatMode = 5; // no mode of the program: the text stays
    // A text that no number gives, so a string left alone can be told from one written afresh.
    out = "kept";
    FormatDecimal(1.0, out, 0);
    EXPECT_EQ(out, "kept");
}

TEST_F(NumberFormatTest, FormatAngleByMode)
{
    QString out;
    // Only whole angles get the sign place in this mode: " 45°" begins with a space, "22.50°" does
    // not.
    const TextCase mode0[] = {
        {45.0, " 45°"}, {-45.0, "-45°"}, {22.5, "22.50°"}, {0.0, " 0°"}, {-64.2857, "-64.29°"},
        {115.705, "115.71°"},
    };
    for (const auto& c : mode0) {
        FormatAngle(c.value, out);
        EXPECT_EQ(out, QString::fromUtf8(c.expected)) << c.value;
    }
    // In mode -1 the angle keeps its own figures, and a whole one loses the leading space as well.
    NumberFormatMode = -1;
    FormatAngle(22.5, out);
    EXPECT_EQ(out, "22.5°");
    FormatAngle(-122.0054, out);
    EXPECT_EQ(out, "-122.0054°");
    FormatAngle(45.0, out);
    EXPECT_EQ(out, "45°");
}

TEST_F(NumberFormatTest, ScientificAndCurrencyIgnoreTheMode)
{
    for (int16_t mode : {0, -1}) {
        NumberFormatMode = mode;
        QString out;
        FormatScientific(1234.5, out);
        EXPECT_EQ(out, "1.23E+03");
        FormatScientific(-0.00047, out);
        EXPECT_EQ(out, "-4.70E-04");
        FormatCurrency(12.5, out);
        EXPECT_EQ(out, "£12.50");
        FormatCurrency(-3.0, out);
        EXPECT_EQ(out, "£-3.00");
        FormatCurrency(2.675, out);
        EXPECT_EQ(out, "£2.68");
        FormatCurrency(0.0, out);
        // Zero gives an empty text, not £0.00. The string still held £2.68 from the call before,
        // so this also shows that it is cleared.
        EXPECT_EQ(out, "");
    }
}

TEST_F(NumberFormatTest, UnusualValuesGiveSafeTexts)
{
    EXPECT_EQ(FormatNumber(NaN, 0), "NaN");
    EXPECT_EQ(FormatNumber(Inf, 0), "Infinity");
    EXPECT_EQ(FormatNumber(-Inf, 0), "(-Infinity)");
    EXPECT_EQ(FormatNumber(-Inf, 1), "(-Infinity)");
    // From 1E+15 on in exponent form, rounded or plain.
    EXPECT_EQ(FormatNumber(3.4e38, 0), "3.4E+38");
    EXPECT_EQ(FormatNumber(-1e38, 0), "(-1E+38)");
    EXPECT_EQ(FormatNumber(1e30, 0), "1E+30");
    // Just below 1E+15 the whole number is still written out, though ShortText turns to an
    // exponent as early as 10000000.
    EXPECT_EQ(FormatNumber(999999900000000.0, 0), "999999900000000");
    EXPECT_EQ(FormatNumber(1.401298e-45, 0), "1.401298E-45");

    QString out;
    FormatAngle(NaN, out);
    EXPECT_EQ(out, "NaN°");
    FormatAngle(-Inf, out);
    EXPECT_EQ(out, "-Infinity°");
    FormatDecimal(-Inf, out, 0);
    EXPECT_EQ(out, "(-Infinity)");
    FormatScientific(3.4e38, out);
    EXPECT_EQ(out, "3.40E+38");
    FormatCurrency(NaN, out);
    // NaN is not equal to zero, so it must not fall into the blank text that a zero amount gives.
    EXPECT_EQ(out, "£NaN");
}
