/*
 * Supplies the contents of a form with ten sub-topics on motion, mass and force, on top of
 * ValueButtonForm. Static tables tie captioned buttons to the form's value members, with the kind
 * of value, its limits and any cross-check. The sub-topic number, 0 to 9, is the thread through
 * the code: it is the position in Rows and also the case label that selects starting values, a
 * drawing and the notes. Input values live in members that several sub-topics share, so
 * setDefaults gives them fresh starting values. The displacement graph, number 1, adds rotate
 * controls whose steps change GradientAngle and then call results().
 */
#include "topics/mechanics/MotionForce.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "shell/RotateControls.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueButtons.h"

namespace {

// Being constexpr, the number is looked up while compiling. The constructor passes it to the base
// class together with the same name as a string, so the two spellings must stay alike.
constexpr int16_t Number = formNumberOf("MotionForce");

using namespace valueKinds;
using Button = ValueButton<MotionForce>;
using MF = MotionForce;

// The speeds of the momentum sub-topic stay in order, and the change of
// length never exceeds the original length: each is checked against the
// other as it stands at the entry.
constexpr auto InitialNotAboveFinal = keepAtMost<MF, &MF::InitialSpeed, &MF::FinalSpeed>;
// The rule is stated from both sides because either speed can be the one entered. With the
// defaults of 1500 and 3500, a final speed of 1000 breaks it. To move both speeds above 3500,
// enter the final speed first; to move both below 1500, enter the initial speed first.
constexpr auto FinalNotBelowInitial = keepAtLeast<MF, &MF::FinalSpeed, &MF::InitialSpeed>;
// With a change of length of 20, an original length of 15 breaks this rule, while 20 still meets
// it.
constexpr auto OriginalNotBelowChange = keepAtLeast<MF, &MF::OriginalLength, &MF::LengthChange>;
// The mirror of the rule above: with an original length of 125, a change of 130 breaks it.
// Together they keep the strain, change divided by original, from rising above 1.
constexpr auto ChangeNotAboveOriginal = keepAtMost<MF, &MF::LengthChange, &MF::OriginalLength>;

// The tables hold pointers to members, not values, so one constant table serves whichever form
// object it is applied to. The empty braces mean that no limit is given. The two speeds carry no
// check here, unlike on the momentum sub-topic, so a final speed below the initial one can be
// entered for a body that slows down.
const Button SpeedButtons[] = {{"Distance", &MF::TravelDistance, &Length, {}, Entry::Magnitude},
                               {"Time taken", &MF::TravelTime, &Time, {}, Entry::Magnitude},
                               {"Initial speed", &MF::InitialSpeed, &Velocity, {}, Entry::Magnitude},
                               {"Final speed", &MF::FinalSpeed, &Velocity, {}, Entry::Magnitude}};
// The grid is 40 divisions across and 24 up.
const Button DisplacementButtons[] = {
    {"Pivot x", &MF::GraphX1, &PositiveDecimalRounded, {atMost(40)}, Entry::Magnitude},
    {"Pivot y", &MF::GraphY1, &PositiveDecimalRounded, {atMost(24)}, Entry::Magnitude}};
// The first point uses the same GraphX1 and GraphY1 members as the pivot of the displacement
// graph, so the two sub-topics depend on setDefaults to give each its own starting point.
// Positions are counted in grid divisions and limited to the grid, 40 by 24; the scales turn
// divisions into quantities. These entries leave the entry mode at its default instead of asking
// for Entry::Magnitude.
const Button VelocityButtons[] = {{"Horizontal x1", &MF::GraphX1, &PositiveDecimalRounded, {atMost(40)}},
                                  {"Vertical y1", &MF::GraphY1, &PositiveDecimalRounded, {atMost(24)}},
                                  {"Horizontal x2", &MF::GraphX2, &PositiveDecimalRounded, {atMost(40)}},
                                  {"Vertical y2", &MF::GraphY2, &PositiveDecimalRounded, {atMost(24)}},
                                  {"x Scale/div", &MF::XScalePerDiv, &PositiveInteger, {atMost(100)}},
                                  {"y Scale/div", &MF::YScalePerDiv, &PositiveInteger, {atMost(100)}}};
// The button captioned "Substance" sets a density, not a name: its number goes into
// SubstanceDensity.
const Button DensityButtons[] = {{"Volume", &MF::SubstanceVolume, &Volume, {}, Entry::Magnitude},
                                 {"Substance", &MF::SubstanceDensity, &PositiveDecimalRounded, {}, Entry::Magnitude}};
// The two checked entries use designated initializers so that the limits can be left out and the
// check still be named. C++ requires the designators to follow the order in which the fields are
// declared, and does not allow them to be mixed with positional values inside one entry.
const Button MomentumButtons[] = {
    {"Distance", &MF::TravelDistance, &Length, {}, Entry::Magnitude},
    {"Time taken", &MF::TravelTime, &Time, {}, Entry::Magnitude},
    {.caption = "Initial speed", .member = &MF::InitialSpeed, .kind = &Velocity, .entry = Entry::Magnitude,
     .check = InitialNotAboveFinal},
    {.caption = "Final speed", .member = &MF::FinalSpeed, .kind = &Velocity, .entry = Entry::Magnitude,
     .check = FinalNotBelowInitial},
    {"Mass", &MF::BodyMass, &Weight, {}, Entry::Magnitude}};
// BodyMass serves four sub-topics: momentum, weight, friction and stress. A change to its kind or
// its default has to suit them all.
const Button WeightButtons[] = {{"Mass", &MF::BodyMass, &Weight, {}, Entry::Magnitude}};
const Button FrictionButtons[] = {{"Mass", &MF::BodyMass, &Weight, {}, Entry::Magnitude},
                                  {"Applied Force", &MF::AppliedForce, &Newton, {}, Entry::Magnitude}};
// The area belongs to one pillar as the base for comparison: the notes speak of a pillar B with
// half the area of A, which for an area of 75 would be 37.5.
const Button StressButtons[] = {{"Mass of Block", &MF::BodyMass, &Weight, {}, Entry::Magnitude},
                                {"Cross Sec A", &MF::CrossSectionArea, &Area, {}, Entry::Magnitude}};
// Both lengths use the same kind, so the checks compare like with like and the ratio has no unit.
const Button StrainButtons[] = {
    {.caption = "Original Length", .member = &MF::OriginalLength, .kind = &Length, .entry = Entry::Magnitude,
     .check = OriginalNotBelowChange},
    {.caption = "Change", .member = &MF::LengthChange, .kind = &Length, .entry = Entry::Magnitude,
     .check = ChangeNotAboveOriginal}};
// Force, distance and time have members of their own here, apart from AppliedForce, TravelDistance
// and TravelTime, so entries on this sub-topic leave the motion and friction values alone. The
// limit of 100 on the efficiency keeps the work output from exceeding the energy expended.
const Button WorkButtons[] = {{"Force", &MF::WorkForce, &Newton},
                              {"Distance", &MF::WorkDistance, &Length},
                              {"Time Taken", &MF::WorkTime, &Time},
                              {"Efficiency %", &MF::Efficiency, &PositiveDecimalRounded, {atMost(100)}}};

// Print, copy, notes and calculations on every sub-topic; never a graph.
const SubTopicRow<MotionForce> Rows[] = {
    {.title = "Speed, Velocity and Acceleration.", .buttons = SpeedButtons},
    {.title = "Displacement / Time Graph.", .buttons = DisplacementButtons},
    {.title = "Velocity / Time Graph.", .buttons = VelocityButtons},
    {.title = "Mass (Density and Relative Density).", .buttons = DensityButtons},
    {.title = "Momentum.", .buttons = MomentumButtons},
    {.title = "Weight.", .buttons = WeightButtons},
    {.title = "Friction Force.", .buttons = FrictionButtons},
    {.title = "Stress.", .buttons = StressButtons},
    {.title = "Strain.", .buttons = StrainButtons},
    {.title = "Work, Energy, Power and Efficiency.", .buttons = WorkButtons},
};

// Set by the longest button table, that of the velocity graph with six entries. A longer table
// needs this count raised with it.
constexpr int ValuePairCount = 6;

} // namespace

