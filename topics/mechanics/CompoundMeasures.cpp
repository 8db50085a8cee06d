/*
 * Sets up a window of six sub-topics, three on density and three on speed, that each work one
 * quantity from two typed values. A table ties the entry buttons to the value fields, and
 * setDefaults() fills those fields with starting figures. results() clears the graph window's
 * picture before the base class redraws, and drawSubTopic() takes the finished texts from sheet()
 * and hands them to drawSheet(). The sub-topic number, 0 to 5, links the button table, the sheets
 * and the notes, so all three must keep the same order.
 */
#include "topics/mechanics/CompoundMeasures.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/SubTopicRow.h"

namespace {

constexpr int16_t Number = formNumberOf("CompoundMeasures");

using Button = ValueButton<CompoundMeasures>;
using CM = CompoundMeasures;

// A mass, volume, density, distance, time or speed below zero has no
// meaning in these formulas (the entry window offers no sign key for them):
// every value is taken as its magnitude, without a limit.
const Button Density[] = {
    {"Mass", &CM::DensityMass, &valueKinds::Weight, {}, Entry::Magnitude},
    {"Volume", &CM::DensityVolume, &valueKinds::Volume, {}, Entry::Magnitude}};
// The two values stand in the order sheet() prints them. Each sub-topic binds fields of its own,
// so a volume typed under Density leaves the volume under Mass as it was.
const Button Mass[] = {
    {"Density", &CM::MassDensity, &valueKinds::Density, {}, Entry::Magnitude},
    {"Volume", &CM::MassVolume, &valueKinds::Volume, {}, Entry::Magnitude}};
const Button VolumeButtons[] = {
    {"Mass", &CM::VolumeMass, &valueKinds::Weight, {}, Entry::Magnitude},
    {"Density", &CM::VolumeDensity, &valueKinds::Density, {}, Entry::Magnitude}};
// Times are held in seconds and distances in miles; sheet() divides the seconds by 3600 before it
// works with miles per hour.
const Button Speed[] = {
    {"Distance", &CM::SpeedDistance, &valueKinds::Distance, {}, Entry::Magnitude},
    {"Time", &CM::SpeedTime, &valueKinds::Time, {}, Entry::Magnitude}};
const Button Distance[] = {
    {"Speed", &CM::DistanceSpeed, &valueKinds::Speed, {}, Entry::Magnitude},
    {"Time", &CM::DistanceTime, &valueKinds::Time, {}, Entry::Magnitude}};
const Button Time[] = {
    {"Distance", &CM::TimeDistance, &valueKinds::Distance, {}, Entry::Magnitude},
    {"Speed", &CM::TimeSpeed, &valueKinds::Speed, {}, Entry::Magnitude}};

constexpr ActionCaptions EditorButton = {"Equation Editor"};

// The position of a row is its sub-topic number: 0 to 2 are the density group, 3 to 5 the speed
// group. Moving a row means moving its case in sheet(), its style and its range in notes() as
// well.
const SubTopicRow<CompoundMeasures> Rows[] = {
    {.title = "Density.", .buttons = Density, .triggers = EditorButton},
    {.title = "Mass.", .buttons = Mass, .triggers = EditorButton},
    {.title = "Volume.", .buttons = VolumeButtons, .triggers = EditorButton},
    {.title = "Speed.", .buttons = Speed, .triggers = EditorButton},
    {.title = "Distance.", .buttons = Distance, .triggers = EditorButton},
    {.title = "Time.", .buttons = Time, .triggers = EditorButton},
};

} // namespace

