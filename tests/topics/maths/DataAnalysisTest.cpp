#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "app/WindowTour.h"
#include "app/WorkedLineCheck.h"
#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "platform/Chart.h"
#include "platform/PictureBox.h"
#include "shell/LayoutRedraw.h"
#include "shell/Plotform.h"
#include "shell/ShellState.h"
#include "topics/maths/DataAnalysis.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int16_t Number = formNumberOf("DataAnalysis");

class DataAnalysisTest : public TopicWindowFixture<DataAnalysis> {
protected:
    DataAnalysisTest() : TopicWindowFixture(QStringLiteral("DataAnalysis")) {}

    // Redraws as a resize, a print or a copy does.
    void layoutRedraw()
    {
        const LayoutRedrawScope layout;
        window->results();
    }

    bool drawingHas(const QString& text) const { return picture().contains(text); }
    bool pageHas(const QString& text) const { return calculations().contains(text); }

    // The line check's reading of the open sub-topic as it stands.
    workedcheck::Report checkedSteps(int subTopic) const
    {
        const TourStop stop{window, window->formName(), QString(), static_cast<int16_t>(firstPosition() + subTopic),
                            subTopic, QStringLiteral("entered")};
        return workedcheck::checkStop(stop);
    }
    // Its false steps, one line each.
    static QString falseSteps(const workedcheck::Report& report)
    {
        QStringList found;
        for (const workedcheck::FalseStep& fault : report.falseSteps)
            found << workedcheck::describe(fault);
        return found.join(QLatin1Char('\n'));
    }

    // The page's check of the sum of (X + Y)² over the series 1.25i and
    // 30.5 - i, its three operands and its result captured.
    QRegularExpressionMatch squaresCheckOfSeries()
    {
        for (int i = 1; i <= 24; ++i) {
            window->DataSeries1[static_cast<std::size_t>(i)] = 1.25 * static_cast<double>(i);
            window->DataSeries2[static_cast<std::size_t>(i)] = 30.5 - static_cast<double>(i);
        }
        layoutRedraw();
        static const QRegularExpression line(QStringLiteral(
            "SUM \\(X \\+ Y\\)\u00B2 = ([0-9.]+) \\+ ([0-9.]+) \\+ \\(2 \u00D7 ([0-9.]+)\\) = ([0-9.]+)"));
        QRegularExpressionMatch worked;
        for (const QString& text : calculations())
            if (const QRegularExpressionMatch m = line.match(text); m.hasMatch())
                worked = m;
        return worked;
    }

    // The sides of the cumulative frequency polygon as the sub-topic draws
    // them afresh.
    QVector<QLineF> cumulativePolygon()
    {
        window->Picture1->setShapeRecording(true);
        window->results();
        const QColor red = colourFromCode(PaletteCode::Red), magenta = colourFromCode(PaletteCode::Magenta);
        QVector<QLineF> polygon;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
            if (shape.kind == ShapeLogEntry::Line && (shape.colour == red || shape.colour == magenta))
                polygon.append(QLineF(shape.from, shape.to));
        return polygon;
    }
};

// ---- Every sub-topic as it opens --------------------------------------------

struct OpeningCase : SubTopicDefaults {
    QStringList triggers; // captions of the shown action buttons
    QList<int> toolbar;   // visible toolbar buttons
};

class DataAnalysisOpeningTest : public DataAnalysisTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(DataAnalysisOpeningTest, OpensWithItsDefaults)
{
    const OpeningCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("DATA ANALYSIS"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(shownTriggerCaptions(), c.triggers);
    EXPECT_EQ(visibleToolbarButtons(), c.toolbar);
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(CurrentPicture, window->Picture1);
}

const QList<int> Plain = {1, 2, 3, 4, 6, 7};
const QList<int> WithGraph = {1, 2, 3, 4, 5, 6, 7};

INSTANTIATE_TEST_SUITE_P(
    SubTopics, DataAnalysisOpeningTest,
    ::testing::Values(
        OpeningCase{{0, "Frequency Distribution.", {}, {},
                     {"Random Data Values 0 - 9", "Median = Middle value of a set."}, {"Arithmetic Mean."}},
                    {"Random Values", "Calculate Median"}, Plain},
        OpeningCase{{1, "Standard Deviation.", {}, {}, {"Normal Distribution Curve", "Random Data Values."},
                     {"1. Total Values", "7. Standard Deviation"}},
                    {"Random Values"}, Plain},
        OpeningCase{{2, "Pie Chart.", {}, {}, {"Random values 1 to 100."}, {"Individual slice angles"}},
                    {"Random Values"}, Plain},
        OpeningCase{{3, "Probability Tree.", {}, {}, {"Combinations = 8", "3rd Coin.", "T T T"},
                     {"One Head, with three coins = .125 + .125 + .125 = .375"}},
                    {"Toss Coins", "One Coin"}, Plain},
        OpeningCase{{4, "Probability Addition Law.", {}, {},
                     {"Probability increases with the number of opportunities", "... N(red balls)"}, {}},
                    {"Pointer", "New Balls"}, Plain},
        OpeningCase{{6, "Quartiles.", {"Min range", "Max range"}, {"25", "480"},
                     {"Random data values. Range  25 to  480.", "Data sorted into descending order."}, {}},
                    {"Arrange values"}, {1, 2, 3, 6, 7}},
        OpeningCase{{7, "Cumulative Frequency, Box Plot.", {"Select Range"}, {"480"},
                     {"Total of 1000 random values between 0 and  480", "Box Plot diagram",
                      "Cumulative Frequency Polygon."},
                     {"Class Interval.", "Cumulative Frequency."}},
                    {"New Values"}, Plain},
        OpeningCase{{8, "Continuous Even Distribution.", {"Lower Value", "Upper Value"}, {"(-25)", "50"},
                     {"Lower Value = (-25)", "Upper Value = 50", "20 Random Data Values"}, {}},
                    {"Random Values", "Rounded Values"}, Plain},
        OpeningCase{{9, "Sampling Theory.", {"No. Values", "Tolerance"}, {"24", "0.8"},
                     {"Sales at each shop.", "more ...", "No shops sampled = 24", "tolerance = 0.80 item(s)"}, {}},
                    {"New Values"}, Plain},
        OpeningCase{{10, "Correlation Analysis.", {"No. Values"}, {"5"}, {"Variable Pair", "E", "Check."}, {}},
                    {"New Values", "Show Scatter"}, Plain},
        OpeningCase{{11, "Moving Average.", {"Weeks", "No points"}, {"20", "5"}, {"Example.", "5 weeks"}, {}},
                    {"New Values"}, WithGraph},
        OpeningCase{{12, "Seasonality.", {"No. Quarters"}, {"12"}, {"Trend line 't' = mx + c", "2002"},
                     {"Example.", "Qrt. Avg."}},
                    {"Random Values"}, WithGraph}));

// The number wanted on the dice is drawn at every set-up.
TEST_F(DataAnalysisTest, DiceOpenWithTwoDiceAndARandomNumber)
{
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("DATA ANALYSIS:   Probability Multiplication Law."));
    EXPECT_EQ(shownButtonCaptions(), QStringList({"No. Dice 1-6", "Dice Value"}));
    const QStringList labels = shownLabelCaptions();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0], QStringLiteral("2"));
    EXPECT_EQ(labels[1], QString::number(window->DiceValue));
    EXPECT_GE(window->DiceValue, 1);
    EXPECT_LE(window->DiceValue, 6);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Throw Dice", "Reset Score"}));
    EXPECT_TRUE(drawingHas(QStringLiteral("Throws =  1")));
    EXPECT_TRUE(pageHas(QStringLiteral("36")));
    EXPECT_EQ(window->ThrowCount, 1);
}

// ---- Entered values and their limits -----------------------------------------

class DataAnalysisEntryTest : public DataAnalysisTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DataAnalysisEntryTest, LimitsTheEnteredValue)
{
    checkEntry(GetParam());
}

