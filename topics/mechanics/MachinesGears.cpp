#include "topics/mechanics/Machines.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/GroundedText.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "library/WorkedStep.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>
#include <utility>
#include <numbers>

using namespace worked;

namespace {

const QString Times = QStringLiteral(" \u00D7 ");
const QString Equals = QStringLiteral(" = ");
const QString Rpm = QStringLiteral(" r.p.m.");
const QString ToOne = QStringLiteral(" : 1");

// A full-size toothed wheel's pitch radius a tooth, in drawing units.
constexpr double FullToothUnit = 3.5;

QString num(int value)
{
    return numberText(static_cast<double>(value));
}

int16_t whole(double value)
{
    return clampToInt16(roundHalfEven(value));
}

// A ratio's text: its rounded decimal, or the house rule's word.
QString ratioText(const WorkedResult& result)
{
    return resultText(result, decimalText);
}

// The step "speed x ratio = driven" worked from the speed and the ratio in
// full (300 x 0.15385 = 46.15 is 46.155, 46.16), the ratio with the figures
// the step needs (0.625, not 0.63, for 300 x 0.625 = 187.50).
StepTexts trainSpeed(int speed, const WorkedResult& ratio, const WorkedResult& driven, double trueRatio)
{
    if (!ratio || !driven)
        return StepTexts::failed({num(speed), resultNumber(ratio)}, driven.failure);
    return step({worked::typed(speed), {trueRatio, decimalText}}, [](const double* v) { return v[0] * v[1]; },
                speed * trueRatio, decimalText);
}

// The belt's geometry: the drawn radii (adding up to 120) and the angles at
// which the belt leaves the pulleys.  No geometry when the diameters give
// no scale (both 0).
struct BeltGeometry {
    bool drawn = false;
    double r1 = 0;
    double r2 = 0;
    double angleA = 0;
    double angleB = 0;
};

BeltGeometry beltGeometry(double d1, double d2)
{
    BeltGeometry g;
    const SingleStep s = quotientStep(120, d1 + d2);
    if (!s)
        return g;
    g.drawn = true;
    g.r1 = *s * d1;
    g.r2 = *s * d2;
    double delta = std::fabs(g.r2 - g.r1);
    if (delta == 0)
        delta = 1;
    const double beta = static_cast<double>(std::atan(200.0 / delta) / RadiansPerDegree);
    if (g.r1 >= g.r2) {
        g.angleA = beta;
        g.angleB = 360 - beta;
    } else {
        g.angleA = beta + 180;
        g.angleB = 180 - beta;
    }
    return g;
}

// The names of a train's wheels, each at its wheel's place or moved along
// its row (away from the middle for the outer wheels), to the first place
// clear of the wheels' outlines, their turning arrows and the names placed
// before, whatever the wheels' sizes.
class WheelNames {
public:
    WheelNames(std::initializer_list<std::pair<int16_t, int16_t>> wheels, int16_t centreY, QRectF within)
        : within_(within)
    {
        for (const auto& [x, r] : wheels) {
            const QPointF centre(x, centreY);
            figure_.marks.push_back({centre, r + 10.0});
            // The turning arrow's arc over the wheel, 65 to 115 degrees.
            for (int a = 65; a < 115; a += 10) {
                const double from = a * RadiansPerDegree;
                const double to = (a + 10) * RadiansPerDegree;
                figure_.lines.push_back({{x + (r + 20) * std::cos(from), centreY - (r + 20) * std::sin(from)},
                                         {x + (r + 20) * std::cos(to), centreY - (r + 20) * std::sin(to)}});
            }
        }
    }

    // `direction` -1 or 1 moves the name only that way, 0 either way.
    void name(int16_t x, int16_t y, int direction, const QString& text, int32_t colour)
    {
        const QSizeF size(MarkupWidth(text, 8, false).value_or(0) + 4, 14);
        std::vector<QPointF> places;
        for (int k = 0; k <= 40; ++k) {
            if (direction != 0) {
                places.emplace_back(x + direction * 6.0 * k, y + 7);
                continue;
            }
            places.emplace_back(x - 6.0 * k, y + 7);
            if (k > 0)
                places.emplace_back(x + 6.0 * k, y + 7);
        }
        const QPointF at = clearplace::firstClear(figure_, places, size, within_);
        figure_.taken.push_back(clearplace::boxAbout(at, size));
        grounded::centred(whole(at.x()), whole(at.y() - 7), text, colour);
    }

private:
    clearplace::Figure figure_;
    QRectF within_;
};

} // namespace

// ---- Sub-topic 9: the belt drive --------------------------------------------------------------

