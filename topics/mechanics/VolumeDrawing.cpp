#include "topics/mechanics/Volume.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "library/WorkedStep.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

using namespace worked;
using mensuration::fitScale;
using mensuration::piText;

namespace {

// The height of the calculations page of every sub-topic.
constexpr int PageHeight = 148;

const QString Times = QStringLiteral(" \u00D7 ");
const QString Squared = QStringLiteral("\u00B2");
const QString Cubed = QStringLiteral("\u00B3");

QString volumeText(double cubicCentimetres) { return unitText<FormatVolume>(cubicCentimetres); }

// A value (size code 9, bold) of the values column.
void valueLine(Int16 x, Int16 y, const QString& text, int32_t colour)
{
    label(x, y, text, colour, true, 9);
}

// The values column: each row at its y, in its colour.
struct ValueRow {
    int16_t y;
    QString text;
    int32_t colour;
};
void valueColumn(Int16 x, std::initializer_list<ValueRow> rows)
{
    for (const ValueRow& row : rows)
        valueLine(x, row.y, row.text, row.colour);
}

// Degrees as the drawing routines take angles.
double radians(double degrees)
{
    return degrees * RadiansPerDegree;
}

// The x where the last drawing routine left the current point, rounded.
int16_t currentX()
{
    return CurrentPicture ? clampToInt16(roundHalfEven(CurrentPicture->currentX())) : 0;
}

// An area on a calculations page: in cm², the unit of the volume steps
// it is carried into, however large.
QString pageAreaText(double squareCentimetres)
{
    return numberText(squareCentimetres) + QStringLiteral("cm") + Squared;
}

// An area on a calculations page as a step's result format.
const Format PageArea = [](double squareCentimetres) { return pageAreaText(squareCentimetres); };
const Format VolumeFormat = [](double cubicCentimetres) { return volumeText(cubicCentimetres); };

// Lengths in the values column, as a step's operand format.
const Format LengthFormat = [](double centimetres) { return lengthText(centimetres); };

// The true area pi x r² of a typed radius, with pi itself: the value a
// calculator's pi key gives.
double piArea(double r)
{
    return std::numbers::pi * r * r;
}

// The worked line of an end or base area: name = pi × r² = area, the
// radius as typed.
QString piAreaLine(const QString& name, double r)
{
    const StepTexts area = step({worked::typed(r)}, [](const double* v) { return std::numbers::pi * v[0] * v[0]; },
                                piArea(r), PageArea);
    return name + QStringLiteral(" = ") + piText() + Times + area.operands[0] + Squared + QStringLiteral(" = ")
           + area.result;
}

// The step "a x b (/ divisor) = result" from the true factors, a typed
// factor printed as typed, the other with the figures the step needs, and
// the result in `format`.
StepTexts productStep(const Operand& a, const Operand& b, double divisor, const Format& format)
{
    return step({a, b}, [divisor](const double* v) { return v[0] * v[1] / divisor; }, a.value * b.value / divisor,
                format);
}

// A volume worked as an area times a typed length (over a divisor): the
// values column's step, its area in cm² (the unit of the volume it is
// carried into, however large) and its length as typed, and the page's, the
// area a plain number; both from the same true values, each logged on the
// picture it is printed on.
StepTexts columnVolumeStep(double area, double length, double divisor)
{
    return productStep(Operand(area, PageArea), worked::typed(length, LengthFormat), divisor, VolumeFormat);
}
StepTexts pageVolumeStep(double area, double length, double divisor)
{
    return productStep(area, worked::typed(length), divisor, VolumeFormat);
}

} // namespace

void Volume::drawExample(Int16 y, const QStringList& given, Int16 step, Int16 editorY, const QString& expression)
{
    label(20, y, QStringLiteral("Example."), DarkGrey, false, 8, 1);
    int line = y + 20;
    for (const QString& text : given) {
        label(20, line, text, DarkGrey);
        line += step;
    }
    label(20, editorY, QStringLiteral("Equation Editor."), DarkGrey, false, 8, 1);
    label(20, editorY + 20, expression, DarkGrey);
}

// ---- Cylinder ------------------------------------------------------------------

