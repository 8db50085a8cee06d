#include "topics/maths/SlopeTranslation.h"
#include "topics/maths/TypedTexts.h"
#include "library/WorkedStep.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/GroundedText.h"
#include "library/Mensuration.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>

using worked::fraction;
using worked::label;
using worked::markup;

namespace {

constexpr double ScaleY = TopicForm::DrawingScaleY;
constexpr int16_t Small = 8;
constexpr int16_t Large = 10;

QString fd(double value) { return decimalText(value); }
QString fn(double value) { return numberText(value); }
// The values typed (and their sums and opposites), every figure typed.
QString td(double value) { return typedtext::decimal(value); }
QString tn(double value) { return typedtext::number(value); }
QString pair(const QString& x, const QString& y) { return x + QStringLiteral(",") + y; }

// The grid's usual spacing: 12 pixels a unit both ways.
constexpr double GridUnit = 12;

// Where a grid value pair stands on the grid whose left edge is at `left`:
// `unit` pixels a unit both ways, the origin at (left + 146, originY).
QPointF gridPoint(int16_t left, double originY, double x, double y, double unit = GridUnit)
{
    return {left + 146 + unit * x, originY - unit * y / ScaleY};
}

constexpr double GridOriginY = 130.1;

// The small cross that marks a box corner that moves.
void cornerMark(QPointF corner, double strokeTop = 5)
{
    DrawLine(0, static_cast<double>(corner.x() - 5), static_cast<double>(corner.y()), 0, 10, 0, 13);
    DrawLine(0, static_cast<double>(corner.x()), static_cast<double>(corner.y() - strokeTop), 0, 0, 10, 13);
}

// Where a corner's label starts on its box: just under the corner, so
// that the corner's mark runs above its letters.
QPointF underCorner(QPointF corner)
{
    return {corner.x(), corner.y() + 2};
}

// A box from its upper-left corner, `width` by `height` grid units.
void gridBox(QPointF upperLeft, int16_t width, int16_t height, int16_t style, int32_t colour, const char* mode,
             double unit)
{
    DrawLine(style, static_cast<double>(upperLeft.x()), static_cast<double>(upperLeft.y()), 0, unit * width,
             unit * height / ScaleY, colour, QString::fromLatin1(mode));
}

// Boxes on the grid of the translation and reflection, from their upper
// left corners: what the grid's spacing is fitted to.
struct GridBox {
    double x, y;
    int16_t width, height;
};

// The left edge of the translation and reflection grid.
constexpr int16_t BoxGridLeft = 50;

// The spacing of the translation and reflection grid: 12 pixels a unit, or
// less where a box (with its corner's label below it) would otherwise reach
// past the picture's edges from the origin at (196, originY).
double boxGridUnit(double originY, std::initializer_list<GridBox> boxes)
{
    const PictureBox* picture = CurrentPicture;
    if (!picture)
        return GridUnit;
    constexpr double Margin = 10;
    constexpr double LabelBelow = 15;
    const double originX = BoxGridLeft + 146;
    const double originDown = originY * ScaleY; // pixels from the top
    double left = 0, right = 0, up = 0, down = 0; // how far the boxes reach, in grid units
    for (const GridBox& box : boxes) {
        left = std::max(left, -static_cast<double>(box.x));
        right = std::max(right, static_cast<double>(box.x) + box.width);
        up = std::max(up, static_cast<double>(box.y));
        down = std::max(down, static_cast<double>(box.height) - box.y);
    }
    // The boxes end short of the grid's names, which stand where they stand
    // at the usual spacing: "-x" and "+x" beside the grid, "+y" and "-y"
    // above and below it.  A corner's mark reaches 5 units left of and
    // above its box.
    constexpr double MarkReach = 5;
    const QSizeF yName = clearplace::textSize(QStringLiteral("+y"));
    const double minusXEnds = BoxGridLeft - 18 + clearplace::textSize(QStringLiteral("-x")).width() + 1;
    const double plusXStarts = BoxGridLeft + 297 - 1;
    const double plusYEnds = (3 + yName.height()) * ScaleY + 1;
    const double minusYStarts = 248 * ScaleY - 1;
    const double roomLeft = originX - Margin;
    const double roomRight = picture->scaleWidth() - originX - Margin;
    const double roomUp = originDown - Margin;
    const double roomDown = picture->scaleHeight() - originDown - Margin - LabelBelow;
    constexpr double Grid = 12; // the grid's own reach each way
    const std::optional<double> fits = mensuration::scaleWithin(
        {{roomLeft, Grid},
         {roomRight, Grid},
         {roomUp, Grid},
         {roomDown, Grid},
         {std::min(roomLeft, originX - minusXEnds - MarkReach), left},
         {std::min(roomRight, plusXStarts - originX), right},
         {std::min(roomUp, originDown - plusYEnds - MarkReach * ScaleY), up},
         {std::min(roomDown, minusYStarts - originDown), down}});
    return std::min(GridUnit, fits.value_or(GridUnit));
}

// The gradient (or its word) and its angle as the triangle drawings print
// them: sign first for a rising slope, bracketed negative for a falling one.
QString gradientText(const WorkedResult& gradient, bool falling)
{
    return gradient ? fd(falling ? -*gradient : *gradient) : gradient.failure;
}

QString angleText(const WorkedResult& angle, bool falling)
{
    return angle ? TrimBlanks(angleDegreesText(falling ? -*angle : *angle)) : angle.failure;
}

// The gradient's and the angle's steps: "Gradient = ((15)/(20)) = 0.75" and
// "tan-1(0.75) = 36.87°", worked from the true sides. The gradient carries
// the figures its inverse tangent needs to give the angle printed (0.3409,
// not 0.34), and the sides print as typed.
struct GradientSteps {
    QString height, distance, gradient, angle;
};

GradientSteps gradientSteps(double distance, double height, const SlopeTranslation::Gradient& g, bool falling)
{
    GradientSteps s{tn(height), tn(distance), gradientText(g.gradient, falling), angleText(g.angle, falling)};
    if (!g.gradient || !g.angle)
        return s;
    const double sign = falling ? -1 : 1;
    const double typedHeight = TypedDecimal(height);
    const double typedDistance = TypedDecimal(distance);
    const double gradient = sign * typedHeight / typedDistance;
    const double degrees = std::atan(gradient) * (180 / std::numbers::pi);
    const worked::StepTexts angle = worked::step(
        {worked::Operand(gradient, fd)}, [](const double* v) { return std::atan(v[0]) * (180 / std::numbers::pi); },
        degrees, angleDegreesText);
    s.gradient = angle.operands.front();
    s.angle = TrimBlanks(angle.result);
    const QString carried = s.gradient;
    const worked::StepTexts quotient = worked::step(
        {worked::typed(typedHeight, fn), worked::typed(typedDistance, fn)},
        [sign](const double* v) { return sign * v[0] / v[1]; }, gradient,
        [carried](double) { return carried; });
    s.height = quotient.operands[0];
    s.distance = quotient.operands[1];
    return s;
}

// What sets the two triangle drawings apart.
struct Triangle {
    bool falling;
    int16_t baseY;      // y of A and B
    int16_t letterY;    // y of the letters A and B
    int32_t distanceColour, heightColour, baseColour, riseColour, slopeColour;
    int16_t dimensionY; // y of the horizontal dimension
    const char* gradientWord;
    int32_t gradientColour;
    const char* remark;
    const char* example1;
    const char* example2;
};

const Triangle Elevation{false, 200, 190, 12, 9, 5, 9, 2, 210, "Positive Gradient n = +", 2,
                         "A positive gradient or elevation slopes upwards.", "distance = 100m", "height = 30m"};
const Triangle Depression{true, 110, 100, 1, 3, 1, 3, 12, 100, "Negative gradient = ", 12,
                          "A negative gradient or depression slopes downwards.", "distance = 50m", "height = 75m"};

} // namespace

