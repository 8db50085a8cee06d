#pragma once

#include "library/ByRef.h"
#include "library/Rounding.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

// Directed lines, vectors, dimension lines and a few small fixed figures on
// CurrentPicture.  Positions and lengths are in the caller's units (the
// primitives apply TextOffsetX and TextScaleY); colours are colour codes.
// Angles are degrees counterclockwise from the right: 0 right, 90 up,
// 180 left, 270 down.  A line "at an angle" keeps its true length and angle on
// the screen whatever TextScaleY is.

// Solid line from (x, y) by dx to the right and dy upwards.
void DrawLineXY(Int16 x, Int16 y, Int16 dx, Int16 dy, int32_t colour);

// Line of the given length (negative: the other way) at an angle, with a
// style code as DrawLine takes it, and an arrowhead of 41 strokes when
// withHead is not 0.  Afterwards the current point is the line's end: without
// head x in picture units and y in the caller's units; with head x in the
// caller's units and y the caller's y divided by TextScaleY once more.
void DrawLineAtAngle(Int16 style, Int16 x, Int16 y, Int16 length, double angle, int32_t colour, Int16 withHead);

// As DrawLineAtAngle, then the label placed beside the end by the angle
// (size code 8, in the colour, labelMode as bold flag).  Style 20 wipes out a
// vector with a white line of width 10.  The label's width is written into
// labelMode, except at exactly 90 and 270 degrees where it is centred.  The
// current point is left on the end in the caller's units.
void DrawVector(Int16 style, Int16 x, Int16 y, Int16 length, double angle, int32_t colour, Int16 withHead,
                const QString& label, ByRef<int16_t> labelMode);

// The part of the segment from `a` to `b` inside `box`, from the end nearer
// `a` (Liang-Barsky): a line through a graph's grid stops at its edge.
// Nothing when the segment misses the box.
std::optional<std::pair<QPointF, QPointF>> clippedSegment(QPointF a, QPointF b, const QRectF& box);

// The top-left corner (caller units) at which DrawVector prints a label
// `width` units wide for a vector ending at `end` at the angle: a figure can
// keep its other labels clear of it.
QPointF VectorLabelCorner(QPointF end, double angle, double width);

// A fan of 21 strokes (size + 3 long) at the current point pointing along the
// angle, in the palette colour of code 0-15 (7 is light grey); the current
// point and the attributes stay as they were.
void DrawArrowHeadAt(double angle, int32_t colour, Int16 size);

// Two forces from (x, y), their resultant (in its true direction, -180 to
// 180 degrees) and the dotted completion lines, the two forces together
// drawn scale long.  showMarks -1 adds the reference
// vectors at +90, 0 and -90 degrees.
void DrawVectorTriangle(Int16 x, Int16 y, double scale, double magnitude1, double magnitude2, double angle1,
                        double angle2, const QString& label1, const QString& label2, const QString& label3,
                        int32_t colour1, int32_t colour2, int32_t colour3, Int16 showMarks);

// Horizontal dimension line about twice halfLength long from (x, y) with the
// label (markup allowed) in a gap in its middle and optional arrowheads.
// Afterwards the current x is in the caller's units.
void DrawHorizontalDimension(double x, double y, Int16 halfLength, int32_t colour, const QString& label,
                             Int16 arrowLeft, Int16 arrowRight);
// As DrawHorizontalDimension, the label a size or more smaller (down to 5)
// where at size 8 it would leave a line too short to keep its arrowhead
// clear of it.
void DrawFittedHorizontalDimension(double x, double y, Int16 halfLength, int32_t colour, const QString& label,
                                   Int16 arrowLeft, Int16 arrowRight);

// The length of each of the two lines of such a dimension whose label is
// `labelWidth` units wide; the label starts 2 units past the first line's
// end (at x + length + 2).  Nothing when it does not fit a 16-bit number.
std::optional<int16_t> HorizontalDimensionLineLength(Int16 halfLength, int16_t labelWidth);

// Vertical dimension line from (x, y) up by 2 * halfLength + 15 with the
// label in the 15-unit gap, centred on x when centred is -1, otherwise
// starting at x.  The current y is left where the upper segment ended.
void DrawVerticalDimension(double x, double y, double halfLength, int32_t colour, Int16 centred,
                           const QString& label, Int16 arrowDown, Int16 arrowUp);

// DrawVerticalDimension with a bold flag for the label; the printed width is
// written back into bold.
void DrawVerticalArrowLabel(double x, double y, double halfLength, int32_t colour, Int16 centred,
                            const QString& label, Int16 arrowDown, Int16 arrowUp, ByRef<int16_t> bold);

// A brace pointing right, 2 * length + 20 high, with three label lines beside it.
void DrawLabelledArrow(Int16 x, Int16 y, Int16 length, int32_t colour, const QString& text1,
                       const QString& text2, const QString& text3, Int16 bold);

// A small pointer figure ending at (x, y); twice as thick at zoom step 2.
void DrawPointerMark(Int16 x, Int16 y, int32_t colour);

// Grey axes and one period of a sine curve 45 units long, rising first.  In
// colour 7 the curve is wiped out and the axes stay whole.
void DrawSineSketch(Int16 x, Int16 y, double amplitude, int32_t colour);

// A rule of width 3 from picture x 30 to 670 whatever TextOffsetX is.
void DrawRule(Int16 y, int32_t colour);
