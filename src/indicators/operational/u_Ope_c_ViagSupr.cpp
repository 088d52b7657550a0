/*
 * Sets up the listing of suppressed trips by handing the base class the chart window to read from,
 * the window texts and the columns. The base keeps that chart pointer and asks it for the
 * statement whenever the listing runs.
 */
#include "u_Ope_c_ViagSupr.h"

#include "indicators/operational/u_Ope_g_ViagSupr.h"

// Orders other than the date's own end in S_DAT, so rows with the same vehicle, line or reason
// follow by date.
TOpe_c_ViagSupr::TOpe_c_ViagSupr(QWidget* owner)
    : TRecordsDetailWindow(
          owner, TOpe_g_ViagSupr::instance(),
          {.name = QStringLiteral("Ope_c_ViagSupr"),
           .title = QStringLiteral("Consulta das Viagens Suprimidas"),
           .captionText = QStringLiteral("Consulta Viagens Suprimidas de "),
           .columns = {
               recordsColumn("S_DAT", QStringLiteral("DATA"), 78, " ORDER BY S_EMP,S_DAT"),
               recordsColumn("S_CAR", QStringLiteral("VEÍCULO"), 66, " ORDER BY S_EMP,S_CAR,S_DAT"),
               recordsColumn("S_LIN", QStringLiteral("LINHA"), 48, " ORDER BY S_EMP,S_LIN,S_DAT"),
               recordsColumn("S_MOT", QStringLiteral("MOTORISTA"), 70, " ORDER BY S_EMP,S_MOT,S_DAT"),
               recordsColumn("S_COD", QStringLiteral("CÓD"), 40, " ORDER BY S_EMP,S_COD,S_DAT"),
               recordsColumn("P_DE", QStringLiteral("MOTIVO"), 220, " ORDER BY S_EMP,P_DE,S_DAT", Qt::AlignLeft),
               ofNumbers(recordsColumn("S_SUP", QStringLiteral("QTD"), 40, " ORDER BY S_EMP,S_SUP,S_DAT"))}}) {}
