#include "topics/maths/TriangleAngles.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/GroundedText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace worked;

namespace {

const QString Degree = QStringLiteral("\u00B0");
constexpr double K = RadiansPerDegree;

QString number(double value)
{
    return numberText(static_cast<double>(value));
}

// A side as the figure's label reads it, in whole centimetres: the random
// sides are drawn whole, and a side worked from them (the third, the
// fourth) reads to the nearest centimetre, not cut down.
QString wholeLength(double scaled, double k)
{
    return number(std::round(scaled / k));
}

QString degrees(int angle)
{
    return number(angle) + Degree;
}

// An angle mark of radius 30 about a vertex, anticlockwise from one
// direction to another (degrees).
void angleArc(QPointF centre, int32_t colour, double from, double to, double radius = 30)
{
    DrawCircle(0, static_cast<double>(centre.x()), static_cast<double>(centre.y()), radius, colour,
               static_cast<double>(from) * K, static_cast<double>(to) * K);
}

void line(Int16 style, QPointF from, QPointF to, int32_t colour)
{
    DrawLine(style, static_cast<double>(from.x()), static_cast<double>(from.y()), -1, static_cast<double>(to.x()),
             static_cast<double>(to.y()), colour);
}

void by(Int16 style, QPointF from, double dx, double dy, int32_t colour)
{
    DrawLine(style, static_cast<double>(from.x()), static_cast<double>(from.y()), 0, dx, dy, colour);
}


// ---- Labels clear of the figure ----------------------------------------------------
// A random figure's letters and side numbers go where no line or angle mark
// of the figure runs through them: the first clear place of a few
// candidates, each the centre of a one-character label.

using clearplace::Figure;
using clearplace::Mark;
using clearplace::Segment;

constexpr double LabelWidth = 9;
constexpr double LabelHeight = 13;
// Where a random figure's labels may go: inside the picture, left of the
// table of values.
const QRectF LabelArea(2, 2, 510, 400);

QRectF labelBox(QPointF centre, double width = LabelWidth)
{
    return clearplace::boxAbout(centre, {width, LabelHeight});
}

QPointF firstClear(const Figure& figure, const std::vector<QPointF>& candidates, double width = LabelWidth)
{
    return clearplace::firstClear(figure, candidates, {width, LabelHeight});
}

// Prints a label centred on a place and keeps its place from the labels
// placed after it.
void printAt(Figure& figure, QPointF centre, const QString& text, int32_t colour)
{
    const QRectF box = labelBox(centre);
    figure.taken.push_back(box);
    label(roundHalfEven(box.left()), roundHalfEven(box.top()), text, colour);
}

// A vertex's letter inside its angle, from `from` to `to` degrees
// anticlockwise.
void vertexLetter(Figure& figure, QPointF vertex, double from, double to, const QString& text, int32_t colour)
{
    std::vector<QPointF> candidates;
    for (const double distance : {20.0, 44.0, 54.0, 16.0, 64.0}) {
        for (const double share : {0.5, 0.3, 0.7, 0.15, 0.85}) {
            const double angle = from + (to - from) * share;
            candidates.emplace_back(vertex.x() + distance * cosDegrees(angle),
                                    vertex.y() - distance * sinDegrees(angle));
        }
    }
    // A narrow angle leaves no room inside: then the nearest clear place
    // about the vertex, starting opposite the angle.
    const double opposite = (from + to) / 2 + 180;
    for (const double distance : {18.0, 26.0, 36.0, 48.0})
        for (double turn = 0; turn <= 180; turn += 15)
            for (const double side : {1.0, -1.0})
                candidates.emplace_back(vertex.x() + distance * cosDegrees(opposite + side * turn),
                                        vertex.y() - distance * sinDegrees(opposite + side * turn));
    printAt(figure, clearplace::firstClear(figure, candidates, {LabelWidth, LabelHeight}, LabelArea), text, colour);
}

// A side's number beside its middle, away from the figure's centre first.
void sideNumber(Figure& figure, QPointF from, QPointF to, QPointF inside, const QString& text, int32_t colour)
{
    const QPointF middle = (from + to) / 2;
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (length == 0) {
        printAt(figure, middle, text, colour);
        return;
    }
    QPointF normal((from.y() - to.y()) / length, (to.x() - from.x()) / length);
    const QPointF towardsInside = inside - middle;
    if (normal.x() * towardsInside.x() + normal.y() * towardsInside.y() > 0)
        normal = -normal;
    const QPointF along = (to - from) / length;
    std::vector<QPointF> candidates;
    for (const double side : {1.0, -1.0})
        for (const double shift : {0.0, 0.2, -0.2, 0.35, -0.35})
            for (const double distance : {11.0, 15.0, 21.0})
                candidates.push_back(middle + along * (shift * length) + normal * (side * distance));
    // Crowded by construction lines: further along the side and further out.
    for (const double distance : {11.0, 15.0, 21.0, 28.0, 36.0})
        for (double shift = -0.45; shift <= 0.451; shift += 0.05)
            for (const double side : {1.0, -1.0})
                candidates.push_back(middle + along * (shift * length) + normal * (side * distance));
    // A short side among arcs and lines: the nearest clear place about it.
    for (double distance = 40; distance <= 80; distance += 8)
        for (double angle = 0; angle < 360; angle += 15)
            candidates.emplace_back(middle.x() + distance * cosDegrees(angle), middle.y() - distance * sinDegrees(angle));
    printAt(figure, clearplace::firstClear(figure, candidates, {LabelWidth, LabelHeight}, LabelArea), text, colour);
}

// The numbers 1, 2 ... of a polygon's sides, in the order given.
void numberSides(Figure& figure, const std::vector<std::pair<QPointF, QPointF>>& sides, int32_t colour)
{
    QPointF inside;
    for (const auto& [from, to] : sides)
        inside += (from + to) / 2;
    inside /= static_cast<double>(sides.size());
    int number = 0;
    for (const auto& [from, to] : sides)
        sideNumber(figure, from, to, inside, QString::number(++number), colour);
}

// A random triangle drawn at a smaller size: the angles stay, the lengths
// shrink by the factor.
TriangleAngles::RandomTriangle scaledBy(TriangleAngles::RandomTriangle t, double factor)
{
    t.s1 *= factor;
    t.s2 *= factor;
    t.s3 *= factor;
    t.D *= factor;
    t.H *= factor;
    return t;
}

TriangleAngles::Quadrilateral scaledBy(TriangleAngles::Quadrilateral q, double factor)
{
    for (double* length : {&q.s1, &q.s2, &q.s3, &q.s4, &q.D1, &q.H1, &q.V3, &q.W3, &q.h3, &q.w4})
        *length *= factor;
    return q;
}

// The worked sum of a figure's interior angles: "angles a + b ... = " the
// angles, their sum and a degree sign.
QString angleSum(const std::vector<int>& angles)
{
    QStringList letters;
    QStringList values;
    int sum = 0;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        letters << QString(QChar(u'a' + static_cast<char16_t>(i)));
        values << numberText(static_cast<double>(angles[i]));
        sum += angles[i];
    }
    const QString plus = QStringLiteral(" + ");
    return QStringLiteral("angles ") + letters.join(plus) + QStringLiteral(" = ") + values.join(plus)
           + QStringLiteral(" = ") + numberText(static_cast<double>(sum)) + Degree;
}