// ---- Gradient triangles --------------------------------------------------------

namespace {

void drawTriangle(const Triangle& t, double distance, double height, const SlopeTranslation::Gradient& g)
{
    label(30, 30, QStringLiteral("distance AB = ") + typedtext::length(distance), t.distanceColour, true, Large);
    label(30, 50, QStringLiteral("height BC = ") + typedtext::length(height), t.heightColour, true, Large);
    const double w = g.scale * distance;
    const double h = g.scale * height / ScaleY; // drawing units
    const double ax = 350;
    const double ay = t.baseY;
    const double bx = ax + w;
    const double cy = t.falling ? ay + h : ay - h;

    const double letterHeight = CurrentPicture && TextScaleY != 0
        ? static_cast<double>(CurrentPicture->textHeight(QStringLiteral("C")) / TextScaleY)
        : 12;
    label(335, t.letterY, QStringLiteral("A"), 4, true);
    DrawLine(0, ax, ay, 0, w, 0, t.baseColour);
    // Above a falling triangle the distance's dimension stands over the row
    // of A and B, its name (printed under a short one) clear of them.
    const double dimensionY = t.falling ? t.letterY - 2 * letterHeight - 4 : t.dimensionY;
    grounded::horizontalDimension(ax, dimensionY, w / 2, 4, QStringLiteral("distance"));
    // The angle's mark at A reaches 40 units out, less on a narrow
    // triangle, and B stands beyond it.
    const double markRadius = std::clamp(0.8 * w, 4.0, 40.0);
    const double bLetterX = std::max(bx + 7, ax + markRadius + 3);
    label(Int16(bLetterX), t.letterY, QStringLiteral("B"), 4, true);
    DrawLine(0, bx, ay, -1, bx, cy, t.riseColour);
    const double bottom = t.falling ? cy + 5 : ay;
    grounded::verticalDimension(bx + 20, bottom, h / 2 - 6, 9, QStringLiteral("height"), false);
    DrawLine(0, bx, cy, -1, ax, ay, t.slopeColour);
    // C beside its corner, or clear of B above (or below) it where a flat
    // triangle brings the two corners together.
    const double cLabelY = t.falling ? std::max(cy, t.letterY + letterHeight + 1)
                                    : std::min(cy, t.letterY - letterHeight - 1);
    label(Int16(bx + 7), Int16(cLabelY), QStringLiteral("C"), 4, true);

    // The angle at A, with its mark half way round; an angle below a
    // degree has no arc to show.
    if (g.angle && *g.angle >= 1) {
        const double theta = *g.angle;
        if (t.falling)
            DrawCircle(0, ax, ay, markRadius, 6, (360 - theta) * RadiansPerDegree, 0);
        else
            DrawCircle(0, ax, ay, markRadius, 6, 1 * RadiansPerDegree, theta * RadiansPerDegree);
    }
    // The symbol on the angle's bisector, inside or beyond its mark, at the
    // first place clear of the sides, the mark and the letters; an angle
    // too narrow to hold it has it just above (or below) its lines.
    const double half = g.angle ? (t.falling ? -*g.angle : *g.angle) / 2 : 0;
    const auto atAngle = [&](double out, double angle) {
        return QPointF(ax + out * cosDegrees(angle), ay - out * sinDegrees(angle) / ScaleY);
    };
    const auto onBisector = [&](double out) { return atAngle(out, half); };
    const QString phi = QStringLiteral("\u00F8");
    const QSizeF symbol(MarkupWidth(phi, worked::TextSize, false).value_or(7) + 2, letterHeight);
    clearplace::Figure figure{{{{ax, ay}, {bx, ay}},
                               {{bx, ay}, {bx, cy}},
                               {{bx, cy}, {ax, ay}},
                               {{bx + 20, std::min(ay, cy) - 2}, {bx + 20, std::max(ay, cy) + 6}}},
                              {},
                              {{335, static_cast<double>(t.letterY), 12, letterHeight},
                               {bLetterX, static_cast<double>(t.letterY), 12, letterHeight},
                               {bx + 7, cLabelY, 12, letterHeight}}};
    if (g.angle && *g.angle >= 1) {
        const double from = t.falling ? -*g.angle : 0;
        for (double a = from; a < from + *g.angle; a += 5)
            figure.lines.push_back(
                {atAngle(markRadius, a), atAngle(markRadius, std::min<double>(a + 5, from + *g.angle))});
    }
    std::vector<QPointF> centres;
    if (g.angle && *g.angle >= 8)
        for (const double out : {24.0, 30.0, 52.0, 62.0, 75.0, 90.0})
            centres.push_back(onBisector(out) + QPointF(symbol.width() / 2, 0));
    centres.push_back(QPointF(ax + 25, ay - 21) + QPointF(symbol.width() / 2, symbol.height() / 2));
    centres.push_back(QPointF(ax + 25, ay + 4) + QPointF(symbol.width() / 2, symbol.height() / 2));
    centres.push_back(QPointF(ax + 45, ay - 21) + QPointF(symbol.width() / 2, symbol.height() / 2));
    centres.push_back(QPointF(ax - 12, ay + (t.falling ? 4 : -21)) + QPointF(symbol.width() / 2, symbol.height() / 2));
    const QPointF at = clearplace::firstClear(figure, centres, symbol);
    label(Int16(at.x() - symbol.width() / 2), Int16(at.y() - symbol.height() / 2), phi, 6);

    const QString n = gradientText(g.gradient, t.falling);
    const QString word = QString::fromLatin1(t.gradientWord);
    label(30, 70, (g.gradient ? word : word.chopped(word.endsWith(u'+') ? 1 : 0)) + n, t.gradientColour, true,
          Large);
    label(20, 235, QStringLiteral("Gradient is the slope of line (AC) expressed as n."), t.gradientColour, true);
    label(20, 250, QString::fromLatin1(t.remark), t.gradientColour, true);

    label(25, 110, QStringLiteral("Example."), 8, false, Small, 1);
    label(25, 130, QString::fromLatin1(t.example1), 8);
    label(25, 145, QString::fromLatin1(t.example2), 8);
}

} // namespace