void Machines::DrawBeltDrive()
{
    setCaption(subTopicCaption());
    const double d1 = DriverDiameter;
    const double d2 = DrivenDiameter;
    const int n = DriverRpm;
    const BeltGeometry g = beltGeometry(d1, d2);
    const WorkedResult ratio = quotientResult(d1, d2);
    const WorkedResult driven = ratio ? productResult(n, *ratio) : failedWith(ratio);
    const StepTexts drivenStep = trainSpeed(n, ratio, driven, d1 / d2);
    // The ratio with the figures that give the driven speed, wherever it is
    // printed.
    const QString ratioShown = ratio && driven ? drivenStep.operands[1]
                                 : ratio ? exactText(d1 / d2, decimalText) : ratio.failure;
    const QString drivenText = drivenStep.result;
    const QString driverText = decimalText(static_cast<double>(n));

    // The belt and the pulleys' upright centre lines, for the speeds' places.
    clearplace::Figure belt{{{{200, 100}, {200, 200}}, {{400, 100}, {400, 200}}}};
    if (g.drawn) {
        // The tangent points, from the dotted construction lines.
        const auto tangent = [](double cx, double radius, double angle) {
            const Int16 length = whole(radius + 4);
            DrawLineAtAngle(2, cx, 150, length, angle, DarkGrey, 0);
            const double a = angle * RadiansPerDegree;
            return QPointF(whole(cx + length * std::cos(a)), whole(150 - length * std::sin(a) / TextScaleY));
        };
        const QPointF p1a = tangent(200, g.r1, g.angleA);
        const QPointF p2a = tangent(400, g.r2, g.angleA);
        const QPointF p1b = tangent(200, g.r1, g.angleB);
        const QPointF p2b = tangent(400, g.r2, g.angleB);
        DrawCircle(12, 200, 150, g.r1, DarkBlue);
        DrawCircle(12, 400, 150, g.r2, DarkRed);
        const double a = g.angleA * RadiansPerDegree;
        const double b = g.angleB * RadiansPerDegree;
        if (g.r2 > g.r1) {
            DrawCircle(14, 200, 150, g.r1 + 4, LightGrey, b, a);
            DrawCircle(14, 400, 150, g.r2 + 4, LightGrey, a, b);
        } else {
            DrawCircle(14, 200, 150, g.r1 + 4, LightGrey, a, b);
            DrawCircle(14, 400, 150, g.r2 + 4, LightGrey, b, a);
        }
        DrawLine(14, p1a.x(), p1a.y(), -1, p2a.x(), p2a.y(), LightGrey);
        DrawLine(14, p1b.x(), p1b.y(), -1, p2b.x(), p2b.y(), LightGrey);
        belt.lines.push_back({p1a, p2a});
        belt.lines.push_back({p1b, p2b});
        belt.marks.push_back({{200, 150}, g.r1 + 4});
        belt.marks.push_back({{400, 150}, g.r2 + 4});
    }
    DrawLine(3, 150, 150, 0, 100, 0, DarkGrey);
    DrawLine(3, 200, 100, 0, 0, 100, DarkGrey);
    DrawDot(200, 150, DarkBlue);
    DrawLine(3, 350, 150, 0, 100, 0, DarkGrey);
    DrawLine(3, 400, 100, 0, 0, 100, DarkGrey);
    DrawDot(400, 150, DarkRed);
    if (g.drawn) {
        DrawCircle(0, 200, 150, 0.8 * g.r1, Blue, (std::numbers::pi / 2), (1.5 * std::numbers::pi));
        DrawArrowRight(204, whole(150 - 0.8 * g.r1), Blue, 8);
        DrawCircle(0, 400, 150, 0.8 * g.r2, Red, (1.5 * std::numbers::pi), (std::numbers::pi / 2));
        DrawArrowLeft(396, whole(0.8 * g.r2 + 150), Red, 8);
        // A diameter's value centred on its dimension, or beside it, away
        // from the pulleys, where the dimension is too short to hold it
        // between its arrowheads or the value would reach the pulley's
        // centre line, r units in from the dimension.
        const auto diameter = [](double x, double r, int32_t colour, const QString& text, int side) {
            const bool inside = 2 * r >= 34 && MarkupWidth(text, 8, false).value_or(0) / 2 + 2 <= r;
            DrawVerticalDimension(x, 150 + r, r - 8, colour, -1, inside ? text : QString(), -1, -1);
            if (inside)
                return;
            if (side < 0)
                grounded::rightAligned(whole(x - 6), 143, text, colour);
            else
                label(whole(x + 6), 143, text, colour);
        };
        DrawLine(0, 200, 150 - g.r1, 0, -(g.r1 + 50), 0, Black);
        DrawLine(0, 200, 150 + g.r1, 0, -(g.r1 + 50), 0, Black);
        diameter(150 - g.r1, g.r1, DarkBlue, typedText(d1, lengthText), -1);
        DrawLine(0, 400, 150 - g.r2, 0, g.r2 + 50, 0, Black);
        DrawLine(0, 400, 150 + g.r2, 0, g.r2 + 50, 0, Black);
        diameter(450 + g.r2, g.r2, DarkRed, typedText(d2, lengthText), 1);
    }

    int16_t x = fraction(20, 300, QStringLiteral("Relative driven speed"), DarkGreen, true,
                         QStringLiteral("Diameter of driver pulley"), QStringLiteral("Diameter of driven pulley"), true);
    x = fraction(x + 5, 300, QString(), DarkGreen, true, QStringLiteral("Driven r.p.m."),
                 QStringLiteral("Driver r.p.m."), true);
    label(x + 10, 300, Equals + ratioShown, DarkGreen, true);
    // The ratio with the figures that give the driven speed: 300 x 0.63
    // would give 189 beside a driven speed of 187.50.
    // A long speed or ratio prints the row a size or two smaller, inside the
    // picture.
    const QString drivenRow = QStringLiteral("Driven speed = Driver speed \u00D7 Relative pulley speed = ")
                              + drivenStep.operands[0] + QStringLiteral(" \u00D7 ") + drivenStep.operands[1] + Equals
                              + drivenText + Rpm;
    label(20, 340, drivenRow, Red, true, FitSizeCode(20, {drivenRow}, TextSize, true, 5));
    x = fraction(20, 380, QStringLiteral("r.p.m. driven"), DarkMagenta, true,
                 QStringLiteral("Driver speed \u00D7 Diameter of driver pulley"),
                 QStringLiteral("Diameter of driven pulley"), true);
    label(x + 10, 380, Equals + drivenText + Rpm, DarkMagenta, true);
    // The speeds over their pulleys, at the first height clear of the belt
    // and of the pulleys' centre lines however small the pulleys are.
    const auto speed = [&belt](int16_t x, double r, const QString& text, int32_t colour) {
        const QSizeF size(MarkupWidth(text, 8, true).value_or(0) + 4, 14);
        std::vector<QPointF> places;
        // Never over the picture's top: a pulley that fills the height has
        // its speed at the top.
        for (double y = std::clamp(150.0 - r - 30, 2.0, 84.0); y >= 2; y -= 4)
            places.emplace_back(x, y + 7);
        const QPointF at = clearplace::firstClear(belt, places, size);
        belt.taken.push_back(clearplace::boxAbout(at, size));
        PrintTextCentred(x, whole(at.y() - 7), text, colour, 8, -1);
    };
    speed(200, g.r1, QStringLiteral("Driver = ") + driverText + Rpm, Blue);
    speed(400, g.r2, QStringLiteral("Driven = ") + drivenText + Rpm, Red);

    CalculationsPage page(*this, 167);
    // The speeds' quotient restates the ratio only while the driver turns:
    // with the driver at rest it is 0 / 0, and the line stops at d1 / d2.
    if (n == 0 && ratio) {
        calcFraction(10, 30, QStringLiteral("Relative driven speed"), true, typedText(d1, plainNumber),
                     typedText(d2, plainNumber), Equals + ratioShown);
    } else {
        x = calcFraction(10, 30, QStringLiteral("Relative driven speed"), true, typedText(d1, plainNumber),
                         typedText(d2, plainNumber));
        // The speeds' quotient reaches the ratio as the picture prints it.
        StepOptions speedsOptions(decimalText, ResultForm::Restated);
        speedsOptions.carriedNumber = ratioShown;
        const StepTexts speeds =
            ratio && driven ? step({static_cast<double>(n) * d1 / d2, worked::typed(n)},
                                   [](const double* v) { return v[0] / v[1]; }, d1 / d2, speedsOptions)
                            : StepTexts::failed({resultNumber(driven), num(n)}, ratioShown);
        calcFraction(x + 5, 30, QString(), true, speeds.operands[0], speeds.operands[1], Equals + speeds.result);
    }
    calcText(10, 60, QStringLiteral("Driven speed = ") + drivenStep.operands[0] + Times + drivenStep.operands[1]
                         + Equals + drivenText + Rpm);
    calcFraction(10, 90, QStringLiteral("r.p.m. driven"), true, num(n) + Times + typedText(d1, plainNumber),
                 typedText(d2, plainNumber),
                 Equals + drivenText + Rpm);
}

