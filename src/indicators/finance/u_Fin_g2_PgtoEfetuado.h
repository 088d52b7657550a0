#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/finance/account_filter.h"

// Payments out of the expense accounts per month.
class TFin_g2_PgtoEfetuado : public TMonthlyChartWindow, public OpenInstance<TFin_g2_PgtoEfetuado> {
    Q_OBJECT
public:
    explicit TFin_g2_PgtoEfetuado(QWidget* owner);
    void L1Exit(TTextEdit* field) { m_filter.L1Exit(field); }

protected:
    QString goalKey() const override { return QStringLiteral("FIN_01_M"); }
    ColourRule colourRule() const override { return ColourRule::AtOrBelow; }
    QString footLine() const override { return {}; }
    QStringList titleLines() const override;
    double entryValue(const QString& entry) override;
    bool emptiesEndMonthWhenReversed() const override { return true; }
    QString dailyWindowClass() const override { return QStringLiteral("TFin_g_PgtoEfetuado"); }

private:
    AccountFilter m_filter;
};
