/*
 * Draws one flowchart symbol in layers: the pale ground first, then the outline in the caller's
 * colour, then the texts and caption, since a ground drawn later would cover them. Positions are
 * fixed offsets from the anchor, so the ground, outline and texts of a symbol have to be moved
 * together. The outline is made of pen strokes, a box or arcs, depending on the kind.
 */
#include "library/FlowchartSymbols.h"

#include "library/DrawingState.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "platform/Colors.h"

int32_t flowchartFill()
{
    return platform::rgb(254, 243, 171);
}

namespace {

void centred(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode = 8)
{
    PrintTextCentred(x, y, text, colour, sizeCode, 0);
}

void ground(Int16 x, Int16 y, Int16 width, Int16 height)
{
    DrawLine(0, x, y, 0, width, height, flowchartFill(), QStringLiteral("BF"));
}

} // namespace

void DrawFlowchartSymbol(Int16 x, Int16 y, FlowchartSymbol kind, const QString& text1, const QString& text2,
                         int32_t colour)
{
    const QString pen = QStringLiteral("c") + NumberText(colour);
    switch (kind) {
    case FlowchartSymbol::InputOutput:
        ground(x - 10, y, 20, 30);
        // The relative strokes return to their start: from x + 5 to x - 35, x - 50, x + 30, x + 45
        // and back.
        DrawCommands(x + 5, y, pen + QStringLiteral("l40 m-15,30 r80 m15,-30 l40"));
        centred(x, y + 3, text1, colour);
        centred(x, y + 15, text2, colour);
        centred(x + 65, y + 10, QStringLiteral("Input"), colour, 7);
        break;
    case FlowchartSymbol::ComputerProcess:
        ground(x - 50, y, 100, 40);
        DrawLine(0, x - 50, y, 0, 100, 40, colour, QStringLiteral("B"));
        centred(x, y + 7, text1, colour);
        centred(x, y + 21, text2, colour);
        centred(x - 45, y - 10, QStringLiteral("Process"), colour, 7);
        break;
    case FlowchartSymbol::Decision:
        ground(x - 40, y, 80, 43);
        // The four slopes close a diamond 76 wide and 44 high with the anchor at its top corner.
        DrawCommands(x, y, pen + QStringLiteral("m-38,22 m38,22 m38,-22 m-38,-22"));
        centred(x, y + 9, text1, colour);
        centred(x, y + 20, text2, colour);
        centred(x, y + 45, QStringLiteral("Decision"), colour, 7);
        break;
    case FlowchartSymbol::VisualDisplay: {
        ground(x - 40, y - 17, 80, 43);
        // The curved left side is two arcs of one ellipse shape; the right
        // end a narrow half ellipse.  Their radii follow the zoom step.
        const double side = 50 + TextSizeIncrease * 0.5;
        const double end = 25 + TextSizeIncrease * 0.5;
        DrawCircle(0, x + 10, y + 12, side, colour, 90 * RadiansPerDegree, 160 * RadiansPerDegree, 0.8);
        DrawCircle(0, x + 10, y - 12, side, colour, 203 * RadiansPerDegree, 270 * RadiansPerDegree, 0.8);
        // The arc runs from 270 degrees through 0 to 90, which is the right half.
        DrawCircle(0, x + 20, y, end, colour, 270 * RadiansPerDegree, 90 * RadiansPerDegree, 2.5);
        DrawLine(0, x + 10, y - 20, 0, 13, 0, colour);
        DrawLine(0, x + 10, y + 20, 0, 13, 0, colour);
        centred(x + 50, y + 15, QStringLiteral("Output"), colour, 7);
        centred(x, y - 12, QStringLiteral("Temp."), colour);
        // A long reading goes a size smaller to stay inside the screen.
        const std::optional<int16_t> width = MarkupWidth(text1, 8, false);
        // A width of exactly 52 still prints at size 8 and 53 drops to 7; a text that cannot be
        // measured keeps 8.
        centred(x, y + 1, text1, colour, width && *width > 52 ? 7 : 8);
        break;
    }
    }
    // Whatever the kind, the fore colour ends black, so the caller's next drawing does not inherit
    // the symbol's colour.
    SetDrawColour(Black);
}
