/*
 * Tests the window on gradients, coordinates, slopes, translation and reflection, both through its
 * drawn texts and through its static calculations slopeOf and gradientOf. The window tests open a
 * sub-topic, type values by button index, and compare the picture, the calculations page and the
 * button labels with expected texts. Opening a sub-topic sets the values back to their defaults,
 * so several entries for one drawing must follow the same open. The later tests type extreme or
 * awkward values and check that the triangle and its texts stay inside the picture and clear of
 * each other.
 */
#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"

#include "contents/FormNumbers.h"
#include "platform/TextFit.h"
#include "shell/ShellState.h"
#include "topics/maths/SlopeTranslation.h"

namespace {

class SlopeTranslationTest : public TopicWindowFixture<SlopeTranslation> {
protected:
    SlopeTranslationTest() : TopicWindowFixture(QStringLiteral("SlopeTranslation")) {}
};

// As a QString it can be added to a plain literal, which gives the QString the partial matches
// below need.
const QString Degrees = QStringLiteral("\u00B0");

// Deriving from SubTopicDefaults lets a case go straight to checkDefaults. In the list of cases
// the inner braces fill the base and the toolbar list follows them.
struct DefaultsCase : SubTopicDefaults {
    QList<int> toolbar; // visible toolbar buttons
};

class SlopeTranslationDefaultsTest : public SlopeTranslationTest,
                                     public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(SlopeTranslationDefaultsTest, DrawsTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("SLOPE and TRANSLATION"));
    EXPECT_EQ(visibleToolbarButtons(), c.toolbar);
    // The offset, the scale and the current picture are globals shared by the drawing code, so
    // their state after this window has drawn is checked too.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    // A case without worked texts is one whose toolbar has no calculations button, so nothing at
    // all may be on that page.
    if (c.worked.isEmpty())
        EXPECT_TRUE(calculations().isEmpty());
}

const QStringList Sides = {"distance AB", "distance BC"};
const QStringList Sizes = {"20cm", "15cm"};
// Button 4, which shows the calculations, is the only difference between the two lists.
const QList<int> WithPage = {1, 2, 3, 4, 6, 7};
const QList<int> WithoutPage = {1, 2, 3, 6, 7};
// Shared by translation and reflection. Translation appends its two amounts, which makes them
// buttons 4 and 5 in the entry cases.
const QStringList Boxes = {"Start x", "Start y", "Box width", "Box height"};

// The triangle gives 15 / 20 = 0.75. Translation adds the amounts to the start: -9 + (-3) = -12
// and -7 + 6 = -1. Reflection changes one sign at a time: (-9, -7) becomes (9, -7) across the y
// axis and (-9, 7) across the x axis.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, SlopeTranslationDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0, "Positive Gradient or Elevation.", Sides, Sizes,
                      {"distance AB = 20cm", "height BC = 15cm", "Positive Gradient n = +0.75", "A", "B", "C",
                       "distance", "height", "Gradient is the slope of line (AC) expressed as n.",
                       "A positive gradient or elevation slopes upwards.", "height BC", "distance AB",
                       "Example.", "distance = 100m", "height = 30m"},
                      {"15", "20", "= 0.75"}},
                     WithPage},
        DefaultsCase{{1, "Negative Gradient or Depression.", Sides, Sizes,
                      {"Negative gradient = (-0.75)", "A negative gradient or depression slopes downwards.", ")",
                       "distance = 50m", "height = 75m"},
                      {"15", "20", ") = (-0.75)"}},
                     WithPage},
        DefaultsCase{{2, "X-Y Coordinates.", {"Horizontal x1", "Vertical y1"}, {"5", "(-6)"},
                      {"x = 5", "y = (-6)", "5,(-6)", "A", "B", "C", "D", "+y", "-y", "-x", "+x",
                       "Any location can be specified by just two positive or negative coordinates."},
                      {}},
                     WithoutPage},
        // The line from (5, -6) to (-3, 6) falls to the right: its slope is -12/8.
        DefaultsCase{{3, "The Slope of a Line.", {"Horizontal x1", "Vertical y1", "Horizontal x2", "Vertical y2"},
                      {"5", "(-6)", "(-3)", "6"},
                      {"x1 = 5", "y1 = (-6)", "x2 = (-3)", "y2 = 6", "5,(-6)", "(-3),6", "Slope of line = -1.50",
                       "Slope is found from the vertical to horizontal relationship.",
                       "Slope = distances y1 to y2 \u00F7 x1 to x2"},
                      {"Vertical distance = 6 to (-6) = 12", "Horizontal distance = (-3) to 5 = 8", "12", "8",
                       "= -1.50"}},
                     WithPage},
        DefaultsCase{{4, "Translation.", Boxes + QStringList{"Translated x1", "Translated y1"},
                      {"(-9)", "(-7)", "4", "2", "(-3)", "6"},
                      {"Start position x = (-9)", "Start position y = (-7)", "Box height = 2", "Box width = 4",
                       "(-9),(-7)", "Translated amount x1 = (-3)", "Translated amount y1 = 6",
                       "Translated Position  x + x1 = (-12)", "Translated Position  y + y1 = (-1)", "(-12),(-1)",
                       "All the points are translated to other points",
                       "Where \u00B1x and \u00B1y indicate x and y positions on a grid.",
                       "Blue box is the original. Red translated position."},
                      {}},
                     WithoutPage},
        DefaultsCase{{5, "Reflection.", Boxes, {"(-9)", "(-7)", "4", "2"},
                      {"(-9),(-7)", "9,(-7)", "+y - (-y) Mirror line = 9,(-7)", "(-9),7",
                       "(-x) - x Mirror line = (-9),7", "Reflection is a mirror image of object or shape.",
                       "Axes \u00B1x and \u00B1y form the mirror lines."},
                      {}},
                     WithoutPage}));

