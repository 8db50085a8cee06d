/*
 * Sets up a form with two sub-topics: three points on a map, and two vectors each given by a
 * length and an angle. Constant tables tie each button to the member it fills, its kind of value
 * and, for the points, its limit. The form takes its rows from these tables, and an entered value
 * is stored by its index before the results are worked out again. The position of a row in the
 * table is its sub-topic number, which the entry and notes code rely on.
 */
#include "topics/maths/Vectors.h"

#include "contents/FormNumbers.h"
#include "shell/SubTopicRow.h"

#include <algorithm>

namespace {

constexpr int16_t Number = formNumberOf("Vectors");

using namespace valueKinds;
using Button = ValueButton<Vectors>;

// Every point stays on the map: 240 miles across and 120 up or down of
// the centre.
const Button Points[] = {
    {"A (x, )", &Vectors::PointAx, &Integer, {atMost(240)}},
    {"A (  ,y)", &Vectors::PointAy, &Integer, {atMost(120)}},
    {"B (x, )", &Vectors::PointBx, &Integer, {atMost(240)}},
    {"B (  ,y)", &Vectors::PointBy, &Integer, {atMost(120)}},
    {"C (x, )", &Vectors::PointCx, &Integer, {atMost(240)}},
    {"C (  ,y)", &Vectors::PointCy, &Integer, {atMost(120)}},
};

// No limit list is given here, unlike the points. The angles leave out Entry::Magnitude, and one
// of them starts out negative, at -85.
const Button TwoVectors[] = {
    {"Line O to A", &Vectors::LengthOA, &Length, {}, Entry::Magnitude},
    {"angle O'A", &Vectors::AngleOA, &Angle},
    {"Line O to B", &Vectors::LengthOB, &Length, {}, Entry::Magnitude},
    {"angle O'B", &Vectors::AngleOB, &Angle},
};

// Order matters: valueEntered() and notes() both take 0 to be the points and would need
// renumbering if a row were moved.
const SubTopicRow<Vectors> Rows[] = {
    {.title = "Bearings.", .buttons = Points},
    {.title = "Vector Parallelogram.", .buttons = TwoVectors, .toolbarMask = toolbar::WithoutCalculations},
};

} // namespace

Vectors::Vectors()
    : ValueButtonForm(QStringLiteral("Vectors"), Number, QStringLiteral("VECTORS"))
{
    // Six pairs are enough for the longer table, Points; TwoVectors needs four.
    createValuePairs(6);
}

std::span<const SubTopicRow<Vectors>> Vectors::subTopicRows() const
{
    // The span stays valid after the return because Rows has static storage.
    return Rows;
}

// Sets the values of both sub-topics whichever one is asked for.
void Vectors::setDefaults(int /*subTopic*/)
{
    PointAx = -80;
    PointAy = -70;
    PointBx = 100;
    PointBy = 55;
    PointCx = -170;
    PointCy = -20;
    LengthOA = 100;
    AngleOA = 56;
    LengthOB = 75;
    AngleOB = -85;
}

// A coordinate of any size is limited to the map like one just beyond it:
// it is first brought within the whole-number range the points are held in.
void Vectors::valueEntered(int index, double value)
{
    // An x of 100000 becomes 32767, still beyond 240, so the limit in Points still applies.
    // Lengths and angles pass through unchanged.
    storeEntry(index, subTopic() == 0 ? std::clamp(value, -32768.0, 32767.0) : value);
    results();
}

QStringList Vectors::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("A vector is a line that represents both a distance and a direction between two "
                           "points, such as the line from A to B on the map."),
            QStringLiteral("A bearing is a distance worked out from two other vector lines drawn to scale on x "
                           "(horizontal) and y (vertical) coordinates. Going from A to B and then from B to C "
                           "arrives at the same place as going from A straight to C, so the distance C to A can "
                           "also be found with simple matrices: the two legs are added as column vectors."),
            QStringLiteral("In each column vector the top row holds the x distance and the bottom row the y "
                           "distance. The length of a leg is the square root of the sum of their squares."),
        };
    case 1:
        return {
            QStringLiteral("A vector parallelogram is a useful way to find the bearing graphically: draw both "
                           "vectors from one point to scale, complete the parallelogram with lines parallel to "
                           "each, and the diagonal from the common point is the resultant, in length and "
                           "direction."),
            QStringLiteral("Equal and opposite vectors cancel each other out, while vectors with the same phase "
                           "angle simply add together."),
            QStringLiteral("A proof to try: give both vectors the same phase angle, 12\u00B0, with line O-A 2.5cm "
                           "and line O-B 3.5cm long. The resultant is then 6cm long at 12\u00B0."),
        };
    // A row added to Rows has no notes until it gets a case here.
    default:
        return {};
    }
}
