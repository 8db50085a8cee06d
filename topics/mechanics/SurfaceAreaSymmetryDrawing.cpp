#include "topics/mechanics/SurfaceAreaSymmetry.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Mensuration.h"
#include "library/NumberFormat.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "library/WorkedStep.h"

#include <QLine>
#include <QPoint>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <utility>

using namespace mensuration;
using namespace worked;

namespace {

// Calculations page height (pixels) of the two surface-area sub-topics.
constexpr int PageHeight = 148;

const QString Times = QStringLiteral(" \u00D7 ");
const QString Squared = QStringLiteral("\u00B2");
const QString Phi = QStringLiteral("\u00F8");

// A text of the figure, bold or plain, at size code 8 unless given.
enum class Style { Bold, Plain };

void text(Int16 x, Int16 y, const QString& words, int32_t colour, Style style = Style::Bold, Int16 sizeCode = 8)
{
    label(x, y, words, colour, style == Style::Bold, sizeCode);
}

// An area on a calculations page: in cm², the unit of its operands,
// however large.
QString inCm2(double squareCentimetres)
{
    return numberText(squareCentimetres) + QStringLiteral("cm") + Squared;
}

// The steps of the cone's page, worked from the true radius and slant with
// the pi the lines print, so that every printed result is its true value.
struct ConeSteps {
    StepTexts sector, curved, base, total;
};

ConeSteps coneSteps(const SurfaceAreaSymmetry::Cone& r, double slant)
{
    using std::numbers::pi;
    const double radius = r.radius;
    ConeSteps s;
    const auto angle = [](const double* v) { return v[0] / v[1] * 360; };
    // The slant height as typed, every figure (100.005, not 100.01).
    s.sector = r.sectorAngle ? step({radius, typed(slant)}, angle, radius / slant * 360, angleText)
                             : StepTexts::failed({numberText(r.radius), typedText(slant, plainNumber)},
                                          r.sectorAngle.failure);
    const double curved = pi * radius * slant;
    const double base = pi * radius * radius;
    s.curved = step({radius, typed(slant)}, [](const double* v) { return pi * v[0] * v[1]; }, curved, inCm2);
    s.base = step({radius}, [](const double* v) { return pi * v[0] * v[0]; }, base, inCm2);
    s.total = step({base, curved}, [](const double* v) { return v[0] + v[1]; }, base + curved, inCm2);
    return s;
}

// A result's figure text from its step: the same digits as the page, in
// the area's own unit.
QString figureArea(const StepTexts& s)
{
    return std::isfinite(s.trueResult) ? exactText(s.trueResult, areaText) : s.result;
}

} // namespace

// ---- Sub-topic 0: cone -------------------------------------------------------------