// The texts are joined first so that contains() can match part of one; on the list itself it would
// need the whole text. The inverse tangent of 0.75 is 36.87 degrees, and the downward slope gives
// the same angle with a minus sign.
TEST_F(SlopeTranslationTest, TheGradientAnglesAreWorked)
{
    ASSERT_NE(open(0), nullptr);
    EXPECT_TRUE(picture().join(u'|').contains("(Gradient) = 36.87" + Degrees)) << picture().join(u'|').toStdString();
    EXPECT_TRUE(calculations().join(u'|').contains("(0.75) = 36.87" + Degrees))
        << calculations().join(u'|').toStdString();
    ASSERT_NE(open(1), nullptr);
    EXPECT_TRUE(picture().join(u'|').contains("Gradient = -36.87" + Degrees)) << picture().join(u'|').toStdString();
    EXPECT_TRUE(calculations().join(u'|').contains("(-0.75) = -36.87" + Degrees))
        << calculations().join(u'|').toStdString();
}

class SlopeTranslationEntryTest : public SlopeTranslationTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SlopeTranslationEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

// Stops before the limit itself, so one constant serves entries held to different limits: -12, 5,
// 8 and 12 in the cases below.
const char* const Limited = "Input range limited.: Your input value is out of range and has been restricted to ";

// The fields are given by position: sub-topic, button, typed text, label, worked texts, drawn
// texts, then the message. Coordinates and translations keep their sign, while the sides of the
// triangle and the box width drop it: -30 becomes 30cm, and 15 / 30 gives +0.50. Entries past a
// limit are set to the limit and then used, so a translation of 9 becomes 8 and -9 + 8 = -1.
INSTANTIATE_TEST_SUITE_P(
    Values, SlopeTranslationEntryTest,
    ::testing::Values(
        EntryCase{2, 0, "-20", "(-12)", {}, {"x = (-12)", "(-12),(-6)"}, Limited},
        EntryCase{2, 0, "12", "12", {}, {"x = 12"}},
        EntryCase{3, 1, "2.5", "2.50", {"Vertical distance = 6 to 2.50 = 3.50"}, {"y1 = 2.50"}},
        EntryCase{4, 2, "7", "5", {}, {"Box width = 5"}, Limited},
        EntryCase{4, 2, "-3", "3", {}, {"Box width = 3"}},
        EntryCase{4, 0, "-12", "(-12)", {}, {"Start position x = (-12)", "Translated Position  x + x1 = (-15)"}},
        EntryCase{4, 4, "9", "8", {}, {"Translated amount x1 = 8", "Translated Position  x + x1 = (-1)"}, Limited},
        EntryCase{4, 0, "99999", "12", {}, {"Start position x = 12"}, Limited},
        EntryCase{0, 0, "-30", "30cm", {"30"}, {"distance AB = 30cm", "Positive Gradient n = +0.50"}},
        EntryCase{0, 0, "0", "0cm", {}, {"Positive Gradient n = undefined"}},
        // The gradient carries the figures its inverse tangent needs.
        EntryCase{0, 0, "44", "44cm", {"(0.3409) = 18.82\u00B0"}, {}},
        EntryCase{1, 1, "20", "20cm", {}, {"Negative gradient = (-1)"}},
        // A vertical line has no slope; a level one slopes by 0.
        EntryCase{3, 2, "5", "5", {"Horizontal distance = 5 to 5 = 0", "= undefined"}, {"Slope of line = undefined"}},
        EntryCase{3, 3, "-6", "(-6)", {"= +0"}, {"Slope of line = +0"}},
        // The sides print as typed, and the gradient from them.
        EntryCase{0, 1, "0.478", "0.478cm", {"0.478", "20", "= 0.0239"}, {}},
        EntryCase{1, 0, "0.0713", "0.0713cm", {"15", "0.0713", ") = (-210.38)", "(-210.38) = -89.73\u00B0"}, {}},
        // The distances from the points as typed, the slope from the
        // distances' true values.
        EntryCase{3, 2, "4.987", "4.987", {"Horizontal distance = 4.987 to 5 = 0.013", "12", "0.013", "= -923.08"},
                  {"Slope of line = -923.08"}},
        // The gradient from the height as typed: 8.565 / 20 is 0.42825,
        // not the 0.4282 of the single 8.56499958.
        EntryCase{0, 1, "8.565", "8.565cm", {"= 0.42825", "(0.42825) = 23.18\u00B0"}, {}}));

