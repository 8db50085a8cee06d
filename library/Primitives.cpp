/*
 * Turns numeric style and mode codes into lines, boxes, circles, sectors and points on
 * CurrentPicture, and draws nothing when that is null. Filled boxes go through DrawLine; dots,
 * wedges and arrowheads go through DrawCircle with a negative mode. Line style, line width, fill
 * and draw colour are state on the picture, shared by the routines, so each sets what it needs
 * before drawing. Some paths put that state back and others leave it changed, and DrawFilledCircle
 * relies on its fill still being in force when DrawCircle draws.
 */
#include "library/Primitives.h"

#include "library/DrawingState.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>

namespace {

// The state DrawLine leaves after a completed call. Its current-point forms return earlier and
// keep their colour and width.
void resetLineAttributes(PictureBox& pic)
{
    pic.setLineStyle(PictureBox::Solid);
    pic.setLineWidth(1);
    pic.setFillStyle(PictureBox::FillTransparent);
    SetDrawColour(Black);
}

// A box whose corners are a and b, by the box mode; false for an unknown mode.
void drawByBoxMode(PictureBox& pic, QPointF a, QPointF b, const QString& boxMode)
{
    // Any other mode draws nothing, "BS" and "BFS" included: DrawLine works those out itself,
    // outside the current-point forms.
    if (boxMode.isEmpty())
        pic.line(a, b);
    else if (boxMode == QLatin1String("B"))
        pic.box(a, b);
    else if (boxMode == QLatin1String("BF"))
        pic.filledBox(a, b);
}

void drawShadow(PictureBox& pic, QPointF a, QPointF b)
{
    // The corners arrive already scaled, so the shift is 2 surface units whatever TextScaleY is:
    // corners (0, 0) and (10, 10) give a shadow from (2, 2) to (12, 12).
    const QPointF shift(2, 2);
    const int style = pic.lineStyle();
    pic.setLineStyle(PictureBox::Solid);
    pic.filledBox(a + shift, b + shift, Qt::black);
    pic.setLineStyle(style);
}

} // namespace

void DrawLine(Int16 style, double x1, double y1, Int16 form, double x2, double y2, int32_t colour, const QString& boxMode)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !style.ok() || !form.ok())
        return;
    pic->setLineStyle(PictureBox::Solid);
    SetDrawColour(colour);

    // y2 is scaled once for both its readings, position and length; x2 gets TextOffsetX only where
    // it is a position.
    const double k = TextScaleY;
    x1 = x1 + TextOffsetX;
    y1 = y1 * k;
    y2 = y2 * k;

    int code = style;
    if (code > 10) {
        pic->setLineWidth(code - 10);
        code = 0;
    } else {
        pic->setLineWidth(1);
    }

    if (form == 0 && code >= -3 && code <= -1) {
        const QPointF current = pic->currentPoint();
        if (code == -3) {
            pic->lineTo(QPointF(x2 + TextOffsetX, y2));
        } else if (code == -2) {
            pic->lineTo(current + QPointF(x2, y2));
        } else {
            const QPointF first = current + QPointF(x1, y1);
            const QPointF second = first + QPointF(x2, y2);
            drawByBoxMode(*pic, first, second, boxMode);
        }
        return;
    }

    const QPointF first(x1, y1);
    const bool absolute = form == -1;
    // With x1 = 10, x2 = 5 and TextOffsetX = 100, the end lies at 105 when absolute and at 115
    // otherwise.
    const QPointF second = absolute ? QPointF(x2 + TextOffsetX, y2) : first + QPointF(x2, y2);
    const bool outline = boxMode.isEmpty() || boxMode == QLatin1String("B");
    if (outline && !pic->setLineStyle(code))
        return; // a style the surface rejects ends the routine before the reset
    if (outline || boxMode == QLatin1String("BF")) {
        drawByBoxMode(*pic, first, second, boxMode);
    } else if (!absolute && boxMode == QLatin1String("BS")) {
        // The shadow goes first so that the box is painted over it. With form -1 the shadowed
        // modes draw nothing, but the reset below still runs.
        drawShadow(*pic, first, second);
        pic->box(first, second);
    } else if (!absolute && boxMode == QLatin1String("BFS")) {
        drawShadow(*pic, first, second);
        pic->filledBox(first, second);
    }
    resetLineAttributes(*pic);
}

