/*
 * Runs an interactive form of seven flip-flop diagrams, whose buttons flip input flags and whose
 * clock can be animated. The sub-topic index ties the code together: it selects the row of
 * captions, the opening flags, the drawing method, the notes and the clock-edge methods. A button
 * press changes a flag and calls results(), except on the T type, where the press only starts a
 * pulse. A pulse passes from Timer1 to Timer2, each tick calling the edge method of the diagram
 * shown at that moment. The flags and stored latch values are members shared by the buttons, the
 * timers and the drawing code.
 */
#include "topics/electrical/FlipFlop.h"

#include "contents/FormNumbers.h"
#include "platform/CommandButton.h"
#include "platform/Timer.h"

namespace {

// Being constexpr, the number is fixed at compile time and is ready before the constructor hands
// it to the base class.
constexpr int16_t Number = formNumberOf("FlipFlop");

// The values follow the order of Rows, so NandRs = 0 goes with the first row and Jk = 6 with the
// last. Moving a row without renumbering here would pair a title and its buttons with another
// sub-topic's drawing, notes and clock edges.
enum SubTopic {
    NandRs = 0,
    NorRs = 1,
    ClockedRs = 2,
    DType = 3,
    TType = 4,
    MasterSlave = 5,
    Jk = 6,
};

// The clock pulse: its rising edge 200 ms after the press, its falling edge
// 500 ms after that.
constexpr int RisingEdgeDelay = 200;
// Counted from Timer1's tick and not from the press, so a full pulse ends about 200 + 500 = 700 ms
// after the button is pressed.
constexpr int FallingEdgeDelay = 500;

// Print, copy and notes; no value buttons and no calculations page.
const SubTopicRow<FlipFlop> Rows[] = {
    {.title = "NAND RS Flip-flop.", .toolbarMask = toolbar::WithoutCalculations, .triggers = {"Set", "Reset"}},
    {.title = "NOR RS Flip-flop.", .toolbarMask = toolbar::WithoutCalculations, .triggers = {"Set", "Reset"}},
    {.title = "Clocked RS Flip-flop.",
     .toolbarMask = toolbar::WithoutCalculations,
     .triggers = {"Set", "Reset", "Clock"}},
    {.title = "D Type Flip-flop.", .toolbarMask = toolbar::WithoutCalculations, .triggers = {"Data", "Clock"}},
    {.title = "T Type Flip-flop.", .toolbarMask = toolbar::WithoutCalculations, .triggers = {"Toggle"}},
    {.title = "Master Slave Flip-flop.",
     .toolbarMask = toolbar::WithoutCalculations,
     .triggers = {"Set", "Reset", "Clock"}},
    {.title = "JK Flip-flop.", .toolbarMask = toolbar::WithoutCalculations, .triggers = {"J input", "K input", "Clock"}},
};

} // namespace

// Both timer pointers are null until this body has run, and triggerPressed uses them without a
// check, so they must exist before a button can be pressed.
FlipFlop::FlipFlop()
    : SubTopicTableForm(QStringLiteral("FlipFlop"), Number, QStringLiteral("FLIP FLOPS"))
{
    // Three is the longest trigger list in Rows (Set, Reset, Clock or J, K, Clock). A row with a
    // fourth caption would need this number raised, and a branch for index 3 in triggerPressed.
    createTriggers(3);
    // The callback captures the bare this pointer, so the form must outlive the timer's last tick.
    // The same holds for Timer2.
    Timer1 = createTimer(RisingEdgeDelay, [this] { Timer1_Timer(); });
    Timer2 = createTimer(FallingEdgeDelay, [this] { Timer2_Timer(); });
}

std::span<const SubTopicRow<FlipFlop>> FlipFlop::subTopicRows() const
{
    // Rows has static storage, so the returned span stays valid for as long as the program runs.
    return Rows;
}

// Every sub-topic opens with only its first input set and nothing stored in
// its latch; the JK keeps its stored output while the window is open.  The
// T type opens at rest, T at 0 between pulses: a T held at 1 would keep its
// latch toggling, so no one state could label the whole circuit.
void FlipFlop::setDefaults(int subTopic)
{
    // Set is -1 because that value has every bit on: ~0 is -1 and ~-1 is 0, so bitwise operators
    // on these flags also work as logical ones.
    InputFlag1 = subTopic == TType ? int16_t{0} : int16_t{-1};
    InputFlag2 = 0;
    InputFlag3 = 0;
    LatchState = Latch::Unknown;
    // Master and slave are stored apart because the two change on different clock edges; both
    // start at 0, so they agree before the first pulse.
    MasterSlaveMaster = 0;
    MasterSlaveQ = 0;
}

// One value serves every sub-topic, so the index is left unnamed.
int16_t FlipFlop::drawingOffset(int /*subTopic*/) const
{
    return 50;
}

// Repeats the 50 of drawingOffset but is a separate override, so a change to one does not carry
// over to the other.
int16_t FlipFlop::restingOffset() const
{
    return 50;
}

