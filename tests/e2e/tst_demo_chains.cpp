/*
 * Runs the program as a child process against a generated demo database and judges it from
 * outside, by the files it writes, its two output streams and its exit code. QtTest calls
 * initTestCase first, which fills the database and writes the ini file that the later runs are
 * given with --config. The cases start the process themselves or through panel(), which returns a
 * Run. Results land in m_dir and are read back as JSON, spreadsheet cells, PDF or image. Figures
 * are checked against each other, not against fixed numbers: days against their month, records
 * against their day, one output format against another.
 */
#include "demo_data.h"
#include "spreadsheet_cells.h"
#include "test_database.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Whole drill-down chains through the export command on generated demo data: the days of a month add up to the
// month, and the records of a day add up to the day.
class TestDemoChains : public QObject {
    Q_OBJECT
private:
    // Holds the ini file and the output files of the cases, and goes away with the test object.
    // Names such as painel.json are used by more than one case, so each case writes its file
    // before reading it.
    QTemporaryDir m_dir;
    // One database for the whole run, filled once. The case that needs other rows builds a
    // TestDatabase of its own and leaves this one as it is.
    std::unique_ptr<TestDatabase> m_db;
    QString m_ini;

    // A file that cannot be opened, or that is not a JSON object, gives an empty object. Lookups
    // in it give empty arrays and strings, so the caller's checks on sizes and values fail and
    // nothing crashes.
    QJsonObject readJson(const QString& name) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    // The value points of the bar series: label → value.
    static QList<QPair<QString, double>> points(const QJsonObject& window) {
        QList<QPair<QString, double>> out;
        // Index 1 is the second series, the bars. With fewer series, at(1) gives an undefined
        // value and the list comes out empty.
        for (const QJsonValue p :
             window[u"chart"].toObject()[u"series"].toArray().at(1).toObject()[u"points"].toArray()) {
            // Points labelled "Meta..." belong to the goal and would spoil the sums, so they are
            // left out; the others keep the chart's order, which callers use when they take the
            // first day.
            const QString label = p.toObject()[u"label"].toString();
            if (!label.startsWith(u"Meta"))
                out.append({label, p.toObject()[u"value"].toDouble()});
        }
        return out;
    }

