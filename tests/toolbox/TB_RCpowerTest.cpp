/*
 * Tests the window for power in a series RC circuit: true power I² × R, apparent power I² × Z, and
 * reactive power with its applied voltage and phase angle. True power uses two input rows and one
 * result row, while reactive power uses four and three. The current sits in row 0 for true power
 * but in row 3 for the other two, so entries depend on the chosen option. Beyond the worked
 * examples, the tests fix which values each result waits for, how signs are treated, and what a
 * change of option clears or hides.
 */
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_RCpower.h"

namespace {

class TB_RCpowerTest : public DcCalculatorFixture<TB_RCpower> {
protected:
    TB_RCpowerTest() : DcCalculatorFixture("TB_RCpower") {}

};

// Apparent and reactive power take the same four inputs in the same order, so both cases share
// these lists. They are defined before the table, which copies them.
const QStringList buttons{"Frequency F", "Capacitance C", "Resistance R", "RMS Current I"};
const QStringList kinds{"Frequency.", "Capacitance.", "Resistance.", "Current."};

const CalculatorOptionCase powerCases[] = {
    {0, "True Power.", {"RMS Current I", "Resistance R"}, {"Current.", "Resistance."}, {"True power = I\u00B2 \u00D7 R"},
     "I = 20mA : R = 1kOhms", {"0.02", "1000"}, {"20mA", "1k"}, "True Power ", "400mW", "0.4W",
     false /* shown from the first value */},
    {1, "Apparent Power.", buttons, kinds,
     {"Apparent power =", "(VC\u00B2 + VR\u00B2)", "\u00D7 I", "I is the total current through R and C."},
     "Freq = 5kHz : C = 100nF : R = 1kOhms : Irms = 20mA", {"5000", "0.1", "1000", "0.02"},
     {"5kHz", "100nF", "1k", "20mA"}, "Apparent power ", "419.78mVA", "0.4197754VA"},
    {2, "Reactive Power.", buttons, kinds,
     {"Reactive power = SIN \u00D8 \u00D7 V \u00D7 I", "I is the total current through R and C.",
      "V is the voltage across R and C."},
     "Freq = 1.5kHz : C = 470nF : R = 1kOhms : Irms = 20mA", {"1500", "0.47", "1000", "0.02"},
     {"1.50kHz", "470nF", "1k", "20mA"}, "Applied voltage", "20.50V", "20.50331V"},
};

TEST_F(TB_RCpowerTest, EachQuantityWorksItsExample)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Power Factors in RC Circuit."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Select."));
    for (const CalculatorOptionCase& c : powerCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        EXPECT_TRUE(resultName(0).isEmpty()) << "the result row is empty, caption included";
        // Only the reactive power shows its three result rows.
        EXPECT_EQ(window->Resultvalue(2)->isVisibleTo(window), c.option == 2);
        enterOptionValues(c);
    }
    // Reactive power is the last case, so its second and third rows are still on show. The angle
    // is atan(225.8 / 1000) = 12.72°, and the power is 0.02² × 225.8 = 90.30mvar.
    EXPECT_EQ(resultName(1), QStringLiteral("Phase angle"));
    EXPECT_EQ(result(1), QStringLiteral("12.72\u00B0"));
    EXPECT_EQ(resultName(2), QStringLiteral("Reactive Power "));
    EXPECT_EQ(result(2), QStringLiteral("90.30mvar"));
    // Reactive power reads in var in the plain form too.
    window->formatting->click();
    EXPECT_TRUE(result(2).endsWith(QStringLiteral("var"))) << result(2).toStdString();
    // The start and the unit are compared separately, which leaves the number of further decimals
    // open.
    EXPECT_TRUE(result(2).startsWith(QStringLiteral("0.0903"))) << result(2).toStdString();
}

// The notes are a point smaller than the formula.
TEST_F(TB_RCpowerTest, NotesAreEightPoint)
{
    open();
    window->SelectOption(2)->click();
    const auto& log = window->Picture1->textLog();
    ASSERT_GE(log.size(), 3);
    // The two notes are the last texts printed, so the third from the end is the formula.
    EXPECT_EQ(log[log.size() - 3].pointSize, 9.0);
    EXPECT_EQ(log.last().pointSize, 8.0);
}

