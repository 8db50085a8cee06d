/*
 * Defines what the SCR window offers for each of its five sub-topics: the value buttons with their
 * limits, the action buttons, the default values, the drawing to run and the notes. The table of
 * rows, the drawing switch and the notes switch are all keyed by the same sub-topic number, so
 * they have to change together. A press on an action button only flips a switch flag and calls
 * results(). The drawing routines then read the flags, work out the latches and write the button
 * captions, so the flags are the one record of the switches.
 */
#include "topics/electrical/SCR.h"

#include "contents/FormNumbers.h"
#include "library/SingleSteps.h"
#include "shell/ValueButtons.h"
#include "shell/ValueEntry.h"

#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("SCR");
// These numbers are positions in Rows, counted from 0. The first two sub-topics are written as
// plain 0 and 1 in the switches below, so moving a row means changing both the constants and those
// cases.
constexpr int TimeDelay = 2;
constexpr int PhaseControl = 3;
constexpr int TriacAndDiac = 4;

// The load of the phase controller and R1 of the triac are at most 1k.
constexpr double ResistanceLimit = 1000;

using Button = ValueButton<SCR>;

// Every value is taken as its magnitude; a number beyond the single range
// cannot be stored and leaves the value as it was.
constexpr Entry Magnitude = Entry::Magnitude;
// Neither value has an upper limit here. A product R1 × C1 too large for the single range is left
// to the time-delay drawing, which works it as a result that can fail.
const Button TimeDelayRow[] = {{"Resistor R1", &SCR::DelayResistance, &valueKinds::Resistance, {}, Magnitude},
                               {"Capacitor C1", &SCR::DelayCapacitance, &valueKinds::Capacitance, {}, Magnitude}};
// The limit keeps the firing angle within the positive half cycle. The drawing takes 180 / 1000
// degrees per ohm, so 250 ohms fires at 45 degrees and 1000 ohms at 180, where nothing of the half
// cycle is left.
const Button LoadRow[] = {
    {"Resistor Load", &SCR::ScrLoadResistance, &valueKinds::Resistance, {atMost(ResistanceLimit)}, Magnitude}};
// With C1 fixed at 0.00001 farads, 1000 ohms gives a time constant of 0.01 s, one whole half cycle
// at 50 Hz. The power shown is 100 - R1 / 10 per cent, which reaches 0 there and would turn
// negative above it.
const Button ChargeRow[] = {
    {"R1", &SCR::DiacChargeResistance, &valueKinds::Resistance, {atMost(ResistanceLimit)}, Magnitude}};

// Print, copy and notes; the time delay and the triac add calculations.  The
// drawing captions the action buttons from the switch flags at every redraw.
constexpr int16_t WithoutCalculations = toolbar::WithoutCalculations;
const SubTopicRow<SCR> Rows[] = {
    {.title = "Basic SCR Operation.", .toolbarMask = WithoutCalculations, .triggers = {"Reset SCR", "Trigger SCR"}},
    {.title = "Simple Alarm Latch.", .toolbarMask = WithoutCalculations, .triggers = {"Reset SCR", "Break Loop"}},
    {.title = "Time Delay SCR Switch.", .buttons = TimeDelayRow, .triggers = {"Reset SCR"}},
    {.title = "SCR Phase Control.", .buttons = LoadRow, .toolbarMask = WithoutCalculations},
    {.title = "Triac and Diac.", .buttons = ChargeRow},
};

} // namespace

SCR::SCR() : ValueButtonForm(QStringLiteral("SCR"), Number, QStringLiteral("SILICON CONTROLLED RECTIFIER"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<SCR>> SCR::subTopicRows() const
{
    // The span refers to the table without owning it, which holds because Rows lives as long as
    // the program.
    return Rows;
}

// All four values are restored whichever sub-topic is set up. The triac drawing prints the load
// but has no button for it, so it shows the default and not a load typed under phase control.
void SCR::setDefaults(int /*subTopic*/)
{
    // The switch and latch flags are the window's and are kept.
    DelayResistance = 27000;
    // With R1 at 27000 ohms this gives a delay of 0.27 s.
    DelayCapacitance = 0.00001;
    // Half the limit, so the SCR fires at 90 degrees, the peak of the wave.
    ScrLoadResistance = 500;
    // Gives a time constant of 5 ms, firing at 90 degrees and 50% power.
    DiacChargeResistance = 500;
}

void SCR::setTriggerCaption(int index, const QString& caption)
{
    Trigger.ifPresent(index, [&](CommandButton* button) { button->setCaption(caption); });
}

// Only the switches change here. The drawing on show clears its latch while S1 is pressed, and
// releasing S1 leaves it cleared unless the trigger is still on. Both flags are shared, so a loop
// broken in the alarm appears as S2 pressed in the basic circuit.
void SCR::triggerPressed(int index)
{
    if (index == 0)
        ResetSwitchPressed = toggled(ResetSwitchPressed);
    else if (index == 1)
        TriggerSwitchPressed = toggled(TriggerSwitchPressed);
    results();
}

int16_t SCR::drawingOffset(int subTopic) const
{
    // The time-delay circuit already has its SCR at x 280 + 270 = 550, where the basic circuit's
    // 500 lands after the shift of 50.
    return subTopic == 1 || subTopic == TimeDelay ? 0 : 50;
}

void SCR::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: DrawBasicScrOperation(); break;
    case 1: DrawAlarmLatch(); break;
    case TimeDelay: DrawTimeDelaySwitch(); break;
    case PhaseControl: DrawPhaseControl(); break;
    case TriacAndDiac: DrawTriacAndDiac(); break;
    default: break;
    }
}

