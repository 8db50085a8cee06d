#include "topics/maths/Graphing.h"
#include "topics/maths/TypedTexts.h"

#include "library/WorkedStep.h"
#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/GroundedText.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/ChildPlacement.h"
#include "platform/Chart.h"
#include "shell/RotateControls.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

using worked::fraction;
using worked::label;

namespace {

constexpr int16_t Small = 8;
constexpr int16_t Large = 10;

// The values typed, with every figure typed.
QString fd(double value) { return typedtext::decimal(value); }
QString fn(double value) { return numberText(value); }

void rightAligned(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold = false)
{
    PrintTextRightAligned(x, y, text, colour, Small, bold ? -1 : 0);
}

// The line through two points, drawn on past each of them as far again,
// within the graph's grid.
void lineThrough(QPointF p1, QPointF p2, int32_t colour, const QRectF& grid)
{
    const QPointF d = p1 - p2;
    if (const auto part = clippedSegment(p1 + d, p2 - d, grid)) {
        const auto f = [](double v) { return static_cast<double>(v); };
        DrawLine(0, f(part->first.x()), f(part->first.y()), -1, f(part->second.x()), f(part->second.y()), colour);
    }
}

// Dotted lines from a point straight down to `bottom` and left to `left`.
void projections(QPointF p, double bottom, double left)
{
    const double x = static_cast<double>(p.x());
    const double y = static_cast<double>(p.y());
    DrawLine(2, x, y, -1, x, bottom, 8);
    DrawLine(2, x, y, -1, left, y, 8);
}

// The run and rise between two points, dimensioned under and beside them;
// the label of a run too short to hold it starts at `runLabelLeft` where
// given, else centred under the run.
void runAndRise(QPointF p1, QPointF p2, double bottom, double left, const QString& runLabel, const QString& riseLabel,
                std::optional<double> runLabelLeft = std::nullopt)
{
    const double dx = std::fabs(p1.x() - p2.x());
    const double dy = std::fabs(p1.y() - p2.y());
    grounded::horizontalDimension(static_cast<double>(std::min(p1.x(), p2.x())), bottom, static_cast<double>(dx / 2), 5,
                                  runLabel, runLabelLeft);
    grounded::verticalDimension(left, static_cast<double>(std::max(p1.y(), p2.y())), static_cast<double>((dy - 15) / 2),
                                5, riseLabel);
}

// The boxes the labels of runAndRise's dimensions may take, on the line
// or just past it, whichever room the dimensions leave them.
std::vector<QRectF> runAndRiseLabels(QPointF p1, QPointF p2, double bottom, double left, const QString& runLabel,
                                     const QString& riseLabel)
{
    const QSizeF run = clearplace::textSize(runLabel);
    const QSizeF rise = clearplace::textSize(riseLabel);
    const double runMiddle = (p1.x() + p2.x()) / 2;
    const double riseLow = std::max(p1.y(), p2.y());
    const double riseLabelY = riseLow - ((std::fabs(p1.y() - p2.y()) - 15) / 2 + 13);
    const QRectF runBox(runMiddle - run.width() / 2, bottom - 6, run.width(), run.height() + 9);
    const QRectF riseBox(left - rise.width() / 2, riseLabelY, rise.width() * 1.5 + 4, rise.height());
    const QRectF shortRiseBox(left + 4, riseLow - rise.height(), rise.width(), rise.height());
    return {runBox.adjusted(-1, -1, 1, 1), riseBox.adjusted(-1, -1, 1, 1), shortRiseBox.adjusted(-1, -1, 1, 1)};
}

// A point's coordinates beside it: right-aligned above and left of it, or
// at the first other place about it whose box is clear of the lines and
// of the boxes taken (up to five lines above or below it, where the curve
// and the projections of two close points leave no nearer room); the box
// it takes is added to them.
void pointCoordinates(QPointF p, const QString& text, int32_t colour, const std::vector<clearplace::Segment>& lines,
                      std::vector<QRectF>& taken)
{
    const QSizeF size = clearplace::textSize(text);
    std::vector<QPointF> topLefts;
    constexpr std::array Rows = {-15.0, 4.0, -30.0, 18.0, -45.0, 32.0, -60.0, 46.0, -75.0, 60.0};
    for (const double dy : Rows)
        for (const double x : {p.x() - 10 - size.width(), p.x() + 10, p.x() - 40 - size.width(), p.x() + 40})
            topLefts.push_back({x, p.y() + dy});
    // Long coordinates of a point inside the curve's bowl reach a branch
    // on either side: centred over or under the point they may stand clear.
    for (const double dy : Rows)
        topLefts.push_back({p.x() - size.width() / 2, p.y() + dy});
    const QPointF at = clearplace::firstClearTopLeft({lines, {}, taken}, topLefts, size);
    grounded::label(Int16(at.x()), Int16(at.y()), text, colour);
    taken.push_back(QRectF(at, size).adjusted(-1, -1, 1, 1));
}

// Where the label of a run too short to hold it starts: centred under the
// run, else just before or after the rise's dimension at `riseX`, clear of
// that dimension, its label and whatever stands left of `clearFrom` (an
// axis and its numbers).  Nothing for a label in the run's own line.
std::optional<double> runLabelLeft(QPointF p1, QPointF p2, double bottom, double riseX, double clearFrom,
                                  const QString& runLabel, const QString& riseLabel)
{
    const auto half = static_cast<double>(std::fabs(p1.x() - p2.x()) / 2);
    const QRectF centred =
        grounded::horizontalDimensionLabel(static_cast<double>(std::min(p1.x(), p2.x())), bottom, half, runLabel);
    if (centred.isEmpty() || centred.top() < bottom)
        return std::nullopt;
    // The rise's line with its arrowheads, and its label.
    const double high = std::min(p1.y(), p2.y());
    const double low = std::max(p1.y(), p2.y());
    const std::vector<QRectF> taken{
        QRectF(riseX - 4, high, 8, low - high), QRectF(-1000, -1000, 1000 + clearFrom, 3000),
        grounded::verticalDimensionLabel(riseX, static_cast<double>(low), static_cast<double>((low - high - 15) / 2),
                                         riseLabel)
            .adjusted(-1, -1, 1, 1)};
    const double width = centred.width();
    for (const double x : {centred.left(), riseX - 5 - width, riseX + 5.0, static_cast<double>(clearFrom)}) {
        if (clearplace::isClear({{}, {}, taken}, QRectF(x, centred.top(), width, centred.height())))
            return static_cast<double>(x);
    }
    return std::nullopt;
}

// The two points of a line drawn through them, each with its dot.
void twoPoints(QPointF p1, QPointF p2, const QRectF& grid)
{
    lineThrough(p1, p2, 1, grid);
    DrawSmallDot(Int16(p1.x()), Int16(p1.y()), 4);
    DrawSmallDot(Int16(p2.x()), Int16(p2.y()), 2);
}

} // namespace

