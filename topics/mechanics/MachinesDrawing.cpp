#include "topics/mechanics/Machines.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "library/WorkedRows.h"
#include "library/WorkedStep.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

using namespace worked;

namespace {

const QString Times = QStringLiteral(" \u00D7 ");
const QString Equals = QStringLiteral(" = ");

QString num(double value)
{
    return numberText(value);
}

// A typed value as a plain number with every figure typed (0.10001, where
// num prints 0.10): an operand of a step that could not be worked.
QString typedNum(double value)
{
    return typedText(value, worked::plainNumber);
}

int16_t whole(double value)
{
    return clampToInt16(roundHalfEven(value));
}

// The end of a line of true length n at an angle (degrees) from (x, y), in
// drawing units.
QPointF endAt(double x, double y, double length, double angle)
{
    const double a = angle * RadiansPerDegree;
    return {x + length * std::cos(a), y - length * std::sin(a) / TextScaleY};
}

// ---- Sub-topic results -------------------------------------------------------

struct Equilibrium {
    int16_t pivotX = 0; // 0 when the beam has no length
    int16_t loadX = 0;
};

// Where the pivot and the load stand on the drawn beam.
Equilibrium equilibrium(double length, double d1, double d2)
{
    Equilibrium e{};
    // The beam runs 430 units from x 65.
    if (const SingleStep p = quotientStep(d1, length))
        e.pivotX = whole(*p * 430 + 65);
    if (const SingleStep q = quotientStep(static_cast<double>(d1) + d2, length))
        e.loadX = whole(*q * 430 + 65);
    return e;
}

// The incline's advantage, effort and height as its picture prints them:
// the fewest figures, from the display's on, for which "Load / Effort",
// "Length / Height" and "Load x 1 / Advantage" each give the printed
// result from the printed load, effort, length and height (256 / 87.557 =
// 2.9238 and 256 x 1 / 2.9238 = 87.557, where 87.56 gives 2.9237).  The
// two quotients of one another cannot always both hold within a few
// figures more than the display's (an advantage a hair from a half at
// each): then the effort's row may be one off in its last figure, as a
// calculator's reciprocal rounds.  Empty texts where no figures up to
// fifteen do.
struct InclineTexts {
    QString advantage;
    QString effort;
    QString height;
    QString effortNumber; // the effort in newtons, a plain number
};

InclineTexts inclineTexts(double load, double length, double height, double advantage, double effort)
{
    if (!(load > 0) || !(length > 0) || !(height > 0) || !std::isfinite(advantage) || !std::isfinite(effort))
        return {};
    // A value's last printed place at `figures` significant figures, the
    // value rounded there, and whether a worked value reads as it there:
    // a value printed shorter (2.920 as 2.92) reads so too.
    const auto place = [](double value, int figures) {
        return std::pow(10.0, std::floor(std::log10(std::abs(value))) - figures + 1);
    };
    const auto rounded = [&](double value, int figures) {
        const double unit = place(value, figures);
        return std::round(value / unit) * unit;
    };
    const auto reads = [&](double worked, double shown, int figures) {
        return std::abs(worked - shown) < place(shown, figures) / 2;
    };
    const int fromAdvantage = std::max(1, significantFigures(displayText(advantage, decimalText)));
    const int fromEffort = std::max(1, significantFigures(displayText(effort, forceText)));
    const int fromHeight = std::max(1, significantFigures(displayText(height, lengthText)));
    // Within one unit of the last figure.
    const auto nearly = [&](double worked, double shown, int figures) {
        return std::abs(worked - shown) < place(shown, figures) * 1.5;
    };
    const auto search = [&](bool exact, int extra) -> std::optional<InclineTexts> {
        for (int a = fromAdvantage; a <= std::min(15, fromAdvantage + extra); ++a) {
            const double shownAdvantage = rounded(advantage, a);
            for (int e = fromEffort; e <= std::min(15, fromEffort + extra); ++e) {
                const double shownEffort = rounded(effort, e);
                const bool effortHolds = exact ? reads(load / shownAdvantage, shownEffort, e)
                                               : nearly(load / shownAdvantage, shownEffort, e);
                if (!effortHolds || !reads(load / shownEffort, shownAdvantage, a))
                    continue;
                for (int h = fromHeight; h <= 15; ++h) {
                    const double shownHeight = rounded(height, h);
                    if (!reads(length / shownHeight, shownAdvantage, a))
                        continue;
                    // The texts as printed, held to the same reading.
                    InclineTexts texts{typedText(shownAdvantage, decimalText), typedText(shownEffort, forceText),
                                       typedText(shownHeight, lengthText), typedText(shownEffort, plainNumber)};
                    if ((!exact || workedGives(load / shownAdvantage, texts.effort))
                        && workedGives(load / shownEffort, texts.advantage)
                        && workedGives(length / shownHeight, texts.advantage))
                        return texts;
                    break;
                }
            }
        }
        return std::nullopt;
    };
    if (const auto texts = search(true, 3))
        return *texts;
    return search(false, 15).value_or(InclineTexts{});
}

// The fewest significant figures, up to 15, that give a value within
// `error`.
int figuresWithin(double value, double error)
{
    const double magnitude = std::abs(value);
    int figures = 1;
    while (figures < 15 && std::abs(worked::figuresText(magnitude, figures).toDouble() - magnitude) > error)
        ++figures;
    return figures;
}

// A number with the fewest figures that give it within `error`.
QString numberInFull(double value, double error)
{
    return worked::figuresText(value, figuresWithin(value, error));
}

// One unit in the last figure of a force's number in full: 0.001 for
// 0.101, 1 for 40 printed in plain digits, 1E+30 for 1E+30 printed in
// exponent form.
double lastPlaceInFull(double newtons)
{
    if (newtons == 0 || !std::isfinite(newtons))
        return 1;
    const double magnitude = std::abs(newtons);
    const int figures = figuresWithin(newtons, 1e-15 * magnitude);
    const double place = std::pow(10.0, std::floor(std::log10(magnitude)) - figures + 1);
    return magnitude < 1e15 ? std::min(place, 1.0) : place;
}

// A force's text on the drawing: its display text, after its number in
// full (within `error`) where the display text rounds it ("0.5396 =
// 0.54N"), so that the moments the drawing names from the forces work out
// from their true values.
QString forceInFull(double newtons, double error)
{
    const QString shown = worked::exactText(newtons, signedForceText);
    if (!std::isfinite(InSingleRange(newtons)) || worked::shownValue(newtons, signedForceText) == newtons)
        return shown;
    return numberInFull(newtons, error) + Equals + shown;
}

// The difference F2 - F1 in full, every figure down to its forces' own
// double error (1E+12 - 0.1 is 999999999999.9, not 1000000000000) and below
// the last digit either force prints, so that the printed F1 and F3 add up
// to the printed F2 (0.101 - 1E+12 is -999999999999.899, not
// -999999999999.9).
QString differenceInFull(double f2, double f1)
{
    const double difference = f2 - f1;
    const double digit = std::min(lastPlaceInFull(f1), lastPlaceInFull(f2));
    const double error = 1e-15 * std::max({std::abs(difference), std::abs(f1), std::abs(f2)});
    return forceInFull(difference, std::min(error, digit / 10));
}

// Whether two moments balance: equal but for the rounding of their work.
bool balanced(double clockwise, double anticlockwise)
{
    return std::abs(clockwise - anticlockwise) <= 1e-9 * std::max(std::abs(clockwise), std::abs(anticlockwise));
}

// Two radii drawn on one shaft, adding up to 200.
struct ShaftRadii {
    double a = 0;
    double b = 0;
};

// The radii share 200 units, and the larger is at most `largest` (140 at
// most), so that a wheel with a radius of nothing beside it stays between
// the value texts above and the working below.
ShaftRadii shaftRadii(double ra, double rb, double largest = 140)
{
    ShaftRadii r;
    const double larger = std::max(std::fabs(static_cast<double>(ra)), std::fabs(static_cast<double>(rb)));
    if (const std::optional<double> k =
            mensuration::scaleWithin({{200, std::fabs(static_cast<double>(ra) + rb)}, {largest, larger}})) {
        r.a = *k * ra;
        r.b = *k * rb;
    }
    return r;
}

// The shaft's centre.
constexpr double ShaftX = 370;
constexpr double ShaftY = 150;

// Where one pulley's rope, force arrow and texts go: the rope from the rim
// 100 units up or down, the arrow's tip 40 picture units beyond its end,
// or short of the first text round the figure that the arrow would run
// into; the force's name and value beside the arrow, away from the shaft.
struct RopeLayout {
    double ropeX = 0;
    double ropeEndY = 0;
    double tipY = 0;
    QRectF name;
    QRectF value;
};

RopeLayout ropeLayout(double radius, bool right, bool up, const QString& name, const QString& valueText,
                      const std::vector<QRectF>& texts)
{
    RopeLayout r;
    r.ropeX = ShaftX + (right ? radius : -radius);
    const double reach = 40 / TextScaleY; // the arrow's length in drawing units
    r.tipY = up ? ShaftY - 100 - reach : ShaftY + 100 + reach;
    for (const QRectF& text : texts) {
        const QRectF column(r.ropeX - 12, std::min(ShaftY, r.tipY), 24, std::fabs(r.tipY - ShaftY));
        if (!column.intersects(text))
            continue;
        r.tipY = up ? std::max(r.tipY, text.bottom() + 3) : std::min(r.tipY, text.top() - 3);
    }
    r.ropeEndY = up ? r.tipY + reach : r.tipY - reach;
    const double top = up ? r.tipY + 7 : r.tipY - 33;
    const double nameWidth = MarkupWidth(name, 8, false).value_or(0);
    const double valueWidth = MarkupWidth(valueText, 8, false).value_or(0);
    const auto box = [&](double y, double width) {
        return r.ropeX >= ShaftX ? QRectF(r.ropeX + 13, y, width, 13) : QRectF(r.ropeX - 13 - width, y, width, 13);
    };
    r.name = box(top, nameWidth);
    r.value = box(top + 13, valueWidth);
    return r;
}

// Whether a text's box and a disc on the shaft meet: the disc is round in
// the picture, so its height in drawing units is its radius over the text
// scale.
bool meetsDisc(const QRectF& box, double radius)
{
    const QRectF round(box.left(), box.top() * TextScaleY, box.width(), box.height() * TextScaleY);
    const double nx = std::clamp(ShaftX, round.left(), round.right());
    const double ny = std::clamp(ShaftY * TextScaleY, round.top(), round.bottom());
    return std::hypot(ShaftX - nx, ShaftY * TextScaleY - ny) <= std::fabs(radius) + 2;
}

} // namespace

