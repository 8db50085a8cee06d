#include "library/DirectedLines.h"

#include "library/DrawingState.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The relative DrawLine of a line at an angle from (x, y): the vertical part
// is divided by TextScaleY because DrawLine multiplies it again, so the line
// keeps its true length and angle on the screen.
void lineAtAngle(Int16 style, double x, double y, double length, double degrees, int32_t colour)
{
    const double a = degrees * RadiansPerDegree;
    DrawLine(style, static_cast<double>(x), static_cast<double>(y), 0, static_cast<double>(length * std::cos(a)),
             static_cast<double>(-(length * std::sin(a)) / TextScaleY), colour);
}

// The surface's current point taken into the caller's units, rounded half to
// even; none when it does not fit a 16-bit position.
std::optional<QPoint> currentPointInCallerUnits(const PictureBox& pic)
{
    const auto x = toInt16(pic.currentX() - TextOffsetX);
    const auto y = toInt16(pic.currentY() / TextScaleY);
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}

void setCurrentPointIfFinite(PictureBox& pic, double x, double y)
{
    if (std::isfinite(x) && std::isfinite(y))
        pic.setCurrentPoint(QPointF(x, y));
}

// The 41 strokes of length 9 that make a filled-looking arrowhead at the tip
// of a line drawn at the angle; a negative length turns them round.
void drawHeadStrokes(QPoint tip, double angle, int length, int32_t colour)
{
    const int turn = length < 0 ? 180 : 0;
    for (int i = 160; i <= 200; ++i) {
        const auto degrees = toInt16(roundHalfEven(angle + static_cast<double>(i)) + turn);
        if (degrees)
            lineAtAngle(0, tip.x(), tip.y(), 9, *degrees, colour);
    }
}

// Where a vector's label stands beside its end, by the angle: the offset of
// its reference point from the end and which of its edges that point is.
struct VectorLabelPlace {
    enum Align { Left, Centred, Right };
    int dx;
    int dy;
    Align align;
};

VectorLabelPlace vectorLabelPlace(double angle)
{
    if (angle == 0)
        return {5, -8, VectorLabelPlace::Left};
    if (angle == 90)
        return {0, -15, VectorLabelPlace::Centred};
    if (angle == 270)
        return {0, 5, VectorLabelPlace::Centred};
    if (angle > 270)
        return {5, 5, VectorLabelPlace::Left};
    if (angle > 90 && angle < 270)
        return {-5, -10, VectorLabelPlace::Right};
    return {5, -10, VectorLabelPlace::Left};
}

// The label of a vector, placed beside its end (ex, ey) by the angle.
void printVectorLabel(QPoint end, double angle, const QString& label, int32_t colour, int16_t& labelMode)
{
    const VectorLabelPlace place = vectorLabelPlace(angle);
    const int x = end.x() + place.dx;
    const int y = end.y() + place.dy;
    switch (place.align) {
    case VectorLabelPlace::Left: PrintText(x, y, label, colour, 8, labelMode); break;
    case VectorLabelPlace::Centred: PrintTextCentred(x, y, label, colour, 8, labelMode); break;
    case VectorLabelPlace::Right: PrintTextRightAligned(x, y, label, colour, 8, labelMode); break;
    }
}

// The figure both vertical dimension routines draw; bold goes to the label's
// printer, which writes the printed width into it.
void verticalDimension(double x, double y, double h, int32_t colour, Int16 centred, const QString& label,
                       Int16 arrowDown, Int16 arrowUp, int16_t& bold)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !centred.ok() || !arrowDown.ok() || !arrowUp.ok())
        return;
    DrawLine(0, x, y, 0, 0, -h, colour);
    DrawLine(0, x, y - (h + 15), 0, 0, -h, colour);
    const double upperEnd = pic->currentY();

    if (arrowUp != 0)
        DrawArrowUp(x, y - 2 * h - 15, colour, 7);
    if (arrowDown != 0)
        DrawArrowDown(x, y, colour, 7);

    const double labelY = y - (h + 13);
    if (centred == -1) {
        // Measured as it is printed, bold and marked-up parts included, so
        // that it stands centred on the line.
        const std::optional<int16_t> w = MarkupWidth(label, 8, bold != 0);
        if (!w)
            return;
        if (!PrintMarkup(x - *w / 2.0, labelY, label, colour, 8, bold))
            return;
    } else if (!PrintMarkup(x, labelY, label, colour, 8, bold)) {
        return;
    }
    pic->setCurrentY(upperEnd);
}

} // namespace

