#include "topics/maths/TriangleRatios.h"
#include "topics/maths/TypedTexts.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/Mensuration.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedRows.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <QPointF>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

using namespace worked;

namespace {

const QString Phi = QStringLiteral("\u00F8");
const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral("\u00D7");
constexpr double K = RadiansPerDegree;

QString lengthOf(const WorkedResult& side)
{
    return resultText(side, lengthText);
}
QString angleText(const WorkedResult& angle)
{
    return resultText(angle, angleDegreesText);
}

// A value carried into a later step, in the display's figures when the
// step worked from them still gives its printed result, otherwise with as
// many figures more as it needs: `holds` says whether the printed figures
// do.  The figures round from `exact`, the value the typed decimals give
// (0.05721 / 0.6 is 0.09535, carried as 0.0954, where the singles' quotient
// is a little short of the half).
template <typename Holds>
QString carriedFor(const WorkedResult& value, double exact, Holds holds)
{
    if (!value)
        return value.failure;
    QString text = worked::exactText(exact);
    for (int figures = 3; figures <= 9 && !holds(LeadingNumber(text)); ++figures)
        text = worked::figuresText(exact, figures);
    return text;
}

// A side as the worked lines carry it: the display's figures where they are
// the value itself, else every figure of the value typed (3.107, not 3.11),
// so that the squares and ratios worked from it give the results printed.
QString sideText(double side)
{
    const QString shown = numberText(side);
    if (!std::isfinite(side) || static_cast<double>(LeadingNumber(shown)) == side)
        return shown;
    return side < 0 ? shown : ShortText(side).trimmed();
}

// A length worked in centimetres as the result of a step: shown in metres
// from 100cm up, it is first written in the centimetres the step works in
// (160cm = 1.60m).
QString lengthStep(const WorkedResult& length)
{
    const QString text = lengthOf(length);
    if (!length || text.endsWith(QStringLiteral("cm")))
        return text;
    return numberText(*length) + QStringLiteral("cm = ") + text;
}

// The point `length` units from `from` in the direction of `angle`
// degrees, rounded to whole units.
QPointF pointFrom(QPointF from, double length, double angle)
{
    return {roundHalfEven(from.x() + length * cosDegrees(angle)), roundHalfEven(from.y() - length * sinDegrees(angle))};
}

void line(QPointF from, QPointF to, int32_t colour, Int16 style = 0)
{
    DrawLine(style, static_cast<double>(from.x()), static_cast<double>(from.y()), -1, static_cast<double>(to.x()),
             static_cast<double>(to.y()), colour);
}

// What the three ratio sub-topics and the three side-finding sub-topics
// differ in.
struct RatioTexts {
    const char* first;   // the given value at (30, 30)
    int32_t firstColour;
    const char* second;  // the given value at (30, 50)
    int32_t secondColour;
    int32_t markColour;
    const char* ratioName;   // "Sin ", "Cos "; none on the tangent
    const char* numerator;
    const char* denominator;
    const char* inverse;     // " = Sinsup(-1)(" ...
    const char* example1;
    const char* example2;
    const char* formula;     // a side's formula line; none on the tangent
};

const RatioTexts Ratios[] = {
    {"opposite = ", Red, "hypotenuse = ", Blue, DarkMagenta, "Sin ", "opposite", "hypotenuse", " = Sinsup(-1)(",
     "opposite (a) = 5.6cm", "hypotenuse (c) = 8.95cm", "adjacent (b) = Sqr(c^2 - a^2)"},
    {"adjacent = ", DarkGreen, "hypotenuse = ", Blue, DarkYellow, "Cos ", "adjacent", "hypotenuse", " = Cossup(-1)(",
     "adjacent (b) = 27cm", "hypotenuse (c) = 45cm", "opposite (a) = Sqr(c^2 - b^2)"},
    {"opposite = ", Red, "adjacent = ", DarkGreen, DarkCyan, nullptr, "opposite", "adjacent", " = tansup(-1)(",
     "opposite (a) = 5m", "adjacent (b) = 7.5m", nullptr},
};

struct SideTexts {
    int32_t markColour;
    const char* found;   // the side found at (30, 70)
    int32_t foundColour;
    QString formula;     // at (420, 340)
    const char* example1;
    QString example2;
    QString exampleFormula;
    const char* function; // its name on the page
};

// A small label inside an angle of `opening` degrees, on its bisector
// beyond the angle's mark, at the first place there clear of the figure;
// where the angle is too narrow to hold it, just outside the angle on the
// side `away` (+1 anticlockwise, -1 clockwise).  Its box is added to the
// figure's taken places.
void labelInAngle(clearplace::Figure& figure, QPointF vertex, double bisector, double opening, double away,
                  const QString& text, int32_t colour)
{
    const QSizeF size(MarkupWidth(text, 8, false).value_or(0) + 2, 14);
    std::vector<QPointF> centres;
    for (const double out : {42.0, 52.0, 62.0, 75.0, 90.0})
        centres.push_back(pointFrom(vertex, out, bisector));
    for (const double beyond : {10.0, 18.0, 28.0})
        for (const double out : {42.0, 55.0, 70.0})
            centres.push_back(pointFrom(vertex, out, bisector + away * (opening / 2 + beyond)));
    const QPointF at = clearplace::firstClear(figure, centres, size);
    figure.taken.push_back(clearplace::boxAbout(at, size));
    PrintTextCentred(at.x(), at.y() - 6, text, colour, 8, 0);
}

const QString AtnLine = QStringLiteral("Angle = Atn(a / b) ") + Times + QStringLiteral(" 57.3");

} // namespace

