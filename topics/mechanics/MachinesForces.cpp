#include "topics/mechanics/Machines.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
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

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

using namespace worked;

namespace {

const QString Equals = QStringLiteral(" = ");
const QString Squared = QStringLiteral("\u00B2");
const QString At = QStringLiteral(" @ ");

QString num(float value)
{
    return numberText(value);
}

int16_t whole(double value)
{
    return clampToInt16(roundHalfEven(value));
}

// A length of a drawn vector: whole units, or none when it cannot be drawn.
int16_t vectorLength(double length)
{
    return std::isfinite(length) ? whole(length) : int16_t(0);
}

// The direction of a sum of components, in degrees from -180 to 180: the
// true direction in every quadrant, 90 or -90 for a sum with no horizontal
// part, 0 for no sum at all.
float direction(double horizontal, double vertical)
{
    return static_cast<float>(std::atan2(vertical, horizontal) / RadiansPerDegree);
}

// The tip of a vector of a whole length from (x, y), in drawing units.
QPointF tipOf(double x, double y, int length, double angle)
{
    const double a = angle * RadiansPerDegree;
    return {std::nearbyint(x + length * std::cos(a)), std::nearbyint(y - length * std::sin(a) / TextScaleY)};
}

// The scale that makes `span` of force `total` drawing units long; 0 when
// there is no force to scale.
float scaleFor(double span, double total)
{
    const SingleStep k = quotientStep(span, total);
    return k ? *k : 0.0f;
}

// The texts of the grey worked rows under each force figure.
const QString ComponentsKey = QStringLiteral("hc = Horizontal Component : vc = Vertical Component");

// A component of a force to hundredths of a newton.
float component(double trig, float force)
{
    return static_cast<float>(roundHalfEven(trig * force * 100) / 100);
}

// A row of text at size code 7 or 8 is about this many drawing units high.
constexpr double RowHeight = 12;

double textWidth(const QString& text, int16_t sizeCode)
{
    return MarkupWidth(text, sizeCode, false).value_or(0);
}

// The picture in drawing units, a little inside its edges.
QRectF drawingArea()
{
    const PictureBox* pic = CurrentPicture;
    if (!pic)
        return {};
    return {pic->scaleLeft() + 2 - TextOffsetX, (pic->scaleTop() + 2) / TextScaleY, pic->scaleWidth() - 4,
            (pic->scaleHeight() - 4) / TextScaleY};
}

// The first of the candidate top-left corners at which a row of text `width`
// units wide stands clear of the figure's lines and of the labels already
// placed, inside the picture; the first candidate when none is.  The place
// chosen is then taken.
QPointF clearCorner(clearplace::Figure& figure, const std::vector<QPointF>& corners, double width)
{
    const QSizeF size(width + 2, RowHeight);
    const QPointF half(width / 2, RowHeight / 2);
    std::vector<QPointF> centres;
    centres.reserve(corners.size());
    for (const QPointF& corner : corners)
        centres.push_back(corner + half);
    const QPointF centre = clearplace::firstClear(figure, centres, size, drawingArea());
    figure.taken.push_back(clearplace::boxAbout(centre, size));
    return centre - half;
}

// The box of a vector's label as DrawVector places it.
QRectF vectorLabelBox(QPointF tip, float angle, const QString& text)
{
    const double width = textWidth(text, 8);
    return {VectorLabelCorner(tip, angle, width) - QPointF(1, 0), QSizeF(width + 2, RowHeight)};
}

// How far a force reaches from its start, as drawn at scale 1: its tip's
// offset in drawing units, and the box of its label about the tip (which
// DrawVector places by the angle, whatever the scale).
struct Reach {
    QPointF tip;
    QRectF label;
};

Reach forceReach(double force, double angle, const QString& label = QString())
{
    const double a = angle * RadiansPerDegree;
    const QPointF tip(force * std::cos(a), -force * std::sin(a) / TextScaleY);
    return {tip, label.isEmpty() ? QRectF() : vectorLabelBox(QPointF(), static_cast<float>(angle), label)};
}

// The forces' scale: `nominal`, the share of the picture the figure takes,
// or less where a tip with its arrowhead and label (the reaches, from
// `origin`) would run past the picture's edges.  A label too wide for the
// room its side has is left out of the fit: its tip stays in.  The figure
// is fitted where it stands before the shift sliders move it.
float fittedScale(float nominal, QPointF origin, std::span<const Reach> reaches)
{
    constexpr double ArrowRoom = 12;
    const QRectF room = drawingArea().adjusted(ArrowRoom, ArrowRoom, -ArrowRoom, -ArrowRoom);
    const auto roomFor = [](double plain, double label) { return plain - label > plain / 4 ? plain - label : plain; };
    std::vector<mensuration::Fit> fits;
    for (const Reach& r : reaches) {
        const QPointF& p = r.tip;
        fits.push_back({p.x() >= 0 ? roomFor(room.right() - origin.x(), std::max(0.0, r.label.right()))
                                   : roomFor(origin.x() - room.left(), std::max(0.0, -r.label.left())),
                        p.x()});
        fits.push_back({p.y() >= 0 ? roomFor(room.bottom() - origin.y(), std::max(0.0, r.label.bottom()))
                                   : roomFor(origin.y() - room.top(), std::max(0.0, -r.label.top())),
                        p.y()});
    }
    for (mensuration::Fit& fit : fits)
        fit.room = std::max(0.0, fit.room);
    const std::optional<float> scale = mensuration::scaleWithin(fits);
    return scale ? std::min(nominal, *scale) : nominal;
}

// The corners of forces drawn one from the end of the last, at scale 1.
template <std::size_t N>
std::array<Reach, N> chainedCorners(const std::array<Reach, N>& forces)
{
    std::array<Reach, N> corners;
    QPointF at;
    for (std::size_t i = 0; i < N; ++i)
        corners[i] = {at += forces[i].tip, QRectF()};
    return corners;
}

} // namespace

