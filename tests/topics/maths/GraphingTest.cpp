#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"

#include "app/WorkedLineCheck.h"
#include "library/WorkedValues.h"
#include "contents/FormNumbers.h"
#include "platform/Chart.h"
#include "platform/TextFit.h"
#include "shell/MDIForm1.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include "shell/ShellState.h"
#include "topics/maths/Graphing.h"

namespace {

constexpr int16_t Number = formNumberOf("Graphing");

class GraphingTest : public TopicWindowFixture<Graphing> {
protected:
    GraphingTest() : TopicWindowFixture(QStringLiteral("Graphing")) {}
};

const QString Degrees = QStringLiteral("\u00B0");
const QString Range = QStringLiteral("\u00B1   x range");

// ---- Each sub-topic with its defaults ----------------------------------------

struct DefaultsCase : SubTopicDefaults {
    bool chart; // the chart shows in place of a drawing
};

class GraphingDefaultsTest : public GraphingTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(GraphingDefaultsTest, DrawsTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("GRAPHING"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(window->MSChart1->isVisible(), c.chart);
    // Notes and calculations everywhere; print and copy only off the chart.
    EXPECT_EQ(visibleToolbarButtons(), c.chart ? QList<int>({3, 4, 6, 7}) : QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(window->Label2->isVisible(), c.subTopic == 7);
    EXPECT_EQ(window->UpDown1[0]->isVisible(), c.subTopic == 7);
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(InputSuppressed, -1);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, GraphingDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0, "Horizontal Graph: y = n.", {"Value n"}, {"(-85)"},
                      {"V", "y", "120", "-120", "0", "800", "Values of x", "y = (-85)",
                       "All values of x will be shifted up or down by the amount n."},
                      {"n = (-85)", "y = (-85)"}},
                     false},
        DefaultsCase{{1, "Vertical Graph: x = n.", {"Value n"}, {"35"},
                      {"-400", "400", "Values of n", "x = 35",
                       "All values of y will be shifted right or left by the amount n."},
                      {"n = 35", "x = 35"}},
                     false},
        DefaultsCase{{2, "Diagonals Graph: y = x  and  y = Nx", {"Value N", Range}, {"(-4.50)", "100"}, {},
                      {"y = x", "N = (-4.50)", "y = (-4.50) \u00D7 x"}},
                     true},
        DefaultsCase{{3, "Straight Line Graph: y = mx + c", {"Value m", "Value c", Range}, {"0.45", "(-4)", "100"}, {},
                      {"m = 0.45", "c = (-4)", "y = (0.45 \u00D7 x) + (-4)"}},
                     true},
        DefaultsCase{{4, "Quadratic Equation Graph: y = ax\u00B2", {"Value a", Range}, {"5.60", "100"}, {},
                      {"x values", "x\u00B2 values", "ax\u00B2", "10", "100", "560", "20", "400", "2240",
                       "Note results have been rounded to avoid overwriting.", "Only +x values are calculated."}},
                     true},
        DefaultsCase{{5, "Quadratic Equation Graph: y = ax\u00B2 + bx + c", {"Value a", "Value b", "Value c", Range},
                      {"3.20", "6", "(-4)", "100"}, {},
                      {"x values", "ax\u00B2", "bx", "ax\u00B2 + bx + c", "320", "60", "376"}},
                     true},
        DefaultsCase{{6, "Simultaneous Linear Equations: y = -x, y = mx + c", {"Value m", "Value c", Range},
                      {"0.45", "(-4)", "100"}, {},
                      {"The x and y position, where lines intersect, will satisfy both equations.", "y = -x",
                       "y = mx + c", "Point of Intersect (x , y)", "c", "m + 1", "(-4)", "0.45 + 1", "= 2.76",
                       "= (2.76,-2.76)"}},
                     true},
        DefaultsCase{{7, "Gradient of a Point on a Curve.", {"Horizontal x", "Vertical y"}, {"6.50", "(-2.93)"},
                      {"x = 6.50", "y = (-2.93)", "4.75", "7.05", "= +1.48", "y = 0.12x\u00B2 - 8", "Vertical units",
                       "Horizontal units", "dy", "dx", "d represents change", "+y", "-x"},
                      {"7.05", "4.75", "= +1.48"}},
                     false},
        DefaultsCase{{8, "Gradient of a Curve.", {"Horizontal x1", "Vertical y1", "Horizontal x2", "Vertical y2"},
                      {"5", "(-5)", "7.70", "(-1)"},
                      {"x1 = 5", "y1 = (-5)", "x2 = 7.70", "y2 = (-1)", "(5, (-5))", "(7.70, (-1))", "2.70", "4",
                       "y2 - y1", "x2 - x1", "= 55.98" + Degrees, "Angle of the line = tan"},
                      {"(-1) - (-5)", "7.70 - 5", "4", "2.70", "= 55.98" + Degrees, "Angle of the line = tan"}},
                     false},
        DefaultsCase{{9, "Distance / Time Graph.", {"Start time", "End time", "Start miles", "End miles"},
                      {"1300", "1400", "125", "163"},
                      {"D", "240", "900", "1700", "A", "B", "C", "Distance scale = 10 miles per square.",
                       "Time scale 0.2hours (12mins) per square.", "Time - Hours (working day)", "1", "38",
                       "Distance in miles", "Time in hours", "= 38 m.p.h."},
                      {"38 miles", "1 hours", "= 38 m.p.h."}},
                     false}));

