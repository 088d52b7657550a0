#include "u_Rec_c_VtReceita.h"

#include "core/Generic.h"
#include "core/db/connection.h"
#include "core/fixed_point.h"
#include "core/formats.h"
#include "framework/entry_field.h"
#include "framework/session.h"
#include "indicators/revenue/u_Rec_g_VtReceita.h"

using Generic::quoted;

namespace {
// The sheets, then their three values, each read from the row by `value`.
QList<GridColumn> sheetColumns(const std::function<std::int64_t(const QSqlRecord&, int)>& value) {
    const auto c = [](const char* field, const QString& title, int width, const char* order) {
        return GridColumn{QString::fromLatin1(field), title, width, Qt::AlignHCenter, QString::fromLatin1(order)};
    };
    QList<GridColumn> columns{c("R_NUM", QStringLiteral("GUIA"), 70, " ORDER BY R_EMP,R_DAF,R_NUM"),
                              c("R_MOT", QStringLiteral("MOTORISTA"), 90, " ORDER BY R_EMP,R_DAF,R_MOT"),
                              c("R_COB", QStringLiteral("COBRADOR"), 90, " ORDER BY R_EMP,R_DAF,R_COB")};
    const QString titles[3] = {QStringLiteral("RECEITA TOTAL"), QStringLiteral("VT"), QStringLiteral("% VT")};
    for (int i = 0; i < 3; ++i) {
        GridColumn computed{{}, titles[i], 110, Qt::AlignRight};
        computed.compute = [value, i](const QSqlRecord& row) {
            return formatNumber(FixedPoint::toDouble(value(row, i)), QStringLiteral("#,##0.00"));
        };
        columns << computed;
    }
    return columns;
}

QString billedDay() {
    return TRec_g_VtReceita::instance()->findChild<TDataEdit*>(QStringLiteral("d1"))->Text();
}
} // namespace

TRec_c_VtReceita::TRec_c_VtReceita(QWidget* owner)
    : TDetailWindow(owner, sheetColumns([this](const QSqlRecord& row, int which) {
                        const SheetValues& values = sheetValues(row);
                        return which == 0 ? values.revenue : which == 1 ? values.vouchers : values.share;
                    })) {
    setObjectName(QStringLiteral("Rec_c_VtReceita"));
    setWindowTitle(QStringLiteral("Consulta Percentual de Vale Transportes sobre Receita"));
    m_query2.setConnection(&Session::current()->db());
}

QString TRec_c_VtReceita::caption() const {
    return QStringLiteral("Consulta Percentual de Vale Transportes sobre Receita em ") + billedDay();
}

QStringList TRec_c_VtReceita::baseStatement() const {
    const BillingFilter& filter = TRec_g_VtReceita::instance()->filter();
    QStringList lines{
        QStringLiteral("Select DISTINCT R_EMP,R_DAF,R_NUM,R_MOT,R_COB from RECRECEI NOHOLDLOCK WHERE R_EMP=") +
        quoted(Generic::companyCode) + QStringLiteral(" AND R_DAF=") +
        Generic::sqlDate(PeriodList::entryDate(billedDay()))};
    if (!filter.line1().isEmpty())
        lines << QStringLiteral(" AND R_LIN>=") + quoted(filter.line1());
    if (!filter.line2().isEmpty())
        lines << QStringLiteral(" AND R_LIN<=") + quoted(filter.line2());
    return lines;
}

std::int64_t TRec_c_VtReceita::sheetSum(qint64 sheet, int sectionType) {
    m_query2.Close();
    m_query2.SQL().Clear();
    m_query2.SQL().Add(QStringLiteral("Select SUM(R_VLR) FROM RECRECEI,RECSECAO NOHOLDLOCK WHERE R_EMP=") +
                       quoted(Generic::companyCode) + QStringLiteral(" AND R_DAF=") +
                       Generic::sqlDate(PeriodList::entryDate(billedDay())) + QStringLiteral(" AND R_NUM=") +
                       QString::number(sheet) + sectionCondition(sectionType));
    m_query2.Open();
    const std::int64_t sum = FixedPoint::fromDouble(m_query2.Fields(0).AsFloat());
    m_query2.Close();
    return sum;
}

const TRec_c_VtReceita::SheetValues& TRec_c_VtReceita::sheetValues(const QSqlRecord& row) {
    const qint64 sheet = Field(row.value(QStringLiteral("R_NUM")), false).AsInteger();
    auto found = m_sheets.find(sheet);
    if (found == m_sheets.end()) {
        SheetValues values;
        values.revenue = sheetSum(sheet, 0) - sheetSum(sheet, 1);
        values.vouchers = sheetSum(sheet, 2);
        values.share = shareOf(values.vouchers, values.revenue);
        found = m_sheets.insert(sheet, values);
    }
    return *found;
}
