#include "topics/electrical/ACpower.h"

#include "library/WorkedStep.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/PhasorDiagrams.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/SingleSteps.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "library/WorkedRows.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "shell/LateBinding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace worked;

namespace {

constexpr int CalcPageHeight = 148;
constexpr int CorrectionPageHeight = 300;

// 2 pi, one constant for every reactance of the window: the power-factor
// correction prints it as "2 x pi" and works with it in full.
constexpr double TwoPi = 2 * std::numbers::pi;

const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral("\u00D7");
const QString Phi = QStringLiteral("\u00F8");
const QString TimesSpaced = QStringLiteral(" \u00D7 ");

QString apparentPowerText(double voltAmperes)
{
    return unitText<FormatApparentPower>(voltAmperes);
}

// Reactive power reads in var, apparent power in VA.
QString reactivePowerText(double voltAmperesReactive)
{
    return unitText<FormatReactivePower>(voltAmperesReactive);
}

QString frequencyText(double hertz)
{
    return unitText<valueKinds::FormatFrequencyPrefixed>(hertz);
}

QString angleText(double degrees)
{
    QString text;
    FormatAngle(degrees, text);
    return text;
}

// A value rounded to two decimals as the pattern "0.00" does, read back as
// a single.
double twoDecimals(double value)
{
    return static_cast<double>(LeadingNumber(TwoDecimalText(value)));
}

// A ratio or its logarithm as the decibel picture prints it: two decimals
// at most, a ratio smaller than that with its own figures (1E-29, never 0).
QString ratioText(double value)
{
    return value == 0 || std::abs(value) >= 0.005 ? ShortText(twoDecimals(value)) : ShortText(value);
}

// A result from results that must all have been worked out.
template <class... Results>
bool known(const Results&... results)
{
    return (static_cast<bool>(results) && ...);
}

} // namespace

// ---- Sub-topics 0 and 1: decibels ---------------------------------------------------

WorkedResult ACpower::logRatio(const WorkedResult& ratio, double scale)
{
    if (!ratio)
        return ratio;
    // No output power is a loss without bound; a negative ratio has no
    // logarithm.
    if (*ratio == 0)
        return {std::nullopt, outOfRangeText()};
    if (*ratio < 0)
        return {std::nullopt, undefinedText()};
    return singleResult(scale * (std::log(static_cast<double>(*ratio)) / std::log(10.0)));
}

void ACpower::DrawAmplifierGainLoss()
{
    setCaption(subTopicCaption());

    DrawLine(0, 132, 52, 0, 150, 70, Black, QStringLiteral("BF"));
    DrawLine(0, 130, 50, 0, 150, 70, Cyan, QStringLiteral("BF"));
    DrawLine(0, 130, 50, 0, 150, 70, DarkBlue, QStringLiteral("B"));
    DrawCommands(80, 70, QStringLiteral("C1 R50 BL50 BD30 R50 BR150 R50 BU30 L50"));
    DrawDot(80, 70, LightGrey);
    DrawDot(80, 100, LightGrey);
    DrawDot(330, 70, LightGrey);
    DrawDot(330, 100, LightGrey);

    label(137, 75, QStringLiteral("Power Amplifier"), DarkBlue, true, 10); // centred in its box
    label(60, 80, QStringLiteral("Power in"), Blue, true);
    label(300, 80, QStringLiteral("Power out"), Red, true);
    label(270, 150, QStringLiteral("Power in = ") + typedText(PowerIn, powerText), Blue, true);
    label(270, 170, QStringLiteral("Power out = ") + typedText(PowerOut, powerText), Red, true);

    // Ten times the logarithm of the typed powers' ratio, rounded as the
    // display rounds, halves away from zero, so a gain and the matching loss
    // read alike (3.01dB, -3.01dB); the powers printed with the figures that
    // give it.
    const WorkedResult gain = logRatio(quotientResult(PowerOut, PowerIn), 10);
    const Format decibels = [](double value) {
        QString text;
        FormatDecimal(value, text, -1);
        return text + QStringLiteral("dB");
    };
    const StepTexts gainRow = gain ? step(
                                  {typed(PowerOut), typed(PowerIn)},
                                  [](const double* x) { return 10 * std::log10(x[0] / x[1]); },
                                  10 * std::log10(typedValue(PowerOut) / typedValue(PowerIn)), decibels)
                                   : StepTexts::failed({typedText(PowerOut, plainNumber), typedText(PowerIn, plainNumber)}, gain.failure);
    const QString& gainText = gainRow.result;
    label(270, 190, QStringLiteral("Power Gain/Loss. = ") + gainText, DarkGreen, true);
    label(300, 300, QStringLiteral("Note: Input and Output impedances are equal."), Black);

    // Ten times the logarithm of the ratio: "10 log" stands straight before it.
    const QString name = QStringLiteral("10 log ");
    int16_t end = label(-20, 265, QStringLiteral("Gain / loss = "), DarkGreen, true);
    fraction(end + 10, 265, name, DarkGreen, false, QStringLiteral("Power out"), QStringLiteral("Power in"), true);

    CalculationsPage page(*this, CalcPageHeight);
    end = calcText(10, 30, QStringLiteral("Gain / loss = "));
    calcFraction(end + 10, 30, name, false, gainRow.operands[0], gainRow.operands[1],
                 QStringLiteral(" = ") + gainText);
}