CompoundMeasures::CompoundMeasures()
    : ValueButtonForm(QStringLiteral("CompoundMeasures"), Number, QStringLiteral("COMPOUND MEASURES"))
{
    // Room for more than a row uses here: a row has two values and one action button.
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<CompoundMeasures>> CompoundMeasures::subTopicRows() const
{
    return Rows;
}

// Resets all twelve values whichever sub-topic is set up, so figures typed in another sub-topic
// are lost too. The numbers repeat the member initialisers in the class and must be changed
// together with them. With them Density gives 70 / 35 = 2 and Mass gives 15.36 × 12.5 = 192.
void CompoundMeasures::setDefaults(int /*subTopic*/)
{
    DensityMass = 70;
    DensityVolume = 35;
    MassDensity = 15.36;
    MassVolume = 12.5;
    VolumeMass = 19.55;
    VolumeDensity = 23.36;
    SpeedDistance = 125;
    SpeedTime = 12560;
    DistanceSpeed = 65;
    DistanceTime = 2500;
    TimeDistance = 560;
    TimeSpeed = 55;
}

// Every set-up starts without the graph window; the redraws load it again,
// hidden, with its strip cleared.
void CompoundMeasures::Proc_1()
{
    shell::closeWindow(QStringLiteral("Plotform"));
    ValueButtonForm::Proc_1();
}

void CompoundMeasures::results()
{
    // A redraw that arrives after the unload must stop here, before referWindow() can load the
    // graph window again for a form that is gone.
    if (m_unloaded)
        return;
    // The cast gives null when the window is not a Plotform, and the clearing is then skipped
    // while the redraw still goes on.
    if (auto* graph = dynamic_cast<Plotform*>(shell::referWindow(QStringLiteral("Plotform")))) {
        if (graph->Picture1)
            graph->Picture1->cls();
    }
    ValueButtonForm::results();
}

void CompoundMeasures::onUnload()
{
    // Set before the base class unloads, so that a redraw reached from there already returns at
    // once.
    m_unloaded = true;
    ValueButtonForm::onUnload();
}

void CompoundMeasures::drawSubTopic(int subTopic)
{
    // A sub-topic without a sheet draws nothing.
    if (const std::optional<Sheet> shown = sheet(subTopic))
        drawSheet(*shown);
}

// Every action button opens the equation editor, in front; the drawing stays
// as it is.
void CompoundMeasures::triggerPressed(int /*index*/)
{
    shell::showWindow(QStringLiteral("EquationEditor"));
    shell::bringWindowToFront(QStringLiteral("EquationEditor"));
}

QStringList CompoundMeasures::notes(int subTopic) const
{
    // The three density sub-topics share one set of notes, as their formulas come from one
    // triangle.
    if (subTopic >= 0 && subTopic <= 2) {
        return {
            QStringLiteral("Compound measures combine two or more variables. Cover the quantity you want in the "
                           "formula triangle and the two that remain show the formula to use."),
            QStringLiteral("Density is the mass contained in a volume: how heavy an object of a given size is. A "
                           "block of lead is far heavier than a block of plastic of the same size. Density is "
                           "measured in grams per centimetre cubed (g/cm\u00B3) and is found by dividing the mass "
                           "by the volume."),
            QStringLiteral("Mass is the quantity of matter in an object, usually called its weight, measured in "
                           "grams. It is the product of the density and the volume."),
            QStringLiteral("Volume is the space an object occupies, in cubic centimetres. It is found by dividing "
                           "the mass by the density."),
        };
    }
    if (subTopic >= 3 && subTopic <= 5) {
        return {
            QStringLiteral("Compound measures combine two or more variables. Cover the result you want in the "
                           "formula triangle and the two that remain give the formula to use."),
            QStringLiteral("Speed is the rate of travel, in miles per hour (mph) or kilometres per hour (kph). "
                           "The average speed is found by dividing the distance travelled by the time taken."),
            QStringLiteral("Distance is the length covered, here in miles. It is the product of the speed and the "
                           "time."),
            QStringLiteral("Time is the whole period of the movement. It is found by dividing the distance by the "
                           "speed."),
        };
    }
    // A number outside 0 to 5 has no notes, just as it has no sheet.
    return {};
}
