#include "period_list.h"

#include "core/Generic.h"
#include "core/db/query.h"
#include "core/fixed_point.h"
#include "core/formats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace gi {

namespace PeriodList {

QStringList daily(const QDate& from, const QDate& to, int weekdayEntry) {
    QStringList entries;
    if (!from.isValid() || !to.isValid() || weekdayEntry < 0)
        return entries;
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        const int weekday = d.dayOfWeek() % 7 + 1; // 1 = Sunday … 7 = Saturday
        const bool take = weekdayEntry == AllDays || weekday == weekdayEntry ||
                          (weekdayEntry == WorkingDays && weekday != Sunday && weekday != Saturday);
        if (take)
            entries.append(formatDate(d, Generic::displayDateFormat()));
    }
    return entries;
}

QStringList monthly(const QString& d1, const QString& d2) {
    QStringList entries;
    const auto yyyymm = [](const QString& m) { return (m.mid(3, 4) + m.left(2)).toInt(); };
    int a = yyyymm(d1);
    const int e = yyyymm(d2);
    while (a <= e) {
        // the year in four digits: "02/42" would read as 2042
        const QString month =
            QString::number(a % 100).rightJustified(2, u'0') + u'/' + QString::number(a / 100).rightJustified(4, u'0');
        const QDate last = Generic::LastDayOfMonth(month);
        if (!last.isValid())
            break;
        entries.append(formatDate(last, Generic::displayDateFormat()));
        a += (a % 100 == 12) ? 89 : 1;
    }
    return entries;
}

QDate entryDate(const QString& entry) {
    return parseDate(entry, Generic::displayDateFormat()).value_or(QDate());
}

QDate monthStart(const QString& entry) {
    return parseDate(QStringLiteral("01/") + entry.mid(3, 7), Generic::displayDateFormat()).value_or(QDate());
}

QString dailyLabel(const QString& entry) {
    return entry.left(2);
}

QString monthlyLabel(const QString& entry) {
    return entry.mid(3, 7);
}

} // namespace PeriodList

namespace ChartColours {
namespace {
constexpr std::uint32_t kNoColour = 0xFFFFFFFF;

std::mt19937_64& generator() {
    static std::mt19937_64 g(std::random_device{}());
    return g;
}

// the two colours drawn last, which the next one must stand apart from: a window that draws a bar colour and a
// pie colour per month puts a colour beside the one drawn two steps before it
std::array<std::uint32_t, 2>& previous() {
    static std::array<std::uint32_t, 2> colours{kNoColour, kNoColour};
    return colours;
}

// the colours drawn for the chart being built
std::vector<std::uint32_t>& chartColours() {
    static std::vector<std::uint32_t> colours;
    return colours;
}

int channelOf(std::uint32_t colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFF);
}
} // namespace

int lightness(std::uint32_t colour) {
    return (299 * channelOf(colour, 0) + 587 * channelOf(colour, 8) + 114 * channelOf(colour, 16)) / 1000;
}

namespace {
int squaredDistance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        const int d = channelOf(a, shift) - channelOf(b, shift);
        sum += d * d;
    }
    return sum;
}
} // namespace

int distance(std::uint32_t a, std::uint32_t b) {
    return static_cast<int>(std::sqrt(static_cast<double>(squaredDistance(a, b))));
}

namespace {
int& noDraws() {
    static int count = 0;
    return count;
}
} // namespace

NoDraws::NoDraws() {
    ++noDraws();
}

NoDraws::~NoDraws() {
    --noDraws();
}

std::uint32_t random(std::uint32_t channelMax) {
    if (noDraws() > 0)
        return 0x808080;
    const auto channel = [channelMax] { return static_cast<std::uint32_t>(generator()() % (channelMax + 1)); };
    // draws again until the colour stands out from the white background and its grid, from the dark outlines
    // and text, and from the colour drawn before it (its neighbour on the chart); and from every other colour of
    // the chart, by a distance that shrinks every 300 draws once the chart holds many colours (about 16 fit 90
    // apart)
    const int apart = std::min<int>(kMinNeighbourDistance, static_cast<int>(channelMax));
    int chartApart = apart;
    // past a few dozen colours no more fit that far apart (a daily pie has 365 slices): a colour then stands apart
    // from the latest ones drawn, which keeps every draw cheap
    constexpr std::size_t kWholeChart = 32, kLatest = 8;
    constexpr int kDrawsBeforeShrinking = 300;
    const std::size_t drawn = chartColours().size();
    const auto firstCompared = static_cast<std::ptrdiff_t>(drawn > kWholeChart ? drawn - kLatest : 0);
    // floor(sqrt(d²)) < n exactly when d² < n² for whole n: no square root per comparison
    const int apartSquared = apart * apart;
    for (int draws = 1;; ++draws) {
        if (draws % kDrawsBeforeShrinking == 0)
            chartApart = chartApart * 3 / 4;
        const std::uint32_t r = channel(), g = channel(), b = channel();
        const std::uint32_t colour = r | (g << 8) | (b << 16);
        const int light = lightness(colour);
        if (light < std::min<int>(kMinLightness, static_cast<int>(channelMax) / 2) || light > kMaxLightness)
            continue;
        if (std::any_of(previous().begin(), previous().end(),
                        [&](std::uint32_t p) { return p != kNoColour && squaredDistance(colour, p) < apartSquared; }))
            continue;
        const int chartApartSquared = chartApart * chartApart;
        if (std::any_of(chartColours().begin() + firstCompared, chartColours().end(),
                        [&](std::uint32_t p) { return squaredDistance(colour, p) < chartApartSquared; }))
            continue;
        previous() = {colour, previous()[0]};
        chartColours().push_back(colour);
        return colour;
    }
}

