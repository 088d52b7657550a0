#pragma once

// What the benchmarks against the database share: the program started on a benchmark database, the chart cases
// driven through the program's own windows, the statements a build sends (from the statement trace), a listing
// window of a fixed size, and child processes timed from outside.

#include "core/db/connection.h"
#include "framework/detail_window.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QDialog;
class TChartWindow;
class TPrincipal;

namespace Bench {

// The company every chart is built for: the only one whose passenger totals also read the control table.
inline const QString kCompany = QStringLiteral("001");
// The periods of the charts: 24 months and the 365 days of the last year of the benchmark data (which
// bench/run generates up to December 2025).
inline const QString kFirstMonth = QStringLiteral("01/2024");
inline const QString kLastMonth = QStringLiteral("12/2025");
inline const QDate kFirstDay(2025, 1, 1);
inline const QDate kLastDay(2025, 12, 31);

// One chart a user builds: which window, which period, which filter.
struct ChartCase {
    std::string name;        // short name used in the benchmark names
    QString windowClass;     // opened by class name, as the menu and the drill-downs do
    bool daily = false;      // 365 days, or 24 months
    QString section;         // passengers of one revenue section
    bool payingOnly = false; // paying passengers only
};
const std::vector<ChartCase>& chartCases();

// Environment of a benchmark run: the configuration file of the database, and the name the figures are filed
// under (for instance "sqlite-10" or "postgres-1").
QString iniPath();
std::string backendLabel();
// The configuration file to start on: iniPath(), or with GI_BENCH_RTT_US set, a copy that points at a relay to its
// server which adds that round trip to every exchange (the relay lives as long as the process).
QString relayedConfiguration();

// Starts the main window on a configuration file as the program does (FormCreate), with every message box and
// modal window answered. Returns nullptr (and says why on stderr) when start-up failed.
std::unique_ptr<TPrincipal> startProgram(const QString& ini);
// The benchmarks draw offscreen unless QT_QPA_PLATFORM says otherwise; called before the application is made.
void useOffscreenScreen();
// Reads the benchmark options of the command line, then starts the program on the benchmark database (GI_BENCH_INI,
// through the relay of GI_BENCH_RTT_US); nullptr with `failure` set to the exit code (2: no database named, 1:
// start-up failed) and the reason on stderr.
std::unique_ptr<TPrincipal> startOnBenchmarkDatabase(int* argc, char** argv, int& failure);
// Messages shown since the program started or since the last call; empty when none.
QStringList takeMessages();

// Opens the window of a case for the company, with the period and filter typed and left as a user leaves them.
// The window is shown (its activation runs) and "&Montar Gráfico" is enabled.
std::unique_ptr<TChartWindow> openChart(const ChartCase& c, TPrincipal* principal);
// Clicks "&Montar Gráfico" and paints the chart once: what a user waits for. The painting's share is added to
// `paintNs` when given.
void buildChart(TChartWindow* window, qint64* paintNs = nullptr);
// The values of the value points (between the two goal points) of the bar series.
QList<double> chartValues(TChartWindow* window);

// Runs statements as a program with no layer of its own would: a query per statement, every field of every row
// read once. False, with the database's message in `error` when given, at the first that fails.
bool runStatements(const QSqlDatabase& db, const QStringList& statements, QString* error = nullptr);

// The rows of one statement, every field as read; nullopt with the database's message and the statement in `error`
// when it fails, and its columns in `record` when given.
using Rows = QList<QList<QVariant>>;
std::optional<Rows> rowsOf(const QSqlDatabase& db, const QString& sql, QString* error, QSqlRecord* record = nullptr);

// Runs `work` with the statement trace written to a file, and returns the statements sent, in order.
QStringList captureStatements(const std::function<void()>& work);
// The statements of a trace file written by SqlTrace.
QStringList readTrace(const QString& path);

// A listing of the trip sheets of a company (or of every company, when empty) between two dates in the detail grid
// base, with the trip-sheet columns and their order clauses; it lists by line on opening, as the passengers detail
// does.
class TripSheetListing : public TDetailWindow {
    Q_OBJECT
public:
    TripSheetListing(QWidget* owner, QString company, QDate from, QDate to);
    static QString statement(const QString& company, QDate from, QDate to);

protected:
    QString caption() const override;
    QStringList baseStatement() const override;

private:
    QString m_company;
    QDate m_from, m_to;
};
// A listing of at least `rows` trip sheets from `from` on: of the benchmark company when it has that many, else of
// every company. Invalid dates when the database has fewer.
struct ListingRange {
    QString company;
    QDate from, to;
};
ListingRange listingOf(gi::Connection& db, QDate from, int rows);
// Opens the listing, shows it, scrolls it to its last row as a user drags the scroll bar down, and paints it.
// Returns the number of rows listed.
int openAndScrollToEnd(TripSheetListing* listing);

// Peak resident memory of this process, in kB.
long peakRssKb();
// Monotonic clock in nanoseconds (shared by parent and child processes).
qint64 monotonicNs();

// A child process run to its end.
struct ProcessResult {
    int exitCode = -1;
    double wallMs = 0;  // from just before the spawn to its end
    long peakRssKb = 0; // its peak resident memory
    std::string output; // what it wrote to its standard output
};
ProcessResult runProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
                         qint64* spawnedAtNs = nullptr);

} // namespace Bench
