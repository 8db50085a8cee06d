/*
 * Supplies the button tables, default values, case switching, drawing dispatch and notes for eight
 * pages on circuit theorems. The sub-topic number ties them together: it is the position in Rows
 * and the case label in drawSubTopic and notes, so moving or inserting a row means renumbering
 * both switches and the tests for 0 and 1. The tables point at members that several sub-topics
 * share, and setDefaults writes all of those values whichever sub-topic it is given. AlternateCase
 * stands apart: triggerPressed flips it, subTopicSetup reads it for the trigger caption, and
 * setDefaults leaves it alone.
 */
#include "topics/electrical/CircuitTheorems.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/SingleSteps.h"
#include "library/UnitText.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/ValueButtons.h"

#include <cmath>

namespace {

// Being constexpr, the number is found from the name at compile time. The constructor passes the
// same name to the base class, so the two strings have to agree.
constexpr int16_t Number = formNumberOf("CircuitTheorems");
// The longest tables below, both superposition cases and Norton, have five buttons. A table with a
// sixth would need this raised, as the constructor creates the pairs from it.
constexpr int PairCount = 5;
const QString Heading = QStringLiteral("CIRCUIT THEOREMS");

using namespace valueKinds;
using Button = ValueButton<CircuitTheorems>;
using T = CircuitTheorems;

// The value buttons of each sub-topic.  The superposition, voltage source,
// current generator and maximum power sub-topics keep the size of an entered
// number; the Thévenin and Norton sub-topics keep its sign too.  A number
// beyond the single range cannot be stored: the value stays.
constexpr Entry Magnitude = Entry::Magnitude;
// Each row joins a caption to the member it edits, through a pointer to member, and to the kind of
// value expected. SourceVoltage is the member behind V1, Vs, Vin and V alike, so the caption does
// not tell which member a button changes.
const Button Superposition1[] = {{"V1", &T::SourceVoltage, &PositiveVoltage, {}, Magnitude},
                                 {"V2", &T::V2, &PositiveVoltage, {}, Magnitude},
                                 {"R1", &T::R1, &Resistance, {}, Magnitude},
                                 {"R2", &T::R2, &Resistance, {}, Magnitude},
                                 {"R3", &T::R3, &Resistance, {}, Magnitude}};
// Keeps V1, V2 and R1 on the same members as the first case, but edits Ra and Rb where that one
// edits R2 and R3.
const Button Superposition2[] = {{"V1", &T::SourceVoltage, &PositiveVoltage, {}, Magnitude},
                                 {"V2", &T::V2, &PositiveVoltage, {}, Magnitude},
                                 {"R1", &T::R1, &Resistance, {}, Magnitude},
                                 {"Ra", &T::Ra, &Resistance, {}, Magnitude},
                                 {"Rb", &T::Rb, &Resistance, {}, Magnitude}};
const Button VoltageSource[] = {{"Vs", &T::SourceVoltage, &PositiveVoltage, {}, Magnitude},
                                {"Rs", &T::Rs, &Resistance, {}, Magnitude},
                                {"Rload", &T::Rload, &Resistance, {}, Magnitude}};
// The one table without a voltage button: the source here is the current Is, with Rp beside it.
const Button CurrentGenerator[] = {{"Is", &T::Is, &Current, {}, Magnitude},
                                   {"Rp", &T::Rp, &Resistance, {}, Magnitude},
                                   {"Rload", &T::Rload, &Resistance, {}, Magnitude}};
// The rows name no Entry, so the member's default applies and the sign is kept: -25 typed for Vin
// stays -25, while in a Magnitude table it becomes 25.
const Button Thevenin1[] = {{"Vin", &T::SourceVoltage, &PositiveVoltage}, {"R1", &T::R1, &Resistance},
                            {"R2", &T::R2, &Resistance}, {"Iload", &T::Iload, &Current}};
// Has no load button, in line with its notes, where the Thévenin voltage and resistance are found
// without regard to the load.
const Button Thevenin2[] = {{"V", &T::SourceVoltage, &PositiveVoltage}, {"Rs", &T::Rs, &Resistance},
                            {"R1", &T::R1, &Resistance}, {"R2", &T::R2, &Resistance}};
const Button Norton[] = {{"Vin", &T::SourceVoltage, &PositiveVoltage}, {"R1", &T::R1, &Resistance},
                         {"R2", &T::R2, &Resistance}, {"R3", &T::R3, &Resistance}, {"Rload", &T::Rload, &Resistance}};
// Edits the same three members as VoltageSource. The two sub-topics differ in what they draw and
// in the toolbar, not in the values they take.
const Button MaximumPower[] = {{"Vs", &T::SourceVoltage, &PositiveVoltage, {}, Magnitude},
                               {"Rs", &T::Rs, &Resistance, {}, Magnitude},
                               {"Rload", &T::Rload, &Resistance, {}, Magnitude}};

// Print, copy, notes and calculations; the maximum power transfer fills
// the graph too.
const SubTopicRow<CircuitTheorems> Rows[] = {
    {.title = "Superposition Theorem 1.", .buttons = Superposition1},
    {.title = "Superposition Theorem 2.", .buttons = Superposition2},
    {.title = "Constant Voltage Source.", .buttons = VoltageSource},
    {.title = "Constant Current Generator.", .buttons = CurrentGenerator},
    {.title = "Thévenin's Theorem 1.", .buttons = Thevenin1},
    {.title = "Thévenin's Theorem 2.", .buttons = Thevenin2},
    {.title = "Norton's Theorem.", .buttons = Norton},
    {.title = "Maximum Power Transfer.", .buttons = MaximumPower, .toolbarMask = toolbar::WithGraph},
};

} // namespace

