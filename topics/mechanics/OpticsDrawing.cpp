#include "topics/mechanics/Optics.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "library/QuarterTurns.h"
#include "library/WorkedRows.h"
#include "library/WorkedStep.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace worked;

namespace {

const QString Angle = QStringLiteral("\u00F8");
const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral("\u00D7");
const QString Equals = QStringLiteral(" = ");

// The light colours of the spectrum and the mixing discs, as RGB values.
constexpr int32_t rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}
constexpr int32_t Orange = rgb(255, 128, 0);

QString num(double value)
{
    return numberText(value);
}

QString angleText(double degrees)
{
    return angleDegreesText(degrees);
}

int16_t whole(double value)
{
    return clampToInt16(roundHalfEven(value));
}

double sinOf(double degrees)
{
    return std::sin(degrees * RadiansPerDegree);
}

// The far end of a line of true length n at an angle (degrees) from (x, y),
// in whole drawing units, where DrawLineAtAngle ends it.
QPoint tipOf(double x, double y, double length, double angle)
{
    const double a = angle * RadiansPerDegree;
    return {whole(x + length * std::cos(a)), whole(y - length * std::sin(a) / TextScaleY)};
}

// The top-left corner at which a name of size code 8 stands clear of the
// figure's lines and of the names placed before it: the first of `corners`,
// each tried as given and then moved out along its row and up, a step at a
// time.  The place chosen is then taken.
QPoint clearName(clearplace::Figure& figure, const QString& text, const std::vector<QPointF>& corners)
{
    constexpr double Height = 14;
    const double width = MarkupWidth(text, 8, false).value_or(0);
    const QSizeF size(width + 2, Height);
    const QPointF half(width / 2, Height / 2 - 1);
    std::vector<QPointF> centres;
    for (int k = 0; k <= 12; ++k)
        for (const QPointF& corner : corners)
            for (const QPointF step : {QPointF(-8, 0), QPointF(8, 0), QPointF(0, -8)})
                centres.push_back(corner + half + step * k);
    const QPointF centre = clearplace::firstClear(figure, centres, size);
    figure.taken.push_back(clearplace::boxAbout(centre, size));
    return {whole(centre.x() - half.x()), whole(centre.y() - half.y())};
}

// The top-left corner of an angle's mark of size code 8 on the bisector at
// `bisector` degrees of an angle at (300, 250): `shift` from its point 20
// out, else centred on the bisector further out (above the point for an
// angle above the surface, below it for one below), the first place clear
// of the figure.  The place chosen is then taken.
QPoint clearMark(clearplace::Figure& figure, const QString& text, double bisector, QPointF shift)
{
    const double width = MarkupWidth(text, 8, false).value_or(0);
    const double rise = std::sin(bisector * RadiansPerDegree) > 0 ? -15 : 0;
    std::vector<QPointF> corners;
    corners.push_back(QPointF(tipOf(300, 250, 20, bisector)) + shift);
    // Below the surface the picture ends about 130 under the point.
    const int furthest = rise < 0 ? 150 : 100;
    for (int radius = 40; radius <= furthest; radius += 10) {
        const QPoint on = tipOf(300, 250, radius, bisector);
        corners.emplace_back(on.x() - width / 2, on.y() + rise);
    }
    return clearName(figure, text, corners);
}

// The place taken by "Light source" under a source at `source`.
QRectF sourceNameBox(QPoint source)
{
    const double width = MarkupWidth(QStringLiteral("Light source"), 8, false).value_or(0);
    return {source.x() - width / 2 - 1, source.y() + 29.0, width + 2, 14};
}

// The light source of a ray that meets a surface at (300, 250) from the
// angle given: 240 units back along the ray, or nearer where a steep ray
// would put the source's rays past the picture's top (it stands at most
// 225 units above the surface).
QPoint raySourceAt(double angle)
{
    const double rise = std::sin(angle * RadiansPerDegree) / TextScaleY;
    const double back = rise > 0 ? std::min(240.0, 225 / rise) : 240.0;
    return tipOf(300, 250, back, angle);
}

// An arc from one angle to another (degrees, counter-clockwise).
void arc(double x, double y, double radius, int32_t colour, double from, double to)
{
    DrawCircle(0, x, y, radius, colour, from * RadiansPerDegree, to * RadiansPerDegree);
}

// ---- The optical fibre (sub-topic 6) ----
//
// A glass core from x 100 to 600 between its faces at y 120 and 200, in
// bands of air from y 80 to 240; the ray enters at the lower left.
constexpr QPointF FibreEntry(100, 200);
constexpr double FibreEnd = 600;
constexpr double UpperFace = 120;
constexpr double LowerFace = 200;
constexpr QRectF FibreArea(100, 80, 500, 160);
constexpr int16_t RefractedLength = 100;
constexpr double NormalTop = 50;
constexpr double NormalBottom = 250;
constexpr double AngleMarkRadius = 35;
// How far below the fibre the reflection's name stands.
constexpr double UnderFibre = 4;

// The refracted ray's direction: e from the normal, leaning the way the ray
// travels.
double refractedDirection(double refracted)
{
    return -(refracted + 180) - 90;
}

// Where DrawLineAtAngle ends a line of whole length drawn from a whole
// point on the fibre's picture (TextScaleY 1).
QPointF fibreLineEnd(QPointF from, int16_t length, double angle)
{
    const double a = angle * RadiansPerDegree;
    return {static_cast<double>(whole(from.x() + length * std::cos(a))),
            static_cast<double>(whole(from.y() - length * std::sin(a)))};
}

// Where the fibre's names stand (top left corners) and the size code of
// "More dense medium".
struct FibreNames {
    QPoint normal;
    QPoint refracted;
    QPoint air{420, 92};
    QPoint section{400, 122};
    QPoint denser{450, 185};
    int16_t denserSize = 8;
    QPoint lessDense{450, 202};
    QPoint reflection{200, 150};
};

// The ray, its arrowheads, the normal and the angle's arc, which the names
// keep clear of.
clearplace::Figure fibreFigure(const Optics::Fibre& f)
{
    clearplace::Figure figure;
    const std::vector<QPointF>& path = f.path;
    for (size_t k = 1; k < path.size(); ++k) {
        figure.lines.push_back({path[k - 1], path[k]});
        if (f.cut && k + 1 == path.size())
            break; // the cut crossing has no head
        // The head's two outer strokes, 9 long at 20 degrees either side.
        const QPointF back = path[k - 1] - path[k];
        const double along = std::atan2(back.y(), back.x());
        for (const double side : {-20.0, 20.0}) {
            const double a = along + side * RadiansPerDegree;
            figure.lines.push_back({path[k], path[k] + QPointF(9 * std::cos(a), 9 * std::sin(a))});
        }
    }
    const QPointF h = path.size() > 1 ? path[1] : FibreEntry;
    figure.lines.push_back({{h.x(), NormalTop}, {h.x(), NormalBottom}});
    figure.marks.push_back({h, AngleMarkRadius});
    return figure;
}

// Corners along a row at y, from x outwards a unit at a time either way, as
// far as the fibre is long; after a name's usual corner when given.
std::vector<QPointF> alongRow(double x, double y, std::optional<QPointF> usual = std::nullopt)
{
    std::vector<QPointF> corners;
    if (usual)
        corners.push_back(*usual);
    corners.emplace_back(x, y);
    for (int step = 1; step <= FibreArea.width(); ++step) {
        corners.emplace_back(x - step, y);
        corners.emplace_back(x + step, y);
    }
    return corners;
}

// The whole y at which a text's letters at the size code, with the unit
// kept round them, end a unit above a face at `face` (below it when
// `below`).
double rowBeside(const QString& text, int16_t sizeCode, double face, bool below)
{
    const QRectF ink = clearplace::lettersAt(QPointF(0, 0), text, sizeCode);
    // The letters keep a unit more from a line above and below them.
    return below ? std::ceil(face + 2 - ink.top()) : std::floor(face - 2 - ink.bottom());
}

// The first clear corner of a name, its letters then taken; the first
// corner when none is clear.
QPoint placeName(clearplace::Figure& figure, const QString& text, const std::vector<QPointF>& corners,
                 int16_t sizeCode = 8, const QRectF& within = QRectF())
{
    const std::optional<QPointF> clear = clearplace::firstClearLetters(figure, text, corners, sizeCode, within);
    const QPointF at = clear.value_or(QPointF(roundHalfEven(corners.front().x()), roundHalfEven(corners.front().y())));
    figure.taken.push_back(clearplace::lettersAt(at, text, sizeCode));
    return {whole(at.x()), whole(at.y())};
}

