// The drawing procedures of the basic electronics window: its figures and
// calculations pages.

#include "topics/electrical/BasicElectronics.h"
#include "topics/electrical/DimensionLabels.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "platform/Label.h"
#include "library/WorkedRows.h"
#include "platform/Slider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace worked;

namespace {

constexpr double LampResistance = 45;
const QChar Times(0x00D7);

// "name = V / (R1 + 45) = number = shown": the lamp circuit's current from
// the typed values, at the top of the calculations page.
void circuitCurrentRow(const QString& name, double v, double r1, double current)
{
    const StepTexts currentStep = step({typed(v), typed(r1), typed(LampResistance)},
                                       [](const double* x) { return x[0] / (x[1] + x[2]); }, current,
                                       {currentText, ResultForm::Restated});
    calcFraction(10, 25, name, true, currentStep.operands[0],
                 currentStep.operands[1] + QStringLiteral(" + ") + currentStep.operands[2],
                 currentStep.tail());
}

// "I x 45 = number = shown": the lamp's voltage worked from the current
// the window holds, the current with the figures the row needs.
QString lampVoltageRow(double current, double lampVolts)
{
    const StepTexts lamp = step({current, typed(LampResistance)}, [](const double* x) { return x[0] * x[1]; },
                                lampVolts, {voltageText, ResultForm::Restated});
    return lamp.operands[0] + u' ' + Times + u' ' + lamp.operands[1] + lamp.tail();
}

// "a + b = number = shown" or "a - b = ...": two typed signed values and
// their true sum or difference, restated to the figures of its display text
// through `format`, so that the row adds up exactly as printed.  A row that
// shows the size alone ends on the display text of the magnitude.
enum class Operation { Add, Subtract };
enum class Shown { Signed, Magnitude };

// A printed operand's value and its count of decimals ("(-1.418)": -1.418, 3).
std::pair<double, int> printedDecimal(const QString& printed)
{
    QString digits = printed;
    digits.remove(u'(').remove(u')');
    const qsizetype point = digits.indexOf(u'.');
    return {digits.toDouble(), point < 0 ? 0 : static_cast<int>(digits.size() - point - 1)};
}

QString signedSumRow(double a, double b, Operation operation, double result, const Format& format,
                     Shown shown = Shown::Signed)
{
    const bool add = operation == Operation::Add;
    const StepTexts sum = step({typed(a, decimalText), typed(b, decimalText)},
                               add ? Work([](const double* x) { return x[0] + x[1]; })
                                   : Work([](const double* x) { return x[0] - x[1]; }),
                               result, {format, ResultForm::Restated});
    const QString lead = sum.operands[0] + (add ? QStringLiteral(" + ") : QStringLiteral(" - ")) + sum.operands[1];
    // A sum beyond single precision is out of range; operands in exponent
    // form are restated as the step gives them.
    if (!std::isfinite(InSingleRange(static_cast<double>(a) + (add ? 1.0 : -1.0) * b)))
        return lead + QStringLiteral(" = ") + outOfRangeText();
    if (sum.operands[0].contains(u'E') || sum.operands[1].contains(u'E')) {
        // A size is a size here too: "(-1E+30), size 1E+30V".
        if (shown == Shown::Magnitude && sum.trueResult < 0 && sum.form == ResultForm::Restated)
            return lead + sum.lead + sum.result + QStringLiteral(", size ") + exactText(-sum.trueResult, format);
        return lead + sum.tail();
    }
    // Typed values are not rounded short: the sum is printed to the
    // decimals of its operands, exact as a student adds them.
    const auto [first, firstDecimals] = printedDecimal(sum.operands[0]);
    const auto [second, secondDecimals] = printedDecimal(sum.operands[1]);
    const int decimals = std::max(firstDecimals, secondDecimals);
    const double exact = add ? first + second : first - second;
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(exact * scale) / scale;
    QString number = QString::number(std::abs(rounded), 'f', decimals);
    if (rounded < 0)
        number = QStringLiteral("(-") + number + u')';
    // A row that shows the size of a negative result says so: "(-0.90) =
    // 900mV" would drop the sign as if it were an equal.
    if (shown == Shown::Magnitude && rounded < 0)
        return lead + QStringLiteral(" = ") + number + QStringLiteral(", size ") + exactText(-rounded, format);
    return lead + QStringLiteral(" = ") + number + QStringLiteral(" = ") + exactText(rounded, format);
}

// The value rounded to a whole drawing unit; the step is skipped when it
// does not fit.
void setRounded(double& variable, double value)
{
    if (const auto whole = toInt16(value))
        variable = *whole;
}

// A horizontal bar from (x, y), 10 high and `width` long (to the left when
// negative), filled in the colour.
void drawBar(double x, double y, double width, int32_t colour)
{
    DrawLine(0, x, y, 0, width, 10, colour, QStringLiteral("BF"));
}

} // namespace

