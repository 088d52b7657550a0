#pragma once

#include "core/chart/chart.h"
#include "core/chart/chart_layout.h"

#include <QWidget>

#include <optional>

// The chart control of the chart windows: shows its chart, repaints when it changes, raises the chart's
// OnClickSeries when the user clicks a point (pressed and released on the same point), and offers to save or copy
// the chart as a picture from its context menu.
class TChartView : public QWidget {
    Q_OBJECT
public:
    explicit TChartView(QWidget* parent = nullptr);

    Chart& chart() { return m_chart; }
    const Chart& chart() const { return m_chart; }

    // Prints the chart on one landscape page of the default printer, through a print preview; without a printer,
    // offers to save that page as a PDF file.
    void PrintLandscape();

    // Where the chart is drawn at the view's present size.
    const ChartLayout& chartLayout();

    QSize sizeHint() const override { return {640, 400}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void invalidate();

    Chart m_chart;
    std::optional<ChartLayout> m_layout;
    std::optional<PointHit> m_pressed;
};
