#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>

// Fills the chart MSChart1 of ActiveTopicForm from a grid.  data[row][column],
// rows 0..rowCount, columns 0..columnCount: column 1 holds the category
// labels, columns 2.. the series values; colours[i] is the chart colour code
// of series i.  The clipboard is left alone: it changes only on the user's
// copy command, which copies the chart from the chart control, and the print
// command draws the chart from the control too.
void FillChart(const QVector<QVector<QVariant>>& data, const QVector<int16_t>& colours, int16_t rowCount,
               int16_t columnCount, const QString& titleX, const QString& titleY);
