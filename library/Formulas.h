#pragma once

#include "library/ByRef.h"
#include "library/Rounding.h"

#include <QString>
#include <cstdint>
#include <optional>

// Textbook formula figures on CurrentPicture: stacked fractions, a sum of
// reciprocals, square roots and the three-quantity formula triangle.
// Positions are drawing positions; the text printers and primitives place
// them.  The label is the name, followed by " = " when withEquals is not 0.
// The printers return false when one of their steps failed (the rest of the
// figure is then not drawn), as the text printers do.

// label numerator/denominator; bold carries the bold flag in and the end of
// the bar (drawing units) out, which is also the print position left behind.
bool PrintFraction(Int16 x, Int16 y, Int16 sizeCode, const QString& name, int32_t colour, Int16 withEquals,
                   const QString& numerator, const QString& denominator, ByRef<int16_t> bold);

// The width of an unnamed PrintFraction from its x to the end of its bar,
// measured without printing, for a fraction that must end at a given x.
// None when there is no picture or a width leaves the 16-bit range.
std::optional<int16_t> FractionWidth(Int16 sizeCode, bool bold, const QString& numerator, const QString& denominator);

// The row, y or the first below it, on which PrintFraction's numerators
// stand clear under a main bar at barY (drawing units): their tops stand 2f
// placed units above their own bars, which at a small vertical scale reaches
// a bar half a text height above y.  None when the row leaves the 16-bit range.
std::optional<int16_t> FractionRowBelowBar(Int16 y, double barY, Int16 sizeCode);

// name = 1 / (1/item1 + 1/item2 + 1/item3); bold carries the flag in and the
// right end of the main bar in placed units (TextOffsetX included) out.
bool PrintReciprocalSum(Int16 x, Int16 y, Int16 sizeCode, const QString& name, int32_t colour,
                        const QString& item1, const QString& item2, const QString& item3, ByRef<int16_t> bold);

// The width of PrintReciprocalSum from its x to the end of its main bar,
// measured without printing, for a row that must end inside the page.
// None when there is no picture or a width leaves the 16-bit range.
std::optional<int16_t> ReciprocalSumWidth(Int16 sizeCode, bool bold, const QString& name, const QString& item1,
                                          const QString& item2, const QString& item3);

// label followed by the square root of a text.
bool PrintSquareRoot(Int16 x, Int16 y, Int16 sizeCode, const QString& name, int32_t colour, Int16 withEquals,
                     const QString& text, Int16 bold);

// The width of PrintSquareRoot from its x to where it leaves the print
// position (the end of its bar), measured without printing.
std::optional<int16_t> SquareRootWidth(Int16 sizeCode, bool bold, const QString& name, Int16 withEquals,
                                       const QString& text);

// label followed by the square root of numerator/denominator; bold carries
// the flag in and the label width out.
bool PrintSquareRootFraction(Int16 x, Int16 y, Int16 sizeCode, const QString& name, int32_t colour,
                             Int16 withEquals, const QString& numerator, const QString& denominator,
                             ByRef<int16_t> bold);

// label followed by numerator over the square root of the denominator; bold
// carries the flag in and the label width out.
bool PrintFractionOverRoot(Int16 x, Int16 y, Int16 sizeCode, const QString& name, int32_t colour,
                           Int16 withEquals, const QString& numerator, const QString& denominator,
                           ByRef<int16_t> bold);

// For a formula figure a window draws itself: the texts CurrentPicture
// printed from its text log's entry `firstText` on read, in one line, as
// `reading` ("√(3² + 4²)", "((a)/(b))"), a piece standing on the line at
// drawing y `lineY` from drawing x `left`, `width` wide.  The worked-line
// check reads the figure through it.
void LogFormulaReading(qsizetype firstText, const QString& reading, double left, double lineY, double width);

// The formula triangle with its apex at (x, y): top letter over the
// divider, left x right below it.  selected 0 (top), 1 (left) or 2 (right)
// covers that letter with a yellow card; any other value covers none.
void DrawFormulaTriangle(Int16 x, Int16 y, const QString& top, const QString& left, const QString& right,
                         int32_t topColour, int32_t leftColour, int32_t rightColour, Int16 selected);
