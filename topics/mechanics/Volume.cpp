/*
 * Defines the Volume window's behaviour: five tables of input buttons, the rows that list its
 * sub-topics, and the overrides that reset, draw and explain each solid. A sub-topic's index is
 * its position in Rows, and drawSubTopic and notes switch on that same index. The buttons point at
 * the public length fields, which setDefaults fills and the Draw... methods read. Some fields
 * serve more than one solid, so a table, a default and a drawing have to be changed together.
 */
#include "topics/mechanics/Volume.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "shell/LateBinding.h"
#include "shell/SubTopicRow.h"

namespace {

// Worked out at compile time from the form name; the constructor passes the same name as text, so
// the two must stay equal.
constexpr int16_t Number = formNumberOf("Volume");

using Button = ValueButton<Volume>;

// Every length is taken as its magnitude and limited to 99cm.
constexpr std::array<RangeRule, 3> UpTo99 = {atMost(99)};

const Button Cylinder[] = {
    {"radius", &Volume::RadiusValue, &valueKinds::Length, UpTo99, Entry::Magnitude},
    {"length", &Volume::LengthValue, &valueKinds::Length, UpTo99, Entry::Magnitude}};
// One button feeds both the base and the height of the triangle, so the end area is BaseValue
// squared over 2: a base of 5 gives 12.5.
const Button Prism[] = {
    {"base/height", &Volume::BaseValue, &valueKinds::Length, UpTo99, Entry::Magnitude},
    {"length", &Volume::LengthValue, &valueKinds::Length, UpTo99, Entry::Magnitude}};
const Button Pyramid[] = {
    {"base", &Volume::BaseValue, &valueKinds::Length, UpTo99, Entry::Magnitude},
    {"height", &Volume::HeightValue, &valueKinds::Length, UpTo99, Entry::Magnitude}};
const Button Cone[] = {
    {"radius", &Volume::RadiusValue, &valueKinds::Length, UpTo99, Entry::Magnitude},
    {"height", &Volume::HeightValue, &valueKinds::Length, UpTo99, Entry::Magnitude}};
// The diameter is entered, and DrawSphereVolume halves it before cubing: 75 gives a radius of
// 37.5.
const Button Sphere[] = {
    {"Diameter", &Volume::DiameterValue, &valueKinds::Length, UpTo99, Entry::Magnitude}};

constexpr ActionCaptions EditorButton = {"Equation Editor"};

// The order is significant: moving or inserting a row means renumbering the cases in drawSubTopic
// and notes.
const SubTopicRow<Volume> Rows[] = {
    {.title = "Cylinder Volume.", .buttons = Cylinder, .triggers = EditorButton},
    {.title = "Triangular Prism Volume.", .buttons = Prism, .triggers = EditorButton},
    {.title = "Pyramid Volume.", .buttons = Pyramid, .triggers = EditorButton},
    {.title = "Cone Volume.", .buttons = Cone, .triggers = EditorButton},
    {.title = "Sphere Volume.", .buttons = Sphere, .triggers = EditorButton},
};

} // namespace

Volume::Volume()
    : ValueButtonForm(QStringLiteral("Volume"), Number, QStringLiteral("VOLUME"))
{
    createValuePairs(4);
    createTriggers(3);
}

// The span refers to the file's static table, so it stays valid after the return.
std::span<const SubTopicRow<Volume>> Volume::subTopicRows() const
{
    return Rows;
}

// Sets all five lengths whichever sub-topic is chosen, because solids share them: RadiusValue
// serves cylinder and cone, LengthValue cylinder and prism. The values match the initialisers in
// the class.
void Volume::setDefaults(int /*subTopic*/)
{
    RadiusValue = 2.5;
    LengthValue = 4;
    BaseValue = 5;
    HeightValue = 10;
    DiameterValue = 75;
}

// The cylinder is drawn at the frame's vertical scale of 1.28, the other
// solids at 1; the frame's scale is put back afterwards.
void Volume::drawSubTopic(int subTopic)
{
    // TextScaleY is shared state, so it is saved before the change. DrawCylinderVolume divides its
    // drawn length by it, which is why case 0 keeps the frame's value.
    const double frameScale = TextScaleY;
    if (subTopic != 0)
        TextScaleY = 1;
    switch (subTopic) {
    case 0: DrawCylinderVolume(); break;
    case 1: DrawPrismVolume(); break;
    case 2: DrawPyramidVolume(); break;
    case 3: DrawConeVolume(); break;
    case 4: DrawSphereVolume(); break;
    default: break;
    }
    // Reached from every case, including an unknown index that draws nothing; a return added
    // inside the switch would leave the scale at 1.
    TextScaleY = frameScale;
}

// Every action button opens the equation editor, in front; the drawing stays
// as it is.
void Volume::triggerPressed(int /*index*/)
{
    shell::showWindow(QStringLiteral("EquationEditor"));
    shell::bringWindowToFront(QStringLiteral("EquationEditor"));
}

QStringList Volume::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("The volume of a solid is the space it occupies. It is measured in three dimensions: "
                           "length, width and height."),
            QStringLiteral("To find the volume of a cylinder, work out the surface area of one end and multiply "
                           "it by the length. With the dimensions in centimetres the result is in cubic "
                           "centimetres (cm\u00B3)."),
            QStringLiteral("Knowing the volume helps to estimate how many items will fit into a container of "
                           "known size. Treat the answer only as a guide: some space is always left between "
                           "the items."),
        };
    // With the defaults, 5 × 5 / 2 × 4 = 50 cubic centimetres, half of the 100 of the box.
    case 1:
        return {
            QStringLiteral("A triangular prism has a triangular cross-section that runs unchanged along its "
                           "length."),
            QStringLiteral("Its volume is the area of the triangle times the length. That is the same as the "
                           "volume of a rectangular box of the same base, height and length, divided by two."),
        };
    case 2:
        return {
            QStringLiteral("The volume of a pyramid is always one third of the volume of a cube or rectangular "
                           "solid with the same base and height."),
            QStringLiteral("So multiply the area of the base by the vertical height and divide by three. The "
                           "result is in cubic units, such as cm\u00B3."),
        };
    case 3:
        return {
            QStringLiteral("The volume of a cone is always one third of the volume of a cylinder with the same "
                           "base radius and vertical height."),
        };
    case 4:
        return {
            QStringLiteral("A sphere is a complex shape: every point of its surface is the same distance from "
                           "its centre."),
            QStringLiteral("A net diagram of a sphere would be hard to draw accurately, so its volume is found "
                           "from the formula: four thirds times pi times the radius cubed."),
            QStringLiteral("For any irregular shape the displacement of a liquid can be used instead of a "
                           "formula."),
            QStringLiteral("Fill a container of known volume with liquid, put the object in, then remove it and "
                           "measure the liquid left. Subtracting that from the container's volume confirms the "
                           "volume of the object."),
        };
    // An index without a row gives an empty list.
    default:
        return {};
    }
}
