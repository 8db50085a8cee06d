/*
 * Draws the five angle figures and their captions from the slider's value s, in whole degrees.
 * drawSubTopic reads the slider, sets the prompt and passes s to one Draw method. The first two
 * methods draw their own figure about the fixed centre; the other three describe their labels,
 * arcs and colours in a ParallelMarks and share drawParallelFigure, adding their closing text
 * afterwards. Directions are given in degrees to the line helpers but in radians to the arcs,
 * which is why K appears in the arc calls.
 */
#include "topics/maths/AnglesParallel.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/Rounding.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Slider.h"
#include "shell/ShellState.h"

#include <QPointF>
#include <numbers>

using namespace worked;

namespace {

const QString Degree = QStringLiteral("\u00B0");
constexpr double Pi = std::numbers::pi;
// Turns degrees into radians. On its own it is also one degree, which the arcs below use as their
// start or end beside the zero line.
constexpr double K = RadiansPerDegree;

// The centre every figure turns about.
constexpr double CentreX = 340;
constexpr double CentreY = 200;

// The limits quoted must agree with the slider ranges set for each sub-topic. Sub-topics 2 and 4
// name the angle 180 - s, so slider values 10 to 90 read as 170 to 90; sub-topic 2 therefore says
// "Decrease" although the slider value rises.
QString prompt(int subTopic)
{
    switch (subTopic) {
    case 0: return QStringLiteral("Adjust angle between 0") + Degree + QStringLiteral(" and 360") + Degree;
    case 1: return QStringLiteral("Adjust angle 'a' between 20") + Degree + QStringLiteral(" and 75") + Degree;
    case 2: return QStringLiteral("Decrease angle 'a' from 170") + Degree + QStringLiteral(" to 90") + Degree;
    case 3: return QStringLiteral("Increase angle 'a' from 10") + Degree + QStringLiteral(" to 90") + Degree;
    case 4: return QStringLiteral("Adjust angle 'a' between 170") + Degree + QStringLiteral(" and 90") + Degree;
    default: return {};
    }
}

// The name of an angle of s whole degrees: one line or two.
struct AngleName {
    QString first;
    QString second;
};

// The tests run upwards and each relies on the earlier ones having failed, so their order matters:
// 135 passes the tests for 90 and stops at "less than 180". Zero counts as acute, and 360 reaches
// the last return.
AngleName angleName(int s)
{
    if (s < 90)
        return {QStringLiteral("An 'acute angle' is less than 90") + Degree, {}};
    if (s == 90)
        return {QStringLiteral("A 'right angle' is equal to 90") + Degree, {}};
    if (s < 180)
        return {QStringLiteral("An 'obtuse angle' is more than 90") + Degree, QStringLiteral("but less than 180") + Degree};
    if (s == 180)
        return {QStringLiteral("180") + Degree + QStringLiteral(" is a straight line."), {}};
    if (s < 360)
        return {QStringLiteral("A 'reflex angle' is more than 180") + Degree, QStringLiteral("but less than 360") + Degree};
    return {QStringLiteral("360") + Degree + QStringLiteral(" is the same as 0") + Degree + QStringLiteral("."), {}};
}

// The point `length` units from the centre in the direction of `angle`
// degrees, rounded to whole units.
QPointF pointAt(double angle, double length)
{
    // The sine is subtracted because y grows down the page. At 90 degrees and length 80 the point
    // is (340, 120), above the centre.
    return {roundHalfEven(CentreX + length * cosDegrees(angle)), roundHalfEven(CentreY - length * sinDegrees(angle))};
}

// Unlike pointAt, this takes its angles in radians.
void arc(QPointF centre, double radius, int32_t colour, double from, double to)
{
    DrawCircle(0, static_cast<double>(centre.x()), static_cast<double>(centre.y()), radius, colour, from, to);
}

} // namespace

void AnglesParallel::drawSubTopic(int subTopic)
{
    TextScaleY = 1;
    if (Picture1)
        Picture1->setToolTip(QStringLiteral("Drag or click slider pointer to adjust angles."));
    // Without a slider the figures are drawn for 0 degrees.
    const auto s = static_cast<int16_t>(Slider1 ? Slider1->value() : 0);
    if (Label1)
        Label1->setCaption(prompt(subTopic));
    // The cases follow the order of the sub-topic rows. An index outside them gets an empty prompt
    // and no figure.
    switch (subTopic) {
    case 0: DrawAngleNames(s); break;
    case 1: DrawVerticallyOppositeAngles(s); break;
    case 2: DrawAlternateAngles(s); break;
    case 3: DrawCorrespondingAngles(s); break;
    case 4: DrawSupplementaryAngles(s); break;
    default: break;
    }
    // The calculations page is sized but stays empty.
    CalculationsPage page(*this, 100);
}