void TriangleRatios::drawSubTopic(int subTopic)
{
    TextScaleY = 1;
    switch (subTopic) {
    case 0: DrawPythagoreanTheorem(); break;
    case 1:
    case 2:
    case 3: drawRatio(subTopic); break;
    case 4:
    case 5:
    case 6: drawSideFinding(subTopic); break;
    case 7: DrawTangentProperties(); break;
    default: break;
    }
}

// ---- Shared figures --------------------------------------------------------

void TriangleRatios::DrawRatioTriangle(int32_t markColour, double opposite, double adjacent)
{
    if (adjacent == 0 || !std::isfinite(opposite) || !std::isfinite(adjacent))
        return;
    const double angle = std::atan(static_cast<double>(opposite) / adjacent) / static_cast<double>(K);
    // The two shorter sides share 350 units; the opposite side stands at
    // most 230 high from the base at y 260, and the adjacent side reaches at
    // most 360 right of x 250, leaving room for the opposite side's name.
    const std::optional<double> fit = mensuration::scaleWithin({{350, std::fabs(static_cast<double>(adjacent))
                                                                          + std::fabs(static_cast<double>(opposite))},
                                                               {230, opposite},
                                                               {360, adjacent}});
    if (!fit)
        return;
    const double s = *fit;
    const auto A = static_cast<double>(s * adjacent);
    const auto O = static_cast<double>(s * opposite);

    DrawLine(0, 250, 260, 0, A, 0, DarkGreen);
    DrawLine(0, 250 + A, 260, 0, 0, -O, Red);
    DrawLine(0, 250 + A, 260 - O, -1, 250, 260, Blue);

    const double x = roundHalfEven(250 + A + 5);
    label(x, roundHalfEven(260 - O / 2 - 6), QStringLiteral("side opposite"), Red);
    label(x, roundHalfEven(260 - O / 2 + 6), QStringLiteral("angle ") + Phi, Red);
    const double middle = roundHalfEven(250 + A / 2);
    PrintTextCentred(middle, 265, QStringLiteral("side adjacent"), DarkGreen, 8, 0);
    PrintTextCentred(middle, 277, QStringLiteral("to angle ") + Phi, DarkGreen, 8, 0);
    // The hypotenuse's names above its middle, and above the line where
    // their right ends meet it when the triangle is nearly flat.
    const double nameRight = 250 + A / 2 - 4;
    const double lineAtRight = A > 0 ? 260 - O * (nameRight - 250) / A : 260 - O / 2;
    const double lowerTop = std::min<double>(260 - O / 2 - 10, lineAtRight - 16);
    int16_t bold = 0;
    PrintTextRightAligned(roundHalfEven(nameRight), roundHalfEven(lowerTop - 12), QStringLiteral("hypotenuse"), Blue, 8,
                          bold);
    bold = 0;
    PrintTextRightAligned(roundHalfEven(nameRight), roundHalfEven(lowerTop), QStringLiteral("longest side"), Blue, 8,
                          bold);

    // The symbol on the bisector of the angle, a fifth of the adjacent side
    // out; left of the corner when the angle is too narrow to hold it.
    // It takes the first place on the bisector clear of the three sides and
    // the arc, else stands left of the corner.
    const QSizeF markSize(MarkupWidth(Phi, 8, false).value_or(0) + 4, 14);
    clearplace::Figure sides{{{{250, 260}, {250 + A, 260}}, {{250 + A, 260}, {250 + A, 260 - O}},
                              {{250 + A, 260 - O}, {250, 260}}}};
    for (double a = 0; a < angle; a += 5)
        sides.lines.push_back({pointFrom({250, 260}, A / 3, a), pointFrom({250, 260}, A / 3, std::min(a + 5, angle))});
    std::vector<QPointF> centres;
    for (const double out : {A / 5.0, A / 6.0, A / 4.5, A / 7.0, A / 8.0, A / 2.5, A / 2.0})
        centres.push_back(pointFrom({250, 260}, out, angle / 2));
    centres.push_back({238 + markSize.width() / 2, 253 + 7});
    const QRectF within(250, 0, A, 260);
    QPointF at = clearplace::firstClear(sides, centres, markSize, within);
    if (!clearplace::isClear(sides, clearplace::boxAbout(at, markSize)) || !within.contains(at))
        at = centres.back();
    label(roundHalfEven(at.x() - markSize.width() / 2 + 2), roundHalfEven(at.y() - 7), Phi, markColour);
    // The arc runs from 1 degree: an angle under a degree has no room for it
    // (its end would come before its start, round the whole circle).
    // (An arc from 1 degree to 1 degree would be the whole circle: it starts
    // half way to the angle there.)
    if (angle >= 1)
        DrawCircle(0, 250, 260, A / 3, markColour, static_cast<double>(std::min(1.0, angle / 2)) * K,
                   static_cast<double>(angle) * K);
}

