// Sheets of the drawn figures: waveforms, phasor diagrams, fractions and
// formula figures, dimensions and vectors, and the primitives they rest on.

#include "tools/symbols/SymbolSheet.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/PenCommands.h"
#include "library/PhasorDiagrams.h"
#include "library/Primitives.h"
#include "library/Waveforms.h"
#include "platform/PictureBox.h"

namespace {

// Rounded to seven decimals, slightly above the true value. It serves as the end angle of the mode
// -9 arc on the primitives sheet, where it gives a half circle.
constexpr double Pi = 3.1415927;

// Light axes through the origin (x, y) of an Argand diagram, reaching the
// given lengths left, right, up and down.
void drawAxes(int x, int y, int left, int right, int up, int down)
{
    // The line starts at the left end and its length is the sum of both reaches: with left 20 and
    // right 120 it runs 140 units from x - 20, crossing the origin at x.
    DrawLine(0, x - left, y, 0, left + right, 0, LightGrey);
    // y grows downwards, so the top end is y - up. With up 85 and down 15 the line is 100 units
    // long.
    DrawLine(0, x, y - up, 0, 0, up + down, LightGrey);
}

// A line from (x, y) by (dx, dy) with DrawArrowHeadAt at its end, pointing along angle.
void lineWithHead(int x, int y, int dx, int dy, double angle, int32_t colour)
{
    // The 0 before dx and dy selects the relative form, in which they are offsets from the start;
    // -1 there would make them an end point. The call also leaves the current point at the end of
    // the line.
    DrawLine(0, x, y, 0, dx, dy, colour);
    // No position is passed: the head goes to the current point, so this call must directly follow
    // the line. The angle is not derived from dx and dy, and the caller has to pass one that
    // matches them.
    DrawArrowHeadAt(angle, colour, 7);
}

// Amplitudes are chosen to show growth, inversion, the zero case and clipping, one effect to an
// entry. The nine entries fill the 3 by 3 grid. As with the other sheets, the lambdas are stored
// here and draw when they are called with a Cell.
Sheet waveformsSheet()
{
    return {"04-waveforms.png", 3, 3, {
        {"DrawSineWave (amplitude 10, 20, 30)",
         [](const Cell& c) {
             // The starts are 60 units apart, and the shared y puts the three waves on one centre
             // line, so their heights can be compared directly.
             DrawSineWave(c.x + 30, c.y + 62, 10, Red, 0);
             DrawSineWave(c.x + 90, c.y + 62, 20, Red, 0);
             DrawSineWave(c.x + 150, c.y + 62, 30, Red, 0);
         }},
        {"DrawSineWave (inverted)",
         [](const Cell& c) {
             DrawSineWave(c.x + 30, c.y + 62, 20, Blue, -1);
             DrawSineWave(c.x + 90, c.y + 62, 30, DarkGreen, -1);
         }},
        {"DrawSineWave (amplitude 0; colour 7)",
         [](const Cell& c) {
             // Amplitude 0 is the edge case of a wave with no height; the second wave has a normal
             // amplitude, so its colour is the thing under test.
             DrawSineWave(c.x + 30, c.y + 62, 0, Black, 0);
             DrawSineWave(c.x + 90, c.y + 62, 30, LightGrey, 0);
         }},
        {"DrawPhasedSineWave (kinds 1 and 4)",
         [](const Cell& c) {
             // Both kinds share one origin and so one set of axes. The amplitudes 20 and 15 differ
             // to keep the two curves distinguishable where they would otherwise meet.
             DrawPhasedSineWave(c.x + 40, c.y + 62, 20, 0, 1, Red);
             DrawPhasedSineWave(c.x + 40, c.y + 62, 15, 0, 4, Blue);
         }},
        {"DrawPhasedSineWave (kinds 2 and 3)",
         [](const Cell& c) {
             DrawPhasedSineWave(c.x + 40, c.y + 62, 20, 0, 2, Red);
             DrawPhasedSineWave(c.x + 40, c.y + 62, 15, 0, 3, Blue);
         }},
        {"DrawPhasedSineWave (kind 0: axes only)",
         [](const Cell& c) { DrawPhasedSineWave(c.x + 40, c.y + 62, 20, 0, 0, Red); }},
        {"DrawAmplifierOutputWave (amplitude 30)",
         [](const Cell& c) { DrawAmplifierOutputWave(c.x + 40, c.y + 62, 30, Blue); }},
        {"DrawAmplifierOutputWave (amplitude 60, clipped)",
         [](const Cell& c) { DrawAmplifierOutputWave(c.x + 40, c.y + 62, 60, Red); }},
        {"DrawSineSketch (red; red wiped by colour 7)",
         [](const Cell& c) {
             // The left sketch stays as the reference. The right one is drawn in red and then
             // again in colour 7, which wipes it; the last two calls must agree in position and
             // amplitude, or parts of the red curve would remain.
             DrawSineSketch(c.x + 30, c.y + 62, 20, Red);
             DrawSineSketch(c.x + 130, c.y + 62, 20, Red);
             DrawSineSketch(c.x + 130, c.y + 62, 20, LightGrey);
         }},
    }};
}

// The twelve cells are used up: eight entries of one cell and DrawPhasorSum with two by two. The
// component texts are passed in ready made, so a changed magnitude or angle needs new texts as
// well.
Sheet phasorsSheet()
{
    return {"08-phasors.png", 4, 3, {
        // Callers scale a phasor to 100 units: scale = 100 / |magnitude|.
        {"DrawPhasor (5 at 40)",
         [](const Cell& c) {
             drawAxes(c.x + 30, c.y + 100, 20, 120, 85, 15);
             // The scale is 100 / 5 = 20 units for each unit of magnitude, which makes the phasor
             // 100 units long. The texts are its components: 5 cos 40° = 3.83 and 5 sin 40° =
             // 3.21.
             DrawPhasor(c.x + 30, c.y + 100, 100.0 / 5, 5, 40, "3.83", "3.21", Blue);
         }},
        {"DrawPhasor (-5 at 40)",
         [](const Cell& c) {
             // A magnitude of -5 at 40° points the same way as 5 at 220°, down and to the left.
             // The origin therefore moves to the upper right of the cell, and the long arms of the
             // axes reach 120 left and 90 down.
             drawAxes(c.x + 130, c.y + 25, 120, 20, 15, 90);
             // The scale uses the size of the magnitude without its sign. Dividing by -5 would
             // cancel the minus and turn the phasor back to 40°.
             DrawPhasor(c.x + 130, c.y + 25, 100.0 / 5, -5, 40, "-3.83", "-3.21", Red);
         }},
        {"DrawPhasorSum (4 at 60, 3 at -30)",
         [](const Cell& c) {
             // The angles 60 and -30 are 90° apart, so the resultant is easy to check: √(4² + 3²)
             // = 5, at about 23°. The figure is placed from left and top because it covers a block
             // of cells.
             DrawPhasorSum(c.left + 90, c.top + 140, 200, 4, 3, 60, -30, "V1", "V2", "V", Red, Blue, DarkGreen);
         },
         2, 2},
        {"DrawPhasorDiagram (up > down)",
         [](const Cell& c) {
             // Up 60 against down 20 leaves a net 40 upwards, equal to the horizontal 40, so the
             // resultant should rise at 45°.
             DrawPhasorDiagram(c.x + 70, c.y + 67, 110, 60, 20, 40, Red, Blue, DarkGreen, Black, "XL", "Xc", "R",
                               "Z");
         }},
        {"DrawPhasorDiagram (up < down)",
         [](const Cell& c) {
             // The same lengths exchanged: the net is 40 downwards and the resultant falls at 45°.
             // The anchor is 10 units higher than in the entry before, giving the longer downward
             // phasor more room.
             DrawPhasorDiagram(c.x + 70, c.y + 57, 110, 20, 60, 40, Red, Blue, DarkGreen, Black, "VL", "Vc", "VR",
                               "V");
         }},
        {"DrawImpedanceTriangle (upward)",
         [](const Cell& c) {
             // Sides of 3 and 4 give a hypotenuse of 5, a shape that is easy to judge by eye. The
             // final -1 makes the triangle rise, hence the anchor near the bottom of the cell.
             DrawImpedanceTriangle(c.x + 35, c.y + 100, 140, 3, 4, DarkGreen, Red, Black, "R", "XL", "Z", -1);
         }},
        {"DrawImpedanceTriangle (downward)",
         [](const Cell& c) {
             // With a final 0 the triangle hangs below its base line, so it is anchored near the
             // top, at y + 22 instead of y + 100.
             DrawImpedanceTriangle(c.x + 35, c.y + 22, 140, 4, 3, DarkGreen, Blue, Black, "P", "Q", "S", 0);
         }},
        {"DrawPhasorDiagram (up = 0)",
         [](const Cell& c) {
             // With no upward part the net is the full 40 downwards; this is the edge case of a
             // phasor without length.
             DrawPhasorDiagram(c.x + 70, c.y + 45, 110, 0, 40, 50, Red, Blue, DarkGreen, Black, "IL", "Ic", "IR",
                               "I");
         }},
        {"DrawPhasorDiagram (up = down)",
         [](const Cell& c) {
             // Equal parts cancel, so the net is zero and the resultant falls on the horizontal
             // phasor, as at resonance.
             DrawPhasorDiagram(c.x + 70, c.y + 62, 120, 30, 30, 40, Red, Blue, DarkGreen, Black, "XL", "Xc", "R",
                               "Z");
         }},
    }};
}

Sheet formulasSheet()
{
    return {"09-formulas.png", 3, 3, {
        {"PrintFraction", [](const Cell& c) { PrintFraction(c.x + 15, c.y + 50, 8, "I", Black, -1, "V", "R", 0); }},
        {"PrintFraction (markup name, bold)",
         [](const Cell& c) {
             PrintFraction(c.x + 15, c.y + 50, 8, "Vsub(out)", DarkBlue, -1, "Vin × R2", "R1 + R2", -1);
         }},
        {"PrintFraction (size code 12, no equals)",
         [](const Cell& c) { PrintFraction(c.x + 15, c.y + 50, 12, "P", Black, 0, "V²", "R", 0); }},
        {"PrintReciprocalSum",
         [](const Cell& c) { PrintReciprocalSum(c.x + 15, c.y + 65, 8, "Total L", Black, "L1", "L2", "L3", 0); }},
        {"PrintSquareRoot", [](const Cell& c) { PrintSquareRoot(c.x + 15, c.y + 45, 8, "V", Black, -1, "P × R", 0); }},
        {"PrintSquareRootFraction",
         [](const Cell& c) {
             PrintSquareRootFraction(c.x + 15, c.y + 45, 8, "s", Black, -1, "(x - m)²", "n", 0);
         }},
        {"PrintFractionOverRoot",
         [](const Cell& c) { PrintFractionOverRoot(c.x + 15, c.y + 45, 8, "Irms", DarkRed, -1, "Ipk", "2", 0); }},
        {"DrawFormulaTriangle (I selected)",
         [](const Cell& c) { DrawFormulaTriangle(c.centreX(), c.y + 20, "V", "I", "R", DarkRed, DarkBlue, DarkGreen, 1); }},
        {"DrawFormulaTriangle (none selected)",
         [](const Cell& c) { DrawFormulaTriangle(c.centreX(), c.y + 20, "V", "I", "R", DarkRed, DarkBlue, DarkGreen, 3); }},
    }};
}

// Ten single entries and the vector triangle with its two by two cells take 14 of the 15 cells.
Sheet dimensionsSheet()
{
    return {"10-dimensions-vectors.png", 5, 3, {
        {"DrawLineXY",
         [](const Cell& c) {
             DrawLineXY(c.x + 15, c.y + 100, 100, 70, Red);
             DrawLineXY(c.x + 15, c.y + 100, 100, 0, Blue);
         }},
        {"DrawLineAtAngle",
         [](const Cell& c) {
             DrawLineAtAngle(0, c.x + 110, c.y + 20, -90, 0, Blue, -1);
             DrawLineAtAngle(0, c.x + 15, c.y + 70, 100, 15, Red, -1);
             DrawLineAtAngle(12, c.x + 15, c.y + 110, 110, 10, Black, 0);
         }},
        {"DrawVectorTriangle (with marks)",
         [](const Cell& c) {
             // Vectors of 3 at 0° and 4 at 90° give a resultant of 5 at about 53°, so a wrong
             // scale or direction is easy to spot.
             DrawVectorTriangle(c.left + 110, c.top + 140, 140, 3, 4, 0, 90, "F1", "F2", "R", Red, Blue, Black, -1);
         },
         2, 2},
        {"DrawVector (angles)",
         [](const Cell& c) {
             // The list covers the four axis directions and each quadrant, since labels have to
             // move to a different side as the vector turns. Each vector carries its own angle as
             // its label.
             for (const double angle : {0.0, 45.0, 90.0, 135.0, 200.0, 270.0, 315.0})
                 DrawVector(0, c.x + 70, c.y + 62, 35, angle, DarkBlue, -1, QString::number(angle), 0);
         }},
        {"DrawVector (style 20 wipes F2)",
         [](const Cell& c) {
             DrawVector(0, c.x + 15, c.y + 100, 90, 30, Red, -1, "F1", 0);
             DrawVector(0, c.x + 15, c.y + 100, 90, 60, Blue, -1, "F2", 0);
             // Style 20 takes F2 away again and has to repeat its position, length, angle and text
             // exactly. F1 shares the starting point, so the entry also shows what the wiping does
             // to a neighbour.
             DrawVector(20, c.x + 15, c.y + 100, 90, 60, Blue, -1, "F2", 0);
         }},
        {"DrawArrowHeadAt",
         [](const Cell& c) {
             const int x = c.x + 70;
             const int y = c.y + 62;
             // Angles run anticlockwise from the right while y grows downwards, so an offset of
             // (0, -45) goes with 90 and (32, 32) with 315. The diagonal is about 45 units long,
             // matching the other four lines.
             lineWithHead(x, y, 45, 0, 0, Red);
             lineWithHead(x, y, 0, -45, 90, Blue);
             lineWithHead(x, y, -45, 0, 180, DarkGreen);
             lineWithHead(x, y, 0, 45, 270, Magenta);
             lineWithHead(x, y, 32, 32, 315, LightGrey);
         }},
        {"DrawHorizontalDimension",
         [](const Cell& c) {
             DrawHorizontalDimension(c.x + 15, c.y + 35, 55, Black, "12.5cm", -1, -1);
             DrawHorizontalDimension(c.x + 15, c.y + 85, 55, DarkRed, "Vsub(out)", 0, -1);
         }},
        {"DrawVerticalDimension",
         [](const Cell& c) {
             DrawVerticalDimension(c.x + 25, c.y + 115, 45, Black, 0, "5V", -1, -1);
             DrawVerticalDimension(c.x + 95, c.y + 115, 45, DarkRed, -1, "Isub(b)", 0, -1);
         }},
        {"DrawVerticalArrowLabel (bold)",
         [](const Cell& c) { DrawVerticalArrowLabel(c.x + 40, c.y + 115, 45, Blue, 0, "Vsub(ce)", -1, 0, -1); }},
        {"DrawLabelledArrow",
         [](const Cell& c) {
             DrawLabelledArrow(c.x + 15, c.y + 15, 35, DarkBlue, "R1 4.70k", "R2 10k", "R3 2.20k", 0);
         }},
        {"DrawPointerMark (zoom 0, zoom 2)",
         [](const Cell& c) {
             DrawPointerMark(c.x + 60, c.y + 40, Red);
             // The first mark uses the TextSizeIncrease found on entry, which the caption takes to
             // be 0. The assignment has to stay between the two calls, or both marks would come
             // out at the same zoom.
             TextSizeIncrease = 2;
             DrawPointerMark(c.x + 60, c.y + 80, Red);
         }},
    }};
}

// Twelve single entries and DrawRule, four cells wide, fill the 4 by 4 grid. DrawRule takes a y
// but no x, which is why it gets a whole row to itself.
Sheet primitivesSheet()
{
    return {"12-primitives.png", 4, 4, {
        {"DrawLine (styles 0-4, 12, 15)",
         [](const Cell& c) {
             int y = c.y + 8;
             for (const int style : {0, 1, 2, 3, 4, 12, 15}) {
                 DrawLine(style, c.x + 12, y, 0, 150, 0, Black);
                 // The seven lines stand at y + 8 to y + 80; a further style would go at y + 92.
                 y += 12;
             }
         }},
        {"DrawLine (B, BF, BS, BFS)",
         [](const Cell& c) {
             // Each figure is 28 units wide and they step by 40, leaving 12 units between
             // neighbours so that the edges stay visible.
             DrawLine(0, c.x + 12, c.y + 25, 0, 28, 40, Blue, "B");
             DrawLine(0, c.x + 52, c.y + 25, 0, 28, 40, Blue, "BF");
             DrawLine(0, c.x + 92, c.y + 25, 0, 28, 40, Red, "BS");
             DrawLine(0, c.x + 132, c.y + 25, 0, 28, 40, Yellow, "BFS");
         }},
        {"DrawCircle (modes 0, 2, 12, 14)",
         [](const Cell& c) {
             DrawCircle(0, c.x + 25, c.y + 45, 18, Black);
             DrawCircle(2, c.x + 67, c.y + 45, 18, Blue);
             DrawCircle(12, c.x + 109, c.y + 45, 18, Red);
             DrawCircle(14, c.x + 150, c.y + 45, 14, DarkGreen);
         }},
        {"DrawCircle (aspect 0.5, 2; arc 0.5-2.5)",
         [](const Cell& c) {
             DrawCircle(0, c.x + 35, c.y + 45, 25, Black, 0, 0, 0.5);
             DrawCircle(0, c.x + 85, c.y + 45, 35, Blue, 0, 0, 2.0);
             // The arc limits are in radians, so 0.5 to 2.5 covers about 115°.
             DrawCircle(0, c.x + 140, c.y + 55, 25, Red, 0.5, 2.5);
         }},
        {"DrawCircle (filled -2, -3, -4, -7, -5)",
         [](const Cell& c) {
             DrawCircle(-2, c.x + 18, c.y + 45, 13, Red);
             DrawCircle(-3, c.x + 46, c.y + 45, 13, Yellow);
             DrawCircle(-4, c.x + 72, c.y + 55, 24, Blue, 0.5, 2.0);
             DrawCircle(-7, c.x + 106, c.y + 55, 24, Green, 0.5, 2.0);
             DrawCircle(-5, c.x + 140, c.y + 55, 24, Cyan, -0.5, -2.0);
         }},
        {"DrawCircle (-1, -6 from the current point; -9)",
         [](const Cell& c) {
             // Three humps chained from the end of a lead, as the coils draw
             // them: each centre is an offset from the one before.
             for (const double mode : {-1.0, -6.0}) {
                 // The lead ends at x + 25 and sets the current point for the humps. The first
                 // centre lies 8 further on, at x + 33, and the next two 16 apart, at x + 49 and x
                 // + 65. With a radius of 8 each hump begins where the one before ends, and the
                 // first begins at the lead.
                 DrawLine(0, c.x + 10, c.y + (mode == -1 ? 30 : 70), 0, 15, 0, Black);
                 for (int turn = 0; turn < 3; ++turn)
                     DrawCircle(mode, turn == 0 ? 8 : 16, 0, 8, mode == -1 ? Blue : Red, 1 * RadiansPerDegree,
                                185 * RadiansPerDegree);
             }
             // Mode -9 draws black whatever the colour code (15 here).
             DrawCircle(-9, c.x + 140, c.y + 55, 20, White, 0.0001, Pi);
         }},
        {"DrawDot, DrawSmallDot",
         [](const Cell& c) {
             int x = c.x + 20;
             for (const int32_t colour : {Black, Red, Blue, DarkGreen}) {
                 // Large and small dots of one colour share an x, so each column compares the two
                 // sizes.
                 DrawDot(x, c.y + 30, colour);
                 DrawSmallDot(x, c.y + 60, colour);
                 x += 30;
             }
         }},
        {"DrawWedge (0, 90, 180, 270)",
         [](const Cell& c) {
             DrawWedge(c.x + 87, c.y + 45, 0, Red, 30);
             DrawWedge(c.x + 87, c.y + 45, 90, Blue, 30);
             DrawWedge(c.x + 87, c.y + 45, 180, DarkGreen, 30);
             DrawWedge(c.x + 87, c.y + 45, 270, Magenta, 30);
         }},
        {"DrawArrowUp, Down, Left, Right",
         [](const Cell& c) {
             const int x = c.x + 87;
             const int y = c.y + 45;
             // The cross is drawn first and its ends lie at x ± 40 and y ± 38. Unlike
             // DrawArrowHeadAt, these four functions are given their position, so each head must
             // repeat the coordinates of its line end.
             DrawLine(0, x - 40, y, 0, 80, 0, Black);
             DrawLine(0, x, y - 38, 0, 0, 76, Black);
             DrawArrowUp(x, y - 38, Red, 7);
             DrawArrowDown(x, y + 38, Blue, 7);
             DrawArrowLeft(x - 40, y, DarkGreen, 7);
             DrawArrowRight(x + 40, y, Magenta, 7);
         }},
        {"DrawCommands (c0 R40 U13 M+23,+13 ...)",
         [](const Cell& c) { DrawCommands(c.x + 20, c.y + 45, "c0 R40 U13 M+23,+13 M-23,+13 U13 BR33 R30"); }},
        {"DrawCommands (c, w, y, s, n, b, e-h)",
         [](const Cell& c) {
             DrawCommands(c.x + 15, c.y + 15, "c12 w3 r50 c9 y2 d40 y0 w1 s2 l20 c2 nu10 bm10,5 e10 f10 g10 h11");
         }},
        {"DrawLine (absolute form, -2, -3)",
         [](const Cell& c) {
             // The three calls depend on their order. The -1 makes the first end at the absolute
             // point (x + 155, y + 20). Style -2 carries on from there by (0, 40), its start
             // arguments being unused zeros, and style -3 goes from that point to the absolute (x
             // + 15, y + 60). The result is three sides of a rectangle.
             DrawLine(0, c.x + 15, c.y + 20, -1, c.x + 155, c.y + 20, Black);
             DrawLine(-2, 0, 0, 0, 0, 40, Red);
             DrawLine(-3, 0, 0, 0, c.x + 15, c.y + 60, Blue);
         }},
        {"DrawRule", [](const Cell& c) { DrawRule(c.y + 45, DarkRed); }, 4},
    }};
}

} // namespace

// Returns the sheets in the order listed, built anew on each call. Their file numbers, 04, 08, 09,
// 10 and 12, interleave with those of circuitSheets(), so the names must stay distinct across both
// lists.
QVector<Sheet> figureSheets()
{
    return {waveformsSheet(), phasorsSheet(), formulasSheet(), dimensionsSheet(), primitivesSheet()};
}