// The five forces of the addition and the polygon: their components, sums,
// resultant and its direction.
struct Machines::ForceSums {
    std::array<float, 5> force{};
    std::array<float, 5> angle{};
    std::array<float, 5> hc{};
    std::array<float, 5> vc{};
    float total = 0; // sum of the magnitudes
    float sumH = 0;
    float sumV = 0;
    float resultant = 0;
    float theta = 0;
};

Machines::ForceSums Machines::sumForces() const
{
    ForceSums s;
    for (size_t i = 0; i < 5; ++i) {
        s.force[i] = ForceMagnitude[i];
        s.angle[i] = ForceAngle[i];
        const double a = static_cast<double>(s.angle[i]) * RadiansPerDegree;
        s.hc[i] = component(std::cos(a), s.force[i]);
        s.vc[i] = component(std::sin(a), s.force[i]);
        s.total += s.force[i];
        s.sumH += s.hc[i];
        s.sumV += s.vc[i];
    }
    s.resultant = static_cast<float>(std::sqrt(static_cast<double>(s.sumH) * s.sumH + static_cast<double>(s.sumV) * s.sumV));
    s.theta = direction(s.sumH, s.sumV);
    return s;
}

// ---- Shared figures ----------------------------------------------------------------------------

void Machines::drawObjectSquare(Int16 x, Int16 y, std::span<const QPointF> tips)
{
    DrawLine(0, x - 20, y - 20 / TextScaleY, 0, 40, 40 / TextScaleY, LightGrey, QStringLiteral("BF"));
    DrawLine(0, x - 20, y - 20 / TextScaleY, 0, 40, 40 / TextScaleY, DarkGrey, QStringLiteral("B"));
    // The name under the square, or beside or over it where a force leaves
    // the square through that place.
    const QPointF centre(x, y);
    clearplace::Figure figure;
    for (const QPointF& tip : tips)
        figure.lines.push_back({centre, tip});
    const QString name = QStringLiteral("Object");
    const double w = textWidth(name, 8);
    const double halfSide = 20 / TextScaleY;
    const QPointF corner = clearCorner(figure,
                                       {{x - w / 2, y + 20.0},
                                        {x + 24.0, y - RowHeight / 2},
                                        {x - 24 - w, y - RowHeight / 2},
                                        {x - w / 2, y - halfSide - RowHeight - 2}},
                                       w);
    PrintTextCentred(whole(corner.x() + w / 2), whole(corner.y()), name, DarkGrey, 8, 0);
}

