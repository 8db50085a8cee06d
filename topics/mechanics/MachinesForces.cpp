#include "topics/mechanics/Machines.h"

#include "library/WorkedRows.h"
#include "library/WorkedStep.h"
#include "library/CancellingSum.h"
#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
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
#include <functional>
#include <limits>
#include <span>
#include <utility>
#include <vector>

using namespace worked;

namespace {

const QString Equals = QStringLiteral(" = ");
const QString Squared = QStringLiteral("\u00B2");
const QString At = QStringLiteral(" @ ");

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
double direction(double horizontal, double vertical)
{
    return static_cast<double>(std::atan2(vertical, horizontal) / RadiansPerDegree);
}

// What a worked "tan-1 (vc / hc)" needs added to give the direction
// `theta` of a sum with the horizontal part `horizontal`: nothing where the
// sum points right, half a turn where it points left (the inverse tangent
// alone gives a direction between -90 and 90 degrees).
QString halfTurn(double horizontal, double theta)
{
    if (!(horizontal < 0))
        return {};
    return theta > 0 ? QStringLiteral(" + 180\u00B0") : QStringLiteral(" - 180\u00B0");
}

// The half turn halfTurn prints, in degrees, that a worked "tan-1 (vc /
// hc)" takes to the direction of a sum pointing left.
double turnDegrees(double horizontal, double vertical)
{
    return horizontal < 0 ? (std::atan2(vertical, horizontal) > 0 ? 180.0 : -180.0) : 0.0;
}

// The tip of a vector of a whole length from (x, y), in drawing units.
QPointF tipOf(double x, double y, int length, double angle)
{
    const double a = angle * RadiansPerDegree;
    return {std::nearbyint(x + length * std::cos(a)), std::nearbyint(y - length * std::sin(a) / TextScaleY)};
}

// The scale that makes `span` of force `total` drawing units long; 0 when
// there is no force to scale.
double scaleFor(double span, double total)
{
    const SingleStep k = quotientStep(span, total);
    return k ? *k : 0.0;
}

// The texts of the grey worked rows under each force figure.
const QString ComponentsKey = QStringLiteral("hc = Horizontal Component : vc = Vertical Component");

// A component of a force, worked from the angle and the force as typed, in
// full: the rows print it to hundredths, and the sums, the resultant and its
// angle are worked from it as it is, never from its rounded print.
double component(double trig, double force)
{
    return trig * Machines::asTyped(force);
}

// The resultant of components summed across and up, R = √((h1 + h2)² +
// (v1 + v2)²), and its direction worked as "tan-1 ((v1 + v2) / (h1 + h2))"
// plus the half turn halfTurn prints, each worked from the components' true
// values; a sum given alone takes 0 as its second term.  Each component is
// printed once, with the figures that give the printed resultant and the
// printed angle alike.
struct ResultantSteps {
    StepTexts resultant;
    StepTexts angle;
    std::array<QString, 2> across; // the horizontal components' texts
    std::array<QString, 2> up;     // the vertical components' texts
};

ResultantSteps resultantSteps(std::array<double, 2> across, std::array<double, 2> up)
{
    const double sumH = cancellingSum({across[0], across[1]});
    const double sumV = cancellingSum({up[0], up[1]});
    ResultantSteps r;
    r.resultant = step({across[0], across[1], up[0], up[1]},
                       [](const double* v) { return std::hypot(v[0] + v[1], v[2] + v[3]); }, std::hypot(sumH, sumV),
                       forceText);
    if (sumH == 0 && sumV == 0) {
        // A sum of nothing has no direction: tan-1 (0 / 0) is undefined.
        r.angle = StepTexts::failed({r.resultant.operands[2], r.resultant.operands[3], r.resultant.operands[0],
                                     r.resultant.operands[1]},
                                    undefinedText());
        r.across = {r.resultant.operands[0], r.resultant.operands[1]};
        r.up = {r.resultant.operands[2], r.resultant.operands[3]};
        return r;
    }
    // The angle's components are those the resultant is printed from too:
    // figures that give the angle but not the resultant are no answer.
    const double turn = turnDegrees(sumH, sumV);
    const QString resultantText = r.resultant.result;
    r.angle = step({up[0], up[1], across[0], across[1]},
                   [turn, resultantText](const double* v) {
                       if (!workedGives(std::hypot(v[2] + v[3], v[0] + v[1]), resultantText))
                           return std::numeric_limits<double>::quiet_NaN();
                       return std::atan((v[0] + v[1]) / (v[2] + v[3])) / RadiansPerDegree + turn;
                   },
                   std::atan2(sumV, sumH) / RadiansPerDegree, angleDegreesText);
    r.across = {r.angle.operands[2], r.angle.operands[3]};
    r.up = {r.angle.operands[0], r.angle.operands[1]};
    return r;
}

// The same for two sums, SUM hc and SUM vc, each carried as one number.
ResultantSteps resultantSteps(double sumH, double sumV)
{
    return resultantSteps({sumH, 0.0}, {sumV, 0.0});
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
    QPointF centre = clearplace::firstClear(figure, centres, size, drawingArea());
    // Where no place is clear, the first inside the picture.
    const QRectF area = drawingArea();
    if (!area.contains(clearplace::boxAbout(centre, size))) {
        for (const QPointF& c : centres) {
            if (area.contains(clearplace::boxAbout(c, size))) {
                centre = c;
                break;
            }
        }
    }
    figure.taken.push_back(clearplace::boxAbout(centre, size));
    return centre - half;
}

// The box of a vector's label as DrawVector places it.
QRectF vectorLabelBox(QPointF tip, double angle, const QString& text)
{
    const double width = textWidth(text, 8);
    return {VectorLabelCorner(tip, angle, width) - QPointF(1, 0), QSizeF(width + 2, RowHeight)};
}

// The places tried for a label at a vector's tip: where DrawVector puts it,
// then the tip's other corners, then farther out to either side, above and
// below.
std::vector<QPointF> tipCorners(QPointF tip, double angle, double width)
{
    std::vector<QPointF> corners = {VectorLabelCorner(tip, angle, width)};
    for (double dx = 5; dx <= 80; dx += 5) {
        for (const double dy : {-10.0, 5.0, -22.0, 17.0, -34.0, 29.0, -46.0, 41.0}) {
            corners.push_back(tip + QPointF(dx, dy));
            corners.push_back(tip + QPointF(-dx - width, dy));
        }
    }
    // Farther still where forces crowd the tip on every side.
    for (double dx = 0; dx <= 160; dx += 10) {
        for (const double dy : {-58.0, 53.0, -70.0, 65.0, -82.0, 77.0}) {
            corners.push_back(tip + QPointF(dx, dy));
            corners.push_back(tip + QPointF(-dx - width, dy));
        }
    }
    for (double dx = 90; dx <= 160; dx += 10) {
        for (const double dy : {-10.0, 5.0, -22.0, 17.0, -34.0, 29.0, -46.0, 41.0}) {
            corners.push_back(tip + QPointF(dx, dy));
            corners.push_back(tip + QPointF(-dx - width, dy));
        }
    }
    return corners;
}

// The corner of a vector's label at its tip: the first of tipCorners clear
// of the figure, or, where the lines crowding the tip leave none of those
// clear, the nearest clear place round it.  The place is then taken.
QPointF tipLabelCorner(clearplace::Figure& figure, QPointF tip, double angle, const QString& text)
{
    const double width = textWidth(text, 8);
    std::vector<QPointF> corners = tipCorners(tip, angle, width);
    // Each box is taken about its centre, as clearCorner takes it, so that a
    // box at the picture's edge counts the same in both.
    const QSizeF size(width + 2, RowHeight);
    const QRectF area = drawingArea();
    const auto clearAt = [&](QPointF corner) {
        const QRectF box = clearplace::boxAbout(corner + QPointF(width / 2, RowHeight / 2), size);
        return area.contains(box) && clearplace::isClear(figure, box);
    };
    if (std::none_of(corners.begin(), corners.end(), clearAt)) {
        const std::vector<QPointF> near = clearplace::topLeftsNear(tip, size, 120);
        corners.insert(corners.end(), near.begin(), near.end());
    }
    return clearCorner(figure, corners, width);
}

// The two edges of a vector's arrowhead at `tip`, 9 units back at 20
// degrees either side of a vector drawn at `angle` (the other way for a
// vector of negative length).
std::array<clearplace::Segment, 2> arrowheadEdges(QPointF tip, double angle, bool reversed = false)
{
    std::array<clearplace::Segment, 2> edges;
    for (size_t i = 0; i < 2; ++i) {
        const double a = (angle + (i == 0 ? 160.0 : 200.0) + (reversed ? 180 : 0)) * RadiansPerDegree;
        edges[i] = {tip, tip + QPointF(9 * std::cos(a), -9 * std::sin(a) / TextScaleY)};
    }
    return edges;
}

// The lines a vector of a whole length and an angle is drawn with.
using VectorLines = std::function<std::vector<clearplace::Segment>(int length, double angle)>;

// The scale `k`, made smaller step by step while a line of one of the
// vectors (force and angle) drawn at that scale runs through one of `texts`.
double scaleClearOf(double k, std::span<const std::pair<double, double>> vectors, const VectorLines& linesOf,
                   std::span<const QRectF> texts)
{
    const auto runsIntoTexts = [&](double scale) {
        for (const auto& [force, angle] : vectors)
            for (const clearplace::Segment& line : linesOf(vectorLength(scale * force), angle))
                for (const QRectF& text : texts)
                    if (clearplace::crossesBox(line, text))
                        return true;
        return false;
    };
    for (int step = 0; step < 40 && runsIntoTexts(k); ++step)
        k *= 0.95;
    return k;
}

// A force drawn from the object square at (250, 150): its line and its
// arrowhead's edges.
std::vector<clearplace::Segment> forceOnObject(int length, double angle)
{
    const QPointF tip = tipOf(250, 150, length, angle);
    const auto edges = arrowheadEdges(tip, angle, length < 0);
    return {{QPointF(250, 150), tip}, edges[0], edges[1]};
}

// The corners of the names of forces drawn from the object square at
// `origin` to `tips`: each at the first place about its tip clear of the
// forces, the square, the names placed before it and the `taken` boxes.
std::vector<QPointF> forceNameCorners(QPointF origin, std::span<const QPointF> tips, std::span<const double> angles,
                                      const QStringList& names, std::vector<QRectF> taken = {},
                                      std::vector<clearplace::Segment> lines = {})
{
    clearplace::Figure forces;
    forces.taken = std::move(taken);
    forces.lines = std::move(lines);
    forces.taken.push_back({origin.x() - 20, origin.y() - 20 / TextScaleY, 40, 40 / TextScaleY});
    for (std::size_t i = 0; i < tips.size(); ++i) {
        forces.lines.push_back({origin, tips[i]});
        for (const clearplace::Segment& edge : arrowheadEdges(tips[i], angles[i]))
            forces.lines.push_back(edge);
    }
    std::vector<QPointF> corners;
    for (std::size_t i = 0; i < tips.size(); ++i) {
        const QString& name = names.at(static_cast<qsizetype>(i));
        corners.push_back(clearCorner(forces, tipCorners(tips[i], angles[i], textWidth(name, 8)), textWidth(name, 8)));
    }
    return corners;
}

// The boxes of names printed at their corners.
std::vector<QRectF> nameBoxes(const std::vector<QPointF>& corners, const QStringList& names)
{
    std::vector<QRectF> boxes;
    for (std::size_t i = 0; i < corners.size(); ++i)
        boxes.emplace_back(corners[i], QSizeF(textWidth(names.at(static_cast<qsizetype>(i)), 8) + 2, RowHeight));
    return boxes;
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
    return {tip, label.isEmpty() ? QRectF() : vectorLabelBox(QPointF(), static_cast<double>(angle), label)};
}

// The forces' scale: `nominal`, the share of the picture the figure takes,
// or less where a tip with its arrowhead and label (the reaches, from
// `origin`) would run past the picture's edges.  A label too wide for the
// room its side has is left out of the fit: its tip stays in.  The figure
// is fitted where it stands before the shift sliders move it, and above
// `bottom` where texts stand under it.
double fittedScale(double nominal, QPointF origin, std::span<const Reach> reaches,
                  double bottom = std::numeric_limits<double>::infinity())
{
    constexpr double ArrowRoom = 12;
    QRectF room = drawingArea().adjusted(ArrowRoom, ArrowRoom, -ArrowRoom, -ArrowRoom);
    if (room.bottom() > bottom)
        room.setBottom(bottom);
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
    const std::optional<double> scale = mensuration::scaleWithin(fits);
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
    std::array<double, 5> force{};
    std::array<double, 5> angle{};
    // The components and their sums, in full.
    std::array<double, 5> hc{};
    std::array<double, 5> vc{};
    double total = 0; // sum of the magnitudes
    double sumH = 0;
    double sumV = 0;
    double resultant = 0;
    double theta = 0;
    // The resultant's steps from the two sums, as the picture prints them.
    ResultantSteps steps;
};

Machines::ForceSums Machines::sumForces() const
{
    ForceSums s;
    for (size_t i = 0; i < 5; ++i) {
        s.force[i] = ForceMagnitude[i];
        s.angle[i] = ForceAngle[i];
        // Exactly 0 along a whole number of right angles, at any force.
        const double angle = asTyped(s.angle[i]);
        s.hc[i] = component(cosDegrees(angle), s.force[i]);
        s.vc[i] = component(sinDegrees(angle), s.force[i]);
        s.total += s.force[i];
    }
    // A sum that cancels to within its terms' rounding noise is the zero it
    // stands for: 70 + 0 + (-45) + 0 + (-25), not -2.8E-14.
    s.sumH = cancellingSum(s.hc);
    s.sumV = cancellingSum(s.vc);
    s.resultant = static_cast<double>(std::sqrt(s.sumH * s.sumH + s.sumV * s.sumV));
    s.theta = direction(s.sumH, s.sumV);
    // Worked once a redraw, and logged on the picture being drawn: the
    // figure's layout and its texts print the same steps.
    s.steps = resultantSteps(s.sumH, s.sumV);
    return s;
}

double Machines::asTyped(double value)
{
    return worked::typedValue(value);
}

// ---- Shared figures ----------------------------------------------------------------------------

QRectF Machines::drawObjectSquare(Int16 x, Int16 y, std::span<const QPointF> tips, std::span<const QRectF> taken,
                                  std::span<const QLineF> others)
{
    DrawLine(0, x - 20, y - 20 / TextScaleY, 0, 40, 40 / TextScaleY, LightGrey, QStringLiteral("BF"));
    DrawLine(0, x - 20, y - 20 / TextScaleY, 0, 40, 40 / TextScaleY, DarkGrey, QStringLiteral("B"));
    // The name under the square, or beside or over it where a force leaves
    // the square through that place.
    const QPointF centre(x, y);
    clearplace::Figure figure;
    figure.taken.assign(taken.begin(), taken.end());
    for (const QPointF& tip : tips)
        figure.lines.push_back({centre, tip});
    // Other lines, with an arrowhead at their middles, that may pass by.
    for (const QLineF& line : others) {
        figure.lines.push_back({line.p1(), line.p2()});
        figure.marks.push_back({line.center(), 9});
    }
    const QString name = QStringLiteral("Object");
    const double w = textWidth(name, 8);
    const double halfSide = 20 / TextScaleY;
    // Farther out, step by step, where forces leave through all four.
    std::vector<QPointF> places;
    for (int step = 0; step <= 12; ++step) {
        const double out = 6.0 * step;
        places.insert(places.end(), {{x - w / 2, y + 20.0 + out},
                                     {x + 24.0 + out, y - RowHeight / 2},
                                     {x - 24 - w - out, y - RowHeight / 2},
                                     {x - w / 2, y - halfSide - RowHeight - 2 - out}});
        for (const double side : {-out, out}) {
            places.emplace_back(x - w / 2 + side, y + 20.0);
            places.emplace_back(x - w / 2 + side, y - halfSide - RowHeight - 2);
        }
    }
    const QPointF corner = clearCorner(figure, places, w);
    PrintTextCentred(whole(corner.x() + w / 2), whole(corner.y()), name, DarkGrey, 8, 0);
    return QRectF(x - 20, y - halfSide, 40, 2 * halfSide).united(QRectF(corner, QSizeF(w, RowHeight)));
}

QRectF Machines::drawForceNotes()
{
    const QStringList notes = {QStringLiteral("\u00B1 180\u00B0 to transfer push and pull forces."),
                               QStringLiteral("Make unused forces = 0N : 0\u00B0")};
    label(20, 280, notes[0], DarkGrey);
    label(20, 295, notes[1], DarkGrey);
    return {20, 280, WidestText(notes, TextSize, false) + 2.0, 15 + RowHeight};
}

namespace {

// A sum carried as a plain number ("(-4.392)") printed in newtons with its
// sign ("-4.392N"): a negative sum points the other way.
QString signedNewtons(QString number)
{
    return number.remove(QLatin1Char('(')).remove(QLatin1Char(')')) + QStringLiteral("N");
}

// The rows of the sums under the five-force figures, each sum with the
// figures the resultant and its angle are worked from, so that the
// resultant and the angle named from them work out from them.
QStringList forceSumLines(const ResultantSteps& r)
{
    return {QStringLiteral("SUM hc =  hc1 + hc2 + hc3 + hc4 + hc5 = ") + signedNewtons(r.across[0]),
            QStringLiteral("SUM vc =  vc1 + vc2 + vc3 + vc4 + vc5 = ") + signedNewtons(r.up[0])};
}

// The box of the sums, right-aligned at 670, and of the resultant and its
// angle from 380, that drawForceSumTexts prints under the figures.
QRectF forceSumTextsBox(const ResultantSteps& sums)
{
    const double left = std::min(380.0, 670.0 - WidestText(forceSumLines(sums), 7, false)) - 4;
    return {left, 236, 675 - left, 80};
}

// The rows of the notes under the five-force figures, across to the sums'
// right edge: a force's name standing between the notes and the sums would
// read as part of their rows.
QRectF noteRows(const QRectF& notes, const QRectF& sums)
{
    return {notes.left(), notes.top(), sums.right() - notes.left(), notes.height()};
}

} // namespace

void Machines::drawForceSumTexts(const ForceSums& s)
{
    const ResultantSteps& r = s.steps;
    const QStringList sums = forceSumLines(r);
    PrintTextRightAligned(670, 240, sums[0], Black, 7, 0);
    PrintTextRightAligned(670, 255, sums[1], Black, 7, 0);
    PrintSquareRoot(380, 275, 7, QStringLiteral("Resultant Force (R)"), Red, -1,
                    QStringLiteral("SUM hc") + Squared + QStringLiteral(" + ") + QStringLiteral(" SUM vc") + Squared, 0);
    label(printEnd(), 275, Equals + r.resultant.result, Red, false, 7);
    const int16_t end = fraction(380, 295, QStringLiteral("Resultant Angle \u00F8 =  tansup(-1) "), Red, false,
                                 QStringLiteral("SUM vc"), QStringLiteral("SUM hc"), false, 7);
    label(end + 5, 295, halfTurn(s.sumH, s.theta) + Equals + r.angle.result, Red, false, 7);
}

namespace {

// A component's worked row: "hc of F1 = Cos(48) x 15 = 10.04", the angle
// and the force as typed; named apart from the force F1 itself.  A
// component that is the whole force (along its own line) prints as the
// force does, every figure typed: Cos(0) x 0.1005 = 0.1005, not 0.10.
QString componentRow(size_t i, bool horizontal, double angle, double force, double component)
{
    const Work work = horizontal ? Work([](const double* v) { return cosDegrees(v[0]) * v[1]; })
                                 : Work([](const double* v) { return sinDegrees(v[0]) * v[1]; });
    const bool wholeForce = force != 0 && std::abs(component) == std::abs(force);
    const Format format = wholeForce ? Format([](double v) { return typedText(v, plainNumber); }) : plainNumber;
    const StepTexts t = step({typed(Machines::asTyped(angle)), typed(force)}, work, component, format);
    return (horizontal ? QStringLiteral("hc of F") : QStringLiteral("vc of F")) + QString::number(i + 1)
           + (horizontal ? QStringLiteral(" = Cos(") : QStringLiteral(" = Sin(")) + t.operands[0]
           + QStringLiteral(") \u00D7 ") + t.operands[1] + Equals + t.result;
}

// The step of a sum of five components carried on as `carried`: the
// components with the figures that give it exactly.  A sum carried whole
// ("(-41)" for -40.9964) is its display text, which stands for hundredths
// (-41.00): the step holds it there.
StepTexts fiveTermSum(const std::array<double, 5>& terms, double sum, const QString& carried)
{
    const auto work = [](const double* v) { return v[0] + v[1] + v[2] + v[3] + v[4]; };
    if (!carried.contains(QLatin1Char('.')) && !carried.contains(QLatin1Char('E')))
        return step({terms[0], terms[1], terms[2], terms[3], terms[4]}, work, sum);
    StepOptions options(plainNumber, ResultForm::Restated);
    options.carriedNumber = carried;
    return step({terms[0], terms[1], terms[2], terms[3], terms[4]}, work, sum, options);
}

// "SUM hc = 0 + (-20) + ... = (-47.695)N".
QString sumRow(const QString& name, const StepTexts& sum)
{
    QString text = QStringLiteral("SUM ") + name + Equals;
    for (qsizetype i = 0; i < sum.operands.size(); ++i)
        text += sum.operands[i] + (i + 1 < sum.operands.size() ? QStringLiteral(" + ") : Equals);
    return text + sum.result + QStringLiteral("N");
}

} // namespace

void Machines::writeForceSumPage(const ForceSums& s)
{
    CalculationsPage page(*this, 247);
    QStringList hRows;
    QStringList vRows;
    for (size_t i = 0; i < 5; ++i) {
        hRows << componentRow(i, true, s.angle[i], s.force[i], s.hc[i]);
        vRows << componentRow(i, false, s.angle[i], s.force[i], s.vc[i]);
    }
    // The sums carried with the figures the resultant and its angle need,
    // worked again here so that the page logs the steps it prints.
    const ResultantSteps r = resultantSteps(s.sumH, s.sumV);
    const StepTexts sumH = fiveTermSum(s.hc, s.sumH, r.across[0]);
    const StepTexts sumV = fiveTermSum(s.vc, s.sumV, r.up[0]);
    // The vertical components beside the horizontal ones, or under them
    // where the two columns do not fit across the page; the page then grows
    // to hold them.
    const std::optional<QVector<int16_t>> columns =
        FitColumns({20, 205}, {WidestText(hRows, 7, false), WidestText(vRows, 7, false)}, 6, 20,
                   static_cast<int16_t>(drawingArea().right()));
    const int16_t below = columns ? 0 : 100;
    if (!columns)
        CalculationsPage taller(*this, 247 + below);
    const auto row = [](Int16 x, Int16 y, const QString& text) { label(x, y, text, CalcColour, false, 7); };
    for (qsizetype i = 0; i < 5; ++i) {
        const Int16 y = static_cast<int>(20 * i + 15);
        row(20, y, hRows.value(i));
        row(columns ? columns->at(1) : int16_t(20), y + (columns ? 0 : below), vRows.value(i));
    }
    // The sums a size or two smaller where the figures their terms carry
    // would take them past the page.
    const QStringList sums = {sumRow(QStringLiteral("hc"), sumH), sumRow(QStringLiteral("vc"), sumV)};
    const int16_t sumSize = FitSizeCode(10, sums, 7, false, 5);
    label(10, 135 + below, sums[0], CalcColour, false, sumSize);
    label(10, 155 + below, sums[1], CalcColour, false, sumSize);
    PrintSquareRoot(10, 185 + below, 7, QStringLiteral("Resultant Force (R)"), CalcColour, -1,
                    r.across[0] + Squared + QStringLiteral(" + ") + r.up[0] + Squared, 0);
    row(printEnd() + 10, 185 + below, Equals + r.resultant.result);
    const int16_t end = fraction(10, 215 + below, QStringLiteral("Resultant Angle \u00F8 = tansup(-1) "), CalcColour,
                                 false, r.up[0], r.across[0], false, 7);
    row(end + 5, 215 + below, halfTurn(s.sumH, s.theta) + Equals + r.angle.result);
}

// ---- Sub-topic 13: resolution of forces ----------------------------------------------------------

void Machines::DrawResolutionOfForces()
{
    setCaption(subTopicCaption());
    const double hc = ForceA;
    const double vc = ForceB;
    const Int16 ox = 150;
    const Int16 oy = 200;
    const double resultant = static_cast<double>(std::sqrt(static_cast<double>(hc) * hc + static_cast<double>(vc) * vc));
    const double theta = direction(hc, vc);
    // R = √(hc² + vc²) from the components as typed, on the picture (in
    // newtons) and the page (plain) alike; each logged where it is printed.
    const auto resolutionStep = [hc, vc](const Format& format) {
        const double h = asTyped(hc);
        const double v = asTyped(vc);
        return step({typed(hc, format), typed(vc, format)},
                    [](const double* o) { return std::sqrt(o[0] * o[0] + o[1] * o[1]); }, std::sqrt(h * h + v * v),
                    forceText);
    };
    // θ = tan-1 (vc / hc) from the components as typed: no force at all
    // (0 / 0) has no direction, and says so rather than print 0 degrees.
    const auto angleStep = [hc, vc] {
        const double h = asTyped(hc);
        const double v = asTyped(vc);
        if (h == 0 && v == 0)
            return StepTexts::failed({plainNumber(vc), plainNumber(hc)}, undefinedText());
        const double turn = turnDegrees(h, v);
        return step({typed(vc), typed(hc)},
                    [turn](const double* o) { return std::atan(o[0] / o[1]) / RadiansPerDegree + turn; },
                    std::atan2(v, h) / RadiansPerDegree, angleDegreesText);
    };
    const StepTexts pictureStep = resolutionStep(forceText);
    const StepTexts pictureAngle = angleStep();
    const QString hcName = QStringLiteral("Horizontal Component ") + pictureStep.operands[0] + At + angleDegreesText(0);
    const QString vcName = QStringLiteral("Vertical Component ") + pictureStep.operands[1] + At + angleDegreesText(90);
    // No force at all: the resultant lies along 0 degrees, as it is drawn.
    const QString resultantName =
        QStringLiteral("Resultant ") + pictureStep.result + At
        + (std::isfinite(pictureAngle.trueResult) ? pictureAngle.result : angleDegreesText(theta));
    const std::array<Reach, 3> reaches = {forceReach(hc, 0, hcName), forceReach(vc, 90, vcName),
                                          forceReach(resultant, theta, resultantName)};
    const double k = fittedScale(scaleFor(300, static_cast<double>(hc) + vc), QPointF(ox, oy), reaches);

    const int16_t length = vectorLength(std::sqrt(std::pow(k * hc, 2.0) + std::pow(k * vc, 2.0)));
    const QPointF tips[] = {tipOf(ox, oy, vectorLength(k * hc), 0), tipOf(ox, oy, vectorLength(k * vc), 90),
                            tipOf(ox, oy, length, theta)};
    // The names clear of the square, the forces and each other.
    const QStringList names = {hcName, vcName, resultantName};
    const std::array<double, 3> angles = {0, 90, theta};
    const std::vector<QPointF> nameCorners = forceNameCorners(QPointF(ox, oy), tips, angles, names);
    drawObjectSquare(ox, oy, tips, nameBoxes(nameCorners, names));
    DrawVector(0, ox, oy, vectorLength(k * hc), 0, DarkGreen, -1, QString(), 0);
    DrawVector(0, ox, oy, vectorLength(k * vc), 90, DarkBlue, -1, QString(), 0);
    DrawVector(0, ox, oy, length, theta, Red, -1, QString(), 0);
    const int32_t colours[] = {DarkGreen, DarkBlue, Red};
    for (std::size_t i = 0; i < 3; ++i)
        PrintText(whole(nameCorners[i].x()), whole(nameCorners[i].y()), names.at(static_cast<qsizetype>(i)),
                  colours[i], 8, 0);
    const QPointF tip = tipOf(ox, oy, length, theta);
    DrawLine(2, tip.x(), tip.y(), 0, -k * hc, 0, DarkGrey);
    DrawLine(2, tip.x(), tip.y(), 0, 0, k * vc / TextScaleY, DarkGrey);

    label(350, 5, ComponentsKey, DarkGrey, false, 7);
    PrintSquareRoot(380, 275, 7, QStringLiteral("Resultant Force (R)"), Red, -1,
                    QStringLiteral("hc") + Squared + QStringLiteral(" + ") + QStringLiteral(" vc") + Squared, 0);
    label(printEnd(), 275, Equals + pictureStep.result, Red, false, 7);
    int16_t end = fraction(380, 295, QStringLiteral("Resultant Angle \u00F8 =  tansup(-1) "), Red, false,
                           QStringLiteral("vc"), QStringLiteral("hc"), false, 7);
    label(end + 5, 295, Equals + pictureAngle.result, Red, false, 7);

    CalculationsPage page(*this, 148);
    // The components as typed (0.103, not 0.10).
    const StepTexts pageStep = resolutionStep(plainNumber);
    const QString& hcText = pageStep.operands[0];
    const QString& vcText = pageStep.operands[1];
    PrintSquareRoot(10, 25, 7, QStringLiteral("Resultant Force (R)"), CalcColour, -1,
                    hcText + Squared + QStringLiteral(" + ") + vcText + Squared, 0);
    label(printEnd() + 10, 25, Equals + pageStep.result, CalcColour, false, 7);
    end = fraction(10, 50, QStringLiteral("Resultant Angle \u00F8 = tansup(-1) "), CalcColour, false, vcText, hcText,
                   false, 7);
    label(end + 5, 50, halfTurn(hc, theta) + Equals + angleStep().result, CalcColour, false, 7);
}

// ---- Sub-topic 14: parallelogram of forces ------------------------------------------------------------

void Machines::DrawParallelogramOfForces()
{
    setCaption(subTopicCaption());
    const double a = ForceA;
    const double b = ForceB;
    // The components worked from the forces and angles as typed (Cos 84.29,
    // not the single's Cos 84.2900009), as the worked rows print them, so
    // that the resultant and its angle shown are those of the printed
    // components; one along a whole number of right angles is exactly 0.
    const double typedAngleA = asTyped(ForceAAngle);
    const double typedAngleB = asTyped(ForceBAngle);
    const double hcA = component(cosDegrees(typedAngleA), a);
    const double vcA = component(sinDegrees(typedAngleA), a);
    const double hcB = component(cosDegrees(typedAngleB), b);
    const double vcB = component(sinDegrees(typedAngleB), b);
    // Forces that cancel leave no resultant, not their rounding noise.
    const double sumH = cancellingSum({hcA, hcB});
    const double sumV = cancellingSum({vcA, vcB});
    const double resultant = static_cast<double>(std::hypot(sumH, sumV));
    // The resultant and its angle worked from the components in full: 0.635
    // + 5 is 5.64, where the single 0.635 is a little short of it.
    const ResultantSteps steps = resultantSteps({hcA, hcB}, {vcA, vcB});
    const QString& resultantText = steps.resultant.result;
    const double theta = direction(sumH, sumV);
    // No force at all: the resultant lies along 0 degrees, as it is drawn.
    const QString angleText = std::isfinite(steps.angle.trueResult) ? steps.angle.result : angleDegreesText(theta);

    // The triangle's scale shares 300 units between the forces, or fewer
    // where a force or the resultant would reach past the picture.
    const QString aName = QStringLiteral("Force A = ") + typedText(a, forceText) + At + typedText(ForceAAngle, angleDegreesText);
    const QString bName = QStringLiteral("Force B = ") + typedText(b, forceText) + At + typedText(ForceBAngle, angleDegreesText);
    const QString resultantName = QStringLiteral("Resultant = ") + resultantText + At + angleText;
    const std::array<Reach, 3> reaches = {forceReach(a, ForceAAngle, aName), forceReach(b, ForceBAngle, bName),
                                          forceReach(resultant, theta, resultantName)};
    const double both = std::fabs(static_cast<double>(a)) + std::fabs(static_cast<double>(b));
    // The worked rows under the figure start at 232.
    const double span = static_cast<double>(fittedScale(scaleFor(300, both), QPointF(100, 120), reaches, 226) * both);

    label(350, 5, ComponentsKey, DarkGrey, false, 7);
    // The forces' names at the first places about their tips clear of the
    // figure, the axes' names and the texts round it.
    const QPointF origin(Slider1->value() + 100, Slider2->value() + 120);
    const double k = both > 0 ? span / both : 0.0;
    const QPointF tipA = tipOf(origin.x(), origin.y(), whole(k * a), ForceAAngle);
    const QPointF tipB = tipOf(origin.x(), origin.y(), whole(k * b), ForceBAngle);
    const QPointF tipR = tipOf(origin.x(), origin.y(), whole(k * resultant), theta);
    clearplace::Figure figure;
    figure.taken = {{350, 0, 330, 14}, {20, 228, 215, 62}, {400, 247, 280, 14}, {350, 268, 330, 32},
                    {20, 292, 330, 16}};
    // The axes' names are placed after the forces' (below), clear of them.
    const std::array<double, 3> axes = {90.0, 270.0, 0.0};
    const std::array<QString, 3> axisNames = {QStringLiteral("+90\u00B0"), QStringLiteral("-90\u00B0"),
                                              QStringLiteral("0\u00B0")};
    for (const double axis : axes)
        figure.lines.push_back({origin, tipOf(origin.x(), origin.y(), 100, axis)});
    const std::array<std::pair<QPointF, double>, 3> forceTips = {
        std::pair{tipA, ForceAAngle}, std::pair{tipB, ForceBAngle}, std::pair{tipR, theta}};
    for (const auto& [tip, angle] : forceTips) {
        figure.lines.push_back({origin, tip});
        for (const clearplace::Segment& edge : arrowheadEdges(tip, angle))
            figure.lines.push_back(edge);
    }
    figure.lines.push_back({tipA, tipR});
    figure.lines.push_back({tipB, tipR});
    const auto nameCorner = [&](QPointF tip, double angle, const QString& text) {
        return tipLabelCorner(figure, tip, angle, text);
    };
    const QPointF cornerR = nameCorner(tipR, theta, resultantName);
    const QPointF cornerA = nameCorner(tipA, ForceAAngle, aName);
    const QPointF cornerB = nameCorner(tipB, ForceBAngle, bName);
    std::array<QPointF, 3> axisCorners;
    for (std::size_t i = 0; i < 3; ++i)
        axisCorners[i] = nameCorner(tipOf(origin.x(), origin.y(), 100, axes[i]), axes[i], axisNames[i]);
    // The axes under the forces, as the triangle's own marks would be.
    if (both > 0) {
        for (const double axis : axes)
            DrawVector(0, whole(origin.x()), whole(origin.y()), 100, axis, Black, 0, QString(), 0);
    }
    DrawVectorTriangle(whole(origin.x()), whole(origin.y()), span, a, b, ForceAAngle, ForceBAngle, QString(),
                       QString(), QString(), Blue, DarkGreen, Red, 0);
    if (both > 0) {
        for (std::size_t i = 0; i < 3; ++i)
            PrintText(whole(axisCorners[i].x()), whole(axisCorners[i].y()), axisNames[i], Black, 8, 0);
        PrintText(whole(cornerA.x()), whole(cornerA.y()), aName, Blue, 8, 0);
        PrintText(whole(cornerB.x()), whole(cornerB.y()), bName, DarkGreen, 8, 0);
        PrintText(whole(cornerR.x()), whole(cornerR.y()), resultantName, Red, 8, 0);
    }

    label(400, 250, QStringLiteral("hcA, hcB, vcA and vcB are temporary variables."), DarkYellow);
    label(20, 232, QStringLiteral("hcA = Force A \u00D7 Cos (angle A)"), DarkYellow, true);
    label(20, 247, QStringLiteral("hcB = Force B \u00D7 Cos (angle B)"), DarkYellow, true);
    label(20, 262, QStringLiteral("vcA = Force A \u00D7 Sin (angle A)"), DarkYellow, true);
    label(20, 277, QStringLiteral("vcB = Force B \u00D7 Sin (angle B)"), DarkYellow, true);
    PrintSquareRoot(20, 300, 8, QStringLiteral("Resultant"), Red, -1,
                    QStringLiteral("(hcA + hcB)\u00B2 + (vcA + vcB)\u00B2"), -1);
    label(printEnd() + 10, 300, Equals + resultantText, Red, true);
    int16_t end = fraction(350, 285, QStringLiteral("Resultant angle = tansup(-1)"), DarkRed, false,
                           QStringLiteral("vcA + vcB"), QStringLiteral("hcA + hcB"), true);
    label(end + 10, 285, Equals + steps.angle.result, DarkRed, true);

    CalculationsPage page(*this, 234);
    // The steps again on the page, each logged where it is printed; each
    // component with the figures the resultant and its angle need to come
    // out of the printed components as they are shown.
    const ResultantSteps r = resultantSteps({hcA, hcB}, {vcA, vcB});
    const QString& s1 = r.across[0];
    const QString& s2 = r.up[0];
    const QString& s3 = r.across[1];
    const QString& s4 = r.up[1];
    // Each component worked from its force and angle as typed (3.375 x Cos
    // 0.265), printed as carried on.
    const auto forceComponentRow = [](const QString& name, double force, double angle, bool horizontal, double value,
                                 const QString& carried) {
        StepOptions options(plainNumber, ResultForm::Restated);
        options.carriedNumber = carried;
        const StepTexts t = step({typed(force), typed(angle)},
                                 horizontal ? Work([](const double* v) { return v[0] * cosDegrees(v[1]); })
                                            : Work([](const double* v) { return v[0] * sinDegrees(v[1]); }),
                                 value, options);
        const QString trig = horizontal ? QStringLiteral(" \u00D7 Cos ") : QStringLiteral(" \u00D7 Sin ");
        return name + Equals + t.operands[0] + trig + t.operands[1] + Equals + t.result;
    };
    calcText(10, 25, forceComponentRow(QStringLiteral("hcA"), a, ForceAAngle, true, hcA, s1));
    calcText(10, 50, forceComponentRow(QStringLiteral("hcB"), b, ForceBAngle, true, hcB, s3));
    calcText(10, 75, forceComponentRow(QStringLiteral("vcA"), a, ForceAAngle, false, vcA, s2));
    calcText(10, 100, forceComponentRow(QStringLiteral("vcB"), b, ForceBAngle, false, vcB, s4));
    // The resultant's row a size or two smaller where its long components
    // would carry its value past the page.
    const QString radicand = QStringLiteral("(") + s1 + QStringLiteral(" + ") + s3 + QStringLiteral(")\u00B2 + (") + s2
                             + QStringLiteral(" + ") + s4 + QStringLiteral(")\u00B2");
    const QString resultantValue = Equals + r.resultant.result;
    // The root sign and the gap before the value take about 30 units.
    const int16_t rowSize = FitSizeCode(
        40, {QStringLiteral("Resultant = ") + radicand + QStringLiteral(" ") + resultantValue}, 8, false, 6, 4);
    PrintSquareRoot(10, 130, rowSize, QStringLiteral("Resultant"), CalcColour, -1, radicand, 0);
    label(printEnd() + 10, 130, resultantValue, CalcColour, false, rowSize);
    // The angle's row prints whole at one size, smaller where a half turn
    // after long components would carry it past the page.
    calcFraction(10, 160, QStringLiteral("Resultant angle = tansup(-1)"), false, s2 + QStringLiteral(" + ") + s4,
                 s1 + QStringLiteral(" + ") + s3, halfTurn(sumH, theta) + Equals + r.angle.result);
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
    const double nominal =
        scaleFor(400, static_cast<double>(ForceMagnitude[1]) + ForceMagnitude[2] + ForceMagnitude[3]);
    // The examples' texts at the bottom left and the note at the bottom
    // right, which the forces on the object keep clear of.
    const std::array<QRectF, 2> texts = {QRectF(10, 185, 200, 125), QRectF(450, 292, 230, 25)};
    std::vector<std::pair<double, double>> vectors;
    for (size_t i = 1; i <= 3; ++i)
        vectors.emplace_back(ForceMagnitude[i], ForceAngle[i]);
    const double k = scaleClearOf(std::min(fittedScale(nominal, QPointF(250, 150), reaches),
                                          fittedScale(nominal, QPointF(550, 180), chainedCorners(reaches), 290)),
                                 vectors, forceOnObject, texts);
    std::array<QPointF, 3> tips;
    for (size_t i = 1; i <= 3; ++i)
        tips[i - 1] = tipOf(250, 150, vectorLength(k * ForceMagnitude[i]), ForceAngle[i]);
    const std::array<double, 3> angles = {ForceAngle[1], ForceAngle[2], ForceAngle[3]};
    const QStringList names = {name(1), name(2), name(3)};
    // The force triangle: each side from the end of the last, with an
    // arrowhead half way along, and the red line back to its start.  The
    // names on the object keep clear of it.
    const QPointF triangleStart(550, 180);
    std::array<QPointF, 4> corners = {triangleStart};
    std::vector<clearplace::Segment> triangle;
    for (size_t i = 1; i <= 3; ++i) {
        const QPointF start = corners[i - 1];
        corners[i] = tipOf(start.x(), start.y(), vectorLength(k * ForceMagnitude[i]), ForceAngle[i]);
        triangle.push_back({start, corners[i]});
        const int16_t half = vectorLength(ForceMagnitude[i] * 0.5 * k);
        for (const clearplace::Segment& edge :
             arrowheadEdges(tipOf(start.x(), start.y(), half, ForceAngle[i]), ForceAngle[i], half < 0))
            triangle.push_back(edge);
    }
    triangle.push_back({triangleStart, corners[3]});
    const std::vector<QPointF> nameCorners =
        forceNameCorners(QPointF(250, 150), tips, angles, names, {texts.begin(), texts.end()}, triangle);
    // The object's name keeps clear of the triangle's sides too, which long
    // forces carry back over the object.
    std::vector<QLineF> sides;
    for (size_t i = 1; i <= 3; ++i)
        sides.emplace_back(corners[i - 1], corners[i]);
    sides.emplace_back(triangleStart, corners[3]);
    drawObjectSquare(250, 150, tips, nameBoxes(nameCorners, names), sides);
    for (size_t i = 1; i <= 3; ++i) {
        DrawVector(0, 250, 150, vectorLength(k * ForceMagnitude[i]), ForceAngle[i], static_cast<int32_t>(i), -1,
                   QString(), 0);
        PrintText(whole(nameCorners[i - 1].x()), whole(nameCorners[i - 1].y()), name(i), static_cast<int32_t>(i), 8,
                  0);
    }
    for (size_t i = 1; i <= 3; ++i) {
        const QPointF start = corners[i - 1];
        const int32_t colour = static_cast<int32_t>(i);
        DrawVector(0, start.x(), start.y(), vectorLength(k * ForceMagnitude[i]), ForceAngle[i], colour, 0, QString(),
                   0);
        DrawVector(0, start.x(), start.y(), vectorLength(ForceMagnitude[i] * 0.5 * k), ForceAngle[i], colour, -1,
                   QString(), 0);
    }
    DrawLine(1, triangleStart.x(), triangleStart.y(), -1, corners[3].x(), corners[3].y(), Red);

    const auto example = [](Int16 y, const QString& text, bool heading) {
        label(10, y, text, DarkGrey, false, 7, heading ? 1 : 0);
    };
    const QString degree = QStringLiteral("\u00B0");
    example(190, QStringLiteral("Example in equilibrium."), true);
    // The examples are values to type, named as their buttons are: stated
    // as "F1 = ..." they read as the drawn forces' own values.
    example(205, QStringLiteral("Force F1 10.8N, F1 angle 157") + degree, false);
    example(220, QStringLiteral("Force F2 5N, F2 angle 300") + degree, false);
    example(235, QStringLiteral("Force F3 7.5N, F3 angle 0") + degree, false);
    example(255, QStringLiteral("Example producing resultant."), true);
    example(270, QStringLiteral("Force F1 113N, F1 angle 95") + degree, false);
    example(285, QStringLiteral("Force F2 75N, F2 angle 132") + degree, false);
    example(300, QStringLiteral("Force F3 156N, F3 angle 230") + degree, false);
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

    const QRectF notes = drawForceNotes();
    label(350, 5, ComponentsKey, DarkGrey, false, 7);
    const char* axes[] = {"0\u00B0", "90\u00B0", "180\u00B0", "270\u00B0"};
    for (int i = 0; i < 4; ++i)
        DrawVector(0, ox, oy, 150, 90.0 * i, Black, 0, QString(), 0);

    QStringList names;
    for (size_t i = 0; i < 5; ++i)
        names << QStringLiteral("F") + QString::number(i + 1) + Equals + TrimBlanks(StandardText(s.force[i]))
                     + QStringLiteral("N @") + StandardText(s.angle[i]) + QStringLiteral("\u00B0");
    const QString equilibrant = QStringLiteral("Equilibrant");
    const ResultantSteps& r = s.steps;
    // No force at all: the resultant lies along 0 degrees, as it is drawn.
    const QString resultantName = QStringLiteral("R = ") + r.resultant.result + QStringLiteral(" @")
                                  + (std::isfinite(r.angle.trueResult) ? r.angle.result : angleDegreesText(s.theta));
    std::array<Reach, 7> reaches;
    for (size_t i = 0; i < 5; ++i)
        reaches[i] = forceReach(s.force[i], s.angle[i], names.at(static_cast<qsizetype>(i)));
    reaches[5] = forceReach(s.resultant, s.theta, resultantName);
    reaches[6] = forceReach(s.resultant, s.theta + 180, equilibrant);
    const QPointF origin(ox, oy);
    // A vector with its projections onto the axes, as drawn.
    const auto vectorLines = [&](int length, double angle) {
        const QPointF tip = tipOf(ox, oy, length, angle);
        return std::array<clearplace::Segment, 3>{
            {{origin, tip}, {tip, {origin.x(), tip.y()}}, {tip, {tip.x(), origin.y()}}}};
    };
    const std::array<QRectF, 2> textsUnder = {forceSumTextsBox(s.steps), notes};
    // The scale, smaller where a force, the resultant or a projection would
    // run through the texts under the figure.
    std::vector<std::pair<double, double>> vectors = {{s.resultant, s.theta}, {s.resultant, s.theta + 180}};
    for (size_t i = 0; i < 5; ++i)
        vectors.emplace_back(s.force[i], s.angle[i]);
    const auto linesWithArrowhead = [&](int length, double angle) {
        const auto lines = vectorLines(length, angle);
        std::vector<clearplace::Segment> all(lines.begin(), lines.end());
        for (const clearplace::Segment& edge : arrowheadEdges(lines[0].to, angle, length < 0))
            all.push_back(edge);
        return all;
    };
    const double k = scaleClearOf(
        fittedScale(scaleFor(600, static_cast<double>(s.total) + s.resultant), QPointF(250, 150), reaches), vectors,
        linesWithArrowhead, textsUnder);
    const int16_t resultantLength = vectorLength(s.resultant * k);
    DrawCircle(-3, ox, oy, 25, Yellow);
    // The figure's lines and labels, so that the resultant's label can keep
    // clear of them: five forces crowd round its tip.
    clearplace::Figure figure;
    figure.marks.push_back({origin, 25});
    figure.taken.assign(textsUnder.begin(), textsUnder.end());
    figure.taken.push_back(noteRows(notes, textsUnder[0]));
    figure.taken.emplace_back(350, 0, 330, 14); // the components' key over the figure
    const auto addVector = [&](int length, double angle) {
        for (const clearplace::Segment& line : vectorLines(length, angle))
            figure.lines.push_back(line);
        for (const clearplace::Segment& edge : arrowheadEdges(tipOf(ox, oy, length, angle), angle, length < 0))
            figure.lines.push_back(edge);
    };
    // The projections of a vector's tip onto the two axes.
    const auto project = [&](int length, double angle) {
        const QPointF tip = tipOf(ox, oy, length, angle);
        DrawLine(2, tip.x(), tip.y(), -1, ox, tip.y(), DarkGrey);
        DrawLine(2, tip.x(), tip.y(), -1, tip.x(), oy, DarkGrey);
    };
    for (int i = 0; i < 4; ++i)
        figure.lines.push_back({origin, tipOf(ox, oy, 150, 90.0 * i)});
    for (size_t i = 0; i < 5; ++i)
        addVector(vectorLength(k * s.force[i]), s.angle[i]);
    addVector(resultantLength, s.theta + 180);
    addVector(resultantLength, s.theta);
    // Each label at the first place about its tip that the figure's lines,
    // the circle and the labels placed before it leave clear: the resultant's
    // first, as five forces crowd round its tip.
    const auto labelCorner = [&](int length, double angle, const QString& text) {
        return tipLabelCorner(figure, tipOf(ox, oy, length, angle), angle, text);
    };
    std::array<QPointF, 4> axisCorners;
    for (size_t i = 0; i < 4; ++i)
        axisCorners[i] = labelCorner(150, 90.0 * i, QString::fromUtf8(axes[i]));
    const QPointF resultantCorner = labelCorner(resultantLength, s.theta, resultantName);
    std::array<QPointF, 5> forceCorners;
    for (size_t i = 0; i < 5; ++i)
        forceCorners[i] = labelCorner(vectorLength(k * s.force[i]), s.angle[i], names.at(static_cast<qsizetype>(i)));
    const QPointF equilibrantCorner = labelCorner(resultantLength, s.theta + 180, equilibrant);

    for (size_t i = 0; i < 5; ++i) {
        const int16_t length = vectorLength(k * s.force[i]);
        DrawVector(0, ox, oy, length, s.angle[i], DarkBlue, -1, QString(), 0);
        project(length, s.angle[i]);
    }
    DrawVector(0, ox, oy, resultantLength, s.theta, Red, -1, QString(), 0);
    project(resultantLength, s.theta);
    DrawVector(2, ox, oy, resultantLength, s.theta + 180, Red, -1, QString(), 0);
    project(resultantLength, s.theta + 180);
    for (size_t i = 0; i < 4; ++i)
        PrintText(whole(axisCorners[i].x()), whole(axisCorners[i].y()), QString::fromUtf8(axes[i]), Black, 8, 0);
    for (size_t i = 0; i < 5; ++i)
        PrintText(whole(forceCorners[i].x()), whole(forceCorners[i].y()), names.at(static_cast<qsizetype>(i)),
                  DarkBlue, 8, 0);
    PrintText(whole(resultantCorner.x()), whole(resultantCorner.y()), resultantName, Red, 8, 0);
    PrintText(whole(equilibrantCorner.x()), whole(equilibrantCorner.y()), equilibrant, Red, 8, 0);

    drawForceSumTexts(s);
    writeForceSumPage(s);
}

void Machines::DrawPolygonOfForces()
{
    setCaption(subTopicCaption());
    const ForceSums s = sumForces();

    const QRectF notes = drawForceNotes();
    const QRectF sumsBox = forceSumTextsBox(s.steps);
    const auto name = [&s](size_t i) {
        return QStringLiteral("F") + QString::number(i + 1) + StandardText(s.force[i]) + QStringLiteral("N");
    };
    std::array<Reach, 5> reaches;
    for (size_t i = 0; i < 5; ++i)
        reaches[i] = forceReach(s.force[i], s.angle[i], name(i));
    const double nominal = scaleFor(400, s.total);
    // The forces on the object keep off the sums and the notes under them.
    std::vector<std::pair<double, double>> vectors;
    for (size_t i = 0; i < 5; ++i)
        vectors.emplace_back(s.force[i], s.angle[i]);
    const std::array<QRectF, 2> textsUnder = {sumsBox, notes};
    const double k = scaleClearOf(std::min(fittedScale(nominal, QPointF(250, 150), reaches),
                                          fittedScale(nominal, QPointF(500, 100), chainedCorners(reaches), 232)),
                                 vectors, forceOnObject, textsUnder);
    std::array<QPointF, 5> tips;
    for (size_t i = 0; i < 5; ++i)
        tips[i] = tipOf(250, 150, vectorLength(k * s.force[i]), s.angle[i]);
    const QPointF start(Slider1->value() + 500, Slider2->value() + 100);
    // The corners of the polygon: each side starts where the last ended.
    std::array<QPointF, 6> corner;
    corner[0] = start;
    for (size_t i = 0; i < 5; ++i)
        corner[i + 1] = tipOf(corner[i].x(), corner[i].y(), vectorLength(k * s.force[i]), s.angle[i]);
    // The forces' names clear of the polygon's sides and closing line too.
    std::vector<clearplace::Segment> polygon;
    for (size_t i = 0; i < 5; ++i)
        polygon.push_back({corner[i], corner[i + 1]});
    polygon.push_back({corner[5], start});
    // The arrowheads half way along the sides.
    std::vector<clearplace::Segment> withArrowheads = polygon;
    for (size_t i = 0; i < 5; ++i) {
        const int16_t half = vectorLength(s.force[i] * 0.5 * k);
        for (const clearplace::Segment& edge :
             arrowheadEdges(tipOf(corner[i].x(), corner[i].y(), half, s.angle[i]), s.angle[i], half < 0))
            withArrowheads.push_back(edge);
    }
    QStringList names;
    for (size_t i = 0; i < 5; ++i)
        names << name(i);
    const std::vector<QPointF> nameCorners =
        forceNameCorners(QPointF(250, 150), tips, s.angle, names, {sumsBox, notes, noteRows(notes, sumsBox)},
                         withArrowheads);
    std::vector<QRectF> namesTaken = nameBoxes(nameCorners, names);
    std::vector<QLineF> sides;
    for (const clearplace::Segment& side : polygon)
        sides.emplace_back(side.from, side.to);
    namesTaken.push_back(drawObjectSquare(250, 150, tips, namesTaken, sides));
    for (size_t i = 0; i < 5; ++i) {
        DrawVector(0, 250, 150, vectorLength(k * s.force[i]), s.angle[i], static_cast<int32_t>(i), -1, QString(), 0);
        PrintText(whole(nameCorners[i].x()), whole(nameCorners[i].y()), name(i), static_cast<int32_t>(i), 8, 0);
    }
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
    figure.taken = namesTaken;
    figure.taken.insert(figure.taken.end(), {sumsBox, notes, noteRows(notes, sumsBox)});
    for (size_t i = 0; i < 5; ++i) {
        figure.lines.push_back({corner[i], corner[i + 1]});
        // The arrowheads at each side's middle, and the forces on the object.
        figure.marks.push_back({(corner[i] + corner[i + 1]) / 2, 9});
        figure.lines.push_back({QPointF(250, 150), tips[i]});
    }
    figure.lines.push_back({end, start});
    for (size_t i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("F") + QString::number(i + 1);
        const double w = textWidth(name, 7);
        const QPointF at = corner[i];
        std::vector<QPointF> places = {at + QPointF(5, 0), at + QPointF(5, -RowHeight),
                                       at + QPointF(-5 - w, -RowHeight), at + QPointF(-5 - w, 0)};
        // Farther out where the sides crowd the corner (sides of no length).
        for (const QPointF& far : tipCorners(at, 0, w))
            places.push_back(far);
        const QPointF place = clearCorner(figure, places, w);
        label(whole(place.x()), whole(place.y()), name, Black, false, 7);
    }

    drawForceSumTexts(s);
    writeForceSumPage(s);
}
