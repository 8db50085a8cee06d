#include "support/TopicWindowFixture.h"
#include "platform/TextFit.h"
#include "support/FitFindings.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/maths/Vectors.h"

namespace {

constexpr int16_t Number = formNumberOf("Vectors");
const QString D = QStringLiteral("\u00B0");

class VectorsTest : public TopicWindowFixture<Vectors> {
protected:
    VectorsTest() : TopicWindowFixture(QStringLiteral("Vectors")) {}

    QString drawing() const { return picture().join(QStringLiteral(" | ")); }
};

// ---- Each sub-topic with its defaults ----------------------------------------------------

class VectorsDefaultsTest : public VectorsTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(VectorsDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("VECTORS"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    // Both figures are drawn unscaled in y, and the drawing state is left so.
    EXPECT_EQ(TextScaleY, 1.0);
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(shownTriggerCaptions(), QStringList());
    // The parallelogram works nothing out on the calculations page.
    EXPECT_EQ(visibleToolbarButtons(), c.subTopic == 1 ? QList<int>({1, 2, 3, 6, 7}) : QList<int>({1, 2, 3, 4, 6, 7}));
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, VectorsDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Bearings.", {"A (x, )", "A (  ,y)", "B (x, )", "B (  ,y)", "C (x, )", "C (  ,y)"},
                         {"(-80)", "(-70)", "100", "55", "(-170)", "(-20)"},
                         {"A  x = -80 , y = -70", "B  x =  100 , y =  55", "C  x = -170 , y = -20",
                          "Scale in miles from centre.", "The bearing is distance from C to A"},
                         // The legs, and the vector sum 180/125 + -270/-75 = -90/50.
                         {"Start A.  x = (-80):  y = (-70)", "AB = 219.15 miles", "BC = 280.22 miles", "= 102.96 miles",
                          "180", "125", "-270", "-75", "-90", "50", "+", "=",
                          "Note. AX to BX =  180 : BX to CX = -270", "also. AY to BY =  125 : BY to CY = -75"}},
        SubTopicDefaults{1, "Vector Parallelogram.", {"Line O to A", "angle O'A", "Line O to B", "angle O'B"},
                         {"1m", " 56" + D, "75cm", "-85" + D},
                         {"O to A = 1m", "O'A angle =  56" + D, "O to B = 75cm", "O'B angle = -85" + D,
                          "Resultant line = 62.99cm", "Phase = 7.47" + D, "O to A.", "O to B.", "Resultant line.",
                          "Example."},
                         {}}));

// ---- Entered values ----------------------------------------------------------------------

class VectorsEntryTest : public VectorsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(VectorsEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and ");

INSTANTIATE_TEST_SUITE_P(
    Values, VectorsEntryTest,
    ::testing::Values(
        // The points stay on the map: 240 miles across and 120 up or down.
        EntryCase{.subTopic = 0, .button = 0, .typed = "300", .label = "240", .worked = {"AB = 187.68 miles"},
                  .drawn = {"A  x =  240 , y = -70"}, .message = Limited + "has been restricted to 240"},
        EntryCase{.subTopic = 0, .button = 1, .typed = "-150", .label = "(-120)", .worked = {},
                  .drawn = {"A  x = -80 , y = -120"}, .message = Limited + "has been restricted to (-120)"},
        EntryCase{.subTopic = 0, .button = 0, .typed = "240", .label = "240", .worked = {}, .drawn = {}},
        EntryCase{.subTopic = 0, .button = 3, .typed = "-120", .label = "(-120)", .worked = {}, .drawn = {}},
        // However large, an entry is limited like one just beyond the map.
        EntryCase{.subTopic = 0, .button = 4, .typed = "99999", .label = "240", .worked = {},
                  .drawn = {"C  x =  240 , y = -20"}, .message = Limited + "has been restricted to 240"},
        EntryCase{.subTopic = 1, .button = 0, .typed = "-50", .label = "50cm", .worked = {},
                  .drawn = {"O to A = 50cm"}}));

// Two points at the same place make a leg of no length.
// A negative component is squared whole under the root: (-90)², which a
// calculator reads as 8100, not -90² (-8100).
TEST_F(VectorsTest, NegativeComponentsAreSquaredInBrackets)
{
    ASSERT_NE(open(0), nullptr);
    const QString page = calculations().join(u'|');
    EXPECT_TRUE(page.contains(QStringLiteral("(-90)\u00B2 + 50\u00B2"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("-90\u00B2"))) << page.toStdString();
}

TEST_F(VectorsTest, PointsTogetherMakeALegOfNoLength)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterSigned(2, QStringLiteral("-80")));
    ASSERT_TRUE(enterSigned(3, QStringLiteral("-70")));
    const QStringList page = calculations();
    EXPECT_TRUE(page.contains(QStringLiteral("AB = 0 miles"))) << page.join(u'|').toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Note. AX to BX =  0 : BX to CX = -90"))) << page.join(u'|').toStdString();
}

// ---- The resultant of the parallelogram ---------------------------------------------------

