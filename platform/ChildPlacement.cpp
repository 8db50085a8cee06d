/*
 * Converts logical points to pixels through the area, checks them, and only then reparents and
 * moves the child, so a refusal leaves it untouched.
 */
#include "platform/ChildPlacement.h"

#include "platform/PictureBox.h"

#include <cmath>

namespace {

// Keeps the casts to int in range.
constexpr double PixelLimit = 1.0e6;

bool usable(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::fabs(p.x()) < PixelLimit
        && std::fabs(p.y()) < PixelLimit;
}

QPoint wholePixel(QPointF p)
{
    return QPoint(static_cast<int>(std::nearbyint(p.x())), static_cast<int>(std::nearbyint(p.y())));
}

} // namespace

bool placeInPicture(PictureBox& area, QWidget& child, QPointF topLeft)
{
    const QPointF pixel = area.toPixel(topLeft);
    if (!usable(pixel))
        return false;
    // setParent() hides a widget, so a child already in the area skips it and stays visible.
    if (child.parentWidget() != &area)
        child.setParent(&area);
    child.move(wholePixel(pixel));
    return true;
}

bool placeInPicture(PictureBox& area, QWidget& child, const QRectF& logicalRect)
{
    const QPointF topLeft = area.toPixel(logicalRect.topLeft());
    const QPointF bottomRight = area.toPixel(logicalRect.bottomRight());
    if (!usable(topLeft) || !usable(bottomRight))
        return false;
    if (child.parentWidget() != &area)
        child.setParent(&area);
    // QRect includes both corner pixels: corners at 10 and 30 span 21, trimmed to 20.
    child.setGeometry(QRect(wholePixel(topLeft), wholePixel(bottomRight)).normalized().adjusted(0, 0, -1, -1));
    return true;
}

QPointF logicalPosition(const PictureBox& area, const QWidget& child)
{
    return area.toLogical(QPointF(child.pos()));
}
