/*
 * Runs the form for eighteen sub-topics on simple machines and coplanar forces. The sub-topic
 * number, 0 to 17, ties everything together: it is the index into the table of rows and selects
 * the default values, the drawing, the notes, the width of the value pairs and the use of the
 * shift sliders. Choosing a sub-topic goes through Proc_1, which centres the sliders, lays out the
 * value pairs and then hands over to the base class. Moving a slider calls results(). Several
 * sub-topics keep their values in the same fields, so a sub-topic's defaults have to cover what
 * its buttons show.
 */
#include "topics/mechanics/Machines.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/Twips.h"
#include "shell/ShellState.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueButtons.h"
#include "shell/ValueEntry.h"

#include <QSignalBlocker>

namespace {

// Looked up by name at compile time, so the number handed to the base class in the constructor is
// a constant.
constexpr int16_t Number = formNumberOf("Machines");

using namespace valueKinds;
using Button = ValueButton<Machines>;
using valueKinds::Length;

// The beam of sub-topic 1 holds both distances; each distance fits between
// the beam's ends and the other distance, as the values stand at the entry.
double bothDistances(const Machines& m)
{
    // The cast makes the addition run in double whatever the fields' own type. With the defaults
    // 240 + 140 = 380, which is the shortest beam that still holds both distances.
    return static_cast<double>(m.DistanceD1) + m.DistanceD2;
}
double beamBesideD2(const Machines& m)
{
    // The room left for d1. With the defaults 480 - 140 = 340, so d1 can grow from 240 to about
    // 340 before the beam or d2 has to change.
    return static_cast<double>(m.BeamLength) - m.DistanceD2;
}
double beamBesideD1(const Machines& m)
{
    // The room left for d2, which is 480 - 240 = 240 with the defaults.
    return static_cast<double>(m.BeamLength) - m.DistanceD1;
}
// These three checks state one rule, d1 + d2 within the beam length, solved for whichever value is
// being entered. The bound is passed as a function, not a number, because it depends on the other
// two fields at that moment. A change to one check needs the same change in the other two, or a
// value accepted by one button could break the rule of another.
constexpr auto beamHoldsDistances = keepWithin<Machines, &Machines::BeamLength, Limit::AtLeast, bothDistances>;
constexpr auto d1FitsBeam = keepWithin<Machines, &Machines::DistanceD1, Limit::AtMost, beamBesideD2>;
constexpr auto d2FitsBeam = keepWithin<Machines, &Machines::DistanceD2, Limit::AtMost, beamBesideD1>;

// A plain member pointer can't name one element of an array, so the button tables take the address
// of this function instead. Each index gives a separate function that returns a reference, through
// which the button can both read and write the element. The index counts from 0 and isn't checked;
// the tables use 0 to 4.
template <int I>
double& forceMagnitude(Machines& m)
{
    return m.ForceMagnitude[I];
}
template <int I>
double& forceAngle(Machines& m)
{
    return m.ForceAngle[I];
}

// Entries without field names are read by position: caption, field, kind of value, range rules,
// entry mode. What is left off at the end keeps its default.
const Button MomentButtons[] = {{"Force", &Machines::MomentForce, &Newton},
                                {"Length", &Machines::BarLength, &Length}};
// The order of entry matters here, since the three lengths limit one another. To set d1 to 400
// from the defaults, the beam has to be lengthened to at least 540 or d2 reduced to 80 first.
const Button EquilibriumButtons[] = {
    {.caption = "Length L1", .member = &Machines::BeamLength, .kind = &Length, .check = beamHoldsDistances},
    {.caption = "Distance d1", .member = &Machines::DistanceD1, .kind = &Length, .check = d1FitsBeam},
    {.caption = "Distance d2", .member = &Machines::DistanceD2, .kind = &Length, .check = d2FitsBeam},
    // The forces stay where a double holds their difference F3 in full, so
    // that F2 = F1 + F3 works out from the printed F1 and F3.
    {"Force F1", &Machines::ForceF1, &Newton, {atMost(1e12)}},
    {"Load F2", &Machines::LoadF2, &Newton, {atMost(1e12)}}};
// The two radii are the same fields the dual pulley uses further down, with other defaults there.
const Button TorqueButtons[] = {{"Force A", &Machines::PulleyForceA, &Newton},
                                {"Radius Ra", &Machines::RadiusRa, &Length},
                                {"Radius Rb", &Machines::RadiusRb, &Length}};
// Load is entered as a weight here but as a force in newtons for the incline and the dual pulley,
// although all three use the same field. The two distances are shared with the beam of sub-topic
// 1, but without its beam check. The lower limits keep zero out of the ratio of d1 to d2.
const Button LeverButtons[] = {{"Load", &Machines::Load, &Weight, {atLeast(1)}},
                               {"Distance d1", &Machines::DistanceD1, &Length, {atLeast(1)}},
                               {"Distance d2", &Machines::DistanceD2, &Length, {atLeast(1)}}};
// An incline needs some angle: 1 to 30 degrees.
const Button InclineButtons[] = {{"Incline Length", &Machines::InclineLength, &Length},
                                 {"Incline Angle", &Machines::InclineAngle, &PositiveAngle,
                                  {atLeastOrEqual(1), atMost(30)}, Entry::Magnitude},
                                 {"Force of Load", &Machines::Load, &Newton}};
const Button ScrewJackButtons[] = {{"Thread Pitch", &Machines::ThreadPitch, &Length},
                                   {"Handle Radius", &Machines::HandleRadius, &Length},
                                   {"Applied Effort", &Machines::Effort, &Newton}};
// The effort isn't entered, since it follows from the other three values. The notes give the
// balance as Load × Rb = Effort × Ra.
const Button DualPulleyButtons[] = {{"Load", &Machines::Load, &Newton},
                                    {"Radius Ra", &Machines::RadiusRa, &Length},
                                    {"Radius Rb", &Machines::RadiusRb, &Length}};
const Button SinglePulleyButtons[] = {{"Effort Movement", &Machines::EffortMovement, &Length, {atMost(500)}}};
// The rope count is a whole number and its lower limit of 2 keeps it clear of zero, which matters
// because the notes divide the movement of the effort by it.
const Button MultiplePulleyButtons[] = {
    {"No. Ropes", &Machines::RopeCount, &PositiveInteger, {atMost(12), atLeast(2)}},
    {"Effort", &Machines::Effort, &Newton}};
// The driver speed is shared with both gear trains below, while the simple gearing has a speed
// field of its own.
const Button BeltButtons[] = {{"Driver r.p.m.", &Machines::DriverRpm, &PositiveInteger},
                              {"Dia. Driver", &Machines::DriverDiameter, &Length},
                              {"Dia. Driven", &Machines::DrivenDiameter, &Length}};
// Speed and teeth have their own fields here. The trains allow up to 250 teeth, so with shared
// fields a wheel entered there could turn up here far above this sub-topic's limit of 60.
const Button GearingButtons[] = {
    {"Driver r.p.m.", &Machines::GearDriverRpm, &PositiveInteger, {atLeast(1)}},
    {"Driver Teeth", &Machines::GearDriverTeeth, &PositiveInteger, {atMost(60), atLeast(15)}},
    {"Driven Teeth", &Machines::GearDrivenTeeth, &PositiveInteger, {atMost(60), atLeast(15)}}};
// One set of limits for every wheel of both gear trains. The array is handed to the buttons whole,
// so its type, including the length of 3, has to fit their rules field. Two places are filled and
// the third holds a default rule.
constexpr std::array<RangeRule, 3> TrainTeeth = {atMost(250), atLeastOrEqual(10)};
const Button IdlerButtons[] = {{"Driver r.p.m.", &Machines::DriverRpm, &PositiveInteger, {atLeast(1)}},
                               {"Driver Teeth", &Machines::TrainDriverTeeth, &PositiveInteger, TrainTeeth},
                               {"Idler Teeth", &Machines::IdlerTeeth, &PositiveInteger, TrainTeeth},
                               {"Driven Teeth", &Machines::TrainDrivenTeeth, &PositiveInteger, TrainTeeth}};
// I1 and I2 have separate fields because they are different wheels on one shaft. The driver and
// driven teeth are shared with the idler train.
const Button CompoundButtons[] = {{"Driver r.p.m.", &Machines::DriverRpm, &PositiveInteger, {atLeast(1)}},
                                  {"Driver Teeth", &Machines::TrainDriverTeeth, &PositiveInteger, TrainTeeth},
                                  {"I1. Teeth", &Machines::IntermediateTeeth1, &PositiveInteger, TrainTeeth},
                                  {"I2. Teeth", &Machines::IntermediateTeeth2, &PositiveInteger, TrainTeeth},
                                  {"Driven Teeth", &Machines::TrainDrivenTeeth, &PositiveInteger, TrainTeeth}};
// The empty braces hold the place of the range rules so that the entry mode, which comes after
// them, can be given. ForceA and ForceB serve as the horizontal and vertical components here, and
// as two forces at free angles in the parallelogram.
const Button ResolutionButtons[] = {
    {"Horizontal Component", &Machines::ForceA, &Newton, {}, Entry::Magnitude},
    {"Vertical Component", &Machines::ForceB, &Newton, {}, Entry::Magnitude}};
const Button ParallelogramButtons[] = {{"Force A", &Machines::ForceA, &Newton, {}, Entry::Magnitude},
                                       {"Force A angle", &Machines::ForceAAngle, &Angle},
                                       {"Force B", &Machines::ForceB, &Newton, {}, Entry::Magnitude},
                                       {"Force B angle", &Machines::ForceBAngle, &Angle}};
// Magnitude and angle alternate, so force Fn takes buttons 2n - 2 and 2n - 1 and element n - 1 of
// the arrays. F3, for example, is buttons 4 and 5 and element 2. These ten buttons use up every
// value pair the form creates.
const Button AdditionButtons[] = {
    {"F1", &forceMagnitude<0>, &Newton, {}, Entry::Magnitude},
    {"F1 angle", &forceAngle<0>, &Angle, {}, Entry::Magnitude},
    {"F2", &forceMagnitude<1>, &Newton, {}, Entry::Magnitude},
    {"F2 angle", &forceAngle<1>, &Angle, {}, Entry::Magnitude},
    {"F3", &forceMagnitude<2>, &Newton, {}, Entry::Magnitude},
    {"F3 angle", &forceAngle<2>, &Angle, {}, Entry::Magnitude},
    {"F4", &forceMagnitude<3>, &Newton, {}, Entry::Magnitude},
    {"F4 angle", &forceAngle<3>, &Angle, {}, Entry::Magnitude},
    {"F5", &forceMagnitude<4>, &Newton, {}, Entry::Magnitude},
    {"F5 angle", &forceAngle<4>, &Angle, {}, Entry::Magnitude}};
// The numbering is shifted against the other force tables: F1 to F3 are elements 1 to 3 here, not
// 0 to 2. The defaults of sub-topic 16 write the same elements, so table and defaults have to
// change together.
const Button TriangleButtons[] = {{"Force F1", &forceMagnitude<1>, &Newton, {}, Entry::Magnitude},
                                  {"F1 angle", &forceAngle<1>, &Angle, {}, Entry::Magnitude},
                                  {"Force F2", &forceMagnitude<2>, &Newton, {}, Entry::Magnitude},
                                  {"F2 angle", &forceAngle<2>, &Angle, {}, Entry::Magnitude},
                                  {"Force F3", &forceMagnitude<3>, &Newton, {}, Entry::Magnitude},
                                  {"F3 angle", &forceAngle<3>, &Angle, {}, Entry::Magnitude}};
// Uses the same fields as the addition of forces, with F1 back at element 0.
const Button PolygonButtons[] = {
    {"Force F1", &forceMagnitude<0>, &Newton, {}, Entry::Magnitude},
    {"F1 angle", &forceAngle<0>, &Angle, {}, Entry::Magnitude},
    {"Force F2", &forceMagnitude<1>, &Newton, {}, Entry::Magnitude},
    {"F2 angle", &forceAngle<1>, &Angle, {}, Entry::Magnitude},
    {"Force F3", &forceMagnitude<2>, &Newton, {}, Entry::Magnitude},
    {"F3 angle", &forceAngle<2>, &Angle, {}, Entry::Magnitude},
    {"Force F4", &forceMagnitude<3>, &Newton, {}, Entry::Magnitude},
    {"F4 angle", &forceAngle<3>, &Angle, {}, Entry::Magnitude},
    {"Force F5", &forceMagnitude<4>, &Newton, {}, Entry::Magnitude},
    {"F5 angle", &forceAngle<4>, &Angle, {}, Entry::Magnitude}};

// Print, copy, notes and calculations everywhere but on the triangle, which
// writes no page; never a graph.
const SubTopicRow<Machines> Rows[] = {
    {.title = "Moment of Force.", .buttons = MomentButtons},
    {.title = "Moments of Force in Equilibrium.", .buttons = EquilibriumButtons},
    {.title = "Torque.", .buttons = TorqueButtons},
    {.title = "Simple Lever Mechanical Advantage.", .buttons = LeverButtons},
    {.title = "The Inclined Plane.", .buttons = InclineButtons},
    {.title = "The Screw Jack.", .buttons = ScrewJackButtons},
    {.title = "Simple Dual Pulley.", .buttons = DualPulleyButtons},
    {.title = "Single Pulley Block and Tackle.", .buttons = SinglePulleyButtons},
    {.title = "Multiple Pulley Block and Tackle.", .buttons = MultiplePulleyButtons},
    {.title = "Simple Belt Drive.", .buttons = BeltButtons},
    {.title = "Gearing.", .buttons = GearingButtons},
    {.title = "Gear Train with Idler.", .buttons = IdlerButtons},
    {.title = "Compound Gear Train.", .buttons = CompoundButtons},
    {.title = "Resolution of Forces.", .buttons = ResolutionButtons},
    {.title = "Parallelogram Forces.", .buttons = ParallelogramButtons},
    {.title = "The Addition of Forces.", .buttons = AdditionButtons},
    {.title = "Triangle of Forces.", .buttons = TriangleButtons, .toolbarMask = toolbar::WithoutCalculations},
    {.title = "Polygon of Forces.", .buttons = PolygonButtons},
};

// Set by the longest tables, the addition and the polygon with five forces of two values each. A
// longer table needs a higher count here and a pair width that still fits the row.
constexpr int ValuePairCount = 10;

// Width of a value pair in twips: most sub-topics have room for wide pairs,
// the resolution's two long captions need wider ones and the five forces'
// ten pairs narrower ones.
int pairWidthTwips(int subTopic)
{
    // The resolution has two buttons, so even at this width its row takes about 4000 twips, less
    // than half of what the five forces need.
    if (subTopic == 13)
        return 2000;
    // Ten pairs of 1005 twips take about 10050, where the usual width would need 14550. The
    // triangle isn't listed because its six pairs at 1455 come to 8730, which is less than the ten
    // narrow ones.
    if (subTopic == 15 || subTopic == 17)
        return 1005;
    return 1455;
}

int pixels(int twips)
{
    // The conversion may give no value. Zero then stands in, so callers can calculate with a plain
    // int and the control in question merely has no width or offset.
    return platform::pixelsFromTwips(twips).value_or(0);
}

// The parallelogram, the addition and the polygon. The triangle and the resolution are force
// figures too, but have no sliders.
bool showsSliders(int subTopic)
{
    return subTopic == 14 || subTopic == 15 || subTopic == 17;
}

} // namespace

