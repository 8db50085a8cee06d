/*
 * Tests label boxes against a figure's lines, circles and placed labels, and takes the first
 * candidate that passes, so the order of a candidate list is its order of preference. firstClear
 * and firstClearTopLeft judge a box of a given size and fall back on the first candidate.
 * firstClearLetters and middleOfClearRow judge the measured letters on CurrentPicture, in picture
 * units. The figure is only read: a caller placing several labels adds each chosen box to `taken`
 * itself before asking for the next.
 */
#include "library/ClearPlace.h"

#include "library/DrawingState.h"
#include "library/Rounding.h"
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
    // Each pair bounds the part of the segment, from t0 to t1, that lies on the inner side of one
    // edge. For (0,5) to (20,5) and a box from x 10 to 14 and y 0 to 10, the left edge gives t0 =
    // 0.5 and the right t1 = 0.7, so it crosses. A segment parallel to an edge has p = 0 and is
    // judged by its side alone, which also covers a segment of no length.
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
        // Equality passes, so a segment that only touches the box counts as crossing it.
        if (t0 > t1)
            return false;
    }
    return true;
}

// Only the ring counts, with a unit of margin each way: the box meets it when its nearest point is
// not beyond the ring and its farthest corner is not short of it. A box whose farthest corner is
// 18 from the centre of a circle of radius 20 is clear inside it, as 18 < 19.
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
    // Boxes that only share an edge do not intersect for QRectF, so labels may stand side by side.
    for (const QRectF& t : figure.taken)
        if (t.intersects(box))
            return false;
    return true;
}

// The result does not tell whether it is clear: the fallback looks like a success. An empty
// candidate list gives the origin. A null `within` sets no limit.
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
    // The height is taken back to drawing units; 12 stands in without a picture or with a scale of
    // 0. A width that cannot be measured counts as 0.
    const double height = CurrentPicture && TextScaleY != 0 ? CurrentPicture->textHeight(text) / TextScaleY : 12;
    return {static_cast<double>(MarkupWidth(text, SizeCode, false).value_or(0)), height};
}

QRectF pictureArea()
{
    // firstClear reads this null rectangle as no limit.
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

namespace {

// The top lefts round a point, as offsets from it, nearest first: they
// depend on the size, the reach and the step alone, so each list is worked
// once and kept.  The placements of a redraw ask for the same few lists at
// every redraw, each of up to thousands of places.
struct NearKey {
    double width;
    double height;
    double reach;
    double step;
    bool operator==(const NearKey&) const = default;
};

std::vector<QPointF> offsetsNear(const NearKey& key)
{
    std::vector<std::pair<double, QPointF>> near;
    // Enough rows and columns to hold every box within reach: for a 20 by 10 box, reach 8 and step
    // 4 it is 28 / 4 = 7 each way.
    const int steps = static_cast<int>(std::ceil((key.reach + std::max(key.width, key.height)) / key.step));
    for (int row = -steps; row <= steps; ++row) {
        for (int column = -steps; column <= steps; ++column) {
            const QPointF offset(column * key.step - key.width / 2, row * key.step - key.height / 2);
            // The gap between the point, at the origin, and the box's nearer side; 0 when the
            // point lies within the box's span. With width 20 and step 4, column 4 starts at 16 -
            // 10 = 6, a gap of 6, while column 0 spans the point.
            const double dx = std::max({offset.x(), -(offset.x() + key.width), 0.0});
            const double dy = std::max({offset.y(), -(offset.y() + key.height), 0.0});
            const double distance = std::hypot(dx, dy);
            if (distance > 0 && distance <= key.reach)
                near.emplace_back(distance, offset);
        }
    }
    // Stable, so places equally near keep their order, upper rows first and then from the left.
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QPointF> offsets;
    offsets.reserve(near.size());
    for (const auto& [distance, offset] : near)
        offsets.push_back(offset);
    return offsets;
}

// The lists asked for lately, the newest last; a few dozen cover every
// placement of a picture.
const std::vector<QPointF>& keptOffsetsNear(const NearKey& key)
{
    constexpr std::size_t Kept = 48;
    // One store for each thread, so no lock is needed. The returned reference holds only until the
    // next call on the same thread, which may move or drop the entry.
    thread_local std::vector<std::pair<NearKey, std::vector<QPointF>>> kept;
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == key; });
    if (found != kept.end()) {
        // A list found again moves to the end, so the front entry, dropped when the store is full,
        // is the one unused for longest.
        std::rotate(found, found + 1, kept.end());
        return kept.back().second;
    }
    if (kept.size() == Kept)
        kept.erase(kept.begin());
    kept.emplace_back(key, offsetsNear(key));
    return kept.back().second;
}

} // namespace

