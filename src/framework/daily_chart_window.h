#pragma once

#include "framework/chart_window.h"

class QComboBox;
class TDataEdit;

// A chart of one point per day from `Per1` to `Per2`, filtered by the weekday list `Dias`. It is opened by its
// monthly window with the period set and builds at once; a click on a day opens the indicator's detail window with
// the day in a hidden date field (`d1` unless the indicator names another). A window given no weekday label has no
// `Dias` and charts every day (the traits name the list's label and the hidden day field).
class TDailyChartWindow : public TChartWindow {
    Q_OBJECT
public:
    TDailyChartWindow(QWidget* owner, ChartTraits traits);

    // Sets the period of a month clicked in the monthly window, every weekday, and the ranges it carries.
    void openFor(const OpenedPeriod& period, const CarriedRanges& ranges);

    void FormActivate() override;
    // The daily period check: "&Montar Gráfico" is enabled exactly when both dates are filled.
    void Per2Exit();

    TDataEdit* Per1() const { return m_per1; }
    TDataEdit* Per2() const { return m_per2; }
    QComboBox* Dias() const { return m_dias; } // nullptr without a weekday list
    // The day last clicked, as shown ("dd/mm/yyyy"), and as a date.
    QString chosenDay() const;
    QDate chosenDate() const;
    PeriodShown periodShown() const;

protected:
    QStringList periodEntries() const override;
    QString pointLabel(const QString& entry) const override;
    void drillDown(const QString& entry) override;
    void clearPeriodFields() override;
    QWidget* firstPeriodField() const override;
    // An entry is one day: its first and last day.
    static QDate firstDay(const QString& entry) { return gi::PeriodList::entryDate(entry); }
    static QDate lastDay(const QString& entry) { return gi::PeriodList::entryDate(entry); }

private:
    TDataEdit* m_per1 = nullptr;
    TDataEdit* m_per2 = nullptr;
    QComboBox* m_dias = nullptr;
    TDataEdit* m_d1 = nullptr;
};
