#include "topics/electrical/AnalogueMeter.h"

#include "library/WorkedStep.h"
#include "library/WorkedRows.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "topics/electrical/DimensionLabels.h"
#include "platform/PictureBox.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Micro = QStringLiteral("\u00B5");

// A resistance with its sign: a multiplier worked out below 0 (a meter
// resistance above V / FSD) shows that it is negative.
QString signedResistance(double value)
{
    return value < 0 ? QStringLiteral("-") + resistanceText(-value) : resistanceText(value);
}

// A resistance as a worked row restates it: its display text, except from
// 1E+19 to 1E+27 ohms, where the display's whole figures in T would claim
// more than the seven a single holds ("200040010000000T"): there the
// single's short text in T ("2.0004E+14T").
Format wholeFiguresHeld(Format format)
{
    return [format = std::move(format)](double ohms) {
        const double size = std::fabs(ohms);
        if (!(size >= 1e19 && size < 1e27))
            return format(ohms);
        return (ohms < 0 ? QStringLiteral("-") : QString()) + ShortText(size / 1e12) + QStringLiteral("T");
    };
}

// The row Rm = V / FSD - Ra, worked from the typed values: its operands and
// its tail " = number = shown".
struct MultiplierRow {
    QString volts;
    QString fsd;
    QString ra;
    QString tail;
};
MultiplierRow multiplierRow(const WorkedResult& rm, double volts, double fsd, double ra)
{
    const double trueRm = difference(typedValue(volts) / typedValue(fsd), typedValue(ra));
    const Format shown = wholeFiguresHeld(signedResistance);
    const StepTexts s = step({typed(volts), typed(fsd), typed(ra)}, [](const double* v) { return v[0] / v[1] - v[2]; },
                             {rm, trueRm}, {shown, ResultForm::Restated});
    return {s.operands[0], s.operands[1], s.operands[2], s.tail()};
}

constexpr int PageHeight = 148;
constexpr int LoadingPageHeight = 200;

// The overload sub-topic's movement: a 1 kOhm coil, clamped above 0.6 V.
constexpr double CoilResistance = 1000;
constexpr double ClampVoltage = 0.6;

// Where the overload sub-topic's input wave starts.
constexpr int InputWaveX = 50;

// The size code of a symbol's value label.
constexpr int16_t SymbolLabelSize = 7;

// The movement's circle.
constexpr double MovementRadius = 40;

// Where a value centred on x at row y inside a circle prints, and at which
// size: the largest from TextSize down to 5 whose letters stand a unit and
// a half inside the circle (its stroke's width and a gap), measured as they
// print.
struct ValueInCircle {
    int16_t x;
    int16_t sizeCode;
};
ValueInCircle valueInCircle(const QString& text, int16_t centre, int16_t y, double cx, double cy, double radius)
{
    constexpr int16_t Smallest = 5;
    const QPointF middle(cx + TextOffsetX, cy * TextScaleY);
    ValueInCircle at{centre, TextSize};
    for (int16_t size = TextSize; size >= Smallest; --size) {
        const std::optional<MeasuredText> shown = MeasureText(text, size, false);
        if (!shown || !shown->ink)
            return at;
        at = {static_cast<int16_t>(roundHalfEven(centre - shown->width / 2.0)), size};
        const QRectF ink = shown->ink->translated(at.x + TextOffsetX, roundHalfEven(y * TextScaleY));
        const auto inside = [&](QPointF corner) {
            return std::hypot(corner.x() - middle.x(), corner.y() - middle.y()) <= radius - 1.5;
        };
        if (inside(ink.topLeft()) && inside(ink.topRight()) && inside(ink.bottomLeft()) && inside(ink.bottomRight()))
            return at;
    }
    return at;
}

// One segment of a wave, coloured by the side of the axis it ends on.
void waveSegment(double x0, double y0, double x1, double y1, int32_t colour)
{
    DrawLine(0, x0, y0, -1, x1, y1, colour);
}

} // namespace

// ---- Shared figures ------------------------------------------------------------

void AnalogueMeter::drawMovement(const MovementLayout& m)
{
    DrawCircle(-3, m.cx, m.cy, MovementRadius, LightGrey);
    DrawCommands(m.coilX, m.cy + 5,
                 QStringLiteral("c9 r18 m+5,-10 m+5,20 m+5,-20 m+5,20 m+5,-20 m+5,20 m+5,-20 m+5,10 ")
                     + QString::fromLatin1(m.coilEnd));
    label(m.firstCaptionX, m.firstCaptionY, QStringLiteral("Representation of"), m.captionColour);
    label(m.secondCaptionX, m.secondCaptionY, QStringLiteral("Analogue Meter Movement."), m.captionColour);
    // Each value centred on its x inside the movement's circle, a size or
    // two smaller where its letters would reach the circle.
    const auto centred = [&m](int16_t centre, int16_t y, const QString& text, int32_t colour) {
        const ValueInCircle at = valueInCircle(text, centre, y, m.cx, m.cy, MovementRadius);
        label(at.x, y, text, colour, false, at.sizeCode);
    };
    centred(m.fsdX, m.fsdY, typedText(FsdCurrent, currentText), m.fsdColour);
    centred(m.raX, m.raY, typedText(MeterResistance, resistanceText), Blue);
}

