#pragma once

#include <array>
#include <optional>

// The preferred resistor values of the E12 and E24 series and the nearest
// preferred value to a resistance.
namespace preferred {

// The E24 series of one decade at indexes 1 to 24, closed by 10 at index 25
// (index 0 is unused).  The odd indexes 1 to 23 are the E12 series.
inline constexpr std::array<double, 26> SeriesValues = {
    0, 1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
    3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1, 10};

enum class Series { E12, E24 };

// The preferred value nearest to a resistance in any decade: the interval of
// neighbouring series values in the resistance's decade that holds it, then
// its upper end when the resistance lies above the midpoint, else its lower
// end.  Nothing for a resistance that is not a positive finite number.
std::optional<double> nearestValue(double ohms, Series series);

} // namespace preferred