// A label left-aligned in a box of the width centred on the first place
// clear of the figure by `margin` on either side; when the construction
// lines leave no place clear, at the first place on a ground of its own,
// the lines breaking under it.
void labelClearOrGrounded(const Figure& figure, const std::vector<QPointF>& places, double width, const QString& text,
                          int32_t colour, double margin = 0)
{
    const QPointF at = firstClear(figure, places, width + 2 * margin);
    const auto x = static_cast<int16_t>(roundHalfEven(at.x() - width / 2));
    const auto y = static_cast<int16_t>(roundHalfEven(at.y() - LabelHeight / 2));
    if (clearplace::isClear(figure, labelBox(at, width + 2 * margin)))
        label(x, y, text, colour);
    else
        grounded::label(x, y, text, colour);
}

// A horizontal dimension from x `from` to `to` with arrowheads at both
// ends and its name in a gap of the line: in the middle when that place is
// clear of the figure, otherwise at the nearest clear place along the line,
// the line running on past the gap to its end.
void dimensionNamedClear(const Figure& figure, double from, double to, double y, int32_t colour, const QString& name)
{
    const auto middle = static_cast<int16_t>(roundHalfEven((to - from) / 2 - 1));
    const std::optional<int16_t> width = MarkupWidth(name, 8, false);
    if (!width)
        return;
    // The name's gap centred on a place; the middle one is where
    // DrawHorizontalDimension puts it.
    const double gap = *width + 4.0;
    const double centre = from + middle + 2;
    std::vector<QPointF> places;
    for (double step = 0; step <= (to - from) / 2; step += 2)
        for (const double x : {centre - step, centre + step})
            if (x - gap / 2 >= from + 6 && x + gap / 2 <= to - 6)
                places.emplace_back(x, y);
    const QPointF at = places.empty() ? QPointF(centre, y) : clearplace::firstClear(figure, places, {gap, LabelHeight});
    if (at.x() == centre) {
        DrawHorizontalDimension(from, y, middle, colour, name, -1, -1);
        return;
    }
    // The part of the line symmetric about the name is a dimension line of
    // its own; the rest runs on to the ends, where the arrowheads go.
    const double reach = std::min(at.x() - from, to - at.x());
    const auto start = static_cast<double>(at.x() - reach);
    const auto half = static_cast<int16_t>(roundHalfEven(reach - 2));
    DrawHorizontalDimension(start, y, half, colour, name, 0, 0);
    const double end = start + 2.0 * half + 2;
    if (start > from)
        DrawLine(0, from, y, -1, start, y, colour);
    if (end < to)
        DrawLine(0, end, y, -1, to, y, colour);
    DrawArrowLeft(roundHalfEven(from), y, colour, 5);
    DrawArrowRight(roundHalfEven(to), y, colour, 5);
}

} // namespace

void TriangleAngles::drawSubTopic(int subTopic)
{
    TextScaleY = 1;
    if (Picture1)
        Picture1->setToolTip(QString());
    switch (subTopic) {
    case 0: DrawInteriorAngles(); break;
    case 1: DrawCongruentTriangles(); break;
    case 2: DrawQuadrilateralAngles(); break;
    case 3: DrawExteriorAngles(); break;
    case 4: DrawOctagonalAngles(); break;
    case 5: DrawLocus(); break;
    case 6: DrawEnlargement(); break;
    case 7: DrawNegativeScaleFactor(); break;
    default: break;
    }
}

