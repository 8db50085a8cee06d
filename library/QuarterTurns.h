#pragma once

#include <optional>

// Sine and cosine of an angle in degrees.  At whole quarter turns they are
// exactly 0, 1 or -1: the single-precision degree factor alone would leave a
// remainder such as 6E-08 where a quantity is 0, and a page would show it.

// The sine at a whole quarter turn, or nothing at any other angle (the caller
// then works it as it always does).
std::optional<double> quarterTurnSine(double degrees);
std::optional<double> quarterTurnCosine(double degrees);

// Through the degree factor in double precision, exact at whole quarter turns.
double sinDegrees(double degrees);
double cosDegrees(double degrees);

// In double precision, as a calculator works them, exact at whole quarter
// turns: for a worked value a page prints (Sin 30 is 0.5 to the last figure
// a double holds, so 2.05 x Sin 30 rounds up to 1.03).
double trueSinDegrees(double degrees);
double trueCosDegrees(double degrees);

// The direction of the point (x, y) in degrees, -180 to 180, 0 for the
// origin; a direction along an axis comes out a whole number of degrees.
double atan2Degrees(double y, double x);
