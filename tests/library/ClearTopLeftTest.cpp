#include "library/ClearPlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// Places round a point come nearest first, none covering the point, none
// further than the reach.
TEST(TopLeftsNear, ComeNearestFirstAndLeaveThePointUncovered)
{
    const QPointF point(100, 100);
    const QSizeF size(20, 10);
    const std::vector<QPointF> topLefts = clearplace::topLeftsNear(point, size, 30);
    ASSERT_FALSE(topLefts.empty());
    double previous = 0;
    for (const QPointF& topLeft : topLefts) {
        const QRectF box(topLeft, size);
        EXPECT_FALSE(box.contains(point)) << topLeft.x() << ", " << topLeft.y();
        const double dx = std::max({box.left() - point.x(), point.x() - box.right(), 0.0});
        const double dy = std::max({box.top() - point.y(), point.y() - box.bottom(), 0.0});
        const double distance = std::hypot(dx, dy);
        EXPECT_LE(distance, 30);
        EXPECT_GE(distance, previous);
        previous = distance;
    }
    // A figure round the point leaves only the place far below it clear.
    const clearplace::Figure figure{{}, {}, {QRectF(40, 40, 120, 80)}};
    const QPointF at = clearplace::firstClearTopLeft(figure, topLefts, size);
    EXPECT_GE(at.y(), 120);
    EXPECT_TRUE(clearplace::topLeftsNear(point, size, 30, 0).empty());
}

// The places round a point move with it, and each size, reach and step
// keeps its own: asked again after others, a size gets its own places.
TEST(TopLeftsNear, FollowThePointAndTheSizeAsked)
{
    const QSizeF wide(30, 10);
    const QSizeF tall(10, 30);
    const std::vector<QPointF> first = clearplace::topLeftsNear(QPointF(0, 0), wide, 20);
    const std::vector<QPointF> moved = clearplace::topLeftsNear(QPointF(57, -13), wide, 20);
    ASSERT_EQ(first.size(), moved.size());
    for (std::size_t k = 0; k < first.size(); ++k)
        EXPECT_EQ(moved[k], first[k] + QPointF(57, -13)) << k;
    const std::vector<QPointF> other = clearplace::topLeftsNear(QPointF(0, 0), tall, 20);
    EXPECT_NE(other, first);
    EXPECT_LT(clearplace::topLeftsNear(QPointF(0, 0), wide, 10).size(), first.size());
    EXPECT_EQ(clearplace::topLeftsNear(QPointF(0, 0), wide, 20), first);
    for (const QPointF& topLeft : other)
        EXPECT_FALSE(QRectF(topLeft, tall).contains(QPointF(0, 0)));
}
