/*
 * Draws the six sub-topics at fixed coordinates and moves their bias when a step has been
 * requested. Apart from the automatic biasing, each drawing calls takeStep() once, directly or
 * through stepBiasPoint(), updates its members within limits, and then draws the parts that depend
 * on them. A drawing therefore changes state, and a second takeStep() in the same drawing would
 * find the request already cleared. The automatic biasing works from the typed current and
 * resistance instead, and also writes its calculations. Later shapes paint over earlier ones, so
 * the order of the calls matters throughout.
 */
#include "topics/electrical/FieldEffectTransistors.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "topics/electrical/ClearLabels.h"
#include "library/Waveforms.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace worked;

namespace {

constexpr int AutomaticBiasingPage = 148;

const QString Times = QStringLiteral("\u00D7");

// The drop assumed across RG in the automatic biasing (volts) and RG itself.
constexpr double GateDrop = 0.0001;
// Used just for the label beside the resistor; the voltages are worked from GateDrop, so a change
// here alters none of them. 0.0001 V across 1000000 ohms is 0.1 nA, which is the negligible gate
// current the notes speak of.
constexpr double GateResistance = 1000000;

// A filled box from (x, y), w wide and h high (either may be negative).
void box(double x, double y, double w, double h, int32_t colour)
{
    // The 0 before the width makes the last two numbers an offset from (x, y). The wave loops
    // further down pass -1 there and give the end point itself.
    DrawLine(0, x, y, 0, w, h, colour, QStringLiteral("BF"));
}

// A solid line from (x, y) by (dx, dy).
void line(double x, double y, double dx, double dy, int32_t colour)
{
    DrawLine(0, x, y, 0, dx, dy, colour);
}

// An arc anticlockwise from one angle to another, in degrees.
void arc(double x, double y, double radius, int32_t colour, double from, double to)
{
    // 0 degrees points right and 90 up. An arc may run through 0: from 270 to 1 is the lower right
    // quarter, which rounds off the bottom of a depletion region.
    DrawCircle(0, x, y, radius, colour, from * RadiansPerDegree, to * RadiansPerDegree, 1.0);
}

void smallDots(std::initializer_list<std::pair<int, int>> points)
{
    for (const auto& [x, y] : points)
        DrawSmallDot(x, y, Black);
}

} // namespace

// ---- Sub-topic 0: the n-channel junction FET ----------------------------------------

