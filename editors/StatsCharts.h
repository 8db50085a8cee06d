#pragma once

#include "library/ByRef.h"
#include "library/Rounding.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

// The seven charts of the statistics editor and the computations behind
// them.  The window reads its grid into a StatsTable and hands it to the
// chart of the chosen kind, which draws on CurrentPicture (logical scale
// 581 x 445, y growing downwards).

namespace stats {

constexpr int RowCount = 16;     // grid rows 0..15
constexpr int ArraySize = 17;    // one more: the neighbour of the last row

// The frequency table as the charts read it.
struct StatsTable {
    int16_t lastRow = 12;                          // rows 0..lastRow take part
    std::array<int16_t, ArraySize> frequencies{};  // f, whole numbers
    std::array<double, ArraySize> classStarts{};    // data value or x1
    std::array<double, ArraySize> classEnds{};      // x2
    // The captions of the grid's three columns, rows 0..15.
    std::array<QString, RowCount> values;
    std::array<QString, RowCount> values1;
    std::array<QString, RowCount> freq;

    // Rows in use, held to the grid.
    int rows() const;
};

// ---- Computations ----------------------------------------------------------

// The rounded value scale of the value-axis charts: the largest value raised
// to the next multiple of 10 (0 stays 0), a whole-number label step of a
// tenth of it, and the units per value (370 over the largest, 1 taken for 0).
struct RoundedScale {
    int32_t max = 0;
    int32_t step = 0;
    double scale = 0;
};
RoundedScale roundedValueScale(const int16_t* values, int count);

// The width of the class x1 to x2 of whole numbers, x2 - x1 + 1: the class
// 1-5 holds five values, and a class of one value (x1 = x2) is 1 wide.  Both
// histograms measure their classes by it.
double classWidth(double x1, double x2);

// Size code of the category labels: 8 up to 11 rows, 6 above.
int16_t categoryLabelSize(int16_t lastRow);

// Frequency densities of classes of unequal width: each row's frequency over
// its width (classWidth), and the total width W, rounded after every
// addition.  A class whose end is below its start (a width of 0 or less) has
// no bar: it takes no width and its density is 0.
struct UnequalClasses {
    std::array<double, ArraySize> widths{};
    std::array<double, ArraySize> densities{};
    double totalWidth = 0;
};
UnequalClasses unequalClasses(const StatsTable& table);

// The value scale of the frequency densities: the largest raised to the
// next multiple of 10 as the rounded value scale does, or, below 10, to the
// next multiple of 10 of its second place that holds a digit (1.6 rises to
// 2, 0.43 to 0.5, 0.05 stays); a label step of a tenth of it, and the units
// per value (370 over the top, 1 taken for 0).
struct DensityScale {
    double top = 0;
    double step = 0;
    double scale = 0;
};
DensityScale densityScale(const double* values, int count);

// The five values of the box plot, read from the list of all observations,
// each standing at its class's midpoint: the lowest and highest are the
// first and last classes that hold data, the quartiles and the median the
// observations at a quarter, a half and three quarters of the list.
struct FiveValues {
    double total = 0;     // N, the total frequency
    int32_t count = 0;   // n, the observations listed
    double lowest = 0, lowerQuartile = 0, median = 0, upperQuartile = 0, highest = 0;
};
FiveValues fiveValues(const StatsTable& table);

// One sector of the pie: start and end angles in degrees (counter-clockwise
// from 3 o'clock) and the angle of its label, the middle of its share.  Each
// sector ends at the share of the frequencies up to its own rounded to a
// whole degree, counted from 0.  A row of frequency 0 has no sector and no
// label (shown false); the first row shown starts at 0.001.
struct PieSector {
    double start = 0;
    double end = 0;
    double labelAngle = 0;
    bool shown = false;
};
QVector<PieSector> pieSectors(const StatsTable& table);

// Where each sector's label block (its size given; the row's label over its
// frequency) is centred, as the anchor whose y is 7 units under the block's
// top: the blocks of the right half of the pie in one column beside it, those
// of the left half in another, each column in the order of its sectors round
// the pie, level with their places on the radius-200 circle where they keep
// clear of each other, else moved apart up and down; each block as near its
// place as keeps it off the pie and inside the picture.
QVector<QPointF> pieLabelAnchors(const QVector<PieSector>& sectors, const QVector<QSizeF>& blocks);

// The colour of row i's sector: a colour of its own that stands out from
// the white picture.
int32_t pieSectorColour(int row);

// ---- Chart frame -----------------------------------------------------------

// Prints the text downwards, one character per line 12 units apart, size
// code 8, bold; the caller's y moves on with it.
void PrintVerticalTitle(Int16 x, ByRef<int16_t> y, const QString& text, int32_t colour);

// ---- The charts --------------------------------------------------------------

void DrawFrequencyPolygon(StatsTable& table);
void DrawGroupedFrequencyPolygon(StatsTable& table);
void DrawBarChart(StatsTable& table);
void DrawHistogram(StatsTable& table);
void DrawUnequalHistogram(StatsTable& table);
void DrawCumulativePolygon(StatsTable& table);
void DrawPieChart(StatsTable& table);

} // namespace stats
