#include "topics/maths/CurvesAngleConversion.h"
#include "topics/maths/TypedTexts.h"

#include "library/ClearPlace.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/QuarterTurns.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <QPoint>
#include <QPointF>
#include <vector>
#include <functional>
#include <initializer_list>
#include <optional>

using namespace worked;

namespace {

const QString Degree = QStringLiteral("\u00B0");
const QString Times = QStringLiteral(" \u00D7 ");
const QString Phi = QStringLiteral("\u00F8");

QString angleText(double degrees)
{
    return angleDegreesText(degrees);
}

// A plain number in centimetres: the units the amplitudes are typed in.
QString centimetreText(double value)
{
    return numberText(value) + QStringLiteral("cm");
}

// A typed amplitude with every figure, in the centimetres it was typed in
// (744.5001cm, not 7.445001m).
QString typedCentimetres(double value)
{
    return worked::typedText(value, centimetreText);
}

// The drawing scale that makes the amplitudes together `span` units high,
// with the peak at most `most` units either side of the axis; none when
// they are all 0 (no curve to draw).
std::optional<double> curveScale(double span, double most, double a, double b)
{
    const double total = std::fabs(a) + std::fabs(b);
    if (total == 0 || !std::isfinite(total))
        return std::nullopt;
    return std::min(span / total, most / std::fabs(a));
}

// The points of one 360-degree cycle from an origin: 90 steps of 4
// degrees, 2 units apart, each sample (drawing units, positive downwards)
// from sample(degrees).  The curve starts at its own zero, `shift` units
// right of the origin; `from` is the first step drawn to.
std::vector<QPointF> cyclePoints(double originX, double originY, const std::function<double(int)>& sample,
                                 double shift = 0, int from = 1)
{
    std::vector<QPointF> points;
    points.emplace_back(originX + shift, originY + (from == 1 ? 0.0 : sample(4 * (from - 1))));
    for (int i = from; i <= 90; ++i)
        points.emplace_back(originX + 2 * i + shift, originY + sample(4 * i));
    return points;
}

// One cycle drawn through its points.
void drawCycle(const std::vector<QPointF>& points, int32_t colour)
{
    for (size_t i = 1; i < points.size(); ++i)
        DrawLine(0, static_cast<double>(points[i - 1].x()), static_cast<double>(points[i - 1].y()), -1,
                 static_cast<double>(points[i].x()), static_cast<double>(points[i].y()), colour);
}

// The marker of an angle on a curve: up (or down) to the curve at the angle
// and across to the y axis, dotted.
void drawMarker(double originX, double originY, double angle, double height)
{
    const double x = originX + angle / 2;
    DrawLine(2, x, originY, 0, 0, static_cast<double>(-height), DarkGreen);
    DrawLine(2, x, static_cast<double>(originY - height), 0, -angle / 2, 0, DarkGreen);
}

// The angle labels of the 0 to 360-degree marks of a grid, each beside the
// axis on the side its curve leaves free, so that no curve runs through it.
void angleMarks(std::initializer_list<QPoint> at)
{
    const char* names[] = {"0", "90", "180", "270", "360"};
    int i = 0;
    for (const QPoint& p : at)
        label(p.x(), p.y(), QString::fromUtf8(names[i++]) + Degree, Blue);
}

// The same, each mark beside its grid line where nothing of the figure runs
// through it: where it stands, across the axis (at the height `across`
// gives above or below it), a row further out, or a little to either side.
void angleMarksClear(clearplace::Figure figure, const std::array<QPoint, 5>& at, double axisY,
                     std::array<double, 2> across)
{
    const char* marks[] = {"0", "90", "180", "270", "360"};
    for (std::size_t i = 0; i < at.size(); ++i) {
        const QString text = QString::fromUtf8(marks[i]) + Degree;
        // The box of the mark's ink: a unit in from its text's top and
        // bottom, so that a curve leaving the axis beside it passes.
        const QSizeF size(WidestText({text}, 8, false) + 2, 10);
        const QPointF centre(size.width() / 2 - 1, 6);
        const bool above = at[i].y() < axisY - 5;
        const double otherSide = above ? across[1] : across[0];
        // A row further out on either side, where a marker runs along the
        // axis close by.
        const double away = above ? -12 : 12;
        std::vector<QPointF> centres;
        for (const std::array<double, 2> rows : {std::array{at[i].y() + 0.0, otherSide},
                                                  std::array{at[i].y() + away, otherSide - away}})
            for (const double aside : {0.0, 8.0, -8.0, 16.0, -16.0})
                for (const double y : rows)
                    centres.push_back(QPointF(at[i].x() + aside, y) + centre);
        const QPointF place = clearplace::firstClear(figure, centres, size) - centre;
        figure.taken.emplace_back(place + centre - QPointF(size.width() / 2, size.height() / 2), size);
        label(static_cast<int16_t>(roundHalfEven(place.x())), static_cast<int16_t>(roundHalfEven(place.y())), text,
              Blue);
    }
}

// The segments of a drawn polyline.
void addSegments(clearplace::Figure& figure, const std::vector<QPointF>& points)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        figure.lines.push_back({points[i - 1], points[i]});
}