void FieldEffectTransistors::DrawChannelFet()
{
    // The channel is filled with charge carriers over its whole width first. The depletion regions
    // are painted over them afterwards, which is what makes the carriers seem to vanish from the
    // regions.
    box(250, 80, 80, 120, DarkGreen);
    for (int y = 85; y <= 195; y += 5) {
        for (int x = 253; x <= 323; x += 5)
            box(x, y, 2, 3, LightGrey);
    }

    const int step = takeStep();
    // Eight steps cover either range: 8 x 5 = 40 units of width and 8 x 0.5 = 4 V. The channel is
    // 80 units wide, so at 40 the two regions meet in the middle, which is the pinch-off.
    RegionWidth = static_cast<int16_t>(std::clamp(RegionWidth + 5 * step, 0, 40));
    ChannelGateVoltage = std::clamp(ChannelGateVoltage + 0.5 * static_cast<double>(step), 0.0, 4.0);

    const double w = RegionWidth;
    // The body colour wipes the carriers inside the regions, one growing right from x = 250 and
    // the other left from x = 330 by its negative width.
    box(250, 80, w, 120, DarkGreen);
    box(330, 80, -w, 120, DarkGreen);
    // At width 0 there is no region to outline, and the gate voltage is not printed either.
    if (RegionWidth > 0) {
        line(251, 85, w - 17, 0, Cyan);
        arc(w + 234, 97, 15, Cyan, 1, 90);
        // The edge leans 10 units inwards on its way down, so the region is wider at the drain
        // end, as the notes describe. At width 40 this edge starts at x = 289 and its counterpart
        // on the right at x = 292, all but touching.
        line(w + 249, 98, -10, 90, Cyan);
        arc(w + 234, 188, 5, Cyan, 270, 1);
        line(251, 192, w - 17, 0, Cyan);
        line(251, 85, 0, 106, Cyan);

        // The same outline turned about the middle of the channel, so x offsets change sign. A
        // change to one side needs its mirror image here.
        line(329, 85, 18 - w, 0, Cyan);
        arc(347 - w, 97, 15, Cyan, 90, 180);
        line(332 - w, 98, 10, 90, Cyan);
        arc(347 - w, 188, 5, Cyan, 180, 270);
        line(329, 192, 18 - w, 0, Cyan);
        line(329, 85, 0, 106, Cyan);

        line(319, 96, 110, -28, Black);
        label(296, 44, QStringLiteral("Depletion Region."), Black, true); // left of the supply lead
        label(20, 195, QStringLiteral("Gate Voltage -") + numberText(ChannelGateVoltage) + QStringLiteral("Volts"),
              Red, true);
    }

    box(250, 75, 80, 5, Blue);
    box(250, 201, 80, 5, DarkMagenta);
    // Wipes what the left outline draws outside the channel while the region is narrow: at width 5
    // its top line runs from x = 251 back to 239. It has to follow the outline and come before the
    // gate strip and the leads, which share this area.
    box(246, 72, -25, 130, White);
    box(244, 85, 5, 110, DarkYellow);
    box(331, 85, 5, 110, DarkYellow);

    // Pen moves in the manner of BASIC's DRAW: C sets the colour, U, D, L and R draw, and a B
    // before one of them moves without drawing. This path goes from the left gate strip to x =
    // 233, down to y = 220, right to 346, up to 120 and back to 336, the outer side of the right
    // strip, so both gates share one lead.
    DrawCommands(243, 140, QStringLiteral("C0 L10 D80 R113 U100 L10"));
    DrawBattery(193, 197, 1, -1);
    DrawBattery(420, 115, 4, -1);
    // The moves without drawing leave room for the batteries: BU42 lifts the pen from y = 157 to
    // 115 on the supply side, and BD10 leaves the gap in the gate lead. BD132 jumps over the
    // transistor from the drain, y = 75, to below the source.
    DrawCommands(243, 140, QStringLiteral("C0 L50 D60 BD10 D55 R227 U108 BU42 U75 L130 D35 BD132 D58"));

    label(230, 30, QStringLiteral("Drain"), Blue, true);
    label(255, 50, QStringLiteral("ID"), Blue, true);
    label(290, 25, QStringLiteral("VDD"), DarkBlue, true);
    label(310, 230, QStringLiteral("Source"), DarkMagenta, true);
    label(265, 240, QStringLiteral("IS"), DarkMagenta, true);
    label(295, 250, QStringLiteral("VSS"), DarkBlue, true);
    label(170, 120, QStringLiteral("Gate"), DarkYellow, true);
    label(165, 145, QStringLiteral("IG"), DarkYellow, true);
    label(155, 175, QStringLiteral("-VGG"), Red, true);

    line(244, 85, -60, -20, DarkYellow);
    label(120, 50, QStringLiteral("p-type gate (+)"), DarkYellow, true);
    // The names right of the supply's lead.
    line(325, 197, 100, 25, DarkGreen);
    label(424, 228, QStringLiteral("n-type channel (-)"), DarkGreen, true);

    DrawCommands(300, 70, QStringLiteral("c7 u10 r30"));
    label(424, 55, QStringLiteral("Electron flow."), DarkGrey, true);
    smallDots({{233, 140}, {290, 265}});
}

// ---- Sub-topic 1: the MOSFET ------------------------------------------------------------