void SlopeTranslation::DrawPositiveGradient()
{
    const Gradient g = gradientOf(DistanceAB, HeightBC);
    drawTriangle(Elevation, DistanceAB, HeightBC, g);
    fraction(20, 280, QStringLiteral("Gradient"), 2, true, QStringLiteral("height BC"), QStringLiteral("distance AB"),
             true);
    const GradientSteps s = gradientSteps(DistanceAB, HeightBC, g, false);
    markup(20, 300, QStringLiteral("Angle of slope (elevation) = tansup(-1)(Gradient) = ") + s.angle, 4, true);

    CalculationsPage page(*this, 148);
    worked::calcFraction(10, 25, QStringLiteral("Gradient"), true, s.height, s.distance,
                         QStringLiteral("= ") + s.gradient);
    worked::calcMarkup(10, 50, QStringLiteral("Angle of slope (elevation) = tansup(-1)(") + s.gradient +
                                   QStringLiteral(") = ") + s.angle);
}

void SlopeTranslation::DrawNegativeGradient()
{
    const Gradient g = gradientOf(DistanceAB, HeightBC, true);
    drawTriangle(Depression, DistanceAB, HeightBC, g);
    const int16_t x = fraction(20, 275, QStringLiteral("Gradient = -("), 12, false, QStringLiteral("height BC"),
                               QStringLiteral("distance AB"), true);
    label(x + 5, 275, QStringLiteral(")"), 12, true);
    const GradientSteps s = gradientSteps(DistanceAB, HeightBC, g, true);
    markup(20, 300, QStringLiteral("Angle of slope = tansup(-1)Gradient = ") + s.angle, 5, true);

    CalculationsPage page(*this, 148);
    const int16_t end = worked::calcFraction(10, 25, QStringLiteral("Gradient = -("), false, s.height, s.distance);
    worked::calcText(end + 5, 25, QStringLiteral(") = ") + s.gradient);
    worked::calcMarkup(10, 50, QStringLiteral("Angle of slope (depression) = tansup(-1)") + s.gradient +
                                   QStringLiteral(" = ") + s.angle);
}

