/*
 * Draws the geometric constructions into the current picture, one method for a sub-topic, with
 * drawSubTopic picking the method and captioning the action button. Stages are cumulative:
 * whenever shows(k) holds, it holds for the lower stages too, so a later stage may use points that
 * an earlier one found. Many of those points come from ray, which draws a line and returns the pen
 * position, so drawing and calculating go together. Horizontal units are pixels, while vertical
 * ones become pixels when multiplied by TextScaleY; fixed heights have to allow for that scale.
 */
#include "topics/mechanics/Geometry.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>

using namespace worked;

namespace {

const QString Degree = QStringLiteral("\u00B0");

// An instruction line: size code 8 (or the one given), plain, colour 1.
void instruction(Int16 x, Int16 y, const QString& text, Int16 sizeCode = 8)
{
    label(x, y, text, DarkBlue, false, sizeCode);
}

// A construction's title: bold and underlined.
void title(Int16 x, Int16 y, const QString& text)
{
    label(x, y, text, DarkBlue, true, 8, 1);
}

// A point's letter: bold, size code 8.
void letter(Int16 x, Int16 y, const QString& text, int32_t colour)
{
    label(x, y, text, colour, true);
}

void dot(QPointF point, int32_t colour)
{
    DrawDot(point.x(), point.y(), colour);
}

// A point's letter set in the clear wedge beside it: the letter's middle
// stands `gap` pixels from the point in a screen direction (degrees, 0 right,
// 90 up), away from the strokes that meet there.  inkMiddle is how far the
// letter's ink middle lies below the top of its text cell, in pixels.
void letterBeside(QPointF point, double direction, const QString& text, int32_t colour, bool bold = true,
                  Int16 sizeCode = 8, double inkMiddle = 8, double gap = 15)
{
    // The offset is worked out in pixels so that the gap looks the same in every direction. With
    // direction 90 and the default gap, x stays at the point and the letter's middle lands 15
    // pixels above it.
    const double radians = direction * RadiansPerDegree;
    const double x = point.x() + gap * std::cos(radians);
    // Screen y grows downwards, so an upward direction is subtracted. The height is scaled to
    // pixels first and divided back to drawing units only when it is passed on; mixing the two
    // would shift the letter.
    const double middle = point.y() * TextScaleY - gap * std::sin(radians);
    PrintTextCentred(x, (middle - inkMiddle) / TextScaleY, text, colour, sizeCode, bold ? -1 : 0);
}

// A line between two points, in a line style (0 solid, 1 dashed, 2 dotted).
void line(QPointF from, QPointF to, int32_t colour, Int16 style = 0)
{
    // The -1 after the start point makes the second pair an absolute end point; lineBy passes 0
    // there, which makes the pair an offset from the start.
    DrawLine(style, static_cast<double>(from.x()), static_cast<double>(from.y()), -1, static_cast<double>(to.x()),
             static_cast<double>(to.y()), colour);
}

// A line from a point by an offset.
void lineBy(double x, double y, double dx, double dy, int32_t colour, Int16 style = 0)
{
    DrawLine(style, x, y, 0, dx, dy, colour);
}

// An angle as the constructions label it: a blank before a number that is
// not negative, no fixed decimals (" 50", " 25.5").
QString angleText(double degrees)
{
    return SignedShortText(degrees);
}

// The chord of an angle on a circle of the radius, in single precision.
double chordOf(double radius, double angle)
{
    // Half the chord is the side opposite half the angle, hence twice radius times sin(angle / 2).
    // Radius 150 and 60 degrees give 2 * 150 * 0.5 = 150, the radius itself.
    return static_cast<double>(2 * radius * std::sin(angle / 2 * RadiansPerDegree));
}

} // namespace

// ---- Shared pieces ----------------------------------------------------------------

QPointF Geometry::ray(QPointF from, double length, double angle, int32_t colour, Int16 style, const QString& label,
                      bool boldLabel, bool withHead)
{
    int16_t bold = boldLabel ? -1 : 0;
    DrawVector(style, from.x(), from.y(), length, angle, colour, withHead ? -1 : 0, label, bold);
    // The end is read from the picture's pen position, so nothing may be drawn between DrawVector
    // and this line. Without a current picture the start point comes back, and points built on it
    // collapse onto that start.
    return CurrentPicture ? QPointF(CurrentPicture->currentX(), CurrentPicture->currentY()) : from;
}

// A start of exactly 0 would draw the whole circle: an arc from 0 starts a
// ten-thousandth of a degree on.
void Geometry::arc(QPointF centre, double radius, int32_t colour, double from, double to, double mode)
{
    // Only an exact 0 is replaced. It does occur: at a construction angle of 10, an arc from a -
    // 10 starts at 0. An arc may also start above its end, as 350 to 10 does, to run across the
    // zero direction.
    const double start = from == 0 ? 0.0001 : from;
    DrawCircle(mode, static_cast<double>(centre.x()), static_cast<double>(centre.y()), radius, colour,
               start * RadiansPerDegree, to * RadiansPerDegree);
}

