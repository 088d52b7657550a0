#include "framework/entry_field.h"
#include "indicator_checks.h"
#include "indicators/fleet/u_Fro_c_MedKmSemFalha.h"
#include "indicators/fleet/u_Fro_g2_MedKmSemFalha.h"
#include "indicators/fleet/u_Fro_g_MedKmSemFalha.h"

#include <QComboBox>

using namespace gi;

using namespace IndicatorChecks;

// Average km without failure on km_without_failure.sql: company 001 February 3000 km / 1 occurrence, March 12000 km
// / 3 (all on 05/03, 5000 km that day), April 6000 km and no occurrence; company 002 March 50000 km / 1.
class TestMedKmSemFalha : public IndicatorSuite {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(startOn({"shell.sql", "goals.sql", "km_without_failure.sql"})); }
    void cleanupTestCase() { m_principal.reset(); }

    // Kilometres of the company and the month over its occurrences; a month without occurrences shows its whole
    // kilometres, one without kilometres 0, each drawn against the goal like any value. Company 001's goal line runs
    // 3000, 2000, 1000: February on it is red.
    void monthlyAverages_data() {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QList<double>>("averages");
        QTest::addColumn<QList<std::uint32_t>>("expectedColours");
        const std::uint32_t good = ChartColours::kGood, bad = ChartColours::kBad;
        QTest::newRow("company 001") << "001" << QList<double>{3000, 4000, 6000}
                                     << QList<std::uint32_t>{bad, good, good};
        QTest::newRow("company 002, no goals")
            << "002" << QList<double>{0, 50000, 0} << QList<std::uint32_t>{bad, good, bad};
    }
    void monthlyAverages() {
        QFETCH(QString, company);
        QFETCH(QList<double>, averages);
        QFETCH(QList<std::uint32_t>, expectedColours);
        auto w = openWindow<TFro_g2_MedKmSemFalha>(company);
        build(w.get(), u"02/2024"_qs, u"04/2024"_qs);
        QCOMPARE(values(w.get()), averages);
        QCOMPARE(colours(w.get()), expectedColours);
        QCOMPARE(labels(w.get()), QStringList({"Meta Atual", "02/2024", "03/2024", "04/2024", "Meta Futura"}));
        QCOMPARE(titles(w.get()).mid(1), QStringList({"MÉDIAS DE KM SEM FALHA", "No período de 02/2024 a 04/2024"}));
        QCOMPARE(foot(w.get()), QStringList{u"Período"_qs});
    }

    // March → its days (every day, no weekday list) → the occurrences of 05/03, listed by shift and then by driver.
    void monthToDayToOccurrences() {
        auto w = openWindow<TFro_g2_MedKmSemFalha>();
        build(w.get(), u"03/2024"_qs, u"03/2024"_qs);

        ModalScript script;
        QList<double> daily;
        QList<std::uint32_t> dailyColours;
        QStringList dailyTitles;
        bool hasWeekdays = true;
        QString caption;
        QList<QStringList> byShift, byDriver;
        std::uint32_t driverTitle = 0, shiftTitle = 0;
        script.steps[u"TFro_g_MedKmSemFalha"_qs] = [&](QDialog* d) {
            auto* chart = static_cast<TFro_g_MedKmSemFalha*>(d);
            hasWeekdays = child<QComboBox>(chart, u"Dias"_qs) != nullptr;
            daily = values(chart);
            dailyColours = colours(chart);
            dailyTitles = titles(chart);
            chart->Chart1ClickSeries(1, 0); // "Meta Atual" opens nothing
            chart->Chart1ClickSeries(1, 5);
        };
        script.steps[u"TFro_c_MedKmSemFalha"_qs] = [&](QDialog* d) {
            auto* detail = static_cast<TFro_c_MedKmSemFalha*>(d);
            caption = detail->windowTitle();
            byShift = gridRows(detail);
            detail->DBGrid1TitleClick(3);
            byDriver = gridRows(detail);
            driverTitle = detail->titleColour(3);
            shiftTitle = detail->titleColour(0);
        };
        w->Chart1ClickSeries(1, 1);
        QCOMPARE(script.opened, QStringList({"TFro_g_MedKmSemFalha", "TFro_c_MedKmSemFalha"}));
        QVERIFY(!hasWeekdays);
        QCOMPARE(daily.size(), 31);
        QCOMPARE(daily.at(4), 1666.6667);
        QCOMPARE(daily.at(19), 7000.0); // without an occurrence
        QCOMPARE(daily.at(20), 0.0);    // no kilometres
        QCOMPARE(dailyColours.at(4), ChartColours::kGood);
        QCOMPARE(dailyColours.at(19), ChartColours::kGood);
        QCOMPARE(dailyColours.at(20), ChartColours::kBad);
        QCOMPARE(dailyTitles.mid(1), QStringList({"MÉDIAS DE KM SEM FALHA", "No período de 01/03/2024 a 31/03/2024"}));
        QCOMPARE(caption, u"Consulta Ocorrências de Pane em 05/03/2024"_qs);
        const QStringList a{"1", "10003", "000102", "000009", "RUA A", "PANE ELETRICA"};
        const QStringList b{"2", "10001", "000101", "000002", "RUA B", "MOTOR FALHANDO"};
        const QStringList c{"3", "10002", "000103", "000005", "AV C", "FREIO TRAVADO"};
        QCOMPARE(byShift, QList<QStringList>({a, b, c}));
        QCOMPARE(byDriver, QList<QStringList>({b, c, a}));
        QCOMPARE(driverTitle, TGridWindow::kOrderedTitleColour);
        QCOMPARE(shiftTitle, TGridWindow::kTitleColour);
    }
};

QTEST_MAIN(TestMedKmSemFalha)
#include "tst_med_km_sem_falha.moc"
