/*
 * Runs a teaching window on seven oscillator circuits, choosing the entry buttons, start values,
 * drawing and notes by sub-topic number. The tables at the top tie each button to a member of the
 * form through a member pointer, with a value kind and optional limits, and the overrides below
 * hand those tables to the ValueButtonForm base. Several tables point at the same members, so a
 * number entered in one circuit is carried into others. The Wien bridge swaps its table according
 * to WienFrequencyMode, which its action button flips before the sub-topic is set up again. The
 * astable circuit also depends on two timers, switched on both at set-up and when the window is
 * activated. The notes are fixed text and do not read the entered values.
 */
#include "topics/electrical/Oscillators.h"

#include "contents/FormNumbers.h"
#include "platform/CommandButton.h"
#include "platform/Timer.h"
#include "shell/SubTopicRow.h"

namespace {

// Being constexpr, the number is looked up by name at compile time, and the constructor passes it
// to the base.
constexpr int16_t Number = formNumberOf("Oscillators");

// The values are the positions of the entries in Rows, 0 to 6, and the cases of the switches in
// drawSubTopic and notes. A new sub-topic needs its row at the matching position and a case in
// both switches.
enum SubTopic {
    PositiveFeedback = 0,
    RfOscillator = 1,
    PhaseShift = 2,
    WienBridge = 3,
    Astable = 4,
    Unijunction = 5,
    UjtOscillator = 6,
};

// Timer1 hands over to Timer2, which steps the astable animation.
constexpr int Timer1Interval = 200;
constexpr int Timer2Interval = 500;

// The feedback percentage is shown with its per cent sign.
void FormatPercent(double value, QString& out)
{
    // The value is already a percentage, not a ratio, so nothing is multiplied by 100 here; the
    // button's limit of 100 is on the same scale.
    FormatDecimal(value, out, -1);
    out += QLatin1Char('%');
}
// The button table keeps the address of this kind, so it has to stay at namespace scope rather
// than become a temporary.
constexpr ValueKind Percent{"Positive Decimal No.", FormatPercent};

using namespace valueKinds;
using Button = ValueButton<Oscillators>;
using O = Oscillators;

// Feedback is limited to +-100 %, VBB to +-50 V; the Wien bridge's input
// voltage is its magnitude.  A number beyond the single range leaves the
// value as it was.
const Button FeedbackButtons[] = {{"Input Voltage", &O::InputVoltage, &PositiveVoltage},
                                  {"Amplifier Gain", &O::AmplifierGain, &PositiveDecimalRounded},
                                  {"Feedback %", &O::FeedbackPercent, &Percent, {atMost(100)}}};
// C1 is stored in CapacitanceC, the same member the RC circuits and the UJT oscillator use; L1 has
// a member of its own.
const Button RfButtons[] = {{"Inductor L1", &O::InductanceL1, &Inductance},
                            {"Capacitor C1", &O::CapacitanceC, &Capacitance}};
// One table serves both the phase shift oscillator and the Wien bridge in its normal mode, so R
// and C entered in one are found again in the other.
const Button RcButtons[] = {{"Resistance R", &O::ResistanceR, &Resistance},
                            {"Capacitance C", &O::CapacitanceC, &Capacitance}};
// Two entries, as in RcButtons, so the mode change swaps captions and members without altering the
// number of buttons. Vin shares AppliedVoltage with VBB of the two UJT sub-topics.
const Button WienFrequencyButtons[] = {
    {"Voltage Vin", &O::AppliedVoltage, &PositiveVoltage, {}, Entry::Magnitude},
    {"Frequency F", &O::OscillatorFrequency, &Frequency}};
// The astable's values are limited to 10M and 1 farad: their labels stand
// between the circuit's parts, and the periods (up to 1944.44 hours) and
// the frequency beside the circuit and on the page, where values of thirty
// digits would run over the circuit and off the page.
constexpr double LargestAstableResistance = 10e6;
// With both limits reached, a period is 0.7 × 1 F × 10,000,000 ohms = 7,000,000 seconds, and
// dividing by 3600 gives the 1944.44 hours mentioned above. Raising either limit lengthens the
// texts that have to fit the drawing.
constexpr double LargestAstableCapacitance = 1;
// The entries go in pairs: R1 with C1 sets the mark t1, R2 with C2 the space t2. These four
// members are used by no other table, so the astable's values are independent of the other
// circuits.
const Button AstableButtons[] = {{"Resistor R1", &O::AstableR1, &Resistance, {atMost(LargestAstableResistance)}},
                                 {"Capacitor C1", &O::AstableC1, &Capacitance, {atMost(LargestAstableCapacitance)}},
                                 {"Resistor R2", &O::AstableR2, &Resistance, {atMost(LargestAstableResistance)}},
                                 {"Capacitor C2", &O::AstableC2, &Capacitance, {atMost(LargestAstableCapacitance)}}};
const Button UjtButtons[] = {{"VBB", &O::AppliedVoltage, &PositiveVoltage, {atMost(50)}}};
// All three members are shared with other tables, and setDefaults overwrites all three whenever
// this sub-topic is set up.
const Button UjtOscillatorButtons[] = {{"VBB", &O::AppliedVoltage, &PositiveVoltage, {atMost(50)}},
                                       {"Resistor R1", &O::ResistanceR, &Resistance},
                                       {"Capacitor C1", &O::CapacitanceC, &Capacitance}};

// Every sub-topic offers print, copy, notes and calculations; only the Wien
// bridge has an action button, captioned by its drawing for its mode.
const SubTopicRow<Oscillators> Rows[] = {
    {.title = "Positive Feedback.", .buttons = FeedbackButtons},
    {.title = "RF Variable Frequency Oscillator.", .buttons = RfButtons},
    {.title = "Phase Shift Oscillator.", .buttons = RcButtons},
    {.title = "Wien Bridge Oscillator.", .buttons = RcButtons, .triggers = {"Change Freq"}},
    {.title = "Astable Multivibrator.", .buttons = AstableButtons},
    {.title = "Unijunction Transistor.", .buttons = UjtButtons},
    {.title = "UJT Oscillator.", .buttons = UjtOscillatorButtons},
};

} // namespace

