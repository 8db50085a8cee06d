/*
 * Runs DrawCommands on short texts of pen commands and checks the figure by reading back the
 * picture's shape log. Each call gets a start point in caller units, while logged lines are in
 * picture units, so expected points include TextOffsetX and TextScaleY where a test sets them.
 * Besides the lines, the tests check what a call leaves behind: current point, colour and line
 * width.
 */
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "support/PictureFixture.h"

namespace {
struct Segment {
    QPointF from, to;
};
} // namespace

class PenCommandsTest : public PictureFixture {
protected:
    // Keeps drawing order, which the index-by-index comparisons and back() rely on, and drops
    // other shapes such as dots.
    QVector<Segment> lines() const
    {
        QVector<Segment> result;
        for (const auto& s : shapes())
            if (s.kind == ShapeLogEntry::Line)
                result.append({s.from, s.to});
        return result;
    }
    static void expectNear(QPointF actual, QPointF expected, const char* what)
    {
        EXPECT_NEAR(actual.x(), expected.x(), 1e-3) << what;
        EXPECT_NEAR(actual.y(), expected.y(), 1e-3) << what;
    }
};

TEST_F(PenCommandsTest, WorkedExampleDrawsTheFigureAndLeavesThePenAtItsEnd)
{
    SetDrawColour(Red);
    // BR33 moves from (140, 100) to (173, 100) without a line, so the seven motions give six
    // segments. The c0 must override the red set just before.
    DrawCommands(100, 100, "c0 R40 U13 M+23,+13 M-23,+13 U13 BR33 R30");
    const QVector<Segment> expected = {
        {{100, 100}, {140, 100}}, {{140, 100}, {140, 87}}, {{140, 87}, {163, 100}},
        {{163, 100}, {140, 113}}, {{140, 113}, {140, 100}}, {{173, 100}, {203, 100}},
    };
    const auto drawn = lines();
    // Must be fatal: the loop below indexes both lists by the same i.
    ASSERT_EQ(drawn.size(), expected.size());
    for (int i = 0; i < drawn.size(); ++i) {
        expectNear(drawn[i].from, expected[i].from, "from");
        expectNear(drawn[i].to, expected[i].to, "to");
    }
    for (const auto& s : shapes())
        EXPECT_EQ(s.colour, QColor(Qt::black));
    expectNear(picture->currentPoint(), {203, 100}, "current point");
}

TEST_F(PenCommandsTest, VerticalDistancesFollowTheScaleAndCurrentYIsInCallerUnits)
{
    TextScaleY = 1.28;
    TextOffsetX = 60;
    DrawCommands(100, 100, "U13 M+23,+13");
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2);
    // The start is (100 + 60, 100 * 1.28). Vertical distances are scaled too, 13 * 1.28 = 16.64,
    // but horizontal ones are not: 160 + 23 = 183.
    expectNear(drawn[0].from, {160, 128}, "start");
    expectNear(drawn[0].to, {160, 128 - 16.64}, "up 13");
    expectNear(drawn[1].to, {183, 128}, "diagonal back down");
    EXPECT_NEAR(picture->currentY(), 100, 1e-4);
    EXPECT_NEAR(picture->currentX(), 183, 1e-4) << "current x stays in picture units";
}

