/*
 * Checks the number-base conversions against tables of inputs and expected texts or values,
 * including input they must refuse. The conversions to BCD, hexadecimal and octal take their
 * digits from the shared HexDigitTable, so the fixture fills it before each test. Functions that
 * change their argument in place are given a fresh copy for each case, and those that can fail
 * return an empty optional, which is checked before the text is read.
 */
#include "library/NumberBase.h"

#include <gtest/gtest.h>
#include "support/QtPrinters.h"

#include <cmath>
#include <limits>
#include <ostream>


namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The number-base windows fill the table when they load; so does every test.
class NumberBaseTest : public ::testing::Test {
protected:
    // Refilling before each test also undoes the test that blanks the table, so the tests may run
    // in any order.
    void SetUp() override { FillHexDigitTable(); }
};

} // namespace

TEST_F(NumberBaseTest, HexDigitTableHoldsDigitAndFourBits)
{
    // An entry is the hexadecimal digit followed by its four bits: entry 10 is A and then 1010.
    const char* expected[] = {"00000", "10001", "20010", "30011", "40100", "50101", "60110", "70111",
                              "81000", "91001", "A1010", "B1011", "C1100", "D1101", "E1110", "F1111"};
    for (size_t k = 0; k < 16; ++k)
        EXPECT_EQ(HexDigitTable[k], expected[k]) << k;
}

TEST_F(NumberBaseTest, NextDecadeIsThePowerOfTenAbove)
{
    // The result lies strictly above the value, so 10 gives 100, not 10. Anything below 1,
    // negative values included, gives 1.
    const struct { double value; double expected; } cases[] = {
        {0.5, 1}, {-3, 1}, {1, 10}, {9.99, 10}, {10, 100}, {999, 1000}, {1000, 10000},
        {123456, 1000000}, {5e10, 1e11}, {1e11, 1e12}, {9.9e11, 1e12},
    };
    for (const auto& c : cases) {
        double result = -7;
        NextDecade(c.value, result);
        EXPECT_EQ(result, c.expected) << c.value;
    }
    for (double unchanged : {1e12, 5e12, Inf, NaN}) {
        // No power of ten equals -7, so finding it again proves that the result was left
        // untouched. That happens from 1e12 upwards and for infinity and NaN.
        double result = -7;
        NextDecade(unchanged, result);
        EXPECT_EQ(result, -7) << unchanged;
    }
}

