/*
 * Describes eight sub-topics on right-angled triangles, each as a row of title, value buttons and
 * trigger, and works out their results from the entered values held in the form's fields. A row's
 * position is its sub-topic number, and the switches in triangle() and notes() depend on that
 * order. triangle() starts from the entered values and replaces what the sub-topic has to find,
 * while tangentDistance() serves the last row. Results travel as WorkedResult, so a value that
 * cannot be worked out carries its word on into the values that need it.
 */
#include "topics/maths/TriangleRatios.h"

#include "contents/FormNumbers.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "shell/LateBinding.h"
#include "shell/SubTopicRow.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("TriangleRatios");

using namespace valueKinds;
using T = TriangleRatios;
using Button = ValueButton<TriangleRatios>;

// A shorter side never exceeds the hypotenuse, and may equal it.
constexpr auto OppositeWithinHypotenuse = keepAtMost<T, &T::SideOpposite, &T::SideHypotenuse>;
// The same limit seen from the hypotenuse, so that it holds whichever of the two values is
// entered.
constexpr auto HypotenuseOverOpposite = keepAtLeast<T, &T::SideHypotenuse, &T::SideOpposite>;
// The cosine sub-topic needs the same pair of limits, on the adjacent side.
constexpr auto AdjacentWithinHypotenuse = keepAtMost<T, &T::SideAdjacent, &T::SideHypotenuse>;
constexpr auto HypotenuseOverAdjacent = keepAtLeast<T, &T::SideHypotenuse, &T::SideAdjacent>;

const QString AngleCaption = QStringLiteral("angle \u00F8");

// No limit ties these two together: any two shorter sides make a right-angled triangle. The
// Pythagoras and tangent rows share them.
const Button ShorterSides[] = {{"opposite", &T::SideOpposite, &Length, {}, Entry::Magnitude},
                               {"adjacent", &T::SideAdjacent, &Length, {}, Entry::Magnitude}};
// Equal sides are allowed: 5 and 5 leave an adjacent side of 0 and an angle of 90 degrees.
const Button SineSides[] = {
    {"opposite", &T::SideOpposite, &Length, {}, Entry::Magnitude, OppositeWithinHypotenuse},
    {"hypotenuse", &T::SideHypotenuse, &Length, {}, Entry::Magnitude, HypotenuseOverOpposite}};
// Here equal sides leave an opposite side of 0 and an angle of 0 degrees.
const Button CosineSides[] = {
    {"adjacent", &T::SideAdjacent, &Length, {}, Entry::Magnitude, AdjacentWithinHypotenuse},
    {"hypotenuse", &T::SideHypotenuse, &Length, {}, Entry::Magnitude, HypotenuseOverAdjacent}};
// Past 90 degrees the cosine turns negative and the triangle would have no right angle left to
// close on.
const Button HypotenuseAndAngle[] = {
    {"hypotenuse", &T::SideHypotenuse, &Length, {}, Entry::Magnitude},
    {"angle \u00F8", &T::TriangleAngle, &PositiveAngle, {atMost(90)}, Entry::Magnitude}};
// 90 is still allowed here although it has no tangent; triangle() answers it with the undefined
// text.
const Button AdjacentAndAngle[] = {
    {"adjacent", &T::SideAdjacent, &Length, {}, Entry::Magnitude},
    {"angle \u00F8", &T::TriangleAngle, &PositiveAngle, {atMost(90)}, Entry::Magnitude}};
// The lower limit keeps the divisor in tangentDistance() well away from 0: at 75 degrees it is sin
// 15, about 0.259, so d is at most about 3.9 times the radius.
const Button RadiusAndAngle[] = {
    {"Radius", &T::TangentRadius, &Length, {}, Entry::Magnitude},
    {"angle \u00F8", &T::TriangleAngle, &PositiveAngle, {atMost(75)}, Entry::Magnitude}};

// Every row offers this one caption, which is why triggerPressed() can ignore its index.
constexpr ActionCaptions EditorButton = {"Equation Editor"};

