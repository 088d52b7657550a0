#include "u_Ope_c_PassTransp.h"

#include "core/Generic.h"
#include "framework/entry_field.h"
#include "indicators/operational/u_Ope_g_PassTransp.h"

using Generic::quoted;

namespace {
QList<GridColumn> tripSheetColumns() {
    const auto c = [](const char* field, const QString& title, int width, const char* order) {
        return GridColumn{QString::fromLatin1(field), title, width, Qt::AlignHCenter, QString::fromLatin1(order)};
    };
    return {c("T_TUR", QStringLiteral("TUR"), 38, " ORDER BY T_EMP,T_DAT,T_TUR"),
            c("T_NUM", QStringLiteral("Nº GUIA"), 68, " ORDER BY T_EMP,T_DAT,T_NUM"),
            c("T_LIN", QStringLiteral("LINHA"), 48, " ORDER BY T_EMP,T_DAT,T_LIN"),
            c("T_CAR", QStringLiteral("VEÍCULO"), 66, " ORDER BY T_EMP,T_DAT,T_CAR"),
            c("T_MOT", QStringLiteral("MOTORISTA"), 78, " ORDER BY T_EMP,T_DAT,T_MOT"),
            c("T_COB", QStringLiteral("COBRADOR"), 76, " ORDER BY T_EMP,T_DAT,T_COB"),
            c("T_PAS", QStringLiteral("PASSAGEIROS"), 93, " ORDER BY T_EMP,T_DAT,T_PAS"),
            c("T_VIA", QStringLiteral("VIAGENS"), 63, " ORDER BY T_EMP,T_DAT,T_VIA")};
}
} // namespace

TOpe_c_PassTransp::TOpe_c_PassTransp(QWidget* owner) : TDetailWindow(owner, tripSheetColumns(), 2) {
    setObjectName(QStringLiteral("Ope_c_PassTransp"));
    setOpeningSize(571, 564);
}

QString TOpe_c_PassTransp::caption() const {
    return QStringLiteral("Consulta Passageiros Transportados em ") +
           TOpe_g_PassTransp::instance()->findChild<TDataEdit*>(QStringLiteral("d1"))->Text();
}

QStringList TOpe_c_PassTransp::baseStatement() const {
    const TOpe_g_PassTransp* chart = TOpe_g_PassTransp::instance();
    const QDate day = PeriodList::entryDate(chart->findChild<TDataEdit*>(QStringLiteral("d1"))->Text());
    QStringList lines{QStringLiteral("Select * from RECTROCA NOHOLDLOCK WHERE T_EMP=") + quoted(Generic::companyCode) +
                      QStringLiteral(" AND T_DAT=") + Generic::sqlDate(day)};
    const std::pair<QString, QString> conditions[] = {
        {QStringLiteral(" AND T_LIN >= "), chart->findChild<QLineEdit*>(QStringLiteral("L1"))->text()},
        {QStringLiteral(" AND T_LIN <= "), chart->findChild<QLineEdit*>(QStringLiteral("L2"))->text()},
        {QStringLiteral(" AND T_CAR >= "), chart->filter().vehicle1()},
        {QStringLiteral(" AND T_CAR <= "), chart->filter().vehicle2()}};
    for (const auto& [condition, value] : conditions)
        if (!value.isEmpty())
            lines << condition + quoted(value);
    return lines;
}
