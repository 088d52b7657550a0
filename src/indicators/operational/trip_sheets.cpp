/*
 * Gives the windows that read trip sheets their range inputs, their grid columns and the statement
 * for one day's listing. The two add functions create fields and lookup buttons in the window
 * passed in and return pointers to the fields, through which the caller reads the bounds later.
 * Those texts go to `ofDay`, which leaves its statement without an order; each column from
 * `columns` carries an order clause that begins with a blank, ready to follow it.
 */
#include "trip_sheets.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "framework/chart_window.h"
#include "framework/con_linha.h"
#include "framework/con_veiculo.h"
#include "framework/entry_field.h"

using namespace gi;

using Generic::quoted;

namespace TripSheets {

// The caller names the fields, but the button names are fixed. They differ from those in
// `addVehicleRange`, so one window can hold both ranges without repeating a button name.
LineRange addLineRange(TChartWindow* window, const QString& firstName, const QString& lastName, int row, int column,
                       const QString& firstKey, const QString& lastKey) {
    LineRange range;
    range.first = window->addCodeField(firstName, QStringLiteral("Linha Inicial:"), 3, row, column);
    range.last = window->addCodeField(lastName, QStringLiteral("Linha Final:"), 3, row, column + 1);
    const QString hint = QStringLiteral("Consulta Linhas");
    window->addLookupButton<TT_con_linha>(range.first, QStringLiteral("BitBtn2"), hint, firstKey);
    window->addLookupButton<TT_con_linha>(range.last, QStringLiteral("SpeedButton1"), hint, lastKey);
    return range;
}

VehicleRange addVehicleRange(TChartWindow* window, int row, int column, const QString& firstKey,
                             const QString& lastKey) {
    VehicleRange range;
    range.first = window->addPlainField(QStringLiteral("c1"), QStringLiteral("Veículo Inicial:"), 6, row, column);
    range.last = window->addPlainField(QStringLiteral("c2"), QStringLiteral("Veículo Final:"), 6, row, column + 1);
    const QString hint = QStringLiteral("Consulta Veículos");
    window->addLookupButton<TT_con_veiculo>(range.first, QStringLiteral("SpeedButton2"), hint, firstKey);
    window->addLookupButton<TT_con_veiculo>(range.last, QStringLiteral("SpeedButton3"), hint, lastKey);
    return range;
}

// Each order starts with company and day, which `ofDay` holds to one value, so within such a
// listing the column's own field decides the sequence.
QList<GridColumn> columns(const QString& shiftTitle, int driverWidth) {
    const auto c = [](const char* field, const QString& title, int width, const char* order) {
        return GridColumn{QString::fromLatin1(field), title, width, Qt::AlignHCenter, QString::fromLatin1(order)};
    };
    return {c("T_TUR", shiftTitle, 38, " ORDER BY T_EMP,T_DAT,T_TUR"),
            c("T_NUM", QStringLiteral("Nº GUIA"), 68, " ORDER BY T_EMP,T_DAT,T_NUM"),
            c("T_LIN", QStringLiteral("LINHA"), 48, " ORDER BY T_EMP,T_DAT,T_LIN"),
            c("T_CAR", QStringLiteral("VEÍCULO"), 66, " ORDER BY T_EMP,T_DAT,T_CAR"),
            c("T_MOT", QStringLiteral("MOTORISTA"), driverWidth, " ORDER BY T_EMP,T_DAT,T_MOT"),
            c("T_COB", QStringLiteral("COBRADOR"), 76, " ORDER BY T_EMP,T_DAT,T_COB"),
            ofNumbers(c("T_PAS", QStringLiteral("PASSAGEIROS"), 93, " ORDER BY T_EMP,T_DAT,T_PAS")),
            ofNumbers(c("T_VIA", QStringLiteral("VIAGENS"), 63, " ORDER BY T_EMP,T_DAT,T_VIA"))};
}

// The bounds are inclusive and independent of each other: with `line1` "101", `vehicle2` "000200"
// and the other two empty, the result is three lines, the opening, the `T_LIN >=` condition and
// the `T_CAR <=` condition. Values are tested without trimming, so a bound of blanks still adds
// its condition.
QStringList ofDay(const QString& company, const QDate& day, const QString& line1, const QString& line2,
                  const QString& vehicle1, const QString& vehicle2) {
    QStringList lines{QStringLiteral("Select * from RECTROCA NOHOLDLOCK WHERE T_EMP=") + quoted(company) +
                      QStringLiteral(" AND T_DAT=") + Generic::sqlDate(day)};
    const std::pair<QString, QString> conditions[] = {{QStringLiteral(" AND T_LIN >= "), line1},
                                                      {QStringLiteral(" AND T_LIN <= "), line2},
                                                      {QStringLiteral(" AND T_CAR >= "), vehicle1},
                                                      {QStringLiteral(" AND T_CAR <= "), vehicle2}};
    for (const auto& [condition, value] : conditions)
        if (!value.isEmpty())
            lines << condition + quoted(value);
    return lines;
}

} // namespace TripSheets
