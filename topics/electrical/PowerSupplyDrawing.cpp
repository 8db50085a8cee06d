#include "topics/electrical/PowerSupply.h"
#include "topics/electrical/DimensionLabels.h"

#include "library/WorkedStep.h"
#include "library/DiodeSymbols.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "library/WorkedRows.h"
#include "platform/Services.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");

// The forward drop of one rectifier diode; the worked steps take the 0.6
// they print.
constexpr double DiodeDrop = 0.6;
constexpr double PrintedDiodeDrop = 0.6;

// A row of the column of results right of a rectifier's circuit.
struct ResultRow {
    int16_t y;
    QString text;
    int32_t colour;
};

// The column from x 450 down, every row at one size: a size or two smaller
// where the longest would end within 4 units of the picture's right edge,
// whose last pixels a window of some sizes does not show (393.25mA lost its
// "A").
void resultsColumn(const std::vector<ResultRow>& rows)
{
    constexpr int16_t ColumnX = 450;
    QStringList texts;
    for (const ResultRow& row : rows)
        texts << row.text;
    const int16_t size = FitSizeCode(ColumnX, texts, TextSize, false, 6, 4);
    for (const ResultRow& row : rows)
        label(ColumnX, row.y, row.text, row.colour, false, size);
}
// The mains frequency, and the pulse rate of a full-wave output.
constexpr double MainsFrequency = 50;
constexpr double FullWaveFrequency = 100;

// The waves: 8 degrees of phase per drawing unit, 90 units (two cycles).
constexpr int WaveSteps = 90;
constexpr double DegreesPerStep = 8;
// Every input wave is this many units high, whatever the voltage.
constexpr double WaveHeight = 50;
// The output crests stand at 1/1.2 of the scaled load voltage.
constexpr double OutputShrink = 1.2;

// The load resistors of the half-wave and bridge rectifiers, by their leads'
// x; the smoothing capacitor's value ends before the load's body, a size or
// more smaller where it is long.
constexpr int HalfWaveLoadX = 330;
constexpr int BridgeLoadX = 370;
int16_t valueEndBefore(int loadX)
{
    constexpr int BodyHalfWidth = 8;
    constexpr int Gap = 2;
    return static_cast<int16_t>(loadX - BodyHalfWidth - Gap);
}

// The half-wave's smoothing capacitor at (x, y): its value right of the
// plates, a size or more smaller where long, ending before the load's body;
// too long for that room even at the smallest size (a value typed with many
// figures), it ends left of the plates at the symbol's own size, where the
// circuit leaves the room.
void smoothingCapacitorBeforeLoad(int x, int y, int32_t colour, const QString& value, double farads, int loadX)
{
    constexpr int16_t SymbolTextSize = 7; // the symbol's own value size
    constexpr int16_t Smallest = 4;
    constexpr int PlatesHalfWidth = 10;
    constexpr int Gap = 3;
    const auto valueX = static_cast<int16_t>(x + 15);
    const int16_t end = valueEndBefore(loadX);
    if (dimensions::fitsBefore(valueX, value, end, SymbolTextSize, Smallest)) {
        DrawCapacitorVertical(x, y, QStringLiteral("1"), colour, value, farads, end);
        return;
    }
    DrawCapacitorVertical(x, y, QStringLiteral("1"), colour, QString(), farads);
    PrintTextRightAligned(x - PlatesHalfWidth - Gap, y + 28, value, colour, SymbolTextSize, int16_t(0));
}

// A zener symbol at (x, y) whose voltage stands at its usual place right of
// the symbol where the text, by its measured width, ends before `endBefore`
// (the next figure's left edge); else at `otherwise`, from its left edge or,
// with `rightAligned`, ending there.
// The x of the zener curve's circuit's reverse voltage dimension; its
// name stands right of it.
constexpr int16_t ReverseX = 160;

// A zener diode with its voltage in the symbol's place, a size or more
// smaller where it would run past `endBefore` (the next figure's edge).
void zenerWithVoltageBefore(int x, int y, int32_t colour, const QString& voltage, int endBefore)
{
    DrawZenerDiode(x, y, QStringLiteral("1"), colour, QString());
    PrintText(x + 15, y + 28, voltage, colour,
              FitSizeBefore(static_cast<int16_t>(x + 15), {voltage}, static_cast<int16_t>(endBefore), 8, false, 4),
              int16_t(0));
}

void zenerWithVoltage(int x, int y, int32_t colour, const QString& voltage, int endBefore, QPoint otherwise,
                      bool rightAligned)
{
    constexpr int16_t SymbolTextSize = 8; // the symbol's own labels' size
    DrawZenerDiode(x, y, QStringLiteral("1"), colour, QString());
    const int width = WidestText({voltage}, SymbolTextSize, false);
    if (x + 15 + width <= endBefore)
        PrintText(x + 15, y + 28, voltage, colour, SymbolTextSize, int16_t(0));
    else if (rightAligned)
        PrintTextRightAligned(otherwise.x(), otherwise.y(), voltage, colour, SymbolTextSize, int16_t(0));
    else // smaller where long, ending before the load's lead
        PrintText(otherwise.x(), otherwise.y(), voltage, colour,
                  FitSizeBefore(static_cast<int16_t>(otherwise.x()), {voltage}, static_cast<int16_t>(endBefore + 20),
                                SymbolTextSize, false, 5),
                  int16_t(0));
}

// The step's value of a unit sine wave drawn upwards (positive y is down).
double waveAt(int step)
{
    return -std::sin(step * DegreesPerStep * RadiansPerDegree);
}

// Where the rising edge of an output half cycle with crests p high above
// the axis at y 100 first reaches the crest level less the ripple r: the
// step and its y.  A ripple too small to reach any step ends at the crest.
struct Crossing {
    int step;
    double y;
};

Crossing rippleCrossing(double p, double r)
{
    const double level = static_cast<double>(100 - p + r);
    for (int n = 1; n <= 22; ++n) {
        const double yn = waveAt(n) * p;
        if (level >= static_cast<double>(100 + yn))
            return {n, 100 + yn};
    }
    return {11, 100 - p};
}

void showRippleWarning()
{
    if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
        boxes->show(QStringLiteral("The calculated ripple voltage is greater than\nthe available voltage across "
                                   "the load.\nincrease the value of C1."),
                    QStringLiteral("Result error."), platform::MessageButtons::Ok);
}

// The ripple warning stands only where both voltages could be worked out.
bool rippleExceeds(const WorkedResult& ripple, const WorkedResult& load)
{
    return ripple && load && *ripple > *load;
}

} // namespace

// ---- Sub-topic 0: the half-wave rectifier ----------------------------------------

