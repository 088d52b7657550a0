#pragma once

#include "core/period_list.h"

#include <QDate>
#include <QString>

class QDialog;
class QWidget;
class TDailyChartWindow;

// A window class named by type: the function that creates a window of that class. A misspelt class is a compile
// error, never a click that does nothing.
using WindowFactory = QDialog* (*)(QWidget* owner);
using DailyWindowFactory = TDailyChartWindow* (*)(QWidget* owner);

template <typename Window> QDialog* windowOf(QWidget* owner) {
    return new Window(owner);
}
template <typename Window> TDailyChartWindow* dailyWindowOf(QWidget* owner) {
    return new Window(owner);
}

// What describes an indicator's chart window besides its inputs, its statements and its title lines. Indicator
// windows give it to their base with designated initializers and leave out whatever keeps its default.
struct ChartTraits {
    // The window's object name (indicator windows take theirs from their class) and caption; empty: the window
    // sets them itself.
    QString name;
    QString caption;
    // The `M_TIP` of the goal row in METAS; empty for a chart without goals.
    QString goalKey;
    bool goalsAsIntegers = false;
    gi::ColourRule colourRule = gi::ColourRule::Above;
    // Entries whose value is 0 or less get no point and do not move along the goal line. Off by default: a chart
    // draws every entry of its period unless it says otherwise.
    bool dropsEntriesWithoutValue = false;
    // Whether the statements of a build may be gathered and sent together before the chart is drawn (the build
    // then runs more than once, first with every statement answered empty and nothing drawn on screen). An
    // indicator whose build does more than read its statements and draw says no.
    bool batchesBuild = true;
    // The foot line under the chart; empty for none.
    QString footLine = QStringLiteral("Período");
    // A company choice writes "Licenciado para " and the company into the main window's status bar; without it,
    // the company alone.
    bool statusShowsLicense = true;

    // Monthly windows: whether the month check reports an end month before the start month at all, and whether it
    // then also empties the end month.
    bool checksMonthOrder = true;
    bool emptiesEndMonthWhenReversed = false;
    // Monthly windows: the daily window a month opens; without one, a month opens `detail` for that month.
    DailyWindowFactory daily = nullptr;

    // Daily windows: whether activation runs the period check before building; the label of the weekday list
    // `Dias` (empty: no list, every day is charted); the hidden field that keeps the day clicked.
    bool checksPeriodOnActivation = true;
    QString weekdayLabel = QStringLiteral("Dia Semana:");
    QString dayField = QStringLiteral("d1");

    // The window a click on a value opens: the records of the day (daily windows) or of the month.
    WindowFactory detail = nullptr;
};

// The ranges a monthly window hands to the daily window of a month besides the period: the first range of its
// filter (lines, vehicles, accounts or items) and the second (service codes), as the user typed them.
struct CarriedRanges {
    QString first1, first2;
    QString second1, second2;
};

// The period a chart is built over as its title lines show it: the first and last month ("mm/yyyy") or day
// ("dd/mm/yyyy") as typed, and the weekday chosen in a daily window's list (empty without one).
struct PeriodShown {
    QString from, to;
    QString weekday;
};

// The period a child window opens for: a month clicked in a monthly chart, from its first to its last day.
struct OpenedPeriod {
    QDate first, last;
};
