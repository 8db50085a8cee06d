#include "editors/StatsCharts.h"

#include "library/BoxPlotTexts.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace stats {

int StatsTable::rows() const
{
    return std::clamp<int>(lastRow, -1, RowCount - 1) + 1;
}

namespace {

// Every value-axis chart has its origin at (50, 400).
constexpr double OriginX = 50;
constexpr double BaseY = 400;
constexpr double AxisLength = 480;

bool finite(double v) { return std::isfinite(v); }

void printCentred(double x, double y, const QString& text, int16_t size, int16_t bold = 0, int32_t colour = Black)
{
    PrintTextCentred(x, y, text, colour, size, bold);
}

void printRight(double x, double y, const QString& text, int16_t size, int32_t colour = Black)
{
    PrintTextRightAligned(x, y, text, colour, size, 0);
}

void printLeft(double x, double y, const QString& text, int16_t size, int16_t bold = 0, int16_t decoration = 0,
               int32_t colour = Black)
{
    PrintText(x, y, text, colour, size, bold, decoration);
}

// A line between two points; a point that cannot be placed skips it.
void segment(double x1, double y1, double x2, double y2, int32_t colour, int16_t style = 0)
{
    if (finite(x1) && finite(y1) && finite(x2) && finite(y2))
        DrawLine(style, x1, y1, -1, x2, y2, colour);
}

// A box from (x, 400) `width` wide and `height` high upwards.
void bar(double x, double width, double height, int32_t colour, const QString& mode, int16_t style = 0)
{
    if (finite(x) && finite(width) && finite(height))
        DrawLine(style, x, BaseY, 0, width, -height, colour, mode);
}

void axes(const char* commands = "c0 d370 r480")
{
    DrawCommands(OriginX, 30, QString::fromLatin1(commands));
}

void categoryTicks(int rows, double spacing, int32_t colour)
{
    for (int i = 0; i < rows; ++i)
        DrawLine(0, OriginX + i * spacing, BaseY, 0, 0, 5, colour);
}

// A value label ending at x `right`, centred on the level it names; a label
// that cannot be measured goes with its top 10 units above the level.
void levelLabel(double right, double level, const QString& text, int16_t size = 8)
{
    double top = level - 10;
    if (CurrentPicture && SetTextFont(size, false))
        top = level - static_cast<double>(CurrentPicture->textHeight(text)) / 2;
    printRight(right, top, text, size);
}

// A label of the value scale, ending at x 40, 37 units apart from the origin up.
void scaleLabel(int i, const QString& text)
{
    levelLabel(40, BaseY - 37.0 * static_cast<double>(i), text);
}

// The rounded value scale with its twelve labels; returns the units per value.
double valueScale(const int16_t* values, int count)
{
    const RoundedScale s = roundedValueScale(values, count);
    for (int i = 0; i <= 11; ++i)
        scaleLabel(i, QString::number(static_cast<int64_t>(i) * s.step));
    return s.scale;
}

QString numberText(double value) { return ShortText(value); }

void frequencyTitle() { PrintVerticalTitle(4, 160, QStringLiteral("Frequency"), Black); }

// Over the top of the value axis, where no bar reaches.
void densityFormula()
{
    PrintFraction(200, 11, 8, QStringLiteral("Frequency density"), Black, -1,
                  QStringLiteral("Frequency of class interval"), QStringLiteral("Width of class interval (x2 - x1 + 1)"),
                  0);
}

// The number of a grid caption as a single; a reading beyond the single
// range fails, and the value it would give stays as it was.
std::optional<double> captionNumber(const QString& caption)
{
    const double value = InSingleRange(LeadingNumber(caption));
    return finite(value) ? std::optional<double>(value) : std::nullopt;
}

// x2 - x1 of row 0's captions; 0 when a reading fails.
double rowZeroDifference(const StatsTable& t)
{
    const auto x1 = captionNumber(t.values[0]);
    const auto x2 = captionNumber(t.values1[0]);
    const double difference = x1 && x2 ? *x2 - *x1 : 0.0;
    return finite(difference) ? difference : 0.0;
}

} // namespace

// ---- Computations ----------------------------------------------------------

RoundedScale roundedValueScale(const int16_t* values, int count)
{
    RoundedScale s;
    for (int i = 0; i < count; ++i)
        s.max = std::max<int32_t>(s.max, values[i]);
    // Raised until its text ends in 0: the next multiple of 10.
    while (s.max % 10 != 0)
        ++s.max;
    s.step = toInt32(roundHalfEven(s.max / 10.0)).value_or(0);
    const int32_t divisor = s.max == 0 ? 1 : s.max;
    s.max = divisor;
    s.scale = 370.0 / static_cast<double>(divisor);
    return s;
}

