/*
 * Checks the windows that list database rows in a grid: a small detail listing defined here, and
 * the lookup windows, which hand the chosen row back to the window that asked. A lookup takes its
 * context from globals for company, request key and warehouse, so these are set before it is
 * built. The caller is found through OpenWindows under its class name, and the value goes into one
 * of its line edits by object name. All tests share one database and one main window, and keep
 * apart by using different company codes.
 */
#include "framework/con_despesa.h"
#include "framework/con_funcionario.h"
#include "framework/con_linha.h"
#include "framework/con_material.h"
#include "framework/con_ocorrencia.h"
#include "framework/con_pane.h"
#include "framework/con_servico.h"
#include "framework/con_veiculo.h"
#include "framework/detail_window.h"
#include "framework/open_windows.h"
#include "ui_support.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace gi;

// A detail listing of the lines table: code, description and a computed column.
class LinesDetail : public TDetailWindow {
public:
    // The fields of a column are its database field, title, width, alignment and order clause; the
    // last column has no database field and gets its text from a function instead. The final 1 is
    // the column the listing is ordered by at first. The base is constructed before company and
    // computed are initialized, so neither may be used until this constructor has finished.
    explicit LinesDetail(QWidget* owner)
        : TDetailWindow(owner,
                        {{u"L_COD"_qs, u"LINHA"_qs, 60, Qt::AlignHCenter, u"ORDER BY L_COD"_qs},
                         {u"L_DES"_qs, u"DESCRIÇÃO"_qs, 250, Qt::AlignLeft, u"ORDER BY L_DES"_qs},
                         {u"L_PRE"_qs, u"OFICIAL"_qs, 80, Qt::AlignLeft, {}},
                         {{},
                          u"SITUAÇÃO"_qs,
                          90,
                          Qt::AlignHCenter,
                          {},
                          {},
                          [this](const QSqlRecord& row) {
                              // Counts the calls so that a test can tell a computed text that was
                              // kept from one worked out again.
                              ++computed;
                              return row.value(u"L_LIS"_qs).toInt() == 0 ? u"ATIVA"_qs : u"INATIVA"_qs;
                          }}},
                        1) {}
    // Read when the window is shown, not when it is built, so a test can change it in between.
    QString company = u"001"_qs;
    int computed = 0;

protected:
    QString caption() const override { return u"Consulta Linhas em "_qs + company; }
    // Has no ORDER BY of its own: the window appends the clause of the ordered column, so one
    // added here would clash with it.
    QStringList baseStatement() const override {
        return {u"SELECT * FROM RECLINHA NOHOLDLOCK WHERE L_EMP = "_qs + Generic::quoted(company)};
    }
};

