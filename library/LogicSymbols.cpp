#include "library/LogicSymbols.h"

#include "library/DrawingState.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"

namespace {

constexpr int TextSize = 8;

// Angles of the gates' half figures, from the bottom round through the right to the top.
constexpr double BackAngle = 270 * RadiansPerDegree;
constexpr double FrontAngle = 90 * RadiansPerDegree;

// DrawCircle modes.
constexpr double OutlinedDisc = -3;
constexpr double FilledPie = -4;
constexpr double OutlinedPie = -7;
constexpr double BlackArc = -9;

void lineRight(int x, int y, int length)
{
    DrawLine(0, x, y, 0, length, 0, Black);
}

void lineDown(int x, int y, int length)
{
    DrawLine(0, x, y, 0, 0, length, Black);
}

void printText(int x, int y, const QString& text, int32_t colour, bool bold, int decoration = 0)
{
    PrintText(x, y, text, colour, TextSize, int16_t(bold ? -1 : 0), decoration);
}

// The right half of a circle or ellipse centred on (x, y).
void halfFigure(double mode, int x, int y, int radius, int32_t colour, double aspect = 1)
{
    DrawCircle(mode, x, y, radius, colour, BackAngle, FrontAngle, aspect);
}

void inversionBubble(int x, int y, int radius, int32_t colour)
{
    DrawCircle(OutlinedDisc, x, y, radius, colour);
}

// Two input leads from (fromX, y - 13) and (fromX, y + 12).
void inputLeads(int fromX, int y, int length)
{
    lineRight(fromX, y - 13, length);
    lineRight(fromX, y + 12, length);
}

constexpr int OutputLeadLength = 33;

// The AND outline: rounded front, body and its black top, bottom and back.
void andBody(int x, int y, int32_t colour, int backTop, int backLength)
{
    halfFigure(OutlinedPie, x + 35, y, 30, colour);
    DrawFilledBox(x, y - 24, 35, 48, colour);
    lineRight(x, y - 24, 36);
    lineRight(x, y + 24, 36);
    lineDown(x, y + backTop, backLength);
}

// The OR outline: pointed front and body, the concave back cut out in white
// (erasing whatever lay there); the black back arcs are the callers'.
void orBody(int x, int y, int32_t colour)
{
    halfFigure(OutlinedPie, x + 19, y, 60, colour, 0.5);
    DrawFilledBox(x, y - 24, 20, 48, colour);
    lineRight(x, y - 24, 20);
    lineRight(x, y + 24, 20);
    halfFigure(FilledPie, x, y, 30, White, 2);
}

void concaveArc(int x, int y)
{
    halfFigure(BlackArc, x, y, 30, Black, 2);
}

void logicDigit(Int16 x, Int16 y, int32_t colour, bool high, int boxDx, int boxWidth, int boxHeight)
{
    if (!x.ok() || !y.ok())
        return;
    DrawFilledBox(x + boxDx, y, boxWidth, boxHeight, White);
    printText(x, y, high ? QStringLiteral("1") : QStringLiteral("0"), colour, true);
}

} // namespace

void DrawLogicLow(Int16 x, Int16 y, int32_t colour)
{
    logicDigit(x, y, colour, false, 0, 16, 10);
}

void DrawLogicHigh(Int16 x, Int16 y, int32_t colour)
{
    logicDigit(x, y, colour, true, 0, 16, 10);
}

void DrawLogicDigit(Int16 x, Int16 y, int32_t colour, Int16 high)
{
    logicDigit(x, y, colour, high != 0, -1, 10, 12);
}

void DrawNotGate(Int16 x16, Int16 y16)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    // A wedge fills the triangle; the white box removes what lies behind its back.
    DrawCircle(FilledPie, x + 64, y, 30, DarkCyan, 145 * RadiansPerDegree, 218 * RadiansPerDegree);
    DrawFilledBox(x + 23, y - 15, 17, 30, White);
    DrawCommands(x, y, QStringLiteral("c0 R40 U13 M+23,+13 M-23,+13 U13 BR33 R30"));
    inversionBubble(x + 68, y, 4, DarkCyan);
}

void DrawAndGate(Int16 x16, Int16 y16)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    lineRight(x + 66, y, OutputLeadLength);
    andBody(x, y, Yellow, -23, 47);
    inputLeads(x - 30, y, 31);
}

void DrawNandGate(Int16 x16, Int16 y16)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    andBody(x, y, Green, -24, 48);
    inputLeads(x - 30, y, 31);
    lineRight(x + 77, y, OutputLeadLength);
    inversionBubble(x + 72, y, 5, Green);
}

void DrawNorGate(Int16 x16, Int16 y16)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    orBody(x, y, Cyan);
    inputLeads(x - 20, y, 33);
    lineRight(x + 91, y, OutputLeadLength);
    concaveArc(x + 1, y);
    inversionBubble(x + 85, y, 5, Cyan);
}

void DrawXorGate(Int16 x16, Int16 y16)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    inputLeads(x - 30, y, 33);
    lineRight(x + 79, y, OutputLeadLength);
    orBody(x, y, Red);
    concaveArc(x - 9, y + 1); // the extra input-side curve
    concaveArc(x + 1, y);
}

void DrawRsFlipFlop(Int16 x16, Int16 y16)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    DrawCommands(x - 30, y + 12, QStringLiteral("R130 BD47 L130"));
    for (const int dx : {-30, 100})
        for (const int dy : {12, 59})
            DrawSmallDot(x + dx, y + dy, Blue);
    DrawFilledBox(x, y - 5, 65, 80, Yellow);
    DrawLine(0, x, y - 5, 0, 65, 80, Black, QStringLiteral("B"));
    printText(x + 5, y + 8, QStringLiteral("R"), DarkMagenta, false);
    printText(x + 5, y + 53, QStringLiteral("S"), DarkMagenta, false);
    printText(x + 52, y + 8, QStringLiteral("Q"), Red, false);
    printText(x + 52, y + 53, QStringLiteral("Q"), Red, false, 2); // Q with a bar over it
    printText(x - 15, y + 80, QStringLiteral("The RS flip-flop symbol."), DarkGrey, false);
}
