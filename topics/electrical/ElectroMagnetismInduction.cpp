#include "topics/electrical/ElectroMagnetism.h"
#include "library/WorkedRows.h"

#include "library/WorkedStep.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <QPointF>
#include <algorithm>
#include <cmath>

using namespace worked;

namespace {

constexpr int16_t Dotted = 2;
constexpr int16_t Width2 = 12;
constexpr int16_t Width3 = 13;

const QString Times = QStringLiteral("\u00D7");

// The meter's own resistance in ohms, in series with the coil.
constexpr double MeterResistance = 5;

// The needle points up and right while the induced current flows one way
// (direction A) and up and left while it flows the other.
constexpr double NeedleA = 45;
constexpr double NeedleB = 135;

QString fluxText(double webers)
{
    return unitText<FormatFlux>(webers);
}

// One point of a curve, set straight on the picture in the palette colour.
void plotPoint(double x, double y, int32_t colour)
{
    if (CurrentPicture)
        CurrentPicture->pset(QPointF(x + TextOffsetX, y * TextScaleY), paletteColour(colour));
}

// 161 points of a curve for t from 0 to 1.6 in single steps of 0.01: the
// caller gives y for 10 to the power -t.
template <class Height>
void plotDecay(double left, int32_t colour, Height height)
{
    double t = 0;
    for (int i = 0; i <= 160; ++i) {
        const double decay = InSingleRange(std::pow(10.0, -static_cast<double>(t)));
        plotPoint(50 * t + left, height(decay), colour);
        t += 0.01;
    }
}

// The sign of the current in a turn's end seen end-on, drawn as part of the
// small circle centred on (x, y): a bar for "-", a cross for "+", 6 pixels
// across so that it stays inside the 10-pixel ring.
void turnEndSign(double x, double y, bool plus, int32_t colour)
{
    constexpr double Half = 3;
    DrawLine(0, x - Half, y, 0, 2 * Half, 0, colour);
    if (plus) {
        const double halfUnits = Half / TextScaleY;
        DrawLine(0, x, y - halfUnits, 0, 0, 2 * halfUnits, colour);
    }
}

} // namespace

// ---- The secondary coil and its meter (sub-topics 7 and 8) -------------------------------

void ElectroMagnetism::drawSecondaryCircuit()
{
    DrawCommands(250, 225, QStringLiteral("c4 u20 br81 u5 d25"));
    DrawCommands(250, 225, QStringLiteral("c0 l70 d60 r60 br100 r60 u60 l70"));
    DrawDot(250, 225, DarkMagenta);
    DrawDot(330, 225, DarkMagenta);
}

void ElectroMagnetism::drawCoilFormer()
{
    DrawLine(0, 240, 70, 0, 100, 130, Black, QStringLiteral("B"));
}

// The secondary's eight turns and the marks at their ends.
void ElectroMagnetism::drawSecondaryCoil()
{
    for (int k = 1; k <= 8; ++k)
        DrawLine(Width2, static_cast<double>(240 + 10 * k), 205, 0, 12, -140, DarkRed);
    for (int i = 262; i <= 332; i += 10) {
        DrawCircle(0, static_cast<double>(i), 56, 5, Black);
        DrawCircle(0, static_cast<double>(i - 12), 215, 5, Black);
    }
}

// The induced current's marks on the turns and the poles it makes at the
// coil's ends, in the rings drawSecondaryCoil draws.
void ElectroMagnetism::drawInducedMarks(bool directionA)
{
    for (int i = 262; i <= 332; i += 10) {
        turnEndSign(static_cast<double>(i), 56, directionA, Black);
        turnEndSign(static_cast<double>(i - 12), 215, !directionA, Black);
    }
    label(230, 205, directionA ? QStringLiteral("N") : QStringLiteral("S"), directionA ? Blue : Red, true);
    label(340, 205, directionA ? QStringLiteral("S") : QStringLiteral("N"), directionA ? Red : Blue, true);
}

// The centre-zero meter at (290, 305), its needle at the angle (degrees).
void ElectroMagnetism::DrawGalvanometer(double angle)
{
    DrawCircle(Width3, 290, 305, 62, White, 0.7853982, 2.3561945);
    DrawCircle(0, 290, 305, 60, Magenta, 0.7330383, 2.4434609);
    DrawFilledCircle(0, 290, 305, 53, White, White);
    label(270, 270, QStringLiteral("Current"), DarkRed);
    DrawLineAtAngle(Width2, 290, 305, 50, angle, Black, 0);
    DrawLine(Width2, 240, 250, 0, 100, 60, DarkGrey, QStringLiteral("B"));
}

