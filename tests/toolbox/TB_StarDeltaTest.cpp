/*
 * Checks the TB_StarDelta window, which converts three resistors from star to delta (option 0) or
 * from delta to star (option 1). Inputs go in through three value buttons, and the tests compare
 * both the formatted rows and the unrounded fields behind them. R1 to R3 and Ra to Rc swap roles
 * with the direction: one set is input while the other is output. Choosing a direction clears both
 * sets, so a test that needs old results must copy them first.
 */
#include "support/Timing.h"
#include "DcCalculatorFixture.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_StarDelta.h"

namespace {

class TB_StarDeltaTest : public DcCalculatorFixture<TB_StarDelta> {
protected:
    TB_StarDeltaTest() : DcCalculatorFixture("TB_StarDelta") {}

    // The values are R1, R2, R3 in the star direction and Ra, Rb, Rc in the delta direction.
    void enterThree(const QString& a, const QString& b, const QString& c)
    {
        enter(0, a);
        enter(1, b);
        enter(2, c);
    }
    QStringList names() const { return {resultName(0), resultName(1), resultName(2)}; }
    QStringList results() const { return {result(0), result(1), result(2)}; }
};

TEST_F(TB_StarDeltaTest, OpensOnStarToDeltaWithItsFormulas)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Star and Delta Resistor Networks."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Star to Delta Conversion."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Conversion."));
    EXPECT_EQ(window->SelectButton(2)->caption(), QStringLiteral("R3"));
    EXPECT_EQ(names(), (QStringList{"Result", "Result", "Result"}));
    EXPECT_EQ(results(), (QStringList{"", "", ""}));
    const QString products = QStringLiteral("R1 × R2 + R1 × R3 + R2 × R3");
    EXPECT_EQ(pictureTexts(window),
              (QStringList{"Ra =", products, "R2", "Rb =", products, "R1", "Rc =", products, "R3"}));
}

TEST_F(TB_StarDeltaTest, ConvertsTheWorkedExamplesBothWays)
{
    open();
    enterThree(QStringLiteral("1200"), QStringLiteral("7200"), QStringLiteral("12500"));
    EXPECT_EQ(names(), (QStringList{"Ra", "Rb", "Rc "}));
    // The sum of products is 8.64e6 + 15e6 + 90e6 = 113.64e6. Ra divides it by R2 (7200), Rb by R1
    // (1200) and Rc by R3 (12500); note that Ra and Rb are crossed with R2 and R1.
    EXPECT_NEAR(window->Ra, 15783.33, 0.01);
    EXPECT_DOUBLE_EQ(window->Rb, 94700);
    EXPECT_DOUBLE_EQ(window->Rc, 9091.2);
    EXPECT_EQ(results(), (QStringList{"15.78k", "94.70k", "9.09k"}));
    window->formatting->click();
    EXPECT_EQ(results(), (QStringList{"15783.33ohms", "94700ohms", "9091.2ohms"}));
    // The format toggle applies to the results only, so the input label keeps its short form.
    EXPECT_EQ(inputLabel(2), QStringLiteral("12.50k"));

    window->SelectOption(1)->click();
    // Changing direction also returns the number format to the short form that the toggle had
    // switched off.
    EXPECT_EQ(NumberFormatMode, 0);
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Delta to Star Conversion."));
    EXPECT_EQ(names(), (QStringList{"R1", "R2", "R3"}));
    EXPECT_EQ(results(), (QStringList{"", "", ""}));
    enterThree(QStringLiteral("1500"), QStringLiteral("5000"), QStringLiteral("10000"));
    // Each product of two delta resistors is divided by the total, 16500: R1 = Ra × Rc / 16500 =
    // 909.09, R2 = Rb × Rc / 16500 = 3030.3 and R3 = Ra × Rb / 16500 = 454.55.
    EXPECT_EQ(results(), (QStringList{"909.09R", "3.03k", "454.55R"}));
}

