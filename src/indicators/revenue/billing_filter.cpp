#include "billing_filter.h"

#include "core/Generic.h"
#include "core/db/database_error.h"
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
    query.Open();
    const std::int64_t units = FixedPoint::fromDouble(query.Fields(0).AsFloat());
    query.Close();
    return units;
}
} // namespace

BillingFilter::BillingFilter(TChartWindow* window, const QString& key1, const QString& key2) {
    m_L1 = window->addCodeField(QStringLiteral("L1"), QStringLiteral("Linha Inicial:"), 3, 2, 0);
    m_L2 = window->addCodeField(QStringLiteral("L2"), QStringLiteral("Linha Final:"), 3, 2, 1);
    const QString hint = QStringLiteral("Consulta Linhas");
    window->addLookupButton<TT_con_linha>(m_L1, QStringLiteral("BitBtn2"), hint, key1);
    window->addLookupButton<TT_con_linha>(m_L2, QStringLiteral("SpeedButton1"), hint, key2);
}

QString BillingFilter::line1() const {
    return m_L1->text();
}
QString BillingFilter::line2() const {
    return m_L2->text();
}

std::int64_t BillingFilter::billing(Query& query, const QDate& first, const QDate& last, bool daily) const {
    const QString company = Generic::companyCode;
    const QString l1 = line1(), l2 = line2();
    const QString entries =
        QStringLiteral("Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP=") + quoted(company);
    const QString period =
        QStringLiteral(" AND R_DAF>=") + sqlDate(first) + QStringLiteral(" AND R_DAF<=") + sqlDate(last);

    // the revenue sections skip a line field of blanks, the deduction sections and the control entries do not
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(entries + (daily ? QStringLiteral(" AND R_DAF=") + sqlDate(first) : period));
    if (!l1.trimmed().isEmpty())
        query.SQL().Add(QStringLiteral(" AND R_LIN>=") + quoted(l1));
    if (!l2.trimmed().isEmpty())
        query.SQL().Add(QStringLiteral(" AND R_LIN<=") + quoted(l2));
    query.SQL().Add(QStringLiteral(" AND R_SEC=S_COD AND S_TIP=0"));
    std::int64_t billing = sumOf(query);

    query.SQL().Clear();
    query.SQL().Add(entries + (daily ? QStringLiteral(" AND R_DAF = ") + sqlDate(first) : period));
    if (!l1.isEmpty())
        query.SQL().Add(QStringLiteral(" AND R_LIN >= ") + quoted(l1));
    if (!l2.isEmpty())
        query.SQL().Add(QStringLiteral(" AND R_LIN <= ") + quoted(l2));
    query.SQL().Add(QStringLiteral(" AND R_SEC = S_COD AND S_TIP = 1"));
    billing -= sumOf(query);

    if (company == u"001") {
        try {
            query.SQL().Clear();
            query.SQL().Add(QStringLiteral("SELECT SUM(C_VAL) FROM CONTROLE NOHOLDLOCK WHERE C_EMP=") +
                            quoted(company) +
                            (daily ? QStringLiteral(" AND C_DAT=") + sqlDate(first)
                                   : QStringLiteral(" AND C_DAT>=") + sqlDate(first) + QStringLiteral(" AND C_DAT<=") +
                                         sqlDate(last)));
            if (!l1.isEmpty())
                query.SQL().Add(QStringLiteral(" AND C_LIN>=") + quoted(l1));
            if (!l2.isEmpty())
                query.SQL().Add(QStringLiteral(" AND C_LIN<=") + quoted(l2));
            billing -= sumOf(query);
        } catch (const DatabaseError&) {
            // no control entries to take off
            query.Close();
        }
    }
    return billing;
}

QStringList BillingFilter::rangeTitles() const {
    if (line1().isEmpty())
        return {};
    return {QStringLiteral("Da linha ") + line1() + QStringLiteral(" a ") + line2()};
}
