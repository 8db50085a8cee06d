#include "topics/electrical/AcVoltsCurrent.h"

#include "library/WorkedStep.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/PhasorDiagrams.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/SingleSteps.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "library/WorkedRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace worked;

namespace {

const QString Times = QStringLiteral(" \u00D7 ");
const QString DegreeSign = QStringLiteral("\u00B0");

// The series circuit's voltage panels: each wave's axis, and the row of the
// panels' names below them.
constexpr int PanelAxisY = 180;
constexpr int PanelNamesY = 220;

// The largest amplitude a panel's wave may have: from its axis down to a
// unit above the letters of the names below it, and no more than the half
// of the panel's upright.
double waveRoom()
{
    constexpr double HalfPanel = 50;
    const std::optional<MeasuredText> name = MeasureText(QStringLiteral("Resistor."), TextSize, false);
    if (!name || !name->ink || TextScaleY <= 0)
        return HalfPanel;
    const double belowAxis = PanelNamesY - PanelAxisY + (name->ink->top() - 1) / TextScaleY;
    return std::clamp(std::floor(belowAxis), 1.0, HalfPanel);
}

QString angleText(double degrees)
{
    return unitText<FormatAngle>(degrees);
}

// What changes between the resistor, the capacitor and the inductor.
struct ComponentStyle {
    const char* quotientName;
    int16_t valueX;
    int32_t voltageColour;
    int32_t currentColour;
    int32_t terminalColour;
    int32_t formulaColour;
    int16_t currentKind; // the phased wave of the current; 0: drawn point by point
    const char* voltageLabel;
    int16_t voltageLabelX;
    const char* currentLabel;
};

const ComponentStyle ResistorStyle{"R", 400, Red, Blue, Red, DarkGreen, 0,
                                   "Voltage in phase across R", 150, "Current through R"};
const ComponentStyle CapacitorStyle{"Xc", 370, DarkMagenta, DarkBlue, DarkMagenta, Red, 4,
                                    "Lagging Voltage across C", 150, "Current through C"};
const ComponentStyle InductorStyle{"XL", 370, DarkGreen, DarkYellow, DarkGreen, Blue, 3,
                                   "Leading Voltage across L", 130, "Current through L"};

// One cycle of the current through the resistor, 90 units wide from
// (x, y), drawn point by point: the first half-cycle rises.
void drawResistorCurrentWave(double x, double y, double amplitude, int32_t colour)
{
    double previous = 0;
    for (int i = 1; i <= 90; ++i) {
        const double value = std::sin(static_cast<double>(i * 4) * -RadiansPerDegree) * amplitude;
        DrawLine(0, x + static_cast<double>(i - 1), y + previous, -1, x + static_cast<double>(i), y + value, colour);
        previous = value;
    }
}

} // namespace

// ---- Sub-topics 0 to 2: one component ------------------------------------------------

void AcVoltsCurrent::DrawResistorRelationship()
{
    drawComponentRelationship(Component::Resistor);
}

void AcVoltsCurrent::DrawCapacitorRelationship()
{
    drawComponentRelationship(Component::Capacitor);
}

void AcVoltsCurrent::DrawInductorRelationship()
{
    drawComponentRelationship(Component::Inductor);
}

