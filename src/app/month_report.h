#pragma once

#include "app/goals_panel.h"

#include <QDateTime>

#include <memory>

class QPagedPaintDevice;
class TChartWindow;

// "Relatório do mês": a cover (company, month, when it was made), the goals panel as its first page, then a page
// per tile with the indicator's twelve-month chart and, where the indicator has a daily window, the reference
// month's daily chart; every page after the cover with a header and its number. The charts are drawn by the charts'
// own painter, as vectors.
namespace MonthReport {

// The windows stay, hidden, until the report is painted: their charts are what it draws.
struct IndicatorPage {
    QString area;
    GoalsPanel::Tile tile;
    // none when the tile is not complete: the page then says why (the tile's reason) instead of a chart
    std::shared_ptr<TChartWindow> monthly;
    // none without a daily window, or when it is not whole (its build failed or passed over a failed statement)
    std::shared_ptr<TChartWindow> daily;
    // why the daily chart is not on the page although the indicator has one; empty otherwise
    QString dailyReason;
};

struct Report {
    GoalsPanel::Panel panel;
    QList<IndicatorPage> pages;
    QDateTime made;

    int pageCount() const { return 2 + int(pages.size()); }
};

// Builds the panel and, for each tile, the charts of its pages (the daily window opened for the reference month as
// a click on that month opens it). Every tile has its page, whole or not.
Report build(QWidget* owner, const QString& company, const QDate& month,
             const std::function<bool(int done, int total, const QString& title)>& progress = {});

// Paints every page on `device` (a PDF writer, a printer).
void paint(const Report& report, QPagedPaintDevice& device, QWidget* owner);

// The report as a PDF file whose outline lists the cover, the panel, the areas and their indicators, written whole
// or not at all; false, with the message in `error`, when it cannot be written.
bool writePdf(const Report& report, const QString& path, QWidget* owner, QString* error = nullptr);

} // namespace MonthReport
