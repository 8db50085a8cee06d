#pragma once

#include "library/Rounding.h"

#include <array>
#include <cstdint>

// A 3 x 3 matrix of whole numbers, row by row.
using Matrix3 = std::array<std::array<int16_t, 3>, 3>;

// Draws a 3 x 3 matrix on CurrentPicture in the colour: the elements in
// bold at size code 10, rows at y - 23, y - 7 and y + 9, columns at x + 10,
// x + 40 and x + 70 (a negative element 5 units further left, so that its
// minus sign stands out), between two bracket arcs of radius 70.
void DrawMatrix(Int16 x, Int16 y, const Matrix3& elements, int32_t colour);
