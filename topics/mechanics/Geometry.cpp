/*
 * Sets up nine ruler-and-compass constructions and the stepping through their stages. The
 * construction angle, StepMode and StepCount are the shared state: setDefaults() puts them back,
 * and each press of the action button moves the stage on and calls results() to redraw. A table of
 * rows gives each construction its title and, for three of them, the angle button; a second table
 * gives the number of stages. Both tables and the cases of notes() go by the same sub-topic
 * number, 0 to 8.
 */
#include "topics/mechanics/Geometry.h"

#include "contents/FormNumbers.h"
#include "shell/SubTopicRow.h"

#include <array>

namespace {

constexpr int16_t Number = formNumberOf("Geometry");

// The constructions are laid out for an angle above the base line: an angle
// is taken as its magnitude, held between 10 and 90 degrees, and worked with
// every figure typed (47.5 is bisected to 23.75, not rounded to 48 first).
const ValueButton<Geometry> AngleButton[] = {{"Angle \u00F8", &Geometry::ConstructionAngle, &valueKinds::Angle,
                                              {atMost(90), atLeast(10)}, Entry::Magnitude}};

constexpr ActionCaptions StepButton = {"Step 1."};
constexpr int16_t Toolbar = toolbar::WithoutCalculations;

// A new row needs an entry in Stages and a case in notes() at the same position. The angle button
// belongs to rows 3, 4 and 6, which share the one ConstructionAngle.
const SubTopicRow<Geometry> Rows[] = {
    {.title = "Bisecting a Line at Right Angles.", .toolbarMask = Toolbar, .triggers = StepButton},
    {.title = "Construct a Perpendicular Line.", .toolbarMask = Toolbar, .triggers = StepButton},
    {.title = "Dividing Longer Lengths or Distances.", .toolbarMask = Toolbar, .triggers = StepButton},
    {.title = "Bisecting an Angle.", .buttons = AngleButton, .toolbarMask = Toolbar, .triggers = StepButton},
    {.title = "Finding the Centre of Rhombus.", .buttons = AngleButton, .toolbarMask = Toolbar, .triggers = StepButton},
    {.title = "Finding the Centre of a Circle.", .toolbarMask = Toolbar, .triggers = StepButton},
    {.title = "Repeating an angle.", .buttons = AngleButton, .toolbarMask = Toolbar, .triggers = StepButton},
    {.title = "Draw Fixed Angles of 30\u00B0 and 60\u00B0.", .toolbarMask = Toolbar, .triggers = StepButton},
    {.title = "Draw Fixed Angles of 90\u00B0 and 45\u00B0.", .toolbarMask = Toolbar, .triggers = StepButton},
};

// Counts, not last stage numbers: the 3 of the first construction stands for stages 0, 1 and 2.
constexpr std::array<int, 9> Stages = {3, 5, 4, 4, 2, 3, 7, 7, 8};

} // namespace

