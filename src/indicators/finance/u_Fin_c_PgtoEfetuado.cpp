#include "u_Fin_c_PgtoEfetuado.h"

#include "core/Generic.h"
#include "framework/entry_field.h"
#include "indicators/finance/u_Fin_g_PgtoEfetuado.h"

namespace {
QList<GridColumn> paymentColumns() {
    const auto c = [](const char* field, const QString& title, int width, Qt::Alignment alignment, const char* order) {
        return GridColumn{QString::fromLatin1(field), title, width, alignment, QString::fromLatin1(order)};
    };
    QList<GridColumn> columns{c("M_BAN", QStringLiteral("BANCO"), 63, Qt::AlignHCenter, " ORDER BY M_EMP,M_BAN"),
                              c("M_CON", QStringLiteral("CONTA"), 63, Qt::AlignHCenter, " ORDER BY M_EMP,M_CON"),
                              c("M_DOC", QStringLiteral("DOCUMENTO"), 96, Qt::AlignHCenter, " ORDER BY M_EMP,M_DOC"),
                              c("M_DES", QStringLiteral("DESCRIÇÃO"), 358, Qt::AlignLeft, " ORDER BY M_EMP,M_DES"),
                              c("M_VAL", QStringLiteral("VALOR"), 100, Qt::AlignRight, " ORDER BY M_EMP,M_VAL")};
    columns.last().displayFormat = QStringLiteral("#,##0.00");
    return columns;
}

QString paymentDay() {
    return TFin_g_PgtoEfetuado::instance()->findChild<TDataEdit*>(QStringLiteral("d1"))->Text();
}
} // namespace

TFin_c_PgtoEfetuado::TFin_c_PgtoEfetuado(QWidget* owner) : TDetailWindow(owner, paymentColumns()) {
    setObjectName(QStringLiteral("Fin_c_PgtoEfetuado"));
    setWindowTitle(QStringLiteral("Consulta de Pagamentos Efetuados"));
    setOpeningSize(718, 564);
}

QString TFin_c_PgtoEfetuado::caption() const {
    return QStringLiteral("Consulta de Pagamentos Efetuados em ") + paymentDay();
}

QStringList TFin_c_PgtoEfetuado::baseStatement() const {
    return QStringList{QStringLiteral("Select * FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= ") +
                       Generic::quoted(Generic::companyCode) + QStringLiteral(" AND M_DAT=") +
                       Generic::sqlDate(PeriodList::entryDate(paymentDay()))} +
           TFin_g_PgtoEfetuado::instance()->filter().dayConditions();
}