// ---- Common form of the drawing procedures ----------------------------------

void BasicElectronics::startDrawing(int pageHeight)
{
    setCaption(subTopicCaption());
    m_calcPageHeight = pageHeight;
}

// ---- Sub-topic 0 ----------------------------------------------------------------

void BasicElectronics::DrawCircuitVoltages()
{
    const double v = BatteryVoltage;
    const double r1 = ResistorR1;
    // A zero circuit resistance (R1 of -45 ohms) fails the division: the
    // current keeps the value of the last drawing.
    assignStep(CircuitCurrent, singleStep(v / (r1 + LampResistance)));
    const double i = CircuitCurrent;
    double vr1 = 0;
    double vLamp = 0;
    assignStep(vr1, singleStep(i * r1));
    assignStep(vLamp, singleStep(LampResistance * i));

    DrawBattery(190, 140, 4, -1);
    DrawCommands(190, 140, QStringLiteral("c0 U50 R60 br60 r60 D58 bd25 d59 L180 U50"));
    DrawResistor(240, 90, QStringLiteral("1"), DarkGreen, typedText(r1, resistanceText));
    label(240, 70, QStringLiteral("+"), Red, true);
    label(300, 70, QStringLiteral("-"), Red, true);

    DrawCommands(225, 85, QStringLiteral("c12 u30 br100 d30"));
    DrawHorizontalDimension(226, 55, 48, Red, voltageText(vr1), -1, 0);

    DrawLine(0, 375, 120, 0, 60, 0, DarkMagenta);
    DrawLine(0, 375, 200, 0, 60, 0, DarkMagenta);
    DrawVerticalDimension(435, 200, 32, DarkMagenta, 0, voltageText(vLamp), 0, -1);

    DrawLamp(370, 160, Yellow);
    label(385, 130, QStringLiteral("+"), DarkMagenta, true, 10);
    label(385, 175, QStringLiteral("-"), DarkMagenta, true, 10);

    label(320, 250, QStringLiteral("Lamp resistance = ") + resistanceText(LampResistance), Blue, true);
    label(210, 155, typedText(v, voltageText), DarkRed, false);

    // The values' column keeps its place and prints smaller where a value
    // typed with many figures would run past the picture's edge.
    const QStringList values{QStringLiteral("V = ") + typedText(v, voltageText),
                             QStringLiteral("R1 = ") + typedText(r1, resistanceText),
                             QStringLiteral("VR1 = ") + voltageText(vr1),
                             QStringLiteral("V Lamp = ") + voltageText(vLamp), QStringLiteral("I = ") + currentText(i)};
    const int16_t valueSize = FitSizeCode(500, values, TextSize, true, 6);
    const int32_t valueColours[] = {DarkRed, DarkGreen, Red, DarkMagenta, DarkBlue};
    for (int row = 0; row < 5; ++row)
        label(500, static_cast<int16_t>(10 + 20 * row), values[row], valueColours[row], true, valueSize);

    int16_t end = -1;
    PrintFraction(-20, 255, 8, QStringLiteral("I"), DarkBlue, -1, QStringLiteral("Battery Voltage"),
                  QStringLiteral("R1 + Lamp Resistance"), end);
    label(-20, 280, QStringLiteral("VR1 = I ") + Times + QStringLiteral(" R1"), Red, true);
    label(-20, 300, QStringLiteral("V Lamp = I ") + Times + QStringLiteral(" Lamp Resistance"), DarkMagenta, true);

    CalculationsPage page(*this, m_calcPageHeight);
    // Each row from the values the window holds: the typed values as typed,
    // the current carried on with the figures each row needs.
    circuitCurrentRow(QStringLiteral("I"), v, r1, i);
    const StepTexts r1Step = step({i, typed(r1)}, [](const double* x) { return x[0] * x[1]; }, vr1,
                                  {voltageText, ResultForm::Restated});
    calcText(10, 50, QStringLiteral("VR1 = ") + r1Step.operands[0] + u' ' + Times + u' ' + r1Step.operands[1]
                         + r1Step.tail());
    calcText(10, 75, QStringLiteral("V Lamp = ") + lampVoltageRow(i, vLamp));
}

