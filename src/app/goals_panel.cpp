/*
 * Gathers the menu's monthly indicators into a panel of goal tiles for one company and turns a
 * finished panel into texts, JSON or CSV. `build` goes through the menu's entries twice: the first
 * pass opens the windows only to have their statements recorded, the second opens them again,
 * reads each chart into a tile and hands the window to the caller's step. Both passes work on the
 * session's connection and on its company code, which is changed for the length of the build. The
 * month functions work from the span of dates found in the database and settle which reference
 * month can be asked for. Counts, texts and exports read only the panel they are given.
 */
#include "goals_panel.h"

#include "app/u_principal.h"
#include "core/Generic.h"
#include "core/chart/chart.h"
#include "core/db/connection.h"
#include "core/db/query.h"
#include "core/db/statement_batch.h"
#include "core/formats.h"
#include "core/period_list.h"
#include "framework/chart_view.h"
#include "framework/guard.h"
#include "framework/monthly_chart_window.h"
#include "framework/session.h"
#include "framework/window_registry.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>

#include <cmath>
#include <memory>

using namespace gi;

namespace GoalsPanel {

namespace {

// Also the key that ties chart points to months: `readChart` looks a point's label up among texts
// made with this mask, so a chart that labels its points differently would fill no month at all.
const QString kMonthFormat = QStringLiteral("MM/yyyy");

// Each entry of the session's list is read as a three-character code, one separator and the name,
// so "001 Matriz" gives "Matriz" for "001". A code of another length than three matches no full
// entry, and the name is then empty.
QString companyNameOf(const QString& company) {
    const QComboBox* companies = Session::current()->companies();
    for (int i = 0; i < companies->count(); ++i)
        if (companies->itemText(i).left(3) == company)
            return companies->itemText(i).mid(4).trimmed();
    return {};
}

// The mask the chart writes its marks with: that of the series shown when the window opens.
QString marksFormat(const Chart& chart) {
    // The first active series decides; when none is active the first series stands in, so the
    // chart must have at least one.
    for (int i = 0; i < chart.seriesCount(); ++i)
        if (chart.series(i).Active())
            return chart.series(i).valueFormat();
    return chart.series(0).valueFormat();
}

// The figures of a monthly window as its chart shows them after the build.
void readChart(const Chart& chart, const QStringList& months, Tile& tile) {
    // The figures come from the first series, even when the mask was taken from another one.
    const Series& points = chart.series(0);
    tile.format = marksFormat(chart);
    // One empty place per month, so that an index here is the same month as in `Panel::months`; a
    // month without a point stays empty instead of becoming 0.
    tile.values = QList<std::optional<double>>(months.size());
    // The index of the last point that belongs to a month, not the index of that month: the goal
    // and the colour below are looked up by point.
    int last = -1;
    for (int p = 0; p < points.Count(); ++p) {
        const qsizetype month = months.indexOf(points.XLabel(p));
        if (month < 0)
            continue; // the goal points
        tile.values[month] = points.YValue(p);
        last = p;
    }
    // With months up to 05/2024 and a last point at 04/2024, the months' values are kept but the
    // tile gets no value, text, goal or status, rather than April's figures under May's name.
    if (last < 0 || points.XLabel(last) != months.last())
        return; // no point for the reference month
    tile.value = points.YValue(last);
    tile.text = formatNumber(*tile.value, tile.format);
    // The goal line runs parallel to the points and may be shorter than they are, hence the check
    // before it is indexed.
    const auto& goals = chart.goalLine();
    if (std::size_t(last) < goals.size())
        tile.goal = goals[std::size_t(last)];
    // The status is not worked out again from value and goal but read back from the colour the
    // chart gave the point, so tile and window agree. Any colour other than the two leaves the
    // tile without a status.
    const WinColor colour = points.ValueColor(last);
    tile.status = colour == ChartColours::kGood  ? Status::Green
                  : colour == ChartColours::kBad ? Status::Red
                                                 : Status::None;
}

// The goal keys the company has a goal row for.
QSet<QString> storedGoalKeys(const QString& company) {
    // Called twice by `build`: among the recorded statements, where the answer is empty, and
    // afterwards for the real keys. Keys are trimmed because they are compared whole with a
    // window's `goalKey`.
    Query query(&Session::current()->db());
    query.Open(
        QStringList{QStringLiteral("Select M_TIP FROM METAS NOHOLDLOCK WHERE M_EMP=") + Generic::quoted(company)});
    QSet<QString> keys;
    for (; !query.Eof(); query.Next())
        keys.insert(query.FieldByName(QStringLiteral("M_TIP")).AsString().trimmed());
    query.Close();
    return keys;
}

// A missing figure is written as null, which keeps it apart from a real 0.
QJsonValue optionalNumber(const std::optional<double>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Up to 15 significant digits with a decimal point and no thousands separator, so the text holds
// no comma and `toCsv` can write it unquoted.
QString optionalText(const std::optional<double>& value) {
    return value ? QString::number(*value, 'g', 15) : QString();
}

} // namespace

// Links are left out, as they have no goal: an area with 3 tiles and 2 links adds 3.
int Panel::tileCount() const {
    int count = 0;
    for (const Area& area : areas)
        count += int(area.tiles.size());
    return count;
}

// Tiles without a status are not counted here but are in `tileCount`, so "14 de 22" does not mean
// that the other 8 are red.
int Panel::onGoal() const {
    int count = 0;
    for (const Area& area : areas)
        for (const Tile& tile : area.tiles)
            count += tile.status == Status::Green ? 1 : 0;
    return count;
}

// An incomplete tile cannot make this true, since `build` takes its status away.
bool Panel::anyRed() const {
    for (const Area& area : areas)
        for (const Tile& tile : area.tiles)
            if (tile.status == Status::Red)
                return true;
    return false;
}

// Looks only at tiles that were made: indicators a cancelled build never reached are not counted,
// which is why `toJson` tests `cancelled` as well.
int Panel::incompleteCount() const {
    int count = 0;
    for (const Area& area : areas)
        for (const Tile& tile : area.tiles)
            count += tile.complete ? 0 : 1;
    return count;
}

QString Panel::summary() const {
    const QString onGoals = QStringLiteral("%1 de %2 na meta").arg(onGoal()).arg(tileCount());
    const int incomplete = incompleteCount();
    if (incomplete == 0)
        return onGoals;
    return onGoals +
           (incomplete == 1 ? QStringLiteral(" (1 incompleto)") : QStringLiteral(" (%1 incompletos)").arg(incomplete));
}

// Goes to the first of the month before stepping back, so the day plays no part: 31/03/2024 gives
// 01/02/2024, and a day in January gives December of the year before.
QDate lastClosedMonth(const QDate& today) {
    return QDate(today.year(), today.month(), 1).addMonths(-1);
}

namespace {

// Used both for the dates the span query looks at and for the months `monthRefusal` lets through,
// so the two stay in step.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

// The lowest or highest `column` of `table` within the years a panel is built for.
QString boundOf(const char* aggregate, const char* column, const char* table) {
    // The names go into the statement as they are, neither quoted nor escaped, so they must be
    // constants of the code. When no row lies within the years the aggregate is NULL, and the
    // column still comes back.
    return QStringLiteral("(SELECT %1(%2) FROM %3 WHERE %2 >= %4 AND %2 <= %5)")
        .arg(QLatin1String(aggregate), QLatin1String(column), QLatin1String(table),
             Generic::sqlDate(QDate(kFirstYear, 1, 1)), Generic::sqlDate(QDate(kLastYear, 12, 31)));
}

} // namespace

DataSpan dataSpan(Connection& connection) {
    // one aggregate per subquery, so that each is read from its column's index
    Query query(&connection);
    // Firebird takes no SELECT without a FROM; RDB$DATABASE holds exactly one row, so the four
    // subqueries come back as one row there too.
    query.SQL().Add(QStringLiteral("SELECT ") + boundOf("MIN", "T_DAT", "RECTROCA") + QStringLiteral(", ") +
                    boundOf("MAX", "T_DAT", "RECTROCA") + QStringLiteral(", ") + boundOf("MIN", "R_DAA", "RECRECEI") +
                    QStringLiteral(", ") + boundOf("MAX", "R_DAA", "RECRECEI") +
                    (connection.backend() == Backend::Firebird ? QStringLiteral(" FROM RDB$DATABASE") : QString()));
    query.Open();
    DataSpan span;
    // Each column is held against both ends, so their order does not matter and one empty table
    // does no harm. Sheets from 03/2015 to 05/2024 and revenue from 01/2016 to 06/2024 give
    // 03/2015 to 06/2024.
    for (int column = 0; column < 4; ++column) {
        const QDate day = query.Fields(column).asDate();
        if (!day.isValid())
            continue;
        if (!span.first.isValid() || day < span.first)
            span.first = day;
        if (!span.last.isValid() || day > span.last)
            span.last = day;
    }
    return span;
}

// The order of the tests counts: the span's years may only be read once `first` is known to be
// valid, and `dataSpan` sets both ends together.
QString monthRefusal(const QDate& month, const DataSpan& span) {
    const QString shown = month.toString(kMonthFormat);
    if (month.year() < kFirstYear || month.year() > kLastYear)
        return QStringLiteral("O mês de referência %1 está fora dos anos de %2 a %3.")
            .arg(shown)
            .arg(kFirstYear)
            .arg(kLastYear);
    if (!span.first.isValid())
        return QStringLiteral("O banco de dados não tem guias nem receitas: não há painel para %1.").arg(shown);
    // Whole years are compared, not months: with figures ending in 05/2024, 12/2024 is still
    // accepted and 01/2025 is refused.
    if (month.year() < span.first.year() || month.year() > span.last.year()) {
        const QString years = span.first.year() == span.last.year()
                                  ? QString::number(span.first.year())
                                  : QStringLiteral("de %1 a %2").arg(span.first.year()).arg(span.last.year());
        return QStringLiteral("O mês de referência %1 está fora dos anos em que o banco de dados tem guias ou "
                              "receitas (%2).")
            .arg(shown, years);
    }
    return {};
}

// On 10/06/2024 the closed month is 05/2024. Figures ending on 20/03/2024 open the panel on
// 03/2024; figures ending on 15/05/2024 do not lie before 01/05/2024, so May stays. An empty
// database also gives the closed month.
QDate openingMonth(const QDate& today, const DataSpan& span) {
    const QDate closed = lastClosedMonth(today);
    if (span.last.isValid() && span.last < closed)
        return QDate(span.last.year(), span.last.month(), 1);
    return closed;
}

// Eleven months back, because the reference month is itself one of the twelve: 05/2024 starts at
// 06/2023.
QDate firstMonth(const QDate& month) {
    return QDate(month.year(), month.month(), 1).addMonths(-11);
}

namespace {

// The window of a tile: a monthly chart with a goal key; null for any other window.
TMonthlyChartWindow* tileWindow(QDialog* window) {
    // The cast also gives null for a null window, so the result of `WindowRegistry::create` can be
    // passed in unchecked. The pointer is only borrowed; the caller's `unique_ptr` keeps the
    // window.
    auto* monthly = qobject_cast<TMonthlyChartWindow*>(window);
    return monthly && !monthly->traits().goalKey.isEmpty() ? monthly : nullptr;
}

} // namespace

Panel build(QWidget* owner, const QString& company, const QDate& month,
            const std::function<bool(int done, int total, const QString& title)>& progress, const TileSteps& steps) {
    // the whole panel (and the report's pages built with it) within one time limit
    const Connection::TimeLimit limit(&Session::current()->db());
    Panel panel;
    panel.company = company;
    panel.companyName = companyNameOf(company);
    // Any day of the month may be passed in; from here on the panel works with the first.
    panel.month = QDate(month.year(), month.month(), 1);
    const QDate first = firstMonth(panel.month);
    for (QDate m = first; m <= panel.month; m = m.addMonths(1))
        panel.months << m.toString(kMonthFormat);

    // the windows work on the session's company: the panel's while it builds, the user's again after
    const QString chosen = Generic::companyCode.value();
    Generic::companyCode = company;
    // Runs on every way out, a cancelled build and an exception included; without it the session
    // would stay on the panel's company.
    const auto restore = qScopeGuard([&] { Generic::companyCode = chosen; });

    struct Entry {
        int area;
        QString title, windowClass;
    };
    QList<Entry> entries;
    // Areas and entries are numbered from 1, and places without a window class are skipped. The
    // entries come out grouped by area, which the grouping into `panel.areas` below depends on.
    for (int area = 1; area <= TPrincipal::kIndicatorAreas; ++area)
        for (int entry = 1; entry <= 8; ++entry)
            if (const QString cls = TPrincipal::windowClassFor(area, entry); !cls.isEmpty())
                entries.append({area, TPrincipal::menuCaption(area, entry).trimmed(), cls});

    // every window built once with its statements recorded and answered empty, so that the statements of the whole
    // panel go to the server together; the build that follows is answered from them
    const BatchScope batch(&Session::current()->db(), [&] {
        const ChartColours::NoDraws noColours;
        // The empty answer is ignored; the call is here so that this statement travels with the
        // others.
        storedGoalKeys(company);
        for (const Entry& e : entries) {
            const std::unique_ptr<QDialog> window(WindowRegistry::create(e.windowClass, owner));
            if (TMonthlyChartWindow* monthly = tileWindow(window.get())) {
                // Same period and same order of calls as in the second pass, so that the
                // statements recorded are the ones asked for later.
                monthly->openFor(first, panel.month);
                // The outcome is dropped: whether a tile is whole is decided by the second pass,
                // on real answers.
                runGuarded([&] { monthly->activate(); });
                if (steps.record)
                    steps.record(*monthly);
            }
        }
    });
    const QSet<QString> stored = storedGoalKeys(company);

    for (int i = 0; i < entries.size(); ++i) {
        const Entry& e = entries.at(i);
        // A new area starts when the caption differs from the last one's. It is added before
        // `progress` is asked, so a cancelled panel may end with an area that holds nothing.
        if (panel.areas.isEmpty() || panel.areas.last().name != TPrincipal::areaCaption(e.area))
            panel.areas.append(Area{TPrincipal::areaCaption(e.area), {}, {}});
        // Taken anew for each entry, after the append, which may move the list's elements.
        Area& area = panel.areas.last();
        // `i` counts the entries already finished, links included: before the third of 30 the
        // caller is told 2 of 30.
        if (progress && !progress(i, int(entries.size()), e.title)) {
            panel.cancelled = true;
            break;
        }
        std::unique_ptr<QDialog> window(WindowRegistry::create(e.windowClass, owner));
        TMonthlyChartWindow* monthly = tileWindow(window.get());
        if (!monthly) {
            area.links.append({e.windowClass, e.title});
            continue;
        }
        Tile tile{.windowClass = e.windowClass, .title = e.title};
        monthly->openFor(first, panel.month);
        const GuardedRun run = runGuardedRun([&] { monthly->activate(); });
        // A run can finish without being whole, when a statement was passed over: the tile is then
        // built but not complete, and its figures are cleared below.
        tile.built = run.finished;
        tile.complete = run.whole();
        tile.reason = run.reason();
        if (tile.built) {
            readChart(monthly->chartView()->chart(), panel.months, tile);
            if (!stored.contains(monthly->traits().goalKey)) {
                // without a goal row the window colours against 0: there is no goal to be on or off
                tile.goal.reset();
                tile.status = Status::None;
            }
        }
        if (!tile.complete) {
            // every figure of the chart may lack what the statement passed over would have added or taken away
            tile.value.reset();
            tile.text.clear();
            tile.status = Status::None;
            // Keeps one empty place per month, also for a tile whose build failed and never
            // reached `readChart`, since `toCsv` writes its month columns straight from this list.
            tile.values = QList<std::optional<double>>(panel.months.size());
        }
        // The step may move the window out and leave the pointer null, so nothing after this line
        // may use the window.
        if (steps.done)
            steps.done(tile, window);
        area.tiles.append(tile);
    }
    return panel;
}

QString goalText(const Tile& tile) {
    return tile.goal ? formatNumber(*tile.goal, goalMask(tile.format)) : QString();
}

// Either half can be missing alone: an incomplete tile keeps its goal but has no value, and a tile
// without a goal row has a value but no goal.
QString differenceText(const Tile& tile) {
    return tile.value && tile.goal ? goalDifference(*tile.value, *tile.goal, goalMask(tile.format)) : QString();
}

QString statusName(Status status) {
    switch (status) {
    case Status::Green:
        return QStringLiteral("green");
    case Status::Red:
        return QStringLiteral("red");
    case Status::None:
        break;
    }
    return QStringLiteral("none");
}

// Tiles and links are written as two flat lists, each item carrying its area's name, so an area
// with neither does not appear.
QByteArray toJson(const Panel& panel) {
    QJsonArray tiles, links;
    for (const Area& area : panel.areas) {
        for (const Tile& tile : area.tiles) {
            QJsonArray months;
            // `value(m)` gives an empty optional past the end of the list, so a tile with fewer
            // values gets nulls instead of an access out of range.
            for (qsizetype m = 0; m < panel.months.size(); ++m)
                months.append(QJsonObject{{QStringLiteral("label"), panel.months.at(m)},
                                          {QStringLiteral("value"), optionalNumber(tile.values.value(m))}});
            tiles.append(QJsonObject{{QStringLiteral("area"), area.name},
                                     {QStringLiteral("window"), tile.windowClass},
                                     {QStringLiteral("title"), tile.title},
                                     {QStringLiteral("built"), tile.built},
                                     {QStringLiteral("complete"), tile.complete},
                                     {QStringLiteral("reason"), tile.reason},
                                     {QStringLiteral("value"), optionalNumber(tile.value)},
                                     {QStringLiteral("text"), tile.text},
                                     {QStringLiteral("goal"), optionalNumber(tile.goal)},
                                     {QStringLiteral("status"), statusName(tile.status)},
                                     {QStringLiteral("months"), months}});
        }
        for (const Link& link : area.links)
            links.append(QJsonObject{{QStringLiteral("area"), area.name},
                                     {QStringLiteral("window"), link.windowClass},
                                     {QStringLiteral("title"), link.title}});
    }
    const QJsonObject out{{QStringLiteral("company"), panel.company},
                          {QStringLiteral("companyName"), panel.companyName},
                          {QStringLiteral("month"), panel.month.toString(kMonthFormat)},
                          {QStringLiteral("months"), QJsonArray::fromStringList(panel.months)},
                          {QStringLiteral("complete"), !panel.cancelled && panel.incompleteCount() == 0},
                          {QStringLiteral("onGoal"), panel.onGoal()},
                          {QStringLiteral("tileCount"), panel.tileCount()},
                          {QStringLiteral("tiles"), tiles},
                          {QStringLiteral("links"), links}};
    return QJsonDocument(out).toJson(QJsonDocument::Indented);
}

// One line per tile; links are not written. The nine fixed columns must keep the same order in the
// header and in the lines, and with twelve months a line has 21 columns.
QString toCsv(const Panel& panel) {
    QStringList header{QStringLiteral("area"),   QStringLiteral("window"),   QStringLiteral("title"),
                       QStringLiteral("value"),  QStringLiteral("text"),     QStringLiteral("goal"),
                       QStringLiteral("status"), QStringLiteral("complete"), QStringLiteral("reason")};
    header += panel.months;
    QString csv = header.join(u',') + u'\n';
    for (const Area& area : panel.areas)
        for (const Tile& tile : area.tiles) {
            // Free texts go through `csvField`, as they may hold commas; class names, plain
            // numbers and status words are written as they are.
            QStringList line{csvField(area.name),     tile.windowClass,
                             csvField(tile.title),    optionalText(tile.value),
                             csvField(tile.text),     optionalText(tile.goal),
                             statusName(tile.status), tile.complete ? QStringLiteral("true") : QStringLiteral("false"),
                             csvField(tile.reason)};
            for (const std::optional<double>& value : tile.values)
                line << optionalText(value);
            csv += line.join(u',') + u'\n';
        }
    return csv;
}

} // namespace GoalsPanel
