/*
 * Lists the trip sheets billed on the day chosen in the daily chart, with three computed amounts
 * beside each. The computed columns share one callback, which picks its amount by column index
 * from a record kept per sheet number. The first cell of a sheet reads the record through the
 * member query, and later cells reuse it. Day and line range come from the chart's instance, which
 * must exist meanwhile.
 */
#include "u_Rec_c_VtReceita.h"

#include "core/Generic.h"
#include "core/db/connection.h"
#include "core/fixed_point.h"
#include "core/formats.h"
#include "framework/session.h"
#include "indicators/revenue/u_Rec_g_VtReceita.h"

using namespace gi;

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
        computed.total = i < 2; // a sum of the sheets' shares means nothing
        // Captures by value because the callback outlives this function and its loop index. With
        // revenue 2000000 and vouchers 500000, the share 250000 shows as 25 percent.
        computed.compute = [value, i](const QSqlRecord& row) {
            return formatNumber(FixedPoint::toDouble(value(row, i)), QStringLiteral("#,##0.00"));
        };
        columns << computed;
    }
    return columns;
}
} // namespace

// The callback handed to the base uses members constructed after it, so it must not run before
// this constructor has finished.
TRec_c_VtReceita::TRec_c_VtReceita(QWidget* owner)
    : TDetailWindow(owner, sheetColumns([this](const QSqlRecord& row, int which) {
                        const VtReceita::SheetValues& values = sheetValues(row);
                        return which == 0 ? values.revenue : which == 1 ? values.vouchers : values.share;
                    })) {
    setObjectName(QStringLiteral("Rec_c_VtReceita"));
    setWindowTitle(QStringLiteral("Consulta Percentual de Vale Transportes sobre Receita"));
    m_query2.setConnection(&Session::current()->db());
}

QString TRec_c_VtReceita::caption() const {
    return QStringLiteral("Consulta Percentual de Vale Transportes sobre Receita em ") +
           TRec_g_VtReceita::instance()->chosenDay();
}

QStringList TRec_c_VtReceita::baseStatement() const {
    const TRec_g_VtReceita* chart = TRec_g_VtReceita::instance();
    return VtReceita::detailStatement(Generic::companyCode, chart->chosenDate(), chart->filter());
}

// The key is the sheet number alone, so the chart's chosen day must not change during this
// window's life. Use the returned reference at once: a later insert can move the stored values.
const VtReceita::SheetValues& TRec_c_VtReceita::sheetValues(const QSqlRecord& row) {
    const qint64 sheet = Field(row.value(QStringLiteral("R_NUM")), false).AsInteger();
    auto found = m_sheets.find(sheet);
    if (found == m_sheets.end())
        found = m_sheets.insert(sheet, VtReceita::sheetValues(m_query2, Generic::companyCode,
                                                              TRec_g_VtReceita::instance()->chosenDate(), sheet));
    return *found;
}