// ---- Sub-topics 0 and 1 ----------------------------------------------------------

void TriangleAngles::DrawInteriorAngles()
{
    const RandomTriangle& t = m_triangle;
    // The figure is drawn smaller when the apex would rise too near the top,
    // and further right when it leans so far left that the construction
    // lines would leave the picture; the values printed are the triangle's.
    const RandomTriangle f = scaledBy(t, t.H > 170 ? 170 / t.H : 1);
    const double x0 = std::max(200.0, 55.0 - f.D);
    const QPointF left(x0, 200);
    const QPointF right(x0 + f.s1, 200);
    const QPointF apex(x0 + f.D, 200 - f.H);

    label(520, 240, QStringLiteral("Side 1. = ") + wholeLength(t.s1, t.k) + QStringLiteral("cm"), DarkRed, true);
    label(520, 270, QStringLiteral("Side 2. = ") + wholeLength(t.s2, t.k) + QStringLiteral("cm"), DarkRed, true);
    label(520, 300, QStringLiteral("Side 3. = ") + wholeLength(t.s3, t.k) + QStringLiteral("cm"), DarkRed, true);
    label(520, 50, QStringLiteral("angle a = ") + degrees(t.a), Blue, true);
    label(520, 80, QStringLiteral("angle b = ") + degrees(t.b), Red, true);
    label(520, 110, QStringLiteral("angle c = ") + degrees(t.c), DarkMagenta, true);

    angleArc(left, Blue, 1, t.a);
    angleArc(right, DarkMagenta, 180 - t.c, 180);
    angleArc(apex, Red, 180 + t.a, 180 + t.a + t.b);

    // Construction lines: verticals through the three vertices, horizontals
    // at the apex and the base.
    const double top = apex.y() - 20;
    const double start = std::min(x0 - 50, apex.x() - 50);
    const double end = right.x() + 50;
    for (const double x : {left.x(), right.x(), apex.x()})
        line(2, {x, top}, {x, 220}, DarkGrey);
    line(2, {start, apex.y()}, {end, apex.y()}, DarkGrey);
    line(2, {apex.x() - 50, 200}, {end, 200}, DarkGrey);

    line(0, left, right, DarkRed);
    line(0, left, apex, DarkRed);
    line(0, apex, right, DarkRed);

    Figure figure{{{left, right}, {left, apex}, {apex, right}}, {{left, 30}, {right, 30}, {apex, 30}}};
    for (const double x : {left.x(), right.x(), apex.x()})
        figure.lines.push_back({{x, top}, {x, 220}});
    figure.lines.push_back({{start, apex.y()}, {end, apex.y()}});
    figure.lines.push_back({{apex.x() - 50, 200}, {end, 200}});
    vertexLetter(figure, left, 0, t.a, QStringLiteral("a"), Blue);
    vertexLetter(figure, apex, 180 + t.a, 180 + t.a + t.b, QStringLiteral("b"), Red);
    vertexLetter(figure, right, 180 - t.c, 180, QStringLiteral("c"), DarkMagenta);
    numberSides(figure, {{left, right}, {left, apex}, {apex, right}}, DarkRed);
    label(50, 340, QStringLiteral("3 sided polygon angles added = 180") + Degree, DarkBlue, true, 10);

    CalculationsPage page(*this, 148);
    calcText(10, 25, angleSum({t.a, t.b, t.c}));
}

