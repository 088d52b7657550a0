// Goals near the data and the users of the demo.
//
// Each goal line runs from a little on the easy side of the typical value to the value that splits the months (or
// days) of the span in two: as many on its good side as on its bad side. The last point of a chart, and so a tile of
// the goals panel, is then as often on goal as off it, in whichever month it ends.

#include "demo_model.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// What a goal is measured by. Most figures are computed from the daily series over a range of
// days; KmPerBrand and VehicleConsumption are sampled from separate totals of the company.
enum class Figure {
    Passengers,
    Trips,
    Accidents,
    Disciplinary,
    Damages,
    Fines,
    Suppressed,
    Billing,
    VoucherShare,
    KmPerFailure,
    KmPerLitre,
    Services,
    Tachograph,
    Breakdowns,
    Payments,
    TyresBought,
    KmPerBrand,
    VehicleConsumption
};

// One goal: the key written to M_TIP, the figure behind it, and how to sample and round it. The
// daily flag picks one sample per day instead of one per month, and has no effect on the two
// figures with their own totals. The whole flag marks goals that must come out as integers.
struct GoalDef {
    const char16_t* key;
    Figure figure;
    bool daily;
    bool lowerIsBetter;
    bool whole;
};

// Each entry gives one METAS row per company. The key is only written out: the period comes from
// the daily flag, not from the ending of the key, so the two must be kept in step by hand.
const GoalDef kGoals[] = {
    {u"OPE_01_M", Figure::Passengers, false, false, true},
    {u"OPE_01_D", Figure::Passengers, true, false, true},
    {u"OPE_02_M", Figure::Trips, false, true, false},
    {u"OPE_02_D", Figure::Trips, true, true, false},
    {u"OPE_03_M", Figure::Accidents, false, true, true},
    {u"OPE_04_M", Figure::Disciplinary, false, true, true},
    {u"OPE_05_M", Figure::Damages, false, true, true},
    {u"OPE_06_M", Figure::Fines, false, true, true},
    {u"OPE_07_M", Figure::Suppressed, false, true, true},
    {u"REC_01_M", Figure::Billing, false, false, false},
    {u"REC_01_D", Figure::Billing, true, false, false},
    {u"REC_02_M", Figure::VoucherShare, false, true, false},
    {u"REC_02_D", Figure::VoucherShare, true, true, false},
    {u"FIN_01_M", Figure::Payments, false, true, false},
    {u"FRO_01_M", Figure::KmPerFailure, false, false, false},
    {u"FRO_01_D", Figure::KmPerFailure, true, false, false},
    {u"FRO_02_M", Figure::KmPerLitre, false, false, false},
    {u"FRO_02_D", Figure::KmPerLitre, true, false, false},
    {u"FRO_03_M", Figure::Services, false, false, true},
    {u"FRO_03_D", Figure::Services, true, false, true},
    {u"FRO_04_M", Figure::Tachograph, false, false, true},
    {u"FRO_04_D", Figure::Tachograph, true, false, true},
    {u"FRO_05_M", Figure::Breakdowns, false, true, true},
    {u"FRO_05_D", Figure::Breakdowns, true, true, true},
    {u"PNE_02_M", Figure::KmPerBrand, false, false, false},
    {u"PNE_03_M", Figure::TyresBought, false, true, true},
    {u"EST_02_D", Figure::VehicleConsumption, true, true, false},
};

// Takes a copy because it sorts. {4, 10, 6} gives 6 and {4, 10, 6, 8} gives 7, the mean of the
// middle pair. No values give 0, which the goal arithmetic below accepts.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// A goal a line may end on, and which of the values it lets on goal: at or below it when lower is better, above it
// otherwise, as the charts colour them.
struct Ending {
    double goal = 0;
    std::vector<bool> onGoal;
    std::ptrdiff_t count = 0;
};

// Every way of splitting the values in two: a goal halfway between two neighbouring values, in cents or, where cents
// cannot tell the two apart, in the four decimals METAS holds; a whole number for whole-number goals. Endings that
// let the same values on goal are given once, the one with fewer decimals.
std::vector<Ending> endingsOf(const std::vector<double>& values, bool lowerIsBetter, bool whole) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<double> goals;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const double between = (sorted[i - 1] + sorted[i]) / 2.0;
        if (whole) {
            goals.push_back(std::floor(between));
            goals.push_back(std::ceil(between));
        } else {
            goals.push_back(std::round(between * 100.0) / 100.0);
            goals.push_back(std::round(between * 10000.0) / 10000.0);
        }
    }
    if (goals.empty())
        goals.push_back(sorted.empty() ? 0.0 : sorted.front());
    std::vector<Ending> endings;
    for (const double goal : goals) {
        Ending ending{goal, {}, 0};
        for (const double v : values) {
            const bool met = lowerIsBetter ? v <= goal : v > goal;
            ending.onGoal.push_back(met);
            ending.count += met ? 1 : 0;
        }
        if (std::none_of(endings.begin(), endings.end(), [&](const Ending& e) { return e.onGoal == ending.onGoal; }))
            endings.push_back(std::move(ending));
    }
    return endings;
}

