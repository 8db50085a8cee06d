/*
 * Runs five diode demonstrations in one window: two LED circuits, an opto-coupler, a seven-segment
 * display and a relay. A table of rows gives each sub-topic its title, value buttons and triggers,
 * and a switch sends drawing to that sub-topic's routine. Button presses flip two shared toggles
 * and then ask for results; the drawing routines read the toggles and some write them back, so a
 * toggle's meaning depends on the sub-topic shown. The opto-coupler is driven by timers instead,
 * which have to be stopped whenever another sub-topic is chosen or the window is left, because a
 * tick draws without checking what is on show.
 */
#include "topics/electrical/DiodeApplications.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/SingleSteps.h"
#include "platform/Timer.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"

#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("DiodeApplications");

// These values select the case in subTopicSetup, setDefaults, drawSubTopic and notes, and the
// entries of Rows stand in the same order. A sub-topic that is added or moved needs its row, its
// value and its cases changed together.
enum SubTopic {
    LedLogicDriver = 0,
    LedSeriesResistor = 1,
    OptoCoupler = 2,
    SevenSegment = 3,
    RelayProtection = 4,
};

// With 390 ohms both LED circuits open below the 20 mA that the notes give as the limit: (5 - 1.7)
// / 390 is about 8.5 mA for the logic driver, and (6 - 1.9) / 390 about 10.5 mA for the battery
// circuit.
constexpr double DefaultResistance = 390;
constexpr double DefaultBattery = 6;
// At this limit the default R1 no longer keeps the current under 20 mA: (12 - 1.9) / 390 is about
// 26 mA, so the user has to raise R1.
constexpr double BatteryLimit = 12;

// The timers' first intervals (ms); each pulse picks new ones.
constexpr int Timer1Interval = 200;
// Timer2 later runs at 20 to 519 ms, picked afresh in every tick, and Timer1 is given 100 to 299
// ms.
constexpr int Timer2Interval = 500;

using namespace valueKinds;
using Button = ValueButton<DiodeApplications>;
using T = DiodeApplications;

// A resistance is its magnitude, as its label shows it; the battery too, up
// to 12 V.  A number beyond the single range leaves the value as it was.
const Button Driver[] = {{"Series R1", &T::ResistanceR1, &Resistance, {}, Entry::Magnitude}};
// The battery is offered here alone, since the logic driver works from a fixed 5 V supply.
const Button Series[] = {{"Battery V", &T::BatteryVoltage, &PositiveVoltage, {atMost(BatteryLimit)}, Entry::Magnitude},
                         {"Series R1", &T::ResistanceR1, &Resistance, {}, Entry::Magnitude}};

// Print, copy and notes; the LED circuits add the calculations.
const SubTopicRow<DiodeApplications> Rows[] = {
    {.title = "Light Emitting Diode 1.", .buttons = Driver, .triggers = {"Logic Input"}},
    {.title = "Light Emitting Diode 2.", .buttons = Series},
    {.title = "Opto Coupler.", .toolbarMask = toolbar::WithoutCalculations},
    {.title = "Seven Segment Light Emitting Diode.",
     .toolbarMask = toolbar::WithoutCalculations,
     .triggers = {"Increment Count", "Decrement Count"}},
    {.title = "Relay Protection Diode.", .toolbarMask = toolbar::WithoutCalculations},
};

} // namespace

DiodeApplications::DiodeApplications()
    : ValueButtonForm(QStringLiteral("DiodeApplications"), Number, QStringLiteral("DIODE APPLICATIONS"))
{
    // Two pairs cover the longest button list, Series, which has a battery and a resistor.
    createValuePairs(2);
    createTriggers(3);
    Timer1 = createTimer(Timer1Interval, [this] { Timer1_Timer(); });
    Timer2 = createTimer(Timer2Interval, [this] { Timer2_Timer(); });
}

// ---- Sub-topics -------------------------------------------------------------

