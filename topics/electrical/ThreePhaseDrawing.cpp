#include "topics/electrical/ThreePhase.h"
#include "topics/electrical/DimensionLabels.h"

#include "library/WorkedRows.h"
#include "library/WorkedStep.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <array>
#include <algorithm>
#include <cmath>

using namespace worked;

namespace {

const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral("\u00D7");

// The root of three as every figure works with it, and as the pages print
// it: with the figures that give a five-figure result as the full root does.
const double RootThree = std::sqrt(3.0);
const QString RootThreeText = QStringLiteral("1.73205");

double quotientOfTwo(const double* v)
{
    return v[0] / v[1];
}

double productOfTwo(const double* v)
{
    return v[0] * v[1];
}

// The hand-drawn root sign of the formulas, in a colour.
QString rootSign(int32_t colour)
{
    return QStringLiteral("c") + NumberText(colour) + QStringLiteral(" f5 m5,-20 r10");
}

// The colours of the coil ends in each rotation step: the single-phase coil
// (vertical, rising, falling diameter), then the three-phase coils.
struct CoilColours {
    int32_t single[3];
    int32_t three[3];
};
constexpr CoilColours RotationSteps[3] = {
    {{Black, DarkYellow, Black}, {Red, Yellow, Blue}},
    {{Black, Black, DarkYellow}, {Blue, Red, Yellow}},
    {{DarkYellow, Black, Black}, {Yellow, Blue, Red}},
};

// One cycle-based wave from x0: two units per 4 degrees, rising first
// unless inverted.
void drawWave(int x0, int steps, double amplitude, int32_t colour)
{
    double previous = 0;
    for (int i = 1; i <= steps; ++i) {
        const double e = static_cast<double>(amplitude * std::sin(static_cast<double>(-(4 * i)) * RadiansPerDegree));
        DrawLine(0, static_cast<double>(x0 + 2 * (i - 1)), 150 + previous, -1, static_cast<double>(x0 + 2 * i), 150 + e,
                 colour);
        previous = e;
    }
}

// The angle labels under one axis, drawn after its waves: each wave breaks
// where it passes a label.
void drawAngleLabels(const std::array<int, 5>& xs)
{
    const char* angles[] = {"0", "90", "180", "270", "360"};
    for (std::size_t i = 0; i < xs.size(); ++i)
        labelOnClearing(xs[i], 152, QString::fromLatin1(angles[i]) + Degree, White, Black);
}

// The two magnet poles and the rotation arrow of a generator centred on
// (centreX, 65).
void drawGeneratorFrame(int centreX, int wedgeY, double wedgeAngle)
{
    DrawCommands(static_cast<double>(centreX - 60), 50, QStringLiteral("c15 r30 d30 l30 br120 l30 u30 r30"));
    label(centreX - 50, 58, QStringLiteral("N"), DarkGrey, true);
    label(centreX + 45, 58, QStringLiteral("S"), DarkGrey, true);
    DrawCircle(0, static_cast<double>(centreX), 20, 20, White, 20 * RadiansPerDegree, 240 * RadiansPerDegree);
    DrawWedge(centreX - 10, wedgeY, wedgeAngle, White, 8);
    label(centreX, 25, QStringLiteral("Direction of rotation"), White);
}

// A typed value with every figure typed (1000.1V, not 1kV), or the house
// rule's word where it lies past the range.
QString typedOrWord(const WorkedResult& limited, double typed, const worked::Format& format)
{
    return limited ? worked::typedText(typed, format) : limited.failure;
}

} // namespace

QString ThreePhase::shownText(const WorkedResult& result, double trueValue, const worked::Format& format)
{
    return result ? exactText(trueValue, format) : result.failure;
}

WorkedResult ThreePhase::resultOf(double trueValue, double divisor)
{
    return divisor == 0 ? WorkedResult{std::nullopt, undefinedText()} : singleResult(trueValue);
}

worked::StepTexts ThreePhase::stepOf(std::initializer_list<worked::Operand> operands, const worked::Work& work,
                                     const WorkedResult& result, double trueValue, const worked::StepOptions& options)
{
    if (result)
        return step(operands, work, trueValue, options);
    // Each operand's display text, the rule's word for one that failed too.
    QVector<QString> shown;
    for (const Operand& operand : operands)
        shown << (std::isfinite(InSingleRange(operand.value)) ? operand.format(static_cast<double>(operand.value))
                                                                   : result.failure);
    return StepTexts::failed(std::move(shown), result.failure);
}

ThreePhase::RestatedStep ThreePhase::restatedStepOf(std::initializer_list<worked::Operand> operands,
                                                   const worked::Work& work, const WorkedResult& result,
                                                   double trueValue, const worked::Format& format)
{
    // A single holds every whole number below 2 to the 24th.
    if (std::abs(trueValue) >= 16777216.0) {
        RestatedStep once{stepOf(operands, work, result, trueValue, format), {}};
        once.tail = once.texts.tail();
        return once;
    }
    RestatedStep restated{stepOf(operands, work, result, trueValue, {format, ResultForm::Restated}), {}};
    restated.tail = restated.texts.tail();
    return restated;
}

void ThreePhase::drawCurrentBetween(int x, int y, int32_t colour, const QString& name, int left, int right)
{
    constexpr int Length = 100;
    // The name centred on the arrow where it fits between left and right,
    // moved along where it would reach either, a size smaller where it is
    // wider than the room.  The arrowhead ends the room on the right too.
    right = std::min(right, x + Length - 8);
    int16_t size = 8;
    int width = MarkupWidth(name, size, false).value_or(0);
    while (size > 6 && width > right - left) {
        --size;
        width = MarkupWidth(name, size, false).value_or(0);
    }
    const int nameX = std::max(left, std::min(x + (Length - width) / 2, right - width));
    if (nameX - 2 > x)
        DrawLine(0, static_cast<double>(x), static_cast<double>(y), 0, static_cast<double>(nameX - 2 - x), 0, colour);
    int16_t notBold = 0;
    PrintMarkup(static_cast<int16_t>(nameX), static_cast<int16_t>(y - 6), name, colour, size, notBold);
    if (nameX + width + 2 < x + Length)
        DrawLine(0, static_cast<double>(nameX + width + 2), static_cast<double>(y), 0,
                 static_cast<double>(x + Length - nameX - width - 2), 0, colour);
    DrawArrowRight(x + Length + 2, y, colour, 5);
}

