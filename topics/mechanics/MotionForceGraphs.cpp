#include "topics/mechanics/MotionForce.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/GroundedText.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/SingleSteps.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "library/WorkedStep.h"
#include "library/WorkedRows.h"

#include <QPointF>
#include <QSizeF>
#include <algorithm>
#include <array>
#include <optional>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using namespace worked;

// The two motion graphs share one grid: a division is 12 units each way,
// the origin (time 0, value 0) stands at (51, 308), and the grid is 40
// divisions across and 24 up.

namespace {

constexpr double Division = 12;
constexpr double OriginX = 51;
constexpr double OriginY = 308;

const QString Equals = QStringLiteral(" = ");

int16_t whole(double value)
{
    return clampToInt16(roundHalfEven(value));
}

QPointF gridPoint(double x, double y)
{
    return {OriginX + Division * x, OriginY - Division * y};
}

// The grid's lines: 40 divisions across and 24 up from the origin.
const QRectF Grid(QPointF(OriginX, OriginY - 24 * Division), QPointF(OriginX + 40 * Division, OriginY));

// An angle brought back onto the circle, 0 to 360 degrees: a turn past 360
// goes on from 0 and a turn below 0 from 360.
double onCircle(double degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    if (degrees >= 0 && degrees <= 360)
        return degrees;
    const double turned = std::fmod(degrees, 360.0);
    return turned < 0 ? turned + 360 : turned;
}

// A number as a scale label or a gradient shows it: its plain text, with no
// digit before the point below 1.
QString plainText(double value)
{
    return TrimBlanks(StandardText(value));
}

// The printed width of a label (size code 8), in drawing units.
double labelWidth(const QString& text, bool bold = false)
{
    return MarkupWidth(text, worked::TextSize, bold).value_or(0);
}

// Clears the grid where a label of that width will stand, with its top
// left at (x, y), so that no grid line runs through its letters.
void clearGround(double x, double y, double width)
{
    DrawLine(0, x - 1, y, -1, x + width + 1, y + 13, White, QStringLiteral("BF"));
}

// A dimension on the grid with its label.  clear() clears the grid where
// the label will stand, draw() draws the dimension over it.  A span too
// short to hold its arrowheads and label shows the label alone, just past
// the span's end (beyond the upper end of a vertical one): the arrowheads
// would meet over it.
struct GridDimension {
    bool horizontal;
    double x, y;    // the left end of a horizontal one, the foot of a vertical one
    double half;    // half-length as the dimension takes it
    bool centred;   // a vertical one's label centred on x, else starting at x
    double span;    // the length measured
    QString text;
    int32_t colour;
    // Where the label stands instead, beside its dimension, when its own
    // place is crossed by the figure (placeClearOf).
    std::optional<QPointF> placed = {};

