#include "library/SourceSymbols.h"
#include "library/WorkedStep.h"

#include "library/DrawingState.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <cmath>
#include <numbers>

namespace {

// Angles in radians, counterclockwise from the right.
constexpr double HalfPi = (std::numbers::pi / 2);
constexpr double ThreeHalfPi = (1.5 * std::numbers::pi);
constexpr double Degrees185 = 3.2288592;

constexpr int32_t rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// A black line from (x, y) by (dx, dy).
void line(int x, int y, int dx, int dy, int32_t colour = Black)
{
    DrawLine(0, x, y, 0, dx, dy, colour);
}

// A bold sign ("+" or "-") at size code 10, as the battery and meter mark
// their terminals.
void terminalSign(int x, int y, const char* sign, int32_t colour)
{
    PrintText(x, y, QString::fromLatin1(sign), colour, 10, 1);
}

// One battery cell at row y: the white gap in the lead, then a plate at y
// and the other 5 below it; the long plate is on top when positiveUp.
void batteryCell(int x, int y, bool positiveUp)
{
    DrawFilledBox(x - 8, y + 2, 16, positiveUp ? 3 : 2, White);
    auto plate = [x](int plateY, bool isLong) {
        if (isLong)
            DrawFilledBox(x - 13, plateY, 26, 2, DarkMagenta);
        else
            DrawFilledBox(x - 8, plateY, 16, 2, DarkGrey);
    };
    plate(y, positiveUp);
    plate(y + 5, !positiveUp);
}

// The push button of both vertical push switches, drawn raised (the bar at
// y + 18, on the terminals) or 3 lower, after blanking the other position.
struct PushButtonLook {
    int labelDx, labelDy;
    int blankDy, blankHeight; // the first white box, over the other cap
    int32_t barColour;
};

void drawPushButton(int x, int y, bool raised, const QString& label, const PushButtonLook& look)
{
    const int d = raised ? 0 : 3;
    const int e = 3 - d;
    // A switch redrawn in its new state keeps the name it already shows.
    worked::labelOnce(x + look.labelDx, y + look.labelDy, label, DarkRed, false, 7);
    DrawDot(x + 2, y + 15, DarkRed);
    DrawDot(x + 25, y + 15, DarkRed);
    DrawFilledBox(x + 5, y + look.blankDy + e, 16, look.blankHeight, White);
    DrawFilledBox(x - 2, y + 18 + e, 30, 2, White);
    line(x + 13, y + 8 + e, 0, 12, White);
    DrawFilledBox(x + 12, y + 8 + d, 2, 12, LightGrey); // stem
    DrawFilledBox(x + 6, y + 5 + d, 14, 3, Red);        // cap
    DrawFilledBox(x - 2, y + 18 + d, 30, 2, look.barColour);
}

// A relay blade rising from (x, y) by (lean, -30) with a half-disc contact
// at its upper end, facing from start to end angle.
void relayBlade(int x, int y, int lean, double start, double end)
{
    line(x, y, lean, -30, DarkBlue);
    PictureBox* pic = CurrentPicture;
    if (!pic || TextScaleY == 0.0)
        return; // the contact's position cannot be taken back into drawing units
    const double cx = pic->currentX() - TextOffsetX;
    const double cy = pic->currentY() / TextScaleY;
    DrawCircle(-4, cx, cy, 3, DarkBlue, start, end, 1.0);
}

// A changeover switch whose contacts lie 30 to the side given by side (+1
// right, -1 left) of the pivot.
void changeoverSwitch(int x, int y, bool upper, int side)
{
    DrawLine(12, x, y, 0, 33 * side, -17, White);
    DrawLine(12, x, y, 0, 33 * side, 17, White);
    DrawLine(12, x, y, 0, 33 * side, upper ? -17 : 17, DarkGreen);
    DrawCircle(-2, x, y, 4, DarkRed);
    DrawCircle(-2, x + 30 * side, y - 15, 4, DarkRed);
    DrawCircle(-2, x + 30 * side, y + 15, 4, DarkRed);
}

// A wattmeter coil on the line y: a lead in from x - 45, three arcs 15
// apart chained from the current point, and a lead out to x + 45.
void wattmeterCoil(int x, int y)
{
    line(x - 45, y, 22, 0);
    PictureBox* pic = CurrentPicture;
    if (!pic)
        return;
    pic->setCurrentX(pic->currentX() - 7);
    for (int arc = 0; arc < 3; ++arc)
        DrawCircle(-1, 15, 0, 8, DarkMagenta, 0, Degrees185, 1.0);
    DrawLine(0, pic->currentX() - TextOffsetX + 9, y, 0, 21, 0, Black);
}

} // namespace

