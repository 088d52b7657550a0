#pragma once

#include "framework/detail_window.h"

// The movements of the account clicked in the chart of movements by account, over the chart's period.
class TFin_c_PgtoConta : public TDetailWindow {
    Q_OBJECT
public:
    explicit TFin_c_PgtoConta(QWidget* owner);

protected:
    void FormActivate() override;
    QString caption() const override;
    QStringList baseStatement() const override;

private:
    QString m_description; // of the account, read when the window opens
};
