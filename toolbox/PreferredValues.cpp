#include "toolbox/PreferredValues.h"

#include <cmath>

namespace preferred {

namespace {

// A series value moved into a decade; a division for the decades below 1,
// which keeps 4.7 / 10 the double nearest 0.47.
double inDecade(double seriesValue, int decade)
{
    return decade >= 0 ? seriesValue * std::pow(10.0, decade) : seriesValue / std::pow(10.0, -decade);
}

} // namespace

std::optional<double> nearestValue(double ohms, Series series)
{
    if (!(ohms > 0) || !std::isfinite(ohms))
        return std::nullopt;
    const int step = series == Series::E12 ? 2 : 1;
    const int last = series == Series::E12 ? 23 : 24;
    // The value's own decade, and the one below for a value just under a
    // power of ten that the logarithm rounds up to it.
    const int decade = static_cast<int>(std::floor(std::log10(ohms)));
    for (int i = 1; i <= last; i += step) {
        for (int d = decade - 1; d <= decade; ++d) {
            const double lower = inDecade(SeriesValues[static_cast<size_t>(i)], d);
            const double upper = inDecade(SeriesValues[static_cast<size_t>(i + step)], d);
            if (lower <= ohms && ohms <= upper) {
                // A value exactly midway goes to the lower one.
                return ohms > lower + (upper - lower) / 2 ? upper : lower;
            }
        }
    }
    return std::nullopt;
}

} // namespace preferred