void FlipFlop::setTriggerCaption(int index, const QString& caption)
{
    // The caption is captured by reference, which holds only while the lambda runs before this
    // method returns.
    Trigger.ifPresent(index, [&](CommandButton* button) { button->setCaption(caption); });
}

void FlipFlop::enableTrigger(int index, bool enabled)
{
    Trigger.ifPresent(index, [&](CommandButton* button) { button->setEnabled(enabled); });
}

// Turns a button's position into an input flag. The position means different things by sub-topic:
// index 1 is Reset on the RS types, Clock on the D type and K on the JK.
void FlipFlop::triggerPressed(int index)
{
    const int shown = subTopic();
    if (shown == TType) {
        // "Toggle" starts one clock pulse; its edges draw the change.
        if (index == 0) {
            // Set outright and not toggled, so a second press during a pulse starts a new one
            // instead of taking T back to 0.
            InputFlag1 = -1;
            // Cancels a falling edge still pending from an earlier press. With presses at 0 and
            // 600 ms, the first pulse's falling edge would come at 700 ms, ahead of the second's
            // rising edge at 800 ms.
            Timer2->setEnabled(false);
            Timer1->setEnabled(true);
        }
        // Leaves without calling results(), so the press itself asks for no redraw; index 1 or 2
        // has no effect here.
        return;
    }
    // With the opening flags (InputFlag1 = -1, InputFlag2 = 0) this crossing makes the NAND latch
    // open with R = 1, S = 0, while the NOR latch opens with S = 1, R = 0.
    if (shown == NandRs) {
        // The NAND latch draws InputFlag2 as S and InputFlag1 as R.
        if (index == 0)
            InputFlag2 = toggled(InputFlag2);
        else if (index == 1)
            InputFlag1 = toggled(InputFlag1);
    } else if (index == 0) {
        InputFlag1 = toggled(InputFlag1);
    } else if (index == 1) {
        // On the D type this is the clock. It is a plain level that stays until the next press,
        // and no timer is involved.
        InputFlag2 = toggled(InputFlag2);
    } else if (index == 2) {
        InputFlag3 = toggled(InputFlag3);
        // The master-slave and the JK take one animated pulse; the clocked RS
        // has a steady clock level.
        const bool pulse = shown == MasterSlave || shown == Jk;
        Timer2->setEnabled(false);
        // For the clocked RS pulse is false, so this line stops Timer1 instead of starting it.
        Timer1->setEnabled(pulse);
    }
    // Comes after the flag has changed, so that the new input is what gets shown.
    results();
}

void FlipFlop::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case NandRs: DrawNandRsFlipFlop(); break;
    case NorRs: DrawNorRsFlipFlop(); break;
    case ClockedRs: DrawClockedRsFlipFlop(); break;
    case DType: DrawDTypeFlipFlop(); break;
    case TType: DrawTTypeFlipFlop(); break;
    case MasterSlave: DrawMasterSlaveFlipFlop(); break;
    case Jk: DrawJkFlipFlop(); break;
    // An index outside the enum draws nothing.
    default: break;
    }
}

// ---- The clock pulse ------------------------------------------------------------

void FlipFlop::Timer1_Timer()
{
    switch (subTopic()) {
    case TType: TTypeRisingEdge(); break;
    case MasterSlave: MasterSlaveRisingEdge(); break;
    case Jk: JkRisingEdge(); break;
    default:
        // No pulse belongs to the other diagrams.
        Timer1->setEnabled(false);
        // Returning before the hand-over below keeps Timer2 from starting, so a pulse left over
        // from another diagram ends without a falling edge.
        return;
    }
    // Switching Timer1 off limits a press to one rising edge. Timer2 starts only after that edge
    // has been handled, which keeps the two edges in order.
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
}

// Unlike Timer1_Timer this needs no early return, since no further timer follows that would have
// to be held back.
void FlipFlop::Timer2_Timer()
{
    switch (subTopic()) {
    case TType: TTypeFallingEdge(); break;
    case MasterSlave: MasterSlaveFallingEdge(); break;
    case Jk: JkFallingEdge(); break;
    default: break;
    }
    // One falling edge ends the pulse, on any sub-topic.
    Timer2->setEnabled(false);
}

// ---- Notes --------------------------------------------------------------------

