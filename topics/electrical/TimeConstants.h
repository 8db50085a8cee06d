#pragma once

#include <cmath>

// One time constant into a charge, rise or decay of an RC or RL circuit:
// the rising quantity stands at 1 - e^-1 of its end value (about 63%), the
// decaying one at e^-1 of its start (about 37%).  Every window that works a
// value "@ 1 x time constant" takes these, so that the same quantity reads
// the same in each.
namespace timeconstant {
inline const double RisenAtOneT = 1 - std::exp(-1.0);
inline const double LeftAtOneT = std::exp(-1.0);
} // namespace timeconstant