// The segments of an angle's marker (drawMarker).
void addMarker(clearplace::Figure& figure, double originX, double originY, double angle, double height)
{
    const QPointF foot(originX + angle / 2, originY);
    const QPointF top(foot.x(), originY - height);
    figure.lines.push_back({foot, top});
    figure.lines.push_back({top, QPointF(originX, top.y())});
}

} // namespace

void CurvesAngleConversion::drawSubTopic(int subTopic)
{
    setCaption(subTopicCaption());
    switch (subTopic) {
    case 0: DrawSineCurve(); break;
    case 1: DrawCombinedSineCurves(); break;
    case 2: DrawCosineCurve(); break;
    case 3: DrawTangentCurve(); break;
    case 4: DrawDegreesToRadians(); break;
    case 5: DrawRadiansToDegrees(); break;
    default: break;
    }
}

// The sine and cosine share one grid, origin (100, 140); the angle labels
// stand where each curve leaves room.
void CurvesAngleConversion::drawSineGrid(bool cosine, std::optional<double> markerHeight,
                                         const std::vector<QPointF>& curve)
{
    DrawLine(0, 100, 140, 0, 225, 0, DarkGrey);
    label(330, 133, QStringLiteral("x"), DarkGrey);
    DrawLine(0, 100, 215, 0, 0, -150, DarkGrey);
    // The cosine leaves the axis at its peak and falls through the room
    // right of "+y" at any amplitude: there the label stands left of the axis.
    // Right of the axis the sine's marker comes back to the axis at its
    // height: where that runs through "+y", the label stands above the axis.
    const QString up = QStringLiteral("+y");
    int16_t upY = 65;
    if (!cosine && markerHeight && TextScaleY > 0) {
        if (const auto measured = MeasureText(up, 8, false); measured && measured->ink) {
            const double markerY = 140 - *markerHeight;
            const double top = upY + measured->ink->top() / TextScaleY - 1;
            const double bottom = upY + measured->ink->bottom() / TextScaleY + 1;
            if (markerY >= top && markerY <= bottom)
                upY = static_cast<int16_t>(std::floor(65 - (measured->ink->bottom() / TextScaleY) - 2));
        }
    }
    label(cosine ? static_cast<int16_t>(96 - WidestText({up}, 8, false)) : 104, upY, up, DarkGrey);
    DrawLine(3, 145, 140, 0, 0, -75, DarkGrey);
    DrawLine(3, 190, 65, 0, 0, 150, DarkGrey);
    DrawLine(3, 235, 140, 0, 0, 75, DarkGrey);
    DrawLine(3, 280, 140, 0, 0, 75, DarkGrey);
    clearplace::Figure figure{{{QPointF(145, 140), QPointF(145, 65)},
                               {QPointF(190, 65), QPointF(190, 215)},
                               {QPointF(235, 140), QPointF(235, 215)},
                               {QPointF(280, 140), QPointF(280, 215)}}};
    addSegments(figure, curve);
    if (markerHeight)
        addMarker(figure, 100, 140, PhaseAngle, *markerHeight);
    // "-y" right of the axis's foot, or left of it, or higher, where the
    // curve or the marker runs there.
    {
        const QString down = QStringLiteral("-y");
        const QSizeF size = clearplace::textSize(down);
        const double left = 96 - size.width();
        const QPointF at = clearplace::firstClearTopLeft(
            figure, {QPointF(104, 205), QPointF(left, 205), QPointF(104, 195), QPointF(left, 195)}, size);
        label(static_cast<int16_t>(roundHalfEven(at.x())), static_cast<int16_t>(roundHalfEven(at.y())), down,
              DarkGrey);
    }
    // The cosine's marker rises to its peak near 360 degrees: its "360"
    // stands past the end of the cycle.
    if (cosine)
        angleMarksClear(figure, {{{102, 140}, {122, 142}, {158, 142}, {204, 128}, {283, 128}}}, 140, {128, 142});
    else
        angleMarksClear(figure, {{{102, 140}, {135, 140}, {158, 142}, {225, 128}, {270, 128}}}, 140, {128, 142});
}