WorkedResult ThreePhase::quotientOf(const WorkedResult& a, const WorkedResult& b)
{
    if (!a)
        return failedWith(a);
    if (!b)
        return failedWith(b);
    return quotientResult(*a, *b);
}

WorkedResult ThreePhase::productOf(const WorkedResult& a, const WorkedResult& b)
{
    if (!a)
        return failedWith(a);
    if (!b)
        return failedWith(b);
    return productResult(*a, *b);
}

void ThreePhase::drawSupplyLine(int32_t colour, int x, int y, int length, int turn)
{
    DrawLine(0, static_cast<double>(x), static_cast<double>(y), 0, static_cast<double>(length), 0, colour);
    if (turn != 0)
        DrawLine(-2, 0, 0, 0, 0, static_cast<double>(turn), colour);
    DrawArrowRight(x, y, colour, 6);
}

void ThreePhase::drawCurrentArrow(int32_t colour, QPoint from, QPoint by, QPoint head, double headAngle,
                                  const QString& name, QPoint namePlace)
{
    // The name keeps a gap from its own arrow: where the line runs through
    // the rows it stands on, it moves along its row away from the line, to
    // the side of the line it stands on.
    constexpr double Gap = 3;
    const double width = MarkupWidth(name, TextSize, false).value_or(0);
    const double top = namePlace.y();
    const double bottom = top + dimensions::rowHeight(TextSize);
    const double y0 = std::max<double>(top, std::min(from.y(), from.y() + by.y()));
    const double y1 = std::min<double>(bottom, std::max(from.y(), from.y() + by.y()));
    double x = namePlace.x();
    if (by.y() != 0 && y0 <= y1) {
        const auto lineX = [&](double y) { return from.x() + by.x() * (y - from.y()) / by.y(); };
        const double left = std::min(lineX(y0), lineX(y1));
        const double right = std::max(lineX(y0), lineX(y1));
        if (x - Gap < right && x + width + Gap > left)
            x = x + width / 2 < (left + right) / 2 ? left - Gap - width : right + Gap;
    }
    // The name breaks an outline it stands on; the arrow comes after it.
    labelOnClearing(static_cast<int>(std::floor(x)), namePlace.y(), name, colour, Black);
    DrawLine(0, static_cast<double>(from.x()), static_cast<double>(from.y()), 0, static_cast<double>(by.x()),
             static_cast<double>(by.y()), colour);
    DrawWedge(head.x(), head.y(), headAngle, colour, 6);
}

void ThreePhase::writeRootThree()
{
    DrawCommands(15, 35, rootSign(CalcColour));
    if (!CurrentPicture)
        return;
    // The hand-drawn root and its "3" read as one figure.
    const qsizetype first = CurrentPicture->textLog().size();
    const int end = calcText(30, 25, QStringLiteral("3"));
    LogFormulaReading(first, QStringLiteral("\u221A3"), 15, 25, end - 15);
    calcText(end, 25, QStringLiteral(" = ") + RootThreeText);
}

int ThreePhase::labelUnderRootThree(int x, int y, const QString& after, int32_t colour)
{
    // The hand-drawn root before the "3" reads with it as one figure.
    const qsizetype first = CurrentPicture ? CurrentPicture->textLog().size() : 0;
    const int end = label(x, y, QStringLiteral("3 ") + Times + u' ' + after, colour);
    if (CurrentPicture)
        LogFormulaReading(first, QStringLiteral("\u221A3 ") + Times + u' ' + after, x, y, end - x);
    return end;
}

int ThreePhase::drawPhaseVoltageFraction(int x, int y, int32_t colour, const QString& phaseText, int threeX,
                                         int rootX, bool followZoom)
{
    const int end = fraction(x, y, QStringLiteral("Phase Voltage"), colour, true, QStringLiteral("Line Voltage"),
                             QStringLiteral(" "));
    const int valueEnd = label(end + 10, y, QStringLiteral(" = ") + phaseText, colour);
    const double shift = followZoom ? 5 * TextSizeIncrease : 0;
    label(roundHalfEven(threeX - shift), y + 12, QStringLiteral("3"), colour);
    DrawCommands(rootX - shift, static_cast<double>(y + 23), rootSign(colour));
    return valueEnd;
}

// ---- Sub-topic 0 ---------------------------------------------------------------

void ThreePhase::drawCoilEnds(int centreX, int32_t vertical, int32_t rising, int32_t falling)
{
    DrawDot(centreX, 47, vertical);
    DrawDot(centreX, 82, vertical);
    // The two diameters' ends lie where a radius of 22 reaches.
    const std::pair<double, int32_t> ends[] = {{30, rising}, {205, rising}, {150, falling}, {330, falling}};
    for (const auto& [angle, colour] : ends) {
        DrawLineAtAngle(0, centreX, 65, 22, angle, Black, 0);
        if (!CurrentPicture)
            return;
        const QPointF end = CurrentPicture->currentPoint();
        DrawDot(roundHalfEven(end.x()) - TextOffsetX, roundHalfEven(end.y()), colour);
    }
}

