#pragma once

#include <QDate>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class Query;
class TChartWindow;
class TTextEdit;

// The inputs the passenger charts share (line range, vehicle range, revenue section, paying passengers only) and
// the statements they compose for one period entry.
class PassengerFilter {
public:
    struct Keys {
        QString line1, line2, vehicle1, vehicle2; // request keys of the lookups
    };
    PassengerFilter(TChartWindow* window, const Keys& keys);

    // The vehicle range only counts without a section or the paying filter.
    void secExit();

    // Passengers of the days from `first` to `last` (one day when `daily`), less the control count of company "001".
    qint64 passengers(Query& query, const QDate& first, const QDate& last, bool daily) const;
    // "Da linha …" and "Do Veículo …" when those ranges are given.
    QStringList rangeTitles() const;
    bool payingOnly() const;

    // The vehicle range as the chart uses it: empty while the vehicle fields are disabled.
    QString vehicle1() const;
    QString vehicle2() const;

private:
    TTextEdit* m_L1;
    TTextEdit* m_L2;
    QLineEdit* m_c1;
    QLineEdit* m_c2;
    TTextEdit* m_sec;
    QCheckBox* m_pagantes;
};
