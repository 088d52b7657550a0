// Goals near the data and the users of the demo.
//
// Each goal line runs from a little on the good side of the typical value (the median month or day) to a little
// on the bad side, so a chart of the span shows points of both colours.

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

} // namespace

void writeGoalsAndUsers(Model& model, DemoSink& sink) {
    TableWriter goals(sink, u"METAS"_s, {u"M_EMP"_s, u"M_TIP"_s, u"M_ATUAL"_s, u"M_FUTURA"_s});
    for (const CompanyModel& company : model.companies) {
        // Only the company with index 0 has the control series taken off its passengers and
        // billing.
        const bool controlled = company.index == 0;
        // Both ends are included and nothing checks them, so callers must stay within 0 and
        // dayCount - 1.
        const auto sum = [&](Metric metric, int first, int last) {
            double total = 0;
            for (int i = first; i <= last; ++i)
                total += company.daily[metric][static_cast<std::size_t>(i)];
            return total;
        };
        // Value of a figure over an inclusive range of days; a single day is passed as the same
        // index twice. Ratios divide the sums of the range, not the average of daily ratios.
        const auto figure = [&](Figure f, int first, int last) -> double {
            const auto billing = [&] {
                return sum(RevenueTotal, first, last) - sum(RevenueDeduction, first, last) -
                       (controlled ? sum(ControlValue, first, last) : 0.0);
            };
            // A zero or negative side gives 0 rather than a division by zero or a negative ratio:
            // 1200 km on 500 litres is 2.4, and 1200 km on 0 litres is 0.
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
                // A percentage of net billing: 30 out of 120 gives 25.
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
            // These two are handled before figure is called; naming them here keeps the switch
            // covering the whole enum.
            case Figure::KmPerBrand:
            case Figure::VehicleConsumption:
                break;
            }
            return 0;
        };

        for (const GoalDef& goal : kGoals) {
            std::vector<double> values;
            if (goal.figure == Figure::KmPerBrand) {
                // One value per brand, the first total divided by the second; brands whose second
                // total is zero are left out, as they have no ratio.
                for (const auto& [brand, totals] : company.brandRetreads)
                    if (totals.second > 0)
                        values.push_back(totals.first / totals.second);
            } else if (goal.figure == Figure::VehicleConsumption) {
                // a vehicle's consumption over a month, as the chart is usually asked for
                for (const auto& [key, cents] : company.vehicleConsumption)
                    if (model.monthComplete(key.second) && cents > 0)
                        values.push_back(static_cast<double>(cents) / 100.0);
            } else if (goal.daily) {
                // Days at 0 are dropped, so the median describes a day on which something
                // happened. The monthly branch keeps its zeros.
                for (int d = 0; d < model.dayCount; ++d) {
                    const double v = figure(goal.figure, d, d);
                    if (v > 0)
                        values.push_back(v);
                }
            } else {
                for (int m = 0; m < model.monthCount(); ++m) {
                    // A month cut short would pull the median down, so it is left out unless it is
                    // the only one there is.
                    if (!model.monthComplete(m) && model.monthCount() > 1)
                        continue;
                    // The last index is the day before the next month starts: with a span from
                    // 2024-04-01, May runs from 30 to 60. The upper clamp matters when the span
                    // stops inside a month, as the next month then starts beyond the series.
                    const int first = std::max(0, model.dayIndex(model.monthStart(m)));
                    const int last = std::min(model.dayCount - 1, model.dayIndex(model.monthStart(m).addMonths(1)) - 1);
                    values.push_back(figure(goal.figure, first, last));
                }
            }
            const double typical = median(values);
            double now, later;
            // For small counts 6% would vanish in rounding: around 3, both goals would be 3. The
            // extra unit on each side keeps them apart, giving 4 and 2; a typical 0 gives 1 and 0.
            if (goal.whole && typical < 50) {
                const double high = std::floor(typical * 1.1 + 1.0);
                const double low = std::max(0.0, std::ceil(typical * 0.9 - 1.0));
                // The current goal is one the typical value meets and the future goal one it
                // misses, so the sides swap when lower is better.
                now = goal.lowerIsBetter ? high : low;
                later = goal.lowerIsBetter ? low : high;
            } else {
                // A typical 200 gives 212 now and 188 later when lower is better, and the reverse
                // otherwise.
                now = typical * (goal.lowerIsBetter ? 1.06 : 0.94);
                later = typical * (goal.lowerIsBetter ? 0.94 : 1.06);
                // Whole goals from 50 up need only rounding: 60 gives 64 and 56.
                if (goal.whole) {
                    now = std::round(now);
                    later = std::round(later);
                }
            }
            goals.add(
                {company.code, QString::fromUtf16(goal.key), money(roundToCents(now)), money(roundToCents(later))});
        }
    }

    // Users belong to no company, so they are written once, outside the loop.
    TableWriter users(sink, u"USUARIOS"_s, {u"U_COD"_s, u"U_NOM"_s, u"U_SEN"_s, u"U_LIB"_s});
    // the stored password is the typed one padded on the left with zeros to 10 characters
    const auto stored = [](const QString& password) { return password.rightJustified(10, u'0'); };
    // rightJustified does not cut unless asked to, so a password longer than 10 characters would
    // be stored at full length.
    users.add({QString::fromLatin1(kDemoUser), u"USUÁRIO DE DEMONSTRAÇÃO"_s, stored(QString::fromLatin1(kDemoPassword)),
               u"S"_s});
    users.add({u"GERENTE"_s, u"RITA DE CÁSSIA MOURA"_s, stored(u"5678"_s), u"S"_s});
    // The only user with N in U_LIB, so the demo holds both values of that column.
    users.add({u"BLOQUEADO"_s, u"ANTÔNIO CARLOS PIRES"_s, stored(u"9999"_s), u"N"_s});
}

} // namespace demo
