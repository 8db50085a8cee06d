#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"

#include "contents/FormNumbers.h"
#include "editors/EquationEditor.h"
#include "library/DrawingState.h"
#include "library/Primitives.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "topics/maths/TriangleRatios.h"

#include <cmath>

namespace {

const QString D = QStringLiteral("\u00B0");
const QString Phi = QStringLiteral("\u00F8");
const QString Sq = QStringLiteral("\u00B2");
const QString X = QStringLiteral("\u00D7");
const QString Restricted = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                          "restricted to ");
const QString GreaterThan = QStringLiteral("Input range limited.: Your input value is out of range and must be "
                                           "greater than ");

class TriangleRatiosTest : public TopicWindowFixture<TriangleRatios> {
protected:
    TriangleRatiosTest() : TopicWindowFixture(QStringLiteral("TriangleRatios")) {}

    void registerWindows(FormRegistry& registry) override
    {
        TopicWindowFixture::registerWindows(registry);
        if (!registry.isRegistered(QStringLiteral("EquationEditor")))
            registry.registerForm(QStringLiteral("EquationEditor"), [] { return new EquationEditor; });
    }

    // Whether a line of the triangle figure was drawn: its side labels.
    bool drawsTriangle() const { return picture().contains(QStringLiteral("side opposite")); }
};

// The angle's arc starts at 1 degree: an angle under a degree gets no arc,
// not one drawn the long way round the circle.
TEST_F(TriangleRatiosTest, AnAngleUnderADegreeHasNoArc)
{
    ASSERT_NE(open(3), nullptr);
    const auto arcs = [this] {
        window->Picture1->setShapeRecording(true);
        window->results();
        window->Picture1->setShapeRecording(false);
        int count = 0;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
            count += shape.kind == ShapeLogEntry::Circle && shape.start && std::abs(*shape.start - RadiansPerDegree) < 1e-6;
        return count;
    };
    EXPECT_EQ(arcs(), 1);
    window->SideOpposite = 1;
    window->SideAdjacent = 100;
    EXPECT_EQ(arcs(), 0);
    EXPECT_TRUE(drawsTriangle());
}

// ---- Each sub-topic with its defaults --------------------------------------------------

