#include "topics/electrical/BipolarTransistors.h"

#include "contents/FormNumbers.h"
#include "library/NumberText.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/UnitText.h"
#include "shell/ShellState.h"
#include "shell/LateBinding.h"
#include "shell/ValueEntry.h"
#include "shell/ValueKinds.h"
#include "shell/WindowServices.h"

#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("BipolarTransistors");

enum SubTopic {
    SignalClipping = 0,
    DcLoadLine = 1,
    AcLoadLine = 2,
    AcCurrentGain = 3,
    PushPullStage = 4,
    CrossoverDistortion = 5,
    PowerOutputStage = 6,
    TwoStageAmplifier = 7,
    CascadedAmplifier = 8,
    CouplingCapacitors = 9,
};
// The cascaded amplifier's last value group, which shows no value pairs.
constexpr int16_t LastInputGroup = 3;

// The value kinds of the h-parameters, whose labels show rounded numbers.
inline void decimalRounded(double value, QString& out) { FormatDecimal(value, out, -1); }
constexpr ValueKind IntegerNumber{"Integer No.", decimalRounded};
constexpr ValueKind AmpsPerVolt{"Amps/Volt.", FormatTransconductance};

// The stage gains of the two-stage amplifier are whole numbers, outside the
// rows of single values.
const char* const GainCaptions[] = {"Gain Stage 1.", "Gain Stage 2."};

using namespace valueKinds;
using Button = ValueButton<BipolarTransistors>;
using T = BipolarTransistors;

// How each entry is taken: some as the whole text converted as one number
// (else left as they were), some without their sign, the others as typed.
// Then the range rules, and two that depend on another value.
constexpr Entry Magnitude = Entry::Magnitude;
constexpr Entry Strict = Entry::Strict;
constexpr auto VceWithinSupply = keepAtMost<T, &T::CollectorEmitterVoltageVCE, &T::SupplyVoltageVcc>;

// The output stage's currents flow one way only: a current taken strictly
// drops its sign (the label shows the current in use) before the rule
// against the other current.
template <auto Value, void (*Rule)(T&)>
void magnitudeWithin(T& window)
{
    window.*Value = std::fabs(window.*Value);
    Rule(window);
}
constexpr auto AmplifierAboveCollector
    = magnitudeWithin<&T::AmplifierCurrent, keepAtLeast<T, &T::AmplifierCurrent, &T::CollectorCurrentIC>>;
constexpr auto CollectorWithinAmplifier
    = magnitudeWithin<&T::CollectorCurrentIC, keepAtMost<T, &T::CollectorCurrentIC, &T::AmplifierCurrent>>;

const Button Clipping[] = {{"Resistor R1", &T::BiasResistorR1, &Resistance},
                           {"Resistor R2", &T::BiasResistorR2, &Resistance}};
const Button LoadLine[] = {{"Voltage Vcc", &T::SupplyVoltageVcc, &PositiveVoltage, {atMost(15), atLeast(6)}, Magnitude},
                           {"Current IE", &T::EmitterCurrentIE, &Current, {atMost(0.1)}, Magnitude}};
// The input current is the peak of its swing, which has no sign.
const Button Gain[] = {{"Input current Ib", &T::BaseCurrentIb, &Current, {atMost(0.00025)}, Magnitude},
                       {"Resistor RL", &T::LoadResistanceRL, &Resistance}};
const Button PushPull[] = {{"Voltage Vcc", &T::SupplyVoltageVcc, &PositiveVoltage, {atMost(15)}, Magnitude},
                           {"Speaker Zload", &T::SpeakerImpedanceZ, &Resistance, {}, Strict}};