void ACpower::DrawPowerLevelsInDecibels()
{
    setCaption(subTopicCaption());
    constexpr int16_t Big = 10;

    label(-20, 10, QStringLiteral("As a numerical ratio."), DarkBlue, true, Big, 1);
    const WorkedResult ratio = quotientResult(PowerOut, PowerIn);
    // The ratio, its logarithm and the decibels worked from the typed powers
    // in full, each printed as the picture prints a ratio (ratioText).
    const double trueRatio = typedValue(PowerOut) / typedValue(PowerIn);
    const StepTexts ratioRow = step(
        {typed(PowerOut, ratioText), typed(PowerIn, ratioText)}, [](const double* x) { return x[0] / x[1]; },
        {ratio, trueRatio}, ratioText);
    const QString ratioShown = ratioRow.result;
    const QString outNumber = ratioRow.operands[0];
    const QString inNumber = ratioRow.operands[1];
    int16_t end = fraction(-20, 50, QStringLiteral("Power Gain"), DarkBlue, true, QStringLiteral("Power out"),
                           QStringLiteral("Power in"), true, Big);
    end = fraction(end + 10, 50, QString(), DarkBlue, true, typedText(PowerOut, powerText), typedText(PowerIn, powerText), true, Big);
    end = fraction(end + 10, 50, QString(), DarkBlue, true, outNumber, inNumber, true, Big);
    label(end + 10, 50, QStringLiteral(" = ") + ratioShown, DarkBlue, false, Big);
    label(300, 75,
          (PowerOut > PowerIn ? QStringLiteral("Represents a gain of ") : QStringLiteral("Represents a loss of "))
              + ratioShown,
          Black);

    // The logarithm and the decibels are taken of the unrounded ratio.
    label(-20, 90, QStringLiteral("As a logarithmic ratio."), DarkRed, true, Big, 1);
    // A ratio that could not be worked out stands in both rows as its word.
    const WorkedResult bels = logRatio(ratio, 1);
    const WorkedResult db = logRatio(ratio, 10);
    const Operand ratioOperand = ratio ? Operand(trueRatio, ratioText) : Operand(ratio, ratioText);
    const StepTexts belsRow = step(
        {ratioOperand}, [](const double* x) { return std::log10(x[0]); }, {bels, std::log10(trueRatio)}, ratioText);
    const StepTexts dbRow = step(
        {ratioOperand}, [](const double* x) { return 10 * std::log10(x[0]); }, {db, 10 * std::log10(trueRatio)},
        ratioText);
    end = markup(-20, 130, QStringLiteral("Power Gain = Logsub(10)"), DarkRed, false, Big);
    end = fraction(end, 130, QStringLiteral("("), DarkRed, false, outNumber, inNumber, false, Big);
    end = markup(end + 5, 130, QStringLiteral(") = Logsub(10)"), DarkRed, false, Big);
    label(end, 130, QStringLiteral("(") + belsRow.operands[0] + QStringLiteral(") = ") + belsRow.result, DarkRed,
          false, Big);
    label(300, 155, QStringLiteral("Logarithm to base 10"), Black);

    label(-20, 170, QStringLiteral("Expressed in decibels."), Red, true, Big, 1);
    end = markup(-20, 210, QStringLiteral("Power Gain dB = 10 ") + Times + QStringLiteral(" Log"), Red, false, Big);
    end = fraction(end, 210, QStringLiteral("("), Red, false, outNumber, inNumber, false, Big);
    end = markup(end + 5, 210, QStringLiteral(") = 10 ") + Times + QStringLiteral(" Log"), Red, false, Big);
    label(end, 210,
          QStringLiteral("(") + dbRow.operands[0] + QStringLiteral(") = ") + dbRow.result
              + (db ? QStringLiteral("dB") : QString()),
          Red, false, Big);
    PrintTextRightAligned(500, 235,
                          QStringLiteral("Note : Log(") + resultNumber(ratio)
                              + QStringLiteral(") is in Bels, multiplied by 10 and called decibels."),
                          Black, 8, 0);

    fraction(120, 265,
             QStringLiteral("N.B. When input and output impedances are the same.  Gain = 10 ") + Times
                 + QStringLiteral(" Log"),
             DarkYellow, false, QStringLiteral("V") + Squared + QStringLiteral("out"),
             QStringLiteral("V") + Squared + QStringLiteral("in"));
    fraction(120, 290,
             QStringLiteral("or as a voltage ratio the decibel value is doubled.  Gain = 20 ") + Times
                 + QStringLiteral(" Log"),
             DarkYellow, false, QStringLiteral("Vout"), QStringLiteral("Vin"));

    // The page is prepared and left blank: this sub-topic shows none.
    CalculationsPage page(*this, CalcPageHeight);
}

// ---- Sub-topics 2 and 3: series RC and RL ---------------------------------------------

// What the RC and RL drawings do differently.
struct ACpower::SeriesCircuit {
    bool inductive;
    QString outline;       // pen commands of the circuit from (80, 70)
    QString paths;         // the current path and the voltage marks from (85, 70)
    int32_t sourceColour;  // "V", the source and "Vrms"
    int16_t resistorArrowY;
    int32_t reactiveColour;
    int16_t reactiveArrowY;
    int16_t reactiveArrowHalf;
    int32_t apparentColour;  // "Appar = "
    int32_t reactanceColour; // "Reactance of " and "@ "
    int16_t triangleY;
    int32_t hypotenuseColour;
    QString reactiveName;    // "VC" or "VL"
    QString trueFormula;
    int32_t rootColour;
    QString reactiveFormula;
};

void ACpower::DrawRcSeriesPower()
{
    drawSeriesPower({false, QStringLiteral("c0 u40 r100 bd113 l100 u40"),
                     QStringLiteral("C1 U35 R80 D103 L80 U35 C6 BR97 BU70 R60 BD53 L60 C12 BD3 R60 BD51 L60"), Blue, 85,
                     Red, 140, 18, Blue, DarkGreen, 180, Blue, QStringLiteral("VC"),
                     QStringLiteral("True Power = I") + Squared + TimesSpaced + QStringLiteral("R "), Blue,
                     QStringLiteral("Reactive Power =  V") + TimesSpaced + QStringLiteral("I") + TimesSpaced
                         + QStringLiteral("Sin ") + Phi + Degree});
}

void ACpower::DrawRlSeriesPower()
{
    drawSeriesPower({true, QStringLiteral("C0 u40 r100 bd110 l100 u40"),
                     QStringLiteral("C1 U35 R80 D100 L80 U35 C6 BR97 BU70 R60 BD53 L60 C5 BD3 R60 BD50 L60"), DarkRed,
                     83, DarkMagenta, 136, 16, Red, Blue, 230, DarkRed, QStringLiteral("VL"),
                     QStringLiteral("True Power = I") + Squared + TimesSpaced + QStringLiteral("R"), Red,
                     QStringLiteral("Reactive Power = V") + TimesSpaced + QStringLiteral("I") + TimesSpaced
                         + QStringLiteral("Sin ") + Phi + Degree});
}

