#include "u_Ope_g_MultTrans.h"

#include "framework/con_funcionario.h"
#include "framework/con_veiculo.h"
#include "framework/entry_field.h"
#include "indicators/operational/u_Ope_c_MultTrans.h"

namespace {
RecordsTable fines() {
    return {QStringLiteral("Select COUNT(*) FROM recmulta NOHOLDLOCK WHERE M_EMP= "),
            QStringLiteral("Select * FROM RECMULTA NOHOLDLOCK WHERE M_EMP= "),
            QStringLiteral(" AND M_DAT>="),
            QStringLiteral(" AND M_DAT<="),
            {}};
}
} // namespace

TOpe_g_MultTrans::TOpe_g_MultTrans(QWidget* owner) : RecordsChartWindow(owner, fines()) {
    setObjectName(QStringLiteral("Ope_g_MultTrans"));
    setWindowTitle(QStringLiteral("Gráfico de Multas de Trânsito (Mensal)"));

    TTextEdit* mot1 = addCodeField(QStringLiteral("mot1"), QStringLiteral("Motorista Inicial:"), 6, 2, 0);
    TTextEdit* mot2 = addCodeField(QStringLiteral("mot2"), QStringLiteral("Motorista Final:"), 6, 2, 1);
    addLookupButton<TT_con_funcionario>(mot1, QStringLiteral("SpeedButton2"), QStringLiteral("Consulta Motoristas"),
                                        QStringLiteral("C1"));
    addLookupButton<TT_con_funcionario>(mot2, QStringLiteral("SpeedButton3"), QStringLiteral("Consulta Funcionários"),
                                        QStringLiteral("C2"));
    // licence plates: three letters forced to capitals, a dash, four digits
    const QString plate = QStringLiteral(">aaa-9999");
    QLineEdit* car1 = addMaskedField(QStringLiteral("car1"), QStringLiteral("Veículo Inicial:"), plate, 3, 0);
    QLineEdit* car2 = addMaskedField(QStringLiteral("car2"), QStringLiteral("Veículo Final:"), plate, 3, 1);
    const QString vehicles = QStringLiteral("Consulta Veículos");
    addLookupButton<TT_con_veiculo>(car1, QStringLiteral("BitBtn2"), vehicles, QStringLiteral("B1"));
    addLookupButton<TT_con_veiculo>(car2, QStringLiteral("SpeedButton1"), vehicles, QStringLiteral("B2"));

    addBound(mot1, QStringLiteral(" AND M_MOT>="));
    addBound(mot2, QStringLiteral(" AND M_MOT<="));
    addBound(car1, QStringLiteral(" AND M_PLA>="));
    addBound(car2, QStringLiteral(" AND M_PLA<="));
}

QStringList TOpe_g_MultTrans::titleLines() const {
    return {QStringLiteral("MULTAS DE TRÂNSITO"), periodLine()};
}

QDialog* TOpe_g_MultTrans::detailWindow() {
    return new TOpe_c_MultTrans(this);
}
