#include "topics/maths/CircleAngles.h"
#include "topics/maths/TypedTexts.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedRows.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <QSizeF>
#include <array>
#include <span>
#include <tuple>
#include <vector>
#include <cmath>
#include <numbers>

using namespace worked;
using mensuration::areaText;
using mensuration::ExampleLine;
using mensuration::printExample;

namespace {

const QString Degree = QStringLiteral("\u00B0");
const QString Times = QStringLiteral(" \u00D7 ");
const QString Phi = QStringLiteral("\u00F8");
const QString Squared = QStringLiteral("\u00B2");
constexpr double Pi = mensuration::Pi;

// A number as the plain conversion writes it: a blank before a value that
// is not negative (" 55", " 3.141593").
QString plain(double value)
{
    return SignedShortText(value);
}

// An area worked in square centimetres as the result of a step: shown in
// square metres from 10000cm² up, it is first written in the centimetres the
// step works in (45996.06cm² = 4.60m²).
QString areaStep(double squareCentimetres)
{
    const QString text = areaText(squareCentimetres);
    const bool metres = text.endsWith(QStringLiteral("m\u00B2")) && !text.endsWith(QStringLiteral("cm\u00B2"))
                        && !text.endsWith(QStringLiteral("mm\u00B2"));
    return metres ? numberText(squareCentimetres) + QStringLiteral("cm\u00B2 = ") + text : text;
}
// The same as a step's result format.
QString areaStepText(double squareCentimetres)
{
    return areaStep(squareCentimetres);
}

// A number as the worked lines print it at the least: " 3.141593", " 55".
QString plainFigures(double value)
{
    return plain(value);
}

// A length worked in centimetres as the result of a step: shown in metres
// from 100cm up, it is first written in the centimetres the step works in
// (132cm = 1.32m).
QString lengthStep(double centimetres)
{
    const QString text = lengthText(centimetres);
    return text.endsWith(QStringLiteral("cm")) ? text : numberText(centimetres) + QStringLiteral("cm = ") + text;
}
// The same as a step's result format.
QString lengthStepText(double centimetres)
{
    return lengthStep(centimetres);
}

QString degrees(double value)
{
    return plain(value) + Degree;
}

// The point of a circle drawn about `centre` at an angle (degrees), in
// drawing units: the vertical drawing scale shortens its rise.
QPointF circlePoint(QPointF centre, double radius, double angle)
{
    return {centre.x() + radius * cosDegrees(angle), centre.y() - radius * sinDegrees(angle) / TextScaleY};
}

// An arc from one angle anticlockwise to another as short straight parts,
// for keeping labels clear of it.
std::vector<clearplace::Segment> arcSegments(QPointF centre, double radius, double from, double to)
{
    std::vector<clearplace::Segment> parts;
    for (double a = from; a < to; a += 5)
        parts.push_back({circlePoint(centre, radius, a), circlePoint(centre, radius, std::min(a + 5, to))});
    return parts;
}

QPointF rounded(QPointF point)
{
    return {roundHalfEven(point.x()), roundHalfEven(point.y())};
}

// An arc (or, with `sector`, the arc with its two radii) from one angle
// anticlockwise to another, in degrees.  An arc from exactly 0 degrees
// starts a ten-thousandth of a degree on, as a start of 0 would draw the
// whole circle; an arc of no length is not drawn.
void arc(double mode, QPointF centre, double radius, int32_t colour, double from, double to, bool sector = false)
{
    if (from == to)
        return;
    const double start = from == 0 ? 0.0001 : from;
    const double sign = sector ? -1 : 1;
    DrawCircle(mode, static_cast<double>(centre.x()), static_cast<double>(centre.y()), radius, colour,
               static_cast<double>(sign * start * RadiansPerDegree), static_cast<double>(sign * to * RadiansPerDegree));
}

// A sector filled in a palette colour (a pie), from one angle to another.
void filledSector(QPointF centre, double radius, int32_t colour, double from, double to)
{
    if (from == to)
        return;
    const double start = from == 0 ? 0.0001 : from;
    DrawFilledCircle(0, static_cast<double>(centre.x()), static_cast<double>(centre.y()), radius, colour, colour,
                     PictureBox::FillSolid, static_cast<double>(-start * RadiansPerDegree),
                     static_cast<double>(-to * RadiansPerDegree));
}

void line(QPointF from, QPointF to, int32_t colour, Int16 style = 0)
{
    DrawLine(style, static_cast<double>(from.x()), static_cast<double>(from.y()), -1, static_cast<double>(to.x()),
             static_cast<double>(to.y()), colour);
}

// A radius drawn from the centre at an angle; its end on the circle.
QPointF radiusLine(QPointF centre, double radius, double angle, int32_t colour, Int16 style = 0, bool head = false)
{
    DrawLineAtAngle(style, centre.x(), centre.y(), roundHalfEven(radius), static_cast<double>(angle), colour,
                    head ? -1 : 0);
    return circlePoint(centre, roundHalfEven(radius), angle);
}

// The four direction marks around a circle.
void compassMarks(QPoint at0, QPoint at90, QPoint at180, QPoint at270, int32_t colour)
{
    label(at0.x(), at0.y(), QStringLiteral("0") + Degree, colour);
    label(at90.x(), at90.y(), QStringLiteral("90") + Degree, colour);
    label(at180.x(), at180.y(), QStringLiteral("180") + Degree, colour);
    label(at270.x(), at270.y(), QStringLiteral("270") + Degree, colour);
}

// What an angle is called, by its size.
QString angleKind(double angle)
{
    if (angle > 180)
        return QStringLiteral("reflex.");
    if (angle == 180)
        return QStringLiteral("a straight angle.");
    if (angle > 90)
        return QStringLiteral("obtuse.");
    if (angle == 90)
        return QStringLiteral("a right angle.");
    return QStringLiteral("acute.");
}

// The texts of a table printed bold at size code 8.
struct Line {
    int16_t x, y;
    QString text;
    int32_t colour;
};

void boldLines(std::span<const Line> lines)
{
    for (const Line& l : lines)
        label(l.x, l.y, l.text, l.colour, true);
}

void boldLines(std::initializer_list<Line> lines)
{
    boldLines(std::span(lines.begin(), lines.size()));
}

constexpr QPointF TheoremCentre(500, 135);

// A text's width and height in drawing units as label prints it.
QSizeF textSize(const QString& text, bool bold)
{
    const double width = MarkupWidth(text, TextSize, bold).value_or(0);
    double height = 12;
    if (CurrentPicture && SetTextFont(TextSize, bold))
        height = CurrentPicture->textHeight(text) / TextScaleY;
    return {width, height};
}

// A name beside a circle at an angle: its box stands just outside the
// circle of the radius, on the side the angle points to, so that the
// circle never runs through it.
// Where labelOutside puts the top left of a text of the size.
QPointF outsidePlace(QPointF centre, double radius, double angle, QSizeF size)
{
    const QPointF at = circlePoint(centre, radius + 4, angle);
    const double c = cosDegrees(angle);
    const double s = sinDegrees(angle);
    double x = c >= 0 ? at.x() : at.x() - size.width();
    double y = s >= 0 ? at.y() - size.height() : at.y();
    // Centred on the angle only straight across or straight up and down,
    // clear of the direction marks beside the circle.
    if (std::fabs(s) < 0.3)
        y = at.y() - size.height() / 2;
    else if (std::fabs(c) < 0.05)
        x = at.x() - size.width() / 2;
    return {x, y};
}

// Returns the box the text takes.
QRectF labelOutside(QPointF centre, double radius, double angle, const QString& text, int32_t colour, bool bold)
{
    const QSizeF size = textSize(text, bold);
    const QPointF at = outsidePlace(centre, radius, angle, size);
    label(roundHalfEven(at.x()), roundHalfEven(at.y()), text, colour, bold);
    return {at, size};
}

// The top left of a text of the size beside an arc from a to b degrees of
// radius r: outside the arc's middle, or further along the arc, or further
// out, at the first place clear of what the figure has taken.
QPointF besideArc(QPointF centre, double r, double a, double b, QSizeF size, const clearplace::Figure& taken)
{
    const double middle = a + (b - a) / 2.0;
    const QPointF half(size.width() / 2, size.height() / 2);
    std::vector<QPointF> centres;
    for (double beyond : {0.0, 0.2 * r, 0.4 * r})
        for (double offset = 0; offset <= (b - a) / 2; offset += 5)
            for (double angle : {middle + offset, middle - offset})
                centres.push_back(outsidePlace(centre, r + beyond, angle, size) + half);
    return clearplace::firstClear(taken, centres, size) - half;
}

// A text centred on a point.
void labelCentred(QPointF at, const QString& text, int32_t colour, bool bold = false)
{
    const QSizeF size = textSize(text, bold);
    label(roundHalfEven(at.x() - size.width() / 2), roundHalfEven(at.y() - size.height() / 2), text, colour, bold);
}

// The four direction marks around a circle, each at its usual place when
// the figure leaves it clear, else at the nearest clear place about the
// circle on its side.
void compassMarksClear(QPointF centre, const clearplace::Figure& figure, const std::array<QPoint, 4>& usual,
                       int32_t colour)
{
    const QRectF within(2, 2, 697, 401);
    // Each mark keeps clear of the marks placed before it too.
    clearplace::Figure marked = figure;
    for (std::size_t i = 0; i < usual.size(); ++i) {
        const QString text = QString::number(90 * i) + Degree;
        const QSizeF size = textSize(text, false);
        const QSizeF clearance = size + QSizeF(4, 2);
        std::vector<QPointF> candidates{QPointF(usual[i]) + QPointF(size.width() / 2, size.height() / 2)};
        const double direction = 90.0 * static_cast<double>(i);
        for (const double distance : {118.0, 130.0, 145.0})
            for (double turn = 0; turn <= 60; turn += 5)
                for (const double side : {1.0, -1.0})
                    candidates.push_back(circlePoint(centre, distance, direction + side * turn));
        const QPointF at = clearplace::firstClear(marked, candidates, clearance, within);
        marked.taken.push_back(clearplace::boxAbout(at, size));
        labelCentred(at, text, colour);
    }
}

// The four direction marks about a circle, each at its usual place unless a
// name beside the circle stands there.
// The circle is kept clear as the ring it is drawn as (its rise shortened by
// the vertical drawing scale), with the lines given.
void compassMarksBeside(QPointF centre, double radius, std::initializer_list<QRectF> names,
                        std::initializer_list<clearplace::Segment> lines, const std::array<QPoint, 4>& usual,
                        int32_t colour)
{
    clearplace::Figure figure{lines};
    for (int step = 0; step < 72; ++step)
        figure.lines.push_back(
            {circlePoint(centre, radius + 2, 5.0 * step), circlePoint(centre, radius + 2, 5.0 * (step + 1))});
    for (const QRectF& name : names)
        figure.taken.push_back(name.adjusted(-2, -2, 2, 2));
    compassMarksClear(centre, figure, usual, colour);
}

} // namespace