const Button PowerStage[] = {
    {"Vcc", &T::SupplyVoltageVcc, &PositiveVoltage, {atMost(20)}, Magnitude},
    {"Amplifier I", &T::AmplifierCurrent, &Current, {}, Strict, AmplifierAboveCollector},
    {"VCE", &T::CollectorEmitterVoltageVCE, &PositiveVoltage, {}, Magnitude, VceWithinSupply},
    {"IC", &T::CollectorCurrentIC, &Current, {}, Strict, CollectorWithinAmplifier},
    {"Max Ptot", &T::MaxPowerPtot, &Power, {}, Magnitude}};
const Button TwoStage[] = {{"Vin", &T::InputVoltageVin, &PositiveVoltage}};
const Button CircuitValues[] = {{"V1", &T::SignalVoltageV1, &PositiveVoltage},
                                {"Rs", &T::SourceResistanceRs, &Resistance},
                                {"Rc1", &T::CollectorResistanceRc1, &Resistance},
                                {"Re2", &T::EmitterResistanceRe2, &Resistance}};
const Button FirstStage[] = {{"T1. hie", &T::Stage1Hie, &Resistance},
                             {"T1. hfe", &T::Stage1Hfe, &IntegerNumber},
                             {"T1. hre", &T::Stage1Hre, &DecimalRounded},
                             {"T1. hoe", &T::Stage1Hoe, &AmpsPerVolt}};
const Button SecondStage[] = {{"T2. hic", &T::Stage2Hic, &Resistance},
                              {"T2. hfc", &T::Stage2Hfc, &IntegerNumber},
                              {"T2. hrc", &T::Stage2Hrc, &DecimalRounded},
                              {"T2. hoc", &T::Stage2Hoc, &AmpsPerVolt}};
const Button Coupling[] = {{"Freq. cut-off", &T::CutOffFrequency, &Frequency},
                           {"R1", &T::BiasResistorR1, &Resistance, {}, Strict},
                           {"R2", &T::BiasResistorR2, &Resistance, {}, Strict},
                           {"Rc", &T::CollectorResistanceRC, &Resistance, {}, Strict},
                           {"Re", &T::EmitterResistanceRE, &Resistance, {}, Strict}};

// Print, copy and notes everywhere; the calculations where a page is
// written; the graph only with the power output stage.  The two-stage
// amplifier shows its two gains too; the cascaded amplifier opens on its
// circuit values.
constexpr int16_t WithoutCalculations = toolbar::WithoutCalculations;
const SubTopicRow<BipolarTransistors> Rows[] = {
    {.title = "Signal Clipping.", .buttons = Clipping, .toolbarMask = WithoutCalculations},
    {.title = "DC Load Line.", .buttons = LoadLine},
    {.title = "AC Load Line.", .buttons = LoadLine},
    {.title = "AC Current Gain.", .buttons = Gain},
    {.title = "Push Pull Output Stage.", .buttons = PushPull},
    {.title = "Crossover Distortion.", .toolbarMask = WithoutCalculations},
    {.title = "Power Output Stage.", .buttons = PowerStage, .toolbarMask = toolbar::WithGraph},
    {.title = "Two Stage Amplifier.", .buttons = TwoStage, .lastPair = 2},
    {.title = "Cascading Transistor Amplifiers.", .buttons = CircuitValues, .triggers = {"TR1 Analysis"}},
    {.title = "Calculating Coupling Capacitor Values.", .buttons = Coupling},
};

} // namespace

BipolarTransistors::BipolarTransistors()
    : ValueButtonForm(QStringLiteral("BipolarTransistors"), Number, QStringLiteral("BIPOLAR TRANSISTOR"))
{
    createValuePairs(5);
    createTriggers(3);
}

// ---- Sub-topics -------------------------------------------------------------

std::span<const SubTopicRow<BipolarTransistors>> BipolarTransistors::subTopicRows() const
{
    return Rows;
}

SubTopicSetup BipolarTransistors::subTopicSetup(int subTopic) const
{
    // The stage gains are whole numbers, outside the rows of single values.
    SubTopicSetup setup = ValueButtonForm::subTopicSetup(subTopic);
    if (subTopic == TwoStageAmplifier) {
        for (const char* caption : GainCaptions)
            setup.buttonCaptions << QString::fromUtf8(caption);
    }
    return setup;
}

