#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/mechanics/MotionForce.h"
#include "WorkedSteps.h"

#include <algorithm>
#include <chrono>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("MotionForce");

class MotionForceTest : public TopicWindowFixture<MotionForce> {
protected:
    MotionForceTest() : TopicWindowFixture(QStringLiteral("MotionForce")) {}

    QString drawing() const { return picture().join(QStringLiteral(" | ")); }
    QString page() const { return calculations().join(QStringLiteral(" | ")); }

    bool rotateControlsShown() const
    {
        return !window->UpDown1[0]->isHidden() && !window->UpDown1[1]->isHidden() && !window->Label1->isHidden()
               && !window->Label2->isHidden();
    }
};

const QString Sq = QStringLiteral("\u00B2");

// ---- Each sub-topic with its defaults -----------------------------------------------------

class MotionForceDefaultsTest : public MotionForceTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(MotionForceDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("MOTION"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    // Only the displacement graph turns its line.
    EXPECT_EQ(rotateControlsShown(), c.subTopic == 1);
    // Print, copy, notes, calculations and the zoom buttons; never a graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, MotionForceDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Speed, Velocity and Acceleration.",
                         {"Distance", "Time taken", "Initial speed", "Final speed"},
                         {"200m", "5s", "15m/s", "35m/s"},
                         {"Distance = 200m", "Time taken = 5s", "Initial speed = 15m/s", "Final speed = 35m/s",
                          "= 40m/s", "= 4m/s" + Sq, "Distance covered"},
                         {"200", "5", "= 40 = 40m/s", "35 - 15", "= 4 = 4m/s" + Sq}},
        SubTopicDefaults{1, "Displacement / Time Graph.", {"Pivot x", "Pivot y"}, {"10", "12.60"},
                         {"= + 1", "6.01", "Object path.", "s/cm", "time/s", "\u00D710/div", "\u00D71/div"},
                         {"6.01", "= + 1"}},
        SubTopicDefaults{2, "Velocity / Time Graph.",
                         {"Horizontal x1", "Vertical y1", "Horizontal x2", "Vertical y2", "x Scale/div", "y Scale/div"},
                         {"12", "8.40", "15", "12.50", "1", "10"},
                         {"(12, 8.40)", "(15, 12.50)", "3", "4.10", "= 53.81\u00B0", "v cm/s",
                          // The area under the line: (84 + 125) / 2 cm/s for 3 s.
                          "distance travelled = average velocity \u00D7 time = 3.14m"},
                         {"12.50 - 8.40", "15 - 12", "4.10", "3", "= 53.81\u00B0",
                          "distance travelled = (0.5 \u00D7 209) \u00D7 3 = 313.50cm"}},
        SubTopicDefaults{3, "Mass (Density and Relative Density).", {"Volume", "Substance"}, {"10cm\u00B3", "2.70"},
                         {"Volume = 10cm\u00B3", "Substance = 2.70",
                          "Mass of substance (g) = Density of Substance \u00D7 Volume = 27g",
                          "Mass of water = 1 \u00D7 Volume = 10g", "= 2.70", "= 2.70g/cm\u00B3", "Gold", "19.28",
                          "Lead Sphere."},
                         {"Mass of substance = 2.70 \u00D7 10 = 27g", "Mass of water = 1 \u00D7 10 = 10g", "27",
                          "10", "= 2.70", "= 2.70g/cm\u00B3"}},
        SubTopicDefaults{4, "Momentum.", {"Distance", "Time taken", "Initial speed", "Final speed", "Mass"},
                         {"200m", "5s", "15m/s", "35m/s", "250g"},
                         {"Velocity = 40m/s", "Momentum = Mass \u00D7 Velocity = 10kg m/s", "= 4m/s" + Sq, "= 1N",
                          "Distance covered = 200m in 5s", "Mass = 250g",
                          "Distance covered = velocity \u00D7 time = 200m"},
                         {"Distance covered = 40 \u00D7 5 = 200m", "Momentum = 0.25 \u00D7 40 = 10kg m/s",
                          "Force (N) = 0.25 \u00D7 4", "= 1N", "35 - 15", "= 40m/s"}},
        SubTopicDefaults{5, "Weight.", {"Mass"}, {"250g"},
                         {"= 2.45N", "Weight.", "Acceleration of Gravity = 9.81m/s" + Sq},
                         {"250 \u00D7 9.81", "1000", "= 2.45N"}},
        SubTopicDefaults{6, "Friction Force.", {"Mass", "Applied Force"}, {"250g", "1.30N"},
                         {"Force of Gravitation FG = 2.45N", "Normal Reaction Force RF = 2.45N",
                          "Applied Force AF = 1.30N", "= 2.45N", "= 0.53", "0.75"},
                         // The page shows the mass in kilograms, as the formula does.
                         {"Force of Gravitation FG = 0.25 \u00D7 9.81 = 2.45N", "1.30", "2.45", "= 0.53"}},
        // 2.4525N over two of 75cm² is 0.01635 N/cm² exactly: a half,
        // rounded away from zero.
        SubTopicDefaults{7, "Stress.", {"Mass of Block", "Cross Sec A"}, {"250g", "75cm\u00B2"},
                         {"Block of concrete weighing 250g", "125g", "= 0.0164 N/cm\u00B2", "= 0.0327 N/cm\u00B2",
                          "= 2.45N"},
                         {"2.453 \u00F7 2", "75", "37.50", "= 0.0164 N/cm\u00B2", "= 0.0327 N/cm\u00B2"}},
        SubTopicDefaults{8, "Strain.", {"Original Length", "Change"}, {"1.25m", "20cm"},
                         {"= 0.16", "extension", "compression", "Tensile force", "sf = shear force"},
                         {"20", "125", "= 0.16"}},
        SubTopicDefaults{9, "Work, Energy, Power and Efficiency.", {"Force", "Distance", "Time Taken", "Efficiency %"},
                         {"200N", "3.50m", "45s", "85"},
                         // The calculated power with the figures its power required is
                         // worked from: 15.56 × 100 / 85 would be 18.31W.
                         {"Work = Force (N) \u00D7 Distance (m) = Energy Used = 700J", "= 15.556W", "= 18.30W",
                          "d = 3.50m", "Force = 200N", "point A to point B = 45s"},
                         {"Work = 200 \u00D7 3.50 = Energy Used = 700J", "= 15.56 = 15.56W",
                          "Power Required = 15.556 \u00D7", "= 18.30 = 18.30W"}}));