// The angle's line is bisected in both constructions that mark it, so the
// sign stands in the upper half of the angle, just beyond the arc and far
// enough out to clear both lines; an angle too narrow for that has its sign
// just outside it, above the upper line.
void Geometry::angleMark(QPointF vertex) const
{
    const double a = ConstructionAngle;
    constexpr double Clearance = 11;
    // The sign is placed at three quarters of the angle, a quarter of it away from both the upper
    // line and the bisector. Standing at distance d leaves d * sin(a / 4) to each, so this is the
    // distance that leaves 11 pixels. The angle must be above 0 or the division fails.
    const double inside = Clearance / std::sin(a / 4 * RadiansPerDegree);
    // At 50 degrees the distance is about 51, raised to 52 to stay clear of the arc of radius 40.
    // At 30 it is about 84 and still fits. At 28 it is just over 90, so the sign moves outside, to
    // direction 48.
    const bool fitsInside = inside <= 90;
    letterBeside(vertex, fitsInside ? 0.75 * a : a + 20, QStringLiteral("\u00F8"), DarkBlue, true, 10, 13,
                 fitsInside ? std::max(52.0, inside) : 52.0);
    arc(vertex, 40, DarkBlue, 0.001, a, 2);
}

// The pattern has a fixed width of 50, so callers pass the left end of an overlap that is exactly
// 50 wide.
void Geometry::bisectionPattern(Int16 x1, Int16 y, const QString& note, int32_t colour)
{
    const int x2 = x1 + 50;
    lineBy(x2, y - 13, 0, 25, Red);
    lineBy(x1, y - 13, 0, 25, Red);
    DrawSmallDot(x2, y, Red);
    DrawSmallDot(x1, y, Red);
    lineBy(x1 + 25, y - 38, 0, 75, DarkBlue);
    label(x2 + 5, y + 20, note, colour);
    const QPointF left(x1, y);
    const QPointF right(x2, y);
    // The two arcs of radius 35 cross on the bisector, 25 from either end, where cos(angle) = 25 /
    // 35, about 44 degrees. The ranges have to contain that crossing: 44 and 316 from the left
    // point, 136 and 224 from the right. A changed width or radius needs new ranges.
    arc(left, 35, Red, 30, 55);
    arc(left, 35, Red, 305, 330);
    arc(right, 35, Red, 125, 150);
    arc(right, 35, Red, 210, 240);
}

// Sets the captions, then draws the chosen construction; a sub-topic outside 0 to 8 draws none.
void Geometry::drawSubTopic(int subTopic)
{
    setCaption(subTopicCaption());
    // The action button names the step the next press adds; a complete
    // drawing leaves "Step 1.".
    const int stages = stageCount(subTopic);
    const int last = StepMode == 0 ? stages - 1 : StepCount;
    // Stages count from 0 but the printed instructions from 1, so the next step is last + 2: with
    // only stage 0 drawn, the button reads "Step 2.". The button is looked up and may be absent.
    if (CommandButton* step = Trigger(0))
        step->setCaption(last >= stages - 1 ? QStringLiteral("Step 1.")
                                            : QStringLiteral("Step %1.").arg(last + 2));
    switch (subTopic) {
    case 0: DrawBisectLine(); break;
    case 1: DrawPerpendicular(); break;
    case 2: DrawDivideLongLengths(); break;
    case 3: DrawBisectAngle(); break;
    case 4: DrawRhombusCentre(); break;
    case 5: DrawCircleCentre(); break;
    case 6: DrawCopyAngle(); break;
    case 7: DrawAngles30And60(); break;
    case 8: DrawAngles90And45(); break;
    default: break;
    }
    // Nothing is worked out: the calculations page stays empty.
    CalculationsPage page(*this, 148);
}

// ---- Line bisection and perpendicular ----------------------------------------------