void DrawBattery(Int16 x, ByRef<int16_t> y, Int16 cells, Int16 positiveUp)
{
    if (!x.ok() || !cells.ok() || !positiveUp.ok())
        return;
    const auto top = toInt16(y.get() - 4);
    if (!top)
        return;
    y = *top;
    const int yy = *top;
    const auto leadLength = toInt16(15 * cells);
    if (!leadLength)
        return;
    line(x, yy, 0, *leadLength);
    const bool positiveAtTop = positiveUp != 0;
    terminalSign(x + 10, yy - 7, positiveAtTop ? "+" : "-", positiveAtTop ? Red : Black);
    // Cells counted up from 0 to the count: a count below 1 draws none.
    for (int n = 1; n <= cells; ++n)
        batteryCell(x, yy + 10 * n, positiveAtTop);
    if (positiveAtTop)
        terminalSign(x + 10, yy + 11 * cells, "-", Black);
    else
        terminalSign(x + 10, yy + 5 + 11 * cells, "+", Red);
}

void DrawForceArrow(Int16 x, Int16 y, int32_t colour, const QString& caption, const QString& valueText,
                    Int16 direction, Int16 centred)
{
    if (!x.ok() || !y.ok() || !direction.ok() || !centred.ok())
        return;
    const bool up = direction == -1;
    if (!up && direction != 0)
        return;
    PictureBox* pic = CurrentPicture;
    const auto fill = paletteColour(colour);
    if (!pic || !fill)
        return; // the head's fill is a palette colour
    pic->setFillColour(*fill);
    pic->setFillStyle(PictureBox::FillSolid);
    // Negative angles draw the pie's radii: a filled head with its point at (x, y).
    if (up)
        DrawCircle(0, x, y, 30, colour, -4.3633232, -5.0614548, 1.0);
    else
        DrawCircle(0, x, y, 30, colour, -1.2217305, -1.9198622, 1.0);
    pic->setFillStyle(PictureBox::FillTransparent);
    DrawFilledBox(x - 3, up ? y + 15 : y - 40, 6, 25, colour);

    const int valueY = up ? y + 48 : y - 58;
    const int captionY = up ? y + 61 : y - 73;
    if (centred != 0) {
        PrintTextCentred(x, valueY, valueText, Black, 8, 0);
        PrintTextCentred(x, captionY, caption, Black, 8, 0);
    } else {
        PrintText(x + 5, valueY, valueText, Black, 8, 0);
        PrintText(x + 5, captionY, caption, Black, 8, 0);
    }
}

void DrawBuzzer(Int16 x, Int16 y)
{
    if (!x.ok() || !y.ok())
        return;
    DrawCommands(x, y, QStringLiteral("c4 d20 r30 bd20 l30 d22"));
    DrawCircle(0, x + 52, y + 30, 26, DarkRed, HalfPi, ThreeHalfPi, 1.0);
    DrawFilledBox(x + 50, y + 10, 5, 40, Black);
    PrintText(x + 60, y + 25, QStringLiteral("WD1"), DarkRed, 8, 1);
    PrintText(x + 10, y + 5, QStringLiteral("+"), Black, 8, 1);
    PrintText(x + 10, y + 40, QStringLiteral("-"), Black, 8, 1);
}

void DrawPushToBreakSwitch(Int16 x, Int16 y, Int16 pressed, const QString& label)
{
    if (!x.ok() || !y.ok() || !pressed.ok())
        return;
    static constexpr PushButtonLook look{5, -10, 6, 2, Black};
    drawPushButton(x, y, pressed == 0, label, look);
}

void DrawPushSwitch(Int16 x, Int16 y, Int16 closed, const QString& label)
{
    if (!x.ok() || !y.ok() || !closed.ok())
        return;
    static constexpr PushButtonLook look{25, -5, 4, 4, DarkGrey};
    drawPushButton(x, y, closed != 0, label, look);
}