void CircleAngles::drawSubTopic(int subTopic)
{
    setCaption(subTopicCaption());
    // A redraw that only lays the window out shows the same example.
    if (redrawAnswersAction())
        pickExample(subTopic);
    switch (subTopic) {
    case 0: DrawRadiusOfCircle(); break;
    case 1: DrawCircleArea(); break;
    case 2: DrawChordOfCircle(); break;
    case 3: DrawTangentOfCircle(); break;
    case 4: DrawArcOfCircle(); break;
    case 5: DrawLengthOfArc(); break;
    case 6: DrawSegmentOfCircle(); break;
    case 7: DrawAreaOfSegment(); break;
    case 8: DrawSectorArea(); break;
    case 9: DrawCircleTheorem(); break;
    case 10: DrawCircumferenceAngle(); break;
    case 11: DrawSubtendedAngle(); break;
    case 12: DrawCyclicQuadrilaterals(); break;
    default: break;
    }
}

// ---- Radius, area, chord and tangent ----------------------------------------------

void CircleAngles::DrawRadiusOfCircle()
{
    const QPointF centre(500, 150);
    DrawFilledCircle(0, 500, 150, 100, Blue, Blue);
    radiusLine(centre, 100, LineDirection, Green, 0, true);
    radiusLine(centre, 100, LineDirection + 180, Green, 0, true);
    radiusLine(centre, 100, LineDirection + 30, Red, 0, true);
    const double radius = CircleDiameter / 2;
    boldLines({{50, 40, QStringLiteral("Diameter = ") + typedtext::length(CircleDiameter), DarkGreen},
               {50, 60, QStringLiteral("Radius = ") + lengthText(radius), Red},
               {20, 255, QStringLiteral("Diameter is a line drawn across a circle"), DarkYellow},
               {20, 270, QStringLiteral("which passes through the centre."), DarkYellow}});
    fraction(20, 295, QStringLiteral("Radius"), Red, true, QStringLiteral("Diameter"), QStringLiteral("2"), true);
    printExample({{20, 140, "Example.", true},
                  {20, 160, "Diameter (d) = 25m"},
                  {20, 185, "Equation Editor.", true},
                  {20, 205, "d / 2"}});

    const StepTexts radiusStep = step({typedTrue(CircleDiameter), 2.0}, [](const double* v) { return v[0] / v[1]; },
                                      typedValue(CircleDiameter) / 2, lengthStepText);
    CalculationsPage page(*this, 148);
    calcFraction(10, 25, QStringLiteral("Radius"), true, radiusStep.operands[0], radiusStep.operands[1],
                 radiusStep.tail());
}

