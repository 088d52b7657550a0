#include "application.h"

#include "app/artwork.h"
#include "app/automation.h"
#include "app/config_folders.h"
#include "app/config_location.h"
#include "app/demo_setup.h"
#include "app/os_process.h"
#include "app/program_style.h"
#include "app/u_conexao_banco.h"
#include "app/u_principal.h"
#include "core/Generic.h"
#include "core/c_numbers.h"
#include "core/period_list.h"
#include "framework/guard.h"
#include "framework/message_dialog.h"
#include "framework/messages.h"
#include "framework/modal_host.h"
#include "indicators/registry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>
#include <QLibraryInfo>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyleFactory>
#include <QTextStream>
#include <QTranslator>

#include <cstdlib>

using namespace gi;

namespace {

// No error escapes into the event loop: whatever a handler let through is shown in the standard error box.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        bool handled = false;
        runGuarded([&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};

} // namespace

QString defaultConfigPath() {
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return exe.dir().filePath(exe.completeBaseName() + QStringLiteral(".INI"));
}

namespace {

QString usage() {
    const QStringList folders = configFolderHints();
    return QStringLiteral("Uso: gestao-indicadores [--config ARQUIVO]\n"
                          "     gestao-indicadores export [opções]   (gestao-indicadores export --help)\n"
                          "     gestao-indicadores painel [opções]   (gestao-indicadores painel --help)\n"
                          "     gestao-indicadores relatorio [opções] (gestao-indicadores relatorio --help)\n"
                          "\n"
                          "  --config ARQUIVO   arquivo de configuração; sem ele, o programa procura\n"
                          "                     gestao-indicadores.INI ao lado do executável, depois em\n"
                          "                     %1 e em %2\n"
                          "  --version          mostra a versão\n"
                          "  --help             mostra esta ajuda\n")
        .arg(folders.at(0), folders.at(1));
}

// The value of --config (as "--config FILE" or "--config=FILE"), empty when it is not given. An option the program
// does not know, or --config without its file, gives the message to show instead.
QString readArguments(const QStringList& given, QString& path) {
    const QStringList args = splitOptionValues(given.mid(1));
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) != u"--config")
            return QStringLiteral("Opção inválida: %1").arg(args.at(i));
        if (i + 1 >= args.size() || args.at(i + 1).isEmpty())
            return QStringLiteral("--config precisa do caminho do arquivo de configuração");
        path = args.at(++i);
    }
    return {};
}

// Without a screen the toolkit stops the program with its advice to reinstall it: while the windows' toolkit starts,
// its messages give way to ours, which says what is missing and what works without a screen.
bool g_startingToolkit = false;

void explainMissingScreen() {
    g_startingToolkit = true;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (!g_startingToolkit) {
            QTextStream(stderr) << message << Qt::endl;
            return;
        }
        if (type != QtFatalMsg)
            return;
        QTextStream(stderr) << "gestao-indicadores: não há tela para as janelas do programa (a variável DISPLAY "
                               "não indica um servidor gráfico acessível).\n"
                               "Sem tela, use \"gestao-indicadores export\", \"painel\" ou \"relatorio\" "
                               "(veja gestao-indicadores export --help)."
                            << Qt::endl;
        std::_Exit(1);
    });
}

