// Chart builds against the floor the database sets. Each chart is built by the program's own window, driven as a
// user drives it ("&Montar Gráfico" clicked, the chart painted); the same statements, captured with the statement
// trace, are then run back to back through Qt SQL alone and through the sqlite3 shell, and one GROUP BY statement
// computes the same totals. A listing of 100,000 trip sheets is opened in the detail grid and scrolled to its end.
//
// The database is the one the configuration file GI_BENCH_INI names; GI_BENCH_LABEL names it in the results.
// GI_BENCH_RTT_US puts a relay between the program and a database server that adds that round trip (in
// microseconds) to every exchange. GI_BENCH_REPETITIONS sets how many times each figure is measured (default 7).
#include "app/u_principal.h"
#include "bench_support.h"
#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/chart_view.h"
#include "framework/chart_window.h"
#include "framework/grid_model.h"

#include <QApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <iostream>

using namespace gi;

namespace {

using Bench::ChartCase;

int repetitions() {
    bool ok = false;
    const int n = qEnvironmentVariable("GI_BENCH_REPETITIONS").toInt(&ok);
    return ok && n > 0 ? n : 7;
}

// Wall-clock time: on a server most of the work is not this process's.
benchmark::internal::Benchmark* configure(benchmark::internal::Benchmark* b, bool manualTime = false) {
    b->Iterations(1)->Repetitions(repetitions())->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    return manualTime ? b->UseManualTime() : b->UseRealTime();
}

std::string name(const char* kind, const std::string& item) {
    return std::string(kind) + "/" + Bench::backendLabel() + "/" + item;
}

// The rows of one statement, every field as a number.
QList<QList<double>> numbers(const QSqlDatabase& db, const QString& sql) {
    QString error;
    QList<QList<double>> rows;
    for (const QList<QVariant>& row : Bench::rowsOf(db, sql, &error).value_or(Bench::Rows())) {
        QList<double> values;
        for (const QVariant& v : row)
            values << v.toDouble();
        rows << values;
    }
    return rows;
}

// One statement that computes the totals of a whole chart, a row per month or day with its key first. The rows
// are grouped by day, which an index on (company, day, …) delivers in order, and the days are then folded into
// months: grouping the rows by a month expression at once makes SQLite sort every row first, two to three times
// slower. The control count of company 001 is grouped apart and taken off day by day.
std::unique_ptr<TPrincipal> g_principal;

QString aggregateStatement(const ChartCase& c, Backend backend) {
    const QString first = c.daily ? Bench::kFirstDay.toString(Qt::ISODate) : QStringLiteral("2024-01-01");
    const QString last = c.daily ? Bench::kLastDay.toString(Qt::ISODate) : QStringLiteral("2025-12-31");
    const QString company = QStringLiteral("'%1'").arg(Bench::kCompany);
    // a statement grouped by day over one table: day K, then the sums
    const auto byDay = [&](const char* table, const char* prefix, const char* day, const QString& sums,
                           const QString& filter) {
        const QString d = QString::fromLatin1(day);
        return QStringLiteral("SELECT %1 AS K, %2 FROM %3 WHERE %4_EMP=%5 AND %1>='%6' AND %1<='%7'%8 GROUP BY %1")
            .arg(d, sums, QString::fromLatin1(table), QString::fromLatin1(prefix), company, first, last, filter);
    };
    const QString month = backend == Backend::Sqlite ? QStringLiteral("substr(%1,1,7)")
                          : backend == Backend::PostgreSql
                              ? QStringLiteral("date_trunc('month',%1)")
                              : QStringLiteral("EXTRACT(YEAR FROM %1)*100+EXTRACT(MONTH FROM %1)");
    const QString control = byDay(
        "CONTROLE", "C", "C_DAT",
        c.windowClass.startsWith(u"TRec") ? QStringLiteral("SUM(C_VAL) AS S") : QStringLiteral("SUM(C_SEQ) AS S"), {});
    if (c.windowClass.startsWith(u"TRec")) {
        // revenue less deductions, by the type of each entry's section, and the control amount apart
        const QString entries =
            QStringLiteral("SELECT R_DAF AS K, SUM(CASE WHEN S_TIP=0 THEN R_VLR ELSE 0 END) AS R, "
                           "SUM(CASE WHEN S_TIP=1 THEN R_VLR ELSE 0 END) AS D FROM RECRECEI, RECSECAO WHERE "
                           "R_EMP=%1 AND R_DAF>='%2' AND R_DAF<='%3' AND R_SEC=S_COD GROUP BY R_DAF")
                .arg(company, first, last);
        const QString joined = QStringLiteral("(%1) V LEFT JOIN (%2) C ON C.K = V.K").arg(entries, control);
        if (c.daily)
            return QStringLiteral("SELECT V.K, V.R, V.D, COALESCE(C.S, 0) FROM %1 ORDER BY V.K").arg(joined);
        return QStringLiteral("SELECT %1 AS M, SUM(V.R), SUM(V.D), SUM(COALESCE(C.S, 0)) FROM %2 GROUP BY M ORDER BY M")
            .arg(month.arg(QStringLiteral("V.K")), joined);
    }
    if (c.windowClass.startsWith(u"TFro")) {
        const QString days = byDay("MANABAST", "A", "A_DAT", QStringLiteral("SUM(A_HKM) AS H, SUM(A_ODI) AS O"), {});
        if (c.daily)
            return days + QStringLiteral(" ORDER BY K");
        return QStringLiteral("SELECT %1 AS M, SUM(H), SUM(O) FROM (%2) D GROUP BY M ORDER BY M")
            .arg(month.arg(QStringLiteral("K")), days);
    }
    QString values;
    if (!c.section.isEmpty() || c.payingOnly)
        values = byDay("RECRECEI", "R", "R_DAA", QStringLiteral("SUM(R_QTD) AS S"),
                       c.section.isEmpty() ? QStringLiteral(" AND R_TIP=0 AND R_VLR > 0")
                                           : QStringLiteral(" AND R_SEC='%1'").arg(c.section));
    else
        values = byDay("RECTROCA", "T", "T_DAT", QStringLiteral("SUM(T_PAS) AS S"), {});
    const QString joined = QStringLiteral("(%1) V LEFT JOIN (%2) C ON C.K = V.K").arg(values, control);
    if (c.daily)
        return QStringLiteral("SELECT V.K, V.S - COALESCE(C.S, 0) FROM %1 ORDER BY V.K").arg(joined);
    return QStringLiteral("SELECT %1 AS M, SUM(V.S - COALESCE(C.S, 0)) FROM %2 GROUP BY M ORDER BY M")
        .arg(month.arg(QStringLiteral("V.K")), joined);
}

// The chart values the aggregate's rows give, with the chart's own rules (km per litre in four decimals, days
// without passengers left out).
QList<double> valuesOfAggregate(const ChartCase& c, const QList<QList<double>>& rows) {
    QList<double> values;
    for (const QList<double>& row : rows) {
        double v = 0;
        if (c.windowClass.startsWith(u"TFro")) {
            const auto km = static_cast<qint64>(std::nearbyint(row.value(1)));
            const auto litres = static_cast<qint64>(std::nearbyint(row.value(2)));
            qint64 q = 0;
            if (km > 0 && litres > 0) {
                q = km * 10000 / litres;
                const qint64 twice = 2 * (km * 10000 % litres);
                if (twice > litres || (twice == litres && q % 2 != 0))
                    ++q;
            }
            v = static_cast<double>(q) / 10000.0;
        } else if (c.windowClass.startsWith(u"TRec")) {
            // each sum in units of 1/10000 before they are taken from each other, as the chart does
            const auto units = [](double x) { return static_cast<qint64>(std::llround(x * 10000.0)); };
            v = static_cast<double>(units(row.value(1)) - units(row.value(2)) - units(row.value(3))) / 10000.0;
        } else {
            v = row.value(1);
        }
        if (!c.daily || v > 0)
            values << v;
    }
    return values;
}

// Runs `work` with the chart's statements sent one by one, each waiting for its answer, as with batching off.
template <typename Work> auto sequentially(Work&& work) {
    Connection& db = g_principal->db();
    const ConnectionSettings settings = db.settings();
    ConnectionSettings oneByOne = settings;
    oneByOne.batchStatements = false;
    db.setSettings(oneByOne);
    auto result = work();
    db.setSettings(settings);
    return result;
}

// A chart case made ready: its window open, its statements captured and its aggregate checked.
struct PreparedChart {
    ChartCase chartCase;
    std::unique_ptr<TChartWindow> window;
    QStringList statements;
    QString aggregate;
    int entries = 0;
    QString error;
    QString script; // the statements as a file for the sqlite3 shell
    bool prepared = false;
};

QString writeScript(const PreparedChart& p);

std::vector<std::unique_ptr<PreparedChart>> g_charts;
QTemporaryDir g_dir;

// Opens the window and captures its statements, once, before the first figure of the case is measured.
void prepare(PreparedChart* p) {
    if (p->prepared)
        return;
    p->prepared = true;
    const ChartCase& c = p->chartCase;
    p->window = Bench::openChart(c, g_principal.get());
    if (!p->window) {
        p->error = QStringLiteral("window %1 not registered").arg(c.windowClass);
        return;
    }
    Bench::buildChart(p->window.get()); // warms the caches the measured builds find warm too
    // the statements as they go one by one: the same ones a batch sends, without its marks
    p->statements = sequentially([&] { return Bench::captureStatements([&] { Bench::buildChart(p->window.get()); }); });
    const QStringList messages = Bench::takeMessages();
    if (!messages.isEmpty()) {
        p->error = messages.join(u"; ");
        return;
    }
    const QList<double> shown = Bench::chartValues(p->window.get());
    p->entries = static_cast<int>(c.daily ? Bench::kFirstDay.daysTo(Bench::kLastDay) + 1 : 24);
    const QSqlDatabase db = g_principal->db().database();
    p->aggregate = aggregateStatement(c, g_principal->db().backend());
    const QList<double> expected = valuesOfAggregate(c, numbers(db, p->aggregate));
    if (shown != expected) {
        p->error = QStringLiteral("the aggregate's totals differ from the chart's (%1 against %2 points)")
                       .arg(expected.size())
                       .arg(shown.size());
    } else if (shown.isEmpty()) {
        p->error = QStringLiteral("the chart has no values: is the benchmark data there?");
    }
    if (!p->error.isEmpty())
        std::cerr << c.name << ": " << p->error.toStdString() << '\n';
    if (g_principal->db().backend() == Backend::Sqlite)
        p->script = writeScript(*p);
}

void setCounters(benchmark::State& state, const PreparedChart& p) {
    state.counters["statements"] = static_cast<double>(p.statements.size());
    state.counters["entries"] = p.entries;
}

void BM_Build(benchmark::State& state, PreparedChart* p) {
    prepare(p);
    if (!p->error.isEmpty()) {
        state.SkipWithError(p->error.toUtf8().constData());
        return;
    }
    qint64 paintNs = 0;
    for (auto _ : state) {
        Bench::buildChart(p->window.get(), &paintNs);
    }
    if (!Bench::takeMessages().isEmpty())
        state.SkipWithError("a message box was shown during the build");
    setCounters(state, *p);
    state.counters["paint_ms"] = static_cast<double>(paintNs) / 1e6 / static_cast<double>(state.iterations());
}

// The build with batching off: every statement sent on its own, each waiting for its answer.
void BM_Sequential(benchmark::State& state, PreparedChart* p) {
    prepare(p);
    if (!p->error.isEmpty()) {
        state.SkipWithError(p->error.toUtf8().constData());
        return;
    }
    sequentially([&] {
        for (auto _ : state)
            Bench::buildChart(p->window.get());
        return 0;
    });
    if (!Bench::takeMessages().isEmpty())
        state.SkipWithError("a message box was shown during the build");
    setCounters(state, *p);
}

void BM_FloorQtSql(benchmark::State& state, PreparedChart* p) {
    prepare(p);
    if (!p->error.isEmpty()) {
        state.SkipWithError(p->error.toUtf8().constData());
        return;
    }
    const QSqlDatabase db = g_principal->db().database();
    for (auto _ : state)
        if (!Bench::runStatements(db, p->statements))
            state.SkipWithError("a statement failed");
    setCounters(state, *p);
}

void BM_Aggregate(benchmark::State& state, PreparedChart* p) {
    prepare(p);
    if (!p->error.isEmpty()) {
        state.SkipWithError(p->error.toUtf8().constData());
        return;
    }
    const QSqlDatabase db = g_principal->db().database();
    for (auto _ : state)
        if (!Bench::runStatements(db, {p->aggregate}))
            state.SkipWithError("the aggregate statement failed");
    state.counters["statements"] = 1;
}

// The sqlite3 shell on the same file, minus the time it takes to start, open the file and run "SELECT 1".
double g_shellBaselineMs = 0;

QString sqliteFile() {
    return g_principal->db().database().databaseName();
}

double shellMs(const std::string& argument) {
    const Bench::ProcessResult r =
        Bench::runProcess({"sqlite3", "-readonly", sqliteFile().toStdString(), argument}, {});
    return r.exitCode == 0 ? r.wallMs : -1;
}

void prepareShell() {
    std::vector<double> runs;
    for (int i = 0; i < 9; ++i)
        runs.push_back(shellMs("SELECT 1;"));
    std::sort(runs.begin(), runs.end());
    g_shellBaselineMs = runs[runs.size() / 2];
}

void BM_FloorShell(benchmark::State& state, PreparedChart* p) {
    prepare(p);
    if (g_shellBaselineMs <= 0)
        prepareShell();
    if (!p->error.isEmpty()) {
        state.SkipWithError(p->error.toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        const double ms = shellMs(".read " + p->script.toStdString());
        if (ms < 0)
            state.SkipWithError("sqlite3 failed");
        state.SetIterationTime(std::max(0.0, ms - g_shellBaselineMs) / 1000.0);
    }
    setCounters(state, *p);
}

QString writeScript(const PreparedChart& p) {
    const QString path = g_dir.filePath(QString::fromStdString(p.chartCase.name) + QStringLiteral(".sql"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&file);
        for (const QString& sql : p.statements)
            out << sql << ";\n";
    }
    return path;
}

// The listing of 100,000 trip sheets.
const QDate kListingFrom(2025, 1, 1);
constexpr int kListingRows = 100000;
Bench::ListingRange g_listing;

void BM_Grid(benchmark::State& state) {
    if (!g_listing.to.isValid()) {
        state.SkipWithError("fewer than 100,000 trip sheets from 01/01/2025 on");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        const qint64 start = Bench::monotonicNs();
        auto listing = std::make_unique<Bench::TripSheetListing>(g_principal.get(), g_listing.company, g_listing.from,
                                                                 g_listing.to);
        rows = Bench::openAndScrollToEnd(listing.get());
        state.SetIterationTime(static_cast<double>(Bench::monotonicNs() - start) / 1e9);
        listing->close(); // closing is not what is measured
        listing.reset();
    }
    if (rows < kListingRows || !Bench::takeMessages().isEmpty())
        state.SkipWithError("the listing did not reach its last row");
    state.counters["rows"] = rows;
    state.counters["all_companies"] = g_listing.company.isEmpty() ? 1 : 0;
}

void BM_GridFloorQtSql(benchmark::State& state) {
    if (!g_listing.to.isValid()) {
        state.SkipWithError("fewer than 100,000 trip sheets from 01/01/2025 on");
        return;
    }
    const QString sql = Bench::TripSheetListing::statement(g_listing.company, g_listing.from, g_listing.to) +
                        QStringLiteral(" ORDER BY T_EMP,T_DAT,T_LIN");
    const QSqlDatabase db = g_principal->db().database();
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(sql);
        QList<int> shown; // the columns the grid shows
        for (const char* column : {"T_TUR", "T_NUM", "T_LIN", "T_CAR", "T_MOT", "T_COB", "T_PAS", "T_VIA"})
            shown << q.record().indexOf(QString::fromLatin1(column));
        rows = 0;
        while (q.next()) {
            ++rows;
            for (const int column : shown)
                benchmark::DoNotOptimize(q.value(column));
        }
    }
    state.counters["rows"] = rows;
}

} // namespace