void CircleAngles::DrawCircleArea()
{
    const QPointF centre(500, 125);
    DrawFilledCircle(0, 500, 125, 100, DarkBlue, DarkBlue);
    radiusLine(centre, 100, LineDirection, Red, 0, true);
    radiusLine(centre, 100, LineDirection + 180, Red, 0, true);
    const QString diameter = mensuration::lengthResult(singleResult(2.0 * CircleRadius));
    const WorkedResult area = productResult(static_cast<double>(CircleRadius) * CircleRadius, Pi);
    boldLines({{50, 40, QStringLiteral("Radius = ") + typedtext::length(CircleRadius), Blue},
               {50, 60, QStringLiteral("Diameter = ") + diameter, Red},
               {50, 80, QStringLiteral("pi = ") + plain(Pi), DarkGreen},
               {50, 100, QStringLiteral("Area = ") + mensuration::areaResult(area), DarkYellow},
               {20, 235, QStringLiteral("Radius is the distance from the circle centre"), Blue},
               {20, 250, QStringLiteral("to any point on the circumference."), Blue},
               {20, 265, QStringLiteral("Diameter is a line across circle which passes"), Red},
               {20, 280, QStringLiteral("through the centre."), Red},
               {20, 295,
                QStringLiteral("Area = pi") + Times + QStringLiteral("r") + Squared + QStringLiteral("  or pi")
                    + Times + QStringLiteral("(d") + Times + QStringLiteral(".5)") + Squared,
                DarkYellow}});
    printExample({{420, 225, "Example.", true},
                  {420, 245, "Radius (x) = 23cm"},
                  {420, 260, "Equation Editor.", true},
                  {420, 280, "pi (a) = 3.142"},
                  {420, 295, "a \u00D7 x ^2"}});

    // Worked from the true pi and the typed radius, pi printed with the
    // figures the printed area needs.
    const double r = CircleRadius;
    const StepTexts s = step({{std::numbers::pi, plainFigures}, typed(r, plainFigures), typed(r, plainFigures)},
                             [](const double* v) { return v[0] * v[1] * v[2]; }, std::numbers::pi * r * r,
                             areaStepText);
    CalculationsPage page(*this, 148);
    // Long values print the whole row smaller rather than run past the page.
    calcTextAndValue(10, 25, QStringLiteral("Area = ") + s.operands[0] + Times + s.operands[1] + Times + s.operands[2],
                     QStringLiteral(" = ") + s.result);
}

void CircleAngles::DrawChordOfCircle()
{
    const QPointF centre(500, 150);
    label(20, 30, QStringLiteral("Radius  = ") + typedtext::length(ChordRadius), Red, true);
    DrawFilledCircle(0, 500, 150, 100, DarkCyan, DarkCyan);
    const QPointF p1 = radiusLine(centre, 100, ChordAngle, Cyan, 2);
    const QPointF p2 = radiusLine(centre, 100, 0, Cyan, 2);
    line(p1, p2, Magenta, 12);
    label(20, 50, QStringLiteral("angle ") + Phi + QStringLiteral(" = ") + typedtext::angle(ChordAngle), Blue, true);
    const WorkedResult chordLength = singleResult(chordOf(ChordRadius, ChordAngle));
    const QString chord = mensuration::lengthResult(chordLength);
    label(20, 230, QStringLiteral("Length of chord = ") + chord, DarkMagenta, true);
    // The angle symbol just inside the centre, towards the chord's far side.
    const QPointF symbol = rounded(radiusLine(centre, 5, PositionC, DarkCyan));
    label(symbol.x(), symbol.y(), Phi, Cyan);

    const int16_t ruleX = label(20, 265, QStringLiteral("Length of Chord = Sin("), DarkMagenta, true);
    const int16_t ruleEnd = fraction(ruleX - 1, 265, QString(), DarkMagenta, false, Phi, QStringLiteral("2"), true);
    label(ruleEnd + 5, 265, QStringLiteral(")") + Times + QStringLiteral("Radius") + Times + QStringLiteral("2"),
          DarkMagenta, true);
    boldLines({{20, 285, QStringLiteral("A line drawn across any two points of a circle, the"), DarkYellow},
               {20, 300, QStringLiteral("length of which is usually less than the diameter."), DarkYellow}});
    printExample({{20, 110, "Example.", true},
                  {20, 130, "Radius (a) = 1.5cm"},
                  {20, 145, "angle (b) = 42.5\u00B0"},
                  {20, 160, "Equation Editor.", true},
                  {20, 180, "Sin((b / 57.3) / 2 ) \u00D7 a \u00D7 2"}});

    // The chord worked from the angle and radius as typed, in full.
    const double radius = typedValue(ChordRadius);
    const double angle = typedValue(ChordAngle);
    const StepTexts chordStep =
        step({typedTrue(ChordAngle), typedTrue(ChordRadius)},
             [](const double* v) { return sinDegrees(v[0] / 2) * v[1] * 2; },
             {chordLength, sinDegrees(angle / 2) * radius * 2}, lengthStepText);
    CalculationsPage page(*this, 148);
    // The whole row a size or two smaller where long values would carry it
    // past the page.
    calcFraction(10, 25, QStringLiteral("Length of Chord = Sin("), false, chordStep.operands[0], QStringLiteral("2"),
                 QStringLiteral(") \u00D7 ") + chordStep.operands[1] + QStringLiteral(" \u00D7 2") + chordStep.tail());
}

void CircleAngles::DrawTangentOfCircle()
{
    constexpr double R = 100;
    const QPointF centre(450, 140);
    // The direction marks stand clear of the radius and the tangent, which
    // may point anywhere, and of the circle as it is drawn.
    const QPointF contact = rounded(circlePoint(centre, R, ContactAngle));
    compassMarksBeside(centre, R, {},
                       {{centre, contact},
                        {contact, circlePoint(contact, R, ContactAngle + 90)},
                        {contact, circlePoint(contact, R, ContactAngle - 90)}},
                       {{{560, 130}, {440, 40}, {315, 125}, {440, 230}}}, DarkMagenta);
    DrawFilledCircle(0, 450, 140, R, Black, Cyan);
    label(20, 50, QStringLiteral("Contact point. ") + degrees(ContactAngle), Red, true);
    radiusLine(centre, R, ContactAngle, Blue, 12);
    radiusLine(contact, R, ContactAngle + 90, Red, 12);
    radiusLine(contact, R, ContactAngle - 90, Red, 12);
    boldLines({{20, 260, QStringLiteral("A line drawn which touches one point on the circle."), Red},
               {20, 275, QStringLiteral("A line drawn at 90") + Degree + QStringLiteral(" will pass through the centre"),
                Blue},
               {20, 290, QStringLiteral("of the circle."), Blue}});
    // Nothing is worked out here.
    CalculationsPage page(*this, 148);
}

