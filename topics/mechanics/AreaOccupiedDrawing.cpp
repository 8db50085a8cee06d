#include "topics/mechanics/AreaOccupied.h"

#include "library/ClearPlace.h"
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

#include <algorithm>
#include <QPointF>
#include <array>
#include <cmath>

using namespace mensuration;
using namespace worked;

namespace {

// Calculations page height (pixels) of every sub-topic.
constexpr int PageHeight = 148;

const QString Times = QStringLiteral(" \u00D7 ");
const QString Squared = QStringLiteral("\u00B2");
const QString Degree = QStringLiteral("\u00B0");

// The calculations pages work in the units typed: a length in cm and an
// area in cm², however large, so that every step's result is in the unit
// of its operands.  A typed value prints as typed (typedNumber), every
// figure of it, so that no step is worked from it rounded short.
QString inCm(const WorkedResult& result)
{
    return worked::inUnit(result, QStringLiteral("cm"));
}
QString inCm2(const WorkedResult& result)
{
    return worked::inUnit(result, QStringLiteral("cm") + Squared);
}

// The height carried into an area step "base x height (/ divisor)", with
// the figures that step needs.
QString carriedHeight(const WorkedResult& height, float base, double divisor, const WorkedResult& area)
{
    if (!height)
        return height.failure;
    return worked::factor(*height, base / divisor, worked::printedValue(area));
}

// A text of the figure, bold at size code 8.
void boldText(Int16 x, Int16 y, const QString& text, int32_t colour)
{
    label(x, y, text, colour, true);
}

// The end of a line of a whole length at an angle from (x, y), rounded to
// whole units, as the line drawn there leaves the current point.
QPointF endAtAngle(double x, double y, double length, double degrees)
{
    const double a = degrees * RadiansPerDegree;
    return {roundHalfEven(x + length * std::cos(a)), roundHalfEven(y - length * std::sin(a))};
}

// A side of a small example figure at an angle, then its top to the right.
void slantedExample(int16_t left, int16_t width, float angle, int32_t colour)
{
    DrawLineAtAngle(0, left, 380, 50, angle, colour, 0);
    const QPointF top = endAtAngle(left, 380, 50, angle);
    DrawLine(0, top.x(), top.y(), 0, width, 0, colour);
    DrawLineAtAngle(0, left + width, 380, 50, angle, colour, 0);
    DrawLine(0, left, 380, 0, width, 0, colour);
}

// The width of a plain label, and the box of one whose top-left is (x, y).
double textWidth(const QString& text)
{
    return MarkupWidth(text, 8, false).value_or(0);
}
QRectF textBox(double x, double y, const QString& text)
{
    return {x, y, textWidth(text), 13};
}

// The row of the parallelogram's "height" beside the middle of the height
// line; a row that would run into the end of the bold rule text on its left
// ("height = Sin(a) x slant height") goes just below that text instead.
double heightLabelRow(double topY)
{
    constexpr float RuleTop = 180;
    constexpr float RowHeight = 13;
    const double row = roundHalfEven(240 - (240 - topY) / 2 - 20);
    return row > RuleTop - RowHeight && row < RuleTop + RowHeight ? RuleTop + RowHeight : row;
}

} // namespace

// ---- The parallelogram's and the trapezium's corners ---------------------------------

AreaOccupied::Corners AreaOccupied::cornersOf(QPointF bottomLeft, float dx, float dy, float top, float base)
{
    const QPointF topLeft = bottomLeft + QPointF(dx, -dy);
    return {bottomLeft, topLeft, topLeft + QPointF(top, 0), bottomLeft + QPointF(base, 0)};
}

void AreaOccupied::DrawQuadrilateralOutline(const Corners& c, int32_t colour)
{
    DrawLine(0, c[0].x(), c[0].y(), -1, c[3].x(), c[3].y(), colour);
    for (std::size_t i = 0; i < 3; ++i)
        DrawLine(0, c[i].x(), c[i].y(), -1, c[i + 1].x(), c[i + 1].y(), colour);
}

void AreaOccupied::DrawCornerAngles(const Corners& corners, const std::array<CornerAngle, 4>& angles,
                                    int16_t firstRow)
{
    DrawQuadrilateralOutline(corners, Black);
    for (std::size_t i = 0; i < 4; ++i) {
        const CornerAngle& angle = angles[i];
        boldText(20, firstRow + 20 * static_cast<int>(i),
                 QStringLiteral("angle ") + QChar(static_cast<char16_t>(u'a' + i)) + QStringLiteral(" = ") + angleText(angle.value),
                 angle.colour);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const CornerAngle& angle = angles[i];
        DrawCircle(0, corners[i].x(), corners[i].y(), angle.radius, angle.colour, arcAngle(angle.from),
                   arcAngle(angle.to));
    }
}

