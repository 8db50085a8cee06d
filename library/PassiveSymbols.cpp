#include "library/PassiveSymbols.h"
#include "library/TextFitting.h"

#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/PictureBox.h"

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <optional>
#include <numbers>

namespace {

constexpr int PassiveLabelSize = 7;

// Angles in radians, counterclockwise from the right.
constexpr double OneDegree = (std::numbers::pi / 180);
constexpr double HalfPi = (std::numbers::pi / 2);
constexpr double Pi = std::numbers::pi;
constexpr double ThreeHalfPi = (1.5 * std::numbers::pi);
constexpr double Degrees185 = 3.2288592;

// A black lead from (x, y) by (dx, dy).
void lead(int x, int y, int dx, int dy)
{
    DrawLine(0, x, y, 0, dx, dy, Black);
}

// A box by its top-left corner and size: "BF" filled, "B" outlined.
void box(int x, int y, int width, int height, int32_t colour, const char* mode)
{
    DrawLine(0, x, y, 0, width, height, colour, QString::fromLatin1(mode));
}

// A plate or body that is hollow: white inside, outlined in the colour.
void hollowBox(int x, int y, int width, int height, int32_t colour)
{
    box(x, y, width, height, White, "BF");
    box(x, y, width, height, colour, "B");
}

// The resistor body's fill: the button face for 0 and 8.  The fill is held
// as a 16-bit code, so a colour outside that range gives none.
std::optional<int16_t> resistorFill(int32_t colour)
{
    if (colour == Black || colour == DarkGrey)
        return int16_t(LightGrey);
    return toInt16(colour);
}

// The value label: empty for 0 and for a value that is not a number.
template <class Formatter>
QString valueLabel(double value, Formatter format)
{
    if (value == 0.0 || !std::isfinite(value))
        return QString();
    return format(value);
}

QString resistanceLabel(double value)
{
    return valueLabel(value, [](double v) { QString t; FormatResistance(v, t); return t; });
}

QString capacitanceLabel(double value)
{
    return valueLabel(value, [](double v) { QString t; FormatCapacitance(v, t); return t; });
}

QString inductanceLabel(double value)
{
    return valueLabel(value, [](double v) { QString t; FormatInductance(v, t); return t; });
}

// Room kept between a label's letters and the symbol's strokes, in units:
// a unit keeps a stroke off the letters however the picture is enlarged,
// as a stroke stands on the enlarged pixels of the design-size picture.
constexpr double InkClearance = 1.0;

// The letters of a label at the symbols' size, relative to where it is
// printed.
std::optional<QRectF> inkOf(const QString& text)
{
    const std::optional<MeasuredText> measured = MeasureText(text, PassiveLabelSize, false);
    return measured ? measured->ink : std::nullopt;
}

// A drawing y for a label printed at `y` or higher, whose letters (`ink`,
// relative to the print) stay InkClearance above the drawing y `top`, when
// one is given.
int labelYAbove(int y, const std::optional<QRectF>& ink, std::optional<int> top)
{
    if (!ink || !top || TextScaleY <= 0)
        return y;
    const double highest = (*top * static_cast<double>(TextScaleY) - InkClearance - ink->bottom()) / TextScaleY;
    return std::isfinite(highest) ? std::min(y, static_cast<int>(std::floor(highest))) : y;
}

// A designation centred on centreX: measured by a print far to the right of
// every drawing area, then printed at its left edge, at `y` or higher so
// that its letters (a descender too) stay clear of the body whose top is at
// drawing y `bodyTop`, when one is given.  False when the text cannot be printed (an unclosed
// markup part), so the symbol stops there.
bool printCentredDesignation(int centreX, int y, const QString& label, int32_t colour, std::optional<int> bodyTop)
{
    const std::optional<MeasuredText> measured = MeasureText(label, PassiveLabelSize, false);
    if (!measured)
        return false;
    int16_t notBold = 0;
    return PrintMarkup(centreX - measured->width / 2.0, labelYAbove(y, measured->ink, bodyTop), label, colour,
                       PassiveLabelSize, notBold);
}

// Moves the current point by (dx, dy) picture units.
void shiftCurrentPoint(double dx, double dy)
{
    if (CurrentPicture)
        CurrentPicture->setCurrentPoint(CurrentPicture->currentPoint() + QPointF(dx, dy));
}

// The resistor track of the LDR and the thermistor in one colour, ending in
// a lead of the given length.
QString zigZagTrack(int32_t colour, int tailLength)
{
    return QStringLiteral("c") + NumberText(colour) +
           QStringLiteral(" d10 m-6,+6 m+12,+6 m-12,+6 m+12,+6 m-12,+6 m+6,+6 d") + NumberText(tailLength);
}

// A coil of half turns, each an arc of radius 7 whose centre lies 11 below
// the previous one, chained from the current point.
void verticalCoil(double mode, int turns, int32_t colour, double start, double end)
{
    for (int turn = 1; turn <= turns; ++turn)
        DrawCircle(mode, 0, 11, 7, colour, start, end, 1.0);
}

// One transformer winding from the top of its lead: lead, coil, lower lead.
void transformerWinding(int x, int y, int turns, double start, double end)
{
    lead(x, y, 0, 12);
    DrawLine(-2, 0, 0, 0, 0, -5, Black); // back up the lead, to where the coil starts
    verticalCoil(-1, turns, Black, start, end);
    DrawLine(-1, -TextOffsetX, 6, 0, 0, 12, Black); // offsets from the current point
}

} // namespace