// ---- Entered values ------------------------------------------------------------

class GraphingEntryTest : public GraphingTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(GraphingEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

const char* const Limited = "Input range limited.: Your input value is out of range and has been restricted to ";
const char* const Raised = "Input range limited.: Your input value is out of range and must be greater than ";

INSTANTIATE_TEST_SUITE_P(
    Values, GraphingEntryTest,
    ::testing::Values(
        EntryCase{0, 0, "-130", "(-120)", {"n = (-120)"}, {"y = (-120)"}, Limited},
        EntryCase{0, 0, "12.5", "12.50", {"y = 12.50"}, {"y = 12.50"}},
        EntryCase{1, 0, "500", "400", {"x = 400"}, {"x = 400"}, Limited},
        EntryCase{2, 1, "150", "100", {}, {}, Limited},
        EntryCase{2, 0, "2", "2", {"y = 2 \u00D7 x"}, {}},
        // The x range is a size: a negative one is taken as its size.
        EntryCase{3, 2, "-5", "5", {"m = 0.45"}, {}},
        EntryCase{4, 1, "5", "5", {"1", "100", "560"}, {}},
        // The table prints each x and term as worked, never cut down to a
        // whole number: x steps by 2.50 over a range of 25, and x squared
        // and a x squared follow the typed a.
        EntryCase{5, 3, "25", "25", {"2.50", "5", "7.50", "10", "20", "15", "31", "180", "45", "221"}, {}},
        EntryCase{4, 0, "2.655", "2.655", {"2.50", "6.25", "16.59", "7.50", "56.25", "149.34"}, {}, {}, -1,
                  {{1, "25"}}},
        EntryCase{4, 0, "-0.5", "(-0.50)", {"1", "(-0.50)", "(-2)", "(-4.50)"}, {}, {}, -1, {{1, "5"}}},
        // Parallel lines never cross.
        EntryCase{6, 0, "-1", "(-1)", {"= undefined"}, {}},
        // A crossing past the plain range prints in exponent form.
        EntryCase{6, 1, "200000000000000000000", "2E+20", {"= (-1.37931E+20)"}, {}},
        EntryCase{7, 0, "20", "12", {}, {"x = 12"}, Limited},
        // A falling line has a negative angle; an upright one stands at 90
        // degrees; two equal points give no line.
        EntryCase{8, 3, "-9", "(-9)", {"(-9) - (-5)", "= -55.98" + Degrees}, {"= -55.98" + Degrees}},
        EntryCase{8, 2, "5", "5", {"= 90" + Degrees}, {"= 90" + Degrees}},
        // The upright line is worked from its higher point, so that its
        // rise over no run reads as 90 degrees.
        EntryCase{8, 2, "5", "5", {"(-1) - (-5)", "5 - 5", "4", "0", "= 90" + Degrees}, {}},
        // The points print as typed, beside the graph too, so that the
        // angle works out from them.
        EntryCase{8, 1, "-0.437", "(-0.437)", {"(-1) - (-0.437)", "= -11.78" + Degrees},
                  {"y1 = (-0.437)", "(5, (-0.437))", "= -11.78" + Degrees}},
        // The crossing is worked from the slope as typed.
        EntryCase{6, 0, "0.153", "0.153", {"(-4)", "0.153 + 1", "= 3.47"}, {}},
        // A run the display would round is carried with its own figures.
        EntryCase{8, 2, "3.465", "3.465", {"1.535"}, {}},
        EntryCase{8, 3, "-5", "(-5)", {"= undefined"}, {"= undefined"}, {}, -1, {{2, "5"}}},
        // Clock times: half an hour is 0.5 of an hour, not 0.30.
        EntryCase{9, 1, "1330", "1330", {"13 miles", "0.50 hours", "= 26 m.p.h."}, {"0.50", "= 26 m.p.h."}, {}, -1,
                  {{3, "138"}}},
        EntryCase{9, 3, "240", "240", {"240 miles", "8 hours", "= 30 m.p.h."}, {}, {}, -1,
                  {{0, "900"}, {1, "1700"}, {2, "0"}}},
        EntryCase{9, 1, "1300", "1300", {"= undefined"}, {"= undefined"}},
        EntryCase{9, 1, "2000", "1700", {"= 9.50 m.p.h."}, {}, Limited},
        EntryCase{9, 0, "800", "900", {}, {}, Raised},
        EntryCase{9, 1, "830", "900", {}, {}, Raised},
        EntryCase{9, 2, "300", "240", {}, {}, Limited},
        // Minutes of 60 or more are carried into the hour.
        EntryCase{9, 0, "1275", "1315", {"0.75 hours", "= 50.67 m.p.h."}, {},
                  "Input changed.: Minutes run from 0 to 59: the time has been taken as 1315."}));

// Each term of the quadratic tables is its step's result from the typed
// coefficients: at x = 1 the term a x squared is of a's size, and is no
// typed a printed short.
TEST_F(GraphingTest, TheTablesTermsAreTheirStepsResults)
{
    const struct {
        int subTopic;
        int rangeButton;
        const char* a;
        const char* term;
    } cases[] = {{5, 3, "0.10001", "0.10"}, {4, 1, "10.005", "10.01"}};
    for (const auto& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        ASSERT_TRUE(enterValue(window, c.rangeButton, QStringLiteral("0")));
        ASSERT_TRUE(enterValue(window, 0, QString::fromUtf8(c.a)));
        ASSERT_TRUE(calculations().contains(QString::fromUtf8(c.term))) << c.term;
        const auto logged = worked::loggedResult(*window->Calcbox, QString::fromUtf8(c.term));
        ASSERT_TRUE(logged.has_value()) << c.term;
        EXPECT_DOUBLE_EQ(logged->trueResult, QString::fromUtf8(c.a).toDouble());
    }
}

TEST_F(GraphingTest, TheChartFollowsTheRangeAndTheSign)
{
    ASSERT_NE(open(2), nullptr);
    Chart* chart = window->MSChart1;
    EXPECT_EQ(chart->rowCount(), 201);
    EXPECT_EQ(chart->columnCount(), 2);
    EXPECT_EQ(chart->categorySpacing(), 20);
    EXPECT_EQ(chart->categoryTitle(), "Equation 3.    y = x  and  y = Nx");
    EXPECT_EQ(chart->rowLabel(1), "-100");
    EXPECT_EQ(chart->rowLabel(101), " 0");
    EXPECT_DOUBLE_EQ(chart->value(201, 2), -450);

    struct Case {
        const char* range;
        int rows, spacing;
    };
    for (const Case& c : {Case{"10", 21, 1}, Case{"11", 23, 2}, Case{"0", 1, 1}}) {
        ASSERT_TRUE(enterSigned(1, c.range));
        EXPECT_EQ(chart->rowCount(), c.rows) << c.range;
        EXPECT_EQ(chart->categorySpacing(), c.spacing) << c.range;
    }

    ASSERT_NE(open(3), nullptr);
    // The x axis reads at both ends of the range and at round steps, 0
    // among them: at 47 not -47, -38, ..., 43, which has neither 0 nor 47.
    struct Axis {
        const char* range;
        QStringList labels;
    };
    for (const Axis& c : {Axis{"47", {"-47", "-40", "-30", "-20", "-10", " 0", " 10", " 20", " 30", " 40", " 47"}},
                          Axis{"41", {"-41", "-30", "-20", "-10", " 0", " 10", " 20", " 30", " 41"}},
                          Axis{"100", {"-100", "-80", "-60", "-40", "-20", " 0", " 20", " 40", " 60", " 80", " 100"}}}) {
        ASSERT_TRUE(enterSigned(2, c.range));
        QStringList labels;
        for (const int row : chart->labelledRows())
            labels << chart->rowLabel(row);
        EXPECT_EQ(labels, c.labels) << c.range;
    }
    ASSERT_TRUE(enterSigned(0, "-2"));
    EXPECT_EQ(chart->categoryTitle(), "Equation 4.   y = -mx + c");
    ASSERT_TRUE(enterSigned(0, "0"));
    EXPECT_EQ(chart->categoryTitle(), "Equation 4.   y = mx + c");
    EXPECT_DOUBLE_EQ(chart->value(1, 1), -4);

    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(chart->categoryTitle(), "Equation 5.    y = ax\u00B2");
    ASSERT_NE(open(6), nullptr);
    EXPECT_EQ(chart->columnCount(), 2);
    EXPECT_DOUBLE_EQ(chart->value(1, 2), 100);
    ASSERT_NE(open(7), nullptr);
    EXPECT_FALSE(chart->isVisible());
}

TEST_F(GraphingTest, TheRotateButtonsTurnTheLine)
{
    ASSERT_NE(open(7), nullptr);
    EXPECT_EQ(window->Label2->caption(), " 56" + Degrees);
    for (int press = 0; press < 4; ++press)
        window->UpDown1[0]->clickUp();
    EXPECT_FLOAT_EQ(window->LineAngle, 96);
    EXPECT_EQ(window->Label2->caption(), " 96" + Degrees);
    // Past the upright the line falls to the right: a negative gradient.
    EXPECT_TRUE(picture().contains("= -9.51")) << picture().join(u'|').toStdString();
    window->UpDown1[1]->clickDown();
    window->UpDown1[1]->clickDown();
    window->UpDown1[1]->clickDown();
    window->UpDown1[1]->clickDown();
    window->UpDown1[1]->clickDown();
    window->UpDown1[1]->clickDown();
    EXPECT_FLOAT_EQ(window->LineAngle, 90);
    EXPECT_TRUE(picture().contains("= undefined"));
    EXPECT_TRUE(calculations().contains("= undefined"));
    EXPECT_EQ(notNumbers(picture()), QStringList());

    window->LineAngle = 356;
    window->UpDown1[0]->clickUp();
    EXPECT_FLOAT_EQ(window->LineAngle, 0);
    window->LineAngle = 4;
    window->UpDown1[0]->clickDown();
    EXPECT_FLOAT_EQ(window->LineAngle, 360);
    // A new set-up starts from 56 again.
    ASSERT_NE(open(7), nullptr);
    EXPECT_FLOAT_EQ(window->LineAngle, 56);
}

TEST_F(GraphingTest, GradientOfTheTurnedLine)
{
    struct Case {
        double degrees;
        std::optional<double> gradient;
        double run, rise;
    };
    const Case cases[] = {
        {56, 1.4826, 4.7530, 7.0467}, {96, -9.5144, 0.8885, 8.4534}, {0, 0, 8.5, 0},
        {90, {}, 0, 8.5},               {200, 0.3640, 7.9874, 2.9072}, {300, -1.7321, 4.25, 7.3612},
    };
    for (const Case& c : cases) {
        const Graphing::PointGradient g = Graphing::pointGradientOf(c.degrees);
        ASSERT_EQ(g.gradient.value.has_value(), c.gradient.has_value()) << c.degrees;
        if (c.gradient)
            EXPECT_NEAR(*g.gradient, *c.gradient, 1e-3) << c.degrees;
        EXPECT_NEAR(g.run, c.run, 1e-3) << c.degrees;
        EXPECT_NEAR(g.rise, c.rise, 1e-3) << c.degrees;
    }
}

TEST_F(GraphingTest, AnglesCrossingsAndSpeeds)
{
    EXPECT_NEAR(*Graphing::lineAngleOf(5, -5, 7.7, -1), 55.98, 0.01);
    EXPECT_NEAR(*Graphing::lineAngleOf(7.7, -1, 5, -5), 55.98, 0.01);
    EXPECT_NEAR(*Graphing::lineAngleOf(5, -1, 7.7, -5), -55.98, 0.01);
    EXPECT_FLOAT_EQ(*Graphing::lineAngleOf(2, 1, 2, 5), 90);
    EXPECT_EQ(Graphing::lineAngleOf(2, 1, 2, 1).failure, "undefined");

    EXPECT_NEAR(*Graphing::crossingOf(0.45, -4), 2.7586, 1e-4);
    EXPECT_EQ(Graphing::crossingOf(-1, 3).failure, "undefined");

    EXPECT_DOUBLE_EQ(Graphing::clockMinutes(1330), 810);
    EXPECT_DOUBLE_EQ(Graphing::clockMinutes(900), 540);
    EXPECT_FLOAT_EQ(*Graphing::averageSpeedOf(1300, 1330, 125, 138), 26);
    EXPECT_FLOAT_EQ(*Graphing::averageSpeedOf(900, 1700, 0, 240), 30);
    EXPECT_FLOAT_EQ(*Graphing::averageSpeedOf(1400, 1300, 163, 125), 38);
    EXPECT_EQ(Graphing::averageSpeedOf(1300, 1300, 125, 163).failure, "undefined");
}

// A term of the table beyond single precision reads "out of range".
TEST_F(GraphingTest, HugeCoefficientsStayNumbersOrSayOutOfRange)
{
    const QString huge = QStringLiteral("3") + QString(36, u'0');
    checkTyped({5, {{0, huge}}, {}, {"out of range"}});
    checkTyped({4, {{0, huge}}, {}, {"out of range"}});
}

TEST_F(GraphingTest, AClickOnTheChartHidesTheNotes)
{
    ASSERT_NE(open(3), nullptr);
    window->TheoryButton();
    mainWindow().Toolbar1_ButtonClick(3);
    Form* notes = registry().loadedForm(QStringLiteral("Theory"));
    ASSERT_NE(notes, nullptr);
    ASSERT_TRUE(notes->isVisible());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window->MSChart1, &press);
    processEvents();
    notes = registry().loadedForm(QStringLiteral("Theory"));
    EXPECT_TRUE(!notes || !notes->isVisible());
}

