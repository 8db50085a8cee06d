/*
 * Draws four of the pictures: two magnets attracting or repelling, iron filings round a straight
 * conductor, iron filings round a single loop, and an electro-magnet with a relay. Each Draw
 * method takes its picture from the object's state: MagnetReversed, PolarityReversed and SwitchOn
 * choose the branches, and the shared helpers fieldLoops and drawCard add the common shapes. Later
 * calls paint over earlier ones, so call order matters: cards and bars come first, then fields,
 * then the patches that clear room for letters, then the letters. The first picture also works out
 * FluxDensity from Flux and PoleArea and prints the same row on a calculations page.
 */
#include "topics/electrical/ElectroMagnetism.h"
#include "library/WorkedRows.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/UnitFormat.h"
#include "library/WorkedValues.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>

using namespace worked;

namespace {

// These three go in as the first argument of the line, circle and arc calls, where a plain 0
// stands in the other calls.
constexpr int16_t Dotted = 2;
constexpr int16_t Width2 = 12;
constexpr int16_t Width3 = 13;

QString fluxText(double webers)
{
    return unitText<FormatFlux>(webers);
}

// The pole area is kept and shown in square centimetres. The flux density needs square metres, so
// the drawing code divides by 10000 itself and does not use this text for it.
QString areaText(double squareCentimetres)
{
    return unitText<FormatArea>(squareCentimetres);
}

// A flat slab seen in perspective: a pole face of the sketch.
const QString PoleFace = QStringLiteral("c0 m50,10 nd30 m-30,10 nd30 m-50,-10 nd30 m30,-10 bd40 br50 m-30,10 m-50,-10");

} // namespace

// Five field loops of radius step x i above and below a magnet lying along
// y 120..145 and centred on x: half ellipses seen in perspective.
void ElectroMagnetism::fieldLoops(double x, double step, double top, double bottom, int16_t mode, int32_t colour)
{
    // Each loop is built from two halves: a tall one (0.5) on the side away from the magnet and a
    // nearly flat one (0.1) next to it. The callers place their arrowheads by hand at 0.4 of the
    // step per loop, 18 for step 45, 10 for step 25 and 12 for step 30, so a changed step needs
    // its arrow spacing changed too.
    for (int i = 1; i <= 5; ++i) {
        const double r = step * static_cast<double>(i);
        arcDegrees(mode, x, top, r, colour, 1, 180, 0.5);
        arcDegrees(mode, x, top, r, colour, 180, 360, 0.1);
        arcDegrees(mode, x, bottom, r, colour, 180, 360, 0.5);
        arcDegrees(mode, x, bottom, r, colour, 1, 180, 0.1);
    }
}

// ---- Sub-topic 0: attraction and repulsion ------------------------------------------

