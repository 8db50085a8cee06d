#pragma once

// Dimension arrows whose labels the electrical windows keep clear of the
// figure beside them, placed from the label's measured width.

#include "library/DirectedLines.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"

#include <QString>
#include <algorithm>
#include <cstdint>

namespace dimensions {

// A vertical dimension line at x, as DrawVerticalDimension draws it with
// its label starting at x, but the label kept between the drawing x's `left`
// and `right` (a figure either side of it): moved left as far as `left`
// where it would reach past `right`, and printed a size or two smaller
// where it is wider than the room between them.
inline void verticalBetween(float x, float y, float halfLength, int32_t colour, const QString& text, int left,
                            int right, int16_t arrowDown = 0, int16_t arrowUp = -1)
{
    constexpr int16_t Size = 8;
    constexpr int16_t Margin = 2;
    const int width = MarkupWidth(text, Size, false).value_or(0);
    if (x + width <= right - Margin) {
        DrawVerticalDimension(x, y, halfLength, colour, 0, text, arrowDown, arrowUp);
        return;
    }
    DrawVerticalDimension(x, y, halfLength, colour, 0, QString(), arrowDown, arrowUp);
    const int start = std::max(left + Margin, right - Margin - width);
    const int16_t size = FitSizeBefore(static_cast<int16_t>(start), {text}, static_cast<int16_t>(right - Margin), Size,
                                       false, 5);
    int16_t bold = 0;
    PrintMarkup(static_cast<int16_t>(start), static_cast<int16_t>(y - (halfLength + 13)), text, colour, size, bold);
}

} // namespace dimensions
