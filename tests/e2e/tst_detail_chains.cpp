/*
 * Starts the application as a child process with "export" arguments and checks the JSON files it
 * leaves behind; no window is opened in the test process itself. One demo database and one ini
 * file are made in initTestCase and shared by the tests, which differ in the window, period and
 * points they pass. A run writes the chart of a level before a point in it is clicked, and the
 * rows behind the last point at the end. The test then reads the clicked value back from the chart
 * file and compares it with a sum, count, average or ratio of those rows.
 */
#include "demo_data.h"
#include "test_database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Chains of the operational records, revenue, finance, fleet, tyre, accounting, stock and payroll indicators through
// the export command on generated demo data: each click goes one level down, and what a level lists adds up to the
// point clicked above it.
class TestDetailChains : public QObject {
    Q_OBJECT
private:
    // Holds the ini file and all exported JSON. File names such as detail.json are used again by
    // the next data row, so a run must have ended with exit code 0 before its files are read.
    QTemporaryDir m_dir;
    // Lives as long as the suite, because the child processes reach this database through the ini
    // file written from it.
    std::unique_ptr<TestDatabase> m_db;
    QString m_ini;

    // A missing or unparsable file gives an empty object instead of a failure here; the caller
    // notices through an empty caption or a clicked value of 0.
    QJsonObject readJson(const QString& name) const {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    // The points of a series ("Series7") of a chart window's output; goal points ("Meta …") count as 0.
    static QList<double> seriesValues(const QJsonObject& window, const QString& series) {
        // Goal points are kept as 0 rather than left out: the index in "SeriesN:i" still picks the
        // right point, and the sum over a month's days is not changed by them.
        QList<double> values;
        for (const QJsonValue s : window[u"chart"].toObject()[u"series"].toArray())
            if (s.toObject()[u"name"].toString() == series)
                for (const QJsonValue p : s.toObject()[u"points"].toArray())
                    values << (p.toObject()[u"label"].toString().startsWith(u"Meta")
                                   ? 0.0
                                   : p.toObject()[u"value"].toDouble());
        // An unknown series name gives an empty list, from which value(i) then reads 0.
        return values;
    }
    // Cells are formatted text with commas between the thousands: "95,381" becomes 95381. An empty
    // cell counts as 0, so blank debit or credit cells can be summed without a special case.
    static double number(const QJsonValue& cell) { return cell.toString().remove(u',').toDouble(); }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
        // without its database.
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        generateSmallDemo(*m_db->connect(), 5);
        m_ini = m_db->writeIni(m_dir.path());
    }

