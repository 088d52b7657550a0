/*
 * Lists the payments of the day picked in the daily chart. The day and the account filter are read
 * from the current TFin_g_PgtoEfetuado instance, which must therefore exist while the caption and
 * the statement are composed.
 */
#include "u_Fin_c_PgtoEfetuado.h"

#include "core/Generic.h"
#include "indicators/finance/cash_book.h"
#include "indicators/finance/u_Fin_g_PgtoEfetuado.h"

using namespace gi;

// There is no date column, since all rows share the day named in the caption. The account has one,
// because a filter can let through several accounts.
TFin_c_PgtoEfetuado::TFin_c_PgtoEfetuado(QWidget* owner)
    : TDetailWindow(owner, {cashBookColumn(QStringLiteral("M_BAN"), QStringLiteral("BANCO"), 63, Qt::AlignHCenter,
                                           QStringLiteral(" ORDER BY M_EMP,M_BAN")),
                            cashBookColumn(QStringLiteral("M_CON"), QStringLiteral("CONTA"), 63, Qt::AlignHCenter,
                                           QStringLiteral(" ORDER BY M_EMP,M_CON")),
                            cashBookColumn(QStringLiteral("M_DOC"), QStringLiteral("DOCUMENTO"), 96, Qt::AlignHCenter,
                                           QStringLiteral(" ORDER BY M_EMP,M_DOC")),
                            cashBookColumn(QStringLiteral("M_DES"), QStringLiteral("DESCRIÇÃO"), 358, Qt::AlignLeft,
                                           QStringLiteral(" ORDER BY M_EMP,M_DES")),
                            cashBookColumn(QStringLiteral("M_VAL"), QStringLiteral("VALOR"), 100, Qt::AlignRight,
                                           QStringLiteral(" ORDER BY M_EMP,M_VAL"))}) {
    setObjectName(QStringLiteral("Fin_c_PgtoEfetuado"));
    setWindowTitle(QStringLiteral("Consulta de Pagamentos Efetuados"));
    setOpeningSize(718, 564);
}

QString TFin_c_PgtoEfetuado::caption() const {
    return QStringLiteral("Consulta de Pagamentos Efetuados em ") + TFin_g_PgtoEfetuado::instance()->chosenDay();
}

QStringList TFin_c_PgtoEfetuado::baseStatement() const {
    const TFin_g_PgtoEfetuado* chart = TFin_g_PgtoEfetuado::instance();
    // This statement shares its conditions with the day's sum, so with an unchanged filter the
    // rows listed are the ones added up in the chart.
    return PgtoEfetuado::detailStatement(Generic::companyCode, chart->chosenDate(), chart->filter());
}
