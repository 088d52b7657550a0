/*
 * Adds two vehicle fields to a chart window and turns their text into SQL conditions and a title
 * line. The month and day methods each compose one statement that sums kilometres and litres, and
 * valueOf() runs it and divides the sums. The fields are read anew on each call, so a build uses
 * the range as it stands then.
 */
#include "fuel_filter.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "core/fixed_point.h"
#include "framework/chart_window.h"
#include "framework/con_veiculo.h"

#include <QLineEdit>

using Generic::quoted;
using Generic::sqlDate;

namespace {
// The kilometres come first and the litres second; valueOf() reads them by position, so the order
// must stay.
const QString kSums = QStringLiteral("Select SUM(A_HKM), SUM(A_ODI) FROM MANABAST NOHOLDLOCK WHERE A_EMP= ");

std::int64_t valueOf(Query& query, const QStringList& lines) {
    // The caller's query is reused: without closing and clearing it, the new lines would follow
    // the previous statement's text.
    query.Close();
    query.SQL().Clear();
    for (const QString& line : lines)
        query.SQL().Add(line);
    query.Open();
    const qint64 km = query.Fields(0).AsInteger(), litres = query.Fields(1).AsInteger();
    query.Close();
    return FuelFilter::kmPerLitre(km, litres);
}
} // namespace

FuelFilter::FuelFilter(TChartWindow* window, const QString& key1, const QString& key2) {
    // The fields must exist before the lookup buttons, which are attached to them.
    m_L1 = window->addPlainField(QStringLiteral("L1"), QStringLiteral("Veículo Inicial:"), 6, 2, 0);
    m_L2 = window->addPlainField(QStringLiteral("L2"), QStringLiteral("Veículo Final:"), 6, 2, 1);
    const QString hint = QStringLiteral("Consulta Veículos");
    window->addLookupButton<TT_con_veiculo>(m_L1, QStringLiteral("BitBtn2"), hint, key1);
    window->addLookupButton<TT_con_veiculo>(m_L2, QStringLiteral("SpeedButton1"), hint, key2);
}

QString FuelFilter::vehicle1() const {
    return m_L1->text();
}
QString FuelFilter::vehicle2() const {
    return m_L2->text();
}

std::int64_t FuelFilter::kmPerLitre(qint64 km, qint64 litres) {
    // For example, 1000 km on 400 litres is 2.5 km per litre, returned as 25000.
    return FixedPoint::ratio(km, litres);
}

std::int64_t FuelFilter::monthKmPerLitre(Query& query, const QDate& first, const QDate& last) const {
    QStringList lines{kSums + quoted(Generic::companyCode) + QStringLiteral(" AND A_DAT>=") + sqlDate(first) +
                      QStringLiteral(" AND A_DAT<=") + sqlDate(last)};
    if (!vehicle1().isEmpty() && !vehicle2().isEmpty())
        lines << QStringLiteral(" AND A_CAR >= ") + quoted(vehicle1()) + QStringLiteral(" AND A_CAR <= ") +
                     quoted(vehicle2());
    return valueOf(query, lines);
}

std::int64_t FuelFilter::dayKmPerLitre(Query& query, const QDate& day) const {
    QStringList lines{kSums + quoted(Generic::companyCode) + QStringLiteral(" AND A_DAT=") + sqlDate(day)};
    // Each added line starts with a blank and AND, so it extends the WHERE clause begun in the
    // first line.
    if (!vehicle1().isEmpty())
        lines << QStringLiteral(" AND A_CAR>=") + quoted(vehicle1());
    if (!vehicle2().isEmpty())
        lines << QStringLiteral(" AND A_CAR<=") + quoted(vehicle2());
    return valueOf(query, lines);
}

QStringList FuelFilter::titles(const QString& from, const QString& to) const {
    QStringList lines{QStringLiteral("KM POR LITRO"),
                      QStringLiteral("No período de ") + from + QStringLiteral(" a ") + to};
    if (!vehicle1().isEmpty())
        lines << QStringLiteral("Do carro ") + vehicle1() + QStringLiteral(" a ") + vehicle2();
    return lines;
}