// The primary current rising (blue) or falling (green); the other curve faint.
void ElectroMagnetism::DrawCurrentChangeCurves()
{
    DrawLine(0, -20, 125, 0, 150, 0, Black);
    DrawLine(0, -20, 25, 0, 0, 100, Black);
    const bool falling = SwitchOn != 0;
    plotDecay(-20, falling ? LightGrey : DarkBlue, [](double decay) { return 15 + 100 * decay; });
    plotDecay(60, falling ? DarkGreen : LightGrey, [](double decay) { return 122 - 100 * decay; });
}

// ---- Sub-topic 7: induction by a permanent magnet ----------------------------------------

void ElectroMagnetism::DrawMagnetInduction()
{
    setCaption(subTopicCaption());
    drawSecondaryCircuit();

    if (MagnetPosition > 220)
        MagnetPosition = 220;
    if (MagnetPosition < 90)
        MagnetPosition = 90;
    setTriggerCaption(0, QStringLiteral("Insert Magnet"));
    setTriggerCaption(1, QStringLiteral("Remove Magnet"));

    const double p = MagnetPosition;
    DrawLine(0, p, 120, 0, 140, 30, LightGrey, QStringLiteral("BF"));
    DrawLine(0, p, 120, 0, 30, 30, Red, QStringLiteral("BF"));
    DrawLine(0, p + 110, 120, 0, 30, 30, Blue, QStringLiteral("BF"));
    DrawLine(0, p, 120, 0, 140, 30, Black, QStringLiteral("B"));

    drawCoilFormer();
    drawSecondaryCoil();
    // The poles' letters break the former's edge and the turns the magnet
    // passes behind, so that they stay legible at every position.
    labelOnClearing(static_cast<int16_t>(MagnetPosition + 7), 125, QStringLiteral("S"), Yellow, Red, true, 14);
    labelOnClearing(static_cast<int16_t>(MagnetPosition + 116), 125, QStringLiteral("N"), Yellow, Blue, true, 14);
    label(380, 160, QStringLiteral("The meter is shown to indicate"), Black);
    label(380, 170, QStringLiteral("the direction of current only, "), Black);
    label(380, 180, QStringLiteral("see topic notes."), Black);
    // Left of the meter's case.
    label(25, 292, QStringLiteral("Current meter, centre zero. 5ohms "), Black);
    label(86, 304, QStringLiteral("(Galvanometer)"), Black);

    const bool movingIn = SwitchOn != 0;
    if (movingIn)
        label(60, 170, QStringLiteral("direction of movement >>"), DarkMagenta, true);
    else
        label(60, 170, QStringLiteral("<< direction of movement "), DarkMagenta, true);
    drawInducedMarks(movingIn);
    DrawGalvanometer(movingIn ? NeedleA : NeedleB);

    label(20, 20, QStringLiteral("flux = ") + worked::typedText(Flux, fluxText), DarkGrey);
    label(20, 35, QStringLiteral("time = ") + worked::typedText(ChangeTime, timeText), DarkMagenta);
    label(20, 50, QStringLiteral("turns = ") + decimalText(Turns), DarkGreen);
    label(20, 65, QStringLiteral("Coil resistance = ") + worked::typedText(CoilResistance, resistanceText), DarkRed);

    // No time for the change gives no rate that can be worked out.
    const WorkedResult rate = quotientResult(Flux, ChangeTime);
    const WorkedResult emf = rate ? productResult(Turns, *rate) : failedWith(rate);
    const WorkedResult current =
        emf ? quotientResult(*emf, double(CoilResistance) + MeterResistance) : failedWith(emf);
    assignResult(Current, current);
    // Numbers first: each row through the one step that prints its figures,
    // from the typed decimals, in its unit.  Lenz's law: the EMF is
    // -N x dflux/dt, and the meter reads that EMF over the circuit's
    // resistance, so the current carries the EMF's sign.
    const worked::Format perSecond = [](double r) { return fluxText(r) + QStringLiteral("/sec"); };
    const double fluxValue = worked::typedValue(Flux);
    const double timeValue = worked::typedValue(ChangeTime);
    const double turnsValue = worked::typedValue(Turns);
    const double resistanceValue = worked::typedValue(CoilResistance);
    const double rateValue = fluxValue / timeValue;
    const double emfValue = -turnsValue * rateValue;
    const worked::StepTexts rateRow
        = worked::step({worked::typed(fluxValue), worked::typed(timeValue)}, [](const double* o) { return o[0] / o[1]; },
                       rateValue, perSecond);
    const worked::StepTexts emfRow
        = worked::step({worked::typed(turnsValue), rateValue}, [](const double* o) { return -o[0] * o[1]; }, emfValue,
                       voltageText);
    const worked::StepTexts currentRow = worked::step(
        {emfValue, worked::typed(resistanceValue)}, [](const double* o) { return o[0] / (o[1] + MeterResistance); },
        emfValue / (resistanceValue + MeterResistance), currentText);
    const QString rateText = rate ? rateRow.result : rate.failure;
    const QString emfText = emf ? emfRow.result : emf.failure;
    const QString currentValue = current ? currentRow.result : current.failure;

    // The printed numerator loses its blanks, so the flux symbol follows the
    // fraction, and the value stands 10 units right of its stroke.
    const int16_t rateEnd = fraction(200, 10, QStringLiteral("Average rate of flux change"), DarkCyan, true,
                                     QStringLiteral("d   "), QStringLiteral("dt"));
    const auto rateSymbol = static_cast<int16_t>(rateEnd + 5);
    DrawFluxSymbol(rateSymbol, 9, DarkCyan);
    label(static_cast<int16_t>(rateSymbol + 10), 10, QStringLiteral(" = ") + rateText, DarkCyan);
    label(470, 300, QStringLiteral("d = change"), DarkGrey);
    label(200, 30, QStringLiteral("EMF across coil = -No.turns ") + Times + QStringLiteral(" rate of flux change = ")
                       + emfText,
          DarkYellow);
    fraction(380, 80, QStringLiteral("I"), DarkBlue, true, QStringLiteral("EMF across coil"),
             QStringLiteral("Coil + meter resistance"));
    label(389, 105, QStringLiteral(" = ") + currentValue, DarkBlue);

    CalculationsPage page(*this, 148);
    calcFraction(10, 25, QStringLiteral("Average rate of flux change"), true, rateRow.operands[0], rateRow.operands[1],
                 QStringLiteral(" = ") + rateText);
    calcText(10, 50, QStringLiteral("EMF across coil = -") + emfRow.operands[0] + QStringLiteral(" ") + Times
                         + QStringLiteral(" ") + (rate ? emfRow.operands[1] : rate.failure)
                         + QStringLiteral(" = ") + emfText);
    // The EMF is carried with its sign, so the quotient gives the signed current.
    calcFraction(10, 75, QStringLiteral("I"), true, emf ? currentRow.operands[0] : emf.failure,
                 currentRow.operands[1] + QStringLiteral(" + 5"),
                 QStringLiteral(" = ") + currentValue);
}

