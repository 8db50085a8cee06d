#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/QtServices.h"
#include "platform/TestDoubles.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QElapsedTimer>
#include <QValueAxis>
#include <gtest/gtest.h>
#include "support/Timing.h"
#include <cmath>

using platform::rgb;

namespace {

// Pixels of an image close to a colour (lines are antialiased).
int pixelsNear(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40
                && std::abs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    }
    return n;
}

// Reactance against frequency: 51 rows, one series.
QVector<QVector<double>> reactanceGrid(QStringList& labels)
{
    QVector<QVector<double>> values;
    for (int row = 0; row <= 50; ++row) {
        values.append(QVector<double>{1000.0 / (row + 1)});
        labels << QStringLiteral("%1Hz").arg(row * 10);
    }
    return values;
}

TEST(ChartTest, GridFillsRowsAndSeries)
{
    Chart chart;
    QStringList labels;
    ASSERT_TRUE(chart.setData(reactanceGrid(labels), labels, {QStringLiteral("Xc")}));
    EXPECT_EQ(chart.rowCount(), 51);
    EXPECT_EQ(chart.columnCount(), 1);
    EXPECT_EQ(chart.rowLabel(1), QStringLiteral("0Hz"));
    EXPECT_EQ(chart.rowLabel(51), QStringLiteral("500Hz"));
    EXPECT_DOUBLE_EQ(chart.value(2, 1), 500.0);
    EXPECT_EQ(chart.columnLabel(1), QStringLiteral("Xc"));
    EXPECT_TRUE(std::isnan(chart.value(52, 1)));
    EXPECT_TRUE(std::isnan(chart.value(1, 2)));
}

TEST(ChartTest, CountsOutsideTheirRangeAreRefused)
{
    Chart chart;
    EXPECT_FALSE(chart.setRowCount(0));
    EXPECT_FALSE(chart.setRowCount(Chart::MaxRows + 1));
    EXPECT_FALSE(chart.setColumnCount(0));
    EXPECT_FALSE(chart.setData({}));
    EXPECT_EQ(chart.rowCount(), 1);
    EXPECT_TRUE(chart.setRowCount(20000));
    EXPECT_EQ(chart.rowCount(), 20000);
}

TEST(ChartTest, CellsSurviveGrowingAndEmptyCellsStayEmpty)
{
    Chart chart;
    chart.setRowCount(3);
    chart.setColumnCount(2);
    EXPECT_TRUE(chart.setValue(3, 2, 7.5));
    EXPECT_TRUE(chart.setValue(1, 1, std::nan("")));
    EXPECT_FALSE(chart.setValue(4, 1, 1.0));
    chart.setColumnCount(3);
    chart.setRowCount(5);
    EXPECT_DOUBLE_EQ(chart.value(3, 2), 7.5);
    EXPECT_TRUE(std::isnan(chart.value(1, 1)));
    EXPECT_TRUE(std::isnan(chart.value(5, 3)));
    chart.setColumnCount(1);
    chart.setColumnCount(2);
    EXPECT_TRUE(std::isnan(chart.value(3, 2))); // a removed column comes back empty
}

TEST(ChartTest, SeriesDrawInTheirColours)
{
    Chart chart;
    chart.resize(640, 480);
    QVector<QVector<double>> values;
    for (int row = 0; row < 30; ++row)
        values.append(QVector<double>{double(row), 30.0 - row});
    chart.setData(values);
    chart.setSeriesColour(1, rgb(255, 0, 0));
    chart.setSeriesColour(2, rgb(65, 196, 57));
    chart.setCategoryTitle(QStringLiteral("Frequency"));
    chart.setValueTitle(QStringLiteral("Ohms"));
    EXPECT_EQ(chart.seriesColour(1), rgb(255, 0, 0));
    EXPECT_FALSE(chart.setSeriesColour(3, rgb(0, 0, 0)));

    const QImage image = chart.renderImage();
    EXPECT_EQ(image.size(), QSize(640, 480));
    EXPECT_GT(pixelsNear(image, QColor(255, 0, 0)), 200);
    EXPECT_GT(pixelsNear(image, QColor(65, 196, 57)), 200);
    EXPECT_EQ(pixelsNear(image, QColor(0, 0, 160)), 0); // no default colour left
}

