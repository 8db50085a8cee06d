/*
 * Tests four number-base calculators: binary sums, complements, decimal with BCD and binary, and
 * decimal with hexadecimal and octal. Values go in through the value buttons and come back as
 * exact digit strings, so padding, grouping and suffixes count as much as the value. Limits are a
 * common theme: some entries are held at a largest value with a message, while other conversions
 * show "out of range" instead. Option clicks are tested too, because each window differs in what
 * it clears. The conversion functions that are static are also called directly, without a window.
 */
#include "OptionCalculatorFixture.h"
#include "RawValueEntry.h"

#include "library/NumberBase.h"
#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_Binadd.h"
#include "toolbox/TB_Complement.h"
#include "platform/TextFit.h"
#include "toolbox/TB_DecimaltoBCD.h"
#include "toolbox/TB_HextoDec.h"

#include <cmath>
#include <limits>

namespace {


class TB_BinaddTest : public OptionCalculatorFixture<TB_Binadd> {
protected:
    TB_BinaddTest() : OptionCalculatorFixture("TB_Binadd") {}
};

class TB_ComplementTest : public OptionCalculatorFixture<TB_Complement> {
protected:
    TB_ComplementTest() : OptionCalculatorFixture("TB_Complement") {}
};

class TB_DecimaltoBCDTest : public OptionCalculatorFixture<TB_DecimaltoBCD> {
protected:
    TB_DecimaltoBCDTest() : OptionCalculatorFixture("TB_DecimaltoBCD") {}
};

class TB_HextoDecTest : public OptionCalculatorFixture<TB_HextoDec> {
protected:
    TB_HextoDecTest() : OptionCalculatorFixture("TB_HextoDec") {}
};

// ---- Binary addition and subtraction ---------------------------------------

TEST_F(TB_BinaddTest, OpensOnAdditionWithItsRulesAndNoResult)
{
    open();
    EXPECT_EQ(window->caption(), QStringLiteral("Binary Addition and Subtraction."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Binary Addition."));
    EXPECT_EQ(pictureTexts(window), QStringList({"0 + 0 = 0", "0 + 1 = 1", "1 + 0 = 1", "1 + 1: write 0, carry 1",
                                                 "1 + 1 + 1: write 1, carry 1"}));
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Integer No A"));
    EXPECT_EQ(window->SelectButton(1)->caption(), QStringLiteral("Integer No B"));
    EXPECT_TRUE(result(2).isEmpty());
    EXPECT_FALSE(window->formatting->isVisible());
    // An entry is the hexadecimal digit followed by its four binary digits, so index 10 holds A
    // and then 1010.
    EXPECT_EQ(HexDigitTable[10], QStringLiteral("A1010")) << "the load fills the digit table";
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("Integer No. A = 251 : B = 37"));
}

// The rows are 8 or 16 digits wide, and the widest number decides for all three. 100 + 155 = 255
// still fits 8 digits, but 128 + 128 = 256 needs nine, so both operands are padded to 16 as well.
// Subtracting 23 from 10 shows the same rows as 10 from 23, larger number first.
TEST_F(TB_BinaddTest, AllRowsShareOneWidth)
{
    struct Case {
        int option;
        QStringList entries;
        QStringList names;
        QStringList digits;
    };
    const Case cases[] = {
        {0, {"251", "37"}, {"Binary (251)", "Binary (37)", "Binary Sum (288)"},
         {"0000000011111011", "0000000000100101", "0000000100100000"}},
        {0, {"100", "155"}, {"Binary (100)", "Binary (155)", "Binary Sum (255)"}, {"01100100", "10011011", "11111111"}},
        {0, {"128", "128"}, {"Binary (128)", "Binary (128)", "Binary Sum (256)"},
         {"0000000010000000", "0000000010000000", "0000000100000000"}},
        {1, {"23", "10"}, {"Binary (23)", "Binary (10)", "Binary Difference (13)"}, {"00010111", "00001010", "00001101"}},
        {1, {"10", "23"}, {"Binary (23)", "Binary (10)", "Binary Difference (13)"}, {"00010111", "00001010", "00001101"}},
        {1, {"7", "7"}, {"Binary (7)", "Binary (7)", "Binary Difference (0)"}, {"00000111", "00000111", "00000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(QLatin1Char(' ')).toStdString());
        openOn(c.option);
        enterEach(c.entries);
        EXPECT_EQ(inputLabel(0), c.entries[0]);
        EXPECT_EQ(inputLabel(1), c.entries[1]) << "the labels show the numbers as entered";
        // Rows 0 and 1 are the operands and row 2 is the result. For a subtraction entered smaller
        // first, the names here are in the opposite order to the input labels above.
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(resultName(row), c.names[row]);
            EXPECT_EQ(result(row), c.digits[row]);
        }
    }
}

// Subtraction takes the smaller number from the larger without exchanging
// the stored numbers: a later entry works against the number its label shows.
TEST_F(TB_BinaddTest, SubtractionKeepsTheNumbersWhereTheyWereEntered)
{
    openOn(1);
    enterEach({"10", "23"});
    EXPECT_EQ(window->NumberA, 10.0);
    EXPECT_EQ(window->NumberB, 23.0);
    // Replacing the second number shows whether the first was kept: 10 - 4 = 6. Had the two been
    // exchanged for the subtraction, the first would now be 23 and the difference 19.
    enter(1, QStringLiteral("4"));
    EXPECT_EQ(resultName(0), QStringLiteral("Binary (10)"));
    EXPECT_EQ(resultName(2), QStringLiteral("Binary Difference (6)"));
    EXPECT_EQ(result(2), QStringLiteral("00000110"));
}

// A number beyond 16 binary digits would lose its leading digits silently:
// it is held at the largest number whose sum still fits, with the message.
TEST_F(TB_BinaddTest, NumbersAreHeldWithinSixteenDigits)
{
    open();
    enter(0, QStringLiteral("70000"));
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Input range limited."));
    // The limit is 32767 because two such numbers add up to 65534, which fits 16 digits, while
    // 32768 + 32768 = 65536 would need 17.
    EXPECT_EQ(inputLabel(0), QStringLiteral("32767"));
    enter(1, QStringLiteral("32767"));
    EXPECT_EQ(resultName(2), QStringLiteral("Binary Sum (65534)"));
    EXPECT_EQ(result(2), QStringLiteral("1111111111111110"));
}

TEST_F(TB_BinaddTest, AnOptionClickEmptiesEveryRow)
{
    open();
    enterEach({"5", "6"});
    window->SelectOption(1)->click();
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Binary Subtraction."));
    // The operand rows take their headings from the numbers, so headings go as well as digits.
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(resultName(row).isEmpty());
        EXPECT_TRUE(result(row).isEmpty());
    }
    EXPECT_TRUE(inputLabel(0).isEmpty());
    // Neither 5 nor 6 is negative, so a sum of zero means that both were cleared.
    EXPECT_EQ(window->NumberA + window->NumberB, 0.0);
}

// A value-entry window left open, its number typed, while the user picks
// the other option: emptying the labels takes nothing from it, and its OK
// writes into the example strip, not into a value.
TEST_F(TB_BinaddTest, AnEntryLeftOpenAcrossAnOptionStoresNothing)
{
    open();
    enter(0, QStringLiteral("9"));
    ASSERT_TRUE(pressButton(1));
    ASSERT_TRUE(valueEntry().type(QStringLiteral("5")));
    // The entry window is still open with 5 typed when the option changes. The checks run twice,
    // before and after its OK, to tell a value stored by the click from one stored by the OK.
    window->SelectOption(1)->click();
    EXPECT_EQ(window->NumberA + window->NumberB, 0.0);
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_TRUE(inputLabel(1).isEmpty());
    valueEntry().pressOk();
    EXPECT_EQ(window->NumberA + window->NumberB, 0.0);
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_TRUE(inputLabel(1).isEmpty());
    EXPECT_TRUE(result(2).isEmpty());
    // An entry made in the usual way must still work afterwards. The first number is zero by now,
    // so the difference is 3 - 0 = 3.
    enter(1, QStringLiteral("3"));
    EXPECT_EQ(window->NumberB, 3.0);
    EXPECT_EQ(resultName(2), QStringLiteral("Binary Difference (3)"));
}

// ---- Ones and twos complement ------------------------------------------------

TEST_F(TB_ComplementTest, OnlyNegativeNumbersAreComplemented)
{
    // A result is a sign digit, a space and 8 or 16 digits of magnitude. 87 is 01010111; for -87
    // the digits invert to 10101000, and adding 1 gives 10101001. -256 needs 16 digits:
    // 0000000100000000 inverts to 1111111011111111, and adding 1 carries up to 1111111100000000.
    // Zero counts as positive and is left as it is.
    checkCases({
        {0, {"-64321"}, {"(-64321)"}, {"Ones Complement No. -64321"}, {"1 0000010010111110"}},
        {0, {"87"}, {"87"}, {"Ones Complement No. 87"}, {"0 01010111"}},
        {0, {"-87"}, {"(-87)"}, {"Ones Complement No. -87"}, {"1 10101000"}},
        {0, {"0"}, {"0"}, {"Ones Complement No. 0"}, {"0 00000000"}},
        {1, {"0"}, {"0"}, {"Twos Complement No. 0"}, {"0 00000000"}},
        {1, {"87"}, {"87"}, {"Twos Complement No. 87"}, {"0 01010111"}},
        {1, {"-87"}, {"(-87)"}, {"Twos Complement No. -87"}, {"1 10101001"}},
        {1, {"-256"}, {"(-256)"}, {"Twos Complement No. -256"}, {"1 1111111100000000"}},
        {1, {"-1"}, {"(-1)"}, {"Twos Complement No. -1"}, {"1 11111111"}},
    });
}

TEST_F(TB_ComplementTest, EachOptionDrawsItsMethod)
{
    open();
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("1s Complement Numbers."));
    // value(1) gives an empty string when there are fewer texts, so a missing drawing fails the
    // comparison and does not stop the program.
    EXPECT_EQ(pictureTexts(window).value(1), QStringLiteral("change all 0s to 1s and 1s to 0s."));
    enter(0, QStringLiteral("-5"));
    window->SelectOption(1)->click();
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("2s Complement Numbers."));
    // The method is read as the last three texts of the list, so whatever was drawn before the
    // option click does not matter.
    EXPECT_EQ(pictureTexts(window).mid(pictureTexts(window).size() - 3),
              QStringList({"To find 2s Complement of a negative", "binary number first invert all the 1s and 0s",
                           "and add 1 to the least significant bit."}));
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_TRUE(resultName(0).isEmpty());
    EXPECT_TRUE(result(0).isEmpty());
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("Integer No. +87 and -87"));
}

