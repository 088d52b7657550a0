// Writes the figures of a bench/run into docs/performance.md: the block between the two marker lines is replaced
// (or appended when the document has none), everything else in the document stays as written.
//
// bench_report --doc FILE --command TEXT --date TEXT --machine TEXT --load TEXT --rtts-us N,N… RESULT.json...
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString kBegin = QStringLiteral("<!-- bench/run: begin (generated, do not edit by hand) -->");
const QString kEnd = QStringLiteral("<!-- bench/run: end -->");

const QString kSqlite = QStringLiteral("sqlite-10");
const QString kPostgres = QStringLiteral("postgres-1");
// the runs through the relay are labelled with the round trip they add, in microseconds: "postgres-1-rtt5000"
const QString kRelayPostgres = QStringLiteral("postgres-1-rtt");
const QString kRelayFirebird = QStringLiteral("firebird-1-rtt");

// Median figures by benchmark name ("Build/sqlite-10/passageiros.m24").
struct Figure {
    double ms = 0;    // wall clock
    double cpuMs = 0; // this process's CPU
    QMap<QString, double> counters;
    QString error;
};
QMap<QString, Figure> g_figures;

void load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // the statistics of a counter that never changes are written as NaN, which JSON does not know
    QByteArray json = file.readAll();
    static const QRegularExpression notANumber(QStringLiteral(":\\s*-?(NaN|nan|inf|Infinity)\\b"));
    json = QString::fromUtf8(json).replace(notANumber, QStringLiteral(": null")).toUtf8();
    const QJsonArray runs = QJsonDocument::fromJson(json).object().value(u"benchmarks").toArray();
    for (const QJsonValue& v : runs) {
        const QJsonObject run = v.toObject();
        // "Build/sqlite-10/passageiros.m24/iterations:1/repeats:7/real_time" → "Build/sqlite-10/passageiros.m24"
        QString runName = run.value(u"run_name").toString();
        static const QRegularExpression settings(
            QStringLiteral("/(iterations|repeats|real_time|manual_time|min_time)\\b.*$"));
        runName.remove(settings);
        if (run.value(u"error_occurred").toBool()) {
            g_figures[runName].error = run.value(u"error_message").toString();
            continue;
        }
        if (run.value(u"aggregate_name").toString() != u"median")
            continue;
        Figure& f = g_figures[runName];
        const QString unit = run.value(u"time_unit").toString();
        const double scale = unit == u"ns" ? 1e-6 : unit == u"us" ? 1e-3 : unit == u"s" ? 1e3 : 1.0;
        f.ms = run.value(u"real_time").toDouble() * scale;
        f.cpuMs = run.value(u"cpu_time").toDouble() * scale;
        static const QStringList known = {u"name"_qs,       u"family_index"_qs,    u"per_family_instance_index"_qs,
                                          u"run_name"_qs,   u"run_type"_qs,        u"repetitions"_qs,
                                          u"threads"_qs,    u"aggregate_name"_qs,  u"aggregate_unit"_qs,
                                          u"iterations"_qs, u"real_time"_qs,       u"cpu_time"_qs,
                                          u"time_unit"_qs,  u"repetition_index"_qs};
        for (auto it = run.begin(); it != run.end(); ++it)
            if (!known.contains(it.key()) && it.value().isDouble())
                f.counters[it.key()] = it.value().toDouble();
    }
}

std::optional<Figure> figure(const QString& kind, const QString& label, const QString& item) {
    const auto it = g_figures.constFind(kind + u'/' + label + u'/' + item);
    if (it == g_figures.cend() || !it->error.isEmpty())
        return std::nullopt;
    return *it;
}

QString ms(double value) {
    if (value >= 100)
        return QString::number(value, 'f', 0) + QStringLiteral(" ms");
    if (value >= 10)
        return QString::number(value, 'f', 1) + QStringLiteral(" ms");
    return QString::number(value, 'f', 2) + QStringLiteral(" ms");
}
QString ms(const std::optional<Figure>& f) {
    return f ? ms(f->ms) : QStringLiteral("—");
}
QString ratio(const std::optional<Figure>& a, const std::optional<Figure>& b) {
    return a && b && b->ms > 0 ? QString::number(a->ms / b->ms, 'f', 2) : QStringLiteral("—");
}
QString mb(const std::optional<Figure>& f, const QString& counter) {
    return f && f->counters.contains(counter)
               ? QString::number(f->counters.value(counter), 'f', 0) + QStringLiteral(" MB")
               : QStringLiteral("—");
}
QString verdict(bool met) {
    return met ? QStringLiteral("met") : QStringLiteral("**missed**");
}

