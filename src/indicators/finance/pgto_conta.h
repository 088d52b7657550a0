#pragma once

#include <QDate>
#include <QStringList>

// Payments by account: the money moved in each revenue or expense account of the cash book over a period of days,
// and the movements of one account.
namespace PgtoConta {

// The company whose chart of payment accounts names the accounts of every company.
inline const QString kCatalogueCompany = QStringLiteral("001");

// Which accounts are charted: those up to "5000" (revenue) or those above it (expenses).
enum class Accounts { Revenue, Expenses };
struct Filter {
    Accounts accounts = Accounts::Revenue;
};

// The sum of each charted account over the days, in account order.
QStringList chartStatement(const QString& company, const QDate& first, const QDate& last, const Filter& filter);
// The catalogue row of an account, whose description the legend shows after the code.
QString legendStatement(const QString& account);
// The same row, read for the caption of the account's movements.
QString accountStatement(const QString& account);
// The movements of one account over the days, before their order clause.
QString detailStatement(const QString& company, const QString& account, const QDate& first, const QDate& last);

// The title lines after the company name, with the period as typed.
QStringList titleLines(const QString& from, const QString& to, const Filter& filter);

} // namespace PgtoConta