QStringList SCR::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("The silicon controlled rectifier (SCR), also called a thyristor, is a diode that will "
                           "not conduct until it is triggered. Once its holding current flows the gate pulse may "
                           "be removed and the SCR keeps on conducting."),
            QStringLiteral("The only way to switch it off is to remove the anode voltage, which stops the holding "
                           "current. SCRs can handle very large currents and are well suited to power supplies "
                           "and power control."),
            QStringLiteral("The action of the SCR is explained by a PNP and an NPN transistor joined as shown. A "
                           "positive trigger voltage on the gate makes TR2 conduct; its collector current flows "
                           "through the forward-biased base of TR1, which then conducts heavily."),
            QStringLiteral("TR1 in turn drives the base of TR2, which goes on conducting after the gate voltage has "
                           "been removed. This regenerative conduction stops only when the anode voltage is "
                           "removed or the cathode is made more positive than the anode (reverse bias)."),
        };
    case 1:
        return {
            QStringLiteral("The circuit is a simple burglar alarm. Once it has been triggered it should be possible "
                           "for the owner to reset it, but not for the intruder."),
            QStringLiteral("Re-making the broken protective loop has no effect: the LED stays lit to show that the "
                           "circuit has been tampered with, until S1 is pressed."),
        };
    // The 63% is 1 - 1/e, the charge after one time constant, which is why the drawing multiplies
    // R1 by C1 with no further factor.
    case TimeDelay:
        return {
            QStringLiteral("The protective loop is replaced by a resistor-capacitor network, which delays the "
                           "moment the SCR is switched on."),
            QStringLiteral("The gate is triggered when the capacitor reaches 63% of its full charge, which takes "
                           "C ") + QStringLiteral("\u00D7")
                + QStringLiteral(" R seconds. After that the RC network has no further effect and the LED stays "
                                 "lit."),
            QStringLiteral("A similar circuit can serve as a photographic dark-room timer that only the user can "
                           "reset; making R1 variable gives a choice of delay periods."),
            QStringLiteral("Resetting the SCR also removes the capacitor's charge. Very large values of R1 and C1 "
                           "give long delays. A proper discharge path for C1 should be added: at present the "
                           "charge leaks away only through R1 and D1 via SCR1 while it conducts, from its peak "
                           "down to the SCR1 trigger point."),
        };
    case PhaseControl:
        return {
            QStringLiteral("A conducting SCR acts as a half-wave rectifier, and the protection diode D1 in series "
                           "removes the negative half cycle. Used as a power controller its conduction (ON) time "
                           "depends on the load: low-value loads that need more current use more of the positive "
                           "half cycle."),
            QStringLiteral("As the load demand falls the gating pulse comes later and the output power drops. In "
                           "the negative half cycle the SCR switches off, as its holding current is removed."),
            QStringLiteral("The circuit is dynamic, the gating pulse being timed by the load. It works at 50 Hz, "
                           "triggering on each positive half cycle."),
        };
    // The 10 ms half cycle is also the drawing's time scale: 0.01 s × 9000 gives the 90 units that
    // each half cycle spans.
    case TriacAndDiac:
        return {
            QStringLiteral("Using only one half cycle limits SCR power control to at most 50% of the available "
                           "power. A triac behaves as two SCRs in inverse parallel with a common gate: it conducts "
                           "on each half cycle when its gate is pulsed and turns off as the mains crosses zero. "
                           "Typical uses are a lamp dimmer or an electric drill speed controller."),
            QStringLiteral("The gate pulses usually come from a diac, which behaves as two 32 V Zener diodes in "
                           "inverse parallel. It conducts equally in both half cycles once its break-over voltage "
                           "is exceeded, and stops as the mains falls to zero."),
            QStringLiteral("The capacitor starts to charge at the beginning of both half cycles, at a rate set by "
                           "R1: note the R1, C1 time constant. One half cycle of the UK 50 Hz mains lasts 10 ms."),
            QStringLiteral("When the voltage across C1 reaches the diac's break-over voltage the diac conducts and "
                           "pulses the triac's gate with the correct polarity; the triac then conducts for the rest "
                           "of the half cycle. Near the zero crossing C1 discharges, ready for the opposite "
                           "polarity."),
        };
    default:
        return {};
    }
}
