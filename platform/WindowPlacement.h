#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where child windows go inside the main window's client area.  Positions
// are pixels within the area; the area's top left is (0, 0).
namespace platform {

// The frame moved, size unchanged, so that it lies wholly inside the area.
// A frame wider or taller than the area goes to the area's left or top edge.
QRect keptInside(const QRect& frame, const QSize& area);

// A frame of this size centred in the area (kept inside).
QRect centredIn(const QSize& frame, const QSize& area);

// Cascade: each window steps `step` pixels right and down from the one
// before and keeps its size, shrunk only to fit the area from its place
// (never below its minimum), so that every title bar shows.  Past half the
// area the steps start again at the top left.
QList<QRect> cascadeFrames(const QList<QSize>& sizes, const QList<QSize>& minimumSizes, const QSize& area,
                           int step);

} // namespace platform
