#pragma once

#include "library/ByRef.h"
#include "library/Rounding.h"

#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>

// Text printing on CurrentPicture in "Verdana" at size code +
// TextSizeIncrease (rounded half to even) + 1 points.  The drawing position
// (x, y) is placed at (x + TextOffsetX, y * TextScaleY rounded).  Most
// printers hand the printed width back in the caller's bold variable.
//
// Each routine returns false when one of its steps failed (no picture, a
// position or width outside the 16-bit range, an unusable font size, a
// palette index outside 0-15, an unclosed markup part): the rest of the
// routine is skipped, as an error reaches the caller.  Callers that carry on
// regardless ignore the result.

// Decoration: 0 none, 1 underline, 2 bar over the text, 3 double bar.
// Afterwards the print position is x + width (drawing units).
bool PrintText(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, ByRef<int16_t> bold,
               Int16 decoration = 0);
// Centred on the placed x; the print position is left at the placed x.
bool PrintTextCentred(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, Int16 bold,
                      Int16 decoration = 0);
// Ends at the placed x; the print position is left at the placed x.
bool PrintTextRightAligned(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode,
                           ByRef<int16_t> bold);
// As PrintText, with a bar one unit up and left for decoration 2 and no
// double bar.
bool PrintTextVariant(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, ByRef<int16_t> bold,
                      Int16 decoration = 0);
// 7 + TextSizeIncrease points, never bold; colour is a palette index 0-15.
// The print position is left at the placed x + width.
bool PrintTextWidth(Int16 x, Int16 y, const QString& text, int32_t colour, ByRef<int16_t> width);
// One "sub(...)" or "sup(...)" part printed a point smaller, lowered or
// raised.  The print position is left at the placed x + width.
bool PrintMarkup(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, ByRef<int16_t> bold);

// The width PrintMarkup hands back for a text, measured without printing:
// every part at the normal size.  None when a marked part is not closed or
// the width does not fit.  Leaves the text font set.
std::optional<int16_t> MarkupWidth(const QString& text, Int16 sizeCode, bool bold);

// Character printers.
// The characters from last to first at pitch spacing, ending at x; the pitch
// is also their size code.  Hands back the sum of (character width + 2).
bool PrintTextRightToLeft(Int16 x, Int16 y, const QString& text, Int16 colour, Int16 pitch, ByRef<int16_t> bold);
// One character per line, 9 units apart; the caller's y moves on with them.
bool PrintTextDownwards(Int16 x, ByRef<int16_t> y, const QString& text, int32_t colour, Int16 bold);
// The "-"-separated cells centred 36 units apart; a cell starting with "O"
// is printed without it, barred.  The caller's x moves on with them.
bool PrintLogicStates(ByRef<int16_t> x, Int16 y, const QString& text, Int16 colour, Int16 sizeCode, Int16 bold);

// A text (markup allowed) at the size code, bold when asked, measured by a
// print far to the right of every drawing area: the width PrintMarkup hands
// back, and the box of its letters relative to the place it is printed at,
// in picture units (none for blanks).  None without a picture or a
// printable text.
struct MeasuredText {
    int16_t width = 0;
    std::optional<QRectF> ink;
};
std::optional<MeasuredText> MeasureText(const QString& text, Int16 sizeCode, bool bold);

// Sets the text font of CurrentPicture for a size code and bold flag, as
// every printer above does, for callers that measure before printing.
// False when there is no picture or the size gives no usable font.
bool SetTextFont(Int16 sizeCode, bool bold);