void Volume::DrawCylinderVolume()
{
    setCaption(subTopicCaption());
    const double r = RadiusValue;
    const double l = LengthValue;
    // "Volume = End Area × length" from the same true values as the page.
    const StepTexts column = columnVolumeStep(piArea(r), l, 1);

    valueColumn(50, {
                    {40, QStringLiteral("radius = ") + worked::typedText(r, lengthText), DarkBlue},
                    {60, QStringLiteral("length = ") + column.operands[1], DarkRed},
                    {80, QStringLiteral("End area = ") + column.operands[0], Blue},
                    {100, QStringLiteral("Volume = ") + column.result, Red}});

    // The solid, scaled so that radius and length together are 150 units;
    // with both 0 there is nothing to draw to scale.
    if (const auto k = fitScale(150, r, l)) {
        const double rr = *k * r;
        const double ll = *k * l / TextScaleY;
        const double top = 200 - ll;
        DrawCircle(0, 450, top, rr, DarkGrey, radians(1), radians(180), 0.5);
        DrawLine(0, 450 - rr, 200, 0, 0, -ll, DarkGrey);
        DrawLine(0, 450 + rr, 200, 0, 0, -ll, DarkGrey);
        DrawCircle(0, 450, 200, rr, DarkGrey, 0, 0, 0.5);
        DrawCircle(0, 450, top, rr, DarkGrey, 0, 0, 0.5);
        // White dashes over the base make its back half a hidden edge; the
        // first, from 0, whitens the whole base, whose front half is drawn
        // again below.
        for (int a = 0; a <= 180; a += 10)
            DrawCircle(0, 450, 200, rr, White, radians(static_cast<double>(a)), radians(static_cast<double>(a + 5)), 0.5);
        DrawCircle(0, 450, 198, rr, DarkGrey, radians(180), radians(360), 0.5);

        DrawLineAtAngle(0, 450, roundHalfEven(top), roundHalfEven(rr - 15), 30, DarkBlue, -1);
        if (CurrentPicture) {
            const double x = CurrentPicture->currentX() + 10;
            // Above the length's dimension, whose top it stands over when
            // the radius is short.
            const double y = std::min((CurrentPicture->currentY() - 10) * TextScaleY, 200 - ll - 5 - 16.0);
            label(roundHalfEven(x), roundHalfEven(y), QStringLiteral("radius"), Blue);
        }
        mensuration::fittedVerticalDimension(450 + rr + 10, 200, ll / 2 - 5, DarkRed, QStringLiteral("length"), -1, -1);
    }

    valueColumn(20, {
                    {260, QStringLiteral("Volume is the space occupied by a solid."), DarkYellow},
                    {278, QStringLiteral("End area =  pi  \u00D7 R") + Squared, Blue},
                    {296, QStringLiteral("Volume = End Area \u00D7 length"), Red}});
    drawExample(140, {QStringLiteral("radius (a) = 15cm"), QStringLiteral("length (b) = 12cm"),
                      QStringLiteral("pi (c) = 3.142")},
                15, 210, QStringLiteral("c \u00D7 a ^2 \u00D7 b"));

    CalculationsPage page(*this, PageHeight);
    calcText(10, 25, piAreaLine(QStringLiteral("End Area"), r));
    const StepTexts cylinder = pageVolumeStep(piArea(r), l, 1);
    calcText(10, 50, QStringLiteral("Volume = ") + cylinder.operands[0] + Times + cylinder.operands[1]
                         + QStringLiteral(" = ") + cylinder.result);
}

// ---- Triangular prism -------------------------------------------------------------

