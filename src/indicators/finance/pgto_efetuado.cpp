/*
 * Supplies the titles, sums and statements of the payments windows. AccountRangeFields hands out
 * what was typed as a Filter, and the same filter goes into the titles and the conditions. The
 * monthly and daily declarations differ only in their value function, so monthValue and dayValue
 * must keep the same parameters. The statement functions only compose text; sumOf is where a query
 * runs.
 */
#include "pgto_efetuado.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/chart_window.h"
#include "framework/con_despesa.h"
#include "framework/entry_field.h"
#include "framework/field_exit.h"
#include "framework/guard.h"
#include "framework/messages.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace PgtoEfetuado {

namespace {
// Only expense accounts count, without the two technical accounts.
QStringList expenseAccounts() {
    // The bound is strict, so "5000" itself is left out. As text "999T" sorts after "5000" and
    // would pass that bound, hence its exclusion by name.
    return {QStringLiteral(" AND M_CON > ") + quoted(QStringLiteral("5000")),
            QStringLiteral(" AND M_CON <> ") + quoted(QStringLiteral("999T")),
            QStringLiteral(" AND M_CON <> ") + quoted(QStringLiteral("000T"))};
}

// The conditions of one day's payments after the company and the day.
QStringList dayConditions(const Filter& filter) {
    // Used for both the day's sum and its list, so a change here keeps the two in step. With
    // "5100" and an empty second account the only range line is M_CON >= '5100'. A bound of blanks
    // counts as empty.
    QStringList lines;
    if (!filter.account1.trimmed().isEmpty())
        lines << QStringLiteral(" AND M_CON >= ") + quoted(filter.account1);
    if (!filter.account2.trimmed().isEmpty())
        lines << QStringLiteral(" AND M_CON <= ") + quoted(filter.account2);
    return lines + expenseAccounts();
}
} // namespace

QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    QStringList lines{QStringLiteral("Select SUM(M_VAL) FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= ") + quoted(company) +
                      QStringLiteral(" AND M_DAT>=") + sqlDate(first) + QStringLiteral(" AND M_DAT<=") + sqlDate(last)};
    // Half a range is ignored here: "5100" without a final account sums all the expense accounts
    // of the month, whereas a day's statement would begin at "5100".
    if (!filter.account1.trimmed().isEmpty() && !filter.account2.trimmed().isEmpty())
        lines << QStringLiteral(" AND M_CON >= ") + quoted(filter.account1) + QStringLiteral(" AND M_CON <= ") +
                     quoted(filter.account2);
    return lines + expenseAccounts();
}

QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter) {
    return QStringList{QStringLiteral("Select SUM(M_VAL) FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= ") + quoted(company) +
                       QStringLiteral(" AND M_DAT = ") + sqlDate(day)} +
           dayConditions(filter);
}

QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter) {
    return QStringList{QStringLiteral("Select * FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= ") + quoted(company) +
                       QStringLiteral(" AND M_DAT=") + sqlDate(day)} +
           dayConditions(filter);
}

// The sum must be the first column of the statement, as only that field is read.
double sumOf(Query& query, const QStringList& statement) {
    return query.FirstField(statement).AsFloat();
}

QStringList rangeTitles(const Filter& filter) {
    if (filter.account1.isEmpty())
        return {};
    return {QStringLiteral("Da Conta ") + filter.account1 + QStringLiteral(" a ") + filter.account2};
}

QStringList monthTitles(const PeriodShown& period, const Filter& filter) {
    return QStringList{QStringLiteral("PAGAMENTOS EFETUADOS NO PERÍODO DE ") + period.from + QStringLiteral(" a ") +
                       period.to} +
           rangeTitles(filter);
}

double monthValue(Query& query, const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return sumOf(query, monthStatement(company, first, last, filter));
}

// The unused last day is there to match the signature of monthValue; a day is given by `first`
// alone.
double dayValue(Query& query, const QString& company, const QDate& first, const QDate& /*last*/, const Filter& filter) {
    return sumOf(query, dayStatement(company, first, filter));
}

AccountRangeFields::AccountRangeFields(TChartWindow* window, const QString& key1, const QString& key2) {
    m_L1 = window->addCodeField(QStringLiteral("L1"), QStringLiteral("Conta Inicial:"), 4, 2, 0);
    m_L2 = window->addCodeField(QStringLiteral("L2"), QStringLiteral("Conta Final:"), 4, 2, 1);
    const QString hint = QStringLiteral("Consulta Contas");
    window->addLookupButton<TT_con_despesa>(m_L1, QStringLiteral("SpeedButton2"), hint, key1);
    window->addLookupButton<TT_con_despesa>(m_L2, QStringLiteral("SpeedButton3"), hint, key2);
    for (TTextEdit* field : {m_L1, m_L2})
        QObject::connect(field, &TEntryField::exited, window, [this, field] { runGuarded([&] { L1Exit(field); }); });
    // Tells the window which two fields make up the range that travels with a drill-down.
    window->carriesRanges(m_L1, m_L2);
}

void AccountRangeFields::L1Exit(TTextEdit* field) {
    // The comparison is by text, not by number: "4999" is refused and "600" is accepted. Empty is
    // let through because it means no bound, so a field cleared by this check can then be left.
    if (!field->text().isEmpty() && field->text() < u"5000") {
        Messages::show(QStringLiteral("Conta deverá ser superior a 5000"));
        field->clear();
        FieldExit::rejected(field);
    }
}

// Reads the fields at the moment of the call; a filter taken earlier does not follow later typing.
Filter AccountRangeFields::value() const {
    return {m_L1->text(), m_L2->text()};
}

} // namespace PgtoEfetuado
