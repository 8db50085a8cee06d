#pragma once

#include "library/ByRef.h"
#include "library/Rounding.h"

#include <QString>
#include <cstdint>

// Text printing on CurrentPicture in "Verdana" at size code +
// TextSizeIncrease (rounded half to even) + 1 points.  The drawing position
// (x, y) is placed at (x + TextOffsetX, y * TextScaleY rounded).  Most
// printers hand the printed width back in the caller's bold variable.

// Decoration: 0 none, 1 underline, 2 bar over the text, 3 double bar.
void PrintText(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, ByRef<int16_t> bold,
               Int16 decoration = 0);
void PrintTextCentred(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, Int16 bold,
                      Int16 decoration = 0);
void PrintTextRightAligned(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode,
                           ByRef<int16_t> bold);
void PrintTextVariant(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, ByRef<int16_t> bold,
                      Int16 decoration = 0);
// 7 + TextSizeIncrease points, never bold; colour is a palette index 0-15.
void PrintTextWidth(Int16 x, Int16 y, const QString& text, int32_t colour, ByRef<int16_t> width);
// One "sub(...)" or "sup(...)" part printed smaller, lowered or raised.
void PrintMarkup(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, ByRef<int16_t> bold);

// Character printers.
void PrintTextRightToLeft(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 pitch, ByRef<int16_t> bold);
void PrintTextDownwards(Int16 x, ByRef<int16_t> y, const QString& text, int32_t colour, Int16 bold);
void PrintLogicStates(ByRef<int16_t> x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, Int16 bold);

// Sets the text font of CurrentPicture for a size code and bold flag, as
// every printer above does, for callers that measure before printing.
void SetTextFont(Int16 sizeCode, bool bold);
