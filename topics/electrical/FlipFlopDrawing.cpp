/*
 * Draws the circuit figures of the NAND, NOR, clocked RS, D, T, master-slave and JK flip-flops and
 * prints logic levels at points along their wires. The draw methods lay down gates and wires and
 * then work out the levels from the input flags, where 0 is low and nonzero is high. The clocked
 * RS and D figures also advance LatchState while drawing, so a stored level lasts from one draw to
 * the next. The T, master-slave and JK types step in two halves instead: a rising-edge method
 * takes the new state, and its falling-edge partner stops a timer and ends the pulse. Edge methods
 * that call results() do so after storing the new state and before adding their own pulse marks or
 * digits.
 */
#include "topics/electrical/FlipFlop.h"
#include "library/WorkedStep.h"

#include "library/DrawingState.h"
#include "library/LogicSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "library/WorkedText.h"

#include <QStringList>

using worked::label;

namespace {

constexpr int16_t Overbar = 2;

// A bold letter, or with the bar of NOT over it.
void letter(Int16 x, Int16 y, const QString& text, int32_t colour, bool barred = false)
{
    // Bold and the text size are fixed here. The small block symbols want thin letters, so they
    // call label directly and pass Overbar themselves.
    label(x, y, text, colour, true, worked::TextSize, barred ? Overbar : 0);
}

void terminal(Int16 x, Int16 y)
{
    DrawDot(x, y, Blue);
}

// A dot means that wires are joined. The two diagonals of a latch's feedback cross without
// touching, so no dot is drawn where they meet.
void junction(Int16 x, Int16 y)
{
    DrawSmallDot(x, y, Black);
}

// Nonzero counts as high, so a flag must be tested through here and not compared with 1: the high
// value stored in this code is -1.
bool isSet(int16_t flag)
{
    return flag != 0;
}

// The reverse of isSet, giving -1 for high, the form in which levels are stored and handed to
// DrawLogicDigit.
int16_t flagOf(bool high)
{
    return high ? int16_t{-1} : int16_t{0};
}

// Where a latch shows its outputs and the feedback into its two gates.
struct OutputPlaces {
    // The upper gate drives Q and the lower gate NOT Q. The feedback digits share one x, just left
    // of the gates, and differ only in height.
    int16_t qx, qy, notQx, notQy, feedbackX, feedbackUpperY, feedbackLowerY;
};

const OutputPlaces NandPlaces{310, 55, 310, 182, 160, 92, 148};
const OutputPlaces NorPlaces{290, 60, 290, 182, 140, 92, 148};
// Shared by the clocked RS, D and T figures, whose latch stands further right to leave room for
// the gates in front of it.
const OutputPlaces LatchPlaces{445, 60, 445, 182, 300, 92, 148};

// Q, NOT Q and the feedback: NOT Q into the upper gate, Q into the lower.
void drawOutputs(const OutputPlaces& at, bool q, int32_t colour)
{
    DrawLogicDigit(at.qx, at.qy, colour, flagOf(q));
    DrawLogicDigit(at.notQx, at.notQy, colour, flagOf(!q));
    // These two digits are crossed over with respect to the outputs: with q high, the upper gate
    // shows 0 fed back from NOT Q and the lower gate shows 1 fed back from Q.
    DrawLogicDigit(at.feedbackX, at.feedbackUpperY, colour, flagOf(!q));
    DrawLogicDigit(at.feedbackX, at.feedbackLowerY, colour, flagOf(q));
}

// Both outputs forced to one level by S = R = 1.
void drawForcedOutputs(const OutputPlaces& at, bool level, int32_t colour)
{
    DrawLogicDigit(at.qx, at.qy, colour, flagOf(level));
    DrawLogicDigit(at.notQx, at.notQy, colour, flagOf(level));
    // With both outputs equal, crossing the feedback makes no difference, so all four digits carry
    // the same level.
    DrawLogicDigit(at.feedbackX, at.feedbackUpperY, colour, flagOf(level));
    DrawLogicDigit(at.feedbackX, at.feedbackLowerY, colour, flagOf(level));
}

// The pie-shaped inverter pointing down, trimmed flat on top by a white box.
void drawWedgeInverterBody(double cx, double cy, double mode, double trimX, double trimY, double trimWidth, double trimHeight)
{
    // The arc runs from 55 to 125 degrees, 35 either side of straight up, which puts the point of
    // the wedge at the centre (cx, cy) and the wide end above it.
    DrawCircle(mode, cx, cy, 40, Cyan, 55 * RadiansPerDegree, 125 * RadiansPerDegree);
    // The white box wipes out whatever lies beneath it, so it has to come before any wire that
    // passes through the same strip.
    DrawLine(0, trimX, trimY, 0, trimWidth, trimHeight, White, QStringLiteral("BF"));
}

// Belongs at the tip of a wedge, a few pixels below its centre: the D figure has the tip at y 155
// and the bubble at 158, the T figure has 137 and 142.
void drawInversionBubble(double x, double y)
{
    DrawCircle(-3, x, y, 5, Cyan);
}

// A 50 x 50 clocked block symbol: the box, the pen string of its leads and
// clock wedge, and its caption.
void drawBlockSymbol(Int16 x, Int16 y, int32_t fill, const QString& leads, const QString& caption,
                     int32_t captionColour)
{
    DrawLine(0, x, y, 0, 50, 50, fill, QStringLiteral("BF"));
    DrawLine(0, x, y, 0, 50, 50, Black, QStringLiteral("B"));
    // The pen starts 15 left of the box and 12 below its top. In the RS string, R15 BR50 R15 draws
    // a lead, hops over the 50 wide box and draws the lead beyond it. The end of the string
    // reaches the left edge at y + 21, and F4 G4 then forms a wedge centred on y + 25, half way
    // down. A change of box size needs new numbers in the leads strings too.
    DrawCommands(x - 15, y + 12, leads);
    label(static_cast<Int16>(x - 15), static_cast<Int16>(y + 52), caption, captionColour);
}

} // namespace

