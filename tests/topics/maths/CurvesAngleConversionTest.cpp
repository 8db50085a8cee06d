#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/LayoutRedraw.h"
#include "shell/ShellState.h"
#include "topics/maths/CurvesAngleConversion.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr int16_t Number = formNumberOf("CurvesAngleConversion");
const QString D = QStringLiteral("\u00B0");
const QString X = QStringLiteral(" \u00D7 ");

class CurvesAngleConversionTest : public TopicWindowFixture<CurvesAngleConversion> {
protected:
    CurvesAngleConversionTest() : TopicWindowFixture(QStringLiteral("CurvesAngleConversion")) {}

    QString drawing() const { return picture().join(QStringLiteral(" | ")); }
};

// ---- Each sub-topic with its defaults ----------------------------------------------------

class CurvesDefaultsTest : public CurvesAngleConversionTest,
                           public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(CurvesDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("CURVES AND ANGLE CONVERSION"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    // Print, copy, notes and calculations on every sub-topic, never the graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, CurvesDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Sine Curve.", {"Peak Amplitude", "Phase angle"}, {"75cm", " 45" + D},
                         {"Peak amplitude = 75cm", "angle \u00F8 =  45" + D, "Amplitude at  45" + D + " = 53.03cm",
                          "Instantaneous values of y = Sin(\u00F8)" + X + "peak amplitude."},
                         {"= Sin(45)" + X + "75", "= 0.707" + X + "75", "= 53.03cm"}},
        SubTopicDefaults{1, "Combining Sine Curves.", {"Sine Curve A", "Sine Curve B", "angle A, B"},
                         {"5cm", "10cm", " 45" + D},
                         {"Sine Curve A. Amplitude = 5cm", "Sine Curve B. Amplitude = 10cm",
                          "Angle between A and B =  45" + D, "Resultant Amplitude = 13.99cm",
                          "Resultant angle. = 14.64" + D},
                         {"Instantaneous Amplitude a = Sin(45)" + X + "5 = 3.54",
                          "Instantaneous Amplitude b = (Cos(45)" + X + "5 ) + 10 = 13.54", "= 13.99cm",
                          ") = 14.64" + D, "3.536", "13.54"}},
        SubTopicDefaults{2, "Cosine Curve.", {"Peak Amplitude", "Phase angle"}, {"75cm", " 45" + D},
                         {"Peak amplitude = 75cm", "Amplitude at  45" + D + " = 53.03cm"},
                         {"= Cos(45)" + X + "75", "= 0.707" + X + "75", "= 53.03cm"}},
        SubTopicDefaults{3, "Tangent Curve.", {"Phase angle"}, {" 45" + D},
                         {"Y Scale = 10", "angle \u00F8 =  45" + D, "Amplitude at  45" + D + " = 10cm"},
                         {"= Tan(45)" + X + "10", "= 1" + X + "10", "= 10cm"}},
        // One radian is 180 / pi degrees, as the sector turns by: 2.30
        // radians are 131.78 degrees (the factor 57.3 gave 131.79); the
        // factor prints in one form, picture and page (57.2958, where the
        // page printed 57.30 beside the picture's 57.2958).
        SubTopicDefaults{4, "Degrees to Radians.", {"angle \u00F8"}, {" 45" + D},
                         {"Degrees =  45" + D, "Radians = 0.79", "1 radian = 57.2958" + D,
                          "2" + X + "pi radians = 6.28 radians = 360" + D},
                         {"45", "57.2958", "= 0.79"}},
        SubTopicDefaults{5, "Radians to Degrees.", {"\u00F8 in Radians"}, {"2.30"},
                         {"Radians = 2.30", "Degrees = 131.78" + D, "Degrees = Radians" + X + "57.2958"},
                         {"Degrees = 2.30" + X + "57.2958", "= 131.78" + D}}));

// ---- Entered values ----------------------------------------------------------------------

