/*
 * Draws five upright semiconductor symbols on the current picture from filled boxes, single lines
 * and pen command texts, then prints their labels. Each routine first refuses a position that is
 * not a valid 16-bit value, then works in int from the top of the upper lead. The LED is built
 * from single strokes in the caller's colour; the others run one command text in black and use the
 * colour for labels only. The triac and the diac share the start of their figure and their
 * terminal labels.
 */
#include "library/DiodeSymbols.h"

#include "library/DrawingState.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"

namespace {

constexpr int DiodeLabelSize = 8;

void diodeLabel(int x, int y, const QString& text, int32_t colour, bool bold = false)
{
    // The printer writes the text's width into its flag argument; the temporary made here takes
    // it, so nothing reaches the caller.
    PrintText(x, y, text, colour, DiodeLabelSize, int16_t(bold ? -1 : 0));
}

void line(int x, int y, int dx, int dy, int32_t colour)
{
    DrawLine(0, x, y, 0, dx, dy, colour);
}

// A light arrow rising to the upper right from (x, y), its head at (x + 15, y - 15).
void lightArrow(int x, int y, int32_t colour)
{
    line(x, y, 15, -15, colour);
    DrawWedge(x + 15, y - 15, 210, colour, 7);
}

// The two triangles between two bars and the terminal-2 lead of the triac and
// the diac, then the pen command text that ends the figure.
QString bidirectionalFigure(const char* ending)
{
    // Leaves the pen at (x + 18, y + 32), the right end of the lower bar, so an ending must start
    // there. The closing space keeps the last command apart from the ending.
    return QStringLiteral("c0 d20 bl21 m10,11 r1 m10,-11 br8 m-10,12 br10 bu10 m10,11 bu1 ") + QLatin1String(ending);
}

void terminalLabels(int x, int y, int32_t colour)
{
    diodeLabel(x + 5, y + 3, QStringLiteral("T2"), colour);
    diodeLabel(x + 5, y + 35, QStringLiteral("T1"), colour);
}

} // namespace

void DrawLed(Int16 x16, Int16 y16, int32_t colour, const QString& name)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    PrintTextRightAligned(x - 10, y + 24, name, colour, DiodeLabelSize, int16_t(0));
    line(x, y, 0, 19, colour);
    line(x - 12, y + 18, 24, 0, colour);
    // The two slanted sides meet at (x, y + 36), on the top of the cathode bar.
    line(x - 12, y + 18, 12, 18, colour);
    line(x + 12, y + 18, -12, 18, colour);
    DrawFilledBox(x - 12, y + 36, 24, 3, colour);
    line(x, y + 38, 0, 17, colour);
    diodeLabel(x + 5, y + 6, QStringLiteral("a"), colour, true);
    diodeLabel(x + 5, y + 40, QStringLiteral("k"), colour, true);
    lightArrow(x + 15, y + 22, colour);
    lightArrow(x + 15, y + 32, colour);
}

void DrawZenerDiode(Int16 x16, Int16 y16, const QString& number, int32_t colour, const QString& voltage)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    // The triangle closes at its tip (x, y + 20); the blank move of 11 then reaches y + 31, just
    // below the base, and the last 23 units end the lead at y + 54.
    DrawCommands(x, y, QStringLiteral("c0 d20 m-10,+10 r20 m-10,-10 bd11 d23"));
    DrawFilledBox(x - 10, y + 17, 20, 2, Black);
    DrawFilledBox(x - 10, y + 17, 2, 4, Black); // the bar's bent end
    diodeLabel(x - 15, y + 3, QStringLiteral("k"), colour);
    diodeLabel(x - 15, y + 32, QStringLiteral("a"), colour);
    diodeLabel(x + 15, y + 18, QStringLiteral("ZD") + number, colour);
    diodeLabel(x + 15, y + 28, voltage, colour);
}

void DrawScr(Int16 x16, Int16 y16, const QString& name, int32_t colour)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    DrawFilledBox(x - 10, y + 32, 20, 2, Black);
    // nd15 draws the cathode lead from y + 30 to y + 45 and returns the pen, so the gate lead can
    // leave from y + 33: 15 across and down, then 15 left.
    DrawCommands(x, y, QStringLiteral("c0 d20 l11 m+10,+11 r1 m+10,-11 l10 bd10 nd15 d3 m-15,15 l15"));
    diodeLabel(x + 15, y + 3, QStringLiteral("a"), colour);
    diodeLabel(x + 15, y + 32, QStringLiteral("k"), colour);
    diodeLabel(x - 25, y + 32, QStringLiteral("g"), colour);
    diodeLabel(x + 15, y + 18, QStringLiteral("SCR") + name, colour);
}

void DrawTriac(Int16 x16, Int16 y16, int32_t colour)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    // After the bars the pen goes to (x - 20, y + 27) for the gate lead, which ends at (x - 55, y
    // + 42). The blank moves br55 and bu10 bring it back to (x, y + 32) for the lower lead.
    DrawCommands(x, y, bidirectionalFigure("l40  bu12 r40 l18 bd7 bl20 l5 m-15,15 l15 br55 bu10 d15"));
    terminalLabels(x, y, colour);
    diodeLabel(x - 50, y + 27, QStringLiteral("G"), colour);
    diodeLabel(x + 25, y + 18, QStringLiteral("Triac"), colour);
}

void DrawDiac(Int16 x16, Int16 y16, int32_t colour)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    // With no gate to draw, bd12 goes straight from the upper bar to the lower one at y + 32.
    DrawCommands(x, y, bidirectionalFigure("l40 bu12 r40 l18 bd12 d15"));
    terminalLabels(x, y, colour);
    diodeLabel(x + 25, y + 18, QStringLiteral("Diac"), colour);
}