TEST_F(TB_StarDeltaTest, EqualResistorsGiveThreeTimesAndAThird)
{
    open();
    enterThree(QStringLiteral("300"), QStringLiteral("300"), QStringLiteral("300"));
    // 3 × 300² / 300 = 900 one way, and 300² / 900 = 100 the other. Equal values cannot reveal
    // crossed resistors; the worked examples do that.
    EXPECT_EQ(results(), (QStringList{"900R", "900R", "900R"}));
    window->SelectOption(1)->click();
    enterThree(QStringLiteral("300"), QStringLiteral("300"), QStringLiteral("300"));
    EXPECT_EQ(results(), (QStringList{"100R", "100R", "100R"}));
}

TEST_F(TB_StarDeltaTest, DeltaResultsEnteredBackGiveTheStar)
{
    open();
    enterThree(QStringLiteral("1200"), QStringLiteral("7200"), QStringLiteral("12500"));
    // Copied before the click, which zeroes the fields.
    const double ra = window->Ra, rb = window->Rb, rc = window->Rc;
    window->SelectOption(1)->click();
    // Fifteen significant digits keep the round trip within the 1e-6 tolerance; the displayed
    // "15.78k" would be far too coarse.
    enterThree(QString::number(ra, 'g', 15), QString::number(rb, 'g', 15), QString::number(rc, 'g', 15));
    EXPECT_NEAR(window->R1, 1200, 1e-6);
    EXPECT_NEAR(window->R2, 7200, 1e-6);
    EXPECT_NEAR(window->R3, 12500, 1e-6);
}

TEST_F(TB_StarDeltaTest, ResultsWaitForAllThreeInputs)
{
    open();
    enter(0, QStringLiteral("1200"));
    enter(1, QStringLiteral("7200"));
    EXPECT_EQ(names(), (QStringList{"Ra", "Rb", "Rc "}));
    // With R3 still zero the formula for Ra would already give 8.64e6 / 7200 = 1200, a believable
    // but wrong figure, so no row may fill early.
    EXPECT_EQ(results(), (QStringList{"", "", ""}));
}

TEST_F(TB_StarDeltaTest, ChoosingADirectionForgetsTheOther)
{
    open();
    enterThree(QStringLiteral("1200"), QStringLiteral("7200"), QStringLiteral("12500"));
    window->SelectOption(1)->click();
    EXPECT_EQ(window->R1 + window->R2 + window->R3 + window->Ra + window->Rb + window->Rc, 0.0);
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(inputLabel(index).isEmpty()) << index;
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Ra"));
    EXPECT_EQ(pictureTexts(window).first(), QStringLiteral("R1 ="));
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("Ra = 1.5kOhms : Rb = 5kOhms : Rc = 10kOhms"));
}

TEST_F(TB_StarDeltaTest, AwkwardEntriesNeverBreakTheResults)
{
    open();
    enterAwkwardValues({0, 1, 2});
    // Rc = 1e60 ohms does not fit a single: that result stays empty.
    window->R1 = window->R2 = 1e30;
    window->R3 = 1;
    // Fields set directly need an explicit recalculation. The sum of products, about 1e60, is
    // itself beyond a single, yet Ra and Rb come to 1e30 after the division and must show: the
    // range limit applies to each final result, not to the intermediate sum.
    window->Proc_1();
    EXPECT_FALSE(result(0).isEmpty());
    EXPECT_FALSE(result(1).isEmpty());
    EXPECT_TRUE(result(2).isEmpty());
    window->SelectOption(1)->click();
    enterAwkwardValues({0, 1, 2});
}

TEST_F(TB_StarDeltaTest, RecalculatesQuickly)
{
    open();
    enterThree(QStringLiteral("1200"), QStringLiteral("7200"), QStringLiteral("12500"));
    EXPECT_LT(bestMilliseconds([&] { window->Proc_1(); }), timeLimit(5.0));
    // Timed last, since choosing a direction empties the inputs used by the first measurement.
    EXPECT_LT(bestMilliseconds([&] { window->SelectOption_Click(0); }), timeLimit(5.0));
}

} // namespace
