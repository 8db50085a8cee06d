/*
 * Runs a teaching form with six transistor sub-topics, holding the typed values, a two-position
 * switch and a graph selector as shared state. A table gives each sub-topic its title, value
 * buttons and toolbar, while a switch statement sends drawing to one routine per sub-topic. A
 * press of the action button changes the shared state first and then asks for a redraw, so drawing
 * and caption both follow from the state rather than from the press. The separate graph window is
 * looked up by name whenever it is needed, closed before each set-up and wiped before each redraw.
 */
#include "topics/electrical/TransistorConfigurations.h"

#include "contents/FormNumbers.h"
#include "library/SingleSteps.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"

#include <cmath>

namespace {

// Worked out at compile time from the form's name, which has to stay the same text as the one the
// constructor passes to the base.
constexpr int16_t Number = formNumberOf("TransistorConfigurations");

// Unscoped, so the values compare directly with the plain int sub-topic numbers passed around the
// form. The rows of Rows stand in this same order, so a new sub-topic needs a value here, a row at
// the matching place, and cases in drawSubTopic and notes.
enum SubTopic {
    EmitterFollower = 0,
    InputImpedance = 1,
    BiasingVoltage = 2,
    ShiftingBias = 3,
    CommonEmitter = 4,
    BiasStabilisation = 5,
};

using namespace valueKinds;
using T = TransistorConfigurations;
using Button = ValueButton<T>;

// A gain typed as a whole number and shown through the rounded display.
constexpr ValueKind WholeGain{"Positive Integer No.", FormatDecimalRounded};

// Stored as a magnitude; a number beyond the single range leaves the value
// as it was.  Vin and the bias voltage have a ceiling; Vs, VBE and the
// stabilisation gain a floor and a ceiling.
constexpr Entry Magnitude = Entry::Magnitude;
const Button FollowerButtons[] = {{"DC Bias Vin", &T::InputVoltage, &PositiveVoltage, {atMost(12)}, Magnitude}};
// Gain is the same field that StabilisationButtons edits, but the limits belong to the button:
// none here, 50 to 150 there. A gain of 400 therefore passes here and would be refused there.
const Button ImpedanceButtons[] = {{"Gain hFE", &T::Gain, &PositiveDecimalRounded, {}, Magnitude},
                                   {"Re", &T::EmitterResistance, &Resistance, {}, Magnitude}};
const Button BiasButtons[] = {{"Bias Voltage", &T::BiasVoltage, &PositiveVoltage, {atMost(5)}, Magnitude}};
const Button AmplifierButtons[] = {{"R1", &T::R1, &Resistance, {}, Magnitude},
                                   {"R2", &T::R2, &Resistance, {}, Magnitude},
                                   {"R3", &T::R3, &Resistance, {}, Magnitude},
                                   {"R4", &T::R4, &Resistance, {}, Magnitude}};
// Each limit is tested on entry only, so values assigned in code, as in setDefaults, have to be
// kept inside these ranges by hand.
const Button StabilisationButtons[] = {
    {"Vs", &T::SupplyVoltage, &PositiveVoltage, {atMost(15), atLeastOrEqual(3)}, Magnitude},
    {"VBE", &T::BaseEmitterVoltage, &PositiveVoltage, {atMost(0.75), atLeastOrEqual(0.65)}, Magnitude},
    {"Gain hFE", &T::Gain, &WholeGain, {atMost(150), atLeastOrEqual(50)}, Magnitude}};

// 1 print, 2 copy, 4 notes, 8 calculations, 16 graph.
const SubTopicRow<T> Rows[] = {
    {.title = "Emitter Follower Configuration.", .buttons = FollowerButtons},
    {.title = "Input Impedance.", .buttons = ImpedanceButtons},
    {.title = "Transistor Biasing Voltage.", .buttons = BiasButtons, .toolbarMask = toolbar::WithoutCalculations},
    {.title = "Shifting the DC Bias Level.", .toolbarMask = toolbar::WithoutCalculations},
    {.title = "Common Emitter Amplifier.", .buttons = AmplifierButtons},
    {.title = "Bias and Stabilisation.", .buttons = StabilisationButtons, .toolbarMask = toolbar::WithGraph},
};

// The graph the next press of the action button shows, by graph selector.
const char* const GraphButtonCaptions[] = {"Graph Vs Change", "Graph VBE Spread", "Graph hFE Spread"};
// Has to equal the number of entries in GraphButtonCaptions, since it is the modulus for both the
// index and the stepping. Raised to 4 without a fourth caption, selector 3 would read past the end
// of the array.
constexpr int16_t GraphCount = 3;

} // namespace