// ---- Sub-topic 1 ----------------------------------------------------------------

void BasicElectronics::DrawMeasuringCircuit()
{
    const double v = BatteryVoltage;
    const double r1 = ResistorR1;
    // The current is worked in full and the lamp's voltage from it, as the
    // meters read them (6.30 / 92 is 68.48mA, not a current cut to four
    // decimals, 68.50mA).  A zero circuit resistance fails the step: the
    // current stays as it was.
    assignStep(CircuitCurrent, singleStep(v / (r1 + LampResistance)));
    const double i = CircuitCurrent;
    double vLamp = 0;
    assignStep(vLamp, singleStep(i * LampResistance));

    DrawBattery(90, 110, 4, -1);
    DrawCommands(90, 110, QStringLiteral("c0 U50 R85 br60 r35 D58 bd25 d59 L180 U50"));
    DrawLamp(270, 130, Yellow);
    label(110, 30, QStringLiteral("Ammeter"), Black, false);
    label(330, 85, QStringLiteral("Voltmeter"), Black, false);

    DrawCircle(-3, 130, 60, 18, Cyan);
    label(125, 52, QStringLiteral("A"), DarkBlue, true, 10);

    label(120, 220, QStringLiteral("Lamp resistance = ") + resistanceText(LampResistance), Red, true);
    label(450, 80, QStringLiteral("V = ") + typedText(v, voltageText), DarkRed, true);
    // The battery's voltage ends before the lamp's name, smaller where long.
    const QString batteryText = QStringLiteral("V = ") + typedText(v, voltageText);
    label(125, 125, batteryText, DarkRed, true, FitSizeBefore(125, {batteryText}, 224, TextSize, true, 6));
    DrawResistor(170, 60, QStringLiteral("1"), DarkGreen, typedText(r1, resistanceText));
    DrawLampVoltmeter(275, 95, DarkRed, voltageText(vLamp));
    label(450, 100, QStringLiteral("R1 = ") + typedText(r1, resistanceText), DarkGreen, true);
    label(450, 120, QStringLiteral("I = ") + currentText(i), DarkBlue, true);

    int16_t end = -1;
    PrintFraction(-20, 260, 8, QStringLiteral("Current I"), DarkBlue, -1, QStringLiteral("Battery Voltage"),
                  QStringLiteral("R1 + Lamp Resistance."), end);
    label(-20, 290, QStringLiteral("Voltage across lamp = I ") + Times + QStringLiteral(" Lamp Resistance"),
              DarkRed, true);

    CalculationsPage page(*this, m_calcPageHeight);
    circuitCurrentRow(QStringLiteral("Current I"), v, r1, i);
    calcText(10, 55, QStringLiteral("Voltage across lamp = ") + lampVoltageRow(i, vLamp));
}

void BasicElectronics::DrawLampVoltmeter(int16_t x, int16_t y, int32_t colour, const QString& reading)
{
    DrawArrowLeft(x, y + 9, colour, 7);
    DrawLine(0, x, y + 9, 0, 68, 0, colour);
    DrawLine(-2, 0, 0, 0, 0, 7, colour);
    DrawArrowLeft(x, y + 64, colour, 7);
    DrawLine(0, x, y + 64, 0, 68, 0, colour);
    DrawLine(-2, 0, 0, 0, 0, -7, colour);
    DrawCircle(0, x + 68, y + 36, 25, colour);
    // The reading stands inside the meter's circle: a size smaller for each
    // step its measured width needs, down to 5.
    constexpr int Inside = 44; // the circle's chord at the text's height, less a margin
    int16_t size = 8;
    while (size > 5 && WidestText({reading}, size, false) > Inside)
        --size;
    PrintTextCentred(x + 68, y + 30, reading, colour, size, 0);
    label(x + 88, y + 9, QStringLiteral("+"), colour, true, 10);
    label(x + 88, y + 50, QStringLiteral("-"), colour, true, 10);
}

// ---- Sub-topic 2 ----------------------------------------------------------------

