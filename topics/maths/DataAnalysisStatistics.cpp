#include "topics/maths/DataAnalysis.h"
#include "topics/maths/TypedTexts.h"

#include "library/BoxPlotTexts.h"
#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "shell/ActiveFormScope.h"
#include "shell/ChartFilling.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"

#include <algorithm>
#include <cmath>
#include <optional>

using worked::fraction;
using worked::label;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Squared = QStringLiteral("\u00B2");
constexpr double Spread = 1.3; // column spacing factor of the quartile and seasonality tables

QString plain(double value)
{
    return StandardText(value);
}

// A value to the hundredth the tables print; a speck below nothing is 0,
// not -0.
double toHundredths(double value)
{
    return static_cast<double>(roundHalfEven(static_cast<double>(value) * 100) / 100) + 0.0;
}

QString two(double value)
{
    return StandardText(toHundredths(value));
}

QString fmt(double value)
{
    return FormatNumber(value, 0);
}

int16_t nearestInt16(double value)
{
    return clampToInt16(roundHalfEven(value));
}

int16_t spread(int b)
{
    return nearestInt16(static_cast<double>(Spread * static_cast<double>(b)));
}

void right(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 size = 8, bool bold = false)
{
    int16_t flag = bold ? -1 : 0;
    PrintTextRightAligned(x, y, text, colour, size, flag);
}

// Draws on the graph window's caption strip and puts the drawing state back.
class GraphStrip {
public:
    explicit GraphStrip(PictureBox* strip)
        : m_picture(CurrentPicture), m_offsetX(TextOffsetX), m_scaleY(TextScaleY), m_zoom(TextSizeIncrease)
    {
        CurrentPicture = strip;
        TextOffsetX = 0;
        TextScaleY = 1;
        TextSizeIncrease = 0; // the legend keeps its size at every zoom
    }
    ~GraphStrip()
    {
        CurrentPicture = m_picture;
        TextOffsetX = m_offsetX;
        TextScaleY = m_scaleY;
        TextSizeIncrease = m_zoom;
    }
    GraphStrip(const GraphStrip&) = delete;
    GraphStrip& operator=(const GraphStrip&) = delete;

private:
    PictureBox* m_picture;
    int16_t m_offsetX;
    double m_scaleY;
    double m_zoom;
};

Plotform* graphWindow()
{
    return dynamic_cast<Plotform*>(shell::referWindow(QStringLiteral("Plotform")));
}

} // namespace

void DataAnalysis::quartileMethod(int16_t x)
{
    label(x, 255, QStringLiteral("1. Determine range of statistical values."), Brown, true);
    label(x, 270, QStringLiteral("2. Arrange data into descending order."), Brown, true);
    label(x, 285, QStringLiteral("3. Divide range of values into four equal parts."), Brown, true);
    label(x, 300, QStringLiteral("4. Position quartile divisions from lower number end."), Brown, true);
}

void DataAnalysis::DrawQuartiles()
{
    const QString range = QStringLiteral("Random data values. Range ") + plain(MinRange) + QStringLiteral(" to ")
                          + plain(MaxRange) + QStringLiteral(".");
    const bool listView = ValuesArranged != 0;
    if (ShellHost* host = shellHost())
        host->setToolbarButtonVisible(4, !listView);
    if (listView) {
        quartileMethod(-20);
        label(20, 10, range, LightBlue, true);
        for (int i = 0; i < 48; ++i)
            right(100 + 50 * (i / 16), 30 + 10 * (i % 16), QString::number(m_drawnOrder[static_cast<std::size_t>(i)]),
                  Red);
        label(360, 200, QStringLiteral("Data sorted into descending order."), Red, true);
        for (int i = 0; i < 48; ++i)
            right(400 + 50 * (i / 16), 30 + 10 * (i % 16), QString::number(DataValues[static_cast<std::size_t>(i)]),
                  Brown);
        return;
    }
    label(160, 10, range, LightBlue, true, 10);
    DrawLine(0, 15, 200, 0, 560, 0, Black);
    label(5, 50, QStringLiteral("Largest value."), LightRed);
    label(492, 50, QStringLiteral("Smallest value."), LightRed);
    const char* titles[] = {"Upper quartile.", "Upper middle quartile.", "Lower middle quartile.", "Lower quartile."};
    const int titleX[] = {35, 137, 249, 370};
    const int firstX[] = {15, 127, 239, 350};
    const int divisions[] = {122, 234, 346, 458};
    for (int g = 0; g < 4; ++g) {
        // The middle titles start just after the division line before them,
        // so that they end before the next one.
        const int16_t x = g == 1 || g == 2 ? nearestInt16(Spread * static_cast<double>(divisions[g - 1]) + 4)
                                           : spread(titleX[g]);
        label(x, 205, QString::fromUtf8(titles[g]), g + 1);
        DrawLine(4, Spread * static_cast<double>(divisions[g]), 30, 0, 0, 200, LightCyan);
    }
    for (int g = 0; g < 4; ++g) {
        int16_t x = spread(firstX[g]);
        for (int k = 0; k < 12; ++k) {
            label(x, 71 + 10 * k, QString::number(DataValues[static_cast<std::size_t>(12 * g + k)]), g + 1);
            DrawLine(0, x, 83 + 10 * k, -1, x, 197, ButtonFace);
            x = nearestInt16(x + static_cast<double>(Spread * 8));
        }
    }
    quartileMethod(20);

    CalculationsPage page(*this, 148);
    const char* names[] = {"Upper inter-quartile range ", "Upper middle inter-quartile range ",
                           "Lower middle inter-quartile range ", "Lower inter-quartile range "};
    for (int g = 0; g < 4; ++g)
        label(10, 25 + 25 * g,
              QString::fromUtf8(names[g]) + plain(DataValues[static_cast<std::size_t>(12 * g)]) + QStringLiteral(" to ")
                  + plain(DataValues[static_cast<std::size_t>(12 * g + 11)]),
              g + 1);
}