// ---- Arcs -------------------------------------------------------------------------

void CircleAngles::DrawArcOfCircle()
{
    const QPointF centre(450, 140);
    compassMarks({560, 130}, {440, 45}, {320, 125}, {440, 223}, DarkMagenta);
    const double minor = Example.end - Example.start;
    boldLines({{20, 50, QStringLiteral("Minor arc angle ") + degrees(minor), Red},
               {20, 70, QStringLiteral("Major arc angle ") + degrees(360 - minor), DarkGreen}});
    DrawCircle(-2, 450, 140, 100, Cyan);
    arc(2, centre, 100, DarkBlue, Example.start, Example.end, true);
    DrawCircle(13, 450, 140, 100, DarkGreen);
    arc(13, centre, 100, Red, Example.start, Example.end);
    boldLines({{20, 245, QStringLiteral("Minor arc is less than 180") + Degree, Red},
               {20, 260, QStringLiteral("Major arc is greater than 180") + Degree, DarkGreen},
               {20, 275, QStringLiteral("Minor arc + Major arc = 360") + Degree, DarkYellow},
               {20, 290, QStringLiteral("Semi circle is an arc of 180") + Degree, DarkYellow}});
    CalculationsPage page(*this, 148);
}

void CircleAngles::DrawLengthOfArc()
{
    const QPointF centre(450, 150);
    const double radius = Example.radius;
    DrawCircle(12, 450, 150, radius, DarkCyan);
    const double theta = std::floor(Example.end - Example.start);
    boldLines({{20, 50, QStringLiteral("Arc angle ") + Phi + QStringLiteral(" = ") + angleDegreesText(theta), Blue},
               {20, 75, QStringLiteral("Radius. = ") + lengthText(radius), DarkMagenta}});
    arc(2, centre, radius, Red, Example.start, Example.end, true);
    arc(12, centre, radius, Red, Example.start, Example.end);
    // The angle symbol inside the sector, clear of its radii; beyond the
    // arc when the sector is too narrow for it.
    const double middle = (Example.start + Example.end) / 2.0;
    if (Example.end - Example.start >= 40)
        labelCentred(circlePoint(centre, 25, middle), Phi, Red);
    else
        labelOutside(centre, radius + 4, middle, Phi, Red, false);
    const double circumference = 2 * Pi * radius;
    const double length = theta / 360 * 2 * Pi * radius;
    boldLines({{20, 100, QStringLiteral("Circumference = ") + lengthText(circumference), DarkCyan},
               {20, 120, QStringLiteral("Arc length = ") + lengthText(length), Red},
               {20, 260,
                QStringLiteral("Circumference = 2") + Times + QStringLiteral("pi") + Times
                    + QStringLiteral("r. where r is the radius."),
                DarkCyan}});
    const int16_t end = fraction(20, 290, QStringLiteral("Arc Length"), Red, true, QStringLiteral("angle ") + Phi,
                                 QStringLiteral("360"), true);
    label(end + 10, 290, QStringLiteral("\u00D7 2") + Times + QStringLiteral("pi") + Times + QStringLiteral("r"), Red,
          true);

    // Worked with pi in full, printed with the figures the length needs.
    const StepTexts arcStep =
        step({typed(theta), 360.0, {std::numbers::pi, plainFigures}, typed(radius)},
             [](const double* v) { return v[0] / v[1] * 2 * v[2] * v[3]; },
             theta / 360.0 * 2 * std::numbers::pi * radius, lengthStepText);
    CalculationsPage page(*this, 148);
    calcFraction(10, 30, QStringLiteral("Arc length"), true, arcStep.operands[0], arcStep.operands[1],
                 QStringLiteral("\u00D7 2 \u00D7 ") + arcStep.operands[2] + Times + arcStep.operands[3]
                     + arcStep.tail());
}

// ---- Segments and sectors ---------------------------------------------------------

void CircleAngles::DrawSegmentOfCircle()
{
    const QPointF centre(450, 150);
    const double r = Example.radius;
    const double a = Example.start;
    const double b = Example.end;
    const QRectF letterA = labelOutside(centre, roundHalfEven(1.1 * r), a, QStringLiteral("A"), DarkBlue, true);
    const QRectF letterB = labelOutside(centre, roundHalfEven(1.15 * r), b, QStringLiteral("B"), DarkBlue, true);
    DrawCircle(-2, 450, 150, r, DarkCyan);
    const QPointF pointA = circlePoint(centre, roundHalfEven(r), a);
    const QPointF pointB = circlePoint(centre, roundHalfEven(r), b);
    line(pointA, pointB, White, 12);
    arc(0, centre, r, DarkGreen, a, b);
    // The major segment is named inside it, across the centre from the
    // chord; the minor one, too thin for its name, beside its arc.
    const double middle = a + (b - a) / 2.0;
    labelCentred(circlePoint(centre, 0.35 * r, middle + 180), QStringLiteral("Major segment "), Green, true);
    // The two angles printed add up to the whole turn.
    const double minorAngle = std::floor(b - a);
    const Line notes[] = {{20, 50, QStringLiteral("Minor segment angle ") + degrees(minorAngle), Red},
                          {20, 75, QStringLiteral("Major segment angle ") + degrees(360 - minorAngle), DarkGreen},
                          {20, 245, QStringLiteral("Minor segment is an area enclosed"), Red},
                          {20, 260, QStringLiteral("by a minor arc and a chord."), Red},
                          {20, 275, QStringLiteral("Major segment is the remainder of the circle area."), DarkGreen},
                          {20, 290, QStringLiteral("Major + minor segments = total circle area."), DarkYellow}};
    // The minor segment's name stands clear of the letters and the notes.
    clearplace::Figure taken;
    for (const QRectF& box : {letterA, letterB})
        taken.taken.push_back(box.adjusted(-3, -3, 3, 3));
    for (const Line& note : notes)
        taken.taken.push_back(QRectF(QPointF(note.x, note.y), textSize(note.text, true)).adjusted(-3, -3, 3, 3));
    const QString minorName = QStringLiteral("Minor segment ");
    const QPointF minorAt = besideArc(centre, r, a, b, textSize(minorName, true), taken);
    label(roundHalfEven(minorAt.x()), roundHalfEven(minorAt.y()), minorName, Red, true);
    boldLines(notes);
    CalculationsPage page(*this, 148);
}