void Machines::drawForceSumTexts(const ForceSums& s)
{
    // The sums keep their signs: a negative sum points the other way.
    PrintTextRightAligned(670, 240,
                          QStringLiteral("SUM hc =  hc1 + hc2 + hc3 + hc4 + hc5 = ") + signedForceText(s.sumH), Black,
                          7, 0);
    PrintTextRightAligned(670, 255,
                          QStringLiteral("SUM vc =  vc1 + vc2 + vc3 + vc4 + vc5 = ") + signedForceText(s.sumV), Black,
                          7, 0);
    PrintSquareRoot(380, 275, 7, QStringLiteral("Resultant Force (R)"), Red, -1,
                    QStringLiteral("SUM hc") + Squared + QStringLiteral(" + ") + QStringLiteral(" SUM vc") + Squared, 0);
    label(printEnd(), 275, Equals + forceText(s.resultant), Red, false, 7);
    const int16_t end = fraction(380, 295, QStringLiteral("Resultant Angle \u00F8 =  tansup(-1) "), Red, false,
                                 QStringLiteral("SUM vc"), QStringLiteral("SUM hc"), false, 7);
    label(end + 5, 295, Equals + angleDegreesText(s.theta), Red, false, 7);
}

void Machines::writeForceSumPage(const ForceSums& s)
{
    CalculationsPage page(*this, 247);
    const auto row = [](Int16 x, Int16 y, const QString& text) { label(x, y, text, CalcColour, false, 7); };
    QString hList;
    QString vList;
    QStringList hRows;
    QStringList vRows;
    for (size_t i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        hRows << QStringLiteral("hc F") + n + QStringLiteral(" = Cos(") + num(s.angle[i]) + QStringLiteral(") \u00D7 ")
                     + num(s.force[i]) + Equals + num(s.hc[i]);
        vRows << QStringLiteral("vc F") + n + QStringLiteral(" = Sin(") + num(s.angle[i]) + QStringLiteral(") \u00D7 ")
                     + num(s.force[i]) + Equals + num(s.vc[i]);
    }
    // The second column starts clear of the widest row of the first.
    const int16_t secondColumn = std::max<int16_t>(205, static_cast<int16_t>(20 + WidestText(hRows, 7, false) + 6));
    for (size_t i = 0; i < 5; ++i) {
        const Int16 y = static_cast<int>(20 * i + 15);
        row(20, y, hRows.value(static_cast<qsizetype>(i)));
        row(secondColumn, y, vRows.value(static_cast<qsizetype>(i)));
        const QString joint = i < 4 ? QStringLiteral(" + ") : Equals;
        hList += num(s.hc[i]) + joint;
        vList += num(s.vc[i]) + joint;
    }
    row(10, 135, QStringLiteral("SUM hc = ") + hList + num(s.sumH) + QStringLiteral("N"));
    row(10, 155, QStringLiteral("SUM vc = ") + vList + num(s.sumV) + QStringLiteral("N"));
    PrintSquareRoot(10, 185, 7, QStringLiteral("Resultant Force (R)"), CalcColour, -1,
                    num(s.sumH) + Squared + QStringLiteral(" + ") + num(s.sumV) + Squared, 0);
    row(printEnd() + 10, 185, Equals + forceText(s.resultant));
    const int16_t end = fraction(10, 215, QStringLiteral("Resultant Angle \u00F8 = tansup(-1) "), CalcColour, false,
                                 num(s.sumV), num(s.sumH), false, 7);
    row(end + 5, 215, Equals + angleDegreesText(s.theta));
}

// ---- Sub-topic 13: resolution of forces ----------------------------------------------------------

