/*
 * Draws the circuit diagrams and the worked calculations for the five sub-topics. Each drawing
 * routine turns SensorState into a sensor resistance, computes the divider's voltages from it,
 * draws the symbols and labels for that condition, and then opens a calculations page that shows
 * the same sums with their figures. Three routines cover the five sub-topics, because the divider
 * pair and the relay circuit each take a flag that chooses LDR or thermistor. Component values are
 * constants in ohms and volts, but many labels are fixed text and do not follow them.
 */
#include "topics/electrical/ActiveTransistorCircuits.h"

#include "library/WorkedStep.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/TransistorSymbols.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <numbers>

using namespace worked;

namespace {

// One height serves the calculations pages of all the sub-topics, whose rows start at 25, 50 and
// 75.
constexpr int CalcboxHeight = 148;

const QString Times = QStringLiteral("\u00D7");

// Component values (ohms, volts).
constexpr double DividerSupply = 12;
// The supply labels, "12V" for the dividers and "+5V" for the transistor circuits, are fixed
// texts, so a change to either supply constant needs its labels changed too.
constexpr double SwitchSupply = 5;
constexpr double R1 = 10000;
constexpr double LdrLight = 1000;
constexpr double LdrDark = 10000000;
constexpr double ThermistorCold = 4700;
constexpr double ThermistorHot = 150;
// Used only as the value drawn with R2. The junction voltages are worked from the divider's two
// resistances alone.
constexpr double BaseResistor = 4700;
// Equal to LdrLight, which puts the junction of sub-topic 3 at exactly half the supply in light,
// the 2.5V its notes speak of.
constexpr double Vr1Setting = 1000;

// The sensor's resistance in the present condition.
double sensorResistance(bool thermistor, bool state)
{
    // A true state picks the lower resistance for both sensors: 150 ohms hot against 4700 cold,
    // and 1000 ohms in light against ten million in the dark.
    if (thermistor)
        return state ? ThermistorHot : ThermistorCold;
    return state ? LdrLight : LdrDark;
}

int32_t ldrColour(bool light)
{
    return light ? Yellow : White;
}

// What differs between the LDR and the thermistor pair of dividers.
struct DividerLook {
    // Pen moves for the wires, started at (140, 70) for circuit A and (340, 70) for B. In A the
    // first moves go to x 160 and then down 10 and 55, reaching the junction at y 135; B gets
    // there with 10, 50 and 5, as its gap for the upper symbol is shorter.
    const char* aCommands;
    const char* bCommands;
    int32_t supplyColour;
    int32_t currentColour; // current arrows, "I = " texts and the formula
    int16_t currentAx, currentAy, currentBx, currentBy;
    int32_t aOutColour, bOutColour;
    // The char fields go through QString::fromLatin1(), so they should stay plain ASCII. A text
    // with a degree sign belongs in a QString, as in noteLines.
    const char* denominator;
    const char* aTerm;
    const char* noteHeading;
    QString noteLines[2];
};

// The values are matched to the fields of DividerLook by position, here and in ThermistorDividers,
// so a field added or moved there must be added or moved in both.
const DividerLook LdrDividers = {
    "r40 l20 d10 bd55 nr110 d20 bd50 d20 r110 l170",
    "r40 l20 d10 bd50 d5 nr110 d20 bd50 d20 r110 l170",
    DarkGreen, DarkRed, 170, 80, 375, 145, DarkYellow, DarkMagenta,
    "R1 + LDR resistance", " LDR Resistance", "Typical LDR resistance.",
    {QStringLiteral("1kohm in bright light."), QStringLiteral("10Mohm in darkness.")},
};

const DividerLook ThermistorDividers = {
    "c0 r40 l20 d10 bd55 nr110 d20 bd50 d20 r110 l170",
    "c0 r40 l20 d10 bd50 d5 nr110 d20 bd50 d20 r110 l170",
    DarkRed, Blue, 170, 78, 370, 145, DarkMagenta, DarkMagenta,
    "R1 + Thermistor resistance", " Thermistor Resistance", "Typical Thermistor Resistance.",
    {QStringLiteral("4.7kohm @ 25\u00B0,"), QStringLiteral("falls as temperature increases.")},
};

// An output terminal of the dividers.
void terminal(Int16 x, Int16 y)
{
    DrawCircle(0, x, y, 4, Black);
}

// A divider's output voltage: an arrow up from the lower terminal's side with
// the voltage in its gap.
void outputVoltage(double x, double volts, int32_t colour)
{
    DrawVerticalDimension(x, 221, 34, colour, -1, voltageText(volts), 0, -1);
}

// The divider current's arrow: down to its tip at (x, y), 50 long.
void currentArrow(Int16 x, Int16 y, int32_t colour)
{
    DrawArrowDown(x, y, colour, 7);
    DrawLine(0, x, y, 0, 0, -50, colour);
}

void jointDots(std::initializer_list<std::pair<Int16, Int16>> points)
{
    for (const auto& [x, y] : points)
        DrawSmallDot(x, y, Black);
}

// The junction-voltage formula of the transistor switches, in bold: the
// fraction and the factor 10 units after it.
void junctionFormula(Int16 y, int32_t colour, const QString& denominator, const QString& factor)
{
    // The fraction's return value is where its right end lies, which lets the factor follow a
    // denominator of any length. The factor has to name the lower arm of the divider, since the
    // junction voltage is the one across it.
    const int16_t end = fraction(20, y, QStringLiteral("Junction Voltage"), colour, true,
                                 QStringLiteral("Supply Volts"), denominator, true);
    label(end + 10, y, factor, colour, true);
}

// The worked junction voltage on the calculations page: the supply over
// the divider's two resistances, times the factor, worked from their true
// values; the factor and the result 10 units after the fraction.  A tail
// too long for the page (the dark LDR's ten million ohms) puts the result on
// the next row instead of past the page's edge.
void workedJunction(double first, double second, double factor, double junction, ResultForm form)
{
    // The lambda reads the operands in the order listed: supply, the two resistances, factor. For
    // 5, 10000, 1000 and 1000 it gives 5 / 11000 * 1000, about 0.45 V. Reordering the list without
    // the lambda would show one sum and calculate another.
    const StepTexts junctionStep
        = step({Operand(SwitchSupply, voltageText), first, second, factor},
               [](const double* v) { return v[0] / (v[1] + v[2]) * v[3]; }, singleResult(junction),
               {voltageText, form});
    const int16_t end = calcFraction(10, 25, QStringLiteral("Junction Voltage"), true, junctionStep.operands[0],
                                     junctionStep.operands[1] + QStringLiteral(" + ") + junctionStep.operands[2]);
    // The sum is done in int and capped at 32767 before the cast, so that a very wide fraction
    // cannot wrap to a negative position.
    const int16_t x = static_cast<int16_t>(std::min(end + 10, 32767));
    const QString times = QStringLiteral(" ") + Times + QStringLiteral(" ") + junctionStep.operands[3];
    const QString tail = times + junctionStep.tail();
    // The tail begins with a space, which is trimmed off for the measurement. If no width can be
    // had, 0 is used.
    const int16_t width = MarkupWidth(tail.trimmed(), TextSize, false).value_or(0);
    // FitRightEdge() is used only as a test: the same x coming back means that the tail fits where
    // it is. Otherwise the factor stays on the first row and the result goes to the left margin of
    // the row at 50.
    if (FitRightEdge(x, width) == x) {
        calcText(x, 25, tail);
    } else {
        calcText(x, 25, times);
        calcText(10, 50, junctionStep.tail());
    }
}

} // namespace