void CircleAngles::DrawAreaOfSegment()
{
    const QPointF centre(450, 150);
    const double radius = Example.radius;
    DrawFilledCircle(0, 450, 150, radius, LightGrey, LightGrey);
    filledSector(centre, radius, DarkCyan, Example.start, Example.end);
    const QPointF pointA = radiusLine(centre, radius, Example.start, DarkCyan, 13);
    const QPointF pointB = radiusLine(centre, radius, Example.end, DarkCyan, 13);
    line(pointA, pointB, DarkRed, 13);

    // The worked example in whole centimetres and degrees.
    const double angle = std::floor(Example.end - Example.start);
    const double r = std::floor(radius / 10);
    const SegmentAreas areas = segmentAreas(r, angle);
    boldLines({{20, 25, QStringLiteral("Radius.") + plain(r) + QStringLiteral("cm."), DarkRed},
               {20, 50, QStringLiteral("Minor Segment angle ") + Phi + QStringLiteral(" = ") + degrees(angle), Red},
               {20, 75, QStringLiteral("Sector Area = ") + areaText(areas.sector), DarkCyan},
               {20, 100, QStringLiteral("Triangle Area = ") + areaText(areas.triangle), DarkRed},
               {20, 125, QStringLiteral("Segment Area = ") + areaText(areas.segment), DarkBlue},
               {20, 215, QStringLiteral("a. Calculate minor sector area."), DarkCyan},
               {20, 235, QStringLiteral("b. Find area of isosceles triangle."), DarkRed},
               {20, 255, QStringLiteral("c. Subtract triangle area from minor sector area."), DarkYellow},
               {20, 300,
                QStringLiteral("Triangle area = Sin(") + Phi + QStringLiteral(")") + Times + QStringLiteral(".5")
                    + Times + QStringLiteral("r") + Squared,
                DarkRed}});
    const int16_t end =
        fraction(20, 275, QStringLiteral("Sector Area "), DarkCyan, true, Phi, QStringLiteral("360"), true);
    label(end + 1, 275, QStringLiteral("\u00D7 pi") + Times + QStringLiteral("r") + Squared, DarkCyan, true);

    CalculationsPage page(*this, 167);
    calcFraction(10, 30, QStringLiteral("Sector Area "), true, ShortText(angle), QStringLiteral("360"),
                 QStringLiteral(" \u00D7 pi") + Times + plain(r) + Squared + QStringLiteral(" = ")
                     + areaStep(areas.sector));
    calcText(10, 60, QStringLiteral("Triangle Area = Sin (") + plain(angle) + QStringLiteral(")") + Times
                         + QStringLiteral(".5") + Times + plain(r) + Squared + QStringLiteral(" = ")
                         + areaStep(areas.triangle));
    calcText(10, 90, QStringLiteral("Segment Area = ") + plain(areas.sector) + QStringLiteral(" - ")
                         + plain(areas.triangle) + QStringLiteral(" = ") + areaStep(areas.segment));
}

void CircleAngles::DrawSectorArea()
{
    // Further right than the other circles: the widest circle stays clear
    // of the long texts on its left.
    const QPointF centre(540, 150);
    const double r = Example.radius;
    DrawFilledCircle(0, 540, 150, r, Green, Green);
    filledSector(centre, r, Red, Example.start, Example.end);
    const double angle = Example.end - Example.start;
    // The areas are worked from the radius and angle as the worked lines
    // print them, so that the printed figures give the printed areas.
    // The drawn angle is a random draw: it is given to five decimal places
    // (40.79703), and the minor and major angles then print in full.
    const double shownAngle = std::round(angle * 1e5) / 1e5;
    const double radius = ShortText(r).toDouble();
    const double squared = std::pow(radius, 2);
    const double total = static_cast<double>(squared * Pi);
    const double sector = static_cast<double>(squared * (shownAngle / 360.0 * Pi));
    // The two angles printed add up to the whole turn: the minor one is the
    // angle the area is worked from, as the page prints it.
    const double minorAngle = shownAngle;
    // The picture's radius has the figures that give both its areas by its
    // rule "pi × r²" (1.445m, where 1.45m gives 6.61m² for 6.56m²).
    const StepTexts totalStep =
        step({Operand(radius, lengthText)}, [](const double* v) { return v[0] * v[0] * Pi; }, total, areaText);
    const StepTexts sectorStep = step({typed(shownAngle), Operand(radius, lengthText)},
                                      [](const double* v) { return v[1] * v[1] * (v[0] / 360.0 * Pi); }, sector,
                                      areaText);
    const QString radiusText = significantFigures(sectorStep.operands[1]) > significantFigures(totalStep.operands[0])
                                   ? sectorStep.operands[1]
                                   : totalStep.operands[0];
    boldLines({{20, 30, QStringLiteral("Radius.") + radiusText, DarkBlue},
               {20, 50, QStringLiteral("Minor sector angle ") + degrees(minorAngle), Red},
               {20, 70, QStringLiteral("Major sector angle ") + degrees(360 - minorAngle), DarkGreen},
               {20, 90, QStringLiteral("Total Circle Area = ") + areaText(total), DarkGrey},
               {20, 110, QStringLiteral("Sector Area = ") + areaText(sector), Red},
               {20, 220, QStringLiteral("Minor sector, area enclosed from the centre to minor arc."), Red},
               {20, 235, QStringLiteral("Major sector is the remainder of the circle area."), DarkGreen},
               {20, 250, QStringLiteral("Major + minor sectors = total circle area."), DarkGrey},
               {20, 270, QStringLiteral("Total circle area = pi") + Times + QStringLiteral("r") + Squared, DarkGrey}});
    const int16_t end = fraction(20, 290, QStringLiteral("Sector Area"), Red, true, Phi, QStringLiteral("360"), true);
    label(end + 10, 290, QStringLiteral("\u00D7 pi") + Times + QStringLiteral("r") + Squared, Red, true);

    CalculationsPage page(*this, 250);
    calcText(10, 25, QStringLiteral("Total Circle Area = pi \u00D7") + plain(r) + Squared
                         + QStringLiteral(" = ") + areaStep(total));
    calcFraction(10, 60, QStringLiteral("Sector Area"), true, ShortText(shownAngle), QStringLiteral("360"),
                 QStringLiteral(" \u00D7 pi") + Times + plain(r) + Squared + QStringLiteral(" = ")
                     + areaStep(sector));
}

// ---- Circle theorems --------------------------------------------------------------

