#include "topics/electrical/Inductance.h"
#include "topics/electrical/TimeConstants.h"

#include "library/WorkedStep.h"

#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"
#include "library/WorkedRows.h"
#include "library/WorkedText.h"
#include "platform/CommandButton.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace worked;

namespace {

constexpr int FirstPageHeight = 148;  // sub-topics 0 to 2
constexpr int WaveformPageHeight = 167; // sub-topics 3 and 4
// The coils of sub-topics 3 and 4 bulge towards the current marker, their
// labels stand clear of it on the right.
constexpr int16_t LabelsRight = 0;
// The leakage resistor of the time-constant figure; its body spans 8 either
// side of its lead, and the coil's value beside it ends short of the body.
constexpr int16_t LeakageResistorX = 350;
constexpr int16_t LeakageValueEnd = LeakageResistorX - 8 - 3;
// The waveforms' figure: R2 stands right of the coil, and the coil's value
// ends short of R2's body.
constexpr int16_t WaveformR2X = 258;
constexpr int16_t WaveformCoilValueEnd = WaveformR2X - 8 - 3;

const QString Times = QStringLiteral(" \u00D7 ");
const QString Divide = QStringLiteral(" \u00F7 ");
const QString Squared = QStringLiteral("\u00B2");

// "name = L / R = number = time" on the calculations page: the L,R time
// constant worked from the typed values.
void calcTimeConstant(Int16 y, const QString& name, double henries, double ohms, const WorkedResult& timeConstant)
{
    const StepTexts s = step({typed(henries), typed(ohms)}, [](const double* a) { return a[0] / a[1]; }, timeConstant,
                             {timeText, ResultForm::Restated});
    calcFraction(10, y, name, true, s.operands[0], s.operands[1], s.tail());
}

// The transient curves are runs of single points for x from 0 to 1.6 in
// single-precision steps of 0.01 (161 points), with the decay term 10^-x.
template <class Point>
void forEachSample(Point point)
{
    double x = 0;
    do {
        point(x, std::pow(10.0, -static_cast<double>(x)));
        x += 0.01;
    } while (x <= 1.6);
}

// A point set straight on the current picture in a palette colour, at a
// drawing x and a y already scaled.
void setPoint(double x, double scaledY, int32_t colour)
{
    const auto ink = paletteColour(colour);
    if (CurrentPicture && ink)
        CurrentPicture->pset(QPointF(x + TextOffsetX, scaledY), *ink);
}

// The height of a transient point: 26 times the value rounded to a single.
double curveHeight(double value)
{
    const double single = InSingleRange(value);
    return (25 * single + single) * TextScaleY;
}

// " = " the plain number " = " the formatted value of a result's size: the
// worked line takes the larger current first, so it works out the size.
// The ratio as its number text reads back into a single (a negative number
// text is in parentheses), as a short text.
QString ratioText(double ratio)
{
    QString text = numberText(ratio);
    if (text.startsWith(u'(')) {
        text.remove(u'(');
        text.remove(u')');
    }
    return ShortText(InSingleRange(LeadingNumber(text)));
}

} // namespace

// ---- Figures shared with the action button ------------------------------------------

void Inductance::DrawFieldCoil()
{
    PictureBox* const picture = CurrentPicture;
    if (!picture)
        return;
    const double arcRight[2] = {(1.5 * std::numbers::pi), (std::numbers::pi / 2)};
    const double arcLeft[2] = {(std::numbers::pi / 2), (1.5 * std::numbers::pi)};
    // The arcs are chained: each is centred at an offset from the current
    // position and leaves its centre as the next one.  The chains start at
    // (200, 80) and (180, 0), moved to without leaving a mark.
    picture->setCurrentPoint(QPointF(200 + TextOffsetX, 80 * TextScaleY));
    DrawCircle(-8, 0, 0, 29, Black, arcRight[0], arcRight[1]);
    for (int turn = 0; turn < 3; ++turn)
        DrawCircle(-8, 0, 30, 29, Black, arcRight[0], arcRight[1]);
    picture->setCurrentPoint(QPointF(180 + TextOffsetX, 0));
    DrawCircle(-8, 0, 95, 10, Black, arcLeft[0], arcLeft[1]);
    for (int turn = 0; turn < 2; ++turn)
        DrawCircle(-8, 0, 30, 10, Black, arcLeft[0], arcLeft[1]);
    for (int rung = 0; rung < 6; ++rung)
        DrawLine(12, 180, 87 + 15 * rung + rung % 2, 0, 20, 0, Black);
}