// ---- Shared figures --------------------------------------------------------------

void Machines::DrawPivot(Int16 x, Int16 y, int32_t colour, const QString& label)
{
    DrawCircle(-4, x, y, 30, colour, 250 * RadiansPerDegree, 290 * RadiansPerDegree);
    DrawLine(0, x - 20, y + 16, 0, 40, 10, White, QStringLiteral("BF"));
    DrawLine(0, x, y + 16, 0, 0, 14, Black);
    if (!label.isEmpty())
        PrintTextCentred(x, y + 40, label, Black, 8, 0);
}

void Machines::Ball(double x, double y)
{
    DrawCircle(-2, x, y, 20, DarkGrey);
    DrawCircle(0, x, y, 18, White, 100 * RadiansPerDegree, 180 * RadiansPerDegree);
    DrawCircle(0, x, y, 17, White, 105 * RadiansPerDegree, 175 * RadiansPerDegree);
    DrawCircle(0, x, y, 16, White, 110 * RadiansPerDegree, 170 * RadiansPerDegree);
    DrawCircle(0, x, y, 20, DarkGrey, 290 * RadiansPerDegree, 335 * RadiansPerDegree);
}

void Machines::DrawPulleyWheel(Int16 x, Int16 y, double radius, int32_t colour, Int16 angle, const QString& label,
                               bool labelRight, bool labelUnder, double innerRadius)
{
    DrawCircle(-3, x, y, radius, colour);
    // The name inside the disc by its rim, over its radius arrow or under
    // it, wholly outside the rim of a smaller disc drawn over this one; or
    // just outside the rim, in the disc's colour, where the disc has no room.
    const double width = MarkupWidth(label, 8, false).value_or(0);
    const double end = labelRight ? x + radius - 5 : x - (radius - 22);
    const auto fits = [&](double top) {
        const QRectF box(QPointF(end - width - x, (top - y) * TextScaleY), QPointF(end - x, (top + 14 - y) * TextScaleY));
        const double fx = std::max(std::fabs(box.left()), std::fabs(box.right()));
        const double fy = std::max(std::fabs(box.top()), std::fabs(box.bottom()));
        const double nx = std::clamp(0.0, box.left(), box.right());
        const double ny = std::clamp(0.0, box.top(), box.bottom());
        return std::hypot(fx, fy) <= std::fabs(radius) - 2
               && (innerRadius <= 0 || std::hypot(nx, ny) > std::fabs(static_cast<double>(innerRadius)) + 2);
    };
    const double over = y - 15;
    const double under = y + 3;
    const std::array tops = labelUnder ? std::array{under, over} : std::array{over, under};
    const auto onDisc = std::find_if(tops.begin(), tops.end(), fits);
    if (onDisc != tops.end()) {
        PrintTextRightAligned(whole(end), whole(*onDisc), label, White, 8, 0);
    } else {
        const double outside = labelRight ? x + std::fabs(radius) + 4 + width : x - std::fabs(radius) - 4;
        PrintTextRightAligned(whole(outside), whole(tops.front()), label, colour, 8, 0);
    }
    DrawLineAtAngle(0, x, y, whole(radius), labelRight ? static_cast<double>(angle) : angle + 180.0, Black, -1);
}

void Machines::DrawHangingLoad(Int16 x, Int16 y, const QString& label)
{
    DrawCircle(12, x, y, 5, Black, 0, 0, 1.5);
    // The flaring sides first, then the solid body over them, wide enough
    // where the label stands that the label lies on the body alone.
    for (int i = 1; i <= 15; ++i) {
        DrawLine(12, x - 15, y + 5, 0, -i, 41, DarkGrey);
        DrawLine(12, x + 15, y + 5, 0, i, 41, DarkGrey);
    }
    const QString bf = QStringLiteral("BF");
    DrawLine(0, x - 15, y + 5, 0, 30, 40, DarkGrey, bf);
    // The body where the label stands is as wide as the label, so that a
    // long load lies on it clear of the flaring sides.
    const int half = std::max(20, static_cast<int>(std::ceil(MarkupWidth(label, 8, false).value_or(0) / 2.0)) + 4);
    DrawLine(0, x - half, y + 20, 0, 2 * half, 25, DarkGrey, bf);
    PrintTextCentred(x, y + 25, label, White, 8, 0);
}

void Machines::drawShaftPulleys(double ra, double rb, ShaftPulley a, ShaftPulley b, const std::vector<QRectF>& texts)
{
    // The drawn radii: the largest scale at which the forces' names and
    // values stand clear of both discs and of the texts round the figure.
    const auto layouts = [&](const ShaftRadii& radii) {
        return std::array<RopeLayout, 2>{
            ropeLayout(radii.a, a.labelRight, a.ropeUp, a.name, a.valueText, texts),
            ropeLayout(radii.b, b.labelRight, b.ropeUp, b.name, b.valueText, texts)};
    };
    const auto clear = [&](const ShaftRadii& radii) {
        for (const RopeLayout& rope : layouts(radii))
            for (const QRectF& box : {rope.name, rope.value}) {
                if (meetsDisc(box, radii.a) || meetsDisc(box, radii.b))
                    return false;
                for (const QRectF& text : texts)
                    if (text.intersects(box))
                        return false;
            }
        return true;
    };
    double largest = 140;
    ShaftRadii drawn = shaftRadii(ra, rb, largest);
    for (int step = 0; step < 16 && !clear(drawn); ++step) {
        largest *= 0.9;
        drawn = shaftRadii(ra, rb, largest);
    }
    a.radius = drawn.a;
    b.radius = drawn.b;
    const std::array<RopeLayout, 2> ropes = layouts(drawn);
    const bool bFirst = rb > ra;

    // Labels on one side at much the same radius would stand on each other:
    // the one drawn second goes under its radius arrow.
    const double labelWidth = std::max(MarkupWidth(a.label, 8, false).value_or(0), MarkupWidth(b.label, 8, false).value_or(0));
    const bool crowded = a.labelRight == b.labelRight && std::fabs(static_cast<double>(a.radius) - b.radius) < labelWidth + 4;
    const ShaftPulley& second = bFirst ? a : b;
    const auto draw = [&](const ShaftPulley& p, const RopeLayout& rope) {
        // The first drawn is the larger: its name keeps off the smaller's rim.
        const double inner = &p == &second ? 0.0 : second.radius;
        DrawPulleyWheel(ShaftX, ShaftY, p.radius, p.colour, 0, p.label, p.labelRight, crowded && &p == &second, inner);
        const int16_t ropeX = whole(rope.ropeX);
        DrawLine(0, ropeX, ShaftY, -1, ropeX, static_cast<double>(rope.ropeEndY), Black);
        DrawForceArrow(ropeX, whole(rope.tipY), p.arrowColour, QString(), QString(), p.ropeUp ? -1 : 0, 0);
        // The value under the name beside the arrow, on the side away from the
        // shaft: at the arrow's tail they would stand on the disc by its outline.
        PrintText(whole(rope.value.left()), whole(rope.value.top()), p.valueText, Black, 8, 0);
        PrintText(whole(rope.name.left()), whole(rope.name.top()), p.name, Black, 8, 0);
    };
    if (bFirst) {
        draw(b, ropes[1]);
        draw(a, ropes[0]);
    } else {
        draw(a, ropes[0]);
        draw(b, ropes[1]);
    }
}

// ---- Sub-topic 0: moment of force ----------------------------------------------------

