#pragma once

#include "framework/chart_window.h"
#include "framework/open_instance.h"

class QCheckBox;
class QRadioButton;

// The company's active fleet counted per year of manufacture or per model year, optionally only the vehicles of the
// kinds of service checked. No period and no goals: the years come from the data. A click on a year lists the
// active vehicles of that year, whatever their kind.
class TFro_g_ResumFrota : public TChartWindow, public OpenInstance<TFro_g_ResumFrota> {
    Q_OBJECT
public:
    explicit TFro_g_ResumFrota(QWidget* owner);

    void FormActivate() override;
    void montarClick() override;
    void todas_as_empresasClick() override;
    void Chart1ClickSeries(int seriesIndex, int valueIndex) override;

protected:
    QString goalKey() const override { return {}; }
    ColourRule colourRule() const override { return ColourRule::Above; }
    QStringList titleLines() const override;
    // The active vehicles of one year of the chosen kinds.
    double entryValue(const QString& year) override;
    QStringList periodEntries() const override { return {}; }
    QString pointLabel(const QString& year) const override { return year; }
    void drillDown(const QString& year) override;
    void clearPeriodFields() override {}
    QWidget* firstPeriodField() const override;

private:
    struct YearColumn;
    static const YearColumn kYearMade;  // C_CFA, with "Por ano de fabricação" chosen
    static const YearColumn kModelYear; // C_CMO, with "Por ano de modelo" chosen
    const YearColumn& yearColumn() const;
    // " AND C_CON = 'A'": only active vehicles count or are listed.
    static QString active();
    // The year column from `from` to `to`, both as text.
    QString yearLine(const QString& from, const QString& to) const;
    // The condition on the kinds of service checked; none when no box or every box is checked.
    QStringList kindLines() const;
    // The years of the active vehicles, ascending, whatever their kind.
    QStringList years();

    QRadioButton* m_ano = nullptr;
    QRadioButton* m_modelo = nullptr;
    QCheckBox* m_t1 = nullptr;
    QCheckBox* m_t2 = nullptr;
    QCheckBox* m_t3 = nullptr;
};