void ACpower::drawSeriesPower(const SeriesCircuit& circuit)
{
    setCaption(subTopicCaption());
    const double i = Current;
    const double r = Resistance;
    const double f = Frequency;

    DrawCommands(80, 70, circuit.outline);
    DrawCommands(85, 70, circuit.paths);
    label(55, 80, QStringLiteral("V"), circuit.sourceColour);
    DrawSineWave(70, 87, 12, circuit.sourceColour, 0);
    const QString currentValue = typedText(i, currentText);
    // The current's name stands inside the current path, whose right side
    // runs at x 165: a long value prints smaller rather than cross it.
    const QString currentName = QStringLiteral("I = ") + currentValue;
    label(90, 37, currentName, DarkBlue, false, FitSizeBefore(90, {currentName}, 163, TextSize, false, 5));
    label(400, 55, QStringLiteral("Irms = ") + currentValue, DarkBlue, true);

    // The voltage dimensions stand right of the components' values (the
    // resistor's starts 11 units right of it, the capacitor's 15, the
    // inductor's is centred 40 right of it), both at one x.
    const QString valueText = circuit.inductive ? typedText(Inductance, inductanceText) : typedText(Capacitance, capacitanceText);
    const int valueWidth = WidestText({valueText}, 7, false);
    const QString resistorValue = typedText(r, resistanceText);
    const int resistorEnd = 180 + 11 + WidestText({resistorValue}, 7, false);
    const int valueEnd = std::max(resistorEnd, circuit.inductive ? 180 + 40 + (valueWidth + 1) / 2 : 180 + 15 + valueWidth);
    const double dimensionX = static_cast<double>(std::max(240, valueEnd + 5));

    DrawResistorVertical(180, 30, QString(), DarkYellow, resistorValue);
    const WorkedResult vr = productResult(r, i);
    DrawVerticalDimension(dimensionX, circuit.resistorArrowY, 18, DarkYellow, 0, resultText(vr, voltageText), 0, -1);
    label(400, 70, QStringLiteral("R = ") + typedText(r, resistanceText), DarkYellow, true);

    QString componentText;
    if (circuit.inductive) {
        DrawInductorVertical(180, 85, 0, QString(), 3, DarkMagenta, Inductance);
        componentText = typedText(Inductance, inductanceText);
        label(400, 85, QStringLiteral("L = ") + componentText, DarkMagenta, true);
    } else {
        DrawCapacitorVertical(180, 86, QString(), Red, Capacitance);
        componentText = typedText(Capacitance, capacitanceText);
        label(400, 85, QStringLiteral("C = ") + componentText, Red, true);
    }
    const QString frequency = typedText(f, frequencyText);
    label(400, 100, QStringLiteral("Freq = ") + frequency, DarkRed, true);

    const WorkedResult x = circuit.inductive
                               ? productResult(static_cast<double>(f) * TwoPi, Inductance)
                               : quotientResult(1, static_cast<double>(f) * TwoPi * Capacitance);
    const WorkedResult vx = x ? productResult(*x, i) : failedWith(x);
    DrawVerticalDimension(dimensionX, circuit.reactiveArrowY, circuit.reactiveArrowHalf, circuit.reactiveColour, 0,
                          resultText(vx, voltageText), 0, -1);

    // The capacitive angle is negative, the inductive one positive; both keep
    // their fraction, so that the reactive power worked from the angle is
    // the circuit's.  Without resistance the reactance alone is left: the
    // angle's limit is 90 degrees.
    WorkedResult angle = failedWith(x);
    if (x) {
        const double degrees = r == 0 ? 90.0 : std::atan(static_cast<double>(*x) / r) / RadiansPerDegree;
        angle = singleResult(circuit.inductive ? degrees : -degrees);
    }
    const QString angleShown = resultText(angle, angleText);
    label(400, 115,
          (circuit.inductive ? QStringLiteral("Angle = ") : QStringLiteral("Angle ") + Phi + QStringLiteral(" = "))
              + angleShown,
          DarkGrey, true);

    const WorkedResult v = known(vx, vr) ? singleResult(std::sqrt(static_cast<double>(*vx) * *vx
                                                                   + static_cast<double>(*vr) * *vr))
                                         : failedWith(vx ? vr : vx);
    assignResult(Voltage, v);
    label(400, 40, QStringLiteral("Vrms = ") + resultText(v, voltageText), circuit.sourceColour, true);

    const WorkedResult p = singleResult(static_cast<double>(i) * i * r);
    const WorkedResult s = v ? productResult(*v, i) : failedWith(v);
    const QString apparentText = resultText(s, apparentPowerText);
    const double sign = circuit.inductive ? 1.0 : -1.0;
    const WorkedResult q = known(angle, v)
                               ? singleResult(quarterTurnSine(sign * *angle).value_or(
                                                  std::sin(static_cast<double>(sign * *angle * RadiansPerDegree)))
                                              * *v * i)
                               : failedWith(angle ? v : angle);
    const QString reactiveText = resultText(q, reactivePowerText);

    // Each row is worked from the values as typed, not from their singles,
    // and its angle in full-precision degrees: a reactive power of nine
    // figures needs every one of them.
    const double typedI = typedValue(i);
    const double typedR = typedValue(r);
    const double typedF = typedValue(f);
    const double trueX = circuit.inductive ? typedF * TwoPi * typedValue(Inductance)
                                           : 1 / (typedF * TwoPi * typedValue(Capacitance));
    const double trueVx = trueX * typedI;
    const double trueVr = typedR * typedI;
    const double trueV = std::sqrt(trueVx * trueVx + trueVr * trueVr);
    const double trueAngle = typedR == 0 ? 90.0 : std::atan(trueX / typedR) * (180 / std::numbers::pi);
    const StepTexts truePower = step(
        {typed(i), typed(r)}, [](const double* a) { return a[0] * a[0] * a[1]; }, p, powerText);
    StepTexts apparent = StepTexts::failed({typedText(i, plainNumber), resultNumber(vx), resultNumber(vr)}, apparentText);
    if (known(vx, vr, v, s))
        apparent = step({typed(i), trueVx, trueVr},
                        [](const double* a) { return a[0] * std::sqrt(a[1] * a[1] + a[2] * a[2]); }, trueV * typedI,
                        apparentPowerText);
    StepTexts reactive = StepTexts::failed(
        {angle ? numberText(std::abs(*angle)) : angle.failure, resultNumber(v), typedText(i, plainNumber)}, reactiveText);
    if (known(angle, v, q))
        reactive = step({trueAngle, trueV, typed(i)},
                        [](const double* a) { return sinDegrees(a[0]) * a[1] * a[2]; },
                        sinDegrees(trueAngle) * trueV * typedI, reactivePowerText);

    // The powers beside the circuit are the page's rows' results.
    label(400, 130, QStringLiteral("True = ") + truePower.result, DarkYellow, true);
    label(400, 145, QStringLiteral("Appar = ") + apparent.result, circuit.apparentColour, true);
    label(400, 160, QStringLiteral("React = ") + reactive.result, circuit.reactiveColour, true);
    label(400, 175, QStringLiteral("Reactance of ") + componentText, circuit.reactanceColour, true);
    label(400, 190,
          QStringLiteral("@ ") + frequency + QStringLiteral(" = ") + resultText(x, resistanceText),
          circuit.reactanceColour, true);

    // The formulas first, so that the triangle's names keep clear of them
    // and of the root's sign.
    const QString rootText = circuit.reactiveName + Squared + QStringLiteral(" + VR") + Squared;
    label(-20, 245, circuit.trueFormula, DarkYellow, true);
    PrintSquareRoot(-20, 270, 8, QStringLiteral("Apparent Power = I") + TimesSpaced, circuit.rootColour, 0,
                    rootText, -1);
    label(-20, 295, circuit.reactiveFormula, circuit.reactiveColour, true);

    // The sides stand as R to X, so as VR to the reactive voltage.
    if (x) {
        constexpr double TriangleX = 220;
        double size = 180;
        // A rising triangle's upright side ends below the circuit, whose
        // outline stands over its whole span, and below the texts printed
        // over its span (the component's value under the circuit): a steep
        // one is drawn smaller.
        constexpr double CircuitBottom = 140; // the outline's lower side
        const double across = std::abs(static_cast<double>(r)) + std::abs(static_cast<double>(*x));
        if (circuit.inductive && CurrentPicture && across > 0) {
            const double baseline = circuit.triangleY * TextScaleY;
            const double left = TriangleX + TextOffsetX;
            const double right = left + size * std::abs(r) / across;
            double lowest = CircuitBottom * TextScaleY;
            for (const TextLogEntry& text : CurrentPicture->textLog()) {
                if (text.visible && !text.ink.isEmpty() && text.ink.right() >= left - 2 && text.ink.left() <= right + 2
                    && text.ink.bottom() < baseline)
                    lowest = std::max(lowest, text.ink.bottom());
            }
            const double room = baseline - lowest - 3;
            const double rise = size * std::abs(static_cast<double>(*x)) / across;
            if (rise > room && room > 0)
                size = static_cast<double>(size * room / rise);
        }
        // The reactive side's name stands 3 right of the upright side: a
        // flat triangle is drawn shorter so that the name ends a clear gap
        // before the value column at x 400.
        constexpr double ValueColumnX = 400;
        constexpr double ColumnGap = 12;
        const QString reactiveLabel = circuit.reactiveName + QStringLiteral("(Reactive)");
        const double labelRoom = ValueColumnX - ColumnGap - 3 - WidestText({reactiveLabel}, 8, false) - TriangleX;
        const double reach = across > 0 ? size * std::abs(static_cast<double>(r)) / across : 0;
        if (reach > labelRoom && labelRoom > 0)
            size = static_cast<double>(size * labelRoom / reach);
        DrawImpedanceTriangle(TriangleX, circuit.triangleY, size, r, *x, DarkYellow, circuit.reactiveColour,
                              circuit.hypotenuseColour, QStringLiteral("VR(True)"), reactiveLabel,
                              QStringLiteral("V(Apparent)"),
                              circuit.inductive ? -1 : 0);
    }


    CalculationsPage page(*this, CalcPageHeight);
    calcText(10, 25,
             QStringLiteral("True = ") + truePower.operands[0] + Squared + TimesSpaced + truePower.operands[1]
                 + QStringLiteral(" = ") + truePower.result);
    // The apparent power's row a size or two smaller where its long figures
    // would carry its value past the page; the root sign takes two size
    // codes' width before its radicand.
    const QString apparentName = QStringLiteral("Apparent = ") + apparent.operands[0] + TimesSpaced;
    const QString radicand = apparent.operands[1] + Squared + QStringLiteral(" + ") + apparent.operands[2] + Squared;
    const QString apparentValue = QStringLiteral(" = ") + apparent.result;
    constexpr int16_t ValueGap = 5;
    const int16_t rowSize = FitSizeCode(10 + 2 * TextSize + ValueGap, {apparentName + radicand + apparentValue},
                                        TextSize, false, 6, 4);
    PrintSquareRoot(10, 50, rowSize, apparentName, CalcColour, 0, radicand, 0);
    label(printEnd() + ValueGap, 50, apparentValue, CalcColour, false, rowSize);
    calcTextInside(10, 75,
             QStringLiteral("Reactive = Sin (") + reactive.operands[0] + QStringLiteral(")") + TimesSpaced
                 + reactive.operands[1] + TimesSpaced + reactive.operands[2] + QStringLiteral(" = ") + reactive.result);
}