QStringList FlipFlop::notes(int subTopic) const
{
    // Each case returns four entries; the clocked RS and D type fill the fourth with a default
    // QString, so the length of the list is not the number of written notes.
    switch (subTopic) {
    case NandRs:
        return {
            QStringLiteral("Two cross-coupled NAND gates form the RS flip-flop, each gate's output feeding one "
                           "input of the other. Its inputs are Set (S) and Reset (R), and the table of states "
                           "shows what the outputs do for each of the four input combinations."),
            QStringLiteral("The stable states are S = 1, R = 0, which sets Q to 1, and R = 1, S = 0, which resets "
                           "Q to 0. With S = R = 0 the flip-flop keeps its previous Q, and NOT Q stays opposite to "
                           "it."),
            QStringLiteral("S = R = 1 forces both Q and NOT Q HIGH. Taking both inputs LOW together from there "
                           "leaves the outputs unpredictable: whichever gate switches first wins. This "
                           "indeterminate state is a major disadvantage of the simple RS flip-flop."),
            QStringLiteral("Opposite levels on S and R make the device flip to a defined state and hold it after "
                           "the inputs return to 0: it stores one bit of memory."),
        };
    case NorRs:
        return {
            QStringLiteral("The RS flip-flop can also be built from two cross-coupled NOR gates; compare its table "
                           "of states with the NAND version. It is rarely used on its own, but all the other "
                           "flip-flop types are derived from it."),
            QStringLiteral("Its inputs are active HIGH: S = 1 sets Q HIGH, and R = 1 gives 1 on NOT Q. With "
                           "S = R = 0 both outputs are left unchanged."),
            QStringLiteral("S = R = 1 forces both outputs LOW, but only while the inputs are held there; releasing "
                           "them together leaves unpredictable outputs."),
            QStringLiteral("Its disadvantages are the disallowed state R = S = 1 and its imprecise timing: the "
                           "outputs change whenever the inputs do."),
        };
    case ClockedRs:
        return {
            QStringLiteral("Two AND gates add timing to the flip-flop: the SET and RESET inputs are accepted only "
                           "while the clock is at logic 1 (a positive-going clock pulse). While the clock is 0 the "
                           "flip-flop holds the state it was last given."),
            QStringLiteral("The wedge at the clock input of the symbol shows that the device is timed by the "
                           "leading, positive-going edge of the clock."),
            QStringLiteral("The indeterminate state remains: S = R = 1 while the clock is 1 forces both outputs "
                           "LOW, and what follows is unpredictable. Devices such as the J-K flip-flop overcome "
                           "this problem."),
            QString(),
        };
    case DType:
        return {
            QStringLiteral("The D type flip-flop, or data latch, stores the logic condition present on its D "
                           "input."),
            QStringLiteral("Its rule is simple: when a clock pulse is applied, Q goes to the level of D, and it "
                           "stays there while the clock is 0."),
            QStringLiteral("D is inverted and applied to the reset NAND gate, so the set and reset inputs of the "
                           "latch are always opposite and the indeterminate state cannot occur."),
            QString(),
        };
    // In the simulation, the release of T that the last note waits for is Timer2's tick.
    case TType:
        return {
            QStringLiteral("The T type flip-flop is used in counters as a divide-by-two stage: each toggle clock "
                           "pulse changes the state of Q, so Q runs at half the rate of the pulses."),
            QStringLiteral("The exclusive OR gate gives an output of 1 only when exactly one of its inputs is "
                           "HIGH; fed from T and from the stored state, it presents the opposite state to the "
                           "latch whenever T is 1."),
            QStringLiteral("Gates do not switch instantly, so the logic states must be read after the clocking "
                           "action is complete; without clocking, false outputs can occur while the gates "
                           "change."),
            QStringLiteral("Wait until the T input is released (its falling edge back to 0) before reading the "
                           "new output. The simulation ignores the moments of change themselves."),
        };
    // The second and third notes describe the two timer steps: the positive-going clock is
    // MasterSlaveRisingEdge, and the return to LOW is MasterSlaveFallingEdge.
    case MasterSlave:
        return {
            QStringLiteral("The master-slave circuit eliminates false triggering by separating the moment the "
                           "data are taken in from the moment the outputs change. S = R = 0 leaves the stored "
                           "state unchanged; S = R = 1 is the disallowed state."),
            QStringLiteral("A positive-going clock latches the data into the master, while the inverted clock, at "
                           "0, on the slave blocks any transfer to the outputs."),
            QStringLiteral("When the clock returns LOW, the inverted trailing edge (1) latches the master's "
                           "outputs and clocks the master data into the slave."),
            QStringLiteral("The slave clock then stays HIGH, isolating the outputs from any changes until the "
                           "next data are loaded."),
        };
    // The master Set and Reset terminals appear in the text only; this sub-topic's buttons are J,
    // K and Clock.
    case Jk:
        return {
            QStringLiteral("The J-K flip-flop overcomes many of the limitations of the R-S flip-flop: it has no "
                           "indeterminate state."),
            QStringLiteral("J and K can configure the device to perform any flip-flop function. Commercial devices "
                           "add master Set and Reset terminals, which force Q to 1 and NOT Q to 0 (or the "
                           "reverse) whatever the clock."),
            QStringLiteral("J = K = 1 makes the output toggle on every clock pulse; J = K = 0 gives no change when "
                           "the device is clocked."),
            QStringLiteral("J and K can also be used as SET and RESET inputs, as in an R-S device: J = 1, K = 0 "
                           "sets Q to 1 and J = 0, K = 1 resets it to 0 at the clock pulse."),
        };
    // An unknown index gives an empty list, not four blank entries.
    default: return {};
    }
}
