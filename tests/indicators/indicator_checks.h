#pragma once

// What the indicator tests read off a chart window and type into it, as a user would.

#include "core/db/sql_trace.h"
#include "framework/chart_view.h"
#include "framework/chart_window.h"
#include "framework/entry_field.h"
#include "framework/grid_window.h"
#include "framework/window_registry.h"
#include "indicators/registry.h"
#include "ui_support.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>

// What every indicator suite starts from: a fresh database loaded with its fixtures, the main window started on it.
class IndicatorSuite : public QObject {
protected:
    // Loads the fixture files (names under the fixtures folder) and starts the main window; false when the database
    // could not be made.
    bool startOn(std::initializer_list<const char*> fixtures) {
        registerIndicatorWindows();
        m_db = std::make_unique<TestDatabase>();
        if (!m_db->error().isEmpty()) {
            qWarning("%s", qPrintable(m_db->error()));
            return false;
        }
        for (const char* f : fixtures)
            m_db->loadFile(QStringLiteral(GI_FIXTURES_DIR "/") + QString::fromLatin1(f));
        m_principal = startPrincipal(*m_db, m_dir.path());
        return true;
    }
    // A window of the class, opened on the company and active.
    template <typename Window> std::unique_ptr<Window> openWindow(const QString& company = QStringLiteral("001")) {
        gi::Generic::companyCode = company;
        auto w = std::make_unique<Window>(m_principal.get());
        if (!showActive(w.get()))
            qFatal("window not active");
        return w;
    }

    // Columns of a table of lookup buttons: the window class, its button, the field it fills and the request key.
    static void lookupColumns() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
    }
    // The row's lookup button opens `lookupClass` with the row's request key, and "&Ok" writes `picked` (the code
    // of the lookup's first row) into the row's field.
    void checkLookupFillsField(const QString& lookupClass, const QString& picked);

    // The statements sent while `run` runs, as the statement trace writes them.
    QString traced(const std::function<void()>& run) {
        const QString path = m_dir.filePath(QStringLiteral("trace.sql"));
        QFile::remove(path);
        gi::SqlTrace::setFile(path);
        run();
        gi::SqlTrace::setFile(QString());
        QFile file(path);
        return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<TPrincipal> m_principal;
};