// The names' places, worked out from the ray's path and the names'
// measured letters before anything is drawn.  Each keeps its usual place
// where the ray leaves it clear.  Beyond the critical angle the ray
// zig-zags through the whole core: the fibre's name moves up above the
// glass into the air band, the air's name to the band's top, "More dense
// medium" along the lower face into a gap the ray leaves there (a size
// smaller where the gaps at the smallest angles are narrower than its
// letters), "Less dense medium" under it, and the reflection's name under
// the fibre.
FibreNames fibreNames(const Optics::Fibre& f)
{
    FibreNames names;
    clearplace::Figure figure = fibreFigure(f);
    const QPointF h = f.path.size() > 1 ? f.path[1] : FibreEntry;

    if (!f.reflected) {
        // Past the ray's end, on the black above the air band, wholly in
        // the band or on the glass: letters across the band's top edge or
        // the glass's upper face read half on one ground, half on the
        // other.  Whichever row is nearer where the ray ends.
        const QString refracted = QStringLiteral("Refracted ray");
        const QPointF end = f.path.back();
        names.refracted = {whole(end.x() + 5), whole(end.y() - 10)};
        for (const double edge : {FibreArea.top(), UpperFace}) {
            const QRectF letters = clearplace::lettersAt(names.refracted, refracted);
            if (letters.top() < edge + 1 && letters.bottom() > edge - 1) {
                const double above = rowBeside(refracted, 8, edge, false);
                const double below = rowBeside(refracted, 8, edge, true);
                const double y = names.refracted.y();
                names.refracted.setY(whole(std::fabs(above - y) <= std::fabs(below - y) ? above : below));
            }
        }
        figure.taken.push_back(clearplace::lettersAt(names.refracted, refracted));
    }
    // Over the normal, moved along its row off the refracted ray.
    const QString normal = QStringLiteral("Normal");
    const double normalWidth = clearplace::textSize(normal).width();
    names.normal = placeName(figure, normal, alongRow(h.x() - normalWidth / 2, 35));

    const QString section = QStringLiteral("Section of Glass Optical Fibre");
    const QString air = QStringLiteral("Surrounding Air");
    const QString denser = QStringLiteral("More dense medium");
    const QString lessDense = QStringLiteral("Less dense medium");
    names.section = placeName(figure, section, alongRow(400, rowBeside(section, 8, UpperFace, false), names.section),
                              8, FibreArea);
    names.air = placeName(figure, air, alongRow(420, rowBeside(air, 8, FibreArea.top(), true), names.air), 8,
                          FibreArea);

    // The largest size down to 6 at which a gap along the lower face holds
    // "More dense medium", in the middle of the gap; its usual place first.
    const std::vector<QPointF> usual{names.denser};
    std::optional<QPointF> denserAt = clearplace::firstClearLetters(figure, denser, usual, 8, FibreArea);
    for (int16_t size = 8; !denserAt && size >= 6; --size) {
        denserAt = clearplace::firstClearLetters(
            figure, denser, alongRow(names.denser.x(), rowBeside(denser, size, LowerFace, false)), size, FibreArea);
        if (denserAt) {
            names.denserSize = size;
            denserAt = clearplace::middleOfClearRow(figure, denser, *denserAt, size, FibreArea);
        }
    }
    if (denserAt)
        names.denser = {whole(denserAt->x()), whole(denserAt->y())};
    figure.taken.push_back(clearplace::lettersAt(names.denser, denser, names.denserSize));
    names.lessDense = placeName(figure, lessDense, alongRow(names.denser.x(), names.lessDense.y()), 8, FibreArea);

    if (f.reflected) {
        const QString reflection = QStringLiteral("Total internal reflection.");
        const double width = clearplace::textSize(reflection).width();
        const double under = rowBeside(reflection, 8, FibreArea.bottom() + UnderFibre, true);
        names.reflection
            = placeName(figure, reflection, alongRow((FibreEntry.x() + FibreEnd - width) / 2, under, names.reflection));
    }
    return names;
}

} // namespace

// ---- What the sub-topics work out ---------------------------------------------------

std::optional<double> Optics::inverseSineDegrees(double s)
{
    if (!(std::fabs(s) < 1.0))
        return std::nullopt;
    return std::atan(s / std::sqrt(-s * s + 1.0)) / RadiansPerDegree;
}

Optics::Refraction Optics::refraction(double incidence, double index)
{
    Refraction result;
    if (!(index >= 1.0))
        return result;
    result.sine = sinOf(incidence) / index;
    // An index of at least 1 keeps the sine below 1 for the angles entered.
    result.angle = inverseSineDegrees(result.sine).value_or(90.0);
    const double across = 50 * std::tan(result.angle * RadiansPerDegree);
    result.slabRay = std::sqrt(across * across + 50 * 50);
    return result;
}

Optics::ApparentDepth Optics::apparentDepth(const OpticsValues& values)
{
    ApparentDepth depth;
    depth.refraction = refraction(values.IncidenceAngle, values.RefractiveIndex);
    const double fromSurface = (90 - depth.refraction.angle) * RadiansPerDegree;
    depth.across = 150 * std::cos(fromSurface);
    depth.down = 150 * std::sin(fromSurface);
    const double n = values.RefractiveIndex >= 1.0 ? values.RefractiveIndex : 1.0;
    depth.apparentY = 250 + depth.down / n;
    depth.apparent = values.ActualDistance / n;
    return depth;
}

Optics::Fibre Optics::fibre(int sliderValue)
{
    Fibre f;
    f.incidence = static_cast<double>(sliderValue) / 5;
    const double across = std::tan(f.incidence * RadiansPerDegree) * 80;
    f.crossing = std::sqrt(across * across + 80 * 80);
    // The ray reflects from the critical angle on (41.81 degrees, which the
    // slider's fifths of a degree pass between 41.8 and 42) and refracts
    // below it, both worked from the one index of the glass, 1.5.
    f.reflected = f.incidence >= criticalAngle();
    if (!f.reflected)
        f.refracted = inverseSineDegrees(sinOf(f.incidence) * 1.5).value_or(90.0);

    // Up through the core to the upper face at H; each line starts where
    // the one before ends, in whole units.
    const int16_t crossing = whole(f.crossing);
    const QPointF h = fibreLineEnd(FibreEntry, crossing, 90 - f.incidence);
    f.path = {FibreEntry, h};
    if (!f.reflected) {
        f.path.push_back(fibreLineEnd(h, RefractedLength, refractedDirection(f.refracted)));
        return f;
    }
    // Reflected from face to face, first down to the lower face, to the
    // fibre's end: the crossing that passes it is cut there.
    double b = 90 - f.incidence;
    while (f.path.back().x() < FibreEnd) {
        b = -b;
        const QPointF from = f.path.back();
        const double a = b * RadiansPerDegree;
        const QPointF to(from.x() + crossing * std::cos(a), from.y() - crossing * std::sin(a));
        if (to.x() > FibreEnd) {
            f.path.push_back(from + (to - from) * ((FibreEnd - from.x()) / (to.x() - from.x())));
            f.cut = true;
            break;
        }
        f.path.push_back(fibreLineEnd(from, crossing, b));
    }
    return f;
}

double Optics::criticalAngle()
{
    return inverseSineDegrees(1.0 / 1.5).value_or(90.0);
}

Optics::Prism Optics::prism(int sliderValue)
{
    constexpr double n = 1.5;
    Prism p;
    p.incidence = static_cast<double>(sliderValue) / 6;
    p.refracted = inverseSineDegrees(sinOf(p.incidence) / n).value_or(90.0);
    // The exit point on the second face, as the figure places it.
    const double dx = 283 - (407 + (p.refracted - 60) * 1.8);
    const double dy = 161 - (161 + (p.refracted - 60) * 3.3);
    p.glassRay = whole(std::sqrt(dx * dx + dy * dy));
    // Snell's law at the second face: the ray meets it at 60 - r from its
    // normal and leaves at the angle whose sine is n times that angle's sine;
    // beyond the critical angle there is no such angle and it is reflected.
    p.internal = std::fabs(p.refracted - 60);
    p.emerging = inverseSineDegrees(sinOf(p.internal) * n);
    return p;
}

Optics::Mirror Optics::mirror(int distanceValue, int spacingValue)
{
    Mirror m;
    m.distance = static_cast<double>(distanceValue) * 0.75;
    m.spacing = static_cast<double>(spacingValue) / 5;
    const auto degreesOf = [](double opposite, double adjacent) {
        return std::atan2(opposite, adjacent) / RadiansPerDegree;
    };
    m.angle1 = degreesOf(100, m.distance);
    m.angle2 = degreesOf(m.spacing + 100, m.distance);
    m.angle3 = degreesOf(140, m.distance + 50);
    m.angle4 = degreesOf(m.spacing + 140, m.distance + 50);
    return m;
}

Optics::Illumination Optics::illumination(int heightValue, int intensityValue, int offsetValue)
{
    Illumination e;
    e.height = static_cast<double>(heightValue);
    // The lamp stands 75 units above P at the slider's least height (50)
    // and 255 at its greatest (255): lamp and label stay in the picture.
    e.lampRise = 75 + (e.height - 50) * (180.0 / 205);
    e.intensity = static_cast<double>(intensityValue) * 10;
    e.distanceCm = e.height / 2.55 * 8;
    e.distance = e.height / 2.55 * 8 / 100;
    e.underneath = e.intensity / (e.distance * e.distance);
    e.patchGrey = std::min<int32_t>(clampToInt32(roundHalfEven(e.underneath / 0.45)), 255);
    e.offsetDrawn = static_cast<double>(offsetValue) / 255 * 200;
    // The slanted line's angle from the surface: straight down at no offset.
    e.slantAngle = std::atan2(170.0, e.offsetDrawn) / RadiansPerDegree;
    e.offset = e.offsetDrawn / 2.88 * 8 / 100;
    e.slantSquared = e.distance * e.distance + e.offset * e.offset;
    e.cosine = e.distance / std::sqrt(e.slantSquared);
    e.atOffset = e.intensity / e.slantSquared * e.cosine;
    return e;
}

// ---- Shared figures --------------------------------------------------------------------

void Optics::DrawLightSource(double x, double y, int32_t colour, bool labelAbove)
{
    const int16_t cx = whole(x);
    const int16_t cy = whole(y);
    SetDrawColour(colour);
    for (int k = 1; k <= 8; ++k)
        DrawLineAtAngle(0, cx, cy, 20, static_cast<double>(k * 45), colour, -1);
    PrintTextCentred(cx, whole(labelAbove ? y - 42 : y + 30), QStringLiteral("Light source"), colour, 8, 0);
}

void Optics::drawIncidentRay(Int16 x, Int16 y, double angle, int32_t colour, Int16 wedgeRadius,
                             std::optional<QPoint> nameAt)
{
    DrawLineAtAngle(0, x, y, 150, angle, colour, 0);
    const QPoint tip = tipOf(x, y, 150, angle);
    const QPoint name = nameAt.value_or(QPoint(tip.x() - 40, tip.y() - 15));
    label(name.x(), name.y(), QStringLiteral("Incident ray"), colour);
    // Its arrowhead, 50 from the point, pointing down the ray.
    DrawLineAtAngle(0, x, y, 50, angle, colour, 0);
    const QPoint head = tipOf(x, y, 50, angle);
    DrawWedge(head.x(), head.y(), angle - 23, colour, wedgeRadius);
}