const QString Limited = QStringLiteral("Input range limited.: ");

INSTANTIATE_TEST_SUITE_P(
    Values, DataAnalysisEntryTest,
    ::testing::Values(
        // No dice means one die, quietly; more than six is limited.
        // The chance of six equal dice is worked out: 1 / 46656.
        EntryCase{.subTopic = 5, .button = 0, .typed = "0", .label = "1", .worked = {"1"},
                  .drawn = {"Throws =  1", "= 2.143347E-05"}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "9", .label = "6", .worked = {"46656"}, .drawn = {},
                  .message = Limited},
        EntryCase{.subTopic = 5, .button = 1, .typed = "0", .label = "1", .worked = {}, .drawn = {}},
        EntryCase{.subTopic = 5, .button = 1, .typed = "8", .label = "6", .worked = {}, .drawn = {},
                  .message = Limited},
        EntryCase{.subTopic = 6, .button = 0, .typed = "600", .label = "480", .worked = {}, .drawn = {},
                  .message = Limited},
        EntryCase{.subTopic = 6, .button = 1, .typed = "1500", .label = "999", .worked = {},
                  .drawn = {"Random data values. Range  25 to  999."}, .message = Limited},
        // A maximum below the minimum swaps the two.
        EntryCase{.subTopic = 6, .button = 1, .typed = "20", .label = "25", .worked = {},
                  .drawn = {"Random data values. Range  20 to  25."}, .shownLabels = {"20", "25"}},
        EntryCase{.subTopic = 7, .button = 0, .typed = "2000", .label = "999", .worked = {},
                  .drawn = {"Total of 1000 random values between 0 and  999"}, .message = Limited},
        EntryCase{.subTopic = 8, .button = 0, .typed = "-60", .label = "(-50)", .worked = {},
                  .drawn = {"Lower Value = (-50)"}, .message = Limited},
        EntryCase{.subTopic = 8, .button = 1, .typed = "75", .label = "50", .worked = {}, .drawn = {},
                  .message = Limited},
        EntryCase{.subTopic = 9, .button = 0, .typed = "3", .label = "5", .worked = {}, .drawn = {}, .message = Limited},
        EntryCase{.subTopic = 9, .button = 0, .typed = "30", .label = "24", .worked = {}, .drawn = {},
                  .message = Limited},
        EntryCase{.subTopic = 9, .button = 1, .typed = "0.1", .label = "0.3", .worked = {}, .drawn = {},
                  .message = Limited},
        EntryCase{.subTopic = 9, .button = 1, .typed = "2", .label = "1", .worked = {}, .drawn = {},
                  .message = Limited},
        EntryCase{.subTopic = 10, .button = 0, .typed = "11", .label = "11", .worked = {},
                  .drawn = {"J", "more ..."}},
        EntryCase{.subTopic = 11, .button = 0, .typed = "12", .label = "15", .worked = {}, .drawn = {},
                  .message = Limited},
        EntryCase{.subTopic = 11, .button = 1, .typed = "25", .label = "20", .worked = {}, .drawn = {"20 weeks"},
                  .message = Limited},
        EntryCase{.subTopic = 12, .button = 0, .typed = "2", .label = "4", .worked = {}, .drawn = {},
                  .message = Limited},
        EntryCase{.subTopic = 12, .button = 0, .typed = "20", .label = "16", .worked = {}, .drawn = {"2003"},
                  .message = Limited}));

// ---- Redraws show what the last action drew ----------------------------------

// The probability tree's two rows of fractions stand a clear gap apart at
// every size a user meets: the last fraction of "Three Heads" touched the
// first row's denominators.
TEST_F(DataAnalysisTest, ProbabilityRowsStandClearOfEachOther)
{
    for (const TourSize size : AllTourSizes) {
        setTourSize(mainWindow(), size);
        ASSERT_NE(open(3), nullptr);
        showAtTourSize(window, size);
        const QVector<TextLogEntry>& texts = window->Picture1->textLog();
        const auto starting = [&](const char* start) {
            return std::find_if(texts.begin(), texts.end(),
                                [&](const TextLogEntry& e) { return e.text.startsWith(QLatin1String(start)); });
        };
        const auto first = starting("One Head, with three coins");
        const auto second = starting("Three Heads");
        ASSERT_NE(first, texts.end());
        ASSERT_NE(second, texts.end());
        double firstBottom = 0;
        for (auto it = first; it != second; ++it)
            firstBottom = std::max(firstBottom, it->ink.bottom());
        for (auto it = second; it != texts.end(); ++it)
            EXPECT_GT(it->ink.top(), firstBottom + 0.5) << it->text.toStdString() << " at " << qPrintable(tourSizeName(size));
    }
}

TEST_F(DataAnalysisTest, LayoutRedrawsKeepTheValuesDrawn)
{
    for (int sub = 0; sub <= 12; ++sub) {
        ASSERT_NE(open(sub), nullptr);
        const QStringList drawing = picture();
        const QStringList page = calculations();
        const int16_t throws = window->ThrowCount;
        const int16_t arranged = window->ValuesArranged;
        layoutRedraw();
        layoutRedraw();
        EXPECT_EQ(picture(), drawing) << "sub-topic " << sub;
        EXPECT_EQ(calculations(), page) << "sub-topic " << sub;
        EXPECT_EQ(window->ThrowCount, throws);
        EXPECT_EQ(window->ValuesArranged, arranged);
    }
}

// Beside "Median = Middle value of a set." the grouped figure worked from
// the mean and the mode is named as the estimate it is.
TEST_F(DataAnalysisTest, GroupedMedianIsNamedAnEstimate)
{
    ASSERT_NE(open(0), nullptr);
    const QStringList drawn = picture();
    EXPECT_TRUE(drawn.contains(QStringLiteral("Median = Middle value of a set.")));
    EXPECT_TRUE(std::any_of(drawn.cbegin(), drawn.cend(),
                            [](const QString& t) { return t.startsWith(QStringLiteral("Median (est.) = ")); }))
        << drawn.join(u'|').toStdString();
    EXPECT_FALSE(std::any_of(drawn.cbegin(), drawn.cend(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Median = ")) && t != QStringLiteral("Median = Middle value of a set.");
    }));
}

// The cumulative polygon rises from 0 at the first class's lower boundary
// and plots each running total at its class's upper boundary: ten classes of
// 20 units along the axis, the last total at the axis's end.
TEST_F(DataAnalysisTest, CumulativePolygonPlotsTotalsAtUpperBoundaries)
{
    ASSERT_NE(open(7), nullptr);
    const QVector<QLineF> polygon = cumulativePolygon();
    ASSERT_EQ(polygon.size(), 10);
    const QPointF start = polygon.first().p1();
    for (int k = 1; k <= 10; ++k) {
        const QLineF& side = polygon[k - 1];
        EXPECT_NEAR(side.p2().x() - start.x(), 20.0 * k, 0.01) << "class " << k;
        const double rise = (start.y() - side.p2().y()) / (start.y() - polygon.last().p2().y());
        EXPECT_NEAR(rise, window->CumulativeFrequencies[k] / double(window->CumulativeFrequencies[10]), 1e-3)
            << "class " << k;
    }
}

