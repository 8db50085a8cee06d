#include "platform/Chart.h"

#include "platform/Colors.h"
#include "platform/Services.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Empty = std::numeric_limits<double>::quiet_NaN();

// Colours of the series until the program sets its own.
constexpr int32_t DefaultColours[] = {
    platform::rgb(0, 0, 160), platform::rgb(200, 0, 0), platform::rgb(0, 140, 0), platform::rgb(140, 0, 140),
    platform::rgb(0, 130, 130), platform::rgb(160, 100, 0), platform::rgb(90, 90, 90), platform::rgb(0, 0, 0),
};

// Category labels must differ from each other on the axis; equal texts get
// zero-width spaces added, which do not show.
QString distinctLabel(const QString& label, QStringList& used)
{
    QString text = label;
    while (used.contains(text))
        text.append(QChar(0x200B));
    used << text;
    return text;
}

// The text a chart shows in place of its lines when their values span more
// than a number can hold (the axis could not be labelled).
const QString TooLargeText = QStringLiteral("The values are too large to plot.");

using Column = ChartContents::Column;

// The look every chart has, whatever it shows.
void setUpChart(QChart* chart, QCategoryAxis* categoryAxis, QValueAxis* valueAxis)
{
    chart->legend()->hide();
    chart->setBackgroundBrush(Qt::white);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    categoryAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Upright labels keep long category texts (formatted values with units)
    // whole where level ones would be cut short.
    categoryAxis->setLabelsAngle(-90);
    valueAxis->setLabelFormat(QStringLiteral("%g"));
}

using Line = ChartLine;

double cell(const ChartContents& c, int row, int column)
{
    return c.values[(row - 1) * c.columns + (column - 1)];
}

// A series' runs of values: an empty cell or a break ends one, so that no
// line is drawn across a point that has no value or a pole.
void addSeriesLines(const ChartContents& c, int column, QList<Line>& lines)
{
    const Column& info = c.columnInfo[column - 1];
    Line run;
    run.colour = info.colour;
    run.style = info.penStyle;
    auto endRun = [&] {
        if (!run.points.isEmpty())
            lines.append(run);
        run.points.clear();
    };
    for (int row = 1; row <= c.rows; ++row) {
        const double v = cell(c, row, column);
        if (c.breaks.contains({row, column}))
            endRun();
        if (std::isfinite(v))
            run.points.append(QPointF(row - 1, v));
        else
            endRun();
    }
    endRun();
}

void addStatisticLines(const ChartContents& c, int column, QList<Line>& lines)
{
    const Column& info = c.columnInfo[column - 1];
    if (info.statistics == Chart::NoStatistic)
        return;
    double sum = 0, sumX = 0, sumXX = 0, sumXY = 0;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    int n = 0;
    // The statistic lines span the rows that have values, from the first to
    // the last: where the series has none, neither have they.
    double first = 0;
    double last = 0;
    for (int row = 1; row <= c.rows; ++row) {
        const double v = cell(c, row, column);
        if (!std::isfinite(v))
            continue;
        const double x = row - 1;
        if (n == 0)
            first = x;
        last = x;
        ++n;
        sum += v;
        sumX += x;
        sumXX += x * x;
        sumXY += x * v;
        low = qMin(low, v);
        high = qMax(high, v);
    }
    if (n == 0)
        return;
    const double mean = sum / n;
    auto add = [&](double from, double to) {
        lines.append(Line{{QPointF(first, from), QPointF(last, to)}, info.statisticColour, info.statisticPenStyle});
    };
    if (info.statistics & Chart::MinimumLine)
        add(low, low);
    if (info.statistics & Chart::MaximumLine)
        add(high, high);
    if (info.statistics & Chart::MeanLine)
        add(mean, mean);
    if (info.statistics & Chart::StandardDeviationLines) {
        double squares = 0;
        for (int row = 1; row <= c.rows; ++row) {
            const double v = cell(c, row, column);
            if (std::isfinite(v))
                squares += (v - mean) * (v - mean);
        }
        const double deviation = std::sqrt(squares / n);
        add(mean + deviation, mean + deviation);
        add(mean - deviation, mean - deviation);
    }
    const double denominator = n * sumXX - sumX * sumX;
    if ((info.statistics & Chart::TrendLine) && n >= 2 && denominator != 0) {
        const double slope = (n * sumXY - sumX * sum) / denominator;
        const double intercept = (sum - slope * sumX) / n;
        add(intercept + slope * first, intercept + slope * last);
    }
}

