/*
 * Checks the DC power window, which works the dissipated power from one of three known pairs:
 * voltage and current, voltage and resistance, or current and resistance. Clicking an option
 * decides what buttons 0 and 1 ask for and clears the earlier values. Entering both values then
 * fills the power, which is checked as a number and as text. Zero, negative and missing entries
 * are followed through to the result, which goes empty when there is nothing to work out.
 */
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_DCpower.h"

namespace {

class TB_DCpowerTest : public DcCalculatorFixture<TB_DCpower> {
protected:
    TB_DCpowerTest() : DcCalculatorFixture("TB_DCpower") {}
};

TEST_F(TB_DCpowerTest, OpensOnVoltageAndCurrent)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("DC Power."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Known values. "));
    // A doubled ampersand shows as one "&".
    EXPECT_EQ(window->SelectOption(0)->caption(), QStringLiteral("Voltage & Current"));
    EXPECT_EQ(window->SelectOption(2)->caption(), QStringLiteral("Current & Resistance"));
    EXPECT_EQ(window->SelectOption(1)->width() * 15, 2175);
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("To find Dissipated Power."));
    EXPECT_EQ(pictureTexts(window),
              (QStringList{"Power = V \u00D7 I", "V = Applied Voltage.", "I = Circuit Current."}));
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
    EXPECT_TRUE(result(0).isEmpty());
}

// Every known pair gives the power under the same frame caption and name.
struct PowerCase {
    // Adds the unformatted power to the common option case, so the arithmetic is checked apart
    // from the rounding and unit of the shown text.
    CalculatorOptionCase option;
    double power;
};

// The powers are 250 × 0.125 = 31.25 W, 500² / 250 = 1000 W and 0.0125² × 5600 = 0.875 W.
const PowerCase powerCases[] = {
    {{0, "To find Dissipated Power.", {"Voltage", "Current"}, {"Positive Voltage.", "Current."},
      {"Power = V \u00D7 I", "V = Applied Voltage.", "I = Circuit Current."}, "V = 250V : I = 125mA.",
      {"250", "0.125"}, {"250V", "125mA"}, "Power Rating", "31.25W", "31.25W"},
     31.25},
    {{1, "To find Dissipated Power.", {"Applied Voltage", "Resistance"}, {"Positive Voltage.", "Resistance."},
      {"Power =", "V\u00B2", "R", "V = Applied Voltage.", "R = Resistance Value."}, "V = 500V : R =  250ohms.",
      {"500", "250"}, {"500V", "250R"}, "Power Rating", "1kW", "1000W"},
     1000},
    {{2, "To find Dissipated Power.", {"Current", "Resistance"}, {"Current.", "Resistance."},
      {"Power = I\u00B2 \u00D7 R", "I = Circuit current.", "R = Resistance Value."}, "I = 12.5mA. : R = 5.6kOhms.",
      {"0.0125", "5600"}, {"12.50mA", "5.60k"}, "Power Rating", "875mW", "0.875W"},
     0.875},
};

TEST_F(TB_DCpowerTest, EachKnownPairGivesThePower)
{
    open();
    for (const PowerCase& c : powerCases) {
        // The frame caption is the same for every pair, so the option number is what tells a
        // failing case apart.
        SCOPED_TRACE(c.option.option);
        chooseOption(c.option);
        enterOptionValues(c.option);
        EXPECT_DOUBLE_EQ(window->Power, c.power);
    }
}

TEST_F(TB_DCpowerTest, ChangingThePairKeepsTheResultName)
{
    open();
    enter(0, QStringLiteral("10"));
    enter(1, QStringLiteral("2"));
    // A result has to be worked first, because the window opens with the name "Result" and the new
    // name comes with the first power.
    ASSERT_EQ(result(0), QStringLiteral("20W"));

    window->SelectOption(1)->click();
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_TRUE(inputLabel(1).isEmpty());
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_EQ(resultName(0), QStringLiteral("Power Rating"));
    // One sum covers the four fields: the 10 V, 2 A and 20 W from before are all positive, so
    // leftovers could not cancel to zero.
    EXPECT_EQ(window->Voltage + window->Current + window->Resistance + window->Power, 0.0);
}

TEST_F(TB_DCpowerTest, MissingAndZeroValues)
{
    open();
    window->SelectOption(1)->click();
    // A resistance not yet entered empties the result ...
    enter(0, QStringLiteral("10"));
    EXPECT_TRUE(result(0).isEmpty());
    // ... a zero one cannot: it arrives as 1 ohm.
    enter(1, QStringLiteral("0"));
    EXPECT_EQ(messageBoxes().messages().size(), 1);
    // 10² / 1 = 100 W, and the one message tells of the replaced zero. With 4 ohms below, the same
    // voltage gives 100 / 4 = 25 W.
    EXPECT_EQ(result(0), QStringLiteral("100W"));
    // A negative resistance counts as its magnitude.
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("-4")));
    EXPECT_EQ(inputLabel(1), QStringLiteral("4R"));
    EXPECT_EQ(result(0), QStringLiteral("25W"));

    // A zero current passes through and empties the result.
    window->SelectOption(2)->click();
    // The resistance goes in first, so the empty result comes from the zero current and not from a
    // missing value.
    enter(1, QStringLiteral("100"));
    enter(0, QStringLiteral("0"));
    EXPECT_TRUE(result(0).isEmpty());
    // The count is still the one from the zero resistance: a zero current adds no message.
    EXPECT_EQ(messageBoxes().messages().size(), 1);
}

TEST_F(TB_DCpowerTest, AwkwardEntriesNeverBreakTheWindow)
{
    open();
    for (int option = 0; option < 3; ++option) {
        window->SelectOption(option)->click();
        enterAwkwardValues({0, 1});
        window->formatting->click();
        expectNoBrokenNumbers();
        // The second press puts the format back, so each option begins in the same one.
        window->formatting->click();
    }
}

} // namespace
