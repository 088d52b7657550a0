// One day of operation after another: trip sheets and their revenue entries, control entries, fuel supplies,
// breakdowns, work orders, tachograph records, suppressed trips, accidents, disciplinary occurrences, damage,
// fines and extra services. What happens on a trip sheet drives the rest, so the tables agree with each other.

#include "demo_model.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// Plays each company's days in order: vehicles that go out get a trip sheet, and its passengers,
// kilometres and crew feed the rows of the other tables and the model's totals. The run leaves
// data behind in the company: work orders in date order, kilometres per vehicle and month,
// advanced odometers and extra pay. writeStock and writeTyres read parts of these, so they must
// come later. The draws for a company come from one stream, so adding, removing or moving one
// shifts those after it for that company.
bool isHoliday(const QDate& d) {
    // Dates as month and day, the same every year; holidays that move with Easter count as
    // ordinary days.
    static const std::pair<int, int> fixed[] = {{1, 1}, {4, 21}, {5, 1}, {9, 7}, {10, 12}, {11, 2}, {11, 15}, {12, 25}};
    for (const auto& [month, day] : fixed)
        if (d.month() == month && d.day() == day)
            return true;
    return false;
}

// Demand through the year: school holidays in January and July, the end-of-year slowdown.
constexpr double kSeason[12] = {0.86, 0.93, 1.0, 1.0, 1.0, 0.99, 0.9, 1.0, 1.0, 1.0, 0.98, 0.95};

const std::vector<QString>& damageDescriptions() {
    static const std::vector<QString> list = {u"RETROVISOR EXTERNO QUEBRADO"_s, u"PARA-CHOQUE DIANTEIRO AMASSADO"_s,
                                              u"VIDRO LATERAL TRINCADO"_s,      u"ASSENTO RASGADO"_s,
                                              u"LANTERNA TRASEIRA QUEBRADA"_s,  u"RISCO NA LATERAL DIREITA"_s,
                                              u"PORTA TRASEIRA EMPENADA"_s,     u"BALAÚSTRE SOLTO"_s,
                                              u"PARA-BRISA TRINCADO"_s,         u"PICHAÇÃO INTERNA"_s};
    return list;
}

const std::vector<QString>& fineDescriptions() {
    static const std::vector<QString> list = {
        u"EXCESSO DE VELOCIDADE ATÉ 20%"_s,      u"AVANÇAR O SINAL VERMELHO"_s,
        u"PARAR SOBRE A FAIXA DE PEDESTRES"_s,   u"ESTACIONAR EM LOCAL PROIBIDO"_s,
        u"TRANSITAR COM PORTA ABERTA"_s,         u"DEIXAR DE DAR PREFERÊNCIA AO PEDESTRE"_s,
        u"EXCESSO DE VELOCIDADE ACIMA DE 20%"_s, u"USAR O CELULAR AO VOLANTE"_s};
    return list;
}

QString timeOfDay(DemoRandom& random) {
    return twoDigits(static_cast<int>(random.between(5, 23))) + u':' +
           twoDigits(static_cast<int>(random.between(0, 59)));
}

// Empty text gives an empty list, which callers must test before they pick from it.
std::vector<QString> words(const char16_t* text) {
    std::vector<QString> result;
    for (const QString& w : QString::fromUtf16(text).split(u' ', Qt::SkipEmptyParts))
        result.push_back(w);
    return result;
}

} // namespace

