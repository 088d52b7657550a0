// The goals panel and the month's report against the builds they are made of: the panel of December 2025 for
// company 001; the same tiles' monthly windows built one after another (each opened over the panel's twelve months
// and built as a user builds it, with its own batch); and the month's report written to a PDF file.
//
// The database is the one the configuration file GI_BENCH_INI names; GI_BENCH_LABEL names it in the results;
// GI_BENCH_RTT_US puts a relay that adds that round trip between the program and a database server.
#include "app/goals_panel.h"
#include "app/month_report.h"
#include "app/u_principal.h"
#include "bench_support.h"
#include "core/Generic.h"
#include "framework/guard.h"
#include "framework/monthly_chart_window.h"
#include "framework/window_registry.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

const QDate kMonth(2025, 12, 1);
std::unique_ptr<TPrincipal> g_principal;
QStringList g_tiles; // the window classes of the panel's tiles

std::string name(const char* item) {
    return std::string("Panel/") + Bench::backendLabel() + "/" + item;
}

void BM_Panel(benchmark::State& state) {
    for (auto _ : state) {
        const GoalsPanel::Panel panel = GoalsPanel::build(g_principal.get(), Bench::kCompany, kMonth);
        state.counters["tiles"] = panel.tileCount();
    }
}

void BM_Windows(benchmark::State& state) {
    for (auto _ : state) {
        for (const QString& cls : g_tiles) {
            gi::Generic::companyCode = Bench::kCompany;
            const std::unique_ptr<QDialog> window(WindowRegistry::create(cls, g_principal.get()));
            auto* monthly = qobject_cast<TMonthlyChartWindow*>(window.get());
            monthly->openFor(GoalsPanel::firstMonth(kMonth), kMonth);
            runGuarded([&] { monthly->activate(); });
        }
    }
}

void BM_Report(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        const MonthReport::Report report = MonthReport::build(g_principal.get(), Bench::kCompany, kMonth);
        if (!MonthReport::writePdf(report, dir.filePath(QStringLiteral("relatorio.pdf")), g_principal.get()))
            state.SkipWithError("the report could not be written");
        state.counters["pages"] = report.pageCount();
    }
}

} // namespace

int main(int argc, char** argv) {
    Bench::useOffscreenScreen();
    QApplication app(argc, argv);
    int failure = 0;
    g_principal = Bench::startOnBenchmarkDatabase(&argc, argv, failure);
    if (!g_principal)
        return failure;
    for (const GoalsPanel::Area& area : GoalsPanel::build(g_principal.get(), Bench::kCompany, kMonth).areas)
        for (const GoalsPanel::Tile& tile : area.tiles)
            g_tiles << tile.windowClass;
    bool ok = false;
    const int reps = qEnvironmentVariable("GI_BENCH_REPETITIONS").toInt(&ok);
    for (auto* b : {benchmark::RegisterBenchmark(name("panel").c_str(), BM_Panel),
                    benchmark::RegisterBenchmark(name("windows").c_str(), BM_Windows),
                    benchmark::RegisterBenchmark(name("report").c_str(), BM_Report)})
        b->Iterations(1)
            ->Repetitions(ok && reps > 0 ? reps : 5)
            ->ReportAggregatesOnly(true)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const QStringList messages = Bench::takeMessages();
    if (!messages.isEmpty())
        std::cerr << "messages shown: " << messages.join(QStringLiteral("; ")).toStdString() << '\n';
    g_principal.reset();
    return 0;
}
