// The sizing run at scale: a catalog of 1,000 rows, both carrier options and a profile of 100
// segments with three elements each, in English and in French.
#include <benchmark/benchmark.h>

#include <string>

#include "benchapp.h"
#include "core/fileio.h"
#include "sizing/sizing.h"
#include "text/svdata.h"
#include "text/texts.h"

using namespace sorvantis;

namespace {

void SizingRun(benchmark::State& bench, Language language) {
    const std::string catalog = LargeCatalog();
    AppState state = LargeApplication(language);
    size_t results = 0;
    for (auto _ : bench) {
        SVData data(FindDataFile(TextDatabaseName), catalog);
        if (SizeApplication(state, data) != 0)
            bench.SkipWithError("the application was refused");
        results = state.Results.size();
        benchmark::DoNotOptimize(state.Results.data());
    }
    bench.counters["results"] = static_cast<double>(results);
}

void BM_SizingEnglish(benchmark::State& bench) {
    SizingRun(bench, Language::English);
}
void BM_SizingFrench(benchmark::State& bench) {
    SizingRun(bench, Language::French);
}

} // namespace

BENCHMARK(BM_SizingEnglish)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SizingFrench)->Unit(benchmark::kMillisecond)->MinTime(2);

BENCHMARK_MAIN();
