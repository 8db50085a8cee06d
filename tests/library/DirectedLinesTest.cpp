/*
 * Checks arrows, vectors, dimension lines and small sketches by drawing them on a test picture and
 * comparing the logged strokes, circles and texts with worked positions. Callers give coordinates
 * in their own units, which TextOffsetX shifts and TextScaleY stretches into picture units, so
 * several tests change these two to tell the units apart. Strokes are picked by their index in
 * drawing order: a line comes first and its arrowhead follows. Some routines take the label's bold
 * flag by reference and hand back its width in the same variable. The last test clips segments and
 * needs no picture.
 */
#include "library/DirectedLines.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "support/PictureFixture.h"

#include <cmath>
#include <limits>

namespace {
const double Degree = 0.017453292;
const QString DegreeSign(QChar(0x00B0));
} // namespace

class DirectedLinesTest : public PictureFixture {
protected:
    // Returns copies in drawing order. Indexes count shapes of the one kind, so lines()[1] is the
    // second line even when a circle was logged between.
    QVector<ShapeLogEntry> shapesOfKind(ShapeLogEntry::Kind kind) const
    {
        QVector<ShapeLogEntry> result;
        for (const auto& s : shapes())
            if (s.kind == kind)
                result.append(s);
        return result;
    }
    QVector<ShapeLogEntry> lines() const { return shapesOfKind(ShapeLogEntry::Line); }
    QVector<ShapeLogEntry> circles() const { return shapesOfKind(ShapeLogEntry::Circle); }

    // The width a label printed at size code 8 has, measured as the printers do.
    double labelWidth(const QString& text, bool bold = false) const
    {
        // Measuring changes the font of the current picture, and bold text has its own width, so
        // the flag must match the one used for printing. The result is not rounded; callers round
        // it where whole units are expected.
        SetTextFont(8, bold);
        return picture->textWidth(text);
    }

    static void expectPoint(QPointF actual, QPointF expected, const char* what, double tolerance = 1e-3)
    {
        EXPECT_NEAR(actual.x(), expected.x(), tolerance) << what;
        EXPECT_NEAR(actual.y(), expected.y(), tolerance) << what;
    }
};

// ---------------------------------------------------------------- line at an angle

TEST_F(DirectedLinesTest, LineAtAngleKeepsItsTrueLengthAndAngleOnTheScreen)
{
    TextScaleY = 1.28;
    // The start is stretched, 100 * 1.28 = 128, but the length is not: at 30 degrees 100 units
    // give 100 * cos 30 = 86.6025 across and 100 * sin 30 = 50 up.
    DrawLineAtAngle(0, 100, 100, 100, 30, Red, 0);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 1);
    expectPoint(drawn[0].from, {100, 128}, "start");
    expectPoint(drawn[0].to - drawn[0].from, {86.6025, -50}, "end relative to the start");
    EXPECT_EQ(drawn[0].colour, QColor(255, 0, 0));
    // Without head: x in picture units, y in the caller's units.
    expectPoint(picture->currentPoint(), {187, 78 / 1.28}, "current point");
}

TEST_F(DirectedLinesTest, LineAtAngleTakesStyleCodesAsDrawLineDoes)
{
    // Code 12 comes out as a line two units wide and code 2 as line style 2, so one number carries
    // either a width or a style.
    DrawLineAtAngle(12, 100, 100, 50, 0, Blue, 0);
    DrawLineAtAngle(2, 100, 120, 50, 0, Blue, 0);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_EQ(drawn[0].lineWidth, 2);
    EXPECT_EQ(drawn[1].lineStyle, 2);
}

TEST_F(DirectedLinesTest, ArrowheadIsFortyOneStrokesPointingAlongTheLine)
{
    DrawLineAtAngle(0, 100, 100, 50, 0, Green, -1);
    const auto drawn = lines();
    // One line and 41 strokes; the last argument -1 asks for the head and 0 leaves it out.
    ASSERT_EQ(drawn.size(), 42);
    for (int i = 1; i < drawn.size(); ++i) {
        expectPoint(drawn[i].from, {150, 100}, "stroke starts at the tip");
        EXPECT_NEAR(std::hypot(drawn[i].to.x() - 150, drawn[i].to.y() - 100), 9, 1e-3);
        EXPECT_LT(drawn[i].to.x(), 150) << "strokes run back along the line";
        EXPECT_EQ(drawn[i].colour, QColor(0, 255, 0));
    }
    // The outer strokes at 160 and 200 degrees.
    expectPoint(drawn[1].to, {150 + 9 * std::cos(160 * Degree), 100 - 9 * std::sin(160 * Degree)}, "first");
    // The fan reaches 20 degrees to either side of straight back, and 160 to 200 fits 41 strokes
    // one degree apart. The last ends at about (141.54, 103.08).
    expectPoint(drawn[41].to, {150 + 9 * std::cos(200 * Degree), 100 - 9 * std::sin(200 * Degree)}, "last");
}

