/*
 * Draws the emitter follower, its input impedance and the comparison of three bias circuits, each
 * as a circuit picture followed by worked figures. The bias sub-topic depends on its order: it
 * loads R1 to R4 with its own resistors, gets the currents from biasCurrents, draws the circuits,
 * writes the working, then titles and fills the chart in a separate graph window. Its helpers read
 * R1 to R4 as fields, so they rely on that loading. biasCurrents serves both the entered values
 * and the chart rows, while the working restates the same formulas for printing. The target
 * picture and text settings are shared globals, so code that redirects them puts them back.
 */
#include "topics/electrical/TransistorConfigurations.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TransistorSymbols.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedStep.h"
#include "library/WorkedRows.h"
#include "library/WorkedText.h"
#include "shell/ActiveFormScope.h"
#include "shell/ChartFilling.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/ShellState.h"

#include <QVariant>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace worked;

namespace {

constexpr int EmitterFollowerPage = 148;
constexpr int BiasPage = 267;

// The three circuit captions side by side, one size down from the usual 8
// so that each ends before the next begins.
constexpr int16_t CircuitCaptionSize = 7;

const QString Times = QStringLiteral("\u00D7");

// The emitter follower's base-emitter drop.
constexpr double BaseEmitterDrop = 0.6;

// The fixed parts of the three bias circuits (ohms).
constexpr double DividerUpper = 15000;    // R1
// The two divider resistors are equal, so the first circuit's base sits at half the supply: 6 V
// from 12 V.
constexpr double DividerLower = 15000;    // R2
constexpr double FeedbackEmitter = 2700;  // R3
constexpr double FeedbackCollector = 2700; // R4
constexpr double CollectorToBase = 330000; // R5
constexpr double SimpleBase = 680000;     // R6

// The emitter currents of the three circuits at one supply, VBE and gain, in
// single precision as each circuit's formula reads.
TransistorConfigurations::BiasCurrents biasCurrents(double vs, double vbe, double hfe)
{
    TransistorConfigurations::BiasCurrents currents;
    // Emitter current is base current times (1 + hFE), so this factor converts between the two in
    // all three formulas.
    const double gainPlusOne = hfe + 1;
    // The divider's open-circuit voltage less VBE is what drives the first circuit's emitter loop.
    // With 12 V and 0.65 V it is 6 - 0.65 = 5.35 V.
    const double numerator = vs * DividerLower / (DividerUpper + DividerLower) - vbe;
    // The divider's source resistance R1 || R2 = 7500 ohms carries only base current, so seen from
    // the emitter it is divided by (1 + hFE). At a gain of 100 that gives 7500 / 101 = 74 ohms,
    // beside the 2700 ohm emitter resistor. Because the gain touches only this small term, IE1
    // hardly moves with it.
    const double denominator =
        DividerUpper * DividerLower / ((DividerUpper + DividerLower) * gainPlusOne) + FeedbackEmitter;
    // At 12 V, 0.65 V and a gain of 100: 5.35 / 2774 = 1.93 mA.
    currents.voltageBiasing = numerator / denominator;
    // The supply drop is IE x R4 + IB x R5 + VBE with IB = IE / (1 + hFE); solving for IE and
    // multiplying through by (1 + hFE) gives this form. Same values: 11.35 x 101 / (272700 +
    // 330000) = 1.90 mA.
    currents.collectorFeedback = (vs - vbe) * gainPlusOne / (gainPlusOne * FeedbackCollector + CollectorToBase);
    // The base current is fixed by the one resistor and then multiplied by the gain, with no
    // feedback term. IE3 is therefore proportional to (1 + hFE): 0.85 mA at a gain of 50, 1.69 mA
    // at 100 and 2.52 mA at 150, where IE1 goes only from 1.88 to 1.95 mA.
    currents.simpleBiasing = (vs - vbe) / SimpleBase * gainPlusOne;
    return currents;
}

// The chart's unit from the first circuit's current at the entered values.
struct ChartScale {
    // Multiplies a current in amperes to give the number plotted; it must agree with the unit text
    // beside it.
    double factor;
    QString unit;
};

ChartScale chartScale(double firstCurrent)
{
    // Both limits are in amperes. Exactly 1 A still reads as 1000 mA, and exactly 1 mA reads as
    // 1000 µA.
    if (firstCurrent > 1)
        return {1, QStringLiteral("A")};
    // A zero or negative first current also lands here and takes microamperes.
    if (firstCurrent <= 0.001)
        return {1000000, QStringLiteral("\u00B5A")};
    // The usual case: 1.93 mA arrives as 0.00193 and is plotted as 1.93.
    return {1000, QStringLiteral("mA")};
}

// One graph of the stabilisation chart: the parameter that varies.
struct BiasGraph {
    const char* description;
    // Index of the last row, inclusive, so a graph has lastRow + 1 rows. With the starting values
    // below, the gain graph covers 50 to 150, the supply graph 2 to 15 V and the VBE graph 0.65 to
    // 0.85 V.
    int16_t lastRow;
};

// The order is tied to GraphSelector and to the switch in fillBiasGraph; moving an entry here
// without moving its case would put the wrong title over a chart.
const BiasGraph BiasGraphs[] = {
    {"IE for spread of hFE values.", 100},
    {"IE for changes in Supply Potential Vs.", 13},
    {"IE for spread of VBE values.", 10},
};

// A text of the graph window's strip, meant to start at x.
struct StripText {
    // A wish, not a fixed place: the row layout in writeBiasGraphHeader may shift it to keep texts
    // apart.
    int16_t x;
    QString text;
    int32_t colour;
};
// The least room between two texts of the strip, and at its left edge.
constexpr int16_t StripGap = 10;
constexpr int16_t StripMargin = 4;

// The gain graph starts at this hFE, the supply graph at this many volts,
// and the VBE graph at this VBE, rising by the step per row.
constexpr int LowestGain = 50;
// At 2 V the divider still gives 1 V, above the default VBE, so IE1 starts the supply graph as a
// small positive current.
constexpr int LowestSupply = 2;
constexpr double LowestBaseEmitter = 0.65;
constexpr double BaseEmitterStep = 0.02;

// Prints on the graph window's picture and puts the drawing state back.
class GraphPictureScope {
public:
    // The old values are captured in the initialiser list, before the body overwrites them.
    // TextScaleY is saved although it is not changed here, so that the user of the scope may set
    // it freely.
    explicit GraphPictureScope(PictureBox* picture)
        : m_picture(CurrentPicture), m_offsetX(TextOffsetX), m_scaleY(TextScaleY)
    {
        CurrentPicture = picture;
        TextOffsetX = 0;
    }
    // Runs on each way out of the enclosing block, so an early return cannot leave later drawing
    // aimed at the graph window.
    ~GraphPictureScope()
    {
        CurrentPicture = m_picture;
        TextOffsetX = m_offsetX;
        TextScaleY = m_scaleY;
    }
    // A copy would restore the same saved state a second time, at the end of its own life, undoing
    // whatever was set in between.
    GraphPictureScope(const GraphPictureScope&) = delete;
    GraphPictureScope& operator=(const GraphPictureScope&) = delete;

private:
    // Borrowed, not owned: only the pointer is kept, to be put back.
    PictureBox* m_picture;
    int16_t m_offsetX;
    double m_scaleY;
};

Plotform* graphWindow()
{
    // The result is null when the window found is not a Plotform, so callers test it before use.
    return dynamic_cast<Plotform*>(shell::referWindow(QStringLiteral("Plotform")));
}

} // namespace

