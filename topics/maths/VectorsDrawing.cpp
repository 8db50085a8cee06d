#include "topics/maths/Vectors.h"
#include "topics/maths/TypedTexts.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

using namespace worked;

namespace {

const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");

// A number as the plain conversion writes it: a blank before a value that
// is not negative.
QString plain(double value)
{
    return SignedShortText(value);
}

// The map: one unit a mile, its centre O at (290, 135), y growing downwards.
constexpr int MapX = 290;
constexpr int MapY = 135;

// The length of a leg in miles, unrounded: the page rounds where it prints.
double legLength(int dx, int dy)
{
    return std::hypot(static_cast<double>(dx), static_cast<double>(dy));
}

// The origin of the parallelogram's vectors.
constexpr int OriginX = 225;
constexpr int OriginY = 145;

} // namespace

// ---- What the sub-topics work out -------------------------------------------------

Vectors::Legs Vectors::legsOf(int ax, int ay, int bx, int by, int cx, int cy)
{
    return {legLength(bx - ax, ay - by), legLength(cx - bx, by - cy), legLength(cx - ax, cy - ay)};
}

// The direction is that of the sum of the components, -90 to 270 degrees:
// straight up or down when the horizontal components cancel.
Vectors::Resultant Vectors::resultantOf(double lengthA, double angleA, double lengthB, double angleB)
{
    const double horizontal = lengthA * cosDegrees(angleA) + lengthB * cosDegrees(angleB);
    const double vertical = lengthA * sinDegrees(angleA) + lengthB * sinDegrees(angleB);
    Resultant r;
    const double length = std::hypot(horizontal, vertical);
    // Single-precision lengths hold about seven figures: a sum below a
    // millionth of the two lengths is rounding left from vectors that cancel.
    const double precision = 1e-6 * (std::fabs(static_cast<double>(lengthA)) + std::fabs(static_cast<double>(lengthB)));
    if (length <= precision) {
        r.length = limitResult(0);
        r.directed = false;
        return r;
    }
    r.length = singleResult(length);
    r.phase = atan2Degrees(vertical, horizontal);
    if (r.phase < -90)
        r.phase += 360;
    return r;
}

// ---- Drawing ----------------------------------------------------------------------

void Vectors::drawSubTopic(int subTopic)
{
    // Both figures are drawn unscaled in y.
    TextScaleY = 1;
    setCaption(subTopicCaption());
    switch (subTopic) {
    case 0: DrawBearings(); break;
    case 1: DrawVectorParallelogram(); break;
    default: break;
    }
    TextScaleY = 1;
}

int16_t Vectors::PrintColumnVector(Int16 x, Int16 y, Int16 sizeCode, int32_t colour, double topValue,
                                   double bottomValue, bool bold)
{
    const int16_t continueAt = static_cast<int16_t>(x + 55);
    PictureBox* pic = CurrentPicture;
    // Measured one point smaller than the numbers are printed.
    if (!pic || !SetTextFont(static_cast<int16_t>(sizeCode - 1), bold))
        return continueAt;
    const QString top = plain(topValue);
    const QString bottom = plain(bottomValue);
    const int wT = static_cast<int>(roundHalfEven(pic->textWidth(top)));
    const int wB = static_cast<int>(roundHalfEven(pic->textWidth(bottom)));
    const int h = static_cast<int>(roundHalfEven(pic->textHeight(plain(0))));
    const int yB = static_cast<int>(roundHalfEven(y + h / 2.0));
    const int topShift = wT > wB ? 0 : static_cast<int>(roundHalfEven((wB - wT) / 2.0));
    const int bottomShift = wT > wB ? static_cast<int>(roundHalfEven((wT - wB) / 2.0)) : 0;
    const int m = static_cast<int>(roundHalfEven(h / 2.0 + (bold ? -1 : 0)));
    label(x + m + topShift, yB - h, top, colour, bold, sizeCode);
    label(x + m + bottomShift, yB, bottom, colour, bold, sizeCode);
    // The brackets stand at fixed places, whatever the numbers' widths.
    DrawCircle(0, x + m - 20, yB, 60, colour, 5.934119, 0.3490658);
    DrawCircle(0, x + 55, yB, 60, colour, 2.7925267, 3.4906585);
    return continueAt;
}

