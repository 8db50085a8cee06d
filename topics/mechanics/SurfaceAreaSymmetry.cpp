/*
 * Supplies the rules, arithmetic and notes behind a window with six pictures, and sends each
 * drawing request to the right routine. Value buttons write straight into the window's own
 * diameter and slant height, which the cone and the sphere share and which each set-up resets. The
 * cone and sphere routines then pass the window itself to the static work-out functions, which
 * read only those values and return a fresh result. A result therefore depends on nothing left
 * over from an earlier drawing. The four symmetry pictures take no values and go straight to fixed
 * drawings.
 */
#include "topics/mechanics/SurfaceAreaSymmetry.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/Mensuration.h"
#include "library/SingleSteps.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueButtons.h"
#include "shell/ValueEntry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Looked up at compile time from the same name that the constructor passes as text, so the two
// spellings must stay in step.
constexpr int16_t Number = formNumberOf("SurfaceAreaSymmetry");

// The vertical scale of the pyramid and cube pictures.
constexpr double SolidsScaleY = 1.12;

// The values double as positions in Rows below: adding or moving a sub-topic means changing both,
// along with the switches on these names.
enum SubTopic { ConeArea, SphereArea, LinesOfSymmetry, PlanesOfSymmetry, Pyramid, Cube };

using namespace valueKinds;
using Button = ValueButton<SurfaceAreaSymmetry>;

// A cone's slant height runs from the rim of its base to the apex, so it is
// never shorter than the base's radius: a shorter one leaves no cone to
// draw or to work out (its sector would pass 360 degrees).
double baseRadius(const SurfaceAreaSymmetry& w)
{
    return static_cast<double>(w.Diameter) / 2;
}

double twiceSlant(const SurfaceAreaSymmetry& w)
{
    return static_cast<double>(w.SlantHeight) * 2;
}

// This limit and the next state one rule, diameter no more than twice the slant, from either side,
// so it applies whichever value is entered. With the default diameter of 75 the slant's bound is
// 37.5; with the default slant of 100 the diameter's bound is 200. At the bound itself the sector
// is a full circle of 360 degrees.
constexpr auto slantAtLeastRadius =
    keepWithin<SurfaceAreaSymmetry, &SurfaceAreaSymmetry::SlantHeight, Limit::AtLeast, baseRadius>;
constexpr auto diameterAtMostTwiceSlant =
    keepWithin<SurfaceAreaSymmetry, &SurfaceAreaSymmetry::Diameter, Limit::AtMost, twiceSlant>;

// Lengths are taken as their magnitudes.
const Button ConeButtons[] = {
    {"Slant height", &SurfaceAreaSymmetry::SlantHeight, &Length, {}, Entry::Magnitude, slantAtLeastRadius},
    {"Diameter", &SurfaceAreaSymmetry::Diameter, &Length, {}, Entry::Magnitude, diameterAtMostTwiceSlant}};
// The sphere has no slant height, so its diameter carries no limit, although it is the same member
// that the cone uses.
const Button SphereButtons[] = {{"Diameter", &SurfaceAreaSymmetry::Diameter, &Length, {}, Entry::Magnitude}};

const SubTopicRow<SurfaceAreaSymmetry> Rows[] = {
    {.title = "Surface Area of a Cone.", .buttons = ConeButtons, .triggers = {"Equation Editor"}},
    {.title = "Sphere Surface Area.", .buttons = SphereButtons, .triggers = {"Equation Editor"}},
    {.title = "Lines of Symmetry.", .toolbarMask = toolbar::WithoutCalculations},
    {.title = "Planes of Symmetry.", .toolbarMask = toolbar::WithoutCalculations},
    {.title = "Pyramid.", .toolbarMask = toolbar::WithoutCalculations},
    {.title = "Cube.", .toolbarMask = toolbar::WithoutCalculations},
};

} // namespace

