#include "toolbox/PreferredValues.h"

#include <cmath>

namespace preferred {

std::optional<double> nearestValue(double ohms, Series series)
{
    const int step = series == Series::E12 ? 2 : 1;
    const int last = series == Series::E12 ? 23 : 24;
    for (int i = 1; i <= last; i += step) {
        for (int decade = 0; decade <= 6; ++decade) {
            const double scale = std::pow(10.0, decade);
            const double lower = scale * SeriesValues[static_cast<size_t>(i)];
            const double upper = scale * SeriesValues[static_cast<size_t>(i + step)];
            if (lower <= ohms && ohms <= upper) {
                // A value exactly midway goes to the lower one.
                return ohms > lower + (upper - lower) / 2 ? upper : lower;
            }
        }
    }
    return std::nullopt;
}

} // namespace preferred
