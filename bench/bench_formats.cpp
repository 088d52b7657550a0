// Number formatting and fixed-point conversion run once per chart point and per grid cell.
#include "core/fixed_point.h"
#include "core/formats.h"

#include <benchmark/benchmark.h>

using namespace gi;

static void BM_FormatMoney(benchmark::State& state) {
    double v = 1234567.891;
    const QString mask = QStringLiteral("#,##0.00");
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatNumber(v, mask));
        v += 0.01;
    }
}
BENCHMARK(BM_FormatMoney);

static void BM_FixedPoint(benchmark::State& state) {
    double v = 1500.75;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FixedPoint::fromDouble(v));
        v += 0.0001;
    }
}
BENCHMARK(BM_FixedPoint);

BENCHMARK_MAIN();