void Optics::DrawMirrorObject(Int16 x, Int16 y, bool mirrored, bool complex)
{
    const int h = mirrored ? -50 : 50;
    const auto highlights = [mirrored](int cx, int cy) {
        const double from = mirrored ? 10 : 100;
        const double to = mirrored ? 90 : 180;
        arc(cx, cy, 18, White, from, to);
        arc(cx, cy, 17, White, from + 5, to - 5);
        arc(cx, cy, 16, White, from + 10, to - 10);
    };
    DrawCircle(-2, x, y, 20, Red);
    if (complex)
        DrawLine(15, x + h, y + 50, -1, x, y, LightGrey);
    highlights(x, y);
    if (!complex)
        return;
    DrawCircle(-2, x + h, y + 50, 20, Blue);
    highlights(x + h, y + 50);
}

// ---- Sub-topic 0: light propagation ---------------------------------------------------

void Optics::DrawLightPropagation()
{
    const QString card = QStringLiteral("c7 m50,-20 d60 m-50,20 u60");
    const int32_t c = m_rayColour;
    const bool blocked = AlternateMode != 0;

    DrawCommands(150, 100, card);
    DrawCircle(-2, 175, 120, 4, LightGrey, 0, 0, 1.5);
    // A blocked path moves the second card out of line and stops the ray on it.
    const int s = blocked ? 10 : 0;
    const int16_t length = blocked ? 220 : 420;
    if (blocked)
        DrawCircle(-2, 275, 170, 8, c, 0, 0, 1.5);
    DrawCommands(250 + s, 150 - s, card);
    DrawCircle(-2, 275 + s, 170 - s, 4, LightGrey, 0, 0, 1.5);
    DrawCommands(350, 200, card);
    DrawCircle(-2, 375, 220, 4, LightGrey, 0, 0, 1.5);
    DrawLightSource(75, 70, c);
    DrawLineAtAngle(0, 75, 70, length, 333.5, c, -1);
    label(175, 160, QStringLiteral("Ray of light"), c);

    // Parallel, convergent and divergent beams.
    for (int k = 1; k <= 5; ++k) {
        DrawLine(0, 500, 30 + 10 * k, 0, 150, 0, White);
        DrawArrowRight(580, 30 + 10 * k, White, 5);
    }
    label(510, 90, QStringLiteral("Parallel beam (sunlight)."), White, false, 7);
    label(440, 33, QStringLiteral("Individual"), DarkGrey);
    label(440, 53, QStringLiteral("rays"), DarkGrey);
    label(440, 73, QStringLiteral("of light"), DarkGrey);
    for (int k = 0; k < 5; ++k)
        DrawLine(0, 500, 130 + 10 * k, -1, 650, 150, White);
    label(500, 180, QStringLiteral("Convergent beam (focused)."), White, false, 7);
    for (int k = 0; k < 5; ++k)
        DrawLine(0, 500, 250, -1, 650, 230 + 10 * k, White);
    label(480, 280, QStringLiteral("Divergent beam (lamp as point source)."), White, false, 7);

    // The wavelength scale: 10 nm every 9 units, falling from left to right.
    for (int k = 1; k <= 71; ++k) {
        const int x = 30 + 9 * k;
        DrawLine(0, x, 360, -1, x, 355, White);
        if ((k - 1) % 10 == 0) {
            DrawLine(0, x, 360, -1, x, 375, White);
            PrintTextCentred(x, 375, QString::number(1010 - 10 * k), White, 8, 0);
        }
    }
    DrawHorizontalDimension(240, 310, 185, White, QStringLiteral("The normal humanly visible range of light."), -1,
                            -1);
    label(285, 390, QStringLiteral("Wavelength in nanometres."), White);

    struct Band {
        const char* name;
        int x, y, half;
        int32_t colour;
    };
    static constexpr Band Bands[] = {
        {"Infra-red", 35, 340, 102, DarkRed}, {"Red", 244, 340, 54, Red},
        {"Orange", 354, 340, 29, Orange},     {"Yellow", 400, 327, 25, Yellow},
        {"Green", 440, 340, 25, Green},       {"Blue", 493, 340, 29, Blue},
        {"Violet", 554, 340, 32, DarkMagenta}, {"Ultra-violet", 622, 340, 40, rgb(192, 192, 255)},
    };
    for (const Band& band : Bands)
        DrawHorizontalDimension(band.x, band.y, band.half, band.colour, QString::fromLatin1(band.name), -1, -1);
}

// ---- Sub-topic 1: radiation --------------------------------------------------------------

namespace {

// The filament's glow for the slider's setting: dull red when cool to white
// hot, each colour up to the setting below the next step.
int32_t glowColour(int value)
{
    struct Step {
        int below;
        int32_t colour;
    };
    static constexpr Step Steps[] = {{30, rgb(64, 0, 0)},      {60, rgb(128, 0, 0)},    {90, rgb(192, 0, 0)},
                                     {120, rgb(255, 0, 0)},    {150, rgb(255, 128, 0)}, {180, rgb(255, 255, 0)},
                                     {210, rgb(255, 255, 128)}, {240, rgb(255, 255, 192)}};
    for (const Step& step : Steps) {
        if (value < step.below)
            return step.colour;
    }
    return rgb(255, 255, 255);
}

} // namespace

void Optics::DrawRadiation()
{
    // The sun.
    for (int k = 1; k <= 16; ++k)
        DrawLineAtAngle(0, 250, 75, 25, k * 22.5, Yellow, -1);
    for (int k = 1; k <= 8; ++k)
        DrawLineAtAngle(0, 250, 75, 30, static_cast<double>(k * 45), Yellow, 0);
    DrawCircle(-2, 250, 75, 20, Yellow);
    label(205, 125, QStringLiteral("Natural daylight"), White);
    label(155, 20, QStringLiteral("The sun radiates both heat and light."), Green);

    // The lamp, glowing by the filament's temperature.
    const int32_t g = glowColour(Slider1->value());
    for (int k = 1; k <= 16; ++k)
        DrawLineAtAngle(3, 116, 255, 100, k * 22.5, g, 0);
    DrawCircle(-2, 116, 255, 35, Black);
    const double coilRadians[] = {1 * RadiansPerDegree, 180 * RadiansPerDegree};
    DrawCircle(0, 101, 250, 8, g, coilRadians[0], coilRadians[1], 1.2);
    for (int x : {108, 116, 124})
        DrawCircle(0, x, 250, 8, g, 0, 0, 1.2);
    DrawCircle(0, 131, 250, 8, g, coilRadians[0], coilRadians[1], 1.2);
    DrawCommands(94, 249, QStringLiteral("c") + NumberText(g) + QStringLiteral(" d15 m+10,+10 d40 br24 u40 m+10,-10 u15"));
    DrawCircle(0, 116, 255, 35, White);
    DrawLine(0, 95, 285, 0, 40, 50, LightGrey, QStringLiteral("BF"));
    DrawSmallDot(114, 325, Black);
    DrawLine(0, 104, 338, 0, 20, 10, LightGrey, QStringLiteral("BF"));

    label(25, 140, QStringLiteral("Artificial Light"), White);
    label(225, 220, QStringLiteral("Heat is wasted energy"), Cyan);
    label(225, 235, QStringLiteral("for lighting purposes."), Cyan);
    label(195, 365, QStringLiteral("Change filament"), White);
    label(205, 380, QStringLiteral("temperature."), White);
    label(430, 10, QStringLiteral("Additive and Subtractive Colour Mixing."), White, true, 7, 1);

    // Light adds: red, green and blue on black give white where all meet.
    // Pigments take away: the same discs on white give black where all meet.
    // The mixing modes apply to the discs only; the texts print as usual.
    const auto discs = [this](int drawMode, double y) {
        Picture1->setDrawMode(drawMode);
        DrawCircle(-2, 520, y + 45, 50, rgb(255, 0, 0));
        DrawCircle(-2, 590, y + 45, 50, rgb(0, 0, 255));
        DrawCircle(-2, 555, y, 50, rgb(0, 255, 0));
        Picture1->setDrawMode(PictureBox::CopyPen);
    };
    discs(PictureBox::MergePen, 85);
    label(490, 190, QStringLiteral("Result of additive mixing."), White);
    DrawLine(0, 460, 215, 0, 190, 165, White, QStringLiteral("BF"));
    discs(PictureBox::MaskNotPen, 275);
    label(475, 385, QStringLiteral("Result of subtractive mixing."), White);
}

// ---- Sub-topic 2: reflection ------------------------------------------------------------------

