#include "u_Ope_g_ViagSupr.h"

#include "core/Generic.h"
#include "framework/con_funcionario.h"
#include "framework/con_pane.h"
#include "framework/con_veiculo.h"
#include "framework/entry_field.h"
#include "indicators/operational/u_Ope_c_ViagSupr.h"

namespace {
RecordsTable suppressions() {
    return {
        QStringLiteral("Select Sum(S_Sup) FROM TRASUPRI NOHOLDLOCK WHERE S_EMP= "),
        QStringLiteral("Select * FROM TRASUPRI,MANPANE NOHOLDLOCK WHERE S_EMP= "),
        QStringLiteral(" AND S_DAT>="),
        QStringLiteral(" AND S_DAT<="),
        // a suppression whose reason is not in the catalogue is counted but not listed
        {QStringLiteral(" AND P_EM=") + Generic::quoted(QStringLiteral("001")) + QStringLiteral(" AND P_CO=S_COD")}};
}
} // namespace

TOpe_g_ViagSupr::TOpe_g_ViagSupr(QWidget* owner) : RecordsChartWindow(owner, suppressions()) {
    setObjectName(QStringLiteral("Ope_g_ViagSupr"));
    setWindowTitle(QStringLiteral("Gráfico das Viagens Suprimidas (Mensal)"));

    QLineEdit* car1 = addPlainField(QStringLiteral("car1"), QStringLiteral("Veículo Inicial:"), 8, 2, 0);
    QLineEdit* car2 = addPlainField(QStringLiteral("car2"), QStringLiteral("Veículo Final:"), 8, 2, 1);
    const QString vehicles = QStringLiteral("Consulta Veículos");
    addLookupButton<TT_con_veiculo>(car1, QStringLiteral("BitBtn2"), vehicles, QStringLiteral("C1"));
    addLookupButton<TT_con_veiculo>(car2, QStringLiteral("SpeedButton1"), vehicles, QStringLiteral("C2"));

    TTextEdit* mot1 = addCodeField(QStringLiteral("mot1"), QStringLiteral("Motorista Inicial:"), 6, 3, 0);
    TTextEdit* mot2 = addCodeField(QStringLiteral("mot2"), QStringLiteral("Motorista Final:"), 6, 3, 1);
    addLookupButton<TT_con_funcionario>(mot1, QStringLiteral("SpeedButton2"), QStringLiteral("Consulta Motoristas"),
                                        QStringLiteral("D1"));
    addLookupButton<TT_con_funcionario>(mot2, QStringLiteral("SpeedButton3"), QStringLiteral("Consulta Funcionários"),
                                        QStringLiteral("D2"));

    m_L1 = addCodeField(QStringLiteral("L1"), QStringLiteral("Ocorrência Inicial:"), 3, 2, 2);
    m_L2 = addCodeField(QStringLiteral("L2"), QStringLiteral("Ocorrência Final:"), 3, 3, 2);
    const QString breakdowns = QStringLiteral("Consulta Ocorrências de Pane");
    addLookupButton<TT_con_pane>(m_L1, QStringLiteral("SpeedButton4"), breakdowns, QStringLiteral("A1"));
    addLookupButton<TT_con_pane>(m_L2, QStringLiteral("SpeedButton5"), breakdowns, QStringLiteral("A2"));

    addBound(car1, QStringLiteral(" and S_CAR>="));
    addBound(car2, QStringLiteral(" and S_CAR<="));
    addBound(mot1, QStringLiteral(" and S_MOT>="));
    addBound(mot2, QStringLiteral(" and S_MOT<="));
    addBound(m_L1, QStringLiteral(" and S_COD>="));
    addBound(m_L2, QStringLiteral(" and S_COD<="));
}

QStringList TOpe_g_ViagSupr::titleLines() const {
    QStringList lines{QStringLiteral("VIAGENS SUPRIMIDAS"), periodLine()};
    if (!m_L1->text().isEmpty())
        lines << QStringLiteral("Da Ocorrência ") + m_L1->text() + QStringLiteral(" a ") + m_L2->text();
    return lines;
}

QDialog* TOpe_g_ViagSupr::detailWindow() {
    return new TOpe_c_ViagSupr(this);
}