void CircleAngles::DrawCircleTheorem()
{
    const double a = AngleA;
    // The rest of the right angle from the angle as typed (87.92, not the
    // single nearest it).
    const double trueRest = 90 - TypedDecimal(a);
    const double rest = static_cast<double>(worked::shownValue(trueRest, [](double v) { return degrees(v); }));
    DrawCircle(-2, 500, 135, 100, Yellow);
    DrawCircle(0, 500, 135, 100, Black);
    DrawLine(0, 400, 60, 0, 0, 150, DarkYellow);
    label(385, 45, QStringLiteral("A"), DarkYellow, true);
    label(385, 205, QStringLiteral("B"), DarkYellow, true);
    DrawLine(0, 400, 135, 0, 200, 0, DarkBlue);
    // A chord of 200 cos a at angle a from one end of the diameter ends on
    // the circle: the apex P.
    const QPointF left(400, 135), right(600, 135);
    const double chord = static_cast<double>(cosDegrees(a) * 200);
    const QPointF apex = radiusLine(left, chord, a, DarkBlue);
    line(apex, right, DarkBlue);
    // The angle marks; the mark of a starts at 1 degree when there is room.
    arc(0, left, 30, Red, a > 1 ? 1 : 0, a);
    arc(0, right, 30, DarkMagenta, 180 - rest, 180);
    arc(0, apex, 30, Blue, a + 180.0, a + 270.0);
    arc(0, left, 30, DarkCyan, a, 90);
    boldLines({{20, 50, QStringLiteral("angle a = ") + typedtext::angle(a), Red},
               {20, 75, QStringLiteral("angle b = 90") + Degree, Blue},
               {20, 100, QStringLiteral("angle c = ") + degrees(rest), DarkMagenta},
               {20, 125, QStringLiteral("angle = 'a = ") + degrees(rest), DarkCyan}});
    // Each angle is named inside it when it is wide enough, else below the
    // diameter; b outside the circle at the apex.
    // Inside, on its bisector at the first place clear of the triangle's
    // sides and the tangent.
    clearplace::Figure triangle{{{left, apex}, {apex, right}, {left, right}, {{400, 60}, {400, 210}}}};
    for (const auto& [vertex, from, to] : {std::tuple{left, 0.0, static_cast<double>(a)},
                                           std::tuple{right, 180.0 - rest, 180.0},
                                           std::tuple{apex, a + 180.0, a + 270.0},
                                           std::tuple{left, static_cast<double>(a), 90.0}})
        for (const clearplace::Segment& part : arcSegments(vertex, 30, from, to))
            triangle.lines.push_back(part);
    auto nameAngle = [&triangle](QPointF vertex, double from, double to, const QString& name, int32_t colour,
                                 QPointF below) {
        if (to - from >= 25) {
            // Below the diameter where the marks fill the angle.
            const QSizeF size = textSize(name, false);
            std::vector<QPointF> centres;
            for (const double out : {48.0, 40.0, 56.0, 64.0, 72.0, 84.0})
                centres.push_back(circlePoint(vertex, out, (from + to) / 2));
            centres.push_back(below + QPointF(size.width() / 2, size.height() / 2));
            labelCentred(clearplace::firstClear(triangle, centres, size), name, colour);
        } else
            label(below.x(), below.y(), name, colour);
    };
    nameAngle(left, 0, a, QStringLiteral("a") + Degree, Red, {410, 138});
    // b outside the circle beside the apex, or further round or out where
    // the tangent or a corner's letter stands there.
    const QRectF bName = [&] {
        const QString name = QStringLiteral("b") + Degree;
        const QSizeF size = textSize(name, false);
        clearplace::Figure outside = triangle;
        for (int step = 0; step < 72; ++step)
            outside.lines.push_back(
                {circlePoint(TheoremCentre, 102, 5.0 * step), circlePoint(TheoremCentre, 102, 5.0 * (step + 1))});
        for (const auto& [x, y, letter] : {std::tuple{385.0, 45.0, "A"}, std::tuple{385.0, 205.0, "B"}})
            outside.taken.push_back(QRectF(QPointF(x, y), textSize(QString::fromLatin1(letter), true)));
        const QPointF at = besideArc(TheoremCentre, 100, 2.0 * a - 30, 2.0 * a + 30, size, outside);
        label(roundHalfEven(at.x()), roundHalfEven(at.y()), name, Blue);
        return QRectF(at, size);
    }();
    nameAngle(right, 180 - rest, 180, QStringLiteral("c") + Degree, DarkMagenta, {578, 138});
    // 'a left of the tangent, moved up it where b's name stands there (an
    // apex near A).
    {
        const QString name = QStringLiteral("'a") + Degree;
        const QSizeF size = textSize(name, false);
        const QPointF half(size.width() / 2, size.height() / 2);
        std::vector<QPointF> centres;
        for (const double y : {120.0, 104.0, 88.0, 72.0})
            centres.push_back(QPointF(380, y) + half);
        const clearplace::Figure named{{}, {}, {bName.adjusted(-1, -1, 1, 1)}};
        const QPointF at = clearplace::firstClear(named, centres, size) - half;
        label(roundHalfEven(at.x()), roundHalfEven(at.y()), name, DarkCyan);
    }
    boldLines({{20, 245, QStringLiteral("The angles formed from a triangle drawn within a circle."), DarkYellow},
               {20, 260, QStringLiteral("The diameter of the circle is the triangle hypotenuse."), DarkBlue},
               {20, 275, QStringLiteral("Angle b always 90") + Degree, Blue},
               {20, 290, QStringLiteral("Angle a can be found from line A - B (tangent)"), Red},
               {20, 305, QStringLiteral("drawn 90") + Degree + QStringLiteral(" to hypotenuse (diameter)."), Red}});

    CalculationsPage page(*this, 148);
    // Worked from the angle as typed: 90 - 87.92 is 2.08, not the single's 2.080002.
    const worked::StepTexts restStep = worked::step(
        {worked::typed(a, plain)}, [](const double* v) { return 90 - v[0]; }, trueRest,
        [](double v) { return degrees(v); });
    calcText(10, 25, QStringLiteral("angle 'a = 90 - ") + restStep.operands[0] + QStringLiteral(" = ") + restStep.result);
}

CircleAngles::Chords CircleAngles::drawAngleChords(double radius, int32_t vertexColour, int32_t radiusColour) const
{
    Chords c;
    c.vertex = radiusLine(TheoremCentre, radius, 0, vertexColour);
    c.start = circlePoint(TheoremCentre, radius, startAngle());
    if (radiusColour >= 0)
        radiusLine(TheoremCentre, radius, startAngle(), radiusColour);
    c.startName = labelOutside(TheoremCentre, radius, startAngle(), QStringLiteral("Start angle."), DarkRed, false);
    line(c.vertex, c.start, DarkRed);
    c.end = circlePoint(TheoremCentre, radius, endAngle());
    if (radiusColour >= 0)
        radiusLine(TheoremCentre, radius, endAngle(), radiusColour);
    // The end's name beside its point, or further round or out where the
    // start's name already stands there.
    {
        const QString name = QStringLiteral("End angle.");
        const QSizeF size = textSize(name, false);
        const QPointF half(size.width() / 2, size.height() / 2);
        std::vector<QPointF> centres;
        for (const double beyond : {0.0, 14.0, 28.0})
            for (const double turn : {0.0, 8.0, -8.0, 16.0, -16.0, 24.0, -24.0})
                centres.push_back(outsidePlace(TheoremCentre, radius + beyond, endAngle() + turn, size) + half);
        const clearplace::Figure named{{}, {}, {c.startName.adjusted(-1, -1, 1, 1)}};
        const QPointF at = clearplace::firstClear(named, centres, size) - half;
        label(roundHalfEven(at.x()), roundHalfEven(at.y()), name, DarkGreen);
        c.endName = {at, size};
    }
    line(c.vertex, c.end, DarkRed);
    return c;
}