void Optics::DrawReflection()
{
    const double a0 = IncidenceAngle;
    DrawLine(0, 150, 250, -1, 450, 250, DarkGrey);
    label(200, 270, QStringLiteral("Highly polished, smooth, flat surface."), White);
    for (int x = 150; x <= 450; x += 10)
        DrawLine(0, x, 251, -1, x - 2, 261, DarkCyan);
    DrawLine(3, 300, 250, -1, 300, 80, Magenta);

    // The incident ray comes from the source at a from the surface's right
    // side, the reflected ray leaves at b: both at A from the normal.
    const int16_t a = whole(a0 + 90);
    const int16_t b = whole(90 - a0);
    const QPoint source = raySourceAt(a);
    const QPoint incident = tipOf(300, 250, 150, a);
    const QPoint reflected = tipOf(300, 250, 150, b);
    // The three names clear of the rays, the normal, the source and each
    // other: near the normal's top and the rays' tips, which meet there at a
    // small angle of incidence.
    clearplace::Figure figure{{{QPointF(300, 250), QPointF(300, 80)},
                               {QPointF(300, 250), QPointF(source)},
                               {QPointF(300, 250), QPointF(reflected)}},
                              {{QPointF(source), 20}}};
    figure.taken.push_back(sourceNameBox(source));
    const auto width = [](const QString& text) { return MarkupWidth(text, 8, false).value_or(0); };
    const QString incidentName = QStringLiteral("Incident ray");
    const QString reflectedName = QStringLiteral("Reflected ray");
    const QPoint normalAt = clearName(figure, QStringLiteral("Normal"), {QPointF(279, 65)});
    const QPoint incidentAt = clearName(figure, incidentName,
                                        {QPointF(incident.x() - 40, incident.y() - 15),
                                         QPointF(incident.x() - width(incidentName) - 6, incident.y() - 7)});
    const QPoint reflectedAt = clearName(figure, reflectedName,
                                         {QPointF(reflected.x() - 40, reflected.y() - 15),
                                          QPointF(reflected.x() + 6, reflected.y() - 7)});
    label(normalAt.x(), normalAt.y(), QStringLiteral("Normal"), Magenta);
    DrawLightSource(source.x(), source.y(), Yellow);
    drawIncidentRay(300, 250, a, Yellow, 7, incidentAt);
    // The angles' marks inside their angles: on the bisector 20 from the
    // point, or further out where a small angle leaves no room near it.
    figure.lines.push_back({QPointF(300, 250), QPointF(incident)});
    figure.marks.push_back({QPointF(tipOf(300, 250, 50, a)), 7});
    const QPoint incidenceAt = clearMark(figure, Angle, whole(a0 / 2 + 90), QPointF(-5, -15));
    const QPoint reflectionAt = clearMark(figure, Angle + QStringLiteral("'"), whole(90 - a0 / 2), QPointF(-3, -15));
    label(incidenceAt.x(), incidenceAt.y(), Angle, Yellow);
    arc(300, 250, 35, Yellow, 90, a);

    DrawLineAtAngle(0, 300, 250, 150, b, Cyan, -1);
    label(reflectedAt.x(), reflectedAt.y(), reflectedName, Cyan);
    label(reflectionAt.x(), reflectionAt.y(), Angle + QStringLiteral("'"), Cyan);

    // The periscope.
    DrawLine(0, 595, 215, 0, 37, 142, DarkCyan, QStringLiteral("BF"));
    DrawCommands(595, 215, QStringLiteral("c14 r37 d15 bd20 d108 l37 u15 bu20 u108"));
    arc(300, 250, 35, Cyan, b, 90);
    DrawLineAtAngle(0, 600, 350, 40, 45, White, 0);
    DrawLineAtAngle(0, 600, 250, 40, 45, White, 0);
    DrawCommands(562, 335, QStringLiteral("c10 r50 u95 r30"));
    DrawArrowRight(582, 335, Green, 6);
    DrawArrowRight(642, 240, Green, 6);
    DrawArrowUp(612, 290, Green, 8);
    label(580, 362, QStringLiteral("Periscope."), Green);
    label(180, 340, QStringLiteral("Angle of reflection ") + Angle + QStringLiteral("' = Angle of incidence ") + Angle,
          White);
}

// ---- Sub-topic 3: the image in a plane mirror --------------------------------------------------

void Optics::DrawPlaneMirrorImage()
{
    const Mirror m = mirror(Slider1->value(), Slider2->value());
    const double d = m.distance;
    const double s = m.spacing;
    const bool complex = AlternateMode != 0;
    const int16_t objectX = whole(350 + d);
    const int16_t imageX = whole(350 - d);

    label(190, 365, QStringLiteral("Adjust distance d"), White);
    PrintTextCentred(350, 25, QStringLiteral("Plane Mirror."), DarkGrey, 8, 0);
    DrawLine(0, 350, 50, -1, 350, 350, LightGrey);
    if (complex) {
        label(50, 20, QStringLiteral("Complex Object."), White, true, 8, 1);
    } else {
        label(50, 20, QStringLiteral("Simple Object."), White, true, 8, 1);
        label(50, 365, QStringLiteral("Adjust angle i to i'"), White);
    }

    // The distance d, from the mirror to the object's centre line.
    DrawLine(0, 350 + d, 100, -1, 350 + d, 65, White);
    DrawHorizontalDimension(350, 65, whole(d / 2 - 2), White, QStringLiteral("d"), -1, -1);
    label(objectX, 50, QStringLiteral("Object"), Red);
    PrintTextRightAligned(imageX, 50, QStringLiteral("Image"), Red, 8, 0);

    // A reflected ray is 1.4 d long, or ends at the foot of the picture.
    const auto reflectedLength = [d](double y, double angle) {
        const double fall = std::sin(angle * RadiansPerDegree);
        const double room = 400 - y;
        return fall * 1.4 * d > room ? whole(room / fall) : whole(1.4 * d);
    };

    // The rays meet the mirror at 200 and 200 + s; what the rays' names keep
    // clear of: the mirror, the rays, their traces back to the image, the
    // normals and the angle marks, the balls and the distance's line.
    constexpr int ArcRadius = 35;
    struct RayPath {
        double y, angle;
        int16_t length;
        QPoint end;
    };
    const auto rayPath = [&](double y, double angle) {
        const int16_t length = reflectedLength(y, angle);
        return RayPath{y, angle, length, tipOf(350, whole(y), length, -angle)};
    };
    const RayPath paths[] = {rayPath(200, m.angle1), rayPath(200 + s, m.angle2)};
    clearplace::Figure figure;
    figure.lines = {{{350, 50}, {350, 350}}, {{350 + d, 100}, {350 + d, 65}}, {{350, 65}, {350 + d, 65}}};
    for (const RayPath& p : paths) {
        figure.lines.push_back({{350, p.y}, {350 + d, 100}});
        figure.lines.push_back({{350, p.y}, QPointF(p.end)});
        figure.lines.push_back({{350, p.y}, {350 - d, 100}});
        figure.lines.push_back({{350, p.y}, {500, p.y}});
        figure.marks.push_back({{350, p.y}, ArcRadius});
    }
    figure.lines.push_back({{500, 180}, {500, 200}});
    figure.lines.push_back({{500, 200 + s}, {500, 220 + s}});
    figure.marks.push_back({{static_cast<double>(objectX), 100}, 22});
    figure.marks.push_back({{static_cast<double>(imageX), 100}, 22});
    // A name at its usual place where that is clear and inside the
    // picture, else at the nearest place that is.
    const auto placeName = [&figure](const QString& text, QPointF usual) {
        const QSizeF size = clearplace::textSize(text);
        std::vector<QPointF> corners{usual};
        const std::vector<QPointF> near
            = clearplace::topLeftsNear(usual + QPointF(size.width(), size.height()) / 2, size, 90, 6);
        corners.insert(corners.end(), near.begin(), near.end());
        const QPointF at = clearplace::firstClearTopLeft(figure, corners, size, clearplace::pictureArea());
        figure.taken.push_back(QRectF(at, size));
        return QPoint(whole(at.x()), whole(at.y()));
    };
    // The angle marks' letters where they stand (`ray`), the rays' names and
    // the angle between the rays placed clear of them.
    const auto incidenceMarkAt = [&](const RayPath& p, bool markBeyondArc) {
        if (markBeyondArc) {
            // Text rows are about 15 units high: a narrow band keeps the
            // mark wholly above the second normal.
            const double centre = p.y - std::max(s / 2, 9.0);
            return QPoint(350 + ArcRadius + 4, whole(centre - 8));
        }
        const QPoint i = tipOf(350, p.y, 20, p.angle / 2);
        return QPoint(i.x(), i.y() - 8);
    };
    // A little right of and below the bisector: the other ray's reflection
    // passes just left of it, and its arc just right.
    const auto reflectionMarkAt = [](const RayPath& p) {
        const QPoint r = tipOf(350, p.y, 20, -p.angle / 2);
        return QPoint(r.x() + 2, r.y() - 6);
    };
    const QString marks[] = {QStringLiteral("i"), QStringLiteral("r"), QStringLiteral("i'"), QStringLiteral("r'")};
    const QPoint markAt[] = {incidenceMarkAt(paths[0], false), reflectionMarkAt(paths[0]),
                             incidenceMarkAt(paths[1], true), reflectionMarkAt(paths[1])};
    for (int k = 0; k < 4; ++k)
        figure.taken.push_back(QRectF(markAt[k], clearplace::textSize(marks[k])));
    const QString incident[] = {QStringLiteral("Incident ray angle i = ") + angleText(m.angle1),
                                QStringLiteral("Incident ray angle i' = ") + angleText(m.angle2)};
    const QString reflected[] = {QStringLiteral("Reflected ray r ") + angleText(m.angle1),
                                 QStringLiteral("Reflected ray r' ") + angleText(m.angle2)};
    const QString between = QStringLiteral("angle i to i' ") + angleText(m.angle2 - m.angle1);
    QPoint incidentAt[2];
    QPoint reflectedAt[2];
    QPoint betweenAt;
    if (!complex) {
        incidentAt[0] = placeName(incident[0], QPointF(objectX, 120));
        incidentAt[1] = placeName(incident[1], QPointF(objectX, 135));
        for (int k = 0; k < 2; ++k)
            reflectedAt[k] = placeName(reflected[k], QPointF(paths[k].end.x() + 5, paths[k].end.y() - 5));
        betweenAt = placeName(between, QPointF(510, whole(s / 2 + 195)));
    }

    // A ray from the red ball to the mirror, reflected at the same angle and
    // traced back (dotted) to the image; its marks show the two angles about
    // the normal at that point.  The first ray's reflection runs down
    // through the second ray's angle of incidence close to the mirror, so
    // the second ray's "i'" stands beyond its arc, halfway between the two
    // normals.
    const auto ray = [&](int k, int32_t colour) {
        const RayPath& p = paths[k];
        DrawLine(0, 350, p.y, -1, 350 + d, 100, colour);
        if (!complex)
            label(incidentAt[k].x(), incidentAt[k].y(), incident[k], colour);
        DrawLineAtAngle(0, 350, whole(p.y), p.length, -p.angle, colour, -1);
        if (!complex)
            label(reflectedAt[k].x(), reflectedAt[k].y(), reflected[k], colour);
        DrawLine(2, 350, p.y, -1, 350 - d, 100, colour);
        if (complex)
            return;
        label(markAt[2 * k].x(), markAt[2 * k].y(), marks[2 * k], colour);
        label(markAt[2 * k + 1].x(), markAt[2 * k + 1].y(), marks[2 * k + 1], colour);
        arc(350, p.y, ArcRadius, colour, 360 - p.angle, p.angle);
    };
    ray(0, Cyan);
    if (!complex) {
        DrawLine(3, 350, 200, -1, 500, 200, LightGrey);
        DrawLine(0, 500, 200, -1, 500, 180, LightGrey);
        DrawArrowDown(500, 200, LightGrey, 6);
    }
    ray(1, Yellow);
    if (!complex) {
        DrawLine(3, 350, 200 + s, -1, 500, 200 + s, LightGrey);
        DrawLine(0, 500, 200 + s, -1, 500, 220 + s, LightGrey);
        DrawArrowUp(500, whole(200 + s), LightGrey, 6);
        label(betweenAt.x(), betweenAt.y(), between, DarkGrey);
    }

    if (complex) {
        // Two rays from the blue ball, 50 further out and 50 lower.
        const auto blueRay = [&](double y, double angle, int32_t colour) {
            DrawLine(0, 350, y, -1, 400 + d, 150, colour);
            DrawLineAtAngle(0, 350, whole(y), reflectedLength(y, angle), -angle, colour, -1);
            DrawLine(2, 350, y, -1, 300 - d, 150, colour);
        };
        blueRay(290, m.angle3, Green);
        blueRay(290 + s, m.angle4, Magenta);
    }
    DrawMirrorObject(objectX, 100, false, complex);
    DrawMirrorObject(imageX, 100, true, complex);
}

