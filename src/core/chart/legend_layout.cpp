/*
 * Builds the legend under a chart: it gathers one text and colour per entry, measures the texts,
 * fits the entries into a centred grid at the bottom of the area and cuts that strip off. The
 * caller's area is changed in place, so whatever is laid out afterwards has to use the reduced
 * rectangle. Texts are settled before measuring, because the column width follows from the widest
 * one.
 */
#include "chart_style.h"
#include "layout_internal.h"

#include <algorithm>
#include <cmath>

namespace gi {

namespace ChartLayoutDetail {

namespace {

constexpr qreal kPadding = 6;
constexpr qreal kColumnSpacing = 18;
constexpr qreal kSwatchGap = 5;
constexpr qreal kRowSpacing = 3;
constexpr qreal kMaxHeightShare = 0.3;
constexpr qreal kMaxColumnShare = 0.45;

struct Entry {
    QString text;
    QColor color;
};

} // namespace

std::optional<LegendLayout> layoutLegend(const Chart& chart, const DrawPlan& plan, QRectF& area) {
    if (!chart.legendVisible() || plan.series.empty())
        return std::nullopt;
    LegendLayout legend;
    legend.style = chart.legendStyle();
    // A single series is listed point by point, several are listed by title. An explicit Values
    // style with several series still lists just the first one's points.
    if (legend.style == LegendStyle::Auto)
        legend.style = plan.series.size() == 1 ? LegendStyle::Values : LegendStyle::Series;

    std::vector<Entry> entries;
    if (legend.style == LegendStyle::Values) {
        const Series& series = chart.series(plan.series.front());
        for (const ChartPoint& point : series.points())
            entries.push_back({labelLines(point.label).join(u' '), colorFromWin(point.color)});
    } else {
        for (int index : plan.series)
            entries.push_back({chart.series(index).title(), chart.series(index).representativeColor()});
    }
    // The index handed over is the entry's position in this legend, which for series can differ
    // from the index in the chart.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].text = chart.legendText(legend.style, static_cast<int>(i), entries[i].text);
    if (entries.empty())
        return std::nullopt;

    const QFontMetricsF metrics(ChartStyle::legendFont());
    const qreal lineHeight = metrics.height();
    const qreal rowHeight = lineHeight + kRowSpacing;
    const qreal available = area.width() - 2 * kPadding;
    qreal columnWidth = 0;
    for (const Entry& entry : entries)
        columnWidth = std::max(columnWidth, ChartStyle::kSwatch + kSwatchGap + metrics.horizontalAdvance(entry.text));
    columnWidth = std::ceil(std::min(columnWidth, area.width() * kMaxColumnShare));
    const auto count = static_cast<int>(entries.size());
    // n columns need n widths but only n - 1 gaps, hence the extra gap on top: 400 available with
    // columns of 82 gives 418 / 100, so 4 columns. The upper bound relies on the list not being
    // empty.
    const int columns =
        std::clamp(static_cast<int>((available + kColumnSpacing) / (columnWidth + kColumnSpacing)), 1, count);
    const int maxRows = std::max(1, static_cast<int>(area.height() * kMaxHeightShare / rowHeight));
    // Rounds up, so 7 entries in 3 columns take 3 rows; entries beyond the row limit are left out.
    const int rows = std::min((count + columns - 1) / columns, maxRows);

    const qreal width = columns * columnWidth + (columns - 1) * kColumnSpacing + 2 * kPadding;
    const qreal height = rows * rowHeight - kRowSpacing + 2 * kPadding;
    legend.box = QRectF(area.center().x() - width / 2, area.bottom() - height, width, height);
    const qreal textWidth = columnWidth - ChartStyle::kSwatch - kSwatchGap;
    for (int i = 0; i < std::min(count, rows * columns); ++i) {
        const int row = i / columns;
        const int column = i % columns;
        const qreal x = legend.box.left() + kPadding + column * (columnWidth + kColumnSpacing);
        const qreal y = legend.box.top() + kPadding + row * rowHeight;
        const Entry& entry = entries[static_cast<std::size_t>(i)];
        LegendItem item;
        item.swatch = QRectF(x, y + (lineHeight - ChartStyle::kSwatch) / 2, ChartStyle::kSwatch, ChartStyle::kSwatch);
        item.textRect = QRectF(x + ChartStyle::kSwatch + kSwatchGap, y, textWidth, lineHeight);
        item.text = metrics.elidedText(entry.text, Qt::ElideRight, textWidth);
        item.color = entry.color;
        legend.items.push_back(std::move(item));
    }
    area.setBottom(legend.box.top() - ChartStyle::kGap);
    return legend;
}

} // namespace ChartLayoutDetail

} // namespace gi