void SurfaceAreaSymmetry::DrawConeSurfaceArea()
{
    const Cone r = cone(*this);
    const double g = r.drawnRadius;
    const double s = r.drawnSlant;
    // A sector angle that cannot be worked out draws no sector.
    const double angle = r.sectorAngle ? *r.sectorAngle : 0.0;

    text(-50, 130, QStringLiteral("Shape of cone"), Blue, Style::Plain, 7);
    text(-50, 140, QStringLiteral("when folded flat."), Blue, Style::Plain, 7);
    text(300, 20, QStringLiteral("Diameter = ") + worked::typedText(Diameter, lengthText), DarkMagenta);
    text(300, 35, QStringLiteral("Radius = ") + lengthText(r.radius), DarkRed);
    text(300, 50, QStringLiteral("Slant height = ") + worked::typedText(SlantHeight, lengthText), DarkGreen);

    // The cone, apex down, its base above.
    const double baseY = 230 - s;
    DrawCircle(0, 400, baseY, g, DarkMagenta, 0, 0, 0.25);
    DrawLine(2, 400 - g, baseY, 0, 0, -g / 2, DarkGrey);
    DrawLine(2, 400 + g, baseY, 0, 0, -g / 2, DarkGrey);
    DrawLine(0, 400, 230, -1, 400 - g, baseY, Blue);
    DrawLine(0, 400, 230, -1, 400 + g, baseY, Blue);
    mensuration::fittedHorizontalDimension(400 - g, baseY - g * 0.5, roundHalfEven(g - 1), DarkRed, QStringLiteral("d"),
                                           1, 1);
    // The slant height's name stands beside its line, clear of the cone.
    DrawLine(0, 395, 230, -1, 395 - g, baseY, DarkGreen);
    int16_t width = 0;
    PrintTextRightAligned(roundHalfEven(395 - g * 0.6 - 6), roundHalfEven(230 - s * 0.6), QStringLiteral("slant height"),
                          DarkGreen, 8, width);

    // The curved surface laid flat: a sector of radius s with both its radii
    // (negative angles draw them), its angle marked from 1 degree.
    const double laid = r.sectorRadius;
    const double y = r.sectorY;
    DrawLine(0, 120, y, 0, laid, 0, Blue);
    // A sector of no angle is its one radius: an arc from 0.0001 to 0
    // degrees would run the whole way round.
    if (angle >= 0.01)
        DrawCircle(0, 120, y, laid, Blue, -arcAngle(0.0001), -arcAngle(angle), 1);
    if (angle > 1)
        DrawCircle(0, 120, y, laid * 0.3, Red, arcAngle(1), arcAngle(angle), 1);
    // The slant's dimension under the sector, clear of it and of its angle's
    // mark however far round it turns; the value beside a dimension too
    // short for it.
    mensuration::fittedHorizontalDimension(120, r.sectorBottom + 10, roundHalfEven(laid / 2), DarkGreen,
                                           worked::typedText(SlantHeight, lengthText), 1, 1);

    const ConeSteps steps = coneSteps(r, SlantHeight);
    text(-25, 160, QStringLiteral("Sector angle = ") + steps.sector.result, Red);
    text(-25, 180, QStringLiteral("Curved Surface Area  = ") + figureArea(steps.curved), Blue);
    text(-25, 200, QStringLiteral("base area  = ") + figureArea(steps.base), DarkMagenta);
    text(-25, 220, QStringLiteral("Total Surface Area  = ") + figureArea(steps.total), DarkBlue);
    const int16_t end = fraction(-25, 250, QStringLiteral("Sector angle ") + Phi, Red, true, QStringLiteral("Radius"),
                                 QStringLiteral("Slant height"), true);
    text(end + 10, 250, Times + QStringLiteral("360"), Red);
    text(-25, 275, QStringLiteral("Area of Base = pi") + Times + QStringLiteral("r") + Squared, DarkMagenta);
    text(-25, 300,
         QStringLiteral("Curved Surface Area = pi") + Times + QStringLiteral("Radius") + Times
             + QStringLiteral("Slant height"),
         Blue);
    printExample({{465, 240, "Example.", true},
                  {465, 260, "slant height (a) = 13cm"},
                  {465, 275, "diameter (d) = 7cm"},
                  {465, 290, "pi (c) = 3.142"},
                  {-60, 10, "Equation Editor.", true},
                  {50, 10, "(c \u00D7 (d / 2)^2) + (c \u00D7 (d / 2) \u00D7 a)"}});

    const QString pi = piText();
    CalculationsPage page(*this, PageHeight);
    // The page's steps again, so that their true results are logged on it.
    const ConeSteps worked = coneSteps(r, SlantHeight);
    calcFraction(10, 15, QStringLiteral("Sector angle ") + Phi, true, worked.sector.operands[0],
                 worked.sector.operands[1], Times + QStringLiteral("360 = ") + worked.sector.result);
    calcText(10, 40,
             QStringLiteral("Surface Area of Cone  ") + pi + Times + worked.curved.operands[0] + Times
                 + worked.curved.operands[1] + QStringLiteral(" = ") + worked.curved.result);
    const int16_t baseEnd =
        calcText(10, 65, QStringLiteral("Area of Base = ") + pi + Times + worked.base.operands[0] + Squared);
    calcText(baseEnd + 10, 65, QStringLiteral(" = ") + worked.base.result);
    calcText(10, 90, QStringLiteral("Total Surface Area = ") + worked.total.operands[0] + QStringLiteral(" + ")
                         + worked.total.operands[1] + QStringLiteral(" = ") + worked.total.result);
}

