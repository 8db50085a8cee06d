#pragma once

// Labels the electrical windows keep clear of the figure either side of
// them, placed from their measured widths: plain labels and the labels of
// dimension arrows.

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Primitives.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/WorkedText.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace dimensions {

// Where a label meant to start at `wanted` stands between the drawing x's
// `left` and `right` (a figure either side of it): where it is, or moved left
// as far as `left` where it would reach past `right`, and a size or two
// smaller where it is wider than the room between them.
struct LabelPlace {
    int x = 0;
    int16_t sizeCode = 8;
    bool moved = false;
};

inline LabelPlace placeBetween(double wanted, const QString& text, int left, int right, int16_t sizeCode = 8)
{
    constexpr int Margin = 2;
    const int width = MarkupWidth(text, sizeCode, false).value_or(0);
    const int start = static_cast<int>(wanted);
    if (start + width <= right - Margin && start >= left + Margin)
        return {start, sizeCode, false};
    const int x = std::max(left + Margin, std::min(start, right - Margin - width));
    return {x, FitSizeBefore(static_cast<int16_t>(x), {text}, static_cast<int16_t>(right - Margin), sizeCode, false, 5),
            true};
}

// A value text split before its unit: "100.0001mV" is "100.0001" and "mV".
// A unit that is a prefix alone (a resistance's "k" or "M", its ohms
// unwritten) stays with its number: on a row of its own it would leave the
// number read in the base unit.  Such a text has no unit to split off.
inline std::pair<QString, QString> numberAndUnit(const QString& text)
{
    qsizetype digitsEnd = text.size();
    while (digitsEnd > 0 && !text.at(digitsEnd - 1).isDigit())
        --digitsEnd;
    const QString unit = text.mid(digitsEnd);
    if (unit.size() == 1 && QStringLiteral("pn\u00B5mkMGT").contains(unit))
        return {text, QString()};
    return {text.left(digitsEnd), unit};
}

// The size at which a value text from x ends by the drawing x `end` on one
// row, at sizeCode or a size or two smaller down to `smallest`, as
// printBefore prints it; none where it is too long even at `smallest`.
inline std::optional<int16_t> sizeBefore(int16_t x, const QString& text, int16_t end, int16_t sizeCode,
                                         int16_t smallest)
{
    const int16_t size = FitSizeBefore(x, {text}, end, sizeCode, false, smallest);
    if (x + WidestText({text}, size, false) <= end)
        return size;
    return std::nullopt;
}

// Whether a value text fits on one row so (sizeBefore).
inline bool fitsBefore(int16_t x, const QString& text, int16_t end, int16_t sizeCode, int16_t smallest)
{
    return sizeBefore(x, text, end, sizeCode, smallest).has_value();
}

// The size printBefore prints a value text at where it takes two rows: its
// number ends by `end`, a size smaller than `smallest` where it must.
inline int16_t splitSize(int16_t x, const QString& text, int16_t end, int16_t sizeCode, int16_t smallest)
{
    return FitSizeBefore(x, {numberAndUnit(text).first}, end, sizeCode, false, static_cast<int16_t>(smallest - 1));
}

// The height of a row of text at a size code, in drawing units.
inline double rowHeight(int16_t sizeCode)
{
    if (!CurrentPicture || TextScaleY <= 0 || !SetTextFont(sizeCode, false))
        return 0;
    return CurrentPicture->textHeight() / TextScaleY;
}

// A value text printed from (x, y) to end by the drawing x `end`, at most
// at sizeCode and a size or two smaller where long; too long for the room
// even at `smallest` (a value typed with many figures): the number, a size
// smaller again where it must, and its unit `lineStep` units below.  Markup
// where `markup` (a subscripted name before the value).
inline void printBefore(int16_t x, int16_t y, const QString& text, int32_t colour, int16_t end, int16_t sizeCode,
                        int16_t smallest, int16_t lineStep, bool markup)
{
    const auto print = [&](int16_t atY, const QString& part, int16_t size) {
        int16_t plain = 0;
        if (markup)
            PrintMarkup(x, atY, part, colour, size, plain);
        else
            PrintText(x, atY, part, colour, size, plain);
    };
    if (const std::optional<int16_t> size = sizeBefore(x, text, end, sizeCode, smallest)) {
        print(y, text, *size);
        return;
    }
    const auto [number, unit] = numberAndUnit(text);
    const int16_t numberSize = splitSize(x, text, end, sizeCode, smallest);
    print(y, number, numberSize);
    if (!unit.isEmpty())
        print(static_cast<int16_t>(y + lineStep), unit, numberSize);
}

// A label printed at (x, y), kept between `left` and `right` as above.
inline void labelBetween(int x, int y, const QString& text, int32_t colour, int left, int right)
{
    const LabelPlace place = placeBetween(static_cast<double>(x), text, left, right);
    if (!place.moved) {
        worked::label(static_cast<int16_t>(place.x), static_cast<int16_t>(y), text, colour, false, place.sizeCode);
        return;
    }
    // Too wide for the room even small: the number, and its unit below it.
    constexpr int Margin = 2;
    printBefore(static_cast<int16_t>(place.x), static_cast<int16_t>(y), text, colour,
                static_cast<int16_t>(right - Margin), 8, 4, 9, false);
}

// A vertical dimension line at x, as DrawVerticalDimension draws it with its
// label starting at x (centred on x when `centred`), but the label kept
// between `left` and `right` as above.
inline void verticalBetween(double x, double y, double halfLength, int32_t colour, const QString& text, int left,
                            int right, int16_t arrowDown = 0, int16_t arrowUp = -1, bool centred = false)
{
    const double wanted = centred ? x - MarkupWidth(text, 8, false).value_or(0) / 2.0 : x;
    const LabelPlace place = placeBetween(wanted, text, left, right);
    if (!place.moved) {
        DrawVerticalDimension(x, y, halfLength, colour, centred ? -1 : 0, text, arrowDown, arrowUp);
        return;
    }
    constexpr int Margin = 2;
    constexpr int16_t RowStep = 9;
    const auto labelX = static_cast<int16_t>(place.x);
    const auto end = static_cast<int16_t>(right - Margin);
    if (fitsBefore(labelX, text, end, 8, 4)) {
        DrawVerticalDimension(x, y, halfLength, colour, 0, QString(), arrowDown, arrowUp);
        printBefore(labelX, static_cast<int16_t>(y - (halfLength + 13)), text, colour, end, 8, 4, RowStep, true);
        return;
    }
    // Too wide for the room even small: the number, and its unit below it,
    // in a gap opened to take both rows, the line's ends where they were.
    constexpr double Gap = 15;
    const double rows = (numberAndUnit(text).second.isEmpty() ? 0 : RowStep) + rowHeight(splitSize(labelX, text, end, 8, 4));
    const double gap = std::max(Gap, rows + 2);
    const double length = 2 * halfLength + Gap;
    const double arm = std::max(0.0, (length - gap) / 2);
    DrawLine(0, x, y, 0, 0, -arm, colour);
    DrawLine(0, x, y - length + arm, 0, 0, -arm, colour);
    if (arrowUp != 0)
        DrawArrowUp(x, y - length, colour, 7);
    if (arrowDown != 0)
        DrawArrowDown(x, y, colour, 7);
    const double top = y - arm - (gap + rows) / 2;
    printBefore(labelX, static_cast<int16_t>(std::floor(top)), text, colour, end, 8, 4, RowStep, true);
}

} // namespace dimensions