void Graphing::drawSubTopic(int subTopic)
{
    // This window draws at its own vertical scale; the frame puts its own back.
    const double frameScale = TextScaleY;
    TextScaleY = 1;
    switch (subTopic) {
    case 0: DrawHorizontalGraph(); break;
    case 1: DrawVerticalGraph(); break;
    case 2: ChartDiagonals(); break;
    case 3: ChartStraightLine(); break;
    case 4: ChartQuadratic(); break;
    case 5: ChartQuadraticFull(); break;
    case 6: ChartSimultaneous(); break;
    case 7: DrawPointGradient(); break;
    case 8: DrawCurveGradient(); break;
    case 9: DrawDistanceTimeGraph(); break;
    default: break;
    }
    TextScaleY = frameScale;
}

void Graphing::PrintVerticalTitle(int16_t x, int16_t& y, const QString& text, int32_t colour, bool bold)
{
    for (const QChar character : text) {
        if (character != u' ')
            label(x, y, QString(character), colour, bold);
        y = static_cast<int16_t>(y + 10);
    }
}

// ---- The value grid: y = n and x = n ----------------------------------------

// The numbered grid of sub-topics 0, 1 and 9: 40 squares of 12 units
// across (every fifth line darker) and 24 up from (50, 308), the vertical
// title down the left edge, the numbers from `top` down to top - 240 every
// two squares, the axes with their arrows, and the title at the top left.
void Graphing::DrawNumberedGrid(const QString& verticalTitle, int top, const QString& title)
{
    constexpr int16_t Left = 50;
    constexpr int16_t Centre = 140;
    int16_t y = 110;
    PrintVerticalTitle(10, y, verticalTitle, 4, true);
    for (int k = 0; k <= 40; ++k)
        DrawLine(0, Left + 1 + 12 * k, Centre - 120, 0, 0, 288, k > 0 && k % 5 == 0 ? 8 : 7);
    for (int j = 0; j <= 24; ++j)
        DrawLine(0, Left, Centre - 120 + 12 * j, 0, 481, 0, 7);
    for (int v = 0; v <= 240; v += 20)
        rightAligned(45, Int16(1.2 * v + 10), QString::number(top - v), 4);
    DrawLine(0, Left, Centre - 129, 0, 0, 298, 4);
    DrawLine(0, Left, 308, 0, 510, 0, 1);
    DrawArrowRight(560, 308, 1, 6);
    DrawArrowUp(Left, 5, 4, 8);
    if (!title.isEmpty())
        rightAligned(Left - 5, 3, title, 4);
}

