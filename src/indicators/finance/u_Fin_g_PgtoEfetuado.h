#pragma once

#include "framework/daily_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/finance/account_filter.h"

// Payments per day of a month, opened from the monthly chart. It has no goal: every day is drawn in the same colour.
class TFin_g_PgtoEfetuado : public TDailyChartWindow, public OpenInstance<TFin_g_PgtoEfetuado> {
    Q_OBJECT
public:
    explicit TFin_g_PgtoEfetuado(QWidget* owner);
    void L1Exit(TTextEdit* field) { m_filter.L1Exit(field); }
    const AccountFilter& filter() const { return m_filter; }

    void montarClick() override;

protected:
    QString goalKey() const override { return {}; }
    ColourRule colourRule() const override { return ColourRule::AtOrBelow; }
    QStringList titleLines() const override;
    QString footLine() const override { return {}; }
    double entryValue(const QString& entry) override;
    QDialog* detailWindow() override;

private:
    AccountFilter m_filter;
};