void Machines::DrawMomentOfForce()
{
    setCaption(subTopicCaption());
    const WorkedResult moment = singleResult(static_cast<double>(BarLength) / 100 * MomentForce);
    // Worked from the force and the length as typed, in full.
    const StepTexts momentStep =
        moment ? step({worked::typed(MomentForce), worked::typed(BarLength)},
                      [](const double* v) { return v[0] * v[1] / 100; },
                      static_cast<double>(BarLength) / 100 * MomentForce, torqueText)
               : StepTexts::failed({typedNum(MomentForce), typedNum(BarLength)}, moment.failure);
    const QString momentText = momentStep.result;

    DrawLine(0, 110, 100, 0, 350, 10, DarkCyan, QStringLiteral("BFS"));
    DrawPivot(110, 112, Black, QStringLiteral("Pivot point"));
    DrawForceArrow(460, 100, Red, QStringLiteral("Applied force"), typedText(MomentForce, forceText), 0, 0);
    DrawHorizontalDimension(110, 137, 172, Blue, typedText(BarLength, lengthText), -1, -1);
    DrawCircle(2, 110, 110, 350, Black, 345 * RadiansPerDegree, 0);
    DrawCircle(2, 460, 100, 50, DarkYellow, 90 * RadiansPerDegree, 180 * RadiansPerDegree);
    DrawWedge(445, 185, 45, Black, 10);

    label(360, 200, QStringLiteral("Twisting action applied"), Black);
    label(360, 215, QStringLiteral("on a fixed pivot point."), Black);
    label(425, 80, QStringLiteral("90\u00B0"), DarkYellow);
    label(120, 180, QStringLiteral("Moment = ") + momentText, DarkMagenta, true);
    label(170, 280, QStringLiteral("Moment (Newton metres) = Applied force \u00D7 Bar Length"), DarkRed, true);

    CalculationsPage page(*this, 148);
    calcFraction(10, 30, QStringLiteral("Moment (Newton metres) = ") + momentStep.operands[0] + QStringLiteral(" \u00D7"),
                 false, momentStep.operands[1], QStringLiteral("100"), Equals + momentText);
}

// ---- Sub-topic 1: moments in equilibrium --------------------------------------------------

void Machines::DrawMomentsInEquilibrium()
{
    setCaption(subTopicCaption());
    const double l1 = BeamLength;
    const double d1 = DistanceD1;
    const double d2 = DistanceD2;
    const double f1 = ForceF1;
    const double f2 = LoadF2;
    const Equilibrium e = equilibrium(l1, d1, d2);
    // The beam is drawn to scale: the pivot and the load stand where the
    // distances put them (both at the beam's start when it has no length).
    const QString d1Text = QStringLiteral("d1 = ") + typedText(d1, lengthText);
    const QString d2Text = QStringLiteral("d2 = ") + typedText(d2, lengthText);
    const int16_t p = e.pivotX == 0 && e.loadX == 0 ? int16_t{65} : e.pivotX;
    const int16_t q = e.pivotX == 0 && e.loadX == 0 ? int16_t{65} : e.loadX;
    // The forces and the moments worked from the values as typed, in full,
    // the distances in metres as the drawing shows them.
    const double typedF1 = asTyped(f1);
    const double typedF2 = asTyped(f2);
    const double typedF3 = typedF2 - typedF1;
    const double metresD1 = asTyped(d1) / 100;
    const double metresD2 = asTyped(d2) / 100;
    const double metresL1 = asTyped(l1) / 100;
    const auto difference = [](const double* v) { return v[0] - v[1]; };
    const StepTexts f1Step = worked::step({worked::typed(f2), typedF3}, difference, typedF1,
                                          {signedForceText, worked::ResultForm::Restated});
    const StepTexts f2Step = worked::step({worked::typed(f1), typedF3},
                                          [](const double* v) { return v[0] + v[1]; }, typedF2,
                                          {signedForceText, worked::ResultForm::Restated});
    const StepTexts f3Step =
        worked::step({worked::typed(f2), worked::typed(f1)}, difference, typedF3,
                     {signedForceText, worked::ResultForm::Restated});
    const StepTexts cw = step({worked::typed(f1), metresD1, worked::typed(f2), metresD2},
                              [](const double* v) { return v[0] * v[1] + v[2] * v[3]; },
                              typedF1 * metresD1 + typedF2 * metresD2, torqueText);
    const StepTexts acw = step({typedF3, metresL1, metresD1}, [](const double* v) { return v[0] * (v[1] - v[2]); },
                               typedF3 * (metresL1 - metresD1), torqueText);

    DrawLine(0, 42, 147, 0, 480, 10, Black, QStringLiteral("BF"));
    DrawLine(0, 40, 145, 0, 480, 10, DarkMagenta, QStringLiteral("BF"));
    DrawPivot(p, 157, Black, QString());
    DrawHorizontalDimension(65, 130, 214, Blue, QStringLiteral("L1 = ") + typedText(l1, lengthText), -1, -1);
    DrawLine(2, 65, 40, 0, 0, 155, DarkGrey);
    DrawLine(2, 495, 40, 0, 0, 105, DarkGrey);
    DrawLine(2, q, 155, 0, 0, 105, DarkGrey);
    DrawForceArrow(65, 40, Red, QStringLiteral("Pull F1"), typedText(f1, forceText), -1, 0);
    DrawForceArrow(q, 275, Red, QStringLiteral("Load F2"), typedText(f2, forceText), 0, 0);
    // F3 is the difference F2 - F1: negative when F1 is the larger.
    DrawForceArrow(495, 40, Red, QStringLiteral("Pull F3"), f3Step.shown, -1, 0);

    // The distances d1 (from the beam's start to the pivot) and d2 (from the
    // pivot to the load) on the row under the beam.  A distance too short to
    // hold its name between its arrows is drawn as a line between two ticks,
    // its name in the first place beside it or a row away that is clear of
    // the figure, its texts and the other distance.
    const auto nameSize = [](const QString& text) { return QSizeF(MarkupWidth(text, 8, false).value_or(0) + 4, 14); };
    const auto wide = [&](int16_t from, int16_t to, const QString& text) {
        return to - from >= nameSize(text).width() + 20;
    };
    using clearplace::Segment;
    clearplace::Figure figure{{Segment{{65, 40}, {65, 195}}, Segment{{495, 40}, {495, 145}},
                               Segment{{static_cast<double>(q), 155}, {static_cast<double>(q), 275}},
                               Segment{{40, 145}, {520, 145}}, Segment{{40, 157}, {520, 157}}},
                              {}};
    const double loadTextWidth =
        std::max(nameSize(QStringLiteral("Load F2")).width(), nameSize(typedText(f2, forceText)).width());
    figure.taken = {QRectF(p - 22, 157, 44, 31), QRectF(q + 3, 200, loadTextWidth, 32), QRectF(q - 12, 232, 24, 45)};
    // "Pivot point" under the pivot, moved along its row where the load's
    // line would run through it.
    {
        const QSizeF size = nameSize(QStringLiteral("Pivot point"));
        std::vector<QPointF> places;
        for (int k = 0; k <= 40; ++k) {
            places.emplace_back(p - 4.0 * k, 204);
            places.emplace_back(p + 4.0 * k, 204);
        }
        const QPointF at = clearplace::firstClear(figure, places, size, QRectF(-TextOffsetX + 2, 0, 560, 300));
        figure.taken.push_back(clearplace::boxAbout(at, size));
        PrintTextCentred(whole(at.x()), 197, QStringLiteral("Pivot point"), Black, 8, 0);
    }
    const auto dimension = [&](int16_t from, int16_t to, int32_t colour, const QString& text) {
        if (wide(from, to, text)) {
            DrawHorizontalDimension(from, 182, whole((to - from) / 2.0), colour, text, -1, -1);
            const QSizeF size = nameSize(text);
            figure.taken.push_back(clearplace::boxAbout({(from + to) / 2.0, 182}, size));
            figure.lines.push_back({{static_cast<double>(from), 182}, {static_cast<double>(to), 182}});
            return;
        }
        DrawLine(0, from, 182, -1, to, 182, colour);
        DrawLine(0, from, 178, -1, from, 186, colour);
        DrawLine(0, to, 178, -1, to, 186, colour);
        figure.lines.push_back({{static_cast<double>(from), 178}, {static_cast<double>(to), 186}});
    };
    dimension(65, p, DarkCyan, d1Text);
    dimension(p, q, Blue, d2Text);
    const QRectF within(-TextOffsetX + 2, 2, 560, 220);
    constexpr double NameGap = 16;
    const auto narrowName = [&](int16_t from, int16_t to, int32_t colour, const QString& text) {
        if (wide(from, to, text))
            return;
        const QSizeF size = nameSize(text);
        std::vector<QPointF> places;
        for (const double row : {182.0, 166.0, 200.0, 216.0})
            for (int k = 0; k <= 30; ++k) {
                places.emplace_back(to + 6 + size.width() / 2 + 10 * k, row);
                places.emplace_back(from - 6 - size.width() / 2 - 10 * k, row);
            }
        // A word's gap from the texts either side, so that two names on one
        // row read apart ("d1 = 2.40m", "d2 = 1.001 = 1m"), not as one text.
        clearplace::Figure spaced = figure;
        for (QRectF& text : spaced.taken)
            text.adjust(-NameGap, 0, NameGap, 0);
        const QPointF at = clearplace::firstClear(spaced, places, size, within);
        figure.taken.push_back(clearplace::boxAbout(at, size));
        int16_t bold = 0;
        PrintMarkup(whole(at.x() - size.width() / 2 + 2), whole(at.y() - 6), text, colour, 8, bold);
    };
    narrowName(65, p, DarkCyan, d1Text);
    narrowName(p, q, Blue, d2Text);

    if (balanced(cw.trueResult, acw.trueResult))
        label(270, 5, QStringLiteral("The resultant forces are in balance."), DarkGreen, true);
    else
        label(270, 10, QStringLiteral("The resultant forces are not in balance."), DarkGreen, true);
    // The rows of forces stand at x 20, or right of the load's arrow and its
    // texts where the load hangs over them; a size or two smaller where long
    // values would reach the load or the picture's edge, on the side with the
    // more room where none holds them.
    const QStringList shownForces = {Equals + typedText(f1, signedForceText), Equals + typedText(f2, signedForceText),
                                     Equals + differenceInFull(typedF2, typedF1)};
    const auto rowsWidth = [&shownForces](int16_t size) {
        return std::max<double>(WidestText({QStringLiteral("F2 = F1 + F3")}, size, true), 65.0) + 5
               + WidestText(shownForces, size, true);
    };
    const double loadRight = q + 5 + loadTextWidth + 10;
    const double rightEdge = PictureRightEdge();
    int16_t rowSize = 8;
    int16_t rowX = 20;
    for (;; --rowSize) {
        const double width = rowsWidth(rowSize);
        if (q - 14 >= 20 + width) {
            rowX = 20;
            break;
        }
        if (loadRight + width <= rightEdge || rowSize == 6) {
            rowX = loadRight + width <= rightEdge || rightEdge - loadRight >= q - 34 ? whole(std::max(20.0, loadRight))
                                                                                   : int16_t{20};
            break;
        }
    }
    const auto row = [rowX, rowSize](Int16 y, const QString& formula, const QString& shown) {
        const int16_t end = label(rowX, y, formula, DarkMagenta, true, rowSize);
        label(std::max<int16_t>(static_cast<int16_t>(rowX + 70), static_cast<int16_t>(end + 5)), y, shown,
              DarkMagenta, true, rowSize);
    };
    row(230, QStringLiteral("F1 = F2 - F3"), shownForces[0]);
    row(245, QStringLiteral("F2 = F1 + F3"), shownForces[1]);
    row(260, QStringLiteral("F3 = F2 - F1"), shownForces[2]);
    label(20, 285, QStringLiteral("Clockwise Moment about pivot = F1 \u00D7 d1 + F2 \u00D7 d2 = ") + cw.result,
          DarkYellow, true);
    label(20, 300, QStringLiteral("Anti-Clockwise Moment = F3 \u00D7 (L1 - D1) = ") + acw.result, DarkBlue, true);

    CalculationsPage page(*this, 167);
    calcText(10, 25,
             QStringLiteral("F1 = ") + f1Step.operands[0] + QStringLiteral(" - ") + f1Step.operands[1]
                 + f1Step.tail());
    calcText(10, 50,
             QStringLiteral("F2 = ") + f2Step.operands[0] + QStringLiteral(" + ") + f2Step.operands[1]
                 + f2Step.tail());
    calcText(10, 75,
             QStringLiteral("F3 = ") + f3Step.operands[0] + QStringLiteral(" - ") + f3Step.operands[1]
                 + f3Step.tail());
    // The moment rows are long: a smaller size where our fonts run past the
    // page, and the working on a row of its own under the moment's name
    // where even the smallest size does not hold both (tiny distances print
    // many figures).
    const int16_t cwEnd = calcNamedRow(10, 100, QStringLiteral("Clockwise Moment about pivot"),
                                       cw.operands[0] + Times + cw.operands[1] + QStringLiteral(" + ") + cw.operands[2]
                                           + Times + cw.operands[3] + Equals + cw.result);
    calcNamedRow(10, static_cast<int16_t>(cwEnd + 25), QStringLiteral("Anti-Clockwise Moment"),
                 acw.operands[0] + QStringLiteral(" \u00D7 (") + acw.operands[1] + QStringLiteral(" - ")
                     + acw.operands[2] + QStringLiteral(") = ") + acw.result);
}