TEST_F(TB_ComplementTest, MagnitudesAreHeldWithinSixteenDigits)
{
    open();
    enter(0, QStringLiteral("-70000"));
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    // The sign survives the limit, which applies to the magnitude. No sum is formed here, so the
    // full 65535 is allowed; it is sixteen ones, which invert to sixteen zeros.
    EXPECT_EQ(inputLabel(0), QStringLiteral("(-65535)"));
    EXPECT_EQ(result(0), QStringLiteral("1 0000000000000000"));
}

// ---- Decimal, BCD and binary -----------------------------------------------

TEST_F(TB_DecimaltoBCDTest, EachConversionOfItsEntries)
{
    // BCD codes each decimal digit by itself, so 9 becomes 1001 and 8 becomes 1000, each after a
    // space. A binary fraction comes from doubling: 0.479 gives 0.958, 1.916, 1.832, 1.664, 1.328,
    // so its digits begin 01111. Going back, 1101.101 is 13 + 0.5 + 0.125 = 13.625, shown as
    // 13.63. The heading is spelt "Equivalent" for numbers with a fraction and "equivalent" for
    // whole ones, and both spellings are held.
    checkCases({
        {0, {"98678"}, {"98678"}, {"Binary Coded Decimal No."}, {" 1001 1000 0110 0111 1000"}},
        {0, {"0"}, {"0"}, {"Binary Coded Decimal No."}, {" 0000"}},
        {1, {"125.479"}, {"125.479"}, {"Binary equivalent"}, {"1111101.01111"}},
        {1, {"10"}, {"10"}, {"Binary equivalent"}, {"1010"}},
        {1, {"0.479"}, {"0.479"}, {"Binary equivalent"}, {"0.01111010100"}},
        {1, {"4096.5"}, {"4096.50"}, {"Binary equivalent"}, {"1000000000000.1"}},
        // Every integer digit, beyond fourteen too.
        {1, {"16384"}, {"16384"}, {"Binary equivalent"}, {"100000000000000"}},
        {1, {"100000"}, {"100000"}, {"Binary equivalent"}, {"11000011010100000"}},
        // Every binary digit counts, as entered.
        {2, {"1101.101"}, {"1101.101"}, {"Decimal Equivalent"}, {"13.63"}},
        {2, {"1101"}, {"1101"}, {"Decimal equivalent"}, {"13"}},
        {2, {"0.01"}, {"0.01"}, {"Decimal Equivalent"}, {"0.25"}},
        {2, {"11111111"}, {"11111111"}, {"Decimal equivalent"}, {"255"}},
        {2, {"101010101"}, {"101010101"}, {"Decimal equivalent"}, {"341"}},
        {2, {"0.0001"}, {"0.0001"}, {"Decimal Equivalent"}, {"0.0625"}},
    });
}

