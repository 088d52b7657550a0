/*
 * Computes billing and the voucher share for a period or a single day, limited by the two line
 * fields that the constructor adds to a chart window. Each total is put together from several sums
 * run one after another on the same Query, so each step must leave it closed for the next. Sums
 * are held as integers in units of 1/10000 and subtracted in that form. The line fields are read
 * again at each calculation, so what is typed at that moment counts.
 */
#include "billing_filter.h"

#include "core/Generic.h"
#include "core/chart/chart.h"
#include "core/db/database_error.h"
#include "core/db/passed_over.h"
#include "core/db/query.h"
#include "core/fixed_point.h"
#include "framework/chart_window.h"
#include "framework/con_linha.h"
#include "framework/entry_field.h"

using Generic::quoted;
using Generic::sqlDate;

namespace {
// Opens the statement, reads the sum in its first column as units of 1/10000, and closes it.
std::int64_t sumOf(Query& query) {
    // Expects the complete statement in query.SQL() already; the query is closed before returning,
    // so callers may refill the SQL at once.
    query.Open();
    const std::int64_t units = FixedPoint::fromDouble(query.Fields(0).AsFloat());
    query.Close();
    return units;
}

// The first line of the statements on the revenue entries, up to the period; `spaced` writes the day of a daily
// entry with blanks around the equals sign.
QString entriesLine(const QDate& first, const QDate& last, bool daily, bool spaced = false) {
    // Two tables are named with no join between them. Each statement built on this line must add
    // the R_SEC=S_COD condition, or each entry would be summed once per row of RECSECAO.
    const QString entries = QStringLiteral("Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP=") +
                            quoted(Generic::companyCode);
    // For a daily entry only the first date is used; the last one is ignored.
    if (daily)
        return entries + (spaced ? QStringLiteral(" AND R_DAF = ") : QStringLiteral(" AND R_DAF=")) + sqlDate(first);
    return entries + QStringLiteral(" AND R_DAF>=") + sqlDate(first) + QStringLiteral(" AND R_DAF<=") + sqlDate(last);
}

constexpr int kAnyLength = 32767; // the longest text a line edit takes
} // namespace

BillingFilter::BillingFilter(TChartWindow* window, const QString& key1, const QString& key2, LineFields kind) {
    if (kind == LineFields::Codes) {
        m_L1 = window->addCodeField(QStringLiteral("L1"), QStringLiteral("Linha Inicial:"), 3, 2, 0);
        m_L2 = window->addCodeField(QStringLiteral("L2"), QStringLiteral("Linha Final:"), 3, 2, 1);
    } else {
        m_L1 = window->addPlainField(QStringLiteral("L1"), QStringLiteral("Linha Inicial:"), kAnyLength, 2, 0);
        m_L2 = window->addPlainField(QStringLiteral("L2"), QStringLiteral("Linha Final:"), kAnyLength, 2, 1);
    }
    const QString hint = QStringLiteral("Consulta Linhas");
    // Both buttons open the same line list; the target field and the key are what tell them apart.
    window->addLookupButton<TT_con_linha>(m_L1, QStringLiteral("BitBtn2"), hint, key1);
    window->addLookupButton<TT_con_linha>(m_L2, QStringLiteral("SpeedButton1"), hint, key2);
}

QString BillingFilter::line1() const {
    return m_L1->text();
}
QString BillingFilter::line2() const {
    return m_L2->text();
}

// Sums the entries of one section type within the line range. With lineIfBlank a field holding
// only blanks still limits the sum; without it such a field counts as empty. The text is quoted as
// typed, not trimmed, in both cases.
std::int64_t BillingFilter::sectionSum(Query& query, const QDate& first, const QDate& last, bool daily, int sectionType,
                                       bool lineIfBlank) const {
    const QString l1 = line1(), l2 = line2();
    const auto filters = [lineIfBlank](const QString& line) {
        return lineIfBlank ? !line.isEmpty() : !line.trimmed().isEmpty();
    };
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(entriesLine(first, last, daily));
    if (filters(l1))
        query.SQL().Add(QStringLiteral(" AND R_LIN>=") + quoted(l1));
    if (filters(l2))
        query.SQL().Add(QStringLiteral(" AND R_LIN<=") + quoted(l2));
    query.SQL().Add(sectionCondition(sectionType));
    return sumOf(query);
}