// ---- The coordinate grid, a point and a line -----------------------------------

namespace {

// A grid point's label at the first of its places (`first`, then above
// right, above left, below right and below left of the point) whose box is
// clear of the lines, the boxes taken and inside the picture; the box it
// takes is added to `taken`.
QPointF pointLabelPlace(QPointF point, QPointF first, const QString& text, std::vector<QRectF>& taken,
                        const std::vector<clearplace::Segment>& lines = {})
{
    const QSizeF size = clearplace::textSize(text);
    std::vector<QPointF> topLefts{first};
    // Beside the point first; then further out along the same rows, past a
    // box that covers the point's surroundings (a translated box over the
    // start box's corner).
    for (int away = 0; away <= 80; away += 10) {
        for (const double dy : {-10 - size.height() / 2, 4.0, 16.0, -24 - size.height() / 2}) {
            topLefts.push_back({point.x() + 5 + away, point.y() + dy});
            topLefts.push_back({point.x() - 5 - size.width() - away, point.y() + dy});
        }
    }
    const QPointF at = clearplace::firstClearTopLeft({lines, {}, taken}, topLefts, size, clearplace::pictureArea());
    taken.push_back(QRectF(at, size).adjusted(-1, -1, 1, 1));
    return at;
}

void pointLabel(QPointF point, QPointF first, const QString& text, int32_t colour, std::vector<QRectF>& taken,
                const std::vector<clearplace::Segment>& lines = {})
{
    const QPointF at = pointLabelPlace(point, first, text, taken, lines);
    // On a white clearing of its whole box: the grid's lines stop short of
    // the brackets' tips too.
    worked::labelOnClearing(Int16(at.x()), Int16(at.y()), text, colour, 15);
}

// The four sides of a box on the grid, `width` by `height` units wide and
// high in drawing units, from its upper left corner.
void addBoxSides(std::vector<clearplace::Segment>& lines, QPointF upperLeft, double width, double height)
{
    const QPointF right(width, 0);
    const QPointF down(0, height);
    lines.push_back({upperLeft, upperLeft + right});
    lines.push_back({upperLeft + right, upperLeft + right + down});
    lines.push_back({upperLeft + down, upperLeft + right + down});
    lines.push_back({upperLeft, upperLeft + down});
}

// The y of a point's label: above the point, or below it at the grid's top
// row, where "+y" stands.
Int16 pointLabelY(QPointF point)
{
    return Int16(point.y() - 10 < 18 ? point.y() + 4 : point.y() - 10);
}

// A value's label, large and bold, its glyphs' box kept in `taken` so that
// the points' labels and their clearings stay off it.
void valueLabel(Int16 x, Int16 y, const QString& text, int32_t colour, std::vector<QRectF>& taken)
{
    label(x, y, text, colour, true, Large);
    if (!CurrentPicture || CurrentPicture->textLog().isEmpty() || TextScaleY == 0)
        return;
    const QRectF ink = CurrentPicture->textLog().constLast().ink;
    taken.push_back(QRectF(ink.left() - TextOffsetX, ink.top() / TextScaleY, ink.width(), ink.height() / TextScaleY)
                        .adjusted(-2, -2, 2, 2));
}

} // namespace