// Half the angle between the typed end and start, worked from the decimals
// typed (50 and 48.1 give 0.95, not the singles' 0.9500008).
double CircleAngles::circumferenceAngle() const
{
    return static_cast<double>((worked::typedValue(endAngle()) - worked::typedValue(startAngle())) / 2);
}

namespace {

// The step (end - start) / 2 from the decimals typed, its result rounded
// from the true half (142.44925 prints 142.4493, not the single's 142.4492).
worked::StepTexts halfAngleStep(double start, double end)
{
    return worked::step({worked::typedTrue(end, plain), worked::typedTrue(start, plain)},
                        [](const double* v) { return (v[0] - v[1]) / 2; },
                        (worked::typedValue(end) - worked::typedValue(start)) / 2, degrees);
}

} // namespace

void CircleAngles::circumferenceAngleWorking() const
{
    const worked::StepTexts half = halfAngleStep(startAngle(), endAngle());
    calcFraction(10, 25, QStringLiteral("Circumference angle"), true,
                 half.operands[0] + QStringLiteral(" - ") + half.operands[1], QStringLiteral("2"),
                 QStringLiteral(" = ") + half.result);
}

void CircleAngles::DrawCircumferenceAngle()
{
    const double s = startAngle();
    const double t = endAngle();
    DrawFilledCircle(0, 500, 135, 115, Black, Green);
    const double l = 115 * 1.05 / TextScaleY;
    DrawLine(0, static_cast<double>(500 - l), 135, 0, static_cast<double>(2 * l), 0, Cyan);
    DrawLine(0, 500, static_cast<double>(135 - l + 5), 0, 0, static_cast<double>(2 * l - 10), Cyan);
    boldLines({{20, 50, QStringLiteral("Start angle ") + degrees(s), DarkRed},
               {20, 75, QStringLiteral("End angle ") + degrees(t), DarkGreen}});
    const Chords chords = drawAngleChords(115, Red, Red);
    compassMarksBeside(TheoremCentre, 115, {chords.startName, chords.endName},
                       {{{500 - l, 135}, {500 + l, 135}}, {{500, 135 - l + 5}, {500, 135 + l - 5}}},
                       {{{static_cast<int>(roundHalfEven(500 + l + 25)), 130},
                         {495, static_cast<int>(roundHalfEven(135 - l - 10))},
                         {static_cast<int>(roundHalfEven(500 - l - 50)), 130},
                         {490, static_cast<int>(roundHalfEven(135 + l))}}},
                       DarkBlue);
    const double m = 90 + s / 2;
    arc(0, chords.vertex, 30, DarkRed, m, m + (t - s) / 2);
    // The angle symbol inside the angle, on its bisector beyond its mark,
    // or either side of it, at the first place clear of the chords, the
    // radii and the axis line.
    const QPointF v = rounded(chords.vertex);
    const double bisector = m + (t - s) / 4;
    clearplace::Figure sides{{{v, chords.start},
                              {v, chords.end},
                              {TheoremCentre, chords.start},
                              {TheoremCentre, chords.end},
                              {{500 - l, 135}, {500 + l, 135}}},
                             {},
                             {chords.startName, chords.endName}};
    for (const clearplace::Segment& part : arcSegments(TheoremCentre, 115, 0, 360))
        sides.lines.push_back(part);
    for (const clearplace::Segment& part : arcSegments(v, 30, m, m + (t - s) / 2))
        sides.lines.push_back(part);
    // An angle too narrow to hold it has it just outside, beside its mark.
    std::vector<QPointF> centres;
    for (const double turn : {0.0, 0.25, -0.25})
        for (const double out : {45.0, 55.0, 65.0, 40.0, 75.0, 90.0, 110.0})
            centres.push_back(circlePoint(v, out, bisector + turn * (t - s) / 2));
    for (const double beyond : {12.0, -12.0, 20.0, -20.0})
        for (const double out : {40.0, 50.0, 60.0})
            centres.push_back(circlePoint(v, out, bisector + std::copysign(std::fabs(t - s) / 4, beyond) + beyond));
    labelCentred(clearplace::firstClear(sides, centres, textSize(Phi, false)), Phi, DarkBlue);
    const double half = circumferenceAngle();
    boldLines({{20, 115, QStringLiteral("Circumference angle is ") + angleKind(half), DarkBlue},
               {20, 145, QStringLiteral("angle ") + Phi + QStringLiteral(" = ") + halfAngleStep(s, t).result, DarkBlue},
               {20, 255, QStringLiteral("The vertex of the angles is positioned on"), DarkYellow},
               {20, 270, QStringLiteral("the circumference of the circle."), DarkYellow},
               {20, 285, QStringLiteral("Acute angles are < 90") + Degree, DarkBlue},
               {20, 300, QStringLiteral("Obtuse angles are > 90") + Degree + QStringLiteral(" and < 180") + Degree,
                DarkBlue}});

    CalculationsPage page(*this, 148);
    circumferenceAngleWorking();
}