void Inductance::DrawCurrentCycleCurves()
{
    PictureBox* const picture = CurrentPicture;
    if (!picture)
        return;
    const bool building = SwitchS1Closed != 0;
    const int32_t buildColour = building ? Blue : LightGrey;
    const int32_t decayColour = building ? LightGrey : DarkGreen;
    DrawLine(0, 380, 185, 0, 150, 0, Black);
    DrawLine(0, 380, 85, 0, 0, 100, Black);
    labelOnce(365, 85, QStringLiteral("+"), Black, true, 10);
    picture->setLineWidth(2);
    forEachSample([&](double x, double d) {
        setPoint(400 + 50 * x, (100.0 * InSingleRange(2.5 - (1 - d)) - 75) * TextScaleY, buildColour);
    });
    forEachSample([&](double x, double d) {
        setPoint(480 + 50 * x, (100.0 * InSingleRange(2.5 - (d + 1)) + 32) * TextScaleY, decayColour);
    });
    picture->setLineWidth(1);
}

void Inductance::DrawTransientStep(int16_t closed, int16_t x0)
{
    if (closed != 0) {
        DrawCommands(x0, 150, QStringLiteral("C5 D25"));
        forEachSample([&](double x, double d) {
            setPoint(x0 + 30 * x, curveHeight(7.75 - (d + 1)), DarkMagenta);
            setPoint(x0 + 30 * x, curveHeight(9 - (1 - d)), DarkGreen);
        });
    } else {
        DrawCommands(x0, 175, QStringLiteral("C5 D25"));
        forEachSample([&](double x, double d) {
            setPoint(x0 + 30 * x, curveHeight(10 - (d + 1)), DarkGreen);
            setPoint(x0 + 30 * x, curveHeight(7.75 - (1 - d)), DarkMagenta);
        });
    }
}

void Inductance::drawWaveformSwitches()
{
    if (SwitchS1Closed == 0) {
        DrawLine(0, 163, 45, 0, 0, 90, White);
        DrawArrowDown(163, 135, White, 8);
        DrawLine(0, 163, 135, 0, 0, -40, DarkGreen);
        DrawArrowUp(163, 95, DarkGreen, 8);
    } else {
        DrawLine(0, 163, 135, 0, 0, -40, White);
        DrawArrowUp(163, 95, White, 8);
        DrawLine(0, 163, 45, 0, 0, 90, DarkGreen);
        DrawArrowDown(163, 135, DarkGreen, 8);
    }
    DrawPushSwitch(120, 25, SwitchS1Closed, QStringLiteral("S1"));
    // S2's name stands right of its button as the switch places it, and
    // further right of a long R1 value printed beside the resistor under it.
    DrawPushSwitch(210, 75, SwitchS1Closed == 0 ? -1 : 0, QString());
    const int r1ValueEnd = 180 + 11 + WidestText({typedText(ResistorR1, resistanceText)}, 7, false);
    labelOnce(std::max(235, r1ValueEnd + 3), 70, QStringLiteral("S2"), DarkRed, false, 7);
}

void Inductance::drawWaveformCharts()
{
    DrawCommands(50, 150, QStringLiteral("C0 D50 U25 R300"));
    labelOnce(360, 170, QStringLiteral("VL"), DarkMagenta, true);
    DrawCommands(50, 210, QStringLiteral("C0 D50 U25 R300"));
    labelOnce(360, 230, QStringLiteral("IL"), DarkGreen, true);
    labelOnce(40, 150, QStringLiteral("+"), DarkGrey);
    labelOnce(40, 190, QStringLiteral("-"), DarkGrey);
    labelOnce(40, 210, QStringLiteral("+"), DarkGrey);
    labelOnce(40, 250, QStringLiteral("-"), DarkGrey);
    DrawLine(2, 50, 168, 0, 300, 0, DarkRed);
    DrawLine(2, 50, 219, 0, 300, 0, DarkRed);
    labelOnce(350, 158, QStringLiteral("1 Time Constant."), DarkRed);
    labelOnce(350, 209, QStringLiteral("1 Time Constant."), DarkRed);
    // The title stands inside the current chart: drawn with the charts, a
    // wipe of the charts never leaves it erased.
    labelOnce(110, 250, QStringLiteral("Inductance Wave forms and Time Constant."), DarkRed, true);
}

