/*
 * Presents seven sub-topics on three-phase supplies, driven by one table of rows that gives each
 * its title, value buttons and action button. A row's position in that table is its sub-topic
 * number, and the defaults, the action button, the drawing, the drawing offset and the notes all
 * switch on that same number. The value buttons write straight into the window's fields through
 * member pointers, and the action button steps or flips one shared state before results() is
 * called. Defaults must be set before that state is used, because the flip relies on it starting
 * at 0.
 */
#include "topics/electrical/ThreePhase.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/SingleSteps.h"
#include "platform/Colors.h"

#include <cmath>

namespace {

// Worked out at compile time from the form's name. The constructor passes the same name again as a
// string, so a rename has to change both.
constexpr int16_t Number = formNumberOf("ThreePhase");

using namespace valueKinds;
using Button = ValueButton<ThreePhase>;

// Stored as its magnitude; a number beyond the single range cannot be
// stored and leaves the value as it was.
constexpr Entry Magnitude = Entry::Magnitude;
// The tables point at members from outside the class, which is why the value fields are public.
// Magnitude entry means that typing -240 stores 240, while 1e39, beyond the single range, leaves
// the old voltage in place.
const Button StarGenerator[] = {{"Phase V", &ThreePhase::SupplyVoltage, &PositiveVoltage, {}, Magnitude}};
// Shared by the balanced star load and the balanced delta load, so a change here alters both
// sub-topics. The resistance is that of one limb, not of the whole load.
const Button ResistiveLoad[] = {{"Line V", &ThreePhase::SupplyVoltage, &PositiveVoltage, {}, Magnitude},
                                {"Load R", &ThreePhase::LoadResistance, &Resistance, {}, Magnitude}};
// These loads are entered as watts per phase rather than ohms, and the three may differ, which is
// what unbalances the system.
const Button UnbalancedLoad[] = {{"Line V", &ThreePhase::SupplyVoltage, &PositiveVoltage, {}, Magnitude},
                                 {"Load Pr", &ThreePhase::RedPhasePower, &Power, {}, Magnitude},
                                 {"Load Py", &ThreePhase::YellowPhasePower, &Power, {}, Magnitude},
                                 {"Load Pb", &ThreePhase::BluePhasePower, &Power, {}, Magnitude}};
const Button Transformation[] = {{"Z1", &ThreePhase::Impedance1, &Resistance, {}, Magnitude},
                                 {"Z2", &ThreePhase::Impedance2, &Resistance, {}, Magnitude},
                                 {"Z3", &ThreePhase::Impedance3, &Resistance, {}, Magnitude}};
// The longest of the button tables, with five values; the constructor's createValuePairs call
// matches that length.
const Button PhasorNetwork[] = {{"Line Voltage", &ThreePhase::SupplyVoltage, &PositiveVoltage, {}, Magnitude},
                                {"R1", &ThreePhase::ResistanceR1, &Resistance, {}, Magnitude},
                                {"R2", &ThreePhase::ResistanceR2, &Resistance, {}, Magnitude},
                                {"L", &ThreePhase::InductanceL, &Inductance, {}, Magnitude},
                                {"C", &ThreePhase::CapacitanceC, &Capacitance, {}, Magnitude}};

// Print, copy and notes everywhere; the calculations from sub-topic 1 on.
// The action button's first caption; sub-topics 1 and 5 recaption it on
// every drawing.
const SubTopicRow<ThreePhase> Rows[] = {
    {.title = "3-phase Generation of EMF.", .toolbarMask = toolbar::WithoutCalculations, .triggers = {"Rotate"}},
    {.title = "Balanced Star Generator.", .buttons = StarGenerator, .triggers = {"Line Voltage"}},
    {.title = "Adding a 3-phase Balanced Star Load.", .buttons = ResistiveLoad},
    {.title = "Unbalanced 3-phase Star Load.", .buttons = UnbalancedLoad},
    {.title = "3-phase Balanced Delta Load.", .buttons = ResistiveLoad},
    {.title = "Star and Delta Transformations.", .buttons = Transformation, .triggers = {"Delta to Star"}},
    {.title = "Displaying a Phasor Output.", .buttons = PhasorNetwork},
};

// These symbols are QString values because notes() joins them into its text with +. The escapes
// keep the source characters plain ASCII.
const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral("\u00D7");

} // namespace