TEST_F(TB_DecimaltoBCDTest, BcdTakesWholeNumbersUpToSixDigits)
{
    open();
    enter(0, QStringLiteral("1234567"));
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages()[0].text,
              QStringLiteral("Your input value is out of range and has been restricted to 999999"));
    EXPECT_EQ(inputLabel(0), QStringLiteral("999999"));
    EXPECT_EQ(result(0), QStringLiteral(" 1001 1001 1001 1001 1001 1001"));
    pressButton(0);
    // The fraction is cut off, not rounded: 12.7 becomes 12, and its two digits give two groups.
    ASSERT_TRUE(acceptRawEntry(registry(), QStringLiteral("12.7")));
    EXPECT_EQ(inputLabel(0), QStringLiteral("12"));
    EXPECT_EQ(result(0), QStringLiteral(" 0001 0010"));
}

// A long binary result is shown whole, wrapped in its box, and the label
// shows the number converted, not its single-precision neighbour.
TEST_F(TB_DecimaltoBCDTest, LongResultsAreShownWhole)
{
    openOn(1);
    // A one and thirty zeros, which is 1E+30, the largest number the entry accepts.
    const QString largest = QStringLiteral("1") + QString(30, u'0');
    // The largest number has to stay last, because the length check after the loop reads the
    // result it leaves behind.
    for (const QString& typed : {QStringLiteral("4096.1"), QStringLiteral("123456789.123"), largest}) {
        SCOPED_TRACE(typed.toStdString());
        enter(0, typed);
        // The box is compared with the function's own text, so this shows that nothing is lost on
        // the way to the display; whether the digits are right is tested by the conversion rows.
        // The length check makes sure the text is long enough to need wrapping.
        EXPECT_EQ(result(0), TB_DecimaltoBCD::binaryText(window->DecimalValue));
        EXPECT_GT(result(0).size(), 35);
        for (const CaptionFitFault& fault : captionFitFaults(*window))
            EXPECT_NE(fault.control, QStringLiteral("Resultvalue(0)")) << fault.caption.toStdString() << " "
                                                                      << fault.detail.toStdString();
    }
    // 2 to the power 99 is about 6.3E+29 and 2 to the power 100 about 1.27E+30, so 1E+30 needs
    // exactly 100 digits.
    EXPECT_EQ(result(0).size(), 100) << "1E+30 has a hundred binary digits";
    // The label shows every figure typed, the number converted.
    enter(0, QStringLiteral("123456789.123"));
    // Single precision would turn this number into 123456792, which is how a loss of figures would
    // show up.
    EXPECT_EQ(inputLabel(0), QStringLiteral("123456789.123"));
    EXPECT_EQ(window->DecimalValue, 123456789.123);
    // Beyond 1E+30 the digits would not fit: the entry is limited to it.
    enter(0, largest + QStringLiteral("0"));
    // The extra zero makes the entry 1E+31, and the stored value comes back as 1E+30.
    EXPECT_EQ(window->DecimalValue, 1e30);
}