Oscillators::Oscillators()
    : ValueButtonForm(QStringLiteral("Oscillators"), Number, QStringLiteral("OSCILLATORS"))
{
    // Four is the length of the longest button table, the astable's.
    createValuePairs(4);
    createTriggers(3);
    // The timers are switched on by setDefaults and onActivate, for the astable sub-topic only.
    Timer1 = createTimer(Timer1Interval, [this] { Timer1_Timer(); });
    Timer2 = createTimer(Timer2Interval, [this] { Timer2_Timer(); });
}

std::span<const SubTopicRow<Oscillators>> Oscillators::subTopicRows() const
{
    // A span does not own its elements, so Rows must have static storage; a local array here would
    // leave the caller with a dangling view.
    return Rows;
}

// The Wien bridge's frequency mode takes an input voltage and a frequency in
// place of R and C.
ValueButtons<Oscillators> Oscillators::buttons(int subTopic) const
{
    // Any non-zero mode selects the frequency table. The sub-topic is tested as well because the
    // mode keeps its value when the user moves to another circuit.
    if (subTopic == WienBridge && WienFrequencyMode != 0)
        return WienFrequencyButtons;
    // Every other case takes the table named in the sub-topic's row; for the Wien bridge that is
    // RcButtons.
    return ValueButtonForm::buttons(subTopic);
}

// The Wien bridge's button captions follow its mode.
SubTopicSetup Oscillators::subTopicSetup(int subTopic) const
{
    SubTopicSetup setup = ValueButtonForm::subTopicSetup(subTopic);
    // The captions come from the same buttons() call that picks the members, so a caption cannot
    // name one value while its button edits another. The rest of the set-up stays as the base
    // built it.
    if (subTopic == WienBridge)
        setup.buttonCaptions = buttons(subTopic).captions();
    return setup;
}