// The value pairs and the sliders are created once and reused by all sub-topics. The sliders have
// to exist before Proc_1 runs, because it uses both pointers without a check.
Machines::Machines()
    : ValueButtonForm(QStringLiteral("Machines"), Number, QStringLiteral("MACHINES"))
{
    createValuePairs(ValuePairCount);
    createSliders();
}

std::span<const SubTopicRow<Machines>> Machines::subTopicRows() const
{
    // The table has static lifetime, so the returned view stays valid. Its order defines the
    // sub-topic numbers: inserting or moving a row means renumbering every switch and comparison
    // on the sub-topic in this class.
    return Rows;
}

// The two shift sliders stand side by side in the drawing area's top left
// corner, which the force figures leave free: the caption strip has no room
// for them beside the value panel at the window's normal size.
void Machines::createSliders()
{
    const auto make = [this](const char* name, int leftTwips, int range, const QString& tip) {
        // The drawing area becomes the parent, so Qt deletes the slider along with it and places
        // it relative to that area's corner.
        auto* slider = new Slider(Picture1);
        slider->setObjectName(QString::fromLatin1(name));
        // Left, width and height are converted from twips, while the top edge is a plain 2 pixels.
        slider->setGeometry(pixels(leftTwips), 2, pixels(2415), pixels(255));
        // The range is symmetrical, so 0 is the centre and means no shift.
        slider->setMin(-range);
        slider->setMax(range);
        slider->setLargeChange(5);
        slider->setSmallChange(1);
        // The value is set before the handlers below are attached, so building a slider doesn't
        // start a redraw.
        slider->setValue(0);
        slider->setToolTip(tip);
        // Hidden until Proc_1 finds a sub-topic that uses the sliders.
        slider->hide();
        // Every change of a shift redraws at once, by mouse or keyboard.
        runHandler(slider, &Slider::changed, [this] { results(); });
        runHandler(slider, &Slider::scrolled, [this] { results(); });
        return slider;
    };
    // The first slider ends at 60 + 2415 = 2475 twips and the second starts at 2580, which leaves
    // a narrow gap. A wider slider means moving the second one too.
    Slider1 = make("Slider1", 60, 200, QStringLiteral("Horizontal shift"));
    Slider2 = make("Slider2", 2580, 150, QStringLiteral("Vertical shift"));
}