void DataAnalysis::DrawCumulativeFrequency()
{
    const double r = MaxRange;
    // The polygon panel (with its shadow) covers the middle of the grid.
    const QRectF panel((125 + 65), 5 * TextScaleY, 303, 212 * TextScaleY);
    for (int i = 0; i < 300; ++i) {
        const QString text = QString::number(GridValues[static_cast<std::size_t>(i)]);
        const int16_t x = static_cast<int16_t>(-20 + 40 * (i / 20));
        const int16_t y = static_cast<int16_t>(10 + 10 * (i % 20));
        if (!underPanel(panel, x, y, text, 8, false, true))
            right(x, y, text, Grey);
    }
    label(120, 230, QStringLiteral("Total of 1000 random values between 0 and ") + plain(r), LightBlue);

    // The box plot: the five statistics scaled to add up to about 1100, the
    // median at x 230.
    const int16_t lo = DataValues[1], q1 = DataValues[250], md = DataValues[500], q3 = DataValues[750],
                  hi = DataValues[1000];
    const int sum = lo + q1 + md + q3 + hi;
    // A plot of little spread would scale its few units far past the
    // picture's sides: the ends stay within 270 units either side of the
    // median.
    double scale = sum > 0 ? 1100.0 / static_cast<double>(sum) : 0.0;
    if (md > lo)
        scale = std::min(scale, 270.0 / static_cast<double>(md - lo));
    if (hi > md)
        scale = std::min(scale, 270.0 / static_cast<double>(hi - md));
    auto p = [scale](int16_t v) { return nearestInt16(static_cast<double>(v * scale)); };
    auto at = [&](int16_t v) { return static_cast<int16_t>(p(v) - p(md) + 230); };
    label(-50, 235, QStringLiteral("Box Plot diagram"), Green, false, 8, 1);
    DrawLine(0, at(q1), 270, -1, at(lo), 270, Green);
    DrawLine(0, at(lo), 260, 0, 0, 40, Grey);
    DrawLine(0, at(q1), 250, 0, p(q3) - p(q1), 40, Green, QStringLiteral("B"));
    DrawLine(2, 230, 300, 0, 0, -55, Grey);
    DrawLine(0, at(q3), 270, -1, at(hi), 270, Green);
    DrawLine(0, at(hi), 260, 0, 0, 40, Grey);
    // The statistics' names placed round the plot as the statistics
    // editor's box plot places them, inside the picture and clear of its
    // texts.
    const double pictureHeight = (CurrentPicture ? CurrentPicture->scaleHeight() : 405) / TextScaleY;
    boxplot::Placer placer;
    placer.keepWithin(QRectF(-TextOffsetX + 2, 0, CurrentPicture ? CurrentPicture->scaleWidth() - 4 : 697,
                             pictureHeight));
    placer.addPrintedTexts();
    const boxplot::Plot plot{.lowest = static_cast<double>(at(lo)), .lowerQuartile = static_cast<double>(at(q1)),
                             .median = 230, .upperQuartile = static_cast<double>(at(q3)),
                             .highest = static_cast<double>(at(hi)), .boxTop = 250, .boxBottom = 290, .whiskerY = 270,
                             .markerTop = 260, .markerBottom = 300, .medianTop = 245, .medianBottom = 300};
    const boxplot::Texts texts = {QStringLiteral("Lowest value") + plain(lo), QStringLiteral("Lower Quartile") + plain(q1),
                                  QStringLiteral("Median") + plain(md), QStringLiteral("Upper Quartile") + plain(q3),
                                  QStringLiteral("Highest value") + plain(hi)};
    const boxplot::Corners corners = boxplot::placeTexts(plot, texts, pictureHeight, placer);
    for (int i = 0; i < boxplot::TextCount; ++i) {
        if (corners[i])
            PrintText(static_cast<double>(corners[i]->x()), static_cast<double>(corners[i]->y()), texts[i], Grey, 7, 0);
    }

    {
        CalculationsPage page(*this, 200);
        label(10, 25, QStringLiteral("Class Interval."), Blue);
        label(140, 25, QStringLiteral("Frequency."), LightBlue);
        label(240, 25, QStringLiteral("Cumulative Frequency."), Green);
        int running = 0;
        for (int k = 1; k <= 10; ++k) {
            const int16_t y = 12 * k + 35;
            right(65, y, plain(ClassLowerLimits[k]) + QStringLiteral("  to "), Blue);
            right(110, y, plain(ClassUpperLimits[k]), Blue);
            right(180, y, plain(ValueCounts[k]), LightBlue);
            right(270, y, plain(ValueCounts[k]) + QStringLiteral(" + "), Red);
            right(315, y, plain(static_cast<double>(running)), Red);
            running += ValueCounts[k];
            label(325, y, QStringLiteral("="), Red);
            right(375, y, plain(static_cast<double>(running)), Green);
        }
    }

    // The polygon on a raised panel over the grid.
    TextOffsetX = 65;
    DrawLine(0, 128, 7, 0, 300, 210, Grey, QStringLiteral("BF"));
    DrawLine(0, 125, 5, 0, 300, 210, ButtonFace, QStringLiteral("BF"));
    DrawLine(0, 200, 195, -1, 400, 195, Black);
    DrawLine(0, 200, 195, -1, 200, 25, Black);
    label(137, 10, QStringLiteral("Cumulative Frequency Polygon."), Red);
    label(250, 200, QStringLiteral("Statistical Values"), Blue);
    label(127, 100, QStringLiteral("Cumulative"), Green);
    label(127, 115, QStringLiteral("Frequency."), Green);
    // The axes' figures at their values: the range's ends centred under x
    // 200 and 400, the frequency's 0 level with its axis' foot.
    PrintTextCentred(200, 197, QStringLiteral("0"), Blue, 8, 0);
    PrintTextCentred(400, 197, plain(r).trimmed(), Blue, 8, 0);
    const QSizeF zeroSize = clearplace::textSize(QStringLiteral("0"));
    label(nearestInt16(194 - zeroSize.width()), nearestInt16(195 - zeroSize.height() / 2), QStringLiteral("0"), Green);
    const int total = CumulativeFrequencies[10];
    if (total <= 0 || r <= 0)
        return;
    // The last class's point at the axis's top (y 25), clear of the title
    // above it even where a narrow range reaches every value early.
    // Each running total stands at its class's upper boundary (the axis
    // runs from 0 at x 200 to the range at x 400, ten classes of 20 units),
    // the polygon starting from 0 at the first class's lower boundary.
    const double v = 170.0 / static_cast<double>(total);
    // A round value of the frequency axis below the title, its tick at its
    // height and its text centred on the tick.
    constexpr int AxisValue = 900;
    const double tickY = 195 - AxisValue * v;
    DrawLine(0, 196, tickY, 0, 4, 0, Green);
    const QString axisText = plain(AxisValue);
    const QSizeF axisSize = clearplace::textSize(axisText);
    label(nearestInt16(194 - axisSize.width()), nearestInt16(tickY - axisSize.height() / 2), axisText, Green);
    auto pointY = [&](int k) { return 195 - CumulativeFrequencies[static_cast<std::size_t>(k)] * v; };
    auto pointX = [](int k) { return static_cast<double>(200 + 20 * k); };
    DrawLine(0, 200, 195, -1, pointX(1), pointY(1), LightMagenta);
    for (int k = 2; k <= 10; ++k)
        DrawLine(-3, 0, 0, 0, pointX(k), pointY(k), LightRed);
    DrawDot(200, 195, LightRed);
    for (int k = 1; k <= 10; ++k)
        DrawDot(static_cast<int16_t>(pointX(k)), nearestInt16(pointY(k)), LightRed);
}

