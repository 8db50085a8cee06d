#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"

#include "contents/FormNumbers.h"
#include "editors/EditorWindows.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/LayoutRedraw.h"
#include "shell/ShellState.h"
#include "topics/maths/CircleAngles.h"

#include <QRegularExpression>

namespace {

constexpr int16_t Number = formNumberOf("CircleAngles");
const QString D = QStringLiteral("\u00B0");
const QString X = QStringLiteral(" \u00D7 ");
const QString Sq = QStringLiteral("\u00B2");

class CircleAnglesTest : public TopicWindowFixture<CircleAngles> {
protected:
    CircleAnglesTest() : TopicWindowFixture(QStringLiteral("CircleAngles")) {}

    void registerWindows(FormRegistry& registry) override
    {
        TopicWindowFixture::registerWindows(registry);
        registerEditorWindows(registry);
    }

    QString drawing() const { return picture().join(QStringLiteral(" | ")); }

    // The whole number after `prefix` in the drawing's texts; -1 when none.
    // The number of the picture's text that starts with `prefix`, its last
    // character (a unit) dropped; its text in `shown`.
    double numberAfter(const QString& prefix, QString* shown = nullptr) const
    {
        for (const QString& text : picture()) {
            if (text.startsWith(prefix)) {
                const QString number = QStringView(text).mid(prefix.size()).trimmed().chopped(1).toString();
                if (shown)
                    *shown = number;
                return number.toDouble();
            }
        }
        return -1;
    }
};

// ---- Each sub-topic with its defaults ----------------------------------------------------

struct CircleDefaults : SubTopicDefaults {
    QStringList triggers;
    bool calculations = true;
};

class CircleDefaultsTest : public CircleAnglesTest, public ::testing::WithParamInterface<CircleDefaults> {};

TEST_P(CircleDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const CircleDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("CIRCLE ANGLES"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(shownTriggerCaptions(), c.triggers);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(visibleToolbarButtons(), c.calculations ? QList<int>({1, 2, 3, 4, 6, 7}) : QList<int>({1, 2, 3, 6, 7}));
}

const QStringList Editor = {QStringLiteral("Equation Editor")};
const QStringList Next = {QStringLiteral("Next Example")};

INSTANTIATE_TEST_SUITE_P(
    SubTopics, CircleDefaultsTest,
    ::testing::Values(
        CircleDefaults{{0, "Radius of a Circle.", {"Diameter"}, {"2.64m"},
                        {"Diameter = 2.64m", "Radius = 1.32m", "Example.", "d / 2"},
                        {"264", "2", "= 132cm = 1.32m"}},
                       Editor},
        CircleDefaults{{1, "Circle Area.", {"Radius"}, {"55cm"},
                        {"Radius = 55cm", "Diameter = 1.10m", "pi =  3.141593", "Area = 9503.32cm" + Sq,
                         "Area = pi" + X + "r" + Sq + "  or pi" + X + "(d" + X + ".5)" + Sq},
                        {"Area =  3.141593 \u00D7  55 \u00D7  55", "= 9503.32cm" + Sq}},
                       Editor},
        CircleDefaults{{2, "Chord of a Circle.", {"Radius", "Angle"}, {"25cm", " 35" + D},
                        {"Radius  = 25cm", "angle \u00F8 =  35" + D, "Length of chord = 15.04cm",
                         "Length of Chord = Sin(", ")" + X + "Radius" + X + "2"},
                        {"Length of Chord = Sin(", "35", ") \u00D7 25 \u00D7 2 = 15.04cm"}},
                       Editor},
        CircleDefaults{{3, "Tangent of a Circle.", {}, {},
                        {"A line drawn which touches one point on the circle.", "of the circle."}, {}},
                       Next, false},
        CircleDefaults{{4, "Arc of a Circle.", {}, {}, {"Minor arc + Major arc = 360" + D}, {}}, Next, false},
        CircleDefaults{{5, "Length of an Arc.", {}, {}, {"Circumference = 2" + X + "pi" + X + "r. where r is the radius."},
                        {"Arc length =", "360"}},
                       Next},
        CircleDefaults{{6, "Segment of a Circle.", {}, {}, {"Major segment", "Minor segment"}, {}}, Next, false},
        CircleDefaults{{7, "Area of a Segment.", {}, {}, {"a. Calculate minor sector area."}, {"Sector Area  =", "360"}},
                       Next},
        CircleDefaults{{8, "Sector Area.", {}, {}, {"Major + minor sectors = total circle area."}, {"Sector Area ="}},
                       Next},
        CircleDefaults{{9, "Circle Theorem.", {"angle a"}, {" 48" + D},
                        {"angle a =  48" + D, "angle b = 90" + D, "angle c =  42" + D, "angle = 'a =  42" + D},
                        {"angle 'a = 90 -  48 =  42" + D}},
                       {}},
        CircleDefaults{{10, "Circumference Angle.", {"Start angle", "End angle"}, {" 50" + D, " 285" + D},
                        {"Start angle  50" + D, "End angle  285" + D, "Circumference angle is obtuse.",
                         "angle \u00F8 =  117.5" + D},
                        {"Circumference angle =", "285 -  50", "=  117.5" + D}},
                       {}},
        CircleDefaults{{11, "Subtended Angle.", {"Start angle", "End angle"}, {" 50" + D, " 285" + D},
                        {"Subtended angle =  235" + D, "Subtended angle is reflex."},
                        {"Subtended angle =  117.5 \u00D7 2 =  235" + D}},
                       {}},
        CircleDefaults{{12, "Cyclic Quadrilaterals.", {"Position A", "Position B", "Position C", "Position D"},
                        {" 35" + D, " 105" + D, " 173" + D, " 264" + D},
                        {"Circle Radius = 1m", "Distance A to B 1.15m", "Distance B to C 1.12m",
                         "Distance C to D 1.43m", "Distance D to A 1.82m", "Position A =  35" + D},
                        {"70", "68", "91", "229", ") \u00D7 100 \u00D7 2 = 114.72cm = 1.15m",
                         ") \u00D7 100 \u00D7 2 = 181.99cm = 1.82m"}},
                       Editor}));

// ---- Entered values ----------------------------------------------------------------------

class CircleEntryTest : public CircleAnglesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(CircleEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and ");

INSTANTIATE_TEST_SUITE_P(
    Values, CircleEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 0, .button = 0, .typed = "50", .label = "50cm", .worked = {"= 25cm"},
                  .drawn = {"Diameter = 50cm", "Radius = 25cm"}},
        EntryCase{.subTopic = 2, .button = 1, .typed = "200", .label = " 180" + D, .worked = {},
                  .drawn = {"Length of chord = 50cm"}, .message = Limited + "has been restricted to  180" + D},
        EntryCase{.subTopic = 2, .button = 1, .typed = "60", .label = " 60" + D, .worked = {},
                  .drawn = {"Length of chord = 25cm"}},
        EntryCase{.subTopic = 2, .button = 1, .typed = "0", .label = " 0" + D, .worked = {},
                  .drawn = {"Length of chord = 0cm"}},
        EntryCase{.subTopic = 9, .button = 0, .typed = "95", .label = " 89" + D, .worked = {},
                  .drawn = {"angle c =  1" + D}, .message = Limited + "has been restricted to  89" + D},
        EntryCase{.subTopic = 9, .button = 0, .typed = "89", .label = " 89" + D, .worked = {}, .drawn = {}},
        // The rest of the right angle is worked from the angle as typed.
        EntryCase{.subTopic = 9, .button = 0, .typed = "87.92", .label = "87.92" + D,
                  .worked = {"angle 'a = 90 -  87.92 =  2.08" + D}, .drawn = {"angle c =  2.08" + D}},
        EntryCase{.subTopic = 9, .button = 0, .typed = "0", .label = " 0" + D, .worked = {},
                  .drawn = {"angle c =  90" + D}},
        // A start above the end is taken as the end: the figure is the same,
        // the labels keep what was typed.
        EntryCase{.subTopic = 10, .button = 0, .typed = "285", .label = " 285" + D, .worked = {},
                  .drawn = {"Start angle  50" + D, "End angle  285" + D}, .typedFirst = {{1, "50"}},
                  .shownLabels = {" 285" + D, " 50" + D}},
        // Each angle stays where it was typed: an end typed below the start,
        // then a start typed, leaves the end as typed (the start used to be
        // stored in the swapped end's place, the label saying 0 while the
        // figure worked with 50).
        EntryCase{.subTopic = 10, .button = 0, .typed = "0", .label = " 0" + D,
                  .worked = {"0 -  0", "=  0" + D},
                  .drawn = {"Start angle  0" + D, "End angle  0" + D}, .typedFirst = {{1, "0"}},
                  .shownLabels = {" 0" + D, " 0" + D}},
        // Exactly a right angle, and a straight one, are named so.
        EntryCase{.subTopic = 10, .button = 1, .typed = "180", .label = " 180" + D, .worked = {},
                  .drawn = {"Circumference angle is a right angle."}, .typedFirst = {{0, "0"}}},
        EntryCase{.subTopic = 10, .button = 1, .typed = "179", .label = " 179" + D, .worked = {},
                  .drawn = {"Circumference angle is acute."}, .typedFirst = {{0, "0"}}},
        EntryCase{.subTopic = 11, .button = 1, .typed = "140", .label = " 140" + D, .worked = {},
                  .drawn = {"Subtended angle is a right angle."}},
        EntryCase{.subTopic = 11, .button = 1, .typed = "230", .label = " 230" + D, .worked = {},
                  .drawn = {"Subtended angle is a straight angle."}},
        EntryCase{.subTopic = 11, .button = 1, .typed = "141", .label = " 141" + D, .worked = {},
                  .drawn = {"Subtended angle is obtuse."}},
        // A position before the one it follows gives the same chord.
        EntryCase{.subTopic = 12, .button = 1, .typed = "35", .label = " 35" + D,
                  .worked = {") \u00D7 100 \u00D7 2 = 114.72cm = 1.15m"}, .drawn = {"Distance A to B 1.15m"},
                  .typedFirst = {{0, "105"}}},
        // A fractional position is measured as typed: 70.5 degrees apart,
        // not 70.
        EntryCase{.subTopic = 12, .button = 1, .typed = "105.5", .label = "105.50" + D,
                  .worked = {"70.50", ") \u00D7 100 \u00D7 2 = 115.43cm = 1.15m"}, .drawn = {"Distance A to B 1.15m"}},
        EntryCase{.subTopic = 12, .button = 1, .typed = "35", .label = " 35" + D, .worked = {},
                  .drawn = {"Distance A to B 0cm"}},
        // A magnitude (the value-entry window holds a typed sign back).
        EntryCase{.subTopic = 2, .button = 1, .typed = "40", .label = " 40" + D, .worked = {},
                  .drawn = {"angle \u00F8 =  40" + D}},
        // The area is worked from the true pi: pi printed with the figures
        // the printed area needs.
        EntryCase{.subTopic = 1, .button = 0, .typed = "645", .label = "6.45m",
                  .worked = {"Area =  3.14159265 \u00D7  645 \u00D7  645", "= 1306981.08cm\u00B2 = 130.70m\u00B2"}, .drawn = {}}));

// ---- The random examples ------------------------------------------------------------------

TEST(CircleAnglesExamples, ArcsEndBy359AfterTheirStart)
{
    // The largest draws: the end is cut to 359.
    const CircleAngles::Arc arc = CircleAngles::arcOfCircle(0.99999, 0.99999);
    EXPECT_EQ(arc.start, 358);
    EXPECT_EQ(arc.end, 359);
    const CircleAngles::Arc zero = CircleAngles::arcOfCircle(0, 0.5);
    EXPECT_EQ(zero.start, 0);
    EXPECT_EQ(zero.end, 90);
    // A start near the whole turn never puts the end before it.
    const CircleAngles::Arc late = CircleAngles::lengthOfArc(0.5, 0.99999, 0.9);
    EXPECT_EQ(late.radius, 125);
    EXPECT_GE(late.end, late.start);
    EXPECT_LE(late.end, 359);
    const CircleAngles::Arc quarter = CircleAngles::lengthOfArc(0.4, 0.25, 0.5);
    EXPECT_EQ(quarter.radius, 120);
    EXPECT_NEAR(quarter.end - quarter.start, 90, 1e-4);
}

TEST(CircleAnglesExamples, SegmentsAreLongEnough)
{
    // r3 = 0.25 makes an arc of 32.5 degrees: too short for a segment,
    // long enough for a sector.
    EXPECT_FALSE(CircleAngles::segmentArc(0.5, 0.5, 0.25, 40));
    const auto sector = CircleAngles::segmentArc(0.5, 0.5, 0.25, 10);
    ASSERT_TRUE(sector);
    EXPECT_NEAR(sector->end - sector->start, 32.5, 1e-3);
    // A late start is cut at 359 and fails the minimum.
    EXPECT_FALSE(CircleAngles::segmentArc(0.5, 0.99, 0.9, 40));
}

TEST(CircleAnglesExamples, SegmentAreasOfTheWorkedExample)
{
    const CircleAngles::SegmentAreas areas = CircleAngles::segmentAreas(12, 97);
    EXPECT_NEAR(areas.sector, 121.8938, 1e-3);
    EXPECT_NEAR(areas.triangle, 71.46333, 1e-3);
    EXPECT_NEAR(areas.segment, 50.43047, 1e-3);
    EXPECT_NEAR(CircleAngles::chordOf(25, 35), 15.04, 0.005);
    // The chord in full, whichever way round, at fractional angles too.
    EXPECT_NEAR(CircleAngles::sideOf(-70), 114.7153, 1e-3);
    EXPECT_NEAR(CircleAngles::sideOf(229), 181.9923, 1e-3);
    EXPECT_NEAR(CircleAngles::sideOf(70.5), 115.4290, 1e-3);
}

// The minor and major angles printed make the whole turn, in every example;
// the sector's minor angle is the angle its area is worked from, unfloored
// (40.79703, not 40).
TEST_F(CircleAnglesTest, MinorAndMajorAnglesMakeTheWholeTurn)
{
    struct Pair {
        int subTopic;
        const char* minor;
        const char* major;
    };
    for (const Pair& p : {Pair{4, "Minor arc angle ", "Major arc angle "},
                          Pair{6, "Minor segment angle ", "Major segment angle "},
                          Pair{8, "Minor sector angle ", "Major sector angle "}}) {
        ASSERT_NE(open(p.subTopic), nullptr);
        for (int example = 0; example < 20; ++example) {
            QString minorText;
            const double minor = numberAfter(QString::fromUtf8(p.minor), &minorText);
            const double major = numberAfter(QString::fromUtf8(p.major));
            EXPECT_NEAR(minor + major, 360, 1e-9) << drawing().toStdString();
            EXPECT_GE(minor, 0);
            if (p.subTopic == 8)
                EXPECT_TRUE(calculations().contains(minorText)) << minorText.toStdString() << " in "
                                                                 << calculations().join(u'|').toStdString();
            ASSERT_TRUE(pressActionButton(window, 0));
        }
    }
}

// Arc lengths are never negative, whatever the draw.
TEST_F(CircleAnglesTest, ArcLengthsAreNeverNegative)
{
    ASSERT_NE(open(5), nullptr);
    for (int example = 0; example < 30; ++example) {
        EXPECT_FALSE(drawing().contains(QStringLiteral("(-"))) << drawing().toStdString();
        EXPECT_EQ(notNumbers(picture()), QStringList());
        ASSERT_TRUE(pressActionButton(window, 0));
    }
}

// The sector page works its areas with pi in full, so its worked lines name
// pi or print it to single precision, never a rounded 3.142 or 3.14 that
// would not give the printed result.
TEST_F(CircleAnglesTest, WorkedAreasNamePi)
{
    ASSERT_NE(open(8), nullptr);
    const QStringList page = calculations();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.first().startsWith(QStringLiteral("Total Circle Area = pi \u00D7"))) << page.first().toStdString();
    for (const QString& text : page)
        EXPECT_FALSE(text.contains(QStringLiteral("3.142")) || text.contains(QStringLiteral("3.14 ")))
            << text.toStdString();
}