void Graphing::DrawValueGrid(const QString& title)
{
    DrawNumberedGrid(QStringLiteral("Values of y"), 120, title);
}

void Graphing::DrawHorizontalGraph()
{
    DrawValueGrid(QString());
    for (int i = 0; i <= 80; i += 10)
        label(6 * i + 50, 310, QString::number(10 * i), 1);
    rightAligned(320, 330, QStringLiteral("Values of x"), 1, true);
    label(130, 385, QStringLiteral("All values of x will be shifted up or down by the amount n."), 4);
    DrawLine(0, 50, 164 - 1.2 * Coefficient, 0, 480, 0, 12);
    const QString t = fd(Coefficient);
    label(10, 340, QStringLiteral("y = ") + t, 4, true, Large);
    CalculationsPage page(*this, 148);
    worked::calcText(10, 15, QStringLiteral("n = ") + t);
    worked::calcText(10, 40, QStringLiteral("y = ") + t);
}

void Graphing::DrawVerticalGraph()
{
    DrawValueGrid(QString());
    for (int i = 0; i <= 80; i += 10)
        label(6 * i + 50, 310, QString::number(10 * i - 400), 1);
    rightAligned(320, 330, QStringLiteral("Values of n"), 1, true);
    DrawLine(0, 0.6 * Coefficient + 291, 308, 0, 0, -290, 12);
    const QString t = fd(Coefficient);
    label(130, 385, QStringLiteral("All values of y will be shifted right or left by the amount n."), 1);
    label(10, 340, QStringLiteral("x = ") + t, 1, true, Large);
    CalculationsPage page(*this, 148);
    worked::calcText(10, 15, QStringLiteral("n = ") + t);
    worked::calcText(10, 40, QStringLiteral("x = ") + t);
}

// ---- Gradients on the square grid ---------------------------------------------

namespace {

// A grid value pair on the square grid: origin (295, 164), 12 units a square.
QPointF gradientPoint(double x, double y)
{
    return {295 + 12.0 * x, 164 - 12.0 * y};
}

// The gradient grid's lines, 24 divisions of 12 units each way.
const QRectF GradientGrid(QPointF(151, 20), QPointF(439, 308));

// Where the "-x" left of the gradient grid starts.
constexpr int16_t MinusXAt = 128;

// The x of the rise's dimension left of the gradient grid, at 100 where
// its label (printed 4 units right of the line) ends clear of "-x", further
// out where a longer label would run into it.
double riseDimensionX(const QString& riseLabel)
{
    constexpr double Gap = 3;
    const double width = MarkupWidth(riseLabel, 8, false).value_or(0);
    return std::min(100.0, MinusXAt - Gap - 4 - width);
}

} // namespace

