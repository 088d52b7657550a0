// Whole-process figures on the demo database: start-up to the main window ready, peak memory along a session,
// and the export command writing a monthly chart to PNG.
//
// Start-up and memory are measured in a child process (this program run as "bench_session child MODE INI"),
// which starts exactly as the program's own entry does (configuration file, indicator registry, TPrincipal's
// FormCreate, the main window shown) and reports the moment its event loop first runs, on the clock its parent
// read just before starting it. The export is the program itself, run to its end.
//
// GI_BENCH_INI names the configuration file; GI_BENCH_LABEL names the database in the results.
#include "app/u_principal.h"
#include "bench_support.h"
#include "core/Generic.h"
#include "framework/chart_window.h"
#include "framework/grid_model.h"
#include "framework/guard.h"
#include "framework/messages.h"
#include "framework/modal_host.h"
#include "indicators/registry.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <sstream>

using namespace gi;

namespace {

std::string g_self;

int repetitions() {
    bool ok = false;
    const int n = qEnvironmentVariable("GI_BENCH_REPETITIONS").toInt(&ok);
    return ok && n > 0 ? n : 7;
}

// What a child reported, by key ("ready", "rss-startup", …).
std::map<std::string, double> readReport(const std::string& output) {
    std::map<std::string, double> values;
    std::istringstream in(output);
    std::string key;
    double value = 0;
    while (in >> key >> value)
        values[key] = value;
    return values;
}

// The session a user goes through after start-up: the passengers chart of 365 days, the detail grid of one of
// its days, and then the listing of 100,000 trip sheets scrolled to its end.
void runSession(TPrincipal* principal) {
    ModalHost::setDriver([](QDialog* dialog) {
        QCoreApplication::processEvents();
        std::cout << "rss-detail " << Bench::peakRssKb() << '\n';
        dialog->reject();
    });
    const Bench::ChartCase daily = Bench::chartCases().at(4);
    std::unique_ptr<TChartWindow> chart = Bench::openChart(daily, principal);
    Bench::buildChart(chart.get());
    std::cout << "rss-chart " << Bench::peakRssKb() << '\n';
    chart->Chart1ClickSeries(1, 1); // the first day opens its trip sheets
    const Bench::ListingRange range = Bench::listingOf(principal->db(), QDate(2025, 1, 1), 100000);
    auto listing = std::make_unique<Bench::TripSheetListing>(principal, range.company, range.from, range.to);
    std::cout << "rows " << Bench::openAndScrollToEnd(listing.get()) << '\n';
    std::cout << "rss-grid " << Bench::peakRssKb() << '\n';
}

// As the program's entry point, up to the main window shown; then reports and ends.
int childMain(int argc, char** argv, const std::string& mode, const QString& ini) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gestao-indicadores"));
    QApplication::setApplicationDisplayName(QStringLiteral("Gestão por Indicadores"));
    Messages::setHandler([](const ShownMessage& m) { std::cerr << "message: " << m.text.toStdString() << '\n'; });
    Generic::setConfigFilePath(ini);
    registerIndicatorWindows();
    TPrincipal principal;
    runGuarded([&] { principal.FormCreate(); });
    if (principal.terminateRequested())
        return 1;
    if (principal.skinEnabled())
        QApplication::setStyle(QStringLiteral("Fusion"));
    principal.show();
    QTimer::singleShot(0, &principal, [&] {
        std::cout << "ready " << Bench::monotonicNs() << '\n' << "rss-startup " << Bench::peakRssKb() << '\n';
        if (mode == "session")
            runGuarded([&] { runSession(&principal); });
        std::cout.flush();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}

void BM_StartUp(benchmark::State& state) {
    double rss = 0;
    for (auto _ : state) {
        qint64 spawned = 0;
        const Bench::ProcessResult r =
            Bench::runProcess({g_self, "child", "startup", Bench::iniPath().toStdString()}, {}, &spawned);
        auto report = readReport(r.output);
        if (r.exitCode != 0 || report.count("ready") == 0) {
            state.SkipWithError("the child did not start");
            return;
        }
        state.SetIterationTime((report["ready"] - static_cast<double>(spawned)) / 1e9);
        rss = report["rss-startup"];
    }
    state.counters["rss_mb"] = rss / 1024.0;
}

void BM_SessionMemory(benchmark::State& state) {
    std::map<std::string, double> report;
    for (auto _ : state) {
        const Bench::ProcessResult r =
            Bench::runProcess({g_self, "child", "session", Bench::iniPath().toStdString()}, {});
        report = readReport(r.output);
        if (r.exitCode != 0 || report.count("rss-grid") == 0) {
            state.SkipWithError("the session did not run to its end");
            return;
        }
        state.SetIterationTime(r.wallMs / 1000.0);
    }
    for (const char* key : {"rss-startup", "rss-chart", "rss-detail", "rss-grid"})
        state.counters[std::string(key) + "_mb"] = report[key] / 1024.0;
    state.counters["grid_rows"] = report["rows"];
}

void BM_ExportPng(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string png = dir.filePath(QStringLiteral("passageiros.png")).toStdString();
    double rss = 0;
    for (auto _ : state) {
        const Bench::ProcessResult r =
            Bench::runProcess({GI_PROGRAM, "export", "--config", Bench::iniPath().toStdString(), "--user", "DEMO",
                               "--window", "TOpe_g2_PassTransp", "--company", Bench::kCompany.toStdString(), "--set",
                               "d1=" + Bench::kFirstMonth.toStdString(), "--set",
                               "d2=" + Bench::kLastMonth.toStdString(), "--click", "montar", "--out", png},
                              {"GI_PASSWORD=1234"});
        if (r.exitCode != 0 || !QFile::exists(QString::fromStdString(png))) {
            state.SkipWithError("the export command failed");
            return;
        }
        QFile::remove(QString::fromStdString(png));
        state.SetIterationTime(r.wallMs / 1000.0);
        rss = static_cast<double>(r.peakRssKb);
    }
    state.counters["rss_mb"] = rss / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
    Bench::useOffscreenScreen();
    if (argc == 4 && std::string(argv[1]) == "child")
        return childMain(argc, argv, argv[2], QString::fromLocal8Bit(argv[3]));
    g_self = argv[0];
    benchmark::Initialize(&argc, argv);
    if (Bench::iniPath().isEmpty()) {
        std::cerr << "GI_BENCH_INI must name the configuration file of the benchmark database (see bench/run)\n";
        return 2;
    }
    const std::string label = Bench::backendLabel();
    using Function = void (*)(benchmark::State&);
    const std::pair<std::string, Function> programs[] = {
        {"StartUp", BM_StartUp}, {"SessionMemory", BM_SessionMemory}, {"ExportPng", BM_ExportPng}};
    for (const auto& [kind, fn] : programs) {
        auto* b = benchmark::RegisterBenchmark((kind + "/" + label).c_str(), fn);
        b->Iterations(1)
            ->Repetitions(kind == "SessionMemory" ? 3 : repetitions())
            ->ReportAggregatesOnly(true)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
