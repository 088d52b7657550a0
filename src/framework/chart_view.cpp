#include "chart_view.h"

#include "chart_image_menu.h"
#include "chart_print.h"
#include "core/chart/chart_painter.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

TChartView::TChartView(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_chart, &Chart::changed, this, &TChartView::invalidate);
    addChartImageActions(this);
}

void TChartView::PrintLandscape() {
    printChart(m_chart, defaultPrinter(), window());
}

const ChartLayout& TChartView::chartLayout() {
    if (!m_layout)
        m_layout = computeLayout(m_chart, QRectF(rect()));
    return *m_layout;
}

void TChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLayout(chartLayout(), painter);
}

void TChartView::resizeEvent(QResizeEvent* event) {
    m_layout.reset();
    QWidget::resizeEvent(event);
}

void TChartView::mousePressEvent(QMouseEvent* event) {
    m_pressed = hitTest(chartLayout(), event->position());
    QWidget::mousePressEvent(event);
}

void TChartView::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<PointHit> pressed = std::exchange(m_pressed, std::nullopt);
    const QPoint position = event->position().toPoint();
    if (pressed && hitTest(chartLayout(), event->position()) == pressed) {
        m_chart.clickSeries(pressed->series, pressed->index, event->button(), event->modifiers(), position.x(),
                            position.y());
    }
    QWidget::mouseReleaseEvent(event);
}

void TChartView::invalidate() {
    m_layout.reset();
    update();
}