void AnglesParallel::DrawAngleNames(int16_t s)
{
    label(550, 30, QStringLiteral("Angle shown is ") + angleDegreesText(s), Blue, true);
    // The scale marks just outside the disc; the first two move out with the
    // zoom step.
    label(roundHalfEven(500 + TextSizeIncrease), 190, QStringLiteral("0") + Degree, DarkMagenta);
    label(roundHalfEven(330 - TextSizeIncrease), 30, QStringLiteral("90") + Degree, DarkMagenta);
    label(155, 190, QStringLiteral("180") + Degree, DarkMagenta);
    label(330, 360, QStringLiteral("270") + Degree, DarkMagenta);

    DrawCircle(-2, CentreX, CentreY, 150, Cyan);
    // At 0 degrees there is no turn to mark, so the arc is left out. Otherwise it runs from just
    // above zero to s.
    if (s != 0)
        DrawCircle(-4, CentreX, CentreY, 30, Blue, 0.0001, s * K);

    const AngleName name = angleName(s);
    label(20, 30, name.first, Red, true);
    // Only obtuse and reflex angles have a second line; it goes 15 units under the first.
    if (!name.second.isEmpty())
        label(20, 45, name.second, Red, true);

    DrawLine(12, CentreX, CentreY, 0, 150, 0, Black);
    DrawLineAtAngle(12, 340, 200, 150, s, Red, 0);

    label(30, 350, QStringLiteral("An angle is an amount of turn."), Black, false, 7);
    label(30, 365, QStringLiteral("Angles are measured by using a protractor where"), Black, false, 7);
    label(30, 380, QStringLiteral("a complete circle is divided into 360") + Degree + QStringLiteral("."), Black, false, 7);
}

void AnglesParallel::DrawVerticallyOppositeAngles(int16_t s)
{
    label(50, 50, QStringLiteral("Opposite angles 'a' = ") + angleDegreesText(s), DarkYellow, true, 10);

    // Starting at x 100 and running 500 units, the line ends at 600, where the arrowhead is
    // placed.
    DrawLine(12, 100, CentreY, 0, 500, 0, Black);
    DrawArrowRight(600, 200, Black, 10);
    // Two arms of 180 units in opposite directions form one straight line through the centre.
    DrawLineAtAngle(12, 340, 200, 180, s, Red, -1);
    DrawLineAtAngle(12, 340, 200, 180, s + 180.0, Red, 0);

    const QPointF centre(CentreX, CentreY);
    // The two 'a' arcs lie between the lines at s and at s + 180. For s = 48 they run from 1 to 48
    // and from 180 to 228 degrees.
    arc(centre, 40, DarkYellow, K, s * K);
    arc(centre, 40, DarkYellow, Pi, (s + 180) * K);
    label(365, 185, QStringLiteral("a"), DarkYellow);
    label(313, 200, QStringLiteral("a"), DarkYellow);

    // The 'b' arcs fill the two remaining gaps, with a smaller radius so that they stay apart from
    // the 'a' arcs. For s = 48 they run from 48 to 180 and from 228 on past the full turn to 1
    // degree.
    arc(centre, 30, DarkGreen, s * K, Pi);
    arc(centre, 30, DarkGreen, (s + 180) * K, K);
    label(345, 205, QStringLiteral("b"), DarkGreen);
    label(331, 180, QStringLiteral("b"), DarkGreen);

    // Neighbouring angles on a straight line add up to 180, so s = 48 gives b = 132.
    label(50, 75, QStringLiteral("Opposite angles 'b' = ") + angleDegreesText(static_cast<double>(180 - s)), DarkGreen,
          true, 10);
    label(30, 380, QStringLiteral("Where two lines cross, the opposite angles will always be the same."), Black);
}

// What one parallel sub-topic marks on the common figure.
struct AnglesParallel::ParallelMarks {
    QString heading;
    int32_t headingColour;
    // The colours of the two parallels, each shared with its arrowhead, and of both halves of the
    // transversal.
    int32_t upper;
    int32_t lower;
    int32_t transversal;
    // At the upper crossing: the label, its offset and colour, then the arc.
    QString upperLabel;
    // Added to the crossing point. A negative y lifts the label above the parallel, a positive one
    // drops it below.
    QPointF upperLabelOffset;
    int32_t upperLabelColour;
    bool upperArcBelow; // the arc below the parallel, right of the transversal (180 - s), else above (s)
    int32_t upperArcColour;
    // At the lower crossing: the arc, then the label.
    bool lowerArcLeft; // the arc above the parallel, left of the transversal (180 - s), else right (s)
    int32_t lowerArcColour;
    QString lowerLabel;
    QPointF lowerLabelOffset;
    int32_t lowerLabelColour;
};