void AnalogueMeter::drawDial(int16_t dx, int16_t dy, int32_t colour, const QString& quantity, int16_t nameOffset,
                             bool needleLeft, bool pivotDot)
{
    DrawCircle(0, dx, dy, 60, colour, 42 * RadiansPerDegree, 140 * RadiansPerDegree);
    DrawLine(12, dx - 50, dy - 55, 0, 100, 60, DarkGrey, QStringLiteral("B"));
    DrawLine(12, dx, dy, 0, needleLeft ? -15 : 15, -40, Black);
    // The dial's legend is printed after the needle, which passes behind it.
    labelOnClearing(dx - nameOffset, dy - 35, quantity, colour, White);
    if (pivotDot)
        DrawDot(dx, dy, Black);
}

WorkedResult AnalogueMeter::multiplierResult()
{
    // (V - Ra x FSD) / FSD from the values as typed, in double: the singles'
    // V / FSD - Ra leaves a remainder where the range is exactly Ra x FSD.
    const double fsd = typedValue(FsdCurrent);
    const WorkedResult rm
        = quotientResult(difference(typedValue(Voltage), typedValue(MeterResistance) * fsd), fsd);
    assignResult(Multiplier, rm);
    return rm;
}

void AnalogueMeter::drawResistorResult(int16_t x, int16_t y, const QString& name, int32_t colour,
                                       const WorkedResult& value, int left, int right)
{
    // The resistor without its value, then the value centred under it but
    // kept between the figures either side of it: moved, or a size smaller,
    // where it would reach them.  A negative value keeps its sign, a failed
    // one shows its word, and no resistance shows none.
    DrawResistor(x, y, name, colour, 0);
    if (value && *value == 0)
        return;
    const QString text = value ? signedResistance(*value) : value.failure;
    const double centred = x + 37 - MarkupWidth(text, SymbolLabelSize, false).value_or(0) / 2.0;
    const dimensions::LabelPlace place = dimensions::placeBetween(centred, text, left, right, SymbolLabelSize);
    label(static_cast<int16_t>(place.x), y + 7, text, colour, false, place.sizeCode);
}

// ---- Sub-topic 0: the voltmeter ---------------------------------------------------

void AnalogueMeter::DrawVoltmeter()
{
    const WorkedResult rm = multiplierResult();

    drawMovement({400, 70, 363, "r18", 350, 5, 320, 20, DarkRed, 403, 50, DarkBlue, 403, 86});
    DrawCommands(190, 75, QStringLiteral("c0 r30 br70 r70 br78 r30 "));
    DrawLine(0, 190, 80, 0, 0, 70, DarkGrey);
    DrawLine(0, 468, 80, 0, 0, 70, DarkGrey);
    DrawDot(190, 75, DarkRed);
    DrawDot(468, 75, DarkRed);
    // Rm's value between the voltage range's left line and the movement.
    drawResistorResult(220, 75, QStringLiteral("m"), DarkYellow, rm, 190, 360);
    DrawHorizontalDimension(190, 140, 138, DarkRed, QStringLiteral("Voltage range.") + typedText(Voltage, voltageText), -1, -1);

    // A four-range voltmeter for a 100 µA, 1 kOhm movement.
    label(30, 200, QStringLiteral("Meter"), Black, true);
    label(30, 220, QStringLiteral("Voltage"), Black, true);
    label(30, 240, QStringLiteral("Range."), Black, true);
    const char* const ranges[] = {"1V", "10V", "100V", "1kV"};
    const double multipliers[] = {9000, 99000, 999000, 9999000};
    for (int i = 0; i < 4; ++i) {
        const int16_t y = static_cast<int16_t>(180 + 40 * i);
        DrawDot(110, y, DarkRed);
        label(120, y - 15, QString::fromLatin1(ranges[i]), DarkRed);
        DrawResistor(150, y, QString::number(i + 1), DarkYellow, multipliers[i]);
    }
    DrawCommands(114, 180,
                 QStringLiteral("c0 r40 bd40 l40 bd40 r40 bd40 l40 br100 r60 bu40 l60 bu40 r60 bu40 l60 r60 m+50,60 "
                                "nr27 m-50,60 bu40 m+50,-20 m-50,-20"));
    DrawSmallDot(323, 240, Black);
    drawDial(400, 265, DarkRed, QStringLiteral("Volts"), 23, false, true);
    DrawLine(0, 450, 240, 0, 50, 0, Black);
    DrawDot(504, 240, Black);
    label(480, 255, QStringLiteral("Common"), Black, true);
    label(370, 280, QStringLiteral("100") + Micro + QStringLiteral("A FSD."), DarkBlue);
    label(340, 293, QStringLiteral("1kOhms coil resistance."), Blue);

    const int16_t end = fraction(340, 160, QStringLiteral("Resistance multiplier Rm"), DarkYellow, true,
                                 QStringLiteral("V"), QStringLiteral("FSD"), true);
    label(end + 10, 160, QStringLiteral("- Ra"), DarkYellow, true);
    label(410, 180, QStringLiteral("= ") + resultText(rm, signedResistance), DarkYellow, true);

    label(10, 10, QStringLiteral("Rm = Required multiplier resistance."), DarkYellow);
    label(10, 30, QStringLiteral("Ra = Meter resistance."), Blue);
    label(10, 50, QStringLiteral("FSD = Full scale meter deflection current."), DarkBlue);
    label(10, 70, QStringLiteral("V = Meter voltage range."), DarkRed);

    CalculationsPage page(*this, PageHeight);
    const MultiplierRow row = multiplierRow(rm, Voltage, FsdCurrent, MeterResistance);
    calcFraction(10, 25, QStringLiteral("Resistance multiplier Rm"), true, row.volts, row.fsd,
                 QStringLiteral("- ") + row.ra + row.tail);
}