TEST(ChartTest, StatisticLinesFollowTheSeries)
{
    Chart chart;
    QVector<QVector<double>> values;
    for (int row = 0; row < 20; ++row)
        values.append(QVector<double>{double(row % 5)});
    chart.setData(values);
    chart.setSeriesColour(1, rgb(0, 0, 0));
    const QImage without = chart.renderImage(QSize(400, 300));
    EXPECT_EQ(pixelsNear(without, QColor(255, 0, 255)), 0);

    ASSERT_TRUE(chart.setStatisticLines(1, Chart::MeanLine | Chart::TrendLine, rgb(255, 0, 255), Qt::DashLine));
    EXPECT_EQ(chart.statisticLines(1), Chart::MeanLine | Chart::TrendLine);
    EXPECT_GT(pixelsNear(chart.renderImage(QSize(400, 300)), QColor(255, 0, 255)), 40);
    EXPECT_FALSE(chart.setStatisticLines(1, 64, rgb(0, 0, 0), Qt::DotLine));
}

TEST(ChartTest, CopyPutsThePictureOnTheClipboard)
{
    platform::ServicesOverride fakes;
    fakes.clipboard.setText(QStringLiteral("earlier"));
    Chart chart;
    chart.resize(500, 350);
    QStringList labels;
    chart.setData(reactanceGrid(labels), labels);
    chart.copyToClipboard();
    EXPECT_EQ(fakes.clipboard.text(), QString());
    EXPECT_EQ(fakes.clipboard.image().size(), QSize(500, 350));
}

// A copied or printed chart is drawn from its contents alone: it carries
// the axis titles that the chart on screen shows.
TEST(ChartTest, CopiedPictureCarriesTheAxisTitles)
{
    platform::ServicesOverride fakes;
    Chart chart;
    chart.resize(500, 350);
    QStringList labels;
    chart.setData(reactanceGrid(labels), labels);
    chart.copyToClipboard();
    const QImage untitled = fakes.clipboard.image();

    chart.setCategoryTitle(QStringLiteral("Frequency"));
    chart.setValueTitle(QStringLiteral("Reactance"));
    chart.copyToClipboard();
    const QImage titled = fakes.clipboard.image();
    const QImage printed = chart.renderImage(QSize(500, 350));
    const QColor title = chart.chart()->axes(Qt::Horizontal).first()->titleBrush().color();
    EXPECT_GT(pixelsNear(titled, title), pixelsNear(untitled, title) + 50);
    EXPECT_TRUE(printed == titled);
}

// The copy is the chart as it was copied, drawn when the clipboard is read:
// later changes and the chart's end do not reach it.
TEST(ChartTest, ClipboardKeepsThePictureOfTheCopiedChart)
{
    platform::ServicesOverride fakes;
    {
        Chart chart;
        chart.resize(400, 300);
        QVector<QVector<double>> values;
        for (int row = 0; row < 30; ++row)
            values.append(QVector<double>{double(row % 7)});
        chart.setData(values);
        chart.setSeriesColour(1, rgb(255, 0, 0));
        chart.copyToClipboard();
        chart.setSeriesColour(1, rgb(0, 0, 255));
        chart.resize(200, 100);
    }
    ASSERT_NE(fakes.clipboard.mimeData(), nullptr);
    EXPECT_TRUE(fakes.clipboard.mimeData()->hasImage());
    const QImage pasted = fakes.clipboard.image();
    EXPECT_EQ(pasted.size(), QSize(400, 300));
    EXPECT_GT(pixelsNear(pasted, QColor(255, 0, 0)), 100);
    EXPECT_EQ(pixelsNear(pasted, QColor(0, 0, 255)), 0);
}

