/*
 * Runs eight illustrated component tests from one form and holds the state that their drawings
 * read. Arriving at a sub-topic resets that state; a press then advances the step or flag and asks
 * for new results, and drawSubTopic picks the figure to draw. Two timers animate the capacitor and
 * logic probe tests by changing the same members and drawing just the parts that move. Those
 * members must describe the picture as it stands, because a layout redraw rebuilds the figure from
 * them without starting the test again.
 */
#include "topics/electrical/ComponentTesting.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/Timer.h"

namespace {

constexpr int16_t Number = formNumberOf("ComponentTesting");

// The values index LastCounterStep and follow the order of Rows, so a new sub-topic needs its
// enumerator, row and last step at the same position.
enum SubTopic {
    Resistors = 0,
    Capacitors = 1,
    Diodes = 2,
    ScrTests = 3,
    NpnTransistor = 4,
    TransistorTypes = 5,
    DiodeProbe = 6,
    LogicProbe = 7,
};
// In milliseconds. A capacitor run moves the needle on eleven ticks and stops on the twelfth, so
// it lasts about 12 x 250 = 3000 ms.
constexpr int Timer1Interval = 250;
// The length of the logic probe's single pulse; Timer1 takes the same interval once that pulse has
// started.
constexpr int Timer2Interval = 1000;

// Print, copy and notes; the resistor and capacitor tests add calculations.
// Trigger(0) opens with the row's caption.
constexpr int16_t WithoutCalculations = toolbar::WithoutCalculations;
const SubTopicRow<ComponentTesting> Rows[] = {
    {.title = "Resistors.", .triggers = {"New Values"}},
    {.title = "Capacitors.", .triggers = {"Discharge C"}},
    {.title = "Diodes.", .toolbarMask = WithoutCalculations, .triggers = {"Select Test"}},
    {.title = "Silicon Controlled Rectifier.", .toolbarMask = WithoutCalculations, .triggers = {"Select Test"}},
    {.title = "NPN Transistor.", .toolbarMask = WithoutCalculations, .triggers = {"Select Test."}},
    {.title = "Identifying Transistor Types.", .toolbarMask = WithoutCalculations, .triggers = {"Select Test."}},
    {.title = "Diode Probe.", .toolbarMask = WithoutCalculations, .triggers = {"Ramp Period"}},
    {.title = "Logic Probe.", .toolbarMask = WithoutCalculations, .triggers = {"Logic Test"}},
};
// Also sizes LastCounterStep: a row added without its own last step gets 0 there, which holds
// TestCounter at 0 on every press.
constexpr int SubTopicCount = static_cast<int>(std::size(Rows));

// The step after which each sub-topic's test list wraps.
constexpr int16_t LastCounterStep[SubTopicCount] = {0, 0, 5, 3, 8, 3, 10, 3};

} // namespace

ComponentTesting::ComponentTesting()
    : SubTopicTableForm(QStringLiteral("ComponentTesting"), Number, QStringLiteral("COMPONENT TESTING"))
{
    createTriggers(3);
    // Timer1 serves two sub-topics, so its handler works out from the sub-topic and the step what
    // a tick means.
    Timer1 = createTimer(Timer1Interval, [this] { Timer1_Timer(); });
    Timer2 = createTimer(Timer2Interval, [this] { Timer2_Timer(); });
}

std::span<const SubTopicRow<ComponentTesting>> ComponentTesting::subTopicRows() const
{
    return Rows;
}

// Every arrival starts the sub-topic afresh, with both timers off.
void ComponentTesting::setDefaults(int subTopic)
{
    // Stopped first, so that a run left over from the previous sub-topic cannot tick into the new
    // one.
    stopTimers();
    // The single pulse leaves Timer1 at 1000 ms. The capacitor test does not set an interval
    // itself, so without this reset it could run at a quarter of its speed.
    Timer1->setInterval(Timer1Interval);
    Timer2->setInterval(Timer2Interval);
    NeedleAngle = 140;
    TestCounter = 0;
    // DrawCapacitors inverts the flag before it draws an arrival, so -1 here becomes 0 and the
    // first run charges the capacitor.
    ToggleFlag = subTopic == Capacitors ? -1 : 0;
    // 100 microfarads, kept if there is no random source; otherwise a charging run replaces it
    // with a random value of up to 1000 microfarads.
    Capacitance = 0.0001;
    CurveSteps = 0;
    PulseStage = 0;
}

int16_t ComponentTesting::drawingOffset(int /*subTopic*/) const
{
    return 0;
}

// Does nothing if there is no button 0. The capacitor test names the next press, not the current
// run: it passes "Charge C" while discharging.
void ComponentTesting::setTriggerCaption(const QString& caption)
{
    Trigger.ifPresent(0, [&](CommandButton* button) { button->setCaption(caption); });
}

void ComponentTesting::stopTimers()
{
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
}

void ComponentTesting::onUnload()
{
    // Stopped before the base class unloads, so that no later tick draws on a form that is being
    // taken down.
    stopTimers();
    TopicForm::onUnload();
}

