#pragma once

#include "library/ByRef.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

class PictureBox;

// The shared drawing state every routine of the library works with.  Windows
// set it before each batch of drawing; the library never sets CurrentPicture.
extern PictureBox* CurrentPicture;
extern int16_t TextOffsetX;      // added to every absolute x
extern double TextScaleY;         // multiplies every absolute y and vertical length
extern double TextSizeIncrease;   // zoom step, added to font sizes
extern int16_t NumberFormatMode; // 0 rounded display, -1 plain base-unit values

// Colour codes 0 to 15 of the sixteen-colour palette.
enum PaletteCode : int32_t {
    Black = 0, DarkBlue = 1, DarkGreen = 2, DarkCyan = 3, DarkRed = 4, DarkMagenta = 5, DarkYellow = 6,
    LightGrey = 7, DarkGrey = 8, Blue = 9, Green = 10, Cyan = 11, Red = 12, Magenta = 13, Yellow = 14, White = 15
};

// The palette colour of codes 0 to 15 (7 is light grey here); none otherwise.
std::optional<QColor> paletteColour(int32_t code);

// The colour a colour code stands for: the palette for 0 to 15 with 7 as the
// button-face colour, any other value an RGB value or a system colour.
QColor colourFromCode(int32_t code);

// Sets the fore colour of CurrentPicture from a colour code.
void SetDrawColour(int32_t colour);

// Decimal text of an integer, for building pen-command strings.
QString NumberText(int32_t n);

// Turns a caller's drawing position into picture units in place:
// x + TextOffsetX and y * TextScaleY rounded.  False, with the variable that
// does not fit left alone, when a result leaves the 16-bit range.
bool ConvertToPictureUnits(ByRef<int16_t>& x, ByRef<int16_t>& y);
