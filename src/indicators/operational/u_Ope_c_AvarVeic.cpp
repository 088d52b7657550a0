#include "u_Ope_c_AvarVeic.h"

#include "indicators/operational/u_Ope_g_AvarVeic.h"

// The description has no order of its own: a click on its title changes nothing.
TOpe_c_AvarVeic::TOpe_c_AvarVeic(QWidget* owner)
    : TRecordsDetailWindow(
          owner, TOpe_g_AvarVeic::instance(),
          {.name = QStringLiteral("Ope_c_AvarVeic"),
           .title = QStringLiteral("Consulta Avarias em Veículos"),
           .captionText = QStringLiteral("Consulta Avarias em Veículo de "),
           .columns = {recordsColumn("A_DAT", QStringLiteral("DATA"), 78, " ORDER BY A_EMP,A_DAT"),
                       recordsColumn("A_CAR", QStringLiteral("VEÍCULO"), 66, " ORDER BY A_EMP,A_CAR,A_DAT"),
                       recordsColumn("A_LIN", QStringLiteral("LINHA"), 48, " ORDER BY A_EMP,A_LIN,A_DAT"),
                       recordsColumn("A_MOT", QStringLiteral("MOTORISTA"), 70, " ORDER BY A_EMP,A_MOT,A_DAT"),
                       recordsColumn("A_DES", QStringLiteral("DESCRIÇÃO"), 280, "", Qt::AlignLeft)}}) {}