// ---- Gear wheels --------------------------------------------------------------------------------------

namespace {

// One stroke of a tooth's fan, in drawing units, and its width.
struct ToothStroke {
    QPointF from;
    QPointF to;
    int width;
};

// A wheel's pitch radius, reach (to its teeth's tips) and body disc, in
// picture units, where the wheel is round.
double gearReach(int teeth, double unit)
{
    return unit * teeth + 12.0;
}

double gearBody(int teeth, double unit)
{
    return unit * (2.5 / FullToothUnit) * teeth;
}

// One tooth's fan of strokes along its axis, distances from the wheel's
// centre: 4 to 24 pixels wide, the wider the shorter, which tapers the tooth
// to its tip.  Every fourth width gives the same outline within a pixel or
// two at a fraction of the strokes.  The body disc drawn over them covers
// their inner parts, so each stroke starts just inside the body.
struct FanStroke {
    double from;
    double to;
    int width;
};

std::vector<FanStroke> toothFan(int teeth, double unit)
{
    std::vector<FanStroke> fan;
    const double reach = gearReach(teeth, unit);
    const double body = gearBody(teeth, unit);
    const double hidden = body - 2;
    for (int i = 4; i <= 24; i += 4) {
        const double length = reach - 2.0 * i;
        if (length + i / 2.0 <= body)
            continue; // wholly under the body
        fan.push_back({std::min(hidden, length), length, i});
    }
    return fan;
}

// The direction of a tooth from the wheel's centre, radians.
double toothAngle(int tooth, int teeth, bool meshOffset)
{
    const double pitch = 360.0 / teeth;
    const double offset = meshOffset ? 180 - pitch / 2 : 0;
    return (tooth * pitch + offset) * RadiansPerDegree;
}

// The teeth of a wheel centred on (x, y) as strokes, which the texts keep
// clear of.  Tooth `teeth` would stand on tooth 0 again: each is drawn once.
std::vector<ToothStroke> toothStrokes(double x, double y, int teeth, double unit, bool meshOffset)
{
    std::vector<ToothStroke> strokes;
    if (teeth <= 0)
        return strokes;
    const std::vector<FanStroke> fan = toothFan(teeth, unit);
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double a = toothAngle(tooth, teeth, meshOffset);
        const double c = std::cos(a);
        const double s = -std::sin(a) / TextScaleY;
        for (const FanStroke& f : fan)
            strokes.push_back({{x + c * f.from, y + s * f.from}, {x + c * f.to, y + s * f.to}, f.width});
    }
    return strokes;
}

// A tooth's outline as its strokes with their round ends draw it: the half
// width of the widest stroke at each distance along the axis, a pixel
// apart (`pixel` units), from the fan's start to its tip, the corners of
// straight runs only at their ends.
std::vector<QPointF> toothProfile(const std::vector<FanStroke>& fan, double pixel)
{
    std::vector<QPointF> profile;
    if (fan.empty() || !(pixel > 0))
        return profile;
    double start = fan.front().from;
    double end = start;
    for (const FanStroke& f : fan) {
        start = std::min(start, f.from);
        end = std::max(end, f.to + f.width / 2.0 * pixel);
    }
    const auto halfWidth = [&fan, pixel](double t) {
        double h = 0;
        for (const FanStroke& f : fan) {
            const double r = f.width / 2.0 * pixel;
            const double d = t < f.from ? f.from - t : t > f.to ? t - f.to : 0.0;
            if (d < r)
                h = std::max(h, std::sqrt(r * r - d * d));
        }
        return h;
    };
    const int steps = static_cast<int>(std::ceil((end - start) / pixel));
    std::vector<QPointF> sampled;
    for (int k = 0; k < steps; ++k)
        sampled.emplace_back(start + k * pixel, halfWidth(start + k * pixel));
    sampled.emplace_back(end, 0.0);
    for (std::size_t k = 0; k < sampled.size(); ++k) {
        const bool straight = k > 0 && k + 1 < sampled.size() && sampled[k - 1].y() == sampled[k].y()
                              && sampled[k + 1].y() == sampled[k].y();
        if (!straight)
            profile.push_back(sampled[k]);
    }
    return profile;
}

// A drawing position in picture units, where circles are round.
QPointF inPicture(QPointF drawing)
{
    return {drawing.x() + TextOffsetX, drawing.y() * TextScaleY};
}

// Whether a box lies wholly outside, or wholly inside, a circle with a
// margin (picture units).
bool outsideCircle(const QRectF& box, QPointF centre, double radius)
{
    const double nx = std::clamp(centre.x(), box.left(), box.right());
    const double ny = std::clamp(centre.y(), box.top(), box.bottom());
    return std::hypot(centre.x() - nx, centre.y() - ny) > radius;
}

bool insideCircle(const QRectF& box, QPointF centre, double radius)
{
    const double fx = std::max(std::fabs(centre.x() - box.left()), std::fabs(centre.x() - box.right()));
    const double fy = std::max(std::fabs(centre.y() - box.top()), std::fabs(centre.y() - box.bottom()));
    return std::hypot(fx, fy) < radius;
}