void Inductance::DrawLeakageCycle(int16_t& p, const QString& resistorText)
{
    DrawCommands(p, 130, QStringLiteral("C12 D25"));
    const int16_t build = p;
    forEachSample([&](double x, double d) {
        setPoint(build + 30 * x, curveHeight(7 - (d + 1)), Red);
        setPoint(build + 30 * x, curveHeight(8.3 - (1 - d)), DarkGreen);
    });
    DrawLine(2, 285, 88, 0, 65, 0, Black);
    DrawLine(2, 285, 142, 0, 65, 0, Black);
    DrawResistorVertical(LeakageResistorX, 88, QString(), DarkGrey, 0.0);
    label(250, 150, QStringLiteral("Leakage path. R = ") + resistorText, DarkGrey);
    DrawCommands(p + 50, 155, QStringLiteral("C12 D25"));
    p = static_cast<int16_t>(p + 50);
    const int16_t decay = p;
    forEachSample([&](double x, double d) {
        setPoint(decay + 30 * x, curveHeight(9.3 - (d + 1)), DarkGreen);
        setPoint(decay + 30 * x, curveHeight(7 - (1 - d)), Red);
    });
}

// ---- Sub-topic 0: storing energy in an inductor ---------------------------------------

void Inductance::DrawStoringEnergy()
{
    Trigger.ifPresent(0, [](CommandButton* button) { button->setCaption(QStringLiteral("Build Current")); });
    DrawFieldCoil();
    DrawBattery(50, 95, 5, -1);
    DrawCommands(50, 95, QStringLiteral("C0 U38 R50 BR50 R85 BR30 R47 D42 BD39 D55 L177 BL30 L55 U45"));
    DrawResistor(93, 57, QStringLiteral("1"), Blue, 0);
    DrawResistorVertical(312, 90, QStringLiteral("2"), DarkGreen, typedText(ResistorR2, resistanceText));
    DrawPushSwitch(105, 178, SwitchS1Closed, QStringLiteral("S1"));
    DrawPushSwitch(237, 42, SwitchS1Closed == 0 ? -1 : 0, QStringLiteral("S2"));

    const WorkedResult current = quotientResult(SupplyVoltage, ResistorR2);
    assignResult(CurrentI2, current);
    // The back EMF: V / R2 / t x L, left to right.
    WorkedResult backEmf = current;
    if (backEmf)
        backEmf = quotientResult(*backEmf, TimeT);
    if (backEmf)
        backEmf = productResult(*backEmf, InductorL);
    const QString emfText = backEmf ? QStringLiteral("-") + TrimBlanks(voltageText(*backEmf)) : backEmf.failure;
    // The column of values moves left together as far as its widest row
    // needs to end inside the picture.
    const QStringList column = {QStringLiteral("Applied V = ") + typedText(SupplyVoltage, voltageText),
                                QStringLiteral("L = ") + typedText(InductorL, inductanceText),
                                QStringLiteral("R2 = ") + typedText(ResistorR2, resistanceText),
                                QStringLiteral("I2 = ") + resultText(current, currentText),
                                QStringLiteral("Switch time = ") + typedText(TimeT, timeText),
                                QStringLiteral("Back EMF. = ") + emfText};
    const int16_t columnX = FitRightEdge(500, WidestText(column, TextSize, true));
    label(columnX, 215, column[0], DarkRed, true);
    label(columnX, 230, column[1], Red, true);
    label(columnX, 245, column[2], DarkGreen, true);
    label(columnX, 260, column[3], DarkGreen, true);
    label(columnX, 275, column[4], DarkYellow, true);
    label(columnX, 290, column[5], DarkMagenta, true);
    DrawSmallDot(204, 57, Black);
    DrawSmallDot(202, 193, Black);
    fraction(50, 280, QStringLiteral("Back EMF. = -L") + Times, DarkMagenta, false,
             QStringLiteral("V") + Divide + QStringLiteral("R2"), QStringLiteral("t"), true);

    const CalculationsPage page(*this, FirstPageHeight);
    const StepTexts emfStep
        = step({typed(InductorL), typed(SupplyVoltage), typed(ResistorR2), typed(TimeT)},
               [](const double* a) { return a[0] * (a[1] / a[2]) / a[3]; }, backEmf, voltageText);
    calcFraction(10, 25, QStringLiteral("Back EMF = -") + emfStep.operands[0] + Times, false,
                 emfStep.operands[1] + Divide + emfStep.operands[2], emfStep.operands[3],
                 (backEmf ? QStringLiteral("= -") : QStringLiteral("= ")) + emfStep.result);
}