double classWidth(double x1, double x2)
{
    return x2 - x1 + 1;
}

int16_t categoryLabelSize(int16_t lastRow)
{
    return lastRow <= 10 ? 8 : 6;
}

UnequalClasses unequalClasses(const StatsTable& table)
{
    UnequalClasses c;
    for (int i = 0; i < table.rows(); ++i) {
        const double width = classWidth(table.classStarts[i], table.classEnds[i]);
        if (!(width > 0) || !finite(width))
            continue;
        c.widths[i] = width;
        const double total = static_cast<double>(roundHalfEven(c.totalWidth + width));
        if (finite(total))
            c.totalWidth = total;
        c.densities[i] = table.frequencies[i] / width;
    }
    return c;
}

DensityScale densityScale(const double* values, int count)
{
    DensityScale s;
    double max = 0;
    for (int i = 0; i < count; ++i) {
        if (finite(values[i]))
            max = std::max<double>(max, values[i]);
    }
    if (max > 0) {
        // The place counted in: whole units from 10 up; below 10, the
        // second place that holds a digit, so that the top stays within
        // the next whole step of the largest (1.6 rises to 2, 0.34 to 0.4).
        double unit = 1;
        if (max < 10) {
            unit = 0.1;
            while (max / unit < 10)
                unit /= 10;
        }
        // Raised to the next whole number of units (a tolerance for the
        // binary error of a single and of the unit), then to the next
        // multiple of 10 of them.
        const double units = std::ceil(max / unit * (1 - 1e-6));
        s.top = static_cast<double>(std::ceil(units / 10) * 10 * unit);
        s.step = s.top / 10;
    }
    const double divisor = s.top > 0 ? s.top : 1.0;
    s.top = divisor;
    s.scale = 370.0 / divisor;
    return s;
}

FiveValues fiveValues(const StatsTable& table)
{
    FiveValues v;
    for (int i = 0; i < table.rows(); ++i)
        v.total += table.frequencies[i];
    const int32_t listSize = toInt32(roundHalfEven(v.total)).value_or(0);
    QVector<double> obs(std::max(listSize, 0) + 1, 0.0);
    // The classes are as wide as row 0's; a class's midpoint lies half its
    // span x2 - x1 above its start, so a one-value class's is its value.
    const double half = rowZeroDifference(table) / 2;
    // Each row lists its frequency's count of observations at its midpoint;
    // positions beyond the list are counted but not written.
    int64_t n = 0;
    for (int i = 0; i < table.rows(); ++i) {
        const double c = LeadingNumber(table.freq[i]);
        if (!(c >= 1))
            continue;
        const int64_t count = c > 1e9 ? int64_t(1e9) : static_cast<int64_t>(std::floor(c));
        const auto start = captionNumber(table.values[i]);
        const double midpoint = start ? *start + half : 0.0;
        for (int64_t k = n + 1; k <= std::min<int64_t>(n + count, listSize); ++k)
            obs[static_cast<int>(k)] = midpoint;
        n += count;
    }
    v.count = static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
    if (v.count == 0)
        return v;
    auto at = [&](int64_t position) { return position >= 1 && position < obs.size() ? obs[position] : 0.0; };
    // The value at the fraction p of the list, by position: the n * p-th
    // observation, or where that falls between two the later one; where it
    // is a whole position the value halfway to the next (for the median of
    // an even count, the mean of the two middle values).
    auto quantile = [&](double p) {
        const double position = v.count * p;
        const auto whole = static_cast<int64_t>(std::ceil(position));
        return static_cast<double>(whole) == position ? (at(whole) + at(whole + 1)) / 2 : at(whole);
    };
    v.lowest = at(1);
    v.lowerQuartile = quantile(0.25);
    v.median = quantile(0.5);
    v.upperQuartile = quantile(0.75);
    v.highest = at(v.count);
    return v;
}