// The base class receives the form's name, number and a short caption before the body runs. The
// body then builds the controls that the sub-topics share.
MotionForce::MotionForce()
    : ValueButtonForm(QStringLiteral("MotionForce"), Number, QStringLiteral("MOTION"))
{
    createValuePairs(ValuePairCount);
    // Dereferences Panel3D1 as the place for the controls, so the panel must exist by this point.
    createRotateControls();
}

// Hands the table to the base class as a view without copying it. Rows has static storage, so the
// span stays valid after the call. The position of a row is its sub-topic number: inserting or
// moving one shifts the numbers, and the case labels in setDefaults, drawSubTopic and notes, as
// well as the test in Proc_1, must be changed to match.
std::span<const SubTopicRow<MotionForce>> MotionForce::subTopicRows() const
{
    return Rows;
}

// The rotate controls stand at the right of the value panel, beyond the
// displacement graph's two value pairs.
void MotionForce::createRotateControls()
{
    // The leading :: is needed: without it the name would resolve to this member function, which
    // takes no arguments, and the call would not compile. The lambda keeps a plain this pointer,
    // so it must not be called once the form is gone.
    const RotateControls controls = ::createRotateControls(*this, *Panel3D1, {8880, 9240, 10080, 600},
                                                           [this](double degrees) { turnGradientLine(degrees); });
    // The returned structure is local to this function, so its parts are kept in members for
    // showRotateControls to use later.
    UpDown1 = controls.upDowns;
    Label1 = controls.caption;
    Label2 = controls.angle;
}