// ---- Shared figures ---------------------------------------------------------------

void FlipFlop::drawTableOfStates(int32_t fill, int32_t rowColour, int32_t highlight, const QStringList& rows,
                                 int highlighted)
{
    // One y for each of four rows. The loop below stops at four, so a longer list is cut short and
    // cannot read past this array, while a shorter list leaves the lower rows blank.
    const Int16 rowY[] = {57, 71, 85, 100};
    // 146 wide, so that "change" in the last column stays inside the box.
    constexpr double Width = 146;
    DrawLine(0, 423, 20, 0, Width, 94, fill, QStringLiteral("BF"));
    label(450, 23, QStringLiteral("Table of States"), Black);
    int16_t x = 435;
    PrintLogicStates(x, 40, QStringLiteral("S-R-Q-OQ"), Black, 8, 0);
    DrawLine(0, 423, 20, 0, Width, 94, Black, QStringLiteral("B"));
    for (double y : {36.0, 56.0, 70.0, 84.0, 98.0})
        DrawLine(0, 423, y, 0, Width, 0, Black);
    // The rule between Q and NOT Q stops short of the "no change" row, which
    // reads across both columns.
    DrawLine(0, 457, 36, 0, 0, 78, Black);
    // Starting at 36 with a length of 78, the rule ends at 114, which is the bottom of the box (20
    // + 94).
    DrawLine(0, 493, 36, 0, 0, 78, Black);
    // The gap lies between y 56 and 70, the band of the first row: this piece ends at 36 + 20 = 56
    // and the next runs from 70 to 114. The "no change" text must therefore stay the first entry
    // of the list.
    DrawLine(0, 528, 36, 0, 0, 20, Black);
    DrawLine(0, 528, 70, 0, 0, 44, Black);
    // Each row once: the one matching the inputs in the highlight colour.
    for (int row = 0; row < rows.size() && row < 4; ++row) {
        // Set again for each row, so that every row starts in the same column whatever the call
        // before did with x.
        x = 437;
        PrintLogicStates(x, rowY[row], rows[row], static_cast<Int16>(row == highlighted ? highlight : rowColour), 8, 0);
    }
}

// Turns the stored state into digits for the three figures that use LatchPlaces. Unknown prints
// question marks at the two outputs and leaves the feedback points empty, since no level can be
// given for them.
void FlipFlop::drawLatchOutputs(Latch state, int32_t colour)
{
    switch (state) {
    case Latch::Unknown:
        label(LatchPlaces.qx, LatchPlaces.qy, QStringLiteral("?"), colour, true);
        label(LatchPlaces.notQx, LatchPlaces.notQy, QStringLiteral("?"), colour, true);
        break;
    case Latch::Low: drawOutputs(LatchPlaces, false, colour); break;
    case Latch::High: drawOutputs(LatchPlaces, true, colour); break;
    // The level is 0 because this state comes from the clocked RS figure, whose latch is made of
    // NOR gates: a 1 on both outer inputs drives both outputs low.
    case Latch::Forced: drawForcedOutputs(LatchPlaces, false, colour); break;
    }
}

void FlipFlop::DrawClkRsSymbol(Int16 x, Int16 y)
{
    // R stands at the top and S at the bottom, the same order as the inputs of the full clocked RS
    // figure.
    drawBlockSymbol(x, y, Magenta, QStringLiteral("c0 R15 BR50 R15 BD27 L15 BL50 L15 BU14 R15 BU4 F4 G4"),
                    QStringLiteral("Clk-R-S symbol."), Black);
    label(static_cast<Int16>(x + 5), static_cast<Int16>(y + 8), QStringLiteral("R"), Cyan);
    label(static_cast<Int16>(x + 5), static_cast<Int16>(y + 35), QStringLiteral("S"), Cyan);
    label(static_cast<Int16>(x + 7), static_cast<Int16>(y + 21), QStringLiteral("Clk"), Cyan);
    label(static_cast<Int16>(x + 37), static_cast<Int16>(y + 8), QStringLiteral("Q"), Yellow);
    label(static_cast<Int16>(x + 37), static_cast<Int16>(y + 35), QStringLiteral("Q"), Yellow, false, worked::TextSize,
          Overbar);
}