// Prepares the window for the chosen sub-topic. The changes made here come first and the base
// class runs last, so that it starts with centred sliders and value pairs already in place.
void Machines::Proc_1()
{
    const int sub = subTopic();
    {
        // Centring the sliders is part of the set-up, not a user's shift.
        const QSignalBlocker quiet1(Slider1);
        // Without the blockers, centring a moved slider could emit its change signal and call
        // results() halfway through the set-up, before the pairs are laid out. The inner block
        // ends their life straight after the two calls, so the user's next movement is heard
        // again.
        const QSignalBlocker quiet2(Slider2);
        Slider1->setValue(0);
        Slider2->setValue(0);
    }
    layValuePairs(sub);
    Slider1->setVisible(showsSliders(sub));
    Slider2->setVisible(showsSliders(sub));
    ValueButtonForm::Proc_1();
}

// Places all ten pairs, including those the sub-topic doesn't use, so none keeps a position from
// the previous sub-topic.
void Machines::layValuePairs(int subTopic)
{
    const int width = pixels(pairWidthTwips(subTopic));
    for (int index = 0; index < ValuePairCount; ++index) {
        // Stepping by one pixel less than the width makes neighbours share a border column instead
        // of showing a double line. At 15 twips to the pixel, 1455 twips are 97 pixels and the
        // pairs start at 8, 104 and 200; the narrow ones are 67 wide and the tenth starts at 8 +
        // 66 × 9 = 602.
        const int left = 8 + (width - 1) * index;
        // A pair without a button or label is passed over. Only the horizontal placing changes;
        // top and height stay as they were.
        if (CommandButton* button = SelectButton(index))
            button->setGeometry(left, button->y(), width, button->height());
        if (Label* label = InputLabel(index))
            label->setGeometry(left, label->y(), width, label->height());
    }
}