void Volume::DrawPrismVolume()
{
    setCaption(subTopicCaption());
    const double b = BaseValue;
    const double l = LengthValue;
    // "End Area = base × height / 2" and "Volume = End Area × length" from
    // the same true values as the page.
    const double area = static_cast<double>(b) * b / 2;
    const StepTexts endArea = productStep(worked::typed(b, LengthFormat), worked::typed(b, LengthFormat), 2, PageArea);
    const StepTexts column = columnVolumeStep(area, l, 1);

    valueColumn(30, {
                    {40, QStringLiteral("base = ") + endArea.operands[0], DarkBlue},
                    {60, QStringLiteral("height = ") + endArea.operands[1], DarkGreen},
                    {80, QStringLiteral("length = ") + column.operands[1], DarkRed},
                    {100, QStringLiteral("End Area = ") + column.operands[0], Blue},
                    {120, QStringLiteral("Volume = ") + column.result, DarkYellow}});

    // The front triangle (right angle F, top T, base corner B) and the back
    // one moved along the length.
    if (const auto k = fitScale(250, b, l)) {
        const double bb = *k * b;
        const double ll = *k * l;
        const double fx = 350, fy = 250;
        const double tx = 350, ty = 250 - bb;
        const double bx = 350 + bb / 1.5, by = 250 + bb / 5;
        const double dx = ll, dy = -ll / 5;
        DrawLine(0, tx, ty, 0, dx, dy, Black);
        DrawLine(0, fx, fy, 0, dx, dy, Black);
        DrawLine(0, bx, by, 0, dx, dy, Black);
        DrawLine(0, fx, fy, 0, 0, -bb, Black);
        DrawLine(0, tx, ty, -1, bx, by, Black);
        const int16_t cornerX = clampToInt16(roundHalfEven(bx));
        const int16_t cornerY = clampToInt16(roundHalfEven(by));
        DrawLine(0, cornerX, cornerY, -1, fx, fy, Black);
        DrawLine(0, fx + dx, fy + dy, 0, 0, -bb, Black);
        DrawLine(0, tx + dx, ty + dy, -1, bx + dx, by + dy, Black);
        DrawLine(0, bx + dx, by + dy, -1, fx + dx, fy + dy, Black);

        label(310, roundHalfEven(250 - bb / 2), QStringLiteral("height"), DarkGreen);
        label(roundHalfEven(bb / 5 + 350), roundHalfEven(bb / 10 + 255), QStringLiteral("base"), DarkBlue);
        label(roundHalfEven(ll / 3 + cornerX), cornerY, QStringLiteral("length"), DarkRed);
    }

    valueLine(20, 295, QStringLiteral("Space occupied by a solid."), DarkMagenta);
    fraction(20, 335, QStringLiteral("End area"), Blue, true, QStringLiteral("base \u00D7 height"), QStringLiteral("2"),
             true, 9);
    valueLine(20, 370, QStringLiteral("Volume = End Area \u00D7 length"), DarkYellow);
    drawExample(155, {QStringLiteral("base/height (x) = 15cm"), QStringLiteral("length (y) = 15cm")}, 20, 220,
                QStringLiteral("(x^2 / 2) \u00D7 y"));

    CalculationsPage page(*this, PageHeight);
    const StepTexts sides = productStep(worked::typed(b), worked::typed(b), 2, PageArea);
    const int16_t end = fraction(10, 25, QStringLiteral("End Area"), CalcColour, true,
                                 sides.operands[0] + Times + sides.operands[1], QStringLiteral("2"));
    calcText(end + 5, 25, QStringLiteral(" = ") + sides.result);
    const StepTexts prism = pageVolumeStep(area, l, 1);
    calcText(10, 50, QStringLiteral("Volume = ") + prism.operands[0] + Times + prism.operands[1]
                         + QStringLiteral(" = ") + prism.result);
}

// ---- Pyramid --------------------------------------------------------------------------