QVector<PieSector> pieSectors(const StatsTable& table)
{
    // Only rows of a positive frequency share the pie.
    int64_t total = 0;
    for (int i = 0; i < table.rows(); ++i)
        total += std::max<int16_t>(table.frequencies[i], 0);
    const double degrees = total > 0 ? 360.0 / static_cast<double>(total) : 0.0;
    QVector<PieSector> sectors;
    // Each sector ends at the rounded share of the frequencies up to its own,
    // counted from 0: a sector is never more than a degree off its share,
    // and sectors of equal frequency are drawn alike wherever they stand.
    int64_t cumulative = 0;
    double end = 0;
    bool first = true;
    for (int i = 0; i < table.rows(); ++i) {
        PieSector s;
        s.start = s.end = s.labelAngle = end;
        // A row of frequency 0 takes no share of the pie and prints nothing.
        s.shown = table.frequencies[i] > 0;
        if (s.shown) {
            const int16_t f = table.frequencies[i];
            s.start = first ? 0.001 : end;
            cumulative += f;
            end = static_cast<double>(roundHalfEven(static_cast<double>(cumulative) * degrees));
            s.end = end;
            s.labelAngle = static_cast<double>((static_cast<double>(cumulative) - f / 2.0) * degrees);
            first = false;
        }
        sectors.append(s);
    }
    return sectors;
}

int32_t pieSectorColour(int row)
{
    // Every colour stands out from the white picture (a contrast of at least
    // 3 to 1) and from its neighbours: the palette's colours where they do,
    // and for the button-face grey, the light ones and white, darker colours
    // of their own hues.
    static const int32_t Colours[RowCount] = {
        Black,
        DarkBlue,
        DarkGreen,
        DarkCyan,
        DarkRed,
        DarkMagenta,
        DarkYellow,
        platform::rgb(230, 110, 0), // orange for the button face
        DarkGrey,
        Blue,
        platform::rgb(0, 140, 200),  // sky blue for light green
        platform::rgb(150, 90, 210), // violet for light cyan
        Red,
        Magenta,
        platform::rgb(200, 60, 120), // raspberry for yellow
        platform::rgb(100, 100, 200), // slate blue for white
    };
    return row >= 0 && row < RowCount ? Colours[row] : Black;
}

// ---- Chart frame -----------------------------------------------------------

void PrintVerticalTitle(Int16 x, ByRef<int16_t> y, const QString& text, int32_t colour)
{
    for (const QChar ch : text) {
        PrintText(x, y.get(), QString(ch), colour, 8, 1, 0);
        y = clampToInt16(y.get() + 12.0);
    }
}

// ---- Frequency polygons and bar chart ------------------------------------------

void DrawFrequencyPolygon(StatsTable& t)
{
    frequencyTitle();
    axes();
    const double scale = valueScale(t.frequencies.data(), t.rows());
    const double w = AxisLength / t.lastRow;
    categoryTicks(t.rows(), w, Black);
    printCentred(300, 427, QStringLiteral("Data Values x"), 8, 1);
    for (int i = 0; i < t.rows(); ++i) {
        const double x = OriginX + i * w;
        const double y = BaseY - t.frequencies[i] * scale;
        printCentred(x, 410, numberText(t.classStarts[i]), 8);
        if (i < t.lastRow)
            segment(x, y, OriginX + (i + 1) * w, BaseY - t.frequencies[i + 1] * scale, Red);
        DrawDot(x, y, Blue);
    }
}

void DrawGroupedFrequencyPolygon(StatsTable& t)
{
    frequencyTitle();
    const double scale = valueScale(t.frequencies.data(), t.rows());
    const double w = AxisLength / (t.lastRow + 1);
    const double half = w / 2;
    categoryTicks(t.rows(), w, Black);
    printCentred(300, 427, QStringLiteral("Class range x1 to x2."), 8, 1);
    const int16_t size = categoryLabelSize(t.lastRow);
    for (int i = 0; i < t.rows(); ++i) {
        const double x = OriginX + half + i * w;
        const double height = t.frequencies[i] * scale;
        printCentred(x, 410, t.values[i] + QLatin1Char('-') + t.values1[i], size);
        bar(OriginX + i * w, w, height, DarkYellow, QStringLiteral("B"), 3);
        if (i < t.lastRow)
            segment(x, BaseY - height, x + w, BaseY - t.frequencies[i + 1] * scale, DarkGreen);
        DrawDot(x, BaseY - height, Blue);
    }
    axes(); // over the bars' bottom edges
}

void DrawBarChart(StatsTable& t)
{
    frequencyTitle();
    axes();
    const double scale = valueScale(t.frequencies.data(), t.rows());
    const double w = AxisLength / (t.lastRow + 1);
    categoryTicks(t.rows(), w, Black);
    printLeft(290, 427, QStringLiteral("Labels"), 8, 1);
    const int16_t size = categoryLabelSize(t.lastRow);
    for (int i = 0; i < t.rows(); ++i) {
        const double c = OriginX + w / 2 + i * w;
        printCentred(c, 410, t.values[i], size);
        bar(c - 7, 15, t.frequencies[i] * scale, DarkYellow, QStringLiteral("BF"));
    }
}

// ---- Histograms ----------------------------------------------------------------