// ---- Sub-topic 4: refraction -----------------------------------------------------------------

// The refraction's two inverse sines, worked in double from the typed angle
// and index: r = Sin⁻¹(Sin i / n) and, leaving the slab, i = Sin⁻¹(n × Sin r).
// Each prints the figures of its operands that give its printed result.
Optics::RefractionRows Optics::refractionRows(double incidence, double index)
{
    const double i = typedValue(incidence);
    const double n = typedValue(index);
    const double sine = sinDegrees(i) / n;
    const double r = std::asin(sine) * 180 / std::numbers::pi;
    const Format angle = [](double degrees) { return angleDegreesText(degrees); };
    RefractionRows rows;
    rows.incidence = worked::typedText(incidence, worked::plainNumber);
    rows.refracted = step({sine}, [](const double* v) { return std::asin(v[0]) * 180 / std::numbers::pi; }, r, angle);
    // The emerging angle is the typed one, printed whole ("45°") where it
    // is: Sin r carries the figures that give it to the display's digit
    // (1.50 × 0.47 gives 44.83, 1.50 × 0.4714 gives 45.00).
    rows.emerging = step({typed(index), sinDegrees(r)},
                         [](const double* v) { return std::asin(v[0] * v[1]) * 180 / std::numbers::pi; }, i, angle);
    return rows;
}

void Optics::DrawRefraction()
{
    const double i = IncidenceAngle;
    const double n = RefractiveIndex;
    const Refraction ray = refraction(i, n);
    const double r = ray.angle;
    const RefractionRows rows = refractionRows(i, n);

    label(-20, 5, QStringLiteral("Abbreviations"), White, true, 8, 1);
    label(-20, 20, Angle + QStringLiteral(" = angle"), White);
    label(-20, 35, QStringLiteral("A = medium A"), White);
    label(-20, 50, QStringLiteral("B = medium B"), White);
    label(-20, 65, QStringLiteral("speed = speed of light"), White);
    label(420, 180, QStringLiteral("Medium A"), White);
    DrawLine(0, 150, 200, 0, 350, 50, DarkCyan, QStringLiteral("BF"));
    label(170, 205, QStringLiteral("Medium B"), White);

    // In at the top face, bent towards the normal, out at the bottom face
    // parallel to the incident ray.
    const int16_t a = whole(i + 90);
    label(400, 50, QStringLiteral("Incident ray ") + Angle + QStringLiteral("i ") + worked::typedText(i, angleText), Yellow);
    drawIncidentRay(300, 200, a, Yellow, 7);
    label(400, 70, QStringLiteral("Refracted ray ") + Angle + QStringLiteral("r ") + rows.refracted.result, DarkGrey);
    const int16_t slabRay = whole(ray.slabRay);
    DrawLineAtAngle(0, 300, 200, slabRay, 270 + r, LightGrey, 0);
    const QPoint exit = tipOf(300, 200, slabRay, 270 + r);
    DrawLineAtAngle(0, 300, 200, whole(ray.slabRay / 2), 270 + r, LightGrey, -1);
    label(400, 90, QStringLiteral("Emerging ray ") + Angle + QStringLiteral("e ") + worked::typedText(i, angleText), Red);
    // 100 long, or shorter where a steep ray would run down into the
    // formulas under the slab (their first row stands at 330).
    const double drop = std::cos(i * RadiansPerDegree) / TextScaleY;
    const double emerging = drop > 0 ? std::min(100.0, 76 / drop) : 100.0;
    DrawLineAtAngle(0, exit.x(), 250, whole(emerging), a + 180.0, Red, -1);

    label(-20, 150, QStringLiteral("Typical n values"), White, true, 8, 1);
    const char* const values[] = {"Free Space 1", "Air 1.00027", "Water 1.33", "Olive Oil 1.47", "Glass 1.5",
                                  "Diamond 2.419"};
    int y = 170;
    for (const char* value : values) {
        label(-20, y, QString::fromLatin1(value), White);
        y += 20;
    }

    const double speed = 300000000.0;
    const double speedInB = static_cast<double>(300000000.0 / n);
    int16_t x = fraction(-20, 330, QStringLiteral("Refractive index n"), DarkYellow, true, QStringLiteral("speed A"),
                         QStringLiteral("speed B"));
    label(x + 10, 330, Equals + worked::typedText(n, worked::plainNumber), DarkYellow);
    x = fraction(-20, 365, Angle + QStringLiteral(" refraction = Sinsup(-1)("), White, false,
                 QStringLiteral("Sin (") + Angle + QStringLiteral(" of incidence)"), QStringLiteral("n"));
    x = label(x + 5, 365, QStringLiteral(")"), White);
    label(x + 10, 365, Equals + rows.refracted.result, White);
    x = markup(320, 330,
               QStringLiteral("Emerging ") + Angle + QStringLiteral("e = Sinsup(-1) (n ") + Times + QStringLiteral(" Sin ")
                   + Angle + QStringLiteral("r)"),
               Red);
    label(x + 10, 330, Equals + worked::typedText(i, angleText), Red);
    x = fraction(320, 365, QStringLiteral("Speed B"), Cyan, true, unitText<FormatScientific>(speed) + QStringLiteral("m/s"),
                 QStringLiteral("n"));
    label(x + 10, 365, Equals + unitText<FormatScientific>(speedInB) + QStringLiteral("m/s"), Cyan);

    CalculationsPage page(*this, 300);
    calcText(10, 10, QStringLiteral("Speed of light values. Air 300,000,000 : Glass 200,000,000"));
    calcFraction(10, 50, QStringLiteral("Refractive index n"), true, QStringLiteral("300,000,000"),
                 QStringLiteral("200,000,000"), QStringLiteral(" = 1.5"));
    label(10, 85, QStringLiteral("Using input values"), CalcColour, false, 7);
    calcFraction(10, 115, QStringLiteral("Angle of refraction = Sinsup(-1)"), false,
                 QStringLiteral("Sin (") + rows.incidence + QStringLiteral(")"), rows.emerging.operands[0]);
    label(10, 142, QStringLiteral("From trigonometric tables or using calculator."), CalcColour, false, 7);
    x = calcMarkup(10, 165, QStringLiteral(" = Sinsup(-1)(") + rows.refracted.operands[0] + QStringLiteral(")"));
    calcMarkup(x + 10, 165, Equals + rows.refracted.result);
    calcMarkup(10, 190,
               QStringLiteral("Emerging ") + Angle + QStringLiteral("e = Sinsup(-1) (") + rows.emerging.operands[0]
                   + QStringLiteral(" ") + Times + QStringLiteral(" Sin ") + rows.refracted.result
                   + QStringLiteral(")"));
    label(10, 215, QStringLiteral("From trigonometric tables or using calculator."), CalcColour, false, 7);
    x = calcMarkup(10, 235,
                   QStringLiteral(" = Sinsup(-1)(") + rows.emerging.operands[0] + QStringLiteral(" ") + Times
                       + QStringLiteral(" ") + rows.emerging.operands[1] + QStringLiteral(")"));
    calcText(x + 10, 235, Equals + rows.emerging.result);
    // Worked from n as typed: a single's quotient prints 299401200 for 1.002.
    const StepTexts speedStep = step({typed(n)}, [](const double* v) { return 300000000.0 / v[0]; },
                                     300000000.0 / typedValue(n), [](double v) { return decimalText(v); });
    calcFraction(10, 270, QStringLiteral("Speed of light in B"), true, QStringLiteral("300000000m/s"),
                 speedStep.operands[0], Equals + speedStep.result + QStringLiteral("m/s"));
}

