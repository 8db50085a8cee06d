/*
 * Exercises the op-amp calculator windows by entering values through their numbered buttons and
 * reading back labels and result rows. The difference and inverting windows run tables of entry
 * cases through checkCases, so a check placed after a table sees the window as its last row left
 * it. The summing window offers a count of inputs instead of options, and its tests build one sum
 * step by step, each expected result depending on the entries before it.
 */
#include "OptionCalculatorFixture.h"

#include "platform/ComboBox.h"
#include "platform/Frame.h"
#include "toolbox/TB_Diff.h"
#include "toolbox/TB_Invert.h"
#include "toolbox/TB_Summ.h"

namespace {

class TB_DiffTest : public OptionCalculatorFixture<TB_Diff> {
protected:
    TB_DiffTest() : OptionCalculatorFixture("TB_Diff") {}
};

class TB_InvertTest : public OptionCalculatorFixture<TB_Invert> {
protected:
    TB_InvertTest() : OptionCalculatorFixture("TB_Invert") {}
};

// Derives from the plain DC fixture, since this window is driven by its count list and has no use
// for openOn or checkCases.
class TB_SummTest : public DcCalculatorFixture<TB_Summ> {
protected:
    TB_SummTest() : DcCalculatorFixture("TB_Summ") {}

    // The list starts at two inputs, so its index is the count less 2: four inputs are index 2.
    void chooseCount(int count) { window->Combo1->setListIndex(count - 2); }
};

// ---- Difference, integrator, differentiator -------------------------------------

TEST_F(TB_DiffTest, EachCircuitWorksItsExample)
{
    const QStringList rate = {"Input voltage Vin", "Time t", "Resistor R", "Capacitor C"};
    // Rows 3 and 4 follow from RC, with the capacitor entered in microfarads. Integrator: 200k x
    // 1nF = 0.2ms, so 0.5V over 5ms moves the output by -0.5 x 5 / 0.2 = -12.5V, or -2.5V per ms.
    // Differentiator: 10k x 10µF = 0.1s, and 5V in 200µs is 25000V/s, giving -2500V, or -12500V
    // per ms. An empty list in a row leaves those texts unchecked.
    checkCases({
        {0, {"10000", "20000", "0.3", "0.3"}, {}, {}, {"0V"}},
        {0, {"10000", "10000", "0.6", "0.2"}, {"10k", "10k", "600mV", "200mV"}, {"Voltage difference \u00D7 Av"},
         {"-400mV"}},
        {1, {"0.5", "0.005", "200000", "0.001"}, {"500mV", "5ms", "200k", "1nF"}, {"dVout", "Slope"},
         {"-12.50V", "-2.50V/ms"}},
        {2, {"5", "0.0002", "10000", "10"}, {"5V", "200\u00B5s", "10k", "10\u00B5F"}, {"dVout", "Slope"},
         {"-2.50kV", "-12.50kV/ms"}},
    });
    for (int button = 0; button < 4; ++button)
        EXPECT_EQ(window->SelectButton(button)->caption(), rate[button]);
    // The window still holds the last row, so the same two results must now read without the kilo
    // prefix.
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("-2500V"));
    EXPECT_EQ(result(1), QStringLiteral("-12500V/ms"));
    EXPECT_EQ(inputLabel(0), QStringLiteral("5V")) << "the toggle reformats only the results";
}

// 0 V is a valid input of a difference amplifier: with one input at 0 V
// the other alone gives the output.
TEST_F(TB_DiffTest, OneInputAtZeroVolts)
{
    openOn(0);
    enterEach({QStringLiteral("1000"), QStringLiteral("2000")});
    EXPECT_TRUE(result(0).isEmpty()) << "no input voltage yet";
    // Button 3 feeds the non-inverted input: 0.5V x 2000 / 1000 = 1V. The equal voltage on button
    // 2 then cancels it to 0V.
    enter(3, QStringLiteral("0.5"));
    EXPECT_EQ(result(0), QStringLiteral("1V"));
    enter(2, QStringLiteral("0.5"));
    EXPECT_EQ(result(0), QStringLiteral("0V"));
}

TEST_F(TB_DiffTest, OptionsShowTheirResultRowsAndForgetTheValues)
{
    open();
    EXPECT_FALSE(window->Resultvalue(1)->isVisible());
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("difference between Input Voltages."));
    window->SelectOption(1)->click();
    EXPECT_TRUE(window->Resultvalue(1)->isVisible());
    enterEach({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("1")});
    EXPECT_FALSE(result(1).isEmpty());
    window->SelectOption(2)->click();
    EXPECT_TRUE(resultName(0).isEmpty());
    EXPECT_TRUE(result(1).isEmpty());
    // The values entered above were all positive, so one left behind could not be cancelled by
    // another in this sum.
    EXPECT_EQ(window->ResistorR + window->CapacitorC + window->TimeT + window->VoltageVin, 0.0);
    // Changing the option blanked the result names; pressing a value button must bring them back
    // before any new value is accepted.
    ASSERT_TRUE(pressButton(0));
    EXPECT_EQ(resultName(1), QStringLiteral("Slope")) << "the value button computes first";
    valueEntry().pressCancel();
}

// ---- Inverting and non-inverting --------------------------------------------------