// "Next Example" draws a new example; a redraw that only lays out keeps it.
TEST_F(CircleAnglesTest, LayoutRedrawsKeepTheExample)
{
    for (int sub : {0, 3, 4, 5, 6, 7, 8}) {
        ASSERT_NE(open(sub), nullptr);
        if (sub == 0) {
            // Sub-topic 0's button opens the equation editor; an entered
            // value draws a new direction.
            ASSERT_TRUE(enterValue(window, 0, QStringLiteral("100")));
        }
        const double direction = window->LineDirection;
        const double contact = window->ContactAngle;
        const CircleAngles::Arc arc = window->Example;
        const QStringList before = picture();
        {
            LayoutRedrawScope layout;
            window->results();
        }
        EXPECT_EQ(picture(), before) << "sub-topic " << sub;
        EXPECT_EQ(window->LineDirection, direction);
        EXPECT_EQ(window->ContactAngle, contact);
        EXPECT_EQ(window->Example.start, arc.start);
        EXPECT_EQ(window->Example.end, arc.end);
    }
}

// The picture's rule "pi × r²" gives its printed areas from the radius it
// prints: a radius of 144.5cm prints 1.445m, where 1.45m gave 6.61m² for the
// printed 6.56m².
TEST_F(CircleAnglesTest, SectorAreaRadiusGivesThePrintedAreas)
{
    ASSERT_NE(open(8), nullptr);
    for (const double radius : {144.5, 144.53179, 100.004, 149.99, 123.0}) {
        SCOPED_TRACE(radius);
        window->Example = {radius, 30, 110.79703};
        {
            LayoutRedrawScope layout;
            window->results();
        }
        QString radiusText;
        QString totalText;
        QString sectorText;
        QString angleText;
        const double r = numberAfter(QStringLiteral("Radius."), &radiusText);
        numberAfter(QStringLiteral("Total Circle Area = "), &totalText);
        numberAfter(QStringLiteral("Sector Area = "), &sectorText);
        const double angle = numberAfter(QStringLiteral("Minor sector angle "), &angleText);
        ASSERT_GT(r, 0) << drawing().toStdString();
        // Each area to hundredths of the unit it prints in (m² or cm²),
        // worked from the printed radius in metres.
        const double pi = 3.14159265358979;
        const auto hundredths = [&](const QString& text, double squareMetres) {
            const double scale = text.endsWith(QStringLiteral("cm")) ? 1e4 : 1;
            return std::llround(squareMetres * scale * 100);
        };
        EXPECT_EQ(hundredths(totalText, pi * r * r), std::llround(LeadingNumber(totalText) * 100))
            << radiusText.toStdString() << " gives " << totalText.toStdString();
        EXPECT_EQ(hundredths(sectorText, angle / 360 * pi * r * r), std::llround(LeadingNumber(sectorText) * 100))
            << angleText.toStdString() << " and " << radiusText.toStdString() << " give " << sectorText.toStdString();
    }
}

