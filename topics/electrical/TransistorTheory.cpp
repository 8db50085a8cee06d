/*
 * Runs the transistor theory window: it holds the circuit values of eleven sub-topics, takes new
 * ones from buttons and hands the picture to one drawing method per sub-topic. The sub-topic
 * number ties this together, since it indexes the Rows table and selects the case in drawSubTopic
 * and in notes, so these must keep the same order. The button tables bind each caption to a
 * member, and entries and labels find that member by its position in the row. The whole-number
 * gain is not in those tables and gets its own branch in the methods that deal with it. Entries
 * and trigger presses change the members first and call results() last.
 */
#include "topics/electrical/TransistorTheory.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/UnitText.h"
#include "shell/ValueButtons.h"
#include "shell/ValueEntry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("TransistorTheory");

// Zero-based positions in Rows of the sub-topics that need code of their own. When a row is
// inserted or moved, these numbers have to change along with the case labels in drawSubTopic and
// notes.
constexpr int Principle = 1;
constexpr int Switch = 4;
constexpr int SignalAmplifier = 5;

// The highest bias step of the principle sub-topic.
constexpr int16_t TopBiasLevel = 11;

// The range limits of the amplifier entries.
constexpr double InputVoltageLimit = 0.5;
constexpr double SupplyVoltageLimit = 18;
constexpr double EmitterCurrentLimit = 0.02;
// The design rule needs at least 6V and 1mA: a smaller entry is raised to
// them with the range message, and the label shows the value used.
constexpr double SupplyVoltageLeast = 6;
constexpr double EmitterCurrentLeast = 0.001;

const QString Times = QStringLiteral("\u00D7");

using namespace valueKinds;
using Button = ValueButton<TransistorTheory>;

// Each button gives a caption, the member it edits and the kind of value; range rules and the
// entry mode follow only where they are needed. A button's position in its row is the index that
// rewriteLabel, valueKind and valueEntered receive, so reordering a row changes which member an
// index reaches.
const Button Currents[] = {{"Base IB", &TransistorTheory::BaseCurrent, &Current},
                           {"Collector IC", &TransistorTheory::CollectorCurrent, &Current}};
const Button BiasResistors[] = {{"Resistor Rb", &TransistorTheory::BaseResistance, &Resistance},
                                {"Resistor Rc", &TransistorTheory::CollectorResistance, &Resistance}};
// The amplifiers take their values without a sign; all others are stored
// as typed.  A number beyond the single range cannot be stored: the value
// stays.  The gain, a whole number, is button 1 beside this row.
const Button SignalInput[] = {
    {"Input Voltage", &TransistorTheory::InputVoltage, &PositiveVoltage, {atMost(InputVoltageLimit)},
     Entry::Magnitude}};
// Both buttons carry an upper and a lower rule and drop the sign. A supply typed as 3 is raised to
// 6, and one typed as -10 counts as 10, which is already within 6 to 18 and needs no limit.
const Button DcDesign[] = {
    {"Supply Vcc", &TransistorTheory::SupplyVoltage, &PositiveVoltage,
     {atMost(SupplyVoltageLimit), atLeastOrEqual(SupplyVoltageLeast)}, Entry::Magnitude},
    {"Emitter IE", &TransistorTheory::EmitterCurrent, &Current,
     {atMost(EmitterCurrentLimit), atLeastOrEqual(EmitterCurrentLeast)}, Entry::Magnitude}};
const Button AcValues[] = {{"Frequency F", &TransistorTheory::SignalFrequency, &Frequency},
                           {"Cin", &TransistorTheory::InputCouplingCapacitance, &Capacitance},
                           {"Cout", &TransistorTheory::OutputCouplingCapacitance, &Capacitance},
                           {"Ce", &TransistorTheory::EmitterBypassCapacitance, &Capacitance}};
const Button TwoPort[] = {{"Voltage Vin", &TransistorTheory::TwoPortInputVoltage, &PositiveVoltage},
                          {"Voltage Vout", &TransistorTheory::TwoPortOutputVoltage, &PositiveVoltage},
                          {"Current Iin", &TransistorTheory::TwoPortInputCurrent, &Current},
                          {"Current Iout", &TransistorTheory::TwoPortOutputCurrent, &Current}};
