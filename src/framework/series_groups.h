#pragma once

#include "core/chart/chart.h"
#include "core/period_list.h"

// Charts that show two groups side by side: the window's five series (line, bar, horizontal bar, area, pie) carry
// the first group and five more of the same kinds the second. The chart-type buttons switch one series of each
// group, and the legend names the groups.
namespace SeriesGroups {

inline constexpr int kGroupSize = 5;

// Adds the second group after the window's five series and titles and colours both groups.
inline void addSecondGroup(Chart& chart, const QString& firstTitle, WinColor firstColour, const QString& secondTitle,
                           WinColor secondColour) {
    const SeriesKind kinds[kGroupSize] = {SeriesKind::Line, SeriesKind::Bar, SeriesKind::HorizBar, SeriesKind::Area,
                                          SeriesKind::Pie};
    for (int i = 0; i < kGroupSize; ++i)
        chart.addSeries(kinds[i]).setActive(i == 1);
    for (int i = 0; i < 2 * kGroupSize; ++i) {
        Series& series = chart.series(i);
        series.setTitle(i < kGroupSize ? firstTitle : secondTitle);
        series.setSeriesColor(i < kGroupSize ? firstColour : secondColour);
    }
    chart.setLegendStyle(LegendStyle::Series);
    chart.setLegendVisible(false);
}

inline bool inFirstGroup(int seriesIndex) {
    return seriesIndex < kGroupSize;
}

// Adds one value to a group: in `colour` to its line, bar, horizontal bar and area, in a random colour to its pie.
inline void add(Chart& chart, bool firstGroup, double value, const QString& label, WinColor colour) {
    const int first = firstGroup ? 0 : kGroupSize;
    for (int i = first; i < first + kGroupSize - 1; ++i)
        chart.series(i).Add(value, label, colour);
    chart.series(first + kGroupSize - 1).Add(value, label, ChartColours::random());
}

// After the chart-type buttons set the first group: the second shows the same kind with the same marks.
inline void followFirstGroup(Chart& chart) {
    for (int i = 0; i < kGroupSize; ++i) {
        chart.series(i + kGroupSize).setActive(chart.series(i).Active());
        chart.series(i + kGroupSize).setMarksVisible(chart.series(i).marksVisible());
    }
}

} // namespace SeriesGroups
