// Rendering of large charts: the picture is recomputed and repainted on every resize, print and export.
#include "core/chart/chart.h"
#include "core/chart/chart_layout.h"
#include "core/chart/chart_painter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace gi;

namespace {

// Shared by the full renders and the layout-only run, so their figures refer to the same area.
const QSize kImageSize(1600, 1000);

// Values follow a sine wave plus a seven-step sawtooth, so every run draws identical data. The
// chart is filled before the timed loop starts, which keeps this cost out of the figures.
void fill(Chart& chart, SeriesKind kind, int points, bool marks, bool threeD) {
    chart.title().Add(QStringLiteral("EMPRESA DEMONSTRAÇÃO LTDA"));
    chart.title().Add(QStringLiteral("FATURAMENTO NO PERÍODO"));
    chart.foot().Add(QStringLiteral("Período"));
    chart.setAxisValueFormat(QStringLiteral("#,#0.#"));
    chart.setView3D(threeD);
    Series& series = chart.addSeries(kind);
    series.setMarksVisible(marks);
    series.setValueFormat(QStringLiteral("#,##0.00"));
    for (int i = 0; i < points; ++i) {
        // At i = 0 this is exactly 150000, which fails the strict comparison below and takes the
        // second colour.
        const double value = 150000 + 60000 * std::sin(i / 9.0) + (i % 7) * 1234.56;
        // Labels count 28 entries to a group: i = 30 gives "03/2".
        series.Add(value, QStringLiteral("%1/%2").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i / 28 + 1),
                   value > 150000 ? 8454016 : 8421631);
    }
}

// The image is allocated once and reused; opening and ending the painter is timed with each
// render.
void renderLoop(benchmark::State& state, const Chart& chart) {
    QImage image(kImageSize, QImage::Format_ARGB32_Premultiplied);
    const QRectF rect(QPointF(0, 0), QSizeF(kImageSize));
    for (auto _ : state) {
        QPainter painter(&image);
        paintChart(chart, painter, rect);
        // Ends painting before the pixels are read and before the next pass opens a painter on the
        // same image.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Bars400Marks3D(benchmark::State& state) {
    Chart chart;
    fill(chart, SeriesKind::Bar, 400, true, true);
    renderLoop(state, chart);
}
// bench_report lists figures by the "BM_" prefix, so a function renamed without it drops out of
// the rendering table.
BENCHMARK(BM_Bars400Marks3D)->Unit(benchmark::kMillisecond);

// Same chart and rectangle as BM_Bars400Marks3D, without a painter.
void BM_Bars400Marks3DLayoutOnly(benchmark::State& state) {
    Chart chart;
    fill(chart, SeriesKind::Bar, 400, true, true);
    const QRectF rect(QPointF(0, 0), QSizeF(kImageSize));
    for (auto _ : state)
        benchmark::DoNotOptimize(computeLayout(chart, rect));
}
BENCHMARK(BM_Bars400Marks3DLayoutOnly)->Unit(benchmark::kMillisecond);

// Over three points per pixel of image width.
void BM_Line5000(benchmark::State& state) {
    Chart chart;
    fill(chart, SeriesKind::Line, 5000, false, false);
    renderLoop(state, chart);
}
BENCHMARK(BM_Line5000)->Unit(benchmark::kMillisecond);

void BM_Line5000In3D(benchmark::State& state) {
    Chart chart;
    fill(chart, SeriesKind::Line, 5000, false, true);
    renderLoop(state, chart);
}
BENCHMARK(BM_Line5000In3D)->Unit(benchmark::kMillisecond);

void BM_MonthlyBars3DWindowSize(benchmark::State& state) {
    Chart chart;
    fill(chart, SeriesKind::Bar, 14, true, true);
    QImage image(792, 420, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Its destructor ends painting at the close of each pass.
        QPainter painter(&image);
        paintChart(chart, painter, QRectF(image.rect()));
    }
}
BENCHMARK(BM_MonthlyBars3DWindowSize)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must precede QGuiApplication, which reads the variable when constructed; a platform already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts need it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