// Puts the kept parts back into a temporary RotateControls and lets it switch them together. The
// parts are matched by position, so their order here must stay controls, caption, angle. It relies
// on createRotateControls having filled the members first.
void MotionForce::showRotateControls(bool shown)
{
    RotateControls{UpDown1, Label1, Label2}.setVisible(shown);
}

// Settles whether the rotate controls are visible, then lets the base class do its own part.
// Leaving out the base call would drop that work for this form.
void MotionForce::Proc_1()
{
    // Sub-topic 1 is the displacement graph, the one with a line to turn. The test also hides the
    // controls again when another sub-topic is current.
    showRotateControls(subTopic() == 1);
    ValueButtonForm::Proc_1();
}

// The drawing brings the angle back onto the circle.
void MotionForce::turnGradientLine(double degrees)
{
    // Steps add up on the stored angle: from the default of 45, a step of -5 gives 40. The sum is
    // not limited here, and it must be stored before results() runs so that the new angle is the
    // one used.
    GradientAngle += degrees;
    results();
}

// Gives the values a known start in two stages: first those that do not depend on the sub-topic,
// then those that do. Members left out of a branch keep what they held before, so a new input
// value needs a line in the common part or in the branch of its sub-topic.
void MotionForce::setDefaults(int subTopic)
{
    // These assignments bypass the button checks, so the defaults must satisfy the rules
    // themselves: 1500 is not above 3500, and a change of 20 is not above a length of 125. In the
    // stored units they give an acceleration of (3500 - 1500) / 5 = 400.
    TravelDistance = 20000;
    TravelTime = 5;
    InitialSpeed = 1500;
    FinalSpeed = 3500;
    // Volume times density gives the mass: 10 x 2.7 = 27.
    SubstanceVolume = 10;
    SubstanceDensity = 2.7;
    BodyMass = 250;
    AppliedForce = 1.3;
    CrossSectionArea = 75;
    OriginalLength = 125;
    LengthChange = 20;

    switch (subTopic) {
    case 1:
        // The pivot must lie on the grid, as an entry would have to: 10 is within 40 divisions and
        // 12.6 within 24.
        GraphX1 = 10;
        GraphY1 = 12.6;
        // On a square grid a line at 45 degrees rises one division for each division across. With
        // the scales set below, that is 10 units of displacement for 1 of time, a gradient of 10.
        // The buttons of this sub-topic do not offer the scales, so they are fixed here.
        GradientAngle = 45;
        YScalePerDiv = 10;
        XScalePerDiv = 1;
        break;
    case 2:
        // With the scales below, the points stand for times 12 and 15 and velocities 84 and 125.
        // By the method in the notes the acceleration is (125 - 84) / 3, about 13.67, and the
        // distance is 0.5 x (84 + 125) x 3 = 313.5. Keeping x2 apart from x1 matters, as their
        // difference is the divisor.
        GraphX1 = 12;
        GraphY1 = 8.4;
        GraphX2 = 15;
        GraphY2 = 12.5;
        XScalePerDiv = 1;
        YScalePerDiv = 10;
        break;
    case 9:
        // Force times distance gives 200 x 350 = 70000 in the stored units, and dividing by the
        // time of 45 gives a rate of about 1556. At an efficiency of 85% the energy expended is
        // 70000 / 0.85, about 82353.
        WorkForce = 200;
        WorkDistance = 350;
        WorkTime = 45;
        Efficiency = 85;
        break;
    // The remaining sub-topics are fully served by the common values above.
    default: break;
    }
}