std::vector<QRectF> SlopeTranslation::DrawCoordinateGrid(int16_t left, double unit)
{
    // At a closer spacing the grid draws in by as much on every side.
    const double inX = 12 * (GridUnit - unit);
    const double inY = inX / ScaleY;
    for (int k = 0; k <= 24; ++k) {
        DrawLine(0, left + 1 + inX + unit * k, 18 + inY, 0, 0, 24 * unit / ScaleY, 7);
        DrawLine(0, left + inX, 10 + (10 + 12 * GridUnit + unit * (k - 12)) / ScaleY, 0, 24 * unit, 0, 7);
    }
    DrawLine(0, left + 145, 15 + inY, 0, 0, (24 * unit + 10) / ScaleY, 8);
    DrawLine(0, left - 2 + inX, 167 / ScaleY, 0, 24 * unit + 7, 0, 8);
    std::vector<QRectF> names;
    const auto name = [&names](Int16 x, Int16 y, const QString& text, int32_t colour) {
        label(x, y, text, colour);
        names.push_back(QRectF(QPointF(x, y), clearplace::textSize(text)).adjusted(-1, -1, 1, 1));
    };
    // The names stay where they stand at the usual spacing, clear of boxes
    // that reach past a closer grid (boxGridUnit).
    name(left + 145, 3, QStringLiteral("+y"), 4);
    name(left + 145, 248, QStringLiteral("-y"), 4);
    name(left - 18, 125, QStringLiteral("-x"), 1);
    name(left + 297, 125, QStringLiteral("+x"), 1);
    return names;
}