void PowerSupply::DrawHalfWaveRectifier()
{
    constexpr int CalcboxHeight = 167;

    DrawCommands(200, 70, QStringLiteral("C0 R30 BR17 M-17,-10 D20 M+17,-10 U10 D20 U10 R32"));
    DrawCommands(120, 100, QStringLiteral("C0 U30 R30 BR120 nd20 R60 D20 BD40 D20 l60 nu20 L150 U30"));

    DrawCommands(113, 100, QStringLiteral("c9 U50 R145 nD37 R80 D37"));
    DrawArrowDown(258, 87, Blue, 7);
    DrawArrowDown(338, 87, Blue, 7);
    label(80, 35, QStringLiteral("D1 forward biased."), Blue);

    DrawCommands(275, 75, QStringLiteral("c12 R40 D35"));
    DrawArrowDown(315, 110, Red, 7);
    label(220, 35, QStringLiteral("D1 reverse biased."), Red);
    label(230, 82, QStringLiteral("D1"), DarkMagenta);

    DrawResistor(141, 70, QStringLiteral("s"), DarkGreen, worked::typedText(SeriesResistance, resistanceText));
    DrawResistorVertical(HalfWaveLoadX, 80, QStringLiteral("L"), DarkGrey, worked::typedText(LoadResistance, resistanceText));

    // The peak load current; Rs and RL of no resistance in all leave it
    // undefined, and the window keeps its last good value.
    const WorkedResult current
        = quotientResult(InputVoltage, static_cast<double>(LoadResistance) + SeriesResistance);
    assignResult(LoadCurrent, current);
    const WorkedResult seriesDrop = current ? productResult(*current, SeriesResistance) : failedWith(current);
    const WorkedResult peak = seriesDrop
                                  ? singleResult(static_cast<double>(InputVoltage) - *seriesDrop - DiodeDrop)
                                  : failedWith(seriesDrop);
    const WorkedResult ripple = current ? quotientResult(*current, static_cast<double>(SmoothingCapacitance)
                                                                       * MainsFrequency)
                                        : failedWith(current);

    // Numbers first: each step worked from the typed values as typed, its
    // result rounded from its true value, and the picture shows the same.
    const double trueCurrent
        = typedValue(InputVoltage) / (typedValue(LoadResistance) + typedValue(SeriesResistance));
    const double trueDrop = trueCurrent * typedValue(SeriesResistance);
    const worked::StepTexts drop
        = step({trueCurrent, typedTrue(SeriesResistance)}, [](const double* v) { return v[0] * v[1]; }, seriesDrop,
               {voltageText, ResultForm::Restated});
    // The diode's drop is the constant the formula names, 0.6.
    const worked::StepTexts load
        = step({typedTrue(InputVoltage), trueDrop}, [](const double* v) { return v[0] - (v[1] + PrintedDiodeDrop); },
               peak, {voltageText, ResultForm::Restated});
    const worked::StepTexts peakCurrent
        = step({typedTrue(InputVoltage), typedTrue(LoadResistance), typedTrue(SeriesResistance)},
               [](const double* v) { return v[0] / (v[1] + v[2]); }, current, {currentText, ResultForm::Restated});
    const worked::StepTexts rippleStep
        = step({trueCurrent, MainsFrequency, typedTrue(SmoothingCapacitance)},
               [](const double* v) { return v[0] / (v[1] * v[2]); }, ripple, {voltageText, ResultForm::Restated});

    // Drops across Rs and D1 beyond the input's peak leave the load no
    // voltage: the picture says so rather than print a negative peak.
    const bool dropsExceedPeak = peak && *peak < 0;
    smoothingCapacitorBeforeLoad(270, 82, DarkBlue, worked::typedText(SmoothingCapacitance, capacitanceText),
                                 SmoothingCapacitance, HalfWaveLoadX);
    resultsColumn({{115, QStringLiteral("Input V. peak. = ") + worked::typedText(InputVoltage, voltageText), DarkRed},
                   {130, QStringLiteral("Series Resistor = ") + worked::typedText(SeriesResistance, resistanceText),
                    DarkGreen},
                   {145, QStringLiteral("Load Resistor = ") + worked::typedText(LoadResistance, resistanceText), Red},
                   {160, QStringLiteral("Voltage drop Rs = ") + drop.shown, DarkGreen},
                   {175, QStringLiteral("Voltage drop D1 = ") + voltageText(DiodeDrop), DarkMagenta},
                   {190, QStringLiteral("Peak voltage Load = ") + (dropsExceedPeak ? QStringLiteral("none") : load.shown),
                    Blue},
                   {205, QStringLiteral("Peak Current Load = ") + peakCurrent.shown, DarkGrey},
                   {220, QStringLiteral("C1 = ") + worked::typedText(SmoothingCapacitance, capacitanceText), DarkBlue},
                   {235, QStringLiteral("Voltage Ripple p-p = ") + rippleStep.shown, DarkYellow}});

    DrawSmallDot(270, 70, Black);
    DrawSmallDot(270, 150, Black);
    DrawSmallDot(120, 99, DarkRed);
    DrawSmallDot(120, 121, DarkRed);

    // Two cycles in; two positive half cycles out, the rest on the axis.
    const double scale = WaveHeight / std::fabs(InputVoltage);
    const double inputHeight = scale * InputVoltage;
    const double crest = peak && !dropsExceedPeak ? *peak * scale / OutputShrink : 0;
    double lastIn = 0;
    double lastOut = 0;
    for (int n = 1; n <= WaveSteps; ++n) {
        const bool carried = n <= 22 || (n >= 47 && n <= 67);
        const double in = waveAt(n) * inputHeight;
        const double out = carried ? waveAt(n) * crest : 0;
        DrawLine(0, n - 1 + 20, 110 + lastIn, -1, n + 20, 110 + in, DarkRed);
        DrawLine(0, n - 1 + 20, 110, -1, n + 20, 110, Black);
        DrawLine(0, n - 1 + 360, 100 + lastOut, -1, n + 360, 100 + out, Blue);
        DrawLine(0, n - 1 + 360, 100, -1, n + 360, 100, Black);
        lastIn = in;
        lastOut = out;
    }

    if (peak && ripple && !dropsExceedPeak) {
        const double top = 100 - crest;
        label(470, top, QStringLiteral("Ripple Voltage."), DarkYellow);
        const Crossing end = rippleCrossing(crest, *ripple * scale);
        const double xc = 360 + end.step;
        DrawLine(0, 372, top, -1, xc + 45, end.y, Red);
        DrawLine(0, 417, top, -1, xc + 90, end.y, Red);
        DrawLine(2, 360, top, 0, 100, 0, DarkYellow);
        DrawLine(2, 360, end.y, 0, 100, 0, DarkYellow);
    }

    label(-20, 190, QStringLiteral("Voltage drop Rs = Iload ") + Times + QStringLiteral(" Rs"), DarkGreen, true);
    label(-20, 210, QStringLiteral("Ignore diode forward resistance."), DarkGrey, true);
    label(-20, 225, QStringLiteral("Peak load voltage = Vin - (Vrs + 0.6)"), Blue, true);
    fraction(-20, 247, QStringLiteral("Peak Current"), DarkGrey, true, QStringLiteral("Vin"),
             QStringLiteral("Rload + Rs"), true);
    fraction(-20, 275, QStringLiteral("Ripple voltage"), DarkYellow, true, QStringLiteral("Iload"),
             QStringLiteral("50Hz ") + Times + QStringLiteral(" C"), true);
    label(50, 295, QStringLiteral("Some value combinations can produce unexpected results."), DarkGrey);
    label(50, 305, QStringLiteral("Generally, as load current increases so should the value of C1."), DarkGrey);

    // Drops beyond the input's peak leave the load no voltage, which any
    // ripple exceeds: the warning stands there too.
    if (rippleExceeds(ripple, peak))
        showRippleWarning();

    CalculationsPage page(*this, CalcboxHeight);
    if (!current || !seriesDrop || !peak || !ripple) {
        calcTextInside(10, 30,
                       QStringLiteral("Voltage drop Rs")
                           + step({}, {}, seriesDrop, {voltageText, ResultForm::Restated}).tail());
        calcTextInside(10, 60,
                       QStringLiteral("Peak load Voltage")
                           + step({}, {}, peak, {voltageText, ResultForm::Restated}).tail());
        calcTextInside(
            10, 90, QStringLiteral("Peak Current") + step({}, {}, current, {currentText, ResultForm::Restated}).tail());
        calcTextInside(10, 120,
                       QStringLiteral("Ripple Voltage")
                           + step({}, {}, ripple, {voltageText, ResultForm::Restated}).tail());
        return;
    }
    const QString times = QStringLiteral(" ") + Times + QStringLiteral(" ");
    calcTextInside(10, 30, QStringLiteral("Voltage drop Rs = ") + drop.operands[0] + times + drop.operands[1]
                               + drop.tail());
    calcTextInside(10, 60, QStringLiteral("Peak load Voltage = ") + load.operands[0] + QStringLiteral(" - (") + load.operands[1]
                               + QStringLiteral(" + 0.6)") + load.tail());
    if (dropsExceedPeak)
        calcTextInside(10, 145, QStringLiteral("Vrs + 0.6 is more than Vin: no voltage reaches the load."));
    calcFraction(10, 90, QStringLiteral("Peak Current"), true, peakCurrent.operands[0],
                 peakCurrent.operands[1] + QStringLiteral(" + ") + peakCurrent.operands[2],
                 peakCurrent.tail());
    calcFraction(10, 120, QStringLiteral("Ripple Voltage"), true, rippleStep.operands[0],
                 rippleStep.operands[1] + times + rippleStep.operands[2], rippleStep.tail());
}

