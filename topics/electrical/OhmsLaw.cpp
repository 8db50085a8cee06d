#include "topics/electrical/OhmsLaw.h"
#include "library/WorkedRows.h"
#include "library/WorkedStep.h"


#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/SingleSteps.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "shell/ActiveFormScope.h"
#include "shell/ChartFilling.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/ShellState.h"

#include <QVariant>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace worked;

namespace {

constexpr int16_t Number = formNumberOf("OhmsLaw");
constexpr int FormulaTransformation = 3;

using Button = ValueButton<OhmsLaw>;

// Stored as it arrives; a number beyond the single range cannot be stored
// and the value stays.
const Button VoltageButton{"V", &OhmsLaw::Voltage, &valueKinds::PositiveVoltage};
const Button CurrentButton{"I", &OhmsLaw::Current, &valueKinds::Current};
const Button ResistanceButton{"R", &OhmsLaw::Resistance, &valueKinds::Resistance};
const Button VandR[] = {VoltageButton, ResistanceButton};
const Button IandR[] = {CurrentButton, ResistanceButton};
const Button VandI[] = {VoltageButton, CurrentButton};

// Print, copy, notes and calculations; with the graph on the graph sub-topics.
const SubTopicRow<OhmsLaw> Rows[] = {
    {.title = "Current.", .buttons = VandR, .toolbarMask = toolbar::WithGraph},
    {.title = "Voltage.", .buttons = IandR, .toolbarMask = toolbar::WithGraph},
    {.title = "Resistance.", .buttons = VandI, .toolbarMask = toolbar::WithGraph},
    {.title = "Formula Transformation.", .buttons = VandR},
};

const QString Times = QStringLiteral(" \u00D7 ");

// ---- Arithmetic ------------------------------------------------------------

// A quantity the window computes follows the house rule for results that
// cannot be worked out (library/SingleSteps.h): its value, or the word shown
// in its place.
using Computed = WorkedResult;

// ---- Texts -----------------------------------------------------------------

using Formatter = void (*)(double, QString&);

QString formatted(double value, Formatter format)
{
    QString text;
    format(value, text);
    return text;
}

// A typed value with every figure typed, through the formatter.
QString typedFormatted(double value, Formatter format)
{
    return worked::typedText(value, [format](double v) { return formatted(v, format); });
}

QString formatted(const Computed& computed, Formatter format)
{
    return computed.value ? formatted(*computed.value, format) : computed.failure;
}

// The display text of a result worked from the typed values in full
// precision, as the calculations page restates it: the picture shows the
// same value the page works out, not the single's product or quotient.
QString workedText(const worked::StepTexts& row, const Computed& computed, Formatter format)
{
    if (!computed.value || !std::isfinite(InSingleRange(row.trueResult)))
        return formatted(computed, format);
    return row.shown;
}

// The current of the transposed formulae, worked from the typed voltage and
// resistance: the figures that give both V = I × R and R = V / I back as
// typed (0.56818 × 220 = 125, where 0.568 gives 124.96); the failed
// current's word where there is none.
QString transposedCurrent(const Computed& current, double volts, double ohms)
{
    if (!current)
        return current.failure;
    const worked::Operand amps(volts / ohms);
    // Each step ends on the typed value as the page prints it, with every
    // figure typed, whatever the current's own figures work out at: the
    // product gives the voltage (0.0117206 × 100 = 1.17206, where 0.011721
    // gives 1.1721; 1.62713 × 1.23328 = 2.00671, where 1.63 gives 2.01), the
    // quotient the resistance.  Each product of printed operands is read
    // with all its figures, so that one short of the typed voltage (0.01 ×
    // 100 = 1 for 1.00001) is not taken.
    const auto asTyped = [](double value) {
        return [text = worked::typedText(value, worked::plainNumber)](double) { return text; };
    };
    const worked::StepTexts product
        = worked::step({amps, worked::typed(ohms)}, [](const double* x) { return x[0] * x[1]; }, volts, asTyped(volts));
    const worked::StepTexts quotient
        = worked::step({worked::typed(volts), amps}, [](const double* x) { return x[0] / x[1]; }, ohms, asTyped(ohms));
    // Each is the current rounded to its figures: the longer gives both.
    return product.operands[0].size() >= quotient.operands[1].size() ? product.operands[0] : quotient.operands[1];
}

// The three quantities as the drawing shows them.
struct ValueTexts {
    QString voltage;
    QString current;
    QString resistance;
};

// ---- Shared figures of the graph sub-topics --------------------------------

// The formula triangle at (550, 30), the marked letter the computed one
// (0 top V, 1 left I, 2 right R).
void drawTriangle(Int16 marked)
{
    DrawFormulaTriangle(550, 30, QStringLiteral("V"), QStringLiteral("I"), QStringLiteral("R"), DarkRed, DarkBlue,
                        DarkGreen, marked);
}

// The battery of three cells, the wiring round to the resistor and the
// blue current path inside it.
void drawCircuit(const QString& wiring)
{
    int16_t batteryY = 65;
    DrawBattery(130, batteryY, 3, -1);
    DrawCommands(130, 70, wiring);
    DrawCommands(137, 60, QStringLiteral("C1 U15 R100 D79 L100 U15"));
}

// One line of the sketch graph from its origin (50, 240) and its label.
struct SketchLine {
    double dx, dy;
    int32_t colour;
    QString label;
    int16_t labelX, labelY;
    int32_t labelColour;
};

void drawSketchGraph(std::initializer_list<SketchLine> lines)
{
    for (const SketchLine& line : lines) {
        DrawLine(0, 50, 240, 0, line.dx, line.dy, line.colour);
        label(line.labelX, line.labelY, line.label, line.labelColour, true, 8);
    }
}

// The sketch graph's caption, ten units per line from y 250.
void printSketchCaption(Int16 x, std::initializer_list<QString> lines)
{
    int16_t y = 250;
    for (const QString& line : lines) {
        label(x, y, line, Black, false, 8);
        y += 10;
    }
}

// The value-rules heading, bold and underlined.
void printRulesHeading(Int16 x, const QString& heading, int32_t colour)
{
    label(x, 150, heading, colour, true, 8, 1);
}

// Three bold rule fractions at y 180, 210 and 240.
void printRuleFractions(Int16 x, int32_t colour, const QString (&rules)[3][3])
{
    int16_t y = 180;
    for (const auto& rule : rules) {
        fraction(x, y, rule[0], colour, true, rule[1], rule[2], true, 8);
        y += 30;
    }
}

// The three value lines at x 360, size 10, bold, from y 60 down.
struct ValueLine {
    QString text;
    int32_t colour;
};

void printValueLines(std::initializer_list<ValueLine> lines)
{
    // Long values print a size or two smaller, all three alike, so that they
    // end short of the formula triangle's lower corner.
    QStringList texts;
    for (const ValueLine& line : lines)
        texts << line.text;
    const int16_t size = FitSizeBefore(360, texts, 486, 10, true, 6);
    int16_t y = 60;
    for (const ValueLine& line : lines) {
        label(360, y, line.text, line.colour, true, size);
        y += 20;
    }
}

// The resistor of the circuit, labelled "R"; no value beside it when the
// resistance could not be found.
// The resistor's value as the picture prints it beside "R = " (every typed
// figure); none for 0 or a resistance that cannot be worked out.
void drawResistor(const Computed& resistance, const QString& text)
{
    const bool shown = resistance.value && *resistance.value != 0 && std::isfinite(*resistance.value);
    // A long value prints smaller, ending before the values' column.
    DrawResistorVertical(250, 55, QString(), DarkGreen, shown ? text : QString(), int16_t(356));
}

void printCurrentLabel(const ValueTexts& texts)
{
    // Inside the current loop, between the battery's "+" (to 150) and the
    // loop's right side (236): a long value is printed a size or two
    // smaller, as far as that makes it end short of the side.
    const QString text = QStringLiteral("I = ") + texts.current;
    label(150, 50, text, DarkBlue, false, FitSizeBefore(150, {text}, 234, 8, false, 6));
}

void printVoltageLabel(const ValueTexts& texts)
{
    // Beside the battery's "-" terminal sign, at its level: the label starts
    // where it starts with the defaults (160), a clear gap after the sign,
    // so that the sign never reads as the voltage's ("- V = 129.50V").  A
    // long value ends short of the circuit's right-hand wire, a size or two
    // smaller; one too long for that room stands under the circuit's bottom
    // wire (y 130) instead.
    constexpr int16_t Left = 160;
    constexpr int16_t Right = 234;
    const QString text = QStringLiteral("V = ") + texts.voltage;
    const int16_t size = FitSizeBefore(Left, {text}, Right, 8, false, 6);
    if (Left + MarkupWidth(text, size, false).value_or(0) <= Right)
        label(Left, 95, text, DarkRed, false, size);
    else
        label(130, 134, text, DarkRed, false, 8);
}

// ---- Chart -----------------------------------------------------------------

// The unit the chart plots voltages in, chosen from the full voltage.
struct ChartUnit {
    QString text;
    double factor;
};

ChartUnit voltageUnit(double volts)
{
    if (volts >= 1)
        return {QStringLiteral("V"), 1};
    if (volts >= 0.001)
        return {QStringLiteral("mV"), 1000};
    return {QStringLiteral("\u00B5V"), 1000000};
}

// The ten steps quantity / 10, 2 x quantity / 10, ..., quantity, each worked
// from the quantity itself rather than summed step by step, so that no step
// carries the rounding of the ones before it and the last is the quantity.
QVector<double> tenSteps(double quantity)
{
    QVector<double> steps;
    double step = 0;
    for (int k = 1; k <= 10; ++k) {
        assignResult(step, singleResult(quantity / 10 * k));
        steps << step;
    }
    return steps;
}

// What a graph sub-topic writes on the graph window.
struct GraphContents {
    QString caption;                  // the window's caption; empty leaves it
    int32_t seriesColour;             // chart colour code of the one series
    QString xTitle;
    QStringList labels;               // the ten category labels
    std::optional<double> volts;       // the full voltage, none when it could not be found
    ValueTexts texts;                 // for the strip
};

// The ten labels of the x axis: the steps of a typed quantity, formatted,
// worked from the decimal typed.  The last is the typed value itself, with
// every figure typed, as the strip above the chart prints it.
QStringList stepLabels(double quantity, Formatter format)
{
    QStringList labels;
    const QVector<double> steps = tenSteps(worked::typedValue(quantity));
    for (qsizetype k = 0; k + 1 < steps.size(); ++k)
        labels << formatted(steps[k], format);
    labels << typedFormatted(quantity, format);
    return labels;
}

// Writes the three values on the graph window's strip and fills its chart:
// each label with the voltage of its step, in one unit.  The graph window
// is the active window afterwards.
void fillGraphWindow(const GraphContents& contents)
{
    auto* graph = dynamic_cast<Plotform*>(shell::referWindow(QStringLiteral("Plotform")));
    if (!graph)
        return;

    // The strip, at zoom step 0 whatever the zoom.
    if (!contents.caption.isEmpty())
        graph->setCaption(contents.caption);
    CurrentPicture = graph->Picture1;
    TextScaleY = 1;
    TextOffsetX = 0;
    const double zoom = roundHalfEven(TextSizeIncrease);
    TextSizeIncrease = 0;
    // Each value stands at its place, further right where the one before
    // it runs long.
    int16_t end = label(100, 2, QStringLiteral("V = ") + contents.texts.voltage, DarkRed, false, 8);
    end = label(static_cast<int16_t>(std::max(250, end + 10)), 2, QStringLiteral("I = ") + contents.texts.current,
                DarkBlue, false, 8);
    // The last prints smaller where long, ending inside the window, which
    // shows less than the whole strip (one drawing unit a pixel here).
    const QString resistance = QStringLiteral("R = ") + contents.texts.resistance;
    const auto resistanceX = static_cast<int16_t>(std::max(400, end + 10));
    const auto shownEnd = static_cast<int16_t>(std::min(graph->width(), graph->Picture1->width()) - 4);
    label(resistanceX, 2, resistance, DarkGreen, false, FitSizeBefore(resistanceX, {resistance}, shownEnd, 8, false, 5));
    TextSizeIncrease = zoom;

    // A voltage that could not be found leaves the values empty.
    const double volts = contents.volts.value_or(0.0);
    const ChartUnit unit = voltageUnit(volts);
    const QVector<double> steps = tenSteps(volts);
    QVector<QVector<QVariant>> table(10, QVector<QVariant>(3));
    for (int k = 0; k < 10; ++k) {
        table[k][1] = contents.labels.value(k);
        const Computed scaled = productResult(steps[k], unit.factor);
        if (contents.volts && scaled.value)
            table[k][2] = *scaled.value;
    }
    const QVector<int16_t> colours = {0, static_cast<int16_t>(contents.seriesColour), 0};
    const ActiveFormScope graphActive(graph);
    FillChart(table, colours, 9, 2, contents.xTitle, unit.text);
}

} // namespace