void DrawHistogram(StatsTable& t)
{
    // Every class is as wide as row 0's; one of no width counts as 1.
    const double rowWidth = rowZeroDifference(t) + 1;
    const double width = rowWidth == 0 ? 1.0 : rowWidth;
    std::array<double, ArraySize> g{};
    double max = 0;
    for (int i = 0; i < t.rows(); ++i) {
        g[i] = captionNumber(t.freq[i]).value_or(0.0);
        max = std::max(max, g[i]);
    }
    axes();
    const double step = max / 10;
    const double scale = 370.0 / (max == 0 ? 1.0 : max);
    for (int i = 0; i <= 11; ++i) {
        const double label = i * step / width;
        if (finite(label))
            scaleLabel(i, FormatNumber(label, 0));
    }
    const double w = AxisLength / (t.lastRow + 1);
    categoryTicks(t.rows(), w, White);
    printCentred(300, 427, QStringLiteral("Class range x1 to x2"), 8, 1);
    const int16_t size = categoryLabelSize(t.lastRow);
    for (int i = 0; i < t.rows(); ++i) {
        const double x = OriginX + i * w;
        printCentred(x, 410, numberText(t.classStarts[i]), size);
        bar(x, w, g[i] * scale, Yellow, QStringLiteral("BF"));
        bar(x, w, g[i] * scale, Black, QStringLiteral("B"));
    }
    const double lastEnd = t.rows() > 0 ? width + t.classStarts[t.lastRow] : NAN;
    if (finite(lastEnd))
        printCentred(OriginX + t.rows() * w, 410, numberText(lastEnd), size);
    if (width != 1) {
        densityFormula();
        PrintVerticalTitle(4, 110, QStringLiteral("Frequency Density"), Black);
    } else {
        PrintVerticalTitle(4, 140, QStringLiteral("Frequency"), Black);
    }
}

void DrawUnequalHistogram(StatsTable& t)
{
    // Each bar stands at its class's density, as the equal classes' bars do.
    const UnequalClasses c = unequalClasses(t);
    PrintVerticalTitle(4, 110, QStringLiteral("Frequency Density"), Black);
    axes();
    const DensityScale s = densityScale(c.densities.data(), t.rows());
    for (int i = 0; i <= 11; ++i)
        scaleLabel(i, FormatNumber(static_cast<double>(i) * s.step, 0));
    const double w = AxisLength / t.lastRow;
    categoryTicks(t.rows(), w, White);
    printCentred(300, 427, QStringLiteral("Class range x1 to x2"), 8, 1);
    const int16_t size = categoryLabelSize(t.lastRow);
    double x = OriginX;
    double labelsEnd = -INFINITY; // where the class starts written so far end
    for (int i = 0; i < t.rows(); ++i) {
        // A class ending below its start has no bar and no place.
        if (!(c.widths[i] > 0))
            continue;
        // A narrow class's start that would run into the one before is left out.
        const QString start = numberText(t.classStarts[i]);
        const double halfWidth = CurrentPicture && SetTextFont(size, false)
                                    ? static_cast<double>(CurrentPicture->textWidth(start)) / 2
                                    : 0.0;
        if (x - halfWidth > labelsEnd + 2) {
            printCentred(x, 410, start, size);
            labelsEnd = x + halfWidth;
        }
        // Each bar takes its share of the 480 units by its width.
        double b = (w / 2) * c.widths[i] / (c.totalWidth / t.lastRow / 2);
        if (!finite(b))
            b = 0;
        const double height = c.densities[i] * s.scale;
        bar(x, b, height, Cyan, QStringLiteral("BF"));
        bar(x, b, height, Black, QStringLiteral("B"));
        x += b;
    }
    densityFormula();
}

// ---- Cumulative frequency polygon and box plot -------------------------------------

