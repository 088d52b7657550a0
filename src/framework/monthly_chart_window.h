#pragma once

#include "framework/chart_window.h"

#include <QDate>

class TMonthEdit;
class TDataEdit;

// The month check of a month field ("mm/yyyy") being left: a one-digit month gets its leading zero and an empty year
// becomes the current year; a month outside 01 to 12 or a year without four digits is refused with its message, and
// the field is emptied and keeps the focus. False for a refused or empty field.
bool acceptMonth(TMonthEdit* field);

// A chart of one point per month from `d1` to `d2` ("mm/yyyy"). A click on a month opens the indicator's daily
// window for that month with the ranges its filter carries, or, for an indicator without one, its detail window
// for the month (kept in the hidden `dt1` and `dt2`).
class TMonthlyChartWindow : public TChartWindow {
    Q_OBJECT
public:
    TMonthlyChartWindow(QWidget* owner, ChartTraits traits);

    void FormActivate() override;
    // The month check, when `d1` or `d2` is left.
    virtual void d1Exit(TMonthEdit* field);

    // Opens the window over the months of `first` to those of `last`: activation fills the period and builds.
    void openFor(const QDate& first, const QDate& last);

    TMonthEdit* d1() const { return m_d1; }
    TMonthEdit* d2() const { return m_d2; }
    // The first and last day of the month last opened in the detail window, as shown ("dd/mm/yyyy").
    QString chosenFirstDay() const;
    QString chosenLastDay() const;
    PeriodShown periodShown() const;

protected:
    QStringList periodEntries() const override;
    QString pointLabel(const QString& entry) const override;
    void drillDown(const QString& entry) override;
    void clearPeriodFields() override;
    QWidget* firstPeriodField() const override;
    bool fillOpenedPeriod() override;
    // A period of more than kMonthsWithoutAsking months (a year typed wrong) asks before it is built.
    bool confirmsBuild() override;
    static constexpr int kMonthsWithoutAsking = 120;

    // The first and last day of an entry's month.
    static QDate firstDay(const QString& entry);
    static QDate lastDay(const QString& entry);

private:
    TMonthEdit* m_d1 = nullptr;
    TMonthEdit* m_d2 = nullptr;
    TDataEdit* m_dt1 = nullptr;
    TDataEdit* m_dt2 = nullptr;
    QDate m_openedFirst, m_openedLast;
};
