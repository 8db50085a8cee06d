#include "library/GroundedText.h"
#include "library/WorkedStep.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <QPointF>

#include <cmath>
#include <optional>

namespace {

constexpr int32_t Ground = 15; // white, the back colour of a drawing area
constexpr int16_t DimensionSize = 8;
// Room an arrowhead and the line's gap need beside a label.
constexpr double ArrowRoom = 10;

struct Extent {
    double width = 0;  // drawing units
    double height = 0; // drawing units
};

std::optional<Extent> extentOf(const QString& text, int16_t sizeCode, bool bold)
{
    PictureBox* picture = CurrentPicture;
    if (!picture || TextScaleY == 0)
        return std::nullopt;
    const std::optional<int16_t> width = MarkupWidth(text, sizeCode, bold);
    if (!width)
        return std::nullopt;
    return Extent{static_cast<double>(*width), static_cast<double>(picture->textHeight(text) / TextScaleY)};
}

void clearBox(double x, double y, const Extent& extent)
{
    // From just under the top of the text box: a line the text stands on
    // keeps its whole length.
    DrawLine(0, x - 1, y + 1, 0, extent.width + 2, extent.height - 1, Ground, QStringLiteral("BF"));
}

} // namespace

namespace grounded {

int16_t label(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold, Int16 sizeCode)
{
    if (const std::optional<Extent> extent = extentOf(text.trimmed(), sizeCode, bold))
        clearBox(x, y, *extent);
    return worked::label(x, y, text, colour, bold, sizeCode);
}

void rightAligned(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold)
{
    if (const std::optional<Extent> extent = extentOf(text.trimmed(), DimensionSize, bold))
        clearBox(x - extent->width, y, *extent);
    PrintTextRightAligned(x, y, text, colour, DimensionSize, bold ? -1 : 0);
}

void centred(Int16 x, Int16 y, const QString& text, int32_t colour)
{
    if (const std::optional<Extent> extent = extentOf(text.trimmed(), DimensionSize, false))
        clearBox(x - extent->width / 2, y, *extent);
    PrintTextCentred(x, y, text, colour, DimensionSize, 0);
}

namespace {

// Where a horizontal dimension's label stands: beyond a dimension too short
// to hold it, below the line; otherwise in the line's gap, 2 units past the
// first line's end, which is a whole unit (1.5 to 2.5 units right of the
// dimension's middle).
struct HorizontalLabel {
    QPointF at;
    bool inGap = false;
};

std::optional<HorizontalLabel> horizontalLabel(double x, double y, double half, const Extent& extent,
                                               std::optional<double> labelLeft)
{
    // Below the line, centred under it unless placed by the figure.
    const auto below = [&](double centre) {
        const double left = labelLeft.value_or(centre - extent.width / 2);
        return HorizontalLabel{{static_cast<double>(Int16(left)), static_cast<double>(Int16(y + 3))}};
    };
    if (half < 1)
        return below(x);
    if (2 * half < extent.width + 2 * ArrowRoom)
        return below(x + half);
    const std::optional<int16_t> line = HorizontalDimensionLineLength(half, static_cast<int16_t>(extent.width));
    if (!line)
        return std::nullopt;
    return HorizontalLabel{{x + *line + 2.0, y - 6.0}, true};
}

} // namespace

void horizontalDimension(double x, double y, double halfLength, int32_t colour, const QString& text,
                         std::optional<double> labelLeft)
{
    const std::optional<Extent> extent = extentOf(text, DimensionSize, false);
    if (!extent)
        return;
    const double half = std::round(halfLength);
    const std::optional<HorizontalLabel> place = horizontalLabel(x, y, half, *extent, labelLeft);
    if (!place)
        return;
    const auto atX = static_cast<double>(place->at.x());
    const auto atY = static_cast<double>(place->at.y());
    if (!place->inGap) {
        if (half >= 1)
            DrawHorizontalDimension(x, y, static_cast<int16_t>(half), colour, QString(), -1, -1);
        label(Int16(atX), Int16(atY), text, colour);
        return;
    }
    // The ground under the label where the dimension prints it.
    clearBox(atX, atY, *extent);
    DrawHorizontalDimension(x, y, static_cast<int16_t>(half), colour, text, -1, -1);
}

QRectF horizontalDimensionLabel(double x, double y, double halfLength, const QString& text,
                                std::optional<double> labelLeft)
{
    const std::optional<Extent> extent = extentOf(text, DimensionSize, false);
    if (!extent)
        return {};
    const std::optional<HorizontalLabel> place = horizontalLabel(x, y, std::round(halfLength), *extent, labelLeft);
    return place ? QRectF(place->at, QSizeF(extent->width, extent->height)) : QRectF();
}

namespace {

// Where a vertical dimension's label stands: right of a dimension too short
// to hold it (with no line at all where it is shorter than its gap), else in
// the line's gap, 13 units above the lower half's end, or about the gap's
// middle where a text taller than the gap widens it.
struct VerticalLabel {
    enum Kind { Alone, BesideLine, Widened, InGap } kind;
    QPointF at;
};

VerticalLabel verticalLabel(double x, double y, double halfLength, const Extent& extent, bool centred)
{
    const double labelY = y - (halfLength + 13);
    if (halfLength < 1)
        return {VerticalLabel::Alone, QPointF(Int16(x + 4), Int16(y - extent.height))};
    if (2 * halfLength + 15 < extent.height + 2 * ArrowRoom)
        return {VerticalLabel::BesideLine, QPointF(Int16(x + 4), Int16(labelY))};
    const double textX = centred ? x - extent.width / 2 : x;
    // The text stands 13 units above the lower half's end: it fits with a unit to spare up to 12 high.
    if (extent.height > 12 && halfLength - (extent.height / 2 + 2 - 7.5) >= 1) {
        const double middle = y - (halfLength + 7.5);
        return {VerticalLabel::Widened, QPointF(Int16(textX), Int16(std::round(middle - extent.height / 2)))};
    }
    return {VerticalLabel::InGap, QPointF(textX, labelY)};
}

} // namespace

void verticalDimension(double x, double y, double halfLength, int32_t colour, const QString& text, bool centred)
{
    const std::optional<Extent> extent = extentOf(text, DimensionSize, false);
    if (!extent)
        return;
    const VerticalLabel place = verticalLabel(x, y, halfLength, *extent, centred);
    const auto atX = static_cast<double>(place.at.x());
    const auto atY = static_cast<double>(place.at.y());
    switch (place.kind) {
    case VerticalLabel::Alone:
        label(Int16(atX), Int16(atY), text, colour);
        return;
    case VerticalLabel::BesideLine:
        DrawVerticalDimension(x, y, halfLength, colour, -1, QString(), -1, -1);
        label(Int16(atX), Int16(atY), text, colour);
        return;
    case VerticalLabel::Widened: {
        // A text taller than the line's 15-unit gap (drawing units grow as a
        // picture shrinks, the font does not) widens the gap about its middle,
        // so that neither half of the line reaches into the text.
        const double gapHalf = extent->height / 2 + 2;
        const double widening = gapHalf - 7.5;
        const double middle = y - (halfLength + 7.5);
        const double top = y - (2 * halfLength + 15);
        DrawLine(0, x, y, 0, 0, -(halfLength - widening), colour);
        DrawLine(0, x, middle - gapHalf, 0, 0, -(halfLength - widening), colour);
        DrawArrowUp(Int16(x), Int16(top), colour, 7);
        DrawArrowDown(Int16(x), Int16(y), colour, 7);
        label(Int16(atX), Int16(atY), text, colour);
        return;
    }
    case VerticalLabel::InGap:
        clearBox(atX, atY, *extent);
        DrawVerticalDimension(x, y, halfLength, colour, centred ? -1 : 0, text, -1, -1);
        return;
    }
}

QRectF verticalDimensionLabel(double x, double y, double halfLength, const QString& text, bool centred)
{
    const std::optional<Extent> extent = extentOf(text, DimensionSize, false);
    if (!extent)
        return {};
    return QRectF(verticalLabel(x, y, halfLength, *extent, centred).at, QSizeF(extent->width, extent->height));
}

} // namespace grounded