    struct Run {
        int exitCode = -1;
        QByteArray out, err;
    };
    // `gestao-indicadores painel` (or `relatorio`) as a scheduled job runs it, with the demo login or another.
    Run panel(const QStringList& args, const QString& command = QStringLiteral("painel"), const QString& ini = {},
              const QString& user = QString::fromLatin1(kDemoUser),
              const QString& password = QString::fromLatin1(kDemoPassword)) {
        // The command, the ini file and the user come first, then the caller's arguments. The
        // password travels in the environment and not on the command line. An empty ini stands for
        // the one written by initTestCase.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), password);
        // The test run may have set this variable for itself; without it the command has to start
        // with no platform chosen for it, as it would in a job's bare environment.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GI_APP_PATH),
                QStringList{command, "--config", ini.isEmpty() ? m_ini : ini, "--user", user} + args);
        // The process must have ended before the exit code and the streams are read; QProcess
        // keeps what was written in the meantime.
        p.waitForFinished(120000);
        return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        generateSmallDemo(*m_db->connect(), 5);
        // Comes after the database is made, since the ini file has to point at it, and before any
        // case, since m_ini is empty until then.
        m_ini = m_db->writeIni(m_dir.path());
    }

    void monthToDayToRecords_data() {
        QTest::addColumn<QStringList>("window");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("detailColumn");
        // company 002 has no control entries, so every value is a plain sum
        QTest::newRow("passengers transported")
            << QStringList{"--window", "TOpe_g2_PassTransp", "--company", "002",
                           "--set",    "d1=01/2024",         "--set",     "d2=06/2024"}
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
        // One process walks the whole chain, and the order of the options matters: each --out
        // writes the window reached so far. "montar" builds the months (m), --point with the month
        // opens its days (d), and --point on the bars' series opens the records of one day (c),
        // which the checks below take to be the first.
        p.start(QStringLiteral(GI_APP_PATH),
                QStringList{"export", "--config", m_ini, "--user", QString::fromLatin1(kDemoUser)} + window +
                    QStringList{"--click", "montar", "--out", m_dir.filePath("m.json"), "--out",
                                m_dir.filePath("m.xlsx"), "--point", month, "--out", m_dir.filePath("d.json"),
                                "--point", "Series2:1", "--out", m_dir.filePath("c.json"), "--out",
                                m_dir.filePath("c.xlsx")});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);

        const auto months = points(readJson(u"m.json"_qs));
        // d1 and d2 span January to June 2024, both included: six bars.
        QCOMPARE(months.size(), 6);
        // Stays 0 if no bar has the month's label, which the check after the loop turns into a
        // failure.
        double monthValue = 0;
        for (const auto& [label, value] : months)
            if (label == month)
                monthValue = value;
        QVERIFY(monthValue > 0);
        const auto days = points(readJson(u"d.json"_qs));
        // March has 31 days; the bound leaves room for days without a bar, but rules out an almost
        // empty chart and makes days.first() below valid.
        QVERIFY(days.size() >= 20);
        double sum = 0;
        for (const auto& day : days)
            sum += day.second;
        // QCOMPARE allows a tiny relative difference between doubles, so rounding in the sum does
        // not fail the case.
        QCOMPARE(sum, monthValue);

        const QJsonObject detail = readJson(u"c.json"_qs);
        // The day's label and the month together make the full date: label 01 and month 03/2024
        // must end the caption as 01/03/2024.
        QVERIFY(detail[u"caption"].toString().endsWith(days.first().first + u'/' + month));
        double records = 0;
        for (const QJsonValue row : detail[u"rows"].toArray())
            records += row.toArray().at(detailColumn).toString().toDouble();
        QCOMPARE(records, days.first().second);

        // the same windows as spreadsheets: the month's value a number beside its label, the records row by row
        // under the caption, a blank line and the titles
        const QMap<QString, QString> chartCells = spreadsheetCells(m_dir.filePath(u"m.xlsx"_qs));
        bool monthFound = false; // in the bars' series; the goal line has a point of that label too
        for (auto cell = chartCells.cbegin(); cell != chartCells.cend(); ++cell)
            if (cell.key().startsWith(u'B') && cell.value().endsWith(u':' + month)) {
                // The value stands in column C of the label's row: B7 leads to C7. A cell reads as
                // type, colon, content, so n:250 splits into the type n and the number 250.
                const QString value = chartCells.value(u'C' + cell.key().mid(1));
                QCOMPARE(value.section(u':', 0, 0), u"n"_qs);
                monthFound = monthFound || value.section(u':', 1).toDouble() == monthValue;
            }
        QVERIFY(monthFound);
        const QMap<QString, QString> recordCells = spreadsheetCells(m_dir.filePath(u"c.xlsx"_qs));
        // Takes all that follows the first colon, so a caption with colons of its own is compared
        // whole.
        QCOMPARE(recordCells.value(u"A1"_qs).section(u':', 1), detail[u"caption"].toString());
        const QJsonArray detailRows = detail[u"rows"].toArray();
        // The caption is row 1, the blank line row 2 and the titles row 3, so records start at row
        // 4. Five records end at row 8, and row 9 must not exist.
        const QString lastRow = QString::number(3 + detailRows.size());
        QVERIFY(recordCells.contains(u'A' + lastRow));
        QVERIFY(!recordCells.contains(u'A' + QString::number(4 + detailRows.size())));
    }

    // The example of `export --help` logs in on the demo database with the user and password it shows.
    void helpExampleLogsIn() {
        QProcess help;
        help.start(QStringLiteral(GI_APP_PATH), {"export", "--help"});
        QVERIFY(help.waitForFinished(60000));
        const QString text = QString::fromUtf8(help.readAllStandardOutput());
        // The user and the password are taken from the printed text itself, so a change in the
        // help's example is tested as a reader would type it.
        const QRegularExpressionMatch example =
            QRegularExpression(u"GI_PASSWORD=(\\S+) gestao-indicadores export --user (\\S+)"_qs).match(text);
        QVERIFY2(example.hasMatch(), qPrintable(text));
        // Only the user is compared here; the password is proved by the login below, which must
        // end with exit code 0 and nothing on the error stream.
        QCOMPARE(example.captured(2), QString::fromLatin1(kDemoUser));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), example.captured(1));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GI_APP_PATH),
                {"export", "--config", m_ini, "--user", example.captured(2), "--out", "-"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardError(), QByteArray());
    }

    // The operational statistics of two weeks, per day and per line: every period adds up to the same passengers
    // both ways, and the chart carries its twenty series.
    void statisticsPerDayAndPerLineAgree() {
        // One entry for each grouping, in the loop's order: index 0 is per day, index 1 per line.
        QList<QJsonArray> series;
        for (const QString& grouping : {u"Por Data"_qs, u"Por Linha"_qs}) {
            QStringList args{"export", "--config", m_ini, "--user", QString::fromLatin1(kDemoUser)};
            args << "--window"
                 << "TOpe_g_EstatOperac"
                 << "--company"
                 << "002";
            // The first period is the seven days from 4 to 10 March; the second starts the day
            // after, so the two do not overlap. Only its start is set here.
            args << "--set"
                 << "d1=04/03/2024"
                 << "--set"
                 << "d2=10/03/2024"
                 << "--set"
                 << "d1a=11/03/2024";
            args << "--set" << u"agr_a="_qs + grouping << "--click"
                 << "montar"
                 << "--out" << m_dir.filePath("s.json");
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("GI_PASSWORD"), QString::fromLatin1(kDemoPassword));
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(GI_APP_PATH), args);
            QVERIFY(p.waitForFinished(120000));
            QCOMPARE(p.exitCode(), 0);
            // Read inside the loop, because the next grouping writes over s.json.
            series << readJson(u"s.json"_qs)[u"chart"].toObject()[u"series"].toArray();
        }
        for (const QJsonArray& chart : series) {
            QCOMPARE(chart.size(), 20);
            // Names count from 1 and indexes from 0, so index 9 is Series10. This pins the order
            // of the series that the indexes 5 and 6 below rely on.
            QCOMPARE(chart.at(9).toObject()[u"name"].toString(), u"Series10"_qs); // bars of period 5
        }
        for (int bars : {5, 6}) { // the bar series of periods 1 and 2
            double perDay = 0, perLine = 0;
            for (const QJsonValue p : series.at(0).at(bars).toObject()[u"points"].toArray())
                perDay += p.toObject()[u"value"].toDouble();
            for (const QJsonValue p : series.at(1).at(bars).toObject()[u"points"].toArray())
                perLine += p.toObject()[u"value"].toDouble();
            // Without this, two empty series would agree at 0.
            QVERIFY(perDay > 0);
            QCOMPARE(perLine, perDay);
        }
    }

    // Runs the same company and month once for each of four formats, chosen by the file's
    // extension. The JSON run gives the number of tiles and whether one is red, and the CSV and
    // PDF runs are checked against these.
    void panelCommand() {
        const Run json = panel({"--company", "001", "--month", "06/2024", "--out", m_dir.filePath("painel.json")});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject out = readJson(u"painel.json"_qs);
        QCOMPARE(out[u"company"].toString(), QStringLiteral("001"));
        QCOMPARE(out[u"month"].toString(), QStringLiteral("06/2024"));
        QCOMPARE(out[u"months"].toArray().size(), 12);
        const QJsonArray tiles = out[u"tiles"].toArray();
        QVERIFY(tiles.size() >= 14);
        bool anyRed = false;
        for (const QJsonValue t : tiles) {
            const QJsonObject tile = t.toObject();
            // Any other status fails, so on the demo data every tile has to be judged against a
            // goal.
            QVERIFY(QStringList({"green", "red"}).contains(tile[u"status"].toString()));
            anyRed = anyRed || tile[u"status"].toString() == u"red";
            // The tile's months end with the month asked for, so the last of them must repeat the
            // tile's own value.
            QCOMPARE(tile[u"months"].toArray().last().toObject()[u"value"].toDouble(), tile[u"value"].toDouble());
        }
        // The summary goes to the error stream, apart from the data. Only the total is checked: 14
        // tiles need " de 14 na meta".
        QVERIFY(json.err.contains(QStringLiteral(" de %1 na meta").arg(tiles.size()).toUtf8()));

        // the same panel through the other formats, and the scheduled check
        const Run csv = panel({"--company", "001", "--month", "06/2024", "--out", m_dir.filePath("painel.csv")});
        QCOMPARE(csv.exitCode, 0);
        QFile csvFile(m_dir.filePath("painel.csv"));
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        // A title line and one line for each tile, all ended by a line break: 14 tiles give 15.
        QCOMPARE(csvFile.readAll().count('\n'), tiles.size() + 1);
        const Run red =
            panel({"--company", "001", "--month", "06/2024", "--out", m_dir.filePath("painel.pdf"), "--fail-on-red"});
        // With --fail-on-red a red tile changes the exit code to 5 but does not hold back the
        // file, which is checked next.
        QCOMPARE(red.exitCode, anyRed ? 5 : 0);
        QFile pdf(m_dir.filePath("painel.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
        QCOMPARE(panel({"--company", "001", "--month", "06/2024", "--out", m_dir.filePath("painel.png")}).exitCode, 0);
        // QImage is null when the file is missing or cannot be decoded, so this checks the content
        // as well as the name.
        QVERIFY(!QImage(m_dir.filePath("painel.png")).isNull());
    }

    // The month's report: a cover, the panel, a page per tile, and an outline of the areas and their indicators as
    // a PDF reader (poppler) reads it.
    void reportCommand() {
        // The panel's JSON gives the tiles, areas and titles that the report's pages and outline
        // are compared with.
        const Run json = panel({"--company", "001", "--month", "06/2024", "--out", m_dir.filePath("painel.json")});
        QCOMPARE(json.exitCode, 0);
        const QJsonArray tiles = readJson(u"painel.json"_qs)[u"tiles"].toArray();
        const QString pdf = m_dir.filePath("relatorio.pdf");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), QString::fromLatin1(kDemoPassword));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GI_APP_PATH), {"relatorio", "--config", m_ini, "--user", QString::fromLatin1(kDemoUser),
                                              "--company", "001", "--month", "06/2024", "--out", pdf});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);

        QProcess poppler;
        // Writes XML to standard output, without images or messages. It has one page element for
        // each page, and the outline as items with page number and title; the two expressions
        // below pick these out.
        poppler.start(QStringLiteral("pdftohtml"), {"-xml", "-stdout", "-i", "-q", pdf});
        QVERIFY2(poppler.waitForFinished(60000), "pdftohtml (poppler-utils) is needed");
        const QString xml = QString::fromUtf8(poppler.readAllStandardOutput());
        static const QRegularExpression pages(QStringLiteral("<page number=\"(\\d+)\""));
        int pageCount = 0;
        for (auto it = pages.globalMatch(xml); it.hasNext(); it.next())
            ++pageCount;
        // The cover and the panel are pages 1 and 2, so 14 tiles make 16 pages.
        QCOMPARE(pageCount, 2 + tiles.size());
        static const QRegularExpression item(QStringLiteral("<item page=\"(\\d+)\">([^<]*)</item>"));
        QStringList outline;
        for (auto it = item.globalMatch(xml); it.hasNext();) {
            const auto m = it.next();
            outline << m.captured(1) + u' ' + m.captured(2);
        }
        // Page 3 appears twice because an area has no page of its own: its entry leads to the page
        // of its first indicator.
        QCOMPARE(outline.mid(0, 4), QStringList({"1 Capa", "2 Painel de Metas", "3 Operacional",
                                                 "3 " + tiles.at(0).toObject()[u"title"].toString()}));
        // every tile under its area, one page each, in the panel's order
        QSet<QString> areas;
        for (const QJsonValue t : tiles)
            areas.insert(t.toObject()[u"area"].toString());
        // The set counts an area once however many tiles it has. For example, 14 tiles in 4 areas
        // give 2 + 4 + 14 = 20 entries.
        QCOMPARE(outline.size(), 2 + areas.size() + tiles.size());
        QVERIFY(outline.last().endsWith(tiles.last().toObject()[u"title"].toString()));
        QVERIFY(outline.last().startsWith(QString::number(2 + tiles.size()) + u' '));
    }

    void panelCommandRefuses_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::newRow("month") << QStringList{"--company", "001", "--month", "13/2024", "--out", "-"} << 2
                               << "Mês inválido";
        QTest::newRow("no company") << QStringList{"--out", "-"} << 2 << "--company";
        QTest::newRow("format") << QStringList{"--company", "001", "--out", "painel.txt"} << 2 << "painel.txt";
        QTest::newRow("option") << QStringList{"--company", "001", "--out", "-", "--nada"} << 2 << "--nada";
    }
    void panelCommandRefuses() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        // The error is only a fragment to be found in the message: the faulty argument, the
        // missing option, or the start of the sentence.
        const Run run = panel(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(run.err).contains(error), run.err.constData());
    }

    // A month the demo's figures (January to June 2024) have no year for, or one out of the calendar's range, is
    // refused before anything is built or written; a month of the figures' year without figures is built (at 0).
    void panelMonthOutsideTheFigures_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QString calendar = u"O mês de referência %1 está fora dos anos de 1900 a 2100."_qs;
        const QString figures =
            u"O mês de referência %1 está fora dos anos em que o banco de dados tem guias ou receitas (2024)."_qs;
        QTest::newRow("year 9999, painel") << "12/9999"
                                           << "painel" << 2 << calendar.arg("12/9999");
        QTest::newRow("year 9999, relatorio") << "12/9999"
                                              << "relatorio" << 2 << calendar.arg("12/9999");
        // 1899 and 2101 lie just outside the accepted years, one at each end, and the rows are
        // spread over both commands.
        QTest::newRow("year 1899, painel") << "02/1899"
                                           << "painel" << 2 << calendar.arg("02/1899");
        QTest::newRow("year 2101, relatorio") << "01/2101"
                                              << "relatorio" << 2 << calendar.arg("01/2101");
        QTest::newRow("year before the figures, painel") << "12/2023"
                                                         << "painel" << 2 << figures.arg("12/2023");
        QTest::newRow("year after the figures, relatorio") << "01/2025"
                                                           << "relatorio" << 2 << figures.arg("01/2025");
        // 2100 is still within the calendar's range, so the refusal has to come from the figures'
        // years, with the other message.
        QTest::newRow("year 2100, painel") << "12/2100"
                                           << "painel" << 2 << figures.arg("12/2100");
        QTest::newRow("first month of the figures' year") << "01/2024"
                                                          << "painel" << 0 << "";
        QTest::newRow("month of that year past the figures") << "12/2024"
                                                             << "painel" << 0 << "";
    }
    void panelMonthOutsideTheFigures() {
        QFETCH(QString, month);
        QFETCH(QString, command);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        // Named after the data row, so a file left by one row cannot be mistaken for another's.
        // The `painel` rows write to standard output instead, where the accepted ones are read
        // back as JSON.
        const QString out = m_dir.filePath(u"fora.%1.pdf"_qs.arg(QTest::currentDataTag()));
        const Run run =
            panel({"--company", "001", "--month", month, "--out", command == u"painel" ? u"-"_qs : out}, command);
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0) {
            QCOMPARE(QJsonDocument::fromJson(run.out).object()[u"month"].toString(), month);
            return;
        }
        QVERIFY2(QString::fromUtf8(run.err).contains(error), run.err.constData());
        // Covers the `painel` rows, which write to standard output; the file check after it covers
        // the `relatorio` rows.
        QVERIFY(run.out.isEmpty()); // no panel of zeros
        QVERIFY(!QFileInfo::exists(out));
    }

    // The figures' years are those of the trip sheets and revenue entries together, placeholder dates out of 1900 to
    // 2100 not counted; a database without any refuses every month.
    void panelMonthAgainstTheDatabaseYears_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("error");
        const QString sheet = u"INSERT INTO RECTROCA (T_EMP, T_DAT, T_NUM) VALUES ('001', '%1', %2);\n"_qs;
        const QString entry = u"INSERT INTO RECRECEI (R_EMP, R_DAA, R_NUM) VALUES ('001', '%1', %2);\n"_qs;
        // One date below 1900 and one above 2100, one in each table. If they counted, the years
        // would run from 1899 to 9999 and the months asked for would be accepted.
        const QString placeholders = sheet.arg("1899-12-30").arg(1) + entry.arg("9999-12-31").arg(2);
        const QString none = u"O banco de dados não tem guias nem receitas: não há painel para 06/2024."_qs;
        const QString outside = u"O mês de referência %1 está fora dos anos em que o banco de dados tem guias ou "
                                u"receitas (%2)."_qs;
        QTest::newRow("no figures") << ""
                                    << "06/2024" << none;
        QTest::newRow("placeholder dates only") << placeholders << "06/2024" << none;
        QTest::newRow("placeholders around a year of figures")
            << placeholders + sheet.arg("2024-03-01").arg(3) << "01/2025" << outside.arg("01/2025", "2024");
        // Each table gives one end of the span: 2022 comes only from the revenue entry and 2024
        // only from the trip sheet. Looking at one table alone would give a single year in the
        // message instead of "de 2022 a 2024".
        QTest::newRow("revenue before the trip sheets")
            << entry.arg("2022-11-30").arg(4) + sheet.arg("2024-03-01").arg(5) << "12/2021"
            << outside.arg("12/2021", "de 2022 a 2024");
        QTest::newRow("trip sheets after the revenue")
            << entry.arg("2022-11-30").arg(4) + sheet.arg("2024-03-01").arg(5) << "01/2025"
            << outside.arg("01/2025", "de 2022 a 2024");
    }
    void panelMonthAgainstTheDatabaseYears() {
        QFETCH(QString, rows);
        QFETCH(QString, month);
        QFETCH(QString, error);
        TestDatabase db;
        QVERIFY2(db.error().isEmpty(), qPrintable(db.error()));
        db.loadFile(QStringLiteral(GI_FIXTURES_DIR "/shell.sql"));
        db.loadFile(QStringLiteral(GI_FIXTURES_DIR "/goals.sql")); // the trip sheets' fixture sets goals too
        db.loadFile(QStringLiteral(GI_FIXTURES_DIR "/trips.sql"));
        // The fixtures' own trip sheets and revenue entries are removed first, so the years depend
        // on the data row alone.
        db.load(u"DELETE FROM RECTROCA;\nDELETE FROM RECRECEI;\n"_qs + rows);
        QTemporaryDir dir;
        for (const QString command : {u"painel"_qs, u"relatorio"_qs}) {
            // This database has no demo data, so the run gets its own ini file, user and password
            // in place of the defaults.
            const Run run = panel({"--company", "001", "--month", month, "--out", dir.filePath(u"out.pdf"_qs)}, command,
                                  db.writeIni(dir.path()), u"gerente"_qs, u"1234"_qs);
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(QString::fromUtf8(run.err).contains(error), run.err.constData());
        }
        // Both commands were given this same path, so one check after the loop shows that neither
        // wrote a file.
        QVERIFY(!QFileInfo::exists(dir.filePath(u"out.pdf"_qs)));
    }
};

// No GUI application is needed in this process: the windows live in the child processes, and
// QImage loads a picture without one.
QTEST_GUILESS_MAIN(TestDemoChains)
#include "tst_demo_chains.moc"