// What the gear wheels' texts keep clear of, in picture units: the wheels'
// strokes with their widths, the turning arrows, the texts printed.  A
// placement tries many boxes against many strokes, so each wheel keeps the
// bounds of its strokes and a box away from them skips the wheel.
class GearFigure {
public:
    // A wheel's teeth, the parts the body disc of radius `body` about
    // `centre` (drawing units) covers left out.
    void addTeeth(const std::vector<ToothStroke>& strokes, QPointF centre, double body)
    {
        Wheel wheel{inPicture(centre), body, {}, {}};
        const QPointF c = wheel.centre;
        for (const ToothStroke& s : strokes) {
            const QPointF from = inPicture(s.from);
            const QPointF to = inPicture(s.to);
            const int tip = sideOf(to - c, body);
            if (tip < 0 || (tip == 0 && std::hypot(to.x() - c.x(), to.y() - c.y()) <= body))
                continue;
            const int foot = sideOf(from - c, body);
            const bool footOutside = foot > 0 || (foot == 0 && std::hypot(from.x() - c.x(), from.y() - c.y()) >= body);
            const QPointF shown =
                footOutside ? from : c + (to - c) * (body / std::hypot(to.x() - c.x(), to.y() - c.y()));
            wheel.strokes.push_back({shown, to, s.width});
            wheel.bounds.add(wheel.strokes.back());
        }
        wheels_.push_back(std::move(wheel));
    }
    void addLine(QPointF from, QPointF to, int width) { lines_.push_back({from, to, width}); }
    void addBox(const QRectF& box) { taken_.push_back(box); }
    bool strokesClear(const QRectF& box) const
    {
        for (const Wheel& wheel : wheels_) {
            // The disc covers every stroke of its wheel where a box on it stands.
            if (wheel.body > 0 && insideCircle(box, wheel.centre, wheel.body))
                continue;
            if (wheel.bounds.apartFrom(box))
                continue;
            if (std::any_of(wheel.strokes.begin(), wheel.strokes.end(),
                            [&box](const ToothStroke& s) { return crosses(s, box); }))
                return false;
        }
        return std::none_of(lines_.begin(), lines_.end(), [&box](const ToothStroke& s) { return crosses(s, box); });
    }
    bool clear(const QRectF& box) const
    {
        if (!strokesClear(box))
            return false;
        return std::none_of(taken_.begin(), taken_.end(), [&box](const QRectF& t) { return t.intersects(box); });
    }

private:
    // Where a point `offset` from a disc's centre lies: -1 well inside the
    // disc of `radius`, 1 well outside, 0 near its edge, where only the
    // distance itself decides.  Most points of a wheel lie well inside or
    // outside its body, and their squared distances are quicker to work.
    static int sideOf(QPointF offset, double radius)
    {
        if (!(radius > 0))
            return 0;
        const double squared = offset.x() * offset.x() + offset.y() * offset.y();
        if (squared < radius * radius * (1 - 1e-9))
            return -1;
        if (squared > radius * radius * (1 + 1e-9))
            return 1;
        return 0;
    }

    // A stroke runs through a box when it comes within its half width and
    // a unit of it.
    static double reachOf(const ToothStroke& s) { return s.width / 2.0 + 1; }
    static bool crosses(const ToothStroke& s, const QRectF& box)
    {
        const double half = reachOf(s);
        return clearplace::crossesBox({s.from, s.to}, box.adjusted(-half, -half, half, half));
    }

    // The box round strokes with their reach and a unit to spare: a box
    // beyond it crosses none of them, whatever the rounding of the test.
    // A stroke that is no number anywhere bounds nothing.
    struct Bounds {
        static constexpr double Far = std::numeric_limits<double>::infinity();
        double left = Far;
        double right = -Far;
        double top = Far;
        double bottom = -Far;
        void add(const ToothStroke& s)
        {
            if (!std::isfinite(s.from.x() + s.from.y() + s.to.x() + s.to.y())) {
                left = top = -Far;
                right = bottom = Far;
                return;
            }
            const double spare = reachOf(s) + 1;
            left = std::min({left, s.from.x() - spare, s.to.x() - spare});
            right = std::max({right, s.from.x() + spare, s.to.x() + spare});
            top = std::min({top, s.from.y() - spare, s.to.y() - spare});
            bottom = std::max({bottom, s.from.y() + spare, s.to.y() + spare});
        }
        bool apartFrom(const QRectF& box) const
        {
            return box.right() < left || box.left() > right || box.bottom() < top || box.top() > bottom;
        }
    };
    // A wheel's teeth strokes (picture units) and the body disc drawn over them.
    struct Wheel {
        QPointF centre;
        double body;
        std::vector<ToothStroke> strokes;
        Bounds bounds;
    };
    std::vector<Wheel> wheels_;
    std::vector<ToothStroke> lines_;
    std::vector<QRectF> taken_;
};

// A wheel's three lines of text: its name, its teeth and its speed, with
// their tops this far (drawing units) from the block's anchor.
struct WheelText {
    QString text;
    double dx;
    double dy;
};

// A wheel's lines with their sizes (picture units), measured once: the
// placement tries their boxes at many anchors.
class WheelTextBlock {
public:
    explicit WheelTextBlock(const std::vector<WheelText>& lines) : m_lines(lines)
    {
        m_height = CurrentPicture ? CurrentPicture->textHeight() : 14 * TextScaleY;
        for (const WheelText& line : m_lines)
            m_widths.push_back(MarkupWidth(line.text, 8, true).value_or(0));
    }
    // The boxes (picture units) of the lines anchored at a drawing position.
    std::vector<QRectF> boxes(QPointF anchor) const
    {
        std::vector<QRectF> boxes;
        for (std::size_t k = 0; k < m_lines.size(); ++k) {
            const QPointF top = inPicture(anchor + QPointF(m_lines[k].dx, m_lines[k].dy));
            boxes.emplace_back(top.x() - m_widths[k] / 2, top.y(), m_widths[k], m_height);
        }
        return boxes;
    }

private:
    std::vector<WheelText> m_lines;
    std::vector<double> m_widths;
    double m_height = 0;
};

} // namespace