TEST_F(TB_RCpowerTest, WhatEachPowerWaitsFor)
{
    open();
    // The true power needs only the current: with R not yet entered it is 0.
    enter(0, QStringLiteral("0.02"));
    EXPECT_EQ(result(0), QStringLiteral("0W"));

    // The apparent power is I² × Xc while R is not entered.
    window->SelectOption(1)->click();
    enter(0, QStringLiteral("5000"));
    enter(1, QStringLiteral("0.1"));
    enter(3, QStringLiteral("0.02"));
    // Row 2, the resistance, was skipped, so Z is Xc alone: 0.02² × 318.3 = 127.32mVA.
    EXPECT_EQ(result(0), QStringLiteral("127.32mVA"));
    // A zero current empties it.
    enter(3, QStringLiteral("0"));
    // Value and caption behave differently here: the value goes, but the caption of the earlier
    // result stays.
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_EQ(resultName(0), QStringLiteral("Apparent power "));

    // The reactive power needs every value.
    window->SelectOption(2)->click();
    enter(0, QStringLiteral("1500"));
    enter(1, QStringLiteral("0.47"));
    enter(3, QStringLiteral("0.02"));
    // The resistance in row 2 is missing again, but here that keeps the three values empty. The
    // caption checked below is shown all the same.
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(result(row).isEmpty()) << row;
    EXPECT_EQ(resultName(1), QStringLiteral("Phase angle"));
}

// An RMS current entered with a minus sign still delivers power: the
// apparent and reactive power are those of its magnitude, as the true power
// is, and never negative.
TEST_F(TB_RCpowerTest, NegativeCurrentGivesPositivePowers)
{
    open();
    // Squaring removes the sign, so (-0.02)² × 1000 is still 400mW, although the label shows
    // -20mA.
    enterNegative(0, QStringLiteral("0.02"));
    enter(1, QStringLiteral("1000"));
    EXPECT_EQ(inputLabel(0), QStringLiteral("-20mA"));
    EXPECT_EQ(result(0), QStringLiteral("400mW"));

    window->SelectOption(1)->click();
    enter(0, QStringLiteral("5000"));
    enter(1, QStringLiteral("0.1"));
    enter(2, QStringLiteral("1000"));
    enterNegative(3, QStringLiteral("0.02"));
    EXPECT_EQ(result(0), QStringLiteral("419.78mVA"));

    window->SelectOption(2)->click();
    enter(0, QStringLiteral("1500"));
    enter(1, QStringLiteral("0.47"));
    enter(2, QStringLiteral("1000"));
    enterNegative(3, QStringLiteral("0.02"));
    // The applied voltage is I × Z and the current is not squared in it, so without taking the
    // magnitude it would read -20.50V.
    EXPECT_EQ(result(0), QStringLiteral("20.50V"));
    EXPECT_EQ(result(1), QStringLiteral("12.72\u00B0"));
    EXPECT_EQ(result(2), QStringLiteral("90.30mvar"));
    // The magnitude is taken in the calculation, not on entry, so the field agrees with the minus
    // sign in the label.
    EXPECT_EQ(window->Current, -0.02) << "the current keeps its sign";
}

TEST_F(TB_RCpowerTest, NegativeComponentValuesCountAsMagnitudes)
{
    open();
    window->SelectOption(2)->click();
    // Unlike the current, frequency, capacitance and resistance lose their sign when they are
    // stored, as the labels without a minus sign show.
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("-1500")));
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("-0.47")));
    ASSERT_TRUE(pressButton(2) && acceptRawEntry(registry(), QStringLiteral("-1000")));
    enter(3, QStringLiteral("0.02"));
    EXPECT_EQ(inputLabel(0), QStringLiteral("1.50kHz"));
    EXPECT_EQ(inputLabel(1), QStringLiteral("470nF"));
    // This is an exact comparison, so the change from microfarads to farads has to give the very
    // double written here.
    EXPECT_EQ(window->Capacitance, 4.7e-07);
    EXPECT_EQ(result(2), QStringLiteral("90.30mvar"));
}

TEST_F(TB_RCpowerTest, TruePowerHidesTheFurtherRows)
{
    open();
    window->SelectOption(2)->click();
    // Filling the largest option first gives the change to true power something to clear and hide
    // in each field and row.
    enterOptionValues(powerCases[2]);
    window->SelectOption(0)->click();
    // The values entered were positive, so they cannot cancel out, and a sum of 0 means that the
    // four fields are empty.
    EXPECT_EQ(window->Current + window->Resistance + window->Frequency + window->Capacitance, 0.0);
    EXPECT_FALSE(window->SelectButton(2)->isVisibleTo(window));
    EXPECT_FALSE(window->InputLabel(3)->isVisibleTo(window));
    EXPECT_FALSE(window->Resultsbox(1)->isVisibleTo(window));
    EXPECT_FALSE(window->Resultvalue(2)->isVisibleTo(window));
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_TRUE(result(0).isEmpty());
}

TEST_F(TB_RCpowerTest, AwkwardEntriesNeverBreakTheWindow)
{
    open();
    for (int quantity = 0; quantity < 3; ++quantity) {
        window->SelectOption(quantity)->click();
        // True power has rows 0 and 1, and the other two options have four rows.
        enterAwkwardValues(quantity == 0 ? QList<int>{0, 1} : QList<int>{0, 1, 2, 3});
        // What the last awkward entry left behind is checked in the other format as well. The
        // click after the check switches back, so the next option starts in the usual format.
        window->formatting->click();
        expectNoBrokenNumbers();
        window->formatting->click();
    }
}

} // namespace