// ---- Sub-topic 0: the emitter follower -------------------------------------------

void TransistorConfigurations::DrawEmitterFollower()
{
    // Below the base-emitter drop the transistor is off: no emitter current,
    // and the output stays at 0.
    const bool conducting = InputVoltage > BaseEmitterDrop;
    // Only the off state prints this number, as a plain 0; a conducting transistor shows the text
    // of the worked step instead. An input of 3.2 V gives 2.6 V.
    const double outputVoltage = conducting ? InputVoltage - BaseEmitterDrop : 0.0;
    // Numbers first: the output worked from the typed input and the 0.6
    // printed, its text from the true difference.
    const worked::StepTexts outputStep
        = worked::step({worked::typedTrue(InputVoltage)}, [](const double* v) { return v[0] - 0.6; },
                       worked::typedValue(InputVoltage) - 0.6, voltageText);
    // The step subtracts whatever the input is, so 0.4 V would come out as -0.2 V; the off state
    // has to bypass its result.
    const QString outputText = conducting ? outputStep.result : voltageText(outputVoltage);

    DrawCommands(149, 50, QStringLiteral("c0 r250 l80 d35 bd75 nr80 bd57 r80 l250 bu97 r150"));
    DrawNpnTransistor(250, 120, QString());
    DrawResistorVertical(319, 160, QStringLiteral("1"), DarkGreen, 1000.0);
    DrawDot(145, 120, DarkRed);
    DrawDot(145, 217, DarkRed);
    DrawDot(403, 160, DarkBlue);
    DrawDot(403, 217, DarkBlue);
    // Naming std::pair on the first entry fixes the list's element type; the bare braces after it
    // could not be deduced by themselves.
    for (const auto& [x, y] : {std::pair{319, 50}, {319, 160}, {319, 217}, {224, 217}})
        DrawSmallDot(x, y, Black);
    DrawEarth(224, 217);
    label(260, 140, QStringLiteral("0.6V"), DarkYellow);
    DrawVerticalDimension(145, 213, 37, DarkRed, -1, worked::typedText(InputVoltage, voltageText), 0, -1);
    DrawVerticalDimension(403, 213, 17, DarkBlue, -1, outputText, 0, -1);
    label(20, 290, QStringLiteral("Vout = Vin - 0.6"), DarkBlue, true, 10);

    CalculationsPage page(*this, EmitterFollowerPage);
    // The off state prints its own two lines and leaves early, because the subtraction shown below
    // does not describe it.
    if (!conducting) {
        calcText(10, 25, QStringLiteral("Vout = ") + voltageText(outputVoltage));
        calcText(10, 45, QStringLiteral("Vin is below the 0.6V base-emitter drop: the transistor is off."));
        return;
    }
    calcText(10, 25, QStringLiteral("Vout = ") + outputStep.operands[0] + QStringLiteral(" - 0.6 = ") + outputText);
}