void DrawResistor(Int16 x, Int16 y, const QString& name, int32_t colour, double value)
{
    DrawResistor(x, y, name, colour, resistanceLabel(value));
}

void DrawResistor(Int16 x, Int16 y, const QString& name, int32_t colour, const QString& valueText,
                  std::optional<int16_t> valueRoom)
{
    if (!x.ok() || !y.ok())
        return;
    const auto fill = resistorFill(colour);
    if (!fill)
        return;
    lead(x, y, 14, 0);
    box(x + 14, y - 6, 42, 12, *fill, "BF");
    box(x + 14, y - 6, 42, 12, DarkGrey, "B");
    lead(x + 57, y, 13, 0);
    if (!printCentredDesignation(x + 37, y - 18, QStringLiteral("R") + name, colour, y - 6))
        return;
    const int16_t valueSize
        = valueRoom ? FitSizeBefore(0, {valueText}, *valueRoom, PassiveLabelSize, false, 4) : int16_t(PassiveLabelSize);
    PrintTextCentred(x + 37, y + 7, valueText, colour, valueSize, 0);
}

void DrawResistorVertical(Int16 x, Int16 y, const QString& name, int32_t colour, double value,
                          std::optional<int16_t> valueEnd)
{
    DrawResistorVertical(x, y, name, colour, resistanceLabel(value), valueEnd);
}

void DrawResistorVertical(Int16 x, Int16 y, const QString& name, int32_t colour, const QString& valueText,
                          std::optional<int16_t> valueEnd)
{
    if (!x.ok() || !y.ok())
        return;
    const auto fill = resistorFill(colour);
    if (!fill)
        return;
    lead(x, y, 0, 12);
    box(x - 8, y + 12, 16, 32, *fill, "BF");
    box(x - 8, y + 12, 16, 32, DarkGrey, "B");
    lead(x, y + 44, 0, 12);
    PrintText(x + 11, y + 16, QStringLiteral("R") + name, colour, PassiveLabelSize, 0);
    auto valueX = static_cast<int16_t>(x + 11);
    int16_t valueSize = PassiveLabelSize;
    if (valueEnd) {
        valueSize = FitSizeBefore(valueX, {valueText}, *valueEnd, PassiveLabelSize, false, 4);
        // Where even the smallest size runs past the end, the value starts
        // nearer the body, by as much as it needs, down to 1 unit clear of it.
        const int16_t width = WidestText({valueText}, valueSize, false);
        if (valueX + width > *valueEnd)
            valueX = static_cast<int16_t>(std::max(x + 9, *valueEnd - width));
    }
    PrintText(valueX, y + 26, valueText, colour, valueSize, 0);
}

