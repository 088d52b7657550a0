#include "u_For_c_KmPorLt.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/entry_field.h"
#include "indicators/fleet/u_Fro_g_KmPorLt.h"

using Generic::quoted;

namespace {
QList<GridColumn> supplyColumns() {
    // only the vehicle column lists (in the statement's own order); the others ignore title clicks
    GridColumn vehicle{QStringLiteral("A_CAR"), QStringLiteral("CARRO"), 101, Qt::AlignHCenter,
                       QStringLiteral(" ORDER BY A_EMP,A_DAT,A_CAR")};
    GridColumn km{QStringLiteral("KM"), QStringLiteral("KM"), 110, Qt::AlignRight};
    km.displayFormat = QStringLiteral("#,##0.0");
    GridColumn diesel{QStringLiteral("ODI"), QStringLiteral("DIESEL"), 107, Qt::AlignRight};
    diesel.displayFormat = QStringLiteral("#,##0.0");
    GridColumn ratio{{}, QStringLiteral("KM/LITRO"), 103, Qt::AlignRight};
    ratio.compute = [](const QSqlRecord& row) {
        const double kmRun = Field(row.value(3), false).AsFloat(), litres = Field(row.value(4), false).AsFloat();
        return kmRun > 0 && litres > 0 ? Generic::FormatMoneyPadded(kmRun / litres, 0) : QString();
    };
    return {vehicle, km, diesel, ratio};
}

QString supplyDay() {
    return TFro_g_KmPorLt::instance()->findChild<TDataEdit*>(QStringLiteral("d1"))->Text();
}
} // namespace

TFor_c_KmPorLt::TFor_c_KmPorLt(QWidget* owner) : TDetailWindow(owner, supplyColumns()) {
    setObjectName(QStringLiteral("For_c_KmPorLt"));
    setWindowTitle(QStringLiteral("Consulta de Km por Litro"));
}

QString TFor_c_KmPorLt::caption() const {
    return QStringLiteral("Consulta de Km por Litro em ") + supplyDay();
}

QStringList TFor_c_KmPorLt::baseStatement() const {
    const FuelFilter& filter = TFro_g_KmPorLt::instance()->filter();
    QStringList lines{
        QStringLiteral("Select A_EMP,A_DAT,A_CAR,Sum(A_HKM) as KM,Sum(A_ODI) as ODI from MANABAST NOHOLDLOCK"),
        QStringLiteral(" WHERE A_EMP=") + quoted(Generic::companyCode) + QStringLiteral(" AND A_DAT =") +
            Generic::sqlDate(PeriodList::entryDate(supplyDay()))};
    if (!filter.vehicle1().isEmpty())
        lines << QStringLiteral(" AND A_CAR>=") + quoted(filter.vehicle1());
    if (!filter.vehicle2().isEmpty())
        lines << QStringLiteral(" AND A_CAR<=") + quoted(filter.vehicle2());
    lines << QStringLiteral(" GROUP BY A_EMP,A_DAT,A_CAR");
    return lines;
}