// ---- Sub-topics 4 and 5: reactive power ------------------------------------------------

// What the capacitor and inductor drawings do differently.
struct ACpower::ReactiveLoad {
    bool inductive;
    QString outline;       // pen commands of the circuit from (180, 40)
    int32_t sourceColour;  // "V" and the source
    int32_t frequencyColour;
    int32_t powerColour;   // the reactive power and the formulas
    QString reactanceName; // "Xc" or "XL"
};

void ACpower::DrawCapacitiveReactivePower()
{
    drawReactivePower({false, QStringLiteral("c0 u10 r100 bd55 d3 l100 u10"), DarkRed, DarkMagenta, DarkYellow,
                       QStringLiteral("Xc")});
}

void ACpower::DrawInductiveReactivePower()
{
    drawReactivePower({true, QStringLiteral("c0 u10 r100 bd57 l100 u10"), Blue, DarkGreen, DarkGrey,
                       QStringLiteral("XL")});
}

void ACpower::drawReactivePower(const ReactiveLoad& load)
{
    setCaption(subTopicCaption());
    const double f = Frequency;
    // The value column stands a little left of x 450 so that its widest
    // texts ("Reactive Power = 562.06mvar") end inside the picture.
    constexpr int16_t ValueColumn = 434;

    DrawCommands(180, 40, load.outline);
    DrawCommands(185, 37, QStringLiteral("C1 U3 R82 D50 L82 U3"));
    label(250, 35, QStringLiteral("I"), DarkBlue);
    label(145, 45, QStringLiteral("V"), load.sourceColour);
    DrawSineWave(165, 60, 12, load.sourceColour, 0);

    // The capacitor takes its voltage and passes the current; the inductor
    // takes its current and develops the voltage.
    WorkedResult x;
    WorkedResult v;
    WorkedResult i;
    WorkedResult q;
    // The same values in full precision, for the worked rows.
    double trueX = 0;
    double trueV = 0;
    double trueI = 0;
    if (load.inductive) {
        i = limitResult(Current);
        label(ValueColumn, 50, QStringLiteral("Irms = ") + typedText(Current, currentText), DarkBlue, true);
        DrawInductorVertical(280, 30, 0, QString(), 3, Red, Inductance);
        label(ValueColumn, 70, QStringLiteral("L = ") + typedText(Inductance, inductanceText), Red, true);
        label(ValueColumn, 90, QStringLiteral("Freq = ") + typedText(f, frequencyText), load.frequencyColour, true);
        x = productResult(static_cast<double>(f) * TwoPi, Inductance);
        label(ValueColumn, 110, QStringLiteral("Reactance L = ") + resultText(x, resistanceText), Red, true);
        v = x ? productResult(Current, *x) : failedWith(x);
        label(ValueColumn, 130, QStringLiteral("Vrms = ") + resultText(v, voltageText), Blue, true);
        q = x ? singleResult(static_cast<double>(Current) * Current * *x) : failedWith(x);
        trueX = static_cast<double>(f) * TwoPi * Inductance;
        trueI = Current;
        trueV = trueI * trueX;
    } else {
        v = limitResult(Voltage);
        label(ValueColumn, 50, QStringLiteral("Vrms = ") + typedText(Voltage, voltageText), DarkGreen, true);
        DrawCapacitorVertical(280, 30, QString(), Red, Capacitance);
        label(ValueColumn, 70, QStringLiteral("C = ") + typedText(Capacitance, capacitanceText), Red, true);
        label(ValueColumn, 90, QStringLiteral("Freq = ") + typedText(f, frequencyText), load.frequencyColour, true);
        x = quotientResult(1, static_cast<double>(f) * TwoPi * Capacitance);
        label(ValueColumn, 110, QStringLiteral("Reactance C = ") + resultText(x, resistanceText), Red, true);
        i = x ? quotientResult(Voltage, *x) : failedWith(x);
        label(ValueColumn, 130, QStringLiteral("Irms = ") + resultText(i, currentText), DarkBlue, true);
        q = x ? quotientResult(static_cast<double>(Voltage) * Voltage, *x) : failedWith(x);
        trueX = 1 / (static_cast<double>(f) * TwoPi * Capacitance);
        trueV = Voltage;
        trueI = trueV / trueX;
    }
    const QString reactiveText = resultText(q, reactivePowerText);
    // A long power in exponent-like figures prints smaller rather than run
    // past the picture's edge.
    const QString reactiveRow = QStringLiteral("Reactive Power = ") + reactiveText;
    label(ValueColumn, 150, reactiveRow, load.powerColour, true,
          FitSizeCode(ValueColumn, {reactiveRow}, TextSize, true, 5, 2));

    DrawLine(0, 150, 200, 0, 200, 0, Black);
    DrawLine(0, 150, 120, 0, 0, 160, Black);

    // Voltage and current share 70 units of amplitude, the current counted
    // in milliamperes; without either (no current, no voltage) both waves
    // lie on the axis.
    double va = 0;
    double ia = 0;
    if (known(v, i)) {
        const double milliamperes = static_cast<double>(*i) * 1000;
        const SingleStep k = quotientStep(70, std::abs(static_cast<double>(*v)) + std::abs(milliamperes));
        if (k) {
            va = *v * *k;
            ia = static_cast<double>(milliamperes * *k);
        }
    }
    // The leading wave is the cosine: the current in the capacitor, the
    // voltage in the inductor.
    if (load.inductive) {
        drawCycle(ia, false, DarkBlue);
        drawCycle(va, true, Blue);
    } else {
        drawCycle(va, false, DarkGreen);
        drawCycle(ia, true, DarkBlue);
    }
    drawPowerCycles(0.707 * ia + va, DarkRed);

    const QString name = load.reactanceName;
    const QString rp = QStringLiteral("Rp = ");
    fraction(-20, 240, QStringLiteral("Rp"), load.powerColour, true, QStringLiteral(" Vrms") + Squared, name, true);
    if (load.inductive) {
        label(-20, 265, rp + QStringLiteral("Vrms") + TimesSpaced + QStringLiteral("Irms"), load.powerColour, true);
        label(-20, 290, rp + QStringLiteral("Irms") + Squared + TimesSpaced + name, load.powerColour, true);
    } else {
        int16_t end = label(-20, 270, rp, load.powerColour, true);
        label(end + 10, 270, QStringLiteral("Vrms") + TimesSpaced + QStringLiteral("Irms"), load.powerColour, true);
        end = label(-20, 295, rp, load.powerColour, true);
        label(end + 10, 295, QStringLiteral("Irms") + Squared + TimesSpaced + name, load.powerColour, true);
    }

    CalculationsPage page(*this, CalcPageHeight);
    // Each row is worked from the true voltage, current and reactance, the
    // typed one as typed, and restates the power to its last figure.
    StepTexts rows[3];
    if (known(v, i, x, q) && *x != 0) {
        const double power = trueV * trueV / trueX;
        const StepOptions restated{reactivePowerText, ResultForm::Restated};
        const Operand voltage = load.inductive ? Operand(trueV) : typed(trueV);
        const Operand current = load.inductive ? typed(trueI) : Operand(trueI);
        rows[0] = step({voltage, trueX}, [](const double* a) { return a[0] * a[0] / a[1]; }, power, restated);
        rows[1] = step({voltage, current}, [](const double* a) { return a[0] * a[1]; }, power, restated);
        rows[2] = step({current, trueX}, [](const double* a) { return a[0] * a[0] * a[1]; }, power, restated);
    } else {
        rows[0] = StepTexts::failed({resultNumber(v), resultNumber(x)}, resultNumber(q));
        rows[1] = StepTexts::failed({resultNumber(v), resultNumber(i)}, resultNumber(q));
        rows[2] = StepTexts::failed({resultNumber(i), resultNumber(x)}, resultNumber(q));
    }
    calcFraction(10, 25, QStringLiteral("Rp"), true, rows[0].operands[0] + Squared, rows[0].operands[1],
                 rows[0].tail());
    calcTextInside(10, 50, rp + rows[1].operands[0] + TimesSpaced + rows[1].operands[1] + rows[1].tail());
    calcTextInside(10, 75, rp + rows[2].operands[0] + Squared + TimesSpaced + rows[2].operands[1] + rows[2].tail());
}

