/*
 * Sets up a window that teaches the PN junction diode in five sub-topics and supplies its value
 * buttons, defaults, action button, drawing dispatch and notes. Rows, setDefaults, drawSubTopic
 * and notes are all keyed by the SubTopic numbers, so they have to change together. DiodeVoltage,
 * DiodeCurrent and DiodeResistance are shared by the sub-topics: setDefaults seeds them, the
 * buttons change them, and the drawing methods work out the remaining ones while they draw.
 * ForwardBiased stands apart from this, since setDefaults leaves it alone and a press on the
 * action button flips it.
 */
#include "topics/electrical/DiodeTheory.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/SingleSteps.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"

#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("DiodeTheory");

// The values double as positions: Rows lists its entries in this same order, so inserting or
// moving a sub-topic means editing both.
enum SubTopic {
    Characteristics = 0,
    SimpleCircuit = 1,
    ForwardBiasedJunction = 2,
    ReverseBiasedJunction = 3,
    ForwardResistance = 4,
};

// The bias voltage every set-up starts from, and the forward resistance
// point's defaults.
constexpr double DefaultBias = 0.0005;
// The default point gives 0.64 V / 0.003 A, about 213 ohms. On the graph paper it lands at x = 70
// + 500 * 0.64 = 390 and y = 380 - 20000 * 0.003 = 320.
constexpr double PointVoltage = 0.64;
constexpr double PointCurrent = 0.003;

// Limits of the entered values (magnitudes).
constexpr double ForwardBiasLimit = 2;
// At 50 V the reverse model is well past its last step at 41 V, so the full range shows both the
// leakage and the breakdown current.
constexpr double ReverseBiasLimit = 50;
// 0.9 V is the right-hand end of the graph paper: 70 + 500 * 0.9 = 520. A larger limit would let
// the point leave the grid.
constexpr double PointVoltageLimit = 0.9;
// 15 mA puts the point at y = 380 - 300 = 80, still below the top of the grid at y = 20.
constexpr double PointCurrentLimit = 0.015;

using namespace valueKinds;
using Button = ValueButton<DiodeTheory>;
using T = DiodeTheory;

// The bias voltages are magnitudes, and so is the point's current: the
// point lies on the forward characteristic, whose voltage is positive too.
// A number beyond the single range leaves the value as it was.
const Button Forward[] = {
    {"Forward Bias", &T::DiodeVoltage, &PositiveVoltage, {atMost(ForwardBiasLimit)}, Entry::Magnitude}};
// Forward and Reverse write the same DiodeVoltage under different limits. A reverse bias of 50 V
// would be out of range for the forward junction, which is why setDefaults restores the voltage
// for either one.
const Button Reverse[] = {
    {"Reverse Bias", &T::DiodeVoltage, &PositiveVoltage, {atMost(ReverseBiasLimit)}, Entry::Magnitude}};
// Here the current is an input, whereas the biased junctions overwrite DiodeCurrent with a result
// of their own.
const Button Point[] = {{"V", &T::DiodeVoltage, &PositiveVoltage, {atMost(PointVoltageLimit)}},
                        {"I", &T::DiodeCurrent, &Current, {atMost(PointCurrentLimit)}, Entry::Magnitude}};

// Print, copy and notes; the biased junctions and the forward resistance
// add the calculations.
const SubTopicRow<DiodeTheory> Rows[] = {
    {.title = "The PN Junction Diode Characteristics.", .toolbarMask = toolbar::WithoutCalculations},
    {.title = "Simple Diode Circuit.", .toolbarMask = toolbar::WithoutCalculations},
    {.title = "Forward Biased PN Junction.", .buttons = Forward},
    {.title = "Reverse Biased PN Junction.", .buttons = Reverse},
    {.title = "Finding the Diode Forward Resistance.", .buttons = Point},
};

// The action button names the bias a click switches to.
QString biasButtonCaption(int16_t forwardBiased)
{
    // Any value other than 0 counts as forward, so -1 gives "Reverse Biased".
    // DrawSimpleDiodeCircuit sets the same caption by the same test, and the two wordings must
    // stay equal.
    return forwardBiased != 0 ? QStringLiteral("Reverse Biased") : QStringLiteral("Forward Biased");
}

} // namespace

DiodeTheory::DiodeTheory() : ValueButtonForm(QStringLiteral("DiodeTheory"), Number, QStringLiteral("DIODE THEORY"))
{
    // Two pairs cover the longest button table, Point with its V and I; the bias tables need one.
    createValuePairs(2);
    createTriggers(3);
}