// A carry out of the leftmost bit lengthens the text: 11111111 becomes 100000000. An empty text
// stays empty.
TEST_F(NumberBaseTest, BinaryAddOneCarriesToTheLeft)
{
    const struct { const char* text; const char* expected; } cases[] = {
        {"01111111", "10000000"}, {"11111110", "11111111"}, {"11111111", "100000000"},
        {"00000001", "00000010"}, {"1111", "10000"}, {"0000000000001011", "0000000000001100"},
        {"1", "10"}, {"", ""},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        BinaryAddOne(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

// Each group is preceded by a space. Blanks around the number are dropped, but a character inside
// it that is no digit still takes a group: the point in "1.5" and the minus in "-7" both give
// 0000.
TEST_F(NumberBaseTest, DecimalToBcdGivesOneGroupPerCharacter)
{
    EXPECT_EQ(DecimalToBcd("12"), " 0001 0010");
    EXPECT_EQ(DecimalToBcd("0"), " 0000");
    EXPECT_EQ(DecimalToBcd(" 905 "), " 1001 0000 0101");
    EXPECT_EQ(DecimalToBcd("1.5"), " 0001 0000 0101");
    EXPECT_EQ(DecimalToBcd("98678"), " 1001 1000 0110 0111 1000");
    EXPECT_EQ(DecimalToBcd("-7"), " 0000 0111");
    EXPECT_EQ(DecimalToBcd(""), "");
}

// Too long a result keeps its low bits: 300 is 100101100, so eight places leave 00101100. Halves
// round to the even neighbour, 2.5 to 2 and 3.5 to 4, and the sign is dropped. Text that is no
// number gives zeros, and a length of zero or less gives an empty text.
TEST_F(NumberBaseTest, ToBinaryTextPadsOrCuts)
{
    const struct { const char* text; int16_t length; const char* expected; } cases[] = {
        {"13", 8, "00001101"}, {"300", 8, "00101100"}, {"2.5", 4, "0010"}, {"3.5", 4, "0100"},
        {"-13", 8, "00001101"}, {"0", 4, "0000"}, {"", 3, "000"}, {"abc", 2, "00"},
        {"1E20", 8, "00000000"}, {"-2147483648", 4, "0000"}, {"2147483647", 32, "01111111111111111111111111111111"},
        {"5", 0, ""}, {"5", -3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToBinaryText(c.text, c.length), c.expected) << c.text << ", " << c.length;
}

// In 255.75 the whole part gives FF, and 0.75 * 16 = 12 gives C. The sign is dropped, and a
// fraction too small to give a digit leaves out the point as well. Whole parts from 32768 up fail.
TEST_F(NumberBaseTest, DecimalToHexFraction)
{
    const struct { double value; const char* expected; } cases[] = {
        {10.5, "A.8"}, {255.75, "FF.C"}, {0.1, "0.18"}, {0.5, "0.8"}, {15, "F"}, {255, "FF"},
        {-10.5, "A.8"}, {0, "0"}, {156.7589, "9C.C246"}, {32767, "7FFF"}, {0.00001, "0"},
    };
    for (const auto& c : cases) {
        const auto text = DecimalToHexFraction(c.value);
        ASSERT_TRUE(text.has_value()) << c.value;
        EXPECT_EQ(*text, c.expected) << c.value;
    }
    for (double failing : {32768.0, 40000.5, 1e10, NaN, Inf, -Inf})
        EXPECT_FALSE(DecimalToHexFraction(failing).has_value()) << failing;
}

// For 459.12 the whole part is 7 * 64 + 1 * 8 + 3, hence 713. Multiplying the fraction by 8 again
// and again gives 0.96, 7.68 and 5.44, whose whole parts are the digits 075.
TEST_F(NumberBaseTest, DecimalToOctalFraction)
{
    const struct { const char* text; const char* expected; } cases[] = {
        {" 10.5", "12.4"}, {" 12", "14"}, {"459.12", "713.075"}, {"8", "10"}, {"0.5", "0.4"}, {" .5", "0.4"},
        {"0", "0"},
    };
    for (const auto& c : cases) {
        const auto text = DecimalToOctalFraction(c.text);
        ASSERT_TRUE(text.has_value()) << c.text;
        EXPECT_EQ(*text, c.expected) << c.text;
    }
    // Beyond 16 bits, negative, a fraction of more than eight octal digits,
    // or a fraction that overflows a single.
    for (const char* failing : {"32768", "-5", "0.123456789", "0.5E+99"})
        EXPECT_FALSE(DecimalToOctalFraction(failing).has_value()) << failing;
}

// Both numbers are divided in place: 1250 and 190 share 10 and become 125 and 19. A negative first
// number comes back positive, and a pair with nothing in common, such as 13 and 17, stays as it
// is.
TEST_F(NumberBaseTest, HighestCommonFactorReducesThePair)
{
    const struct { double a, b, expectedA, expectedB; } cases[] = {
        {2300, 115, 20, 1}, {240, 12, 20, 1}, {1200, 1200, 2, 1}, {0, 12, 0, 1}, {7, 7, 1, 1},
        {13, 17, 13, 17}, {1250, 190, 125, 19}, {4000, 2000, 4, 2}, {-2300, 115, 20, 1}, {6, 6, 1, 1},
    };
    for (const auto& c : cases) {
        double a = c.a;
        double b = c.b;
        HighestCommonFactor(a, b);
        EXPECT_EQ(a, c.expectedA) << c.a << " : " << c.b;
        EXPECT_EQ(b, c.expectedB) << c.a << " : " << c.b;
    }
}

// A zero is refused only as the second number; 0 and 12 reduce in the test above.
TEST_F(NumberBaseTest, HighestCommonFactorChangesNothingWhenItFails)
{
    const struct { double a, b; } cases[] = {{5, 0}, {0, 0}, {1e10, 1}, {NaN, 2}, {2, NaN}, {Inf, 2}, {3, Inf}};
    for (const auto& c : cases) {
        double a = c.a;
        double b = c.b;
        HighestCommonFactor(a, b);
        // NaN does not equal itself, so an unchanged NaN has to be recognised with isnan.
        EXPECT_TRUE(a == c.a || (std::isnan(a) && std::isnan(c.a))) << c.a << " : " << c.b;
        EXPECT_TRUE(b == c.b || (std::isnan(b) && std::isnan(c.b))) << c.a << " : " << c.b;
    }
}

TEST_F(NumberBaseTest, AnEmptyTableGivesNoDigitsButNoFault)
{
    // With blank entries only the characters that do not come from the table remain: one space per
    // BCD group and the hexadecimal point.
    HexDigitTable.fill(QString());
    EXPECT_EQ(DecimalToBcd("12"), "  ");
    EXPECT_EQ(*DecimalToHexFraction(10.5), ".");
    EXPECT_EQ(*DecimalToOctalFraction("8"), "");
}
