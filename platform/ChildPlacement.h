#pragma once

#include <QPointF>
#include <QRectF>

class PictureBox;
class QWidget;

// Controls placed inside a drawing area (picture boxes, labels, sliders) are
// positioned in the area's logical units, as the drawing is, so they keep
// their place on the drawing when the area changes size.  The control
// becomes a child of the area.  Positions that are not finite are refused.
bool placeInPicture(PictureBox& area, QWidget& child, QPointF topLeft);
bool placeInPicture(PictureBox& area, QWidget& child, const QRectF& logicalRect);

// Where a child control's top left corner is, in the area's logical units.
QPointF logicalPosition(const PictureBox& area, const QWidget& child);
