/*
 * Checks the chart of current stock per group, by quantity or by value, and the list of items
 * behind a bar. The warehouse is shared state: the window takes it from Generic::warehouseCode
 * when it opens and writes it back when another one is chosen. A test therefore goes through
 * open(), which sets the code first, then presses the build button and reads the series, the group
 * list and the titles. The item list is read by a step that must be registered before the click on
 * the chart.
 */
#include "app/u_principal.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/registry.h"
#include "indicators/stock/u_Est_c_PosiAtuEstq.h"
#include "indicators/stock/u_Est_g_PosiAtuEstq.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include <algorithm>

using namespace gi;

using namespace IndicatorChecks;

class TestPosiAtuEstq : public IndicatorSuite {
    Q_OBJECT
private:
    // The code has to be set before the window is created. It is static and outlives the window:
    // warehouseChoiceClearsAndSwitches leaves B02 behind, and a test that relied on the old value
    // would depend on the order of the tests.
    std::unique_ptr<TEst_g_PosiAtuEstq> open(const QString& warehouse) {
        Generic::warehouseCode = warehouse;
        return openWindow<TEst_g_PosiAtuEstq>();
    }
    // Rounds to cents because the values are sums, whose binary remainders would break a
    // comparison with literals such as 1454.5. A cleared series gives an empty list.
    static QList<double> points(const TChartWindow* w, int series) {
        QList<double> v;
        const Series& s = w->chartView()->chart().series(series);
        for (int i = 0; i < s.Count(); ++i)
            v << std::round(s.YValue(i) * 100) / 100;
        return v;
    }
    static QStringList groupList(const TEst_g_PosiAtuEstq* w) {
        QStringList groups;
        for (int i = 0; i < w->meses()->count(); ++i)
            groups << w->meses()->item(i)->text();
        return groups;
    }

private slots:
    // Checks both halves of the way from the menu to the window: the position yields the class
    // name, and that name is known to the registry.
    void initTestCase() {
        QVERIFY(startOn({"shell.sql", "stock_position.sql"}));
        QCOMPARE(TPrincipal::windowClassFor(7, 3), u"TEst_g_PosiAtuEstq"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(7, 3)));
    }
    void cleanupTestCase() { m_principal.reset(); }

    // One bar per stock group of the warehouse, in material order; the sums take in every item, also those at
    // zero or below.
    void balancePerGroup_data() {
        QTest::addColumn<QString>("warehouse");
        QTest::addColumn<bool>("valor");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QStringList>("title");
        // Group 01-03 has a balance of 0 and still gets its bar; a group is not dropped for being
        // empty.
        QTest::newRow("quantity") << "A01" << false << QStringList{"01-02", "01-03", "02-01"} << QList<double>{13, 0, 4}
                                  << QStringList{"ALMOXARIFADO CENTRAL", "POSIÇÃO ATUAL DO ESTOQUE", "(Quantidade)"};
        QTest::newRow("value") << "A01" << true << QStringList{"01-02", "01-03", "02-01"}
                               << QList<double>{1454.5, 0, 1000.5}
                               << QStringList{"ALMOXARIFADO CENTRAL", "POSIÇÃO ATUAL DO ESTOQUE", "(Valor)"};
        QTest::newRow("second warehouse") << "B02" << true << QStringList{"01-02", "05-01"} << QList<double>{70, 12.3}
                                          << QStringList{"ALMOXARIFADO OFICINA", "POSIÇÃO ATUAL DO ESTOQUE", "(Valor)"};
    }
    void balancePerGroup() {
        QFETCH(QString, warehouse);
        QFETCH(bool, valor);
        QFETCH(QStringList, groups);
        QFETCH(QList<double>, values);
        QFETCH(QStringList, title);
        MessageRecorder recorder;
        auto w = open(warehouse);
        QVERIFY(w->montarButton()->isEnabled());
        // Asks whether the widget would show if its window did, so a hidden company list is told
        // apart from a window that is not on screen.
        QVERIFY(!w->companies()->isVisibleTo(w.get()));
        QVERIFY(!child<QPushButton>(w.get(), u"BitBtn1"_qs)->isEnabled());
        // The click is aimed at the left edge, where the round mark is. The default target is the
        // centre of the widget, which can lie beyond the text, and there a radio button ignores
        // the click.
        if (valor)
            QTest::mouseClick(child<QRadioButton>(w.get(), u"Valor"_qs), Qt::LeftButton, {}, QPoint(6, 8));
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QCOMPARE(groupList(w.get()), groups);
        QCOMPARE(IndicatorChecks::labels(w.get()), groups);
        // The five series hold the same figures, so changing the kind of chart needs no new query.
        for (int s = 0; s < 5; ++s)
            QCOMPARE(points(w.get(), s), values);
        for (int i = 0; i < bars(w.get()).Count(); ++i)
            QCOMPARE(bars(w.get()).ValueColor(i), ChartColours::kGoal);
        QCOMPARE(titles(w.get()), title);
        QCOMPARE(foot(w.get()), QStringList{"Grupos de Estoque"});
    }

    void warehouseChoiceClearsAndSwitches() {
        auto w = open(u"A01"_qs);
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        auto* list = child<QComboBox>(w.get(), u"todos_os_almoxarifados"_qs);
        QCOMPARE(list->currentText(), u"A01 ALMOXARIFADO CENTRAL"_qs);
        // Setting the index from code does not emit activated, which Qt keeps for choices by the
        // user, so the signal is sent by hand.
        list->setCurrentIndex(1);
        emit list->activated(1);
        QCOMPARE(Generic::warehouseCode.value(), u"B02"_qs);
        // The old warehouse's bars, groups and titles go at once, but the new ones appear only
        // after another build.
        QCOMPARE(points(w.get(), 1), QList<double>{});
        QVERIFY(groupList(w.get()).isEmpty());
        QVERIFY(titles(w.get()).isEmpty());
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(groupList(w.get()), QStringList({"01-02", "05-01"}));
    }

    // The items of the clicked group with a positive balance; a group with all items at zero lists nothing.
    void itemsOfAGroup_data() {
        QTest::addColumn<int>("point");
        QTest::addColumn<QList<QStringList>>("items");
        QTest::addColumn<QList<double>>("quantities");
        // The listed quantities give 10 + 5 = 15 while the bar shows 13: the items left out of the
        // list add up to -2, which the bar does count.
        QTest::newRow("01-02") << 0
                               << QList<QStringList>{{"01-02-0001", "CORREIA DENTADA", "250.00"},
                                                     {"01-02-0100", "TENSOR DA CORREIA", "1,234.50"}}
                               << QList<double>{10, 5};
        // The window opens for this group as well, with no rows; the check on script.opened holds
        // for both data rows.
        QTest::newRow("01-03 at zero") << 1 << QList<QStringList>{} << QList<double>{};
    }
    void itemsOfAGroup() {
        QFETCH(int, point);
        QFETCH(QList<QStringList>, items);
        QFETCH(QList<double>, quantities);
        auto w = open(u"A01"_qs);
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        ModalScript script;
        QString caption;
        QList<QStringList> rows;
        script.steps[u"TEst_c_PosiAtuEstq"_qs] = [&](QDialog* d) {
            caption = d->windowTitle();
            rows = gridRows(static_cast<TEst_c_PosiAtuEstq*>(d));
        };
        w->Chart1ClickSeries(1, point);
        QCOMPARE(script.opened, QStringList{"TEst_c_PosiAtuEstq"});
        QCOMPARE(caption, u"Consulta da Posição Atual do Estoque"_qs);
        // the listing has no order of its own
        std::sort(rows.begin(), rows.end());
        QList<double> shownQuantities;
        for (QStringList& row : rows) // each server writes the quantity in its own way
            shownQuantities << row.takeAt(2).toDouble();
        QCOMPARE(rows, items);
        QCOMPARE(shownQuantities, quantities);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after the
// class because a Q_OBJECT class in a source file has no header for moc to work from.
QTEST_MAIN(TestPosiAtuEstq)
#include "tst_posi_atu_estq.moc"
