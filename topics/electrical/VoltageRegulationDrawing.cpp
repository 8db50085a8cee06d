#include "topics/electrical/VoltageRegulation.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/TransistorSymbols.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

using namespace worked;

namespace {

constexpr int CalcboxHeight = 148;

const QString Times = QStringLiteral("\u00D7");
const QString Divide = QStringLiteral("\u00F7");

// The rippled, unstabilised DC: four saw teeth, each rising 5 over 25 units
// and falling back over 5.
const QString Ripple = QStringLiteral("c4 m+25,-5 m+5,5 m+25,-5 m+5,5 m+25,-5 m+5,5 m+25,-5 m+5,5");

// The output graph's time axis.
constexpr double OutputAxisY = 100;

// The fixed regulator needs at least this much between input and output.
constexpr double MinimumOverhead = 3;

// The adjustable regulator's reference across R1 (volts) and R1 (ohms).
constexpr double ReferenceVoltage = 1.25;
constexpr double R1 = 240;

// The regulated supply: R4 senses the load current; R6 and the adjust
// potentiometer divide the output; T3 conducts above 0.6 V across R4, which
// holds the load current at 1.2 A.
constexpr double SenseResistance = 0.5;
constexpr double DividerResistance = 10200;
constexpr double PotentiometerResistance = 10000;
constexpr double SenseLimit = 0.6;
constexpr double CurrentLimit = 1.2;
constexpr double BaseEmitterDrop = 0.6;

// A vertical voltage arrow pointing up, 2 x 29 + 15 high, its label centred.
void voltageArrow(double x, double y, int32_t colour, const QString& text)
{
    DrawVerticalDimension(x, y, 29, colour, -1, text, 0, -1);
}

} // namespace

// ---- Sub-topic 0: the fixed regulator -----------------------------------------

void VoltageRegulation::DrawFixedRegulator()
{
    DrawLine(0, 150, 140, 0, 70, 0, Black);
    DrawLine(0, 220, 120, 0, 120, 50, DarkGreen, QStringLiteral("BF"));
    DrawLine(0, 220, 120, 0, 120, 50, Black, QStringLiteral("B"));
    DrawLine(0, 340, 140, 0, 70, 0, Black);
    DrawLine(0, 280, 170, 0, 0, 50, Black);
    DrawLine(0, 150, 220, 0, 260, 0, Black);
    DrawDot(146, 140, DarkRed);
    DrawDot(146, 220, DarkRed);
    DrawDot(416, 140, Blue);
    DrawDot(416, 220, Blue);

    DrawCommands(50, 50, QStringLiteral("c0 d50 r140 "));
    label(70, 105, QStringLiteral("Unstabilised DC"), Black, true);
    DrawCommands(350, OutputAxisY - 50, QStringLiteral("c0 d50 r140 "));

    // The regulator shows its rating as entered, before the clamp below.
    // A long rating prints smaller rather than past the regulator's body.
    const QString rating = worked::typedText(RegulatedVoltage, voltageText);
    label(260, 128, rating, White, true, FitSizeBefore(260, {rating}, 338, TextSize, true, 5));
    label(240, 142, QStringLiteral("Regulator."), White, true);
    const QString input = worked::typedText(UnregulatedVoltage, voltageText);
    // The input's value ends before its level line (from x 50), a size or
    // two smaller where it is long, or stands above the ripple.
    const int16_t inputSize = FitSizeBefore(20, {input}, 47, 8, false, 6);
    if (20 + MarkupWidth(input, inputSize, false).value_or(0) <= 47)
        label(20, 60, input, DarkRed, false, inputSize);
    else
        label(20, 40, input, DarkRed);
    label(100, 120, QStringLiteral("+") + input, DarkRed);

    // No regulator gives more than its input: the output is lowered to it,
    // and its value label shows the lowered value the window now holds.
    if (RegulatedVoltage > UnregulatedVoltage) {
        RegulatedVoltage = UnregulatedVoltage;
        showRegulatedVoltage();
    }
    const QString output = worked::typedText(RegulatedVoltage, voltageText);
    const double overhead = UnregulatedVoltage - RegulatedVoltage;
    const bool stabilised = overhead >= MinimumOverhead;
    voltageArrow(146, 216, DarkRed, input);
    voltageArrow(416, 216, Blue, output);
    DrawSmallDot(280, 220, Black);

    DrawCommands(50, 62, Ripple);
    DrawLine(3, 50, 65, 0, 140, 0, DarkRed);

    // The output level sits in proportion to the output's share of both
    // voltages; with no voltage at all there is no level to draw.
    const SingleStep levelScale = quotientStep(150, static_cast<double>(UnregulatedVoltage) + RegulatedVoltage);
    SingleStep level;
    if (levelScale) {
        level = *levelScale * RegulatedVoltage / 2;
        DrawLine(0, 350, 105 - *level, 0, 140, 0, Blue);
        // Above the ripple an output that is not stabilised carries, and
        // above the graph's axis (y 100) where a small output's level lies
        // below it.
        const double above = std::min(105 - *level, OutputAxisY);
        label(390, above - (stabilised ? 13 : 21), output, Blue);
    }
    label(416, 120, QStringLiteral("+") + output, Blue);

    if (stabilised) {
        label(340, 105, QStringLiteral("Stabilised 'Smooth' DC Output."), Black, true);
    } else {
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(QStringLiteral("You need to increase your unregulated DC voltage."),
                        QStringLiteral("Design error."), platform::MessageButtons::Ok,
                        platform::MessageIcon::Information);
        if (level)
            DrawCommands(350, 102 - *level, Ripple);
        label(340, 105, QStringLiteral("Poorly Stabilised DC Output."), Red, true);
    }
    label(20, 275, QStringLiteral("Voltage across regulator (overhead) = Vin - Vout."), Red, true);

    CalculationsPage page(*this, CalcboxHeight);
    const StepTexts overheadStep = step({typed(UnregulatedVoltage), typed(RegulatedVoltage)},
                                        [](const double* v) { return v[0] - v[1]; },
                                        static_cast<double>(UnregulatedVoltage) - RegulatedVoltage, voltageText);
    calcText(20, 25,
             QStringLiteral("Voltage across regulator (overhead) = ") + overheadStep.operands[0] + QStringLiteral(" - ")
                 + overheadStep.operands[1] + QStringLiteral(" = ") + overheadStep.result);
}