// ---- Sub-topic 1: input impedance ---------------------------------------------------

void TransistorConfigurations::DrawInputImpedance()
{
    // A gain and resistor too large for single precision give no impedance.
    const WorkedResult impedance = productResult(static_cast<double>(Gain + 1), EmitterResistance);
    // This one text feeds the dimension on the circuit and the summary line, and the page is given
    // the same impedance result, so the three agree. A gain of 100 with 1000 ohms gives 101 x 1000
    // = 101000 ohms.
    const QString impedanceText = resultText(impedance, resistanceText);

    label(250, 37, QStringLiteral("12V"), DarkRed);
    DrawCommands(149, 50, QStringLiteral("c0 r300 l130 d35 bd75 nr130 bd56 r130 l300 bu96 r150"));
    DrawNpnTransistor(250, 120, QString());
    DrawDot(150, 120, Red);
    DrawSineWave(105, 121, 12, Red, 0);
    // The source and load resistors are illustrations with fixed values; neither enters Zin, which
    // depends only on the gain and Re.
    DrawResistorVertical(170, 140, QStringLiteral("Source"), DarkBlue, 10000.0);
    DrawCommands(170, 120, QStringLiteral("d30 bd40 d26"));
    DrawResistorVertical(449, 160, QStringLiteral("Load"), Blue, 1000.0);
    DrawSineWave(430, 140, 12, Blue, 0);
    DrawResistorVertical(319, 160, QStringLiteral("e"), DarkRed, worked::typedText(EmitterResistance, resistanceText));
    DrawLine(2, 240, 35, 0, 0, 220, LightGrey);
    DrawLine(2, 400, 35, 0, 0, 220, LightGrey);
    label(100, 220, QStringLiteral("Signal Source."), Red);
    label(254, 220, QStringLiteral("Emitter Follower Buffer."), DarkRed); // left of the divide
    label(440, 220, QStringLiteral("Load."), Blue);
    label(150, 78, QStringLiteral("Input"), DarkYellow);
    label(150, 90, QStringLiteral("impedance Zin"), DarkYellow);
    DrawVerticalDimension(250, 215, 38, DarkYellow, 0, impedanceText, -1, -1);
    for (const auto& [x, y] : {std::pair{319, 50}, {319, 160}, {319, 216}, {212, 216}, {170, 120}, {170, 216}})
        DrawSmallDot(x, y, Black);
    DrawEarth(212, 216);

    label(350, 260, QStringLiteral("Current gain = ") + worked::typedText(Gain, decimalText), Black, true);
    label(350, 275, QStringLiteral("Emitter Resistor = ") + worked::typedText(EmitterResistance, resistanceText), DarkMagenta, true);
    label(350, 290, QStringLiteral("Input Impedance = ") + impedanceText, DarkYellow, true);
    label(20, 280, QStringLiteral("Zin = (") + worked::typedText(Gain, numberText) + QStringLiteral(" + 1) ") + Times + QStringLiteral(" Re"),
          DarkYellow, true);

    CalculationsPage page(*this, EmitterFollowerPage);
    // The already computed impedance is handed in with the formula. The operands keep the order of
    // the list: 0 is the gain, 1 the emitter resistor, and the text below relies on that.
    const StepTexts zin
        = step({typed(Gain), typed(EmitterResistance)}, [](const double* v) { return (v[0] + 1) * v[1]; }, impedance,
               {resistanceText, ResultForm::Restated});
    calcText(10, 25,
             QStringLiteral("Zin = (") + zin.operands[0] + QStringLiteral(" + 1) ") + Times + QStringLiteral(" ")
                 + zin.operands[1] + zin.tail());
}

