#include "app/u_principal.h"
#include "framework/entry_field.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/registry.h"
#include "indicators/tyres/u_Pne_c_CompraPneus.h"
#include "indicators/tyres/u_Pne_g_CompraPneus.h"

#include <QComboBox>

using namespace gi;

using namespace IndicatorChecks;

class TestCompraPneus : public IndicatorSuite {
    Q_OBJECT
private:
    std::unique_ptr<TPne_g_CompraPneus> open() { return openWindow<TPne_g_CompraPneus>(); }

private slots:
    void initTestCase() {
        QVERIFY(startOn({"shell.sql", "goals.sql", "tyres.sql", "tyre_registry.sql"}));
        QCOMPARE(TPrincipal::windowClassFor(5, 3), u"TPne_g_CompraPneus"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(5, 3)));
    }
    void cleanupTestCase() { m_principal.reset(); }

    // Goals 4 → 1 over three months: the line is 3, 2, 1. January's 3 tyres (two bought on the 31st) meet their goal
    // and are green; February's 3 are one above theirs and red; March bought none.
    void purchasesPerMonthAtOrBelowTheGoal() {
        MessageRecorder recorder;
        auto w = open();
        build(w.get(), u"01/2024"_qs, u"03/2024"_qs);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QCOMPARE(labels(w.get()), QStringList({"Meta Atual", "01/2024", "02/2024", "03/2024", "Meta Futura"}));
        QCOMPARE(values(w.get()), QList<double>({3, 3, 0}));
        QCOMPARE(colours(w.get()),
                 QList<std::uint32_t>({ChartColours::kGood, ChartColours::kBad, ChartColours::kGood}));
        QCOMPARE(bars(w.get()).YValue(0), 4.0);
        QCOMPARE(bars(w.get()).YValue(4), 1.0);
        QCOMPARE(titles(w.get()),
                 QStringList({"VIACAO PRIMEIRA", "COMPRA DE PNEUS", "No período de 01/2024 a 03/2024"}));
        QCOMPARE(foot(w.get()), QStringList{"Período"});
    }

    // The detail of a month lists its tyres, including those bought on its last day, ordered by tyre.
    void monthDetail() {
        auto w = open();
        build(w.get(), u"01/2024"_qs, u"03/2024"_qs);
        ModalScript script;
        QList<QStringList> rows;
        script.steps[u"TPne_c_CompraPneus"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TPne_c_CompraPneus*>(d);
            QCOMPARE(detail->windowTitle(), u"Consulta de Compras de Pneus"_qs);
            rows = gridRows(detail);
        };
        w->Chart1ClickSeries(1, 0); // "Meta Atual" opens nothing
        QCOMPARE(script.opened, QStringList{});
        w->Chart1ClickSeries(1, 1);
        QCOMPARE(script.opened, QStringList{"TPne_c_CompraPneus"});
        QCOMPARE(rows, QList<QStringList>({{"N001", "S401", "15/01/2024", "0.0", "0.0"},
                                           {"N002", "S402", "31/01/2024", "0.0", "0.0"},
                                           {"N003", "S403", "31/01/2024", "500.5", "0.0"}}));
    }

    // A refused or emptied month disables the build; a final month before the initial one is refused by emptying it.
    void monthFieldsGateTheBuild_data() {
        QTest::addColumn<QString>("d2");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("emptied") << "" << QStringList{};
        QTest::newRow("month 13") << "13/2024" << QStringList{"Mês de Competência não existe"};
        QTest::newRow("two-digit year") << "05/24" << QStringList{"Indique o ano de Competência corretamente"};
        QTest::newRow("before the start") << "12/2023" << QStringList{"Competência Final menor que a Inicial."};
    }
    void monthFieldsGateTheBuild() {
        QFETCH(QString, d2);
        QFETCH(QStringList, messages);
        MessageRecorder recorder;
        auto w = open();
        type(w.get(), u"d1"_qs, u"01/2024"_qs);
        type(w.get(), u"d2"_qs, u"03/2024"_qs);
        QVERIFY(w->montarButton()->isEnabled());
        type(w.get(), u"d2"_qs, d2);
        QVERIFY(!w->montarButton()->isEnabled());
        QCOMPARE(recorder.texts(), messages);
        w->montarClick();
        QCOMPARE(titles(w.get()), QStringList{});
    }

    // Another company empties both months, so the chart cannot be built again before they are typed.
    void companyChoiceEmptiesTheMonths() {
        auto w = open();
        build(w.get(), u"01/2024"_qs, u"03/2024"_qs);
        QComboBox* companies = w->companies();
        companies->setFocus();
        companies->setCurrentIndex(1);
        emit companies->activated(1);
        QCOMPARE(Generic::companyCode.value(), companies->currentText().left(3));
        QCOMPARE(w->d1()->Text(), TMonthEdit::kEmpty);
        QCOMPARE(w->d2()->Text(), TMonthEdit::kEmpty);
        QVERIFY(!w->montarButton()->isEnabled());
        QCOMPARE(bars(w.get()).Count(), 0);
        QVERIFY(companies->hasFocus());
    }
};

QTEST_MAIN(TestCompraPneus)
#include "tst_compra_pneus.moc"