// ---- Sub-topic 1: the ammeter -------------------------------------------------------

void AnalogueMeter::DrawAmmeter()
{
    // A shunt only extends a range above the movement's FSD: a range at or
    // below it needs no shunt, and no resistance gives it.
    const WorkedResult difference = singleResult(static_cast<double>(CurrentRange) - FsdCurrent);
    WorkedResult rs = difference;
    if (difference && *difference <= 0)
        rs = {std::nullopt, undefinedText()};
    else if (difference) {
        const WorkedResult ratio = quotientResult(FsdCurrent, *difference);
        rs = ratio ? productResult(*ratio, MeterResistance) : ratio;
    }

    drawMovement({200, 70, 163, "r18", 150, 5, 120, 20, DarkBlue, 203, 50, DarkGreen, 203, 86});
    label(120, 50, QStringLiteral("A"), DarkRed, true);
    label(270, 50, QStringLiteral("B"), DarkRed, true);
    DrawCommands(50, 75, QStringLiteral("c0 r114 br73 r114 "));
    DrawDot(50, 75, DarkRed);
    DrawDot(350, 75, DarkRed);
    DrawSmallDot(120, 75, Black);
    DrawSmallDot(280, 75, Black);
    DrawLine(0, 60, 65, 0, 50, 0, DarkBlue);
    DrawArrowRight(110, 65, DarkBlue, 7);
    label(70, 50, QStringLiteral("I"), DarkBlue, true);
    DrawCommands(120, 75, QStringLiteral("c0 d65 r50 br60 r50 u65"));
    // Rs's value between the branch's two sides.
    drawResistorResult(165, 140, QStringLiteral("s"), Red, rs, 120, 280);
    label(150, 125, QStringLiteral("Is"), Red);
    DrawCommands(125, 80, QStringLiteral("c12 d50 r20 "));
    DrawArrowRight(145, 130, Red, 7);

    // A three-range ammeter switched to its 10 mA range.
    // The legend stands between the scale's end and the needle, which passes
    // just right of it, clear of both.
    drawDial(420, 165, DarkBlue, QStringLiteral("Current"), 41, false, true);
    label(390, 175, QStringLiteral("100") + Micro + QStringLiteral("A FSD."), DarkGreen);
    label(360, 188, QStringLiteral("1kOhms coil resistance."), Blue);
    DrawDot(290, 220, Red);
    label(280, 195, QStringLiteral("(+)"), Black, false, 12);
    DrawDot(540, 220, Black);
    label(532, 195, QStringLiteral("(-)"), Black, false, 12);
    DrawResistor(365, 220, QStringLiteral("1"), Red, 111.1111);
    DrawResistor(365, 260, QStringLiteral("2"), Red, 10.101);
    DrawResistor(365, 300, QStringLiteral("3"), Red, 1.001);
    DrawCommands(294, 220, QStringLiteral("c0 r30 u80 r43 br3 bd80 l46 d40 r46 bd40 l46 u50"));
    DrawCommands(460, 220, QStringLiteral("c0 r50 d40 l50 bd40 r50 u80 nr26 u80 l40"));
    DrawSmallDot(324, 220, Black);
    DrawSmallDot(324, 260, Black);
    DrawSmallDot(510, 220, Black);
    DrawSmallDot(510, 260, Black);
    for (int16_t y : {220, 260, 300}) {
        DrawCircle(-2, 439, y, 3, DarkRed);
        DrawCircle(-2, 460, y, 3, DarkRed);
    }
    DrawLine(12, 442, 213, 0, 20, 7, DarkGreen);
    DrawLine(12, 442, 260, 0, 20, 0, DarkGreen);
    DrawLine(12, 442, 293, 0, 20, 7, DarkGreen);
    DrawLine(2, 450, 223, 0, 0, 75, LightGrey);
    label(467, 208, QStringLiteral("1mA"), DarkBlue);
    label(467, 248, QStringLiteral("10mA"), DarkBlue);
    label(467, 288, QStringLiteral("100mA"), DarkBlue);

    const int16_t end = fraction(20, 180, QStringLiteral("Resistance shunt Rs"), Red, true, QStringLiteral("FSD"),
                                 QStringLiteral("I - FSD"), true);
    label(end + 10, 180, Times + QStringLiteral(" Ra"), Red, true);
    label(20, 220, QStringLiteral("Rs = Required shunt resistance."), Red);
    label(20, 240, QStringLiteral("Ra = Meter resistance."), Blue);
    label(20, 260, QStringLiteral("FSD = Full scale meter deflection current."), DarkGreen);
    label(20, 280, QStringLiteral("I = Meter current range."), DarkBlue);
    label(30, 83, QStringLiteral("Current range."), DarkBlue);
    // The range ends before the shunt's branch going down at x 120; a long
    // one moves left under its caption.
    const QString rangeText = typedText(CurrentRange, currentText);
    label(FitBefore(50, WidestText({rangeText}, TextSize, false), 118), 95, rangeText, DarkBlue);

    CalculationsPage page(*this, PageHeight);
    const Format shuntShown = wholeFiguresHeld(resistanceText);
    const double trueFsd = typedValue(FsdCurrent);
    const StepTexts shunt = step({typed(FsdCurrent), typed(CurrentRange), typed(FsdCurrent), typed(MeterResistance)},
                                 [](const double* v) { return v[0] / (v[1] - v[2]) * v[3]; },
                                 {rs, trueFsd / (typedValue(CurrentRange) - trueFsd) * typedValue(MeterResistance)},
                                 {shuntShown, ResultForm::Restated});
    calcFraction(10, 25, QStringLiteral("Resistance shunt Rs"), true, shunt.operands[0],
                 shunt.operands[1] + QStringLiteral(" - ") + shunt.operands[2],
                 Times + QStringLiteral(" ") + shunt.operands[3] + shunt.tail());
}