// ---- Sub-topic 5: bias and stabilisation ---------------------------------------------

void TransistorConfigurations::DrawBiasAndStabilisation()
{
    label(5, 240, QStringLiteral("Voltage biasing with emitter feedback."), DarkBlue, false, CircuitCaptionSize);
    label(220, 240, QStringLiteral("Current biasing with collector feedback."), DarkRed, false, CircuitCaptionSize);
    label(445, 240, QStringLiteral("Simple current biasing."), DarkGreen, false, CircuitCaptionSize);
    const QString supply = QStringLiteral("Vs = ") + worked::typedText(SupplyVoltage, voltageText);
    for (int x : {120, 310, 460})
        label(x, 5, supply, Red);

    // The first circuit's resistors are this sub-topic's own: they replace the
    // amplifier's until the next set-up restores them.
    R1 = DividerUpper;
    // These fields must be set before the drawing and working helpers run, since those print R1 to
    // R4 from the fields and not from the constants.
    R2 = DividerLower;
    // In this sub-topic R3 is the first circuit's emitter resistor and R4 the second circuit's
    // collector resistor, the reverse of the roles they have in the amplifier.
    R3 = FeedbackEmitter;
    R4 = FeedbackCollector;
    const BiasCurrents currents = biasCurrents(SupplyVoltage, BaseEmitterVoltage, Gain);
    // Base current is left out of this voltage, so the picture shows 6 V at the base and 5.35 V at
    // the emitter. IE1 does allow for the divider's resistance, and IE1 x R3 is therefore a little
    // lower, about 5.21 V.
    const double baseVolts = R2 * SupplyVoltage / (R2 + R1);
    drawVoltageBiasingCircuit(baseVolts, baseVolts - BaseEmitterVoltage);
    // R4 carries the collector current and the base current fed back through R5, which together
    // equal the emitter current, so IE2 is the right current for its drop: 12 - 1.90 mA x 2700 =
    // 6.86 V.
    drawCollectorFeedbackCircuit(SupplyVoltage - currents.collectorFeedback * R4);
    drawSimpleBiasingCircuit();

    writeBiasCalculations(currents);
    writeBiasGraphHeader();
    // The first circuit's current at the entered values chooses the unit for the whole chart.
    fillBiasGraph(currents.voltageBiasing);
}

