/*
 * Builds the SQL for passenger totals and turns the results into chart values and titles.
 * `FilterFields` owns the handling of the inputs and hands out a `Filter` by value, so the
 * statement builders work without a window. `monthValue` and `dayValue` both go through
 * `passengers`, which runs the main sum and then, when `subtractsControl` allows it, a second sum
 * on the same query that is taken off the first. Month and day share every builder and differ only
 * in the `daily` flag.
 */
#include "pass_transp.h"

#include "core/Generic.h"
#include "core/db/database_error.h"
#include "core/db/passed_over.h"
#include "core/db/query.h"
#include "framework/chart_window.h"
#include "framework/entry_field.h"

#include <QCheckBox>

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace PassTransp {

namespace {

// The date condition on `column` for a month (from its first to its last day) or for a day; the trip sheets of a
// day put blanks around their "=".
QString dateCondition(const QString& column, const QDate& first, const QDate& last, bool daily,
                      const QString& dayEquals = QStringLiteral("=")) {
    // Only `first` counts for a day; `last` is not read. The leading " AND " means that the text
    // must follow an existing WHERE condition.
    if (daily)
        return QStringLiteral(" AND ") + column + dayEquals + sqlDate(first);
    // Both ends are inclusive, so `last` has to be the last day of the month, not the first day of
    // the next one.
    return QStringLiteral(" AND ") + column + QStringLiteral(">=") + sqlDate(first) + QStringLiteral(" AND ") + column +
           QStringLiteral("<=") + sqlDate(last);
}

// Chooses the table by the filter: a section or the paying filter reads RECRECEI, where the
// vehicle bounds of `f` are not used; otherwise RECTROCA is read with line and vehicle bounds. The
// first line holds the company and date conditions, and each later line starts with " AND ", so
// optional conditions can be left out in any combination.
QStringList statement(const QString& company, const QDate& first, const QDate& last, bool daily, const Filter& f) {
    QStringList sql;
    // Trimming serves the test only: a section of blanks counts as none, while a real one is
    // written below exactly as typed.
    const bool section = !f.section.trimmed().isEmpty();
    if (section || f.payingOnly) {
        sql << QStringLiteral("Select SUM(R_QTD) from RECRECEI NOHOLDLOCK WHERE R_EMP= ") + quoted(company) +
                   dateCondition(QStringLiteral("R_DAA"), first, last, daily);
        // Each bound stands alone: with `line1` "010" and `line2` empty, only the ">=" condition
        // is written and the range is open at the top.
        if (!f.line1.isEmpty())
            sql << QStringLiteral(" AND R_LIN >= ") + quoted(f.line1);
        if (!f.line2.isEmpty())
            sql << QStringLiteral(" AND R_LIN <= ") + quoted(f.line2);
        // a section wins over the paying filter
        sql << (section ? QStringLiteral(" AND R_SEC=") + quoted(f.section)
                        : QStringLiteral(" AND R_TIP=0 AND R_VLR > 0"));
        return sql;
    }
    sql << QStringLiteral("Select SUM(T_PAS) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= ") + quoted(company) +
               dateCondition(QStringLiteral("T_DAT"), first, last, daily, QStringLiteral(" = "));
    // Each condition is paired with its bound so that one loop can skip the blank ones. With
    // `line1` "010", `vehicle2` "200" and the others blank, just the T_LIN ">=" and the T_CAR "<="
    // lines are added.
    const std::pair<QString, QString> conditions[] = {{QStringLiteral(" AND T_LIN >= "), f.line1},
                                                      {QStringLiteral(" AND T_LIN <= "), f.line2},
                                                      {QStringLiteral(" AND T_CAR >= "), f.vehicle1},
                                                      {QStringLiteral(" AND T_CAR <= "), f.vehicle2}};
    for (const auto& [condition, value] : conditions)
        if (!value.trimmed().isEmpty())
            sql << condition + quoted(value);
    return sql;
}

// Narrows CONTROLE by company, dates and lines only. Vehicles, section and the paying filter have
// no condition here; `subtractsControl` rules out the vehicle case before this statement is run.
QStringList controlStatement(const QString& company, const QDate& first, const QDate& last, bool daily,
                             const Filter& f) {
    QStringList sql{QStringLiteral("SELECT SUM(C_SEQ) FROM CONTROLE NOHOLDLOCK WHERE C_EMP=") + quoted(company) +
                    dateCondition(QStringLiteral("C_DAT"), first, last, daily)};
    if (!f.line1.isEmpty())
        sql << QStringLiteral(" AND C_LIN>=") + quoted(f.line1);
    if (!f.line2.isEmpty())
        sql << QStringLiteral(" AND C_LIN<=") + quoted(f.line2);
    return sql;
}

// The passengers less the control count.
qint64 passengers(Query& query, const QString& company, const QDate& first, const QDate& last, bool daily,
                  const Filter& f) {
    // The total is taken out as a number before the same query is used again for the control
    // count. A database error in this main statement is not caught here and reaches the caller,
    // unlike one in the control statement.
    const qint64 total = query.FirstField(statement(company, first, last, daily, f)).AsInteger();
    if (!subtractsControl(company, f))
        return total;
    // With a total of 1200 and a control count of 50 the result is 1150; if the control table
    // cannot be read, `controlCount` gives 0 and the result stays 1200.
    return total - controlCount(query, controlStatement(company, first, last, daily, f));
}

QString periodTitle(const PeriodShown& period) {
    return QStringLiteral("PASSAGEIROS TRANSPORTADOS NO PERÍODO DE ") + period.from + QStringLiteral(" a ") + period.to;
}

} // namespace

QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return statement(company, first, last, false, filter);
}