void DrawLineXY(Int16 x, Int16 y, Int16 dx, Int16 dy, int32_t colour)
{
    if (x.ok() && y.ok() && dx.ok() && dy.ok())
        DrawLine(0, x, y, 0, dx, -static_cast<int>(dy), colour);
}

void DrawLineAtAngle(Int16 style, Int16 x, Int16 y, Int16 length, double angle, int32_t colour, Int16 withHead)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !x.ok() || !y.ok() || !length.ok() || !std::isfinite(angle))
        return;
    SetDrawColour(colour);
    lineAtAngle(style, x, y, length, angle, colour);
    const QPointF end = pic->currentPoint();
    if (withHead == 0) {
        setCurrentPointIfFinite(*pic, roundHalfEven(end.x()), roundHalfEven(end.y()) / TextScaleY);
        return;
    }
    const auto tip = currentPointInCallerUnits(*pic);
    if (!tip)
        return;
    drawHeadStrokes(*tip, angle, length, colour);
    // The end's y in the caller's units divided by the scale once more.
    setCurrentPointIfFinite(*pic, tip->x(), tip->y() / TextScaleY);
}

void DrawVector(Int16 style, Int16 x, Int16 y, Int16 length, double angle, int32_t colour, Int16 withHead,
                const QString& label, ByRef<int16_t> labelMode)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !x.ok() || !y.ok() || !length.ok() || !std::isfinite(angle))
        return;
    SetDrawColour(colour);
    const int32_t lineColour = style == 20 ? White : colour; // style 20 wipes a vector out
    lineAtAngle(style, x, y, length, angle, lineColour);
    const auto end = currentPointInCallerUnits(*pic);
    if (!end)
        return;
    if (withHead != 0)
        drawHeadStrokes(*end, angle, length, lineColour);
    printVectorLabel(*end, angle, label, colour, labelMode.get());
    pic->setCurrentPoint(*end);
}

QPointF VectorLabelCorner(QPointF end, double angle, double width)
{
    const VectorLabelPlace place = vectorLabelPlace(angle);
    const double x = end.x() + place.dx;
    const double left = place.align == VectorLabelPlace::Left      ? x
                        : place.align == VectorLabelPlace::Centred ? x - width / 2
                                                                   : x - width;
    return {left, end.y() + place.dy};
}

void DrawArrowHeadAt(double angle, int32_t colour, Int16 size)
{
    PictureBox* pic = CurrentPicture;
    const auto ink = paletteColour(colour);
    if (!pic || !ink || !size.ok())
        return;
    const QPointF tip = pic->currentPoint();
    const double length = static_cast<int>(size) + 3;
    for (int i = 160; i <= 200; i += 2) {
        const double a = (static_cast<double>(i) + angle) * RadiansPerDegree;
        pic->line(tip, tip + QPointF(length * std::cos(a), -length * std::sin(a)), *ink);
    }
    pic->setCurrentPoint(tip);
}

std::optional<std::pair<QPointF, QPointF>> clippedSegment(QPointF a, QPointF b, const QRectF& box)
{
    double t0 = 0;
    double t1 = 1;
    const QPointF d = b - a;
    const double p[] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return std::nullopt;
    return std::pair{a + t0 * d, a + t1 * d};
}