// The base class receives the name, number and heading first; the value pairs and triggers are
// then created in the body, once that base exists.
CircuitTheorems::CircuitTheorems()
    : ValueButtonForm(QStringLiteral("CircuitTheorems"), Number, Heading)
{
    createValuePairs(PairCount);
    createTriggers(3);
}

// A span does not own its rows. It stays valid here because Rows has static storage and lives as
// long as the program; a table local to the function would be gone on return.
std::span<const SubTopicRow<CircuitTheorems>> CircuitTheorems::subTopicRows() const
{
    return Rows;
}

SubTopicSetup CircuitTheorems::subTopicSetup(int subTopic) const
{
    // The superposition button names the case a press will show.
    SubTopicSetup setup = ValueButtonForm::subTopicSetup(subTopic);
    // The flag is a 16-bit number holding 0 or -1 rather than a bool, so it is tested against 0
    // and not against 1.
    const bool alternate = AlternateCase != 0;
    // At 0 the button reads "Short V1", and at -1 "Short V2". Sub-topic 1 works the same way: at 0
    // the voltages oppose and the button offers "Voltage Aiding", which agrees with its notes. The
    // other sub-topics keep the captions the base class built.
    if (subTopic == 0)
        setup.triggerCaptions = {alternate ? QStringLiteral("Short V2") : QStringLiteral("Short V1")};
    else if (subTopic == 1)
        setup.triggerCaptions = {alternate ? QStringLiteral("Voltage Opposing") : QStringLiteral("Voltage Aiding")};
    return setup;
}

// Closes the graph window before handing on to the inherited procedure. The qualified call runs
// the TopicForm body directly; an unqualified one would call this method again without end.
void CircuitTheorems::Proc_1()
{
    // The graph window belongs to the sub-topic that filled it last.
    shell::closeWindow(QStringLiteral("Plotform"));
    TopicForm::Proc_1();
}

// Ignores the sub-topic because the members are shared: resetting only the values one page shows
// would let a number typed on another page remain in the rest. A new value member with a button
// needs a line here as well.
void CircuitTheorems::setDefaults(int /*subTopic*/)
{
    // Every set-up starts from the defaults; the superposition case stays.
    SourceVoltage = 25;
    V2 = 32;
    // R1, R2 and R3 are in ohms, so these are 5, 2 and 3 kilohms.
    R1 = 5000;
    R2 = 2000;
    R3 = 3000;
    Rp = 0.25;
    Rs = 4.2;
    Is = 0.3;
    Ra = 2;
    Rb = 3;
    // In amperes, so 2.5 mA; Is above is 300 mA in the same unit.
    Iload = 0.0025;
    Rload = 500;
}

// The index is ignored, so whichever trigger is pressed has the same effect.
void CircuitTheorems::triggerPressed(int /*index*/)
{
    const int sub = subTopic();
    // Both superposition sub-topics share this one flag, so a press in either changes the case of
    // the other too. In the remaining sub-topics it is left as it stands.
    if (sub == 0 || sub == 1)
        AlternateCase = AlternateCase == 0 ? int16_t(-1) : int16_t(0);
    // Comes after the flip, so the results are made for the new case. It is called for every
    // sub-topic, also where nothing was flipped.
    results();
}

