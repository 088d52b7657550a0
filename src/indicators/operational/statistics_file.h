#pragma once

#include "indicators/operational/operational_statistics.h"

#include <QString>
#include <QStringList>

// The statistics file "ESTATIST.001" the operational statistics chart is drawn from: sections "#TITULO" (title
// lines), "#FOOT" (foot lines), "#SERIE" (one data row per grid row) and "#FIM". A data row holds the label and
// value fields of periods 1 to 5 at fixed positions, 10 characters each, padded with blanks. When a field is wider,
// every field of the file is widened to the widest one and the marker says so ("#SERIE 12"), so that no field
// shifts its row. A period not compared gets blank fields when a later period is compared. A title or foot line that
// starts with "#" is written with one more "#" in front; only a whole marker line is a marker.
namespace StatisticsFile {

inline constexpr int kFieldWidth = 10;

QString fileName();

struct Content {
    QStringList title;
    QStringList foot;
    QList<OperationalStatistics::Grid::Row> rows; // label and value columns of the five periods
};

// Writes the file anew, whole or not at all: the rows whose first column is filled, with the fields of periods 1 up to
// the last compared one. Returns false with the reason in `error` when the file cannot be written (the file that
// was there is left as it was).
bool write(const QString& path, const Content& content,
           const std::array<bool, OperationalStatistics::kPeriods>& compared, QString* error);
// Reads a file back; a period a row does not have reads as blank fields.
bool read(const QString& path, Content& content, QString* error);

} // namespace StatisticsFile