// ---- Sub-topic 2: the ohmmeter --------------------------------------------------------

void AnalogueMeter::DrawOhmmeter()
{
    const WorkedResult rm = multiplierResult();

    // The battery is shown at twice the RV1 voltage.
    int16_t batteryY = 80;
    DrawBattery(50, batteryY, 1, -1);
    // Its voltage between the circuit's left wire and RV1's body at x 117,
    // a size smaller where it must.
    dimensions::labelBetween(55, 100, resultText(singleResult(2.0 * Voltage), voltageText), DarkRed, 52, 116);
    DrawLine(0, 125, 60, 0, 0, 12, Black);
    DrawLine(0, 125, 105, 0, 0, 12, Black);
    DrawLine(0, 117, 72, 0, 16, 32, DarkMagenta, QStringLiteral("BF"));
    DrawLine(0, 117, 72, 0, 16, 32, Black, QStringLiteral("B"));
    label(90, 78, QStringLiteral("RV1"), DarkMagenta);
    label(90, 88, QStringLiteral("10k"), DarkMagenta);
    DrawCommands(50, 80, QStringLiteral("c0 u55 r75 d40 bd42 d40 nr220 l75 u57"));
    DrawSmallDot(125, 147, Black);
    drawMovement({280, 82, 242, "r19", 250, 15, 230, 30, DarkMagenta, 283, 60, DarkBlue, 280, 99});
    DrawCommands(133, 87, QStringLiteral("c4 ne6 nf6 r40 br45 r20 br82 r30"));
    // Rm's value between the RV1 voltage's dimension and the movement's circle
    // (x 241 at the value's top).
    drawResistorResult(160, 87, QStringLiteral("m"), DarkRed, rm, 155, 241);
    DrawDot(350, 86, DarkMagenta);
    DrawDot(350, 146, DarkMagenta);
    label(324, 105, QStringLiteral("Input"), Red); // clear of R?'s body
    label(324, 118, QStringLiteral("terminals."), Red);
    DrawResistorVertical(395, 90, QStringLiteral("?"), Red, QString());
    DrawCommands(355, 86, QStringLiteral("c12 r40 d8 bd45 d8 l40"));
    DrawArrowLeft(354, 86, Red, 7);
    DrawArrowLeft(354, 147, Red, 7);
    DrawVerticalDimension(155, 146, 22, DarkRed, 0, typedText(Voltage, voltageText), 0, -1);

    // The equivalent series circuit.
    DrawDot(115, 240, DarkRed);
    DrawCommands(119, 240, QStringLiteral("c0 r32 br60 r40 br100 r70"));
    DrawResistor(150, 240, QStringLiteral("m"), DarkYellow, 0);
    DrawDot(425, 240, DarkRed);
    drawDial(300, 265, DarkMagenta, QStringLiteral("Resistance"), 30, true, true);
    DrawLine(0, 105, 305, 0, 20, 3, Black, QStringLiteral("BF"));
    DrawLine(0, 415, 305, 0, 20, 3, Black, QStringLiteral("BF"));
    DrawLine(0, 425, 244, 0, 0, 10, Black);
    DrawResistorVertical(425, 250, QStringLiteral("?"), Red, QString());
    label(400, 205, QStringLiteral("Measured"), Red, true);
    label(400, 215, QStringLiteral("Resistance."), Red, true);
    DrawVerticalDimension(114, 305, 22, DarkRed, -1, typedText(Voltage, voltageText), 0, -1);

    const int16_t end = fraction(50, 170, QStringLiteral("Resistance multiplier Rm"), DarkRed, true,
                                 QStringLiteral("Supply V"), QStringLiteral("FSD"), true);
    label(end + 10, 170, QStringLiteral("- Ra"), DarkRed, true);
    label(350, 170, QStringLiteral("= ") + resultText(rm, signedResistance), DarkRed, true);
    label(80, 183, QStringLiteral("Input leads shorted."), DarkRed);
    label(420, 20, QStringLiteral("Rm = Resistance multiplier."), DarkRed);
    label(420, 40, QStringLiteral("Ra = Meter resistance."), Blue);
    label(420, 60, QStringLiteral("FSD = Full scale deflection"), DarkBlue);
    label(455, 75, QStringLiteral("current."), DarkBlue);
    label(270, 280, typedText(FsdCurrent, currentText) + QStringLiteral(" FSD."), DarkBlue);
    label(240, 293, typedText(MeterResistance, resistanceText) + QStringLiteral(" coil resistance."), Blue);

    CalculationsPage page(*this, PageHeight);
    const MultiplierRow row = multiplierRow(rm, Voltage, FsdCurrent, MeterResistance);
    calcFraction(10, 25, QStringLiteral("Rm"), true, row.volts, row.fsd, QStringLiteral("- ") + row.ra + row.tail);
}

