/*
 * Lays out the list of the tyres in one condition from P_ fields of the registry; the caption
 * given here is the general one, which the chart window replaces with one naming the condition.
 */
#include "u_Pen_c_PosiCadas.h"

TPen_c_PosiCadas::TPen_c_PosiCadas(QWidget* owner)
    : TTyreDetailWindow(owner,
                        {column("P_NF", "PNEU", 63, Qt::AlignHCenter), column("P_MA", "MARCA", 56, Qt::AlignHCenter),
                         column("P_TI", "TIPO", 38, Qt::AlignHCenter),
                         column("P_KM", "KM", 90, Qt::AlignRight, "#,##0.0"),
                         column("P_RO", "RODAGEM", 90, Qt::AlignRight, "#,##0.0"),
                         notTotalled(column("P_KT", "KM DE TROCA", 90, Qt::AlignRight, "#,##0.0"))},
                        QStringLiteral("Consulta Posição do Cadastro de Pneus")) {
    setObjectName(QStringLiteral("Pen_c_PosiCadas"));
}
