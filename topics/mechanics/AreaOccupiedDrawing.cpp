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
#include "library/WorkedRows.h"
#include "library/WorkedValues.h"
#include "platform/PictureBox.h"
#include "library/QuarterTurns.h"

#include <algorithm>
#include <QPointF>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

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
// A result that failed prints the house rule's word.
QString inCm(const WorkedResult& result)
{
    return result ? numberText(*result) + QStringLiteral("cm") : result.failure;
}
QString inCm2(const WorkedResult& result)
{
    return result ? numberText(*result) + QStringLiteral("cm") + Squared : result.failure;
}

// The page's formats: a length in cm and an area in cm².
const Format Cm = [](double centimetres) { return inCm(singleResult(centimetres)); };
const Format Cm2 = [](double squareCentimetres) { return inCm2(singleResult(squareCentimetres)); };

// The drawing's text of a worked result: its true value through `format`,
// or the rule's word.
QString shownResult(const StepTexts& step, const WorkedResult& result, const Format& format)
{
    return result && std::isfinite(step.trueResult) ? exactText(step.trueResult, format) : step.result;
}

// The steps "height = Sin(a) x side" and "Area = base x height (/ divisor)",
// from the values as typed.
struct HeightAndArea {
    StepTexts height, area;
};
HeightAndArea heightAndArea(double angle, double side, double base, double divisor, const WorkedResult& height,
                            const WorkedResult& area)
{
    const double a = typedValue(angle);
    const double s = typedValue(side);
    const double b = typedValue(base);
    const double trueHeight = sinDegrees(a) * s;
    HeightAndArea steps;
    steps.height = step({typed(a), typed(s)}, [](const double* v) { return sinDegrees(v[0]) * v[1]; },
                        {height, trueHeight}, Cm);
    // A height that could not be worked out is carried on as its word.
    steps.area = step({typed(b), height ? Operand(trueHeight) : Operand(height)},
                      [divisor](const double* v) { return v[0] * v[1] / divisor; }, {area, b * trueHeight / divisor},
                      Cm2);
    return steps;
}

// "pi x r²" of a typed radius, worked with pi in full.
StepTexts piSquared(double radius, const WorkedResult& area)
{
    const double r = typedValue(radius);
    return step({typed(r)}, [](const double* v) { return std::numbers::pi * v[0] * v[0]; },
                {area, std::numbers::pi * r * r}, Cm2);
}

// One area worked on the page: its step and the window's result.
struct WorkedArea {
    const StepTexts& step;
    const WorkedResult& result;
};

// The step "a + (b x times)", or "a - b" where `times` is 0, of two areas
// worked on the page, each carried with the figures the step needs; an area
// that could not be worked out is carried on as its word.
StepTexts combined(const WorkedArea& a, const WorkedArea& b, double times, const WorkedResult& result)
{
    const Work work = times == 0 ? Work([](const double* v) { return difference(v[0], v[1]); })
                                 : Work([times](const double* v) { return v[0] + v[1] * times; });
    const std::array<double, 2> areas = {a.step.trueResult, b.step.trueResult};
    const auto carried = [](const WorkedArea& area) {
        return area.result ? Operand(area.step.trueResult) : Operand(area.result);
    };
    return step({carried(a), carried(b)}, work, {result, work(areas.data())}, Cm2);
}

// The first of `places` (top-left corners) where `text` stands clear of
// the figure, or the first place where none is; the figure keeps it clear
// of the texts placed after it.
QPointF placeClear(clearplace::Figure& figure, const QString& text, const std::vector<QPointF>& places)
{
    // A point and a half of margin round the text.
    const QSizeF size = clearplace::textSize(text) + QSizeF(3, 3);
    std::vector<QPointF> corners;
    for (const QPointF& place : places)
        corners.push_back(place - QPointF(1.5, 1.5));
    const QPointF at = clearplace::firstClearTopLeft(figure, corners, size, clearplace::pictureArea());
    figure.taken.push_back(QRectF(at, size));
    return at + QPointF(1.5, 1.5);
}

// The boxes of the texts printed on the picture so far (the window draws
// unscaled, so the picture's logical units are drawing units): a corner
// letter placed afterwards keeps clear of them.
std::vector<QRectF> printedTexts()
{
    std::vector<QRectF> boxes;
    if (!CurrentPicture)
        return boxes;
    for (const TextLogEntry& entry : CurrentPicture->textLog())
        if (entry.visible && !entry.text.trimmed().isEmpty())
            boxes.push_back(QRectF(entry.x, entry.y, entry.width, CurrentPicture->textHeight(entry.text)));
    return boxes;
}

