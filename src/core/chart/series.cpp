/*
 * Keeps one series' points and settings, and passes each change on to the owning chart, whose
 * changed() signal reaches the views. Colours live at two levels: each point has its own, and the
 * series has one that stands in when the points disagree.
 */
#include "series.h"

#include "chart.h"

#include <array>

namespace gi {

namespace {

// Colours of series whose points differ in colour, by position in the chart.
constexpr std::array<WinColor, 8> kSeriesPalette = {
    winRgb(68, 102, 163), winRgb(214, 86, 76),  winRgb(76, 160, 92),   winRgb(232, 150, 48),
    winRgb(128, 88, 168), winRgb(48, 150, 160), winRgb(128, 128, 128), winRgb(150, 60, 60),
};

} // namespace

// Runs before the chart has stored the new series, so seriesCount() is its 0-based position. The
// palette wraps: the ninth series has position 8, 8 % 8 = 0, and takes the first colour again.
Series::Series(Chart& owner, SeriesKind kind, QString name)
    : m_chart(owner), m_kind(kind), m_name(std::move(name)),
      m_seriesColor(kSeriesPalette[static_cast<std::size_t>(owner.seriesCount()) % kSeriesPalette.size()]) {}

void Series::setTitle(const QString& title) {
    m_title = title;
    changed();
}

void Series::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    changed();
}

void Series::setMarksVisible(bool visible) {
    if (m_marksVisible == visible)
        return;
    m_marksVisible = visible;
    changed();
}

void Series::setSecondaryAxis(bool secondary) {
    if (m_secondaryAxis == secondary)
        return;
    m_secondaryAxis = secondary;
    changed();
}

void Series::setValueFormat(const QString& mask) {
    m_valueFormat = mask;
    // Stays set from here on, even if the mask equals the default; Chart::figureFormat() then
    // prefers this mask to the axis's.
    m_ownValueFormat = true;
    changed();
}

void Series::setSeriesColor(WinColor color) {
    m_seriesColor = color;
    changed();
}

int Series::Add(double value, const QString& label, WinColor color) {
    // Every added point notifies the chart, so filling a series with 100 points emits changed()
    // 100 times.
    m_points.push_back({value, label, color});
    changed();
    return Count() - 1;
}

void Series::Clear() {
    if (m_points.empty())
        return;
    m_points.clear();
    changed();
}

QString Series::XLabel(int index) const {
    return m_points.at(static_cast<std::size_t>(index)).label;
}

double Series::YValue(int index) const {
    // at() throws std::out_of_range for a bad index, a negative one included, since the cast turns
    // it into a huge number.
    return m_points.at(static_cast<std::size_t>(index)).value;
}

WinColor Series::ValueColor(int index) const {
    return m_points.at(static_cast<std::size_t>(index)).color;
}

std::optional<WinColor> Series::sharedColor() const {
    if (m_points.empty())
        return std::nullopt;
    const WinColor first = m_points.front().color;
    for (const ChartPoint& point : m_points) {
        // One differing point is enough to give up; a single-point series always shares its
        // colour.
        if (point.color != first)
            return std::nullopt;
    }
    return first;
}

QColor Series::representativeColor() const {
    return colorFromWin(sharedColor().value_or(m_seriesColor));
}

void Series::changed() {
    m_chart.notifyChanged();
}

} // namespace gi