// The circuit is forward biased only once the load's own set-up has drawn.
void DiodeTheory::onLoad()
{
    // This runs while ForwardBiased is still 0. Setting -1 before it would let the load's set-up
    // see a forward biased circuit.
    TopicForm::onLoad();
    ForwardBiased = -1;
}

// ---- Sub-topics -------------------------------------------------------------

std::span<const SubTopicRow<DiodeTheory>> DiodeTheory::subTopicRows() const
{
    // The returned span only refers to Rows and does not own it. That holds because Rows has
    // static storage; a local array would leave the span dangling.
    return Rows;
}

SubTopicSetup DiodeTheory::subTopicSetup(int subTopic) const
{
    SubTopicSetup setup = ValueButtonForm::subTopicSetup(subTopic);
    // The simple circuit's button names the bias a press switches to.
    if (subTopic == SimpleCircuit)
        setup.triggerCaptions = {biasButtonCaption(ForwardBiased)};
    // The caption is taken from ForwardBiased at the time of the call, so coming back to the
    // circuit shows the direction last chosen.
    return setup;
}

// The panel's visibility is set on every call, not just hidden for the characteristic, so that it
// comes back when another sub-topic follows.
void DiodeTheory::setDefaults(int subTopic)
{
    DiodeVoltage = DefaultBias;
    // The point's voltage replaces the bias just assigned. DiodeCurrent needs a default only here,
    // because the junction drawings compute it from the voltage.
    if (subTopic == ForwardResistance) {
        DiodeVoltage = PointVoltage;
        DiodeCurrent = PointCurrent;
    }
    // The characteristic has neither values nor actions: no value panel.
    Panel3D1->setVisible(subTopic != Characteristics);
}

// The index can be ignored because the simple circuit is the one sub-topic given a trigger caption
// here.
void DiodeTheory::triggerPressed(int /*index*/)
{
    // Toggles between -1 and 0. The flip has to precede results(), so that whatever follows from
    // that call reads the new direction.
    ForwardBiased = ForwardBiased != 0 ? 0 : -1;
    results();
}

// Drawing is also where results are worked out: the junction and resistance methods store into the
// value fields, so those fields match the inputs only after a draw.
void DiodeTheory::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case Characteristics: DrawJunctionCharacteristics(); break;
    case SimpleCircuit: DrawSimpleDiodeCircuit(); break;
    // Below 0.6 V the resistance is exp(1 - v) to the tenth power plus 100, about 22 kilohms at
    // the default 0.0005 V. From 0.6 V it is a flat 60 ohms, so 0.6 V drives 10 mA.
    case ForwardBiasedJunction: DrawForwardBiasedJunction(); break;
    // The current is a fixed 0.00000001 A below 41 V and 0.1 A from there on, and the resistance
    // follows from it: 40 V gives 4000 megohms, 50 V gives 500 ohms.
    case ReverseBiasedJunction: DrawReverseBiasedJunction(); break;
    case ForwardResistance:
        // The graph paper is drawn unstretched; the window's scale returns
        // afterwards.
        TextScaleY = 1;
        DrawDiodeForwardResistance();
        // The scale is written back as a fixed number rather than a saved one, and a return added
        // before this line would leave later drawings at 1.
        TextScaleY = 1.28;
        break;
    default: break;
    }
}

// ---- Notes --------------------------------------------------------------------

