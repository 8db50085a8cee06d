#include "platform/Chart.h"

#include "platform/Colors.h"
#include "platform/Services.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPainter>
#include <QTimer>
#include <QValueAxis>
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

} // namespace

Chart::Chart(QWidget* parent)
    : QChartView(new QChart, parent) // a view made without a chart would leak its own
    , m_categoryAxis(new QCategoryAxis)
    , m_valueAxis(new QValueAxis)
{
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setBackgroundBrush(Qt::white);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->addAxis(m_categoryAxis, Qt::AlignBottom);
    chart->addAxis(m_valueAxis, Qt::AlignLeft);
    m_categoryAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Upright labels keep long category texts (formatted values with units)
    // whole where level ones would be cut short.
    m_categoryAxis->setLabelsAngle(-90);
    m_valueAxis->setLabelFormat(QStringLiteral("%g"));
    setRenderHint(QPainter::Antialiasing);
    m_values.fill(Empty, 1);
    m_rowLabels << QString();
    m_columnInfo.resize(1);
    m_columnInfo[0].colour = DefaultColours[0];
}

Chart::~Chart() = default;

bool Chart::setRowCount(int rows)
{
    if (rows < 1 || rows > MaxRows)
        return false;
    m_values.resize(static_cast<qsizetype>(rows) * m_columns, Empty);
    while (m_rowLabels.size() < rows)
        m_rowLabels << QString();
    m_rowLabels = m_rowLabels.mid(0, rows);
    m_rows = rows;
    markDirty();
    return true;
}

bool Chart::setColumnCount(int columns)
{
    if (columns < 1 || columns > MaxColumns)
        return false;
    QVector<double> values(static_cast<qsizetype>(m_rows) * columns, Empty);
    const int kept = qMin(columns, m_columns);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < kept; ++column)
            values[row * columns + column] = m_values[row * m_columns + column];
    }
    m_values = values;
    const int before = m_columnInfo.size();
    m_columnInfo.resize(columns);
    for (int column = before; column < columns; ++column)
        m_columnInfo[column].colour = DefaultColours[column % std::size(DefaultColours)];
    m_columns = columns;
    markDirty();
    return true;
}

bool Chart::validCell(int row, int column) const
{
    return row >= 1 && row <= m_rows && validColumn(column);
}

bool Chart::setValue(int row, int column, double value)
{
    if (!validCell(row, column))
        return false;
    m_values[(row - 1) * m_columns + (column - 1)] = std::isfinite(value) ? value : Empty;
    markDirty();
    return true;
}

double Chart::value(int row, int column) const
{
    return validCell(row, column) ? m_values[(row - 1) * m_columns + (column - 1)] : Empty;
}

bool Chart::setRowLabel(int row, const QString& label)
{
    if (row < 1 || row > m_rows)
        return false;
    m_rowLabels[row - 1] = label;
    markDirty();
    return true;
}

QString Chart::rowLabel(int row) const
{
    return row >= 1 && row <= m_rows ? m_rowLabels[row - 1] : QString();
}

bool Chart::setColumnLabel(int column, const QString& label)
{
    if (!validColumn(column))
        return false;
    m_columnInfo[column - 1].label = label;
    markDirty();
    return true;
}

QString Chart::columnLabel(int column) const
{
    return validColumn(column) ? m_columnInfo[column - 1].label : QString();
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
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const double v = column < values[row].size() ? values[row][column] : Empty;
            m_values[row * m_columns + column] = std::isfinite(v) ? v : Empty;
        }
        m_rowLabels[row] = rowLabels.value(row);
    }
    for (int column = 0; column < m_columns; ++column)
        m_columnInfo[column].label = columnLabels.value(column);
    markDirty();
    return true;
}

void Chart::setCategoryTitle(const QString& title)
{
    m_categoryTitle = title;
    m_categoryAxis->setTitleText(title);
}

void Chart::setValueTitle(const QString& title)
{
    m_valueTitle = title;
    m_valueAxis->setTitleText(title);
}

bool Chart::setSeriesColour(int column, int32_t colour)
{
    if (!validColumn(column))
        return false;
    m_columnInfo[column - 1].colour = colour;
    markDirty();
    return true;
}

int32_t Chart::seriesColour(int column) const
{
    return validColumn(column) ? m_columnInfo[column - 1].colour : 0;
}

bool Chart::setSeriesPenStyle(int column, Qt::PenStyle style)
{
    if (!validColumn(column) || style < Qt::SolidLine || style > Qt::DashDotDotLine)
        return false;
    m_columnInfo[column - 1].penStyle = style;
    markDirty();
    return true;
}

Qt::PenStyle Chart::seriesPenStyle(int column) const
{
    return validColumn(column) ? m_columnInfo[column - 1].penStyle : Qt::SolidLine;
}

bool Chart::setCategorySpacing(int rows)
{
    if (rows < 1)
        return false;
    m_spacing = rows;
    markDirty();
    return true;
}