void BasicElectronics::DrawVariableResistor()
{
    const double v = DividerBatteryVoltage;
    const double track = ResistorR1;

    DrawBattery(150, 110, 4, -1);
    DrawCommands(300, 110,
                 QStringLiteral("c0 d10 m-6,+6 m+12,+6 m-12,+6 m+12,+6 m-12,+6 m+6,+6 d10"));
    DrawCommands(150, 110, QStringLiteral("c0 u20 r150 d24 bd42 d25 nr66 l150 u28"));

    DrawVerticalDimension(210, 180, 37, DarkBlue, -1, typedText(v, voltageText), 0, -1);
    // A many-figure supply moves left rather than run past the picture.
    const QString battery = QStringLiteral("Battery Voltage = ") + typedText(v, voltageText);
    label(FitRightEdge(500, WidestText({battery}, TextSize, true)), 20, battery, DarkBlue, true);

    DrawCommands(308, 138, QStringLiteral("c0 r60"));
    DrawArrowLeft(308, 138, Black, 6);
    DrawDot(372, 138, Red);
    DrawDot(372, 180, Red);

    label(265, 130, QStringLiteral("VR1"), DarkGreen, false);
    label(305, 110, QStringLiteral("a"), DarkGrey, false);
    label(315, 123, QStringLiteral("b"), DarkGrey, false);
    label(305, 150, QStringLiteral("c"), DarkGrey, false);

    setSliderRange(track);
    label(500, 40, QStringLiteral("VR1 = ") + typedText(track, resistanceText), DarkGreen, true);

    const double p = static_cast<double>(Slider1->value());
    Label2->setCaption(resistanceText(p));
    label(500, 60, QStringLiteral("VR1 slider position = ") + resistanceText(p), Blue, true);

    double vout = 0;
    assignStep(vout, singleStep((v / track) * p));

    DrawVerticalDimension(372, 176, 10, Red, -1, voltageText(vout), 0, -1);
    label(500, 80, QStringLiteral("Voltage output = ") + voltageText(vout), Red, true);

    label(fraction(20, 285, QStringLiteral("Voltage Output"), Red, true, QStringLiteral("Battery Voltage"), QStringLiteral("Resistance VR1"), true) + 10, 285, QStringLiteral(" ") + Times + QStringLiteral(" Slider position VR1."), Red, true);

    CalculationsPage page(*this, m_calcPageHeight);
    const StepTexts output = step({typed(v), typed(track), typed(p)}, [](const double* x) { return x[0] / x[1] * x[2]; },
                                  vout, voltageText);
    calcFraction(10, 25, QStringLiteral("Voltage Output"), true, output.operands[0], output.operands[1],
                 QStringLiteral(" ") + Times + u' ' + output.operands[2] + QStringLiteral(" = ") + output.result);
}

// ---- Sub-topic 3 ----------------------------------------------------------------

void BasicElectronics::DrawAddingPositive()
{
    const double r1 = SeriesR1;
    const double r2 = SeriesR2;
    const double r3 = SeriesR3;
    double total = 0;
    assignStep(total, singleStep(r1 + r2 + r3));

    // Each value, centred under its resistor 70 apart, keeps clear of its
    // neighbours' and of the wire closing the chain at x 309: a long one
    // prints smaller.
    constexpr int16_t ValueRoom = 60;
    DrawResistor(100, 100, QStringLiteral("1"), DarkGreen, typedText(r1, resistanceText), ValueRoom);
    label(400, 60, QStringLiteral("R1 = ") + typedText(r1, resistanceText), DarkGreen, true);
    DrawResistor(170, 100, QStringLiteral("2"), Blue, typedText(r2, resistanceText), ValueRoom);
    label(400, 80, QStringLiteral("R2 = ") + typedText(r2, resistanceText), Blue, true);
    DrawResistor(240, 100, QStringLiteral("3"), Red, typedText(r3, resistanceText), ValueRoom);
    DrawCommands(99, 100, QStringLiteral("D55 bR210 U55"));
    label(400, 100, QStringLiteral("R3 = ") + typedText(r3, resistanceText), Red, true);

    DrawHorizontalDimension(99, 155, 103, DarkRed, QStringLiteral("Rtotal"), -1, -1);
    label(400, 140, QStringLiteral("Rtotal = ") + resistanceText(total), DarkRed, true);

    label(-20, 240, QStringLiteral("Formula. Total = n1 + n2 + n3"), Blue, true);
    label(-20, 260, QStringLiteral("Example. Rtotal = R1 + R2 + R3"), DarkRed, true);

    CalculationsPage page(*this, m_calcPageHeight);
    // The resistances as typed and their sum as they add up, to its last
    // figure, restated in units from that sum as printed.  A sum beyond
    // single precision prints the rule's "out of range".
    const Format signedShort = [](double value) { return SignedShortText(value); };
    const double typedSum = worked::typedValue(r1) + worked::typedValue(r2) + worked::typedValue(r3);
    worked::StepOptions sumOptions(resistanceText, ResultForm::Restated);
    sumOptions.carriedNumber = (typedSum < 0 ? QString() : QStringLiteral(" ")) + ShortText(typedSum);
    const StepTexts terms = step({typed(r1, signedShort), typed(r2, signedShort), typed(r3, signedShort)},
                                 [](const double* v) { return v[0] + v[1] + v[2]; }, typedSum, sumOptions);
    calcText(10, 25, terms.operands[0] + QStringLiteral(" + ") + terms.operands[1] + QStringLiteral(" + ")
                    + terms.operands[2] + terms.tail());
    // The sum restated in units: each resistance with the figures that give
    // the printed total (2.688k, not 2.69k, where the total needs them).
    const worked::StepTexts inUnits = worked::step(
        {worked::typedTrue(r1, resistanceText), worked::typedTrue(r2, resistanceText),
         worked::typedTrue(r3, resistanceText)},
        [](const double* v) { return v[0] + v[1] + v[2]; },
        worked::typedValue(r1) + worked::typedValue(r2) + worked::typedValue(r3), resistanceText);
    calcText(10, 50, inUnits.operands[0] + QStringLiteral(" + ") + inUnits.operands[1] + QStringLiteral(" + ")
                    + inUnits.operands[2] + QStringLiteral(" = ") + inUnits.result);
}