    bool fits() const
    {
        return horizontal ? half - labelWidth(text) / 2 >= 6 : half >= 7;
    }
    QPointF labelAt() const
    {
        if (placed)
            return *placed;
        const double width = labelWidth(text);
        if (horizontal)
            return {fits() ? x + whole(half - width / 2) + 2 : x + span + 5, y - 6};
        // In its gap, where the dimension prints it: a text taller than the
        // gap (a small picture's units are tall) stands about the middle.
        if (fits()) {
            const QRectF box = grounded::verticalDimensionLabel(static_cast<double>(x), static_cast<double>(y),
                                                                static_cast<double>(half), text, centred);
            if (!box.isEmpty())
                return box.topLeft();
        }
        return {centred ? x - width / 2 : x, fits() ? y - (half + 13) : y - span - 16};
    }
    // The band its label reads in at its own place: the label's box, in the
    // dimension's gap or past its end, with the dimension's whole length as
    // wide as the label, and 10 units round them (past the arrowheads).
    QRectF ownBand() const
    {
        const QRectF box(labelAt(), QSizeF(labelWidth(text) + 2, 13));
        const QRectF along = horizontal ? QRectF(x, y - 8, span, 16) : QRectF(x - 4, y - span, box.width() + 8, span);
        return box.united(along.normalized()).adjusted(-10, -10, 10, 10);
    }
    void clear() const
    {
        const QPointF at = labelAt();
        clearGround(at.x(), at.y(), labelWidth(text));
    }
    // Moves the label beside its dimension where its own place crosses the
    // figure: the first place clear of it along the dimension's line.
    void placeClearOf(clearplace::Figure& figure)
    {
        const QSizeF size(labelWidth(text) + 2, 13);
        const QPointF own = labelAt();
        std::vector<QPointF> corners = {own};
        for (const double step : {14.0, -14.0, 28.0, -28.0, 42.0, -42.0}) {
            if (horizontal)
                corners.push_back(own + QPointF(step * 2, 0));
            else
                corners.push_back(own + QPointF(0, step));
        }
        if (!horizontal)
            for (const double step : {0.0, 14.0, -14.0, 28.0, -28.0})
                for (const double across : {labelWidth(text) / 2 + 6, -labelWidth(text) / 2 - 6})
                    corners.push_back(own + QPointF(across, step));
        else
            for (const double up : {-14.0, 14.0})
                corners.push_back(own + QPointF(0, up));
        // Its own arrowheads, where it has them, as well.
        clearplace::Figure around = figure;
        const QPointF from(x, y);
        const QPointF to = horizontal ? QPointF(x + span, y) : QPointF(x, y - span);
        if (fits())
            addArrowheads(around);
        // Away from its own place, its own line runs through it too.
        if (!clearplace::isClear(around, QRectF(own, size)))
            around.lines.push_back({from, to});
        // Where none of those is clear, the nearest clear place round the
        // dimension's middle (the thousands of places near it are listed
        // only then: a redraw stays quick); else the first place.
        const QRectF area = clearplace::pictureArea();
        const QPointF half(size.width() / 2, size.height() / 2);
        const auto clearAt = [&](const std::vector<QPointF>& places) -> std::optional<QPointF> {
            for (const QPointF& topLeft : places) {
                const QRectF box = clearplace::boxAbout(topLeft + half, size);
                if ((area.isNull() || area.contains(box)) && clearplace::isClear(around, box))
                    return topLeft + half - half;
            }
            return std::nullopt;
        };
        const QPointF middle = horizontal ? QPointF(x + span / 2, y) : QPointF(x, y - span / 2);
        QPointF at = own;
        if (!clearplace::isClear(around, QRectF(own, size))) {
            if (const std::optional<QPointF> besideIt = clearAt(corners))
                at = *besideIt;
            else
                at = clearAt(clearplace::topLeftsNear(middle, size, 70)).value_or(corners.front());
        }
        if (at != own)
            placed = at;
        figure.taken.push_back(QRectF(at, size));
    }
    // Whether its line and arrowheads stay clear of the texts.
    bool clearOf(const std::vector<QRectF>& texts) const
    {
        clearplace::Figure own;
        addTo(own);
        for (const QRectF& box : texts) {
            for (const clearplace::Segment& segment : own.lines)
                if (clearplace::crossesBox(segment, box))
                    return false;
            for (const clearplace::Mark& mark : own.marks)
                if (clearplace::crossesMark(mark, box))
                    return false;
        }
        return true;
    }
    // Its line and, where it has them, its arrowheads, for other labels to
    // keep clear of.
    void addTo(clearplace::Figure& figure) const
    {
        const QPointF from(x, y);
        const QPointF to = horizontal ? QPointF(x + span, y) : QPointF(x, y - span);
        if (!fits())
            return;
        figure.lines.push_back({from, to});
        addArrowheads(figure);
    }
    // Each arrowhead as a circle round its middle: a head runs 7 units
    // back from its tip, so one round the tip alone left its far end out.
    void addArrowheads(clearplace::Figure& figure) const
    {
        constexpr double HeadMiddle = 3.5;
        const QPointF inward = horizontal ? QPointF(HeadMiddle, 0) : QPointF(0, -HeadMiddle);
        const QPointF from(x, y);
        const QPointF to = horizontal ? QPointF(x + span, y) : QPointF(x, y - span);
        figure.marks.push_back({from + inward, 5});
        figure.marks.push_back({to - inward, 5});
    }
    void draw() const
    {
        if (placed) {
            // A span too short for its arrowheads shows the label alone.
            if (fits() && horizontal)
                DrawHorizontalDimension(x, y, whole(half), colour, QString(), -1, -1);
            else if (fits())
                DrawVerticalDimension(x, y, half, colour, centred ? -1 : 0, QString(), -1, -1);
            label(whole(placed->x()), whole(placed->y()), text, colour);
        } else if (!fits()) {
            const QPointF at = labelAt();
            label(whole(at.x()), whole(at.y()), text, colour);
        } else if (horizontal) {
            DrawHorizontalDimension(x, y, whole(half), colour, text, -1, -1);
        } else {
            grounded::verticalDimension(static_cast<double>(x), static_cast<double>(y), static_cast<double>(half), colour,
                                        text, centred);
        }
    }
};

// An arc as the pen draws it (degrees anticlockwise from the right, y
// down the picture) in short straight pieces, for labels to keep clear of.
std::vector<clearplace::Segment> arcPieces(QPointF centre, double radius, double from, double to)
{
    std::vector<clearplace::Segment> pieces;
    const int count = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / 3)));
    const auto pointAt = [&](int k) {
        const double degrees = from + (to - from) * k / count;
        return centre + radius * QPointF(cosDegrees(degrees), -sinDegrees(degrees));
    };
    for (int k = 0; k < count; ++k)
        pieces.push_back({pointAt(k), pointAt(k + 1)});
    return pieces;
}