void Graphing::DrawGradientGrid(QList<double> projectedRows, const QRectF& figure)
{
    // "-x" stands on the axis, or above or below it where a projection runs
    // through that row; "-x" and "+x" stand further out where the figure
    // takes all three places.
    const double height = CurrentPicture && TextScaleY != 0 ? CurrentPicture->textHeight() / TextScaleY : 14;
    const auto clearOfProjections = [&](double top) {
        return std::none_of(projectedRows.cbegin(), projectedRows.cend(),
                            [&](double row) { return row >= top - 2 && row <= top + height + 2; });
    };
    const auto place = [&](const QString& text, double x, double outX, bool clearOfRows) {
        const QSizeF size = clearplace::textSize(text);
        std::vector<QPointF> places;
        for (const double row : {156.0, 140.0, 172.0})
            places.push_back({x, row});
        places.push_back({outX < x ? outX - size.width() : outX, 156});
        const auto clear = [&](QPointF at) {
            return !figure.intersects(QRectF(at, size)) && (!clearOfRows || clearOfProjections(at.y()));
        };
        const auto found = std::find_if(places.begin(), places.end(), clear);
        return found != places.end() ? *found : places.front();
    };
    const QPointF minusX = place(QStringLiteral("-x"), MinusXAt, figure.left() - 3, true);
    const QPointF plusX = place(QStringLiteral("+x"), 447, figure.right() + 3, false);

    for (int k = 0; k <= 24; ++k) {
        DrawLine(0, 151 + 12 * k, 18, 0, 0, 288, 7);
        DrawLine(0, 150, 20 + 12 * k, 0, 288, 0, 7);
    }
    DrawLine(0, 295, 15, 0, 0, 298, 8);
    DrawLine(0, 148, 164, 0, 296, 0, 8);
    label(292, 3, QStringLiteral("+y"), 4);
    label(292, 310, QStringLiteral("-y"), 4);
    label(Int16(minusX.x()), Int16(minusX.y()), QStringLiteral("-x"), 1);
    label(Int16(plusX.x()), Int16(plusX.y()), QStringLiteral("+x"), 1);
}

void Graphing::DrawCurve(bool labelled)
{
    // Twelve drawing units to a grid unit, both ways.
    const auto drawnY = [](int x) { return gradientPoint(x / 12.0, curveY(x / 12.0)).y(); };
    for (int x = -120; x < 120; ++x)
        DrawLine(0, 295 + x, drawnY(x), -1, 296 + x, drawnY(x + 1), 12);
    if (labelled)
        grounded::label(200, 90, QStringLiteral("y = 0.12x\u00B2 - 8"), 12);
}

