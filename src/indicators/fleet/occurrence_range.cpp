/*
 * Adds the two vehicle fields to a chart window and gives the charts what they need from them: SQL
 * bounds, title lines and a count read from a statement. The caller passes the column conditions,
 * so the same range can serve tables with different vehicle columns.
 */
#include "occurrence_range.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/chart_window.h"
#include "framework/con_veiculo.h"

#include <QLineEdit>

using Generic::quoted;

OccurrenceRange::OccurrenceRange(TChartWindow* window, const QString& key1, const QString& key2) {
    // The fields come first because each lookup button is attached to one of them.
    m_L1 = window->addPlainField(QStringLiteral("L1"), QStringLiteral("Veículo Inicial:"), 6, 2, 0);
    m_L2 = window->addPlainField(QStringLiteral("L2"), QStringLiteral("Veículo Final:"), 6, 2, 1);
    const QString hint = QStringLiteral("Consulta Veículos");
    window->addLookupButton<TT_con_veiculo>(m_L1, QStringLiteral("BitBtn2"), hint, key1);
    window->addLookupButton<TT_con_veiculo>(m_L2, QStringLiteral("SpeedButton1"), hint, key2);
}

QString OccurrenceRange::vehicle1() const {
    return m_L1->text();
}
QString OccurrenceRange::vehicle2() const {
    return m_L2->text();
}

QStringList OccurrenceRange::boundLines(const QString& lower, const QString& upper) const {
    QStringList lines;
    // With only `L1` filled, the result is the lower bound alone; with both fields empty there is
    // no line and no restriction.
    if (!vehicle1().isEmpty())
        lines << lower + quoted(vehicle1());
    if (!vehicle2().isEmpty())
        lines << upper + quoted(vehicle2());
    return lines;
}

QStringList OccurrenceRange::titles(const QString& title, const QString& from, const QString& to) const {
    QStringList lines{title, QStringLiteral("No período de ") + from + QStringLiteral(" a ") + to};
    if (!vehicle1().isEmpty())
        lines << QStringLiteral("Do Veículo ") + vehicle1() + QStringLiteral(" ao ") + vehicle2();
    return lines;
}

std::int64_t OccurrenceRange::count(Query& query, const QStringList& lines) {
    query.Close();
    // The query is reused between entries, so the old text must go before the new lines are added.
    query.SQL().Clear();
    for (const QString& line : lines)
        query.SQL().Add(line);
    query.Open();
    const std::int64_t value = query.Fields(0).AsInteger();
    query.Close();
    return value;
}