// The case numbers follow the order of Rows: 0 is the first superposition page and 7 the maximum
// power transfer. A number outside 0 to 7 draws nothing.
void CircuitTheorems::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: DrawSuperposition1(); break;
    case 1: DrawSuperposition2(); break;
    case 2: DrawConstantVoltageSource(); break;
    case 3: DrawConstantCurrentGenerator(); break;
    case 4: DrawThevenin1(); break;
    case 5: DrawThevenin2(); break;
    case 6: DrawNorton(); break;
    case 7: DrawMaximumPowerTransfer(); break;
    default: break;
    }
}

// ---- Notes -----------------------------------------------------------------------

QStringList CircuitTheorems::notes(int subTopic) const
{
    // Uses the same numbering as drawSubTopic. The texts are fixed: they depend neither on typed
    // values nor on AlternateCase, so each must hold for both cases of a superposition page. Every
    // case returns a list of four entries.
    switch (subTopic) {
    // With the default resistors, shorting V2 puts R2 across R3: 2000 and 3000 ohms make 1200,
    // lower than either. With R1 on V1's side, Va is then 25 × 1200 / 6200, about 4.84 V. Shorting
    // V1 gives Vb as 32 × 1875 / 3875, about 15.48 V, and the two add to about 20.32 V.
    case 0:
        return {QStringLiteral("When a circuit holds more than one voltage source, the current at any point is the sum "
                               "of the currents that each source would drive on its own, and while one supply is "
                               "considered the other acts as a short circuit. The current in R3 is made up of "
                               "electrons from both batteries, the share of each depending on its source voltage "
                               "and on the resistors between it and R3."),
                QStringLiteral("To apply the superposition theorem, take each half of the circuit as supplied from one "
                               "source only: first V1 with V2 shorted, then V2 with V1 shorted. The potential "
                               "difference across R3 is the sum of these two separate calculations."),
                QStringLiteral("Shorting a battery puts the resistor on its side in parallel with R3, and the combined "
                               "value of resistors in parallel is always lower than the smallest of them. The "
                               "voltages Va and Vb at the junctions of the two potential dividers are calculated "
                               "and added together, giving the voltage across R3."),
                QStringLiteral("Circuit currents can be found by applying Ohm's Law.")};
    // "At first" in this text is the case with AlternateCase at 0; reversing V2 is the case the
    // trigger switches to.
    case 1:
        return {QStringLiteral("Here the superposition theorem finds the potential difference (PD) across a conductor, "
                               "a cable with an impedance of 5 ohms, supplied from both ends by two generators, each "
                               "with its own internal resistance. The PD across R is calculated twice, shorting the "
                               "opposite generator each time."),
                QStringLiteral("The generator internal resistance must remain in circuit when its associated "
                               "generator is shorted."),
                QStringLiteral("At first the voltages oppose each other. The cable current results from the difference "
                               "between the potentials at either end of the cable, and current flows in it in both "
                               "directions."),
                QStringLiteral("Reversing V2 makes the voltages add around the circuit: all the current flows one way "
                               "and the two resultant voltages are added. Making R1 very high, say 15 Mohms, leaves "
                               "a simple series circuit whose result Ohm's law confirms.")};
    // The defaults show the ratio at work: 4.2 ohms in series with 500 drops about 0.21 V of the
    // 25 V, under one per cent, and leaves the load with about 24.8 V.
    case 2:
        return {QStringLiteral("A constant voltage source is an AC or DC supply or generator of ideally zero impedance, "
                               "drawn here in series with a very low series resistance Rs."),
                QStringLiteral("It should keep its output voltage whatever current is drawn from it. Lead-acid (motor "
                               "car) and Ni-Cad rechargeable batteries and the AC mains supply come close to this "
                               "ideal."),
                QStringLiteral("An Rs that is small compared with Rload keeps the output voltage constant. With the "
                               "load short-circuited all of the voltage is developed across Rs."),
                QStringLiteral("The load voltage should be close to the generator voltage, with the voltage across Rs "
                               "as small as possible: the greater the ratio of the load voltage to the voltage across "
                               "Rs, the more stable the load voltage.")};
    // As an example of the equivalence, the default 0.3 A through an Rp of 0.25 ohms develops
    // 0.075 V with the load removed, so the matching voltage source is 0.075 V with an Rs of 0.25
    // ohms.
    case 3:
        return {QStringLiteral("The ideal constant current generator delivers a constant current to the load at "
                               "whatever voltage the load needs. The circuit is a current divider that splits the "
                               "current in inverse proportion to Rp and Rload: the smaller resistance takes the "
                               "greater current."),
                QStringLiteral("When the load is removed all the available current flows through Rp. As the load "
                               "current increases so the current in Rp is reduced."),
                QStringLiteral("A current generator that develops a certain voltage across Rp with the load "
                               "disconnected is equivalent to a voltage source of that value whose series "
                               "resistance Rs equals Rp."),
                QString()};
    // With the defaults, 5000 and 2000 ohms in parallel make about 1429 ohms, and the 2.5 mA load
    // current drops about 3.57 V across that.
    case 4:
        return {QStringLiteral("Thévenin's theorem gives an equivalent circuit of a source voltage and a series "
                               "resistance only. A battery or generator may be thought of as a very low impedance "
                               "source of a few ohms, its internal resistance."),
                QStringLiteral("This example can be compared with the voltage divider topics, which solve the same "
                               "circuit with Ohm's law."),
                QStringLiteral("To find the loaded output voltage, first take the output of the divider without a load: "
                               "this is the source voltage of the equivalent circuit. Shorting the input terminals "
                               "then gives its series resistance, R1 and R2 in parallel."),
                QStringLiteral("The load current flowing through the equivalent series resistance drops a voltage "
                               "across it (Ohm's law, V = I × R). Subtracting that drop from the source voltage "
                               "gives the Thévenin equivalent voltage.")};
    // With the defaults VTH is 25 × 5000 / 5004.2, about 24.98 V. RTH is about 4.2 ohms for Rs and
    // R1 in parallel plus the 2000 of R2, so R2 makes up nearly all of it.
    case 5:
        return {QStringLiteral("Again the circuit is reduced to a source voltage and a series resistance, this time "
                               "without regard to the load. The Thévenin voltage and resistance stay the same "
                               "whatever the load, and a change of load shows as a change of the PD across RTH."),
                QStringLiteral("The source voltage is found only once, whereas Ohm's law needs a new set of "
                               "calculations for every change of load."),
                QStringLiteral("With the load disregarded, the voltage at the junction of Rs and R1 is the Thévenin "
                               "voltage VTH. Shorting the generator inputs, with Rs left in circuit, gives RTH: Rs "
                               "and R1 in parallel, with R2 added."),
                QStringLiteral("Ohm's Law can now be applied across the load to find the current, resistance or power "
                               "dissipated in the output circuit.")};
    // The short across the output removes Rload from the sum for In, which is why In cannot depend
    // on it. With the defaults R2 and R3 then act as 1200 ohms.
    case 6:
        return {QStringLiteral("Norton's theorem replaces a network of resistors or impedances with a single generator "
                               "or DC source with a resistance in parallel: a constant current generator, whose "
                               "source current stays the same whatever the load."),
                QStringLiteral("To explain this circuit we combine both Thévenin and Norton theorems."),
                QStringLiteral("The Norton current In is found by shorting the output terminals (cd), which puts R3 in "
                               "parallel with R2. The load voltage depends on Rload, but the current supplied stays "
                               "constant, the current in Rn taking up any change."),
                QStringLiteral("Rn and Rload in parallel form a current divider. With Rload open all the generator "
                               "current flows in Rn; with Rload shorted it all bypasses Rn. The current in Rn is In "
                               "less the load current, and In never changes when Rload is changed.")};
    // With 25 V and an Rs of 4.2 ohms, a load of 4.2 ohms receives about 37.2 W, while the default
    // load of 500 ohms receives only about 1.23 W. The defaults therefore start far from the
    // matched point.
    case 7:
        return {QStringLiteral("To ensure the greatest possible transfer of power from a voltage source to the load, "
                               "RL must be matched to the value of the internal resistance of the source Rs."),
                QStringLiteral("This is shown by graphing the power delivered to the load against possible values of "
                               "RL, using the formula I² × RLoad"),
                QStringLiteral("Maximum power transfer is inefficient, half of the available power being lost across "
                               "Rs inside the supply. In communications systems, however, where the source impedance "
                               "is relatively high, impedance or resistance matching is essential."),
                QStringLiteral("An example is matching the impedance of an antenna to the output impedance of a "
                               "transmitter: it gives the greatest signal and avoids reflections back down the cable, "
                               "which could destroy the output circuits of the transmitter.")};
    // A number with no page gives an empty list, just as drawSubTopic draws nothing for it.
    default:
        return {};
    }
}