namespace {

// The box plot's texts keep clear of the chart's strokes and of each other.
using TextPlacer = boxplot::Placer;

// The cumulative polygon's tenth of the total in units: the total stands at
// y 140, under the box plot.
constexpr double CumulativeTenth = 26;

// The box plot along the top.  Its scale runs from the lowest to the
// highest of the five values, so that any data spans the same width; the
// ends stand in from the picture's sides by the room their texts take.  Its
// texts keep clear of each other, of its strokes and of the polygon's, given
// in `placer`.
void drawBoxPlot(const FiveValues& v, TextPlacer& placer)
{
    // The titles over the box plot keep its texts off them.
    const QString title = QStringLiteral("Box Plot diagram");
    printLeft(150, 32, title, 8, 0, 1, DarkGreen);
    for (const auto& [x, y, text, bold] : {std::tuple(150.0, 32.0, title, false),
                                           std::tuple(5.0, 2.0, QStringLiteral("Cumulative Frequency"), true)})
        if (CurrentPicture && SetTextFont(8, bold))
            placer.addBox(QRectF(x, y, CurrentPicture->textWidth(text), CurrentPicture->textHeight(text)));
    const QString lowerText = QStringLiteral("Lower Quartile") + SignedShortText(v.lowerQuartile);
    const QString upperText = QStringLiteral("Upper Quartile") + SignedShortText(v.upperQuartile);
    const QString medianText = QStringLiteral("Median") + SignedShortText(v.median);
    const QString lowestText = QStringLiteral("Lowest value ") + ShortText(v.lowest);
    const QString highestText = QStringLiteral("Highest value ") + ShortText(v.highest);

    // The lower quartile's text ends at the box's left edge, which may be the
    // lowest end, and the upper quartile's starts at its right edge: each end
    // keeps room for the wider of its two texts, and stands at least 100 units in.
    constexpr double AxisX = OriginX + 2, PictureRight = 579, EndInset = 100;
    const double left = std::max(OriginX + EndInset,
                                AxisX + std::max(placer.textWidth(lowerText), placer.textWidth(lowestText) / 2) + 2);
    const double right = std::min(PictureRight + 2 - EndInset,
                                 PictureRight - std::max(placer.textWidth(upperText), placer.textWidth(highestText) / 2) - 2);
    const double low = std::min({v.lowest, v.lowerQuartile, v.median, v.upperQuartile, v.highest});
    const double high = std::max({v.lowest, v.lowerQuartile, v.median, v.upperQuartile, v.highest});
    // Without observations no value has a place, and what stands there (the
    // median's line too) is left out.  Data of one value stand in the middle.
    auto place = [&](double value) -> double {
        if (v.count == 0)
            return NAN;
        if (!(high > low))
            return (left + right) / 2;
        return left + (value - low) / (high - low) * (right - left);
    };
    const double xl = place(v.lowest);
    const double bl = place(v.lowerQuartile);
    const double md = place(v.median);
    const double br = place(v.upperQuartile);
    const double xh = place(v.highest);

    segment(bl, 70, xl, 70, DarkGreen);
    segment(xl, 60, xl, 100, DarkGrey);
    if (finite(bl) && finite(br - bl))
        DrawLine(0, bl, 50, 0, br - bl, 40, DarkGreen, QStringLiteral("B"));
    segment(md, 103, md, 48, DarkGrey, 2); // the median, dotted
    segment(br, 70, xh, 70, DarkGreen);
    segment(xh, 60, xh, 100, DarkGrey);

    // The texts over the polygon's top, at `bottom`, and under the titles;
    // without observations no value has a text.
    if (v.count == 0)
        return;
    const boxplot::Plot plot{.lowest = xl, .lowerQuartile = bl, .median = md, .upperQuartile = br, .highest = xh,
                             .boxTop = 50, .boxBottom = 90, .whiskerY = 70, .markerTop = 60, .markerBottom = 100,
                             .medianTop = 48, .medianBottom = 103};
    const boxplot::Texts texts = {lowestText, lowerText, medianText, upperText, highestText};
    const boxplot::Corners corners = boxplot::placeTexts(plot, texts, BaseY - 10 * CumulativeTenth - 1, placer);
    for (int i = 0; i < boxplot::TextCount; ++i) {
        if (corners[i])
            printLeft(static_cast<double>(corners[i]->x()), static_cast<double>(corners[i]->y()), texts[i], 7, 0, 0,
                      DarkGrey);
    }
}

// The cumulative table: its title over the running totals against the
// class ends, in two columns of eight lines, a block of these sizes.
constexpr double TableWidth = 172, TableHeight = 121;
constexpr double TableTitleHeight = 15, TableLineHeight = 13.5, TableColumnPitch = 90;

// Where the table goes: in the polygon's lower right corner, under the
// curve, or else in its upper left corner, over it.  The polygon rises
// from left to right, so that it cannot cut both: were it to pass over the
// lower block's left edge and under the upper block's right edge, it would
// fall between the two, which lie apart by more than a dot.
QRectF cumulativeTableBlock(const TextPlacer& polygon)
{
    const QRectF lowerRight(455 - TableWidth, 398 - TableHeight, TableWidth, TableHeight);
    const QRectF upperLeft(OriginX + 6, 144, TableWidth, TableHeight);
    if (polygon.isClear(lowerRight) || !polygon.isClear(upperLeft))
        return lowerRight;
    return upperLeft;
}

void drawCumulativeTable(const StatsTable& t, const QRectF& block)
{
    const double left = static_cast<double>(block.left());
    const double top = static_cast<double>(block.top());
    printLeft(left, top, QStringLiteral("Cumulative Frequency"), 8, 0, 1);
    constexpr int LinesPerColumn = RowCount / 2;
    double total = 0;
    for (int i = 0; i < RowCount; ++i) {
        total += t.frequencies[i];
        const double x = left + TableColumnPitch * static_cast<double>(i / LinesPerColumn);
        const double y = top + TableTitleHeight + TableLineHeight * static_cast<double>(i % LinesPerColumn);
        printRight(x + 34, y, numberText(total), 8);
        printLeft(x + 40, y, QStringLiteral("<="), 10);
        printLeft(x + 58, y, numberText(t.classEnds[i]), 8);
    }
}

void drawSummary(const FiveValues& v)
{
    // Without observations there are no values to give: the names stand alone.
    const bool values = v.count > 0;
    printLeft(460, 250, values ? QStringLiteral("Lowest value = ") + ShortText(v.lowest) : QStringLiteral("Lowest value ="), 8);
    printLeft(460, 270, QStringLiteral("Lower Quartile =") + (values ? SignedShortText(v.lowerQuartile) : QString()), 8);
    printLeft(460, 290, QStringLiteral("Median =") + (values ? SignedShortText(v.median) : QString()), 8);
    printLeft(460, 310, QStringLiteral("Upper Quartile =") + (values ? SignedShortText(v.upperQuartile) : QString()), 8);
    printLeft(460, 330,
              values ? QStringLiteral("Highest value = ") + ShortText(v.highest) : QStringLiteral("Highest value ="), 8);
}

} // namespace