// ---- Sub-topic 2: torque -------------------------------------------------------------------

void Machines::DrawTorque()
{
    setCaption(subTopicCaption());
    const double ra = RadiusRa;
    const double rb = RadiusRb;
    const WorkedResult torque = singleResult(static_cast<double>(ra) / 100 * PulleyForceA);
    const WorkedResult forceB = torque ? quotientResult(*torque, static_cast<double>(rb) / 100) : failedWith(torque);
    // The torque and force B worked from the typed force and radii in full,
    // the radii in metres; force B's number restates the force shown.
    const double raMetres = asTyped(ra) / 100;
    const double rbMetres = asTyped(rb) / 100;
    const double trueTorque = raMetres * asTyped(PulleyForceA);
    const StepTexts torqueStep =
        torque ? step({worked::typed(PulleyForceA), raMetres}, [](const double* v) { return v[0] * v[1]; },
                      trueTorque, torqueText)
               : StepTexts::failed({typedNum(PulleyForceA), num(ra / 100)}, torque.failure);
    const StepTexts forceBStep =
        torque && forceB ? worked::step({trueTorque, rbMetres}, [](const double* v) { return v[0] / v[1]; },
                                        trueTorque / rbMetres, {forceText, worked::ResultForm::Restated})
                         : StepTexts::failed({torqueStep.result, num(rb / 100)}, forceB.failure);
    const QString forceBShown = forceB ? forceBStep.shown : forceBStep.result;
    // The force and the radii the torque and force B are named from, in
    // full where their display texts round them ("1.002 = 1m" for 100.2cm).
    const QString forceAText = QStringLiteral("Force A = ") + typedText(PulleyForceA, signedForceText);
    const QString raText = QStringLiteral("Pulley radius Ra = ") + typedText(ra, lengthText);
    const QString rbText = QStringLiteral("Pulley radius Rb = ") + typedText(rb, lengthText);
    const QString torqueLine =
        QStringLiteral("Continuous Torque on Pulley A (Torque A) = Force A \u00D7 Ra = ") + torqueStep.result;
    // The torque and force B named apart from force A: "... Pulley A =
    // 18N m" and "... overcome A = 30N" read as values of A beside "Force A
    // = 60N".
    const QString forceBName = QStringLiteral("Force required on Pulley B (Force B)");
    const QString forceBValue = Equals + forceBShown;
    label(20, 20, forceAText, DarkRed, true);
    label(20, 40, raText, Red, true);
    label(20, 60, rbText, Blue, true);

    const ShaftPulley a{0, Blue, QStringLiteral("Ra"), true, true, DarkRed, typedText(PulleyForceA, forceText),
                        QStringLiteral("Force A")};
    const ShaftPulley b{0, Red, QStringLiteral("Rb"), true, false, DarkBlue, forceBShown, QStringLiteral("Force B")};
    // The texts round the pulleys, by their measured widths: the fraction's
    // row reaches from its name past its value.
    const auto boldWidth = [](const QString& text) { return static_cast<double>(MarkupWidth(text, 8, true).value_or(0)); };
    const double fractionWidth = boldWidth(forceBName + QStringLiteral(" = Torque A")) + 20 + boldWidth(forceBValue);
    drawShaftPulleys(ra, rb, a, b,
                     {{20, 20, boldWidth(forceAText), 14},
                      {20, 40, boldWidth(raText), 14},
                      {20, 60, boldWidth(rbText), 14},
                      {20, 270, boldWidth(torqueLine), 14},
                      {20, 283, fractionWidth, 28}});

    label(20, 270, torqueLine, Blue, true);
    const int16_t end = fraction(20, 295, forceBName, Red, true, QStringLiteral("Torque A"), QStringLiteral("Rb"), true);
    label(end + 10, 295, forceBValue, Red, true);

    CalculationsPage page(*this, 148);
    // The torque's working under its name where a long product and result
    // do not fit beside it; force B's row moves down with it.
    const int16_t torqueEnd = calcNamedRow(10, 25, QStringLiteral("Continuous Torque on Pulley A (Torque A)"),
                                           torqueStep.operands[0] + Times + torqueStep.operands[1] + Equals
                                               + torqueStep.result);
    const auto forceBY = static_cast<int16_t>(torqueEnd + 35);
    // The row names force B in full where its value then stays on the page,
    // else in short (a long value of many figures).
    const QString forceBTail = forceBStep.tail();
    const auto plainWidth = [](const QString& text) { return MarkupWidth(text, 8, false).value_or(0); };
    const int rowWidth = plainWidth(forceBName + Equals)
                         + std::max(plainWidth(forceBStep.operands[0]), plainWidth(forceBStep.operands[1])) + 20
                         + plainWidth(forceBTail);
    const QString rowName = FitRightEdge(10, static_cast<int16_t>(std::min(rowWidth, 32000)), 4) == 10
                                ? forceBName
                                : QStringLiteral("Force on Pulley B");
    calcFraction(10, forceBY, rowName, true, forceBStep.operands[0], forceBStep.operands[1], forceBTail);
}