// ---- Entered values and their range rules ---------------------------------------------------------

class MotionForceEntryTest : public MotionForceTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MotionForceEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and ");

INSTANTIATE_TEST_SUITE_P(
    Values, MotionForceEntryTest,
    ::testing::Values(
        // The grid's bounds: 40 divisions across, 24 up.
        EntryCase{.subTopic = 1, .button = 0, .typed = "55", .label = "40", .worked = {},
                  .drawn = {"= + 1"}, .message = Limited + "has been restricted to 40"},
        EntryCase{.subTopic = 2, .button = 3, .typed = "30", .label = "24", .worked = {"24 - 8.40"},
                  .drawn = {"(15, 24)"}, .message = Limited + "has been restricted to 24"},
        EntryCase{.subTopic = 2, .button = 5, .typed = "150", .label = "100", .worked = {},
                  .drawn = {"\u00D7100/div"}, .message = Limited + "has been restricted to 100"},
        EntryCase{.subTopic = 2, .button = 5, .typed = "25", .label = "25", .worked = {},
                  .drawn = {"\u00D725/div", "distance travelled = average velocity \u00D7 time = 7.84m"}},
        // A distance a hair below a half centimetre (505.49995cm) rounds
        // down as it stands.
        EntryCase{.subTopic = 2, .button = 5, .typed = "1", .label = "1", .worked = {},
                  .drawn = {"distance travelled = average velocity \u00D7 time = 5.05m"},
                  .typedFirst = {{0, "5"}, {2, "37.29"}, {1, "15.31"}, {3, "16"}}},
        // Point 2 before point 1: the distance is still the area under the
        // line, and the falling line's gradient is negative.
        EntryCase{.subTopic = 2, .button = 2, .typed = "9", .label = "9",
                  .worked = {"12 - 9", "8.40 - 12.50", "(-4.10)", "= -53.81\u00B0",
                             "distance travelled = (0.5 \u00D7 209) \u00D7 3 = 313.50cm"},
                  .drawn = {"3", "= -53.81\u00B0", "distance travelled = average velocity \u00D7 time = 3.14m"}},
        // The momentum's speeds stay in order.
        EntryCase{.subTopic = 4, .button = 3, .typed = "1000", .label = "15m/s", .worked = {"1500 - 1500"},
                  .drawn = {"= 0N", "= 0cm/s" + Sq}, .message = Limited + "must be greater than 15m/s"},
        EntryCase{.subTopic = 4, .button = 2, .typed = "5000", .label = "35m/s", .worked = {"3500 - 3500"},
                  .drawn = {"Initial speed = 35m/s"}, .message = Limited + "has been restricted to 35m/s"},
        EntryCase{.subTopic = 4, .button = 4, .typed = "0", .label = "0g", .worked = {"Momentum = 0 \u00D7 40 = 0g m/s"},
                  .drawn = {"= 0N"}},
        // The strain's change never exceeds the original length.
        EntryCase{.subTopic = 8, .button = 0, .typed = "10", .label = "20cm", .worked = {"= 1"}, .drawn = {"= 1"},
                  .message = Limited + "must be greater than 20cm"},
        EntryCase{.subTopic = 8, .button = 1, .typed = "200", .label = "1.25m", .worked = {"= 1"}, .drawn = {"= 1"},
                  .message = Limited + "has been restricted to 1.25m"},
        EntryCase{.subTopic = 8, .button = 1, .typed = "0", .label = "0cm", .worked = {"= 0"}, .drawn = {"= 0"}},
        EntryCase{.subTopic = 9, .button = 3, .typed = "150", .label = "100", .worked = {"= 15.56 = 15.56W"},
                  .drawn = {"= 15.56W"}, .message = Limited + "has been restricted to 100"},
        // A falling speed is a deceleration.
        EntryCase{.subTopic = 0, .button = 3, .typed = "500", .label = "5m/s", .worked = {"= (-2) = -2m/s" + Sq},
                  .drawn = {"= -2m/s" + Sq, "na denotes negative acceleration"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "250000", .label = "2.50km", .worked = {"= 500 = 500m/s"},
                  .drawn = {"Distance = 2.50km"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "19.28", .label = "19.28", .worked = {"Mass of substance = 19.28 \u00D7 10 = 192.80g"},
                  .drawn = {"= 19.28g/cm\u00B3"}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "2000", .label = "2kg", .worked = {"2000 \u00D7 9.81"},
                  .drawn = {"= 19.62N"}},
        EntryCase{.subTopic = 6, .button = 1, .typed = "5", .label = "5N", .worked = {"= 2.04"},
                  .drawn = {"Applied Force AF = 5N", "= 2.04"}},
        EntryCase{.subTopic = 7, .button = 1, .typed = "150", .label = "150cm\u00B2", .worked = {"75"},
                  .drawn = {"= 0.0082 N/cm\u00B2", "= 0.0164 N/cm\u00B2"}}));

// ---- Results that cannot be worked out ------------------------------------------------------------------

// Each step of the calculations page gives its printed result from its
// printed operands after a typed value: lengths and speeds are worked in the
// unit their results print in (m/s, or cm/s for a slow speed), masses in
// kilograms for a momentum in kg m/s, and carried values keep the figures
// their steps need.
class MotionForceWorkedTypedTest : public WorkedTypedTest<MotionForceTest> {};

TEST_P(MotionForceWorkedTypedTest, EveryStepGivesItsPrintedResult)
{
    checkWorkedSteps();
}

INSTANTIATE_TEST_SUITE_P(
    InTheirUnits, MotionForceWorkedTypedTest,
    ::testing::Values(WorkedTypedCase{0, {{0, "440"}}, "= 88 = 88cm/s"},
                      WorkedTypedCase{0, {{1, "5.179"}}, "5.179"},
                      WorkedTypedCase{0, {{3, "77"}}, "= -2.85m/s"},
                      WorkedTypedCase{2, {{3, "5.625"}}, "5.625"},
                      // The line's angle worked from the differences with the
                      // figures its step needs (0.975 / 3, not 0.98 / 3).
                      WorkedTypedCase{2, {{3, "1"}, {1, "0.025"}}, "0.975"},
                      WorkedTypedCase{3, {{1, "1.215"}}, "1.215"},
                      WorkedTypedCase{4, {{0, "90"}}, "Distance covered = 18 \u00D7 5 = 90cm"},
                      WorkedTypedCase{4, {{4, "550"}}, "Momentum = 0.55 \u00D7 40 = 22kg m/s"},
                      // A speed of fourteen whole figures prints no decimal
                      // past the fifteenth figure: 200 / 1.2E-11 is
                      // 16666666666666.67, never 16666666666666.70.
                      WorkedTypedCase{4, {{1, "0.000000000012"}}, "Momentum = 0.25 \u00D7 16666666666666.7 = "},
                      // The typed mass moved into kilograms with every figure
                      // (258.9 / 1000 printed "0.26", giving 10.36 from 0.26 x 40).
                      WorkedTypedCase{4, {{4, "258.9"}}, "Momentum = 0.2589 \u00D7 40 = 10.36kg m/s"},
                      // A speed of an exact half in its last figure rounds
                      // away from zero (2.50 / 0.032 = 78.125 is 78.13).
                      WorkedTypedCase{0, {{1, "0.032"}, {0, "250"}}, "= 78.13"},
                      // The stresses worked from the weight in full and the
                      // area as typed (1.11 / 2 / 2.20 gives 0.2523, not 0.2519).
                      WorkedTypedCase{7, {{0, "113"}, {1, "4.4"}}, "= 0.2519 N/cm\u00B2"},
                      WorkedTypedCase{7, {{1, "0.2"}, {0, "54.3"}}, "= 1.3317 N/cm\u00B2"},
                      // The masses, the densities, the weight and the power
                      // worked from the values as typed, carried values with
                      // the figures their steps need.
                      WorkedTypedCase{3, {{0, "0.15"}}, "= 2.70g/cm\u00B3"},
                      WorkedTypedCase{3, {{1, "77.6"}, {0, "0.201"}}, "= 77.60g/cm\u00B3"},
                      WorkedTypedCase{5, {{0, "8.547"}}, "8.547 \u00D7 9.81"},
                      WorkedTypedCase{9, {{0, "6920"}, {1, "0.078"}}, "= 119.95mW"},
                      WorkedTypedCase{9, {{3, "0.248"}}, "0.248"},
                      // A distance printed in km is worked in km, as typed.
                      WorkedTypedCase{4, {{0, "100000000000"}}, "km"},
                      WorkedTypedCase{6, {{0, "112.5"}}, "0.1125"},
                      WorkedTypedCase{9, {{1, "7.7"}}, "Power Required"},
                      // The change as typed, and the weight with the figures µ needs.
                      WorkedTypedCase{8, {{1, "0.165"}}, "0.165"},
                      WorkedTypedCase{6, {{0, "57.5"}, {1, "1.33"}}, "1.33"},
                      // An acceleration printed with an exponent takes the
                      // speed with the figures its last digit needs.
                      WorkedTypedCase{0, {{3, "0"}, {1, "100000000000"}, {2, "0.1002"}}, "0 - 0.1002"},
                      // The friction force printed as typed where µ = FF / RF
                      // names it: 0.101N, where 0.1N / 0.00981N gives no 10.30.
                      WorkedTypedCase{6, {{0, "1"}, {1, "0.101"}}, "0.101"},
                      WorkedTypedCase{6, {{0, "1000000000000000000000000000000"}, {1, "0.101"}}, "E-29"}));

class MotionForceUnworkableTest : public MotionForceTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(MotionForceUnworkableTest, ShowsTheHouseRuleWord)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, MotionForceUnworkableTest,
    ::testing::Values(
        TypedCase{0, {{1, "0"}}, {"Time taken = 0s", "= undefined"}, {"= undefined"}},
        // A vertical gradient line has no gradient: its rise, from point 1
        // to point 2, keeps its sign over the run of 0, and the line stands
        // at 90 degrees that way: +90 rising from 8.40 to 12.50.
        TypedCase{2, {{2, "12"}}, {"=  90\u00B0"}, {"12.50 - 8.40 | 12 - 12 | = tan | -1 | 4.10 | 0 | =  90\u00B0"}},
        TypedCase{2, {{2, "12"}, {1, "15"}}, {"= -90\u00B0"}, {"12.50 - 15 | 12 - 12 | = tan | -1 | (-2.50) | 0 | = -90\u00B0"}},
        TypedCase{2, {{2, "12"}, {3, "8.4"}}, {"= undefined"}, {"= undefined", "= 0cm"}},
        TypedCase{3, {{0, "0"}}, {"= 0g", "= undefined"}, {"= undefined"}},
        TypedCase{4, {{1, "0"}}, {"Velocity = undefined", "= undefined"}, {"Momentum = 250 \u00D7 undefined = undefined"}},
        TypedCase{6, {{0, "0"}}, {"Force of Gravitation FG = 0N", "= undefined"}, {"= undefined"}},
        TypedCase{7, {{1, "0"}}, {"= undefined"}, {"= undefined"}},
        TypedCase{8, {{1, "0"}, {0, "0"}}, {"= undefined"}, {"= undefined"}},
        TypedCase{9, {{2, "0"}}, {"= undefined"}, {"= undefined"}},
        TypedCase{9, {{3, "0"}}, {"= 15.56W", "= undefined"}, {"= 15.56 = 15.56W", "= undefined"}},
        // Products beyond single precision.
        TypedCase{3, {{0, nearSingleMax()}, {1, nearSingleMax()}}, {"out of range"}, {"out of range"}},
        TypedCase{9, {{0, nearSingleMax()}, {1, nearSingleMax()}}, {"out of range"}, {"out of range"}}));

// ---- The displacement graph's line ---------------------------------------------------------------------

TEST_F(MotionForceTest, GradientSignFollowsTheSlope)
{
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(window->Label2->caption(), QStringLiteral(" 45\u00B0"));
    // 45 and 225 degrees are one rising line, 135 and 315 one falling line.
    struct Turn {
        double by;
        const char* angle;
        const char* gradient;
    };
    const Turn turns[] = {{90, " 135\u00B0", "= - 1"},
                          {90, " 225\u00B0", "= + 1"},
                          {90, " 315\u00B0", "= - 1"},
                          {-135, " 180\u00B0", "= + 0"},
                          {-90, " 90\u00B0", "= undefined"},
                          // A shallow line: the gradient as the number rule shows it,
                          // four figures below 0.1, worked from the line as it
                          // stands (tan 5° = 0.08749), not from its whole drawing
                          // positions (4 / 51 = .07843 beside a rise of 0.33 and a
                          // run of 4.25).
                          {265, " 355\u00B0", "= - .08749"}};
    for (const Turn& t : turns) {
        window->turnGradientLine(t.by);
        EXPECT_EQ(window->Label2->caption(), QString::fromUtf8(t.angle));
        EXPECT_TRUE(picture().contains(QString::fromUtf8(t.gradient))) << t.angle << ": " << drawing().toStdString();
        EXPECT_TRUE(calculations().contains(QString::fromUtf8(t.gradient))) << t.angle;
    }
}

// The rise and run are the measured line's own, worked from the pivot as
// typed: a run from the axis to a pivot on the time axis is the pivot's
// figures, and the gradient is what the printed rise and run give.
TEST_F(MotionForceTest, RiseAndRunAreTheLinesOwn)
{
    const struct {
        const char* x;
        const char* y;
        double turnBy; // from 45 degrees
        const char* run;
        const char* rise;
        const char* gradient;
    } cases[] = {
        // Clipped at the time axis below and the displacement axis on the left.
        {"0.665", "0", 90, "0.665", "0.665", "= - 1"},
        {"0.665", "0", 75, "0.665", "1.15", "= - 1.73"},
        {"10", "12.6", 0, "6.01", "6.01", "= + 1"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(open(1), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(c.x)));
        ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(c.y)));
        window->turnGradientLine(c.turnBy);
        const QStringList page = calculations();
        EXPECT_TRUE(page.contains(QString::fromLatin1(c.rise))) << c.x << " " << c.turnBy << ": " << page.join(u'|').toStdString();
        EXPECT_TRUE(page.contains(QString::fromLatin1(c.run))) << c.x << " " << c.turnBy;
        EXPECT_TRUE(page.contains(QString::fromLatin1(c.gradient))) << c.x << " " << c.turnBy;
        EXPECT_TRUE(picture().contains(QString::fromLatin1(c.run))) << drawing().toStdString();
    }
}