void FieldEffectTransistors::DrawMosfet()
{
    box(200, 70, 80, 140, DarkGreen);
    box(200, 70, 40, 15, Blue);
    box(200, 195, 40, 15, Blue);
    label(210, 72, QStringLiteral("n"), White);
    label(210, 197, QStringLiteral("n"), White);

    box(179, 85, 20, 110, Yellow);
    box(168, 90, 10, 100, Red);
    box(449, 70, 5, 30, Black);

    DrawBattery(370, 116, 4, -1);
    // The gate lead is drawn unbroken here and opened later for its battery. BU44 leaves the gap
    // for the supply, from y = 159 to 115. The path touches the two n areas at x = 200, near their
    // outer ends, and joins the substrate at x = 255.
    DrawCommands(165, 140, QStringLiteral("C0 L50 D60 D60 R255 U101 BU44 U75 L190 D36 R20 BR55 BD135 D49 L75 U58 R20"));

    label(183, 50, QStringLiteral("Drain"), Blue);
    label(180, 25, QStringLiteral("ID"), Blue);
    label(240, 25, QStringLiteral("VDD"), DarkBlue);
    label(185, 220, QStringLiteral("Source"), DarkBlue);
    label(160, 240, QStringLiteral("IS"), DarkBlue);
    label(185, 240, QStringLiteral("VSS"), DarkBlue);
    label(120, 120, QStringLiteral("Gate"), Red);
    label(120, 145, QStringLiteral("IG"), Red);
    label(75, 175, QStringLiteral("VGG"), Red);

    line(194, 85, -60, -20, DarkGrey);
    label(70, 55, QStringLiteral("insulator"), DarkGrey);
    line(275, 197, 120, 25, DarkGreen);
    label(405, 223, QStringLiteral("p-type substrate"), DarkGreen);
    // Left of the supply's lead, the leader stopping short of the words.
    line(230, 90, 26, -21, DarkMagenta);
    label(269, 45, QStringLiteral("Electron flow."), DarkMagenta);
    label(259, 55, QStringLiteral("in n-type channel."), DarkMagenta);

    const int step = takeStep();
    // The strip shrinks as the gate rises, hence the minus sign: a step up takes 2 units off the
    // offset.
    DepletionOffset = static_cast<int16_t>(std::clamp(DepletionOffset - 2 * step, -10, 16));
    // The gate steps on a grid of 0.2 V: held as the decimal of its step,
    // so that steps back to 0 give 0 (not a speck either side of it that
    // picks the mode) whichever way they came.
    const double stepped = std::round((MosfetGateVoltage + 0.2 * static_cast<double>(step)) * 5) / 5;
    // These limits match those of the offset, counted from 0. Eight steps down give -1.6 V and an
    // offset of 16, five steps up give 1.0 V and -10. If one step size or limit changes, the other
    // must follow, or the strip and the printed voltage part company.
    MosfetGateVoltage = std::clamp(stepped, -1.6, 1.0);

    // Opens a gap of 10 units in the gate lead, which was drawn as one line, so that the battery
    // does not have a wire running through it.
    line(115, 188, 0, 10, White);
    DrawBattery(115, 187, 1, -1);
    // Exactly 0 V counts as enhancement, which is why the voltage has to come back to a true 0.
    label(30, 270, MosfetGateVoltage < 0 ? QStringLiteral("Depletion mode.") : QStringLiteral("Enhancement mode."),
          Black, true, 10);

    // Carriers across the whole channel again, to be covered by the depleted strip. This has to
    // come after the step is taken and before the strip is painted.
    for (int y = 86; y <= 189; y += 5) {
        for (int x = 201; x <= 231; x += 5)
            box(x, y, 2, 3, Yellow);
    }
    const double d = DepletionOffset;
    // The strip is 15 units wide at 0 V, 5 at 1.0 V and 31 at -1.6 V, so some of it is left even
    // at the highest gate voltage.
    box(201, 86, d + 15, 108, DarkYellow);
    line(201, 87, d, 0, White);
    arc(d + 201, 99, 15, White, 1, 90);
    line(d + 216, 99, -10, 90, White);
    arc(d + 201, 190, 5, White, 270, 1);
    line(201, 194, d, 0, White);
    line(201, 87, 0, 106, White);

    label(40, 115, voltageText(MosfetGateVoltage), Red, true);
    label(420, 30, QStringLiteral("MOSFET Symbols"), DarkGrey, true);

    // Depletion mode: a continuous channel.
    DrawCommands(445, 75, QStringLiteral("c0 d20 l30 br40 r20 d20 bu60 d20 l20 bd10 br2  r30"));
    DrawArrowLeft(455, 85, Black, 5);
    label(400, 80, QStringLiteral("Gate."), DarkGrey);
    label(490, 50, QStringLiteral("Drain."), DarkGrey);
    label(490, 110, QStringLiteral("Source."), DarkGrey);
    label(500, 75, QStringLiteral("Substrate."), DarkGrey);

    // Enhancement mode: a broken channel.
    for (int y : {150, 160, 170})
        box(450, y, 5, 8, Black);
    DrawCommands(445, 155, QStringLiteral("c0 d20 l30 br40 r20 d20 bu60 d20 l20 bd10 r30"));
    DrawArrowLeft(455, 165, Black, 5);
    label(400, 160, QStringLiteral("Gate."), DarkGrey);
    label(490, 130, QStringLiteral("Drain."), DarkGrey);
    label(490, 190, QStringLiteral("Source."), DarkGrey);
    label(500, 155, QStringLiteral("Substrate."), DarkGrey);

    smallDots({{180, 260}, {255, 260}});
}

// ---- Sub-topic 2: negative biasing -------------------------------------------------------

