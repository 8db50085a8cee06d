/*
 * Describes thirteen circle sub-topics and supplies the values, random examples, formulas and
 * notes behind them. The sub-topic index ties the parts together: Rows, opensEditor, pickExample
 * and notes all depend on the same order. pickExample draws random numbers, passes them to the
 * static arc functions and stores the outcome in members, so those functions give the same arc for
 * the same numbers. The formula functions keep no state either. A trigger press opens the equation
 * editor on some sub-topics and redraws through results() on the others.
 */
#include "topics/maths/CircleAngles.h"

#include "contents/FormNumbers.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "shell/LateBinding.h"
#include "shell/SubTopicRow.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <numbers>

namespace {

constexpr int16_t Number = formNumberOf("CircleAngles");

using namespace valueKinds;
using Button = ValueButton<CircleAngles>;
using W = CircleAngles;

// Every value is taken as its magnitude.
const Button Diameter[] = {{"Diameter", &W::CircleDiameter, &Length, {}, Entry::Magnitude}};
const Button Radius[] = {{"Radius", &W::CircleRadius, &Length, {}, Entry::Magnitude}};
// An angle up to 180 covers every chord length: at 180 degrees the chord is the diameter.
const Button Chord[] = {{"Radius", &W::ChordRadius, &Length, {}, Entry::Magnitude},
                        {"Angle", &W::ChordAngle, &PositiveAngle, {atMost(180)}, Entry::Magnitude}};
// The triangle has a right angle at b, so c is 90 - a; the limit of 89 leaves c at least 1 degree.
const Button TriangleAngle[] = {{"angle a", &W::AngleA, &PositiveAngle, {atMost(89)}, Entry::Magnitude}};
// Used by sub-topics 10 and 11. The two angles may be typed in either order, since startAngle()
// and endAngle() sort them on reading.
const Button TwoAngles[] = {{"Start angle", &W::StartAngle, &PositiveAngle, {}, Entry::Magnitude},
                            {"End angle", &W::EndAngle, &PositiveAngle, {}, Entry::Magnitude}};
// The longest button list, which sets the number of value pairs the constructor creates.
const Button Positions[] = {{"Position A", &W::PositionA, &PositiveAngle, {}, Entry::Magnitude},
                            {"Position B", &W::PositionB, &PositiveAngle, {}, Entry::Magnitude},
                            {"Position C", &W::PositionC, &PositiveAngle, {}, Entry::Magnitude},
                            {"Position D", &W::PositionD, &PositiveAngle, {}, Entry::Magnitude}};

constexpr ActionCaptions Editor = {"Equation Editor"};
constexpr ActionCaptions NextExample = {"Next Example"};
constexpr int16_t NoWorking = toolbar::WithoutCalculations;

// The order is the sub-topic number used throughout this class. Rows with a lastPair of -1 list no
// value buttons. A row's trigger caption must agree with opensEditor: the Editor rows are 0, 1, 2
// and 12, and the NextExample rows are 3 to 8.
const SubTopicRow<CircleAngles> Rows[] = {
    {.title = "Radius of a Circle.", .buttons = Diameter, .triggers = Editor},
    {.title = "Circle Area.", .buttons = Radius, .triggers = Editor},
    {.title = "Chord of a Circle.", .buttons = Chord, .triggers = Editor},
    {.title = "Tangent of a Circle.", .lastPair = -1, .toolbarMask = NoWorking, .triggers = NextExample},
    {.title = "Arc of a Circle.", .lastPair = -1, .toolbarMask = NoWorking, .triggers = NextExample},
    {.title = "Length of an Arc.", .lastPair = -1, .triggers = NextExample},
    {.title = "Segment of a Circle.", .lastPair = -1, .toolbarMask = NoWorking, .triggers = NextExample},
    {.title = "Area of a Segment.", .lastPair = -1, .triggers = NextExample},
    {.title = "Sector Area.", .lastPair = -1, .triggers = NextExample},
    {.title = "Circle Theorem.", .buttons = TriangleAngle},
    {.title = "Circumference Angle.", .buttons = TwoAngles},
    {.title = "Subtended Angle.", .buttons = TwoAngles},
    {.title = "Cyclic Quadrilaterals.", .buttons = Positions, .triggers = Editor},
};

// The sub-topics whose action button opens the equation editor.
bool opensEditor(int subTopic)
{
    // Must name exactly the rows captioned Editor; otherwise a button marked "Next Example" would
    // open the editor, or the reverse.
    return subTopic <= 2 || subTopic == 12;
}

// The next random number, the source re-seeded from the clock first.
double nextRandom()
{
    // Without a random source each number is 0, which the example functions below accept as an
    // ordinary draw.
    platform::RandomSource* random = platform::services().random;
    if (!random)
        return 0;
    random->randomize();
    return random->next();
}

} // namespace