void ElectroMagnetism::DrawAttractionRepulsion()
{
    setCaption(subTopicCaption());
    Picture1->setToolTip(QStringLiteral("Click poles to reverse polarity."));

    // The pole-face sketch.
    DrawCommands(400, 230, PoleFace);
    DrawCommands(500, 250, PoleFace);
    label(417, 235, QStringLiteral("N"), Blue);
    label(495, 253, QStringLiteral("S"), Red);
    DrawLine(Dotted, 450, 240, 0, 50, 10, DarkMagenta);
    DrawLine(Dotted, 450, 270, 0, 20, 4, DarkMagenta);
    DrawLine(Dotted, 420, 250, 0, 50, 10, DarkMagenta);
    DrawLine(Dotted, 420, 280, 0, 50, 10, DarkMagenta);
    label(380, 300, QStringLiteral("Area of pole A Metres\u00B2"), DarkGrey);
    DrawLine(0, 400, 295, 0, 40, -35, DarkGrey);

    label(250, 275, QStringLiteral("Like poles repel."), DarkRed);
    label(250, 290, QStringLiteral("Unlike poles attract."), DarkRed);

    // Two magnets pointing the same way face each other with unlike poles.
    const bool attract = MagnetReversed[0] == MagnetReversed[1];
    // The magnets' places have the text offset added here, while the drawing calls below take
    // plain picture coordinates. Leaving it out would part the magnets from their field loops.
    const double offset = TextOffsetX;
    constexpr double MagnetTop = 160;
    if (attract) {
        // The first magnet ends at 290 and the second starts at 289, so they meet without a gap at
        // the centre of the loops, whatever magnetWidth() returns.
        placeMagnet(0, offset + 290 - magnetWidth(), MagnetTop);
        placeMagnet(1, offset + 289, MagnetTop);
        // The field's loops are broken where the two labels stand.
        fieldLoops(290, 45, 120, 145, Dotted, Black);
        // The white boxes have to come after the loops they interrupt and before the dimension
        // texts, which would otherwise be painted out.
        DrawLine(0, 189, 163, 0, 65, 16, White, QStringLiteral("BF"));
        DrawLine(0, 329, 163, 0, 65, 16, White, QStringLiteral("BF"));
        DrawHorizontalDimension(170, 170, 50, DarkBlue, QStringLiteral("Attraction"), 0, -1);
        DrawHorizontalDimension(310, 170, 50, DarkBlue, QStringLiteral("Attraction"), -1, 0);
        for (int i = 1; i <= 5; ++i) {
            // Both flags are equal in this branch, so the first magnet's flag is enough to give
            // the direction of the joint field. The arrows sit 5 units either side of the centre
            // 290; for i = 1 they are at heights 103 and 162.
            if (MagnetReversed[0] != 0) {
                DrawArrowLeft(285, 121 - 18 * i, Black, 8);
                DrawArrowLeft(285, 144 + 18 * i, Black, 8);
            } else {
                DrawArrowRight(295, 121 - 18 * i, Black, 8);
                DrawArrowRight(295, 144 + 18 * i, Black, 8);
            }
        }
    } else {
        // At a zoom step the drawing grows but the magnets keep their size;
        // a quarter of their width moves them back into their loops.
        const double shift = TextSizeIncrease != 0 ? magnetWidth() / 4 : 0;
        placeMagnet(0, offset + 20 + shift, MagnetTop);
        placeMagnet(1, offset + 420 + shift, MagnetTop);
        DrawHorizontalDimension(170, 170, 50, DarkBlue, QStringLiteral("Repulsion"), -1, 0);
        DrawHorizontalDimension(310, 170, 50, DarkBlue, QStringLiteral("Repulsion"), 0, -1);
        fieldLoops(85, 25, 120, 145, Dotted, Black);
        fieldLoops(490, 25, 120, 145, Dotted, Black);
        // The flags differ in this branch, so each magnet's arrows follow its own flag and the two
        // fields point opposite ways. The offsets of 10 per loop match the step of 25: the fifth
        // loop has its arrows at 70 and 195.
        for (int i = 1; i <= 5; ++i) {
            const int16_t up = static_cast<int16_t>(120 - 10 * i);
            const int16_t down = static_cast<int16_t>(145 + 10 * i);
            if (MagnetReversed[0] != 0) {
                DrawArrowLeft(85, up, Black, 8);
                DrawArrowLeft(85, down, Black, 8);
            } else {
                DrawArrowRight(95, up, Black, 8);
                DrawArrowRight(95, down, Black, 8);
            }
            if (MagnetReversed[1] != 0) {
                DrawArrowLeft(480, up, Black, 8);
                DrawArrowLeft(480, down, Black, 8);
            } else {
                DrawArrowRight(490, up, Black, 8);
                DrawArrowRight(490, down, Black, 8);
            }
        }
    }

    // Values and formula.
    label(20, 10, QStringLiteral("Flux = ") + worked::typedText(Flux, fluxText), DarkYellow, true);
    label(20, 25, QStringLiteral("Area of pole = ") + worked::typedText(PoleArea, areaText), DarkYellow, true);
    // Square centimetres to square metres: 25 becomes 0.0025.
    const double squareMetres = PoleArea / 10000;
    // The flux symbol is the numerator of the fraction drawn next, which is given no numerator
    // text of its own. It moves left by half a unit for each step of text size, and halves round
    // to the even number: an increase of 1 gives 49.5 and so 50, an increase of 3 gives 48.5 and
    // so 48.
    DrawFluxSymbol(static_cast<int16_t>(roundHalfEven(50 - 0.5 * TextSizeIncrease)), 233, DarkMagenta);
    fraction(20, 235, QStringLiteral("B"), DarkMagenta, true, QString(), QStringLiteral("A"), true);
    // No pole area gives no flux density: B cannot be worked out.
    const WorkedResult density = quotientResult(Flux, squareMetres);
    assignResult(FluxDensity, density);
    // Numbers first: B through the one step that prints its figures, from the
    // typed decimals, restated in tesla.
    const worked::Format tesla = [](double b) { return decimalText(b) + QStringLiteral("T"); };
    // The area is converted a second time, now from its typed decimals, because the printed row is
    // worked from those and not from the stored value used for density. A change to the factor
    // must be made in both places.
    const double areaValue = worked::typedValue(PoleArea) / 10000;
    // The quotient is stated twice, once over the operands and once as a value, and the two must
    // agree. For example, 0.002 webers over 20 square centimetres is 0.002 / 0.002 = 1 tesla. The
    // row is built even when density has failed, so its result may be used only after density has
    // been tested, as the next lines do.
    const worked::StepTexts densityRow
        = worked::step({worked::typed(worked::typedValue(Flux)),
                        {areaValue, [](double a) { return StandardText(a).trimmed(); }}},
                       [](const double* o) { return o[0] / o[1]; }, worked::typedValue(Flux) / areaValue,
                       {tesla, worked::ResultForm::Restated});
    const QString densityText = density ? densityRow.shown : density.failure;
    label(70, 235, QStringLiteral(" = ") + densityText, DarkMagenta, true);
    // The symbol follows its legend, however wide the font prints it.
    const int16_t legendEnd = label(10, 260, QStringLiteral("Magnetic flux symbol."), DarkGrey, true);
    // The symbol stays at 145 until the legend grows past 137; a legend ending at 150 pushes it to
    // 158.
    DrawFluxSymbol(std::max<int16_t>(145, static_cast<int16_t>(legendEnd + 8)), 265, DarkGrey);
    label(10, 275, QStringLiteral("B = flux density (unit tesla T)"), DarkGrey, true);
    label(10, 290, QStringLiteral("A = cross sectional area of pole."), DarkGrey, true);
    label(120, 302, QStringLiteral("(unit sq Metres)"), DarkGrey, true);

    // A named object, so it lives until the method returns and spans the calcFraction call below.
    CalculationsPage page(*this, 148);
    // Reusing the operand texts of densityRow keeps the page and the picture showing the same
    // figures. When density has failed, the reason takes the place of the result.
    calcFraction(10, 25, QStringLiteral("B"), true, densityRow.operands[0], densityRow.operands[1],
                 density ? densityRow.tail() : QStringLiteral(" = ") + densityText);
}