// ---- Sub-topic 1: the full-wave bridge rectifier -----------------------------------

void PowerSupply::DrawFullWaveBridgeRectifier()
{
    constexpr int CalcboxHeight = 148;
    // The two diode outlines of the bridge, each from its cathode end.
    const QString RisingDiode = QStringLiteral("C0 m23,-19 m-10,-8 m20,16 m-10,-8 nr25 u18 m25,18 bm-13,-9 m23,-19");
    const QString FallingDiode
        = QStringLiteral("C0 m23,19 bm-10,9 m22,-18 bm-11,9 nd19 r23 m-22,18 bm10,-8 m23,19");

    DrawCommands(143, 145, RisingDiode);
    DrawCommands(143, 145, FallingDiode);
    DrawCommands(202, 193, RisingDiode);
    DrawCommands(202, 98, FallingDiode);
    DrawCommands(202, 98, QStringLiteral("c0 L100 D35 BD26 D35 R100"));
    DrawCommands(143, 144, QStringLiteral("c0 U53 R157 nd20 r70 D20 BD48 D30 l70 nu25 L41 U44"));

    label(148, 100, QStringLiteral("D1"), DarkMagenta);
    label(148, 175, QStringLiteral("D2"), DarkMagenta);
    label(240, 100, QStringLiteral("D3"), DarkMagenta);
    label(240, 175, QStringLiteral("D4"), DarkMagenta);

    DrawResistorVertical(BridgeLoadX, 110, QStringLiteral("L"), Red, worked::typedText(LoadResistance, resistanceText));

    // Two diodes conduct in series on each half cycle.
    const WorkedResult load = singleResult(static_cast<double>(InputVoltage) - 2 * DiodeDrop);
    // A load of no resistance leaves the current undefined; the window keeps
    // its last good value.
    const WorkedResult current = load ? quotientResult(*load, LoadResistance) : failedWith(load);
    assignResult(LoadCurrent, current);
    const WorkedResult ripple = current ? quotientResult(*current, static_cast<double>(SmoothingCapacitance)
                                                                       * FullWaveFrequency)
                                        : failedWith(current);
    // Numbers first: each step worked from the typed values as typed, its
    // result rounded from its true value, and the picture shows the same.
    const double trueLoad = typedValue(InputVoltage) - 2 * PrintedDiodeDrop;
    const double trueCurrent = trueLoad / typedValue(LoadResistance);
    const worked::StepTexts loadStep
        = step({typedTrue(InputVoltage)}, [](const double* v) { return v[0] - 2 * PrintedDiodeDrop; }, load,
               {voltageText, ResultForm::Restated});
    const worked::StepTexts currentStep
        = step({trueLoad, typedTrue(LoadResistance)}, [](const double* v) { return v[0] / v[1]; }, current,
               {currentText, ResultForm::Restated});
    const worked::StepTexts rippleStep
        = step({trueCurrent, FullWaveFrequency, typedTrue(SmoothingCapacitance)},
               [](const double* v) { return v[0] / (v[1] * v[2]); }, ripple, {voltageText, ResultForm::Restated});

    DrawCapacitorVertical(300, 110, QStringLiteral("1"), DarkBlue, worked::typedText(SmoothingCapacitance, capacitanceText),
                          SmoothingCapacitance, valueEndBefore(BridgeLoadX));
    resultsColumn({{150, QStringLiteral("Input V peak = ") + worked::typedText(InputVoltage, voltageText), DarkGreen},
                   {170, QStringLiteral("R load = ") + worked::typedText(LoadResistance, resistanceText), Red},
                   {190, QStringLiteral("V load peak = ") + loadStep.shown, Blue},
                   {210, QStringLiteral("I load peak = ") + currentStep.shown, DarkGrey},
                   {230, QStringLiteral("C1 = ") + worked::typedText(SmoothingCapacitance, capacitanceText), DarkBlue},
                   {250, QStringLiteral("V Ripple p-p = ") + rippleStep.shown, DarkYellow}});

    for (const auto& [x, y] : {std::pair{143, 145}, {200, 98}, {259, 145}, {200, 193}, {300, 91}, {300, 189}})
        DrawSmallDot(x, y, Black);
    DrawSmallDot(102, 132, DarkGreen);
    DrawSmallDot(102, 159, DarkGreen);

    // Two cycles in; four half cycles out, each drawn upwards.
    const double scale = WaveHeight / std::fabs(InputVoltage);
    const double inputHeight = scale * InputVoltage * 0.75;
    const double crest = load ? *load * scale / OutputShrink : 0;
    double lastIn = 0;
    double lastOut = 0;
    for (int n = 1; n <= WaveSteps; ++n) {
        const double sign = (n <= 21 || (n >= 46 && n <= 66)) ? 1.0 : -1.0;
        const double in = waveAt(n) * inputHeight;
        const double out = waveAt(n) * crest * sign;
        DrawLine(0, n - 1, 60 + lastIn, -1, n, 60 + in, DarkGreen);
        DrawLine(0, n - 1, 60, -1, n, 60, Black);
        DrawLine(0, n - 1 + 400, 100 + lastOut, -1, n + 400, 100 + out, Blue);
        DrawLine(0, n - 1 + 400, 100, -1, n + 400, 100, Black);
        lastIn = in;
        lastOut = out;
    }

    if (load && ripple) {
        const double top = 100 - crest;
        label(450, 80 - crest, QStringLiteral("Ripple Voltage."), DarkYellow);
        const Crossing end = rippleCrossing(crest, *ripple * scale);
        const double xc = 400 + end.step;
        for (int half = 1; half <= 4; ++half)
            DrawLine(0, 390 + 22 * half, top, -1, xc + 22 * half, end.y, Red);
        DrawLine(3, 400, top, 0, 100, 0, DarkYellow);
        DrawLine(3, 400, end.y, 0, 100, 0, DarkYellow);
    }

    label(30, 220, QStringLiteral("Note: D1 and D3 also D2 and D4 in series"), DarkGrey);
    label(30, 230, QStringLiteral("Diode forward resistance and capacitor reactance are ignored."), DarkGrey);
    label(-20, 250, QStringLiteral("Vload = Vin - (2 ") + Times + QStringLiteral(" 0.6)"), Blue, true);
    fraction(-20, 275, QStringLiteral("Iload"), DarkGrey, true, QStringLiteral("Vload"), QStringLiteral("Rload"),
             true);
    fraction(-20, 295, QStringLiteral("Ripple voltage"), DarkYellow, true, QStringLiteral("Iload"),
             QStringLiteral("100Hz ") + Times + QStringLiteral(" C"), false);

    if (rippleExceeds(ripple, load))
        showRippleWarning();

    CalculationsPage page(*this, CalcboxHeight);
    const QString times = QStringLiteral(" ") + Times + QStringLiteral(" ");
    calcTextInside(10, 25,
             QStringLiteral("Vload = ") + loadStep.operands[0] + QStringLiteral(" - (2") + times
                 + QStringLiteral("0.6)") + loadStep.tail());
    // The fractions' rows 35 apart: a long denominator stands clear of the
    // numerator below it.
    calcFraction(10, 55, QStringLiteral("Iload"), true, currentStep.operands[0], currentStep.operands[1],
                 currentStep.tail());
    calcFraction(10, 90, QStringLiteral("Ripple voltage"), true, rippleStep.operands[0],
                 rippleStep.operands[1] + times + rippleStep.operands[2], rippleStep.tail());
}

