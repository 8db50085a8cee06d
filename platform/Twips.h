#pragma once

#include <cmath>
#include <optional>

// Window geometry is given in twips: 1440 to the inch, 15 to a screen pixel.
namespace platform {

constexpr int TwipsPerPixel = 15;

// Whole pixels for a length in twips, halves to even; nothing for a length
// that is not finite or too large for a window.
inline std::optional<int> pixelsFromTwips(double twips)
{
    if (!std::isfinite(twips))
        return std::nullopt;
    const double pixels = std::nearbyint(twips / TwipsPerPixel);
    if (std::fabs(pixels) > 1.0e6)
        return std::nullopt;
    return static_cast<int>(pixels);
}

constexpr int twipsFromPixels(int pixels)
{
    return pixels * TwipsPerPixel;
}

} // namespace platform