void TransistorConfigurations::drawVoltageBiasingCircuit(double baseVolts, double emitterVolts)
{
    DrawCommands(70, 20, QStringLiteral("c0 r109 d70 bd127 l150 bu97 r100"));
    DrawNpnTransistor(110, 120, QString());
    DrawCommands(70, 120, QStringLiteral("c0 d30 bd45 d22 bu95 u30 bu45 u27 "));
    DrawResistorVertical(70, 37, QStringLiteral("1"), DarkYellow, worked::typedText(R1, resistanceText));
    DrawResistorVertical(70, 140, QStringLiteral("2"), DarkYellow, worked::typedText(R2, resistanceText));
    DrawResistorVertical(179, 161, QStringLiteral("3"), DarkMagenta, worked::typedText(R3, resistanceText));
    for (const auto& [x, y] : {std::pair{70, 120}, {70, 217}, {100, 217}, {179, 153}})
        DrawSmallDot(x, y, Black);
    DrawEarth(100, 217);
    DrawLine(0, 179, 153, 0, -52, 0, Black);
    DrawVerticalDimension(30, 217, 41, DarkYellow, -1, voltageText(baseVolts), 0, -1);
    DrawVerticalDimension(130, 217, 24, DarkCyan, -1, voltageText(emitterVolts), 0, -1);

    label(10, 277, QStringLiteral("IE1 = "), DarkBlue);
    // The main fraction bar is drawn by hand because both halves are fractions with a further term
    // after them. The upper half is placed at 265 and the lower at 295, either side of the bar at
    // 285.
    DrawLine(0, 45, 285, 0, 150, 0, DarkBlue);
    const int16_t upper = fraction(80, 265, QString(), DarkBlue, false, QStringLiteral("Vs ") + Times + QStringLiteral(" R2"),
                                   QStringLiteral("R1 + R2"));
    // The returned position is where the small fraction ends, so the trailing term follows it with
    // a gap of 10 whatever the fraction's width.
    label(upper + 10, 265, QStringLiteral("- VBE"), DarkBlue);
    const int16_t lower =
        fraction(35, 295, QString(), DarkBlue, false, QStringLiteral("R1 ") + Times + QStringLiteral(" R2"),
                 QStringLiteral("(R1 + R2) ") + Times + QStringLiteral(" (1 + hFE)"));
    label(lower + 10, 295, QStringLiteral("+ R3"), DarkBlue);
}

void TransistorConfigurations::drawCollectorFeedbackCircuit(double collectorVolts)
{
    DrawCommands(329, 20, QStringLiteral("c0 nl20 nr20 bd50 d60 bd50 d37 r50 bl120 bu58 u20 bu53 r125"));
    DrawSmallDot(329, 20, Black);
    DrawNpnTransistor(260, 160, QString());
    // R5 has no field of its own, so the constant is drawn directly, while R4 beside it comes from
    // the field.
    DrawResistorVertical(259, 87, QStringLiteral("5"), DarkYellow, CollectorToBase);
    DrawResistorVertical(329, 21, QStringLiteral("4"), DarkMagenta, worked::typedText(R4, resistanceText));
    DrawSmallDot(329, 86, Black);
    DrawSmallDot(329, 217, Black);
    DrawEarth(329, 217);
    DrawVerticalDimension(380, 217, 57, DarkMagenta, -1, voltageText(collectorVolts), 0, -1);
    fraction(240, 277, QStringLiteral("IE2"), DarkRed, true,
             QStringLiteral("(Vs - VBE) ") + Times + QStringLiteral(" (1 + hFE)"),
             QStringLiteral("R5 + (R4 ") + Times + QStringLiteral(" (1 + hFE))"));
}

