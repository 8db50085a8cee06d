#include "topics/electrical/ElectricalMachines.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/TransistorSymbols.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/Services.h"
#include "library/WorkedRows.h"
#include "library/WorkedStep.h"

#include <algorithm>
#include <cmath>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Divide = QStringLiteral("\u00F7");
const QString Degree = QStringLiteral("\u00B0");

// Height of the calculations page of the worked sub-topics (pixels).
constexpr int CalcPageHeight = 148;

// The DC motor's design point: 500 V, 2 A, Ra 0.5 ohm, R 200 ohms at 25
// revolutions a second.
constexpr double DesignVoltage = 500;
constexpr double DesignCurrent = 2;
constexpr double DesignArmatureResistance = 0.5;
constexpr double DesignSeriesResistance = 200;
constexpr double DesignSpeed = 25;

// A line from (x, y) by (dx, dy), in a line style (or width + 10).
void lineBy(double x, double y, double dx, double dy, int32_t colour, Int16 style = 0)
{
    DrawLine(style, x, y, 0, dx, dy, colour);
}

void filledBox(double x, double y, double width, double height, int32_t colour)
{
    DrawLine(0, x, y, 0, width, height, colour, QStringLiteral("BF"));
}

void outlinedBox(double x, double y, double width, double height, int32_t colour, Int16 style = 0)
{
    DrawLine(style, x, y, 0, width, height, colour, QStringLiteral("B"));
}

// An arc of `radius` about (x, y) from one angle to another, in degrees.
void arcDegrees(double mode, double x, double y, double radius, int32_t colour, double from, double to)
{
    DrawCircle(mode, x, y, radius, colour, from * RadiansPerDegree, to * RadiansPerDegree);
}

// A curve from (x0, axis) through the points (x0 + step * i, axis + y(i))
// for i = 1 .. count, each joined to the one before by a straight line.
template <class Height>
void drawCurve(double x0, double axis, int count, double step, int32_t colour, Height y)
{
    double lastX = x0;
    double lastY = axis;
    for (int i = 0; i <= count; ++i) {
        const double x = x0 + step * static_cast<double>(i);
        const double next = axis + y(i);
        DrawLine(0, lastX, lastY, -1, x, next, colour);
        lastX = x;
        lastY = next;
    }
}

// The sine of a whole number of degrees, as the drawings work it.
double sineOfDegrees(double degrees)
{
    return std::sin(degrees * RadiansPerDegree);
}

// The pole pieces and the brush leads of the DC machines, in black.
void drawDcPolePieces()
{
    DrawCommands(95, 80, QStringLiteral("c0 r60 nm30,-15 d40 nm30,-15 l70 br220 l60 u40 nm30,-15 r70 "));
}

// The commutator's two segments about (200, 100) and its two brushes.
void drawCommutator(double firstFrom, double firstTo, int32_t firstColour, double secondFrom, double secondTo,
                    int32_t secondColour)
{
    arcDegrees(14, 200, 100, 20, firstColour, firstFrom, firstTo);
    arcDegrees(14, 200, 100, 20, secondColour, secondFrom, secondTo);
    filledBox(172, 95, 5, 10, Black);
    filledBox(221, 95, 5, 10, Black);
}

// The rotation arrow: an arc from 85 to 315 degrees about (x, y), arrowhead
// at its top.
void drawRotationArrow(double x, double y, double aspect, Int16 arrowX, Int16 arrowY)
{
    DrawCircle(0, x, y, 25, LightGrey, 1.4835298, 5.497787, aspect);
    DrawArrowRight(arrowX, arrowY, LightGrey, 6);
}

// The size code the circuit symbols print their values in.
constexpr int16_t SymbolValueSize = 7;

// A resistor's value under its body (drawn at x, y), centred there unless a
// stroke across the symbol would run through it: then moved right as far as
// the stroke leaves it clear.
void printValueClearOf(int x, int y, const QString& text, int32_t colour, const clearplace::Segment& stroke)
{
    const std::optional<MeasuredText> measured = MeasureText(text, SymbolValueSize, false);
    if (!measured || !CurrentPicture || TextScaleY == 0)
        return;
    // The box the text takes, a unit more each way.
    const QSizeF size(measured->width + 2, CurrentPicture->textHeight(text) / TextScaleY + 2);
    const double top = y + 7 - 1;
    const double centredLeft = x + 37 - measured->width / 2.0;
    // Centred, else at whole units to the right, as the text prints there.
    std::vector<QPointF> topLefts = {{centredLeft - 1, top}};
    for (int shift = 1; shift <= measured->width; ++shift)
        topLefts.emplace_back(std::floor(centredLeft) + shift - 1, top);
    const QPointF at = clearplace::firstClearTopLeft({{stroke}}, topLefts, size);
    if (at == topLefts.front())
        PrintTextCentred(x + 37, y + 7, text, colour, SymbolValueSize, 0);
    else
        PrintText(at.x() + 1, y + 7, text, colour, SymbolValueSize, 0);
}

} // namespace

// ---- AC generators ----------------------------------------------------------

