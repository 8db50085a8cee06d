/*
 * Checks FillChart, which takes a grid, a colour list, a last row and a last column and fills the
 * chart of the window in ActiveTopicForm. SetUp makes Plotform that window, so most tests call
 * FillChart and read the result from its MSChart1. Grid rows and columns count from 0, with labels
 * in column 1 and values from column 2, while chart rows and series count from 1. Several tests
 * first put a marker text on the clipboard, because a fill must leave the user's copied text
 * alone, also when it stops part-way.
 */
#include "SharedWindowsFixture.h"

#include "platform/Colors.h"
#include "shell/Plotform.h"

#include <cmath>

namespace {

// A grid of `rows` + 1 categories and `series` value columns.
QVector<QVector<QVariant>> grid(int rows, int series)
{
    // Column 0 stays empty and cell 2 + s of a row holds row + s. So grid(9, 2) has 10 rows of 4
    // cells, and its row 3 reads empty, "r3", 3.0, 4.0.
    QVector<QVector<QVariant>> data;
    for (int row = 0; row <= rows; ++row) {
        QVector<QVariant> cells{QVariant(), QStringLiteral("r%1").arg(row)};
        for (int s = 0; s < series; ++s)
            cells << QVariant(row * 1.0 + s);
        data << cells;
    }
    return data;
}

class ChartFillingTest : public SharedWindowsFixture {
protected:
    void SetUp() override
    {
        SharedWindowsFixture::SetUp();
        plot = window<Plotform>("Plotform");
        // A fatal check, because the next line reads through plot.
        ASSERT_NE(plot, nullptr);
        chart = plot->MSChart1;
        // FillChart has no window parameter and finds its chart through this global, so a test
        // that sets another form here redirects or stops the fill.
        ActiveTopicForm = plot;
    }