ValueButtons<BipolarTransistors> BipolarTransistors::buttons(int subTopic) const
{
    if (subTopic != CascadedAmplifier)
        return ValueButtonForm::buttons(subTopic);
    switch (InputGroup) {
    case 0: return CircuitValues;
    case 1: return FirstStage;
    case 2: return SecondStage;
    default: return {};
    }
}

void BipolarTransistors::Proc_1()
{
    // The value panel shows in every sub-topic but the crossover picture,
    // and the graph window belongs to the sub-topic that filled it last.
    if (Panel3D1)
        Panel3D1->setVisible(subTopic() != CrossoverDistortion);
    shell::closeWindow(QStringLiteral("Plotform"));
    TopicForm::Proc_1();
}

void BipolarTransistors::setDefaults(int subTopic)
{
    InputGroup = 0;
    BiasResistorR1 = 180000;
    BiasResistorR2 = 22000;
    LoadResistanceRL = 1500;
    SupplyVoltageVcc = 12;
    EmitterCurrentIE = 0.05;
    BaseCurrentIb = 0.0002;
    SpeakerImpedanceZ = 4;
    AmplifierCurrent = 5;
    CollectorCurrentIC = 3.85;
    CollectorEmitterVoltageVCE = 6;
    MaxPowerPtot = 60;
    InputVoltageVin = 0.002;
    Stage1Gain = 2;
    Stage2Gain = 5;
    SignalVoltageV1 = 0.002;
    SourceResistanceRs = 1000;
    CollectorResistanceRc1 = 1000;
    EmitterResistanceRe2 = 5000;
    Stage1Hie = 2000;
    Stage1Hfe = 50;
    Stage1Hre = 0.001;
    Stage1Hoe = 0.000025;
    Stage2Hic = 2000;
    Stage2Hfc = -51;
    Stage2Hrc = 1;
    Stage2Hoc = 0.000025;
    if (subTopic == CouplingCapacitors) {
        CutOffFrequency = 50;
        BiasResistorR1 = 100000;
        BiasResistorR2 = 15000;
        CollectorResistanceRC = 5600;
        EmitterResistanceRE = 1000;
    }
}

void BipolarTransistors::setValueLabels(int subTopic)
{
    ValueButtonForm::setValueLabels(subTopic);
    if (subTopic == TwoStageAmplifier) {
        const int16_t gains[] = {Stage1Gain, Stage2Gain};
        for (int n = 0; n < 2; ++n) {
            if (Label* label = InputLabel(n + 1)) {
                QString text;
                valueKinds::PositiveInteger.format(gains[n], text);
                label->setCaption(text);
            }
        }
    }
}

QString BipolarTransistors::valueKind(int index) const
{
    const int sub = subTopic();
    if (sub == TwoStageAmplifier && (index == 1 || index == 2))
        return QString::fromUtf8(valueKinds::PositiveInteger.heading);
    return ValueButtonForm::valueKind(index);
}

void BipolarTransistors::valueEntered(int index, double value)
{
    const int sub = subTopic();
    if (sub == TwoStageAmplifier && (index == 1 || index == 2)) {
        // A gain is the whole number nearest the entry; one beyond the
        // 16-bit range leaves the gain as it was.
        if (const std::optional<int16_t> whole = enteredWholeNumber(value))
            (index == 1 ? Stage1Gain : Stage2Gain) = *whole;
    } else if (const double* target = storeEntry(index, value)) {
        // The label shows the value the window holds, also when a text that
        // is no number left it as it was.
        if (Label* label = InputLabel(index))
            label->setCaption(buttons(sub).enteredLabel(index, *target));
    }
    results();
}

QString BipolarTransistors::signedResistance(double ohms)
{
    return ohms < 0 ? QStringLiteral("-") + resistanceText(ohms) : resistanceText(ohms);
}

