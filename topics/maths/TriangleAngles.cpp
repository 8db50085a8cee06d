/*
 * Runs a window of eight geometry sub-topics: it holds the figure or size that each one shows and
 * changes it on a button press or a drag. Opening a sub-topic goes through setDefaults, which
 * resets the shared values, makes a new random figure where one is needed and places the draggable
 * ball. Button presses and drops alter one of those values and finish in results(). The random
 * figures come from rejection loops that draw whole-number sides and angles, scale them to drawing
 * units and retry until the shape is usable. The sub-topic number is the row index in Rows, and
 * the switches here depend on that order.
 */
#include "topics/maths/TriangleAngles.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/ChildPlacement.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "shell/DraggedControls.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int16_t Number = formNumberOf("TriangleAngles");

constexpr ActionCaptions NewAngles = {"New Angles"};
// The order matters: triggerPressed takes index 0 as the growing button and index 1 as the
// shrinking one, here and for the scale buttons.
constexpr ActionCaptions OctagonButtons = {"Maximise", "Minimise"};
constexpr ActionCaptions ScaleButtons = {"Scale UP", "Scale DOWN"};

// Print, copy and notes everywhere; calculations where the drawing writes a
// page; never a graph.
const SubTopicRow<TriangleAngles> Rows[] = {
    {.title = "Triangle Interior Angles.", .lastPair = -1, .triggers = NewAngles},
    {.title = "Congruent Triangles.", .lastPair = -1, .toolbarMask = toolbar::WithoutCalculations,
     .triggers = NewAngles},
    {.title = "Quadrilateral Interior Angles.", .lastPair = -1, .triggers = NewAngles},
    {.title = "Exterior Angles.", .lastPair = -1, .triggers = NewAngles},
    {.title = "Octagonal Angles.", .lastPair = -1, .triggers = OctagonButtons},
    {.title = "Locus or Loci.", .lastPair = -1, .toolbarMask = toolbar::WithoutCalculations},
    {.title = "Enlargement.", .lastPair = -1, .toolbarMask = toolbar::WithoutCalculations, .triggers = ScaleButtons},
    {.title = "Negative Scale Factor.", .lastPair = -1, .triggers = ScaleButtons},
};

// Must equal the position of "Locus or Loci." in Rows, counted from 0; moving a row means changing
// this and the numbers in the switches.
constexpr int LocusSubTopic = 5;
// The octagon's sizes: "Maximise" stops at the largest octagon that stays
// inside the picture, its top vertex 5 units below the top edge (its centre
// stands 125 units down) and its bottom vertex clear of the texts under it.
constexpr int16_t SmallestOctagon = 50;
constexpr int16_t LargestOctagon = 120;
// Fixed height of the ball's top edge in Picture1's units. A drag changes only LocusX, which is
// what holds the ball to a level path.
constexpr double ObjectTop = 105;
// The object is 495 twips square.
constexpr int ObjectPixels = 33;

// A ball in flight: the small picture of the moving object.
QImage objectImage()
{
    QImage image(ObjectPixels, ObjectPixels, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size starts with undefined pixels, so it is filled before anything is
    // drawn. White matches Picture2's back colour, so the square round the ball does not show.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The light centre at (12, 12) lies up and left of the circle's own centre, (16.5, 16.5),
    // which makes the flat disc look round.
    QRadialGradient shade(QPointF(12, 12), 16);
    shade.setColorAt(0, QColor(255, 220, 220));
    shade.setColorAt(1, QColor(200, 0, 0));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(120, 0, 0), 1));
    painter.drawEllipse(QRectF(4, 4, 25, 25));
    return image;
}

double radians(double degrees)
{
    // Also used the other way: dividing an arctangent by radians(1) gives degrees.
    return degrees * static_cast<double>((std::numbers::pi / 180));
}

} // namespace