class CurvesEntryTest : public CurvesAngleConversionTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(CurvesEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and ");

INSTANTIATE_TEST_SUITE_P(
    Values, CurvesEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 1, .button = 2, .typed = "120", .label = " 90" + D,
                  .worked = {"Instantaneous Amplitude a = Sin(90)" + X + "5 = 5.00"},
                  .drawn = {"Angle between A and B =  90" + D},
                  .message = Limited + "has been restricted to  90" + D},
        // The tangent's angle stays below the asymptote; the sine takes any.
        EntryCase{.subTopic = 3, .button = 0, .typed = "85", .label = " 80" + D, .worked = {"= 56.71cm"},
                  .drawn = {"Amplitude at  80" + D + " = 56.71cm"}, .message = Limited + "has been restricted to  80" + D},
        EntryCase{.subTopic = 0, .button = 1, .typed = "85", .label = " 85" + D, .worked = {"= 74.71cm"}, .drawn = {}},
        EntryCase{.subTopic = 0, .button = 1, .typed = "270", .label = " 270" + D, .worked = {"= (-75)cm"},
                  .drawn = {"Amplitude at  270" + D + " = (-75)cm"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "-20", .label = "20cm", .worked = {"= 14.14cm"}, .drawn = {}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "7", .label = "6.28",
                  .worked = {"Degrees = 6.28" + X + "57.2958", "= 359.82" + D}, .drawn = {"Degrees = 359.82" + D},
                  .message = Limited + "has been restricted to 6.28"},
        EntryCase{.subTopic = 4, .button = 0, .typed = "57.3", .label = "57.30" + D, .worked = {"= 1"},
                  .drawn = {"Radians = 1"}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "360", .label = " 360" + D, .worked = {"= 6.28"}, .drawn = {}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "1", .label = "1", .worked = {"= 57.30" + D}, .drawn = {}},
        // An angle typed past two decimals is converted as typed.
        EntryCase{.subTopic = 4, .button = 0, .typed = "2.655", .label = "2.655" + D, .worked = {"2.655", "= 0.04634"},
                  .drawn = {"Radians = 0.04634"}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "1.2735", .label = "1.2735",
                  .worked = {"Degrees = 1.2735" + X + "57.2958", "= 72.97" + D}, .drawn = {"Degrees = 72.97" + D}},
        // Five radians are 286.48 degrees and 53 degrees 0.93 radians, not
        // the 286.50 and 0.92 of the factor 57.3.
        EntryCase{.subTopic = 5, .button = 0, .typed = "5", .label = "5",
                  .worked = {"= 286.48" + D}, .drawn = {"Degrees = 286.48" + D}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "53", .label = " 53" + D, .worked = {"53", "= 0.93"},
                  .drawn = {"Radians = 0.93"}},
        // The amplitude at the angle is the ratio with the figures its
        // product needs times the peak as typed (0.71 x 46.84 is 33.26, not
        // the 33.12 the page gives); an angle is named as typed.
        EntryCase{.subTopic = 0, .button = 0, .typed = "46.8385", .label = "46.8385cm",
                  .worked = {"= Sin(45)" + X + "46.8385", "= 0.7071" + X + "46.8385", "= 33.12cm"}, .drawn = {}},
        EntryCase{.subTopic = 2, .button = 1, .typed = "1.82467", .label = "1.82467" + D,
                  .worked = {"= Cos(1.82467)" + X + "75", "= 0.9995" + X + "75", "= 74.96cm"}, .drawn = {}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "2.655", .label = "2.655" + D,
                  .worked = {"= Tan(2.655)" + X + "10", "= 0.04637" + X + "10", "= 0.46cm"},
                  .drawn = {"angle \u00F8 = 2.655" + D}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "641.99", .label = " 80" + D,
                  .worked = {"= Tan(80)" + X + "10", "= 5.671" + X + "10", "= 56.71cm"}, .drawn = {},
                  .message = Limited + "has been restricted to  80" + D},
        // A typed amplitude reads in the centimetres it was typed in, every
        // figure (7.445001m read as noise on the picture).
        EntryCase{.subTopic = 1, .button = 1, .typed = "744.5001", .label = "7.445001m", .worked = {},
                  .drawn = {"Sine Curve B. Amplitude = 744.5001cm"}},
        // The resultant is worked from the instantaneous amplitudes to the
        // figures its printed result needs, in centimetres.
        EntryCase{.subTopic = 1, .button = 0, .typed = "0.23", .label = "0.23cm", .worked = {"0.163", ") = 0.92" + D},
                  .drawn = {"Resultant angle. = 0.92" + D}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "333", .label = "3.33m",
                  .worked = {"235.467\u00B2 + 245.4666\u00B2", "= 340.14cm"},
                  .drawn = {"Resultant Amplitude = 3.40m"}}));

// Amplitudes of 0 leave nothing to scale: the texts still show, nothing
// that is not a number.
TEST_F(CurvesAngleConversionTest, AmplitudesOfNoSizeDrawNoCurve)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Resultant Amplitude = 0cm"))) << drawing().toStdString();
    // Nor is there an angle: tan-1 (0/0) has no value.
    EXPECT_TRUE(picture().contains(QStringLiteral("Resultant angle. = undefined"))) << drawing().toStdString();
    EXPECT_EQ(notNumbers(picture()), QStringList());
    EXPECT_EQ(notNumbers(calculations()), QStringList());
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Amplitude at  45") + D + QStringLiteral(" = 0cm")));
    EXPECT_EQ(notNumbers(calculations()), QStringList());
}