// The values keep what was entered across sub-topics; only the UJT
// oscillator starts from its own values every time it is set up.  The
// astable animation runs while its sub-topic is shown.
void Oscillators::setDefaults(int subTopic)
{
    if (subTopic == UjtOscillator) {
        // The time constant of these values is 2500 ohms × 1e-7 farad = 0.00025 seconds, or 0.25
        // ms. The members are shared, so the phase shift and Wien circuits show this R and C
        // afterwards, until other values are entered.
        AppliedVoltage = 5;
        ResistanceR = 2500;
        CapacitanceC = 1e-7;
    }
    if (subTopic == Astable) {
        // Both timers are started together; Timer1 then fires once and switches itself off in
        // Timer1_Timer, while Timer2 carries on stepping.
        Timer1->setEnabled(true);
        Timer2->setEnabled(true);
    }
}

void Oscillators::setTriggerCaption(int index, const QString& caption)
{
    // An index without a button is passed over silently, so a drawing may set a caption without
    // checking first.
    Trigger.ifPresent(index, [&](CommandButton* button) { button->setCaption(caption); });
}

void Oscillators::triggerPressed(int /*index*/)
{
    // The mode has to flip before Proc_1 runs, because buttons() and subTopicSetup() read it to
    // choose table and captions. setDefaults has no branch for the Wien bridge, so the entered
    // values survive the change.
    WienFrequencyMode = toggled(WienFrequencyMode);
    if (subTopic() == WienBridge)
        Proc_1();
}

void Oscillators::onActivate()
{
    // Activation can come without a new set-up, so the timers are switched on here as well as in
    // setDefaults. The base handler still runs for every sub-topic.
    if (subTopic() == Astable) {
        Timer1->setEnabled(true);
        Timer2->setEnabled(true);
    }
    ValueButtonForm::onActivate();
}

void Oscillators::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case PositiveFeedback: DrawPositiveFeedback(); break;
    case RfOscillator: DrawRfOscillator(); break;
    case PhaseShift: DrawPhaseShiftOscillator(); break;
    case WienBridge: DrawWienBridgeOscillator(); break;
    case Astable: DrawAstableMultivibrator(); break;
    case Unijunction: DrawUnijunctionTransistor(); break;
    case UjtOscillator: DrawUjtOscillator(); break;
    // A number outside the enum draws nothing; notes likewise returns an empty list for it.
    default: break;
    }
}

void Oscillators::Timer1_Timer()
{
    // Switching itself off makes Timer1 a one-shot; otherwise it would fire again after every
    // interval.
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
}

// ---- Notes --------------------------------------------------------------------