void CurvesAngleConversion::DrawSineCurve()
{
    drawWaveCurve(false);
}

void CurvesAngleConversion::DrawCosineCurve()
{
    drawWaveCurve(true);
}

// The sine or the cosine through one cycle with its amplitude marked at the
// phase angle.  The two differ in their values' column, the scale of the
// drawing, their colours and their texts.
void CurvesAngleConversion::drawWaveCurve(bool cosine)
{
    const double ratio = cosine ? cosDegrees(PhaseAngle) : sinDegrees(PhaseAngle);
    const double y = static_cast<double>(PeakAmplitude * ratio);
    const auto scale = curveScale(cosine ? 100 : 150, cosine ? 100 : 88, PeakAmplitude, y);
    // The curve's points, worked out first so that the grid's texts stand
    // clear of them.  The cosine starts at 4 degrees: its first step up
    // from the origin is left out.
    std::vector<QPointF> curve;
    if (scale) {
        const double peak = PeakAmplitude * *scale;
        curve = cosine ? cyclePoints(100, 140, [&](int degrees) { return -cosDegrees(degrees) * peak; }, 0, 2)
                       : cyclePoints(100, 140, [&](int degrees) { return -peak * sinDegrees(degrees); });
    }
    drawSineGrid(cosine, scale ? std::optional<double>(y * *scale) : std::nullopt, curve);
    const QString name = cosine ? QStringLiteral("Cos") : QStringLiteral("Sin");
    // The values' column stands right of the grid ("x" ends by 340); long
    // values move it left up to there, then print smaller, so that it ends
    // inside the picture.
    const QStringList values{
        QStringLiteral("Peak amplitude = ") + typedCentimetres(PeakAmplitude),
        QStringLiteral("angle ") + Phi + QStringLiteral(" = ") + typedtext::angle(PhaseAngle),
        QStringLiteral("Amplitude at ") + typedtext::angle(PhaseAngle) + QStringLiteral(" = ") + lengthText(y)};
    constexpr int16_t ClearOfTheGrid = 345;
    const auto column = std::max<int16_t>(ClearOfTheGrid, FitRightEdge(cosine ? 400 : 350, WidestText(values, 8, true)));
    const int16_t size = FitSizeCode(column, values, 8, true, 6);
    label(column, 30, values[0], Red, true, size);
    label(column, 60, values[1], DarkMagenta, true, size);
    label(column, 90, values[2], DarkGreen, true, size);

    // The drawn peak does not follow the amplitude: 150 (sine) or 100
    // (cosine) units over 1 + the ratio at the marked angle.  The sine's is
    // at most 88 units (its peak at 45 degrees), which keeps its rise under
    // the "+y" label and its trough above the notes; the cosine's never
    // passes 100.
    if (scale) {
        drawCycle(curve, cosine ? DarkBlue : Red);
        drawMarker(100, 140, PhaseAngle, y * *scale);
    }
    const QString rule = QStringLiteral("Instantaneous values of y = ") + name + QStringLiteral("(") + Phi
                         + QStringLiteral(")") + Times + QStringLiteral("peak amplitude.");
    if (cosine) {
        label(-20, 265, QStringLiteral("Throughout the curve instantaneous values of amplitude "), DarkCyan, true);
        label(-20, 280, QStringLiteral("can be measured from 0 to 360") + Degree + QStringLiteral(" on the x axis."),
              DarkCyan, true);
        label(-20, 295, rule, DarkCyan, true);
    } else {
        label(-20, 265, QStringLiteral("The sine curve is made up of instantaneous values "), DarkYellow, true);
        label(-20, 280, QStringLiteral("measured through 360") + Degree + QStringLiteral(" on the x axis."),
              DarkYellow, true);
        label(-20, 295, rule, DarkGreen, true);
    }

    // The page steps the amplitude from the angle and the peak as typed: the
    // ratio with the figures its product needs (0.7071 x 75 = 53.03), the
    // result in the centimetres of the peak.
    const StepTexts product = step({Operand(ratio), typed(PeakAmplitude)},
                                   [](const double* v) { return v[0] * v[1]; }, y, centimetreText);
    CalculationsPage page(*this, 148);
    calcText(10, 15, QStringLiteral(" = ") + name + QStringLiteral("(") + typedtext::number(PhaseAngle)
                         + QStringLiteral(")") + Times + product.operands[1]);
    calcText(10, 40, QStringLiteral(" = ") + product.operands[0] + Times + product.operands[1]);
    calcText(10, 65, product.tail());
}