CircleAngles::CircleAngles()
    : ValueButtonForm(QStringLiteral("CircleAngles"), Number, QStringLiteral("CIRCLE ANGLES"))
{
    // Four pairs are needed for positions A to D of the cyclic quadrilateral.
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<CircleAngles>> CircleAngles::subTopicRows() const
{
    return Rows;
}

// The sub-topic is ignored: every value is reset, not just those on show. The numbers repeat the
// initial values in the class declaration, so change both together.
void CircleAngles::setDefaults(int /*subTopic*/)
{
    CircleDiameter = 264;
    CircleRadius = 55;
    ChordRadius = 25;
    ChordAngle = 35;
    AngleA = 48;
    StartAngle = 50;
    EndAngle = 285;
    PositionA = 35;
    PositionB = 105;
    PositionC = 173;
    PositionD = 264;
}


void CircleAngles::triggerPressed(int /*index*/)
{
    // Opening the editor leaves the figure as it is, so this branch returns without reaching
    // results(). A null window is skipped.
    if (opensEditor(subTopic())) {
        if (Form* editor = shell::showWindow(QStringLiteral("EquationEditor")))
            editor->bringToFront();
        return;
    }
    results();
}

// ---- The random examples ------------------------------------------------------------

CircleAngles::Arc CircleAngles::arcOfCircle(double r1, double r2)
{
    Arc arc;
    // Rounding down gives a start from 0 to 358. With r1 = 0.5 it is 179, and r2 = 0.5 then puts
    // the end at 269.
    arc.start = std::floor(r1 * 359);
    // The cap keeps the arc from passing the zero line: a start of 323 with r2 = 0.5 would end at
    // 413 and is cut to 359. The radius is not set here and stays at its default of 100.
    arc.end = std::min(std::floor(r2 * 180 + arc.start), 359.0);
    return arc;
}

// The start stays below 359 degrees, so that the end, kept by 359, never
// falls before it.
CircleAngles::Arc CircleAngles::lengthOfArc(double r1, double r2, double r3)
{
    Arc arc;
    // Only the radius is made whole; the angles keep their fractions. With all three numbers at
    // 0.5 the radius is 125 and the arc runs from 179.5 to 269.5.
    arc.radius = std::floor(r1 * 50 + 100);
    arc.start = r2 * 359;
    arc.end = std::min(r3 * 180 + arc.start, 359.0);
    return arc;
}

// Gives no arc when the draw is too short, leaving it to the caller to draw again.
std::optional<CircleAngles::Arc> CircleAngles::segmentArc(double r1, double r2, double r3, double minimumArc)
{
    Arc arc;
    arc.radius = r1 * 50 + 100;
    arc.start = r2 * 330;
    // Before the cap the span is r3 * 170 - 10, from -10 to just under 160 degrees, so the arc is
    // always the minor one. With r2 and r3 at 0.5 it runs from 165 to 240.
    arc.end = std::min(r3 * 170 + arc.start - 10, 359.0);
    // The cap can also make an arc too short. A start of 325 leaves at most 34 degrees before 359,
    // which fails a minimum of 40 but passes one of 10.
    if (arc.end - arc.start < minimumArc)
        return std::nullopt;
    return arc;
}

void CircleAngles::pickExample(int subTopic)
{
    switch (subTopic) {
    case 0:
    case 1: LineDirection = std::floor(nextRandom() * 360); break;
    case 3: ContactAngle = std::floor(nextRandom() * 360); break;
    case 4: {
        // C++ does not fix the order in which arguments are evaluated, so the earlier draws go
        // into locals first. That keeps r1 the first number taken from the source.
        const double r1 = nextRandom();
        Example = arcOfCircle(r1, nextRandom());
        break;
    }
    case 5: {
        const double r1 = nextRandom();
        const double r2 = nextRandom();
        Example = lengthOfArc(r1, r2, nextRandom());
        break;
    }
    case 6:
    case 7:
    case 8: {
        // Drawn again until the arc is long enough; a source that never
        // gives one leaves a fixed example.
        const double minimum = subTopic == 8 ? 10 : 40;
        // Radius 123 with an arc from 30 to 130 degrees, which meets either minimum. It remains
        // when there is no random source: zeros give a span of -10, which segmentArc refuses each
        // time.
        Example = {123, 30, 130};
        // The limit on attempts makes the loop end even if no draw ever passes.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const double r1 = nextRandom();
            const double r2 = nextRandom();
            if (const std::optional<Arc> arc = segmentArc(r1, r2, nextRandom(), minimum)) {
                Example = *arc;
                break;
            }
        }
        // CircleRadius is also the value behind the Radius button of sub-topic 1, so the example's
        // radius replaces whatever was held there. Sub-topic 5 leaves it alone and keeps its
        // radius in Example only.
        CircleRadius = Example.radius;
        break;
    }
    // Sub-topics 2 and 9 to 12 work from entered values and have nothing random to pick.
    default: break;
    }
}

