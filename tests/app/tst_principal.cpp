/*
 * Drives the main window, TPrincipal, as a user would, with simulated keys and clicks, and checks
 * its messages, settings, widgets and geometry. Each test writes a configuration file to a
 * temporary folder, points Generic at it, builds the window and runs FormCreate, which reads the
 * file and connects to the database. One SQLite fixture, loaded once, serves most tests, while
 * Generic's static values are reset before each test and row. Tests that judge messages create
 * their MessageRecorder before start-up, so that the messages of FormCreate are caught too.
 */
#include "app/status_panel.h"
#include "app/u_principal.h"
#include "core/Generic.h"
#include "core/db/sql_trace.h"
#include "framework/guard.h"
#include "test_database.h"
#include "ui_support.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cerrno>
#include <cstring>

using namespace gi;

// QtTest runs the private slots as tests, apart from init, initTestCase and the _data functions
// that feed them rows. The helpers stay in the plain private section so that they aren't run as
// tests.
class TestPrincipal : public QObject {
    Q_OBJECT
private:
    // Holds the configuration and trace files. The folder is removed with the test object, so
    // paths into it stay valid through all the tests.
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_db;

    // Writes a configuration file; "%DB%" stands for the fixture database.
    QString writeIni(const QString& content) {
        // The name is the same on each call, so a test has one current configuration, and a later
        // call replaces the file.
        const QString path = m_dir.filePath(QStringLiteral("gestao-indicadores.INI"));
        QFile file(path);
        // QVERIFY contains a bare return and can't be used in a function that returns a value,
        // hence qFatal here and in startIdentified().
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write ini");
        QString text = content;
        // Reads m_db, so initTestCase() must have run first. Text without the placeholder is
        // written as it is. The QFile closes as it leaves scope, so the file is complete before
        // start() lets FormCreate read it.
        file.write(text.replace(QStringLiteral("%DB%"), m_db->settings().database).toUtf8());
        return path;
    }
    // The extra text lands after Banco_de_Dados, so its keys belong to [DataBase] unless it opens
    // a section of its own. Keys for [Mascaras] need a full configuration text instead.
    static QString standardIni(const QString& extra = {}) {
        return QStringLiteral("[Mascaras]\nData_gravacao=yyyy-mm-dd\n[DataBase]\nProtocolo=sqlite-3\n"
                              "Banco_de_Dados=%DB%\n") +
               extra;
    }
    // The path must be set before FormCreate runs, because start-up reads the configuration there.
    // An error that cuts FormCreate short, such as a refused port, still leaves a window to
    // inspect: it is returned in the state start-up reached.
    std::unique_ptr<TPrincipal> start(const QString& ini) {
        Generic::setConfigFilePath(writeIni(ini));
        auto w = std::make_unique<TPrincipal>();
        runGuarded([&] { w->FormCreate(); });
        return w;
    }
    // Goes through the real login instead of setting state, so tests that use it depend on the
    // fixture's user GERENTE with password 1234. The window must be active first, since the login
    // fields work by keyboard focus.
    std::unique_ptr<TPrincipal> startIdentified() {
        auto w = start(standardIni());
        if (!showActive(w.get()))
            qFatal("window not active");
        type(w.get(), QStringLiteral("GERENTE"), QStringLiteral("1234"));
        QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("Seguir")), Qt::LeftButton);
        return w;
    }
    static void type(TPrincipal* w, const QString& user, const QString& password) {
        auto* usu = child<QLineEdit>(w, QStringLiteral("usu"));
        usu->setFocus();
        // Replaces what an earlier call typed; without it a second user code would be added to the
        // first.
        usu->selectAll();
        QTest::keyClicks(usu, user);
        QTest::keyClick(usu, Qt::Key_Return); // Enter moves on, running the look-up
        auto* sen = child<QLineEdit>(w, QStringLiteral("sen"));
        // QTest delivers keys to the widget it is given, focused or not. The check keeps the
        // password out of a field that a user's own keys wouldn't have reached, as when the
        // look-up refuses the user code.
        if (sen->hasFocus())
            QTest::keyClicks(sen, password);
    }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TestDatabase>();
        // A failure here makes QtTest skip all the tests, which couldn't work without the fixture.
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR "/shell.sql"));
    }
    // QtTest calls this before each test function and each data row. Generic's values are static
    // and outlive the window: the row "port 30x" expects dd/mm/yyyy and must not see the
    // yyyy-mm-dd that "port 3050" left behind.
    void init() { Generic::resetGlobals(); }

    void configuration_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("terminates");
        QTest::addColumn<QString>("recordingFormat");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("skin");
        // Ends inside [DataBase], so a Porta line can be added straight after it. Rows that leave
        // out the iso text have no Data_gravacao.
        const QString db = QStringLiteral("[DataBase]\nProtocolo=sqlite-3\nBanco_de_Dados=%DB%\n");
        // SQLite keeps dates as text: only a format that sorts as the dates do compares them
        const QString iso = QStringLiteral("[Mascaras]\nData_gravacao=yyyy-mm-dd\n");
        // Builds the one expected message around the format as the program quotes it, so the rows
        // differ only in that part.
        const auto refused = [](const QString& found) {
            return QStringList{
                "As datas do Servidor de Dados não se comparam com as datas escritas no formato de Data_gravacao "
                "([Mascaras]) " +
                found +
                ": escritas assim, as datas não se ordenam como texto. Informe o formato em que o banco grava as "
                "datas (por exemplo yyyy-mm-dd)."};
        };
        // A blank key gives "0" and nothing more, which is port 0, not an error.
        QTest::newRow("blank port") << iso + db + "Porta=\n" << QStringList() << false << "yyyy-mm-dd" << 0 << false;
        QTest::newRow("port 3050") << iso + db + "Porta=3050\n"
                                   << QStringList() << false << "yyyy-mm-dd" << 3050 << false;
        // the port is the whole number "0" and the key's text make; a refusal quotes the text as written
        for (const char* written : {"30x", "56110;comentario", "-1", "+5", "0x1F", "2147483648"})
            QTest::addRow("port %s", written)
                << db + "Porta=" + written + "\n"
                << QStringList{u"'%1' não é um valor inteiro válido."_qs.arg(QString::fromLatin1(written))} << false
                << "dd/mm/yyyy" << 0 << false;
        // The upper edge of int: 02147483647 still fits, while the last refused row above is one
        // higher.
        QTest::newRow("largest port number") << iso + db + "Porta=2147483647\n"
                                             << QStringList() << false << "yyyy-mm-dd" << 2147483647 << false;
        // The expected value is the first eleven characters of the key's text, with the blank
        // after dd kept.
        QTest::newRow("long recording format") << "[Mascaras]\nData_gravacao=yyyy-mm-dd hh:nn:ss\n" + db
                                               << QStringList() << false << "yyyy-mm-dd " << 0 << false;
        // Blanks alone count as an absent key: the message quotes an empty text and names
        // dd/mm/yyyy as the format in force, which is then refused like a written one.
        QTest::newRow("blank recording format")
            << "[Mascaras]\nData_gravacao=   \n" + db << refused("\"\" (ausente: vale dd/mm/yyyy)") << true
            << "dd/mm/yyyy" << 0 << false;
        QTest::newRow("no recording format")
            << db << refused("\"\" (ausente: vale dd/mm/yyyy)") << true << "dd/mm/yyyy" << 0 << false;
        // Day-first text sorts wrongly: 01/12/2026 comes before 02/01/2026 as text, though
        // December is the later date. SQLite would compare the dates that way, so the program
        // ends.
        QTest::newRow("day-first recording format") << "[Mascaras]\nData_gravacao=dd/mm/yyyy\n" + db
                                                    << refused("\"dd/mm/yyyy\"") << true << "dd/mm/yyyy" << 0 << false;
        // The recording format is acceptable here, so the only message concerns the display
        // format, and databaseDateFormat still takes yyyy-mm-dd.
        QTest::newRow("display format not day first")
            << "[Mascaras]\nData_gravacao=yyyy-mm-dd\nData_display=yyyy-mm-dd\n" + db
            << QStringList{"O formato de Data_display ([Mascaras]) \"yyyy-mm-dd\" não é aceito: as datas e os meses "
                           "são mostrados como dd/mm/yyyy."}
            << true << "yyyy-mm-dd" << 0 << false;
        // Only the text 1 turns the skin on; the next two rows show that 2 and yes leave it off
        // without a message.
        QTest::newRow("skin 1") << "[Mascaras]\nData_gravacao=yyyy-mm-dd\nSkin=1\n" + db << QStringList() << false
                                << "yyyy-mm-dd" << 0 << true;
        QTest::newRow("skin 2") << "[Mascaras]\nData_gravacao=yyyy-mm-dd\nSkin=2\n" + db << QStringList() << false
                                << "yyyy-mm-dd" << 0 << false;
        QTest::newRow("skin yes") << "[Mascaras]\nData_gravacao=yyyy-mm-dd\nSkin=yes\n" + db << QStringList() << false
                                  << "yyyy-mm-dd" << 0 << false;
        // Data_gravacao is missing here as well, yet only the connection message is expected: the
        // refusal about date formats isn't added to a failed connection.
        QTest::newRow("unreachable server")
            << "[DataBase]\nProtocolo=postgresql-15\nHost=127.0.0.1\nPorta=1\nBanco_de_Dados=x\n"
            << QStringList{"Falha em estabelecer conexão com o Servidor de Dados."} << true << "dd/mm/yyyy" << 1
            << false;
        QTest::newRow("unknown protocol") << "[DataBase]\nProtocolo=oracle-9\nBanco_de_Dados=x\n"
                                          << QStringList{"Falha em estabelecer conexão com o Servidor de Dados."}
                                          << true << "dd/mm/yyyy" << 0 << false;
    }
    void configuration() {
        QFETCH(QString, ini);
        QFETCH(QStringList, messages);
        QFETCH(bool, terminates);
        QFETCH(QString, recordingFormat);
        QFETCH(int, port);
        QFETCH(bool, skin);
        MessageRecorder recorder;
        auto w = start(ini);
        QCOMPARE(recorder.texts(), messages);
        QCOMPARE(w->terminateRequested(), terminates);
        QCOMPARE(Generic::databaseDateFormat.value(), recordingFormat);
        // Of the expected messages only the port refusals contain this word. They stop FormCreate
        // before the lists are filled, so the checks on settings, skin and grid below don't apply
        // to them.
        if (!messages.isEmpty() && messages.first().contains(u"inteiro")) {
            QCOMPARE(recorder.all().first().kind, ShownMessage::Kind::Error);
            QCOMPARE(w->companies()->count(), 0); // start-up stopped at the configuration
            return;
        }
        QCOMPARE(w->db().settings().port, port);
        QCOMPARE(w->skinEnabled(), skin);
        auto* grid = child<QTableWidget>(w.get(), QStringLiteral("para1"));
        // The grid pads its labels with blanks to 14 characters, and the comparison includes them.
        QCOMPARE(grid->item(6, 0)->text(), QStringLiteral("Porta         "));
        QCOMPARE(grid->item(6, 1)->text(), QString::number(port));
        if (terminates) {
            // The message that ends the program is a system box captioned BI, unlike the error box
            // of a refused port, after which the program isn't asked to end.
            QCOMPARE(recorder.all().last().kind, ShownMessage::Kind::System);
            QCOMPARE(recorder.all().last().caption, QStringLiteral("BI"));
        }
    }

    // Conexoes_extras sizes the pool of extra Firebird connections: a whole number from 0; any other text keeps the
    // default, and a number beyond the most the program opens is that most.
    void poolSizeFromConfiguration_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("size");
        QTest::newRow("absent") << QString() << 7;
        QTest::newRow("none") << "Conexoes_extras=0\n" << 0;
        // The blank after the equals sign is ignored.
        QTest::newRow("two") << "Conexoes_extras= 2\n" << 2;
        // A negative number isn't raised to 0: it counts as invalid and gives the default 7. A
        // number that is too high is treated differently and cut to 16, as the last row shows.
        QTest::newRow("negative") << "Conexoes_extras=-1\n" << 7;
        QTest::newRow("not a number") << "Conexoes_extras=dois\n" << 7;
        QTest::newRow("blank") << "Conexoes_extras=\n" << 7;
        QTest::newRow("beyond the most") << "Conexoes_extras=500\n" << 16;
    }
    // The fixture is SQLite, so the setting is read whatever the protocol, and no Firebird server
    // is needed.
    void poolSizeFromConfiguration() {
        QFETCH(QString, line);
        QFETCH(int, size);
        auto w = start(standardIni(line));
        QCOMPARE(w->db().settings().poolSize, size);
    }

    // Each cause keeps the one message and tells itself in the box's details; the login then says that there is no
    // connection instead of judging the password.
    void connectionFailureNamesItsCauseAndLoginSaysSo_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("detail");
        const QString sqlite = QStringLiteral("[DataBase]\nProtocolo=sqlite-3\nBanco_de_Dados=");
        QTest::newRow("server down")
            << "[DataBase]\nProtocolo=postgresql-15\nHost=127.0.0.1\nPorta=1\nBanco_de_Dados=x\n"
            << QString::fromLocal8Bit(std::strerror(ECONNREFUSED)); // in the user's language, as the client says it
        QTest::newRow("unknown protocol") << "[DataBase]\nProtocolo=oracle-9\nBanco_de_Dados=x\n"
                                          << "oracle-9";
        // SQLite by itself may create a missing file when it opens one, and the program would then
        // go on with an empty database. This row requires the missing file to be reported.
        QTest::newRow("missing file") << sqlite + "nada.db\n"
                                      << "não encontrado";
        // The path exists but is a folder, so the detail is SQLite's own text, not the program's
        // "não encontrado".
        QTest::newRow("folder") << sqlite + ".\n"
                                << "unable to open";
        // Names the configuration file that writeIni() has just written: a file that exists but
        // holds plain text.
        QTest::newRow("not a database") << sqlite + "gestao-indicadores.INI\n"
                                        << "not a database";
    }
    void connectionFailureNamesItsCauseAndLoginSaysSo() {
        QFETCH(QString, ini);
        QFETCH(QString, detail);
        MessageRecorder recorder;
        auto w = start(ini);
        QVERIFY(w->terminateRequested());
        QCOMPARE(recorder.texts(), QStringList{"Falha em estabelecer conexão com o Servidor de Dados."});
        QVERIFY2(recorder.all().first().detail.contains(detail, Qt::CaseInsensitive),
                 qPrintable(recorder.all().first().detail));
        // Drops the start-up message so that the checks below see only what the login shows.
        recorder.clear();
        QVERIFY(showActive(w.get()));
        type(w.get(), QStringLiteral("GERENTE"), QStringLiteral("1234"));
        QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("Seguir")), Qt::LeftButton);
        QVERIFY(!recorder.texts().contains(QStringLiteral("Senha do Usuário não confere")));
        // Only the last message is compared, because the look-up on Enter may already have shown
        // one before Seguir is clicked.
        QCOMPARE(recorder.texts().last(), QStringLiteral("Sem conexão com o Servidor de Dados."));
        QVERIFY(!child<QToolButton>(w.get(), QStringLiteral("menu1"))->isEnabled());
    }

    void missingConfigurationEndsTheProgram() {
        MessageRecorder recorder;
        // FormCreate is called here without start(), which would write a configuration file. A
        // missing file doesn't stop start-up: it goes on to the connection, whose failure gives
        // the second message, in this order.
        Generic::setConfigFilePath(m_dir.filePath(QStringLiteral("nowhere.INI")));
        TPrincipal w;
        runGuarded([&] { w.FormCreate(); });
        QCOMPARE(recorder.texts(), QStringList({"Parâmetros de Configuração não encontrado.",
                                                "Falha em estabelecer conexão com o Servidor de Dados."}));
        QVERIFY(w.terminateRequested());
    }

    void startupFillsListsGridAndStatus() {
        MessageRecorder recorder;
        // SQLite needs neither key; they are there to fill the grid, which must show the user and
        // hide the password.
        auto w = start(standardIni("Usuario=leitor\nSenha=segredo\n"));
        QVERIFY(recorder.texts().isEmpty());
        QCOMPARE(w->companies()->count(), 3);
        QCOMPARE(w->companies()->itemText(0), QStringLiteral("001 VIACAO PRIMEIRA"));
        QCOMPARE(w->companies()->currentIndex(), 0);
        QCOMPARE(w->warehouses()->itemText(0), QStringLiteral("A01 ALMOXARIFADO CENTRAL"));
        QCOMPARE(Generic::companyCode.value(), QStringLiteral("001"));
        QCOMPARE(Generic::warehouseCode.value(), QStringLiteral("A01"));
        QCOMPARE(w->statusPanel(1), QStringLiteral("Licenciado para 001 VIACAO PRIMEIRA"));
        auto* grid = child<QTableWidget>(w.get(), QStringLiteral("para1"));
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("FORMATOS DE DATA"));
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("yyyy-mm-dd"));
        QCOMPARE(grid->item(8, 0)->text(), QStringLiteral("Usuário       "));
        QCOMPARE(grid->item(8, 1)->text(), QStringLiteral("leitor"));
        // item() returns null for a cell that was never filled, so empty cells are passed over.
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < 2; ++c)
                QVERIFY(!grid->item(r, c) || !grid->item(r, c)->text().contains(u"segredo"));

        // choosing another company on the identification panel
        w->companies()->setCurrentIndex(2);
        // The handler reads the current choice, so the index must be set before this call. Index 2
        // is the third company, code 003.
        w->todas_as_empresasClick();
        QCOMPARE(Generic::companyCode.value(), QStringLiteral("003"));
        QCOMPARE(w->statusPanel(1), QStringLiteral("Licenciado para 003 VIACAO TERCEIRA"));

        // parameters panel: double-click on the status bar shows it, on its grid hides it
        auto* panel = child<QFrame>(w.get(), QStringLiteral("parametros"));
        // A child counts as visible only once its window is shown, so without this the check that
        // the panel starts hidden would pass for the wrong reason.
        QVERIFY(showActive(w.get()));
        QVERIFY(!panel->isVisible());
        QTest::mouseDClick(w->statusBar(), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        // Item views take mouse events on their viewport, so the click goes there and not to the
        // grid itself.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
    }

    // At the start size the status bar shows the date whole, the widest date of two years included, with a company
    // of the longest name beside it: the company gives way ("…", whole in its tip), the buttons stay whole.
    void statusBarShowsTheDateWhole_data() {
        QTest::addColumn<QString>("company");
        QTest::newRow("demo company") << QStringLiteral("Licenciado para 001 VIACAO PRIMEIRA");
        QTest::newRow("longest company name")
            << QStringLiteral("Licenciado para 004 EMPRESA DE TRANSPORTES COLETIVOS DO VALE LTDA");
    }
    void statusBarShowsTheDateWhole() {
        QFETCH(QString, company);
        MessageRecorder recorder;
        auto w = startIdentified();
        // The widths checked below hold for this size only; a different start size changes the
        // room for all the panels.
        QCOMPARE(w->size(), QSize(802, 602));
        auto* date = child<QLabel>(w.get(), QStringLiteral("status_panel0"));
        QCOMPARE(w->statusPanel(0), TPrincipal::statusDate(QDate::currentDate()));
        QCOMPARE(TPrincipal::statusDate(QDate(2026, 9, 30)), QStringLiteral("quarta-feira, 30 de setembro de 2026"));
        QString widest;
        // Width is measured in pixels, since in a proportional font the longest text needn't be
        // the widest. The second year pairs the dates with other weekdays: 30 September is a
        // Wednesday in 2026 and a Thursday in 2027.
        for (QDate day(2026, 1, 1); day.year() < 2028; day = day.addDays(1)) {
            const QString text = TPrincipal::statusDate(day);
            if (date->fontMetrics().horizontalAdvance(text) > date->fontMetrics().horizontalAdvance(widest))
                widest = text;
        }
        // Panel 1 is filled with text alone, so its company needn't be in the fixture: 004 isn't
        // one of the three listed.
        w->setStatusPanel(0, widest);
        w->setStatusPanel(1, company);
        // Layout changes are posted as events, so geometry read before they are handled would
        // still be that of the old texts.
        QApplication::processEvents(); // the status bar lays itself out again
        const QRect bar = w->statusBar()->contentsRect();
        QVERIFY2(date->contentsRect().width() >= date->fontMetrics().horizontalAdvance(widest),
                 qPrintable(QStringLiteral("%1: %2 pixels of %3")
                                .arg(widest)
                                .arg(date->contentsRect().width())
                                .arg(date->fontMetrics().horizontalAdvance(widest))));
        // geometry() is in the coordinates of the parent, the status bar, and so can be compared
        // with its contentsRect().
        QVERIFY(bar.contains(date->geometry()));
        for (const QString name : {QStringLiteral("painel"), QStringLiteral("conexao")}) {
            auto* button = child<QPushButton>(w.get(), name);
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(name));
            QVERIFY2(bar.contains(button->geometry()), qPrintable(name));
        }
        auto* licence = child<StatusPanel>(w.get(), QStringLiteral("status_panel1"));
        QCOMPARE(w->statusPanel(1), company);
        const QString shown = licence->shownText();
        QVERIFY(bar.contains(licence->geometry()));
        // Whether the name is shortened depends on the font, so both outcomes are accepted. A
        // shortened text must be the start of the full one plus the ellipsis: "Licenciado para 004
        // EMPR…" loses one character and must then begin the company text.
        if (shown != company) {
            QVERIFY2(shown.endsWith(u'…') && company.startsWith(shown.chopped(1)), qPrintable(shown));
            QVERIFY(licence->fontMetrics().horizontalAdvance(shown) <= licence->contentsRect().width());
        }
        // the demo's own company fits beside the date
        if (company.contains(u"PRIMEIRA"))
            QCOMPARE(shown, company);
        QCOMPARE(recorder.texts(), QStringList());
    }

    void emptyCompanyTableEndsTheProgram() {
        // Declared before the window, so it is destroyed after it and the database outlasts the
        // connection. The tables exist but have no rows, which makes the missing company, not a
        // failed query, the cause of the message.
        TestDatabase empty;
        empty.load(QStringLiteral("CREATE TABLE CTBEMPR2 (E_CO VARCHAR(3), E_NO VARCHAR(40));\n"
                                  "CREATE TABLE ESTALMOX (A_CO VARCHAR(3), A_NO VARCHAR(40));\n"));
        MessageRecorder recorder;
        Generic::setConfigFilePath(
            writeIni("[Mascaras]\nData_gravacao=yyyy-mm-dd\n[DataBase]\nProtocolo=sqlite-3\nBanco_de_Dados=" +
                     empty.settings().database + "\n"));
        TPrincipal w;
        runGuarded([&] { w.FormCreate(); });
        QVERIFY(w.terminateRequested());
        QCOMPARE(recorder.texts().size(), 1);
        QVERIFY(recorder.texts().first().contains(u"CTBEMPR2"));
    }

    // The language and date-format session statements are Oracle's: whatever the workstation's language, none is
    // sent (the servers rejected each with an error in their log), and the start goes on as before.
    void startSendsNoSessionStatements_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil);
        QTest::newRow("german") << QLocale(QLocale::German);
    }
    void startSendsNoSessionStatements() {
        QFETCH(QLocale, locale);
        // The default locale belongs to the whole process, so it is set before start-up and
        // changed again below.
        QLocale::setDefault(locale);
        // One file per row, so that statements traced for one language can't be taken for those of
        // another.
        const QString trace = m_dir.filePath(QStringLiteral("trace-%1.sql").arg(QTest::currentDataTag()));
        SqlTrace::setFile(trace);
        MessageRecorder recorder;
        auto w = start(standardIni());
        // The trace file and the locale are reset before the first check, because a failing check
        // returns at once and would leave this row's settings in force for later tests.
        SqlTrace::setFile(QString());
        QLocale::setDefault(QLocale::c());
        QVERIFY(recorder.texts().isEmpty());
        QFile file(trace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString sent = QString::fromUtf8(file.readAll());
        // Proves that the trace recorded start-up; otherwise an empty file would pass the next
        // check.
        QVERIFY2(sent.contains(u"CTBEMPR2"), qPrintable(sent));
        QVERIFY2(!sent.contains(u"SESSION", Qt::CaseInsensitive) && !sent.contains(u"NLS_", Qt::CaseInsensitive),
                 qPrintable(sent));
        QCOMPARE(w->companies()->count(), 3);
    }

    void identification_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("identified");
        QTest::newRow("valid") << "GERENTE"
                               << "1234" << QStringList() << true;
        // GERENTE's password is held as 0000001234, ten characters long. 1234, 001234 and the full
        // ten digits all match it, so leading zeros make no difference.
        QTest::newRow("leading zeros typed") << "GERENTE"
                                             << "001234" << QStringList() << true;
        QTest::newRow("all zeros typed") << "GERENTE"
                                         << "0000001234" << QStringList() << true;
        QTest::newRow("wrong password") << "GERENTE"
                                        << "4321" << QStringList{"Senha do Usuário não confere"} << false;
        // The first message comes from the look-up on Enter, the second from Seguir, which finds
        // no user to log in.
        QTest::newRow("unknown user") << "NINGUEM"
                                      << "1234" << QStringList{"Usuário não localizado !", "Informe o login do Usuário"}
                                      << false;
        QTest::newRow("not released N") << "BLOQ"
                                        << "1234"
                                        << QStringList{"Usuário não encontra-se liberado para acesso",
                                                       "Informe o login do Usuário"}
                                        << false;
        QTest::newRow("not released empty")
            << "VAZIO"
            << "1234" << QStringList{"Usuário não encontra-se liberado para acesso", "Informe o login do Usuário"}
            << false;
        // A lower-case s releases the user no more than N or an empty value does, so the
        // comparison must keep case.
        QTest::newRow("not released lower s")
            << "MINUSC"
            << "1234" << QStringList{"Usuário não encontra-se liberado para acesso", "Informe o login do Usuário"}
            << false;
        // The apostrophe would end a quoted SQL text early if the code were pasted into the
        // statement unescaped. The password also shows that letters are accepted.
        QTest::newRow("quote in code") << "O'BRIEN"
                                       << "abc12" << QStringList() << true;
        // Only Seguir complains: blanks start no look-up, so no message about an unknown user
        // comes first.
        QTest::newRow("blank code") << "   "
                                    << "1234" << QStringList{"Informe o login do Usuário"} << false;
    }
    void identification() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QStringList, messages);
        QFETCH(bool, identified);
        MessageRecorder recorder;
        auto w = start(standardIni());
        QVERIFY(showActive(w.get()));
        type(w.get(), user, password);
        QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("Seguir")), Qt::LeftButton);
        QCOMPARE(recorder.texts(), messages);
        QCOMPARE(child<QToolButton>(w.get(), QStringLiteral("menu1"))->isEnabled(), identified);
        // The identification panel and the menu exclude each other: tela1 is hidden exactly when
        // the areas are enabled.
        QCOMPARE(child<QFrame>(w.get(), QStringLiteral("tela1"))->isVisible(), !identified);
    }

    void seguirRightAfterTypingRunsTheLookUpFirst() {
        MessageRecorder recorder;
        auto w = start(standardIni());
        QVERIFY(showActive(w.get()));
        auto* usu = child<QLineEdit>(w.get(), QStringLiteral("usu"));
        auto* sen = child<QLineEdit>(w.get(), QStringLiteral("sen"));
        // Set directly, without touching the focus, so that the user code is the last field edited
        // and no Enter or Tab has run its look-up before the click.
        sen->setText(QStringLiteral("1234"));
        usu->setFocus();
        QTest::keyClicks(usu, QStringLiteral("gerente")); // upper-cased as typed
        QCOMPARE(usu->text(), QStringLiteral("GERENTE"));
        QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("Seguir")), Qt::LeftButton);
        QVERIFY(recorder.texts().isEmpty());
        QCOMPARE(child<QLineEdit>(w.get(), QStringLiteral("des_usu"))->text(), QStringLiteral("MARIA GERENTE"));
        QVERIFY(child<QToolButton>(w.get(), QStringLiteral("menu1"))->isEnabled());
    }

    void changingToAnUnknownUserForgetsThePassword() {
        MessageRecorder recorder;
        auto w = start(standardIni());
        QVERIFY(showActive(w.get()));
        type(w.get(), QStringLiteral("GERENTE"), QString());
        // The look-up fetches the stored password before any is typed; Seguir has it to compare
        // with what the user enters.
        QCOMPARE(w->userPassword(), QStringLiteral("0000001234"));
        type(w.get(), QStringLiteral("NINGUEM"), QString());
        // If the old password stayed, it could be matched against a code it doesn't belong to.
        QCOMPARE(w->userPassword(), QString());
        QCOMPARE(child<QLineEdit>(w.get(), QStringLiteral("des_usu"))->text(), QString());
        // a blank code: no look-up, no message, name and password emptied
        recorder.clear();
        // Loads a valid user again, so that the checks after the blank code have a name and
        // password to see emptied.
        type(w.get(), QStringLiteral("GERENTE"), QString());
        auto* usu = child<QLineEdit>(w.get(), QStringLiteral("usu"));
        usu->setFocus();
        usu->setText(QStringLiteral("   "));
        QTest::keyClick(usu, Qt::Key_Tab);
        QVERIFY(recorder.texts().isEmpty());
        QCOMPARE(w->userPassword(), QString());
        QCOMPARE(child<QLineEdit>(w.get(), QStringLiteral("des_usu"))->text(), QString());
    }

    void limparEmptiesTheFields() {
        auto w = start(standardIni());
        QVERIFY(showActive(w.get()));
        // The look-up fills des_usu and the typing fills the other two, so all three fields hold
        // text before Limpar is clicked.
        type(w.get(), QStringLiteral("GERENTE"), QStringLiteral("12"));
        QTest::mouseClick(child<QPushButton>(w.get(), QStringLiteral("Limpar")), Qt::LeftButton);
        for (const char* name : {"usu", "des_usu", "sen"})
            QCOMPARE(child<QLineEdit>(w.get(), QString::fromLatin1(name))->text(), QString());
        QVERIFY(child<QLineEdit>(w.get(), QStringLiteral("usu"))->hasFocus());
    }

    void menuGeometryAtStartWidth() {
        auto w = startIdentified();
        QCOMPARE(w->width(), 802);
        // The lefts follow 2 + (n - 1)(S - 2), where S is the window width divided by 9, rounded
        // down. For 802, S is 89, so the step is 87 and the ninth button starts at 2 + 8 × 87 =
        // 698. Each button is 86 wide, which leaves one pixel between neighbours.
        const int lefts[] = {2, 89, 176, 263, 350, 437, 524, 611, 698};
        for (int n = 0; n < 9; ++n) {
            auto* b = child<QToolButton>(w.get(), QStringLiteral("menu%1").arg(n + 1));
            QCOMPARE(b->x(), lefts[n]);
            QCOMPARE(b->width(), 86);
        }
        auto* ver1 = child<QFrame>(w.get(), QStringLiteral("ver1"));
        auto* hor1 = child<QFrame>(w.get(), QStringLiteral("hor1"));
        // The buttons m1, m2 and so on are shared by all the areas and relabelled for the one
        // opened, so their text, place and visibility are valid only for the last menu clicked.
        auto* m1 = child<QToolButton>(w.get(), QStringLiteral("m1"));

        QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("menu5")), Qt::LeftButton); // Pneus
        // The vertical line starts at the middle of the area's button: 350 + 86 / 2 = 393. For
        // menu5 the items lie to its right.
        QCOMPARE(ver1->x(), 393);
        QCOMPARE(m1->x(), 393 + 36);
        QVERIFY(hor1->x() > ver1->x());

        QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("menu6")), Qt::LeftButton); // Contabilidade
        QCOMPARE(ver1->x(), 480);
        // From menu6 the items lie on the left instead. The line is at 437 + 43 = 480, the
        // connector starts 35 pixels before it, and m1 ends just short of the connector.
        QCOMPARE(hor1->x(), 445);
        QCOMPARE(m1->x() + m1->width(), hor1->x() - 1);

        QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("menu2")), Qt::LeftButton); // Receita
        // This area has two items, so the line is short and the third item is hidden together with
        // its connector.
        QCOMPARE(ver1->height(), 65);
        QVERIFY(child<QToolButton>(w.get(), QStringLiteral("m2"))->isVisible());
        QVERIFY(!child<QToolButton>(w.get(), QStringLiteral("m3"))->isVisible());
        QVERIFY(!child<QFrame>(w.get(), QStringLiteral("hor3"))->isVisible());
    }

    void areasToggleAndResizeCloses() {
        auto w = startIdentified();
        auto* ver1 = child<QFrame>(w.get(), QStringLiteral("ver1"));
        auto* folha = child<QToolButton>(w.get(), QStringLiteral("menu8"));
        QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("menu1")), Qt::LeftButton);
        QVERIFY(ver1->isVisible());
        QTest::mouseClick(folha, Qt::LeftButton); // moves without closing first
        QVERIFY(ver1->isVisible());
        QCOMPARE(child<QToolButton>(w.get(), QStringLiteral("m3"))->text(), QStringLiteral("Dobra/Folga"));
        QVERIFY(!child<QToolButton>(w.get(), QStringLiteral("m4"))->isVisible());
        QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("m3")), Qt::LeftButton); // opens nothing
        QVERIFY(ver1->isVisible());
        QTest::mouseClick(folha, Qt::LeftButton); // a second click closes
        QVERIFY(!ver1->isVisible());
        QVERIFY(!child<QToolButton>(w.get(), QStringLiteral("m1"))->isVisible());

        // Opened again so that the resize has a menu to close; the click before left it shut.
        QTest::mouseClick(folha, Qt::LeftButton);
        QVERIFY(ver1->isVisible());
        w->resize(900, 650);
        QVERIFY(!ver1->isVisible());
        QCOMPARE(child<QToolButton>(w.get(), QStringLiteral("menu2"))->x(), 2 + 98); // 2 + (n - 1)(S - 2), S = 100
    }

    void newLogonReturnsToIdentification() {
        auto w = startIdentified();
        QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("menu9")), Qt::LeftButton);
        QCOMPARE(child<QToolButton>(w.get(), QStringLiteral("m1"))->text(), QStringLiteral("Fazer novo Logon"));
        QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("m1")), Qt::LeftButton);
        QVERIFY(child<QFrame>(w.get(), QStringLiteral("tela1"))->isVisible());
        // A new logon must undo all that identification enabled: the areas are locked, the open
        // menu closes and the user code is emptied, ready for typing.
        QVERIFY(!child<QToolButton>(w.get(), QStringLiteral("menu1"))->isEnabled());
        QVERIFY(!child<QFrame>(w.get(), QStringLiteral("ver1"))->isVisible());
        QCOMPARE(child<QLineEdit>(w.get(), QStringLiteral("usu"))->text(), QString());
        QVERIFY(child<QLineEdit>(w.get(), QStringLiteral("usu"))->hasFocus());

        QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("menu9")), Qt::LeftButton); // disabled now
        QVERIFY(!child<QFrame>(w.get(), QStringLiteral("ver1"))->isVisible());
    }

    void sairCloses() {
        auto w = startIdentified();
        QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("menu9")), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>(w.get(), QStringLiteral("m2")), Qt::LeftButton);
        // Closing only hides the window. It must not delete itself, because the unique_ptr still
        // owns it and this check still reads it.
        QVERIFY(!w->isVisible());
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestPrincipal)
#include "tst_principal.moc"