TransistorConfigurations::TransistorConfigurations()
    : ValueButtonForm(QStringLiteral("TransistorConfigurations"), Number, QStringLiteral("TRANSISTOR CONFIGURATIONS"))
{
    // Four pairs cover the largest button set, the four resistors of the common emitter amplifier;
    // a longer set needs a larger number here.
    createValuePairs(4);
    createTriggers(3);
}

// The span refers to an array with static storage, so it stays valid after the call and no copy is
// made.
std::span<const SubTopicRow<TransistorConfigurations>> TransistorConfigurations::subTopicRows() const
{
    return Rows;
}

// Starts from the base class's set-up and replaces only the captions, and only for the two
// sub-topics with an action. The result is a snapshot: with SwitchS1 at 0 it says S1 UP, and after
// a press has made it -1 a fresh call says S1 DOWN.
SubTopicSetup TransistorConfigurations::subTopicSetup(int subTopic) const
{
    // The action button names what a press will do: the switch's next
    // position, or the next graph.
    SubTopicSetup setup = ValueButtonForm::subTopicSetup(subTopic);
    if (subTopic == ShiftingBias)
        setup.triggerCaptions = {SwitchS1 == 0 ? QStringLiteral("S1 UP") : QStringLiteral("S1 DOWN")};
    else if (subTopic == BiasStabilisation)
        setup.triggerCaptions = {QString::fromUtf8(GraphButtonCaptions[GraphSelector % GraphCount])};
    return setup;
}

// Resets the values of all sub-topics together, whichever one is asked for. SwitchS1 and
// GraphSelector are not touched, so the switch position and chosen graph survive a reset.
void TransistorConfigurations::setDefaults(int /*subTopic*/)
{
    InputVoltage = 3.2;
    Gain = 100;
    EmitterResistance = 1000;
    // This lies below the 2.2V to 3V that notes() gives as the safe operating region, so the
    // sub-topic's starting value is one the reader has to adjust.
    BiasVoltage = 1.3;
    R1 = 100000;
    R2 = 15000;
    R4 = 1000;
    R3 = 5600;
    SupplyVoltage = 12;
    // Exactly the lowest value the VBE button accepts; raising that floor means raising this too.
    BaseEmitterVoltage = 0.65;
}

// The current sub-topic, not the index, decides what a press does. The switch alternates between 0
// and -1, and the graph selector steps round: from 2 it goes to (2 + 1) % 3 = 0.
void TransistorConfigurations::triggerPressed(int /*index*/)
{
    const int sub = subTopic();
    if (sub == ShiftingBias)
        SwitchS1 = SwitchS1 == 0 ? -1 : 0;
    else if (sub == BiasStabilisation)
        GraphSelector = static_cast<int16_t>((GraphSelector + 1) % GraphCount);
    // Comes after the state change, because a redraw made earlier would still show the old switch
    // position or graph. It also runs for sub-topics that have no state to change.
    results();
}

// The window is closed before the base set-up runs; closing it afterwards would also remove a
// window loaded in the course of that set-up.
void TransistorConfigurations::Proc_1()
{
    // Every set-up starts without the graph window; the stabilisation
    // drawing loads it again, hidden.
    shell::closeWindow(QStringLiteral("Plotform"));
    TopicForm::Proc_1();
}

// When the window is not loaded, or is of another type, the cast gives null and only the base
// redraw takes place.
void TransistorConfigurations::results()
{
    // Every redraw clears the graph window's picture while it is loaded.
    if (auto* graph = dynamic_cast<Plotform*>(shell::loadedWindow(QStringLiteral("Plotform")))) {
        if (graph->Picture1)
            graph->Picture1->cls();
    }
    // Clearing comes first so that whatever this call draws on the graph is left standing.
    TopicForm::results();
}

// A number outside the six draws nothing.
void TransistorConfigurations::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case EmitterFollower: DrawEmitterFollower(); break;
    case InputImpedance: DrawInputImpedance(); break;
    case BiasingVoltage: DrawBiasingVoltage(); break;
    case ShiftingBias: DrawShiftingBias(); break;
    case CommonEmitter: DrawCommonEmitter(); break;
    case BiasStabilisation: DrawBiasAndStabilisation(); break;
    default: break;
    }
}

// Takes the caption from subTopicSetup, so the wording rule lives in one place. If that list is
// empty, value(0) yields an empty string instead of an out-of-range access, and a missing button
// is skipped.
void TransistorConfigurations::captionActionButton()
{
    if (CommandButton* button = Trigger(0))
        button->setCaption(subTopicSetup(subTopic()).triggerCaptions.value(0));
}