void SlopeTranslation::DrawCoordinates()
{
    std::vector<QRectF> taken = DrawCoordinateGrid(150);
    valueLabel(490, 30, QStringLiteral("x = ") + td(PointX1), 1, taken);
    valueLabel(490, 60, QStringLiteral("y = ") + td(PointY1), 4, taken);
    const QPointF p = gridPoint(150, GridOriginY, PointX1, PointY1);
    const double px = static_cast<double>(p.x());
    const double py = static_cast<double>(p.y());
    DrawLine(2, 296, py, 0, 12 * PointX1, 0, 1);
    DrawLine(2, px, GridOriginY, 0, 0, -12 * PointY1 / ScaleY, 1);
    DrawSmallDot(Int16(px), Int16(py), 12);
    // The point's label clear of the quadrants' letters and the axes' names.
    for (const QPointF corner : {QPointF(450, 15), QPointF(130, 15), QPointF(130, 225), QPointF(450, 225)})
        taken.push_back(QRectF(corner, QSizeF(16, 16)));
    pointLabel(p, {px + 5, static_cast<double>(pointLabelY(p))}, pair(td(PointX1), td(PointY1)), 12, taken,
               {{{296, py}, {px, py}}, {{px, GridOriginY}, {px, py}}});
    label(450, 15, QStringLiteral("A"), 8, true, 12, 1);
    label(130, 15, QStringLiteral("B"), 8, true, 12, 1);
    label(130, 225, QStringLiteral("C"), 8, true, 12, 1);
    label(450, 225, QStringLiteral("D"), 8, true, 12, 1);
    label(20, 295, QStringLiteral("Any location can be specified by just two positive or negative coordinates."), 12,
          true);
}

void SlopeTranslation::DrawLineSlope()
{
    std::vector<QRectF> taken = DrawCoordinateGrid(150);
    valueLabel(490, 10, QStringLiteral("x1 = ") + td(PointX1), 2, taken);
    valueLabel(490, 35, QStringLiteral("y1 = ") + td(PointY1), 2, taken);
    valueLabel(490, 60, QStringLiteral("x2 = ") + td(PointX2), 1, taken);
    valueLabel(490, 85, QStringLiteral("y2 = ") + td(PointY2), 1, taken);

    const Slope s = slopeOf(PointX1, PointY1, PointX2, PointY2);
    // The slope with its sign: "+" where the line rises to the right (or is
    // level), "-" where it falls; a vertical line has none.
    const QString sign = !s.slope ? QString() : *s.slope < 0 ? QStringLiteral("-") : QStringLiteral("+");
    // Each distance from the points as typed, and the slope from the true
    // distances, their figures carried as the slope's step needs them.
    const auto distance = [](double to, double from) {
        return worked::step({worked::typed(TypedDecimal(to), fd), worked::typed(TypedDecimal(from), fd)},
                            [](const double* v) { return std::fabs(v[0] - v[1]); },
                            std::fabs(TypedDecimal(to) - TypedDecimal(from)), fn);
    };
    const worked::StepTexts rise = distance(PointY2, PointY1);
    const worked::StepTexts run = distance(PointX2, PointX1);
    const double trueRise = std::fabs(TypedDecimal(PointY2) - TypedDecimal(PointY1));
    const double trueRun = std::fabs(TypedDecimal(PointX2) - TypedDecimal(PointX1));
    const worked::StepTexts quotient = s.slope
        ? worked::step({worked::Operand(trueRise, fn), worked::Operand(trueRun, fn)},
                       [](const double* v) { return v[0] / v[1]; }, trueRise / trueRun, fd)
        : worked::StepTexts::failed({rise.result, run.result}, s.slope.failure);
    const QString slope = s.slope ? sign + quotient.result : s.slope.failure;

    const QPointF p1 = gridPoint(150, GridOriginY, PointX1, PointY1);
    const QPointF p2 = gridPoint(150, GridOriginY, PointX2, PointY2);
    // The points' labels clear of the line through them, the axes' names
    // and each other.
    const std::vector<clearplace::Segment> slopeLine{{p1, p2}};
    pointLabel(p1, {p1.x() + 5, static_cast<double>(pointLabelY(p1))}, pair(td(PointX1), td(PointY1)), 2, taken,
               slopeLine);
    pointLabel(p2, {p2.x() + 5, static_cast<double>(pointLabelY(p2))}, pair(td(PointX2), td(PointY2)), 1, taken,
               slopeLine);
    DrawLine(0, static_cast<double>(p1.x()), static_cast<double>(p1.y()), -1, static_cast<double>(p2.x()),
             static_cast<double>(p2.y()), 12);
    label(430, 275, QStringLiteral("Slope of line = ") + slope, 12, true, Large);
    label(20, 280, QStringLiteral("Slope is found from the vertical to horizontal relationship."), 6, true);
    label(20, 295, QStringLiteral("Slope = distances y1 to y2 \u00F7 x1 to x2"), 6, true);

    CalculationsPage page(*this, 148);
    worked::calcText(10, 25, QStringLiteral("Vertical distance = ") + rise.operands[0] + QStringLiteral(" to ") +
                                 rise.operands[1] + QStringLiteral(" = ") + rise.result);
    worked::calcText(10, 50, QStringLiteral("Horizontal distance = ") + run.operands[0] + QStringLiteral(" to ") +
                                 run.operands[1] + QStringLiteral(" = ") + run.result);
    worked::calcFraction(10, 75, QStringLiteral("Slope = ") + sign, false, quotient.operands[0], quotient.operands[1],
                         QStringLiteral(" = ") + slope);
}