OhmsLaw::OhmsLaw()
    : ValueButtonForm(QStringLiteral("OhmsLaw"), Number, QStringLiteral("OHM'S LAW"))
{
    createValuePairs(4);
}

std::span<const SubTopicRow<OhmsLaw>> OhmsLaw::subTopicRows() const
{
    return Rows;
}

// Whatever the sub-topic, every set-up starts from the three defaults.
void OhmsLaw::setDefaults(int /*subTopic*/)
{
    Resistance = 100;
    Voltage = 125;
    Current = 0.02;
}

void OhmsLaw::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0:
        DrawOhmsLawCurrent();
        break;
    case 1:
        DrawOhmsLawVoltage();
        break;
    case 2:
        DrawOhmsLawResistance();
        break;
    case 3:
        DrawFormulaTransformation();
        break;
    default:
        break;
    }
}

// ---- Current ---------------------------------------------------------------

void OhmsLaw::DrawOhmsLawCurrent()
{
    setCaption(subTopicCaption());
    drawTriangle(1);
    drawCircuit(QStringLiteral("U30 R120 D20 bd50 D20 L120 U28"));
    drawSketchGraph({{100, 0, DarkGreen, QStringLiteral("R"), 155, 235, DarkGreen},
                     {0, -70, DarkRed, QStringLiteral("V"), 45, 155, DarkRed},
                     {100, -70, DarkBlue, QStringLiteral("I"), 155, 160, DarkBlue}});
    printSketchCaption(25, {QStringLiteral("Graph showing linear relationship"),
                            QStringLiteral("of an increasing current as voltage"),
                            QStringLiteral("rises, across any resistance.")});
    printRulesHeading(400, QStringLiteral("Current Value Rules."), DarkBlue);
    const QString ohms = QStringLiteral("Ohms");
    const QString rules[3][3] = {
        {QStringLiteral("Amps (A)"), QStringLiteral("Volts"), ohms},
        {QStringLiteral("milliamps (mA)"), QStringLiteral("millivolts (mV)"), ohms},
        {QStringLiteral("microamps (\u00B5A)"), QStringLiteral("microvolts (\u00B5V)"), ohms},
    };
    printRuleFractions(400, DarkBlue, rules);
    fraction(360, 30, QStringLiteral("I"), DarkBlue, true, QStringLiteral("V"), QStringLiteral("R"), true, 10);

    const Computed current = quotientResult(Voltage, Resistance);
    assignResult(Current, current);
    const Computed resistance{Resistance, {}};
    // Worked from the typed values in full precision.
    const worked::StepTexts row
        = worked::step({worked::typed(Voltage), worked::typed(Resistance)}, [](const double* v) { return v[0] / v[1]; },
                       {current, worked::typedValue(Voltage) / worked::typedValue(Resistance)},
                       {currentText, worked::ResultForm::Restated});
    const ValueTexts texts{typedFormatted(Voltage, FormatVoltage), workedText(row, current, FormatCurrent),
                           typedFormatted(Resistance, FormatResistance)};
    printValueLines({{QStringLiteral("V = ") + texts.voltage, DarkRed},
                     {QStringLiteral("R = ") + texts.resistance, DarkGreen},
                     {QStringLiteral("I = ") + texts.current, DarkBlue}});
    drawResistor(resistance, texts.resistance);
    printCurrentLabel(texts);
    printVoltageLabel(texts);

    CalculationsPage page(*this, 148);
    const int16_t end = calcFraction(10, 30, QStringLiteral("I"), true, row.operands[0], row.operands[1]);
    calcText(end + 10, 30, row.tail());

    fillGraphWindow({QString(), DarkBlue, QStringLiteral("Resistance"), stepLabels(Resistance, FormatResistance),
                     Voltage, texts});
}