// The 90 and 270 degree marks of the tangent stand straight above and below
// the centre where the radius and the tangent leave that clear: the circle
// is kept clear as it is drawn, its rise shortened by the vertical scale.
TEST_F(CircleAnglesTest, TangentDirectionMarksStandAtTheirAngles)
{
    ASSERT_NE(open(3), nullptr);
    for (const double contact : {0.0, 180.0, 10.0}) {
        SCOPED_TRACE(contact);
        window->ContactAngle = contact;
        {
            LayoutRedrawScope layout;
            window->results();
        }
        int found = 0;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text != QStringLiteral("90") + D && entry.text != QStringLiteral("270") + D)
                continue;
            ++found;
            // The centre of the circle is at x 450: a mark turned 35 degrees
            // round stands some 70 units aside.
            EXPECT_NEAR(entry.x + entry.width / 2, 450, 12) << entry.text.toStdString();
        }
        EXPECT_EQ(found, 2);
    }
}

TEST_F(CircleAnglesTest, NextExampleDrawsANewArc)
{
    ASSERT_NE(open(5), nullptr);
    bool changed = false;
    for (int i = 0; i < 5 && !changed; ++i) {
        const double start = window->Example.start;
        ASSERT_TRUE(pressActionButton(window, 0));
        changed = window->Example.start != start;
    }
    EXPECT_TRUE(changed);
}

