#include "topics/mechanics/AreaOccupied.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueButtons.h"
#include "shell/ValueEntry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int16_t Number = formNumberOf("AreaOccupied");

// Pi in full, as the worked pages name it.
constexpr double Pi = std::numbers::pi;

// Radians per degree as the area window converts its angles.
constexpr double Radians = (std::numbers::pi / 180);
constexpr double Degrees = 1 / Radians;

enum SubTopic { ParallelogramArea, TrapeziumArea, TriangleArea, AnnulusArea, CylinderArea, PyramidNetArea };

using namespace valueKinds;
using Button = ValueButton<AreaOccupied>;

// The annulus's ring never turns inside out: the outer radius is at least
// the inner one, and the inner at most the outer one.
constexpr auto outerAtLeastInner = keepAtLeast<AreaOccupied, &AreaOccupied::OuterRadius, &AreaOccupied::InnerRadius>;
constexpr auto innerAtMostOuter = keepAtMost<AreaOccupied, &AreaOccupied::InnerRadius, &AreaOccupied::OuterRadius>;

const Button ParallelogramButtons[] = {{"base", &AreaOccupied::BaseLength, &Length},
                                {"slant height", &AreaOccupied::SideLength, &Length},
                                {"angle a", &AreaOccupied::AngleA, &PositiveAngle, {atMost(90), atLeast(30)}}};
const Button TrapeziumButtons[] = {{"base", &AreaOccupied::BaseLength, &Length},
                            {"height", &AreaOccupied::FigureHeight, &Length},
                            {"top", &AreaOccupied::TopLength, &Length},
                            {"angle a", &AreaOccupied::AngleA, &PositiveAngle, {atLeast(30), atMost(170)}}};
const Button TriangleButtons[] = {{"base", &AreaOccupied::BaseLength, &Length},
                           {"side 1.", &AreaOccupied::SideLength, &Length},
                           {"angle \u00F8", &AreaOccupied::AngleA, &PositiveAngle, {atMost(90)}}};
const Button AnnulusButtons[] = {
    {"radius Ra", &AreaOccupied::OuterRadius, &Length, {}, Entry::AsTyped, outerAtLeastInner},
    {"radius Rb", &AreaOccupied::InnerRadius, &Length, {}, Entry::AsTyped, innerAtMostOuter}};
const Button CylinderButtons[] = {{"radius", &AreaOccupied::CylinderRadius, &Length},
                           {"length", &AreaOccupied::CylinderLength, &Length}};
const Button PyramidButtons[] = {{"base side", &AreaOccupied::BaseLength, &Length},
                          {"height", &AreaOccupied::FigureHeight, &Length}};

const SubTopicRow<AreaOccupied> Rows[] = {
    {.title = "Parallelogram Area.", .buttons = ParallelogramButtons, .triggers = {"Equation Editor"}},
    {.title = "Trapezium Area.", .buttons = TrapeziumButtons, .triggers = {"Equation Editor"}},
    {.title = "Triangle Area.", .buttons = TriangleButtons, .triggers = {"Equation Editor"}},
    {.title = "Annulus Area.", .buttons = AnnulusButtons, .triggers = {"Equation Editor"}},
    {.title = "Cylinder Surface Area.", .buttons = CylinderButtons, .triggers = {"Equation Editor"}},
    {.title = "Pyramid Net and Surface Area.", .buttons = PyramidButtons, .triggers = {"Equation Editor"}},
};

// The largest radius the cylinder is drawn with, in drawing units.
constexpr double MaxDrawnCylinderRadius = 72;

// An angle (degrees) through the sine, as the window works its heights.
WorkedResult sineOf(double length, double degrees)
{
    return singleResult(static_cast<double>(length) * std::sin(degrees * Radians));
}

// The largest whole number not above x, as a single.
double wholeBelow(double x)
{
    return static_cast<double>(std::floor(x));
}

} // namespace