void AreaOccupied::DrawCornerLetters(const Corners& c, const std::array<CornerAngle, 4>& angles, int32_t outline,
                                     const std::vector<QLineF>& lines, const std::vector<QRectF>& texts)
{
    DrawQuadrilateralOutline(c, outline);
    // Letter a stands inside its angle, clear of the side rising from its
    // corner: at the letter's height that side has run 11 / tan(a) across.
    const double angleA = angles[0].value;
    const double sideRun = angleA < 90 ? 11 / std::tan(angleA * RadiansPerDegree) : 0.0;
    const QPointF places[] = {c[0] + QPointF(std::clamp(sideRun + 2.5, 5.0, 20.0), -14), c[1] + QPointF(5, 3),
                              c[2] + QPointF(-15, 1), c[3] + QPointF(-15, -14)};
    clearplace::Figure figure;
    for (std::size_t i = 0; i < 4; ++i) {
        figure.lines.push_back({c[i], c[(i + 1) % 4]});
        figure.marks.push_back({c[i], angles[i].radius});
    }
    for (const QLineF& line : lines)
        figure.lines.push_back({line.p1(), line.p2()});
    figure.taken = texts;
    const QSizeF size(10, 13);
    for (std::size_t i = 0; i < 4; ++i) {
        const QString letter(QChar(static_cast<char16_t>(u'a' + i)));
        // Along the bisector of the corner's angle, inside it first.
        const QPointF toPrevious = c[(i + 3) % 4] - c[i];
        const QPointF toNext = c[(i + 1) % 4] - c[i];
        const auto unit = [](QPointF v) {
            const double length = std::hypot(v.x(), v.y());
            return length > 0 ? v / length : QPointF();
        };
        QPointF bisector = unit(unit(toPrevious) + unit(toNext));
        if (bisector.isNull())
            bisector = QPointF(0, -1);
        std::vector<QPointF> candidates = {places[i] + QPointF(4, 6)};
        for (const double side : {1.0, -1.0})
            for (double distance = 10; distance <= 40; distance += 3)
                candidates.push_back(c[i] + side * distance * bisector);
        const QPointF at = clearplace::firstClear(figure, candidates, size);
        figure.taken.push_back(clearplace::boxAbout(at, size));
        label(roundHalfEven(at.x() - 4), roundHalfEven(at.y() - 6), letter, angles[i].colour);
    }
}

// ---- Sub-topic 0: parallelogram ---------------------------------------------------