TEST_F(DirectedLinesTest, NegativeLengthDrawsTheOtherWayWithTheHeadPointingAway)
{
    DrawLineAtAngle(0, 200, 100, -50, 0, Black, -1);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 42);
    // The end is 200 - 50 = 150. The head turns with the sign of the length, so its strokes run
    // back to the right.
    expectPoint(drawn[0].to, {150, 100}, "line end");
    for (int i = 1; i < drawn.size(); ++i)
        EXPECT_GT(drawn[i].to.x(), 150) << "the head points left, away from the start";
}

TEST_F(DirectedLinesTest, CurrentPointAfterHeadIsTheEndDividedByTheScaleOnceMore)
{
    DrawLineAtAngle(0, 100, 100, 50, 0, Black, -1);
    expectPoint(picture->currentPoint(), {150, 100}, "scale 1: the end, as without head");

    picture->cls();
    TextScaleY = 1.28;
    TextOffsetX = 60;
    DrawLineAtAngle(0, 100, 100, 50, 0, Black, -1);
    // The end is at y = 128 in the picture, 100 in caller units; dividing by 1.28 a second time
    // gives 78.125. Code that continues from the current point after a head starts from this
    // value.
    expectPoint(picture->currentPoint(), {150, 78.125}, "x in caller units, y 100 / 1.28");

    picture->cls();
    DrawLineAtAngle(0, 100, 100, 50, 0, Black, 0);
    // x keeps the offset, 150 + 60 = 210, while y is back in caller units.
    expectPoint(picture->currentPoint(), {210, 100}, "without head: x in picture units", 1e-4);
}

// ---------------------------------------------------------------- vectors

TEST_F(DirectedLinesTest, VectorLabelIsPlacedByTheAngle)
{
    const QString label = QStringLiteral("F1");
    enum Align { Left, Centred, Right };
    // The angle is used as given, not reduced to 0 to 360: -30 is placed like 45 and 400 like 300,
    // although 400 degrees points the same way as 40. At exactly 90 and 270 the label is centred
    // and its width is not handed back.
    const struct {
        double angle;
        Align align;
        int dx, dy; // the label's reference point from the end
        bool widthWrittenBack;
    } cases[] = {
        {0, Left, 5, -8, true},      {90, Centred, 0, -15, false}, {270, Centred, 0, 5, false},
        {45, Left, 5, -10, true},    {135, Right, -5, -10, true},  {300, Left, 5, 5, true},
        {-30, Left, 5, -10, true},   {180, Right, -5, -10, true},  {400, Left, 5, 5, true},
    };
    const double width = std::nearbyint(labelWidth(label));
    for (const auto& c : cases) {
        picture->cls();
        // Set to 0 for each case because the call before may have left a width here, which the
        // next would take as the bold flag.
        int16_t labelMode = 0;
        DrawVector(0, 200, 200, 50, c.angle, Blue, -1, label, labelMode);
        // The end is rounded to whole units before the label is placed. At 45 degrees it is about
        // (235.4, 164.6), so (235, 165), and the label starts at (240, 155).
        const int ex = static_cast<int>(std::nearbyint(200 + 50 * std::cos(c.angle * Degree)));
        const int ey = static_cast<int>(std::nearbyint(200 - 50 * std::sin(c.angle * Degree)));
        ASSERT_EQ(picture->textLog().size(), 1) << c.angle;
        const auto& entry = picture->textLog().front();
        const double left = c.align == Left ? ex + c.dx : c.align == Centred ? ex - width / 2 : ex + c.dx - width;
        EXPECT_NEAR(entry.x, left, 1e-3) << "angle " << c.angle;
        EXPECT_NEAR(entry.y, ey + c.dy, 1e-3) << "angle " << c.angle;
        EXPECT_EQ(entry.colour, QColor(0, 0, 255));
        EXPECT_EQ(labelMode, c.widthWrittenBack ? width : 0) << "angle " << c.angle;
        expectPoint(picture->currentPoint(), {double(ex), double(ey)}, "current point on the end");
    }
}