void AnglesParallel::drawParallelFigure(int16_t s, const ParallelMarks& marks)
{
    label(50, 50, marks.heading, marks.headingColour, true, 10);

    // The 80 units are measured along the transversal, so the parallels draw closer as s falls:
    // they are 160 units apart at 90 degrees but about 28 at 10. For s = 50 this crossing is (391,
    // 139).
    const QPointF p1 = pointAt(s, 80);
    // The line takes its height from the rounded crossing, so parallel, arc and label all refer to
    // the same point.
    DrawLine(12, 50, static_cast<double>(p1.y()), 0, 550, 0, marks.upper);
    DrawLineAtAngle(12, 340, 200, 180, s, marks.transversal, -1);
    DrawArrowRight(600, p1.y(), marks.upper, 9);
    label(p1.x() + marks.upperLabelOffset.x(), p1.y() + marks.upperLabelOffset.y(), marks.upperLabel,
          marks.upperLabelColour);
    // For s = 50 the arc below runs from 230 degrees past the full turn to 1, marking the 130
    // degree angle; the arc above marks the 50 degree one.
    if (marks.upperArcBelow)
        arc(p1, 30, marks.upperArcColour, (s + 180) * K, K);
    else
        arc(p1, 30, marks.upperArcColour, K, s * K);

    // The opposite direction gives the lower crossing, (289, 261) for s = 50, as far from the
    // centre as the upper one.
    const QPointF p2 = pointAt(s + 180.0, 80);
    DrawLine(12, 50, static_cast<double>(p2.y()), 0, 550, 0, marks.lower);
    DrawLineAtAngle(12, 340, 200, 180, s + 180.0, marks.transversal, 0);
    DrawArrowRight(600, p2.y(), marks.lower, 9);
    // The left arc runs from s to 180 degrees, so at s = 50 it spans 130, the same as the arc
    // below the upper parallel.
    if (marks.lowerArcLeft)
        arc(p2, 30, marks.lowerArcColour, s * K, Pi);
    else
        arc(p2, 30, marks.lowerArcColour, K, s * K);
    label(p2.x() + marks.lowerLabelOffset.x(), p2.y() + marks.lowerLabelOffset.y(), marks.lowerLabel,
          marks.lowerLabelColour);
}

// Both arcs lie between the parallels, on opposite sides of the transversal, and each measures 180
// - s. The heading must use that value and not s: a slider at 50 shows 130.
void AnglesParallel::DrawAlternateAngles(int16_t s)
{
    drawParallelFigure(s, {.heading = QStringLiteral("Alternate angles 'a' = ")
                                      + angleDegreesText(static_cast<double>(180 - s)),
                           .headingColour = DarkGreen,
                           .upper = Red,
                           .lower = Blue,
                           .transversal = Black,
                           .upperLabel = QStringLiteral("a"),
                           .upperLabelOffset = {5, 5},
                           .upperLabelColour = DarkGreen,
                           .upperArcBelow = true,
                           .upperArcColour = DarkGreen,
                           .lowerArcLeft = true,
                           .lowerArcColour = DarkGreen,
                           .lowerLabel = QStringLiteral("a"),
                           .lowerLabelOffset = {-10, -18},
                           .lowerLabelColour = DarkGreen});
    label(30, 365, QStringLiteral("Alternate angles 'a' will always be the same."), Black);
    label(30, 382, QStringLiteral("Parallel Lines are the same distance apart along their length."), Black);
}

// Both arcs sit above their parallel and to the right of the transversal, so each measures s
// itself and the heading needs no subtraction.
void AnglesParallel::DrawCorrespondingAngles(int16_t s)
{
    drawParallelFigure(s, {.heading = QStringLiteral("Corresponding angles 'a' = ") + angleDegreesText(s),
                           .headingColour = DarkBlue,
                           .upper = DarkYellow,
                           .lower = DarkMagenta,
                           .transversal = DarkGreen,
                           .upperLabel = QStringLiteral("a"),
                           .upperLabelOffset = {15, -15},
                           .upperLabelColour = DarkBlue,
                           .upperArcBelow = false,
                           .upperArcColour = DarkBlue,
                           .lowerArcLeft = false,
                           .lowerArcColour = DarkGreen,
                           .lowerLabel = QStringLiteral("a"),
                           .lowerLabelOffset = {15, -15},
                           .lowerLabelColour = DarkBlue});
    label(30, 380, QStringLiteral("Corresponding angles 'a' will be equal."), Black);
}

// Both arcs lie between the parallels on the same side of the transversal: 'a' is 180 - s at the
// upper crossing and 'b' is s at the lower. A slider at 50 gives 130 and 50, which add up to 180.
void AnglesParallel::DrawSupplementaryAngles(int16_t s)
{
    drawParallelFigure(s, {.heading = QStringLiteral("Angle 'a' = ") + angleDegreesText(static_cast<double>(180 - s)),
                           .headingColour = DarkBlue,
                           .upper = DarkMagenta,
                           .lower = DarkRed,
                           .transversal = Blue,
                           .upperLabel = QStringLiteral("a"),
                           .upperLabelOffset = {5, 5},
                           .upperLabelColour = DarkBlue,
                           .upperArcBelow = true,
                           .upperArcColour = DarkBlue,
                           .lowerArcLeft = false,
                           .lowerArcColour = DarkGreen,
                           .lowerLabel = QStringLiteral("b"),
                           .lowerLabelOffset = {15, -15},
                           .lowerLabelColour = DarkBlue});
    // ParallelMarks carries one heading only, so the value of 'b' is written here, 25 units under
    // it.
    label(50, 75, QStringLiteral("Angle 'b' = ") + angleDegreesText(s), DarkGreen, true, 10);
    label(30, 380,
          QStringLiteral("Supplementary angles 'a' and 'b' when added equal 180") + Degree + QStringLiteral("."), Black);
}