void ElectricalMachines::drawGeneratorField(int32_t fluxColour, bool lineNote)
{
    const QString pole = QStringLiteral("m100,20 nd60 m-60,20 nd60 m-100,-20 nd60 m60,-20 bd80 br100 m-60,20 m-100,-20 ");
    DrawCommands(100, 30, QStringLiteral("c9 ") + pole);
    DrawCommands(300, 75, QStringLiteral("c12 ") + pole);
    for (int i = 1; i <= 21; i += 5) {
        for (int j = 1; j <= 21; j += 5) {
            const double x = static_cast<double>(210 - 3 * i);
            const double y = static_cast<double>(55 + i + 2 * j);
            lineBy(x, y, 80, 18, fluxColour);
            DrawWedge(x + 80, y + 18, 135, fluxColour, 6);
        }
    }
    if (lineNote)
        label(250, 300, QStringLiteral("Lines of force are cut four times during each revolution."), Black);
    label(140, 45, QStringLiteral("N"), Blue, true, 10);
    label(287, 80, QStringLiteral("S"), Red, true, 10);
    DrawCircle(12, 120, 130, 16, DarkGreen, 0, 0, 1.4);
    DrawCircle(12, 90, 140, 15, DarkMagenta, 0, 0, 1.4);
}

void ElectricalMachines::DrawAcGenerator()
{
    drawGeneratorField(DarkGrey, false);

    drawRotationArrow(60, 150, 1.4, 66, 131);
    label(5, 115, QStringLiteral("Rotation."), DarkGrey);
    label(20, 155, QStringLiteral("X"), Black);
    label(335, 48, QStringLiteral("X"), Black);
    lineBy(30, 160, 300, -105, Black, 3);
    // Left of the load's lead.
    label(-11, 220, QStringLiteral("Carbon brushes"), DarkGrey);
    label(-11, 232, QStringLiteral("contact with"), DarkGrey);
    label(-11, 244, QStringLiteral("rotating slip rings."), DarkGrey);
    lineBy(60, 215, 48, -61, DarkGrey);
    DrawResistorVertical(220, 190, QStringLiteral("load"), DarkYellow, 0.0);

    // End view: the poles, the flux between them and the conductors' path.
    for (const auto& [x, letter, colour] : {std::tuple{430, "N", Blue}, std::tuple{530, "S", Red}}) {
        filledBox(static_cast<double>(x), 25, 20, 65, colour);
        outlinedBox(static_cast<double>(x), 25, 20, 65, Black);
        label(x + 5, 50, QString::fromLatin1(letter), Yellow, true, 10);
    }
    for (int y = 28; y <= 88; y += 10) {
        lineBy(455, static_cast<double>(y), 70, 0, DarkGrey, 2);
        DrawArrowRight(520, y, DarkGrey, 6);
    }
    DrawCircle(0, 490, 58, 20, DarkGrey);

    label(140, 20, QStringLiteral("Armature rotates on X - X axis."), Black);
    const QStringList loopNote = {QStringLiteral("A single loop consists of two conductors"),
                                  QStringLiteral("i.e. the winding crosses the flux path twice.")};
    label(30, 291, loopNote[0], DarkRed);
    label(30, 303, loopNote[1], DarkRed);
    label(435, 5, QStringLiteral("direction of velocity"), DarkBlue);

    drawSingleLoop();
    DrawCommands(130, 132, QStringLiteral("c0 m90,20 d40 bd48 d40 m-118,-32 u105"));

    // One cycle of EMF, rising first, 135 units wide and 30 high each way.
    drawCurve(415, 170, 90, 1.5, DarkBlue, [](int a) { return 30 * sineOfDegrees(static_cast<double>(-4 * a)); });
    lineBy(415, 120, 0, 100, DarkGrey);
    lineBy(415, 170, 150, 0, DarkGrey);
    label(410, 108, QStringLiteral("+E"), DarkGrey);
    label(410, 220, QStringLiteral("-E"), DarkGrey);
    // The wave breaks where it passes an angle's figures.
    labelOnClearing(416, 171, QStringLiteral("0") + Degree, DarkGrey, White);
    labelOnClearing(444, 171, QStringLiteral("90") + Degree, DarkGrey, White);
    labelOnClearing(476, 171, QStringLiteral("180") + Degree, DarkGrey, White);
    labelOnClearing(537, 171, QStringLiteral("360") + Degree, DarkGrey, White);

    label(350, 233, QStringLiteral("Conductor length = ") + worked::typedText(ConductorLength, lengthText), DarkCyan);
    QString flux;
    FormatDecimal(FluxLines, flux, -1);
    label(350, 248, QStringLiteral("No Flux Lines = ") + flux, DarkGrey);
    label(350, 263, QStringLiteral("Velocity of conductor V = ") + worked::typedText(ConductorVelocity, unitText<FormatMetresPerSecond>),
          DarkBlue);

    const QString name = QStringLiteral("E (EMF) = 2 ") + Times;
    const QString numerator = QStringLiteral("No Flux Lines ") + Times + QStringLiteral(" (L") + Divide
                              + QStringLiteral(" 100) ") + Times + QStringLiteral(" V");
    const double lengthInMetres = static_cast<double>(ConductorLength) / 100;
    const double trueEmf = lengthInMetres * FluxLines * ConductorVelocity / 1000000 * 2;
    const WorkedResult emf = singleResult(trueEmf);
    // A long EMF moves the formula left as far as it needs to end inside
    // the picture, but not back over the loop's note: there it prints a
    // size or two smaller.
    const QString emfText = QStringLiteral(" = ") + resultText(emf, voltageText);
    const auto formulaWidth = [&](int16_t size) {
        const int width = WidestText({name}, size, false)
                          + FractionWidth(size, false, numerator, QStringLiteral("1000000")).value_or(0) + 10
                          + WidestText({emfText}, size, false);
        return static_cast<int16_t>(std::min(width, 30000));
    };
    const auto noteEnd = static_cast<int16_t>(30 + WidestText(loopNote, TextSize, false) + 5);
    int16_t formulaSize = TextSize;
    while (formulaSize > 6 && FitRightEdge(300, formulaWidth(formulaSize)) < noteEnd)
        --formulaSize;
    const int16_t formulaX = std::max(noteEnd, FitRightEdge(300, formulaWidth(formulaSize)));
    const int16_t end = fraction(formulaX, 290, name, Magenta, false, numerator, QStringLiteral("1000000"), false,
                                 formulaSize);
    label(end + 10, 290, emfText, Magenta, false, formulaSize);

    CalculationsPage page(*this, CalcPageHeight);
    // The length in metres carries the figures the step needs to give the
    // EMF shown; the typed values print as typed.
    const StepTexts emfStep
        = emf ? step({typed(FluxLines), lengthInMetres, typed(ConductorVelocity)},
                     [](const double* v) { return 2 * (v[0] * v[1] * v[2] / 1000000); }, trueEmf,
                     {voltageText, ResultForm::Restated})
              : StepTexts::failed({numberText(FluxLines), resultNumber(singleResult(lengthInMetres)),
                                   worked::typedText(ConductorVelocity, numberText)},
                                  emf.failure);
    const QString emfTail = emf ? emfStep.tail() : QStringLiteral(" = ") + emf.failure;
    calcFraction(10, 25, name, false,
                 emfStep.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ") + emfStep.operands[1]
                     + QStringLiteral(" ") + Times + QStringLiteral(" ") + emfStep.operands[2],
                 numberText(1000000), emfTail);
}

