// Writes the program's icon, drawn in code, as PNG files of the sizes a desktop uses:
// write-icon FOLDER SIZE... gives FOLDER/SIZExSIZE/apps/gestao-indicadores.png.
#include "app/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "uso: write-icon PASTA TAMANHO..." << Qt::endl;
        return 2;
    }
    for (const QString& sizeText : args.mid(2)) {
        const int size = sizeText.toInt();
        const QString folder = QDir(args.at(1)).filePath(QStringLiteral("%1x%1/apps").arg(size));
        if (size <= 0 || !QDir().mkpath(folder) ||
            !Artwork::areaIcon(1, size).save(QDir(folder).filePath(QStringLiteral("gestao-indicadores.png")))) {
            QTextStream(stderr) << "não foi possível gravar o ícone de " << sizeText << Qt::endl;
            return 1;
        }
    }
    return 0;
}