QStringList Oscillators::notes(int subTopic) const
{
    // U+00DF is the sharp s, used here for its likeness to the Greek letter beta.
    const QString beta = QStringLiteral("\u00DF");
    const QString degrees = QStringLiteral("\u00B0");
    switch (subTopic) {
    case PositiveFeedback:
        // Every case returns four strings, the Wien bridge and UJT oscillator filling the fourth
        // with an empty QString. As an example of the formula below, a gain of 10 with 5 %
        // feedback gives 10 / (1 - 10 × 0.05) = 20; the ratio, not the percentage, goes into it.
        // At a product of 1 the divisor is zero.
        return {
            QStringLiteral("Positive feedback returns part of an amplifier's output to its input in the same phase "
                           "as the input signal. The amount of feedback ") + beta
                + QStringLiteral(" is normally a ratio, but here it is given as \"Feedback %\" to make the "
                                 "calculations easier to follow."),
            QStringLiteral("The input is reinforced by the feedback, so the output grows further, and with it the "
                           "feedback. This is usually undesirable, as in the howl-around of a public-address system "
                           "when the microphone picks up the loudspeakers, but it is exploited to make a circuit "
                           "oscillate."),
            QStringLiteral("Modify the default values slightly and watch the input and output amplitudes. In an "
                           "oscillator the feedback is normally only a few per cent: the stage gain just "
                           "compensates for the losses in the circuit."),
            QStringLiteral("The calculation is the opposite of the negative-feedback one with a small change of "
                           "formula: New Av = Av / (1 - (Av ") + QChar(0x00D7) + QStringLiteral(" ") + beta
                + QStringLiteral(")). The feedback must be exactly in phase with the input, otherwise some "
                                 "cancellation occurs."),
        };
    case RfOscillator:
        // For the resonance formula, 1 µH with 100 pF gives a root of 1e-8 and so f = 1 / (2 pi ×
        // 1e-8), about 15.9 MHz.
        return {
            QStringLiteral("RF variable-frequency oscillators generate the sine-wave carrier of a transmitter or "
                           "receiver, usually between 1 and 500 MHz. The feedback is positive, in phase with the "
                           "transistor output. The common-emitter stage gives 180") + degrees
                + QStringLiteral(" of phase inversion between base and collector. Bipolar transistors or FETs are "
                                 "used, as radio frequencies are beyond operational amplifiers."),
            QStringLiteral("The winding of L2 adds a further 180") + degrees
                + QStringLiteral(" reversal, so the signal fed back to the base is regenerative. Its amplitude is "
                                 "just enough to maintain oscillation and make up the losses in the circuit."),
            QStringLiteral("The output frequency is the resonant frequency of L1 and C1, f = 1 / (2 pi ") + QChar(0x221A)
                + QStringLiteral("(L1 ") + QChar(0x00D7)
                + QStringLiteral(" C1)); C1 is the user's front-panel tuning control. LC sine-wave generators are "
                                 "kept for radio frequencies, because L and C become impractically large at low "
                                 "frequencies. Stray capacitance, lead inductance and the layout also shift the "
                                 "frequency."),
            QStringLiteral("A stable frequency needs a stable supply, close-tolerance components, screening, and "
                           "transformers placed well away from the oscillator."),
        };
    case PhaseShift:
        // With R = 10k and C = 10 nF the formula gives 1591.5 / 2.449, about 650 Hz. At that
        // frequency Xc is root 6 times R, so a single unloaded section shifts by atan(2.449),
        // about 67.8 degrees; the 60 degrees per stage is the ideal share of 180, since the real
        // sections load each other.
        return {
            QStringLiteral("The RC ladder produces 180") + degrees
                + QStringLiteral(" of phase reversal, which adds to the transistor's own 180") + degrees
                + QStringLiteral(" phase change to give 360") + degrees
                + QStringLiteral(" of positive feedback. Ideally each of the three stages adds 60") + degrees
                + QStringLiteral(", but the calculation for one section shows a slightly different figure."),
            QStringLiteral("In practice component values and the stage voltages differ through tolerances, and R3 "
                           "is in parallel with the transistor's input resistance."),
            QStringLiteral("Text books quote the attenuation of the ladder from Vin to Vout as -29, so the feedback ")
                + beta
                + QStringLiteral(" must be slightly greater than 1/29, the stage gain more than 29, to keep the "
                                 "circuit oscillating."),
            QStringLiteral("Such oscillators have a fixed frequency, f = 1 / (2 pi R C ") + QChar(0x221A)
                + QStringLiteral("6): changing it needs all three capacitors and resistors changed together, "
                                 "otherwise the 60") + degrees + QStringLiteral(" cascading of the sections is lost."),
        };
    case WienBridge:
        // The one third follows from the two arms at resonance, where Xc equals R: the series arm
        // is R(1 - j), the parallel arm R(1 - j) / 2, and 0.5 / 1.5 = 1/3 with no phase shift. A
        // gain of 3 restores the loss exactly.
        return {
            QStringLiteral("The Wien bridge oscillator uses an AC voltage divider for its positive feedback, with "
                           "R1 equal to R2 and C1 equal to C2. The feedback ") + beta
                + QStringLiteral(" is set by the reactance of C1 and C2 within the impedance of the divider. The "
                                 "output is a sine wave of fixed frequency, f = 1 / (2 pi R C)."),
            QStringLiteral("The gain of the oscillator comes largely from the negative feedback across R4: the "
                           "amplifier needs a gain of just 3 to make up the divider's loss of one third at "
                           "resonance."),
            QStringLiteral("Click Change Freq and force frequencies around the natural frequency: the feedback "
                           "amplitude peaks there and falls off either side. The 0") + degrees
                + QStringLiteral(" phase angle holds only at resonance; elsewhere R and Xc shift the phase, and the "
                                 "impedances of the two arms add as phasors, not as plain numbers."),
            QString(),
        };
    case Astable:
        // With 10k and 10 µF on both sides, t1 and t2 are each 0.7 × 0.1 = 0.07 seconds, so f = 1
        // / 0.14, about 7.1 Hz.
        return {
            QStringLiteral("The astable multivibrator gives two square-wave outputs, the second with 180") + degrees
                + QStringLiteral(" phase reversal. It is free running, and its frequency is set by R1, C1 and R2, "
                                 "C2: f = 1 / (t1 + t2)."),
            QStringLiteral("Equal values of R1, R2 and of C1, C2 give a square wave; other values change the mark "
                           "(t1 = 0.7 ") + QChar(0x00D7) + QStringLiteral(" C1 ") + QChar(0x00D7)
                + QStringLiteral(" R1) and the space (t2 = 0.7 ") + QChar(0x00D7) + QStringLiteral(" C2 ")
                + QChar(0x00D7) + QStringLiteral(" R2)."),
            QStringLiteral("Each transistor in turn saturates while the other is held cut off by the charge on the "
                           "capacitors; each collector voltage switches between 0V and 6V."),
            QStringLiteral("As a capacitor charges, it forces the change of the TR1 and TR2 ON/OFF states. The "
                           "action is regenerative and very fast, which gives the outputs their square shape."),
        };
    case Unijunction:
        // For example, RB1 = 6k and RB2 = 4k give n = 0.6, and a VBB of 10 V then drives IB2 = 10
        // / 10,000 = 1 mA.
        return {
            QStringLiteral("The unijunction transistor (UJT) is an n-type silicon bar with the bases B1 and B2 at "
                           "its ends and an emitter PN junction part way along. Its equivalent circuit is two "
                           "resistances in series, RB1 and RB2; the ratio RB1 / (RB1 + RB2) is the intrinsic "
                           "stand-off ratio n quoted in the data books."),
            QStringLiteral("With a low emitter voltage the junction is reverse biased, and the base current IB2 "
                           "follows from Ohm's Law: IB2 = VBB / (RB1 + RB2)."),
            QStringLiteral("Once the emitter voltage rises above Vd + VRB1, the peak point VEpeak, the junction "
                           "conducts and the voltage between E and B1 falls rapidly as the current rises. This "
                           "negative resistance is what relaxation oscillators exploit."),
            QStringLiteral("The device is a switch with a single firing point, not a bistable: once the emitter "
                           "current falls below the valley point it turns off again by itself. Operational "
                           "amplifiers used as comparators now usually replace it."),
        };
    case UjtOscillator:
        return {
            QStringLiteral("The UJT oscillator is a relaxation pulse generator, used to trigger an SCR (thyristor) "
                           "in power control. C1 charges through R1 with a time constant of R1 ") + QChar(0x00D7)
                + QStringLiteral(" C1 seconds; when its voltage reaches VEpeak the junction conducts and "
                                 "discharges C1."),
            QStringLiteral("The emitter current makes the voltage across Rout rise sharply until C1 has fallen to "
                           "the VEB1 saturation point, when the UJT turns off and C1 charges again. The output is a "
                           "train of pulses at a frequency set by R1 and C1."),
            QStringLiteral("A low-value resistor in the B2 lead gives an anti-phase output. In SCR control, VBB "
                           "comes from the rectified positive half cycle of the mains, and R1 sets the conduction "
                           "period."),
            QString(),
        };
    default: return {};
    }
}