void AcVoltsCurrent::drawComponentRelationship(Component component)
{
    const ComponentStyle& style = component == Component::Resistor    ? ResistorStyle
                                  : component == Component::Capacitor ? CapacitorStyle
                                                                      : InductorStyle;
    const double v = AcVoltage;
    const double i = AcCurrent;
    // Z = V / I; a current of 0 leaves it undefined and the stored value as it was.
    const WorkedResult z = quotientResult(v, i);
    double& stored = component == Component::Resistor    ? ResistanceR
                    : component == Component::Capacitor ? ReactanceXc
                                                        : ReactanceXL;
    assignResult(stored, z);

    DrawLine(0, 95, 75, 0, 0, 150, Black);
    label(80, 75, QStringLiteral("+"), Black, true, 10);
    label(80, 215, QStringLiteral("-"), Black, true, 10);

    label(style.valueX, 50, QStringLiteral("Voltage = ") + typedText(v, voltageText), style.voltageColour, true);
    label(style.valueX, 70, QStringLiteral("Current = ") + typedText(i, currentText), style.currentColour, true);

    label(340, 140, QStringLiteral("Alternating Current I"), style.currentColour);
    DrawLine(0, 340, 157, 0, 110, 0, style.currentColour);
    DrawArrowRight(450, 157, style.currentColour, 8);

    DrawCommands(335, 180, QStringLiteral("c0 nd40 r40 br50 r40 d40"));
    DrawDot(335, 220, style.terminalColour);
    DrawDot(465, 220, style.terminalColour);
    DrawHorizontalDimension(339, 220, 60, style.terminalColour, QStringLiteral("AC voltage V"), 0, -1);

    fraction(380, 260, QString::fromLatin1(style.quotientName), style.formulaColour, true, QStringLiteral("V"),
             QStringLiteral("I"));

    // The voltage wave, then the current on the same axis.
    DrawPhasedSineWave(95, 150, v, 0, 1, style.voltageColour);
    if (style.currentKind == 0)
        drawResistorCurrentWave(95, 150, i * 1000, style.currentColour);
    else
        DrawPhasedSineWave(95, 150, i * 100, 0, style.currentKind, style.currentColour);

    const QString zText = resultText(z, resistanceText);
    switch (component) {
    case Component::Resistor:
        // The symbol prints its value; a value that cannot be worked out
        // takes the value's place as a word.
        DrawResistor(365, 180, QString(), DarkGreen, z ? *z : 0.0);
        if (!z)
            PrintTextCentred(365 + 37, 180 + 7, zText, DarkGreen, 7, 0);
        break;
    case Component::Capacitor:
        DrawCapacitor(375, 180, QString(), Red, 0, 0);
        PrintTextCentred(400, 195, QStringLiteral("Xc = ") + zText, Red, 8, 0);
        break;
    case Component::Inductor:
        DrawInductorCoil(360, 180, QString(), Blue, 0);
        PrintTextCentred(400, 190, QStringLiteral("XL = ") + zText, Blue, 8, 0);
        break;
    }

    label(style.voltageLabelX, 60, QString::fromLatin1(style.voltageLabel), style.voltageColour);
    label(190, 120, QString::fromLatin1(style.currentLabel), style.currentColour);

    label(0, 280, QStringLiteral("Since we are only interested in relative phase angles,"), DarkGrey);
    label(0, 295, QStringLiteral("Input values restricted to 100V and 100mA."), DarkGrey);

    CalculationsPage page(*this, 148);
    // V / I from the typed values, the quotient worked from their decimals.
    const Work quotient = [](const double* x) { return x[0] / x[1]; };
    const StepTexts row = z ? step({typed(v), typed(i)}, quotient, typedValue(v) / typedValue(i),
                                   {resistanceText, ResultForm::Restated})
                            : step({typed(v), typed(i)}, quotient, z, {resistanceText, ResultForm::Restated});
    calcFraction(10, 25, QString::fromLatin1(style.quotientName), true, row.operands[0], row.operands[1], row.tail());
}

// ---- Sub-topic 3: series R, L and C --------------------------------------------------