void DrawPushSwitchSideways(ByRef<int16_t> x, Int16 y, Int16 closed, const QString& label)
{
    if (!y.ok() || !closed.ok())
        return;
    const int terminalX = x.get();
    if (!PrintText(terminalX - 45, y, label, DarkRed, 8, 0))
        return; // a failing step ends the switch before x changes
    DrawDot(terminalX, y, Black);
    DrawDot(terminalX, y + 20, Black);
    const auto moved = toInt16(terminalX - 15);
    if (!moved)
        return;
    x = *moved;
    const int u = *moved;
    DrawFilledBox(u - 11, y - 5, 22, 30, White);
    // Open, the bar and rod sit 5 further left and the knob 6.
    const bool isClosed = closed != 0;
    DrawFilledBox(isClosed ? u + 9 : u + 4, y - 2, 2, 24, Black);   // contact bar
    DrawFilledBox(isClosed ? u - 5 : u - 10, y + 9, 13, 2, LightGrey); // rod
    DrawFilledBox(isClosed ? u - 5 : u - 11, y + 5, 4, 10, Red);     // knob
}

void DrawRelayContacts(Int16 x, Int16 y, Int16 closed)
{
    if (!x.ok() || !y.ok() || !closed.ok())
        return;
    const int lean = closed != 0 ? 5 : 0;
    relayBlade(x, y, lean, ThreeHalfPi, HalfPi);
    relayBlade(x + 16, y, -lean, HalfPi, ThreeHalfPi);
    DrawDot(x, y, DarkBlue);
    DrawDot(x + 16, y, DarkBlue);
}

void DrawChangeoverSwitch(Int16 x, Int16 y, Int16 upper)
{
    if (x.ok() && y.ok() && upper.ok())
        changeoverSwitch(x, y, upper != 0, 1);
}

void DrawChangeoverSwitchLeft(Int16 x, Int16 y, Int16 upper)
{
    if (x.ok() && y.ok() && upper.ok())
        changeoverSwitch(x, y, upper != 0, -1);
}

void DrawEarth(Int16 x, Int16 y)
{
    if (!x.ok() || !y.ok())
        return;
    line(x, y, 0, 10);
    DrawFilledBox(x - 12, y + 10, 24, 4, Black);
}

void DrawDigitalMeter(Int16 x, Int16 y, const QString& reading)
{
    if (!x.ok() || !y.ok())
        return;
    DrawFilledBox(x, y, 100, 45, DarkGrey);
    DrawFilledBox(x + 5, y + 5, 90, 20, LightGrey);
    // A sunken window: dark top and left edges, light bottom and right ones.
    line(x + 5, y + 5, 90, 0);
    line(x + 5, y + 5, 0, 20);
    line(x + 5, y + 25, 90, 0, White);
    line(x + 95, y + 5, 0, 20, White);
    terminalSign(x + 70, y + 26, "+", Red);
    terminalSign(x + 20, y + 26, "-", Black);
    PrintTextRightAligned(x + 93, y + 10, reading, Black, 8, 1);
}

void DrawWattmeter(Int16 x, Int16 y, double volts, double amps)
{
    if (!x.ok() || !y.ok())
        return;
    DrawCircle(-3, x, y, 50, rgb(240, 161, 243));
    if (CurrentPicture)
        CurrentPicture->setFillStyle(PictureBox::FillTransparent);
    wattmeterCoil(x, y - 14);
    const double power = InSingleRange(volts * amps);
    if (!std::isfinite(power))
        return; // a product beyond single precision ends the meter here
    QString reading;
    FormatPower(power, reading);
    PrintTextCentred(x, y - 13, reading, DarkMagenta, 8, 0);
    line(x - 46, y - 14, 0, 27);
    wattmeterCoil(x, y + 13);
    DrawSmallDot(x - 46, y - 14, DarkMagenta);
    DrawSmallDot(x + 47, y - 14, DarkMagenta);
    DrawSmallDot(x + 47, y + 13, DarkMagenta);
    PrintTextCentred(x, y + 17, QStringLiteral("Wattmeter"), Black, 8, 0);
}