TEST_F(DirectedLinesTest, VectorLabelCornerIsWhereTheLabelIsPrinted)
{
    // A figure that keeps its own labels clear of a vector's label relies on
    // the corner naming the very place DrawVector prints at.
    const QString label = QStringLiteral("R = 20N");
    const double width = std::nearbyint(labelWidth(label));
    for (const double angle : {0.0, 30.0, 90.0, 135.0, 180.0, 270.0, 300.0, -51.7, 400.0}) {
        picture->cls();
        int16_t labelMode = 0;
        DrawVector(0, 200, 200, 50, angle, Blue, -1, label, labelMode);
        ASSERT_EQ(picture->textLog().size(), 1) << angle;
        const auto& entry = picture->textLog().front();
        const QPointF end(std::nearbyint(200 + 50 * std::cos(angle * Degree)),
                          std::nearbyint(200 - 50 * std::sin(angle * Degree)));
        // Half of an odd width is not a whole unit, so the two places may differ by up to 0.5.
        expectPoint(VectorLabelCorner(end, angle, width), {entry.x, entry.y}, "corner of the printed label", 0.5);
    }
}

TEST_F(DirectedLinesTest, VectorLabelModeIsTheBoldFlag)
{
    int16_t labelMode = 1;
    DrawVector(0, 200, 200, 50, 45, Black, 0, "F", labelMode);
    ASSERT_EQ(picture->textLog().size(), 1);
    EXPECT_TRUE(picture->textLog().front().bold);
    EXPECT_EQ(labelMode, std::nearbyint(labelWidth("F", true)));
}

TEST_F(DirectedLinesTest, VectorStyleTwentyWipesOutInWhiteAndKeepsTheLabelColour)
{
    DrawVector(20, 100, 100, 60, 0, Red, -1, "F", 0);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 42);
    EXPECT_EQ(drawn[0].colour, QColor(Qt::white));
    EXPECT_EQ(drawn[0].lineWidth, 10);
    for (int i = 1; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].colour, QColor(Qt::white));
        EXPECT_EQ(drawn[i].lineWidth, 1);
    }
    ASSERT_EQ(picture->textLog().size(), 1);
    EXPECT_EQ(picture->textLog().front().colour, QColor(255, 0, 0));
}

TEST_F(DirectedLinesTest, VectorEndIsInCallerUnitsUnderOffsetAndScale)
{
    TextOffsetX = 60;
    TextScaleY = 1.28;
    // The length is in picture units: 64 / 1.28 = 50 caller units up from 100. The label stands 15
    // above the end, at 35, which is 44.8 in the picture and rounds to 45.
    DrawVector(0, 100, 100, 64, 90, Black, 0, "V", 0);
    expectPoint(picture->currentPoint(), {100, 50}, "end (100, 100 - 64 / 1.28)");
    ASSERT_EQ(picture->textLog().size(), 1);
    EXPECT_NEAR(picture->textLog().front().y, std::nearbyint(35 * 1.28), 1e-3);
}

// ---------------------------------------------------------------- arrowhead fan

TEST_F(DirectedLinesTest, ArrowHeadAtFansFromTheCurrentPointInThePaletteColour)
{
    picture->setCurrentPoint(QPointF(100, 50));
    // Sets a colour other than the fan's, so that the check on foreColour below would notice a
    // change.
    SetDrawColour(Red);
    TextScaleY = 1.28; // the fan is not scaled
    DrawArrowHeadAt(90, LightGrey, 6);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 21);
    for (const auto& stroke : drawn) {
        expectPoint(stroke.from, {100, 50}, "tip");
        EXPECT_NEAR(std::hypot(stroke.to.x() - 100, stroke.to.y() - 50), 9, 1e-3);
        EXPECT_GT(stroke.to.y(), 50) << "pointing up, the fan opens downwards";
        EXPECT_EQ(stroke.colour, QColor(192, 192, 192)) << "palette light grey, not the panel colour";
    }
    expectPoint(picture->currentPoint(), {100, 50}, "current point back on the tip");
    EXPECT_EQ(picture->foreColour(), QColor(255, 0, 0)) << "no attribute changed";
}

