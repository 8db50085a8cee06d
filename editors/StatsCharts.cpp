#include "editors/StatsCharts.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace stats {

int StatsTable::rows() const
{
    return std::clamp<int>(lastRow, -1, RowCount - 1) + 1;
}

namespace {

// Every value-axis chart has its origin at (50, 400).
constexpr float OriginX = 50;
constexpr float BaseY = 400;
constexpr float AxisLength = 480;

bool finite(float v) { return std::isfinite(v); }

void printCentred(float x, float y, const QString& text, int16_t size, int16_t bold = 0, int32_t colour = Black)
{
    PrintTextCentred(x, y, text, colour, size, bold);
}

void printRight(float x, float y, const QString& text, int16_t size, int32_t colour = Black)
{
    PrintTextRightAligned(x, y, text, colour, size, 0);
}

void printLeft(float x, float y, const QString& text, int16_t size, int16_t bold = 0, int16_t decoration = 0,
               int32_t colour = Black)
{
    PrintText(x, y, text, colour, size, bold, decoration);
}

// A line between two points; a point that cannot be placed skips it.
void segment(float x1, float y1, float x2, float y2, int32_t colour, int16_t style = 0)
{
    if (finite(x1) && finite(y1) && finite(x2) && finite(y2))
        DrawLine(style, x1, y1, -1, x2, y2, colour);
}

// A box from (x, 400) `width` wide and `height` high upwards.
void bar(float x, float width, float height, int32_t colour, const QString& mode, int16_t style = 0)
{
    if (finite(x) && finite(width) && finite(height))
        DrawLine(style, x, BaseY, 0, width, -height, colour, mode);
}

void axes(const char* commands = "c0 d370 r480")
{
    DrawCommands(OriginX, 30, QString::fromLatin1(commands));
}

void categoryTicks(int rows, float spacing, int32_t colour)
{
    for (int i = 0; i < rows; ++i)
        DrawLine(0, OriginX + i * spacing, BaseY, 0, 0, 5, colour);
}

// A label of the value scale, ending at x 40, centred on the level it
// names (37 units apart from the origin up); a label that cannot be
// measured goes with its top 10 units above the level.
void scaleLabel(int i, const QString& text)
{
    const float level = BaseY - 37.0f * static_cast<float>(i);
    float top = level - 10;
    if (CurrentPicture && SetTextFont(8, false))
        top = level - static_cast<float>(CurrentPicture->textHeight(text)) / 2;
    printRight(40, top, text, 8);
}

// The rounded value scale with its twelve labels; returns the units per value.
float valueScale(const int16_t* values, int count)
{
    const RoundedScale s = roundedValueScale(values, count);
    for (int i = 0; i <= 11; ++i)
        scaleLabel(i, QString::number(static_cast<int64_t>(i) * s.step));
    return s.scale;
}

QString numberText(float value) { return ShortText(value); }

void frequencyTitle() { PrintVerticalTitle(4, 160, QStringLiteral("Frequency"), Black); }

void densityFormula()
{
    PrintFraction(200, 40, 8, QStringLiteral("Frequency density"), Black, -1,
                  QStringLiteral("Frequency of class interval"), QStringLiteral("Width of class interval (x2 - x1)"),
                  0);
}

// The number of a grid caption as a single; a reading beyond the single
// range fails, and the value it would give stays as it was.
std::optional<float> captionNumber(const QString& caption)
{
    const float value = ToSingle(LeadingNumber(caption));
    return finite(value) ? std::optional<float>(value) : std::nullopt;
}

// x2 - x1 of row 0's captions; 0 when a reading fails.
float rowZeroDifference(const StatsTable& t)
{
    const auto x1 = captionNumber(t.values[0]);
    const auto x2 = captionNumber(t.values1[0]);
    const float difference = x1 && x2 ? *x2 - *x1 : 0.0f;
    return finite(difference) ? difference : 0.0f;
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
    s.scale = 370.0f / static_cast<float>(divisor);
    return s;
}

int16_t categoryLabelSize(int16_t lastRow)
{
    return lastRow <= 10 ? 8 : 6;
}

UnequalClasses unequalClasses(const StatsTable& table)
{
    UnequalClasses c;
    c.densities = table.frequencies;
    for (int i = 0; i < table.rows(); ++i) {
        const float width = table.classEnds[i] - table.classStarts[i] + 1;
        c.widths[i] = width;
        const float total = static_cast<float>(roundHalfEven(c.totalWidth + width));
        if (finite(total))
            c.totalWidth = total;
        if (width != 0) {
            if (const auto density = toInt16(roundHalfEven(table.frequencies[i] / width)))
                c.densities[i] = *density;
        }
    }
    return c;
}

FiveValues fiveValues(const StatsTable& table)
{
    FiveValues v;
    for (int i = 0; i < table.rows(); ++i)
        v.total += table.frequencies[i];
    const int32_t listSize = toInt32(roundHalfEven(v.total)).value_or(0);
    QVector<float> obs(std::max(listSize, 0) + 1, 0.0f);
    const float half = (rowZeroDifference(table) + 1) / 2;
    // Each row lists its frequency's count of observations at its midpoint;
    // positions beyond the list are counted but not written.
    int64_t n = 0;
    for (int i = 0; i < table.rows(); ++i) {
        const double c = LeadingNumber(table.freq[i]);
        if (!(c >= 1))
            continue;
        const int64_t count = c > 1e9 ? int64_t(1e9) : static_cast<int64_t>(std::floor(c));
        const auto start = captionNumber(table.values[i]);
        const float midpoint = start ? *start + half : 0.0f;
        for (int64_t k = n + 1; k <= std::min<int64_t>(n + count, listSize); ++k)
            obs[static_cast<int>(k)] = midpoint;
        n += count;
    }
    v.count = static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
    // Positions are held to 1 or more: element 0 is no observation.
    auto at = [&](double position) {
        const auto index = toInt32(std::max(1.0, roundHalfEven(position)));
        return index && *index < obs.size() ? obs[*index] : 0.0f;
    };
    v.lowest = at(1);
    v.lowerQuartile = at(v.count * 0.25);
    v.median = at(v.count * 0.5);
    v.upperQuartile = at(v.count * 0.75);
    v.highest = at(v.count);
    return v;
}

QVector<PieSector> pieSectors(const StatsTable& table)
{
    // The total is held in 32 bits: 16 frequencies of up to 32767 fit.
    int32_t total = 0;
    for (int i = 0; i < table.rows(); ++i)
        total += table.frequencies[i];
    if (total == 0)
        total = 1;
    const float degrees = 360.0f / static_cast<float>(total);
    QVector<PieSector> sectors;
    int16_t a = 1;
    for (int i = 0; i < table.rows(); ++i) {
        const float sweep = table.frequencies[i] * degrees;
        int16_t e = toInt16(roundHalfEven(a + sweep)).value_or(a);
        PieSector s;
        s.start = i == 0 ? 0.001f : static_cast<float>(a);
        s.labelAngle = a + sweep / 2;
        if (e > 360)
            e = 360;
        s.end = e;
        sectors.append(s);
        a = e;
    }
    return sectors;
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
    const float scale = valueScale(t.frequencies.data(), t.rows());
    const float w = AxisLength / t.lastRow;
    categoryTicks(t.rows(), w, Black);
    printCentred(300, 427, QStringLiteral("Data Values x"), 8, 1);
    for (int i = 0; i < t.rows(); ++i) {
        const float x = OriginX + i * w;
        const float y = BaseY - t.frequencies[i] * scale;
        printCentred(x, 410, numberText(t.classStarts[i]), 8);
        if (i < t.lastRow)
            segment(x, y, OriginX + (i + 1) * w, BaseY - t.frequencies[i + 1] * scale, Red);
        DrawDot(x, y, Blue);
    }
}

void DrawGroupedFrequencyPolygon(StatsTable& t)
{
    frequencyTitle();
    const float scale = valueScale(t.frequencies.data(), t.rows());
    const float w = AxisLength / (t.lastRow + 1);
    const float half = w / 2;
    categoryTicks(t.rows(), w, Black);
    printCentred(300, 427, QStringLiteral("Class range x1 to x2."), 8, 1);
    const int16_t size = categoryLabelSize(t.lastRow);
    for (int i = 0; i < t.rows(); ++i) {
        const float x = OriginX + half + i * w;
        const float height = t.frequencies[i] * scale;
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
    const float scale = valueScale(t.frequencies.data(), t.rows());
    const float w = AxisLength / (t.lastRow + 1);
    categoryTicks(t.rows(), w, Black);
    printLeft(290, 427, QStringLiteral("Labels"), 8, 1);
    const int16_t size = categoryLabelSize(t.lastRow);
    for (int i = 0; i < t.rows(); ++i) {
        const float c = OriginX + w / 2 + i * w;
        printCentred(c, 410, t.values[i], size);
        bar(c - 7, 15, t.frequencies[i] * scale, DarkYellow, QStringLiteral("BF"));
    }
}

// ---- Histograms ----------------------------------------------------------------

void DrawHistogram(StatsTable& t)
{
    const float rowWidth = rowZeroDifference(t);
    const float width = rowWidth == 0 ? 1.0f : rowWidth;
    std::array<float, ArraySize> g{};
    float max = 0;
    for (int i = 0; i < t.rows(); ++i) {
        g[i] = captionNumber(t.freq[i]).value_or(0.0f);
        max = std::max(max, g[i]);
    }
    axes();
    const float step = max / 10;
    const float scale = 370.0f / (max == 0 ? 1.0f : max);
    for (int i = 0; i <= 11; ++i) {
        const float label = i * step / width;
        if (finite(label))
            scaleLabel(i, FormatNumber(label, 0));
    }
    const float w = AxisLength / (t.lastRow + 1);
    categoryTicks(t.rows(), w, White);
    printCentred(300, 427, QStringLiteral("Class range x1 to x2"), 8, 1);
    const int16_t size = categoryLabelSize(t.lastRow);
    for (int i = 0; i < t.rows(); ++i) {
        const float x = OriginX + i * w;
        printCentred(x, 410, numberText(t.classStarts[i]), size);
        bar(x, w, g[i] * scale, Yellow, QStringLiteral("BF"));
        bar(x, w, g[i] * scale, Black, QStringLiteral("B"));
    }
    const float lastEnd = t.rows() > 0 ? width + t.classStarts[t.lastRow] : NAN;
    if (finite(lastEnd))
        printCentred(OriginX + t.rows() * w, 410, numberText(lastEnd), size);
    if (rowWidth != 0) {
        densityFormula();
        PrintVerticalTitle(4, 110, QStringLiteral("Frequency Density"), Black);
    } else {
        PrintVerticalTitle(4, 140, QStringLiteral("Frequency"), Black);
    }
}

void DrawUnequalHistogram(StatsTable& t)
{
    const UnequalClasses c = unequalClasses(t);
    t.frequencies = c.densities;
    PrintVerticalTitle(4, 110, QStringLiteral("Frequency Density"), Black);
    axes();
    const float scale = valueScale(t.frequencies.data(), t.rows());
    const float w = AxisLength / t.lastRow;
    categoryTicks(t.rows(), w, White);
    printCentred(300, 427, QStringLiteral("Class range x1 to x2"), 8, 1);
    const int16_t size = categoryLabelSize(t.lastRow);
    float x = OriginX;
    for (int i = 0; i < t.rows(); ++i) {
        printCentred(x, 410, numberText(t.classStarts[i]), size);
        // Each bar takes its share of the 480 units by its width.
        float b = (w / 2) * c.widths[i] / (c.totalWidth / t.lastRow / 2);
        if (!finite(b))
            b = 0;
        const float height = t.frequencies[i] * scale;
        bar(x, b, height, Cyan, QStringLiteral("BF"));
        bar(x, b, height, Black, QStringLiteral("B"));
        x += b;
    }
    densityFormula();
}

// ---- Cumulative frequency polygon and box plot -------------------------------------

namespace {

// The box plot along the top, the median on x 300.
void drawBoxPlot(const StatsTable& t, const FiveValues& v)
{
    printLeft(150, 32, QStringLiteral("Box Plot diagram"), 8, 0, 1, DarkGreen);
    // Without observations k is infinite and every position taken from it
    // undefined: what stands there is left out, the rest is drawn.
    const float k = 1100 / (v.highest + v.upperQuartile + v.median + v.lowerQuartile + v.lowest);
    const float lo = k * v.lowest, q1 = k * v.lowerQuartile, md = k * v.median;
    const float q3 = k * v.upperQuartile, hi = k * v.highest;
    const float bl = 300 - (md - q1);
    const float br = bl + (q3 - q1);
    const float xl = bl - (q1 - lo);
    const float xh = br + (hi - q3);
    const QString lowerText = QStringLiteral("Lower Quartile") + SignedShortText(v.lowerQuartile);
    const QString upperText = QStringLiteral("Upper Quartile") + SignedShortText(v.upperQuartile);

    segment(bl, 70, xl, 70, DarkGreen);
    segment(xl, 60, xl, 100, DarkGrey);
    if (finite(xl))
        printCentred(xl, 103, QStringLiteral("Lowest value ") + t.values[0], 7, 0, DarkGrey);
    if (finite(bl) && finite(q3 - q1))
        DrawLine(0, bl, 50, 0, q3 - q1, 40, DarkGreen, QStringLiteral("B"));
    if (finite(bl))
        printRight(bl, 93, lowerText, 7, DarkGrey);
    DrawLine(2, 300, 103, 0, 0, -55, DarkGrey);
    printCentred(300, 106, QStringLiteral("Median") + SignedShortText(v.median), 7, 0, DarkGrey);
    segment(br, 70, xh, 70, DarkGreen);
    if (finite(br))
        printLeft(br, 93, upperText, 7, 0, 0, DarkGrey);
    segment(xh, 60, xh, 100, DarkGrey);
    if (finite(xh))
        printCentred(xh, 103, QStringLiteral("Highest value ") + t.values1[t.lastRow], 7, 0, DarkGrey);
}

void drawCumulativeTable(const StatsTable& t)
{
    printLeft(350, 139, QStringLiteral("Cumulative Frequency"), 8, 0, 1);
    float total = 0;
    for (int i = 0; i < RowCount; ++i) {
        total += t.frequencies[i];
        const float y = 158 + 15 * i;
        printRight(370, y, numberText(total), 8);
        printLeft(390, y, QStringLiteral("<="), 10);
        printLeft(410, y, numberText(t.classEnds[i]), 8);
    }
}

void drawSummary(const StatsTable& t, const FiveValues& v)
{
    printLeft(460, 250, QStringLiteral("Lowest value = ") + t.values[0], 8);
    printLeft(460, 270, QStringLiteral("Lower Quartile =") + SignedShortText(v.lowerQuartile), 8);
    printLeft(460, 290, QStringLiteral("Median =") + SignedShortText(v.median), 8);
    printLeft(460, 310, QStringLiteral("Upper Quartile =") + SignedShortText(v.upperQuartile), 8);
    printLeft(460, 330, QStringLiteral("Highest value = ") + t.values1[t.lastRow], 8);
}

} // namespace

void DrawCumulativePolygon(StatsTable& t)
{
    if (t.rows() == 0)
        return;
    std::array<float, ArraySize> cumulative{};
    float running = 0;
    for (int i = 0; i < t.rows(); ++i) {
        running += t.frequencies[i];
        cumulative[i] = running;
    }
    const FiveValues v = fiveValues(t);
    drawBoxPlot(t, v);

    const float k2 = 350 / v.total;
    printLeft(5, 2, QStringLiteral("Cumulative Frequency"), 8, 1);
    axes("c0 d370 r520");
    const float step = v.total / 10;
    for (int i = 0; i <= 10; ++i)
        printRight(45, 395 - 37 * i, FormatNumber(i * step, 0), 8);
    const float w = AxisLength / t.lastRow;
    const int16_t size = categoryLabelSize(t.lastRow);
    for (int i = 0; i < t.rows(); ++i) {
        const float x = OriginX + i * w;
        const float y = BaseY - cumulative[i] * k2;
        printCentred(x, 410, numberText(t.classEnds[i]), size);
        if (i < t.lastRow)
            segment(x, y, x + w, BaseY - cumulative[i + 1] * k2, Red);
        DrawLine(0, x, BaseY, 0, 0, 5, Black);
        if (finite(y))
            DrawDot(x, y, Blue);
    }
    printCentred(300, 427, QStringLiteral("Class range x1 to x2"), 8, 1);
    drawCumulativeTable(t);
    drawSummary(t, v);
}

// ---- Pie chart ---------------------------------------------------------------------

void DrawPieChart(StatsTable& t)
{
    constexpr float CentreX = 300, CentreY = 220, Radius = 180;
    const QVector<PieSector> sectors = pieSectors(t);
    for (int i = 0; i < sectors.size(); ++i) {
        const PieSector& s = sectors[i];
        // The label anchor: the end of an invisible radius 200 long.
        DrawLineAtAngle(0, CentreX, CentreY, 200, s.labelAngle, White, 0);
        if (CurrentPicture) {
            const float lx = static_cast<float>(roundHalfEven(CurrentPicture->currentX() - TextOffsetX));
            const float ly = static_cast<float>(roundHalfEven(CurrentPicture->currentY()));
            printCentred(lx, ly - 7, t.values[i], 7);
            printCentred(lx, ly + 7, QString::number(t.frequencies[i]), 7);
        }
        // A sector without angle is not drawn (it would be a whole circle).
        if (s.end != s.start)
            DrawCircle(-4, CentreX, CentreY, Radius, i, s.start * RadiansPerDegree, s.end * RadiansPerDegree, 1.0f);
    }
    DrawCircle(0, CentreX, CentreY, Radius, Black);
}

} // namespace stats