void Geometry::DrawBisectLine()
{
    // A and B lie 100 either side of M. The compass radius of 140 used below has to exceed that
    // half length, or the arcs from the two ends would never meet.
    const QPointF m(330, 150), a(230, 150), b(430, 150);
    DrawDot(15, 260, DarkGreen);
    DrawDot(15, 275, DarkGreen);
    label(30, 253, QStringLiteral("Compasses point,"), DarkGrey);
    label(30, 268, QStringLiteral("i.e. centre of radius."), DarkGrey);
    label(30, 285, QStringLiteral("Line lengths are unimportant."), DarkGrey);
    label(30, 300, QStringLiteral("Choose any convenient radius to scribe the arcs."), DarkGrey);

    title(20, 30, QStringLiteral("Steps to bisect line A-B"));
    instruction(20, 50, QStringLiteral("1. Draw the line to be bisected."));
    lineBy(330, 150, 100, 0, Black);
    lineBy(330, 150, -100, 0, Black);
    dot(b, DarkGreen);
    dot(a, DarkGreen);
    label(430, 155, QStringLiteral("B"), DarkGreen);
    label(225, 155, QStringLiteral("A"), DarkGreen);

    if (shows(1)) {
        instruction(20, 65, QStringLiteral("2. Scribe arcs from A and B."));
        // At 45 degrees a radius of 140 reaches 99 across, to x = 329, and the matching ray from B
        // reaches 331, so the dotted radii meet visually on the bisector at 330. The short arcs
        // span 5 degrees either side of these directions.
        for (const double angle : {45.0, 315.0})
            ray(a, 140, angle, DarkYellow, 2);
        for (const double angle : {135.0, 225.0})
            ray(b, 140, angle, DarkYellow, 2);
        arc(a, 140, Red, 40, 50);
        arc(a, 140, Red, 310, 320);
        arc(b, 140, Red, 130, 140);
        arc(b, 140, Red, 220, 230);
    }
    if (shows(2)) {
        instruction(20, 80, QStringLiteral("3. Draw line J-K."));
        PrintTextCentred(330, 25, QStringLiteral("J"), DarkBlue, 8, -1);
        PrintTextCentred(330, 265, QStringLiteral("K"), DarkBlue, 8, -1);
        lineBy(330, 260, 0, -220, DarkBlue);
        // A small box in the corner between the two lines serves as the right-angle mark.
        DrawLine(0, static_cast<double>(m.x()), static_cast<double>(m.y()), 0, 12, 10, Blue, QStringLiteral("B"));
    }
}

// P and C lie 76 units above and below the middle of the line, and A and B lie 100 to either side.
// This symmetry lets a single radius of 140 serve for the arcs from P, A and B; moving one of the
// four points means moving the others and the arc ranges.
void Geometry::DrawPerpendicular()
{
    const QPointF p(330, 74), c(330, 226), a(230, 150), b(430, 150);
    title(20, 30, QStringLiteral("Steps to construct Perpendicular."));
    instruction(20, 50, QStringLiteral("1. Draw the Line X-Y."));
    lineBy(330, 150, 150, 0, Black);
    lineBy(330, 150, -150, 0, Black);
    letter(480, 155, QStringLiteral("Y"), DarkGreen);
    letter(175, 155, QStringLiteral("X"), DarkGreen);

    if (shows(1)) {
        instruction(20, 65, QStringLiteral("2. Choose compass point P."));
        label(340, 65, QStringLiteral("P"), Blue, true, 9);
        dot(p, Blue);
    }
    if (shows(2)) {
        instruction(20, 80, QStringLiteral("3. Draw two arcs A and B."));
        line(p, a, DarkYellow, 2);
        line(p, b, DarkYellow, 2);
        arc(p, 140, Red, 215, 235);
        arc(p, 140, Red, 305, 325);
        dot(a, Red);
        dot(b, Red);
        letter(230, 155, QStringLiteral("A"), Red);
        letter(430, 155, QStringLiteral("B"), Red);
    }
    if (shows(3)) {
        instruction(20, 95, QStringLiteral("4. Draw two further arcs point C."));
        line(c, a, DarkYellow, 2);
        line(c, b, DarkYellow, 2);
        arc(a, 140, DarkYellow, 305, 325);
        arc(b, 140, DarkYellow, 215, 235);
        letter(340, 222, QStringLiteral("C"), DarkYellow);
        dot(c, DarkYellow);
    }
    if (shows(4)) {
        instruction(20, 110, QStringLiteral("5. From C to P, construct perpendicular."));
        // The perpendicular is drawn from the base line in two parts, solid upwards through P and
        // dotted downwards through C, so only the constructed half stands out.
        lineBy(330, 150, 0, -110, DarkBlue);
        DrawLine(0, 330, 150, 0, 12, -10, DarkGrey, QStringLiteral("B"));
        lineBy(330, 150, 0, 110, DarkYellow, 2);
    }
}

// ---- Dividing longer lengths -------------------------------------------------------------

