#pragma once

#include "core/chart/chart.h"
#include "core/chart/chart_layout.h"

#include <QWidget>

#include <functional>
#include <optional>

// The chart control of the chart windows: shows its chart, repaints when it changes, and raises the chart's
// OnClickSeries when the user clicks a point (pressed and released on the same point). A point under the mouse
// shows its label and value as a tooltip; one whose click drills down is outlined and gets the pointing hand. The
// context menu offers to save or copy the chart as a picture.
class TChartView : public QWidget {
    Q_OBJECT
public:
    explicit TChartView(QWidget* parent = nullptr);

    gi::Chart& chart() { return m_chart; }
    const gi::Chart& chart() const { return m_chart; }

    // Prints the chart on one landscape page of the default printer, through a print preview; without a printer,
    // offers to save that page as a PDF file.
    void PrintLandscape();

    // Where the chart is drawn at the view's present size.
    const gi::ChartLayout& chartLayout();

    QSize sizeHint() const override { return {640, 400}; }

    // Tells which points a click drills down from (series index, point index); none while unset.
    void setDrillDownTest(std::function<bool(int seriesIndex, int valueIndex)> test);
    // The point under the mouse and its tooltip text (label and value in the series' value format).
    std::optional<gi::PointHit> hoveredPoint() const { return m_hovered; }
    QString pointTip(const gi::PointHit& hit) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void invalidate();
    void hover(const std::optional<gi::PointHit>& hit, const QPoint& globalPosition);
    bool drillsDown(const gi::PointHit& hit) const;

    gi::Chart m_chart;
    std::optional<gi::ChartLayout> m_layout;
    std::optional<gi::PointHit> m_pressed;
    std::optional<gi::PointHit> m_hovered;
    std::function<bool(int, int)> m_drillDownTest;
};