// ---- Sub-topic 2: the zener diode characteristic -----------------------------------

void PowerSupply::DrawZenerCharacteristics()
{
    constexpr int CalcboxHeight = 148;
    // The typical circuit runs from a fixed 12 V supply.
    constexpr double CircuitSupply = 12;

    // The reverse curve breaks down at the zener voltage: a knee at k, its
    // arc from k - 11 to k under the axis, its strokes down the page at
    // k - 11 and its marker up from the axis at k - 13.
    const double reach = 15 - 20 * CurveZenerVoltage;
    const double knee = 350 + reach;
    const int16_t k = Int16(knee);
    // Voltage scale: 20 units per volt, 0 V at x 345 + 5; the origin
    // unlabelled.  A label the knee's arc or strokes would cross stands just
    // left of them, or just right of the knee where that would meet the
    // label before it.
    int previousEnd = 0;
    for (int step = 0; step <= 8; ++step) {
        const int x = 185 + 40 * step;
        const int volts = -8 + 2 * step;
        if (volts != 0) {
            const QString text = voltageText(static_cast<double>(std::abs(volts)));
            const int width = WidestText({text}, TextSize, false);
            int at = x;
            if (x <= k + 1 && x + width >= k - 12)
                at = k - 14 - width > previousEnd + 2 ? k - 14 - width : k + 2;
            label(at, 168, text, DarkRed);
            previousEnd = at + width;
        }
        DrawLine(0, x + 5, 165, 0, 0, -6, DarkGrey);
    }
    // Current scale: 5 units per milliampere, 0 A at y 165; the origin
    // unlabelled.  A label the knee's strokes would cross (a zener voltage
    // near the axis) stands left of them instead.
    std::vector<QRect> scaleLabels;
    for (int step = 0; step <= 10; ++step) {
        const int y = 285 - 25 * step;
        const int milliamps = -25 + 5 * step;
        if (milliamps != 0) {
            const QString text = currentText(static_cast<double>(std::abs(milliamps)) / 1000);
            const int width = WidestText({text}, TextSize, false);
            const bool belowAxis = y > 165;
            const int strokeTop = belowAxis ? 173 : 133;
            const int strokeBottom = belowAxis ? 293 : 173;
            const bool crossed = y + 14 > strokeTop && y < strokeBottom && k - 15 < 315 + width && k - 9 > 315;
            const int x = crossed ? k - 16 - width : 315;
            label(x, y, text, DarkBlue);
            scaleLabels.emplace_back(x, y, width, 14);
        }
        DrawLine(0, 350, y + 5, 0, 7, 0, DarkGrey);
    }
    markup(400, 20, QStringLiteral("Isub(Forward)"), Black);
    markup(400, 295, QStringLiteral("Isub(Reverse)"), Black);
    markup(510, 145, QStringLiteral("Vsub(Forward)"), Black);
    // The reverse voltage axis's name ends left of the knee's marker where
    // a high zener voltage brings the marker to it.
    {
        const QString name = QStringLiteral("Vsub(Reverse)");
        const int width = MarkupWidth(name, TextSize, false).value_or(0);
        const bool crossed = k - 13 >= 148 && k - 13 <= 152 + width;
        markup(crossed ? static_cast<int16_t>(k - 16 - width) : int16_t(150), 145, name, Black);
    }
    DrawLine(0, 350, 40, 0, 0, 250, DarkGrey);
    DrawLine(0, 175, 165, 0, 350, 0, DarkGrey);

    // The forward conduction curve does not move.
    DrawCircle(12, 350, 157, 10, Red, 270 * RadiansPerDegree, 350 * RadiansPerDegree);
    DrawLine(12, 360, 161, -1, 380, 41, Red);

    DrawLine(12, 350, 165, 0, reach, 0, Blue);
    // The breakdown line ends above the circuit's "Vsub(Reverse)" (its
    // text at x 150, y 245) where it would run through it.
    const int circuitNameWidth = MarkupWidth(QStringLiteral("Vsub(Reverse)"), 8, false).value_or(0);
    const bool overName = k - 11 >= ReverseX - 2 && k - 11 <= ReverseX + 2 + circuitNameWidth;
    DrawLine(12, k - 11, 173, 0, 0, overName ? 69 : 120, Blue);
    DrawCircle(12, k, 173, 11, Blue, 90 * RadiansPerDegree, 180 * RadiansPerDegree);
    DrawLine(2, k - 13, 165, 0, 0, -32, DarkGrey);
    // "Zener Voltage" stands over the knee, moved sideways as little as
    // keeps it clear of the symbol's caption, the current scale's labels,
    // the current axis and the forward curve.
    {
        const int zenerWidth = WidestText({QStringLiteral("Zener")}, TextSize, false);
        const int voltageWidth = WidestText({QStringLiteral("Voltage")}, TextSize, false);
        std::vector<QRect> taken = {QRect(55, 110, WidestText({QStringLiteral("Zener Diode Symbol.")}, TextSize, false), 14)};
        taken.insert(taken.end(), scaleLabels.begin(), scaleLabels.end());
        // The forward curve's rising line.
        taken.emplace_back(358, 41, 24, 122);
        const auto clearAt = [&](int x) {
            const QRect words[2] = {QRect(x + 5, 113, zenerWidth, 14), QRect(x, 123, voltageWidth, 14)};
            for (const QRect& word : words) {
                if (word.left() < 350 && word.right() > 350)
                    return false;
                for (const QRect& other : taken) {
                    if (word.intersects(other))
                        return false;
                }
            }
            return true;
        };
        int x = k - 35;
        for (int shift = 5; shift <= 120 && !clearAt(x); shift += 5) {
            if (clearAt(k - 35 - shift)) {
                x = k - 35 - shift;
                break;
            }
            if (clearAt(k - 35 + shift)) {
                x = k - 35 + shift;
                break;
            }
        }
        label(x + 5, 113, QStringLiteral("Zener"), DarkGrey);
        label(x, 123, QStringLiteral("Voltage"), DarkGrey);
    }

    // The typed zener voltage with every figure typed (1.005V, not 1.01V).
    const QString zener = worked::typedText(CurveZenerVoltage, voltageText);
    DrawZenerDiode(100, 50, QStringLiteral("1"), DarkRed, zener);
    label(55, 110, QStringLiteral("Zener Diode Symbol."), Black);

    DrawCommands(25, 165, QStringLiteral("c0 r75 bd60 nr50 bd50 r50 l125"));
    DrawVerticalDimension(25, 275, 47, DarkYellow, 0, QStringLiteral("Vin = 12V"), -1, 0);
    // The reverse voltage's dimension stands right of the zener's value,
    // which ends before it, a size or more smaller where a long typed
    // voltage would run into its line.
    DrawVerticalDimension(ReverseX, 275, 17, DarkCyan, 0, QStringLiteral("Vsub(Reverse)"), -1, 0);
    DrawSmallDot(100, 225, Black);
    DrawSmallDot(100, 275, Black);
    label(ReverseX - 15, 212, QStringLiteral("+"), Black, true);
    label(ReverseX - 15, 262, QStringLiteral("-"), Black, true);
    DrawResistorVertical(100, 165, QStringLiteral("1"), DarkGreen, 1000);
    zenerWithVoltageBefore(100, 220, DarkRed, zener, ReverseX - 3);
    label(25, 280, QStringLiteral("Typical circuit arrangement."), Black);
    markup(25, 300, QStringLiteral("Volts drop across R1 = Vin - Vsub(Reverse)"), DarkGreen);

    CalculationsPage page(*this, CalcboxHeight);
    const worked::StepTexts drop = worked::step(
        {worked::typed(CurveZenerVoltage)}, [](const double* v) { return static_cast<double>(CircuitSupply) - v[0]; },
        static_cast<double>(CircuitSupply) - CurveZenerVoltage, voltageText);
    calcTextInside(10, 25, QStringLiteral("Volts drop across R1 = 12 - ") + drop.operands[0] + QStringLiteral(" = ") + drop.result);
}

