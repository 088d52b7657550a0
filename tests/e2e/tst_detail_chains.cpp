/*
 * Runs the program's export command as a separate process against generated demo data and checks
 * the JSON, CSV and spreadsheet files it writes. A one-time setup builds the database and the
 * configuration file that each run is given. Data-driven tests then describe a window, its inputs
 * and the points to click; the test bodies turn these into command arguments, run the export, and
 * compare a chart point with the rows listed beneath it. Expected amounts are computed from the
 * exported files themselves, so only window names, captions, point positions and column numbers
 * are tied to the demo data.
 */
#include "demo_data.h"
#include "spreadsheet_cells.h"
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
    // Holds the configuration file and the exports of the whole run. Rows of a test reuse the same
    // file names here, so a file may be left from an earlier row until the next export replaces
    // it.
    QTemporaryDir m_dir;
    // Kept for the life of the test object because the exported windows read this database through
    // the configuration file in m_ini.
    std::unique_ptr<TestDatabase> m_db;
    QString m_ini;

    // Yields an empty object when the file can't be opened or doesn't parse. Looking up keys in
    // that gives empty strings and arrays, so a missing export shows up as a failed check in the
    // caller and not as a crash.
    QJsonObject readJson(const QString& name) const {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    // The points of a series ("Series7") of a chart window's output; goal points ("Meta …") count as 0.
    static QList<double> seriesValues(const QJsonObject& window, const QString& series) {
        // Goal points keep their place in the list as 0 instead of being left out: the index in
        // "Series2:3" counts them too, while a sum over the list is not changed by them.
        QList<double> values;
        for (const QJsonValue s : window[u"chart"].toObject()[u"series"].toArray())
            if (s.toObject()[u"name"].toString() == series)
                for (const QJsonValue p : s.toObject()[u"points"].toArray())
                    values << (p.toObject()[u"label"].toString().startsWith(u"Meta")
                                   ? 0.0
                                   : p.toObject()[u"value"].toDouble());
        return values;
    }
    // Grid cells arrive as formatted text with commas between thousands, so "1,234.50" becomes
    // 1234.5. An empty cell, or one that isn't a string, gives 0 and so adds nothing to a sum.
    static double number(const QJsonValue& cell) { return cell.toString().remove(u',').toDouble(); }

private slots:
    // Qt Test calls this once before the test functions, and a failure here keeps them from
    // running, so they can rely on the data and on m_ini being there.
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        // The connection is a temporary that lives until the end of this statement; the exports
        // run in processes of their own and don't share it.
        generateSmallDemo(*m_db->connect(), 5);
        m_ini = m_db->writeIni(m_dir.path());
    }

    // Each row gives the clicks that lead from the first chart to the detail grid. The number of
    // points is the number of charts exported on the way, and detailColumn, counted from 0, tells
    // how the rows of the grid are compared with the last point.
    void chainAddsUp_data() {
        QTest::addColumn<QStringList>("window");
        QTest::addColumn<QStringList>("points"); // "SeriesN:i", one per level
        // -1: the month's debits against its credits; -2: one row per unit counted
        QTest::addColumn<int>("detailColumn");
        QTest::addColumn<QString>("caption");
        QTest::newRow("services executed")
            << QStringList{"--window",  "TFro_g2_ServExecutados", "--company", "001", "--set", "d1=01/2024", "--set",
                           "d2=06/2024"}
            << QStringList{"Series2:3", "Series2:5"} << -2 << "Consulta dos Serviços Executados";
        // the pie holds the value points only, without the two goal points
        QTest::newRow("tachograph occurrences")
            << QStringList{"--window", "TFro_g2_OcorrTacog", "--company", "001",
                           "--set",    "d1=01/2024",         "--set",     "d2=06/2024"}
            << QStringList{"Series5:2", "Series5:0"} << 4 << "Consulta das Ocorrências do Tacógrafo";
        QTest::newRow("repair costs") << QStringList{"--window",  "TPen_g_ReforConsert",
                                                     "--company", "001",
                                                     "--set",     "d1=01/2024",
                                                     "--set",     "d2=06/2024",
                                                     "--set",     "Valor=1"}
                                      << QStringList{"Series7:2"} << 4 << "Consulta de Consertos de Pneus";
        // One click leads straight from the chart to the entries. With -1 the point itself is only
        // required not to be zero; the check on the entries is that their two sides balance.
        QTest::newRow("accounting entries")
            << QStringList{"--window", "TCtb_g_ResultPeriodo", "--company", "001", "--set", "d1=03/2024"}
            << QStringList{"Series2:1"} << -1 << "Consulta do Resultado Contábil no Período";
        // Points count from 0 here: Series7:2 is the third month from January, March, and
        // Series7:4 is the fifth day of it, which is the 05/03/2024 in the caption.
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
            // The operational windows share the company, the period and a single click to the
            // detail, so only the window, point, column and caption differ between them.
            QTest::newRow(row) << QStringList{"--window", windowClass,  "--company", "001",
                                              "--set",    "d1=01/2024", "--set",     "d2=06/2024"}
                               << QStringList{point} << detailColumn << caption;
        };
        // In these charts Series2:3 is March and Series2:1 January, as the captions' dates show,
        // so one point stands before the first month. Changing the period means moving both the
        // index and the caption.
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
        QTest::newRow("movements of an account")
            << QStringList{"--window", "TFin_g_PgtoConta", "--company", "001",
                           "--set",    "Per1=01/03/2024",  "--set",     "Per2=31/03/2024"}
            << QStringList{"Series2:0"} << 4 << "Movimento Financeiro da Conta 1001  RECEITA DE TARIFAS";
    }
    // Builds one command line that exports every chart on the way and then the detail, runs it
    // once, and walks the charts from the top, carrying the value of the clicked point from one
    // level to the next.
    void chainAddsUp() {
        QFETCH(QStringList, window);
        QFETCH(QStringList, points);
        QFETCH(int, detailColumn);
        QFETCH(QString, caption);
        QStringList arguments{"export", "--config", m_ini, "--user", QString::fromLatin1(kDemoUser)};
        arguments << window << "--click"
                  << "montar";
        // The order of arguments matters: each chart is written before the point that leaves it is
        // clicked. Two points give --out level0.json, --point first, --out level1.json, --point
        // second, and the detail is written after the last click.
        for (int level = 0; level < points.size(); ++level)
            arguments << "--out" << m_dir.filePath(QStringLiteral("level%1.json").arg(level)) << "--point"
                      << points.at(level);
        arguments << "--out" << m_dir.filePath(u"detail.json"_qs);
        QProcess p;
        // Setting a process environment replaces the inherited one, so it starts from a copy of
        // the system's and adds the password, which keeps variables such as the library path for
        // the child process.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), QString::fromLatin1(kDemoPassword));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GI_APP_PATH), arguments);
        // False on a timeout of two minutes, and also when the program could not be started.
        QVERIFY(p.waitForFinished(120000));
        // Checked before any file is read, since the level files of an earlier row may still be in
        // the directory under the same names.
        QCOMPARE(p.exitCode(), 0);

        // Value of the point clicked on the chart above. It is 0 until the first chart has been
        // read, which is why level 0 is not compared with anything.
        double clicked = 0;
        for (int level = 0; level < points.size(); ++level) {
            const QJsonObject chart = readJson(QStringLiteral("level%1.json").arg(level));
            // A point such as "Series2:5" is split at the colon: the part before it names the
            // series to read, the part after it is the index used below.
            const QString series = points.at(level).section(u':', 0, 0);
            const QList<double> values = seriesValues(chart, series);
            if (level > 0) { // the days of the month add up to the month
                double days = 0;
                for (const double v : values)
                    days += v;
                // QCOMPARE on doubles accepts a tiny relative difference, so the rounding of a
                // long sum doesn't fail the test.
                QCOMPARE(days, clicked);
            }
            // An index past the end gives 0 instead of failing at once; the next level's
            // comparison or the check after the loop then catches it.
            clicked = values.value(points.at(level).section(u':', 1).toInt());
        }
        // A zero point could match a detail whose amounts are all zero and prove nothing.
        QVERIFY(clicked != 0);

        const QJsonObject detail = readJson(u"detail.json"_qs);
        QCOMPARE(detail[u"caption"].toString(), caption);
        const QJsonArray rows = detail[u"rows"].toArray();
        QVERIFY(!rows.isEmpty());
        double listed = 0, debits = 0, credits = 0;
        for (const QJsonValue row : rows) {
            const QJsonArray cells = row.toArray();
            // With -2 each row weighs one, so three rows must stand behind a point of 3; with a
            // column number the amounts in that column are added.
            if (detailColumn == -2) {
                ++listed;
            } else if (detailColumn >= 0) {
                listed += number(cells.at(detailColumn));
            } else { // each entry is either a debit or a credit
                // Exactly one of the two cells may be empty: an entry with both sides filled, or
                // with neither, fails here before it could distort the two sums.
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

    // The detail grids whose amounts or counts are computed, or drawn centred: every such column is a number in the
    // totals line (unless a sum of it means nothing), in the spreadsheet and in the CSV, as the grid shows it.
    void numberColumnsAreNumbers_data() {
        // The chain has no output arguments, because the test appends them after the last click.
        // Column numbers count from 0, and each totalled column must also be listed among the
        // numbers, since only those are summed.
        QTest::addColumn<QStringList>("chain"); // the window, its inputs and the points down to the detail
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("totalled");
        QTest::addColumn<int>("text"); // a computed column of words, -1: none
        // The month is picked by its label and not by an index; the rows that use this list then
        // add the click on a day.
        const QStringList month{"--set",   "d1=03/2024", "--set",   "d2=03/2024",
                                "--click", "montar",     "--point", "03/2024"};
        QTest::newRow("billing: RECEITA") << QStringList{"--window", "TRec_g2_Faturamento", "--company", "001"} +
                                                 month + QStringList{"--point", "Series2:1"}
                                          << QList<int>{6} << QList<int>{6} << -1;
        // The percentage in column 5 must be a number in all the files but is left out of the
        // totals, since adding shares of different sheets means nothing.
        QTest::newRow("voucher share: RECEITA TOTAL, VT, % VT")
            << QStringList{"--window", "TRec_g2_VtReceita", "--company", "002"} + month +
                   QStringList{"--point", "Series2:1"}
            << QList<int>{3, 4, 5} << QList<int>{3, 4} << -1;
        QTest::newRow("km per litre: KM/LITRO") << QStringList{"--window", "TFro_g2_KmPorLt", "--company", "001"} +
                                                       month + QStringList{"--point", "Series2:1"}
                                                << QList<int>{1, 2, 3} << QList<int>{1, 2} << -1;
        QTest::newRow("passengers: PASSAGEIROS, VIAGENS")
            << QStringList{"--window", "TOpe_g2_PassTransp", "--company", "001"} + month +
                   QStringList{"--point", "Series2:1"}
            << QList<int>{6, 7} << QList<int>{6, 7} << -1;
        QTest::newRow("accounting entries: DÉBITO, CRÉDITO") << QStringList{"--window",  "TCtb_g_ResultPeriodo",
                                                                            "--company", "001",
                                                                            "--set",     "d1=03/2024",
                                                                            "--click",   "montar",
                                                                            "--point",   "Series2:1"}
                                                             << QList<int>{4, 5} << QList<int>{4, 5} << -1;
        QTest::newRow("stock exits: VALOR TOTAL") << QStringList{"--window",  "TEst_g_ComprXConsum",
                                                                 "--company", "001",
                                                                 "--set",     "d1=01/2024",
                                                                 "--set",     "d2=06/2024",
                                                                 "--click",   "montar",
                                                                 "--point",   "Series7:2",
                                                                 "--point",   "Series7:4"}
                                                  << QList<int>{3, 4} << QList<int>{3, 4} << -1;
        // No number columns and no totals are expected here. Column 4 holds words, and the test
        // makes sure the spreadsheet doesn't store them as numbers.
        QTest::newRow("disciplinary occurrences: PUNIÇÃO")
            << QStringList{"--window", "TOpe_g_OcorrDiscipl", "--company", "001",    "--set",   "d1=01/2024",
                           "--set",    "d2=06/2024",          "--click",   "montar", "--point", "Series2:3"}
            << QList<int>{} << QList<int>{} << 4;
    }
    // Exports one detail grid in three formats in a single run and takes the JSON as what the grid
    // shows. The other two are compared with it cell by cell, and the sums gathered on the way are
    // then compared with the totals line.
    void numberColumnsAreNumbers() {
        QFETCH(QStringList, chain);
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, totalled);
        QFETCH(int, text);
        const QString json = m_dir.filePath(u"numbers.json"_qs), csv = m_dir.filePath(u"numbers.csv"_qs),
                      xlsx = m_dir.filePath(u"numbers.xlsx"_qs);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), QString::fromLatin1(kDemoPassword));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GI_APP_PATH),
                QStringList{"export", "--config", m_ini, "--user", QString::fromLatin1(kDemoUser)} + chain +
                    QStringList{"--out", json, "--out", csv, "--out", xlsx});
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        const QJsonObject detail = readJson(u"numbers.json"_qs);
        const QJsonArray titles = detail[u"columns"].toArray(), rows = detail[u"rows"].toArray();
        QVERIFY(!rows.isEmpty());
        QFile csvFile(csv);
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        const QStringList csvLines = QString::fromUtf8(csvFile.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // One line of titles plus one per row. This has to hold before the loop, which reads line
        // r + 1 for row r without checking the range.
        QCOMPARE(csvLines.size(), rows.size() + 1);
        const QMap<QString, QString> cells = spreadsheetCells(xlsx);
        // Indexed by grid column and not by position in the numbers list, so the totals check can
        // look up a column directly.
        QList<double> sums(titles.size(), 0.0);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QJsonArray row = rows.at(r).toArray();
            // the CSV's numbers have no thousands separators: counted from the end, past any comma of a text before
            const QStringList fields = csvLines.at(r + 1).split(u',');
            for (const int c : numbers) {
                const QString shown = row.at(c).toString();
                // An empty cell has no number to compare and adds nothing to the total.
                if (shown.isEmpty())
                    continue;
                const double value = number(row.at(c));
                sums[c] += value;
                // The first data row is spreadsheet row 4, so column 6 of row 0 is G4. Building
                // the letter from 'A' works for columns 0 to 25 only.
                const QString ref = QChar(u'A' + c) + QString::number(r + 4); // caption, blank line, titles
                // The "n:" prefix marks a cell stored as a number; the value after it is compared
                // on the next line.
                QVERIFY2(cells.value(ref).startsWith(u"n:"), qPrintable(ref + u' ' + cells.value(ref)));
                QCOMPARE(cells.value(ref).mid(2).toDouble(), value);
                bool ok = false;
                // With 8 titles and a comma inside one text, the line splits into 9 fields, and
                // column 6 is found at 9 - 8 + 6 = 7.
                QCOMPARE(fields.value(fields.size() - titles.size() + c).toDouble(&ok), value);
                // A field that isn't a number converts to 0, which would pass for a shown value of
                // 0; ok tells the two apart.
                QVERIFY2(ok, qPrintable(csvLines.at(r + 1)));
            }
            if (text >= 0 && !row.at(text).toString().isEmpty())
                QVERIFY(!cells.value(QChar(u'A' + text) + QString::number(r + 4)).startsWith(u"n:"));
        }
        // "N registros · Total: X", or "· TITLE X" for each of several totalled columns, in column order
        const QString totals = detail[u"totals"].toString();
        QStringList parts = totals.split(u" · "_qs);
        // takeFirst stands left of the ||, so the count is removed from the parts in any case. A
        // single row is let through because its count need not end in the plural word.
        QVERIFY2(parts.takeFirst().endsWith(u"registros"_qs) || rows.size() == 1, qPrintable(totals));
        // Also covers grids without totals: once the count is taken off, no part may be left. It
        // keeps parts.at(i) below within range.
        QCOMPARE(parts.size(), totalled.size());
        for (qsizetype i = 0; i < totalled.size(); ++i) {
            const int c = totalled.at(i);
            QString part = parts.at(i);
            if (i == 0)
                part.remove(u"Total: "_qs);
            // Only with several totals does each carry its column title. Checking it pins the
            // order of the columns, and cutting it off with the space after it leaves the bare
            // amount.
            if (totalled.size() > 1) {
                QVERIFY2(part.startsWith(titles.at(c).toString() + u' '), qPrintable(totals));
                part.remove(0, titles.at(c).toString().size() + 1);
            }
            // Less than half a hundredth of difference is accepted between the formatted total and
            // the sum of the cells.
            QVERIFY2(std::abs(part.remove(u',').toDouble() - sums.at(c)) < 0.005, qPrintable(totals));
        }
    }

    // Month → day → trip sheets of the voucher share: on a company without control amounts, the day's share is
    // the sheets' vouchers in percent of their revenue.
    void voucherShareOfADay() {
        // One run writes the chart of the days first and then, after the click on a day, its
        // sheets, so both files come from the same chain.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), QString::fromLatin1(kDemoPassword));
        p.setProcessEnvironment(env);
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
        // Index 1 is the first of March, as the caption checked below confirms.
        const double share = seriesValues(readJson(u"days.json"_qs), u"Series2"_qs).value(1);
        QVERIFY(share > 0);
        const QJsonObject detail = readJson(u"sheets.json"_qs);
        QCOMPARE(detail[u"caption"].toString(),
                 u"Consulta Percentual de Vale Transportes sobre Receita em 01/03/2024"_qs);
        double revenue = 0, vouchers = 0;
        for (const QJsonValue row : detail[u"rows"].toArray()) {
            // Columns 3 and 4 are the revenue and the vouchers of a sheet, the same ones the
            // voucher share row of the number test totals.
            revenue += number(row.toArray().at(3));
            vouchers += number(row.toArray().at(4));
        }
        QVERIFY(revenue > 0);
        // The share comes from the sums, not from averaging the sheets' own shares: revenues of
        // 100 and 300 with vouchers of 10 and 90 make 25 percent, where the average of 10 and 30
        // would be 20. The revenue check above keeps the division from being by zero.
        QVERIFY(std::abs(vouchers / revenue * 100 - share) < 0.0001);
    }

    // The tyre charts of counts and averages: the rows behind a point number as many as it counts, or average to it.
    void rowsBehindAPoint_data() {
        // The point is passed to the command as it stands, so a row can use either form; the test
        // looks the same text up in the exported chart.
        QTest::addColumn<QStringList>("window");
        QTest::addColumn<QString>("point");      // "Series2:i" or a label of the bar series
        QTest::addColumn<int>("averagedColumn"); // -1: the point counts the rows
        QTest::addColumn<QString>("caption");
        QTest::newRow("tyres bought") << QStringList{"--window", "TPne_g_CompraPneus", "--company", "001",
                                                     "--set",    "d1=01/2024",         "--set",     "d2=06/2024"}
                                      << "03/2024" << -1 << "Consulta de Compras de Pneus";
        QTest::newRow("tyres running") << QStringList{"--window", "TPen_g_PosiCadas", "--company", "002"} << "RODANDO"
                                       << -1 << "Consulta Posição do Cadastro de Pneus [RODANDO]";
        QTest::newRow("km per brand") << QStringList{"--window", "TPen_g_MediaKmMarca", "--company", "001",
                                                     "--set",    "Per1=01/01/2024",     "--set",     "Per2=30/06/2024"}
                                      << "Series2:1" << 4 << "Consulta das Médias de Km por Marca";
    }
    // Exports the chart, clicks one point and exports the rows, then finds the clicked value in
    // the chart and compares it with the number of rows or with their mean.
    void rowsBehindAPoint() {
        QFETCH(QStringList, window);
        QFETCH(QString, point);
        QFETCH(int, averagedColumn);
        QFETCH(QString, caption);
        QStringList arguments{"export", "--config", m_ini, "--user", QString::fromLatin1(kDemoUser)};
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
        // Position 1 is the second series of the chart. If it is missing, the lookups give an
        // empty list of points and clicked stays 0, which fails the check after the loop.
        const QJsonArray points =
            readJson(u"chart.json"_qs)[u"chart"].toObject()[u"series"].toArray().at(1).toObject()[u"points"].toArray();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QJsonObject p = points.at(i).toObject();
            // Matches a label such as "RODANDO" or a position such as "Series2:1". The loop
            // doesn't stop at a match, so if a label occurred twice the last one would count.
            if (p[u"label"].toString() == point || u"Series2:"_qs + QString::number(i) == point)
                clicked = p[u"value"].toDouble();
        }
        QVERIFY(clicked > 0);

        const QJsonObject detail = readJson(u"rows.json"_qs);
        QCOMPARE(detail[u"caption"].toString(), caption);
        const QJsonArray rows = detail[u"rows"].toArray();
        if (averagedColumn < 0) {
            // The count is converted because QCOMPARE needs both sides to have the same type.
            QCOMPARE(double(rows.size()), clicked);
        } else {
            double sum = 0;
            for (const QJsonValue row : rows)
                sum += number(row.toArray().at(averagedColumn));
            // A plain mean in which each row weighs the same: 40000 and 60000 km give 50000.
            // Without rows the division gives no number, and the comparison fails.
            QCOMPARE(sum / double(rows.size()), clicked);
        }
    }
};

// The windows run in the exporting process, so the test itself needs no graphical application. The
// moc file is included at the end because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestDetailChains)
#include "tst_detail_chains.moc"
