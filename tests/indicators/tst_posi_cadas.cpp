#include "app/u_principal.h"
#include "framework/window_registry.h"
#include "indicator_checks.h"
#include "indicators/registry.h"
#include "indicators/tyres/u_Pen_c_PosiCadas.h"
#include "indicators/tyres/u_Pen_g_PosiCadas.h"

#include <QComboBox>

using namespace gi;

using namespace IndicatorChecks;

class TestPosiCadas : public IndicatorSuite {
    Q_OBJECT
private:
    std::unique_ptr<TPen_g_PosiCadas> open() { return openWindow<TPen_g_PosiCadas>(); }
    static QList<double> points(const TChartWindow* w, int series) {
        QList<double> v;
        for (int i = 0; i < w->chartView()->chart().series(series).Count(); ++i)
            v << w->chartView()->chart().series(series).YValue(i);
        return v;
    }

private slots:
    void initTestCase() {
        QVERIFY(startOn({"shell.sql", "goals.sql", "tyres.sql", "tyre_registry.sql"}));
        QCOMPARE(TPrincipal::windowClassFor(5, 4), u"TPen_g_PosiCadas"_qs);
        QVERIFY(WindowRegistry::contains(TPrincipal::windowClassFor(5, 4)));
    }
    void cleanupTestCase() { m_principal.reset(); }

    // Nothing to type: the chart builds from the start. Condition "9" is counted by the statement but not drawn, and
    // the other company's tyre at the retreader stays out.
    void tyresPerCondition() {
        MessageRecorder recorder;
        auto w = open();
        QCOMPARE(titles(w.get()), QStringList{"POSIÇÃO DO CADASTRO DE PNEUS"}); // as designed, before any build
        QVERIFY(w->montarButton()->isEnabled());
        QVERIFY(!child<QPushButton>(w.get(), u"BitBtn1"_qs)->isEnabled());
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join(u'\n')));
        QCOMPARE(labels(w.get()), QStringList({"ESTOQUE", "RODANDO", "SUCATA"}));
        for (int s = 0; s < 5; ++s)
            QCOMPARE(points(w.get(), s), QList<double>({3, 6, 1}));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bars(w.get()).ValueColor(i), ChartColours::kGood);
        QCOMPARE(titles(w.get()), QStringList({"VIACAO PRIMEIRA", "POSIÇÃO DO CADASTRO DE PNEUS"}));
        QCOMPARE(foot(w.get()), QStringList{"Condições"});
    }

    // A click lists the company's tyres of the condition, as many as the bar counts.
    void conditionDetail_data() {
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("tyres");
        QTest::newRow("RODANDO bar") << 1 << 1 << "RODANDO"
                                     << QStringList({"N002", "N005", "N007", "T101", "T102", "T301"});
        QTest::newRow("SUCATA pie slice") << 4 << 2 << "SUCATA" << QStringList({"N003"});
    }
    void conditionDetail() {
        QFETCH(int, series);
        QFETCH(int, point);
        QFETCH(QString, label);
        QFETCH(QStringList, tyres);
        auto w = open();
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        ModalScript script;
        QString caption, sql;
        QStringList shown;
        script.steps[u"TPen_c_PosiCadas"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TPen_c_PosiCadas*>(d);
            caption = detail->windowTitle();
            sql = detail->listingSql();
            for (const QStringList& row : gridRows(detail))
                shown << row.at(0);
        };
        w->Chart1ClickSeries(series, point);
        QCOMPARE(caption, "Consulta Posição do Cadastro de Pneus [" + label + "]");
        QVERIFY(sql.startsWith(u" Select * FROM PNEPNEU \n WHERE P_EM = '001'\n AND P_CO="_qs));
        shown.sort();
        QCOMPARE(shown, tyres);
        QCOMPARE(shown.size(), qRound(w->chartView()->chart().series(series).YValue(point)));
    }

    // Another company clears the bars and the foot, keeps the titles and leaves the build possible.
    void companyChoiceKeepsTheTitles() {
        auto w = open();
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QComboBox* companies = w->companies();
        companies->setCurrentIndex(1);
        emit companies->activated(1);
        QCOMPARE(points(w.get(), 1), QList<double>{});
        QCOMPARE(foot(w.get()), QStringList{});
        QCOMPARE(titles(w.get()).size(), 2);
        QVERIFY(w->montarButton()->isEnabled());
        // the titles stand, but nothing is built: no "Nenhum registro no período"
        QVERIFY(!w->chartView()->chartLayout().notice);
    }

    // Opened, the window shows its titles and no notice until it is built.
    void noNoticeBeforeTheFirstBuild() {
        auto w = open();
        QVERIFY(!titles(w.get()).isEmpty());
        QVERIFY(!w->chartView()->chartLayout().notice);
    }
};

QTEST_MAIN(TestPosiCadas)
#include "tst_posi_cadas.moc"