void Machines::DrawResolutionOfForces()
{
    setCaption(subTopicCaption());
    const float hc = ForceA;
    const float vc = ForceB;
    const Int16 ox = 150;
    const Int16 oy = 200;
    const float resultant = static_cast<float>(std::sqrt(static_cast<double>(hc) * hc + static_cast<double>(vc) * vc));
    const float theta = direction(hc, vc);
    const QString hcName = QStringLiteral("Horizontal Component ") + forceText(hc) + At + angleDegreesText(0);
    const QString vcName = QStringLiteral("Vertical Component ") + forceText(vc) + At + angleDegreesText(90);
    const QString resultantName =
        QStringLiteral("Resultant ") + forceText(resultant) + At + angleDegreesText(theta);
    const std::array<Reach, 3> reaches = {forceReach(hc, 0, hcName), forceReach(vc, 90, vcName),
                                          forceReach(resultant, theta, resultantName)};
    const float k = fittedScale(scaleFor(300, static_cast<double>(hc) + vc), QPointF(ox, oy), reaches);

    const int16_t length = vectorLength(std::sqrt(std::pow(k * hc, 2.0) + std::pow(k * vc, 2.0)));
    const QPointF tips[] = {tipOf(ox, oy, vectorLength(k * hc), 0), tipOf(ox, oy, vectorLength(k * vc), 90),
                            tipOf(ox, oy, length, theta)};
    drawObjectSquare(ox, oy, tips);
    DrawVector(0, ox, oy, vectorLength(k * hc), 0, DarkGreen, -1, hcName, 0);
    DrawVector(0, ox, oy, vectorLength(k * vc), 90, DarkBlue, -1, vcName, 0);
    DrawVector(0, ox, oy, length, theta, Red, -1, resultantName, 0);
    const QPointF tip = tipOf(ox, oy, length, theta);
    DrawLine(2, tip.x(), tip.y(), 0, -k * hc, 0, DarkGrey);
    DrawLine(2, tip.x(), tip.y(), 0, 0, k * vc / TextScaleY, DarkGrey);

    label(350, 5, ComponentsKey, DarkGrey, false, 7);
    PrintSquareRoot(380, 275, 7, QStringLiteral("Resultant Force (R)"), Red, -1,
                    QStringLiteral("hc") + Squared + QStringLiteral(" + ") + QStringLiteral(" vc") + Squared, 0);
    label(printEnd(), 275, Equals + forceText(resultant), Red, false, 7);
    int16_t end = fraction(380, 295, QStringLiteral("Resultant Angle \u00F8 =  tansup(-1) "), Red, false,
                           QStringLiteral("vc"), QStringLiteral("hc"), false, 7);
    label(end + 5, 295, Equals + angleDegreesText(theta), Red, false, 7);

    CalculationsPage page(*this, 148);
    PrintSquareRoot(10, 25, 7, QStringLiteral("Resultant Force (R)"), CalcColour, -1,
                    num(hc) + Squared + QStringLiteral(" + ") + num(vc) + Squared, 0);
    label(printEnd() + 10, 25, Equals + forceText(resultant), CalcColour, false, 7);
    end = fraction(10, 50, QStringLiteral("Resultant Angle \u00F8 = tansup(-1) "), CalcColour, false, num(vc), num(hc),
                   false, 7);
    label(end + 5, 50, Equals + angleDegreesText(theta), CalcColour, false, 7);
}

// ---- Sub-topic 14: parallelogram of forces ------------------------------------------------------------