void Vectors::DrawBearings()
{
    const QPoint a(PointAx + MapX, PointAy + MapY);
    const QPoint b(PointBx + MapX, PointBy + MapY);
    const QPoint c(PointCx + MapX, PointCy + MapY);

    // The map with its shadow and axes.
    DrawLine(0, 45, 15, -1, 545, 265, DarkGrey, QStringLiteral("BF"));
    DrawLine(0, 40, 10, -1, 540, 260, White, QStringLiteral("BF"));
    DrawLine(0, 40, 10, -1, 540, 260, Magenta, QStringLiteral("B"));
    DrawLine(0, 40, MapY, -1, 540, MapY, Magenta);
    DrawLine(0, MapX, 10, -1, MapX, 260, Magenta);
    for (int i = -120; i <= 120; i += 20)
        PrintTextRightAligned(35, i + 130, plain(static_cast<double>(i)), DarkGrey, 7, 0);
    // The marks of the x scale stand at 0.99 of the map scale, 2 units left.
    for (int i = -240; i <= 240; i += 30)
        label(roundHalfEven(0.99 * i + MapX - 2), 268, plain(static_cast<double>(i)), DarkGrey, false, 7);
    label(200, 285, QStringLiteral("Scale in miles from centre."), DarkBlue, true);

    // The legs and their points.
    DrawLine(0, a.x(), a.y(), -1, b.x(), b.y(), Red);
    DrawLine(0, b.x(), b.y(), -1, c.x(), c.y(), DarkMagenta);
    DrawLine(0, c.x(), c.y(), -1, a.x(), a.y(), DarkGreen);
    // Each point's letter below and right of it, or in the first other
    // corner round it that keeps the letter inside the map's frame and
    // clear of the legs, the axes and the letters already placed.
    clearplace::Figure map{{{a, b}, {b, c}, {c, a}, {{40, MapY}, {540, MapY}}, {{MapX, 10}, {MapX, 260}}}, {}};
    const QRectF inside(42, 12, 496, 246);
    const auto pointLetter = [&](QPoint at, const QString& letter, int32_t colour) {
        const QSizeF size(MarkupWidth(letter, 8, true).value_or(0) + 2, 14);
        const double dx = 3 + size.width() / 2;
        const double dy = 5 + size.height() / 2;
        // The four corners, then each further out along and across its row.
        std::vector<QPointF> corners;
        for (int k = 0; k <= 5; ++k)
            for (const auto& [sx, sy] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{-1, -1}}) {
                corners.emplace_back(at.x() + sx * (dx + 6 * k), at.y() + sy * dy);
                if (k > 0)
                    corners.emplace_back(at.x() + sx * dx, at.y() + sy * (dy + 6 * k));
            }
        // Then every place round the point, nearest first: two legs leaving
        // the point close together on one side close all four corners.
        for (const QPointF& topLeft : clearplace::topLeftsNear(at, size, 40, 3))
            corners.push_back(topLeft + QPointF(size.width() / 2, size.height() / 2));
        QPointF centre = clearplace::firstClear(map, corners, size, inside);
        // Where no corner is clear, the first inside the frame.
        if (!inside.contains(clearplace::boxAbout(centre, size)))
            for (const QPointF& corner : corners)
                if (inside.contains(clearplace::boxAbout(corner, size))) {
                    centre = corner;
                    break;
                }
        map.taken.push_back(clearplace::boxAbout(centre, size));
        label(roundHalfEven(centre.x() - size.width() / 2 + 1), roundHalfEven(centre.y() - size.height() / 2), letter,
              colour, true);
    };
    pointLetter(a, QStringLiteral("A"), Red);
    pointLetter(b, QStringLiteral("B"), DarkMagenta);
    pointLetter(c, QStringLiteral("C"), DarkGreen);
    auto coordinates = [](const char* name, int x, int y) {
        return QString::fromUtf8(name) + QStringLiteral("  x = ") + plain(static_cast<double>(x))
               + QStringLiteral(" , y = ") + plain(static_cast<double>(y));
    };
    label(475, 300, coordinates("A", PointAx, PointAy), Red, true);
    label(475, 320, coordinates("B", PointBx, PointBy), DarkMagenta, true);
    label(475, 340, coordinates("C", PointCx, PointCy), DarkGreen, true);

    label(-50, 320, QStringLiteral("Vectors have both magnitude (distance) and direction."), DarkYellow, true);
    label(-50, 340, QStringLiteral("A bearing can be found by plotting three points. A, B, C."), DarkGreen, true);
    label(-50, 360, QStringLiteral("The bearing is distance from C to A"), DarkGreen, true);
    label(-50, 380, QStringLiteral("Represented as a Matrix for the calculations, then x is top row, y bottom row."),
          DarkYellow, true);

    // The calculations page: the legs, and the vector sum as column vectors.
    const Legs legs = legsOf(PointAx, PointAy, PointBx, PointBy, PointCx, PointCy);
    const int abX = PointBx - PointAx, abY = PointBy - PointAy;
    const int bcX = PointCx - PointBx, bcY = PointCy - PointBy;
    const int caX = PointCx - PointAx, caY = PointCy - PointAy;
    CalculationsPage page(*this, 234);
    calcText(10, 5, QStringLiteral("Start A.  x = ") + decimalText(PointAx) + QStringLiteral(":  y = ")
                        + decimalText(PointAy));
    auto miles = [](const char* name, double distance) {
        return QString::fromUtf8(name) + QStringLiteral(" = ") + plainNumber(distance) + QStringLiteral(" miles");
    };
    calcText(10, 35, miles("AB", legs.AB));
    DrawLineAtAngle(0, 10, 28, 30, 0, CalcColour, -1);
    DrawLineAtAngle(0, 10, 58, 30, 0, CalcColour, -1);
    calcText(10, 65, miles("BC", legs.BC));

    int16_t x = PrintColumnVector(30, 100, 8, CalcColour, abX, abY);
    x = calcText(x, 100, QStringLiteral("+"));
    x = PrintColumnVector(x + 10, 100, 8, CalcColour, bcX, bcY);
    x = calcText(x, 100, QStringLiteral("="));
    PrintColumnVector(x + 10, 100, 8, CalcColour, caX, caY);

    // C to A worked from the components, its true length printed (102.96
    // miles, not the whole 103 the root of 10600 does not give).  A negative
    // component is squared whole: (-90)², not -90² (which reads as -(90²)).
    const auto milesText = [](double distance) { return plainNumber(distance) + QStringLiteral(" miles"); };
    const double legX = caX;
    const double legY = caY;
    const StepTexts ca = step({legX, legY}, [](const double* v) { return std::hypot(v[0], v[1]); },
                              std::hypot(legX, legY), milesText);
    const QString sum = ca.operands[0] + Squared + QStringLiteral(" + ") + ca.operands[1] + Squared;
    PrintSquareRoot(10, 155, 8, QStringLiteral("C to A is "), CalcColour, -1, sum, 0);
    calcText(printEnd() + 10, 155, ca.tail());
    calcText(10, 185, QStringLiteral("Note. AX to BX = ") + plain(abX) + QStringLiteral(" : BX to CX = ") + plain(bcX));
    calcText(10, 205, QStringLiteral("also. AY to BY = ") + plain(abY) + QStringLiteral(" : BY to CY = ") + plain(bcY));
}