class TestGridWindows : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<TPrincipal> m_principal;

    template <typename W> std::unique_ptr<W> openLookup(const QString& requestKey, const QString& company = u"001"_qs) {
        // Both globals must be in place before the constructor runs; they stay set afterwards, so
        // each test sets what it needs.
        Generic::companyCode = company;
        Generic::requestKey = requestKey;
        auto w = std::make_unique<W>(m_principal.get());
        if (!showActive(w.get()))
            qFatal("lookup not active");
        return w;
    }
    static QStringList column(TGridWindow* w, int c) {
        QStringList values;
        const auto rows = w->rows();
        // Row 0 of rows() holds the titles, so the values start at 1 and an empty listing gives an
        // empty list.
        for (qsizetype r = 1; r < rows.size(); ++r)
            values << rows.at(r).at(c);
        return values;
    }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR "/shell.sql"));
        m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR "/catalogues.sql"));
        MessageRecorder recorder;
        m_principal = startPrincipal(*m_db, m_dir.path());
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
    }
    void cleanupTestCase() { m_principal.reset(); }

    void detailListsByDefaultColumnAndTitleClicks() {
        MessageRecorder recorder;
        LinesDetail detail(m_principal.get());
        // Attached before the window is shown, so it watches the model through the first listing
        // and each new ordering, and reports broken model rules as test failures.
        QAbstractItemModelTester tester(detail.gridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(showActive(&detail));
        QCOMPARE(detail.windowTitle(), u"Consulta Linhas em 001"_qs);
        QCOMPARE(detail.height(), 564);
        QCOMPARE(detail.orderedColumn(), 1);
        QCOMPARE(detail.titleColour(1), TGridWindow::kOrderedTitleColour);
        QCOMPARE(detail.titleColour(0), TGridWindow::kTitleColour);
        // In order of description, which puts the codes as 002, 003, 001; the click on the first
        // title below therefore visibly changes the order.
        QCOMPARE(column(&detail, 1), QStringList({"CENTRO - BAIRRO ALTO", "LINHA DESATIVADA", "TERMINAL - PRAIA"}));
        QVERIFY(detail.listingSql().endsWith(u"\nORDER BY L_DES"_qs));
        QCOMPARE(column(&detail, 3), QStringList({"ATIVA", "INATIVA", "ATIVA"}));

        detail.DBGrid1TitleClick(0);
        QCOMPARE(column(&detail, 0), QStringList({"001", "002", "003"}));
        QCOMPARE(detail.orderedColumn(), 0);
        // Calling the handler directly always lists in the first order; turning the order round
        // belongs to a mouse click on the title.
        detail.DBGrid1TitleClick(0); // the same title again: the same listing, no descending order
        QCOMPARE(column(&detail, 0), QStringList({"001", "002", "003"}));
        // a user's second click on the title lists the other way round, the third the first way again
        QHeaderView* header = detail.grid()->horizontalHeader();
        // Mouse events go to the header's viewport, so the point is given in its coordinates. The
        // middle of the section stays clear of the edges, where a press would resize the column.
        const QPoint title0(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2);
        // Column 0 is already the ordered one, so this first mouse click counts as the second and
        // turns the order round.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title0);
        QCOMPARE(column(&detail, 0), QStringList({"003", "002", "001"}));
        QVERIFY(detail.listingSql().endsWith(u"\n ORDER BY L_COD DESC"_qs));
        QVERIFY(detail.listedDescending());
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title0);
        QCOMPARE(column(&detail, 0), QStringList({"001", "002", "003"}));
        QVERIFY(!detail.listedDescending());

        // columns without an order clause and computed columns ignore the click
        const QString before = detail.listingSql();
        // Column 2 does have a database field but an empty order clause, and column 3 has neither;
        // both leave the order, colour and statement untouched.
        detail.DBGrid1TitleClick(2);
        detail.DBGrid1TitleClick(3);
        QCOMPARE(detail.orderedColumn(), 0);
        QCOMPARE(detail.titleColour(0), TGridWindow::kOrderedTitleColour);
        QCOMPARE(detail.listingSql(), before);

        // computed cells are worked out once per row, however often the grid repaints
        const int computed = detail.computed;
        for (int i = 0; i < 5; ++i)
            detail.grid()->viewport()->repaint();
        // Reading all rows includes the computed column, and this too must use the texts already
        // worked out.
        detail.rows();
        QCOMPARE(detail.computed, computed);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));

        // copy and CSV: the copied rows, in the grid's order, under the column titles, as a spreadsheet pastes them
        const QString titles = u"LINHA\tDESCRIÇÃO\tOFICIAL\tSITUAÇÃO"_qs;
        detail.grid()->selectRow(1);
        detail.copySelection();
        QCOMPARE(QGuiApplication::clipboard()->text(), titles + u"\n002\tCENTRO - BAIRRO ALTO\tB-20\tATIVA"_qs);
        detail.grid()->setFocus();
        QTest::keyClick(detail.grid(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(detail.grid(), Qt::Key_C, Qt::ControlModifier);
        const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(copied.size(), 3);
        QCOMPARE(copied.at(0), titles);
        QCOMPARE(copied.at(1), u"002\tCENTRO - BAIRRO ALTO\tB-20\tATIVA"_qs);
        QCOMPARE(copied.at(2), u"003\tLINHA DESATIVADA\tC-30\tINATIVA"_qs);
        const QString csv = m_dir.filePath(u"lines.csv"_qs);
        QVERIFY(detail.saveCsv(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The titles are separated by commas here, not by tabs as on the clipboard. The comparison
        // also fails if the line ends in a carriage return.
        QCOMPARE(QString::fromUtf8(file.readAll()).split(u'\n').at(0), u"LINHA,DESCRIÇÃO,OFICIAL,SITUAÇÃO"_qs);
    }

    void detailOfEmptyDay() {
        LinesDetail detail(m_principal.get());
        QAbstractItemModelTester tester(detail.gridModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // No line belongs to this company, so the window has to open with an empty grid and still
        // mark its ordered column.
        detail.company = u"009"_qs;
        QVERIFY(showActive(&detail));
        QCOMPARE(detail.gridModel()->rowCount(), 0);
        QCOMPARE(detail.titleColour(1), TGridWindow::kOrderedTitleColour);
        QTest::mouseClick(child<QPushButton>(&detail, u"BitBtn2"_qs), Qt::LeftButton);
        QVERIFY(!detail.isVisible());
    }

    // A long listing is read in blocks as the grid asks for rows; a scroll to the bottom reads the rest of it, so
    // that the last row is there at once instead of one block of rows further down per scroll.
    void scrollingToTheBottomReachesTheLastRow() {
        QString script;
        // The numbers are padded with zeros so that text order equals number order: LINHA 0999
        // sorts last and must be row 999. Company 008 keeps these lines out of the other tests.
        for (int i = 0; i < 1000; ++i)
            script += u"INSERT INTO RECLINHA VALUES ('008', '%1', 'P', 'LINHA %2', 0);\n"_qs.arg(i, 3, 10, QChar(u'0'))
                          .arg(i, 4, 10, QChar(u'0'));
        m_db->load(script);
        LinesDetail detail(m_principal.get());
        detail.company = u"008"_qs;
        QVERIFY(showActive(&detail));
        detail.grid()->scrollToBottom();
        // Lets the reading set off by the scroll finish before the rows are counted.
        QCoreApplication::processEvents();
        QCOMPARE(detail.gridModel()->rowCount(), 1000);
        QVERIFY(!detail.gridModel()->canFetchMore({}));
        QCOMPARE(detail.gridModel()->text(999, 1), u"LINHA 0999"_qs);
    }

    void lookupsListTheirCatalogue_data() {
        QTest::addColumn<int>("lookup");
        QTest::addColumn<QString>("requestKey");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("firstColumn");
        QTest::newRow("vehicles") << 0 << "A1"
                                  << "Consulta Veículos" << QStringList{"000110", "000120"};
        QTest::newRow("lines") << 1 << "A1"
                               << "Consulta Linhas" << QStringList{"001", "002"};
        QTest::newRow("drivers") << 2 << "A1"
                                 << "Consulta Funcionários" << QStringList{"000007"};
        // The request key can change which rows are listed, not just where the result goes: A1
        // gives one employee, Z1 gives two from the same table.
        QTest::newRow("employees, another key") << 2 << "Z1"
                                                << "Consulta Funcionários" << QStringList{"000003", "000007"};
        QTest::newRow("materials") << 3 << "A1"
                                   << "Consulta Cadastro Itens de Estoque" << QStringList{"01-01-0001"};
        QTest::newRow("services") << 4 << "A1"
                                  << "Consulta Serviços e Agregados" << QStringList{"01", "01", "02", "03"};
        QTest::newRow("breakdowns") << 5 << "A1"
                                    << "Consulta Ocorrências de Pane" << QStringList{"001"};
        QTest::newRow("occurrences") << 6 << "A1"
                                     << "Consulta Ocorrências Disciplinares" << QStringList{"010"};
        QTest::newRow("accounts") << 7 << "A1"
                                  << "Consulta Contas" << QStringList{"5000", "6100"};
    }
    void lookupsListTheirCatalogue() {
        QFETCH(int, lookup);
        QFETCH(QString, requestKey);
        QFETCH(QString, caption);
        QFETCH(QStringList, firstColumn);
        MessageRecorder recorder;
        // Used by the material lookup, and set before the switch because the window is built
        // there.
        Generic::warehouseCode = u"A01"_qs;
        // Held by the common base class so that one set of checks serves all the lookups; the
        // numbers in the table select the cases below.
        std::unique_ptr<TLookupWindow> w;
        switch (lookup) {
        case 0:
            w = openLookup<TT_con_veiculo>(requestKey);
            break;
        case 1:
            w = openLookup<TT_con_linha>(requestKey);
            break;
        case 2:
            w = openLookup<TT_con_funcionario>(requestKey);
            break;
        case 3:
            w = openLookup<TT_con_material>(requestKey);
            break;
        case 4:
            w = openLookup<TT_con_servico>(requestKey);
            break;
        case 5:
            w = openLookup<TT_con_pane>(requestKey);
            break;
        case 6:
            w = openLookup<TT_con_ocorrencia>(requestKey);
            break;
        default:
            w = openLookup<TT_con_despesa>(requestKey);
            break;
        }
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->height(), 564);
        QCOMPARE(w->orderedColumn(), 0);
        QCOMPARE(column(w.get(), 0), firstColumn);
        // A filled list enables the button; emptyListDisablesOk holds the opposite case.
        QVERIFY(w->okButton()->isEnabled());
    }

    void okWritesIntoTheCallersField_data() {
        QTest::addColumn<QString>("requestKey");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("byEnter"); // the row picked with Enter on the grid, not with "&Ok"
        // The request key decides both the window and the field: A2 fills L2 of
        // TOpe_g2_PassTransp, while D1 fills L1 of TOpe_g_PassTransp.
        QTest::newRow("monthly passengers, final line") << "A2"
                                                        << "TOpe_g2_PassTransp"
                                                        << "L2"
                                                        << "L1"
                                                        << "002" << false;
        QTest::newRow("daily passengers, initial line") << "D1"
                                                        << "TOpe_g_PassTransp"
                                                        << "L1"
                                                        << "L2"
                                                        << "002" << false;
        QTest::newRow("Enter on the highlighted row") << "A2"
                                                      << "TOpe_g2_PassTransp"
                                                      << "L2"
                                                      << "L1"
                                                      << "002" << true;
    }
    void okWritesIntoTheCallersField() {
        QFETCH(QString, requestKey);
        QFETCH(QString, windowClass);
        QFETCH(QString, filled);
        QFETCH(QString, kept);
        QFETCH(QString, value);
        QFETCH(bool, byEnter);
        QWidget caller;
        // The two fields start with different texts, so a value written into the wrong one shows
        // up in the last check.
        auto* l1 = new QLineEdit(u"111"_qs, &caller);
        l1->setObjectName(u"L1"_qs);
        auto* l2 = new QLineEdit(u"222"_qs, &caller);
        l2->setObjectName(u"L2"_qs);
        // The caller has to be registered before a row is chosen, since the lookup finds it only
        // by this name.
        OpenWindows::set(windowClass.toLatin1().constData(), &caller);
        auto lookup = openLookup<TT_con_linha>(requestKey);
        lookup->grid()->selectRow(1);
        if (byEnter) {
            lookup->grid()->setFocus();
            QTest::keyClick(lookup->grid(), Qt::Key_Return);
        } else {
            QTest::mouseClick(lookup->okButton(), Qt::LeftButton);
        }
        // Done before the checks, because a failing check returns at once and the registry would
        // keep a pointer to a destroyed local widget.
        OpenWindows::clear(windowClass.toLatin1().constData(), &caller);
        QVERIFY(!lookup->isVisible());
        QCOMPARE(caller.findChild<QLineEdit*>(filled)->text(), value);
        QCOMPARE(caller.findChild<QLineEdit*>(kept)->text(), kept == u"L1" ? u"111"_qs : u"222"_qs);
    }

    void vehicleLookupReturnsPlateToTheFinesWindow() {
        QWidget fines, damage;
        // Both windows are registered together and have a field of the same name, so only the
        // request key can decide which is filled and with what: B1 returns the plate to the fines
        // window, A1 the vehicle code to the other.
        for (QWidget* w : {&fines, &damage}) {
            auto* car1 = new QLineEdit(w);
            car1->setObjectName(u"car1"_qs);
        }
        OpenWindows::set("TOpe_g_MultTrans", &fines);
        OpenWindows::set("TOpe_g_AvarVeic", &damage);
        auto lookup = openLookup<TT_con_veiculo>(u"B1"_qs);
        // No row is selected first, so the button takes the row that is current on opening; for A1
        // that is 000110, the first one listed.
        lookup->BitBtn1Click();
        auto other = openLookup<TT_con_veiculo>(u"A1"_qs);
        other->BitBtn1Click();
        OpenWindows::clear("TOpe_g_MultTrans", &fines);
        OpenWindows::clear("TOpe_g_AvarVeic", &damage);
        QCOMPARE(fines.findChild<QLineEdit*>(u"car1"_qs)->text(), u"XYZ-9876"_qs);
        QCOMPARE(damage.findChild<QLineEdit*>(u"car1"_qs)->text(), u"000110"_qs);
    }

    void serviceTypeFilter() {
        auto lookup = openLookup<TT_con_servico>(u"A1"_qs);
        // Orders by another column first, so that the later check shows the filter putting the
        // order back to column 0.
        lookup->DBGrid1TitleClick(3);
        // A radio button reacts only on its indicator and text, so the click is aimed near the
        // left edge; the middle of the widget could miss both.
        QTest::mouseClick(child<QRadioButton>(lookup.get(), u"s2"_qs), Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(column(lookup.get(), 2), QStringList({"0002", "0003"})); // type R, by sector, group and code
        QCOMPARE(lookup->orderedColumn(), 0);
        QVERIFY(lookup->listingSql().contains(u"\n WHERE S_TIP='R'\n"_qs));
        QTest::mouseClick(child<QRadioButton>(lookup.get(), u"s4"_qs), Qt::LeftButton, {}, QPoint(6, 8));
        // This choice lists all four services again, as many as on opening.
        QCOMPARE(column(lookup.get(), 2).size(), 4);
    }

    void materialBalanceFormat() {
        Generic::warehouseCode = u"A01"_qs;
        auto lookup = openLookup<TT_con_material>(u"A1"_qs);
        QCOMPARE(column(lookup.get(), 3), QStringList{"1,234.500"});
        // The balance belongs to the warehouse set when the window is built: the same item shows
        // 1,234.500 in A01 and 7.000 in B02, with three decimals in both.
        Generic::warehouseCode = u"B02"_qs;
        auto other = openLookup<TT_con_material>(u"A1"_qs);
        QCOMPARE(column(other.get(), 3), QStringList{"7.000"});
    }

    void emptyListDisablesOk() {
        QWidget caller;
        auto* l1 = new QLineEdit(u"keep"_qs, &caller);
        l1->setObjectName(u"L1"_qs);
        OpenWindows::set("TOpe_g2_PassTransp", &caller);
        // Company 009 has no lines, so there is nothing to choose.
        auto lookup = openLookup<TT_con_linha>(u"A1"_qs, u"009"_qs);
        QCOMPARE(lookup->gridModel()->rowCount(), 0);
        QVERIFY(!lookup->okButton()->isEnabled());
        // A double click normally picks a row. Sent with an invalid index over an empty list, it
        // must neither close the window nor write to the caller.
        emit lookup->grid()->doubleClicked(QModelIndex());
        QVERIFY(lookup->isVisible());
        QTest::mouseClick(child<QPushButton>(lookup.get(), u"BitBtn2"_qs), Qt::LeftButton);
        OpenWindows::clear("TOpe_g2_PassTransp", &caller);
        QVERIFY(!lookup->isVisible());
        // Closing with the other button leaves the caller's text as it was.
        QCOMPARE(l1->text(), u"keep"_qs);
    }
};

QTEST_MAIN(TestGridWindows)
#include "tst_grid_windows.moc"
