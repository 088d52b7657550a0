#pragma once

#include "series.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace gi {

class Chart;

// How the legend lists its entries: one per shown series, or one per point of the only shown series.
// Auto picks Values when exactly one series is shown and Series otherwise.
enum class LegendStyle { Auto, Series, Values };

// Called for every legend entry before it is drawn, with the style in use (Series or Values), the entry's
// 0-based position in the legend and its text, which the handler may replace.
using LegendTextHandler = std::function<void(LegendStyle style, int index, QString& text)>;

// Title or foot lines of a chart, shown in the order added.
class TextLines {
public:
    explicit TextLines(Chart& owner) : m_chart(owner) {}
    void Clear();
    void Add(const QString& line);
    int Count() const { return static_cast<int>(m_lines.size()); }
    const QStringList& lines() const { return m_lines; }

private:
    Chart& m_chart;
    QStringList m_lines;
};

// The chart model: what a chart shows, apart from how it is drawn (chart_layout.h, chart_painter.h).
class Chart : public QObject {
    Q_OBJECT
public:
    explicit Chart(QObject* parent = nullptr);
    ~Chart() override;

    // Appends a series named `name`, or "Series<n>" (n = its 1-based position) when no name is given.
    Series& addSeries(SeriesKind kind, const QString& title = {}, const QString& name = {});
    // Removes every series, for a chart laid out with series of its own.
    void removeAllSeries();
    Series& series(int index) { return *m_series.at(static_cast<std::size_t>(index)); }
    const Series& series(int index) const { return *m_series.at(static_cast<std::size_t>(index)); }
    int seriesCount() const { return static_cast<int>(m_series.size()); }
    int indexOf(const Series& series) const;

    TextLines& title() { return m_title; }
    const TextLines& title() const { return m_title; }
    TextLines& foot() { return m_foot; }
    const TextLines& foot() const { return m_foot; }

    bool View3D() const { return m_view3D; }
    void setView3D(bool on);
    // View3DOptions.Orthogonal: depth drawn along a 45° diagonal; otherwise the chart is seen tilted from above.
    bool orthogonal() const { return m_orthogonal; }
    void setOrthogonal(bool on);
    // Depth of the 3D look in percent of the plot's smaller side.
    int depthPercent() const { return m_depthPercent; }

    bool legendVisible() const { return m_legendVisible; }
    void setLegendVisible(bool visible);
    LegendStyle legendStyle() const { return m_legendStyle; }
    void setLegendStyle(LegendStyle style);

    // Delphi-style mask of the value axis labels ("#,#0.#", "#,#0.00").
    const QString& axisValueFormat() const { return m_axisValueFormat; }
    void setAxisValueFormat(const QString& mask);
    // The mask of a series' figures besides its marks (a point's goal, how far the point is from it): the series'
    // own mask where the indicator gives one, otherwise the value axis's, the chart's own; the marks' default
    // "#,##0.###" would write whatever decimals a step of the goal line happens to have.
    QString figureFormat(int seriesIndex) const;

    // The goal line drawn dashed across the axes: the goal at each category (0-based), none where it has no goal.
    // Empty for a chart without one.
    const std::vector<std::optional<double>>& goalLine() const { return m_goalLine; }
    void setGoalLine(std::vector<std::optional<double>> goals);

    // Shown in place of the axes when a built chart (one with title lines) has no value other than 0, and over the
    // plot when the window says its build found no records although the chart shows its goals.
    static inline const QString kNoRecords = QStringLiteral("Nenhum registro no período");
    bool noRecords() const { return m_noRecords; }
    void setNoRecords(bool none);
    // Title lines a window shows before its first build: the chart is not built yet, so no notice.
    bool titleBeforeBuild() const { return m_titleBeforeBuild; }
    void setTitleBeforeBuild(bool before);

    // The OnGetLegendText event.
    void setOnGetLegendText(LegendTextHandler handler);
    // A legend entry's text after the OnGetLegendText handler had its say.
    QString legendText(LegendStyle style, int index, QString text) const;

    // Raises OnClickSeries; views call it when the user clicks a point.
    void clickSeries(int seriesIndex, int valueIndex, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                     int y);

    // Tells the views that something shown changed (series and text lines call it themselves).
    void notifyChanged();

signals:
    void changed();
    // A click on a point: the series' 0-based index in the chart, the point's 0-based index in its series,
    // the mouse button, the keyboard modifiers and the position in the view.
    void OnClickSeries(int seriesIndex, int valueIndex, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                       int y);

private:
    std::vector<std::unique_ptr<Series>> m_series;
    TextLines m_title{*this};
    TextLines m_foot{*this};
    bool m_view3D = true;
    bool m_orthogonal = true;
    int m_depthPercent = 20;
    bool m_legendVisible = false;
    LegendStyle m_legendStyle = LegendStyle::Auto;
    QString m_axisValueFormat = QStringLiteral("#,##0.###");
    LegendTextHandler m_legendTextHandler;
    std::vector<std::optional<double>> m_goalLine;
    bool m_titleBeforeBuild = false;
    bool m_noRecords = false;
};

} // namespace gi