class TriangleRatiosDefaultsTest : public TriangleRatiosTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(TriangleRatiosDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("TRIANGLE RATIOS"));
    EXPECT_EQ(shownTriggerCaptions(), QStringList{"Equation Editor"});
    EXPECT_EQ(visibleToolbarButtons(), (QList<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(TextScaleY, 1.0);
    // The triangle of the ratio and side-finding sub-topics.
    EXPECT_EQ(drawsTriangle(), c.subTopic >= 1 && c.subTopic <= 6);
    window->TheoryButton();
    EXPECT_FALSE(notesTexts().join(QString()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, TriangleRatiosDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Pythagorean Theorem.", {"opposite", "adjacent"}, {"3cm", "4cm"},
                         {"opposite = 3cm", "adjacent = 4cm", "hypotenuse = 5cm", "opposite", "adjacent",
                          "hypotenuse", "a = opposite", "a = 1.25cm : b = 2.6cm", "Sqr(a^2 + b^2)"},
                         {"a" + Sq + " = 5" + Sq + " - 4" + Sq + " = 9", "b" + Sq + " = 5" + Sq + " - 3" + Sq + " = 16",
                          "c" + Sq + " = 3" + Sq + " + 4" + Sq + " = 25", "= 3", "= 4", "= 5"}},
        SubTopicDefaults{1, "Sine", {"opposite", "hypotenuse"}, {"3cm", "5cm"},
                         {"opposite = 3cm", "hypotenuse = 5cm", "angle " + Phi + " = 36.87" + D,
                          "opposite (a) = 5.6cm", "adjacent (b) = Sqr(c^2 - a^2)",
                          "Angle = Atn(a / b) " + X + " 57.3"},
                         {"= 0.60", "From trigonometric tables or using calculator.", "= 36.87" + D}},
        SubTopicDefaults{2, "Cosine", {"adjacent", "hypotenuse"}, {"4cm", "5cm"},
                         {"adjacent = 4cm", "hypotenuse = 5cm", "angle " + Phi + " = 36.87" + D},
                         {"= 0.80", "= 36.87" + D}},
        SubTopicDefaults{3, "Tangent", {"opposite", "adjacent"}, {"3cm", "4cm"},
                         {"opposite = 3cm", "adjacent = 4cm", "angle " + Phi + " = 36.87" + D},
                         {"From trigonometric tables or using calculator.", ") = 36.87" + D,
                          "Third angle = 180 - (36.87 + 90) = 53.13"}},
        SubTopicDefaults{4, "Find Length of Opposite Side using Sin.", {"hypotenuse", "angle " + Phi},
                         {"5cm", " 60" + D},
                         {"hypotenuse = 5cm", "angle =  60" + D, "opposite = 4.33cm",
                          "opposite = Sin " + Phi + " " + X + " hypotenuse", "hypotenuse (c) = 50cm"},
                         {"Sin (60) " + X + " 5 = 4.33cm"}},
        SubTopicDefaults{5, "Find Length of Adjacent Side using Cos.", {"hypotenuse", "angle " + Phi},
                         {"5cm", " 60" + D}, {"adjacent = 2.50cm", "angle =  60" + D},
                         {"Cos (60) " + X + " 5 = 2.50cm"}},
        SubTopicDefaults{6, "Find Length of Opposite side using Tan.", {"adjacent", "angle " + Phi},
                         {"4cm", " 60" + D}, {"adjacent = 4cm", "opposite = 6.93cm"},
                         {"Tan (60) " + X + " 4 = 6.93cm"}},
        SubTopicDefaults{7, "Tangent Properties.", {"Radius", "angle " + Phi}, {"80cm", " 60" + D},
                         {Phi + " = 60" + D, "a = 30" + D, "Radius = 80cm", "d = 1.60m", "X", "C",
                          "Two tangent lines are drawn from point C", "Radius (b) = 100cm"},
                         {"= 160cm = 1.60m"}}));

// The function is converted with pi / 180 in full and printed to the seven
// figures that are right: no "Sin (30) = .499999996".
TEST_F(TriangleRatiosTest, FunctionValuesArePrintedToTheFiguresThatAreRight)
{
    const struct {
        int subTopic;
        const char* angle;
        const char* line;
    } cases[] = {
        {4, "30", "Sin (30) = 0.5"},         {4, "60", "Sin (60) = 0.8660254"}, {5, "60", "Cos (60) = 0.5"},
        {5, "30", "Cos (30) = 0.8660254"},   {6, "60", "Tan (60) = 1.732051"},  {6, "45", "Tan (45) = 1"},
        {4, "62.14", "Sin (62.14) = 0.8840921"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        ASSERT_TRUE(enterValue(window, 1, QString::fromUtf8(c.angle)));
        EXPECT_EQ(calculations().value(0), QString::fromUtf8(c.line));
    }
}

// A value carried into a later step carries the figures that step needs:
// the hypotenuse of 1.25 and 2.6 (2.8848) is squared as 2.885, and the
// sine of 1 in 3 is looked up as 0.3333, each giving its printed result.
TEST_F(TriangleRatiosTest, CarriedValuesGiveTheirStepsResults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("1.25")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("2.6")));
    EXPECT_TRUE(calculations().contains("a" + Sq + " = 2.885" + Sq + " - 2.60" + Sq + " = 1.56"))
        << calculations().join(u'|').toStdString();
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("3")));
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("1")));
    const QString page = calculations().join(u'|');
    EXPECT_TRUE(page.contains(QStringLiteral("= 0.3333"))) << page.toStdString();
    EXPECT_TRUE(page.contains("= 19.47" + D)) << page.toStdString();
}

// ---- Entered values ----------------------------------------------------------------------