void Graphing::DrawPointGradient()
{
    const QPointF p = gradientPoint(PointX1, PointY1);
    const double px = std::round(static_cast<double>(p.x()));
    const double py = std::round(static_cast<double>(p.y()));
    const double angle = LineAngle;
    const double c = static_cast<double>(cosDegrees(angle));
    const double s = static_cast<double>(sinDegrees(angle));
    // The measured part of the line, 51 units either side of the point, and
    // the line, 75 either side: both as far as the grid reaches.
    const QPointF at(px, py);
    const QPointF along(c, -s);
    const auto measured = clippedSegment(at - 51 * along, at + 51 * along, GradientGrid);
    const QPointF a = measured ? measured->second : at;
    const QPointF b = measured ? measured->first : at;
    const QPointF corner(a.x(), b.y());
    const auto f = [](double v) { return static_cast<double>(v); };

    const PointGradient g = pointGradientOf(angle);
    // The gradient is the rise over the run, worked from their true
    // lengths; each prints with the figures the quotient needs.
    constexpr double Length = 102.0 / 12.0;
    const double trueRun = std::fabs(Length * cosDegrees(angle));
    const double trueRise = std::fabs(Length * sinDegrees(angle));
    const worked::StepTexts quotient = g.gradient
        ? worked::step({worked::Operand(trueRise, fn), worked::Operand(trueRun, fn)},
                       [](const double* v) { return v[0] / v[1]; }, trueRise / trueRun, fn)
        : worked::StepTexts::failed({fn(g.rise), fn(g.run)}, g.gradient.failure);
    const QString run = quotient.operands[1];
    const QString rise = quotient.operands[0];
    // The dimensions stand below or above the run and beside the rise, on
    // the side away from the line.
    const bool upper = angle <= 180;
    const bool right = angle <= 90 || angle > 270;
    // The rise's dimension, with its label centred on it or beside it where
    // it is short, may stand beyond the grid's side, where "-x" and "+x"
    // give way to it.
    const double riseX = f(a.x()) + (right ? 10.0 : -10.0);
    const double riseWidth = clearplace::textSize(rise).width();
    const QRectF riseDimension(riseX - riseWidth / 2 - 4, std::min(a.y(), b.y()) - 4, riseWidth * 1.5 + 8,
                               std::fabs(a.y() - b.y()) + 8);

    DrawGradientGrid({}, riseDimension);
    DrawCurve(true);
    label(490, 10, QStringLiteral("x = ") + fd(PointX1), 1, true);
    label(490, 35, QStringLiteral("y = ") + fd(PointY1), 1, true);
    DrawLine(2, f(a.x()), f(a.y()), -1, f(corner.x()), f(corner.y()), 8);
    DrawLine(2, f(b.x()), f(b.y()), -1, f(corner.x()), f(corner.y()), 8);
    if (const auto line = clippedSegment(at - 75 * along, at + 75 * along, GradientGrid))
        DrawLine(0, f(line->first.x()), f(line->first.y()), -1, f(line->second.x()), f(line->second.y()), 1);
    DrawSmallDot(Int16(px), Int16(py), 1);

    const double runStart = f(std::min(a.x(), b.x()));
    const double runHalf = f(std::fabs(a.x() - b.x()) / 2);
    // Where the run's label would run into "-y" at the grid's foot, the
    // dimension stands on the run's other side, or under "-y" where a short
    // dimension's label, which stands below it, still would.
    const QRectF minusY(290, 308, 20, 18);
    std::vector<double> places{f(b.y()) - 10, f(minusY.bottom()) + 4};
    if (upper)
        places.insert(places.begin(), f(b.y()) + 10);
    const auto clearOfMinusY = [&](double y) {
        return !grounded::horizontalDimensionLabel(runStart, y, runHalf, run).intersects(minusY);
    };
    const auto chosen = std::find_if(places.begin(), places.end(), clearOfMinusY);
    const double runY = chosen != places.end() ? *chosen : places.back();
    grounded::horizontalDimension(runStart, runY, runHalf, 9, run);
    const double lower = f(std::max(a.y(), b.y()));
    grounded::verticalDimension(riseX, lower, f(std::fabs(a.y() - b.y()) / 2 - 8), 9, rise);

    // The gradient is the tangent of the angle: positive where the line
    // rises to the right, negative where it falls; an upright line has none.
    const QString ratio = g.gradient ? (*g.gradient < 0 ? QStringLiteral("-") : QStringLiteral("+")) + quotient.result
                                     : g.gradient.failure;
    RotateControls{UpDown1, Label1, Label2}.showAngle(angle);

    int16_t x = fraction(20, 370, QStringLiteral("Gradient (ratio)"), 1, true, QStringLiteral("Vertical units"),
                         QStringLiteral("Horizontal units"));
    label(x + 10, 370, QStringLiteral(" = ") + ratio, 1);
    fraction(555, 200, QStringLiteral("Gradient"), 1, true, QStringLiteral("dy"), QStringLiteral("dx"));
    label(555, 230, QStringLiteral("d represents change"), 0);
    label(400, 365, QStringLiteral("Positive gradient slopes upward, negative"), 0, false, 7);
    label(400, 380, QStringLiteral("slope downward.  Angle is the slope of the line."), 0, false, 7);

    CalculationsPage page(*this, 148);
    // A falling line's gradient is the rise over the run taken negative.
    if (g.gradient && *g.gradient < 0) {
        const int16_t end = worked::calcFraction(10, 25, QStringLiteral("Gradient = -("), false, rise, run);
        worked::calcText(end + 5, 25, QStringLiteral(") = ") + ratio);
    } else {
        worked::calcFraction(10, 25, QStringLiteral("Gradient"), true, rise, run, QStringLiteral(" = ") + ratio);
    }
}

