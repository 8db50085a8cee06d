#include "topics/mechanics/Machines.h"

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
#include "topics/mechanics/CarriedFigures.h"

#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace worked;

namespace {

const QString Times = QStringLiteral(" \u00D7 ");
const QString Equals = QStringLiteral(" = ");

QString num(float value)
{
    return numberText(value);
}

// " = " and a torque, the tail of a worked moment: the torque's own text
// alone, which carries more figures than the plain number would (a line
// gives one value for one quantity).
QString torqueTail(const WorkedResult& result)
{
    return Equals + resultText(result, torqueText);
}

using carried::lastDigit;

// The dividend and divisor of "a / b = result", each printed with the
// figures the step needs for the result's printed text.
std::array<QString, 2> quotientOperands(double a, double b, const WorkedResult& result)
{
    if (!result)
        return {numberText(static_cast<float>(a)), numberText(static_cast<float>(b))};
    return carried::operands<2>({a, b}, [](const std::array<double, 2>& v) { return v[0] / v[1]; }, *result,
                                lastDigit(resultNumber(result)));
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
    float f3;
    float clockwise;     // N m: the distances are held in cm
    float anticlockwise;
    int16_t pivotX = 0; // 0 when the beam has no length
    int16_t loadX = 0;
};

Equilibrium equilibrium(float length, float d1, float d2, float f1, float f2)
{
    Equilibrium e{};
    e.f3 = f2 - f1;
    e.clockwise = (f1 * d1 + f2 * d2) / 100.0f;
    e.anticlockwise = (length - d1) * e.f3 / 100.0f;
    if (const SingleStep p = quotientStep(d1, length))
        e.pivotX = whole(*p * 440 + 55);
    if (const SingleStep q = quotientStep(static_cast<double>(d1) + d2, length))
        e.loadX = whole(*q * 440 + 55);
    return e;
}

// Two radii drawn on one shaft, adding up to 200.
struct ShaftRadii {
    float a = 0;
    float b = 0;
};

// The radii share 200 units, and the larger is at most 140, so that a
// wheel with a radius of nothing beside it stays between the value texts
// above and the working below.
ShaftRadii shaftRadii(float ra, float rb)
{
    ShaftRadii r;
    const double larger = std::max(std::fabs(static_cast<double>(ra)), std::fabs(static_cast<double>(rb)));
    if (const std::optional<float> k =
            mensuration::scaleWithin({{200, std::fabs(static_cast<double>(ra) + rb)}, {140, larger}})) {
        r.a = *k * ra;
        r.b = *k * rb;
    }
    return r;
}

} // namespace

// ---- Shared figures --------------------------------------------------------------

void Machines::DrawPivot(Int16 x, Int16 y, int32_t colour, const QString& label)
{
    DrawCircle(-4, x, y, 30, colour, 250 * RadiansPerDegree, 290 * RadiansPerDegree);
    DrawLine(0, x - 20, y + 16, 0, 40, 10, White, QStringLiteral("BF"));
    DrawLine(0, x, y + 16, 0, 0, 14, Black);
    PrintTextCentred(x, y + 40, label, Black, 8, 0);
}

void Machines::Ball(float x, float y)
{
    DrawCircle(-2, x, y, 20, DarkGrey);
    DrawCircle(0, x, y, 18, White, 100 * RadiansPerDegree, 180 * RadiansPerDegree);
    DrawCircle(0, x, y, 17, White, 105 * RadiansPerDegree, 175 * RadiansPerDegree);
    DrawCircle(0, x, y, 16, White, 110 * RadiansPerDegree, 170 * RadiansPerDegree);
    DrawCircle(0, x, y, 20, DarkGrey, 290 * RadiansPerDegree, 335 * RadiansPerDegree);
}

void Machines::DrawPulleyWheel(Int16 x, Int16 y, float radius, int32_t colour, Int16 angle, const QString& label,
                               bool labelRight, bool labelUnder)
{
    DrawCircle(-3, x, y, radius, colour);
    const int16_t end = labelRight ? whole(x + radius - 5) : whole(x - (radius - 22));
    PrintTextRightAligned(end, labelUnder ? y + 3 : y - 15, label, White, 8, 0);
    DrawLineAtAngle(0, x, y, whole(radius), labelRight ? static_cast<float>(angle) : angle + 180.0f, Black, -1);
}

