/*
 * Runs five monthly charts of operational records through one set of data-driven tests, since they
 * share a base class and differ in filters, goal keys and rules for the final month. A typical
 * test creates the window by class name, enters filters as "name=text", builds February and March
 * 2024, and compares the chart or clicks a point to read the detail window. Detail windows are
 * modal, so a step keyed by class name is registered before each click. The database, the company
 * code and the request key are shared between tests, so a helper sets the company again for each
 * window and goals are written just before they are used.
 */
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/operational/records_chart.h"

#include <QComboBox>
#include <QTableView>

using namespace gi;

using namespace IndicatorChecks;
using namespace Qt::StringLiterals;

// Trips suppressed, accidents, disciplinary occurrences, vehicle damage and traffic fines on operational_records.sql
// (the counts per month are given there), charted over 02/2024 to 03/2024.
class TestOperationalRecords : public IndicatorSuite {
    Q_OBJECT
private:
    // Short names for the rows of expected colours; they are members so that the data functions
    // can use them too.
    const std::uint32_t good = ChartColours::kGood, bad = ChartColours::kBad;

    // Creates a window by its registered name and hands ownership to the caller, so it is
    // destroyed when the test returns. The class must derive from TRecordsChartWindow, because the
    // cast is not checked at run time.
    std::unique_ptr<TRecordsChartWindow> open(const QString& windowClass) {
        // The code is global and companyChoice leaves it at 002, so it is set again before each
        // window is created.
        Generic::companyCode = QStringLiteral("001");
        std::unique_ptr<TRecordsChartWindow> w(
            static_cast<TRecordsChartWindow*>(WindowRegistry::create(windowClass, m_principal.get())));
        // The check macros of Qt Test return without a value and can't be used in a function that
        // returns one; the run is aborted here instead.
        if (!showActive(w.get()))
            qFatal("window not active");
        return w;
    }
    // "name=text" for each input: a list takes the entry of that text, a field is typed into and left.
    static void setInputs(QWidget* window, const QStringList& inputs) {
        for (const QString& input : inputs) {
            // Cuts at the first equals sign and takes the rest as it is, so "car2=   " types three
            // blanks.
            const QString name = input.section(u'=', 0, 0), text = input.section(u'=', 1);
            // Looks for a list first and otherwise takes the name for a text field. A list that
            // can't be edited ignores a text that is not among its entries, so a misspelt entry
            // leaves the filter as it was and shows up as a wrong count.
            if (auto* list = child<QComboBox>(window, name))
                list->setCurrentText(text);
            else
                type(window, name, text);
        }
    }
    // Reads what the user sees, mask characters included, such as 01-01 or XYZ-9876. The field
    // must exist, as the result of the search is used directly.
    static QString shown(QWidget* window, const QString& field) {
        return child<QLineEdit>(window, field)->displayText();
    }
    // Replaces the goal of one key. The delete covers that key for whatever company has it; the
    // insert is for company 001. An empty current goal leaves the key without a goal. Otherwise
    // both values must be given as numbers with a decimal point, because they go into the SQL
    // unquoted.
    void setGoal(const QString& key, const QString& current, const QString& future) {
        m_db->load(u"DELETE FROM METAS WHERE M_TIP='%1';"_s.arg(key));
        if (!current.isEmpty())
            m_db->load(u"INSERT INTO METAS VALUES ('001', '%1', %2, %3);"_s.arg(key, current, future));
    }

private slots:
    // Loaded once for the whole class, so a change made by one test is seen by those that follow.
    void initTestCase() { QVERIFY(startOn({"shell.sql", "goals.sql", "catalogues.sql", "operational_records.sql"})); }
    void cleanupTestCase() { m_principal.reset(); }