// ---- Sub-topic 4 ----------------------------------------------------------------

void BasicElectronics::DrawAddingNegative()
{
    const double i1 = CurrentI1;
    const double i2 = CurrentI2;
    const double i3 = CurrentI3;
    double total = 0;
    assignStep(total, singleStep(i1 + i2 + i3));
    const double itotal = -total;

    DrawCommands(100, 117, QStringLiteral("C1 R50 M+50,-20 R50 BD20 L100 M+50,+20 R50 "));
    DrawArrowLeft(250, 97, DarkBlue, 8);
    DrawArrowLeft(250, 117, DarkBlue, 8);
    DrawArrowLeft(250, 137, DarkBlue, 8);
    DrawArrowLeft(90, 117, DarkBlue, 8);
    label(100, 125, QStringLiteral("X"), DarkRed, false);

    label(280, 90, QStringLiteral("I1"), DarkBlue, false);
    label(280, 110, QStringLiteral("I2"), DarkBlue, false);
    label(280, 130, QStringLiteral("I3"), DarkBlue, false);
    label(40, 95, QStringLiteral("Itotal"), DarkGreen, false);

    label(400, 60, QStringLiteral("I1 = ") + typedText(i1, currentText), DarkBlue, true);
    label(320, 90, typedText(i1, currentText), DarkBlue, false);
    label(400, 80, QStringLiteral("I2 = ") + typedText(i2, currentText), DarkBlue, true);
    label(320, 110, typedText(i2, currentText), DarkBlue, false);
    label(400, 100, QStringLiteral("I3 = ") + typedText(i3, currentText), DarkBlue, true);
    label(320, 130, typedText(i3, currentText), DarkBlue, false);

    // A long total ends short of the summing point.
    const QString totalText = currentText(itotal);
    const int totalWidth = MarkupWidth(totalText, TextSize, false).value_or(0);
    label(static_cast<int16_t>(std::min(40, 86 - totalWidth)), 110, totalText, DarkGreen, false);
    label(400, 140, QStringLiteral("Itotal = ") + currentText(itotal), DarkGreen, true);

    DrawSmallDot(151, 117, DarkBlue);
    DrawCommands(153, 123, QStringLiteral("c1 m+30,+30"));
    label(135, 155, QStringLiteral("Current summing point"), DarkBlue, false);

    label(-20, 250, QStringLiteral("Formula. -Total = (-n1) + (-n2) + (-n3)"), DarkYellow, true);
    label(-20, 270, QStringLiteral("Example. -Itotal = (-I1) + (-I2) + (-I3)"), DarkRed, true);

    // The three currents flow towards the summing point against the positive
    // direction: the row adds them as the negative values they are, so the
    // sum equals the total current it is set against.
    CalculationsPage page(*this, m_calcPageHeight);
    const StepTexts sum = step({typed(-i1), typed(-i2), typed(-i3)}, [](const double* x) { return x[0] + x[1] + x[2]; },
                               itotal, {currentText, ResultForm::Restated});
    calcTextInside(10, 25, QStringLiteral("Itotal = ") + sum.operands[0] + QStringLiteral(" + ") + sum.operands[1]
                               + QStringLiteral(" + ") + sum.operands[2] + sum.tail());
}

