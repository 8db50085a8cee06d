#include "topics/electrical/ReactanceWindow.h"

#include "library/DrawingState.h"
#include "library/NumberBase.h"
#include "library/TextFitting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "shell/ChartFilling.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/ShellState.h"

#include <QVariant>
#include <QVector>
#include <algorithm>

namespace {

constexpr int ChartSteps = 50;
// The least room between two columns of the strip.
constexpr int ColumnGap = 12;
// The smallest size code a strip column is shrunk to.
constexpr int16_t SmallestStripSize = 6;
// The lowest frequency of the range the strip names.
constexpr float LowestFrequency = 0.001f;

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
    : TopicForm(name, formNumber, heading)
{
    createValuePairs(5);
}

void ReactanceWindow::Proc_1()
{
    // Every set-up starts without the graph window; the next redraw loads it
    // again, hidden.
    shell::closeWindow(QStringLiteral("Plotform"));
    TopicForm::Proc_1();
}

void ReactanceWindow::results()
{
    if (m_unloaded)
        return;
    if (auto* graph = dynamic_cast<Plotform*>(shell::referWindow(QStringLiteral("Plotform")))) {
        CurrentPicture = graph->Picture1;
        if (graph->Picture1)
            graph->Picture1->cls();
    }
    TopicForm::results();
}

void ReactanceWindow::onUnload()
{
    m_unloaded = true;
    TopicForm::onUnload();
}

QString ReactanceWindow::frequencyText(float hertz)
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

void ReactanceWindow::drawReactanceGraph(float frequency, const ReactanceCurve& curve)
{
    auto* graph = dynamic_cast<Plotform*>(shell::referWindow(QStringLiteral("Plotform")));
    if (!graph || !graph->Picture1)
        return;

    // The range ends at the next decade above the supply frequency; from
    // 1E+12 Hz on there is none, and nothing is charted.
    float top = 0;
    NextDecade(frequency, top);
    const bool ranged = top > 0;
    const auto reactanceText = [&](double hertz) { return resultText(curve.reactance(hertz), resistanceText); };
    const WorkedResult atSupply = curve.reactance(frequency);
    const QString atTop = ranged ? reactanceText(top) : outOfRangeText();
    const QString atBottom = reactanceText(LowestFrequency);
    const QString highest = QStringLiteral("Max Reactance = ");
    const QString lowest = QStringLiteral("Min Reactance = ");

    // The strip, at zoom step 0 whatever the zoom; the drawing state is put
    // back afterwards.
    PictureBox* const picture = CurrentPicture;
    const int16_t offsetX = TextOffsetX;
    const float scaleY = TextScaleY;
    const float zoom = TextSizeIncrease;
    ActiveTopicForm = graph;
    CurrentPicture = graph->Picture1;
    TextScaleY = 1;
    TextOffsetX = 0;
    TextSizeIncrease = 0;
    // Three columns of two lines, each at its own x unless the column before
    // it reaches that far: long values push the next column on.  The graph
    // window shows its strip only as far as its picture reaches; a column
    // that would run past that is printed smaller.
    const int right = std::min<int>(graph->Picture1->width(), graph->Picture2->width()) - 2;
    const auto column = [right](int16_t x, int after, const QString& upper, int32_t upperColour,
                                const QString& lower, int32_t lowerColour) {
        const auto start = static_cast<int16_t>(std::max<int>(x, after + ColumnGap));
        int16_t size = worked::TextSize;
        while (size > SmallestStripSize && start + WidestText({upper, lower}, size, false) > right)
            --size;
        const int16_t upperEnd = worked::label(start, 2, upper, upperColour, false, size);
        const int16_t lowerEnd = worked::label(start, 20, lower, lowerColour, false, size);
        return std::max(upperEnd, lowerEnd);
    };
    constexpr int NothingBefore = -ColumnGap;
    int16_t end = column(10, NothingBefore, curve.componentText, Red, QStringLiteral("Frequency = ") + frequencyText(frequency),
                         DarkGreen);
    end = column(curve.middleX, end,
                 QStringLiteral("Reactance @ ") + frequencyText(frequency) + QStringLiteral(" = ")
                     + resultText(atSupply, resistanceText),
                 DarkBlue,
                 QStringLiteral("Freq. range = ") + frequencyText(LowestFrequency) + QStringLiteral(" to ")
                     + (ranged ? frequencyText(top) : outOfRangeText()),
                 Black);
    column(350, end, (curve.rising ? highest : lowest) + atTop, DarkGrey, (curve.rising ? lowest : highest) + atBottom,
           DarkGrey);
    TextSizeIncrease = zoom;
    CurrentPicture = picture;
    TextOffsetX = offsetX;
    TextScaleY = scaleY;

    // Row r holds the reactance at r steps and is labelled with that
    // frequency, so that the chart runs from 0 to the top of the range and
    // its labels fall on round frequencies.  A capacitor has no reactance at
    // 0 Hz: its first row stays empty.  Without a range every row is empty.
    const ChartUnit unit = chartUnit(atSupply);
    const float step = top / ChartSteps;
    QVector<QVector<QVariant>> table(ChartSteps + 1, QVector<QVariant>(3));
    if (ranged) {
        for (int row = 0; row <= ChartSteps; ++row) {
            const float hertz = static_cast<float>(row) * step;
            table[row][1] = frequencyText(hertz);
            const WorkedResult value = from(curve.reactance(hertz), [&](float ohms) {
                return quotientResult(ohms, unit.divisor);
            });
            if (value)
                table[row][2] = *value;
        }
    }
    const QVector<int16_t> colours = {0, Blue, 0};
    FillChart(table, colours, ChartSteps, 2, QStringLiteral("Frequency"), unit.title);
}