// ---- Sub-topic 5: apparent and actual distance ---------------------------------------------------

void Optics::DrawApparentDistance()
{
    const double i = IncidenceAngle;
    const double n = RefractiveIndex;
    const ApparentDepth depth = apparentDepth(*this);
    const double r = depth.refraction.angle;

    DrawLine(0, 150, 250, 0, 300, 0, DarkGrey);
    label(100, 253, QStringLiteral("Surface of other medium"), White);
    label(100, 268, QStringLiteral("(transparent material)"), White);
    label(100, 283, QStringLiteral("i.e water."), White);
    const double a = i + 90;
    const QPoint source = raySourceAt(a);
    const QPoint incident = tipOf(300, 250, 150, a);
    const double objectX = 300 + depth.across;
    const double objectY = 250 + depth.down;
    // The names and the angles' marks clear of the rays, the normal, the
    // source, the object's lines and the texts at the right: near the
    // normal the rays run close to it at a small angle.
    const QString incidentName = QStringLiteral("Incident ray");
    const QString incidentLine = QStringLiteral("Incident ray = i ") + worked::typedText(i, angleText);
    const QString refractedLine = QStringLiteral("Refracted ray = ") + angleText(r);
    const auto width = [](const QString& text) { return MarkupWidth(text, 8, false).value_or(0); };
    clearplace::Figure figure{{{QPointF(300, 250), QPointF(incident)},
                               {QPointF(300, 250), QPointF(tipOf(300, 250, 150, 270 + r))},
                               {QPointF(objectX, 250), QPointF(objectX, objectY)},
                               {QPointF(objectX, depth.apparentY), QPointF(300, 250)},
                               {QPointF(objectX, depth.apparentY), QPointF(objectX + 50, depth.apparentY)},
                               {QPointF(objectX + 50, 250), QPointF(objectX + 50, depth.apparentY)}},
                              {{QPointF(source), 20}, {QPointF(tipOf(300, 250, 50, a)), 11}}};
    if (i != 0) {
        figure.lines.push_back({QPointF(300, 80), QPointF(300, 380)});
        // The arcs of both angles, radius 35 about the point of incidence.
        figure.marks.push_back({QPointF(300, 250), 35});
    }
    figure.taken.push_back(sourceNameBox(source));
    figure.taken.push_back(QRectF(399, 50, width(incidentLine) + 2, 14));
    figure.taken.push_back(QRectF(399, 70, width(refractedLine) + 2, 14));
    const QPoint normalAt = i != 0 ? clearName(figure, QStringLiteral("Normal"), {QPointF(279, 65)}) : QPoint();
    const QPoint incidentAt =
        clearName(figure, incidentName,
                  {QPointF(incident.x() - 40, incident.y() - 15),
                   QPointF(incident.x() - width(incidentName) - 6, incident.y() - 7)});
    const QPoint incidenceAt = i != 0 ? clearMark(figure, QStringLiteral("i"), i / 2 + 90, QPointF(-5, -15)) : QPoint();
    const QPoint refractionAt = i != 0 ? clearMark(figure, QStringLiteral("r"), r / 2 + 270, QPointF(0, 0)) : QPoint();

    if (i != 0) {
        DrawLine(3, 300, 80, 0, 0, 300, Magenta);
        label(normalAt.x(), normalAt.y(), QStringLiteral("Normal"), Magenta);
    }
    DrawLightSource(source.x(), source.y(), Yellow);
    drawIncidentRay(300, 250, a, Yellow, 11, incidentAt);
    label(400, 50, incidentLine, Yellow);
    if (i != 0) {
        label(incidenceAt.x(), incidenceAt.y(), QStringLiteral("i"), Yellow);
        arc(300, 250, 35, Yellow, 90, i + 90);
    }

    label(400, 70, refractedLine, Cyan);
    DrawLineAtAngle(0, 300, 250, 150, 270 + r, Cyan, 0);
    if (i != 0) {
        arc(300, 250, 35, Cyan, 270, 270 + r);
        label(refractionAt.x(), refractionAt.y(), QStringLiteral("r"), Cyan);
    }
    DrawVerticalDimension(objectX, objectY, depth.down / 2 - 8, Cyan, 0, QString(), -1, -1);

    // Seen from above, the object seems to lie where the ray traced back
    // straight meets the vertical through it.
    DrawLine(0, objectX, depth.apparentY, -1, 300, 250, Green);
    DrawLine(2, objectX, depth.apparentY, 0, 50, 0, Green);
    // "Actual" in the dimension's gap, the apparent level's lines broken
    // where it stands when they pass there (at n near 2).
    labelOnClearing(whole(objectX), whole(objectY - (depth.down / 2 - 8) - 13), QStringLiteral("Actual"), Cyan, Black);
    // The apparent depth as a line with arrowheads where they fit, "Apparent"
    // beside it (a 9pt name's descenders would touch the lines of a gap in
    // it), under the apparent level where beside it would meet the surface.
    const double apparentX = objectX + 50;
    const double apparentDepth = depth.apparentY - 250;
    DrawLine(0, apparentX, 250, -1, apparentX, depth.apparentY, Green);
    constexpr double ArrowSize = 7;
    if (apparentDepth >= 2 * ArrowSize) {
        DrawArrowUp(whole(apparentX), 250, Green, whole(ArrowSize));
        DrawArrowDown(whole(apparentX), whole(depth.apparentY), Green, whole(ArrowSize));
    }
    constexpr double NameHeight = 14;
    const double besideY = 250 + apparentDepth / 2 - NameHeight / 2;
    const double nameY = besideY >= 252 ? besideY : depth.apparentY + 2;
    label(whole(apparentX + 4), whole(nameY), QStringLiteral("Apparent"), Green);

    // Worked in centimetres, the unit the distance is typed in, from the
    // distance and n as typed.
    const double trueApparent = typedValue(ActualDistance) / typedValue(n);
    label(400, 90, QStringLiteral("Refractive Index n = ") + worked::typedText(n, worked::plainNumber), Red);
    label(400, 110, QStringLiteral("Actual distance = ") + worked::typedText(ActualDistance, lengthText), Cyan);
    const int16_t x = fraction(-20, 350, QStringLiteral("Apparent distance"), Green, true,
                               QStringLiteral("Actual distance"), QStringLiteral("n"));
    label(x + 10, 350, Equals + exactText(trueApparent, lengthText), Green);

    CalculationsPage page(*this, 148);
    const StepTexts depthStep = step({typed(ActualDistance), typed(n)}, [](const double* v) { return v[0] / v[1]; },
                                     trueApparent);
    calcFraction(10, 25, QStringLiteral("Apparent distance"), true, depthStep.operands[0], depthStep.operands[1],
                 Equals + depthStep.result + QStringLiteral("cm"));
}

// ---- Sub-topic 6: total internal reflection --------------------------------------------------------

void Optics::DrawTotalInternalReflection()
{
    const Fibre f = fibre(Slider1->value());
    const double i = f.incidence;
    IncidenceAngle = i;
    RefractiveIndex = 1.5;
    const FibreNames names = fibreNames(f);

    label(180, 320, QStringLiteral("angle of incidence ") + angleText(i), Red);
    DrawLine(0, 100, 100, 0, 500, 120, LightGrey, QStringLiteral("BF"));
    DrawLine(0, 100, 80, 0, 500, 40, White, QStringLiteral("BF"));
    DrawLine(0, 100, 200, 0, 500, 40, White, QStringLiteral("BF"));
    label(names.air.x(), names.air.y(), QStringLiteral("Surrounding Air"), Blue);
    label(names.section.x(), names.section.y(), QStringLiteral("Section of Glass Optical Fibre"), Black);
    label(names.denser.x(), names.denser.y(), QStringLiteral("More dense medium"), Black, false, names.denserSize);
    label(names.lessDense.x(), names.lessDense.y(), QStringLiteral("Less dense medium"), Black);

    // Up through the core to the upper face at H.
    const int16_t crossing = whole(f.crossing);
    DrawLineAtAngle(0, 100, 200, crossing, 90 - i, Red, -1);
    const QPointF h = f.path[1];
    arc(h.x(), h.y(), AngleMarkRadius, Red, 270 - i, 270);

    if (f.reflected) {
        // Reflected from face to face along the fibre, the last crossing cut
        // where the fibre ends.
        double b = 90 - i;
        for (size_t k = 2; k < f.path.size(); ++k) {
            b = -b;
            const QPointF from = f.path[k - 1];
            if (f.cut && k + 1 == f.path.size())
                DrawLine(0, from.x(), from.y(), -1, f.path[k].x(), f.path[k].y(), Red);
            else
                DrawLineAtAngle(0, whole(from.x()), whole(from.y()), crossing, b, Red, -1);
        }
        label(names.reflection.x(), names.reflection.y(), QStringLiteral("Total internal reflection."), Red);
    } else {
        DrawLineAtAngle(0, whole(h.x()), whole(h.y()), RefractedLength, refractedDirection(f.refracted), Green, -1);
        label(names.refracted.x(), names.refracted.y(), QStringLiteral("Refracted ray"), Green);
    }

    label(30, 145, QStringLiteral("From light"), Yellow);
    label(30, 160, QStringLiteral("source"), Yellow);
    label(615, 145, QStringLiteral("To light"), Yellow);
    label(615, 160, QStringLiteral("sensor"), Yellow);
    label(names.normal.x(), names.normal.y(), QStringLiteral("Normal"), Magenta);
    DrawLine(2, h.x(), NormalTop, 0, 0, NormalBottom - NormalTop, Magenta);

    label(430, 320, QStringLiteral("Symbol for Refractive Index is n"), White);
    const int16_t x = fraction(430, 350, QStringLiteral("Critical Angle ") + Angle + QStringLiteral("c = Sin sup(-1)"),
                               White, false, QStringLiteral("Air n"), QStringLiteral("Glass n"));
    label(x + 10, 350, Equals + num(criticalAngle()) + Degree, White);
    label(430, 380, Angle + QStringLiteral("c for glass to air approx 42") + Degree, White);
}