void DataAnalysis::DrawEvenDistribution()
{
    const bool rounded = ShowRoundedValues != 0;
    const double low = LowerValue;
    const double high = UpperValue;
    DrawDot(-30, rounded ? 297 : 282, Cyan);
    // The limits as typed end before the scale's numbers (right-aligned at
    // 97): long ones move left, then print smaller.
    const QStringList limits = {QStringLiteral("Lower Value = ") + typedtext::decimal(low),
                                QStringLiteral("Upper Value = ") + typedtext::decimal(high)};
    constexpr int16_t ScaleNumbers = 83;
    const int16_t limitsX = FitBefore(-70, WidestText(limits, 8, true), ScaleNumbers);
    const int16_t limitsSize = FitSizeBefore(limitsX, limits, ScaleNumbers, 8, true, 6);
    label(limitsX, 60, limits[0], Blue, true, limitsSize);
    label(limitsX, 40, limits[1], Red, true, limitsSize);
    label(-20, 275, QStringLiteral("(upper value - lower value) ") + Times + QStringLiteral(" RND + lower value = n"),
          LightRed, true);
    label(-20, 290,
          QStringLiteral("(upper value + 1 - lower value) ") + Times + QStringLiteral(" RND + lower value = n"),
          LightBlue, true);
    label(0, 303, QStringLiteral("Includes both end points for rounded down values."), Grey, false, 6);
    label(380, 20, QStringLiteral("20 Random Data Values"), LightRed, true);
    label(60, 150, QStringLiteral("n"), Black);
    label(435, 170, QStringLiteral("Values"), Black);
    for (int k = 1; k <= 21; ++k) {
        // The scale's numbers end a little short of their grid lines, so
        // that they stay clear of them at every window size.
        right(97, 40 + 10 * k, QString::number(55 - 5 * k), Black, 6);
        DrawLine(0, 100, 45 + 10 * k, 0, 330, 0, ButtonFace);
    }
    std::array<double, 21> n{};
    for (int i = 1; i <= 20; ++i) {
        const double r = RandomValues[i];
        n[i] = rounded ? static_cast<double>(std::floor(low + (high + 1 - low) * r)) : low + (high - low) * r;
        // Numbered under the scale, where neither a grid line nor a point
        // can cross the numbers.
        label(97 + 15 * i, 258, QString::number(i), Black, false, 6);
        DrawDot(100 + 15 * i, nearestInt16(155 - 2.0 * n[i]), rounded ? LightBlue : LightRed);
    }

    // Each random number is printed with all its figures: rounded to two
    // places (.83 for .8346) the line would not give its own result; the
    // limits as typed.  A
    // rounded value is the whole number at or below, worked through the one
    // worked-step function from the values the window holds, so that it
    // says Int and gives the value drawn.
    // The results stand in one column after the longest line.
    std::array<QString, 21> formulas;
    std::array<QString, 21> results;
    const worked::Format signedWhole = [](double value) {
        return (value < 0 ? QStringLiteral("-") : QStringLiteral("+")) + fmt(std::fabs(value));
    };
    const worked::Format random = [](double value) { return StandardText(value); };
    for (int i = 1; i <= 20; ++i) {
        if (rounded) {
            const worked::StepTexts s = worked::step(
                {worked::typed(high), worked::typed(low), {RandomValues[i], random}},
                [](const double* v) { return std::floor((v[0] + 1 - v[1]) * v[2] + v[1]); }, n[i], signedWhole);
            formulas[i] = QStringLiteral("Int((") + s.operands[0] + QStringLiteral(" + 1 - ") + s.operands[1]
                          + QStringLiteral(" ) ") + Times + QStringLiteral(" ") + s.operands[2] + QStringLiteral(" + ")
                          + s.operands[1] + QStringLiteral(")");
            results[i] = s.result;
        } else {
            const double drawn = (static_cast<double>(high) - low) * RandomValues[i] + low;
            const worked::StepTexts s = worked::step(
                {worked::typed(high), worked::typed(low), {RandomValues[i], random}},
                [](const double* v) { return (v[0] - v[1]) * v[2] + v[1]; }, drawn, signedWhole);
            formulas[i] = QStringLiteral("(") + s.operands[0] + QStringLiteral(" - ") + s.operands[1]
                          + QStringLiteral(" ) ") + Times + QStringLiteral(" ") + s.operands[2] + QStringLiteral(" + ")
                          + s.operands[1];
            results[i] = s.result;
        }
    }
    CalculationsPage page(*this, 347);
    QStringList formulaTexts;
    QStringList resultTexts;
    for (int i = 1; i <= 20; ++i) {
        formulaTexts << formulas[i];
        resultTexts << results[i];
    }
    // The results stand in a column as wide as the longest, so that none
    // runs back into its "="; the rows print a size or two smaller where
    // long limits would carry that column past the page's right edge.
    const QString equalsText = QStringLiteral(" = ");
    int16_t size = worked::TextSize;
    int longest = 0;
    int column = 0;
    for (;; --size) {
        longest = 10 + WidestText(formulaTexts, size, false);
        column = std::max(rounded ? 40 : 60, WidestText(resultTexts, size, false) + 6);
        if (longest + 10 + WidestText({equalsText}, size, false) + column <= PictureRightEdge(4) || size <= 5)
            break;
    }
    for (int i = 1; i <= 20; ++i) {
        const int16_t y = 20 + 15 * (i - 1);
        worked::label(10, y, formulas[i], worked::CalcColour, false, size);
        const int16_t equals = worked::label(longest + 10, y, equalsText, worked::CalcColour, false, size);
        right(equals + column, y, results[i], worked::CalcColour, size);
    }
}