void TriangleAngles::DrawCongruentTriangles()
{
    const RandomTriangle& t = m_triangle;
    constexpr double Y = 195;
    const double xA = roundHalfEven(276 - t.s1);
    const double xB = roundHalfEven(276 + t.s1);

    label(520, 240, QStringLiteral("Side 1. = ") + wholeLength(t.s1, t.k), DarkBlue, true);
    label(520, 270, QStringLiteral("Side 2. = ") + wholeLength(t.s2, t.k), DarkRed, true);
    label(520, 300, QStringLiteral("Side 3. = ") + wholeLength(t.s3, t.k), DarkMagenta, true);
    label(520, 50, QStringLiteral("angle a = ") + number(t.a), Blue, true);
    label(520, 80, QStringLiteral("angle b = ") + number(t.b), Red, true);
    label(520, 110, QStringLiteral("angle c = ") + number(t.c), DarkGreen, true);

    // Triangle A: its angle a at the left end of its base.
    const QPointF apexA(xA + t.D, Y - t.H);
    angleArc({xA, Y}, Blue, 1, t.a);
    angleArc({xA + t.s1, Y}, DarkGreen, 180 - t.c, 180);
    angleArc(apexA, Red, 180 + t.a, 180 + t.a + t.b);
    line(0, {xA, Y}, {xA + t.s1, Y}, DarkBlue);
    line(0, {xA, Y}, apexA, DarkRed);
    line(0, apexA, {xA + t.s1, Y}, DarkMagenta);

    // Triangle B: its mirror image, angle a at the right end.
    const QPointF apexB(xB - t.D, Y - t.H);
    by(0, {xB, Y}, -t.s1, 0, DarkBlue);
    by(0, {xB, Y}, -t.D, -t.H, DarkRed);
    line(0, apexB, {xB - t.s1, Y}, DarkMagenta);
    angleArc({xB, Y}, Blue, 180 - t.a, 180);
    angleArc({xB - t.s1, Y}, DarkGreen, 1, t.c);
    angleArc(apexB, Red, 180 + t.c, 180 + t.c + t.b);

    // The letters and side numbers of both, clear of both.
    const QPointF leftA(xA, Y);
    const QPointF rightA(xA + t.s1, Y);
    const QPointF rightB(xB, Y);
    const QPointF leftB(xB - t.s1, Y);
    Figure figure{{{leftA, rightA}, {leftA, apexA}, {apexA, rightA}, {rightB, leftB}, {rightB, apexB},
                         {apexB, leftB}},
                        {{leftA, 30}, {rightA, 30}, {apexA, 30}, {rightB, 30}, {leftB, 30}, {apexB, 30}}};
    vertexLetter(figure, leftA, 0, t.a, QStringLiteral("a"), Blue);
    vertexLetter(figure, apexA, 180 + t.a, 180 + t.a + t.b, QStringLiteral("b"), Red);
    vertexLetter(figure, rightA, 180 - t.c, 180, QStringLiteral("c"), DarkGreen);
    vertexLetter(figure, rightB, 180 - t.a, 180, QStringLiteral("a"), Blue);
    vertexLetter(figure, apexB, 180 + t.c, 180 + t.c + t.b, QStringLiteral("b"), Red);
    vertexLetter(figure, leftB, 0, t.c, QStringLiteral("c"), DarkGreen);
    // Each side's number in the colour of the side.
    const QPointF insideA = (leftA + rightA + apexA) / 3;
    const QPointF insideB = (leftB + rightB + apexB) / 3;
    const std::array<int32_t, 3> colours = {DarkBlue, DarkRed, DarkMagenta};
    const std::array<std::pair<QPointF, QPointF>, 3> sidesA = {{{leftA, rightA}, {leftA, apexA}, {apexA, rightA}}};
    const std::array<std::pair<QPointF, QPointF>, 3> sidesB = {{{rightB, leftB}, {rightB, apexB}, {apexB, leftB}}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const QString n = QString::number(i + 1);
        sideNumber(figure, sidesA[i].first, sidesA[i].second, insideA, n, colours[i]);
        sideNumber(figure, sidesB[i].first, sidesB[i].second, insideB, n, colours[i]);
    }

    // "A" congruent to "B", the sign between them.
    label(175, 210, QStringLiteral("A"), DarkBlue, true, 10);
    label(375, 210, QStringLiteral("B"), DarkBlue, true, 10);
    for (const double y : {214.0, 217.0, 220.0})
        DrawLine(0, 270, y, 0, 10, 0, DarkBlue);

    label(50, 320, QStringLiteral("Triangles with the same size and shape."), DarkRed, true);
    const int16_t x1 = static_cast<int16_t>(label(48, 360, QStringLiteral("A is congruent ("), DarkRed, true) + 5);
    for (const double y : {365.0, 368.0, 371.0})
        DrawLine(0, x1, y, 0, 10, 0, DarkRed);
    label(x1 + 15, 360, QStringLiteral(") to B"), DarkRed, true);
}

// ---- Sub-topics 2 and 3 ----------------------------------------------------------

void TriangleAngles::DrawRayWithLabel(double x, double y, double length, double angle, int32_t colour,
                                      const QString& text)
{
    // Straight up and straight down exactly, without the cosine's remainder.
    const auto dx = static_cast<double>(cosDegrees(angle) * length);
    const auto dy = static_cast<double>(-sinDegrees(angle) * length);
    DrawLine(0, x, y, 0, dx, dy, colour);
    label(roundHalfEven(x + dx + 10), roundHalfEven(y + dy - 8), text, colour, true);
}