// ---- Sub-topic 7: prisms -----------------------------------------------------------------------------

void Optics::DrawPrisms()
{
    // Two 45-degree prisms turning a ray through 90 degrees and back on itself.
    DrawCommands(50, 100, QStringLiteral("c15 u80 m80,80 l80"));
    DrawLineAtAngle(0, 20, 60, 67, 0, Red, -1);
    DrawLineAtAngle(0, 87, 60, 67, 270, Red, -1);
    DrawCommands(50, 250, QStringLiteral("c15 u120 m60,60 m-60,60"));
    DrawLineAtAngle(0, 20, 165, 65, 0, Cyan, -1);
    DrawLineAtAngle(0, 85, 165, 50, 270, Cyan, -1);
    DrawLineAtAngle(0, 85, 215, 65, 180, Cyan, -1);
    label(20, 265, QStringLiteral("45") + Degree + QStringLiteral(" Prisms"), White);

    // White light split into its colours.
    DrawLineAtAngle(0, 470, 100, 100, 60, White, 0);
    DrawLine(0, 470, 100, 0, 100, 0, White);
    DrawLineAtAngle(0, 570, 100, 100, 120, White, 0);
    DrawLineAtAngle(0, 430, 80, 60, 15, White, -1);
    const QPoint p = tipOf(430, 80, 60, 15);
    DrawLineAtAngle(0, p.x(), p.y(), 60, 5, LightGrey, 0);
    DrawLineAtAngle(0, p.x(), p.y(), 83, -20, LightGrey, 0);
    struct Band {
        const char* name;
        int32_t colour;
        int x1, y1, y2;
    };
    static constexpr Band Spectrum[] = {
        {"Red", rgb(255, 0, 0), 545, 58, 55},        {"Orange", Orange, 549, 63, 67},
        {"Yellow", rgb(255, 255, 0), 552, 68, 79},   {"Green", rgb(0, 192, 0), 555, 73, 91},
        {"Blue", rgb(0, 0, 192), 558, 78, 103},      {"Indigo", rgb(128, 128, 255), 561, 83, 115},
        {"Violet", rgb(192, 0, 192), 567, 92, 127},
    };
    // The colours' names end inside the picture, moved left together where
    // the font runs wide; each band ends 5 units before them.
    QStringList names;
    for (const Band& band : Spectrum)
        names << QString::fromLatin1(band.name);
    const int16_t namesX = FitRightEdge(660, WidestText(names, 7, false), 3);
    for (const Band& band : Spectrum)
        label(namesX, band.y2 - 5, QString::fromLatin1(band.name), band.colour, false, 7);
    for (const Band& band : Spectrum)
        DrawLine(0, band.x1, band.y1, -1, namesX - 5, band.y2, band.colour);

    // The 60-degree glass prism and the normal to its left face.
    DrawLineAtAngle(0, 220, 270, 250, 60, White, 0);
    DrawLine(0, 220, 270, 0, 250, 0, White);
    DrawLineAtAngle(0, 470, 270, 250, 120, White, 0);
    arc(345, 55, 35, White, 240, 300);
    label(336, 72, QStringLiteral("60") + Degree, White);
    label(310, 278, QStringLiteral("Glass Prism"), White);
    DrawLineAtAngle(2, 470, 270, 280, 150, Magenta, 0);
    const QPoint normalEnd = tipOf(470, 270, 280, 150);
    PrintTextCentred(normalEnd.x(), normalEnd.y() - 15, QStringLiteral("Normal"), Magenta, 8, 0);

    const Prism ray = prism(Slider1->value());
    const double i = ray.incidence;
    const double r = ray.refracted;
    IncidenceAngle = i;
    RefractiveIndex = 1.5;
    label(180, 370, QStringLiteral("Adjust Incident Angle"), White);

    // In at the left face, bent towards its normal.
    DrawLineAtAngle(0, 283, 161, 150, 150 + i, Yellow, 0);
    arc(283, 161, 35, Yellow, 150, 150 + i + 1);
    DrawLineAtAngle(0, 283, 161, ray.glassRay, 330 + r, Red, 0);
    const QPoint q = tipOf(283, 161, ray.glassRay, 330 + r);
    arc(283, 161, 35, Red, 330, 330 + r);

    // The normal at the exit point and the angle the ray meets it at.
    DrawLineAtAngle(2, q.x(), q.y(), 100, 30, Cyan, 0);
    const QPoint exitNormal = tipOf(q.x(), q.y(), 100, 30);
    PrintTextCentred(exitNormal.x(), exitNormal.y() - 15, QStringLiteral("Normal"), Cyan, 8, 0);
    // Inside the glass the normal ends at the base, clear of the prism's
    // name under it.
    const double toBase = 2 * (270 - q.y()) * TextScaleY;
    DrawLineAtAngle(2, q.x(), q.y(), whole(std::clamp(toBase, 0.0, 100.0)), 210, Cyan, 0);
    arc(q.x(), q.y(), 35, Red, 150 + r, 210);

    if (ray.emerging) {
        // Out into the air, bent away from the normal.
        const double g = 30 - *ray.emerging;
        DrawLineAtAngle(0, q.x(), q.y(), 150, g, Green, -1);
        arc(q.x(), q.y(), 35, Green, g < 0 ? 360 + g : g, 30);
    } else {
        // Beyond the critical angle: reflected back into the glass, down to
        // the base, at the angle it met the face at.
        const double back = 270 - r;
        const double toBase = (270 - q.y()) / std::cos(r * RadiansPerDegree);
        DrawLineAtAngle(0, q.x(), q.y(), whole(toBase), back, Green, -1);
        arc(q.x(), q.y(), 35, Green, 210, back);
        label(q.x() + 15, q.y() + 5, QStringLiteral("Total internal reflection."), Green);
    }
}

// ---- Sub-topic 8: illumination --------------------------------------------------------------------------

void Optics::DrawIllumination()
{
    const Illumination e = illumination(Slider1->value(), Slider2->value(), Slider3->value());
    const double w = e.height;

    // Inverse-square law: the lamp at d above P.
    label(50, 15, QStringLiteral("Inverse-square law"), White, false, 8, 1);
    label(210, 365, QStringLiteral("Vertical d"), White);
    label(35, 365, QStringLiteral("Luminance Intensity (cd)"), White);
    const int16_t patch = whole(w / 2);
    const double lampY = 300 - e.lampRise;
    const int g = Slider2->value();
    DrawLightSource(170, lampY, rgb(g, g, 0));
    // The lamp's intensity in candelas: its unit is the candela, not the lux.
    label(200, whole(lampY), QStringLiteral("Candelas (cd) = ") + decimalText(e.intensity) + QStringLiteral(" cd"),
          Yellow);
    if (g > 5) {
        // The cone starts below the lamp's label.
        const double top = lampY + 45;
        const double spread = patch * 45 / (300 - lampY);
        DrawLine(2, 170 - spread, top, -1, 170 - patch, 300, DarkGrey);
        DrawLine(2, 170 + spread, top, -1, 170 + patch, 300, DarkGrey);
    }
    DrawCircle(-2, 170, 300, patch, rgb(e.patchGrey, e.patchGrey, e.patchGrey), 0, 0, 0.25);
    // The dimension stops 55 units below the lamp.
    DrawVerticalDimension(170, 300, e.lampRise / 2 - 35, Cyan, -1, QStringLiteral("d = ") + lengthText(e.distanceCm), -1,
                          -1);
    label(163, 301, QStringLiteral("EP"), Red);

    // Cosine rule: the lamp above a surface, Q at x to the side.
    label(550, 45, QStringLiteral("Cosine rule"), White, false, 8, 1);
    const double xd = e.offsetDrawn;
    // The hatching leaves a gap for the label of Q.
    const int16_t labelQ = whole(398 + xd);
    DrawLine(0, 400, 220, 0, 200, 0, DarkCyan);
    for (int x0 = 400; x0 <= 600; x0 += 5) {
        if (x0 < labelQ - 2 || x0 > labelQ + 28)
            DrawLine(0, x0, 220, 0, -8, 12, DarkCyan);
    }
    DrawLine(0, 400, 50, 0, 0, 170, Cyan);
    const double slant = std::sqrt(xd * xd + 170 * 170);
    DrawLineAtAngle(0, 400, 50, whole(slant), -e.slantAngle, Magenta, 0);
    const QPoint h = tipOf(400, 50, whole(slant / 2), 5 - e.slantAngle);
    label(h.x(), h.y(), QStringLiteral("h"), Magenta);
    label(390, 130, QStringLiteral("d"), Cyan);
    label(402, 65, Angle, White);
    label(labelQ, 228, QStringLiteral("EQ"), Magenta);
    // Labelled above, clear of the slanted line h.
    DrawLightSource(400, 50, Yellow, true);
    label(420, 285, QStringLiteral("Distance x = ") + lengthText(e.offset * 100), Green);
    DrawHorizontalDimension(400, 245, whole(Slider3->value() / 255.0 * 100), Green, QStringLiteral("x"), -1, -1);

    const QString d2 = QStringLiteral("d") + Squared;
    const QString h2 = QStringLiteral("h") + Squared;
    const QString cosine = QStringLiteral("Cos ") + Angle;
    int16_t x = fraction(320, 350, QStringLiteral("Illuminance EP (lux)"), White, true,
                         QStringLiteral("Luminance Intensity (cd)"), d2);
    label(x + 10, 350, Equals + decimalText(e.underneath) + QStringLiteral(" lx"), White);
    x = fraction(500, 75, QStringLiteral("Illuminance EQ"), White, true, QStringLiteral("cd"), h2);
    label(x + 5, 75, cosine + QStringLiteral(" lx"), White);
    label(580, 110, h2 + QStringLiteral(" = d") + Squared + QStringLiteral(" + x") + Squared, White);
    PrintFractionOverRoot(580, 135, 8, cosine, White, -1, QStringLiteral("d"), h2, 0);
    x = fraction(570, 172, QStringLiteral("EQ"), White, true, QStringLiteral("cd"), h2);
    label(x + 5, 168, Times + QStringLiteral(" ") + cosine, White);
    label(610, 195, Equals + decimalText(e.atOffset) + QStringLiteral(" lx"), White);

    CalculationsPage page(*this, 200);
    // Each step worked from the intensity and the two distances in full,
    // its operands carrying the figures that give its printed result.
    const double intensity = e.intensity;
    const double d = e.distance;
    const double offset = e.offset;
    const double slantSquared = d * d + offset * offset;
    const double cosineOfAngle = d / std::sqrt(slantSquared);
    const worked::Format lux = [](double value) { return decimalText(value) + QStringLiteral(" lx"); };
    const StepTexts under = step({intensity, d}, [](const double* v) { return v[0] / (v[1] * v[1]); },
                                 intensity / (d * d), lux);
    calcFraction(10, 25, QStringLiteral("Illuminance EP (lux)"), true, under.operands[0], under.operands[1] + Squared,
                 under.tail());
    const StepTexts sides = step({d, offset}, [](const double* v) { return v[0] * v[0] + v[1] * v[1]; },
                                 slantSquared, num);
    calcText(10, 55,
             h2 + Equals + sides.operands[0] + Squared + QStringLiteral(" + ") + sides.operands[1] + Squared
                 + sides.tail());
    // cos = d / h, with h the square root of h².
    const StepTexts cosineStep = step({d, slantSquared}, [](const double* v) { return v[0] / std::sqrt(v[1]); },
                                      cosineOfAngle, num);
    PrintFractionOverRoot(10, 85, 8, cosine, CalcColour, -1, cosineStep.operands[0], cosineStep.operands[1], 0);
    calcText(printEnd() + 10, 85, cosineStep.tail());
    // h² and the cosine carried with the figures the step needs.
    const StepTexts atQ = step({intensity, slantSquared, cosineOfAngle},
                               [](const double* v) { return v[0] / v[1] * v[2]; },
                               intensity / slantSquared * cosineOfAngle, lux);
    x = fraction(10, 135, QStringLiteral("EQ"), CalcColour, true, atQ.operands[0], atQ.operands[1]);
    x = calcText(x + 5, 135, Times + QStringLiteral(" ") + atQ.operands[2]);
    calcText(x + 10, 135, atQ.tail());
}