// Each set-up starts from the defaults: a converted value does not carry
// over to the other conversion.
TEST_F(CurvesAngleConversionTest, PagingStartsFromTheDefaults)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("90")));
    EXPECT_DOUBLE_EQ(window->AngleRadians, std::numbers::pi / 2);
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("2.30"));
    EXPECT_FLOAT_EQ(window->AngleRadians, 2.3);
}

// ---- Combining two sine curves ------------------------------------------------------------

struct CombinedCase {
    double a, b, difference;
    double amplitude, angle, lag;
};

class CurvesCombinedTest : public ::testing::TestWithParam<CombinedCase> {};

// The resultant leads B by tan-1(a / b) and so lags A by the rest of the
// difference: the figure shifts it by the lag behind A.
TEST_P(CurvesCombinedTest, FindsTheResultant)
{
    const CombinedCase& c = GetParam();
    const CurvesAngleConversion::Combined r = CurvesAngleConversion::combine(c.a, c.b, c.difference);
    EXPECT_NEAR(r.amplitude, c.amplitude, 0.005);
    EXPECT_NEAR(r.angle, c.angle, 0.005);
    EXPECT_NEAR(r.lag, c.lag, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurvesCombinedTest,
                         ::testing::Values(CombinedCase{5, 10, 45, 13.99, 14.64, 30.36},
                                           // Equal amplitudes: halfway between them.
                                           CombinedCase{10, 10, 60, 17.32, 30, 30},
                                           // In phase: the peaks add.
                                           CombinedCase{5, 10, 0, 15, 0, 0},
                                           // Only A, a quarter turn ahead of where B would be.
                                           CombinedCase{5, 0, 90, 5, 90, 0},
                                           CombinedCase{0, 0, 45, 0, 0, 45}));

// The drawn resultant sits 30.36 degrees behind curve A with the defaults:
// its curve crosses the axis going down (its 180-degree point) at
// (180 + 30.36) / 2 units from the origin.
TEST_F(CurvesAngleConversionTest, TheResultantIsDrawnBehindCurveA)
{
    ASSERT_NE(open(1), nullptr);
    window->Picture1->setShapeRecording(true);
    window->results();
    // The green lines of the resultant: its start is the first.
    const QColor green = colourFromCode(DarkGreen);
    double firstX = -1;
    for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
        if (shape.kind == ShapeLogEntry::Line && shape.colour == green) {
            firstX = std::min(shape.from.x(), shape.to.x());
            break;
        }
    }
    // Origin 50, offset 50, shift 30.36 / 2.
    EXPECT_NEAR(firstX, 100 + 30.36 / 2, 0.6);
}

// A redraw that only lays the window out keeps the converted values.
TEST_F(CurvesAngleConversionTest, LayoutRedrawKeepsTheConversion)
{
    ASSERT_NE(open(5), nullptr);
    {
        LayoutRedrawScope layout;
        window->results();
    }
    EXPECT_TRUE(picture().contains(QStringLiteral("Degrees = 131.78") + D)) << drawing().toStdString();
}

TEST_F(CurvesAngleConversionTest, NotesFollowTheSubTopic)
{
    ASSERT_NE(open(1), nullptr);
    window->TheoryButton();
    EXPECT_FALSE(TheoryText4.isEmpty());
    ASSERT_NE(open(2), nullptr);
    window->TheoryButton();
    EXPECT_TRUE(TheoryText2.contains(QStringLiteral("Cos")));
    EXPECT_TRUE(TheoryText3.isEmpty());
}

// The marker of the phase angle runs where an angle mark or "-y" stood: they
// move clear of it.
class CurvesAngleConversionTypedClearTest : public TypedClearTest<CurvesAngleConversionTest> {};

TEST_P(CurvesAngleConversionTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, CurvesAngleConversionTypedClearTest,
    ::testing::Values(TypedClearCase{2, {{0, "0.1"}, {1, "120"}}}, TypedClearCase{2, {{1, "264"}}},
                      TypedClearCase{0, {{0, "0.1"}, {1, "241"}}},
                      // A long amplitude: its line stays inside the picture.
                      TypedClearCase{2, {{1, "100.1"}, {0, "6000"}}},
                      // Amplitudes of many figures: the worked rows print
                      // smaller, inside the page.
                      TypedClearCase{1, {{1, "286.2"}, {2, "0.101"}, {0, "0.07138"}}},
                      // A many-figure angle: the tangent's amplitude row prints
                      // smaller, inside the picture.
                      TypedClearCase{3, {{0, "0.100001"}}}));

} // namespace