void TriangleRatios::drawUprightTriangle(const QString& lowerName, int32_t lowerColour, Int16 lowerY, Int16 upperY)
{
    DrawLine(0, 150, 200, 0, 0, -100, Blue);
    // The names end just left of the upright line.
    int16_t flag = 0;
    PrintTextRightAligned(145, upperY, QStringLiteral("hypotenuse"), Blue, 8, flag);
    flag = 0;
    PrintTextRightAligned(145, lowerY, lowerName, lowerColour, 8, flag);
}

void TriangleRatios::drawExample(const QStringList& values, const QStringList& formulas)
{
    label(25, 220, QStringLiteral("Example."), DarkGrey, false, 8, 1);
    int y = 240;
    for (const QString& value : values) {
        label(25, y, value, DarkGrey);
        y += 20;
    }
    // The editor's heading stands 25 units below the last value, the
    // formulas 20 units apart under it.
    y += 5;
    label(25, y, QStringLiteral("Equation Editor."), DarkGrey, false, 8, 1);
    for (const QString& formula : formulas) {
        y += 20;
        label(25, y, formula, DarkGrey);
    }
}

// ---- Sub-topic 0 -------------------------------------------------------------

void TriangleRatios::DrawPythagoreanTheorem()
{
    const Triangle t = triangle(0);
    label(30, 25, QStringLiteral("opposite = ") + typedtext::length(SideOpposite), Red, true);
    label(30, 45, QStringLiteral("adjacent = ") + typedtext::length(SideAdjacent), DarkGreen, true);
    label(30, 65, QStringLiteral("hypotenuse = ") + lengthOf(t.hypotenuse), Blue, true);

    // The triangle with the squares on its sides, scaled to a perimeter of
    // 300 units; there is none to draw without sides.
    const double perimeter = t.hypotenuse ? std::fabs(static_cast<double>(SideAdjacent)) + std::fabs(SideOpposite)
                                                + std::fabs(*t.hypotenuse)
                                          : 0.0;
    if (perimeter > 0 && std::isfinite(perimeter) && t.angle) {
        // A perimeter of 300 units, or less where a square would run
        // through the values above it or the sentence below it.
        const auto boldWidth = [](const QString& text) {
            return static_cast<double>(MarkupWidth(text, 8, true).value_or(0));
        };
        // The value texts with a margin: a square's corner must not touch them
        // at any window size, where our fonts measure a little differently.
        const std::vector<QRectF> texts = {
            {27, 22, boldWidth(QStringLiteral("opposite = ") + typedtext::length(SideOpposite)) + 6, 20},
            {27, 42, boldWidth(QStringLiteral("adjacent = ") + typedtext::length(SideAdjacent)) + 6, 20},
            {27, 62, boldWidth(QStringLiteral("hypotenuse = ") + lengthOf(t.hypotenuse)) + 6, 20},
            {20, 218, 170, 92},
            {20, 340, 260, 30}};
        const auto clearOfTexts = [&](double s) {
            const double a = s * SideAdjacent;
            const double o = s * SideOpposite;
            const double h = s * *t.hypotenuse;
            const QPointF corner(220, 200);
            const QPointF top(220 + a, 200 - o);
            const double outward = static_cast<double>(*t.angle) + 90;
            const QPointF p(top.x() + h * cosDegrees(outward), top.y() - h * sinDegrees(outward));
            const QPointF q(corner.x() + h * cosDegrees(outward), corner.y() - h * sinDegrees(outward));
            const std::vector<clearplace::Segment> sides = {{corner, {220 + a, 200}},
                                                            {{220 + a, 200}, {220 + a, 200 + a}},
                                                            {{220 + a, 200 + a}, {220, 200 + a}},
                                                            {{220, 200 + a}, corner},
                                                            {{220 + a, 200}, {220 + a + o, 200}},
                                                            {{220 + a + o, 200}, {220 + a + o, 200 - o}},
                                                            {{220 + a + o, 200 - o}, top},
                                                            {top, p},
                                                            {p, q},
                                                            {q, corner}};
            for (const QRectF& box : texts)
                for (const clearplace::Segment& side : sides)
                    if (clearplace::crossesBox(side, box))
                        return false;
            return true;
        };
        double s = 300.0 / perimeter;
        for (int step = 0; step < 12 && !clearOfTexts(s); ++step)
            s *= 0.85;
        const auto A = static_cast<double>(s * SideAdjacent);
        const auto O = static_cast<double>(s * SideOpposite);
        const auto H = static_cast<double>(s * *t.hypotenuse);
        DrawLine(0, 220, 200, 0, A, A, DarkGreen, QStringLiteral("B"));
        DrawLine(0, 220 + A, 200, 0, O, -O, Red, QStringLiteral("B"));
        DrawLine(0, 220 + A, 200, 0, 0, -O, Red);
        const QPointF top(roundHalfEven(220 + A), roundHalfEven(200 - O));
        line(top, {220, 200}, Blue);
        // The square on the hypotenuse, outside the triangle.
        const double outward = static_cast<double>(*t.angle) + 90;
        const QPointF p = pointFrom(top, roundHalfEven(H), outward);
        const QPointF q = pointFrom({220, 200}, roundHalfEven(H), outward);
        line(top, p, Blue);
        line({220, 200}, q, Blue);
        line(q, p, Blue);

        // The sides' names: "adjacent" under the middle of its side;
        // "opposite" beside its side and "hypotenuse" beside the middle of
        // its side on the side of its square, each moved into its square or
        // past it where a flat triangle's square would run through it.
        const QSizeF nameSize(MarkupWidth(QStringLiteral("hypotenuse"), 8, false).value_or(0) + 4, 14);
        const QSizeF oppositeSize(MarkupWidth(QStringLiteral("opposite"), 8, false).value_or(0) + 4, 14);
        const QPointF c0(220, 200);
        const QPointF c1(220 + A, 200);
        const QPointF s1(220 + A + O, 200);
        const QPointF s2(220 + A + O, 200 - O);
        clearplace::Figure figure{{{c0, c1}, {c1, top}, {top, c0}, {c1, {c1.x(), 200 + A}},
                                   {{c1.x(), 200 + A}, {220, 200 + A}}, {{220, 200 + A}, c0}, {c1, s1}, {s1, s2},
                                   {s2, top}, {top, p}, {p, q}, {q, c0}},
                                  {}};
        figure.taken.assign(texts.begin(), texts.end());
        // "adjacent" inside its square where it fits, else under the square.
        const QSizeF adjacentSize(MarkupWidth(QStringLiteral("adjacent"), 8, false).value_or(0) + 4, 14);
        const QPointF adjacentAt = clearplace::firstClear(
            figure, {{A / 2 + 220, 212}, {A / 2 + 220, 200 + A + 10}, {220 - 4 - adjacentSize.width() / 2, 212}},
            adjacentSize);
        figure.taken.push_back(clearplace::boxAbout(adjacentAt, adjacentSize));
        const QPointF oppositeAt = clearplace::firstClear(
            figure,
            {{220 + A + 3 + oppositeSize.width() / 2, 207 - O / 2}, {220 + A + O / 2, 200 - O / 2},
             {220 + A + O + 5 + oppositeSize.width() / 2, 207 - O / 2},
             {220 + A + O + 5 + oppositeSize.width() / 2, 200 - O / 2 - 9}, {220 + A + O / 2, 200 - O - 10}},
            oppositeSize);
        figure.taken.push_back(clearplace::boxAbout(oppositeAt, oppositeSize));
        const QPointF middle((c0.x() + top.x()) / 2, (c0.y() + top.y()) / 2);
        const QPointF squareCentre((middle.x() + (p.x() + q.x()) / 2) / 2, (middle.y() + (p.y() + q.y()) / 2) / 2);
        const QPointF hypotenuseAt = clearplace::firstClear(
            figure,
            {{220 + A / 2 - 8 - nameSize.width() / 2 + 2, 207 - O / 2 - 12}, squareCentre,
             {squareCentre.x(), squareCentre.y() - 16}, {squareCentre.x(), squareCentre.y() + 16}},
            nameSize);
        label(roundHalfEven(oppositeAt.x() - oppositeSize.width() / 2 + 2), roundHalfEven(oppositeAt.y() - 7),
              QStringLiteral("opposite"), Red);
        PrintTextCentred(roundHalfEven(adjacentAt.x()), roundHalfEven(adjacentAt.y() - 7), QStringLiteral("adjacent"),
                         DarkGreen, 8, 0);
        PrintTextCentred(roundHalfEven(hypotenuseAt.x()), roundHalfEven(hypotenuseAt.y() - 7), QStringLiteral("hypotenuse"),
                         Blue, 8, 0);
    }

    label(20, 340, QStringLiteral("The square on the hypotenuse equals the"), Black);
    label(20, 355, QStringLiteral("sum of the squares of the other two sides."), Black);

    const QString a2 = QStringLiteral("a") + Squared;
    const QString b2 = QStringLiteral("b") + Squared;
    const QString c2 = QStringLiteral("c") + Squared;
    label(550, 40, a2 + QStringLiteral(" = ") + c2 + QStringLiteral(" - ") + b2, Red, true, 10);
    label(550, 60, b2 + QStringLiteral(" = ") + c2 + QStringLiteral(" - ") + a2, DarkGreen, true, 10);
    label(550, 80, c2 + QStringLiteral(" = ") + a2 + QStringLiteral(" + ") + b2, Blue, true, 10);
    PrintSquareRoot(550, 230, 10, QStringLiteral("a"), Red, -1, c2 + QStringLiteral(" - ") + b2, -1);
    PrintSquareRoot(550, 270, 10, QStringLiteral("b"), DarkGreen, -1, c2 + QStringLiteral(" - ") + a2, -1);
    PrintSquareRoot(550, 310, 10, QStringLiteral("c"), Blue, -1, a2 + QStringLiteral(" + ") + b2, -1);

    label(150, 380, QStringLiteral("a = opposite"), Red, true);
    label(250, 380, QStringLiteral("b = adjacent"), DarkGreen, true);
    label(350, 380, QStringLiteral("c = hypotenuse"), Blue, true);

    drawExample({QStringLiteral("a = 1.25cm : b = 2.6cm")}, {QStringLiteral("Sqr(a^2 + b^2)")});

    // Each row is worked from the true sides: the typed two and the
    // hypotenuse as the typed two give it.  A hypotenuse whose figures
    // cannot carry a square's difference (a side of 1E+30 beside one of 14)
    // prints the rule's word in the result's place.
    const double a = SideOpposite;
    const double b = SideAdjacent;
    const double c = std::hypot(a, b);
    const auto difference = [](const double* v) { return v[0] * v[0] - v[1] * v[1]; };
    const auto sum = [](const double* v) { return v[0] * v[0] + v[1] * v[1]; };
    const auto rootOfDifference = [](const double* v) { return std::sqrt(v[0] * v[0] - v[1] * v[1]); };
    const auto rootOfSum = [](const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1]); };
    // A step that does not hold, or that the printed figures work to a
    // value other than the side's own, prints the rule's word.
    const auto held = [](StepTexts s, double intended) {
        if (!s.holds || std::abs(s.trueResult - intended) > 1e-6 * std::abs(intended))
            s.result = outOfRangeText();
        return s;
    };
    const Format side = [](double value) { return sideText(value); };
    // The hypotenuse past the single range prints the rule's word.
    const Format longest = [](double value) {
        return std::isfinite(InSingleRange(value)) ? numberText(value) : outOfRangeText();
    };
    const Operand hyp(c, longest);
    const StepTexts aSquared = held(step({hyp, typed(b, side)}, difference, a * a), a * a);
    const StepTexts bSquared = held(step({hyp, typed(a, side)}, difference, b * b), b * b);
    const StepTexts cSquared = held(step({typed(a, side), typed(b, side)}, sum, c * c), c * c);
    const StepTexts aRoot = held(step({hyp, typed(b, side)}, rootOfDifference, a, side), a);
    const StepTexts bRoot = held(step({hyp, typed(a, side)}, rootOfDifference, b, side), b);
    const StepTexts cRoot = held(step({typed(a, side), typed(b, side)}, rootOfSum, c, side), c);

    CalculationsPage page(*this, 200);
    const QString minus = Squared + QStringLiteral(" - ");
    const QString plus = Squared + QStringLiteral(" + ");
    const QString equals = Squared + QStringLiteral(" = ");
    // A typed side is never worked back from the hypotenuse where the
    // hypotenuse's figures cannot carry the difference of the squares
    // (900000000 beside 3.3): its rows show the side as typed.
    const auto square = [](const double* v) { return v[0] * v[0]; };
    const auto typedSquare = [&](double value) { return step({typed(value, side)}, square, value * value); };
    const auto row = [&](Int16 y, const QString& name, const StepTexts& s, const QString& sign, double typedSide) {
        if (s.result == outOfRangeText() && std::isfinite(InSingleRange(typedSide * typedSide))) {
            const StepTexts own = typedSquare(typedSide);
            calcText(10, y, name + QStringLiteral(" = ") + own.operands[0] + equals + own.result);
            return;
        }
        calcText(10, y, name + QStringLiteral(" = ") + s.operands[0] + sign + s.operands[1] + equals + s.result);
    };
    row(15, a2, aSquared, minus, a);
    row(40, b2, bSquared, minus, b);
    row(65, c2, cSquared, plus, std::numeric_limits<double>::infinity());
    const auto root = [&](Int16 y, const QString& name, const StepTexts& s, const QString& sign, double typedSide) {
        if (s.result == outOfRangeText() && std::isfinite(InSingleRange(typedSide * typedSide))) {
            calcText(10, y, name + QStringLiteral(" = ") + typedText(typedSide, side));
            return;
        }
        if (PrintSquareRoot(10, y, 8, name, CalcColour, -1, s.operands[0] + sign + s.operands[1] + Squared, 0))
            calcText(printEnd() + 10, y, QStringLiteral(" = ") + s.result);
    };
    root(90, QStringLiteral("a"), aRoot, minus, a);
    root(115, QStringLiteral("b"), bRoot, minus, b);
    root(140, QStringLiteral("c"), cRoot, plus, std::numeric_limits<double>::infinity());
}