// ---- Sub-topics 1 and 2: iron filings ---------------------------------------------------

// The card seen in perspective: a trapezium widening downwards from y top + 1.
void ElectroMagnetism::drawCard(int16_t top, int32_t colour)
{
    // Each row is half a unit wider at both ends than the one above: the first runs from 179.5 to
    // 400.5, the last from 105 to 475, so the card stays centred on 290. The rows fill the whole
    // area, so the card has to be drawn before anything that lies on it.
    for (int k = 1; k <= 150; ++k) {
        const double h = 0.5 * static_cast<double>(k);
        DrawLine(Width3, 180 - h, static_cast<double>(top + k), -1, 400 + h, static_cast<double>(top + k), colour);
    }
}

void ElectroMagnetism::DrawConductorBattery()
{
    // Clears the battery's place first, so that the plates and signs stand on white. The wire
    // drawn next leaves a gap from 535 to 540 for the plates.
    DrawLine(0, 510, 40, 0, 50, 30, White, QStringLiteral("BF"));
    DrawCommands(510, 55, QStringLiteral("c0 r25 br5 r15 d25"));
    // The tall thin plate stands on the + side in both branches; plates and signs have to be
    // swapped together.
    if (PolarityReversed != 0) {
        DrawLine(0, 540, 43, 0, 0, 25, Black);
        DrawLine(0, 532, 48, 0, 3, 15, Black, QStringLiteral("BF"));
        label(522, 38, QStringLiteral("-"), Black);
        label(547, 38, QStringLiteral("+"), Black);
    } else {
        DrawLine(0, 535, 43, 0, 0, 25, Black);
        DrawLine(0, 540, 48, 0, 3, 15, Black, QStringLiteral("BF"));
        label(522, 38, QStringLiteral("+"), Black);
        label(547, 38, QStringLiteral("-"), Black);
    }
}

