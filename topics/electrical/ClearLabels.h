#pragma once

// Labels placed clear of the strokes a drawing makes: the drawing gives its
// lines (and circles) in drawing units, as it draws them, and a few corners
// a label may take; the label goes to the first corner where its measured
// box meets none of them, so that it stays clear at any value that moves
// the strokes.

#include "library/ClearPlace.h"
#include "library/DrawingState.h"
#include "library/PassiveSymbols.h"
#include "library/Rounding.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "topics/electrical/DimensionLabels.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace clearlabels {

// The strokes a label must stand clear of, its lines and circles in
// drawing units, with the boxes (picture units) of texts already placed.
struct Strokes {
    std::vector<clearplace::Segment> lines;
    std::vector<clearplace::Mark> circles = {};
    std::vector<QRectF> taken = {};
};

// A point of the drawing in picture units.
inline QPointF onPicture(QPointF point)
{
    return {point.x() + TextOffsetX, point.y() * TextScaleY};
}

// The box (picture units) a text printed at the corner (drawing units)
// takes, with a unit's margin about it; empty where it cannot be measured.
inline QRectF textBox(QPointF corner, const QString& text, bool bold = false, Int16 sizeCode = worked::TextSize)
{
    PictureBox* picture = CurrentPicture;
    if (!picture || !SetTextFont(sizeCode, bold))
        return {};
    const QPointF topLeft = onPicture(corner);
    return QRectF(topLeft.x() - 1, topLeft.y() - 1, picture->textWidth(text) + 2, picture->textHeight(text) + 2);
}

// Whether the text printed at the corner stands clear of the strokes.
inline bool standsClear(const Strokes& strokes, QPointF corner, const QString& text, bool bold = false,
                        Int16 sizeCode = worked::TextSize)
{
    const QRectF box = textBox(corner, text, bold, sizeCode);
    if (box.isEmpty())
        return true;
    clearplace::Figure figure{{}};
    for (const clearplace::Segment& line : strokes.lines)
        figure.lines.push_back({onPicture(line.from), onPicture(line.to)});
    for (const clearplace::Mark& circle : strokes.circles)
        figure.marks.push_back({onPicture(circle.centre), circle.radius * std::max(1.0, static_cast<double>(TextScaleY))});
    figure.taken = strokes.taken;
    return clearplace::isClear(figure, box);
}

// The first corner (drawing units, the text's top left) at which the text
// stands clear of the strokes; the first corner when none does.
inline QPointF clearCorner(const Strokes& strokes, const std::vector<QPointF>& corners, const QString& text,
                           bool bold = false, Int16 sizeCode = worked::TextSize)
{
    for (const QPointF& corner : corners) {
        if (standsClear(strokes, corner, text, bold, sizeCode))
            return corner;
    }
    return corners.empty() ? QPointF() : corners.front();
}

// The label printed at the first clear corner; returns where it ends.
inline int16_t clearLabel(const Strokes& strokes, const std::vector<QPointF>& corners, const QString& text,
                          int32_t colour, bool bold = false, Int16 sizeCode = worked::TextSize)
{
    const QPointF corner = clearCorner(strokes, corners, text, bold, sizeCode);
    return worked::label(static_cast<int16_t>(std::lround(corner.x())), static_cast<int16_t>(std::lround(corner.y())),
                         text, colour, bold, sizeCode);
}

// A symbol's value text kept between two drawing x's (leads or figures
// beside it): centred on `centre` where it fits there, else moved sideways
// just inside the room, a size or two smaller where the room is too narrow.
struct ValuePlace {
    int16_t shift = 0; // from the centre
    int16_t sizeCode = 7;
};
inline ValuePlace valueBetween(const QString& text, int centre, int16_t left, int16_t right, int16_t sizeCode = 7,
                               int16_t smallest = 4)
{
    ValuePlace place;
    place.sizeCode = FitSizeBefore(left, {text}, right, sizeCode, false, smallest);
    const int width = WidestText({text}, place.sizeCode, false);
    const int start = centre - width / 2;
    if (start < left)
        place.shift = static_cast<int16_t>(left - start);
    else if (start + width > right)
        place.shift = static_cast<int16_t>(right - (start + width));
    return place;
}

// A vertical resistor (DrawResistorVertical) whose value text ends before
// the drawing x `end` (the next symbol's body beside it): a long value
// prints a size or two smaller.
inline void resistorVerticalBefore(Int16 x, Int16 y, const QString& name, int32_t colour, const QString& valueText,
                                   int16_t end)
{
    DrawResistorVertical(x, y, name, colour, QString());
    constexpr int16_t Size = 7;
    constexpr int16_t Smallest = 4;
    const auto valueX = static_cast<int16_t>(x + 11);
    // Too long for the room even small (a value typed with many figures):
    // the number, and its unit on the line below.
    const QString number = dimensions::numberAndUnit(valueText).first;
    const auto smallestNumber = static_cast<int16_t>(Smallest - 1);
    if (valueX + WidestText({number}, FitSizeBefore(valueX, {number}, end, Size, false, smallestNumber), false) <= end) {
        dimensions::printBefore(valueX, static_cast<int16_t>(y + 26), valueText, colour, end, Size, Smallest, 9, false);
        return;
    }
    // The number alone is wider than the room beside the body: below the
    // body, beside the lower lead, the room reaches past the next symbol's
    // body edge to its lead (half a body further).
    constexpr int16_t HalfBody = 8;
    dimensions::printBefore(valueX, static_cast<int16_t>(y + 45), valueText, colour, static_cast<int16_t>(end + HalfBody),
                            Size, Smallest, 8, false);
}

// A battery's value printed from (x, y) left of the battery DrawBattery
// draws at `batteryX`: moved left (as far as `leftmost`) and a size or two
// smaller where long, it ends 3 units before the battery's long plates, 13
// units either side of its x.  Returns where it ends.
inline int16_t valueBeforeBattery(int16_t batteryX, int16_t x, Int16 y, const QString& text, int32_t colour,
                                  bool bold = false, int16_t leftmost = 2)
{
    constexpr int PlateReach = 13;
    constexpr int Gap = 3;
    const auto end = static_cast<int16_t>(batteryX - PlateReach - Gap);
    const int16_t size = FitSizeBefore(leftmost, {text}, end, 8, bold, 5);
    const int start = std::min<int>(x, end - WidestText({text}, size, bold));
    return worked::label(static_cast<int16_t>(std::max<int>(leftmost, start)), y, text, colour, bold, size);
}

// A horizontal resistor (DrawResistor) whose value text, centred below its
// body, keeps between the drawing x's `left` and `right` (the wires or
// figures beside it): a long value moves sideways and prints a size or two
// smaller.  By default the room is the resistor's own length.
inline void resistorBetween(Int16 x, Int16 y, const QString& name, int32_t colour, const QString& valueText,
                            std::optional<int16_t> left = std::nullopt, std::optional<int16_t> right = std::nullopt)
{
    DrawResistor(x, y, name, colour, QString());
    constexpr int Length = 70;
    const int centre = x + Length / 2 + 2;
    const ValuePlace place = valueBetween(valueText, centre, left.value_or(static_cast<int16_t>(x + 1)),
                                          right.value_or(static_cast<int16_t>(x + Length - 1)));
    PrintTextCentred(static_cast<int16_t>(centre + place.shift), static_cast<int16_t>(y + 7), valueText, colour,
                     place.sizeCode, 0);
}

} // namespace clearlabels