ThreePhase::ThreePhase()
    : ValueButtonForm(QStringLiteral("ThreePhase"), Number, QStringLiteral("THREE PHASE SYSTEMS"))
{
    // Five pairs are enough for the phasor network, the sub-topic with the most values. A sixth
    // entry in any button table needs this number raised as well.
    createValuePairs(5);
    // One action button serves sub-topics 0, 1 and 5; no row lists more than one trigger caption.
    createTriggers(1);
    // Every figure of this window is drawn in bright colours on black.
    Picture1->setBackColour(Qt::black);
}

// The span refers to a table with static storage, so it stays valid after the call. Inserting or
// reordering rows shifts the sub-topic numbers, and the cases in the functions below must move
// with them.
std::span<const SubTopicRow<ThreePhase>> ThreePhase::subTopicRows() const
{
    return Rows;
}

// Assigns every value of the window, not just those the sub-topic shows, because fields such as
// SupplyVoltage are shared and an entry made in one sub-topic would otherwise carry into the next.
// The same figures are repeated as initialisers in the class and should be changed together.
void ThreePhase::setDefaults(int subTopic)
{
    // Sub-topics 1 and 5 flip this value with a bitwise complement, which alternates between two
    // states only from 0 or -1. A rotation step of 2 left over from sub-topic 0 would become -3.
    TriggerState = 0;
    // Sub-topic 1 starts from a phase voltage and the others from a line voltage. The two describe
    // the same supply: 415 / 1.732 is about 240.
    SupplyVoltage = subTopic == 1 ? 240 : 415;
    LoadResistance = 65;
    RedPhasePower = 50;
    YellowPhasePower = 100;
    BluePhasePower = 25;
    Impedance1 = 10;
    Impedance2 = 20;
    Impedance3 = 30;
    ResistanceR1 = 200;
    ResistanceR2 = 10;
    // Held in henries, so this is 195 mH.
    InductanceL = 0.195;
    // Held in farads, so this is 250 microfarads.
    CapacitanceC = 0.00025;
}

// The index is ignored because the window has a single action button; the sub-topic decides what a
// press means.
void ThreePhase::triggerPressed(int /*index*/)
{
    switch (subTopic()) {
    case 0: // "Rotate": steps 0, 2, 1, 0 ...
        // Counts down and wraps: from 0, the trial value -1 is negative and becomes 2, then 2
        // gives 1 and 1 gives 0. The cast is needed because the arithmetic is done in int.
        TriggerState = static_cast<int16_t>(TriggerState - 1 < 0 ? 2 : TriggerState - 1);
        break;
    case 1:
    case 5: // the direction or the entered voltage switches
        // The complement turns 0 into -1 and -1 back into 0, so two presses restore the first
        // state.
        TriggerState = static_cast<int16_t>(~TriggerState);
        break;
    default: break;
    }
    // Runs after the state has changed, so that the new step or direction is the one worked from.
    results();
}

// Zero goes with the one sub-topic whose row has no value buttons; the other six all have some.
int16_t ThreePhase::drawingOffset(int subTopic) const
{
    return subTopic == 0 ? 0 : 80;
}

// The scale is reset only after the base class has done its work, since the generator figure needs
// its stretched scale until then. Without the reset, the stretch would remain for whatever is
// drawn next.
void ThreePhase::results()
{
    TopicForm::results();
    TextScaleY = 1;
}

// Sets the scale here too, rather than relying on results() having been the last to touch it. For
// sub-topic 0 the scale is left as found, and a number outside 0 to 6 draws nothing.
void ThreePhase::drawSubTopic(int subTopic)
{
    // The generator figure is stretched upright; every other figure is
    // drawn at its own scale.
    if (subTopic != 0)
        TextScaleY = 1;
    switch (subTopic) {
    case 0: DrawGenerationOfEmf(); break;
    case 1: DrawBalancedStarGenerator(); break;
    case 2: DrawBalancedStarLoad(); break;
    case 3: DrawUnbalancedStarLoad(); break;
    case 4: DrawBalancedDeltaLoad(); break;
    case 5: DrawStarDeltaTransformation(); break;
    case 6: DrawPhasorOutput(); break;
    default: break;
    }
}

