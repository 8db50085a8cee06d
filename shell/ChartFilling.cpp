#include "shell/ChartFilling.h"

#include "library/Rounding.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "shell/SharedWindows.h"
#include "shell/ShellState.h"

#include <QStringList>
#include <limits>
#include <optional>

namespace {

// The chart's own palette of series colours (not the drawing palette).
std::optional<int32_t> chartColour(int16_t code)
{
    switch (code) {
    case 0: return platform::rgb(0, 0, 0);
    case 1: return platform::rgb(5, 13, 168);
    case 2: return platform::rgb(65, 196, 57);
    case 3: return platform::rgb(75, 129, 95);
    case 4: return platform::rgb(137, 3, 17);
    case 5: return platform::rgb(139, 48, 169);
    case 6: return platform::rgb(132, 134, 51);
    case 9: return platform::rgb(38, 53, 242);
    case 12: return platform::rgb(255, 0, 0);
    case 15: return platform::rgb(255, 255, 255);
    default: return std::nullopt;
    }
}

// Rows between two category labels: one label every row up to 20 rows,
// about ten labels above that, and one every 90 degrees for 360 rows.
int labelSpacing(int rows)
{
    if (rows == 360)
        return 90;
    if (rows > 20)
        return static_cast<int>(roundHalfEven(rows / 10.0));
    return 1;
}

double cellNumber(const QVariant& cell)
{
    bool ok = false;
    const double value = cell.toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

// Hands the grid to the chart: each row a category labelled by column 1,
// each column from 2 on a series.  False when the chart refuses the grid.
bool setChartData(Chart& chart, const QVector<QVector<QVariant>>& data)
{
    QVector<QVector<double>> values;
    QStringList labels;
    values.reserve(data.size());
    for (const auto& row : data) {
        QVector<double> series;
        for (qsizetype column = 2; column < row.size(); ++column)
            series << cellNumber(row[column]);
        values << series;
        labels << (row.size() > 1 ? row[1].toString() : QString());
    }
    return chart.setData(values, labels);
}

} // namespace

void FillChart(const QVector<QVector<QVariant>>& data, const QVector<int16_t>& colours, int16_t rowCount,
               int16_t columnCount, const QString& titleX, const QString& titleY)
{
    // Any step that fails ends the fill there, before the data.
    Chart* chart = chartOf(ActiveTopicForm);
    if (!chart || !chart->setRowCount(rowCount) || !chart->setColumnCount(columnCount))
        return;
    chart->setCategoryTitle(titleX);
    chart->setValueTitle(titleY);
    for (int series = 1; series <= chart->columnCount(); ++series) {
        if (series >= colours.size())
            return;
        if (const auto colour = chartColour(colours[series]))
            chart->setSeriesColour(series, *colour);
    }
    chart->setCategorySpacing(labelSpacing(chart->rowCount()));
    setChartData(*chart, data);
}