    void chainAddsUp_data() {
        // Arguments that choose the window and fill its fields; they are placed before the
        // "montar" click.
        QTest::addColumn<QStringList>("window");
        QTest::addColumn<QStringList>("points"); // "SeriesN:i", one per level
        // -1: the month's debits against its credits; -2: one row per unit counted
        QTest::addColumn<int>("detailColumn");
        // The title expected on the final list; where it names a day, month or account, it also
        // proves that the right point was clicked.
        QTest::addColumn<QString>("caption");
        // Two points mean two charts before the list: Series2 of the second chart must add up to
        // point 3 of the first, and the list must have as many rows as point 5 of the second says.
        QTest::newRow("services executed")
            << QStringList{"--window",  "TFro_g2_ServExecutados", "--company", "001", "--set", "d1=01/2024", "--set",
                           "d2=06/2024"}
            << QStringList{"Series2:3", "Series2:5"} << -2 << "Consulta dos Serviços Executados";
        // the pie holds the value points only, without the two goal points
        QTest::newRow("tachograph occurrences")
            << QStringList{"--window", "TFro_g2_OcorrTacog", "--company", "001",
                           "--set",    "d1=01/2024",         "--set",     "d2=06/2024"}
            << QStringList{"Series5:2", "Series5:0"} << 4 << "Consulta das Ocorrências do Tacógrafo";
        // A single point leads straight from the first chart to the list, so only column 4 of the
        // rows is added up and no sum over days is checked.
        QTest::newRow("repair costs") << QStringList{"--window",  "TPen_g_ReforConsert",
                                                     "--company", "001",
                                                     "--set",     "d1=01/2024",
                                                     "--set",     "d2=06/2024",
                                                     "--set",     "Valor=1"}
                                      << QStringList{"Series7:2"} << 4 << "Consulta de Consertos de Pneus";
        // With -1 the clicked value only has to differ from 0; the rows are checked against each
        // other, debits in column 4 and credits in column 5.
        QTest::newRow("accounting entries")
            << QStringList{"--window", "TCtb_g_ResultPeriodo", "--company", "001", "--set", "d1=03/2024"}
            << QStringList{"Series2:1"} << -1 << "Consulta do Resultado Contábil no Período";
        // Indexes start at 0 and this series has no goal point in front: 2 is March and 4 is the
        // fifth day, which the caption confirms with 05/03/2024.
        QTest::newRow("stock exits") << QStringList{"--window", "TEst_g_ComprXConsum", "--company", "001",
                                                    "--set",    "d1=01/2024",          "--set",     "d2=06/2024"}
                                     << QStringList{"Series7:2", "Series7:4"} << 4
                                     << "Consulta das Saídas de Peças no dia 05/03/2024";
        // the demo's balances are never below zero, so the items listed hold the whole group
        QTest::newRow("stock group value") << QStringList{"--window", "TEst_g_PosiAtuEstq", "--set", "Valor=1"}
                                           << QStringList{"Series2:0"} << 3 << "Consulta da Posição Atual do Estoque";
        QTest::newRow("net pay") << QStringList{"--window",  "TFlp_g_PagtoPessoal",
                                                "--company", "001",
                                                "--set",     "d1=01/2024",
                                                "--set",     "d2=06/2024",
                                                "--set",     "verbas=#1"}
                                 << QStringList{"Series2:2"} << 7 << "Consulta do Pagamento de Pessoal";
        // the small demo's company 001 has damage and fines in January, the others also in March
        const auto records = [](const char* row, const char* windowClass, const char* point, int detailColumn,
                                const char* caption) {
            // These windows share company and period and go down one level. Their Series2 has a
            // point before the first month, so index 1 is January and index 3 is March, as the
            // dates in the captions show.
            QTest::newRow(row) << QStringList{"--window", windowClass,  "--company", "001",
                                              "--set",    "d1=01/2024", "--set",     "d2=06/2024"}
                               << QStringList{point} << detailColumn << caption;
        };
        // Unlike the other records, the point is compared with the total of column 6 and not with
        // the number of rows.
        records("trips suppressed", "TOpe_g_ViagSupr", "Series2:3", 6,
                "Consulta Viagens Suprimidas de 01/03/2024 a 31/03/2024");
        records("accidents", "TOpe_g_AcidTran", "Series2:3", -2,
                "Consulta Acidentes de Trânsito de 01/03/2024 a 31/03/2024");
        records("disciplinary occurrences", "TOpe_g_OcorrDiscipl", "Series2:3", -2,
                "Consulta Ocorrências Disciplinares de 01/03/2024 a 31/03/2024");
        records("vehicle damage", "TOpe_g_AvarVeic", "Series2:1", -2,
                "Consulta Avarias em Veículo de 01/01/2024 a 31/01/2024");
        records("traffic fines", "TOpe_g_MultTrans", "Series2:1", -2,
                "Consulta Multas de Trânsito de 01/01/2024 a 31/01/2024");
        // This window takes full dates in Per1 and Per2 instead of months, and point 0 is already
        // an account, the one named in the caption.
        QTest::newRow("movements of an account")
            << QStringList{"--window", "TFin_g_PgtoConta", "--company", "001",
                           "--set",    "Per1=01/03/2024",  "--set",     "Per2=31/03/2024"}
            << QStringList{"Series2:0"} << 4 << "Movimento Financeiro da Conta 1001  RECEITA DE TARIFAS";
    }
    void chainAddsUp() {
        QFETCH(QStringList, window);
        QFETCH(QStringList, points);
        QFETCH(int, detailColumn);
        QFETCH(QString, caption);
        // The order of the arguments is the order of the user's steps: sign in, choose the window,
        // fill the fields, build, then click.
        QStringList arguments{"export", "--config", m_ini, "--user", QString::fromLatin1(kDemoUser)};
        arguments << window << "--click"
                  << "montar";
        // For two points this gives --out level0.json --point P0 --out level1.json --point P1, so
        // levelN.json is the chart in which point N lies. Writing after the click would save the
        // next level instead.
        for (int level = 0; level < points.size(); ++level)
            arguments << "--out" << m_dir.filePath(QStringLiteral("level%1.json").arg(level)) << "--point"
                      << points.at(level);
        arguments << "--out" << m_dir.filePath(u"detail.json"_qs);
        QProcess p;
        // setProcessEnvironment replaces the child's whole environment, so it starts from a copy
        // of the current one and only adds the password, which stays out of the argument list.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), QString::fromLatin1(kDemoPassword));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GI_APP_PATH), arguments);
        // Waits up to two minutes; the result is also false when the program could not be started,
        // so that case stops here too.
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);