TEST_F(TB_DecimaltoBCDTest, TextThatIsNotBinaryKeepsTheDigitsBefore)
{
    openOn(2);
    // 110 is 6 in decimal. None of the texts below may change it, not even in part: "1.1.1" is not
    // read as 1.1, nor "12" as 1.
    enter(0, QStringLiteral("110"));
    for (const char* text : {"1.1.1", "12", "abc", "-1"}) {
        SCOPED_TRACE(text);
        pressButton(0);
        ASSERT_TRUE(acceptRawEntry(registry(), QString::fromLatin1(text)));
        EXPECT_EQ(inputLabel(0), QStringLiteral("110"));
        EXPECT_EQ(result(0), QStringLiteral("6"));
    }
}

// A number without an end has no binary digits to list.
TEST(DecimalToBinaryText, NumbersBeyondTheRangeEnd)
{
    // Infinity and NaN get a text in place of digits, while 1E+30, the limit of the entry, still
    // has to give its digits in full.
    EXPECT_EQ(TB_DecimaltoBCD::binaryText(std::numeric_limits<double>::infinity()), QStringLiteral("out of range"));
    EXPECT_EQ(TB_DecimaltoBCD::binaryText(std::nan("")), QStringLiteral("out of range"));
    EXPECT_EQ(TB_DecimaltoBCD::binaryText(1e30).size(), 100);
}

