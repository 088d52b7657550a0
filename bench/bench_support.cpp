/*
 * Opens the indicator windows without a user, builds their charts and listings, and measures what
 * that costs in time, memory and SQL. startProgram brings up the main window on a configuration
 * file with messages collected and dialogs dismissed, and the window it returns is what openChart
 * and listingOf then work from. The SQL helpers record the statements a piece of work issues and
 * run them again directly, so that database time can be told from window time. runProcess starts
 * another program and reports its output, exit code, wall time and peak memory.
 * relayedConfiguration can put a delaying relay between the program and its database.
 */
#include "bench_support.h"
#include "delay_proxy.h"

#include "app/u_principal.h"
#include "core/Generic.h"
#include "core/db/query.h"
#include "core/db/sql_trace.h"
#include "core/formats.h"
#include "framework/chart_view.h"
#include "framework/chart_window.h"
#include "framework/daily_chart_window.h"
#include "framework/entry_field.h"
#include "framework/grid_model.h"
#include "framework/guard.h"
#include "framework/messages.h"
#include "framework/modal_host.h"
#include "framework/monthly_chart_window.h"
#include "framework/window_registry.h"
#include "indicators/registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

using namespace gi;

extern char** environ;

namespace Bench {
namespace {

// Shared by the message handler that startProgram installs and by takeMessages; it is returned by
// reference so that takeMessages can empty it.
QStringList& shownMessages() {
    static QStringList messages;
    return messages;
}

QString displayDate(const QDate& date) {
    return formatDate(date, Generic::displayDateFormat());
}

} // namespace

// Each case gives a name, a window class, whether the window is a daily one, a section code and
// whether only paying passengers count. Positions matter: bench_session takes at(4),
// passageiros.d365, so a case inserted ahead of it would change which chart the session opens.
const std::vector<ChartCase>& chartCases() {
    static const std::vector<ChartCase> cases = {
        {"passageiros.m24", QStringLiteral("TOpe_g2_PassTransp"), false, {}, false},
        {"passageiros-secao.m24", QStringLiteral("TOpe_g2_PassTransp"), false, QStringLiteral("01"), false},
        {"passageiros-pagantes.m24", QStringLiteral("TOpe_g2_PassTransp"), false, {}, true},
        {"km-litro.m24", QStringLiteral("TFro_g2_KmPorLt"), false, {}, false},
        {"passageiros.d365", QStringLiteral("TOpe_g_PassTransp"), true, {}, false},
        {"passageiros-secao.d365", QStringLiteral("TOpe_g_PassTransp"), true, QStringLiteral("01"), false},
        {"passageiros-pagantes.d365", QStringLiteral("TOpe_g_PassTransp"), true, {}, true},
        {"km-litro.d365", QStringLiteral("TFro_g_KmPorLt"), true, {}, false},
        {"faturamento.m24", QStringLiteral("TRec_g2_Faturamento"), false, {}, false},
        {"faturamento.d365", QStringLiteral("TRec_g_Faturamento"), true, {}, false},
    };
    return cases;
}

QString iniPath() {
    return qEnvironmentVariable("GI_BENCH_INI");
}

std::string backendLabel() {
    const QString label = qEnvironmentVariable("GI_BENCH_LABEL");
    return label.isEmpty() ? std::string("local") : label.toStdString();
}

// Can be called repeatedly in one process: the windows are registered only on the first call,
// while the handlers, globals and configuration path are set again each time.
std::unique_ptr<TPrincipal> startProgram(const QString& ini) {
    static bool registered = false;
    if (!registered) {
        registerIndicatorWindows();
        registered = true;
    }
    Messages::setHandler([](const ShownMessage& m) {
        if (m.kind != ShownMessage::Kind::Beep)
            shownMessages().append(m.text);
    });
    // Rejecting at once keeps a modal dialog from waiting for a user who isn't there.
    ModalHost::setDriver([](QDialog* dialog) { dialog->reject(); });
    Generic::resetGlobals();
    Generic::setConfigFilePath(ini);
    auto principal = std::make_unique<TPrincipal>();
    runGuarded([&] { principal->FormCreate(); });
    // Both conditions are needed, since FormCreate runs under runGuarded and a start-up without a
    // connected database must also count as failed. The collected messages are drained into the
    // error line to give the reason.
    if (principal->terminateRequested() || !principal->db().isConnected()) {
        std::cerr << "start-up failed on " << ini.toStdString() << ": "
                  << takeMessages().join(QStringLiteral("; ")).toStdString() << '\n';
        return nullptr;
    }
    return principal;
}

// Must run before the QApplication is constructed, because Qt picks its platform plugin there. A
// platform already set in the environment is kept.
void useOffscreenScreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::unique_ptr<TPrincipal> startOnBenchmarkDatabase(int* argc, char** argv, int& failure) {
    // Runs first so that the library takes its own flags out of argc and argv.
    benchmark::Initialize(argc, argv);
    if (iniPath().isEmpty()) {
        std::cerr << "GI_BENCH_INI must name the configuration file of the benchmark database (see bench/run)\n";
        // failure is 2 when no configuration file is named, 1 when start-up fails and 0 when a
        // window is returned.
        failure = 2;
        return nullptr;
    }
    auto principal = startProgram(relayedConfiguration());
    failure = principal ? 0 : 1;
    return principal;
}

// Hands over the messages and leaves the list empty, so a second call returns only what was shown
// in between.
QStringList takeMessages() {
    return std::exchange(shownMessages(), {});
}

// Returns null when the registered window isn't a chart window. The chart isn't built yet;
// buildChart does that.
std::unique_ptr<TChartWindow> openChart(const ChartCase& c, TPrincipal* principal) {
    // Set before the window is created, so the window already finds the company in place.
    Generic::companyCode = kCompany;
    std::unique_ptr<QDialog> dialog(WindowRegistry::create(c.windowClass, principal));
    auto* chart = qobject_cast<TChartWindow*>(dialog.get());
    if (chart == nullptr)
        return nullptr;
    std::unique_ptr<TChartWindow> window(chart);
    // The typed pointer owns the window by now, so the first one must let go or the window would
    // be deleted twice.
    dialog.release();
    auto* daily = qobject_cast<TDailyChartWindow*>(chart);
    if (daily != nullptr) {
        // the monthly window's drill-down fills these before the daily window opens
        daily->Per1()->setFieldText(displayDate(kFirstDay));
        daily->Per2()->setFieldText(displayDate(kLastDay));
        if (daily->Dias() != nullptr)
            daily->Dias()->setCurrentIndex(0);
    }
    window->show();
    QCoreApplication::processEvents();
    // Monthly periods are entered after the window is shown, daily ones before. In both cases
    // leave() follows the show, as if the user had moved out of the field.
    if (auto* monthly = qobject_cast<TMonthlyChartWindow*>(chart)) {
        monthly->d1()->setFieldText(kFirstMonth);
        monthly->d1()->leave();
        monthly->d2()->setFieldText(kLastMonth);
        monthly->d2()->leave();
    } else if (daily != nullptr) {
        daily->Per1()->leave();
        daily->Per2()->leave();
    }
    if (!c.section.isEmpty()) {
        // The result isn't checked, so a case may name a section only for a window that has a
        // "sec" field; the same holds for "pagantes" below.
        auto* sec = window->findChild<TEntryField*>(QStringLiteral("sec"));
        sec->setFieldText(c.section);
        sec->leave();
    }
    if (c.payingOnly)
        window->findChild<QCheckBox*>(QStringLiteral("pagantes"))->click();
    return window;
}

// Adds the paint time to *paintNs instead of overwriting it, so the caller must start it at zero
// and can sum over several builds.
void buildChart(TChartWindow* window, qint64* paintNs) {
    window->montarButton()->click();
    // Read after the click, so only the repaint is counted; repaint() paints before it returns,
    // where update() would merely schedule it.
    const qint64 built = monotonicNs();
    window->chartView()->repaint();
    if (paintNs != nullptr)
        *paintNs += monotonicNs() - built;
}

QList<double> chartValues(TChartWindow* window) {
    QList<double> values;
    const Series& bars = window->chartView()->chart().series(1);
    // Leaves out the first and last points of the series: with a Count of 14 it reads indexes 1 to
    // 12. A series of two points or fewer gives an empty list.
    for (int i = 1; i + 1 < bars.Count(); ++i)
        values << bars.YValue(i);
    return values;
}

QStringList captureStatements(const std::function<void()>& work) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trace.sql"));
    SqlTrace::setFile(path);
    work();
    // Tracing is switched off before the file is read, so the trace holds the statements of work()
    // alone. The temporary directory goes when this function returns, after readTrace has loaded
    // the file.
    SqlTrace::setFile(QString());
    return readTrace(path);
}

