/*
 * Opens the program's windows over a test database and checks how they take keys, focus changes,
 * column widths and resizing. initTestCase loads the fixtures and starts the principal window,
 * which lives through all tests and owns the windows that open() makes. Each test asks open() for
 * a window by kind and gets it shown and active, then acts on child widgets found by object name.
 * Windows other than the principal belong to the test that opened them and are deleted at its end.
 */
#include "framework/con_linha.h"
#include "framework/detail_window.h"
#include "framework/entry_field.h"
#include "framework/u_Editar_Metas.h"
#include "framework/window_registry.h"
#include "indicators/registry.h"
#include "ui_support.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

using namespace gi;

// A grid over the company table whose given widths are far too narrow for its titles and names (or, given
// `columnWidth`, that wide), opening at `openingWidth` when it gives one.
class TNarrow_c : public TDetailWindow {
    Q_OBJECT
public:
    // Each column gives its field, title, width, alignment and ordering clause. The default of 10
    // is too narrow for a title such as QUANTIDADE, so the window has to widen the columns itself.
    explicit TNarrow_c(QWidget* owner, int columnWidth = 10, int openingWidth = 0)
        : TDetailWindow(owner, {{u"E_CO"_qs, u"QUANTIDADE"_qs, columnWidth, Qt::AlignLeft, u" ORDER BY E_CO"_qs},
                                {u"E_NO"_qs, u"MOTORISTA"_qs, columnWidth, Qt::AlignLeft, u" ORDER BY E_NO"_qs}}) {
        // Zero means that no opening size is set and the window's own choice stands.
        if (openingWidth > 0)
            setOpeningSize(openingWidth, 300);
    }

protected:
    QString caption() const override { return u"Consulta Empresas"_qs; }
    QStringList baseStatement() const override { return {u"SELECT * FROM CTBEMPR2 NOHOLDLOCK"_qs}; }
};

// The directory, the database and the principal window are shared by all tests, so a test that
// changes the principal window must put it back in order.
class TestWindowKeys : public QObject {
    Q_OBJECT
private:
    // Declared first and so destroyed last: members go in reverse order, the window before the
    // database and the database before the directory.
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<TPrincipal> m_principal;