// Qt Charts keeps room for the category axis's labels of at least a text
// line, whatever their size, and cuts the axis title to "..." to make it.
// Upright labels of a character or two are shorter than that: the widest
// is padded at its start, which stands lowest, with non-breaking spaces to
// a line's height, so that the axis is as tall as the room kept.
void padToLineHeight(QStringList& labels, const QFont& font)
{
    if (labels.isEmpty())
        return;
    const QFontMetricsF metrics(font);
    const auto widest = std::max_element(labels.begin(), labels.end(), [&](const QString& a, const QString& b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
    while (metrics.horizontalAdvance(*widest) < metrics.height())
        widest->prepend(QChar(0x00A0));
}

void updateCategoryAxis(QCategoryAxis* axis, const ChartContents& c)
{
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    const double last = qMax(1, c.rows - 1);
    axis->setRange(0, last);
    axis->setStartValue(0);
    QList<int> rows = c.labelledRows;
    if (rows.isEmpty())
        for (int row = 0; row < c.rows; row += c.spacing)
            rows << row;
    QStringList used;
    for (int row : rows)
        distinctLabel(c.rowLabels.value(row), used);
    padToLineHeight(used, axis->labelsFont());
    for (int k = 0; k < used.size(); ++k)
        axis->append(used[k], rows[k]);
}

// The value axis's tick count before rounding out.
constexpr int DefaultTickCount = 5;

// The value axis over low..high, rounded out to nice numbers where those
// stay within the range of a number.
void updateValueAxis(QValueAxis* axis, double low, double high)
{
    if (!(low <= high)) {
        low = 0;
        high = 1;
    } else if (low == high) {
        // One unit either side; half the value where a unit is lost in it.
        const double margin = std::fabs(low) > 1e15 ? std::fabs(low) / 2 : 1;
        low = std::max(low - margin, -std::numeric_limits<double>::max());
        high = std::min(high + margin, std::numeric_limits<double>::max());
    }
    axis->setLabelsVisible(true);
    axis->setRange(low, high);
    // Rounding out starts from the same tick count every time: it changes
    // the count, and would give the same values another scale next time.
    axis->setTickCount(DefaultTickCount);
    // Rounding out can at most about double the bounds.
    constexpr double NiceLimit = std::numeric_limits<double>::max() / 8;
    if (std::fabs(low) < NiceLimit && std::fabs(high) < NiceLimit && high - low < NiceLimit)
        axis->applyNiceNumbers();
}

// Shows the contents on a chart set up by setUpChart.
void showContents(QChart* chart, QCategoryAxis* categoryAxis, QValueAxis* valueAxis, const ChartContents& c)
{
    chart->removeAllSeries();
    categoryAxis->setTitleText(c.categoryTitle);
    valueAxis->setTitleText(c.valueTitle);
    const QList<Line> lines = chartLines(c);
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Line& line : lines) {
        double lineLow = low;
        double lineHigh = high;
        bool finite = true;
        for (const QPointF& p : line.points) {
            finite = finite && std::isfinite(p.y());
            lineLow = qMin(lineLow, p.y());
            lineHigh = qMax(lineHigh, p.y());
        }
        if (finite) {
            low = lineLow;
            high = lineHigh;
        }
    }
    updateCategoryAxis(categoryAxis, c);
    if (low <= high && !std::isfinite(high - low)) {
        // No axis can label this span: say so instead of drawing.
        chart->setTitle(TooLargeText);
        valueAxis->setRange(0, 1);
        valueAxis->setLabelsVisible(false);
        return;
    }
    chart->setTitle(QString());
    updateValueAxis(valueAxis, low, high);
    for (const Line& line : lines) {
        if (std::any_of(line.points.begin(), line.points.end(), [](const QPointF& p) { return !std::isfinite(p.y()); }))
            continue;
        auto* series = new QLineSeries;
        series->replace(line.points);
        QPen pen(platform::colourFromValue(line.colour));
        pen.setStyle(line.style);
        pen.setWidth(line.style == Qt::SolidLine ? 2 : 1);
        series->setPen(pen);
        // A run of one point, a value with a break on either side, has no
        // line: it shows as a dot.
        if (line.points.size() == 1) {
            series->setPointsVisible(true);
            series->setMarkerSize(3.0 * pen.widthF() + 1);
            series->setBrush(QBrush(pen.color()));
        }
        chart->addSeries(series);
        series->attachAxis(categoryAxis);
        series->attachAxis(valueAxis);
    }
}

// Clipboard data whose picture is drawn from the contents kept when it is
// first read (by a paste, or by the print command).
class ChartMimeData : public QMimeData {
public:
    ChartMimeData(ChartContents contents, QSize size) : m_contents(std::move(contents)), m_size(size) {}

    // The platform's clipboard offers the image formats (PNG ...) from this one.
    QStringList formats() const override { return {ImageFormat}; }
    bool hasFormat(const QString& format) const override { return format == ImageFormat; }

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override
    {
        if (!hasFormat(format) || type.id() != QMetaType::QImage)
            return QMimeData::retrieveData(format, type);
        if (m_image.isNull())
            m_image = renderChartImage(m_contents, m_size);
        return m_image;
    }

private:
    static inline const QString ImageFormat = QStringLiteral("application/x-qt-image");
    ChartContents m_contents;
    QSize m_size;
    mutable QImage m_image;
};

} // namespace

