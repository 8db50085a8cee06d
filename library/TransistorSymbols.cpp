/*
 * Draws transistor symbols from constant tables of offsets around an anchor point. Each
 * single-transistor routine hands its table to drawTransistor, which draws nothing unless both
 * coordinates are ok; drawShape then adds the anchor to the offsets. The parts share the drawing
 * colour and can cover one another, so their order matters. The Darlington pair uses no table and
 * makes its own sequence of calls.
 */
#include "library/TransistorSymbols.h"

#include "library/DrawingState.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"

#include <array>

namespace {

constexpr int LabelSize = 8;

// One printed label, placed by its top-left corner relative to the anchor.
// A letter of 0 stands for the caller's name.
struct Label {
    char letter;
    int dx;
    int dy;
};

// The numbers of one transistor symbol, all relative to its anchor.
struct TransistorShape {
    int envelopeDx, envelopeDy, envelopeRadius;
    int barDx, barDy, barWidth, barHeight;
    int leadsDx, leadsDy;
    const char* leads;
    int wedgeDx, wedgeDy;
    double wedgeAngle;
    int wedgeRadius;
    std::array<Label, 4> labels;
    // Must match the labels given: unused entries are zero-filled, and a letter of 0 would print
    // the name at the anchor.
    int labelCount;
    bool leadsBeforeBar; // envelope, leads, bar, wedge, labels instead of the usual order
};

constexpr Label NameLabel(int dx, int dy) { return {0, dx, dy}; }

// Base lead to the right (NPN and PNP share the leads, not the arrow).
constexpr const char* RightLeadsBlack = "c0 r50 M+19,-19 U20 BD80 U20 M-19,-19 ";
// Has no colour command, so a shape using it needs its black labels printed just before the leads
// and must keep leadsBeforeBar false.
constexpr const char* RightLeads = "r50 M+19,-19 U20 BD80 U20 M-19,-19";
constexpr const char* LeftLeads = "c0 l50 M-19,-19 U20 BD80 U20 M+19,-19 Bl14 ";

// The leads run from the anchor to (50, 0), the bar's right edge at 45 + 5, then to (69, -19) and
// up 20. BD80 moves to (69, 41) without drawing, and the last strokes go up to (69, 21) and back
// to (50, 2). The wedge at (69, 20) thus sits at the outer end of the emitter stroke.
constexpr TransistorShape NpnShape{55, 0, 30, 45, -10, 5, 20, 0, 0, RightLeadsBlack, 69, 20, 110, 9,
    {{{'b', 15, -12}, {'c', 80, -25}, {'e', 80, 13}, NameLabel(87, -9)}}, 4, false};
constexpr TransistorShape SmallShape{44, 1, 17, 37, -6, 3, 15, 10, 0, "c0 r30 M+13,-13 U20 BD70 U20 M-13,-13 ",
    50, 13, 111, 6, {{{'b', 15, -14}, {'c', 57, -25}, {'e', 57, 17}}}, 3, false};
// Same geometry as NpnShape; only the wedge and the letters make the upper lead the emitter.
constexpr TransistorShape NpnEmitterUpShape{55, 0, 30, 45, -10, 5, 20, 0, 0, RightLeads, 70, -19, 205, 9,
    {{{'e', 80, -25}, {'b', 15, -12}, {'c', 80, 20}}}, 3, false};
constexpr TransistorShape NpnBaseDownShape{40, 15, 28, 25, 20, 28, 3, 0, 0, "c0 r20 M+19,19 nd40 M+19,-19 r20",
    59, 0, 200, 11, {{{'b', 43, 42}, {'c', 5, -15}, {'e', 70, -15}}}, 3, false};
constexpr TransistorShape NpnFacingLeftShape{-55, 0, 30, -50, -10, 5, 20, 0, 0, LeftLeads, -68, 20, 26, 9,
    {{{'b', -18, -12}, {'c', -83, -28}, {'e', -83, 20}, NameLabel(-102, -9)}}, 4, false};
constexpr TransistorShape NpnBaseDownEmitterLeftShape{0, 0, 30, -12, 1, 26, 4, -67, -18,
    "c0 R50 m19,19 nd50 m19,-19 r50", -17, -18, 283, 8,
    {{{'b', 7, 23}, {'c', 32, -19}, {'e', -38, -19}}}, 3, true};
// The wedge moves to the bar end of the emitter stroke, (55, 7) instead of (69, 20), and its angle
// is about half a turn from the NPN one: 286 against 110.
constexpr TransistorShape PnpEmitterDownShape{55, 0, 30, 45, -10, 5, 20, 0, 0, RightLeads, 55, 7, 286, 9,
    {{{'c', 80, -25}, {'b', 15, -12}, {'e', 80, 12}, NameLabel(87, -9)}}, 4, false};
constexpr TransistorShape PnpEmitterUpShape{55, 0, 30, 45, -10, 5, 20, 0, 0, RightLeads, 54, -4, 22, 9,
    {{{'e', 80, -25}, {'b', 15, -12}, {'c', 80, 12}, NameLabel(87, -9)}}, 4, false};
constexpr TransistorShape PnpFacingLeftShape{-55, 0, 30, -50, -10, 5, 20, 0, 0, LeftLeads, -55, 7, 206, 9,
    {{{'b', -18, -12}, {'c', -83, -28}, {'e', -83, 20}, NameLabel(-102, -9)}}, 4, false};

// A label in the symbols' lettering: size code 8, not bold, no decoration.
void printLabel(int x, int y, const QString& text, int32_t colour)
{
    PrintText(x, y, text, colour, LabelSize, int16_t(0));
}

void drawEnvelope(int x, int y, int radius, int32_t colour)
{
    DrawCircle(-3, x, y, radius, colour);
}

void drawShape(int x, int y, const TransistorShape& s, const QString& name)
{
    const auto bar = [&] { DrawFilledBox(x + s.barDx, y + s.barDy, s.barWidth, s.barHeight, Black); };
    const auto leads = [&] { DrawCommands(x + s.leadsDx, y + s.leadsDy, QString::fromLatin1(s.leads)); };
    const auto wedge = [&] { DrawWedge(x + s.wedgeDx, y + s.wedgeDy, s.wedgeAngle, Black, s.wedgeRadius); };
    const auto labels = [&] {
        for (int i = 0; i < s.labelCount; ++i) {
            const Label& l = s.labels[i];
            printLabel(x + l.dx, y + l.dy, l.letter ? QString(QChar::fromLatin1(l.letter)) : name, Black);
        }
    };

    // Comes first because the filled envelope would cover the other parts.
    drawEnvelope(x + s.envelopeDx, y + s.envelopeDy, s.envelopeRadius, Yellow);
    // Leads drawn first get no black from the labels, so their string must set the colour itself.
    if (s.leadsBeforeBar) {
        leads();
        bar();
        wedge();
        labels();
    } else {
        // The label printing leaves the colour black for leads without a colour command.
        bar();
        labels();
        leads();
        wedge();
    }
}

void drawTransistor(Int16 x, Int16 y, const TransistorShape& shape, const QString& name = QString())
{
    // Tested before the coordinates become plain int for the offset sums. Shapes without a name
    // label never read the default name.
    if (x.ok() && y.ok())
        drawShape(x, y, shape, name);
}

} // namespace