// Stops at the first statement that fails; the ones before it have already run.
bool runStatements(const QSqlDatabase& db, const QStringList& statements, QString* error) {
    for (const QString& sql : statements) {
        QSqlQuery q(db);
        // Forward-only spares Qt from caching rows that are read once.
        q.setForwardOnly(true);
        if (!q.exec(sql)) {
            if (error != nullptr)
                *error = q.lastError().text();
            return false;
        }
        // Every value is fetched and kept from being optimised away, so the time includes reading
        // the rows and not just executing the statement.
        const int columns = q.record().count();
        while (q.next())
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(q.value(c));
    }
    return true;
}

// An empty optional means the statement failed, while a statement without rows gives an empty
// list. Unlike in runStatements, error must not be null. record is filled even when no row comes
// back.
std::optional<Rows> rowsOf(const QSqlDatabase& db, const QString& sql, QString* error, QSqlRecord* record) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql)) {
        *error = q.lastError().text() + QStringLiteral(" in: ") + sql;
        return std::nullopt;
    }
    if (record != nullptr)
        *record = q.record();
    const int columns = q.record().count();
    Rows rows;
    while (q.next()) {
        QList<QVariant> row;
        for (int c = 0; c < columns; ++c)
            row << q.value(c);
        rows << row;
    }
    return rows;
}