void FlipFlop::DrawDTypeSymbol(Int16 x, Int16 y)
{
    // BL50 BL15 moves over the lower left lead without drawing it, because a D type has one data
    // input, at the top.
    drawBlockSymbol(x, y, Cyan, QStringLiteral("c0 R15 BR50 R15 BD27 L15 BL50 BL15 BU14 R15 BU4 F4 G4"),
                    QStringLiteral("D Type symbol."), DarkGrey);
    label(static_cast<Int16>(x + 5), static_cast<Int16>(y + 8), QStringLiteral("D"), Blue);
    label(static_cast<Int16>(x + 7), static_cast<Int16>(y + 21), QStringLiteral("Clk"), Blue);
    label(static_cast<Int16>(x + 37), static_cast<Int16>(y + 8), QStringLiteral("Q"), Red);
    label(static_cast<Int16>(x + 37), static_cast<Int16>(y + 35), QStringLiteral("Q"), Red, false, worked::TextSize,
          Overbar);
}

void FlipFlop::DrawTTypeSymbol(Int16 x, Int16 y)
{
    // Both left-hand leads are skipped here, by BR15 at the start and BL15 further on. Only the
    // middle lead with the wedge remains, and that is where T is written.
    drawBlockSymbol(x, y, Magenta, QStringLiteral("C0 BR15 BR50 R15 BD27 L15 BL50 BL15 BU14 R15 BU4 F4 G4"),
                    QStringLiteral("T Type symbol."), DarkGrey);
    label(static_cast<Int16>(x + 7), static_cast<Int16>(y + 21), QStringLiteral("T"), Cyan);
    label(static_cast<Int16>(x + 37), static_cast<Int16>(y + 8), QStringLiteral("Q"), Cyan);
    label(static_cast<Int16>(x + 37), static_cast<Int16>(y + 35), QStringLiteral("Q"), Cyan, false, worked::TextSize,
          Overbar);
}

void FlipFlop::DrawFlipFlopBlock(Int16 x, Int16 y, const QString& name)
{
    DrawLine(0, x, y, 0, 100, 100, Yellow, QStringLiteral("BF"));
    DrawLine(0, x, y, 0, 100, 100, Black, QStringLiteral("B"));
    letter(static_cast<Int16>(x + 5), static_cast<Int16>(y + 8), QStringLiteral("S"), DarkRed);
    letter(static_cast<Int16>(x + 5), static_cast<Int16>(y + 80), QStringLiteral("R"), DarkRed);
    letter(static_cast<Int16>(x + 7), static_cast<Int16>(y + 41), QStringLiteral("Clk"), DarkRed);
    letter(static_cast<Int16>(x + 80), static_cast<Int16>(y + 8), QStringLiteral("Q"), Red);
    letter(static_cast<Int16>(x + 80), static_cast<Int16>(y + 80), QStringLiteral("Q"), Red, true);
    // From (x - 30, y + 20) the leads meet the box at y + 20 and y + 80, with the clock wedge at y
    // + 50. The lower left and clock leads are 50 long against 30 for the top one, so they start
    // at x - 50. The master-slave and JK figures place their wires by these offsets.
    DrawCommands(x - 30, y + 20, QStringLiteral("c0 R30 BR100 R30 BD60 L30 BL100 L50 BU30 R50 BU6 F6 G6"));
    label(static_cast<Int16>(x + 25), static_cast<Int16>(y + 112), name, DarkGrey);
}

// ---- Sub-topics 0 and 1: the NAND and NOR latches ----------------------------------

void FlipFlop::DrawNandRsFlipFlop()
{
    const bool s = isSet(InputFlag2);
    const bool r = isSet(InputFlag1);
    DrawNandGate(183, 75);
    DrawNandGate(183, 175);
    // This one stroke draws the outputs and the crossed feedback. From Q at (285, 75) it drops to
    // 94, slants to (140, 144) and falls to the lower gate's input at y 162. It then lifts to the
    // upper gate's input at y 87 and slants back to (285, 156), joining NOT Q at y 175.
    DrawCommands(260, 75, QStringLiteral("c0 R100 L75 D19 M-145,+50 D18 nr20 BU75 nr20 D19 M+145,50 D19 R75"));
    terminal(70, 62);
    terminal(70, 187);
    terminal(360, 75);
    terminal(360, 175);
    // A NAND latch is set or reset by a 0, so an inverter stands in each input to let a 1 act
    // instead: S = 1 puts 0 on the upper gate, which forces Q to 1.
    DrawNotGate(68, 62);
    DrawNotGate(68, 187);
    DrawRsFlipFlop(450, 135);
    junction(285, 75);
    junction(285, 175);
    letter(35, 43, QStringLiteral("S"), DarkMagenta);
    letter(35, 192, QStringLiteral("R"), DarkMagenta);
    letter(155, 40, QStringLiteral("S"), DarkMagenta, true);
    letter(155, 200, QStringLiteral("R"), DarkMagenta, true);
    letter(355, 53, QStringLiteral("Q"), Red);
    letter(355, 153, QStringLiteral("Q"), Red, true);

    const QStringList rows = {QStringLiteral("0-0-no-change"), QStringLiteral("1-0-1-0"), QStringLiteral("0-1-0-1"),
                              QStringLiteral("1-1-1-1")};
    // The result is the index into rows, whose order is hold, set, reset, both. S = 0 with R = 1
    // gives 2, the row "0-1-0-1".
    const int row = s ? (r ? 3 : 1) : (r ? 2 : 0);
    drawTableOfStates(Cyan, DarkYellow, DarkBlue, rows, row);

    setTriggerCaption(0, QStringLiteral("Set"));
    DrawLogicDigit(46, 180, DarkBlue, InputFlag1);
    setTriggerCaption(1, QStringLiteral("Reset"));
    DrawLogicDigit(46, 58, DarkBlue, InputFlag2);

    // Equal inputs do not choose a Q: 0,0 holds a state that this figure does not store, and 1,1
    // forces both outputs. Words are shown instead of digits. When the inputs differ, Q simply
    // equals S.
    if (s == r) {
        const QString q = s ? QStringLiteral("Forced logic 1") : QStringLiteral("No change");
        const QString notQ = s ? QStringLiteral("Forced logic 1") : QStringLiteral("Opposite to Q output");
        label(265, 55, q, DarkGrey);
        label(265, 182, notQ, DarkGrey);
    } else {
        drawOutputs(NandPlaces, s, DarkBlue);
    }
}

