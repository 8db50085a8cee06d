/*
 * Supplies the input rows, starting values, arithmetic and explanatory texts for six maths
 * pictures, which the drawing methods called from here put on the page. The typed values live in
 * public fields that the button tables reach through member pointers, and the drawing methods read
 * those same fields. A sub-topic's index is its position in Rows, and every switch below depends
 * on that order. gradientOf and slopeOf are static and touch no fields, so their results depend
 * only on their arguments.
 */
#include "topics/maths/SlopeTranslation.h"

#include "contents/FormNumbers.h"
#include "library/QuarterTurns.h"
#include "shell/SubTopicRow.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("SlopeTranslation");

using namespace valueKinds;
using Button = ValueButton<SlopeTranslation>;

// Shared by the rising and the falling triangle. Both sides are kept as magnitudes; the direction
// comes from the sub-topic, not from a sign typed here.
const Button Sides[] = {
    {"distance AB", &SlopeTranslation::DistanceAB, &Length, {}, Entry::Magnitude},
    {"distance BC", &SlopeTranslation::HeightBC, &Length, {}, Entry::Magnitude},
};

// The coordinates picture uses only the first pair, x1 and y1, so the order matters: its row cuts
// this table short with lastPair.
const Button Points[] = {
    {"Horizontal x1", &SlopeTranslation::PointX1, &DecimalRounded, {atMost(12)}},
    {"Vertical y1", &SlopeTranslation::PointY1, &DecimalRounded, {atMost(12)}},
    {"Horizontal x2", &SlopeTranslation::PointX2, &DecimalRounded, {atMost(12)}},
    {"Vertical y2", &SlopeTranslation::PointY2, &DecimalRounded, {atMost(12)}},
};

// The last two entries write PointX2 and PointY2, the fields that hold the second point in the
// slope sub-topic, here with a tighter limit of 8. They must stay last, because the reflection row
// stops before them and its drawing reads only the start corner and the box size.
const Button Boxes[] = {
    {"Start x", &SlopeTranslation::BoxStartX, &Integer, {atMost(12)}},
    {"Start y", &SlopeTranslation::BoxStartY, &Integer, {atMost(12)}},
    {"Box width", &SlopeTranslation::BoxWidth, &PositiveInteger, {atMost(5)}, Entry::Magnitude},
    {"Box height", &SlopeTranslation::BoxHeight, &PositiveInteger, {atMost(5)}, Entry::Magnitude},
    {"Translated x1", &SlopeTranslation::PointX2, &Integer, {atMost(8)}},
    {"Translated y1", &SlopeTranslation::PointY2, &Integer, {atMost(8)}},
};

// For the sub-topics whose drawing methods open no calculations page.
constexpr int16_t Plain = toolbar::WithoutCalculations;

// Reordering these rows means renumbering the cases in drawSubTopic and notes and the test in
// drawingOffset.
const SubTopicRow<SlopeTranslation> Rows[] = {
    {.title = "Positive Gradient or Elevation.", .buttons = Sides},
    {.title = "Negative Gradient or Depression.", .buttons = Sides},
    {.title = "X-Y Coordinates.", .buttons = Points, .lastPair = 1, .toolbarMask = Plain},
    {.title = "The Slope of a Line.", .buttons = Points},
    {.title = "Translation.", .buttons = Boxes, .toolbarMask = Plain},
    {.title = "Reflection.", .buttons = Boxes, .lastPair = 3, .toolbarMask = Plain},
};

// The two sides together are drawn this long, unless the triangle would
// then leave the picture: the run stays within 280 units and the rise
// within the room above (or below) A.
constexpr double SidesLength = 400;
// A stands at x 350, so B reaches x 630 at most.
constexpr double LongestRun = 280;
// Measured in drawing units from A at y 200, which puts the highest C at y 20.
constexpr double HighestRise = 180;
// A falling triangle hangs from A at y 110 down to at most y 215, its C and
// the end of its height's dimension above the texts at y 235.
constexpr double DeepestFall = 105;

} // namespace

SlopeTranslation::SlopeTranslation()
    : ValueButtonForm(QStringLiteral("SlopeTranslation"), Number, QStringLiteral("SLOPE and TRANSLATION"))
{
    // Six pairs are enough for the longest table, Boxes.
    createValuePairs(6);
}

std::span<const SubTopicRow<SlopeTranslation>> SlopeTranslation::subTopicRows() const
{
    // The span points into a static array, so it stays valid after the call.
    return Rows;
}

// The same starting values serve every sub-topic. They repeat the initialisers in the class, so
// change both together. PointX2 and PointY2 have to suit two uses: as a translation they move the
// box from (-9, -7) to (-12, -1).
void SlopeTranslation::setDefaults(int /*subTopic*/)
{
    DistanceAB = 20;
    HeightBC = 15;
    PointX1 = 5;
    PointY1 = -6;
    PointX2 = -3;
    PointY2 = 6;
    BoxStartX = -9;
    BoxStartY = -7;
    BoxWidth = 4;
    BoxHeight = 2;
}