void DrawCapacitor(Int16 x, Int16 y, const QString& name, int32_t colour, double value, Int16 positiveLeft,
                   Int16 valueShift, Int16 valueSize)
{
    const bool fitsSingle = std::fabs(value) <= FLT_MAX;
    const QString valueText = fitsSingle ? capacitanceLabel(value) : QString();
    DrawCapacitor(x, y, name, colour, valueText, value, positiveLeft, valueShift, valueSize);
}

void DrawCapacitor(Int16 x, Int16 y, const QString& name, int32_t colour, const QString& valueText, double value,
                   Int16 positiveLeft, Int16 valueShift, Int16 valueSize)
{
    if (!x.ok() || !y.ok() || !positiveLeft.ok() || !valueShift.ok() || !valueSize.ok())
        return;
    // The plate colour is held as a 16-bit code, like the resistor's fill.
    const auto plate = colour == Black ? std::optional<int16_t>(DarkGrey) : toInt16(colour);
    if (!plate)
        return;
    box(x + 22, y - 7, 10, 15, White, "BF"); // blank what lay between the leads
    lead(x, y, 19, 0);
    lead(x + 32, y, 19, 0);
    if (value < 0.000001) {
        box(x + 19, y - 7, 4, 15, *plate, "BF");
        box(x + 28, y - 7, 4, 15, *plate, "BF");
    } else if (positiveLeft != 0) {
        // The "+" by the hollow plate and above the lead, its letters clear
        // of both.
        hollowBox(x + 19, y - 7, 4, 15, *plate);
        box(x + 28, y - 7, 4, 15, *plate, "BF");
        const std::optional<QRectF> ink = inkOf(QStringLiteral("+"));
        const double clearLeft = ink ? std::floor(x + 19 - InkClearance - ink->right()) : x + 10.0;
        PrintText(std::min(x + 10.0, clearLeft), labelYAbove(y - 10, ink, int(y)), QStringLiteral("+"), Black,
                  PassiveLabelSize, 0);
    } else {
        box(x + 19, y - 7, 4, 15, colour, "BF");
        hollowBox(x + 28, y - 7, 4, 15, colour);
        const std::optional<QRectF> ink = inkOf(QStringLiteral("+"));
        const double clearRight = ink ? std::ceil(x + 32 + InkClearance - ink->left()) : x + 37.0;
        PrintText(std::max(x + 37.0, clearRight), labelYAbove(y - 10, ink, int(y)), QStringLiteral("+"), Black,
                  PassiveLabelSize, 0);
    }
    if (!printCentredDesignation(x + 27, y - 20, QStringLiteral("C") + name, colour, y - 7))
        return;
    PrintTextCentred(x + 27 + valueShift, y + 10, valueText, colour, valueSize, 0);
}

CapacitorValuePlaces CapacitorValueShifts(const std::array<QString, 3>& texts, const std::array<int16_t, 3>& lefts,
                                          int16_t left, int16_t right)
{
    // The gap a value text keeps from its neighbour's.
    constexpr int16_t ValueGap = 4;
    constexpr int16_t Smallest = 4;
    CapacitorValuePlaces places;
    for (auto size = static_cast<int16_t>(PassiveLabelSize); size >= Smallest; --size) {
        QVector<int16_t> wanted;
        QVector<int16_t> widths;
        for (std::size_t n = 0; n < texts.size(); ++n) {
            widths << WidestText({texts[n]}, size, false);
            wanted << static_cast<int16_t>(lefts[n] + 27 - widths.back() / 2);
        }
        const std::optional<QVector<int16_t>> placed = FitColumns(wanted, widths, ValueGap, left, right);
        if (!placed)
            continue;
        places.sizeCode = size;
        for (std::size_t n = 0; n < places.shifts.size(); ++n)
            places.shifts[n]
                = static_cast<int16_t>(placed->at(static_cast<qsizetype>(n)) - wanted[static_cast<qsizetype>(n)]);
        return places;
    }
    places.sizeCode = static_cast<int16_t>(PassiveLabelSize);
    return places;
}

void DrawCapacitorVertical(Int16 x, Int16 y, const QString& name, int32_t colour, double value,
                           std::optional<int16_t> valueEnd)
{
    DrawCapacitorVertical(x, y, name, colour, capacitanceLabel(value), value, valueEnd);
}

