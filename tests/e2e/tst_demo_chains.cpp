#include "demo_data.h"
#include "test_database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Whole drill-down chains through the export command on generated demo data: the days of a month add up to the
// month, and the records of a day add up to the day.
class TestDemoChains : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_db;
    QString m_ini;

    QJsonObject readJson(const QString& name) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    // The value points of the bar series: label → value.
    static QList<QPair<QString, double>> points(const QJsonObject& window) {
        QList<QPair<QString, double>> out;
        for (const QJsonValue p : window[u"chart"].toObject()[u"series"].toArray().at(1).toObject()[u"points"].toArray()) {
            const QString label = p.toObject()[u"label"].toString();
            if (!label.startsWith(u"Meta"))
                out.append({label, p.toObject()[u"value"].toDouble()});
        }
        return out;
    }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        generateSmallDemo(*m_db->connect(), 5);
        m_ini = m_db->writeIni(m_dir.path());
    }

    void monthToDayToRecords_data() {
        QTest::addColumn<QStringList>("window");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("detailColumn");
        // company 002 has no control entries, so every value is a plain sum
        QTest::newRow("passengers transported") << QStringList{"--window", "TOpe_g2_PassTransp", "--company", "002",
                                                               "--set", "d1=01/2024", "--set", "d2=06/2024"}
                                                << "03/2024" << 6;
    }
    void monthToDayToRecords() {
        QFETCH(QStringList, window);
        QFETCH(QString, month);
        QFETCH(int, detailColumn);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), QString::fromLatin1(kDemoPassword));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GI_APP_PATH),
                QStringList{"export", "--config", m_ini, "--user", QString::fromLatin1(kDemoUser)} + window +
                    QStringList{"--click", "montar", "--out", m_dir.filePath("m.json"), "--point", month, "--out",
                                m_dir.filePath("d.json"), "--point", "Series2:1", "--out", m_dir.filePath("c.json")});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);

        const auto months = points(readJson(u"m.json"_qs));
        QCOMPARE(months.size(), 6);
        double monthValue = 0;
        for (const auto& [label, value] : months)
            if (label == month)
                monthValue = value;
        QVERIFY(monthValue > 0);
        const auto days = points(readJson(u"d.json"_qs));
        QVERIFY(days.size() >= 20);
        double sum = 0;
        for (const auto& day : days)
            sum += day.second;
        QCOMPARE(sum, monthValue);

        const QJsonObject detail = readJson(u"c.json"_qs);
        QVERIFY(detail[u"caption"].toString().endsWith(days.first().first + u'/' + month));
        double records = 0;
        for (const QJsonValue row : detail[u"rows"].toArray())
            records += row.toArray().at(detailColumn).toString().toDouble();
        QCOMPARE(records, days.first().second);
    }

    // The example of `export --help` logs in on the demo database with the user and password it shows.
    void helpExampleLogsIn() {
        QProcess help;
        help.start(QStringLiteral(GI_APP_PATH), {"export", "--help"});
        QVERIFY(help.waitForFinished(60000));
        const QString text = QString::fromUtf8(help.readAllStandardOutput());
        const QRegularExpressionMatch example =
            QRegularExpression(u"GI_PASSWORD=(\\S+) gestao-indicadores export --user (\\S+)"_qs).match(text);
        QVERIFY2(example.hasMatch(), qPrintable(text));
        QCOMPARE(example.captured(2), QString::fromLatin1(kDemoUser));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), example.captured(1));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GI_APP_PATH), {"export", "--config", m_ini, "--user", example.captured(2), "--out", "-"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardError(), QByteArray());
    }

    // The operational statistics of two weeks, per day and per line: every period adds up to the same passengers
    // both ways, and the chart carries its twenty series.
    void statisticsPerDayAndPerLineAgree() {
        QList<QJsonArray> series;
        for (const QString& grouping : {u"Por Data"_qs, u"Por Linha"_qs}) {
            QStringList args{"export", "--config", m_ini, "--user", QString::fromLatin1(kDemoUser)};
            args << "--window" << "TOpe_g_EstatOperac" << "--company" << "002";
            args << "--set" << "d1=04/03/2024" << "--set" << "d2=10/03/2024" << "--set" << "d1a=11/03/2024";
            args << "--set" << u"agr_a="_qs + grouping << "--click" << "montar" << "--out" << m_dir.filePath("s.json");
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("GI_PASSWORD"), QString::fromLatin1(kDemoPassword));
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(GI_APP_PATH), args);
            QVERIFY(p.waitForFinished(120000));
            QCOMPARE(p.exitCode(), 0);
            series << readJson(u"s.json"_qs)[u"chart"].toObject()[u"series"].toArray();
        }
        for (const QJsonArray& chart : series) {
            QCOMPARE(chart.size(), 20);
            QCOMPARE(chart.at(9).toObject()[u"name"].toString(), u"Series10"_qs); // bars of period 5
        }
        for (int bars : {5, 6}) { // the bar series of periods 1 and 2
            double perDay = 0, perLine = 0;
            for (const QJsonValue p : series.at(0).at(bars).toObject()[u"points"].toArray())
                perDay += p.toObject()[u"value"].toDouble();
            for (const QJsonValue p : series.at(1).at(bars).toObject()[u"points"].toArray())
                perLine += p.toObject()[u"value"].toDouble();
            QVERIFY(perDay > 0);
            QCOMPARE(perLine, perDay);
        }
    }
};

QTEST_GUILESS_MAIN(TestDemoChains)
#include "tst_demo_chains.moc"