void CurvesAngleConversion::DrawCombinedSineCurves()
{
    DrawLine(0, 50, 130, 0, 225, 0, DarkGrey);
    DrawLine(3, 50, 130, 0, 0, -75, DarkGrey);
    DrawLine(3, 95, 130, 0, 0, -75, DarkGrey);
    DrawLine(3, 140, 55, 0, 0, 150, DarkGrey);
    DrawLine(3, 185, 130, 0, 0, 75, DarkGrey);
    DrawLine(3, 230, 130, 0, 0, 75, DarkGrey);

    const Combined sum = combine(AmplitudeA, AmplitudeB, PhaseDifference);
    // Each row is worked from the true values: the instantaneous amplitudes
    // to two decimals (the display rule's exponent form from 1E+15 on), the
    // resultant from them as printed to the figures it needs, restated in
    // centimetres beside its display text.
    const Format twoDecimals = [](double v) { return std::fabs(v) < 1e15 ? TwoDecimalText(v) : numberText(v); };
    const double difference = PhaseDifference;
    const StepTexts aRow =
        step({typed(difference), typed(AmplitudeA)},
             [](const double* v) { return sinDegrees(v[0]) * v[1]; }, sum.a, twoDecimals);
    const StepTexts bRow =
        step({typed(difference), typed(AmplitudeA), typed(AmplitudeB)},
             [](const double* v) { return cosDegrees(v[0]) * v[1] + v[2]; }, sum.b, twoDecimals);
    const StepTexts amplitudeRow =
        step({sum.a, sum.b}, [](const double* v) { return std::hypot(v[0], v[1]); }, sum.amplitude, centimetreText);
    // Two amplitudes of nothing leave no resultant and no angle: 0/0.
    const StepTexts angleRow =
        sum.a == 0 && sum.b == 0
            ? StepTexts::failed({numberText(0), numberText(0)}, undefinedText())
            : step({sum.a, sum.b}, [](const double* v) { return atan2Degrees(v[0], v[1]); },
                   atan2Degrees(sum.a, sum.b), angleText);
    const QString amplitude = resultText(singleResult(sum.amplitude), lengthText);
    const QString& angle = angleRow.result;
    // The values' column moves left, clear of the grid, and prints smaller
    // where a value typed with many figures would run past the picture.
    const QStringList values{QStringLiteral("Sine Curve A. Amplitude = ") + typedCentimetres(AmplitudeA),
                             QStringLiteral("Sine Curve B. Amplitude = ") + typedCentimetres(AmplitudeB),
                             QStringLiteral("Angle between A and B = ") + typedtext::angle(PhaseDifference),
                             QStringLiteral("Resultant Amplitude = ") + amplitude,
                             QStringLiteral("Resultant angle. = ") + angle};
    constexpr int16_t ClearOfTheGrid = 290;
    const auto column = std::max<int16_t>(ClearOfTheGrid, FitRightEdge(350, WidestText(values, 8, true)));
    const int16_t size = FitSizeCode(column, values, 8, true, 6);
    const int32_t colours[] = {Red, DarkMagenta, DarkCyan, DarkGreen, Blue};
    for (int row = 0; row < 5; ++row)
        label(column, static_cast<int16_t>(20 + 20 * row), values[row], colours[row], true, size);

    // The two peaks drawn add up to 80 units.  B lags A by the difference
    // and the resultant lags A by its own angle behind A.
    // The grid's lines across the axis, then the curves, for placing the
    // angle marks (which stand beside the axis itself).
    clearplace::Figure grid{{{QPointF(50, 130), QPointF(50, 55)},
                             {QPointF(95, 130), QPointF(95, 55)},
                             {QPointF(140, 55), QPointF(140, 205)},
                             {QPointF(185, 130), QPointF(185, 205)},
                             {QPointF(230, 130), QPointF(230, 205)}}};
    if (const auto scale = curveScale(80, 80, AmplitudeA, AmplitudeB)) {
        const double a = AmplitudeA * *scale;
        const double b = AmplitudeB * *scale;
        const double r = sum.amplitude * *scale;
        auto wave = [](double peak) {
            return [peak](int degrees) { return roundHalfEven(-peak * sinDegrees(degrees)); };
        };
        const std::vector<QPointF> curves[] = {cyclePoints(50, 130, wave(a)),
                                               cyclePoints(50, 130, wave(b), PhaseDifference / 2.0),
                                               cyclePoints(50, 130, wave(r), sum.lag / 2.0)};
        drawCycle(curves[0], Red);
        drawCycle(curves[1], DarkMagenta);
        drawCycle(curves[2], DarkGreen);
        for (const std::vector<QPointF>& curve : curves)
            addSegments(grid, curve);
    }
    // Each angle mark beside its grid line where no curve runs through it:
    // where it stands, across the axis, or a little to either side.
    angleMarksClear(grid, {{{45, 130}, {72, 131}, {110, 131}, {175, 118}, {220, 118}}}, 130, {118, 131});

    label(350, 165, QStringLiteral("Instantaneous Amplitude a = Sin(") + Phi + QStringLiteral(")") + Times
                        + QStringLiteral("A"),
          Red);
    label(350, 185, QStringLiteral("Instantaneous Amplitude b = (Cos(") + Phi + QStringLiteral(")") + Times
                        + QStringLiteral("A) + B"),
          DarkMagenta);
    PrintSquareRoot(350, 205, 8, QStringLiteral("Resultant Amplitude"), DarkGreen, -1,
                    QStringLiteral("a\u00B2 + b\u00B2"), 0);
    const int16_t end = fraction(350, 225, QStringLiteral("Resultant angle = tansup(-1) ("), Blue, false,
                                 QStringLiteral("a"), QStringLiteral("b"));
    label(end + 5, 225, QStringLiteral(")"), Blue);
    label(-20, 275, QStringLiteral("Values extending above the zero line are positive (+) and those below are "
                                   "negative (-)"),
          DarkGrey);
    label(-20, 288, QStringLiteral("Amplitude is measured from 0 to peak (+) or peak (-)."), DarkGrey);
    label(-20, 301, QStringLiteral("Positive and negative values will cancel producing the resultant and its "
                                   "difference angle."),
          DarkGrey);

    CalculationsPage page(*this, 148);
    // Rows of many-figure amplitudes print smaller where they would run past the page.
    calcTextInside(10, 15, QStringLiteral("Instantaneous Amplitude a = Sin(") + aRow.operands[0] + QStringLiteral(")")
                               + Times + aRow.operands[1] + QStringLiteral(" = ") + aRow.result);
    calcTextInside(10, 40, QStringLiteral("Instantaneous Amplitude b = (Cos(") + bRow.operands[0] + QStringLiteral(")")
                               + Times + bRow.operands[1] + QStringLiteral(" ) + ") + bRow.operands[2]
                               + QStringLiteral(" = ") + bRow.result);
    PrintSquareRoot(10, 65, 8, QStringLiteral("Resultant Amplitude"), CalcColour, -1,
                    amplitudeRow.operands[0] + QStringLiteral("\u00B2 + ") + amplitudeRow.operands[1]
                        + QStringLiteral("\u00B2"),
                    0);
    // The resultant is worked in the centimetres of its amplitudes.
    calcTextInside(printEnd() + 10, 65, QStringLiteral(" = ") + amplitudeRow.result);
    const int16_t fractionEnd = fraction(10, 90, QStringLiteral("Resultant angle = tansup(-1) ("), CalcColour, false,
                                         angleRow.operands[0], angleRow.operands[1]);
    calcText(fractionEnd + 5, 90, QStringLiteral(") = ") + angle);
}