TEST_F(DirectedLinesTest, ArrowHeadAtDrawsNothingForColoursOutsideThePalette)
{
    // 16 and -1 are the values just past either end of the palette's 0 to 15.
    DrawArrowHeadAt(0, 16, 6);
    DrawArrowHeadAt(0, -1, 6);
    EXPECT_TRUE(shapes().isEmpty());
}

// ---------------------------------------------------------------- vector triangle

TEST_F(DirectedLinesTest, VectorTriangleScalesTheForcesAndClosesTheParallelogram)
{
    // The size 300 is shared out by the sum of the forces, 3 + 4 = 7: 300 * 3 / 7 gives 129, 300 *
    // 4 / 7 gives 171 and the resultant 5 gives 214, each rounded.
    DrawVectorTriangle(100, 300, 300, 3, 4, 0, 90, "F1", "F2", "R", Red, Blue, Green, 0);
    const auto drawn = lines();
    // Three vectors of 42 strokes each start at 0, 42 and 84; the two dotted lines follow at 126
    // and 127.
    ASSERT_EQ(drawn.size(), 3 * 42 + 2);
    const auto length = [](const ShapeLogEntry& s) { return std::hypot(s.to.x() - s.from.x(), s.to.y() - s.from.y()); };
    EXPECT_NEAR(length(drawn[0]), 129, 1e-3);
    EXPECT_NEAR(length(drawn[42]), 171, 1e-3);
    EXPECT_NEAR(length(drawn[84]), 214, 1e-3);
    const QPointF r = drawn[84].to - drawn[84].from;
    EXPECT_NEAR(std::atan2(-r.y(), r.x()) / Degree, 53.13, 0.01);
    EXPECT_EQ(drawn[0].colour, QColor(255, 0, 0));
    EXPECT_EQ(drawn[42].colour, QColor(0, 0, 255));
    EXPECT_EQ(drawn[84].colour, QColor(0, 255, 0));

    // Dotted grey lines from each force's end to the resultant's end.
    const QPointF e1(229, 300), e2(100, 129), e3(228, 129);
    // The ends follow from the rounded lengths: 214 at 53.13 degrees gives (100 + 128.4, 300 -
    // 171.2), rounded to (228, 129).
    for (int i : {126, 127}) {
        EXPECT_EQ(drawn[i].lineStyle, 2);
        EXPECT_EQ(drawn[i].colour, QColor(128, 128, 128));
        expectPoint(drawn[i].to, e3, "resultant end");
    }
    expectPoint(drawn[126].from, e1, "force 1 end");
    expectPoint(drawn[127].from, e2, "force 2 end");
    EXPECT_EQ(printedTexts(), QStringList({"F1", "F2", "R"}));
}

