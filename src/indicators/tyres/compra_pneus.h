#pragma once

#include <QDate>
#include <QStringList>

namespace gi {
class Query;
} // namespace gi

// The tyres bought per month, by the purchase dates of the tyre registry: the statements of the chart and of the
// list of one month's purchases.
namespace CompraPneus {

// The title lines after the company name, for the months as typed.
QStringList titleLines(const QString& from, const QString& to);

// The count of the tyres bought from `first` to `last`.
QStringList monthStatement(const QString& company, const QDate& first, const QDate& last);
double value(gi::Query& query, const QString& company, const QDate& first, const QDate& last);

// The tyres bought from `first` to `last`, by tyre.
QStringList detailStatement(const QString& company, const QDate& first, const QDate& last);

} // namespace CompraPneus