void ACpower::drawCycle(double amplitude, bool cosine, int32_t colour)
{
    double x = 150;
    double y = 200;
    for (int j = 0; j < 360; ++j) {
        const double angle = static_cast<double>(j + 1) * RadiansPerDegree;
        const double nextX = 150 + j / 2.0;
        const double nextY = 200 - static_cast<double>(amplitude * (cosine ? std::cos(angle) : std::sin(angle)));
        DrawLine(0, x, y, -1, nextX, nextY, colour);
        x = nextX;
        y = nextY;
    }
}

void ACpower::drawPowerCycles(double amplitude, int32_t colour)
{
    double x = 150;
    double y = 200;
    for (int j = 1; j <= 720; ++j) {
        const double nextX = 150 + j / 4.0;
        const double nextY = 200 - static_cast<double>(amplitude * std::sin(static_cast<double>(j) * RadiansPerDegree));
        DrawLine(0, x, y, -1, nextX, nextY, colour);
        x = nextX;
        y = nextY;
    }
}

// ---- Sub-topic 6: power-factor correction ----------------------------------------------

void ACpower::DrawPowerFactorCorrection()
{
    const QString caption = subTopicCaption();
    setCaption(caption);
    // The graph window follows the caption although nothing is charted.
    if (Form* graph = shell::referWindow(QStringLiteral("Plotform")))
        graph->setCaption(caption);

    const double v = Voltage;
    const double f = Frequency;
    const double r = Resistance;
    const double l = Inductance;
    const double c = Capacitance;

    const WorkedResult xl = productResult(TwoPi * f, l);
    const WorkedResult xc = quotientResult(1, TwoPi * f * c);
    const WorkedResult ir = quotientResult(v, r);
    const WorkedResult il = xl ? quotientResult(v, *xl) : failedWith(xl);
    const WorkedResult ic = xc ? quotientResult(v, *xc) : failedWith(xc);

    // The circuit in full precision from the values as typed: every value
    // the picture and the page print is worked from these.
    const double typedV = typedValue(v);
    const double trueXl = TwoPi * typedValue(f) * typedValue(l);
    const double trueXc = 1 / (TwoPi * typedValue(f) * typedValue(c));
    const double trueIr = typedV / typedValue(r);
    const double trueIl = typedV / trueXl;
    const double trueIc = typedV / trueXc;
    const double trueIt = std::hypot(trueIl - trueIc, trueIr);
    const double truePhase = std::atan((trueIc - trueIl) / trueIr) / RadiansPerDegree;
    const double truePf = trueIr / trueIt;
    // A value worked out prints from its true value, else the rule's word.
    const auto shown = [](const WorkedResult& result, double trueValue, const Format& format) {
        return result && std::isfinite(trueValue) ? exactText(trueValue, format) : resultText(result, format);
    };
    const QString ilText = shown(il, trueIl, currentText);
    const QString icText = shown(ic, trueIc, currentText);

    WorkedResult it{std::nullopt, undefinedText()};
    WorkedResult phase{std::nullopt, undefinedText()};
    if (known(il, ic, ir)) {
        const double reactive = static_cast<double>(*il) - *ic;
        it = singleResult(std::sqrt(reactive * reactive + static_cast<double>(*ir) * *ir));
        const WorkedResult slope = quotientResult(std::abs(reactive), *ir);
        phase = slope ? singleResult(std::atan(static_cast<double>(*slope)) / RadiansPerDegree) : slope;
    } else {
        it = failedWith(!il ? il : !ic ? ic : ir);
        phase = it;
    }
    const WorkedResult p = ir ? productResult(*ir, v) : failedWith(ir);
    const WorkedResult s = it ? productResult(*it, v) : failedWith(it);
    const WorkedResult pf = known(p, s) ? quotientResult(*p, *s) : failedWith(p ? s : p);
    // The power factor IR / IT beside the currents it is worked from: IR and
    // IT print with the figures the quotient needs where their display
    // texts have fewer (40.036mA where 40mA and 6.3A would give 0.006349,
    // not 0.006352).
    const StepTexts pfQuotient = step(
        {Operand(trueIr, currentText), Operand(trueIt, currentText)}, [](const double* a) { return a[0] / a[1]; },
        {pf, truePf}, plainNumber);
    const auto digits = [](const QString& text) {
        return std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    };
    const auto carried = [&](qsizetype k, const QString& displayed) {
        return pf && digits(pfQuotient.operands[k]) > digits(displayed) ? pfQuotient.operands[k] : displayed;
    };
    const QString irText = carried(0, shown(ir, trueIr, currentText));
    const QString itText = carried(1, shown(it, trueIt, currentText));
    const QString pfText = pf ? pfQuotient.result : shown(pf, truePf, plainNumber);

    // IR ends before IL's value, a size smaller where its figures would
    // reach it.
    constexpr int16_t IlX = 320;
    const QString irLabel = QStringLiteral("IR = ") + irText;
    label(210, 10, irLabel, DarkGreen, true, FitSizeBefore(210, {irLabel}, IlX - 8, TextSize, true, 5));
    label(IlX, 10, QStringLiteral("IL = ") + ilText, Red, true);
    label(450, 10, QStringLiteral("IC = ") + icText, Blue, true);
    label(50, 135, QStringLiteral("V = ") + typedText(v, voltageText), DarkYellow, true);
    label(300, 240, QStringLiteral("Resultant IT = ") + itText, DarkBlue, true);
    DrawHorizontalDimension(10, 30, 60, DarkBlue, QStringLiteral("IT = ") + itText, 0, -1);

    // Compensation beyond the inductor's current leaves the circuit
    // capacitive: the current then leads.
    const bool capacitive = known(ic, il) && !(*ic < *il);
    const QString message =
        capacitive ? QStringLiteral("The circuit has become capacitive, you should reduce the value of C") : QString();
    const Format angleShown = [](double degrees) { return TrimBlanks(angleText(degrees)); };
    const QString phaseText = phase ? shown(phase, truePhase, angleShown) : phase.failure;
    label(300, 260, QStringLiteral("Phase Angle = ") + phaseText, DarkBlue, true);

    if (known(ic, il, ir)) {
        // The diagram stands under the circuit: IC, and IT with it, reach no
        // higher than the room below the circuit's bottom wire.  A long IC
        // moves the origin down as far as IL leaves room above the picture's
        // foot, and only then is the diagram drawn smaller.
        constexpr double DiagramSize = 250;
        constexpr double CircuitFoot = 185;
        constexpr double FootMargin = 20;
        double originY = 230;
        double size = DiagramSize;
        const double full = PhasorDiagramScale(DiagramSize, *ic, *il, *ir);
        const double foot =
            CurrentPicture ? (CurrentPicture->scaleTop() + CurrentPicture->scaleHeight()) / TextScaleY - FootMargin
                           : originY;
        const double up = std::abs(static_cast<double>(*ic));
        const double down = std::abs(static_cast<double>(*il));
        if (full > 0 && originY - up * full < CircuitFoot) {
            double k = full;
            if (CircuitFoot + up * k + down * k > foot)
                k = std::max(0.0, (foot - CircuitFoot) / (up + down));
            originY = std::max(originY, CircuitFoot + up * k);
            if (originY - up * k < CircuitFoot)
                k = (originY - CircuitFoot) / up;
            size = static_cast<double>(DiagramSize * k / full);
        }
        // IT's name stands 5 units right of its tip: a long IR is drawn
        // shorter so that the name ends before the value rows at x 300.
        constexpr double OriginX = 50;
        constexpr double ValueRowsX = 300;
        const double across = std::abs(static_cast<double>(*ir)) * full * size / DiagramSize;
        const double room = ValueRowsX - 2 - 5 - WidestText({QStringLiteral("IT")}, 8, false) - OriginX;
        if (across > room && room > 0)
            size = static_cast<double>(size * room / across);
        DrawPhasorDiagram(static_cast<int16_t>(OriginX), roundHalfEven(originY), size, *ic, *il, *ir, Blue, Red,
                          DarkGreen, DarkBlue,
                          QStringLiteral("IC"), QStringLiteral("IL"), QStringLiteral("IR"), QStringLiteral("IT"));
    }

    DrawLine(0, 322, 32, 0, 220, 160, Black, QStringLiteral("BF"));
    DrawLine(0, 320, 30, 0, 220, 160, Cyan, QStringLiteral("BF"));
    DrawCapacitorVertical(450, 83, QString(), Blue, c);
    DrawCommands(336, 46, QStringLiteral("c0 r114 d45 bd39 d45 l120"));
    label(460, 136, QStringLiteral("Power Factor"), Blue);
    label(460, 147, QStringLiteral("Correction"), Blue);
    label(460, 158, QStringLiteral("Circuit."), Blue);

    DrawLine(0, 282, 62, 0, 145, 100, Black, QStringLiteral("BF"));
    DrawLine(0, 280, 60, 0, 145, 100, LightGrey, QStringLiteral("BF"));
    label(360, 145, QStringLiteral("Load"), Black);
    // The load's value ends before the inductor's turns (from x 363).
    DrawResistorVertical(300, 83, QStringLiteral("load"), DarkGreen, typedText(r, resistanceText), 361);
    // The inductance ends on the load's grey panel (to x 425), a size
    // smaller where long.
    DrawInductorVertical(370, 83, 0, QStringLiteral("load"), 3, Red, l, 423);

    DrawCommands(42, 90, QStringLiteral("c0 u44 r294 d37 l34 r68 bd55 l68 r34 d37 l119 nu129 l175 u44"));
    DrawSineWave(27, 110, 12, DarkYellow, 0);
    // A true power that cannot be worked out shows no reading: the meter
    // stops short of one for a product that is not a number.
    DrawWattmeter(170, 60, v, ir ? *ir : std::numeric_limits<double>::quiet_NaN());

    DrawSmallDot(336, 46, Black);
    DrawSmallDot(336, 83, Black);
    DrawSmallDot(336, 138, Black);
    DrawSmallDot(336, 175, Black);
    DrawSmallDot(217, 175, Black);
    DrawDot(42, 90, DarkYellow);
    DrawDot(42, 131, DarkYellow);

    int16_t end = fraction(300, 290, QStringLiteral("Power Factor"), DarkGrey, true,
                           QStringLiteral("V") + TimesSpaced + QStringLiteral("IR"),
                           QStringLiteral("V") + TimesSpaced + QStringLiteral("IT"));
    end = fraction(end + 5, 290, QString(), DarkGrey, true, QStringLiteral("IR"), QStringLiteral("IT"));
    label(end + 10, 290, QStringLiteral(" = ") + pfText, DarkGrey, true);

    {
        CalculationsPage page(*this, CorrectionPageHeight);
        const QString twoPi = QStringLiteral("2") + TimesSpaced + QStringLiteral("pi") + TimesSpaced;
        // Each row is worked from the true values, the typed ones as typed,
        // and carries the values before it with the figures it needs.
        const auto over = [](const double* a) { return a[0] / a[1]; };
        const StepOptions restatedCurrent{currentText, ResultForm::Restated};
        const StepTexts xlRow = step({typedTrue(f), typedTrue(l)}, [](const double* a) { return TwoPi * a[0] * a[1]; },
                                     xl, {resistanceText, ResultForm::Restated});
        const StepTexts xcRow = step({typedTrue(f), typedTrue(c)},
                                     [](const double* a) { return 1 / (TwoPi * a[0] * a[1]); }, xc,
                                     {resistanceText, ResultForm::Restated});
        const StepTexts irRow = step({typedTrue(v), typedTrue(r)}, over, ir, {currentText, ResultForm::Restated});
        // A value that could not be worked out prints its word wherever it
        // is carried.
        const QString vNumber = typedText(v, plainNumber);
        const StepTexts ilRow = xl ? step({typedTrue(v), trueXl}, over, {il, trueIl}, restatedCurrent)
                                   : StepTexts::failed({vNumber, xl.failure}, xl.failure);
        const StepTexts icRow = xc ? step({typedTrue(v), trueXc}, over, {ic, trueIc}, restatedCurrent)
                                   : StepTexts::failed({vNumber, xc.failure}, xc.failure);
        StepTexts itRow = StepTexts::failed({resultNumber(il), resultNumber(ic), resultNumber(ir)}, resultNumber(it));
        StepTexts phaseRow = StepTexts::failed({resultNumber(ic), resultNumber(il), resultNumber(ir)}, phaseText);
        StepTexts pfRow = StepTexts::failed({vNumber, resultNumber(ir), resultNumber(it)}, resultNumber(pf));
        // Each row is worked wherever its own values are: a power factor
        // out of range leaves the resultant and the angle worked.
        const bool currentsKnown = known(il, ic, ir) && std::isfinite(trueIt) && trueIt != 0;
        if (currentsKnown && it)
            itRow = step({trueIl, trueIc, trueIr}, [](const double* a) { return std::hypot(a[0] - a[1], a[2]); },
                         trueIt, restatedCurrent);
        if (currentsKnown && phase)
            phaseRow = step({trueIc, trueIl, trueIr},
                            [](const double* a) { return std::atan((a[0] - a[1]) / a[2]) / RadiansPerDegree; },
                            truePhase, angleShown);
        if (currentsKnown && it && pf)
            pfRow = step({typedTrue(v), trueIr, trueIt}, [](const double* a) { return a[0] * a[1] / (a[0] * a[2]); },
                         truePf);
        calcText(10, 25,
                 QStringLiteral("XL = ") + twoPi + xlRow.operands[0] + TimesSpaced + xlRow.operands[1] + xlRow.tail());
        calcFraction(10, 55, QStringLiteral("Xc"), true, QStringLiteral("1"),
                     twoPi + xcRow.operands[0] + TimesSpaced + xcRow.operands[1], xcRow.tail());
        calcFraction(10, 90, QStringLiteral("IR"), true, irRow.operands[0], irRow.operands[1], irRow.tail());
        calcFraction(10, 120, QStringLiteral("IL"), true, ilRow.operands[0], ilRow.operands[1], ilRow.tail());
        calcFraction(10, 150, QStringLiteral("IC"), true, icRow.operands[0], icRow.operands[1], icRow.tail());
        calcSquareRoot(10, 180, QStringLiteral("IT"),
                       QStringLiteral("(") + itRow.operands[0] + QStringLiteral(" - ") + itRow.operands[1]
                           + QStringLiteral(")") + Squared + QStringLiteral(" + ") + itRow.operands[2] + Squared,
                       itRow.tail());
        // The angle's sign follows IC - IL: negative while the current lags.
        calcFraction(10, 210,
                     QStringLiteral("Phase Angle ") + Phi + QStringLiteral(" = tansup(-1) "), false,
                     phaseRow.operands[0] + QStringLiteral(" - ") + phaseRow.operands[1], phaseRow.operands[2],
                     QStringLiteral(" = ") + phaseRow.result);
        const QString vTerm = pfRow.operands[0];
        const QString irNumber = pfRow.operands[1];
        const QString itNumber = pfRow.operands[2];
        // Both fractions and the value print at one size, inside the page.
        const QString named = QStringLiteral("Power Factor");
        const QString powers = vTerm + TimesSpaced + irNumber;
        const QString apparent = vTerm + TimesSpaced + itNumber;
        const QString pfValue = QStringLiteral(" = ") + pfRow.result;
        const int16_t pfSize = calcRowSize(10, pfValue, [&](int16_t s) {
            return WidestText({named + QStringLiteral(" = ")}, s, false)
                   + FractionWidth(s, false, powers, apparent).value_or(0) + 5
                   + WidestText({QStringLiteral(" = ")}, s, false)
                   + FractionWidth(s, false, irNumber, itNumber).value_or(0);
        });
        end = fraction(10, 245, named, CalcColour, true, powers, apparent, false, pfSize);
        end = fraction(end + 5, 245, QString(), CalcColour, true, irNumber, itNumber, false, pfSize);
        calcRowValue(end, 245, pfValue, pfSize);
    }

    // The drawing is complete before the user is told.
    if (!message.isEmpty()) {
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(message, QStringLiteral("Input error."), platform::MessageButtons::Ok);
    }
}