// Gradient and angle come back without a minus sign even for a falling triangle; the drawing code
// adds it. The falling flag only picks the height limit.
SlopeTranslation::Gradient SlopeTranslation::gradientOf(double distance, double height, bool falling)
{
    Gradient result;
    result.gradient = quotientResult(height, distance);
    // Two zero sides give no direction, so this case is caught before the arctangent. A zero
    // distance with a height of 15 goes on to the other branch and gives 90 degrees, although its
    // gradient is undefined.
    if (distance == 0 && height == 0)
        result.angle = {std::nullopt, undefinedText()};
    else
        result.angle = singleResult(atan2Degrees(height, distance));
    const double sum = std::fabs(distance) + std::fabs(height);
    // With both sides zero the scale stays 0 and the triangle shrinks to the point A.
    if (sum > 0) {
        double scale = SidesLength / sum;
        // The smallest limit wins. For distance 20 and height 0 the total length allows 400 / 20 =
        // 20, but the run allows 280 / 20 = 14, so 14 is kept. Testing each side first avoids
        // dividing by zero.
        if (distance > 0)
            scale = std::min(scale, static_cast<double>(LongestRun) / distance);
        // The drawing divides heights by DrawingScaleY after scaling them, so the limit is
        // multiplied by it here to compare like with like.
        if (height > 0)
            scale = std::min(scale, static_cast<double>((falling ? DeepestFall : HighestRise) * TopicForm::DrawingScaleY)
                                        / height);
        result.scale = static_cast<double>(scale);
    }
    return result;
}

// The quotient takes the signed differences, while the stored rise and run are absolute. From (5,
// -6) to (-3, 6) the differences are 12 and -8: the slope is -1.5, with rise 12 and run 8.
SlopeTranslation::Slope SlopeTranslation::slopeOf(double x1, double y1, double x2, double y2)
{
    Slope result;
    const double rise = static_cast<double>(y2) - y1;
    const double run = static_cast<double>(x2) - x1;
    result.rise = static_cast<double>(std::fabs(rise));
    result.run = static_cast<double>(std::fabs(run));
    result.slope = quotientResult(rise, run);
    return result;
}

int16_t SlopeTranslation::drawingOffset(int subTopic) const
{
    // Index 2 is the coordinates picture.
    return subTopic == 2 ? 40 : 0;
}

void SlopeTranslation::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: DrawPositiveGradient(); break;
    case 1: DrawNegativeGradient(); break;
    case 2: DrawCoordinates(); break;
    case 3: DrawLineSlope(); break;
    case 4: DrawTranslation(); break;
    case 5: DrawReflection(); break;
    default: break;
    }
}

QStringList SlopeTranslation::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
    case 1:
        return {
            QStringLiteral("The gradient of a slope is its vertical distance (the height) divided by its horizontal "
                           "distance. The angle the slope makes with the horizontal is called the angle of "
                           "elevation when it rises, and the angle of depression when it falls."),
            QStringLiteral("A hill's gradient is often given as 1 in 5, written as the ratio 1 : 5: one unit up for "
                           "every five along. Knowing a distance and measuring the angle of elevation to the top of "
                           "a mast gives the mast's height."),
            QStringLiteral("Upward slopes have positive gradients and downward slopes negative ones. The angle is "
                           "found by trigonometry: \u00F8 = tan-1(BC/AB)."),
            QStringLiteral("The horizontal distance is also called the run, and the vertical distance the rise."),
        };
    // The quadrant letters named here match those DrawCoordinates prints: A upper right, B upper
    // left, C lower left, D lower right.
    case 2:
        return {
            QStringLiteral("Coordinates are pairs of numbers read from two number lines that cross at 90\u00B0. "
                           "Their crossing point (0,0) is the origin; x is the horizontal line and y the vertical "
                           "one."),
            QStringLiteral("A point is written in the order (x , y). A negative x lies to the left of the centre "
                           "line, and a negative y below it."),
            QStringLiteral("Two numbers identify any point of a grid or chart: they are the coordinates of the "
                           "point."),
            QStringLiteral("The two axes divide the grid into four quadrants, labelled A, B, C and D "
                           "counter-clockwise from the upper right."),
        };
    case 3:
        return {
            QStringLiteral("The slope of a line is the ratio of the vertical distance to the horizontal distance "
                           "between two of its points."),
            QStringLiteral("Enter x1, y1, x2 and y2 to place the two points. A slope of 2 means the line travels "
                           "twice as far vertically as horizontally; a line that falls from left to right has a "
                           "negative slope."),
            QStringLiteral("The drawing is a true-scale picture of the values entered, and the calculations show "
                           "how the slope is worked out."),
            QStringLiteral("Adding or subtracting the same amount to both x values, and to both y values, leaves "
                           "the slope unchanged: the line only shifts, and where it crosses the axes changes."),
        };
    case 4:
        return {
            QStringLiteral("A translation moves an object by a given amount without rotating or enlarging it."),
            QStringLiteral("A translation is a vector: an x (horizontal) movement and a y (vertical) movement."),
            QStringLiteral("Negative values move the object left or down, positive values right or up."),
        };
    case 5:
        return {
            QStringLiteral("A reflection shows an object as its mirror image across a mirror line: from -x to +x "
                           "across the y axis, and from -y to +y across the x axis."),
            QStringLiteral("The object can be reflected above and to the right, or below and to the left."),
            QStringLiteral("The reflected object keeps its size and shape."),
            QStringLiteral("Choose your own coordinates, such as x = 0 and y = 0, and an object size, and see where "
                           "the reflections fall."),
        };
    // An index outside 0 to 5 gives an empty list, just as drawSubTopic draws nothing for it.
    default:
        return {};
    }
}