// ---- Sub-topics 1 to 3 ---------------------------------------------------------

void TriangleRatios::drawRatio(int subTopic)
{
    const RatioTexts& r = Ratios[subTopic - 1];
    const Triangle t = triangle(subTopic);
    const double first = subTopic == 2 ? SideAdjacent : SideOpposite;
    const double second = subTopic == 3 ? SideAdjacent : SideHypotenuse;
    label(30, 30, QString::fromUtf8(r.first) + typedtext::length(first), r.firstColour, true);
    label(30, 50, QString::fromUtf8(r.second) + typedtext::length(second), r.secondColour, true);

    // A triangle without an adjacent side stands upright: the hypotenuse
    // lies on the opposite side, at 90 degrees.
    if (t.opposite && t.adjacent && *t.adjacent == 0 && *t.opposite != 0)
        drawUprightTriangle(QStringLiteral("opposite"), Red, 150, 130);
    else if (t.opposite && t.adjacent)
        DrawRatioTriangle(r.markColour, *t.opposite, *t.adjacent);
    label(30, 70, QStringLiteral("angle ") + Phi + QStringLiteral(" = ") + angleText(t.angle), r.markColour, true);

    if (r.ratioName)
        fraction(460, 320, QString::fromUtf8(r.ratioName) + Phi, r.markColour, true, QString::fromUtf8(r.numerator),
                 QString::fromUtf8(r.denominator), true);
    const int16_t end = fraction(460, 370, QStringLiteral("angle ") + Phi + QString::fromUtf8(r.inverse), r.markColour,
                                 false, QString::fromUtf8(r.numerator), QString::fromUtf8(r.denominator), true);
    label(end + 10, 370, QStringLiteral(")"), r.markColour, true);

    QStringList formulas;
    if (r.formula)
        formulas << QString::fromUtf8(r.formula);
    formulas << AtnLine;
    drawExample({QString::fromUtf8(r.example1), QString::fromUtf8(r.example2)}, formulas);

    CalculationsPage page(*this, 148);
    const QString tables = QStringLiteral("From trigonometric tables or using calculator.");
    if (subTopic == 3) {
        calcText(10, 25, tables);
        calcFraction(10, 50, QStringLiteral("angle ") + Phi + QStringLiteral(" = tansup(-1) ("), false,
                     sideText(SideOpposite), sideText(SideAdjacent), QStringLiteral(") = ") + angleText(t.angle));
        // The third angle from the true angle, which prints with the
        // figures the difference needs to give its printed result exactly.
        const double angle = std::atan2(std::fabs(static_cast<double>(SideOpposite)),
                                        std::fabs(static_cast<double>(SideAdjacent)))
                             * (180 / std::numbers::pi);
        const StepTexts third = t.angle
            ? step({angle}, [](const double* v) { return 180 - (v[0] + 90); }, 90 - angle)
            : StepTexts::failed({resultNumber(t.angle)}, t.angle.failure);
        calcText(10, 75, QStringLiteral("Third angle = 180 - (") + third.operands[0] + QStringLiteral(" + 90) = ")
                             + third.result);
        return;
    }
    const double side = InSingleRange(subTopic == 1 ? SideOpposite : SideAdjacent);
    // The ratio carries the figures its inverse needs to give the angle
    // printed, to its hundredths of a degree: 1/3 as 0.3333, not 0.33.
    const WorkedResult exactRatio = quotientResult(side, SideHypotenuse);
    const double typedRatio = TypedDecimal(side) / TypedDecimal(SideHypotenuse);
    const QString ratio = carriedFor(exactRatio, typedRatio, [&](double printed) {
        if (!t.angle || std::fabs(printed) > 1)
            return true;
        const double inverse = (subTopic == 1 ? std::asin(printed) : std::acos(printed)) * (180 / std::numbers::pi);
        return std::fabs(inverse - static_cast<double>(*t.angle)) <= 0.004;
    });
    calcFraction(10, 25, QString::fromUtf8(r.ratioName) + Phi, true, sideText(side), sideText(SideHypotenuse),
                 QStringLiteral(" = ") + ratio);
    calcText(10, 50, tables);
    const int16_t x = calcMarkup(10, 75, QStringLiteral("angle ") + Phi + QString::fromUtf8(r.inverse) + ratio
                                             + QStringLiteral(")"));
    calcText(x + 10, 75, QStringLiteral(" = ") + angleText(t.angle));
}

