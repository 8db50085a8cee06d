// Benchmarks of the editors' evaluation: one expression evaluated at the
// 20,000 points of the widest plot, compiled once (the engine's compiled
// expressions) and, for comparison, re-read from its text at every point;
// the graph editor's widest plot, 20,000 rows x 3 expressions, from the
// evaluation to the chart on the clipboard; and a paste of that chart.

#include "editors/GraphPlotting.h"
#include "editors/script/ScriptEngine.h"
#include "platform/Chart.h"
#include "platform/TestDoubles.h"

#include "QtBenchmarkMain.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

constexpr int Points = 20000;
const QString Expression = QStringLiteral("a * x ^ 2 + b * Sin(x / r) + 6");

void setUpValues(script::ScriptEngine& engine)
{
    engine.executeStatement(QStringLiteral("a = -4 : b = 6 : r = 57.3 : x = 0"));
}

// Per iteration: the expression at 20,000 points, compiled once.
void BM_CompiledExpression20000Points(benchmark::State& state)
{
    script::ScriptEngine engine;
    setUpValues(engine);
    const auto compiled = engine.compile(Expression);
    const script::ScriptVariable x = engine.variable(QStringLiteral("x"));
    double sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < Points; ++i) {
            x.set(script::ScriptValue((i - 10000) / 100.0));
            sum += engine.evaluate(*compiled)->doubleValue();
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_CompiledExpression20000Points)->Unit(benchmark::kMillisecond);

// Per iteration: the same with the text read again at every point, as eval does.
void BM_EvalText20000Points(benchmark::State& state)
{
    script::ScriptEngine engine;
    setUpValues(engine);
    const script::ScriptVariable x = engine.variable(QStringLiteral("x"));
    double sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < Points; ++i) {
            x.set(script::ScriptValue((i - 10000) / 100.0));
            sum += engine.eval(Expression)->doubleValue();
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_EvalText20000Points)->Unit(benchmark::kMillisecond);

// The graph editor's chart and engine with the widest range: -1000 to 1000
// in tenths, three expressions and a mean line on each series.
struct WidestPlot {
    platform::ServicesOverride services;
    Chart chart;
    script::ScriptEngine engine;
    graphplot::PlotRequest request;
    WidestPlot()
    {
        chart.resize(527, 341);
        setUpValues(engine);
        request.x1 = -1000;
        request.x2 = 1000;
        request.tenth = true;
        request.expressions[0] = QStringLiteral("32 * (x * 8)");
        request.expressions[1] = Expression;
        request.expressions[2] = QStringLiteral("Sqr(Abs(x)) * Cos(x / r)");
        request.statistics = Chart::MeanLine;
    }
};

// The plot evaluated, filled into the chart and put on the clipboard (as
// the copy command puts it there: its contents, not yet drawn).
void BM_WidestPlot20000x3(benchmark::State& state)
{
    WidestPlot plot;
    for (auto _ : state) {
        graphplot::plotChart(plot.chart, plot.engine, plot.request);
        plot.chart.copyToClipboard();
        benchmark::DoNotOptimize(plot.services.clipboard.mimeData());
    }
    if (plot.chart.rowCount() != 20000)
        state.SkipWithError("the plot did not fill 20,000 rows");
}
BENCHMARK(BM_WidestPlot20000x3)->Unit(benchmark::kMillisecond);

// What a paste of that chart costs: the picture drawn from the clipboard
// when it is first read.  The plot is made once; each iteration puts its
// contents on the clipboard again (untimed) so that the read draws anew.
void BM_WidestPlotPaste(benchmark::State& state)
{
    WidestPlot plot;
    graphplot::plotChart(plot.chart, plot.engine, plot.request);
    for (auto _ : state) {
        state.PauseTiming();
        plot.chart.copyToClipboard();
        state.ResumeTiming();
        const QImage picture = plot.services.clipboard.image();
        if (picture.isNull()) {
            state.SkipWithError("the clipboard held no picture");
            break;
        }
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_WidestPlotPaste)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv);
}