void Machines::DrawHangingLoad(Int16 x, Int16 y, const QString& label)
{
    DrawCircle(12, x, y, 5, Black, 0, 0, 1.5f);
    // The flaring sides first, then the solid body over them, wide enough
    // where the label stands that the label lies on the body alone.
    for (int i = 1; i <= 15; ++i) {
        DrawLine(12, x - 15, y + 5, 0, -i, 41, DarkGrey);
        DrawLine(12, x + 15, y + 5, 0, i, 41, DarkGrey);
    }
    const QString bf = QStringLiteral("BF");
    DrawLine(0, x - 15, y + 5, 0, 30, 40, DarkGrey, bf);
    DrawLine(0, x - 20, y + 20, 0, 40, 25, DarkGrey, bf);
    PrintTextCentred(x, y + 25, label, White, 8, 0);
}

void Machines::drawShaftPulleys(const ShaftPulley& a, const ShaftPulley& b, bool bFirst)
{
    // Labels on one side at much the same radius would stand on each other:
    // the one drawn second goes under its radius arrow.
    const double labelWidth = std::max(MarkupWidth(a.label, 8, false).value_or(0), MarkupWidth(b.label, 8, false).value_or(0));
    const bool crowded = a.labelRight == b.labelRight && std::fabs(static_cast<double>(a.radius) - b.radius) < labelWidth + 4;
    const ShaftPulley& second = bFirst ? a : b;
    const auto draw = [&](const ShaftPulley& p) {
        DrawPulleyWheel(370, 150, p.radius, p.colour, 0, p.label, p.labelRight, crowded && &p == &second);
        const int16_t ropeX = whole(370 + (p.labelRight ? p.radius : -p.radius));
        DrawLine(0, ropeX, 150, 0, 0, p.ropeUp ? -100 : 100, Black);
        // The arrow's tip 40 picture units beyond the rope's end.
        const int16_t tipY = p.ropeUp ? whole((50 * TextScaleY - 40) / TextScaleY)
                                      : whole((250 * TextScaleY + 40) / TextScaleY);
        DrawForceArrow(ropeX, tipY, p.arrowColour, QString(), QString(), p.ropeUp ? -1 : 0, 0);
        // The value under the name beside the arrow, on the side away from the
        // shaft: at the arrow's tail they would stand on the disc by its outline.
        const int16_t top = p.ropeUp ? tipY + 7 : tipY - 33;
        if (ropeX >= 370) {
            PrintText(ropeX + 13, top + 13, p.valueText, Black, 8, 0);
            PrintText(ropeX + 13, top, p.name, Black, 8, 0);
        } else {
            PrintTextRightAligned(ropeX - 13, top + 13, p.valueText, Black, 8, 0);
            PrintTextRightAligned(ropeX - 13, top, p.name, Black, 8, 0);
        }
    };
    if (bFirst) {
        draw(b);
        draw(a);
    } else {
        draw(a);
        draw(b);
    }
}

// ---- Sub-topic 0: moment of force ----------------------------------------------------

void Machines::DrawMomentOfForce()
{
    setCaption(subTopicCaption());
    const WorkedResult moment = singleResult(static_cast<double>(BarLength) / 100 * MomentForce);
    const QString momentText = resultText(moment, torqueText);

    DrawLine(0, 110, 100, 0, 350, 10, DarkCyan, QStringLiteral("BFS"));
    DrawPivot(110, 112, Black, QStringLiteral("Pivot point"));
    DrawForceArrow(460, 100, Red, QStringLiteral("Applied force"), forceText(MomentForce), 0, 0);
    DrawHorizontalDimension(110, 137, 172, Blue, lengthText(BarLength), -1, -1);
    DrawCircle(2, 110, 110, 350, Black, 345 * RadiansPerDegree, 0);
    DrawCircle(2, 460, 100, 50, DarkYellow, 90 * RadiansPerDegree, 180 * RadiansPerDegree);
    DrawWedge(445, 185, 45, Black, 10);

    label(360, 200, QStringLiteral("Twisting action applied"), Black);
    label(360, 215, QStringLiteral("on a fixed pivot point."), Black);
    label(425, 80, QStringLiteral("90\u00B0"), DarkYellow);
    label(120, 180, QStringLiteral("Moment = ") + momentText, DarkMagenta, true);
    label(170, 280, QStringLiteral("Moment (Newton metres) = Applied force \u00D7 Bar Length"), DarkRed, true);

    CalculationsPage page(*this, 148);
    calcFraction(10, 30, QStringLiteral("Moment (Newton metres) = ") + num(MomentForce) + QStringLiteral(" \u00D7"),
                 false, num(BarLength), QStringLiteral("100"), torqueTail(moment));
}

