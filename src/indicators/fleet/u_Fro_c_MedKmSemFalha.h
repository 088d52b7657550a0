#pragma once

#include "framework/detail_window.h"

// The breakdown occurrences of the day clicked in the daily average-km-without-failure chart.
class TFro_c_MedKmSemFalha : public TDetailWindow {
    Q_OBJECT
public:
    explicit TFro_c_MedKmSemFalha(QWidget* owner);

protected:
    QString caption() const override;
    QStringList baseStatement() const override;
};
