/*
 * Tests the window that expresses voltage, current and power ratios in decibels. Voltage and
 * current ratios take an input and output value with their impedances, while the power ratio needs
 * just two powers. The result name carries the direction, gain or loss, and the value only the
 * size, so the two are checked together. Choosing a ratio clears the earlier entries, which lets
 * one test move through several ratios.
 */
#include "support/Timing.h"
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_RatioVip.h"

namespace {

class TB_RatioVipTest : public DcCalculatorFixture<TB_RatioVip> {
protected:
    TB_RatioVipTest() : DcCalculatorFixture("TB_RatioVip") {}

    // Enters one value per shown row, in row order.
    void enterRows(const QStringList& entries)
    {
        // A list shorter than the shown rows leaves the remaining rows empty, which is how a test
        // holds back the output impedance.
        for (int row = 0; row < entries.size(); ++row)
            enter(row, entries[row]);
    }
};

// Each quantity with its worked example entered.
const CalculatorOptionCase ratioCases[] = {
    {0, "Voltage Ratio Decibels.", {"Voltage Vin", "Input impedance", "Voltage Vout", "Output impedance"},
     {"Positive Voltage.", "Resistance.", "Positive Voltage.", "Resistance."},
     {"dB = 20 log", "Vout", "Rin", "Vin", "Rout", "Vin = Input voltage.", "Vout = Output voltage.",
      "Rin = Input impedance.", "Rout = Output impedance."},
     "Vin =  .2V : Rin =  10kOhms : Vout =  5V : Rout =  5Ohms.", {"0.2", "10000", "5", "5"},
     {"200mV", "10k", "5V", "5R"}, "Voltage Gain", "60.97dB", "60.9691dB"},
    {1, "Current Ratio Decibels.", {"Current Iin", "Input impedance", "Current Iout", "Output impedance"},
     {"Current.", "Resistance.", "Current.", "Resistance."},
     {"dB = 20 log", "Iout", "Rout", "Iin", "Rin", "Iin = Input current.", "Iout = Output current.",
      "Rin = Input impedance.", "Rout = Output impedance."},
     "Iin =  .2mA : Rin =  10kOhms : Iout =  10mA : Rout =  75Ohms.", {"0.0002", "10000", "0.01", "75"},
     {"200\u00B5A", "10k", "10mA", "75R"}, "Current Gain", "12.73dB", "12.73001dB"},
    {2, "Power Ratio Decibels.", {"Power Pin", "Power Pout"}, {"Power.", "Power."},
     {"dB = 10 log", "Pout", "Pin", "Pout = Output power.", "Pin = Input power."}, "Pin = 200mW : Pout = 5W.",
     {"0.2", "5"}, {"200mW", "5W"}, "Power Gain", "13.98dB", "13.9794dB"},
};

TEST_F(TB_RatioVipTest, OpensOnTheVoltageRatio)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Voltage, Current and Power Ratios."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Ratio."));
    // The extra parentheses are needed: braces do not stop the preprocessor from splitting macro
    // arguments at their commas.
    EXPECT_EQ((QStringList{window->SelectOption(0)->caption(), window->SelectOption(1)->caption(),
                           window->SelectOption(2)->caption()}),
              (QStringList{"Voltage", "Current", "Power"}));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Voltage Ratio Decibels."));
    // The first table case is also the opening state, so both tests share one list of drawn texts.
    EXPECT_EQ(pictureTexts(window), ratioCases[0].figure);
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
    EXPECT_TRUE(result(0).isEmpty());
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(window->InputLabel(row)->isVisibleTo(window)) << row;
}

TEST_F(TB_RatioVipTest, EachRatioWorksItsExample)
{
    open();
    for (const CalculatorOptionCase& c : ratioCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        // The "Result" heading of the opened window is gone once a ratio is chosen, and the name
        // stays blank until a value is entered.
        EXPECT_TRUE(resultName(0).isEmpty());
        // The power ratio shows two rows, the others four.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(window->SelectButton(row)->isVisibleTo(window), row < c.buttons.size()) << row;
        // Voltage: 20 log(5 / 0.2) = 27.96dB plus 10 log(10000 / 5) = 33.01dB gives 60.97dB.
        // Current: 20 log(0.01 / 0.0002) = 33.98dB plus 10 log(75 / 10000) = -21.25dB gives
        // 12.73dB, the resistances being the other way up. Power: 10 log(5 / 0.2) = 13.98dB.
        enterOptionValues(c);
    }
}

TEST_F(TB_RatioVipTest, LossesAndTheImpedanceCorrection)
{
    open();
    window->SelectOption(2)->click();
    // Output over input is 0.2 / 5 = 0.04, and 10 log 0.04 = -13.98dB; the sign moves into the
    // word "Loss".
    enterRows({"5", "0.2"}); // the example powers swapped
    // The caption gives the direction, the value the size: no negative loss.
    EXPECT_EQ(resultName(0), QStringLiteral("Power Loss"));
    EXPECT_EQ(result(0), QStringLiteral("13.98dB"));
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("13.9794dB"));
    window->formatting->click();
    // The input power of 5 is still entered, so the ratio becomes 1. Exactly 0dB falls on the loss
    // side.
    enter(1, QStringLiteral("5"));
    EXPECT_EQ(resultName(0), QStringLiteral("Power Loss")) << "0 dB is no gain";
    EXPECT_EQ(result(0), QStringLiteral("0dB"));

    // Equal voltages into a quarter of the input impedance: a gain of 6.02 dB.
    window->SelectOption(0)->click();
    // The voltage term is 20 log 1 = 0, so the whole result is the correction 10 log(400 / 100) =
    // 6.02dB.
    enterRows({"1", "400", "1", "100"});
    EXPECT_EQ(resultName(0), QStringLiteral("Voltage Gain"));
    EXPECT_EQ(result(0), QStringLiteral("6.02dB"));
}

TEST_F(TB_RatioVipTest, ChoosingARatioStartsAfresh)
{
    open();
    enterRows({"1", "400", "1", "100"});
    window->SelectOption(2)->click();
    // The entries were all positive, so a zero sum means that each of the four is cleared.
    EXPECT_EQ(window->Vin + window->Vout + window->Rin + window->Rout, 0.0);
    EXPECT_TRUE(resultName(0).isEmpty());
    window->SelectOption(0)->click();
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(inputLabel(row).isEmpty()) << row;
    enterRows({"1", "400", "1"});
    // With the output impedance missing the direction is unknown, so the name stops after "Voltage
    // ".
    EXPECT_EQ(resultName(0), QStringLiteral("Voltage "));
    EXPECT_TRUE(result(0).isEmpty());
}

TEST_F(TB_RatioVipTest, ValuesAreTakenAsTheirSize)
{
    open();
    window->SelectOption(1)->click();
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("-0.001")));
    // The minus sign is dropped from the stored value itself, not only from the label, so the
    // calculation works with the size.
    EXPECT_DOUBLE_EQ(window->Iin, 0.001);
    EXPECT_EQ(inputLabel(0), QStringLiteral("1mA"));
    enterAwkwardValues({0, 1, 2, 3});
}

TEST_F(TB_RatioVipTest, RedrawsQuickly)
{
    open();
    enterRows({"1", "400", "1", "100"});
    // Timed while all four values are entered; the option call below it clears them for the new
    // ratio.
    EXPECT_LT(bestMilliseconds([&] { window->Proc_1(); }), timeLimit(5.0));
    EXPECT_LT(bestMilliseconds([&] { window->SelectOption_Click(1); }), timeLimit(5.0));
}

} // namespace
