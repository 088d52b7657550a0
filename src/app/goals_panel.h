#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QWidget;
class TMonthlyChartWindow;

namespace gi {
class Connection;
}

// Every monthly indicator of the menu against its goal for one company and a reference month. Each tile is the last
// point of the indicator's own monthly window built over the twelve months ending with the reference month, with
// the window's defaults: the same statements, goal line and colour.
namespace GoalsPanel {

enum class Status { Green, Red, None };

struct Tile {
    QString windowClass;
    QString title;
    // False when the build failed (its message was shown): no figures.
    bool built = false;
    // False when the build failed or went on without a statement that failed (a passed-over control deduction):
    // then `reason` says why in one line, and the tile holds no figure that the failed statement would have changed
    // (no value, text, status nor months; the goal, read on its own, stays).
    bool complete = false;
    QString reason;
    // The reference month's point: its value, as the chart's marks write it, and the goal it is coloured against.
    // No value when the window drew no point for that month.
    std::optional<double> value;
    QString text;
    std::optional<double> goal;
    Status status = Status::None;
    // The mask of the chart's marks, for the goal and the difference.
    QString format;
    // One value per month of the panel, none where the window drew no point.
    QList<std::optional<double>> values;
};

// An indicator without monthly goals: a link to its window.
struct Link {
    QString windowClass;
    QString title;
};

struct Area {
    QString name;
    QList<Tile> tiles;
    QList<Link> links;
};

struct Panel {
    QString company;
    QString companyName;
    QDate month;        // the reference month's first day
    QStringList months; // the twelve months, "mm/yyyy", the reference month last
    QList<Area> areas;
    // Stopped by the user before every indicator was built: the areas hold those built so far.
    bool cancelled = false;

    int tileCount() const;
    int onGoal() const;
    bool anyRed() const;
    // The tiles that are not complete.
    int incompleteCount() const;
    // "14 de 22 na meta", and "(3 incompletos)" after it when tiles are not complete.
    QString summary() const;
};

// The month before the one of `today`.
QDate lastClosedMonth(const QDate& today);

// The first and last day the database has figures for: those of its trip sheets and revenue entries (RECTROCA.T_DAT,
// RECRECEI.R_DAA) from 1900 to 2100, a date beyond them being an ERP's placeholder; invalid dates when it holds
// none. One statement, read from the date indexes.
struct DataSpan {
    QDate first;
    QDate last;
};
DataSpan dataSpan(gi::Connection& connection);
// Why no panel is built for `month`: a month before 1900 or after 2100, a database without figures, or a month
// outside the years of `span`; empty when it is built.
QString monthRefusal(const QDate& month, const DataSpan& span);
// The month a panel opens on: the last closed month of `today`, or the month of the last figures when they end
// before it.
QDate openingMonth(const QDate& today, const DataSpan& span);
// The first and last month of the twelve ending with `month`.
QDate firstMonth(const QDate& month);

// What a caller adds to the build of each tile: `record(window)` runs in the pass whose statements are gathered
// and sent together (answered empty), `done(tile, window)` in the pass that reads their answers, once the tile is
// made, whole or not (see Tile::complete); it may keep the window.
struct TileSteps {
    std::function<void(TMonthlyChartWindow& window)> record;
    std::function<void(const Tile& tile, std::unique_ptr<QDialog>& window)> done;
};

// Builds every tile with the session's connection, each window made with `owner` and freed after its tile; the
// session works on `company` meanwhile and on its own company again after. `progress(done, total, title)` is told
// before each indicator and stops the build when it answers false. A tile whose goal row is missing has no goal and
// no status. The statements of every tile (and of `steps.record`) are sent together.
Panel build(QWidget* owner, const QString& company, const QDate& month,
            const std::function<bool(int done, int total, const QString& title)>& progress = {},
            const TileSteps& steps = {});

// "1,530,200": the tile's goal in the tile's format, with the goal's own decimals; empty without a goal.
QString goalText(const Tile& tile);
// "+85,381 (+5.2 %)": the difference of a tile's value to its goal, as precise as the goal; no share of a goal of 0;
// empty without both.
QString differenceText(const Tile& tile);
QString statusName(Status status);

QByteArray toJson(const Panel& panel);
QString toCsv(const Panel& panel);

} // namespace GoalsPanel
