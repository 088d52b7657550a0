/*
 * Holds the vehicle and service inputs of the executed-services charts and both builds and runs
 * their counting statements. The constructor puts four fields on the window; every later call
 * reads their current text, so a change in an input shows in the next count, listing or title.
 * Counts go through `countOf`, while the day's listing is only composed and left to the caller to
 * run. The company comes from `Generic::companyCode` at the time of the call.
 */
#include "services_filter.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/chart_window.h"
#include "framework/con_servico.h"
#include "framework/con_veiculo.h"

#include <QLineEdit>

using Generic::quoted;
using Generic::sqlDate;

namespace {
// The two tables are related only by the last line of `rangeLines`, which therefore has to follow
// in each statement.
const QString kCount = QStringLiteral("Select count(*) FROM MANMOVIM,MANSEXEC NOHOLDLOCK WHERE M_EMP=");

// Closes the query and clears its text first, so one query can serve many counts in a row.
// COUNT(*) without GROUP BY answers with exactly one row, even when nothing matches, so field 0
// can be read without testing for an empty answer. Any result the caller still had open in this
// query is lost.
qint64 countOf(Query& query, const QStringList& lines) {
    query.Close();
    query.SQL().Clear();
    for (const QString& line : lines)
        query.SQL().Add(line);
    query.Open();
    const qint64 count = query.Fields(0).AsInteger();
    query.Close();
    return count;
}
} // namespace

// The pointers refer to fields made through the window and are not deleted here, so the filter
// must not be used once the window's fields are gone.
ServicesFilter::ServicesFilter(TChartWindow* window, const Keys& keys) {
    m_L1 = window->addPlainField(QStringLiteral("L1"), QStringLiteral("Veículo Inicial:"), 6, 2, 0);
    m_L2 = window->addPlainField(QStringLiteral("L2"), QStringLiteral("Veículo Final:"), 6, 2, 1);
    m_S1 = window->addPlainField(QStringLiteral("S1"), QStringLiteral("Serviço Inicial:"), 3, 2, 2);
    m_S2 = window->addPlainField(QStringLiteral("S2"), QStringLiteral("Serviço Final:"), 3, 2, 3);
    const QString vehicles = QStringLiteral("Consulta Veículos");
    window->addLookupButton<TT_con_veiculo>(m_L1, QStringLiteral("BitBtn2"), vehicles, keys.vehicle1);
    window->addLookupButton<TT_con_veiculo>(m_L2, QStringLiteral("SpeedButton1"), vehicles, keys.vehicle2);
    const QString services = QStringLiteral("Consulta Serviços e agregados");
    window->addLookupButton<TT_con_servico>(m_S1, QStringLiteral("SpeedButton2"), services, keys.service1);
    window->addLookupButton<TT_con_servico>(m_S2, QStringLiteral("SpeedButton3"), services, keys.service2);
}

QStringList ServicesFilter::rangeLines() const {
    QStringList lines;
    // Each end is tested on its own, so a range may be open: with "100" in `L1` and the rest
    // empty, only the lower vehicle bound and the join are added.
    if (!m_L1->text().isEmpty())
        lines << QStringLiteral(" AND M_CAR >= ") + quoted(m_L1->text());
    if (!m_L2->text().isEmpty())
        lines << QStringLiteral(" AND M_CAR <= ") + quoted(m_L2->text());
    if (!m_S1->text().isEmpty())
        lines << QStringLiteral(" AND M_SER >= ") + quoted(m_S1->text());
    if (!m_S2->text().isEmpty())
        lines << QStringLiteral(" AND M_SER <= ") + quoted(m_S2->text());
    // Added whatever the inputs hold, since the join is needed even without a range.
    lines << QStringLiteral(" AND M_OSE = E_OSE");
    return lines;
}

qint64 ServicesFilter::monthCount(Query& query, const QDate& first, const QDate& last) const {
    return countOf(query, QStringList{kCount + quoted(Generic::companyCode) + QStringLiteral(" AND M_DAB>=") +
                                      sqlDate(first) + QStringLiteral(" AND M_DAB<=") + sqlDate(last)} +
                              rangeLines());
}

qint64 ServicesFilter::dayCount(Query& query, const QDate& day) const {
    return countOf(query,
                   QStringList{kCount + quoted(Generic::companyCode) + QStringLiteral(" AND M_DAB=") + sqlDate(day)} +
                       rangeLines());
}

QStringList ServicesFilter::dayListing(const QDate& day) const {
    return QStringList{QStringLiteral("Select * FROM MANMOVIM,MANSEXEC NOHOLDLOCK WHERE M_EMP=") +
                       quoted(Generic::companyCode) + QStringLiteral(" AND M_DAB=") + sqlDate(day)} +
           rangeLines();
}

QStringList ServicesFilter::titles(const QString& from, const QString& to) const {
    QStringList lines{QStringLiteral("SERVIÇOS EXECUTADOS"),
                      QStringLiteral("No período de ") + from + QStringLiteral(" a ") + to};
    // The first end alone decides whether the line appears; "100" and "200" give "Do Veículo 100
    // ao 200".
    if (!m_L1->text().isEmpty())
        lines << QStringLiteral("Do Veículo ") + m_L1->text() + QStringLiteral(" ao ") + m_L2->text();
    if (!m_S1->text().isEmpty())
        lines << QStringLiteral("Do Serviço ") + m_S1->text() + QStringLiteral(" ao ") + m_S2->text();
    return lines;
}
