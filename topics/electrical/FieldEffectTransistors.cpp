/*
 * Sets up the six field effect transistor sub-topics: their titles, buttons, default values and
 * notes, and which drawing belongs to each. A press on an action button changes no voltage itself:
 * it flips a request flag and calls results(). The drawing then calls takeStep(), which turns the
 * two flags into one +1, 0 or -1 and clears them. The sub-topic numbers tie the table of rows, the
 * drawing switch and the notes together, so a new sub-topic needs an entry in all three.
 */
#include "topics/electrical/FieldEffectTransistors.h"

#include "contents/FormNumbers.h"
#include "library/SingleSteps.h"

namespace {

constexpr int16_t Number = formNumberOf("FieldEffectTransistors");

// The numbers follow the order of Rows: "FET Automatic Biasing." is the fourth row and so has 3.
// Moving a row without its number here would pair a title with another sub-topic's drawing and
// notes.
enum SubTopic {
    ChannelFet = 0,
    Mosfet = 1,
    NegativeBiasing = 2,
    AutomaticBiasing = 3,
    DepletionEnhancement = 4,
    Enhancement = 5,
};

using namespace valueKinds;
using T = FieldEffectTransistors;
using Button = ValueButton<T>;

// Member pointers let the table be a constant that names the values without needing a window to
// point into.
const Button AutomaticBiasingButtons[] = {{"Drain Current ID", &T::DrainCurrent, &Current},
                                          {"Source RS", &T::SourceResistance, &Resistance}};

// Taken as typed, sign and all; a number beyond the single range leaves
// the value as it was.  Print, copy and notes; the automatic biasing adds
// its calculations.  The other sub-topics step the bias with their buttons.
constexpr int16_t WithoutCalculations = toolbar::WithoutCalculations;
// Designated initialisers must follow the order in which SubTopicRow declares its members, and
// those left out take its defaults, as the toolbar mask and the triggers of the automatic biasing
// do. The increasing caption comes first because triggerPressed reads index 0 as up.
const SubTopicRow<T> Rows[] = {
    {.title = "Basic N Channel FET.",
     .toolbarMask = WithoutCalculations,
     .triggers = {"Increase Bias", "Decrease Bias"}},
    {.title = "Basic MOSFET Transistor.",
     .toolbarMask = WithoutCalculations,
     .triggers = {"Increase Bias", "Decrease Bias"}},
    {.title = "FET Negative Biasing.",
     .toolbarMask = WithoutCalculations,
     .triggers = {"Increase Bias", "Decrease Bias"}},
    {.title = "FET Automatic Biasing.", .buttons = AutomaticBiasingButtons},
    {.title = "Depletion / Enhancement MOSFET.",
     .toolbarMask = WithoutCalculations,
     .triggers = {"Increase VGS", "Decrease VGS"}},
    {.title = "Enhancement MOSFET.", .toolbarMask = WithoutCalculations, .triggers = {"Increase VGS", "Decrease VGS"}},
};

} // namespace

FieldEffectTransistors::FieldEffectTransistors()
    : ValueButtonForm(QStringLiteral("FieldEffectTransistors"), Number, QStringLiteral("FIELD EFFECT TRANSISTORS"))
{
    // Both counts cover the largest need in Rows, which is two value buttons and two triggers.
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<FieldEffectTransistors>> FieldEffectTransistors::subTopicRows() const
{
    // Rows has static storage, so the span stays valid for as long as the program runs.
    return Rows;
}

void FieldEffectTransistors::setDefaults(int /*subTopic*/)
{
    // 0.001 A through 5000 ohms lifts the source to 5 V, and 11 steps of a tenth of a volt stand
    // for a gate bias of -1.1 V. The same four values are set whichever sub-topic is opened.
    DrainCurrent = 0.001;
    SourceResistance = 5000;
    BiasStepCount = 11;
    ChannelGateVoltage = 2;
}

void FieldEffectTransistors::triggerPressed(int index)
{
    // The flag is 0 or -1 and works as a toggle: a second press before a drawing has taken the
    // request withdraws it. An index other than 0 or 1 sets no flag but still calls results().
    if (index == 0)
        IncreaseRequest = IncreaseRequest == 0 ? -1 : 0;
    else if (index == 1)
        DecreaseRequest = DecreaseRequest == 0 ? -1 : 0;
    results();
}

int FieldEffectTransistors::takeStep()
{
    // The requests are left pending here, so a redraw that takes no step does not lose a press.
    if (!redrawAnswersAction())
        return 0;
    // With both requests set the sum is 1 - 1 = 0: they cancel, and both are cleared below.
    // Without the clearing, the next drawing would step again for the same press.
    const int step = (IncreaseRequest != 0 ? 1 : 0) - (DecreaseRequest != 0 ? 1 : 0);
    IncreaseRequest = 0;
    DecreaseRequest = 0;
    return step;
}

void FieldEffectTransistors::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case ChannelFet: DrawChannelFet(); break;
    case Mosfet: DrawMosfet(); break;
    case NegativeBiasing: DrawNegativeBiasing(); break;
    case AutomaticBiasing: DrawAutomaticBiasing(); break;
    case DepletionEnhancement: DrawDepletionEnhancement(); break;
    case Enhancement: DrawEnhancement(); break;
    default: break;
    }
}