void DrawVectorTriangle(Int16 x, Int16 y, double scale, double magnitude1, double magnitude2, double angle1,
                        double angle2, const QString& label1, const QString& label2, const QString& label3,
                        int32_t colour1, int32_t colour2, int32_t colour3, Int16 showMarks)
{
    PictureBox* pic = CurrentPicture;
    const double total = std::abs(magnitude1) + std::abs(magnitude2);
    if (!pic || !x.ok() || !y.ok() || total == 0)
        return;
    const double k = scale / total;

    if (showMarks == -1) {
        const QString degree(QChar(0x00B0));
        DrawVector(0, x, y, 100, 90, Black, 0, QStringLiteral("+90") + degree, 0);
        DrawVector(0, x, y, 100, 270, Black, 0, QStringLiteral("-90") + degree, 0);
        DrawVector(0, x, y, 100, 0, Black, 0, QStringLiteral("0") + degree, 0);
    }

    const double a1 = angle1 * RadiansPerDegree;
    const double a2 = angle2 * RadiansPerDegree;
    const double h = static_cast<double>(magnitude1 * std::cos(a1) + magnitude2 * std::cos(a2));
    const double v = static_cast<double>(magnitude1 * std::sin(a1) + magnitude2 * std::sin(a2));
    const double r = std::sqrt(h * h + v * v);
    // The resultant's true direction in all four quadrants, also with no
    // horizontal part.
    const double resultAngle = static_cast<double>(std::atan2(v, h) / RadiansPerDegree);

    // Each force from (x, y); its end is the current point afterwards.
    auto force = [&](double magnitude, double angle, int32_t colour, const QString& label) -> std::optional<QPointF> {
        const Int16 length = k * magnitude;
        if (!length.ok())
            return std::nullopt;
        DrawVector(0, x, y, length, angle, colour, -1, label, 0);
        return pic->currentPoint();
    };
    const auto e1 = force(magnitude1, angle1, colour1, label1);
    if (!e1)
        return;
    const auto e2 = force(magnitude2, angle2, colour2, label2);
    if (!e2)
        return;
    const auto e3 = force(r, resultAngle, colour3, label3);
    if (!e3)
        return;
    DrawLine(2, e1->x(), e1->y(), -1, e3->x(), e3->y(), DarkGrey);
    DrawLine(2, e2->x(), e2->y(), -1, e3->x(), e3->y(), DarkGrey);
}

namespace {

// A horizontal dimension with its label at a size code; the label's top
// stands 6 units above the line at size 8, in proportion at other sizes.
void horizontalDimension(double x, double y, Int16 halfLength, int32_t colour, const QString& label, Int16 arrowLeft,
                         Int16 arrowRight, int16_t sizeCode)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !halfLength.ok() || !arrowLeft.ok() || !arrowRight.ok())
        return;
    const auto w = MarkupWidth(label, sizeCode, false);
    if (!w)
        return;
    const auto d = HorizontalDimensionLineLength(halfLength, *w);
    if (!d)
        return;

    DrawLine(0, x, y, 0, *d, 0, colour);
    int16_t bold = 0;
    if (!PrintMarkup(x + *d + 2, y - 6.0 * sizeCode / 8, label, colour, sizeCode, bold))
        return;
    DrawLine(0, x + *d + *w + 4, y, 0, *d - 2, 0, colour);
    if (arrowLeft != 0)
        DrawArrowLeft(x, y, colour, 5);
    if (arrowRight != 0)
        DrawArrowRight(x + 2 * *d + *w + 2, y, colour, 5);
    pic->setCurrentX(pic->currentX() - TextOffsetX);
}

} // namespace

void DrawHorizontalDimension(double x, double y, Int16 halfLength, int32_t colour, const QString& label,
                             Int16 arrowLeft, Int16 arrowRight)
{
    horizontalDimension(x, y, halfLength, colour, label, arrowLeft, arrowRight, 8);
}