std::vector<QPointF> topLeftsNear(QPointF point, QSizeF size, double reach, double step)
{
    // Written as negations so that a NaN step or reach is refused too; offsetsNear divides by the
    // step and turns the quotient into an int.
    if (!(step > 0) || !(reach >= 0) || !std::isfinite(reach) || !std::isfinite(size.width())
        || !std::isfinite(size.height()))
        return {};
    const std::vector<QPointF>& offsets = keptOffsetsNear({size.width(), size.height(), reach, step});
    std::vector<QPointF> topLefts;
    topLefts.reserve(offsets.size());
    for (const QPointF& offset : offsets)
        topLefts.push_back(point + offset);
    return topLefts;
}

QRectF inkAt(QPointF corner, const QRectF& ink)
{
    return ink.translated(corner.x() + TextOffsetX, corner.y() * TextScaleY).adjusted(-1, -1, 1, 1);
}

QRectF lettersAt(QPointF corner, const QString& text, int16_t sizeCode)
{
    PictureBox* pic = CurrentPicture;
    // The font must be set before textInk, which measures the letters in it.
    if (!pic || !SetTextFont(sizeCode, false))
        return {};
    return inkAt(corner, pic->textInk(text));
}

bool clearOfStrokes(const Figure& figure, const QRectF& box)
{
    const auto crosses = [&](const Segment& line) { return crossesBox(line, box); };
    const auto meets = [&](const Mark& mark) { return crossesMark(mark, box); };
    return std::none_of(figure.lines.begin(), figure.lines.end(), crosses)
           && std::none_of(figure.marks.begin(), figure.marks.end(), meets);
}

namespace {

// Where a text's letters may stand on CurrentPicture: inside the picture
// and `part` when given; empty without a picture.
QRectF lettersRoom(const QRectF& part)
{
    const PictureBox* pic = CurrentPicture;
    if (!pic)
        return {};
    const QRectF picture(pic->scaleLeft(), pic->scaleTop(), pic->scaleWidth(), pic->scaleHeight());
    // A part wholly outside the picture gives a null rectangle, which contains no box, so every
    // corner is then refused; here null does not mean unlimited.
    return part.isNull() ? picture : picture & part;
}

// Whether letters whose box (a unit round them) is `box` stand inside the
// room, clear of the figure.
bool lettersClear(const Figure& figure, const QRectF& box, const QRectF& room)
{
    constexpr double PixelSnap = 1;
    // Only the test against strokes uses the box made taller; placed labels are tested against the
    // box as it is.
    return room.contains(box) && isClear(figure, box)
           && clearOfStrokes(figure, box.adjusted(0, -PixelSnap, 0, PixelSnap));
}

} // namespace

std::optional<QPointF> firstClearLetters(const Figure& figure, const QString& text,
                                         const std::vector<QPointF>& corners, int16_t sizeCode, const QRectF& within)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !SetTextFont(sizeCode, false))
        return std::nullopt;
    const QRectF ink = pic->textInk(text);
    const QRectF room = lettersRoom(within);
    for (const QPointF& wanted : corners) {
        // Rounded before the test, so that the corner judged is the one returned and printed.
        const QPointF corner(roundHalfEven(wanted.x()), roundHalfEven(wanted.y()));
        if (lettersClear(figure, inkAt(corner, ink), room))
            return corner;
    }
    return std::nullopt;
}

QPointF middleOfClearRow(const Figure& figure, const QString& text, QPointF corner, int16_t sizeCode,
                         const QRectF& within)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !SetTextFont(sizeCode, false))
        return corner;
    const QRectF ink = pic->textInk(text);
    const QRectF room = lettersRoom(within);
    const auto clearAt = [&](double x) { return lettersClear(figure, inkAt(QPointF(x, corner.y()), ink), room); };
    if (!clearAt(corner.x()))
        return corner;
    // The row is bounded by the room, so each way ends.
    double left = corner.x();
    while (clearAt(left - 1))
        --left;
    double right = corner.x();
    while (clearAt(right + 1))
        ++right;
    // Rounding down keeps a whole corner between the two ends, on a place already tested: a
    // stretch from 10 to 17 gives 13.
    return {std::floor((left + right) / 2), corner.y()};
}

} // namespace clearplace