    void monthsCountedWithTheFilters_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QList<double>>("expected");
        QTest::addColumn<QStringList>("titleLines");
        const QStringList period{u"No período de 02/2024 a 03/2024"_s};
        const QStringList suppressed = QStringList{u"VIAGENS SUPRIMIDAS"_s} + period;
        // Without filters the two months count 5 and 7; the rows that follow show what a filter
        // takes away from these.
        QTest::newRow("suppressed") << "TOpe_g_ViagSupr" << QStringList{} << QList<double>{5, 7} << suppressed;
        // The same vehicle at both ends narrows the range to that one.
        QTest::newRow("suppressed, one vehicle")
            << "TOpe_g_ViagSupr" << QStringList{"car1=000120", "car2=000120"} << QList<double>{3, 6} << suppressed;
        // One end alone is enough: this counts drivers from 9 upwards with no upper limit.
        QTest::newRow("suppressed, from a driver")
            << "TOpe_g_ViagSupr" << QStringList{"mot1=9"} << QList<double>{3, 1} << suppressed;
        // The reason is typed as 1 and titled as 001, so the bound is padded to three digits. Of
        // these filters for suppressed trips, the reason is the one that adds a title line.
        QTest::newRow("suppressed, one reason")
            << "TOpe_g_ViagSupr" << QStringList{"L1=1", "L2=1"} << QList<double>{2, 6}
            << suppressed + QStringList{u"Da Ocorrência 001 a 001"_s};
        const QStringList accidents = QStringList{u"ACIDENTES DE TRÂNSITO"_s} + period;
        QTest::newRow("accidents") << "TOpe_g_AcidTran" << QStringList{} << QList<double>{3, 4} << accidents;
        QTest::newRow("accidents open, not responsible")
            << "TOpe_g_AcidTran" << QStringList{"sit=Em aberto", "res=Não"} << QList<double>{1, 2} << accidents;
        QTest::newRow("accidents closed")
            << "TOpe_g_AcidTran" << QStringList{"sit=Encerrado"} << QList<double>{1, 2} << accidents;
        QTest::newRow("accidents responsible")
            << "TOpe_g_AcidTran" << QStringList{"res=Sim"} << QList<double>{1, 1} << accidents;
        // The window has driver fields, but they don't narrow the count: 3 and 4 are the same as
        // without them.
        QTest::newRow("accidents ignore the drivers")
            << "TOpe_g_AcidTran" << QStringList{"mot1=9", "mot2=9"} << QList<double>{3, 4} << accidents;
        // The period is part of the title line here, so the separate period line used by the other
        // four charts is not added.
        const QStringList occurrences{u"OCORRÊNCIAS DISCIPLINARES NO PERÍODO DE 02/2024 a 03/2024"_s};
        QTest::newRow("occurrences") << "TOpe_g_OcorrDiscipl" << QStringList{} << QList<double>{5, 2} << occurrences;
        // February's 5 are made up of 2 without punishment, 1 verbal warning, 1 written warning
        // and 1 suspension. The written one has no row here but appears in detailTexts.
        QTest::newRow("occurrences without punishment")
            << "TOpe_g_OcorrDiscipl" << QStringList{"punicao=Nenhuma Punição"} << QList<double>{2, 1}
            << occurrences + QStringList{u"Somente Registradas e sem Punição"_s};
        QTest::newRow("occurrences, verbal warnings")
            << "TOpe_g_OcorrDiscipl" << QStringList{"punicao=Advertência Verbal"} << QList<double>{1, 1}
            << occurrences + QStringList{u"Somente Advertências Verbais"_s};
        QTest::newRow("occurrences, suspensions")
            << "TOpe_g_OcorrDiscipl" << QStringList{"punicao=Suspensão"} << QList<double>{1, 0}
            << occurrences + QStringList{u"Somente Suspensões"_s};
        // Typed without the dash and titled with it. The drill-down shows the dash in the SQL as
        // well, where the codes are compared as text.
        QTest::newRow("occurrences, infraction range")
            << "TOpe_g_OcorrDiscipl" << QStringList{"L1=0102", "L2=0201"} << QList<double>{3, 1}
            << occurrences + QStringList{u"Da Ocorrência 01-02 a 02-01"_s};
        const QStringList damage = QStringList{u"AVARIAS EM VEÍCULOS"_s} + period;
        QTest::newRow("damage") << "TOpe_g_AvarVeic" << QStringList{} << QList<double>{2, 3} << damage;
        QTest::newRow("damage, from a driver")
            << "TOpe_g_AvarVeic" << QStringList{"mot1=9"} << QList<double>{1, 2} << damage;
        QTest::newRow("damage, one vehicle")
            << "TOpe_g_AvarVeic" << QStringList{"car1=000120", "car2=000120"} << QList<double>{1, 2} << damage;
        // A bound of blanks counts as no bound. Taken literally as an upper limit it would shut
        // out the vehicles, and the counts would not stay at 2 and 3.
        QTest::newRow("damage, blank vehicle bound")
            << "TOpe_g_AvarVeic" << QStringList{"car2=   "} << QList<double>{2, 3} << damage;
        const QStringList fines = QStringList{u"MULTAS DE TRÂNSITO"_s} + period;
        QTest::newRow("fines") << "TOpe_g_MultTrans" << QStringList{} << QList<double>{1, 3} << fines;
        // Lower and upper case are mixed on purpose: both ends must come out as the same plate for
        // the range to hold just that one.
        QTest::newRow("fines, one plate")
            << "TOpe_g_MultTrans" << QStringList{"car1=abc1234", "car2=ABC1234"} << QList<double>{1, 1} << fines;
        QTest::newRow("fines, from a plate")
            << "TOpe_g_MultTrans" << QStringList{"car1=XYZ0000"} << QList<double>{0, 1} << fines;
        QTest::newRow("fines, one driver")
            << "TOpe_g_MultTrans" << QStringList{"mot1=7", "mot2=7"} << QList<double>{1, 1} << fines;
    }
    void monthsCountedWithTheFilters() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QList<double>, expected);
        QFETCH(QStringList, titleLines);
        auto w = open(window);
        // Filters are entered before the build, so the chart is counted with them from the start.
        setInputs(w.get(), inputs);
        build(w.get(), u"02/2024"_s, u"03/2024"_s);
        // The values leave out the two goal points, which is why two numbers stand against four
        // labels in the next check.
        QCOMPARE(values(w.get()), expected);
        QCOMPARE(labels(w.get()), QStringList({"Meta Atual", "02/2024", "03/2024", "Meta Futura"}));
        QCOMPARE(titles(w.get()), QStringList{u"VIACAO PRIMEIRA"_s} + titleLines);
        QCOMPARE(foot(w.get()), QStringList{u"Período"_s});
    }

    // Fewer is better: a month on the goal line is green. Goals are whole numbers except for suppressed trips.
    void monthsAgainstTheGoalLine_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("future");
        QTest::addColumn<QList<double>>("goals");
        QTest::addColumn<QList<std::uint32_t>>("expected");
        // line at 5 and 4 against 5 and 7
        QTest::newRow("suppressed on the line") << "TOpe_g_ViagSupr"
                                                << "OPE_07_M"
                                                << "6"
                                                << "4" << QList<double>{6, 4} << QList<std::uint32_t>{good, bad};
        // Goals 5.9999 and 3.9999 give a step of 1 and a line of 4.9999 and 3.9999. February's 5
        // is just above and turns red, which would not happen if these goals were rounded to whole
        // numbers.
        QTest::newRow("suppressed just under")
            << "TOpe_g_ViagSupr"
            << "OPE_07_M"
            << "5.9999"
            << "3.9999" << QList<double>{5.9999, 3.9999} << QList<std::uint32_t>{bad, bad};
        // 3 and 4 against a flat line at 3: as many as the goal allows is green, one more red
        QTest::newRow("accidents") << "TOpe_g_AcidTran"
                                   << "OPE_03_M"
                                   << "3"
                                   << "3" << QList<double>{3, 3} << QList<std::uint32_t>{good, bad};
        // 5 and 2 against 4 and 2
        QTest::newRow("occurrences") << "TOpe_g_OcorrDiscipl"
                                     << "OPE_04_M"
                                     << "6"
                                     << "2" << QList<double>{6, 2} << QList<std::uint32_t>{bad, good};
        // 2.4 reads as 2: 2 is on the line, 3 above it
        QTest::newRow("damage, whole-number goals") << "TOpe_g_AvarVeic"
                                                    << "OPE_05_M"
                                                    << "2.4"
                                                    << "2.4" << QList<double>{2, 2} << QList<std::uint32_t>{good, bad};
        // Without a stored goal both ends are 0, so the line is flat at 0 and the counts 1 and 3
        // lie above it. The goal points are still drawn.
        QTest::newRow("fines without a goal") << "TOpe_g_MultTrans"
                                              << "OPE_06_M"
                                              << ""
                                              << "" << QList<double>{0, 0} << QList<std::uint32_t>{bad, bad};
    }
    void monthsAgainstTheGoalLine() {
        QFETCH(QString, window);
        QFETCH(QString, key);
        QFETCH(QString, current);
        QFETCH(QString, future);
        QFETCH(QList<double>, goals);
        QFETCH(QList<std::uint32_t>, expected);
        // Written before the window opens, so that the build finds the new goal whenever the
        // window reads it.
        setGoal(key, current, future);
        auto w = open(window);
        build(w.get(), u"02/2024"_s, u"03/2024"_s);
        QCOMPARE(colours(w.get()), expected);
        const Series& s = bars(w.get());
        // The first and last points of the series are the current and future goals. Four decimals
        // are enough to tell 5.9999 from 6 without stumbling over floating-point noise.
        QCOMPARE(QList<double>({fourDecimals(s.YValue(0)), fourDecimals(s.YValue(s.Count() - 1))}), goals);
        // Goal points have a colour of their own and are not judged good or bad.
        QCOMPARE(s.ValueColor(0), ChartColours::kGoal);
        // Removes the goal under this key, also for the tests that follow. They get along without
        // it, as the goal points are drawn at 0 and none of them checks a goal value.
        setGoal(key, {}, {});
    }

    // After "Competência Final menor que a Inicial." trips suppressed and fines keep the final month (a build then
    // shows only the goal points); the other three empty it.
    void endMonthBeforeStart_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("keepsEnd");
        QTest::newRow("suppressed") << "TOpe_g_ViagSupr" << true;
        QTest::newRow("accidents") << "TOpe_g_AcidTran" << false;
        QTest::newRow("occurrences") << "TOpe_g_OcorrDiscipl" << false;
        QTest::newRow("damage") << "TOpe_g_AvarVeic" << false;
        QTest::newRow("fines") << "TOpe_g_MultTrans" << true;
    }
    void endMonthBeforeStart() {
        QFETCH(QString, window);
        QFETCH(bool, keepsEnd);
        // Created before the window so that the warning raised while typing is recorded; the list
        // comparison then proves that it came exactly once.
        MessageRecorder recorder;
        auto w = open(window);
        // The start month has to go in first: the warning is expected when the second field is
        // left and finds an earlier month.
        type(w.get(), u"d1"_s, u"05/2024"_s);
        type(w.get(), u"d2"_s, u"03/2024"_s);
        QCOMPARE(recorder.texts(), QStringList{u"Competência Final menor que a Inicial."_s});
        QCOMPARE(w->d2()->Text(), keepsEnd ? u"03/2024"_s : TMonthEdit::kEmpty);
        // The button follows the final month: where it was kept a build is still possible, where
        // it was emptied there is nothing to build.
        QCOMPARE(w->montarButton()->isEnabled(), keepsEnd);
        if (keepsEnd) {
            // No month lies from 05/2024 to 03/2024, so the build must end with the two goal
            // points and not with an error or a reversed list.
            QTest::mouseClick(w->montarButton(), Qt::LeftButton);
            QCOMPARE(labels(w.get()), QStringList({"Meta Atual", "Meta Futura"}));
        }
    }

    // A click on a month (a bar, or a pie slice) lists that month's records with the chart's filters; what the
    // grid lists adds up to the value clicked, except records whose catalogue entry is missing, which are counted
    // but not listed.
    void drillDownListsTheMonth_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("quantityColumn"); // -1: one record per unit
        QTest::addColumn<double>("listed");
        QTest::addColumn<QString>("filterLines");
        // One record can stand for several suppressed trips, so column 6 is summed to get the 5 of
        // the bar; counting rows would give a different kind of number.
        QTest::newRow("suppressed in February")
            << "TOpe_g_ViagSupr" << QStringList{} << 1 << 1 << "Consulta Viagens Suprimidas de 01/02/2024 a 29/02/2024"
            << 6 << 5.0 << " AND P_EM='001' AND P_CO=S_COD";
        // Series 4 has no goal points, so point 1 is March. The upper bound of 999 alone also
        // shows that an empty lower bound adds no condition to the SQL.
        QTest::newRow("suppressed in March, pie: 7 counted, 6 listed")
            << "TOpe_g_ViagSupr" << QStringList{"L2=999"} << 4 << 1
            << "Consulta Viagens Suprimidas de 01/03/2024 a 31/03/2024" << 6 << 6.0
            << "\n and S_COD<='999'\n AND P_EM='001'";
        // In series 1 the goal takes point 0, so March is point 2. The fragment runs up to ORDER
        // BY, which proves that no further condition follows the two list filters.
        QTest::newRow("accidents open, not responsible")
            << "TOpe_g_AcidTran" << QStringList{"sit=Em aberto", "res=Não"} << 1 << 2
            << "Consulta Acidentes de Trânsito de 01/03/2024 a 31/03/2024" << -1 << 2.0
            << "\n AND A_SIT=0\n AND A_CAU='N'\n ORDER BY";
        // The condition that joins the catalogue is what drops the fifth record: its infraction
        // code has no entry there.
        QTest::newRow("occurrences in February: 5 counted, 4 listed")
            << "TOpe_g_OcorrDiscipl" << QStringList{} << 1 << 1
            << "Consulta Ocorrências Disciplinares de 01/02/2024 a 29/02/2024" << -1 << 4.0 << "\n AND I_INF=I_CO\n";
        QTest::newRow("occurrences of a range without punishment")
            << "TOpe_g_OcorrDiscipl" << QStringList{"L1=0102", "punicao=Nenhuma Punição"} << 1 << 2
            << "Consulta Ocorrências Disciplinares de 01/03/2024 a 31/03/2024" << -1 << 1.0
            << "\n AND I_INF>='01-02'\n AND I_PUN=3\n AND I_INF=I_CO\n";
        // The driver typed as 9 reaches the SQL as six digits. Padding matters in a text
        // comparison, where an unpadded 9 would sort after 000010.
        QTest::newRow("damage from a driver")
            << "TOpe_g_AvarVeic" << QStringList{"mot1=9"} << 1 << 2
            << "Consulta Avarias em Veículo de 01/03/2024 a 31/03/2024" << -1 << 2.0 << "\n AND A_MOT>='000009'\n";
        // The plate is typed without its dash and compared with it.
        QTest::newRow("fines of one plate") << "TOpe_g_MultTrans" << QStringList{"car1=ABC1234", "car2=ABC1234"} << 1
                                            << 2 << "Consulta Multas de Trânsito de 01/03/2024 a 31/03/2024" << -1
                                            << 1.0 << "\n AND M_PLA>='ABC-1234'\n AND M_PLA<='ABC-1234'\n";
    }
    void drillDownListsTheMonth() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(int, series);
        QFETCH(int, point);
        QFETCH(QString, caption);
        QFETCH(int, quantityColumn);
        QFETCH(double, listed);
        QFETCH(QString, filterLines);
        auto w = open(window);
        setInputs(w.get(), inputs);
        build(w.get(), u"02/2024"_s, u"03/2024"_s);
        QString shownCaption, sql;
        // Neither -1 is a result the step could give, so a detail window that never opened can't
        // pass for an empty one.
        double total = -1;
        int ordered = -1;
        ModalScript script;
        // Chart and detail classes differ in one part of the name: TOpe_g_ViagSupr opens
        // TOpe_c_ViagSupr. A new chart has to follow this pattern to be tested here.
        const QString detailClass = QString(window).replace(u"_g_"_s, u"_c_"_s);
        script.steps[detailClass] = [&](QDialog* d) {
            auto* detail = static_cast<TGridWindow*>(d);
            shownCaption = detail->windowTitle();
            sql = detail->listingSql();
            ordered = detail->orderedColumn();
            // Rows count as one each when the data gives -1; otherwise the quantities in the given
            // column are added up.
            total = quantityColumn < 0 ? gridRows(detail).size() : columnSum(detail, quantityColumn);
        };
        // Returns after the detail window's step has run, so the variables captured by it are
        // filled from here on.
        w->Chart1ClickSeries(series, point);
        QCOMPARE(script.opened, QStringList{detailClass});
        QCOMPARE(shownCaption, caption);
        // A fresh listing is ordered by its first column, the date.
        QCOMPARE(ordered, 0);
        QCOMPARE(total, listed);
        QVERIFY2(sql.contains(filterLines), qPrintable(sql));
        // the goal points open nothing
        w->Chart1ClickSeries(1, 0);
        // The list of opened windows keeps growing over the test, so a size of still 1 means that
        // the second click added none.
        QCOMPARE(script.opened.size(), 1);
    }

    // Every column title of the detail lists by its own order, except the columns without one.
    void detailTitleClicks_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("ordered");
        QTest::addColumn<QString>("order");
        // The columns give the title clicked, the column then marked as ordered and the end of the
        // SQL.
        QTest::newRow("reason") << "TOpe_g_ViagSupr" << 5 << 5 << " ORDER BY S_EMP,P_DE,S_DAT";
        QTest::newRow("quantity") << "TOpe_g_ViagSupr" << 6 << 6 << " ORDER BY S_EMP,S_SUP,S_DAT";
        QTest::newRow("conductor") << "TOpe_g_AcidTran" << 5 << 5 << " ORDER BY A_EMP,A_COB,A_DAT";
        QTest::newRow("infraction description") << "TOpe_g_OcorrDiscipl" << 3 << 3 << " ORDER BY I_EMP,I_DE";
        // For a column without an order the click must leave things as they were: column 0 stays
        // the ordered one and the SQL keeps its order by date.
        QTest::newRow("punishment is ignored") << "TOpe_g_OcorrDiscipl" << 4 << 0 << " ORDER BY I_EMP,I_DAT";
        QTest::newRow("damage driver") << "TOpe_g_AvarVeic" << 3 << 3 << " ORDER BY A_EMP,A_MOT,A_DAT";
        QTest::newRow("damage description is ignored") << "TOpe_g_AvarVeic" << 4 << 0 << " ORDER BY A_EMP,A_DAT";
        QTest::newRow("fine description") << "TOpe_g_MultTrans" << 4 << 4 << " ORDER BY M_EMP,M_DES,M_DAT";
    }
    void detailTitleClicks() {
        QFETCH(QString, window);
        QFETCH(int, column);
        QFETCH(int, ordered);
        QFETCH(QString, order);
        auto w = open(window);
        build(w.get(), u"02/2024"_s, u"03/2024"_s);
        ModalScript script;
        QString sql;
        int orderedColumn = -1;
        std::uint32_t highlighted = 0;
        script.steps[QString(window).replace(u"_g_"_s, u"_c_"_s)] = [&](QDialog* d) {
            auto* detail = static_cast<TGridWindow*>(d);
            // The click rebuilds the listing, so the SQL and the ordered column are read after it.
            detail->DBGrid1TitleClick(column);
            sql = detail->listingSql();
            orderedColumn = detail->orderedColumn();
            // Asks for the colour of the column that should be ordered, which for an ignored click
            // is still column 0.
            highlighted = detail->titleColour(ordered);
        };
        w->Chart1ClickSeries(1, 1);
        QCOMPARE(orderedColumn, ordered);
        // The line break pins the order to a line of its own and the end of the text to its last
        // column. A longer order such as I_EMP,I_DE,I_DAT would fail against I_EMP,I_DE.
        QVERIFY2(sql.endsWith(u"\n"_s + order), qPrintable(sql));
        QCOMPARE(highlighted, TGridWindow::kOrderedTitleColour);
    }

    // The punishment column puts each code in words (nothing for a missing code); the reason column shows the
    // catalogue's description.
    void detailTexts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("texts");
        // Four texts for the five occurrences counted in February, because the one without a
        // catalogue entry is not listed.
        QTest::newRow("punishments") << "TOpe_g_OcorrDiscipl"
                                     << "02/2024" << 4
                                     << QStringList{"Advert Verbal", "Advert Escrita", "Suspensão", "Nenhuma"};
        // April lies outside the period used by the other tests, so the record without a code
        // doesn't disturb their counts. An unset code must give an empty cell, not the word for no
        // punishment.
        QTest::newRow("punishment missing") << "TOpe_g_OcorrDiscipl"
                                            << "04/2024" << 4 << QStringList{"Advert Verbal", ""};
        QTest::newRow("reasons") << "TOpe_g_ViagSupr"
                                 << "02/2024" << 5 << QStringList{"PANE ELETRICA", "PNEU FURADO"};
        QTest::newRow("dates") << "TOpe_g_AvarVeic"
                               << "02/2024" << 0 << QStringList{"08/02/2024", "22/02/2024"};
    }
    void detailTexts() {
        QFETCH(QString, window);
        QFETCH(QString, month);
        QFETCH(int, column);
        QFETCH(QStringList, texts);
        auto w = open(window);
        // With the same month at both ends, point 1 is that month whichever one the row names.
        build(w.get(), month, month);
        ModalScript script;
        QStringList shownTexts;
        script.steps[QString(window).replace(u"_g_"_s, u"_c_"_s)] = [&](QDialog* d) {
            for (const QStringList& row : gridRows(static_cast<TGridWindow*>(d)))
                shownTexts << row.at(column);
        };
        w->Chart1ClickSeries(1, 1);
        // Compared without sorting, so the rows also confirm the order in which the detail first
        // lists its records.
        QCOMPARE(shownTexts, texts);
    }

    // "&Metas" opens the goals editor on the indicator's goal key.
    void goalsEditorKey_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("key");
        QTest::newRow("suppressed") << "TOpe_g_ViagSupr"
                                    << "OPE_07_M";
        QTest::newRow("accidents") << "TOpe_g_AcidTran"
                                   << "OPE_03_M";
        QTest::newRow("occurrences") << "TOpe_g_OcorrDiscipl"
                                     << "OPE_04_M";
        QTest::newRow("damage") << "TOpe_g_AvarVeic"
                                << "OPE_05_M";
        QTest::newRow("fines") << "TOpe_g_MultTrans"
                               << "OPE_06_M";
    }
    void goalsEditorKey() {
        QFETCH(QString, window);
        QFETCH(QString, key);
        auto w = open(window);
        ModalScript script;
        QString requested;
        // The key is a global that other windows set as well, so it is copied while the editor is
        // open.
        script.steps[u"TEditar_Metas"_s] = [&](QDialog*) { requested = Generic::requestKey; };
        // Works without building a chart first: the goals can be edited before a period is
        // entered.
        child<QPushButton>(w.get(), u"BitBtn1"_s)->click();
        QCOMPARE(script.opened, QStringList{u"TEditar_Metas"_s});
        QCOMPARE(requested, key);
    }

    // Each lookup button opens its lookup with its own request key, and "&Ok" writes the first row's code (for
    // the fines, the plate) into its field.
    void lookupsFillTheirFields_data() {
        lookupColumns();
        // These two columns follow the four that lookupColumns declares, and Qt Test takes the
        // values of a row in the order of declaration.
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("picked");
        // Spares each row the chain of stream operators. Plain C strings are turned into QString
        // by Qt Test, which matches the column types.
        const auto add = [](const char* row, const char* window, const char* button, const char* field, const char* key,
                            const char* lookup, const char* picked) {
            QTest::newRow(row) << window << button << field << key << lookup << picked;
        };
        // A key identifies a field within its own window, not across windows: A1 stands for a
        // reason, a driver, an infraction or a vehicle below, depending on the chart.
        add("suppressed car1", "TOpe_g_ViagSupr", "BitBtn2", "car1", "C1", "TT_con_veiculo", "000110");
        add("suppressed car2", "TOpe_g_ViagSupr", "SpeedButton1", "car2", "C2", "TT_con_veiculo", "000110");
        add("suppressed mot1", "TOpe_g_ViagSupr", "SpeedButton2", "mot1", "D1", "TT_con_funcionario", "000007");
        add("suppressed mot2", "TOpe_g_ViagSupr", "SpeedButton3", "mot2", "D2", "TT_con_funcionario", "000007");
        add("suppressed L1", "TOpe_g_ViagSupr", "SpeedButton4", "L1", "A1", "TT_con_pane", "001");
        add("suppressed L2", "TOpe_g_ViagSupr", "SpeedButton5", "L2", "A2", "TT_con_pane", "001");
        // The buttons are the other way round than in most charts: here SpeedButton1 belongs to
        // the first field and BitBtn2 to the second.
        add("accidents mot1", "TOpe_g_AcidTran", "SpeedButton1", "mot1", "A1", "TT_con_funcionario", "000007");
        add("accidents mot2", "TOpe_g_AcidTran", "BitBtn2", "mot2", "A2", "TT_con_funcionario", "000007");
        add("occurrences L1", "TOpe_g_OcorrDiscipl", "SpeedButton1", "L1", "A1", "TT_con_ocorrencia", "01-01");
        add("occurrences L2", "TOpe_g_OcorrDiscipl", "BitBtn2", "L2", "A2", "TT_con_ocorrencia", "01-01");
        add("damage car1", "TOpe_g_AvarVeic", "BitBtn2", "car1", "A1", "TT_con_veiculo", "000110");
        add("damage car2", "TOpe_g_AvarVeic", "SpeedButton1", "car2", "A2", "TT_con_veiculo", "000110");
        add("damage mot1", "TOpe_g_AvarVeic", "SpeedButton2", "mot1", "B1", "TT_con_funcionario", "000007");
        add("damage mot2", "TOpe_g_AvarVeic", "SpeedButton3", "mot2", "B2", "TT_con_funcionario", "000007");
        // The same vehicle lookup that gives 000110 to the other charts gives a plate here, so
        // what is written back depends on the window that asked.
        add("fines car1", "TOpe_g_MultTrans", "BitBtn2", "car1", "B1", "TT_con_veiculo", "XYZ-9876");
        add("fines car2", "TOpe_g_MultTrans", "SpeedButton1", "car2", "B2", "TT_con_veiculo", "XYZ-9876");
        add("fines mot1", "TOpe_g_MultTrans", "SpeedButton2", "mot1", "C1", "TT_con_funcionario", "000007");
        add("fines mot2", "TOpe_g_MultTrans", "SpeedButton3", "mot2", "C2", "TT_con_funcionario", "000007");
    }
    void lookupsFillTheirFields() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, key);
        QFETCH(QString, lookup);
        QFETCH(QString, picked);
        auto w = open(window);
        // Returns the request key seen while the lookup was open and leaves the picked value in
        // the field, so both can be checked after one click.
        QCOMPARE(pickWithLookup(w.get(), button, lookup), key);
        QCOMPARE(shown(w.get(), field), picked);
    }

    // A company choice empties the months (trips suppressed also its bounds) and clears the chart.
    void companyChoice_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("suppressed") << "TOpe_g_ViagSupr"
                                    << "mot1" << true;
        QTest::newRow("fines") << "TOpe_g_MultTrans"
                               << "mot1" << false;
        QTest::newRow("occurrences") << "TOpe_g_OcorrDiscipl"
                                     << "L1" << false;
    }
    void companyChoice() {
        QFETCH(QString, window);
        QFETCH(QString, bound);
        QFETCH(bool, emptied);
        auto w = open(window);
        type(w.get(), bound, u"7"_s);
        // The field may reformat the 7 when it is left, so its own text is kept for the comparison
        // and not the character typed.
        const QString typed = shown(w.get(), bound);
        build(w.get(), u"02/2024"_s, u"03/2024"_s);
        // The entries begin with the company code, so a match on the start is enough to find one
        // without knowing the full text.
        w->companies()->setCurrentIndex(w->companies()->findText(u"002"_s, Qt::MatchStartsWith));
        // The choice is made from code, so the handler that reacts to it is called directly.
        w->todas_as_empresasClick();
        // The new company is written to the global code, which outlives this window.
        QCOMPARE(Generic::companyCode.value(), u"002"_s);
        QCOMPARE(w->d1()->Text(), TMonthEdit::kEmpty);
        QCOMPARE(w->d2()->Text(), TMonthEdit::kEmpty);
        QVERIFY(!w->montarButton()->isEnabled());
        // Not even the goal points remain, unlike a build that finds no months.
        QCOMPARE(bars(w.get()).Count(), 0);
        // The bound must differ from the earlier text where it is emptied and be unchanged where
        // it is kept; one comparison covers both cases.
        QCOMPARE(shown(w.get(), bound) == typed, !emptied);
    }
};

// QTEST_MAIN supplies the application object that the widgets need. The moc output is included
// after it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestOperationalRecords)
#include "tst_operational_records.moc"