namespace IndicatorChecks {

// Types into a field and leaves it with Tab (an empty text empties the field).
inline void type(QWidget* window, const QString& field, const QString& text) {
    auto* edit = child<QLineEdit>(window, field);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Types the months and presses "&Montar Gráfico".
inline void build(TChartWindow* window, const QString& from, const QString& to) {
    type(window, QStringLiteral("d1"), from);
    type(window, QStringLiteral("d2"), to);
    QTest::mouseClick(window->montarButton(), Qt::LeftButton);
}

inline const gi::Series& bars(const TChartWindow* window) {
    return window->chartView()->chart().series(1);
}

// A value to four decimals: a sum of amounts added up in floating point may be a hair off its decimal.
inline double fourDecimals(double value) {
    return std::round(value * 10000) / 10000;
}

// The value points of the bar series, without the two goal points around them.
inline QList<double> values(const TChartWindow* window) {
    QList<double> v;
    for (int i = 1; i + 1 < bars(window).Count(); ++i)
        v << fourDecimals(bars(window).YValue(i));
    return v;
}

inline QList<std::uint32_t> colours(const TChartWindow* window) {
    QList<std::uint32_t> c;
    for (int i = 1; i + 1 < bars(window).Count(); ++i)
        c << bars(window).ValueColor(i);
    return c;
}

inline QStringList labels(const TChartWindow* window) {
    QStringList l;
    for (int i = 0; i < bars(window).Count(); ++i)
        l << bars(window).XLabel(i);
    return l;
}

// The labels of every point of one series.
inline QStringList pointLabels(const TChartWindow* window, int series) {
    QStringList l;
    const gi::Series& s = window->chartView()->chart().series(series);
    for (int i = 0; i < s.Count(); ++i)
        l << s.XLabel(i);
    return l;
}

// The series shown, by index.
inline QList<int> activeSeries(const TChartWindow* window) {
    QList<int> active;
    const gi::Chart& chart = window->chartView()->chart();
    for (int i = 0; i < chart.seriesCount(); ++i)
        if (chart.series(i).Active())
            active << i;
    return active;
}

inline QStringList titles(const TChartWindow* window) {
    return window->chartView()->chart().title().lines();
}
inline QStringList foot(const TChartWindow* window) {
    return window->chartView()->chart().foot().lines();
}

// The grid's rows as shown, without the title row.
inline QList<QStringList> gridRows(const TGridWindow* window) {
    QList<QStringList> rows = window->rows();
    rows.removeFirst();
    return rows;
}

// The sum of one column of the grid, its texts read as numbers ("1,010.25" reads 1010.25).
inline double columnSum(const TGridWindow* window, int column) {
    double sum = 0;
    for (const QStringList& row : gridRows(window))
        sum += QString(row.at(column)).remove(u',').toDouble();
    return fourDecimals(sum);
}

// Clicks a lookup button of a window, picks the lookup's first row with "&Ok", and returns the request key the
// lookup was opened with.
inline QString pickWithLookup(QWidget* window, const QString& button, const QString& lookupClass) {
    ModalScript script;
    QString requested;
    script.steps[lookupClass] = [&](QDialog* lookup) {
        requested = gi::Generic::requestKey;
        child<QPushButton>(lookup, QStringLiteral("BitBtn1"))->click();
    };
    child<QAbstractButton>(window, button)->click();
    return requested;
}

// Types the text as the export command's --set does, and leaves the field with Tab.
inline void enter(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::TabFocusReason);
    if (auto* entry = qobject_cast<TEntryField*>(edit))
        entry->setFieldText(text);
    else
        edit->setText(text);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(edit, &tab);
}

// Sets the period fields to the generated demo data's months (the first field of a kind gets the start, the others the
// end; the two dates fall on the same weekday, as the statistics window asks).
inline void setPeriod(QWidget* window) {
    QList<TEntryField*> months, dates;
    for (TEntryField* f : window->findChildren<TEntryField*>())
        if (f->isEnabled() && qobject_cast<TMonthEdit*>(f))
            months << f;
        else if (f->isEnabled() && qobject_cast<TDataEdit*>(f))
            dates << f;
    const auto byName = [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); };
    std::sort(months.begin(), months.end(), byName);
    std::sort(dates.begin(), dates.end(), byName);
    for (qsizetype i = 0; i < months.size(); ++i)
        enter(months[i], i == 0 ? QStringLiteral("01/2024") : QStringLiteral("06/2024"));
    for (qsizetype i = 0; i < dates.size(); ++i)
        enter(dates[i], i == 0 ? QStringLiteral("01/01/2024") : QStringLiteral("24/06/2024"));
}

// Clicks the first non-zero value point of the chart's first active series, if there is one.
inline void drillDown(TChartWindow* window) {
    gi::Chart& chart = window->chartView()->chart();
    for (int s = 0; s < chart.seriesCount(); ++s) {
        const gi::Series& series = chart.series(s);
        if (!series.Active())
            continue;
        for (int p = 0; p < series.Count(); ++p)
            if (series.YValue(p) != 0 && !series.XLabel(p).startsWith(u"Meta")) {
                chart.clickSeries(s, p, Qt::LeftButton, Qt::NoModifier, 0, 0);
                return;
            }
    }
}

// Builds the window on the demo months and goes one level down per chart that opens, up to the detail grid.
inline void buildAndDrillDown(TChartWindow* window, const std::function<void()>& beforeBuild = {}) {
    int depth = 0;
    ModalHost::setDriver([&](QDialog* d) {
        showActive(d);
        if (auto* chart = qobject_cast<TChartWindow*>(d); chart && ++depth < 4)
            drillDown(chart);
        if (d->isVisible())
            d->reject();
    });
    setPeriod(window);
    if (beforeBuild)
        beforeBuild();
    QTest::mouseClick(window->montarButton(), Qt::LeftButton);
    drillDown(window);
    ModalHost::setDriver(nullptr);
}

} // namespace IndicatorChecks

inline void IndicatorSuite::checkLookupFillsField(const QString& lookupClass, const QString& picked) {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, key);
    gi::Generic::companyCode = QStringLiteral("001");
    std::unique_ptr<QDialog> w(WindowRegistry::create(window, m_principal.get()));
    QCOMPARE(IndicatorChecks::pickWithLookup(w.get(), button, lookupClass), key);
    QCOMPARE(child<QLineEdit>(w.get(), field)->text(), picked);
}
