#pragma once

#include <QDate>
#include <QRgb>
#include <QStringList>

#include <cstdint>

namespace gi {

class Query;

// The dates a chart is built over, written in the display date format, and the goal line the points are coloured
// against.
namespace PeriodList {

// Entries of the weekday list `Dias`.
enum Weekdays { AllDays = 0, Sunday = 1, Saturday = 7, WorkingDays = 8 };

// Every date from `from` to `to` that the weekday entry lets through (1 = Sunday … 7 = Saturday; a negative entry,
// no choice, lets nothing through).
QStringList daily(const QDate& from, const QDate& to, int weekdayEntry);
// The last day of every month from `d1` to `d2` ("mm/yyyy"); empty when the end is before the start.
QStringList monthly(const QString& d1, const QString& d2);

QDate entryDate(const QString& entry);
// First day of an entry's month ("01/" + characters 4 to 10 of the entry).
QDate monthStart(const QString& entry);
QString dailyLabel(const QString& entry);   // "dd"
QString monthlyLabel(const QString& entry); // "mm/yyyy"

} // namespace PeriodList

// Windows colour values 0x00BBGGRR used by the charts.
namespace ChartColours {
inline constexpr std::uint32_t kGoal = 10708548;    // steel blue
inline constexpr std::uint32_t kGood = 8454016;     // light green
inline constexpr std::uint32_t kBad = 8421631;      // light red
inline constexpr std::uint32_t kToolbar = 15780006; // light blue
inline constexpr std::uint32_t kLightYellow = 13828095;

// A random colour, each of red, green and blue from 0 to `channelMax` (254 unless an indicator says otherwise), from
// the one generator of the program. Colours too light to show on the chart's background and grid, too dark to tell
// from outlines, or too close to one of the two colours drawn before are drawn again; so is, as long as there is room
// for one, a colour too close to any other drawn for the same chart (since startChart; in a chart of more than 32
// colours, to any of the 16 drawn last).
std::uint32_t random(std::uint32_t channelMax = 254);
// A new chart: the colours drawn so far no longer count.
void startChart();
// While one lives, random() draws nothing and gives one mid grey: for a build whose chart is thrown away, which then
// neither spends time on colours nor moves the generator.
class NoDraws {
public:
    NoDraws();
    ~NoDraws();
    NoDraws(const NoDraws&) = delete;
    NoDraws& operator=(const NoDraws&) = delete;
};
inline constexpr int kMinLightness = 60;  // of 255
inline constexpr int kMaxLightness = 190; // the chart's grid lines and floor are about 230
inline constexpr int kMinNeighbourDistance = 90;
// Perceived lightness 0–255 of a colour, and the distance of two colours in red, green and blue.
int lightness(std::uint32_t colour);
int distance(std::uint32_t a, std::uint32_t b);
void seedRandom(std::uint64_t seed);
} // namespace ChartColours

struct Goal {
    std::int64_t current = 0; // units of 1/10000
    std::int64_t future = 0;
};

enum class ColourRule { AtOrBelow, Above };

// "+95,381 (+5.8 %)": a value's difference to its goal in the mask, with its share of the goal when the goal is not 0.
QString goalDifference(double value, double goal, const QString& mask);
// The mask a goal is written in beside values written in `valueMask`: the same mask with room for every decimal a
// goal holds (four), those past the mask's own shown only when the goal has them: a goal of 6 reads "6" beside
// values in "#,##0", one of 1.8333 reads "1.8333".
QString goalMask(const QString& valueMask);

// Reads the goal row of the company and key from METAS; a missing row reads as 0. `asInteger` reads the goals as
// whole numbers, as some indicators do.
Goal readGoal(Query& query, const QString& goalKey, bool asInteger);

// The straight line from the current goal to the future goal over `entries` points, falling (or rising) by the same
// rounded step at each point. It never passes the future goal: at the last point, and wherever the rounded steps
// would carry it further, it is the future goal.
class GoalLine {
public:
    GoalLine(const Goal& goal, qsizetype entries);
    std::int64_t step() const { return m_step; }
    // The line at value point k (1-based).
    std::int64_t at(qsizetype k) const;
    std::uint32_t colour(qsizetype k, double value, ColourRule rule) const;

private:
    Goal m_goal;
    qsizetype m_entries = 0;
    std::int64_t m_step = 0;
};

} // namespace gi
