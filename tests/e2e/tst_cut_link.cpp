#include "demo_data.h"
#include "indicator_checks.h"
#include "link_relay.h"

#include "app/goals_panel.h"
#include "app/month_report.h"
#include "app/u_painel_metas.h"
#include "core/db/connection.h"
#include "framework/monthly_chart_window.h"
#include "framework/session.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>

using namespace gi;
using namespace IndicatorChecks;

// A link to the server cut in the middle of the goals panel: every tile that lost part of its answers (the whole
// build, or only a statement the build passed over, as the billing's control deduction) says it is not complete and
// why, and shows none of its figures; the tiles answered whole show the same figures as a panel built without a
// cut. The session talks to the server through a relay of the test's own that cuts every link after a number of
// bytes from the server.
class TestCutLink : public IndicatorSuite {
    Q_OBJECT
    const QString kCompany = QStringLiteral("001");
    const QDate kMonth = QDate(2024, 3, 1);

    std::unique_ptr<LinkRelay> m_relay;
    QString m_ini;
    GoalsPanel::Panel m_whole;
    qint64 m_panelBytes = 0;   // from the server for the panel alone, in-process
    qint64 m_commandBytes = 0; // from the server for the whole `painel` command

    // A new session through the relay, as a new start of the program.
    void startSession() {
        m_principal.reset();
        m_principal = std::make_unique<TPrincipal>();
        QVERIFY(runGuarded([&] { m_principal->FormCreate(); }));
        QVERIFY(m_principal->db().isConnected());
    }

    GoalsPanel::Panel buildPanel(QStringList* messages = nullptr) {
        MessageRecorder recorder;
        GoalsPanel::Panel panel;
        // as the panel window and the command build it
        runGuarded([&] { panel = GoalsPanel::build(m_principal.get(), kCompany, kMonth); });
        if (messages)
            *messages = recorder.texts();
        return panel;
    }

    struct Run {
        int exitCode = -1;
        QByteArray out, err;
    };
    Run command(const QString& name, const QString& out) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), QString::fromLatin1(kDemoPassword));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GI_APP_PATH),
                {name, "--config", m_ini, "--user", QString::fromLatin1(kDemoUser), "--company", kCompany, "--month",
                 kMonth.toString(u"MM/yyyy"), "--out", out});
        p.waitForFinished(120000);
        return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    }

    const GoalsPanel::Tile* wholeTile(const QString& windowClass) const { return tileOf(m_whole, windowClass); }
    static const GoalsPanel::Tile* tileOf(const GoalsPanel::Panel& panel, const QString& windowClass) {
        for (const GoalsPanel::Area& area : panel.areas)
            for (const GoalsPanel::Tile& tile : area.tiles)
                if (tile.windowClass == windowClass)
                    return &tile;
        return nullptr;
    }

    // A tile of a panel whose link was cut is either the tile of the whole panel, or says why it is not and holds
    // none of its figures.
    void checkTile(const GoalsPanel::Tile& tile) {
        const GoalsPanel::Tile* whole = wholeTile(tile.windowClass);
        QVERIFY(whole);
        QCOMPARE(tile.reason.isEmpty(), tile.complete);
        if (tile.complete) {
            QVERIFY(tile.built);
            QCOMPARE(tile.value, whole->value);
            QCOMPARE(tile.text, whole->text);
            QCOMPARE(tile.values, whole->values);
            QCOMPARE(tile.status, whole->status);
            return;
        }
        QVERIFY2(!tile.value && tile.text.isEmpty(), qPrintable(tile.windowClass + u' ' + tile.text));
        QCOMPARE(tile.status, GoalsPanel::Status::None);
        for (const std::optional<double>& value : tile.values)
            QVERIFY(!value);
    }

    // Every tile has its page; a tile that is not complete has no chart on it, and a daily chart is on its page or
    // the page says why not.
    void checkReport(const MonthReport::Report& report) {
        QCOMPARE(report.pages.size(), qsizetype(report.panel.tileCount()));
        for (const MonthReport::IndicatorPage& page : report.pages) {
            checkTile(page.tile);
            QCOMPARE(bool(page.monthly), page.tile.complete);
            if (!page.monthly)
                continue;
            if (qobject_cast<TMonthlyChartWindow*>(page.monthly.get())->traits().daily)
                QCOMPARE(page.dailyReason.isEmpty(), bool(page.daily));
            else
                QVERIFY(!page.daily && page.dailyReason.isEmpty());
        }
    }