// A figure with the lines, circles and texts of a part of it added.
clearplace::Figure joined(clearplace::Figure figure, const clearplace::Figure& part)
{
    figure.lines.insert(figure.lines.end(), part.lines.begin(), part.lines.end());
    figure.marks.insert(figure.marks.end(), part.marks.begin(), part.marks.end());
    figure.taken.insert(figure.taken.end(), part.taken.begin(), part.taken.end());
    return figure;
}

// The axes' texts, each with the x it starts from, or ends at when
// rightAligned, and its row.
struct AxisText {
    QString text;
    double x, y;
    bool rightAligned;
    int32_t colour;
    QRectF box() const
    {
        const QSizeF size = clearplace::textSize(text);
        return {QPointF(rightAligned ? x - size.width() : x, y), size};
    }
};

std::array<AxisText, 4> axisTexts(const QString& unitLabel, double xScalePerDiv, double yScalePerDiv)
{
    const QString times = QStringLiteral("\u00D7");
    const QString perDivision = QStringLiteral("/div");
    return {{{unitLabel, 45, 3, true, DarkRed},
             {QStringLiteral("time/s"), 510, 310, false, DarkBlue},
             {times + plainText(yScalePerDiv) + perDivision, 45, 150, true, DarkRed},
             {times + plainText(xScalePerDiv) + perDivision, 350, 310, true, DarkBlue}}};
}

// The rise and run of the measured part of the displacement line and its
// gradient, as the page works them: from the pivot as typed, not from the
// whole drawing positions the line is drawn at.  An end on the pivot or on
// a grid edge is that value exactly, so that a run from the axis to a typed
// pivot is the pivot's figures (0.665, not 0.67).
struct MeasuredSlope {
    worked::StepTexts row; // rise / run = gradient
    bool vertical = false;
    bool falling = false; // down to the right
};

MeasuredSlope measuredSlope(double pivotX, double pivotY, double degrees)
{
    const QPointF pivot = gridPoint(pivotX, pivotY);
    const QPointF along(cosDegrees(degrees), -sinDegrees(degrees));
    const auto measured = clippedSegment(pivot - 51 * along, pivot + 51 * along, Grid);
    const QPointF first = measured ? measured->second : pivot;
    const QPointF second = measured ? measured->first : pivot;
    // A coordinate in divisions, put on the exact value it stands at.
    const auto exact = [](double divisions, std::initializer_list<double> onto) {
        for (const double value : onto) {
            if (std::abs(divisions - value) < 1e-9)
                return std::pair{value, true};
        }
        return std::pair{divisions, false};
    };
    const auto [x1, x1Exact] = exact((first.x() - OriginX) / Division, {pivotX, 0.0, 40.0});
    const auto [x2, x2Exact] = exact((second.x() - OriginX) / Division, {pivotX, 0.0, 40.0});
    const auto [y1, y1Exact] = exact((OriginY - first.y()) / Division, {pivotY, 0.0, 24.0});
    const auto [y2, y2Exact] = exact((OriginY - second.y()) / Division, {pivotY, 0.0, 24.0});
    const Format shown = [](double v) { return numberText(v); };
    // A span between exact values prints every figure it has.
    const Operand rise(std::abs(y1 - y2), shown, y1Exact && y2Exact);
    const Operand run(std::abs(x1 - x2), shown, x1Exact && x2Exact);
    MeasuredSlope slope;
    slope.vertical = std::abs(along.x()) < 1e-9 || run.value == 0;
    slope.falling = (x1 - x2) * (y1 - y2) < 0;
    const Format gradient = [](double v) { return StandardText(static_cast<double>(LeadingNumber(numberText(v)))); };
    slope.row = slope.vertical
                    ? StepTexts::failed({worked::typedText(rise.value, shown), QStringLiteral("0")}, undefinedText())
                    : step({rise, run}, [](const double* v) { return v[0] / v[1]; }, rise.value / run.value, gradient);
    return slope;
}

// The axes and their texts, for labels on the grid to keep clear of.
clearplace::Figure axesFigure(const QString& unitLabel, double xScalePerDiv, double yScalePerDiv)
{
    clearplace::Figure axes;
    axes.lines = {{QPointF(50, 5), QPointF(50, 309)}, {QPointF(50, 308), QPointF(566, 308)}};
    for (const AxisText& t : axisTexts(unitLabel, xScalePerDiv, yScalePerDiv))
        axes.taken.push_back(t.box());
    // The formulas under the graph, their numerators reaching up to here.
    constexpr double FormulasTop = 328;
    const QRectF area = clearplace::pictureArea();
    axes.taken.push_back(QRectF(QPointF(area.left(), FormulasTop), QPointF(area.right(), std::max(area.bottom(), FormulasTop))));
    return axes;
}

} // namespace

