// Two charts of accounts of six classes, the month's operations booked as double entries, and the yearly
// balances whose monthly debits and credits are the sums of those entries. Both charts use the same account codes,
// so a balance statement or a ledger listing finds its account only together with the chart code.

#include "demo_model.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// Indexes into kAccounts, moves and the opening and closing arrays, so the order has to match the
// rows of kAccounts one by one. AccountCount stays last because it gives the sizes of those
// arrays.
enum Account {
    Cash,
    Bank,
    Investments,
    Inventory,
    Fleet,
    Suppliers,
    WagesPayable,
    ChargesPayable,
    Loans,
    FareRevenue,
    VoucherSales,
    OtherRevenue,
    AdminExpenses,
    FinancialExpenses,
    Taxes,
    FuelCost,
    PartsCost,
    StaffCost,
    TyreCost,
    Result,
    AccountCount
};

// The class (1 to 6) and the number together make both the short code and the long classification
// of an account, so the pair must be unique in the table.
struct AccountDef {
    int accountClass;
    int number; // within the class
    const char16_t* description;
};

// The array has a fixed length: an Account added without a row here would get a zeroed entry with
// a null description, not a compile error. Classes 3 to 5 are the ones the yearly closing sets
// back to zero.
const AccountDef kAccounts[AccountCount] = {
    {1, 1, u"CAIXA GERAL"},
    {1, 2, u"BANCOS CONTA MOVIMENTO"},
    {1, 3, u"APLICAÇÕES FINANCEIRAS"},
    {1, 4, u"ESTOQUE DE PEÇAS E MATERIAIS"},
    {1, 5, u"VEÍCULOS DA FROTA"},
    {2, 1, u"FORNECEDORES"},
    {2, 2, u"SALÁRIOS A PAGAR"},
    {2, 3, u"ENCARGOS SOCIAIS A RECOLHER"},
    {2, 4, u"FINANCIAMENTOS DE VEÍCULOS"},
    {3, 1, u"RECEITA DE TARIFAS"},
    {3, 2, u"RECEITA DE VALE-TRANSPORTE"},
    {3, 3, u"RECEITAS DIVERSAS"},
    {4, 1, u"DESPESAS ADMINISTRATIVAS"},
    {4, 2, u"DESPESAS FINANCEIRAS"},
    {4, 3, u"IMPOSTOS E TAXAS"},
    {5, 1, u"CUSTO DE COMBUSTÍVEL"},
    {5, 2, u"CUSTO DE PEÇAS E MANUTENÇÃO"},
    {5, 3, u"CUSTO DE PESSOAL DE OPERAÇÃO"},
    {5, 4, u"CUSTO DE PNEUS"},
    {6, 1, u"RESULTADO DO EXERCÍCIO"},
};

// Row 0 is for companies on chart 001, row 1 for those on another chart; the columns follow the
// class numbers 1 to 6.
const char16_t* const kClassNames[2][6] = {
    {u"ATIVO", u"PASSIVO", u"RECEITAS", u"DESPESAS", u"CUSTOS", u"RESULTADO"},
    {u"ATIVO TOTAL", u"PASSIVO TOTAL", u"RECEITAS OPERACIONAIS", u"DESPESAS GERAIS", u"CUSTOS DOS SERVIÇOS",
     u"RESULTADO DO EXERCÍCIO"},
};

const char16_t* const kClassDescriptions[6] = {u"ATIVO", u"PASSIVO", u"RECEITAS", u"DESPESAS", u"CUSTOS", u"RESULTADO"};

// Both charts number their accounts r101… and their class accounts r000, as charts copied from one another do, so
// that a listing of ledger entries must name the chart to list each entry once.
QString accountCode(const QString& /*chart*/, Account account) {
    // ChargesPayable is class 2, number 3, so its code is 2 * 1000 + 100 + 3 = 2103. The added 100
    // keeps accounts apart from the class code 2000.
    const AccountDef& a = kAccounts[account];
    return QString::number(a.accountClass * 1000 + 100 + a.number);
}

QString classCode(int accountClass) {
    return QString::number(accountClass * 1000);
}

} // namespace

