/*
 * Drives three angle and triangle calculators through their windows: options are clicked, values
 * go in through the value buttons, and labels, headings and results are compared as exact text. A
 * row given to checkCases holds the option, the typed values, then the expected labels, headings
 * and results. Heading and result are separate texts, so a window can show a heading over an empty
 * result, and several tests hold that difference.
 */
#include "OptionCalculatorFixture.h"

#include "platform/Frame.h"
#include "toolbox/TB_Baselen.h"
#include "toolbox/TB_DegtoRad.h"
#include "toolbox/TB_SinAngle.h"

namespace {

class TB_DegtoRadTest : public OptionCalculatorFixture<TB_DegtoRad> {
protected:
    TB_DegtoRadTest() : OptionCalculatorFixture("TB_DegtoRad") {}
};

class TB_BaselenTest : public OptionCalculatorFixture<TB_Baselen> {
protected:
    TB_BaselenTest() : OptionCalculatorFixture("TB_Baselen") {}
};

class TB_SinAngleTest : public OptionCalculatorFixture<TB_SinAngle> {
protected:
    TB_SinAngleTest() : OptionCalculatorFixture("TB_SinAngle") {}
};

// ---- Degrees and radians -------------------------------------------------------

const CalculatorOptionCase conversionCases[] = {
    {0, "Degrees to Radians.", {"Degrees"}, {"Angle."}, {"Radians =", "pi", "180", "\u00D7 degrees",
     "1 radian = 57.3\u00B0"}, "45\u00B0 = 0.8 radians.", {"45"}, {" 45\u00B0"}, "Radians ", "0.79", "0.7853982"},
    {1, "Radians to Degrees.", {"Radians"}, {"Positive Decimal No."}, {"Degrees =", "180", "pi",
     "\u00D7 radians", "1 degree = 0.0175 radians"}, "1.5 radians = 85.9\u00B0", {"1.5"}, {"1.50"}, "Degrees ",
     "85.94\u00B0", "85.94367\u00B0"},
};

TEST_F(TB_DegtoRadTest, EachConversionWorksItsExample)
{
    open();
    EXPECT_EQ(window->caption(), QStringLiteral("Degree and Radian Angular Rotation."));
    // This has to come before the loop, because chooseOption presses the example button and so
    // changes this text.
    EXPECT_EQ(window->TestInputBox->caption(), ToolboxMark()) << "the credit line shows first";
    for (const CalculatorOptionCase& c : conversionCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        enterOptionValues(c);
        // chooseOption pressed this button once and left the example showing. This press turns it
        // back, so the next case starts from the credit line again.
        window->TestInput->click();
        EXPECT_EQ(window->TestInputBox->caption(), ToolboxMark()) << "the second press shows the credit line";
    }
}

// The angle keeps its sign; a conversion beyond one full turn shows "error".
TEST_F(TB_DegtoRadTest, SignsLimitsAndTheEmptyResult)
{
    // A full turn is 2 pi = 6.28319 radians: 6.3 lies beyond it and gives the error text, while
    // 6.2831853 lies just below and gives 360.00 degrees. Zero leaves the result empty under its
    // heading.
    checkCases({
        {0, {"360"}, {" 360\u00B0"}, {"Radians "}, {"6.28"}},
        {0, {"-90"}, {"-90\u00B0"}, {"Radians "}, {"(-1.57)"}},
        {0, {"0"}, {" 0\u00B0"}, {"Radians "}, {""}},
        {1, {"6.3"}, {"6.30"}, {"Degrees "}, {"error"}},
        {1, {"6.2831853"}, {"6.2831853"}, {"Degrees "}, {"360.00\u00B0"}},
    });
}

TEST_F(TB_DegtoRadTest, AnOptionClickForgetsTheAngle)
{
    open();
    enter(0, QStringLiteral("45"));
    // The two clicks end on the option the angle was entered in, so the empty texts below are not
    // due to a different conversion being shown.
    window->SelectOption(1)->click();
    window->SelectOption(0)->click();
    EXPECT_EQ(window->AngleDegrees, 0.0);
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_TRUE(resultName(0).isEmpty());
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_EQ(window->TestInputBox->caption(), ToolboxMark());
}

// ---- Sides of a right-angled triangle -------------------------------------------

TEST_F(TB_BaselenTest, EachSideFromTheOtherTwo)
{
    // Option 0 takes the hypotenuse, then the height: the root of 2500 - 900 is 40. With 30 and 50
    // the difference is 900 - 2500 = -1600, which has no real root, hence the error text; a
    // hypotenuse left empty ends the same way. Equal sides are no error and give 0cm.
    checkCases({
        {0, {"50", "30"}, {"50cm", "30cm"}, {"Base "}, {"40cm"}},
        {1, {"30", "40"}, {"30cm", "40cm"}, {"Hypotenuse "}, {"50cm"}},
        {1, {"90", "120"}, {"90cm", "1.20m"}, {"Hypotenuse "}, {"1.50m"}},
        {1, {"300", "400"}, {"3m", "4m"}, {"Hypotenuse "}, {"5m"}},
        {2, {"50", "50"}, {"50cm", "50cm"}, {"Height "}, {"0cm"}},
        {0, {"30", "50"}, {"30cm", "50cm"}, {"Base "}, {"error."}},
        {2, {"", "30"}, {"", "30cm"}, {"Height "}, {"error."}},
    });
}

TEST_F(TB_BaselenTest, FiguresAndTheEmptyResult)
{
    open();
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Length of Triangle Base or Adjacent Side."));
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("Hypotenuse\u00B2 - Height\u00B2")));
    ASSERT_TRUE(pressButton(0));
    // Cancel enters no number, so both sides are still zero: the heading appears, but the result
    // stays empty and is not an error.
    valueEntry().pressCancel();
    EXPECT_EQ(resultName(0), QStringLiteral("Base ")) << "the value button computes";
    EXPECT_TRUE(result(0).isEmpty());
    // A length loses its sign: -50 is labelled 50cm.
    enterNegative(0, QStringLiteral("50"));
    EXPECT_EQ(inputLabel(0), QStringLiteral("50cm"));
    window->SelectOption(1)->click();
    // An option click clears the heading here, while the TB_SinAngle window keeps its heading.
    EXPECT_TRUE(resultName(0).isEmpty());
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Height"));
    EXPECT_EQ(window->HypotenuseValue, 0.0);
}