TriangleAngles::TriangleAngles()
    : SubTopicTableForm(QStringLiteral("TriangleAngles"), Number, QStringLiteral("TRIANGLE ANGLES"))
{
    createTriggers(3);

    Picture2 = new PictureBox(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setPixelSize(ObjectPixels, ObjectPixels);
    // One scale unit per pixel, so objectImage() fits the box exactly when placeObject paints it
    // at 33 by 33 units.
    Picture2->setScale(0, 0, ObjectPixels, ObjectPixels);
    Picture2->setBackColour(Qt::white);
    Picture2->setToolTip(QStringLiteral("Drag the object in the direction of travel."));
    Picture2->hide();
    // The callback receives the dropped control and its position and passes both to dropOnPicture,
    // inside runAsHandler. It captures this, which is sound because the form owns m_drag.
    m_drag = std::make_unique<DraggedControls>(*Picture1, [this](QWidget* control, QPointF at) {
        runAsHandler([&] { dropOnPicture(control, at); });
    });
    m_drag->add(Picture2);
}

// Defined here rather than in the header because m_drag is a unique_ptr to a class the header only
// declares; deleting it needs the full DraggedControls type.
TriangleAngles::~TriangleAngles() = default;

std::span<const SubTopicRow<TriangleAngles>> TriangleAngles::subTopicRows() const
{
    return Rows;
}

// Every set-up starts from the defaults and, on the first four sub-topics,
// a new random figure.  The object of the locus stands where its value
// says.
void TriangleAngles::setDefaults(int subTopic)
{
    OctagonSize = 100;
    LocusX = 300;
    ScaleFactor = 3;
    // Has no effect on sub-topics 4 to 7, which have no random figure. Picture2 must already exist
    // when this method runs, as the next step uses it unchecked.
    makeFigure(subTopic);
    Picture2->setVisible(subTopic == LocusSubTopic);
    // Comes after LocusX is reset, since the ball is placed from that value.
    placeObject();
}

// The object stands at its stored place on the drawing and takes the
// drawing's scale, so that it stays on its path at every window size.
void TriangleAngles::placeObject()
{
    if (!Picture1 || !Picture2)
        return;
    // When the placement reports false, the ball's existing picture is left as it is.
    if (!placeInPicture(*Picture1, *Picture2, QRectF(LocusX, ObjectTop, ObjectPixels, ObjectPixels)))
        return;
    Picture2->cls();
    Picture2->paintImage(objectImage(), QPointF(0, 0), QSizeF(ObjectPixels, ObjectPixels));
}

// Sub-topics 0, 1 and 3 share m_triangle but make it under different rules, so each needs its own
// fresh triangle on opening. Without a random source the previous figure stays.
void TriangleAngles::makeFigure(int subTopic)
{
    platform::RandomSource* random = platform::services().random;
    if (!random)
        return;
    switch (subTopic) {
    case 0: m_triangle = makeTriangle(*random, TriangleKind::Interior); break;
    case 1: m_triangle = makeTriangle(*random, TriangleKind::Congruent); break;
    case 2: m_quadrilateral = makeQuadrilateral(*random); break;
    case 3: m_triangle = makeTriangle(*random, TriangleKind::Exterior); break;
    default: break;
    }
}

void TriangleAngles::triggerPressed(int index)
{
    const int sub = subTopic();
    if (sub == 4) {
        // Steps of 10 held at the limit: from the default 100, three presses give 110, 120 and
        // 120. The sum is an int, hence the explicit min<int> and the cast back.
        if (index == 0)
            OctagonSize = static_cast<int16_t>(std::min<int>(LargestOctagon, OctagonSize + 10));
        else if (index == 1)
            OctagonSize = static_cast<int16_t>(std::max<int>(SmallestOctagon, OctagonSize - 10));
    } else if (sub == 6 || sub == 7) {
        // Both enlargement sub-topics use the same factor, held between 1 and 5, so it never
        // reaches zero or turns negative.
        if (index == 0)
            ScaleFactor = static_cast<int16_t>(std::min(5, ScaleFactor + 1));
        else if (index == 1)
            ScaleFactor = static_cast<int16_t>(std::max(1, ScaleFactor - 1));
    } else if (index == 0) {
        // Reached on sub-topics 0 to 3, and harmlessly on the locus, where makeFigure does
        // nothing.
        makeFigure(sub);
    }
    results();
}

void TriangleAngles::dropOnPicture(QWidget* source, QPointF position)
{
    // A position that is not a number or is infinite would otherwise be stored in LocusX and
    // carried into the placement. Only x is tested because y is never used.
    if (!std::isfinite(position.x()))
        return;
    if (subTopic() == LocusSubTopic && source && source == Picture2) {
        // A drop at (412, 300) puts the ball's left edge at 412 while its top stays at 105.
        LocusX = static_cast<double>(position.x());
        placeObject();
    }
    results();
}

// ---- Random figures ------------------------------------------------------------

TriangleAngles::RandomTriangle TriangleAngles::makeTriangle(platform::RandomSource& random, TriangleKind kind)
{
    RandomTriangle t;
    // About nine attempts in ten give a triangle whose apex does not lie
    // right of the base's right end; the bound only guards the loop.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        // The two sides are whole centimetres, 100 to 299, as their labels
        // read, so the third side and the angles are worked from the sides
        // the student reads.
        random.randomize();
        double s1 = std::floor(random.next() * 200 + 100);
        double s2 = std::floor(random.next() * 200 + 100);
        random.randomize();
        // Whole degrees from 25 to 150. Above 90 the apex lies left of the base's left end and D
        // becomes negative.
        auto a = static_cast<int16_t>(roundHalfEven(random.next() * 125 + 25));
        if (kind == TriangleKind::Exterior && a > 90)
            a = 60;
        // Interior and exterior triangles always have s1 + s2 = 300 units. For congruent ones the
        // angle counts in the divisor too: sides 150 and 130 with a = 40 give k = 1, so the two
        // sides take 280 of the 320.
        const double k = kind == TriangleKind::Congruent ? 320 / (s1 + s2 + a) : 300 / (s1 + s2);
        // Dividing by the stored k gives back the whole number drawn: 150 and 250 give k = 0.75
        // and a side of 112.5, and 112.5 / 0.75 is 150.
        s1 *= k;
        s2 *= k;
        const auto D = static_cast<double>(std::cos(radians(a)) * s2);
        // Rounding could leave a tiny negative difference, whose square root would not be a
        // number; max holds it at 0.
        const auto H = static_cast<double>(std::sqrt(std::max(0.0, static_cast<double>(s2) * s2 - static_cast<double>(D) * D)));
        // Horizontal distance from the apex to the base's right end. With s1 = 200, s2 = 100 and a
        // = 60, k is 1, D is 50, H about 86.6 and run 150, so c comes to 30 and b to 90.
        const double run = s1 - D;
        // An apex straight over the right end stands at 90 degrees there.
        const double c = run == 0 ? 90.0 : roundHalfEven(std::atan(H / run) / radians(1));
        // Taken as the remainder, not measured, so that the three whole-degree angles add up to
        // exactly 180 despite rounding.
        const double b = 180 - (a + c);
        // An apex right of the base's right end makes run and so c negative. With s1 = 100, s2 =
        // 200 and a = 30, run is about -73, c is -54 and the attempt is dropped.
        if (a < 0 || b < 0 || c < 0)
            continue;
        // Filled by position, so the order must follow the members of RandomTriangle; two swapped
        // lengths would still compile.
        t = {s1, s2, std::sqrt(run * run + H * H), k, D, H, a, static_cast<int16_t>(b), static_cast<int16_t>(c)};
        return t;
    }
    // If every attempt fails the caller gets the default triangle: all lengths and angles 0, but k
    // = 1, so dividing by k still works.
    return t;
}