std::int64_t BillingFilter::controlDeduction(Query& query, const QDate& first, const QDate& last, bool daily) const {
    const QString company = Generic::companyCode;
    // Other companies have no such deduction here, and CONTROLE is not queried for them.
    if (company != u"001")
        return 0;
    const QString l1 = line1(), l2 = line2();
    try {
        query.Close();
        query.SQL().Clear();
        query.SQL().Add(
            QStringLiteral("SELECT SUM(C_VAL) FROM CONTROLE NOHOLDLOCK WHERE C_EMP=") + quoted(company) +
            (daily ? QStringLiteral(" AND C_DAT=") + sqlDate(first)
                   : QStringLiteral(" AND C_DAT>=") + sqlDate(first) + QStringLiteral(" AND C_DAT<=") + sqlDate(last)));
        // The test is for empty, not blank: a field of spaces does limit the deduction.
        if (!l1.isEmpty())
            query.SQL().Add(QStringLiteral(" AND C_LIN>=") + quoted(l1));
        if (!l2.isEmpty())
            query.SQL().Add(QStringLiteral(" AND C_LIN<=") + quoted(l2));
        return sumOf(query);
    } catch (const DatabaseError& e) {
        // the totals are built without the control entries; the build says so once it ends
        PassedOver::note(QStringLiteral("a dedução do controle de faturamento (CONTROLE)"), e.message());
        // A failure can come while the query is open; closing it leaves it ready for the caller's
        // next sum.
        query.Close();
        return 0;
    }
}

// Billing is the type 0 sum less the type 1 sum less the control entries. For example 1000.00,
// 50.00 and 20.00 are 10000000 - 500000 - 200000 = 9300000 units, that is 930.00.
std::int64_t BillingFilter::billing(Query& query, const QDate& first, const QDate& last, bool daily) const {
    const QString l1 = line1(), l2 = line2();
    // the revenue sections skip a line field of blanks, the deduction sections and the control entries do not
    std::int64_t billing = sectionSum(query, first, last, daily, 0, false);

    // No Close() is needed first, because sectionSum() ends with the query closed.
    query.SQL().Clear();
    query.SQL().Add(entriesLine(first, last, daily, true));
    if (!l1.isEmpty())
        query.SQL().Add(QStringLiteral(" AND R_LIN >= ") + quoted(l1));
    if (!l2.isEmpty())
        query.SQL().Add(QStringLiteral(" AND R_LIN <= ") + quoted(l2));
    query.SQL().Add(QStringLiteral(" AND R_SEC = S_COD AND S_TIP = 1"));
    billing -= sumOf(query);

    return billing - controlDeduction(query, first, last, daily);
}

// The base is the same difference as in billing(), but here a field of blanks limits the type 0
// sum as well. The type 2 sum is then taken as a percentage of that base.
std::int64_t BillingFilter::voucherShare(Query& query, const QDate& first, const QDate& last, bool daily) const {
    std::int64_t revenue = sectionSum(query, first, last, daily, 0, true);
    revenue -= sectionSum(query, first, last, daily, 1, true);
    revenue -= controlDeduction(query, first, last, daily);
    const std::int64_t vouchers = sectionSum(query, first, last, daily, 2, true);
    return shareOf(vouchers, revenue);
}

QStringList BillingFilter::rangeTitles() const {
    // The first line field alone decides whether there is a title line.
    if (line1().isEmpty())
        return {};
    return {QStringLiteral("Da linha ") + line1() + QStringLiteral(" a ") + line2()};
}

QString sectionCondition(int sectionType) {
    static const QString conditions[3] = {QStringLiteral(" AND R_SEC=S_COD AND S_TIP=0"),
                                          QStringLiteral(" AND R_SEC=S_COD AND S_TIP=1"),
                                          QStringLiteral(" AND R_SEC=S_COD AND S_TIP=2")};
    // The type indexes the array unchecked, so it must be 0, 1 or 2.
    return conditions[sectionType];
}

std::int64_t shareOf(std::int64_t part, std::int64_t whole) {
    // Avoids a division by zero and gives 0 when either amount is negative, as the base can be
    // after the deductions.
    if (part <= 0 || whole <= 0)
        return 0;
    // The result is a percentage in the same units: 250.00 of 1000.00 gives 25.0, held as 250000.
    return FixedPoint::fromDouble(static_cast<double>(part) / static_cast<double>(whole) * 100.0);
}

void setShareFormats(Chart& chart) {
    // The chart must already have at least five series. The loop formats all five and the next
    // lines replace the format of the first two, so they have to come after it.
    for (int i = 0; i < 5; ++i)
        chart.series(i).setValueFormat(QStringLiteral("#,##0.0"));
    chart.series(0).setValueFormat(QStringLiteral("##0.0 %"));
    chart.series(1).setValueFormat(QStringLiteral("##0.# %"));
    chart.setAxisValueFormat(QStringLiteral("#,#0.#"));
}