void TransistorConfigurations::drawSimpleBiasingCircuit()
{
    DrawCommands(449, 20, QStringLiteral("c0 r70 d70 bd50 d77 bl70 bu97 u30 bu41 u29"));
    DrawNpnTransistor(450, 120, QString());
    DrawResistorVertical(449, 37, QStringLiteral("6"), DarkYellow, SimpleBase);
    DrawEarth(519, 217);
    const int16_t end =
        fraction(415, 277, QStringLiteral("IE3"), DarkGreen, true, QStringLiteral("Vs - VBE"), QStringLiteral("R6"));
    // The gain factor stands outside the fraction, placed after its end, as the current through R6
    // is multiplied by it.
    label(end + 10, 277, Times + QStringLiteral(" (1 + hFE)"), DarkGreen);
}

// The three circuits' emitter currents are three quantities: IE1, IE2 and
// IE3, numbered as the circuits stand from left to right.
void TransistorConfigurations::writeBiasCalculations(const BiasCurrents& currents)
{
    CalculationsPage page(*this, BiasPage);
    // Each current is worked from Vs, VBE and hFE as typed, in full
    // precision; the circuits' fixed resistors print as they are.
    const auto row = [&](double current, const worked::Work& work) {
        // The operand order is a contract: 0 is Vs, 1 is VBE and 2 is hFE, both for v[] in the
        // formulas below and for the operand texts printed afterwards.
        return worked::step(
            {worked::typedTrue(SupplyVoltage), worked::typedTrue(BaseEmitterVoltage), worked::typedTrue(Gain)}, work,
            singleResult(static_cast<double>(current)), currentText);
    };
    // These three formulas repeat those in biasCurrents, with resistors from the same constants. A
    // change to one must be made in the other, or the printed working would no longer lead to the
    // current shown on the chart.
    const worked::StepTexts voltageBiasing = row(currents.voltageBiasing, [](const double* v) {
        const double divider = static_cast<double>(DividerUpper) + DividerLower;
        return (v[0] * DividerLower / divider - v[1])
               / (static_cast<double>(DividerUpper) * DividerLower / (divider * (1 + v[2])) + FeedbackEmitter);
    });
    const worked::StepTexts collectorFeedback = row(currents.collectorFeedback, [](const double* v) {
        return (v[0] - v[1]) * (1 + v[2]) / (static_cast<double>(CollectorToBase) + FeedbackCollector * (1 + v[2]));
    });
    const worked::StepTexts simpleBiasing = row(currents.simpleBiasing, [](const double* v) {
        return (v[0] - v[1]) / SimpleBase * (1 + v[2]);
    });
    // Taken from the fields, which DrawBiasAndStabilisation has set to this sub-topic's resistors
    // by now.
    const QString r1 = worked::typedText(R1, numberText);
    const QString r2 = worked::typedText(R2, numberText);
    const QString r4 = worked::typedText(R4, numberText);
    const auto onePlusGain = [](const worked::StepTexts& texts) {
        return QStringLiteral("(1 + ") + texts.operands[2] + QStringLiteral(")");
    };

    calcText(20, 20, QStringLiteral("Voltage biasing with emitter feedback."));
    calcText(10, 62, QStringLiteral("IE1 = "));
    DrawLine(0, 45, 70, 0, 200, 0, CalcColour);
    // The bar starts at 45 and is 200 long; a gap of 25 puts the result at 270, level with the
    // bar's middle rather than with either half.
    calcText(45 + 200 + 25, 62, QStringLiteral("= ") + voltageBiasing.result);
    const int16_t upper = calcFraction(70, 50, QString(), false,
                                       voltageBiasing.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ") + r2,
                                       r1 + QStringLiteral(" + ") + r2);
    calcText(upper + 10, 50, QStringLiteral("- ") + voltageBiasing.operands[1]);
    const int16_t lower =
        calcFraction(35, 80, QString(), false, r1 + QStringLiteral(" ") + Times + QStringLiteral(" ") + r2,
                     QStringLiteral("(") + r1 + QStringLiteral(" + ") + r2 + QStringLiteral(") ") + Times
                         + QStringLiteral(" ") + onePlusGain(voltageBiasing));
    calcText(lower + 10, 80, QStringLiteral("+ ") + worked::typedText(R3, numberText));

    calcText(20, 120, QStringLiteral("Current biasing with collector feedback."));
    calcFraction(10, 152, QStringLiteral("IE2"), true,
                 QStringLiteral("(") + collectorFeedback.operands[0] + QStringLiteral(" - ") + collectorFeedback.operands[1]
                     + QStringLiteral(") ") + Times + QStringLiteral(" ") + onePlusGain(collectorFeedback),
                 numberText(CollectorToBase) + QStringLiteral(" + (") + r4 + QStringLiteral(" ") + Times
                     + QStringLiteral(" ") + onePlusGain(collectorFeedback) + QStringLiteral(")"),
                 QStringLiteral("= ") + collectorFeedback.result);

    calcText(20, 190, QStringLiteral("Simple current biasing."));
    calcFraction(10, 222, QStringLiteral("IE3"), true,
                 simpleBiasing.operands[0] + QStringLiteral(" - ") + simpleBiasing.operands[1], numberText(SimpleBase),
                 Times + QStringLiteral(" ") + onePlusGain(simpleBiasing) + QStringLiteral(" = ") + simpleBiasing.result);
}

