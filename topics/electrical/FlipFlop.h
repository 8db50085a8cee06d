#pragma once

#include "shell/SubTopicRow.h"

#include <array>
#include <cstdint>

class Timer;

// "Flip Flops": the NAND and NOR RS flip-flops, the clocked RS, D and T
// types, the master-slave and the JK flip-flop, each a logic diagram showing
// its states as 1/0 digits.  The action buttons change the inputs; the T,
// master-slave and JK types are clocked by one animated pulse: Timer1's tick
// is the rising edge, Timer2's, 500 ms later, the falling edge.
class FlipFlop : public SubTopicTableForm<FlipFlop> {
    Q_OBJECT
public:
    FlipFlop();

    // The inputs (-1 set, 0 clear); each sub-topic gives them its meaning.
    // Every set-up starts with the first input set and the others clear.
    int16_t InputFlag1 = -1;
    int16_t InputFlag2 = 0;
    int16_t InputFlag3 = 0;

    // What a clocked latch (the clocked RS and the D type) holds while its
    // clock is 0: nothing known yet, Q low, Q high, or both outputs forced
    // low by S = R = 1 (unknown once the inputs let go).
    enum class Latch : int8_t { Unknown, Low, High, Forced };
    Latch LatchState = Latch::Unknown;
    // The master-slave's stored master and slave (output) values (-1 or 0).
    int16_t MasterSlaveMaster = 0;
    int16_t MasterSlaveQ = 0;
    // The JK's master (element 0) and slave, its output Q (element 1): kept
    // while the window is open.
    std::array<int16_t, 2> JkToggleState{0, 0};

    Timer* Timer1 = nullptr; // the clock pulse's rising edge, 200 ms after the press
    Timer* Timer2 = nullptr; // its falling edge, 500 ms later
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;
    int16_t restingOffset() const override;

private:
    void setTriggerCaption(int index, const QString& caption);
    void enableTrigger(int index, bool enabled);

    void DrawNandRsFlipFlop();
    void DrawNorRsFlipFlop();
    void DrawClockedRsFlipFlop();
    void DrawDTypeFlipFlop();
    void DrawTTypeFlipFlop();
    void DrawMasterSlaveFlipFlop();
    void DrawJkFlipFlop();

    // The Q, NOT Q and feedback digits of a latch's two NAND or NOR gates
    // for the latch state, "?" on both outputs while it is unknown.
    static void drawLatchOutputs(Latch state, int32_t colour);

    // The clock-pulse steps drawn over the diagram.
    void TTypeRisingEdge();
    void TTypeFallingEdge();
    void MasterSlaveRisingEdge();
    void MasterSlaveFallingEdge();
    void JkRisingEdge();
    void JkFallingEdge();
    // The JK's S and R leads (its AND gates, from J, K and the output q),
    // the master's outputs for m and, when withSlave, the slave's.
    void drawJkDigits(int16_t q, int16_t m, bool withSlave) const;

    static void DrawClkRsSymbol(Int16 x, Int16 y);
    static void DrawDTypeSymbol(Int16 x, Int16 y);
    static void DrawTTypeSymbol(Int16 x, Int16 y);
    static void DrawFlipFlopBlock(Int16 x, Int16 y, const QString& name);
    // The table of states of the NAND and NOR latches, the row of the inputs
    // shown again in the highlight colour.
    static void drawTableOfStates(int32_t fill, int32_t rowColour, int32_t highlight, const QStringList& rows,
                                  int highlighted);
};