void Machines::DrawParallelogramOfForces()
{
    setCaption(subTopicCaption());
    const float a = ForceA;
    const float b = ForceB;
    const double angleA = ForceAAngle * RadiansPerDegree;
    const double angleB = ForceBAngle * RadiansPerDegree;
    // A component along a whole number of right angles is exactly 0, not
    // the rounding left of the sine or cosine of 360 degrees.
    const auto along = [](float force, double trig) {
        const double value = force * trig;
        return static_cast<float>(std::abs(trig) < 1e-6 ? 0.0 : value);
    };
    const float hcA = along(a, std::cos(angleA));
    const float vcA = along(a, std::sin(angleA));
    const float hcB = along(b, std::cos(angleB));
    const float vcB = along(b, std::sin(angleB));
    const double sumH = static_cast<double>(hcA) + hcB;
    const double sumV = static_cast<double>(vcA) + vcB;
    const float resultant = static_cast<float>(std::sqrt(sumH * sumH + sumV * sumV));
    const float theta = direction(sumH, sumV);

    // The triangle's scale shares 300 units between the forces, or fewer
    // where a force or the resultant would reach past the picture.
    const QString aName = QStringLiteral("Force A = ") + forceText(a) + At + angleDegreesText(ForceAAngle);
    const QString bName = QStringLiteral("Force B = ") + forceText(b) + At + angleDegreesText(ForceBAngle);
    const QString resultantName = QStringLiteral("Resultant = ") + forceText(resultant) + At + angleDegreesText(theta);
    const std::array<Reach, 3> reaches = {forceReach(a, ForceAAngle, aName), forceReach(b, ForceBAngle, bName),
                                          forceReach(resultant, theta, resultantName)};
    const double both = std::fabs(static_cast<double>(a)) + std::fabs(static_cast<double>(b));
    const float span = static_cast<float>(fittedScale(scaleFor(300, both), QPointF(100, 120), reaches) * both);

    label(350, 5, ComponentsKey, DarkGrey, false, 7);
    DrawVectorTriangle(Slider1->value() + 100, Slider2->value() + 120, span, a, b, ForceAAngle, ForceBAngle, aName,
                       bName, resultantName, Blue, DarkGreen, Red, -1);

    label(400, 250, QStringLiteral("hcA, hcB, vcA and vcB are temporary variables."), DarkYellow);
    label(20, 232, QStringLiteral("hcA = Force A \u00D7 Cos (angle A)"), DarkYellow, true);
    label(20, 247, QStringLiteral("hcB = Force B \u00D7 Cos (angle B)"), DarkYellow, true);
    label(20, 262, QStringLiteral("vcA = Force A \u00D7 Sin (angle A)"), DarkYellow, true);
    label(20, 277, QStringLiteral("vcB = Force B \u00D7 Sin (angle B)"), DarkYellow, true);
    PrintSquareRoot(20, 300, 8, QStringLiteral("Resultant"), Red, -1,
                    QStringLiteral("(hcA + hcB)\u00B2 + (vcA + vcB)\u00B2"), -1);
    label(printEnd() + 10, 300, Equals + forceText(resultant), Red, true);
    int16_t end = fraction(350, 285, QStringLiteral("Resultant angle = tansup(-1)"), DarkRed, false,
                           QStringLiteral("vcA + vcB"), QStringLiteral("hcA + hcB"), true);
    label(end + 10, 285, Equals + angleDegreesText(theta), DarkRed, true);

    CalculationsPage page(*this, 234);
    const QString s1 = num(hcA);
    const QString s2 = num(vcA);
    const QString s3 = num(hcB);
    const QString s4 = num(vcB);
    calcText(10, 25, QStringLiteral("hcA = ") + num(a) + QStringLiteral(" \u00D7 Cos ") + num(ForceAAngle) + Equals + s1);
    calcText(10, 50, QStringLiteral("hcB = ") + num(b) + QStringLiteral(" \u00D7 Cos ") + num(ForceBAngle) + Equals + s3);
    calcText(10, 75, QStringLiteral("vcA = ") + num(a) + QStringLiteral(" \u00D7 Sin ") + num(ForceAAngle) + Equals + s2);
    calcText(10, 100, QStringLiteral("vcB = ") + num(b) + QStringLiteral(" \u00D7 Sin ") + num(ForceBAngle) + Equals + s4);
    PrintSquareRoot(10, 130, 8, QStringLiteral("Resultant"), CalcColour, -1,
                    QStringLiteral("(") + s1 + QStringLiteral(" + ") + s3 + QStringLiteral(")\u00B2 + (") + s2
                        + QStringLiteral(" + ") + s4 + QStringLiteral(")\u00B2"),
                    0);
    calcText(printEnd() + 10, 130, Equals + forceText(resultant));
    end = calcFraction(10, 160, QStringLiteral("Resultant angle = tansup(-1)"), false,
                       s2 + QStringLiteral(" + ") + s4, s1 + QStringLiteral(" + ") + s3);
    calcText(end + 10, 160, Equals + angleDegreesText(theta));
}