TEST_F(MotionForceTest, UpDownArrowsTurnTheLineRoundTheCircle)
{
    ASSERT_NE(open(1), nullptr);
    // Four steps of -10 and five of -1 from 45 degrees: 0; one more is 359.
    for (int i = 0; i < 4; ++i)
        window->UpDown1[0]->clickDown();
    for (int i = 0; i < 5; ++i)
        window->UpDown1[1]->clickDown();
    EXPECT_EQ(window->GradientAngle, 0.0);
    window->UpDown1[1]->clickDown();
    EXPECT_EQ(window->GradientAngle, 359.0);
    // 359 and 10 more go on to 9, not back to 0.
    window->UpDown1[0]->clickUp();
    EXPECT_EQ(window->GradientAngle, 9.0);
    EXPECT_EQ(window->Label2->caption(), QStringLiteral(" 9\u00B0"));
    // A redraw that only lays out leaves the angle where it is.
    window->results();
    EXPECT_EQ(window->GradientAngle, 9.0);
    // A new set-up starts from 45 again.
    window->turnGradientLine(1);
    ASSERT_EQ(open(1), window);
    EXPECT_EQ(window->GradientAngle, 45.0);
}

TEST_F(MotionForceTest, DimensionsOfNothingShowTheirLabelAlone)
{
    // A flat line has no rise: its label reads 0.
    ASSERT_NE(open(1), nullptr);
    window->turnGradientLine(-45);
    EXPECT_TRUE(picture().contains(QStringLiteral("0"))) << drawing().toStdString();
    // A rise too short for arrowheads shows its label alone too.
    window->turnGradientLine(-5);
    EXPECT_TRUE(picture().contains(QStringLiteral("0.7408"))) << drawing().toStdString();
    // Two points at one time: no run, and the line stands upright.
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("12")));
    EXPECT_TRUE(picture().contains(QStringLiteral("0"))) << drawing().toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("4.10")));
}