// ---- Sub-topic 1: the voltage induced by a change of current ---------------------------

void Inductance::DrawInducedVoltage()
{
    DrawLine(0, 120, 90, 0, 150, 0, DarkBlue);
    DrawArrowRight(270, 90, DarkBlue, 8);
    DrawInductorCoil(150, 80, QString(), DarkRed, 0);
    label(100, 100, QStringLiteral("Current I represents difference"), DarkBlue);
    label(100, 115, QStringLiteral("or change between I1 and I2."), DarkBlue);

    // E = (I1 - I2) / t x L, and the check L = E / ((I1 - I2) / t).  Equal
    // currents induce nothing and leave the check without a rate to divide by.
    const double change = static_cast<double>(CurrentI1) - CurrentI2;
    const WorkedResult rate = quotientResult(change, TimeT);
    const WorkedResult induced = rate ? productResult(*rate, InductorL) : failedWith(rate);
    const WorkedResult check = induced ? quotientResult(*induced, change / TimeT) : failedWith(induced);

    // The column of values moves left together as far as its widest row
    // needs to end inside the picture.
    const QString column[5] = {QStringLiteral("L = ") + typedText(InductorL, inductanceText),
                               QStringLiteral("I1 = ") + typedText(CurrentI1, currentText),
                               QStringLiteral("I2 = ") + typedText(CurrentI2, currentText),
                               QStringLiteral("t = ") + typedText(TimeT, timeText),
                               QStringLiteral("Induced Voltage = ")
                                   + resultText(induced, [](double e) { return voltageText(std::abs(e)); })};
    const int16_t columnX
        = FitRightEdge(500, WidestText({column[0], column[1], column[2], column[3], column[4]}, TextSize, true));
    label(columnX, 50, column[0], Red, true);
    label(columnX, 70, column[1], DarkGreen, true);
    label(columnX, 90, column[2], DarkYellow, true);
    label(columnX, 110, column[3], DarkBlue, true);
    label(columnX, 130, column[4], DarkMagenta, true);
    label(50, 210, QStringLiteral("The unit of Inductance is the Henry, symbol L"), DarkRed, true);

    const bool firstLarger = CurrentI1 >= CurrentI2;
    const QString difference = firstLarger ? QStringLiteral("I1 - I2") : QStringLiteral("I2 - I1");
    fraction(50, 240, QStringLiteral("E(volts) = L") + Times, DarkMagenta, false, difference, QStringLiteral("t"),
             true);
    label(50, 265, QStringLiteral("Check."), Black, true);
    fraction(50, 285, QStringLiteral("L = E(volts)") + Divide, DarkGrey, false, difference, QStringLiteral("t"),
             true);

    // The larger current first, so the rows work out the size of E; the
    // check divides E as the first row prints it.
    // E is worked from the decimals as typed: the singles' difference
    // (0.07 - 0.068 as 0.00199997) is not the difference a student works.
    const double larger = typedValue(firstLarger ? CurrentI1 : CurrentI2);
    const double smaller = typedValue(firstLarger ? CurrentI2 : CurrentI1);
    const double trueSize = typedValue(InductorL) * (larger - smaller) / typedValue(TimeT);
    const WorkedResult size = induced ? singleResult(trueSize) : induced;
    const Work emf = [](const double* a) { return a[0] * (a[1] - a[2]) / a[3]; };
    const StepTexts first = step({typedTrue(InductorL), typed(larger), typed(smaller), typedTrue(TimeT)}, emf, size,
                                 {voltageText, ResultForm::Restated});
    const CalculationsPage page(*this, FirstPageHeight);
    calcFraction(10, 25, QStringLiteral("E(volts) = ") + first.operands[0] + Times, false,
                 first.operands[1] + QStringLiteral(" - ") + first.operands[2], first.operands[3], first.tail());
    // The check prints E with the figures that give L back.
    // An E that could not be worked out prints its word.
    const Operand carried = induced ? Operand(first.trueResult) : Operand(induced);
    const StepTexts checkStep = step({carried, typed(larger), typed(smaller), typed(TimeT)},
                                     [](const double* a) { return a[0] / ((a[1] - a[2]) / a[3]); }, check,
                                     {inductanceText, ResultForm::Restated});
    calcFraction(10, 60, QStringLiteral("L = ") + checkStep.operands[0] + Divide, false,
                 checkStep.operands[1] + QStringLiteral(" - ") + checkStep.operands[2], checkStep.operands[3],
                 checkStep.tail());
}