void AreaOccupied::DrawParallelogramArea()
{
    const Parallelogram r = parallelogram(*this);
    const float a = AngleA;
    const float B = r.drawnBase;
    const Corners corners = cornersOf(QPointF(250, 240), r.dx, r.dy, B, B);
    const auto& [p0, p1, p2, p3] = corners;

    boldText(20, 110, QStringLiteral("base = ") + lengthText(BaseLength), DarkYellow);
    boldText(20, 130, QStringLiteral("Area = ") + areaResult(r.area), DarkGrey);

    // The angle marks; the arc for a starts at 1 degree, as a start of 0
    // draws a whole circle.
    const double theta = 90 + std::atan(B) / RadiansPerDegree;
    const std::array<CornerAngle, 4> angles = {{{a, DarkCyan, 30, 1, a},
                                                {180 - a, DarkGreen, 30, a + 185, 359},
                                                {a, Red, 30, theta, theta + r.angleA + 5},
                                                {180 - a, DarkMagenta, 30, 180 - r.angleB, 180}}};
    DrawCornerAngles(corners, angles, 30);

    // The vertical height, and the rectangle the parallelogram becomes.
    DrawLine(2, 250, 240, -1, 250, p2.y(), Magenta);
    DrawLine(2, p1.x(), p1.y(), -1, 250, p1.y(), Magenta);
    label(210, heightLabelRow(p1.y()), QStringLiteral("height"), Blue);
    DrawLine(2, p2.x(), p2.y(), -1, p2.x(), 240, Magenta);
    DrawLine(2, p2.x(), 240, 0, 250 - p1.x(), 0, Magenta);
    PrintTextCentred(roundHalfEven(B / 2 + 250), 245, QStringLiteral("base"), DarkYellow, 8, 0);
    DrawCornerLetters(corners, angles, Black, {},
                      {textBox(210, heightLabelRow(p1.y()), QStringLiteral("height")),
                       textBox(B / 2 + 250 - textWidth(QStringLiteral("base")) / 2, 245, QStringLiteral("base"))});
    // Under the base, and under angle b's mark where a flat figure brings
    // the top-left corner down near the base.
    label(250, roundHalfEven(std::max(260.0, p1.y() + angles[1].radius + 2)),
          QStringLiteral("Area decreases as a rectangle becomes a rhomboid"), DarkGrey, false, 7);

    // Parallelograms by other names.
    DrawLine(0, 305, 380, 0, 50, -50, DarkGreen, QStringLiteral("B"));
    DrawLine(0, 380, 380, 0, 75, -50, DarkCyan, QStringLiteral("B"));
    slantedExample(475, 50, 45, DarkBlue);
    slantedExample(575, 75, 75, Blue);
    PrintTextCentred(330, 385, QStringLiteral("Square"), Black, 7, 0);
    PrintTextCentred(420, 385, QStringLiteral("Rectangle"), Black, 7, 0);
    PrintTextCentred(500, 385, QStringLiteral("Rhombus"), Black, 7, 0);
    PrintTextCentred(612, 385, QStringLiteral("Rhomboid"), Black, 7, 0);

    boldText(20, 180, QStringLiteral("height = Sin(a)") + Times + QStringLiteral("slant height"), Blue);
    boldText(20, 200, QStringLiteral("= ") + lengthResult(r.height), Blue);
    label(20, 225, QStringLiteral("Height is also known as"), Blue, false, 7);
    label(20, 240, QStringLiteral("'vertical height'"), Blue, false, 7);
    boldText(20, 285, QStringLiteral("A quadrilateral with parallel opposite sides."), DarkRed);
    boldText(20, 300, QStringLiteral("Angles a and c are equal. Angles b and d are equal."), DarkRed);
    boldText(20, 320, QStringLiteral("a + b = 180") + Degree + QStringLiteral(" :  c + d = 180") + Degree, DarkRed);
    boldText(20, 340, QStringLiteral("a + b + c + d = 360") + Degree, DarkRed);
    boldText(20, 360, QStringLiteral("Area = base") + Times + QStringLiteral("height"), DarkRed);

    printExample({{285, 5, "Example.", true},
                  {285, 25, "base (x) 12.5cm"},
                  {285, 40, "slant height (b) 8cm"},
                  {285, 55, "angle (a) = 85\u00B0"},
                  {485, 5, "Equation Editor.", true},
                  {485, 25, "y = Sin(a / 57.3) \u00D7 b"},
                  {485, 45, "Area = x \u00D7 y"}});

    CalculationsPage page(*this, PageHeight);
    calcText(10, 25,
             QStringLiteral("height = Sin(") + typedNumber(a) + QStringLiteral(")") + Times + typedNumber(SideLength)
                 + QStringLiteral(" = ") + inCm(r.height));
    calcText(10, 60,
             QStringLiteral("Area = ") + typedNumber(BaseLength) + Times + carriedHeight(r.height, BaseLength, 1, r.area)
                 + QStringLiteral(" = ") + inCm2(r.area));
}

// ---- Sub-topic 1: trapezium ------------------------------------------------------