private slots:
    void initTestCase() {
        if (TestDatabase::backendFromEnvironment() == Backend::Sqlite)
            QSKIP("a link to a server");
        registerIndicatorWindows();
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        generateSmallDemo(*m_db->connect(), 3);
        const ConnectionSettings s = m_db->settings();
        m_relay = std::make_unique<LinkRelay>(s.host, s.port);
        QVERIFY(m_relay->port() > 0);
        // the program's configuration, with the server reached through the relay
        Generic::resetGlobals();
        m_ini = m_db->writeIni(m_dir.path(), m_relay->port());
        QFile::setPermissions(m_ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner); // it holds the password
        Generic::setConfigFilePath(m_ini);
        startSession();

        QStringList messages;
        const qint64 start = m_relay->bytesFromServer();
        m_whole = buildPanel(&messages);
        m_panelBytes = m_relay->bytesFromServer() - start;
        QCOMPARE(messages, QStringList());
        QVERIFY(m_whole.tileCount() > 8);
        QCOMPARE(m_whole.incompleteCount(), 0);
        QVERIFY(wholeTile(QStringLiteral("TRec_g2_Faturamento")));
        QVERIFY(wholeTile(QStringLiteral("TRec_g2_Faturamento"))->value);

        const qint64 before = m_relay->bytesFromServer();
        const Run whole = command(QStringLiteral("painel"), m_dir.filePath(QStringLiteral("whole.json")));
        QCOMPARE(whole.exitCode, 0);
        m_commandBytes = m_relay->bytesFromServer() - before;
    }
    void init() { m_relay->heal(); }

    void cutInsidePanel_data() {
        QTest::addColumn<double>("after"); // part of the panel's answers passed before the cut
        // early, the cut may stop the build while the statements gathered for every tile are answered: no panel
        QTest::addColumn<bool>("made"); // whether the panel is made for certain (its tiles answered one by one)
        QTest::newRow("first answers") << 0.05 << false;
        QTest::newRow("a third") << 0.3 << false;
        QTest::newRow("past half") << 0.6 << true;
        QTest::newRow("three quarters") << 0.75 << true;
        QTest::newRow("near the end") << 0.9 << true;
        QTest::newRow("last answers") << 0.95 << true;
    }
    // The panel as the window builds it, its tiles as the window and the JSON show them.
    void cutInsidePanel() {
        QFETCH(double, after);
        QFETCH(bool, made);
        startSession();
        m_relay->arm(LinkRelay::Fault::Cut, qint64(double(m_panelBytes) * after));
        QStringList messages;
        const GoalsPanel::Panel panel = buildPanel(&messages);
        QVERIFY(m_relay->faulted());
        QVERIFY(!messages.isEmpty()); // the failure is told, whatever the panel shows
        if (!made && panel.areas.isEmpty())
            return; // the build stopped with its message: there is nothing to show or write
        QCOMPARE(panel.tileCount(), m_whole.tileCount());
        QVERIFY(panel.incompleteCount() > 0);
        QVERIFY2(panel.summary().endsWith(u"incompletos)") || panel.summary().endsWith(u"(1 incompleto)"),
                 qPrintable(panel.summary()));

        const QJsonObject json = QJsonDocument::fromJson(GoalsPanel::toJson(panel)).object();
        QCOMPARE(json.value(u"complete").toBool(true), false);
        const QJsonArray tiles = json.value(u"tiles").toArray();
        qsizetype i = 0;
        for (const GoalsPanel::Area& area : panel.areas)
            for (const GoalsPanel::Tile& tile : area.tiles) {
                checkTile(tile);
                const QJsonObject shown = tiles.at(i++).toObject();
                QCOMPARE(shown.value(u"complete").toBool(!tile.complete), tile.complete);
                QCOMPARE(shown.value(u"reason").toString(), tile.reason);
                if (!tile.complete)
                    QVERIFY(shown.value(u"value").isNull());
            }
        m_relay->heal();
    }

    // A statement the build passes over (the control deductions) that fails leaves its tiles built but not complete,
    // without the figures it would have changed, marked on the panel window's tile and on the report's page; the
    // other tiles whole.
    void passedOverStatement() {
        if (m_db->backend() != Backend::PostgreSql)
            QSKIP("a table renamed under the program");
        startSession();
        const auto renamed = [&](const QString& from, const QString& to) {
            auto admin = m_db->connect();
            QSqlQuery rename(admin->database());
            return rename.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(from, to));
        };
        QVERIFY(renamed(u"CONTROLE"_qs, u"CONTROLE_FORA"_qs));
        auto restore = qScopeGuard([&] { renamed(u"CONTROLE_FORA"_qs, u"CONTROLE"_qs); });
        QStringList messages;
        const GoalsPanel::Panel panel = buildPanel(&messages);
        MonthReport::Report report;
        {
            MessageRecorder quiet;
            report = MonthReport::build(m_principal.get(), kCompany, kMonth);
        }
        restore.dismiss();
        QVERIFY(renamed(u"CONTROLE_FORA"_qs, u"CONTROLE"_qs));

        QVERIFY(!messages.isEmpty()); // one warning for each window built without its deduction
        for (const QString& message : messages)
            QVERIFY2(message.startsWith(u"Os valores foram montados sem:"), qPrintable(message));
        int passedOver = 0;
        for (const GoalsPanel::Area& area : panel.areas)
            for (const GoalsPanel::Tile& tile : area.tiles) {
                QVERIFY(tile.built);
                checkTile(tile);
                if (!tile.complete) {
                    ++passedOver;
                    QVERIFY2(tile.reason.startsWith(u"Montado sem a dedução do controle de"), qPrintable(tile.reason));
                    QVERIFY(tile.reason.contains(u"(CONTROLE)"));
                }
            }
        QVERIFY(passedOver > 0);
        const GoalsPanel::Tile* billing = tileOf(panel, u"TRec_g2_Faturamento"_qs);
        QVERIFY(billing);
        QVERIFY(!billing->complete);
        QVERIFY(billing->goal); // the goal does not depend on the deduction

        // the panel window's tile: "Incompleto" and why, on an amber stripe
        TPainelMetas window(m_principal.get());
        window.showPanel(panel);
        auto* tile = window.findChild<TGoalTile*>(u"TRec_g2_Faturamento"_qs);
        QVERIFY(tile);
        QCOMPARE(tile->accessibleDescription(), u"Incompleto: "_qs + billing->reason);
        QVERIFY(tile->toolTip().contains(u"Incompleto: "_qs + billing->reason));
        const QImage picture = tile->grab().toImage();
        QCOMPARE(picture.pixelColor(5, picture.height() / 2), QColor(0xE0, 0x9A, 0x00));

        // the report: a page for every tile, without the charts of those that are not complete
        checkReport(report);
        QCOMPARE(report.panel.incompleteCount(), passedOver);
        QVERIFY(MonthReport::writePdf(report, m_dir.filePath(u"passado.pdf"_qs), m_principal.get()));
    }

    void cutInsideReport_data() {
        QTest::addColumn<double>("after"); // part of the report's answers passed before the cut
        QTest::newRow("past half") << 0.6;
        QTest::newRow("three quarters") << 0.75;
        QTest::newRow("near the end") << 0.9;
    }
    // The month's report as the panel window's "Imprimir relatório" builds it.
    void cutInsideReport() {
        QFETCH(double, after);
        startSession();
        const qint64 start = m_relay->bytesFromServer();
        {
            // its windows belong to this session's main window: gone before the next session
            MonthReport::Report whole;
            QVERIFY(runGuarded([&] { whole = MonthReport::build(m_principal.get(), kCompany, kMonth); }));
            checkReport(whole);
            QCOMPARE(whole.panel.incompleteCount(), 0);
        }
        const qint64 bytes = m_relay->bytesFromServer() - start;

        startSession();
        m_relay->arm(LinkRelay::Fault::Cut, qint64(double(bytes) * after));
        MessageRecorder messages;
        MonthReport::Report report;
        QVERIFY(runGuarded([&] { report = MonthReport::build(m_principal.get(), kCompany, kMonth); }));
        QVERIFY(m_relay->faulted());
        QVERIFY(!messages.texts().isEmpty());
        checkReport(report);
        int partial = report.panel.incompleteCount();
        for (const MonthReport::IndicatorPage& page : report.pages)
            partial += page.dailyReason.isEmpty() ? 0 : 1;
        QVERIFY(partial > 0);
        QVERIFY(MonthReport::writePdf(report, m_dir.filePath(u"cortado.pdf"_qs), m_principal.get()));
    }

    void cutInsideCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("out");
        QTest::addColumn<double>("after"); // part of the command's answers passed before the cut
        for (const double after : {0.8, 0.9}) {
            QTest::addRow("painel, %.2f", after) << u"painel"_qs << u"painel.json"_qs << after;
            QTest::addRow("relatorio, %.2f", after) << u"relatorio"_qs << u"relatorio.pdf"_qs << after;
        }
    }
    // `painel` and `relatorio` as scheduled jobs run them: exit code 4, and the file written says which tiles are
    // not complete and why.
    void cutInsideCommand() {
        QFETCH(QString, command);
        QFETCH(QString, out);
        QFETCH(double, after);
        const QString path = m_dir.filePath(out);
        QFile::remove(path);
        m_relay->arm(LinkRelay::Fault::Cut, qint64(double(m_commandBytes) * after));
        const Run run = this->command(command, path);
        QVERIFY(m_relay->faulted());
        QVERIFY2(run.exitCode == 4, run.err.constData()); // not 6: the file is written, saying what it lacks
        QVERIFY(QFile::exists(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (command == u"relatorio") {
            QVERIFY(bytes.startsWith("%PDF"));
            QVERIFY2(run.err.contains("incomplet"), run.err.constData());
            // a page for every tile, and a note on those that are not complete
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
            QVERIFY(text.waitForFinished(60000));
            const QString pages = QString::fromUtf8(text.readAllStandardOutput());
            const int count = m_whole.tileCount() + 2;
            QVERIFY2(pages.contains(QStringLiteral("Página %1 de %1").arg(count)), qPrintable(pages.right(300)));
            QVERIFY(pages.contains(u"Incompleto: "));
            return;
        }
        const QJsonObject json = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(json.value(u"complete").toBool(true), false);
        int incomplete = 0;
        for (const QJsonValue& value : json.value(u"tiles").toArray()) {
            const QJsonObject tile = value.toObject();
            const GoalsPanel::Tile* whole = wholeTile(tile.value(u"window").toString());
            QVERIFY(whole);
            const bool complete = tile.value(u"complete").toBool();
            QCOMPARE(tile.value(u"reason").toString().isEmpty(), complete);
            if (complete) {
                QCOMPARE(tile.value(u"text").toString(), whole->text);
            } else {
                ++incomplete;
                QVERIFY(tile.value(u"value").isNull());
                for (const QJsonValue& month : tile.value(u"months").toArray())
                    QVERIFY(month.toObject().value(u"value").isNull());
            }
        }
        QVERIFY(incomplete > 0);
    }
};

QTEST_MAIN(TestCutLink)
#include "tst_cut_link.moc"