void FieldEffectTransistors::DrawNegativeBiasing()
{
    line(150, 35, 250, 0, Black);
    label(405, 30, QStringLiteral("VDD = 5V."), Red, true);
    DrawResistorVertical(260, 35, QStringLiteral("L"), DarkRed, 0.0);
    box(230, 103, 5, 30, Black);
    DrawResistorVertical(191, 140, QStringLiteral("G"), DarkGreen, 0.0);
    DrawCapacitor(120, 125, QStringLiteral("in"), DarkGrey, 0, 0);

    DrawCommands(100, 125, QStringLiteral("c0 r20 br40 r65"));
    DrawArrowRight(230, 125, Black, 5);
    DrawCommands(231, 126, QStringLiteral("c0 bl40 d15 bd55 d30 c0 br44 bu100 r25 d20 d34"));
    DrawEarth(341, 180);
    DrawCommands(235, 110, QStringLiteral("c0 r25 u20 r50"));
    DrawCapacitor(300, 90, QStringLiteral("out"), DarkYellow, 0, 0);
    line(230, 180, 180, 0, Black);

    label(30, 120, QStringLiteral("Signal in"), DarkBlue);
    label(370, 85, QStringLiteral("Signal out"), DarkYellow);
    label(210, 110, QStringLiteral("g"), DarkGrey);
    label(265, 94, QStringLiteral("d"), DarkGrey);
    label(265, 130, QStringLiteral("s"), DarkGrey);
    DrawDot(191, 225, DarkRed);
    DrawDot(355, 90, DarkYellow);
    DrawDot(96, 125, DarkBlue);
    label(170, 240, QStringLiteral("-VGG"), DarkRed);
    smallDots({{260, 35}, {260, 180}, {341, 180}, {260, 90}});

    // The count is held as a positive number of tenths and runs from 0 to 20, for a bias of 0 to
    // -2 V; the sign is added when it is printed.
    BiasStepCount = std::clamp(BiasStepCount + static_cast<double>(takeStep()), 0.0, 20.0);
    label(140, 260, voltageText(-(BiasStepCount / 10)), DarkRed);
    // The voltage shown grows with the negative bias, from 1.45 V at 0. A count of 11 gives 1.1 +
    // 1.45 = 2.55 V, close to half of the 5 V supply; the -1.05 V of the notes would give 2.5 V
    // exactly.
    DrawVerticalDimension(300, 180, 37, DarkYellow, 0, voltageText(BiasStepCount / 10 + 1.45), 0, -1);

    // The output's resting height above the 0 V line, 4 units for each tenth of a volt. The graph
    // is 85 units high, from y = 190 for 0 V to y = 105 for VDD.
    const double level = 4 * BiasStepCount;
    DrawLine(2, 436, 105, 0, 80, 0, Red);
    DrawLine(2, 436, 190, 0, 80, 0, Black);
    label(520, 95, QStringLiteral("VDD"), Red);
    label(520, 190, QStringLiteral("0V"), Black);
    // The output swings 40 units either way. Above a level of 45 the top passes 40 + 45 = 85 and
    // meets VDD; below 40 the bottom meets the 0 V line. Counts of 10 and 11 give 40 and 44, so
    // neither label appears.
    if (level > 45)
        label(440, 85, QStringLiteral("Clipping pos peaks."), DarkGrey);
    if (level < 40)
        label(440, 205, QStringLiteral("Clipping neg peaks."), DarkGrey);

    // Two cycles of the input and of the amplified, inverted output, which
    // is held between the 0 V line and VDD.
    double previousInput = 0;
    // Starts the trace at its resting level, where the sine is 0. Starting from 0 would add a
    // stray line up from the 0 V axis.
    double previousOutput = -level;
    double previousSample = 0;
    for (int a = 1; a <= 720; ++a) {
        const double sample = static_cast<double>(a);
        // Screen y grows downwards. The input is drawn as 160 - s / 3 but the output as 190 + o,
        // and this difference in sign is what inverts one against the other. 720 samples at 12 to
        // a unit make each trace 60 units wide.
        const double s = 40 * std::sin(-sample * RadiansPerDegree);
        // Flattens the peaks at the two supply lines. At a level of 80, s = -40 gives -120, which
        // is held at -85 and so drawn at y = 105, on the VDD line.
        const double o = std::clamp(std::min(s - level, 0.0), -85.0, 85.0);
        DrawLine(0, previousSample / 12 + 30, 160 - previousInput / 3, -1, sample / 12 + 30, 160 - s / 3, DarkBlue);
        DrawLine(0, previousSample / 12 + 440, 190 + previousOutput, -1, sample / 12 + 440, 190 + o, DarkGreen);
        previousSample = sample;
        previousInput = s;
        previousOutput = o;
    }
    line(436, 190 - level, 80, 0, DarkYellow);
}

// ---- Sub-topic 3: automatic biasing ------------------------------------------------------

