#pragma once

#include "library/Rounding.h"
#include "library/WorkedStep.h"

#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>

// Texts printed on a grid or other fine lines.  Each first lays the
// picture's back colour over the box its text will take, so the lines
// behind stop short of its letters, as a draughtsman breaks the grid of
// graph paper under a label.  Positions are drawing positions (x without
// TextOffsetX, y before TextScaleY) on CurrentPicture, whose back colour is
// white; colours are colour codes.
namespace grounded {

// A label (size code 8 unless given) with its ground; returns where it
// ends, as worked::label does.
int16_t label(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold = false, Int16 sizeCode = 8);
// A plain label of size code 8 ending at x.
void rightAligned(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold = false);
// A plain label of size code 8 centred on x.
void centred(Int16 x, Int16 y, const QString& text, int32_t colour);

// Dimension lines with arrowheads at both ends and their labels grounded.
// A dimension too short to hold its label between its arrowheads is drawn
// whole, and its label stands just beyond it (below a horizontal one, to the
// right of a vertical one).  A label beyond the dimension is centred under
// it, or starts at `labelLeft` where given (a figure that places it clear of
// its other texts and lines).
void horizontalDimension(double x, double y, double halfLength, int32_t colour, const QString& text,
                         std::optional<double> labelLeft = std::nullopt);
// The box (drawing units) the label of horizontalDimension with the same
// arguments takes, for a figure to place the dimension clear of its other
// texts; empty where nothing can be measured.
QRectF horizontalDimensionLabel(double x, double y, double halfLength, const QString& text,
                                std::optional<double> labelLeft = std::nullopt);
// The vertical label is centred on x, or starts at x when not `centred`.
void verticalDimension(double x, double y, double halfLength, int32_t colour, const QString& text, bool centred = true);
// The box (drawing units) the label of verticalDimension with the same
// arguments takes; empty where nothing can be measured.
QRectF verticalDimensionLabel(double x, double y, double halfLength, const QString& text, bool centred = true);

} // namespace grounded
