/*
 * Holds the titles, buttons and notes of four logic-interfacing circuits, and the two settings
 * behind the buttons. The order of Rows fixes the sub-topic numbers that drawSubTopic and notes
 * switch on. setDefaults gives InputA and InputB their starting values, and a button press flips
 * one of them before results() runs. The Draw methods read both settings as their only variable
 * input and relabel the buttons through setTriggerCaption.
 */
#include "topics/electrical/LogicInterfacing.h"

#include "contents/FormNumbers.h"
#include "platform/CommandButton.h"

namespace {

// Worked out at compile time from the same name that the constructor passes to the base class, so
// a rename touches both places.
constexpr int16_t Number = formNumberOf("LogicInterfacing");

// Print, copy and notes; no value buttons.  The drawings caption the action
// buttons for the state a press switches to.
const SubTopicRow<LogicInterfacing> Rows[] = {
    {.title = "Logic Buffer Stage.",
     .toolbarMask = toolbar::WithoutCalculations,
     .triggers = {"Schmitt Input 0"}},
    {.title = "Bipolar Transistor Driver.",
     .toolbarMask = toolbar::WithoutCalculations,
     .triggers = {"Input A", "Input B"}},
    {.title = "CMOS to TTL Logic Interface.",
     .toolbarMask = toolbar::WithoutCalculations,
     .triggers = {"3V Input"}},
    {.title = "Clock Pulse Generator.",
     .toolbarMask = toolbar::WithoutCalculations,
     .triggers = {"R1 = 56kOhms", "C1 = 1\u00B5F"}},
};

// Turns "1" into "0" and anything else, an empty string included, into "1". A setting that held
// some other text is therefore back within the two values after one press.
QString flipped(const QString& setting)
{
    return setting == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
}

} // namespace

LogicInterfacing::LogicInterfacing()
    : SubTopicTableForm(QStringLiteral("LogicInterfacing"), Number, QStringLiteral("LOGIC INTERFACING"))
{
    createTriggers(3);
}

// The span points into the static array Rows, so it stays valid after the return and nothing is
// copied.
std::span<const SubTopicRow<LogicInterfacing>> LogicInterfacing::subTopicRows() const
{
    return Rows;
}

// One pair of values serves all four circuits, so the number is ignored. The pair has to agree
// with the first captions in Rows: InputA "1" means 15V in the CMOS circuit, whose button
// therefore starts by offering "3V Input".
void LogicInterfacing::setDefaults(int /*subTopic*/)
{
    InputA = QStringLiteral("1");
    InputB = QStringLiteral("0");
}

int16_t LogicInterfacing::drawingOffset(int /*subTopic*/) const
{
    return 0;
}

// The Draw methods call this on every drawing, so a caption follows its setting without
// triggerPressed having to know what the setting means in the current circuit.
void LogicInterfacing::setTriggerCaption(int index, const QString& caption)
{
    Trigger.ifPresent(index, [&](CommandButton* button) { button->setCaption(caption); });
}

// Button 0 flips InputA and button 1 flips InputB; another index changes neither. The flip has to
// come before results(), because levels, values and captions are derived from the settings.
void LogicInterfacing::triggerPressed(int index)
{
    if (index == 0)
        InputA = flipped(InputA);
    else if (index == 1)
        InputB = flipped(InputB);
    results();
}

// The numbers are positions in Rows, so a row that is moved or inserted needs the same change here
// and in notes. A number outside 0 to 3 draws nothing.
void LogicInterfacing::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: DrawLogicBufferStage(); break;
    case 1: DrawBipolarTransistorDriver(); break;
    case 2: DrawCmosToTtlInterface(); break;
    case 3: DrawClockPulseGenerator(); break;
    default: break;
    }
}

QStringList LogicInterfacing::notes(int subTopic) const
{
    // The texts are fixed and do not look at InputA or InputB, so each must hold for both
    // positions of the buttons.
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("Ordinary CMOS or TTL gates have imprecise switching thresholds: two gates of the same "
                           "type cannot be relied on to change state at the same input level, and a slowly changing "
                           "or noisy input can make the output flicker between states. The improvement is a gate "
                           "called a 'Schmitt Trigger'."),
            QStringLiteral("A Schmitt gate has two precise switching thresholds either side of about 1.5V: a rising "
                           "input is taken as logic 1 only once it passes the upper threshold, and a falling input "
                           "as logic 0 only once it drops below the lower one. The gap between them is the "
                           "hysteresis, and the gate is recognised by the hysteresis symbol drawn inside it."),
            QStringLiteral("The Schmitt gate gives precise timing and a fast, clean switch-over. The Darlington "
                           "transistor has a very high input impedance, so it can be connected directly to the gate "
                           "output without drawing an excessive current from it."),
            QStringLiteral("The Darlington output has a low impedance, suitable for driving high-current loads such "
                           "as the buzzer directly. Its symbol shows two NPN transistors in one package, the emitter "
                           "of the first feeding the base of the second."),
        };
    case 1:
        return {
            QStringLiteral("The circuit drives a load from a logic gate through a transistor. The NAND output is "
                           "either logic HIGH or LOW, and the supply rail sets the voltage of the high output."),
            QStringLiteral("A transistor connected directly to the gate output would conduct heavily and pull its "
                           "collector close to zero volts. The low resistance of the relay coil would then let an "
                           "excessive collector current flow."),
            QStringLiteral("R1 and R2 form a voltage divider on the base. The divider keeps within both the gate's "
                           "output loading limit and the lower voltage that the transistor's base needs."),
            QStringLiteral("Over-driving the base saturates the transistor. The charge carriers then stored in the "
                           "base region lengthen its turn-off time, so the relay is released later."),
        };
    // The range quoted below has the two levels of DrawCmosToTtlInterface, 3V and 15V, as its
    // ends; a changed level there affects this text too.
    case 2:
        return {
            QStringLiteral("Different logic families may be connected together when the input voltage requirements "
                           "of one are met by the other, and the loading of the next stage is within the limits of "
                           "the previous stage's output."),
            QStringLiteral("Logic packages designed for interfacing one family to another are available."),
            QStringLiteral("A bipolar transistor shows the principle: it conducts once its base\u2013emitter voltage "
                           "is slightly more than 0.6V, which makes base current flow."),
            QStringLiteral("A CMOS logic 1 can be anywhere from 3V to 15V, depending on its supply Vdd. T1 must be "
                           "ON for inputs above 3V and OFF below. With its +5V supply, T1 then switches its output "
                           "between 0V and 5V, the TTL levels 0 and 1."),
        };
    // The charge and discharge described here are the two curve halves that
    // DrawClockPulseGenerator plots, and the 1.5V is the threshold line it labels.
    case 3:
        return {
            QStringLiteral("Microprocessor circuits use clock pulses for their timing; the circuit shown is one of "
                           "the simplest accurate clock pulse generators."),
            QStringLiteral("The circuit uses a Schmitt trigger inverter: an input at logic 0 gives an output at "
                           "logic 1, and an input at logic 1 an output at logic 0."),
            QStringLiteral("At switch-on, C1 charges through R1 from the high output. When its voltage reaches the "
                           "gate's upper threshold, near 1.5V, the input sees logic 1 and the output goes to logic 0, "
                           "so C1 now discharges through R1."),
            QStringLiteral("When the capacitor voltage falls below the lower threshold the input sees logic 0 again, "
                           "the output returns to logic 1 and the cycle repeats. The pulse rate is set by R1 and C1."),
        };
    default: return {};
    }
}