// ---- Texts clear of the figures at typed values --------------------------------------------------

class MotionForceTypedClearTest : public TypedClearTest<MotionForceTest> {};

TEST_P(MotionForceTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

class MotionForceTypedStepsTest : public TypedClearTest<MotionForceTest> {};

TEST_P(MotionForceTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    Values, MotionForceTypedStepsTest,
    ::testing::Values(
        // 9.155 / 0.4632: a distance on a decimal half printed to three
        // figures rounds up, as the quotient it is worked with does
        // (9.16 / 0.463 printed above 19.76 did not give it).
        TypedClearCase{0, {{1, "0.4632"}, {0, "9.155"}}}));

INSTANTIATE_TEST_SUITE_P(
    Values, MotionForceTypedClearTest,
    ::testing::Values(
        // Speed: a speed typed to many figures ends before the second car.
        TypedClearCase{0, {{2, "0.10000001"}}}, TypedClearCase{0, {{3, "0.10000001"}}},
        TypedClearCase{0, {{3, "0.000012345678"}}}, TypedClearCase{0, {{2, "0.000012345678"}}, TourSize::Screen1024x768},
        // Momentum: a tiny velocity is the true quotient of the typed values
        // (1E-06cm in 60000s); its long text pushes the distance's row
        // along rather than printing over it.
        TypedClearCase{4, {{0, "0.000001"}, {1, "60000"}}},
        // Work done: a force of many figures ends before the vehicle's cab.
        TypedClearCase{9, {{0, "12345.678"}}}, TypedClearCase{9, {{0, "12345.678"}}, TourSize::Screen1024x768},
        // The displacement graph: a line cut short by the grid's edge keeps
        // its rise and run square, and their labels keep clear of the path,
        // the letters, the axes' texts and the formulas under the graph.
        TypedClearCase{1, {{0, "0.32"}}}, TypedClearCase{1, {{0, "6"}}},
        TypedClearCase{1, {{0, "2.1"}}}, TypedClearCase{1, {{1, "0.5"}, {0, "7.1"}}},
        TypedClearCase{1, {{0, "276.5"}, {1, "0.654"}}}, TypedClearCase{1, {{1, "0.1"}, {0, "0.33"}}},
        TypedClearCase{1, {{0, "640"}, {1, "3.2"}}}, TypedClearCase{1, {{0, "26.9"}, {1, "3"}}},
        TypedClearCase{1, {{0, "20"}, {1, "0"}}}, TypedClearCase{1, {{0, "20"}, {1, "24"}}},
        TypedClearCase{1, {{1, "4.46"}, {0, "0.459"}}},
        // The velocity graph: the points' labels and the dimensions' labels
        // find room clear of the journey, the projections and the axes'
        // texts; a long angle step takes a row of its own on the page.
        TypedClearCase{2, {{2, "7"}, {3, "3.83"}}}, TypedClearCase{2, {{0, "2.1"}, {1, "0.021"}}},
        TypedClearCase{2, {{0, "6.2"}}}, TypedClearCase{2, {{3, "480"}, {2, "1"}, {1, "0.07"}}},
        TypedClearCase{2, {{1, "0.04"}, {2, "3"}}}, TypedClearCase{2, {{2, "1"}, {1, "0.023"}}},
        TypedClearCase{2, {{0, "4.8"}, {3, "0.1"}, {1, "0.34"}}},
        // A point just over the time axis: its label keeps clear of its dot.
        TypedClearCase{2, {{1, "0.0101"}, {0, "6.3"}}},
        // The strain: the compression panel's length stands clear of the
        // compression's top line and of the shear force's name and arrow.
        TypedClearCase{8, {{0, "24"}}}, TypedClearCase{8, {{0, "40"}}}, TypedClearCase{8, {{0, "30"}}},
        TypedClearCase{8, {{1, "60"}}}, TypedClearCase{8, {{1, "3.4"}, {0, "3.9"}}},
        // Friction: a weight of seven figures with an exponent keeps the
        // weight's row inside the page.
        TypedClearCase{6, {{0, "0.00009876543"}, {1, "0.00001234567"}}},
        // Stress: a block's mass of many figures keeps its line clear of the
        // stress formula beside it.
        TypedClearCase{7, {{1, "0.1"}, {0, "1000.001"}}}));

// On a small picture a dimension's label is taller than its line's gap: the
// velocity graph's rise keeps both halves of its line out of its label.
TEST_F(MotionForceTest, RiseLabelClearOfItsLineOnASmallPicture)
{
    useSmallTopicWindowSize(mainWindow());
    ASSERT_NE(open(2), nullptr);
    const FitRecording recording;
    for (const auto& [button, typed] : {std::pair{0, "12"}, std::pair{1, "0.154"}, std::pair{3, "3"}})
        ASSERT_TRUE(enterValue(window, button, QString::fromLatin1(typed)));
    for (const TextFitFault& fault : textFitFaults(*window->Picture1))
        EXPECT_FALSE(fault.kind == TextFitFault::Crossed && fault.text.text == QStringLiteral("2.85"))
            << fault.detail.toStdString();
}

// ---- Set-up and state ------------------------------------------------------------------------------------

TEST_F(MotionForceTest, EverySetUpRestoresTheSharedValues)
{
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("900")));
    EXPECT_EQ(window->BodyMass, 900.0);
    ASSERT_EQ(open(6), window);
    EXPECT_EQ(window->BodyMass, 250.0);
    // The friction drawing keeps the weight it works out; the work
    // sub-topic's set-up gives the force its own default.
    EXPECT_NEAR(window->WorkForce, 2.4525, 1e-4);
    ASSERT_EQ(open(9), window);
    EXPECT_EQ(window->WorkForce, 200.0);
}