// The frequency axis's number stands at the height of its value on the
// polygon's scale (a "999" stood where 902 is).
TEST_F(DataAnalysisTest, CumulativeAxisNumberStandsAtItsValue)
{
    ASSERT_NE(open(7), nullptr);
    const QVector<QLineF> polygon = cumulativePolygon();
    ASSERT_EQ(polygon.size(), 10);
    const double zeroY = polygon.first().p1().y();
    const double totalY = polygon.last().p2().y();
    const double total = window->CumulativeFrequencies[10];
    // The axis's numbers in the colour of its name.
    QColor axisColour;
    for (const TextLogEntry& entry : window->Picture1->textLog())
        if (entry.text == QStringLiteral("Cumulative"))
            axisColour = entry.colour;
    int numbers = 0;
    for (const TextLogEntry& entry : window->Picture1->textLog()) {
        bool isNumber = false;
        const double value = entry.text.trimmed().toDouble(&isNumber);
        if (!isNumber || entry.colour != axisColour || entry.ink.right() > polygon.first().p1().x() || value <= 0)
            continue;
        ++numbers;
        const double height = zeroY - value / total * (zeroY - totalY);
        EXPECT_NEAR(entry.ink.center().y(), height, 3) << entry.text.toStdString();
    }
    EXPECT_EQ(numbers, 1);
}

// The polygon's last points stand at the axis's top, under its title: at
// every range the window takes, a narrow one reaching every value in the
// first classes included, and at every size, no side of it crosses the
// title's glyphs.
// The box plot's names stand as the statistics editor's do: each quartile's
// at the box edge it names, and no two on one line so close that they read
// as one text, at every range however little its spread and at every size
// a user meets (the picture of a window opened on a 1280x1024 screen has
// room for fewer lines under the plot); and nothing the fit check finds.
TEST_F(DataAnalysisTest, BoxPlotNamesStandAtTheirEdgesAndApart)
{
    for (const TourSize size : AllTourSizes)
    for (const char* range : {"1", "2", "3", "9", "480", "999"}) {
        SCOPED_TRACE(std::string(range) + " at " + tourSizeName(size).toStdString());
        FitRecording recording;
        setTourSize(mainWindow(), size);
        ASSERT_NE(open(7), nullptr);
        showAtTourSize(window, size);
        ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(range)));
        PictureBox& pic = *window->Picture1;
        pic.setShapeRecording(true);
        window->results();
        pic.setShapeRecording(false);
        std::optional<QRectF> box; // the plot's box, the picture's only unfilled one
        for (const ShapeLogEntry& shape : pic.shapeLog())
            if (shape.kind == ShapeLogEntry::Box)
                box = QRectF(shape.from, shape.to).normalized();
        ASSERT_TRUE(box);
        const QStringList names = {"Lowest value", "Lower Quartile", "Median", "Upper Quartile", "Highest value"};
        QVector<TextLogEntry> placed;
        for (const QString& name : names) {
            const auto found = std::find_if(pic.textLog().begin(), pic.textLog().end(), [&](const TextLogEntry& e) {
                return e.text.startsWith(name + QLatin1Char(' ')) && !e.text.contains(QLatin1Char('='));
            });
            ASSERT_NE(found, pic.textLog().end()) << name.toStdString();
            EXPECT_TRUE(found->visible && QRectF(0, 0, pic.scaleWidth(), pic.scaleHeight()).contains(found->ink))
                << found->text.toStdString();
            placed.append(*found);
        }
        // The quartiles' texts end and start at the box's edges: outside the
        // box where there is room, else on its side of the edge.
        const auto atEdge = [](const TextLogEntry& text, double edge, double inside) {
            const double outerEnd = inside > 0 ? text.x + text.width : text.x;
            const double innerEnd = inside > 0 ? text.x : text.x + text.width;
            return std::fabs(outerEnd - edge) <= 1.0 || std::fabs(innerEnd - (edge + 3 * inside)) <= 1.0;
        };
        EXPECT_TRUE(atEdge(placed[1], box->left(), 1)) << placed[1].x << " to " << placed[1].x + placed[1].width;
        EXPECT_TRUE(atEdge(placed[3], box->right(), -1)) << placed[3].x << " to " << placed[3].x + placed[3].width;
        EXPECT_EQ(textsReadAsOne(pic, placed), QStringList());
        TourStop stop;
        stop.window = window;
        stop.windowName = QStringLiteral("DataAnalysis");
        stop.subTopic = 7;
        for (const FitFinding& finding : fitFindings(stop))
            ADD_FAILURE() << describeFinding(finding).toStdString();
        if (qEnvironmentVariableIsSet("TUTOR_SAVE_BOXPLOT"))
            pic.image().save(QStringLiteral("/tmp/boxplot_%1.png").arg(QString::fromLatin1(range)));
    }
}

TEST_F(DataAnalysisTest, CumulativePolygonStaysUnderItsTitle)
{
    for (const TourSize size : AllTourSizes) {
        setTourSize(mainWindow(), size);
        ASSERT_NE(open(7), nullptr);
        showAtTourSize(window, size);
        for (const char* range : {"1", "2", "9", "480", "999"}) {
            window->Picture1->setShapeRecording(true);
            ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(range)));
            const QVector<TextLogEntry>& texts = window->Picture1->textLog();
            const auto title = std::find_if(texts.begin(), texts.end(), [](const TextLogEntry& e) {
                return e.text == QStringLiteral("Cumulative Frequency Polygon.");
            });
            ASSERT_NE(title, texts.end());
            const QColor red = colourFromCode(PaletteCode::Red), magenta = colourFromCode(PaletteCode::Magenta);
            int sides = 0;
            for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
                if (shape.kind != ShapeLogEntry::Line || (shape.colour != red && shape.colour != magenta))
                    continue;
                ++sides;
                const QRectF ink = title->ink;
                const QLineF side(shape.from, shape.to);
                const bool crosses = ink.contains(side.p1()) || ink.contains(side.p2())
                                     || side.intersects(QLineF(ink.topLeft(), ink.bottomLeft()), nullptr)
                                            == QLineF::BoundedIntersection
                                     || side.intersects(QLineF(ink.bottomLeft(), ink.bottomRight()), nullptr)
                                            == QLineF::BoundedIntersection
                                     || side.intersects(QLineF(ink.topRight(), ink.bottomRight()), nullptr)
                                            == QLineF::BoundedIntersection;
                EXPECT_FALSE(crosses) << "range " << range << " at " << qPrintable(tourSizeName(size)) << ": side to ("
                                      << side.p2().x() << ", " << side.p2().y() << "), title's glyphs down to "
                                      << ink.bottom();
            }
            EXPECT_EQ(sides, 10) << "range " << range;
        }
    }
}

TEST_F(DataAnalysisTest, ActionButtonsStepTheirState)
{
    // Frequency: the page cycles mean, median, mode and back; new data keeps it.
    ASSERT_NE(open(0), nullptr);
    const QStringList captions = {"Calculate Mode", "Calculate Mean", "Calculate Median"};
    const QStringList pages = {"Median = ", "Mode.", "Arithmetic Mean."};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(pressActionButton(window, 1));
        EXPECT_EQ(shownTriggerCaptions().value(1), captions[i]);
        const QStringList page = calculations();
        EXPECT_TRUE(std::any_of(page.cbegin(), page.cend(), [&](const QString& t) { return t.startsWith(pages[i]); }))
            << page.join(u'|').toStdString();
    }
    ASSERT_TRUE(pressActionButton(window, 1));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->CycleStep, 2);

    // Coins: three, one, two, three.
    ASSERT_NE(open(3), nullptr);
    const QStringList coins = {"Two Coins", "Three Coins", "One Coin"};
    const QStringList counts = {"Combinations = 2", "Combinations = 4", "Combinations = 8"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(pressActionButton(window, 1));
        EXPECT_EQ(shownTriggerCaptions().value(1), coins[i]);
        EXPECT_TRUE(drawingHas(counts[i]));
    }

    // Even distribution: the mode switch keeps the twenty random numbers.
    ASSERT_NE(open(8), nullptr);
    const auto numbers = window->RandomValues;
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(shownTriggerCaptions().value(1), QStringLiteral("Actual Values"));
    EXPECT_EQ(window->RandomValues, numbers);
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(shownTriggerCaptions().value(1), QStringLiteral("Rounded Values"));

    // Correlation: the scatter comes and goes over the same series.
    ASSERT_NE(open(10), nullptr);
    const auto series = window->DataSeries1;
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(shownTriggerCaptions().value(1), QStringLiteral("Clear Scatter"));
    EXPECT_TRUE(drawingHas(QStringLiteral("36")));
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_FALSE(drawingHas(QStringLiteral("36")));
    EXPECT_EQ(window->DataSeries1, series);
}

