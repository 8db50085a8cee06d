#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>

// Fills the chart MSChart1 of ActiveTopicForm from a grid and copies it to
// the clipboard.  data[row][column], rows 0..rowCount, columns 0..columnCount:
// column 1 holds the category labels, columns 2.. the series values; colours[i]
// is the chart colour code of series i.
void FillChart(const QVector<QVector<QVariant>>& data, const QVector<int16_t>& colours, int16_t rowCount,
               int16_t columnCount, const QString& titleX, const QString& titleY);

// While one is open, FillChart fills the chart but leaves the clipboard as
// it is: the redraw that puts a window back after the copy command must not
// replace the copied drawing with the chart.  Nests.
class ClipboardKeptScope {
public:
    ClipboardKeptScope();
    ~ClipboardKeptScope();
    ClipboardKeptScope(const ClipboardKeptScope&) = delete;
    ClipboardKeptScope& operator=(const ClipboardKeptScope&) = delete;
};