// ---- Sub-topic 9: lenses -------------------------------------------------------------------------------------

void Optics::DrawLenses()
{
    const double v = static_cast<double>(Slider1->value());
    const double most = static_cast<double>(Slider1->max());
    const double u = v / 100;
    label(185, 365, QStringLiteral("Adjust focal length"), White);
    DrawFocalLengthDiagram();

    // A bi-convex lens on its axis with the focal points and twice the
    // focal length either side.
    arc(153, 300, 200, White, 340, 20);
    arc(527, 300, 200, White, 160, 200);
    DrawLine(3, 50, 300, 0, 600, 0, Cyan);
    // The object's rays run above the axis and the image's below it: the
    // marks stand on the other side, clear of them.
    PrintTextCentred(140, 310, QStringLiteral("2f"), Cyan, 8, 0);
    PrintTextCentred(240, 310, QStringLiteral("F2"), Cyan, 8, 0);
    PrintTextCentred(440, 285, QStringLiteral("F1"), Cyan, 8, 0);
    PrintTextCentred(540, 285, QStringLiteral("2f"), Cyan, 8, 0);

    // The object and its inverted image on the central ray: together always
    // 300 long, so the object comes nearer as the image moves away.
    const int16_t objectRay = whole((most - v) * 0.75);
    DrawLineAtAngle(0, 340, 300, objectRay, 170, Yellow, 0);
    const QPoint o = tipOf(340, 300, objectRay, 170);
    DrawLine(0, o.x(), o.y(), -1, o.x(), 300, Red);
    const int16_t imageRay = whole(v * 0.75);
    DrawLineAtAngle(0, 340, 300, imageRay, -10, White, 0);
    const QPoint image = tipOf(340, 300, imageRay, -10);
    DrawLine(0, image.x(), image.y(), -1, image.x(), 300, Green);
    DrawLineAtAngle(0, 340, 300, imageRay, -10, White, 0);
    DrawArrowUp(o.x(), o.y(), Red, 6);
    // The names stand centred on their arrows, or beside the lens where that
    // would put them across its outline (the object's left of it, the
    // image's right), as at the slider's ends.
    const auto nameBesideLens = [](int x, int y, const QString& name, int32_t colour, bool leftOfLens) {
        constexpr int LensLeft = 327;
        constexpr int LensRight = 353;
        constexpr int Gap = 3;
        const int width = MarkupWidth(name, 8, false).value_or(0);
        const int left = x - width / 2;
        if (left + width < LensLeft - Gap || left > LensRight + Gap)
            PrintTextCentred(x, y, name, colour, 8, 0);
        else if (leftOfLens)
            PrintTextRightAligned(LensLeft - Gap, y, name, colour, 8, 0);
        else
            label(LensRight + Gap, y, name, colour);
    };
    nameBesideLens(o.x(), o.y() - 18, QStringLiteral("Object"), Red, true);

    // The ray parallel to the axis, through the lens and on to the image:
    // none where the object stands at the lens.
    const int16_t parallel = whole(std::max(0.0, 340 - o.x() - u * 2.7 - 7));
    if (parallel > 0)
        DrawLineAtAngle(0, o.x(), o.y(), parallel, 0, Cyan, -1);
    const QPoint lensIn = tipOf(o.x(), o.y(), parallel, 0);
    const int16_t inside = whole(u * 4.7 + 16);
    const double insideAngle = -(3 - u) * 3;
    DrawLineAtAngle(0, lensIn.x(), lensIn.y(), inside, insideAngle, Yellow, 0);
    const QPoint lensOut = tipOf(lensIn.x(), lensIn.y(), inside, insideAngle);
    DrawLine(0, lensOut.x(), lensOut.y(), -1, image.x(), image.y(), Magenta);
    DrawArrowDown(image.x(), image.y(), Green, 6);
    nameBesideLens(image.x(), image.y() + 5, QStringLiteral("Image"), Green, false);
}

void Optics::DrawFocalLengthDiagram()
{
    const QPoint focus(340, 100);
    arc(-60, 100, 250, White, 340, 20);
    arc(410, 100, 250, White, 160, 200);
    arc(249, 100, 250, White, 340, 20);
    arc(759, 100, 250, White, 160, 200);
    DrawLine(0, 484, 14, 0, 40, 0, White);
    DrawLine(0, 485, 186, 0, 40, 0, White);
    DrawCommands(175, 220, QStringLiteral("c15 nu25 br165 nu105 br165 u25"));
    DrawHorizontalDimension(175, 220, 81, White, QStringLiteral("focal length lens A"), -1, -1);
    DrawHorizontalDimension(340, 220, 81, White, QStringLiteral("focal length lens B"), -1, -1);
    PrintTextCentred(340, 60, QStringLiteral("Focal point"), Magenta, 8, 0);
    label(190, 20, QStringLiteral("bi-convex lens A"), White);

    // Parallel rays brought together at the focal point by lens A.
    struct Converging {
        int x, y, path, angle;
    };
    static constexpr Converging In[] = {{56, 40, 18, -5},  {52, 60, 25, -4},  {50, 80, 30, -3}, {48, 100, 33, 0},
                                        {50, 120, 30, 3}, {52, 140, 25, 4}, {56, 160, 18, 5}};
    for (const Converging& ray : In) {
        DrawLineAtAngle(0, ray.x, ray.y, 110, 0, Cyan, -1);
        const QPoint lens = tipOf(ray.x, ray.y, 110, 0);
        DrawLineAtAngle(0, lens.x(), lens.y(), ray.path, static_cast<double>(ray.angle), Yellow, 0);
        const QPoint out = tipOf(lens.x(), lens.y(), ray.path, ray.angle);
        DrawLine(0, out.x(), out.y(), -1, focus.x(), focus.y(), Magenta);
    }

    label(370, 20, QStringLiteral("bi-concave lens B"), White);
    // Rays from the focal point spread out by lens B.
    struct Diverging {
        int length, angle, path, pathAngle, outAngle;
    };
    static constexpr Diverging Out[] = {{162, -22, 28, -5, -24}, {159, -15, 20, -3, -14}, {158, -7, 15, -2, -6},
                                        {158, 0, 10, 0, 0},      {158, 7, 15, 2, 6},      {159, 15, 20, 3, 14},
                                        {162, 22, 28, 5, 24}};
    for (const Diverging& ray : Out) {
        DrawLineAtAngle(0, focus.x(), focus.y(), ray.length, static_cast<double>(ray.angle), Magenta, -1);
        const QPoint lens = tipOf(focus.x(), focus.y(), ray.length, ray.angle);
        DrawLineAtAngle(0, lens.x(), lens.y(), ray.path, static_cast<double>(ray.pathAngle), Yellow, 0);
        const QPoint out = tipOf(lens.x(), lens.y(), ray.path, ray.pathAngle);
        // The outer rays end before they leave the figure's band, 4 units
        // from the picture's top.
        const double room = 96 - std::fabs(out.y() - 100.0);
        const double rise = std::fabs(std::sin(ray.outAngle * RadiansPerDegree));
        const int16_t length = rise * 120 > room ? whole(room / rise) : int16_t(120);
        DrawLineAtAngle(0, out.x(), out.y(), length, static_cast<double>(ray.outAngle), Cyan, -1);
    }
}