std::span<const SubTopicRow<DiodeApplications>> DiodeApplications::subTopicRows() const
{
    return Rows;
}

SubTopicSetup DiodeApplications::subTopicSetup(int subTopic) const
{
    // The base supplies the whole setup from the row; for the relay just the captions are
    // replaced, because its row lists no triggers.
    SubTopicSetup setup = ValueButtonForm::subTopicSetup(subTopic);
    // The relay's buttons name what a press will do, from the toggles.
    if (subTopic == RelayProtection)
        setup.triggerCaptions = {TriggerState0 != 0 ? QStringLiteral("De-energize") : QStringLiteral("Energize Relay"),
                                 TriggerState1 != 0 ? QStringLiteral("Disconnect Diode")
                                                    : QStringLiteral("Connect Diode")};
    // The relay's captions repeat the texts that DrawRelayProtection sets from the same toggles.
    // Change both places together, or a button's wording will shift when the figure is drawn.
    return setup;
}

void DiodeApplications::setDefaults(int subTopic)
{
    // Both values are restored whichever sub-topic is opened, so an R1 typed in one LED circuit
    // does not carry over to the other.
    BatteryVoltage = DefaultBattery;
    ResistanceR1 = DefaultResistance;
    // A sub-topic opens in its own starting state (LED off, count 0, relay
    // and diode apart), whatever another sub-topic left in the toggles.
    TriggerState0 = 0;
    TriggerState1 = 0;
    DisplayCount = 0;
    // The animation runs only while the opto-coupler is shown, over the
    // whole window.
    const bool animated = subTopic == OptoCoupler;
    Panel3D1->setVisible(!animated);
    // Passing false matters as much as true: Timer2_Timer does not look at the current sub-topic,
    // so a timer left running would draw the opto-coupler over another figure.
    enableTimers(animated);
}

void DiodeApplications::setTriggerCaption(int index, const QString& caption)
{
    // Drawing routines ask for captions even where the row has no triggers, as
    // DrawLedSeriesResistor does, so a missing button has to be tolerated here.
    Trigger.ifPresent(index, [&](CommandButton* button) { button->setCaption(caption); });
}

// Flips the toggle of the pressed button between 0 and -1 and leaves its meaning to the drawing.
// For the relay the new state lasts until the next press. For the seven-segment display it is a
// pending step: the drawing adds or subtracts one and clears the toggle, so a count of 10 goes up
// to 0 and a count of 0 goes down to 10.
void DiodeApplications::triggerPressed(int index)
{
    if (index == 0)
        TriggerState0 = toggled(TriggerState0);
    else if (index == 1)
        TriggerState1 = toggled(TriggerState1);
    // This has to follow the flip, since the drawing works from the toggles.
    results();
}

void DiodeApplications::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case LedLogicDriver: DrawLedLogicDriver(); break;
    case LedSeriesResistor: DrawLedSeriesResistor(); break;
    // This call sets just a caption; the figure itself appears with the first Timer2 tick, so the
    // picture has no circuit until then.
    case OptoCoupler: ShowOptoCoupler(); break;
    case SevenSegment: DrawSevenSegmentDisplay(); break;
    case RelayProtection: DrawRelayProtection(); break;
    default: break;
    }
}

// ---- Timers -------------------------------------------------------------------

void DiodeApplications::enableTimers(bool enabled)
{
    // Both timers have to stop together: Timer1 left running would switch Timer2 on again at its
    // next tick.
    Timer1->setEnabled(enabled);
    Timer2->setEnabled(enabled);
}

// The set-up that loading runs draws the sub-topic stored before the
// contents stores the chosen one; what that drawing wrote into the toggles
// answers no action of the user's, and a new window starts with them clear.
void DiodeApplications::onLoad()
{
    TopicForm::onLoad();
    // Clearing has to come after the base call. For example, the logic driver's drawing can store
    // -1 in TriggerState1 for a dark LED, which the relay would read as a connected diode.
    TriggerState0 = 0;
    TriggerState1 = 0;
    DisplayCount = 0;
}

