/*
 * Supplies the yearly result figures and the query for the entries behind them, both driven by one
 * "mm/yyyy" text that is cut by position. The chart value is the accumulated balance from
 * AccountClasses, while the detail query covers the single month.
 */
#include "result_periodo.h"

#include "core/Generic.h"
#include "core/fixed_point.h"
#include "indicators/accounting/account_classes.h"

using namespace gi;

using Generic::quoted;

namespace ResultPeriodo {

QStringList titleLines(const QString& month) {
    return {QStringLiteral("RESULTADO CONTÁBIL DO PERÍODO"), QStringLiteral("EXERCÍCIO ") + month};
}

QStringList classStatement(const QString& company, const QString& chartOfAccounts, int accountClass,
                           const QString& month) {
    // "03/2024" gives "2024" here, and value() takes month 3 from its first two characters.
    return AccountClasses::balanceStatement(company, chartOfAccounts, accountClass, month.mid(3, 4));
}

double value(Query& query, const QString& company, const QString& chartOfAccounts, int accountClass,
             const QString& month) {
    const AccountClasses::Balance balance = AccountClasses::read(
        query, classStatement(company, chartOfAccounts, accountClass, month), month.left(2).trimmed().toInt());
    // The sign is kept, so a class with more credits than debits comes out negative.
    return FixedPoint::toDouble(balance.accumulated);
}

QStringList detailStatement(const QString& company, const QString& month, const QString& chartOfAccounts) {
    // Month and year go in unquoted, as numbers, so the text must hold digits in those places.
    return {QStringLiteral(" Select L_DAT,L_CON,C_DE,L_HIS,L_D_C,L_VAL "), QStringLiteral(" FROM CTBLANC2,CTBCONTA"),
            QStringLiteral(" WHERE L_EMP = ") + quoted(company), QStringLiteral(" AND L_mes =") + month.left(2),
            QStringLiteral(" AND L_Ano =") + month.mid(3, 4), QStringLiteral(" AND L_con = C_CO"),
            // an account code exists once per chart of accounts: only the company's chart
            QStringLiteral(" AND C_PC=") + quoted(chartOfAccounts), QStringLiteral(" ORDER BY L_DAT,L_CON,L_D_C")};
}

} // namespace ResultPeriodo
