#include "u_Ope_g_AcidTran.h"

#include "core/Generic.h"
#include "framework/con_funcionario.h"
#include "framework/entry_field.h"
#include "indicators/operational/u_Ope_c_AcidTran.h"

#include <QComboBox>

namespace {
RecordsTable accidents() {
    return {QStringLiteral("Select COUNT(*) FROM MANACIDE NOHOLDLOCK WHERE A_EMP= "),
            QStringLiteral("Select * from MANACIDE NOHOLDLOCK WHERE A_EMP="),
            QStringLiteral(" AND A_DAT>="),
            QStringLiteral(" AND A_DAT<="),
            {}};
}
const QString kAll = QStringLiteral("<todos>");
} // namespace

TOpe_g_AcidTran::TOpe_g_AcidTran(QWidget* owner) : RecordsChartWindow(owner, accidents()) {
    setObjectName(QStringLiteral("Ope_g_AcidTran"));
    setWindowTitle(QStringLiteral("Gráfico de Acidentes de Trânsito (Mensal)"));

    // the driver bounds are offered with their lookups but narrow neither the chart nor the detail
    TTextEdit* mot1 = addCodeField(QStringLiteral("mot1"), QStringLiteral("Motorista Inicial:"), 6, 2, 0);
    TTextEdit* mot2 = addCodeField(QStringLiteral("mot2"), QStringLiteral("Motorista Final:"), 6, 2, 1);
    addLookupButton<TT_con_funcionario>(mot1, QStringLiteral("SpeedButton1"), QStringLiteral("Consulta Motoristas"),
                                        QStringLiteral("A1"));
    addLookupButton<TT_con_funcionario>(mot2, QStringLiteral("BitBtn2"), QStringLiteral("Consulta Funcionários"),
                                        QStringLiteral("A2"));

    m_sit = addField<QComboBox>(QStringLiteral("sit"), QStringLiteral("Situação:"), 1, 2, 100);
    m_sit->addItems({QStringLiteral("Em aberto"), QStringLiteral("Encerrado"), kAll});
    m_res = addField<QComboBox>(QStringLiteral("res"), QStringLiteral("Responsabilidade:"), 2, 2, 100);
    m_res->addItems({QStringLiteral("Sim"), QStringLiteral("Não"), kAll});
    m_sit->setCurrentText(kAll);
    m_res->setCurrentText(kAll);
}

void TOpe_g_AcidTran::FormActivate() {
    m_sit->setCurrentText(kAll);
    m_res->setCurrentText(kAll);
    RecordsChartWindow::FormActivate();
}

QStringList TOpe_g_AcidTran::titleLines() const {
    return {QStringLiteral("ACIDENTES DE TRÂNSITO"), periodLine()};
}

QStringList TOpe_g_AcidTran::choiceLines() const {
    QStringList lines;
    if (m_sit->currentText() == u"Em aberto")
        lines << QStringLiteral(" AND A_SIT=0");
    else if (m_sit->currentText() == u"Encerrado")
        lines << QStringLiteral(" AND A_SIT=1");
    if (m_res->currentText() == u"Sim")
        lines << QStringLiteral(" AND A_CAU=") + Generic::quoted(QStringLiteral("S"));
    else if (m_res->currentText() == u"Não")
        lines << QStringLiteral(" AND A_CAU=") + Generic::quoted(QStringLiteral("N"));
    return lines;
}

QDialog* TOpe_g_AcidTran::detailWindow() {
    return new TOpe_c_AcidTran(this);
}
