// Writes the program's icon, drawn in code, as PNG files of the sizes a desktop uses:
// write-icon FOLDER SIZE... gives FOLDER/SIZExSIZE/apps/gestao-indicadores.png;
// write-icon FILE.ico SIZE... gives one Windows icon file holding every size (as PNG images, which Windows reads
// since Vista).
#include "app/artwork.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

namespace {

// Builds the whole file in memory and writes it in one go. The PNGs are encoded first because the
// directory in front of them states each one's length and position. Returns false when an image
// cannot be encoded or the file cannot be opened or takes fewer bytes than given. Sizes must be 1
// to 256, which main() checks.
bool writeIco(const QString& path, const QList<int>& sizes) {
    QList<QByteArray> images;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !Artwork::areaIcon(1, size).save(&buffer, "PNG"))
            return false;
        images << png;
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    // The icon format is little-endian, while QDataStream writes big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(sizes.size());
    // The first image follows a 6-byte header and one 16-byte entry per size: with three sizes it
    // starts at 54, and the second at 54 plus the first one's length.
    quint32 offset = 6 + 16 * sizes.size();
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const auto side = quint8(sizes.at(i) >= 256 ? 0 : sizes.at(i)); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(images.at(i).size())
            << offset;
        offset += images.at(i).size();
    }
    // writeRawData adds no length prefix; the << operator for QByteArray would, and the offsets
    // above would then be wrong.
    for (const QByteArray& png : images)
        out.writeRawData(png.constData(), int(png.size()));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(ico) == ico.size();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "uso: write-icon PASTA TAMANHO...\n     write-icon ARQUIVO.ico TAMANHO..." << Qt::endl;
        return 2;
    }
    if (args.at(1).endsWith(QStringLiteral(".ico"))) {
        QList<int> sizes;
        for (const QString& sizeText : args.mid(2))
            sizes << sizeText.toInt();
        // toInt() gives 0 for text that is not a number, so the lower bound refuses that too.
        if (std::any_of(sizes.cbegin(), sizes.cend(), [](int size) { return size <= 0 || size > 256; }) ||
            !writeIco(args.at(1), sizes)) {
            QTextStream(stderr) << "não foi possível gravar " << args.at(1) << Qt::endl;
            return 1;
        }
        return 0;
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