void CurvesAngleConversion::DrawTangentCurve()
{
    DrawLine(0, 100, 140, 0, 225, 0, DarkGrey);
    label(330, 133, QStringLiteral("x"), DarkGrey);
    DrawLine(0, 100, 250, 0, 0, -230, DarkGrey);
    label(105, 25, QStringLiteral("+y"), DarkGrey);
    label(105, 238, QStringLiteral("-y"), DarkGrey);
    DrawLine(2, 145, 140, 0, 0, -75, DarkGrey);
    DrawLine(2, 190, 65, 0, 0, 150, DarkGrey);
    DrawLine(2, 234, 140, 0, 0, 75, DarkGrey);
    DrawLine(2, 280, 140, 0, 0, 75, DarkGrey);
    angleMarks({{102, 140}, {135, 140}, {158, 128}, {225, 128}, {270, 128}});

    label(400, 30, QStringLiteral("Y Scale = 10"), Red, true);
    label(400, 50, QStringLiteral("angle ") + Phi + QStringLiteral(" = ") + typedtext::angle(PhaseAngle), DarkMagenta, true);
    const double tangent = std::tan(PhaseAngle * RadiansPerDegree);
    const double height = tangent * 10;
    const QString amplitude = lengthText(height);
    // A many-figure angle prints the row smaller rather than past the edge.
    const QString amplitudeRow = QStringLiteral("Amplitude at ") + typedtext::angle(PhaseAngle) + QStringLiteral(" = ") + amplitude;
    label(400, 70, amplitudeRow, DarkGreen, true,
          FitSizeBefore(400, {amplitudeRow}, PictureRightEdge(), TextSize, true, 6));

    // The curve at 10 units a unit of tangent, kept within the y axis
    // (25 to 250): the steep steps beside 90 and 270 degrees end at its
    // ends, and no line crosses an asymptote.
    constexpr double Top = 20, Bottom = 250, Origin = 140;
    double previousX = 0, previousY = 0;
    for (int i = 1; i <= 90; ++i) {
        const double x = 2 * i;
        const double y = -10 * std::tan(4 * i * RadiansPerDegree);
        const bool acrossAsymptote = i * 4 == 92 || i * 4 == 272;
        const double from = Origin + previousY;
        const double to = Origin + y;
        const bool offTheAxis = (from < Top && to < Top) || (from > Bottom && to > Bottom);
        if (!acrossAsymptote && !offTheAxis) {
            // Where a step leaves the axis span it ends at the span's edge.
            const double y1 = std::clamp(from, Top, Bottom);
            const double y2 = std::clamp(to, Top, Bottom);
            const double t1 = to == from ? 0 : (y1 - from) / (to - from);
            const double t2 = to == from ? 1 : (y2 - from) / (to - from);
            DrawLine(0, static_cast<double>(100 + previousX + 2 * t1), static_cast<double>(y1), -1,
                     static_cast<double>(100 + previousX + 2 * t2), static_cast<double>(y2), Red);
        }
        previousX = x;
        previousY = y;
    }
    drawMarker(100, 140, PhaseAngle, height);

    label(300, 255, QStringLiteral("The Tan curve is drawn through 360") + Degree + QStringLiteral(" on the x axis."),
          DarkMagenta, true, 7);
    label(300, 270, QStringLiteral("Instantaneous values of y = tan(") + Phi + QStringLiteral(")") + Times
                        + QStringLiteral("Y scale."),
          DarkMagenta, true, 7);
    label(300, 285, QStringLiteral("90") + Degree + QStringLiteral(" and 270") + Degree
                        + QStringLiteral(" are not allowed as the curve "),
          DarkMagenta, true, 7);
    label(300, 300, QStringLiteral("peaks at infinity. Y scale is only a relative value."), DarkMagenta, true, 7);

    // The tangent with the figures its product with the scale needs.
    const StepTexts product =
        step({Operand(tangent), Operand(10)}, [](const double* v) { return v[0] * v[1]; }, height, lengthText);
    CalculationsPage page(*this, 148);
    calcText(10, 15, QStringLiteral(" = Tan(") + typedtext::number(PhaseAngle) + QStringLiteral(")") + Times
                         + product.operands[1]);
    calcText(10, 40, QStringLiteral(" = ") + product.operands[0] + Times + product.operands[1]);
    calcText(10, 65, product.tail());
}

