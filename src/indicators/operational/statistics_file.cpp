/*
 * Saves the operational statistics as a text file and loads them back. `write` first settles which
 * columns count and how wide the widest field is, and only then starts the file, because the
 * marker ahead of the rows has to state that width. `read` goes through the lines with the last
 * marker seen as its state and cuts the rows by the same width. Both sides share the marker texts
 * and the escaping pair, so a change of format in one needs its counterpart in the other.
 */
#include "statistics_file.h"

#include "core/Generic.h"
#include "core/whole_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

using namespace gi;

namespace StatisticsFile {

namespace {

using OperationalStatistics::kPeriods;

const QString kTitle = QStringLiteral("#TITULO");
const QString kFoot = QStringLiteral("#FOOT");
const QString kSeries = QStringLiteral("#SERIE");
const QString kEnd = QStringLiteral("#FIM");

// A line of the file is a marker only as written by the writer, whole; a title or foot line that starts with "#"
// is written with one more "#" in front, so that no text of the chart is ever read as a marker.
bool isMarker(const QString& line) {
    static const QRegularExpression marker(QStringLiteral("^#(TITULO|FOOT|SERIE( [0-9]+)?|FIM)$"));
    return marker.match(line).hasMatch();
}
// A title "#FIM" goes out as "##FIM", which the marker pattern does not match, and `unescaped`
// takes the extra sign off again.
QString escaped(const QString& line) {
    return line.startsWith(u'#') ? u'#' + line : line;
}
QString unescaped(const QString& line) {
    return line.startsWith(u"##") ? line.mid(1) : line;
}

// The search starts at 1, so period 1 has its fields even when no flag is set; flags on 1 and 3
// give 3.
int lastCompared(const std::array<bool, kPeriods>& compared) {
    int last = 1;
    for (int period = 1; period <= kPeriods; ++period)
        if (compared[period - 1])
            last = period;
    return last;
}

} // namespace

QString fileName() {
    return QStringLiteral("ESTATIST.001");
}

bool write(const QString& path, const Content& content, const std::array<bool, kPeriods>& compared, QString* error) {
    // Two columns a period, label then value: with periods 1 and 3 compared this is 6, and columns
    // 2 and 3 stay blank so that period 3 keeps its place.
    const int fields = 2 * lastCompared(compared);
    QList<OperationalStatistics::Grid::Row> rows;
    int width = kFieldWidth;
    for (const auto& row : content.rows) {
        if (row[0].isEmpty())
            continue;
        OperationalStatistics::Grid::Row written;
        for (int column = 0; column < fields; ++column) {
            // period 1 is always compared
            if (column < 2 || compared[column / 2])
                written[column] = row[column].trimmed();
            width = std::max(width, static_cast<int>(written[column].size()));
        }
        rows << written;
    }

    // written whole or not at all: a full disk stops the build with its message rather than drawing a cut file
    const QString why = WholeFile::whyNotWritten(path, [&](QIODevice& file) {
        file.setTextModeEnabled(true);
        QTextStream out(&file);
        out << kTitle << '\n';
        for (const QString& line : content.title)
            out << escaped(line) << '\n';
        out << kFoot << '\n';
        for (const QString& line : content.foot)
            out << escaped(line) << '\n';
        out << (width == kFieldWidth ? kSeries : kSeries + u' ' + QString::number(width)) << '\n';
        for (const auto& row : rows) {
            QString line;
            for (int column = 0; column < fields; ++column)
                line += Generic::SpacePadRight(row[column], width);
            out << line << '\n';
        }
        out << kEnd << '\n';
        // The stream buffers its text, so a failed write may show in the status only after this
        // flush.
        out.flush();
        return out.status() == QTextStream::Ok;
    });
    if (!why.isEmpty()) {
        *error = why;
        return false;
    }
    return true;
}

bool read(const QString& path, Content& content, QString* error) {
    // Emptied before the open, so a failure to open leaves no rows of an earlier read.
    content = {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.errorString();
        return false;
    }
    QTextStream in(&file);
    QString section;
    int width = kFieldWidth;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (isMarker(line)) {
            const QStringList marker = line.left(10).split(u' ', Qt::SkipEmptyParts);
            section = marker.value(0);
            if (section == kEnd)
                break;
            // A bare marker has no second part, and the resulting 0 is raised to the usual 10;
            // "#SERIE 12" gives 12.
            if (section == kSeries)
                width = std::max(kFieldWidth, marker.value(1).toInt());
            continue;
        }
        if (section == kTitle) {
            content.title << unescaped(line);
        } else if (section == kFoot) {
            content.foot << unescaped(line);
        } else if (section == kSeries) {
            OperationalStatistics::Grid::Row row;
            // At width 12, column 3 starts at position 36. Beyond the end of a short line `mid`
            // gives an empty text; padding blanks are kept in the field.
            for (int column = 0; column < 2 * kPeriods; ++column)
                row[column] = line.mid(column * width, width);
            content.rows << row;
        }
    }
    if (in.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace StatisticsFile
