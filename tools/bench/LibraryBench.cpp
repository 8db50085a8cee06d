// Benchmarks of the drawing and formatting library: the number and unit
// formatters, the pen-command interpreter, text printing, and one typical
// sub-topic redraw of about 300 library calls, which has to stay well under
// a millisecond so that a value change redraws at once.

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/PictureBox.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// A topic's drawing area (701 x 405 units on as many pixels) as the current
// picture, with the shared drawing state at its start values, for the life
// of one benchmark.
class TopicPicture {
public:
    TopicPicture()
    {
        m_picture.setPixelSize(701, 405);
        m_picture.setScale(0, 0, 701, 405);
        m_picture.cls();
        CurrentPicture = &m_picture;
        TextOffsetX = 0;
        TextScaleY = 1.0;
        TextSizeIncrease = 0.0;
        NumberFormatMode = 0;
    }
    ~TopicPicture() { CurrentPicture = nullptr; }

    // Clears the picture every so many iterations, outside the timing, so
    // that its text log does not grow without bound.
    void clearNowAndThen(benchmark::State& state)
    {
        if (++m_iterations % 1000 != 0)
            return;
        state.PauseTiming();
        m_picture.cls();
        state.ResumeTiming();
    }

    PictureBox& picture() { return m_picture; }

private:
    PictureBox m_picture;
    long m_iterations = 0;
};

// Values across every branch of FormatNumber: whole, two decimals, three
// decimals, the short text of tiny values, negatives, large values.
const std::vector<double> NumberSpread = {0.0,  12.0,    12.5,  0.5,   0.125,   25.5,    0.05,     0.0456,
                                         0.005, 0.00012, 1e-05, -3.25, 2.675,   1.005,   1234567.0, 3.3e7};

void BM_FormatNumber(benchmark::State& state)
{
    for (auto _ : state)
        for (const double value : NumberSpread)
            benchmark::DoNotOptimize(FormatNumber(value, 0));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(NumberSpread.size()));
}
BENCHMARK(BM_FormatNumber);

using UnitFormatter = void (*)(double, QString&);