AreaOccupied::AreaOccupied()
    : ValueButtonForm(QStringLiteral("AreaOccupied"), Number, QStringLiteral("AREA"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<AreaOccupied>> AreaOccupied::subTopicRows() const
{
    return Rows;
}

void AreaOccupied::setDefaults(int subTopic)
{
    static_cast<AreaValues&>(*this) = AreaValues{};
    if (subTopic == PyramidNetArea)
        FigureHeight = 43;
}

int16_t AreaOccupied::drawingOffset(int /*subTopic*/) const
{
    return 0;
}

void AreaOccupied::triggerPressed(int /*index*/)
{
    if (Form* editor = shell::showWindow(QStringLiteral("EquationEditor")))
        editor->bringToFront();
}

void AreaOccupied::drawSubTopic(int subTopic)
{
    TextScaleY = 1;
    setCaption(subTopicCaption());
    switch (subTopic) {
    case ParallelogramArea: DrawParallelogramArea(); break;
    case TrapeziumArea: DrawTrapeziumArea(); break;
    case TriangleArea: DrawTriangleArea(); break;
    case AnnulusArea: DrawAnnulusArea(); break;
    case CylinderArea: DrawCylinderSurfaceArea(); break;
    case PyramidNetArea: DrawPyramidNet(); break;
    default: break;
    }
    TextScaleY = 1;
}

// ---- What each sub-topic works out --------------------------------------------

AreaOccupied::Parallelogram AreaOccupied::parallelogram(const AreaValues& v)
{
    Parallelogram r;
    const double a = v.AngleA * Radians;
    r.height = sineOf(v.SideLength, v.AngleA);
    r.area = r.height ? productResult(*r.height, v.BaseLength) : failedWith(r.height);
    // The slant side again from the height, then the drawing fits the base
    // and the slant side's run and rise into 400 units, the rise into the
    // 140 units that keep the top corner's arc below the example, and base
    // and run into the 430 right of the corner at x 250.
    const double slant = r.height ? *r.height / std::sin(a) : 0.0;
    const double run = slant * std::cos(a);
    const double rise = std::sqrt(std::max(0.0, slant * slant - run * run));
    const double base = v.BaseLength;
    const double k =
        mensuration::scaleWithin({{400, base + run + rise}, {140, rise}, {430, base + run}}).value_or(0.0);
    r.drawnBase = k * v.BaseLength;
    const double side = k * slant;
    r.dx = static_cast<double>(side * std::cos(a));
    r.dy = static_cast<double>(std::sqrt(std::max(0.0, side * side - static_cast<double>(r.dx) * r.dx)));
    // Angle b of the drawn side, cut to a whole degree; a side without
    // rise leaves it 0.
    if (r.dy != 0)
        r.angleB = wholeBelow(90 - std::atan(-r.dx / static_cast<double>(r.dy)) * Degrees);
    r.angleA = 180 - r.angleB;
    return r;
}

AreaOccupied::Trapezium AreaOccupied::trapezium(const AreaValues& v)
{
    Trapezium r;
    r.area = singleResult((static_cast<double>(v.BaseLength) + v.TopLength) * 0.5 * v.FigureHeight);
    // Across, the figure runs from the leftmost of the base's start and the
    // top's start to the furthest of their ends: a flat angle a (30 or up to
    // 170 degrees) sets the top far out.  It fits 255 units across, so that
    // the marks of its right-hand angles end short of the example at x 530,
    // and 165 up, so that the top corners' angle marks (25 round them) end
    // below the area printed above the figure; the base starts `shift` units
    // right of the anchor, so that a top leaning out left starts at the anchor.
    const double a = v.AngleA * Radians;
    const double h = v.FigureHeight;
    const double run = std::sin(a) != 0 ? h * std::cos(a) / std::sin(a) : 0.0;
    const double left = std::min(0.0, run);
    const double right = std::max(static_cast<double>(v.BaseLength), run + v.TopLength);
    const double k = mensuration::scaleWithin({{450, static_cast<double>(v.BaseLength) + v.TopLength + h},
                                              {255, right - left},
                                              {165, h}})
                        .value_or(0.0);
    r.shift = static_cast<double>(-k * left);
    r.drawnBase = k * v.BaseLength;
    r.drawnHeight = k * v.FigureHeight;
    r.drawnTop = k * v.TopLength;
    const double side = r.drawnHeight / std::sin(a);
    r.dx = static_cast<double>(side * std::cos(a));
    r.dy = static_cast<double>(std::sqrt(std::max(0.0, side * side - static_cast<double>(r.dx) * r.dx)));
    // The right side joins the top's end to the base's end: its angles are
    // worked from the lengths and angle a as typed, in full (a student reads
    // them), not from the drawn figure.
    const double overhang = static_cast<double>(v.BaseLength) - v.TopLength - run;
    if (h != 0)
        r.angleD = std::atan2(h, overhang) * Degrees;
    r.angleC = 180 - r.angleD;
    return r;
}

AreaOccupied::Triangle AreaOccupied::triangle(const AreaValues& v)
{
    Triangle r;
    r.height = sineOf(v.SideLength, v.AngleA);
    r.area = r.height ? singleResult(static_cast<double>(v.BaseLength) * *r.height / 2) : failedWith(r.height);
    // The base, or the apex where side 1 leans out past it, within 250
    // units across; the apex at most 160 units up, below the example.
    const double a = v.AngleA * Radians;
    const double run = static_cast<double>(v.SideLength) * std::cos(a);
    const double rise = static_cast<double>(v.SideLength) * std::sin(a);
    const double k = mensuration::scaleWithin({{250, std::max(std::fabs(static_cast<double>(v.BaseLength)), std::fabs(run))}, {160, rise}})
                        .value_or(0.0);
    r.drawnBase = k * v.BaseLength;
    r.drawnSide = k * v.SideLength;
    return r;
}

AreaOccupied::Annulus AreaOccupied::annulus(const AreaValues& v)
{
    Annulus r;
    r.withinA = singleResult(static_cast<double>(v.OuterRadius) * v.OuterRadius * Pi);
    r.withinB = singleResult(static_cast<double>(v.InnerRadius) * v.InnerRadius * Pi);
    r.ring = !r.withinA ? failedWith(r.withinA)
             : !r.withinB ? failedWith(r.withinB)
                          : singleResult(static_cast<double>(*r.withinA) - *r.withinB);
    // The outer circle at most 115 units round its centre, clear of the
    // picture's edge and of the results beside it.
    const double k = mensuration::scaleWithin({{150, std::fabs(v.OuterRadius) + std::fabs(static_cast<double>(v.InnerRadius))},
                                              {115, v.OuterRadius}})
                        .value_or(0.0);
    r.drawnOuter = k * v.OuterRadius;
    r.drawnInner = k * v.InnerRadius;
    return r;
}

AreaOccupied::Cylinder AreaOccupied::cylinder(const AreaValues& v)
{
    Cylinder r;
    r.end = singleResult(static_cast<double>(v.CylinderRadius) * v.CylinderRadius * Pi);
    r.curved = singleResult(static_cast<double>(v.CylinderRadius) * (2 * Pi) * v.CylinderLength);
    r.total = !r.end ? failedWith(r.end)
              : !r.curved ? failedWith(r.curved)
                          : singleResult(static_cast<double>(*r.end) * 2 + *r.curved);
    // Radius and length share 150 units; the radius is held to 72, so that
    // the base's ellipse (half as high as wide) ends above the texts under
    // the figure and left of the example however flat the cylinder is.
    const double k = mensuration::scaleWithin(
                        {{150, std::fabs(v.CylinderRadius) + std::fabs(static_cast<double>(v.CylinderLength))},
                         {MaxDrawnCylinderRadius, v.CylinderRadius}})
                        .value_or(0.0);
    r.drawnRadius = k * v.CylinderRadius;
    r.drawnLength = k * v.CylinderLength;
    return r;
}

AreaOccupied::PyramidNet AreaOccupied::pyramidNet(const AreaValues& v)
{
    PyramidNet r;
    const double b = v.BaseLength;
    r.base = singleResult(b * b);
    r.triangle = singleResult(b / 2 * v.FigureHeight);
    // The surface in full: rounded only where it is shown, never taken back
    // from a display (12349.996cm² rounded to 12350.00 would show 1.24m²).
    r.surface = singleResult(b * b + (b / 2 * v.FigureHeight) * 4);
    // The net spans the base side and a triangle either side of it, across
    // and down: at most 300 units, round its centre.
    const double h = std::fabs(static_cast<double>(v.FigureHeight));
    const double k = mensuration::scaleWithin({{200, std::fabs(b) + h}, {300, std::fabs(b) + 2 * h}}).value_or(0.0);
    r.drawnSide = k * v.BaseLength;
    r.drawnHeight = k * v.FigureHeight;
    return r;
}

// ---- Notes -----------------------------------------------------------------------

QStringList AreaOccupied::notes(int subTopic) const
{
    switch (subTopic) {
    case ParallelogramArea:
        return {
            QStringLiteral("A parallelogram is a four-sided polygon whose opposite sides are parallel. The figures "
                           "drawn below it (the square, the rectangle, the rhombus and the rhomboid) are all "
                           "parallelograms known by other names."),
            QStringLiteral("The perimeter of a parallelogram is the distance around its edge: perimeter = (base "
                           "length + slant height) \u00D7 2."),
            QStringLiteral("The area is the base multiplied by the vertical height, not by the slant height. The "
                           "vertical height is found from angle a (height = Sin(a) \u00D7 slant height), or by "
                           "Pythagoras' theorem when the slant height and the overhang of the top are known."),
            QStringLiteral("Cutting the triangle off one end and moving it to the other end turns the "
                           "parallelogram into a rectangle of the same base and height, so the triangles outside "
                           "the parallelogram can be ignored."),
        };
    case TrapeziumArea:
        return {
            QStringLiteral("A trapezium (called a trapezoid in America) is a quadrilateral with one pair of "
                           "parallel sides. Its area is found by adding the top to the base and multiplying by 0.5 "
                           "(or dividing by two), which gives the mean width, and then multiplying by the height."),
            QStringLiteral("The area is then worked as that of a rectangle of the mean width and the same height. "
                           "The angles do not matter for the area; they are needed only to find an unknown side "
                           "with the trigonometric ratios."),
            QStringLiteral("The perimeter is the sum of the lengths of the four sides."),
            QString(),
        };
    case TriangleArea:
        return {
            QStringLiteral("A triangle is a polygon with three sides."),
            QStringLiteral("Triangles are named by their sides and angles: right-angled (one angle of 90\u00B0), "
                           "isosceles (two equal sides and two equal angles), equilateral (three equal sides and "
                           "three equal angles), acute-angled (all angles under 90\u00B0), obtuse-angled (one angle "
                           "over 90\u00B0) and scalene (no sides or angles equal)."),
            QStringLiteral("The area of a triangle is exactly half the area of a rectangle with the same base and "
                           "height: area = (base \u00D7 height) / 2. The angles are unimportant once the height is "
                           "known."),
            QStringLiteral("The figure draws the triangle inside such a rectangle. The perimeter of the triangle "
                           "is the sum of its three sides."),
        };
    case AnnulusArea:
        return {
            QStringLiteral("An annulus is a ring: the flat shape between two concentric circles, such as the "
                           "cross-section of a pipe, a tube or a cable's insulation."),
            QStringLiteral("Its area is the area of the outside circle minus the area of the hole: "
                           "area = (pi \u00D7 Ra\u00B2) - (pi \u00D7 Rb\u00B2)."),
            QString(),
            QString(),
        };
    case CylinderArea:
        return {
            QStringLiteral("A cylinder is a solid with a curved surface and two equal circular bases (ends). Its "
                           "height, or length, is the distance between the two ends."),
            QStringLiteral("Cut along its length and laid flat, the curved surface becomes a rectangle: its width "
                           "is the circumference of an end (2 \u00D7 pi \u00D7 r) and its height the length of the "
                           "cylinder."),
            QStringLiteral("The total surface area is the area of that rectangle plus 2 \u00D7 the area of one end "
                           "(pi \u00D7 r\u00B2)."),
            QString(),
        };
    case PyramidNetArea:
        return {
            QStringLiteral("A net is a flat shape that folds up into a solid. The net of a square pyramid is its "
                           "square base with four isosceles triangles folded out from its sides."),
            QStringLiteral("The surface area of the pyramid is 4 \u00D7 the area of one isosceles side triangle "
                           "plus the area of the base."),
            QString(),
            QString(),
        };
    default: return {};
    }
}