// ---- Sub-topic 3: meter loading ----------------------------------------------------

void AnalogueMeter::DrawMeterLoading()
{
    R1 = 10000;
    const WorkedResult share = quotientResult(R2, static_cast<double>(R1) + R2);
    const WorkedResult unloaded = share ? productResult(*share, InputVoltage) : share;
    const WorkedResult meter = productResult(Sensitivity, InputVoltage);
    const WorkedResult parallel = meter ? quotientResult(static_cast<double>(*meter) * R2,
                                                         static_cast<double>(*meter) + R2)
                                        : meter;
    const WorkedResult loaded = parallel ? quotientResult(static_cast<double>(*parallel) * InputVoltage,
                                                          static_cast<double>(*parallel) + R1)
                                         : parallel;
    // The error in percent, as the rounded display shows it: two decimals,
    // trailing zeros dropped; below 0.1 its first four figures, so that a
    // small error reads as itself (0.002068, 1.667E-08), not 0.
    WorkedResult error = unloaded ? loaded : unloaded; // the first failure carries on
    if (unloaded && loaded) {
        const WorkedResult ratio = quotientResult(static_cast<double>(*unloaded) - *loaded, *unloaded);
        const WorkedResult percent = ratio ? productResult(*ratio, 100) : ratio;
        error = percent ? singleResult(LeadingNumber(numberText(*percent))) : percent;
    }
    const Format errorFormat = [](double value) {
        return std::fabs(value) < 0.1 ? figuresText(value, 4) : ShortText(std::round(value * 100) / 100);
    };
    // The true values from the typed ones, in full precision; the error is
    // worked without taking two near voltages from each other:
    // (Vu - Vl) / Vu = R1 R2 / ((meter + R2)(R1 + R2 || meter)).
    const double vin = typedValue(InputVoltage);
    const double r1 = typedValue(R1);
    const double r2 = typedValue(R2);
    const double trueUnloaded = vin * r2 / (r1 + r2);
    const double trueMeter = typedValue(Sensitivity) * vin;
    const double trueParallel = trueMeter * r2 / (trueMeter + r2);
    const double trueLoaded = vin * trueParallel / (r1 + trueParallel);
    const double trueError = r1 * r2 / ((trueMeter + r2) * (r1 + trueParallel)) * 100;
    const QString errorText = error ? errorFormat(static_cast<double>(trueError)) : error.failure;

    const bool connected = MeterConnected != 0;
    const int16_t x = connected ? 280 : 295;
    const QString outputText = resultText(connected ? loaded : unloaded, voltageText);

    DrawCommands(100, 30, QStringLiteral("c0 R180 D20 bd100 D20 L180"));
    DrawDot(100, 30, DarkRed);
    DrawDot(100, 170, DarkRed);
    DrawVerticalDimension(100, 170, 60, DarkRed, 0, typedText(InputVoltage, voltageText), 0, -1);
    fraction(20, 205, QStringLiteral("Vout = Vin ") + Times + QStringLiteral(" "), DarkRed, false,
             QStringLiteral("R2"), QStringLiteral("R1 + R2"), true);
    DrawResistorVertical(280, 50, QStringLiteral("1"), DarkGreen, R1);
    DrawResistorVertical(280, 100, QStringLiteral("2"), DarkGreen, typedText(R2, resistanceText));
    DrawLine(0, 195, 105, 0, 85, 0, Black);
    label(250, 274, QStringLiteral("Meter Voltage range = ") + typedText(InputVoltage, voltageText), DarkGrey);
    label(250, 287, QStringLiteral("Meter sensitivity = ") + typedText(Sensitivity, resistanceText) + QStringLiteral(" per volt."),
          DarkGrey);
    label(150, 305, QStringLiteral("Typical analogue meter sensitivities are 10kOhms and 20kOhms per volt."),
          DarkGrey);
    if (connected) {
        label(20, 230, QStringLiteral("Effect of connecting"), Black, true);
        label(20, 245, QStringLiteral("a meter across R2."), Black, true);
        fraction(20, 270, QStringLiteral("Vout = Vin ") + Times + QStringLiteral(" "), DarkRed, false,
                 QStringLiteral("R2 || meter"), QStringLiteral("R1 + (R2 || meter)"), true);
        const int16_t end = fraction(250, 230, QStringLiteral("Percentage error"), DarkMagenta, true,
                                     QStringLiteral("Vout(unloaded) - Vout(loaded)"), QStringLiteral("Vout(unloaded)"));
        label(end + 5, 230, Times + QStringLiteral(" 100"), DarkMagenta);
        label(290, 253, QStringLiteral("Percentage error = ") + errorText, DarkMagenta, true);
        label(250, 205, QStringLiteral("Effective meter resistance = ") + resultText(meter, resistanceText),
              DarkMagenta, true);
    }
    // The output beside its dimension ends clear of R2's body (from 272); a
    // long one prints a size or two smaller.
    DrawVerticalDimension(200, 170, 25, DarkRed, 0, QString(), 0, -1);
    label(200, 132, outputText, DarkRed, false, FitSizeBefore(200, {outputText}, 269, TextSize, false, 5));
    label(250, 190,
          (connected ? QStringLiteral("With meter connected, Vout = ") : QStringLiteral("With meter disconnected, Vout = "))
              + outputText,
          DarkRed, true);

    DrawCommands(x, 105, QStringLiteral("c12 r100 d16 bd34 d15 l100"));
    DrawArrowLeft(x, 105, Red, 7);
    DrawArrowLeft(x, 170, Red, 7);
    DrawCircle(0, x + 100, 138, 20, DarkRed);
    DrawCircle(12, x + 100, 145, 20, LightGrey, 45 * RadiansPerDegree, 135 * RadiansPerDegree);
    DrawLine(12, x + 100, 145, 0, connected ? 9 : -9, -16, Black);
    DrawSmallDot(280, 105, Black);

    // Each row worked from the typed values in full precision, its operands
    // with the figures that give its result.
    const auto divided = [](const double* v) { return v[0] * v[1] / (v[2] + v[3]); };
    const StepTexts unloadedRow = step({typed(InputVoltage), typed(R2), typed(R1), typed(R2)}, divided,
                                       {unloaded, trueUnloaded}, {voltageText, ResultForm::Restated});
    const Format meterShown = wholeFiguresHeld(resistanceText);
    const StepTexts meterRow
        = step({typed(InputVoltage), typed(Sensitivity)}, [](const double* v) { return v[0] * v[1]; },
               {meter, trueMeter}, {meterShown, ResultForm::Restated});
    const StepTexts loadedRow = step({typed(InputVoltage), trueParallel, typed(R1), trueParallel}, divided,
                                     {loaded, trueLoaded}, {voltageText, ResultForm::Restated, QStringLiteral("= ")});
    const StepTexts errorRow = step(
        {trueUnloaded, trueLoaded}, [](const double* v) { return (v[0] - v[1]) / v[0] * 100; }, {error, trueError},
        errorFormat);

    CalculationsPage page(*this, LoadingPageHeight);
    calcText(5, 25, QStringLiteral("'Meter disconnected.'"));
    // A tiny output's tail in exponent form makes these rows long: each
    // prints whole at one size, smaller where it would run past the page.
    calcFraction(10, 50,
                 QStringLiteral("Vout = ") + unloadedRow.operands[0] + QStringLiteral(" ") + Times
                     + QStringLiteral(" "),
                 false, unloadedRow.operands[1],
                 unloadedRow.operands[2] + QStringLiteral(" + ") + unloadedRow.operands[3], unloadedRow.tail());
    calcTextInside(10, 75,
                   QStringLiteral("Effective meter resistance = ") + meterRow.operands[0] + QStringLiteral(" ") + Times
                       + QStringLiteral(" ") + meterRow.operands[1] + meterRow.tail());
    calcText(5, 100, QStringLiteral("'Meter connected.'"));
    calcFraction(10, 125,
                 QStringLiteral("Vout = ") + loadedRow.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" "),
                 false, loadedRow.operands[1], loadedRow.operands[2] + QStringLiteral(" + ") + loadedRow.operands[3],
                 loadedRow.tail());
    const int16_t end = calcFraction(10, 160, QStringLiteral("Percentage error"), true,
                       errorRow.operands[0] + QStringLiteral(" - ") + errorRow.operands[1], errorRow.operands[0]);
    // A small error prints its figures (exponent form below 0.0001): where
    // the row leaves no room for them, they end at the page's right edge on
    // the row below the fraction.
    const QString errorTail = Times + QStringLiteral(" 100 = ") + errorRow.result;
    const int tailWidth = WidestText({errorTail}, TextSize, false);
    const int right = CurrentPicture ? static_cast<int>(CurrentPicture->scaleWidth()) - 4 : 0;
    if (end + 5 + tailWidth <= right)
        calcText(end + 5, 160, errorTail);
    else
        calcText(std::max(10, right - tailWidth), 185, errorTail);
}

