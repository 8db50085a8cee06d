#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

// Places for labels clear of a figure: a label goes to the first of a few
// candidate places where no line or circle of the figure runs through its
// box.
namespace clearplace {

struct Segment {
    QPointF from;
    QPointF to;
};
// A circle (or an arc of it: the whole circle is kept clear).
struct Mark {
    QPointF centre;
    double radius;
};
struct Figure {
    std::vector<Segment> lines;
    std::vector<Mark> marks = {};
    std::vector<QRectF> taken = {}; // labels already placed
};

// A box of the size centred on a point.
QRectF boxAbout(QPointF centre, QSizeF size);

// Whether a segment runs through a box.
bool crossesBox(const Segment& segment, const QRectF& box);
// Whether the circle of a mark runs through a box.
bool crossesMark(const Mark& mark, const QRectF& box);
bool isClear(const Figure& figure, const QRectF& box);

// The first candidate centre whose box of the size is clear of the figure
// and, when `within` is given, inside it; the first candidate when none is.
QPointF firstClear(const Figure& figure, const std::vector<QPointF>& candidates, QSizeF size,
                   const QRectF& within = QRectF());

// Texts placed by their top left corners, as labels print them.
//
// The box a text of size code 8 takes on CurrentPicture, in drawing units.
QSizeF textSize(const QString& text);
// CurrentPicture's drawing area, where a text stays whole; null without one.
QRectF pictureArea();
// The first candidate top left whose box of the size is clear of the
// figure and, when `within` is given, inside it; the first when none is.
QPointF firstClearTopLeft(const Figure& figure, const std::vector<QPointF>& topLefts, QSizeF size,
                          const QRectF& within = QRectF());

// Top lefts of boxes of the size round a point, the nearest to it first:
// every `step` units out to `reach` units from the point, none covering
// it.  Candidates for a label that must stay by its point wherever the
// figure leaves room.
std::vector<QPointF> topLeftsNear(QPointF point, QSizeF size, double reach, double step = 4);

} // namespace clearplace