    Plotform* plot = nullptr;
    Chart* chart = nullptr;
};

TEST_F(ChartFillingTest, FillsTheActiveWindowsChartAndLeavesTheClipboard)
{
    services.clipboard.setText(QStringLiteral("before"));
    FillChart(smallGrid(4), {0, 9, 12, 0}, 4, 3, QStringLiteral("Frequency"), QStringLiteral("Ohms"));

    EXPECT_EQ(chart->categoryTitle(), QStringLiteral("Frequency"));
    EXPECT_EQ(chart->valueTitle(), QStringLiteral("Ohms"));
    // Rows 0 to 4 are the categories, labelled by column 1; columns 2 and 3
    // are the two series.
    ASSERT_EQ(chart->rowCount(), 5);
    // The column argument is the last grid column, so 3 gives 3 - 1 = 2 series.
    ASSERT_EQ(chart->columnCount(), 2);
    EXPECT_EQ(chart->rowLabel(1), QStringLiteral("0Hz"));
    EXPECT_EQ(chart->rowLabel(5), QStringLiteral("40Hz"));
    // Chart row 4 is grid row 3, and series 1 is grid column 2.
    EXPECT_DOUBLE_EQ(chart->value(4, 1), 6.0);
    EXPECT_DOUBLE_EQ(chart->value(4, 2), 7.0);
    // The colour list is indexed by series number: entry 1 (code 9) colours series 1, entry 2
    // (code 12) colours series 2, and entry 0 colours neither.
    EXPECT_EQ(chart->seriesColour(1), platform::rgb(38, 53, 242));
    EXPECT_EQ(chart->seriesColour(2), platform::rgb(255, 0, 0));

    // The clipboard keeps what the user copied; the chart keeps its picture.
    EXPECT_EQ(services.clipboard.text(), QStringLiteral("before"));
    EXPECT_TRUE(services.clipboard.image().isNull());
    EXPECT_EQ(chart->renderImage().size(), chart->size());
}

TEST_F(ChartFillingTest, ColourCodesFollowTheChartPalette)
{
    struct Case {
        int16_t code;
        int32_t colour; // -1: the series keeps its colour
    };
    const Case cases[] = {
        {0, platform::rgb(0, 0, 0)},       {1, platform::rgb(5, 13, 168)},   {2, platform::rgb(65, 196, 57)},
        {3, platform::rgb(75, 129, 95)},   {4, platform::rgb(137, 3, 17)},   {5, platform::rgb(139, 48, 169)},
        {6, platform::rgb(132, 134, 51)},  {9, platform::rgb(38, 53, 242)},  {12, platform::rgb(255, 0, 0)},
        {15, platform::rgb(255, 255, 255)}, {7, -1},  {8, -1},  {10, -1}, {11, -1}, {13, -1}, {14, -1},
        {16, -1}, {255, -1}, {-1, -1}, {-32768, -1},
    };
    const int32_t kept = platform::rgb(1, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        chart->setColumnCount(1);
        // Each case starts from the same known colour. Without this, code 7 would find the white
        // that code 15 set just before it, and a kept colour could not be told from a leftover
        // one.
        chart->setSeriesColour(1, kept);
        FillChart(grid(3, 1), {0, c.code, 0}, 3, 2, QStringLiteral("x"), QStringLiteral("y"));
        EXPECT_EQ(chart->seriesColour(1), c.colour == -1 ? kept : c.colour);
    }
}

TEST_F(ChartFillingTest, LabelAndTickSpacingFollowsTheRowCount)
{
    // The expected spacing is 1 up to 20 rows. Above that it is a tenth of the row count, with
    // halves rounded to the even number: 25 gives 2.5 and so 2, 35 gives 3.5 and so 4, 45 gives
    // 4.5 and so 4. 360 rows stand apart with 90, while the neighbours 359 and 361 still give 36.
    const std::pair<int16_t, int> cases[] = {
        {1, 1}, {20, 1}, {21, 2}, {25, 2}, {35, 4}, {45, 4}, {50, 5}, {100, 10}, {359, 36}, {360, 90}, {361, 36},
    };
    for (const auto& [rows, spacing] : cases) {
        SCOPED_TRACE(rows);
        FillChart(grid(rows, 1), {0, 0, 0}, rows, 2, QStringLiteral("x"), QStringLiteral("y"));
        EXPECT_EQ(chart->categorySpacing(), spacing);
    }
}

TEST_F(ChartFillingTest, TextAndEmptyValueCellsLeaveGaps)
{
    auto data = smallGrid(4);
    // Grid row 1 is chart row 2, so the three spoilt cells are looked for at chart rows 2, 3 and
    // 4.
    data[1][2] = QStringLiteral("not a number");
    data[2][2] = QVariant();
    data[3][2] = std::nan("");
    FillChart(data, {0, 0, 0, 0}, 4, 3, QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_TRUE(std::isnan(chart->value(2, 1)));
    EXPECT_TRUE(std::isnan(chart->value(3, 1)));
    EXPECT_TRUE(std::isnan(chart->value(4, 1)));
    // The row after the gaps still gets its number: a cell without one does not end the fill.
    EXPECT_DOUBLE_EQ(chart->value(5, 1), 8.0);
}

TEST_F(ChartFillingTest, AFailedStepEndsTheFillBeforeTheData)
{
    FillChart(smallGrid(4), {0, 1, 2, 0}, 4, 3, QStringLiteral("x"), QStringLiteral("y"));
    // Read after a complete fill. The failing cases below share this chart, so each is compared
    // with the same value.
    const double before = chart->value(2, 1);

    struct Case {
        const char* what;
        std::function<void()> fill;
    };
    const Case cases[] = {
        {"colour array short of the column count",
         [] { FillChart(grid(9, 2), {0, 4}, 9, 3, QStringLiteral("short"), QStringLiteral("y")); }},
        {"row count the chart refuses",
         [] { FillChart(grid(9, 2), {0, 4, 4}, 0, 3, QStringLiteral("x"), QStringLiteral("y")); }},
        {"column count the chart refuses",
         [] { FillChart(grid(9, 2), {0, 4, 4}, 9, -2, QStringLiteral("x"), QStringLiteral("y")); }},
        {"grid without value columns",
         [] { FillChart(QVector<QVector<QVariant>>(5, {QVariant(), QStringLiteral("label")}), {0, 4, 4}, 4, 3,
                        QStringLiteral("x"), QStringLiteral("y")); }},
        {"empty grid", [] { FillChart({}, {0, 4, 4}, 4, 3, QStringLiteral("x"), QStringLiteral("y")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.clipboard.setText(QStringLiteral("kept"));
        c.fill();
        EXPECT_EQ(services.clipboard.text(), QStringLiteral("kept"));
        EXPECT_DOUBLE_EQ(chart->value(2, 1), before) << "the data must not change";
    }
    // A short colour array still coloured the series it reached.
    services.clipboard.setText(QStringLiteral("kept"));
    // Colours are set series by series before the data goes in: series 1 takes code 4, then the
    // list ends before series 2.
    FillChart(grid(9, 2), {0, 4}, 9, 3, QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_EQ(chart->seriesColour(1), platform::rgb(137, 3, 17));
}

TEST_F(ChartFillingTest, AWindowWithoutAChartIsSkipped)
{
    SampleTopic* topic = openTopic();
    ASSERT_NE(topic, nullptr);
    // The casts give the braced list one element type. The null entry is the case of no active
    // window at all.
    for (Form* active : {static_cast<Form*>(topic), static_cast<Form*>(nullptr)}) {
        ActiveTopicForm = active;
        services.clipboard.setText(QStringLiteral("kept"));
        FillChart(smallGrid(), {0, 1, 2, 0}, 4, 3, QStringLiteral("x"), QStringLiteral("y"));
        EXPECT_EQ(services.clipboard.text(), QStringLiteral("kept"));
    }
}

TEST_F(ChartFillingTest, ATopicFillingTheGraphWindowLeavesTheClipboard)
{
    SampleTopic* topic = window<SampleTopic>("SampleTopic");
    ASSERT_NE(topic, nullptr);
    topic->fillsGraph = true;
    services.clipboard.setText(QStringLiteral("copied elsewhere"));
    topic->Proc_1();
    // The topic is the active window at the end, although the titles went to the graph window's
    // chart.
    EXPECT_EQ(ActiveTopicForm, topic);
    EXPECT_EQ(chart->categoryTitle(), QStringLiteral("Frequency"));
    EXPECT_FALSE(plot->isShown()) << "filling the chart does not show the graph window";
    EXPECT_EQ(services.clipboard.text(), QStringLiteral("copied elsewhere"));
}

} // namespace