void FieldEffectTransistors::DrawAutomaticBiasing()
{
    // No step is taken here, since this sub-topic has value buttons in place of triggers. What
    // changes from one drawing to the next comes from DrainCurrent and SourceResistance.
    line(150, 35, 250, 0, Black);
    label(405, 30, QStringLiteral("VDD"), DarkMagenta, true);
    DrawResistorVertical(260, 35, QStringLiteral("L"), DarkRed, 0.0);
    box(230, 100, 5, 30, Black);
    // The typed resistors labelled as typed, each ending before the
    // figure right of it: the gate's before the source resistor's leads,
    // the source's before the bypass capacitor.
    clearlabels::resistorVerticalBefore(170, 145, QStringLiteral("G"), DarkGreen,
                                        worked::typedText(GateResistance, resistanceText), 250);
    clearlabels::resistorVerticalBefore(260, 145, QStringLiteral("S"), Red,
                                        worked::typedText(SourceResistance, resistanceText), 318);
    DrawCapacitor(110, 125, QStringLiteral("in"), DarkBlue, 0, 0);

    DrawCommands(100, 125, QStringLiteral("c0 r20 br40 r45 r24"));
    DrawArrowRight(230, 125, Black, 6);
    DrawCommands(235, 125, QStringLiteral("c0 r25 d20 bu40 nl25 u20"));
    DrawCapacitorVertical(330, 145, QStringLiteral("S"), DarkCyan, 0.0);
    DrawCapacitor(370, 85, QStringLiteral("out"), DarkYellow, 0, 0);
    // An N before a move draws it and returns to its start, so NU25 adds the branch up to the
    // source resistor without leaving the 0 V rail. BU45 leaves the space for the capacitor that
    // stands beside RS.
    DrawCommands(170, 125,
                 QStringLiteral("c0 d22 bd48 d20 r90 nu25 r70 nr100 u25 bu45 l70 bu60 r130 br30 r20"));

    label(210, 110, QStringLiteral("g"), Black);
    label(265, 94, QStringLiteral("d"), Black);
    label(265, 130, QStringLiteral("s"), Black);
    label(30, 120, QStringLiteral("Signal in"), DarkBlue);
    label(450, 85, QStringLiteral("Signal out"), DarkYellow);
    DrawDot(438, 85, DarkYellow);
    DrawDot(96, 125, DarkBlue);

    line(340, 145, 50, 0, Red);
    label(350, 150, QStringLiteral("+"), Black, true);
    label(350, 195, QStringLiteral("-"), Black, true);
    smallDots({{260, 35}, {260, 85}, {260, 145}, {260, 215}, {330, 215}, {170, 125}});
    DrawVerticalDimension(295, 165, 55, Blue, 0, QStringLiteral("ID"), -1, 0);

    DrawSineWave(45, 155, 10, DarkBlue, 0);
    drawOutputWave(450, 130);

    // A drain current or resistor of any size or sign is shown as worked out;
    // a product beyond single precision is out of range.
    const WorkedResult sourceVolts = productResult(DrainCurrent, SourceResistance);
    // GateDrop stands for the gate voltage itself. With the defaults the source is at 0.001 x 5000
    // = 5 V and the result is 0.0001 - 5 = -4.9999 V. A source voltage out of range is passed on
    // as it is, so it is never dereferenced and both results read as out of range.
    const WorkedResult gateToSource =
        sourceVolts ? singleResult(GateDrop - static_cast<double>(*sourceVolts)) : sourceVolts;
    const QString sourceText = resultText(sourceVolts, voltageText);
    const QString gateText = voltageText(GateDrop);
    label(300, 250, QStringLiteral("Drain current = ") + worked::typedText(DrainCurrent, currentText), Blue, true);
    label(300, 265, QStringLiteral("Source voltage = ") + sourceText, Red, true);
    DrawVerticalDimension(390, 215, 27, Red, 0, sourceText, 0, -1);
    label(300, 280, QStringLiteral("Gate voltage = ") + gateText, DarkGreen, true);
    DrawVerticalDimension(210, 215, 37, DarkGreen, 0, gateText, 0, -1);
    label(300, 295, QStringLiteral("Gate to Source voltage = ") + resultText(gateToSource, voltageText), DarkGrey,
          true);

    label(10, 240, QStringLiteral("VRS = ID ") + Times + QStringLiteral(" RS"), Red, true);
    label(10, 260, QStringLiteral("Gate to Source voltage = Gate - Source"), DarkGrey, true);

    // Not used by name again: being a named local, it lives until the function returns and so
    // spans the rows written below.
    CalculationsPage page(*this, AutomaticBiasingPage);
    // Returning here keeps the steps below from reading a result that holds no value. The first
    // row still shows the typed numbers, so the user can see what went out of range.
    if (!sourceVolts || !gateToSource) {
        calcText(10, 25, QStringLiteral("VRS = ") + numberText(DrainCurrent) + QStringLiteral(" ") + Times + QStringLiteral(" ")
                             + numberText(SourceResistance) + QStringLiteral(" = ") + outOfRangeText());
        calcText(10, 50, QStringLiteral("Gate to Source voltage = ") + outOfRangeText());
        return;
    }
    // Each row from the values the window holds: the source voltage carried
    // into the difference with the figures that give it exactly.
    const StepTexts drop
        = step({typed(DrainCurrent), typed(SourceResistance)}, [](const double* v) { return v[0] * v[1]; },
               *sourceVolts, {voltageText, ResultForm::Restated});
    calcText(10, 25, QStringLiteral("VRS = ") + drop.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                         + drop.operands[1] + drop.tail());
    // VGS = Gate - Source, worked as printed: the difference restated with
    // all its figures, the decimal it stands for (0.0001 - 1015 =
    // (-1014.9999), never a noisy one), the source voltage carried with the
    // figures that give it exactly.
    const double sourceValue = *sourceVolts;
    StepOptions differenceOptions(voltageText, ResultForm::Restated);
    differenceOptions.carriedNumber = FormatNumber(GateDrop - sourceValue, 1);
    // The function reads the operands by position, so the gate has to stay first. Swapped, the
    // defaults would give a positive 4.9999 V instead of a negative bias.
    const StepTexts difference = step({GateDrop, sourceValue}, [](const double* v) { return v[0] - v[1]; },
                                      GateDrop - sourceValue, differenceOptions);
    calcTextInside(10, 50, QStringLiteral("Gate to Source voltage = ") + difference.operands[0] + QStringLiteral(" - ")
                               + difference.operands[1] + difference.tail());
}

