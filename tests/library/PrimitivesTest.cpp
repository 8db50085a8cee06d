/*
 * Calls the drawing primitives on the picture supplied by the fixture, then reads back the shape
 * log, the picture's pen and fill settings, and single pixels. Logged coordinates are final ones,
 * with TextOffsetX and TextScaleY already applied, so tests that set those globals expect shifted
 * or scaled numbers. Several tests chain calls deliberately, because a primitive can leave its
 * colour, line width or current point behind for the next one. The last test repeats calls with no
 * current picture and with non-finite or huge numbers.
 */
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "platform/Colors.h"
#include "support/PictureFixture.h"

#include <cmath>

class PrimitivesTest : public PictureFixture {
protected:
    // Needs at least one logged shape, since back() on an empty container is undefined. The
    // reference points into the log, so read it before drawing again.
    const ShapeLogEntry& lastShape() const { return shapes().back(); }
};

TEST_F(PrimitivesTest, ColourCodesFollowThePaletteWithButtonFaceForSeven)
{
    // Code 16 is the first value past the palette and is read as a packed colour with red in the
    // low byte, hence QColor(16, 0, 0).
    const struct { int32_t code; QColor expected; } cases[] = {
        {0, QColor(0, 0, 0)},
        {7, platform::buttonFace()},
        {8, QColor(128, 128, 128)},
        {12, QColor(255, 0, 0)},
        {15, QColor(255, 255, 255)},
        {16, QColor(16, 0, 0)},
        {platform::rgb(10, 20, 30), QColor(10, 20, 30)},
        {platform::ButtonFaceColour, platform::buttonFace()},
    };
    for (const auto& c : cases) {
        SetDrawColour(c.code);
        EXPECT_EQ(picture->foreColour(), c.expected) << "code " << c.code;
    }
    // The palette itself keeps light grey for 7; the button face is substituted outside
    // paletteColour().
    EXPECT_FALSE(paletteColour(16).has_value());
    EXPECT_EQ(*paletteColour(7), QColor(192, 192, 192));
}

TEST_F(PrimitivesTest, NumberTextWritesPlainIntegers)
{
    EXPECT_EQ(NumberText(-5), "-5");
    EXPECT_EQ(NumberText(0), "0");
    EXPECT_EQ(NumberText(12), "12");
}

TEST_F(PrimitivesTest, GeometrySettingsApplyToAbsolutePointsOnly)
{
    TextOffsetX = 60;
    TextScaleY = 1.28;
    // The fourth argument decides how the next pair is read: 0 makes it an offset from the start,
    // -1 an absolute end point.
    DrawLine(0, 100, 100, 0, 0, 10, Black); // vertical offset of 10
    EXPECT_DOUBLE_EQ(lastShape().from.x(), 160);
    EXPECT_NEAR(lastShape().from.y(), 128, 1e-4);
    // An offset is scaled but not shifted: 10 * 1.28 = 12.8.
    EXPECT_NEAR(lastShape().to.y() - lastShape().from.y(), 12.8, 1e-4);

    DrawCircle(0, 100, 100, 10, Black);
    EXPECT_NEAR(lastShape().from.x(), 160, 1e-4);
    EXPECT_NEAR(lastShape().from.y(), 128, 1e-4);
    EXPECT_DOUBLE_EQ(lastShape().radius, 10);
}

TEST_F(PrimitivesTest, LineStyleCodesSetWidthAndStyle)
{
    // Small codes pick a line style at width 1; those above 10 give a solid line of width code -
    // 10, so 19 gives 9.
    const struct { int16_t code; int width; int style; } cases[] = {
        {0, 1, 0}, {2, 1, 2}, {4, 1, 4}, {12, 2, 0}, {19, 9, 0},
    };
    for (const auto& c : cases) {
        DrawLine(c.code, 10, 10, -1, 50, 10, Black);
        EXPECT_EQ(lastShape().lineWidth, c.width) << c.code;
        EXPECT_EQ(lastShape().lineStyle, c.style) << c.code;
        // DrawLine puts width and style back after drawing, so one code cannot leak into the next
        // figure.
        EXPECT_EQ(picture->lineWidth(), 1);
        EXPECT_EQ(picture->lineStyle(), 0);
    }
    DrawLine(1, 10, 10, 0, 40, 20, Red, "BF");
    EXPECT_EQ(lastShape().kind, ShapeLogEntry::FilledBox);
    EXPECT_EQ(lastShape().lineStyle, 0) << "a filled box ignores a dashed style";
}