QList<ChartLine> chartLines(const ChartContents& contents)
{
    QList<ChartLine> lines;
    for (int column = 1; column <= contents.columns; ++column) {
        addSeriesLines(contents, column, lines);
        addStatisticLines(contents, column, lines);
    }
    return lines;
}

QImage renderChartImage(const ChartContents& contents, QSize size)
{
    QGraphicsScene scene;
    auto* chart = new QChart; // the scene owns it
    auto* categoryAxis = new QCategoryAxis;
    auto* valueAxis = new QValueAxis;
    setUpChart(chart, categoryAxis, valueAxis);
    showContents(chart, categoryAxis, valueAxis, contents);
    scene.addItem(chart);
    const QRectF target(QPointF(0, 0), size);
    chart->setGeometry(target);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, target);
    return image;
}

Chart::Chart(QWidget* parent)
    : QChartView(new QChart, parent) // a view made without a chart would leak its own
    , m_categoryAxis(new QCategoryAxis)
    , m_valueAxis(new QValueAxis)
{
    setUpChart(chart(), m_categoryAxis, m_valueAxis);
    setRenderHint(QPainter::Antialiasing);
    m_c.values.fill(Empty, 1);
    m_c.rowLabels << QString();
    m_c.columnInfo.resize(1);
    m_c.columnInfo[0].colour = DefaultColours[0];
}

Chart::~Chart() = default;

bool Chart::setRowCount(int rows)
{
    if (rows < 1 || rows > MaxRows)
        return false;
    m_c.values.resize(static_cast<qsizetype>(rows) * m_c.columns, Empty);
    while (m_c.rowLabels.size() < rows)
        m_c.rowLabels << QString();
    m_c.rowLabels = m_c.rowLabels.mid(0, rows);
    m_c.breaks.removeIf([rows](const std::pair<int, int>& cell) { return cell.first > rows; });
    m_c.labelledRows.removeIf([rows](int row) { return row >= rows; });
    m_c.rows = rows;
    markDirty();
    return true;
}