// The line through two points runs on past them only as far as the grid.
TEST_F(GraphingTest, LinesThroughFarPointsStayOnTheGrid)
{
    const FitRecording recording;
    struct Case {
        int subTopic;
        QList<QPair<int, QString>> entries;
    };
    const Case cases[] = {
        {8, {{0, "-12"}, {1, "12"}, {2, "12"}, {3, "-12"}}},
        {8, {{0, "-12"}, {1, "-12"}, {2, "-11"}, {3, "12"}}},
        {9, {{0, "900"}, {1, "1700"}, {2, "0"}, {3, "240"}}},
        {9, {{0, "1000"}, {1, "1100"}, {2, "240"}, {3, "0"}}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        for (const auto& [button, typed] : c.entries)
            ASSERT_TRUE(enterSigned(button, typed));
        for (const TextFitFault& fault : textFitFaults(*window->Picture1))
            EXPECT_NE(fault.kind, TextFitFault::LeavesPicture) << c.subTopic << " " << fault.detail.toStdString();
    }
}

TEST_F(GraphingTest, SettingUpAgainRestoresTheDefaults)
{
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterSigned(0, "9"));
    ASSERT_TRUE(enterSigned(3, "20"));
    ASSERT_NE(open(6), nullptr);
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"3.20", "6", "(-4)", "100"}));
}

