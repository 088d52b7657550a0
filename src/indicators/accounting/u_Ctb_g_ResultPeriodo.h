#pragma once

#include "framework/chart_window.h"
#include "framework/open_instance.h"

class TMonthEdit;

// The balance of the five account classes from the start of the year to the end of one month ("Exercício:"); a
// click lists the accounting entries of that month.
class TCtb_g_ResultPeriodo : public TChartWindow, public OpenInstance<TCtb_g_ResultPeriodo> {
    Q_OBJECT
public:
    explicit TCtb_g_ResultPeriodo(QWidget* owner);

    void FormActivate() override;
    void d1Exit();
    void montarClick() override;
    void Chart1ClickSeries(int seriesIndex, int valueIndex) override;

    TMonthEdit* d1() const { return m_d1; }

protected:
    // One month, no period list and no goals: the build adds one value per class itself.
    QStringList titleLines() const override;
    double entryValue(const QString& /*entry*/) override { return 0; }
    QStringList periodEntries() const override { return {}; }
    QString pointLabel(const QString& entry) const override { return entry; }
    void drillDown(const QString& month) override;
    void clearPeriodFields() override;
    QWidget* firstPeriodField() const override;

private:
    TMonthEdit* m_d1 = nullptr;
    QString m_builtMonth;      // "mm/yyyy" of the chart shown
    QString m_chartOfAccounts; // of the company the chart was built for
};
