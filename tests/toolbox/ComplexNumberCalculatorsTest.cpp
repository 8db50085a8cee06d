/*
 * Checks complex-number arithmetic and the conversions between rectangular and polar form by
 * typing values into two calculator windows and comparing the texts they show. Results are single
 * strings such as "7 -j3", so signs, brackets and spacing are part of what is held. A negative
 * real part stands in brackets, while the sign of the imaginary part goes before the j.
 */
#include "OptionCalculatorFixture.h"

#include "platform/Frame.h"
#include "toolbox/TB_Rectadd.h"
#include "toolbox/TB_Rectpol.h"

namespace {

class TB_RectaddTest : public OptionCalculatorFixture<TB_Rectadd> {
protected:
    TB_RectaddTest() : OptionCalculatorFixture("TB_Rectadd") {}
};

class TB_RectpolTest : public OptionCalculatorFixture<TB_Rectpol> {
protected:
    TB_RectpolTest() : OptionCalculatorFixture("TB_Rectpol") {}
};

TEST_F(TB_RectaddTest, SumsAndDifferences)
{
    const QString name = QStringLiteral("Rectangular No. ");
    // The buttons take real, imaginary, real, imaginary. The first row is 2 + 5 = 7 and 6 - 9 =
    // -3. In the second, subtracting -8.7 adds it: 4.3 + 8.7 = 13. An imaginary part of zero is
    // still written, as +j0.
    checkCases({
        {0, {"2", "6", "5", "-9"}, {"2", "6", "5", "(-9)"}, {name}, {"7 -j3"}},
        {1, {"12.5", "4.3", "5.1", "-8.7"}, {"12.50", "4.30", "5.10", "(-8.70)"}, {name}, {"7.40 +j13"}},
        {1, {"1", "1", "4", "0"}, {"1", "1", "4", "0"}, {name}, {"(-3) +j1"}},
        {0, {"1", "-2.5", "0", "0"}, {"1", "(-2.50)", "0", "0"}, {name}, {"1 -j2.50"}},
        {0, {"1", "3", "2", "-3"}, {}, {name}, {"3 +j0"}},
    });
}

TEST_F(TB_RectaddTest, TheFirstButtonShowsZeroAndAnOptionKeepsTheHeading)
{
    open();
    EXPECT_EQ(pictureTexts(window), QStringList({"\u00B1 r = Real Number.", "\u00B1 j = Imaginary Number."}));
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
    // Pressing a value button and cancelling is enough to compute: with no number entered the sum
    // of zeros appears.
    ASSERT_TRUE(pressButton(2));
    valueEntry().pressCancel();
    EXPECT_EQ(result(0), QStringLiteral("0 +j0"));
    enter(0, QStringLiteral("4"));
    window->SelectOption(1)->click();
    EXPECT_EQ(resultName(0), QStringLiteral("Rectangular No. "));
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_EQ(window->SelectButton(3)->caption(), QStringLiteral("2nd Imaginary No."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Rectangular Subtraction."));
}

TEST_F(TB_RectpolTest, BothConversionsWorkTheirExamples)
{
    open();
    enterEach({QStringLiteral("-25"), QStringLiteral("-40")});
    // The point (-25, -40) lies in the third quadrant: its length is the root of 625 + 1600 =
    // 2225, and its angle is 57.99 - 180 = -122.01 degrees.
    EXPECT_EQ(inputLabel(0), QStringLiteral("(-25)"));
    EXPECT_EQ(resultName(0), QStringLiteral("Polar form amplitude"));
    EXPECT_EQ(result(0), QStringLiteral("47.17"));
    EXPECT_EQ(resultName(1), QStringLiteral("Angle \u00D8"));
    EXPECT_EQ(result(1), QStringLiteral("-122.01\u00B0"));
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("47.16991"));
    EXPECT_EQ(result(1), QStringLiteral("-122.0054\u00B0"));
    EXPECT_EQ(inputLabel(0), QStringLiteral("(-25)"));

    // The polar option gives one combined text, so the second result row is hidden. The format
    // toggle was left on full figures above, yet the next result comes in two decimals: the format
    // does not carry over.
    window->SelectOption(1)->click();
    EXPECT_FALSE(window->Resultvalue(1)->isVisible());
    EXPECT_EQ(window->SelectButton(1)->caption(), QStringLiteral("Phase Angle \u00D8"));
    enterEach({QStringLiteral("55"), QStringLiteral("15")});
    EXPECT_EQ(inputLabel(1), QStringLiteral(" 15\u00B0"));
    EXPECT_EQ(resultName(0), QStringLiteral("Rectangular No. "));
    EXPECT_EQ(result(0), QStringLiteral("53.13  +j14.24"));
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("53.12592  +j14.23505"));
}

// The angle lies in the quadrant of the number, along an axis too.
TEST_F(TB_RectpolTest, AnglesInEveryQuadrantAndOnTheAxes)
{
    // An arctangent of the plain ratio would give -53.13 for (-3, 4) and has no ratio at all on
    // the imaginary axis. In the other direction an angle of 400 is held at 360, as its label
    // shows, and 2 at 90 degrees gives a clean 0 for the real part.
    checkCases({
        {0, {"3", "4"}, {}, {}, {"5", "53.13\u00B0"}},
        {0, {"-3", "4"}, {}, {}, {"5", "126.87\u00B0"}},
        {0, {"0", "5"}, {}, {}, {"5", " 90\u00B0"}},
        {0, {"-4", "0"}, {}, {}, {"4", " 180\u00B0"}},
        {0, {"0", "-2"}, {}, {}, {"2", "-90\u00B0"}},
        {1, {"10", "-30"}, {}, {}, {"8.66  -j5"}},
        {1, {"-10", "0"}, {}, {}, {"(-10)  +j0"}},
        {1, {"2", "90"}, {}, {}, {"0  +j2"}},
        {1, {"5", "400"}, {"5", " 360\u00B0"}, {}, {"5  +j0"}},
    });
}

} // namespace