// The parallelogram's or trapezium's sides, its angles' marks and its
// construction `lines`, for placing texts clear of them.
template <class Corners, class Angles>
clearplace::Figure quadrilateralFigure(const Corners& c, const Angles& angles, const std::vector<QLineF>& lines)
{
    clearplace::Figure figure;
    for (std::size_t i = 0; i < 4; ++i) {
        figure.lines.push_back({c[i], c[(i + 1) % 4]});
        figure.marks.push_back({c[i], angles[i].radius});
    }
    for (const QLineF& line : lines)
        figure.lines.push_back({line.p1(), line.p2()});
    return figure;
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
void slantedExample(int16_t left, int16_t width, double angle, int32_t colour)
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
    constexpr double RuleTop = 180;
    constexpr double RowHeight = 13;
    const double row = roundHalfEven(240 - (240 - topY) / 2 - 20);
    return row > RuleTop - RowHeight && row < RuleTop + RowHeight ? RuleTop + RowHeight : row;
}

// The lines of a pyramid's net: the square of the side round (400, 160)
// and a side triangle of the height out from each of its sides.
std::vector<clearplace::Segment> pyramidNetLines(double side, double height)
{
    const double half = side / 2;
    const QPointF square[] = {{400 - half, 160 - half}, {400 + half, 160 - half}, {400 + half, 160 + half},
                              {400 - half, 160 + half}};
    const QPointF apexes[] = {{400, 160 - half - height}, {400 + half + height, 160}, {400, 160 + half + height},
                              {400 - half - height, 160}};
    std::vector<clearplace::Segment> lines;
    for (std::size_t i = 0; i < 4; ++i) {
        const QPointF& corner = square[i];
        const QPointF& next = square[(i + 1) % 4];
        lines.push_back({corner, next});
        lines.push_back({corner, apexes[i]});
        lines.push_back({next, apexes[i]});
    }
    return lines;
}

// Whether a net of the side and height stands clear of the figure's texts,
// with a margin of two units round each.
bool netClearOf(const std::vector<QRectF>& texts, double side, double height)
{
    for (const clearplace::Segment& line : pyramidNetLines(side, height))
        for (const QRectF& text : texts)
            if (clearplace::crossesBox(line, text.adjusted(-2, -2, 2, 2)))
                return false;
    return true;
}

// The number an angle's text prints ("30.01°", " 150°").
double printedDegrees(const QString& text)
{
    QString number = text.trimmed();
    number.chop(1);
    return number.toDouble();
}

// Two angles that make 180 (the right side's c and d): their display texts,
// or where those round the pair apart (30.01° and 150°), both with the
// fewest more decimals that sum to 180 as printed, as "c + d = 180°" says.
std::pair<QString, QString> supplementaryTexts(double c, double d)
{
    std::pair<QString, QString> texts{angleText(c), angleText(d)};
    const auto sumsTo180 = [&](int decimals) {
        const double unit = std::pow(10.0, decimals);
        const double sum = std::round(printedDegrees(texts.first) * unit) + std::round(printedDegrees(texts.second) * unit);
        return sum == 180 * unit;
    };
    for (int decimals = 3; decimals <= 12 && !sumsTo180(decimals - 1); ++decimals)
        texts = {QString::number(c, 'f', decimals) + u'\u00B0', QString::number(d, 'f', decimals) + u'\u00B0'};
    return texts;
}

} // namespace

// ---- The parallelogram's and the trapezium's corners ---------------------------------

AreaOccupied::Corners AreaOccupied::cornersOf(QPointF bottomLeft, double dx, double dy, double top, double base)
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
        // Angle a is the one typed: it and 180 less it (exact) show every
        // figure, the angles worked from the sides round to the display's.
        const QString value = !angle.shown.isEmpty() ? angle.shown
                              : angle.everyFigure  ? worked::typedText(angle.value, angleText)
                                                   : angleText(angle.value);
        boldText(20, firstRow + 20 * static_cast<int>(i),
                 QStringLiteral("angle ") + QChar(static_cast<char16_t>(u'a' + i)) + QStringLiteral(" = ") + value,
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
    clearplace::Figure figure = quadrilateralFigure(c, angles, lines);
    figure.taken = texts;
    for (const QRectF& box : printedTexts())
        figure.taken.push_back(box);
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
        // A top corner's letter inside its angle only while above the base:
        // through a thin figure the bisector comes out under the base, where
        // the letter would stand by the base's corners.
        const bool topCorner = i == 1 || i == 2;
        const auto withinBand = [&](QPointF at) { return !topCorner || at.y() <= c[0].y(); };
        std::vector<QPointF> candidates = {places[i] + QPointF(4, 6)};
        for (const double side : {1.0, -1.0})
            for (double distance = 10; distance <= 40; distance += 3) {
                const QPointF at = c[i] + side * distance * bisector;
                if (side < 0 || withinBand(at))
                    candidates.push_back(at);
            }
        // Where a thin figure leaves no room along the bisector, round the
        // corner: the top's corners above it first, from straight up to the
        // side the corner ends; the base's corners as before.  (Eighths of
        // a turn from the right, y down.)
        constexpr int TopLeftOrder[] = {6, 5, 7, 4, 0, 3, 1, 2};
        constexpr int TopRightOrder[] = {6, 7, 5, 0, 4, 1, 3, 2};
        constexpr int BaseOrder[] = {0, 1, 2, 3, 4, 5, 6, 7};
        const int* order = !topCorner ? BaseOrder : i == 1 ? TopLeftOrder : TopRightOrder;
        for (double distance = 14; distance <= 46; distance += 8)
            for (int k = 0; k < 8; ++k) {
                const double turn = order[k] * std::numbers::pi / 4;
                candidates.push_back(c[i] + distance * QPointF(std::cos(turn), std::sin(turn)));
            }
        const QPointF at = clearplace::firstClear(figure, candidates, size, clearplace::pictureArea());
        figure.taken.push_back(clearplace::boxAbout(at, size));
        label(roundHalfEven(at.x() - 4), roundHalfEven(at.y() - 6), letter, angles[i].colour);
    }
}