// Writes the starting values of one sub-topic. Because fields such as Load, Effort, DriverRpm and
// ForceA are shared, a case has to set every field its buttons show, or a value from another
// sub-topic could appear in its place. Defaults should also lie within the limits of the button
// tables.
void Machines::setDefaults(int subTopic)
{
    // The five forces are set every time; the triangle and the polygon then
    // write their own.
    ForceMagnitude[0] = 15;
    ForceMagnitude[1] = 28;
    ForceMagnitude[2] = 36;
    ForceMagnitude[3] = 20;
    ForceMagnitude[4] = 33;
    ForceAngle[0] = 48;
    ForceAngle[1] = 10;
    ForceAngle[2] = 210;
    ForceAngle[3] = 160;
    ForceAngle[4] = 320;

    // Sub-topic 15 has no case, because the five forces set above are already its defaults. Their
    // resultant comes to about 20.8 N.
    switch (subTopic) {
    case 0:
        MomentForce = 250;
        BarLength = 50;
        break;
    case 1:
        BeamLength = 480;
        DistanceD1 = 240;
        DistanceD2 = 140;
        ForceF1 = 10;
        LoadF2 = 48;
        break;
    case 2:
        // By the notes' rule of force × radius, A gives 60 × 30 = 1800, so 1800 / 60 = 30 N on the
        // larger pulley B holds the shaft still.
        PulleyForceA = 60;
        RadiusRa = 30;
        RadiusRb = 60;
        break;
    case 3:
        // With d2 twice d1, the balancing effort is half the downward force of the load.
        Load = 125;
        DistanceD1 = 100;
        DistanceD2 = 200;
        break;
    case 4:
        InclineLength = 500;
        // Has to stay within the 1 to 30 degrees of its button. At 20 degrees the 500 long slope
        // rises about 171, so holding the 256 N load takes about 87.6 N.
        InclineAngle = 20;
        Load = 256;
        break;
    case 5:
        // By the energy balance in the notes, one turn gives 2π × 30 × 25 of effort, about 4712,
        // and dividing by the pitch of 1.5 gives a load of about 3142 N.
        ThreadPitch = 1.5;
        HandleRadius = 30;
        Effort = 25;
        break;
    case 6:
        // With Load × Rb = Effort × Ra this gives 120000 × 25 / 50 = 60000 N of effort.
        Load = 120000;
        RadiusRa = 50;
        RadiusRb = 25;
        break;
    case 7: EffortMovement = 250; break;
    case 8:
        RopeCount = 4;
        Effort = 10000;
        break;
    case 9:
        // The driven pulley turns at 300 × 5 / 8 = 187.5 r.p.m.
        DriverRpm = 300;
        DriverDiameter = 5;
        DrivenDiameter = 8;
        break;
    case 10:
        GearDriverRpm = 120;
        GearDriverTeeth = 20;
        GearDrivenTeeth = 40;
        break;
    case 11:
        DriverRpm = 300;
        TrainDriverTeeth = 180;
        IdlerTeeth = 100;
        TrainDrivenTeeth = 130;
        break;
    case 12:
        DriverRpm = 120;
        TrainDriverTeeth = 25;
        IntermediateTeeth1 = 100;
        IntermediateTeeth2 = 50;
        TrainDrivenTeeth = 60;
        break;
    case 13:
        // The components give a resultant of √(150² + 50²), about 158.1 N.
        ForceA = 150;
        ForceB = 50;
        break;
    case 14:
        // The forces are 80 degrees apart, which gives a resultant of about 9.7 N.
        ForceA = 7.5;
        ForceAAngle = 20;
        ForceB = 5;
        ForceBAngle = 300;
        break;
    case 16:
        // Overwrites the elements the triangle's buttons show, 1 to 3. Elements 0 and 4 keep the
        // shared values from above. These three forces don't balance: about 12.4 N remain, so the
        // triangle starts open.
        ForceMagnitude[1] = 10;
        ForceMagnitude[2] = 20;
        ForceMagnitude[3] = 20;
        ForceAngle[1] = 90;
        ForceAngle[2] = 180;
        ForceAngle[3] = 300;
        break;
    // The braces are required, since the jump to the default label may not pass the initialisation
    // of the two arrays.
    case 17: {
        const double magnitudes[] = {70, 20, 90, 40, 50};
        const double angles[] = {90, 180, 210, 280, 330};
        for (int i = 0; i < 5; ++i) {
            ForceMagnitude[static_cast<size_t>(i)] = magnitudes[i];
            ForceAngle[static_cast<size_t>(i)] = angles[i];
        }
        break;
    }
    default: break;
    }
}

