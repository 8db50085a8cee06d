#pragma once

#include <QColor>
#include <cstdint>

// Colour values as the windows store them: a 32-bit integer with red in the
// lowest byte, green in the second and blue in the third.  A value with the
// top bit set names a system colour (its low byte is the system index).
namespace platform {

// System colour indexes that the windows use.
constexpr int32_t SystemColourFlag = static_cast<int32_t>(0x80000000u);
constexpr int32_t ButtonFaceColour = static_cast<int32_t>(0x8000000Fu);
constexpr int32_t WindowBackgroundColour = static_cast<int32_t>(0x80000005u);
constexpr int32_t WindowTextColour = static_cast<int32_t>(0x80000008u);

// The fixed light grey that stands for the button-face colour.
QColor buttonFace();

// The packed integer of an RGB triple (red lowest).
constexpr int32_t rgb(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// The colour a packed value names; system colours map to fixed values.
QColor colourFromValue(int32_t value);

// The packed integer of a colour.
int32_t valueFromColour(const QColor& colour);

} // namespace platform