// ---- Sub-topics 4 and 5: transfer curves -------------------------------------------------

void FieldEffectTransistors::drawTransferCurve()
{
    // The curve is a fixed picture and does not depend on the bias point. With no text increase
    // the arc ends at x = 373 + 50 x 0.707, about 408, which is where the straight part takes
    // over.
    arc(373, 229, 50 + TextSizeIncrease * 0.5, Red, 270, 315);
    line(408, 258, 40, -50, Red);
}

// The axis' figures from `from` to `to` volts, every `every` volts, each
// centred on its volt's place, under the axis.
void FieldEffectTransistors::drawVgsFigures(const VgsAxis& axis, int from, int to, int every, Int16 sizeCode)
{
    // The step must be above 0, or the loop would not end. On an axis with 0 V at 420 and 10 units
    // per volt, -6 is centred at x = 360.
    for (int volts = from; volts <= to; volts += every)
        PrintTextCentred(clampToInt16(std::lround(axis.at(volts))), 275, QString::number(volts),
                         DarkGrey, sizeCode, 0);
}

// Moves VGS and ID together by 0.5 a step, so ID follows VGS along a straight line of 1 mA per
// volt. At a limit the whole point is replaced, which pins ID at 7 or 1 mA. For that to join up
// without a jump, the limits must lie 3 V either side of a starting point with 4 mA: six steps up
// from 0 V and 4 mA give 3 V and 7 mA.
void FieldEffectTransistors::stepBiasPoint(BiasPoint& point, double lowest, double highest)
{
    const int step = takeStep();
    point.gateVoltage += 0.5 * static_cast<double>(step);
    point.drainCurrent += 0.5 * static_cast<double>(step);
    if (point.gateVoltage >= highest)
        point = {highest, 7, true};
    if (point.gateVoltage <= lowest)
        point = {lowest, 1, true};
}

// The marker stands at the bias point's VGS on the chart's own axis.
void FieldEffectTransistors::drawBiasPoint(const BiasPoint& point, const VgsAxis& axis, int16_t vgsY,
                                           int16_t currentX, int16_t pointX, int16_t pointEnd)
{
    const QString vgs = numberText(point.gateVoltage) + QStringLiteral("V");
    const QString current = numberText(point.drainCurrent) + QStringLiteral("mA");
    // The gate voltage ends left of the gate resistor and the drain current
    // inside the graph's panel, however many figures they take.
    int16_t plain = 0;
    PrintTextRightAligned(179, vgsY, QStringLiteral("VGS = ") + vgs, DarkRed, TextSize, plain);
    label(currentX, 60, QStringLiteral("ID = ") + current, DarkBlue);
    // The bias point's voltage ends before the graph's axis or the
    // operating region beside it: a size smaller where it has figures.
    const QString pointVgs = QStringLiteral("= ") + vgs;
    label(pointX, 230, pointVgs, DarkRed, false, FitSizeBefore(pointX, {pointVgs}, pointEnd, TextSize, false, 6));
    // Set back to 0 so that the second call starts from the same value as the first, whatever the
    // first has left in it.
    plain = 0;
    PrintTextRightAligned(512, 230, QStringLiteral("= ") + current, DarkBlue, TextSize, plain);
    // Taking x from the same axis as the figures keeps the marker over the right volt: 6 V on the
    // enhancement chart is 350 + 12 x 6 = 422.
    DrawLine(2, axis.at(point.gateVoltage), 270, 0, 0, -60, DarkRed);
}