// ---- Sub-topic 1: the adjustable regulator ------------------------------------

void VoltageRegulation::DrawVariableRegulator()
{
    DrawLine(0, 130, 100, 0, 70, 0, Black);
    DrawLine(0, 320, 100, 0, 110, 0, Black);
    DrawLine(0, 260, 130, 0, 0, 35, Black);
    DrawLine(0, 260, 165, 0, 110, 0, Black);
    DrawLine(0, 130, 230, 0, 300, 0, Black);

    DrawLine(0, 200, 80, 0, 120, 50, DarkGreen, QStringLiteral("BF"));
    DrawLine(0, 200, 80, 0, 120, 50, Black, QStringLiteral("B"));
    label(230, 97, QStringLiteral("LM317"), White, true);
    label(180, 85, QStringLiteral("IN"), Black);
    label(340, 85, QStringLiteral("OUT"), Black);
    label(265, 132, QStringLiteral("Adjust."), Black);

    DrawVerticalDimension(126, 226, 54, Red, -1, QStringLiteral("+Vin"), 0, -1);
    label(60, 82, QStringLiteral("Unstabilised DC"), Red);
    DrawDot(126, 100, DarkRed);
    DrawDot(436, 100, DarkRed);
    DrawDot(126, 230, DarkRed);
    DrawDot(436, 230, DarkRed);
    label(330, 238, QStringLiteral("Voltage adjustment."), DarkRed);

    DrawCommands(370, 100, QStringLiteral("c0 d20 bd40 d10 bd40 d20 u10 l30 u32 r21 nh5 g5"));
    DrawVerticalDimension(332, 163, 23, Blue, 0, QStringLiteral("Vref."), 0, -1);
    label(400, 50, QStringLiteral("Vref = 1.25V"), Blue);

    DrawResistorVertical(370, 110, QStringLiteral("1"), DarkGrey, R1);
    // RV1's value ends before the output's arrow.
    DrawResistorVertical(370, 160, QStringLiteral("V1"), DarkRed, worked::typedText(AdjustResistance, resistanceText),
                         int16_t{434});

    const double output = static_cast<double>(ReferenceVoltage) * (1 + static_cast<double>(AdjustResistance) / R1);
    const QString outputText = displayText(output, voltageText);
    DrawVerticalDimension(436, 226, 54, DarkYellow, 0, outputText, 0, -1);
    DrawSmallDot(370, 100, Black);
    DrawSmallDot(370, 165, Black);
    DrawSmallDot(370, 220, Black);
    DrawSmallDot(370, 230, Black);

    const int16_t nameEnd = label(20, 280, QStringLiteral("+Vout"), DarkYellow, true);
    const int16_t fractionEnd = fraction(nameEnd + 10, 280, QStringLiteral(" = Vref ") + Times + QStringLiteral(" (1 +"),
                                         DarkYellow, false, QStringLiteral("RV1"), QStringLiteral("R1"), true);
    label(fractionEnd + 10, 280, QStringLiteral(")"), DarkYellow, true);

    CalculationsPage page(*this, CalcboxHeight);
    const StepTexts outputStep
        = step({typed(ReferenceVoltage), typed(AdjustResistance), typed(R1)},
               [](const double* v) { return v[0] * (1 + v[1] / v[2]); },
               output, voltageText);
    calcFraction(10, 25, QStringLiteral("+Vout = ") + outputStep.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" (1 +"),
                 false, outputStep.operands[1], outputStep.operands[2], QStringLiteral(") = ") + outputStep.result);
}

