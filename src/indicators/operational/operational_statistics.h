#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

#include <array>

namespace gi {
class Query;
} // namespace gi

// The figures of the trip sheets gathered for the side-by-side comparison of up to five periods of equal length.
namespace OperationalStatistics {

inline constexpr int kPeriods = 5;

// The figure of one period, in the order of the figure lists.
enum class Figure { Passengers, Km, Trips, PassengersPerKm, PassengersPerTrip };
// The type of lines, in the order of its list.
enum class LineType { Intermunicipal, Municipal, All };

QStringList figureTexts();

// Everything the statements of a build depend on but the period.
struct Selection {
    bool perLine = false;
    bool consolidated = false;
    QString company;
    QString line1, line2, vehicle1, vehicle2;
    LineType lineType = LineType::All;
    bool payingOnly = false;
};

// The statistics grid: two columns per period, the label column 2(k−1) and the value column 2(k−1)+1, one row per
// day position (per day) or per line (per line). A fresh row has empty labels and "0" values.
class Grid {
public:
    using Row = std::array<QString, 2 * kPeriods>;
    Grid() { reset(); }
    void reset();
    const QList<Row>& rows() const { return m_rows; }
    QString label(int row, int period) const { return m_rows.at(row).at(labelColumn(period)); }
    QString value(int row, int period) const { return m_rows.at(row).at(labelColumn(period) + 1); }

    // The row of a day of period k (1 to 5): the first whose label of that period is empty or that day; or of a
    // line: the first whose first column is empty or that line. Appended when there is none.
    int rowFor(int period, const QString& key, bool perLine);
    void set(int row, int column, const QString& text) { m_rows[row][column] = text; }

    // Gives every line a point in every filled period: a line a period did not run gets its label there, with the
    // value "0", so that all series of a per-line chart have one point per line.
    void completeLines(const std::array<bool, kPeriods>& filled);

    static int labelColumn(int period) { return 2 * (period - 1); }

private:
    Row freshRow() const;
    QList<Row> m_rows;
};

// The title lines of the line and vehicle bounds, each when one of its two fields is not blank.
QStringList rangeTitles(const Selection& selection);
// The foot line: the days, or the lines of the type chosen.
QString foot(const Selection& selection);

// The trip-sheet statement of one period for a figure (`Query1`).
QStringList tripStatement(const Selection& selection, const QDate& first, const QDate& last, Figure figure);
// The control passengers' statement of one day (per day) or of one line over the period (per line).
QStringList controlStatement(const Selection& selection, const QString& line, const QDate& first, const QDate& last);
// The paying passengers' statement of one day (per day) or of one line over the period (per line).
QStringList payingStatement(const Selection& selection, const QString& line, const QDate& first, const QDate& last);

// Gathers one period (1 to 5) into the grid: one statement on the trip sheets (`tripQuery`), and per result row
// the control and paying passengers (`passengerQuery`) when the figure counts passengers.
void gatherPeriod(gi::Query& tripQuery, gi::Query& passengerQuery, const Selection& selection, int period,
                  const QDate& first, const QDate& last, Figure figure, Grid& grid);

} // namespace OperationalStatistics