class TriangleRatiosEntryTest : public TriangleRatiosTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TriangleRatiosEntryTest, TakesTheEnteredValue)
{
    ASSERT_NO_FATAL_FAILURE(checkEntry(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Values, TriangleRatiosEntryTest,
    ::testing::Values(
        // A negative side is taken as its magnitude; no side of 0 and 3 is limited.
        EntryCase{0, 0, "-7", "7cm", {}, {"opposite = 7cm"}},
        EntryCase{0, 0, "6", "6cm", {}, {"hypotenuse = 10cm"}, {}, -1, {{1, "8"}}},
        EntryCase{3, 1, "1000", "10m", {}, {"adjacent = 10m"}},
        // A shorter side never exceeds the hypotenuse, and may equal it.
        EntryCase{1, 0, "6", "5cm", {}, {"opposite = 5cm"}, Restricted + "5cm"},
        EntryCase{1, 0, "5", "5cm", {"= 1", "=  90" + D}, {"angle " + Phi + " =  90" + D, "hypotenuse", "opposite"}},
        EntryCase{1, 1, "2", "3cm", {}, {"hypotenuse = 3cm"}, GreaterThan + "3cm"},
        EntryCase{2, 1, "3", "4cm", {}, {"hypotenuse = 4cm"}, GreaterThan + "4cm"},
        EntryCase{2, 1, "4", "4cm", {}, {"hypotenuse = 4cm", "angle " + Phi + " =  0" + D}},
        EntryCase{2, 0, "9", "5cm", {}, {}, Restricted + "5cm"},
        // The angles: up to 90 degrees, up to 75 for the tangents.
        EntryCase{4, 1, "95", " 90" + D, {}, {"angle =  90" + D, "opposite = 5cm"}, Restricted + " 90" + D},
        EntryCase{4, 1, "90", " 90" + D, {"Sin (90) = 1"}, {"opposite = 5cm"}},
        EntryCase{4, 0, "50", "50cm", {"Sin (25) " + X + " 50 = 21.13cm"}, {"opposite = 21.13cm"}, {}, -1,
                  {{1, "25"}}},
        EntryCase{6, 0, "45", "45cm", {}, {"opposite = 1.68m"}, {}, -1, {{1, "75"}}},
        EntryCase{7, 1, "80", " 75" + D, {}, {Phi + " = 75" + D}, Restricted + " 75" + D},
        EntryCase{7, 1, "45", " 45" + D, {}, {"d = 1.13m"}},
        EntryCase{7, 0, "100", "1m", {}, {"d = 2m", "Radius = 1m"}},
        // A typed side is carried with its own figures, so that its squares
        // and ratios give the results printed; a distance shown in metres
        // is first worked in centimetres.
        EntryCase{0, 0, "3.107", "3.107cm", {"c\u00B2 = 3.107\u00B2 + 4\u00B2 = 25.65"}, {"opposite = 3.107cm"}},
        EntryCase{2, 1, "5.179", "5.179cm", {"4", "5.179"}, {"hypotenuse = 5.179cm"}},
        EntryCase{7, 0, "176", "1.76m", {"= 352cm = 3.52m"}, {"d = 3.52m"}},
        // A side found in metres or more is first written in the
        // centimetres the step works in.
        EntryCase{5, 0, "2000", "20m", {"Cos (60) \u00D7 2000 = 1000cm = 10m"}, {}},
        // A right angle's cosine is 0, not the conversion's last bit.
        EntryCase{5, 1, "90", " 90" + D, {"Cos (90) = 0", "Cos (90) \u00D7 5 = 0cm"}, {}},
        // The angle prints as typed where the product needs its figures.
        EntryCase{4, 1, "0.734", "0.734" + D, {"Sin (0.734) = 0.01281037", "Sin (0.734) \u00D7 5 = 0.06405cm"}, {}},
        // The third angle is worked from the true angle, its printed
        // figures giving the printed difference exactly.
        EntryCase{3, 0, "50", "50cm", {"Third angle = 180 - (89.95416 + 90) = 0.04584"}, {}, {}, -1, {{1, "0.04"}}},
        EntryCase{3, 1, "0.01", "0.01cm", {"Third angle = 180 - (89.93634 + 90) = 0.06366"}, {}, {}, -1, {{0, "9"}}},
        // A hypotenuse whose figures cannot carry the difference of two
        // squares (a side of 1E+25 beside one of 7) works no made-up
        // difference: the typed side shows as typed.
        EntryCase{0, 1, "10000000000000000000000000", "1E+25cm", {"a\u00B2 = 7\u00B2 = 49", "a = 7"}, {}, {}, -1,
                  {{0, "7"}}},
        EntryCase{0, 1, "3.3", "3.30cm", {"b\u00B2 = 3.30\u00B2 = 10.89", "b = 3.30"}, {}, {}, -1,
                  {{0, "900000000"}}},
        // The opposite side worked in full: sin 3.3 degrees x 900000000 is
        // 51807624.2636.
        EntryCase{4, 1, "3.3", "3.30" + D, {"Sin (3.30) \u00D7 900000000 = 51807624.26cm = 518.08km"}, {}, {}, -1,
                  {{0, "900000000"}}}));

// ---- Values that leave a triangle without an adjacent side ----------------------------------

class TriangleRatiosUprightTest : public TriangleRatiosTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TriangleRatiosUprightTest, ShowsTheAngleTheSidesGive)
{
    const TypedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkTyped(c));
    // The angle from the set-up is never shown as the angle the sides give.
    if (c.subTopic <= 3)
        EXPECT_FALSE(picture().join('|').contains(" 60" + D)) << picture().join('|').toStdString();
    EXPECT_FALSE(drawsTriangle());
}

