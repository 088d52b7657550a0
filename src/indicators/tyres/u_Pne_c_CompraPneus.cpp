/*
 * Lays out the list of the tyres bought in one month from P_ fields, with the purchase date P_DA
 * as third column; the chart window sets no other caption, so the one given here stays.
 */
#include "u_Pne_c_CompraPneus.h"

TPne_c_CompraPneus::TPne_c_CompraPneus(QWidget* owner)
    : TTyreDetailWindow(owner,
                        {column("P_NF", "PNEU", 67, Qt::AlignHCenter), column("P_SE", "SÉRIE", 144, Qt::AlignHCenter),
                         column("P_DA", "COMPRA", 87, Qt::AlignHCenter),
                         column("P_KM", "KM TOTAL", 90, Qt::AlignRight, "#,##0.0"),
                         column("P_RO", "RODAGEM", 90, Qt::AlignRight, "#,##0.0")},
                        QStringLiteral("Consulta de Compras de Pneus")) {
    setObjectName(QStringLiteral("Pne_c_CompraPneus"));
}
