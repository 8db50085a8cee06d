/*
 * Shifts or shrinks text so that it stays inside CurrentPicture or clear of a neighbour; nothing
 * is printed here. Horizontal limits are turned into drawing units by taking TextOffsetX off the
 * picture's own, while vertical checks multiply y by TextScaleY. Measuring goes through
 * MarkupWidth and SetTextFont, so it changes the picture's font as a side effect. FitColumns works
 * on its arguments alone.
 */
#include "library/TextFitting.h"

#include "library/DrawingState.h"
#include "library/Rounding.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

int16_t FitRightEdge(int16_t x, int16_t width, int16_t margin)
{
    const PictureBox* pic = CurrentPicture;
    if (!pic)
        return x;
    // Drawing units are picture units less the offset TextOffsetX adds.
    const double left = pic->scaleLeft() - TextOffsetX;
    const double right = left + std::abs(pic->scaleWidth()) - margin;
    if (x + width <= right)
        return x;
    // Rounding goes inwards on both sides. With left 0 and right 98, a width of 30 at x 80 moves
    // to 68; a width of 120 starts at 0 and overruns on the right.
    return static_cast<int16_t>(std::max(std::floor(right - width), std::ceil(left)));
}

int16_t PictureRightEdge(int16_t margin)
{
    const PictureBox* pic = CurrentPicture;
    if (!pic)
        return INT16_MAX;
    return clampToInt16(std::floor(pic->scaleLeft() - TextOffsetX + std::abs(pic->scaleWidth()) - margin));
}

int16_t FitBefore(int16_t x, int16_t width, int16_t end, int16_t margin)
{
    const PictureBox* pic = CurrentPicture;
    if (!pic || x + width <= end)
        return x;
    const double left = pic->scaleLeft() - TextOffsetX + margin;
    return static_cast<int16_t>(std::max<double>(end - width, std::ceil(left)));
}

int16_t FitBottomEdge(int16_t y, int16_t sizeCode, bool bold, int16_t margin)
{
    // The font has to be set before textHeight is read below, and a positive TextScaleY is needed
    // for the division at the end.
    PictureBox* pic = CurrentPicture;
    if (!pic || TextScaleY <= 0 || !SetTextFont(sizeCode, bold))
        return y;
    const double top = pic->scaleTop();
    const double bottom = top + std::abs(pic->scaleHeight()) - margin;
    const double rowHeight = pic->textHeight();
    if (y * TextScaleY + rowHeight <= bottom)
        return y;
    // With top 0, bottom 200, row height 15 and scale 2, y 95 would end at 205, so it becomes
    // floor(92.5) = 92, ending at 199.
    return static_cast<int16_t>(std::max(std::floor((bottom - rowHeight) / TextScaleY), std::ceil(top / TextScaleY)));
}

int16_t WidestText(const QStringList& texts, int16_t sizeCode, bool bold)
{
    int16_t widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, MarkupWidth(text, sizeCode, bold).value_or(int16_t(0)));
    return widest;
}

int16_t FitSizeCode(int16_t x, const QStringList& texts, int16_t sizeCode, bool bold, int16_t smallest,
                    int16_t margin)
{
    for (int16_t size = sizeCode; size > smallest; --size) {
        const int16_t width = WidestText(texts, size, bold);
        if (FitRightEdge(x, width, margin) == x)
            return size;
    }
    // Not measured, so the text may still overrun; also the result when sizeCode starts at or
    // below it.
    return smallest;
}

int16_t FitSizeBefore(int16_t x, const QStringList& texts, int16_t end, int16_t sizeCode, bool bold, int16_t smallest)
{
    for (int16_t size = sizeCode; size > smallest; --size) {
        if (x + WidestText(texts, size, bold) <= end)
            return size;
    }
    return smallest;
}

std::optional<QVector<int16_t>> FitColumns(const QVector<int16_t>& wanted, const QVector<int16_t>& widths, int16_t gap,
                                           int16_t left, int16_t right)
{
    const qsizetype count = std::min(wanted.size(), widths.size());
    QVector<int> starts(count);
    // Cancels the gap for the first column, which may start right at left.
    int end = left - gap;
    for (qsizetype k = 0; k < count; ++k) {
        starts[k] = std::max<int>({wanted[k], end + gap, left});
        end = starts[k] + widths[k];
    }
    int limit = right;
    // Second pass, from the right: wanted {10, 20}, widths {30, 10}, gap 5, left 0 and right 50
    // give {10, 45} above, then {5, 40} here.
    for (qsizetype k = count - 1; k >= 0; --k) {
        starts[k] = std::min(starts[k], limit - widths[k]);
        if (starts[k] < left)
            return std::nullopt;
        limit = starts[k] - gap;
    }
    QVector<int16_t> fitted;
    for (int start : starts)
        fitted << static_cast<int16_t>(start);
    return fitted;
}