void DrawNpnTransistor(Int16 x, Int16 y, const QString& name)
{
    drawTransistor(x, y, NpnShape, name);
}

void DrawSmallTransistor(Int16 x, Int16 y)
{
    drawTransistor(x, y, SmallShape);
}

void DrawNpnTransistorEmitterUp(Int16 x, Int16 y)
{
    drawTransistor(x, y, NpnEmitterUpShape);
}

void DrawNpnTransistorBaseDown(Int16 x, Int16 y)
{
    drawTransistor(x, y, NpnBaseDownShape);
}

void DrawNpnTransistorFacingLeft(Int16 x, Int16 y, const QString& name)
{
    drawTransistor(x, y, NpnFacingLeftShape, name);
}

void DrawNpnTransistorBaseDownEmitterLeft(Int16 x, Int16 y)
{
    drawTransistor(x, y, NpnBaseDownEmitterLeftShape);
}

void DrawPnpTransistorEmitterDown(Int16 x, Int16 y, const QString& name)
{
    drawTransistor(x, y, PnpEmitterDownShape, name);
}

void DrawPnpTransistorEmitterUp(Int16 x, Int16 y, const QString& name)
{
    drawTransistor(x, y, PnpEmitterUpShape, name);
}

void DrawPnpTransistorFacingLeft(Int16 x, Int16 y, const QString& name)
{
    drawTransistor(x, y, PnpFacingLeftShape, name);
}

void DrawDarlingtonPair(Int16 x16, Int16 y16, int32_t colour)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    drawEnvelope(x + 40, y - 20, 62, colour);
    // Each bar is centred on its own base lead: y - 35 + 13 gives y - 22 here, y - 13 + 13 gives y
    // for the second.
    DrawFilledBox(x - 5, y - 35, 4, 26, Black);
    DrawFilledBox(x + 35, y - 13, 4, 26, Black);
    // The second transistor, then the first one with the joined collectors.
    DrawCommands(x, y, QStringLiteral("C0 br20 R20 U13 D26 U13 M+20,-20 U20 BD80 U20 M-20,-20"));
    DrawWedge(x + 61, y + 24, 102, Black, 10);
    // From (x - 40, y - 22), R40 reaches the first bar and r40 later runs across to x + 60, where
    // d5 overlaps the top of the second collector lead at y - 40. The blank moves then bring the
    // pen to (x + 20, y - 1), beside the start of the second base lead, for the emitter stroke
    // back to the bar.
    DrawCommands(x - 40, y - 22, QStringLiteral("C0 nl20 R40 U13 D26 U13 M+20,-20 U0 r40 nu40 d5 bl40 bu5 BD41 M-20,-20"));
    DrawWedge(x + 19, y, 102, Black, 10);
    printLabel(x - 35, y - 35, QStringLiteral("b"), DarkRed);
    printLabel(x + 70, y - 75, QStringLiteral("c"), DarkRed);
    printLabel(x + 70, y + 25, QStringLiteral("e"), DarkRed);
}
