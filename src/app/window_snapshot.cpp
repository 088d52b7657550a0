/*
 * Exports the contents of an open window as JSON, CSV, a spreadsheet or a chart file. Each public
 * function takes a plain QWidget and finds out what it holds: a chart is a TChartView child found
 * by object name, a grid is the window itself cast to TGridWindow. Charts are walked series by
 * series and point by point, while CSV and spreadsheet output for grids is left to the grid's own
 * methods. Nothing is kept between calls.
 */
#include "window_snapshot.h"

#include "core/formats.h"
#include "core/whole_file.h"
#include "framework/chart_print.h"
#include "framework/chart_view.h"
#include "framework/detail_window.h"
#include "framework/entry_field.h"
#include "framework/grid_window.h"
#include "framework/spreadsheet.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QRadioButton>

using namespace gi;

namespace WindowSnapshot {
namespace {

const char* kindName(SeriesKind kind) {
    switch (kind) {
    case SeriesKind::Line:
        return "line";
    case SeriesKind::Bar:
        return "bar";
    case SeriesKind::HorizBar:
        return "horizontal bar";
    case SeriesKind::Area:
        return "area";
    case SeriesKind::Pie:
        return "pie";
    }
    return "";
}

QString colourName(WinColor colour) {
    return colorFromWin(colour).name().toUpper();
}

// Uses up to 15 significant digits and a point as decimal separator whatever the locale, so the
// result never adds a comma to a CSV line. 0.1 + 0.2 gives "0.3"; from 1e15 upwards the exponent
// form appears, as in "1e+15".
QString number(double value) {
    return QString::number(value, 'g', 15);
}

// Values are keyed by object name, so if two widgets share a name the one visited later replaces
// the earlier value.
QJsonObject inputs(QWidget* window) {
    QJsonObject out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // findChildren also descends into child dialogs, which are windows of their own; comparing
        // window() keeps their fields out of this window's inputs.
        if (name.isEmpty() || w->window() != window)
            continue;
        if (auto* entry = qobject_cast<TEntryField*>(w))
            out.insert(name, entry->Text());
        else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // Line edits with a masked echo mode are left out, so typed passwords do not reach the
            // output. The editor inside an editable combo box is skipped too, because the combo
            // branch already reports its text.
            if (edit->echoMode() == QLineEdit::Normal && !qobject_cast<QComboBox*>(edit->parentWidget()))
                out.insert(name, edit->text());
        } else if (auto* combo = qobject_cast<QComboBox*>(w))
            out.insert(name, combo->currentText());
        else if (auto* check = qobject_cast<QCheckBox*>(w))
            out.insert(name, check->isChecked());
        else if (auto* radio = qobject_cast<QRadioButton*>(w))
            out.insert(name, radio->isChecked());
    }
    return out;
}

QJsonObject chartJson(const Chart& chart) {
    QJsonObject out;
    out.insert(QStringLiteral("title"), QJsonArray::fromStringList(chart.title().lines()));
    out.insert(QStringLiteral("foot"), QJsonArray::fromStringList(chart.foot().lines()));
    out.insert(QStringLiteral("legendVisible"), chart.legendVisible());
    QJsonArray series;
    for (int i = 0; i < chart.seriesCount(); ++i) {
        const Series& s = chart.series(i);
        QJsonArray points;
        for (int p = 0; p < s.Count(); ++p)
            points.append(QJsonObject{{QStringLiteral("label"), s.XLabel(p)},
                                      {QStringLiteral("value"), s.YValue(p)},
                                      {QStringLiteral("color"), colourName(s.ValueColor(p))}});
        series.append(QJsonObject{{QStringLiteral("index"), i},
                                  {QStringLiteral("name"), s.name()},
                                  {QStringLiteral("kind"), QString::fromLatin1(kindName(s.kind()))},
                                  {QStringLiteral("title"), s.title()},
                                  {QStringLiteral("active"), s.Active()},
                                  {QStringLiteral("marks"), s.marksVisible()},
                                  {QStringLiteral("points"), points}});
    }
    out.insert(QStringLiteral("series"), series);
    return out;
}