int main(int argc, char** argv) {
    Bench::useOffscreenScreen();
    QApplication app(argc, argv);
    int failure = 0;
    g_principal = Bench::startOnBenchmarkDatabase(&argc, argv, failure);
    if (!g_principal)
        return failure;
    const bool sqlite = g_principal->db().backend() == Backend::Sqlite;
    for (const ChartCase& c : Bench::chartCases()) {
        g_charts.push_back(std::make_unique<PreparedChart>());
        PreparedChart* p = g_charts.back().get();
        p->chartCase = c;
        configure(benchmark::RegisterBenchmark(name("Build", c.name).c_str(), BM_Build, p));
        if (!sqlite) // SQLite builds the same either way
            configure(benchmark::RegisterBenchmark(name("Sequential", c.name).c_str(), BM_Sequential, p));
        configure(benchmark::RegisterBenchmark(name("FloorQtSql", c.name).c_str(), BM_FloorQtSql, p));
        if (sqlite)
            configure(benchmark::RegisterBenchmark(name("FloorShell", c.name).c_str(), BM_FloorShell, p), true);
        configure(benchmark::RegisterBenchmark(name("Aggregate", c.name).c_str(), BM_Aggregate, p));
    }

    try {
        g_listing = Bench::listingOf(g_principal->db(), kListingFrom, kListingRows);
    } catch (const std::exception&) {
        g_listing = {};
    }
    configure(benchmark::RegisterBenchmark(name("Grid", "100k").c_str(), BM_Grid), true);
    configure(benchmark::RegisterBenchmark(name("GridFloorQtSql", "100k").c_str(), BM_GridFloorQtSql));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_charts.clear();
    g_principal.reset();
    return 0;
}