void Geometry::DrawDivideLongLengths()
{
    // The dark yellow cross divides the picture into areas for three separate examples. They share
    // the stage counter, so one press advances all of them together.
    lineBy(250, 20, 0, 280, DarkYellow);
    lineBy(250, 140, 420, 0, DarkYellow);

    // 1: a wall marked from top and bottom.
    letter(20, 15, QStringLiteral("1. Inside vertical."), Black);
    letter(130, 27, QStringLiteral("A"), Blue);
    letter(130, 290, QStringLiteral("B"), Blue);
    lineBy(50, 40, 125, 0, DarkGrey);
    lineBy(50, 290, 125, 0, DarkGrey);
    DrawLine(0, 130, 40, 0, 3, 250, Blue, QStringLiteral("BF"));
    // 2: a track scribed from both ends.
    letter(420, 115, QStringLiteral("2. Sports Field Running Track."), Black);
    lineBy(300, 20, 0, 55, DarkYellow);
    lineBy(650, 20, 0, 55, DarkYellow);
    lineBy(300, 48, 350, 0, Black);
    // 3: the overlap bisected, and then again.
    letter(560, 285, QStringLiteral("3. Subdividing."), Black);
    lineBy(300, 160, 0, 125, DarkYellow);
    lineBy(650, 160, 0, 55, DarkYellow);
    lineBy(300, 188, 350, 0, Black);

    if (shows(1)) {
        // The wall runs from 40 to 290. A length of 135 measured down from the top ends at 175,
        // and the same length measured up from the bottom in the next stage ends at 155. The
        // middle, 165, lies halfway through that overlap of 20.
        DrawLine(0, 100, 40, 0, 3, 135, Cyan, QStringLiteral("BF"));
        lineBy(100, 175, 100, 0, DarkGrey, 2);
        // The rope is drawn 10 degrees off the track, at one end of its swing; the arc from 170 to
        // 190 crosses the track line at 650 - 200 = 450.
        ray(QPointF(650, 48), 200, 190, Blue, 2, QStringLiteral("A"), true);
        arc(QPointF(650, 48), 200, Red, 170, 190);
        label(345, 15, QStringLiteral("Rope lines."), Blue);
        DrawDot(650, 48, Blue);
        // The track is 350 long and 200 is measured from each end, so the ends fall at 650 - 200 =
        // 450 here and 300 + 200 = 500 in stage 2. Equal lengths longer than half the track put
        // its middle, 475, in the centre of the overlap.
        ray(QPointF(650, 180), 200, 180, Blue, 0, QStringLiteral("A"), true, true);
    }
    if (shows(2)) {
        DrawLine(0, 110, 290, 0, 3, -135, Magenta, QStringLiteral("BF"));
        lineBy(110, 155, 90, 0, DarkGrey, 2);
        label(180, 158, QStringLiteral("Overlap"), DarkGrey);
        ray(QPointF(300, 48), 200, 10, Blue, 2, QStringLiteral("B"), true);
        arc(QPointF(300, 48), 200, Red, 350, 10);
        DrawDot(300, 48, Blue);
        label(455, 88, QStringLiteral("Overlap"), DarkGrey);
        ray(QPointF(300, 170), 200, 0, Blue, 0, QStringLiteral("B"), true, true);
        // The pattern starts at 450, where length A ends, and its far side at 500 matches the end
        // of length B.
        bisectionPattern(450, 238, QStringLiteral("Bisect distance A-B"), Blue);
    }
    if (shows(3)) {
        // The left part, 300 to 475, is divided again: D ends at 300 + 115 = 415 and C at 475 -
        // 110 = 365. That overlap is again 50 wide, which is what bisectionPattern needs, and it
        // starts at 365.
        ray(QPointF(300, 220), 115, 0, DarkMagenta, 0, QStringLiteral("D"), true, true);
        ray(QPointF(475, 230), 110, 180, DarkMagenta, 0, QStringLiteral("C"), true, true);
        bisectionPattern(365, 278, QStringLiteral("Further bisect C-D"), DarkMagenta);
    }
}

// ---- Angle bisection and rhombus centre -----------------------------------------------------

