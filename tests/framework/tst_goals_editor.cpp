/*
 * Runs the goals editor against a test database: a test opens the editor for a company and a goal
 * key, types amounts, clicks a button and then reads the METAS row back. The reading goes through
 * a separate connection, so it shows what other users would see and not what the editor holds.
 * Some tests also read the goal through readGoal, as the charts do. The database and the main
 * window are created once and shared, and the slots run in the order they are declared, so a row
 * saved by one test is what later tests find.
 */
#include "core/period_list.h"
#include "framework/entry_field.h"
#include "framework/u_Editar_Metas.h"
#include "goals_editor_support.h"
#include "ui_support.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <stdexcept>

using namespace gi;

class TestGoalsEditor : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // Members are destroyed in reverse order, so the database outlives the main window that is
    // connected to it.
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<TPrincipal> m_principal;

    struct Row {
        // Stays false when the key has no row, which tells a missing goal from a stored goal of
        // zero.
        bool exists = false;
        double current = 0, future = 0;
    };
    Row stored(const QString& company, const QString& key) {
        // A new connection for each call keeps the result free of anything the editor has not
        // committed. It is declared before the query and so outlives it.
        auto connection = m_db->connect();
        Query q(connection.get());
        q.SQL().Add(QStringLiteral("SELECT M_EMP, M_ATUAL, M_FUTURA FROM METAS WHERE M_EMP = '%1' AND M_TIP = '%2'")
                        .arg(company, key));
        q.Open();
        return {!q.Eof(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat()};
    }
    std::unique_ptr<TEditar_Metas> open(const QString& company, const QString& key) {
        return openGoalsEditor(m_principal.get(), {company, key});
    }
    static void click(TEditar_Metas* editor, const char* button) {
        QTest::mouseClick(child<QPushButton>(editor, QString::fromLatin1(button)), Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR "/shell.sql"));
        m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR "/goals.sql"));
        MessageRecorder recorder;
        m_principal = startPrincipal(*m_db, m_dir.path());
        // Startup must raise no message; if it does, the joined texts become the failure text.
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
    }
    void cleanupTestCase() { m_principal.reset(); }

    void firstOpenInsertsZerosAndSaveWritesThatRowOnly() {
        MessageRecorder recorder;
        // Proves that the row found after opening was inserted by the editor and did not come from
        // the fixtures.
        QVERIFY(!stored("001", "OPE_01_M").exists);
        auto editor = open(QStringLiteral("001"), QStringLiteral("OPE_01_M"));
        const Row created = stored("001", "OPE_01_M");
        QVERIFY(created.exists);
        QCOMPARE(created.current, 0.0);
        QCOMPARE(created.future, 0.0);
        QCOMPARE(child<TCurrencyEdit>(editor.get(), "EMetAt")->text(), QStringLiteral("0.00"));
        QVERIFY(child<TCurrencyEdit>(editor.get(), "EMetAt")->hasFocus());

        // The comma is the decimal separator here, so 1500.75 is expected in the table.
        typeGoal(editor.get(), "EMetAt", QStringLiteral("1500,75"));
        QTest::keyClick(child<TCurrencyEdit>(editor.get(), "EMetAt"), Qt::Key_Return); // Enter moves on
        QVERIFY(child<TCurrencyEdit>(editor.get(), "EMetFin")->hasFocus());
        // The keys are sent without clearing the field, so this relies on Enter having left the
        // old 0.00 ready to be replaced.
        QTest::keyClicks(child<TCurrencyEdit>(editor.get(), "EMetFin"), QStringLiteral("1200"));
        click(editor.get(), "Alterar");
        QVERIFY(recorder.texts().isEmpty());
        QVERIFY(!editor->isVisible());
        const Row saved = stored("001", "OPE_01_M");
        QCOMPARE(saved.current, 1500.75);
        QCOMPARE(saved.future, 1200.0);
        QCOMPARE(stored("002", "OPE_01_M").current, 10.0); // another company's row is untouched
        QCOMPARE(stored("001", "OPE_02_M").current, 30.0); // and another key's

        // the chart windows read the same row
        Query q(&m_principal->db());
        const Goal goal = readGoal(q, QStringLiteral("OPE_01_M"), false);
        // Goals are returned as whole ten-thousandths: 1500.75 is 15007500 and 1200 is 12000000.
        QCOMPARE(goal.current, 15007500);
        QCOMPARE(goal.future, 12000000);
        // With the last argument true, 1500.75 is first rounded to 1501 and then scaled, giving
        // 15010000.
        QCOMPARE(readGoal(q, QStringLiteral("OPE_01_M"), true).current, 15010000); // rounded to a whole number
        // A key without a row reads as zero and raises nothing.
        QCOMPARE(readGoal(q, QStringLiteral("NONE_99_M"), false).current, 0);
    }

    void sairWritesNothing() {
        auto editor = open(QStringLiteral("002"), QStringLiteral("OPE_01_M"));
        typeGoal(editor.get(), "EMetAt", QStringLiteral("999"));
        click(editor.get(), "BitBtn1");
        QVERIFY(!editor->isVisible());
        QCOMPARE(stored("002", "OPE_01_M").current, 10.0);
        // A second editor reads the row afresh, so its fields show the stored 10.00 and not the
        // 999 typed in the first.
        auto again = open(QStringLiteral("002"), QStringLiteral("OPE_01_M"));
        QCOMPARE(child<TCurrencyEdit>(again.get(), "EMetAt")->text(), QStringLiteral("10.00"));
        QCOMPARE(child<TCurrencyEdit>(again.get(), "EMetFin")->text(), QStringLiteral("20.00"));
    }

    void negativeGoalInParentheses() {
        auto editor = open(QStringLiteral("001"), QStringLiteral("OPE_02_M"));
        // Nothing is typed here: a negative amount read from the table is shown in the same form
        // as one typed by hand.
        QCOMPARE(child<TCurrencyEdit>(editor.get(), "EMetFin")->text(), QStringLiteral("(50.00)"));
    }

    // A row another user saved after the editor read it is not overwritten: the editor says so and shows what is
    // stored; saving again then writes.
    void anotherUsersChangeIsNotOverwritten() {
        MessageRecorder recorder;
        auto editor = open(QStringLiteral("001"), QStringLiteral("FRO_09_M"));
        // Plays the other user: the update runs on its own connection after the editor has read
        // the row and before it saves.
        auto other = m_db->connect();
        Query q(other.get());
        q.SQL().Add(u"UPDATE METAS SET M_FUTURA = 77 WHERE M_EMP = '001' AND M_TIP = 'FRO_09_M'"_qs);
        q.ExecSQL();
        // Only the current goal is typed while the other user changed only the future one, and the
        // save is still held back: a change to either value counts for the whole row.
        typeGoal(editor.get(), "EMetAt", QStringLiteral("5"));
        click(editor.get(), "Alterar");
        QCOMPARE(recorder.texts(), QStringList{"A meta foi alterada por outro usuário. Os valores gravados por ele "
                                               "estão nos campos: altere-os de novo se for o caso."});
        QVERIFY(editor->isVisible());
        QCOMPARE(stored("001", "FRO_09_M").current, 0.0);
        QCOMPARE(stored("001", "FRO_09_M").future, 77.0);
        // The typed 5 is given up together with the save, and both fields are loaded again from
        // the table.
        QCOMPARE(child<TCurrencyEdit>(editor.get(), "EMetAt")->text(), QStringLiteral("0.00"));
        QCOMPARE(child<TCurrencyEdit>(editor.get(), "EMetFin")->text(), QStringLiteral("77.00"));
        typeGoal(editor.get(), "EMetAt", QStringLiteral("5"));
        click(editor.get(), "Alterar");
        // The recorder keeps collecting across both saves, so one text still means that the second
        // raised none.
        QCOMPARE(recorder.texts().size(), 1);
        QVERIFY(!editor->isVisible());
        QCOMPARE(stored("001", "FRO_09_M").current, 5.0);
        // The second save keeps the other user's 77, because the editor had loaded it into the
        // field.
        QCOMPARE(stored("001", "FRO_09_M").future, 77.0);
    }

    void failedUpdateLeavesTheRowAndTheWindow() {
        MessageRecorder recorder;
        auto editor = open(QStringLiteral("002"), QStringLiteral("OPE_01_M"));
        typeGoal(editor.get(), "EMetAt", QStringLiteral("11"));
        typeGoal(editor.get(), "EMetFin", QStringLiteral("2000000")); // refused by the table's check
        click(editor.get(), "Alterar");
        QCOMPARE(recorder.all().size(), 1);
        QCOMPARE(recorder.all().first().kind, ShownMessage::Kind::Error);
        // what happened, then the server's words
        const QString text = recorder.all().first().text;
        // The fixed first line is 24 characters long with its line break, so a length above 30
        // requires at least seven characters of the server's own message.
        QVERIFY2(text.startsWith(u"A meta não foi gravada.\n"_qs) && text.size() > 30, qPrintable(text));
        QVERIFY(editor->isVisible());
        // Unlike after another user's change, the typed values stay in the fields, so only the
        // wrong one has to be corrected.
        QCOMPARE(child<TCurrencyEdit>(editor.get(), "EMetFin")->Value(), 2000000.0);
        const Row row = stored("002", "OPE_01_M");
        // The 11 was valid by itself but must not be stored either: the two goals are written
        // together or not at all.
        QCOMPARE(row.current, 10.0);
        QCOMPARE(row.future, 20.0);
        // the connection is usable again: a valid save goes through
        typeGoal(editor.get(), "EMetFin", QStringLiteral("21"));
        click(editor.get(), "Alterar");
        QCOMPARE(recorder.all().size(), 1);
        // This 11 was typed before the failed save and is written now without being typed again.
        QCOMPARE(stored("002", "OPE_01_M").current, 11.0);
        QCOMPARE(stored("002", "OPE_01_M").future, 21.0);
    }

    void goalOutsideTheColumnIsRefusedAndNothingWritten_data() {
        QTest::addColumn<QString>("typed");
        // Just 0.0001 above the largest goal allowed. The next two rows are so large that they
        // would not fit a 64-bit integer once counted in ten-thousandths, so the limit has to be
        // checked before such a conversion.
        QTest::newRow("one above the column") << QStringLiteral("100000000000");
        QTest::newRow("1e20") << QStringLiteral("100000000000000000000");
        QTest::newRow("largest 64-bit integer") << QStringLiteral("9223372036854775807");
        QTest::newRow("negative") << QStringLiteral("-100000000000");
    }
    void goalOutsideTheColumnIsRefusedAndNothingWritten() {
        QFETCH(QString, typed);
        MessageRecorder recorder;
        // Compared with what is there now and not with fixed numbers, since earlier tests save to
        // this same row.
        const Row before = stored("002", "OPE_01_M");
        auto editor = open(QStringLiteral("002"), QStringLiteral("OPE_01_M"));
        typeGoal(editor.get(), "EMetAt", typed);
        typeGoal(editor.get(), "EMetFin", QStringLiteral("5"));
        click(editor.get(), "Alterar");
        QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Meta fora do limite: informe um valor entre "
                                                              "-99.999.999.999,9999 e 99.999.999.999,9999.")});
        QVERIFY(editor->isVisible());
        // The focus goes to the field with the wrong amount, although the other was typed in last.
        QVERIFY(child<TCurrencyEdit>(editor.get(), "EMetAt")->hasFocus());
        const Row row = stored("002", "OPE_01_M");
        QCOMPARE(row.current, before.current);
        QCOMPARE(row.future, before.future);
    }

    void largestGoalOfTheColumnIsKept() {
        MessageRecorder recorder;
        auto editor = open(QStringLiteral("001"), QStringLiteral("OPE_03_M"));
        // A typed point is taken as the decimal separator as well as a comma. The amount has 15
        // significant digits, which a double can still carry, so the comparisons below can be
        // exact.
        typeGoal(editor.get(), "EMetAt", QStringLiteral("-99999999999.9999"));
        click(editor.get(), "Alterar");
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QCOMPARE(stored("001", "OPE_03_M").current, -99999999999.9999);
        Query q(&m_principal->db());
        QCOMPARE(readGoal(q, QStringLiteral("OPE_03_M"), false).current, -999999999999999LL);
    }

    // A goal typed with a thousands separator is refused on leaving its field, saying the form it takes: the field
    // shows the goal it held and keeps the focus, the click that moved away is void, and nothing is saved
    void goalWithAThousandsSeparatorIsRefusedSayingTheFormItTakes() {
        MessageRecorder recorder;
        auto editor = open(QStringLiteral("003"), QStringLiteral("OPE_05_M"));
        auto* current = child<TCurrencyEdit>(editor.get(), "EMetAt");
        typeGoal(editor.get(), "EMetAt", QStringLiteral("60.000,5"));
        // Pressing the button takes the focus from the field, which refuses its text at that
        // moment, so the save does not run.
        click(editor.get(), "Alterar");
        QCOMPARE(recorder.texts(), QStringList{TCurrencyEdit::kRefused});
        QVERIFY(recorder.texts().constFirst().contains(u"60000,5"_qs));
        QVERIFY(editor->isVisible());
        QVERIFY(current->hasFocus());
        // Opening the editor inserted a row of zeros for this key, so 0.00 is the goal the field
        // held.
        QCOMPARE(current->text(), QStringLiteral("0.00"));
        QCOMPARE(stored("003", "OPE_05_M").current, 0.0);

        typeGoal(editor.get(), "EMetAt", QStringLiteral("60000,5")); // as the message says
        click(editor.get(), "Alterar");
        QCOMPARE(recorder.texts().size(), 1);
        QVERIFY(!editor->isVisible());
        QCOMPARE(stored("003", "OPE_05_M").current, 60000.5);
    }

    // The caption names the indicator (the chart window's caption, or the goal key) and the company, whole
    void captionNamesTheIndicatorAndTheCompany() {
        // Built directly and not through open() so that the chart's caption can be passed in;
        // without that argument the goal key takes its place, as the second half shows.
        TEditar_Metas fromChart(m_principal.get(), {QStringLiteral("002"), QStringLiteral("OPE_01_M")},
                                QStringLiteral("Gráfico de Passageiros Transportados (Mensal)"));
        QCOMPARE(fromChart.windowTitle(),
                 u"Editar Metas — Gráfico de Passageiros Transportados (Mensal) — 002 VIACAO SEGUNDA"_qs);
        // The window must be wider than its caption text, or a long indicator name would be cut
        // off in the title bar.
        QVERIFY(fromChart.width() > fromChart.fontMetrics().horizontalAdvance(fromChart.windowTitle()));
        auto editor = open(QStringLiteral("001"), QStringLiteral("OPE_02_M"));
        QCOMPARE(editor->windowTitle(), u"Editar Metas — OPE_02_M — 001 VIACAO PRIMEIRA"_qs);
    }

    void aStoredGoalTooLargeToChartIsReported() {
        // written by another program: the chart cannot draw it and says so instead of drawing a wrong line
        auto connection = m_db->connect();
        Query insert(connection.get());
        insert.SQL().Add(QStringLiteral("INSERT INTO METAS VALUES ('003', 'OPE_04_M', 1E20, 0)"));
        // Asked before the insert runs, so that other databases skip the test instead of failing
        // on a value their column cannot take.
        if (connection->backend() != Backend::Sqlite)
            QSKIP("only SQLite stores a goal beyond the column's range");
        insert.ExecSQL();
        // readGoal is given no company, so the row written above is chosen through this global.
        Generic::companyCode = QStringLiteral("003");
        Query q(&m_principal->db());
        // In ten-thousandths 1E20 would be 1E24, far beyond a 64-bit integer; both the exact and
        // the rounded reading must raise the error.
        QVERIFY_THROWS_EXCEPTION(std::range_error, readGoal(q, QStringLiteral("OPE_04_M"), false));
        QVERIFY_THROWS_EXCEPTION(std::range_error, readGoal(q, QStringLiteral("OPE_04_M"), true));
    }
};

QTEST_MAIN(TestGoalsEditor)
#include "tst_goals_editor.moc"