// One full cycle in 45 units, as 45 steps of 8 degrees make 360. The sine is added to y, so the
// wave starts with its falling half.
void FieldEffectTransistors::drawOutputWave(int16_t x, int16_t y)
{
    double previousI = 0;
    double previousValue = 0;
    for (int i = 1; i <= 45; ++i) {
        const double step = static_cast<double>(i);
        const double value = 25 * std::sin(8 * step * RadiansPerDegree);
        DrawLine(0, previousI + x, previousValue + y, -1, step + x, value + y, DarkYellow);
        previousI = step;
        previousValue = value;
    }
}

void FieldEffectTransistors::DrawDepletionEnhancement()
{
    DrawCommands(150, 40, QStringLiteral("c0 r250 l139 bd55 d20"));
    label(405, 35, QStringLiteral("VDD"), Black);
    DrawResistorVertical(261, 40, QStringLiteral("L"), DarkRed, 0.0);
    DrawCapacitor(120, 145, QStringLiteral("in"), DarkGrey, 0, 0);
    // The arrow carries no text of its own, because drawBiasPoint prints the VGS figure, which
    // changes with the steps.
    DrawVerticalDimension(165, 219, 29, DarkRed, 0, QString(), 0, -1);
    DrawResistorVertical(190, 164, QStringLiteral("G"), DarkGreen, 0.0);
    DrawCommands(100, 145, QStringLiteral("c0 r20 br40 r45 r20 u20 bd20 br5 bl40 d20"));
    line(150, 220, 150, 0, Black);
    box(232, 120, 3, 30, Black);
    DrawCommands(236, 145, QStringLiteral("c0 r25 d75"));
    DrawCommands(236, 125, QStringLiteral("c0 r25 u15 r88 br40 r20"));
    DrawCapacitor(340, 110, QStringLiteral("out"), DarkGrey, 0, 0);

    label(50, 120, QStringLiteral("Signal in"), Red);
    label(415, 85, QStringLiteral("Signal out"), DarkYellow);
    DrawDot(100, 145, Red);
    DrawDot(410, 110, DarkYellow);
    label(210, 130, QStringLiteral("g"), DarkGrey);
    label(265, 114, QStringLiteral("d"), DarkGrey);
    label(265, 150, QStringLiteral("s"), DarkGrey);
    DrawSineWave(50, 170, 20, Red, 0);
    smallDots({{261, 40}, {261, 110}, {190, 145}, {190, 220}, {261, 220}});

    // The panel is filled before its border and before the axes, curve and marker, which would
    // otherwise be hidden under it.
    box(320, 180, 195, 125, Yellow);
    DrawLine(0, 320, 180, 0, 195, 125, DarkRed, QStringLiteral("B"));
    // 10 units per volt, 0 V at the ID axis.  Every other volt: the figures
    // of each stand 10 units apart and would run together ("-10" for "-1 0").
    const VgsAxis axis{420, 10};
    drawVgsFigures(axis, -6, 6, 2, 7);
    label(375, 288, QStringLiteral("Operating Region."), Magenta);

    // Happens at the first drawing of this window; afterwards the point stays where the user left
    // it, even when the sub-topic is opened again. It must come before stepBiasPoint, which adds
    // to the values it finds.
    if (!DepletionPoint.started)
        DepletionPoint = {0, 4, true};

    line(350, 270, 125, 0, Black);
    label(480, 260, QStringLiteral("VGS"), DarkMagenta);
    line(420, 270, 0, -70, DarkBlue);
    label(415, 185, QStringLiteral("ID mA"), DarkBlue);
    label(356, 195, QStringLiteral("Depletion."), DarkGreen);
    label(426, 195, QStringLiteral("Enhancement."), DarkGreen);
    label(340, 210, QStringLiteral("Bias"), DarkRed);
    label(340, 220, QStringLiteral("Point."), DarkRed);
    label(460, 210, QStringLiteral("Drain"), DarkBlue);
    label(460, 220, QStringLiteral("Current."), DarkBlue);
    drawTransferCurve();

    // Stepping comes before the marker is drawn, so the press shows at once. The point can reach x
    // = 390 to 450 on this axis.
    stepBiasPoint(DepletionPoint, -3, 3);
    drawBiasPoint(DepletionPoint, axis, 180, 172, 340, 417); // ID clear of RL
    drawOutputWave(420, 135);
}