// ---- Sub-topic 1: sphere ------------------------------------------------------------

void SurfaceAreaSymmetry::DrawSphereSurfaceArea()
{
    const Sphere r = sphere(*this);
    const double z = TextSizeIncrease;

    text(20, 40, QStringLiteral("Sphere diameter = ") + worked::typedText(Diameter, lengthText), DarkMagenta);
    text(20, 70, QStringLiteral("Sphere radius = ") + lengthText(r.radius), DarkGreen);
    const auto sphereArea = [&r] {
        return step({static_cast<double>(r.radius)},
                    [](const double* v) { return 4 * std::numbers::pi * v[0] * v[0]; },
                    4 * std::numbers::pi * r.radius * r.radius, inCm2);
    };
    text(20, 100, QStringLiteral("Surface Area = ") + figureArea(sphereArea()), DarkBlue);

    // A sphere of fixed size: the back of its equator broken, the front whole.
    DrawCircle(-2, 400, 135, 75, Cyan);
    for (int k = 0; k <= 12; ++k)
        DrawCircle(0, 400, 135, 75, Blue, k == 0 ? 0.0001 : arcAngle(15 * k), arcAngle(15 * k + 5), 0.25);
    DrawCircle(0, 400, 135, 75, Blue, arcAngle(180), 0.0001, 0.25);
    DrawLineAtAngle(0, 400, 135, 75, 45, DarkRed, 1);
    // Beyond the diameter's right extension line, clear of it at every zoom step.
    text(roundHalfEven(480 + 2 * z), 63, QStringLiteral("Radius."), DarkGreen, Style::Plain);
    DrawHorizontalDimension(325 - 2 * z, 41.25, roundHalfEven(2 * z + 75), DarkRed, QStringLiteral("d"), 1, 1);
    DrawLine(0, 325 - 2 * z, 135, 0, 0, -93.75, DarkMagenta);
    DrawLine(0, 475 + 2 * z, 135, 0, 0, -93.75, DarkMagenta);

    text(20, 290, QStringLiteral("Surface Area =  4") + Times + QStringLiteral("pi") + Times + QStringLiteral("r") + Squared,
         DarkBlue);
    printExample({{-60, 155, "Example.", true},
                  {-60, 175, "diameter (d) = 12.5cm"},
                  {-60, 190, "pi (c) = 3.142"},
                  {-60, 210, "Equation Editor.", true},
                  {-60, 230, "4 \u00D7 c \u00D7 (d / 2)^2"}});

    CalculationsPage page(*this, PageHeight);
    const StepTexts area = sphereArea();
    calcText(10, 25,
             QStringLiteral("Surface Area =  4") + Times + piText() + Times + area.operands[0] + Squared
                 + QStringLiteral(" = ") + area.result);
}

// ---- Sub-topics 2 and 3: lines and planes of symmetry ----------------------------------

void SurfaceAreaSymmetry::DrawLinesOfSymmetry()
{
    // A flat shape mirrored about the line X - X.
    text(12, 90, QStringLiteral("X"), DarkBlue);
    text(240, 90, QStringLiteral("X"), DarkBlue);
    DrawCommands(50, 95, QStringLiteral("c2 M-10,-30 M+100,20 U50 R60 D50 R10 D10 "));
    DrawCommands(50, 95, QStringLiteral("c2 M-10,+30 M+100,-20 D50 R60 U50 R10 U10"));
    text(100, 25, QStringLiteral("Y"), DarkRed);
    text(100, 145, QStringLiteral("Y'"), DarkRed);
    DrawLine(2, 30, 95, -1, 230, 95, DarkGrey);

    // A disc on a bar, mirrored about its middle.
    DrawLine(0, 400, 70, -1, 460, 210, Green, QStringLiteral("BF"));
    DrawCircle(-2, 430, 140, 50, Red);
    text(312, 135, QStringLiteral("X"), DarkMagenta);
    text(540, 135, QStringLiteral("X"), DarkMagenta);
    text(380, 70, QStringLiteral("Y"), DarkYellow);
    text(380, 190, QStringLiteral("Y'"), DarkYellow);
    DrawLine(3, 330, 140, -1, 530, 140, DarkGrey);

    text(20, 240, QStringLiteral("A two dimensional shape where one half"), DarkMagenta);
    text(20, 260, QStringLiteral("is exactly mirrored on the other side"), DarkMagenta);
    text(20, 280, QStringLiteral("of the line of symmetry X - X."), DarkMagenta);
    text(20, 300, QStringLiteral("Y' is the mirror image of Y."), DarkMagenta);
}