TEST_F(PenCommandsTest, MotionsAndPrefixes)
{
    TextScaleY = 2;
    // With a scale of 2 each row starts at (100, 200). A sign on the x of M makes y relative too:
    // m-60,75 ends at (40, 175 * 2). H goes one unit less than its number, so h10 ends at (91,
    // 182). A blank after the letter gives distance zero, yet the zero-length line is still logged
    // and counted.
    const struct {
        const char* commands;
        int lineCount;
        QPointF lastEnd;    // end of the last line drawn
        double currentY;    // caller units
    } cases[] = {
        {"BD80", 0, {}, 180},
        {"bd45 c3 l30", 1, {70, 290}, 145},
        {"nd40 r10", 2, {110, 200}, 100},
        {"h10", 1, {91, 182}, 91},
        {"e10", 1, {110, 180}, 90},
        {"f10 g10", 2, {100, 240}, 120},
        {"m-60,75", 1, {40, 350}, 175},
        {"M+19,-19", 1, {119, 162}, 81},
        {"S2 L40", 1, {20, 200}, 100},
        {"s2 r10 s1 r10", 2, {130, 200}, 100},
        {"s0.5 r10 d10", 2, {100, 200}, 100},
        {"p2,2 r5", 1, {105, 200}, 100},
        {"r 30", 1, {100, 200}, 100},
        {"G25 H26", 2, {50, 200}, 100},
        {"nh6 g5", 2, {95, 210}, 105},
    };
    for (const auto& c : cases) {
        // Empties the log so that lineCount covers this row alone. An S factor does not carry over
        // between calls either: r5 moves 5 right after the s0.5 row.
        picture->cls();
        DrawCommands(100, 100, c.commands);
        const auto drawn = lines();
        ASSERT_EQ(drawn.size(), c.lineCount) << c.commands;
        // BD80 draws nothing, and back() needs a non-empty list.
        if (c.lineCount)
            expectNear(drawn.back().to, c.lastEnd, c.commands);
        EXPECT_NEAR(picture->currentY(), c.currentY, 1e-3) << c.commands;
    }
}

TEST_F(PenCommandsTest, GluedCommandsAndColours)
{
    DrawCommands(100, 100, "c12f5");
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(shapes().back().colour, QColor(255, 0, 0));
    EXPECT_EQ(picture->foreColour(), QColor(Qt::black)) << "colour reset after the figure";

    picture->cls();
    DrawDot(10, 10, Red);
    DrawCommands(100, 100, "r10");
    EXPECT_EQ(shapes().back().colour, QColor(255, 0, 0)) << "draws in the colour the dot left";

    picture->cls();
    DrawCommands(100, 100, "w3 c9r640 ");
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(shapes().back().lineWidth, 3);
    EXPECT_EQ(shapes().back().colour, QColor(0, 0, 255));
    expectNear(lines().back().to, {740, 100}, "rule end");
    EXPECT_EQ(picture->lineWidth(), 1);
}

TEST_F(PenCommandsTest, EmptyTextStillResetsAndSetsCurrentY)
{
    picture->setLineWidth(4);
    SetDrawColour(Red);
    picture->setCurrentPoint({5, 5});
    DrawCommands(50, 70, "   ");
    EXPECT_TRUE(shapes().isEmpty());
    EXPECT_NEAR(picture->currentY(), 70, 1e-6);
    // The start's x of 50 is not taken over when there is no command; only y is.
    EXPECT_NEAR(picture->currentX(), 5, 1e-6);
    EXPECT_EQ(picture->lineWidth(), 1);
    EXPECT_EQ(picture->foreColour(), QColor(Qt::black));
}

TEST_F(PenCommandsTest, RejectedAttributeEndsTheFigureAtOnce)
{
    DrawCommands(100, 100, "w3 r10 y9 r10");
    EXPECT_EQ(lines().size(), 1);
    EXPECT_EQ(picture->lineWidth(), 3) << "no reset after a failed step";
    DrawCommands(100, 100, "w0 r10");
    // Still the one line from the first call, as the log was not cleared: w0 ends the second
    // figure before its r10.
    EXPECT_EQ(lines().size(), 1);
}

TEST_F(PenCommandsTest, HostileTextsNeverCrash)
{
    const char* texts[] = {
        "m", "m,", "m1e400,1e400", "s99999999999 r1", "c1e12 r5", "r1e38 d1e38", "w1e9 r1",
        "hhhhhhhhhhhh", "mmmm,,,,", "s-3 l5", "y-1", "\t r5", "r5\nd5",
    };
    for (const char* t : texts)
        DrawCommands(100, 100, QString::fromLatin1(t));
    CurrentPicture = nullptr;
    DrawCommands(100, 100, "r10");
    SUCCEED();
}