void seedRandom(std::uint64_t seed) {
    generator().seed(seed);
    previous().fill(kNoColour);
    chartColours().clear();
}

void startChart() {
    chartColours().clear();
}
} // namespace ChartColours

QString goalDifference(double value, double goal, const QString& mask) {
    const double difference = value - goal;
    QString text = (difference > 0 ? QStringLiteral("+") : QString()) + formatNumber(difference, mask);
    if (goal != 0) {
        const double percent = difference / std::fabs(goal) * 100;
        text += QStringLiteral(" (%1%2 %)")
                    .arg(percent > 0 ? QStringLiteral("+") : QString(), formatNumber(percent, QStringLiteral("0.0")));
    }
    return text;
}

QString goalMask(const QString& valueMask) {
    constexpr int kGoalDecimals = 4; // units of 1/10000
    QStringList sections = valueMask.split(u';');
    for (QString& section : sections) {
        qsizetype last = -1, point = -1;
        for (qsizetype i = 0; i < section.size(); ++i) {
            const QChar c = section.at(i);
            if (c == u'0' || c == u'#' || c == u',' || c == u'.') {
                if (c == u'.' && point < 0)
                    point = i;
                last = i;
            }
        }
        if (last < 0)
            continue; // a section of text only
        const auto decimals = point < 0 ? 0 : last - point;
        if (decimals < kGoalDecimals)
            section.insert(last + 1,
                           (point < 0 ? QStringLiteral(".") : QString()) + QString(kGoalDecimals - decimals, u'#'));
    }
    return sections.join(u';');
}

Goal readGoal(Query& query, const QString& goalKey, bool asInteger) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(QStringLiteral("Select * FROM METAS NOHOLDLOCK WHERE M_EMP=") +
                    Generic::quoted(Generic::companyCode) + QStringLiteral(" AND M_TIP=") + Generic::quoted(goalKey));
    query.Open();
    const auto read = [&](const char* column) {
        const Field f = query.FieldByName(QString::fromLatin1(column));
        return FixedPoint::fromDouble(asInteger ? std::nearbyint(f.AsFloat()) : f.AsFloat());
    };
    Goal goal{read("M_ATUAL"), read("M_FUTURA")};
    query.Close();
    return goal;
}

GoalLine::GoalLine(const Goal& goal, qsizetype entries) : m_goal(goal), m_entries(entries) {
    if (entries > 0) {
        // (current − future) / N rounded to the nearest unit, halves to even; the fixed-point limit keeps the
        // difference of two goals inside 64 bits
        const std::int64_t diff = goal.current - goal.future;
        const auto n = static_cast<std::int64_t>(entries);
        std::int64_t q = diff / n;
        const std::int64_t r = diff % n;
        const std::int64_t twice = 2 * (r < 0 ? -r : r);
        if (twice > n || (twice == n && (q % 2 != 0)))
            q += diff < 0 ? -1 : 1;
        m_step = q;
    }
}

std::int64_t GoalLine::at(qsizetype k) const {
    // the rounded step, taken N times, may carry the line a few units past the future goal (10 to 0 over 3 ends at
    // 0.0001, 2 to 0 over 12 at -0.0004, on the wrong side of a value of 0): the line stops at the future goal
    if (k >= m_entries)
        return m_goal.future;
    using FixedPoint::Wide;
    const Wide line = static_cast<Wide>(m_goal.current) - static_cast<Wide>(k) * m_step;
    return static_cast<std::int64_t>(m_goal.current >= m_goal.future ? std::max<Wide>(line, m_goal.future)
                                                                     : std::min<Wide>(line, m_goal.future));
}

std::uint32_t GoalLine::colour(qsizetype k, double value, ColourRule rule) const {
    const auto g = static_cast<long double>(at(k));
    long double v = static_cast<long double>(value) * FixedPoint::kScale;
    // A value of at most four decimals (an amount, a sum) lies on whole units; its binary double may land a hair
    // either side of them, which must not move a value that is on the goal line off it.
    const long double units = std::nearbyintl(v);
    if (std::fabs(v - units) <= 1e-9L * std::max(1.0L, std::fabs(v)))
        v = units;
    const bool good = rule == ColourRule::AtOrBelow ? g >= v : v > g;
    return good ? ChartColours::kGood : ChartColours::kBad;
}

} // namespace gi
