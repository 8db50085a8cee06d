#include "library/ClearPlace.h"

#include "library/DrawingState.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace clearplace {

QRectF boxAbout(QPointF centre, QSizeF size)
{
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()};
}

// Liang-Barsky clipping of the segment to the box.
bool crossesBox(const Segment& s, const QRectF& box)
{
    const double dx = s.to.x() - s.from.x();
    const double dy = s.to.y() - s.from.y();
    double t0 = 0;
    double t1 = 1;
    const std::array<std::pair<double, double>, 4> edges = {{{-dx, s.from.x() - box.left()},
                                                            {dx, box.right() - s.from.x()},
                                                            {-dy, s.from.y() - box.top()},
                                                            {dy, box.bottom() - s.from.y()}}};
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

bool crossesMark(const Mark& m, const QRectF& box)
{
    const double nx = std::clamp(m.centre.x(), box.left(), box.right());
    const double ny = std::clamp(m.centre.y(), box.top(), box.bottom());
    const double nearest = std::hypot(m.centre.x() - nx, m.centre.y() - ny);
    const double fx = std::max(std::fabs(m.centre.x() - box.left()), std::fabs(m.centre.x() - box.right()));
    const double fy = std::max(std::fabs(m.centre.y() - box.top()), std::fabs(m.centre.y() - box.bottom()));
    const double farthest = std::hypot(fx, fy);
    return nearest <= m.radius + 1 && farthest >= m.radius - 1;
}

bool isClear(const Figure& figure, const QRectF& box)
{
    for (const Segment& s : figure.lines)
        if (crossesBox(s, box))
            return false;
    for (const Mark& m : figure.marks)
        if (crossesMark(m, box))
            return false;
    for (const QRectF& t : figure.taken)
        if (t.intersects(box))
            return false;
    return true;
}

QPointF firstClear(const Figure& figure, const std::vector<QPointF>& candidates, QSizeF size, const QRectF& within)
{
    for (const QPointF& c : candidates) {
        const QRectF box = boxAbout(c, size);
        if ((within.isNull() || within.contains(box)) && isClear(figure, box))
            return c;
    }
    return candidates.empty() ? QPointF() : candidates.front();
}

QSizeF textSize(const QString& text)
{
    constexpr int16_t SizeCode = 8;
    const double height = CurrentPicture && TextScaleY != 0 ? CurrentPicture->textHeight(text) / TextScaleY : 12;
    return {static_cast<double>(MarkupWidth(text, SizeCode, false).value_or(0)), height};
}

QRectF pictureArea()
{
    if (!CurrentPicture || TextScaleY == 0)
        return {};
    return {0, 0, CurrentPicture->scaleWidth(), CurrentPicture->scaleHeight() / TextScaleY};
}

QPointF firstClearTopLeft(const Figure& figure, const std::vector<QPointF>& topLefts, QSizeF size,
                          const QRectF& within)
{
    const QPointF half(size.width() / 2, size.height() / 2);
    std::vector<QPointF> centres;
    centres.reserve(topLefts.size());
    for (const QPointF& topLeft : topLefts)
        centres.push_back(topLeft + half);
    return firstClear(figure, centres, size, within) - half;
}

std::vector<QPointF> topLeftsNear(QPointF point, QSizeF size, double reach, double step)
{
    std::vector<std::pair<double, QPointF>> near;
    if (!(step > 0) || !(reach >= 0))
        return {};
    const int steps = static_cast<int>(std::ceil((reach + std::max(size.width(), size.height())) / step));
    for (int row = -steps; row <= steps; ++row) {
        for (int column = -steps; column <= steps; ++column) {
            const QRectF box(point + QPointF(column * step - size.width() / 2, row * step - size.height() / 2), size);
            const double dx = std::max({box.left() - point.x(), point.x() - box.right(), 0.0});
            const double dy = std::max({box.top() - point.y(), point.y() - box.bottom(), 0.0});
            const double distance = std::hypot(dx, dy);
            if (distance > 0 && distance <= reach)
                near.emplace_back(distance, box.topLeft());
        }
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QPointF> topLefts;
    topLefts.reserve(near.size());
    for (const auto& [distance, topLeft] : near)
        topLefts.push_back(topLeft);
    return topLefts;
}

} // namespace clearplace