void Geometry::DrawBisectAngle()
{
    // The bisector is found by building a rhombus O-A-C-B with sides of 150 on the two lines: its
    // diagonal from O halves the angle.
    const double a = ConstructionAngle;
    const QPointF o(150, 275);
    angleMark(o);
    title(20, 30, QStringLiteral("Steps to bisect an angle of ") + angleText(a) + Degree);
    instruction(20, 50, QStringLiteral("1. Draw the lines for the angle to be bisected."));

    dot(o, Blue);
    letter(135, 270, QStringLiteral("O"), Blue);
    // An upper line steeper than 55 degrees would run through the instructions:
    // it ends under them, so that its label stays clear of them.
    const double upper = a > 55 ? std::min(300.0, 172 / std::sin(a * RadiansPerDegree)) : 300.0;
    // Above 55 degrees the length is 172 / sin(a), which keeps the upper end 172 pixels above O:
    // about 199 long at 60 degrees and 172 at 90. It must stay above 150, because point A is set
    // at that distance along the same line.
    dot(ray(o, upper, a, DarkGrey, 0, QStringLiteral("X ") + angleText(a) + Degree, true), Red);
    dot(ray(o, 300, 0, DarkGrey, 0, QStringLiteral("Y"), true), Red);

    // Points A and B come into being in stage 1 and the later stages are built on them, so nothing
    // further can be drawn without it.
    if (!shows(1))
        return;
    instruction(20, 70, QStringLiteral("2. Scribe two lines at A and B."));
    // A and B stand off the lines that run on through them, on the outer
    // side of A and under B.
    const QPointF pointA = ray(o, 150, a, DarkMagenta);
    dot(pointA, DarkMagenta);
    letterBeside(pointA, a + 135, QStringLiteral("A"), DarkMagenta);
    const QPointF pointB = ray(o, 150, 0, DarkMagenta);
    dot(pointB, DarkMagenta);
    letterBeside(pointB, 315, QStringLiteral("B"), DarkMagenta);
    arc(o, 150, Red, a - 10, a + 10);
    arc(o, 150, Red, 350, 10);

    if (shows(2)) {
        instruction(20, 90, QStringLiteral("3. From points A and B scribe two further lines."));
        // The arc about A crosses the level direction and the arc about B the direction a, both
        // with the radius 150 that set A and B. They therefore cross at the fourth corner of the
        // rhombus.
        arc(pointA, 150, Blue, 350, 10);
        arc(pointB, 150, Blue, a - 10, a + 10);
    }
    if (shows(3)) {
        instruction(20, 110, QStringLiteral("4. Draw line O - C through intersection."));
        // C is labelled at the end of the line, not at the crossing. The crossing lies 300 * cos(a
        // / 2) from O, about 272 at 50 degrees, so a line of 450 runs well past it.
        dot(ray(o, 450, a / 2, DarkBlue, 0, QStringLiteral("C ") + angleText(a / 2) + Degree, true), DarkBlue);
        ray(pointA, 150, 0, DarkYellow, 2);
        ray(pointB, 150, a, DarkYellow, 2);
    }
}

// Corners B, D and C are found by following rays from A with one common side length and angle, so
// the figure closes at C for any angle.
void Geometry::DrawRhombusCentre()
{
    const double a = ConstructionAngle;
    const QPointF pointA(150, 250);
    title(20, 30, QStringLiteral("Steps to find centre."));
    instruction(20, 50, QStringLiteral("1. Construct the Rhombus."));
    angleMark(pointA);

    dot(pointA, Blue);
    label(135, 245, QStringLiteral("A"), Black);
    // A steep rhombus is drawn with shorter sides, so that B stays under
    // the instructions.
    const double side = std::min(225.0, 200 / std::sin(a * RadiansPerDegree));
    // The side is 225 until its height would pass 200 pixels, at about 63 degrees; from there it
    // is 200 / sin(a), for example 213 at 70 and 200 at 90.
    const QPointF pointB = ray(pointA, side, a, Black);
    dot(pointB, Blue);
    // B stands straight above its corner, as far from the side rising to it
    // as from the top side leaving it, whatever the angle.
    letterBeside(pointB, 90, QStringLiteral("B"), Black, false);
    const QPointF pointD = ray(pointA, side, 0, Black);
    dot(pointD, Blue);
    // D stands under the corner, clear of the side rising from it.
    letterBeside(pointD, a / 2 - 90, QStringLiteral("D"), Black, false);
    // Both diagonals belong to stage 1, but they are drawn in two places because C is not known
    // until the ray from B has been drawn.
    if (shows(1))
        line(pointB, pointD, Red, 1);
    const QPointF pointC = ray(pointB, side, 0, Black, 0, QStringLiteral("C"));
    dot(pointC, Blue);
    // This side starts at D with the length and angle of A-B, so it ends at C and needs no
    // returned point.
    ray(pointD, side, a, Black);
    if (shows(1)) {
        instruction(20, 65, QStringLiteral("2. Connect the diagonals."));
        line(pointA, pointC, Red, 1);
    }
}

// ---- Circle centre and angle copy -----------------------------------------------------------