bool Chart::setColumnCount(int columns)
{
    if (columns < 1 || columns > MaxColumns)
        return false;
    QVector<double> values(static_cast<qsizetype>(m_c.rows) * columns, Empty);
    const int kept = qMin(columns, m_c.columns);
    for (int row = 0; row < m_c.rows; ++row) {
        for (int column = 0; column < kept; ++column)
            values[row * columns + column] = m_c.values[row * m_c.columns + column];
    }
    m_c.values = values;
    m_c.breaks.removeIf([columns](const std::pair<int, int>& cell) { return cell.second > columns; });
    const int before = m_c.columnInfo.size();
    m_c.columnInfo.resize(columns);
    for (int column = before; column < columns; ++column)
        m_c.columnInfo[column].colour = DefaultColours[column % std::size(DefaultColours)];
    m_c.columns = columns;
    markDirty();
    return true;
}

bool Chart::validCell(int row, int column) const
{
    return row >= 1 && row <= m_c.rows && validColumn(column);
}

bool Chart::setValue(int row, int column, double value)
{
    if (!validCell(row, column))
        return false;
    m_c.values[(row - 1) * m_c.columns + (column - 1)] = std::isfinite(value) ? value : Empty;
    m_c.breaks.remove({row, column});
    markDirty();
    return true;
}

bool Chart::setBreakBefore(int row, int column)
{
    if (!validCell(row, column))
        return false;
    m_c.breaks.insert({row, column});
    markDirty();
    return true;
}

bool Chart::breaksBefore(int row, int column) const
{
    return m_c.breaks.contains({row, column});
}

double Chart::value(int row, int column) const
{
    return validCell(row, column) ? m_c.values[(row - 1) * m_c.columns + (column - 1)] : Empty;
}

bool Chart::setRowLabel(int row, const QString& label)
{
    if (row < 1 || row > m_c.rows)
        return false;
    m_c.rowLabels[row - 1] = label;
    markDirty();
    return true;
}

QString Chart::rowLabel(int row) const
{
    return row >= 1 && row <= m_c.rows ? m_c.rowLabels[row - 1] : QString();
}

bool Chart::setColumnLabel(int column, const QString& label)
{
    if (!validColumn(column))
        return false;
    m_c.columnInfo[column - 1].label = label;
    markDirty();
    return true;
}

QString Chart::columnLabel(int column) const
{
    return validColumn(column) ? m_c.columnInfo[column - 1].label : QString();
}

bool Chart::setData(const QVector<QVector<double>>& values, const QStringList& rowLabels,
                    const QStringList& columnLabels)
{
    qsizetype columns = 0;
    for (const auto& row : values)
        columns = qMax(columns, row.size());
    if (values.isEmpty() || values.size() > MaxRows || columns < 1 || columns > MaxColumns)
        return false;
    setColumnCount(static_cast<int>(columns));
    setRowCount(static_cast<int>(values.size()));
    m_c.breaks.clear();
    for (int row = 0; row < m_c.rows; ++row) {
        for (int column = 0; column < m_c.columns; ++column) {
            const double v = column < values[row].size() ? values[row][column] : Empty;
            m_c.values[row * m_c.columns + column] = std::isfinite(v) ? v : Empty;
        }
        m_c.rowLabels[row] = rowLabels.value(row);
    }
    for (int column = 0; column < m_c.columns; ++column)
        m_c.columnInfo[column].label = columnLabels.value(column);
    markDirty();
    return true;
}

void Chart::setCategoryTitle(const QString& title)
{
    m_c.categoryTitle = title;
    m_categoryAxis->setTitleText(title);
}

void Chart::setValueTitle(const QString& title)
{
    m_c.valueTitle = title;
    m_valueAxis->setTitleText(title);
}

bool Chart::setSeriesColour(int column, int32_t colour)
{
    if (!validColumn(column))
        return false;
    m_c.columnInfo[column - 1].colour = colour;
    markDirty();
    return true;
}