void DataAnalysis::DrawSampling()
{
    const Sampling s = sampling();
    const int n = std::clamp(static_cast<int>(ValueCount), 0, 24);
    label(10, 5, QStringLiteral("Sales at each shop."), Black, true);
    for (int i = 1; i <= std::min(n, 10); ++i) {
        const int16_t y = 12 * i + 10;
        label(0, y, QStringLiteral("Shop No."), Red);
        right(70, y, QString::number(i), Red);
        label(80, y, QStringLiteral("sold"), Blue);
        right(123, y, QString::number(ShopSales[i]), Blue);
    }
    if (n > 10)
        label(10, 142, QStringLiteral("more ..."), Red);
    DrawDeviationRange(340, 175, 36, LightBlue, QStringLiteral("1"));
    DrawDeviationRange(302, 190, 74, Brown, QStringLiteral("2"));
    DrawDeviationRange(258, 205, 120, Cyan, QStringLiteral("3"));
    label(300, 30, QStringLiteral("Normal Distribution Curve"), LightBlue, true);
    // Without a spread the whole area counts as within the tolerance.
    const double boundary = s.defined ? 50 - (50.0 / 30) * 10 * s.p : 0.0;
    DrawNormalCurve(150, LightBlue, boundary);
    label(10, 170, QStringLiteral("No shops sampled = ") + fmt(ValueCount), Red);
    // The tolerance as typed (0.30001, not 0.30).
    label(10, 185, QStringLiteral("tolerance = ") + typedtext::number(Tolerance) + QStringLiteral(" item(s)"), Brown);
    label(10, 200, QStringLiteral("average sales = ") + fmt(s.mean) + QStringLiteral(" \u00B1") + typedtext::number(Tolerance),
          Green);
    int16_t flag = 0;
    PrintSquareRootFraction(415, 285, 10, QString(), LightRed, 0, QStringLiteral("\u03A3 (X - \u00B5)") + Squared,
                            QStringLiteral("N"), flag);
    label(310, 278, QStringLiteral("Standard Deviation"), LightRed, false, 7);
    label(352, 290, QStringLiteral("of sample = "), LightRed, false, 7);
    label(510, 225, QStringLiteral("X = sold at individual shop"), Black, false, 7);
    label(510, 240, QStringLiteral("\u00B5 = average sales all shops"), Black, false, 7);
    label(510, 255, QStringLiteral("N = No. shops sampled"), Black, false, 7);
    fraction(15, 275, QStringLiteral("P"), LightBlue, true, QStringLiteral("tolerance ") + Times + QStringLiteral(" \u221AN"),
             QStringLiteral("Standard Deviation"));
    const QString probability = s.defined ? s.probability : QStringLiteral("undefined");
    label(10, 300, QStringLiteral("Probability (fractional area under curve) = ") + probability, LightBlue);

    // The rows are worked from the true values, their operands printed with
    // the figures that give the printed result (1 × 2.236 / 2.561 = 0.87,
    // where 2.24 / 2.56 would give 0.88).
    const worked::Format plain = [](double v) { return fmt(v); };
    const double rootN = std::sqrt(static_cast<double>(n));
    const worked::StepTexts sdStep =
        n > 0 ? worked::step({worked::Operand(s.trueSumSquares, plain), worked::Operand(n, plain)},
                             [](const double* v) { return std::sqrt(v[0] / v[1]); }, s.trueSd, plain)
              : worked::StepTexts::failed({fmt(s.sumSquares), fmt(ValueCount)}, fmt(s.sd));
    const worked::StepTexts pStep =
        s.defined ? worked::step({worked::typed(Tolerance, plain), worked::Operand(rootN, plain),
                                  worked::Operand(s.trueSd, plain)},
                                 [](const double* v) { return v[0] * v[1] / v[2]; }, s.trueP, plain)
                  : worked::StepTexts::failed({fmt(Tolerance), fmt(static_cast<double>(rootN)), fmt(s.sd)},
                                       QStringLiteral("undefined"));

    CalculationsPage page(*this, 167);
    PrintSquareRootFraction(10, 30, 8, QStringLiteral("Standard Deviation"), worked::CalcColour, -1,
                            sdStep.operands[0], sdStep.operands[1], flag);
    worked::calcText(worked::printEnd() + 10, 30, QStringLiteral(" = ") + sdStep.result);
    worked::calcFraction(10, 65, QStringLiteral("P"), true,
                         pStep.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ") + pStep.operands[1],
                         pStep.operands[2], QStringLiteral(" = ") + pStep.result);
    if (s.defined)
        worked::calcText(10, 95, QStringLiteral("Using table data for 'P' = 2 ") + Times + QStringLiteral(" ")
                                     + SignificantText(0.5 - s.tail, 4) + QStringLiteral(" ") + Times
                                     + QStringLiteral(" 100 = ")
                                     + fmt((0.5 - s.tail) * 2 * 100));
    worked::calcText(10, 125, QStringLiteral("Probability of sample same as population. = ") + probability);
}