// ---- Voltage ---------------------------------------------------------------

void OhmsLaw::DrawOhmsLawVoltage()
{
    setCaption(subTopicCaption());
    drawTriangle(0);
    drawCircuit(QStringLiteral("U30 R120 D20 bd50 D20 L120 U28"));
    drawSketchGraph({{100, 0, DarkGreen, QStringLiteral("R"), 155, 235, DarkGreen},
                     {0, -70, DarkBlue, QStringLiteral("I"), 45, 155, DarkBlue},
                     {100, -70, DarkRed, QStringLiteral("V"), 155, 160, DarkRed}});
    printSketchCaption(25, {QStringLiteral("Graph showing linear relationship"),
                            QStringLiteral("of an increasing voltage as current"),
                            QStringLiteral("rises, across any resistance.")});
    printRulesHeading(330, QStringLiteral("Voltage Value Rules."), DarkRed);
    label(330, 180, QStringLiteral("Volts (V) = Amps (A)") + Times + QStringLiteral("Ohms"), DarkRed, true, 8);
    label(330, 210, QStringLiteral("millivolts (mV) = milliamps (mA)") + Times + QStringLiteral("Ohms"), DarkRed, true, 8);
    label(330, 240, QStringLiteral("microvolts (\u00B5V) = microamps (\u00B5A)") + Times + QStringLiteral("Ohms"), DarkRed, true, 8);
    label(360, 30, QStringLiteral("V = I") + Times + QStringLiteral("R"), DarkRed, true, 10);

    const Computed voltage = productResult(Current, Resistance);
    assignResult(Voltage, voltage);
    const Computed resistance{Resistance, {}};
    // Worked from the typed values in full precision.
    const worked::StepTexts row
        = worked::step({worked::typed(Current), worked::typed(Resistance)}, [](const double* v) { return v[0] * v[1]; },
                       {voltage, worked::typedValue(Current) * worked::typedValue(Resistance)},
                       {voltageText, worked::ResultForm::Restated});
    const ValueTexts texts{workedText(row, voltage, FormatVoltage), typedFormatted(Current, FormatCurrent),
                           typedFormatted(Resistance, FormatResistance)};
    printValueLines({{QStringLiteral("I = ") + texts.current, DarkBlue},
                     {QStringLiteral("R = ") + texts.resistance, DarkGreen},
                     {QStringLiteral("V = ") + texts.voltage, DarkRed}});
    printVoltageLabel(texts);
    drawResistor(resistance, texts.resistance);
    printCurrentLabel(texts);

    CalculationsPage page(*this, 148);
    calcTextInside(10, 30, QStringLiteral("V = ") + row.operands[0] + Times + row.operands[1] + row.tail());

    // The voltage across R for each resistance step at the chosen current.
    fillGraphWindow({QStringLiteral("Plot Voltage across R."), DarkRed, QStringLiteral("Resistance"),
                     stepLabels(Resistance, FormatResistance), voltage.value, texts});
}

