// The cash book: deposits of the fares and voucher sales, and the payments of diesel, parts, tyres, payroll,
// social charges, taxes, fines and the monthly bills, on working days.

#include "demo_model.h"

#include <cmath>
#include <deque>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

struct AccountInfo {
    const char16_t* code;
    const char16_t* description;
    const char16_t* charted; // C_RE
};

// writePayments repeats these codes as literals and does not look them up here, so a code must be
// changed in both places. Their text order matters too: codes above "5000", except "999T", count
// as payments.
const AccountInfo kAccounts[] = {
    {u"000T", u"SALDO ANTERIOR", u"1"},
    {u"1001", u"RECEITA DE TARIFAS", u"0"},
    {u"1002", u"VENDA DE VALE-TRANSPORTE", u"0"},
    {u"1010", u"RENDIMENTOS DE APLICAÇÕES", u"0"},
    {u"2001", u"RECEITA DE PUBLICIDADE", u"0"},
    {u"3001", u"VENDA DE SUCATA", u"0"},
    {u"4001", u"RESGATE DE APLICAÇÕES", u"1"},
    {u"5000", u"TRANSFERÊNCIA ENTRE CONTAS", u"0"},
    {u"5001", u"ÓLEO DIESEL", u"0"},
    {u"5002", u"PEÇAS E ACESSÓRIOS", u"0"},
    {u"5003", u"PNEUS E RECAPAGENS", u"0"},
    {u"5010", u"SALÁRIOS", u"0"},
    {u"5011", u"ENCARGOS SOCIAIS", u"0"},
    {u"5012", u"VALE-REFEIÇÃO", u"0"},
    {u"5020", u"SEGUROS", u"0"},
    {u"5030", u"ENERGIA ELÉTRICA", u"0"},
    {u"5031", u"ÁGUA E ESGOTO", u"0"},
    {u"5032", u"TELEFONIA E INTERNET", u"0"},
    {u"5040", u"IMPOSTOS E TAXAS", u"0"},
    {u"5050", u"MANUTENÇÃO PREDIAL", u"0"},
    {u"5060", u"SERVIÇOS DE TERCEIROS", u"0"},
    {u"5070", u"MULTAS DE TRÂNSITO", u"0"},
    {u"5080", u"TARIFAS BANCÁRIAS", u"0"},
    {u"5090", u"DESPESAS DIVERSAS", u"1"},
    {u"999T", u"TOTAL DO DIA", u"1"},
};

// Qt numbers the weekdays from 1 for Monday, so 6 and 7 are the weekend. Only four fixed-date
// holidays are known; movable ones count as working days.
bool isWorkingDay(const QDate& d) {
    if (d.dayOfWeek() > 5)
        return false;
    return !((d.month() == 1 && d.day() == 1) || (d.month() == 5 && d.day() == 1) ||
             (d.month() == 12 && d.day() == 25) || (d.month() == 9 && d.day() == 7));
}

} // namespace

// The step comes with the calendar month, counted from the start of the span: 579 cents in the
// first month, 591 in the thirteenth.
qint64 dieselPriceCents(const Model& model, const QDate& day) {
    return 579 + model.monthIndex(day); // a cent more each month
}