// ---- Sub-topic 8: induction by an electro-magnet ----------------------------------------

// The name of the primary current's change stands over the supply's +
// terminal and its arrow, clear of the larger terminal sign.
constexpr int16_t ChangeLabelY = 130;

void ElectroMagnetism::DrawElectroMagneticInduction()
{
    setCaption(subTopicCaption());
    DrawCurrentChangeCurves();
    drawCoilFormer();
    DrawLine(0, 210, 120, 0, 165, 30, LightGrey, QStringLiteral("BF"));
    drawSecondaryCircuit();
    for (int k = 1; k <= 16; ++k)
        DrawLine(Width2, static_cast<double>(200 + 10 * k), 165, 0, 12, -60, DarkCyan);
    DrawCommands(372, 104.4, QStringLiteral("c3 d90 l290 bu30 r126"));
    label(80, 145, QStringLiteral("+"), Black, false, 12);
    label(80, 195, QStringLiteral("-"), Black, false, 12);
    for (int i = 222; i <= 372; i += 10) {
        DrawCircle(0, static_cast<double>(i), 95, 5, DarkBlue);
        DrawCircle(0, static_cast<double>(i - 12), 175, 5, DarkBlue);
        turnEndSign(static_cast<double>(i), 95, false, DarkBlue);
        turnEndSign(static_cast<double>(i - 12), 175, true, DarkBlue);
    }
    label(380, 150, QStringLiteral("N"), Blue, true);
    label(190, 150, QStringLiteral("S"), Red, true);

    drawSecondaryCoil();
    label(145, 304, QStringLiteral("Galvanometer"), Black);

    const bool rising = SwitchOn == 0;
    const int32_t primary = rising ? DarkBlue : DarkGreen;
    if (rising) {
        label(430, 120, QStringLiteral("Changing magnetic field"), Black);
        label(430, 130, QStringLiteral("expanding across the"), Black);
        label(430, 140, QStringLiteral("secondary coil."), Black);
        label(90, ChangeLabelY, QStringLiteral("Increasing current."), DarkBlue);
        setTriggerCaption(0, QStringLiteral("Reduce Current"));
    } else {
        label(90, ChangeLabelY, QStringLiteral("Reducing current."), DarkGreen);
        label(430, 120, QStringLiteral("Changing magnetic field"), Black);
        label(430, 130, QStringLiteral("collapsing across the"), Black);
        label(430, 140, QStringLiteral("secondary coil."), Black);
        setTriggerCaption(0, QStringLiteral("Increase Current"));
    }
    DrawLine(0, 100, 155, 0, 70, 0, primary);
    DrawArrowRight(170, 155, primary, 8);
    DrawLine(0, 100, 205, 0, 70, 0, primary);
    DrawArrowLeft(100, 205, primary, 8);
    drawInducedMarks(rising);
    DrawGalvanometer(rising ? NeedleA : NeedleB);
}

