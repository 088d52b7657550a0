/*
 * Shows one chart and turns mouse events into tooltips, highlights and clicks. Painting and hit
 * tests share a cached layout, computed on first need and dropped when the chart changes or the
 * view is resized, so the point found under the mouse is the one drawn there. Moves update the
 * hovered point, and a press is remembered until the release decides whether it was a click.
 */
#include "chart_view.h"

#include "chart_image_menu.h"
#include "chart_print.h"
#include "core/chart/chart_painter.h"
#include "core/formats.h"
#include "core/period_list.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <utility>

using namespace gi;

TChartView::TChartView(QWidget* parent) : QWidget(parent) {
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // show nothing.
    setMouseTracking(true);
    // Qt no longer clears the background before a paint, so paintLayout has to cover the whole
    // widget.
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
    // The stored indices still fit the chart here, because invalidate forgets the hovered point on
    // each change.
    if (m_hovered && drillsDown(*m_hovered))
        paintHighlight(chartLayout(), *m_hovered, painter);
}

void TChartView::setDrillDownTest(std::function<bool(int, int)> test) {
    m_drillDownTest = std::move(test);
}

bool TChartView::drillsDown(const PointHit& hit) const {
    return m_drillDownTest && m_drillDownTest(hit.series, hit.index);
}

QString TChartView::pointTip(const PointHit& hit) const {
    const Series& series = m_chart.series(hit.series);
    QString label = series.XLabel(hit.index);
    // The CR LF pair is replaced first; otherwise it would become two spaces instead of one.
    label.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    QString tip = label + QStringLiteral(": ") + formatNumber(series.YValue(hit.index), series.valueFormat());
    // a value point of a chart with goals: the goal it is coloured against and how far it is from it
    const auto& goals = m_chart.goalLine();
    // The size is checked before the goal is read, since the list may be shorter than the series,
    // and an entry may hold no goal. In these cases, as for pies and labels starting with Meta,
    // the tip ends after the value.
    if (series.kind() != SeriesKind::Pie && !label.startsWith(u"Meta") && std::size_t(hit.index) < goals.size() &&
        goals[std::size_t(hit.index)]) {
        const QString mask = m_chart.figureFormat(hit.series);
        const double goal = *goals[std::size_t(hit.index)];
        tip += QStringLiteral(" · meta ") + formatNumber(goal, mask) + QStringLiteral(" · ") +
               goalDifference(series.YValue(hit.index), goal, mask);
    }
    return tip;
}

void TChartView::mouseMoveEvent(QMouseEvent* event) {
    hover(hitTest(chartLayout(), event->position()), event->globalPosition().toPoint());
    QWidget::mouseMoveEvent(event);
}

void TChartView::leaveEvent(QEvent* event) {
    hover(std::nullopt, {});
    QWidget::leaveEvent(event);
}

void TChartView::hover(const std::optional<PointHit>& hit, const QPoint& globalPosition) {
    // Moving within the same point stops here, so the tooltip is not shown again and nothing is
    // repainted.
    if (hit == m_hovered)
        return;
    m_hovered = hit;
    if (hit)
        QToolTip::showText(globalPosition, pointTip(*hit), this);
    else
        QToolTip::hideText();
    if (hit && drillsDown(*hit))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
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
    // The press is cleared before the click is raised, so events handled while the click runs find
    // none pending.
    const std::optional<PointHit> pressed = std::exchange(m_pressed, std::nullopt);
    const QPoint position = event->position().toPoint();
    // Tested against the current layout: if the chart changed or was resized since the press, the
    // point must still be under the mouse to count.
    if (pressed && hitTest(chartLayout(), event->position()) == pressed) {
        m_chart.clickSeries(pressed->series, pressed->index, event->button(), event->modifiers(), position.x(),
                            position.y());
    }
    QWidget::mouseReleaseEvent(event);
}

void TChartView::invalidate() {
    m_layout.reset();
    m_hovered.reset();
    // a build adds thousands of points, each of which lands here: the cursor is only given back when the pointing
    // hand was set
    if (testAttribute(Qt::WA_SetCursor))
        unsetCursor();
    // Only schedules a paint. Qt merges repeated requests, so a long run of changes costs one new
    // layout at the next use, not one per point.
    update();
}