// Through the application's clipboard, as another program's paste reads it.
TEST(ChartTest, SystemClipboardDrawsThePictureWhenRead)
{
    platform::ServicesOverride fakes;
    platform::SystemClipboard system;
    platform::services().clipboard = &system;
    Chart chart;
    chart.resize(320, 240);
    chart.setData({{1.0}, {3.0}, {2.0}});
    chart.setSeriesColour(1, rgb(255, 0, 0));
    chart.copyToClipboard();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    const QImage pasted = system.image();
    EXPECT_EQ(pasted.size(), QSize(320, 240));
    EXPECT_GT(pixelsNear(pasted, QColor(255, 0, 0)), 50);
    system.clear();
}

// Values near the ends of the number range: the value axis keeps finite
// bounds (so finite labels), or the chart says the span is too large.
TEST(ChartTest, ValuesNearTheNumberRangeKeepAFiniteAxis)
{
    const struct {
        double low;
        double high;
        bool plotted;
    } cases[] = {
        {0, 1e308, true}, {-1.7e308, -1e307, true}, {1.79e308, 1.79e308, true}, {-1e308, 1e308, false},
        {-1.7976931348623157e308, 1.7976931348623157e308, false}, {-2, 3, true},
    };
    for (const auto& c : cases) {
        Chart chart;
        chart.resize(400, 300);
        chart.setData({{c.low}, {c.low / 2 + c.high / 2}, {c.high}});
        QCoreApplication::processEvents(); // the chart rebuilds
        const auto axes = chart.chart()->axes(Qt::Vertical);
        ASSERT_EQ(axes.size(), 1);
        const auto* axis = qobject_cast<const QValueAxis*>(axes.first());
        ASSERT_NE(axis, nullptr);
        EXPECT_TRUE(std::isfinite(axis->min()) && std::isfinite(axis->max()) && std::isfinite(axis->max() - axis->min()))
            << c.low << " " << c.high;
        EXPECT_EQ(axis->labelsVisible(), c.plotted) << c.low << " " << c.high;
        EXPECT_EQ(chart.chart()->title().isEmpty(), c.plotted) << c.low << " " << c.high;
        if (c.plotted) {
            EXPECT_LE(axis->min(), c.low);
            EXPECT_GE(axis->max(), c.high);
        }
        EXPECT_FALSE(chart.renderImage().isNull());
    }
}

// The same values fill the chart again (a redraw): the value axis keeps its
// scale.  The collector power curve 60 / VCE runs from 60 down to 5.
TEST(ChartTest, TheSameValuesKeepTheSameValueAxis)
{
    QVector<QVector<double>> curve;
    for (int volts = 1; volts <= 12; ++volts)
        curve.append(QVector<double>{60.0 / volts});
    Chart chart;
    chart.resize(400, 300);
    QList<std::pair<double, double>> ranges;
    for (int fill = 0; fill < 3; ++fill) {
        chart.setData(curve);
        QCoreApplication::processEvents(); // the chart rebuilds
        const auto* axis = qobject_cast<const QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
        ASSERT_NE(axis, nullptr);
        ranges << std::pair(axis->min(), axis->max());
    }
    EXPECT_EQ(ranges.value(1), ranges.value(0));
    EXPECT_EQ(ranges.value(2), ranges.value(0));
    EXPECT_LE(ranges.value(0).first, 5);
    EXPECT_GE(ranges.value(0).second, 60);
}