void FlipFlop::DrawNorRsFlipFlop()
{
    const bool s = isSet(InputFlag1);
    const bool r = isSet(InputFlag2);
    // The upper gate gives Q and takes R, the reverse of the NAND figure, because a 1 into a NOR
    // gate forces its output to 0: R = 1 clears Q, and S = 1 clears NOT Q.
    DrawNorGate(155, 75);
    DrawNorGate(155, 175);
    DrawCommands(75, 62,
                 QStringLiteral("c0 R60 BR110 BD13 R100 L75 D19 M-150,+50 D18 nr20 BU75 nr20 D19 M+150,50 D19 R75 "
                                "BL210 BD12 L61"));
    terminal(70, 62);
    terminal(70, 187);
    terminal(350, 75);
    terminal(350, 175);
    DrawRsFlipFlop(450, 135);
    junction(270, 75);
    junction(270, 175);
    letter(31, 40, QStringLiteral("R"), DarkMagenta);
    letter(31, 195, QStringLiteral("S"), DarkMagenta);
    letter(362, 53, QStringLiteral("Q"), Red);
    letter(362, 153, QStringLiteral("Q"), Red, true);

    const QStringList rows = {QStringLiteral("0-0-no-change"), QStringLiteral("1-0-1-0"), QStringLiteral("0-1-0-1"),
                              QStringLiteral("1-1-0-0")};
    const int row = s ? (r ? 3 : 1) : (r ? 2 : 0);
    drawTableOfStates(Green, DarkGreen, DarkRed, rows, row);

    setTriggerCaption(0, QStringLiteral("Set"));
    DrawLogicDigit(46, 190, DarkBlue, InputFlag1);
    setTriggerCaption(1, QStringLiteral("Reset"));
    DrawLogicDigit(46, 48, DarkBlue, InputFlag2);

    if (s == r) {
        const QString q = s ? QStringLiteral("Forced logic 0") : QStringLiteral("No change");
        const QString notQ = s ? QStringLiteral("Forced logic 0") : QStringLiteral("Opposite to Q");
        label(255, 60, q, DarkGrey);
        label(255, 182, notQ, DarkGrey);
    } else {
        drawOutputs(NorPlaces, s, DarkBlue);
    }
}

// ---- Sub-topic 2: the clocked RS ----------------------------------------------------

void FlipFlop::DrawClockedRsFlipFlop()
{
    const bool s = isSet(InputFlag1);
    const bool r = isSet(InputFlag2);
    const bool clock = isSet(InputFlag3);
    DrawNorGate(316, 75);
    DrawNorGate(316, 175);
    DrawCommands(250, 62,
                 QStringLiteral("c0 R50 BR121 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 nl10 R75 BL220 "
                                "BD12 L50"));
    letter(30, 40, QStringLiteral("R"), DarkMagenta);
    letter(30, 185, QStringLiteral("S"), DarkMagenta);
    letter(498, 53, QStringLiteral("Q"), DarkGreen);
    letter(498, 153, QStringLiteral("Q"), DarkGreen, true);
    junction(135, 120);
    junction(446, 75);
    junction(446, 175);
    DrawAndGate(184, 62);
    DrawAndGate(184, 187);
    // Besides the R and S wires, this draws a vertical bus at x 135 from y 74 to 174, which feeds
    // the clock to one input of each AND gate. The next string brings the clock in at y 120 and
    // meets the bus at the junction dot.
    DrawCommands(80, 49, QStringLiteral("c0 R75 BD25 L20 D100 R20 BD25 L75"));
    DrawCommands(80, 120, QStringLiteral("c0 R55"));
    terminal(80, 49);
    terminal(80, 200);
    terminal(80, 120);
    terminal(520, 75);
    terminal(520, 175);
    label(60, 102, QStringLiteral("Clock Input"), DarkGrey);
    DrawClkRsSymbol(440, 220);

    setTriggerCaption(0, QStringLiteral("Set"));
    DrawLogicDigit(50, 195, DarkRed, InputFlag1);
    setTriggerCaption(1, QStringLiteral("Reset"));
    DrawLogicDigit(50, 43, DarkRed, InputFlag2);
    setTriggerCaption(2, QStringLiteral("Clock"));
    DrawLogicDigit(50, 120, DarkRed, InputFlag3);
    // The outputs of the AND gates. With the clock at 0 both are 0, which is the holding input of
    // the NOR latch behind them.
    DrawLogicDigit(280, 47, DarkRed, flagOf(r && clock));
    DrawLogicDigit(280, 193, DarkRed, flagOf(s && clock));

    // The latch takes S and R only while the clock is 1 and holds its state
    // otherwise; a forced state is lost once the inputs let go of it.
    if (clock && s != r)
        LatchState = s ? Latch::High : Latch::Low;
    else if (clock && s && r)
        LatchState = Latch::Forced;
    else if (LatchState == Latch::Forced)
        LatchState = Latch::Unknown;
    // With S = R = clock = 1 the state is Forced and all digits show 0. If the clock then drops to
    // 0, the state becomes Unknown and question marks appear until a clocked set or reset. Drawing
    // again with unchanged inputs leaves the state as it is, so a plain repaint does no harm.
    drawLatchOutputs(LatchState, DarkRed);
}