// The day is passed as both ends, but with `daily` set only the first is written, as a single "="
// condition.
QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter) {
    return statement(company, day, day, true, filter);
}

// Either vehicle bound is enough to switch the deduction off, because the control statement cannot
// be limited to vehicles. The company must match "001" exactly, zeros included.
bool subtractsControl(const QString& company, const Filter& filter) {
    return filter.vehicle1.trimmed().isEmpty() && filter.vehicle2.trimmed().isEmpty() && company == u"001";
}

QStringList monthControlStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return controlStatement(company, first, last, false, filter);
}

QStringList dayControlStatement(const QString& company, const QDate& day, const Filter& filter) {
    return controlStatement(company, day, day, true, filter);
}

// Only `DatabaseError` is turned into 0; other exceptions pass through.
qint64 controlCount(Query& query, const QStringList& statement) {
    try {
        return query.FirstField(statement).AsInteger();
    } catch (const DatabaseError& e) {
        // the totals are built without the control count; the build says so once it ends
        PassedOver::note(QStringLiteral("a dedução do controle de passageiros (CONTROLE)"), e.message());
        // The query belongs to the caller and outlives this call, so it is closed after the
        // failure too.
        query.Close();
        return 0;
    }
}

QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter) {
    return TripSheets::ofDay(company, day, filter.line1, filter.line2, filter.vehicle1, filter.vehicle2);
}

// The first bound alone decides whether a range gets a line: `line1` "010" with an empty `line2`
// gives "Da linha 010 a " with nothing after it.
QStringList rangeTitles(const Filter& filter) {
    QStringList lines;
    if (!filter.line1.trimmed().isEmpty())
        lines << QStringLiteral("Da linha ") + filter.line1 + QStringLiteral(" a ") + filter.line2;
    if (!filter.vehicle1.trimmed().isEmpty())
        lines << QStringLiteral("Do Veículo ") + filter.vehicle1 + QStringLiteral(" ao ") + filter.vehicle2;
    return lines;
}

FilterFields::FilterFields(TChartWindow* window, const QString& line1Key, const QString& line2Key,
                           const QString& vehicle1Key, const QString& vehicle2Key) {
    m_lines = TripSheets::addLineRange(window, QStringLiteral("L1"), QStringLiteral("L2"), 2, 0, line1Key, line2Key);
    m_sec = window->addCodeField(QStringLiteral("sec"), QStringLiteral("Seção:"), 2, 2, 2);
    m_vehicles = TripSheets::addVehicleRange(window, 3, 0, vehicle1Key, vehicle2Key);
    m_pagantes = window->addCheckBox(QStringLiteral("pagantes"), QStringLiteral("Somente Pagantes"), 3, 2);
    // Either input can switch the vehicle range off, so both lead to the same check. The handlers
    // capture `this` with the window as context: they end with the window, and this object must
    // live as long as they can fire.
    QObject::connect(m_sec, &TEntryField::exited, window, [this] { secExit(); });
    QObject::connect(m_pagantes, &QCheckBox::clicked, window, [this] { secExit(); });
    window->carriesRanges(m_lines.first, m_lines.last);
}

// Works in both directions and leaves the text alone, so vehicles typed earlier filter again once
// the section is emptied and the box unchecked. The enabled state set here is what `value` reads.
void FilterFields::secExit() {
    const bool vehicles = m_sec->text().trimmed().isEmpty() && !m_pagantes->isChecked();
    for (QLineEdit* field : {m_vehicles.first, m_vehicles.last}) {
        field->setEnabled(vehicles);
        field->setStyleSheet(vehicles ? QString() : QStringLiteral("QLineEdit { background: palette(button); }"));
    }
}

Filter FilterFields::value() const {
    // a disabled vehicle field keeps its text but does not filter
    const auto vehicle = [](const QLineEdit* field) { return field->isEnabled() ? field->text() : QString(); };
    // A snapshot: later edits in the window do not change it. Texts are passed on untrimmed, and
    // the initializers must keep the order in which `Filter` declares its members.
    return Filter{.line1 = m_lines.first->text(),
                  .line2 = m_lines.last->text(),
                  .vehicle1 = vehicle(m_vehicles.first),
                  .vehicle2 = vehicle(m_vehicles.last),
                  .section = m_sec->text(),
                  .payingOnly = m_pagantes->isChecked()};
}

QStringList monthTitles(const PeriodShown& period, const Filter& filter) {
    QString title = periodTitle(period);
    if (filter.payingOnly)
        title += QStringLiteral(" (somente pagantes)");
    return QStringList{title} + rangeTitles(filter);
}

// The count is an integer up to this point; a double holds it exactly up to 2^53.
double monthValue(Query& query, const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return static_cast<double>(passengers(query, company, first, last, false, filter));
}

QStringList dayTitles(const PeriodShown& period, const Filter& filter) {
    return QStringList{periodTitle(period),
                       QStringLiteral("Dia da Semana ( ") + period.weekday + QStringLiteral(" )")} +
           rangeTitles(filter);
}

// `last` is unused but stays in the signature, because `dayValue` fills the same place in
// `IndicatorDeclaration` as `monthValue`.
double dayValue(Query& query, const QString& company, const QDate& first, const QDate& /*last*/, const Filter& filter) {
    return static_cast<double>(passengers(query, company, first, first, true, filter));
}

} // namespace PassTransp
