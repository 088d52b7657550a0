#include "demo_data.h"
#include "indicator_checks.h"

#include "core/db/connection.h"
#include "core/db/sql_script.h"
#include "core/db/statement_batch.h"
#include "framework/monthly_chart_window.h"
#include "framework/session.h"
#include "indicators/operational/u_Ope_g2_PassTransp.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QToolButton>

#include <QSqlError>
#include <QSqlQuery>

using namespace gi;

using namespace IndicatorChecks;

namespace {

// A monthly chart that counts the goal rows for each month. When it fails, its third month reads a table that does
// not exist: that statement fails on the server in the middle of the batch.
class GoalCountChart : public TMonthlyChartWindow {
public:
    GoalCountChart(QWidget* owner, bool fails)
        : TMonthlyChartWindow(owner, {.goalKey = QStringLiteral("OPE_01_M")}), m_fails(fails) {}

protected:
    QStringList titleLines() const override { return {QStringLiteral("Falha")}; }
    double entryValue(const QString& entry) override {
        const bool fails = m_fails && entry == Session::current()->meses()->item(2)->text();
        m_query1.Close();
        m_query1.SQL().Clear();
        m_query1.SQL().Add(QStringLiteral("Select COUNT(*) FROM ") +
                           (fails ? QStringLiteral("TABELA_INEXISTENTE") : QStringLiteral("METAS")) +
                           QStringLiteral(" WHERE M_TIP <> ") + Generic::quoted(entry));
        m_query1.Open();
        return static_cast<double>(m_query1.Fields(0).AsInteger());
    }

private:
    const bool m_fails;
};

// The statements of a trace, in the order sent, without durations and batch marks.
QStringList statementsOf(const QString& trace) {
    QStringList out;
    for (const QString& chunk : trace.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
        QStringList lines = chunk.split(u'\n');
        lines.removeIf([](const QString& l) { return l.startsWith(u"--"); });
        const QString sql = lines.join(u'\n').trimmed();
        if (!sql.isEmpty())
            out << sql;
    }
    return out;
}

// Chooses entry `index` of a list as a user does.
void choose(QWidget* w, const QString& list, int index) {
    auto* box = child<QComboBox>(w, list);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

struct Built {
    QStringList labels, titles;
    QList<double> values;
    QList<std::uint32_t> colours; // of every series but the pie
    QStringList points;           // every series' points, then the goal line
    QStringList statements, messages;
    QStringList batchMarks; // how each batch went, from the trace
    int unanswered = 0;     // statements of the batches that got no result from them
    qsizetype pooled = 0;   // statements answered by the extra Firebird connections
    int prepared = 0;       // statements answered through prepared templates
};

// The prepared templates the program's connection holds.
int preparedTemplatesLeft() {
    QSqlQuery q(Session::current()->db().database());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE name LIKE 'gi%'")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

} // namespace

// Charts built with their statements gathered and sent together against the same charts built one statement at a
// time, on demo data.
class TestBatchedBuilds : public IndicatorSuite {
    Q_OBJECT
    void setBatching(bool on) {
        Connection& db = Session::current()->db();
        ConnectionSettings s = db.settings();
        s.batchStatements = on;
        db.setSettings(s);
    }
    // Logs the program's connection in again when it has another number of extra Firebird connections.
    void usePool(int size) {
        Connection& db = Session::current()->db();
        if (db.settings().poolSize == size)
            return;
        ConnectionSettings s = db.settings();
        s.poolSize = size;
        db.setSettings(s);
        db.connect();
    }
    // The goal-count chart for company 001, shown, with January to June 2024 typed; the default pool on Firebird.
    std::unique_ptr<GoalCountChart> goalCountChart(bool fails) {
        usePool(ConnectionSettings::kDefaultPoolSize);
        Generic::companyCode = QStringLiteral("001");
        auto w = std::make_unique<GoalCountChart>(m_principal.get(), fails);
        if (!showActive(w.get()))
            return nullptr;
        type(w.get(), QStringLiteral("d1"), QStringLiteral("01/2024"));
        type(w.get(), QStringLiteral("d2"), QStringLiteral("06/2024"));
        return w;
    }
    static bool pools(int size) { return size > 0 && TestDatabase::backendFromEnvironment() == Backend::Firebird; }
    Built build(TChartWindow* w, bool batching) {
        setBatching(batching);
        MessageRecorder messages;
        Built b;
        const QString trace = traced([&] { QTest::mouseClick(w->montarButton(), Qt::LeftButton); });
        b.statements = statementsOf(trace);
        static const QRegularExpression mark(QStringLiteral("^-- batch of \\d+ statements, (.*)$"),
                                             QRegularExpression::MultilineOption);
        for (auto it = mark.globalMatch(trace); it.hasNext();)
            b.batchMarks << it.next().captured(1);
        static const QRegularExpression end(
            QStringLiteral("^-- end of batch: (\\d+) of (\\d+) answered, [^,]* ms(?:, (\\d+) through)?"),
            QRegularExpression::MultilineOption);
        for (auto it = end.globalMatch(trace); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            b.unanswered += m.captured(2).toInt() - m.captured(1).toInt();
            b.prepared += m.captured(3).toInt();
        }
        b.pooled = trace.count(QStringLiteral(" (pool "));
        b.labels = labels(w);
        b.values = values(w);
        // every point of every series, and the goal line
        const Chart& chart = w->chartView()->chart();
        for (int i = 0; i < chart.seriesCount(); ++i) {
            const Series& series = chart.series(i);
            for (int p = 0; p < series.Count(); ++p) {
                b.points << QStringLiteral("%1 %2 %3").arg(i).arg(series.XLabel(p)).arg(series.YValue(p), 0, 'f', 4);
                if (series.kind() != SeriesKind::Pie) // the pie's are random
                    b.colours << series.ValueColor(p);
            }
        }
        for (const std::optional<double>& goal : chart.goalLine())
            b.points << (goal ? QString::number(*goal, 'f', 4) : QStringLiteral("-"));
        b.titles = titles(w);
        b.messages = messages.texts();
        return b;
    }

private slots:
    void initTestCase() {
        registerIndicatorWindows();
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        generateSmallDemo(*m_db->connect(), 5);
        m_principal = startPrincipal(*m_db, m_dir.path());
        QVERIFY(Session::current()->db().isConnected());
    }
    void cleanup() { setBatching(true); }

    // Starting the program and logging in sends no session statement to the server: the language and date-format
    // statements are Oracle's, and each left an error in the server's log at every start.
    void startAndLoginSendNoSessionStatements() {
        std::unique_ptr<TPrincipal> principal;
        const QString trace = traced([&] {
            principal = startPrincipal(*m_db, m_dir.path());
            QVERIFY(showActive(principal.get()));
            auto* usu = child<QLineEdit>(principal.get(), QStringLiteral("usu"));
            usu->setFocus();
            QTest::keyClicks(usu, QString::fromLatin1(kDemoUser));
            QTest::keyClick(usu, Qt::Key_Return);
            QTest::keyClicks(child<QLineEdit>(principal.get(), QStringLiteral("sen")),
                             QString::fromLatin1(kDemoPassword));
            QTest::mouseClick(child<QPushButton>(principal.get(), QStringLiteral("Seguir")), Qt::LeftButton);
        });
        QVERIFY(child<QToolButton>(principal.get(), QStringLiteral("menu1"))->isEnabled()); // logged in
        const QStringList statements = statementsOf(trace);
        QVERIFY2(statements.filter(QStringLiteral("USUARIOS"), Qt::CaseInsensitive).size() > 0, qPrintable(trace));
        QCOMPARE(statements.filter(QRegularExpression(QStringLiteral("\\bSESSION\\b|NLS_"),
                                                      QRegularExpression::CaseInsensitiveOption)),
                 QStringList());
        principal.reset();
        m_principal = startPrincipal(*m_db, m_dir.path()); // the session of the other tests
    }

    void sameChartSameStatements_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed"); // field=text, typed and left in order
        QTest::addColumn<int>("pool");
        const QStringList months{QStringLiteral("d1=01/2024"), QStringLiteral("d2=06/2024")};
        const QStringList days{QStringLiteral("Per1=01/03/2024"), QStringLiteral("Per2=31/03/2024")};
        const int pool = ConnectionSettings::kDefaultPoolSize;
        for (const char* w :
             {"TOpe_g2_PassTransp", "TOpe_g2_ViagRealiz", "TOpe_g_ViagSupr", "TOpe_g_AcidTran", "TOpe_g_OcorrDiscipl",
              "TOpe_g_AvarVeic", "TOpe_g_MultTrans", "TRec_g2_Faturamento", "TRec_g2_VtReceita", "TFin_g2_PgtoEfetuado",
              "TFro_g2_KmPorLt", "TFro_g2_MedKmSemFalha", "TFro_g2_ServExecutados", "TFro_g2_OcorrTacog",
              "TFro_g2_OcorrPane", "TPne_g_CompraPneus"})
            QTest::newRow(w) << QString::fromLatin1(w) << months << pool;
        for (const char* w : {"TOpe_g_PassTransp", "TOpe_g_ViagRealiz", "TRec_g_Faturamento", "TRec_g_VtReceita",
                              "TFin_g_PgtoEfetuado", "TFro_g_KmPorLt", "TFro_g_MedKmSemFalha", "TFro_g_ServExecutados",
                              "TFro_g_OcorrTacog", "TFro_g_OcorrPane"})
            QTest::newRow(w) << QString::fromLatin1(w) << days << pool;
        QTest::newRow("TFro_g_ResumFrota") << QStringLiteral("TFro_g_ResumFrota") << QStringList() << pool; // years
        // the windows that build in a way of their own; a name alone is a button clicked, name#index an entry chosen
        const QStringList dates{QStringLiteral("Per1=01/01/2024"), QStringLiteral("Per2=30/06/2024")};
        const QStringList statisticsDays{QStringLiteral("d1=04/03/2024"), QStringLiteral("d2=31/03/2024")};
        for (const char* w : {"TPen_g_ReforConsert", "TFlp_g_Dobras", "TEst_g_ComprXConsum"})
            QTest::newRow(w) << QString::fromLatin1(w) << months << pool;
        QTest::newRow("TFlp_g_PagtoPessoal")
            << QStringLiteral("TFlp_g_PagtoPessoal") << months + QStringList{QStringLiteral("verbas#1")} << pool;
        QTest::newRow("TFin_g_PgtoConta")
            << QStringLiteral("TFin_g_PgtoConta") << dates + QStringList{QStringLiteral("despesa")} << pool;
        for (const char* w : {"TPen_g_MediaKmMarca", "TEst2_g_ComprXConsum"})
            QTest::newRow(w) << QString::fromLatin1(w) << dates << pool;
        for (const char* w : {"TPen_g_PosiCadas", "TEst_g_PosiAtuEstq"}) // the position today
            QTest::newRow(w) << QString::fromLatin1(w) << QStringList() << pool;
        QTest::newRow("TOpe_g_EstatOperac") << QStringLiteral("TOpe_g_EstatOperac") << statisticsDays << pool;
        QTest::newRow("TOpe_g_EstatOperac paying only")
            << QStringLiteral("TOpe_g_EstatOperac") << statisticsDays + QStringList{QStringLiteral("pagantes")} << pool;
        QTest::newRow("TCtb_g_ResultPeriodo")
            << QStringLiteral("TCtb_g_ResultPeriodo") << QStringList{QStringLiteral("d1=06/2024")} << pool;
        QTest::newRow("TCtb_g_Comparativo")
            << QStringLiteral("TCtb_g_Comparativo")
            << months + QStringList{QStringLiteral("nat1"), QStringLiteral("nat2"), QStringLiteral("nat3")} << pool;
        QTest::newRow("TEst_g_ConsumoVeic")
            << QStringLiteral("TEst_g_ConsumoVeic")
            << QStringList{QStringLiteral("d1=01/03/2024"), QStringLiteral("d2=31/03/2024")} << pool;
        // without extra connections Firebird reads the batch one statement after another
        QTest::newRow("TOpe_g2_PassTransp without a pool") << QStringLiteral("TOpe_g2_PassTransp") << months << 0;
        QTest::newRow("TOpe_g_PassTransp without a pool") << QStringLiteral("TOpe_g_PassTransp") << days << 0;
    }
    void sameChartSameStatements() {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(int, pool);
        if (pool == 0 && TestDatabase::backendFromEnvironment() != Backend::Firebird)
            QSKIP("extra connections serve Firebird only");
        usePool(pool);
        Generic::companyCode = QStringLiteral("001");
        std::unique_ptr<QDialog> owned(WindowRegistry::create(window, m_principal.get()));
        auto* w = qobject_cast<TChartWindow*>(owned.get());
        QVERIFY(w);
        QVERIFY(showActive(w));
        for (const QString& field : typed) {
            if (field.contains(u'='))
                type(w, field.section(u'=', 0, 0), field.section(u'=', 1));
            else if (field.contains(u'#')) // a list and the index chosen
                choose(w, field.section(u'#', 0, 0), field.section(u'#', 1).toInt());
            else
                QTest::mouseClick(child<QAbstractButton>(w, field), Qt::LeftButton, {}, QPoint(6, 6));
        }
        if (auto* days = w->findChild<QComboBox*>(QStringLiteral("Dias")))
            days->setCurrentIndex(0); // every day
        QVERIFY(w->montarButton()->isEnabled());

        const Built plain = build(w, false);
        const Built batched = build(w, true);
        QVERIFY(!plain.statements.isEmpty());
        QVERIFY(!plain.points.isEmpty());
        QCOMPARE(plain.batchMarks, QStringList());
        // a batch per round of statements that the rows of the round before decide, however many the entries
        QCOMPARE(batched.batchMarks.isEmpty(), m_db->backend() == Backend::Sqlite);
        QVERIFY(batched.batchMarks.size() <= BatchScope::kRounds);
        if (m_db->backend() == Backend::PostgreSql) { // pipelined, the statements of one shape prepared
            for (const QString& mark : batched.batchMarks)
                QCOMPARE(mark, QStringLiteral("pipelined"));
            QCOMPARE(preparedTemplatesLeft(), 0);
        }
        QCOMPARE(plain.prepared, 0);
        // the entries' statements run through prepared templates of their shape
        if (m_db->backend() != Backend::Sqlite && plain.statements.size() > 12)
            QVERIFY(batched.prepared > 0);
        QCOMPARE(batched.unanswered, 0);
        QCOMPARE(batched.messages, plain.messages);
        QCOMPARE(batched.labels, plain.labels);
        QCOMPARE(batched.titles, plain.titles);
        QCOMPARE(batched.values, plain.values);
        QCOMPARE(batched.points, plain.points);
        if (window != u"TFlp_g_PagtoPessoal" && window != u"TFin_g_PgtoConta") // these colour their bars at random
            QCOMPARE(batched.colours, plain.colours);
        QCOMPARE(plain.pooled, 0);
        QCOMPARE(batched.pooled > 0, !batched.batchMarks.isEmpty() && pools(pool));
        if (m_db->backend() == Backend::Sqlite) {
            QCOMPARE(batched.statements, plain.statements);
            return;
        }
        // each statement sent once, however often the build reads it
        QStringList sent = batched.statements, expected = plain.statements;
        expected.removeDuplicates();
        sent.sort();
        expected.sort();
        QCOMPARE(sent, expected);
    }

    // A statement failing on the server in the middle of a batch: the message and the points before it are those
    // of a build without batching, and the connection serves the next build.
    void failureInsideBatch() {
        const std::unique_ptr<GoalCountChart> w = goalCountChart(true);
        QVERIFY(w);
        const Built plain = build(w.get(), false);
        const Built batched = build(w.get(), true);
        QCOMPARE(plain.messages.size(), 1);
        QCOMPARE(batched.messages, plain.messages);
        QCOMPARE(batched.labels, plain.labels);
        QCOMPARE(batched.values, plain.values);
        QCOMPARE(batched.statements.last(), plain.statements.last());
        if (m_db->backend() == Backend::PostgreSql) {
            QCOMPARE(batched.prepared, 2); // the months before the failing one
            QCOMPARE(preparedTemplatesLeft(), 0);
        }

        auto next = openWindow<TOpe_g2_PassTransp>();
        IndicatorChecks::build(next.get(), QStringLiteral("01/2024"), QStringLiteral("06/2024"));
        QCOMPARE(labels(next.get()).size(), 8);
    }

    // A statement read row by row before the build (as a forward-only query on PostgreSQL is) leaves nothing on
    // the connection that the pipeline would take for its first answer.
    void batchAfterAStatementReadRowByRow() {
        Generic::companyCode = QStringLiteral("001");
        auto w = openWindow<TOpe_g2_PassTransp>();
        type(w.get(), QStringLiteral("d1"), QStringLiteral("01/2024"));
        type(w.get(), QStringLiteral("d2"), QStringLiteral("06/2024"));
        const Built plain = build(w.get(), false);
        {
            QSqlQuery rows(Session::current()->db().database());
            rows.setForwardOnly(true);
            QVERIFY(rows.exec(QStringLiteral("SELECT M_TIP FROM METAS")));
            while (rows.next()) {
            }
        }
        const Built batched = build(w.get(), true);
        QCOMPARE(batched.unanswered, 0);
        QCOMPARE(batched.values, plain.values);
    }

    // A row committed between two batched builds: every month of the second counts it, whichever connection read
    // that month before.
    void committedRowsReachEveryShare() {
        const std::unique_ptr<GoalCountChart> w = goalCountChart(false);
        QVERIFY(w);
        const Built before = build(w.get(), true);
        // committed on the program's connection, which is another connection for the extra ones
        runSqlScript(
            Session::current()->db(),
            QStringLiteral("INSERT INTO METAS (M_EMP, M_TIP, M_ATUAL, M_FUTURA) VALUES ('999', 'OUTRA', 0, 0)"));
        const Built after = build(w.get(), true);
        const Built plain = build(w.get(), false);
        QCOMPARE(after.values, plain.values);
        QCOMPARE(after.values.size(), 6);
        for (qsizetype i = 0; i < 6; ++i)
            QCOMPARE(after.values[i], before.values[i] + 1);
        QCOMPARE(after.pooled > 0, pools(ConnectionSettings::kDefaultPoolSize));
    }

    void serverLost_data() {
        QTest::addColumn<bool>("onlyPool");
        QTest::newRow("extra connections") << true;
        QTest::newRow("program's connection") << false;
    }
    // Connections lost before a batched build. The extra Firebird connections alone: their shares run on the
    // program's connection, the chart is that of a build without batching, and the next build has them back. The
    // program's connection (on Firebird with the extra ones): a message saying so, no hang, and the next build
    // opens it again.
    void serverLost() {
        QFETCH(bool, onlyPool);
        const Backend backend = m_db->backend();
        if (backend == Backend::Sqlite || (onlyPool && backend != Backend::Firebird))
            QSKIP("ends server connections through the server's own means");
        usePool(ConnectionSettings::kDefaultPoolSize);
        Generic::companyCode = QStringLiteral("001");
        auto w = openWindow<TOpe_g2_PassTransp>();
        type(w.get(), QStringLiteral("d1"), QStringLiteral("01/2024"));
        type(w.get(), QStringLiteral("d2"), QStringLiteral("06/2024"));
        const Built plain = build(w.get(), false);
        Connection& db = Session::current()->db();
        auto other = m_db->connect();
        QSqlQuery kill(other->database());
        if (backend == Backend::PostgreSql) {
            QSqlQuery pid(db.database());
            QVERIFY(pid.exec(QStringLiteral("select pg_backend_pid()")) && pid.next());
            QVERIFY(kill.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid.value(0).toInt())));
        } else {
            // as SYSDBA: every other attachment to the database, or all but the program's own
            QString spared = QStringLiteral("CURRENT_CONNECTION");
            if (onlyPool) {
                QSqlQuery own(db.database());
                QVERIFY(own.exec(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")) && own.next());
                spared += QStringLiteral(", ") + own.value(0).toString();
            }
            QVERIFY2(kill.exec(
                         QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID NOT IN (%1)").arg(spared)),
                     qPrintable(kill.lastError().text()));
        }
        const Built lost = build(w.get(), true);
        if (onlyPool) {
            QCOMPARE(lost.messages, plain.messages);
            QCOMPARE(lost.labels, plain.labels);
            QCOMPARE(lost.values, plain.values);
            QCOMPARE(lost.pooled, 0);
            const Built again = build(w.get(), true);
            QVERIFY(again.pooled > 0);
            QCOMPARE(again.values, plain.values);
            return;
        }
        QCOMPARE(lost.messages.size(), 1);
        QVERIFY2(lost.messages.first().startsWith(QStringLiteral("A conexão com o Servidor de Dados foi perdida.")),
                 qPrintable(lost.messages.first()));
        const Built again = build(w.get(), true);
        QCOMPARE(again.messages, QStringList());
        QCOMPARE(labels(w.get()).size(), 8);
    }
};

QTEST_MAIN(TestBatchedBuilds)
#include "tst_batched_builds.moc"
