/*
 * Builds the SQL and titles of the executed-services charts and sets up their input fields.
 * `Fields` turns the texts on the window into a `Filter`; the statement functions put company and
 * dates first and let `rangeLines` add the range conditions and the join. The monthly, daily and
 * detail statements share that tail, so a day's listing holds the same rows its count counted.
 */
#include "serv_executados.h"

#include "core/Generic.h"
#include "framework/chart_window.h"
#include "framework/con_servico.h"

#include <QLineEdit>

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace ServExecutados {

namespace {
// Names two tables without relating them: a statement begun with this must end with `rangeLines`,
// or each work order would be paired with every executed service.
const QString kCount = QStringLiteral("Select count(*) FROM MANMOVIM,MANSEXEC NOHOLDLOCK WHERE M_EMP=");

// One line per given end of a range, each on its own, then the join.
QStringList rangeLines(const Filter& filter) {
    return filter.vehicles.boundLines(QStringLiteral(" AND M_CAR >= "), QStringLiteral(" AND M_CAR <= ")) +
           filter.services.boundLines(QStringLiteral(" AND M_SER >= "), QStringLiteral(" AND M_SER <= ")) +
           QStringList{QStringLiteral(" AND M_OSE = E_OSE")};
}
} // namespace

// Both dates are included, so a month runs from its first day to its last.
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return QStringList{kCount + quoted(company) + QStringLiteral(" AND M_DAB>=") + sqlDate(first) +
                       QStringLiteral(" AND M_DAB<=") + sqlDate(last)} +
           rangeLines(filter);
}

QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter) {
    return QStringList{kCount + quoted(company) + QStringLiteral(" AND M_DAB=") + sqlDate(day)} + rangeLines(filter);
}

QStringList titleLines(const PeriodShown& period, const Filter& filter) {
    return periodTitles(QStringLiteral("SERVIÇOS EXECUTADOS"), period) +
           filter.vehicles.titleLine(QStringLiteral("Do Veículo "), QStringLiteral(" ao ")) +
           filter.services.titleLine(QStringLiteral("Do Serviço "), QStringLiteral(" ao "));
}

QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter) {
    return QStringList{QStringLiteral("Select * FROM MANMOVIM,MANSEXEC NOHOLDLOCK WHERE M_EMP=") + quoted(company) +
                       QStringLiteral(" AND M_DAB=") + sqlDate(day)} +
           rangeLines(filter);
}

// The vehicle inputs are built before the body runs, so the `carriesRanges` call below comes after
// their own set-up and covers them too.
Fields::Fields(TChartWindow* window, const QString& vehicleKey1, const QString& vehicleKey2, const QString& serviceKey1,
               const QString& serviceKey2)
    : m_vehicles(window, vehicleKey1, vehicleKey2) {
    m_S1 = window->addPlainField(QStringLiteral("S1"), QStringLiteral("Serviço Inicial:"), 3, 2, 2);
    m_S2 = window->addPlainField(QStringLiteral("S2"), QStringLiteral("Serviço Final:"), 3, 2, 3);
    const QString hint = QStringLiteral("Consulta Serviços e agregados");
    // Each lookup button is tied to the field it fills, so the fields have to exist first.
    window->addLookupButton<TT_con_servico>(m_S1, QStringLiteral("SpeedButton2"), hint, serviceKey1);
    window->addLookupButton<TT_con_servico>(m_S2, QStringLiteral("SpeedButton3"), hint, serviceKey2);
    // both ranges carry over, in place of the vehicle range alone
    window->carriesRanges(
        [this] {
            // Both lambdas keep `this`, so the object must stay alive and in place while the
            // window can call them. The four values go by position, vehicles then services, and
            // must match what the second lambda unpacks.
            const Filter filter = value();
            return CarriedRanges{filter.vehicles.first, filter.vehicles.last, filter.services.first,
                                 filter.services.last};
        },
        [this](const CarriedRanges& ranges) {
            m_vehicles.setValue(ranges.first1, ranges.first2);
            m_S1->setText(ranges.second1);
            m_S2->setText(ranges.second2);
        });
}

// Reads the inputs afresh on each call and passes the texts on as typed, empty ones included; an
// empty text stands for an end not given.
Filter Fields::value() const {
    return {m_vehicles.value(), {m_S1->text(), m_S2->text()}};
}

} // namespace ServExecutados