// Print, copy, notes and calculations on every sub-topic; never a graph.
const SubTopicRow<TriangleRatios> Rows[] = {
    {.title = "Pythagorean Theorem.", .buttons = ShorterSides, .triggers = EditorButton},
    {.title = "Sine", .buttons = SineSides, .triggers = EditorButton},
    {.title = "Cosine", .buttons = CosineSides, .triggers = EditorButton},
    {.title = "Tangent", .buttons = ShorterSides, .triggers = EditorButton},
    {.title = "Find Length of Opposite Side using Sin.", .buttons = HypotenuseAndAngle, .triggers = EditorButton},
    {.title = "Find Length of Adjacent Side using Cos.", .buttons = HypotenuseAndAngle, .triggers = EditorButton},
    {.title = "Find Length of Opposite side using Tan.", .buttons = AdjacentAndAngle, .triggers = EditorButton},
    {.title = "Tangent Properties.", .buttons = RadiusAndAngle, .triggers = EditorButton},
};

// Wraps an entered value in the type of the worked ones, so that callers read both alike.
WorkedResult given(double value)
{
    return limitResult(value);
}

// The third side of a right-angled triangle from the other two.
WorkedResult hypotenuseOf(double a, double b)
{
    return singleResult(std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b));
}
// For 5 and 3 this is the root of 25 - 9, which is 4.
WorkedResult legOf(double hypotenuse, double other)
{
    const double square = static_cast<double>(hypotenuse) * hypotenuse - static_cast<double>(other) * other;
    // Rounding can leave the difference just below 0 when the two lengths are nearly equal, and
    // its root would be NaN. The clamp also turns a side longer than the hypotenuse into 0 rather
    // than a failure, so the limits on the buttons matter.
    return singleResult(std::sqrt(std::max(0.0, square)));
}

// A failed result keeps its word; an angle that needs it fails with it.
WorkedResult angleFrom(const WorkedResult& opposite, const WorkedResult& adjacent)
{
    // Both sides are tested before either is dereferenced. If both have failed, the opposite
    // side's word is the one passed on.
    if (!opposite)
        return failedWith(opposite);
    if (!adjacent)
        return failedWith(adjacent);
    return TriangleRatios::angleOf(*opposite, *adjacent);
}

} // namespace