void DrawCumulativePolygon(StatsTable& t)
{
    if (t.rows() == 0)
        return;
    const FiveValues v = fiveValues(t);
    // The polygon's points: the total reaches y 140, under the box plot, and
    // a tenth of it is 26 units.  The points run from x 50 to 440, leaving
    // the summary's column to their right.
    constexpr double Tenth = CumulativeTenth, PolygonLength = 390;
    const double k2 = 10 * Tenth / v.total;
    const double w = PolygonLength / t.lastRow;
    QVector<QPointF> points;
    double running = 0;
    for (int i = 0; i < t.rows(); ++i) {
        running += t.frequencies[i];
        points.append(QPointF(OriginX + i * w, BaseY - running * k2));
    }
    TextPlacer placer;
    placer.addStroke(QPointF(OriginX, 30), QPointF(OriginX, BaseY));
    for (int i = 0; i < points.size(); ++i) {
        if (i + 1 < points.size())
            placer.addStroke(points[i], points[i + 1]);
        if (finite(points[i].y()))
            placer.addDot(points[i], 3);
    }
    const QRectF table = cumulativeTableBlock(placer);
    placer.addBox(table);
    drawBoxPlot(v, placer);

    printLeft(5, 2, QStringLiteral("Cumulative Frequency"), 8, 1);
    axes("c0 d370 r400");
    // The value labels stand level with the polygon's tenths of the total.
    // A size at which the widest label fits between the picture's left edge
    // and the axis: large totals have long labels.
    constexpr double LabelsRight = 45;
    const double step = v.total / 10;
    QStringList labels;
    for (int i = 0; i <= 10; ++i)
        labels << FormatNumber(i * step, 0);
    int16_t labelSize = 8;
    while (labelSize > 5 && WidestText(labels, labelSize, false) > LabelsRight - 1)
        --labelSize;
    // Without observations the axis has one value to show, its 0.
    const int lastLabel = v.total > 0 ? 10 : 0;
    for (int i = 0; i <= lastLabel; ++i)
        levelLabel(LabelsRight, BaseY - Tenth * static_cast<double>(i), labels[i], labelSize);
    const int16_t size = categoryLabelSize(t.lastRow);
    for (int i = 0; i < points.size(); ++i) {
        const double x = static_cast<double>(points[i].x());
        const double y = static_cast<double>(points[i].y());
        printCentred(x, 410, numberText(t.classEnds[i]), size);
        if (i + 1 < points.size())
            segment(x, y, static_cast<double>(points[i + 1].x()), static_cast<double>(points[i + 1].y()), Red);
        DrawLine(0, x, BaseY, 0, 0, 5, Black);
        if (finite(y))
            DrawDot(x, y, Blue);
    }
    printCentred(250, 427, QStringLiteral("Class range x1 to x2"), 8, 1);
    drawCumulativeTable(t, table);
    drawSummary(v);
}

// ---- Pie chart ---------------------------------------------------------------------

