#pragma once

// What the mensuration windows (areas, surface areas, volumes) share: the
// value of pi they compute with, the one text that stands for it in their
// formula lines and worked calculations, and the scale that fits a solid of
// two dimensions into a fixed frame.

#include <QString>
#include <cmath>
#include <optional>

namespace mensuration {

// Pi as the mensuration windows compute with it.
inline constexpr double Pi = 3.1415927;

// The text that stands for pi wherever a formula line, a worked example or a
// worked calculation prints it: one text for every window.
inline QString piText()
{
    return QStringLiteral("3.142");
}

// The drawing scale that makes two dimensions together `span` units long:
// span / (|a| + |b|); none when both are 0 (nothing to draw to scale) or the
// scale is not finite.
inline std::optional<float> fitScale(float span, float a, float b)
{
    const double total = std::fabs(static_cast<double>(a)) + std::fabs(static_cast<double>(b));
    if (total == 0)
        return std::nullopt;
    const double scale = span / total;
    if (!std::isfinite(scale) || !std::isfinite(static_cast<float>(scale)))
        return std::nullopt;
    return static_cast<float>(scale);
}

} // namespace mensuration
