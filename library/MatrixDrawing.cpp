/*
 * Draws a matrix figure at fixed offsets from (x, y), whatever the width of its numbers.
 */
#include "library/MatrixDrawing.h"

#include "library/Primitives.h"
#include "library/TextPrinting.h"

#include <QString>

void DrawMatrix(Int16 x, Int16 y, const Matrix3& elements, int32_t colour)
{
    // Centred to the right, so 150 to 210 degrees bulges left, reaching x - 20.
    DrawCircle(0, x + 50, y, 70, colour, 150 * RadiansPerDegree, 210 * RadiansPerDegree);
    constexpr int RowOffsets[] = {-23, -7, 9};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const int16_t value = elements[row][column];
            // A -4 in the middle column starts at x + 35.
            const int left = x + 10 + 30 * static_cast<int>(column) - (value < 0 ? 5 : 0);
            PrintText(left, y + RowOffsets[row], QString::number(value), colour, 10, -1);
        }
    }
    // Runs through 0 degrees, bulging right to x + 105.
    DrawCircle(0, x + 35, y, 70, colour, 330 * RadiansPerDegree, 30 * RadiansPerDegree);
}