TEST_F(DirectedLinesTest, VectorTriangleReferenceMarksFrameTheResultantRange)
{
    DrawVectorTriangle(100, 300, 300, 3, 4, 0, 90, "F1", "F2", "R", Red, Blue, Green, -1);
    EXPECT_EQ(allPrintedTexts(), QStringList({"+90" + DegreeSign, "-90" + DegreeSign, "0" + DegreeSign, "F1", "F2", "R"}));
    const auto drawn = lines();
    ASSERT_GE(drawn.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(drawn[i].colour, QColor(Qt::black));
}

TEST_F(DirectedLinesTest, VectorTriangleWithoutForcesDrawsNothing)
{
    // The forces add up to 0, which leaves no scale to draw by; the reference marks asked for with
    // -1 are left out too.
    DrawVectorTriangle(100, 300, 300, 0, 0, 0, 90, "F1", "F2", "R", Red, Blue, Green, -1);
    EXPECT_TRUE(shapes().isEmpty());
    EXPECT_TRUE(printedTexts().isEmpty());
}

// ---------------------------------------------------------------- dimensions

TEST_F(DirectedLinesTest, HorizontalDimensionPutsTheLabelInAGapInTheMiddle)
{
    TextOffsetX = 60;
    const QString label = QStringLiteral("12V");
    const int w = static_cast<int>(std::nearbyint(labelWidth(label)));
    // Each side gets 26 less half the label. With w = 20, d is 16: the left line runs from 160 to
    // 176, the label starts at 178, and the right line runs from 200 to 214.
    const int d = static_cast<int>(std::nearbyint(26 - w / 2.0));
    DrawHorizontalDimension(100, 50, 26, Red, label, -1, -1);

    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2);
    expectPoint(drawn[0].from, {160, 50}, "left segment start");
    expectPoint(drawn[0].to, {160.0 + d, 50}, "left segment end");
    expectPoint(drawn[1].from, {160.0 + d + w + 4, 50}, "right segment start");
    expectPoint(drawn[1].to, {160.0 + 2 * d + w + 2, 50}, "right segment end");

    ASSERT_EQ(picture->textLog().size(), 1) << "the label is measured without printing it";
    EXPECT_NEAR(picture->textLog().front().x, 160 + d + 2, 1e-3);
    EXPECT_NEAR(picture->textLog().front().y, 44, 1e-3);

    const auto arrows = circles();
    ASSERT_EQ(arrows.size(), 2);
    expectPoint(arrows[0].from, {160, 50}, "left arrow tip");
    EXPECT_EQ(arrows[0].radius, 5);
    expectPoint(arrows[1].from, {160.0 + 2 * d + w + 2, 50}, "right arrow tip");
    // Unlike the logged shapes this leaves out the offset of 60; with w = 20 it is 154.
    EXPECT_NEAR(picture->currentX(), 100 + 2 * d + w + 2, 1e-3) << "current x in the caller's units";
}

TEST_F(DirectedLinesTest, HorizontalDimensionGapFitsTheWidthTheMarkupPrinterHandsBack)
{
    const QString label = QStringLiteral("Vsub(TH)");
    int16_t width = 0;
    // A trial print gives the width of the markup as it is really set. The picture is then cleared
    // so that the trial does not mix with the dimension.
    ASSERT_TRUE(PrintMarkup(0, 300, label, Black, 8, width));
    picture->cls();

    DrawHorizontalDimension(100, 50, 40, Black, label, 0, 0);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_NEAR(drawn[1].from.x() - drawn[0].to.x(), width + 4, 1e-3);
    EXPECT_TRUE(circles().isEmpty()) << "no arrowheads asked for";
}

// A label too wide for its line prints smaller, so that each line stays at
// least an arrowhead (5 units back from its tip) long beside it.
TEST_F(DirectedLinesTest, FittedHorizontalDimensionKeepsItsArrowheadsClearOfTheLabel)
{
    // The first label is short, the second too long for a line of 55. The lengths below are
    // signed, so a line pushed backwards by the label fails as well.
    for (const QString& label : {QStringLiteral("12V"), QStringLiteral("1444000000000A")}) {
        picture->cls();
        DrawFittedHorizontalDimension(20, 80, 55, Red, label, -1, -1);
        ASSERT_EQ(picture->textLog().size(), 1) << label.toStdString();
        const auto drawn = lines();
        ASSERT_EQ(drawn.size(), 2);
        EXPECT_GE(drawn[0].to.x() - drawn[0].from.x(), 5) << label.toStdString();
        EXPECT_GE(drawn[1].to.x() - drawn[1].from.x(), 5) << label.toStdString();
        EXPECT_EQ(circles().size(), 2);
    }
}

TEST_F(DirectedLinesTest, HorizontalDimensionWithAnUnclosedMarkupDrawsNothing)
{
    // The closing bracket is missing, so there is no width to make a gap for, and the lines are
    // left out along with the text.
    DrawHorizontalDimension(100, 50, 26, Red, "Vsub(TH", -1, -1);
    EXPECT_TRUE(shapes().isEmpty());
    EXPECT_TRUE(printedTexts().isEmpty());
}

