/*
 * Rounds doubles half to even and converts them to 16-bit or 32-bit integers, either giving
 * nothing for a value that does not fit or clamping it to the nearest limit.
 */
#include "library/Rounding.h"

#include <cmath>
#include <limits>

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
}

std::optional<int16_t> toInt16(double value)
{
    const double r = roundHalfEven(value);
    // The range is tested after rounding: 32767.4 becomes 32767 and fits, while 32767.5 goes to
    // the even 32768 and gives nothing.
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> toInt32(double value)
{
    const double r = roundHalfEven(value);
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<int32_t>(r);
}

int16_t clampToInt16(double value)
{
    // NaN would fail both comparisons below and reach the cast, which is undefined for it;
    // infinities are caught by the comparisons.
    if (std::isnan(value))
        return 0;
    const double r = roundHalfEven(value);
    if (r <= -32768.0)
        return std::numeric_limits<int16_t>::min();
    if (r >= 32767.0)
        return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(r);
}

int32_t clampToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = roundHalfEven(value);
    if (r <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    if (r >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}