namespace {

constexpr double PieCentreX = 300, PieCentreY = 220, PieRadius = 180, PieLabelRadius = 200;

// A pie label's block: the row's label with its top 7 units above the
// anchor, over its frequency with its top 7 units below, both centred on it.
QRectF pieLabelBlock(QPointF anchor, double width, double height)
{
    return QRectF(anchor.x() - width / 2, anchor.y() - 7, width, 14 + height);
}

// The line from the rim of a sector, at its label's angle (radians), to the
// nearest point of its label's block.
QLineF pieLeaderLine(double angle, const QRectF& block)
{
    const QPointF rim(PieCentreX + (PieRadius + 1) * std::cos(angle), PieCentreY - (PieRadius + 1) * std::sin(angle));
    const QPointF nearest(std::clamp(rim.x(), block.left(), block.right()),
                          std::clamp(rim.y(), block.top(), block.bottom()));
    return QLineF(rim, nearest);
}

// Whether a line passes through a box.
bool crosses(const QLineF& line, const QRectF& box)
{
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges),
                       [&](const QLineF& edge) { return line.intersects(edge, nullptr) == QLineF::BoundedIntersection; });
}

// The x of a line furthest out (right, or left) between two heights.
double outermostX(const QLineF& line, double top, double bottom, bool right)
{
    const double lo = std::max(top, std::min(line.y1(), line.y2()));
    const double hi = std::min(bottom, std::max(line.y1(), line.y2()));
    auto xAt = [&line](double y) {
        return line.dy() == 0 ? (line.x1() + line.x2()) / 2 : line.x1() + (y - line.y1()) / line.dy() * line.dx();
    };
    if (line.dy() == 0 || lo > hi)
        return right ? std::max(line.x1(), line.x2()) : std::min(line.x1(), line.x2());
    return right ? std::max(xAt(lo), xAt(hi)) : std::min(xAt(lo), xAt(hi));
}

// A short line from the rim of a sector, at its label's angle, towards the
// nearest point of its label's block.
void pieLeader(const PieSector& sector, const QRectF& block)
{
    // It stops a little short of the texts.
    QLineF leader = pieLeaderLine(sector.labelAngle * RadiansPerDegree, block);
    constexpr double Short = 2;
    if (leader.length() <= Short + 1)
        return;
    leader.setLength(leader.length() - Short);
    segment(static_cast<double>(leader.x1()), static_cast<double>(leader.y1()), static_cast<double>(leader.x2()),
            static_cast<double>(leader.y2()), DarkGrey);
}

} // namespace