Geometry::Geometry()
    : ValueButtonForm(QStringLiteral("Geometry"), Number, QStringLiteral("GEOMETRY"))
{
    // A row here uses at most one value and one action button, fewer than are created.
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<Geometry>> Geometry::subTopicRows() const
{
    return Rows;
}

int Geometry::stageCount(int subTopic)
{
    // The lower bound is tested before the cast, which would turn a negative number into a huge
    // index. A number outside the table counts as one stage, so each press comes back to stage 0.
    return subTopic >= 0 && subTopic < static_cast<int>(Stages.size()) ? Stages[static_cast<std::size_t>(subTopic)] : 1;
}

// Every set-up shows the whole construction; the angle starts at 50 degrees.
void Geometry::setDefaults(int /*subTopic*/)
{
    // Must lie within the 10 to 90 degrees the entry allows, since it is set here directly and
    // does not pass through the button's limits.
    ConstructionAngle = 50;
    // Zero stands for the whole construction. triggerPressed() changes it to -1 and leaves it
    // there, so a new set-up is what brings the whole drawing back.
    StepMode = 0;
    StepCount = 0;
}

// The first press shows stage 0 alone, each further press one stage more,
// and the press after the last stage starts again at stage 0.
void Geometry::triggerPressed(int /*index*/)
{
    // With three stages the presses after a set-up give 0, 1, 2 and then 0 again. The count goes
    // up first and the next test puts it back to 0 on the first press; in the other order that
    // press would skip stage 0.
    StepCount = static_cast<int16_t>(StepCount + 1);
    if (StepMode == 0) {
        StepMode = -1;
        StepCount = 0;
    }
    // The highest stage is one below the count, so reaching the count itself starts the cycle
    // again.
    if (StepCount >= stageCount(subTopic()))
        StepCount = 0;
    // Redraws with the new stage; the state must be settled before this call.
    results();
}

QStringList Geometry::notes(int subTopic) const
{
    // The notes depend on the sub-topic alone, so they stay the same while the stages are stepped
    // through or the angle is changed.
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("Every topic of this window shows how lines and angles are drawn accurately with "
                           "nothing more than a straight edge and a pair of compasses."),
            QStringLiteral("The first is bisecting a line: finding the centre between two distant points, "
                           "labelled A and B."),
            QStringLiteral("The same process also gives two lines at exactly 90\u00B0 to one another."),
        };
    case 1:
        return {
            QStringLiteral("A perpendicular (shown vertical) is at right angles to another line (shown "
                           "horizontal). It is found by making a mirrored point on the opposite side of the "
                           "horizontal line and joining the two points."),
            QStringLiteral("A line from point P can meet the horizontal line anywhere along its length."),
            QStringLiteral("The perpendicular is found only for the point exactly in the middle of A and B: it is "
                           "the shortest distance between P and the line."),
        };
    // For a wall 240 high and a stick marked at 125, the marks fall at 125 and 115 from the floor.
    // The overlap of 10 is what remains to be halved, which gives 120.
    case 2:
        return {
            QStringLiteral("To find the centre or the subdivisions of a long distance, remove the bulk of it and "
                           "work on a small, manageable section."),
            QStringLiteral("A vertical wall: mark a stick slightly longer than half the height from the top and "
                           "from the bottom. The marks leave an overlap that can be bisected. In practice the "
                           "centre between the two marks is judged by eye, and the closer the stick is to half "
                           "the height, the better the result."),
            QStringLiteral("A running track: a rope fixed at one end scribes a mark, then the same rope fixed at "
                           "the other end scribes a second mark. The centre lies between the two marks."),
            QStringLiteral("Quarters, eighths and other sub-multiples come from bisecting the previous "
                           "subdivision, and are never more accurate than it."),
        };
    case 3:
        return {
            QStringLiteral("Any acute angle between 0 and 90\u00B0 can be divided by two (bisected)."),
            QStringLiteral("The diagram labels its angles for explanation, but in practice they may not be "
                           "known."),
            QStringLiteral("Finding a point half-way between the two given lines is usually all that bisecting an "
                           "angle needs."),
        };
    // A rhombus with a corner of 50 degrees has 130 degrees at the next one. The diagonals halve
    // them to 25 and 65, which add up to 90, and so the diagonals cross at right angles.
    case 4:
        return {
            QStringLiteral("A rhombus is a parallelogram with all four sides equal. Its diagonals always bisect "
                           "each other at right angles."),
            QStringLiteral("The diagonals also bisect the corner angles they pass through, so the angles on either "
                           "side of the red line are equal at opposite corners."),
            QStringLiteral("Angles 'A will always equal C' and 'B will always equal D'."),
        };
    case 5:
        return {
            QStringLiteral("Constructions on a circle are easier once its centre has been located accurately."),
            QStringLiteral("A simple technique: draw a box around the circle and mark across its corners; the "
                           "diagonals cross at the centre."),
            QStringLiteral("Another method: draw two lines at right angles that touch the circle, and the bisector "
                           "of the 90-degree angle they form, which crosses the centre. Repeat from another "
                           "direction to form a cross at the centre."),
            QStringLiteral("Alternatively use the angle-bisecting constructions, done at least twice at right "
                           "angles to one another."),
        };
    // For a radius r the chord of an angle is 2r × sin(angle / 2), about 0.845r at 50 degrees. It
    // depends on nothing else, so the same radius and chord give the same angle anywhere.
    case 6:
        return {
            QStringLiteral("The length of a chord, the distance between two points on the circumference, "
                           "represents the angle it spans. Copying the chord with the same radius therefore draws "
                           "one or more identical angles."),
        };
    // At 60 degrees the same relation gives 2r × sin 30 = r, so the compasses keep their setting
    // from the radius to the chord.
    case 7:
        return {
            QStringLiteral("An equilateral triangle has three equal sides, and its internal angles total "
                           "180\u00B0, so each is 60\u00B0."),
            QStringLiteral("The chord equals the radius for an angle of 60\u00B0, which gives an equilateral "
                           "triangle."),
            QStringLiteral("These properties allow a 60\u00B0 triangle to be drawn first and then, by the "
                           "angle-bisecting method shown before, the 30\u00B0 angle."),
        };
    case 8:
        return {
            QStringLiteral("The semicircle extends to 180\u00B0 and is made up of three chords of 60\u00B0 each."),
            QStringLiteral("With E-F as the base of a triangle, two arcs form point G, exactly over the middle of "
                           "the second chord, so 60 + (60 \u00F7 2) gives the 90\u00B0 angle."),
            QStringLiteral("Bisecting the 90\u00B0 angle gives the 45\u00B0 angle."),
        };
    // A number without a construction has no notes.
    default:
        return {};
    }
}