// ---- Angles from sides ---------------------------------------------------------

TEST_F(TB_SinAngleTest, EachAngleFromTwoSides)
{
    // The options work by sine, cosine and tangent: 45/60 = 0.75 gives 48.59, 320/500 = 0.64 gives
    // 50.21 and 73.56/25.2 = 2.919 gives 71.09 degrees. A ratio of exactly 1 still has an angle. A
    // zero second side leaves the tangent no ratio, and the result is empty, not 90.
    checkCases({
        {0, {"45", "60"}, {"45cm", "60cm"}, {"Angle "}, {"48.59\u00B0"}},
        {1, {"320", "500"}, {"3.20m", "5m"}, {"Angle "}, {"50.21\u00B0"}},
        {2, {"73.56", "25.2"}, {"73.56cm", "25.20cm"}, {"Angle "}, {"71.09\u00B0"}},
        {0, {"60", "60"}, {"60cm", "60cm"}, {"Angle "}, {" 90\u00B0"}},
        {1, {"60", "60"}, {"60cm", "60cm"}, {"Angle "}, {" 0\u00B0"}},
        {2, {"100", "1"}, {"1m", "1cm"}, {"Angle "}, {"89.43\u00B0"}},
        {2, {"100", "0"}, {"1m", "0cm"}, {"Angle "}, {""}},
    });
}

// A side longer than the hypotenuse has no angle: "error." under the
// heading the window already showed.
TEST_F(TB_SinAngleTest, ASideLongerThanTheHypotenuse)
{
    open();
    // The hypotenuse is not entered yet, so the first side alone already gives the error text.
    // With 60 entered the ratio 70/60 is above 1, which no sine reaches.
    enter(0, QStringLiteral("70"));
    EXPECT_EQ(resultName(0), QStringLiteral("Angle "));
    EXPECT_EQ(result(0), QStringLiteral("error."));
    enter(1, QStringLiteral("60"));
    EXPECT_EQ(result(0), QStringLiteral("error."));
    window->SelectOption(1)->click();
    EXPECT_EQ(resultName(0), QStringLiteral("Angle ")) << "an option click keeps the heading";
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Determine Cos \u00D8."));
    window->SelectOption(2)->click();
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Determine Tan \u00D8 ."));
}

} // namespace