// Needs model.companies with their daily figures and payroll already filled in. Amounts are whole
// cents from the moment they are booked, so debits and credits agree exactly and no rounding
// difference builds up between entries and balances.
void writeAccounting(Model& model, DemoSink& sink) {
    {
        TableWriter chart(sink, u"CTBCONTA"_s, {u"C_PC"_s, u"C_CL"_s, u"C_CO"_s, u"C_DE"_s});
        for (const QString& code : {u"001"_s, u"002"_s}) {
            for (int r = 1; r <= 6; ++r)
                chart.add({code, QString::number(r) + u".0.00.00.0000"_s, classCode(r),
                           QString::fromUtf16(kClassDescriptions[r - 1])});
            for (int a = 0; a < AccountCount; ++a) {
                const AccountDef& def = kAccounts[a];
                // The long form of account {2, 3} is 2.1.01.01.0003; its class row above has
                // 2.0.00.00.0000.
                chart.add({code, QString::number(def.accountClass) + u".1.01.01."_s + zeroPad(def.number, 4),
                           accountCode(code, static_cast<Account>(a)), QString::fromUtf16(def.description)});
            }
        }
        TableWriter params(
            sink, u"CTBPARA2"_s,
            {u"C_COD"_s, u"CTB_NAT1"_s, u"CTB_NAT2"_s, u"CTB_NAT3"_s, u"CTB_NAT4"_s, u"CTB_NAT5"_s, u"CTB_NAT6"_s});
        for (const CompanyModel& company : model.companies) {
            const auto& names = kClassNames[company.chart == u"001" ? 0 : 1];
            params.add({company.code, QString::fromUtf16(names[0]), QString::fromUtf16(names[1]),
                        QString::fromUtf16(names[2]), QString::fromUtf16(names[3]), QString::fromUtf16(names[4]),
                        QString::fromUtf16(names[5])});
        }
    }
    TableWriter entries(
        sink, u"CTBLANC2"_s,
        {u"L_EMP"_s, u"L_ANO"_s, u"L_MES"_s, u"L_DAT"_s, u"L_CON"_s, u"L_HIS"_s, u"L_D_C"_s, u"L_VAL"_s});
    // The rows added further down push their cells in this same order: opening, twelve debits,
    // twelve credits. A column moved here must be moved there too.
    QStringList balanceColumns{u"S_EMP"_s, u"S_ANO"_s, u"S_CON"_s, u"S_SANT"_s};
    for (int m = 1; m <= 12; ++m)
        balanceColumns.append(u"S_DEB"_s + twoDigits(m));
    for (int m = 1; m <= 12; ++m)
        balanceColumns.append(u"S_CRE"_s + twoDigits(m));
    TableWriter balances(sink, u"CTBSALD2"_s, balanceColumns);

    const int firstYear = model.span.first.year();
    // Both end years count, so a span from November 2021 to February 2023 gives 3 years, and the
    // months outside it stay at zero in the balances.
    const int years = model.span.last.year() - firstYear + 1;
    for (CompanyModel& company : model.companies) {
        // The draws below are taken in sequence, so an extra one in the middle changes the random
        // amounts that come after it for this company.
        DemoRandom random = model.random.stream(u"accounting"_s, static_cast<std::uint64_t>(company.index));
        // Multiplies the drawn amounts and the opening balances; amounts summed from the daily
        // figures do not get this factor.
        const double size = company.size * model.scale;
        // account → year → month (0-11) → {debits, credits} in cents
        std::vector<std::vector<std::array<std::array<qint64, 2>, 12>>> moves(
            AccountCount, std::vector<std::array<std::array<qint64, 2>, 12>>(static_cast<std::size_t>(years)));

        // Writes one entry for the debit (side 1) and one for the credit (side 2) with the same
        // cents, and adds both to moves in the same loop. Booking through here is what keeps the
        // balances equal to the sums of the entries. Amounts of zero or less are left out on both
        // sides.
        const auto book = [&](const QDate& day, Account debit, Account credit, qint64 cents, const QString& history) {
            if (cents <= 0)
                return;
            // The day must lie in a year of the span, or the index leaves the array; bookInParts
            // sees to that by cutting the month to the span.
            const auto y = static_cast<std::size_t>(day.year() - firstYear);
            const auto m = static_cast<std::size_t>(day.month() - 1);
            for (const auto& [account, side] : {std::pair{debit, 1}, std::pair{credit, 2}}) {
                entries.add({company.code, qint64{day.year()}, qint64{day.month()}, day,
                             accountCode(company.chart, account), history, qint64{side}, money(cents)});
                moves[account][y][m][static_cast<std::size_t>(side - 1)] += cents;
            }
        };
        // an amount of the month booked in parts on days of the month inside the span
        const auto bookInParts = [&](int month, int parts, Account debit, Account credit, qint64 cents,
                                     const QString& history) {
            // If the span starts on 10 March, the parts of March run from the 10th to the 31st.
            const QDate first = std::max(model.monthStart(month), model.span.first);
            const QDate last = std::min(model.monthStart(month).addMonths(1).addDays(-1), model.span.last);
            const qint64 span = first.daysTo(last);
            qint64 left = cents;
            for (int p = 0; p < parts; ++p) {
                // The last part takes what the division left over: 1003 cents in 4 parts become
                // 250, 250, 250 and 253.
                const qint64 part = p == parts - 1 ? left : cents / parts;
                left -= part;
                // Spreads the parts evenly, with the last one on the last day. In a full 30-day
                // month span is 29, so four parts fall on days 8, 15, 22 and 30; a single part
                // falls on day 30.
                const QDate day = first.addDays(span * (p + 1) / parts);
                book(day, debit, credit, part,
                     parts > 1 ? history + u" - PARTE "_s + QString::number(p + 1) + u'/' + QString::number(parts)
                               : history);
            }
        };
        // Adds up the days as doubles and rounds to cents once at the end, so the error of a month
        // is not the sum of thirty roundings. Days outside the model's range are skipped.
        const auto monthSum = [&](int month, Metric metric) {
            double sum = 0;
            const QDate first = model.monthStart(month);
            for (QDate d = first; d < first.addMonths(1); d = d.addDays(1)) {
                const int i = model.dayIndex(d);
                if (i >= 0 && i < model.dayCount)
                    sum += company.daily[metric][static_cast<std::size_t>(i)];
            }
            return std::llround(sum * 100.0);
        };

        for (int m = 0; m < model.monthCount(); ++m) {
            const QDate month = model.monthStart(m);
            const QString label = u" "_s + twoDigits(month.month()) + u'/' + QString::number(month.year());
            // When the subtractions bring this to zero or below, book drops the parts, and the tax
            // computed from fares further down is dropped with them.
            const qint64 fares = monthSum(m, RevenueTotal) - monthSum(m, RevenueDeduction) - monthSum(m, ControlValue);
            bookInParts(m, 4, Bank, FareRevenue, fares, u"ARRECADAÇÃO DE TARIFAS"_s + label);
            bookInParts(m, 4, Bank, VoucherSales, monthSum(m, VoucherRevenue), u"VENDA DE VALE-TRANSPORTE"_s + label);
            bookInParts(m, 1, Bank, OtherRevenue, std::llround(random.uniform(2e6, 6e6) * size),
                        u"RECEITAS DIVERSAS"_s + label);
            double litres = 0;
            for (QDate d = month; d < month.addMonths(1); d = d.addDays(1)) {
                const int i = model.dayIndex(d);
                if (i >= 0 && i < model.dayCount)
                    litres += company.daily[Litres][static_cast<std::size_t>(i)];
            }
            // Litres times cents per litre is already in cents, so the factor 100 of monthSum has
            // no place here. One price, that of the first of the month, covers the whole month.
            const qint64 diesel = std::llround(litres * static_cast<double>(dieselPriceCents(model, month)));
            bookInParts(m, 4, FuelCost, Suppliers, diesel, u"AQUISIÇÃO DE ÓLEO DIESEL"_s + label);
            // The payment has the same amount, parts and days as the purchase. Stock purchases and
            // tyres are paid the same way, so Suppliers ends the month where it began.
            bookInParts(m, 4, Suppliers, Bank, diesel, u"PAGAMENTO DE ÓLEO DIESEL"_s + label);
            const qint64 purchases = monthSum(m, StockPurchases);
            bookInParts(m, 2, Inventory, Suppliers, purchases, u"COMPRAS PARA O ESTOQUE"_s + label);
            bookInParts(m, 2, Suppliers, Bank, purchases, u"PAGAMENTO DE FORNECEDORES DE PEÇAS"_s + label);
            bookInParts(m, 4, PartsCost, Inventory, monthSum(m, StockConsumption), u"CONSUMO DE PEÇAS"_s + label);
            const qint64 tyres = monthSum(m, TyreCosts);
            bookInParts(m, 2, TyreCost, Suppliers, tyres, u"PNEUS, RECAPAGENS E CONSERTOS"_s + label);
            bookInParts(m, 2, Suppliers, Bank, tyres, u"PAGAMENTO DE PNEUS E RECAPAGENS"_s + label);
            // A month without a payroll gets no wage or charge entries.
            const auto payroll = company.payroll.find(m);
            if (payroll != company.payroll.end()) {
                const auto& [net, gross, base] = payroll->second;
                // Four fifths go to operation and the rest is taken by subtraction, so the two add
                // up to gross again: 1003 gives 802 and 201.
                const qint64 operation = gross * 4 / 5;
                bookInParts(m, 1, StaffCost, WagesPayable, operation, u"FOLHA DE PAGAMENTO - OPERAÇÃO"_s + label);
                bookInParts(m, 1, AdminExpenses, WagesPayable, gross - operation,
                            u"FOLHA DE PAGAMENTO - ADMINISTRAÇÃO"_s + label);
                // Wages are credited with gross and debited with gross - net and then net, which
                // clears the account. Charges clear too: with gross 1000, net 850 and base 1000,
                // the account gets 150 + 288 and pays out 438.
                bookInParts(m, 1, WagesPayable, ChargesPayable, gross - net, u"RETENÇÕES DA FOLHA"_s + label);
                bookInParts(m, 1, WagesPayable, Bank, net, u"PAGAMENTO DE SALÁRIOS"_s + label);
                const qint64 charges = std::llround(static_cast<double>(base) * 0.288);
                bookInParts(m, 1, StaffCost, ChargesPayable, charges, u"ENCARGOS SOCIAIS"_s + label);
                bookInParts(m, 1, ChargesPayable, Bank, charges + gross - net, u"RECOLHIMENTO DE ENCARGOS"_s + label);
            }
            // Two percent of the net fares: 1000000 cents give 20000.
            bookInParts(m, 1, Taxes, Bank, fares / 50, u"ISS SOBRE TARIFAS"_s + label);
            bookInParts(m, 1, FinancialExpenses, Bank, std::llround(random.uniform(3e5, 9e5) * size),
                        u"JUROS DE FINANCIAMENTOS"_s + label);
            bookInParts(m, 1, Loans, Bank, std::llround(random.uniform(8e6, 1.2e7) * size),
                        u"AMORTIZAÇÃO DE FINANCIAMENTOS"_s + label);
            bookInParts(m, 2, Cash, Bank, std::llround(random.uniform(2e5, 5e5) * size),
                        u"SUPRIMENTO DE CAIXA"_s + label);
            bookInParts(m, 3, AdminExpenses, Cash, std::llround(random.uniform(1.5e5, 4.5e5) * size),
                        u"DESPESAS PAGAS PELO CAIXA"_s + label);
            // The amount is drawn only in months where the chance hits, so the number of draws
            // differs from month to month.
            if (random.chance(0.3))
                bookInParts(m, 1, Investments, Bank, std::llround(random.uniform(1e7, 3e7) * size),
                            u"APLICAÇÃO FINANCEIRA"_s + label);
            // Twice a year new vehicles raise Loans, which the monthly repayment above lowers; no
            // bank entry is involved.
            if (month.month() == 3 || month.month() == 9)
                bookInParts(m, 1, Fleet, Loans, std::llround(random.uniform(5e7, 9e7) * size),
                            u"AQUISIÇÃO DE VEÍCULOS FINANCIADOS"_s + label);
            sink.checkpoint();
        }

        // balances: the opening of each year follows from the previous one; the result classes start each year
        // at zero, their total passing to the result account
        std::array<qint64, AccountCount> opening{};
        const auto scaledOpening = [&](double reais) {
            return std::llround(reais * 100.0 * size * random.bell(0.9, 1.1));
        };
        opening[Cash] = scaledOpening(60000);
        opening[Bank] = scaledOpening(900000);
        opening[Investments] = scaledOpening(2500000);
        opening[Inventory] = scaledOpening(400000);
        opening[Fleet] = scaledOpening(30000000);
        // Balances are debits minus credits, so what the company owes is negative.
        opening[Suppliers] = -scaledOpening(700000);
        opening[WagesPayable] = 0;
        opening[ChargesPayable] = -scaledOpening(150000);
        opening[Loans] = -scaledOpening(14000000);
        qint64 sum = 0;
        for (int a = 0; a < AccountCount; ++a)
            if (a != Result)
                sum += opening[static_cast<std::size_t>(a)];
        // Makes the openings add up to zero. As an entry debits and credits the same amount, the
        // total stays zero in the later years as well.
        opening[Result] = -sum;
        for (int y = 0; y < years; ++y) {
            std::array<std::array<qint64, 26>, 6> classRows{}; // opening, 12 debits, 12 credits (index 25 unused)
            std::array<qint64, AccountCount> closing{};
            for (int a = 0; a < AccountCount; ++a) {
                const auto& months = moves[static_cast<std::size_t>(a)][static_cast<std::size_t>(y)];
                std::vector<Cell> row{company.code, qint64{firstYear + y},
                                      accountCode(company.chart, static_cast<Account>(a)),
                                      money(opening[static_cast<std::size_t>(a)])};
                qint64 balance = opening[static_cast<std::size_t>(a)];
                auto& classRow = classRows[static_cast<std::size_t>(kAccounts[a].accountClass - 1)];
                classRow[0] += opening[static_cast<std::size_t>(a)];
                for (int side = 0; side < 2; ++side) {
                    for (int m = 0; m < 12; ++m) {
                        const qint64 cents = months[static_cast<std::size_t>(m)][static_cast<std::size_t>(side)];
                        row.push_back(money(cents));
                        balance += side == 0 ? cents : -cents;
                        // Index 0 holds the opening, so the credits of March (side 1, m 2) go to 1
                        // + 12 + 2 = 15.
                        classRow[static_cast<std::size_t>(1 + side * 12 + m)] += cents;
                    }
                }
                balances.add(row);
                closing[static_cast<std::size_t>(a)] = balance;
            }
            // Class rows go into the same table as the accounts they add up, so a total over the
            // whole table would count amounts twice; the class codes ending in 000 tell them
            // apart.
            for (int r = 1; r <= 6; ++r) {
                const auto& classRow = classRows[static_cast<std::size_t>(r - 1)];
                std::vector<Cell> row{company.code, qint64{firstYear + y}, classCode(r), money(classRow[0])};
                for (int i = 1; i <= 24; ++i)
                    row.push_back(money(classRow[static_cast<std::size_t>(i)]));
                balances.add(row);
            }
            // No entry is booked for this transfer; it shows only in the next year's openings.
            // Revenues closing at -900 and costs at 600 pass -300 to the result account, a profit
            // being a credit.
            qint64 result = 0;
            for (int a = 0; a < AccountCount; ++a) {
                const bool resultClass = kAccounts[a].accountClass >= 3 && kAccounts[a].accountClass <= 5;
                opening[static_cast<std::size_t>(a)] = resultClass ? 0 : closing[static_cast<std::size_t>(a)];
                if (resultClass)
                    result += closing[static_cast<std::size_t>(a)];
            }
            // Has to come after the loop, which first sets opening[Result] to that account's own
            // closing.
            opening[Result] += result;
        }
        sink.checkpoint();
    }
}

} // namespace demo