// The search covers all descendants and gives null when no TChartView is named "Chart1"; callers
// rely on that null to detect a window without a chart.
TChartView* chartOf(QWidget* window) {
    return window->findChild<TChartView*>(QStringLiteral("Chart1"));
}

} // namespace

QJsonObject toJson(QWidget* window) {
    QJsonObject out{{QStringLiteral("window"), QString::fromLatin1(window->metaObject()->className())},
                    {QStringLiteral("caption"), window->windowTitle()},
                    {QStringLiteral("inputs"), inputs(window)}};
    // The chart and grid checks are independent, so a window with both gets both sets of keys.
    if (TChartView* view = chartOf(window))
        out.insert(QStringLiteral("chart"), chartJson(view->chart()));
    if (auto* grid = qobject_cast<TGridWindow*>(window)) {
        const QList<QStringList> rows = grid->rows();
        QJsonArray body;
        // Row 0 holds the column titles, so the body starts at 1. With no rows at all,
        // rows.value(0) below yields an empty list where at(0) would assert.
        for (qsizetype r = 1; r < rows.size(); ++r)
            body.append(QJsonArray::fromStringList(rows.at(r)));
        out.insert(QStringLiteral("columns"), QJsonArray::fromStringList(rows.value(0)));
        out.insert(QStringLiteral("rows"), body);
        if (qobject_cast<TDetailWindow*>(window)) // the line under a detail grid
            out.insert(QStringLiteral("totals"), grid->totalsLine());
    }
    return out;
}

// A chart takes precedence over a grid here, the reverse of writeSpreadsheet. A window with
// neither gives an empty string.
QString toCsv(QWidget* window) {
    QString csv;
    if (TChartView* view = chartOf(window)) {
        const Chart& chart = view->chart();
        csv = QStringLiteral("series,index,label,value,color\n");
        for (int i = 0; i < chart.seriesCount(); ++i) {
            const Series& s = chart.series(i);
            for (int p = 0; p < s.Count(); ++p)
                csv += QStringList{s.name(), QString::number(p), csvField(s.XLabel(p)), number(s.YValue(p)),
                                   colourName(s.ValueColor(p))}
                           .join(u',') +
                       u'\n';
        }
    } else if (auto* grid = qobject_cast<TGridWindow*>(window)) {
        csv = grid->csv();
    }
    return csv;
}

bool writeSpreadsheet(QWidget* window, const QString& path, QString* error) {
    // The grid is tried first, so a grid window that also has a chart saves its listing.
    if (auto* grid = qobject_cast<TGridWindow*>(window))
        return grid->saveSpreadsheet(path, error);
    TChartView* view = chartOf(window);
    if (!view) {
        if (error)
            *error = WholeFile::failure(path, QStringLiteral("a janela não tem gráfico nem listagem"));
        return false;
    }
    const Chart& chart = view->chart();
    Spreadsheet sheet;
    sheet.titleLines = chart.title().lines();
    sheet.columnTitles = QStringList{QStringLiteral("SÉRIE"), QStringLiteral("PONTO"), QStringLiteral("VALOR")};
    sheet.columnWidths = QList<int>{30, 30, 16};
    for (int i = 0; i < chart.seriesCount(); ++i) {
        const Series& s = chart.series(i);
        // The value goes in as a double rather than formatted text. The series is identified by
        // its title here, whereas the CSV uses its name.
        for (int p = 0; p < s.Count(); ++p)
            sheet.rows << QVariantList{s.title(), s.XLabel(p), s.YValue(p)};
    }
    return sheet.write(path, error);
}

bool writeChart(QWidget* window, const QString& path, QString* error) {
    TChartView* view = chartOf(window);
    if (!view) {
        if (error)
            *error = WholeFile::failure(path, QStringLiteral("a janela não tem gráfico"));
        return false;
    }
    // A view with no area, such as 800 by 0, cannot give the picture its dimensions, so 792 by 421
    // is used instead.
    const QSize size = view->size().isValid() && !view->size().isEmpty() ? view->size() : QSize(792, 421);
    return saveChartFile(view->chart(), path, size, error);
}

} // namespace WindowSnapshot