void Vectors::DrawVectorParallelogram()
{
    DrawLine(0, 100, OriginY, 0, 250, 0, Black);
    DrawLine(0, OriginX, 25, 0, 0, 240, Black);
    label(215, 10, QStringLiteral("+90") + Degree, Black);
    label(355, 139, QStringLiteral("0") + Degree, Black);
    label(75, 129, QStringLiteral("180") + Degree, Black);
    label(215, 270, QStringLiteral("-90") + Degree, Black);

    label(420, 200, QStringLiteral("O to A = ") + typedtext::length(LengthOA), Red, true);
    label(420, 220, QStringLiteral("O'A angle = ") + angleDegreesText(AngleOA), Red, true);
    label(420, 240, QStringLiteral("O to B = ") + typedtext::length(LengthOB), DarkMagenta, true);
    label(420, 260, QStringLiteral("O'B angle = ") + angleDegreesText(AngleOB), DarkMagenta, true);

    const Resultant r = resultantOf(LengthOA, AngleOA, LengthOB, AngleOB);
    label(420, 280, QStringLiteral("Resultant line = ") + mensuration::lengthResult(r.length), Blue, true);

    // The three lines together are about 300 units long; with nothing to
    // draw they stay at O.
    const double resultant = r.length ? *r.length : 0.0;
    const double total = std::fabs(LengthOA) + std::fabs(LengthOB) + resultant;
    double scale = total > 0 && std::isfinite(total) ? 300 / total : 0.0;
    // No line runs past the ends of the axes (a long line would cross the
    // direction marks beyond them): the scale shrinks until every tip stays
    // within 124 units across and 105 up or down of O, room for a name
    // beside a tip above or below it.
    for (const auto& [length, angle] : {std::pair{static_cast<double>(LengthOA), static_cast<double>(AngleOA)},
                                        std::pair{static_cast<double>(LengthOB), static_cast<double>(AngleOB)},
                                        std::pair{resultant, r.phase}}) {
        const double across = std::fabs(length * cosDegrees(angle));
        const double up = std::fabs(length * sinDegrees(angle));
        if (across > 0 && std::isfinite(across))
            scale = std::min(scale, 124 / across);
        if (up > 0 && std::isfinite(up))
            scale = std::min(scale, 105 / up);
    }
    // A vector from O with its arrowhead and its name beside the tip; a
    // name that would print over one already placed (tips close together)
    // steps down a line at a time until it stands clear.
    // Each vector from O with its arrowhead; the tips first, so that each
    // name goes beside its tip where no line of the figure, no mark and no
    // name placed before runs through it.
    const auto tipAt = [](double at, double length, double angle) {
        const double drawn = roundHalfEven(at * length);
        return std::pair{drawn, QPointF(roundHalfEven(OriginX + drawn * cosDegrees(angle)),
                                        roundHalfEven(OriginY - drawn * sinDegrees(angle)))};
    };
    const QPointF origin(OriginX, OriginY);
    // The three vectors, the sides that close the parallelogram and each
    // arrowhead (the middle and both edges of its fan, 9 units back from
    // the tip) at a scale.
    const auto vectorLines = [&](double at) {
        const auto [drawnA, tipA] = tipAt(at, LengthOA, AngleOA);
        const auto [drawnB, tipB] = tipAt(at, LengthOB, AngleOB);
        const auto [drawnR, tipR] = tipAt(at, resultant, r.phase);
        std::vector<clearplace::Segment> lines{
            {origin, tipA}, {origin, tipB}, {origin, tipR}, {tipA, tipR}, {tipB, tipR}};
        for (const auto& [drawn, angle, tip] : {std::tuple{drawnA, static_cast<double>(AngleOA), tipA},
                                                std::tuple{drawnB, static_cast<double>(AngleOB), tipB},
                                                std::tuple{drawnR, r.phase, tipR}}) {
            const double back = drawn < 0 ? 0 : 180;
            for (const double turn : {-20.0, 0.0, 20.0})
                lines.push_back({tip, tip + QPointF(9 * cosDegrees(angle + back + turn),
                                                   -9 * sinDegrees(angle + back + turn))});
        }
        return lines;
    };
    // The worked example at the lower left: a vector pointing down and to
    // the left would run through it, so the scale shrinks until none does.
    const QRectF example(18, 173, 110, 96);
    const auto throughExample = [&](double at) {
        const std::vector<clearplace::Segment> lines = vectorLines(at);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const clearplace::Segment& line) { return clearplace::crossesBox(line, example); });
    };
    for (int shrink = 0; shrink < 60 && scale > 0 && throughExample(scale); ++shrink)
        scale *= 0.9;
    const auto [drawnA, tipA] = tipAt(scale, LengthOA, AngleOA);
    const auto [drawnB, tipB] = tipAt(scale, LengthOB, AngleOB);
    const auto [drawnR, tipR] = tipAt(scale, resultant, r.phase);
    clearplace::Figure figure{{{{100, OriginY}, {350, OriginY}}, {{OriginX, 25}, {OriginX, 265}}}, {}};
    for (const clearplace::Segment& line : vectorLines(scale))
        figure.lines.push_back(line);
    // The direction marks are placed first, then O at the first corner
    // beside the origin that no line or arrowhead runs through.
    for (const auto& [x, y, text] : {std::tuple{215, 10, QStringLiteral("+90") + Degree},
                                     std::tuple{355, 139, QStringLiteral("0") + Degree},
                                     std::tuple{75, 129, QStringLiteral("180") + Degree},
                                     std::tuple{215, 270, QStringLiteral("-90") + Degree}})
        figure.taken.emplace_back(x, y, MarkupWidth(text, 8, false).value_or(0), 12);
    {
        const QSizeF size(MarkupWidth(QStringLiteral("O"), 8, false).value_or(0), 12);
        const QPointF half(size.width() / 2, size.height() / 2);
        std::vector<QPointF> centres;
        for (const QPointF corner : {QPointF(210, 130), QPointF(229, 130), QPointF(210, 147), QPointF(229, 147),
                                     QPointF(196, 130), QPointF(243, 147)})
            centres.push_back(corner + half);
        const QPointF at = clearplace::firstClear(figure, centres, size + QSizeF(2, 2)) - half;
        figure.taken.emplace_back(at, size);
        label(roundHalfEven(at.x()), roundHalfEven(at.y()), QStringLiteral("O"), DarkBlue);
    }
    // The values at the right, from x 420.
    for (int row = 0; row < 6; ++row)
        figure.taken.emplace_back(420, 200 + 20 * row, 701 - 420, 14);
    figure.taken.push_back(example);
    const auto vector = [&](double drawn, double angle, QPointF tip, int32_t colour, const QString& name) {
        DrawLineAtAngle(0, OriginX, OriginY, drawn, static_cast<double>(angle), colour, -1);
        const QSizeF size(MarkupWidth(name, 8, false).value_or(0), 12);
        const QPointF half(size.width() / 2, size.height() / 2);
        std::vector<QPointF> centres;
        for (const double out : {0.0, 13.0, 26.0, 39.0, 52.0}) {
            centres.push_back(tip + QPointF(5, -5 - out) + half);
            centres.push_back(tip + QPointF(5, 3 + out) + half);
            centres.push_back(tip + QPointF(-5 - size.width(), -5 - out) + half);
            centres.push_back(tip + QPointF(-5 - size.width(), 3 + out) + half);
        }
        const QRectF within(2, 2, 600, 290);
        const QSizeF room = size + QSizeF(2, 2);
        QPointF at = clearplace::firstClear(figure, centres, room, within) - half;
        // Where the tip's corners all meet a line (vectors close together),
        // the name looks further round its tip; where every place meets a
        // line, it still keeps off the other texts.
        const auto clearAt = [&](const clearplace::Figure& of, QPointF topLeft) {
            return clearplace::isClear(of, clearplace::boxAbout(topLeft + half, room));
        };
        if (!clearAt(figure, at)) {
            const QPointF roomHalf(room.width() / 2, room.height() / 2);
            const QPointF further =
                clearplace::firstClearTopLeft(figure, clearplace::topLeftsNear(tip, room, 90), room, within)
                + roomHalf - half;
            if (clearAt(figure, further))
                at = further;
            else
                at = clearplace::firstClear({{}, {}, figure.taken}, centres, room, within) - half;
        }
        figure.taken.emplace_back(at, size);
        label(roundHalfEven(at.x()), roundHalfEven(at.y()), name, colour);
    };
    vector(drawnA, AngleOA, tipA, Red, QStringLiteral("O to A."));
    vector(drawnB, AngleOB, tipB, DarkMagenta, QStringLiteral("O to B."));
    vector(drawnR, r.phase, tipR, Blue, QStringLiteral("Resultant line."));
    DrawLine(2, tipA.x(), tipA.y(), -1, tipR.x(), tipR.y(), DarkYellow);
    DrawLine(2, tipB.x(), tipB.y(), -1, tipR.x(), tipR.y(), DarkYellow);

    label(420, 300,
          QStringLiteral("Phase = ") + (r.directed ? angleDegreesText(static_cast<double>(r.phase)) : undefinedText()),
          Blue, true);
    label(-50, 335, QStringLiteral("The bearing length and angle"), DarkCyan, true);
    label(-50, 355, QStringLiteral("may be found by drawing a parallelogram."), DarkCyan, true);
    label(-50, 375, QStringLiteral("Positive (+) angles are shown anti-clockwise Negative (-) clockwise."), DarkCyan,
          true);
    mensuration::printExample({{20, 175, "Example.", true},
                               {20, 195, "Line O to A 25cm"},
                               {20, 215, "angle O'A  45\u00B0"},
                               {20, 235, "Line O to B 25cm"},
                               {20, 255, "angle O'B  -45\u00B0"}});
}