void ThreePhase::DrawGenerationOfEmf()
{
    const CoilColours& step = RotationSteps[TriggerState >= 0 && TriggerState <= 2 ? TriggerState : 0];

    // The single-phase generator and its wave.
    drawGeneratorFrame(140, 34, 115);
    drawCoilEnds(140, step.single[0], step.single[1], step.single[2]);
    DrawCircle(0, 140, 65, 22, DarkYellow);
    DrawCommands(50, 100, QStringLiteral("c15 d50 nr180 d50"));
    label(150, 125, QStringLiteral("Induced EMF"), White);
    drawWave(50, 90, 40, DarkYellow);
    drawAngleLabels({52, 89, 127, 172, 215});
    label(60, 210, QStringLiteral("Single Phase System."), White, true, TextSize, 1);

    // The three-phase generator and its three waves, each 120 degrees on.
    drawGeneratorFrame(440, 33, 116);
    DrawCircle(0, 440, 65, 22, DarkCyan);
    drawCoilEnds(440, step.three[0], step.three[1], step.three[2]);
    DrawCommands(330, 100, QStringLiteral("c15 d50 nr220 d50"));
    // Right of the waves, level with their crests.
    label(556, 105, QStringLiteral("Induced EMF"), White);
    drawWave(330, 100, 40, Red);
    drawWave(300, 120, -40, Yellow);
    drawWave(270, 130, 40, Blue);
    label(360, 250, QStringLiteral("Three Phase System."), White, true, TextSize, 1);
    // The yellow and blue waves start before the axis: wipe them back to it.
    DrawLine(0, 330, 100, 0, -60, 100, Black, QStringLiteral("BF"));
    DrawLine(0, 330, 100, -1, 330, 200, White);
    drawAngleLabels({332, 369, 407, 452, 495});
    for (int x : {345, 405, 465, 525})
        DrawLine(0, static_cast<double>(x), 200, 0, 0, 20, DarkGrey);
    for (int x : {345, 405, 465})
        DrawHorizontalDimension(static_cast<double>(x), 220, 28, DarkCyan, QStringLiteral("120") + Degree, -1, -1);
}

// ---- The star symbol and sub-topic 1 ---------------------------------------------

void ThreePhase::DrawStarConnection(int x, int y, const QString& kind)
{
    DrawCommands(static_cast<double>(x), static_cast<double>(y),
                 QStringLiteral("c12 d27 bd41 d24 c9 m-20,12 bm-35,24 m-20,12 br149 c14 m-20,-12 bm-35,-24 m-20,-12"));
    label(x + 10, y + 40, QStringLiteral("R"), Red);
    label(x + 22, y + 125, QStringLiteral("Y"), Yellow);
    label(x - 48, y + 95, QStringLiteral("B"), Blue);
    DrawDot(x, y, Red);
    DrawDot(x - 75, y + 141, Blue);
    DrawDot(x + 75, y + 141, Yellow);

    if (kind == QStringLiteral("Inductor")) {
        const auto turns = [](int32_t colour, std::array<std::pair<int, int>, 3> centres, double from, double to) {
            for (const auto& [cx, cy] : centres)
                DrawCircle(0, static_cast<double>(cx), static_cast<double>(cy), 7, colour, from * RadiansPerDegree,
                           to * RadiansPerDegree);
        };
        turns(Red, {{{x, y + 33}, {x, y + 47}, {x, y + 61}}}, 270, 90);
        turns(Blue, {{{x - 25, y + 108}, {x - 37, y + 115}, {x - 49, y + 123}}}, 30, 230);
        turns(Yellow, {{{x + 25, y + 109}, {x + 37, y + 116}, {x + 49, y + 124}}}, 145, 340);
    } else if (kind == QStringLiteral("Resistor")) {
        DrawLine(0, static_cast<double>(x - 7), static_cast<double>(y + 26), 0, 14, 41, Red, QStringLiteral("B"));
        DrawCommands(static_cast<double>(x - 20), static_cast<double>(y + 104),
                     QStringLiteral("c9 m-5,-7 m-35,22 m10,14 m35,-22 m-5,-7"));
        DrawCommands(static_cast<double>(x + 20), static_cast<double>(y + 104),
                     QStringLiteral("c14 m5,-7 m35,22 m-10,14 m-35,-22 m5,-7"));
    }
}

