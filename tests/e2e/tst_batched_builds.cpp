#include "demo_data.h"
#include "indicator_checks.h"

#include "core/db/connection.h"
#include "framework/monthly_chart_window.h"
#include "framework/session.h"
#include "indicators/operational/u_Ope_g2_PassTransp.h"

#include <QListWidget>
#include <QRegularExpression>

#include <QSqlQuery>

using namespace IndicatorChecks;

namespace {

// A monthly chart whose third month reads a table that does not exist: its statement fails on the server in the
// middle of the batch.
class FailingMonthChart : public TMonthlyChartWindow {
public:
    using TMonthlyChartWindow::TMonthlyChartWindow;

protected:
    QString goalKey() const override { return QStringLiteral("OPE_01_M"); }
    ColourRule colourRule() const override { return ColourRule::Above; }
    QStringList titleLines() const override { return {QStringLiteral("Falha")}; }
    double entryValue(const QString& entry) override {
        const bool fails = entry == Session::current()->meses()->item(2)->text();
        m_query1.Close();
        m_query1.SQL().Clear();
        m_query1.SQL().Add(QStringLiteral("Select COUNT(*) FROM ") +
                           (fails ? QStringLiteral("TABELA_INEXISTENTE") : QStringLiteral("METAS")) +
                           QStringLiteral(" WHERE M_TIP <> ") + Generic::quoted(entry));
        m_query1.Open();
        return static_cast<double>(m_query1.Fields(0).AsInteger());
    }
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

struct Built {
    QStringList labels, titles;
    QList<double> values;
    QList<std::uint32_t> colours;
    QStringList statements, messages;
    QStringList batchMarks; // how each batch went, from the trace
    int unanswered = 0;     // statements of the batches that got no result from them
};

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
        static const QRegularExpression end(QStringLiteral("^-- end of batch: (\\d+) of (\\d+) answered"),
                                            QRegularExpression::MultilineOption);
        for (auto it = end.globalMatch(trace); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            b.unanswered += m.captured(2).toInt() - m.captured(1).toInt();
        }
        b.labels = labels(w);
        b.titles = titles(w);
        b.values = values(w);
        b.colours = colours(w);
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

    void sameChartSameStatements_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed"); // field=text, typed and left in order
        const QStringList months{QStringLiteral("d1=01/2024"), QStringLiteral("d2=06/2024")};
        const QStringList days{QStringLiteral("Per1=01/03/2024"), QStringLiteral("Per2=31/03/2024")};
        for (const char* w : {"TOpe_g2_PassTransp", "TOpe_g2_ViagRealiz", "TOpe_g_ViagSupr", "TOpe_g_AcidTran",
                              "TOpe_g_OcorrDiscipl", "TOpe_g_AvarVeic", "TOpe_g_MultTrans", "TRec_g2_Faturamento",
                              "TRec_g2_VtReceita", "TFin_g2_PgtoEfetuado", "TFro_g2_KmPorLt", "TFro_g2_MedKmSemFalha",
                              "TFro_g2_ServExecutados", "TFro_g2_OcorrTacog", "TFro_g2_OcorrPane",
                              "TPne_g_CompraPneus"})
            QTest::newRow(w) << QString::fromLatin1(w) << months;
        for (const char* w : {"TOpe_g_PassTransp", "TOpe_g_ViagRealiz", "TRec_g_Faturamento", "TRec_g_VtReceita",
                              "TFin_g_PgtoEfetuado", "TFro_g_KmPorLt", "TFro_g_MedKmSemFalha",
                              "TFro_g_ServExecutados", "TFro_g_OcorrTacog", "TFro_g_OcorrPane"})
            QTest::newRow(w) << QString::fromLatin1(w) << days;
        QTest::newRow("TFro_g_ResumFrota") << QStringLiteral("TFro_g_ResumFrota") << QStringList(); // one per year
    }
    void sameChartSameStatements() {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        Generic::companyCode = QStringLiteral("001");
        std::unique_ptr<QDialog> owned(WindowRegistry::create(window, m_principal.get()));
        auto* w = qobject_cast<TChartWindow*>(owned.get());
        QVERIFY(w);
        QVERIFY(showActive(w));
        for (const QString& field : typed)
            type(w, field.section(u'=', 0, 0), field.section(u'=', 1));
        QVERIFY(w->montarButton()->isEnabled());

        const Built plain = build(w, false);
        const Built batched = build(w, true);
        QVERIFY(!plain.statements.isEmpty());
        QCOMPARE(plain.batchMarks, QStringList());
        if (m_db->backend() == Backend::PostgreSql) // one pipeline, one round trip
            QCOMPARE(batched.batchMarks, QStringList{QStringLiteral("pipelined")});
        QCOMPARE(batched.unanswered, 0);
        QCOMPARE(batched.messages, plain.messages);
        QCOMPARE(batched.labels, plain.labels);
        QCOMPARE(batched.titles, plain.titles);
        QCOMPARE(batched.values, plain.values);
        QCOMPARE(batched.colours, plain.colours);
        QStringList sent = batched.statements, expected = plain.statements;
        sent.sort();
        expected.sort();
        QCOMPARE(sent, expected);
    }

    // A statement failing on the server in the middle of a batch: the message and the points before it are those
    // of a build without batching, and the connection serves the next build.
    void failureInsideBatch() {
        Generic::companyCode = QStringLiteral("001");
        FailingMonthChart w(m_principal.get());
        QVERIFY(showActive(&w));
        type(&w, QStringLiteral("d1"), QStringLiteral("01/2024"));
        type(&w, QStringLiteral("d2"), QStringLiteral("06/2024"));
        const Built plain = build(&w, false);
        const Built batched = build(&w, true);
        QCOMPARE(plain.messages.size(), 1);
        QCOMPARE(batched.messages, plain.messages);
        QCOMPARE(batched.labels, plain.labels);
        QCOMPARE(batched.values, plain.values);
        QCOMPARE(batched.statements.last(), plain.statements.last());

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

    // The server connection lost before a batched build: a message saying so, no hang, and the next build opens
    // the connection again.
    void serverLost() {
        if (m_db->backend() != Backend::PostgreSql)
            QSKIP("ends the program's server process through PostgreSQL's own function");
        Generic::companyCode = QStringLiteral("001");
        auto w = openWindow<TOpe_g2_PassTransp>();
        QSqlQuery pid(Session::current()->db().database());
        QVERIFY(pid.exec(QStringLiteral("select pg_backend_pid()")) && pid.next());
        auto other = m_db->connect();
        QSqlQuery kill(other->database());
        QVERIFY(kill.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid.value(0).toInt())));
        pid.finish();
        type(w.get(), QStringLiteral("d1"), QStringLiteral("01/2024"));
        type(w.get(), QStringLiteral("d2"), QStringLiteral("06/2024"));
        const Built lost = build(w.get(), true);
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
