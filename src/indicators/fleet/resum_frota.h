#pragma once

#include <QStringList>

// Fleet summary by age: the company's active vehicles counted per year of manufacture or per model year, optionally
// only those of the kinds of service checked.
namespace ResumFrota {

struct Filter {
    // "Por ano de fabricação" (C_CFA); otherwise "Por ano de modelo" (C_CMO).
    bool byYearMade = false;
    // The kinds of service counted: intercity (0), city (1), support (2). None or all three count every kind.
    bool intercity = true;
    bool city = true;
    bool support = false;
};

// The years of the active vehicles from 1980 to 2300, ascending, whatever their kind.
QStringList yearsStatement(const QString& company, const Filter& filter);
// The active vehicles of one year of the kinds checked.
QStringList countStatement(const QString& company, const QString& year, const Filter& filter);
// "RESUMO DA FROTA (IDADE)" and the year column chosen.
QStringList titleLines(const Filter& filter);
// The active vehicles of one year, whatever their kind.
QStringList detailStatement(const QString& company, const QString& year, const Filter& filter);

} // namespace ResumFrota