int16_t BipolarTransistors::drawingOffset(int subTopic) const
{
    return subTopic == CrossoverDistortion ? 0 : 60;
}

bool BipolarTransistors::fillsGraphWindow() const
{
    return subTopic() == PowerOutputStage;
}

void BipolarTransistors::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case SignalClipping: DrawSignalClipping(); break;
    case DcLoadLine: DrawDcLoadLine(); break;
    case AcLoadLine: DrawAcLoadLine(); break;
    case AcCurrentGain: DrawAcCurrentGain(); break;
    case PushPullStage: DrawPushPullStage(); break;
    case CrossoverDistortion: DrawCrossoverDistortion(); break;
    case PowerOutputStage: DrawPowerOutputStage(); break;
    case TwoStageAmplifier: DrawTwoStageAmplifier(); break;
    case CascadedAmplifier: DrawCascadedAmplifier(); break;
    case CouplingCapacitors: DrawCouplingCapacitors(); break;
    default: break;
    }
}

// ---- The cascaded amplifier's pages -----------------------------------------------

void BipolarTransistors::triggerPressed(int index)
{
    Trigger_Click(index);
}

// Steps to the next page and shows its value group (none on the last page).
void BipolarTransistors::Trigger_Click(int /*index*/)
{
    InputGroup = static_cast<int16_t>(InputGroup + 1);
    if (InputGroup > LastInputGroup)
        InputGroup = 0;
    results();
    const int sub = subTopic();
    const QStringList captions = buttons(sub).captions();
    SelectButton.forEach([&](int index, CommandButton* button) { button->setCaption(captions.value(index)); });
    setValueLabels(sub);
    InputPairCount = InputGroup < LastInputGroup ? int16_t(3) : int16_t(-1);
    ShowInputPairs(static_cast<int16_t>(SelectButton.count()));
}

// ---- Notes --------------------------------------------------------------------

