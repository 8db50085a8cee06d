#pragma once

#include <optional>

// Sine and cosine of an angle in degrees.  At whole quarter turns they are
// exactly 0, 1 or -1: the single-precision degree factor alone would leave a
// remainder such as 6E-08 where a quantity is 0, and a page would show it.

// The sine at a whole quarter turn, or nothing at any other angle (the caller
// then works it as it always does).
std::optional<double> quarterTurnSine(double degrees);
std::optional<double> quarterTurnCosine(double degrees);

// In double precision, as a calculator works them, exact at whole quarter
// turns: Sin 30 is 0.5 to the last figure a double holds, so a worked value
// on a half rounds up (2.05 x Sin 30 = 1.03).
double sinDegrees(double degrees);
double cosDegrees(double degrees);

// The direction of the point (x, y) in degrees, -180 to 180, 0 for the
// origin; a direction along an axis comes out a whole number of degrees.
double atan2Degrees(double y, double x);