// Rebuilds the statements from a trace in which a line such as "-- 1.25 ms, 3 rows" comes ahead of
// each one. An unreadable file gives an empty list.
QStringList readTrace(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression header(QStringLiteral("^-- [0-9.]+ ms, -?[0-9]+ rows$"));
    QStringList statements;
    QStringList current;
    bool failed = false;
    // Closes the statement gathered so far: one marked as failed is dropped, a final semicolon is
    // cut off, and text beginning with a comment is not kept.
    const auto flush = [&] {
        if (!current.isEmpty() && !failed) {
            QString sql = current.join(u'\n');
            if (sql.endsWith(u';'))
                sql.chop(1);
            if (!sql.startsWith(QStringLiteral("-- ")))
                statements << sql;
        }
        current.clear();
        failed = false;
    };
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (header.match(line).hasMatch()) {
            flush();
            continue;
        }
        if (line.startsWith(QStringLiteral("-- error:")))
            failed = true;
        else if (!line.isEmpty() || !current.isEmpty())
            current << line;
    }
    // A file ending in a newline splits into a last empty line, which would otherwise hide the
    // closing semicolon from flush.
    while (!current.isEmpty() && current.last().isEmpty())
        current.removeLast();
    // No header follows the last statement, so it has to be closed here.
    flush();
    return statements;
}

