/*
 * Tests the window for charging a capacitor through a resistor: the voltage Vc = V × (1 -
 * e^(-t/RC)) at a given time, and the time constant R × C. The voltage option uses four rows and
 * the time constant two, and the rows change meaning with the option: row 0 is the voltage in one
 * and the resistance in the other. The result's caption also carries the entered time, so several
 * tests follow caption and value separately. Further tests cover the drawn formula, unit prefixes,
 * signs and awkward input.
 */
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_RCcalc.h"

namespace {

class TB_RCcalcTest : public DcCalculatorFixture<TB_RCcalc> {
protected:
    TB_RCcalcTest() : DcCalculatorFixture("TB_RCcalc") {}

    // The position in the list is the row number, so the order must match the buttons of the
    // option on show. A shorter list leaves the later rows untouched.
    void enterRows(const QStringList& entries)
    {
        for (int row = 0; row < entries.size(); ++row)
            enter(row, entries[row]);
    }
};

TEST_F(TB_RCcalcTest, OpensOnTheGrowthOfVoltage)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Charge on 'C' and RC Time Constant."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Select."));
    EXPECT_EQ(window->SelectOption(0)->caption(), QStringLiteral("Growth of Voltage"));
    EXPECT_EQ(window->SelectOption(1)->caption(), QStringLiteral("RC Time Constant"));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Voltage Charge Across C at Any Instant."));
    EXPECT_EQ(pictureTexts(window),
              (QStringList{"Vc = V [1 - e", "-", "t", "R \u00D7 C", "]", "Voltage across C at any instant = Vc"}));
    EXPECT_EQ((QStringList{window->SelectButton(0)->caption(), window->SelectButton(1)->caption(),
                           window->SelectButton(2)->caption(), window->SelectButton(3)->caption()}),
              (QStringList{"Voltage V", "Capacitance C", "Resistance R", "Time t"}));
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
    EXPECT_TRUE(result(0).isEmpty());
}

// The exponent -t/(R x C) is raised above the line and followed by the
// closing bracket.
TEST_F(TB_RCcalcTest, TheExponentSitsAboveTheLine)
{
    open();
    const auto log = window->Picture1->textLog();
    ASSERT_GE(log.size(), 5);
    // The indexes follow the print order checked in the opening test: 0 is the formula up to e, 2
    // is t, 3 is R × C and 4 is the closing bracket. A change of that order would make these
    // checks compare the wrong texts.
    const QRectF line = log.at(0).ink;
    const QRectF t = log.at(2).ink;
    const QRectF bracket = log.at(4).ink;
    EXPECT_LT(t.top(), line.top());
    EXPECT_GE(t.left(), line.right());
    EXPECT_GT(bracket.left(), log.at(3).ink.right());
}

// Each quantity with its worked example entered.
const CalculatorOptionCase rcCases[] = {
    {1, "Time Constant of RC Combination.", {"Resistance R", "Capacitance C"}, {"Resistance.", "Capacitance."},
     {"Time Constant = R \u00D7 C", "Calculated @ 63.21% of full charge."}, "R = 5kOhms : C = 0.1\u00B5F",
     {"5000", "0.1"}, {"5k", "100nF"}, "RC time constant", "500\u00B5s", "0.0005s"},
    {0, "Voltage Charge Across C at Any Instant.", {"Voltage V", "Capacitance C", "Resistance R", "Time t"},
     {"Positive Voltage.", "Capacitance.", "Resistance.", "Time."},
     {"Vc = V [1 - e", "-", "t", "R \u00D7 C", "]", "Voltage across C at any instant = Vc"},
     "V = 100V : C = 1\u00B5F : R = 1kOhms : t = 1ms", {"100", "1", "1000", "0.001"},
     {"100V", "1\u00B5F", "1k", "1ms"}, "Voltage after 1ms", "63.21V", "63.21206V"},
};

TEST_F(TB_RCcalcTest, EachQuantityWorksItsExample)
{
    open();
    for (const CalculatorOptionCase& c : rcCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        // The two rows beyond the time constant's own must be hidden, and they must come back for
        // the voltage.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(window->InputLabel(row)->isVisibleTo(window), row < c.buttons.size()) << row;
        enterOptionValues(c);
    }
}

