// Every indicator window of the menu, and the daily windows they open, built over its largest sensible period: 24
// months, the 365 days of the last year, the position today. Each window is built as a user builds it ("&Montar
// Gráfico" clicked, the chart painted), with its statements gathered and sent together and, for comparison, one by
// one. The counters say how many statements a build reads and how many round trips it takes (batches and
// statements run on their own). Each window is also measured against one statement that computes the same numbers
// (GroupByReference, made from the statements of its build and checked against their answers first).
//
// The database is the one the configuration file GI_BENCH_INI names, through the relay of GI_BENCH_RTT_US (see
// bench_support.h); GI_BENCH_REPETITIONS sets how many times each figure is measured (default 3).
#include "app/u_principal.h"
#include "bench_support.h"
#include "core/Generic.h"
#include "core/db/sql_trace.h"
#include "framework/chart_window.h"
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "group_by_reference.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <iostream>

using namespace gi;

namespace {

std::unique_ptr<TPrincipal> g_principal;

// A window and what a user sets in it: "field=text" typed and left, "name" a button clicked, "list#index" an entry
// chosen.
struct WindowCase {
    QString windowClass;
    QStringList inputs;
};

std::vector<WindowCase> windowCases() {
    const QString firstDay = Bench::kFirstDay.toString(QStringLiteral("dd/MM/yyyy"));
    const QString lastDay = Bench::kLastDay.toString(QStringLiteral("dd/MM/yyyy"));
    const QStringList months{QStringLiteral("d1=") + Bench::kFirstMonth, QStringLiteral("d2=") + Bench::kLastMonth};
    const QStringList days{QStringLiteral("Per1=") + firstDay, QStringLiteral("Per2=") + lastDay};
    const QStringList dayFields{QStringLiteral("d1=") + firstDay, QStringLiteral("d2=") + lastDay};
    std::vector<WindowCase> cases;
    for (const char* w :
         {"TOpe_g2_PassTransp", "TOpe_g2_ViagRealiz", "TOpe_g_AcidTran", "TOpe_g_OcorrDiscipl", "TOpe_g_AvarVeic",
          "TOpe_g_MultTrans", "TOpe_g_ViagSupr", "TRec_g2_Faturamento", "TRec_g2_VtReceita", "TFin_g2_PgtoEfetuado",
          "TFro_g2_MedKmSemFalha", "TFro_g2_KmPorLt", "TFro_g2_ServExecutados", "TFro_g2_OcorrTacog",
          "TFro_g2_OcorrPane", "TPen_g_ReforConsert", "TPne_g_CompraPneus", "TEst_g_ComprXConsum", "TFlp_g_Dobras"})
        cases.push_back({QString::fromLatin1(w), months});
    cases.push_back({QStringLiteral("TFlp_g_PagtoPessoal"), months + QStringList{QStringLiteral("verbas#1")}});
    for (const char* w : {"TOpe_g_PassTransp", "TOpe_g_ViagRealiz", "TRec_g_Faturamento", "TRec_g_VtReceita",
                          "TFin_g_PgtoEfetuado", "TFro_g_KmPorLt", "TFro_g_MedKmSemFalha", "TFro_g_ServExecutados",
                          "TFro_g_OcorrTacog", "TFro_g_OcorrPane", "TEst2_g_ComprXConsum", "TPen_g_MediaKmMarca"})
        cases.push_back({QString::fromLatin1(w), days});
    cases.push_back({QStringLiteral("TFin_g_PgtoConta"), days + QStringList{QStringLiteral("despesa")}});
    cases.push_back({QStringLiteral("TOpe_g_EstatOperac"), dayFields});
    cases.push_back({QStringLiteral("TOpe_g_EstatOperac"), dayFields + QStringList{QStringLiteral("pagantes")}});
    cases.push_back({QStringLiteral("TEst_g_ConsumoVeic"), dayFields});
    cases.push_back({QStringLiteral("TCtb_g_ResultPeriodo"), {QStringLiteral("d1=") + Bench::kLastMonth}});
    // one year's balances
    cases.push_back({QStringLiteral("TCtb_g_Comparativo"),
                     {QStringLiteral("d1=01/") + Bench::kLastMonth.right(4), QStringLiteral("d2=") + Bench::kLastMonth,
                      QStringLiteral("nat1"), QStringLiteral("nat2"), QStringLiteral("nat3"), QStringLiteral("nat4")}});
    for (const char* w : {"TFro_g_ResumFrota", "TPen_g_PosiCadas", "TEst_g_PosiAtuEstq"})
        cases.push_back({QString::fromLatin1(w), {}});
    return cases;
}

std::string caseName(const WindowCase& c) {
    std::string name = c.windowClass.toStdString();
    if (c.inputs.contains(QStringLiteral("pagantes")))
        name += "-pagantes";
    return name;
}

// The window of a case, open and shown, with its inputs set.
std::unique_ptr<TChartWindow> openWindow(const WindowCase& c) {
    Generic::companyCode = Bench::kCompany;
    std::unique_ptr<QDialog> dialog(WindowRegistry::create(c.windowClass, g_principal.get()));
    auto* chart = qobject_cast<TChartWindow*>(dialog.get());
    if (chart == nullptr)
        return nullptr;
    std::unique_ptr<TChartWindow> window(chart);
    dialog.release();
    window->show();
    QCoreApplication::processEvents();
    for (const QString& input : c.inputs) {
        if (input.contains(u'=')) {
            auto* field = window->findChild<TEntryField*>(input.section(u'=', 0, 0));
            if (field == nullptr)
                return nullptr;
            field->setFieldText(input.section(u'=', 1));
            field->leave();
        } else if (input.contains(u'#')) {
            auto* list = window->findChild<QComboBox*>(input.section(u'#', 0, 0));
            if (list == nullptr)
                return nullptr;
            const int index = input.section(u'#', 1).toInt();
            list->setCurrentIndex(index);
            emit list->activated(index);
        } else if (auto* button = window->findChild<QAbstractButton*>(input)) {
            button->click();
        } else {
            return nullptr;
        }
    }
    if (auto* days = window->findChild<QComboBox*>(QStringLiteral("Dias")))
        days->setCurrentIndex(0); // every day
    return window;
}

// A build's statements and round trips, read from its statement trace.
struct Traffic {
    int statements = 0; // answered, on their own or in a batch
    int roundTrips = 0; // batches, and statements run on their own
    QStringList sent;   // the statements run on their own, in order
};

Traffic traffic(TChartWindow* window) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trace.sql"));
    SqlTrace::setFile(path);
    Bench::buildChart(window);
    SqlTrace::setFile(QString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString trace = QString::fromUtf8(file.readAll());
    static const QRegularExpression alone(QStringLiteral("^-- [0-9.]+ ms, -?[0-9]+ rows$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression batched(QStringLiteral("^-- batch [0-9]+/[0-9]+[^:]*: [0-9.]+ ms, -?[0-9]+ rows$"),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression batch(QStringLiteral("^-- batch of "), QRegularExpression::MultilineOption);
    Traffic t;
    const auto count = [&](const QRegularExpression& re) {
        int n = 0;
        for (auto it = re.globalMatch(trace); it.hasNext(); it.next())
            ++n;
        return n;
    };
    const int live = count(alone);
    t.statements = live + count(batched);
    t.roundTrips = live + count(batch);
    t.sent = Bench::readTrace(path);
    return t;
}

void setBatching(bool on) {
    Connection& db = g_principal->db();
    ConnectionSettings s = db.settings();
    s.batchStatements = on;
    db.setSettings(s);
}

struct PreparedWindow {
    WindowCase windowCase;
    std::unique_ptr<TChartWindow> window;
    Traffic batched, oneByOne;
    QString error;
    bool prepared = false;
    std::unique_ptr<Bench::GroupByReference> reference; // made and checked before its first figure
    QString referenceError;
};

void prepare(PreparedWindow* p) {
    if (p->prepared)
        return;
    p->prepared = true;
    p->window = openWindow(p->windowCase);
    if (!p->window || !p->window->montarButton()->isEnabled()) {
        p->error = QStringLiteral("%1 did not open ready to build").arg(p->windowCase.windowClass);
        return;
    }
    Bench::buildChart(p->window.get()); // warms the caches the measured builds find warm too
    p->batched = traffic(p->window.get());
    setBatching(false);
    p->oneByOne = traffic(p->window.get());
    setBatching(true);
    const QStringList messages = Bench::takeMessages();
    if (!messages.isEmpty())
        p->error = messages.join(u"; ");
}

void run(benchmark::State& state, PreparedWindow* p, bool batching) {
    prepare(p);
    if (!p->error.isEmpty()) {
        state.SkipWithError(p->error.toUtf8().constData());
        return;
    }
    setBatching(batching);
    for (auto _ : state)
        Bench::buildChart(p->window.get());
    setBatching(true);
    if (!Bench::takeMessages().isEmpty())
        state.SkipWithError("a message box was shown during the build");
    const Traffic& t = batching ? p->batched : p->oneByOne;
    state.counters["statements"] = t.statements;
    state.counters["round_trips"] = t.roundTrips;
}

// The one statement computing the numbers of the build, checked against the answers of the build's statements.
void runReference(benchmark::State& state, PreparedWindow* p) {
    prepare(p);
    const QSqlDatabase db = g_principal->db().database();
    if (p->error.isEmpty() && !p->reference) {
        p->reference = std::make_unique<Bench::GroupByReference>(p->oneByOne.sent);
        p->referenceError = p->reference->check(db);
        if (!p->referenceError.isEmpty())
            std::cerr << caseName(p->windowCase) << ": " << p->referenceError.toStdString() << '\n';
    }
    const QString& error = p->error.isEmpty() ? p->referenceError : p->error;
    if (!error.isEmpty()) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    const QStringList statement{p->reference->statement()};
    for (auto _ : state)
        if (!Bench::runStatements(db, statement))
            state.SkipWithError("the reference statement failed");
    state.counters["statements"] = p->reference->statementsCovered();
}

} // namespace

int main(int argc, char** argv) {
    Bench::useOffscreenScreen();
    QApplication app(argc, argv);
    int failure = 0;
    g_principal = Bench::startOnBenchmarkDatabase(&argc, argv, failure);
    if (!g_principal)
        return failure;
    bool ok = false;
    const int reps = qEnvironmentVariable("GI_BENCH_REPETITIONS").toInt(&ok);
    std::vector<std::unique_ptr<PreparedWindow>> windows;
    for (const WindowCase& c : windowCases()) {
        windows.push_back(std::make_unique<PreparedWindow>());
        windows.back()->windowCase = c;
        PreparedWindow* p = windows.back().get();
        const auto add = [&](const char* kind, auto&& body) {
            const std::string name = std::string(kind) + "/" + Bench::backendLabel() + "/" + caseName(c);
            benchmark::RegisterBenchmark(name.c_str(), body)
                ->Iterations(1)
                ->Repetitions(ok && reps > 0 ? reps : 3)
                ->ReportAggregatesOnly(true)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        };
        add("Window", [p](benchmark::State& state) { run(state, p, true); });
        add("OneByOne", [p](benchmark::State& state) { run(state, p, false); });
        add("GroupBy", [p](benchmark::State& state) { runReference(state, p); });
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    windows.clear();
    g_principal.reset();
    return 0;
}