QStringList FieldEffectTransistors::notes(int subTopic) const
{
    // Each sub-topic returns four entries. Where there are three texts, an empty QString() at the
    // end keeps the count at four.
    switch (subTopic) {
    case ChannelFet:
        return {
            QStringLiteral("The junction-gate field effect transistor (JFET) is controlled by an electric field, "
                           "that is by a voltage, unlike the bipolar transistor, which is controlled by a current. "
                           "Here the channel is n-type and the gate p-type. In its action the FET is much like a "
                           "thermionic valve."),
            QStringLiteral("Making the gate more negative reverse-biases the gate junction and widens the depletion "
                           "region, which loses its charge carriers and so narrows the channel. The region tapers, "
                           "wider near the drain, because of the voltage drop along the channel."),
            QStringLiteral("When VGG is negative enough the regions meet and the channel is 'pinched off'. With VGG "
                           "at 0V the device behaves as a fixed resistor whose current is set by VDD. The input "
                           "impedance at the gate is very high, and static charge can easily damage the device."),
            QStringLiteral("P-type FETs work in the same way with the voltages reversed. In IGFETs (MOSFETs) the "
                           "gate is insulated from the channel by a thin layer, which gives a lower leakage current "
                           "and an even higher input impedance."),
        };
    case Mosfet:
        return {
            QStringLiteral("MOSFET stands for Metal Oxide Semiconductor Field Effect Transistor. A very thin n "
                           "channel is insulated from the metal gate, and the two form a small capacitor."),
            QStringLiteral("VDD between the channel and the substrate forms a reverse-biased PN junction, and "
                           "current flows between source and drain through the n-type channel."),
            QStringLiteral("Making the gate positive to the source widens (enhances) the channel, and more current "
                           "flows."),
            QStringLiteral("This is the 'enhancement' mode. A negative gate gives the 'depletion' mode, which "
                           "narrows the channel and restricts the current."),
        };
    // The buttons move this bias by 0.1 V, so -1.05 V falls between two steps. The drawing marks
    // no clipping at either neighbour, -1.0 V or -1.1 V.
    case NegativeBiasing:
        return {
            QStringLiteral("The FET is biased with a negative gate voltage to give a standing drain voltage near "
                           "half of VDD. -1.05V would be ideal in this example."),
            QStringLiteral("A wrong bias distorts the output: the FET saturates, with the drain voltage near zero, "
                           "or it is cut off, with the drain voltage rising towards VDD."),
            QStringLiteral("The AC signal arrives through the coupling capacitor and reinforces or cancels the "
                           "depletion region that the bias sets up."),
            QStringLiteral("The amplified signal is the alternating drain voltage across RL."),
        };
    // The 100 microvolts quoted here are the GateDrop constant of the drawing code, so the two
    // must be changed together.
    case AutomaticBiasing:
        return {
            QStringLiteral("Automatic DC biasing: the drain current through RS lifts the source above the gate, "
                           "whose current is negligible."),
            QStringLiteral("To demonstrate the principle, assume a 100") + QChar(0x00B5)
                + QStringLiteral("V across RG. The source voltage minus the gate voltage gives the negative "
                                 "gate-to-source bias. This is the same principle as the grid biasing of a "
                                 "thermionic valve."),
            QStringLiteral("RS also gives negative feedback, which lowers the gain. The source decoupling capacitor "
                           "CS restores the AC gain."),
            QString(),
        };
    case DepletionEnhancement:
        return {
            QStringLiteral("With its gate at 0V the depletion/enhancement MOSFET passes a quiescent drain current, "
                           "set by RL."),
            QStringLiteral("Moving VGS above and below zero changes that current."),
            QStringLiteral("Depletion reduces ID; enhancement increases it."),
            QStringLiteral("An AC signal swings ID about the quiescent operating point: the positive half cycles "
                           "enhance the channel and the negative ones deplete it."),
        };
    case Enhancement:
        return {
            QStringLiteral("The enhancement MOSFET is biased to the middle of the linear part of its curve by a "
                           "fixed positive voltage from the junction of R1 and R2."),
            QStringLiteral("The signal through the input capacitor swings the gate voltage about that bias point "
                           "and changes ID."),
            QStringLiteral("The gain comes from ID flowing through RL: as ID rises VD falls. There is a 180")
                + QChar(0x00B0) + QStringLiteral(" phase change between the gate and the drain."),
            QString(),
        };
    default:
        return {};
    }
}