void ThreePhase::DrawBalancedStarGenerator()
{
    label(55, 22, QStringLiteral("3-phase Generator."), DarkGrey);
    DrawLine(3, 10, 40, 0, 180, 210, DarkGrey, QStringLiteral("B"));

    // The entered voltage is the phase voltage, or the line voltage after
    // the action button.
    const bool phaseEntered = TriggerState == 0;
    const double supply = typedValue(SupplyVoltage);
    const double vpTrue = phaseEntered ? supply : supply / RootThree;
    const double vlTrue = phaseEntered ? RootThree * supply : supply;
    const WorkedResult vp = resultOf(vpTrue);
    const WorkedResult vl = resultOf(vlTrue);
    setTriggerCaption(phaseEntered ? QStringLiteral("Line Voltage") : QStringLiteral("Phase Voltage"));
    setButtonCaption(0, phaseEntered ? QStringLiteral("Phase Voltage.") : QStringLiteral("Line Voltage."));
    // The voltage entered prints as typed, the other as worked from it.
    const QString phaseText
        = phaseEntered ? typedOrWord(vp, SupplyVoltage, voltageText) : shownText(vp, vpTrue, voltageText);
    const QString lineText
        = phaseEntered ? shownText(vl, vlTrue, voltageText) : typedOrWord(vl, SupplyVoltage, voltageText);

    DrawStarConnection(100, 50, QStringLiteral("Inductor"));

    // The supply lines.
    DrawLine(0, 100, 50, 0, 300, 0, Red);
    DrawArrowRight(400, 50, Red, 6);
    label(300, 35, phaseText, Red);
    DrawLine(0, 100, 142, 0, 260, 0, White);
    DrawDot(100, 142, White);
    DrawLine(0, 26, 190, 0, 0, 51, Blue);
    DrawLine(-2, 0, 0, 0, 370, 0, Blue);
    DrawArrowRight(400, 242, Blue, 6);
    label(300, 246, phaseText, Blue);
    DrawLine(0, 292, 212, 0, -118, 0, Yellow);
    DrawLine(-2, 0, 0, 0, 0, -23, Yellow);
    DrawArrowRight(298, 212, Yellow, 6);
    label(228, 197, phaseText, Yellow);

    // Phase voltages and currents.
    DrawVerticalDimension(310, 142, 38, Red, 0, QStringLiteral("Vr phase"), 0, -1);
    DrawVerticalDimension(220, 212, 27, Yellow, 0, QStringLiteral("Vy phase"), -1, 0);
    DrawVerticalDimension(320, 242, 42, Blue, 0, QStringLiteral("Vb phase"), -1, 0);
    DrawLine(0, 90, 130, 0, 0, -70, Red);
    DrawArrowUp(90, 60, Red, 6);
    label(38, 90, QStringLiteral("Ir phase"), Red); // clear of its arrow
    drawCurrentArrow(Blue, {95, 155}, {-45, 28}, {50, 183}, 7, QStringLiteral("Ib phase"), {70, 180});
    drawCurrentArrow(Yellow, {123, 150}, {45, 28}, {168, 178}, 125, QStringLiteral("Iy phase"), {145, 148});
    DrawHorizontalDimension(110, 133, 30, White, QStringLiteral("In"), -1, 0);

    // Line voltages.
    // The line voltage between the generator's box and the yellow phase's line.
    dimensions::verticalBetween(195, 210, 71, DarkCyan, QStringLiteral("Vry line = ") + lineText, 190, 309);
    // The line voltage after its dimension, ending before the Vb phase dimension.
    dimensions::verticalBetween(200, 241, 6, DarkCyan, QStringLiteral("Vyb line = ") + lineText, 198, 319, 0, -1);
    DrawVerticalDimension(380, 241, 88, DarkCyan, 0, QStringLiteral("Vbr line = ") + lineText, -1, 0);

    // The rules of a balanced star.
    label(20, 290, QStringLiteral("Line current = phase current."), White);
    label(20, 310, QStringLiteral("Ir = Iy = Ib  and  Ir + Iy + Ib = 0  and  In = 0"), White);
    label(20, 330, QStringLiteral("Vr = Vy = Vb  and  Vry = Vyb = Vbr"), White);
    label(20, 350, QStringLiteral("Vr + Vy + Vb = 0"), White);
    label(250, 290, QStringLiteral("Voltages are at 120") + Degree + QStringLiteral(" phase angles."), White);

    if (phaseEntered) {
        const int end = label(170, 370, QStringLiteral("Line Voltage (Vry) = "), DarkCyan);
        DrawCommands(static_cast<double>(end + 2), 382, rootSign(DarkCyan));
        const int rootEnd = worked::printEnd() - TextOffsetX;
        const int textEnd = labelUnderRootThree(rootEnd - 5, 370, QStringLiteral("Phase Voltage (Vr)"), DarkCyan);
        label(textEnd + 10, 370, QStringLiteral(" = ") + lineText, DarkCyan);
    } else {
        drawPhaseVoltageFraction(233, 360, Red, phaseText, 353, 342, false);
    }

    CalculationsPage page(*this, 148);
    writeRootThree();
    // The root carries the figures the step needs.
    if (phaseEntered) {
        const RestatedStep line = restatedStepOf({RootThree, typed(SupplyVoltage)}, productOfTwo, vl, vlTrue,
                                                 voltageText);
        calcText(10, 50,
                 QStringLiteral("Line Voltage = ") + line.texts.operands[0] + QStringLiteral(" ") + Times
                     + QStringLiteral(" ") + line.texts.operands[1] + line.tail);
    } else {
        const StepTexts phase = stepOf({typed(SupplyVoltage), RootThree}, quotientOfTwo, vp, vpTrue, voltageText);
        calcFraction(10, 50, QStringLiteral("Phase Voltage"), true, phase.operands[0], phase.operands[1],
                     QStringLiteral(" = ") + phase.result);
    }
}

// ---- Sub-topic 2 ---------------------------------------------------------------