TEST_F(MotionForceTest, NotesFollowTheSubTopic)
{
    const QList<int> filled = {4, 4, 4, 4, 4, 3, 4, 4, 4, 4};
    for (int subTopic = 9; subTopic >= 0; --subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        window->TheoryButton();
        const QStringList notes = notesTexts();
        int count = 0;
        for (const QString& paragraph : notes)
            count += paragraph.isEmpty() ? 0 : 1;
        EXPECT_EQ(count, filled[subTopic]) << subTopic;
    }
}

TEST_F(MotionForceTest, EverySubTopicRedrawsQuickly)
{
    checkRedrawTimes(10);
}

// A typed value of more decimals than the display's two prints with every
// figure typed wherever the window prints it.
TEST_F(MotionForceTest, TypedValuesShowEveryFigure)
{
    for (const TypedCase& c : {
        // The gradient's angle worked from the points as typed and printed.
        TypedCase{2, {{0, "0.10005"}}, {"(0.10005, "}, {"15 - 0.10005"}},
        // The given values print as typed beside what is worked from them.
        TypedCase{0, {{0, "10.005"}, {1, "10.005"}, {2, "0.10001"}},
                  {"Distance = 10.005cm", "Time taken = 10.005s", "Initial speed = 0.10001cm/s"}, {}},
        TypedCase{3, {{0, "0.1005"}, {1, "0.10001"}}, {"Volume = 0.1005cm\u00B3", "Substance = 0.10001"}, {}},
        TypedCase{4, {{4, "10.005"}, {0, "1000.005"}}, {"Mass = 10.005g", "Distance covered = 10.00005m"}, {}},
        TypedCase{7, {{0, "100.005"}, {1, "10.0062"}}, {"Block of concrete weighing 100.005g"}, {"10.0062"}},
        TypedCase{9, {{0, "10.005"}, {1, "10.005"}, {2, "10.005"}},
                  {"Force = 10.005N", "d = 10.005cm", "point A to point B = 10.005s"}, {}}})
        checkTyped(c);
}

} // namespace