void AreaOccupied::DrawTrapeziumArea()
{
    const Trapezium r = trapezium(*this);
    const float a = AngleA;
    const float B = r.drawnBase;
    const float T = r.drawnTop;
    const float x0 = 240 + r.shift;
    const Corners corners = cornersOf(QPointF(x0, 250), r.dx, r.dy, T, B);
    const auto& [p0, p1, p2, p3] = corners;

    // The three lengths along one row, each clear of the one before however
    // long its value.
    int16_t end = label(100, 10, QStringLiteral("base = ") + lengthText(BaseLength), Blue, true);
    end = label(std::max<int16_t>(250, static_cast<int16_t>(end + 20)), 10,
                QStringLiteral("height = ") + lengthText(FigureHeight), DarkYellow, true);
    label(std::max<int16_t>(370, static_cast<int16_t>(end + 20)), 10, QStringLiteral("top = ") + lengthText(TopLength),
          DarkRed, true);
    // The area worked from the lengths as typed, in full: an exact half
    // rounds away from zero.
    const StepTexts areaStep = resultStep({typed(BaseLength), typed(TopLength), typed(FigureHeight)},
                                          [](const double* v) { return (v[0] + v[1]) * 0.5 * v[2]; }, r.area,
                                          [](float area) { return inCm2(singleResult(area)); });
    const QString areaShown = r.area ? displayText(areaStep.trueResult, areaText) : areaStep.result;
    boldText(420, 40, QStringLiteral("Area = ") + areaShown, DarkGrey);

    const double theta = 90 + std::atan(T) / RadiansPerDegree;
    const std::array<CornerAngle, 4> angles = {{{a, DarkBlue, 30, 1, a},
                                                {180 - a, DarkGreen, 25, a + 180, 359},
                                                {r.angleC, Red, 25, theta, theta + r.angleC},
                                                {r.angleD, DarkMagenta, 25, 180 - r.angleD, 180}}};
    DrawCornerAngles(corners, angles, 40);

    // The dotted rectangle around the figure: out to the top's end when the
    // top is the longer, else out to the base's end.
    DrawLine(2, p1.x(), p1.y(), -1, x0, p1.y(), Cyan);
    DrawLine(2, x0, 250, -1, x0, p1.y(), Cyan);
    if (T >= B) {
        DrawLine(2, p2.x(), p1.y(), -1, p2.x(), 250, Cyan);
        DrawLine(2, p3.x(), p3.y(), -1, p2.x(), 250, Cyan);
    } else {
        DrawLine(2, p2.x(), p2.y(), -1, x0 + B, p1.y(), Cyan);
        DrawLine(2, p3.x(), p3.y(), -1, x0 + B, p1.y(), Cyan);
    }

    PrintTextCentred(roundHalfEven(B / 2 + x0), roundHalfEven(p1.y() - 15), QStringLiteral("top"), DarkRed, 8, 0);
    label(196, roundHalfEven(250 - (250 - p1.y()) / 2 - 10), QStringLiteral("height"), DarkYellow);
    PrintTextCentred(roundHalfEven(B / 2 + x0), 255, QStringLiteral("base"), Blue, 8, 0);
    DrawCornerLetters(corners, angles, DarkGrey, {},
                      {textBox(B / 2 + x0 - textWidth(QStringLiteral("top")) / 2, roundHalfEven(p1.y() - 15),
                               QStringLiteral("top")),
                       textBox(196, roundHalfEven(250 - (250 - p1.y()) / 2 - 10), QStringLiteral("height")),
                       textBox(B / 2 + x0 - textWidth(QStringLiteral("base")) / 2, 255, QStringLiteral("base"))});

    boldText(20, 310, QStringLiteral("A quadrilateral with one pair of parallel sides."), DarkCyan);
    boldText(20, 330, QStringLiteral("a + b = 180") + Degree + QStringLiteral(" c + d = 180") + Degree, DarkCyan);
    boldText(20, 350, QStringLiteral("a + b + c + d = 360") + Degree, DarkCyan);
    boldText(20, 370, QStringLiteral("Area = (base + top)") + Times + QStringLiteral(".5") + Times + QStringLiteral("height"),
             DarkCyan);
    label(280, 375, QStringLiteral("The angles are unimportant for the area calculation."), Black);

    printExample({{530, 145, "Example.", true},
                  {530, 165, "base (x) = 56cm"},
                  {530, 180, "height (y) = 35cm"},
                  {530, 195, "top (b) = 23cm"},
                  {530, 210, "angle (a) = 55\u00B0"},
                  {530, 240, "Equation Editor.", true},
                  {530, 260, "Area = (x + b) \u00D7 0.5 \u00D7 y"}});

    CalculationsPage page(*this, PageHeight);
    calcText(10, 25,
             QStringLiteral("Area = (") + areaStep.operands[0] + QStringLiteral(" + ") + areaStep.operands[1]
                 + QStringLiteral(")") + Times + QStringLiteral("0.5") + Times + areaStep.operands[2]
                 + QStringLiteral(" = ") + areaStep.result);
}

// ---- Sub-topic 2: triangle ------------------------------------------------------------