    // The caller must delete the window returned, except for "principal", which m_principal keeps.
    // An unknown kind gives null.
    QWidget* open(const QString& kind) {
        // Set anew on each call, before any window is made, so that what an earlier window left
        // there does not carry over. The goals window is built from these two values.
        Generic::companyCode = QStringLiteral("001");
        Generic::requestKey = QStringLiteral("OPE_01_M");
        QWidget* window = nullptr;
        if (kind == u"principal")
            window = m_principal.get();
        else if (kind == u"chart")
            window = WindowRegistry::create(QStringLiteral("TOpe_g2_PassTransp"), m_principal.get());
        else if (kind == u"detail")
            window = new TNarrow_c(m_principal.get());
        else if (kind == u"opened narrower than its columns") // wider than its caption needs, though
            window = new TNarrow_c(m_principal.get(), 250, 300);
        else if (kind == u"lookup")
            window = new TT_con_linha(m_principal.get());
        else if (kind == u"goals")
            window = new TEditar_Metas(m_principal.get(), {Generic::companyCode.value(), Generic::requestKey.value()});
        // Ends the whole run instead of one test: in a window that is not active, focus and key
        // checks would mean nothing.
        if (window && !showActive(window))
            qFatal("window not active");
        if (kind == u"chart") { // a whole period: leaving the month field enables "&Montar Gráfico"
            for (const char* month : {"d1", "d2"})
                child<QLineEdit>(window, QString::fromLatin1(month))->setText(u"01/2024"_qs);
            // Setting the text from code moves no focus, so the focus is sent to another control
            // to make the month field lose it.
            child<QWidget>(window, u"todas_as_empresas"_qs)->setFocus(Qt::TabFocusReason);
        }
        return window;
    }

private slots:
    void initTestCase() {
        // Must come before open() asks WindowRegistry for the chart window by its name.
        registerIndicatorWindows();
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        // The tables must be filled before the principal window starts on this database.
        // GI_FIXTURES_DIR has to be a string literal, as QStringLiteral accepts nothing else.
        for (const char* fixture : {"/shell.sql", "/goals.sql", "/catalogues.sql"})
            m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR) + QString::fromLatin1(fixture));
        // The start must raise no message; if it does, the texts themselves become the failure
        // report.
        MessageRecorder recorder;
        m_principal = startPrincipal(*m_db, m_dir.path());
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
    }
    // Destroys the window when the last test is done, while the database and the directory it was
    // started with still exist.
    void cleanupTestCase() { m_principal.reset(); }

    // What a key does in each kind of window, with the focus on an input or on a button.
    void keys_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome"); // closed, clicked, stays, or the control the focus moved on to

        QTest::newRow("login: Enter on Seguir") << "principal"
                                                << "Seguir" << int(Qt::Key_Return) << "clicked";
        // The keypad's Enter has a key code of its own, Key_Enter, apart from the Key_Return of
        // the main keys, so both need a row.
        QTest::newRow("login: keypad Enter on Limpar") << "principal"
                                                       << "Limpar" << int(Qt::Key_Enter) << "clicked";
        // Enter in an input is expected to move the focus on: here from `usu` to `sen`, in the
        // chart from `d1` to `d2`.
        QTest::newRow("login: Enter in the user code") << "principal"
                                                       << "usu" << int(Qt::Key_Return) << "sen";
        QTest::newRow("login: Esc") << "principal"
                                    << "sen" << int(Qt::Key_Escape) << "stays";
        QTest::newRow("chart: Enter on Montar") << "chart"
                                                << "montar" << int(Qt::Key_Return) << "clicked";
        QTest::newRow("chart: Enter on Metas") << "chart"
                                               << "BitBtn1" << int(Qt::Key_Return) << "clicked";
        QTest::newRow("chart: Enter on a chart type") << "chart"
                                                      << "tipo1" << int(Qt::Key_Return) << "clicked";
        QTest::newRow("chart: Enter in the first month") << "chart"
                                                         << "d1" << int(Qt::Key_Return) << "d2";
        // Esc leaves the chart and the login open, whether on an input or a button, whereas it
        // closes the detail, lookup and goals windows.
        QTest::newRow("chart: Esc in a month") << "chart"
                                               << "d1" << int(Qt::Key_Escape) << "stays";
        QTest::newRow("chart: Esc on a button") << "chart"
                                                << "BitBtn1" << int(Qt::Key_Escape) << "stays";
        QTest::newRow("detail: Esc") << "detail"
                                     << "DBGrid1" << int(Qt::Key_Escape) << "closed";
        QTest::newRow("detail: Enter on Retorna") << "detail"
                                                  << "BitBtn2" << int(Qt::Key_Return) << "closed";
        QTest::newRow("lookup: Esc") << "lookup"
                                     << "DBGrid1" << int(Qt::Key_Escape) << "closed";
        QTest::newRow("lookup: Enter on Retorna") << "lookup"
                                                  << "BitBtn2" << int(Qt::Key_Return) << "closed";
        QTest::newRow("goals: Esc in a goal") << "goals"
                                              << "EMetAt" << int(Qt::Key_Escape) << "closed";
        QTest::newRow("goals: Enter in a goal") << "goals"
                                                << "EMetAt" << int(Qt::Key_Return) << "EMetFin";
        QTest::newRow("goals: Enter on Alterar") << "goals"
                                                 << "Alterar" << int(Qt::Key_Return) << "closed";
    }
    void keys() {
        QFETCH(QString, kind);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, outcome);
        MessageRecorder recorder;
        ModalScript modals; // whatever a pressed button opens is answered at once
        QWidget* window = open(kind);
        // Null for the principal window, which m_principal owns already. For the others, closing
        // must only hide the window, since it is still read below and deleted here at the end,
        // also when a check returns early.
        std::unique_ptr<QWidget> owned(kind == u"principal" ? nullptr : window);
        auto* target = child<QWidget>(window, focus);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        // A disabled or hidden control would not take the focus, and the key would then prove
        // nothing about it.
        QCOMPARE(QApplication::focusWidget(), target);
        auto* button = qobject_cast<QAbstractButton*>(target);
        // An input has no clicked signal, so the spy watches this test object's destroyed signal,
        // which does not fire during the test, and its count stays 0. The cast gives both branches
        // of the conditional a common type.
        QSignalSpy clicks(button ? static_cast<QObject*>(button) : this,
                          button ? SIGNAL(clicked(bool)) : SIGNAL(destroyed()));

        QTest::keyClick(target, Qt::Key(key));

        if (outcome == u"closed") {
            QVERIFY(!window->isVisible());
        } else {
            // The window must stay open for the other three outcomes. "stays" on a button also
            // demands that the key did not click it; any other word is the object name of the
            // control that should now have the focus.
            QVERIFY(window->isVisible());
            if (outcome == u"clicked")
                QCOMPARE(clicks.count(), 1);
            else if (outcome == u"stays")
                QCOMPARE(clicks.count(), 0);
            else
                QCOMPARE(QApplication::focusWidget()->objectName(), outcome);
        }
        // This window goes on to serve later rows and tests, so LimparClick is run on it after
        // each of its rows. The other kinds are made afresh.
        if (kind == u"principal")
            QMetaObject::invokeMethod(m_principal.get(), &TPrincipal::LimparClick);
    }

    // Focus lost to another window or a popup is no leaving of the user code: no look-up, no message.
    void userCodeIgnoresFocusLostToAnotherWindow_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("looksUp");
        QTest::newRow("another window") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("a popup") << int(Qt::PopupFocusReason) << false;
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
    }
    void userCodeIgnoresFocusLostToAnotherWindow() {
        QFETCH(int, reason);
        QFETCH(bool, looksUp);
        MessageRecorder recorder;
        // Other tests open windows over the principal one, so it is made active again first.
        QVERIFY(showActive(m_principal.get()));
        auto* usu = child<QLineEdit>(m_principal.get(), u"usu"_qs);
        usu->setText(QStringLiteral("NINGUEM"));
        // The event is made by hand and sent straight to the field: the real focus does not move,
        // and the reason is all that differs between the rows.
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(usu, &out);
        // sendEvent returns after the field has handled the event, so the outcome can be read at
        // once. With Tab the unknown code must bring the message and be emptied; with the other
        // two reasons it must stay, with no message.
        QCOMPARE(recorder.texts().contains(u"Usuário não localizado !"_qs), looksUp);
        QCOMPARE(usu->text().isEmpty(), looksUp);
        // Leaves no unknown code behind in the shared window, where a later loss of focus would
        // look it up.
        usu->clear();
    }

    // The given widths are minimums: every column shows its whole title and its longest entry; so is a width the
    // window opens at.
    void columnsFitTheirTitlesAndContent_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fitted") << "detail";
        QTest::newRow("opened narrower than its columns") << "opened narrower than its columns";
    }
    void columnsFitTheirTitlesAndContent() {
        QFETCH(QString, kind);
        MessageRecorder recorder;
        std::unique_ptr<QWidget> window(open(kind));
        auto* grid = child<QTableView>(window.get(), u"DBGrid1"_qs);
        // Titles and cells are measured each with their own font, since the header's may differ
        // from the grid's.
        const QFontMetrics titles(grid->horizontalHeader()->font());
        const QFontMetrics cells(grid->font());
        // Asks for 4 pixels more than the bare text of the title.
        QVERIFY(grid->columnWidth(0) >= titles.horizontalAdvance(u"QUANTIDADE"_qs) + 4);
        QVERIFY(grid->columnWidth(1) >= titles.horizontalAdvance(u"MOTORISTA"_qs) + 4);
        QVERIFY(grid->columnWidth(1) >= cells.horizontalAdvance(u"VIACAO PRIMEIRA"_qs));
        // the window opens wide enough for all of them
        int sum = grid->verticalHeader()->width();
        for (int c = 0; c < 2; ++c)
            sum += grid->columnWidth(c);
        // In the second row the columns are given 250 each and the window 300. If they keep at
        // least that, the sum is 500 plus the row header, so the window must have opened wider
        // than it was told.
        QVERIFY2(window->width() >= sum, qPrintable(u"%1 < %2"_qs.arg(window->width()).arg(sum)));
        // no column is cut: the grid shows all of their length
        QVERIFY2(grid->horizontalHeader()->length() <= grid->viewport()->width(),
                 qPrintable(u"%1 > %2"_qs.arg(grid->horizontalHeader()->length()).arg(grid->viewport()->width())));
    }

    // Chart and grid windows grow, and their chart or grid grows with them.
    void windowsResize_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("content");
        QTest::newRow("chart") << "chart"
                               << "Chart1";
        QTest::newRow("detail") << "detail"
                                << "DBGrid1";
        QTest::newRow("lookup") << "lookup"
                                << "DBGrid1";
    }
    void windowsResize() {
        QFETCH(QString, kind);
        QFETCH(QString, content);
        MessageRecorder recorder;
        std::unique_ptr<QWidget> window(open(kind));
        auto* inside = child<QWidget>(window.get(), content);
        const QSize before = inside->size();
        // Grows the window by 300 by 200 from whatever size it opened at.
        window->resize(window->size() + QSize(300, 200));
        QApplication::processEvents();
        // An exact match: the chart or grid must take up all the added room. One that was 600 by
        // 400 has to be 900 by 600, with nothing going to the controls around it.
        QCOMPARE(inside->size(), before + QSize(300, 200));
    }
};

QTEST_MAIN(TestWindowKeys)
#include "tst_window_keys.moc"