namespace {
// Each order clause keeps company and date ahead of its own column, so choosing a column sorts the
// rows within a day, not across the whole listing.
QList<GridColumn> tripSheetColumns() {
    const auto c = [](const char* field, const QString& title, int width, const char* order) {
        return GridColumn{QString::fromLatin1(field), title, width, Qt::AlignHCenter, QString::fromLatin1(order)};
    };
    return {c("T_TUR", QStringLiteral("TUR"), 38, " ORDER BY T_EMP,T_DAT,T_TUR"),
            c("T_NUM", QStringLiteral("Nº GUIA"), 68, " ORDER BY T_EMP,T_DAT,T_NUM"),
            c("T_LIN", QStringLiteral("LINHA"), 48, " ORDER BY T_EMP,T_DAT,T_LIN"),
            c("T_CAR", QStringLiteral("VEÍCULO"), 66, " ORDER BY T_EMP,T_DAT,T_CAR"),
            c("T_MOT", QStringLiteral("MOTORISTA"), 78, " ORDER BY T_EMP,T_DAT,T_MOT"),
            c("T_COB", QStringLiteral("COBRADOR"), 76, " ORDER BY T_EMP,T_DAT,T_COB"),
            c("T_PAS", QStringLiteral("PASSAGEIROS"), 93, " ORDER BY T_EMP,T_DAT,T_PAS"),
            c("T_VIA", QStringLiteral("VIAGENS"), 63, " ORDER BY T_EMP,T_DAT,T_VIA")};
}
} // namespace

TripSheetListing::TripSheetListing(QWidget* owner, QString company, QDate from, QDate to)
    : TDetailWindow(owner, tripSheetColumns(), 2), m_company(std::move(company)), m_from(from), m_to(to) {
    setObjectName(QStringLiteral("TripSheetListing"));
}

// Both dates are inclusive, and an empty company leaves out the company condition.
QString TripSheetListing::statement(const QString& company, QDate from, QDate to) {
    return QStringLiteral("Select * from RECTROCA NOHOLDLOCK WHERE ") +
           (company.isEmpty() ? QString()
                              : QStringLiteral("T_EMP=") + Generic::quoted(company) + QStringLiteral(" AND ")) +
           QStringLiteral("T_DAT>=") + Generic::sqlDate(from) + QStringLiteral(" AND T_DAT<=") + Generic::sqlDate(to);
}

QString TripSheetListing::caption() const {
    return QStringLiteral("Guias de ") + displayDate(m_from) + QStringLiteral(" a ") + displayDate(m_to);
}

QStringList TripSheetListing::baseStatement() const {
    return {statement(m_company, m_from, m_to)};
}

// Finds the last day to list so that the range holds at least the wanted number of rows. For
// 100000 rows it skips 99999 in date order and takes the day of the next; that day is listed
// whole, so the count may come out higher. If the benchmark company has too few rows, the search
// is repeated over all companies, and a default range is returned if that fails too.
ListingRange listingOf(Connection& db, QDate from, int rows) {
    for (const QString& company : {kCompany, QString()}) {
        Query query(&db);
        query.SQL().Add(QStringLiteral("Select T_DAT from RECTROCA WHERE ") +
                        (company.isEmpty()
                             ? QString()
                             : QStringLiteral("T_EMP=") + Generic::quoted(company) + QStringLiteral(" AND ")) +
                        QStringLiteral("T_DAT>=") + Generic::sqlDate(from) +
                        QStringLiteral(" ORDER BY T_DAT LIMIT 1 OFFSET ") + QString::number(rows - 1));
        query.Open();
        const QDate day = query.Fields(0).asDate();
        query.Close();
        if (day.isValid())
            return {company, from, day};
    }
    return {};
}

// Returns the number of rows loaded, or -1 if the model still had more to fetch.
int openAndScrollToEnd(TripSheetListing* listing) {
    listing->show(); // its activation lists the rows
    QCoreApplication::processEvents();
    QTableView* grid = listing->grid();
    GridModel* model = listing->gridModel();
    // Counts rounds in a row that brought no new rows; three of them end the loop, so a stalled
    // model can't keep it running forever.
    int unchanged = 0;
    while (model->canFetchMore({}) && unchanged < 3) {
        const int before = model->rowCount();
        grid->scrollToBottom();
        QCoreApplication::processEvents();
        unchanged = model->rowCount() == before ? unchanged + 1 : 0;
    }
    grid->scrollToBottom();
    grid->viewport()->repaint();
    return model->canFetchMore({}) ? -1 : model->rowCount();
}