// The same four members as TwoPort, in the same order, under the names of the common emitter
// circuit. A voltage or current entered in either sub-topic is therefore the one the other works
// with, and the two tables must stay in step.
const Button Hybrid[] = {{"Voltage Vbe", &TransistorTheory::TwoPortInputVoltage, &PositiveVoltage},
                         {"Voltage Vce", &TransistorTheory::TwoPortOutputVoltage, &PositiveVoltage},
                         {"Current Ib", &TransistorTheory::TwoPortInputCurrent, &Current},
                         {"Current Ic", &TransistorTheory::TwoPortOutputCurrent, &Current}};
const Button Equivalent[] = {{"Resistance R1", &TransistorTheory::ResistanceR1, &Resistance},
                             {"Resistance R2", &TransistorTheory::ResistanceR2, &Resistance},
                             {"Resistance RL", &TransistorTheory::LoadResistance, &Resistance}};

// Caption of the gain button, which has no entry in SignalInput because that table is for values
// handled by the shared button code. subTopicSetup appends it after the row's single button, which
// makes it button 1.
const QString GainCaption = QStringLiteral("AC Gain Av");

// Print, copy and notes; every sub-topic but the construction adds
// calculations.
const SubTopicRow<TransistorTheory> Rows[] = {
    {.title = "NPN Transistor Construction.", .toolbarMask = toolbar::WithoutCalculations},
    {.title = "NPN Transistor Principle.", .triggers = {"Increase Bias", "Decrease Bias"}},
    {.title = "Transistor Configurations.", .buttons = Currents},
    {.title = "DC Operating Conditions.", .buttons = BiasResistors},
    {.title = "Transistor Switch."},
    {.title = "Simple Signal Amplifier.", .buttons = SignalInput, .lastPair = 1},
    {.title = "DC Transistor Amplifier.", .buttons = DcDesign},
    {.title = "AC Transistor Amplifier.", .buttons = AcValues},
    {.title = "Two Port Transistor Model.", .buttons = TwoPort},
    {.title = "Hybrid Circuit for Common Emitter Configuration.", .buttons = Hybrid},
    {.title = "Equivalent NPN Transistor Circuit.", .buttons = Equivalent},
};

// The text of a formatter that shows magnitudes, with the value's sign.
QString withSign(double value, const QString& magnitude)
{
    // Zero gets no sign, and neither does negative zero, because the test is a plain comparison.
    // For -3300 the magnitude text gets a "-" in front; for 3300 it is returned as it came.
    return value < 0 ? QStringLiteral("-") + magnitude : magnitude;
}

} // namespace

TransistorTheory::TransistorTheory()
    : ValueButtonForm(QStringLiteral("TransistorTheory"), Number, QStringLiteral("TRANSISTOR THEORY"))
{
    // Four is the length of the longest button rows (AcValues, TwoPort, Hybrid and DcDesign's
    // neighbours in the table all fit in it). A row with a fifth button would need a larger number
    // here.
    createValuePairs(4);
    createTriggers(3);
}

void TransistorTheory::Proc_1()
{
    // The construction is a picture alone: no value panel, no caption strip.
    if (Panel3D1)
        Panel3D1->setVisible(subTopic() != 0);
    // The panel is shown or hidden before the base procedure runs, and the choice is made afresh
    // on each call, so moving from the construction to another sub-topic brings the panel back.
    TopicForm::Proc_1();
}

std::span<const SubTopicRow<TransistorTheory>> TransistorTheory::subTopicRows() const
{
    // The span refers to the Rows array itself, which lives as long as the program, so the caller
    // may keep it. The row at index n describes sub-topic n.
    return Rows;
}

// Starts from the setup that the base class builds from the row and changes only what the static
// table cannot express: a button outside the row, and a caption that depends on the present state
// of S1.
SubTopicSetup TransistorTheory::subTopicSetup(int subTopic) const
{
    // The amplifier's whole-number gain sits beside its row; the switch's
    // button names what a press will do to S1.
    SubTopicSetup setup = ValueButtonForm::subTopicSetup(subTopic);
    // The gain caption is appended, not assigned, so the input voltage stays button 0 and the gain
    // becomes button 1. The tests for index 1 in the other methods rely on that order. The
    // switch's trigger captions are assigned instead, since its row lists none.
    if (subTopic == SignalAmplifier)
        setup.buttonCaptions << GainCaption;
    else if (subTopic == Switch)
        setup.triggerCaptions = {TriggerState0 != 0 ? QStringLiteral("Open S1") : QStringLiteral("Close S1")};
    return setup;
}

