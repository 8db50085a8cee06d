#pragma once

#include <QStringList>
#include <QVector>
#include <cstdint>
#include <optional>

// Our fonts can run wider than the ones a layout was measured with.  The x
// at which a text `width` drawing units wide, meant to start at x, ends
// `margin` units inside CurrentPicture's right edge: x itself when it fits
// there, else moved left just enough, but never past the picture's left
// edge.  Texts in a column move together when given the column's widest
// width (measured with MarkupWidth).
int16_t FitRightEdge(int16_t x, int16_t width, int16_t margin = 2);

// The drawing x `margin` units inside CurrentPicture's right edge, where a
// text that must stay whole ends at the latest; 32767 without a picture.
int16_t PictureRightEdge(int16_t margin = 2);

// The x at which a text `width` drawing units wide, meant to start at x,
// ends by the drawing x `end` (a figure it stands before): x itself when it
// does, else moved left just enough, but never past `margin` units inside
// CurrentPicture's left edge.
int16_t FitBefore(int16_t x, int16_t width, int16_t end, int16_t margin = 2);

// The same for the bottom edge: the y at which a row of text of a size code,
// meant to start at y, ends `margin` units above CurrentPicture's bottom
// edge; y itself when it fits, else moved up just enough, never past the
// top edge.
int16_t FitBottomEdge(int16_t y, int16_t sizeCode, bool bold, int16_t margin = 0);

// The widest of texts as PrintText prints them at a size code, bold or not
// (MarkupWidth); a text that cannot be measured counts 0.
int16_t WidestText(const QStringList& texts, int16_t sizeCode, bool bold);

// The largest size code from sizeCode down to `smallest` at which the
// widest of texts printed from x ends `margin` units inside CurrentPicture's
// right edge; `smallest` when none does.  For a column that cannot move left
// without running into its neighbours.
int16_t FitSizeCode(int16_t x, const QStringList& texts, int16_t sizeCode, bool bold, int16_t smallest,
                    int16_t margin = 2);

// The largest size code from sizeCode down to `smallest` at which the
// widest of texts printed from x ends by the drawing x `end` (a figure it
// stands before); `smallest` when none does.  For a value inside a loop or
// before a figure that cannot move.
int16_t FitSizeBefore(int16_t x, const QStringList& texts, int16_t end, int16_t sizeCode, bool bold, int16_t smallest);

// Columns of text side by side: the x at which each starts, column k meant
// to start at wanted[k] and widths[k] units wide.  A column starts at least
// `gap` units after the one before ends, pushed on when that one reaches
// further; when the last would end past `right`, columns move left just
// enough, keeping their gaps.  Nothing when they cannot all fit between
// `left` and `right`.
std::optional<QVector<int16_t>> FitColumns(const QVector<int16_t>& wanted, const QVector<int16_t>& widths, int16_t gap,
                                           int16_t left, int16_t right);
