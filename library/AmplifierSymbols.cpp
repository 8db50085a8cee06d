#include "library/AmplifierSymbols.h"

#include "library/DrawingState.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"

namespace {

constexpr int AmplifierLabelSize = 8;

// A filled pie without outline, angles in degrees.
void filledPie(int x, int y, int radius, double fromDegrees, double toDegrees)
{
    DrawCircle(-4, x, y, radius, LightGrey, fromDegrees * RadiansPerDegree, toDegrees * RadiansPerDegree);
}

void amplifierLabel(int x, int y, const QString& text, int32_t colour, bool bold)
{
    PrintText(x, y, text, colour, AmplifierLabelSize, int16_t(bold ? -1 : 0));
}

} // namespace

void DrawOpAmp(Int16 x16, Int16 y16)
{
    if (!x16.ok() || !y16.ok())
        return;
    const int x = x16;
    const int y = y16;
    // Three pies that together fill the triangle.
    filledPie(x, y, 70, 270, 325);
    filledPie(x, y + 70, 70, 35, 90);
    filledPie(x + 65, y + 35, 60, 145, 215);
    DrawCommands(x, y, QStringLiteral("c0 m+65,35 m-65,35 u70 d15 l30 bd40 r30 u20 br65 r30"));
    // The input signs stand clear of the body's curved left edge, centred
    // one over the other.
    amplifierLabel(x + 13, y + 10, QStringLiteral("-"), Black, true);
    amplifierLabel(x + 10, y + 48, QStringLiteral("+"), Black, true);
    DrawCommands(x + 45, y - 5, QStringLiteral("c8 d30 bd21 d30"));
    amplifierLabel(x + 50, y - 3, QStringLiteral("+V"), DarkGrey, false);
    amplifierLabel(x + 50, y + 63, QStringLiteral("-V"), DarkGrey, false);
}