// The sub-topic argument is ignored: one call resets the values of all the sub-topics, not just
// those of the one on show. Values are in base units, that is volts, amperes, ohms, hertz and
// farads. The members are written directly, without the range rules, so a new default has to
// respect those limits by itself.
void TransistorTheory::setDefaults(int /*subTopic*/)
{
    // S1 and the bias step are the window's and are kept.
    CollectorCurrent = 0.001;
    // 10 microamperes, one hundredth of the collector current above, so the pair starts with a
    // current gain of 0.001 / 0.00001 = 100.
    BaseCurrent = 0.00001;
    BaseResistance = 100000;
    CollectorResistance = 3300;
    // Within the 0.5V entry limit but above the 100mV that the notes call over driving. With the
    // gain of 100 below, input times gain is 15V, more than the 6V either way at which the notes
    // say the output is cut off.
    InputVoltage = 0.15;
    VoltageGain = 100;
    // The design pair starts inside its rules: 12V lies between 6V and 18V, and the 5mA below
    // between 1mA and 20mA. By the notes' two-thirds rule VC is then 8V, which leaves 4V across
    // the collector resistor.
    SupplyVoltage = 12;
    EmitterCurrent = 0.005;
    // At 3000Hz a capacitor's reactance, 1 / (2 pi F C), is about 53 ohms for the 1 microfarad of
    // Cin, 5.3 ohms for Cout and 0.53 ohms for Ce. These are the small remaining reactances that
    // the notes speak of.
    SignalFrequency = 3000;
    InputCouplingCapacitance = 0.000001;
    OutputCouplingCapacitance = 0.00001;
    EmitterBypassCapacitance = 0.0001;
    // These four serve both the two port model and the hybrid circuit. Ohm's law on the input side
    // gives 1.5 / 0.002 = 750 ohms, and output over input current gives 0.005 / 0.002 = 2.5.
    TwoPortInputVoltage = 1.5;
    TwoPortOutputVoltage = 12;
    TwoPortInputCurrent = 0.002;
    TwoPortOutputCurrent = 0.005;
    // R1 and R2 in parallel, as the notes combine them for the input resistance, come to 56000 x
    // 12000 / 68000, or about 9882 ohms, before the transistor's own input resistance is added to
    // the group.
    ResistanceR1 = 56000;
    ResistanceR2 = 12000;
    LoadResistance = 2200;
}

void TransistorTheory::setValueLabels(int subTopic)
{
    // The base class goes first and deals with the buttons of the row. The gain is not among them,
    // so its label is written separately afterwards; without that step it would not follow
    // VoltageGain.
    ValueButtonForm::setValueLabels(subTopic);
    if (subTopic == SignalAmplifier)
        rewriteLabel(1);
}

// Puts the stored value back on a button's label, which makes the label agree with the member
// whatever the user typed. valueEntered calls it after an entry that was refused or altered.
void TransistorTheory::rewriteLabel(int index)
{
    const int sub = subTopic();
    // The label can be missing for an index, and then there is nothing to write.
    Label* label = InputLabel(index);
    if (!label)
        return;
    // The gain is tested first because the row's table has no button 1 to find it by. For other
    // indexes valueOf gives a pointer to the member's value, or null where the row has no such
    // button, and the label is then left as it is.
    if (sub == SignalAmplifier && index == 1)
        label->setCaption(decimalText(VoltageGain));
    else if (const double* value = buttons(sub).valueOf(*this, index))
        label->setCaption(buttons(sub).enteredLabel(index, *value));
}

QString TransistorTheory::signedResistanceText(double ohms)
{
    // Resistances and conductances worked out from entries kept as typed can be negative, while
    // the formatter shows only the size. The sign is taken from the number and put back in front.
    return withSign(ohms, resistanceText(ohms));
}

QString TransistorTheory::signedConductanceText(double siemens)
{
    return withSign(siemens, conductanceText(siemens));
}

QString TransistorTheory::valueKind(int index) const
{
    // The gain's heading is fetched here because the base class looks a kind up in the row, where
    // the gain is absent. Without this test, button 1 of the signal amplifier would have no kind
    // of its own.
    if (subTopic() == SignalAmplifier && index == 1)
        return QString::fromUtf8(PositiveInteger.heading);
    return ValueButtonForm::valueKind(index);
}