void AcVoltsCurrent::DrawSeriesRclVoltages()
{
    const double i = AcCurrent;
    const double r = ResistanceR;
    const double xl = ReactanceXL;
    const double xc = ReactanceXc;

    DrawResistor(101, 75, QString(), Blue, 0);
    DrawInductorCoil(170, 75, QString(), Red, 0);
    DrawCapacitor(245, 75, QString(), DarkMagenta, 0, 0);
    DrawCommands(100, 75, QStringLiteral("C0 D40 R75 BR50 R75 U40 l10 bl40 l10"));
    DrawSineWave(185, 115, 12, DarkGreen, 0);
    label(175, 130, QStringLiteral("Applied voltage."), DarkGreen);

    for (const double x : {100.0, 169.0, 246.0, 300.0})
        DrawLine(3, x, 73, 0, 0, -25, Black);

    DrawHorizontalDimension(100, 40, 34, Blue, QStringLiteral("VR"), -1, -1);
    DrawHorizontalDimension(170, 40, 37, Red, QStringLiteral("VL"), -1, -1);
    DrawHorizontalDimension(247, 40, 26, DarkMagenta, QStringLiteral("VC"), -1, -1);
    DrawHorizontalDimension(115, 90, 80, DarkBlue, QStringLiteral("I"), 0, -1);

    label(430, 40, QStringLiteral("I = ") + typedText(i, currentText), DarkBlue, true);
    label(430, 60, QStringLiteral("R = ") + typedText(r, resistanceText), Blue, true);
    label(430, 80, QStringLiteral("XL = ") + typedText(xl, resistanceText), Red, true);
    label(430, 100, QStringLiteral("Xc = ") + typedText(xc, resistanceText), DarkMagenta, true);

    const WorkedResult vr = productResult(i, r);
    const WorkedResult vl = productResult(i, xl);
    const WorkedResult vc = productResult(i, xc);
    label(430, 120, QStringLiteral("VR = ") + resultText(vr, voltageText), Blue, true);
    label(430, 140, QStringLiteral("VL = ") + resultText(vl, voltageText), Red, true);
    label(430, 160, QStringLiteral("VC = ") + resultText(vc, voltageText), DarkMagenta, true);

    label(50, 305, QStringLiteral("Waveforms are re-scaled for new values."), DarkGrey);
    label(10, 280, QStringLiteral("VR = I") + Times + QStringLiteral("R"), Blue, true);
    label(100, 280, QStringLiteral("VL = I") + Times + QStringLiteral("XL"), Red, true);
    label(190, 280, QStringLiteral("VC = I") + Times + QStringLiteral("Xc"), DarkMagenta, true);
    label(390, 267, QStringLiteral("Note."), Black);
    label(390, 280, QStringLiteral("XL = Reactance L at applied frequency."), Black);
    label(390, 293, QStringLiteral("Xc = Reactance C at applied frequency."), Black);

    // The three voltage waves share one scale, the largest filling the room
    // its panel has above the row of names below it.  With no voltage to
    // share it (a current of 0) no voltage wave is drawn.
    SingleStep scaledR, scaledL, scaledC;
    if (vr && vl && vc) {
        const double largest = std::max({std::fabs(*vr), std::fabs(*vl), std::fabs(*vc)});
        if (const SingleStep s = quotientStep(waveRoom(), largest)) {
            scaledR = productStep(*vr, *s);
            scaledL = productStep(*vl, *s);
            scaledC = productStep(*vc, *s);
        }
    }
    drawVoltagePanel(35, scaledR, 1, Blue);
    drawVoltagePanel(160, scaledL, 4, Red);
    drawVoltagePanel(280, scaledC, 3, DarkMagenta);

    label(50, PanelNamesY, QStringLiteral("Resistor."), Black);
    label(50, 234, QStringLiteral("voltage in-phase."), Black);
    label(180, PanelNamesY, QStringLiteral("Inductor."), Black);
    label(180, 234, QStringLiteral("leading voltage."), Black);
    label(300, PanelNamesY, QStringLiteral("Capacitor."), Black);
    label(300, 234, QStringLiteral("lagging voltage."), Black);

    CalculationsPage page(*this, 148);
    // The current and the resistance or reactance as the display rule prints
    // them where that holds the whole value, else with one figure more than
    // the voltage they give is printed with.
    const auto workedRow = [](Int16 y, const QString& name, double current, double value, const WorkedResult& volts) {
        const Work product = [](const double* x) { return x[0] * x[1]; };
        const StepTexts row = volts ? step({typed(current), typed(value)}, product,
                                           typedValue(current) * typedValue(value), {voltageText, ResultForm::Restated})
                                    : step({typed(current), typed(value)}, product, volts,
                                           {voltageText, ResultForm::Restated});
        calcText(10, y, name + QStringLiteral(" = ") + row.operands[0] + Times + row.operands[1] + row.tail());
    };
    workedRow(25, QStringLiteral("VR"), i, r, vr);
    workedRow(50, QStringLiteral("VL"), i, xl, vl);
    workedRow(75, QStringLiteral("VC"), i, xc, vc);
}