// ---- What the figures work out ------------------------------------------------------

double CircleAngles::chordOf(double radius, double angle)
{
    // Halving the angle splits the isosceles triangle into two right-angled ones, each holding
    // half the chord. Radius 25 and angle 35 give 25 x sin 17.5 x 2, about 15.04.
    return radius * sinDegrees(angle / 2.0) * 2;
}

// The chord's length does not depend on which way round the two points are
// taken: a position before the one it follows gives the same side.
double CircleAngles::sideOf(double difference)
{
    // Positions 35 and 105 differ by 70, giving a side of about 114.7. From 264 round to 35 the
    // difference is -229, whose half-angle sine is negative; the magnitude gives about 182, the
    // same as for the 131 degrees the other way round.
    return static_cast<double>(2 * (100 * std::fabs(sinDegrees(difference / 2.0))));
}

// For radius 100 and angle 90 the sector is about 7854, the triangle 5000 and the segment about
// 2854.
CircleAngles::SegmentAreas CircleAngles::segmentAreas(double radius, double angle)
{
    SegmentAreas areas;
    const double squared = static_cast<double>(radius) * radius;
    areas.sector = static_cast<double>(squared * (angle / 360.0 * std::numbers::pi));
    // Above 180 degrees the sine is negative, so the subtraction below adds the triangle instead,
    // which gives the area of the larger segment.
    areas.triangle = static_cast<double>(squared * (sinDegrees(angle) * 0.5));
    areas.segment = static_cast<double>(static_cast<double>(areas.sector) - areas.triangle);
    return areas;
}

// ---- Notes ------------------------------------------------------------------------