struct ResultantCase {
    double lengthA, angleA, lengthB, angleB;
    double length, phase;
    bool directed = true;
};

class VectorsResultantTest : public ::testing::TestWithParam<ResultantCase> {};

TEST_P(VectorsResultantTest, AddsTheTwoVectors)
{
    const ResultantCase& c = GetParam();
    const Vectors::Resultant r = Vectors::resultantOf(c.lengthA, c.angleA, c.lengthB, c.angleB);
    ASSERT_TRUE(r.length);
    EXPECT_NEAR(*r.length, c.length, 0.005);
    EXPECT_EQ(r.directed, c.directed);
    if (c.directed)
        EXPECT_NEAR(r.phase, c.phase, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VectorsResultantTest,
    ::testing::Values(ResultantCase{100, 56, 75, -85, 62.99, 7.47},
                      // The worked example beside the figure.
                      ResultantCase{25, 45, 25, -45, 35.36, 0},
                      // Up and to the left.
                      ResultantCase{100, 150, 100, 170, 196.96, 160},
                      // Straight up: the horizontal parts cancel, and the
                      // direction is 90 degrees, not the 89.43 of a divisor
                      // of 1 put in place of 0.
                      ResultantCase{100, 90, 0, 0, 100, 90}, ResultantCase{30, -90, 10, 90, 20, -90},
                      ResultantCase{10, 180, 30, 270, 31.62, 251.57},
                      // Vectors that cancel have no direction, also where
                      // the rounding of their angles leaves a trace.
                      ResultantCase{100, 0, 100, 180, 0, 0, false}, ResultantCase{100, 56, 100, -124, 0, 0, false},
                      ResultantCase{0, 0, 0, 0, 0, 0, false}));

TEST_F(VectorsTest, OppositeVectorsHaveAResultantOfNothing)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterSigned(2, QStringLiteral("100")));
    ASSERT_TRUE(enterSigned(3, QStringLiteral("-124")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Resultant line = 0cm"))) << drawing().toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("Phase = undefined"))) << drawing().toStdString();
}

TEST_F(VectorsTest, AVerticalResultantReadsNinetyDegrees)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterSigned(1, QStringLiteral("90")));
    ASSERT_TRUE(enterSigned(2, QStringLiteral("0")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Phase =  90") + D)) << drawing().toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("Resultant line = 1m"))) << drawing().toStdString();
}

// Both lengths 0: nothing to scale, the texts show zeros.
TEST_F(VectorsTest, TwoVectorsOfNoLengthDrawAtTheOrigin)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterSigned(0, QStringLiteral("0")));
    ASSERT_TRUE(enterSigned(2, QStringLiteral("0")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Resultant line = 0cm"))) << drawing().toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("Phase = undefined"))) << drawing().toStdString();
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

// The legs in full, never cut to whole miles (219.15, not 219).
TEST(VectorsLegs, AreTrueLengths)
{
    const Vectors::Legs legs = Vectors::legsOf(-80, -70, 100, 55, -170, -20);
    EXPECT_NEAR(legs.AB, 219.14607, 1e-5);
    EXPECT_NEAR(legs.BC, 280.22313, 1e-5);
    EXPECT_NEAR(legs.CA, 102.95630, 1e-5);
}

TEST_F(VectorsTest, NotesFollowTheSubTopic)
{
    ASSERT_NE(open(1), nullptr);
    window->TheoryButton();
    EXPECT_TRUE(TheoryText1.startsWith(QStringLiteral("A vector parallelogram")));
    EXPECT_TRUE(TheoryText3.contains(QStringLiteral("12\u00B0")));
    EXPECT_TRUE(TheoryText4.isEmpty());
}

// A vector pointing down and to the left keeps clear of the worked example
// at the lower left.
TEST_F(VectorsTest, VectorsKeepClearOfTheExample)
{
    const FitRecording recording;
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("0.1")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("203")));
    for (const TextFitFault& fault : textFitFaults(*window->Picture1))
        EXPECT_NE(fault.kind, TextFitFault::Crossed) << fault.text.text.toStdString() << " " << fault.detail.toStdString();
}

// Values typed several at once: every text stays clear.
class VectorsTypedClearTest : public TypedClearTest<VectorsTest> {};

TEST_P(VectorsTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, VectorsTypedClearTest,
    ::testing::Values(
        // A in the map's top left corner with both its legs leaving it down
        // and to the right: its letter stands clear of both.
        TypedClearCase{0, {{1, QStringLiteral("-110")}, {0, QStringLiteral("-300")}, {4, QStringLiteral("-2.04")}}},
        // A long vector close to the resultant and the side that closes the
        // parallelogram: its name looks further round its tip than the
        // usual corners, all of which meet a line.
        TypedClearCase{1, {{3, QStringLiteral("-0.1")}, {0, QStringLiteral("200")}, {1, QStringLiteral("81.1")}}},
        TypedClearCase{1, {{0, QStringLiteral("16.6")}, {1, QStringLiteral("300")}}}));

} // namespace