TEST_F(TB_DecimaltoBCDTest, EachOptionDrawsItsReference)
{
    open();
    QStringList texts = pictureTexts(window);
    EXPECT_EQ(texts.count(QStringLiteral("Dec")), 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("1001")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Redundant States")));
    // 6 + 32 + 1 = 39 texts. The exact count catches a text that is missing or drawn twice even
    // when the ones looked for above are present.
    EXPECT_EQ(texts.size(), 6 + 2 * 16 + 1);
    window->SelectOption(2)->click();
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Binary to Decimal Conversion."));
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Binary No"));
    // These are the place values of the first six binary places, from 1/2 down to 1/64.
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral(".5 .25 .125 .0625 .03125 .015625")));
}

// ---- Decimal, hexadecimal and octal ------------------------------------------

TEST_F(TB_HextoDecTest, EachConversionOfItsEntries)
{
    // A decimal's label shows every figure typed (156.7589, not the
    // format's 156.76).
    checkCases({
        {0, {"156.7589"}, {"156.7589"}, {"Hexadecimal No."}, {"9C.C246h"}},
        {0, {"255"}, {"255"}, {"Hexadecimal No."}, {"FFh"}},
        {0, {"10.5"}, {"10.50"}, {"Hexadecimal No."}, {"A.8h"}},
        {0, {"0.1"}, {"0.10"}, {"Hexadecimal No."}, {"0.18h"}},
        {0, {"40000"}, {"40000"}, {"Hexadecimal No."}, {"out of range"}},
        {1, {"AA23.F1C"}, {"AA23.F1Ch"}, {"Decimal equivalent"}, {"43555.94"}},
        {1, {"FF"}, {"FFh"}, {"Decimal equivalent"}, {"255"}},
        {1, {"A.8"}, {"A.8h"}, {"Decimal equivalent"}, {"10.50"}},
        // Every fraction digit typed counts, the fourth as well.
        {1, {"0.0008"}, {"0.0008h"}, {"Decimal equivalent"}, {"0.0001221"}},
        {1, {"FFFFFFFF"}, {"FFFFFFFFh"}, {"Decimal equivalent"}, {"out of range"}},
        {2, {"459.12"}, {"459.12"}, {"Octal No."}, {" 713.075o"}},
        {2, {"8"}, {"8"}, {"Octal No."}, {" 10o"}},
        {2, {"0.5"}, {"0.50"}, {"Octal No."}, {" .4o"}},
        {2, {"0.123456789"}, {"0.123456789"}, {"Octal No."}, {"out of range"}},
        // Every octal digit as it comes, none rounded into an 8 or a 9.
        {2, {"32767.123"}, {"32767.123"}, {"Octal No."}, {" 77777.0767o"}},
        {3, {"127.521"}, {" 127.521o"}, {"Decimal No."}, {"87.66"}},
        {3, {"17"}, {" 17o"}, {"Decimal No."}, {"15"}},
        {3, {"0.0001"}, {" .0001o"}, {"Decimal No."}, {"0.0002441"}},
        {3, {"17."}, {" 17o"}, {"Decimal No."}, {"15"}},
    });
}

