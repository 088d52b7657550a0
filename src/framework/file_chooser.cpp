/*
 * Routes a save request either to an installed callback or to the system dialog, and builds file
 * names from free text. The callback and the last folder live in function-local statics, made on
 * first use and shared by every caller. Only a path confirmed in the dialog changes the folder.
 */
#include "file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace FileChooser {
namespace {

Chooser& chooser() {
    static Chooser c;
    return c;
}

QString& lastFolder() {
    static QString folder = QDir::homePath();
    return folder;
}

} // namespace

QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filters) {
    if (chooser())
        return chooser()(caption, suggestedName);
    QString selectedFilter;
    QString path = QFileDialog::getSaveFileName(parent, caption, QDir(lastFolder()).filePath(suggestedName), filters,
                                                &selectedFilter);
    if (path.isEmpty())
        return path;
    // a name typed without a suffix takes the one of the kind chosen in the dialog
    static const QRegularExpression pattern(QStringLiteral(R"(\(\*(\.\w+)\))"));
    // With "CSV (*.csv)" chosen the capture is ".csv", so "list" becomes "list.csv"; a kind with
    // several patterns does not match and leaves the name as typed.
    const QRegularExpressionMatch match = pattern.match(selectedFilter);
    if (QFileInfo(path).suffix().isEmpty() && match.hasMatch())
        path += match.captured(1);
    lastFolder() = QFileInfo(path).absolutePath();
    return path;
}

QString nameFor(const QString& text, const QString& fallback, const QString& suffix) {
    QString name;
    // "Total: 5 / 7!" gives "total-5-7-" here: a dash is added only after a letter or digit, and
    // the loop below drops the last one.
    for (const QChar c : text.toLower()) {
        if (c.isLetterOrNumber())
            name += c;
        else if (!name.isEmpty() && !name.endsWith(u'-'))
            name += u'-';
    }
    while (name.endsWith(u'-'))
        name.chop(1);
    name.truncate(80);
    return (name.isEmpty() ? fallback : name) + u'.' + suffix;
}

void setChooser(Chooser c) {
    chooser() = std::move(c);
}

} // namespace FileChooser
