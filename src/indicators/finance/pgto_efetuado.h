#pragma once

#include "framework/indicator_window.h"

#include <QDate>
#include <QStringList>

namespace gi {
class Query;
} // namespace gi
class TChartWindow;
class TTextEdit;

// Payments made: the payments of the cash book out of the expense accounts, per month, per day and one by one.
namespace PgtoEfetuado {

// The expense accounts the payments are filtered by, as the user typed them; an empty bound filters nothing.
struct Filter {
    QString account1, account2;
};

// Payments of a month: the account range counts only when both ends are given.
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter);
// Payments of one day: each end of the range counts on its own.
QStringList dayStatement(const QString& company, const QDate& day, const Filter& filter);
// The payments of one day, before their order clause: the same conditions as the day's sum.
QStringList detailStatement(const QString& company, const QDate& day, const Filter& filter);
// Runs a statement of payments and reads their sum (0 for none).
double sumOf(gi::Query& query, const QStringList& statement);

// "Da Conta …" when a first account is given.
QStringList rangeTitles(const Filter& filter);

// The fields `L1` and `L2` of the payments charts, each with its account lookup; only expense accounts, from "5000"
// up, are taken. The range goes with a month from the monthly window into its daily window.
class AccountRangeFields {
public:
    // `key1` and `key2`: request keys of the account lookups beside `L1` and `L2`.
    AccountRangeFields(TChartWindow* window, const QString& key1, const QString& key2);
    // The window keeps the address of these fields in its handlers.
    AccountRangeFields(const AccountRangeFields&) = delete;
    AccountRangeFields& operator=(const AccountRangeFields&) = delete;

    Filter value() const;

private:
    // The account check when `L1` or `L2` is left.
    void L1Exit(TTextEdit* field);

    TTextEdit* m_L1;
    TTextEdit* m_L2;
};

// The payments of a month under "PAGAMENTOS EFETUADOS NO PERÍODO DE …" and the account range.
QStringList monthTitles(const PeriodShown& period, const Filter& filter);
double monthValue(gi::Query& query, const QString& company, const QDate& first, const QDate& last,
                  const Filter& filter);

// The payments of a day (`first`), under the same title lines as a month's.
double dayValue(gi::Query& query, const QString& company, const QDate& first, const QDate& last, const Filter& filter);

// The declarations of the monthly and daily windows.
using Month = IndicatorDeclaration<AccountRangeFields, monthTitles, monthValue>;
using Day = IndicatorDeclaration<AccountRangeFields, monthTitles, dayValue>;

} // namespace PgtoEfetuado
