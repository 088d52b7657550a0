#pragma once

#include "core/chart/chart.h"
#include "framework/chart_window.h"
#include "framework/open_instance.h"
#include "indicators/operational/operational_statistics.h"
#include "indicators/operational/trip_sheets.h"

#include <QTemporaryDir>

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;
class TDataEdit;

// Up to five periods of equal length side by side, one figure of the trip sheets each, per day or per line. A build
// gathers the periods into the statistics grid, writes the statistics file and draws the chart from it. Twenty
// series: line, bar, horizontal bar and area of each period, in the period's colour. No goals, no drill-down.
class TOpe_g_EstatOperac : public TChartWindow, public OpenInstance<TOpe_g_EstatOperac> {
    Q_OBJECT
public:
    explicit TOpe_g_EstatOperac(QWidget* owner);

    void FormActivate() override;
    void montarClick() override;
    void tipo1Click() override;
    // The period validation, on leaving any of the ten date fields.
    void d1Exit();
    void detalhesClick();
    void Chart1GetLegendText(gi::LegendStyle style, int index, QString& text) const;

    // Where the statistics file of this window's builds is written (a folder of its own while the window is open).
    QString statisticsFilePath() const;
    // The chart series of a period (1 to 5) and a kind of series (line, bar, horizontal bar, area).
    static int seriesIndex(int period, gi::SeriesKind kind);

protected:
    // The title lines after the company name.
    QStringList titleLines() const override;
    // "(dd/mm a dd/mm)": the first and last day of a period as its fields show them.
    QString periodText(int period) const;
    double entryValue(const QString& /*entry*/) override { return 0; }
    QStringList periodEntries() const override { return {}; }
    QString pointLabel(const QString& entry) const override { return entry; }
    void drillDown(const QString& /*entry*/) override {}
    void clearPeriodFields() override;
    QWidget* firstPeriodField() const override;
    void FormCloseQuery() override;

private:
    // The row of a period in the inputs: first day, last day and figure.
    void addPeriodRow(int period);
    bool compared(int period) const;
    QDate firstDay(int period) const;
    QDate lastDay(int period) const;
    OperationalStatistics::Selection selection() const;
    bool perLine() const;
    void drawFrom(const QString& path);
    QString pointLabelOf(const OperationalStatistics::Grid::Row& row) const;

    gi::Query m_query2;
    // The chart-type buttons tipo1 to tipo4 (the pie has no series here), the marks and the 3D buttons.
    TripSheets::LineRange m_lines;
    TripSheets::VehicleRange m_vehicles;
    std::array<TDataEdit*, OperationalStatistics::kPeriods> m_first{};
    std::array<TDataEdit*, OperationalStatistics::kPeriods> m_last{};
    std::array<QComboBox*, OperationalStatistics::kPeriods> m_figure{};
    QComboBox* m_agr_a = nullptr;
    QComboBox* m_lin_a = nullptr;
    QCheckBox* m_consolidar = nullptr;
    QCheckBox* m_pagantes = nullptr;
    QCheckBox* m_detalhes = nullptr;
    OperationalStatistics::Grid m_Lanca;
    QTemporaryDir m_folder;
};