void ThreePhase::DrawBalancedStarLoad()
{
    label(295, 32, QStringLiteral("3-phase Resistive Load."), DarkCyan);
    DrawLine(3, 260, 50, 0, 180, 210, DarkCyan, QStringLiteral("B"));

    // Every result worked from the true values before it.
    const WorkedResult vl = limitResult(SupplyVoltage);
    const double load = typedValue(LoadResistance);
    const double vpTrue = typedValue(SupplyVoltage) / RootThree;
    const double ipTrue = vpTrue / load;
    const double ppTrue = ipTrue * ipTrue * load;
    const double ptTrue = 3 * ppTrue;
    const WorkedResult vp = resultOf(vpTrue);
    const WorkedResult ip = vp ? resultOf(ipTrue, LoadResistance) : failedWith(vp);
    const WorkedResult pp = ip ? resultOf(ppTrue) : failedWith(ip);
    const WorkedResult pt = pp ? resultOf(ptTrue) : failedWith(pp);
    const QString phaseText = shownText(vp, vpTrue, voltageText);
    const QString lineText = typedOrWord(vl, SupplyVoltage, voltageText);
    const QString currentTextIp = shownText(ip, ipTrue, currentText);

    DrawStarConnection(350, 60, QStringLiteral("Resistor"));
    label(365, 70, QStringLiteral("Rload phase"), Red);

    drawSupplyLine(Red, 100, 60, 250, 0);
    label(110, 45, phaseText, Red);
    DrawLine(0, 70, 152, 0, 280, 0, White);
    DrawDot(350, 152, White);
    drawSupplyLine(Yellow, 100, 252, 325, -53);
    drawSupplyLine(Blue, 180, 222, 95, -23);

    DrawVerticalDimension(140, 152, 38, Red, 0, QStringLiteral("Vr phase"), 0, -1);
    DrawLine(0, 335, 140, 0, 0, -70, Cyan);
    DrawArrowUp(335, 70, Cyan, 6);
    label(285, 100, QStringLiteral("Ir phase"), Cyan);
    drawCurrentArrow(Cyan, {345, 175}, {-45, 30}, {300, 207}, 20, QStringLiteral("Ib phase"), {320, 200});
    drawCurrentArrow(Cyan, {373, 145}, {45, 29}, {419, 174}, 120, QStringLiteral("Iy phase"), {399, 145});
    DrawHorizontalDimension(60, 143, 30, White, QStringLiteral("In"), -1, 0);
    // The line voltage centred on its dimension between the phase
    // voltage's dimension and the load's box: moved along where a long value
    // would reach either, and a size smaller where it is wider than the room.
    constexpr int VrLine = 140;
    constexpr int LoadBoxLeft = 260;
    const QString vry = QStringLiteral("Vry line = ") + lineText;
    int16_t vrySize = 8;
    int16_t vryWidth = MarkupWidth(vry, vrySize, false).value_or(0);
    while (vrySize > 6 && vryWidth > LoadBoxLeft - VrLine - 4) {
        --vrySize;
        vryWidth = MarkupWidth(vry, vrySize, false).value_or(0);
    }
    if (vrySize == 8 && 200 - vryWidth / 2.0 >= VrLine + 2 && 200 + vryWidth / 2.0 <= LoadBoxLeft - 2) {
        DrawVerticalDimension(200, 220, 71, DarkCyan, -1, vry, 0, -1);
    } else {
        DrawVerticalDimension(200, 220, 71, DarkCyan, 0, QString(), 0, -1);
        const int16_t vryX = std::max<int16_t>(VrLine + 2, FitBefore(static_cast<int16_t>(200 - vryWidth / 2), vryWidth,
                                                                     LoadBoxLeft - 2));
        int16_t notBold = 0;
        PrintMarkup(vryX, 220 - (71 + 13), vry, DarkCyan, vrySize, notBold);
    }

    // The phase current's fraction after the phase voltage's value, however
    // long that runs.
    const int phaseEnd = drawPhaseVoltageFraction(-30, 300, Red, phaseText, 100, 88, true);
    const int end = fraction(std::max(250, phaseEnd + 10), 300, QStringLiteral("Phase Current"), Cyan, true,
                             QStringLiteral("Phase Voltage"), QStringLiteral("Phase Rload  "));
    label(end + 10, 300, QStringLiteral(" = ") + currentTextIp, Cyan);

    // The phase current with the figures that give the power: 3.69² x 65
    // would give 885.05W beside a power of 883.21W.
    const StepTexts phasePower = stepOf(
        {ipTrue, typed(LoadResistance)}, [](const double* v) { return v[0] * v[0] * v[1]; }, pp, ppTrue, powerText);
    const QString phasePowerRow = QStringLiteral("Power in single phase = Iphase") + Squared + QStringLiteral(" ")
                                  + Times + QStringLiteral(" Rload phase = ") + phasePower.operands[0] + Squared
                                  + QStringLiteral(" ") + Times + QStringLiteral(" ") + phasePower.operands[1]
                                  + QStringLiteral(" = ") + phasePower.result;
    // Moved left as far as long values need to end inside the picture.
    label(FitRightEdge(100, WidestText({phasePowerRow}, 8, false)), 345, phasePowerRow, Magenta);
    label(100, 370,
          QStringLiteral("Total 3-phase power = 3 ") + Times + QStringLiteral(" single phase power = ")
              + shownText(pt, ptTrue, powerText),
          White);

    CalculationsPage page(*this, 200);
    writeRootThree();
    // Each step carries the figures its result needs, the root of three too.
    const RestatedStep phase = restatedStepOf({typed(SupplyVoltage), RootThree}, quotientOfTwo, vp, vpTrue,
                                              voltageText);
    calcFraction(10, 55, QStringLiteral("Phase Voltage"), true, phase.texts.operands[0], phase.texts.operands[1],
                 phase.tail);
    const RestatedStep current = restatedStepOf({vpTrue, typed(LoadResistance)}, quotientOfTwo, ip, ipTrue, currentText);
    calcFraction(10, 90, QStringLiteral("Phase Current"), true, current.texts.operands[0], current.texts.operands[1],
                 current.tail);
    const RestatedStep power = restatedStepOf(
        {ipTrue, typed(LoadResistance)}, [](const double* v) { return v[0] * v[0] * v[1]; }, pp, ppTrue, powerText);
    calcTextInside(10, 115,
             QStringLiteral("Power in single phase = ") + power.texts.operands[0] + Squared + QStringLiteral(" ") + Times
                 + QStringLiteral(" ") + power.texts.operands[1] + power.tail);
    const RestatedStep total = restatedStepOf({ppTrue}, [](const double* v) { return 3 * v[0]; }, pt, ptTrue, powerText);
    calcText(10, 140,
             QStringLiteral("Total 3-phase power = 3 ") + Times + QStringLiteral(" ") + total.texts.operands[0]
                 + total.tail);
}

// ---- Sub-topic 3 ---------------------------------------------------------------