void ThreePhase::setButtonCaption(int index, const QString& caption)
{
    // The caption is captured by reference, which holds only while the callback runs within this
    // call.
    SelectButton.ifPresent(index, [&](CommandButton* button) { button->setCaption(caption); });
}

void ThreePhase::setTriggerCaption(const QString& caption)
{
    // Index 0 is the sole button made by createTriggers(1).
    Trigger.ifPresent(0, [&](CommandButton* button) { button->setCaption(caption); });
}

// Each of the seven sub-topics returns four entries, and any other number an empty list. Symbols
// are joined on with +, so the text after one must bring its own leading space, as in " produces"
// after the degree sign.
QStringList ThreePhase::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("Most UK domestic consumers are fed from a 240V AC single phase supply. Such a supply "
                           "can be generated by rotating a single-turn coil between the north and south poles of "
                           "two permanent magnets. As the coil cuts the magnetic field an EMF is induced in it, "
                           "and the waveform shows that one rotation of the coil through 180")
                + Degree + QStringLiteral(" produces the familiar sinusoidal waveform."),
            QStringLiteral("An alternative source of a single phase 240V can be found by tapping off a 3-phase "
                           "national grid supply as we shall now explore."),
            QStringLiteral("When three coils are placed 120") + Degree
                + QStringLiteral(" out of phase to each other and rotated together they produce a 3-phase supply."),
            QStringLiteral("By convention these are coloured Red, Yellow and Blue with a fourth conductor, coloured "
                           "black as a neutral connection. Three-phase supplies are used for national "
                           "distribution because the same power can be carried on smaller conductors, saving "
                           "copper. The three EMFs have the same amplitude but are displaced from each other by 120")
                + Degree + QStringLiteral("."),
        };
    case 1:
        return {
            QStringLiteral("Where a 3-phase generator provides a balanced output and the loads connected to each "
                           "phase are identical then the calculation of voltage and current for, say the red phase "
                           "can be applied equally to the other two phases. Vr, Vy and Vb are the phase voltages, "
                           "measured from each line to the neutral; the potential differences between the phases, "
                           "Vry, Vbr and Vyb, are the line voltages."),
            QStringLiteral("The UK electricity supply has a line voltage of 415V between any two phases and 240V "
                           "phase voltage to the neutral line."),
            QStringLiteral("A 3-phase generator windings are normally connected in a star configuration where each "
                           "limb voltage and current are 120")
                + Degree + QStringLiteral(" apart."),
            QStringLiteral("As the individual currents in a balanced system added together come to zero the neutral "
                           "line is often omitted when only a line voltage is required. Where a 240V domestic "
                           "supply is needed the neutral is kept, and the supply is distributed with four wires."),
        };
    // The last entry is an empty string, which keeps this list at four entries like the others.
    // With the default 415 V and 65 ohms, the method described gives 239.6 / 65 = 3.69 A per phase
    // and about 2650 W in total.
    case 2:
        return {
            QStringLiteral("Connected to the output of a 3-phase generator, will be either three single phases as "
                           "used for a domestic mains supply, or line voltages to a 3-phase load. The figure shows "
                           "a balanced load whose three voltages and currents are equal in amplitude but 120")
                + Degree
                + QStringLiteral(" apart in phase, so only the red phase is calculated: the blue and yellow phases "
                                 "are identical."),
            QStringLiteral("Individual phase voltages and currents are calculated as shown by applying Ohm's Law."),
            QStringLiteral("Power dissipated in each resistor limb of the load is a product of the phase voltages "
                           "and currents. The total power taken from the generator is the sum of the powers "
                           "dissipated in the three resistors."),
            QString(),
        };
    // For the default loads of 50, 100 and 25 W on 415 V, the phase voltage is 239.6 V and the
    // currents are about 0.209, 0.417 and 0.104 A. Added as phasors 120 degrees apart they leave
    // about 0.28 A in the neutral, not their plain sum of 0.73 A.
    case 3:
        return {
            QStringLiteral("So far we have looked at 3-phase systems where the load is the same across all phases. "
                           "Now the load is unbalanced: for example 240V single-phase heaters connected to a 415V "
                           "three-phase supply, some switched on and some switched off. The task is to find the "
                           "individual phase currents and the total current."),
            QStringLiteral("The sum of the currents will flow in the common neutral connection as In."),
            QStringLiteral("To find In it is necessary to compensate for the 120") + Degree
                + QStringLiteral(" phase differences. The instantaneous values for the three phase angles are "
                                 "found by trigonometry and added into the real and imaginary components of a "
                                 "complex number; Pythagoras' theorem then gives the magnitude of the neutral "
                                 "current."),
            QStringLiteral("3-phase loads can be resistance, capacitance, inductance, impedance or any combination. "
                           "It is enough to find the equivalent reactance (AC resistance) of each limb and treat "
                           "the load as a resistor."),
        };
    // With the default 415 V and 65 ohms, each limb carries 415 / 65 = 6.38 A, and the phasor
    // difference of two such currents is 1.732 times as large, about 11.1 A in the line.
    case 4:
        return {
            QStringLiteral("A Delta configuration is an alternative to the 'star' 3-phase connection. There is no "
                           "neutral line, and each limb of the load is connected between a pair of lines, so the "
                           "voltage across each limb is the full line voltage. Each line current is the addition "
                           "of the current flowing into the load from that line and the current flowing out of it."),
            QStringLiteral("Also the line current is the phasor difference between two phase currents."),
            QStringLiteral("As the phase and line voltages and currents are identical for each phase then "
                           "calculations are shown for the red phase only. The other two phases are implied "
                           "unless the system is unbalanced."),
            QStringLiteral("Three-phase loads can be designed as either a star or delta configuration, whereas "
                           "generators are normally restricted to the star mode."),
        };
    // The suggested comparison works out as follows: at 200 V, the star draws 115.5 / 65 = 1.78 A
    // per line, and the delta 200 / 195 = 1.03 A per limb, times 1.732, again 1.78 A. Both
    // dissipate about 615 W. Since setDefaults restores 415 V and 65 ohms, the voltage has to be
    // entered in both load sub-topics and the 195 ohms in the delta one.
    case 5:
        return {
            QStringLiteral("A 3-phase load may be in either a star or delta configuration. Changing from one to the "
                           "other needs new resistor values, so that the impedance between any two line "
                           "conductors, and the power consumed, stay the same."),
            QStringLiteral("The circuit Z or impedance for the limbs of either configuration could comprise "
                           "capacitance, inductance, resistance or a combination of all three. Resistor values "
                           "alone could stand in for them."),
            QStringLiteral("To prove the equivalence of the circuits, give Z1, Z2 and Z3 in the star circuit an "
                           "equal impedance, say 65ohms. The equivalent delta impedance is 195ohms. Enter these "
                           "values in the balanced star load and the balanced delta load sub-topics, with a line "
                           "voltage of about 200V, and compare the line currents."),
            QStringLiteral(" From these results you can calculate that the power dissipated in each circuit is the "
                           "same. Remember P = I")
                + Squared + QStringLiteral(" ") + Times + QStringLiteral(" R."),
        };
    // The reactive components mentioned are the L and C that PhasorNetwork lets the user change.
    case 6:
        return {
            QStringLiteral("Within this short introduction to the principles of 3-phase systems its not possible to "
                           "explore how all the various phase angles are derived in a complex circuit consisting "
                           "of resistance, capacitance and inductance."),
            QStringLiteral("Where the line voltages and phase loads present an equal impedance to the generator then "
                           "the phase voltages and currents, and power consumed will be equal."),
            QStringLiteral("Introducing reactive components into the circuit which themselves have 90") + Degree
                + QStringLiteral(" phase difference between the voltage and current further complicates the "
                                 "equation. As the limb currents change, currents cancel, since the current in a "
                                 "single conductor can flow in both directions at once."),
            QStringLiteral("Despite all this it is possible to make reliable calculations of what is happening in a "
                           "3-phase circuit. For this reason three-phase operation is often shown as a phasor "
                           "diagram of the resultant current amplitudes and their phase angles."),
        };
    default: return {};
    }
}