void Geometry::DrawCircleCentre()
{
    // The circles have their radius in horizontal units, so vertical distances that must match a
    // radius are divided by this scale. Without it the box would not touch the circle and its
    // diagonals would not mark the centre correctly.
    const double s = TextScaleY;
    title(20, 30, QStringLiteral("Steps to find centre."));
    instruction(20, 50, QStringLiteral("1. Draw the circle."));
    DrawCircle(-3, 425, 150, 100, Yellow);
    if (shows(1)) {
        instruction(20, 65, QStringLiteral("2. Construct a box around the circle."));
        DrawLine(0, 325, 150 - 100 / s, 0, 200, 200 / s, DarkYellow, QStringLiteral("B"));
    }
    if (shows(2)) {
        instruction(20, 80, QStringLiteral("3. Connect the corners to form diagonals."));
        line(QPointF(325, 150 + 100 / s), QPointF(525, 150 - 100 / s), Red, 1);
        line(QPointF(525, 150 + 100 / s), QPointF(325, 150 - 100 / s), Red, 1);
    }

    // The bisecting-angles method beside it, always drawn.
    DrawCircle(0, 100, 280 - 50 / s, 50, DarkGrey);
    lineBy(50, 280, 0, -100 / s, Blue);
    lineBy(50, 280, 100, 0, Blue);
    DrawLineAtAngle(0, 50, 280, 150, 45, Red, 0);
    DrawSmallDot(50, 280, Red);
    // The second vertex is 150 across from the circle's centre. A tangent from there to a radius
    // of 50 leans asin(50 / 150), about 19.5 degrees, off the line to the centre, which is why the
    // sides are drawn at 160 and 199 around the green bisector at 180.
    lineBy(250, 241, -180, 0, DarkGreen);
    DrawLineAtAngle(0, 250, 241, 180, 160, DarkYellow, 0);
    DrawLineAtAngle(0, 250, 241, 180, 199, DarkYellow, 0);
    DrawSmallDot(250, 241, DarkYellow);
    label(50, 295, QStringLiteral("Bisecting angles method."), Black, false, 8, 1);
}

// The original angle is drawn on the left, lying evenly about the horizontal, and the copy on the
// right, standing on line C-D. What links them is the radius of 75 and the chord X-Y, the two
// lengths the compasses carry over.
void Geometry::DrawCopyAngle()
{
    const double a = ConstructionAngle;
    const double half = a / 2;
    const QPointF o(50, 150), j(350, 270), q(425, 270);
    // No blank follows "of" because angleText puts one before the number.
    title(320, 10, QStringLiteral("Steps to copy an angle of") + angleText(a) + Degree);
    instruction(320, 30, QStringLiteral("1. Draw the lines for the angle to be copied A-O-B."));

    ray(o, 150, half, Black, 0, QStringLiteral("A"), true);
    ray(o, 150, -half, Black, 0, QStringLiteral("B"), true);
    letter(35, 145, QStringLiteral("O"), Black);
    // The arc starts below the horizontal and runs through 0 to the upper line: at 50 degrees,
    // from 335 to 25.
    arc(o, 20, Blue, 360 - half, half);

    // X and Y get their places in stage 1. Stage 4 joins them, so they have to be declared outside
    // both blocks.
    QPointF x = o;
    QPointF y = o;
    if (shows(1)) {
        instruction(320, 45, QStringLiteral("2. Draw an arc to determine points X and Y."));
        // X and Y stand outside the angle, clear of their dots and the arc.
        x = ray(o, 75, half, Black);
        dot(x, Red);
        letterBeside(x, 90 + half, QStringLiteral("X"), Blue);
        y = ray(o, 75, 360 - half, Black);
        dot(y, Red);
        letterBeside(y, 270 - half, QStringLiteral("Y"), Blue);
        arc(o, 75, Red, 360 - half, half);
    }
    if (shows(2)) {
        instruction(320, 60, QStringLiteral("3. Draw line C to D."));
        lineBy(250, 270, 400, 0, Black);
        letter(250, 275, QStringLiteral("C"), Blue);
        letter(650, 275, QStringLiteral("D"), Blue);
    }
    if (shows(3)) {
        instruction(320, 75, QStringLiteral("4. Repeat the O,X radius centred on J, beginning at Q."));
        // The radius must equal the 75 used for X and Y, and Q must lie exactly 75 to the right of
        // J, since Q plays the part of Y in the copy. The sweep to 120 degrees leaves room for R
        // even at 90.
        arc(j, 75, Red, 0.0001, 120);
        letter(350, 275, QStringLiteral("J"), DarkGreen);
        dot(q, Red);
        dot(j, DarkGreen);
        ray(j, 75, half, DarkGrey, 2, QString(), false, true);
    }
    if (shows(4)) {
        instruction(320, 90, QStringLiteral("5. Using compasses copy the distance X to Y."));
        line(x, y, DarkYellow, 2);
        letter(425, 275, QStringLiteral("Q"), Red);
    }
    if (shows(5)) {
        instruction(320, 105, QStringLiteral("6. Draw arc using distance X to Y to cut radius at R."));
        // J, Q and R form a triangle with two sides of 75 and the angle a at J. Its base angle at
        // Q is 90 - a / 2, so R lies from Q in direction 180 - (90 - a / 2) = 90 + a / 2. At 50
        // degrees the chord is about 63.4 and the direction 115. The direction is rounded to a
        // whole degree.
        const double chord = chordOf(75, a);
        const double direction = static_cast<double>(roundHalfEven(90 + half));
        const QPointF r = ray(q, chord, direction, DarkGrey, 2);
        arc(q, chord, Red, direction - 10, direction + 10);
        // R stands above the crossing, between the line J-K and the arc.
        letterBeside(r, a + 45, QStringLiteral("R"), DarkGrey);
    }
    if (shows(6)) {
        instruction(320, 120, QStringLiteral("7. Draw line J,K to reproduce original angle."));
        ray(j, 150, a, Blue, 0, QStringLiteral("K"), true);
    }
}