QStringList DiodeTheory::notes(int subTopic) const
{
    // Each sub-topic returns four entries. Where there is text for three, a blank QString fills
    // the last place, and two paragraphs that belong to one entry are joined with
    // ParagraphSeparator.
    switch (subTopic) {
    case Characteristics:
        return {
            QStringLiteral("Semiconductor diodes commonly known as rectifiers allow a relatively high current to "
                           "flow in one direction only, owing to a forward resistance of only a few ohms, whilst "
                           "having a high resistance to current when connected in reverse."),
            QStringLiteral("To enable this action a semiconductor junction is formed by joining together two pieces "
                           "of material, one doped as a p-type, having a deficiency of electrons called (+) holes "
                           "(trivalent), the other n-type, having an excess of (-) electrons (pentavalent). Where "
                           "the two materials meet, some of the electrons and holes recombine across the junction, "
                           "leaving a neutral region with very few free current carriers.")
                + ParagraphSeparator
                + QStringLiteral("Note the use of the term 'ion' to describe a positively or negatively charged "
                                 "atom. A negatively charged atom has gained an extra electron: the donor atoms "
                                 "have five electrons in their valence shell. A positively charged atom lacks an "
                                 "electron, the impurity having only three. Hence the names n-type and p-type."),
            QStringLiteral("Because of this shortage of current carriers, the area either side of the PN junction "
                           "acts as a poor insulator (semi-conduction), a bit like an ordinary resistor. A forward "
                           "bias, p-type to the battery +, contracts this region until the forward resistance is "
                           "only a few ohms and a high current flows. The opposite polarity expands the region, "
                           "and the resistance becomes extremely high."),
            QStringLiteral("The I, V curve shows a typical forward and reverse bias arrangement for a PN junction "
                           "diode and will be explored fully as we proceed."),
        };
    case SimpleCircuit:
        return {
            QStringLiteral("This simple diode circuit demonstrates the effect of connecting a diode in a forward or "
                           "reverse biased condition. Alternative symbols for the diode are also shown."),
            QStringLiteral("On forward biasing the diode, anode (a) positive to the cathode (k) the lamp will light "
                           "as the forward resistance is low, typically < 100ohms. Reverse biased, the diode's "
                           "resistance is several megohms and the lamp goes out, starved of current."),
            QStringLiteral("The cathode end is normally indicated by a band around the diode. To remember which end "
                           "is the cathode, write \"Kathode\" and reverse the K: it becomes the bar and arrow of "
                           "the symbol. The arrow gives the direction of conventional current, from positive to "
                           "negative."),
            QString(),
        };
    // The 0.6V quoted here is the KneeVoltage of the drawing's model, so a change to one calls for
    // a change to the other.
    case ForwardBiasedJunction:
        return {
            QStringLiteral("On connecting the battery +V to the p-type material the junction is forward biased. "
                           "Electrons cross into the p-region, attracted by the battery +, while holes move into "
                           "the n-region, attracted by the battery -."),
            QStringLiteral("It takes a potential of about 0.6V to overcome the junction barrier of a silicon diode, "
                           "(germanium types require less at approximately 0.25V), thereafter a large increase in "
                           "current +I flows owing to the low forward resistance of the diode."),
            QStringLiteral("See how the resistance of the diode is high for low bias voltages below the knee of the "
                           "curve and then takes on a linear characteristic throughout the upward part of the "
                           "slope. The topic continues in \"Finding the Diode Forward Resistance\"."),
            QString(),
        };
    // The 50V in the last entry repeats ReverseBiasLimit, and the breakdown it describes comes
    // from the current step in DrawReverseBiasedJunction; keep the text and those numbers
    // together.
    case ReverseBiasedJunction:
        return {
            QStringLiteral("Reverse biasing the junction expands the PN region, and makes the junction develop a "
                           "high electrical resistance."),
            QStringLiteral("When connecting a battery as shown, positive (+) to the n-type material, increasing the "
                           "reverse bias causes the mobile carriers (positive holes and negative electrons) to be "
                           "repelled as the negative battery terminal attracts the holes and the positive battery "
                           "terminal attracts the electrons. The carriers are pulled apart and cannot recombine "
                           "across the junction."),
            QStringLiteral("A reverse biased junction can develop a resistance of many millions of Ohms, because it "
                           "is so short of mobile current carriers."),
            QStringLiteral("Try inputting a range of values up to 50V and note there is a dramatic increase in "
                           "current above the reverse breakdown voltage of 40V, due to the much lower diode "
                           "resistance."),
        };
    case ForwardResistance:
        return {
            QStringLiteral("Before we consider the characteristics of a diode, first note that a resistance "
                           "produces a linear or straight line curve, where the current varies in direct "
                           "proportion to the increase or decrease in the voltage across it (see the Ohm's law "
                           "topic)."),
            QStringLiteral("A diode or any PN junction has a non-linear relationship between the current and "
                           "voltage. Its resistance varies along the curve: a nearly horizontal straight part "
                           "leads up to the knee, after which the curve rises steeply."),
            QStringLiteral("To graphically find the diode resistance at any given point the formula is applied "
                           "using voltage and current values. Adjust the voltage and current, the X-Y "
                           "co-ordinates, to pick a place on the curve, then apply Ohm's law: R = V / I."),
            QStringLiteral("Along the horizontal portion the resistance will be higher as the change in current is "
                           "tiny for a relatively large change in voltage. Around the knee the resistance falls, "
                           "and on the steep, almost vertical line from 0.7V it is low and nearly constant."),
        };
    default:
        return {};
    }
}
