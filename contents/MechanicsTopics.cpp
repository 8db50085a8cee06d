/*
 * Supplies the Mechanics part of the contents as one constant table, each row giving a window
 * name, a topic title and its sub-topic titles, and passes that table to the shared helper that
 * fills a contents tree.
 */
#include "contents/ChapterTopics.h"

#include "contents/ContentsTree.h"

// The Mechanics chapter: 8 topics with 70 sub-topics, positions 291 to 368.
const std::vector<ChapterTopic>& mechanicsTopics()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Positions 291 to 368 are 78 places, the 8 topics plus their 70 sub-topics, so adding
    // or removing a title changes that range.
    static const std::vector<ChapterTopic> topics = {
        {"AreaOccupied", "Area",
         {"Parallelogram", "Trapezium Area", "Triangle Area", "Annulus Area", "Cylinder Surface Area",
          "Pyramid Net and Surface Area"}},
        {"SurfaceAreaSymmetry", "Surface Area and Symmetry",
         {"Surface Area of a Cone", "Sphere Surface Area", "Lines of Symmetry", "Planes of Symmetry",
          "Pyramid", "Cube"}},
        {"Volume", "Volume",
         {"Cylinder Volume", "Triangular Prism Volume", "Pyramid Volume", "Cone Volume", "Sphere Volume"}},
        {"CompoundMeasures", "Compound Measures",
         {"Density.", "Mass.", "Volume.", "Speed.", "Distance.", "Time."}},
        {"Geometry", "Geometry",
         {"Bisect a Line at Right Angles", "Construct Perpendicular Line",
          "Dividing Longer Lengths or Distances", "Bisecting an Angle", "Finding the Centre of Rhombus",
          "Finding the Centre of a Circle", "Repeating an Angle", "Draw Fixed Angles of 30° and 60°",
          "Draw Fixed Angles of 90° and 45°"}},
        {"MotionForce", "Motion",
         {"Speed, Velocity and Acceleration.", "Displacement / Time Graph.", "Velocity / Time Graph.",
          "Mass (Density and Relative Density).", "Momentum.", "Weight.", "Friction Force.", "Stress.",
          "Strain.", "Work, Energy, Power and Efficiency."}},
        {"Machines", "Machines",
         {"Moment of Force.", "Moments of Force in Equilibrium.", "Torque.",
          "Simple Lever Mechanical Advantage.", "The Inclined Plane.", "The Screw Jack.",
          "Simple Dual Pulley.", "Single Pulley Block and Tackle.", "Multiple Pulley Block and Tackle.",
          "Simple Belt Drive.", "Gearing.", "Gear Train with Idler.", "Compound Gear Train.",
          "Resolution of Forces.", "Parallelogram Forces.", "The Addition of Forces.", "Triangle of Forces.",
          "Polygon of Forces."}},
        {"Optics", "Optics",
         {"Light Propagation.", "Radiation.", "Reflection.", "Image in a Plane Mirror.", "Refraction.",
          "Apparent Distance and Actual Distance.", "Total Internal Reflection.", "Prisms.", "Illumination",
          "Lenses and Focal Length."}},
    };
    return topics;
}

// The rows go in as they stand, so their order counts: AreaOccupied to Optics are dispatch rows 44
// to 51 of FormNumberTable, which is in contents order. A topic moved here must move there too.
void AddMechanicsTopics(ContentsTree& tree)
{
    addChapterTopics(tree, QStringLiteral("Mechanics"), mechanicsTopics(), false);
}