// The circle both conversions draw the angle on: hatched, with its axes,
// the angle as a filled sector from the 0-degree side and the values.
void CurvesAngleConversion::drawConversionCircle(bool toRadians)
{
    const int32_t hatch = toRadians ? Yellow : Magenta;
    const int hatchStyle = toRadians ? PictureBox::FillDiagonalCross : PictureBox::FillUpwardDiagonal;
    const int32_t sector = toRadians ? Red : DarkBlue;
    DrawFilledCircle(0, 250, 150, 100, Black, hatch, hatchStyle);
    DrawLine(0, 145, 150, -1, 355, 150, Black);
    DrawLine(0, 250, 68, -1, 250, 232, Black);
    label(360, 140, QStringLiteral("0 or 360") + Degree, Black);
    label(245, 55, QStringLiteral("90") + Degree, Black);
    label(120, 140, QStringLiteral("180") + Degree, Black);
    label(240, 235, QStringLiteral("270") + Degree, Black);

    // The value typed with every figure; the one worked from it by the
    // display rule.
    const QString degrees
        = QStringLiteral("Degrees = ") + (toRadians ? typedtext::angle(AngleDegrees) : angleText(AngleDegrees));
    const QString radians
        = QStringLiteral("Radians = ") + (toRadians ? decimalText(AngleRadians) : typedtext::decimal(AngleRadians));
    label(400, 50, toRadians ? degrees : radians, sector, true, 10);
    label(400, 80, toRadians ? radians : degrees, DarkYellow, true, 10);

    // The sector runs anticlockwise from 0 through a positive angle and
    // clockwise through a negative one; a whole turn fills the circle.
    const double angle = AngleDegrees;
    if (std::fabs(angle) >= 360) {
        DrawFilledCircle(0, 250, 150, 100, sector, sector);
    } else if (angle > 0) {
        DrawFilledCircle(0, 250, 150, 100, sector, sector, PictureBox::FillSolid, -0.00001,
                         -(angle * RadiansPerDegree));
    } else if (angle < 0) {
        DrawFilledCircle(0, 250, 150, 100, sector, sector, PictureBox::FillSolid,
                         -((360 + angle) * RadiansPerDegree), -0.00001);
    }
    DrawLine(0, 250, 150, 0, 100, 0, Black);

    // One radian is 180 / pi degrees, the factor the sector above turns by.
    // The worked step prints it with four decimals at the least and more
    // where its result needs them (2.30 × 57.2958 = 131.78°); the formulas
    // name it as the step prints it, one constant in one form.  The angle
    // converted is worked with every figure it was typed with.
    const Format plain = [](double x) { return numberText(x); };
    const Operand factorOperand(DegreesPerRadian, carryingFigures(plain, 6));
    // The step is logged on the picture it is worked on: the page's own
    // step is worked there again.
    const auto converted = [&] {
        return toRadians
                   ? step({typed(AngleDegrees, plain), factorOperand}, [](const double* v) { return v[0] / v[1]; },
                          AngleRadians, decimalText)
                   : step({typed(AngleRadians, plain), factorOperand}, [](const double* v) { return v[0] * v[1]; },
                          AngleDegrees, angleText);
    };
    const QString factor = converted().operands[1];
    if (toRadians)
        fraction(0, 250, QStringLiteral("Radians "), Red, true, QStringLiteral("Degrees"), factor, true);
    else
        label(0, 250, QStringLiteral("Degrees = Radians") + Times + factor, DarkBlue, true);
    label(0, 280, QStringLiteral("1 radian = ") + factor + Degree, DarkYellow, true);
    label(0, 300, QStringLiteral("2") + Times + QStringLiteral("pi radians = 6.28 radians = 360") + Degree, DarkYellow,
          true);

    CalculationsPage page(*this, 148);
    const StepTexts conversion = converted();
    if (toRadians) {
        const int16_t end = fraction(10, 25, QStringLiteral("Radians "), CalcColour, true, conversion.operands[0],
                                     conversion.operands[1]);
        calcText(end + 10, 25, QStringLiteral("= ") + conversion.result);
    } else {
        const int16_t end = calcText(10, 25, QStringLiteral("Degrees = ") + conversion.operands[0] + Times
                                                 + conversion.operands[1]);
        calcText(end + 10, 25, QStringLiteral("= ") + conversion.result);
    }
}

void CurvesAngleConversion::DrawDegreesToRadians()
{
    drawConversionCircle(true);
}

void CurvesAngleConversion::DrawRadiansToDegrees()
{
    drawConversionCircle(false);
}
