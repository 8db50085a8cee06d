#include "library/QuarterTurns.h"

#include <cmath>
#include <numbers>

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

// The degree factor in full: the single's factor is short by 1.4E-10, which
// leaves sin 30 a few units in the ninth figure below its half, and a value
// worked from it rounds a half down (1.03 x sin 30 = 0.51).
constexpr double ExactRadiansPerDegree = std::numbers::pi / 180;

double sinDegrees(double degrees)
{
    return quarterTurnSine(degrees).value_or(std::sin(degrees * ExactRadiansPerDegree));
}

double cosDegrees(double degrees)
{
    return quarterTurnCosine(degrees).value_or(std::cos(degrees * ExactRadiansPerDegree));
}

double atan2Degrees(double y, double x)
{
    if (x == 0 && y == 0)
        return 0;
    // Rounded to single precision first: a quarter turn is then exactly 90.
    return static_cast<double>(std::atan2(y, x) * (180 / std::numbers::pi));
}