void DrawFilledBox(double x, double y, double width, double height, int32_t colour)
{
    // Style 0 and form 0 make width and height offsets from (x, y): y = 10 and height = 4 at
    // TextScaleY 2 fill from 20 to 28.
    DrawLine(0, x, y, 0, width, height, colour, QStringLiteral("BF"));
}

void DrawCircle(double mode, double x, double y, double radius, int32_t colour, double start, double end,
                ByRef<double> aspect)
{
    PictureBox* pic = CurrentPicture;
    x = x + TextOffsetX;
    y = y * TextScaleY;
    // This comes before the null check, so the caller's 0 becomes 1 even when nothing is drawn.
    if (aspect.get() == 0.0)
        aspect = 1.0;
    if (!pic)
        return;
    const double ratio = aspect.get();
    SetDrawColour(colour);

    if (mode > 10) {
        // Rounding is half to even, so mode 12.5 gives width 2. A width that does not fit an
        // int32_t leaves the old one in force.
        if (auto w = toInt32(mode - 10.0))
            pic->setLineWidth(*w);
        mode = 0;
    } else {
        pic->setLineWidth(1);
    }

    // Read after SetDrawColour, because fillSolid takes the foreground colour for its fill.
    const QColor fore = pic->foreColour();
    const QPointF centre(x, y);
    // The current point is already in picture units, so the TextOffsetX added above is taken off
    // again and x acts as a plain step from it.
    const QPointF offsetCentre = pic->currentPoint() + QPointF(x - TextOffsetX, y);
    auto fillSolid = [&] {
        pic->setFillColour(fore);
        pic->setFillStyle(PictureBox::FillSolid);
    };
    // Negating an angle asks for the radius line, also for an angle of 0.
    const double pieStart = -static_cast<double>(start);
    const double pieEnd = -static_cast<double>(end);

    if (mode == -1) {
        pic->circle(offsetCentre, radius, std::nullopt, start, end, ratio);
    } else if (mode == -2 || mode == -3) {
        fillSolid();
        pic->circle(centre, radius, std::nullopt, std::nullopt, std::nullopt, ratio);
        // The fill is switched off before the black circle, which then adds only an outline over
        // the coloured disc.
        pic->setFillStyle(PictureBox::FillTransparent);
        if (mode == -3)
            pic->circle(centre, radius, Qt::black, std::nullopt, std::nullopt, ratio);
    } else if (mode == -4 || mode == -7) {
        fillSolid();
        pic->circle(centre, radius, std::nullopt, pieStart, pieEnd, ratio);
        pic->setFillStyle(PictureBox::FillTransparent);
        if (mode == -7)
            pic->circle(centre, radius, Qt::black, pieStart, pieEnd, ratio);
    } else if (mode == -5) {
        fillSolid();
        pic->circle(centre, radius, std::nullopt, start, end, ratio);
        pic->setFillStyle(PictureBox::FillTransparent);
        pic->circle(centre, radius, Qt::black, start, end, ratio);
    } else if (mode == -6 || mode == -8) {
        pic->setLineWidth(2);
        pic->circle(offsetCentre, radius, std::nullopt, start, end, ratio);
        pic->setLineWidth(1);
    } else if (mode == -9) {
        pic->circle(centre, radius, Qt::black, start, end, ratio);
    } else {
        if (auto style = toInt32(mode))
            pic->setLineStyle(*style); // a rejected style is skipped; the figure uses the one in force
        // A start of 0 means a whole circle, whatever end holds. This branch sets no fill before
        // drawing, so one set by DrawFilledCircle shows here.
        if (start != 0.0)
            pic->circle(centre, radius, std::nullopt, start, end, ratio);
        else
            pic->circle(centre, radius, std::nullopt, std::nullopt, std::nullopt, ratio);
        pic->setLineStyle(PictureBox::Solid);
        pic->setFillStyle(PictureBox::FillTransparent);
        SetDrawColour(Black);
    }
}