void TriangleAngles::DrawQuadrilateralAngles()
{
    // Drawn smaller when the construction lines above the figure would run
    // past the top; the values printed are the figure's own.
    const Quadrilateral& values = m_quadrilateral;
    const Quadrilateral q = scaledBy(values, values.H1 > 190 ? 190 / values.H1 : 1);
    const QPointF p1(200, 220);
    const QPointF p2 = q.p2();
    const QPointF p3 = q.p3();
    const QPointF p4(200 + q.s1, 220);

    const auto sides = [&](Int16 style) {
        by(style, p1, q.s1, 0, DarkBlue);
        line(style, p1, p2, DarkBlue);
        line(style, p2, p3, DarkBlue);
        line(style, p3, p4, DarkBlue);
    };
    sides(0);

    label(520, 240, QStringLiteral("Side 1. = ") + wholeLength(values.s1, values.k) + QStringLiteral("cm"), DarkBlue, true);
    label(520, 270, QStringLiteral("Side 2. = ") + wholeLength(values.s2, values.k) + QStringLiteral("cm"), DarkBlue, true);
    label(520, 300, QStringLiteral("Side 3. = ") + wholeLength(values.s3, values.k) + QStringLiteral("cm"), DarkBlue, true);
    label(520, 330, QStringLiteral("Side 4. = ") + wholeLength(values.s4, values.k) + QStringLiteral("cm"), DarkBlue, true);
    label(520, 50, QStringLiteral("angle a = ") + degrees(q.a), DarkMagenta, true);
    label(520, 80, QStringLiteral("angle b = ") + degrees(q.b), DarkGreen, true);
    label(520, 110, QStringLiteral("angle c = ") + degrees(q.c), Red, true);
    label(520, 140, QStringLiteral("angle d = ") + degrees(q.d), Blue, true);

    angleArc(p1, DarkMagenta, 1, q.a);
    // A level third side (a and b both 90) would start its arc on the
    // 0-degree line, which draws a whole circle: it starts a degree short.
    const bool level = q.a + q.b == 180;
    const int bArc = level ? q.b - 1 : q.b;
    const double v3 = level ? 1 : q.V3;
    angleArc(p2, DarkGreen, q.a + 180, q.a + 180 + bArc);
    const double e = std::fabs(std::atan(q.W3 / v3) / (static_cast<double>(K))) + 90;
    angleArc(p3, Red, e, e + q.c);
    angleArc(p4, Blue, 180 - q.d, 180);

    for (const double x : {200.0, p2.x(), p3.x(), 200.0 + q.s1})
        by(3, {x, p2.y() - 20}, 0, q.H1 + 20, DarkGrey);
    for (const double y : {p2.y(), p2.y(), 220.0, p3.y()})
        by(3, {150, y}, q.s1 + 100, 0, DarkGrey);
    sides(0);

    Figure figure{{{p1, p4}, {p1, p2}, {p2, p3}, {p3, p4}}, {{p1, 30}, {p2, 30}, {p3, 30}, {p4, 30}}};
    for (const double x : {200.0, p2.x(), p3.x(), 200.0 + q.s1})
        figure.lines.push_back({{x, p2.y() - 20}, {x, 220}});
    for (const double y : {p2.y(), 220.0, p3.y()})
        figure.lines.push_back({{150, y}, {250 + q.s1, y}});
    vertexLetter(figure, p1, 0, q.a, QStringLiteral("a"), DarkMagenta);
    vertexLetter(figure, p2, q.a + 180, q.a + 180 + q.b, QStringLiteral("b"), DarkGreen);
    vertexLetter(figure, p3, e, e + q.c, QStringLiteral("c"), Red);
    vertexLetter(figure, p4, 180 - q.d, 180, QStringLiteral("d"), Blue);
    numberSides(figure, {{p1, p4}, {p1, p2}, {p2, p3}, {p3, p4}}, DarkBlue);
    label(50, 320, QStringLiteral("4 sided polygon angles added = 360") + Degree, DarkYellow, true, 10);

    CalculationsPage page(*this, 148);
    calcText(10, 25, angleSum({q.a, q.b, q.c, q.d}));
}