// Each worked line of the even distribution gives its own result: the
// random number is printed with all its figures.
TEST_F(DataAnalysisTest, EvenDistributionLinesHoldAsPrinted)
{
    ASSERT_NE(open(8), nullptr);
    window->RandomValues[1] = 0.834;
    window->results();
    EXPECT_TRUE(pageHas(QStringLiteral("(50 - (-25) ) \u00D7  .834 + (-25)")));
    EXPECT_TRUE(pageHas(QStringLiteral("+37.55")));
}

// A result of many figures (+0.004091) right-aligned in its column stays
// clear of its "=": the column is as wide as its longest result, and ends
// inside the page.
TEST_F(DataAnalysisTest, EvenDistributionResultsClearOfTheirEquals)
{
    const struct {
        const char* lower;
        const char* upper;
        double random;
    } cases[] = {{"-0.27", "0.492", 0.3597}, {"-3.3", "0.05", 0.98543},
                 // Long limits and a random number of seven figures: the
                 // rows print smaller, their results inside the page.
                 {"-0.1020331", "0.1", 0.1234567}};
    for (const auto& c : cases) {
        FitRecording recording;
        ASSERT_NE(open(8), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(c.lower)));
        ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(c.upper)));
        window->RandomValues[1] = c.random;
        window->results();
        TourStop stop;
        stop.window = window;
        stop.windowName = QStringLiteral("DataAnalysis");
        stop.subTopic = 8;
        const QStringList found = shownFitFindings(stop).filter(QStringLiteral("Calcbox"));
        EXPECT_TRUE(found.isEmpty()) << c.lower << ": " << found.join(u'\n').toStdString();
    }
}

// A limit typed with more figures than its display shows (0.3333, not
// 0.33) is printed with every figure typed.
TEST_F(DataAnalysisTest, EvenDistributionLinesCarryTheTypedLimits)
{
    ASSERT_NE(open(8), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("-10")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0.3333")));
    window->RandomValues[1] = 0.5;
    window->results();
    EXPECT_TRUE(pageHas(QStringLiteral("(0.3333 - (-10) ) \u00D7  .5 + (-10)")))
        << calculations().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(pageHas(QStringLiteral("-4.83")));
}

// A rounded random value is the whole number at or below: each line says
// Int and gives the value drawn, below zero too, from the values the window
// holds.
struct RoundedValueCase {
    const char* lower;
    const char* upper;
    double random;
    const char* line;   // the line's worked part
    const char* result; // the value drawn
};

void PrintTo(const RoundedValueCase& c, std::ostream* out)
{
    *out << c.lower << " to " << c.upper << " at " << c.random;
}

class DataAnalysisRoundedTest : public DataAnalysisTest, public ::testing::WithParamInterface<RoundedValueCase> {};

TEST_P(DataAnalysisRoundedTest, EachLineSaysIntAndGivesTheValueDrawn)
{
    const RoundedValueCase& c = GetParam();
    ASSERT_NE(open(8), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QString::fromUtf8(c.lower)));
    ASSERT_TRUE(enterValue(window, 1, QString::fromUtf8(c.upper)));
    ASSERT_TRUE(pressActionButton(window, 1));
    window->RandomValues[1] = c.random;
    window->results();
    const QStringList page = calculations();
    const qsizetype at = page.indexOf(QString::fromUtf8(c.line));
    ASSERT_GE(at, 0) << page.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.result))) << page.join(QStringLiteral(" | ")).toStdString();
    const workedcheck::Report report = checkedSteps(8);
    EXPECT_GE(report.checked, 20);
    EXPECT_TRUE(report.falseSteps.isEmpty()) << falseSteps(report).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Values, DataAnalysisRoundedTest,
    ::testing::Values(RoundedValueCase{"-25", "50", 0.3675672, "Int((50 + 1 - (-25) ) \u00D7  .3675672 + (-25))", "+2"},
                      RoundedValueCase{"0", "10", 0.5, "Int((10 + 1 - 0 ) \u00D7  .5 + 0)", "+5"},
                      RoundedValueCase{"-10", "10", 0.1, "Int((10 + 1 - (-10) ) \u00D7  .1 + (-10))", "-8"},
                      RoundedValueCase{"-40", "-5", 0.25, "Int(((-5) + 1 - (-40) ) \u00D7  .25 + (-40))", "-31"}));

TEST_F(DataAnalysisTest, PointerMakesEightTriesThenOffersNewBalls)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(pressActionButton(window, 1)); // New Balls
    EXPECT_EQ(shownTriggerCaptions(), QStringList{"Pointer"});
    EXPECT_GE(window->RedBallCount, 1);
    for (int i = 1; i <= 8; ++i) {
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_EQ(window->TryCount, i);
    }
    const QStringList drawing = picture();
    EXPECT_TRUE(drawing.contains(QStringLiteral("Actual Score =")) && drawing.contains(QStringLiteral("8")))
        << drawing.join(u'|').toStdString();
    EXPECT_EQ(drawing.count(QStringLiteral("Hit.")) + drawing.count(QStringLiteral("Miss.")), 8);
    EXPECT_EQ(drawing.count(QStringLiteral("Hit.")), window->HitCount);
    // A resize keeps the balls and the tries.
    const auto colours = window->BallColours;
    layoutRedraw();
    EXPECT_EQ(window->BallColours, colours);
    EXPECT_EQ(picture().count(QStringLiteral("Hit.")) + picture().count(QStringLiteral("Miss.")), 8);
    // The ninth press makes no try.
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->TryCount, 8);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Pointer", "New Balls"}));
}

// With every ball red the sum of eighths runs past the page's width: it
// goes on on a second line, and every text of the page stays on it.
TEST_F(DataAnalysisTest, AdditionLawSumOfManyBallsStaysOnThePage)
{
    ASSERT_NE(open(4), nullptr);
    for (int16_t count : {1, 5, 8}) {
        window->RedBallCount = count;
        layoutRedraw();
        const PictureBox& page = *window->Calcbox;
        ASSERT_FALSE(page.textLog().isEmpty());
        for (const TextLogEntry& text : page.textLog())
            EXPECT_LE(text.x + text.width, 449) << count << " red balls: \"" << text.text.toStdString() << "\"";
    }
}

TEST_F(DataAnalysisTest, ResetScoreShowsNoThrowThenCountsAgain)
{
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("6")));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->ThrowCount, 2);
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(window->ThrowCount, 0);
    EXPECT_EQ(window->SuccessCount, 0);
    EXPECT_TRUE(drawingHas(QStringLiteral("Throws =  0")));
    // 0 / 0 has no value.
    EXPECT_TRUE(drawingHas(QStringLiteral("= undefined")));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->ThrowCount, 1);
    EXPECT_TRUE(pageHas(QStringLiteral("46656")));
}

// ---- The numbers -------------------------------------------------------------

TEST_F(DataAnalysisTest, FrequencySetHoldsAHundredValues)
{
    ASSERT_NE(open(0), nullptr);
    for (int round = 0; round < 5; ++round) {
        const auto sums = window->frequencySums();
        EXPECT_EQ(sums.sumF, 100);
        EXPECT_EQ(sums.sumX, 45);
        ASSERT_TRUE(pressActionButton(window, 0));
    }
    // Ties: the highest of the most frequent values is the mode.
    window->ValueCounts = {10, 10, 10, 14, 10, 10, 14, 10, 6, 6, 0};
    EXPECT_EQ(window->frequencySums().mode, 6);
}