// ---- Sub-topics 3 and 4: the zener shunt regulator ---------------------------------

void PowerSupply::DrawZenerRegulator()
{
    constexpr int CalcboxHeight = 148;

    DrawCommands(250, 93, QStringLiteral("c0 nl80 bd50 r80 bd58 l158"));
    DrawCircle(0, 166, 93, 4, Blue);
    DrawCircle(0, 166, 201, 4, Blue);
    DrawCircle(0, 333, 143, 4, DarkRed);
    DrawCircle(0, 333, 201, 4, DarkRed);

    const QString input = worked::typedText(InputVoltage, voltageText);
    label(400, 50, QStringLiteral("Input Voltage = ") + input, Blue, true);
    DrawVerticalDimension(166, 197, 43, Blue, -1, input, -1, 0);
    DrawResistorVertical(250, 93, QStringLiteral("1"), DarkGreen, worked::typedText(RegulatorSeriesResistance, resistanceText));
    label(400, 70, QStringLiteral("R1 = ") + worked::typedText(RegulatorSeriesResistance, resistanceText), DarkGreen, true);

    const QString zener = worked::typedText(ZenerVoltage, voltageText);
    label(400, 90, QStringLiteral("Zener Voltage = ") + zener, DarkRed, true);
    // The zener's value ends before the dimension of its voltage.
    constexpr int ZenerDimensionX = 333;
    zenerWithVoltageBefore(250, 147, DarkRed, zener, ZenerDimensionX - 3);
    DrawVerticalDimension(ZenerDimensionX, 198, 18, DarkRed, 0, zener, -1, 0);

    const WorkedResult drop = singleResult(static_cast<double>(InputVoltage) - ZenerVoltage);
    label(400, 110, QStringLiteral("R1 voltage drop = ") + resultText(drop, voltageText), DarkGreen, true);
    // R1 of no resistance leaves the current undefined.
    const WorkedResult current = drop ? quotientResult(*drop, RegulatorSeriesResistance) : failedWith(drop);
    label(170, 80, QStringLiteral("I = ") + resultText(current, currentText), DarkBlue);
    DrawSmallDot(250, 143, Black);
    DrawSmallDot(250, 201, Black);

    label(-20, 250, QStringLiteral("Voltage dropped across R1 = Input Voltage - Zener Voltage"), DarkGreen, true);
    fraction(-20, 280, QStringLiteral("I"), DarkBlue, true, QStringLiteral("Input Voltage - Zener voltage"),
             QStringLiteral("R1"), true);
    label(-20, 300, QStringLiteral("Assuming there is no load connected and negligible zener current."), DarkGrey);

    CalculationsPage page(*this, CalcboxHeight);
    const worked::StepTexts dropStep
        = step({typedTrue(InputVoltage), typedTrue(ZenerVoltage)}, [](const double* v) { return v[0] - v[1]; }, drop,
               {voltageText, ResultForm::Restated});
    calcTextInside(10, 25, QStringLiteral("Voltage dropped across R1 = ") + dropStep.operands[0] + QStringLiteral(" - ")
                               + dropStep.operands[1] + dropStep.tail());
    const worked::StepTexts currentStep
        = step({typedTrue(InputVoltage), typedTrue(ZenerVoltage), typedTrue(RegulatorSeriesResistance)},
               [](const double* v) { return (v[0] - v[1]) / v[2]; }, current, {currentText, ResultForm::Restated});
    calcFraction(10, 50, QStringLiteral("I"), true,
                 currentStep.operands[0] + QStringLiteral(" - ") + currentStep.operands[1], currentStep.operands[2],
                 currentStep.tail());
}

void PowerSupply::DrawZenerSeriesResistor()
{
    constexpr int CalcboxHeight = 148;

    DrawCommands(250, 93, QStringLiteral("c0 nl80 bd50 r80 d21 bd14 d22 l158"));
    DrawCircle(0, 166, 93, 4, DarkRed);
    DrawCircle(0, 166, 200, 4, DarkRed);
    DrawLine(0, 310, 165, 0, 40, 12, Black, QStringLiteral("B"));
    label(317, 166, QStringLiteral("Load"), Black);

    const QString input = worked::typedText(InputVoltage, voltageText);
    label(115, 65, QStringLiteral("Vin = ") + input, DarkMagenta);
    label(400, 20, QStringLiteral("Vin = ") + input, DarkMagenta, true);
    const QString zener = worked::typedText(ZenerVoltage, voltageText);
    // Right of the zener before the load's box, else in the row under it,
    // between the zener's lead and the load's.
    constexpr int LoadLeft = 310;
    constexpr int LoadBottom = 177;
    zenerWithVoltage(250, 147, DarkGreen, zener, LoadLeft - 3, QPoint(265, LoadBottom + 3), false);
    label(400, 40, QStringLiteral("Zener Voltage = ") + zener, DarkGreen, true);
    const QString loadCurrent = worked::typedText(LoadOrTotalCurrent, currentText);
    label(400, 60, QStringLiteral("Load Current = ") + loadCurrent, DarkRed, true);
    label(335, 150, QStringLiteral("IL = ") + loadCurrent, DarkRed);
    const QString zenerCurrent = worked::typedText(ZenerCurrent, currentText);
    // Between the zener's lead and the load's, a size or two smaller where long.
    constexpr int16_t LoadLeadX = 330;
    label(260, 150, zenerCurrent, Blue, false, FitSizeBefore(260, {zenerCurrent}, LoadLeadX - 3, TextSize, false, 5));
    label(400, 80, QStringLiteral("Zener Current = ") + zenerCurrent, Blue, true);

    // With no current at all the series resistor cannot be worked out.
    const WorkedResult drop = singleResult(static_cast<double>(InputVoltage) - ZenerVoltage);
    const WorkedResult total = singleResult(static_cast<double>(LoadOrTotalCurrent) + ZenerCurrent);
    const WorkedResult resistor = drop && total ? quotientResult(*drop, *total) : failedWith(drop ? total : drop);
    // Numbers first: each step worked from the typed values as typed.
    const worked::StepTexts totalStep
        = step({typedTrue(LoadOrTotalCurrent), typedTrue(ZenerCurrent)}, [](const double* v) { return v[0] + v[1]; },
               total, {currentText, ResultForm::Restated});
    const worked::StepTexts resistorStep = step(
        {typedTrue(InputVoltage), typedTrue(ZenerVoltage), typedTrue(LoadOrTotalCurrent), typedTrue(ZenerCurrent)},
        [](const double* v) { return (v[0] - v[1]) / (v[2] + v[3]); }, resistor,
        {resistanceText, ResultForm::Restated});
    const worked::StepTexts dropStep
        = step({typedTrue(InputVoltage), typedTrue(ZenerVoltage)}, [](const double* v) { return v[0] - v[1]; }, drop,
               {voltageText, ResultForm::Restated});
    const QString resistorText = resistorStep.shown;
    label(400, 120, QStringLiteral("Resistor value = ") + resistorText, DarkYellow, true);
    if (resistor)
        DrawResistorVertical(250, 93, QStringLiteral("1"), DarkYellow, *resistor);
    else
        DrawResistorVertical(250, 93, QStringLiteral("1"), DarkYellow, resistorText);

    DrawVerticalDimension(180, 141, 16, Red, -1, dropStep.shown, -1, 0);
    DrawVerticalDimension(180, 200, 21, DarkGreen, -1, zener, -1, 0);
    DrawLine(0, 170, 142, 0, 20, 0, Black);
    const QString totalText = totalStep.shown;
    label(400, 100, QStringLiteral("Total Current Iin = ") + totalText, DarkBlue, true);
    label(177, 80, QStringLiteral("Iin = ") + totalText, DarkBlue);
    DrawSmallDot(250, 143, Black);
    DrawSmallDot(250, 200, Black);

    label(-20, 250, QStringLiteral("Total current Iin = ILoad + IZD1"), DarkBlue, true);
    fraction(-20, 280, QStringLiteral("Series R"), DarkYellow, true, QStringLiteral("Vin - ZD1"),
             QStringLiteral("ILoad + IZD1"), true);

    CalculationsPage page(*this, CalcboxHeight);
    calcTextInside(10, 25, QStringLiteral("Total current Iin = ") + totalStep.operands[0] + QStringLiteral(" + ")
                               + totalStep.operands[1] + totalStep.tail());
    calcFraction(10, 50, QStringLiteral("Series R"), true,
                 resistorStep.operands[0] + QStringLiteral(" - ") + resistorStep.operands[1],
                 resistorStep.operands[2] + QStringLiteral(" + ") + resistorStep.operands[3],
                 resistorStep.tail());
}