// ---- Sub-topics 0 and 1: pull-up and pull-down dividers ------------------------------

void ActiveTransistorCircuits::drawPullUpPullDown(bool thermistor)
{
    setCaption(subTopicCaption());
    const DividerLook& look = thermistor ? ThermistorDividers : LdrDividers;
    const bool state = SensorState;
    const double sensor = sensorResistance(thermistor, state);

    // R1 and the sensor are in series, so one current flows through both and the two outputs add
    // up to the supply. In light, 12 / 11000 is about 1.09 mA, which gives outA 1.09 V and outB
    // 10.91 V.
    const double current = DividerSupply / (sensor + R1);
    const double outA = sensor * current;
    const double outB = current * R1;

    // Circuit A: R1 above the sensor.
    DrawCommands(140, 70, QString::fromLatin1(look.aCommands));
    DrawResistorVertical(160, 80, QStringLiteral("1"), Red, R1);
    // The circles have radius 4, so a centre at x 274 puts their left edge at 270, where the wires
    // drawn 110 to the right from x 160 end. Circuit B repeats this 200 further right.
    terminal(274, 135);
    terminal(274, 225);
    // Circuit B: the sensor above R1.
    DrawCommands(340, 70, QString::fromLatin1(look.bCommands));
    DrawResistorVertical(360, 150, QStringLiteral("1"), Red, R1);
    terminal(474, 135);
    terminal(474, 225);
    jointDots({{160, 70}, {160, 135}, {160, 225}, {360, 70}, {360, 135}, {360, 225}});

    label(150, 55, QStringLiteral("12V"), look.supplyColour);
    label(350, 55, QStringLiteral("12V"), look.supplyColour);
    if (thermistor) {
        label(150, 30, QStringLiteral("A"), DarkRed, true, 12, 1);
        label(350, 30, QStringLiteral("B"), DarkRed, true, 12, 1);
    } else {
        label(150, 30, QStringLiteral("A"), DarkRed, true, 10);
        label(350, 30, QStringLiteral("B"), DarkRed, true, 10);
        DrawLine(0, 150, 47, 0, 15, 0, DarkRed);
        DrawLine(0, 350, 47, 0, 15, 0, DarkRed);
    }

    currentArrow(145, 130, look.currentColour);
    currentArrow(345, 200, look.currentColour);

    // The sensor takes the lower place, y 150, in circuit A and the upper one, y 75, in circuit B,
    // each time the place R1 leaves free.
    if (thermistor) {
        DrawThermistor(160, 150, state ? -1 : 0);
        DrawThermistor(360, 75, state ? -1 : 0);
    } else {
        DrawLdr(160, 150, QStringLiteral("1"), ldrColour(state));
        DrawLdr(360, 75, QStringLiteral("2"), ldrColour(state));
    }

    outputVoltage(274, outA, look.aOutColour);
    outputVoltage(474, outB, look.bOutColour);

    // One text serves both circuits, because swapping the order of two series resistances does not
    // change their current.
    const QString currentLabel = QStringLiteral("I = ") + currentText(current);
    label(look.currentAx, look.currentAy, currentLabel, look.currentColour);
    label(look.currentBx, look.currentBy, currentLabel, look.currentColour);

    // The caption given by subTopicSetup() is out of date once triggerPressed() has flipped
    // SensorState, so each drawing routine sets it again.
    Trigger.ifPresent(0, [&](CommandButton* button) { button->setCaption(switchCaption(thermistor)); });

    fraction(20, 250, QStringLiteral("I"), look.currentColour, true, QStringLiteral("Supply Voltage"),
             QString::fromLatin1(look.denominator), true);
    label(20, 275, QStringLiteral("A. Voltage Out = I ") + Times + QString::fromLatin1(look.aTerm), DarkYellow, true);
    label(20, 295, QStringLiteral("B. Voltage Out = I ") + Times + QStringLiteral(" R1"), DarkMagenta, true);

    label(350, 250, QString::fromLatin1(look.noteHeading), Black, false, TextSize, 1);
    label(350, 270, look.noteLines[0], DarkGrey);
    label(350, 285, look.noteLines[1], DarkGrey);

    // Only the thermistor pair spells out its condition; for the LDR pair the colour of the symbol
    // shows it.
    if (thermistor) {
        if (state)
            label(-30, 200, QStringLiteral("Temperature HOT"), DarkRed, true, 10);
        else
            label(-30, 200, QStringLiteral("Temperature COLD"), DarkBlue, true, 10);
    }

    // All three drawing routines keep this order: the diagram first, then the page object, which
    // lives until the function returns, then the calculation rows. Further diagram calls belong
    // above it.
    CalculationsPage page(*this, CalcboxHeight);
    // Each row worked from the true values: the current is carried into both
    // products with the figures each result needs.
    const StepTexts currentStep = step({DividerSupply, R1, sensor},
                                       [](const double* v) { return v[0] / (v[1] + v[2]); }, singleResult(current),
                                       {currentText, ResultForm::Restated});
    calcFraction(10, 25, QStringLiteral("I"), true, currentStep.operands[0],
                 currentStep.operands[1] + QStringLiteral(" + ") + currentStep.operands[2], currentStep.tail());
    // The unrounded current goes into both products below. In the dark it is 12 / 10010000, about
    // 1.2 microamps, giving 11.99 V across the LDR and 0.012 V across R1; a current cut to a few
    // printed figures would shift such results.
    const double trueCurrent = static_cast<double>(DividerSupply) / (static_cast<double>(R1) + sensor);
    const auto product = [](const double* v) { return v[0] * v[1]; };
    const StepTexts outAStep = step({trueCurrent, sensor}, product, singleResult(outA), voltageText);
    const StepTexts outBStep = step({trueCurrent, R1}, product, singleResult(outB), voltageText);
    calcText(10, 50, QStringLiteral("A. Voltage Out = ") + outAStep.operands[0] + QStringLiteral(" ") + Times
                         + QStringLiteral(" ") + outAStep.operands[1] + outAStep.tail());
    calcText(10, 75, QStringLiteral("B. Voltage Out = ") + outBStep.operands[0] + QStringLiteral(" ") + Times
                         + QStringLiteral(" ") + outBStep.operands[1] + outBStep.tail());
}