// ---- Sub-topic 5 ----------------------------------------------------------------

void BasicElectronics::DrawAddingSigned()
{
    const double v1 = VoltageV1;
    const double v2 = VoltageV2;
    double vt = 0;
    assignStep(vt, singleStep(v1 + v2));

    DrawLine(0, 100, 50, 0, 0, 140, Black);
    DrawLine(0, 100, 120, 0, 185, 0, Black);
    label(68, 70, QStringLiteral("+V"), DarkGrey, true, 10);
    label(68, 160, QStringLiteral("-V"), DarkGrey, true, 10);

    PrintText(400, 55, QStringLiteral("First Half Cycle."), Black, 8, -1, 1);
    label(400, 75, QStringLiteral("v1 = ") + typedText(v1, voltageText), Red, true);
    label(400, 90, QStringLiteral("v2 = ") + typedText(v2, voltageText), DarkMagenta, true);
    label(400, 105, QStringLiteral("vt = ") + voltageText(vt), DarkYellow, true);
    PrintText(400, 120, QStringLiteral("Second Half Cycle."), Black, 8, -1, 1);
    label(400, 140, QStringLiteral("v1 = ") + typedText(-v1, voltageText), Red, true);
    label(400, 155, QStringLiteral("v2 = ") + typedText(-v2, voltageText), DarkMagenta, true);
    label(400, 170, QStringLiteral("vt = ") + voltageText(-vt), DarkYellow, true);

    // The amplitudes of v1 and v2 together span 50 units.
    double k = 0;
    assignStep(k, singleStep(50 / (std::fabs(v1) + std::fabs(v2))));
    double a1 = 0, a2 = 0, at = 0;
    assignStep(a1, singleStep(k * v1));
    assignStep(a2, singleStep(k * v2));
    assignStep(at, singleStep(vt * k));

    const std::array<double, 3> amplitudes{a1, a2, at};
    constexpr std::array<int32_t, 3> colours{Red, DarkMagenta, DarkYellow};
    std::array<double, 3> previousY{120, 120, 120};
    double previousX = 100;
    for (int n = 1; n <= 90; ++n) {
        // The angle's sign is reversed so that a positive amplitude rises first.
        const double s = std::sin(-static_cast<double>(4 * n) * RadiansPerDegree);
        const double x = static_cast<double>(100 + 2 * n);
        for (size_t wave = 0; wave < amplitudes.size(); ++wave) {
            const double y = 120 + s * amplitudes[wave];
            DrawLine(0, previousX, previousY[wave], -1, x, y, colours[wave]);
            previousY[wave] = y;
        }
        previousX = x;
    }

    label(30, 250, QStringLiteral("Total = n1 + (-n2) or (-n1) + n2"), DarkGreen, true);
    label(30, 270, QStringLiteral("Example. vt = v1 + (-v2) or (-v1) + v2"), DarkYellow, true);

    CalculationsPage page(*this, m_calcPageHeight);
    calcText(10, 25, QStringLiteral("1st half of waveform."));
    calcText(10, 50, QStringLiteral("vt = ") + signedSumRow(v1, v2, Operation::Add, vt, voltageText));
    calcText(10, 75, QStringLiteral("2nd half of waveform."));
    calcText(10, 100, QStringLiteral("vt = ") + signedSumRow(-v1, -v2, Operation::Add, -vt, voltageText));
}

// ---- Sub-topic 6 ----------------------------------------------------------------

