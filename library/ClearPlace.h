#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>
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

// Texts placed by their letters.
//
// The box a text's letters take printed at a top-left corner (drawing
// units), in picture units: its letters (`ink`, from the cell's top left,
// as PictureBox::textInk measures them) and a unit round them, so that no
// line runs on the pixel row next to them.
QRectF inkAt(QPointF corner, const QRectF& ink);
// The same for a text at a size code on CurrentPicture, measured (its
// font is left set); an empty box without a picture.
QRectF lettersAt(QPointF corner, const QString& text, int16_t sizeCode = 8);
// Whether a box is clear of a figure's lines and circles, leaving its
// placed boxes aside.
bool clearOfStrokes(const Figure& figure, const QRectF& box);
// The first of a text's top-left corners (drawing units, printed at whole
// units) at which its letters at the size code stand inside the picture
// clear of the figure; none when no corner is.  A one-pixel line is drawn
// on the pixel its point falls in, on a picture drawn larger than its
// design size up to a unit from where it lies: the letters' rows keep a
// unit more from the lines above and below them than from the boxes placed
// (across, the measured letters already stand a unit inside their cell).
// Given `within` (picture units), the letters also stand inside it: a dark
// text on a light part of the figure.
std::optional<QPointF> firstClearLetters(const Figure& figure, const QString& text,
                                         const std::vector<QPointF>& corners, int16_t sizeCode = 8,
                                         const QRectF& within = QRectF());
// A clear corner (whole units) moved along its row to the middle of the
// clear stretch it stands in, as firstClearLetters judges clear: a text put
// in the gap a figure leaves stands in the gap's middle.  The corner as
// given when it is not clear.
QPointF middleOfClearRow(const Figure& figure, const QString& text, QPointF corner, int16_t sizeCode = 8,
                         const QRectF& within = QRectF());

} // namespace clearplace
