#pragma once

#include "library/NumberText.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <span>

// The scale that fits a figure drawn from entered values into the room its
// picture gives it, whatever the values are.
namespace figurescale {

// One extent of a figure and the room it has, in drawing units.
struct Fit {
    double room;
    double extent;
};

// The drawing scale at which every extent of a figure fits its room: the
// least of room / |extent| over the extents that are not 0; none when all
// are 0 (nothing to draw to scale) or the scale is not finite.  A figure
// scaled from all the values that size it stays in its picture whatever
// they are.
inline std::optional<double> scaleWithin(std::span<const Fit> fits)
{
    std::optional<double> least;
    for (const Fit& fit : fits) {
        const double extent = std::fabs(fit.extent);
        if (extent == 0 || std::isnan(extent))
            continue;
        const double scale = fit.room / extent;
        if (!least || scale < *least)
            least = scale;
    }
    if (!least || !std::isfinite(*least) || !std::isfinite(InSingleRange(*least)) || *least == 0)
        return std::nullopt;
    return static_cast<double>(*least);
}
inline std::optional<double> scaleWithin(std::initializer_list<Fit> fits)
{
    return scaleWithin(std::span<const Fit>(fits.begin(), fits.size()));
}

} // namespace figurescale