// ---- Sub-topic 3: the D type ------------------------------------------------------------

void FlipFlop::DrawDTypeFlipFlop()
{
    const bool d = isSet(InputFlag1);
    const bool clock = isSet(InputFlag2);
    DrawNandGate(314, 75);
    DrawNandGate(314, 175);
    DrawCommands(268, 62,
                 QStringLiteral("c0 R20 BR120 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 nl10 R75 BL220 "
                                "BD12 L20"));
    letter(20, 20, QStringLiteral("D input"), DarkMagenta);
    letter(500, 50, QStringLiteral("Q"), Red);
    letter(500, 152, QStringLiteral("Q"), Red, true);
    DrawNandGate(170, 62);
    DrawNandGate(170, 187);
    drawWedgeInverterBody(65, 155, -4, 38, 119, 53, 10);
    // This must follow the wedge body: the wire that comes down from the data line at x 65 ends at
    // y 129, and the white box covers y 119 to 129 and would erase its end.
    DrawCommands(30, 49,
                 QStringLiteral("c0 R110 BD25 D100 BU80 L50 BL25 BU45 D80 L25 R50 G25 H26 R25 BD34 D36 R80"));
    drawInversionBubble(65, 158);
    terminal(30, 49);
    terminal(87, 94);
    terminal(508, 75);
    terminal(508, 175);
    label(70, 100, QStringLiteral("Clock Input"), DarkGrey);
    DrawDTypeSymbol(340, 220);
    junction(65, 49);
    junction(140, 94);
    junction(433, 75);
    junction(433, 175);

    setTriggerCaption(0, QStringLiteral("Data"));
    DrawLogicDigit(40, 55, DarkBlue, flagOf(d));
    DrawLogicDigit(40, 195, DarkBlue, flagOf(!d));
    setTriggerCaption(1, QStringLiteral("Clock"));
    DrawLogicDigit(80, 75, DarkBlue, InputFlag2);
    // The NAND gates in front of the latch. D = 1 with the clock at 1 gives 0 above and 1 below,
    // which sets Q. With the clock at 0 both are 1 and the latch holds.
    DrawLogicDigit(280, 47, DarkBlue, flagOf(!(d && clock)));
    DrawLogicDigit(280, 193, DarkBlue, flagOf(!(!d && clock)));

    // Q follows D while the clock is 1 and keeps the last D while it is 0.
    if (clock)
        LatchState = d ? Latch::High : Latch::Low;
    // D and its complement are never high together, so this figure does not produce the Forced
    // state.
    drawLatchOutputs(LatchState, DarkBlue);
}

// ---- Sub-topic 4: the T type ------------------------------------------------------------

void FlipFlop::DrawTTypeFlipFlop()
{
    const bool t = isSet(InputFlag1);
    // The toggling state lives in InputFlag3, not in LatchState, and it stands for NOT Q: stored =
    // 0 is shown as Q = 1.
    const bool stored = isSet(InputFlag3);
    DrawNandGate(320, 75);
    DrawNandGate(320, 175);
    DrawCommands(224, 62,
                 QStringLiteral("c0 R70 BR120 BD13 R100 L75 D19 M-150,+50 D18 BU75 D19 M+150,50 D19 nl20 R75 BL220 "
                                "BD12 L20"));
    letter(20, 20, QStringLiteral("T input"), Blue);
    letter(500, 50, QStringLiteral("Q"), Red);
    letter(500, 152, QStringLiteral("Q"), Red, true);
    DrawXorGate(108, 62);
    drawWedgeInverterBody(220, 137, -7, 195, 103, 50, 8);
    // The last part is the feedback wire. It leaves the NOT Q output at (415, 175), drops to y
    // 215, runs left under the whole figure to x 77 and rises to the lower input of the exclusive
    // OR at y 74.
    DrawCommands(30, 49,
                 QStringLiteral("c0 R50 BR140 BD13 D50 L20 R40 l20 BD35 D40 R80 BU12 BR115 D40 L338 U141"));
    drawInversionBubble(220, 142);
    terminal(30, 49);
    terminal(513, 75);
    terminal(513, 175);
    DrawTTypeSymbol(340, 220);
    junction(220, 62);
    junction(439, 75);
    junction(439, 175);
    DrawLogicDigit(40, 35, Blue, InputFlag1);
    setTriggerCaption(0, QStringLiteral("Toggle"));

    // The latch shows the stored state (Q is its complement), which steps
    // only at the clock's rising edge.  While T is high the feedback still
    // carries the state from before that edge, so the exclusive OR's output
    // is the state the latch took and every gate agrees with its inputs.
    drawOutputs(LatchPlaces, !stored, DarkBlue);
    // Say stored goes from 0 to 1 on a pulse. While T is high the old 0 is still shown as fed
    // back, and 1 XOR 0 gives 1. When T falls the new 1 is fed back, and 0 XOR 1 is again 1. So
    // next equals stored in both halves and the gate digits do not change on the falling edge.
    const bool fedBack = t ? !stored : stored;
    DrawLogicDigit(50, 88, DarkBlue, flagOf(fedBack));
    const bool next = t != fedBack;
    DrawLogicDigit(210, 47, DarkBlue, flagOf(next));
    DrawLogicDigit(210, 193, DarkBlue, flagOf(!next));
}

