#include "framework/session.h"
#include "indicator_checks.h"
#include "indicators/fleet/u_Fro_g_ResumFrota.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

using namespace gi;

using namespace IndicatorChecks;

// The fleet summary by age on fleet_age.sql. Active vehicles of company 001 (year made / model year, kind):
// V01 1979/1980 intercity, V02 1980/1981 intercity, V03 1980/1980 city, V04 1981/1981 support, V06 1982/1982
// support; V05 (1981/1982) is inactive and V07 belongs to company 002.
class TestResumFrota : public IndicatorSuite {
    Q_OBJECT
private:
    // Every point of the bar series: this chart has no goal points.
    static QList<double> counts(const TChartWindow* w) {
        QList<double> c;
        for (int i = 0; i < bars(w).Count(); ++i)
            c << bars(w).YValue(i);
        return c;
    }
    static void chooseYear(QWidget* w, const char* radio) {
        child<QRadioButton>(w, QString::fromLatin1(radio))->click();
    }

private slots:
    void initTestCase() { QVERIFY(startOn({"shell.sql", "goals.sql", "fleet_age.sql"})); }
    void cleanupTestCase() { m_principal.reset(); }

    // The years come from the active vehicles of the chosen year column, in steel blue, with no goal points; the
    // period list holds them. Built in 1979, V01 never counts by year of manufacture, but counts as a 1980 model.
    void yearsOfTheChosenColumn_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QStringList>("years");
        QTest::addColumn<QList<double>>("expected");
        QTest::addColumn<QString>("yearTitle");
        QTest::newRow("year made") << "Ano" << QStringList{"1980", "1981", "1982"} << QList<double>{2, 0, 0}
                                   << "Por Ano Fabricação";
        QTest::newRow("model year") << "Modelo" << QStringList{"1980", "1981", "1982"} << QList<double>{2, 1, 0}
                                    << "Por Ano Modelo";
    }
    void yearsOfTheChosenColumn() {
        QFETCH(QString, radio);
        QFETCH(QStringList, years);
        QFETCH(QList<double>, expected);
        QFETCH(QString, yearTitle);
        auto w = openWindow<TFro_g_ResumFrota>();
        QVERIFY(child<QRadioButton>(w.get(), u"Modelo"_qs)->isChecked());
        QVERIFY(w->montarButton()->isEnabled());
        chooseYear(w.get(), radio.toLatin1().constData());
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(labels(w.get()), years);
        QCOMPARE(counts(w.get()), expected);
        for (int i = 0; i < bars(w.get()).Count(); ++i)
            QCOMPARE(bars(w.get()).ValueColor(i), ChartColours::kGoal);
        QCOMPARE(w->chartView()->chart().series(4).Count(), years.size());
        QCOMPARE(titles(w.get()), QStringList({"VIACAO PRIMEIRA", "RESUMO DA FROTA (IDADE)", yearTitle}));
        QCOMPARE(foot(w.get()), QStringList{u"Período"_qs});
        QStringList periodList;
        for (int i = 0; i < Session::current()->meses()->count(); ++i)
            periodList << Session::current()->meses()->item(i)->text();
        QCOMPARE(periodList, years);
    }

    // The kinds of service checked restrict the counts, not the years; no box or every box counts every kind.
    void kindsOfService_data() {
        QTest::addColumn<bool>("t1");
        QTest::addColumn<bool>("t2");
        QTest::addColumn<bool>("t3");
        QTest::addColumn<QString>("kindLines");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("intercity and city") << true << true << false << "\n AND (C_TFO=0\n OR C_TFO=1\n)\n"
                                            << QList<double>{2, 0, 0};
        QTest::newRow("only support") << false << false << true << "\n AND (C_TFO=2\n)\n" << QList<double>{0, 1, 1};
        QTest::newRow("only city") << false << true << false << "\n AND (C_TFO=1\n)\n" << QList<double>{1, 0, 0};
        QTest::newRow("intercity and support") << true << false << true << "\n AND (C_TFO=0\n OR C_TFO=2\n)\n"
                                               << QList<double>{1, 1, 1};
        QTest::newRow("city and support") << false << true << true << "\n AND (C_TFO=1\n OR C_TFO=2\n)\n"
                                          << QList<double>{1, 1, 1};
        QTest::newRow("all three") << true << true << true << "" << QList<double>{2, 1, 1};
        QTest::newRow("none") << false << false << false << "" << QList<double>{2, 1, 1};
    }
    void kindsOfService() {
        QFETCH(bool, t1);
        QFETCH(bool, t2);
        QFETCH(bool, t3);
        QFETCH(QString, kindLines);
        QFETCH(QList<double>, expected);
        auto w = openWindow<TFro_g_ResumFrota>();
        chooseYear(w.get(), "Ano");
        child<QCheckBox>(w.get(), u"t1"_qs)->setChecked(t1);
        child<QCheckBox>(w.get(), u"t2"_qs)->setChecked(t2);
        child<QCheckBox>(w.get(), u"t3"_qs)->setChecked(t3);
        const QString sql = traced([&] { QTest::mouseClick(w->montarButton(), Qt::LeftButton); });
        QCOMPARE(labels(w.get()), QStringList({"1980", "1981", "1982"}));
        QCOMPARE(counts(w.get()), expected);
        // the year's statement was traced, with the kinds' condition right before its year bounds or without any
        QVERIFY2(sql.contains(kindLines + u" AND C_CFA >= '1980' AND C_CFA <= '1980'"_qs), qPrintable(sql));
        QCOMPARE(sql.contains(u"C_TFO"_qs), !kindLines.isEmpty());
    }

    // A year, from a bar or a pie slice, lists the company's active vehicles of that year whatever their kind, so
    // a year whose bar shows 0 still lists its vehicles.
    void yearListsItsActiveVehicles_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("point");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("made in 1980") << "Ano" << 1 << 0 << QStringList{"V02", "V03"};
        QTest::newRow("made in 1982, shown as 0") << "Ano" << 1 << 2 << QStringList{"V06"};
        QTest::newRow("1980 models, from the pie") << "Modelo" << 4 << 0 << QStringList{"V01", "V03"};
    }
    void yearListsItsActiveVehicles() {
        QFETCH(QString, radio);
        QFETCH(int, series);
        QFETCH(int, point);
        QFETCH(QStringList, codes);
        auto w = openWindow<TFro_g_ResumFrota>();
        chooseYear(w.get(), radio.toLatin1().constData());
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        ModalScript script;
        QString caption;
        QStringList listed;
        script.steps[u"TFro_c_ResumFrota"_qs] = [&](QDialog* d) {
            caption = d->windowTitle();
            for (const QStringList& row : gridRows(static_cast<TGridWindow*>(d)))
                listed << row.at(0);
        };
        w->Chart1ClickSeries(series, point);
        QCOMPARE(caption, u"Consulta do Resumo da Frota  (Idade)"_qs);
        listed.sort();
        QCOMPARE(listed, codes);
    }

    // Choosing another company clears the chart and leaves "&Montar Gráfico" usable: it is the only way to build.
    void companyChangeKeepsTheBuildPossible() {
        auto w = openWindow<TFro_g_ResumFrota>();
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(bars(w.get()).Count(), 3);
        w->companies()->setCurrentIndex(w->companies()->findText(u"002"_qs, Qt::MatchStartsWith));
        emit w->companies()->activated(w->companies()->currentIndex());
        QCOMPARE(bars(w.get()).Count(), 0);
        QVERIFY(w->montarButton()->isEnabled());
        QTest::mouseClick(w->montarButton(), Qt::LeftButton);
        QCOMPARE(labels(w.get()), QStringList{u"1980"_qs});
        QCOMPARE(counts(w.get()), QList<double>{1});
    }
};

QTEST_MAIN(TestResumFrota)
#include "tst_resum_frota.moc"