TEST_F(PrimitivesTest, UnknownBoxModeDrawsNothingButResets)
{
    // Width and colour are set to unusual values first, so that the reset is visible even though
    // neither mode below draws.
    picture->setLineWidth(5);
    SetDrawColour(Red);
    DrawLine(12, 10, 10, 0, 50, 20, Blue, "b");
    DrawLine(0, 10, 10, -1, 50, 20, Blue, "BS");
    EXPECT_TRUE(shapes().isEmpty());
    EXPECT_EQ(picture->lineWidth(), 1);
    EXPECT_EQ(picture->foreColour(), QColor(Qt::black));
    EXPECT_EQ(picture->fillStyle(), PictureBox::FillTransparent);
}

TEST_F(PrimitivesTest, ShadowBoxDrawsBlackCopyShiftedThenTheBox)
{
    DrawLine(0, 10, 10, 0, 50, 20, White, "BFS");
    ASSERT_EQ(shapes().size(), 2);
    EXPECT_EQ(shapes()[0].kind, ShapeLogEntry::FilledBox);
    // The shadow is the box moved by 2 both ways: (10, 10)-(60, 30) becomes (12, 12)-(62, 32).
    // Pixel (61, 31) lies in the shadow alone, while (30, 20) lies in both and is white only if
    // the box is painted last.
    EXPECT_EQ(shapes()[0].from, QPointF(12, 12));
    EXPECT_EQ(shapes()[0].to, QPointF(62, 32));
    EXPECT_EQ(shapes()[0].colour, QColor(Qt::black));
    EXPECT_EQ(shapes()[1].from, QPointF(10, 10));
    EXPECT_EQ(shapes()[1].to, QPointF(60, 30));
    EXPECT_EQ(shapes()[1].colour, QColor(Qt::white));
    EXPECT_EQ(pixel(61, 31), QColor(Qt::black));
    EXPECT_EQ(pixel(30, 20), QColor(Qt::white));
}

TEST_F(PrimitivesTest, CurrentPointFormsContinueFromThePenAndKeepTheColour)
{
    DrawLine(0, 10, 10, -1, 50, 10, Black);
    // Code -2 ignores the start pair, here 999, and goes from the current point by an offset: (50,
    // 10) + (0, 30) = (50, 40).
    DrawLine(-2, 999, 999, 0, 0, 30, Red);
    EXPECT_EQ(lastShape().from, QPointF(50, 10));
    EXPECT_EQ(lastShape().to, QPointF(50, 40));
    EXPECT_EQ(picture->foreColour(), QColor(255, 0, 0));

    TextOffsetX = 60;
    // Code -3 goes to an absolute point, so only the end gets the offset, 100 + 60 = 160; the
    // current point already holds final coordinates.
    DrawLine(-3, 0, 0, 0, 100, 50, Blue);
    EXPECT_EQ(lastShape().from, QPointF(50, 40));
    EXPECT_EQ(lastShape().to, QPointF(160, 50));

    // A following pen figure without a colour of its own draws in that colour.
    DrawCommands(0, 0, "r10");
    EXPECT_EQ(lastShape().colour, QColor(0, 0, 255));
}

TEST_F(PrimitivesTest, CircleAspectZeroIsWrittenBackAsOne)
{
    // The aspect is taken by reference, so a caller's variable holding 0 comes back as 1 and
    // carries that into later calls.
    double aspect = 0;
    DrawCircle(0, 100, 100, 10, Black, 0, 0, aspect);
    EXPECT_EQ(aspect, 1.0);
    double tall = 2;
    DrawCircle(0, 100, 100, 10, Black, 0, 0, tall);
    EXPECT_EQ(tall, 2.0);
}

TEST_F(PrimitivesTest, CircleModeZeroDrawsFullCircleUnlessStartIsSet)
{
    // With a start of 0 the end angle 1.5 is dropped too; a start as small as 0.01 is enough to
    // get an arc.
    DrawCircle(0, 100, 100, 10, Black, 0, 1.5);
    EXPECT_FALSE(lastShape().start.has_value());
    DrawCircle(0, 100, 100, 10, Black, 0.01, 1.5);
    ASSERT_TRUE(lastShape().start.has_value());
    EXPECT_NEAR(*lastShape().start, 0.01, 1e-6);
}

