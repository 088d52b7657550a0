#include "application.h"

#include "app/automation.h"
#include "app/u_principal.h"
#include "core/Generic.h"
#include "core/period_list.h"
#include "framework/guard.h"
#include "indicators/registry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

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

int runApplication(int argc, char** argv) {
    const bool automation = argc > 1 && qstrcmp(argv[1], "export") == 0;
    if (automation) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen"); // no screen needed
        quietToolkitNotices();
    }
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gestao-indicadores"));
    QApplication::setApplicationDisplayName(QStringLiteral("Gestão por Indicadores"));
    QApplication::setApplicationVersion(QStringLiteral(GI_VERSION));

    const QStringList args = QApplication::arguments();
    bool seeded = false;
    const qulonglong seed = qEnvironmentVariable("GI_RANDOM_SEED").toULongLong(&seeded);
    if (seeded)
        ChartColours::seedRandom(seed);
    if (automation) {
        registerIndicatorWindows();
        return runAutomation(args.mid(2));
    }
    if (args.contains(QStringLiteral("--version"))) {
        QTextStream(stdout) << QApplication::applicationDisplayName() << u' ' << QApplication::applicationVersion()
                            << Qt::endl;
        return 0;
    }
    QString config = defaultConfigPath();
    const qsizetype configArg = args.indexOf(QStringLiteral("--config"));
    if (configArg > 0) {
        if (configArg + 1 >= args.size()) {
            QTextStream(stderr) << "--config precisa do caminho do arquivo de configuração" << Qt::endl;
            return 2;
        }
        config = QFileInfo(args.at(configArg + 1)).absoluteFilePath();
    }
    Generic::setConfigFilePath(config);
    registerIndicatorWindows();

    TPrincipal principal;
    runGuarded([&] { principal.FormCreate(); });
    if (principal.terminateRequested())
        return 1;
    if (principal.skinEnabled())
        QApplication::setStyle(QStringLiteral("Fusion"));
    principal.show();
    return QApplication::exec();
}