TriangleAngles::Quadrilateral TriangleAngles::makeQuadrilateral(platform::RandomSource& random)
{
    Quadrilateral q;
    // About one attempt in seventeen passes the tests; the bound only guards
    // the loop.
    for (int attempt = 0; attempt < 100000; ++attempt) {
        // Whole centimetres, as the labels read (see makeTriangle).
        random.randomize();
        double s1 = std::floor(random.next() * 200 + 100);
        double s2 = std::floor(random.next() * 200 + 100);
        double s3 = std::floor(random.next() * 200 + 100);
        random.randomize();
        const auto a = static_cast<int16_t>(roundHalfEven(random.next() * 90 + 60));
        random.randomize();
        const auto b = static_cast<int16_t>(roundHalfEven(random.next() * 145 + 60));
        // The three drawn sides always total 400 units; the fourth follows from where P3 ends up.
        const double k = 400 / (s1 + s2 + s3);
        s1 *= k;
        s2 *= k;
        s3 *= k;
        // Both angles start at 60 or more, so after this test they lie between 60 and 90 and t
        // below lies between -60 and 0.
        if (a > 90 || b > 90)
            continue;
        const auto D1 = static_cast<double>(std::cos(radians(a)) * s2);
        const double H1 = std::sqrt(std::max(0.0, s2 * s2 - D1 * D1));
        // The third side leaves P2 level or sloping down to the right.
        const int t = a + b - 180;
        const auto V3 = static_cast<double>(std::sin(radians(t)) * s3);
        const double W3 = std::sqrt(std::max(0.0, s3 * s3 - V3 * V3));
        // y grows downwards from the top, with the base at 220. V3 is zero or negative here, so
        // subtracting it puts P3 level with P2 or lower.
        const double p3y = 220 - H1 - V3;
        const double h3 = H1 - std::fabs(V3);
        // P3 must stand above the base line.
        if (p3y > 220 || h3 <= 0)
            continue;
        // Negative when P4 lies left of P3; the arctangent is then negative too and d comes out
        // above 90.
        const double w4 = s1 - (W3 + D1);
        const double d = roundHalfEven(90 - std::atan(w4 / h3) / radians(1));
        // Equals 360 - a - b - d, so the four angles always total 360. With sides 200, 100 and
        // 100, a = 90 and b = 80, t is -10, d rounds to 39 and c is 151.
        const double c = roundHalfEven(180 - (d + t));
        // Drops figures whose corner at P3 is nearly straight or bends inwards: the same sides
        // with a = 90 and b = 60 give d = 24 and c = 186.
        if (c > 170)
            continue;
        // Positional again: the order must match the members of Quadrilateral.
        q = {s1, s2, s3, std::sqrt(w4 * w4 + h3 * h3), k, D1, H1, V3, W3, h3, w4,
             a, b, static_cast<int16_t>(c), static_cast<int16_t>(d)};
        return q;
    }
    return q;
}