// Each known sub-topic returns four entries, padded with an empty string where there are only
// three notes; an unknown one returns an empty list. The texts are fixed, so figures in them do
// not follow the typed values.
QStringList TransistorConfigurations::notes(int subTopic) const
{
    switch (subTopic) {
    case EmitterFollower:
        return {
            QStringLiteral("In the emitter follower the base-emitter junction holds the emitter about 0.6V below "
                           "the base whatever the base voltage, so the emitter follows the base. The emitter "
                           "resistor is low, which lets the circuit supply high currents without upsetting the "
                           "biasing."),
            QStringLiteral("The emitter follower is used for impedance matching: its input impedance at the base "
                           "is high and its output impedance at the emitter is low, so it can drive larger loads "
                           "than a common emitter stage."),
            QStringLiteral("There is no phase inversion between base and emitter. A more positive base voltage "
                           "passes more current through the transistor, which develops more voltage across the "
                           "emitter resistor, and the emitter volts rise with the base."),
            QString(),
        };
    case InputImpedance:
        // With the default values the rule in the third note gives (100 + 1) x 1000 = 101000 ohms,
        // against an emitter resistor of 1000 ohms.
        return {
            QStringLiteral("The output impedance of an emitter follower is set largely by the emitter resistor, "
                           "which is normally below 1kOhms."),
            QStringLiteral("The input impedance can then be calculated. The current gain hFE, the signal current "
                           "gain of the transistor, is fixed when the device is made, so a higher gain means "
                           "choosing another device."),
            QStringLiteral("The input impedance is the current gain + 1 times the emitter resistor, far higher "
                           "than the output impedance."),
            QStringLiteral("The input impedance lies in parallel with the source impedance but, being much higher, "
                           "it hardly loads the resistor 'Rsource' of the signal source."),
        };
    case BiasingVoltage:
        return {
            QStringLiteral("The base must be biased correctly if the waveform is not to be distorted or clipped."),
            QStringLiteral("Adjust the base bias voltage until the output reproduces the input. A bias voltage "
                           "between 2.2V and 3V is within the safe operating region; outside it the output clips "
                           "or saturates."),
            QStringLiteral("An emitter follower is used here because its input and output waveforms are in phase. "
                           "An output taken from the collector would show the same effect, phase reversed."),
            QStringLiteral("A large input saturates the transistor: the voltage across the emitter resistor would "
                           "then in theory be greater than Vcc."),
        };
    case ShiftingBias:
        return {
            QStringLiteral("AC waveforms ride on a DC bias level. Changing the switch shows the output "
                           "level-shifted between the base and the emitter of the transistor."),
            QStringLiteral("These waveforms are undistorted; a wrong bias gives the clipping shown in the previous "
                           "sub-topic."),
            QStringLiteral("Clipping by saturation is also called bottoming: the output is pulled so low that too "
                           "little headroom is left, and the bottoms of the sine wave are cut off."),
            QStringLiteral("The tops of the sine wave are cut off when the forward bias is too small or the DC "
                           "output is too close to the supply rail."),
        };
    case CommonEmitter:
        // The 6V quoted is half of the default 12V supply, so a change to that default calls for a
        // change to this text.
        return {
            QStringLiteral("The common emitter amplifier has a high voltage gain, but it needs correct DC "
                           "conditions, set by the base bias resistors."),
            QStringLiteral("All the other voltages follow from the base voltage. The collector voltage must allow "
                           "a faithful output without clipping."),
            QStringLiteral("Choose the base resistors for 1.25V at their junction and a collector voltage of about "
                           "half the supply (6V); this allows about 5V peak output without distortion."),
            QString(),
        };
    case BiasStabilisation:
        // The three bias methods described are not the three positions of GraphSelector: by their
        // captions, those choose which parameter varies, namely Vs, VBE or hFE.
        return {
            QStringLiteral("Correct bias sets the DC operating point and gives stability against temperature and "
                           "against the spread of device parameters. hFE and VBE do not change for one device, "
                           "but they vary between devices, even of one batch."),
            QStringLiteral("Catalogues quote hFE as 'typical'. Close-tolerance devices exist, but differences of "
                           "gain are mostly overcome by biasing."),
            QStringLiteral("Three bias methods are shown: voltage biasing with emitter feedback is the most common "
                           "for class A amplifiers and, as the graph shows, the most stable. With collector-to-base "
                           "biasing a rise in IE lowers the collector voltage and so the base voltage, turning the "
                           "junction back towards the design current, while simple current biasing only provides "
                           "the DC base bias."),
            QStringLiteral("The graph plots IE across the permissible range of each parameter, so the three methods "
                           "can be compared at the same point of the horizontal scale."),
        };
    default:
        return {};
    }
}
