#pragma once

#include <QStringList>

#include <cstdint>

class QLineEdit;
class Query;
class TChartWindow;

// The vehicle range `L1`..`L2` of the tachograph and breakdown occurrence charts, and the whole-number value they
// read for one period entry.
class OccurrenceRange {
public:
    // `key1` and `key2`: request keys of the vehicle lookups beside `L1` and `L2`.
    OccurrenceRange(TChartWindow* window, const QString& key1, const QString& key2);

    QString vehicle1() const;
    QString vehicle2() const;

    // One line per filled end of the range, each on its own: `lower` + quoted `L1`, `upper` + quoted `L2`.
    QStringList boundLines(const QString& lower, const QString& upper) const;
    // The indicator title, the period, and "Do Veículo L1 ao L2" when `L1` is filled.
    QStringList titles(const QString& title, const QString& from, const QString& to) const;

    // Runs the statement and reads its first field as a whole number (an empty sum or result reads 0).
    static std::int64_t count(Query& query, const QStringList& lines);

private:
    QLineEdit* m_L1;
    QLineEdit* m_L2;
};