void ElectricalMachines::drawSingleLoop()
{
    // One armature position: the loop, the side-view ends of conductors A
    // and B with their letters, the end view with its velocity arrows, the
    // note and the marker on the wave.
    struct Conductors {
        Int16 ax, ay, bx, by;
    };
    struct Position {
        double loopX, loopY;
        const char* loop;
        Conductors side, sideLetters, end, endLetters;
        bool cutting;   // conductors move across the flux: up/down arrows
        int16_t marker; // x of the wave marker; 0 none
    };
    static const Position Positions[4] = {
        {120, 120, "w2 c2 m60,-20 u15 c3 m50,-16 c4 d50 c3 m-50,16 c5 u15 m-90,28", {120, 119, 90, 150},
         {160, 90, 168, 127}, {490, 41, 490, 75}, {486, 22, 486, 82}, false, 0},
        {80, 136, "w2 c5 m85,-28 m-15,-5 c3 m45,-15 c4 m48,12 c3 m-45,15 c2 m-15,-3 m-50,18", {131, 130, 80, 136},
         {175, 120, 130, 105}, {510, 58, 469, 58}, {517, 52, 455, 52}, true, 450},
        {90, 129, "w2 c5 m80,-24 u15 c3 m50,-16 c4 d50 c3 m-50,16 c2 u14 m-47,15", {120, 141, 90, 127},
         {173, 124, 160, 90}, {490, 75, 490, 41}, {486, 82, 486, 22}, false, 482},
        {109, 128, "w2 c2 m60,-20 m-15,-5 c3 m45,-15 c4 m48,12 c3 m-45,15 c5 m-18,-3 m-83,28", {109, 128, 100, 140},
         {130, 105, 175, 120}, {469, 58, 510, 58}, {455, 52, 517, 52}, true, 515},
    };
    const Position& at = Positions[RotorPosition >= 0 && RotorPosition <= 3 ? RotorPosition : 0];
    constexpr int32_t ColourA = DarkGreen;
    constexpr int32_t ColourB = DarkMagenta;

    DrawCommands(at.loopX, at.loopY, QString::fromLatin1(at.loop));
    DrawDot(at.side.ax, at.side.ay, ColourA);
    DrawDot(at.side.bx, at.side.by, ColourB);
    // The conductors' letters break the flux lines they stand on.
    labelOnClearing(at.sideLetters.ax, at.sideLetters.ay, QStringLiteral("A"), ColourA, White);
    labelOnClearing(at.sideLetters.bx, at.sideLetters.by, QStringLiteral("B"), ColourB, White);
    DrawDot(at.end.ax, at.end.ay, ColourA);
    DrawDot(at.end.bx, at.end.by, ColourB);
    labelOnClearing(at.endLetters.ax, at.endLetters.ay, QStringLiteral("A"), ColourA, White);
    labelOnClearing(at.endLetters.bx, at.endLetters.by, QStringLiteral("B"), ColourB, White);

    if (at.cutting) {
        lineBy(469, 58, 0, -25, DarkBlue);
        DrawArrowUp(469, 33, DarkBlue, 6);
        lineBy(510, 58, 0, 25, DarkBlue);
        DrawArrowDown(510, 86, DarkBlue, 6);
        label(435, 95, QStringLiteral("max EMF as conductors"), DarkBlue);
        label(435, 105, QStringLiteral("cut across the lines"), DarkBlue);
    } else {
        lineBy(490, 41, 28, 0, DarkBlue);
        DrawArrowRight(518, 41, DarkBlue, 6);
        lineBy(490, 75, -28, 0, DarkBlue);
        DrawArrowLeft(462, 75, DarkBlue, 6);
        label(435, 95, QStringLiteral("zero EMF as conductors"), DarkBlue);
        label(435, 105, QStringLiteral("are parallel to the lines"), DarkBlue);
    }
    label(435, 115, QStringLiteral("of force"), DarkBlue);
    if (at.marker != 0)
        lineBy(at.marker, 130, 0, 100, DarkRed, 2);
}