void AreaOccupied::DrawTriangleArea()
{
    const Triangle r = triangle(*this);
    const float a = AngleA;
    const float B = r.drawnBase;
    const QString phi = QStringLiteral("\u00F8");

    boldText(30, 40, QStringLiteral("base = ") + lengthText(BaseLength), DarkGreen);
    boldText(30, 60, QStringLiteral("side 1. = ") + lengthText(SideLength), DarkBlue);
    boldText(30, 80, QStringLiteral("angle ") + phi + QStringLiteral(" = ") + angleText(a), DarkRed);
    boldText(30, 100, QStringLiteral("height = ") + lengthResult(r.height), DarkMagenta);
    boldText(30, 120, QStringLiteral("Area = ") + areaResult(r.area), Red);

    // The middle of side 1 and its apex, as whole units along the side.
    const QPointF middle = endAtAngle(225, 260, roundHalfEven(r.drawnSide / 2), a);
    int16_t width = 0;
    // Left of the side and of the dotted box's left edge (x 225).
    PrintTextRightAligned(roundHalfEven(std::min(middle.x() - 10, 221.0)), roundHalfEven(middle.y()),
                          QStringLiteral("side 1."), DarkBlue, 8, width);
    const QPointF apex = endAtAngle(225, 260, roundHalfEven(r.drawnSide), a);

    DrawLine(2, 225, 260, 0, B, -(260 - apex.y()), DarkGrey, QStringLiteral("B"));
    DrawLineAtAngle(0, 225, 260, roundHalfEven(r.drawnSide), a, DarkBlue, 0);
    DrawLine(0, 225, 260, 0, B, 0, DarkGreen);
    DrawLine(0, apex.x(), apex.y(), -1, 225 + B, 260, DarkYellow);

    label(240, 245, phi, DarkRed);
    // An angle of a degree or less has no room for its mark: an arc from 1
    // degree would run the whole way round.
    if (a > 1)
        DrawCircle(0, 225, 260, 30, DarkRed, arcAngle(1), arcAngle(a));
    label(roundHalfEven(B / 2 + 225 - 20), 268, QStringLiteral("base"), DarkGreen);
    // A height too short to hold its name between its arrowheads is named
    // right of its dimension.
    const double heightHalf = (260 - apex.y() - 15) / 2;
    const bool heightInside = heightHalf >= 8;
    DrawVerticalDimension(500, 260, heightHalf, DarkMagenta, -1, heightInside ? QStringLiteral("height") : QString(), 1,
                          1);
    if (!heightInside)
        label(506, roundHalfEven(260 - (heightHalf + 13)), QStringLiteral("height"), DarkMagenta);
    label(450, 270, QStringLiteral("Height is also known as"), DarkMagenta, false, 7);
    label(450, 285, QStringLiteral("'vertical height'"), DarkMagenta, false, 7);

    // Named triangles.
    DrawCommands(220, 380, QStringLiteral("c5 u80 m80,80 l80 c12 br15 u15 l15"));
    DrawCommands(370, 380, QStringLiteral("c6 l30 c9 m30,-80 m30,80 c6 l30"));
    DrawCircle(0, 340, 380, 20, Red, 0.0001f, arcAngle(65));
    DrawCircle(0, 400, 380, 20, Red, arcAngle(115), arcAngle(180));
    DrawLineAtAngle(0, 450, 380, 80, 60, DarkGreen, 0);
    DrawLineAtAngle(0, 530, 380, 80, 120, DarkGreen, 0);
    DrawLine(0, 450, 380, 0, 80, 0, DarkGreen);
    DrawCircle(0, 450, 380, 20, Red, 0.0001f, arcAngle(60));
    DrawCircle(0, 530, 380, 20, Red, arcAngle(120), arcAngle(180));
    DrawCircle(0, 490, 315, 20, Red, arcAngle(235), arcAngle(305));
    PrintTextCentred(260, 383, QStringLiteral("Right angle"), Black, 7, 0);
    PrintTextCentred(370, 383, QStringLiteral("Isosceles"), Black, 7, 0);
    PrintTextCentred(490, 383, QStringLiteral("Equilateral"), Black, 7, 0);

    boldText(20, 245, QStringLiteral("height = Sin(") + phi + QStringLiteral(")") + Times + QStringLiteral("side 1."),
             DarkMagenta);
    fraction(20, 280, QStringLiteral("Area"), Red, true, QStringLiteral("base") + Times + QStringLiteral("height"),
             QStringLiteral("2"), true);
    label(20, 305, QStringLiteral("angles are not important."), Red, false, 7);

    printExample({{285, 5, "Example.", true},
                  {285, 25, "base (x) 45cm"},
                  {285, 40, "side 1. (b) 32cm"},
                  {285, 55, "angle (a) = 49\u00B0"},
                  {485, 5, "Equation Editor.", true},
                  {485, 25, "y = Sin(a / 57.3) \u00D7 b"},
                  {485, 45, "Area = (x \u00D7 y) / 2"}});

    CalculationsPage page(*this, PageHeight);
    calcText(10, 25,
             QStringLiteral("height = Sin(") + typedNumber(a) + QStringLiteral(")") + Times + typedNumber(SideLength)
                 + QStringLiteral(" = ") + inCm(r.height));
    calcFraction(10, 60, QStringLiteral("Area"), true,
                 typedNumber(BaseLength) + Times + carriedHeight(r.height, BaseLength, 2, r.area), QStringLiteral("2"),
                 QStringLiteral(" = ") + inCm2(r.area));
}