SurfaceAreaSymmetry::SurfaceAreaSymmetry()
    : ValueButtonForm(QStringLiteral("SurfaceAreaSymmetry"), Number, QStringLiteral("SURFACE AREA and SYMMETRY"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<SurfaceAreaSymmetry>> SurfaceAreaSymmetry::subTopicRows() const
{
    // The returned span only points at the rows, which is sound because the array has static
    // storage and outlives every window.
    return Rows;
}

void SurfaceAreaSymmetry::setDefaults(int subTopic)
{
    // The cast assigns only the SurfaceValues base, restoring 75 and 100 while the rest of the
    // form keeps its state.
    static_cast<SurfaceValues&>(*this) = SurfaceValues{};
    // The symmetry pictures take no values: no value panel.
    Panel3D1->setVisible(subTopic == ConeArea || subTopic == SphereArea);
}

int16_t SurfaceAreaSymmetry::drawingOffset(int subTopic) const
{
    // The condition groups as (Pyramid or Cube) ? 0 : 75. Those two pictures place nothing left of
    // x = 20, whereas the cone and sphere print text as far left as -60.
    return subTopic == Pyramid || subTopic == Cube ? 0 : 75;
}

void SurfaceAreaSymmetry::triggerPressed(int /*index*/)
{
    // The index can be ignored because no row has more than one trigger. If no window comes back,
    // the press does nothing.
    if (Form* editor = shell::showWindow(QStringLiteral("EquationEditor")))
        editor->bringToFront();
}

void SurfaceAreaSymmetry::drawSubTopic(int subTopic)
{
    setCaption(subTopicCaption());
    switch (subTopic) {
    case ConeArea: DrawConeSurfaceArea(); break;
    case SphereArea: DrawSphereSurfaceArea(); break;
    case LinesOfSymmetry: DrawLinesOfSymmetry(); break;
    case PlanesOfSymmetry: DrawPlanesOfSymmetry(); break;
    case Pyramid:
    case Cube:
        // The rows of solids and their texts reach further down than the
        // drawing area's 420 units at the window's scale of 1.28: drawn a
        // little flatter, the lowest box and the last text line stay inside.
        TextScaleY = SolidsScaleY;
        subTopic == Pyramid ? DrawPyramidSymmetry() : DrawCubeSymmetry();
        // TextScaleY is shared drawing state, so the usual scale goes back as soon as the solids
        // are drawn; otherwise the flatter one would carry over into later drawing.
        TextScaleY = 1.28;
        break;
    default: break;
    }
}

// ---- What the surface-area sub-topics work out ---------------------------------------

SurfaceAreaSymmetry::Cone SurfaceAreaSymmetry::cone(const SurfaceValues& v)
{
    using mensuration::Pi;
    Cone r;
    r.radius = v.Diameter / 2;
    const double radius = r.radius;
    // The sector's share of a full circle is radius over slant: 37.5 / 100 × 360 = 135 degrees for
    // the defaults.
    r.sectorAngle = quotientResult(radius, v.SlantHeight);
    // A failed quotient is left as it is, so that its failure can still be shown in place of the
    // angle.
    if (r.sectorAngle)
        r.sectorAngle = singleResult(static_cast<double>(*r.sectorAngle) * 360);
    r.curved = singleResult(Pi * radius * v.SlantHeight);
    r.base = singleResult(radius * radius * Pi);
    // The total needs both parts. The base is tested first, so its failure is the one passed on
    // when both have failed.
    r.total = !r.base ? failedWith(r.base)
              : !r.curved ? failedWith(r.curved)
                          : singleResult(static_cast<double>(*r.base) + *r.curved);
    // Scales radius and slant together so that they add up to 150: the defaults give 150 / 137.5,
    // about 1.09, hence 40.9 and 109.1. When the quotient has no value, k is 0 and the drawn cone
    // shrinks to a point.
    const double k = quotientStep(150, std::fabs(radius) + std::fabs(static_cast<double>(v.SlantHeight))).value_or(0.0);
    r.drawnRadius = r.radius * k;
    r.drawnSlant = k * v.SlantHeight;
    // The sector turns counter-clockwise from its right-hand radius; how
    // far it reaches up, down and left of its centre (in radii) sets its
    // radius and how high its centre stands, so that it stays between the
    // example line above it and the texts below it, and right of "Shape of
    // cone" (85 units left of the centre at most).
    const double turn = r.sectorAngle ? std::clamp(static_cast<double>(*r.sectorAngle), 0.0, 360.0) : 0.0;
    const double sine = std::sin(turn * RadiansPerDegree);
    const double cosine = std::cos(turn * RadiansPerDegree);
    // Each reach grows with the turn until the arc passes that side of the circle, then stays at
    // 1. A turn of 60 degrees reaches 0.87 up and nothing down or left; 120 reaches 1 up and 0.5
    // left; 210 reaches 1 up, 0.5 down and 1 left.
    const double up = turn >= 90 ? 1 : sine;
    const double down = turn >= 270 ? 1 : turn > 180 ? -sine : 0;
    const double left = turn >= 180 ? 1 : turn > 90 ? -cosine : 0;
    const std::optional<double> reach = mensuration::scaleWithin({{110, up + down}, {85, left}});
    // The sector never gets longer than the cone's drawn slant, so it shrinks to fit but is not
    // enlarged. Without a reach to fit, the drawn slant is used.
    r.sectorRadius = reach ? std::min(r.drawnSlant, *reach) : r.drawnSlant;
    // Lifting the centre by the downward reach keeps the lowest point at 135 for every angle. A
    // sector of radius 55 turning 270 degrees has its centre at 80 and its bottom at 135.
    r.sectorY = static_cast<double>(135 - r.sectorRadius * down);
    r.sectorBottom = static_cast<double>(r.sectorY + r.sectorRadius * down);
    return r;
}

SurfaceAreaSymmetry::Sphere SurfaceAreaSymmetry::sphere(const SurfaceValues& v)
{
    Sphere r;
    r.radius = v.Diameter / 2;
    // The casts keep the whole product in double until singleResult takes it. A diameter of 75
    // gives 37.5² × 4 × pi, or 1406.25 × 4 × pi.
    r.area = singleResult(static_cast<double>(r.radius) * r.radius * (4 * static_cast<double>(mensuration::Pi)));
    return r;
}

// ---- Notes -----------------------------------------------------------------------

QStringList SurfaceAreaSymmetry::notes(int subTopic) const
{
    // Each sub-topic returns four entries, padded with empty strings where it has fewer notes; an
    // unknown sub-topic returns an empty list.
    switch (subTopic) {
    case ConeArea:
        return {
            QStringLiteral("A cone is a solid with a circular base whose side tapers evenly to a point, the vertex "
                           "or apex. Its height is the vertical line from the centre of the base to the apex; its "
                           "slant height is the length of the side, from the edge of the base to the apex."),
            QStringLiteral("A cone slit up its side and laid out flat forms the sector of a circle: the radius of "
                           "that circle is the slant height, and the length of its arc is the circumference of the "
                           "base."),
            QStringLiteral("The total surface area is the area of the sector (the curved surface) plus the area of "
                           "the base. To draw the sector you need its angle, written with the letter \u00F8, which "
                           "the formulae shown give from the radius and the slant height."),
            QString(),
        };
    case SphereArea:
        return {
            QStringLiteral("A sphere is a solid with one curved surface, every point of which is the same distance "
                           "from its centre. A ball bearing is an engineering example."),
            QStringLiteral("Its surface area is found with the formula shown: 4 \u00D7 pi \u00D7 r\u00B2, four times "
                           "the area of a circle of the same radius."),
            QStringLiteral("The net of a sphere is hard to produce, so one practical way to measure its surface is "
                           "to coat it, for instance with paint, and measure how much coating it took."),
            QString(),
        };
    case LinesOfSymmetry:
        return {
            QStringLiteral("A line of symmetry lies where one half of an object is exactly mirrored in the other "
                           "half. An object can have more than one line of symmetry: horizontal, vertical, "
                           "diagonal or at any angle."),
            QStringLiteral("A circle and a square are typical examples: a circle is symmetrical about every "
                           "diameter, a square about four lines."),
            QString(),
            QString(),
        };
    case PlanesOfSymmetry:
        return {
            QStringLiteral("The halves A and B of the object are symmetrical. The surface along which it is cut is "
                           "the 'plane of symmetry', which occurs when a three-dimensional object can be cut into "
                           "two halves, each the mirror image of the other."),
            QStringLiteral("Some objects have many planes of symmetry, depending on how they are viewed and cut."),
            QString(),
            QString(),
        };
    case Pyramid:
        return {
            QStringLiteral("The pyramid shows more than one plane of symmetry: each cut shown gives two identical "
                           "objects."),
            QStringLiteral("Questions: how many faces, corners and edges does a pyramid have? Do all its faces have "
                           "the same shape? What shape are its sides, and what shape is its base?"),
            QString(),
            QString(),
        };
    case Cube:
        return {
            QStringLiteral("Each cut through the cube also gives two objects of identical size and shape. Are there "
                           "other planes of symmetry?"),
            QStringLiteral("Questions: how many faces, corners and edges does a cube have? Do all its faces have "
                           "the same shape? What shape is each face?"),
            QString(),
            QString(),
        };
    default: return {};
    }
}