// ---- Sub-topic 1: moments in equilibrium --------------------------------------------------

void Machines::DrawMomentsInEquilibrium()
{
    setCaption(subTopicCaption());
    const float l1 = BeamLength;
    const float d1 = DistanceD1;
    const float d2 = DistanceD2;
    const float f1 = ForceF1;
    const float f2 = LoadF2;
    const Equilibrium e = equilibrium(l1, d1, d2, f1, f2);
    // The beam is drawn to scale, except that each distance keeps room for
    // its label: a distance tiny beside the beam would put the pivot, the
    // load and both labels on one spot.
    const QString d1Text = QStringLiteral("d1 = ") + lengthText(d1);
    const QString d2Text = QStringLiteral("d2 = ") + lengthText(d2);
    const int16_t room1 = whole(MarkupWidth(d1Text, 8, false).value_or(0) + 12);
    const int16_t room2 = whole(MarkupWidth(d2Text, 8, false).value_or(0) + 12);
    const int16_t p = std::max<int16_t>(static_cast<int16_t>(65 + room1),
                                        std::min<int16_t>(e.pivotX, static_cast<int16_t>(495 - room2)));
    const int16_t q = std::max<int16_t>(e.loadX, static_cast<int16_t>(p + room2));

    DrawLine(0, 42, 147, 0, 480, 10, Black, QStringLiteral("BF"));
    DrawLine(0, 40, 145, 0, 480, 10, DarkMagenta, QStringLiteral("BF"));
    DrawPivot(p, 157, Black, QStringLiteral("Pivot point"));
    DrawHorizontalDimension(65, 130, 214, Blue, QStringLiteral("L1 = ") + lengthText(l1), -1, -1);
    DrawHorizontalDimension(65, 182, whole((p - 65) / 2.0), DarkCyan, d1Text, -1, -1);
    DrawHorizontalDimension(p, 182, whole((q - p) / 2.0), Blue, d2Text, -1, -1);
    DrawLine(2, 65, 40, 0, 0, 155, DarkGrey);
    DrawLine(2, 495, 40, 0, 0, 105, DarkGrey);
    DrawLine(2, q, 155, 0, 0, 105, DarkGrey);
    DrawForceArrow(65, 40, Red, QStringLiteral("Pull F1"), forceText(f1), -1, 0);
    DrawForceArrow(q, 275, Red, QStringLiteral("Load F2"), forceText(f2), 0, 0);
    // F3 is the difference F2 - F1: negative when F1 is the larger.
    DrawForceArrow(495, 40, Red, QStringLiteral("Pull F3"), signedForceText(e.f3), -1, 0);

    if (e.clockwise == e.anticlockwise)
        label(270, 5, QStringLiteral("The resultant forces are in balance."), DarkGreen, true);
    else
        label(270, 10, QStringLiteral("The resultant forces are not in balance."), DarkGreen, true);
    const auto row = [](Int16 y, const QString& formula, float value) {
        const int16_t end = label(20, y, formula, DarkMagenta, true);
        label(std::max<int16_t>(90, static_cast<int16_t>(end + 5)), y, Equals + signedForceText(value), DarkMagenta,
              true);
    };
    row(230, QStringLiteral("F1 = F2 - F3"), f1);
    row(245, QStringLiteral("F2 = F1 + F3"), f2);
    row(260, QStringLiteral("F3 = F2 - F1"), e.f3);
    label(20, 285,
          QStringLiteral("Clockwise Moment about pivot = F1 \u00D7 d1 + F2 \u00D7 d2 = ") + torqueText(e.clockwise),
          DarkYellow, true);
    label(20, 300, QStringLiteral("Anti-Clockwise Moment = F3 \u00D7 (L1 - D1) = ") + torqueText(e.anticlockwise),
          DarkBlue, true);

    CalculationsPage page(*this, 167);
    const auto forceTail = [](float value) { return Equals + num(value) + Equals + signedForceText(value); };
    calcText(10, 25, QStringLiteral("F1 = ") + num(f2) + QStringLiteral(" - ") + num(e.f3) + forceTail(f1));
    calcText(10, 50, QStringLiteral("F2 = ") + num(f1) + QStringLiteral(" + ") + num(e.f3) + forceTail(f2));
    calcText(10, 75, QStringLiteral("F3 = ") + num(f2) + QStringLiteral(" - ") + num(f1) + forceTail(e.f3));
    // The moment rows are long: a smaller size where our fonts run past the page.
    const auto fittedRow = [](Int16 y, const QString& text) {
        label(10, y, text, CalcColour, false, FitSizeCode(10, {text}, TextSize, false, 6));
    };
    // The moments are worked in metres, as the drawing shows the distances,
    // each printed with the figures its step needs.
    const QString clockwise = torqueText(e.clockwise);
    const auto cw = carried::operands<4>(
        {f1, d1 / 100.0, f2, d2 / 100.0},
        [](const std::array<double, 4>& v) { return v[0] * v[1] + v[2] * v[3]; }, e.clockwise, lastDigit(clockwise));
    fittedRow(100, QStringLiteral("Clockwise Moment about pivot = ") + cw[0] + Times + cw[1] + QStringLiteral(" + ")
                       + cw[2] + Times + cw[3] + Equals + clockwise);
    const QString anticlockwise = torqueText(e.anticlockwise);
    const auto acw = carried::operands<3>(
        {e.f3, l1 / 100.0, d1 / 100.0}, [](const std::array<double, 3>& v) { return v[0] * (v[1] - v[2]); },
        e.anticlockwise, lastDigit(anticlockwise));
    fittedRow(125, QStringLiteral("Anti-Clockwise Moment = ") + acw[0] + QStringLiteral(" \u00D7 (") + acw[1]
                       + QStringLiteral(" - ") + acw[2] + QStringLiteral(") = ") + anticlockwise);
}