const QStringList kCharts = {
    u"passageiros.m24"_qs, u"passageiros-secao.m24"_qs, u"passageiros-pagantes.m24"_qs, u"km-litro.m24"_qs,
    u"faturamento.m24"_qs, u"passageiros.d365"_qs,      u"passageiros-secao.d365"_qs,   u"passageiros-pagantes.d365"_qs,
    u"km-litro.d365"_qs,   u"faturamento.d365"_qs};

QString chartTitle(const QString& item) {
    static const QMap<QString, QString> titles = {{u"passageiros"_qs, u"Passengers, trip sheets"_qs},
                                                  {u"passageiros-secao"_qs, u"Passengers, section 01"_qs},
                                                  {u"passageiros-pagantes"_qs, u"Passengers, paying only"_qs},
                                                  {u"km-litro"_qs, u"Km per litre"_qs},
                                                  {u"faturamento"_qs, u"Billing"_qs}};
    const QString kind = item.section(u'.', 0, 0);
    const QString period = item.section(u'.', 1) == u"m24" ? u"monthly, 24 months"_qs : u"daily, 365 days"_qs;
    return titles.value(kind, kind) + u", "_qs + period;
}

QString paintOf(const std::optional<Figure>& f) {
    return f && f->counters.contains(u"paint_ms"_qs) ? ms(f->counters.value(u"paint_ms"_qs)) : QStringLiteral("—");
}

QString statementsOf(const std::optional<Figure>& f) {
    return f && f->counters.contains(u"statements"_qs) ? QString::number(f->counters.value(u"statements"_qs))
                                                       : QStringLiteral("—");
}

QString rowsText(double rows) {
    return QLocale(QLocale::English).toString(static_cast<qint64>(rows));
}