// Takes a typed number for one button. The gain goes through the whole-number path and the others
// through the button's own rules in storeEntry; an index that matches neither stores nothing. A
// refused entry leaves the old value in place.
void TransistorTheory::valueEntered(int index, double value)
{
    const int sub = subTopic();
    if (sub == SignalAmplifier && index == 1) {
        // A whole-number gain; one beyond the 16-bit range cannot be stored
        // and the gain stays.  The label shows the gain in use.
        if (const auto gain = enteredWholeNumber(std::fabs(value)))
            VoltageGain = *gain;
        // Rewritten in every case, since the typed text may differ from the gain in use. For
        // example -50 is stored as 50, and a number too large for 16 bits leaves the previous
        // gain, which the label must show again.
        rewriteLabel(index);
    } else if (const Button* button = buttons(sub).at(index)) {
        // The label shows what was stored, the rules' limit included.
        const bool magnitude = button->entry == Entry::Magnitude;
        // Checks the number in the form in which it will be kept, with the sign already removed
        // for magnitude entries. A value such as 1e39 is beyond the single range, so this is false
        // and the label has to go back to the old value.
        const bool stored = singleStep(magnitude ? std::fabs(value) : value).has_value();
        // Receives the number as typed, sign included; the test below uses that same sign to tell
        // whether the label needs correcting.
        storeEntry(index, value);
        // The label is rewritten for a refused number or a dropped sign. A supply typed as -10 is
        // stored as 10, so the label is redone; a base current typed as -0.002 keeps its sign and
        // needs no correction here.
        if (!stored || (magnitude && value < 0))
            rewriteLabel(index);
    }
    // Reached on every path, also when the entry was refused, so what is shown is worked out from
    // the members as they now stand.
    results();
}

void TransistorTheory::setTriggerCaption(int index, const QString& caption)
{
    Trigger.ifPresent(index, [&](CommandButton* button) { button->setCaption(caption); });
}

// Only the principle and the switch react to their triggers. The state is changed first and
// results() follows, so that it sees the new bias step or switch position.
void TransistorTheory::triggerPressed(int index)
{
    const int sub = subTopic();
    if (sub == Principle) {
        // Each press moves the bias one step, within 0 to 11.
        const int step = index == 0 ? 1 : index == 1 ? -1 : 0;
        // The sum is made in int and clamped before it is narrowed: at step 11 an increase gives
        // 12 and is held at 11, and at 0 a decrease gives -1 and is held at 0. The upper limit is
        // cast because std::clamp needs all its arguments to be of one type.
        BiasLevel = static_cast<int16_t>(std::clamp(BiasLevel + step, 0, static_cast<int>(TopBiasLevel)));
    } else if (sub == Switch && index == 0) {
        // Open is 0 and closed is -1. Other code should test for non-zero, as here and in
        // subTopicSetup, and not compare with 1.
        TriggerState0 = TriggerState0 != 0 ? 0 : -1;
    }
    results();
}

void TransistorTheory::drawSubTopic(int subTopic)
{
    // This window draws at a vertical scale of 1.25.
    TextScaleY = 1.25;
    // The case numbers are positions in Rows, and the scale is set above them so that it holds for
    // whichever drawing follows. A number outside 0 to 10 draws nothing.
    switch (subTopic) {
    case 0: DrawNpnConstruction(); break;
    case 1: DrawNpnPrinciple(); break;
    case 2: DrawTransistorConfigurations(); break;
    case 3: DrawDcOperatingConditions(); break;
    case 4: DrawTransistorSwitch(); break;
    case 5: DrawSignalAmplifier(); break;
    case 6: DrawDcAmplifierDesign(); break;
    case 7: DrawAcAmplifier(); break;
    case 8: DrawTwoPortModel(); break;
    case 9: DrawHybridCircuit(); break;
    case 10: DrawEquivalentNpnCircuit(); break;
    default: break;
    }
}