// ---- Sub-topic 16: triangle of forces --------------------------------------------------------------------

void Machines::DrawTriangleOfForces()
{
    setCaption(subTopicCaption());
    const auto name = [this](size_t i) {
        return QStringLiteral("F") + QString::number(i) + StandardText(ForceMagnitude[i]) + QStringLiteral("N");
    };
    std::array<Reach, 3> reaches;
    for (size_t i = 1; i <= 3; ++i)
        reaches[i - 1] = forceReach(ForceMagnitude[i], ForceAngle[i], name(i));
    const float nominal =
        scaleFor(400, static_cast<double>(ForceMagnitude[1]) + ForceMagnitude[2] + ForceMagnitude[3]);
    const float k = std::min(fittedScale(nominal, QPointF(250, 150), reaches),
                             fittedScale(nominal, QPointF(550, 180), chainedCorners(reaches)));
    std::array<QPointF, 3> tips;
    for (size_t i = 1; i <= 3; ++i)
        tips[i - 1] = tipOf(250, 150, vectorLength(k * ForceMagnitude[i]), ForceAngle[i]);
    drawObjectSquare(250, 150, tips);
    for (size_t i = 1; i <= 3; ++i)
        DrawVector(0, 250, 150, vectorLength(k * ForceMagnitude[i]), ForceAngle[i], static_cast<int32_t>(i), -1,
                   name(i), 0);
    // The force triangle: each side from the end of the last, with an
    // arrowhead half way along.
    QPointF pen(550, 180);
    for (int i = 1; i <= 3; ++i) {
        const float force = ForceMagnitude[static_cast<size_t>(i)];
        const float angle = ForceAngle[static_cast<size_t>(i)];
        const int16_t length = vectorLength(k * force);
        DrawVector(0, pen.x(), pen.y(), length, angle, i, 0, QString(), 0);
        const QPointF start = pen;
        pen = tipOf(start.x(), start.y(), length, angle);
        DrawVector(0, start.x(), start.y(), vectorLength(force * 0.5 * k), angle, i, -1, QString(), 0);
    }
    DrawLine(1, 550, 180, -1, pen.x(), pen.y(), Red);

    const auto example = [](Int16 y, const QString& text, bool heading) {
        label(10, y, text, DarkGrey, false, 7, heading ? 1 : 0);
    };
    const QString degree = QStringLiteral("\u00B0");
    example(190, QStringLiteral("Example in equilibrium."), true);
    example(205, QStringLiteral("F1 = 10.8N angle = 157") + degree, false);
    example(220, QStringLiteral("F2 = 5N angle = 300") + degree, false);
    example(235, QStringLiteral("F3 = 7.5N angle = 0") + degree, false);
    example(255, QStringLiteral("Example producing resultant."), true);
    example(270, QStringLiteral("F1 = 113N angle = 95") + degree, false);
    example(285, QStringLiteral("F2 = 75N angle = 132") + degree, false);
    example(300, QStringLiteral("F3 = 156N angle = 230") + degree, false);
    label(450, 295, QStringLiteral("Red line when present indicates resultant"), Red, false, 7);
    label(450, 305, QStringLiteral("or 'equilibrant' required to balance."), Red, false, 7);

    CalculationsPage page(*this, 247);
}

// ---- Sub-topics 15 and 17: five forces -----------------------------------------------------------------------