// ---- Sub-topics 4 to 6 ---------------------------------------------------------

void TriangleRatios::drawSideFinding(int subTopic)
{
    const QString times = QStringLiteral(" ") + Times + QStringLiteral(" ");
    const SideTexts sides[] = {
        {DarkMagenta, "opposite = ", Red, QStringLiteral("opposite = Sin ") + Phi + times + QStringLiteral("hypotenuse"),
         "hypotenuse (c) = 50cm", QStringLiteral("angle (x) = 25") + Degree,
         QStringLiteral("Opposite (a) = Sin(x / 57.3)") + times + QStringLiteral("c"), "Sin ("},
        {DarkYellow, "adjacent = ", DarkGreen, QStringLiteral("adjacent = Cos ") + Phi + times + QStringLiteral("hypotenuse"),
         "hypotenuse (c) = 1.3cm", QStringLiteral("angle (x) = 15") + Degree,
         QStringLiteral("adjacent (b) = Cos(x / 57.3)") + times + QStringLiteral("c"), "Cos ("},
        {DarkCyan, "opposite = ", Red, QStringLiteral("opposite = Tan ") + Phi + times + QStringLiteral("adjacent"),
         "adjacent (b) = 45cm", QStringLiteral("angle (x) = 75") + Degree,
         QStringLiteral("Opposite (a) = Tan(x / 57.3)") + times + QStringLiteral("b"), "Tan ("},
    };
    const SideTexts& s = sides[subTopic - 4];
    const Triangle t = triangle(subTopic);
    const bool byTangent = subTopic == 6;
    const double givenSide = byTangent ? SideAdjacent : SideHypotenuse;
    const WorkedResult& found = subTopic == 5 ? t.adjacent : t.opposite;

    // The side found, worked from the decimals of the angle and the side as
    // typed, not their singles (a tangent near 90 degrees magnifies the
    // difference): the angle prints with the figures the product needs
    // (Sin (0.922), not Sin (0.92)); a length of a metre or more is first
    // written in the centimetres the step works in (160cm = 1.60m).
    // Quarter turns exactly: the cosine of 90 degrees is 0.
    const auto ratioOf = [subTopic](double degrees) {
        return subTopic == 4 ? sinDegrees(degrees)
            : subTopic == 5  ? cosDegrees(degrees)
                             : sinDegrees(degrees) / cosDegrees(degrees);
    };
    const worked::Format centimetres = [](double v) {
        const QString text = lengthText(v);
        return text.endsWith(QStringLiteral("cm")) ? text : numberText(v) + QStringLiteral("cm");
    };
    const worked::StepTexts product = found
        ? worked::step({worked::typedTrue(TriangleAngle), worked::typedTrue(givenSide)},
                       [&](const double* v) { return ratioOf(v[0]) * v[1]; },
                       ratioOf(worked::typedValue(TriangleAngle)) * worked::typedValue(givenSide), centimetres)
        : worked::StepTexts::failed({numberText(TriangleAngle), sideText(givenSide)}, found.failure);
    // The side as the student reads it, from the same true value.
    const QString shownLength = found ? worked::exactText(product.trueResult, lengthText) : lengthOf(found);
    const QString length = !found || shownLength.endsWith(QStringLiteral("cm"))
        ? product.result
        : product.result + QStringLiteral(" = ") + shownLength;

    label(30, 30, QString::fromUtf8(byTangent ? "adjacent = " : "hypotenuse = ") + typedtext::length(givenSide), Blue, true);
    label(30, 50, QStringLiteral("angle = ") + typedtext::angle(TriangleAngle), s.markColour, true);
    if (subTopic == 5 && t.adjacent && *t.adjacent == 0)
        drawUprightTriangle(QStringLiteral("adjacent"), DarkGreen, 205, 150);
    label(30, 70, QString::fromUtf8(s.found) + shownLength, s.foundColour, true);
    if (t.opposite && t.adjacent)
        DrawRatioTriangle(s.markColour, *t.opposite, *t.adjacent);
    label(420, 340, s.formula, s.foundColour, true);
    drawExample({QString::fromUtf8(s.example1), s.example2}, {s.exampleFormula});

    CalculationsPage page(*this, 148);
    const QString function = QString::fromUtf8(s.function) + product.operands[0];
    // The function's value, of the angle as printed, converted with pi / 180
    // in full and printed to the seven figures that are right (0.5,
    // 0.8660254); the tangent of a right angle has none.
    const double radians = LeadingNumber(product.operands[0]) * (std::numbers::pi / 180);
    const auto figures = [](double v) {
        // A value that is zero but for the conversion's last bit reads 0.
        return SignificantText(std::fabs(v) < 1e-12 ? 0.0 : v, 7);
    };
    const double cosine = std::cos(radians);
    QString value;
    switch (subTopic) {
    case 4: value = figures(std::sin(radians)); break;
    case 5: value = figures(cosine); break;
    default: value = std::fabs(cosine) < 1e-12 ? undefinedText() : figures(std::tan(radians)); break;
    }
    calcText(10, 25, function + QStringLiteral(") = ") + value);
    calcText(10, 60, function + QStringLiteral(") ") + Times + QStringLiteral(" ") + product.operands[1]
                         + QStringLiteral(" = ") + length);
}

