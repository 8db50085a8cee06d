/*
 * Holds the target picture, offset, scale and zoom that the drawing routines share, and turns
 * colour codes and caller positions into what that picture takes.
 */
#include "library/DrawingState.h"

#include "library/Rounding.h"

#include "platform/Colors.h"
#include "platform/PictureBox.h"

PictureBox* CurrentPicture = nullptr;
int16_t TextOffsetX = 0;
double TextScaleY = 1.0;
double TextSizeIncrease = 0.0;
int16_t NumberFormatMode = 0;

std::optional<QColor> paletteColour(int32_t code)
{
    static const QColor palette[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    if (code < 0 || code > 15)
        return std::nullopt;
    return palette[code];
}

QColor colourFromCode(int32_t code)
{
    // Must come before the palette lookup, which would answer 7 with its fixed (192, 192, 192)
    // instead of the button face.
    if (code == LightGrey)
        return platform::buttonFace();
    if (auto c = paletteColour(code))
        return *c;
    return platform::colourFromValue(code);
}

void SetDrawColour(int32_t colour)
{
    if (!CurrentPicture)
        return;
    CurrentPicture->setForeColour(colourFromCode(colour));
}

QString NumberText(int32_t n)
{
    return QString::number(n);
}

bool ConvertToPictureUnits(ByRef<int16_t>& x, ByRef<int16_t>& y)
{
    const auto px = toInt16(static_cast<int>(x.get()) + TextOffsetX);
    if (!px)
        return false;
    x = *px;
    // x is already converted at this point, so a failure here leaves it in picture units beside an
    // untouched y: with offset 75, an x of 100 stays 175.
    const auto py = toInt16(static_cast<double>(y.get()) * TextScaleY);
    if (!py)
        return false;
    y = *py;
    return true;
}