TEST_F(GraphingTest, NotesForEverySubTopic)
{
    for (int subTopic = 0; subTopic < 10; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        EXPECT_EQ(notes.size(), 4);
        for (const QString& paragraph : notes)
            EXPECT_FALSE(paragraph.isEmpty()) << subTopic;
    }
}

// The false worked steps the window shows at a sub-topic as it stands.
QStringList falseSteps(Graphing* window, int16_t position, int subTopic)
{
    const TourStop stop{window, window->formName(), QString(), position, subTopic, QStringLiteral("entered")};
    QStringList found;
    for (const workedcheck::FalseStep& fault : workedcheck::checkStop(stop).falseSteps)
        found << workedcheck::describe(fault);
    return found;
}

// The turned line's gradient is its rise over its run at every angle the
// arrows reach: the rise and run print with the figures the quotient needs
// (at 2 degrees, 0.29665 / 8.4948 = 0.03492, not 0.30 / 8.49).
TEST_F(GraphingTest, TheTurnedLinesGradientWorksOutAtEveryAngle)
{
    ASSERT_NE(open(7), nullptr);
    const auto position = static_cast<int16_t>(firstPosition() + 7);
    for (int degrees = 0; degrees < 360; ++degrees) {
        const QStringList found = falseSteps(window, position, 7);
        ASSERT_TRUE(found.isEmpty()) << window->LineAngle << ": " << found.join(u'\n').toStdString();
        window->turnGradientLine(1);
    }
}

