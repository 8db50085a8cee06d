/*
 * Handles everything but the drawing itself for a window of five sub-topics: titles, button
 * captions, notes and the choice of drawing routine. The sub-topic index, counted from 0, ties
 * these together, since it picks the title row, the kind of sensor, the drawing and the notes. A
 * trigger press flips the shared SensorState and then calls results(); the captions and the
 * drawing routines read that same flag.
 */
#include "topics/electrical/ActiveTransistorCircuits.h"

#include "contents/FormNumbers.h"

namespace {

constexpr int16_t Number = formNumberOf("ActiveTransistorCircuits");

// Both while drawing and after it.
constexpr int16_t OffsetX = 70;

// Print, copy, notes and calculations; no graph.
const SubTopicRow<ActiveTransistorCircuits> Rows[] = {
    {.title = "LDR Pull Up, Pull Down Circuit."},
    {.title = "Thermistor Pull Up, Pull Down Circuit."},
    {.title = "Light Operated Transistor Switch."},
    {.title = "Light Dependent Resistor and Relay Circuit."},
    {.title = "Thermistor Controlled Switch."},
};

// The sensor of sub-topics 1 and 4 is a thermistor (hot or cold), of the
// others an LDR.
bool hasThermistor(int subTopic)
{
    // These two indices must agree with the calls in drawSubTopic() that pass true. Inserting or
    // moving an entry in Rows shifts the indices, so this test, the drawing switch and the notes
    // have to move with it.
    return subTopic == 1 || subTopic == 4;
}

} // namespace

ActiveTransistorCircuits::ActiveTransistorCircuits()
    : SubTopicTableForm(QStringLiteral("ActiveTransistorCircuits"), Number,
                        QStringLiteral("ACTIVE TRANSISTOR CIRCUITS"))
{
    createTriggers(3);
}

std::span<const SubTopicRow<ActiveTransistorCircuits>> ActiveTransistorCircuits::subTopicRows() const
{
    // The span only points at Rows, which lives as long as the program; a local array here would
    // leave the caller with a dangling view.
    return Rows;
}

SubTopicSetup ActiveTransistorCircuits::subTopicSetup(int subTopic) const
{
    // The action button names the sensor's other condition.
    SubTopicSetup setup = SubTopicTableForm::subTopicSetup(subTopic);
    // A sub-topic without a row keeps the base class's captions. The caption follows the present
    // SensorState, so if sub-topic 0 was left in light, sub-topic 1 gets the caption Cold.
    if (rowOf(subTopic))
        setup.triggerCaptions = {switchCaption(hasThermistor(subTopic))};
    return setup;
}

QString ActiveTransistorCircuits::switchCaption(bool thermistor) const
{
    // With SensorState true the thermistor is hot, so the button offers Cold, and the LDR is lit,
    // so it offers Dark.
    if (thermistor)
        return SensorState ? QStringLiteral("Cold") : QStringLiteral("Hot");
    return SensorState ? QStringLiteral("Dark") : QStringLiteral("Light");
}

void ActiveTransistorCircuits::triggerPressed(int /*index*/)
{
    // The flip comes first, so that whatever results() does sees the new condition. The index is
    // ignored: a press of any trigger that arrives here toggles the same flag.
    SensorState = !SensorState;
    results();
}

int16_t ActiveTransistorCircuits::drawingOffset(int /*subTopic*/) const
{
    return OffsetX;
}

int16_t ActiveTransistorCircuits::restingOffset() const
{
    return OffsetX;
}

void ActiveTransistorCircuits::drawSubTopic(int subTopic)
{
    // The flag passed to the shared routines must match hasThermistor(), or the caption from
    // subTopicSetup() would name the wrong sensor. An index outside 0 to 4 draws nothing.
    switch (subTopic) {
    case 0: drawPullUpPullDown(false); break;
    case 1: drawPullUpPullDown(true); break;
    case 2: DrawLightOperatedSwitch(); break;
    case 3: drawRelayCircuit(false); break;
    case 4: drawRelayCircuit(true); break;
    default: break;
    }
}

QStringList ActiveTransistorCircuits::notes(int subTopic) const
{
    // The resistances quoted in these texts are typed by hand and repeat the constants used by the
    // drawing code, such as 10Mohm and 1kohm for the LDR, so both have to change together. An
    // index outside 0 to 4 gives an empty list.
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("Both circuits work by pulling the voltage at the junction of a voltage divider up "
                           "towards the supply or down towards 0V. In circuit A the LDR is the lower arm, so its "
                           "voltage is the output; in circuit B it is the upper arm, and the output is taken "
                           "across R1."),
            QStringLiteral("A light-dependent resistor has a very high resistance in the dark, typically 10Mohm, "
                           "which falls to a low value, about 1kohm, in bright light. Between these two extremes "
                           "it behaves much like a switch that is turned on by light."),
            QStringLiteral("At brightness levels between the two extremes the LDR takes intermediate values, so "
                           "the output of either circuit can range from almost the full supply voltage down to "
                           "nearly zero."),
            QStringLiteral("The divider current is found from the formula shown: the supply voltage divided by the "
                           "sum of R1 and the LDR resistance. Any load connected across the output terminals sits "
                           "in parallel with the lower resistance and lowers the output voltage. See the topic on "
                           "loading a voltage divider."),
        };
    case 1:
        return {
            QStringLiteral("Thermistors are temperature-dependent resistors, where LDRs are light-dependent. The "
                           "circuits and the calculations are the same as before."),
            QStringLiteral("A typical thermistor has a resistance of 4.7kohm at 25\u00B0C, falling to about "
                           "150ohm as its temperature rises. A device whose resistance falls as it gets hotter has "
                           "a negative temperature coefficient (NTC)."),
            QStringLiteral("Thermistors whose resistance rises with temperature are also made; they have a "
                           "positive temperature coefficient (PTC)."),
        };
    case 2:
        return {
            QStringLiteral("Here the LDR and R1 form the divider that biases an NPN transistor through R2. In the "
                           "dark the LDR's resistance is high, the junction voltage rises, the transistor "
                           "conducts and the buzzer sounds; in light the junction voltage falls below the "
                           "transistor's switch-on voltage and the buzzer is silent."),
            QStringLiteral("R1 must be calculated so that the bias suits the range of light levels in which the "
                           "circuit is used; otherwise the transistor would be forced permanently ON or "
                           "permanently OFF."),
        };
    // The 2.5V is the junction voltage with VR1 and the lit LDR both at 1000 ohms: 5 / (1000 +
    // 1000) * 1000.
    case 3:
        return {
            QStringLiteral("A variable resistor, VR1, forms the lower part of the divider. It sets the threshold "
                           "voltage applied to the transistor, which drives the relay whose contacts switch the "
                           "lamp."),
            QStringLiteral("The light level at which the circuit switches on and off can then be adjusted by hand, "
                           "and R2 limits the base current so that the transistor is not overdriven or driven "
                           "deep into saturation."),
            QStringLiteral("Assuming that the transistor needs a junction voltage of 2.5V to switch on, the "
                           "calculations show the correct setting for VR1."),
        };
    // This text refers back to sub-topic 3, as the text of sub-topic 1 does to sub-topic 0, so it
    // depends on the order of the rows.
    case 4:
        return {
            QStringLiteral("Thermostatic control: the circuit is the same as the previous example, except that VR1 "
                           "and the sensing element, here a thermistor, have changed places in the divider."),
        };
    default:
        return {};
    }
}