// The equation editor opens and the figure stays as it was.
TEST_F(CircleAnglesTest, EquationEditorLeavesTheChord)
{
    ASSERT_NE(open(2), nullptr);
    const QStringList before = picture();
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(shell::windowShown(QStringLiteral("EquationEditor")));
    EXPECT_EQ(picture(), before);
}

TEST_F(CircleAnglesTest, NotesFollowTheSubTopic)
{
    ASSERT_NE(open(11), nullptr);
    window->TheoryButton();
    EXPECT_TRUE(TheoryText3.contains(QStringLiteral("Reflex")));
    ASSERT_NE(open(8), nullptr);
    window->TheoryButton();
    EXPECT_EQ(TheoryText1, QStringLiteral("To calculate the sector area."));
}

// An apex near the tangent: b's name stands clear of it, further round;
// direction marks keep clear of each other.
class CircleAnglesTypedClearTest : public TypedClearTest<CircleAnglesTest> {};

TEST_P(CircleAnglesTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, CircleAnglesTypedClearTest,
    ::testing::Values(TypedClearCase{9, {{0, "73.2"}}}, TypedClearCase{9, {{0, "74"}}},
                      // Two direction marks moved off their places by the
                      // figure keep clear of each other.
                      TypedClearCase{11, {{0, "270"}}},
                      // Long values print a page row smaller, not past the page.
                      TypedClearCase{1, {{0, "502.08768"}}},
                      TypedClearCase{12, {{2, "1"}, {1, "2.1368"}, {0, "2.1268001"}}},
                      TypedClearCase{2, {{1, "15.285"}, {0, "3761.5157"}}},
                      TypedClearCase{2, {{1, "10.0001"}, {0, "5739.7"}}}));

// Half the angle is rounded from the true half: (285 - 0.1015) / 2 is
// 142.44925, printed in full.
TEST_F(CircleAnglesTest, TheCircumferenceAngleRoundsItsTrueHalf)
{
    ASSERT_NE(open(10), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0.1015")));
    const QString page = calculations().join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(QStringLiteral("142.44925\u00B0"))) << page.toStdString();
    EXPECT_TRUE(picture().join(QLatin1Char('\n')).contains(QStringLiteral("142.44925\u00B0")));
}

} // namespace