void Machines::DrawGearWheel(Int16 x, Int16 y, Int16 teeth, double unit, int32_t colour, bool meshOffset,
                             bool clockwise)
{
    if (teeth <= 0 || !CurrentPicture)
        return;
    // Each tooth one filled outline, the shape its fan of strokes draws: a
    // wheel of many teeth redraws quickly.
    const std::vector<QPointF> profile =
        toothProfile(toothFan(teeth, unit), 1 / std::abs(CurrentPicture->pixelsPerUnitX()));
    std::vector<QPointF> corners(2 * profile.size());
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double a = toothAngle(tooth, teeth, meshOffset);
        const double c = std::cos(a);
        const double s = std::sin(a);
        // Along the axis and across it, a picture unit being TextScaleY
        // drawing units down.
        for (std::size_t k = 0; k < profile.size(); ++k) {
            const double t = profile[k].x();
            const double h = profile[k].y();
            corners[k] = QPointF(x + t * c + h * s, y + (h * c - t * s) / TextScaleY);
            corners[corners.size() - 1 - k] = QPointF(x + t * c - h * s, y - (h * c + t * s) / TextScaleY);
        }
        DrawFilledPolygon(corners, colour);
    }
    const double reach = static_cast<double>(gearReach(teeth, unit));
    DrawCircle(-2, x, y, static_cast<double>(gearBody(teeth, unit)), colour);
    DrawCircle(12, x, y, reach / 2, White, 0.34906584, 2.7925267);
    const double arrowAngle = clockwise ? 0.34906584 : 2.7925267;
    const double tipX = x + std::cos(arrowAngle) * reach / 2;
    const double tipY = y - std::sin(arrowAngle) * reach / 2 / TextScaleY;
    DrawWedge(whole(tipX), whole(tipY), clockwise ? 90 : 35, White, 10);
}

void Machines::DrawTrainGear(Int16 x, Int16 y, Int16 radius, int32_t colour, Int16 rotation, bool labelBelow,
                             const QString& label)
{
    if (rotation == -1 || rotation == 0) {
        const double angle = rotation == -1 ? 65 : 115;
        const Int16 length = radius + 20;
        const double a = angle * RadiansPerDegree;
        const int16_t tipX = whole(x + length * std::cos(a));
        const int16_t tipY = whole(y - length * std::sin(a) / TextScaleY);
        if (rotation == -1)
            DrawWedge(tipX, tipY, 135, colour, 8);
        else
            DrawWedge(tipX, tipY + 2, 2, colour, 8);
    }
    DrawCircle(0, x, y, radius + 20, colour, 1.134464, 2.0071287);
    DrawCircle(0, x, y, radius + 10, colour);
    DrawCircle(-2, x, y, radius, colour);
    DrawLine(3, x - radius * 0.5, y, 0, radius, 0, DarkGrey);
    DrawLine(3, x, y - radius * 0.5, 0, 0, radius, DarkGrey);
    DrawDot(x, y, colour);
    // On white: a small wheel's label can fall on the larger wheel it is
    // fixed to.
    // A label over a large wheel stays inside the picture's top.
    if (!label.isEmpty())
        grounded::centred(x, labelBelow ? y + radius + 20 : std::max(y - radius - 40, 2), label, colour);
}

// ---- Sub-topic 10: gearing ---------------------------------------------------------------------------

namespace {

// The wheels' pitch radius a tooth: 3.5 units, or less where a wheel of
// many teeth would reach over the formulas above and below the wheels.  The
// wheels meet at x 285 with their centres at y 130; the driver stands under
// those formulas and may reach 115 units from its centre, while the driven
// wheel, right of their ends, may reach 152 (a wheel reaches 12 units past
// its pitch circle).
double gearUnit(int driverTeeth, int drivenTeeth)
{
    const std::optional<double> fits = mensuration::scaleWithin({{103, static_cast<double>(driverTeeth)},
                                                                {140, static_cast<double>(drivenTeeth)}});
    return std::min(FullToothUnit, fits.value_or(FullToothUnit));
}

constexpr double GearMeshX = 285;
constexpr double GearCentreY = 130;

// The centres of the driver (left) and the driven wheel at a unit.
int16_t driverCentreX(int teeth, double unit)
{
    return whole(GearMeshX - unit * teeth);
}

int16_t drivenCentreX(int teeth, double unit)
{
    return whole(unit * teeth + GearMeshX);
}

// The texts CurrentPicture shows so far, as boxes round their letters.
std::vector<QRectF> printedTextBoxes()
{
    std::vector<QRectF> boxes;
    if (!CurrentPicture)
        return boxes;
    for (const TextLogEntry& text : CurrentPicture->textLog())
        if (text.visible && !text.covered && !text.ink.isEmpty())
            boxes.push_back(text.ink.adjusted(-1, -1, 1, 1));
    return boxes;
}

// Both wheels' teeth at a unit, driver and driven meshing.
GearFigure meshedTeeth(int driverTeeth, int drivenTeeth, double unit)
{
    GearFigure wheels;
    const QPointF driver(driverCentreX(driverTeeth, unit), GearCentreY);
    const QPointF driven(drivenCentreX(drivenTeeth, unit), GearCentreY);
    wheels.addTeeth(toothStrokes(driver.x(), driver.y(), driverTeeth, unit, false), driver,
                    gearBody(driverTeeth, unit));
    wheels.addTeeth(toothStrokes(driven.x(), driven.y(), drivenTeeth, unit, true), driven,
                    gearBody(drivenTeeth, unit));
    return wheels;
}

// The wheels' unit and their teeth, for their texts to keep clear of.
struct MeshedWheels {
    double unit;
    GearFigure teeth;
};

// The largest unit, from gearUnit down, at which neither wheel's teeth run
// through the texts printed round them, whatever their widths.
MeshedWheels gearUnitClearOf(int driverTeeth, int drivenTeeth, const std::vector<QRectF>& texts)
{
    double unit = gearUnit(driverTeeth, drivenTeeth);
    for (int step = 0; step < 60; ++step) {
        GearFigure wheels = meshedTeeth(driverTeeth, drivenTeeth, unit);
        if (std::all_of(texts.begin(), texts.end(), [&wheels](const QRectF& t) { return wheels.strokesClear(t); }))
            return {unit, std::move(wheels)};
        unit *= 0.97;
    }
    return {unit, meshedTeeth(driverTeeth, drivenTeeth, unit)};
}

// The turning arrow over a wheel (as DrawGearWheel draws it), for the texts
// to keep clear of: its arc in steps and its head.
void addTurningArrow(GearFigure& figure, QPointF centre, double reach, bool clockwise)
{
    const QPointF c = inPicture(centre);
    const double r = reach / 2;
    for (int a = 20; a < 160; a += 10) {
        const double from = a * RadiansPerDegree;
        const double to = (a + 10) * RadiansPerDegree;
        figure.addLine(c + QPointF(r * std::cos(from), -r * std::sin(from)),
                       c + QPointF(r * std::cos(to), -r * std::sin(to)), 2);
    }
    // The head: a sector of radius 10 from the tip, up and back from 90
    // degrees (clockwise) or from 35 degrees.
    const double tip = (clockwise ? 20 : 160) * RadiansPerDegree;
    const QPointF head = c + QPointF(r * std::cos(tip), -r * std::sin(tip));
    figure.addBox(clockwise ? QRectF(head.x() - 9, head.y() - 12, 11, 13) : QRectF(head.x() - 2, head.y() - 12, 12, 13));
}

// A wheel's name, teeth and speed: in yellow on its body where they fit
// there clear of its arrow and the other wheel's teeth, or else in its
// colour beside it, moving outwards (`outwards` -1 left, 1 right) or under
// it to the first place clear of both wheels and every text.
void placeWheelTexts(GearFigure& figure, QPointF centre, int teeth, double unit, const std::vector<WheelText>& lines,
                     int32_t colour, int outwards)
{
    const WheelTextBlock block(lines);
    const QPointF middle = inPicture(centre);
    const double body = gearBody(teeth, unit);
    const double reach = gearReach(teeth, unit);
    const auto fits = [&](const std::vector<QRectF>& boxes, bool onBody) {
        const QRectF area = CurrentPicture ? QRectF(0, 0, CurrentPicture->scaleWidth(), CurrentPicture->scaleHeight())
                                           : QRectF();
        return std::all_of(boxes.begin(), boxes.end(), [&](const QRectF& box) {
            return figure.clear(box) && (area.isNull() || area.contains(box))
                   && (onBody ? insideCircle(box, middle, body - 2) : outsideCircle(box, middle, reach + 2));
        });
    };
    const auto print = [&](QPointF anchor, int32_t ink) {
        for (const QRectF& box : block.boxes(anchor))
            figure.addBox(box);
        for (const WheelText& line : lines)
            PrintTextCentred(whole(anchor.x() + line.dx), whole(anchor.y() + line.dy), line.text, ink, 8, -1);
    };
    if (fits(block.boxes(centre), true)) {
        print(centre, Yellow);
        return;
    }
    double halfWidth = 0;
    for (const QRectF& box : block.boxes(centre))
        halfWidth = std::max(halfWidth, box.width() / 2);
    // Beside the wheel at its centre's height, then under it.
    std::vector<QPointF> anchors;
    for (int k = 0; k <= 60; ++k)
        anchors.push_back(centre + QPointF(outwards * (reach + halfWidth + 4 + 4.0 * k), 0));
    const double under = (reach + 4) / TextScaleY + 18;
    for (int k = 0; k <= 60; ++k)
        anchors.push_back(centre + QPointF(outwards * 4.0 * k, under));
    for (const QPointF& anchor : anchors) {
        if (fits(block.boxes(anchor), false)) {
            print(anchor, colour);
            return;
        }
    }
    print(centre, Yellow);
}

} // namespace

