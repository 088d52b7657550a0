#pragma once

#include "framework/chart_window.h"
#include "framework/open_instance.h"
#include "indicators/finance/pgto_conta.h"

class QCheckBox;
class QRadioButton;

// The money moved in each revenue or expense account of the cash book over a period of days, one bar per account;
// a click lists the movements of that account.
class TFin_g_PgtoConta : public TChartWindow, public OpenInstance<TFin_g_PgtoConta> {
    Q_OBJECT
public:
    explicit TFin_g_PgtoConta(QWidget* owner);

    void FormActivate() override;
    // "&Montar Gráfico" is enabled exactly when both dates are filled.
    void Per1Exit();
    void montarClick() override;
    void Chart1ClickSeries(int seriesIndex, int valueIndex) override;
    // The legend shows the account code, a blank and the account's description.
    void Chart1GetLegendText(QString& text);
    void detalhesClick();

    TDataEdit* Per1() const { return m_per1; }
    TDataEdit* Per2() const { return m_per2; }
    // The period as dates.
    QDate firstDay() const;
    QDate lastDay() const;
    // The account of the clicked bar.
    QString conta() const;

protected:
    // A period of days, no period list and no goal: the build adds one value per account itself.
    QStringList titleLines() const override;
    double entryValue(const QString& /*entry*/) override { return 0; }
    QStringList periodEntries() const override { return {}; }
    QString pointLabel(const QString& entry) const override { return entry; }
    void drillDown(const QString& account) override;
    void clearPeriodFields() override;
    QWidget* firstPeriodField() const override;

private:
    PgtoConta::Filter filter() const;

    TDataEdit* m_per1 = nullptr;
    TDataEdit* m_per2 = nullptr;
    QRadioButton* m_receita = nullptr;
    QRadioButton* m_despesa = nullptr;
    QCheckBox* m_detalhes = nullptr;
    QLineEdit* m_conta = nullptr;
    gi::Query m_query2; // account descriptions for the legend
};