// ---- Sub-topic 0: parallelogram ---------------------------------------------------

void AreaOccupied::DrawParallelogramArea()
{
    const Parallelogram r = parallelogram(*this);
    const double a = AngleA;
    const double B = r.drawnBase;
    const Corners corners = cornersOf(QPointF(250, 240), r.dx, r.dy, B, B);
    const auto& [p0, p1, p2, p3] = corners;
    const HeightAndArea worked = heightAndArea(a, SideLength, BaseLength, 1, r.height, r.area);

    boldText(20, 110, QStringLiteral("base = ") + worked::typedText(BaseLength, lengthText), DarkYellow);
    boldText(20, 130, QStringLiteral("Area = ") + shownResult(worked.area, r.area, areaText), DarkGrey);

    // The angle marks; the arc for a starts at 1 degree, as a start of 0
    // draws a whole circle.
    const double theta = 90 + std::atan(B) / RadiansPerDegree;
    const std::array<CornerAngle, 4> angles = {{{a, DarkCyan, 30, 1, a, true},
                                                {180 - a, DarkGreen, 30, a + 185, 359, true},
                                                {a, Red, 30, theta, theta + r.angleA + 5, true},
                                                {180 - a, DarkMagenta, 30, 180 - r.angleB, 180, true}}};
    DrawCornerAngles(corners, angles, 30);

    // The vertical height, and the rectangle the parallelogram becomes.
    DrawLine(2, 250, 240, -1, 250, p2.y(), Magenta);
    DrawLine(2, p1.x(), p1.y(), -1, 250, p1.y(), Magenta);
    label(210, heightLabelRow(p1.y()), QStringLiteral("height"), Blue);
    DrawLine(2, p2.x(), p2.y(), -1, p2.x(), 240, Magenta);
    DrawLine(2, p2.x(), 240, 0, 250 - p1.x(), 0, Magenta);
    PrintTextCentred(roundHalfEven(B / 2 + 250), 245, QStringLiteral("base"), DarkYellow, 8, 0);
    // Under the base, and under angle b's mark where a flat figure brings
    // the top-left corner down near the base; the corner letters keep clear
    // of it and of the construction lines.
    const QString decreases = QStringLiteral("Area decreases as a rectangle becomes a rhomboid");
    const double decreasesRow = roundHalfEven(std::max(260.0, p1.y() + angles[1].radius + 2));
    const std::vector<QLineF> construction = {{QPointF(250, 240), QPointF(250, p2.y())},
                                              {p1, QPointF(250, p1.y())},
                                              {p2, QPointF(p2.x(), 240)},
                                              {QPointF(p2.x(), 240), QPointF(p2.x() + 250 - p1.x(), 240)}};
    boldText(20, 180, QStringLiteral("height = Sin(a)") + Times + QStringLiteral("slant height"), Blue);
    boldText(20, 200, QStringLiteral("= ") + shownResult(worked.height, r.height, lengthText), Blue);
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

    DrawCornerLetters(corners, angles, Black, construction,
                      {textBox(210, heightLabelRow(p1.y()), QStringLiteral("height")),
                       textBox(B / 2 + 250 - textWidth(QStringLiteral("base")) / 2, 245, QStringLiteral("base")),
                       QRectF(250, decreasesRow, MarkupWidth(decreases, 7, false).value_or(0), 12)});
    label(250, decreasesRow, decreases, DarkGrey, false, 7);

    // Parallelograms by other names.
    DrawLine(0, 305, 380, 0, 50, -50, DarkGreen, QStringLiteral("B"));
    DrawLine(0, 380, 380, 0, 75, -50, DarkCyan, QStringLiteral("B"));
    slantedExample(475, 50, 45, DarkBlue);
    slantedExample(575, 75, 75, Blue);
    PrintTextCentred(330, 385, QStringLiteral("Square"), Black, 7, 0);
    PrintTextCentred(420, 385, QStringLiteral("Rectangle"), Black, 7, 0);
    PrintTextCentred(500, 385, QStringLiteral("Rhombus"), Black, 7, 0);
    PrintTextCentred(612, 385, QStringLiteral("Rhomboid"), Black, 7, 0);

    CalculationsPage page(*this, PageHeight);
    calcTextInside(10, 25,
                   QStringLiteral("height = Sin(") + worked.height.operands[0] + QStringLiteral(")") + Times
                       + worked.height.operands[1] + QStringLiteral(" = ") + worked.height.result);
    calcTextInside(10, 60,
                   QStringLiteral("Area = ") + worked.area.operands[0] + Times + worked.area.operands[1]
                       + QStringLiteral(" = ") + worked.area.result);
}

