#pragma once

#include <QDate>
#include <QStringList>

namespace gi {
class Query;
} // namespace gi

// The average kilometres the tyres of each brand ran before the retreads of a period: the statements of the
// chart (one entry per brand), of its legend and of the list of one brand's retreads.
namespace MediaKmMarca {

// The title lines after the company name, for the period as typed.
QStringList titleLines(const QString& from, const QString& to);

// The brands with retreads from `first` to `last`, in code order.
QStringList brandsStatement(const QString& company, const QDate& first, const QDate& last);
QStringList brands(gi::Query& query, const QString& company, const QDate& first, const QDate& last);

// The summed kilometres and the count of one brand's retreads from `first` to `last`.
QStringList brandStatement(const QString& company, const QDate& first, const QDate& last, const QString& brand);
// Their average; 0 for a brand whose retreads ran no kilometres.
double value(gi::Query& query, const QString& company, const QDate& first, const QDate& last, const QString& brand);

// One brand's retreads from `first` to `last`, joined to their tyres.
QStringList detailStatement(const QString& company, const QDate& first, const QDate& last, const QString& brand);

// The brand's description, read for the legend; empty for a code without a brand, and when the read fails (the
// legend is drawn outside any handler).
QStringList descriptionStatement(const QString& brand);
QString description(gi::Query& query, const QString& brand);

} // namespace MediaKmMarca