TEST_F(TB_InvertTest, GainsAndOutputs)
{
    // Inverting gain is -Rf/R1: 100k / 10k gives -10, and 0.2V becomes -2V. Non-inverting gain is
    // 1 + Rf/R1: 1 + 2M / 100k = 21, giving 4.2V. Negative gains are shown in brackets, negative
    // voltages are not.
    checkCases({
        {0, {"10000", "100000", "0.2"}, {"10k", "100k", "200mV"}, {"Voltage gain -Av", "Voltage output "},
         {"(-10)", "-2V"}},
        {1, {"100000", "2000000", "0.2"}, {"100k", "2M", "200mV"}, {"Voltage gain Av", "Voltage output "},
         {"21", "4.20V"}},
        {0, {"3000", "10000", "1"}, {}, {}, {"(-3.33)", "-3.33V"}},
    });
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("(-3.333333)"));
    EXPECT_EQ(result(1), QStringLiteral("-3.333333V"));
}

// Without a feedback resistor a non-inverting stage follows its input:
// gain 1.  The inverting stage still needs Rf.
TEST_F(TB_InvertTest, AFollowerHasGainOne)
{
    openOn(1);
    enter(0, QStringLiteral("1000"));
    // Button 1, the feedback resistor, is skipped on purpose: an Rf of zero leaves 1 + 0 / 1000 =
    // 1.
    enter(2, QStringLiteral("1.5"));
    EXPECT_EQ(result(0), QStringLiteral("1"));
    EXPECT_EQ(result(1), QStringLiteral("1.50V"));
    window->SelectOption(0)->click();
    // R1 and the input are entered again after the change of option, so the missing Rf alone
    // accounts for the blank results.
    enter(0, QStringLiteral("1000"));
    enter(2, QStringLiteral("1.5"));
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_TRUE(result(1).isEmpty());
    EXPECT_EQ(resultName(0), QStringLiteral("Voltage gain -Av"));
}

// ---- Summing amplifier -------------------------------------------------------------

TEST_F(TB_SummTest, TheExampleAndTheCounts)
{
    open();
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Sum of Input Voltages."));
    EXPECT_EQ(window->InputCount, 2);
    EXPECT_EQ(resultName(0), QStringLiteral("Voltage Output "));
    // With nothing entered the sum is zero, but the minus sign of the inverting stage is still
    // shown.
    EXPECT_EQ(result(0), QStringLiteral("-0V"));
    EXPECT_FALSE(window->SelectButton(3)->isVisible());
    EXPECT_TRUE(window->SelectButton(5)->isVisible());
    // Buttons 1 and 2 take the input resistors, 5 takes Rf, and 6 and 7 take the voltages. The
    // terms are 1.1 x 10k / 2k = 5.5 and 2.2 x 10k / 5k = 4.4, hence -9.90V.
    const struct {
        int button;
        const char* entry;
        const char* label;
    } entries[] = {{1, "2000", "2k"}, {2, "5000", "5k"}, {5, "10000", "10k"}, {6, "1.1", "1.10V"}, {7, "2.2", "2.20V"}};
    for (const auto& e : entries) {
        enter(e.button, QString::fromLatin1(e.entry));
        EXPECT_EQ(window->InputLabel(e.button)->caption(), QString::fromLatin1(e.label));
    }
    EXPECT_EQ(result(0), QStringLiteral("-9.90V"));
    chooseCount(3);
    EXPECT_TRUE(window->SelectButton(8)->isVisible());
    enter(8, QStringLiteral("5"));
    EXPECT_EQ(result(0), QStringLiteral("-9.90V")) << "no R3: the third input adds nothing";
    // R3 equals Rf, so the waiting 5V now counts in full: 9.9 + 5 = 14.9.
    enter(3, QStringLiteral("10000"));
    EXPECT_EQ(result(0), QStringLiteral("-14.90V"));
    chooseCount(2);
    EXPECT_EQ(result(0), QStringLiteral("-9.90V"));
    // The third input returns with its values, while the fourth has none and adds nothing.
    chooseCount(4);
    EXPECT_EQ(window->InputLabel(8)->caption(), QStringLiteral("5V")) << "hidden values are kept";
    EXPECT_EQ(result(0), QStringLiteral("-14.90V"));
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("-14.9V"));
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("2k"));
}

// A negative input voltage adds a negative term: -2 V through Rf/R1 = 5
// gives a positive output.
TEST_F(TB_SummTest, NegativeInputsKeepTheirSign)
{
    open();
    enter(1, QStringLiteral("2000"));
    enter(5, QStringLiteral("10000"));
    enter(6, QStringLiteral("-2"));
    EXPECT_EQ(window->InputLabel(6)->caption(), QStringLiteral("-2V"));
    // The voltages are stored from index 1, so button 6 fills SummingVoltages[1], sign included.
    EXPECT_EQ(window->SummingVoltages[1], -2.0);
    EXPECT_EQ(result(0), QStringLiteral("10V"));
    const QStringList figure = pictureTexts(window);
    EXPECT_TRUE(figure.contains(QStringLiteral(". . . . .")));
    EXPECT_TRUE(figure.contains(QStringLiteral("Negative sign indicates phase inverted output.")));
}

} // namespace