// ---- Sub-topic 3: annulus ----------------------------------------------------------------

void AreaOccupied::DrawAnnulusArea()
{
    const Annulus r = annulus(*this);
    const QPointF centre(400, 125);

    boldText(20, 40, QStringLiteral("Outer radius Ra = ") + lengthText(OuterRadius), Blue);
    boldText(20, 60, QStringLiteral("Inner radius Rb = ") + lengthText(InnerRadius), Red);
    boldText(20, 80, QStringLiteral("Area within A = ") + areaResult(r.withinA), DarkGreen);
    boldText(20, 100, QStringLiteral("Area within B = ") + areaResult(r.withinB), DarkCyan);
    boldText(20, 120, QStringLiteral("Annulus area = ") + areaResult(r.ring), DarkGrey);

    DrawCircle(-2, centre.x(), centre.y(), r.drawnOuter, Green);
    DrawCircle(-2, centre.x(), centre.y(), r.drawnInner, DarkCyan);

    // Each radius as an arrow, named beside its head.
    const double inner = roundHalfEven(r.drawnInner);
    DrawLineAtAngle(0, 400, 125, inner, 40, Red, -1);
    const QPointF innerEnd = endAtAngle(400, 125, inner, 40);
    label(roundHalfEven(innerEnd.x() - 10), roundHalfEven(innerEnd.y() + 10), QStringLiteral("B"), Red);
    const double outer = roundHalfEven(r.drawnOuter);
    DrawLineAtAngle(0, 400, 125, outer, 145, Blue, -1);
    const QPointF outerEnd = endAtAngle(400, 125, outer, 145);
    label(roundHalfEven(outerEnd.x() + 1), roundHalfEven(outerEnd.y() + 10), QStringLiteral("A"), Blue);

    boldText(20, 300, QStringLiteral("Area bounded by two concentric circles."), DarkGrey);
    boldText(20, 320, QStringLiteral("Area enclosed within A = pi") + Times + QStringLiteral("Ra") + Squared, DarkGreen);
    boldText(20, 340, QStringLiteral("Area enclosed within B = pi") + Times + QStringLiteral("Rb") + Squared, DarkCyan);
    boldText(20, 360, QStringLiteral("Area of Annulus = Area A - Area B"), DarkGrey);

    printExample({{520, 260, "Example.", true},
                  {520, 280, "Ra (a) = 45cm"},
                  {520, 300, "Rb (b) = 25cm"},
                  {520, 320, "pi (c) = 3.142"},
                  {520, 340, "Equation Editor.", true},
                  {520, 360, "(c \u00D7 a ^ 2) - (c \u00D7 b ^ 2)"}});

    // Every area in cm²; the two circles' areas carried into the ring's
    // step with the figures it needs.
    const QString pi = mensuration::piText();
    CalculationsPage page(*this, PageHeight);
    calcText(10, 25,
             QStringLiteral("Area within A = ") + pi + Times + typedNumber(OuterRadius) + Squared + QStringLiteral(" = ")
                 + inCm2(r.withinA));
    calcText(10, 50,
             QStringLiteral("Area within B = ") + pi + Times + typedNumber(InnerRadius) + Squared + QStringLiteral(" = ")
                 + inCm2(r.withinB));
    QString ringStep;
    if (r.withinA && r.withinB) {
        const auto areas = worked::operands<2>(
            {*r.withinA, *r.withinB}, [](const std::array<double, 2>& v) { return v[0] - v[1]; },
            worked::printedValue(r.ring), 0.01);
        ringStep = areas[0] + QStringLiteral(" - ") + areas[1];
    } else {
        ringStep = resultNumber(r.withinA) + QStringLiteral(" - ") + resultNumber(r.withinB);
    }
    calcText(10, 75, QStringLiteral("Annulus area = ") + ringStep + QStringLiteral(" = ") + inCm2(r.ring));
}

// ---- Sub-topic 4: cylinder surface ---------------------------------------------------