void ThreePhase::DrawUnbalancedStarLoad()
{
    label(275, 5, QStringLiteral("3-phase Star Resistive Load."), White);
    // The load's boundary, wide enough for the yellow phase's power; its
    // left side breaks where the neutral current's label crosses it.
    DrawLine(3, 260, 20, 0, 200, 0, White);
    DrawLine(3, 460, 20, 0, 0, 210, White);
    DrawLine(3, 260, 230, 0, 200, 0, White);
    DrawLine(3, 260, 20, 0, 0, 85, White);
    DrawLine(3, 260, 121, 0, 0, 109, White);

    const WorkedResult vl = limitResult(SupplyVoltage);
    const double vpTrue = typedValue(SupplyVoltage) / RootThree;
    const WorkedResult vp = resultOf(vpTrue);
    const QString phaseText = shownText(vp, vpTrue, voltageText);
    const QString lineText = typedOrWord(vl, SupplyVoltage, voltageText);

    DrawStarConnection(350, 30, QStringLiteral("Resistor"));
    // The phases' powers end before the load's boundary, Pr right of the
    // red resistor and Pb right of the blue current's arrow.
    dimensions::labelBetween(365, 40, QStringLiteral("Pr = ") + worked::typedText(RedPhasePower, powerText), Red, 358, 460);
    dimensions::labelBetween(385, 105, QStringLiteral("Py = ") + worked::typedText(YellowPhasePower, powerText), Yellow, 375, 460);
    // Pb ends before the blue supply line's drop right of it (x 405).
    dimensions::labelBetween(320, 170, QStringLiteral("Pb = ") + worked::typedText(BluePhasePower, powerText), Blue, 316, 402);

    drawSupplyLine(Red, 100, 30, 250, 0);
    label(110, 15, phaseText, Red);
    DrawLine(0, 120, 122, 0, 230, 0, White);
    DrawDot(350, 122, White);
    drawSupplyLine(Yellow, 100, 222, 325, -52);
    drawSupplyLine(Blue, 150, 192, 125, -23);
    DrawVerticalDimension(120, 122, 38, Red, -1, QStringLiteral("Vr phase"), 0, -1);

    // The phase currents, resolved at 90, 330 and 210 degrees, and the
    // neutral current, all worked from the true values before them (cos 30°
    // = sqrt(3) / 2).
    const double cosThirty = RootThree / 2;
    const double irTrue = typedValue(RedPhasePower) / vpTrue;
    const double iyTrue = typedValue(YellowPhasePower) / vpTrue;
    const double ibTrue = typedValue(BluePhasePower) / vpTrue;
    const double reTrue = (iyTrue - ibTrue) * cosThirty;
    const double imTrue = irTrue - 0.5 * (iyTrue + ibTrue);
    const double inTrue = std::hypot(reTrue, imTrue);
    const WorkedResult ir = vp ? resultOf(irTrue, vpTrue) : failedWith(vp);
    const WorkedResult iy = vp ? resultOf(iyTrue, vpTrue) : failedWith(vp);
    const WorkedResult ib = vp ? resultOf(ibTrue, vpTrue) : failedWith(vp);
    const WorkedResult& firstFailed = !ir ? ir : (!iy ? iy : ib);
    const bool allCurrents = ir && iy && ib;
    const WorkedResult re = allCurrents ? resultOf(reTrue) : failedWith(firstFailed);
    const WorkedResult im = allCurrents ? resultOf(imTrue) : failedWith(firstFailed);
    const WorkedResult in = re && im ? resultOf(inTrue) : failedWith(!re ? re : im);
    const QString irText = shownText(ir, irTrue, currentText);
    const QString iyText = shownText(iy, iyTrue, currentText);
    const QString ibText = shownText(ib, ibTrue, currentText);
    const QString inText = shownText(in, inTrue, currentText);
    // The picture's parts name the currents it shows: they are worked from
    // those, so that a student who works them from the picture gets them.
    const double irShown = exactShownValue(irTrue, currentText);
    const double iyShown = exactShownValue(iyTrue, currentText);
    const double ibShown = exactShownValue(ibTrue, currentText);
    const QString realText = shownText(re, (iyShown - ibShown) * cosThirty, decimalText);
    const QString imaginaryText = shownText(im, irShown - 0.5 * (iyShown + ibShown), decimalText);

    DrawLine(0, 335, 110, 0, 0, -70, Red);
    DrawArrowUp(335, 40, Red, 6);
    label(285, 70, QStringLiteral("Ir phase"), Red);
    drawCurrentArrow(Blue, {345, 145}, {-45, 30}, {300, 177}, 20, QStringLiteral("Ib phase"), {320, 185});
    drawCurrentArrow(Yellow, {373, 115}, {45, 29}, {419, 144}, 120, QStringLiteral("Iy phase"), {399, 118});
    // The line voltage between Vr's arrow and the neutral current's.
    dimensions::verticalBetween(170, 190, 71, Red, QStringLiteral("Vrb line = ") + lineText, 120, 218, -1, 0, true);

    // Below the supply lines: between them the Vrb arrow would run through the value.
    drawPhaseVoltageFraction(-60, 238, Blue, phaseText, 63, 52, true);
    const struct {
        int y;
        int32_t colour;
        const char* name;
        const char* power;
        const char* voltage;
        const QString& value;
    } currents[] = {{285, Red, "Ir", "Pr", "Vr", irText},
                    {325, Yellow, "Iy", "Py", "Vy", iyText},
                    {365, Blue, "Ib", "Pb", "Vb", ibText}};
    int currentsEnd = 0;
    for (const auto& c : currents) {
        const int end = fraction(-13, c.y, QString::fromLatin1(c.name), c.colour, true, QString::fromLatin1(c.power),
                                 QString::fromLatin1(c.voltage));
        currentsEnd = std::max<int>(currentsEnd, label(end + 10, c.y, QStringLiteral(" = ") + c.value, c.colour));
    }

    label(220, 265, QStringLiteral("Adding Rectangular Polar Numbers."), White, false, TextSize, 1);
    const QString partRows[2] = {
        QStringLiteral("Real No. = Ir ") + Times + QStringLiteral(" Cos 90") + Degree + QStringLiteral(" + Iy ") + Times
            + QStringLiteral(" Cos 330") + Degree + QStringLiteral(" + Ib ") + Times + QStringLiteral(" Cos 210")
            + Degree + QStringLiteral(" = ") + realText,
        QStringLiteral("Imaginary No. = Ir ") + Times + QStringLiteral(" Sin 90") + Degree + QStringLiteral(" + Iy ")
            + Times + QStringLiteral(" Sin 330") + Degree + QStringLiteral(" + Ib ") + Times
            + QStringLiteral(" Sin 210") + Degree + QStringLiteral(" = ") + imaginaryText};
    // The two rows move left together where the longer runs past the
    // picture, as far as the currents' column, and print smaller where they
    // still would.
    const int16_t partsWidth = WidestText({partRows[0], partRows[1]}, TextSize, false);
    const auto partsX = static_cast<int16_t>(std::max<int>(currentsEnd + 10, FitRightEdge(150, partsWidth)));
    const int16_t partsSize = FitSizeCode(partsX, {partRows[0], partRows[1]}, TextSize, false, 5);
    label(partsX, 290, partRows[0], DarkGrey, false, partsSize);
    label(partsX, 325, partRows[1], DarkGrey, false, partsSize);
    PrintSquareRoot(200, 365, TextSize, QStringLiteral("In"), White, -1,
                    QStringLiteral("Real No.") + Squared + QStringLiteral(" + Imaginary No.") + Squared, 0);
    label(worked::printEnd() - TextOffsetX + 10, 365, QStringLiteral(" = ") + inText, White);
    DrawHorizontalDimension(220, 113, 60, Magenta, QStringLiteral("In = ") + inText, -1, 0);

    CalculationsPage page(*this, 300);
    writeRootThree();
    const RestatedStep phase = restatedStepOf({typed(SupplyVoltage), RootThree}, quotientOfTwo, vp, vpTrue, voltageText);
    calcFraction(10, 55, QStringLiteral("Phase Voltage"), true, phase.texts.operands[0], phase.texts.operands[1],
                 phase.tail);
    const struct {
        int y;
        const char* name;
        double power;
        const WorkedResult& current;
        double trueCurrent;
    } rows[] = {{85, "Ir", RedPhasePower, ir, irTrue},
                {115, "Iy", YellowPhasePower, iy, iyTrue},
                {150, "Ib", BluePhasePower, ib, ibTrue}};
    for (const auto& row : rows) {
        const RestatedStep current = restatedStepOf({typed(row.power), vpTrue}, quotientOfTwo, row.current, row.trueCurrent, currentText);
        calcFraction(10, row.y, QString::fromLatin1(row.name), true, current.texts.operands[0], current.texts.operands[1],
                     current.tail);
    }
    // The neutral current first: its parts print with the figures it needs,
    // and the rows that work the parts out end on those figures.  The sums
    // take out their common factors (Ir's cosine is 0 and its sine 1; Iy's
    // and Ib's cosines are equal and opposite, their sines both -0.5), so
    // that the rows fit the page.
    const StepTexts neutral = stepOf(
        {reTrue, imTrue}, [](const double* v) { return std::hypot(v[0], v[1]); }, in, inTrue, currentText);
    // A part the neutral prints as 0, too small to move it, ends on its own
    // first figure.
    const auto endingOn = [](const QString& printed) {
        const bool zero = QString(printed).remove(u'(').remove(u')').toDouble() == 0;
        return Format([printed, zero](double value) { return zero && value != 0 ? figuresText(value, 1) : printed; });
    };
    const StepTexts real = stepOf(
        {iyTrue, ibTrue, cosThirty}, [](const double* v) { return (v[0] - v[1]) * v[2]; }, re, reTrue,
        endingOn(neutral.operands[0]));
    const StepTexts imaginary = stepOf(
        {irTrue, iyTrue, ibTrue}, [](const double* v) { return v[0] - (v[1] + v[2]) * 0.5; }, im, imTrue,
        endingOn(neutral.operands[1]));
    const QString times = QStringLiteral(" ") + Times + QStringLiteral(" ");
    const QString cosine = real.operands[2].startsWith(QStringLiteral("0.")) ? real.operands[2].mid(1)
                                                                              : real.operands[2];
    const QString names[2] = {QStringLiteral("Real "), QStringLiteral("Imaginary ")};
    const QString formulas[2] = {names[0] + QStringLiteral("= (") + real.operands[0] + QStringLiteral(" - ")
                                     + real.operands[1] + QStringLiteral(")") + times + cosine,
                                 names[1] + QStringLiteral("= ") + imaginary.operands[0] + QStringLiteral(" - (")
                                     + imaginary.operands[1] + QStringLiteral(" + ") + imaginary.operands[2]
                                     + QStringLiteral(")") + times + QStringLiteral("0.5")};
    const QString results[2] = {QStringLiteral(" = ") + real.result, QStringLiteral(" = ") + imaginary.result};
    // Each row whole where both fit the page; else each result goes on the
    // line below its formula, under its first "=".
    constexpr int PartsX = 10;
    const int16_t wholeWidth = WidestText({formulas[0] + results[0], formulas[1] + results[1]}, TextSize, false);
    const bool whole = FitRightEdge(PartsX, wholeWidth, 4) == PartsX;
    int rowY = 180;
    for (int i = 0; i < 2; ++i) {
        if (whole) {
            calcText(PartsX, rowY, formulas[i] + results[i]);
            rowY += 25;
            continue;
        }
        calcTextInside(PartsX, rowY, formulas[i]);
        calcText(PartsX + WidestText({names[i]}, TextSize, false), rowY + 18, results[i].mid(1));
        rowY += 36;
    }
    const int neutralY = whole ? 230 : rowY + 10;
    PrintSquareRoot(10, neutralY, TextSize, QStringLiteral("In"), CalcColour, -1,
                    neutral.operands[0] + QStringLiteral(" ") + Squared + QStringLiteral(" + ") + neutral.operands[1]
                        + QStringLiteral(" ") + Squared,
                    0);
    calcText(worked::printEnd() + 10, neutralY, QStringLiteral(" = ") + neutral.result);
}