// ---- Sub-topic 2: the energy an inductor stores ----------------------------------------

void Inductance::DrawInductiveEnergy()
{
    const double current = CurrentI1;
    DrawInductorCoil(150, 100, QString(), Blue, 0);
    for (const double radius : {30.0, 50.0, 70.0, 90.0})
        DrawCircle(2, 190, 100, radius, DarkYellow, 0, 0, 2.0);
    DrawLine(0, 120, 105, 0, 150, 0, DarkBlue);
    DrawArrowRight(270, 105, DarkBlue, 8);
    label(245, 92, QStringLiteral("I"), DarkBlue, true);

    // W = I² x L / 2; the average power releases it over the time t.
    const double squared = static_cast<double>(current) * current;
    const WorkedResult energy = singleResult(squared * (static_cast<double>(InductorL) * 0.5));
    const WorkedResult power = TimeT == 0 ? WorkedResult{std::nullopt, undefinedText()}
                                          : singleResult(squared * InductorL / TimeT * 0.5);
    // The column of values prints a size or two smaller, all alike, where a
    // long value would run past the picture's edge.
    const QStringList column = {QStringLiteral("L = ") + typedText(InductorL, inductanceText),
                                QStringLiteral("I = ") + typedText(current, currentText),
                                QStringLiteral("t = ") + typedText(TimeT, timeText),
                                QStringLiteral("Energy Stored = ") + resultText(energy, energyText),
                                QStringLiteral("Average power = ") + resultText(power, powerText)};
    const int16_t columnSize = FitSizeCode(500, column, 8, true, 6);
    label(500, 40, column[0], Red, true, columnSize);
    label(500, 60, column[1], DarkBlue, true, columnSize);
    label(500, 80, column[2], DarkMagenta, true, columnSize);
    label(500, 120, column[3], DarkYellow, true, columnSize);
    label(500, 140, column[4], DarkRed, true, columnSize);

    label(50, 240, QStringLiteral("Energy stored = .5") + Times + QStringLiteral("L") + Times + QStringLiteral("I")
                       + Squared + QStringLiteral("   Joules"),
          DarkYellow, true);
    const int16_t end = fraction(50, 275, QStringLiteral("Average power = .5") + Times, DarkRed, false,
                                 QStringLiteral("L") + Times + QStringLiteral("I") + Squared, QStringLiteral("t"), true);
    label(end + 10, 275, QStringLiteral("  Watts"), DarkRed, true);

    const CalculationsPage page(*this, FirstPageHeight);
    const StepTexts energyStep = step({typed(InductorL), typed(current)},
                                      [](const double* a) { return 0.5 * a[0] * a[1] * a[1]; }, energy, energyText);
    const StepTexts powerStep
        = step({typed(InductorL), typed(current), typed(TimeT)},
               [](const double* a) { return 0.5 * a[0] * a[1] * a[1] / a[2]; }, power, powerText);
    calcText(10, 30,
             QStringLiteral("Energy stored = .5") + Times + energyStep.operands[0] + Times + energyStep.operands[1]
                 + Squared + energyStep.tail());
    calcFraction(10, 60, QStringLiteral("Average power = .5") + Times, false,
                 powerStep.operands[0] + Times + powerStep.operands[1] + Squared, powerStep.operands[2],
                 powerStep.tail());
}

// ---- Sub-topic 3: stepped waveforms of an RL circuit ------------------------------------