// ---- Resistance ------------------------------------------------------------

void OhmsLaw::DrawOhmsLawResistance()
{
    setCaption(subTopicCaption());
    drawTriangle(2);
    drawCircuit(QStringLiteral("c0 U30 R120 D20 bd50 D20 L120 U28"));
    drawSketchGraph({{100, 0, DarkBlue, QStringLiteral("I"), 155, 235, DarkBlue},
                     {0, -70, DarkGrey, QStringLiteral("V"), 45, 155, DarkRed},
                     {100, -70, DarkGreen, QStringLiteral("R"), 150, 160, DarkGreen}});
    DrawLine(2, 50, 190, 0, 72, 0, LightGrey);
    DrawLine(2, 122, 190, 0, 0, 50, LightGrey);
    printSketchCaption(5, {QStringLiteral("Graph showing how the voltage or current increases"),
                           QStringLiteral("in proportion to the other across a fixed value resistor."),
                           QStringLiteral("i.e. double the current and the voltage doubles."),
                           QStringLiteral("Halve the voltage and and the current"),
                           QStringLiteral("is reduced by the same amount.")});
    printRulesHeading(450, QStringLiteral("Resistance Value Rules."), DarkGreen);
    const QString volts = QStringLiteral("Volts");
    const QString rules[3][3] = {
        {QStringLiteral("Ohms"), volts, QStringLiteral("Amps (A)")},
        {QStringLiteral("kOhms"), volts, QStringLiteral("milliAmps (mA)")},
        {QStringLiteral("Mohms"), volts, QStringLiteral("microAmps (\u00B5A)")},
    };
    printRuleFractions(450, DarkGreen, rules);
    fraction(360, 30, QStringLiteral("R"), DarkGreen, true, QStringLiteral("V"), QStringLiteral("I"), true, 10);

    // A zero current leaves the resistance undefined (an open circuit).
    const Computed resistance = quotientResult(Voltage, Current);
    assignResult(Resistance, resistance);
    // Worked from the typed values in full precision.
    const worked::StepTexts row
        = worked::step({worked::typed(Voltage), worked::typed(Current)}, [](const double* v) { return v[0] / v[1]; },
                       {resistance, worked::typedValue(Voltage) / worked::typedValue(Current)},
                       {resistanceText, worked::ResultForm::Restated});
    const ValueTexts texts{typedFormatted(Voltage, FormatVoltage), typedFormatted(Current, FormatCurrent),
                           workedText(row, resistance, FormatResistance)};
    printValueLines({{QStringLiteral("V = ") + texts.voltage, DarkRed},
                     {QStringLiteral("I = ") + texts.current, DarkBlue},
                     {QStringLiteral("R = ") + texts.resistance, DarkGreen}});
    printCurrentLabel(texts);
    printVoltageLabel(texts);
    drawResistor(resistance, texts.resistance);

    CalculationsPage page(*this, 148);
    const int16_t end = calcFraction(10, 30, QStringLiteral("R"), true, row.operands[0], row.operands[1]);
    calcText(end + 10, 30, row.tail());

    fillGraphWindow({QString(), DarkGreen, QStringLiteral("Current"), stepLabels(Current, FormatCurrent), Voltage,
                     texts});
}