// Selects the drawing routine by sub-topic number, with the vertical text scale set around the
// call. The scale has to be set before the switch so that it is in force while the graph is drawn.
// A number outside 0 to 9 draws nothing.
void MotionForce::drawSubTopic(int subTopic)
{
    // The two graphs draw their square grid unscaled.
    if (subTopic == 1 || subTopic == 2)
        TextScaleY = 1;
    switch (subTopic) {
    case 0: DrawSpeedVelocityAcceleration(); break;
    case 1: DrawDisplacementTimeGraph(); break;
    case 2: DrawVelocityTimeGraph(); break;
    case 3: DrawDensity(); break;
    case 4: DrawMomentum(); break;
    case 5: DrawWeight(); break;
    case 6: DrawFrictionForce(); break;
    case 7: DrawStress(); break;
    case 8: DrawStrain(); break;
    case 9: DrawWorkEnergyPower(); break;
    default: break;
    }
    // Runs after every branch, so the graphs' scale of 1 does not carry over to whatever is drawn
    // next. It sets the standard scale instead of restoring an earlier one: a different value set
    // by the caller is lost.
    TextScaleY = DrawingScaleY;
}

QStringList MotionForce::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {QStringLiteral("Velocity is the distance moved divided by the time taken. Speed and velocity are "
                               "worked out the same way; they differ only in that a velocity also states the "
                               "direction of the movement."),
                QStringLiteral("At the same speed, twice the distance takes twice as long: distance and time are in "
                               "a linear relationship."),
                QStringLiteral("A journey between two towns is never made at one speed: there are stops, junctions "
                               "and crawling traffic, so average values are used. Calculations concern the change "
                               "between two defined conditions. A journey that starts at 2.00pm and ends at 2.45pm "
                               "lasts 45 minutes, and a vehicle that is already travelling fast is taken at its "
                               "average speed, say in mph, over that time."),
                QStringLiteral("Acceleration and deceleration are the rates at which the velocity increases and "
                               "decreases over time. They are measured in metres per second per second, m/s\u00B2.")};
    // The letters A to D name points on the example path, so this text and
    // DrawDisplacementTimeGraph must use the same letters.
    case 1:
        return {QStringLiteral("A displacement/time graph shows how far a body has moved from its starting point as "
                               "time goes on. The example path starts from rest at A, speeds up through B, slows "
                               "towards its greatest displacement at C and is moving back again at D."),
                QStringLiteral("The gradient of the graph at any point is the velocity there. Where the gradient is "
                               "constant, as it briefly is at B, the velocity is constant."),
                QStringLiteral("At C the line is horizontal and the gradient is zero: at that instant the object is "
                               "stationary."),
                QStringLiteral("Turn the line to follow the curve at D and the gradient becomes negative: the object "
                               "is moving back towards its starting point. As with a ruler laid against the curve, "
                               "the line must follow the direction of the curve where it touches it. The gradient "
                               "values matter less than how they relate to one another.")};
    case 2:
        return {QStringLiteral("On a velocity/time graph the gradient at any point is the acceleration, or the "
                               "deceleration, at that point."),
                QStringLiteral("A positive gradient means speeding up, a zero gradient a constant speed and a "
                               "negative gradient slowing down; the steeper the line, the greater the acceleration. "
                               "Where the graph is a curve, lay a line against it at the point, as on the "
                               "displacement/time graph."),
                QStringLiteral("For charting motion, velocity/time graphs are more useful than displacement/time "
                               "graphs."),
                QStringLiteral("The distance travelled is the area under the line. Between two points on the time "
                               "axis the average velocity is half the sum of the two velocities (add the y values "
                               "and multiply by 0.5); multiplied by the time between the points it gives the "
                               "distance. Where the line between the points is not straight, the area has to be "
                               "found in smaller pieces.")};
    case 3:
        return {QStringLiteral("The SI unit of mass is the kilogram, with the gram as its sub-multiple: 1000 grams = "
                               "1 kilogram. Mass is the amount of material in a body, measured in grams or "
                               "kilograms; volume is the space it occupies, and density, the mass of each cubic "
                               "centimetre, is measured in g/cm\u00B3. The two spheres in the picture are of "
                               "different metals: the aluminium one is larger, yet the two could have the same "
                               "mass."),
                QStringLiteral("Relative density is the ratio of the density of a substance to the density of "
                               "water. An object with a relative density above 1 sinks in water; one below 1 "
                               "floats."),
                QStringLiteral("Relative density is also called specific gravity: the ratio of the weight of an "
                               "object to the weight of an equal volume of water. The term is used mostly with "
                               "liquids."),
                QStringLiteral("A hydrometer, a glass bulb weighted with mercury and topped by a graduated tube, "
                               "floats in a liquid and shows its specific gravity by how deep it sinks: its weight "
                               "always equals the weight of the liquid it displaces. Testing the coolant of a "
                               "vehicle for its anti-freeze content is one example.")};
    case 4:
        return {QStringLiteral("Think of a vehicle on a straight road, or an object dropped from a tall building. "
                               "Here velocity is taken as speed, and constant acceleration as linear motion. The aim "
                               "is to find the force needed to propel the object, or to stop it."),
                QStringLiteral("Newton's laws of motion and inertia: without an external force an object stays at "
                               "rest, or moves in a straight line at a constant velocity. A push or a pull that "
                               "changes this is a force, measured in newtons (N)."),
                QStringLiteral("The rate of change of momentum is proportional to the applied force, and takes "
                               "place in the direction of that force."),
                QStringLiteral("Starting a vehicle, or increasing its acceleration, takes much more force than "
                               "keeping its momentum constant, so average rates of acceleration are used. Forces "
                               "that vary over time are measured over short periods and the results combined. A "
                               "falling object accelerates constantly, limited only by the resistance of the air: "
                               "the further it falls, the harder the impact.")};
    case 5:
        return {QStringLiteral("Weight is the downward force of a mass under the acceleration of gravity, measured "
                               "in newtons. Gravity varies within \u00B10.4% of the international standard of "
                               "9.80665 (9.81) m/s\u00B2, measured at 45\u00B0 latitude at sea level."),
                QStringLiteral("The weight of a mass is not constant. In an aircraft taking off, a 1kg mass weighs "
                               "more while the aircraft accelerates upward, steadies once it climbs at a constant "
                               "velocity and becomes lighter as it descends."),
                QStringLiteral("The practical measure of weight is the kilogram-force: the weight of a 1 kilogram "
                               "mass under the earth's gravity of 9.81m/s\u00B2.")};
    // The text points to a list on the screen and to the labels FG, RF and FF; a change to these
    // in DrawFrictionForce needs the same change here.
    case 6:
        return {QStringLiteral("Friction resists the free movement of an object: wind resistance, irregular "
                               "surfaces, even liquids. Energy is needed to overcome it. Compare the items of the "
                               "list on the screen."),
                QStringLiteral("Friction causes heat, as in the bearings of an engine, and is reduced by the choice "
                               "of materials, by self-lubrication, smoothness and polish. It is also useful: vehicle "
                               "brakes and a hand gripping a tool depend on it."),
                QStringLiteral("The downward force of gravity FG causes an equal and opposite reaction RF between "
                               "the surfaces. The applied force must just overcome the frictional force FF."),
                QStringLiteral("The coefficient of kinetic friction, symbol \u00B5, measures the friction between "
                               "two surfaces: the ratio of the force needed to keep the object moving to the normal "
                               "reaction force that its weight causes.")};
    case 7:
        return {QStringLiteral("A force applied to a material changes its dimensions: the material is under stress. "
                               "Here the force, in newtons, comes from the weight of the concrete block; a smaller "
                               "block stresses the pillars less."),
                QStringLiteral("The stress in the pillars depends on their cross-sectional area. Excessive stress "
                               "bends or breaks them."),
                QStringLiteral("For the same load, stress and area are inversely related: pillar B, with half the "
                               "area of A, carries twice the stress."),
                QStringLiteral("A pillar of twice the cross-sectional area carries twice the weight at the same "
                               "stress.")};
    // For the default lengths the ratio is 20 / 125 = 0.16. Doubling the load would, within the
    // limit of proportionality, double it to 0.32.
    case 8:
        return {QStringLiteral("Strain is the change of dimensions under a force. The examples show tensile strain "
                               "(stretching), compression (squeezing) and shear (a sideways pull), as in an engine "
                               "bearing, or a bolt or rivet holding two plates that are pulled in opposite "
                               "directions."),
                QStringLiteral("Strain is the ratio of two lengths, the change of length to the original length, "
                               "and has no units."),
                QStringLiteral("Up to the limit of proportionality, strain is directly proportional to the load: "
                               "double the load and the strain doubles. This is Hooke's law, quoted as a rule."),
                QStringLiteral("Elastic materials such as rubber return to their dimensions when the stress is "
                               "removed. Too much stress damages them permanently, \"beyond the point of "
                               "elasticity\".")};
    case 9:
        return {QStringLiteral("Work is measured in joules, a unit of energy: one joule is the work done when a "
                               "force of one newton moves its point of application through one metre. The object "
                               "here is a block of stone on a trolley; it could as well be the tooth of a saw "
                               "cutting wood."),
                QStringLiteral("Energy makes work happen: the energy expended equals the work done, in the same "
                               "units. It takes several forms: heat, potential energy (gained by lifting at a "
                               "constant velocity against gravity) and kinetic energy (proportional to the mass and "
                               "to the square of the velocity)."),
                QStringLiteral("Power, measured in watts, is the rate of doing work: one watt is one joule per "
                               "second."),
                QStringLiteral("Efficiency is the ratio of the work output to the energy expended. It can never "
                               "exceed 100%, and over 80% is extremely good in mechanical applications.")};
    // An unknown number gives an empty list, not an error, so a sub-topic added without a case
    // here simply has no notes.
    default: return {};
    }
}
