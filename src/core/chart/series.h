#pragma once

#include "chart_color.h"

#include <QString>

#include <optional>
#include <vector>

namespace gi {

class Chart;

enum class SeriesKind { Line, Bar, HorizBar, Area, Pie };

struct ChartPoint {
    double value = 0;
    QString label; // may hold character 13: shown on two lines
    WinColor color = 0;
};

// One series of a chart. Points are only ever appended or cleared all at once; every change tells the chart so
// that its views repaint.
class Series {
public:
    Series(Chart& owner, SeriesKind kind, QString name);
    Series(const Series&) = delete;
    Series& operator=(const Series&) = delete;

    SeriesKind kind() const { return m_kind; }
    const QString& name() const { return m_name; } // "Series1", "Series2", …

    // Text of the series in the legend; its name while no title is set.
    const QString& title() const { return m_title.isEmpty() ? m_name : m_title; }
    void setTitle(const QString& title);

    bool Active() const { return m_active; }
    void setActive(bool active);

    bool marksVisible() const { return m_marksVisible; }
    void setMarksVisible(bool visible);

    // Read against a second value axis, on the right, when the chart also has series on the first (a ratio beside
    // counts); vertical charts only. Its labels take the mask of the first such series.
    bool secondaryAxis() const { return m_secondaryAxis; }
    void setSecondaryAxis(bool secondary);

    // Delphi-style mask of the values shown in the marks ("#,##0.###" until the indicator gives one).
    const QString& valueFormat() const { return m_valueFormat; }
    void setValueFormat(const QString& mask);
    // Whether the indicator gave the series a mask of its own.
    bool hasOwnValueFormat() const { return m_ownValueFormat; }

    // Colour of the series as a whole (legend entry, line) when its points differ in colour.
    WinColor seriesColor() const { return m_seriesColor; }
    void setSeriesColor(WinColor color);

    // Appends a point and returns its 0-based index.
    int Add(double value, const QString& label, WinColor color);
    void Clear();

    int Count() const { return static_cast<int>(m_points.size()); }
    QString XLabel(int index) const;
    double YValue(int index) const;
    WinColor ValueColor(int index) const;
    const std::vector<ChartPoint>& points() const { return m_points; }

    // The colour every point shares, if there are points and they all share one.
    std::optional<WinColor> sharedColor() const;
    // The colour every point shares, or the series colour when they differ (or there are none).
    QColor representativeColor() const;

private:
    void changed();

    Chart& m_chart;
    SeriesKind m_kind;
    QString m_name;
    QString m_title;
    bool m_active = true;
    bool m_marksVisible = false;
    bool m_secondaryAxis = false;
    QString m_valueFormat = QStringLiteral("#,##0.###");
    bool m_ownValueFormat = false;
    WinColor m_seriesColor = 0;
    std::vector<ChartPoint> m_points;
};

} // namespace gi