void Machines::DrawAdditionOfForces()
{
    setCaption(subTopicCaption());
    const ForceSums s = sumForces();
    const Int16 ox = Slider1->value() + 250;
    const Int16 oy = Slider2->value() + 150;

    label(20, 280, QStringLiteral("\u00B1 180\u00B0 to transfer push and pull forces."), DarkGrey);
    label(20, 295, QStringLiteral("Make unused forces = 0N : 0\u00B0"), DarkGrey);
    label(350, 5, ComponentsKey, DarkGrey, false, 7);
    const char* axes[] = {"0\u00B0", "90\u00B0", "180\u00B0", "270\u00B0"};
    for (int i = 0; i < 4; ++i)
        DrawVector(0, ox, oy, 150, 90.0f * i, Black, 0, QString::fromUtf8(axes[i]), 0);

    QStringList names;
    for (size_t i = 0; i < 5; ++i)
        names << QStringLiteral("F") + QString::number(i + 1) + Equals + TrimBlanks(StandardText(s.force[i]))
                     + QStringLiteral("N @") + StandardText(s.angle[i]) + QStringLiteral("\u00B0");
    const QString equilibrant = QStringLiteral("Equilibrant");
    const QString resultantName =
        QStringLiteral("R = ") + forceText(s.resultant) + QStringLiteral(" @") + angleDegreesText(s.theta);
    std::array<Reach, 7> reaches;
    for (size_t i = 0; i < 5; ++i)
        reaches[i] = forceReach(s.force[i], s.angle[i], names.at(static_cast<qsizetype>(i)));
    reaches[5] = forceReach(s.resultant, s.theta, resultantName);
    reaches[6] = forceReach(s.resultant, s.theta + 180, equilibrant);
    const float k =
        fittedScale(scaleFor(600, static_cast<double>(s.total) + s.resultant), QPointF(250, 150), reaches);
    const int16_t resultantLength = vectorLength(s.resultant * k);
    DrawCircle(-3, ox, oy, 25, Yellow);
    // The figure's lines and labels, so that the resultant's label can keep
    // clear of them: five forces crowd round its tip.
    const QPointF origin(ox, oy);
    clearplace::Figure figure;
    figure.marks.push_back({origin, 25});
    figure.taken.push_back({375, 236, 300, 80}); // the sums under the figure
    const auto addVector = [&](int length, float angle, const QString& text) {
        const QPointF tip = tipOf(ox, oy, length, angle);
        figure.lines.push_back({origin, tip});
        figure.lines.push_back({tip, {origin.x(), tip.y()}});
        figure.lines.push_back({tip, {tip.x(), origin.y()}});
        if (!text.isEmpty())
            figure.taken.push_back(vectorLabelBox(tip, angle, text));
    };
    // The projections of a vector's tip onto the two axes.
    const auto project = [&](int length, float angle) {
        const QPointF tip = tipOf(ox, oy, length, angle);
        DrawLine(2, tip.x(), tip.y(), -1, ox, tip.y(), DarkGrey);
        DrawLine(2, tip.x(), tip.y(), -1, tip.x(), oy, DarkGrey);
    };
    for (int i = 0; i < 4; ++i) {
        const QPointF tip = tipOf(ox, oy, 150, 90.0 * i);
        figure.lines.push_back({origin, tip});
        figure.taken.push_back(vectorLabelBox(tip, 90.0f * i, QString::fromUtf8(axes[i])));
    }
    for (size_t i = 0; i < 5; ++i)
        addVector(vectorLength(k * s.force[i]), s.angle[i], names.at(static_cast<qsizetype>(i)));
    addVector(resultantLength, s.theta + 180, equilibrant);
    addVector(resultantLength, s.theta, QString());
    const QPointF resultantTip = tipOf(ox, oy, resultantLength, s.theta);
    const double w = textWidth(resultantName, 8);
    // The usual place first, then the other corners of the tip, then farther
    // out to either side.
    std::vector<QPointF> corners = {VectorLabelCorner(resultantTip, s.theta, w)};
    for (double dx = 5; dx <= 80; dx += 5) {
        for (const double dy : {-10.0, 5.0}) {
            corners.push_back(resultantTip + QPointF(dx, dy));
            corners.push_back(resultantTip + QPointF(-dx - w, dy));
        }
    }
    const QPointF resultantCorner = clearCorner(figure, corners, w);

    for (size_t i = 0; i < 5; ++i) {
        const int16_t length = vectorLength(k * s.force[i]);
        DrawVector(0, ox, oy, length, s.angle[i], DarkBlue, -1, names.at(static_cast<qsizetype>(i)), 0);
        project(length, s.angle[i]);
    }
    DrawVector(0, ox, oy, resultantLength, s.theta, Red, -1, QString(), 0);
    PrintText(whole(resultantCorner.x()), whole(resultantCorner.y()), resultantName, Red, 8, 0);
    project(resultantLength, s.theta);
    DrawVector(2, ox, oy, resultantLength, s.theta + 180, Red, -1, equilibrant, 0);
    project(resultantLength, s.theta + 180);

    drawForceSumTexts(s);
    writeForceSumPage(s);
}