TriangleRatios::TriangleRatios()
    : ValueButtonForm(QStringLiteral("TriangleRatios"), Number, QStringLiteral("TRIANGLE RATIOS"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<TriangleRatios>> TriangleRatios::subTopicRows() const
{
    // The span only refers to the rows; they have static storage, so it stays valid after the
    // return.
    return Rows;
}

// The same values serve each sub-topic, and they match the initial values in the class. 3, 4 and 5
// form a true triangle, so the sine and cosine rows start within their limits, and 60 degrees lies
// under both angle limits.
void TriangleRatios::setDefaults(int /*subTopic*/)
{
    SideOpposite = 3;
    SideAdjacent = 4;
    SideHypotenuse = 5;
    TriangleAngle = 60;
    TangentRadius = 80;
}

// The equation editor opens beside the window, which stays as it is.
void TriangleRatios::triggerPressed(int /*index*/)
{
    shell::showWindow(QStringLiteral("EquationEditor"));
    shell::bringWindowToFront(QStringLiteral("EquationEditor"));
}

// Works on magnitudes, so the angle lies between 0 and 90 degrees: 3 and 4 give about 36.87.
WorkedResult TriangleRatios::angleOf(double opposite, double adjacent)
{
    // atan2 returns 0 for two zeros, which would pass for a real angle.
    if (opposite == 0 && adjacent == 0)
        return {std::nullopt, undefinedText()};
    // atan2 takes the sides separately, so an adjacent side of 0 gives 90 degrees without a
    // division by 0.
    return singleResult(std::atan2(static_cast<double>(std::fabs(opposite)), static_cast<double>(std::fabs(adjacent)))
                        / static_cast<double>(RadiansPerDegree));
}

TriangleRatios::Triangle TriangleRatios::triangle(int subTopic) const
{
    // The order must follow the members of Triangle: opposite, adjacent, hypotenuse, angle.
    Triangle t{given(SideOpposite), given(SideAdjacent), given(SideHypotenuse), given(TriangleAngle)};
    switch (subTopic) {
    case 0:
    case 3: t.hypotenuse = hypotenuseOf(SideOpposite, SideAdjacent); break;
    // The sine row: 5 and 3 give an adjacent side of 4.
    case 1: t.adjacent = legOf(SideHypotenuse, SideOpposite); break;
    case 2: t.opposite = legOf(SideHypotenuse, SideAdjacent); break;
    // With 5 and 60 degrees the opposite side is about 4.33, and the adjacent side follows from it
    // as 2.5.
    case 4:
        t.opposite = productResult(SideHypotenuse, sinDegrees(TriangleAngle));
        // The second side is worked from the first, so a failure of the first becomes its own.
        t.adjacent = t.opposite ? legOf(SideHypotenuse, *t.opposite) : failedWith(t.opposite);
        return t; // the angle entered
    // The mirror of the case above: the cosine gives the adjacent side first.
    case 5:
        t.adjacent = productResult(SideHypotenuse, cosDegrees(TriangleAngle));
        t.opposite = t.adjacent ? legOf(SideHypotenuse, *t.adjacent) : failedWith(t.adjacent);
        return t;
    case 6: {
        // The tangent of a right angle is undefined: the two sides that
        // should meet at the top never do.
        const double cosine = cosDegrees(TriangleAngle);
        // The exact comparison relies on cosDegrees() giving exactly 0 at 90 degrees. With 4 and
        // 60 degrees the opposite side is about 6.93.
        t.opposite = cosine == 0 ? WorkedResult{std::nullopt, undefinedText()}
                                 : productResult(SideAdjacent, sinDegrees(TriangleAngle) / cosine);
        return t;
    }
    // The tangent-properties row comes here and keeps the entered values; its distance comes from
    // tangentDistance().
    default: return t;
    }
    // Only sub-topics 0 to 3 get here, and only after their missing side is filled in, since the
    // angle is worked from both shorter sides.
    t.angle = angleFrom(t.opposite, t.adjacent);
    return t;
}

WorkedResult TriangleRatios::tangentDistance() const
{
    // The radius is the side opposite the angle at the outside point, and d is the hypotenuse: 80
    // at 60 degrees gives 80 / sin 30 = 160.
    return quotientResult(TangentRadius, sinDegrees(90.0 - TriangleAngle));
}

QStringList TriangleRatios::notes(int subTopic) const
{
    const QString deg = QStringLiteral("\u00B0");
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("The Pythagorean Theorem is a quick and easy way to find the length of one side of a right "
                           "angle triangle when the other two are known. It is used extensively in engineering, from "
                           "setting out buildings to adding voltages that are out of phase."),
            QStringLiteral("Any side length can be found by transposing the formula: the hypotenuse from the sum of "
                           "the squares of the other two sides, either shorter side from the difference of the "
                           "squares of the hypotenuse and the remaining side."),
        };
    // The three ratio rows share one set of notes, as do the three side-finding rows below.
    case 1:
    case 2:
    case 3:
        return {
            QStringLiteral("Either acute angle of a right angle triangle can be found from the lengths of two of its "
                           "sides. The sides are named by their relation to the angle: the side opposite the angle, "
                           "the side adjacent to it and the hypotenuse, the longest side, across from the right "
                           "angle. Here the angle is marked \u00F8."),
            QStringLiteral("An acute angle lies between zero and ninety degrees."),
            QStringLiteral("Sin, Cos and Tan are the three ratios that apply to a right angle triangle: Sin is "
                           "opposite over hypotenuse, Cos adjacent over hypotenuse and Tan opposite over adjacent."),
            QStringLiteral("One angle is always 90") + deg
                + QStringLiteral(" and the three angles add up to 180") + deg
                + QStringLiteral(", so the third angle is 180 less the sum of 90 and the known angle."),
        };
    case 4:
    case 5:
    case 6:
        return {
            QStringLiteral("The alternative approach: one side and one angle are known, and the other two sides and "
                           "the remaining angle are found from them."),
            QStringLiteral("Choose Sin, Cos or Tan by what is already known and what is wanted. More complex "
                           "straight-sided shapes can be broken into smaller right angle triangles; analyse each one "
                           "and combine the results."),
            QStringLiteral("To find the hypotenuse, first calculate the adjacent and opposite sides, then apply the "
                           "Pythagorean theorem."),
            QStringLiteral("Sin, Cos and Tan return a value for angles from 0") + deg + QStringLiteral(" to 90") + deg
                + QStringLiteral("."),
        };
    case 7:
        return {
            QStringLiteral("Two tangent lines drawn to a circle from the same outside point are of equal length, "
                           "from the point where they join to where each touches the circumference."),
            QStringLiteral("A line from the tangents' joining point C to the centre of the circle bisects the angle "
                           "between the two tangent lines, so the figure is the same on either side of it."),
            QStringLiteral("A tangent always meets the radius at its point of contact at 90") + deg
                + QStringLiteral(", so with the radius of the circle and the angle known, the distance d from the "
                                 "centre to C can be calculated."),
        };
    // A number without a row gets an empty list.
    default: return {};
    }
}