TEST_F(DataAnalysisTest, TwoHeadsWithThreeCoinsIsThreeEighths)
{
    ASSERT_NE(open(3), nullptr);
    EXPECT_TRUE(pageHas(QStringLiteral("Two Heads, with three coins = .125 + .125 + .125 = .375")));
}

// Every slice's legend can be read on the white picture: the light grey
// slice's figures are not written in its own colour.
TEST_F(DataAnalysisTest, PieLegendIsReadableForEverySliceColour)
{
    ASSERT_NE(open(2), nullptr);
    for (const TextLogEntry& text : window->Picture1->textLog())
        EXPECT_LT(text.colour.lightness(), 200) << text.text.toStdString();
}

// A slice's angle is its value times the true factor, rounded as the display
// rounds, not cut to whole degrees: 86 x 0.75 is 64.50 degrees, not 64.
TEST_F(DataAnalysisTest, SliceAnglesAreTheirValuesTimesTheFactor)
{
    ASSERT_NE(open(2), nullptr);
    window->SliceValues = {0, 86, 62, 62, 26, 44, 50, 40, 40, 30, 40}; // 480 in all: factor 0.75
    layoutRedraw();
    EXPECT_TRUE(drawingHas(QStringLiteral("\u00F8 = 64.50\u00B0"))) << picture().join(u"|").toStdString();
    EXPECT_TRUE(drawingHas(QStringLiteral("\u00F8 = 19.50\u00B0"))) << picture().join(u"|").toStdString();
    EXPECT_TRUE(pageHas(QStringLiteral("64.50\u00B0"))) << calculations().join(u"|").toStdString();
    EXPECT_FALSE(pageHas(QStringLiteral("64\u00B0"))) << calculations().join(u"|").toStdString();

    // 360 / 490 is worked in full, so every row gives its printed angle.
    window->SliceValues = {0, 86, 62, 62, 26, 44, 50, 40, 40, 30, 50};
    layoutRedraw();
    EXPECT_TRUE(pageHas(QStringLiteral("63.18\u00B0"))) << calculations().join(u"|").toStdString(); // 86 x 0.7346939

    // One factor stands in every row: the figures one row needs may not
    // give another row's angle (54 × 0.71287 is 38.49, the true 38.50).
    for (const std::array<int16_t, 11>& values : {std::array<int16_t, 11>{0, 14, 40, 86, 54, 42, 68, 93, 63, 28, 17},
                                                  std::array<int16_t, 11>{0, 70, 61, 28, 24, 58, 78, 32, 90, 73, 53},
                                                  std::array<int16_t, 11>{0, 92, 24, 27, 47, 66, 29, 33, 88, 33, 62}}) {
        window->SliceValues = values;
        layoutRedraw();
        const workedcheck::Report report = checkedSteps(2);
        EXPECT_TRUE(report.falseSteps.isEmpty()) << falseSteps(report).toStdString();
    }
}

// The picture's rule "slice value × slice factor" gives each printed angle
// from the factor the picture prints, the page's: 71 × 0.55641 is 39.51°,
// where the 0.56 it printed gave 39.76°.
TEST_F(DataAnalysisTest, PictureSliceFactorGivesEveryAngle)
{
    ASSERT_NE(open(2), nullptr);
    window->SliceValues = {0, 71, 60, 65, 70, 80, 50, 40, 61, 70, 80}; // 647 in all
    layoutRedraw();
    EXPECT_TRUE(drawingHas(QStringLiteral("Slice factor = 0.55641"))) << picture().join(u"|").toStdString();
    EXPECT_TRUE(drawingHas(QStringLiteral("\u00F8 = 39.51\u00B0"))) << picture().join(u"|").toStdString();
    EXPECT_TRUE(pageHas(QStringLiteral("\u00D7   0.55641 ="))) << calculations().join(u"|").toStdString();
}

TEST_F(DataAnalysisTest, ClassesCoverEveryValueOnce)
{
    ASSERT_NE(open(7), nullptr);
    for (const int range : {480, 25, 7, 999}) {
        window->MaxRange = static_cast<double>(range);
        for (int i = 1; i <= 1000; ++i)
            window->DataValues[static_cast<std::size_t>(i)] = static_cast<int16_t>(i % (range + 1));
        window->countClasses();
        for (int value = 0; value <= range; ++value) {
            int classes = 0;
            for (int k = 1; k <= 10; ++k)
                classes += value >= window->ClassLowerLimits[static_cast<std::size_t>(k)]
                           && value <= window->ClassUpperLimits[static_cast<std::size_t>(k)];
            EXPECT_EQ(classes, 1) << "value " << value << " range " << range;
        }
    }
    window->MaxRange = 480;
    window->countClasses();
    EXPECT_EQ(window->ClassLowerLimits[1], 0);
    EXPECT_EQ(window->ClassUpperLimits[1], 48);
    EXPECT_EQ(window->ClassLowerLimits[10], 433);
    EXPECT_EQ(window->ClassUpperLimits[10], 480);
}

TEST_F(DataAnalysisTest, QuartileValuesReachBothEndsOfTheRange)
{
    ASSERT_NE(open(6), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("26")));
    bool top = false;
    bool bottom = false;
    for (int round = 0; round < 10 && !(top && bottom); ++round) {
        for (int i = 0; i < 48; ++i) {
            const int16_t value = window->DataValues[static_cast<std::size_t>(i)];
            EXPECT_GE(value, 25);
            EXPECT_LE(value, 26);
            top = top || value == 26;
            bottom = bottom || value == 25;
        }
        ASSERT_TRUE(pressActionButton(window, 0)); // Arrange values
        ASSERT_TRUE(pressActionButton(window, 0)); // Random values
    }
    EXPECT_TRUE(top && bottom);
}

TEST_F(DataAnalysisTest, QuartileViewsAlternateOnTheButtonOnly)
{
    ASSERT_NE(open(6), nullptr);
    EXPECT_TRUE(drawingHas(QStringLiteral("Data sorted into descending order.")));
    layoutRedraw();
    EXPECT_TRUE(drawingHas(QStringLiteral("Data sorted into descending order.")));
    const auto values = window->DataValues;
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(drawingHas(QStringLiteral("Upper quartile.")));
    EXPECT_EQ(shownTriggerCaptions(), QStringList{"Random values"});
    EXPECT_EQ(window->DataValues, values);
    EXPECT_TRUE(std::is_sorted(window->DataValues.begin(), window->DataValues.begin() + 48, std::greater<>()));
    EXPECT_TRUE(pageHas(QStringLiteral("Upper inter-quartile range ") + StandardText(double(values[0]))
                        + QStringLiteral(" to ") + StandardText(double(values[11]))));
}

TEST_F(DataAnalysisTest, NegativeCorrelationIsShown)
{
    ASSERT_NE(open(10), nullptr);
    for (int i = 1; i <= 24; ++i) {
        window->DataSeries1[static_cast<std::size_t>(i)] = static_cast<double>(i);
        window->DataSeries2[static_cast<std::size_t>(i)] = static_cast<double>(30 - i);
    }
    EXPECT_FLOAT_EQ(window->correlation().r, -1.0);
    layoutRedraw();
    EXPECT_TRUE(pageHas(QStringLiteral("= (-1)")));
    // Equal values in a column leave r undefined, never a NaN.
    for (int i = 1; i <= 24; ++i)
        window->DataSeries2[static_cast<std::size_t>(i)] = 7;
    EXPECT_FALSE(window->correlation().defined);
    layoutRedraw();
    EXPECT_TRUE(pageHas(QStringLiteral("= undefined")));
}