// ---- Sub-topic 3: the lever ---------------------------------------------------------------------

void Machines::sub3()
{
    setCaption(subTopicCaption());
    const double d1 = DistanceD1;
    const double d2 = DistanceD2;
    double x1 = 0;
    double x2 = 0;
    if (const SingleStep k = quotientStep(430, static_cast<double>(d1) + d2)) {
        x1 = *k * d1;
        x2 = *k * d2;
    }
    const WorkedResult weight = singleResult(static_cast<double>(Load) * 9.81 / 1000);
    const WorkedResult effort =
        weight ? quotientResult(static_cast<double>(*weight) * d1, d2) : failedWith(weight);
    const WorkedResult advantage = quotientResult(d2, d1);
    const WorkedResult loadOverEffort =
        weight && effort ? quotientResult(*weight, *effort) : failedWith(weight ? effort : weight);

    // The weight and the effort the picture prints, with the figures that
    // give its advantage (1.226N / 0.613N = 2, where 1.23N / 0.61N is 2.02),
    // both worked once from the typed values in full.
    const double trueWeight = static_cast<double>(Load) * 9.81 / 1000;
    const double trueEffort = trueWeight * d1 / d2;
    const bool advantageWorked = weight && effort && loadOverEffort && trueEffort != 0;
    const StepTexts pictureAdvantage =
        advantageWorked ? step({{trueWeight, forceText}, {trueEffort, forceText}},
                               [](const double* v) { return v[0] / v[1]; }, trueWeight / trueEffort, decimalText)
                        : StepTexts::failed({resultText(weight, forceText), resultText(effort, forceText)},
                                            resultText(advantage, decimalText));
    const QString weightShown = pictureAdvantage.operands[0];
    const QString effortShown = pictureAdvantage.operands[1];

    DrawPivot(whole(x1 + 65), 137, Black, QStringLiteral("Fulcrum"));
    DrawLine(0, x1 + 63, 145, 0, 4, 25, Black, QStringLiteral("BF"));
    // A distance too short to hold its name between its arrows is drawn as
    // a line between two ticks, its name beside it outside the lever's span
    // (d1 before the load's end, d2 after the effort's).
    const auto distance = [](double from, double span, int32_t colour, const QString& text, bool nameBefore) {
        if (span >= MarkupWidth(text, 8, false).value_or(0) + 20) {
            DrawHorizontalDimension(from, 200, whole(span / 2), colour, text, -1, -1);
            return;
        }
        DrawLine(0, from, 200, -1, from + span, 200, colour);
        DrawLine(0, from, 196, -1, from, 204, colour);
        DrawLine(0, from + span, 196, -1, from + span, 204, colour);
        if (nameBefore)
            PrintTextRightAligned(whole(from - 6), 194, text, colour, 8, 0);
        else
            label(whole(from + span + 6), 194, text, colour);
    };
    // The distances as typed: the advantage d2 / d1 is worked from them.
    distance(65, x1, DarkCyan, QStringLiteral("d1 = ") + typedText(d1, lengthText), true);
    distance(x1 + 65, x2, Blue, QStringLiteral("d2 = ") + typedText(d2, lengthText), false);
    DrawForceArrow(65, 133, Red, QStringLiteral("Load"), typedText(Load, massText), 0, -1);
    DrawLine(12, 65, 135, 0, 430, 0, DarkGreen);
    DrawForceArrow(495, 133, DarkBlue, QStringLiteral("Effort"), effortShown, 0, -1);

    int16_t x = fraction(20, 230, QStringLiteral("Downward Force of Load (Weight)"), Red, true,
                         QStringLiteral("Mass \u00D7 Gravity"), QStringLiteral("1000"), true);
    label(x + 10, 230, Equals + weightShown, Red, true);
    label(50, 250, QStringLiteral("Note, divide by 1000 to calculate in kgrams"), DarkGrey, false, 7);
    x = fraction(20, 280, QStringLiteral("Effort"), DarkBlue, true, QStringLiteral("Load \u00D7 d1"),
                 QStringLiteral("d2"), true);
    const int16_t effortEnd = label(x + 10, 280, Equals + effortShown, DarkBlue, true);
    // The advantage after the effort's value, however long that is.
    x = fraction(std::max<int16_t>(230, static_cast<int16_t>(effortEnd + 15)), 280,
                 QStringLiteral("Mechanical Advantage"), DarkYellow, true, QStringLiteral("Load"),
                 QStringLiteral("Effort"), true);
    x = label(x + 20, 280, QStringLiteral("or"), Black);
    x = fraction(x + 10, 280, QString(), DarkYellow, false, QStringLiteral("d2"), QStringLiteral("d1"), true);
    label(x + 10, 280, Equals + resultText(advantage, decimalText), DarkYellow, true);

    CalculationsPage page(*this, 167);
    // The mass as typed (1.002g, not 1g).
    const StepTexts weightStep = step({worked::typedTrue(Load), 9.81, 1000.0},
                                      [](const double* v) { return v[0] * v[1] / v[2]; }, weight, forceText);
    calcFraction(10, 30, QStringLiteral("Downward Force of Load (Weight)"), true,
                 weightStep.operands[0] + Times + weightStep.operands[1], weightStep.operands[2], weightStep.tail());
    // The weight and the distances carried into the effort's step, and the
    // weight and the effort into the advantage's, with the figures they need.
    // The effort is worked from the weight in full and the distances as
    // typed, its number restating the force shown.
    const StepTexts effortStep =
        weight && effort
            ? worked::step({trueWeight, worked::typed(d1), worked::typed(d2)},
                           [](const double* v) { return v[0] * v[1] / v[2]; }, trueWeight * d1 / d2,
                           {forceText, worked::ResultForm::Restated})
            : StepTexts::failed({resultNumber(weight), typedNum(d1), typedNum(d2)}, weight ? effort.failure : weight.failure);
    calcFraction(10, 60, QStringLiteral("Effort"), true, effortStep.operands[0] + Times + effortStep.operands[1],
                 effortStep.operands[2],
                 effortStep.tail());
    // The advantage worked from the weight and the effort in full.
    const StepTexts advantageStep =
        weight && effort && loadOverEffort
            ? step({trueWeight, trueEffort}, [](const double* v) { return v[0] / v[1]; }, trueWeight / trueEffort,
                   decimalText)
            : StepTexts::failed({resultNumber(weight), resultNumber(effort)}, resultNumber(loadOverEffort));
    calcFraction(10, 90, QStringLiteral("Mechanical Advantage"), true, advantageStep.operands[0],
                 advantageStep.operands[1], Equals + advantageStep.result);
    // The distances as typed, so that they give the advantage (200 / 1.036,
    // where 1.04 gives 192.31 for 193.05).
    const StepTexts distancesStep = step({worked::typedTrue(d2), worked::typedTrue(d1)},
                                         [](const double* v) { return v[0] / v[1]; }, advantage);
    calcFraction(10, 120, QStringLiteral(" or "), false, distancesStep.operands[0], distancesStep.operands[1],
                 distancesStep.tail());
}

// ---- Sub-topic 4: the inclined plane ---------------------------------------------------------------