INSTANTIATE_TEST_SUITE_P(
    Values, TriangleRatiosUprightTest,
    ::testing::Values(
        // An adjacent side of 0 stands the hypotenuse upright: 90 degrees.
        TypedCase{2, {{0, "0"}}, {"angle " + Phi + " =  90" + D, "hypotenuse | opposite"}, {"=  90" + D}},
        TypedCase{3, {{1, "0"}}, {"angle " + Phi + " =  90" + D}, {"Third angle = 180 - (90 + 90) = 0"}},
        TypedCase{0, {{1, "0"}}, {"hypotenuse = 3cm"}, {"= 3"}},
        // No sides at all give no angle.
        TypedCase{3, {{0, "0"}, {1, "0"}}, {"angle " + Phi + " = undefined"}, {") = undefined"}},
        TypedCase{1, {{0, "0"}, {1, "0"}}, {"angle " + Phi + " = undefined"}, {"= undefined"}},
        // The cosine of a right angle is 0: an upright triangle.
        TypedCase{5, {{1, "90"}}, {"adjacent = 0cm", "hypotenuse | adjacent"}, {"Cos (90) = 0"}},
        // The tangent of a right angle is undefined: the sides never meet.
        TypedCase{6, {{1, "90"}}, {"opposite = undefined"}, {"Tan (90) = undefined", "= undefined"}},
        TypedCase{5, {{0, "0"}}, {"adjacent = 0cm", "hypotenuse | adjacent"}, {}}));

// Values near the top of the single range are worked out or named, never
// shown as infinity.
TEST_F(TriangleRatiosTest, HugeValuesAreOutOfRange)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, nearSingleMax()));
    ASSERT_TRUE(enterValue(window, 1, nearSingleMax()));
    EXPECT_TRUE(picture().contains("hypotenuse = out of range"));
    EXPECT_EQ(notNumbers(calculations()), QStringList());

    ASSERT_NE(open(7), nullptr);
    ASSERT_TRUE(enterValue(window, 0, nearSingleMax()));
    ASSERT_TRUE(enterValue(window, 1, "75"));
    EXPECT_TRUE(picture().contains("d = out of range"));
}

TEST_F(TriangleRatiosTest, ASetUpRestoresTheDefaults)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 0, "12"));
    ASSERT_TRUE(enterValue(window, 1, "30"));
    ASSERT_NE(open(7), nullptr);
    EXPECT_EQ(shownLabelCaptions(), (QStringList{"80cm", " 60" + D}));
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(shownLabelCaptions(), (QStringList{"5cm", " 60" + D}));
    // A redraw shows the same figure: nothing a drawing works out is kept.
    const QStringList drawn = picture();
    window->results();
    EXPECT_EQ(picture(), drawn);
}

TEST_F(TriangleRatiosTest, TheActionButtonOpensTheEquationEditor)
{
    for (int subTopic : {0, 7}) {
        ASSERT_NE(open(subTopic), nullptr);
        const QStringList before = picture();
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_TRUE(shell::windowShown(QStringLiteral("EquationEditor")));
        EXPECT_EQ(picture(), before);
    }
}

// A tangent near a right angle is worked from the angle as typed, not its
// single: 88.48 degrees, not 88.4800034.
TEST_F(TriangleRatiosTest, ASteepTangentWorksFromTheTypedAngle)
{
    ASSERT_NE(open(6), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("88.48")));
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("100000000000")));
    const QString page = calculations().join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(QStringLiteral("\u00D7 100000000000 = 3768574836844.48cm = 37685748.37km"))) << page.toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("opposite = 37685748.37km")));
}

// Values typed several at once: every worked step gives its printed result.
class TriangleRatiosTypedStepsTest : public TypedClearTest<TriangleRatiosTest> {};

TEST_P(TriangleRatiosTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, TriangleRatiosTypedStepsTest,
    ::testing::Values(
        // A ratio of typed sides on a decimal half: 0.05721 / 0.6 is 0.09535,
        // which rounds to 0.0954.
        TypedClearCase{1, {{0, QStringLiteral("0.05721")}, {1, QStringLiteral("0.6")}}}));

} // namespace
