/*
 * Describes the grid of disciplinary occurrences for TRecordsDetailWindow. Four columns name a
 * field of the row, while the punishment column has its text worked out from the row by a
 * function.
 */
#include "u_Ope_c_OcorrDiscipl.h"

#include "core/db/query.h"
#include "indicators/operational/u_Ope_g_OcorrDiscipl.h"

#include <QSqlRecord>

using namespace gi;

namespace {
// The punishment code of a row in words; other codes show nothing.
QString punishment(const QSqlRecord& row) {
    // A row whose first field reads as empty shows no punishment, whatever its code.
    if (Field(row.value(0), false).AsString().isEmpty())
        return {};
    const QVariant code = row.value(QStringLiteral("I_PUN"));
    // NULL has to be told apart before the conversion, because 0 is a real code with a text of its
    // own.
    if (code.isNull())
        return {};
    switch (Field(code, false).AsInteger()) {
    case 0:
        return QStringLiteral("Advert Verbal");
    case 1:
        return QStringLiteral("Advert Escrita");
    case 2:
        return QStringLiteral("Suspensão");
    case 3:
        return QStringLiteral("Nenhuma");
    default:
        return {};
    }
}

// The field name is left empty because the text comes from `compute`. No order is given for this
// column.
GridColumn punishmentColumn() {
    GridColumn column{{}, QStringLiteral("PUNIÇÃO"), 90, Qt::AlignHCenter};
    column.compute = punishment;
    return column;
}
} // namespace

TOpe_c_OcorrDiscipl::TOpe_c_OcorrDiscipl(QWidget* owner)
    : TRecordsDetailWindow(
          owner, TOpe_g_OcorrDiscipl::instance(),
          {.name = QStringLiteral("Ope_c_OcorrDiscipl"),
           .title = QStringLiteral("Consulta de Ocorrencias Disciplinares"),
           .captionText = QStringLiteral("Consulta Ocorrências Disciplinares de "),
           .columns = {recordsColumn("I_DAT", QStringLiteral("DATA"), 78, " ORDER BY I_EMP,I_DAT"),
                       recordsColumn("I_FUN", QStringLiteral("REGISTRO"), 66, " ORDER BY I_EMP,I_FUN,I_DAT"),
                       recordsColumn("I_INF", QStringLiteral("INFRAÇÃO"), 66, " ORDER BY I_EMP,I_INF,I_DAT"),
                       recordsColumn("I_DE", QStringLiteral("DESCRIÇÃO DA INFRAÇÃO"), 260, " ORDER BY I_EMP,I_DE",
                                     Qt::AlignLeft),
                       punishmentColumn()}}) {}
