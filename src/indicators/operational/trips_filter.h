#pragma once

#include <QDate>
#include <QStringList>

class Query;
class TChartWindow;
class TTextEdit;

// The line range the trips charts share, and the trips statement they compose for one period entry.
class TripsFilter {
public:
    // `key1` and `key2`: request keys of the line lookups beside `L1` and `L2`.
    TripsFilter(TChartWindow* window, const QString& key1, const QString& key2);

    // Trips of the days from `first` to `last` (one day when `daily`).
    double trips(Query& query, const QDate& first, const QDate& last, bool daily) const;
    // "Da linha …" when a line range is given.
    QStringList rangeTitles() const;

    QString line1() const;
    QString line2() const;

private:
    TTextEdit* m_L1;
    TTextEdit* m_L2;
};