QStringList CircleAngles::notes(int subTopic) const
{
    const QString degree = QStringLiteral("\u00B0");
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("The radius is half the diameter: the distance from the centre of the circle to any "
                           "point on its circumference."),
            QStringLiteral("To measure the diameter, draw a line across the circle that passes through its "
                           "centre."),
        };
    case 1:
        return {
            QStringLiteral("Area = pi \u00D7 the radius squared, where pi is a constant, 3.141592654, usually "
                           "rounded to 3.142. The radius is the same as half the diameter (diameter \u00D7 0.5), "
                           "hence the two formulae shown."),
            QStringLiteral("The area is measured in square centimetres, hence the suffix 2 after cm."),
        };
    // The working described is that of chordOf; its last paragraph follows from sin 30 being one
    // half.
    case 2:
        return {
            QStringLiteral("A chord is a straight line joining two points of a circle. It is taken as the base of "
                           "an isosceles triangle whose other two sides are radii."),
            QStringLiteral("Find the angle (\u00F8) with a protractor, or by subtracting the smaller circumference "
                           "position from the larger."),
            QStringLiteral("The radius is the slant height of the triangle: halve the angle, take its sine and "
                           "multiply by the radius for half the chord, then multiply by two."),
            QStringLiteral("The chord equals the radius at an angle of 60") + degree
                + QStringLiteral(", where the triangle is equilateral."),
        };
    case 3:
        return {QStringLiteral("A tangent is a straight line drawn at 90") + degree
                + QStringLiteral(" to the radius at one point of the circumference, here called the contact "
                                 "point. It touches the circle there and nowhere else.")};
    case 4:
        return {
            QStringLiteral("An arc is part of the circumference of a circle, or of any curve."),
            QStringLiteral("A whole circle holds two arcs between any two points: the larger is the major arc "
                           "and the smaller the minor arc. Together they make 360") + degree + QStringLiteral("."),
            QStringLiteral("Their angles are found by drawing imaginary lines from each end of the arc to the "
                           "centre of the circle."),
        };
    // For radius 123 and an arc of 100 degrees the fraction is about 0.278 and the length about
    // 214.7.
    case 5:
        return {
            QStringLiteral("The length of an arc starts from the fraction of the whole circle that the arc "
                           "occupies."),
            QStringLiteral("360") + degree + QStringLiteral(" is the whole way round, so dividing the angle \u00F8 by "
                                                          "360 gives that fraction as a decimal."),
            QStringLiteral("Multiply the fraction by the formula for the circumference, 2 \u00D7 pi \u00D7 r, to "
                           "find the length of the arc."),
        };
    case 6:
        return {
            QStringLiteral("A segment is the part of the circle on either side of a chord."),
            QStringLiteral("The larger part is the major segment and the smaller the minor segment."),
            QStringLiteral("The area of each segment is calculated in the next topic."),
        };
    // The same subtraction as in segmentAreas, sector less triangle.
    case 7:
        return {QStringLiteral("The area of the minor segment is the area of the minor sector less the area of "
                               "the isosceles triangle formed by the chord and the two radii.")};
    case 8:
        return {
            QStringLiteral("To calculate the sector area."),
            QStringLiteral("The fraction of the whole circle's area that the sector occupies is the angle \u00F8 "
                           "divided by 360."),
            QStringLiteral("Multiply that fraction by the formula for the area of a circle, pi \u00D7 r\u00B2."),
        };
    // With the default a of 48, c is 42, and so is the angle between the chord and the tangent.
    case 9:
        return {
            QStringLiteral("A triangle drawn within a circle whose hypotenuse is the diameter of the circle."),
            QStringLiteral("Angle b is always 90") + degree
                + QStringLiteral(". As angle a is made smaller from 90") + degree
                + QStringLiteral(" angle c grows and the apex moves round the circumference. When a equals c "
                                 "the triangle is isosceles: try 45") + degree + QStringLiteral(" for a."),
            QStringLiteral("The angles of the triangle add up to 180") + degree
                + QStringLiteral(". The angle 'a between the chord and the tangent is 90") + degree
                + QStringLiteral(" less angle a."),
        };
    // The default angles 50 and 285 differ by 235, so the angle at the circumference is 117.5.
    case 10:
        return {
            QStringLiteral("The angle at a point of the circumference between lines drawn to two other points "
                           "of it is the larger angle less the smaller, halved."),
            QStringLiteral("Enter angles and compare the result with a transparent protractor held against the "
                           "screen."),
        };
    case 11:
        return {
            QStringLiteral("The angle subtended by an arc at the centre is the angle formed at the centre by "
                           "lines from the two points of the circumference."),
            QStringLiteral("The circumference angle is the larger angle less the smaller, halved: the "
                           "subtended angle is twice the circumference angle."),
            QStringLiteral("Reflex angles are above 180") + degree + QStringLiteral(" and below 360") + degree
                + QStringLiteral("; obtuse angles are above 90") + degree + QStringLiteral(" and below 180") + degree
                + QStringLiteral("; acute angles are between 0 and 90") + degree + QStringLiteral("."),
        };
    // The formula is the one in sideOf, where the radius is fixed at 100.
    case 12:
        return {
            QStringLiteral("A cyclic quadrilateral joins four points of the circumference of a circle."),
            QStringLiteral("The distance between any two of the points follows from the chord-length formula: "
                           "Sin of half the angle between them \u00D7 radius \u00D7 2."),
        };
    default:
        return {};
    }
}
