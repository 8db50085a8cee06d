#include "library/QuarterTurns.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// Whole quarter turns, positive, negative and beyond a turn, are exact;
// every other angle is worked as before (nothing from quarterTurnSine).
TEST(QuarterTurnsTest, WholeQuarterTurnsAreExact)
{
    const struct {
        double degrees;
        double sine;
        double cosine;
    } cases[] = {
        {0, 0, 1},     {90, 1, 0},   {180, 0, -1},  {270, -1, 0},  {360, 0, 1},
        {-90, -1, 0},  {-180, 0, -1}, {-270, 1, 0}, {450, 1, 0},   {720, 0, 1}, {-630, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        ASSERT_TRUE(quarterTurnSine(c.degrees).has_value());
        ASSERT_TRUE(quarterTurnCosine(c.degrees).has_value());
        EXPECT_EQ(*quarterTurnSine(c.degrees), c.sine);
        EXPECT_EQ(*quarterTurnCosine(c.degrees), c.cosine);
        EXPECT_EQ(sinDegrees(c.degrees), c.sine);
        EXPECT_EQ(cosDegrees(c.degrees), c.cosine);
    }
}

// Worked in double precision: a product on a decimal half stays on it to the
// last figures a double holds (a single-precision factor falls a millionth of
// a unit short).
TEST(QuarterTurnsTest, SinesAreWorkedInDoublePrecision)
{
    for (double degrees : {30.0, 45.0, 89.9, -60.0, 1000.0}) {
        SCOPED_TRACE(degrees);
        EXPECT_EQ(sinDegrees(degrees), std::sin(degrees * (M_PI / 180)));
        EXPECT_EQ(cosDegrees(degrees), std::cos(degrees * (M_PI / 180)));
    }
    EXPECT_NEAR(sinDegrees(30) * 2.05 * 100, 102.5, 1e-12);
}

TEST(QuarterTurnsTest, OtherAnglesAreWorkedThroughTheDegreeFactor)
{
    for (double degrees : {30.0, 45.0, 89.9, 90.0001, -60.0, 1000.0}) {
        SCOPED_TRACE(degrees);
        EXPECT_FALSE(quarterTurnSine(degrees).has_value());
        EXPECT_FALSE(quarterTurnCosine(degrees).has_value());
        EXPECT_NEAR(sinDegrees(degrees), std::sin(degrees * M_PI / 180), 1e-6);
        EXPECT_NEAR(cosDegrees(degrees), std::cos(degrees * M_PI / 180), 1e-6);
    }
    EXPECT_EQ(sinDegrees(30), std::sin(30 * (M_PI / 180)));
    // A product at a half rounds away from zero: 1.03 x sin 30 is 0.515.
    EXPECT_EQ(std::round(1.03 * sinDegrees(30) * 100 + 1e-9), 52);
    // No angle at all: no quarter turn, and no crash.
    EXPECT_FALSE(quarterTurnSine(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(quarterTurnSine(std::numeric_limits<double>::quiet_NaN()).has_value());
}

} // namespace