TEST_F(DirectedLinesTest, VerticalDimensionWorkedExample)
{
    // From the foot at 200 the lower line goes up 20 to 180, a gap of 15 holds the label, and the
    // upper line goes from 165 up 20 to 145.
    DrawVerticalDimension(100, 200, 20, Blue, 0, "I1", -1, -1);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2);
    expectPoint(drawn[0].from, {100, 200}, "lower segment");
    expectPoint(drawn[0].to, {100, 180}, "lower segment");
    expectPoint(drawn[1].from, {100, 165}, "upper segment");
    expectPoint(drawn[1].to, {100, 145}, "upper segment");

    const auto arrows = circles();
    ASSERT_EQ(arrows.size(), 2);
    expectPoint(arrows[0].from, {100, 145}, "arrow up at the top");
    expectPoint(arrows[1].from, {100, 200}, "arrow down at the foot");
    EXPECT_EQ(arrows[0].radius, 7);

    ASSERT_EQ(picture->textLog().size(), 1);
    EXPECT_NEAR(picture->textLog().front().x, 100, 1e-3);
    EXPECT_NEAR(picture->textLog().front().y, 167, 1e-3);
    EXPECT_NEAR(picture->currentY(), 145, 1e-3) << "current y where the upper segment ended";
}

TEST_F(DirectedLinesTest, VerticalDimensionCentresTheLabelMeasuredAtTheZoomedSize)
{
    TextSizeIncrease = 2;
    TextScaleY = 1.28;
    const QString label = QStringLiteral("Amplitude.");
    picture->setFontName("Verdana");
    picture->setFontBold(false);
    // Sets by hand the font the label should have at zoom step 2, 11 points, and measures with it
    // before anything is drawn.
    picture->setFontSize(11);
    const double w = std::nearbyint(picture->textWidth(label));

    DrawVerticalDimension(300, 200, 20, Black, -1, label, 0, 0);
    EXPECT_TRUE(circles().isEmpty());
    ASSERT_EQ(picture->textLog().size(), 1);
    EXPECT_NEAR(picture->textLog().front().x, std::nearbyint(300 - w / 2), 1e-3);
    EXPECT_NEAR(picture->textLog().front().y, std::nearbyint(167 * 1.28), 1e-3);
    // Current y is not divided by the scale: 145 * 1.28 = 185.6. At scale 1, as in the worked
    // example, this cannot be seen.
    EXPECT_NEAR(picture->currentY(), 145 * 1.28, 1e-3) << "the upper end in picture units";
}

// A centred label stands centred on its line as printed: bold, and with its
// marked-up subscript measured at its own size rather than as raw markup.
TEST_F(DirectedLinesTest, VerticalDimensionCentresBoldAndMarkedUpLabelsAsPrinted)
{
    struct Case {
        const char* label;
        int16_t bold;
    };
    for (const Case& c : {Case{"Data Error.", 1}, Case{"Isub(n) = 1.61mA", 0}, Case{"Amplitude.", 0}}) {
        picture->cls();
        // A copy, since the call can overwrite the flag with the label's width.
        int16_t bold = c.bold;
        DrawVerticalArrowLabel(300, 200, 20, Black, -1, QString::fromLatin1(c.label), 0, 0, bold);
        ASSERT_FALSE(picture->textLog().isEmpty()) << c.label;
        double left = 1e9, right = -1e9;
        // A label with markup can be logged in several pieces, so its middle is taken between the
        // leftmost and rightmost edge; the starting values lose against the first piece.
        for (const TextLogEntry& text : picture->textLog()) {
            left = std::min(left, text.x);
            right = std::max(right, text.x + text.width);
        }
        EXPECT_NEAR((left + right) / 2, 300, 1.0) << c.label;
    }
}

TEST_F(DirectedLinesTest, VerticalArrowLabelPrintsBoldAndHandsTheWidthBack)
{
    int16_t bold = 1;
    DrawVerticalArrowLabel(100, 200, 20, Black, 0, "Vout", -1, 0, bold);
    ASSERT_EQ(picture->textLog().size(), 1);
    EXPECT_TRUE(picture->textLog().front().bold);
    EXPECT_EQ(bold, std::nearbyint(labelWidth("Vout", true)));
    ASSERT_EQ(circles().size(), 1);
    expectPoint(circles()[0].from, {100, 200}, "only the arrow down");
}

// ---------------------------------------------------------------- small figures

TEST_F(DirectedLinesTest, LabelledArrowDrawsABraceWithThreeLinesBesideIt)
{
    DrawLabelledArrow(100, 50, 40, Red, "one", "two", "three", 1);
    const auto drawn = lines();
    // With length 40 the point is at 50 + 40 + 10 = 100 and the lower end at 50 + 80 + 20 = 150.
    ASSERT_EQ(drawn.size(), 6);
    expectPoint(drawn[2].to, {110, 100}, "the point at (x + 10, y + length + 10)");
    expectPoint(drawn[5].to, {100, 150}, "the lower end 2 * length + 20 below");

    const auto& log = picture->textLog();
    ASSERT_EQ(log.size(), 3);
    const double rows[] = {50, 64, 78};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(log[i].x, 147, 1e-3);
        EXPECT_NEAR(log[i].y, rows[i], 1e-3);
        EXPECT_TRUE(log[i].bold) << "every line gets the caller's flag, not the previous width";
    }
}