void Volume::DrawPyramidVolume()
{
    setCaption(subTopicCaption());
    const double b = BaseValue;
    const double h = HeightValue;
    // The volume from the same true values as the page's step.
    const double baseArea = static_cast<double>(b) * b;
    const StepTexts column = columnVolumeStep(baseArea, h, 3);

    valueColumn(30, {
                    {40, QStringLiteral("base = ") + worked::typedText(b, lengthText), DarkBlue},
                    {60, QStringLiteral("vertical height = ") + column.operands[1], Red},
                    {80, QStringLiteral("Volume ") + column.result, DarkMagenta}});

    // The apex at (450, 50), the square base in perspective below it; the
    // three edges that meet at the hidden back-left corner are dotted.
    // Base and height share 280 units; the base's back edge, a fifth of the
    // base above its front, stays at most 40 units above the apex, and the
    // front at most 265 below it, above the rule.
    const double backAboveApex = 0.2 * std::fabs(b) - std::fabs(h);
    if (const auto k = mensuration::scaleWithin(
            {{280, std::fabs(b) + std::fabs(h)}, {40, std::max(0.0, backAboveApex)}, {265, h}})) {
        const double bb = *k * b;
        const double hh = *k * h;
        const double apexX = 450, apexY = 50;
        const int16_t p1x = clampToInt16(roundHalfEven(apexX - 0.66 * bb));
        const int16_t p1y = clampToInt16(roundHalfEven(apexY + hh));
        const double p2x = p1x + bb;
        const int16_t p3x = clampToInt16(roundHalfEven(p1x + 0.33 * bb));
        const int16_t p3y = clampToInt16(roundHalfEven(p1y - 0.2 * bb));
        const double p4x = p3x + bb;
        DrawLine(0, apexX, apexY, -1, p1x, p1y, Black);
        DrawLine(0, p1x, p1y, -1, p2x, p1y, Black);
        DrawLine(0, p2x, p1y, -1, apexX, apexY, Black);
        DrawLine(2, p1x, p1y, -1, p3x, p3y, Black);
        DrawLine(2, p3x, p3y, -1, p4x, p3y, Black);
        DrawLine(0, p4x, p3y, -1, p2x, p1y, Black);
        DrawLine(2, apexX, apexY, -1, p3x, p3y, Black);
        DrawLine(0, apexX, apexY, -1, p4x, p3y, Black);

        // The names beside dimensions too short for them.
        mensuration::fittedHorizontalDimension(p1x, apexY + hh + 10, roundHalfEven(bb / 2 - 2), DarkBlue,
                                               QStringLiteral("base"), -1, -1);
        const clearplace::Figure edges{{{QPointF(apexX, apexY), QPointF(p4x, p3y)},
                                        {QPointF(apexX, apexY), QPointF(p2x, p1y)},
                                        {QPointF(p4x, p3y), QPointF(p2x, p1y)}}};
        mensuration::fittedVerticalDimension(p1x + bb + 10, apexY + hh, hh / 2.2, Red,
                                             QStringLiteral("vertical height"), -1, -1, &edges);
    }

    valueLine(20, 335, QStringLiteral("Volume is the space occupied by a solid pyramid."), DarkMagenta);
    const int16_t end = fraction(20, 370, QStringLiteral("Volume"), DarkMagenta, true, QStringLiteral("1"),
                                 QStringLiteral("3"), true, 9);
    valueLine(end + 10, 370, QStringLiteral("\u00D7 base area \u00D7 vertical height"), DarkMagenta);
    // The example divides by 3, as the window does: a factor of 0.33 would
    // give a volume 1% short.
    drawExample(155, {QStringLiteral("base (x) = 12cm"), QStringLiteral("height (y) = 20cm")}, 20, 220,
                QStringLiteral("x^2 \u00D7 y / 3"));

    CalculationsPage page(*this, PageHeight);
    const int16_t third = fraction(10, 25, QStringLiteral("Volume"), CalcColour, true, QStringLiteral("1"),
                                   QStringLiteral("3"));
    const StepTexts pyramid = pageVolumeStep(baseArea, h, 3);
    calcText(third + 10, 25, QStringLiteral("\u00D7 ") + pyramid.operands[0] + Times + pyramid.operands[1]
                                 + QStringLiteral(" = ") + pyramid.result);
}

// ---- Cone -----------------------------------------------------------------------------

void Volume::DrawConeVolume()
{
    setCaption(subTopicCaption());
    const double r = RadiusValue;
    const double h = HeightValue;
    // "Volume = base area × vertical height / 3" from the same true values
    // as the page.
    const StepTexts column = columnVolumeStep(piArea(r), h, 3);

    valueColumn(30, {
                    {40, QStringLiteral("base radius = ") + worked::typedText(r, lengthText), DarkBlue},
                    {60, QStringLiteral("vertical height = ") + column.operands[1], Red},
                    {80, QStringLiteral("base area = ") + column.operands[0], DarkYellow},
                    {100, QStringLiteral("Volume = ") + column.result, Blue}});

    // The base centre at (450, 275), the apex above it; the back half of the
    // base is a dotted hidden edge.
    if (const auto k = fitScale(220, r, h)) {
        // A base wider than 100 units each side would run its near edge
        // through the line of text at its left: the cone is drawn smaller.
        const double fit = r > 0 ? std::min(*k, 100 / r) : *k;
        const double rr = fit * r;
        const double hh = fit * h;
        DrawCircle(0, 450, 275, rr, Black, radians(180), radians(360), 0.5);
        DrawCircle(2, 450, 275, rr, DarkGrey, radians(1), radians(180), 0.5);
        DrawCircle(0, 450, 275, rr, Black, radians(180), 0, 0.5);
        DrawLine(0, 450 - rr, 275, -1, 450, 275 - hh, Black);
        DrawLine(0, 450 + rr, 275, -1, 450, 275 - hh, Black);

        DrawLine(0, 450, 275, 0, -rr, 0, DarkBlue);
        DrawArrowLeft(currentX() + 2, 275, DarkBlue, 7);
        int16_t width = 0;
        PrintTextRightAligned(roundHalfEven(450 - rr - 5), 270, QStringLiteral("radius."), DarkBlue, 8, width);

        mensuration::fittedVerticalDimension(450 + rr + 10, 275, hh / 2 - 8, Red, QStringLiteral("vertical height"), -1,
                                             -1);
        DrawLine(2, 450 + rr + 10, 275 - hh, 0, -rr, 0, DarkGrey);
    }

    valueLine(20, 295, QStringLiteral("Volume is the space occupied by a solid cone."), DarkGrey);
    valueLine(20, 335, QStringLiteral("base area = pi \u00D7 base radius") + Squared, DarkYellow);
    fraction(20, 375, QStringLiteral("Volume = base area \u00D7 "), Blue, false, QStringLiteral("vertical height"),
             QStringLiteral("3"), true, 9);
    drawExample(155, {QStringLiteral("radius (a) = 6cm"), QStringLiteral("height (b) = 9cm"),
                      QStringLiteral("pi (c) = 3.142")},
                20, 240, QStringLiteral("c \u00D7 a^2 \u00D7 b / 3"));

    CalculationsPage page(*this, PageHeight);
    calcText(10, 25, piAreaLine(QStringLiteral("base area"), r));
    const StepTexts cone = pageVolumeStep(piArea(r), h, 3);
    const int16_t end = fraction(10, 50, QStringLiteral("Volume = ") + cone.operands[0] + Times, CalcColour, false,
                                 cone.operands[1], QStringLiteral("3"));
    calcText(end + 10, 50, QStringLiteral(" = ") + cone.result);
}