void ElectroMagnetism::DrawStraightConductorField()
{
    setCaption(subTopicCaption());
    setTriggerCaption(1, QStringLiteral("Reverse Supply"));

    drawCard(130, DarkCyan);
    // The card covers heights 131 to 280. The conductor is drawn solid above the point where it
    // pierces the card, 205, and again below the card's lower edge, which leaves the hidden
    // stretch out.
    DrawLine(0, 290, 280, 0, 0, 30, DarkBlue);
    DrawLine(0, 290, 100, 0, 0, 105, DarkBlue);

    if (SwitchOn != 0) {
        label(30, 30, QStringLiteral("Current viewed looking into"), Red);
        label(30, 45, QStringLiteral("the end of the conductor."), Red);
        DrawLine(0, 190, 45, 0, 135, 55, Red);
        // The rings round the end's sign, tall enough to clear the +.
        DrawCircle(0, 325, 109, 15, Red, 0, 0, 0.6);
        DrawCircle(0, 325, 300, 15, Red, 0, 0, 0.6);
        DrawLine(Dotted, 290, 205, 0, 0, 105, DarkBlue);
        for (int k = 1; k <= 5; ++k) {
            DrawCircle(Dotted, 290, 205, 25.0 * k, Yellow, 0, 0, 0.5);
            // The arrows sit at the left and right ends of each ring, for k = 2 at 240 and 340.
            // They must point opposite ways to show a rotation: up on the left and down on the
            // right is clockwise.
            const int16_t left = static_cast<int16_t>(290 - 25 * k);
            const int16_t right = static_cast<int16_t>(290 + 25 * k);
            if (PolarityReversed != 0) {
                DrawArrowDown(left, 205, Magenta, 7);
                DrawArrowUp(right, 205, Magenta, 7);
            } else {
                DrawArrowUp(left, 205, Magenta, 7);
                DrawArrowDown(right, 205, Magenta, 7);
            }
        }
        label(20, 170, QStringLiteral("Compass pointers"), DarkMagenta);
        label(40, 185, QStringLiteral("N to S"), DarkMagenta);
        DrawLine(0, 85, 195, 0, 60, 5, DarkMagenta);
        // Current down the conductor goes with a clockwise field seen from above, current up with
        // an anti-clockwise one (the right-hand rule). The ring arrows, the end signs and the
        // battery test the same flag, so a change to one branch must be carried through all of
        // them.
        if (PolarityReversed != 0) {
            arcDegrees(0, 290, 50, 30, DarkRed, 45, 250, 0.5);
            DrawWedge(280, 60, 160, DarkRed, 8);
            label(210, 20, QStringLiteral("Anti-clockwise direction of field."), DarkMagenta);
            DrawArrowUp(290, 150, DarkBlue, 10);
            DrawArrowUp(290, 290, DarkBlue, 10);
            label(321, 100, QStringLiteral("-"), Red, true, 10);
            label(320, 291, QStringLiteral("+"), Red, true, 10);
        } else {
            arcDegrees(0, 290, 50, 30, DarkRed, 120, 350, 0.5);
            DrawWedge(285, 40, 160, DarkRed, 8);
            label(210, 20, QStringLiteral("Clockwise direction of field."), DarkMagenta);
            DrawArrowDown(290, 150, DarkBlue, 10);
            DrawArrowDown(290, 305, DarkBlue, 10);
            label(320, 100, QStringLiteral("+"), Red, true, 10);
            label(321, 290, QStringLiteral("-"), Red, true, 10);
        }
        label(65, 85, QStringLiteral("direction of conventional"), DarkBlue);
        label(95, 100, QStringLiteral("current, i.e. + to -."), DarkBlue);
    } else {
        // With the switch open the filings lie as the stored arrays place them, with no rings.
        // Counting starts at 1, so the arrays need FilingCount + 1 elements and element 0 is not
        // drawn.
        for (int i = 1; i <= FilingCount; ++i) {
            const auto idx = static_cast<std::size_t>(i);
            DrawLine(0, static_cast<double>(FilingX[idx]), static_cast<double>(FilingY[idx]), 0,
                     static_cast<double>(FilingDX[idx]), static_cast<double>(FilingDY[idx]), Yellow);
        }
    }

    DrawConductorBattery();
    label(100, 70, QStringLiteral("Straight conductor"), DarkBlue);
    DrawLine(0, 210, 80, 0, 75, 40, DarkBlue);
    label(450, 80, QStringLiteral("Card"), DarkGreen);
    DrawLine(0, 445, 90, 0, -60, 40, DarkGreen);
    label(480, 180, QStringLiteral("Iron filings"), DarkGrey);
    DrawLine(0, 485, 195, 0, -70, 25, LightGrey);
    // The wire runs left from 555 to 540, skips the battery's plates to 535, goes on to 479, skips
    // the switch to 449, reaches 377 and slants to (289, 100), the conductor's top. The next
    // command takes the other side down to its lower end at height 310.
    DrawCommands(555, 55, QStringLiteral("c1 l15 bl5 l56 bl30 l72 m-88,45"));
    DrawCommands(555, 55, QStringLiteral("c1 d255 l266"));
    DrawPushSwitch(450, 40, SwitchOn != 0 ? -1 : 0, QStringLiteral("S1"));
}

