#include "application.h"

#include <QApplication>
#include <QTextStream>

int runApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gestão por Indicadores"));
    QApplication::setApplicationVersion(QStringLiteral(GI_VERSION));
    QTextStream out(stdout);
    if (QApplication::arguments().contains(QStringLiteral("--version"))) {
        out << QApplication::applicationName() << u' ' << QApplication::applicationVersion() << Qt::endl;
        return 0;
    }
    QTextStream(stderr) << "A janela principal ainda não está disponível nesta versão; use --version." << Qt::endl;
    return 1;
}
