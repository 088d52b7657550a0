#pragma once

#include <QString>
#include <QStringList>

class QLineEdit;
class TChartWindow;

// The lines a revenue chart is filtered by, as the user typed them; an empty bound filters nothing.
struct LineRange {
    QString first, last;
};

// "Da linha …" when a first line is given.
QStringList lineTitles(const LineRange& lines);

// The fields `L1` and `L2` of a revenue chart, each with its line lookup. The range goes with a month from the
// monthly window into its daily window.
class LineRangeFields {
public:
    // Code fields of three characters, or plain text fields of any length.
    enum class Kind { Codes, PlainText };

    // `key1` and `key2`: request keys of the line lookups beside `L1` and `L2`.
    LineRangeFields(TChartWindow* window, const QString& key1, const QString& key2, Kind kind = Kind::Codes);
    // The window keeps the address of these fields in its range callbacks.
    LineRangeFields(const LineRangeFields&) = delete;
    LineRangeFields& operator=(const LineRangeFields&) = delete;

    LineRange value() const;

private:
    QLineEdit* m_L1;
    QLineEdit* m_L2;
};
