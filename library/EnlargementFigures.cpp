/*
 * Draws two teaching figures, a staircase enlarged by a whole factor and a T inverted through a
 * centre, and prints the working for the second. Object and image are drawn with pen commands at
 * fixed spots, the image with an added s command carrying the factor. The dotted joining lines
 * come from separate point tables, so a change to a shape has to be made in both. negativeScaleOf
 * gives the second figure and its working the same two distances, so that they agree.
 */
#include "library/EnlargementFigures.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/WorkedText.h"

#include <QString>

using namespace worked;

namespace enlargement {

namespace {

QString number(float value)
{
    return FormatNumber(value, 0);
}

void dotted(double x1, double y1, double x2, double y2, int32_t colour)
{
    // The -1 makes the last two numbers an absolute end point rather than a width and height.
    DrawLine(2, static_cast<float>(x1), static_cast<float>(y1), -1, static_cast<float>(x2), static_cast<float>(y2),
             colour);
}

// The staircase of five steps, 10 wide and 10 high, seen obliquely: its
// back outline, its front face and the short edges at every step.
const QString Staircase =
    QStringLiteral(" M+10,-5 r10 D10 R10 D10 R10 D10 R10 D10 R10 D10 BL60 BD5")
    + QStringLiteral(" U50 R10 D10 R10 D10 R10 D10 R10 D10 R10 D10 L50")
    + QStringLiteral(" u50 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5")
    + QStringLiteral(" R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5");

} // namespace

NegativeScale negativeScaleOf(int16_t factor)
{
    NegativeScale s;
    // The two distances add up to 250 and d2 is factor times d1, so 250 is factor + 1 shares of
    // d1: factor 4 gives 50 and 200. A factor of -1 would divide by zero.
    s.d1 = 250.0f / static_cast<float>(factor + 1);
    s.d2 = 250 - s.d1;
    return s;
}

void drawEnlargement(int16_t factor)
{
    const int f = factor;
    label(450, 20, QStringLiteral("Scale factor = ") + number(f), DarkRed, true, 10);
    label(50, 100, QStringLiteral("Object."), DarkBlue, true);
    label(190, 30, QStringLiteral("Image."), DarkGreen, true);
    DrawCommands(90, 125, QStringLiteral("C1") + Staircase);
    label(70, 160, QStringLiteral("50"), DarkCyan);
    label(110, 175, QStringLiteral("50"), DarkCyan);
    DrawCommands(240, 50, QStringLiteral("s") + NumberText(f) + Staircase);

    // Each point of the object joined to its point of the image.
    struct Projection {
        int x, y;   // on the object
        int ix, iy; // on the image, in units of f from its corner (240, 50)
    };
    constexpr Projection Lines[] = {{100, 120, 0, 0},  {150, 170, 50, 50}, {90, 175, 0, 50},   {110, 120, 10, 0},
                                    {110, 130, 10, 10}, {120, 130, 20, 10}, {120, 140, 20, 20}, {130, 150, 30, 30},
                                    {130, 140, 30, 20}, {140, 150, 40, 30}, {140, 160, 40, 40}, {150, 160, 50, 40}};
    // Image offsets are multiplied by f here, so one table serves each factor: with f = 2 the
    // object point (150, 170) joins (340, 150).
    for (const Projection& p : Lines)
        dotted(p.x, p.y, 240 + p.ix * f, 50 + p.iy * f, DarkYellow);

    label(220, 50 + 40 * f, number(50 * f), DarkCyan);
    label(250, 50 + 52 * f, number(50 * f), DarkCyan);
    label(330, 320, QStringLiteral("Multiplies all lengths by the same scale factor."), DarkRed, true);
    label(330, 335, QStringLiteral("Scale factors greater than 1 result in enlargement"), DarkRed, true);
    label(330, 350, QStringLiteral("of the image."), DarkRed, true);
}

void drawNegativeScaleFactor(int16_t factor)
{
    const int f = factor;
    // The centres must stay 250 apart on one level, because negativeScaleOf divides exactly that
    // distance.
    constexpr int Ox = 125, Oy = 150, Ix = 375, Iy = 150;
    label(300, 20, QStringLiteral("Scale factor = ") + number(-f), DarkRed, true);
    label(75, 100, QStringLiteral("Object."), DarkBlue, true);
    label(325, 100, QStringLiteral("Image."), Red, true);
    DrawCircle(0, Ox, Oy, 10, DarkBlue);
    DrawCircle(0, Ix, Iy, static_cast<float>(10 * f), Red);
    label(120, 105, QStringLiteral("60"), DarkBlue);
    label(75, 150, QStringLiteral("80"), DarkBlue);

    // Each point of the object through the centre of enlargement to its
    // point of the inverted image.
    struct Ray {
        int dx, dy; // from the object's centre
    };
    constexpr Ray Rays[] = {{-30, -30}, {30, -30}, {-30, -20}, {30, -20}, {-20, 30}, {20, 30}, {0, -10}, {0, 10}};
    // The minus signs put each image point on the opposite side of its centre, so the rays all
    // cross at the centre of enlargement: with f = 4, (155, 120) joins (255, 270) and passes
    // through (175, 150).
    for (const Ray& r : Rays)
        dotted(Ox + r.dx, Oy + r.dy, Ix - r.dx * f, Iy - r.dy * f, DarkYellow);

    DrawCommands(Ox, Oy, QStringLiteral("C1 BL30 BU30 R60 D10 L10 D50 L40 U50 L10 U10"));
    // Swapping only up and down is enough for the half turn, since the T is the same on its left
    // and right.
    DrawCommands(Ix, Iy, QStringLiteral("c12 s") + NumberText(f) + QStringLiteral("BL30 Bd30 R60 u10 L10 u50 L40 d50 L10 d10"));
    label(Ix - 5, Iy + 31 * f, number(60 * f), Red);
    label(Ix + 21 * f, Iy - 5 * f, number(80 * f), Red);
    dotted(Ox, Oy, Ox, 200, DarkCyan);
    dotted(Ix, Iy, Ix, 200, DarkCyan);

    const NegativeScale s = negativeScaleOf(factor);
    dotted(Ox + s.d1, 100, Ox + s.d1, 200, DarkMagenta);
    // Half of each distance less 1 keeps the dimension line just inside it: with factor 4, d1 = 50
    // gives 24 and a line of about 48.
    DrawHorizontalDimension(Ox, 200, roundHalfEven(s.d1 / 2 - 1), DarkYellow, QStringLiteral("d1"), -1, -1);
    DrawHorizontalDimension(Ox + s.d1, 200, roundHalfEven(s.d2 / 2 - 1), DarkYellow, QStringLiteral("d2"), -1, -1);
    label(20, 245, QStringLiteral("Distance d1 = ") + number(s.d1), DarkYellow);
    label(20, 260, QStringLiteral("Distance d2 = ") + number(s.d2), DarkYellow);
    label(50, 320, QStringLiteral("A negative scale factor results in an inverted"), DarkYellow, true);
    label(50, 335, QStringLiteral("image about a central point on the object."), DarkYellow, true);
    const int16_t end = fraction(50, 370, QStringLiteral("Scale factor"), DarkYellow, true, QStringLiteral("d2"),
                                 QStringLiteral("d1"), true);
    fraction(end + 10, 370, QStringLiteral(" or "), DarkYellow, true, QStringLiteral("image size"),
             QStringLiteral("object size"), true);
}

void printNegativeScaleWorking(int16_t factor)
{
    const NegativeScale s = negativeScaleOf(factor);
    // For factors 1 to 5 both distances are positive, so the minus sign comes from the text:
    // factor 4 shows 200 over 50.
    const int16_t end =
        fraction(10, 30, QStringLiteral("Scale factor = -"), CalcColour, false, number(s.d2), number(s.d1));
    calcText(end + 10, 30, QStringLiteral(" = -") + number(factor));
}

} // namespace enlargement