// First half of the toggle pulse, and the only half that changes the state. Both flags are set
// before results() so that it works from the new values.
void FlipFlop::TTypeRisingEdge()
{
    InputFlag1 = -1;
    InputFlag3 = toggled(InputFlag3);
    results();
    // The pen goes up the edge to y 235 and back down 10 to (95, 245), where the arrow head is
    // placed.
    DrawCommands(80, 260, QStringLiteral("c9 r15 u25 d10"));
    DrawArrowUp(95, 245, Blue, 7);
    label(50, 270, QStringLiteral("Toggle Clock Pulse."), Blue);
    DrawLine(0, 50, 284, 0, 115, 0, Blue);
}

// Second half of the pulse: T returns to 0 and InputFlag3 is left alone, so one pulse makes one
// toggle.
void FlipFlop::TTypeFallingEdge()
{
    // The timer is stopped first, so that the same pulse does not end twice.
    Timer1->setEnabled(false);
    InputFlag1 = 0;
    results();
    DrawCommands(80, 260, QStringLiteral("c9 r15 u25 r15 d25 u15"));
    DrawArrowDown(110, 250, Blue, 7);
    label(50, 270, QStringLiteral("Toggle Clock Pulse."), Blue);
    DrawLine(0, 50, 284, 0, 115, 0, Blue);
    DrawCommands(80, 260, QStringLiteral("c9 r15 u25 d10"));
}

// ---- Sub-topic 5: the master-slave --------------------------------------------------

void FlipFlop::DrawMasterSlaveFlipFlop()
{
    const bool s = isSet(InputFlag1);
    const bool r = isSet(InputFlag2);
    DrawLine(1, 80, 50, 0, 400, 170, DarkMagenta, QStringLiteral("B"));
    DrawFlipFlopBlock(130, 70, QStringLiteral("Master"));
    DrawFlipFlopBlock(330, 70, QStringLiteral("Slave"));
    DrawNotGate(175, 200);
    letter(50, 60, QStringLiteral("S"), DarkGreen);
    letter(50, 165, QStringLiteral("R"), DarkGreen);
    letter(502, 73, QStringLiteral("Q"), Red);
    letter(502, 155, QStringLiteral("Q"), Red, true);
    // Joins the two blocks: outputs of the master at x 230 run to the inputs of the slave at x
    // 330, at y 90 and 150. The BR100 and BL100 moves hop over the blocks themselves.
    DrawCommands(80, 90, QStringLiteral("c0 R50 BR100 R100 BR100 R50 BD60 L50 BL100 L100 BL100 L50"));
    terminal(80, 90);
    terminal(80, 150);
    terminal(80, 120);
    terminal(480, 90);
    terminal(480, 150);
    junction(110, 120);
    label(25, 102, QStringLiteral("Clock"), DarkGrey);
    // The clock branches off at (110, 120), passes below the master through the inverter, which
    // fills the gap from x 210 to 260, and climbs to the slave's clock lead at (280, 120). The
    // slave therefore sees the opposite level to the master.
    DrawCommands(110, 120, QStringLiteral("c0 D80 R100 BR50 R20 U80"));

    label(400, 230, QStringLiteral("Incoming clock pulse"), Red);
    DrawCommands(350, 290, QStringLiteral("c0 r40 m20,-45 r90 m20,45 r40"));
    DrawLine(4, 350, 255, 0, 210, 0, DarkGrey);
    DrawLine(4, 350, 280, 0, 210, 0, DarkGrey);
    // The red marks at 407 and 502 stand about where the sloping edges cross the upper level, y
    // 255, and the blue ones at 395 and 515 where they cross the lower level, y 280. Together they
    // split the pulse into the phases named below, so the marks and the pulse string must move
    // together.
    DrawLine(2, 407, 255, 0, 0, 60, DarkRed);
    DrawLine(2, 502, 255, 0, 0, 60, DarkRed);
    DrawLine(2, 395, 280, 0, 0, 35, DarkBlue);
    DrawLine(2, 515, 280, 0, 0, 35, DarkBlue);
    label(330, 250, QStringLiteral("1"), DarkGrey);
    label(330, 275, QStringLiteral("0"), DarkGrey);
    constexpr int16_t Small = 7;
    label(305, 295, QStringLiteral("Master isolated"), DarkBlue, false, Small);
    label(305, 305, QStringLiteral("from inputs"), DarkBlue, false, Small);
    label(412, 295, QStringLiteral("Master clocked,"), DarkRed, false, Small);
    label(417, 305, QStringLiteral("slave isolated"), DarkRed, false, Small);
    label(519, 295, QStringLiteral("Master"), DarkBlue, false, Small);
    label(519, 305, QStringLiteral("to slave"), DarkBlue, false, Small);

    setTriggerCaption(0, QStringLiteral("Set"));
    DrawLogicDigit(60, 82, DarkBlue, InputFlag1);
    setTriggerCaption(1, QStringLiteral("Reset"));
    DrawLogicDigit(60, 140, DarkBlue, InputFlag2);
    setTriggerCaption(2, QStringLiteral("Clock"));
    // S = R = 0 keeps the stored state and may be clocked; S = R = 1 may not.
    const bool disallowed = s && r;
    if (disallowed)
        label(120, 230, QStringLiteral("(1,1 is a disallowed state.)"), DarkRed, true);
    enableTrigger(2, !disallowed);
    // The figure at rest: the clock is 0, so the slave's inverted clock is 1 and the slave is open
    // to the master.
    DrawLogicDigit(60, 113, Red, 0);
    DrawLogicDigit(300, 125, DarkGreen, -1);
}