void AcVoltsCurrent::drawVoltagePanel(Int16 x, const SingleStep& scaledVoltage, Int16 kind, int32_t colour)
{
    DrawLine(0, x, PanelAxisY - 50, 0, 0, 100, Black);
    DrawPhasedSineWave(x, PanelAxisY, 10, 0, 1, DarkBlue);
    // The amplitude is the whole part, rounded down: 99.8 draws 99.
    if (scaledVoltage)
        DrawPhasedSineWave(x, PanelAxisY, std::floor(*scaledVoltage), 0, kind, colour);
}

// ---- Sub-topic 4: angle of rotation ---------------------------------------------------

void AcVoltsCurrent::DrawAngleOfRotation()
{
    const double theta = RotationAngle;

    // The angle scale of the wave: half a unit per degree from x 100.
    DrawLine(0, 100, 120, 0, 180, 0, DarkGrey);
    DrawLine(2, 100, 120, 0, 0, -75, Black);
    DrawLine(2, 145, 120, 0, 0, -75, Black);
    DrawLine(2, 190, 45, 0, 0, 150, Black);
    DrawLine(2, 235, 120, 0, 0, 75, Black);
    DrawLine(2, 280, 120, 0, 0, 75, Black);
    label(97, 30, QStringLiteral("0") + DegreeSign, Black, true);
    label(138, 30, QStringLiteral("90") + DegreeSign, Black, true);
    label(180, 30, QStringLiteral("180") + DegreeSign, Black, true);
    label(225, 200, QStringLiteral("270") + DegreeSign, Black, true);
    label(270, 200, QStringLiteral("360") + DegreeSign, Black, true);

    // The radius turned to the same angle in a cross of axes.
    constexpr int CentreX = 442;
    constexpr int CentreY = 220;
    constexpr int Radius = 85;
    DrawLine(0, 372, CentreY, 0, 140, 0, DarkRed);
    DrawLine(0, CentreX, 160, 0, 0, 120, DarkRed);
    DrawLineAtAngle(0, CentreX, CentreY, Radius, theta, Red, -1);
    drawAxisNames(CentreX, CentreY, Radius, theta);

    label(350, 50, QStringLiteral("Phase Angle = ") + typedText(theta, angleText), Red, true);

    // One cycle, peak 50, rising first.
    double previous = 0;
    for (int degree = 1; degree <= 360; ++degree) {
        const double value = std::sin(static_cast<double>(degree) * -RadiansPerDegree) * 50;
        DrawLine(0, 100 + static_cast<double>(degree - 1) / 2, 120 + previous, -1, 100 + static_cast<double>(degree) / 2,
                 120 + value, DarkGreen);
        previous = value;
    }

    DrawLine(3, 100 + theta / 2, 50, 0, 0, 150, Red);
}

