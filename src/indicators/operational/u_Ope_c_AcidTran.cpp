/*
 * Describes the accident grid and its captions, and leaves the window's behaviour to
 * TRecordsDetailWindow.
 */
#include "u_Ope_c_AcidTran.h"

#include "indicators/operational/u_Ope_g_AcidTran.h"

// The chart instance is fetched once, during construction, and handed to the base. Orders other
// than that of the date column end in A_DAT, so rows with equal values come in date order.
TOpe_c_AcidTran::TOpe_c_AcidTran(QWidget* owner)
    : TRecordsDetailWindow(
          owner, TOpe_g_AcidTran::instance(),
          {.name = QStringLiteral("Ope_c_AcidTran"),
           .title = QStringLiteral("Consulta Acidentes de Trânsito"),
           .captionText = QStringLiteral("Consulta Acidentes de Trânsito de "),
           .columns = {
               recordsColumn("A_DAT", QStringLiteral("DATA"), 78, " ORDER BY A_EMP,A_DAT"),
               recordsColumn("A_HOR", QStringLiteral("HORA"), 50, " ORDER BY A_EMP,A_HOR,A_DAT"),
               recordsColumn("A_CAR", QStringLiteral("VEÍCULO"), 66, " ORDER BY A_EMP,A_CAR,A_DAT"),
               recordsColumn("A_LOC", QStringLiteral("LOCAL"), 220, " ORDER BY A_EMP,A_LOC,A_DAT", Qt::AlignLeft),
               recordsColumn("A_MOT", QStringLiteral("MOTORISTA"), 70, " ORDER BY A_EMP,A_MOT,A_DAT"),
               recordsColumn("A_COB", QStringLiteral("COBRADOR"), 70, " ORDER BY A_EMP,A_COB,A_DAT")}}) {}