void TransistorConfigurations::writeBiasGraphHeader()
{
    Plotform* graph = graphWindow();
    // Picture2 is tested too because its width helps to set the right-hand limit below. Leaving
    // here is harmless to the drawing state, as nothing has been changed yet.
    if (!graph || !graph->Picture1 || !graph->Picture2)
        return;
    // The remainder keeps the index inside the table for any selector, and fillBiasGraph reduces
    // it in the same way, so title and curves always belong to the same graph.
    const auto selector = static_cast<std::size_t>(GraphSelector) % std::size(BiasGraphs);
    const GraphPictureScope onGraph(graph->Picture1);
    TextScaleY = 1;
    // The header keeps its size whatever the zoom.
    const double zoom = TextSizeIncrease;
    // Cleared before the rows are built, so that the widths are measured in the same state in
    // which the texts are drawn.
    TextSizeIncrease = 0;
    // Two rows on the strip: what the chart shows with the supply and VBE it
    // is worked at, then the three circuits in their chart colours with the
    // gain.  Long values push the texts after them on, and texts that would
    // run past what the window shows of the strip move left.
    const auto right = static_cast<int16_t>(std::min(graph->Picture1->width(), graph->Picture2->width()) - 2);
    const auto row = [right](int16_t y, std::initializer_list<StripText> texts) {
        QVector<int16_t> wanted;
        QVector<int16_t> widths;
        for (const StripText& text : texts) {
            wanted << text.x;
            widths << WidestText({text.text}, TextSize, false);
        }
        // If no fitted columns come back, the wanted positions are used as they are, so the row is
        // still printed.
        const QVector<int16_t> starts = FitColumns(wanted, widths, StripGap, StripMargin, right).value_or(wanted);
        // Counts along with the texts: starts holds one position per text, in the order in which
        // they were listed.
        qsizetype k = 0;
        for (const StripText& text : texts)
            label(starts[k++], y, text.text, text.colour);
    };
    row(2, {{20, QStringLiteral("Graph showing ") + QString::fromUtf8(BiasGraphs[selector].description), Black},
            {350, QStringLiteral("Vs = ") + worked::typedText(SupplyVoltage, voltageText), Red},
            {420, QStringLiteral("VBE = ") + worked::typedText(BaseEmitterVoltage, voltageText), Blue}});
    // These captions serve as the chart's key, so their colours must match the ones fillBiasGraph
    // gives the curves.
    row(20, {{20, QStringLiteral("Voltage biasing."), DarkBlue},
             {125, QStringLiteral("Current biasing."), DarkRed},
             {230, QStringLiteral("Simple current biasing."), DarkGreen},
             {420, QStringLiteral("hFE = ") + worked::typedText(Gain, numberText), Magenta}});
    // GraphPictureScope does not cover this setting, so it is put back by hand after both rows, as
    // a rounded whole number.
    TextSizeIncrease = static_cast<double>(roundHalfEven(zoom));
}