// ---- Sub-topic 2: torque -------------------------------------------------------------------

void Machines::DrawTorque()
{
    setCaption(subTopicCaption());
    const float ra = RadiusRa;
    const float rb = RadiusRb;
    const WorkedResult torque = singleResult(static_cast<double>(ra) / 100 * PulleyForceA);
    const WorkedResult forceB = torque ? quotientResult(*torque, static_cast<double>(rb) / 100) : failedWith(torque);
    const ShaftRadii drawn = shaftRadii(ra, rb);

    label(20, 20, QStringLiteral("Force A = ") + forceText(PulleyForceA), DarkRed, true);
    label(20, 40, QStringLiteral("Pulley radius Ra = ") + lengthText(ra), Red, true);
    label(20, 60, QStringLiteral("Pulley radius Rb = ") + lengthText(rb), Blue, true);

    const ShaftPulley a{drawn.a, Blue, QStringLiteral("Ra"), true, true, DarkRed, forceText(PulleyForceA),
                        QStringLiteral("Force A")};
    const ShaftPulley b{drawn.b, Red, QStringLiteral("Rb"), true, false, DarkBlue, resultText(forceB, forceText),
                        QStringLiteral("Force B")};
    drawShaftPulleys(a, b, rb > ra);

    label(20, 270, QStringLiteral("Continuous Torque on Pulley A = Force A \u00D7 Ra = ") + resultText(torque, torqueText),
          Blue, true);
    const int16_t end = fraction(20, 295, QStringLiteral("Force required on Pulley B to overcome A"), Red, true,
                                 QStringLiteral("Torque A"), QStringLiteral("Rb"), true);
    label(end + 10, 295, Equals + resultText(forceB, forceText), Red, true);

    CalculationsPage page(*this, 148);
    std::array<QString, 2> torqueFactors{num(PulleyForceA), num(ra / 100)};
    if (torque)
        torqueFactors = carried::operands<2>({PulleyForceA, ra / 100.0},
                                             [](const std::array<double, 2>& v) { return v[0] * v[1]; }, *torque,
                                             lastDigit(torqueText(*torque)));
    calcText(10, 25, QStringLiteral("Continuous Torque on Pulley A = ") + torqueFactors[0] + Times + torqueFactors[1]
                         + torqueTail(torque));
    // The torque is carried as worked; the radius in metres with the figures the step needs.
    const std::array<QString, 2> forceBOperands =
        torque ? quotientOperands(*torque, rb / 100.0, forceB)
               : std::array<QString, 2>{resultNumber(torque), num(rb / 100)};
    calcFraction(10, 60, QStringLiteral("Force required on Pulley B to overcome A"), true, forceBOperands[0],
                 forceBOperands[1], resultTail(forceB, forceText));
}

// ---- Sub-topic 3: the lever ---------------------------------------------------------------------