// With no configuration anywhere, offers the demo database (when its generator is installed) or the connection to
// the company's database; returns the configuration written, or empty.
QString offerFirstStart(const QStringList& lookedAt) {
    const QString generator = DemoSetup::findGenerator();
    const QString config = userConfigPath();
    MessageDialog box(MessageDialog::Icon::Question, Messages::appCaption(),
                      configurationNotFoundMessage(lookedAt) +
                          (generator.isEmpty()
                               ? QStringLiteral("\n\nIndicar agora o banco de dados da empresa?")
                               : QStringLiteral("\n\nCriar agora um banco de demonstração para conhecer o programa? "
                                                "(leva alguns segundos)\nOu indique o banco de dados da empresa em "
                                                "\"Conexão com o banco…\".")));
    QPushButton* demo = generator.isEmpty() ? nullptr : box.addButton(QStringLiteral("Sim"), QDialogButtonBox::YesRole);
    QPushButton* connection = box.addButton(QStringLiteral("Conexão com o banco…"), QDialogButtonBox::ActionRole);
    box.addButton(QStringLiteral("Não"), QDialogButtonBox::NoRole);
    box.setDefaultButton(demo ? demo : connection);
    ModalHost::showModal(&box); // Esc answers "Não"
    if (box.clickedButton() == connection) {
        TConexaoBanco dialog(nullptr, config);
        return dialog.exec() == QDialog::Accepted ? config : QString();
    }
    if (!demo || box.clickedButton() != demo)
        return {};
    const QString database = DemoSetup::defaultDatabasePath();
    QProgressDialog progress(QStringLiteral("Criando o banco de demonstração…"), QStringLiteral("Cancelar"), 0, 0);
    progress.setWindowTitle(Messages::appCaption());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setMinimumWidth(480);
    progress.show();
    // the label follows the generator's stages ("Linhas e seções…"); the bar keeps moving to and fro meanwhile
    const QString failure = DemoSetup::create(generator, database, config, [&progress](const QString& stage) {
        if (!stage.isEmpty())
            progress.setLabelText(QStringLiteral("Criando o banco de demonstração…\n") + stage);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.close();
    if (!failure.isEmpty()) {
        Messages::show(failure);
        return {};
    }
    Messages::show(QStringLiteral("Banco de demonstração criado em %1 e configuração gravada em %2.\n\n"
                                  "Entre com o usuário DEMO e a senha 1234.")
                       .arg(QDir::toNativeSeparators(database), QDir::toNativeSeparators(config)));
    return config;
}

} // namespace

int runApplication(int argc, char** argv) {
    useStartingConsole();
    endOnTermination();
    const bool panel = argc > 1 && qstrcmp(argv[1], "painel") == 0;
    const bool report = argc > 1 && qstrcmp(argv[1], "relatorio") == 0;
    const bool automation = panel || report || (argc > 1 && qstrcmp(argv[1], "export") == 0);
    if (!automation) {
        // answered before the toolkit starts, so they work without a display
        for (int i = 1; i < argc; ++i) {
            if (qstrcmp(argv[i], "--version") == 0) {
                QTextStream(stdout) << "Gestão por Indicadores " << GI_VERSION << Qt::endl;
                return 0;
            }
            if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0) {
                QTextStream(stdout) << usage();
                return 0;
            }
        }
    }
    if (automation) {
        useHeadlessPlatform(); // no screen needed
        quietToolkitNotices();
    }
    if (!automation)
        explainMissingScreen();
    GuardedApplication app(argc, argv);
    useCNumbers(); // the application object has just set the C locale from the environment
    // the toolkit's PDF writer lists its fonts in the order of a hash: with a fixed seed the same page gives the
    // same file at every run
    QHashSeed::setDeterministicGlobalSeed();
    if (!automation) {
        g_startingToolkit = false;
        qInstallMessageHandler(nullptr);
    }
    QApplication::setApplicationName(QStringLiteral("gestao-indicadores"));
    QApplication::setApplicationVersion(QStringLiteral(GI_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("gestao-indicadores"));
    // the toolkit's own dialogs (files, printing, the print preview) in Portuguese, when its translations are
    // installed (Debian: qt6-translations-l10n)
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);

    const QStringList args = QApplication::arguments();
    bool seeded = false;
    const qulonglong seed = qEnvironmentVariable("GI_RANDOM_SEED").toULongLong(&seeded);
    if (seeded)
        ChartColours::seedRandom(seed);
    if (automation) {
        registerIndicatorWindows();
        return panel || report ? runPanelCommand(args.mid(2), report) : runAutomation(args.mid(2));
    }
    QApplication::setWindowIcon(Artwork::areaIcon(1, 64));
    QString explicitConfig;
    if (const QString refused = readArguments(args, explicitConfig); !refused.isEmpty()) {
        QTextStream(stderr) << refused << "\n\n" << usage();
        return 2;
    }
    ConfigSearch search = findConfiguration(explicitConfig, defaultConfigPath());
    if (search.found.isEmpty() && explicitConfig.isEmpty())
        search.found = offerFirstStart(search.lookedAt);
    if (search.found.isEmpty()) {
        Messages::show(configurationNotFoundMessage(search.lookedAt));
        return 1;
    }
    Generic::setConfigFilePath(search.found);
    if (const QString warning = readablePasswordWarning(search.found); !warning.isEmpty())
        Messages::warning(warning);
    registerIndicatorWindows();

    TPrincipal principal;
    runGuarded([&] { principal.FormCreate(); });
    endOnTermination(); // the database client may have taken the signals while connecting
    if (principal.terminateRequested())
        return 1;
    QApplication::setStyle(
        new ProgramStyle(principal.skinEnabled() ? QStyleFactory::create(QStringLiteral("Fusion")) : nullptr));
    principal.centreOnScreen();
    principal.show();
    return QApplication::exec();
}