// ---- Fixed-angle constructions ----------------------------------------------------------------

void Geometry::DrawAngles30And60()
{
    // Q lies one radius of 150 from P, and D lies 75 from P, the radius of the arcs drawn in stage
    // 4. Changing either radius means moving its point as well.
    const QPointF p(325, 275), q(475, 275), d(400, 275);
    const double chord = chordOf(150, 60);
    // The same chord and direction rule as in DrawCopyAngle, with the angle fixed at 60: the chord
    // is 150 and the direction 120. P, Q and R therefore form an equilateral triangle, which is
    // what makes the angle at P 60 degrees.
    const double direction = static_cast<double>(roundHalfEven(180 - (90 - 60 / 2)));
    title(30, 10, QStringLiteral("Steps to construct 30") + Degree + QStringLiteral(" and 60") + Degree
                      + QStringLiteral(" angles."));
    instruction(30, 30, QStringLiteral("1. Begin with a base line A - B."));

    lineBy(225, 275, 400, 0, Black);
    letter(225, 280, QStringLiteral("A"), Blue);
    letter(625, 280, QStringLiteral("B"), Blue);
    if (shows(1)) {
        instruction(30, 45, QStringLiteral("2. Draw suitable radius centred on P beginning at Q."));
        arc(p, 150, Red, 0.0001, 120);
        dot(p, DarkMagenta);
        letter(325, 280, QStringLiteral("P"), DarkMagenta);
        dot(q, Red);
        letter(475, 280, QStringLiteral("Q"), Red);
    }
    if (shows(2)) {
        instruction(30, 60, QStringLiteral("3. Scribe an arc of same radius from Q."));
        const QPointF r = ray(q, chord, direction, DarkYellow, 2);
        dot(r, Red);
        letter(r.x() - 10, r.y() - 20, QStringLiteral("R"), Red);
        arc(q, chord, Red, direction - 10, direction + 10);
    }
    if (shows(3)) {
        instruction(30, 75, QStringLiteral("4. Construct 60") + Degree + QStringLiteral(" line P-R."));
        ray(p, 225, 60, Blue, 0, QStringLiteral("60") + Degree);
    }
    // C is placed in stage 4 and used as a compass point in stage 5, so it outlives the block; P
    // is only its starting value.
    QPointF c = p;
    if (shows(4)) {
        instruction(30, 90, QStringLiteral("5. Draw arcs C,D from point P."));
        arc(p, 75, DarkGreen, 50, 70);
        c = ray(p, 75, 60, Blue, 2);
        arc(p, 75, DarkGreen, 350, 10);
        dot(c, DarkGreen);
        letter(c.x() - 10, c.y() - 20, QStringLiteral("C"), DarkGreen);
        dot(d, DarkGreen);
        letter(400, 280, QStringLiteral("D"), DarkGreen);
    }
    if (shows(5)) {
        instruction(30, 105, QStringLiteral("6. Scribe arcs at point E from C and D."));
        // C and D are equally far from P, at 60 and 0 degrees, so arcs of equal radius from them
        // cross on the 30 degree line. With 75 and 150 the exact directions are about 15.5 and
        // 44.5; 15 and 45 come within about a degree, so the two rays end almost together, and E
        // is taken from the second.
        ray(c, 150, 15, DarkYellow, 2);
        arc(c, 150, Red, 5, 25);
        const QPointF e = ray(d, 150, 45, DarkYellow, 2);
        dot(e, DarkGreen);
        letter(e.x() + 10, e.y() - 20, QStringLiteral("E"), DarkGreen);
        arc(d, 150, Red, 35, 55);
    }
    if (shows(6)) {
        instruction(30, 120, QStringLiteral("7. Join points P and E to bisect 60") + Degree + QStringLiteral(" angle."));
        ray(p, 300, 30, DarkGreen, 0, QStringLiteral("30") + Degree);
    }
}