void FieldEffectTransistors::DrawEnhancement()
{
    DrawCommands(150, 30, QStringLiteral("c0 r250"));
    label(405, 25, QStringLiteral("VDD"), Black);
    DrawResistorVertical(261, 30, QStringLiteral("L"), DarkMagenta, 0.0);
    DrawResistorVertical(190, 30, QStringLiteral("1"), DarkGreen, 0.0);
    DrawCapacitor(120, 125, QStringLiteral("in"), DarkGrey, 0, 0);
    DrawVerticalDimension(160, 209, 34, DarkRed, 0, QString(), 0, -1);
    DrawResistorVertical(190, 145, QStringLiteral("2"), DarkGreen, 0.0);
    box(232, 100, 3, 30, Black);
    DrawCommands(190, 85, QStringLiteral("c0 d40 nl20 r15 r20 u20 bd20 br5 bl40 d20"));
    DrawCommands(236, 125, QStringLiteral("c0 r25 d15 d60"));
    DrawCommands(236, 105, QStringLiteral("c0 r25 u15 r88 br40 r20"));
    // NL50 and NR50 extend the 0 V rail from x = 140 to 311 without moving the pen away from the
    // foot of R2 or the source lead. BU100 then jumps up to the drain lead.
    DrawCommands(190, 190, QStringLiteral("c0 d20 nl50 r71 nr50 u20 bu100 u10"));
    DrawCapacitor(340, 90, QStringLiteral("out"), DarkGrey, 0, 0);

    label(210, 110, QStringLiteral("g"), DarkGrey);
    label(265, 94, QStringLiteral("d"), DarkGrey);
    label(265, 130, QStringLiteral("s"), DarkGrey);
    label(50, 120, QStringLiteral("Signal in"), Red);
    label(415, 75, QStringLiteral("Signal out"), DarkYellow);
    DrawDot(115, 125, Red);
    DrawDot(410, 90, DarkYellow);
    DrawSineWave(50, 170, 20, Red, 0);
    smallDots({{190, 30}, {261, 30}, {261, 90}, {190, 125}, {190, 210}, {261, 210}});

    box(320, 180, 230, 125, Cyan);
    DrawLine(0, 320, 180, 0, 230, 125, DarkRed, QStringLiteral("B"));
    // The region is placed in drawing units and does not follow the axis below: x = 395 to 445 is
    // about 3.75 to 7.9 V at 12 units per volt. The bias point may go from 3 to 9 V, so it can be
    // stepped out of the region on either side.
    box(395, 269, 50, -55, DarkCyan);
    line(350, 270, 125, 0, Black);
    // 12 units per volt, 0 V at the ID axis.
    const VgsAxis axis{350, 12};
    drawVgsFigures(axis, 1, 10, 1, TextSize);
    label(375, 288, QStringLiteral("Operating Region."), DarkCyan);

    // 6 V is the middle of the 3 to 9 V allowed below, and 4 mA the middle of the 1 to 7 mA that
    // go with it.
    if (!EnhancementPoint.started)
        EnhancementPoint = {6, 4, true};

    line(350, 270, 125, 0, DarkBlue);
    label(480, 265, QStringLiteral("VGS"), DarkMagenta);
    line(350, 270, 0, -70, DarkBlue);
    label(345, 185, QStringLiteral("ID mA"), DarkBlue);
    label(390, 185, QStringLiteral("Enhancement."), DarkGreen);
    label(355, 210, QStringLiteral("Bias"), DarkRed);
    label(355, 220, QStringLiteral("Point."), DarkRed);
    label(460, 210, QStringLiteral("Drain"), DarkBlue);
    label(460, 220, QStringLiteral("Current."), DarkBlue);
    drawTransferCurve();

    stepBiasPoint(EnhancementPoint, 3, 9);
    // The last number is where the printed bias voltage has to end: 392 stops short of the
    // operating region at 395. The other chart passes 417 for its axis at 420.
    drawBiasPoint(EnhancementPoint, axis, 162, 280, 355, 392);
    drawOutputWave(420, 135);
}
