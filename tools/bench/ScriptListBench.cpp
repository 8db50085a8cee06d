// A script list grown one element at a time, as a learner's program keeps
// one: ReDim Preserve to one more element, then the new element set.  The
// time per element stays the same from 10,000 to 100,000 elements.

#include "editors/script/ScriptEngine.h"

#include <benchmark/benchmark.h>

namespace {

// Per iteration: a fresh engine appends state.range(0) elements.
void BM_ReDimPreserveAppend(benchmark::State& state)
{
    const auto count = state.range(0);
    const QString program =
        QStringLiteral("Dim a()\nn = 0\nFor i = 1 To %1\n ReDim Preserve a(n)\n a(n) = i\n n = n + 1\nNext").arg(count);
    for (auto _ : state) {
        script::ScriptEngine engine;
        if (!engine.executeStatement(program))
            state.SkipWithError("the script stopped with an error");
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReDimPreserveAppend)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