// Builds the right angle first, from two points placed evenly about the vertical through P, then
// halves it by completing a square on its two sides.
void Geometry::DrawAngles90And45()
{
    const QPointF p(170, 275), q(320, 275);
    const double chord = chordOf(150, 60);
    const double direction = static_cast<double>(roundHalfEven(180 - (90 - 60 / 2)));
    constexpr int16_t Small = 7;
    title(430, 10, QStringLiteral("Steps to construct 45") + Degree + QStringLiteral(" and 90") + Degree
                       + QStringLiteral(" angles."));
    instruction(430, 30, QStringLiteral("1. Begin with a base line J - K."), Small);

    lineBy(70, 275, 400, 0, Black);
    letter(70, 280, QStringLiteral("J"), Blue);
    letter(470, 280, QStringLiteral("K"), Blue);
    if (shows(1)) {
        instruction(430, 45, QStringLiteral("2. Draw suitable radius centred on P from Q."), Small);
        arc(p, 150, Red, 0.0001, 180);
        dot(p, DarkGreen);
        letter(170, 280, QStringLiteral("P"), DarkGreen);
        dot(q, Red);
        letter(320, 280, QStringLiteral("Q"), Red);
    }
    // Stage 2 moves E and F to their places and stage 3 uses them as centres, hence the wider
    // scope.
    QPointF e = q;
    QPointF f = q;
    if (shows(2)) {
        instruction(430, 60, QStringLiteral("3. With same radius scribe arcs E and F."), Small);
        e = ray(q, chord, direction, DarkYellow, 2);
        arc(q, chord, Red, 115, 125);
        lineBy(static_cast<double>(e.x()), static_cast<double>(e.y()), -chord, 0, DarkYellow, 2);
        // lineBy returns no end point, so F is worked out by hand: E is at x = 320 - 75 = 245 and
        // F at 245 - 150 = 95, on the same level. Both are then 75 from P's x of 170.
        f = QPointF(roundHalfEven(e.x() - chord), e.y());
        arc(e, chord, Red, 175, 185);
        dot(e, Red);
        dot(f, Red);
        letter(e.x(), e.y() - 20, QStringLiteral("E"), Red);
        letter(f.x(), f.y() - 20, QStringLiteral("F"), Red);
    }
    if (shows(3)) {
        instruction(430, 75, QStringLiteral("4. Construct intersect G from points E and F."), Small);
        // The rays from F at 60 and from E at 120 each move 75 sideways, to 95 + 75 = 245 - 75 =
        // 170. G therefore stands straight above P, and the line P-G is vertical.
        ray(f, chord, 60, DarkYellow, 2);
        arc(f, chord, Red, 55, 65);
        const QPointF g = ray(e, chord, 120, DarkYellow, 2);
        letter(g.x() + 10, g.y() - 20, QStringLiteral("G"), Red);
        arc(e, chord, Red, 115, 125);
    }
    if (shows(4)) {
        instruction(430, 90, QStringLiteral("5. Draw 90") + Degree + QStringLiteral(" angle, from P through G."), Small);
        ray(p, 300, 90, Blue, 0, QStringLiteral("90") + Degree);
    }
    if (shows(5)) {
        instruction(430, 105, QStringLiteral("6. Scribe arcs A and B from point P."), Small);
        // The two radii are 1.25 * 150 = 187.5 and 1.25 * 152 = 190. The second arc meets the base
        // line at 170 + 190 = 360, where the dot for B is set.
        arc(p, 1.25 * chord, DarkGreen, 85, 95);
        arc(p, 1.25 * (chord + 2), DarkGreen, 355, 5);
        // A and B are fixed coordinates, not results of the arcs, and stage 6 repeats them. They
        // must be changed together with P, the chord or the factors above.
        DrawDot(170, 128, DarkGreen);
        DrawDot(360, 275, DarkGreen);
        letter(180, 131, QStringLiteral("A"), DarkGreen);
        letter(362, 280, QStringLiteral("B"), DarkGreen);
    }
    if (shows(6)) {
        instruction(430, 120, QStringLiteral("7. Scribe arcs C from points A and B."), Small);
        // The line from A runs 190 across to x = 360, directly above B, and the line from B rises
        // to that height. P, A, C and B are then the corners of a square, near enough for the
        // drawing, so its diagonal from P gives 45 degrees.
        lineBy(170, 128, 190, 0, DarkYellow, 2);
        arc(QPointF(170, 128), 190, DarkYellow, 355, 5);
        lineBy(360, 275, 0, -150, DarkYellow, 2);
        letter(370, 100, QStringLiteral("C"), DarkYellow);
        arc(QPointF(360, 275), 187, DarkYellow, 85, 95);
    }
    if (shows(7)) {
        instruction(430, 135, QStringLiteral("8. Draw 45") + Degree + QStringLiteral(" angle, from P through C."), Small);
        // The diagonal to C is about 190 * 1.414 = 269 long, so a length of 300 carries the line a
        // little past it.
        ray(p, 300, 45, DarkGreen, 0, QStringLiteral("45") + Degree);
    }
}