// ---- Sub-topic 1: trapezium ------------------------------------------------------

void AreaOccupied::DrawTrapeziumArea()
{
    const Trapezium r = trapezium(*this);
    const double a = AngleA;
    const double B = r.drawnBase;
    const double T = r.drawnTop;
    const double x0 = 240 + r.shift;
    const Corners corners = cornersOf(QPointF(x0, 250), r.dx, r.dy, T, B);
    const auto& [p0, p1, p2, p3] = corners;

    // The three lengths along one row, each clear of the one before however
    // long its value.
    // The lengths as typed, every figure shown (2.655cm, not 2.66cm).
    int16_t end = label(100, 10, QStringLiteral("base = ") + worked::typedText(BaseLength, lengthText), Blue, true);
    end = label(std::max<int16_t>(250, static_cast<int16_t>(end + 20)), 10,
                QStringLiteral("height = ") + worked::typedText(FigureHeight, lengthText), DarkYellow, true);
    label(std::max<int16_t>(370, static_cast<int16_t>(end + 20)), 10,
          QStringLiteral("top = ") + worked::typedText(TopLength, lengthText), DarkRed, true);
    // The area worked from the lengths as typed, in full: an exact half
    // rounds away from zero.
    const StepTexts areaStep = step({typed(BaseLength), typed(TopLength), typed(FigureHeight)},
                                    [](const double* v) { return (v[0] + v[1]) * 0.5 * v[2]; }, r.area,
                                    [](double area) { return inCm2(singleResult(area)); });
    const QString areaShown = r.area ? exactText(areaStep.trueResult, areaText) : areaStep.result;
    boldText(420, 40, QStringLiteral("Area = ") + areaShown, DarkGrey);

    // The angles' marks stay within the figure: a flat or short figure gets
    // marks smaller than its height and under half its shortest side, so
    // that no mark crosses the side across from its corner.
    const double shortest = std::min({B, T, std::hypot(r.dx, r.dy), std::hypot(p3.x() - p2.x(), p3.y() - p2.y())});
    const auto radius = [&](double wanted) {
        return std::max(4.0, std::min({wanted, 0.8 * r.drawnHeight, 0.45 * shortest}));
    };
    // Angle c opens from the top (leftwards) down to the right side.
    const auto [cShown, dShown] = supplementaryTexts(r.angleC, r.angleD);
    const std::array<CornerAngle, 4> angles = {{{a, DarkBlue, radius(30), 1, a, true},
                                                {180 - a, DarkGreen, radius(25), a + 180, 359, true},
                                                {r.angleC, Red, radius(25), 180, 180 + r.angleC, false, cShown},
                                                {r.angleD, DarkMagenta, radius(25), 180 - r.angleD, 180, false, dShown}}};
    DrawCornerAngles(corners, angles, 40);

    // The dotted rectangle around the figure: out to the top's end when the
    // top is the longer, else out to the base's end.
    const double right = T >= B ? p2.x() : x0 + B;
    const std::vector<QLineF> dotted = {{p1, QPointF(x0, p1.y())},
                                        {QPointF(x0, 250), QPointF(x0, p1.y())},
                                        {T >= B ? QPointF(p2.x(), p1.y()) : p2, QPointF(right, T >= B ? 250 : p1.y())},
                                        {p3, QPointF(right, T >= B ? 250 : p1.y())}};
    for (const QLineF& line : dotted)
        DrawLine(2, line.x1(), line.y1(), -1, line.x2(), line.y2(), Cyan);

    // The example, printed right of the figure afterwards, stays clear of its
    // names and letters.
    const QRectF example(530, 140, 200, 140);
    // The corner letters first, beside their corners however small the
    // figure; then the names of the lengths: the top above the top, the
    // height left of the figure, the base below it; each at its first place
    // clear of the sides, the dotted rectangle, the angles' marks, the texts
    // printed so far (the letters among them) and the names before it.
    DrawCornerLetters(corners, angles, DarkGrey, dotted, {example});
    clearplace::Figure figure = quadrilateralFigure(corners, angles, dotted);
    figure.taken = printedTexts();
    figure.taken.push_back(example);
    const double middleRow = roundHalfEven(250 - (250 - p1.y()) / 2 - 10);
    const double topMiddle = (p1.x() + p2.x()) / 2;
    const double baseMiddle = B / 2 + x0;
    const auto centredAt = [](double x, double y, const QString& text) { return QPointF(x - textWidth(text) / 2, y); };
    const QString topName = QStringLiteral("top");
    const QString heightName = QStringLiteral("height");
    const QString baseName = QStringLiteral("base");
    // The top's name over the top itself: over the base's middle it could
    // stand far beside a slanted figure's top.
    const QPointF topAt = placeClear(figure, topName,
                                     {centredAt(topMiddle, roundHalfEven(p1.y() - 15), topName),
                                      centredAt(topMiddle, p1.y() - 18, topName),
                                      centredAt(topMiddle, p1.y() - 28, topName),
                                      centredAt(topMiddle, p1.y() - 36, topName),
                                      centredAt(topMiddle, p1.y() - 42, topName)});
    // A flat figure leaves little room beside its height line: the name then
    // stands right of it, above its top end, or left of the whole figure.
    const double heightWidth = textWidth(heightName);
    const double figureLeft = std::min<double>(x0, p1.x());
    const QPointF heightAt = placeClear(figure, heightName,
                                        {QPointF(196, middleRow), QPointF(x0 - 32 - heightWidth, middleRow),
                                         QPointF(x0 - 32 - heightWidth, middleRow - 16), QPointF(x0 + 6, middleRow),
                                         QPointF(x0 + 6, p1.y() - 16), QPointF(x0 - 6 - heightWidth, p1.y() - 16),
                                         QPointF(figureLeft - 32 - heightWidth, middleRow)});
    const QPointF baseAt = placeClear(figure, baseName,
                                      {centredAt(baseMiddle, 255, baseName), centredAt(baseMiddle, 262, baseName),
                                       centredAt(baseMiddle, 277, baseName), centredAt(baseMiddle, 284, baseName),
                                       centredAt(baseMiddle, 296, baseName)});
    label(roundHalfEven(topAt.x()), roundHalfEven(topAt.y()), topName, DarkRed);
    label(roundHalfEven(heightAt.x()), roundHalfEven(heightAt.y()), heightName, DarkYellow);
    label(roundHalfEven(baseAt.x()), roundHalfEven(baseAt.y()), baseName, Blue);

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
    calcTextInside(10, 25,
                   QStringLiteral("Area = (") + areaStep.operands[0] + QStringLiteral(" + ") + areaStep.operands[1]
                       + QStringLiteral(")") + Times + QStringLiteral("0.5") + Times + areaStep.operands[2]
                       + QStringLiteral(" = ") + areaStep.result);
}