void ElectricalMachines::DrawMultiTurnGenerator()
{
    drawGeneratorField(DarkCyan, true);
    DrawResistorVertical(220, 190, QStringLiteral("load"), DarkYellow, 0.0);
    DrawDot(120, 119, DarkGreen);
    DrawDot(90, 150, DarkMagenta);
    DrawCommands(120, 120, QStringLiteral("w2 c1 m60,-20 u20 m55,-19 d70 m-45,15 u53 m33,-11 d40 m-45,14 u17 m-88,30"));
    DrawCommands(130, 132, QStringLiteral("c0 m90,20 d40 bd48 d40 m-118,-32 u105"));

    QString turns, flux, revolutions;
    FormatDecimal(Turns, turns, -1);
    FormatDecimal(FluxLines, flux, -1);
    FormatDecimal(static_cast<double>(RevolutionsPerMinute), revolutions, -1);
    label(400, 30, QStringLiteral("Turns = ") + turns, DarkBlue);
    label(400, 45, QStringLiteral("No Flux Lines = ") + flux, DarkCyan);
    label(400, 60, QStringLiteral("Revolutions = ") + revolutions + QStringLiteral("/min"), DarkMagenta);

    // The quarter revolution and its reciprocal, the quarter turns a second,
    // are worked from the speed itself: the EMF stays true at every speed.
    const double quarterTurns = 4.0 * RevolutionsPerMinute;
    const WorkedResult quarterTime = quotientResult(60, quarterTurns);
    const WorkedResult perSecond = quotientResult(quarterTurns, 60);
    // The EMF is the flux cut in a quarter turn over its time t, worked from
    // the speed in full precision and rounded only as it is shown.
    const double trueEmf = static_cast<double>(FluxLines) * Turns * quarterTurns / 60 / 100000000 * 2;
    const WorkedResult emf = perSecond ? singleResult(trueEmf) : failedWith(perSecond);

    const QString timeName = QStringLiteral("Quarter revolution t");
    int16_t end = fraction(250, 240, timeName, DarkGreen, true, QStringLiteral("60"),
                           QStringLiteral("4 ") + Times + QStringLiteral(" Revolutions"));
    label(end + 5, 240, QStringLiteral(" = ") + resultText(quarterTime, timeText), DarkGreen);
    const QString emfName = QStringLiteral("Average EMF = 2 ") + Times;
    end = fraction(250, 270, emfName, DarkRed, false,
                   QStringLiteral(" No Flux Lines ") + Times + QStringLiteral(" turns \u00F7 t"),
                   QStringLiteral("100000000"));
    label(end + 5, 270, QStringLiteral(" = ") + resultText(emf, voltageText), DarkRed);

    CalculationsPage page(*this, CalcPageHeight);
    end = calcFraction(10, 25, timeName, true, QStringLiteral("60"),
                       QStringLiteral("4 ") + Times + QStringLiteral(" ") + numberText(RevolutionsPerMinute));
    // The quarter turns a second carry the figures that give t as shown.
    const StepTexts timeStep
        = quarterTime ? step(
              {quarterTurns / 60}, [](const double* v) { return 1 / v[0]; }, 60 / quarterTurns, timeText)
                      : StepTexts::failed({resultNumber(perSecond)}, resultText(quarterTime, timeText));
    end = calcFraction(end + 10, 25, QString(), true, QStringLiteral("1"), timeStep.operands[0]);
    calcText(end + 10, 25, QStringLiteral(" = ") + timeStep.result);
    // t carries the figures the step needs to give the EMF shown.
    const StepTexts emfStep
        = emf && quarterTime
              ? step({typed(FluxLines), typed(Turns), 60 / quarterTurns},
                     [](const double* v) { return 2 * (v[0] * v[1] / v[2] / 100000000); }, trueEmf,
                     {voltageText, ResultForm::Restated})
              : StepTexts::failed({numberText(FluxLines), numberText(Turns), resultNumber(quarterTime)}, emf.failure);
    const QString time = quarterTime ? emfStep.operands[2] : resultNumber(quarterTime);
    const QString space = QStringLiteral(" ");
    // The result follows the fraction, or goes to the line below where a
    // long t leaves it no room on the page.
    // At no speed t has no value and the EMF is nought: "÷ undefined = 0 = 0V".
    const QString tail = !emf          ? QStringLiteral(" = ") + emf.failure
                         : quarterTime ? emfStep.tail()
                                       : step({}, {}, trueEmf, {voltageText, ResultForm::Restated}).tail();
    const int16_t fractionEnd = calcFraction(
        10, 60, emfName, false,
        emfStep.operands[0] + space + Times + space + emfStep.operands[1] + QStringLiteral(" \u00F7 ") + time,
        QStringLiteral("100000000"));
    if (CurrentPicture && fractionEnd + 10 + WidestText({tail}, 8, false) > CurrentPicture->scaleWidth() - 4)
        calcText(10, 95, tail.trimmed());
    else
        calcText(fractionEnd + 10, 60, tail);
}

// ---- Generator with DC output ---------------------------------------------

