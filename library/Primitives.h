#pragma once

#include "library/ByRef.h"
#include "library/Rounding.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <numbers>
#include <span>

// Lines, boxes, circles, dots, wedges and arrowheads on CurrentPicture.
// Absolute x positions get TextOffsetX added; y positions and vertical
// lengths are multiplied by TextScaleY.  Colours are colour codes.

// Style: 0-4 line styles, above 10 a solid line of width style-10; -1, -2, -3
// with form 0 are the current-point forms.  Form -1: (x2, y2) is absolute;
// otherwise it is an offset from (x1, y1).  Box mode "", "B", "BF", "BS", "BFS".
void DrawLine(Int16 style, double x1, double y1, Int16 form, double x2, double y2, int32_t colour,
              const QString& boxMode = QString());

// A box filled in a colour code, without an outline, by its top-left corner
// and size (as DrawLine's "BF" box): the bars and bodies of the symbols.
void DrawFilledBox(double x, double y, double width, double height, int32_t colour);

// Circles, ellipses, arcs and pies by mode; an aspect of 0 becomes 1 in the
// caller's variable.
void DrawCircle(double mode, double x, double y, double radius, int32_t colour, double start = 0, double end = 0,
                ByRef<double> aspect = 0.0);

// A circle, arc or sector as DrawCircle draws it in line style `mode` (0-4,
// or above 10 for a width), with the picture's fill set first to the palette
// colour `fill` (0-15, 7 light grey) in a fill style (PictureBox::FillStyle:
// 0 solid, 4 upward diagonal, 7 diagonal cross ...); the fill is
// transparent afterwards.
void DrawFilledCircle(double mode, double x, double y, double radius, int32_t colour, int32_t fill, int fillStyle = 0,
                      double start = 0, double end = 0);

// A polygon filled in a colour code, without an outline: a figure many
// wide strokes would draw, in one shape (corners in drawing units).
void DrawFilledPolygon(std::span<const QPointF> corners, int32_t colour);

void DrawDot(Int16 x, Int16 y, int32_t colour);
void DrawSmallDot(Int16 x, Int16 y, int32_t colour);
// One point in a palette colour (0-15) at x in picture units (no offset
// added) and y times TextScaleY: curves plotted point by point.
void PlotPoint(double x, double y, int32_t colour);
// A filled 45-degree sector with its point at (x, y), from angle (degrees).
void DrawWedge(Int16 x, Int16 y, double angle, int32_t colour, Int16 radius);
// Filled arrowheads with the tip at (x, y).
void DrawArrowUp(Int16 x, Int16 y, int32_t colour, Int16 size);
void DrawArrowDown(Int16 x, Int16 y, int32_t colour, Int16 size);
void DrawArrowLeft(Int16 x, Int16 y, int32_t colour, Int16 size);
void DrawArrowRight(Int16 x, Int16 y, int32_t colour, Int16 size);

// Radians per degree as the drawing routines convert angles.
constexpr double RadiansPerDegree = (std::numbers::pi / 180);