// The curve's label names the curve drawn, and the point shown at the
// defaults lies on it: y = ax² + c read from the label gives the point's y.
TEST_F(GraphingTest, TheCurvesLabelNamesTheCurveThroughThePoint)
{
    ASSERT_NE(open(7), nullptr);
    const QString drawing = picture().join(u'|');
    const QRegularExpression curve(QStringLiteral("y = ([0-9.]+)x\u00B2 - ([0-9.]+)"));
    const QRegularExpressionMatch named = curve.match(drawing);
    ASSERT_TRUE(named.hasMatch()) << drawing.toStdString();
    const double a = named.captured(1).toDouble();
    const double c = -named.captured(2).toDouble();
    EXPECT_TRUE(drawing.contains(QStringLiteral("x = 6.50"))) << drawing.toStdString();
    EXPECT_TRUE(drawing.contains(QStringLiteral("y = (-2.93)"))) << drawing.toStdString();
    EXPECT_NEAR(a * window->PointX1 * window->PointX1 + c, window->PointY1, 0.005);
    // The drawn curve passes through the default points of both sub-topics.
    EXPECT_NEAR(Graphing::curveY(window->PointX1), window->PointY1, 0.005);
    EXPECT_NEAR(Graphing::curveY(5), -5, 1e-12);
}