void DataAnalysis::DrawCorrelation()
{
    const Correlation c = correlation();
    const int n = std::clamp(static_cast<int>(ValueCount), 0, 24);
    struct Column {
        int16_t headX;
        const char* head;
        int16_t endX;
        int32_t colour;
    };
    static const Column Columns[] = {{100, "X", 115, Blue},          {160, "Y", 175, Green},
                                     {220, "X\u00B2", 235, Cyan},    {280, "Y\u00B2", 295, Red},
                                     {335, "X \u00D7 Y", 365, Magenta}, {400, "X + Y", 430, Black},
                                     {460, "(X + Y)\u00B2", 493, Black}};
    // The scatter panel (with its shadow) in picture units; what it would
    // cover is left out while it shows.
    const bool scatter = ShowScatter != 0;
    const QRectF panel = scatter ? QRectF(150 + 65, 80 * TextScaleY, 352, 232 * TextScaleY) : QRectF();
    auto text = [&](int16_t x, int16_t y, const QString& t, int32_t colour, bool bold, bool rightAligned) {
        if (underPanel(panel, x, y, t, 8, bold, rightAligned))
            return;
        if (rightAligned)
            right(x, y, t, colour, 8, bold);
        else
            label(x, y, t, colour, bold);
    };
    text(3, 20, QStringLiteral("Variable Pair"), LightRed, true, false);
    for (const Column& column : Columns)
        text(column.headX, 20, QString::fromUtf8(column.head), column.colour, true, false);
    const int rows = std::min(n, 10);
    for (int j = 1; j <= rows; ++j) {
        const double x = DataSeries1[j];
        const double y = DataSeries2[j];
        const double cells[7] = {x, y, x * x, y * y, x * y, x + y, (x + y) * (x + y)};
        const int16_t rowY = static_cast<int16_t>(12 * j + 25);
        text(40, rowY, QString(QChar(64 + j)), LightRed, true, false);
        for (int i = 0; i < 7; ++i)
            text(Columns[i].endX, rowY, two(cells[i]), Columns[i].colour, false, true);
    }
    int counter = rows + 1;
    if (n > 10) {
        counter = rows + 2;
        text(40, static_cast<int16_t>(12 * counter + 15), QStringLiteral("more ..."), LightRed, false, false);
    }
    DrawPointerMark(46, 12 * counter + 37, LightRed);
    const double sums[7] = {c.sumX, c.sumY, c.sumX2, c.sumY2, c.sumXY, c.sumXplusY, c.sumXplusY2};
    for (int i = 0; i < 7; ++i)
        text(Columns[i].endX, static_cast<int16_t>(12 * counter + 35), fmt(sums[i]), Columns[i].colour, false, true);
    // r is a coefficient read to three decimals, not a number a later step
    // works with: a small r keeps that width beside its fraction.
    const QString rText = !c.defined                ? QStringLiteral("undefined")
                          : std::fabs(c.r) < 0.1 ? (c.r < 0 ? QStringLiteral("(-") + ThreeDecimalText(-c.r) + QLatin1Char(')')
                                                               : ThreeDecimalText(c.r))
                                                  : fmt(c.r);
    TextOffsetX = 0;
    int16_t flag = 0;
    if (!scatter) {
        PrintFractionOverRoot(20, 250, 8, QStringLiteral("r"), LightBlue, -1,
                              QStringLiteral("(N ") + Times + QStringLiteral(" SUM(X ") + Times
                                  + QStringLiteral(" Y)) - (SUM(X) ") + Times + QStringLiteral(" SUM(Y))"),
                              QStringLiteral("(N ") + Times + QStringLiteral(" SUM(X\u00B2) - (SUM(X))\u00B2) ")
                                  + Times + QStringLiteral(" (N ") + Times
                                  + QStringLiteral(" SUM(Y\u00B2) - (SUM(Y))\u00B2)"),
                              flag);
        label(worked::printEnd() + 10, 250, QStringLiteral(" = ") + rText, LightBlue);
    }
    text(20, 283, QStringLiteral("Check."), Black, false, false);
    text(33, 300,
         QStringLiteral("SUM(X) + SUM(Y) = SUM(X + Y) and SUM(X)\u00B2 + SUM(Y)\u00B2 + 2 ") + Times
             + QStringLiteral(" SUM(X ") + Times + QStringLiteral(" Y) = SUM(X + Y)\u00B2"),
         Black, false, false);
    TextOffsetX = 65;
    if (!underPanel(panel, 385, 220, QStringLiteral("Sum of values"), 8, false, false)) {
        DrawPointerMark(393, 223, Brown);
        label(398, 220, QStringLiteral("Sum of values"), Brown);
    }
    text(385, 235, QStringLiteral("N = No. pairs of observations"), Brown, false, false);
    text(385, 250, QStringLiteral("r is the correlation coefficient"), Brown, false, false);
    text(385, 265, QStringLiteral("when r = 1 there is a linear relationship,"), Brown, false, false);
    text(385, 280, QStringLiteral("and where r = 0 the values are random."), Brown, false, false);
    if (scatter) {
        DrawLine(0, 150, 80, 0, 350, 230, LightCyan, QStringLiteral("BFS"));
        // The axes meet at (180, 290), the origin: 8 units per X unit and
        // 16 per 3 Y units.  Each figure stands at its tick (the Y figures'
        // middles level with theirs) and each pair at its value.
        constexpr double OriginX = 180, OriginY = 290, PerX = 8, PerY = 16.0 / 3;
        DrawCommands(OriginX, 100, QStringLiteral("c0 d190, r300"));
        label(153, 190, QStringLiteral("Y"), Green);
        label(320, 299, QStringLiteral("X"), Blue);
        for (int k = 12; k >= 0; --k)
            right(177, static_cast<int16_t>(OriginY - 5 - 16 * k), QString::number(3 * k), Grey, 7);
        for (int k = 0; k <= 12; ++k)
            PrintTextCentred(static_cast<int16_t>(OriginX + 24 * k), 290, QString::number(3 * k), Grey, 7, 0);
        for (int i = 1; i <= n; ++i)
            DrawCircle(-2, OriginX + PerX * DataSeries1[i], OriginY - PerY * DataSeries2[i], 2, LightRed);
    }

    CalculationsPage page(*this, 167);
    const QString nText = fmt(static_cast<double>(n));
    PrintFractionOverRoot(10, 35, 8, QStringLiteral("r"), worked::CalcColour, -1,
                          QStringLiteral("(") + nText + QStringLiteral(" ") + Times + QStringLiteral(" ") + fmt(c.sumXY)
                              + QStringLiteral(") - ( ") + fmt(c.sumX) + QStringLiteral(" ") + Times
                              + QStringLiteral(" ") + fmt(c.sumY) + QStringLiteral(") "),
                          QStringLiteral("((") + nText + QStringLiteral(" ") + Times + QStringLiteral(" ")
                              + fmt(c.sumX2) + QStringLiteral(") - ") + fmt(c.sumX) + QStringLiteral(" \u00B2) ")
                              + Times + QStringLiteral(" ((") + nText + QStringLiteral(" ") + Times
                              + QStringLiteral(" ") + fmt(c.sumY2) + QStringLiteral(") - ") + fmt(c.sumY)
                              + QStringLiteral("\u00B2)"),
                          flag);
    // The coefficient follows the fraction, or stands under its right end
    // where long sums leave it no room on the page.
    const QString coefficient = QStringLiteral(" = ") + rText;
    const std::optional<int16_t> coefficientWidth = MarkupWidth(coefficient, worked::TextSize, false);
    const int pageWidth = Calcbox ? static_cast<int>(Calcbox->scaleWidth()) : 449;
    if (coefficientWidth && worked::printEnd() + 10 + *coefficientWidth > pageWidth - 5)
        worked::calcText(static_cast<int16_t>(pageWidth - 10 - *coefficientWidth), 60, coefficient);
    else
        worked::calcText(worked::printEnd() + 10, 35, coefficient);
    // The checks end on the sums the picture's columns print, worked from
    // the true sums: each sum on the left prints with the figures that give
    // that result (1234.5625 where 1234.56 would add a penny short).
    const worked::Format sumText = [](double v) { return fmt(v); };
    const worked::StepTexts sumCheck = worked::step({c.sumX, c.sumY}, [](const double* v) { return v[0] + v[1]; },
                                                    c.sumXplusY, sumText);
    worked::calcText(10, 80, QStringLiteral("SUM X + Y = ") + sumCheck.operands[0] + QStringLiteral(" + ")
                                 + sumCheck.operands[1] + sumCheck.tail());
    const worked::StepTexts squareCheck =
        worked::step({c.exactX2, c.exactY2, c.exactXY}, [](const double* v) { return v[0] + v[1] + 2 * v[2]; },
                     c.sumXplusY2, sumText);
    worked::calcText(10, 105, QStringLiteral("SUM (X + Y)\u00B2 = ") + squareCheck.operands[0] + QStringLiteral(" + ")
                                  + squareCheck.operands[1] + QStringLiteral(" + (2 ") + Times + QStringLiteral(" ")
                                  + squareCheck.operands[2] + QStringLiteral(")") + squareCheck.tail());
}