void DrawCapacitorVertical(Int16 x, Int16 y, const QString& name, int32_t colour, const QString& valueText,
                           double value, std::optional<int16_t> valueEnd)
{
    if (!x.ok() || !y.ok())
        return;
    lead(x, y, 0, 23);
    lead(x, y + 33, 0, 23);
    if (value < 0.000001) {
        box(x - 10, y + 22, 20, 4, colour, "BF");
        box(x - 10, y + 30, 20, 4, colour, "BF");
    } else {
        hollowBox(x - 10, y + 22, 20, 4, colour);
        box(x - 10, y + 30, 20, 4, colour, "BF");
        PrintText(x + 5, y + 12, QStringLiteral("+"), colour, PassiveLabelSize, 0);
    }
    PrintText(x + 15, y + 20, QStringLiteral("C") + name, colour, PassiveLabelSize, 0);
    const int16_t valueX = static_cast<int16_t>(x + 15);
    const int16_t valueSize = valueEnd ? FitSizeBefore(valueX, {valueText}, *valueEnd, PassiveLabelSize, false, 4) : PassiveLabelSize;
    PrintText(valueX, y + 28, valueText, colour, valueSize, 0);
}

void DrawInductorCoil(Int16 x, Int16 y, ByRef<QString> name, int32_t colour, double value)
{
    DrawInductorCoil(x, y, name.get(), colour, inductanceLabel(value));
}

void DrawInductorCoil(Int16 x, Int16 y, ByRef<QString> name, int32_t colour, const QString& valueText)
{
    if (!x.ok() || !y.ok())
        return;
    if (LeadingNumber(name.get()) == 0)
        name = QString();
    lead(x, y, 15, 0);
    shiftCurrentPoint(-8, 0);
    // Three humps above the axis, 16 apart, each chained from the last centre.
    for (int turn = 0; turn < 3; ++turn)
        DrawCircle(-6, 16, 0, 8, colour, OneDegree, Degrees185, 1.0);
    shiftCurrentPoint(9, 0);
    DrawLine(-2, 0, 0, 0, 12, 0, Black);
    if (!printCentredDesignation(x + 40, y - 17, QStringLiteral("L") + name.get(), colour, std::nullopt))
        return;
    PrintTextCentred(x + 40, y, valueText, colour, PassiveLabelSize, 0);
}

void DrawInductorVertical(Int16 x, Int16 y, Int16 bulgeRight, const QString& name, Int16 turns, int32_t colour,
                          double value, std::optional<int16_t> valueEnd)
{
    DrawInductorVertical(x, y, bulgeRight, name, turns, colour, inductanceLabel(value), valueEnd);
}

void DrawInductorVertical(Int16 x, Int16 y, Int16 bulgeRight, const QString& name, Int16 turns, int32_t colour,
                          const QString& valueText, std::optional<int16_t> valueEnd)
{
    if (!x.ok() || !y.ok() || !bulgeRight.ok() || !turns.ok())
        return;
    const bool left = bulgeRight == 0;
    lead(x, y, 0, 12);
    shiftCurrentPoint(0, -7);
    if (left)
        verticalCoil(-6, turns, colour, HalfPi, ThreeHalfPi);
    else
        verticalCoil(-6, turns, colour, ThreeHalfPi, HalfPi);
    shiftCurrentPoint(0, 8);
    DrawLine(-2, 0, 0, 0, 0, left ? 11 : 10, Black);
    const auto labelX = static_cast<int16_t>(left ? x + 12 : x - 30);
    PrintText(labelX, y + 20, QStringLiteral("L") + name, colour, PassiveLabelSize, 0);
    const int16_t valueSize =
        left && valueEnd ? FitSizeBefore(labelX, {valueText}, *valueEnd, PassiveLabelSize, false, 4) : PassiveLabelSize;
    if (!left || !valueEnd || labelX + WidestText({valueText}, valueSize, false) <= *valueEnd) {
        PrintText(labelX, y + 28, valueText, colour, valueSize, 0);
        return;
    }
    // Too long even small (a value typed with many figures): the number, a
    // size smaller again where it must, and its unit on the line below.
    qsizetype digitsEnd = valueText.size();
    while (digitsEnd > 0 && !valueText.at(digitsEnd - 1).isDigit())
        --digitsEnd;
    const QString number = valueText.left(digitsEnd);
    const int16_t numberSize = FitSizeBefore(labelX, {number}, *valueEnd, PassiveLabelSize, false, 3);
    PrintText(labelX, y + 28, number, colour, numberSize, 0);
    PrintText(labelX, y + 36, valueText.mid(digitsEnd), colour, numberSize, 0);
}

