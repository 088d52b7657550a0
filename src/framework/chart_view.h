#pragma once

#include "core/chart/chart.h"
#include "core/chart/chart_layout.h"

#include <QWidget>

#include <optional>

// The chart control of the chart windows: shows its chart, repaints when it changes, and raises the chart's
// OnClickSeries when the user clicks a point (pressed and released on the same point).
class TChartView : public QWidget {
    Q_OBJECT
public:
    explicit TChartView(QWidget* parent = nullptr);

    Chart& chart() { return m_chart; }
    const Chart& chart() const { return m_chart; }

    // Prints the chart on one landscape page of the default printer; false when there is no printer to print on.
    bool PrintLandscape();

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