// ---- Sub-topic 2: light-operated transistor switch -----------------------------------

void ActiveTransistorCircuits::DrawLightOperatedSwitch()
{
    setCaption(subTopicCaption());
    const bool light = SensorState;
    // False selects the LDR, which is the lower arm here, so the junction follows its resistance:
    // 5 / 11000 * 1000 is about 0.45 V in light, and with ten million ohms it is just under 5 V in
    // the dark.
    const double ldr = sensorResistance(false, light);
    // The divider's junction, R1 above the LDR.
    const double junction = InSingleRange(static_cast<double>(SwitchSupply) / (static_cast<double>(R1) + ldr) * ldr);
    const int32_t colour = light ? Red : Black;

    DrawLine(0, 145, 40, 0, 300, 0, Black);
    label(345, 25, QStringLiteral("+5V"), DarkRed);
    DrawResistorVertical(215, 58, QStringLiteral("1"), DarkGreen, R1);
    DrawResistor(250, 150, QStringLiteral("2"), DarkYellow, BaseResistor);
    DrawNpnTransistor(320, 150, QString());
    DrawBuzzer(389, 40);
    DrawCommands(215, 40, QStringLiteral("c0 d20 bd45 d55"));
    DrawCommands(215, 150, QStringLiteral("c0 r40 br134 bu38 u24 bd98 d40 nr30 l220 r46 u20 bu100"));
    jointDots({{215, 40}, {390, 40}, {215, 150}, {215, 225}, {389, 225}});
    DrawLdr(215, 158, QStringLiteral("1"), ldrColour(light));

    Trigger.ifPresent(0, [&](CommandButton* button) { button->setCaption(switchCaption(false)); });

    // In light the junction stays below what a silicon base-emitter needs to conduct, so the same
    // voltage is shown at the base. In the dark the transistor conducts and its base-emitter holds
    // near 0.6 V, hence a fixed text there instead of the junction's value.
    if (light) {
        label(15, 110, QStringLiteral("Light Junction = ") + voltageText(junction), colour);
        label(265, 240, QStringLiteral("Light Base emitter ") + voltageText(junction), colour);
    } else {
        label(15, 110, QStringLiteral("Dark Junction = ") + voltageText(junction), colour);
        label(253, 240, QStringLiteral("Dark Base emitter volts clamped at 0.6V"), colour);
        // The buzzer sounds: short dotted arcs spreading right from it.
        constexpr double RadiansPerDegree = (std::numbers::pi / 180);
        // Start angles in degrees for arcs 5 long. The two runs, 310 to 355 and 1 to 36, lie on
        // either side of 0, so no arc has to cross from 360 to 0.
        const int starts[] = {1, 11, 21, 31, 310, 320, 330, 340, 350};
        for (int radius = 40; radius <= 100; radius += 20)
            for (int start : starts)
                DrawCircle(2, 445, 70, radius, DarkRed, start * RadiansPerDegree, (start + 5) * RadiansPerDegree);
    }
    // Leader from the junction label to the junction itself: 135 + 80 and 125 + 20 end it at (215,
    // 145), just above the dot at (215, 150).
    DrawLine(0, 135, 125, 0, 80, 20, colour);

    junctionFormula(270, colour, QStringLiteral("R1 + Ldr1"), QStringLiteral(" ") + Times + QStringLiteral(" Ldr1"));

    CalculationsPage page(*this, CalcboxHeight);
    // The LDR is passed twice, as the second resistance of the sum and as the factor, because it
    // is the lower arm.
    workedJunction(R1, ldr, ldr, junction, ResultForm::Shown);
}

