#include "topics/electrical/ReactanceWindow.h"
#include "library/WorkedStep.h"

#include "library/DrawingState.h"
#include "library/NumberBase.h"
#include "library/TextFitting.h"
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
#include <limits>
#include <optional>

namespace {

constexpr int ChartSteps = 50;
// The least room between two columns of the strip, and at its left edge.
constexpr int16_t ColumnGap = 8;
constexpr int16_t StripMargin = 2;
// The smallest size code the strip's texts are shrunk to.
constexpr int16_t SmallestStripSize = 6;
// The lowest frequency of the range the strip names.
constexpr double LowestFrequency = 0.001;

struct ChartUnit {
    double divisor;
    QString title;
};

// The chart's unit, chosen by the reactance at the supply frequency: ohms,
// kilohms from 1000 and megohms from 1 000 000.
ChartUnit chartUnit(const WorkedResult& atSupply)
{
    if (atSupply && *atSupply >= 1000000)
        return {1000000, QStringLiteral("Mohms")};
    if (atSupply && *atSupply >= 1000)
        return {1000, QStringLiteral("kOhms")};
    return {1, QStringLiteral("Ohms")};
}

} // namespace

ReactanceWindow::ReactanceWindow(const QString& name, int16_t formNumber, const QString& heading)
    : GraphWindowForm(name, formNumber, heading)
{
    createValuePairs(5);
}

QString ReactanceWindow::frequencyText(double hertz)
{
    QString text;
    FormatFrequency(hertz, text, 0);
    return text;
}

WorkedResult ReactanceWindow::reciprocalSum(const WorkedResult& a, const WorkedResult& b, const WorkedResult& c)
{
    for (const WorkedResult* value : {&a, &b, &c}) {
        if (!*value)
            return failedWith(*value);
    }
    if (*a == 0 || *b == 0 || *c == 0)
        return limitResult(0);
    return quotientResult(1.0, 1.0 / *a + 1.0 / *b + 1.0 / *c);
}

worked::StepTexts ReactanceWindow::totalOfThree(const std::array<double, 3>& values, bool reciprocal,
                                                const WorkedResult& total, const worked::StepOptions& options)
{
    const auto sum = [](const double* a) { return a[0] + a[1] + a[2]; };
    const auto combined = [](const double* a) {
        return a[0] == 0 || a[1] == 0 || a[2] == 0 ? 0.0 : 1 / (1 / a[0] + 1 / a[1] + 1 / a[2]);
    };
    const std::array<worked::Operand, 3> typed
        = {worked::typed(values[0]), worked::typed(values[1]), worked::typed(values[2])};
    return worked::step({typed[0], typed[1], typed[2]}, reciprocal ? worked::Work(combined) : worked::Work(sum), total,
                        options);
}

void ReactanceWindow::calcSupplyOver(int16_t x, int16_t y, const QString& name, double volts,
                                     const WorkedResult& reactance, const WorkedResult& current)
{
    const worked::StepTexts step = worked::step(
        {worked::typed(volts), valueOf(reactance)}, [](const double* a) { return a[0] / a[1]; }, current, currentText);
    worked::calcFraction(x, y, name, true, step.operands[0], reactance ? step.operands[1] : resultNumber(reactance),
                 QStringLiteral("= ") + step.result);
}

ReactanceWindow::SupplyOverTexts ReactanceWindow::supplyOverTexts(double volts, const WorkedResult& reactance,
                                                                  const WorkedResult& current)
{
    if (!reactance || !current)
        return {resultText(reactance, resistanceText), resultText(current, currentText)};
    const worked::StepTexts step
        = worked::step({worked::typed(volts, voltageText), worked::Operand(*reactance, resistanceText)},
                       [](const double* a) { return a[0] / a[1]; }, current, currentText);
    return {step.operands[1], step.result};
}

void ReactanceWindow::calcBranchCurrents(int16_t top, int16_t gap, double volts,
                                         const std::array<WorkedResult, 3>& reactances,
                                         const std::array<WorkedResult, 3>& currents)
{
    for (int n = 0; n < 3; ++n)
        calcSupplyOver(10, static_cast<int16_t>(top + gap * n), QStringLiteral("I%1").arg(n + 1), volts,
                       reactances[n], currents[n]);
}

std::array<QString, 3> ReactanceWindow::productRows(const std::array<WorkedResult, 3>& each,
                                                    const WorkedResult& shared, bool sharedFirst,
                                                    const std::array<WorkedResult, 3>& products,
                                                    const worked::Format& format)
{
    const auto times = [](const double* v) { return v[0] * v[1]; };
    const int sharedAt = sharedFirst ? 0 : 1;
    // The shared factor prints in one form on every row: each row starts
    // from the form the rows before it needed and only adds figures, so the
    // passes end once every row holds with the same form.
    QString sharedText;
    std::array<worked::StepTexts, 3> steps;
    for (int pass = 0; pass < 4; ++pass) {
        const QString before = sharedText;
        for (std::size_t n = 0; n < steps.size(); ++n) {
            const worked::Operand common
                = sharedText.isEmpty() ? worked::Operand(valueOf(shared))
                                       : worked::Operand(valueOf(shared), [sharedText](double) { return sharedText; });
            const worked::Operand own(valueOf(each[n]));
            steps[n] = sharedFirst ? worked::step({common, own}, times, products[n], format)
                                   : worked::step({own, common}, times, products[n], format);
            if (shared && products[n])
                sharedText = steps[n].operands[sharedAt];
        }
        if (!shared || sharedText == before)
            break;
    }
    std::array<QString, 3> rows;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const QString own = each[n] ? steps[n].operands[1 - sharedAt] : resultNumber(each[n]);
        const QString common = shared ? steps[n].operands[sharedAt] : resultNumber(shared);
        rows[n] = (sharedFirst ? common : own) + QStringLiteral(" \u00D7 ") + (sharedFirst ? own : common)
                  + QStringLiteral(" = ") + steps[n].result;
    }
    return rows;
}

