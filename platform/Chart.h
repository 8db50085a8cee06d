#pragma once

#include <QChartView>
#include <QImage>
#include <QStringList>
#include <QVector>
#include <cstdint>

class QCategoryAxis;
class QValueAxis;

// The chart control: a line chart of a grid of values.  Rows are the
// categories along the horizontal axis, each with a label; columns are the
// series, each a line with a label, a colour and a pen style.  Rows and
// columns count from 1, as in the grid.  A cell holds a number or nothing
// (NaN); a series leaves its empty cells out.  Over each series the chart
// can draw statistic lines that it computes itself.  It draws itself into
// an image and copies that picture to the clipboard.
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

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    // Counts from 1 up to the maxima; cells kept where they still exist,
    // new ones empty.  A count outside the range is refused.
    bool setRowCount(int rows);
    bool setColumnCount(int columns);

    bool setValue(int row, int column, double value);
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

    QString categoryTitle() const { return m_categoryTitle; }
    void setCategoryTitle(const QString& title);
    QString valueTitle() const { return m_valueTitle; }
    void setValueTitle(const QString& title);

    // Series colours are packed RGB values (platform/Colors.h).
    bool setSeriesColour(int column, int32_t colour);
    int32_t seriesColour(int column) const;
    bool setSeriesPenStyle(int column, Qt::PenStyle style);
    Qt::PenStyle seriesPenStyle(int column) const;

    // A label and a tick on the category axis every `rows` rows (at least
    // 1), starting with the first row.
    bool setCategorySpacing(int rows);
    int categorySpacing() const { return m_spacing; }

    // The statistic lines drawn over a series, their colour and pen style.
    bool setStatisticLines(int column, int statistics, int32_t colour, Qt::PenStyle style);
    int statisticLines(int column) const;

    // The chart drawn at a size (its own size when none is given).
    QImage renderImage(QSize size = QSize());
    // Puts the chart's picture on the clipboard in force (services()).
    void copyToClipboard();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Column {
        QString label;
        int32_t colour = 0;
        Qt::PenStyle penStyle = Qt::SolidLine;
        int statistics = NoStatistic;
        int32_t statisticColour = 0;
        Qt::PenStyle statisticPenStyle = Qt::DotLine;
    };

    bool validCell(int row, int column) const;
    bool validColumn(int column) const { return column >= 1 && column <= m_columns; }
    void markDirty();
    void rebuild();
    void addSeries(int column);
    void addStatisticLines(int column);
    void addLine(QVector<QPointF> points, int32_t colour, Qt::PenStyle style);
    void updateCategoryAxis();
    void updateValueAxis();

    int m_rows = 1;
    int m_columns = 1;
    QVector<double> m_values; // row-major, m_rows x m_columns
    QStringList m_rowLabels;
    QVector<Column> m_columnInfo;
    QString m_categoryTitle;
    QString m_valueTitle;
    int m_spacing = 1;
    bool m_dirty = true;
    bool m_rebuildQueued = false;
    double m_low = 0;
    double m_high = 0;
    QCategoryAxis* m_categoryAxis;
    QValueAxis* m_valueAxis;
};
