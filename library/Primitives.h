#pragma once

#include "library/ByRef.h"
#include "library/Rounding.h"

#include <QString>
#include <cstdint>

// Lines, boxes, circles, dots, wedges and arrowheads on CurrentPicture.
// Absolute x positions get TextOffsetX added; y positions and vertical
// lengths are multiplied by TextScaleY.  Colours are colour codes.

// Style: 0-4 line styles, above 10 a solid line of width style-10; -1, -2, -3
// with form 0 are the current-point forms.  Form -1: (x2, y2) is absolute;
// otherwise it is an offset from (x1, y1).  Box mode "", "B", "BF", "BS", "BFS".
void DrawLine(Int16 style, float x1, float y1, Int16 form, float x2, float y2, int32_t colour,
              const QString& boxMode = QString());

// Circles, ellipses, arcs and pies by mode; an aspect of 0 becomes 1 in the
// caller's variable.
void DrawCircle(float mode, float x, float y, float radius, int32_t colour, float start = 0, float end = 0,
                ByRef<float> aspect = 0.0f);

// A circle, arc or sector as DrawCircle draws it in line style `mode` (0-4,
// or above 10 for a width), with the picture's fill set first to the palette
// colour `fill` (0-15, 7 light grey) in a fill style (PictureBox::FillStyle:
// 0 solid, 4 upward diagonal, 7 diagonal cross ...); the fill is
// transparent afterwards.
void DrawFilledCircle(float mode, float x, float y, float radius, int32_t colour, int32_t fill, int fillStyle = 0,
                      float start = 0, float end = 0);

void DrawDot(Int16 x, Int16 y, int32_t colour);
void DrawSmallDot(Int16 x, Int16 y, int32_t colour);
// One point in a palette colour (0-15) at x in picture units (no offset
// added) and y times TextScaleY: curves plotted point by point.
void PlotPoint(float x, float y, int32_t colour);
// A filled 45-degree sector with its point at (x, y), from angle (degrees).
void DrawWedge(Int16 x, Int16 y, float angle, int32_t colour, Int16 radius);
// Filled arrowheads with the tip at (x, y).
void DrawArrowUp(Int16 x, Int16 y, int32_t colour, Int16 size);
void DrawArrowDown(Int16 x, Int16 y, int32_t colour, Int16 size);
void DrawArrowLeft(Int16 x, Int16 y, int32_t colour, Int16 size);
void DrawArrowRight(Int16 x, Int16 y, int32_t colour, Int16 size);

// Radians per degree as the drawing routines convert angles.
constexpr float RadiansPerDegree = 0.017453292f;