TEST(ChartTest, ManyRowsAndSeriesFillAndDrawQuickly)
{
    Chart chart;
    QElapsedTimer clock;
    clock.start();
    chart.setRowCount(20000);
    chart.setColumnCount(3);
    for (int row = 1; row <= 20000; ++row) {
        const double x = (row - 1) / 100.0;
        chart.setRowLabel(row, QString::number(x));
        chart.setValue(row, 1, std::sin(x));
        chart.setValue(row, 2, std::cos(x));
        chart.setValue(row, 3, x / 100);
    }
    chart.setCategorySpacing(2000);
    const QImage image = chart.renderImage(QSize(800, 600));
    EXPECT_FALSE(image.isNull());
    EXPECT_LT(clock.elapsed(), timeLimit(5000));
}

// Rows labelled by name take the place of the spacing until the spacing is
// set again; rows outside the chart or out of order are refused, and rows a
// shorter chart no longer has are dropped.
TEST(ChartTest, LabelledRowsReplaceTheSpacing)
{
    Chart chart;
    chart.setRowCount(10);
    chart.setCategorySpacing(3);
    EXPECT_EQ(chart.labelledRows(), QList<int>({1, 4, 7, 10}));
    EXPECT_TRUE(chart.setLabelledRows({1, 6, 10}));
    EXPECT_EQ(chart.labelledRows(), QList<int>({1, 6, 10}));
    EXPECT_FALSE(chart.setLabelledRows({1, 11}));
    EXPECT_FALSE(chart.setLabelledRows({6, 1}));
    EXPECT_EQ(chart.labelledRows(), QList<int>({1, 6, 10}));
    EXPECT_FALSE(chart.renderImage(QSize(300, 200)).isNull());
    chart.setRowCount(8);
    EXPECT_EQ(chart.labelledRows(), QList<int>({1, 6}));
    chart.setCategorySpacing(4);
    EXPECT_EQ(chart.labelledRows(), QList<int>({1, 5}));
}

TEST(ChartTest, RepeatedLabelsAndEmptyChartsDraw)
{
    Chart chart;
    chart.setRowCount(4);
    for (int row = 1; row <= 4; ++row)
        chart.setRowLabel(row, QStringLiteral("1kOhms"));
    EXPECT_FALSE(chart.renderImage(QSize(300, 200)).isNull()); // all cells empty
    chart.setValue(2, 1, 5.0);                                  // one value: a flat scale
    EXPECT_FALSE(chart.renderImage(QSize(300, 200)).isNull());
}

} // namespace

// The category axis keeps its title whatever the length of its labels:
// quarters numbered 1 to 4 over three years, upright, show "Quarters", not
// "...".
TEST(ChartTest, CategoryTitleShowsOverShortLabels)
{
    for (const int digits : {1, 2, 6}) {
        SCOPED_TRACE(digits);
        Chart chart;
        chart.resize(500, 350);
        QVector<QVector<double>> values;
        QStringList labels;
        for (int row = 0; row < 12; ++row) {
            values.append(QVector<double>{static_cast<double>(row % 4)});
            labels << QString::number(row % 4 + 1).rightJustified(digits, u'0');
        }
        chart.setData(values, labels);
        chart.setValueTitle(QStringLiteral("Data"));
        const QImage untitled = chart.renderImage(QSize(500, 350));
        chart.setCategoryTitle(QStringLiteral("Quarters"));
        const QImage titled = chart.renderImage(QSize(500, 350));
        const QColor title = chart.chart()->axes(Qt::Horizontal).first()->titleBrush().color();
        EXPECT_GT(pixelsNear(titled, title), pixelsNear(untitled, title) + 100);
        EXPECT_EQ(chart.rowLabel(1), labels[0]) << "the labels themselves stay as they were given";
    }
}