// Calls the calculation directly, without opening the window. The slope is (y2 - y1) / (x2 - x1),
// so swapping the direction of travel does not change its sign: both (4, 2) and (-4, -2) seen from
// the origin give 0.5.
TEST_F(SlopeTranslationTest, SlopeSignFollowsTheLine)
{
    struct Case {
        double x1, y1, x2, y2;
        // Empty where the slope is undefined, which is the case when x1 equals x2, also for two
        // identical points. A level line has a value, 0.
        std::optional<double> slope;
    };
    const Case cases[] = {
        {5, -6, -3, 6, -1.5}, {0, 0, 4, -2, -0.5}, {0, 0, -4, -2, 0.5}, {0, 0, -4, 2, -0.5},
        {0, 0, 4, 2, 0.5},    {2, 1, 2, 5, {}},     {3, 3, 3, 3, {}},      {-2, 4, 6, 4, 0.0},
    };
    for (const Case& c : cases) {
        const SlopeTranslation::Slope s = SlopeTranslation::slopeOf(c.x1, c.y1, c.x2, c.y2);
        // Has to be an ASSERT, because the branch below dereferences the slope whenever the case
        // expects one.
        ASSERT_EQ(s.slope.value.has_value(), c.slope.has_value()) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        if (c.slope)
            EXPECT_FLOAT_EQ(*s.slope, *c.slope);
        else
            EXPECT_EQ(s.slope.failure, "undefined");
        // Rise and run are plain lengths and the sign is kept in the slope alone: the first case
        // has rise 12, run 8 and slope -1.5.
        EXPECT_FLOAT_EQ(s.rise, std::fabs(c.y2 - c.y1));
        EXPECT_FLOAT_EQ(s.run, std::fabs(c.x2 - c.x1));
    }
}

TEST_F(SlopeTranslationTest, TheTriangleKeepsItsShapeAndStaysInThePicture)
{
    struct Case {
        double distance, height;
        // Empty only when both sides are 0. With no distance but some height there is still an
        // angle, 90 degrees, although the gradient is undefined.
        std::optional<double> angle;
        bool gradient;
    };
    const Case cases[] = {
        {20, 15, 36.869896, true}, {10, 10, 45, true}, {0, 15, 90, false}, {15, 0, 0, true},
        {0, 0, {}, false},          {1, 500, 89.885413, true}, {5000, 1, 0.011459, true},
    };
    // With both sides 0 the scale must still be finite: infinity times 0 is not a number, and the
    // two size comparisons would fail on it.
    for (const Case& c : cases) {
        const SlopeTranslation::Gradient g = SlopeTranslation::gradientOf(c.distance, c.height);
        EXPECT_EQ(g.gradient.value.has_value(), c.gradient) << c.distance << " " << c.height;
        ASSERT_EQ(g.angle.value.has_value(), c.angle.has_value());
        if (c.angle)
            EXPECT_NEAR(*g.angle, *c.angle, 1e-4);
        // The run stays within 280 units and the rise within 180, the sides
        // 400 long together where that fits.
        EXPECT_LE(g.scale * c.distance, 280.01);
        // The drawn rise is the scaled height divided by DrawingScaleY, so the limit applies after
        // that division. The extra 0.01 leaves room for rounding.
        EXPECT_LE(g.scale * c.height / TopicForm::DrawingScaleY, 180.01);
    }
    // The sides add up to 20 + 15 = 35, so the scale is 400 / 35, about 11.43. The run is then
    // about 228.6, within its 280, and the full 400 can be used.
    EXPECT_FLOAT_EQ(SlopeTranslation::gradientOf(20, 15).scale * 35, 400);
}