void Machines::DrawGearing()
{
    setCaption(subTopicCaption());
    const int a = GearDriverTeeth;
    const int b = GearDrivenTeeth;
    const int n = GearDriverRpm;
    const WorkedResult ratio = quotientResult(b, a);
    const WorkedResult drivenSpeed = ratio ? quotientResult(n, *ratio) : failedWith(ratio);
    const WorkedResult revolutions = ratio ? quotientResult(1, *ratio) : failedWith(ratio);
    const QString driverText = decimalText(static_cast<double>(n));
    // Each step worked from the teeth and the speed in full: an exact half
    // (1 x 43 / 40 = 1.075) rounds away from zero, and a carried ratio keeps
    // the figures its step needs.
    const double trueRatio = static_cast<double>(b) / a;
    const double trueDriven = static_cast<double>(n) * a / b;
    const StepTexts drivenStep =
        drivenSpeed ? step({worked::typed(n), worked::typed(a), worked::typed(b)},
                           [](const double* v) { return v[0] * v[1] / v[2]; }, trueDriven, decimalText)
                    : StepTexts::failed({num(n), num(a), num(b)}, drivenSpeed.failure);
    const StepTexts speedsStep =
        ratio && drivenSpeed && n != 0
            ? step({worked::typed(n), {trueDriven, decimalText}}, [](const double* v) { return v[0] / v[1]; },
                   trueRatio, decimalText)
            : StepTexts::failed({driverText, drivenStep.result}, ratio ? undefinedText() : ratio.failure);
    const StepTexts revolutionsStep =
        revolutions ? step({{trueRatio, decimalText}}, [](const double* v) { return 1 / v[0]; }, 1 / trueRatio)
                    : StepTexts::failed({ratioText(ratio)}, revolutions.failure);
    const QString ratioShown = ratio ? displayText(trueRatio, decimalText) : ratio.failure;
    const QString drivenText = drivenStep.result;
    // The revolutions ratio as a ratio to 1, whichever wheel is the larger.
    const QString revolutionsText = Equals + revolutionsStep.result + ToOne;

    label(500, 20, QStringLiteral("Driver r.p.m = ") + driverText, Red, true);
    int16_t x = fraction(-40, 20, QStringLiteral("Driven Gear r.p.m"), Blue, true,
                         QStringLiteral("Driver r.p.m \u00D7 No. Driver teeth"), QStringLiteral("No. Driven teeth"),
                         true);
    label(x + 10, 20, Equals + drivenText, Blue, true);
    x = fraction(20, 235, QStringLiteral("Velocity Ratio"), DarkBlue, true, QStringLiteral("Driver (effort A) Revolutions"),
                 QStringLiteral("Driven (load B) Revolutions"), true);
    label(x + 10, 235, Equals + ratioShown, DarkBlue, true);
    x = fraction(20, 265, QStringLiteral("Revolutions Ratio"), DarkGreen, true, QStringLiteral("1"),
                 QStringLiteral("VR"), true);
    label(x + 10, 265, revolutionsText, DarkGreen, true);
    x = fraction(20, 295, QStringLiteral("Speed Ratio"), DarkRed, true, QStringLiteral("No. Driven Teeth"),
                 QStringLiteral("No. Driver Teeth"), true);
    x = fraction(x + 10, 295, QStringLiteral("or"), DarkRed, false, QStringLiteral("r.p.m. Driver"),
                 QStringLiteral("r.p.m. Driven"), true);
    label(x + 10, 295, Equals + ratioShown + ToOne, DarkRed, true);

    // The wheels as large as keeps their teeth off the formulas, their
    // texts placed clear of both wheels.
    const std::vector<QRectF> formulas = printedTextBoxes();
    MeshedWheels wheels = gearUnitClearOf(a, b, formulas);
    const double unit = wheels.unit;
    const int16_t xA = driverCentreX(a, unit);
    const int16_t xB = drivenCentreX(b, unit);
    DrawGearWheel(xA, GearCentreY, a, unit, Red, false, true);
    DrawGearWheel(xB, GearCentreY, b, unit, Blue, true, false);
    GearFigure& figure = wheels.teeth;
    for (const QRectF& box : formulas)
        figure.addBox(box);
    addTurningArrow(figure, QPointF(xA, GearCentreY), gearReach(a, unit), true);
    addTurningArrow(figure, QPointF(xB, GearCentreY), gearReach(b, unit), false);
    const auto lines = [](const QString& name, int teeth, const QString& speed) {
        return std::vector<WheelText>{{name, 0, -18},
                                      {num(teeth) + QStringLiteral(" Teeth"), -2, -5},
                                      {speed + Rpm, 0, 9}};
    };
    placeWheelTexts(figure, QPointF(xA, GearCentreY), a, unit, lines(QStringLiteral("Driver A"), a, driverText), Red,
                    -1);
    placeWheelTexts(figure, QPointF(xB, GearCentreY), b, unit, lines(QStringLiteral("Driven B"), b, drivenText), Blue,
                    1);

    CalculationsPage page(*this, 167);
    calcFraction(10, 20, QStringLiteral("Driven Gear r.p.m"), true,
                 drivenStep.operands[0] + Times + drivenStep.operands[1], drivenStep.operands[2], Equals + drivenText);
    calcFraction(10, 60, QStringLiteral("Velocity Ratio"), true, speedsStep.operands[0], speedsStep.operands[1],
                 Equals + speedsStep.result);
    calcFraction(10, 90, QStringLiteral("Revolutions Ratio"), true, QStringLiteral("1"), revolutionsStep.operands[0],
                 revolutionsText);
    x = calcFraction(10, 120, QStringLiteral("Speed Ratio"), true, num(b), num(a));
    calcFraction(x + 10, 120, QStringLiteral("or"), false, speedsStep.operands[0], speedsStep.operands[1],
                 Equals + speedsStep.result + ToOne);
}