// ---- The delta symbol and sub-topic 4 ---------------------------------------------

void ThreePhase::DrawDeltaSymbol(int x, int y, const QString& kind)
{
    DrawCommands(static_cast<double>(x), static_cast<double>(y),
                 QStringLiteral("c15 d20 m-14,24 bm-24,35 m-16,24 r30 br44 r30 m-14,-24 bm-22,-35 m-14,-24"));
    label(x - 10, y + 7, QStringLiteral("R"), Red);
    label(x - 49, y + 105, QStringLiteral("B"), Blue);
    label(x + 39, y + 105, QStringLiteral("Y"), Yellow);
    DrawDot(x, y, Red);
    DrawDot(x - 55, y + 103, Blue);
    DrawDot(x + 51, y + 103, Yellow);
    if (kind != QStringLiteral("Resistor"))
        return;
    label(x - 55, y + 50, QStringLiteral("Ra"), White);
    label(x + 39, y + 50, QStringLiteral("Rb"), White);
    label(x - 9, y + 115, QStringLiteral("Rc"), White);
    DrawLine(0, static_cast<double>(x - 25), static_cast<double>(y + 95), 0, 45, 18, White, QStringLiteral("B"));
    DrawCommands(static_cast<double>(x - 14), static_cast<double>(y + 42),
                 QStringLiteral("c15 m-8,-5 m-23,37 m14,9 m23,-37 m-8,-6"));
    DrawCommands(static_cast<double>(x + 13), static_cast<double>(y + 43),
                 QStringLiteral("c15 m8,-5 m23,37 m-14,9 m-23,-37 m8,-5"));
}