// Reads the daily totals and the payroll of each company, so the parts that fill them must run
// first. It adds to the Payments totals in return.
void writePayments(Model& model, DemoSink& sink) {
    {
        TableWriter accounts(sink, u"CPGCONTA"_s, {u"C_EM"_s, u"C_CO"_s, u"C_DE"_s, u"C_RE"_s});
        for (const AccountInfo& a : kAccounts)
            accounts.add({u"001"_s, QString::fromUtf16(a.code), QString::fromUtf16(a.description),
                          QString::fromUtf16(a.charted)});
    }
    TableWriter cash(sink, u"CPGCAIXA"_s,
                     {u"M_EMP"_s, u"M_DAT"_s, u"M_CON"_s, u"M_VAL"_s, u"M_BAN"_s, u"M_DOC"_s, u"M_DES"_s});
    for (CompanyModel& company : model.companies) {
        // The stream depends on the seed, the name and the company index, so the draws of one
        // company do not shift those of another.
        DemoRandom random = model.random.stream(u"payments"_s, static_cast<std::uint64_t>(company.index));
        // One sequence for all document prefixes of the company, running through the whole span
        // without a monthly restart.
        qint64 document = 0;
        // Amounts waiting for their next booking day, in currency units except litres, which holds
        // a quantity.
        double fares = 0, vouchers = 0, litres = 0, parts = 0, tyres = 0;
        std::deque<std::pair<QDate, int>> finesDue;
        int workingDayOfMonth = 0;
        bool chargesPaid = false;
        const double size = company.size * model.scale;
        // The ranges passed in are for a size of 1: a draw of 30000 at size 0.5 gives 15000 cents.
        // The floor of 100 cents keeps very small companies from losing the row.
        const auto scaledCents = [&](qint64 low, qint64 high) {
            return std::max<qint64>(100, std::llround(static_cast<double>(random.between(low, high)) * size));
        };

        for (int d = 0; d < model.dayCount; ++d) {
            const QDate day = model.day(d);
            // Yesterday's totals are collected before the working-day test, so weekends and
            // holidays add up: a Monday deposit normally holds the fares of Friday, Saturday and
            // Sunday.
            if (d > 0) {
                const std::size_t y = static_cast<std::size_t>(d - 1);
                fares += company.daily[RevenueTotal][y] - company.daily[RevenueDeduction][y];
                vouchers += company.daily[VoucherRevenue][y];
                litres += company.daily[Litres][y];
                parts += company.daily[StockPurchases][y];
                tyres += company.daily[TyreCosts][y];
                // A fine from day 10 is seen on day 11 and falls due on day 45. The delay is
                // constant, so the queue stays in date order.
                if (company.daily[Fines][y] > 0)
                    finesDue.emplace_back(day.addDays(34), static_cast<int>(company.daily[Fines][y]));
            }
            // Must come before the working-day test, because the first of a month can be a weekend
            // day or a holiday.
            if (day.day() == 1) {
                workingDayOfMonth = 0;
                chargesPaid = false;
            }
            if (!isWorkingDay(day))
                continue;
            ++workingDayOfMonth;
            qint64 expenses = 0;
            // Amounts of zero or less write nothing and use no document number, so callers need
            // not test for an empty amount.
            const auto row = [&](const QString& account, qint64 cents, const QString& bank, const QString& docPrefix,
                                 const QString& description) {
                if (cents <= 0)
                    return;
                cash.add(
                    {company.code, day, account, money(cents), bank, docPrefix + zeroPad(++document, 6), description});
                // Text comparison leaves out receipts, the opening balance and the transfer "5000"
                // itself. "999T" would also sort above it and is excluded, or the day's total
                // would be counted twice.
                if (account > u"5000"_s && account != u"999T"_s) {
                    expenses += cents;
                    model.add(company, Payments, day, static_cast<double>(cents) / 100.0);
                }
            };
            // Rounds to cents and empties the pending amount in one step, even if row then writes
            // nothing.
            const auto take = [](double& pending) {
                const qint64 cents = std::llround(pending * 100.0);
                pending = 0;
                return cents;
            };
            const int month = model.monthIndex(day);

            if (workingDayOfMonth == 1)
                row(u"000T"_s, scaledCents(80000000, 120000000), u"B01"_s, u"SLD"_s, u"SALDO ANTERIOR DO MÊS"_s);
            row(u"1001"_s, take(fares), u"B01"_s, u"DEP"_s, u"DEPÓSITO DA ARRECADAÇÃO DE TARIFAS"_s);
            row(u"1002"_s, take(vouchers), u"B02"_s, u"DEP"_s, u"CRÉDITO DA VENDA DE VALE-TRANSPORTE"_s);
            if (workingDayOfMonth == 1)
                row(u"1010"_s, scaledCents(800000, 2500000), u"B02"_s, u"APL"_s,
                    u"RENDIMENTO DE APLICAÇÃO FINANCEIRA"_s);
            if (workingDayOfMonth == 8)
                row(u"2001"_s, scaledCents(1500000, 4500000), u"B01"_s, u"NF"_s, u"PUBLICIDADE NOS VEÍCULOS"_s);
            if (random.chance(0.04))
                row(u"3001"_s, scaledCents(150000, 900000), u"CX"_s, u"NF"_s, u"VENDA DE SUCATA METÁLICA"_s);
            if (random.chance(0.03))
                row(u"4001"_s, scaledCents(5000000, 20000000), u"B02"_s, u"APL"_s, u"RESGATE DE APLICAÇÃO"_s);
            if (day.dayOfWeek() == 1)
                row(u"5000"_s, scaledCents(3000000, 9000000), u"B02"_s, u"TED"_s,
                    u"TRANSFERÊNCIA PARA CONTA DE PAGAMENTOS"_s);
            // Litres times cents is already in cents, so take(), which multiplies by 100, does not
            // fit: 1000 litres at 579 give 579000. The price is that of the payment day. If
            // Tuesday is a holiday, the litres wait until Friday.
            if (day.dayOfWeek() == 2 || day.dayOfWeek() == 5) {
                row(u"5001"_s, std::llround(litres * static_cast<double>(dieselPriceCents(model, day))), u"B01"_s,
                    u"NF"_s, u"FORNECIMENTO DE ÓLEO DIESEL"_s);
                litres = 0;
            }
            if (day.dayOfWeek() == 3)
                row(u"5002"_s, take(parts), u"B01"_s, u"BOL"_s, u"FORNECEDORES DE PEÇAS"_s);
            if (day.dayOfWeek() == 4)
                row(u"5003"_s, take(tyres), u"B01"_s, u"BOL"_s, u"PNEUS, RECAPAGENS E CONSERTOS"_s);
            // Wages are paid the month after. The first month of the span has no predecessor, and
            // find() reports that without adding an empty entry as operator[] would.
            const auto previous = company.payroll.find(month - 1);
            if (workingDayOfMonth == 5 && previous != company.payroll.end())
                row(u"5010"_s, previous->second[0], u"B01"_s, u"FOL"_s, u"PAGAMENTO DE SALÁRIOS"_s);
            // Falls on the first working day from the 20th on: if that is a Saturday, on Monday
            // the 22nd. The flag stops a second payment in the same month.
            if (day.day() >= 20 && !chargesPaid && previous != company.payroll.end()) {
                chargesPaid = true;
                row(u"5011"_s, std::llround(static_cast<double>(previous->second[2]) * 0.288), u"B01"_s, u"GPS"_s,
                    u"INSS E FGTS DA FOLHA"_s);
            }
            // Follows the head count and not the size factor: 100 employees give 100 * 22 * 3200 =
            // 7040000 cents.
            if (workingDayOfMonth == 15)
                row(u"5012"_s, static_cast<qint64>(company.employees.size()) * 22 * 3200, u"B02"_s, u"BOL"_s,
                    u"VALE-REFEIÇÃO DOS EMPREGADOS"_s);
            if (workingDayOfMonth == 7)
                row(u"5020"_s, static_cast<qint64>(company.vehicles.size()) * random.between(80000, 95000), u"B02"_s,
                    u"BOL"_s, u"SEGURO DA FROTA"_s);
            if (workingDayOfMonth == 10) {
                row(u"5030"_s, scaledCents(2500000, 3800000), u"B01"_s, u"BOL"_s, u"ENERGIA ELÉTRICA DA GARAGEM"_s);
                row(u"5031"_s, scaledCents(600000, 1100000), u"B01"_s, u"BOL"_s, u"ÁGUA E ESGOTO DA GARAGEM"_s);
                row(u"5032"_s, scaledCents(350000, 600000), u"B01"_s, u"BOL"_s, u"TELEFONIA E INTERNET"_s);
            }
            if (workingDayOfMonth == 12) {
                // Summed again from the daily totals, since fares is emptied by each deposit and
                // has the deductions taken off. Days outside the span are skipped, so the first
                // month finds nothing and writes no row.
                double monthFares = 0;
                const QDate first = model.monthStart(month - 1);
                for (QDate x = first; x < first.addMonths(1); x = x.addDays(1)) {
                    const int i = model.dayIndex(x);
                    if (i >= 0 && i < model.dayCount)
                        monthFares += company.daily[RevenueTotal][static_cast<std::size_t>(i)];
                }
                // Two percent, expressed in cents: 50000.00 of fares * 2.0 = 100000 cents, or
                // 1000.00.
                row(u"5040"_s, std::llround(monthFares * 2.0), u"B01"_s, u"DAM"_s, u"ISS SOBRE A RECEITA DE TARIFAS"_s);
            }
            if (random.chance(0.2))
                row(u"5050"_s, scaledCents(30000, 450000), u"CX"_s, u"NF"_s, u"MANUTENÇÃO DAS INSTALAÇÕES"_s);
            if (random.chance(0.3))
                row(u"5060"_s, scaledCents(80000, 1200000), u"B01"_s, u"NF"_s, u"SERVIÇOS DE TERCEIROS"_s);
            // Fines due on a day without bookings are caught up on the next working day, with one
            // row and one drawn amount for each fine.
            while (!finesDue.empty() && finesDue.front().first <= day) {
                static const qint64 amounts[] = {13016, 19523, 29347};
                for (int k = 0; k < finesDue.front().second; ++k)
                    row(u"5070"_s, amounts[random.below(3)], u"B01"_s, u"DAM"_s, u"MULTA DE TRÂNSITO"_s);
                finesDue.pop_front();
            }
            row(u"5080"_s, random.between(1200, 8000), u"B01"_s, u"TAR"_s, u"TARIFAS BANCÁRIAS"_s);
            if (random.chance(0.15))
                row(u"5090"_s, scaledCents(5000, 90000), u"CX"_s, u"REC"_s, u"DESPESAS DIVERSAS"_s);
            // Has to follow the other rows, as expenses grows with each payment. The bank fee
            // above is at least 1200 cents, so each working day gets a total.
            row(u"999T"_s, expenses, u"B01"_s, u"TOT"_s, u"TOTAL DOS PAGAMENTOS DO DIA"_s);
            if (day.addDays(1).month() != day.month())
                sink.checkpoint();
        }
        sink.checkpoint();
    }
}

} // namespace demo
