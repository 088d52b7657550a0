/*
 * Adds two account fields to a payments window and turns their contents into conditions for sums
 * over CPGCAIXA. The sums read the fields anew on each call, so an edit counts from the next query
 * on. A statement is a first line with the WHERE clause followed by lines that each start with
 * AND, which lets the range lines be left out freely. The caller's query is only borrowed: its SQL
 * is replaced and it is closed again after the read.
 */
#include "account_filter.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/chart_window.h"
#include "framework/con_despesa.h"
#include "framework/entry_field.h"
#include "framework/field_exit.h"
#include "framework/guard.h"
#include "framework/messages.h"

using Generic::quoted;
using Generic::sqlDate;

namespace {
// Only expense accounts count, without the two technical accounts.
QStringList expenseAccounts() {
    return {QStringLiteral(" AND M_CON > ") + quoted(QStringLiteral("5000")),
            QStringLiteral(" AND M_CON <> ") + quoted(QStringLiteral("999T")),
            QStringLiteral(" AND M_CON <> ") + quoted(QStringLiteral("000T"))};
}

double sumOf(Query& query, const QStringList& lines) {
    query.Close();
    query.SQL().Clear();
    for (const QString& line : lines)
        query.SQL().Add(line);
    query.Open();
    // A SUM without GROUP BY returns one row even when no payment matches, so the field can be
    // read without testing for the end.
    const double sum = query.Fields(0).AsFloat();
    query.Close();
    return sum;
}
} // namespace

AccountFilter::AccountFilter(TChartWindow* window, const QString& key1, const QString& key2) {
    m_L1 = window->addCodeField(QStringLiteral("L1"), QStringLiteral("Conta Inicial:"), 4, 2, 0);
    m_L2 = window->addCodeField(QStringLiteral("L2"), QStringLiteral("Conta Final:"), 4, 2, 1);
    const QString hint = QStringLiteral("Consulta Contas");
    window->addLookupButton<TT_con_despesa>(m_L1, QStringLiteral("SpeedButton2"), hint, key1);
    window->addLookupButton<TT_con_despesa>(m_L2, QStringLiteral("SpeedButton3"), hint, key2);
    // The handlers hold the address of this object, so it must stay in place while the window can
    // report that a field was left.
    for (TTextEdit* field : {m_L1, m_L2})
        QObject::connect(field, &EntryField::exited, window, [this, field] { runGuarded([&] { L1Exit(field); }); });
}

void AccountFilter::L1Exit(TTextEdit* field) {
    // Codes are compared as text, character by character: "4999" is refused, but "600" passes
    // because "6" sorts after "5". An empty field passes as an open bound.
    if (!field->text().isEmpty() && field->text() < u"5000") {
        Messages::show(QStringLiteral("Conta deverá ser superior a 5000"));
        field->clear();
        FieldExit::rejected(field);
    }
}

QString AccountFilter::account1() const {
    return m_L1->text();
}
QString AccountFilter::account2() const {
    return m_L2->text();
}

double AccountFilter::monthPayments(Query& query, const QDate& first, const QDate& last) const {
    QStringList lines{QStringLiteral("Select SUM(M_VAL) FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= ") +
                      quoted(Generic::companyCode) + QStringLiteral(" AND M_DAT>=") + sqlDate(first) +
                      QStringLiteral(" AND M_DAT<=") + sqlDate(last)};
    // With "5100" and an empty second field no range line is added, and the month covers all the
    // expense accounts; dayConditions would start at "5100".
    if (!account1().trimmed().isEmpty() && !account2().trimmed().isEmpty())
        lines << QStringLiteral(" AND M_CON >= ") + quoted(account1()) + QStringLiteral(" AND M_CON <= ") +
                     quoted(account2());
    return sumOf(query, lines + expenseAccounts());
}

QStringList AccountFilter::dayConditions() const {
    QStringList lines;
    if (!account1().trimmed().isEmpty())
        lines << QStringLiteral(" AND M_CON >= ") + quoted(account1());
    if (!account2().trimmed().isEmpty())
        lines << QStringLiteral(" AND M_CON <= ") + quoted(account2());
    return lines + expenseAccounts();
}

double AccountFilter::dayPayments(Query& query, const QDate& day) const {
    return sumOf(query, QStringList{QStringLiteral("Select SUM(M_VAL) FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= ") +
                                    quoted(Generic::companyCode) + QStringLiteral(" AND M_DAT = ") + sqlDate(day)} +
                            dayConditions());
}

QStringList AccountFilter::rangeTitles() const {
    if (account1().isEmpty())
        return {};
    return {QStringLiteral("Da Conta ") + account1() + QStringLiteral(" a ") + account2()};
}