void ThreePhase::DrawBalancedDeltaLoad()
{
    label(270, 5, QStringLiteral("3-phase Delta Resistive Load."), DarkGrey);
    DrawLine(3, 260, 20, 0, 180, 210, DarkGrey, QStringLiteral("B"));

    // Each limb of a delta load lies across two lines: its phase voltage is
    // the line voltage.
    const WorkedResult v = limitResult(SupplyVoltage);
    const QString lineText = typedOrWord(v, SupplyVoltage, voltageText);

    DrawDeltaSymbol(350, 60, QStringLiteral("Resistor"));
    drawSupplyLine(Red, 50, 30, 300, 30);
    drawSupplyLine(Yellow, 50, 222, 350, -59);
    drawSupplyLine(Blue, 150, 192, 146, -30);

    const double ipTrue = typedValue(SupplyVoltage) / typedValue(LoadResistance);
    const double ilTrue = RootThree * ipTrue;
    const WorkedResult ip = resultOf(ipTrue, LoadResistance);
    const WorkedResult il = ip ? resultOf(ilTrue) : failedWith(ip);
    const QString phaseCurrentText = shownText(ip, ipTrue, currentText);
    const QString lineCurrentText = shownText(il, ilTrue, currentText);
    // Each line current between the figures either side of its arrow: the
    // Vry dimension and the load's box, the box and the yellow supply, the
    // Vbr dimension and the box.
    drawCurrentBetween(100, 20, Red, QStringLiteral("Ir = ") + lineCurrentText, 82, 258);
    drawCurrentBetween(280, 210, Yellow, QStringLiteral("Iy = ") + lineCurrentText, 262, 398);
    drawCurrentBetween(170, 181, Blue, QStringLiteral("Ib = ") + lineCurrentText, 162, 258);
    DrawVerticalDimension(160, 190, 71, Blue, -1, QStringLiteral("Vbr = ") + lineText, 0, -1);
    DrawVerticalDimension(170, 221, 6, Yellow, -1, QStringLiteral("Vyb = ") + lineText, 0, -1);
    DrawVerticalDimension(80, 221, 88, Red, -1, QStringLiteral("Vry = ") + lineText, -1, 0);

    drawCurrentArrow(Blue, {317, 80}, {-38, 55}, {317, 80}, 215, QStringLiteral("Ibr"), {285, 95});
    drawCurrentArrow(Red, {385, 80}, {38, 55}, {423, 135}, 105, QStringLiteral("Iry"), {410, 95});
    DrawLine(0, 322, 189, 0, 55, 0, Yellow);
    DrawArrowLeft(322, 190, Yellow, 6);
    label(345, 190, QStringLiteral("Iyb"), Yellow);

    label(13, 285, QStringLiteral("IL = Line current = Ir = Iy = Ib"), Green);
    label(13, 310, QStringLiteral("IP = Phase current = Iry = Iyb = Ibr"), Cyan);
    label(13, 350, QStringLiteral("Phase Voltage = Line Voltage = ") + lineText, White);

    int end = fraction(400, 300, QStringLiteral("IP"), Red, true, QStringLiteral("Vry"), QStringLiteral("Load R"));
    label(end + 10, 300, QStringLiteral(" = ") + phaseCurrentText, Red);
    end = label(400, 340, QStringLiteral("IL = "), Red);
    DrawCommands(static_cast<double>(end + 2), 350, rootSign(Red));
    end = labelUnderRootThree(worked::printEnd() - TextOffsetX - 5, 340, QStringLiteral("IP"), Red);
    label(end + 5, 340, QStringLiteral(" = ") + lineCurrentText, Red);

    CalculationsPage page(*this, 167);
    writeRootThree();
    const StepTexts phase = stepOf({typed(SupplyVoltage), typed(LoadResistance)}, quotientOfTwo, ip, ipTrue,
                                   currentText);
    calcFraction(10, 55, QStringLiteral("IP"), true, phase.operands[0], phase.operands[1],
                 QStringLiteral(" = ") + phase.result);
    // The root and the phase current carry the figures the line current needs.
    const StepTexts line = stepOf({RootThree, ipTrue}, productOfTwo, il, ilTrue, currentText);
    end = calcText(10, 80,
                   QStringLiteral("IL = ") + line.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                       + line.operands[1]);
    calcText(end + 10, 80, QStringLiteral(" = ") + line.result);
    calcText(10, 110, QStringLiteral("Phase Voltage = Line Voltage = ") + lineText);
}