void ElectricalMachines::DrawDcGenerator()
{
    drawDcPolePieces();
    DrawCommands(172, 100, QStringLiteral("c0 m-60,60 d40 r55 br60 r55 u40 m-60,-60"));
    DrawResistor(165, 200, QStringLiteral("load"), DarkCyan, 0.0);
    label(130, 90, QStringLiteral("N"), DarkGrey, false, 12);
    label(255, 90, QStringLiteral("S"), DarkGrey, false, 12);
    label(100, 28, QStringLiteral("Coil with one turn"), DarkGrey);
    label(100, 40, QStringLiteral("connected across"), DarkGrey);
    label(100, 52, QStringLiteral("commutator"), DarkGrey);
    drawRotationArrow(280, 40, 1, 286, 21);
    label(305, 35, QStringLiteral("Rotation."), DarkGrey);
    lineBy(80, 190, 220, -165, Black, 3);
    label(70, 195, QStringLiteral("X"), Black);
    label(305, 18, QStringLiteral("X"), Black);

    lineBy(315, 175, 0, 100, DarkGrey);
    lineBy(315, 225, 250, 0, DarkGrey);
    label(310, 163, QStringLiteral("+E"), DarkGrey);
    label(310, 275, QStringLiteral("-E"), DarkGrey);

    // A pulse: half a sine 45 units wide rising 20 above the axis.
    const auto pulse = [](int start, int32_t colour) {
        drawCurve(static_cast<double>(start), 225, 45, 1, colour, [](int i) {
            return static_cast<double>(roundHalfEven(20 * sineOfDegrees(static_cast<double>(-4 * i))));
        });
    };
    if (ModeFlag != 0) {
        setTriggerCaption(1, QStringLiteral("Single Coil"));
        for (int k = 10; k <= 40; k += 10) {
            for (int n = 1; n <= 5; ++n)
                pulse(k + 265 + 46 * n, DarkMagenta);
        }
        label(350, 274, QStringLiteral("Increasing the number of pulses using"), DarkGrey);
        label(350, 286, QStringLiteral("multiple coils smooths output."), DarkGrey);
    } else {
        setTriggerCaption(1, QStringLiteral("Multiple Coils"));
        for (int n = 1; n <= 5; ++n)
            pulse(275 + 46 * n, DarkBlue);
        drawWaveMarker();
        label(350, 274, QStringLiteral("Single coil output."), DarkGrey);
    }

    lineBy(315, 211, 250, 0, DarkGrey, 2);
    label(316, 231, QStringLiteral("0") + Degree, DarkGrey);
    label(334, 231, QStringLiteral("90") + Degree, DarkGrey);
    label(356, 231, QStringLiteral("180") + Degree, DarkGrey);
    label(397, 231, QStringLiteral("360") + Degree, DarkGrey);
    label(350, 250, QStringLiteral("Approximation of generator output"), DarkGrey);
    label(350, 262, QStringLiteral("showing the average DC level."), DarkGrey);

    drawCommutatedCoil();
}

void ElectricalMachines::drawWaveMarker()
{
    constexpr int16_t First = 320;
    constexpr int16_t Last = 527;
    constexpr int16_t Step = 23;
    int16_t at = m_markerShownAt;
    if (redrawAnswersAction() || at < 0) {
        at = WaveMarkerX < First ? First : WaveMarkerX;
        if (redrawAnswersAction()) {
            WaveMarkerX = static_cast<int16_t>((at > Last ? First : at) + Step);
            m_markerShownAt = at;
        }
    }
    lineBy(at, 180, 0, 45, DarkRed, 3);
}

void ElectricalMachines::drawCommutatedCoil()
{
    constexpr int32_t SegmentA = DarkYellow;
    constexpr int32_t SegmentB = Red;
    constexpr int32_t LetterA = DarkBlue;
    constexpr int32_t LetterB = DarkRed;
    const bool swapped = RotorPosition == 2 || RotorPosition == 3;
    const bool flat = RotorPosition == 1 || RotorPosition == 3;
    if (flat) {
        DrawCommands(180, 100, QStringLiteral("w2 c8 l18 m+28,-17 r70 m-28,17 l5"));
        drawCommutator(285, 75, swapped ? SegmentB : SegmentA, 105, 255, swapped ? SegmentA : SegmentB);
        label(220, 115, swapped ? QStringLiteral("B") : QStringLiteral("A"), swapped ? LetterB : LetterA);
        // Below the brush, clear of the X - X axis and the lead.
        label(177, 122, swapped ? QStringLiteral("A") : QStringLiteral("B"), swapped ? LetterA : LetterB);
        // The current through the load; its polarity is the same in both
        // flat positions.
        lineBy(230, 130, 40, 40, Blue);
        DrawWedge(270, 170, 101, Blue, 7);
        lineBy(165, 130, -40, 40, Blue);
        DrawWedge(165, 130, 210, Blue, 6);
        lineBy(160, 220, 80, 0, Blue);
        DrawArrowLeft(160, 220, Blue, 6);
        label(240, 183, QStringLiteral("+"), Black, false, 12);
        label(150, 183, QStringLiteral("-"), Black, false, 12);
    } else {
        DrawCommands(200, 84, QStringLiteral("w2 c8 u21 m+15,-12 d36 bd21 d25 m-15,12 u27 "));
        drawCommutator(15, 165, swapped ? SegmentB : SegmentA, 195, 345, swapped ? SegmentA : SegmentB);
        label(185, 68, swapped ? QStringLiteral("B") : QStringLiteral("A"), swapped ? LetterB : LetterA);
        label(185, 120, swapped ? QStringLiteral("A") : QStringLiteral("B"), swapped ? LetterA : LetterB);
    }
}

// ---- DC motor ---------------------------------------------------------------

