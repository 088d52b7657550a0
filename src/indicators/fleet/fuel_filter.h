#pragma once

#include <QDate>
#include <QStringList>

#include <cstdint>

class QLineEdit;
class Query;
class TChartWindow;

// The vehicle range the km-per-litre charts share, and the value they compute for one period entry.
class FuelFilter {
public:
    // `key1` and `key2`: request keys of the vehicle lookups beside `L1` and `L2`.
    FuelFilter(TChartWindow* window, const QString& key1, const QString& key2);

    // Kilometres per litre in units of 1/10000 of the month from `first` to `last`: the range counts only when
    // both ends are given.
    std::int64_t monthKmPerLitre(Query& query, const QDate& first, const QDate& last) const;
    // The same for one day: each end of the range counts on its own.
    std::int64_t dayKmPerLitre(Query& query, const QDate& day) const;
    // "KM POR LITRO", the period, and "Do carro …" when a vehicle range is given.
    QStringList titles(const QString& from, const QString& to) const;

    QString vehicle1() const;
    QString vehicle2() const;

    // km / litres × 10000 rounded to the nearest unit (halves to even); 0 unless both are above 0.
    static std::int64_t kmPerLitre(qint64 km, qint64 litres);

private:
    QLineEdit* m_L1;
    QLineEdit* m_L2;
};