// ---- Sub-topic 2: the regulated supply ----------------------------------------

void VoltageRegulation::DrawRegulatedPowerSupply()
{
    Slider1->setMax(25);
    Slider1->setMin(0);

    DrawNpnTransistorBaseDown(150, 50);
    label(225, 65, QStringLiteral("T1"), Black);
    DrawNpnTransistorBaseDown(80, 107);
    label(153, 120, QStringLiteral("T2"), Black);
    DrawNpnTransistorEmitterUp(290, 163);
    label(380, 160, QStringLiteral("T3"), Black);
    DrawNpnTransistorFacingLeft(428, 243, QStringLiteral("T4"));

    DrawResistor(49, 180, QStringLiteral("2"), DarkCyan, 1000);
    DrawResistor(220, 107, QStringLiteral("3"), DarkCyan, 100);
    DrawResistor(290, 50, QStringLiteral("4"), DarkCyan, SenseResistance);
    DrawResistorVertical(45, 115, QStringLiteral("1"), DarkCyan, 1000);
    DrawResistorVertical(436, 80, QStringLiteral("6"), DarkCyan, 200);
    DrawResistorVertical(290, 107, QStringLiteral("5"), DarkCyan, 1200);
    DrawResistorVertical(436, 215, QStringLiteral(" adj volts."), Blue, PotentiometerResistance);
    DrawCapacitorVertical(45, 212, QStringLiteral("1"), DarkMagenta, 0.001);
    DrawCapacitorVertical(290, 160, QStringLiteral("2"), DarkMagenta, 2.5e-10);

    DrawCommands(20, 50,
                 QStringLiteral("c0 r130 br65 r75 nd58 br69 nd80 r176 l99 d35 bd50 d85 bd50 d30 nr99 l77 nu20 l214 "
                                "nd15 l100 nl20 u50 bu30 u40 nr5 u10 bu50 u13 nr40 u57"));
    DrawCommands(357, 216, QStringLiteral("c0 l180 u36 l58 u20 bu53 br30 r85"));
    DrawCommands(428, 243, QStringLiteral("nh6 g5"));

    DrawLine(0, 130, 312, 0, 27, 3, Black, QStringLiteral("BF"));
    DrawDot(20, 50, DarkRed);
    DrawDot(20, 300, DarkRed);

    DrawLine(12, 540, 50, 0, 0, 80, DarkGreen);
    DrawLine(12, 540, 220, 0, 0, 80, DarkGreen);
    DrawLine(0, 530, 130, 0, 20, 90, DarkGreen, QStringLiteral("BF"));
    int16_t loadY = 140;
    PrintTextDownwards(535, loadY, QStringLiteral("L o a d"), White, -1);
    DrawDot(540, 50, DarkGreen);
    DrawDot(540, 300, DarkGreen);
    label(10, 20, QStringLiteral("0 - 30V DC unstabilised."), DarkRed, true);

    DrawCommands(450, 60, QStringLiteral("c1 r80 d40"));
    DrawArrowDown(530, 100, DarkBlue, 6);

    for (const auto& [x, y] : {std::pair{45, 50}, {45, 107}, {45, 180}, {45, 300}, {145, 300}, {359, 300},
                               {436, 300}, {119, 180}, {189, 107}, {290, 107}, {290, 50}, {359, 50}, {436, 50},
                               {359, 216}, {290, 216}, {290, 163}})
        DrawSmallDot(x, y, Black);

    // The currents and voltages at the slider's setting.  A load of no
    // resistance shorts the output: with a setting above 0 V the current
    // limit takes over; at 0 V no current flows.
    const double volts = AdjustVolts;
    const SingleStep current = quotientStep(volts, LoadResistance);
    const double loadCurrent = current ? *current : (volts == 0 ? 0.0 : CurrentLimit);
    const double dividerCurrent = volts / DividerResistance;
    // R4 drops what both currents give across it, worked from the currents
    // (not as a difference of two near voltages, which loses the figures).
    const double senseTrue = (static_cast<double>(dividerCurrent) + loadCurrent) * SenseResistance;
    const auto senseVoltage = static_cast<double>(senseTrue);
    const auto loadVoltage = static_cast<double>(volts - senseTrue);
    const bool overloaded = !current ? volts > 0 : senseVoltage > SenseLimit;
    LoadCurrent = loadCurrent;

    // Under overload T3 holds the load current at the limit: the output
    // falls to what the load takes at that current.  The slider's setting
    // stays what the user chose.
    const double output = overloaded ? LoadResistance * CurrentLimit : volts;

    label(490, 105, QStringLiteral("Rload"), DarkGreen);
    // The load's value ends short of the load's thick right line at x 540.
    const QString loadText = worked::typedText(LoadResistance, resistanceText);
    label(static_cast<Int16>(std::min(498, 540 - 8 - WidestText({loadText}, TextSize, false))), 115, loadText, DarkGreen);
    if (!overloaded) {
        label(230, 35, voltageText(volts), DarkRed);
        label(490, 70, currentText(loadCurrent), DarkBlue);
        label(480, 35, voltageText(loadVoltage), DarkRed);
        label(180, 220, voltageText(volts + 2 * BaseEmitterDrop), DarkRed);
        label(240, 7, QStringLiteral("Voltage across R4 = ") + voltageText(senseVoltage), DarkRed);
        DrawLine(0, 445, 150, 0, 0, 50, DarkBlue);
        DrawArrowDown(445, 200, DarkBlue, 6);
        label(440, 130, currentText(dividerCurrent), DarkBlue);
        label(440, 210, voltageText(dividerCurrent * PotentiometerResistance), DarkRed);
        DrawCommands(60, 60, QStringLiteral("c9 d70 bd25 d15 r10 br25 r90 d38 r165 d6 bd65 d20"));
    } else {
        DrawCommands(350, 60, QStringLiteral("c12 d75 bd55 d20 l165 u38 l90 bl25 l10 u15 bu25 u75"));
        label(150, 240, QStringLiteral("Current overload T3 conducts"), Red);
        label(150, 255, QStringLiteral("reducing T1,T2 bias voltage."), Red);
        label(230, 35, voltageText(output + SenseLimit), DarkRed);
        label(490, 70, currentText(CurrentLimit), DarkBlue);
        label(480, 35, voltageText(output), DarkRed);
        label(180, 220, voltageText(output + SenseLimit + 2 * BaseEmitterDrop), DarkRed);
        label(240, 7, QStringLiteral("Voltage across R4 = ") + voltageText(SenseLimit), DarkRed);
    }

    CalculationsPage page(*this, CalcboxHeight);
    if (!overloaded) {
        const StepTexts sense = step({loadCurrent, dividerCurrent, typed(SenseResistance)},
                                     [](const double* v) { return (v[0] + v[1]) * v[2]; }, senseTrue,
                                     {voltageText, ResultForm::Restated});
        calcText(10, 25,
                 QStringLiteral("R4 volts = (") + sense.operands[0] + QStringLiteral(" + ") + sense.operands[1]
                     + QStringLiteral(") ") + Times + QStringLiteral(" ") + sense.operands[2]
                     + sense.tail());
    } else {
        calcText(10, 25, QStringLiteral("IL = 600mV ") + Divide + QStringLiteral(" .5 = 1.2A"));
        const int16_t end = calcText(10, 50, QStringLiteral("VL = ") + worked::typedText(LoadResistance, numberText) + QStringLiteral(" ")
                                                 + Times + QStringLiteral(" 1.2A"));
        calcText(end + 10, 50, QStringLiteral(" = ") + voltageText(output));
    }
}