void Graphing::DrawCurveGradient()
{
    // Rise over run taken from the same point first, the one further right,
    // so that a line falling to the right has a negative angle; of two
    // points one above the other the higher one, so that the upright line
    // stands at 90°.
    const bool firstRight = PointX1 > PointX2 || (PointX1 == PointX2 && PointY1 >= PointY2);
    const double firstX = firstRight ? PointX1 : PointX2;
    const double firstY = firstRight ? PointY1 : PointY2;
    const double secondX = firstRight ? PointX2 : PointX1;
    const double secondY = firstRight ? PointY2 : PointY1;
    const WorkedResult angle = lineAngleOf(PointX1, PointY1, PointX2, PointY2);
    const worked::Format degrees = [](double value) { return TrimBlanks(angleDegreesText(value)); };
    const auto inDegrees = [](double rise, double run) { return std::atan(rise / run) * (180 / std::numbers::pi); };
    // The angle from the points as typed: the points print with the figures
    // the step needs, here and beside the graph.
    const double rise = static_cast<double>(firstY) - secondY;
    const double run = static_cast<double>(firstX) - secondX;
    const worked::StepTexts points = angle
        ? worked::step({worked::typed(firstY, fd), worked::typed(secondY, fd), worked::typed(firstX, fd),
                        worked::typed(secondX, fd)},
                       [&](const double* v) { return inDegrees(v[0] - v[1], v[2] - v[3]); }, inDegrees(rise, run),
                       degrees)
        : worked::StepTexts::failed({fd(firstY), fd(secondY), fd(firstX), fd(secondX)}, angle.failure);
    const QString t = points.result;
    const QString x1 = points.operands[firstRight ? 2 : 3];
    const QString x2 = points.operands[firstRight ? 3 : 2];
    const QString y1 = points.operands[firstRight ? 0 : 1];
    const QString y2 = points.operands[firstRight ? 1 : 0];

    const QPointF p1 = gradientPoint(PointX1, PointY1);
    const QPointF p2 = gradientPoint(PointX2, PointY2);
    DrawGradientGrid({p1.y(), p2.y()});
    DrawCurve(false);
    label(490, 10, QStringLiteral("x1 = ") + x1, 4, true);
    label(490, 35, QStringLiteral("y1 = ") + y1, 4, true);
    label(490, 60, QStringLiteral("x2 = ") + x2, 2, true);
    label(490, 85, QStringLiteral("y2 = ") + y2, 2, true);
    twoPoints(p1, p2, GradientGrid);
    const auto coordinates = [](const QString& x, const QString& y) {
        return QStringLiteral("(") + x + QStringLiteral(", ") + y + QStringLiteral(")");
    };
    const QString riseText = fn(std::fabs(PointY1 - PointY2));
    const double riseAt = riseDimensionX(riseText);
    // The points' coordinates clear of the line, the projections and their
    // dimensions, the curve, the axes' names and each other.
    std::vector<clearplace::Segment> lines{{p1 + (p1 - p2), p2 - (p1 - p2)}};
    for (const QPointF& p : {p1, p2}) {
        lines.push_back({p, {p.x(), 290}});
        lines.push_back({p, {riseAt, p.y()}});
    }
    lines.push_back({{p1.x(), 290}, {p2.x(), 290}});
    lines.push_back({{riseAt, p1.y()}, {riseAt, p2.y()}});
    for (int x = -120; x < 120; x += 4)
        lines.push_back({{295.0 + x, 164 + 97 - x * x / 100.0}, {299.0 + x, 164 + 97 - (x + 4) * (x + 4) / 100.0}});
    const QString runText = fn(std::fabs(PointX1 - PointX2));
    std::vector<QRectF> taken{{292, 3, 18, 14}, {292, 310, 18, 14}, {128, 140, 18, 46}, {447, 156, 18, 14}};
    for (const QRectF& box : runAndRiseLabels(p1, p2, 290, riseAt, runText, riseText))
        taken.push_back(box);
    pointCoordinates(p1, coordinates(x1, y1), 4, lines, taken);
    pointCoordinates(p2, coordinates(x2, y2), 2, lines, taken);
    projections(p1, 290, riseAt);
    projections(p2, 290, riseAt);
    runAndRise(p1, p2, 290, riseAt, runText, riseText);

    const QString runLabel = firstRight ? QStringLiteral("x1 - x2") : QStringLiteral("x2 - x1");
    const QString riseLabel = firstRight ? QStringLiteral("y1 - y2") : QStringLiteral("y2 - y1");
    // tan-1 of the gradient is the line's angle, which is what is printed.
    const QString name = QStringLiteral("Angle of the line = tansup(-1)");
    const int16_t x = fraction(20, 350, name, 6, false, riseLabel, runLabel);
    label(x + 10, 350, QStringLiteral(" = ") + t, 6);

    // The rise and run worked out, with the figures the angle needs.
    const worked::StepTexts ratio = angle
        ? worked::step({worked::Operand(rise), worked::Operand(run)},
                       [&](const double* v) { return inDegrees(v[0], v[1]); }, inDegrees(rise, run), degrees)
        : worked::StepTexts::failed({fn(static_cast<double>(rise)), fn(static_cast<double>(run))}, angle.failure);

    CalculationsPage page(*this, 167);
    const auto difference = [&](int first) {
        return points.operands[first] + QStringLiteral(" - ") + points.operands[first + 1];
    };
    worked::calcFraction(10, 25, name, false, difference(0), difference(2));
    worked::calcFraction(10, 65, QStringLiteral(" = tansup(-1)"), false, ratio.operands[0], ratio.operands[1],
                         QStringLiteral(" = ") + ratio.result);
}