// ---- Formula transformation ----------------------------------------------------

void OhmsLaw::DrawFormulaTransformation()
{
    setCaption(subTopicCaption());

    const QString v = QStringLiteral("V");
    const QString i = QStringLiteral("I");
    const QString r = QStringLiteral("R");
    const QString iTimesR = i + Times + r;
    const auto stepNumbers = [](std::initializer_list<int16_t> rows) {
        int16_t n = 1;
        for (int16_t y : rows)
            label(50, y + 2, FormatNumber(n++, 0) + QStringLiteral(")."), DarkGrey, false, 8);
    };
    const auto formula = [](Int16 x, Int16 y, const QString& s, int32_t colour) {
        return label(x, y, s, colour, true, 10);
    };
    const auto explanation = [](Int16 y, const QString& s) { label(275, y, s, Black, false, 8); };
    // "I × R = " V over R "× R": the two lines that multiply by R.
    const auto multiplied = [&](Int16 y, int32_t colour) {
        const int16_t end = formula(100, y, iTimesR + QStringLiteral(" = "), colour);
        const int16_t after = fraction(end, y, QString(), colour, false, v, r, true, 10);
        formula(after + 10, y, QStringLiteral("\u00D7 R"), colour);
    };
    // The values on the last line of an example, 20 units apart.
    // The three values in a row from x 220, all a size or two smaller where
    // long typed values would run them past the picture's right edge.
    const auto values = [](Int16 y, std::initializer_list<ValueLine> lines) {
        int16_t size = 8;
        for (; size > 5; --size) {
            int width = 0;
            for (const ValueLine& line : lines)
                width += WidestText({line.text}, size, false) + 20;
            if (220 + width - 20 <= PictureRightEdge())
                break;
        }
        int16_t x = 220;
        for (const ValueLine& line : lines)
            x = label(x, y, line.text, line.colour, false, size) + 20;
    };

    // Example 1: make V the subject.
    stepNumbers({30, 60, 90, 120, 150});
    label(20, 5, QStringLiteral("Example 1. Transpose the formula to make V the subject."), DarkBlue, true, 8);
    fraction(100, 30, i, Red, true, v, r, true, 10);
    multiplied(60, Blue);
    explanation(60, QStringLiteral("Multiply l.h.s and r.h.s by R."));
    multiplied(90, DarkGreen);
    explanation(90, QStringLiteral("Cancel variables R on r.h.s."));
    formula(100, 120, iTimesR + QStringLiteral(" = V"), DarkMagenta);
    explanation(120, QStringLiteral("Rewrite with the subject on the l.h.s."));
    formula(100, 150, QStringLiteral("V = ") + iTimesR, DarkBlue);

    DrawLine(12, -30, 170, 0, 620, 0, DarkGreen);

    // Example 2: make R the subject.
    stepNumbers({210, 240, 270});
    label(20, 175, QStringLiteral("Example 2. Now to make R the subject."), DarkRed, true, 8);
    formula(100, 210, iTimesR + QStringLiteral(" = V"), DarkMagenta);
    explanation(210, QStringLiteral("From line 4. above."));
    const int16_t divided = fraction(92, 240, QString(), DarkCyan, false, iTimesR, i, true, 10);
    fraction(divided + 10, 240, QString(), DarkCyan, true, v, i, true, 10);
    explanation(240, QStringLiteral("Divide l.h.s and r.h.s by I and cancel."));
    fraction(130, 270, r, DarkRed, true, v, i, true, 10);

    const Computed current = quotientResult(Voltage, Resistance);
    assignResult(Current, current);
    // The same steps with the numbers put in.  The typed values with every
    // figure they were typed with (1.001, not 1); the current worked from
    // them, with the figures that both I × R = V and R = V / I need to give
    // the typed values back.
    QString ni;
    {
        CalculationsPage page(*this, 300);
        ni = transposedCurrent(current, worked::typedValue(Voltage), worked::typedValue(Resistance));
        const QString nr = worked::typedText(Resistance, worked::plainNumber);
        const QString nv = worked::typedText(Voltage, worked::plainNumber);
        const QString product = ni + Times + nr;
        calcFraction(10, 30, QStringLiteral("1).  ") + ni, true, nv, nr);
        const auto multipliedRow = [&](Int16 y, const QString& step) {
            const int16_t end = calcText(10, y, step + product + QStringLiteral(" = "));
            const int16_t after = calcFraction(end, y, QString(), false, nv, nr);
            calcText(after + 10, y, QStringLiteral("\u00D7 ") + nr);
        };
        multipliedRow(60, QStringLiteral("2).  "));
        multipliedRow(90, QStringLiteral("3).  "));
        calcText(10, 120, QStringLiteral("4).  ") + product + QStringLiteral(" = ") + nv);
        calcText(10, 150, QStringLiteral("5).  ") + nv + QStringLiteral(" = ") + product);
        DrawLine(0, 10, 180, 0, 430, 0, Red); // the rule ends inside the page
        calcText(10, 190, QStringLiteral("1).  ") + product + QStringLiteral(" = ") + nv);
        const int16_t end = calcFraction(10, 220, QStringLiteral("2).  "), false, product, ni);
        calcFraction(end + 10, 220, QString(), true, nv, ni);
        calcFraction(10, 250, QStringLiteral("3).   ") + nr, true, nv, ni);
    }

    // The values under each example: the typed ones with every figure
    // typed, the current with the figures the page works it with (1.62713A
    // beside 2.00671V and 1.23328R, whose product 1.63 does not give).
    const QString voltageText = worked::typedText(Voltage, ::voltageText);
    const QString resistanceText = worked::typedText(Resistance, ::resistanceText);
    const QString currentText
        = current ? worked::carryingFigures(::currentText, worked::printedFigures(ni))(*current) : current.failure;
    values(150, {{QStringLiteral("Voltage = ") + voltageText, DarkBlue},
                 {QStringLiteral("Resistance = ") + resistanceText, DarkGrey},
                 {QStringLiteral("Current = ") + currentText, DarkGrey}});
    values(270, {{QStringLiteral("Resistance = ") + resistanceText, DarkRed},
                 {QStringLiteral("Voltage = ") + voltageText, DarkGrey},
                 {QStringLiteral("Current = ") + currentText, DarkGrey}});
}

