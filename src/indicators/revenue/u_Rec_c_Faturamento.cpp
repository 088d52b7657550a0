/*
 * Lists the trip sheets of one billed day and works out each row's revenue with a further read.
 * The base window gets the columns and a statement whose day and line range come from the instance
 * of the daily chart, so that chart must exist while the list is in use. The revenue column names
 * no field: its callback runs on the member query, which needs its connection set first.
 */
#include "u_Rec_c_Faturamento.h"

#include "core/Generic.h"
#include "core/db/connection.h"
#include "core/fixed_point.h"
#include "core/formats.h"
#include "framework/session.h"
#include "indicators/revenue/faturamento.h"
#include "indicators/revenue/u_Rec_g_Faturamento.h"

using namespace gi;

namespace {
// The trip sheets, then their revenue, worked out by `revenue` from the row.
QList<GridColumn> sheetColumns(std::function<QString(const QSqlRecord&)> revenue) {
    const auto c = [](const char* field, const QString& title, int width, const char* order) {
        return GridColumn{QString::fromLatin1(field), title, width, Qt::AlignHCenter, QString::fromLatin1(order)};
    };
    GridColumn receita = ofNumbers({{}, QStringLiteral("RECEITA"), 110, Qt::AlignHCenter});
    receita.compute = std::move(revenue);
    // Every order clause ends in the sheet number, so rows equal in the chosen column follow by
    // number. TURNO shows T_TUF but sorts by T_TUR.
    return {c("T_NUM", QStringLiteral("Nº GUIA"), 68, " ORDER BY T_EMP,T_NUM"),
            c("T_TUF", QStringLiteral("TURNO"), 58, " ORDER BY T_EMP,T_TUR,T_NUM"),
            c("T_LIN", QStringLiteral("LINHA"), 58, " ORDER BY T_EMP,T_LIN,T_NUM"),
            c("T_CAR", QStringLiteral("VEÍCULO"), 70, " ORDER BY T_EMP,T_CAR,T_NUM"),
            c("T_MOT", QStringLiteral("MOTORISTA"), 80, " ORDER BY T_EMP,T_MOT,T_NUM"),
            c("T_COB", QStringLiteral("COBRADOR"), 80, " ORDER BY T_EMP,T_COB,T_NUM"),
            receita};
}
} // namespace

TRec_c_Faturamento::TRec_c_Faturamento(QWidget* owner)
    : TDetailWindow(owner, sheetColumns([this](const QSqlRecord& row) { return sheetRevenue(row); })) {
    setObjectName(QStringLiteral("Rec_c_Faturamento"));
    setWindowTitle(QStringLiteral("Consulta do Faturamento"));
    m_query2.setConnection(&Session::current()->db());
}

QString TRec_c_Faturamento::caption() const {
    return QStringLiteral("Consulta Faturamento em ") + TRec_g_Faturamento::instance()->chosenDay();
}

QStringList TRec_c_Faturamento::baseStatement() const {
    const TRec_g_Faturamento* chart = TRec_g_Faturamento::instance();
    return Faturamento::detailStatement(Generic::companyCode, chart->chosenDate(), chart->filter());
}

QString TRec_c_Faturamento::sheetRevenue(const QSqlRecord& row) {
    // The day is taken from the row, not from the chart, because the sheet's entries are looked up
    // by its own day.
    const QDate sheetDay = Field(row.value(QStringLiteral("T_DAT")), true).asDate();
    const qint64 sheet = Field(row.value(QStringLiteral("T_NUM")), false).AsInteger();
    const std::int64_t revenue = Faturamento::sheetRevenue(m_query2, Generic::companyCode, sheetDay, sheet);
    // The sum is in units of 1/10000, so 1234500 is formatted from 123.45.
    return formatNumber(FixedPoint::toDouble(revenue), QStringLiteral("#,##0.00"));
}
