#include "library/BoxPlotTexts.h"

#include "library/DrawingState.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace boxplot {

namespace {

bool finite(double value)
{
    return std::isfinite(value);
}

// Lines tried below the first when no candidate is clear.
constexpr int MaxLines = 6;
// A text beside a line moves out from it by these steps, at most this many.
constexpr double BesideStep = 4;
constexpr int BesideSteps = 3;

} // namespace

void Placer::addStroke(QPointF from, QPointF to)
{
    if (finite(from.x()) && finite(from.y()) && finite(to.x()) && finite(to.y()))
        m_strokes.append(QLineF(from, to));
}

void Placer::addDot(QPointF centre, double radius)
{
    m_boxes.append(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}

void Placer::addPrintedTexts()
{
    if (!CurrentPicture)
        return;
    const double scale = TextScaleY > 0 ? TextScaleY : 1.0;
    for (const TextLogEntry& text : CurrentPicture->textLog()) {
        if (!text.visible || text.covered || text.ink.isEmpty())
            continue;
        const QRectF& ink = text.ink;
        m_boxes.append(QRectF(ink.left() - TextOffsetX, ink.top() / scale, ink.width(), ink.height() / scale));
    }
}

void Placer::addPlot(const Plot& p)
{
    addStroke({p.lowerQuartile, p.whiskerY}, {p.lowest, p.whiskerY});
    addStroke({p.lowest, p.markerTop}, {p.lowest, p.markerBottom});
    addStroke({p.upperQuartile, p.whiskerY}, {p.highest, p.whiskerY});
    addStroke({p.highest, p.markerTop}, {p.highest, p.markerBottom});
    addStroke({p.median, p.medianTop}, {p.median, p.medianBottom});
    const QPointF corners[] = {{p.lowerQuartile, p.boxTop}, {p.upperQuartile, p.boxTop},
                               {p.upperQuartile, p.boxBottom}, {p.lowerQuartile, p.boxBottom}};
    for (int i = 0; i < 4; ++i)
        addStroke(corners[i], corners[(i + 1) % 4]);
}

double Placer::textWidth(const QString& text) const
{
    return CurrentPicture && SetTextFont(m_sizeCode, false) ? static_cast<double>(CurrentPicture->textWidth(text))
                                                            : 0.0;
}

double Placer::lineHeight(const QString& text) const
{
    // Printed at y × TextScaleY: a line takes its height over that in drawing units.
    const double scale = TextScaleY > 0 ? TextScaleY : 1.0;
    const double measured = CurrentPicture && SetTextFont(m_sizeCode, false)
                               ? static_cast<double>(CurrentPicture->textHeight(text)) / scale
                               : 10.0;
    return measured > 1 ? measured : 10.0;
}

QVector<double> Placer::linesDown(double y, double bottom, const QString& text) const
{
    QVector<double> tops;
    const double height = lineHeight(text);
    for (double top = y; top + height <= bottom; top += height)
        tops.append(top);
    return tops;
}

bool Placer::isClear(const QRectF& box) const
{
    if (!m_within.isNull() && !m_within.contains(box))
        return false;
    const QRectF room = box.adjusted(-1, 0, 1, 0);
    for (const QRectF& other : m_boxes)
        if (room.intersects(other))
            return false;
    const QLineF edges[] = {{room.topLeft(), room.topRight()}, {room.topRight(), room.bottomRight()},
                            {room.bottomRight(), room.bottomLeft()}, {room.bottomLeft(), room.topLeft()}};
    for (const QLineF& stroke : m_strokes) {
        if (room.contains(stroke.p1()) || room.contains(stroke.p2()))
            return false;
        for (const QLineF& edge : edges)
            if (stroke.intersects(edge, nullptr) == QLineF::BoundedIntersection)
                return false;
    }
    return true;
}

QPointF Placer::place(const QVector<QPointF>& candidates, const QString& text)
{
    const double height = lineHeight(text);
    const double width = textWidth(text);
    // Texts on one line keep an M's width apart, well over the blank between
    // two words, so that two texts never read as one.
    const double apart = textWidth(QStringLiteral("M"));
    const auto block = [&](QPointF at) { return QRectF(at, QSizeF(width, height)); };
    const auto keep = [&](const QRectF& box) {
        m_boxes.append(box.adjusted(-apart, 0, apart, 0));
        return box.topLeft();
    };
    for (const QPointF& at : candidates) {
        if (finite(at.x()) && isClear(block(at)))
            return keep(block(at));
    }
    QRectF box = block(candidates.value(0));
    for (int line = 0; line < MaxLines && !isClear(box); ++line)
        box.translate(0, height);
    return keep(box);
}

Corners placeTexts(const Plot& p, const Texts& texts, double bottom, Placer& placer)
{
    placer.addPlot(p);
    const auto width = [&placer](const QString& text) { return placer.textWidth(text); };
    const auto centredAt = [&](double x, const QString& text) { return x - width(text) / 2; };
    // The lines from y down, and those of the quartiles' lines under the box
    // below y: texts that start lower than the quartiles can still share
    // their lines where the room under the box is short.
    const auto rowsFrom = [&](double y, const QVector<double>& lefts, const QString& text) {
        QVector<double> tops = placer.linesDown(y, bottom, text);
        for (double top : placer.linesDown(p.boxBottom + 3, bottom, text))
            if (top > y && !tops.contains(top))
                tops.append(top);
        std::sort(tops.begin(), tops.end());
        QVector<QPointF> candidates;
        for (double top : tops)
            for (double left : lefts)
                candidates.append(QPointF(left, top));
        return candidates;
    };
    // Inside the box, halfway down it, from a left edge.
    const auto insideBox = [&](double left, const QString& text) {
        return QPointF(left, (p.boxTop + p.boxBottom - placer.lineHeight(text)) / 2);
    };
    // A quartile beside the box or a line lower; then above the box; then
    // further down.  Where none of those has room (the text would pass the
    // picture's side, or the lines under a short picture are taken), it
    // stands on the box's side of the edge it names: under the box, above
    // it, or inside it.
    const auto atBoxEdge = [&](double left, double inner, const QString& text) {
        const QVector<QPointF> down = rowsFrom(p.boxBottom + 3, {left}, text);
        QVector<QPointF> candidates = down.mid(0, 2);
        const double height = placer.lineHeight(text);
        const auto above = [&](double x) {
            for (int line = 1; line <= 3; ++line)
                candidates.append(QPointF(x, p.boxTop - 1 - height * static_cast<double>(line)));
        };
        above(left);
        candidates += down.mid(2);
        candidates += rowsFrom(p.boxBottom + 3, {inner}, text);
        above(inner);
        candidates.append(insideBox(inner, text));
        return candidates;
    };
    // The ends' texts go under their markers, or beside them on the outer
    // side; where the markers stand too close for both to go under them,
    // beside them first.
    const QString& lowest = texts[Lowest];
    const QString& highest = texts[Highest];
    const bool crowded = !(p.highest - p.lowest >= (width(lowest) + width(highest)) / 2 + 4);
    // Beside a line on one side: 2 units from it, or a few steps further out.
    const auto beside = [](double nearest, double outwards) {
        QVector<double> lefts;
        for (int step = 0; step <= BesideSteps; ++step)
            lefts.append(nearest + outwards * BesideStep * static_cast<double>(step));
        return lefts;
    };
    const double centredLowest = centredAt(p.lowest, lowest);
    const double centredHighest = centredAt(p.highest, highest);
    const QVector<double> lowestBeside = beside(p.lowest - 2 - width(lowest), -1);
    const QVector<double> highestBeside = beside(p.highest + 2, 1);
    const QVector<double> lowestLefts = crowded ? lowestBeside + QVector<double>{centredLowest}
                                               : QVector<double>{centredLowest} + lowestBeside;
    const QVector<double> highestLefts = crowded ? highestBeside + QVector<double>{centredHighest}
                                                : QVector<double>{centredHighest} + highestBeside;
    // Then beside the marker at the whisker's height, where the room under
    // the plot is short.
    const auto atWhisker = [&](const QVector<double>& lefts, const QString& text) {
        QVector<QPointF> candidates;
        for (double left : lefts)
            candidates.append(QPointF(left, p.whiskerY - placer.lineHeight(text) / 2));
        return candidates;
    };
    const QString& median = texts[Median];
    // The quartiles first, then the ends, then the median, which has the
    // most places to go: under the box or beside its line, on any line down.
    // The median's last places are inside the box beside its line, where
    // the lines under a short picture are all taken.
    const QVector<QPointF> medianInside = {insideBox(p.median + 3, median),
                                           insideBox(p.median - 3 - width(median), median)};
    const QString& lower = texts[LowerQuartile];
    const QString& upper = texts[UpperQuartile];
    const std::pair<TextIndex, QVector<QPointF>> order[] = {
        {LowerQuartile, atBoxEdge(p.lowerQuartile - width(lower), p.lowerQuartile + 3, lower)},
        {UpperQuartile, atBoxEdge(p.upperQuartile, p.upperQuartile - 3 - width(upper), upper)},
        {Lowest, rowsFrom(p.markerBottom + 3, lowestLefts, lowest) + atWhisker(lowestBeside, lowest)},
        {Highest, rowsFrom(p.markerBottom + 3, highestLefts, highest) + atWhisker(highestBeside, highest)},
        {Median, rowsFrom(p.medianBottom + 3,
                          QVector<double>{centredAt(p.median, median)} + beside(p.median + 2, 1)
                              + beside(p.median - 2 - width(median), -1),
                          median)
                     + medianInside},
    };
    Corners corners;
    for (const auto& [index, candidates] : order) {
        const QString& text = texts[index];
        if (text.isEmpty() || candidates.isEmpty() || !finite(candidates[0].x()))
            continue;
        corners[index] = placer.place(candidates, text);
    }
    return corners;
}

} // namespace boxplot
