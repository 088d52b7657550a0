/*
 * Lays out the list of one brand's retreads; the MR_ fields and P_MA must all be in the result of
 * the statement that the chart window sets before opening it.
 */
#include "u_Pen_c_MediaKmMarca.h"

TPen_c_MediaKmMarca::TPen_c_MediaKmMarca(QWidget* owner)
    : TTyreDetailWindow(
          owner,
          {column("MR_DAT", "DATA", 77, Qt::AlignHCenter), column("MR_DOC", "DOCUMENTO", 77, Qt::AlignHCenter),
           column("MR_PNE", "PNEU", 80, Qt::AlignHCenter), column("MR_REC", "RECAPADOR", 71, Qt::AlignHCenter),
           column("MR_RO", "RODAGEM", 92, Qt::AlignRight, "#,##0.0"), column("P_MA", "MARCA", 47, Qt::AlignHCenter)},
          QStringLiteral("Consulta das Médias de Km por Marca")) {
    setObjectName(QStringLiteral("Pen_c_MediaKmMarca"));
}