void ReactanceWindow::drawReactanceGraph(double frequency, const ReactanceCurve& curve)
{
    auto* graph = dynamic_cast<Plotform*>(shell::referWindow(QStringLiteral("Plotform")));
    if (!graph || !graph->Picture1)
        return;

    // The range ends at the next decade above the supply frequency; from
    // 1E+12 Hz on there is none, and nothing is charted.
    double top = 0;
    NextDecade(frequency, top);
    const bool ranged = top > 0;
    const auto reactanceText = [&](double hertz) { return resultText(curve.reactance(hertz), resistanceText); };
    const WorkedResult atSupply = curve.reactance(frequency);
    const QString atTop = ranged ? reactanceText(top) : outOfRangeText();
    const QString atBottom = reactanceText(LowestFrequency);
    const QString highest = QStringLiteral("Max Reactance = ");
    const QString lowest = QStringLiteral("Min Reactance = ");
    // The supply frequency as typed.
    const QString supply = worked::typedText(frequency, frequencyText);

    // The strip, at zoom step 0 whatever the zoom; the drawing state is put
    // back afterwards.
    PictureBox* const picture = CurrentPicture;
    const int16_t offsetX = TextOffsetX;
    const double scaleY = TextScaleY;
    const double zoom = TextSizeIncrease;
    const ActiveFormScope graphActive(graph);
    CurrentPicture = graph->Picture1;
    TextScaleY = 1;
    TextOffsetX = 0;
    TextSizeIncrease = 0;
    // Three columns of two lines, all at one size, each at its own x unless
    // the column before reaches that far: long values push the next column
    // on.  The graph window shows its strip only as far as its picture
    // reaches: columns that would run past that move left, closing up to
    // their gaps, and only when that is not enough are all of them printed
    // a size smaller.
    struct Column {
        int16_t x;
        QString upper;
        int32_t upperColour;
        QString lower;
        int32_t lowerColour;
    };
    const Column columns[] = {
        {10, curve.componentText, Red, QStringLiteral("Frequency = ") + supply, DarkGreen},
        {curve.middleX,
         QStringLiteral("Reactance @ ") + supply + QStringLiteral(" = ")
             + resultText(atSupply, resistanceText),
         DarkBlue,
         QStringLiteral("Freq. range = ") + frequencyText(LowestFrequency) + QStringLiteral(" to ")
             + (ranged ? frequencyText(top) : outOfRangeText()),
         Black},
        {350, (curve.rising ? highest : lowest) + atTop, DarkGrey, (curve.rising ? lowest : highest) + atBottom,
         DarkGrey},
    };
    const auto right = static_cast<int16_t>(std::min<int>(graph->Picture1->width(), graph->Picture2->width()) - 2);
    QVector<int16_t> wanted;
    for (const Column& column : columns)
        wanted << column.x;
    const auto widthsAt = [&columns](int16_t size) {
        QVector<int16_t> widths;
        for (const Column& column : columns)
            widths << WidestText({column.upper, column.lower}, size, false);
        return widths;
    };
    int16_t size = worked::TextSize;
    std::optional<QVector<int16_t>> starts = FitColumns(wanted, widthsAt(size), ColumnGap, StripMargin, right);
    while (!starts && size > SmallestStripSize) {
        --size;
        starts = FitColumns(wanted, widthsAt(size), ColumnGap, StripMargin, right);
    }
    // Values too long for the strip at any size still keep clear of each
    // other.
    if (!starts)
        starts = FitColumns(wanted, widthsAt(size), ColumnGap, StripMargin, std::numeric_limits<int16_t>::max());
    const QVector<int16_t> at = starts.value_or(wanted);
    for (qsizetype k = 0; k < std::ssize(columns); ++k) {
        const Column& column = columns[k];
        worked::label(at[k], 2, column.upper, column.upperColour, false, size);
        worked::label(at[k], 20, column.lower, column.lowerColour, false, size);
    }
    TextSizeIncrease = zoom;
    CurrentPicture = picture;
    TextOffsetX = offsetX;
    TextScaleY = scaleY;

    // Row r holds the reactance at r steps and is labelled with that
    // frequency, so that the chart runs from 0 to the top of the range and
    // its labels fall on round frequencies.  A capacitor has no reactance at
    // 0 Hz: its first row stays empty.  Without a range every row is empty.
    const ChartUnit unit = chartUnit(atSupply);
    const double step = top / ChartSteps;
    QVector<QVector<QVariant>> table(ChartSteps + 1, QVector<QVariant>(3));
    if (ranged) {
        for (int row = 0; row <= ChartSteps; ++row) {
            const double hertz = static_cast<double>(row) * step;
            table[row][1] = frequencyText(hertz);
            const WorkedResult value = from(curve.reactance(hertz), [&](double ohms) {
                return quotientResult(ohms, unit.divisor);
            });
            if (value)
                table[row][2] = *value;
        }
    }
    const QVector<int16_t> colours = {0, Blue, 0};
    FillChart(table, colours, ChartSteps, 2, QStringLiteral("Frequency"), unit.title);
}