// ---- The distance/time graph -------------------------------------------------

namespace {

// The day's travel from 9:00, drawn from (51, 308).
const QString DayTravel = QStringLiteral("c12 m60,-50 m60,-20 m60,-80 r60 m60,-45 m60,-40 m60,-25 m60,-28");

// The letters that name the day's stages, each at its place beside the
// travel graph or at the first place near it clear of the graph, the line
// through the two points and their projections.  A capital's box is taken
// from its letter's height: the lines may pass above and below it.
void stageLetters(std::vector<clearplace::Segment> lines)
{
    const QPointF day[] = {{51, 308}, {111, 258}, {171, 238}, {231, 158}, {291, 158},
                           {351, 113}, {411, 73}, {471, 48}, {531, 20}};
    for (std::size_t k = 1; k < std::size(day); ++k)
        lines.push_back({day[k - 1], day[k]});
    const struct {
        const char* name;
        QPointF at;
    } letters[] = {{"A", {200, 210}}, {"B", {235, 160}}, {"C", {295, 155}}, {"D", {420, 80}}};
    constexpr double Above = 4; // the room over a capital in its text box
    constexpr double Below = 2;
    const QPointF offsets[] = {{0, 0},   {0, 14},   {0, -14},  {14, 0},  {-14, 0}, {14, 14},
                               {-14, -14}, {14, -14}, {-14, 14}, {0, 28}, {0, -28}};
    std::vector<QRectF> taken;
    for (const auto& letter : letters) {
        const QString text = QString::fromLatin1(letter.name);
        const QSizeF box = clearplace::textSize(text);
        const QSizeF capital(box.width(), box.height() - Above - Below);
        std::vector<QPointF> topLefts;
        for (const QPointF& offset : offsets)
            topLefts.push_back(letter.at + offset + QPointF(0, Above));
        const QPointF at = clearplace::firstClearTopLeft({lines, {}, taken}, topLefts, capital) - QPointF(0, Above);
        grounded::label(Int16(at.x()), Int16(at.y()), text, 1);
        taken.push_back(QRectF(at, box));
    }
}

// A clock time and a mileage on the graph: 9:00 and 0 miles at (51, 308),
// an hour 60 units across, 10 miles 12 units up.
QPointF journeyPoint(double time, double miles)
{
    return {51 + (Graphing::clockMinutes(time) - 9 * 60), 308 - 1.2 * miles};
}

} // namespace