// ---- Sub-topic 7 -----------------------------------------------------------------

void TriangleRatios::DrawTangentProperties()
{
    // The figure keeps a radius of 80 units whatever the radius entered,
    // less where C and its name would otherwise reach the texts right of
    // the figure (x 420): C stays within 235 units of X.
    const QPointF centre(150, 150);
    const double phi = TriangleAngle;
    const double a = 90 - phi;
    const auto Radius = static_cast<double>(std::min(80.0, 235 * sinDegrees(a)));
    const auto L = static_cast<double>(Radius / sinDegrees(a));
    const WorkedResult d = tangentDistance();

    DrawCircle(0, 150, 150, Radius, DarkCyan);
    // The angle and radius as typed, a = 90 - angle to the angle's last place.
    label(420, 20, Phi + QStringLiteral(" = ") + typedtext::number(phi) + Degree, DarkRed, true);
    label(420, 40, QStringLiteral("a = ") + typedtext::number(a) + Degree, DarkBlue, true);
    label(420, 230, QStringLiteral("Radius = ") + typedtext::length(TangentRadius), DarkGreen, true);
    label(420, 255, QStringLiteral("d = ") + lengthOf(d), Red, true);

    DrawLine(0, 150, 150, 0, L, 0, DarkGrey);
    const double cx = roundHalfEven(150 + L);

    // The radii to the two tangent points; each tangent runs on 40 units
    // beyond its point, away from C.
    DrawLineAtAngle(0, 150, 150, Radius, phi, DarkGreen, 0);
    const QPointF t1 = pointFrom(centre, Radius, phi);
    const QPointF p1 = pointFrom(t1, Radius / 2, phi + 90.0);
    DrawLineAtAngle(0, 150, 150, Radius, -phi, DarkGreen, 0);
    const QPointF t2 = pointFrom(centre, Radius, -phi);
    const QPointF p2 = pointFrom(t2, Radius / 2, 270.0 - phi);

    // The angle marks: ø either side of XC at X, a either side of CX at C,
    // their names clear of every line, circle and mark of the figure.
    // An angle under a degree has no room for its arc at X.
    const QPointF c(150 + L, 150);
    clearplace::Figure figure{{{centre, c},
                               {centre, t1},
                               {centre, t2},
                               {p1, c},
                               {p2, c},
                               {{150, 153}, {150, 253}},
                               {{cx, 153}, {cx, 253}}},
                              {{centre, Radius}, {centre, Radius / 3}, {{cx, 150}, Radius / 3}},
                              {{130, 140, 12, 16}, {cx + 20, 140, 12, 16}}};
    const bool marksAtX = phi >= 1;
    if (marksAtX)
        DrawCircle(0, 150, 150, Radius / 3, DarkRed, K, phi * K);
    labelInAngle(figure, centre, phi / 2, phi, 1, QStringLiteral("+") + Phi, DarkRed);
    DrawCircle(0, static_cast<double>(cx), 150, Radius / 3, DarkBlue, (180 - a) * K, 180 * K);
    labelInAngle(figure, {cx, 150}, 180 - a / 2, a, -1, QStringLiteral("+ a"), DarkBlue);
    if (marksAtX)
        DrawCircle(0, 150, 150, Radius / 3, DarkRed, (a + 270) * K, 0);
    labelInAngle(figure, centre, -phi / 2, phi, -1, QStringLiteral("-") + Phi, DarkRed);
    DrawCircle(0, static_cast<double>(cx), 152, Radius / 3, DarkBlue, 180 * K, (a + 180) * K);
    labelInAngle(figure, {cx, 150}, 180 + a / 2, a, 1, QStringLiteral("- a"), DarkBlue);

    DrawLine(2, 150, 153, 0, 0, 100, DarkGrey);
    DrawLine(2, static_cast<double>(cx), 153, 0, 0, 100, DarkGrey);
    DrawHorizontalDimension(150, 253, roundHalfEven(L / 2 - 1), Red, QStringLiteral("d"), -1, -1);

    line(p1, c, DarkMagenta);
    line(p2, c, DarkMagenta);

    label(130, 140, QStringLiteral("X"), Blue, true, 10);
    label(cx + 20, 140, QStringLiteral("C"), Blue, true, 10);

    label(20, 345, QStringLiteral("Two tangent lines are drawn from point C"), DarkMagenta, true);
    label(20, 360, QStringLiteral("The angles and line lengths either side of"), DarkMagenta, true);
    label(20, 375, QStringLiteral("line X to C will always be equal."), DarkMagenta, true);

    label(420, 80, QStringLiteral("Increasing angle ") + Phi, DarkRed);
    label(420, 95, QStringLiteral("also increases d."), DarkRed);
    label(420, 305, QStringLiteral("angle ") + Phi + QStringLiteral(" + angle a = 90") + Degree, DarkRed, true);
    label(420, 280, QStringLiteral("a = 90 - ") + Phi, DarkBlue, true);
    fraction(420, 340, QStringLiteral("d"), DarkRed, true, QStringLiteral("Radius."), QStringLiteral("Sin(a)"), true);

    label(525, 130, QStringLiteral("Example."), DarkGrey, false, 7, 1);
    label(525, 150, QStringLiteral("Radius (b) = 100cm"), DarkGrey, false, 7);
    label(525, 170, QStringLiteral("angle (a) = 45") + Degree, DarkGrey, false, 7);
    label(525, 195, QStringLiteral("Equation Editor."), DarkGrey, false, 7, 1);
    label(525, 215, QStringLiteral("distance (d) = b / Sin(a / 57.3)"), DarkGrey, false, 7);

    CalculationsPage page(*this, 148);
    calcFraction(10, 25, QStringLiteral("d"), true, sideText(TangentRadius),
                 QStringLiteral("Sin(") + sideText(a) + QStringLiteral(")"), QStringLiteral(" = ") + lengthStep(d));
}