TEST_F(TB_RCcalcTest, TheResultCaptionNamesTheTime)
{
    open();
    enterRows({"100", "1", "1000"});
    // Without a time the caption names none and the value is empty.
    EXPECT_EQ(resultName(0), QStringLiteral("Voltage after "));
    EXPECT_TRUE(result(0).isEmpty());
    // With R × C = 1ms, 5ms gives 100 × (1 - e^-5) = 99.33V.
    enter(3, QStringLiteral("0.005"));
    // Five time constants: 99.3% of the full charge.
    EXPECT_EQ(resultName(0), QStringLiteral("Voltage after 5ms"));
    EXPECT_EQ(result(0), QStringLiteral("99.33V"));
    window->formatting->click();
    // The time inside the caption follows the chosen format along with the value, so switching
    // must rebuild the caption too.
    EXPECT_EQ(resultName(0), QStringLiteral("Voltage after 0.005s"));
    window->formatting->click();
    // The time reads with every figure typed, as its value label does.
    const std::pair<const char*, const char*> typedTimes[] = {
        {"0.002655", "Voltage after 2.655ms"}, {"15.125", "Voltage after 15.125s"}, {"0.0125", "Voltage after 12.50ms"}};
    for (const auto& [typed, name] : typedTimes) {
        enter(3, QString::fromLatin1(typed));
        EXPECT_EQ(resultName(0), QString::fromLatin1(name)) << typed;
    }
}

TEST_F(TB_RCcalcTest, SwitchingBackShowsFourEmptyRows)
{
    open();
    enterRows({"100", "1", "1000", "0.001"});
    window->SelectOption(1)->click();
    EXPECT_EQ(resultName(0), QStringLiteral("Voltage after 1ms")) << "the caption stays until the next result";
    EXPECT_TRUE(result(0).isEmpty());
    window->SelectOption(0)->click();
    // The entries were positive, so the sum can be 0 only if the four fields are cleared.
    EXPECT_EQ(window->Voltage + window->Capacitance + window->Resistance + window->Time, 0.0);
    for (int row = 0; row < 4; ++row) {
        EXPECT_TRUE(window->InputLabel(row)->isVisibleTo(window)) << row;
        EXPECT_TRUE(inputLabel(row).isEmpty()) << row;
    }
}

// A time constant that rounds up to a prefix boundary reads in the larger unit.
TEST_F(TB_RCcalcTest, ATimeJustUnderABoundaryReadsInTheLargerUnit)
{
    open();
    window->SelectOption(1)->click();
    enter(0, QStringLiteral("3000"));
    // The product is 999.999µs. Rounding after the prefix is chosen would give 1000µs, so the
    // prefix has to suit the rounded number.
    enter(1, QStringLiteral("0.333333")); // 0.999999 ms
    EXPECT_EQ(result(0), QStringLiteral("1ms"));
}

TEST_F(TB_RCcalcTest, SignsOfTheEntries)
{
    open();
    // A negative supply charges C negatively; C, R and t are taken as their size.
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("-100")));
    EXPECT_DOUBLE_EQ(window->Voltage, -100);
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("-1")));
    ASSERT_TRUE(pressButton(2) && acceptRawEntry(registry(), QStringLiteral("-1000")));
    ASSERT_TRUE(pressButton(3) && acceptRawEntry(registry(), QStringLiteral("-0.001")));
    // Capacitance is typed in microfarads and held in farads, so an entry of 1 is stored as 1e-6.
    EXPECT_DOUBLE_EQ(window->Capacitance, 1e-6);
    EXPECT_DOUBLE_EQ(window->Resistance, 1000);
    EXPECT_DOUBLE_EQ(window->Time, 0.001);
    // The size is the 63.21V of the worked example, and the sign comes from the supply alone.
    EXPECT_EQ(result(0), QStringLiteral("-63.21V"));
}

TEST_F(TB_RCcalcTest, AwkwardEntriesNeverShowABrokenNumber)
{
    open();
    enterAwkwardValues({0, 1, 2, 3});
    // This huge capacitance goes in by raw entry, not through enterAwkwardValues, so the window is
    // checked explicitly afterwards.
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("1e41")));
    expectNoBrokenNumbers();
    window->SelectOption(1)->click();
    enterAwkwardValues({0, 1});
}

} // namespace