void ElectroMagnetism::DrawSingleCoilField()
{
    setCaption(subTopicCaption());
    setTriggerCaption(0, QStringLiteral("Reverse Field"));
    const bool reversed = PolarityReversed != 0;

    drawCard(70, Red);
    // The half above the card is solid and the half below it dotted. The opening between 250 and
    // 290 degrees leaves ends about 34 units either side of the centre, near 256 and 324, where
    // the two leads start.
    arcDegrees(0, 290, 145, 100, Blue, 1, 180);
    arcDegrees(Dotted, 290, 145, 100, Blue, 180, 250);
    arcDegrees(Dotted, 290, 145, 100, Blue, 290, 360);
    DrawLine(0, 253, 220, 0, 0, 50, Blue);
    DrawLine(0, 325, 220, 0, 0, 50, Blue);

    DrawLine(0, 290, 90, 0, 0, 110, Yellow);
    if (reversed)
        DrawArrowDown(290, 200, Yellow, 8);
    else
        DrawArrowUp(290, 90, Yellow, 8);

    // The rings are centred where the loop passes through the card, 100 units either side of 290.
    // The largest radius is 90, so the two sets end at 280 and 300 and leave the axis line clear
    // between them.
    for (int k = 1; k <= 5; ++k) {
        const int16_t r = static_cast<int16_t>(18 * k);
        DrawCircle(Dotted, 190, 145, r, White, 0, 0, 0.5);
        DrawCircle(Dotted, 390, 145, r, White, 0, 0, 0.5);
        // The two sides of the loop always turn opposite ways.
        if (!reversed) {
            // The inner arrows of both sides, at 190 + r and 390 - r, point the same way as the
            // arrow on the axis, since the two fields add up inside the loop.
            DrawArrowDown(static_cast<int16_t>(190 - r), 145, White, 6);
            DrawArrowUp(static_cast<int16_t>(190 + r), 145, White, 6);
            DrawArrowUp(static_cast<int16_t>(390 - r), 145, White, 6);
            DrawArrowDown(static_cast<int16_t>(390 + r), 145, White, 6);
        } else {
            DrawArrowUp(static_cast<int16_t>(190 - r), 145, White, 6);
            DrawArrowDown(static_cast<int16_t>(190 + r), 145, White, 6);
            DrawArrowDown(static_cast<int16_t>(390 - r), 145, White, 6);
            DrawArrowUp(static_cast<int16_t>(390 + r), 145, White, 6);
        }
    }

    // The lead arrows show current leaving the battery's + side and returning to its - side, so
    // arrows, wedges, plates and signs all change sides together.
    if (!reversed) {
        DrawArrowUp(253, 246, Blue, 8);
        DrawArrowDown(325, 254, Blue, 8);
        DrawWedge(230, 83, 200, Blue, 8);
        DrawWedge(360, 89, 120, Blue, 8);
        DrawLine(0, 285, 263, 0, 0, 25, Black);
        DrawLine(0, 290, 268, 0, 3, 15, Black, QStringLiteral("BF"));
        label(270, 258, QStringLiteral("+"), Black);
        label(300, 258, QStringLiteral("-"), Black);
    } else {
        DrawArrowDown(253, 254, Blue, 8);
        DrawArrowUp(325, 246, Blue, 8);
        DrawWedge(216, 92, 12, Blue, 8);
        DrawWedge(360, 89, 290, Blue, 8);
        DrawLine(0, 293, 263, 0, 0, 25, Black);
        DrawLine(0, 285, 268, 0, 3, 15, Black, QStringLiteral("BF"));
        label(273, 258, QStringLiteral("-"), Black);
        label(303, 258, QStringLiteral("+"), Black);
    }

    // From (252, 255) the wire goes down to 275, right to 285, skips to 295 for the battery's
    // plates, and goes on to 325 and up again. The two dots mark its lower corners.
    DrawCommands(252, 255, QStringLiteral("c9 d20 c0 r33 br10 r30 c9 u20"));
    DrawDot(252, 275, Black);
    DrawDot(325, 275, Black);
    label(450, 20, QStringLiteral("Card"), Red);
    DrawLine(0, 445, 30, 0, -60, 40, Red);
    label(480, 120, QStringLiteral("Iron filings"), DarkGrey);
    DrawLine(0, 485, 135, 0, -70, 25, LightGrey);
    label(200, 295, QStringLiteral("Conventional current flows + to -"), Blue);
}

