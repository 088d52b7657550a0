#include "u_Ope_g_AvarVeic.h"

#include "framework/con_funcionario.h"
#include "framework/con_veiculo.h"
#include "framework/entry_field.h"
#include "indicators/operational/u_Ope_c_AvarVeic.h"

namespace {
RecordsTable damages() {
    return {QStringLiteral("Select COUNT(*) FROM RECAVARI NOHOLDLOCK WHERE A_EMP="),
            QStringLiteral("Select * FROM RECAVARI NOHOLDLOCK WHERE A_EMP="),
            QStringLiteral(" AND A_DAT>="),
            QStringLiteral(" AND A_DAT<="),
            {}};
}
} // namespace

TOpe_g_AvarVeic::TOpe_g_AvarVeic(QWidget* owner) : RecordsChartWindow(owner, damages()) {
    setObjectName(QStringLiteral("Ope_g_AvarVeic"));
    setWindowTitle(QStringLiteral("Gráfico de Avarias em Veículo (Mensal)"));

    TTextEdit* mot1 = addCodeField(QStringLiteral("mot1"), QStringLiteral("Motorista Inicial:"), 6, 2, 0);
    TTextEdit* mot2 = addCodeField(QStringLiteral("mot2"), QStringLiteral("Motorista Final:"), 6, 2, 1);
    addLookupButton<TT_con_funcionario>(mot1, QStringLiteral("SpeedButton2"), QStringLiteral("Consulta Motoristas"),
                                        QStringLiteral("B1"));
    addLookupButton<TT_con_funcionario>(mot2, QStringLiteral("SpeedButton3"), QStringLiteral("Consulta Funcionários"),
                                        QStringLiteral("B2"));
    QLineEdit* car1 = addPlainField(QStringLiteral("car1"), QStringLiteral("Veículo Inicial:"), 8, 3, 0);
    QLineEdit* car2 = addPlainField(QStringLiteral("car2"), QStringLiteral("Veículo Final:"), 8, 3, 1);
    const QString vehicles = QStringLiteral("Consulta Veículos");
    addLookupButton<TT_con_veiculo>(car1, QStringLiteral("BitBtn2"), vehicles, QStringLiteral("A1"));
    addLookupButton<TT_con_veiculo>(car2, QStringLiteral("SpeedButton1"), vehicles, QStringLiteral("A2"));

    addBound(mot1, QStringLiteral(" AND A_MOT>="));
    addBound(mot2, QStringLiteral(" AND A_MOT<="));
    addBound(car1, QStringLiteral(" AND A_CAR>="));
    addBound(car2, QStringLiteral(" AND A_CAR<="));
}

QStringList TOpe_g_AvarVeic::titleLines() const {
    return {QStringLiteral("AVARIAS EM VEÍCULOS"), periodLine()};
}

QDialog* TOpe_g_AvarVeic::detailWindow() {
    return new TOpe_c_AvarVeic(this);
}