// ---- Sub-topics 11 and 12: gear trains ------------------------------------------------------------------

void Machines::DrawGearTrainWithIdler()
{
    setCaption(subTopicCaption());
    const int t1 = TrainDriverTeeth;
    const int ti = IdlerTeeth;
    const int t2 = TrainDrivenTeeth;
    const int n = DriverRpm;
    int16_t r1 = 0;
    int16_t ri = 0;
    int16_t r2 = 0;
    if (const SingleStep c = quotientStep(200, t1 + ti + t2)) {
        // The wheels share 200 units of radius, or less where an outer wheel
        // with its turning arrow (20 units past its rim) would reach past the
        // picture's side or top, or its name under it into the formula.
        double scale = *c;
        if (const QRectF area = clearplace::pictureArea(); !area.isNull()) {
            const double right = area.right() - TextOffsetX - 2 - 300;
            const double left = 300 - (area.left() - TextOffsetX + 2);
            const double largest = std::max({t1, ti, t2});
            const std::optional<double> fits = mensuration::scaleWithin(
                {{right - 30, ti + 2.0 * t2}, {left - 30, ti + 2.0 * t1}, {150 * TextScaleY - 22, largest},
                 {340 - 150 - 20 - 14, static_cast<double>(std::max(t1, t2))}});
            scale = std::min(scale, static_cast<double>(fits.value_or(*c)));
        }
        r1 = whole(t1 * scale);
        ri = whole(ti * scale);
        r2 = whole(t2 * scale);
    }
    const WorkedResult ratio = quotientResult(t1, t2);
    const WorkedResult driven = ratio ? productResult(n, *ratio) : failedWith(ratio);
    const StepTexts drivenStep = trainSpeed(n, ratio, driven, static_cast<double>(t1) / t2);
    // The ratio with the figures that give the driven speed, wherever it is
    // printed: 300 x 1.38 would give 414 beside a driven speed of 415.38.
    const QString ratioShown = ratio && driven ? drivenStep.operands[1]
                                 : ratio ? displayText(static_cast<double>(t1) / t2, decimalText) : ratio.failure;
    const QString drivenText = drivenStep.result;

    const int16_t driverX = whole(300 - ri - r1 - 10);
    const int16_t drivenX = whole(300 + ri + r2 + 10);
    DrawTrainGear(driverX, 150, r1, Blue, -1, true, QString());
    DrawTrainGear(300, 150, ri, DarkGreen, 0, false, QString());
    DrawTrainGear(drivenX, 150, r2, Red, -1, true, QString());
    // The names clear of every wheel: a small outer wheel's name moves out
    // from under a large idler.
    WheelNames names({{driverX, r1}, {int16_t{300}, ri}, {drivenX, r2}}, 150, QRectF(-TextOffsetX + 2, 2, 600, 330));
    names.name(300, static_cast<int16_t>(std::max(150 - ri - 40, 2)), 0, QStringLiteral("Idler ") + num(ti), DarkGreen);
    names.name(driverX, static_cast<int16_t>(150 + r1 + 20), -1, QStringLiteral("Driver ") + num(t1), Blue);
    names.name(drivenX, static_cast<int16_t>(150 + r2 + 20), 1, QStringLiteral("Driven ") + num(t2), Red);

    const int16_t x = fraction(20, 350, QStringLiteral("Speed Ratio"), DarkRed, true, QStringLiteral("No. Driver Teeth"),
                               QStringLiteral("No. Driven Teeth"), true);
    label(x + 10, 350, Equals + ratioShown + ToOne, DarkRed, true);
    label(20, 380,
          QStringLiteral("Driven speed r.p.m. = Driver r.p.m \u00D7 Speed Ratio = ") + drivenText + Rpm, DarkMagenta,
          true);

    CalculationsPage page(*this, 148);
    calcFraction(10, 30, QStringLiteral("Speed Ratio"), true, num(t1), num(t2), Equals + ratioShown);
    calcText(10, 60, QStringLiteral("Driven speed r.p.m. = ") + drivenStep.operands[0] + Times
                         + drivenStep.operands[1] + Equals + drivenText);
}

