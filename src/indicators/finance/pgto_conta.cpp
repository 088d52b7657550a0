/*
 * Composes the statements and title lines for the money moved per account. Nothing here runs a
 * query or keeps state: the windows pass in company, days and account and open the resulting text
 * themselves.
 */
#include "pgto_conta.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;
using Generic::sqlDate;

namespace PgtoConta {

namespace {
// Accounts up to this code are revenue accounts, those above it expense accounts.
const QString kLastRevenueAccount = QStringLiteral("5000");
} // namespace

// The lines form one statement, so the grouping and ordering must stay last. The chart window
// reads the sum by position as the third column, which fixes the order of the selected fields.
// Being a join, it drops accounts without a matching catalogue row whose C_RE is "0". The two
// comparisons split the accounts without overlap: "5000" itself is revenue, "5001" an expense.
QStringList chartStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter) {
    return {
        QStringLiteral("Select M_EMP,M_CON,SUM(M_VAL) FROM CPGCAIXA,CPGCONTA NOHOLDLOCK WHERE M_EMP= ") +
            quoted(company) + QStringLiteral(" AND M_DAT >= ") + sqlDate(first) + QStringLiteral(" AND M_DAT <= ") +
            sqlDate(last),
        (filter.accounts == Accounts::Revenue ? QStringLiteral(" AND M_CON <= ") : QStringLiteral(" AND M_CON > ")) +
            quoted(kLastRevenueAccount),
        QStringLiteral(" AND C_CO=M_CON AND C_RE=") + quoted(QStringLiteral("0")),
        // an account is kept once per company in the catalogue: only the catalogue's own rows, or every sum
        // would count once for each company that keeps the account
        QStringLiteral(" AND C_EM=") + quoted(kCatalogueCompany), QStringLiteral(" GROUP BY M_EMP,M_CON"),
        QStringLiteral(" ORDER BY M_EMP,M_CON")};
}

QString legendStatement(const QString& account) {
    return QStringLiteral("Select * from CPGCONTA NOHOLDLOCK WHERE C_EM=") + quoted(kCatalogueCompany) +
           QStringLiteral(" AND C_CO=") + quoted(account);
}

QString accountStatement(const QString& account) {
    return QStringLiteral("Select * FROM CPGCONTA NOHOLDLOCK WHERE C_EM= ") + quoted(kCatalogueCompany) +
           QStringLiteral(" AND C_CO=") + quoted(account);
}

// Both end days are included, so equal days list a single day. No revenue or expense condition is
// needed, as the one account already settles that.
QString detailStatement(const QString& company, const QString& account, const QDate& first, const QDate& last) {
    return QStringLiteral("Select * FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= ") + quoted(company) +
           QStringLiteral(" AND M_CON=") + quoted(account) + QStringLiteral(" AND M_DAT>=") + sqlDate(first) +
           QStringLiteral(" AND M_DAT<=") + sqlDate(last);
}

QStringList titleLines(const QString& from, const QString& to, const Filter& filter) {
    const QString kind = filter.accounts == Accounts::Revenue ? QStringLiteral("Receitas no Período de ")
                                                              : QStringLiteral("Despesas no Período de ");
    return {QStringLiteral("MOVIMENTO FINANCEIRO POR CONTA"), kind + from + QStringLiteral(" a ") + to};
}

} // namespace PgtoConta
