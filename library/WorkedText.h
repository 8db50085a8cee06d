#pragma once

#include "library/Rounding.h"

#include <QString>
#include <cstdint>
#include <functional>

// The one set of helpers that print the texts and fractions of a drawing
// and of a worked calculations page, on CurrentPicture.  Every topic window
// and calculator prints its words and worked lines through these; no window
// keeps its own copy.
//
// The one way:
//  - Each helper returns the x (drawing units, without TextOffsetX) at which
//    what it printed ends, so that the next piece of a line follows it:
//        int16_t x = fraction(10, 40, "I", Blue, true, "V", "R");
//        label(x + 10, 40, "= 2A", Blue);
//    A piece that could not be printed (no picture, a position outside the
//    16-bit range) ends where it began: it returns its own x.
//  - Drawing texts: `label` (size code 8 unless given, plain unless bold,
//    decoration 1 underlines), `markup` (one "sub(...)" part) and `fraction`
//    (name, " = " when withEquals, numerator over denominator).
//  - The calculations page: `calcText`, `calcMarkup` and `calcFraction`
//    print plain at size code 8 in CalcColour; calcFraction prints the
//    value text (such as " = 2 = 2A") 10 units after the fraction.
//  - A window builds the tails of its worked lines ("= " number " = "
//    formatted) itself: their spacing is the window's own text.
namespace worked {

// The colour of every calculations-page text (palette index 9).
constexpr int32_t CalcColour = 9;
// The size code of worked texts unless a caller gives another.
constexpr int16_t TextSize = 8;

int16_t label(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold = false, Int16 sizeCode = TextSize,
              Int16 decoration = 0);
// A label on a patch of `ground` (a colour code) laid just over the text's
// box first, so that the strokes already drawn there break where the text
// stands, as a draughtsman breaks a line for a figure.
int16_t labelOnClearing(Int16 x, Int16 y, const QString& text, int32_t colour, int32_t ground, bool bold = false,
                        Int16 sizeCode = TextSize);
// A label, unless the same text already stands there uncovered: a step
// that draws onto the picture shown prints its fixed labels once.
void labelOnce(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold = false, Int16 sizeCode = TextSize);
// A name and its value on a row: `value` `gap` units after `name`, both at
// the size code, ending by the drawing x `end` (a column or the picture's
// edge it stands before).  Where the value would run past, it prints a size
// smaller; where that is not enough, it goes on the row `drop` units below,
// under the name's first "=" (under its start where it has none), as large
// as ends by `end`.  A name too long for its room prints smaller itself.
// Returns how far below y the value stands: 0, or `drop`.
int16_t nameAndValue(Int16 x, Int16 y, const QString& name, const QString& value, int32_t colour, int16_t gap,
                     int16_t end, int16_t drop = 18);
int16_t markup(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold = false,
               Int16 sizeCode = TextSize);
int16_t fraction(Int16 x, Int16 y, const QString& name, int32_t colour, bool withEquals, const QString& numerator,
                 const QString& denominator, bool bold = false, Int16 sizeCode = TextSize);

int16_t calcText(Int16 x, Int16 y, const QString& text);
// calcText, a size or two smaller where a long row would run past the
// page's right edge (4 units inside it).
int16_t calcTextInside(Int16 x, Int16 y, const QString& text);
// The row "name = working" as calcTextInside prints it where the smallest
// size holds it inside the page; else the name alone at y and "= working"
// under it, 10 units further in.  Returns the y of the row's last line.
int16_t calcNamedRow(Int16 x, Int16 y, const QString& name, const QString& working);
int16_t calcMarkup(Int16 x, Int16 y, const QString& text);
// The fraction, then `value` (when not empty) 10 units after its end, a
// size smaller where it would run past the page, and the whole row smaller
// where that is not enough; a fraction that could not be printed is
// followed by nothing.
int16_t calcFraction(Int16 x, Int16 y, const QString& name, bool withEquals, const QString& numerator,
                     const QString& denominator, const QString& value = QString());

// The same with a value in markup ("= tansup(-1)(0.5) = 26.57°"), measured
// as it prints.
int16_t calcFractionMarkup(Int16 x, Int16 y, const QString& name, bool withEquals, const QString& numerator,
                           const QString& denominator, const QString& value);

// The same for a sum of reciprocals, name = 1 / (1/item1 + 1/item2 +
// 1/item3), with `value` 10 units after its main bar.
int16_t calcReciprocalSum(Int16 x, Int16 y, const QString& name, const QString& item1, const QString& item2,
                          const QString& item3, const QString& value = QString());
// The same for name = the square root of `text`, with `value` 10 units
// after its bar; `withEquals` as PrintSquareRoot takes it (0 where the name
// carries its own "=").
int16_t calcSquareRoot(Int16 x, Int16 y, const QString& name, const QString& text, const QString& value = QString(),
                       Int16 withEquals = -1);

// A plain text, then `value` (when not empty) 10 units after it, the whole
// row at one size as calcFraction prints it.
int16_t calcTextAndValue(Int16 x, Int16 y, const QString& text, const QString& value);

// For a row of several figures: the size code at which figures
// `figureWidth(size)` wide from x, with `value` 10 units after them, end
// inside the page: the full size while the value, a size or two smaller,
// still does; else the largest size, down to 5, at which the whole row does.
int16_t calcRowSize(Int16 x, const QString& value, const std::function<int(int16_t)>& figureWidth);
// That row's value 10 units after its figures' end, at the row's size; at the
// full size a size or two smaller where it would run past the page.
int16_t calcRowValue(Int16 figureEnd, Int16 y, const QString& value, int16_t size, int32_t colour = CalcColour);

} // namespace worked

namespace worked {
// The x where the last printer left the print position (drawing units), for
// the formula printers that hand back no end (square roots): the next piece
// of the line follows from here.
int16_t printEnd();
} // namespace worked