void writeTraffic(Model& model, DemoSink& sink) {
    TableWriter sheets(sink, u"RECTROCA"_s,
                       {u"T_EMP"_s, u"T_DAT"_s, u"T_DAF"_s, u"T_NUM"_s, u"T_TUR"_s, u"T_TUF"_s, u"T_LIN"_s, u"T_CAR"_s,
                        u"T_MOT"_s, u"T_COB"_s, u"T_PAS"_s, u"T_VIA"_s, u"T_KM"_s, u"T_KMI"_s});
    TableWriter revenue(sink, u"RECRECEI"_s,
                        {u"R_EMP"_s, u"R_DAA"_s, u"R_DAF"_s, u"R_NUM"_s, u"R_LIN"_s, u"R_SEC"_s, u"R_QTD"_s, u"R_TIP"_s,
                         u"R_VLR"_s, u"R_MOT"_s, u"R_COB"_s});
    TableWriter control(sink, u"CONTROLE"_s, {u"C_EMP"_s, u"C_DAT"_s, u"C_LIN"_s, u"C_SEQ"_s, u"C_VAL"_s});
    TableWriter fuel(sink, u"MANABAST"_s, {u"A_EMP"_s, u"A_DAT"_s, u"A_CAR"_s, u"A_HKM"_s, u"A_ODI"_s});
    TableWriter failures(
        sink, u"MANOCORR"_s,
        {u"B_EMP"_s, u"B_DAT"_s, u"B_TUR"_s, u"B_GUI"_s, u"B_VEI"_s, u"B_MOT"_s, u"B_LOC"_s, u"B_DES"_s});
    TableWriter orders(sink, u"MANMOVIM"_s, {u"M_EMP"_s, u"M_DAB"_s, u"M_OSE"_s, u"M_CAR"_s, u"M_SER"_s, u"M_MOT"_s});
    TableWriter executed(sink, u"MANSEXEC"_s, {u"E_OSE"_s, u"E_SER"_s, u"E_DES"_s, u"E_HKM"_s});
    TableWriter tachograph(sink, u"MANTACOG"_s,
                           {u"T_EMP"_s, u"T_DAT"_s, u"T_TUR"_s, u"T_CAR"_s, u"T_MOT"_s, u"T_OCO"_s});
    TableWriter suppressed(sink, u"TRASUPRI"_s,
                           {u"S_EMP"_s, u"S_DAT"_s, u"S_SUP"_s, u"S_CAR"_s, u"S_LIN"_s, u"S_MOT"_s, u"S_COD"_s});
    TableWriter accidents(
        sink, u"MANACIDE"_s,
        {u"A_EMP"_s, u"A_DAT"_s, u"A_SIT"_s, u"A_CAU"_s, u"A_HOR"_s, u"A_CAR"_s, u"A_LOC"_s, u"A_MOT"_s, u"A_COB"_s});
    TableWriter discipline(sink, u"RECINFMO"_s, {u"I_EMP"_s, u"I_DAT"_s, u"I_FUN"_s, u"I_INF"_s, u"I_PUN"_s});
    TableWriter damages(sink, u"RECAVARI"_s, {u"A_EMP"_s, u"A_DAT"_s, u"A_CAR"_s, u"A_LIN"_s, u"A_MOT"_s, u"A_DES"_s});
    TableWriter fines(sink, u"RECMULTA"_s, {u"M_EMP"_s, u"M_DAT"_s, u"M_HOR"_s, u"M_PLA"_s, u"M_MOT"_s, u"M_DES"_s});
    TableWriter extras(sink, u"RECDOBRA"_s, {u"D_EMP"_s, u"D_DAT"_s, u"D_SER"_s, u"D_VLR"_s, u"D_FUN"_s});

    const auto& breakdownTypes = breakdowns();
    // Weights stand in the order of breakdownTypes, so the index drawn from them selects the
    // matching entry.
    std::vector<double> breakdownWeights;
    for (const BreakdownInfo& b : breakdownTypes)
        breakdownWeights.push_back(b.weight);
    std::vector<QString> normalServices, taskServices;
    // Of the T services, only codes from 030 up are drawn at random. The comparison is by
    // character, which fits codes of equal length.
    for (const ServiceInfo& s : services()) {
        if (s.type == u'N')
            normalServices.push_back(QString::fromUtf16(s.code));
        else if (s.type == u'T' && QStringView(s.code) >= u"030")
            taskServices.push_back(QString::fromUtf16(s.code));
    }
    const int months = model.monthCount();

    for (CompanyModel& company : model.companies) {
        if (model.say)
            model.say(u"  empresa %1"_s.arg(company.code));
        DemoRandom random = model.random.stream(u"traffic"_s, static_cast<std::uint64_t>(company.index));
        qint64 sheetNumber = 10000;
        qint64 orderNumber = 0;
        // Sized by vehicle and month of the span before the first addition; writeTyres indexes it
        // the same way.
        company.vehicleMonthKm.assign(company.vehicles.size(),
                                      std::vector<qint64>(static_cast<std::size_t>(months), 0));
        std::vector<int> annualRevisionYear(company.vehicles.size(), 0);
        std::vector<std::vector<int>> linesOfKind(2);
        for (int i = 0; i < static_cast<int>(company.lines.size()); ++i)
            if (company.lines[static_cast<std::size_t>(i)].inService)
                linesOfKind[company.lines[static_cast<std::size_t>(i)].intermunicipal ? 1 : 0].push_back(i);

        // A negative index stands for nobody and gives an empty code.
        const auto employeeCode = [&](int index) {
            return index < 0 ? QString() : company.employees[static_cast<std::size_t>(index)].code;
        };
        // Writes the order's header row and one row per service, then keeps the order for
        // writeStock, which draws its parts. The list must not be empty, since its first code goes
        // into the header. Calls come in day order, which keeps workOrders sorted by date.
        const auto openOrder = [&](const QDate& day, int vehicle, const QString& driver,
                                   const std::vector<QString>& codes) {
            Vehicle& v = company.vehicles[static_cast<std::size_t>(vehicle)];
            WorkOrder order;
            order.date = day;
            // The company's millions keep the numbers of companies apart: the first order of index
            // 0 is 1000001, that of index 1 is 2000001.
            order.number = QString::number((company.index + 1) * 1000000 + ++orderNumber);
            order.vehicle = vehicle;
            order.services = codes;
            orders.add({company.code, day, order.number, v.code, codes.front(), driver});
            for (const QString& code : codes)
                executed.add({order.number, code, QString::fromUtf16(service(code)->description), v.odometer});
            model.add(company, Services, day, static_cast<double>(codes.size()));
            company.workOrders.push_back(std::move(order));
        };

        for (int dayIndex = 0; dayIndex < model.dayCount; ++dayIndex) {
            const QDate day = model.day(dayIndex);
            const int month = model.monthIndex(day);
            const bool sundayLike = day.dayOfWeek() == 7 || isHoliday(day);
            const bool saturday = day.dayOfWeek() == 6 && !sundayLike;
            const double activeChance = sundayLike ? 0.5 : saturday ? 0.74 : 0.93;
            // An ordinary Sunday in January gives 0.62 * 0.86 = 0.5332 of normal demand.
            const double demandFactor = (sundayLike ? 0.62 : saturday ? 0.8 : 1.0) * kSeason[day.month() - 1];
            std::vector<qint64> linePassengers(company.lines.size(), 0);
            // The fare rises by 25 cents per calendar year and stops at 500: without an offset it
            // is 450, 475, 500 and then stays.
            const auto fareOf = [&](const Line& line) {
                return std::min<qint64>(500, 450 + line.fareOffsetCents + 25 * (day.year() - model.span.first.year()));
            };

            for (int vi = 0; vi < static_cast<int>(company.vehicles.size()); ++vi) {
                Vehicle& v = company.vehicles[static_cast<std::size_t>(vi)];
                // A vehicle that does not run takes no draw and gets no rows. One that runs must
                // have a valid line, since v.line is used as an index next.
                if (!v.runs || !random.chance(activeChance))
                    continue;
                int lineIndex = v.line;
                const auto& sameKind =
                    linesOfKind[company.lines[static_cast<std::size_t>(v.line)].intermunicipal ? 1 : 0];
                // About one sheet in twenty goes to a random line of the same kind, so a city
                // vehicle stays on city lines.
                if (random.chance(0.05) && !sameKind.empty())
                    lineIndex = random.pick(sameKind);
                const Line& line = company.lines[static_cast<std::size_t>(lineIndex)];
                const qint64 number = ++sheetNumber;
                const QString shift = QString::number(v.shift);
                const QString shiftName = v.shift == 1 ? u"MAN"_s : v.shift == 2 ? u"TAR"_s : u"NOI"_s;
                // The vehicle's own driver is kept in 85% of cases, and whenever the company has
                // no list to pick another from.
                const int driverIndex =
                    random.chance(0.85) || company.drivers.empty() ? v.driver : random.pick(company.drivers);
                const int conductorIndex =
                    random.chance(0.85) || company.conductors.empty() ? v.conductor : random.pick(company.conductors);
                const QString driver = employeeCode(driverIndex);
                const QString conductor = employeeCode(conductorIndex);

                const bool city = !line.intermunicipal;
                const qint64 trips =
                    city ? std::max<qint64>(6, random.between(8, 12) - (sundayLike ? 1 : 0)) : random.between(6, 8);
                const double base = city ? random.bell(480, 860) : random.bell(330, 620);
                // Kept within 300 to 900: with line demand 1.0, a base of 600 on a January Sunday
                // gives 320, while 500 would give 267 and is raised to 300.
                const qint64 passengers = std::clamp<qint64>(std::llround(base * demandFactor * line.demand), 300, 900);
                // Includes the idle kilometres, which are subtracted again for the sheet; fuel,
                // odometer and tyres use the total.
                const qint64 totalKm = city ? std::llround(random.bell(150, 260)) : std::llround(random.bell(220, 300));
                const qint64 idleKm = random.between(8, 20);
                // a night sheet closed after midnight is billed to the next day
                const QDate billed = v.shift == 3 && day < model.span.last && random.chance(0.3) ? day.addDays(1) : day;

                // The two kilometre columns add up to totalKm. The billing date never passes the
                // end of the span, because the last day's sheets are not moved.
                sheets.add({company.code, day, billed, number, shift, shiftName, line.code, v.code, driver, conductor,
                            passengers, trips, totalKm - idleKm, idleKm});
                model.add(company, Passengers, day, static_cast<double>(passengers));
                model.add(company, Trips, day, static_cast<double>(trips));
                linePassengers[static_cast<std::size_t>(lineIndex)] += passengers;

                // revenue entries: every passenger of the sheet in one section
                const qint64 fare = fareOf(line);
                // Each group takes its share of the passengers, together about 60% at most, so the
                // remainder paid in cash stays positive. With 500 passengers, 30 free, 50
                // students, no transfers and 150 vouchers leave 270.
                const qint64 free = std::llround(static_cast<double>(passengers) * random.bell(0.05, 0.08));
                const qint64 students = std::llround(static_cast<double>(passengers) * random.bell(0.08, 0.12));
                const qint64 transfers = city && random.chance(0.4)
                                             ? std::llround(static_cast<double>(passengers) * random.bell(0.02, 0.05))
                                             : 0;
                const qint64 vouchers = std::llround(static_cast<double>(passengers) * random.bell(0.25, 0.35));
                const qint64 cash = passengers - free - students - transfers - vouchers;
                // Half fare on the group's total, rounded up to a cent: 51 students at 475 make
                // 24225, which gives 12113.
                const qint64 studentValue = (students * fare + 1) / 2;
                // Type 1 marks free passengers and 2 a shortfall; the other sections, transfers at
                // zero value included, use 0.
                const auto entry = [&](const QString& section, qint64 quantity, qint64 type, qint64 cents) {
                    revenue.add({company.code, day, billed, number, line.code, section, quantity, type, money(cents),
                                 driver, conductor});
                };
                entry(u"01"_s, cash, 0, cash * fare);
                entry(u"02"_s, vouchers, 0, vouchers * fare);
                entry(u"03"_s, students, 0, studentValue);
                if (free > 0)
                    entry(u"04"_s, free, 1, 0);
                if (transfers > 0)
                    entry(u"10"_s, transfers, 0, 0);
                // Revenue counts on the billing date while passengers and trips count on the day
                // of service, so a night sheet at a month's end can fall into two months. Vouchers
                // are kept out of this total and summed on their own.
                model.add(company, RevenueTotal, billed, static_cast<double>(cash * fare + studentValue) / 100.0);
                model.add(company, VoucherRevenue, billed, static_cast<double>(vouchers * fare) / 100.0);
                if (random.chance(0.08)) {
                    // A shortfall of 2.00 to 40.00 with quantity 0, so that the sections still add
                    // up to the sheet's passengers.
                    const qint64 shortfall = random.between(200, 4000);
                    entry(u"09"_s, 0, 2, shortfall);
                    model.add(company, RevenueDeduction, billed, static_cast<double>(shortfall) / 100.0);
                }

                // the night's fuel supply covers the day's kilometres
                const double kmPerLitre = std::clamp(v.kmPerLitre * random.bell(0.95, 1.05), 1.85, 3.15);
                // Litres in hundredths, the same scale as the cents given to money() elsewhere:
                // 240 km at 2.4 km per litre gives 10000, or 100.00 litres.
                const qint64 litreCents = std::llround(static_cast<double>(totalKm) * 100.0 / kmPerLitre);
                fuel.add({company.code, day, v.code, totalKm, money(litreCents)});
                model.add(company, Kilometres, day, static_cast<double>(totalKm));
                model.add(company, Litres, day, static_cast<double>(litreCents) / 100.0);
                // The monthly total and the odometer must grow by the same amount, because
                // writeTyres finds past odometer readings by subtracting the months from the final
                // one.
                company.vehicleMonthKm[static_cast<std::size_t>(vi)][static_cast<std::size_t>(month)] += totalKm;
                v.odometer += totalKm;

                // On average one breakdown per kmBetweenFailures: 200 km against 10000 is a 2%
                // chance for the day.
                if (random.chance(static_cast<double>(totalKm) / v.kmBetweenFailures)) {
                    const BreakdownInfo& b = breakdownTypes[random.weighted(breakdownWeights)];
                    failures.add({company.code, day, shift, QString::number(number), v.code, driver,
                                  streetAddress(random), QString::fromUtf16(b.description)});
                    model.add(company, Breakdowns, day, 1);
                    const std::vector<QString> candidates = words(b.serviceCodes);
                    // A breakdown without service codes opens no order; of the others, about four
                    // in five do.
                    if (!candidates.empty() && random.chance(0.8)) {
                        std::vector<QString> codes{random.pick(candidates)};
                        // The first candidate can join a different pick, and the extra service
                        // below is checked against the list, so an order names no service twice.
                        if (candidates.size() > 1 && random.chance(0.3) && candidates.front() != codes.front())
                            codes.push_back(candidates.front());
                        if (random.chance(0.25)) {
                            const QString extra = random.pick(normalServices);
                            if (std::find(codes.begin(), codes.end(), extra) == codes.end())
                                codes.push_back(extra);
                        }
                        openOrder(day, vi, driver, codes);
                    }
                    // Trips are lost independently of whether an order was opened, and the
                    // breakdown's own code is the reason.
                    if (random.chance(0.4)) {
                        const qint64 lost = random.between(1, 3);
                        suppressed.add(
                            {company.code, day, lost, v.code, line.code, driver, QString::fromUtf16(b.code)});
                        model.add(company, Suppressed, day, static_cast<double>(lost));
                    }
                }
                // One order at most comes from this chain per sheet: the revision by kilometres
                // goes before the annual one, and that before a random task. Multiples of 60000
                // are tested first because they are multiples of 30000 too: 120000 gives 023,
                // 90000 gives 022 and 100000 gives 021.
                if (v.odometer >= v.nextRevision) {
                    std::vector<QString> codes{v.nextRevision % 60000 == 0   ? u"023"_s
                                               : v.nextRevision % 30000 == 0 ? u"022"_s
                                                                             : u"021"_s,
                                               u"025"_s, u"026"_s, u"027"_s};
                    if (random.chance(0.5))
                        codes.push_back(u"028"_s);
                    if (random.chance(0.7))
                        codes.push_back(u"029"_s);
                    openOrder(day, vi, driver, codes);
                    // Counted from the threshold, not from the odometer, so a revision done late
                    // does not shift the later ones.
                    v.nextRevision += 10000;
                } else if (day.month() == vi % 12 + 1 &&
                           annualRevisionYear[static_cast<std::size_t>(vi)] != day.year()) {
                    // Vehicles are spread over the months by index, so index 14 is due in March
                    // (14 % 12 + 1 = 3). Storing the year keeps it to once a year, on the first
                    // sheet of that month with no revision by kilometres.
                    annualRevisionYear[static_cast<std::size_t>(vi)] = day.year();
                    openOrder(day, vi, driver, {u"024"_s, u"031"_s});
                } else if (random.chance(0.008)) {
                    openOrder(day, vi, driver, {random.pick(taskServices)});
                }
                if (random.chance(0.008)) {
                    const qint64 lost = random.between(1, 2);
                    suppressed.add(
                        {company.code, day, lost, v.code, line.code, driver, random.chance(0.6) ? u"016"_s : u"017"_s});
                    model.add(company, Suppressed, day, static_cast<double>(lost));
                }
                if (random.chance(0.08)) {
                    // The drawn index runs from 0 to 3, so the count is 1 to 4, with 1 in 60% of
                    // cases.
                    const qint64 count = static_cast<qint64>(random.weighted({60, 25, 10, 5})) + 1;
                    tachograph.add({company.code, day, shift, v.code, driver, count});
                    model.add(company, Tachograph, day, static_cast<double>(count));
                }
                if (random.chance(0.0025)) {
                    // Cases older than 90 days at the end of the span are mostly closed, newer
                    // ones mostly still open.
                    const qint64 age = day.daysTo(model.span.last);
                    const bool closed = age > 90 ? random.chance(0.92) : random.chance(0.35);
                    accidents.add({company.code, day, qint64{closed ? 1 : 0}, random.chance(0.4) ? u"S"_s : u"N"_s,
                                   timeOfDay(random), v.code, streetAddress(random), driver, conductor});
                    model.add(company, Accidents, day, 1);
                }
                if (random.chance(0.007)) {
                    const QString who = random.chance(0.65) || conductor.isEmpty() ? driver : conductor;
                    discipline.add({company.code, day, who, random.pick(infractionCodes()),
                                    static_cast<qint64>(random.weighted({45, 30, 10, 15}))});
                    model.add(company, Disciplinary, day, 1);
                }
                if (random.chance(0.005)) {
                    damages.add({company.code, day, v.code, line.code, driver, random.pick(damageDescriptions())});
                    model.add(company, Damages, day, 1);
                }
                if (random.chance(0.0035)) {
                    fines.add({company.code, day, timeOfDay(random), v.plate, driver, random.pick(fineDescriptions())});
                    model.add(company, Fines, day, 1);
                }
                // extra services of the crew: double shifts, days off worked, others
                const auto extra = [&](qint64 kind, int employee, qint64 cents) {
                    // A vehicle without the drawn crew member yields no extra service, although
                    // the draws have been made.
                    if (employee < 0)
                        return;
                    extras.add({company.code, day, kind, money(cents), employeeCode(employee)});
                    company.extraPay[{employee, month}] += cents;
                };
                // A thirtieth of the salary: 240000 cents give 8000 a day, so a double shift pays
                // 12000 and a day off worked 16000.
                const auto dailyWage = [&](int employee) {
                    return employee < 0 ? 0.0
                                        : static_cast<double>(
                                              company.employees[static_cast<std::size_t>(employee)].salaryCents) /
                                              30.0;
                };
                if (random.chance(0.02)) {
                    const int who = random.chance(0.6) ? driverIndex : conductorIndex;
                    extra(0, who, std::llround(dailyWage(who) * 1.5));
                }
                if (random.chance(0.015)) {
                    const int who = random.chance(0.6) ? driverIndex : conductorIndex;
                    extra(1, who, std::llround(dailyWage(who) * 2.0));
                }
                if (random.chance(0.006))
                    extra(2, random.chance(0.5) ? driverIndex : conductorIndex, random.between(4000, 12000));
            }

            // control entries of company "001": a small count per controlled line and day
            if (company.index == 0) {
                // Runs after the vehicle loop, when linePassengers holds the whole day.
                for (std::size_t i = 0; i < company.lines.size(); ++i) {
                    const Line& line = company.lines[i];
                    if (!line.controlled || linePassengers[i] == 0)
                        continue;
                    // Between 2% and 4% of the line's passengers that day, never zero: 1000 give
                    // 20 to 40, and 30 at a fare of 475 are worth 142.50.
                    const qint64 count = std::max<qint64>(
                        1, std::llround(static_cast<double>(linePassengers[i]) * random.bell(0.02, 0.04)));
                    const qint64 cents = count * fareOf(line);
                    control.add({company.code, day, line.code, count, money(cents)});
                    model.add(company, ControlPassengers, day, static_cast<double>(count));
                    model.add(company, ControlValue, day, static_cast<double>(cents) / 100.0);
                }
            }
            if (day.addDays(1).month() != day.month())
                sink.checkpoint();
        }
        sink.checkpoint();
    }
}

} // namespace demo