void Machines::DrawInclinedPlane()
{
    setCaption(subTopicCaption());
    const double length = InclineLength;
    const double angle = InclineAngle;
    const double sine = static_cast<double>(std::sin(angle * RadiansPerDegree));
    const WorkedResult height = singleResult(static_cast<double>(length) * sine);
    // A flat or zero-length incline has no height and no advantage to work out.
    const WorkedResult advantage = height ? quotientResult(length, *height) : failedWith(height);
    const WorkedResult effort =
        advantage ? quotientResult(Load, *advantage) : failedWith(advantage);
    const QString heightText = resultText(height, lengthText);
    const QString advantageText = resultText(advantage, decimalText);
    // The effort worked from the load as typed and the advantage its
    // quotients give, its number restating the force shown.
    const double trueAdvantage = advantage ? static_cast<double>(length) / static_cast<double>(*height) : 0.0;
    const bool effortWorked = effort && std::isfinite(asTyped(Load) / trueAdvantage);
    // The picture's advantage, effort and height with the figures that let
    // its three quotients give their printed results.
    const InclineTexts shown = effortWorked ? inclineTexts(asTyped(Load), asTyped(length),
                                                           static_cast<double>(*height), trueAdvantage,
                                                           asTyped(Load) / trueAdvantage)
                                            : InclineTexts{};
    const bool shownFound = !shown.advantage.isEmpty();
    // The page's effort restates the effort the picture prints (87.557 =
    // 87.56N), with the advantage it carries.
    // A whole number stands for hundredths (1000 is 1000.00): one the
    // effort only nearly reads as (1000 for 1000.0327) is not carried.
    StepOptions effortOptions(forceText, worked::ResultForm::Restated);
    const bool carriesWhole = !shown.effortNumber.contains(u'.') && !shown.effortNumber.contains(u'E');
    if (shownFound
        && (!carriesWhole || std::abs(shown.effortNumber.toDouble() - asTyped(Load) / trueAdvantage) < 0.005))
        effortOptions.carriedNumber = shown.effortNumber;
    const StepTexts effortStep =
        effortWorked ? worked::step({worked::typed(Load), trueAdvantage},
                                    [](const double* v) { return v[0] * (1 / v[1]); },
                                    asTyped(Load) / trueAdvantage, effortOptions)
                     : StepTexts::failed({typedNum(Load), resultNumber(advantage)}, resultText(effort, forceText));
    // Else the advantage as the page's effort step carries it.
    const QString effortText =
        shownFound ? shown.effort : (effortWorked ? effortStep.shown : resultText(effort, forceText));
    const QString pictureAdvantageText =
        shownFound ? shown.advantage : (effortWorked ? effortStep.operands[1] : advantageText);
    const QString pictureHeightText = shownFound ? shown.height : heightText;

    DrawLineAtAngle(12, 65, 200, 450, angle, DarkGreen, 0);
    const QPointF top = endAt(65, 200, 450, angle);
    const QPointF ball = endAt(65, 180, 150, angle);
    const QString loadText = typedText(Load, forceText);
    // The length over the slope's top, or above the load's force and its
    // name over the ball where a long one would run into them there.
    const QString lengthLabel = QStringLiteral("Length of incline ") + typedText(length, lengthText)
                                + QStringLiteral(" at ") + typedText(angle, angleDegreesText);
    {
        constexpr double Row = 14;
        constexpr double Gap = 4;
        const double forceLeft = ball.x() + 5; // as DrawForceArrow prints them
        const double forceRight = forceLeft + WidestText({loadText, QStringLiteral("Force of Load")}, 8, false);
        const double forceTop = ball.y() - 16 - 73;
        const double forceBottom = ball.y() - 16 - 58 + Row;
        double lengthY = top.y() - 20;
        const bool besideForce = top.x() - WidestText({lengthLabel}, 8, false) < forceRight + Gap
                                 && top.x() > forceLeft - Gap;
        if (besideForce && lengthY < forceBottom + Gap && lengthY + Row > forceTop - Gap)
            lengthY = std::max(0.0, forceTop - Gap - Row);
        PrintTextRightAligned(whole(top.x()), whole(lengthY), lengthLabel, DarkBlue, 8, 0);
    }
    // The height's value centred on its dimension, or beside it where the
    // length's arrow, at a shallow incline, runs through it there.
    const double halfHeight = static_cast<double>((200 - top.y()) / 2 - 8);
    const QPointF arrowEnd = endAt(65, 215, 450, angle);
    const double heightWidth = MarkupWidth(pictureHeightText, 8, false).value_or(0);
    const double heightTop = 200 - (halfHeight + 13);
    const QSizeF heightBox(heightWidth + 2, 14);
    const clearplace::Figure incline{{{{65, 215}, arrowEnd}, {{65, 200}, top}, {{75, 200}, {505, 200}}},
                                     {{arrowEnd, 8}}};
    const QPointF heightAt = clearplace::firstClear(
        incline, {{top.x(), heightTop + 7}, {top.x() + 10 + heightBox.width() / 2, heightTop + 7}}, heightBox);
    const bool heightCentred = heightAt.x() == top.x();
    DrawVerticalDimension(top.x(), 200, halfHeight, Blue, -1, heightCentred ? pictureHeightText : QString(), -1, -1);
    if (!heightCentred)
        label(whole(top.x() + 10), whole(heightTop), pictureHeightText, Blue);
    DrawLineAtAngle(0, 65, 215, 450, angle, DarkBlue, -1);
    Ball(static_cast<double>(ball.x()), static_cast<double>(ball.y() + 2));
    DrawForceArrow(whole(ball.x()), whole(ball.y() - 16), Red, QStringLiteral("Force of Load"), loadText, 0, -1);
    DrawLine(0, 65, 203, 0, 0, 25, DarkGrey);
    // The effort's rope runs up the slope to just short of the ball.
    const QPointF ropeStart = endAt(ball.x(), ball.y(), 130, angle + 180);
    DrawLineAtAngle(0, whole(ropeStart.x()), whole(ropeStart.y()), 110, angle, DarkMagenta, 0);
    const QPointF ropeEnd = endAt(ropeStart.x(), ropeStart.y(), 110, angle);
    DrawWedge(whole(ropeEnd.x()), whole(ropeEnd.y()), angle + 180 - 22, DarkMagenta, 12);
    label(whole(ball.x() - 65), whole(ball.y() - 25), QStringLiteral("Effort"), DarkMagenta);
    PrintTextRightAligned(whole(ball.x() - 35), whole(ball.y() - 15), effortText, DarkMagenta, 8, 0);
    Ball(static_cast<double>(ball.x()), static_cast<double>(ball.y() + 2));
    DrawLine(0, 75, 200, 0, 430, 0, DarkGrey);

    label(20, 240,
          QStringLiteral("Height of inclined = length of incline \u00D7 Sin(incline angle) = ") + pictureHeightText, Blue,
          true);
    int16_t x = fraction(20, 270, QStringLiteral("Mechanical Advantage "), DarkRed, true, QStringLiteral("Load"),
                         QStringLiteral("Effort"), true);
    x = markup(x + 10, 270, Equals + pictureAdvantageText, DarkRed, true);
    x = markup(x + 20, 270, QStringLiteral("or"), DarkRed, true);
    x = fraction(x + 20, 270, QString(), DarkRed, false, QStringLiteral("Length of Incline"),
                 QStringLiteral("Height of Incline"), true);
    markup(x + 10, 270, Equals + pictureAdvantageText, DarkRed, true);
    x = fraction(20, 295, QStringLiteral("Effort = Load \u00D7"), DarkMagenta, false, QStringLiteral("1"),
                 QStringLiteral("Mechanical Advantage"), true);
    markup(x + 10, 295, Equals + effortText, DarkMagenta, true);

    CalculationsPage page(*this, 148);
    // Worked in centimetres, the unit the length is typed in, with the sine
    // to the figures the step needs.
    // The length as typed, so that a short print of it never stands for it.
    const Format inCm = [](double value) { return num(value) + QStringLiteral("cm"); };
    const StepTexts heightStep =
        height ? step({worked::typed(length), static_cast<double>(sine)},
                      [](const double* v) { return v[0] * v[1]; }, static_cast<double>(length) * sine, inCm)
               : StepTexts::failed({typedNum(length), num(sine)}, height.failure);
    calcText(10, 20, QStringLiteral("Height of inclined = ") + heightStep.operands[0] + Times + heightStep.operands[1]
                         + Equals + heightStep.result);
    // Both quotients worked to the advantage's true value, the effort and
    // the height with the figures that give its printed result.
    const auto quotient = [](const double* v) { return v[0] / v[1]; };
    // With no load there is no effort: Load / Effort is 0 / 0 and has no value.
    const StepTexts byEffort =
        advantage && !(effort && *effort == 0) ? step({worked::typed(Load), static_cast<double>(*effort)}, quotient,
                         static_cast<double>(length) / static_cast<double>(*height))
                  : StepTexts::failed({typedNum(Load), resultNumber(effort)}, advantage ? undefinedText() : advantageText);
    const StepTexts byHeight =
        advantage ? step({worked::typed(length), static_cast<double>(*height)}, quotient,
                         static_cast<double>(length) / static_cast<double>(*height))
                  : StepTexts::failed({typedNum(length), resultNumber(height)}, advantageText);
    x = calcFraction(10, 50, QStringLiteral("Mechanical Advantage "), true, byEffort.operands[0],
                     byEffort.operands[1], Equals + byEffort.result);
    // "or Length / Height" beside the first quotient, or on the row under it
    // where the two do not fit across the page together.
    const QString orWord = QStringLiteral("or");
    const QString byHeightValue = Equals + byHeight.result;
    const double orWidth = 20 + MarkupWidth(orWord, TextSize, false).value_or(0) + 20
                           + FractionWidth(TextSize, false, byHeight.operands[0], byHeight.operands[1]).value_or(0)
                           + 10 + MarkupWidth(byHeightValue, TextSize, false).value_or(0);
    const bool oneRow = x + orWidth <= clearplace::pictureArea().right();
    const int16_t orY = oneRow ? 50 : 80;
    x = calcText(oneRow ? x + 20 : 10, orY, orWord);
    calcFraction(x + 20, orY, QString(), false, byHeight.operands[0], byHeight.operands[1], byHeightValue);
    // The advantage carried into the effort's step with the figures it needs.
    calcFraction(10, orY + 30, QStringLiteral("Effort = ") + effortStep.operands[0] + QStringLiteral(" \u00D7"), false,
                 QStringLiteral("1"), effortStep.operands[1],
                 effortWorked ? effortStep.tail()
                              : worked::step({}, {}, effort, {forceText, worked::ResultForm::Restated}).tail());
}

// ---- Sub-topic 5: the screw jack ---------------------------------------------------------------------