// The ending that meets the goal in about half of the values; of two as even, the one nearer the median.
std::size_t evenEnding(const std::vector<Ending>& endings, const std::vector<double>& values) {
    const double half = static_cast<double>(values.size()) / 2.0;
    const double middle = median(values);
    const auto score = [&](const Ending& e) {
        return std::pair(std::fabs(static_cast<double>(e.count) - half), std::fabs(e.goal - middle));
    };
    std::size_t best = 0;
    for (std::size_t i = 1; i < endings.size(); ++i)
        if (score(endings[i]) < score(endings[best]))
            best = i;
    return best;
}

// One ending for each monthly goal of a company, so that in every month of the span about as many goals are met as
// missed (what the goals panel of that month shows), each goal itself met in a quarter to three quarters of the
// months.
// The months move together (a holiday month has fewer passengers and fewer accidents), so each goal's even split
// alone leaves some months nearly all red; this moves the ends, one goal at a time, while the spread of the
// months' counts shrinks.
std::vector<std::size_t> balancedEndings(const std::vector<std::vector<Ending>>& endings,
                                         const std::vector<std::vector<double>>& values, std::size_t months) {
    std::vector<std::size_t> chosen;
    for (std::size_t k = 0; k < endings.size(); ++k)
        chosen.push_back(evenEnding(endings[k], values[k]));
    const auto allowed = [&](const Ending& e) {
        return static_cast<std::size_t>(4 * e.count) >= months && static_cast<std::size_t>(4 * e.count) <= 3 * months;
    };
    const double half = static_cast<double>(endings.size()) / 2.0;
    const auto spread = [&] {
        double total = 0;
        for (std::size_t m = 0; m < months; ++m) {
            double met = 0;
            for (std::size_t k = 0; k < endings.size(); ++k)
                met += endings[k][chosen[k]].onGoal[m] ? 1 : 0;
            // to the fourth power: one month far from half weighs more than a few near it
            total += std::pow(met - half, 4);
        }
        return total;
    };
    double current = spread();
    for (int pass = 0; pass < 50; ++pass) {
        bool moved = false;
        for (std::size_t k = 0; k < endings.size(); ++k) {
            const std::size_t kept = chosen[k];
            for (std::size_t e = 0; e < endings[k].size(); ++e) {
                if (e == kept || !allowed(endings[k][e]))
                    continue;
                const std::size_t before = chosen[k];
                chosen[k] = e;
                if (const double s = spread(); s < current) {
                    current = s;
                    moved = true;
                } else {
                    chosen[k] = before;
                }
            }
        }
        if (!moved)
            break;
    }
    return chosen;
}

} // namespace