TEST_F(DirectedLinesTest, PointerMarkIsThickOnlyAtZoomStepTwo)
{
    // Steps 3 and 4 are listed because the width falls back to 1 above step 2; it is no threshold.
    const struct { double zoom; int width; } cases[] = {{0, 1}, {2, 2}, {3, 1}, {4, 1}};
    for (const auto& c : cases) {
        picture->cls();
        TextSizeIncrease = c.zoom;
        DrawPointerMark(100, 100, Red);
        const auto drawn = lines();
        ASSERT_EQ(drawn.size(), 6);
        EXPECT_EQ(drawn[0].lineWidth, c.width) << "zoom " << c.zoom;
    }
    const QPointF path[] = {{100, 100}, {99, 98}, {92, 98}, {97, 103}, {92, 108}, {99, 108}, {100, 105}};
    // Each round clears the picture, so this is the figure from the last one, zoom step 4. The
    // path is not enlarged by it.
    const auto drawn = lines();
    for (int i = 0; i < 6; ++i) {
        expectPoint(drawn[i].from, path[i], "path");
        expectPoint(drawn[i].to, path[i + 1], "path");
        EXPECT_EQ(drawn[i].colour, QColor(255, 0, 0));
    }
}

TEST_F(DirectedLinesTest, SineSketchRisesFirstOnGreyAxes)
{
    DrawSineSketch(100, 100, 20, Red);
    const auto drawn = lines();
    // Four axis lines come first, then 45 strokes for the curve, which is why the curve is read
    // from index 4.
    ASSERT_EQ(drawn.size(), 4 + 45);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(drawn[i].colour, QColor(128, 128, 128));
    expectPoint(drawn[4].from, {100, 100}, "the curve starts on the axis");
    EXPECT_LT(drawn[4].to.y(), 100) << "rising first";
    expectPoint(drawn.back().to, {145, 100}, "one period over 45 units");
}

TEST_F(DirectedLinesTest, SineSketchInPanelColourLeavesTheAxesWhole)
{
    // In the panel's own colour the curve would wipe out the axes wherever it ran over them. It
    // crosses the middle at 100 + 45 / 2 = 122.5, so the pixels on both sides are read.
    DrawSineSketch(100, 100, 20, LightGrey);
    const QColor grey(128, 128, 128);
    EXPECT_EQ(pixel(100, 100), grey);
    EXPECT_EQ(pixel(122, 100), grey) << "where the curve crosses the axis";
    EXPECT_EQ(pixel(123, 100), grey) << "where the curve crosses the axis";
    EXPECT_EQ(pixel(145, 100), grey);
}

TEST_F(DirectedLinesTest, RuleStartsAtPictureThirtyWhateverTheOffset)
{
    TextOffsetX = 60;
    TextScaleY = 1.28;
    DrawRule(100, Blue);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 1);
    // x ignores the offset, or it would be 90, while y is still scaled: 100 * 1.28 = 128.
    expectPoint(drawn[0].from, {30, 128}, "start");
    expectPoint(drawn[0].to, {670, 128}, "end");
    EXPECT_EQ(drawn[0].lineWidth, 3);
    EXPECT_EQ(drawn[0].colour, QColor(0, 0, 255));
}

TEST_F(DirectedLinesTest, LineXYTakesAPositiveDyUpwards)
{
    DrawLineXY(100, 100, 20, 30, Black);
    ASSERT_EQ(lines().size(), 1);
    expectPoint(lines()[0].to, {120, 70}, "end");
}

// ---------------------------------------------------------------- robustness