// ---- Notes -----------------------------------------------------------------

QStringList OhmsLaw::notes(int subTopic) const
{
    if (subTopic >= 0 && subTopic <= 2) {
        return {QStringLiteral("A simple DC circuit is a current source, the battery, connected across a resistor. "
                               "Electrons, propelled by the electromotive force (voltage) of the battery, are "
                               "expelled from its negative terminal (-), flow through the resistor and are "
                               "attracted by its positive (+) terminal."),
                QStringLiteral("Ohm's Law finds the circuit voltage, current or resistance when the other two are "
                               "known. The formulae are easily remembered by drawing the triangle shown: cover the "
                               "variable you want as the result and what remains of the triangle is the required "
                               "formula, V = I \u00D7 R, I = V / R or R = V / I."),
                QStringLiteral("The graph shows a linear relationship between V, I and R, i.e. an increase in the "
                               "voltage across the resistor causes a proportional increase in the current through "
                               "the resistor."),
                QStringLiteral("The plot Window shows an accurate representation for your chosen values.")};
    }
    if (subTopic == FormulaTransformation) {
        return {QStringLiteral("The subject of an equation is the variable to be found: V in the first example and "
                               "R in the second. The expression is kept in algebraic form, and the transformations "
                               "are made before the final values are put in, not with the actual values as on the "
                               "calculations window."),
                QStringLiteral("Manipulation of the variables is across the equals sign (shorthand L.H.S left hand "
                               "side and R.H.S for right hand side) also above and below the division line. "
                               "Variables with the same sign above and below the line can be cancelled."),
                QStringLiteral("The formulae shown are used in electronics to determine the voltage, current and "
                               "resistance in a simple DC circuit. By transposing the formula the value of the "
                               "third variable can always be found, providing the other two are known."),
                QStringLiteral("Practically all electronics formulae are derived from Ohm's Law and so a grasp of "
                               "these transformation principles is essential to aid your understanding of more "
                               "complex calculations.")};
    }
    return {};
}