void DrawFittedHorizontalDimension(double x, double y, Int16 halfLength, int32_t colour, const QString& label,
                                   Int16 arrowLeft, Int16 arrowRight)
{
    // Each line keeps its arrowhead's 5 units and a gap of 2 clear of the
    // label: the label is at most the rest of the length wide.
    constexpr int HeadRoom = 7;
    constexpr int16_t Smallest = 5;
    const int room = 2 * (halfLength - HeadRoom);
    int16_t sizeCode = 8;
    while (sizeCode > Smallest && MarkupWidth(label, sizeCode, false).value_or(0) > room)
        --sizeCode;
    horizontalDimension(x, y, halfLength, colour, label, arrowLeft, arrowRight, sizeCode);
}

std::optional<int16_t> HorizontalDimensionLineLength(Int16 halfLength, int16_t labelWidth)
{
    return toInt16(halfLength - labelWidth / 2.0);
}

void DrawVerticalDimension(double x, double y, double halfLength, int32_t colour, Int16 centred,
                           const QString& label, Int16 arrowDown, Int16 arrowUp)
{
    int16_t bold = 0;
    verticalDimension(x, y, halfLength, colour, centred, label, arrowDown, arrowUp, bold);
}

void DrawVerticalArrowLabel(double x, double y, double halfLength, int32_t colour, Int16 centred,
                            const QString& label, Int16 arrowDown, Int16 arrowUp, ByRef<int16_t> bold)
{
    verticalDimension(x, y, halfLength, colour, centred, label, arrowDown, arrowUp, bold.get());
}

void DrawLabelledArrow(Int16 x, Int16 y, Int16 length, int32_t colour, const QString& text1,
                       const QString& text2, const QString& text3, Int16 bold)
{
    if (!CurrentPicture || !x.ok() || !y.ok() || !length.ok() || !bold.ok())
        return;
    const QString n = NumberText(length);
    DrawCommands(x, y, QStringLiteral("c") + NumberText(colour) + QStringLiteral("f5 d") + n
                           + QStringLiteral(" f5 g5 d") + n + QStringLiteral(" g5"));

    const double k = TextScaleY;
    const Int16 o = y + 19 * k;
    if (!o.ok())
        return;
    const int textX = x + length + 7;
    const QString* lines[] = {&text1, &text2, &text3};
    const double rows[] = {-19, -5, 9};
    for (int i = 0; i < 3; ++i) {
        // A fresh copy of the flag each time: the printer writes its width into it.
        if (!PrintText(textX, o + rows[i] * k, *lines[i], colour, 8, bold.value()))
            return;
    }
}

void DrawPointerMark(Int16 x, Int16 y, int32_t colour)
{
    if (!x.ok() || !y.ok())
        return;
    const int width = TextSizeIncrease == 2 ? 2 : 1;
    DrawCommands(x, y, QStringLiteral("c") + NumberText(colour) + QStringLiteral("w") + NumberText(width)
                           + QStringLiteral(" m-1,-2 l7 f5 g5 r7 m+1,-3"));
}

void DrawSineSketch(Int16 x, Int16 y, double amplitude, int32_t colour)
{
    if (!CurrentPicture || !x.ok() || !y.ok())
        return;
    static const QString axes = QStringLiteral("C8 U25 D50 U25 R50");
    DrawCommands(x, y, axes);
    double previous = 0;
    for (int i = 1; i <= 45; ++i) {
        const double v = static_cast<double>(amplitude * std::sin(static_cast<double>(-8 * i) * RadiansPerDegree));
        DrawLine(0, x + i - 1, y + previous, -1, x + i, y + v, colour);
        previous = v;
    }
    if (colour == LightGrey)
        DrawCommands(x, y, axes); // the curve wiped out in the panel colour leaves the axes whole
}

void DrawRule(Int16 y, int32_t colour)
{
    if (y.ok())
        DrawCommands(30 - TextOffsetX, y, QStringLiteral("w3 c") + NumberText(colour) + QStringLiteral("r640 "));
}