void MotionForce::DrawMotionGraphAxes(const QString& unitLabel)
{
    int counter = 1;
    for (int k = 1; k <= 492; k += 12) {
        int32_t colour = LightGrey;
        if (counter == 6) {
            colour = DarkGrey;
            counter = 1;
        }
        ++counter;
        DrawLine(0, k + 50, 20, 0, 0, 288, colour);
    }
    for (int k = 10; k < 300; k += 12)
        DrawLine(0, 50, k + 10, 0, 481, 0, LightGrey);
    DrawLine(0, 50, 11, 0, 0, 298, DarkRed);
    DrawLine(0, 50, 308, 0, 510, 0, DarkBlue);
    DrawArrowRight(560, 308, DarkBlue, 6);
    DrawArrowUp(50, 5, DarkRed, 8);
    for (const AxisText& t : axisTexts(unitLabel, XScalePerDiv, YScalePerDiv)) {
        if (t.rightAligned)
            PrintTextRightAligned(whole(t.x), whole(t.y), t.text, t.colour, 8, 0);
        else
            label(whole(t.x), whole(t.y), t.text, t.colour);
    }
}

// ---- Sub-topic 1: displacement / time graph ----------------------------------------------------

void MotionForce::DrawDisplacementTimeGraph()
{
    setCaption(subTopicCaption());
    const QString unitLabel = QStringLiteral("s/cm");
    DrawMotionGraphAxes(unitLabel);

    GradientAngle = onCircle(GradientAngle);
    const double angle = GradientAngle;
    const QPointF pivot = gridPoint(GraphX1, GraphY1);
    const int16_t px = whole(pivot.x());
    const int16_t py = whole(pivot.y());

    // The ends of the measured part of the line, 51 units either side of
    // the pivot or as far as the grid reaches, on whole positions.
    const double c = cosDegrees(angle);
    const double s = sinDegrees(angle);
    const QPointF at(px, py);
    const QPointF along(c, -s);
    const auto measured = clippedSegment(at - 51 * along, at + 51 * along, Grid);
    const QPointF first = measured ? measured->second : at;
    const QPointF second = measured ? measured->first : at;
    const int16_t e1x = whole(first.x());
    const int16_t e1y = whole(first.y());
    const int16_t e2x = whole(second.x());
    const int16_t e2y = whole(second.y());

    // The dimensions stand beside the rise and below (or above) the run,
    // on the side the line's first end points to.
    const int degrees = whole(angle);
    struct Dimensions {
        int16_t runX, runY, runHalf;
        int16_t riseX, riseBottom;
        double riseHalf;
    };
    Dimensions d{};
    if (degrees <= 90)
        d = {e2x, int16_t(e2y + 10), whole((e1x - e2x) / 2.0), int16_t(e1x + 10), e2y, (e2y - e1y) / 2.0 - 8};
    else if (degrees <= 180)
        d = {e1x, int16_t(e2y + 10), whole((e2x - e1x) / 2.0), int16_t(e1x - 10), e2y, (e2y - e1y) / 2.0 - 8};
    else if (degrees <= 270)
        d = {e1x, int16_t(e2y - 10), whole((e2x - e1x) / 2.0), int16_t(e1x - 10), e1y, (e1y - e2y) / 2.0 - 8};
    else
        d = {e2x, int16_t(e2y - 10), whole((e1x - e2x) / 2.0), int16_t(e1x + 10), e1y, (e1y - e2y) / 2.0 - 8};
    const int run = std::abs(e1x - e2x);
    const int rise = std::abs(e1y - e2y);
    // The texts from the pivot as typed; the figure at whole positions.
    const MeasuredSlope slope = measuredSlope(GraphX1, GraphY1, angle);
    GridDimension runDimension{true, double(d.runX), double(d.runY), double(d.runHalf), false, double(run),
                               slope.row.operands[1], Blue};
    GridDimension riseDimension{false, double(d.riseX), double(d.riseBottom), d.riseHalf, false, double(rise),
                                slope.row.operands[0], Blue};
    // A dimension that would run into the axes' texts or the formulas
    // stands on the far side of the rise and run instead: the run beyond
    // the line's other end, the rise beyond its other end.
    const clearplace::Figure axes = axesFigure(unitLabel, XScalePerDiv, YScalePerDiv);
    const std::vector<QRectF>& axesTexts = axes.taken;
    if (!runDimension.clearOf(axesTexts)) {
        GridDimension other = runDimension;
        other.y = e1y - (d.runY - e2y);
        if (other.clearOf(axesTexts))
            runDimension = other;
    }
    if (!riseDimension.clearOf(axesTexts)) {
        GridDimension other = riseDimension;
        other.x = e2x - (d.riseX - e1x);
        if (other.clearOf(axesTexts))
            riseDimension = other;
    }

    // The object's path A-B-C-D: three arcs and a line.
    struct PathArc {
        double x, y, radius, from, to;
    };
    const PathArc pathArcs[] = {{40, 210, 98, 280, 340}, {395, 307, 270, 90, 160}, {398, 217, 180, 43, 90}};
    const QPointF pathLineFrom(143, 210);
    const QPointF pathLineTo(130, 250);

    // What the labels keep clear of: the path, the axes and their texts,
    // the line with its pivot, the dotted rise and run, and the dimensions.
    clearplace::Figure path = axes;
    for (const PathArc& a : pathArcs)
        for (const clearplace::Segment& piece : arcPieces(QPointF(a.x, a.y), a.radius, a.from, a.to))
            path.lines.push_back(piece);
    path.lines.push_back({pathLineFrom, pathLineTo});
    const auto line = clippedSegment(at - 75 * along, at + 75 * along, Grid);
    clearplace::Figure moving;
    if (line)
        moving.lines.push_back({line->first, line->second});
    moving.marks.push_back({at, 3});
    // Rise and run, dotted: down (or up) from the first end to the second
    // end's height, then across to the second end.
    const QPointF corner(e1x, e2y);
    moving.lines.push_back({QPointF(e1x, e1y), corner});
    moving.lines.push_back({QPointF(e2x, e2y), corner});
    clearplace::Figure runLine;
    runDimension.addTo(runLine);
    clearplace::Figure riseLine;
    riseDimension.addTo(riseLine);
    const clearplace::Figure fixedAndLine = joined(path, moving);
    moving = joined(joined(moving, runLine), riseLine);
    clearplace::Figure figure = joined(path, moving);

    // The path's letters and name where they stand when the line, the rise,
    // the run and the dimensions leave them clear, else at the nearest place
    // clear of those and of the path.  The bands the dimensions' labels read
    // in are kept clear of too: a name in a dimension's gap, or beside it,
    // would read as its value and push the value off its dimension.
    const std::vector<QRectF> dimensionBands{runDimension.ownBand(), riseDimension.ownBand()};
    const auto placeLabel = [&figure, &moving, &dimensionBands](QPointF own, QSizeF size) {
        clearplace::Figure others = moving;
        others.taken = figure.taken;
        others.taken.insert(others.taken.end(), dimensionBands.begin(), dimensionBands.end());
        clearplace::Figure around = figure;
        around.taken = others.taken;
        // Else near its own place, further out where the line and the
        // dimensions crowd that.
        QPointF where = own;
        if (!clearplace::isClear(others, QRectF(own, size))) {
            for (const double reach : {40.0, 80.0, 160.0}) {
                where = clearplace::firstClearTopLeft(
                    around, clearplace::topLeftsNear(own + QPointF(size.width(), size.height()) / 2, size, reach), size,
                    Grid);
                if (clearplace::isClear(around, QRectF(where, size)) && Grid.contains(QRectF(where, size)))
                    break;
            }
        }
        figure.taken.push_back(QRectF(where, size));
        return where;
    };
    const QString pathLabel = QStringLiteral("Object path.");
    const QPointF pathLabelAt = placeLabel(QPointF(359, 55), QSizeF(labelWidth(pathLabel) + 2, 13)) + QPointF(1, 0);
    const char* const letters[] = {"A", "B", "C", "D"};
    const QPointF letterOwn[] = {{65, 280}, {150, 220}, {385, 20}, {505, 80}};
    std::array<QPointF, 4> letterAt;
    for (int i = 0; i < 4; ++i)
        letterAt[i] = placeLabel(letterOwn[i] - QPointF(1, 0),
                                 QSizeF(labelWidth(QString::fromLatin1(letters[i]), true) + 2, 13))
                      + QPointF(1, 0);
    // Each dimension's label clear of all that and of the other dimension.
    clearplace::Figure forRun = joined(fixedAndLine, riseLine);
    forRun.taken = figure.taken;
    runDimension.placeClearOf(forRun);
    clearplace::Figure forRise = joined(fixedAndLine, runLine);
    forRise.taken = forRun.taken;
    riseDimension.placeClearOf(forRise);

    // The labels stand on cleared ground, the figure over it.
    clearGround(pathLabelAt.x(), pathLabelAt.y(), labelWidth(pathLabel));
    for (int i = 0; i < 4; ++i)
        clearGround(letterAt[i].x(), letterAt[i].y(), labelWidth(QString::fromLatin1(letters[i]), true));
    runDimension.clear();
    riseDimension.clear();

    for (const PathArc& a : pathArcs)
        DrawCircle(0, a.x, a.y, a.radius, Red, mensuration::arcAngle(a.from), mensuration::arcAngle(a.to));
    DrawLine(0, pathLineFrom.x(), pathLineFrom.y(), -1, pathLineTo.x(), pathLineTo.y(), Red);
    label(whole(pathLabelAt.x()), whole(pathLabelAt.y()), pathLabel, Red);
    for (int i = 0; i < 4; ++i)
        label(whole(letterAt[i].x()), whole(letterAt[i].y()), QString::fromLatin1(letters[i]), DarkMagenta, true);

    DrawLine(2, e1x, e1y, -1, corner.x(), corner.y(), DarkGrey);
    DrawLine(2, e2x, e2y, -1, corner.x(), corner.y(), DarkGrey);

    // The line, 75 units either side of the pivot or to the grid's edge.
    if (line)
        DrawLine(0, static_cast<double>(line->first.x()), static_cast<double>(line->first.y()), -1,
                 static_cast<double>(line->second.x()), static_cast<double>(line->second.y()), DarkBlue);
    DrawSmallDot(px, py, DarkBlue);
    runDimension.draw();
    riseDimension.draw();

    // The gradient the rise and run give as printed, signed by the line's
    // slope: rising to the right is positive, whichever way the line was
    // turned to get there.  A vertical line has no gradient.
    QString gradient;
    if (slope.vertical) {
        gradient = Equals + undefinedText();
    } else {
        gradient = Equals + (slope.falling ? QStringLiteral("-") : QStringLiteral("+")) + slope.row.result;
    }
    Label2->setCaption(angleDegreesText(GradientAngle));

    fraction(-20, 340, QStringLiteral("Velocity"), DarkBlue, true, QStringLiteral("displacement (distance)"),
             QStringLiteral("time"));
    const int16_t end =
        fraction(-20, 370, QStringLiteral("Gradient"), DarkBlue, true, QStringLiteral("ds"), QStringLiteral("dt"));
    label(end + 10, 370, gradient, DarkBlue);
    label(330, 345, QStringLiteral("Positive gradient indicates increasing"), Black);
    label(330, 360, QStringLiteral("velocity, negative is decreasing."), Black);
    label(330, 380, QStringLiteral("d represents change"), Black);

    CalculationsPage page(*this, 148);
    calcFraction(10, 25, QStringLiteral("Gradient"), true, riseDimension.text, runDimension.text, gradient);
}

