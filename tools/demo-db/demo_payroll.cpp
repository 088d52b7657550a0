// Monthly payroll of every employee, for the months that are complete within the span.

#include "demo_model.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace demo {

namespace {

// ceiling of the social-security contribution base
constexpr qint64 kBaseCeilingCents = 778602;

} // namespace

// Leaves net pay, gross pay and contribution base per month in company.payroll, where
// writePayments picks up the previous month. Extra-service pay must be in place before this runs.
void writePayroll(Model& model, DemoSink& sink) {
    TableWriter payroll(
        sink, u"FOLMOVIM"_s,
        {u"F_EMP"_s, u"F_ANO"_s, u"F_MES"_s, u"F_CCU"_s, u"F_COD"_s, u"F_TPR"_s, u"F_TDE"_s, u"F_BIN"_s, u"F_BIA"_s});
    for (CompanyModel& company : model.companies) {
        DemoRandom random = model.random.stream(u"payroll"_s, static_cast<std::uint64_t>(company.index));
        // A working copy with the same indexes as employees, so the raises leave
        // Employee::salaryCents unchanged.
        std::vector<qint64> salaries;
        for (const Employee& e : company.employees)
            salaries.push_back(e.salaryCents);
        for (int m = 0; m < model.monthCount(); ++m) {
            const QDate month = model.monthStart(m);
            // Raises compound: 200000 becomes 210000, then 220500. A span that begins in May
            // starts with the given salaries.
            if (month.month() == 5 && m > 0) // yearly raise in May
                for (qint64& s : salaries)
                    s = std::llround(static_cast<double>(s) * 1.05);
            if (!model.monthComplete(m))
                continue;
            std::array<qint64, 3> totals{0, 0, 0};
            for (std::size_t i = 0; i < company.employees.size(); ++i) {
                const Employee& e = company.employees[i];
                const qint64 salary = salaries[i];
                const bool crew = e.role == Role::Driver || e.role == Role::Conductor;
                qint64 gross = std::llround(static_cast<double>(salary) *
                                            (1.0 + (crew ? random.bell(0, 0.18) : random.bell(0, 0.05))));
                const auto extra = company.extraPay.find({static_cast<int>(i), m});
                if (extra != company.extraPay.end())
                    gross += extra->second;
                // Capped before the holiday and year-end pay are added: a gross of 900000 gives a
                // base of 778602.
                const qint64 base = std::min(gross, kBaseCeilingCents);
                qint64 additional = 0;
                // Spreads the holidays over the year by position: employee 0 in January, 11 in
                // December, 12 in January again. Employee 11 thus gets both extras in December: a
                // salary of 300000 adds 100000 + 300000.
                if (static_cast<int>(i % 12) + 1 == month.month())
                    additional += salary / 3; // one third on top of the holiday pay
                if (month.month() == 12)
                    additional += salary; // the year-end bonus
                gross += additional;
                const qint64 deductions = std::llround(static_cast<double>(gross) * random.bell(0.16, 0.24));
                payroll.add({company.code, QString::number(month.year()), twoDigits(month.month()), e.costCentre,
                             e.code, money(gross), money(deductions), money(base), money(additional)});
                // The order is fixed: writePayments reads the net pay at 0 and the base at 2.
                totals[0] += gross - deductions;
                totals[1] += gross;
                totals[2] += base + additional;
            }
            company.payroll[m] = totals;
        }
        sink.checkpoint();
    }
}

} // namespace demo