void Machines::DrawScrewJack()
{
    setCaption(subTopicCaption());
    const double pi = std::numbers::pi;
    const double r = HandleRadius;
    const double pitch = ThreadPitch;
    const WorkedResult advantage = quotientResult(2.0 * pi * r, pitch);
    const WorkedResult load = advantage ? productResult(*advantage, Effort) : failedWith(advantage);
    // The advantage and the load worked from the typed values in full; the
    // load's number restates the force shown.
    const double trueAdvantage = 2 * std::numbers::pi * r / pitch;
    const StepTexts advantageStep =
        advantage ? step({worked::typed(r), worked::typed(pitch)},
                         [](const double* v) { return 2 * std::numbers::pi * v[0] / v[1]; }, trueAdvantage, decimalText)
                  : StepTexts::failed({typedNum(r), typedNum(pitch)}, advantage.failure);
    const StepTexts loadStep =
        load ? worked::step({worked::typed(Effort), {trueAdvantage, decimalText}},
                            [](const double* v) { return v[0] * v[1]; }, trueAdvantage * Effort,
                            {forceText, worked::ResultForm::Restated})
             : StepTexts::failed({typedNum(Effort), advantageStep.result}, load.failure);
    const QString advantageShown = advantageStep.result;
    const QString loadShown = load ? loadStep.shown : loadStep.result;
    // The picture's advantage with the figures its "Load = Effort × MA"
    // needs, as the page's load step carries it.
    const QString pictureAdvantage = load ? loadStep.operands[1] : advantageShown;
    const QString bf = QStringLiteral("BF");

    DrawLine(3, 290, 305, 0, 0, -50, Black);
    DrawLine(3, 530, 305, 0, 0, -170, Black);
    DrawHorizontalDimension(290, 305, 118, Red, QStringLiteral("Turning Radius r = ") + typedText(r, lengthText), -1, -1);
    for (int i = 1; i <= 12; ++i) {
        DrawLine(12, 230 + i, 90, 0, -8, -20, Black);
        DrawLine(12, 338 + i, 90, 0, 8, -20, Black);
    }
    DrawLine(0, 230, 90, 0, 120, 10, Black, bf);
    DrawLine(0, 200, 150, 0, 180, 30, DarkCyan, bf);
    DrawLine(0, 240, 150, 0, 100, 30, White, bf);
    DrawLine(0, 250, 120, 0, 240, 20, Red, bf);
    DrawLine(0, 450, 117, 0, 70, 26, DarkGrey, bf);
    if (PictureBox* picture = CurrentPicture) {
        picture->setFillColour(*paletteColour(DarkGrey));
        picture->setFillStyle(PictureBox::FillSolid);
        DrawCircle(0, 520, 130, 16, DarkGrey, 0, 0, 1.5);
        picture->setFillStyle(PictureBox::FillTransparent);
    }
    for (int i = 1; i <= 9; ++i) {
        DrawLine(0, 450 + 8 * i, 117, 0, -8, 26, Black);
        DrawLine(0, 443 + 8 * i, 117, 0, 8, 26, Black);
    }
    DrawLine(0, 220, 110, 0, 140, 40, Red, bf);
    DrawLine(0, 360, 120, 0, 0, 20, Black);
    for (int i = 1; i <= 30; ++i) {
        DrawLine(12, 210 + i, 150, 0, -20, 140, DarkCyan);
        DrawLine(12, 340 + i, 150, 0, 20, 140, DarkCyan);
    }
    DrawLine(0, 250, 100, 0, 80, 180, LightGrey, bf);
    for (int v = 0; v <= 140; v += 20) {
        DrawLine(0, 240, 130 + v, 0, 100, -20, Black);
        for (int y = 131; y <= 135; ++y)
            DrawLine(0, 240, y + v, 0, 100, -20, DarkGrey);
        DrawLine(0, 240, 135 + v, 0, 100, -20, Black);
    }
    DrawCommands(150, 190, QStringLiteral("c9 d25 r95 bd20 l95 d25"));
    DrawArrowDown(150, 215, Blue, 7);
    DrawArrowUp(150, 235, Blue, 7);
    // Right-aligned a few units clear of the jack's leg, however long the value.
    PrintTextRightAligned(192, 217, QStringLiteral("Pitch = ") + typedText(pitch, lengthText), Blue, 8, 0);
    DrawForceArrow(290, 87, DarkGreen, QStringLiteral("Load Force"), loadShown, 0, -1);
    DrawCircle(13, 450, 180, 50, Black, 270 * RadiansPerDegree, 45 * RadiansPerDegree, 0.25);
    DrawArrowLeft(440, 190, Black, 12);

    label(10, 40, QStringLiteral("Mechanical Advantage (MA)"), Black);
    fraction(10, 70, QStringLiteral("MA"), DarkRed, true, QStringLiteral("2 \u00D7 pi \u00D7 r"),
             QStringLiteral("Pitch"), true);
    label(49, 100, QStringLiteral("= ") + pictureAdvantage, DarkRed, true);
    label(10, 130, QStringLiteral("Load = Effort \u00D7 MA"), DarkMagenta, true);
    label(49, 160, Equals + loadShown, DarkMagenta, true);

    CalculationsPage page(*this, 148);
    calcFraction(10, 30, QStringLiteral("Mechanical Advantage"), true,
                 QStringLiteral("2") + Times + QStringLiteral("pi") + Times + advantageStep.operands[0],
                 advantageStep.operands[1], Equals + advantageShown);
    calcText(10, 60, QStringLiteral("Load = ") + loadStep.operands[0] + Times + loadStep.operands[1]
                         + loadStep.tail());
}

// ---- Sub-topic 6: the dual pulley ---------------------------------------------------------------------

void Machines::DrawDualPulley()
{
    setCaption(subTopicCaption());
    const double ra = RadiusRa;
    const double rb = RadiusRb;
    const WorkedResult effort = quotientResult(static_cast<double>(Load) * rb, ra);
    // The effort worked from the typed values in full, its number restating
    // the force shown in the picture and on the page.
    const StepTexts effortStep =
        effort ? worked::step({worked::typed(Load), worked::typed(rb), worked::typed(ra)},
                              [](const double* v) { return v[0] * v[1] / v[2]; },
                              static_cast<double>(Load) * rb / ra, {forceText, worked::ResultForm::Restated})
               : StepTexts::failed({typedNum(Load), typedNum(rb), typedNum(ra)}, effort.failure);
    const QString effortText = effort ? effortStep.shown : effortStep.result;
    const QString loadLine = QStringLiteral("Load = ") + typedText(Load, forceText);
    const QString raText = QStringLiteral("Pulley radius Ra = ") + typedText(ra, lengthText);
    const QString rbText = QStringLiteral("Pulley radius Rb = ") + typedText(rb, lengthText);

    label(20, 20, loadLine, DarkRed, true);
    label(20, 40, raText, DarkYellow, true);
    label(20, 60, rbText, DarkGreen, true);

    const ShaftPulley a{0, DarkGreen, QStringLiteral("Ra"), false, false, DarkBlue, effortText,
                        QStringLiteral("Effort")};
    const ShaftPulley b{0, DarkYellow, QStringLiteral("Rb"), true, false, DarkRed, typedText(Load, forceText),
                        QStringLiteral("Load")};
    const auto boldWidth = [](const QString& text) { return static_cast<double>(MarkupWidth(text, 8, true).value_or(0)); };
    drawShaftPulleys(ra, rb, a, b,
                     {{20, 20, boldWidth(loadLine), 14},
                      {20, 40, boldWidth(raText), 14},
                      {20, 60, boldWidth(rbText), 14},
                      {20, 108, boldWidth(QStringLiteral("Effort = Load \u00D7 Rb")), 28},
                      {61, 145, boldWidth(Equals + effortText), 14}});

    fraction(20, 120, QStringLiteral("Effort"), DarkBlue, true, QStringLiteral("Load \u00D7 Rb"), QStringLiteral("Ra"),
             true);
    label(61, 145, Equals + effortText, DarkBlue, true);

    CalculationsPage page(*this, 148);
    calcFraction(10, 30, QStringLiteral("Effort"), true, effortStep.operands[0] + Times + effortStep.operands[1],
                 effortStep.operands[2], effortStep.tail());
}

// ---- Sub-topic 7: single pulley block ----------------------------------------------------------------------