// ---- Sub-topic 2: triangle ------------------------------------------------------------

void AreaOccupied::DrawTriangleArea()
{
    const Triangle r = triangle(*this);
    const double a = AngleA;
    const double B = r.drawnBase;
    const QString phi = QStringLiteral("\u00F8");

    boldText(30, 40, QStringLiteral("base = ") + worked::typedText(BaseLength, lengthText), DarkGreen);
    boldText(30, 60, QStringLiteral("side 1. = ") + worked::typedText(SideLength, lengthText), DarkBlue);
    boldText(30, 80, QStringLiteral("angle ") + phi + QStringLiteral(" = ") + worked::typedText(a, angleText), DarkRed);
    const HeightAndArea worked = heightAndArea(a, SideLength, BaseLength, 2, r.height, r.area);
    boldText(30, 100, QStringLiteral("height = ") + shownResult(worked.height, r.height, lengthText), DarkMagenta);
    boldText(30, 120, QStringLiteral("Area = ") + shownResult(worked.area, r.area, areaText), Red);

    // The middle of side 1 and its apex, as whole units along the side.
    const QPointF middle = endAtAngle(225, 260, roundHalfEven(r.drawnSide / 2), a);
    const QPointF apex = endAtAngle(225, 260, roundHalfEven(r.drawnSide), a);
    const QPointF corner(225, 260);
    const QPointF baseEnd(225 + B, 260);
    clearplace::Figure figure;
    figure.lines = {{corner, apex}, {corner, baseEnd}, {apex, baseEnd}, {corner, QPointF(225, apex.y())},
                    {QPointF(225, apex.y()), QPointF(225 + B, apex.y())}, {QPointF(225 + B, apex.y()), baseEnd}};
    if (a > 1)
        figure.marks = {{corner, 30}};
    // Side 1 is named left of its middle and of the dotted box's left edge
    // (x 225), on its middle's row or the first row above or below it clear
    // of the rule under the values ("height = Sin(ø) x side 1.").
    const QString heightRule = QStringLiteral("height = Sin(") + phi + QStringLiteral(")") + Times + QStringLiteral("side 1.");
    const double baseX = roundHalfEven(B / 2 + 225 - 20);
    figure.taken = {QRectF(20, 245, MarkupWidth(heightRule, 8, true).value_or(0), 13),
                    textBox(baseX, 268, QStringLiteral("base"))};
    const QString sideName = QStringLiteral("side 1.");
    const double sideLeft = roundHalfEven(std::min(middle.x() - 10, 221.0)) - textWidth(sideName);
    std::vector<QPointF> sidePlaces;
    for (const double row : {0.0, -16.0, 16.0, -32.0, 32.0})
        sidePlaces.push_back(QPointF(sideLeft, roundHalfEven(middle.y()) + row));
    // Further left, clear of the angle's mark, on a row above or below the rule.
    for (const double row : {-32.0, -48.0, 32.0})
        sidePlaces.push_back(QPointF(std::min(sideLeft, 225 - 34 - textWidth(sideName)), roundHalfEven(middle.y()) + row));
    const QPointF sideAt = placeClear(figure, sideName, sidePlaces);
    label(roundHalfEven(sideAt.x()), roundHalfEven(sideAt.y()), sideName, DarkBlue);

    DrawLine(2, 225, 260, 0, B, -(260 - apex.y()), DarkGrey, QStringLiteral("B"));
    DrawLineAtAngle(0, 225, 260, roundHalfEven(r.drawnSide), a, DarkBlue, 0);
    DrawLine(0, 225, 260, 0, B, 0, DarkGreen);
    DrawLine(0, apex.x(), apex.y(), -1, 225 + B, 260, DarkYellow);

    // An angle of a degree or less has no room for its mark: an arc from 1
    // degree would run the whole way round.
    if (a > 1)
        DrawCircle(0, 225, 260, 30, DarkRed, arcAngle(1), arcAngle(a));
    // The angle's name inside its corner, or where a narrow triangle leaves
    // no room there, at the first place along the angle's bisector, or left
    // of the corner, clear of the sides, the dotted box and the mark.
    const QSizeF phiSize = clearplace::textSize(phi);
    std::vector<QPointF> phiPlaces = {QPointF(240, 245)};
    for (double along = 12; along <= 60; along += 4)
        phiPlaces.push_back(endAtAngle(corner.x(), corner.y(), along, a / 2)
                            - QPointF(phiSize.width() / 2, phiSize.height() / 2));
    for (const QPointF outside : {QPointF(-14, -14), QPointF(-14, 2), QPointF(-28, -14), QPointF(-40, -7)})
        phiPlaces.push_back(corner + outside);
    const QPointF phiAt = placeClear(figure, phi, phiPlaces);
    label(roundHalfEven(phiAt.x()), roundHalfEven(phiAt.y()), phi, DarkRed);
    label(baseX, 268, QStringLiteral("base"), DarkGreen);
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
    DrawCircle(0, 340, 380, 20, Red, 0.0001, arcAngle(65));
    DrawCircle(0, 400, 380, 20, Red, arcAngle(115), arcAngle(180));
    DrawLineAtAngle(0, 450, 380, 80, 60, DarkGreen, 0);
    DrawLineAtAngle(0, 530, 380, 80, 120, DarkGreen, 0);
    DrawLine(0, 450, 380, 0, 80, 0, DarkGreen);
    DrawCircle(0, 450, 380, 20, Red, 0.0001, arcAngle(60));
    DrawCircle(0, 530, 380, 20, Red, arcAngle(120), arcAngle(180));
    DrawCircle(0, 490, 315, 20, Red, arcAngle(235), arcAngle(305));
    PrintTextCentred(260, 383, QStringLiteral("Right angle"), Black, 7, 0);
    PrintTextCentred(370, 383, QStringLiteral("Isosceles"), Black, 7, 0);
    PrintTextCentred(490, 383, QStringLiteral("Equilateral"), Black, 7, 0);

    boldText(20, 245, heightRule,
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
    calcTextInside(10, 25,
                   QStringLiteral("height = Sin(") + worked.height.operands[0] + QStringLiteral(")") + Times
                       + worked.height.operands[1] + QStringLiteral(" = ") + worked.height.result);
    calcFraction(10, 60, QStringLiteral("Area"), true, worked.area.operands[0] + Times + worked.area.operands[1],
                 QStringLiteral("2"), QStringLiteral(" = ") + worked.area.result);
}

// ---- Sub-topic 3: annulus ----------------------------------------------------------------

void AreaOccupied::DrawAnnulusArea()
{
    const Annulus r = annulus(*this);
    const QPointF centre(400, 125);

    boldText(20, 40, QStringLiteral("Outer radius Ra = ") + worked::typedText(OuterRadius, lengthText), Blue);
    boldText(20, 60, QStringLiteral("Inner radius Rb = ") + worked::typedText(InnerRadius, lengthText), Red);
    // Every area in cm² on the page; the two circles' areas carried into
    // the ring's step with the figures it needs.
    const StepTexts withinA = piSquared(OuterRadius, r.withinA);
    const StepTexts withinB = piSquared(InnerRadius, r.withinB);
    const StepTexts ring = combined({withinA, r.withinA}, {withinB, r.withinB}, 0, r.ring);
    boldText(20, 80, QStringLiteral("Area within A = ") + shownResult(withinA, r.withinA, areaText), DarkGreen);
    boldText(20, 100, QStringLiteral("Area within B = ") + shownResult(withinB, r.withinB, areaText), DarkCyan);
    boldText(20, 120, QStringLiteral("Annulus area = ") + shownResult(ring, r.ring, areaText), DarkGrey);

    DrawCircle(-2, centre.x(), centre.y(), r.drawnOuter, Green);
    DrawCircle(-2, centre.x(), centre.y(), r.drawnInner, DarkCyan);

    // Each radius as an arrow, named beside its head: where that place
    // crosses a circle or an arrow (a small circle), at the first place clear
    // of them along the arrow's direction, beyond its head or back inside.
    const double inner = roundHalfEven(r.drawnInner);
    const double outer = roundHalfEven(r.drawnOuter);
    DrawLineAtAngle(0, 400, 125, inner, 40, Red, -1);
    DrawLineAtAngle(0, 400, 125, outer, 145, Blue, -1);
    clearplace::Figure figure;
    figure.marks = {{centre, r.drawnOuter}, {centre, r.drawnInner}};
    figure.lines = {{centre, endAtAngle(400, 125, inner, 40)}, {centre, endAtAngle(400, 125, outer, 145)}};
    const auto nameRadius = [&figure, &centre](const QString& name, double length, double degrees, QPointF beside,
                                               int32_t colour) {
        const QSizeF size = clearplace::textSize(name);
        const QPointF head = endAtAngle(centre.x(), centre.y(), length, degrees);
        std::vector<QPointF> places = {head + beside};
        for (double step = 6; step <= 60; step += 6)
            for (const double along : {length + step, length - step})
                if (along > 0)
                    places.push_back(endAtAngle(centre.x(), centre.y(), along, degrees)
                                     - QPointF(size.width() / 2, size.height() / 2));
        const QPointF at = clearplace::firstClearTopLeft(figure, places, size, clearplace::pictureArea());
        figure.taken.push_back(QRectF(at, size));
        label(roundHalfEven(at.x()), roundHalfEven(at.y()), name, colour);
    };
    nameRadius(QStringLiteral("B"), inner, 40, QPointF(-10, 10), Red);
    nameRadius(QStringLiteral("A"), outer, 145, QPointF(1, 10), Blue);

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

    const QString pi = mensuration::piText();
    CalculationsPage page(*this, PageHeight);
    calcTextInside(10, 25,
                   QStringLiteral("Area within A = ") + pi + Times + withinA.operands[0] + Squared
                       + QStringLiteral(" = ") + withinA.result);
    calcTextInside(10, 50,
                   QStringLiteral("Area within B = ") + pi + Times + withinB.operands[0] + Squared
                       + QStringLiteral(" = ") + withinB.result);
    calcTextInside(10, 75,
                   QStringLiteral("Annulus area = ") + ring.operands[0] + QStringLiteral(" - ") + ring.operands[1]
                       + QStringLiteral(" = ") + ring.result);
}

// ---- Sub-topic 4: cylinder surface ---------------------------------------------------

void AreaOccupied::DrawCylinderSurfaceArea()
{
    const Cylinder r = cylinder(*this);
    const double R = r.drawnRadius;
    const double L = r.drawnLength;
    const double top = 250 - L;
    double aspect = 0.5;

    boldText(20, 40, QStringLiteral("radius = ") + worked::typedText(CylinderRadius, lengthText), Red);
    boldText(20, 60, QStringLiteral("length = ") + worked::typedText(CylinderLength, lengthText), Blue);
    const StepTexts end = piSquared(CylinderRadius, r.end);
    const double radius = typedValue(CylinderRadius);
    const double length = typedValue(CylinderLength);
    const StepTexts curved =
        step({typed(radius), typed(length)}, [](const double* v) { return 2 * std::numbers::pi * v[0] * v[1]; },
             {r.curved, 2 * std::numbers::pi * radius * length}, Cm2);
    const StepTexts total = combined({curved, r.curved}, {end, r.end}, 2, r.total);
    boldText(20, 100, QStringLiteral("End Area = ") + shownResult(end, r.end, areaText), DarkCyan);
    boldText(20, 120, QStringLiteral("Curved area = ") + shownResult(curved, r.curved, areaText), DarkYellow);
    boldText(20, 140, QStringLiteral("Total surface area = ") + shownResult(total, r.total, areaText), DarkBlue);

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
    calcTextInside(10, 25,
                   QStringLiteral("End Area = ") + pi + Times + end.operands[0] + Squared + QStringLiteral(" = ")
                       + end.result);
    calcTextInside(10, 50,
                   QStringLiteral("Curved area = 2") + Times + pi + Times + curved.operands[0] + Times
                       + curved.operands[1] + QStringLiteral(" = ") + curved.result);
    calcTextInside(10, 75,
                   QStringLiteral("Total surface area = ") + total.operands[0] + QStringLiteral(" + (")
                       + total.operands[1] + Times + QStringLiteral("2) = ") + total.result);
}

// ---- Sub-topic 5: pyramid net ---------------------------------------------------------

void AreaOccupied::DrawPyramidNet()
{
    const PyramidNet r = pyramidNet(*this);

    boldText(20, 30, QStringLiteral("base side. = ") + worked::typedText(BaseLength, lengthText), DarkBlue);
    // The height entered is the side triangles' own height: the pyramid's
    // slant height, not its vertical height.
    boldText(20, 50, QStringLiteral("slant height = ") + worked::typedText(FigureHeight, lengthText), DarkRed);
    const double side = typedValue(BaseLength);
    const double height = typedValue(FigureHeight);
    const StepTexts base =
        step({typed(side), typed(side)}, [](const double* v) { return v[0] * v[1]; }, {r.base, side * side}, Cm2);
    const StepTexts triangle = step({typed(side), typed(height)}, [](const double* v) { return v[0] / 2 * v[1]; },
                                    {r.triangle, side / 2 * height}, Cm2);
    const StepTexts surface = combined({base, r.base}, {triangle, r.triangle}, 4, r.surface);
    boldText(20, 180, QStringLiteral("Area base = ") + shownResult(base, r.base, areaText), Red);
    boldText(20, 200, QStringLiteral("Area of triangle a, b, c or d = ") + shownResult(triangle, r.triangle, areaText),
             DarkGreen);
    boldText(20, 220, QStringLiteral("Surface area = ") + shownResult(surface, r.surface, areaText), DarkMagenta);

    // The net shrinks round its centre, a twentieth at a time, until its
    // lines stand clear of the values and results printed left of it.
    const std::vector<QRectF> results = printedTexts();
    double fit = 1;
    while (fit > 0.2 && !netClearOf(results, r.drawnSide * fit, r.drawnHeight * fit))
        fit -= 0.05;
    const double D = r.drawnSide * fit;
    const double E = r.drawnHeight * fit;
    const double half = D / 2;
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
    const double across = narrow ? 12 : 0;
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
    // A name that its place leaves crossed (a long thin triangle) moves
    // along the triangle's middle line towards its base, where it is wider,
    // or out beyond the apex.
    clearplace::Figure figure;
    figure.lines = pyramidNetLines(D, E);
    for (const Side& side : sides) {
        DrawLine(0, side.corner1.x(), side.corner1.y(), -1, side.apex.x(), side.apex.y(), Black);
        DrawLine(0, side.corner2.x(), side.corner2.y(), -1, side.apex.x(), side.apex.y(), Black);
        const QString letter = QString::fromUtf8(side.letter);
        const QSizeF size = clearplace::textSize(letter);
        const QPointF middle = (side.corner1 + side.corner2) / 2;
        const QPointF outward = side.apex - middle;
        const double length = std::hypot(outward.x(), outward.y());
        std::vector<QPointF> centres = {side.name + QPointF(0, size.height() / 2)};
        for (double t = 0.1; t < 0.65; t += 0.05)
            centres.push_back(middle + t * outward);
        if (length > 0)
            for (double beyond = 10; beyond <= 30; beyond += 5)
                centres.push_back(side.apex + outward * (beyond / length));
        const QPointF centre = clearplace::firstClear(figure, centres, size, clearplace::pictureArea());
        figure.taken.push_back(clearplace::boxAbout(centre, size));
        PrintTextCentred(roundHalfEven(centre.x()), roundHalfEven(centre.y() - size.height() / 2), letter, Blue, 8, 0);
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
    calcTextInside(10, 15,
                   QStringLiteral("Area base = ") + base.operands[0] + Times + base.operands[1] + QStringLiteral(" = ")
                       + base.result);
    calcTextInside(10, 40,
                   QStringLiteral("Area triangle a, b, c or d = (") + triangle.operands[0]
                       + QStringLiteral(" \u00F7 2)") + Times + triangle.operands[1] + QStringLiteral(" = ")
                       + triangle.result);
    calcTextInside(10, 65,
                   QStringLiteral("Surface area = ") + surface.operands[0] + QStringLiteral(" + (")
                       + surface.operands[1] + Times + QStringLiteral("4) = ") + surface.result);
}