// No line crosses a cell without a value: each run of values between empty
// cells is a line of its own, and the statistic lines span the rows from the
// first value to the last.
TEST(ChartTest, EmptyCellsBreakTheLines)
{
    const double gap = std::nan("");
    struct Case {
        const char* name;
        QVector<double> values;
        QVector<QVector<double>> runs; // the x of each run's points (row - 1)
        double first, last;           // the statistic lines' span
    };
    const Case cases[] = {
        {"one gap", {4, 3, gap, 7, 8}, {{0, 1}, {3, 4}}, 0, 4},
        {"gaps at both ends", {gap, gap, 2, 5, 1, gap}, {{2, 3, 4}}, 2, 4},
        {"a lone value between gaps", {1, gap, 6, gap, 2, 3}, {{0}, {2}, {4, 5}}, 0, 5},
        {"no gap", {2, 4, 6}, {{0, 1, 2}}, 0, 2},
        {"all empty", {gap, gap}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart;
        QVector<QVector<double>> grid;
        for (double v : c.values)
            grid.append(QVector<double>{v});
        ASSERT_TRUE(chart.setData(grid));
        chart.setSeriesColour(1, rgb(10, 20, 30));
        const QList<ChartLine> lines = chartLines(chart.contents());
        ASSERT_EQ(lines.size(), c.runs.size());
        for (int r = 0; r < lines.size(); ++r) {
            QVector<double> xs;
            for (const QPointF& p : lines[r].points) {
                xs << p.x();
                EXPECT_DOUBLE_EQ(p.y(), c.values[static_cast<int>(p.x())]);
            }
            EXPECT_EQ(xs, c.runs[r]) << "run " << r;
            EXPECT_EQ(lines[r].colour, rgb(10, 20, 30));
        }
        ASSERT_TRUE(chart.setStatisticLines(1, Chart::MeanLine | Chart::TrendLine | Chart::StandardDeviationLines,
                                            rgb(255, 0, 0), Qt::DotLine));
        const QList<ChartLine> withStatistics = chartLines(chart.contents());
        for (int k = static_cast<int>(c.runs.size()); k < withStatistics.size(); ++k) {
            const ChartLine& statistic = withStatistics[k];
            EXPECT_EQ(statistic.colour, rgb(255, 0, 0));
            EXPECT_DOUBLE_EQ(statistic.points.first().x(), c.first) << "statistic line " << k;
            EXPECT_DOUBLE_EQ(statistic.points.last().x(), c.last) << "statistic line " << k;
        }
    }
    // What the chart draws are those runs: a series of the chart's own per run.
    Chart chart;
    chart.setData({{1}, {2}, {gap}, {3}, {gap}, {4}, {5}, {6}});
    chart.renderImage(QSize(300, 200));
    chart.resize(300, 200);
    chart.grab();
    EXPECT_EQ(chart.chart()->series().size(), 3);
}

// A value with a gap or a break on either side has no line to either
// neighbour: it shows as a dot in its series' colour.
TEST(ChartTest, ALoneValueShowsAsADot)
{
    const double gap = std::nan("");
    const QColor red(255, 0, 0);
    auto drawn = [&](const QVector<double>& values, QList<int> breaksBefore) {
        Chart chart;
        QVector<QVector<double>> grid;
        for (double v : values)
            grid.append(QVector<double>{v});
        EXPECT_TRUE(chart.setData(grid));
        chart.setSeriesColour(1, rgb(255, 0, 0));
        for (int row : breaksBefore)
            EXPECT_TRUE(chart.setBreakBefore(row, 1));
        // The axis is fixed by a second series in blue, well under the first.
        chart.setColumnCount(2);
        for (int row = 1; row <= values.size(); ++row)
            chart.setValue(row, 2, row - 10.0);
        chart.setSeriesColour(2, rgb(0, 0, 255));
        return pixelsNear(chart.renderImage(QSize(400, 300)), red);
    };
    // Between gaps: nothing else of the series is drawn.
    EXPECT_GT(drawn({gap, gap, 3, gap, gap}, {}), 4);
    // Between breaks: more than the two runs either side of a gap draw.
    EXPECT_GT(drawn({1, 2, 3, 4, 5}, {3, 4}), drawn({1, 2, gap, 4, 5}, {}) + 4);
}
