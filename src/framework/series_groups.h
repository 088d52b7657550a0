#pragma once

#include "core/chart/chart.h"
#include "core/period_list.h"

// Charts that show groups of values side by side: the window's five series (line, bar, horizontal bar, area, pie)
// carry the first group and each further group has five more of the same kinds. The chart-type buttons switch one
// series of each group, and the legend names the groups.
namespace SeriesGroups {

inline constexpr int kGroupSize = 5;

// Adds a further group of five series after those of the chart, titled and coloured, each switched on as the
// series of its kind in the first group.
inline void addGroup(gi::Chart& chart, const QString& title, gi::WinColor colour) {
    const gi::SeriesKind kinds[kGroupSize] = {gi::SeriesKind::Line, gi::SeriesKind::Bar, gi::SeriesKind::HorizBar,
                                              gi::SeriesKind::Area, gi::SeriesKind::Pie};
    for (int i = 0; i < kGroupSize; ++i) {
        gi::Series& series = chart.addSeries(kinds[i]);
        series.setActive(chart.series(i).Active());
        series.setTitle(title);
        series.setSeriesColor(colour);
    }
}

// Titles and colours the window's own five series as the first group; the legend lists the series by title.
inline void nameFirstGroup(gi::Chart& chart, const QString& title, gi::WinColor colour) {
    for (int i = 0; i < kGroupSize; ++i) {
        chart.series(i).setTitle(title);
        chart.series(i).setSeriesColor(colour);
    }
    chart.setLegendStyle(gi::LegendStyle::Series);
    chart.setLegendVisible(false);
}

// Adds the second group after the window's five series and titles and colours both groups.
inline void addSecondGroup(gi::Chart& chart, const QString& firstTitle, gi::WinColor firstColour,
                           const QString& secondTitle, gi::WinColor secondColour) {
    nameFirstGroup(chart, firstTitle, firstColour);
    addGroup(chart, secondTitle, secondColour);
}

inline bool inFirstGroup(int seriesIndex) {
    return seriesIndex < kGroupSize;
}

// Adds one value to a group's line, bar, horizontal bar and area, in `colour`.
inline void addToLines(gi::Chart& chart, int group, double value, const QString& label, gi::WinColor colour) {
    const int first = group * kGroupSize;
    for (int i = first; i < first + kGroupSize - 1; ++i)
        chart.series(i).Add(value, label, colour);
}

// Adds one value to a group: in `colour` to its line, bar, horizontal bar and area, in a random colour to its pie.
inline void add(gi::Chart& chart, bool firstGroup, double value, const QString& label, gi::WinColor colour) {
    const int group = firstGroup ? 0 : 1;
    addToLines(chart, group, value, label, colour);
    chart.series(group * kGroupSize + kGroupSize - 1).Add(value, label, gi::ChartColours::random());
}

// After the chart-type buttons set the first group: every other group shows the same kind with the same marks.
inline void followFirstGroup(gi::Chart& chart) {
    for (int i = kGroupSize; i < chart.seriesCount(); ++i) {
        chart.series(i).setActive(chart.series(i % kGroupSize).Active());
        chart.series(i).setMarksVisible(chart.series(i % kGroupSize).marksVisible());
    }
}

} // namespace SeriesGroups
