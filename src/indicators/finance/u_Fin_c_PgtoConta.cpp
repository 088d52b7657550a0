#include "u_Fin_c_PgtoConta.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/entry_field.h"
#include "indicators/finance/u_Fin_g_PgtoConta.h"

using Generic::quoted;

namespace {
QList<GridColumn> movementColumns() {
    const auto c = [](const char* field, const QString& title, int width, Qt::Alignment alignment, const char* order) {
        return GridColumn{QString::fromLatin1(field), title, width, alignment, QString::fromLatin1(order)};
    };
    QList<GridColumn> columns{c("M_DAT", QStringLiteral("DATA"), 81, Qt::AlignHCenter, " ORDER BY M_EMP,M_DAT"),
                              c("M_BAN", QStringLiteral("BANCO"), 63, Qt::AlignHCenter, " ORDER BY M_EMP,M_BAN"),
                              c("M_DOC", QStringLiteral("DOCUMENTO"), 96, Qt::AlignHCenter, " ORDER BY M_EMP,M_DOC"),
                              c("M_DES", QStringLiteral("DESCRIÇÃO"), 354, Qt::AlignLeft, " ORDER BY M_EMP,M_DES"),
                              c("M_VAL", QStringLiteral("VALOR"), 100, Qt::AlignRight, " ORDER BY M_EMP,M_VAL")};
    columns.last().displayFormat = QStringLiteral("#,##0.00");
    return columns;
}
} // namespace

TFin_c_PgtoConta::TFin_c_PgtoConta(QWidget* owner) : TDetailWindow(owner, movementColumns()) {
    setObjectName(QStringLiteral("Fin_c_PgtoConta"));
    setWindowTitle(QStringLiteral("Movimento Financeiro por Conta"));
    setOpeningSize(733, 564);
}

void TFin_c_PgtoConta::FormActivate() {
    Query accounts;
    accounts.setConnection(&connection());
    accounts.SQL().Add(QStringLiteral("Select * FROM CPGCONTA NOHOLDLOCK WHERE C_EM= ") +
                       quoted(TFin_g_PgtoConta::kCatalogueCompany) + QStringLiteral(" AND C_CO=") +
                       quoted(TFin_g_PgtoConta::instance()->conta()));
    accounts.Open();
    m_description = accounts.FieldByName(QStringLiteral("C_DE")).AsString();
    accounts.Close();
    TDetailWindow::FormActivate();
}

QString TFin_c_PgtoConta::caption() const {
    return QStringLiteral("Movimento Financeiro da Conta ") + TFin_g_PgtoConta::instance()->conta() +
           QStringLiteral("  ") + m_description;
}

QStringList TFin_c_PgtoConta::baseStatement() const {
    const TFin_g_PgtoConta* chart = TFin_g_PgtoConta::instance();
    return {QStringLiteral("Select * FROM CPGCAIXA NOHOLDLOCK WHERE M_EMP= ") + quoted(Generic::companyCode) +
            QStringLiteral(" AND M_CON=") + quoted(chart->conta()) + QStringLiteral(" AND M_DAT>=") +
            Generic::sqlDate(PeriodList::entryDate(chart->Per1()->Text())) + QStringLiteral(" AND M_DAT<=") +
            Generic::sqlDate(PeriodList::entryDate(chart->Per2()->Text()))};
}