// One unit formatter over values that reach each of its units.
void BM_UnitFormatter(benchmark::State& state, UnitFormatter format, std::vector<double> values)
{
    QString out;
    for (auto _ : state)
        for (const double value : values) {
            format(value, out);
            benchmark::DoNotOptimize(out);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK_CAPTURE(BM_UnitFormatter, FormatResistance, &FormatResistance,
                  {470.0, 4700.0, 1000.0, 2.2e6, 0.5, -470.0, 3.3e9, 1.5e12});
BENCHMARK_CAPTURE(BM_UnitFormatter, FormatVoltage, &FormatVoltage,
                  {12.0, 0.5, 0.0005, 11000.0, -0.5, 0.001, 230.0, 1.5});
BENCHMARK_CAPTURE(BM_UnitFormatter, FormatCurrent, &FormatCurrent,
                  {2.0, -0.0025, 0.0004, 0.1, 15.0, 0.02, 1e-06, 0.75});
BENCHMARK_CAPTURE(BM_UnitFormatter, FormatCapacitance, &FormatCapacitance,
                  {4.7e-06, 1e-05, 2.2e-09, 1e-12, 1.0, 4.7e-10, 0.0022, 1e-07});
BENCHMARK_CAPTURE(BM_UnitFormatter, FormatTime, &FormatTime,
                  {30.0, 1.0, 0.5, 0.0005, 90.0, 7200.0, 0.02, 5.0});

// A circuit outline of 40 commands: wires with moves, diagonals, colours,
// a dotted lead, a thick one, a scale factor and the b and n prefixes.
const QString CircuitOutline =
    "c0 r120 d40 bd30 d40 l120 u110 bm60,0 c12 w2 e10 f10 g10 h11 c9 w1 y2 r30 y0 d20 l30 u20 "
    "bu20 c4 m+15,-15 m+15,+15 nd25 s2 r10 s1 l20 c2 bl5 u5 d5 r5 c0 br40 r20 d10";

void BM_DrawCommands(benchmark::State& state)
{
    TopicPicture topic;
    TextOffsetX = 60;
    TextScaleY = 1.28;
    for (auto _ : state)
        DrawCommands(100, 100, CircuitOutline);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawCommands);

void BM_PrintText(benchmark::State& state)
{
    TopicPicture topic;
    int row = 0;
    for (auto _ : state) {
        PrintText(20, 20 + 15 * row, "Total resistance = 4.70k", Black, 8, 0);
        row = (row + 1) % 24;
        topic.clearNowAndThen(state);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrintText);

// The two surface operations PrintText rests on, to show where its time goes.
void BM_SurfaceTextWidth(benchmark::State& state)
{
    TopicPicture topic;
    SetTextFont(8, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(topic.picture().textWidth("Total resistance = 4.70k"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SurfaceTextWidth);

void BM_SurfacePrint(benchmark::State& state)
{
    TopicPicture topic;
    SetTextFont(8, false);
    int row = 0;
    for (auto _ : state) {
        topic.picture().setCurrentPoint(QPointF(20, 20 + 15 * row));
        topic.picture().print("Total resistance = 4.70k");
        row = (row + 1) % 24;
        topic.clearNowAndThen(state);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SurfacePrint);

// How many library calls each part of the typical sub-topic makes.
constexpr int WireCalls = 60;      // DrawLine: wires and boxes
constexpr int CircleCalls = 20;    // DrawCircle and DrawDot, 10 each
constexpr int PenFigureCalls = 20; // DrawCommands
constexpr int SymbolCalls = 10;    // components, battery, earth and two dimensions
constexpr int ArrowCalls = 10;     // DrawArrowRight: current arrows on the wires
constexpr int ValueRows = 20;      // each row: 4 formatters and 4 texts
constexpr int ValueRowCalls = 8;
constexpr int TitleCalls = 10;     // PrintText
constexpr int FormulaCalls = 10;   // PrintFraction
constexpr int TypicalSubTopicCalls =
    WireCalls + CircleCalls + PenFigureCalls + SymbolCalls + ArrowCalls + ValueRows * ValueRowCalls + TitleCalls + FormulaCalls;
static_assert(TypicalSubTopicCalls == 300);

// One redraw as a topic window's results makes it: clear, the offsets, a
// circuit of wires, junctions, pen-command figures, symbols and arrows, value labels
// from the formatters, titles and formula lines.
void drawTypicalSubTopic(PictureBox& picture)
{
    picture.cls();
    TextOffsetX = 60;
    TextScaleY = 1.28;

    for (int i = 0; i < WireCalls; ++i)
        DrawLine(i % 3 == 0 ? 12 : 0, 20 + (i * 37) % 520, 30 + (i * 13) % 260, 0, 30 + i % 20, (i % 2) * 25,
                 i % 7, i % 10 == 9 ? "B" : "");
    for (int i = 0; i < CircleCalls / 2; ++i) {
        DrawCircle(0, 60 + 50 * i, 60, 12, Blue);
        DrawDot(60 + 50 * i, 200, Black);
    }
    for (int i = 0; i < PenFigureCalls; ++i)
        DrawCommands(30 + 25 * i, 250, "c0 r20 d15 l20 u15 bm5,5 c12 e5 f5");

    DrawResistorVertical(100, 80, "1", Black, 470);
    DrawResistorVertical(200, 80, "2", Black, 2200);
    DrawResistorVertical(300, 80, "3", Black, 10000);
    DrawResistor(350, 40, "4", Red, 4700);
    DrawCapacitorVertical(400, 80, "1", Black, 4.7e-06);
    int16_t batteryY = 90;
    DrawBattery(40, batteryY, 4, -1);
    DrawEarth(100, 170);
    DrawLamp(480, 100, Yellow);
    DrawVerticalDimension(520, 160, 30, Black, 0, "12V", -1, -1);
    DrawHorizontalDimension(100, 190, 60, Black, "Vsub(out)", -1, -1);
    for (int i = 0; i < ArrowCalls; ++i)
        DrawArrowRight(50 + 45 * i, 30 + (i * 13) % 260, Red, 5);

    for (int i = 0; i < ValueRows; ++i) {
        const double ohms = 100.0 + 47.0 * static_cast<double>(i);
        const double volts = 12.0 * static_cast<double>(i) / ValueRows;
        QString resistance, voltage, current;
        FormatResistance(ohms, resistance);
        FormatVoltage(volts, voltage);
        FormatCurrent(volts / ohms, current);
        const QString power = FormatNumber(volts * volts / ohms, 0);
        const int y = 10 + 15 * i;
        PrintText(420, y, "R = " + resistance, Black, 8, 0);
        PrintText(480, y, "V = " + voltage, DarkBlue, 8, 0);
        PrintText(540, y, "I = " + current, DarkRed, 8, 0);
        PrintText(600, y, "P = " + power + "W", DarkGreen, 8, 0);
    }
    for (int i = 0; i < TitleCalls; ++i)
        PrintText(10, 280 + 3 * i, "Total resistance of the network:", Black, 8, -1);
    for (int i = 0; i < FormulaCalls; ++i)
        PrintFraction(10 + 60 * i, 300, 8, "I", Black, -1, "V", "R", 0);

    TextOffsetX = 0;
    TextScaleY = 1.0;
}

void BM_TypicalSubTopic(benchmark::State& state)
{
    TopicPicture topic;
    for (auto _ : state)
        drawTypicalSubTopic(topic.picture());
    state.counters["calls"] = TypicalSubTopicCalls;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypicalSubTopic)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv);
}
