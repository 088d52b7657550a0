#include "u_Ope_c_ViagRealiz.h"

#include "core/Generic.h"
#include "framework/entry_field.h"
#include "indicators/operational/u_Ope_g_ViagRealiz.h"

using Generic::quoted;

namespace {
QList<GridColumn> tripSheetColumns() {
    const auto c = [](const char* field, const QString& title, int width, const char* order) {
        return GridColumn{QString::fromLatin1(field), title, width, Qt::AlignHCenter, QString::fromLatin1(order)};
    };
    return {c("T_TUR", QStringLiteral("TURNO"), 38, " ORDER BY T_EMP,T_DAT,T_TUR"),
            c("T_NUM", QStringLiteral("Nº GUIA"), 68, " ORDER BY T_EMP,T_DAT,T_NUM"),
            c("T_LIN", QStringLiteral("LINHA"), 48, " ORDER BY T_EMP,T_DAT,T_LIN"),
            c("T_CAR", QStringLiteral("VEÍCULO"), 66, " ORDER BY T_EMP,T_DAT,T_CAR"),
            c("T_MOT", QStringLiteral("MOTORISTA"), 70, " ORDER BY T_EMP,T_DAT,T_MOT"),
            c("T_COB", QStringLiteral("COBRADOR"), 76, " ORDER BY T_EMP,T_DAT,T_COB"),
            c("T_PAS", QStringLiteral("PASSAGEIROS"), 93, " ORDER BY T_EMP,T_DAT,T_PAS"),
            c("T_VIA", QStringLiteral("VIAGENS"), 63, " ORDER BY T_EMP,T_DAT,T_VIA")};
}

QString clickedDay() {
    return TOpe_g_ViagRealiz::instance()->findChild<TDataEdit*>(QStringLiteral("d1"))->Text();
}
} // namespace

TOpe_c_ViagRealiz::TOpe_c_ViagRealiz(QWidget* owner) : TDetailWindow(owner, tripSheetColumns(), 2) {
    setObjectName(QStringLiteral("Ope_c_ViagRealiz"));
    setWindowTitle(QStringLiteral("Consulta Viagens Realizadas"));
    setOpeningSize(565, 564);
}

QString TOpe_c_ViagRealiz::caption() const {
    return QStringLiteral("Consulta Viagens Realizadas em ") + clickedDay();
}

QStringList TOpe_c_ViagRealiz::baseStatement() const {
    const TripsFilter& filter = TOpe_g_ViagRealiz::instance()->filter();
    QStringList lines{QStringLiteral("Select * from RECTROCA NOHOLDLOCK WHERE T_EMP=") + quoted(Generic::companyCode) +
                      QStringLiteral(" AND T_DAT=") + Generic::sqlDate(PeriodList::entryDate(clickedDay()))};
    if (!filter.line1().isEmpty())
        lines << QStringLiteral(" AND T_LIN >= ") + quoted(filter.line1());
    if (!filter.line2().isEmpty())
        lines << QStringLiteral(" AND T_LIN <= ") + quoted(filter.line2());
    return lines;
}