bool Chart::setStatisticLines(int column, int statistics, int32_t colour, Qt::PenStyle style)
{
    constexpr int AllStatistics = MinimumLine | MaximumLine | MeanLine | StandardDeviationLines | TrendLine;
    if (!validColumn(column) || (statistics & ~AllStatistics) != 0 || style < Qt::SolidLine
        || style > Qt::DashDotDotLine)
        return false;
    Column& info = m_columnInfo[column - 1];
    info.statistics = statistics;
    info.statisticColour = colour;
    info.statisticPenStyle = style;
    markDirty();
    return true;
}

int Chart::statisticLines(int column) const
{
    return validColumn(column) ? m_columnInfo[column - 1].statistics : NoStatistic;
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
    chart()->removeAllSeries();
    m_low = std::numeric_limits<double>::infinity();
    m_high = -std::numeric_limits<double>::infinity();
    for (int column = 1; column <= m_columns; ++column) {
        addSeries(column);
        addStatisticLines(column);
    }
    updateCategoryAxis();
    updateValueAxis();
}

void Chart::addSeries(int column)
{
    QVector<QPointF> points;
    points.reserve(m_rows);
    for (int row = 1; row <= m_rows; ++row) {
        const double v = value(row, column);
        if (std::isfinite(v))
            points.append(QPointF(row - 1, v));
    }
    const Column& info = m_columnInfo[column - 1];
    addLine(points, info.colour, info.penStyle);
}

void Chart::addStatisticLines(int column)
{
    const Column& info = m_columnInfo[column - 1];
    if (info.statistics == NoStatistic)
        return;
    double sum = 0, sumX = 0, sumXX = 0, sumXY = 0;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    int n = 0;
    for (int row = 1; row <= m_rows; ++row) {
        const double v = value(row, column);
        if (!std::isfinite(v))
            continue;
        const double x = row - 1;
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
    const double first = 0;
    const double last = qMax(1, m_rows - 1);
    const double mean = sum / n;
    auto level = [&](double y) { addLine({QPointF(first, y), QPointF(last, y)}, info.statisticColour, info.statisticPenStyle); };
    if (info.statistics & MinimumLine)
        level(low);
    if (info.statistics & MaximumLine)
        level(high);
    if (info.statistics & MeanLine)
        level(mean);
    if (info.statistics & StandardDeviationLines) {
        double squares = 0;
        for (int row = 1; row <= m_rows; ++row) {
            const double v = value(row, column);
            if (std::isfinite(v))
                squares += (v - mean) * (v - mean);
        }
        const double deviation = std::sqrt(squares / n);
        level(mean + deviation);
        level(mean - deviation);
    }
    const double denominator = n * sumXX - sumX * sumX;
    if ((info.statistics & TrendLine) && n >= 2 && denominator != 0) {
        const double slope = (n * sumXY - sumX * sum) / denominator;
        const double intercept = (sum - slope * sumX) / n;
        addLine({QPointF(first, intercept + slope * first), QPointF(last, intercept + slope * last)},
                info.statisticColour, info.statisticPenStyle);
    }
}

void Chart::addLine(QVector<QPointF> points, int32_t colour, Qt::PenStyle style)
{
    for (const QPointF& p : points) {
        if (!std::isfinite(p.y()))
            return;
        m_low = qMin(m_low, p.y());
        m_high = qMax(m_high, p.y());
    }
    auto* series = new QLineSeries;
    series->replace(QList<QPointF>(points.begin(), points.end()));
    QPen pen(platform::colourFromValue(colour));
    pen.setStyle(style);
    pen.setWidth(style == Qt::SolidLine ? 2 : 1);
    series->setPen(pen);
    chart()->addSeries(series);
    series->attachAxis(m_categoryAxis);
    series->attachAxis(m_valueAxis);
}

void Chart::updateCategoryAxis()
{
    for (const QString& label : m_categoryAxis->categoriesLabels())
        m_categoryAxis->remove(label);
    const double last = qMax(1, m_rows - 1);
    m_categoryAxis->setRange(0, last);
    m_categoryAxis->setStartValue(0);
    QStringList used;
    for (int row = 0; row < m_rows; row += m_spacing)
        m_categoryAxis->append(distinctLabel(m_rowLabels[row], used), row);
}

void Chart::updateValueAxis()
{
    double low = m_low;
    double high = m_high;
    if (!(low <= high)) {
        low = 0;
        high = 1;
    } else if (low == high) {
        low -= 1;
        high += 1;
    }
    m_valueAxis->setRange(low, high);
    m_valueAxis->applyNiceNumbers();
}

void Chart::paintEvent(QPaintEvent* event)
{
    if (m_dirty)
        rebuild();
    QChartView::paintEvent(event);
}

QImage Chart::renderImage(QSize size)
{
    if (m_dirty)
        rebuild();
    if (!size.isValid() || size.isEmpty())
        size = this->size();
    if (size.width() < 50 || size.height() < 50)
        size = QSize(640, 480);
    const QRectF target(QPointF(0, 0), size);
    // Lay the chart out for the image, draw it, and give it back its place.
    const QRectF previous = chart()->geometry();
    chart()->setGeometry(target);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene()->render(&painter, target, target);
    }
    chart()->setGeometry(previous);
    return image;
}

void Chart::copyToClipboard()
{
    if (platform::Clipboard* clipboard = platform::services().clipboard)
        clipboard->setImage(renderImage());
}