// A number beyond the range never shows the previous result again.
TEST_F(TB_HextoDecTest, AnOverflowShowsNoStaleResult)
{
    // FF has to be converted first, so that there is an earlier result which could wrongly stay on
    // show.
    openOn(1);
    enter(0, QStringLiteral("FF"));
    EXPECT_EQ(result(0), QStringLiteral("255"));
    enter(0, QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(result(0), QStringLiteral("out of range"));
    // The stored value is not touched by the failed conversion and is still that of FF; it is the
    // shown text that tells the user. Code reading this value after an overflow gets the previous
    // number.
    EXPECT_EQ(window->DecimalValue, 255.0);
}

TEST_F(TB_HextoDecTest, AnOptionClickKeepsTheHeadingOnly)
{
    open();
    enter(0, QStringLiteral("255"));
    // Texts drawn by earlier options stay in the list, so the count taken before the click
    // separates off the ones this option adds.
    const qsizetype before = pictureTexts(window).size();
    window->SelectOption(3)->click();
    EXPECT_EQ(resultName(0), QStringLiteral("Hexadecimal No."));
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_TRUE(inputLabel(0).isEmpty());
    // The octal number is kept as text, and its cleared state is "0", not an empty string.
    EXPECT_EQ(window->OctalText, QStringLiteral("0"));
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Octal No."));
    const QStringList texts = pictureTexts(window).mid(before);
    EXPECT_EQ(texts.count(QStringLiteral("Oct")), 2);
    // 4 + 16 = 20 texts are new, two of them the "Oct" headings counted above.
    EXPECT_EQ(texts.size(), 4 + 2 * 8);
}

TEST_F(TB_HextoDecTest, OctalTextsAndHexadecimalValues)
{
    // octalText strips leading zeros and the trailing zeros of a fraction, and also a lone zero
    // before the point, then adds a space in front and an o behind. A number of nothing but zeros
    // keeps one of them.
    EXPECT_EQ(TB_HextoDec::octalText(QStringLiteral("0713.0750")), QStringLiteral(" 713.075o"));
    EXPECT_EQ(TB_HextoDec::octalText(QStringLiteral("0.40")), QStringLiteral(" .4o"));
    EXPECT_EQ(TB_HextoDec::octalText(QStringLiteral("000")), QStringLiteral(" 0o"));
    // 7FFFFFFF is 2147483647, the largest whole number accepted; one more gives a result without a
    // value, which the caller has to test for before using it.
    EXPECT_EQ(TB_HextoDec::toDecimal(QStringLiteral("7FFFFFFF"), 16), 2147483647.0);
    EXPECT_FALSE(TB_HextoDec::toDecimal(QStringLiteral("80000000"), 16));
    EXPECT_EQ(TB_HextoDec::toDecimal(QStringLiteral(".8"), 16), 0.5);
    // The fourth fraction digit counts too, worth 4/4096. The parts are sums of powers of two,
    // which a double holds exactly, so comparing for equality is sound.
    EXPECT_EQ(TB_HextoDec::toDecimal(QStringLiteral("1.4444"), 8), 1.0 + 4.0 / 8 + 4.0 / 64 + 4.0 / 512 + 4.0 / 4096);
}

} // namespace
