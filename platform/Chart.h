#pragma once

#include <QChartView>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <cstdint>

class QCategoryAxis;
class QValueAxis;

// What a chart shows: the grid, its labels, the series' looks and the axis
// titles.  Its members share their data implicitly, so a copy costs nothing
// until one side changes.
// The values a category axis over first .. last labels: both ends, and the
// multiples of a round step (1, 2 or 5 times a power of ten, at most ten
// steps across) at least half a step from them, 0 among them where the
// range holds it.
QList<int> roundAxisValues(int first, int last);

struct ChartContents {
    struct Column {
        QString label;
        int32_t colour = 0;
        Qt::PenStyle penStyle = Qt::SolidLine;
        int statistics = 0;
        int32_t statisticColour = 0;
        Qt::PenStyle statisticPenStyle = Qt::DotLine;
    };
    int rows = 1;
    int columns = 1;
    QVector<double> values; // row-major, rows x columns
    // Cells (row, column) whose series line does not join the row before:
    // the function has no value, or is not continuous, between the two.
    QSet<std::pair<int, int>> breaks;
    QStringList rowLabels;
    QVector<Column> columnInfo;
    QString categoryTitle;
    QString valueTitle;
    int spacing = 1;
    // Rows (from 0) labelled on the category axis instead of every
    // `spacing` rows; empty: every `spacing` rows.
    QList<int> labelledRows;
};

// A line the chart draws: a run of a series' values between empty cells and
// breaks, or a statistic line over a series.  x is the row less 1.
struct ChartLine {
    QList<QPointF> points;
    int32_t colour = 0;
    Qt::PenStyle style = Qt::SolidLine;
};
// The lines the contents draw, series by series, each series' runs before
// its statistic lines.
QList<ChartLine> chartLines(const ChartContents& contents);

// The picture of a chart at a size, drawn from its contents alone (the
// chart control need not exist any more).
QImage renderChartImage(const ChartContents& contents, QSize size);

// The chart control: a line chart of a grid of values.  Rows are the
// categories along the horizontal axis, each with a label; columns are the
// series, each a line with a label, a colour and a pen style.  Rows and
// columns count from 1, as in the grid.  A cell holds a number or nothing
// (NaN); a series leaves its empty cells out.  Over each series the chart
// can draw statistic lines that it computes itself.  It draws itself into
// an image and copies that picture to the clipboard, where the picture is
// drawn only when something reads it.
//
// Changes are collected and the chart is rebuilt once before it is next
// painted or rendered, so a grid can be filled cell by cell.
class Chart : public QChartView {
    Q_OBJECT
public:
    static constexpr int MaxRows = 32767;
    static constexpr int MaxColumns = 64;

    // Statistic lines over a series, combined as flags.
    enum Statistic {
        NoStatistic = 0,
        MinimumLine = 1,
        MaximumLine = 2,
        MeanLine = 4,
        StandardDeviationLines = 8, // mean plus and minus the (population) deviation
        TrendLine = 16,             // least-squares line through the values
    };

    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    int rowCount() const { return m_c.rows; }
    int columnCount() const { return m_c.columns; }
    // Counts from 1 up to the maxima; cells kept where they still exist,
    // new ones empty.  A count outside the range is refused.
    bool setRowCount(int rows);
    bool setColumnCount(int columns);

    // Setting a value also joins the cell to the row before again.
    bool setValue(int row, int column, double value);
    // The series line does not join the cell to the row before (a pole
    // between two rows that both have values).
    bool setBreakBefore(int row, int column);
    bool breaksBefore(int row, int column) const;
    double value(int row, int column) const;
    bool setRowLabel(int row, const QString& label);
    QString rowLabel(int row) const;
    bool setColumnLabel(int column, const QString& label);
    QString columnLabel(int column) const;

    // Fills the whole grid: values[r][c] is row r + 1, column c + 1.  The
    // counts follow the grid (the longest row gives the columns; short rows
    // are empty at their end).  Missing labels are empty.  Refused, with
    // nothing changed, when the grid is empty or too large.
    bool setData(const QVector<QVector<double>>& values, const QStringList& rowLabels = QStringList(),
                 const QStringList& columnLabels = QStringList());

    QString categoryTitle() const { return m_c.categoryTitle; }
    void setCategoryTitle(const QString& title);
    QString valueTitle() const { return m_c.valueTitle; }
    void setValueTitle(const QString& title);

    // Series colours are packed RGB values (platform/Colors.h).
    bool setSeriesColour(int column, int32_t colour);
    int32_t seriesColour(int column) const;
    bool setSeriesPenStyle(int column, Qt::PenStyle style);
    Qt::PenStyle seriesPenStyle(int column) const;

    // A label and a tick on the category axis every `rows` rows (at least
    // 1), starting with the first row.
    bool setCategorySpacing(int rows);
    int categorySpacing() const { return m_c.spacing; }
    // A label and a tick on the category axis at each of `rows` (from 1,
    // rising, each a row of the chart) instead, until the spacing is set
    // again; false (and nothing changed) for rows that are not.
    bool setLabelledRows(const QList<int>& rows);
    // The rows (from 1) the category axis labels.
    QList<int> labelledRows() const;

    // The statistic lines drawn over a series, their colour and pen style.
    bool setStatisticLines(int column, int statistics, int32_t colour, Qt::PenStyle style);
    int statisticLines(int column) const;

    // What the chart shows now (a cheap copy).
    const ChartContents& contents() const { return m_c; }
    // The chart drawn at a size (its own size when none is given).
    QImage renderImage(QSize size = QSize());
    // Puts the chart's picture on the clipboard in force (services()): the
    // chart as it is now, drawn at its own size when the clipboard is read.
    void copyToClipboard();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool validCell(int row, int column) const;
    bool validColumn(int column) const { return column >= 1 && column <= m_c.columns; }
    void markDirty();
    void rebuild();
    // The size renderImage and the clipboard picture take for a size asked for.
    QSize pictureSize(QSize size) const;

    ChartContents m_c;
    bool m_dirty = true;
    bool m_rebuildQueued = false;
    QCategoryAxis* m_categoryAxis;
    QValueAxis* m_valueAxis;
};