// ---- Sub-topic 5: the zener current of a loaded regulator --------------------------

void PowerSupply::DrawZenerCurrent()
{
    constexpr int CalcboxHeight = 148;

    DrawCommands(250, 93, QStringLiteral("c0 nl80 bd50 r100 d21 bd14 d22 l178"));
    DrawCircle(0, 166, 93, 4, Black);
    DrawCircle(0, 166, 200, 4, Black);
    DrawLine(0, 330, 165, 0, 40, 12, Black, QStringLiteral("B"));
    label(337, 166, QStringLiteral("Load"), Black);

    const QString input = worked::typedText(InputVoltage, voltageText);
    label(400, 20, QStringLiteral("Input Voltage. = ") + input, DarkYellow, true);
    label(100, 70, QStringLiteral("Vin = +") + input, DarkYellow);
    const QString zener = worked::typedText(ZenerVoltage, voltageText);
    label(400, 40, QStringLiteral("Zener Voltage = ") + zener, DarkGreen, true);
    // Right of the zener before the load's box, else in the row under it.
    zenerWithVoltage(250, 147, DarkGrey, zener, 330 - 3, QPoint(265, 177 + 3), false);

    // No total current leaves the series resistor undefined.
    const WorkedResult drop = singleResult(static_cast<double>(InputVoltage) - ZenerVoltage);
    const WorkedResult resistor = drop ? quotientResult(*drop, LoadOrTotalCurrent) : failedWith(drop);
    const QString total = worked::typedText(LoadOrTotalCurrent, currentText);
    label(400, 60, QStringLiteral("Total Current = ") + total, DarkBlue, true);
    label(177, 80, QStringLiteral("Iin = ") + total, DarkBlue);
    const QString load = worked::typedText(LoadCurrent, currentText);
    label(400, 80, QStringLiteral("Load Current = ") + load, Blue, true);
    label(355, 150, QStringLiteral("IL = ") + load, Blue);
    if (resistor)
        DrawResistorVertical(250, 93, QStringLiteral("1"), DarkMagenta, *resistor);
    else
        DrawResistorVertical(250, 93, QStringLiteral("1"), DarkMagenta, resistor.failure);

    const WorkedResult zenerCurrent = singleResult(static_cast<double>(LoadOrTotalCurrent) - LoadCurrent);
    const WorkedResult power = zenerCurrent ? productResult(*zenerCurrent, ZenerVoltage) : failedWith(zenerCurrent);
    // Numbers first: each step worked from the typed values as typed, the
    // power from the true zener current.
    const worked::StepTexts resistorStep
        = step({typedTrue(InputVoltage), typedTrue(ZenerVoltage), typedTrue(LoadOrTotalCurrent)},
               [](const double* v) { return (v[0] - v[1]) / v[2]; }, resistor, {resistanceText, ResultForm::Restated});
    const worked::StepTexts zenerStep
        = step({typedTrue(LoadOrTotalCurrent), typedTrue(LoadCurrent)}, [](const double* v) { return v[0] - v[1]; },
               zenerCurrent, {currentText, ResultForm::Restated});
    const double trueZenerCurrent = typedValue(LoadOrTotalCurrent) - typedValue(LoadCurrent);
    const worked::StepTexts powerStep
        = step({typedTrue(ZenerVoltage), trueZenerCurrent}, [](const double* v) { return v[0] * v[1]; }, power,
               {powerText, ResultForm::Restated});
    const worked::StepTexts dropStep
        = step({typedTrue(InputVoltage), typedTrue(ZenerVoltage)}, [](const double* v) { return v[0] - v[1]; }, drop,
               {voltageText, ResultForm::Restated});
    const QString zenerCurrentText = zenerStep.shown;
    label(400, 100, QStringLiteral("Zener Current = ") + zenerCurrentText, DarkRed, true);
    // The zener current ends before the load's lead at x 330, a size or two
    // smaller where long, its unit below where even that is too long.
    constexpr int16_t LoadLeadX = 330;
    dimensions::printBefore(256, 147, QStringLiteral("Iz = ") + zenerCurrentText, DarkRed, LoadLeadX - 3, TextSize, 5,
                            9, false);
    label(400, 120, QStringLiteral("Zener Power = ") + powerStep.shown, DarkGrey, true);

    DrawVerticalDimension(180, 141, 16, Red, -1, dropStep.shown, -1, 0);
    DrawVerticalDimension(180, 200, 21, DarkGreen, -1, zener, -1, 0);
    DrawLine(0, 170, 142, 0, 20, 0, DarkGrey);
    DrawSmallDot(250, 143, Black);
    DrawSmallDot(250, 200, Black);

    fraction(-20, 250, QStringLiteral("R1"), DarkMagenta, true, QStringLiteral("Vin - ZDV"), QStringLiteral("Iin"),
             true);
    label(-20, 280, QStringLiteral("Zener Current = Iin - ILoad."), DarkRed, true);
    label(-20, 300, QStringLiteral("Zener Power Dissipation = ZDV ") + Times + QStringLiteral(" Iz"), DarkGrey, true);

    CalculationsPage page(*this, CalcboxHeight);
    calcFraction(10, 25, QStringLiteral("R1"), true,
                 resistorStep.operands[0] + QStringLiteral(" - ") + resistorStep.operands[1], resistorStep.operands[2],
                 resistorStep.tail());
    calcTextInside(10, 50, QStringLiteral("Zener Current = ") + zenerStep.operands[0] + QStringLiteral(" - ")
                               + zenerStep.operands[1] + zenerStep.tail());
    // A power is shown by its size: a negative one says so rather than
    // setting the two equal.
    const QString powerTail = powerStep.trueResult < 0 && !powerStep.shown.contains(u'-')
                                  ? QStringLiteral(" = ") + powerStep.result + QStringLiteral(", size ") + powerStep.shown
                                  : powerStep.tail();
    calcTextInside(10, 75, QStringLiteral("Zener Power = ") + powerStep.operands[0] + QStringLiteral(" ") + Times
                               + QStringLiteral(" ") + powerStep.operands[1] + powerTail);
}

// ---- Sub-topic 6: the zener power rating over a range of loads ---------------------