// ---- Sub-topic 2: velocity / time graph -----------------------------------------------------------

void MotionForce::DrawVelocityTimeGraph()
{
    setCaption(subTopicCaption());
    const QString unitLabel = QStringLiteral("v cm/s");
    DrawMotionGraphAxes(unitLabel);

    // The points as typed, every figure shown (5.625, not 5.63).
    const QString x1Text = typedText(GraphX1, decimalText);
    const QString y1Text = typedText(GraphY1, decimalText);
    const QString x2Text = typedText(GraphX2, decimalText);
    const QString y2Text = typedText(GraphY2, decimalText);
    const QPointF p1 = gridPoint(GraphX1, GraphY1);
    const QPointF p2 = gridPoint(GraphX2, GraphY2);
    const QPointF d = p1 - p2;
    const QString comma = QStringLiteral(", ");
    const QString p1Text = QStringLiteral("(") + x1Text + comma + y1Text + QStringLiteral(")");
    const QString p2Text = QStringLiteral("(") + x2Text + comma + y2Text + QStringLiteral(")");
    const double across = std::fabs(d.x());
    const double up = std::fabs(d.y());
    GridDimension acrossDimension{true, std::min(p1.x(), p2.x()), 290, double(whole(across / 2)), false,
                                        across, numberText(static_cast<double>(across / Division)), DarkMagenta};
    GridDimension upDimension{false, 100, std::max(p1.y(), p2.y()), (up - 15) / 2, true, up,
                                    numberText(static_cast<double>(up / Division)), DarkMagenta};

    // The line through both points, drawn on a point-to-point length beyond
    // each of them, or as far as the grid reaches.
    const auto line = clippedSegment(p2 - d, p1 + d, Grid);
    // Each point's label above and left of it, or at the first other corner
    // of the point that the line and the points' projections onto the axes
    // leave clear (a level line runs through the place above-left).
    clearplace::Figure figure;
    if (line)
        figure.lines.push_back({line->first, line->second});
    // The example journey drawn by the pen commands below.
    const QPointF journey[] = {{51, 308},  {111, 258}, {171, 238}, {231, 158}, {291, 158},
                               {351, 113}, {411, 73},  {471, 98},  {531, 68}};
    for (std::size_t i = 0; i + 1 < std::size(journey); ++i)
        figure.lines.push_back({journey[i], journey[i + 1]});
    for (const QPointF& p : {p1, p2}) {
        figure.lines.push_back({p, QPointF(p.x(), 290)});
        figure.lines.push_back({p, QPointF(100, p.y())});
        // The point's dot.
        figure.marks.push_back({p, 3});
    }
    // The dimensions' lines and arrowheads: the points' labels keep clear
    // of both, each dimension's label of the other's.
    const auto dimensionFigure = [](double x1, double y1, double x2, double y2) {
        clearplace::Figure part;
        part.lines.push_back({QPointF(x1, y1), QPointF(x2, y2)});
        part.marks = {{QPointF(x1, y1), 5}, {QPointF(x2, y2), 5}};
        return part;
    };
    const clearplace::Figure acrossFigure = dimensionFigure(std::min(p1.x(), p2.x()), 290, std::max(p1.x(), p2.x()), 290);
    const clearplace::Figure upFigure = dimensionFigure(100, std::max(p1.y(), p2.y()), 100, std::min(p1.y(), p2.y()));
    const clearplace::Figure axes = axesFigure(unitLabel, XScalePerDiv, YScalePerDiv);
    figure = joined(figure, axes);
    clearplace::Figure pointsFigure = joined(joined(figure, acrossFigure), upFigure);
    std::array<QPointF, 2> corners;
    for (std::size_t i = 0; i < 2; ++i) {
        const QPointF p = i == 0 ? p1 : p2;
        const QString& text = i == 0 ? p1Text : p2Text;
        const double width = labelWidth(text);
        // As tall as the letters print, brackets and comma reaching below
        // the line, so that a line just under the label stays clear of them.
        const double height = std::max(13.0, clearplace::textSize(text).height());
        const QSizeF size(width + 2, height);
        const QPointF half(width / 2, height / 2);
        std::vector<QPointF> centres;
        for (const QPointF corner : {QPointF(whole(p.x() - 10) - width, whole(p.y() - 15)), QPointF(p.x() + 10, p.y() - 15),
                                     QPointF(whole(p.x() - 10) - width, p.y() + 4), QPointF(p.x() + 10, p.y() + 4),
                                     QPointF(whole(p.x() - 10) - width, p.y() - 28), QPointF(p.x() + 10, p.y() - 28)})
            centres.push_back(corner + half);
        // Where the line, the journey and the projections leave none of
        // those clear, further out round the point.
        for (const double rows : {-41.0, 17.0, -54.0, 30.0})
            for (const double out : {10.0, 30.0})
                for (const double side : {-1.0, 1.0})
                    centres.push_back(QPointF(side < 0 ? whole(p.x() - out) - width : p.x() + out, p.y() + rows) + half);
        for (const double rows : {-15.0, 4.0, -28.0})
            for (const double side : {-1.0, 1.0})
                centres.push_back(QPointF(side < 0 ? whole(p.x() - 30) - width : p.x() + 30, p.y() + rows) + half);
        // Where none of those is clear, the nearest clear place round it,
        // as far as it takes: a point on the time axis under the journey
        // and its own dimensions may find room only well above it.
        for (const QPointF& topLeft : clearplace::topLeftsNear(p, size, 160))
            centres.push_back(topLeft + QPointF(1, 0) + half);
        // Right of the velocity axis, where its scale stands.
        const QPointF centre = clearplace::firstClear(pointsFigure, centres, size,
                                                      Grid.adjusted(0, -30, 60, 0).intersected(clearplace::pictureArea()));
        pointsFigure.taken.push_back(clearplace::boxAbout(centre, size));
        figure.taken.push_back(clearplace::boxAbout(centre, size));
        corners[i] = centre - half;
    }

    // The labels stand on cleared ground, the figure over it.
    clearGround(corners[0].x(), corners[0].y(), labelWidth(p1Text));
    clearGround(corners[1].x(), corners[1].y(), labelWidth(p2Text));
    // The dimensions' labels clear of the figure and of the points' labels.
    clearplace::Figure acrossClear = joined(figure, upFigure);
    acrossDimension.placeClearOf(acrossClear);
    clearplace::Figure upClear = joined(figure, acrossFigure);
    upClear.taken = acrossClear.taken;
    upDimension.placeClearOf(upClear);
    acrossDimension.clear();
    upDimension.clear();

    DrawCommands(51, 308, QStringLiteral("c12 m60,-50 m60,-20 m60,-80 r60 m60,-45 m60,-40 m60,25 m60,-30"));
    if (line)
        DrawLine(0, static_cast<double>(line->first.x()), static_cast<double>(line->first.y()), -1,
                 static_cast<double>(line->second.x()), static_cast<double>(line->second.y()), DarkBlue);
    DrawSmallDot(whole(p1.x()), whole(p1.y()), DarkRed);
    DrawSmallDot(whole(p2.x()), whole(p2.y()), DarkGreen);
    PrintText(whole(corners[0].x()), whole(corners[0].y()), p1Text, DarkRed, 8, 0);
    PrintText(whole(corners[1].x()), whole(corners[1].y()), p2Text, DarkGreen, 8, 0);

    for (const QPointF& p : {p1, p2}) {
        DrawLine(2, p.x(), p.y(), -1, p.x(), 290, DarkGrey);
        DrawLine(2, p.x(), p.y(), -1, 100, p.y(), DarkGrey);
    }
    acrossDimension.draw();
    upDimension.draw();

    // The differences are taken in time order, so the rise carries the sign;
    // two points at one time (a vertical line) are taken from point 1 to
    // point 2, so that a line rising from the first to the second is +90°.
    const bool x1First = GraphX1 > GraphX2;
    const bool y1First = x1First;
    // Worked from the coordinates as the points print them, every figure
    // typed, so that the printed differences give the printed angle.
    const double y1Shown = LeadingNumber(y1Text);
    const double y2Shown = LeadingNumber(y2Text);
    const double x1Shown = LeadingNumber(x1Text);
    const double x2Shown = LeadingNumber(x2Text);
    const double rise = y1First ? y1Shown - y2Shown : y2Shown - y1Shown;
    const double run = x1First ? x1Shown - x2Shown : x2Shown - x1Shown;

    // The line's angle above the time axis, below it (negative) for a
    // falling line, a deceleration; a vertical line stands at 90 degrees
    // the way its rise points, and two points in one place give no line.
    const bool falling = (static_cast<double>(GraphY2) - GraphY1) * (static_cast<double>(GraphX2) - GraphX1) < 0;
    const double dy = std::fabs(rise);
    const double dx = std::fabs(run);
    const double degreesPerRadian = 180 / std::numbers::pi;
    WorkedResult angle;
    if (dx != 0)
        angle = singleResult((falling ? -1 : 1) * std::atan(dy / dx) * degreesPerRadian);
    else if (dy != 0)
        angle = limitResult(rise < 0 ? -90 : 90);
    else
        angle = quotientResult(dy, dx);
    assignResult(GradientAngle, angle);
    // The angle worked in full from the differences, which print with the
    // figures the step needs (0.975, not 0.98).
    const Work inverseTangent = [degreesPerRadian](const double* v) { return std::atan(v[0] / v[1]) * degreesPerRadian; };
    const StepTexts angleStep =
        dx != 0 ? step({rise, run}, inverseTangent, (falling ? -1 : 1) * std::atan(dy / dx) * degreesPerRadian,
                       angleDegreesText)
                : StepTexts::failed({numberText(static_cast<double>(rise)), numberText(static_cast<double>(run))},
                             resultText(angle, angleDegreesText));
    const QString angleShown = Equals + angleStep.result;

    const QString minus = QStringLiteral(" - ");
    const QString name = QStringLiteral("Gradient of the line = tansup(-1)");
    int16_t end = fraction(-20, 340, name, DarkYellow, false,
                           y1First ? QStringLiteral("y1 - y2") : QStringLiteral("y2 - y1"),
                           x1First ? QStringLiteral("x1 - x2") : QStringLiteral("x2 - x1"));
    label(end + 10, 340, angleShown, DarkYellow);

    // The distance is the area under the line between the two times: the
    // average of the two velocities times the time between them, whichever
    // point comes first.
    const double velocitySum = (static_cast<double>(GraphY1) + GraphY2) * YScalePerDiv;
    const double time = std::fabs(static_cast<double>(GraphX2) - GraphX1) * XScalePerDiv;
    const WorkedResult distance = singleResult(0.5 * velocitySum * time);
    // Worked in full from the values as typed, in the graph's units (cm/s
    // and s), so the distance is in cm.
    const double trueSum = (typedValue(GraphY1) + typedValue(GraphY2)) * typedValue(YScalePerDiv);
    const double trueTime = std::fabs(difference(typedValue(GraphX2), typedValue(GraphX1))) * typedValue(XScalePerDiv);
    const StepTexts distanceStep =
        step({trueSum, trueTime}, [](const double* v) { return 0.5 * v[0] * v[1]; },
             {distance, 0.5 * trueSum * trueTime},
             [](double centimetres) { return numberText(centimetres) + QStringLiteral("cm"); });
    const QString distanceShown =
        distance ? exactText(distanceStep.trueResult, lengthText) : distance.failure;
    label(-20, 375, QStringLiteral("distance travelled = average velocity \u00D7 time = ") + distanceShown, DarkMagenta);

    CalculationsPage page(*this, 148);
    end = calcFraction(10, 30, name, false, y1First ? y1Text + minus + y2Text : y2Text + minus + y1Text,
                       x1First ? x1Text + minus + x2Text : x2Text + minus + x1Text);
    // The angle worked from the differences follows on the same row where
    // it ends inside the page, else on a row of its own under the first
    // " = ".
    const QString inverse = QStringLiteral(" = tansup(-1)");
    const double angleWidth = labelWidth(inverse) + FractionWidth(worked::TextSize, false, angleStep.operands[0],
                                                                  angleStep.operands[1]).value_or(0)
                              + 10 + labelWidth(angleShown);
    const bool ownRow = end + 10 + angleWidth > clearplace::pictureArea().right() - 4;
    const int16_t angleX = ownRow ? whole(10 + labelWidth(QStringLiteral("Gradient of the line"))) : end + 10;
    const int16_t angleY = ownRow ? 75 : 30;
    end = calcFraction(angleX, angleY, inverse, false, angleStep.operands[0], angleStep.operands[1]);
    calcText(end + 10, angleY, angleShown);
    calcText(10, angleY + 30,
             QStringLiteral("distance travelled = (0.5 \u00D7 ") + distanceStep.operands[0] + QStringLiteral(") \u00D7 ")
                 + distanceStep.operands[1] + Equals + distanceStep.result);
}