// ---- Translation and reflection --------------------------------------------------

namespace {

// The axes of the grid whose left edge is at `left`, and the sides of the
// boxes: what a box's corner label keeps clear of.
std::vector<clearplace::Segment> axesAndBoxes(int16_t left, const std::vector<QRectF>& boxes)
{
    std::vector<clearplace::Segment> lines{{{left + 145.0, 0}, {left + 145.0, 400}},
                                           {{0, 167 / ScaleY}, {700, 167 / ScaleY}}};
    for (const QRectF& box : boxes)
        addBoxSides(lines, box.topLeft(), box.width(), box.height());
    return lines;
}

} // namespace

std::vector<QRectF> SlopeTranslation::DrawStartBox(int32_t sizeColour, double originY, double unit,
                                                   const std::vector<QRectF>& otherBoxes)
{
    std::vector<QRectF> taken = DrawCoordinateGrid(BoxGridLeft, unit);
    label(410, 20, QStringLiteral("Start position x = ") + td(BoxStartX), 9, true);
    label(410, 40, QStringLiteral("Start position y = ") + td(BoxStartY), 9, true);
    label(410, 60, QStringLiteral("Box height = ") + td(BoxHeight), sizeColour, true);
    label(410, 80, QStringLiteral("Box width = ") + td(BoxWidth), sizeColour, true);
    const QPointF s = gridPoint(BoxGridLeft, originY, BoxStartX, BoxStartY, unit);
    gridBox(s, BoxWidth, BoxHeight, 0, 9, "BF", unit);
    // On the box's own colour where the label runs on past a narrow box; the
    // corner's mark goes over it.
    const QString startName = pair(td(BoxStartX), td(BoxStartY));
    const QPointF at = pointLabelPlace(s, underCorner(s), startName, taken, axesAndBoxes(BoxGridLeft, otherBoxes));
    worked::labelOnClearing(Int16(at.x()), Int16(at.y()), startName, 14, 9);
    cornerMark(s);
    return taken;
}

