/*
 * Puts the two vehicle bounds on a chart window and reads or writes them straight in the line
 * edits, keeping no copy.
 */
#include "vehicle_range.h"

#include "framework/chart_window.h"
#include "framework/con_veiculo.h"

#include <QLineEdit>

VehicleRange::VehicleRange(TChartWindow* window, const QString& key1, const QString& key2) {
    m_L1 = window->addPlainField(QStringLiteral("L1"), QStringLiteral("Veículo Inicial:"), 6, 2, 0);
    m_L2 = window->addPlainField(QStringLiteral("L2"), QStringLiteral("Veículo Final:"), 6, 2, 1);
    const QString hint = QStringLiteral("Consulta Veículos");
    // The fields must exist first: the lookups and the carried range take the pointers that
    // addPlainField returned.
    window->addLookupButton<TT_con_veiculo>(m_L1, QStringLiteral("BitBtn2"), hint, key1);
    window->addLookupButton<TT_con_veiculo>(m_L2, QStringLiteral("SpeedButton1"), hint, key2);
    window->carriesRanges(m_L1, m_L2);
}

// Bounds come back as typed; reversed or empty ones are neither swapped nor refused.
CodeRange VehicleRange::value() const {
    return {m_L1->text(), m_L2->text()};
}

void VehicleRange::setValue(const QString& first, const QString& last) {
    m_L1->setText(first);
    m_L2->setText(last);
}