void TransistorConfigurations::fillBiasGraph(double firstCurrent)
{
    const auto selector = static_cast<std::size_t>(GraphSelector) % std::size(BiasGraphs);
    // Done before the window is looked up, so the button gets its caption even when there is no
    // graph window to fill.
    captionActionButton();
    Plotform* graph = graphWindow();
    if (!graph)
        return;

    // One scale serves all rows and all three curves, so they stay comparable. With 12 V entered
    // the unit is mA, and the 2 V row's IE1 then reads 0.126 rather than switching to
    // microamperes.
    const ChartScale scale = chartScale(firstCurrent);
    const BiasGraph& shown = BiasGraphs[selector];
    // Six cells per row: 1 takes the label and 2 to 4 the three currents; cells 0 and 5 stay
    // unset.
    QVector<QVector<QVariant>> table(shown.lastRow + 1, QVector<QVariant>(6));
    double baseEmitter = LowestBaseEmitter;
    for (int row = 0; row <= shown.lastRow; ++row) {
        // Each row starts from the entered values and the switch replaces just one of them. Where
        // the varied value meets the entered one, the row repeats the circuit page's currents:
        // with 12 V entered, row 10 of the supply graph gives IE1 = 1.93 mA again.
        double vs = SupplyVoltage;
        double vbe = BaseEmitterVoltage;
        double hfe = Gain;
        QString rowLabel;
        switch (selector) {
        case 0:
            hfe = static_cast<double>(row + LowestGain);
            rowLabel = QStringLiteral(" ") + QString::number(row + LowestGain);
            break;
        case 1:
            // Each row's label names the supply its currents were worked at.
            vs = static_cast<double>(row + LowestSupply);
            rowLabel = voltageText(vs);
            break;
        default:
            vbe = baseEmitter;
            rowLabel = voltageText(vbe);
            // Stepped after use, so row 0 is worked at 0.65 V, row 1 at 0.67 V and row 10 at 0.85
            // V.
            baseEmitter += BaseEmitterStep;
            break;
        }
        const BiasCurrents currents = biasCurrents(vs, vbe, hfe);
        QVector<QVariant>& cells = table[row];
        cells[1] = rowLabel;
        cells[2] = currents.voltageBiasing * scale.factor;
        cells[3] = currents.collectorFeedback * scale.factor;
        cells[4] = currents.simpleBiasing * scale.factor;
    }
    const QString description = QString::fromUtf8(shown.description);
    // Entries 1 to 3 are the curves in the order of cells 2 to 4: voltage biasing, collector
    // feedback, simple biasing.
    const QVector<int16_t> colours{0, DarkBlue, DarkRed, DarkGreen, 0};
    // A named object, so that it lasts until FillChart has returned; an unnamed temporary would
    // end with its own statement.
    const ActiveFormScope graphActive(graph);
    FillChart(table, colours, shown.lastRow, 4, description, scale.unit);

}
