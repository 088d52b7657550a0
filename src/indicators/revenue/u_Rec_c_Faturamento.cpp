#include "u_Rec_c_Faturamento.h"

#include "core/Generic.h"
#include "core/db/connection.h"
#include "core/fixed_point.h"
#include "core/formats.h"
#include "framework/entry_field.h"
#include "framework/session.h"
#include "indicators/revenue/u_Rec_g_Faturamento.h"

using Generic::quoted;

namespace {
// The trip sheets, then their revenue, worked out by `revenue` from the row.
QList<GridColumn> sheetColumns(std::function<QString(const QSqlRecord&)> revenue) {
    const auto c = [](const char* field, const QString& title, int width, const char* order) {
        return GridColumn{QString::fromLatin1(field), title, width, Qt::AlignHCenter, QString::fromLatin1(order)};
    };
    GridColumn receita{{}, QStringLiteral("RECEITA"), 110, Qt::AlignHCenter};
    receita.compute = std::move(revenue);
    return {c("T_NUM", QStringLiteral("Nº GUIA"), 68, " ORDER BY T_EMP,T_NUM"),
            c("T_TUF", QStringLiteral("TURNO"), 58, " ORDER BY T_EMP,T_TUR,T_NUM"),
            c("T_LIN", QStringLiteral("LINHA"), 58, " ORDER BY T_EMP,T_LIN,T_NUM"),
            c("T_CAR", QStringLiteral("VEÍCULO"), 70, " ORDER BY T_EMP,T_CAR,T_NUM"),
            c("T_MOT", QStringLiteral("MOTORISTA"), 80, " ORDER BY T_EMP,T_MOT,T_NUM"),
            c("T_COB", QStringLiteral("COBRADOR"), 80, " ORDER BY T_EMP,T_COB,T_NUM"),
            receita};
}

QString billedDay() {
    return TRec_g_Faturamento::instance()->findChild<TDataEdit*>(QStringLiteral("dt1"))->Text();
}
} // namespace

TRec_c_Faturamento::TRec_c_Faturamento(QWidget* owner)
    : TDetailWindow(owner, sheetColumns([this](const QSqlRecord& row) { return sheetRevenue(row); })) {
    setObjectName(QStringLiteral("Rec_c_Faturamento"));
    setWindowTitle(QStringLiteral("Consulta do Faturamento"));
    m_query2.setConnection(&Session::current()->db());
}

QString TRec_c_Faturamento::caption() const {
    return QStringLiteral("Consulta Faturamento em ") + billedDay();
}

QStringList TRec_c_Faturamento::baseStatement() const {
    const BillingFilter& filter = TRec_g_Faturamento::instance()->filter();
    QStringList lines{QStringLiteral("Select * FROM RECTROCA NOHOLDLOCK WHERE T_EMP= ") + quoted(Generic::companyCode) +
                      QStringLiteral(" AND T_DAF=") + Generic::sqlDate(PeriodList::entryDate(billedDay()))};
    if (!filter.line1().trimmed().isEmpty())
        lines << QStringLiteral(" AND T_LIN>=") + quoted(filter.line1());
    if (!filter.line2().trimmed().isEmpty())
        lines << QStringLiteral(" AND T_LIN<=") + quoted(filter.line2());
    return lines;
}

QString TRec_c_Faturamento::sheetRevenue(const QSqlRecord& row) {
    const QDate sheetDay = Field(row.value(QStringLiteral("T_DAT")), true).asDate();
    const qint64 sheet = Field(row.value(QStringLiteral("T_NUM")), false).AsInteger();
    m_query2.Close();
    m_query2.SQL().Clear();
    m_query2.SQL().Add(QStringLiteral("Select * from RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP=") +
                       quoted(Generic::companyCode) + QStringLiteral(" AND R_DAA=") + Generic::sqlDate(sheetDay) +
                       QStringLiteral(" AND R_NUM=") + QString::number(sheet) + QStringLiteral(" AND R_SEC=S_COD"));
    m_query2.Open();
    std::int64_t revenue = 0;
    for (; !m_query2.Eof(); m_query2.Next()) {
        const qint64 type = m_query2.FieldByName(QStringLiteral("S_TIP")).AsInteger();
        const std::int64_t amount = FixedPoint::fromDouble(m_query2.FieldByName(QStringLiteral("R_VLR")).AsFloat());
        if (type == 0)
            revenue += amount;
        else if (type == 1)
            revenue -= amount;
    }
    m_query2.Close();
    return formatNumber(FixedPoint::toDouble(revenue), QStringLiteral("#,##0.00"));
}