void CircleAngles::DrawSubtendedAngle()
{
    const double s = startAngle();
    const double t = endAngle();
    DrawFilledCircle(0, 500, 135, 100, Black, Yellow);
    const double l = 100 * 1.2 / TextScaleY;
    DrawLine(0, static_cast<double>(500 - l), 135, 0, static_cast<double>(2 * l), 0, Cyan);
    DrawLine(0, 500, static_cast<double>(135 - l + 15), 0, 0, static_cast<double>(2 * l - 30), Cyan);
    const double subtended = t - s;
    boldLines({{20, 50, QStringLiteral("Start angle ") + degrees(s), DarkRed},
               {20, 75, QStringLiteral("End angle ") + degrees(t), DarkGreen},
               {20, 100, QStringLiteral("Subtended angle = ") + degrees(subtended), Red},
               {20, 125, QStringLiteral("Subtended angle is ") + angleKind(subtended), Red}});
    const Chords chords = drawAngleChords(100, Cyan, -1);
    compassMarksBeside(TheoremCentre, 100, {chords.startName, chords.endName},
                       {{{500 - l, 135}, {500 + l, 135}}, {{500, 135 - l + 15}, {500, 135 + l - 15}}},
                       {{{static_cast<int>(roundHalfEven(500 + l + 15)), 125},
                         {495, static_cast<int>(roundHalfEven(135 - l))},
                         {static_cast<int>(roundHalfEven(500 - l - 35)), 130},
                         {490, static_cast<int>(roundHalfEven(135 + l))}}},
                       DarkBlue);
    line(TheoremCentre, chords.start, DarkCyan);
    line(TheoremCentre, chords.end, DarkCyan);
    arc(0, TheoremCentre, 30, Red, s, t);
    // The angle symbol below the centre, or on the angle's bisector beyond
    // its mark, at the first place clear of the radii, chords and axes.
    {
        clearplace::Figure figure{{{TheoremCentre, chords.start},
                                   {TheoremCentre, chords.end},
                                   {chords.vertex, chords.start},
                                   {chords.vertex, chords.end},
                                   {{500 - l, 135}, {500 + l, 135}},
                                   {{500, 135 - l + 15}, {500, 135 + l - 15}}}};
        for (const clearplace::Segment& part : arcSegments(TheoremCentre, 30, std::min(s, t), std::max(s, t)))
            figure.lines.push_back(part);
        const QSizeF size = textSize(Phi, false);
        std::vector<QPointF> centres{QPointF(480, 163) + QPointF(size.width() / 2, size.height() / 2)};
        for (const double turn : {0.0, 0.2, -0.2, 0.4, -0.4})
            for (const double out : {40.0, 50.0, 60.0, 70.0})
                centres.push_back(circlePoint(TheoremCentre, out, (s + t) / 2 + turn * (t - s)));
        labelCentred(clearplace::firstClear(figure, centres, size), Phi, Red);
    }
    boldLines({{20, 270, QStringLiteral("The subtended angle is found by joining "), Red},
               {20, 285, QStringLiteral("the start and end angles to the circle centre."), Red},
               {20, 300, QStringLiteral("Subtended angle is twice the circumference angle."), Red}});

    CalculationsPage page(*this, 148);
    circumferenceAngleWorking();
    calcText(10, 60, QStringLiteral("Subtended angle = ") + plain(subtended / 2) + QStringLiteral(" \u00D7 2 = ")
                         + degrees(subtended));
}

// ---- Cyclic quadrilaterals --------------------------------------------------------

void CircleAngles::DrawCyclicQuadrilaterals()
{
    const QPointF centre(500, 135);
    DrawFilledCircle(0, 500, 135, 100, DarkRed, Cyan);

    struct Corner {
        double position;
        const char* name;
        int32_t colour;
    };
    const Corner corners[4] = {{PositionA, "A", Red},
                               {PositionB, "B", DarkGreen},
                               {PositionC, "C", Blue},
                               {PositionD, "D", DarkRed}};
    QPointF points[4];
    QRectF cornerNames[4];
    // Each name beside its corner, or along the circle or further out where
    // a name before it stands (two corners at nearly one position).
    clearplace::Figure named{{}};
    for (int i = 0; i < 4; ++i) {
        points[i] = rounded(radiusLine(centre, 100, corners[i].position, Cyan, 0, true));
        const QString name = QString::fromUtf8(corners[i].name);
        const QSizeF size = textSize(name, true);
        const QPointF half(size.width() / 2, size.height() / 2);
        std::vector<QPointF> centres;
        for (double beyond : {0.0, 12.0, 24.0})
            for (double offset = 0; offset <= 40; offset += 5)
                for (double angle : {corners[i].position + offset, corners[i].position - offset})
                    centres.push_back(outsidePlace(centre, 100 + beyond, angle, size) + half);
        const QPointF at = clearplace::firstClear(named, centres, size + QSizeF(2, 0)) - half;
        label(roundHalfEven(at.x()), roundHalfEven(at.y()), name, corners[i].colour, true);
        cornerNames[i] = QRectF(at, size);
        named.taken.push_back(cornerNames[i]);
        if (i > 0)
            line(points[i - 1], points[i], DarkRed);
    }
    line(points[3], points[0], DarkRed);
    compassMarksBeside(centre, 100, {cornerNames[0], cornerNames[1], cornerNames[2], cornerNames[3]}, {},
                       {{{610, 130}, {495, 45}, {370, 130}, {490, 220}}}, Blue);

    // The angles between the corners as typed; DA is D less A, the arc
    // through B and C.
    const double differences[4] = {PositionB - PositionA, PositionC - PositionB, PositionD - PositionC,
                                  PositionD - PositionA};
    const char* names[4] = {"A to B", "B to C", "C to D", "D to A"};
    for (int i = 0; i < 4; ++i) {
        label(20, 160 + 15 * i, QStringLiteral("Distance ") + QString::fromUtf8(names[i]) + QStringLiteral(" ")
                                    + lengthText(sideOf(differences[i])),
              DarkGrey);
    }
    const int16_t end = fraction(20, 230, QStringLiteral("Distance A to B = Sin("), Black, false,
                                 QStringLiteral("B to A"), QStringLiteral("2"));
    label(end + 5, 230, QStringLiteral(")") + Times + QStringLiteral("Radius") + Times + QStringLiteral("2"), Black);
    boldLines({{20, 20, QStringLiteral("Circle Radius = ") + lengthText(100), DarkGrey},
               {20, 40, QStringLiteral("Position A = ") + typedtext::angle(PositionA), Red},
               {20, 60, QStringLiteral("Position B = ") + typedtext::angle(PositionB), DarkGreen},
               {20, 80, QStringLiteral("Position C = ") + typedtext::angle(PositionC), Blue},
               {20, 100, QStringLiteral("Position D = ") + typedtext::angle(PositionD), DarkMagenta},
               {20, 255, QStringLiteral("A quadrilateral drawn inside a circle."), DarkRed},
               {20, 270, QStringLiteral("Angles formed at A and C = 180") + Degree, DarkYellow},
               {20, 285, QStringLiteral("Angles formed at B and D = 180") + Degree, DarkYellow},
               {20, 300, QStringLiteral("The angles input are positions on the circle."), DarkBlue}});

    // The angle between two points is taken either way round.
    CalculationsPage page(*this, 200);
    // Each side worked from the positions as typed, in full.
    const double positions[4] = {typedValue(PositionA), typedValue(PositionB), typedValue(PositionC),
                                 typedValue(PositionD)};
    const double trueDifferences[4] = {positions[1] - positions[0], positions[2] - positions[1],
                                       positions[3] - positions[2], positions[3] - positions[0]};
    for (int i = 0; i < 4; ++i) {
        const int16_t y = static_cast<int16_t>(25 + 35 * i);
        const double angle = std::fabs(trueDifferences[i]);
        const StepTexts side =
            step({typed(angle)}, [](const double* v) { return std::fabs(sinDegrees(v[0] / 2)) * 100 * 2; },
                 std::fabs(sinDegrees(angle / 2)) * 100 * 2, lengthStepText);
        const int16_t x = fraction(10, y, QStringLiteral("Distance ") + QString::fromUtf8(names[i]) + QStringLiteral(" = Sin("),
                                   CalcColour, false, side.operands[0], QStringLiteral("2"));
        // Smaller where an angle of many figures would carry it past the page.
        calcTextInside(x + 5, y, QStringLiteral(") \u00D7 100 \u00D7 2") + side.tail());
    }
}