void ElectricalMachines::DrawDcMotor()
{
    drawDcPolePieces();
    DrawCommands(170, 100, QStringLiteral("c0 m-10,-10 u55 l110 d38 bd52 d38 r185 u55 m-10,-10"));
    int16_t batteryTop = 70;
    DrawBattery(50, batteryTop, 5, -1);
    label(135, 90, QStringLiteral("N"), DarkGrey, false, 12);
    label(250, 90, QStringLiteral("S"), DarkGrey, false, 12);
    DrawCommands(200, 80, QStringLiteral("w2 c8 u18 m+15,-12 d40 bd18 d25 m-15,12 u27 "));
    drawCommutator(15, 165, Cyan, 195, 345, Magenta);

    // Four turns of field coil on each pole piece.
    for (const int first : {100, 270}) {
        for (int x = first; x <= first + 30; x += 10) {
            lineBy(static_cast<double>(x), 75, 30, -15, DarkMagenta, 12);
            lineBy(static_cast<double>(x), 75, -3, 55, DarkMagenta, 12);
            DrawLine(-2, 0, 0, 0, 12, -8, DarkMagenta);
        }
    }
    label(180, 10, QStringLiteral("Field coils added to create"), DarkMagenta);
    label(180, 22, QStringLiteral("electro-magnetic field."), DarkMagenta);

    // The circuit diagram.
    DrawSmallDot(300, 275, Black);
    DrawSmallDot(540, 275, Black);
    DrawCircle(0, 455, 200, 40, Black);
    DrawResistor(420, 200, QStringLiteral("a"), Blue, ArmatureResistance);
    filledBox(408, 195, 5, 10, Black);
    filledBox(497, 195, 5, 10, Black);
    // The variable resistor's arrow crosses the body between its name and value.
    DrawResistor(320, 200, QStringLiteral("series"), Red, 0.0);
    lineBy(322, 214, 73, -24, Red);
    DrawWedge(395, 190, 180, Red, 8);
    printValueClearOf(320, 200, worked::typedText(MotorSeriesResistance, resistanceText), Red, {{322, 214}, {395, 190}});
    for (int k = 1; k <= 65; k += 16)
        arcDegrees(0, static_cast<double>(385 + k), 275, 8, DarkMagenta, 1, 185);
    DrawCommands(300, 305, QStringLiteral("c0 u30 nr78 u75 r30 br50 r40 br60 r60 d75 nd30 l83"));
    DrawDot(300, 305, DarkRed);
    DrawDot(540, 305, DarkRed);
    DrawHorizontalDimension(302, 305, 115, DarkRed, typedText(SupplyVoltage, voltageText), -1, -1);
    label(305, 280, QStringLiteral("+"), Black, true);
    label(530, 280, QStringLiteral("-"), Black, true);
    label(390, 255, QStringLiteral("Field coils"), DarkMagenta);
    DrawHorizontalDimension(320, 240, 100, DarkBlue, typedText(ArmatureCurrent, currentText), 0, -1);

    // The design point and the running conditions are two states of one
    // motor: their quantities are numbered 1 and 2 so that each name has one
    // value.
    const double designBackEmf =
        DesignVoltage - DesignCurrent * (DesignSeriesResistance + DesignArmatureResistance);
    label(370, 30, QStringLiteral("Design parameters.  rev/sec = 25"), Black, false, TextSize, 1);
    label(500, 45, QStringLiteral("or 1500 rpm"), Black, false, TextSize, 1);
    label(370, 50, QStringLiteral("Voltage V1 = 500V"), DarkRed);
    label(370, 65, QStringLiteral("Armature Current Ia1 = 2A"), DarkBlue);
    label(370, 80, QStringLiteral("Armature Resistance Ra1 = .5ohms"), Blue);
    label(370, 95, QStringLiteral("Series Resistance Rs1 = 200ohms"), Red);
    label(370, 110, QStringLiteral("Back-EMF = V1 - (Ia1 ") + Times + QStringLiteral(" (Rs1 + Ra1))"), DarkYellow);
    label(425, 125, QStringLiteral("= 500 - (2 ") + Times + QStringLiteral(" (200 + .5))"), DarkYellow);
    label(425, 140, QStringLiteral("= ") + voltageText(designBackEmf), DarkYellow);

    // The running conditions, each typed value with every figure typed.
    label(-10, 168, QStringLiteral("Running conditions."), Black, false, TextSize, 1);
    label(-10, 185, QStringLiteral("Voltage V2 = ") + typedText(SupplyVoltage, voltageText), DarkRed);
    label(-10, 200, QStringLiteral("Armature Current Ia2 = ") + typedText(ArmatureCurrent, currentText), DarkBlue);
    label(-10, 215, QStringLiteral("Armature Resistance Ra2 = ") + typedText(ArmatureResistance, resistanceText), Blue);
    label(-10, 230, QStringLiteral("Series Resistance Rs2 = ") + typedText(MotorSeriesResistance, resistanceText), Red);

    const double backEmf = static_cast<double>(SupplyVoltage)
        - (static_cast<double>(MotorSeriesResistance) + ArmatureResistance) * ArmatureCurrent;
    const WorkedResult newBackEmf = singleResult(backEmf);
    label(-10, 245, QStringLiteral("New Back-EMF = ") + resultText(newBackEmf, voltageText), DarkYellow);

    // The drop across the resistances exceeds the supply: the machine is
    // driven against its own EMF.
    if (backEmf < 0) {
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(QStringLiteral("Your inputs produce a negative Back-EMF: the voltage drop across the "
                                       "resistances is greater than the supply voltage.\nThis should be avoided "
                                       "as the motor will be functioning as a generator."),
                        QStringLiteral("Inputs out of design range."), platform::MessageButtons::Ok);
    }

    fraction(-10, 270, QStringLiteral("New speed = design speed ") + Times, DarkCyan, false,
             QStringLiteral("New Back-EMF"), QStringLiteral("Design Back-EMF"));
    // The new speed in the design speed's proportion of the back-EMFs, and
    // in rpm, worked from the values as typed and printed as the display
    // rule rounds them.
    const double trueBackEmf
        = typedValue(SupplyVoltage)
          - typedValue(ArmatureCurrent) * (typedValue(MotorSeriesResistance) + typedValue(ArmatureResistance));
    const double trueSpeed = DesignSpeed * trueBackEmf / designBackEmf;
    const double trueRpm = 60 * trueSpeed;
    const WorkedResult speed = newBackEmf ? singleResult(trueSpeed) : failedWith(newBackEmf);
    const WorkedResult rpm = speed ? productResult(60, *speed) : failedWith(speed);
    // A speed that could not be worked out prints its word in the rows that
    // carry it.
    const StepTexts speedStep
        = newBackEmf ? step(
              {DesignSpeed, trueBackEmf, designBackEmf}, [](const double* v) { return v[0] * v[1] / v[2]; },
              {speed, trueSpeed}, decimalText)
                     : StepTexts::failed({numberText(DesignSpeed), newBackEmf.failure, numberText(designBackEmf)},
                                         speed.failure);
    const StepTexts rpmStep
        = speed ? step(
              {60, trueSpeed}, [](const double* v) { return v[0] * v[1]; }, {rpm, trueRpm}, decimalText)
                : StepTexts::failed({QStringLiteral("60"), speed.failure}, rpm.failure);
    // The speeds end before the supply's terminal dot (x 297 on), a size or
    // more smaller where they would reach it.
    const QString speedsText = QStringLiteral(" = ") + speedStep.result + QStringLiteral(" revs/sec or ")
                               + rpmStep.result + QStringLiteral(" rpm");
    label(58, 295, speedsText, DarkCyan, false, FitSizeBefore(58, {speedsText}, 294, TextSize, false, 5));

    CalculationsPage page(*this, CalcPageHeight);
    const StepTexts backEmfStep
        = step({typed(SupplyVoltage), typed(ArmatureCurrent), typed(MotorSeriesResistance), typed(ArmatureResistance)},
               [](const double* v) { return v[0] - v[1] * (v[2] + v[3]); }, backEmf,
               {voltageText, ResultForm::Restated});
    const QString backEmfWorking = QStringLiteral("New Back-EMF = ") + backEmfStep.operands[0]
                                   + QStringLiteral(" - (") + backEmfStep.operands[1] + QStringLiteral(" ") + Times
                                   + QStringLiteral(" ( ") + backEmfStep.operands[2] + QStringLiteral(" + ")
                                   + backEmfStep.operands[3] + QStringLiteral("))");
    const QString backEmfTail = newBackEmf ? backEmfStep.tail() : QStringLiteral(" = ") + newBackEmf.failure;
    // Long typed values take the result to a line of its own, and the lines
    // below move down with it.
    int16_t below = 0;
    if (CurrentPicture
        && 10 + WidestText({backEmfWorking + backEmfTail}, 8, false) > CurrentPicture->scaleWidth() - 4) {
        calcText(10, 25, backEmfWorking);
        calcText(30, 45, backEmfTail.trimmed());
        below = 20;
    } else {
        calcText(10, 25, backEmfWorking + backEmfTail);
    }
    calcFraction(10, 50 + below, QStringLiteral("New speed = ") + speedStep.operands[0] + QStringLiteral(" ") + Times,
                 false, speedStep.operands[1], speedStep.operands[2],
                 QStringLiteral(" = ") + speedStep.result + QStringLiteral(" revs/sec"));
    calcText(10, 75 + below,
             QStringLiteral("rpm = ") + rpmStep.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                 + rpmStep.operands[1] + QStringLiteral(" = ") + rpmStep.result + QStringLiteral("rpm"));
}