void DataAnalysis::writeGraphLegend(const QString& first, int16_t firstX, int32_t firstColour, const QString& second,
                                    int16_t secondX, int32_t secondColour)
{
    Plotform* graph = graphWindow();
    if (!graph || !graph->Picture1)
        return;
    graph->setCaption(subTopicCaption());
    const GraphStrip strip(graph->Picture1);
    graph->Picture1->cls();
    label(firstX, 2, first, firstColour);
    label(secondX, 2, second, secondColour);
}

void DataAnalysis::DrawMovingAverage()
{
    const Moving mv = moving();
    const int w = std::clamp(static_cast<int>(WeekCount), 0, 50);
    const int p = std::clamp(static_cast<int>(PointCount), 1, 50);
    // Each average stands level with its group's middle week, or between
    // the two middle weeks of an even group.
    const double h = static_cast<double>(p - 1) / 2;
    label(50, 5, QStringLiteral("Week"), LightBlue, true);
    label(115, 5, QStringLiteral("Data"), Blue, true);
    label(180, 5, QStringLiteral("Sum"), LightRed, true);
    label(237, 5, QStringLiteral("Moving"), Green, true);
    label(237, 17, QStringLiteral("average"), Green, true);
    // Rows 12 units apart hold 24 weeks; more weeks close the rows up, in a
    // size as much smaller, so that the last week stays on the picture.
    const double pictureHeight =
        (CurrentPicture ? CurrentPicture->scaleHeight() : 405) / static_cast<double>(TextScaleY);
    const double pitch = w > 0 ? std::min(12.0, (pictureHeight - 20 - 12) / w) : 12.0;
    const auto size = static_cast<Int16>(std::clamp(static_cast<int>(std::floor(8 * pitch / 12)), 4, 8));
    const auto rowY = [&](double row) { return nearestInt16(row * pitch + 20); };
    for (int k = 1; k <= w; ++k) {
        right(70, rowY(k), fmt(static_cast<double>(k)), LightBlue, size);
        right(140, rowY(k), two(WeeklyData[k]), Blue, size);
    }
    // The sums stand right of the "=" after the group's measure; a column
    // of long sums moves right as far as it needs, up to 20 units.
    int widestSum = 0;
    for (int k = p; k <= w; ++k)
        widestSum = std::max<int>(widestSum, MarkupWidth(two(mv.sums[k]), 8, false).value_or(0));
    const auto sumRight = static_cast<Int16>(205 + std::clamp(widestSum - 36, 0, 20));
    for (int k = p; k <= w; ++k) {
        right(sumRight, rowY(k), two(mv.sums[k]), LightRed, size);
        right(270, rowY(k - h), two(mv.sums[k] / static_cast<double>(p)), Green, size);
    }
    // The brace and the measure span the first group's rows.
    const double scale = pitch / 12;
    DrawLabelledArrow(220, nearestInt16(20 + 14 * scale), nearestInt16(std::max(0.0, (pitch * p - 16 * scale - 20) / 2)),
                      Green, QString(), QString(), QString(), 0);
    DrawVerticalDimension(160, static_cast<double>(pitch * p + 20 - 2 * scale),
                          static_cast<double>(std::max(0.0, pitch * (p - 2.5) / 2)), LightRed, 0,
                          fmt(static_cast<double>(p)) + QStringLiteral(" weeks"), -1, 0);
    label(157, nearestInt16(pitch * p + 20 - 3 * scale), QStringLiteral(" = "), LightRed, true);

    // The example works a sum from the one before it: the first group's
    // sum has none, so the example week is a later one where there is one.
    const bool running = w > p;
    const int e = running ? std::clamp<int>(ExampleWeek, p + 1, w) : p;
    const double before = running ? mv.sums[e - 1] : 0.0;
    TextOffsetX = 100;
    label(280, 105, QStringLiteral("Example."), Brown, true, 10, 1);
    label(280, 130, QStringLiteral("Sum for week ") + fmt(e) + QStringLiteral(" = Sum for wk.") + fmt(e - 1), Brown);
    label(280, 145, QStringLiteral("+ (Data wk. ") + fmt(e) + QStringLiteral(" - Data wk. ") + fmt(e - p)
                        + QStringLiteral(")"),
          Brown);
    label(280, 160, QStringLiteral(" = ") + fmt(mv.sums[e]), Brown);

    {
        CalculationsPage page(*this, 148);
        if (running)
            worked::calcText(10, 25, QStringLiteral("Sum for week ") + fmt(e) + QStringLiteral(" = ") + fmt(before)
                                         + QStringLiteral(" + (") + fmt(WeeklyData[e]) + QStringLiteral(" - ")
                                         + fmt(WeeklyData[e - p]) + QStringLiteral(") = ") + fmt(mv.sums[e]));
        else if (w == p)
            worked::calcText(10, 25, QStringLiteral("Sum for week ") + fmt(e) + QStringLiteral(" = total of weeks 1 to ")
                                         + fmt(e) + QStringLiteral(", ") + fmt(mv.sums[e]));
    }

    // The chart: weekly data, and the moving average only where a group's
    // average stands; the chart's blue and green are the legend's.
    writeGraphLegend(QStringLiteral("Weekly data"), 100, Blue, QStringLiteral("Moving average"), 240, Green);
    Plotform* graph = graphWindow();
    if (!graph)
        return;
    QVector<QVector<QVariant>> table(w + 1, QVector<QVariant>(4));
    for (int k = 0; k <= w; ++k) {
        table[k][1] = StandardText(static_cast<double>(k));
        table[k][2] = static_cast<double>(WeeklyData[k]);
        if (mv.hasAverage[k])
            table[k][3] = static_cast<double>(mv.averages[k]);
    }
    const QVector<int16_t> colours{0, 1, 2, 0};
    const ActiveFormScope graphActive(graph);
    FillChart(table, colours, static_cast<int16_t>(w), 3, QStringLiteral("Weeks"), QStringLiteral("Data"));
}

