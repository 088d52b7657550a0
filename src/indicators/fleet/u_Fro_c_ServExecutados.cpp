/*
 * Supplies the columns, title and window style of a listing of executed services, and leaves the
 * statement to the base class.
 */
#include "u_Fro_c_ServExecutados.h"

namespace {
// M_ fields come from the work order and E_ fields from the service joined to it, so an order with
// three services fills three rows with the same O/S number.
QList<GridColumn> serviceColumns() {
    return {GridColumn{QStringLiteral("M_OSE"), QStringLiteral("O/S"), 72, Qt::AlignHCenter},
            GridColumn{QStringLiteral("M_CAR"), QStringLiteral("VEÍCULO"), 71, Qt::AlignHCenter},
            GridColumn{QStringLiteral("M_MOT"), QStringLiteral("MOTORISTA"), 85, Qt::AlignHCenter},
            GridColumn{QStringLiteral("E_SER"), QStringLiteral("SER"), 48, Qt::AlignHCenter},
            GridColumn{QStringLiteral("E_DES"), QStringLiteral("DESCRIÇÃO"), 382, Qt::AlignLeft},
            // the odometer reading at the service
            notTotalled(GridColumn{QStringLiteral("E_HKM"), QStringLiteral("KM"), 95, Qt::AlignRight})};
}
} // namespace

TFro_c_ServExecutados::TFro_c_ServExecutados(QWidget* owner)
    : TPreparedDetailWindow(owner, serviceColumns(), QStringLiteral("Consulta dos Serviços Executados")) {
    setObjectName(QStringLiteral("Fro_c_ServExecutados"));
    // a dialog without a system menu: "&Retorna" closes it
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}