int32_t Chart::seriesColour(int column) const
{
    return validColumn(column) ? m_c.columnInfo[column - 1].colour : 0;
}

bool Chart::setSeriesPenStyle(int column, Qt::PenStyle style)
{
    if (!validColumn(column) || style < Qt::SolidLine || style > Qt::DashDotDotLine)
        return false;
    m_c.columnInfo[column - 1].penStyle = style;
    markDirty();
    return true;
}

Qt::PenStyle Chart::seriesPenStyle(int column) const
{
    return validColumn(column) ? m_c.columnInfo[column - 1].penStyle : Qt::SolidLine;
}

bool Chart::setCategorySpacing(int rows)
{
    if (rows < 1)
        return false;
    m_c.spacing = rows;
    m_c.labelledRows.clear();
    markDirty();
    return true;
}

QList<int> roundAxisValues(int first, int last)
{
    QList<int> values{first};
    if (last <= first)
        return values;
    const long long span = static_cast<long long>(last) - first;
    long long step = 1;
    for (long long power = 1; step * 10 < span; power *= 10) {
        for (const int times : {1, 2, 5}) {
            step = times * power;
            if (step * 10 >= span)
                break;
        }
    }
    const long long half = (step + 1) / 2;
    // The first multiple of the step at or after the first value.
    long long x = first >= 0 ? (first + step - 1) / step * step : -((-static_cast<long long>(first)) / step) * step;
    for (; x <= last; x += step)
        if (x - first >= half && last - x >= half)
            values << static_cast<int>(x);
    values << last;
    return values;
}

bool Chart::setLabelledRows(const QList<int>& rows)
{
    QList<int> fromZero;
    for (int row : rows) {
        if (row < 1 || row > m_c.rows || (!fromZero.isEmpty() && row - 1 <= fromZero.back()))
            return false;
        fromZero << row - 1;
    }
    m_c.labelledRows = fromZero;
    markDirty();
    return true;
}

QList<int> Chart::labelledRows() const
{
    QList<int> rows;
    if (m_c.labelledRows.isEmpty())
        for (int row = 0; row < m_c.rows; row += m_c.spacing)
            rows << row + 1;
    else
        for (int row : m_c.labelledRows)
            rows << row + 1;
    return rows;
}

bool Chart::setStatisticLines(int column, int statistics, int32_t colour, Qt::PenStyle style)
{
    constexpr int AllStatistics = MinimumLine | MaximumLine | MeanLine | StandardDeviationLines | TrendLine;
    if (!validColumn(column) || (statistics & ~AllStatistics) != 0 || style < Qt::SolidLine
        || style > Qt::DashDotDotLine)
        return false;
    Column& info = m_c.columnInfo[column - 1];
    info.statistics = statistics;
    info.statisticColour = colour;
    info.statisticPenStyle = style;
    markDirty();
    return true;
}

int Chart::statisticLines(int column) const
{
    return validColumn(column) ? m_c.columnInfo[column - 1].statistics : NoStatistic;
}

void Chart::markDirty()
{
    m_dirty = true;
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_rebuildQueued = false;
        if (m_dirty)
            rebuild();
    });
}

void Chart::rebuild()
{
    m_dirty = false;
    showContents(chart(), m_categoryAxis, m_valueAxis, m_c);
}

void Chart::paintEvent(QPaintEvent* event)
{
    if (m_dirty)
        rebuild();
    QChartView::paintEvent(event);
}

QSize Chart::pictureSize(QSize size) const
{
    if (!size.isValid() || size.isEmpty())
        size = this->size();
    if (size.width() < 50 || size.height() < 50)
        size = QSize(640, 480);
    return size;
}

QImage Chart::renderImage(QSize size)
{
    return renderChartImage(m_c, pictureSize(size));
}

void Chart::copyToClipboard()
{
    if (platform::Clipboard* clipboard = platform::services().clipboard)
        clipboard->setMimeData(new ChartMimeData(m_c, pictureSize(QSize())));
}