int16_t Machines::drawingOffset(int subTopic) const
{
    // Everything from 13 on is a force figure and gets no offset. The comparison relies on the
    // machines coming before the forces in the table of rows.
    return subTopic >= 13 ? 0 : 60;
}

// Picks the drawing by the sub-topic's number, so the cases have to follow the order of the table
// of rows. A number outside 0 to 17 draws nothing.
void Machines::drawSubTopic(int subTopic)
{
    // The belt drive and the gear trains draw unscaled.
    TextScaleY = (subTopic == 9 || subTopic == 11 || subTopic == 12) ? 1.0 : 1.28;
    switch (subTopic) {
    case 0: DrawMomentOfForce(); break;
    case 1: DrawMomentsInEquilibrium(); break;
    case 2: DrawTorque(); break;
    case 3: sub3(); break;
    case 4: DrawInclinedPlane(); break;
    case 5: DrawScrewJack(); break;
    case 6: DrawDualPulley(); break;
    case 7: DrawSinglePulleyBlock(); break;
    case 8: DrawMultiplePulleyBlock(); break;
    case 9: DrawBeltDrive(); break;
    case 10: DrawGearing(); break;
    case 11: DrawGearTrainWithIdler(); break;
    case 12: DrawCompoundGearTrain(); break;
    case 13: DrawResolutionOfForces(); break;
    case 14: DrawParallelogramOfForces(); break;
    case 15: DrawAdditionOfForces(); break;
    case 16: DrawTriangleOfForces(); break;
    case 17: DrawPolygonOfForces(); break;
    default: break;
    }
    // Puts the usual text scale back, so that nothing drawn afterwards inherits the 1.0 of the
    // belt drive or the gear trains. A case that returned early would skip this.
    TextScaleY = 1.28;
}