QString report(const QMap<QString, QString>& meta, const QList<int>& rttsUs) {
    QString out;
    QTextStream s(&out);
    s << kBegin << "\n\n";
    s << "## Figures against the database floor\n\n";
    s << "- Machine: " << meta.value(u"machine"_qs) << ".\n";
    s << "- Date: " << meta.value(u"date"_qs) << ".\n";
    s << "- Command: `" << meta.value(u"command"_qs) << "`.\n";
    s << "- Load average (1 min) as each program started: " << meta.value(u"load"_qs) << ".\n";
    s << "- Each figure is the median of its repetitions (" << meta.value(u"repetitions"_qs, u"7"_qs)
      << ", 3 for the session). A build is the click on \"&Montar Gráfico\" of the program's own window up to the "
         "chart painted once (\"of which paint\" is that painting alone), for company 001, whose passenger totals "
         "also read the control table: 01/2024 to 12/2025 (24 months) and 01/01/2025 to 31/12/2025 (365 days).\n";
    s << "- Qt SQL floor: the statements of that build, captured with the statement trace, run back to back through "
         "`QSqlQuery` alone (forward-only, every field read). sqlite3 shell: the same statements in one `sqlite3` "
         "process, less the time the shell takes to start and open the file. One GROUP BY: a single statement that "
         "computes the same totals (checked against the chart before it is timed).\n\n";

    s << "### Chart build, SQLite, scale 10\n\n";
    s << "| Chart | Statements | Build | of which paint | Qt SQL floor | Build ÷ floor | sqlite3 shell | One GROUP BY "
         "| Build ÷ GROUP BY | Budget |\n";
    s << "|---|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
    for (const QString& item : kCharts) {
        const auto build = figure(u"Build"_qs, kSqlite, item);
        const auto floor = figure(u"FloorQtSql"_qs, kSqlite, item);
        const auto shell = figure(u"FloorShell"_qs, kSqlite, item);
        const auto aggregate = figure(u"Aggregate"_qs, kSqlite, item);
        const double limit = item.endsWith(u"m24") ? 300 : 250;
        QString budget = QStringLiteral("< %1 ms: ").arg(limit);
        if (build) {
            budget += verdict(build->ms < limit);
            if (floor)
                budget += QStringLiteral("; ≤ 1.3 × floor: ") + verdict(build->ms <= 1.3 * floor->ms);
        } else {
            budget += QStringLiteral("not measured");
        }
        s << "| " << chartTitle(item) << " | " << statementsOf(build) << " | " << ms(build) << " | " << paintOf(build)
          << " | " << ms(floor) << " | " << ratio(build, floor) << " | " << ms(shell) << " | " << ms(aggregate) << " | "
          << ratio(build, aggregate) << " | " << budget << " |\n";
    }

    s << "\n### Chart build, PostgreSQL 15 on the same machine (loopback), scale 1\n\n";
    s << "CPU is this process's own (the program, Qt and libpq), without the server's.\n\n";
    s << "| Chart | Statements | Build | of which paint | Qt SQL floor | Build ÷ floor | CPU, build / floor | One "
         "GROUP BY | Build ÷ GROUP BY | Budget |\n";
    s << "|---|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
    for (const QString& item : kCharts) {
        const auto build = figure(u"Build"_qs, kPostgres, item);
        const auto floor = figure(u"FloorQtSql"_qs, kPostgres, item);
        const auto aggregate = figure(u"Aggregate"_qs, kPostgres, item);
        const QString budget = build && floor
                                   ? QStringLiteral("≤ 1.3 × floor: ") + verdict(build->ms <= 1.3 * floor->ms)
                                   : QStringLiteral("not measured");
        const QString cpu = build && floor ? ms(build->cpuMs) + u" / "_qs + ms(floor->cpuMs) : u"—"_qs;
        s << "| " << chartTitle(item) << " | " << statementsOf(build) << " | " << ms(build) << " | " << paintOf(build)
          << " | " << ms(floor) << " | " << ratio(build, floor) << " | " << cpu << " | " << ms(aggregate) << " | "
          << ratio(build, aggregate) << " | " << budget << " |\n";
    }

    // One row per chart and added round trip measured under `prefix` (batched against one by one against one
    // GROUP BY); `budget` writes the last column.
    const auto relayRows = [&](const QString& prefix, const auto& budget) {
        s << "| Chart | Added round trip | Statements | Batched | One by one | One GROUP BY | Batched ÷ GROUP BY | One "
             "by one ÷ batched | Budget |\n";
        s << "|---|---:|---:|---:|---:|---:|---:|---:|---|\n";
        for (const QString& item : kCharts) {
            for (const int us : rttsUs) {
                const QString label = prefix + QString::number(us);
                const auto batched = figure(u"Build"_qs, label, item);
                const auto oneByOne = figure(u"Sequential"_qs, label, item);
                const auto aggregate = figure(u"Aggregate"_qs, label, item);
                if (!batched && !oneByOne)
                    continue;
                s << "| " << chartTitle(item) << " | " << QString::number(us / 1000.0, 'g', 3) << " ms | "
                  << statementsOf(oneByOne) << " | " << ms(batched) << " | " << ms(oneByOne) << " | " << ms(aggregate)
                  << " | " << ratio(batched, aggregate) << " | " << ratio(oneByOne, batched) << " | "
                  << budget(item, us, batched, oneByOne, aggregate) << " |\n";
            }
        }
    };
    using Measured = std::optional<Figure>;
    s << "\n### Statements sent together, PostgreSQL through a relay that adds a round trip\n\n";
    s << "The kernel here has no queueing disciplines (no `tc … netem`), so a relay inside the benchmark process "
         "(`bench/delay_proxy.cpp`) stands between the program and the server and holds every chunk of bytes for "
         "half the round trip in each direction; 0 ms is the relay with nothing added. Batched: the build as it "
         "runs (its statements gathered and sent in one pipeline). One by one: the same build with "
         "`Consultas_em_lote=0`. Budgets: a daily chart at most 3 × one GROUP BY at 1, 5 and 20 ms, a monthly "
         "chart at most 3 × at 5 ms.\n\n";
    relayRows(kRelayPostgres, [](const QString& item, int us, const Measured& batched, const Measured&,
                                 const Measured& aggregate) {
        const bool budgeted = item.endsWith(u"d365") ? us >= 1000 : us == 5000;
        if (!budgeted)
            return QString();
        return batched && aggregate ? QStringLiteral("≤ 3 × GROUP BY: ") + verdict(batched->ms <= 3 * aggregate->ms)
                                    : QStringLiteral("not measured");
    });

    s << "\n### Statements sent together, Firebird through the relay\n\n";
    s << "Firebird's protocol has no pipeline: a batch is shared among the program's connection and the extra "
         "connections opened at login (`Conexoes_extras`, 7 here), each sending its share one statement after "
         "another. Budget: at least 3 × faster than one by one at 5 ms.\n\n";
    relayRows(
        kRelayFirebird, [](const QString&, int us, const Measured& batched, const Measured& oneByOne, const Measured&) {
            if (us != 5000)
                return QString();
            return batched && oneByOne ? QStringLiteral("≥ 3 × faster: ") + verdict(oneByOne->ms >= 3 * batched->ms)
                                       : QStringLiteral("not measured");
        });

    s << "\n### Every window of the menu and the daily windows they open (`bench_windows`)\n\n";
    s << "Each window built over its largest sensible period (24 months, the 365 days of 2025, one year's balances, "
         "the position today) for company 001, with its statements gathered (batched) and with `Consultas_em_lote=0` "
         "(one by one). Round trips: the batches a build sends and the statements it runs on their own; the first "
         "figure is batched, the second one by one. One GROUP BY: one statement computing the numbers of the build's "
         "statements, made from them (each family of statements that differ in a key's values grouped by that key; "
         "several families in one UNION ALL) and checked against their answers before it is timed, on PostgreSQL "
         "through the same relay; the ratio is the batched build's at 5 and at 20 ms. Budgets: SQLite at scale 10 at "
         "most 1 s for the whole build; Firebird at 5 ms at most 1.5 s; PostgreSQL at most 3 × one GROUP BY at 5 and "
         "at 20 ms, with round trips that do not grow with the entries (at most 3).\n\n";
    s << "| Window | Statements | Round trips | SQLite 10 | PostgreSQL 0 ms | 5 ms | 20 ms | 5 ms one by one | "
         "One GROUP BY 5 / 20 ms | Build ÷ GROUP BY 5 / 20 ms | Firebird 5 ms | Budgets |\n"
         "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
    {
        QStringList windows;
        for (auto it = g_figures.cbegin(); it != g_figures.cend(); ++it)
            if (it.key().startsWith(u"Window/"))
                windows << it.key().section(u'/', 2);
        windows.removeDuplicates();
        windows.sort();
        const QString pg5 = kRelayPostgres + u"5000"_qs;
        const QString pg20 = kRelayPostgres + u"20000"_qs;
        const QString fb5 = kRelayFirebird + u"5000"_qs;
        for (const QString& w : windows) {
            const auto sqlite = figure(u"Window"_qs, kSqlite, w);
            const auto batched = figure(u"Window"_qs, pg5, w);
            const auto batched20 = figure(u"Window"_qs, pg20, w);
            const auto oneByOne = figure(u"OneByOne"_qs, pg5, w);
            const auto groupBy = figure(u"GroupBy"_qs, pg5, w);
            const auto groupBy20 = figure(u"GroupBy"_qs, pg20, w);
            const auto firebird = figure(u"Window"_qs, fb5, w);
            const auto counter = [](const std::optional<Figure>& f, const QString& name) {
                return f && f->counters.contains(name) ? QString::number(f->counters.value(name), 'f', 0)
                                                       : QStringLiteral("—");
            };
            QStringList budgets;
            if (sqlite)
                budgets << QStringLiteral("SQLite ≤ 1 s: ") + verdict(sqlite->ms <= 1000);
            if (firebird)
                budgets << QStringLiteral("Firebird ≤ 1.5 s: ") + verdict(firebird->ms <= 1500);
            if (batched && batched20 && groupBy && groupBy20)
                budgets << QStringLiteral("≤ 3 × GROUP BY: ") +
                               verdict(batched->ms <= 3 * groupBy->ms && batched20->ms <= 3 * groupBy20->ms);
            if (batched && batched->counters.contains(u"round_trips"_qs))
                budgets << QStringLiteral("≤ 3 round trips: ") +
                               verdict(batched->counters.value(u"round_trips"_qs) <= 3);
            s << "| `" << w << "` | " << counter(oneByOne, u"statements"_qs) << " | "
              << counter(batched, u"round_trips"_qs) << " / " << counter(oneByOne, u"round_trips"_qs) << " | "
              << ms(sqlite) << " | " << ms(figure(u"Window"_qs, kRelayPostgres + u"0"_qs, w)) << " | " << ms(batched)
              << " | " << ms(batched20) << " | " << ms(oneByOne) << " | " << ms(groupBy) << " / " << ms(groupBy20)
              << " | " << ratio(batched, groupBy) << " / " << ratio(batched20, groupBy20) << " | " << ms(firebird)
              << " | " << budgets.join(u"; ") << " |\n";
        }
    }

    s << "\n### Goals panel and month's report\n\n";
    s << "The panel of 12/2025 for company 001 (every monthly indicator with goals built over its twelve months), "
         "against the same monthly windows built one after another, each with its own batch; the month's report "
         "(the panel, then each indicator's monthly and daily charts) written to a PDF file. Budgets: on SQLite "
         "(demo, scale 1) the panel at most 1.2 × the windows one after another and the report under 3 × the "
         "panel; on PostgreSQL the panel at 5 ms costs at most 20 round trips (100 ms) more than at 0 ms.\n\n";
    s << "| Database | Panel | Windows one after another | Report | Budget |\n|---|---:|---:|---:|---|\n";
    {
        const auto panel = figure(u"Panel"_qs, u"sqlite-1"_qs, u"panel"_qs);
        const auto windows = figure(u"Panel"_qs, u"sqlite-1"_qs, u"windows"_qs);
        const auto report = figure(u"Panel"_qs, u"sqlite-1"_qs, u"report"_qs);
        QString budget = u"—"_qs;
        if (panel && windows && report)
            budget = QStringLiteral("≤ 1.2 × windows: ") + verdict(panel->ms <= 1.2 * windows->ms) +
                     QStringLiteral("; report < 3 × panel: ") + verdict(report->ms < 3 * panel->ms);
        s << "| SQLite, scale 1 | " << ms(panel) << " | " << ms(windows) << " | " << ms(report) << " | " << budget
          << " |\n";
        const auto near = figure(u"Panel"_qs, kRelayPostgres + u"0"_qs, u"panel"_qs);
        const auto far = figure(u"Panel"_qs, kRelayPostgres + u"5000"_qs, u"panel"_qs);
        for (const QString& us : {u"0"_qs, u"5000"_qs})
            s << "| PostgreSQL, scale 1, relay adding " << (us == u"0" ? u"0 ms"_qs : u"5 ms"_qs) << " | "
              << ms(figure(u"Panel"_qs, kRelayPostgres + us, u"panel"_qs)) << " | "
              << ms(figure(u"Panel"_qs, kRelayPostgres + us, u"windows"_qs)) << " | — | "
              << (us == u"5000" && near && far
                      ? QStringLiteral("≤ 100 ms more than at 0 ms: ") + verdict(far->ms - near->ms <= 100)
                      : QString())
              << " |\n";
    }

    s << "\n### Start-up, detail grid, memory, export\n\n";
    s << "| What | Measured | Budget |\n|---|---:|---|\n";
    const auto fig = [](const QString& kind, const QString& label) {
        const auto it = g_figures.constFind(kind + u'/' + label);
        return it == g_figures.cend() || !it->error.isEmpty() ? std::nullopt : std::optional<Figure>(*it);
    };
    const auto startUp = fig(u"StartUp"_qs, kSqlite);
    const auto session = fig(u"SessionMemory"_qs, kSqlite);
    const auto exportPng = fig(u"ExportPng"_qs, kSqlite);
    s << "| Start-up: process start to the main window shown and its event loop running, offscreen, on the SQLite "
         "database of scale 10 | "
      << ms(startUp) << " | < 500 ms: " << (startUp ? verdict(startUp->ms < 500) : u"—"_qs) << " |\n";
    for (const QString& label : {kSqlite, kPostgres}) {
        const auto grid = figure(u"Grid"_qs, label, u"100k"_qs);
        const auto gridFloor = figure(u"GridFloorQtSql"_qs, label, u"100k"_qs);
        const bool allCompanies = grid && grid->counters.value(u"all_companies"_qs) > 0;
        s << "| Detail grid: a listing of " << (grid ? rowsText(grid->counters.value(u"rows"_qs)) : u"100,000"_qs)
          << " trip sheets (" << (allCompanies ? u"every company"_qs : u"company 001"_qs) << ", "
          << (label == kSqlite ? u"SQLite, scale 10"_qs : u"PostgreSQL, scale 1"_qs)
          << ") opened and scrolled to its last row; the statement alone through Qt SQL: " << ms(gridFloor) << " | "
          << ms(grid) << " | < 300 ms: " << (grid ? verdict(grid->ms < 300) : u"—"_qs) << " |\n";
    }
    double peak = 0;
    if (session)
        for (const QString& key : {u"rss-startup_mb"_qs, u"rss-chart_mb"_qs, u"rss-detail_mb"_qs})
            peak = std::max(peak, session->counters.value(key));
    s << "| Peak resident memory after start-up | " << mb(session, u"rss-startup_mb"_qs)
      << " | < 150 MB: " << (session ? verdict(session->counters.value(u"rss-startup_mb"_qs) < 150) : u"—"_qs)
      << " |\n";
    s << "| … after building the daily passengers chart of 365 days | " << mb(session, u"rss-chart_mb"_qs) << " | |\n";
    s << "| … and opening the detail grid of its first day | " << mb(session, u"rss-detail_mb"_qs)
      << " | < 150 MB: " << (session ? verdict(peak < 150) : u"—"_qs) << " |\n";
    s << "| … and then the listing of "
      << (session ? rowsText(session->counters.value(u"grid_rows"_qs)) : u"100,000"_qs)
      << " trip sheets scrolled to its end | " << mb(session, u"rss-grid_mb"_qs) << " | |\n";
    s << "| `gestao-indicadores export` of the monthly passengers chart (24 months) to PNG, as a whole process | "
      << ms(exportPng) << " | < 1 s: " << (exportPng ? verdict(exportPng->ms < 1000) : u"—"_qs) << " |\n";
    s << "| … its peak resident memory | " << mb(exportPng, u"rss_mb"_qs) << " | |\n";

    s << "\n### Chart rendering (`bench_chart`)\n\n| Benchmark | Median per render |\n|---|---:|\n";
    for (auto it = g_figures.cbegin(); it != g_figures.cend(); ++it)
        if (it.key().startsWith(u"BM_"))
            s << "| `" << it.key() << "` | " << (it->error.isEmpty() ? ms(it->ms) : u"failed"_qs) << " |\n";

    QStringList errors;
    for (auto it = g_figures.cbegin(); it != g_figures.cend(); ++it)
        if (!it->error.isEmpty())
            errors << u"`"_qs + it.key() + u"`: "_qs + it->error;
    if (!errors.isEmpty())
        s << "\nNot measured: " << errors.join(u"; "_qs) << ".\n";
    s << '\n' << kEnd << '\n';
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QMap<QString, QString> meta;
    QString doc;
    QList<int> rttsUs;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a.startsWith(u"--") && i + 1 < args.size()) {
            const QString value = args.at(++i);
            if (a == u"--doc") {
                doc = value;
            } else if (a == u"--rtts-us") {
                for (const QString& us : value.split(u','))
                    if (!rttsUs.contains(us.toInt()))
                        rttsUs << us.toInt();
            } else {
                meta[a.mid(2)] = value;
            }
        } else {
            load(a);
        }
    }
    std::sort(rttsUs.begin(), rttsUs.end());
    if (doc.isEmpty()) {
        QTextStream(stdout) << report(meta, rttsUs);
        return 0;
    }
    QFile file(doc);
    QString text;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        text = QString::fromUtf8(file.readAll());
    file.close();
    const QString block = report(meta, rttsUs);
    const qsizetype begin = text.indexOf(kBegin);
    const qsizetype end = text.indexOf(kEnd);
    if (begin >= 0 && end > begin) {
        text.replace(begin, end + kEnd.size() + 1 - begin, block);
    } else {
        if (!text.endsWith(u"\n\n"))
            text += text.endsWith(u'\n') ? u"\n"_qs : u"\n\n"_qs;
        text += block;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    file.write(text.toUtf8());
    return 0;
}
