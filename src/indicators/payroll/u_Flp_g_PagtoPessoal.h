#pragma once

#include "framework/monthly_chart_window.h"
#include "framework/open_instance.h"
#include "indicators/payroll/pagto_pessoal.h"

class QComboBox;

// One payroll amount per month (earnings, net pay or the social-security base), optionally for a range of cost
// centres; a click on a month lists the payroll of every employee of that month.
class TFlp_g_PagtoPessoal : public TMonthlyChartWindow, public OpenInstance<TFlp_g_PagtoPessoal> {
    Q_OBJECT
public:
    explicit TFlp_g_PagtoPessoal(QWidget* owner);

    void FormActivate() override;
    // The month check, which also needs an amount chosen in `verbas`.
    void d1Exit(TMonthEdit* field) override;
    void verbasClick();
    void montarClick() override;
    void Chart1ClickSeries(int seriesIndex, int valueIndex) override;
    bool drillsDown(int seriesIndex, int valueIndex) const override;

protected:
    QStringList titleLines() const override;
    // No goals: the build adds the points of the months that have payroll rows itself.
    double entryValue(const QString& /*entry*/) override { return 0; }
    // The payroll of every employee in the month clicked.
    QDialog* detailWindow() override;

private:
    PagtoPessoal::Filter filter() const;

    QComboBox* m_verbas = nullptr;
    QComboBox* m_cc1 = nullptr;
    QComboBox* m_cc2 = nullptr;
    QString m_chosenMonth; // "mm/yyyy"
};