void Machines::DrawSinglePulleyBlock()
{
    setCaption(subTopicCaption());
    const double d = EffortMovement;
    // The rope's end rises at most 90 (at the largest movement, 500), so
    // that it stays under the velocity ratio's fraction.
    double m = 0;
    if (const SingleStep s = quotientStep(135, static_cast<double>(d) + 250))
        m = *s * d;
    // The pulley hangs at y 245 before the effort moves, so that the load
    // under it stays in the picture however little the effort moves.
    constexpr int16_t UnmovedPulleyY = 245;
    const int16_t ropeY = whole(155 - m);
    const int16_t pulleyY = whole(UnmovedPulleyY - m / 2);
    const int16_t effortY = whole((ropeY * TextScaleY - 2) / TextScaleY);
    const QString effortMovement = typedText(d, lengthText);
    const QString loadMovement = lengthText(d / 2);

    DrawLine(14, 200, 150, 0, -100, 60, DarkGrey);
    DrawLine(0, 100, 140, 0, 150, 10, DarkCyan, QStringLiteral("BF"));
    DrawLine(0, 100, 100, 0, 0, 140, Black);
    for (int y = 100; y <= 240; y += 10)
        DrawLine(0, 100, y, 0, -20, 5, Black);
    DrawCircle(12, 245, 155, 5, Black, 0, 0, 1.5);
    DrawLine(12, 245, 155, -1, 245, pulleyY, Black);
    DrawCircle(12, 270, pulleyY, 26, Black, std::numbers::pi, (2 * std::numbers::pi));
    DrawLine(12, 296, pulleyY, -1, 296, ropeY, Black);
    DrawForceArrow(295, effortY, Blue, QString(), QString(), -1, 0);
    // The effort's name under its arrow, lower down where the effort's
    // movement line at y 153 runs through its place.
    const QString effortName = QStringLiteral("Effort");
    const QSizeF effortBox = clearplace::textSize(effortName);
    std::vector<QPointF> effortPlaces;
    for (int below = 0; below <= 60; below += 3)
        effortPlaces.emplace_back(300, effortY + 48 + below);
    const QPointF effortAt = clearplace::firstClearTopLeft(clearplace::Figure{{{{255, 153}, {355, 153}}}},
                                                           effortPlaces, effortBox);
    PrintText(300, whole(effortAt.y()), effortName, Black, 8, 0);

    // A movement shown between two extension lines with arrowheads.
    const auto movement = [](Int16 x, Int16 fromY, Int16 toY, int32_t colour, Int16 textX, Int16 textY,
                             const QString& text) {
        DrawLine(0, x, fromY, 0, 100, 0, colour);
        DrawLine(-2, 0, 0, 0, 0, 25, colour);
        DrawArrowUp(x + 100, fromY, colour, 8);
        DrawLine(0, x, toY, 0, 100, 0, colour);
        DrawLine(-2, 0, 0, 0, 0, -25, colour);
        DrawArrowDown(x + 100, toY, colour, 8);
        label(textX, textY, text, colour);
    };
    movement(255, 153, effortY, Blue, 360, whole(m / 2 + effortY - 5),
             QStringLiteral("Movement of Effort = ") + effortMovement);
    DrawPulleyWheel(270, pulleyY, 25, Red, 270, QString(), true);
    DrawHangingLoad(270, pulleyY + 25, QStringLiteral("Load"));
    movement(295, UnmovedPulleyY, pulleyY, Red, 400, whole(m / 4 + pulleyY - 5),
             QStringLiteral("Movement of load = ") + loadMovement);

    const int16_t x = fraction(20, 40, QStringLiteral("Velocity Ratio"), DarkGreen, true,
                               QStringLiteral("Distance Moved by Effort"), QStringLiteral("Distance Moved by Load"),
                               true);
    label(x + 10, 40, QStringLiteral(" = 2"), DarkGreen, true);

    CalculationsPage page(*this, 148);
    // The ratio is 2 for any movement; with none the quotient 0 / 0 is undefined.
    // The load's movement carries the figures that give 2 (0.25 / 0.125,
    // where 0.13 gives 1.92).
    const WorkedResult ratio = quotientResult(d, d / 2);
    const StepTexts ratioStep = step({worked::typedTrue(d), worked::typedValue(d) / 2},
                                     [](const double* v) { return v[0] / v[1]; }, ratio);
    calcFraction(10, 30, QStringLiteral("Velocity Ratio"), true, ratioStep.operands[0], ratioStep.operands[1],
                 ratioStep.tail());
}

// ---- Sub-topic 8: multiple pulley block -----------------------------------------------------------------------

void Machines::DrawMultiplePulleyBlock()
{
    setCaption(subTopicCaption());
    const int16_t n = RopeCount;
    const double effort = Effort;
    // n x E / E: the number of ropes for any effort but 0.
    const WorkedResult advantage = quotientResult(static_cast<double>(n) * effort, effort);
    const WorkedResult load = advantage ? productResult(*advantage, effort) : failedWith(advantage);
    // The load worked from the effort as typed, its number restating the
    // force shown (a single's 1E+31N would read 9.999999E+30N).
    const StepTexts loadStep =
        load ? worked::step({static_cast<double>(n), worked::typed(effort)},
                            [](const double* v) { return v[0] * v[1]; },
                            static_cast<double>(n) * Machines::asTyped(effort),
                            {forceText, worked::ResultForm::Restated})
             : StepTexts::failed({resultNumber(advantage), typedNum(effort)}, load.failure);
    const QString advantageText = resultText(advantage, decimalText);
    const QString loadText = load ? loadStep.shown : loadStep.result;
    const int k = n / 2;
    const int x0 = k == 1 ? 118 : 120 - 5 * k;

    for (int x = 90; x <= 190; x += 10)
        DrawLine(0, x, 20, 0, 8, -15, Black);
    for (int x = 380; x <= 480; x += 10)
        DrawLine(0, x, 20, 0, 8, -15, Black);
    DrawLine(0, 90, 20, 0, 100, 0, Black);
    DrawLine(0, 380, 20, 0, 100, 0, Black);

    DrawCircle(-2, 430, 75, 30, LightGrey);
    DrawCircle(-2, 430, 200, 30, LightGrey);
    DrawPulleyWheel(430, 75, 25, Magenta, 90, QString(), true);
    DrawPulleyWheel(430, 200, 25, Magenta, 270, QString(), true);
    DrawCircle(12, 430, 25, 5, DarkCyan, 0, 0, 1.5);
    DrawLine(12, 430, 30, 0, 0, 25, DarkBlue);
    DrawLine(12, 430, 225, 0, 0, 25, DarkBlue);
    DrawCircle(12, 430, 75, 26, Black, RadiansPerDegree, std::numbers::pi);
    DrawCircle(12, 430, 200, 26, Black, std::numbers::pi, (2 * std::numbers::pi));
    DrawLine(12, 405, 75, -1, 405, 200, Black);
    DrawLine(12, 456, 75, -1, 456, 200, Black);
    DrawLine(12, 430, 75, -1, 456, 200, Black);
    DrawLine(12, 456, 75, -1, 488, 250, Black);
    DrawWedge(488, 250, 75, Black, 15);

    DrawCommands(140, 21, QStringLiteral("w2 c3 d8 c1 d5 m-45,10 d33 r89 u33 m-45,-10 "));
    DrawCommands(140, 255, QStringLiteral("w2 c0 u8 c1 u5 m-45,-10 u33 r89 d33 m-45,10 "));
    const QString bf = QStringLiteral("BF");
    for (int i = 1; i <= k + 1; ++i) {
        DrawLine(0, x0 + 12 * i, 55, 0, 2, 45, LightGrey, bf);
        DrawLine(0, x0 + 12 * i, 175, 0, 2, 45, LightGrey, bf);
    }
    for (int i = 1; i <= k; ++i) {
        DrawLine(0, x0 + 12 * i + 3, 60, 0, 8, 35, Magenta, bf);
        DrawLine(0, x0 + 12 * i + 3, 180, 0, 8, 35, Magenta, bf);
        DrawLine(0, x0 + 12 * i + 7, 57, 0, 2, 160, Black, bf);
    }
    DrawHangingLoad(140, 252, loadText);
    DrawHangingLoad(430, 252, loadText);
    // The effort the load is named from, in full where its display text
    // rounds it ("1002 = 1kN"), so that MA x Effort gives the load.
    label(460, 255, QStringLiteral("Effort = ") + typedText(effort, signedForceText), Black);

    label(10, 303, QStringLiteral("Mechanical Advantage abbreviated to (MA)"), Black);
    int16_t x = fraction(185, 100, QStringLiteral("MA"), DarkRed, true, QStringLiteral("No. Ropes \u00D7 Effort"),
                         QStringLiteral("Effort"), true);
    // A result that is the rule's word has no room before the right-hand
    // block's ropes: it goes under the fraction, its "=" under the fraction's.
    if (advantage)
        label(x + 10, 100, Equals + advantageText, DarkRed, true);
    else
        label(185 + MarkupWidth(QStringLiteral("MA"), TextSize, true).value_or(0), 116, Equals + advantageText,
              DarkRed, true);
    label(350, 303, QStringLiteral("No. Pulleys = No. Ropes \u00F7 2 = ") + num(static_cast<double>(k)), Black);
    // A long load a size or two smaller, so that it ends before the
    // right-hand block (its wheels' disc starts at 400).
    const QString loadRow = QStringLiteral("Load = MA \u00D7 Effort = ") + loadText;
    label(185, 130, loadRow, DarkGrey, true, FitSizeBefore(185, {loadRow}, 400 - 3, TextSize, true, 5));
    label(185, 155, QStringLiteral("check"), Black, true);
    x = fraction(185, 180, QStringLiteral("MA"), DarkGreen, true, QStringLiteral("Load"), QStringLiteral("Effort"),
                 true);
    label(x + 10, 180, Equals + advantageText, DarkGreen, true);

    CalculationsPage page(*this, 167);
    calcFraction(10, 30, QStringLiteral("MA"), true, num(static_cast<double>(n)) + Times + num(effort), num(effort),
                 Equals + advantageText);
    calcText(10, 60, QStringLiteral("Load = ") + loadStep.operands[0] + Times + loadStep.operands[1]
                         + loadStep.tail());
    calcFraction(10, 90, QStringLiteral("MA"), true, load ? loadStep.result : load.failure, num(effort),
                 Equals + advantageText);
}