void Inductance::DrawInductiveWaveforms()
{
    if (redrawAnswersAction()) {
        Trigger_Click(0);
    } else {
        // Laid out again: the switches and the steps drawn so far, as they stand.
        drawWaveformSwitches();
        int16_t x = 50;
        for (const int16_t closed : m_chartSteps) {
            DrawTransientStep(closed, x);
            x = static_cast<int16_t>(x + 50);
        }
        drawWaveformCharts();
    }
    DrawCommands(80, 75, QStringLiteral("c0 u35 r38 br30 r31"));
    DrawBattery(80, 73, 3, -1);
    DrawCommands(180, 90, QStringLiteral("C0 R30 BR28 R20 BD56 L178 u42"));
    DrawCommands(50, 150, QStringLiteral("C0 D50 U25 R300"));
    label(143, 110, QStringLiteral("IL"), DarkGreen);

    const double volts = SupplyVoltage;
    const double ohms = ResistorR1;
    const WorkedResult current = quotientResult(volts, ohms);
    const WorkedResult timeConstant = quotientResult(InductorL, ohms);
    assignResult(TimeT, timeConstant);
    // After one time constant: e^-1 of the voltage and 1 - e^-1 of the
    // current, as the capacitor's waveforms work them.
    using timeconstant::LeftAtOneT;
    using timeconstant::RisenAtOneT;
    const WorkedResult voltsAfter = productResult(volts, LeftAtOneT);
    const WorkedResult currentAfter = current ? productResult(*current, RisenAtOneT) : failedWith(current);
    // The current's share worked from V and R as typed: a quotient carried
    // rounded would need a dozen figures where its share falls on a half.
    const StepTexts after
        = step({typedTrue(volts), typedTrue(ohms), timeconstant::risenAtOneTOperand()},
               [](const double* a) { return a[0] / a[1] * a[2]; },
               currentAfter, {currentText, ResultForm::Restated});
    const StepTexts voltsStep = step({typedTrue(volts), timeconstant::leftAtOneTOperand()},
                                     [](const double* a) { return a[0] * a[1]; },
                                     voltsAfter, {voltageText, ResultForm::Restated});
    // The value column moves left together as far as its widest row needs
    // to end inside the picture.
    const QString column[7] = {
        QStringLiteral("Applied V = ") + typedText(volts, voltageText),
        QStringLiteral("L = ") + typedText(InductorL, inductanceText),
        QStringLiteral("R1 and R2 = ") + typedText(ohms, resistanceText),
        QStringLiteral("IL = ") + resultText(current, currentText),
        QStringLiteral("L,R Time constant ") + resultText(timeConstant, timeText),
        QStringLiteral("VL @ 1") + Times + QStringLiteral("time const = ") + resultText(voltsAfter, voltageText),
        QStringLiteral("IL @ 1") + Times + QStringLiteral("time const = ") + after.shown};
    const int16_t columnX = FitRightEdge(
        500, WidestText({column[0], column[1], column[2], column[3], column[4], column[5], column[6]}, TextSize, true));
    label(columnX, 20, column[0], DarkBlue, true);
    DrawInductorVertical(180, 90, LabelsRight, QString(), 3, Red, typedText(InductorL, inductanceText),
                         WaveformCoilValueEnd);
    label(columnX, 35, column[1], Red, true);
    DrawResistorVertical(180, 40, QStringLiteral("1"), DarkYellow, typedText(ohms, resistanceText));
    DrawResistorVertical(WaveformR2X, 90, QStringLiteral("2"), DarkYellow, typedText(ohms, resistanceText));
    label(columnX, 50, column[2], DarkYellow, true);
    label(columnX, 65, column[3], DarkMagenta, true);
    label(columnX, 80, column[4], Blue, true);
    DrawSmallDot(180, 90, Black);
    label(columnX, 95, column[5], DarkMagenta, true);
    label(columnX, 110, column[6], DarkGreen, true);

    fraction(50, 285, QStringLiteral("L,R Time constant tc"), Blue, true, QStringLiteral("L"), QStringLiteral("R"),
             true);
    // e^-1 and 1 - e^-1 with the figures the page's rows print them with:
    // one form of each constant on picture and page.
    label(350, 280, QStringLiteral("VL @ 1") + Times + QStringLiteral("time constant = VL") + Times + voltsStep.operands[1],
          DarkMagenta, true);
    label(350, 300, QStringLiteral("IL @ 1") + Times + QStringLiteral("time constant = IL") + Times + after.operands[2],
          DarkGreen, true);

    const CalculationsPage page(*this, WaveformPageHeight);
    calcTimeConstant(30, QStringLiteral("L,R Time constant tc"), InductorL, ohms, timeConstant);
    // Both rows print a size or two smaller where many-figure values would
    // run past the page.
    calcTextInside(10, 60,
                   QStringLiteral("VL @ 1") + Times + QStringLiteral("time constant = ") + voltsStep.operands[0] + Times
                       + voltsStep.operands[1] + voltsStep.tail());
    const QString currentWorking =
        current ? after.operands[0] + Divide + after.operands[1] + Times + after.operands[2] : QString();
    calcTextInside(10, 90,
                   QStringLiteral("IL @ 1") + Times + QStringLiteral("time constant = ") + currentWorking
                       + after.tail());
}