void AreaOccupied::DrawCylinderSurfaceArea()
{
    const Cylinder r = cylinder(*this);
    const float R = r.drawnRadius;
    const float L = r.drawnLength;
    const float top = 250 - L;
    float aspect = 0.5f;

    boldText(20, 40, QStringLiteral("radius = ") + lengthText(CylinderRadius), Red);
    boldText(20, 60, QStringLiteral("length = ") + lengthText(CylinderLength), Blue);
    boldText(20, 100, QStringLiteral("End Area = ") + areaResult(r.end), DarkCyan);
    boldText(20, 120, QStringLiteral("Curved area = ") + areaResult(r.curved), DarkYellow);
    boldText(20, 140, QStringLiteral("Total surface area = ") + areaResult(r.total), DarkBlue);

    // The body: the ends' ellipses swept up the length fill the band between
    // them, the base end and the outlined top end.
    if (L >= 1)
        DrawLine(0, 400 - R, top, 0, 2 * R, L, Cyan, QStringLiteral("BF"));
    DrawCircle(-2, 400, 250, R, Cyan, 0, 0, aspect);
    DrawCircle(-3, 400, top, R, Cyan, 0, 0, aspect);
    // The base's front edge, its hidden back edge dotted.
    DrawCircle(0, 400, 250, R, DarkGrey, arcAngle(180), arcAngle(360), aspect);
    DrawCircle(2, 400, 250, R, DarkGrey, arcAngle(1), arcAngle(180), aspect);
    // The circumference round the top.
    DrawCircle(2, 400, top, R + 5, DarkRed, 0, 0, aspect);

    DrawLine(0, 400, 250, 0, -R, 0, Red);
    const double tip = roundHalfEven(400 - R);
    DrawArrowLeft(tip, 250, Red, 5);
    label(roundHalfEven(tip - 45), 245, QStringLiteral("radius"), Red);
    // Over the top end, and left of the length's dimension, whose arrowhead
    // stands above the top: a thin cylinder's name moves left to end short
    // of it.
    const QString circumference = QStringLiteral("circumference");
    const double circumferenceHalf = MarkupWidth(circumference, 8, false).value_or(0) / 2.0;
    PrintTextCentred(roundHalfEven(std::min(400.0, 400 + R + 8 - circumferenceHalf)),
                     roundHalfEven(250 - (L + R * 0.5) - 20), circumference, DarkRed, 8, 0);
    // A short length leaves no room for the arrowheads beside its label.
    const Int16 heads = L >= 16 ? 1 : 0;
    DrawVerticalDimension(400 + R + 14, 250, L / 2, Blue, 0, QStringLiteral("length"), heads, heads);

    boldText(20, 290, QStringLiteral("Surface Area = outer surface including ends."), DarkMagenta);
    boldText(20, 310, QStringLiteral("End area = pi") + Times + QStringLiteral("r") + Squared, DarkCyan);
    boldText(20, 330, QStringLiteral("Circumference = 2") + Times + QStringLiteral("pi") + Times + QStringLiteral("r"),
             DarkRed);
    boldText(20, 350, QStringLiteral("Curved surface = circumference") + Times + QStringLiteral("length"), DarkYellow);
    boldText(20, 370,
             QStringLiteral("Total surface area = Curved surface + (end surface") + Times + QStringLiteral("2)"),
             DarkBlue);

    printExample({{520, 270, "Example.", true},
                  {520, 290, "radius (a) = 15cm"},
                  {520, 310, "length (b) = 20cm"},
                  {520, 330, "pi (c) = 3.142"},
                  {450, 5, "Equation Editor.", true},
                  {450, 25, "((2 \u00D7 c \u00D7 a) \u00D7 b) + ((c \u00D7 a ^2) \u00D7 2)"}});

    const QString pi = mensuration::piText();
    CalculationsPage page(*this, PageHeight);
    calcText(10, 25,
             QStringLiteral("End Area = ") + pi + Times + typedNumber(CylinderRadius) + Squared + QStringLiteral(" = ")
                 + inCm2(r.end));
    calcText(10, 50,
             QStringLiteral("Curved area = 2") + Times + pi + Times + typedNumber(CylinderRadius) + Times
                 + typedNumber(CylinderLength) + QStringLiteral(" = ") + inCm2(r.curved));
    QString curvedText = resultNumber(r.curved);
    QString endText = resultNumber(r.end);
    if (r.curved && r.end) {
        const auto areas = worked::operands<2>(
            {*r.curved, *r.end}, [](const std::array<double, 2>& v) { return v[0] + v[1] * 2; },
            worked::printedValue(r.total), 0.01);
        curvedText = areas[0];
        endText = areas[1];
    }
    calcText(10, 75,
             QStringLiteral("Total surface area = ") + curvedText + QStringLiteral(" + (") + endText + Times
                 + QStringLiteral("2) = ") + inCm2(r.total));
}