void SurfaceAreaSymmetry::DrawTubeEnd(int16_t x, int16_t y, int32_t colour)
{
    DrawCircle(0, x, y, 80, colour, 0, 0, 0.3);
    DrawCircle(0, x, y, 60, colour, 0, 0, 0.3);
}

void SurfaceAreaSymmetry::DrawPlanesOfSymmetry()
{
    // The whole tube, its plane of symmetry across the middle.
    DrawCircle(2, 125, 100, 80, Magenta, 0, 0, 0.3);
    DrawCircle(2, 125, 100, 60, Magenta, 0, 0, 0.3);
    DrawTubeEnd(125, 50, Black);
    DrawTubeEnd(125, 150, Black);
    for (int16_t x : {65, 45, 185, 205})
        DrawLine(0, x, 50, -1, x, 150, Black);
    text(30, 60, QStringLiteral("A"), DarkBlue, Style::Bold, 10);
    text(210, 130, QStringLiteral("B"), DarkBlue, Style::Bold, 10);

    // The tube cut lengthwise: the cut faces dotted.
    DrawTubeEnd(385, 50, Black);
    DrawTubeEnd(385, 150, Black);
    for (const QPoint top : {QPoint(350, 62), QPoint(340, 67), QPoint(420, 37), QPoint(430, 32)})
        DrawLine(2, top.x(), top.y(), 0, 0, 100, Red);
    const QLine cutEdges[] = {{350, 62, 340, 70}, {350, 162, 340, 170}, {420, 37, 430, 32}, {420, 137, 430, 132}};
    for (const QLine& edge : cutEdges)
        DrawLine(2, edge.x1(), edge.y1(), -1, edge.x2(), edge.y2(), Red);
    DrawLine(0, 305, 50, 0, 0, 100, Black);
    DrawLine(0, 465, 50, 0, 0, 100, Black);
    text(350, 40, QStringLiteral("A"), DarkBlue, Style::Bold, 10);
    text(400, 145, QStringLiteral("B"), DarkBlue, Style::Bold, 10);

    text(20, 260, QStringLiteral("A three dimensional shape where one half of the object"), Red);
    text(20, 280, QStringLiteral("is exactly the same as the other half."), Red);
}

// ---- Sub-topics 4 and 5: pyramid and cube --------------------------------------------

void SurfaceAreaSymmetry::DrawCuttingPlane(std::initializer_list<QPoint> corners, int32_t colour, QPoint a, QPoint b)
{
    const QPoint* previous = nullptr;
    for (const QPoint& corner : corners) {
        if (previous)
            DrawLine(0, previous->x(), previous->y(), -1, corner.x(), corner.y(), colour);
        previous = &corner;
    }
    if (previous)
        DrawLine(0, previous->x(), previous->y(), -1, corners.begin()->x(), corners.begin()->y(), colour);
    text(a.x(), a.y(), QStringLiteral("A"), colour, Style::Plain);
    text(b.x(), b.y(), QStringLiteral("B"), colour, Style::Plain);
}

// The pyramid's corners from its apex (x, y): front-left (x - 66, y + 75),
// front-right (x + 34, y + 75), back-left (x - 33, y + 55), back-right
// (x + 67, y + 55).
void SurfaceAreaSymmetry::DrawPyramidOutline(int16_t x, int16_t y)
{
    const QPoint apex(x, y);
    const QPoint frontLeft(x - 66, y + 75), frontRight(x + 34, y + 75);
    const QPoint backLeft(x - 33, y + 55), backRight(x + 67, y + 55);
    const auto edge = [](QPoint from, QPoint to) { DrawLine(0, from.x(), from.y(), -1, to.x(), to.y(), DarkGrey); };
    edge(apex, frontLeft);
    edge(frontLeft, frontRight);
    edge(frontRight, apex);
    edge(frontLeft, backLeft);
    edge(backLeft, backRight);
    edge(backRight, frontRight);
    edge(apex, backLeft);
    edge(apex, backRight);
}