// The clock goes to 1: the master loads from S and R while the slave is shut off. Only the
// master's digits are drawn, because MasterSlaveQ does not change until the falling edge.
void FlipFlop::MasterSlaveRisingEdge()
{
    const bool s = isSet(InputFlag1);
    const bool r = isSet(InputFlag2);
    DrawLogicDigit(60, 113, Red, -1);
    DrawLogicDigit(300, 125, DarkGreen, 0);
    DrawCommands(60, 280, QStringLiteral("c12 r25 u25 r25"));
    DrawArrowUp(85, 265, Red, 7);
    DrawCommands(200, 255, QStringLiteral("c2 r25 d25 r25 "));
    label(45, 285, QStringLiteral("Clock pulse."), Red, true);
    label(165, 285, QStringLiteral("Inverted clock pulse."), DarkGreen, true);
    // The master takes S or R; with neither (or the disallowed both) it keeps
    // the stored state.
    MasterSlaveMaster = s != r ? flagOf(s) : MasterSlaveQ;
    // With S = 1 and R = 0 the master shows 1 and 0 here, while MasterSlaveQ may still hold 0 from
    // before.
    DrawLogicDigit(250, 75, DarkBlue, MasterSlaveMaster);
    DrawLogicDigit(250, 153, DarkBlue, toggled(MasterSlaveMaster));
}

void FlipFlop::MasterSlaveFallingEdge()
{
    Timer2->setEnabled(false);
    // The slave copies the master before results() runs. From here on the two agree until the next
    // rising edge.
    MasterSlaveQ = MasterSlaveMaster;
    results();
    DrawCommands(60, 280, QStringLiteral("c12 r25 u25 r25 d25 r25"));
    DrawCommands(200, 255, QStringLiteral("c2 r25 d25 r25 u25 r25"));
    DrawArrowUp(250, 265, DarkGreen, 7);
    // Master and output digits come after results(), so that a redraw there cannot cover them.
    DrawLogicDigit(250, 75, DarkBlue, MasterSlaveMaster);
    DrawLogicDigit(250, 153, DarkBlue, toggled(MasterSlaveMaster));
    DrawLogicDigit(490, 92, DarkBlue, MasterSlaveQ);
    DrawLogicDigit(490, 135, DarkBlue, toggled(MasterSlaveQ));
    label(45, 285, QStringLiteral("Clock pulse."), Red, true);
    label(165, 285, QStringLiteral("Inverted clock pulse."), DarkGreen, true);
}

// ---- Sub-topic 6: the JK ------------------------------------------------------------------