void SlopeTranslation::DrawTranslation()
{
    const double tx = BoxStartX + PointX2;
    const double ty = BoxStartY + PointY2;
    const double unit = boxGridUnit(GridOriginY, {{static_cast<double>(BoxStartX), static_cast<double>(BoxStartY),
                                                  BoxWidth, BoxHeight},
                                                 {tx, ty, BoxWidth, BoxHeight}});
    const QSizeF boxSize(unit * BoxWidth, unit * BoxHeight / ScaleY);
    const QPointF t = gridPoint(BoxGridLeft, GridOriginY, tx, ty, unit);
    const QRectF start(gridPoint(BoxGridLeft, GridOriginY, BoxStartX, BoxStartY, unit), boxSize);
    const QRectF translated(t, boxSize);
    std::vector<QRectF> taken = DrawStartBox(4, GridOriginY, unit, {translated});
    label(410, 100, QStringLiteral("Translated amount x1 = ") + td(PointX2), 12, true);
    label(410, 120, QStringLiteral("Translated amount y1 = ") + td(PointY2), 12, true);
    gridBox(t, BoxWidth, BoxHeight, 0, 4, "BF", unit);
    label(410, 140, QStringLiteral("Translated Position  x + x1 = ") + td(tx), 2, true);
    label(410, 160, QStringLiteral("Translated Position  y + y1 = ") + td(ty), 2, true);
    // The translated corner's label on its own box's corner, or near it
    // clear of the start box, its label and the grid's names.
    const QString translatedName = pair(tn(tx), tn(ty));
    const QPointF at = pointLabelPlace(t, underCorner(t), translatedName, taken, axesAndBoxes(BoxGridLeft, {start}));
    worked::labelOnClearing(Int16(at.x()), Int16(at.y()), translatedName, 14, 4);
    cornerMark(t);
    label(350, 260, QStringLiteral("All the points are translated to other points"), 6, true, 7);
    label(350, 274, QStringLiteral("in the same direction by the same amount."), 6, true, 7);
    label(350, 288, QStringLiteral("Where \u00B1x and \u00B1y indicate x and y positions on a grid."), 6, true, 7);
    label(350, 302, QStringLiteral("Blue box is the original. Red translated position."), 6, true, 7);
}

void SlopeTranslation::DrawReflection()
{
    constexpr double OriginY = 130;
    const double sx = BoxStartX;
    const double sy = BoxStartY;
    const double mx = -sx;
    const double my = -sy;
    const double unit = boxGridUnit(OriginY, {{sx, sy, BoxWidth, BoxHeight},
                                             {mx - BoxWidth, sy, BoxWidth, BoxHeight},
                                             {sx, my + BoxHeight, BoxWidth, BoxHeight}});
    const double width = unit * BoxWidth;
    const double height = unit * BoxHeight / ScaleY;
    // In the y axis: the mirrored start corner is the image's upper right;
    // in the x axis, the image's lower left.
    const QPointF m1 = gridPoint(BoxGridLeft, OriginY, mx, BoxStartY, unit);
    const QPointF m1Left(m1.x() - width, m1.y());
    const QPointF m2 = gridPoint(BoxGridLeft, OriginY, BoxStartX, my, unit);
    const QPointF m2Top(m2.x(), m2.y() - height);
    const QSizeF boxSize(width, height);
    const std::vector<QRectF> images{{m1Left, boxSize}, {m2Top, boxSize}};
    std::vector<QRectF> taken = DrawStartBox(5, OriginY, unit, images);
    // An image's label stands on its own box's corner (its clearing
    // covers the box's sides there): it keeps clear of the other boxes.
    const QRectF start(gridPoint(BoxGridLeft, OriginY, BoxStartX, BoxStartY, unit), boxSize);
    const auto clearOf = [&](const QRectF& other) { return axesAndBoxes(BoxGridLeft, {start, other}); };
    gridBox(m1Left, BoxWidth, BoxHeight, 2, 12, "B", unit);
    cornerMark(m1);
    // Each image's corner label clear of the start's label, the grid's
    // names and the other image's.
    pointLabel(m1Left, m1Left, pair(tn(mx), td(BoxStartY)), 12, taken, clearOf(images[1]));
    label(410, 100, QStringLiteral("+y - (-y) Mirror line = ") + pair(td(mx), td(BoxStartY)), 12, true);

    gridBox(m2Top, BoxWidth, BoxHeight, 2, 2, "B", unit);
    cornerMark(m2, 3);
    pointLabel(m2Top, m2Top, pair(td(BoxStartX), tn(my)), 2, taken, clearOf(images[0]));
    label(410, 120, QStringLiteral("(-x) - x Mirror line = ") + pair(td(BoxStartX), tn(my)), 2, true);

    label(350, 280, QStringLiteral("Reflection is a mirror image of object or shape."), 4, true);
    label(350, 295, QStringLiteral("Axes \u00B1x and \u00B1y form the mirror lines."), 4, true);
}