void PowerSupply::DrawZenerPowerRating()
{
    constexpr int CalcboxHeight = 234;
    // The regulator's fixed series resistor.
    constexpr double R1 = 1000;

    DrawCommands(150, 62, QStringLiteral("c0 R50 D12 BD48 R50 D15 BD37 D20 L100 R50 U20 BU27 "));
    DrawCommands(150, 68, QStringLiteral("C1 R32 D120"));
    DrawArrowDown(182, 188, DarkBlue, 7);
    label(155, 120, QStringLiteral("Iz."), DarkBlue);
    // The load current's path keeps right of R1's figures and stops above
    // the zener's, beside the load.
    DrawCommands(150, 58, QStringLiteral("C5 R80 D60 R7 D30"));
    DrawArrowDown(237, 148, DarkMagenta, 7);
    label(234, 72, QStringLiteral("Iload."), DarkMagenta);
    label(100, 40, QStringLiteral("Voltage Source Vin."), Blue);
    label(260, 100, QStringLiteral("Regulated Output"), DarkYellow);
    label(260, 113, QStringLiteral("Vout"), DarkYellow);
    // The supply current through R1 is shared by the zener and the load: the
    // zener takes most when the load takes least.  A load of no resistance
    // leaves its share undefined.
    const WorkedResult supply = singleResult((static_cast<double>(InputVoltage) - OutputVoltage) / R1);
    const WorkedResult loadMax = quotientResult(OutputVoltage, MinimumLoadResistance);
    const WorkedResult loadMin = quotientResult(OutputVoltage, MaximumLoadResistance);
    const auto shareOf = [&](const WorkedResult& load) {
        return supply && load ? singleResult(static_cast<double>(*supply) - *load) : failedWith(supply ? load : supply);
    };
    const WorkedResult zenerMin = shareOf(loadMax);
    const WorkedResult zenerMax = shareOf(loadMin);
    const WorkedResult rating = zenerMax ? productResult(*zenerMax, OutputVoltage) : failedWith(zenerMax);
    const WorkedResult check = zenerMax && loadMin ? singleResult(static_cast<double>(*zenerMax) + *loadMin)
                                                   : failedWith(zenerMax ? loadMin : zenerMax);

    // Numbers first: every row worked from the typed values as typed, its
    // result printed from its true value.  A zener current below zero (the
    // supply cannot feed the load at Vout) keeps its sign, and so does the
    // power worked from it.
    const Operand vin = typedTrue(InputVoltage);
    const Operand vout = typedTrue(OutputVoltage);
    const Operand rmin = typedTrue(MinimumLoadResistance);
    const Operand rmax = typedTrue(MaximumLoadResistance);
    const auto zenerWork = [](const double* v) { return (v[0] - v[1]) / v[2] - v[1] / v[3]; };
    const auto loadWork = [](const double* v) { return v[0] / v[1]; };
    const StepTexts zenerMinStep = step({vin, vout, R1, rmin}, zenerWork, zenerMin, currentText);
    const StepTexts zenerMaxStep = step({vin, vout, R1, rmax}, zenerWork, zenerMax, currentText);
    const StepTexts loadMinStep = step({vout, rmax}, loadWork, loadMin, currentText);
    const StepTexts loadMaxStep = step({vout, rmin}, loadWork, loadMax, currentText);
    const double trueZenerMin = zenerWork(std::array<double, 4>{vin.value, vout.value, R1, rmin.value}.data());
    const double trueZenerMax = zenerWork(std::array<double, 4>{vin.value, vout.value, R1, rmax.value}.data());
    const double trueLoadMin = loadWork(std::array<double, 2>{vout.value, rmax.value}.data());
    const double trueLoadMax = loadWork(std::array<double, 2>{vout.value, rmin.value}.data());
    const auto sum = [](const double* v) { return v[0] + v[1]; };
    const StepTexts checkMinStep = step({trueZenerMin, trueLoadMax}, sum, check, currentText);
    const StepTexts checkMaxStep = step({trueZenerMax, trueLoadMin}, sum, check, currentText);
    const auto signedPowerText = [](double watts) {
        return watts < 0 ? QStringLiteral("-") + powerText(watts) : powerText(watts);
    };
    const StepTexts ratingStep = step(
        {vout, trueZenerMax}, [](const double* v) { return v[0] * v[1]; }, rating, signedPowerText);

    // The value column moves left together as far as its widest row needs
    // to end inside the picture.
    const QString output = worked::typedText(OutputVoltage, voltageText);
    const QString column[10] = {QStringLiteral("Vin. = ") + worked::typedText(InputVoltage, voltageText),
                                QStringLiteral("Vout. = ") + output,
                                QStringLiteral("R1 = ") + resistanceText(R1),
                                QStringLiteral("Rload(min) = ") + worked::typedText(MinimumLoadResistance, resistanceText),
                                QStringLiteral("Rload(max) = ") + worked::typedText(MaximumLoadResistance, resistanceText),
                                QStringLiteral("Iz(min) = ") + zenerMinStep.result,
                                QStringLiteral("Iz(max) = ") + zenerMaxStep.result,
                                QStringLiteral("Iload(min) = ") + loadMinStep.result,
                                QStringLiteral("Iload(max) = ") + loadMaxStep.result,
                                QStringLiteral("Power rating ZD1 = ") + ratingStep.result};
    const int16_t columnX = FitRightEdge(450, WidestText(QStringList(std::begin(column), std::end(column)), TextSize, true));
    label(columnX, 50, column[0], Blue, true);
    label(columnX, 65, column[1], DarkYellow, true);

    DrawLine(0, 200, 140, 0, 0, -30, Black);
    // Right of the zener before the load resistor's body, else left of the
    // zener current's path.
    constexpr int LoadBodyLeft = 241;
    constexpr int ZenerPathX = 182;
    zenerWithVoltage(200, 140, DarkGrey, output, LoadBodyLeft - 3, QPoint(ZenerPathX - 4, 168), true);
    DrawResistorVertical(200, 65, QStringLiteral("1"), DarkGreen, R1);
    label(columnX, 80, column[2], DarkGreen, true);
    DrawSmallDot(200, 122, Black);
    DrawSmallDot(200, 194, Black);
    label(columnX, 95, column[3], Red, true);
    const double averageLoad = MinimumLoadResistance + (MaximumLoadResistance - MinimumLoadResistance) / 2;
    DrawResistorVertical(250, 127, QStringLiteral("Load (average)"), Red, averageLoad);
    label(columnX, 110, column[4], Red, true);


    label(columnX, 125, column[5], DarkBlue, true);
    label(columnX, 140, column[6], DarkBlue, true);
    label(columnX, 155, column[7], DarkMagenta, true);
    label(columnX, 170, column[8], DarkMagenta, true);
    label(columnX, 185, column[9], Black, true);

    int16_t end = fraction(-20, 265, QStringLiteral("IZ(min)"), DarkBlue, true, QStringLiteral("Vin - Vout"),
                           QStringLiteral("R1"), true);
    end = label(end + 3, 265, QStringLiteral("-"), DarkBlue, true);
    fraction(end + 3, 265, QString(), DarkBlue, false, QStringLiteral("Vout"), QStringLiteral("Rload(min)"), true);
    end = fraction(-20, 295, QStringLiteral("IZ(max)"), DarkBlue, true, QStringLiteral("Vin - Vout"),
                   QStringLiteral("R1"), true);
    end = label(end + 3, 295, QStringLiteral("-"), Black, true);
    fraction(end + 3, 295, QString(), DarkBlue, false, QStringLiteral("Vout"), QStringLiteral("Rload(max)"), true);
    fraction(250, 265, QStringLiteral("IL(min)"), DarkMagenta, true, QStringLiteral("Vout"),
             QStringLiteral("Rload(max)"), true);
    fraction(250, 295, QStringLiteral("IL(max)"), DarkMagenta, true, QStringLiteral("Vout"),
             QStringLiteral("Rload(min)"), true);
    label(-20, 210, QStringLiteral("Check ...Total I = Iz(min) + IL(max) or... Iz(max) + IL(min)"), DarkGrey);
    // Far enough left to end inside the drawing area.
    label(402, 265, QStringLiteral("Power rating ZD1 = Vout ") + Times + QStringLiteral(" IZ(max)"), Black, true);

    CalculationsPage page(*this, CalcboxHeight);
    const auto zenerLine = [&](int y, const QString& name, const StepTexts& row) {
        int16_t x = calcFraction(10, y, name, true, row.operands[0] + QStringLiteral(" - ") + row.operands[1],
                                 row.operands[2]);
        x = calcText(x + 5, y, QStringLiteral("-"));
        x = calcFraction(x + 3, y, QString(), false, row.operands[1], row.operands[3]);
        calcText(x + 3, y, QStringLiteral("= ") + row.result);
    };
    zenerLine(30, QStringLiteral("IZ(min)"), zenerMinStep);
    zenerLine(60, QStringLiteral("IZ(max)"), zenerMaxStep);
    calcFraction(10, 90, QStringLiteral("IL(min)"), true, loadMinStep.operands[0], loadMinStep.operands[1],
                 QStringLiteral("= ") + loadMinStep.result);
    calcFraction(10, 120, QStringLiteral("IL(max)"), true, loadMaxStep.operands[0], loadMaxStep.operands[1],
                 QStringLiteral("= ") + loadMaxStep.result);
    const QString checkRow = QStringLiteral("Check ..Total I = ") + checkMinStep.operands[0] + QStringLiteral(" + ")
                             + checkMinStep.operands[1] + QStringLiteral(" or...") + checkMaxStep.operands[0]
                             + QStringLiteral(" + ") + checkMaxStep.operands[1] + QStringLiteral(" = ")
                             + checkMaxStep.result;
    // Moved left to end on the page, and a size smaller where the currents'
    // exponent forms make it wider than the page.
    const int leftmost = FitRightEdge(10, 32000);
    const int rightmost = FitRightEdge(32000, 0);
    int16_t checkSize = TextSize;
    while (checkSize > 6 && leftmost + WidestText({checkRow}, checkSize, false) > rightmost)
        --checkSize;
    const int16_t checkX = FitRightEdge(10, WidestText({checkRow}, checkSize, false));
    label(checkX, 150, checkRow, CalcColour, false, checkSize);
    calcTextInside(10, 180,
             QStringLiteral("Power rating ZD1 = ") + ratingStep.operands[0] + QStringLiteral(" ") + Times
                 + QStringLiteral(" ") + ratingStep.operands[1] + QStringLiteral(" = ") + ratingStep.result);
}