void DataAnalysis::DrawSeasonality()
{
    const Trend t = trend();
    const int q = std::clamp(static_cast<int>(QuarterCount), 0, 25);
    // Numbers first: slope, intercept and the example each through the one
    // step that prints its figures, from the sums and the line in full; the
    // intercept's row shows the slope with the figures that give it.
    const double n = q;
    const int e = ExampleQuarter;
    const double example = t.m * e + t.c;
    const worked::StepTexts slopeRow = worked::step(
        {n, t.sumXY, t.sumX, t.sumY, n, t.sumX2, t.sumX},
        [](const double* o) { return (o[0] * o[1] - o[2] * o[3]) / (o[4] * o[5] - o[6] * o[6]); }, t.m);
    const worked::StepTexts interceptRow = worked::step(
        {t.sumY, t.m, t.sumX, n}, [](const double* o) { return (o[0] - o[1] * o[2]) / o[3]; }, t.c);
    const worked::StepTexts exampleRow = worked::step(
        {t.m, static_cast<double>(e), t.c}, [](const double* o) { return o[0] * o[1] + o[2]; }, example);
    struct Head {
        int b;
        const char* text;
        int32_t colour;
    };
    static const Head Heads[] = {{20, "Year", LightBlue},         {70, "Qtr.", Blue},
                                 {110, "Data 'Y'", LightRed},     {163, "Quarters 'X'", Magenta},
                                 {255, "X \u00D7 Y", Red},        {320, "X\u00B2", Green},
                                 {380, "Trend 't'", Cyan},        {430, "Deviations 'Y - t'", Brown}};
    for (const Head& head : Heads)
        label(spread(head.b), 5, QString::fromUtf8(head.text), head.colour, true);
    int quarter = 1;
    int year = 0;
    for (int k = 0; k < q; ++k) {
        const int16_t y = 12 * k + 22;
        const double value = QuarterlyData[k];
        if (quarter == 1)
            label(spread(20), y, QStringLiteral("200") + fmt(static_cast<double>(year++)), LightBlue);
        label(spread(75), y, fmt(static_cast<double>(quarter)), Blue);
        right(spread(135), y, two(value), LightRed);
        right(spread(200), y, fmt(static_cast<double>(k)), Magenta);
        right(spread(280), y, two(static_cast<double>(k) * value), Red);
        right(spread(330), y, fmt(static_cast<double>(k * k)), Green);
        right(spread(410), y, two(t.trend[k]), Cyan);
        right(spread(490), y, two(t.deviation[k]), Brown);
        quarter = quarter == 4 ? 1 : quarter + 1;
    }
    const int16_t totals = static_cast<int16_t>(12 * q + 32);
    right(spread(135), totals, two(t.sumY), LightRed);
    right(spread(200), totals, fmt(t.sumX), Magenta);
    right(spread(280), totals, two(t.sumXY), Red);
    right(spread(330), totals, fmt(t.sumX2), Green);
    DrawPointerMark(91, totals + 2, Black);
    label(220, 245, QStringLiteral("Trend line 't' = mx + c"), Cyan);
    label(420, 245,
          QStringLiteral("Year 2000, Qrt.") + fmt(static_cast<double>(e + 1)) + QStringLiteral(" = m ") + Times
              + QStringLiteral(" x + c") + exampleRow.tail(),
          Cyan);
    label(20, 265, QStringLiteral("where"), Black);
    int16_t end = fraction(20, 290, QStringLiteral("m"), Black, true,
                           QStringLiteral("(N ") + Times + QStringLiteral(" SUM( X ") + Times
                               + QStringLiteral(" Y)) - (SUM(X) ") + Times + QStringLiteral(" SUM(Y))"),
                           QStringLiteral("(N ") + Times + QStringLiteral(" SUM(X\u00B2) - (SUM(X))\u00B2)"));
    // A long slope pushes "and" and the intercept on to the right.
    const int16_t afterSlope = label(end + 10, 290, slopeRow.tail(), Black);
    const int16_t andAt = std::max<int16_t>(345, static_cast<int16_t>(afterSlope + 8));
    const int16_t afterAnd = label(andAt, 290, QStringLiteral("and"), Black);
    end = fraction(std::max<int16_t>(385, static_cast<int16_t>(afterAnd + 12)), 290, QStringLiteral("c = "), Black, false,
                   QStringLiteral("SUM(Y) - m ") + Times + QStringLiteral(" SUM(X)"), QStringLiteral("N"));
    label(end + 10, 290, interceptRow.tail(), Black);

    {
        CalculationsPage page(*this, 300);
        const QVector<QString>& m = slopeRow.operands;
        worked::calcFraction(10, 35, QStringLiteral("m"), true,
                             QStringLiteral("(") + m[0] + QStringLiteral(" ") + Times + QStringLiteral(" ") + m[1]
                                 + QStringLiteral(" ) - ( ") + m[2] + QStringLiteral(" ") + Times
                                 + QStringLiteral(" ") + m[3] + QStringLiteral(" )"),
                             QStringLiteral("(") + m[4] + QStringLiteral(" ") + Times + QStringLiteral(" ") + m[5]
                                 + QStringLiteral(") - ") + m[6] + Squared,
                             slopeRow.tail());
        const QVector<QString>& c = interceptRow.operands;
        worked::calcFraction(10, 75, QStringLiteral("c"), true,
                             QStringLiteral(" ") + c[0] + QStringLiteral(" - (") + c[1] + QStringLiteral(" ") + Times
                                 + QStringLiteral(" ") + c[2] + QStringLiteral(")"),
                             c[3], interceptRow.tail());
        const QVector<QString>& x = exampleRow.operands;
        worked::calcText(10, 100, QStringLiteral("Example."));
        worked::calcText(10, 120, QStringLiteral("Year 2000, Qrt.") + fmt(static_cast<double>(e + 1)) + QStringLiteral(" = ")
                                      + x[0] + QStringLiteral(" ") + Times + QStringLiteral(" ") + x[1]
                                      + QStringLiteral(" + ") + x[2] + exampleRow.tail());
        worked::calcText(95, 148, QStringLiteral("Deviations 'Y - t' are the quarterly correction factors."));
        for (int j = 1; j <= 4; ++j)
            worked::calcText(90 * j + 25, 165, QStringLiteral("Qrt.") + fmt(static_cast<double>(j)));
        std::array<double, 5> quarterSums{};
        std::array<int, 5> quarterCounts{};
        int k = 0;
        int lastYear = 0;
        for (int yr = 0; yr <= 3 && k < q; ++yr) {
            lastYear = yr;
            worked::calcText(15, 15 * yr + 180, QStringLiteral("200") + fmt(static_cast<double>(yr)));
            for (int j = 1; j <= 4 && k < q; ++j, ++k) {
                right(90 * j + 60, 15 * yr + 180, fmt(toHundredths(t.deviation[k])), worked::CalcColour);
                quarterSums[j] += t.deviation[k];
                ++quarterCounts[j];
            }
        }
        worked::calcText(15, 15 * lastYear + 200, QStringLiteral("Qrt. Avg."));
        worked::calcText(200, 15 * lastYear + 220, QStringLiteral("(seasonal correction factors)"));
        // The averages to the hundredth, as the deviations they average
        // print: a quarter whose deviations all but cancel reads 0, not
        // 4.662005E-05.
        for (int j = 1; j <= 4; ++j) {
            if (quarterCounts[j] == 0)
                continue;
            right(90 * j + 60, 15 * lastYear + 200, fmt(toHundredths(quarterSums[j] / quarterCounts[j])),
                  worked::CalcColour);
        }
    }

    // The chart: deviations and the trend line, one quarter beyond the data
    // for the trend only; the chart's olive and teal are the legend's.
    writeGraphLegend(QStringLiteral("Trend line"), 50, Cyan, QStringLiteral("Deviations"), 250, Brown);
    Plotform* graph = graphWindow();
    if (!graph)
        return;
    QVector<QVector<QVariant>> table(q + 1, QVector<QVariant>(4));
    int qtr = 1;
    for (int row = 0; row <= q; ++row) {
        table[row][1] = StandardText(static_cast<double>(qtr));
        if (row < q)
            table[row][2] = static_cast<double>(t.deviation[row]);
        table[row][3] = static_cast<double>(t.trend[row]);
        qtr = qtr == 4 ? 1 : qtr + 1;
    }
    const QVector<int16_t> colours{0, 6, 3, 0};
    const ActiveFormScope graphActive(graph);
    FillChart(table, colours, static_cast<int16_t>(q), 3, QStringLiteral("Quarters"), QStringLiteral("Data"));
}