TEST_F(DataAnalysisTest, SamplingLooksUpTheDisplayedP)
{
    ASSERT_NE(open(9), nullptr);
    window->ValueCount = 5;
    window->ShopSales = {0, 1, 3, 5, 7, 9};
    window->Tolerance = 1;
    // Mean 5, SD sqrt(8), P = sqrt(5)/sqrt(8) = 0.79 -> row 7, p .242.
    const auto s = window->sampling();
    EXPECT_FLOAT_EQ(s.p, 0.79);
    EXPECT_FLOAT_EQ(s.tail, 0.242);
    EXPECT_EQ(s.probability, QStringLiteral("51.60%"));
    // The area read from the table carries the figures its line needs.
    layoutRedraw();
    EXPECT_TRUE(pageHas(QStringLiteral("Using table data for 'P' = 2 \u00D7 0.258 \u00D7 100 = 51.60")));
    // No spread: no probability to claim.
    window->ShopSales = {0, 4, 4, 4, 4, 4};
    EXPECT_FALSE(window->sampling().defined);
    layoutRedraw();
    EXPECT_TRUE(drawingHas(QStringLiteral("Probability (fractional area under curve) = undefined")));
}

// P is worked from the true deviation and root, printed with the figures
// that give it: 1 × 2.236 / 2.561 = 0.87, where 2.24 / 2.56 would give 0.88.
TEST_F(DataAnalysisTest, SamplingRowsHoldAsPrinted)
{
    ASSERT_NE(open(9), nullptr);
    window->ValueCount = 5;
    window->ShopSales = {0, 2, 3, 5, 7, 9};
    window->Tolerance = 1;
    EXPECT_FLOAT_EQ(window->sampling().p, 0.87);
    layoutRedraw();
    const workedcheck::Report report = checkedSteps(9);
    EXPECT_TRUE(report.falseSteps.isEmpty()) << falseSteps(report).toStdString();
}

TEST_F(DataAnalysisTest, ChartsMatchTheirLegendsAndHoldOnlyWorkedValues)
{
    ASSERT_NE(open(11), nullptr);
    Plotform* graph = graphWindow();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(strip(), QStringList({"Weekly data", "Moving average"}));
    // Row r + 1 holds week r: its data, then the average written against it.
    const Chart* chart = graph->MSChart1;
    EXPECT_EQ(chart->rowCount(), 21);
    EXPECT_EQ(chart->seriesColour(1), graph->MSChart1->seriesColour(1));
    EXPECT_FALSE(std::isnan(chart->value(1, 1)));
    // Five-week groups: each average stands at its middle week, weeks 3 to
    // 18 only; weeks 1 to 5 average at week 3.
    EXPECT_TRUE(std::isnan(chart->value(1, 2)));
    EXPECT_TRUE(std::isnan(chart->value(3, 2)));
    EXPECT_FALSE(std::isnan(chart->value(4, 2)));
    EXPECT_FALSE(std::isnan(chart->value(19, 2)));
    EXPECT_TRUE(std::isnan(chart->value(20, 2)));
    double firstFive = 0;
    for (int week = 1; week <= 5; ++week)
        firstFive += window->WeeklyData[week];
    EXPECT_NEAR(chart->value(4, 2), firstFive / 5, 1e-4);
    const int32_t dataColour = chart->seriesColour(1);
    const int32_t averageColour = chart->seriesColour(2);
    EXPECT_NE(dataColour, averageColour);

    ASSERT_NE(open(12), nullptr);
    graph = graphWindow();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(strip(), QStringList({"Trend line", "Deviations"}));
    // The quarter after the data has a trend value and no deviation.
    EXPECT_EQ(graph->MSChart1->rowCount(), 13);
    EXPECT_TRUE(std::isnan(graph->MSChart1->value(13, 1)));
    EXPECT_FALSE(std::isnan(graph->MSChart1->value(13, 2)));
    EXPECT_FALSE(std::isnan(graph->MSChart1->value(12, 1)));
}

// The moving sums add the data the table shows: the weekly values are drawn
// in hundredths, every one of them stands in the table as it is, and the
// worked recurrence gives its own result as printed.
TEST_F(DataAnalysisTest, MovingSumsAddTheDataShown)
{
    ASSERT_NE(open(11), nullptr);
    static const QRegularExpression line(
        QStringLiteral("^Sum for week \\d+ = ([0-9.]+) \\+ \\(([0-9.]+) - ([0-9.]+)\\) = ([0-9.]+)$"));
    for (int draw = 0; draw < 10; ++draw) {
        const QStringList drawn = picture();
        for (int week = 1; week <= 20; ++week) {
            const double value = window->WeeklyData[static_cast<std::size_t>(week)];
            EXPECT_FLOAT_EQ(value, std::round(value * 100) / 100) << week;
            EXPECT_TRUE(drawn.contains(TrimBlanks(StandardText(value)))) << value;
        }
        const QRegularExpressionMatch worked = line.match(calculations().value(0));
        ASSERT_TRUE(worked.hasMatch()) << calculations().value(0).toStdString();
        const auto number = [&](int i) { return worked.captured(i).toDouble(); };
        EXPECT_NEAR(number(1) + (number(2) - number(3)), number(4), 1e-9) << worked.captured(0).toStdString();
        ASSERT_TRUE(pressActionButton(window, 0)); // New Values
    }
    // With the group as long as the data there is no earlier sum to work
    // from: the first sum is named, never worked from a sum of 0.
    window->PointCount = window->WeekCount;
    layoutRedraw();
    EXPECT_FALSE(calculations().value(0).contains(QStringLiteral(" = 0 + ("))) << calculations().value(0).toStdString();
    EXPECT_TRUE(calculations().value(0).contains(QStringLiteral("= total of weeks 1 to")))
        << calculations().value(0).toStdString();
}

// The check adds the sums of squares and products as printed, even where
// they have more than two decimals (1.5625 for 1.25²).
TEST_F(DataAnalysisTest, CorrelationCheckAddsAsPrinted)
{
    ASSERT_NE(open(10), nullptr);
    const QRegularExpressionMatch worked = squaresCheckOfSeries();
    ASSERT_TRUE(worked.hasMatch()) << calculations().join(u'|').toStdString();
    const auto number = [&](int i) { return worked.captured(i).toDouble(); };
    EXPECT_NEAR(number(1) + number(2) + 2 * number(3), number(4), 0.005) << worked.captured(0).toStdString();
}

// A straight scale read from the figures printed along an axis: each
// figure's value against the middle of its letters, fitted by least squares.
struct AxisScale {
    double at = 0, per = 0; // position of 0, units per value
    double value(double position) const { return (position - at) / per; }
};

AxisScale scaleOf(const QVector<std::pair<double, double>>& figures) // value, position
{
    double n = 0, sv = 0, sp = 0, svv = 0, svp = 0;
    for (const auto& [v, p] : figures) {
        n += 1;
        sv += v;
        sp += p;
        svv += v * v;
        svp += v * p;
    }
    const double per = (n * svp - sv * sp) / (n * svv - sv * sv);
    return {(sp - per * sv) / n, per};
}

