#include "library/ClearPlace.h"

#include <gtest/gtest.h>

// A text placed by its top left goes to the first candidate whose box is
// clear of the figure's lines and texts and inside the area given, or to
// the first candidate when none is.
TEST(FirstClearTopLeft, TakesTheFirstClearCornerOrTheFirst)
{
    const QSizeF size(40, 12);
    const clearplace::Figure figure{{{{0, 50}, {200, 50}}}, {}, {QRectF(100, 0, 30, 20)}};
    const QRectF area(0, 0, 200, 100);
    const struct {
        const char* what;
        std::vector<QPointF> topLefts;
        QPointF at;
    } cases[] = {
        {"the first is clear", {{10, 10}, {10, 70}}, {10, 10}},
        {"the first lies across the line", {{10, 45}, {10, 70}}, {10, 70}},
        {"the first runs over a text", {{80, 5}, {10, 70}}, {10, 70}},
        {"the first runs out of the area", {{170, 70}, {10, 70}}, {10, 70}},
        {"none is clear: the first", {{10, 45}, {80, 5}}, {10, 45}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clearplace::firstClearTopLeft(figure, c.topLefts, size, area), c.at) << c.what;
}
