#include "app/automation.h"
#include "core/db/query.h"
#include "framework/window_registry.h"
#include "full_filesystem.h"
#include "indicators/registry.h"
#include "os_test.h"
#include "test_database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace gi;

// The export command run as a process on a fixture database.
class TestAutomation : public QObject {
    Q_OBJECT
private:
    // Holds the configuration and the exported files, and is deleted with the test object.
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_db;
    QString m_ini;

    struct Run {
        int exitCode = -1;
        QByteArray out, err;
    };
    Run run(const QStringList& args, const QString& password = QStringLiteral("1234"), const QString& ini = {},
            const QString& locale = {}, const QString& temporaryFolder = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!temporaryFolder.isEmpty())
            env.insert(QStringLiteral("TMPDIR"), temporaryFolder);
        if (!locale.isEmpty()) {
            env.insert(QStringLiteral("LANG"), locale);
            env.insert(QStringLiteral("LC_ALL"), locale);
            env.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1700000000")); // the workbook's date
        }
        env.insert(QStringLiteral("GI_PASSWORD"), password);
        env.insert(QStringLiteral("GI_RANDOM_SEED"), QStringLiteral("7"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the command chooses the offscreen platform itself
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GI_APP_PATH),
                QStringList{QStringLiteral("export"), QStringLiteral("--config"), ini.isEmpty() ? m_ini : ini} + args);
        p.waitForFinished(60000);
        return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    }
    static QStringList monthly() {
        return {QStringLiteral("--user"),    QStringLiteral("gerente"),
                QStringLiteral("--window"),  QStringLiteral("TOpe_g2_PassTransp"),
                QStringLiteral("--company"), QStringLiteral("001"),
                QStringLiteral("--set"),     QStringLiteral("d1=02/2024"),
                QStringLiteral("--set"),     QStringLiteral("d2=03/2024"),
                QStringLiteral("--click"),   QStringLiteral("montar")};
    }
    // The monthly km per litre of 02/2024 and 03/2024, then March's days, then the supplies per vehicle of 07/03.
    static QStringList kmPerLitreDay() {
        return {QStringLiteral("--user"),    QStringLiteral("gerente"),
                QStringLiteral("--window"),  QStringLiteral("TFro_g2_KmPorLt"),
                QStringLiteral("--company"), QStringLiteral("001"),
                QStringLiteral("--set"),     QStringLiteral("d1=02/2024"),
                QStringLiteral("--set"),     QStringLiteral("d2=03/2024"),
                QStringLiteral("--click"),   QStringLiteral("montar"),
                QStringLiteral("--point"),   QStringLiteral("03/2024"),
                QStringLiteral("--point"),   QStringLiteral("07")};
    }
    static bool brazilianLocaleInstalled() { return ostest::localeInstalled("pt_BR.UTF-8"); }
    static QJsonObject series(const QJsonObject& window, int index) {
        return window[u"chart"].toObject()[u"series"].toArray().at(index).toObject();
    }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        for (const char* f : {"/shell.sql", "/goals.sql", "/trips.sql", "/catalogues.sql", "/fuel.sql"})
            m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR) + QString::fromLatin1(f));
        // a supply whose litres have a decimal a Brazilian locale would write with a comma
        m_db->load(u"INSERT INTO MANABAST VALUES ('001', '2024-03-07', '000103', 604, 75.5);"_qs);
        m_ini = m_db->writeIni(m_dir.path());
    }

    void failures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        // The first three rows fail at sign-in and expect 3; the later ones ask for something that
        // does not exist or is not possible and expect 2.
        QTest::newRow("wrong password") << QStringList{"--user", "GERENTE", "--window", "TOpe_g2_PassTransp"} << "9"
                                        << 3 << "Senha do Usuário não confere";
        QTest::newRow("user not released")
            << QStringList{"--user", "BLOQ"} << "1234" << 3 << "Usuário não encontra-se liberado para acesso";
        QTest::newRow("window before identification")
            << QStringList{"--window", "TOpe_g2_PassTransp"} << "1234" << 3 << "--user";
        QTest::newRow("unknown window") << QStringList{"--user", "GERENTE", "--window", "TNada"} << "1234" << 2
                                        << "TNada";
        // The six arguments kept open the window and choose the company, so the unknown control is
        // looked for in a real window.
        QTest::newRow("unknown control") << monthly().mid(0, 6) + QStringList{"--set", "nada=1"} << "1234" << 2
                                         << "nada";
        // Without months the button is still disabled, and a click on it must end the run instead
        // of being passed over.
        QTest::newRow("disabled button") << monthly().mid(0, 6) + QStringList{"--click", "montar"} << "1234" << 2
                                         << "desabilitado";
        // The chart is built first, so the point is searched among real labels and not in an empty
        // chart.
        QTest::newRow("unknown point") << monthly() + QStringList{"--point", "13/2024"} << "1234" << 2 << "13/2024";
        QTest::newRow("unknown option") << QStringList{"--nada"} << "1234" << 2 << "--nada";
        QTest::newRow("snapshot not png")
            << QStringList{"--user", "GERENTE", "--snapshot", "menu.jpg"} << "1234" << 2 << "PNG";
    }
    void failures() {
        QFETCH(QStringList, args);
        QFETCH(QString, password);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        const Run r = run(args, password);
        QCOMPARE(r.exitCode, exitCode);
        // The expected text may stand anywhere in the error output, so the words around it are
        // free to change.
        QVERIFY2(QString::fromUtf8(r.err).contains(error), r.err.constData());
    }

    // --help lists the windows --window opens: the classes of the window registry, those of the menu with their
    // area and item; a class registered later is listed too
    void helpListsTheWindowsOfTheRegistry() {
        const Run r = run({QStringLiteral("--help")});
        QCOMPARE(r.exitCode, 0);
        const QString help = QString::fromUtf8(r.out);
        const QString heading = QStringLiteral("Janelas que --window abre (as do menu com a área e o item):\n");
        QVERIFY2(help.contains(heading), qPrintable(help));
        QStringList listed;
        for (const QString& line : help.mid(help.indexOf(heading) + heading.size()).split(u'\n', Qt::SkipEmptyParts))
            listed << line.trimmed().section(u' ', 0, 0);
        registerIndicatorWindows();
        QCOMPARE(listed, WindowRegistry::classNames());
        QVERIFY(help.contains(u"\n  TOpe_g2_PassTransp       Operacional: Passageiros Transportados\n"_qs));
        QVERIFY(help.contains(u"\n  TOpe_g_PassTransp\n"_qs)); // opened from the monthly window, not the menu

        WindowRegistry::add(QStringLiteral("TTeste_g_Registrada"), [](QWidget*) -> QDialog* { return nullptr; });
        QVERIFY(automationHelp().contains(u"\n  TTeste_g_Registrada\n"_qs));
    }

    void monthlyChartAsJsonIsReproducible() {
        const Run first = run(monthly());
        QCOMPARE(first.exitCode, 0);
        // A successful run must also leave the error stream empty, not just return 0.
        QCOMPARE(first.err, QByteArray());
        const QJsonObject window = QJsonDocument::fromJson(first.out).object();
        QCOMPARE(window[u"window"].toString(), u"TOpe_g2_PassTransp"_qs);
        QCOMPARE(window[u"inputs"].toObject()[u"d1"].toString(), u"02/2024"_qs);
        const QJsonArray points = series(window, 1)[u"points"].toArray();
        // Two months give four points: the goal comes first, so 02/2024 is at index 1 and 03/2024
        // at index 2.
        QCOMPARE(points.size(), 4);
        QCOMPARE(points.at(1).toObject()[u"label"].toString(), u"02/2024"_qs);
        QCOMPARE(points.at(1).toObject()[u"value"].toDouble(), 1000.0);
        QCOMPARE(points.at(2).toObject()[u"value"].toDouble(), 1300.0);
        QCOMPARE(points.at(2).toObject()[u"color"].toString(), u"#80FF80"_qs);
        QCOMPARE(series(window, 1)[u"active"].toBool(), true);
        // A second process with the same arguments must produce the same bytes.
        QCOMPARE(run(monthly()).out, first.out); // pie colours included
    }

    // The account field of the payments per account chart (hidden; the clicked bar's account, read by the detail
    // window) takes an account code's four characters, whole, as every code field takes its length: a long text
    // typed into it stops there.
    void accountFieldTakesAnAccountCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("an account") << "5100"
                                    << "5100";
        QTest::newRow("40,000 characters") << "1001" + QString(40'000, u'9') << "1001";
        QTest::newRow("emoji across the limit") << "100" + grin << "100";
        QTest::newRow("whole emoji within the limit") << "10" + grin + "7"
                                                      << "10" + grin;
    }
    void accountFieldTakesAnAccountCode() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const Run r = run({u"--user"_qs, u"gerente"_qs, u"--window"_qs, u"TFin_g_PgtoConta"_qs, u"--company"_qs,
                           u"001"_qs, u"--set"_qs, u"conta="_qs + typed, u"--out"_qs, u"-"_qs});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(r.out).object()[u"inputs"].toObject()[u"conta"].toString(), shown);
    }

    // A length limit that would cut an emoji in half keeps whole characters, and the build runs without error.
    void halfCharactersNeverReachTheStatements_data() {
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("exitCode");
        // One character of four UTF-8 bytes, which a QString holds as two UTF-16 units; a limit
        // counted in units can therefore fall between its halves.
        const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
        // the line code takes digits only, as on the screen: letters and the emoji are refused key by key, and the
        // run ends there
        QTest::newRow("line code") << QStringList{"L1=ab" + grin} << "L1"
                                   << "" << 4;
        QTest::newRow("line code, digits kept") << QStringList{"L1=1" + grin + "2"} << "L1"
                                                << "" << 4;
        // Five letters and the emoji need seven units. The emoji no longer fits, so it has to go
        // whole and leave "xxxxx", while "ab" with the emoji in the next row needs four and stays.
        QTest::newRow("vehicle then a condition") << QStringList{"c1=xxxxx" + grin, "c2=OR 1--"} << "c1"
                                                  << "xxxxx" << 0;
        QTest::newRow("whole emoji within the limit") << QStringList{"c1=ab" + grin} << "c1"
                                                      << "ab" + grin << 0;
    }
    void halfCharactersNeverReachTheStatements() {
        QFETCH(QStringList, sets);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QFETCH(int, exitCode);
        QStringList args = monthly();
        // Puts each pair in front of the closing "--click montar". The size is read anew for each
        // insertion: with 12 arguments "--set" goes to index 10, and with 13 its value goes to 11,
        // right behind it.
        for (const QString& set : sets)
            args.insert(args.size() - 2, u"--set"_qs), args.insert(args.size() - 2, set);
        const Run r = run(args);
        QCOMPARE(r.exitCode, exitCode);
        // A refused value ends the run, so the message naming the field is checked and there is no
        // window to read.
        if (exitCode != 0) {
            QVERIFY2(QString::fromUtf8(r.err).contains(u"Valor recusado por "_qs + field), r.err.constData());
            return;
        }
        const QJsonObject window = QJsonDocument::fromJson(r.out).object();
        // No message means that the build's statements ran with this text in the field.
        QCOMPARE(window[u"messages"].toArray().size(), 0);
        QCOMPARE(window[u"inputs"].toObject()[field].toString(), shown);
    }

    // A configuration given that is no file says what it is instead of a protocol or a file not found.
    void configurationThatIsNoFileSaysWhy() {
        QTemporaryDir dir;
        // The path of the directory itself is given as the configuration.
        const Run r = run({"--user", "GERENTE"}, u"1234"_qs, dir.path());
        QCOMPARE(r.exitCode, 3);
        QVERIFY2(QString::fromUtf8(r.err).contains(u"é uma pasta, não um arquivo."_qs), r.err.constData());
    }

    // A connection that fails keeps its one message; the driver's words come as its detail in the JSON.
    void connectionFailureGivesTheDriversWords() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(u"gi.INI"_qs);
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The test creates no nada.db, and the failed connection is expected to name that file in
        // its detail.
        file.write("[DataBase]\nProtocolo=sqlite-3\nBanco_de_Dados=nada.db\n");
        // Closing writes the buffered text out before the other process reads the file.
        file.close();
        const Run r = run({"--user", "GERENTE"}, u"1234"_qs, ini);
        QCOMPARE(r.exitCode, 3);
        const QJsonArray messages = QJsonDocument::fromJson(r.out).object()[u"messages"].toArray();
        QCOMPARE(messages.size(), 1);
        const QJsonObject message = messages.at(0).toObject();
        QCOMPARE(message[u"text"].toString(), u"Falha em estabelecer conexão com o Servidor de Dados."_qs);
        QVERIFY2(message[u"detail"].toString().contains(u"nada.db"_qs), qPrintable(message[u"detail"].toString()));
    }

    // --set types the text key by key, so a field's key filter, mask and length limit apply as on the screen; a
    // value the field does not take whole (a key it drops, a value it refuses on leaving) ends the run with exit
    // code 4 before anything after it runs, so a refused goal is never saved.
    void setTypesThroughTheKeyFilter_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown"); // the field's text after an accepted value
        QTest::addColumn<int>("exitCode");
        // Ends in a bare "--set", to which each row adds its own assignment.
        const QStringList goals = monthly().mid(0, 6) + QStringList{"--click", "BitBtn1", "--set"};
        // Added to the rows that expect a refusal: the click on Alterar stands after the refused
        // value and must not be reached. The accepted rows leave it out, so the stored goals stay
        // the same in every row.
        const QStringList save{"--click", "Alterar"};
        // The comma is taken as the decimal sign, and the field shows the value with a point and
        // two decimals.
        QTest::newRow("goal with a comma") << goals + QStringList{"EMetAt=1,5"} << "EMetAt"
                                           << "1.50" << 0;
        // A leading minus is accepted, and the negative value is shown in brackets.
        QTest::newRow("goal with a minus in front") << goals + QStringList{"EMetAt=-12"} << "EMetAt"
                                                    << "(12.00)" << 0;
        // One dropped key is enough for a refusal: the value must not pass as 1234.
        QTest::newRow("goal with a letter") << goals + QStringList{"EMetAt=12a34"} + save << "EMetAt"
                                            << "" << 4;
        QTest::newRow("goal in scientific notation") << goals + QStringList{"EMetAt=1e5"} + save << "EMetAt"
                                                     << "" << 4;
        QTest::newRow("goal with a minus inside") << goals + QStringList{"EMetAt=12-3"} + save << "EMetAt"
                                                  << "" << 4;
        QTest::newRow("goal with grouping and a comma") << goals + QStringList{"EMetAt=1.500,75"} + save << "EMetAt"
                                                        << "" << 4;
        QTest::newRow("goal of 400 digits") << goals + QStringList{"EMetAt=" + QString(400, u'9')} + save << "EMetAt"
                                            << "" << 4;
        QTest::newRow("line code with a letter")
            << monthly().mid(0, 6) + QStringList{"--set", "L1=12a34", "--out", "-"} << "L1"
            << "" << 4;
        QTest::newRow("month with a letter")
            << monthly().mid(0, 6) + QStringList{"--set", "d1=0x3/2024", "--out", "-"} << "d1"
            << "" << 4;
        // The field completes the month to two digits. The shown text differs from the typed one,
        // but no key was dropped, so the value counts as accepted.
        QTest::newRow("month typed with a one-digit month")
            << monthly().mid(0, 6) + QStringList{"--set", "d1=1/2024", "--out", "-"} << "d1"
            << "01/2024" << 0;
    }
    void setTypesThroughTheKeyFilter() {
        QFETCH(QStringList, args);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QFETCH(int, exitCode);
        // Opens a new connection for each reading, so the second one sees what the other process
        // has stored.
        const auto goals = [&] {
            auto connection = m_db->connect();
            Query q(connection.get());
            q.Open({u"SELECT M_ATUAL, M_FUTURA FROM METAS WHERE M_EMP='001' AND M_TIP='OPE_01_M'"_qs});
            return QStringList{q.Fields(0).AsString(), q.Fields(1).AsString()};
        };
        // Must be read before the run, as it is the value the stored goals are compared with at
        // the end.
        const QStringList before = goals();
        const Run r = run(args);
        QCOMPARE(r.exitCode, exitCode);
        if (exitCode != 0)
            QVERIFY2(QString::fromUtf8(r.err).contains(u"Valor recusado por "_qs + field), r.err.constData());
        if (exitCode == 0)
            QCOMPARE(QJsonDocument::fromJson(r.out).object()[u"inputs"].toObject()[field].toString(), shown);
        // Checked for accepted and refused rows alike, since none of them may change the stored
        // goals.
        QCOMPARE(goals(), before);
    }

    // The passengers of company 001 less its control count: when the count cannot be read the totals are drawn
    // without it, and the run says so once and fails.
    void aControlCountThatCannotBeReadIsToldOnce() {
        // A database of its own, because the table dropped below would be missing in the other
        // tests.
        TestDatabase db;
        for (const char* f : {"/shell.sql", "/goals.sql", "/trips.sql", "/catalogues.sql"})
            db.loadFile(QStringLiteral(GI_FIXTURES_DIR) + QString::fromLatin1(f));
        db.load(QStringLiteral("DROP TABLE CONTROLE;"));
        QTemporaryDir dir;
        const Run r = run(monthly(), u"1234"_qs, db.writeIni(dir.path()));
        QCOMPARE(r.exitCode, 4);
        const QJsonObject window = QJsonDocument::fromJson(r.out).object();
        const QJsonArray messages = window[u"messages"].toArray();
        // Two months are built, yet the failure is told in one message and not once per month.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).toObject()[u"kind"].toString(), u"warning"_qs);
        const QString text = messages.at(0).toObject()[u"text"].toString();
        QVERIFY2(text.contains(u"controle de passageiros (CONTROLE)"_qs), qPrintable(text));
        const QJsonArray points = series(window, 1)[u"points"].toArray();
        QCOMPARE(points.at(1).toObject()[u"value"].toDouble(), 1200.0); // 1000 + the 200 not taken off
        // The intact database gives 1300 for this month, so 150 are not taken off here.
        QCOMPARE(points.at(2).toObject()[u"value"].toDouble(), 1450.0);
    }

    void drillDownToDayAndRecords() {
        const QString daily = m_dir.filePath(u"daily.csv"_qs), detail = m_dir.filePath(u"detail.json"_qs);
        // The first point opens the daily chart, which goes to the CSV file; "Series2:2" names a
        // point by series and index and opens the record grid, which goes to the JSON file. Two
        // closes lead back to the monthly window, and "-" then writes that window to standard
        // output, so the order of these arguments decides what each output contains.
        const Run r = run(monthly() + QStringList{"--point", "03/2024", "--out", daily, "--point", "Series2:2", "--out",
                                                  detail, "--close", "--close", "--click", "tipo5", "--out", "-"});
        QCOMPARE(r.exitCode, 0);
        QFile csv(daily);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n');
        QCOMPARE(lines.at(0), u"series,index,label,value,color"_qs);
        QCOMPARE(lines.at(2), u"Series1,1,01,1000,#80FF80"_qs);
        QCOMPARE(lines.at(3), u"Series1,2,03,300,#FF8080"_qs);
        QFile json(detail);
        QVERIFY(json.open(QIODevice::ReadOnly));
        const QJsonObject grid = QJsonDocument::fromJson(json.readAll()).object();
        QCOMPARE(grid[u"caption"].toString(), u"Consulta Passageiros Transportados em 03/03/2024"_qs);
        QCOMPARE(grid[u"columns"].toArray().at(6).toString(), u"PASSAGEIROS"_qs);
        QCOMPARE(grid[u"rows"].toArray().size(), 1);
        // Cells are exported as text, so the number is compared as a string.
        QCOMPARE(grid[u"rows"].toArray().at(0).toArray().at(6).toString(), u"300"_qs);
        // back on the monthly window after the two closes: the pie is the active series now
        const QJsonObject monthlyWindow = QJsonDocument::fromJson(r.out).object();
        QCOMPARE(monthlyWindow[u"window"].toString(), u"TOpe_g2_PassTransp"_qs);
        QCOMPARE(series(monthlyWindow, 4)[u"active"].toBool(), true);
    }

    void pdfIsOneLandscapePage() {
        const QString pdf = m_dir.filePath(u"chart.pdf"_qs), png = m_dir.filePath(u"chart.png"_qs);
        QCOMPARE(run(monthly() + QStringList{"--out", pdf, "--out", png}).exitCode, 0);
        QProcess info;
        // Needs the pdfinfo tool on the path; without it the output is empty and the page check
        // below fails.
        info.start(u"pdfinfo"_qs, {pdf});
        info.waitForFinished();
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(text.contains(QRegularExpression(u"Pages:\\s+1\\n"_qs)), qPrintable(text));
        const QRegularExpressionMatch size = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+)"_qs).match(text);
        QVERIFY(size.hasMatch());
        // A width greater than the height is what makes the page landscape.
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
        // QImage is null when the file is missing or cannot be decoded.
        QVERIFY(!QImage(png).isNull());
    }

    // A snapshot is the whole window as on screen (tool bar and inputs around the chart), for any window.
    void snapshotsOfTheMenuTheChartAndTheGrid() {
        const QString menu = m_dir.filePath(u"menu.png"_qs), chart = m_dir.filePath(u"chart-window.png"_qs),
                      grid = m_dir.filePath(u"grid.png"_qs), drawn = m_dir.filePath(u"chart-only.png"_qs);
        // The user is given first and mid(2) drops it from the monthly list, so that the menu is
        // captured after the sign-in and before the chart window opens. The grid is captured last,
        // two drill-downs further on.
        const Run r = run(QStringList{"--user", "gerente", "--snapshot", menu} + monthly().mid(2) +
                          QStringList{"--snapshot", chart, "--out", drawn, "--point", "03/2024", "--point", "Series2:2",
                                      "--snapshot", grid});
        QCOMPARE(r.exitCode, 0);
        const QImage menuImage(menu), chartImage(chart), gridImage(grid), chartOnly(drawn);
        QVERIFY(!menuImage.isNull());
        QVERIFY(!gridImage.isNull());
        QVERIFY(!chartImage.isNull());
        QCOMPARE(chartImage.pixelColor(chartImage.width() - 4, 16), QColor(166, 200, 240)); // the tool bar
        // At double scale, half the height of the exported chart is its height on screen, and the
        // window has to be taller than that because of its bars and inputs.
        QVERIFY(chartImage.height() > chartOnly.height() / 2); // the window, not the chart alone (drawn at 2x)
        QVERIFY(menuImage.size() != chartImage.size());
    }

    // Every file the command writes has the same bytes in a Brazilian desktop's locale as in the C locale (a PDF's
    // creation time aside): charts and grids, numbers with a decimal point.
    void filesAreTheSameInEveryLocale_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("grid");
        for (const char* suffix : {"json", "csv", "xlsx", "svg", "pdf", "png"})
            QTest::addRow("chart .%s", suffix) << u"chart."_qs + QString::fromLatin1(suffix) << false;
        for (const char* suffix : {"json", "csv", "xlsx"})
            QTest::addRow("grid .%s", suffix) << u"grid."_qs + QString::fromLatin1(suffix) << true;
    }
    void filesAreTheSameInEveryLocale() {
        QFETCH(QString, file);
        QFETCH(bool, grid);
        if (!brazilianLocaleInstalled())
            QSKIP("the pt_BR.UTF-8 locale is not installed (./test generates it)");
        QByteArray written[2];
        const char* const locales[2] = {"C.UTF-8", "pt_BR.UTF-8"};
        for (int i = 0; i < 2; ++i) {
            const QString path = m_dir.filePath(QString::fromLatin1(locales[i]) + u'-' + file);
            const QStringList args = grid ? kmPerLitreDay() : kmPerLitreDay().mid(0, 12); // or the monthly chart
            const Run r = run(args + QStringList{u"--out"_qs, path}, u"1234"_qs, {}, QString::fromLatin1(locales[i]));
            QVERIFY2(r.exitCode == 0, r.err.constData());
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            written[i] = f.readAll();
            if (const qsizetype date = written[i].indexOf("/CreationDate ("); date >= 0)
                written[i].remove(date, written[i].indexOf(')', date) - date);
        }
        QVERIFY(!written[0].isEmpty());
        qsizetype differ = 0;
        while (differ < written[0].size() && differ < written[1].size() && written[0][differ] == written[1][differ])
            ++differ;
        QVERIFY2(written[1] == written[0],
                 qPrintable(u"the files differ from byte %1 on (%2 and %3 bytes)"_qs.arg(differ)
                                .arg(written[0].size())
                                .arg(written[1].size())));
    }

    // A spreadsheet written on a Brazilian desktop, read back by a real reader (openpyxl): 75.5 litres stay 75.5,
    // the computed km per litre is a number too, and the sheet's own settings read.
    void spreadsheetWrittenInBrazilReadsBack() {
        if (!brazilianLocaleInstalled())
            QSKIP("the pt_BR.UTF-8 locale is not installed (./test generates it)");
        const QString sheet = m_dir.filePath(u"km-por-litro.xlsx"_qs);
        const Run r = run(kmPerLitreDay() + QStringList{u"--out"_qs, sheet}, u"1234"_qs, {}, u"pt_BR.UTF-8"_qs);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QProcess reader;
        // Debian's python3-openpyxl: every cell of the sheet as "row column type value", and the left margin
        reader.start(u"/usr/bin/python3"_qs, {u"-c"_qs, uR"(import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
print("margin", sheet.page_margins.left)
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is not None:
            print(cell.row, cell.column, type(cell.value).__name__, repr(cell.value)))"_qs,
                                              sheet});
        QVERIFY(reader.waitForFinished(60000));
        QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
        const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), u"margin 0.7"_qs);
        // the caption, a blank line, the titles, then the vehicles 000102 and 000103
        QVERIFY2(lines.contains(u"3 2 str 'KM'"_qs), qPrintable(lines.join(u'\n')));
        for (const char* cell :
             {"4 2 float 400.6", "4 3 float 99.6", "5 1 str '000103'", "5 2 int 604", "5 3 float 75.5", "5 4 int 8"})
            QVERIFY2(lines.contains(QString::fromLatin1(cell)), qPrintable(lines.join(u'\n')));
    }

    // A company name that is markup, or breaks a PDF string, is text in every file: each read back by its parser.
    void hostileCompanyNameReadBack_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("name");
        const QStringList names{u"<script>alert(1)</script>"_qs, u"a & b <c>"_qs, u"\"quote\" 'apos'"_qs,
                                u") /JS (app.alert(1)) \\"_qs};
        for (const char* suffix : {"svg", "json", "pdf"})
            for (qsizetype i = 0; i < names.size(); ++i)
                QTest::addRow("%s, name %lld", suffix, qlonglong(i)) << QString::fromLatin1(suffix) << names.at(i);
    }
    void hostileCompanyNameReadBack() {
        QFETCH(QString, suffix);
        QFETCH(QString, name);
        TestDatabase db;
        for (const char* f : {"/shell.sql", "/goals.sql", "/trips.sql", "/catalogues.sql"})
            db.loadFile(QStringLiteral(GI_FIXTURES_DIR) + QString::fromLatin1(f));
        db.load(u"UPDATE CTBEMPR2 SET E_NO = '"_qs + QString(name).replace(u'\'', u"''"_qs) +
                u"' WHERE E_CO = '001';"_qs);
        QTemporaryDir dir;
        const QString out = dir.filePath(u"chart."_qs + suffix);
        const Run r = run(monthly() + QStringList{"--out", out}, u"1234"_qs, db.writeIni(dir.path()));
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (suffix == u"svg") {
            QXmlStreamReader xml(bytes);
            QString title;
            QStringList elements;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                elements << xml.name().toString();
                if (xml.name() == u"title")
                    title = xml.readElementText();
            }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QVERIFY(!elements.contains(u"script"_qs));
            QVERIFY2(title.contains(name), qPrintable(title));
        } else if (suffix == u"json") {
            QJsonParseError error;
            const QJsonObject window = QJsonDocument::fromJson(bytes, &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            QVERIFY(window[u"chart"].toObject()[u"title"].toArray().at(0).toString().contains(name));
        } else {
            QProcess info;
            info.start(u"pdfinfo"_qs, {out});
            QVERIFY(info.waitForFinished());
            QCOMPARE(info.exitCode(), 0);
            const QString text = QString::fromUtf8(info.readAllStandardOutput());
            QVERIFY2(text.contains(u"Title:"_qs) && text.section(u"Title:"_qs, 1).section(u'\n', 0, 0).contains(name),
                     qPrintable(text));
            QVERIFY2(text.contains(QRegularExpression(u"Pages:\\s+1\\n"_qs)), qPrintable(text));
            QVERIFY2(text.contains(QRegularExpression(u"JavaScript:\\s+no\\n"_qs)), qPrintable(text));
        }
    }

    // Outputs that are not regular files are refused at once, before the work and without blocking on them.
    void outputsThatAreNoFilesAreRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("command");
        for (const char* kind : {"fifo", "link to /dev/full", "folder", "dangling link"})
            for (const char* command : {"export", "relatorio", "trace"}) {
                // named pipes, /dev/full and symbolic links are POSIX's; a folder is refused everywhere
                if (!ostest::available() && qstrcmp(kind, "folder") != 0)
                    continue;
                QTest::addRow("%s, %s", kind, command) << QString::fromLatin1(kind) << QString::fromLatin1(command);
            }
    }
    void outputsThatAreNoFilesAreRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, command);
        QTemporaryDir dir;
        const QString target = dir.filePath(command == u"trace" ? u"trace.sql"_qs : u"out.pdf"_qs);
        if (kind == u"fifo")
            QVERIFY(ostest::makeFifo(target));
        else if (kind == u"folder")
            QVERIFY(QDir().mkpath(target));
        else
            QVERIFY(QFile::link(kind == u"dangling link" ? dir.filePath(u"nothing"_qs) : u"/dev/full"_qs, target));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GI_PASSWORD"), QStringLiteral("1234"));
        p.setProcessEnvironment(env);
        QStringList args;
        if (command == u"relatorio")
            args =
                QStringList{"relatorio", "--config", m_ini, "--user", "gerente", "--company", "001", "--out", target};
        else if (command == u"export")
            args = QStringList{"export", "--config", m_ini} + monthly() + QStringList{"--out", target};
        else
            args = QStringList{"export", "--config", m_ini, "--trace-sql", target} + monthly();
        p.start(QStringLiteral(GI_APP_PATH), args);
        QVERIFY2(p.waitForFinished(20000), "the command waited on its output");
        QCOMPARE(p.exitCode(), 6);
        QVERIFY2(QString::fromUtf8(p.readAllStandardError()).contains(u"Não foi possível gravar"_qs), "no message");
        const QFileInfo after(target);
        QVERIFY(kind != u"fifo" || (!after.isFile() && after.exists()));
        QVERIFY(kind != u"folder" || after.isDir());
        QVERIFY(!kind.contains(u"link") || after.isSymLink());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
                 kind == u"fifo" || kind.contains(u"link") ? 1 : 0); // no temporary file left beside it
    }

    // On a full filesystem every output ends with a message and exit 6, and nothing is left at its path. The
    // operational statistics' file, in the temporary folder, stops the build with its message (exit 4, as for any
    // error shown) and nothing is drawn, also when it is longer than the few kilobytes left free (a file cut there
    // would be drawn as if whole).
    void fullDiskLeavesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("freeBytes");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        for (const char* name :
             {"chart.json", "chart.csv", "chart.svg", "chart.pdf", "chart.png", "chart.xlsx", "trace.sql"})
            QTest::newRow(name) << QString::fromLatin1(name) << 0 << 6 << u"Não foi possível gravar "_qs;
        const QString statistics = u"Não foi possível gravar o arquivo de estatísticas "_qs;
        QTest::newRow("statistics file") << u"ESTATIST.001"_qs << 0 << 4 << statistics;
        QTest::newRow("statistics file longer than the free space") << u"ESTATIST.001"_qs << 4096 << 4 << statistics;
    }
    void fullDiskLeavesNothing() {
        QFETCH(QString, name);
        QFETCH(int, freeBytes);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        FullFilesystem disk;
        if (!disk.error().isEmpty())
            QSKIP(qPrintable(disk.error()));
        QVERIFY(disk.fill(freeBytes));
        const QString target = disk.filePath(name);
        Run r;
        if (name == u"ESTATIST.001") {
            // a trip sheet a day for 250 days makes a file of more than 5 kB
            TestDatabase days;
            days.loadFile(QStringLiteral(GI_FIXTURES_DIR "/shell.sql"));
            days.loadFile(QStringLiteral(GI_FIXTURES_DIR "/goals.sql"));
            days.loadFile(QStringLiteral(GI_FIXTURES_DIR "/trips.sql"));
            QString sheets;
            for (int day = 0; day < 250; ++day)
                sheets += u"INSERT INTO RECTROCA VALUES ('001', '%1', '%1', %2, '1', '1', '001', '000101', '000007', "
                          u"'000008', 100, 5, 50, 0);\n"_qs.arg(QDate(2023, 1, 1).addDays(day).toString(Qt::ISODate))
                              .arg(100 + day);
            days.load(sheets);
            QTemporaryDir dir;
            r = run({"--user", "gerente", "--window", "TOpe_g_EstatOperac", "--company", "001", "--set",
                     "d1=01/01/2023", "--set", "d2=08/09/2023", "--click", "montar"},
                    u"1234"_qs, days.writeIni(dir.path()), {}, disk.path());
        } else {
            r = name == u"trace.sql" ? run(QStringList{"--trace-sql", target} + monthly())
                                     : run(monthly() + QStringList{"--out", target});
        }
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        if (name == u"ESTATIST.001") {
            const QJsonArray drawn = QJsonDocument::fromJson(r.out).object()[u"chart"].toObject()[u"series"].toArray();
            QVERIFY(!drawn.isEmpty());
            for (const QJsonValue one : drawn)
                QCOMPARE(one.toObject()[u"points"].toArray().size(), 0);
        }
        if (name != u"trace.sql") // the trace is a log appended to: what fitted stays
            QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(disk.files(), name == u"trace.sql" ? QStringList{name} : QStringList()); // no temporary file left
    }

    // A value the program refuses leaves the change undone: the run stops with 4 and says which value and why.
    void refusalsEndWithFour_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("why");
        QTest::newRow("month that does not exist")
            << monthly().mid(0, 6) + QStringList{"--set", "d1=13/2024"} << "Mês de Competência não existe";
        QTest::newRow("goal out of range")
            << monthly().mid(0, 6) +
                   QStringList{"--click", "BitBtn1", "--set", "EMetAt=999999999999999", "--click", "Alterar"}
            << "Meta fora do limite";
    }
    void refusalsEndWithFour() {
        QFETCH(QStringList, args);
        QFETCH(QString, why);
        const Run r = run(args);
        QCOMPARE(r.exitCode, 4);
        const QString err = QString::fromUtf8(r.err);
        QVERIFY2(err.contains(u"Valor recusado por "_qs) && err.contains(why), r.err.constData());
    }

    void databaseErrorIsReportedAndTheRunGoesOn() {
        TestDatabase broken;
        broken.loadFile(QStringLiteral(GI_FIXTURES_DIR "/shell.sql"));
        broken.loadFile(QStringLiteral(GI_FIXTURES_DIR "/goals.sql")); // no trip sheets table
        QTemporaryDir dir;
        const Run r = run(monthly(), u"1234"_qs, broken.writeIni(dir.path()));
        QCOMPARE(r.exitCode, 4);
        const QJsonObject window = QJsonDocument::fromJson(r.out).object();
        const QJsonArray messages = window[u"messages"].toArray();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).toObject()[u"kind"].toString(), u"error"_qs);
        QVERIFY(messages.at(0).toObject()[u"text"].toString().contains(u"RECTROCA"_qs, Qt::CaseInsensitive));
        QCOMPARE(series(window, 1)[u"points"].toArray().size(), 1); // the goal point added before the failure
    }

    // Text that is not valid in the connection's encoding, the setting blank: one warning naming the setting, in
    // the run's messages, and the exit code says the figures are not to be trusted.
    void undecodedTextIsAWarning() {
        TestDatabase latin1;
        for (const char* f : {"/shell.sql", "/goals.sql", "/trips.sql"})
            latin1.loadFile(QStringLiteral(GI_FIXTURES_DIR) + QString::fromLatin1(f));
        // "VIAÇÃO" as a Windows system writes it: C7 and C3 are no UTF-8
        latin1.load(u"UPDATE CTBEMPR2 SET E_NO = CAST(X'564941C7C34F' AS TEXT) WHERE E_CO = '001';"_qs);
        QTemporaryDir dir;
        const Run r = run(monthly(), u"1234"_qs, latin1.writeIni(dir.path()));
        QCOMPARE(r.exitCode, 4);
        const QJsonArray messages = QJsonDocument::fromJson(r.out).object()[u"messages"].toArray();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).toObject()[u"kind"].toString(), u"warning"_qs);
        QVERIFY2(messages.at(0).toObject()[u"text"].toString().contains(u"Conjunto_de_caracteres"_qs), r.out);
    }
};

// This process needs no window system: the windows live in the child process, and QImage works
// without a GUI application.
QTEST_GUILESS_MAIN(TestAutomation)
#include "tst_automation.moc"
