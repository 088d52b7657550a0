/*
 * Lists one day's fuel supplies per vehicle with the kilometres per litre worked out for each row.
 * The day and the filter are read from the daily chart window, which must therefore exist whenever
 * the caption or the statement is asked for.
 */
#include "u_For_c_KmPorLt.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "indicators/fleet/km_por_lt.h"
#include "indicators/fleet/u_Fro_g_KmPorLt.h"

using namespace gi;

namespace {
QList<GridColumn> supplyColumns() {
    // only the vehicle column lists (in the statement's own order); the others ignore title clicks
    GridColumn vehicle{QStringLiteral("A_CAR"), QStringLiteral("CARRO"), 101, Qt::AlignHCenter,
                       QStringLiteral(" ORDER BY A_EMP,A_DAT,A_CAR")};
    GridColumn km{QStringLiteral("KM"), QStringLiteral("KM"), 110, Qt::AlignRight};
    km.displayFormat = QStringLiteral("#,##0.0");
    GridColumn diesel{QStringLiteral("ODI"), QStringLiteral("DIESEL"), 107, Qt::AlignRight};
    diesel.displayFormat = QStringLiteral("#,##0.0");
    // Has no field name because its text is computed, and stays out of the totals because adding
    // up ratios means nothing.
    GridColumn ratio = notTotalled({{}, QStringLiteral("KM/LITRO"), 103, Qt::AlignRight});
    ratio.compute = [](const QSqlRecord& row) {
        // Read by position: the select list of `KmPorLt::detailStatement` must keep kilometres at
        // index 3 and litres at 4. For 300 km and 100 litres the ratio is 3; a zero or negative
        // figure leaves the cell blank and avoids dividing by zero.
        const double kmRun = Field(row.value(3), false).AsFloat(), litres = Field(row.value(4), false).AsFloat();
        return kmRun > 0 && litres > 0 ? Generic::FormatMoneyPadded(kmRun / litres, 0) : QString();
    };
    return {vehicle, km, diesel, ratio};
}
} // namespace

TFor_c_KmPorLt::TFor_c_KmPorLt(QWidget* owner) : TDetailWindow(owner, supplyColumns()) {
    setObjectName(QStringLiteral("For_c_KmPorLt"));
    setWindowTitle(QStringLiteral("Consulta de Km por Litro"));
}

QString TFor_c_KmPorLt::caption() const {
    return QStringLiteral("Consulta de Km por Litro em ") + TFro_g_KmPorLt::instance()->chosenDay();
}

QStringList TFor_c_KmPorLt::baseStatement() const {
    const TFro_g_KmPorLt* daily = TFro_g_KmPorLt::instance();
    return KmPorLt::detailStatement(Generic::companyCode, daily->chosenDate(), daily->filter());
}