// ---- Sub-topics 3 and 4: relay circuits ----------------------------------------------

void ActiveTransistorCircuits::drawRelayCircuit(bool thermistor)
{
    setCaption(subTopicCaption());
    const bool state = SensorState;
    // With VR1 at 1000 ohms the junction is 2.5 V in light and 0.5 mV in the dark for the LDR
    // circuit, and about 4.12 V cold and 0.65 V hot for the thermistor circuit.
    const double sensor = sensorResistance(thermistor, state);
    // The LDR sits above VR1, the thermistor below it.
    const double junction = thermistor ? SwitchSupply / (Vr1Setting + sensor) * sensor
                                      : SwitchSupply / (Vr1Setting + sensor) * Vr1Setting;
    // The transistor conducts in light, or when cold.
    const bool on = thermistor ? !state : state;

    DrawLine(0, 70, 40, 0, 460, 0, Black);
    DrawCommands(120, 40, QStringLiteral("d40 bd45 d45"));
    // VR1's hollow body; its name and value are the labels beside it, so
    // nothing is printed (in white) inside, where the wiper points.
    const double vr1Y = thermistor ? 70 : 160;
    DrawLine(0, 120, vr1Y, 0, 0, 12, Black);
    // The white fill must come before the grey outline, or it would cover it.
    DrawLine(0, 112, vr1Y + 12, 0, 16, 32, White, QStringLiteral("BF"));
    DrawLine(0, 112, vr1Y + 12, 0, 16, 32, DarkGrey, QStringLiteral("B"));
    // The 44 is the upper lead of 12 plus the body of 32. From y 70 the body spans 82 to 114 and
    // this lead ends at 126; from y 160 they are 172 to 204 and 216.
    DrawLine(0, 120, vr1Y + 44, 0, 0, 12, Black);
    if (thermistor)
        DrawThermistor(120, 160, state ? -1 : 0);
    else
        DrawLdr(120, 70, QStringLiteral("1"), ldrColour(state));
    DrawResistor(155, 150, QStringLiteral("2"), DarkGrey, BaseResistor);
    DrawNpnTransistor(225, 150, QString());
    DrawCommands(120, 150, QStringLiteral("c0 r40 br134 bu40 u20 bd100 d40 nr230 l220 r46 u20 bu100"));

    // The relay coil, its contact circuit and the lamp.
    DrawLine(0, 270, 75, 0, 50, 15, DarkBlue, QStringLiteral("B"));
    label(284, 78, QStringLiteral("100"), DarkBlue);
    label(235, 77, QStringLiteral("RLA1"), DarkBlue);
    DrawCommands(295, 75, QStringLiteral("c0 u35 r145 d40 r27 br19 d68 bd22 d60"));
    // The coil and its contacts are drawn apart, so both carry the same name to show that they are
    // one relay.
    label(500, 57, QStringLiteral("RLA1"), DarkBlue);

    // D1 across the coil.
    DrawLine(0, 330, 76, 0, 20, 2, Black, QStringLiteral("BF"));
    // The diode's bar, its cathode, faces the +5V rail. It blocks while the transistor conducts
    // and gives the coil's current a path when the transistor switches off; drawn the other way
    // round it would short the coil.
    DrawCommands(340, 78, QStringLiteral("c0 m+10,+12 l20 m+10,-12 bd12 d20 l46 u20 d25 br46 bu40 u35"));
    label(355, 90, QStringLiteral("a"), DarkGrey);
    label(360, 75, QStringLiteral("D1"), DarkGrey);
    label(355, 63, QStringLiteral("k"), DarkGrey);

    jointDots({{120, 40}, {295, 40}, {340, 40}, {440, 40}, {294, 110}, {120, 150}, {120, 230}, {294, 230}, {486, 230}});

    // VR1's wiper, labels and setting.
    const int32_t vr1Colour = thermistor ? DarkYellow : DarkGreen;
    // The wiper is tied to one outer end, so VR1 acts as a plain variable resistor. As the upper
    // arm it starts from (120, 67) and ends at x 128, the body's right edge, at y 97, about half
    // way down; as the lower arm it starts from the bottom rail at y 230.
    if (thermistor) {
        DrawCommands(120, 67, QStringLiteral("c0 r30 d30 l22 ne5 f5"));
        DrawSmallDot(120, 67, Black);
        label(85, 75, QStringLiteral("VR1"), vr1Colour);
        label(85, 85, QStringLiteral("4.7k"), vr1Colour);
    } else {
        DrawCommands(157, 230, QStringLiteral("c0 u43 l28 ne5 f5"));
        DrawSmallDot(157, 230, Black);
        label(85, 175, QStringLiteral("VR1"), vr1Colour);
        label(85, 185, QStringLiteral("4k7"), vr1Colour);
    }
    // The setting printed next is taken from Vr1Setting and follows the sums, while the 4.7k and
    // 4k7 labels beside the symbol are fixed texts.
    label(250, 25, QStringLiteral("+5V"), thermistor ? DarkRed : DarkGrey);
    label(120, thermistor ? 25 : 235, QStringLiteral("VR1 set to ") + resistanceText(Vr1Setting), vr1Colour, true);

    const int32_t stateColour = thermistor ? Red : DarkMagenta;
    // These texts, the lamp and the contacts all follow the flag "on", which is taken from the
    // sensor's condition and not from comparing the junction voltage with a threshold. After
    // changing a resistance or the supply, check that the ON and OFF states still suit the
    // voltages shown.
    label(320, 180, on ? QStringLiteral("Transistor biased ON.") : QStringLiteral("Transistor biased OFF."),
          stateColour, true);
    label(320, 195, on ? QStringLiteral("Relay contacts closed,") : QStringLiteral("Relay contacts open,"),
          stateColour, true);
    label(320, 210, on ? QStringLiteral("Lamp ON.") : QStringLiteral("Lamp OFF."), stateColour, true);
    DrawLamp(487, 160, on ? Yellow : White);
    DrawRelayContacts(470, 80, on ? -1 : 0);

    Trigger.ifPresent(0, [&](CommandButton* button) { button->setCaption(switchCaption(thermistor)); });

    // Left without a value here; each branch must set it before junctionFormula() uses it.
    int32_t formulaColour;
    if (thermistor) {
        formulaColour = state ? DarkRed : DarkBlue;
        if (state)
            label(-10, 130, QStringLiteral("Hot = ") + voltageText(junction), formulaColour);
        else
            label(0, 130, QStringLiteral("Cold = ") + voltageText(junction), formulaColour);
        junctionFormula(290, formulaColour, QStringLiteral("VR1 setting + Thermistor value"),
                        QStringLiteral(" ") + Times + QStringLiteral(" Thermistor value"));
    } else {
        formulaColour = state ? Red : Black;
        if (state)
            label(20, 140, QStringLiteral("Light = ") + voltageText(junction), formulaColour);
        else
            label(10, 140, QStringLiteral("Dark = ") + voltageText(junction), formulaColour);
        junctionFormula(290, formulaColour, QStringLiteral("VR1 setting + Ldr1"),
                        QStringLiteral(" ") + Times + QStringLiteral(" VR1 setting"));
    }

    CalculationsPage page(*this, CalcboxHeight);
    // The third argument is the lower arm, the thermistor or VR1, and has to match both the factor
    // named in the formula above and the way junction was computed. For the hot thermistor the row
    // works out 5 / (1000 + 150) * 150, about 0.65 V.
    workedJunction(Vr1Setting, sensor, thermistor ? sensor : Vr1Setting, junction, ResultForm::Restated);
}