QVector<QPointF> pieLabelAnchors(const QVector<PieSector>& sectors, const QVector<QSizeF>& blocks)
{
    // The labels on the right half of the pie stand in one column down its
    // right side, those on the left half down its left side, each column in
    // the order of its sectors round the pie.  A block goes level with its
    // sector's middle on the radius-200 circle; where blocks would touch,
    // they move apart up and down, keeping their order, and then out from
    // the pie as far as it needs to clear it.
    constexpr double Gap = 2;          // between blocks of a column
    constexpr double PieClearance = 4; // between a block and the pie
    constexpr double Top = 1, Bottom = 444, Left = 1, Right = 580;
    struct Label {
        int row;
        double angle; // radians
        double width;
        double height;
        double top = 0;
        double nearSide = 0; // x of the side towards the pie
    };
    QVector<Label> right, left;
    QVector<QPointF> anchors(sectors.size());
    for (int i = 0; i < sectors.size(); ++i) {
        const double a = sectors[i].labelAngle * RadiansPerDegree;
        anchors[i] = QPointF(PieCentreX + PieLabelRadius * std::cos(a), PieCentreY - PieLabelRadius * std::sin(a));
        if (!sectors[i].shown)
            continue;
        const QSizeF size = i < blocks.size() ? blocks[i] : QSizeF();
        const QRectF block = pieLabelBlock(anchors[i], static_cast<double>(size.width()), static_cast<double>(size.height()));
        Label label{i, a, block.width(), block.height()};
        // Level with its place on the circle: the middle of the block there.
        label.top = anchors[i].y() - block.height() / 2;
        (std::cos(a) >= 0 ? right : left).append(label);
    }
    for (QVector<Label>* column : {&right, &left}) {
        // Top to bottom: the order round the pie on each side.
        std::stable_sort(column->begin(), column->end(),
                         [](const Label& a, const Label& b) { return std::sin(a.angle) > std::sin(b.angle); });
        // Down from the top, each block below the one before; then up from
        // the bottom, each above the one after, within the picture; then
        // down once more, so that a column taller than the picture keeps its
        // order from the top.
        double below = Top;
        for (Label& label : *column) {
            label.top = std::max(label.top, below);
            below = label.top + label.height + Gap;
        }
        double above = Bottom;
        for (auto it = column->rbegin(); it != column->rend(); ++it) {
            it->top = std::min(it->top, above - it->height);
            above = it->top - Gap;
        }
        below = Top;
        for (Label& label : *column) {
            label.top = std::max(label.top, below);
            below = label.top + label.height + Gap;
        }
        const bool onRight = column == &right;
        for (Label& label : *column) {
            // The block's near side keeps clear of the pie at the block's
            // nearest height, and of the middle line, beyond which the other
            // column stands.
            const double nearestY = std::clamp<double>(PieCentreY, label.top, label.top + label.height);
            const double dy = nearestY - PieCentreY;
            const double clearance = PieRadius + PieClearance;
            const double reach = dy * dy < clearance * clearance ? std::sqrt(clearance * clearance - dy * dy) : 0.0;
            const double ownCentre = PieCentreX + PieLabelRadius * std::cos(label.angle);
            const double middle = PieCentreX;
            double nearSide = onRight ? std::max({ownCentre - label.width / 2, middle + reach, middle + 1})
                                      : std::min({ownCentre + label.width / 2, middle - reach, middle - 1});
            // Inside the picture: a block too wide for the room beside the
            // pie keeps to the picture.
            if (onRight)
                nearSide = std::min(nearSide, Right - label.width);
            else
                nearSide = std::max(nearSide, Left + label.width);
            label.nearSide = nearSide;
        }
        // A leader runs from its sector's rim to the near side of its block;
        // a block it would cross moves out past it, as far as the picture
        // allows.
        auto box = [onRight](const Label& label) {
            const double left = onRight ? label.nearSide : label.nearSide - label.width;
            return QRectF(left, label.top, label.width, label.height);
        };
        for (int pass = 0; pass < 2 * column->size(); ++pass) {
            bool moved = false;
            for (const Label& label : *column) {
                const QLineF leader = pieLeaderLine(label.angle, box(label));
                for (Label& other : *column) {
                    if (&other == &label || !crosses(leader, box(other).adjusted(-2, -1, 2, 1)))
                        continue;
                    // The leader's outermost x level with the other block.
                    const double x = outermostX(leader, other.top - 1, other.top + other.height + 1, onRight);
                    const double nearSide = onRight ? std::min(x + 3, Right - other.width)
                                                    : std::max(x - 3, Left + other.width);
                    if (onRight ? nearSide > other.nearSide : nearSide < other.nearSide) {
                        other.nearSide = nearSide;
                        moved = true;
                    }
                }
            }
            if (!moved)
                break;
        }
        for (const Label& label : *column)
            anchors[label.row] = QPointF(box(label).center().x(), label.top + 7);
    }
    return anchors;
}

void DrawPieChart(StatsTable& t)
{
    const QVector<PieSector> sectors = pieSectors(t);
    // Each label's block as measured, then the places where they keep clear
    // of each other.
    QVector<QSizeF> blocks;
    for (int i = 0; i < sectors.size(); ++i) {
        QSizeF size;
        if (sectors[i].shown && CurrentPicture && SetTextFont(7, false)) {
            const QString frequency = QString::number(t.frequencies[i]);
            size = QSizeF(std::max(CurrentPicture->textWidth(t.values[i]), CurrentPicture->textWidth(frequency)),
                          CurrentPicture->textHeight(frequency));
        }
        blocks.append(size);
    }
    const QVector<QPointF> anchors = pieLabelAnchors(sectors, blocks);
    for (int i = 0; i < sectors.size(); ++i) {
        const PieSector& s = sectors[i];
        if (!s.shown)
            continue;
        const double lx = static_cast<double>(roundHalfEven(anchors[i].x()));
        const double ly = static_cast<double>(roundHalfEven(anchors[i].y()));
        pieLeader(s, pieLabelBlock(QPointF(lx, ly), static_cast<double>(blocks[i].width()),
                                   static_cast<double>(blocks[i].height())));
        printCentred(lx, ly - 7, t.values[i], 7);
        printCentred(lx, ly + 7, QString::number(t.frequencies[i]), 7);
        // A sector without angle is not drawn (it would be a whole circle).
        if (s.end != s.start)
            DrawCircle(-4, PieCentreX, PieCentreY, PieRadius, pieSectorColour(i), s.start * RadiansPerDegree,
                       s.end * RadiansPerDegree, 1.0);
    }
    DrawCircle(0, PieCentreX, PieCentreY, PieRadius, Black);
}

} // namespace stats