// Runs for layout redraws as well as for arrivals and presses. The figures that pick new values or
// start timers therefore ask redrawAnswersAction() first; the others draw from TestCounter alone.
// An unknown number draws nothing.
void ComponentTesting::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case Resistors: DrawResistors(); break;
    case Capacitors: DrawCapacitors(); break;
    case Diodes: DrawDiodes(); break;
    case ScrTests: DrawScrTests(); break;
    case NpnTransistor: DrawNpnTests(); break;
    case TransistorTypes: sub5(); break;
    case DiodeProbe: DrawDiodeProbe(); break;
    case LogicProbe: DrawLogicProbeTests(); break;
    default: break;
    }
}

void ComponentTesting::triggerPressed(int /*index*/)
{
    CurrentPicture = Picture1;
    const int sub = subTopic();
    // The capacitor test's drawing itself switches between charging and
    // discharging when a press draws it.
    if (sub != Capacitors)
        ToggleFlag = toggled(ToggleFlag);
    // Guards the index into LastCounterStep below.
    if (sub < 0 || sub >= SubTopicCount)
        return;
    // The increment sits last in the condition, so the resistor and capacitor tests never reach it
    // and stay at step 0. For the diodes the last step is 5: a press at 4 gives 5, and the next
    // gives 6, which wraps to 0.
    if (sub != Resistors && sub != Capacitors && ++TestCounter > LastCounterStep[sub])
        TestCounter = 0;
    // A new run of the capacitor test starts on a cleared picture and page.
    results();
}

// ---- Timers -------------------------------------------------------------------

void ComponentTesting::Timer1_Timer()
{
    if (subTopic() == Capacitors) {
        // Each tick moves the needle 10 degrees whatever the capacitance. Charging runs from 140
        // down to 30; the following tick finds the angle below 40 and switches Timer1 off.
        CapacitorStep();
        return;
    }
    if (subTopic() != LogicProbe)
        return;
    if (TestCounter == 2) {
        // The clock: the Pulse lamp flashes, 250 ms on and 250 ms off.
        ToggleFlag = toggled(ToggleFlag);
        // The position repeats the layout in DrawLogicProbe: with the probe at (410, 35), its
        // third lamp lies at 410 + 22 = 432 and 35 + 15 + 2 x 25 = 100. Moving the probe means
        // changing this too, as with the Memory lamp at (647, 145).
        DrawProbeLamp(432, 100, ToggleFlag != 0 ? 12 : 7);
    } else if (TestCounter == 3) {
        // The single pulse starts: the Memory lamp catches it.
        Timer1->setInterval(Timer2Interval);
        // Set before drawPulseLevels, which shows a 1 in this stage only. A layout redraw also
        // reads it to light the Memory lamp again.
        PulseStage = 1;
        DrawProbeLamp(647, 145, 12);
        drawPulseLevels();
        Timer1->setEnabled(true);
        Timer2->setEnabled(true);
    }
}

// The end of the single pulse; the Memory lamp stays lit.
void ComponentTesting::Timer2_Timer()
{
    // Any stage above 0 keeps the Memory lamp lit in a layout redraw, while the levels fall back
    // to 0.
    PulseStage = 2;
    // Timer1 has to stop as well: another tick at step 3 would set the stage back to 1 and begin a
    // second pulse.
    stopTimers();
    drawPulseLevels();
}

// ---- Notes --------------------------------------------------------------------

