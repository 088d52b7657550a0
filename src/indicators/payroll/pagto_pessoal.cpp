/*
 * Builds the payroll statements for the chart and for the list of one month, and reads the chart's
 * rows and the cost centre entries. Months arrive in two text forms: the chart statement cuts them
 * out of a dd/mm/yyyy entry, the detail statement out of the mm/yyyy text that monthValues()
 * produces. The offsets used in each place depend on those forms.
 */
#include "pagto_pessoal.h"

#include "core/Generic.h"
#include "core/db/query.h"

using namespace gi;

using Generic::quoted;

namespace PagtoPessoal {

namespace {
// The select line of each amount, in the order of the choices.
const char* const kAmountSelects[] = {"SELECT F_EMP,F_ANO,F_MES,SUM(F_TPR)",
                                      "SELECT F_EMP,F_ANO,F_MES,SUM(F_TPR-F_TDE)",
                                      "SELECT F_EMP,F_ANO,F_MES,SUM(F_BIN+F_BIA)"};
} // namespace

QStringList costCentresStatement() {
    return {QStringLiteral("Select * FROM FOLCCUST NOHOLDLOCK ORDER BY C_CO")};
}

// The code has to stay at the front of each entry, since the window takes it back as the entry's
// first seven characters.
QStringList costCentres(Query& query) {
    query.Open(costCentresStatement());
    QStringList entries;
    for (; !query.Eof(); query.Next())
        entries << query.FieldByName(QStringLiteral("C_CO")).AsString() + QStringLiteral("  ") +
                       query.FieldByName(QStringLiteral("C_DE")).AsString();
    query.Close();
    return entries;
}

QStringList titleLines(const QString& from, const QString& to, const Filter& filter) {
    QStringList lines{QStringLiteral("PAGAMENTO DE PESSOAL"),
                      QStringLiteral("Período de ") + from + QStringLiteral(" a ") + to};
    // Both ends, only the first, only the last, or no line at all: the wording follows the
    // conditions that monthStatement() adds.
    if (!filter.costCentre1.isEmpty() && !filter.costCentre2.isEmpty())
        lines << QStringLiteral("Do Centro de Custo ") + filter.costCentre1 + QStringLiteral(" ao ") +
                     filter.costCentre2;
    else if (!filter.costCentre1.isEmpty())
        lines << QStringLiteral("A partir do Centro de Custo ") + filter.costCentre1;
    else if (!filter.costCentre2.isEmpty())
        lines << QStringLiteral("Até o Centro de Custo ") + filter.costCentre2;
    return lines;
}

// The amount indexes kAmountSelects unchecked, so it must be 0 to 2; the initial -1 has to be
// ruled out by the caller. For the entry 01/03/2024, mid(6, 4) gives 2024 and mid(3, 2) gives 03;
// the day is not used.
QStringList monthStatement(const QString& company, const QString& entry, const Filter& filter) {
    QStringList lines{QString::fromLatin1(kAmountSelects[filter.amount]),
                      QStringLiteral(" FROM FOLMOVIM NOHOLDLOCK WHERE F_EMP = ") + quoted(company),
                      QStringLiteral(" AND F_ANO=") + quoted(entry.mid(6, 4)) + QStringLiteral(" AND F_MES=") +
                          quoted(entry.mid(3, 2))};
    // Each end is tested by itself, so a range may be open on either side, and both limits are
    // inclusive.
    if (!filter.costCentre1.isEmpty())
        lines << QStringLiteral(" AND F_CCU>=") + quoted(filter.costCentre1);
    if (!filter.costCentre2.isEmpty())
        lines << QStringLiteral(" AND F_CCU<=") + quoted(filter.costCentre2);
    lines << QStringLiteral(" GROUP BY F_EMP,F_ANO,F_MES") << QStringLiteral(" ORDER BY F_EMP,F_ANO,F_MES");
    return lines;
}

QList<MonthValue> monthValues(Query& query, const QString& company, const QString& entry, const Filter& filter) {
    query.Open(monthStatement(company, entry, filter));
    QList<MonthValue> months;
    // Fields 1, 2 and 3 are year, month and sum in each of the select lines; a month 03 of 2024
    // becomes 03/2024.
    for (; !query.Eof(); query.Next())
        months.append(
            {query.Fields(2).AsString() + QStringLiteral("/") + query.Fields(1).AsString(), query.Fields(3).AsFloat()});
    query.Close();
    return months;
}

// For 03/2024, left(2) gives 03 and mid(3, 4) gives 2024. The aliases LIQUIDO and BASE are the
// field names the grid columns ask for. The join leaves out payroll rows with no match in
// FOLFUNCI.
QStringList detailStatement(const QString& company, const QString& month) {
    // clang-format off
    const QString select = QStringLiteral("SELECT F_EMP,F_ANO,F_MES,F_CCU,F_COD,FP_NOM,F_TPR,F_TPR-F_TDE AS LIQUIDO,F_BIN+F_BIA AS BASE FROM FOLMOVIM,FOLFUNCI NOHOLDLOCK WHERE");
    // clang-format on
    return {select,
            QStringLiteral(" F_EMP=") + quoted(company),
            QStringLiteral(" AND F_ANO=") + quoted(month.mid(3, 4)),
            QStringLiteral(" AND F_MES=") + quoted(month.left(2)),
            QStringLiteral(" AND F_EMP = FP_EMP AND F_COD = FP_COD "),
            QStringLiteral(" ORDER BY F_EMP,F_ANO,F_MES,F_COD")};
}

} // namespace PagtoPessoal
