#pragma once

#include <QDate>
#include <QStringList>

#include <cstdint>

class Query;
class TChartWindow;
class TTextEdit;

// The line range the billing charts share, and the billing value they compute for one period entry.
class BillingFilter {
public:
    // `key1` and `key2`: request keys of the line lookups beside `L1` and `L2`.
    BillingFilter(TChartWindow* window, const QString& key1, const QString& key2);

    // Net revenue of the days from `first` to `last` (one day when `daily`) in units of 1/10000: the revenue
    // sections, less the deduction sections, less the control amounts of company "001".
    std::int64_t billing(Query& query, const QDate& first, const QDate& last, bool daily) const;
    // "Da linha …" when a line range is given.
    QStringList rangeTitles() const;

    QString line1() const;
    QString line2() const;

private:
    TTextEdit* m_L1;
    TTextEdit* m_L2;
};