void writeGoalsAndUsers(Model& model, DemoSink& sink) {
    TableWriter goals(sink, u"METAS"_s, {u"M_EMP"_s, u"M_TIP"_s, u"M_ATUAL"_s, u"M_FUTURA"_s});
    for (const CompanyModel& company : model.companies) {
        const bool controlled = company.index == 0;
        const auto sum = [&](Metric metric, int first, int last) {
            double total = 0;
            for (int i = first; i <= last; ++i)
                total += company.daily[metric][static_cast<std::size_t>(i)];
            return total;
        };
        const auto figure = [&](Figure f, int first, int last) -> double {
            const auto billing = [&] {
                return sum(RevenueTotal, first, last) - sum(RevenueDeduction, first, last) -
                       (controlled ? sum(ControlValue, first, last) : 0.0);
            };
            const auto ratio = [](double a, double b) { return a > 0 && b > 0 ? a / b : 0.0; };
            switch (f) {
            case Figure::Passengers:
                return sum(Passengers, first, last) - (controlled ? sum(ControlPassengers, first, last) : 0.0);
            case Figure::Trips:
                return sum(Trips, first, last);
            case Figure::Accidents:
                return sum(Accidents, first, last);
            case Figure::Disciplinary:
                return sum(Disciplinary, first, last);
            case Figure::Damages:
                return sum(Damages, first, last);
            case Figure::Fines:
                return sum(Fines, first, last);
            case Figure::Suppressed:
                return sum(Suppressed, first, last);
            case Figure::Billing:
                return billing();
            case Figure::VoucherShare:
                return ratio(sum(VoucherRevenue, first, last), billing()) * 100.0;
            case Figure::KmPerFailure:
                return ratio(sum(Kilometres, first, last), sum(Breakdowns, first, last));
            case Figure::KmPerLitre:
                return ratio(sum(Kilometres, first, last), sum(Litres, first, last));
            case Figure::Services:
                return sum(Services, first, last);
            case Figure::Tachograph:
                return sum(Tachograph, first, last);
            case Figure::Breakdowns:
                return sum(Breakdowns, first, last);
            case Figure::Payments:
                return sum(Payments, first, last);
            case Figure::TyresBought:
                return sum(TyresBought, first, last);
            case Figure::KmPerBrand:
            case Figure::VehicleConsumption:
                break;
            }
            return 0;
        };

        // the values each goal is set from: per month of the span for a monthly goal, per day, vehicle or brand
        std::vector<std::vector<double>> valuesOf;
        std::vector<bool> monthly;
        for (const GoalDef& goal : kGoals) {
            std::vector<double> values;
            const bool byMonth = !goal.daily && goal.figure != Figure::KmPerBrand;
            if (goal.figure == Figure::KmPerBrand) {
                for (const auto& [brand, totals] : company.brandRetreads)
                    if (totals.second > 0)
                        values.push_back(totals.first / totals.second);
            } else if (goal.figure == Figure::VehicleConsumption) {
                // a vehicle's consumption over a month, as the chart is usually asked for
                for (const auto& [key, cents] : company.vehicleConsumption)
                    if (model.monthComplete(key.second) && cents > 0)
                        values.push_back(static_cast<double>(cents) / 100.0);
            } else if (goal.daily) {
                for (int d = 0; d < model.dayCount; ++d) {
                    const double v = figure(goal.figure, d, d);
                    if (v > 0)
                        values.push_back(v);
                }
            } else {
                for (int m = 0; m < model.monthCount(); ++m) {
                    if (!model.monthComplete(m) && model.monthCount() > 1)
                        continue;
                    const int first = std::max(0, model.dayIndex(model.monthStart(m)));
                    const int last = std::min(model.dayCount - 1, model.dayIndex(model.monthStart(m).addMonths(1)) - 1);
                    values.push_back(figure(goal.figure, first, last));
                }
            }
            valuesOf.push_back(std::move(values));
            monthly.push_back(byMonth);
        }

        // the future goals: the monthly ones balanced together over the months, the others each split evenly
        std::vector<double> future(valuesOf.size());
        std::vector<std::vector<Ending>> monthlyEndings;
        std::vector<std::vector<double>> monthlyValues;
        std::vector<std::size_t> monthlyGoals;
        for (std::size_t g = 0; g < valuesOf.size(); ++g) {
            const GoalDef& goal = kGoals[g];
            std::vector<Ending> endings = endingsOf(valuesOf[g], goal.lowerIsBetter, goal.whole);
            if (monthly[g]) {
                monthlyEndings.push_back(std::move(endings));
                monthlyValues.push_back(valuesOf[g]);
                monthlyGoals.push_back(g);
            } else {
                future[g] = endings[evenEnding(endings, valuesOf[g])].goal;
            }
        }
        const std::size_t months = monthlyValues.empty() ? 0 : monthlyValues.front().size();
        const std::vector<std::size_t> chosen = balancedEndings(monthlyEndings, monthlyValues, months);
        for (std::size_t i = 0; i < monthlyGoals.size(); ++i)
            future[monthlyGoals[i]] = monthlyEndings[i][chosen[i]].goal;
        for (std::size_t g = 0; g < valuesOf.size(); ++g) {
            const GoalDef& goal = kGoals[g];
            const double typical = median(valuesOf[g]);
            const double later = future[g];
            double now;
            if (goal.whole && typical < 50) {
                now = goal.lowerIsBetter ? std::floor(typical * 1.1 + 1.0)
                                         : std::max(0.0, std::ceil(typical * 0.9 - 1.0));
            } else {
                now = typical * (goal.lowerIsBetter ? 1.06 : 0.94);
                if (goal.whole)
                    now = std::round(now);
            }
            // the line runs from the easy side towards the future goal
            now = goal.lowerIsBetter ? std::max(now, later) : std::min(now, later);
            goals.add({company.code, QString::fromUtf16(goal.key), money(roundToCents(now)),
                       decimal(std::llround(later * 10000.0), 4)});
        }
    }

    TableWriter users(sink, u"USUARIOS"_s, {u"U_COD"_s, u"U_NOM"_s, u"U_SEN"_s, u"U_LIB"_s});
    // the stored password is the typed one padded on the left with zeros to 10 characters
    const auto stored = [](const QString& password) { return password.rightJustified(10, u'0'); };
    users.add({QString::fromLatin1(kDemoUser), u"USUÁRIO DE DEMONSTRAÇÃO"_s, stored(QString::fromLatin1(kDemoPassword)),
               u"S"_s});
    users.add({u"GERENTE"_s, u"RITA DE CÁSSIA MOURA"_s, stored(u"5678"_s), u"S"_s});
    users.add({u"BLOQUEADO"_s, u"ANTÔNIO CARLOS PIRES"_s, stored(u"9999"_s), u"N"_s});
}

} // namespace demo