void BasicElectronics::DrawAlgebraicCurrents()
{
    const double i1 = CurrentI1;
    const double i2 = CurrentI2;
    double resultant = 0;
    assignStep(resultant, singleStep(i1 + i2));
    const double size = std::fabs(resultant);

    DrawLine(0, 100, 100, 0, 50, 0, Black);
    DrawLine(0, 150, 80, 0, 100, 40, DarkCyan, QStringLiteral("BF"));
    DrawLine(0, 150, 80, 0, 100, 40, Black, QStringLiteral("B"));
    DrawLine(0, 250, 100, 0, 50, 0, Black);
    label(195, 92, QStringLiteral("R"), White, true, 10);

    label(300, 170, QStringLiteral("I1 = ") + typedText(i1, currentText), Red, true);
    label(300, 190, QStringLiteral("I2 = ") + typedText(i2, currentText), Blue, true);

    // A negative current points left, zero or a positive one right.
    auto direction = [](double y, double current, int32_t colour, const QString& label) {
        const bool negative = current < 0;
        DrawHorizontalDimension(90, y, 110, colour, label, negative ? -1 : 0, negative ? 0 : -1);
    };
    direction(55, i1, Red, QStringLiteral("I1 = ") + typedText(i1, currentText));
    direction(145, i2, Blue, QStringLiteral("I2 = ") + typedText(i2, currentText));

    label(300, 210, QStringLiteral("Current through R = ") + currentText(size), DarkBlue, true);
    label(-20, 250, QStringLiteral("Total = I1 + I2"), DarkRed, true);
    label(-20, 270, QStringLiteral("I1 and I2 can have either positive or negative polarities."), Black, false);

    CalculationsPage page(*this, m_calcPageHeight);
    // The sum follows its name where the two fit on the row, a size smaller
    // at most; else it goes on the row below.
    const QString name = QStringLiteral("Resultant Current =");
    const QString sum = signedSumRow(i1, i2, Operation::Add, resultant, currentText, Shown::Magnitude);
    const QString row = name + QStringLiteral(" ") + sum;
    if (10 + WidestText({row}, TextSize - 1, false) <= PictureRightEdge(4)) {
        calcTextInside(10, 25, row);
    } else {
        calcText(10, 25, name);
        calcTextInside(30, 47, sum);
    }
}

// ---- Sub-topic 7 ----------------------------------------------------------------

void BasicElectronics::DrawSubtractingVoltages()
{
    const double v1 = VoltageV1;
    const double v2 = VoltageV2;
    double difference = 0;
    assignStep(difference, singleStep(v1 - v2));
    const double pd = std::fabs(difference);

    // The two levels about the 0 V line at y 150 span 80 units together.
    double k = 0;
    assignStep(k, singleStep(80 / (std::fabs(v1) + std::fabs(v2))));
    double y1 = 0, y2 = 0;
    setRounded(y1, 150 - k * v1);
    setRounded(y2, 150 - k * v2);

    label(60, 145, QStringLiteral("0V"), Black, false);
    DrawLine(0, 100, 150, 0, 250, 0, Black);
    label(370, 50, QStringLiteral("V1 = ") + typedText(v1, voltageText), Blue, true);
    label(370, 70, QStringLiteral("V2 = ") + typedText(v2, voltageText), Red, true);

    DrawLine(0, 100, y1, 0, 250, 0, Blue);
    DrawLine(0, 100, y2, 0, 250, 0, Red);
    DrawLine(0, 330, y1, -1, 330, y2, DarkRed);
    DrawArrowUp(330, y1, DarkRed, 8);
    // The level names stand a row apart from each other and from "0V",
    // the higher voltage above, however close the levels lie.
    constexpr double Row = 12;
    constexpr double ZeroRow = 145;
    const auto clearOfZero = [&](double y, double level) {
        if (std::fabs(y - ZeroRow) >= Row)
            return y;
        return level > 0 || (level == 0 && y < ZeroRow) ? ZeroRow - Row : ZeroRow + Row;
    };
    double name1 = clearOfZero(y1 - 10, v1);
    double name2 = clearOfZero(y2 - 10, v2);
    if (std::fabs(name1 - name2) < Row) {
        if (v1 >= v2)
            name2 = name1 + Row;
        else
            name1 = name2 + Row;
        // Pushed onto "0V", the pair goes to its other side.
        if (std::fabs(name1 - ZeroRow) < Row || std::fabs(name2 - ZeroRow) < Row) {
            const double shift = std::min(name1, name2) < ZeroRow ? -2 * Row : 2 * Row;
            name1 += shift;
            name2 += shift;
        }
    }
    // The names end before the levels' lines at x 100: a long one starts
    // further left, then prints a size or two smaller.
    const QStringList names = {typedText(v1, voltageText), typedText(v2, voltageText)};
    constexpr int16_t LevelsStart = 97;
    const int16_t nameSize = FitSizeBefore(2, names, LevelsStart, TextSize, false, 5);
    const int16_t nameX = FitBefore(30, WidestText(names, nameSize, false), LevelsStart);
    label(nameX, name1, names[0], Blue, false, nameSize);
    label(nameX, name2, names[1], Red, false, nameSize);

    label(370, 90, QStringLiteral("Potential Difference = ") + voltageText(pd), DarkRed, true);

    DrawResistorVertical(450, 170, QStringLiteral("1"), Black, 0);
    DrawResistorVertical(450, 230, QStringLiteral("2"), Black, 0);
    DrawCommands(450, 150, QStringLiteral("c0 d20 bd47 d10 nr30 d10 bd47 d20"));
    DrawSmallDot(450, 150, Black);
    DrawSmallDot(450, 227, Black);
    DrawSmallDot(480, 227, Black);
    DrawSmallDot(450, 305, Black);
    DrawLine(0, 455, 150, 0, 80, 0, DarkGrey);
    DrawLine(0, 455, 305, 0, 80, 0, DarkGrey);
    DrawVerticalDimension(520, 305, 70, DarkRed, 0, voltageText(pd), -1, -1);

    label(460, 135, typedText(v1, voltageText), Blue, false);
    label(490, 220, QStringLiteral("0V"), Black, false);
    // V2's value ends before the dimension's line at x 520, a size smaller
    // where it is long; too long even so, its number goes a row up (the
    // wire below runs along the row under it) and its unit stands under it.
    const QString v2Text = typedText(v2, voltageText);
    constexpr int16_t V2Row = 293;
    constexpr int16_t UnitStep = 9;
    const bool v2OnOneRow = dimensions::fitsBefore(460, v2Text, 515, 8, 6);
    dimensions::printBefore(460, v2OnOneRow ? V2Row : V2Row - UnitStep, v2Text, Red, 515, 8, 6, UnitStep, false);

    label(30, 285, QStringLiteral("Total = n1 - (-n2)"), DarkRed, true);
    label(30, 300, QStringLiteral("Example. Vt = V1 - (-V2) Same as V1 + V2"), DarkRed, true);

    CalculationsPage page(*this, m_calcPageHeight);
    calcText(10, 25, signedSumRow(v1, v2, Operation::Subtract, difference, voltageText, Shown::Magnitude));
}

