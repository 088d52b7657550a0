/*
 * Holds a chart's series, texts and display options, and emits changed() when one of them is
 * altered so that views can repaint. Series and TextLines keep a reference to their chart and
 * report through the same notifyChanged(). Some setters return early when the value is the same;
 * the others notify on every call.
 */
#include "chart.h"

namespace gi {

void TextLines::Clear() {
    if (m_lines.isEmpty())
        return;
    m_lines.clear();
    m_chart.notifyChanged();
}

void TextLines::Add(const QString& line) {
    m_lines.append(line);
    m_chart.notifyChanged();
}

Chart::Chart(QObject* parent) : QObject(parent) {}

Chart::~Chart() = default;

Series& Chart::addSeries(SeriesKind kind, const QString& title, const QString& name) {
    // The name is built before the series joins the list, so with two present the new one is
    // "Series3"; the constructor picks its palette colour from that same count. Since the vector
    // holds pointers, the returned reference survives later additions, until removeAllSeries().
    m_series.push_back(std::make_unique<Series>(
        *this, kind, name.isEmpty() ? QStringLiteral("Series%1").arg(seriesCount() + 1) : name));
    Series& added = *m_series.back();
    // setTitle() notifies by itself, so a titled series emits changed() twice, both times already
    // in the list.
    if (!title.isEmpty())
        added.setTitle(title);
    notifyChanged();
    return added;
}

void Chart::removeAllSeries() {
    m_series.clear();
    notifyChanged();
}

int Chart::indexOf(const Series& series) const {
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        // Compares addresses, not contents: two series with equal points stay distinct.
        if (m_series[i].get() == &series)
            return static_cast<int>(i);
    }
    return -1;
}

void Chart::setView3D(bool on) {
    if (m_view3D == on)
        return;
    m_view3D = on;
    notifyChanged();
}

void Chart::setOrthogonal(bool on) {
    if (m_orthogonal == on)
        return;
    m_orthogonal = on;
    notifyChanged();
}

void Chart::setLegendVisible(bool visible) {
    if (m_legendVisible == visible)
        return;
    m_legendVisible = visible;
    notifyChanged();
}

void Chart::setLegendStyle(LegendStyle style) {
    m_legendStyle = style;
    notifyChanged();
}

void Chart::setAxisValueFormat(const QString& mask) {
    m_axisValueFormat = mask;
    notifyChanged();
}

QString Chart::figureFormat(int seriesIndex) const {
    const Series& s = series(seriesIndex);
    return s.hasOwnValueFormat() ? s.valueFormat() : m_axisValueFormat;
}

void Chart::setGoalLine(std::vector<std::optional<double>> goals) {
    m_goalLine = std::move(goals);
    notifyChanged();
}

void Chart::setTitleBeforeBuild(bool before) {
    m_titleBeforeBuild = before;
    notifyChanged();
}

void Chart::setNoRecords(bool none) {
    m_noRecords = none;
    notifyChanged();
}

void Chart::setOnGetLegendText(LegendTextHandler handler) {
    m_legendTextHandler = std::move(handler);
    notifyChanged();
}

QString Chart::legendText(LegendStyle style, int index, QString text) const {
    // The handler edits this call's own copy of the text, so the series' title or label stays
    // untouched.
    if (m_legendTextHandler)
        m_legendTextHandler(style, index, text);
    return text;
}

void Chart::clickSeries(int seriesIndex, int valueIndex, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                        int y) {
    emit OnClickSeries(seriesIndex, valueIndex, button, shift, x, y);
}

void Chart::notifyChanged() {
    emit changed();
}

} // namespace gi