QStringList BipolarTransistors::notes(int subTopic) const
{
    switch (subTopic) {
    case SignalClipping:
        return {
            QStringLiteral("The 'emitter follower' transistor configuration has no output phase reversal. The "
                           "capacitor C1 isolates the base bias from the DC conditions of the previous stage."),
            QStringLiteral("To ensure the output signal not distorted the transistor has to be correctly DC biased "
                           "or set-up. This drawing shows why: R1 and R2 set the quiescent (no signal) base "
                           "voltage, and the emitter always stands 0.6V below the base."),
            QStringLiteral("To faithfully reproduce (distortion free) the input signal at the output without "
                           "transistor clipping requires the emitter to be biased to about 5.4V, therefore the "
                           "base voltage needs to be set to 6V by choosing equal values for R1 and R2."),
            QStringLiteral("The incoming AC signal will add to or cancel this standing DC bias condition. A test "
                           "meter shows the average of the excursions, which is the DC voltage, while an "
                           "oscilloscope follows the changes and shows the AC waveform. Swap the default values "
                           "of R1 and R2 to see clipping turn into saturation."),
        };
    case DcLoadLine:
        return {
            QStringLiteral("The DC load line is a graphical representation of the DC conditions of the transistor "
                           "circuit (bias range) and is used to arrive at the correct operating point to ensure "
                           "there is no distortion of the output signal."),
            QStringLiteral("The DC operating point is found by selecting the correct base biasing conditions for a "
                           "no signal input."),
            QStringLiteral("For class A output, point Q is the ideal bias voltage setting. Biased to p1 the "
                           "transistor is saturated: the largest current the chosen RC and RE allow flows and VCE "
                           "is zero. Biased to p2 it is cut off and only the leakage current flows."),
            QStringLiteral("Note the calculation is made using the voltage between the collector and emitter VCE."),
        };
    case AcLoadLine:
        return {
            QStringLiteral("The slope of the AC load line is calculated as change in mA/V (mA per volt) and is "
                           "steeper than the derived for the DC conditions."),
            QStringLiteral(" Capacitors are considered to be short circuit to AC signals, therefore the emitter of "
                           "our transistor amplifier circuit is grounded to AC which means the AC load line is "
                           "calculated using RC only. As the collector current changes, the output voltage "
                           "changes by an amount expressed in mA/V."),
            QStringLiteral("The gain of the amplifier increases to AC signals, as the negative feedback due to the "
                           "emitter resistor is no longer present due to the effect of shorting of the cathode "
                           "bypass capacitor."),
        };
    case AcCurrentGain:
        return {
            QStringLiteral("The practical result of the 'load line' can be seen when AC signals are applied. A "
                           "change in the input (base) current changes the collector current by an amount set by "
                           "the current gain (hfe)."),
            QStringLiteral("The current gain for a typical small signal transistor would range from 50 to 200 and "
                           "is determined by the manufacturer. Even within one batch of one type hfe varies "
                           "widely, so a design must allow for it, for example with emitter resistors that add DC "
                           "voltage feedback."),
            QStringLiteral("The AC output voltage swing can be calculated by multiplying the collector current Ic "
                           "by the value of RL. A larger collector load gives a larger peak to peak output, but "
                           "the largest swing before clipping is limited by the supply voltage Vcc."),
        };
    case PushPullStage:
        return {
            QStringLiteral("This example of a push-pull output stage uses both NPN and PNP transistor types. The "
                           "NPN transistor conducts when its base is more positive than its emitter, the PNP "
                           "transistor when its base is more negative than its emitter."),
            QStringLiteral("The transistor collectors are connected to the (+) and (-) supply rails and the "
                           "emitters to zero volts via the loudspeaker speech coil."),
            QStringLiteral("A positive signal transition makes the top NPN transistor conduct causing a current to "
                           "flow in one direction through the loudspeaker coil. When the signal reverses, the PNP "
                           "transistor conducts and the current flows the other way."),
            QStringLiteral("Each transistor providing an equal and opposite current flow. The changing input "
                           "therefore reproduces a sine wave current in the loudspeaker; the maximum power output "
                           "is worked out by the formula shown."),
        };
    case CrossoverDistortion:
        return {
            QStringLiteral("One common problem experienced with the push-pull output stage is that of crossover "
                           "distortion, where the output current switches from one output transistor to the other "
                           "during the non linear portion of the transfer curve."),
            QStringLiteral("This is overcome by providing a small bias voltage (slightly greater than 0.6V) which "
                           "forces both transistors to conduct during this output transition by moving the "
                           "operating point away from the non-linear part of the curve."),
            QStringLiteral("To forward bias each transistor, resistors RA, RB and RC make TR1 base positive and "
                           "TR2 base negative with respect to their emitters which are held close to 0V by the "
                           "low speaker coil resistance."),
            QStringLiteral("This small bias voltage causes a permanent quiescent collector current to flow. RA and "
                           "RC may be made adjustable to set the base voltages for the least quiescent current "
                           "that still avoids distortion. RB could be replaced by series diodes giving the voltage "
                           "drops, which also compensates for temperature changes of the output transistors."),
        };
    case PowerOutputStage:
        return {
            QStringLiteral("Transistor output stages are generally referred to as power amplifiers. They work at "
                           "high currents, consume power and waste some of it as heat. A design should make the "
                           "efficiency as high as it can, though it is rarely high, and keep the transistor within "
                           "its limits."),
            QStringLiteral("The typical power transistor specification (i.e. maximum operating limits) provides "
                           "design guidelines."),
            QStringLiteral("DC power is the total power used by the amplifier from input to output. AC power is "
                           "the power available to the load (the loudspeaker). The power dissipated in the "
                           "transistor, P(tot) in watts, is mostly heat in the collector region and must not be "
                           "exceeded, so a heat sink should be fitted."),
            QStringLiteral("See the power curve for the range of VCE and IC values. For class A the quiescent bias "
                           "should be around half Vcc, so a fairly high mean current always flows and the input "
                           "signal makes IC deviate about this point. HFE (current gain) and FT (maximum operating "
                           "frequency) are fixed by the manufacturer."),
        };
    case TwoStageAmplifier:
        return {
            QStringLiteral("There are a number of reasons why it is appropriate to use more than one stage of "
                           "amplification. The two most common are to use the different configurations to match "
                           "the inputs and outputs to the neighbouring stages, and a required gain so high that a "
                           "single transistor would become unstable or distort the signal."),
            QStringLiteral("Sometimes amplifiers are cascaded not only to achieve maximum overall gain, but to "
                           "cover the desired frequency response, where each stage is designed to handle a "
                           "particular group of frequencies. This suits RF (Radio Frequency) amplifiers and is "
                           "common in television and radio receivers."),
            QStringLiteral("Often amplifier gains are calculated in decibels (dB), however, when designing a simple "
                           "audio amplifier its more useful to think in terms of voltage amplitude as this is what "
                           "would be measured using an oscilloscope. However many stages are used, the final "
                           "output amplitude is limited, mainly by the supply voltage: larger excursions clip."),
            QStringLiteral("The calculations are straightforward the stage gains are just multiplied together. For "
                           "more on amplifier gains see the 'Attenuators' topic."),
        };
    case CascadedAmplifier:
        return {
            QStringLiteral("When two or more stages of amplification are used, the circuit analysis must take into "
                           "account the whole of the combined stages. The conditions around TR1 affect TR2, and "
                           "the loading of TR2 influences TR1."),
            QStringLiteral("Begin by familiarising yourself with the circuit operation and change the values of TR1 "
                           "collector load and TR2 emitter resistors. The first stage inverts the phase and gives "
                           "all of the gain; TR2 is an emitter follower with a gain just below one but a low "
                           "output impedance, compared with the relatively high output impedance of TR1."),
            QStringLiteral("The collector load RL of TR1 is made up of Rc in parallel with the input impedance of "
                           "TR2 which in turn is determined in part by the value of the emitter resistor along "
                           "with the current gain hfc of TR2. It is often convenient to start the analysis at the "
                           "output stage and work back."),
            QStringLiteral("Follow through the mathematics using a calculator to confirm the results. The analysis "
                           "uses h parameters, which are explained in <Transistor Theory: Two Port Transistor "
                           "Model>."),
        };
    case CouplingCapacitors:
        return {
            QStringLiteral("Think of this simple AC amplifier as comprising two high pass filters sandwiching the "
                           "transistor amplifying device. The circuit is treated here in isolation, although in "
                           "practice the driving and loading circuits also influence it."),
            QStringLiteral("You will see that we have added a very large smoothing capacitor, this represents our "
                           "supply impedance and at audio frequencies will be extremely low, in fact less than an "
                           "Ohm. For the calculations the supply rail and zero volts are therefore joined, and the "
                           "forward biased base and emitter are shorted."),
            QStringLiteral("Redrawing the input circuit, Cin now forms a potential divider with the parallel "
                           "combination of R1|R2|Re. When the reactance of Cin equals that resistance, the signal "
                           "at the base is halved (50%); a larger Cin passes more. Ideally the reactance of Cin is "
                           "about 10% of the input impedance, which here is typically under 10k, so about 1k is "
                           "acceptable."),
            QStringLiteral("The output circuit is also a voltage divider where ideally the reactance of Cout should "
                           "be low compared with the resistance of the collector load. To the signal the top of Rc "
                           "is grounded, and Cout becomes Cin of the next stage. A measured circuit may need "
                           "changed values for the response wanted, but this is a starting point; the upper "
                           "frequency limit comes from stray capacitance and the transistor's parameters."),
        };
    default:
        return {};
    }
}
