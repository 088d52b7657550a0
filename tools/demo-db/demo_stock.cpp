// Stock day by day: the work orders draw the parts of their services from the warehouse, the workshop draws
// its consumables, and items below their reorder point are bought again; the items' balances are what is left.

#include "demo_model.h"

#include <map>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// Keeps a running balance per warehouse and material in memory while the days of the span pass,
// and writes a movement row when a balance changes. Opening balances go straight into memory
// without a movement. The move lambda applies issues and purchases, clips issues to the balance
// and adds the values to the model; count adjustments bypass it. The final balances become the
// item rows. Each company's workOrders must already be filled in date order, which writeTraffic
// does, so it has to run first.
struct Item {
    qint64 balance = 0; // in 1/1000 units
    // In cents, from the item's latest movement; it values the closing balance and the count
    // adjustments.
    qint64 lastPrice = 0;
};

bool workingDay(const QDate& d) {
    return d.dayOfWeek() <= 5;
}

} // namespace

void writeStock(Model& model, DemoSink& sink) {
    TableWriter moves(
        sink, u"ESTMOVIM"_s,
        {u"M_EMP"_s, u"M_ALM"_s, u"M_DAT"_s, u"M_MAT"_s, u"M_TIP"_s, u"M_QTD"_s, u"M_VAL"_s, u"M_DOC"_s, u"M_CAR"_s});
    TableWriter items(sink, u"ESTITEM"_s, {u"IE_AL"_s, u"IE_CO"_s, u"IE_SA"_s, u"IE_SF"_s});
    const auto& catalogue = materials();
    std::map<QString, std::vector<int>> byGroup;
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i)
        byGroup[catalogue[static_cast<std::size_t>(i)].code.left(5)].push_back(i);

    for (CompanyModel& company : model.companies) {
        DemoRandom random = model.random.stream(u"stock"_s, static_cast<std::uint64_t>(company.index));
        qint64 document = 0;
        // warehouse → material index → item; the main warehouse keeps every material, the others a part
        std::vector<std::map<int, Item>> stock(company.warehouses.size());
        for (std::size_t w = 0; w < company.warehouses.size(); ++w) {
            for (int i = 0; i < static_cast<int>(catalogue.size()); ++i) {
                // The main warehouse takes no draw here, and since it holds the whole catalogue,
                // issues from it always find their item.
                if (w > 0 && !random.chance(0.4))
                    continue;
                const Material& m = catalogue[static_cast<std::size_t>(i)];
                Item item;
                // One to three times the reorder point, so nothing starts below it: 5000 gives 5,
                // 10 or 15 units.
                item.balance = m.reorderUnits * random.between(1, 3);
                item.lastPrice = m.priceCents;
                stock[w][i] = item;
            }
        }
        // The price climbs by 0.4% of the catalogue price per month, not compounded, with up to 3%
        // of noise either way: 10.00 becomes 11.00 at month index 25 before the noise.
        const auto priceAt = [&](const Material& m, const QDate& day) {
            return roundToCents(static_cast<double>(m.priceCents) / 100.0 * (1.0 + 0.004 * model.monthIndex(day)) *
                                random.bell(0.97, 1.03));
        };
        // Units are positive thousandths for both directions; the type decides the sign. A vehicle
        // of -1 means that no vehicle is charged.
        const auto move = [&](std::size_t w, int material, const QDate& day, QChar type, qint64 units,
                              const QString& doc, const QString& vehicleCode, int vehicle) {
            const Material& m = catalogue[static_cast<std::size_t>(material)];
            Item& item = stock[w][material];
            const bool entry = type == u'0' || type == u'1' || type == u'3';
            const bool exit = type == u'6' || type == u'7' || type == u'8';
            // An issue takes at most what is there, so it cannot make a balance negative: 3000
            // asked from 1200 issues 1200, and from an empty item writes nothing.
            if (exit && item.balance < units)
                units = item.balance;
            if (units <= 0)
                return;
            const qint64 price = priceAt(m, day);
            item.lastPrice = price;
            item.balance += entry ? units : -units;
            moves.add({company.code, company.warehouses[w], day, m.code, QString(type), decimal(units, 3), money(price),
                       doc, vehicleCode});
            // Thousandths times cents, brought to currency units: 2500 at 1200 cents is 30.00.
            const double value = static_cast<double>(units) * static_cast<double>(price) / 1000.0 / 100.0;
            if (entry)
                model.add(company, StockPurchases, day, value);
            if (exit) {
                model.add(company, StockConsumption, day, value);
                if (w == 0 && vehicle >= 0)
                    company.vehicleConsumption[{vehicle, model.monthIndex(day)}] += std::llround(value * 100.0);
            }
        };
        const auto quantity = [&](const Material& m, bool workOrder) {
            if (m.decimals == 3)
                return random.between(workOrder ? 2000 : 1000, workOrder ? 24000 : 8000);
            return random.between(1, workOrder ? 2 : 4) * 1000;
        };

        // Moves forward only, through orders sorted by date; an order that matched no day would
        // hold back those after it.
        std::size_t nextOrder = 0;
        for (int d = 0; d < model.dayCount; ++d) {
            const QDate day = model.day(d);
            // parts of the day's work orders
            for (; nextOrder < company.workOrders.size() && company.workOrders[nextOrder].date == day; ++nextOrder) {
                const WorkOrder& order = company.workOrders[nextOrder];
                const QString vehicleCode = company.vehicles[static_cast<std::size_t>(order.vehicle)].code;
                for (const QString& code : order.services) {
                    const QStringList groups =
                        QString::fromUtf16(service(code)->materialGroups).split(u' ', Qt::SkipEmptyParts);
                    if (groups.isEmpty())
                        continue;
                    const int parts = static_cast<int>(random.between(1, service(code)->type == u'R' ? 3 : 2));
                    for (int p = 0; p < parts; ++p) {
                        // pick needs a non-empty list, so every group named by a service must have
                        // materials in the catalogue.
                        const auto& candidates = byGroup[groups[static_cast<qsizetype>(random.below(groups.size()))]];
                        const int material = random.pick(candidates);
                        std::size_t w = 0;
                        if (company.warehouses.size() > 1 && random.chance(0.3) && stock[1].count(material))
                            w = 1;
                        move(w, material, day, random.chance(0.1) ? u'8' : u'6',
                             quantity(catalogue[static_cast<std::size_t>(material)], true), order.number, vehicleCode,
                             w == 0 ? order.vehicle : -1);
                    }
                }
            }
            // Work orders draw parts at weekends too, but what they bring below the reorder point
            // waits for a working day to be bought.
            if (!workingDay(day))
                continue;
            // workshop consumables, issued to no vehicle
            const int consumables = static_cast<int>(random.between(0, 2 + static_cast<qint64>(model.scale * 2)));
            for (int k = 0; k < consumables; ++k) {
                const auto& candidates = byGroup[random.chance(0.6) ? u"09-01"_s : u"01-02"_s];
                const int material = random.pick(candidates);
                // The number is used up even when move writes nothing, and RI and NF documents
                // share the counter, so either series can have gaps.
                move(0, material, day, u'7', quantity(catalogue[static_cast<std::size_t>(material)], false),
                     u"RI"_s + zeroPad(++document, 6), QString(), -1);
            }
            // monthly inventory count: small adjustments, counted neither as purchase nor as consumption
            if (day.addDays(1).month() != day.month() || day == model.span.last) {
                for (int k = 0; k < 3; ++k) {
                    const auto it = std::next(stock[0].begin(), static_cast<long>(random.below(stock[0].size())));
                    const qint64 delta = random.chance(0.5) ? 1000 : -1000;
                    // An adjustment that would make the balance negative is dropped. The written
                    // quantity keeps its sign here, unlike in move.
                    if (it->second.balance + delta >= 0) {
                        it->second.balance += delta;
                        moves.add({company.code, company.warehouses[0], day,
                                   catalogue[static_cast<std::size_t>(it->first)].code, u"5"_s, decimal(delta, 3),
                                   money(it->second.lastPrice), u"INV"_s + day.toString(u"yyyyMM"_s), QString()});
                    }
                }
            }
            // purchases of what fell below its reorder point
            for (std::size_t w = 0; w < stock.size(); ++w) {
                for (auto& [material, item] : stock[w]) {
                    const Material& m = catalogue[static_cast<std::size_t>(material)];
                    if (m.discontinued || item.balance >= m.reorderUnits)
                        continue;
                    const std::size_t kind = random.weighted({85, 10, 5});
                    const QChar type = kind == 0 ? u'0' : kind == 1 ? u'1' : u'3';
                    // Twice the reorder point clears it in one purchase: with 5000, a balance of
                    // 1200 becomes 11200. The key exists already, so move adds nothing to the map
                    // being walked.
                    move(w, material, day, type, m.reorderUnits * 2, u"NF"_s + zeroPad(++document, 6), QString(), -1);
                }
            }
            if (day.addDays(1).month() != day.month())
                sink.checkpoint();
        }
        for (std::size_t w = 0; w < stock.size(); ++w)
            for (const auto& [material, item] : stock[w])
                items.add({company.warehouses[w], catalogue[static_cast<std::size_t>(material)].code,
                           decimal(item.balance, 3), money(item.balance * item.lastPrice / 1000)});
        sink.checkpoint();
    }
}

} // namespace demo
