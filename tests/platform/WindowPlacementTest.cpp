#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>

using platform::cascadeFrames;
using platform::centredIn;
using platform::keptInside;

TEST(WindowPlacementTest, FrameIsKeptWhollyInsideTheArea)
{
    const QSize area(800, 550);
    struct Case {
        QRect frame;
        QPoint expected;
    };
    const Case cases[] = {
        {QRect(10, 20, 300, 200), QPoint(10, 20)},     // inside already
        {QRect(700, 500, 300, 200), QPoint(500, 350)}, // off the bottom right: pulled in
        {QRect(-50, -9, 300, 200), QPoint(0, 0)},      // off the top left
        {QRect(40, 30, 900, 200), QPoint(0, 30)},      // wider than the area: left edge
        {QRect(40, 30, 300, 600), QPoint(40, 0)},      // taller than the area: top edge
    };
    for (const Case& c : cases) {
        const QRect kept = keptInside(c.frame, area);
        EXPECT_EQ(kept.topLeft(), c.expected) << c.frame.x() << ',' << c.frame.y();
        EXPECT_EQ(kept.size(), c.frame.size());
    }
}

TEST(WindowPlacementTest, CentredFrameFitsOrGoesToTheTopLeft)
{
    EXPECT_EQ(centredIn(QSize(400, 300), QSize(800, 600)), QRect(200, 150, 400, 300));
    EXPECT_EQ(centredIn(QSize(1253, 882), QSize(800, 550)).topLeft(), QPoint(0, 0));
}

TEST(WindowPlacementTest, CascadeKeepsSizesStepsAndStartsAgainAtTheEdge)
{
    const QSize area(800, 550);
    const QList<QRect> frames = cascadeFrames({QSize(725, 537), QSize(300, 200), QSize(300, 200), QSize(900, 700)},
                                              {QSize(), QSize(), QSize(), QSize(100, 600)}, area, 30);
    ASSERT_EQ(frames.size(), 4);
    EXPECT_EQ(frames[0], QRect(0, 0, 725, 537));
    EXPECT_EQ(frames[1], QRect(30, 30, 300, 200));
    EXPECT_EQ(frames[2], QRect(60, 60, 300, 200));
    // Shrunk to the area, but not below its minimum height; too big to step, so at the top left.
    EXPECT_EQ(frames[3], QRect(0, 0, 800, 600));
}
