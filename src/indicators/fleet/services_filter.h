#pragma once

#include <QDate>
#include <QStringList>

class QLineEdit;
class Query;
class TChartWindow;

// The vehicle and service ranges the services-executed charts share, and their statements: every statement joins
// the work orders to their executed services, so one counted row is one service.
class ServicesFilter {
public:
    // The request keys of the lookups beside `L1`, `L2` (vehicles) and `S1`, `S2` (services).
    struct Keys {
        QString vehicle1, vehicle2, service1, service2;
    };
    ServicesFilter(TChartWindow* window, const Keys& keys);

    // Services executed on the company's work orders from `first` to `last`, and on one day.
    qint64 monthCount(Query& query, const QDate& first, const QDate& last) const;
    qint64 dayCount(Query& query, const QDate& day) const;
    // The work orders and executed services of one day, in the statement's own order.
    QStringList dayListing(const QDate& day) const;
    // "SERVIÇOS EXECUTADOS", the period, and the range lines for the ranges whose first end is given.
    QStringList titles(const QString& from, const QString& to) const;

private:
    // One line per given end of a range, each on its own, then the join.
    QStringList rangeLines() const;

    QLineEdit* m_L1;
    QLineEdit* m_L2;
    QLineEdit* m_S1;
    QLineEdit* m_S2;
};
