#include "library/QuarterTurns.h"

#include "library/Primitives.h"

#include <cmath>

std::optional<double> quarterTurnSine(double degrees)
{
    if (!std::isfinite(degrees))
        return std::nullopt;
    const double turn = std::remainder(degrees, 360.0);
    if (turn == 0 || std::fabs(turn) == 180)
        return 0.0;
    if (std::fabs(turn) == 90)
        return turn > 0 ? 1.0 : -1.0;
    return std::nullopt;
}

std::optional<double> quarterTurnCosine(double degrees)
{
    return quarterTurnSine(degrees + 90);
}

double sinDegrees(double degrees)
{
    return quarterTurnSine(degrees).value_or(std::sin(degrees * static_cast<double>(RadiansPerDegree)));
}

double cosDegrees(double degrees)
{
    return quarterTurnCosine(degrees).value_or(std::cos(degrees * static_cast<double>(RadiansPerDegree)));
}