// ---- Stepper motor ----------------------------------------------------------

void ElectricalMachines::DrawStepperMotor()
{
    // Stator poles: C horizontal, A vertical, B and D on the diagonals.
    filledBox(115, 140, 165, 20, Blue);
    filledBox(189, 75, 22, 150, Blue);
    for (const double angle : {45.0, 315.0, 135.0, 225.0})
        DrawLineAtAngle(30, 200, 150, 75, angle, Blue, 0);
    DrawCircle(30, 200, 150, 83, DarkCyan);
    DrawCircle(4, 200, 150, 86, Cyan);
    DrawCircle(4, 200, 150, 82, Cyan);
    DrawCircle(-2, 200, 150, 50, White);

    // The windings on the eight poles.
    for (int i = 1; i <= 11; i += 5) {
        lineBy(187, static_cast<double>(85 + i), 25, -5, Magenta, 12);
        lineBy(187, static_cast<double>(207 + i), 25, -5, Magenta, 12);
        lineBy(static_cast<double>(133 + i), 164, 3, -27, Magenta, 12);
        lineBy(static_cast<double>(252 + i), 164, 3, -27, Magenta, 12);
    }
    for (int i = 1; i <= 9; i += 4) {
        lineBy(static_cast<double>(142 + i), static_cast<double>(110 + i), 17, -16, Magenta, 12);
        lineBy(static_cast<double>(228 + i), static_cast<double>(196 + i), 17, -16, Magenta, 12);
        lineBy(static_cast<double>(240 - i), static_cast<double>(95 + i), 17, 14, Magenta, 12);
        lineBy(static_cast<double>(154 - i), static_cast<double>(180 + i), 17, 14, Magenta, 12);
    }

    DrawStepperRotor();
    DrawDot(200, 150, Black);

    // The flux through the energised pole pair, and the step that follows.
    const int quarter = (RotorPosition / 45) % 4;
    switch (quarter) {
    case 0: // C
        lineBy(115, 148, 170, 0, Cyan, 4);
        lineBy(115, 152, 170, 0, Cyan, 4);
        break;
    case 1: // B
        DrawLineAtAngle(4, 140, 206, 165, 45, Cyan, 0);
        DrawLineAtAngle(4, 140, 211, 165, 45, Cyan, 0);
        break;
    case 2: // A
        lineBy(197, 72, 0, 160, Cyan, 4);
        lineBy(203, 72, 0, 160, Cyan, 4);
        break;
    default: // D
        DrawLineAtAngle(4, 142, 88, 165, 315, Cyan, 0);
        DrawLineAtAngle(4, 142, 94, 165, 315, Cyan, 0);
        break;
    }
    const bool clockwise = ModeFlag != 0;
    SequenceStep = static_cast<int16_t>((quarter + (clockwise ? 1 : 0)) % 4);

    outlinedBox(10, 270, 280, 73, DarkGrey, 3);
    label(20, 345, QStringLiteral("Control logic"), DarkGrey);
    setTriggerCaption(1, clockwise ? QStringLiteral("Anti-clockwise") : QStringLiteral("Clockwise"));
    label(200, 345, clockwise ? QStringLiteral("Clockwise sequence.") : QStringLiteral("Anti clockwise sequence."),
          Black);

    // The pole letters stand on the yoke; its flux path and the flux through
    // the energised poles break around them.
    for (const auto& [x, y, letter] : {std::tuple{197, 62, "A"}, {197, 223, "A"}, {113, 142, "C"}, {277, 142, "C"},
                                        {252, 88, "B"}, {137, 199, "B"}, {137, 88, "D"}, {252, 202, "D"}})
        labelOnClearing(x, y, QString::fromLatin1(letter), Yellow, DarkCyan, true);

    // The drivers: one transistor per coil pair, D, C, B, A.
    static const char* const Pairs[4] = {"D", "C", "B", "A"};
    for (int n = 0; n < 4; ++n) {
        const int x = 10 + 70 * n;
        DrawSmallTransistor(x, 300);
        DrawSmallDot(x + 53, 271, Black);
        label(x + 25, 270, QString::fromLatin1(Pairs[n]), Blue, true);
    }
    lineBy(63, 337, 210, 0, Black);
    DrawEarth(170, 337);
    DrawSmallDot(170, 337, Black);

    DrawCommands(63, 270, QStringLiteral("c1 u200 r70 f11 bg11 h11 u35 r180 d170 l25 h11 bg11 c12 f11 r61"));
    DrawCommands(133, 270, QStringLiteral("c0 u3 c2 l50 u130 r28 bd20 l20 u115 r220 d98 l23 bd20 c12 r41"));
    DrawCommands(203, 270, QStringLiteral("c4 u10 l80 u41 e11 bf11 g11 d25 r160 u183 l28 g11 bf11 c12 e11 r52"));
    DrawCommands(273, 270, QStringLiteral("c5 u20 l82 u11 br20 d5 l137 u192 r115 d10 br20 c12 u10 r120 d200"));
    DrawDot(329, 250, Red);
    label(310, 240, QStringLiteral("5V"), Red);

    // The drive sequence, levels D-C-B-A; the next step highlighted and the
    // present one on the bases.
    struct Row {
        const char* levels;
        int16_t highlightTop;
        int16_t textTop;
    };
    static const Row Sequence[4] = {
        {"0-0-1-1", 281, 281}, {"1-0-0-1", 294, 295}, {"1-1-0-0", 308, 309}, {"0-1-1-0", 322, 323}};
    filledBox(460, Sequence[SequenceStep].highlightTop, 125, 12, Yellow);
    const int present = (SequenceStep + (clockwise ? 1 : 3)) % 4;
    const QStringList levels = QString::fromLatin1(Sequence[present].levels).split(u'-');
    for (int n = 0; n < 4; ++n)
        label(15 + 70 * n, 305, levels.value(n), Red, true);

    outlinedBox(460, 265, 130, 72, Black);
    for (const int y : {280, 294, 308, 322})
        lineBy(460, static_cast<double>(y), 130, 0, Black);
    int16_t x = 473;
    PrintLogicStates(x, 266, QStringLiteral("D-C-B-A"), Black, TextSize, 0);
    for (const Row& row : Sequence) {
        x = 473;
        PrintLogicStates(x, row.textTop, QString::fromLatin1(row.levels), Black, TextSize, 0);
    }
    label(470, 340, QStringLiteral("Next step in sequence."), Black);
}

void ElectricalMachines::DrawStepperRotor()
{
    // Six teeth 60 degrees apart, one pointing at the rotor's angle.
    for (int angle = RotorPosition + 360; angle >= RotorPosition; angle -= 60)
        DrawLineAtAngle(20, 200, 150, 45, static_cast<double>(angle), DarkGrey, 0);
    DrawCircle(-2, 200, 150, 40, DarkGrey);
}