// ---- Sub-topic 7: the transformer turns ratio -------------------------------------

namespace {

// One coil of arcs of radius 5 every 8 units from y 100 - reach to 100 + reach.
void drawCoil(double x, int reach, double fromDegrees, double toDegrees, int32_t colour)
{
    for (int v = -reach; v <= reach; v += 8)
        DrawCircle(0, x, 100 + v, 5, colour, fromDegrees * RadiansPerDegree, toDegrees * RadiansPerDegree);
}

// The primary : secondary ratio of the whole turns (each count rounded down)
// in lowest terms.  A primary of no turns leaves the pair as it is; counts
// too large to be whole numbers exactly are shown unreduced.
std::pair<double, double> turnsRatio(double primaryTurns, double secondaryTurns)
{
    const double p = std::floor(primaryTurns);
    const double s = std::floor(secondaryTurns);
    constexpr double ExactLimit = 9.0e15;
    if (p <= 0 || s < 0 || !(p < ExactLimit) || !(s < ExactLimit))
        return {p, s};
    const auto divisor = std::gcd(static_cast<int64_t>(p), static_cast<int64_t>(s));
    return {static_cast<double>(static_cast<int64_t>(p) / divisor),
            static_cast<double>(static_cast<int64_t>(s) / divisor)};
}

} // namespace

void PowerSupply::DrawTurnsRatio()
{
    constexpr int CalcboxHeight = 148;

    DrawCircle(0, 200, 100, 20, DarkRed);
    DrawCircle(0, 240, 56, 4, DarkGreen);
    DrawCircle(0, 240, 143, 4, DarkGreen);
    DrawCommands(200, 84, QStringLiteral("c2 u28 r35 br9 r35 bd88 l36 bl8 l35 u28"));
    DrawSineWave(185, 100, 10, DarkRed, 0);
    drawCoil(280, 40, 270, 90, DarkGreen);

    const WorkedResult primary = productResult(PrimaryVoltage, PrimaryTurnsPerVolt);
    const WorkedResult secondary = productResult(SecondaryVoltage, PrimaryTurnsPerVolt);
    // Numbers first: each count worked from the typed values as typed, its
    // result printed from the true product (a half rounds away from zero).
    const auto times = [](const double* v) { return v[0] * v[1]; };
    const StepTexts primaryStep
        = step({typedTrue(PrimaryVoltage), typedTrue(PrimaryTurnsPerVolt)}, times, primary, decimalText);
    const StepTexts secondaryStep
        = step({typedTrue(SecondaryVoltage), typedTrue(PrimaryTurnsPerVolt)}, times, secondary, decimalText);
    const QString primaryText = primaryStep.result;
    const QString secondaryText = secondaryStep.result;

    label(120, 40, worked::typedText(PrimaryVoltage, voltageText) + QStringLiteral(" R.M.S."), DarkRed);
    label(100, 180, QStringLiteral("Primary Turns = ") + primaryText, DarkGreen, true);
    label(400, 180, QStringLiteral("Secondary Turns = ") + secondaryText, DarkBlue, true);

    if (SecondaryVoltage > PrimaryVoltage) {
        DrawCircle(0, 400, 31, 4, DarkYellow);
        DrawCircle(0, 400, 169, 4, DarkYellow);
        DrawVerticalDimension(400, 165, 57, Blue, 0, worked::typedText(SecondaryVoltage, voltageText), -1, 0);
        DrawCommands(396, 31, QStringLiteral("c0 l86 bd138 r86"));
        drawCoil(310, 64, 90, 270, DarkYellow);
    } else {
        DrawCircle(0, 400, 72, 4, DarkBlue);
        DrawCircle(0, 400, 128, 4, DarkBlue);
        DrawVerticalDimension(400, 124, 17, DarkMagenta, 0, worked::typedText(SecondaryVoltage, voltageText), -1, 0);
        DrawCommands(396, 72, QStringLiteral("c0 l86 bd56 r86"));
        drawCoil(310, 24, 90, 270, DarkBlue);
    }

    label(290, 37, QStringLiteral("T1"), Black);
    DrawCommands(293, 52, QStringLiteral("d100 br3 u100 br3 d100"));

    // The ratio needs both counts; a count beyond the single range has none.
    QString ratio = resultNumber(primary ? secondary : primary);
    if (primary && secondary) {
        const auto [p, s] = turnsRatio(*primary, *secondary);
        ratio = numberText(p) + QStringLiteral(" : ") + numberText(s);
    }
    label(150, 200, QStringLiteral("Primary-to-Secondary Turns Ratio = ") + ratio, Red, true);
    label(-20, 250, QStringLiteral("Primary turns = Supply voltage ") + Times + QStringLiteral(" Turns per volt"),
          DarkGreen, true);
    label(-20, 275,
          QStringLiteral("Secondary turns required = Secondary voltage ") + Times
              + QStringLiteral(" Primary turns per volt"),
          DarkBlue, true);

    CalculationsPage page(*this, CalcboxHeight);
    const QString spacedTimes = QStringLiteral(" ") + Times + QStringLiteral(" ");
    calcTextInside(10, 25,
             QStringLiteral("Primary Turns = ") + primaryStep.operands[0] + spacedTimes + primaryStep.operands[1]
                 + QStringLiteral(" = ") + primaryText);
    calcTextInside(10, 50,
             QStringLiteral("Secondary Turns Required = ") + secondaryStep.operands[0] + spacedTimes
                 + secondaryStep.operands[1] + QStringLiteral(" = ") + secondaryText);
}
