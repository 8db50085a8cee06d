/*
 * Checks the heat sink calculator, whose options find the heatsink-to-ambient resistance, the
 * junction and heatsink temperatures, or the maximum power. The calculations share one relation,
 * in which a temperature difference equals power times the sum of the thermal resistances. Cases
 * that fit a table go through checkCases(); the others open an option, enter values button by
 * button and read the results after single changes. Signs, zeros and impossible values get the
 * closest attention, because a result must then be emptied or replaced by words.
 */
#include "OptionCalculatorFixture.h"

#include "RawValueEntry.h"

#include "platform/Frame.h"
#include "shell/ShellState.h"
#include "toolbox/TB_Heatsink.h"

namespace {

class TB_HeatsinkTest : public OptionCalculatorFixture<TB_Heatsink> {
protected:
    TB_HeatsinkTest() : OptionCalculatorFixture("TB_Heatsink") {}
};

TEST_F(TB_HeatsinkTest, EachCalculationWorksItsExample)
{
    // Option 0 gives (150 - 40) / 15 - 2 - 0.5 - 1 = 3.83, and the last row shows that a sixth
    // value not entered counts as 0, for 4.83. Option 1 gives 30 + 5 × (2 + 25) = 165 and 30 + 5 ×
    // 25 = 155. Option 2 gives (145 - 25) / (3 + 2 + 1 + 14.2) = 5.94 W.
    checkCases({
        {0, {"150", "40", "15", "2", "0.5", "1"}, {"150\u00B0C", "40\u00B0C", "15W", "2\u00B0C/W", "0.50\u00B0C/W", "1\u00B0C/W"},
         {"Heatsink to ambient thermal resistance"}, {"3.83\u00B0C/W"}},
        {1, {"2", "25", "5", "30"}, {"2\u00B0C/W", "25\u00B0C/W", "5W", "30\u00B0C"},
         {"Junction temperature Tj  \u00B0C", "Heatsink temperature Tha \u00B0C"}, {"165\u00B0C", "155\u00B0C"}},
        {2, {"145", "25", "3", "2", "1", "14.2"}, {}, {"Maximum Power dissipation P"}, {"5.94W"}},
        {0, {"150", "40", "15", "2", "0.5"}, {}, {}, {"4.83\u00B0C/W"}},
    });
}

// 0 °C is a temperature like any other, and a result never outlives the
// values it came from.
TEST_F(TB_HeatsinkTest, ZeroDegreesCountsAndNoResultStaysBehind)
{
    openOn(1);
    const QStringList entries = {"2", "25", "5", "0"};
    for (int button = 0; button < entries.size(); ++button)
        enter(button, entries[button]);
    EXPECT_EQ(inputLabel(3), QStringLiteral("0\u00B0C"));
    // An ambient of 0 must not pass for a missing value: 0 + 5 × 27 = 135 and 0 + 5 × 25 = 125.
    EXPECT_EQ(result(0), QStringLiteral("135\u00B0C"));
    EXPECT_EQ(result(1), QStringLiteral("125\u00B0C"));
    enter(3, QStringLiteral("20"));
    EXPECT_EQ(result(0), QStringLiteral("155\u00B0C"));
    pressButton(2);
    ASSERT_TRUE(acceptRawEntry(registry(), QStringLiteral("0")));
    EXPECT_TRUE(result(0).isEmpty()) << "no power: no result, not the last one";
    EXPECT_TRUE(result(1).isEmpty());
}

TEST_F(TB_HeatsinkTest, SignsByPairAndResultsAwaitingPower)
{
    openOn(0);
    enter(0, QStringLiteral("-20"));
    // The junction temperature keeps its sign and is shown in brackets, while the same entry for
    // the ambient temperature is taken by magnitude.
    EXPECT_EQ(window->JunctionTemperatureTj, -20.0);
    EXPECT_EQ(inputLabel(0), QStringLiteral("(-20)\u00B0C"));
    enter(1, QStringLiteral("-20"));
    EXPECT_EQ(window->AmbientTemperatureTa, 20.0);
    EXPECT_EQ(inputLabel(1), QStringLiteral("20\u00B0C"));
    enter(0, QStringLiteral("150"));
    enter(3, QStringLiteral("2"));
    enter(4, QStringLiteral("0.5"));
    EXPECT_TRUE(result(0).isEmpty()) << "P still missing";
    enter(2, QStringLiteral("10"));
    // (150 - 20) / 10 - 2 - 0.5 = 10.5, worked with the ambient stored as 20.
    EXPECT_EQ(result(0), QStringLiteral("10.50\u00B0C/W"));
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("10.5\u00B0C/W"));
}

// Thermal resistances that cancel (a negative entry where the sign is kept)
// leave no divisor: the result says so instead of showing 0 W.
TEST_F(TB_HeatsinkTest, ACancellingChainHasNoMaximumPower)
{
    openOn(2);
    // The four resistances add up to 2 + 3 - 10 + 5 = 0. Changing -10 to 1 makes the sum 11, and
    // 80 / 11 = 7.27 W.
    const QStringList entries = {"100", "20", "2", "3", "-10", "5"};
    for (int button = 0; button < entries.size(); ++button)
        enter(button, entries[button]);
    EXPECT_EQ(inputLabel(4), QStringLiteral("(-10)\u00B0C/W"));
    EXPECT_EQ(result(0), QStringLiteral("undefined"));
    enter(4, QStringLiteral("1"));
    EXPECT_EQ(result(0), QStringLiteral("7.27W"));
}

// Values that no heat sink can meet say so, rather than showing a negative
// thermal resistance or a power without its sign.
TEST_F(TB_HeatsinkTest, ValuesBeyondAnyHeatSinkSaySo)
{
    checkCases({
        {0, {"150", "40", "15", "2", "0.5", "6"}, {}, {}, {"No heat sink meets these values."}},
        {2, {"25", "145", "3", "2", "1", "14.2"}, {}, {}, {"No safe power at these values."}},
    });
}

TEST_F(TB_HeatsinkTest, OptionsRebuildTheWindowAndTheNotes)
{
    open();
    EXPECT_TRUE(window->SelectOption(0)->value());
    EXPECT_EQ(resultName(0), QStringLiteral("Heatsink to ambient thermal resistance"));
    EXPECT_FALSE(window->Resultvalue(1)->isVisible());
    EXPECT_EQ(ToolbarStateByForm[0], 4);
    EXPECT_EQ(ToolbarFlag3, -1);
    enter(0, QStringLiteral("100"));
    window->SelectOption(1)->click();
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Junction and heatsink temperatures."));
    // isVisible() needs the parents on screen too, so this also relies on open() having shown the
    // window.
    EXPECT_TRUE(window->Resultvalue(1)->isVisible());
    EXPECT_FALSE(window->SelectButton(4)->isVisible());
    const QStringList captions = {"\u00D8jc", "\u00D8ca", "P", "Ta"};
    for (int button = 0; button < captions.size(); ++button)
        EXPECT_EQ(window->SelectButton(button)->caption(), captions[button]);
    // The 100 entered under the first option must not carry over into the next calculation,
    // neither in the field nor in its label.
    EXPECT_EQ(window->JunctionTemperatureTj, 0.0);
    EXPECT_TRUE(inputLabel(0).isEmpty());
    window->TheoryButton();
    EXPECT_FALSE(TheoryText1.isEmpty());
    EXPECT_FALSE(TheoryText4.isEmpty());
    EXPECT_TRUE(TheoryText4.contains(QStringLiteral("fan")));
}

} // namespace
