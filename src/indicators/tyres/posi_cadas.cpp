/*
 * Turns a company and a one-digit condition code into SQL lines and display texts. Company and
 * code enter the statements through quoted(), and conditionLabel() also supplies the word that the
 * list caption shows in brackets.
 */
#include "posi_cadas.h"

#include "core/Generic.h"

using namespace gi;

using Generic::quoted;

namespace PosiCadas {

namespace {
// The position is the code: index 3 is the label of code "3", so the order must not change.
const char* const kConditions[] = {"ESTOQUE", "RODANDO", "REFORMADOR", "SUCATA", "VENDIDO"};
} // namespace

QStringList titleLines() {
    return {QStringLiteral("POSIÇÃO DO CADASTRO DE PNEUS")};
}

QString conditionLabel(const QString& code) {
    // The size is tested first, so at(0) is not reached for an empty code.
    if (code.size() != 1 || code.at(0) < u'0' || code.at(0) > u'4')
        return {};
    return QString::fromLatin1(kConditions[code.at(0).unicode() - u'0']);
}

QStringList countStatement(const QString& company) {
    return {QStringLiteral("SELECT P_CO, COUNT(*) AS QUANTIDADE FROM PNEPNEU NOHOLDLOCK"),
            QStringLiteral(" WHERE P_EM = ") + quoted(company), QStringLiteral(" GROUP BY P_CO ORDER BY P_CO")};
}

QStringList detailStatement(const QString& company, const QString& code) {
    return {QStringLiteral(" Select * FROM PNEPNEU "), QStringLiteral(" WHERE P_EM = ") + quoted(company),
            QStringLiteral(" AND P_CO=") + quoted(code)};
}

QString detailCaption(const QString& code) {
    return QStringLiteral("Consulta Posição do Cadastro de Pneus [") + conditionLabel(code) + QStringLiteral("]");
}

} // namespace PosiCadas