        // Carries the value of the clicked point from one level to the next, and after the loop to
        // the comparison with the rows.
        double clicked = 0;
        for (int level = 0; level < points.size(); ++level) {
            const QJsonObject chart = readJson(QStringLiteral("level%1.json").arg(level));
            // "Series7:2" is split at the colon: part 0 names the series, part 1 is the index used
            // at the end of the loop.
            const QString series = points.at(level).section(u':', 0, 0);
            const QList<double> values = seriesValues(chart, series);
            if (level > 0) { // the days of the month add up to the month
                double days = 0;
                for (const double v : values)
                    days += v;
                // QCOMPARE allows a tiny relative difference between doubles, which absorbs the
                // rounding of the sum.
                QCOMPARE(days, clicked);
            }
            // value() gives 0 for an index outside the list, so a point that does not exist ends
            // at the check below the loop and not in a crash.
            clicked = values.value(points.at(level).section(u':', 1).toInt());
        }
        // Without this an empty chart could agree with rows that add up to 0.
        QVERIFY(clicked != 0);

        const QJsonObject detail = readJson(u"detail.json"_qs);
        QCOMPARE(detail[u"caption"].toString(), caption);
        const QJsonArray rows = detail[u"rows"].toArray();
        QVERIFY(!rows.isEmpty());
        double listed = 0, debits = 0, credits = 0;
        for (const QJsonValue row : rows) {
            const QJsonArray cells = row.toArray();
            if (detailColumn == -2) {
                ++listed;
            } else if (detailColumn >= 0) {
                listed += number(cells.at(detailColumn));
            } else { // each entry is either a debit or a credit
                // Comparing the two isEmpty() results with != is an exclusive or: a row with both
                // cells filled fails, and so does one with neither.
                QVERIFY(cells.at(4).toString().isEmpty() != cells.at(5).toString().isEmpty());
                debits += number(cells.at(4));
                credits += number(cells.at(5));
            }
        }
        if (detailColumn != -1)
            QCOMPARE(listed, clicked);
        else
            QCOMPARE(debits, credits); // booked as double entries
    }

    // Month → day → trip sheets of the voucher share: on a company without control amounts, the day's share is
    // the sheets' vouchers in percent of their revenue.
    void voucherShareOfADay() {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), QString::fromLatin1(kDemoPassword));
        p.setProcessEnvironment(env);
        // The month is clicked by its label and the day by series and index. days.json is written
        // between the two clicks and therefore holds the chart of days, not of months.
        p.start(QStringLiteral(GI_APP_PATH), QStringList{"export",
                                                         "--config",
                                                         m_ini,
                                                         "--user",
                                                         QString::fromLatin1(kDemoUser),
                                                         "--window",
                                                         "TRec_g2_VtReceita",
                                                         "--company",
                                                         "002",
                                                         "--set",
                                                         "d1=03/2024",
                                                         "--set",
                                                         "d2=03/2024",
                                                         "--click",
                                                         "montar",
                                                         "--point",
                                                         "03/2024",
                                                         "--out",
                                                         m_dir.filePath(u"days.json"_qs),
                                                         "--point",
                                                         "Series2:1",
                                                         "--out",
                                                         m_dir.filePath(u"sheets.json"_qs)});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        // Index 1 is the point clicked as "Series2:1", the first of March according to the caption
        // below.
        const double share = seriesValues(readJson(u"days.json"_qs), u"Series2"_qs).value(1);
        QVERIFY(share > 0);
        const QJsonObject detail = readJson(u"sheets.json"_qs);
        QCOMPARE(detail[u"caption"].toString(),
                 u"Consulta Percentual de Vale Transportes sobre Receita em 01/03/2024"_qs);
        // The share is taken from the two totals, not as the mean of each sheet's own percentage:
        // vouchers of 25 on a revenue of 200 give 12.5.
        double revenue = 0, vouchers = 0;
        for (const QJsonValue row : detail[u"rows"].toArray()) {
            revenue += number(row.toArray().at(3));
            vouchers += number(row.toArray().at(4));
        }
        // Guards the division that follows.
        QVERIFY(revenue > 0);
        // An absolute tolerance in percentage points.
        QVERIFY(std::abs(vouchers / revenue * 100 - share) < 0.0001);
    }

    // The tyre charts of counts and averages: the rows behind a point number as many as it counts, or average to it.
    void rowsBehindAPoint_data() {
        QTest::addColumn<QStringList>("window");
        QTest::addColumn<QString>("point");      // "Series2:i" or a label of the bar series
        QTest::addColumn<int>("averagedColumn"); // -1: the point counts the rows
        QTest::addColumn<QString>("caption");
        QTest::newRow("tyres bought") << QStringList{"--window", "TPne_g_CompraPneus", "--company", "001",
                                                     "--set",    "d1=01/2024",         "--set",     "d2=06/2024"}
                                      << "03/2024" << -1 << "Consulta de Compras de Pneus";
        QTest::newRow("tyres running") << QStringList{"--window", "TPen_g_PosiCadas", "--company", "002"} << "RODANDO"
                                       << -1 << "Consulta Posição do Cadastro de Pneus [RODANDO]";
        // The clicked point is itself an average, so the rows' column 4 is averaged instead of the
        // rows being counted.
        QTest::newRow("km per brand") << QStringList{"--window", "TPen_g_MediaKmMarca", "--company", "001",
                                                     "--set",    "Per1=01/01/2024",     "--set",     "Per2=30/06/2024"}
                                      << "Series2:1" << 4 << "Consulta das Médias de Km por Marca";
    }
    void rowsBehindAPoint() {
        QFETCH(QStringList, window);
        QFETCH(QString, point);
        QFETCH(int, averagedColumn);
        QFETCH(QString, caption);
        QStringList arguments{"export", "--config", m_ini, "--user", QString::fromLatin1(kDemoUser)};
        // chart.json is written before the click and rows.json after it, so one run yields both
        // sides of the comparison.
        arguments << window << "--click"
                  << "montar"
                  << "--out" << m_dir.filePath(u"chart.json"_qs) << "--point" << point << "--out"
                  << m_dir.filePath(u"rows.json"_qs);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), QString::fromLatin1(kDemoPassword));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GI_APP_PATH), arguments);
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);

        double clicked = 0;
        // Reads the second series by position. If it is missing, the JSON lookups yield an empty
        // array and the clicked value stays 0.
        const QJsonArray points =
            readJson(u"chart.json"_qs)[u"chart"].toObject()[u"series"].toArray().at(1).toObject()[u"points"].toArray();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QJsonObject p = points.at(i).toObject();
            // A point may be given as a label such as "RODANDO" or as "Series2:1", so both forms
            // are tried on each point.
            if (p[u"label"].toString() == point || u"Series2:"_qs + QString::number(i) == point)
                clicked = p[u"value"].toDouble();
        }
        // Also fails when neither form matched, and rules out an empty list of rows agreeing with
        // a count of 0.
        QVERIFY(clicked > 0);

        const QJsonObject detail = readJson(u"rows.json"_qs);
        QCOMPARE(detail[u"caption"].toString(), caption);
        const QJsonArray rows = detail[u"rows"].toArray();
        if (averagedColumn < 0) {
            QCOMPARE(double(rows.size()), clicked);
        } else {
            double sum = 0;
            for (const QJsonValue row : rows)
                sum += number(row.toArray().at(averagedColumn));
            // A plain mean in which each row weighs the same. An empty list gives 0/0, which is
            // not a number and so cannot equal the clicked value.
            QCOMPARE(sum / double(rows.size()), clicked);
        }
    }
};

// No GUI application object is needed, since the windows live in the child process.
QTEST_GUILESS_MAIN(TestDetailChains)
#include "tst_detail_chains.moc"
