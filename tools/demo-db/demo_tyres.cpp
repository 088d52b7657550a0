// Tyres month by month: each running tyre runs what its vehicle ran; when it has run its life it is retreaded
// (at most three times) or scrapped, and a tyre from stock or a new one takes its place.

#include "demo_model.h"

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// Plays each company's tyres month by month and moves them between conditions: 0 in stock, 1 on a
// vehicle, 2 away for retreading, 3 or 4 out for good. Retreads and repairs are written as they
// happen, the registry only at the end, when each tyre's final state is known. The distances come
// from vehicleMonthKm and the final odometers, so writeTraffic must have run before. Tyres are
// never removed from the list, so an index stays valid while a reference may not.
struct Tyre {
    QString number;
    int brand = 0;
    QString serial;
    QString type;
    QDate bought;
    qint64 km = 0;
    qint64 sinceRetread = 0;
    // Odometer of the vehicle when the tyre was fitted, not a distance of the tyre itself.
    qint64 kmAtChange = 0;
    // Kilometres until the next removal, compared with sinceRetread; drawn anew at each retread.
    double life = 50000;
    int retreads = 0;
    QChar condition = u'0';
    int vehicle = -1;
    QDate back; // return from the retreader
};

} // namespace

void writeTyres(Model& model, DemoSink& sink) {
    TableWriter registry(
        sink, u"PNEPNEU"_s,
        {u"P_EM"_s, u"P_NF"_s, u"P_MA"_s, u"P_SE"_s, u"P_DA"_s, u"P_TI"_s, u"P_KM"_s, u"P_RO"_s, u"P_KT"_s, u"P_CO"_s});
    TableWriter retreads(sink, u"PNEMOVRE"_s,
                         {u"MR_EMP"_s, u"MR_DAT"_s, u"MR_PNE"_s, u"MR_DOC"_s, u"MR_REC"_s, u"MR_TIP"_s, u"MR_VAL"_s,
                          u"MR_KM"_s, u"MR_RO"_s});
    TableWriter repairs(
        sink, u"PNEMOVCO"_s,
        {u"MC_EMP"_s, u"MC_DAT"_s, u"MC_PNE"_s, u"MC_DOC"_s, u"MC_REC"_s, u"MC_VAL"_s, u"MC_KM"_s, u"MC_RO"_s});
    const auto& brands = tyreBrands();
    // By position in tyreBrands(), which must list five brands in this order.
    const std::vector<double> brandWeights = {0.22, 0.26, 0.2, 0.17, 0.15};
    const int months = model.monthCount();

    for (CompanyModel& company : model.companies) {
        DemoRandom random = model.random.stream(u"tyres"_s, static_cast<std::uint64_t>(company.index));
        std::vector<Tyre> tyres;
        qint64 document = 0;
        // odometer of each vehicle at the end of each month
        std::vector<std::vector<qint64>> odometerAt(company.vehicles.size());
        for (std::size_t v = 0; v < company.vehicles.size(); ++v) {
            qint64 odometer = company.vehicles[v].odometer;
            odometerAt[v].assign(static_cast<std::size_t>(months), 0);
            // Walks back from the final odometer: at 100000 with 4000 run in the last month, the
            // month before ended at 96000.
            for (int m = months - 1; m >= 0; --m) {
                odometerAt[v][static_cast<std::size_t>(m)] = odometer;
                odometer -= company.vehicleMonthKm[v][static_cast<std::size_t>(m)];
            }
        }
        // Returns an index because push_back can move the tyres in memory and leave references
        // dangling.
        const auto newTyre = [&](const QDate& bought, QChar condition, int vehicle, qint64 kmAtChange) {
            Tyre t;
            // Company index 0 starts at 100001, index 1 at 200001; the list only grows, so its
            // size never repeats a number.
            t.number = zeroPad((company.index + 1) * 100000 + static_cast<qint64>(tyres.size()) + 1, 6);
            t.brand = static_cast<int>(random.weighted(brandWeights));
            t.serial = u"SN"_s + zeroPad(random.between(0, 999999999), 10);
            t.type = random.chance(0.85) ? u"RA"_s : u"DI"_s;
            t.bought = bought;
            t.life = brands[static_cast<std::size_t>(t.brand)].lifeKm * random.bell(0.85, 1.15);
            t.condition = condition;
            t.vehicle = vehicle;
            t.kmAtChange = kmAtChange;
            // Tyres bought before the span form the opening state and cost nothing in the totals.
            if (bought >= model.span.first) {
                model.add(company, TyresBought, bought, 1);
                model.add(company, TyreCosts, bought, static_cast<double>(random.between(210000, 290000)) / 100.0);
            }
            tyres.push_back(t);
            return static_cast<int>(tyres.size()) - 1;
        };
        // The span's last day caps the final month, so no movement is dated after it.
        const auto randomDay = [&](int month) {
            const QDate first = model.monthStart(month);
            const QDate last = std::min(first.addMonths(1).addDays(-1), model.span.last);
            return first.addDays(random.between(0, first.daysTo(last)));
        };

        // the tyres on the vehicles and in stock when the span starts
        for (std::size_t v = 0; v < company.vehicles.size(); ++v) {
            if (!company.vehicles[v].runs)
                continue;
            for (int k = 0; k < 6; ++k) {
                const int i = newTyre(model.span.first.addDays(-random.between(30, 900)), u'1', static_cast<int>(v),
                                      odometerAt[v][0] - random.between(10000, 60000));
                Tyre& t = tyres[static_cast<std::size_t>(i)];
                t.retreads = static_cast<int>(random.between(0, 2));
                // A random part of the life already used spreads the first changes over the
                // months. With two retreads, a life of 50000 and 20000 run since, the total is
                // 120000 km.
                t.sinceRetread = static_cast<qint64>(t.life * random.unit());
                t.km = static_cast<qint64>(t.retreads * t.life) + t.sinceRetread;
            }
        }
        const int runningTyres = static_cast<int>(tyres.size());
        // One spare per twenty running tyres, and at least one: 720 give 36.
        for (int k = 0; k < std::max(1, runningTyres / 20); ++k)
            newTyre(model.span.first.addDays(-random.between(10, 200)), u'0', -1, 0);

        // Lowest index first, so older entries go before newly bought ones; -1 means the stock is
        // empty.
        const auto fromStock = [&]() {
            for (std::size_t i = 0; i < tyres.size(); ++i)
                if (tyres[i].condition == u'0')
                    return static_cast<int>(i);
            return -1;
        };

        for (int m = 0; m < months; ++m) {
            const QDate monthStart = model.monthStart(m);
            for (Tyre& t : tyres)
                if (t.condition == u'2' && t.back <= monthStart)
                    t.condition = u'0';
            // stock purchases
            const int bought = std::max(0, static_cast<int>(std::lround(runningTyres * 0.01)));
            for (int k = 0; k < bought; ++k) {
                const int i = newTyre(randomDay(m), u'0', -1, 0);
                if (random.chance(0.02))
                    tyres[static_cast<std::size_t>(i)].condition = u'3'; // rejected: a defect found on arrival
            }
            // Fixed before the loop, because replacements bought inside it are appended and get no
            // kilometres this month. As appending can move the list, the tyres are reached by
            // index.
            const std::size_t count = tyres.size();
            for (std::size_t i = 0; i < count; ++i) {
                if (tyres[i].condition != u'1')
                    continue;
                const int vehicle = tyres[i].vehicle;
                const qint64 km =
                    company.vehicleMonthKm[static_cast<std::size_t>(vehicle)][static_cast<std::size_t>(m)];
                tyres[i].km += km;
                tyres[i].sinceRetread += km;
                if (random.chance(0.035)) {
                    const qint64 cents = random.between(2500, 9000);
                    const QDate day = randomDay(m);
                    repairs.add({company.code, day, tyres[i].number, u"OS"_s + zeroPad(++document, 6),
                                 random.chance(0.7) ? u"B01"_s : u"R0"_s + QString::number(random.between(1, 4)),
                                 money(cents), tyres[i].km, tyres[i].sinceRetread});
                    model.add(company, TyreCosts, day, static_cast<double>(cents) / 100.0);
                }
                if (tyres[i].sinceRetread < static_cast<qint64>(tyres[i].life))
                    continue;
                const QDate day = randomDay(m);
                // After three retreads a tyre is taken out, and 4% of the others go the same way
                // early.
                if (tyres[i].retreads < 3 && !random.chance(0.04)) {
                    const bool moulded = random.chance(0.6);
                    const qint64 cents = moulded ? random.between(38000, 46000) : random.between(44000, 54000);
                    retreads.add({company.code, day, tyres[i].number, u"NF"_s + zeroPad(++document, 6),
                                  u"R0"_s + QString::number(random.between(1, 4)), moulded ? u"PM"_s : u"AQ"_s,
                                  money(cents), tyres[i].km, tyres[i].sinceRetread});
                    model.add(company, TyreCosts, day, static_cast<double>(cents) / 100.0);
                    auto& brand =
                        company
                            .brandRetreads[QString::fromUtf16(brands[static_cast<std::size_t>(tyres[i].brand)].code)];
                    // Sums the distance and the count, from which an average per brand can be
                    // formed; it has to precede the reset of sinceRetread.
                    brand.first += static_cast<double>(tyres[i].sinceRetread);
                    brand.second += 1;
                    tyres[i].condition = u'2';
                    tyres[i].back = day.addDays(random.between(10, 20));
                    tyres[i].retreads += 1;
                    tyres[i].sinceRetread = 0;
                    // A retreaded tyre lasts 85% of its brand's figure: 60000 becomes 51000,
                    // before up to 15% of spread.
                    tyres[i].life =
                        brands[static_cast<std::size_t>(tyres[i].brand)].lifeKm * 0.85 * random.bell(0.85, 1.15);
                } else {
                    tyres[i].condition = random.chance(0.25) ? u'4' : u'3';
                }
                tyres[i].vehicle = -1;
                const qint64 odometer = odometerAt[static_cast<std::size_t>(vehicle)][static_cast<std::size_t>(m)];
                int replacement = fromStock();
                // With no stock a tyre is bought the same day, which newTyre also adds to the
                // purchases and costs. The reference is taken only afterwards, as the list may
                // have been moved.
                if (replacement < 0)
                    replacement = newTyre(day, u'1', vehicle, odometer);
                Tyre& r = tyres[static_cast<std::size_t>(replacement)];
                r.condition = u'1';
                r.vehicle = vehicle;
                r.kmAtChange = odometer;
            }
            sink.checkpoint();
        }
        // Tyres due back by the last day count as stock; the rest stay marked as away.
        for (Tyre& t : tyres) {
            if (t.condition == u'2' && t.back <= model.span.last)
                t.condition = u'0';
            registry.add({company.code, t.number, QString::fromUtf16(brands[static_cast<std::size_t>(t.brand)].code),
                          t.serial, t.bought, t.type, t.km, t.sinceRetread, t.kmAtChange, QString(t.condition)});
        }
    }
}

} // namespace demo