// ---- Sub-topic 4: overload protection -------------------------------------------------

void AnalogueMeter::DrawOverloadProtection()
{
    const double amplitude = InputVoltage / 5;
    const WorkedResult share = quotientResult(CoilResistance, static_cast<double>(Multiplier) + CoilResistance);
    const WorkedResult meterVolts = share ? productResult(*share, InputVoltage) : share;
    const bool clamped = meterVolts && *meterVolts > ClampVoltage;

    drawDial(350, 85, DarkRed, QStringLiteral("Volts"), 23, false, false);
    label(335, 144, QStringLiteral("D1"), Black);
    label(365, 118, QStringLiteral("a"), Black);
    label(323, 118, QStringLiteral("k"), Black);
    label(335, 183, QStringLiteral("D2"), Black);
    label(365, 158, QStringLiteral("k"), Black);
    label(323, 158, QStringLiteral("a"), Black);
    const QString d1 = QStringLiteral(" R30 u10 d20 u10 m+17,-10 d20 m-17,-10 br17 r20");
    const QString d2 = QStringLiteral(" R30 BR17 M-17,-10 D20 M+17,-10 U10 D20 U10 R20");
    DrawCommands(310, 130, QStringLiteral("c0") + d1);
    DrawCommands(310, 170, QStringLiteral("c0") + d2);
    DrawCommands(385, 130, QStringLiteral("c0 d20 nr25 d20 l20 bl40 l20 u20 nl25 u20 r20 br40 r20"));
    DrawCommands(299, 60, QStringLiteral("l40 d90 nl50 r30 br120 r30 nr50 u90 l40"));
    DrawLine(0, 100, 150, 0, 45, 0, Black);
    DrawDot(100, 150, DarkRed);
    DrawResistor(140, 150, QStringLiteral("m"), DarkMagenta, worked::typedText(Multiplier, resistanceText));
    DrawLine(0, 488, 150, 0, 0, 40, Black);
    DrawLine(0, 478, 190, 0, 20, 3, Black, QStringLiteral("BF"));

    // One cycle of the input, starting upwards: 4 degrees per unit.
    const auto wave = [amplitude](int i, double sign) {
        return static_cast<double>(std::sin(i * 4 * sign * RadiansPerDegree)) * amplitude;
    };
    double lastX = 0;
    double lastY = 0;
    for (int i = 1; i <= 90; ++i) {
        const double y = wave(i, -1);
        waveSegment(lastX + InputWaveX, lastY + 100, i + InputWaveX, y + 100, y > 0 ? Red : Blue);
        lastX = static_cast<double>(i);
        lastY = y;
    }
    // The peak-to-peak value centred on its dimension, clear of the wave's
    // start.  Below 14 units of amplitude the arrowheads reach into the
    // value's 15-unit gap: the value is printed left of a bare dimension,
    // ending 8 units clear of it.  A long value keeps inside the picture,
    // moved left or a size or two smaller.
    const QString peakToPeak = typedText(InputVoltage, voltageText);
    const int pictureLeft = -TextOffsetX;
    if (amplitude >= 14) {
        dimensions::verticalBetween(20, amplitude + 100, amplitude - 8, Black, peakToPeak, pictureLeft, InputWaveX, -1,
                                    -1, true);
    } else {
        DrawVerticalDimension(20, amplitude + 100, amplitude - 7.5, Black, -1, QString(), -1, -1);
        dimensions::labelBetween(12 - WidestText({peakToPeak}, TextSize, false), 95, peakToPeak, Black, pictureLeft, 14);
    }
    label(20, 240, QStringLiteral("Peak-to-Peak measured AC voltage = ") + typedText(InputVoltage, voltageText), DarkRed, true);
    label(320, 3, QStringLiteral("FSD = 100") + Micro + QStringLiteral("A"), DarkYellow);
    label(290, 15, QStringLiteral("Coil resistance = 1kOhms"), DarkYellow);
    label(20, 260, QStringLiteral("Voltage developed across the meter movement"), DarkYellow, true);
    int16_t end = fraction(20, 285, QStringLiteral("= Input voltage ") + Times + QStringLiteral(" "), DarkYellow, false,
                           QStringLiteral("Coil resistance"), QStringLiteral("Rm + Coil resistance"), true);
    end = label(end + 10, 285, QStringLiteral("= ") + resultText(meterVolts, voltageText), DarkYellow, true);
    if (clamped) {
        label(end + 10, 285, QStringLiteral("(clamped to \u00B1 0.6V)"), DarkYellow);
        label(305, 95, QStringLiteral("Diode D1 conducts."), Red);
        DrawLine(0, 305, 112, 0, 100, 0, Red);
        DrawArrowLeft(305, 112, Red, 7);
        DrawCommands(310, 130, QStringLiteral("c12") + d1);
        DrawCommands(310, 170, QStringLiteral("c9") + d2);
        label(305, 203, QStringLiteral("Diode D2 conducts."), Blue);
        DrawLine(0, 305, 198, 0, 100, 0, Blue);
        DrawArrowRight(405, 198, Blue, 7);
    }

    // The voltage across the meter: each half cycle flattened 5 units from
    // the axis while the diodes conduct.
    lastX = 0;
    lastY = 0;
    for (int i = 1; i <= 45; ++i) {
        double y = wave(i, -1);
        if (clamped && y < -5)
            y = -5;
        waveSegment(lastX + 200, lastY + 200, i + 200, y + 200, Blue);
        lastX = static_cast<double>(i);
        lastY = y;
    }
    lastX = 0;
    lastY = 0;
    for (int i = 2; i <= 45; ++i) {
        double y = wave(i, 1);
        if (clamped && y > 5)
            y = 5;
        waveSegment(lastX + 245, lastY + 200, i + 245, y + 200, Red);
        lastX = static_cast<double>(i);
        lastY = y;
    }
    DrawSmallDot(259, 150, Black);
    DrawSmallDot(305, 150, Black);
    DrawSmallDot(385, 150, Black);
    DrawSmallDot(439, 150, Black);

    const StepTexts volts
        = step({typed(InputVoltage), typed(Multiplier)}, [](const double* v) { return v[0] * 1000 / (v[1] + 1000); },
               {meterVolts, typedValue(InputVoltage) * 1000 / (typedValue(Multiplier) + 1000)},
               {voltageText, ResultForm::Restated, QStringLiteral("= ")});
    CalculationsPage page(*this, PageHeight);
    calcFraction(10, 25,
                 QStringLiteral("Volts across meter = ") + volts.operands[0] + QStringLiteral(" ") + Times
                     + QStringLiteral(" "),
                 false, QStringLiteral("1000"), volts.operands[1] + QStringLiteral(" + 1000"), volts.tail());
}