void TriangleAngles::DrawExteriorAngles()
{
    const RandomTriangle& t = m_triangle;
    // The extended side reaches (s2 + 50) x 1.05 from the left corner: the
    // figure is drawn smaller when that would run past the top.
    const double rise = 1.05 * sinDegrees(t.a);
    const double longest = rise > 0 ? 220 / rise - 50 : t.s2;
    const RandomTriangle f = scaledBy(t, t.s2 > longest ? static_cast<double>(longest / t.s2) : 1);
    const QPointF left(200, 230);
    const QPointF right(200 + f.s1, 230);
    const QPointF apex(200 + f.D, 230 - f.H);

    label(520, 30, QStringLiteral("Internal."), Red, true);
    label(580, 30, QStringLiteral("External."), DarkBlue, true);
    const std::array<std::pair<const char*, int>, 3> rows = {{{"a.", t.a}, {"b.", t.b}, {"c.", t.c}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto y = static_cast<int16_t>(50 + 30 * i);
        label(520, y, QString::fromUtf8(rows[i].first), DarkGreen, true);
        label(540, y, degrees(rows[i].second), Red, true);
        label(580, y, degrees(180 - rows[i].second), DarkBlue, true);
    }

    angleArc(left, Red, 1, t.a);
    angleArc(left, DarkBlue, t.a, 180);
    angleArc(right, Red, 180 - t.c, 180);
    angleArc(right, DarkBlue, 1, 180 - t.c);
    angleArc(apex, Red, 180 + t.a, 180 + t.a + t.b);
    angleArc(apex, DarkBlue, 180 + t.a + t.b, 0);
    angleArc(apex, DarkBlue, 1, t.a);

    line(0, {150, 230}, {250 + f.s1, 230}, DarkMagenta);
    line(0, apex, right, DarkMagenta);
    DrawRayWithLabel(200, 230, (f.s2 + 50) * 1.05, t.a, DarkMagenta, QString());

    const double ray = (f.s2 + 50) * 1.05;
    Figure figure{{{{150, 230}, {250 + f.s1, 230}},
                         {apex, right},
                         {left, {200 + ray * cosDegrees(t.a), 230 - ray * sinDegrees(t.a)}}},
                        {{left, 30}, {right, 30}, {apex, 30}}};
    vertexLetter(figure, left, 0, t.a, QStringLiteral("a"), DarkGreen);
    vertexLetter(figure, apex, 180 + t.a, 180 + t.a + t.b, QStringLiteral("b"), DarkGreen);
    vertexLetter(figure, right, 180 - t.c, 180, QStringLiteral("c"), DarkGreen);

    label(50, 280, QStringLiteral("In each case when an external angle is "), DarkCyan, true);
    label(50, 300, QStringLiteral("added to an internal angle = 180") + Degree, DarkCyan, true);
    label(50, 330, QStringLiteral("Total internal angles = 180") + Degree, Red, true);
    label(50, 360, QStringLiteral("Total external angles = 360") + Degree, DarkBlue, true);

    CalculationsPage page(*this, 167);
    const QString plus = QStringLiteral(" + ");
    const QString is180 = QStringLiteral(" = 180") + Degree;
    calcText(10, 25, QStringLiteral("a = ") + number(t.a) + plus + number(180 - t.a) + is180);
    calcText(10, 50, QStringLiteral("b = ") + number(t.b) + plus + number(180 - t.b) + is180);
    calcText(10, 75, QStringLiteral("c = ") + number(t.c) + plus + number(180 - t.c) + is180);
    calcText(10, 100, QStringLiteral("Sum of Internal angles. = ") + number(t.a) + plus + number(t.b) + plus
                          + number(t.c) + is180);
    calcText(10, 125, QStringLiteral("Sum of External angles. = ") + number(180 - t.a) + plus + number(180 - t.b)
                          + plus + number(180 - t.c) + QStringLiteral(" = 360") + Degree);
}

// ---- Sub-topics 4 and 5 ----------------------------------------------------------

void TriangleAngles::DrawOctagonalAngles()
{
    const double R = OctagonSize;
    const auto q = static_cast<double>(roundHalfEven(R * 0.707));
    constexpr double CX = 200;
    constexpr double CY = 125;

    DrawLine(0, CX - R, CY, 0, 2 * R, 0, Black);
    DrawLine(0, CX, CY - R, 0, 0, 2 * R, Black);
    for (const auto& [dx, dy] : std::array<std::pair<double, double>, 4>{{{q, q}, {q, -q}, {-q, q}, {-q, -q}}})
        DrawLine(0, CX, CY, 0, dx, dy, Black);
    const QPointF top(CX, CY - R);
    const QPointF bottom(CX, CY + R);
    const QPointF leftVertex(CX - R, CY);
    const QPointF rightVertex(CX + R, CY);
    line(0, top, {CX + q, CY - q}, Black);
    line(0, top, {CX - q, CY - q}, Black);
    line(0, bottom, {CX + q, CY + q}, Black);
    line(0, bottom, {CX - q, CY + q}, Black);
    line(0, leftVertex, {CX - q, CY - q}, Black);
    line(0, leftVertex, {CX - q, CY + q}, Black);
    line(0, rightVertex, {CX + q, CY + q}, Black);
    line(0, rightVertex, {CX + q, CY - q}, Black);

    const std::array<std::tuple<const char*, int16_t, int16_t>, 8> letters = {
        {{"a", 205, 100}, {"h", 190, 100}, {"d", 205, 140}, {"e", 190, 140},
         {"b", 215, 112}, {"g", 180, 110}, {"c", 215, 127}, {"f", 180, 127}}};
    for (const auto& [letter, x, y] : letters)
        label(x, y, QString::fromUtf8(letter), DarkBlue);

    angleArc({CX + q, CY + q}, DarkYellow, 70, 205, q / 3);
    label(201 + q, 126 + q, QStringLiteral("Internal angle."), DarkYellow);

    // One of the eight triangles, drawn apart.
    const QPointF centre(380, 250);
    by(0, centre, R, 0, Red);
    by(0, centre, q, -q, Red);
    angleArc(centre, DarkBlue, 1, 45, R / 5);
    angleArc({380 + R, 250}, DarkYellow, 111, 180, R / 5);
    angleArc({380 + q, 250 - q}, DarkYellow, 227, 295, R / 5);
    line(0, {380 + R, 250}, {380 + q, 250 - q}, DarkGreen);
    by(2, centre, R * 0.85, -R * 0.35, DarkGrey);

    label(50, 280, QStringLiteral("Each octagon internal angle = 135") + Degree, DarkYellow, true);
    label(50, 310, QStringLiteral("Sum of internal angles = 1080") + Degree, DarkRed, true);
    label(50, 340, QStringLiteral("Each angle = a ... h = 45") + Degree, DarkBlue, true);
    label(50, 370, QStringLiteral("The angles remain the same irrespective of object size."), DarkRed, true);

    CalculationsPage page(*this, 148);
    calcText(10, 25, QStringLiteral("Octagon interior angles = 135") + Degree + QStringLiteral("  *  8 sides = 1080")
                         + Degree);
    calcText(10, 50, QStringLiteral("Sum of angles a...h = 45") + Degree + QStringLiteral(" \u00D7 8 = 360") + Degree);
    calcText(10, 75, QStringLiteral("Other triangle internal angles = 135") + Degree + QStringLiteral(" \u00F7 2 = 67.5")
                         + Degree);
    calcText(10, 100, QStringLiteral("Sum of internal angles = 67.5") + Degree + QStringLiteral(" \u00D7  2  + 45")
                          + Degree + QStringLiteral(" = 180") + Degree);
}

void TriangleAngles::DrawLocus()
{
    placeObject();
    if (Picture1)
        Picture1->setToolTip(QStringLiteral("Drag the object in the direction of travel."));
    DrawCircle(-2, 200, 50, 3, Red);
    DrawCircle(-2, 200, 200, 3, Red);
    label(197, 30, QStringLiteral("A"), Red, true);
    label(197, 210, QStringLiteral("B"), Red, true);

    // The path shows once the object has passed x 150.
    const double end = LocusX + 20;
    DrawLine(0, 150, 125, -1, end, 125, LocusX > 150 ? Red : White);
    // The path's name on a free stretch of the path, near the middle of the
    // part drawn; the direction of travel below the figure: the lines of
    // equal distance leave no room beside the path on its left.
    Figure figure{{{{150, 125}, {end, 125}},
                   {{200, 55}, {LocusX + 16.0, 120}},
                   {{200, 195}, {LocusX + 16.0, 130}},
                   {{LocusX, 105}, {LocusX + 33.0, 138}}, // the object, corner to corner
                   {{LocusX, 138}, {LocusX + 33.0, 105}}},
                  {}};
    for (const double x : {150.0, 200.0, 350.0}) {
        figure.lines.push_back({{200, 55}, {x, 125}});
        figure.lines.push_back({{200, 195}, {x, 125}});
    }
    const double nameWidth = 36;
    const double preferred = (200 + LocusX) / 2 + nameWidth / 2;
    std::vector<QPointF> places;
    for (double step = 0; step < 500; step += 4)
        for (const double x : {preferred + step, preferred - step})
            for (const double top : {127.0, 110.0})
                places.emplace_back(x, top + LabelHeight / 2);
    const QPointF name = firstClear(figure, places, nameWidth);
    label(roundHalfEven(name.x() - nameWidth / 2), roundHalfEven(name.y() - LabelHeight / 2), QStringLiteral("Locus"),
          Red);
    label(20, 240, QStringLiteral("Direction of travel << >>"), Red, true);

    DrawLine(3, 200, 55, -1, LocusX + 16, 120, Blue);
    DrawLine(3, 200, 195, -1, LocusX + 16, 130, Blue);
    for (const double x : {150.0, 200.0, 350.0}) {
        DrawLine(3, 200, 55, -1, x, 125, DarkGrey);
        DrawLine(3, 200, 195, -1, x, 125, DarkGrey);
    }

    label(20, 315, QStringLiteral("Actual or imaginary line drawn when moving an"), DarkYellow, true);
    label(20, 335, QStringLiteral("object equidistant between two fixed points."), DarkYellow, true);
    label(20, 355, QStringLiteral("Lines A and B have equal lengths at any "), DarkYellow, true);
    label(20, 375, QStringLiteral("point along the object path."), DarkYellow, true);
}

// ---- Sub-topics 6 and 7 ----------------------------------------------------------

void TriangleAngles::DrawEnlargement()
{
    const int f = ScaleFactor;
    label(450, 20, QStringLiteral("Scale factor = ") + number(f), DarkRed, true, 10);
    // A staircase of five steps seen obliquely: the back outline, the front
    // face and the short edges at every step.
    const QString staircase =
        QStringLiteral(" M+10,-5 r10 D10 R10 D10 R10 D10 R10 D10 R10 D10 BL60 BD5")
        + QStringLiteral(" U50 R10 D10 R10 D10 R10 D10 R10 D10 R10 D10 L50")
        + QStringLiteral(" u50 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5")
        + QStringLiteral(" R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5");
    label(50, 100, QStringLiteral("Object."), DarkBlue, true);
    label(190, 30, QStringLiteral("Image."), DarkGreen, true);
    DrawCommands(90, 125, QStringLiteral("C1") + staircase);
    label(70, 160, QStringLiteral("50"), DarkCyan);
    DrawCommands(240, 50, QStringLiteral("s") + QString::number(f) + staircase);

    const std::array<std::array<int, 4>, 12> projections = {{
        {100, 120, 0, 0}, {150, 170, 50, 50}, {90, 175, 0, 50}, {110, 120, 10, 0},
        {110, 130, 10, 10}, {120, 130, 20, 10}, {120, 140, 20, 20}, {130, 150, 30, 30},
        {130, 140, 30, 20}, {140, 150, 40, 30}, {140, 160, 40, 40}, {150, 160, 50, 40},
    }};
    Figure figure{{{{240, 50}, {240, 50 + 50.0 * f}}}, {}};
    for (const auto& [x, y, dx, dy] : projections) {
        DrawLine(2, x, y, -1, 240 + dx * f, 50 + dy * f, DarkYellow);
        figure.lines.push_back({{double(x), double(y)}, {240.0 + dx * f, 50.0 + dy * f}});
    }

    // The image's height beside its left face, where no projection line
    // runs through it: from the lower part of the face upwards.  Its width
    // under its base, lower down or along it when a projection line runs
    // under the base (the smaller factors).
    const double width = 24;
    std::vector<QPointF> rows;
    for (double y = 50 + 40.0 * f; y >= 50 + 5.0 * f; y -= 2)
        rows.emplace_back(236 - width / 2, y + LabelHeight / 2);
    labelClearOrGrounded(figure, rows, width, number(50 * f), DarkCyan);
    // The object's width under its base, where the projection line from its
    // lower left corner does not run at this factor.
    const double objectWidth = 16;
    std::vector<QPointF> underObject;
    for (double down = 0; down <= 8; down += 2)
        for (const double along : {0.0, 4.0, 8.0, 12.0, 16.0})
            underObject.emplace_back(110 + along + objectWidth / 2, 175 + down + LabelHeight / 2);
    labelClearOrGrounded(figure, underObject, objectWidth, QStringLiteral("50"), DarkCyan, 3);
    std::vector<QPointF> under;
    for (double down = 0; down <= 12; down += 2)
        for (const double along : {0.0, 4.0, -4.0, 8.0, 12.0, 16.0})
            under.emplace_back(250 + along + width / 2, 50 + 52.0 * f + down + LabelHeight / 2);
    labelClearOrGrounded(figure, under, width, number(50 * f), DarkCyan);
    label(330, 320, QStringLiteral("Multiplies all lengths by the same scale factor."), DarkRed, true);
    label(330, 335, QStringLiteral("Scale factors greater than 1 result in enlargement"), DarkRed, true);
    label(330, 350, QStringLiteral("of the image."), DarkRed, true);
}

void TriangleAngles::DrawNegativeScaleFactor()
{
    const int f = ScaleFactor;
    constexpr double OX = 125;
    constexpr double OY = 150;
    constexpr double IX = 375;
    constexpr double IY = 150;

    // The image reaches the top of the picture at the larger factors: the
    // factor stands at the top left, the image's name right of the image.
    label(20, 20, QStringLiteral("Scale factor = ") + number(-f), DarkRed, true);
    label(70, 100, QStringLiteral("Object."), DarkBlue, true);
    label(IX + 30 * f + 10, IY - 40, QStringLiteral("Image."), Red, true);
    DrawCircle(0, OX, OY, 10, DarkBlue);
    DrawCircle(0, IX, IY, 10.0 * f, Red);
    label(122, 105, QStringLiteral("60"), DarkBlue);
    label(75, 150, QStringLiteral("80"), DarkBlue);

    // Each point of the object to its image, through the centre of
    // enlargement.
    const std::array<std::array<int, 2>, 8> points = {
        {{-30, -30}, {30, -30}, {-30, -20}, {30, -20}, {-20, 30}, {20, 30}, {0, -10}, {0, 10}}};
    for (const auto& [dx, dy] : points)
        DrawLine(2, OX + dx, OY + dy, -1, IX - dx * f, IY - dy * f, DarkYellow);

    DrawCommands(OX, OY, QStringLiteral("C1 BL30 BU30 R60 D10 L10 D50 L40 U50 L10 U10"));
    DrawCommands(IX, IY, QStringLiteral("c12 s") + QString::number(f)
                             + QStringLiteral("BL30 Bd30 R60 u10 L10 u50 L40 d50 L10 d10"));
    // The image's width under its base; at the smallest factor the line
    // down from its centre runs on past the base, and the width stands just
    // right of that line.
    label(IY + 30 * f < 200 ? IX + 3 : IX - 5, IY + 31 * f, number(60 * f), Red);
    label(IX + 21 * f, IY - 5 * f, number(80 * f), Red);

    DrawLine(2, OX, OY, -1, OX, 200, DarkCyan);
    DrawLine(2, IX, IY, -1, IX, 200, DarkCyan);

    // The centre of enlargement divides the 250 units between the centres
    // in the ratio 1 : f, so that d2 / d1 is the scale factor exactly.
    const double d1 = 250.0 / static_cast<double>(f + 1);
    const double d2 = 250 - d1;
    DrawLine(2, OX + d1, 100, -1, OX + d1, 200, DarkMagenta);
    DrawHorizontalDimension(OX, 200, roundHalfEven(d1 / 2 - 1), DarkYellow, QStringLiteral("d1"), -1, -1);
    // At the larger factors the image's left face comes down across the
    // middle of d2: its name then moves along the line to the nearest
    // place clear of the face, the circle and the projection lines.
    Figure image{{{{IX - 20.0 * f, IY - 30.0 * f}, {IX - 20.0 * f, IY + 20.0 * f}},
                  {{OX + d1, 100}, {OX + d1, 200}},
                  {{IX, IY}, {IX, 200}}},
                 {{{IX, IY}, 10.0 * f}}};
    for (const auto& [dx, dy] : points)
        image.lines.push_back({{OX + dx, OY + dy}, {IX - double(dx) * f, IY - double(dy) * f}});
    dimensionNamedClear(image, OX + d1, IX, 200, DarkYellow, QStringLiteral("d2"));
    label(20, 245, QStringLiteral("Distance d1 = ") + numberText(d1), DarkYellow);
    label(20, 260, QStringLiteral("Distance d2 = ") + numberText(d2), DarkYellow);

    label(50, 320, QStringLiteral("A negative scale factor results in an inverted"), DarkYellow, true);
    label(50, 335, QStringLiteral("image about a central point on the object."), DarkYellow, true);
    const int16_t x = fraction(50, 370, QStringLiteral("Scale factor"), DarkYellow, true, QStringLiteral("d2"),
                               QStringLiteral("d1"), true);
    fraction(x + 10, 370, QStringLiteral(" or "), DarkYellow, true, QStringLiteral("image size"),
             QStringLiteral("object size"), true);

    CalculationsPage page(*this, 148);
    calcFraction(10, 30, QStringLiteral("Scale factor = -"), false, numberText(d2), numberText(d1),
                 QStringLiteral(" = -") + number(f));
}