void Graphing::DrawDistanceTimeGrid(const QString& title)
{
    DrawNumberedGrid(QStringLiteral("Distance"), 240, title);
    for (int h = 9; h <= 17; ++h)
        label(60 * h - 500, 310, QString::number(h * 100), 1);
    label(-20, 365, QStringLiteral("Distance scale = 10 miles per square."), 4);
    label(-20, 385, QStringLiteral("Time scale 0.2hours (12mins) per square."), 1);
    rightAligned(375, 330, QStringLiteral("Time - Hours (working day)"), 1, true);
}

void Graphing::DrawDistanceTimeGraph()
{
    DrawDistanceTimeGrid(QString());
    DrawCommands(51, 308, DayTravel);
    const QPointF p1 = journeyPoint(PointX1, PointY1);
    const QPointF p2 = journeyPoint(PointX2, PointY2);
    twoPoints(p1, p2, QRectF(QPointF(50, 20), QPointF(531, 308)));
    projections(p1, 290, 100);
    projections(p2, 290, 100);
    // The speed from the true hours and miles between the times and
    // mileages as typed; each prints with the figures the quotient needs,
    // on the graph as in the working, the miles with every figure typed.
    const double hours = std::fabs(clockMinutes(PointX2) - clockMinutes(PointX1)) / 60;
    const double miles = std::fabs(static_cast<double>(PointY2) - PointY1);
    const WorkedResult speed = averageSpeedOf(PointX1, PointX2, PointY1, PointY2);
    const worked::StepTexts quotient = speed
        ? worked::step({worked::typed(miles, fn), worked::Operand(hours, fn)},
                       [](const double* v) { return v[0] / v[1]; }, miles / hours, decimalText)
        : worked::StepTexts::failed({typedtext::number(miles), fn(hours)}, speed.failure);
    // A short run's label stays right of the grid's upright axis and the
    // distances beside it, and clear of the rise's dimension.
    constexpr double RightOfTheAxis = 52;
    const QString& runText = quotient.operands[1];
    const QString& riseText = quotient.operands[0];
    runAndRise(p1, p2, 290, 100, runText, riseText,
               runLabelLeft(p1, p2, 290, 100, RightOfTheAxis, runText, riseText));
    stageLetters({{p1 + (p1 - p2), p2 - (p1 - p2)},
                  {p1, {p1.x(), 290}},
                  {p2, {p2.x(), 290}},
                  {p1, {100, p1.y()}},
                  {p2, {100, p2.y()}},
                  {{p1.x(), 290}, {p2.x(), 290}},
                  {{100, p1.y()}, {100, p2.y()}}});
    const QString s = speed ? QStringLiteral(" = ") + quotient.result + QStringLiteral(" m.p.h.")
                            : QStringLiteral(" = ") + speed.failure;
    const int16_t x = fraction(320, 370, QStringLiteral("Speed"), 6, true, QStringLiteral("Distance in miles"),
                               QStringLiteral("Time in hours"));
    label(x + 10, 370, s, 6);

    CalculationsPage page(*this, 148);
    worked::calcFraction(10, 25, QStringLiteral("Speed"), true, quotient.operands[0] + QStringLiteral(" miles"),
                         quotient.operands[1] + QStringLiteral(" hours"), s);
}