// Gives the note paragraphs of a sub-topic, one list entry per paragraph. The texts refer to
// button captions, to default values and to the previous or next topic, so a change to any of
// these may need new wording here.
QStringList Machines::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        // The adjacent literals are joined into one string at compile time, so each piece has to
        // end with the space before the next word.
        return {QStringLiteral("The moment of a force is the product of the force and its distance from a given point. "
                               "It measures the power of the force to cause rotation about that point, and is "
                               "stated in newton-metres (N m) or newton-centimetres (N cm)."),
                QStringLiteral("Here the bar is fixed at one end, so the turning moment exists whether or not the bar "
                               "can actually turn. The force always acts at 90\u00B0 (perpendicular) to the line from "
                               "the fixed point to the point where the force is applied.")};
    case 1:
        return {QStringLiteral("A system is at rest, in equilibrium, when the clockwise and anticlockwise moments "
                               "balance: the resultant force is zero and nothing turns about the pivot."),
                QStringLiteral("Balance needs equal algebraic sums on both sides of the pivot, as the formulae show. "
                               "The moment [F2 \u00D7 d2] adds to the moment [F1 \u00D7 d1], both turning the bar "
                               "clockwise."),
                QStringLiteral("That combined action is opposed by F3 and its distance from the pivot. Try this: set "
                               "d2 to zero and F1 to half the load, then increase d2 a little and reduce d1 by the "
                               "same amount to bring the bar back into equilibrium."),
                QStringLiteral("The lengths of bar outside F1 and F3 are ignored here. In practice the weight of the "
                               "bar, and of those extra lengths, would also have to be counted.")};
    case 2:
        return {QStringLiteral("Torque is the turning moment of a wheel, measured in newton-metres (N m): the power "
                               "needed to overcome resistance to motion. It is the force applied at a tangent "
                               "multiplied by the radius of the shaft, pulley or wheel."),
                QStringLiteral("A shaft need not turn under torque when an opposing torque, such as friction, is "
                               "present. When the tension on pulley B slightly exceeds the continuous torque on A the "
                               "shaft turns clockwise; in the opposite case it turns anticlockwise."),
                QStringLiteral("The aim is equilibrium, a stationary shaft. Start with equal pulley diameters (radius "
                               "\u00D7 2) and equal opposing forces; then enlarge one pulley and see how the force "
                               "needed to overcome the torque on the other falls."),
                QStringLiteral("Think of one force as a vehicle's brakes: how much torque must the engine deliver "
                               "before the vehicle starts to move?")};
    case 3:
        return {QStringLiteral("This is a leverage problem: the weight of a load presses down one end of a beam, and "
                               "we find the force that balances it for different fulcrum positions, that is the "
                               "ratio of the forces either side of the fulcrum."),
                QStringLiteral("First convert the load's mass into its downward force, as in the weight topic; then, "
                               "by moments, multiply it by d1 and find the effort needed at the other end of the "
                               "beam."),
                QStringLiteral("Once the balancing force is known, the mechanical advantage depends only on the ratio "
                               "of the distances d1 and d2."),
                QStringLiteral("These are parallel forces: load and effort both act downward and try to bend the "
                               "beam, so the fulcrum must push up with a force equal to their sum.")};
    case 4:
        return {QStringLiteral("The inclined plane shows the forces on a mass resting on a slope. A ball or roller "
                               "is used instead of a block so that friction can be ignored."),
                QStringLiteral("The ball's weight (its mass times gravity) acts downward and it tries to roll back "
                               "down the slope; the effort needed to hold it is calculated. All the values are in a "
                               "linear relationship, so a heavier object or a steeper incline raises the effort in "
                               "proportion."),
                QStringLiteral("The mechanical advantage does not depend on the object: it is the length of the "
                               "incline divided by the height to be raised. Its reciprocal, a fraction, is often "
                               "more useful."),
                QStringLiteral("As in the other machines, the equation balances 'effort \u00D7 distance the load is "
                               "moved' against 'load \u00D7 distance lifted': the energy spent as effort equals the "
                               "energy absorbed by the load.")};
    case 5:
        return {QStringLiteral("The screw jack is an inclined plane wrapped round a screw: the thread pitch is the "
                               "vertical distance travelled, and the circumference of the handle's swing is the "
                               "length of the incline."),
                QStringLiteral("The example finds the load that can be lifted for a given thread pitch, handle radius "
                               "(the length of the handle) and applied effort."),
                QStringLiteral("Further turns repeat the same effort for each revolution and only raise the load "
                               "higher; the load that can be lifted does not change, so the number of threads does "
                               "not matter. Only when friction is considered does the thread in contact with the nut "
                               "become significant."),
                QStringLiteral("In balance, the energy used as effort in turning the handle once equals the energy "
                               "absorbed by the load in rising through one thread pitch.")};
    case 6:
        return {QStringLiteral("The dual pulley is a variation of the lever principle, and leads on to the block and "
                               "tackle, which reduces the effort needed to lift heavy weights."),
                QStringLiteral("Two pulleys are fixed on one shaft. The load rope passes clockwise around pulley Rb "
                               "and a separate rope around Ra in the opposite direction, so load and effort oppose "
                               "each other."),
                QStringLiteral("The two opposing distances are the radii of the pulleys: the effort follows from the "
                               "load and the ratio of the radii."),
                QStringLiteral("The pulleys balance when 'Load \u00D7 Rb' equals 'Effort \u00D7 Ra'. A larger "
                               "effective effort raises the load; a larger effective load lowers it.")};
    case 7:
        return {QStringLiteral("A single pulley carries the load on a rope that is fixed at one end, while the other "
                               "end is pulled up and down by a variable amount."),
                QStringLiteral("Pulling the rope raises the load by half the movement of the effort. This relation is "
                               "the Velocity Ratio, which with one pair of ropes is always two."),
                QStringLiteral("The load's downward force is shared equally between the two ropes."),
                QStringLiteral("The next topic raises the mechanical advantage further with a block and tackle of "
                               "more than one pulley.")};
    case 8:
        return {QStringLiteral("A block and tackle uses many pulleys and ropes: the more ropes support the lower "
                               "block, the greater the mechanical advantage."),
                QStringLiteral("A motor-driven drum usually supplies the effort, because the lift is [the amount the "
                               "effort moves] \u00F7 [the number of ropes], so the rope that is pulled can become very "
                               "long. This is the Velocity Ratio of the previous topic.")};
    case 9:
        return {QStringLiteral("A flat belt drive is calculated from the ratio of the two pulley diameters. Both "
                               "pulleys turn the same way, unlike meshed gears, and belts carry power over longer "
                               "distances than gear trains."),
                QStringLiteral("The driven speed relates to the driver speed by the ratio of the diameters. Either "
                               "wheel can be the driver, and a larger pulley can drive a smaller one."),
                QStringLiteral("Driven speed = the diameter ratio \u00D7 the driver speed. Speeds vary, while the "
                               "diameters are usually fixed."),
                QStringLiteral("The belt's contact with a pulley, and so its grip, changes with the difference in "
                               "pulley sizes; equal diameters give equal contact. Jockey wheels can press the belt "
                               "further around the smaller wheel without changing the calculation.")};
    case 10:
        // The last paragraph depends on the defaults: 20 teeth driving 40 turn 120 r.p.m. into 60,
        // hence two turns for one. Other default teeth would make the sentence wrong.
        return {QStringLiteral("Two gear wheels mesh: the driver (the effort) and the driven wheel (the load). A gear "
                               "wheel is measured by its number of teeth."),
                QStringLiteral("Meshed wheels form a gear train of any length, and the direction of turning reverses "
                               "at each mesh. Idler wheels reverse the direction on purpose without changing the "
                               "relation between driver and driven."),
                QStringLiteral("The teeth should be the same size on both wheels, and are shaped so that contact "
                               "passes smoothly from tooth to tooth with little vibration. A small gear driving a "
                               "larger one lowers the speed and raises the turning force transferred; a large driver "
                               "makes the driven wheel turn faster with less turning force."),
                QStringLiteral("The velocity ratio is the turning distance of the driver (effort) \u00F7 the turning "
                               "distance of the driven gear (load). Its reciprocal is the revolutions ratio: with the "
                               "defaults the driver turns twice for one turn of the driven gear, as the speed "
                               "calculation shows.")};
    case 11:
        // The proof in numbers, with the defaults: 300 × 180 / 100 = 540 r.p.m. at the idler, then
        // 540 × 100 / 130, about 415.4. Going straight from driver to driven, 300 × 180 / 130
        // gives the same, because the idler's teeth cancel out.
        return {QStringLiteral("An idler gear does not change the ratio between driver and driven; it cancels the "
                               "reversal of direction that meshing causes. The drawing uses a simplified form of "
                               "gear wheel."),
                QStringLiteral("To prove this, treat the train as two pairs: first with the idler as the driven "
                               "wheel, then with the idler as the driver. The output speed is the same."),
                QStringLiteral("An even number of wheels reverses the direction of the output, an odd number restores "
                               "it. Idlers also fill the gap between driver and driven."),
                QStringLiteral("Other gear forms include bevel gears, which turn the transmission through 90\u00B0, a "
                               "driver engaging a toothed rack, worm gears and gears with helical teeth.")};
    case 12:
        // With the defaults I1 turns at 120 × 25 / 100 = 30 r.p.m., I2 shares that speed, and the
        // last gear turns at 30 × 50 / 60 = 25. Unlike an idler's, the teeth of I1 and I2 don't
        // cancel, as they are different wheels.
        return {QStringLiteral("In a compound gear train two gears are keyed on one shaft, labelled I1 and I2 "
                               "(intermediate); they turn in the same direction at the same speed."),
                QStringLiteral("All the intermediate gears enter the calculation: there are two pairs of gears, with "
                               "I1's speed driving I2 as the driver of the final gear. The final speed in r.p.m. "
                               "follows from the product of the two pairs' ratios."),
                QStringLiteral("Input and output shafts turn the same way; an idler would reverse the output without "
                               "changing the final speed.")};
    case 13:
        return {QStringLiteral("A force acting at a point can be resolved into vertical and horizontal components, "
                               "and from the components the resultant is found. In general the two forces may be at "
                               "any angle, as the next topic shows."),
                QStringLiteral("With the two forces at 90\u00B0 to each other, the resultant acting on the object, "
                               "its magnitude and its direction, follows from Pythagoras' theorem."),
                QStringLiteral("This leads to frameworks: rods or bars bolted or riveted together into a stronger "
                               "frame."),
                QStringLiteral("Examples are roof trusses, a crane jib and the spokes of a wheel; a vehicle "
                               "suspension is a more complex case.")};
    case 14:
        return {QStringLiteral("Two forces acting on a point but not in one line combine by the parallelogram of "
                               "forces, which uses both their magnitudes and their angles."),
                QStringLiteral("A pull on one side of an object equals the same push from the other side, as a "
                               "wheelbarrow may be pushed or pulled."),
                QStringLiteral("The two forces are two sides of a parallelogram; its diagonal is the resultant in "
                               "magnitude and direction. Drawn accurately to scale, the vectors can be measured."),
                QStringLiteral("Forces pulling the same way add; opposed forces subtract, and the object moves "
                               "towards the stronger. Try entering two equal forces at equal angles, then change one "
                               "of the angles.")};
    case 15:
        // The experiment at the end works out at about 4.85 times one force, in the direction of
        // 30 degrees, the middle of the five angles.
        return {QStringLiteral("The forces on a point of a structure can come from many directions; five are used "
                               "here to show how the resultant, or the equilibrium, is calculated."),
                QStringLiteral("Sum the vertical and the horizontal components, and compute the resultant from the "
                               "two sums. Measure all directions from the same reference, ideally the horizontal."),
                QStringLiteral("The equilibrant, equal and opposite to the resultant, is also shown. In a structure "
                               "the forces must balance, or it tends to move towards the resultant."),
                QStringLiteral("Forces in one plane are coplanar and meet at the point of concurrence. Try this: make "
                               "all the forces equal, start F1 at 10\u00B0 and increase each next angle by 10\u00B0: "
                               "the resultant becomes almost five times larger in that direction, shown by the "
                               "longer vector.")};
    case 16:
        return {QStringLiteral("From three forces at the point of concurrence a triangle is drawn whose sides are the "
                               "magnitudes of the forces and whose angles are their directions."),
                QStringLiteral("A closed triangle means equilibrium: the object stays still. Try making all the "
                               "forces equal and spacing them 120\u00B0 apart."),
                QStringLiteral("Equilibrium is ideal in theory but not always reached in practice, where a structure "
                               "may need counterbalancing. A perfectly designed structure needs less material, or is "
                               "stronger for its size."),
                QStringLiteral("The calculations of the previous topics apply; or, graphically, the red dotted line "
                               "can be measured and an equal and opposite force applied to close the triangle.")};
    case 17:
        // With the defaults the polygon stays open by about 61.9 N. Setting F5 to about 92.1 N at
        // 9 degrees closes it, which is the exercise in the last paragraph; new defaults in
        // setDefaults change that answer.
        return {QStringLiteral("The polygon of forces extends the triangle of forces: four or more coplanar forces "
                               "at a point that are in equilibrium form a closed polygon."),
                QStringLiteral("Forces that are not in equilibrium leave the polygon open; the force needed for "
                               "equilibrium is the vector, shown dotted, that closes it."),
                QStringLiteral("Some arrangements do not give a neat polygon, depending on the angles between "
                               "adjacent forces; the aim is still to make the resultant as small as possible."),
                QStringLiteral("With the default values, adjust the size and direction of F5 to close the polygon.")};
    // A number without a case gives an empty list. Every row of the table has its own case now,
    // and a new row needs one to have notes.
    default: return {};
    }
}