QStringList ComponentTesting::notes(int subTopic) const
{
    const QString times = QStringLiteral("\u00D7");
    switch (subTopic) {
    // The comparison method in the figure uses a 10k standard on 30 V. With a 20k resistor the
    // current is 30 / 30k = 1 mA, VR1 is 10 V, and the remaining 20 V / 1 mA gives back 20k.
    case Resistors:
        return {
            QStringLiteral("A resistor has only one parameter to test: its value. The direct way is to measure it "
                           "with a calibrated ohmmeter. Avoid measuring a resistor while it is in circuit, unless "
                           "its value is very low, because the other components give parallel paths that upset "
                           "the reading."),
            QStringLiteral("Where both the voltage across a resistor and the current through it can be found, "
                           "Ohm's law gives its value. It can also be compared against a standard component of "
                           "known value, a method well suited to selecting matched pairs."),
            QStringLiteral("Resistors chosen with proper safety margins rarely fail by themselves. Overstress and "
                           "overheating lower the value until the resistor burns out; a resistor never becomes a "
                           "short circuit."),
            QStringLiteral("The usual cause of a burnt-out resistor is a semiconductor that has gone short circuit: "
                           "the resistor then acts as a fuse and goes open circuit."),
        };
    case Capacitors:
        return {
            QStringLiteral("Capacitors keep their value well (although electrolytic types dry out with age), but "
                           "they can go short circuit or open circuit, so tests look for those two faults. Read "
                           "the markings for the value and the working voltage."),
            QStringLiteral("A short circuit shows as a permanent voltage across a resistor in series with the "
                           "capacitor. Test at the capacitor's working voltage, since some faults appear only "
                           "there."),
            QStringLiteral("The square wave of an oscilloscope's probe-adjust terminal makes a quick open-circuit "
                           "test: a good capacitor passes the wave to the Y input, an open one does not."),
            QStringLiteral("An analogue meter shows the charge and discharge voltage of a capacitor. It needs a long "
                           "RC time constant to follow it, so increase R for small capacitors."),
        };
    // The lead polarity described here is the one DrawOhmmeter marks, (+V) beside the black lead
    // and (-V) beside the red, so text and figure must change together.
    case Diodes:
        return {
            QStringLiteral("Test a diode with an analogue multi-meter on the ") + times
                + QStringLiteral("100 ohms range. Digital meters give a poorer visual indication, although some "
                                 "have a diode-test position."),
            QStringLiteral("A junction must be biased above 0.6V before it conducts. Remember that an analogue "
                           "meter on the ohms range has a positive voltage on its negative lead."),
            QStringLiteral("The resistances shown are typical values only. Catalogues list diodes from small "
                           "signal diodes to power rectifiers with a high peak inverse voltage (PIV)."),
            QStringLiteral("When in doubt, compare the readings with those of a known good diode."),
        };
    // Latching is what the four steps show: the needle stands at 160, goes to 60 when the gate is
    // joined, stays at 60 when it is released and returns to 160 without anode volts.
    case ScrTests:
        return {
            QStringLiteral("The SCR (thyristor) is a diode with a gate. Across the meter it is open circuit until "
                           "the gate is briefly joined to the meter's negative terminal, which is positive on the "
                           "ohms range; it then conducts and stays on."),
            QStringLiteral("To switch it off, remove the anode supply voltage and the SCR unlatches."),
            QStringLiteral("The meter test does not prove the device under load. Short circuits and open circuits "
                           "are the usual faults."),
            QStringLiteral("A load test can be made with a motor vehicle battery and a headlamp bulb, within the "
                           "device's rating and with heat-sinks fitted."),
        };
    case NpnTransistor:
        return {
            QStringLiteral("The bipolar transistor tests as two back-to-back junctions. Values vary widely between "
                           "types, so compare the readings with those of a known device."),
            QStringLiteral("The results shown are for an NPN transistor; reverse the probes for a PNP type. One "
                           "further test checks for a collector to emitter short circuit. Leaky junctions are "
                           "hard to find."),
            QStringLiteral("The DC current gain hFE is the collector current ") + QStringLiteral("\u00F7")
                + QStringLiteral(" the base current; compare it against the data book. Many digital meters "
                                 "include an hFE test."),
            QStringLiteral("Under AC conditions negative feedback compensates for differences in gain between "
                           "transistors."),
        };
    case TransistorTypes:
        return {
            QStringLiteral("Draw the diode model of each transistor type with the meter's polarities: on most "
                           "analogue meters the (-) lead is positive on the ohms range. Digital meters are "
                           "unsuitable for this test."),
            QStringLiteral("The diode arrows point in the direction of conventional current."),
            QStringLiteral("The test tells an NPN from a PNP transistor and finds the base, but not the other pins. "
                           "Reversing the collector and emitter of a small-signal transistor does it no harm."),
            QStringLiteral("Data books give the connections, and power packages show them."),
        };
    // Each press lengthens the ramp by a tenth of the period, and the mean is drawn as half the
    // rise: step 4 gives a rise of 40 and a mean of 20 V, step 10 gives 50 V.
    case DiodeProbe:
        return {
            QStringLiteral("Without an oscilloscope, a diode probe shows the presence of high-frequency repetitive "
                           "signals."),
            QStringLiteral("It suits very high voltage pulses. The meter's AC ranges work the same way, but only "
                           "for low-frequency sine waves."),
            QStringLiteral("The example is a saw-tooth: the diode charges the capacitor on the rise and is cut off "
                           "on the fall, when the capacitor discharges through the parallel resistor."),
            QStringLiteral("The voltmeter shows the mean voltage across the capacitor. Long ramp-up periods keep the "
                           "capacitor charged, short ones let it discharge, depending on the RC time constant. "
                           "The diode adds a further 0.6V drop."),
        };
    case LogicProbe:
        return {
            QStringLiteral("A logic probe shows logic states. A simple LED can show HIGH if the output can drive "
                           "10-20mA, but it cannot tell LOW from an open circuit."),
            QStringLiteral("The probe shows true HIGH and LOW levels. It needs the supply rails and has TTL and "
                           "CMOS settings."),
            QStringLiteral("The Pulse lamp flashes at about one-second intervals whatever the clock rate, and the "
                           "Memory lamp catches a fast single pulse."),
            QStringLiteral("The HIGH and LOW lamps are fully lit only for steady levels; changing levels light them "
                           "partly."),
        };
    // An unknown sub-topic has an empty list of notes.
    default: return {};
    }
}