// Typed values whose texts ran into a line or another text.
class GraphingTypedClearTest : public TypedClearTest<GraphingTest> {};

TEST_P(GraphingTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, GraphingTypedClearTest,
    ::testing::Values(
        // A level line through the two points of the day, and one rising
        // from the start: the stages' letters stand clear of them.
        TypedClearCase{9, {{0, "2600"}}},
        TypedClearCase{9, {{1, "1000"}}},
        // A point at the grid's foot: its coordinates clear of the run's
        // label under it.
        TypedClearCase{8, {{3, "-31.25"}}},
        // A run of 4.5 at the grid's foot: its label on a ground laid where
        // the dimension prints it, clear of the grid lines.
        TypedClearCase{8, {{1, "-20"}, {2, "0.5"}}},
        // Two points close together on the upright axis: the first's long
        // coordinates stand where the curve and the projections leave room.
        TypedClearCase{8, {{2, "0.01"}, {0, "0.01"}, {3, "-0.01"}, {1, "-0.7896"}}},
        // A point inside the curve's bowl: its long coordinates, which
        // reach a branch beside it, stand centred over it.
        TypedClearCase{8, {{1, "-1.292"}, {0, "0.01001"}}, TourSize::Screen1280x1024},
        // A point low on the grid: the turned line's run labelled clear of
        // "-y" at the grid's foot.
        TypedClearCase{7, {{0, "1.32"}, {1, "-8.5"}}},
        TypedClearCase{7, {{0, "0.0188"}, {1, "-7.94"}}},
        // A point on the grid's foot, the run too short to hold its label,
        // which stands beyond it: clear of "-y" above the run.
        TypedClearCase{7, {{1, "-10"}, {0, "0.01"}}},
        // A point near the grid's right side: the rise's dimension beyond
        // the side, "+x" beyond it.
        TypedClearCase{7, {{0, "9.46"}}},
        // A minute's run at the start of the day, too short to hold its
        // label: the label stays clear of the distances beside the grid.
        TypedClearCase{9, {{2, "1"}, {0, "901"}, {1, "10"}}}));

// In a small window the text is taller than the rise dimension's gap: the
// gap widens so that the line stays clear of its label.
TEST_F(GraphingTest, TheRiseLabelStaysClearOfItsLineInASmallWindow)
{
    const FitRecording recording;
    ASSERT_NE(open(8), nullptr);
    window->setWidthTwips(847 * 15);
    window->setHeightTwips(506 * 15);
    processEvents();
    for (const auto& [button, typed] : {std::pair{1, "-7.01"}, std::pair{0, "0.01"}, std::pair{3, "-10"}})
        ASSERT_TRUE(enterSigned(button, QString::fromUtf8(typed)));
    for (const TextFitFault& fault : textFitFaults(*window->Picture1))
        EXPECT_NE(fault.kind, TextFitFault::Crossed) << fault.text.text.toStdString() << " " << fault.detail.toStdString();
}

} // namespace