void Machines::DrawCompoundGearTrain()
{
    setCaption(subTopicCaption());
    const int t1 = TrainDriverTeeth;
    const int i1 = IntermediateTeeth1;
    const int i2 = IntermediateTeeth2;
    const int t2 = TrainDrivenTeeth;
    const int n = DriverRpm;
    // The wheels share 200 units of radius, or less where they would reach
    // past the picture's top or into the formula under them; they stand
    // on one line half way between the two.  A wheel reaches 20 units past
    // its radius, a name over it 40 and a name under it 34.
    const bool close = [&] {
        const SingleStep c = quotientStep(200, t1 + i1 + i2 + t2);
        return c && std::abs(whole(i1 * *c) - whole(i2 * *c)) < 16;
    }();
    constexpr double Top = 2;
    constexpr double FormulaTop = 294;
    struct Wheel {
        int teeth;
        double above;
        double below;
    };
    const Wheel wheels[] = {{t1, 20, 34},
                            {i1, close && i1 <= i2 ? 20.0 : 40.0, close && i1 <= i2 ? 34.0 : 20.0},
                            {i2, close && i2 < i1 ? 20.0 : 40.0, close && i2 < i1 ? 34.0 : 20.0},
                            {t2, 20, 34}};
    const auto reach = [&](double c) {
        double up = 0;
        double down = 0;
        for (const Wheel& w : wheels) {
            up = std::max(up, w.teeth * c + w.above);
            down = std::max(down, w.teeth * c + w.below);
        }
        return std::pair{up, down};
    };
    int16_t r1 = 0;
    int16_t ri1 = 0;
    int16_t ri2 = 0;
    int16_t r2 = 0;
    int16_t centreY = 150;
    if (const SingleStep full = quotientStep(200, t1 + i1 + i2 + t2)) {
        double c = *full;
        for (int step = 0; step < 60; ++step) {
            const auto [up, down] = reach(c);
            if (up + down <= FormulaTop - Top)
                break;
            c *= 0.97;
        }
        r1 = whole(t1 * c);
        ri1 = whole(i1 * c);
        ri2 = whole(i2 * c);
        r2 = whole(t2 * c);
        const auto [up, down] = reach(c);
        centreY = whole(std::clamp(150.0, Top + up, FormulaTop - down));
    }
    const SingleStep first = quotientStep(i1, t1);
    const SingleStep second = quotientStep(t2, i2);
    const WorkedResult overall =
        first && second ? productResult(*first, *second) : WorkedResult{std::nullopt, undefinedText()};
    const WorkedResult driven = overall ? quotientResult(n, *overall) : failedWith(overall);
    // The overall ratio and the driven speed worked from the teeth in full.
    const double trueOverall = static_cast<double>(i1) / t1 * t2 / i2;
    const QString overallText = overall ? exactText(trueOverall, decimalText) : overall.failure;
    const StepTexts drivenStep =
        overall && driven ? step({worked::typed(n), {trueOverall, decimalText}},
                                 [](const double* v) { return v[0] / v[1]; }, n / trueOverall, decimalText)
                          : StepTexts::failed({num(n), resultNumber(overall)}, driven.failure);
    const QString drivenText = drivenStep.result;

    const int16_t driverX = whole(300 - ri1 - r1 - 10);
    const int16_t drivenX = whole(300 + ri2 + r2 + 10);
    DrawTrainGear(driverX, centreY, r1, Blue, -1, true, QString());
    // The two wheels on one shaft are named over their tops; where their
    // radii are too close for that, the smaller is named under its centre.
    DrawTrainGear(300, centreY, ri1, DarkGreen, 0, close && ri1 <= ri2, QString());
    DrawTrainGear(300, centreY, ri2, DarkMagenta, 0, close && ri2 < ri1, QString());
    DrawTrainGear(drivenX, centreY, r2, Red, -1, true, QString());

    WheelNames names({{driverX, r1}, {int16_t{300}, ri1}, {int16_t{300}, ri2}, {drivenX, r2}}, centreY,
                     QRectF(-TextOffsetX + 2, 2, 600, FormulaTop - 4));
    const auto name = [&](int16_t x, int16_t y, int direction, const QString& text, int32_t colour) {
        names.name(x, y, direction, text, colour);
    };
    const auto overOrUnder = [&](int16_t radius, bool under) {
        return static_cast<int16_t>(under ? centreY + radius + 20 : std::max(centreY - radius - 40, 2));
    };
    name(300, overOrUnder(ri1, close && ri1 <= ri2), 0, QStringLiteral("I1 ") + num(i1), DarkGreen);
    name(300, overOrUnder(ri2, close && ri2 < ri1), 0, QStringLiteral("I2 ") + num(i2), DarkMagenta);
    name(driverX, overOrUnder(r1, true), -1, QStringLiteral("Driver ") + num(t1), Blue);
    name(drivenX, overOrUnder(r2, true), 1, QStringLiteral("Driven ") + num(t2), Red);

    int16_t x = fraction(20, 310, QStringLiteral("Overall Speed Ratio"), DarkRed, true, QStringLiteral("r.p.m. Driver"),
                         QStringLiteral("r.p.m. Driven"), true);
    x = fraction(x + 10, 310, QString(), DarkRed, true, QStringLiteral("I1 teeth"), QStringLiteral("Driver teeth"), true);
    x = fraction(x + 10, 310, QStringLiteral("\u00D7"), DarkRed, false, QStringLiteral("driven teeth"),
                 QStringLiteral("I2 teeth"), true);
    label(x + 10, 310, Equals + overallText + ToOne, DarkRed, true);
    x = fraction(20, 360, QStringLiteral("Driven speed "), DarkBlue, true, QStringLiteral("Driver r.p.m."),
                 QStringLiteral("Overall speed ratio"), true);
    label(x + 10, 360, Equals + drivenText + Rpm, DarkBlue, true);

    CalculationsPage page(*this, 148);
    x = calcFraction(10, 30, QStringLiteral("Overall Speed Ratio"), true, num(n), drivenText);
    x = calcFraction(x + 10, 30, QString(), true, num(i1), num(t1));
    calcFraction(x + 10, 30, QStringLiteral("\u00D7"), false, num(t2), num(i2), Equals + overallText);
    // The overall ratio carried into the speed's step with the figures it needs.
    calcFraction(10, 60, QStringLiteral("Driven speed "), true, drivenStep.operands[0], drivenStep.operands[1],
                 Equals + drivenText + Rpm);
}