void Machines::sub3()
{
    setCaption(subTopicCaption());
    const float d1 = DistanceD1;
    const float d2 = DistanceD2;
    float x1 = 0;
    float x2 = 0;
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

    DrawPivot(whole(x1 + 65), 137, Black, QStringLiteral("Fulcrum"));
    DrawLine(0, x1 + 63, 145, 0, 4, 25, Black, QStringLiteral("BF"));
    DrawHorizontalDimension(65, 200, whole(x1 / 2), DarkCyan, QStringLiteral("d1 = ") + lengthText(d1), -1, -1);
    DrawHorizontalDimension(x1 + 65, 200, whole(x2 / 2), Blue, QStringLiteral("d2 = ") + lengthText(d2), -1, -1);
    DrawForceArrow(65, 133, Red, QStringLiteral("Load"), massText(Load), 0, -1);
    DrawLine(12, 65, 135, 0, 430, 0, DarkGreen);
    DrawForceArrow(495, 133, DarkBlue, QStringLiteral("Effort"), resultText(effort, forceText), 0, -1);

    int16_t x = fraction(20, 230, QStringLiteral("Downward Force of Load (Weight)"), Red, true,
                         QStringLiteral("Mass \u00D7 Gravity"), QStringLiteral("1000"), true);
    label(x + 10, 230, Equals + resultText(weight, forceText), Red, true);
    label(50, 250, QStringLiteral("Note, divide by 1000 to calculate in kgrams"), DarkGrey, false, 7);
    x = fraction(20, 280, QStringLiteral("Effort"), DarkBlue, true, QStringLiteral("Load \u00D7 d1"),
                 QStringLiteral("d2"), true);
    const int16_t effortEnd = label(x + 10, 280, Equals + resultText(effort, forceText), DarkBlue, true);
    // The advantage after the effort's value, however long that is.
    x = fraction(std::max<int16_t>(230, static_cast<int16_t>(effortEnd + 15)), 280,
                 QStringLiteral("Mechanical Advantage"), DarkYellow, true, QStringLiteral("Load"),
                 QStringLiteral("Effort"), true);
    x = label(x + 20, 280, QStringLiteral("or"), Black);
    x = fraction(x + 10, 280, QString(), DarkYellow, false, QStringLiteral("d2"), QStringLiteral("d1"), true);
    label(x + 10, 280, Equals + resultText(advantage, decimalText), DarkYellow, true);

    CalculationsPage page(*this, 167);
    calcFraction(10, 30, QStringLiteral("Downward Force of Load (Weight)"), true,
                 num(Load) + QStringLiteral(" \u00D7 9.81"), QStringLiteral("1000"),
                 Equals + resultText(weight, forceText));
    // The weight and the distances carried into the effort's step, and the
    // weight and the effort into the advantage's, with the figures they need.
    std::array<QString, 3> effortOperands{resultNumber(weight), num(d1), num(d2)};
    if (weight && effort)
        effortOperands = carried::operands<3>(
            {*weight, d1, d2}, [](const std::array<double, 3>& v) { return v[0] * v[1] / v[2]; }, *effort,
            lastDigit(resultNumber(effort)));
    calcFraction(10, 60, QStringLiteral("Effort"), true, effortOperands[0] + Times + effortOperands[1],
                 effortOperands[2], resultTail(effort, forceText));
    const std::array<QString, 2> advantageOperands =
        weight && effort ? quotientOperands(*weight, *effort, loadOverEffort)
                         : std::array<QString, 2>{resultNumber(weight), resultNumber(effort)};
    calcFraction(10, 90, QStringLiteral("Mechanical Advantage"), true, advantageOperands[0], advantageOperands[1],
                 Equals + resultNumber(loadOverEffort));
    calcFraction(10, 120, QStringLiteral(" or "), false, num(d2), num(d1), Equals + resultNumber(advantage));
}

// ---- Sub-topic 4: the inclined plane ---------------------------------------------------------------

