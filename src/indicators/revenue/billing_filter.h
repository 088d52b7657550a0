#pragma once

#include <QDate>
#include <QStringList>

#include <cstdint>

class QLineEdit;
class Query;
class TChartWindow;

// The line range the revenue charts share, and the values they compute for one period entry from the revenue
// entries: the billing value and the share of the transport vouchers in it.
class BillingFilter {
public:
    // Code fields of three characters, or plain text fields of any length.
    enum class LineFields { Codes, PlainText };

    // `key1` and `key2`: request keys of the line lookups beside `L1` and `L2`.
    BillingFilter(TChartWindow* window, const QString& key1, const QString& key2, LineFields kind = LineFields::Codes);

    // Net revenue of the days from `first` to `last` (one day when `daily`) in units of 1/10000: the revenue
    // sections, less the deduction sections, less the control amounts of company "001".
    std::int64_t billing(Query& query, const QDate& first, const QDate& last, bool daily) const;
    // The voucher sections in percent of that net revenue, in units of 1/10000 (0 unless both are above 0).
    std::int64_t voucherShare(Query& query, const QDate& first, const QDate& last, bool daily) const;
    // "Da linha …" when a line range is given.
    QStringList rangeTitles() const;

    QString line1() const;
    QString line2() const;

private:
    // The sum of the entries of one kind of section, every line bound written without blanks: `lineIfBlank`
    // tells whether a line field holding only blanks still filters.
    std::int64_t sectionSum(Query& query, const QDate& first, const QDate& last, bool daily, int sectionType,
                            bool lineIfBlank) const;
    // The control amounts of company "001" (0 for any other company, and when they cannot be read).
    std::int64_t controlDeduction(Query& query, const QDate& first, const QDate& last, bool daily) const;

    QLineEdit* m_L1;
    QLineEdit* m_L2;
};

// The join of the revenue entries with their sections of one type: 0 revenue, 1 deduction, 2 transport voucher.
QString sectionCondition(int sectionType);

// `part` in percent of `whole` (both in units of 1/10000), in units of 1/10000; 0 unless both are above 0.
std::int64_t shareOf(std::int64_t part, std::int64_t whole);

class Chart;
// The marks of a chart of voucher shares: percentages on the line and bar series, plain values on the others.
void setShareFormats(Chart& chart);