void DiodeApplications::onActivate()
{
    // The timers were stopped when the window was deactivated, and they resume just for the
    // opto-coupler. TriggerState0 is untouched here, so the pulses go on from the level they had
    // reached.
    if (subTopic() == OptoCoupler)
        enableTimers(true);
    TopicForm::onActivate();
}

void DiodeApplications::onDeactivate()
{
    // A tick erases texts on CurrentPicture, which is not a member of this form, so pulses should
    // not go on while another window is active.
    enableTimers(false);
    TopicForm::onDeactivate();
}

void DiodeApplications::onUnload()
{
    // The tick handlers use this form, so the timers are stopped before the base unloads it.
    enableTimers(false);
    TopicForm::onUnload();
}

void DiodeApplications::Timer1_Timer()
{
    // Timer1 works as a one-shot: from the first intervals it fires at 200 ms, switches itself off
    // and enables Timer2, which then keeps the pulses going alone. enableTimers(true) arms it
    // again.
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
}

// ---- Notes --------------------------------------------------------------------

QStringList DiodeApplications::notes(int subTopic) const
{
    // Each list entry is one paragraph. Neighbouring literals join into a single text, and a comma
    // starts the next paragraph, so a stray or lost comma changes the paragraphs.
    switch (subTopic) {
    case LedLogicDriver:
        return {
            QStringLiteral("The Light Emitting Diode LED, is a PN junction diode that will emit light when forward "
                           "biased, that is when current flows from its anode to the cathode. When choosing one, "
                           "remember that it is a visible indicator: its brightness, especially in daylight, and "
                           "its viewing angle matter."),
            QStringLiteral("The forward voltage drop can be between 1.6V and 2V depending upon the device type. More "
                           "forward current gives more light. Here the logic inverter puts 0V or 5V on the cathode "
                           "to switch the LED on or off, and R1 sets the forward current. A flat on the base or the "
                           "shorter leg marks the cathode."),
            QStringLiteral("A range of high quality bright LED's are available to the constructor with red, green "
                           "and yellow with diffused lens in 2 sizes 3mm and 5mm. They give a good light output "
                           "from a low drive current and respond fast, which suits them to pulsed operation, where "
                           "the frequency and mark-space ratio change the visible output. The viewing angle is "
                           "usually 80") + QChar(0x00B0) + QStringLiteral(" to 120")
                + QChar(0x00B0)
                + QStringLiteral(", and the recommended forward current 10 to 20mA: the more current, the "
                                 "brighter."),
            QStringLiteral("Fixed 5V and 12V types are now often used. They contain a series resistor and run "
                           "directly from 5 or 12 volts as logic-level indicators, so their forward resistance "
                           "measures higher than a normal type's. A normal type fitted in their place draws an "
                           "excessive current and is destroyed, possibly taking other parts with it."),
        };
    case LedSeriesResistor:
        // The 1.9V quoted here is also SeriesLedDrop and a literal in DrawLedSeriesResistor's
        // working; the text and the calculation agree only if all are changed together.
        return {
            QStringLiteral("Most light emitting diodes require a series resistor for current limiting, where the "
                           "maximum potential between the anode and cathode should be no more than 2Volts. The "
                           "light comes from the recombination of excess electron-hole pairs when the LED is "
                           "forward biased, and is proportional to the excess minority carriers, which are set by "
                           "the bias current and so by the supply voltage and the series resistor."),
            QStringLiteral("In this demonstration the LED is connected in series with the current limiting "
                           "resistor, which keeps the forward current at a safe value. The forward biased LED "
                           "drops about 1.9V: to size the resistor, subtract 1.9 from the supply or battery "
                           "voltage and apply Ohm's law. Below 1.9V the LED does not conduct and no current "
                           "flows."),
            QStringLiteral("The forward current should not be allowed to exceed around 20mA for full brightness. If "
                           "in doubt, consult the data books or catalogues."),
            QStringLiteral("If you are driving an LED from an AC supply, a standard rectifier diode should be "
                           "connected in series with the LED to limit the reverse voltage on the negative half of "
                           "the AC waveform. LEDs have a very low maximum reverse voltage, typically 5V, and are "
                           "destroyed above it."),
        };
    case OptoCoupler:
        // The phase reversal shows in Timer2_Timer: a high input puts the inverter's output low,
        // which lights the LED, turns the transistor on and pulls the collector low.
        return {
            QStringLiteral("In a semiconductor material the current carriers (electrons) can be excited by the "
                           "application of heat or light. The opto-coupler is an LED in an enclosed package with a "
                           "transistor that has no base connection."),
            QStringLiteral("When the diode is made to conduct the light within the package causes the transistor "
                           "also to conduct through the movement of the carriers in the transistor base region. "
                           "Note the phase reversal of the pulses, and the logic inverter that provides the on/off "
                           "drive."),
            QStringLiteral("LEDs can operate in the infrared part of the visible spectrum and are found in optical "
                           "communications, mostly with a reverse biased photodiode as the detector: its small "
                           "current follows the light falling on its junction and must be amplified."),
            QStringLiteral("Opto-couplers are used in analogue applications and have breakdown voltages between "
                           "input and output of several thousand volts, making them ideal for electrical isolation "
                           "purposes."),
        };
    case SevenSegment:
        // The demonstration itself counts through 0 to 9 and then the decimal point alone, held as
        // count 10; it has no patterns for the letters A to F.
        return {
            QStringLiteral("Light emitting diodes can be connected together as an array and are available packaged "
                           "for specific functions, here a seven segment device as used in numerical displays. "
                           "Digits can be stacked side by side for longer numbers."),
            QStringLiteral("These devices produce a bright visual indicator with a number count from 0 to 9 and "
                           "usually include a decimal point. Single and double digits are the most common, and up "
                           "to four are available. Alphanumeric devices need more LEDs per character; with upper "
                           "and lower case letters the HEX characters 0-9 and A-F can be shown."),
            QStringLiteral("To keep the number of pins on the LED package to a minimum it is usual to internally "
                           "strap together either the diode anodes or cathodes. Without a driver chip each diode "
                           "needs its own current limiting resistor, calculated as for a single LED. One resistor "
                           "in the common pin is bad practice: the brightness then varies with the number of lit "
                           "segments as the supply falls."),
            QStringLiteral("The main disadvantage of the LED display is they can consume very high currents, as "
                           "each LED requires around 10 - 20mA for a reasonable light output. Driving the display "
                           "with pulses makes it appear always on, through the persistence of vision."),
        };
    case RelayProtection:
        // The pulse described here is a fixed trace: releasing the relay shows -301V without the
        // diode and -0.732V with it.
        return {
            QStringLiteral("Diodes form a useful function in protecting against large voltage spikes which are "
                           "often developed as a result of the back-EMF generated in inductive circuits."),
            QStringLiteral("Observe the effect on the oscilloscope display when disconnecting the diode. Such a "
                           "large pulse could destroy transistors or integrated circuits unless it is clamped to a "
                           "safe level."),
            QStringLiteral("As the pulse is negative going the diode needs to be connected as shown. When the relay "
                           "coil is de-energised the back-EMF forward biases the diode, which absorbs the energy as "
                           "a short circuit across the inductive load."),
            QStringLiteral("It is therefore necessary to ensure the diode power rating is sufficient to dissipate "
                           "this energy without itself being damaged."),
        };
    default:
        // A number outside the five sub-topics gives no notes, just as drawSubTopic draws nothing
        // for it.
        return {};
    }
}