void DrawFilledCircle(double mode, double x, double y, double radius, int32_t colour, int32_t fill, int fillStyle,
                      double start, double end)
{
    PictureBox* pic = CurrentPicture;
    if (!pic)
        return;
    // A code without a palette colour leaves the previous fill colour in force.
    if (const auto ink = paletteColour(fill))
        pic->setFillColour(*ink);
    pic->setFillStyle(fillStyle);
    DrawCircle(mode, x, y, radius, colour, start, end);
    // DrawCircle clears the fill itself only in some modes; mode -1, for one, leaves it set.
    pic->setFillStyle(PictureBox::FillTransparent);
}

void DrawFilledPolygon(std::span<const QPointF> corners, int32_t colour)
{
    PictureBox* pic = CurrentPicture;
    if (!pic)
        return;
    SetDrawColour(colour);
    // Sized up front because the transform writes over existing points and does not append.
    QPolygonF shape(static_cast<qsizetype>(corners.size()));
    std::transform(corners.begin(), corners.end(), shape.begin(),
                   [](QPointF corner) { return QPointF(corner.x() + TextOffsetX, corner.y() * TextScaleY); });
    pic->filledPolygon(shape);
}

void DrawDot(Int16 x, Int16 y, int32_t colour)
{
    // An out-of-range Int16 holds a clamped value: without these tests a dot at x = 40000 would
    // appear at 32767.
    if (x.ok() && y.ok())
        DrawCircle(-2, x, y, 3, colour);
}

void DrawSmallDot(Int16 x, Int16 y, int32_t colour)
{
    if (x.ok() && y.ok())
        DrawCircle(-2, x, y, 2, colour);
}

void PlotPoint(double x, double y, int32_t colour)
{
    // A value that is not finite leaves a gap in the curve.
    if (CurrentPicture && std::isfinite(x) && std::isfinite(y))
        CurrentPicture->pset(QPointF(x, y * TextScaleY), paletteColour(colour));
}

void DrawWedge(Int16 x, Int16 y, double angle, int32_t colour, Int16 radius)
{
    // An angle of 90 gives a sector from 90 to 135 degrees, about 1.571 to 2.356 radians.
    if (x.ok() && y.ok() && radius.ok())
        DrawCircle(-4, x, y, radius, colour, angle * RadiansPerDegree, (angle + 45) * RadiansPerDegree);
}

namespace {
// The angles are passed positive, since mode -4 negates them itself to get the radius lines.
void drawArrow(Int16 x, Int16 y, int32_t colour, Int16 size, double from, double to)
{
    if (x.ok() && y.ok() && size.ok())
        DrawCircle(-4, x, y, size, colour, from, to);
}
} // namespace

void DrawArrowUp(Int16 x, Int16 y, int32_t colour, Int16 size)
{
    // About 250 to 290 degrees: a 40-degree sector centred on 270, so the head lies below its tip.
    drawArrow(x, y, colour, size, 4.3633232, 5.0614548);
}

void DrawArrowDown(Int16 x, Int16 y, int32_t colour, Int16 size)
{
    // About 70 to 110 degrees, above the tip.
    drawArrow(x, y, colour, size, 1.2217305, 1.9198622);
}

void DrawArrowLeft(Int16 x, Int16 y, int32_t colour, Int16 size)
{
    // About 340 to 20 degrees, to the right of the tip. The sector crosses 0, which is why start
    // is larger than end.
    drawArrow(x, y, colour, size, 5.9341192, 0.34906584);
}

void DrawArrowRight(Int16 x, Int16 y, int32_t colour, Int16 size)
{
    // About 160 to 200 degrees, to the left of the tip.
    drawArrow(x, y, colour, size, 2.7925267, 3.4906585);
}