// The names of the axes' ends, each at its usual place where the radius and
// its arrowhead leave it clear, else just beyond the circle the radius sweeps.
void AcVoltsCurrent::drawAxisNames(int centreX, int centreY, int radius, double theta)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !SetTextFont(8, true))
        return;
    // The radius and the edges of its arrowhead in picture units.
    const QPointF centre(centreX + TextOffsetX, centreY * TextScaleY);
    const auto from = [](QPointF point, double length, double degrees) {
        const double a = degrees * RadiansPerDegree;
        return point + QPointF(length * std::cos(a), -length * std::sin(a));
    };
    const QPointF tip = from(centre, radius, theta);
    constexpr double HeadLength = 9;
    const clearplace::Figure figure{
        {{centre, tip}, {tip, from(tip, HeadLength, theta + 160)}, {tip, from(tip, HeadLength, theta + 200)}}};
    constexpr double Gap = 3;
    const auto place = [&](const QString& text, QPointF usual, QPointF beyond) {
        const double width = pic->textWidth(text);
        const double height = pic->textHeight(text);
        const auto box = [&](QPointF corner) {
            return QRectF(corner.x() + TextOffsetX, corner.y() * TextScaleY, width, height);
        };
        // The corner beyond the circle: `beyond` names the side of the box
        // that faces the centre.
        const QPointF outside(beyond.x() > 0   ? centreX + radius + Gap
                              : beyond.x() < 0 ? centreX - radius - Gap - width
                                               : usual.x(),
                              beyond.y() > 0   ? (centre.y() + radius + Gap) / TextScaleY
                              : beyond.y() < 0 ? (centre.y() - radius - Gap - height) / TextScaleY
                                               : usual.y());
        const QPointF corner = clearplace::isClear(figure, box(usual)) ? usual : outside;
        label(toInt16(std::round(corner.x())).value_or(0), toInt16(std::round(corner.y())).value_or(0), text, Black,
              true);
    };
    place(QStringLiteral("0") + DegreeSign, {520, 215}, {1, 0});
    place(QStringLiteral("180") + DegreeSign, {335, 215}, {-1, 0});
    place(QStringLiteral("90") + DegreeSign, {435, 145}, {0, -1});
    place(QStringLiteral("270") + DegreeSign, {435, 285}, {0, 1});
}

// ---- Sub-topic 5: the voltage parallelogram ----------------------------------------------

void AcVoltsCurrent::DrawVoltageParallelogram()
{
    const double va = VoltageVa;
    const double vb = VoltageVb;
    const double phaseA = PhaseVa;
    const double phaseB = PhaseVb;

    label(360, 200, QStringLiteral("Voltage Va = ") + typedText(va, voltageText), Red, true);
    label(360, 215, QStringLiteral("Voltage Va angle = ") + typedText(phaseA, angleText), Red, true);
    label(360, 230, QStringLiteral("Voltage Vb = ") + typedText(vb, voltageText), DarkMagenta, true);
    label(360, 245, QStringLiteral("Voltage Vb angle = ") + typedText(phaseB, angleText), DarkMagenta, true);

    // The in-phase and the quadrature sums of the two voltages.  A part
    // smaller than the voltages' own single-precision rounding is what is
    // left of two parts that cancel: it is nothing.
    const double d = RadiansPerDegree;
    const double noise = std::numeric_limits<double>::epsilon() * (std::fabs(va) + std::fabs(vb));
    const auto part = [noise](double value) { return std::fabs(value) < noise ? 0.0 : value; };
    const double inPhase = part(va * cosDegrees(phaseA) + vb * cosDegrees(phaseB));
    const double quadrature = part(va * sinDegrees(phaseA) + vb * sinDegrees(phaseB));
    const WorkedResult resultant = singleResult(std::hypot(inPhase, quadrature));

    // The phase of the sum lies in the quadrant of its two parts; a sum of
    // nothing has no phase.
    WorkedResult phase{std::nullopt, undefinedText()};
    if (inPhase != 0 || quadrature != 0)
        phase = singleResult(std::atan2(quadrature, inPhase) / d);
    assignResult(RotationAngle, phase);

    label(360, 260, QStringLiteral("Resultant Voltage VR = ") + resultText(resultant, voltageText), Blue, true);
    DrawPhasorSum(100, 160, 200, va, vb, phaseA, phaseB, QStringLiteral("Va"), QStringLiteral("Vb"),
                  QStringLiteral("Vr"), Red, DarkMagenta, Blue);
    label(360, 275, QStringLiteral("Phase = ") + resultText(phase, angleText), Blue, true);
}