void Machines::DrawInclinedPlane()
{
    setCaption(subTopicCaption());
    const float length = InclineLength;
    const float angle = InclineAngle;
    const float sine = static_cast<float>(std::sin(angle * RadiansPerDegree));
    const WorkedResult height = singleResult(static_cast<double>(length) * sine);
    // A flat or zero-length incline has no height and no advantage to work out.
    const WorkedResult advantage = height ? quotientResult(length, *height) : failedWith(height);
    const WorkedResult effort =
        advantage ? quotientResult(Load, *advantage) : failedWith(advantage);
    const QString heightText = resultText(height, lengthText);
    const QString advantageText = resultText(advantage, decimalText);
    const QString effortText = resultText(effort, forceText);

    DrawLineAtAngle(12, 65, 200, 450, angle, DarkGreen, 0);
    const QPointF top = endAt(65, 200, 450, angle);
    PrintTextRightAligned(whole(top.x()), whole(top.y() - 20),
                          QStringLiteral("Length of incline ") + lengthText(length) + QStringLiteral(" at ")
                              + angleDegreesText(angle),
                          DarkBlue, 8, 0);
    DrawVerticalDimension(top.x(), 200, static_cast<float>((200 - top.y()) / 2 - 8), Blue, -1, heightText, -1, -1);
    DrawLineAtAngle(0, 65, 215, 450, angle, DarkBlue, -1);
    const QPointF ball = endAt(65, 180, 150, angle);
    Ball(static_cast<float>(ball.x()), static_cast<float>(ball.y() + 2));
    DrawForceArrow(whole(ball.x()), whole(ball.y() - 16), Red, QStringLiteral("Force of Load"), forceText(Load), 0,
                   -1);
    DrawLine(0, 65, 203, 0, 0, 25, DarkGrey);
    // The effort's rope runs up the slope to just short of the ball.
    const QPointF ropeStart = endAt(ball.x(), ball.y(), 130, angle + 180);
    DrawLineAtAngle(0, whole(ropeStart.x()), whole(ropeStart.y()), 110, angle, DarkMagenta, 0);
    const QPointF ropeEnd = endAt(ropeStart.x(), ropeStart.y(), 110, angle);
    DrawWedge(whole(ropeEnd.x()), whole(ropeEnd.y()), angle + 180 - 22, DarkMagenta, 12);
    label(whole(ball.x() - 65), whole(ball.y() - 25), QStringLiteral("Effort"), DarkMagenta);
    PrintTextRightAligned(whole(ball.x() - 35), whole(ball.y() - 15), effortText, DarkMagenta, 8, 0);
    Ball(static_cast<float>(ball.x()), static_cast<float>(ball.y() + 2));
    DrawLine(0, 75, 200, 0, 430, 0, DarkGrey);

    label(20, 240,
          QStringLiteral("Height of inclined = length of incline \u00D7 Sin(incline angle) = ") + heightText, Blue,
          true);
    int16_t x = fraction(20, 270, QStringLiteral("Mechanical Advantage "), DarkRed, true, QStringLiteral("Load"),
                         QStringLiteral("Effort"), true);
    x = markup(x + 10, 270, Equals + advantageText, DarkRed, true);
    x = markup(x + 20, 270, QStringLiteral("or"), DarkRed, true);
    x = fraction(x + 20, 270, QString(), DarkRed, false, QStringLiteral("Length of Incline"),
                 QStringLiteral("Height of Incline"), true);
    markup(x + 10, 270, Equals + advantageText, DarkRed, true);
    x = fraction(20, 295, QStringLiteral("Effort = Load \u00D7"), DarkMagenta, false, QStringLiteral("1"),
                 QStringLiteral("Mechanical Advantage"), true);
    markup(x + 10, 295, Equals + effortText, DarkMagenta, true);

    CalculationsPage page(*this, 148);
    // Worked in centimetres, the unit the length is typed in, with the sine
    // to the figures the step needs.
    const QString sineText =
        height ? carried::factor(sine, length, *height) : num(sine);
    calcText(10, 20, QStringLiteral("Height of inclined = ") + num(length) + Times + sineText + Equals
                         + carried::inUnit(height, QStringLiteral("cm")));
    x = calcFraction(10, 50, QStringLiteral("Mechanical Advantage "), true, num(Load), resultNumber(effort),
                     Equals + advantageText);
    x = calcText(x + 20, 50, QStringLiteral("or"));
    calcFraction(x + 20, 50, QString(), false, num(length), resultNumber(height), Equals + advantageText);
    // The advantage carried into the effort's step with the figures it needs.
    const std::array<QString, 2> effortOperands =
        advantage ? quotientOperands(Load, *advantage, effort)
                  : std::array<QString, 2>{num(Load), resultNumber(advantage)};
    calcFraction(10, 80, QStringLiteral("Effort = ") + effortOperands[0] + QStringLiteral(" \u00D7"), false,
                 QStringLiteral("1"), effortOperands[1], resultTail(effort, forceText));
}

// ---- Sub-topic 5: the screw jack ---------------------------------------------------------------------