// ---- Sphere ---------------------------------------------------------------------------

void Volume::DrawSphereVolume()
{
    setCaption(subTopicCaption());
    const double d = DiameterValue;
    const double radius = d / 2;
    // Worked in double from the radius as printed: the value column and the
    // page print the one step's result.
    const double fourThirdsPi = 4.0 / 3.0 * std::numbers::pi;
    const double trueVolume = fourThirdsPi * std::pow(static_cast<double>(radius), 3);
    // Logged on each picture it is printed on.
    const auto volumeStepHere = [&] {
        return worked::step(
            {radius}, [fourThirdsPi](const double* v) { return fourThirdsPi * v[0] * v[0] * v[0]; }, trueVolume,
            VolumeFormat);
    };
    const StepTexts volumeStep = volumeStepHere();

    valueColumn(20, {
                    {40, QStringLiteral("sphere diameter = ") + worked::typedText(d, lengthText), DarkMagenta},
                    {70, QStringLiteral("sphere radius = ") + lengthText(radius), DarkRed},
                    {100, QStringLiteral("Volume = ") + volumeStep.result, DarkBlue}});

    // The same yellow sphere for every diameter, its equator dotted.
    DrawCircle(-2, 500, 165, 75, Yellow);
    DrawCircle(2, 500, 165, 75, Blue, 0, 0, 0.25);
    DrawLineAtAngle(0, 500, 165, 75, 45, DarkRed, -1);
    if (CurrentPicture) {
        // By the radius's tip, beyond the diameter's right extension line.
        const double x = std::max(CurrentPicture->currentX() + 5, 580.0);
        const double y = CurrentPicture->currentY() - 10;
        label(roundHalfEven(x), roundHalfEven(y), QStringLiteral("radius."), DarkGreen);
    }
    DrawHorizontalDimension(425, 165 - 75 * 1.25, 74, DarkRed, worked::typedText(d, lengthText), -1, -1);
    DrawLine(0, 425, 165, 0, 0, -93.75, DarkMagenta);
    DrawLine(0, 575, 165, 0, 0, -93.75, DarkMagenta);

    valueLine(20, 310, QStringLiteral("Volume is the space occupied by a solid sphere."), Blue);
    const int16_t end =
        fraction(20, 345, QStringLiteral("Volume"), DarkYellow, true, QStringLiteral("4"), QStringLiteral("3"), true, 9);
    valueLine(end + 10, 345, QStringLiteral("\u00D7 pi \u00D7 radius") + Cubed, DarkYellow);
    drawExample(155, {QStringLiteral("diameter (d) = 25cm"), QStringLiteral("pi (c) = 3.142")}, 20, 220,
                QStringLiteral("4 / 3 \u00D7 c \u00D7 (d / 2) ^3"));

    CalculationsPage page(*this, PageHeight);
    const int16_t third =
        fraction(20, 25, QStringLiteral("Volume"), CalcColour, true, QStringLiteral("4"), QStringLiteral("3"));
    const StepTexts pageStep = volumeStepHere();
    calcText(third + 10, 25, QStringLiteral("\u00D7 ") + piText() + Times + pageStep.operands[0] + Cubed
                                 + QStringLiteral(" = ") + pageStep.result);
}