// Returns the explanatory paragraphs of a sub-topic, one list entry to a paragraph. The list is
// built anew on each call, with the special signs joined in between the literals. Some texts quote
// figures that belong to the code, so a change to a default or a limit may call for a change here.
QStringList TransistorTheory::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("There are two bipolar transistor types, NPN and PNP. Bipolar means that both electrons "
                           "and holes (the absence of electrons) carry the current. These notes deal with the more "
                           "popular NPN type: two PN junctions fused together in one continuous piece of "
                           "semiconductor, connected as shown."),
            QStringLiteral("Note the emitter arrow direction in the transistor symbol, this indicates the direction "
                           "of base emitter conventional current flow."),
            QStringLiteral("A transistor can be represented as two back-to-back diodes. The polarities applied "
                           "make the base-emitter junction a forward-biased diode, a low resistance path, and the "
                           "collector-base junction a reverse-biased diode, a high resistance path."),
            QStringLiteral("Connecting two diodes as shown will not perform the action of a transistor as the "
                           "junctions must be fused together. The piece of semiconductor is made extremely small, "
                           "with a base region only a few microns wide, so that electrons pass from the emitter to "
                           "the collector, attracted by the higher collector potential: a current flows."),
        };
    // The fixed gain of 50 stated here belongs to this example alone; the default currents of the
    // configurations sub-topic have a ratio of 100.
    case 1:
        return {
            QStringLiteral("The NPN transistor consists of two PN junctions. Increasing the base-emitter forward "
                           "bias voltage forces electrons across into the base region."),
            QStringLiteral("As the base is only about one micron thick, electrons are easily attracted by the higher "
                           "positive collector potential and continue as collector current. In this way the small "
                           "base current controls the much larger collector current."),
            QStringLiteral("Note: The transistor in this example has a fixed gain or multiplication factor of 50. "
                           "In the common emitter connection this gain has the symbol hFE. Its value is found in "
                           "data books; it varies between transistor types and is set during manufacture."),
        };
    case 2:
        return {
            QStringLiteral("Shown here are three connection configurations for a transistor. Each has its own "
                           "purpose. The common emitter has a medium input and output impedance (kOhms) and "
                           "inverts the signal between base and collector: it is the usual simple amplifier. The "
                           "common base has a current gain of less than 1, a low input and a high output "
                           "impedance, which makes it ideal as a matching circuit, and no phase inversion."),
            QStringLiteral("The 'common collector' or 'emitter follower' has a high input impedance and low output. "
                           "It too is used for impedance matching; its output follows the input with no phase "
                           "inversion."),
            QStringLiteral("The current gain of a transistor hFE, hFB and hFC (note the common connection E, B and "
                           "C) is determined by the manufacturer. A typical figure ranges from 50 to 1000."),
        };
    case 3:
        return {
            QStringLiteral("The collector current will be 100 times the base current. An excessive base current "
                           "(Rb too low) or too large a collector load resistor would in theory pull the collector "
                           "voltage below zero volts; in practice the transistor has saturated."),
            QStringLiteral("Your aim in circuit design is to choose values for Rb and Rc to make Vc (collector "
                           "voltage) about half the combined battery voltage under these DC conditions."),
            QStringLiteral("The batteries can be considered to be in series and will set up the transistor DC bias "
                           "voltages. The base voltage is clamped at 0.6V by the base/emitter junction, and Rb sets "
                           "the base current. A larger base current makes more collector current flow, so the "
                           "collector voltage falls."),
            QStringLiteral("The emitter carries both IB and IC."),
        };
    case 4:
        return {
            QStringLiteral("When used as a current switch the transistor will be forced to operate in either of two "
                           "states: fully ON, conducting the maximum collector current, or OFF, where ideally no "
                           "current flows."),
            QStringLiteral("By increasing the base current the transistor can be made to saturate, where maximum IC "
                           "(collector current) will flow, and collector volts will fall to a low value (that "
                           "developed across the ON resistance), determined by Rc. When the switch is opened the "
                           "collector volts rise to the applied voltage less the transistor leakage current ")
                + Times + QStringLiteral(" Rc."),
            QStringLiteral("The transistor is then either saturated or cut-off and therefore  operates as a current "
                           "switch."),
        };
    case 5:
        return {
            QStringLiteral("The common emitter transistor will amplify the small input AC voltage, thereby causing "
                           "collector current to flow in R2. The output voltage change (input volts ")
                + Times
                + QStringLiteral(" Av) is as a result of the alternating collector current in R2. The output signal "
                                 "voltage is at 180")
                + QStringLiteral("\u00B0") + QStringLiteral(" phase inversion to that at the input."),
            QStringLiteral("Over driving the input (>100mV) will cause the output voltage to be cut-off to ")
                + QStringLiteral("\u00B1")
                + QStringLiteral("6V as the collector current saturates on the positive waveform excursion and "
                                 "clipping occurs on the negative."),
            QStringLiteral("The AC current gain (hfe) in this configuration is close to the DC current gain (hFE) "
                           "and is the AC collector current divided by the AC base current. Peak-to-peak values "
                           "are normally used."),
            QStringLiteral("The base bias voltage is derived from the current flowing in R1, which is in series with "
                           "the base emitter (diode). For a silicon transistor it can never exceed 0.6V, so any "
                           "larger input gives a distorted output."),
        };
    // The factor 11 is the sum of the two currents in the text: ten times IB through R2 plus the
    // one IB that enters the base, all of it carried by R1.
    case 6:
        return {
            QStringLiteral("To ensure the quiescent (no signal) transistor collector current is correct, thereby "
                           "avoiding signal distortion due to clipping or saturation, the transistor DC bias "
                           "conditions must first be set. VC is chosen as two thirds of the supply rail Vcc."),
            QStringLiteral("RC and RE are calculated to have a 2 : 1 value ratio. For a stable base voltage the "
                           "current in R2 is made about 10 times IB, and R1 carries the current of R2 plus IB. "
                           "Therefore IR1 = IB ")
                + Times + QStringLiteral(" 11."),
            QStringLiteral("From just two circuit parameters the supply voltage and the transistor emitter current, "
                           "all the other component values can be determined by carrying out a few simple "
                           "calculations."),
            QStringLiteral("If you look at any text book example of a common emitter amplifier the component values "
                           "will all have the same basic relationship, thereby applying the formulae to other "
                           "transistor circuits is straightforward."),
        };
    case 7:
        return {
            QStringLiteral("Capacitors Cin and Cout provide DC isolation. To AC they are counted as short circuits, "
                           "but in practice they have some reactance at the input frequency, as the calculated "
                           "figures show."),
            QStringLiteral("As far as the signal is concerned reactance of CE will be in parallel with RE and grounds "
                           "the emitter to AC, thereby removing the signal emitter feedback which would otherwise "
                           "oppose changes in input signal."),
            QStringLiteral("As we shall see this alters the slope of the effective AC load line from that of the DC, "
                           "thereby changing the AC stage gain from that calculated for the purely DC bias "
                           "conditions."),
        };
    case 8:
        return {
            QStringLiteral("The diagram represents a transistor amplifier model. Its parameters carry the symbol h "
                           "(hybrid) because they mix voltages and currents. For hi and hf the output is an AC "
                           "short circuit; for ho and hr the input is an open circuit to AC."),
            QStringLiteral("The h-parameter symbol is normally followed by a subscript character, which denotes the "
                           "transistor configuration, for example hie (i)nput resistance for a common (e)mitter. "
                           "Other subscripts are (f)orward transfer, (o)utput and (r)everse transfer; a (c), as "
                           "in hfc, means the emitter follower or common collector, and hib is the input "
                           "resistance in common base. Lower case letters denote AC analysis."),
            QStringLiteral("To determine the input resistance, or how the circuit appears to the previous output "
                           "stage AC Ohm's Law is applied. The output resistance is found the same way, but as its "
                           "reciprocal, the conductance (symbol G, measured in siemens)."),
            QStringLiteral("AC current gain is a ratio of the current in the input to output circuit. The reverse "
                           "transfer voltage ratio is taken up again with the equivalent circuit."),
        };
    // The text refers back to the two port model's results, which holds because both sub-topics
    // read the same four members.
    case 9:
        return {
            QStringLiteral("In the upper diagram each of the four h-parameters are shown along with their "
                           "relationship to the equivalent transistor circuit. Their values come from the "
                           "calculations of the previous 2-port model. The voltage hreVce is fed back from the "
                           "output and appears in series with the input resistance as a voltage source."),
            QStringLiteral("The two overlapping circles represent a current generator the value of which is the "
                           "input current Ib times the transistor signal current gain hfe."),
            QStringLiteral("Because the value of the reverse transfer voltage ratio hre is small and the output "
                           "resistance represented by hoe is high, they can be ignored, thereby simplifying the "
                           "equivalent circuit."),
            QStringLiteral("At this stage we have not yet considered the effect of any external components."),
        };
    case 10:
        return {
            QStringLiteral("The equivalent common emitter circuit is shown for the schematic diagram above. "
                           "Capacitors do not appear, as they are short circuits to AC: Cin and Cout are ignored, "
                           "and the bypass capacitor Ce shorts out Re by taking the emitter to ground for the "
                           "signal."),
            QStringLiteral("There will also be a large capacitance associated with the power supply which to AC "
                           "means the supply rails are connected together."),
            QStringLiteral("Circuit 'input resistance' is calculated using the parallel resistor formula as the "
                           "values of R1, R2 and the transistor input resistance are all in parallel. On the output "
                           "side the collector load is Rout in parallel with RL, given the symbol R'L."),
            QStringLiteral("The current gain is a result of the hfe value of the transistor and the relationship "
                           "between the values for R'L and RL."),
        };
    // A number without a case gives an empty list, matching the empty default in drawSubTopic.
    default:
        return {};
    }
}