// A high-water mark that never falls, so a later reading includes every earlier peak. Linux gives
// it in kilobytes.
long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The clock is shared by all processes of the machine, which lets a parent subtract its own
// reading from one its child printed.
qint64 monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<qint64>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Captures standard output only; standard error goes where the parent's goes. Entries of
// extraEnvironment must have the form NAME=value and replace inherited ones of the same name.
ProcessResult runProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
                         qint64* spawnedAtNs) {
    ProcessResult result;
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e)
        environment.emplace_back(*e);
    for (const std::string& e : extraEnvironment) {
        // The key keeps its equals sign, so GI_PASSWORD= can't match a longer name that merely
        // starts the same way.
        const std::string key = e.substr(0, e.find('=') + 1);
        std::erase_if(environment, [&](const std::string& old) { return old.rfind(key, 0) == 0; });
        environment.push_back(e);
    }
    // These arrays point into the strings of argv and environment, so neither may change until the
    // process has been spawned.
    std::vector<char*> args, env;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : environment)
        env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    const qint64 start = monotonicNs();
    if (spawnedAtNs != nullptr)
        *spawnedAtNs = start;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end, or the read loop would never see the end of the output.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return result;
    }
    char buffer[4096];
    ssize_t n = 0;
    // Output is drained before waiting, because a child that fills the pipe would block and never
    // exit. The loop ends once every holder of the write end has closed it.
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage would mix in the other children
    // already waited for.
    wait4(pid, &status, 0, &usage);
    result.wallMs = static_cast<double>(monotonicNs() - start) / 1e6;
    // A child ended by a signal reports 128 plus its number, so signal 9 gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.peakRssKb = usage.ru_maxrss;
    return result;
}

// Without a valid, non-negative GI_BENCH_RTT_US the original path is returned and no relay starts.
// Zero still goes through the relay, with no delay added.
QString relayedConfiguration() {
    const QString ini = iniPath();
    bool ok = false;
    const int rttUs = qEnvironmentVariable("GI_BENCH_RTT_US").toInt(&ok);
    if (!ok || rttUs < 0)
        return ini;
    QFile in(ini);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return ini;
    QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    QString host = QStringLiteral("127.0.0.1");
    int port = 5432;
    for (const QString& line : lines) {
        if (line.startsWith(u"Host=", Qt::CaseInsensitive) && !line.mid(5).trimmed().isEmpty())
            host = line.mid(5).trimmed();
        if (line.startsWith(u"Porta=", Qt::CaseInsensitive) && line.mid(6).trimmed().toInt() > 0)
            port = line.mid(6).trimmed().toInt();
    }
    // Static, because the relay and the rewritten file must outlive this call: the program
    // connects through them later. Another call replaces the relay.
    static std::unique_ptr<DelayProxy> g_proxy;
    static QTemporaryDir g_dir;
    g_proxy = std::make_unique<DelayProxy>(host.toStdString(), port, std::chrono::microseconds(rttUs));
    for (QString& line : lines) {
        if (line.startsWith(u"Host=", Qt::CaseInsensitive))
            line = QStringLiteral("Host=127.0.0.1");
        // The relay's port is known only once it has been constructed, hence the second pass over
        // the lines.
        if (line.startsWith(u"Porta=", Qt::CaseInsensitive))
            line = QStringLiteral("Porta=%1").arg(g_proxy->port());
    }
    const QString relayed = g_dir.filePath(QStringLiteral("relayed.INI"));
    QFile out(relayed);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        out.write(lines.join(u'\n').toUtf8());
    std::cerr << "relay on 127.0.0.1:" << g_proxy->port() << " to " << host.toStdString() << ':' << port
              << ", added round trip " << rttUs << " us\n";
    return relayed;
}

} // namespace Bench