// ---- Sub-topic 3: the electro-magnet ------------------------------------------------------

void ElectroMagnetism::DrawElectroMagnet()
{
    setCaption(subTopicCaption());
    // The switch acts on all three parts of the picture: the object, the relay and the bar's
    // field. The polarity changes only the bar's cell, pole letters and field arrows; the
    // horseshoe's letters stay as they are.
    const bool closed = SwitchOn != 0;
    const bool reversed = PolarityReversed != 0;

    // The horseshoe magnet holds the object while S1 is closed.
    DrawLine(Width2, 450, 192, 0, 38, 2, Blue);
    arcDegrees(27, 469, 200, 30, LightGrey, 1, 180);
    DrawLine(0, 430, 200, 0, 15, 50, LightGrey, QStringLiteral("BF"));
    DrawLine(0, 492, 200, 0, 15, 50, LightGrey, QStringLiteral("BF"));
    label(433, 238, QStringLiteral("N"), Blue);
    label(496, 238, QStringLiteral("S"), Blue);
    for (int k = 0; k <= 4; ++k) {
        DrawLine(Width2, 428, static_cast<double>(195 + 9 * k), 0, 21, 3, Blue);
        DrawLine(Width2, 490, static_cast<double>(195 + 9 * k), 0, 21, 3, Blue);
    }
    DrawLine(0, 400, 240, 0, 30, -3, Blue);
    DrawLine(0, 510, 234, 0, 30, 4, Blue);
    DrawDot(400, 240, DarkMagenta);
    DrawDot(540, 238, DarkMagenta);
    // The horseshoe's legs end at 250, so the object touches them when S1 is closed. When it is
    // open the object hangs 30 units lower and ends at 298, just above the caption at 300.
    const int16_t objectTop = closed ? 250 : 280;
    // The object's box holds its name, with the margin it has on the left.
    const QString object = QStringLiteral("Ferrous metal object.");
    // The 10 units are the 5-unit margin on the left, 408 to 413, and the same on the right. A
    // text 130 wide gives a box of 140; a short one keeps the box at 125.
    const int16_t objectWidth = std::max<int16_t>(125, static_cast<int16_t>(WidestText({object}, TextSize, false) + 10));
    DrawLine(0, 408, objectTop, 0, objectWidth, 18, DarkRed, QStringLiteral("BF"));
    label(413, static_cast<int16_t>(objectTop + 2), object, Yellow);
    label(415, 300, QStringLiteral("Horseshoe magnet."), Black);

    // The relay pulls its armature down and moves the contact while S1 is closed.
    DrawLine(0, 50, 200, 0, 30, 60, DarkYellow, QStringLiteral("BF"));
    DrawLine(0, 45, 260, 0, 80, 5, Black, QStringLiteral("BF"));
    DrawLine(Width2, 50, 265, 0, 0, 12, LightGrey);
    DrawLine(Width2, 100, 265, 0, 0, 12, LightGrey);
    DrawLine(Width2, 117, 265, 0, 0, 12, LightGrey);
    for (int k = 0; k <= 7; ++k)
        DrawLine(Width2, 47, static_cast<double>(210 + 7 * k), 0, 36, -5, Blue);
    DrawArrowLeft(112, 200, DarkRed, 5);
    DrawLine(Width2, 117, 195, 0, 0, 65, DarkGrey);
    if (closed) {
        DrawLine(Width2, 53, 196, 0, 38, -5, Red);
        // This line and the next give no start point of their own and form the armature's arm only
        // by going on from the end of the line before, so no other drawing may come between them.
        // Here the arm ends near (101, 231), against the leaning contact strip.
        DrawLine(-2, 0, 0, 0, 5, 40, Red);
        DrawLine(-2, 0, 0, 0, 5, 0, Red);
        DrawArrowRight(110, 200, DarkRed, 5);
        DrawLine(Width2, 105, 195, 0, -5, 65, DarkGrey);
    } else {
        DrawLine(Width3, 53, 193, 0, 38, 0, Red);
        DrawLine(-2, 0, 0, 0, 0, 40, Red);
        DrawLine(-2, 0, 0, 0, 5, 0, Red);
        DrawArrowRight(105, 200, DarkRed, 5);
        DrawLine(Width2, 100, 195, 0, 0, 65, DarkGrey);
    }
    label(47, 285, QStringLiteral("Relay switch."), Black);

    // The soft-iron bar and its cell.
    DrawLine(0, 180, 70, 0, 200, 30, Magenta, QStringLiteral("BF"));
    if (reversed) {
        DrawLine(0, 240, 190, 0, 0, 25, Black);
        DrawLine(0, 232, 195, 0, 3, 15, Black, QStringLiteral("BF"));
        label(220, 185, QStringLiteral("-"), Black);
        label(250, 185, QStringLiteral("+"), Black);
    } else {
        DrawLine(0, 235, 190, 0, 0, 25, Black);
        DrawLine(0, 240, 195, 0, 3, 15, Black, QStringLiteral("BF"));
        label(220, 185, QStringLiteral("+"), Black);
        label(250, 185, QStringLiteral("-"), Black);
    }

    if (closed) {
        // The field runs through the bar; its lines break where the poles
        // are lettered.
        fieldLoops(280, 30, 72, 97, Dotted, DarkGrey);
        // Repaints both ends of the bar over the loops in the bar's own colour; it has to come
        // after fieldLoops and before the letters.
        DrawLine(0, 184, 73, 0, 17, 24, Magenta, QStringLiteral("BF"));
        DrawLine(0, 357, 73, 0, 19, 24, Magenta, QStringLiteral("BF"));
        label(187, 75, reversed ? QStringLiteral("N") : QStringLiteral("S"), Yellow, true, 10);
        label(360, 75, reversed ? QStringLiteral("S") : QStringLiteral("N"), Yellow, true, 10);
        // Outside the bar the field runs from N to S, so the arrows point left while N is on the
        // right, and turn round with the letters.
        for (int i = 1; i <= 5; ++i) {
            if (reversed) {
                DrawArrowRight(288, static_cast<int16_t>(72 - 12 * i), DarkGrey, 8);
                DrawArrowRight(288, static_cast<int16_t>(97 + 12 * i), DarkGrey, 8);
            } else {
                DrawArrowLeft(278, static_cast<int16_t>(72 - 12 * i), DarkGrey, 8);
                DrawArrowLeft(278, static_cast<int16_t>(97 + 12 * i), DarkGrey, 8);
            }
        }
    }

    // The winding on the bar: five turns over the top, four under it.
    for (int x = 210; x <= 360; x += 33) {
        // One turn traced for x = 210: the arc spans 202 to 218, the slanting stroke runs from 218
        // to 222 at the bar's lower edge, and the arc below, centred on 230, starts at 222. A
        // changed radius or slant has to keep these ends meeting.
        arcDegrees(Width2, static_cast<double>(x), 70, 8, Black, 1, 180);
        DrawLine(Width2, static_cast<double>(x + 8), 70, 0, 4, 30, Black);
    }
    for (int x = 210; x <= 310; x += 33)
        arcDegrees(Width2, static_cast<double>(x + 20), 100, 8, Black, 180, 360);

    // The leads go down from (200, 100) to 203, right to 235, skip the cell to 240, go on to 298,
    // skip S1 to 328, and end at 355 before rising to the last turn, whose stroke ends at 354.
    DrawCommands(200, 100, QStringLiteral("w1 c0 d103 r35 br5 r58 br30 r27 u103"));
    DrawPushSwitch(300, 187, closed ? -1 : 0, QStringLiteral("S1"));
}
