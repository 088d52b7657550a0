#include "u_Ope_g_OcorrDiscipl.h"

#include "framework/con_ocorrencia.h"
#include "framework/entry_field.h"
#include "indicators/operational/u_Ope_c_OcorrDiscipl.h"

#include <QComboBox>

namespace {
RecordsTable occurrences() {
    return {QStringLiteral("Select COUNT(*) FROM RECINFMO NOHOLDLOCK WHERE I_EMP= "),
            QStringLiteral("Select * from RECINFMO, RECINFRA NOHOLDLOCK WHERE I_EMP="),
            QStringLiteral(" AND I_DAT>="),
            QStringLiteral(" AND I_DAT<="),
            // an occurrence whose infraction is not in the catalogue is counted but not listed
            {QStringLiteral(" AND I_INF=I_CO")}};
}
// The title line of each punishment entry after "Todas".
const char* const kPunishmentTitles[] = {"Somente Advertências Verbais", "Somente Advertências Escritas",
                                         "Somente Suspensões", "Somente Registradas e sem Punição"};
} // namespace

TOpe_g_OcorrDiscipl::TOpe_g_OcorrDiscipl(QWidget* owner) : RecordsChartWindow(owner, occurrences()) {
    setObjectName(QStringLiteral("Ope_g_OcorrDiscipl"));
    setWindowTitle(QStringLiteral("Gráfico das Ocorrências Disciplinares (Mensal)"));

    m_L1 = addMaskedField(QStringLiteral("L1"), QStringLiteral("Ocorrência Inicial:"), QStringLiteral("99-99"), 2, 0);
    m_L2 = addMaskedField(QStringLiteral("L2"), QStringLiteral("Ocorrência Final:"), QStringLiteral("99-99"), 2, 1);
    const QString hint = QStringLiteral("Consulta Ocorrências disciplinares");
    addLookupButton<TT_con_ocorrencia>(m_L1, QStringLiteral("SpeedButton1"), hint, QStringLiteral("A1"));
    addLookupButton<TT_con_ocorrencia>(m_L2, QStringLiteral("BitBtn2"), hint, QStringLiteral("A2"));
    // the chart writes blanks around the operators, the detail does not
    addBound(m_L1, QStringLiteral(" AND I_INF >= "), QStringLiteral(" AND I_INF>="));
    addBound(m_L2, QStringLiteral(" AND I_INF <= "), QStringLiteral(" AND I_INF<="));

    m_punicao = addField<QComboBox>(QStringLiteral("punicao"), QStringLiteral("Punição:"), 1, 2, 150);
    m_punicao->addItems({QStringLiteral("Todas"), QStringLiteral("Advertência Verbal"),
                         QStringLiteral("Advertência Escrita"), QStringLiteral("Suspensão"),
                         QStringLiteral("Nenhuma Punição")});
}

void TOpe_g_OcorrDiscipl::FormActivate() {
    m_punicao->setCurrentIndex(0);
    RecordsChartWindow::FormActivate();
}

QStringList TOpe_g_OcorrDiscipl::titleLines() const {
    QStringList lines{QStringLiteral("OCORRÊNCIAS DISCIPLINARES NO PERÍODO DE ") + d1()->Text() +
                      QStringLiteral(" a ") + d2()->Text()};
    if (isUsed(m_L1))
        lines << QStringLiteral("Da Ocorrência ") + fieldText(m_L1) + QStringLiteral(" a ") + fieldText(m_L2);
    if (m_punicao->currentIndex() > 0)
        lines << QString::fromUtf8(kPunishmentTitles[m_punicao->currentIndex() - 1]);
    return lines;
}

QStringList TOpe_g_OcorrDiscipl::choiceLines() const {
    if (m_punicao->currentIndex() <= 0)
        return {};
    return {QStringLiteral(" AND I_PUN=") + QString::number(m_punicao->currentIndex() - 1)};
}

QDialog* TOpe_g_OcorrDiscipl::detailWindow() {
    return new TOpe_c_OcorrDiscipl(this);
}
