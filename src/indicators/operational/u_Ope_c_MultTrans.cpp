/*
 * Describes the grid of traffic fines and hands it, with the chart it belongs to, to
 * TRecordsDetailWindow.
 */
#include "u_Ope_c_MultTrans.h"

#include "indicators/operational/u_Ope_g_MultTrans.h"

// The vehicle column is filled and sorted by M_PLA. Each order starts with M_EMP and includes
// M_DAT, which settles the order of rows with equal values.
TOpe_c_MultTrans::TOpe_c_MultTrans(QWidget* owner)
    : TRecordsDetailWindow(
          owner, TOpe_g_MultTrans::instance(),
          {.name = QStringLiteral("Ope_c_MultTrans"),
           .title = QStringLiteral("Consulta das Multas de Trânsito"),
           .captionText = QStringLiteral("Consulta Multas de Trânsito de "),
           .columns = {recordsColumn("M_DAT", QStringLiteral("DATA"), 78, " ORDER BY M_EMP,M_DAT"),
                       recordsColumn("M_HOR", QStringLiteral("HORA"), 50, " ORDER BY M_EMP,M_HOR,M_DAT"),
                       recordsColumn("M_PLA", QStringLiteral("VEÍCULO"), 76, " ORDER BY M_EMP,M_PLA,M_DAT"),
                       recordsColumn("M_MOT", QStringLiteral("MOTORISTA"), 70, " ORDER BY M_EMP,M_MOT,M_DAT"),
                       recordsColumn("M_DES", QStringLiteral("DESCRIÇÃO"), 260, " ORDER BY M_EMP,M_DES,M_DAT",
                                     Qt::AlignLeft)}}) {}