void DrawTransformer(Int16 x, Int16 y, const QString& name, Int16 turns, int32_t colour)
{
    if (!x.ok() || !y.ok() || !turns.ok())
        return;
    transformerWinding(x, y, turns, HalfPi, ThreeHalfPi);
    const auto coreLength = toInt16(11 * turns);
    if (!coreLength)
        return; // the core's length does not fit a 16-bit number
    for (int line = 0; line < 4; ++line)
        lead(x + 12 + 4 * line, y + 12, 0, *coreLength);
    transformerWinding(x + 35, y, turns, ThreeHalfPi, HalfPi);
    PrintText(x + 6, y - 10, QStringLiteral("T") + name, colour, 8, 0);
}

void DrawTransformerWinding(Int16 x, Int16 y, Int16 turns, Int16 bulgeRight)
{
    if (!x.ok() || !y.ok() || !turns.ok() || !bulgeRight.ok())
        return;
    if (bulgeRight != 0)
        transformerWinding(x, y, turns, ThreeHalfPi, HalfPi);
    else
        transformerWinding(x, y, turns, HalfPi, ThreeHalfPi);
}

void DrawLamp(Int16 x, Int16 y, int32_t colour)
{
    if (!x.ok() || !y.ok())
        return;
    DrawCircle(-3, x, y, 14, colour);
    DrawLine(0, x - 8, y - 8, 0, 16, 16, Blue);
    DrawLine(0, x + 8, y - 8, 0, -16, 16, Blue);
    PrintText(x - 42, y - 5, QStringLiteral("LP1"), Blue, 8, 1);
}

void DrawLdr(Int16 x, Int16 y, const QString& name, int32_t colour)
{
    if (!x.ok() || !y.ok())
        return;
    const bool lit = colour == Yellow;
    const QString valueText = lit ? QStringLiteral("1kOhm") : QStringLiteral("10Mohm");
    // Capsule body: a box between two discs, outlined in black.
    box(x - 10, y + 5, 20, 45, colour, "BF");
    DrawCircle(-2, x, y + 10, 10, colour);
    DrawCircle(-2, x, y + 45, 10, colour);
    DrawCircle(0, x, y + 10, 10, Black, OneDegree, Pi, 1.0);
    DrawCircle(0, x, y + 45, 10, Black, Pi, OneDegree, 1.0);
    lead(x - 10, y + 9, 0, 39);
    lead(x + 10, y + 9, 0, 39);
    DrawCommands(x, y, zigZagTrack(Black, 15));
    PrintText(x + 15, y + 20, QStringLiteral("LDR") + name, DarkBlue, 8, 0);
    PrintText(x + 15, y + 30, valueText, DarkBlue, 8, 0);
    // Two light arrows from the upper left, their heads pointing at the body.
    const int32_t arrow = lit ? Red : colour;
    DrawLine(0, x - 33, y + 2, 0, 15, 15, arrow);
    DrawWedge(x - 14, y + 21, 105, arrow, 9);
    DrawLine(0, x - 33, y + 12, 0, 15, 15, arrow);
    DrawWedge(x - 14, y + 32, 105, arrow, 9);
}

void DrawThermistor(Int16 x, Int16 y, Int16 hot)
{
    if (!x.ok() || !y.ok() || !hot.ok())
        return;
    const int32_t colour = hot != 0 ? DarkRed : DarkBlue;
    const QString valueText = hot != 0 ? QStringLiteral("150ohms") : QStringLiteral("4.7kOhms");
    DrawCommands(x, y, zigZagTrack(colour, 10));
    PrintText(x + 15, y + 20, valueText, colour, 8, 0);
    DrawCommands(x - 14, y + 50, QStringLiteral("c") + NumberText(colour) + QStringLiteral(" m+23,-40 u10"));
}