// The scatter's points stand at their values on the axes drawn: read back
// against the figures along each axis, every pair reads as itself (a pair
// at (3.86, 8.35) read about 9.3 on Y, its points' zero 5 units above the
// X axis).
TEST_F(DataAnalysisTest, ScatterPointsStandAtTheirValuesOnTheDrawnAxes)
{
    ASSERT_NE(open(10), nullptr);
    const std::array<std::pair<double, double>, 5> pairs{
        {{3.86, 8.35}, {0, 0}, {12.5, 30.2}, {35.9, 1.25}, {20, 36}}};
    window->ValueCount = 5;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        window->DataSeries1[i + 1] = pairs[i].first;
        window->DataSeries2[i + 1] = pairs[i].second;
    }
    window->ShowScatter = 1;
    window->Picture1->setShapeRecording(true);
    layoutRedraw();
    window->Picture1->setShapeRecording(false);

    // The figures along the axes: the X axis' on one line under it, the Y
    // axis' down its left side.
    const QColor grey = colourFromCode(PaletteCode::DarkGrey);
    QVector<TextLogEntry> figures;
    for (const TextLogEntry& text : window->Picture1->textLog()) {
        bool number = false;
        text.text.trimmed().toInt(&number);
        if (text.colour == grey && number)
            figures << text;
    }
    double bottom = 0;
    for (const TextLogEntry& text : figures)
        bottom = std::max(bottom, text.y);
    QVector<std::pair<double, double>> xs, ys;
    for (const TextLogEntry& text : figures) {
        const double value = text.text.trimmed().toDouble();
        if (std::abs(text.y - bottom) < 1e-9)
            xs.append({value, text.ink.center().x()});
        else
            ys.append({value, text.ink.center().y()});
    }
    ASSERT_EQ(xs.size(), 13);
    ASSERT_EQ(ys.size(), 13);
    const AxisScale x = scaleOf(xs), y = scaleOf(ys);

    const QColor red = colourFromCode(PaletteCode::Red); // the window's light red
    QVector<QPointF> points;
    for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
        if (shape.kind == ShapeLogEntry::Circle && shape.colour == red)
            points << shape.from;
    ASSERT_EQ(points.size(), static_cast<qsizetype>(pairs.size()));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const QPointF at = points[static_cast<qsizetype>(i)];
        EXPECT_NEAR(x.value(at.x()), pairs[i].first, 0.15) << "pair " << i;
        EXPECT_NEAR(y.value(at.y()), pairs[i].second, 0.15) << "pair " << i;
    }
}

// The cumulative frequency polygon's corners stand at their values on its
// axes as the figures there read them: each class's running total at its
// upper boundary, read against the range's ends under the X axis and the
// 0 and 900 beside the frequency axis (the range's figure once stood left
// of the axis' end, reading the last corner as about 105 of 100).
TEST_F(DataAnalysisTest, CumulativePolygonStandsAtItsValuesOnTheDrawnAxes)
{
    ASSERT_NE(open(7), nullptr);
    const QVector<QLineF> sides = cumulativePolygon();
    ASSERT_EQ(sides.size(), 10);
    const auto figures = [&](PaletteCode colour, bool across) {
        QVector<std::pair<double, double>> found;
        for (const TextLogEntry& text : window->Picture1->textLog()) {
            bool number = false;
            const double value = text.text.trimmed().toDouble(&number);
            if (number && text.colour == colourFromCode(colour))
                found.append({value, across ? text.ink.center().x() : text.ink.center().y()});
        }
        return found;
    };
    const auto xs = figures(PaletteCode::DarkBlue, true); // the window's blue
    const auto ys = figures(PaletteCode::DarkGreen, false); // and green
    ASSERT_EQ(xs.size(), 2);
    ASSERT_EQ(ys.size(), 2);
    const AxisScale x = scaleOf(xs), y = scaleOf(ys);
    const double range = window->MaxRange;
    const double total = window->CumulativeFrequencies[10];
    for (int k = 1; k <= 10; ++k) {
        const QPointF corner = sides[k - 1].p2();
        EXPECT_NEAR(x.value(corner.x()), range * k / 10, range * 0.015) << "class " << k;
        EXPECT_NEAR(y.value(corner.y()), window->CumulativeFrequencies[static_cast<std::size_t>(k)], total * 0.015)
            << "class " << k;
    }
}

// The checks end on the sums the picture's columns print, and their
// printed sums add up to them: the sums rounded to hundredths first gave
// 85.94 + 3791.25 + (2 × 503.13) = 4883.45 beside the column's 4883.44.
TEST_F(DataAnalysisTest, CorrelationChecksEndOnTheColumnSums)
{
    ASSERT_NE(open(10), nullptr);
    window->ValueCount = 5;
    const QRegularExpressionMatch worked = squaresCheckOfSeries();
    EXPECT_TRUE(drawingHas(QStringLiteral("4883.44"))) << picture().join(u'|').toStdString();
    ASSERT_TRUE(worked.hasMatch()) << calculations().join(u'|').toStdString();
    EXPECT_EQ(worked.captured(4), QStringLiteral("4883.44")) << worked.captured(0).toStdString();
    // The printed operands, in ten-thousandths, add up to the printed sum.
    const auto tenThousandths = [&](int i) { return std::llround(worked.captured(i).toDouble() * 10000); };
    const long long sum = tenThousandths(1) + tenThousandths(2) + 2 * tenThousandths(3);
    EXPECT_EQ((sum + 50) / 100, 488344) << worked.captured(0).toStdString();
    const workedcheck::Report report = checkedSteps(10);
    EXPECT_TRUE(report.falseSteps.isEmpty()) << falseSteps(report).toStdString();
}

TEST_F(DataAnalysisTest, SeasonalTrendIsTheLeastSquaresLine)
{
    ASSERT_NE(open(12), nullptr);
    window->QuarterCount = 4;
    window->QuarterlyData = {};
    window->QuarterlyData[0] = 1;
    window->QuarterlyData[1] = 3;
    window->QuarterlyData[2] = 5;
    window->QuarterlyData[3] = 7;
    const auto t = window->trend();
    EXPECT_FLOAT_EQ(t.m, 2);
    EXPECT_FLOAT_EQ(t.c, 1);
    EXPECT_FLOAT_EQ(t.trend[4], 9);
    EXPECT_FLOAT_EQ(t.deviation[2], 0);
}

// Slope and intercept are the least-squares line's, worked in full: the
// intercept from the true slope, not from the slope rounded to hundredths.
// Printed, a value on an exact half rounds away from zero, as the display
// rule does.
TEST_F(DataAnalysisTest, SeasonalSlopeAndInterceptAreWorkedInFull)
{
    struct Case {
        std::array<double, 4> data;
        double m, c;       // worked by hand: m = (4 SUM(XY) - 6 SUM(Y)) / 20, c = (SUM(Y) - 6m) / 4
        QString mText, cText;
    };
    const Case cases[] = {
        {{1, 1.01, 1.01, 1}, 0, 1.005, "= 0", "= 1.01"},
        {{-1, -1.01, -1.01, -1}, 0, -1.005, "= 0", "= (-1.01)"},
        {{0, 0, 0, 0.15}, 0.045, -0.03, "= 0.045", "= (-0.03)"},
        // m = -17.5 / 20 = -0.875: c = (15.03 + 5.25) / 4 = 5.07, where the
        // slope rounded to -0.88 gave 5.08.
        {{3.91, 4.5, 6.19, 0.43}, -0.875, 5.07, "= (-0.88)", "= 5.07"},
        {{2.22, 2.78, 6.43, 1.42}, 0.125, 3.025, "= 0.13", "= 3.03"},
        {{3.63, 3.24, 0.15, 3.71}, -0.285, 3.11, "= (-0.29)", "= 3.11"},
    };
    ASSERT_NE(open(12), nullptr);
    for (const Case& c : cases) {
        window->QuarterCount = 4;
        window->QuarterlyData = {};
        for (int k = 0; k < 4; ++k)
            window->QuarterlyData[k] = c.data[k];
        const auto t = window->trend();
        EXPECT_NEAR(t.m, c.m, 1e-12) << c.data[3];
        EXPECT_NEAR(t.c, c.c, 1e-12) << c.data[3];
        layoutRedraw();
        EXPECT_TRUE(drawingHas(c.mText)) << c.mText.toStdString() << " in " << picture().join(u'|').toStdString();
        EXPECT_TRUE(drawingHas(c.cText)) << c.cText.toStdString() << " in " << picture().join(u'|').toStdString();
        EXPECT_EQ(falseSteps(checkedSteps(12)), QString());
    }
}