void FlipFlop::DrawJkFlipFlop()
{
    const bool j = isSet(InputFlag1);
    const bool k = isSet(InputFlag2);
    DrawFlipFlopBlock(210, 70, QStringLiteral("Master"));
    DrawFlipFlopBlock(410, 70, QStringLiteral("Slave"));
    DrawNotGate(255, 200);
    letter(10, 70, QStringLiteral("J"), Blue);
    letter(10, 155, QStringLiteral("K"), Blue);
    letter(550, 60, QStringLiteral("Q"), Red);
    letter(550, 172, QStringLiteral("Q"), Red, true);
    DrawCommands(160, 90, QStringLiteral("c0 R50 BR100 R100 BR100 R50 BD60 L50 BL100 L100 BL100 L50"));
    DrawAndGate(82, 90);
    DrawAndGate(82, 150);
    DrawLine(0, 10, 200, 0, 200, 0, Black);
    DrawDot(560, 90, Red);
    DrawDot(560, 150, Red);
    letter(5, 212, QStringLiteral("Clock"), DarkRed);
    DrawCommands(190, 120, QStringLiteral("c0 D80 R100 BR50 R20 U80"));
    // The crossed feedback that makes this a JK. NOT Q, taken at (522, 150), goes over the top of
    // the figure to the J gate, and Q, taken at (532, 90), goes underneath to the K gate.
    DrawCommands(10, 102,
                 QStringLiteral("c0 R42 BU25 U30 R470 D103 BR10 BU60 D133 L480 U61 BU25 L40 c15 BU17 R180"));
    DrawCommands(390, 30, QStringLiteral("c0 D60"));
    terminal(10, 102);
    terminal(10, 136);
    DrawDot(10, 200, DarkRed);
    DrawDot(390, 30, DarkMagenta);
    letter(400, 25, QStringLiteral("Set"), DarkMagenta);
    DrawDot(390, 235, DarkMagenta);
    letter(400, 235, QStringLiteral("Reset"), DarkMagenta);
    // Reset rises to the lower wire between master and slave at y 150, as Set comes down to the
    // upper wire at y 90. Both act on the slave's inputs directly, past the clocked gates.
    DrawLine(0, 390, 235, 0, 0, -85, Black);
    junction(190, 200);
    junction(390, 90);
    junction(390, 150);
    junction(532, 90);
    junction(522, 150);

    setTriggerCaption(0, QStringLiteral("J input"));
    setTriggerCaption(1, QStringLiteral("K input"));
    setTriggerCaption(2, QStringLiteral("Clock"));
    DrawLogicDigit(15, 85, DarkBlue, InputFlag1);
    DrawLogicDigit(15, 140, DarkBlue, InputFlag2);
    label(350, 250, QStringLiteral("J - K input conditions."), Black);
    label(350, 265, QStringLiteral("J = 0 : K = 0 No change."), Black);
    label(350, 280, QStringLiteral("J = 1 : K = 1 Output Toggles."), Black);
    label(350, 295, QStringLiteral("J = 0 or 1 : K = 0 or 1 R,S device."), Black);

    if (j && k) {
        label(80, 250, QStringLiteral("Output Toggles."), Black);
        // Each note stands, a size smaller, in the break of its leader, clear
        // of the wires either side.
        DrawCommands(170, 65, QStringLiteral("C8 U10 R20 BR117 R20 D10"));
        DrawArrowDown(327, 70, DarkGrey, 8);
        // The leader's pen is lifted from x 190 to 307, and the text starts at 196 to fit that
        // break. A longer note needs a wider break.
        label(196, 50, QStringLiteral("On next clock pulse"), DarkGrey, false, 7);
        DrawCommands(345, 165, QStringLiteral("C5 M+40,+40 R10 BR127 R20 U40"));
        DrawArrowUp(542, 160, DarkMagenta, 8);
        label(399, 200, QStringLiteral("On clock trailing edge."), DarkMagenta, false, 7);
    } else if (!j && !k) {
        label(80, 250, QStringLiteral("No change both AND gates inhibited."), DarkGrey);
    } else {
        label(80, 250, QStringLiteral("Clocked R-S Flip-flop."), DarkGrey);
    }
}

// Here q is the output fed back to the AND gates and m is the level held by the master. They
// differ only between the two edges, so withSlave is passed as true only when both are the same
// value.
void FlipFlop::drawJkDigits(int16_t q, int16_t m, bool withSlave) const
{
    // The AND gates: J with NOT Q fed back sets, K with Q resets.
    DrawLogicDigit(165, 75, DarkBlue, flagOf(isSet(InputFlag1) && !isSet(q)));
    DrawLogicDigit(165, 135, DarkBlue, flagOf(isSet(InputFlag2) && isSet(q)));
    DrawLogicDigit(320, 75, DarkBlue, m);
    DrawLogicDigit(320, 135, DarkBlue, toggled(m));
    if (withSlave) {
        DrawLogicDigit(545, 75, DarkBlue, m);
        DrawLogicDigit(545, 135, DarkBlue, toggled(m));
    }
}

void FlipFlop::JkRisingEdge()
{
    DrawLogicDigit(10, 180, DarkRed, -1);
    DrawLogicDigit(380, 125, DarkGreen, 0);
    const bool j = isSet(InputFlag1);
    const bool k = isSet(InputFlag2);
    // Element 1 is the slave's state, the visible output, and element 0 is the master's. The next
    // state is worked out from the output, so the edge must not write element 1.
    const int16_t q = JkToggleState[1];
    // The master takes the next state: set, reset, toggled, or unchanged.
    int16_t m = q;
    if (j && k)
        m = toggled(q);
    else if (j)
        m = -1;
    else if (k)
        m = 0;
    // Kept for the falling edge. For J = K = 1 and an output of 0 the master now holds -1, and the
    // output follows when the clock drops.
    JkToggleState[0] = m;
    drawJkDigits(q, m, false);
}

void FlipFlop::JkFallingEdge()
{
    Timer2->setEnabled(false);
    // The slave, the output, takes the master's state.
    JkToggleState[1] = JkToggleState[0];
    results();
    DrawLogicDigit(10, 180, DarkRed, 0);
    DrawLogicDigit(380, 125, DarkGreen, -1);
    // The new output serves as both q and m, so the AND gate digits already show what the next
    // pulse will do.
    drawJkDigits(JkToggleState[1], JkToggleState[1], true);
}
