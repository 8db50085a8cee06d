#include "platform/WindowPlacement.h"

#include <algorithm>

namespace platform {

namespace {

// The start of a span of `length` inside [0, room): as given when it fits,
// else pulled in, and 0 when it is longer than the room.
int keptStart(int start, int length, int room)
{
    if (length >= room)
        return 0;
    return std::clamp(start, 0, room - length);
}

} // namespace

QRect keptInside(const QRect& frame, const QSize& area)
{
    return QRect(QPoint(keptStart(frame.x(), frame.width(), area.width()),
                        keptStart(frame.y(), frame.height(), area.height())),
                 frame.size());
}

QRect centredIn(const QSize& frame, const QSize& area)
{
    const QPoint topLeft((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
    return keptInside(QRect(topLeft, frame), area);
}

QList<QRect> cascadeFrames(const QList<QSize>& sizes, const QList<QSize>& minimumSizes, const QSize& area,
                           int step)
{
    QList<QRect> frames;
    int offset = 0;
    int previous = -1; // the offset of the window before
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QSize minimum = i < minimumSizes.size() ? minimumSizes[i] : QSize(0, 0);
        QSize room = area - QSize(offset, offset);
        if (offset > 0 && (2 * offset > area.width() || 2 * offset > area.height())) {
            // Past half the area the steps start again at the top left.
            offset = 0;
        } else if (offset > 0 && (room.width() < minimum.width() || room.height() < minimum.height())) {
            // No room left for the window's minimum: the last step it still
            // fits at, when that is past the window before; else the top left.
            const int fits = std::min(area.width() - minimum.width(), area.height() - minimum.height());
            offset = fits > previous ? fits : 0;
        }
        room = area - QSize(offset, offset);
        const QSize size = sizes[i].boundedTo(room).expandedTo(minimum);
        frames << keptInside(QRect(QPoint(offset, offset), size), area);
        previous = offset;
        offset += std::max(1, step);
    }
    return frames;
}

} // namespace platform