void Machines::DrawScrewJack()
{
    setCaption(subTopicCaption());
    const float pi = 3.1415927f;
    const float r = HandleRadius;
    const float pitch = ThreadPitch;
    const WorkedResult advantage = quotientResult(2.0 * pi * r, pitch);
    const WorkedResult load = advantage ? productResult(*advantage, Effort) : failedWith(advantage);
    const QString bf = QStringLiteral("BF");

    DrawLine(3, 290, 305, 0, 0, -50, Black);
    DrawLine(3, 530, 305, 0, 0, -170, Black);
    DrawHorizontalDimension(290, 305, 118, Red, QStringLiteral("Turning Radius r = ") + lengthText(r), -1, -1);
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
        DrawCircle(0, 520, 130, 16, DarkGrey, 0, 0, 1.5f);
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
    PrintTextRightAligned(192, 217, QStringLiteral("Pitch = ") + lengthText(pitch), Blue, 8, 0);
    DrawForceArrow(290, 87, DarkGreen, QStringLiteral("Load Force"), resultText(load, forceText), 0, -1);
    DrawCircle(13, 450, 180, 50, Black, 270 * RadiansPerDegree, 45 * RadiansPerDegree, 0.25f);
    DrawArrowLeft(440, 190, Black, 12);

    label(10, 40, QStringLiteral("Mechanical Advantage (MA)"), Black);
    fraction(10, 70, QStringLiteral("MA"), DarkRed, true, QStringLiteral("2 \u00D7 pi \u00D7 r"),
             QStringLiteral("Pitch"), true);
    label(49, 100, QStringLiteral("= ") + resultText(advantage, decimalText), DarkRed, true);
    label(10, 130, QStringLiteral("Load = Effort \u00D7 MA"), DarkMagenta, true);
    label(49, 160, Equals + resultText(load, forceText), DarkMagenta, true);

    CalculationsPage page(*this, 148);
    // The radius and the pitch with the figures the step needs.
    std::array<QString, 2> advantageOperands{num(r), num(pitch)};
    if (advantage)
        advantageOperands = carried::operands<2>(
            {r, pitch}, [](const std::array<double, 2>& v) { return 2 * std::numbers::pi * v[0] / v[1]; }, *advantage,
            lastDigit(resultText(advantage, decimalText)));
    calcFraction(10, 30, QStringLiteral("Mechanical Advantage"), true,
                 QStringLiteral("2") + Times + QStringLiteral("pi") + Times + advantageOperands[0],
                 advantageOperands[1], Equals + resultText(advantage, decimalText));
    const QString advantageText =
        advantage && load ? carried::factor(*advantage, Effort, *load) : resultNumber(advantage);
    calcText(10, 60, QStringLiteral("Load = ") + num(Effort) + Times + advantageText + resultTail(load, forceText));
}

// ---- Sub-topic 6: the dual pulley ---------------------------------------------------------------------

void Machines::DrawDualPulley()
{
    setCaption(subTopicCaption());
    const float ra = RadiusRa;
    const float rb = RadiusRb;
    const WorkedResult effort = quotientResult(static_cast<double>(Load) * rb, ra);
    const ShaftRadii drawn = shaftRadii(ra, rb);
    const QString effortText = resultText(effort, forceText);

    label(20, 20, QStringLiteral("Load = ") + forceText(Load), DarkRed, true);
    label(20, 40, QStringLiteral("Pulley radius Ra = ") + lengthText(ra), DarkYellow, true);
    label(20, 60, QStringLiteral("Pulley radius Rb = ") + lengthText(rb), DarkGreen, true);

    const ShaftPulley a{drawn.a, DarkGreen, QStringLiteral("Ra"), false, false, DarkBlue, effortText,
                        QStringLiteral("Effort")};
    const ShaftPulley b{drawn.b, DarkYellow, QStringLiteral("Rb"), true, false, DarkRed, forceText(Load),
                        QStringLiteral("Load")};
    drawShaftPulleys(a, b, rb > ra);

    fraction(20, 120, QStringLiteral("Effort"), DarkBlue, true, QStringLiteral("Load \u00D7 Rb"), QStringLiteral("Ra"),
             true);
    label(61, 145, Equals + effortText, DarkBlue, true);

    CalculationsPage page(*this, 148);
    calcFraction(10, 30, QStringLiteral("Effort"), true, num(Load) + Times + num(rb), num(ra),
                 resultTail(effort, forceText));
}