TEST_F(DirectedLinesTest, NonFiniteAndHugeValuesDrawNothingUsable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    picture->setCurrentPoint(QPointF(10, 10));
    DrawLineAtAngle(0, 100, 100, 50, nan, Black, -1);
    DrawVector(0, 100, 100, 50, inf, Black, -1, "F", 0);
    DrawLineAtAngle(0, 100, 100, 1e9, 30, Black, -1);
    DrawVectorTriangle(100, 100, 300, nan, 4, 0, 90, "a", "b", "c", Red, Blue, Green, 0);
    DrawVectorTriangle(100, 100, inf, 3, 4, 0, 90, "a", "b", "c", Red, Blue, Green, 0);
    DrawHorizontalDimension(nan, 50, 26, Red, "x", -1, -1);
    DrawVerticalDimension(100, 100, inf, Red, -1, "x", -1, -1);
    DrawSineSketch(100, 100, std::numeric_limits<double>::max(), Red);
    DrawArrowHeadAt(nan, Red, 5);
    // The current point's y is divided by the scale, and a division by 0 would turn it into
    // infinity or NaN.
    TextScaleY = 0;
    DrawLineAtAngle(0, 100, 100, 50, 30, Black, -1);
    // Some of these calls may draw part of their figure; what counts is that no line or current
    // point carries a value that is not finite.
    for (const auto& s : shapes()) {
        if (s.kind != ShapeLogEntry::Line)
            continue;
        EXPECT_TRUE(std::isfinite(s.from.x()) && std::isfinite(s.from.y()));
        EXPECT_TRUE(std::isfinite(s.to.x()) && std::isfinite(s.to.y()));
    }
    EXPECT_TRUE(std::isfinite(picture->currentX()) && std::isfinite(picture->currentY()));
}

TEST_F(DirectedLinesTest, EveryRoutineIsSafeWithoutAPicture)
{
    // shapes() still reads the fixture's own picture, so it can show that nothing was drawn there.
    CurrentPicture = nullptr;
    int16_t mode = 0;
    DrawLineXY(1, 2, 3, 4, Black);
    DrawLineAtAngle(0, 100, 100, 50, 30, Black, -1);
    DrawVector(0, 100, 100, 50, 30, Black, -1, "F", mode);
    DrawArrowHeadAt(0, Black, 5);
    DrawVectorTriangle(100, 100, 300, 3, 4, 0, 90, "a", "b", "c", Red, Blue, Green, -1);
    DrawHorizontalDimension(100, 50, 26, Red, "x", -1, -1);
    DrawVerticalDimension(100, 100, 20, Red, -1, "x", -1, -1);
    DrawVerticalArrowLabel(100, 100, 20, Red, -1, "x", -1, -1, mode);
    DrawLabelledArrow(100, 50, 40, Red, "a", "b", "c", 0);
    DrawPointerMark(100, 100, Red);
    DrawSineSketch(100, 100, 20, LightGrey);
    DrawRule(100, Blue);
    // Without a picture no width is handed back, so the flag comes out as it went in.
    EXPECT_EQ(mode, 0);
    EXPECT_TRUE(shapes().isEmpty());
}

// A line through a graph's grid stops at the grid's edge, in the direction
// it was given; one that misses the grid is not drawn.
TEST(ClippedSegment, KeepsThePartInsideTheBox)
{
    // The second point is the opposite corner, not a size.
    const QRectF box(QPointF(0, 0), QPointF(100, 50));
    // On the way from x = -50 to 150 the box is entered a quarter of the way along and left at
    // three quarters, giving 0 and 100. The order of the ends follows the direction given.
    const struct {
        QPointF a, b;
        std::optional<std::pair<QPointF, QPointF>> part;
    } cases[] = {
        {{10, 10}, {90, 40}, std::pair{QPointF(10, 10), QPointF(90, 40)}},     // wholly inside
        {{50, 25}, {50, -75}, std::pair{QPointF(50, 25), QPointF(50, 0)}},    // out through the top
        {{-50, 25}, {150, 25}, std::pair{QPointF(0, 25), QPointF(100, 25)}},  // across, both ends out
        {{150, 25}, {-50, 25}, std::pair{QPointF(100, 25), QPointF(0, 25)}},  // the other way round
        {{-10, 60}, {120, 60}, std::nullopt},                                // below it
    };
    for (const auto& c : cases) {
        const auto part = clippedSegment(c.a, c.b, box);
        ASSERT_EQ(part.has_value(), c.part.has_value()) << c.a.x() << "," << c.a.y();
        if (part) {
            EXPECT_EQ(part->first, c.part->first);
            EXPECT_EQ(part->second, c.part->second);
        }
    }
}