TEST_F(PrimitivesTest, CircleModesLeaveTheirAttributes)
{
    DrawCircle(12, 100, 100, 10, Red);
    EXPECT_EQ(lastShape().lineWidth, 2);
    EXPECT_EQ(picture->lineWidth(), 2) << "a width mode leaves its width";
    EXPECT_EQ(picture->foreColour(), QColor(Qt::black));

    DrawCircle(-2, 100, 100, 10, Green);
    EXPECT_TRUE(lastShape().filled);
    EXPECT_EQ(picture->foreColour(), QColor(0, 255, 0));
    EXPECT_EQ(picture->fillStyle(), PictureBox::FillTransparent);
    EXPECT_EQ(pixel(100, 100), QColor(0, 255, 0));

    DrawCircle(-9, 100, 100, 10, White, 1, 2);
    EXPECT_EQ(lastShape().colour, QColor(Qt::black)) << "mode -9 draws black";
    EXPECT_EQ(picture->foreColour(), QColor(Qt::white));

    // The filled disc is logged first and its black outline second, hence the look at the last but
    // one entry.
    DrawCircle(-3, 200, 100, 10, Yellow);
    ASSERT_GE(shapes().size(), 2);
    EXPECT_TRUE(shapes()[shapes().size() - 2].filled);
    EXPECT_EQ(lastShape().colour, QColor(Qt::black));
}

TEST_F(PrimitivesTest, RelativeArcModesCentreOnTheCurrentPoint)
{
    TextOffsetX = 60;
    // The current point is in final coordinates, so the centre is (200 + 10, 100 + 20) without the
    // 60 of TextOffsetX.
    picture->setCurrentPoint(QPointF(200, 100));
    DrawCircle(-1, 10, 20, 5, Black, 0.5, 1.0);
    EXPECT_EQ(lastShape().from, QPointF(210, 120));
    picture->setCurrentPoint(QPointF(200, 100));
    DrawCircle(-6, 10, 20, 5, Black, 0.5, 1.0);
    EXPECT_EQ(lastShape().lineWidth, 2);
    EXPECT_EQ(picture->lineWidth(), 1);
}

TEST_F(PrimitivesTest, ArrowheadsFillTheWedgeBehindTheTip)
{
    DrawArrowLeft(100, 50, Red, 5);
    const auto& pie = lastShape();
    EXPECT_TRUE(pie.filled);
    EXPECT_TRUE(std::signbit(*pie.start) && std::signbit(*pie.end));
    // The angles are logged negated, in radians: 5.934 is 340 degrees and 0.349 is 20, a 40-degree
    // wedge opening to the right.
    EXPECT_NEAR(-*pie.start, 5.9341192, 1e-6);
    EXPECT_NEAR(-*pie.end, 0.34906584, 1e-6);
    EXPECT_EQ(pixel(104, 50), QColor(255, 0, 0)) << "the wedge lies right of the tip";
    EXPECT_NE(pixel(96, 50), QColor(255, 0, 0));
    EXPECT_EQ(picture->foreColour(), QColor(255, 0, 0));

    DrawArrowUp(200, 50, Blue, 8);
    EXPECT_EQ(pixel(200, 55), QColor(0, 0, 255)) << "an upward arrow's wedge lies below its tip";
}

TEST_F(PrimitivesTest, DotsStayRoundUnderVerticalScale)
{
    TextScaleY = 1.28;
    DrawDot(100, 100, Blue);
    EXPECT_NEAR(lastShape().from.y(), 128, 1e-4);
    EXPECT_DOUBLE_EQ(lastShape().radius, 3);
    EXPECT_DOUBLE_EQ(lastShape().aspect, 1);
    DrawSmallDot(100, 100, Blue);
    EXPECT_DOUBLE_EQ(lastShape().radius, 2);
    DrawWedge(50, 50, 90, Red, 10);
    // A wedge spans 45 degrees from the given angle, so 90 runs to 135.
    EXPECT_NEAR(-*lastShape().start, 90 * 0.017453292, 1e-5);
    EXPECT_NEAR(-*lastShape().end, 135 * 0.017453292, 1e-5);
}

TEST_F(PrimitivesTest, NothingHappensWithoutAPictureOrWithBadNumbers)
{
    CurrentPicture = nullptr;
    double aspect = 0;
    DrawLine(0, 1, 1, -1, 5, 5, Red, "B");
    DrawCircle(-3, 1, 1, 5, Red, 0, 0, aspect);
    DrawDot(1, 1, Red);
    DrawArrowUp(1, 1, Red, 5);
    // The aspect is replaced even when there is no picture to draw on.
    EXPECT_EQ(aspect, 1.0);
    CurrentPicture = picture.get();

    const double nan = std::nanf("");
    const double inf = INFINITY;
    DrawLine(0, nan, 1, -1, inf, 5, Red);
    DrawLine(19, 1e30, -1e30, 0, 1e30, 1e30, Red, "BFS");
    DrawCircle(nan, nan, 1, inf, Red, nan, inf, aspect);
    DrawCircle(40000, 1, 1, 1e30, Red);
    DrawDot(1e9, 1, Red);
    DrawArrowLeft(1, 1, Red, nan);
    DrawLine(9, 10, 10, -1, 50, 10, Red); // a style the surface rejects: no line, no crash
    SUCCEED();
}