// However long or short the sides, the triangle and its labels stay in the
// drawing area.
TEST_F(SlopeTranslationTest, ExtremeSidesKeepTheTriangleInThePicture)
{
    // Created before the first window is opened and kept to the end of the test, so it covers the
    // drawings that textFitFaults examines.
    const FitRecording recording;
    // Covers an upright line, a very steep and a very flat triangle, no triangle at all, and a
    // level line.
    const QList<QPair<QString, QString>> sides = {{"0", "15"}, {"1", "500"}, {"5000", "1"}, {"0", "0"}, {"20", "0"}};
    for (int subTopic : {0, 1}) {
        for (const auto& [distance, height] : sides) {
            // Opening again restores both sides, so a pair never starts from the values of the
            // pair before.
            ASSERT_NE(open(subTopic), nullptr);
            ASSERT_TRUE(enterSigned(0, distance));
            ASSERT_TRUE(enterSigned(1, height));
            for (const TextFitFault& fault : textFitFaults(*window->Picture1)) {
                // Only texts that leave the picture or fall outside fail here; other kinds of
                // fault are let through by this test.
                EXPECT_NE(fault.kind, TextFitFault::LeavesPicture)
                    << subTopic << " " << distance.toStdString() << " " << height.toStdString() << " "
                    << fault.detail.toStdString();
                EXPECT_NE(fault.kind, TextFitFault::Outside) << fault.text.text.toStdString();
            }
            EXPECT_EQ(notNumbers(picture()), QStringList());
        }
    }
}

// Sub-topics 2 and 3 both use PointX1. The 7 typed in one must not show in the other, where the
// default 5 is expected in the field and on the label.
TEST_F(SlopeTranslationTest, SettingUpAgainRestoresEveryValue)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterSigned(0, "7"));
    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(window->PointX1, 5);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"5", "(-6)"}));
}

TEST_F(SlopeTranslationTest, NotesForEverySubTopic)
{
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        EXPECT_FALSE(notes.first().isEmpty()) << subTopic;
    }
    // The loop ended on sub-topic 5, so sub-topic 0 is opened again before its third paragraph is
    // read.
    ASSERT_NE(open(0), nullptr);
    window->TheoryButton();
    EXPECT_TRUE(notesTexts()[2].endsWith("\u00F8 = tan-1(BC/AB)."));
}

// Typed values whose texts ran into a line or another text.
class SlopeTranslationTypedClearTest : public TypedClearTest<SlopeTranslationTest> {};

TEST_P(SlopeTranslationTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

// The pairs are button index and typed text. In the first case a start of -4 with the default
// width of 4 brings the box right up to the y axis, where its mirror image meets it.
INSTANTIATE_TEST_SUITE_P(
    Typed, SlopeTranslationTypedClearTest,
    ::testing::Values(
        // The start box against the y axis: its mirror image's label.
        TypedClearCase{5, {{0, "-4"}}},
        // A start near the origin: the images' labels clear of "+y" and "-y".
        TypedClearCase{5, {{0, "-4"}, {2, "0.52"}, {1, "-0.029"}}},
        TypedClearCase{5, {{0, "-0.4"}, {1, "-0.044"}}},
        // A start low on the grid: the translated corner's label under its mark.
        TypedClearCase{4, {{1, "-0.26"}}},
        // A box translated past the grid's left edge: its corner's mark
        // clear of "-x".
        TypedClearCase{4, {{0, "-0.54"}, {1, "-0.06"}, {2, "4.4"}}},
        TypedClearCase{4, {{2, "10"}, {5, "0.02"}, {3, "10"}}, TourSize::Screen1024x768},
        // A point up by the values' column: its label and clearing keep off
        // "y1 = 9.60".
        TypedClearCase{3, {{0, "10.6"}, {1, "9.6"}, {2, "0.672"}, {3, "38.7"}}}));

} // namespace