// ---- Sub-topic 9: self induction ----------------------------------------------------------

void ElectroMagnetism::DrawSelfInduction()
{
    setCaption(subTopicCaption());
    DrawCommands(50, 150, QStringLiteral("c0 r70 m+20,50 br110 bu100 m+20,50 r70"));
    DrawDot(50, 150, DarkCyan);
    DrawDot(340, 150, DarkCyan);

    const int turns[] = {150, 175, 200, 225, 250};
    for (int i : turns)
        DrawCommands(static_cast<double>(i), 100, QStringLiteral("w20 c11 m-10,+100"));
    for (int i : turns) {
        const auto x = static_cast<double>(i);
        DrawCircle(Dotted, x, 100, 28, DarkBlue);
        DrawCircle(Dotted, x - 10, 200, 28, DarkBlue);
        DrawCircle(Dotted, x, 100, 14, Red);
        DrawCircle(Dotted, x - 10, 200, 14, Red);
    }
    for (int i : turns) {
        const auto x = static_cast<double>(i);
        DrawFilledCircle(0, x, 100, 5, Black, Cyan);
        turnEndSign(x, 100, false, Black);
        DrawFilledCircle(0, x - 10, 200, 5, Black, Cyan);
        turnEndSign(x - 10, 200, true, Black);
        DrawArrowLeft(static_cast<int16_t>(i - 3), 77, DarkBlue, 6);
        DrawArrowRight(static_cast<int16_t>(i + 3), 122, DarkBlue, 6);
        DrawArrowRight(static_cast<int16_t>(i - 10), 177, DarkBlue, 6);
        DrawArrowLeft(static_cast<int16_t>(i - 13), 223, DarkBlue, 6);
        DrawArrowRight(static_cast<int16_t>(i + 3), 89, Red, 5);
        DrawArrowLeft(static_cast<int16_t>(i - 13), 189, Red, 5);
    }
    label(130, 45, QStringLiteral("Induced current direction"), Red);

    const bool increasing = SwitchOn != 0;
    for (int i : turns) {
        DrawCircle(0, static_cast<double>(i), 65, 5, Red);
        DrawCircle(0, static_cast<double>(i - 10), 235, 5, Red);
        turnEndSign(static_cast<double>(i), 65, increasing, Red);
        turnEndSign(static_cast<double>(i - 10), 235, !increasing, Red);
    }
    DrawLine(0, 20, 142, 0, 60, 0, DarkBlue);
    DrawArrowRight(80, 142, DarkBlue, 8);
    if (increasing) {
        setTriggerCaption(0, QStringLiteral("Decrease Current"));
        plotDecay(375, DarkBlue, [](double decay) { return 250 + 50 * decay; });
        DrawCommands(370, 240, QStringLiteral("c0 d70 r100"));
        label(-20, 124, QStringLiteral("Increasing main current"), DarkBlue);
        DrawLine(0, 60, 160, 0, 60, 0, Red);
        DrawArrowLeft(60, 161, Red, 8);
        label(-20, 165, QStringLiteral("Opposing induced"), Red);
        label(25, 175, QStringLiteral("current"), Red);
        label(20, 250, QStringLiteral("Each winding has a magnetic field which"), DarkYellow);
        label(20, 260, QStringLiteral("which cuts the other windings, inducing a current"), DarkYellow);
        label(20, 270, QStringLiteral("in opposition to the main one. This slows current"), DarkYellow);
        label(20, 280, QStringLiteral("growth producing the exponential waveform."), DarkYellow);
    } else {
        setTriggerCaption(0, QStringLiteral("Increase Current"));
        plotDecay(375, DarkBlue, [](double decay) { return 300 - 60 * decay; });
        DrawCommands(370, 240, QStringLiteral("c0 d70 r100"));
        label(-20, 124, QStringLiteral("Reducing main current"), DarkBlue);
        DrawLine(0, 20, 160, 0, 60, 0, Red);
        DrawArrowRight(80, 160, Red, 8);
        label(-20, 165, QStringLiteral("Aiding induced"), Red);
        label(45, 175, QStringLiteral("current"), Red);
        label(60, 250, QStringLiteral("Reducing the previous main current causes"), DarkYellow);
        label(60, 260, QStringLiteral("the induced current to reverse which tries"), DarkYellow);
        label(60, 270, QStringLiteral("to prevent a fall in the main current."), DarkYellow);
    }

    const QString turnsText = decimalText(Turns);
    label(320, 20, QStringLiteral("flux = ") + worked::typedText(Flux, fluxText), DarkGrey);
    label(320, 35, QStringLiteral("time = ") + worked::typedText(ChangeTime, timeText), DarkMagenta);
    label(320, 50, QStringLiteral("turns = ") + turnsText, DarkGreen);
    label(320, 65, QStringLiteral("Coil resistance = ") + worked::typedText(CoilResistance, resistanceText), DarkYellow);

    // The back EMF opposes the change (Lenz's law): -N x dflux/dt; the
    // current is that EMF over the coil's resistance, with its sign.
    const WorkedResult rate = quotientResult(Flux, ChangeTime);
    const WorkedResult magnitude = rate ? productResult(*rate, Turns) : failedWith(rate);
    const WorkedResult emf = magnitude ? limitResult(-*magnitude) : magnitude;
    const WorkedResult current = emf ? quotientResult(*emf, CoilResistance) : failedWith(emf);
    assignResult(Current, current);
    // Numbers first: the current through the one step that prints its
    // figures, from the typed decimals, in its unit.
    // The EMF is restated as the number the current is worked from, so that
    // the picture's I = EMF / Coil resistance gives its printed current.
    const double backEmf = -(worked::typedValue(Flux) / worked::typedValue(ChangeTime)) * worked::typedValue(Turns);
    const worked::StepTexts currentRow = worked::step(
        {backEmf, worked::typed(worked::typedValue(CoilResistance))}, [](const double* o) { return o[0] / o[1]; },
        backEmf / worked::typedValue(CoilResistance), currentText);
    worked::StepOptions emfOptions(voltageText, worked::ResultForm::Restated);
    if (current)
        emfOptions.carriedNumber = currentRow.operands[0];
    const worked::StepTexts emfRow = worked::step(
        {worked::typed(worked::typedValue(Turns)), worked::typed(worked::typedValue(Flux)),
         worked::typed(worked::typedValue(ChangeTime))},
        [](const double* o) { return -o[0] * (o[1] / o[2]); }, backEmf, emfOptions);
    const QString emfTail = emf ? emfRow.tail() : QStringLiteral(" = ") + emf.failure;
    const QString currentValue = current ? currentRow.result : current.failure;

    // The flux symbol follows the d, the value 10 units right of its stroke.
    const int16_t emfEnd = fraction(320, 90, QStringLiteral("EMF across coil = -N ") + Times, DarkRed, false,
                                    QStringLiteral("d "), QStringLiteral("dt"));
    const auto emfSymbol = static_cast<int16_t>(emfEnd + 5);
    DrawFluxSymbol(emfSymbol, 88, DarkRed);
    // A long EMF prints smaller rather than leave the picture.
    const auto emfX = static_cast<int16_t>(emfSymbol + 10);
    const auto pictureEnd = static_cast<int16_t>(
        CurrentPicture ? static_cast<int>(CurrentPicture->scaleWidth()) - TextOffsetX - 4 : 600);
    label(emfX, 90, emfTail, DarkRed, false, FitSizeBefore(emfX, {emfTail}, pictureEnd, TextSize, false, 6));
    const int16_t currentEnd = fraction(320, 120, QStringLiteral("I"), DarkBlue, true,
                                        QStringLiteral("EMF across coil"), QStringLiteral("Coil resistance"));
    label(std::max<int16_t>(440, static_cast<int16_t>(currentEnd + 10)), 120, QStringLiteral(" = ") + currentValue,
          DarkBlue);

    CalculationsPage page(*this, 148);
    calcFraction(10, 25, QStringLiteral("EMF across coil = -") + emfRow.operands[0] + QStringLiteral("  ") + Times,
                 false, emfRow.operands[1], emfRow.operands[2], emfTail);
    calcFraction(10, 55, QStringLiteral("I"), true, emf ? currentRow.operands[0] : emf.failure, currentRow.operands[1],
                 QStringLiteral(" = ") + currentValue);
}