// ---- Sub-topic 5: pyramid net ---------------------------------------------------------

void AreaOccupied::DrawPyramidNet()
{
    const PyramidNet r = pyramidNet(*this);
    const float D = r.drawnSide;
    const float E = r.drawnHeight;
    const float half = D / 2;

    boldText(20, 30, QStringLiteral("base side. = ") + lengthText(BaseLength), DarkBlue);
    // The height entered is the side triangles' own height: the pyramid's
    // slant height, not its vertical height.
    boldText(20, 50, QStringLiteral("slant height = ") + lengthText(FigureHeight), DarkRed);
    boldText(20, 180, QStringLiteral("Area base = ") + areaResult(r.base), Red);
    boldText(20, 200, QStringLiteral("Area of triangle a, b, c or d = ") + areaResult(r.triangle), DarkGreen);
    boldText(20, 220, QStringLiteral("Surface area = ") + areaResult(r.surface), DarkMagenta);

    DrawLine(2, 400 - half, 160 - half, 0, D, D, Blue, QStringLiteral("B"));

    // Each side triangle: its base on a side of the square, its apex E out
    // from that side's middle, its name half-way out; beyond the apex where
    // the triangle is too flat to hold it, and beside its middle line where
    // it is too narrow.
    struct Side {
        QPointF corner1, corner2, apex, name;
        const char* letter;
    };
    const bool flat = E < 24;
    const bool narrow = D < 16;
    const float across = narrow ? 12 : 0;
    const Side sides[] = {
        {{400 - half, 160 - half}, {400 + half, 160 - half}, {400, 160 - half - E},
         {400 + across, flat ? 160 - half - E - 16 : 160 - half - E / 2}, "a"},
        {{400 - half, 160 + half}, {400 + half, 160 + half}, {400, 160 + half + E},
         {400 + across, flat ? 160 + half + E + 3 : 160 + half + E / 2 - 5}, "c"},
        {{400 - half, 160 - half}, {400 - half, 160 + half}, {400 - half - E, 160},
         {flat ? 400 - half - E - 10 : 400 - half - E / 2, 155 - across}, "b"},
        {{400 + half, 160 - half}, {400 + half, 160 + half}, {400 + half + E, 160},
         {flat ? 400 + half + E + 10 : 400 + half + E / 2, 155 - across}, "d"},
    };
    for (const Side& side : sides) {
        DrawLine(0, side.corner1.x(), side.corner1.y(), -1, side.apex.x(), side.apex.y(), Black);
        DrawLine(0, side.corner2.x(), side.corner2.y(), -1, side.apex.x(), side.apex.y(), Black);
        PrintTextCentred(roundHalfEven(side.name.x()), roundHalfEven(side.name.y()), QString::fromUtf8(side.letter), Blue, 8, 0);
    }

    boldText(20, 330, QStringLiteral("Surface area = base area + individual triangle areas."), DarkMagenta);
    boldText(20, 350, QStringLiteral("base area = base side") + Squared, Blue);
    boldText(20, 370,
             QStringLiteral("Triangle area = (base side \u00F7 2)") + Times + QStringLiteral("height"), DarkGreen);

    printExample({{550, 290, "Example.", true},
                  {550, 310, "base (b) = 15cm"},
                  {550, 330, "height (a) = 20cm"},
                  {550, 360, "Equation Editor.", true},
                  {550, 380, "b * b + b / 2 * a * 4"}});

    CalculationsPage page(*this, PageHeight);
    calcText(10, 15,
             QStringLiteral("Area base = ") + typedNumber(BaseLength) + Times + typedNumber(BaseLength) + QStringLiteral(" = ")
                 + inCm2(r.base));
    calcText(10, 40,
             QStringLiteral("Area triangle a, b, c or d = (") + typedNumber(BaseLength) + QStringLiteral(" \u00F7 2)")
                 + Times + typedNumber(FigureHeight) + QStringLiteral(" = ") + inCm2(r.triangle));
    QString baseText = resultNumber(r.base);
    QString triangleText = resultNumber(r.triangle);
    if (r.base && r.triangle) {
        const auto areas = worked::operands<2>(
            {*r.base, *r.triangle}, [](const std::array<double, 2>& v) { return v[0] + v[1] * 4; },
            worked::printedValue(r.surface), 0.01);
        baseText = areas[0];
        triangleText = areas[1];
    }
    calcText(10, 65,
             QStringLiteral("Surface area = ") + baseText + QStringLiteral(" + (") + triangleText + Times
                 + QStringLiteral("4) = ") + inCm2(r.surface));
}