void Machines::DrawPolygonOfForces()
{
    setCaption(subTopicCaption());
    const ForceSums s = sumForces();

    label(20, 280, QStringLiteral("\u00B1 180\u00B0 to transfer push and pull forces."), DarkGrey);
    label(20, 295, QStringLiteral("Make unused forces = 0N : 0\u00B0"), DarkGrey);
    const auto name = [&s](size_t i) {
        return QStringLiteral("F") + QString::number(i + 1) + StandardText(s.force[i]) + QStringLiteral("N");
    };
    std::array<Reach, 5> reaches;
    for (size_t i = 0; i < 5; ++i)
        reaches[i] = forceReach(s.force[i], s.angle[i], name(i));
    const float nominal = scaleFor(400, s.total);
    const float k = std::min(fittedScale(nominal, QPointF(250, 150), reaches),
                             fittedScale(nominal, QPointF(500, 100), chainedCorners(reaches)));
    std::array<QPointF, 5> tips;
    for (size_t i = 0; i < 5; ++i)
        tips[i] = tipOf(250, 150, vectorLength(k * s.force[i]), s.angle[i]);
    drawObjectSquare(250, 150, tips);
    for (size_t i = 0; i < 5; ++i)
        DrawVector(0, 250, 150, vectorLength(k * s.force[i]), s.angle[i], static_cast<int32_t>(i), -1, name(i), 0);
    const QPointF start(Slider1->value() + 500, Slider2->value() + 100);
    // The corners of the polygon: each side starts where the last ended.
    std::array<QPointF, 6> corner;
    corner[0] = start;
    for (size_t i = 0; i < 5; ++i)
        corner[i + 1] = tipOf(corner[i].x(), corner[i].y(), vectorLength(k * s.force[i]), s.angle[i]);
    for (size_t i = 0; i < 5; ++i) {
        const int16_t length = vectorLength(k * s.force[i]);
        const int32_t colour = static_cast<int32_t>(i);
        const QPointF side = corner[i];
        DrawVector(0, side.x(), side.y(), length, s.angle[i], colour, 0, QString(), 0);
        DrawVector(0, side.x(), side.y(), vectorLength(s.force[i] * 0.5 * k), s.angle[i], colour, -1, QString(), 0);
    }
    const QPointF end = corner[5];
    DrawLine(1, start.x(), start.y(), -1, end.x(), end.y(), Red);
    // Each side's name at its start, on the first side of the corner that
    // neither side nor the closing line runs through.
    clearplace::Figure figure;
    for (size_t i = 0; i < 5; ++i)
        figure.lines.push_back({corner[i], corner[i + 1]});
    figure.lines.push_back({end, start});
    for (size_t i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("F") + QString::number(i + 1);
        const double w = textWidth(name, 7);
        const QPointF at = corner[i];
        const QPointF place = clearCorner(figure,
                                          {at + QPointF(5, 0), at + QPointF(5, -RowHeight), at + QPointF(-5 - w, -RowHeight),
                                           at + QPointF(-5 - w, 0)},
                                          w);
        label(whole(place.x()), whole(place.y()), name, Black, false, 7);
    }

    drawForceSumTexts(s);
    writeForceSumPage(s);
}