// The trend line of twelve and fourteen quarters (values worked by hand
// from the sums): its trend values and deviations lie on the least-squares
// line, and every worked step gives its printed result.  Twelve quarters of
// SUM(Y) 14.6 and SUM(X Y) 94: m = (12 x 94 - 66 x 14.6) / (12 x 506 - 66²)
// = 0.0958, c = (14.6 - 0.0958 x 66) / 12 = 0.69 (0.67 from m rounded to
// 0.10), the trend at quarter 11 is 1.74 and its deviation 1.1 - 1.74 =
// -0.64.  Fourteen quarters of SUM(Y) 18 and SUM(X Y) 121.4: m = 0.0193,
// c = 1.16, the trend at quarter 13 is 1.41 (1.42 from m rounded to 0.02).
TEST_F(DataAnalysisTest, SeasonalTrendValuesLieOnTheLeastSquaresLine)
{
    struct Case {
        std::vector<double> data;
        double m, c;
        int quarter;
        QString trend, deviation; // at that quarter, as the table prints them
        QString intercept;        // the picture's "c = ..." result
    };
    const Case cases[] = {
        {{0.5, 1.2, 0.9, 0.3, 1.0, 1.8, 1.4, 0.7, 1.5, 2.3, 1.9, 1.1}, 137.0 / 1430, 0.68974358974359, 11,
         "1.74", "-.64", "= 0.69"},
        {{1.2, 0.9, 1.5, 1.1, 1.3, 1.0, 1.6, 1.2, 1.4, 1.1, 1.7, 1.3, 1.5, 1.2}, 0.0193406593406593, 1.16, 13,
         "1.41", "-.21", "= 1.16"},
    };
    ASSERT_NE(open(12), nullptr);
    for (const Case& c : cases) {
        const int q = static_cast<int>(c.data.size());
        window->QuarterCount = static_cast<int16_t>(q);
        window->QuarterlyData = {};
        for (int k = 0; k < q; ++k)
            window->QuarterlyData[k] = c.data[static_cast<std::size_t>(k)];
        const auto t = window->trend();
        EXPECT_NEAR(t.m, c.m, 1e-12) << q;
        EXPECT_NEAR(t.c, c.c, 1e-12) << q;
        for (int k = 0; k <= q; ++k)
            EXPECT_NEAR(t.trend[k], c.m * k + c.c, 1e-12) << q << " quarter " << k;
        layoutRedraw();
        // The table's row of that quarter (its 'X' in the window's magenta):
        // its trend and deviation.
        const QVector<TextLogEntry>& texts = window->Picture1->textLog();
        const QColor magenta = colourFromCode(PaletteCode::DarkMagenta);
        const auto x = std::find_if(texts.cbegin(), texts.cend(), [&](const TextLogEntry& text) {
            return text.colour == magenta && text.text.trimmed() == QString::number(c.quarter);
        });
        ASSERT_NE(x, texts.cend()) << q;
        QStringList cells;
        for (const TextLogEntry& text : texts)
            if (std::abs(text.y - x->y) < 1e-9)
                cells << text.text.trimmed();
        EXPECT_TRUE(cells.contains(c.trend)) << c.trend.toStdString() << " in " << cells.join(u'|').toStdString();
        EXPECT_TRUE(cells.contains(c.deviation)) << c.deviation.toStdString() << " in " << cells.join(u'|').toStdString();
        EXPECT_TRUE(drawingHas(c.intercept)) << picture().join(u'|').toStdString();
        EXPECT_EQ(falseSteps(checkedSteps(12)), QString());
    }
}

// The quarterly averages of the deviations print to the hundredth, as the
// deviations do: twelve quarters whose second-quarter deviations all but
// cancel (their average 8.1585E-05, worked by hand from the least-squares
// line) read 0 there, never a long exponent over the column beside it;
// the others read 1.19, (-1.21) and 0.03 (0.02642 to four figures).
TEST_F(DataAnalysisTest, SeasonalAveragesPrintToTheHundredth)
{
    const std::array<double, 12> data{10.25, 7.97, 10.95, 6.13, 10.31, 6.19, 2.49, 10.67, 7.34, 9.19, 5.28, 4.64};
    ASSERT_NE(open(12), nullptr);
    window->QuarterCount = 12;
    window->QuarterlyData = {};
    for (std::size_t k = 0; k < data.size(); ++k)
        window->QuarterlyData[k] = data[k];
    layoutRedraw();
    const QVector<TextLogEntry>& texts = window->Calcbox->textLog();
    const auto label = std::find_if(texts.cbegin(), texts.cend(),
                                    [](const TextLogEntry& text) { return text.text == QStringLiteral("Qrt. Avg."); });
    ASSERT_NE(label, texts.cend());
    QStringList averages;
    for (const TextLogEntry& text : texts)
        if (std::abs(text.y - label->y) < 1e-9 && text.text != label->text)
            averages << text.text.trimmed();
    EXPECT_EQ(averages, QStringList({"1.19", "0", "(-1.21)", "0.03"}));
}

TEST_F(DataAnalysisTest, NotesFillEveryParagraphTheSubTopicHas)
{
    for (int sub = 0; sub <= 12; ++sub) {
        ASSERT_NE(open(sub), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        const int filled = static_cast<int>(std::count_if(notes.cbegin(), notes.cend(),
                                                           [](const QString& t) { return !t.isEmpty(); }));
        EXPECT_EQ(filled, sub == 2 ? 3 : 4) << "sub-topic " << sub;
    }
}

} // namespace

namespace {

// A redraw that only lays out is instant in every sub-topic.
TEST_F(DataAnalysisTest, RedrawsAreQuick)
{
    for (int sub = 0; sub <= 12; ++sub) {
        ASSERT_NE(open(sub), nullptr);
        layoutRedraw();
        const double limit = timeLimit(3);
        EXPECT_LT(fastestWithin([this] { layoutRedraw(); }, limit), limit) << "sub-topic " << sub;
    }
}

} // namespace

// The standard deviation is worked from the true mean.  The mean prints with
// the decimals its deviations need for each printed deviation to square to
// the printed square (the true one to two decimals): a mean of 67/12 read
// as 5.58 printed "1 - 5.58 = -4.58" beside 20.98, where 1 lies 4.5833 from
// the mean and its square is 21.01.
TEST_F(DataAnalysisTest, StandardDeviationIsWorkedFromTheTrueMean)
{
    struct Case {
        std::array<double, 12> data;
        int meanPlaces;
        QStringList printed; // among the calculations page's texts
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 6, 6}, 4, {"5.5833", "-4.5833", "21.01", "82.92", "= 6.91", "= 2.63"}},
        // A mean of two decimals is printed so; its deviations are exact.
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5, 6}, 2, {"5.5", "-4.5", "20.25", "= 2.6"}},
        {{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 2, {"+0", "= 0"}},
    };
    ASSERT_NE(open(1), nullptr);
    for (const Case& c : cases) {
        for (int k = 1; k <= 12; ++k)
            window->DeviationData[k] = c.data[static_cast<std::size_t>(k - 1)];
        const DataAnalysis::Deviation d = window->deviation();
        EXPECT_EQ(d.meanPlaces, c.meanPlaces) << d.mean;
        double sum = 0;
        for (double value : c.data)
            sum += (value - d.mean) * (value - d.mean);
        EXPECT_DOUBLE_EQ(d.sd, std::sqrt(sum / 12));
        {
            LayoutRedrawScope layout; // the values set, not new ones
            window->results();
        }
        const QString page = calculations().join(u'|');
        for (const QString& text : c.printed)
            EXPECT_TRUE(page.contains(text)) << text.toStdString() << " in " << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("20.98"))) << page.toStdString();
    }
}

namespace {

// Long limits of the even distribution end before the scale's numbers.
class DataAnalysisTypedClearTest : public TypedClearTest<DataAnalysisTest> {};

TEST_P(DataAnalysisTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(Typed, DataAnalysisTypedClearTest,
                         ::testing::Values(TypedClearCase{8, {{0, "-0.10001"}}}, TypedClearCase{8, {{0, "-10.005"}}},
                                           TypedClearCase{8, {{0, "-12.345678"}, {1, "49.876543"}}}));

} // namespace