// ---- Sub-topic 4: the RL time constant ----------------------------------------------------

void Inductance::DrawRlTimeConstant()
{
    DrawCommands(180, 75, QStringLiteral("c0 u35 r38 br30 r32 bd102 l100 u38"));
    DrawBattery(180, 73, 3, -1);
    DrawPushSwitch(220, 25, -1, QStringLiteral("S1"));

    const double volts = SupplyVoltage;
    const double ohms = ResistorR1;
    DrawResistorVertical(280, 40, QStringLiteral("1"), DarkRed, typedText(ohms, resistanceText));
    DrawInductorVertical(280, 86, LabelsRight, QString(), 3, Red, typedText(InductorL, inductanceText), LeakageValueEnd);

    const WorkedResult current = quotientResult(volts, ohms);
    const WorkedResult timeConstant = quotientResult(InductorL, ohms);
    const WorkedResult steadyTime = timeConstant ? productResult(*timeConstant, 5) : failedWith(timeConstant);
    const WorkedResult voltsAfter = productResult(volts, timeconstant::LeftAtOneT);
    const WorkedResult currentAfter = current ? productResult(*current, timeconstant::RisenAtOneT) : failedWith(current);
    // The values' column at x 500, typed values with every figure typed;
    // long values print the whole column a size or two smaller rather than
    // lose their units at the picture's edge.
    struct Row {
        int16_t x;
        int16_t y;
        QString text;
        int32_t colour;
    };
    const Row rows[] = {
        {500, 10, QStringLiteral("Applied V = ") + typedText(volts, voltageText), Black},
        {500, 25, QStringLiteral("R1 = ") + typedText(ohms, resistanceText), DarkRed},
        {500, 40, QStringLiteral("L = ") + typedText(InductorL, inductanceText), DarkMagenta},
        {500, 55, QStringLiteral("IL = ") + resultText(current, currentText), Red},
        {500, 70, QStringLiteral("L,R Time constant ") + resultText(timeConstant, timeText), DarkYellow},
        {500, 85, QStringLiteral("To Steady State ") + resultText(steadyTime, timeText), Black},
        {500, 100, QStringLiteral("VL @ 1") + Times + QStringLiteral("t const = ") + resultText(voltsAfter, voltageText),
         DarkRed},
        {500, 115, QStringLiteral("IL @ 1") + Times + QStringLiteral("t const = ") + resultText(currentAfter, currentText),
         Red},
        {500, 130, QStringLiteral("Steady State Current IL"), DarkGreen},
        {495, 145, QStringLiteral("= ") + resultText(current, currentText), DarkGreen},
    };
    QStringList texts;
    for (const Row& row : rows)
        texts << row.text;
    const int16_t size = FitSizeCode(500, texts, TextSize, true, 5, 4);
    for (const Row& row : rows)
        label(row.x, row.y, row.text, row.colour, true, size);

    // The time-constant labels end before the charts' signs, also where our
    // font runs wider than the layout's.
    const QString timeConstantText = QStringLiteral("1 Time Constant.");
    const int16_t labelX = std::clamp(106 - WidestText({timeConstantText}, 8, false), 0, 17);
    label(labelX, 138, timeConstantText, DarkYellow);
    label(labelX, 189, timeConstantText, DarkYellow);
    DrawLine(2, 120, 148, 0, 100, 0, DarkYellow);
    DrawLine(2, 120, 199, 0, 100, 0, DarkYellow);
    DrawCommands(120, 130, QStringLiteral("C8 D50 U25 R100"));
    label(230, 150, QStringLiteral("VL"), Red);
    DrawCommands(120, 190, QStringLiteral("C8 D50 U25 R100"));
    label(230, 210, QStringLiteral("IL"), DarkGreen);
    label(110, 130, QStringLiteral("+"), DarkGrey);
    label(110, 170, QStringLiteral("-"), DarkGrey);
    label(110, 190, QStringLiteral("+"), DarkGrey);
    label(110, 230, QStringLiteral("-"), DarkGrey);
    int16_t step = 120;
    DrawLeakageCycle(step, typedText(ohms, resistanceText));

    // t1 goes no further than steady state, five time constants.
    if (steadyTime && *steadyTime < TimeT)
        TimeT = *steadyTime;
    // The current rises to its steady value: IL1 = I x (1 - e^(-t1/T)).
    const WorkedResult ratio = timeConstant ? quotientResult(TimeT, *timeConstant) : failedWith(timeConstant);
    const double rise = ratio ? 1 - std::exp(-static_cast<double>(TimeT) / *timeConstant) : 0.0;
    const WorkedResult currentAtT1 = !ratio ? failedWith(ratio) : current ? singleResult(*current * rise) : failedWith(current);

    // The t1 marker: from x 120 at t1 = 0 to 170 at five time constants.
    std::optional<double> markerX;
    if (TimeT == 0)
        markerX = 120;
    else if (steadyTime && *steadyTime != 0)
        markerX = 50 / (static_cast<double>(*steadyTime) / TimeT) + 120;
    if (markerX && std::abs(*markerX) < 30000) {
        DrawLine(2, static_cast<double>(*markerX), 240, 0, 0, -50, DarkBlue);
        label(*markerX - 5, 240, QStringLiteral("t1"), DarkBlue);
    }

    fraction(460, 260, QStringLiteral("Time Constant T"), DarkYellow, true, QStringLiteral("L"), QStringLiteral("R"),
             true);
    int16_t end = label(50, 260, QStringLiteral("To find current through L when t1 = "), DarkBlue, true);
    // t1 as typed, with every figure typed, as the page's ratio divides it.
    label(end + 10, 260, typedText(TimeT, timeText), DarkBlue, true);
    end = markup(50, 278, QStringLiteral("IL = I") + Times + QStringLiteral("(1 - e sup(-t1/T)"), DarkRed, true);
    label(end + 1, 278, QStringLiteral(")"), DarkRed, true);
    end = label(50, 296, QStringLiteral("Steady State Current IL"), DarkGreen, true);
    fraction(end + 10, 296, QStringLiteral("I"), DarkGreen, true, QStringLiteral("V"), QStringLiteral("R"), true);

    const CalculationsPage page(*this, WaveformPageHeight);
    calcTimeConstant(30, QStringLiteral("Time Constant T"), InductorL, ohms, timeConstant);
    // The ratio and the steady current carry the figures the step needs to
    // give the current at t1 worked from their true values.
    QString ratioShown = ratio ? ratioText(*ratio) : ratio.failure;
    QString steadyShown = resultNumber(current);
    QString atT1Shown = resultText(currentAtT1, currentText);
    if (currentAtT1) {
        // From the decimals the values stand for, as the page prints them.
        const double trueOhms = worked::typedValue(ohms);
        const double trueCurrent = worked::typedValue(volts) / trueOhms;
        const double trueRatio = worked::typedValue(TimeT) / (worked::typedValue(InductorL) / trueOhms);
        const StepTexts rising = worked::step({trueCurrent, trueRatio}, [](const double* a) { return a[0] * (1 - std::exp(-a[1])); },
                                      trueCurrent * (1 - std::exp(-trueRatio)), currentText);
        steadyShown = rising.operands[0];
        ratioShown = rising.operands[1];
        atT1Shown = rising.result;
    }
    // The ratio prints the numbers it divides: t1 as typed, which the
    // picture's rounded time does not show.
    QString ratioRow = QStringLiteral("t1/T = ") + ratioShown;
    if (currentAtT1) {
        const double trueT = worked::typedValue(InductorL) / worked::typedValue(ohms);
        const StepTexts ratioStep = worked::step({worked::typedTrue(TimeT), Operand(trueT)},
                                                 [](const double* a) { return a[0] / a[1]; },
                                                 worked::typedValue(TimeT) / trueT);
        ratioRow = QStringLiteral("t1/T = ") + ratioStep.operands[0] + QStringLiteral(" / ") + ratioStep.operands[1]
                   + QStringLiteral(" = ") + ratioStep.result;
    }
    calcText(10, 60, ratioRow);
    end = calcMarkup(10, 90, QStringLiteral("Current @ t1 = ") + steadyShown + Times + QStringLiteral("(1 - e sup(-")
                                 + ratioShown + QStringLiteral(")"));
    calcText(end + 1, 90, QStringLiteral(") = ") + atT1Shown);
    const StepTexts steadyStep
        = worked::step({typed(volts), typed(ohms)}, [](const double* a) { return a[0] / a[1]; }, current, currentText);
    calcFraction(10, 120, QStringLiteral("Steady State Current IL"), true, steadyStep.operands[0],
                 steadyStep.operands[1], steadyStep.tail());
}