// ---- Sub-topic 7: single pulley block ----------------------------------------------------------------------

void Machines::DrawSinglePulleyBlock()
{
    setCaption(subTopicCaption());
    const float d = EffortMovement;
    float m = 0;
    if (const SingleStep s = quotientStep(150, static_cast<double>(d) + 250))
        m = *s * d;
    // The pulley hangs at y 245 before the effort moves, so that the load
    // under it stays in the picture however little the effort moves.
    constexpr int16_t UnmovedPulleyY = 245;
    const int16_t ropeY = whole(155 - m);
    const int16_t pulleyY = whole(UnmovedPulleyY - m / 2);
    const int16_t effortY = whole((ropeY * TextScaleY - 2) / TextScaleY);
    const QString effortMovement = lengthText(d);
    const QString loadMovement = lengthText(d / 2);

    DrawLine(14, 200, 150, 0, -100, 60, DarkGrey);
    DrawLine(0, 100, 140, 0, 150, 10, DarkCyan, QStringLiteral("BF"));
    DrawLine(0, 100, 100, 0, 0, 140, Black);
    for (int y = 100; y <= 240; y += 10)
        DrawLine(0, 100, y, 0, -20, 5, Black);
    DrawCircle(12, 245, 155, 5, Black, 0, 0, 1.5f);
    DrawLine(12, 245, 155, -1, 245, pulleyY, Black);
    DrawCircle(12, 270, pulleyY, 26, Black, 3.1415927f, 6.2831855f);
    DrawLine(12, 296, pulleyY, -1, 296, ropeY, Black);
    DrawForceArrow(295, effortY, Blue, QString(), QStringLiteral("Effort"), -1, 0);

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
    calcFraction(10, 30, QStringLiteral("Velocity Ratio"), true, num(d), num(d / 2), QStringLiteral(" = 2"));
}

// ---- Sub-topic 8: multiple pulley block -----------------------------------------------------------------------

void Machines::DrawMultiplePulleyBlock()
{
    setCaption(subTopicCaption());
    const int16_t n = RopeCount;
    const float effort = Effort;
    // n x E / E: the number of ropes for any effort but 0.
    const WorkedResult advantage = quotientResult(static_cast<double>(n) * effort, effort);
    const WorkedResult load = advantage ? productResult(*advantage, effort) : failedWith(advantage);
    const QString advantageText = resultText(advantage, decimalText);
    const QString loadText = resultText(load, forceText);
    const QString effortText = forceText(effort);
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
    DrawCircle(12, 430, 25, 5, DarkCyan, 0, 0, 1.5f);
    DrawLine(12, 430, 30, 0, 0, 25, DarkBlue);
    DrawLine(12, 430, 225, 0, 0, 25, DarkBlue);
    DrawCircle(12, 430, 75, 26, Black, RadiansPerDegree, 3.1415927f);
    DrawCircle(12, 430, 200, 26, Black, 3.1415927f, 6.2831855f);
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
    label(460, 255, QStringLiteral("Effort = ") + effortText, Black);

    label(10, 303, QStringLiteral("Mechanical Advantage abbreviated to (MA)"), Black);
    int16_t x = fraction(185, 100, QStringLiteral("MA"), DarkRed, true, QStringLiteral("No. Ropes \u00D7 Effort"),
                         QStringLiteral("Effort"), true);
    label(x + 10, 100, Equals + advantageText, DarkRed, true);
    label(350, 303, QStringLiteral("No. Pulleys = No. Ropes \u00F7 2 = ") + num(static_cast<float>(k)), Black);
    label(185, 130, QStringLiteral("Load = MA \u00D7 Effort = ") + loadText, DarkGrey, true);
    label(185, 155, QStringLiteral("check"), Black, true);
    x = fraction(185, 180, QStringLiteral("MA"), DarkGreen, true, QStringLiteral("Load"), QStringLiteral("Effort"),
                 true);
    label(x + 10, 180, Equals + advantageText, DarkGreen, true);

    CalculationsPage page(*this, 167);
    calcFraction(10, 30, QStringLiteral("MA"), true, num(static_cast<float>(n)) + Times + num(effort), num(effort),
                 Equals + advantageText);
    calcText(10, 60, QStringLiteral("Load = ") + resultNumber(advantage) + Times + num(effort)
                         + resultTail(load, forceText));
    calcFraction(10, 90, QStringLiteral("MA"), true, resultNumber(load), num(effort), Equals + advantageText);
}