void SurfaceAreaSymmetry::DrawPyramidSymmetry()
{
    // Each plane runs from the apex through the base and back to it.
    DrawPyramidOutline(190, 80);
    DrawCuttingPlane({{190, 80}, {190 - 66 + 50, 155}, {190 - 33 + 50, 135}}, DarkMagenta, {160, 140}, {202, 140});
    DrawPyramidOutline(290, 165);
    DrawCuttingPlane({{290, 165}, {290 - 33, 220}, {290 + 34, 240}}, Blue, {260, 225}, {320, 205});
    DrawPyramidOutline(380, 70);
    DrawCuttingPlane({{380, 70}, {380 - 66, 145}, {380 + 67, 125}}, DarkGreen, {395, 134}, {340, 95});
    DrawPyramidOutline(450, 210);
    DrawCuttingPlane({{450, 210}, {450 - 66 + 17, 275}, {450 - 66 + 17 + 100, 275}}, Red, {420, 274}, {490, 250});

    text(20, 320, QStringLiteral("A three dimensional shape where line of cut produces"), DarkRed);
    text(20, 335, QStringLiteral("two objects with exactly the same shape."), DarkRed);
    text(20, 350, QStringLiteral("With this complex object there is more than one plane of symmetry."), DarkRed);
}

void SurfaceAreaSymmetry::DrawCubeOutline(int16_t x, int16_t y)
{
    const QPoint top[] = {{x, y}, {x + 100, y}, {x + 67, y + 20}, {x - 33, y + 20}};
    for (int i = 0; i < 4; ++i) {
        const QPoint& from = top[i];
        const QPoint& to = top[(i + 1) % 4];
        DrawLine(0, from.x(), from.y(), -1, to.x(), to.y(), Black);
        DrawLine(0, from.x(), from.y() + 75, -1, to.x(), to.y() + 75, Black);
        DrawLine(0, from.x(), from.y(), 0, 0, 75, Black);
    }
}

void SurfaceAreaSymmetry::DrawCubeSymmetry()
{
    const double z = TextSizeIncrease;
    int16_t x = 140;
    int16_t y = 90;
    DrawCubeOutline(x, y);
    DrawCuttingPlane({{x, y}, {x + 67, y + 20}, {x + 67, y + 95}, {x, y + 75}}, Red, {120, 160}, {220, 130});
    x = 295;
    y = 45;
    DrawCubeOutline(x, y);
    DrawCuttingPlane({{x - 33, y + 20}, {x + 100, y}, {x + 100, y + 75}, {x - 33, y + 95}}, DarkMagenta, {300, 47},
                     {335, 128});
    x = 260;
    y = 215;
    DrawCubeOutline(x, y);
    DrawCuttingPlane({{x + 50, y}, {x + 50, y + 75}, {x + 17, y + 95}, {x + 17, y + 20}}, DarkRed, {250, 260},
                     {330, 260});
    x = 475;
    y = 95;
    DrawCubeOutline(x, y);
    DrawCuttingPlane({{x - 17, y + 10}, {x + 83, y + 10}, {x + 83, y + 85}, {x - 17, y + 85}}, DarkGreen, {510, 94},
                     {500, 179});
    x = 525;
    y = 240;
    DrawCubeOutline(x, y);
    DrawCuttingPlane({{x, y + 38}, {x + 100, y + 38}, {x + 67, y + 58}, {x - 33, y + 58}}, DarkYellow, {550, 263},
                     {570, 303});

    text(20, roundHalfEven(345 - 4 * z), QStringLiteral("A three dimensional object where one half is"), DarkBlue);
    text(20, roundHalfEven(360 - 4 * z), QStringLiteral("exactly the same size and shape as the other."), DarkBlue);
}