// ---- Sub-topic 8 ----------------------------------------------------------------

void BasicElectronics::DrawSubtractingCurrents()
{
    const double i1 = CurrentI1;
    const double i2 = CurrentI2;
    double result = 0;
    assignStep(result, singleStep(i1 - i2));

    // Bars from the zero mark at x 195, the two currents spanning 120 units
    // together.  With both currents zero there is no scale: the bars stay
    // empty.
    double k = 0;
    assignStep(k, singleStep(120 / (std::fabs(i1) + std::fabs(i2))));
    double b1 = 0, b2 = 0, bt = 0;
    setRounded(b1, k * i1);
    assignStep(b2, singleStep(k * i2));
    assignStep(bt, singleStep(b1 - b2));

    DrawLine(2, 195, 110, 0, 0, 40, Black, QStringLiteral("B"));
    DrawLine(0, 50, 150, 0, 300, 0, Black);
    label(195, 155, QStringLiteral("0"), Black, true);
    label(40, 155, QStringLiteral("-I"), Black, true);
    label(350, 155, QStringLiteral("+I"), Black, true);

    label(400, 40, QStringLiteral("I1 = ") + typedText(i1, currentText), DarkRed, true);
    label(400, 60, QStringLiteral("I2 = ") + typedText(i2, currentText), Red, true);
    label(400, 80, QStringLiteral("Result = ") + currentText(result), Blue, true);

    drawBar(195, 110, b1, DarkRed);
    drawBar(195, 120, b2, Red);
    drawBar(195, 130, bt, Blue);

    drawBar(250, 168, 10, DarkRed);
    drawBar(250, 183, 10, Red);
    drawBar(250, 198, 10, Blue);
    label(280, 168, QStringLiteral("-I1"), DarkRed, false);
    label(280, 183, QStringLiteral("-I2"), Red, false);
    label(280, 198, QStringLiteral("It"), DarkYellow, false);

    label(-20, 270, QStringLiteral("Total = (-n1) - (-n2)"), Blue, true);
    label(-20, 290, QStringLiteral("Example. It = (-I1) - (-I2). Same as (-I1) + I2"), Blue, true);

    CalculationsPage page(*this, m_calcPageHeight);
    calcText(10, 25, signedSumRow(i1, i2, Operation::Subtract, result, currentText));
}
