/*
 * Tests the RL power window, which works out true, apparent or reactive power from current,
 * resistance, inductance and frequency. Each test opens the window, picks a quantity and enters
 * values by row, and the results are read once enough values are in. The reactive choice fills
 * three result rows, the applied voltage, the phase angle and the reactive power, so its further
 * rows are checked apart from the table.
 */
#include "DcCalculatorFixture.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_RLpower.h"

namespace {

class TB_RLpowerTest : public DcCalculatorFixture<TB_RLpower> {
protected:
    TB_RLpowerTest() : DcCalculatorFixture("TB_RLpower") {}
};

// Row order shared by the two four-value cases; their typed values and labels must follow it. True
// power has its own order, with the current first.
const QStringList buttons{"Frequency F", "Inductance L", "Resistance R", "RMS Current I"};
const QStringList kinds{"Frequency.", "Inductance.", "Resistance.", "Current."};

// True: 0.02² × 1000 = 0.4W. Apparent: XL = 2 × pi × 5000 × 0.25 = 7854 ohms, Z = 7917.4 ohms, and
// 0.02² × Z = 3.167VA. Reactive: XL = 942.48 ohms and Z = 1374.1 ohms, so the voltage is 0.02 × Z
// = 27.48V.
const CalculatorOptionCase powerCases[] = {
    {0, "True Power.", {"RMS Current I", "Resistance R"}, {"Current.", "Resistance."}, {"True power = I\u00B2 \u00D7 R"},
     "I = 20mA : R = 1kOhms", {"0.02", "1000"}, {"20mA", "1k"}, "True Power ", "400mW", "0.4W"},
    {1, "Apparent Power.", buttons, kinds,
     {"Apparent power =", "(VL\u00B2 + VR\u00B2)", "\u00D7 I", "I is the total current through R and L."},
     "Freq = 5kHz : L = 250mH : R = 1kOhms : Irms = 20mA", {"5000", "0.25", "1000", "0.02"},
     {"5kHz", "250mH", "1k", "20mA"}, "Apparent power ", "3.17VA", "3.166955VA"},
    {2, "Reactive Power.", buttons, kinds,
     {"Reactive power = SIN \u00D8 \u00D7 V \u00D7 I", "I is the total current through R and L.",
      "V is the voltage across R and L."},
     "Freq = 1.5kHz : L = 100mH : R = 1kOhms : Irms = 20mA", {"1500", "0.1", "1000", "0.02"},
     {"1.50kHz", "100mH", "1k", "20mA"}, "Applied voltage", "27.48V", "27.48283V"},
};

TEST_F(TB_RLpowerTest, EachQuantityWorksItsExample)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Power Factors in RL Circuit."));
    for (const CalculatorOptionCase& c : powerCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        EXPECT_TRUE(resultName(0).isEmpty());
        enterOptionValues(c);
    }
    // These rows still hold the last case of the table, so reactive power must stay last. The
    // angle is atan(942.48 / 1000) = 43.30 degrees and the power 0.02² × 942.48 = 0.37699var.
    EXPECT_EQ(result(1), QStringLiteral("43.30\u00B0"));
    EXPECT_EQ(result(2), QStringLiteral("376.99mvar"));
}

TEST_F(TB_RLpowerTest, NotesAreNinePoint)
{
    open();
    window->SelectOption(1)->click();
    // The note about the total current is the last text drawn for apparent power, hence the last
    // log entry.
    EXPECT_EQ(window->Picture1->textLog().last().pointSize, 9.0);
}

// Unlike the RC window, the true and the apparent power wait for R.
TEST_F(TB_RLpowerTest, PowersWaitForTheResistance)
{
    open();
    enter(0, QStringLiteral("0.02"));
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_EQ(resultName(0), QStringLiteral("True Power "));

    window->SelectOption(1)->click();
    enter(0, QStringLiteral("5000"));
    enter(1, QStringLiteral("0.25"));
    // Row 2, the resistance, is skipped on purpose and entered last, which completes the result.
    enter(3, QStringLiteral("0.02"));
    EXPECT_TRUE(result(0).isEmpty());
    enter(2, QStringLiteral("1000"));
    EXPECT_EQ(result(0), QStringLiteral("3.17VA"));
}

TEST_F(TB_RLpowerTest, NegativeCurrentGivesPositivePowers)
{
    open();
    window->SelectOption(2)->click();
    enter(0, QStringLiteral("1500"));
    enter(1, QStringLiteral("0.1"));
    enter(2, QStringLiteral("1000"));
    enterNegative(3, QStringLiteral("0.02"));
    EXPECT_EQ(result(0), QStringLiteral("27.48V"));
    EXPECT_EQ(result(1), QStringLiteral("43.30\u00B0"));
    // The power goes with the square of the current, so the sign drops out; the voltage is shown
    // as a size.
    EXPECT_EQ(result(2), QStringLiteral("376.99mvar"));
}

TEST_F(TB_RLpowerTest, AwkwardEntriesNeverBreakTheWindow)
{
    open();
    for (int quantity = 0; quantity < 3; ++quantity) {
        window->SelectOption(quantity)->click();
        // True power has two rows, the other quantities four.
        enterAwkwardValues(quantity == 0 ? QList<int>{0, 1} : QList<int>{0, 1, 2, 3});
        window->formatting->click();
        expectNoBrokenNumbers();
        window->formatting->click();
    }
}

} // namespace
