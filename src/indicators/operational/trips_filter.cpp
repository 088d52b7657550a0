/*
 * Places two line fields in a chart window and turns their contents into conditions on a sum over
 * RECTROCA. The texts are read from the fields at each call, so totals and titles follow what is
 * entered at that moment. Only plain pointers are kept, so the fields must outlive this object.
 */
#include "trips_filter.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/chart_window.h"
#include "framework/con_linha.h"
#include "framework/entry_field.h"

using Generic::quoted;
using Generic::sqlDate;

TripsFilter::TripsFilter(TChartWindow* window, const QString& key1, const QString& key2) {
    m_L1 = window->addCodeField(QStringLiteral("L1"), QStringLiteral("Linha Inicial:"), 3, 2, 0);
    m_L2 = window->addCodeField(QStringLiteral("L2"), QStringLiteral("Linha Final:"), 3, 2, 1);
    const QString hint = QStringLiteral("Consulta Linhas");
    window->addLookupButton<TT_con_linha>(m_L1, QStringLiteral("BitBtn2"), hint, key1);
    window->addLookupButton<TT_con_linha>(m_L2, QStringLiteral("SpeedButton1"), hint, key2);
}

QString TripsFilter::line1() const {
    return m_L1->text();
}
QString TripsFilter::line2() const {
    return m_L2->text();
}

double TripsFilter::trips(Query& query, const QDate& first, const QDate& last, bool daily) const {
    // The caller's query is reused: its former statement is lost, and it is closed again on
    // return.
    query.Close();
    query.SQL().Clear();
    // With `daily` set, `last` plays no part.
    query.SQL().Add(
        QStringLiteral("Select SUM(T_VIA) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= ") + quoted(Generic::companyCode) +
        (daily ? QStringLiteral(" AND T_DAT = ") + sqlDate(first)
               : QStringLiteral(" AND T_DAT>=") + sqlDate(first) + QStringLiteral(" AND T_DAT<=") + sqlDate(last)));
    if (!line1().isEmpty())
        query.SQL().Add(QStringLiteral(" AND T_LIN >= ") + quoted(line1()));
    if (!line2().isEmpty())
        query.SQL().Add(QStringLiteral(" AND T_LIN <= ") + quoted(line2()));
    query.Open();
    // A SUM without GROUP BY yields one row even when no sheet matches, so no end check is needed.
    const double trips = query.Fields(0).AsFloat();
    query.Close();
    return trips;
}

QStringList TripsFilter::rangeTitles() const {
    if (line1().isEmpty())
        return {};
    return {QStringLiteral("Da linha ") + line1() + QStringLiteral(" a ") + line2()};
}