// ---- Notes ----------------------------------------------------------------------

QStringList TriangleAngles::notes(int subTopic) const
{
    const QString deg = QStringLiteral("\u00B0");
    switch (subTopic) {
    case 0:
        // Each list entry is one note. Pieces joined by + or standing side by side belong to the
        // same note; a comma starts the next.
        return {
            QStringLiteral("A triangle is a polygon with three sides."),
            QStringLiteral("Its three internal angles always add up to 180") + deg
                + QStringLiteral(", so when two angles are known the third is 180 less the sum of the other two."),
            QStringLiteral("In electronics, the compound angles of AC phasors are understood by breaking the phasor "
                           "drawing into right-angled triangles, whose internal angles still add up to 180")
                + deg + QStringLiteral("."),
            QStringLiteral("The sides of such a triangle represent voltage or current amplitudes, and its angles "
                           "their relative phase."),
        };
    case 1:
        return {
            QStringLiteral("Congruent means consistent: the same as."),
            QStringLiteral("Two congruent triangles have the same size and shape. They are shown here on a common "
                           "base line, one the mirror image of the other, but either may be turned or moved and the "
                           "two remain congruent."),
            QStringLiteral("Identical triangles drawn from circuit calculations mean equal voltages, currents and "
                           "phase angles."),
        };
    case 2:
        return {
            QStringLiteral("A quadrilateral is a shape with four sides."),
            QStringLiteral("Its angles are each 90") + deg
                + QStringLiteral(" only for a square or a rectangle, but they always add up to 360") + deg
                + QStringLiteral(": the fourth angle is 360 less the sum of the other three."),
            QStringLiteral("The cross-section of a slider track used in a resistivity calculation is a "
                           "quadrilateral; its area is found by breaking it into squares and right-angled "
                           "triangles."),
            QStringLiteral("The areas of the parts are then added to give the total cross-sectional area."),
        };
    case 3:
        return {
            QStringLiteral("Exterior angles are measured by extending the sides of the triangle beyond its "
                           "corners."),
            QStringLiteral("Each exterior angle is 180") + deg
                + QStringLiteral(" less the internal angle beside it, so the three exterior angles add up to 360")
                + deg + QStringLiteral("."),
        };
    case 4:
        return {
            QStringLiteral("An octagon is a figure with eight sides."),
            QStringLiteral("In a regular octagon the sides are equal and the angles do not depend on its size. It is "
                           "made of eight equal triangles meeting at the centre, so its area is eight times the area "
                           "of one triangle."),
        };
    case 5:
        return {
            QStringLiteral("A locus is the path traced by a moving object; here it moves between two fixed points, A "
                           "and B."),
            QStringLiteral("At any point of its path the object is equally far from A and from B: the locus is the "
                           "perpendicular bisector of the line joining them."),
        };
    // "Not shown" holds because triggerPressed never lets ScaleFactor fall below 1; change that
    // limit and this text must change too.
    case 6:
        return {
            QStringLiteral("Enlargement or reduction applies the same scale factor to every measurement of the "
                           "object."),
            QStringLiteral("The result is called the image. A scale factor greater than one enlarges the object; one "
                           "below one (not shown) reduces it."),
        };
    // The minus sign is not stored in ScaleFactor, which stays between 1 and 5 on this sub-topic
    // as well.
    case 7:
        return {
            QStringLiteral("A negative scale factor turns the image upside down about the centre of enlargement, "
                           "which lies between the object and the image."),
            QStringLiteral("The scale factor is the distance d2 divided by the distance d1, or any measurement of "
                           "the image divided by the same measurement of the object."),
        };
    // A number outside 0 to 7 gives an empty list.
    default: return {};
    }
}
