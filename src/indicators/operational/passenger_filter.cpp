/*
 * Places the passenger inputs on a chart window and computes the passenger total of a period from
 * what they hold. `passengers` reads the fields anew on each call, composes its statement line by
 * line in the query it is given, and may then reuse that query for the control count. The enabled
 * state of the vehicle fields, kept by `secExit`, is shared state: `vehicle1` and `vehicle2`
 * report a bound only while its field is enabled, and the sums and titles go through them.
 */
#include "passenger_filter.h"

#include "core/Generic.h"
#include "core/db/database_error.h"
#include "core/db/passed_over.h"
#include "core/db/query.h"
#include "framework/chart_window.h"
#include "framework/con_linha.h"
#include "framework/con_veiculo.h"
#include "framework/entry_field.h"
#include "framework/guard.h"

#include <QCheckBox>

using Generic::quoted;
using Generic::sqlDate;

PassengerFilter::PassengerFilter(TChartWindow* window, const Keys& keys) {
    m_L1 = window->addCodeField(QStringLiteral("L1"), QStringLiteral("Linha Inicial:"), 3, 2, 0);
    m_L2 = window->addCodeField(QStringLiteral("L2"), QStringLiteral("Linha Final:"), 3, 2, 1);
    m_sec = window->addCodeField(QStringLiteral("sec"), QStringLiteral("Seção:"), 2, 2, 2);
    m_c1 = window->addPlainField(QStringLiteral("c1"), QStringLiteral("Veículo Inicial:"), 6, 3, 0);
    m_c2 = window->addPlainField(QStringLiteral("c2"), QStringLiteral("Veículo Final:"), 6, 3, 1);
    m_pagantes = window->addCheckBox(QStringLiteral("pagantes"), QStringLiteral("Somente Pagantes"), 3, 2);
    const QString lines = QStringLiteral("Consulta Linhas"), vehicles = QStringLiteral("Consulta Veículos");
    // The lookups are attached to fields that already exist, so the buttons come after all the
    // inputs. Each has its own request key, which tells the four lookups apart although they share
    // two window types.
    window->addLookupButton<TT_con_linha>(m_L1, QStringLiteral("BitBtn2"), lines, keys.line1);
    window->addLookupButton<TT_con_linha>(m_L2, QStringLiteral("SpeedButton1"), lines, keys.line2);
    window->addLookupButton<TT_con_veiculo>(m_c1, QStringLiteral("SpeedButton2"), vehicles, keys.vehicle1);
    window->addLookupButton<TT_con_veiculo>(m_c2, QStringLiteral("SpeedButton3"), vehicles, keys.vehicle2);
    // The handlers capture `this` and are tied to the window's lifetime, so this object must not
    // be destroyed while the window can still emit these signals.
    QObject::connect(m_sec, &EntryField::exited, window, [this] { secExit(); });
    QObject::connect(m_pagantes, &QCheckBox::clicked, window, [this] { secExit(); });
}

void PassengerFilter::secExit() {
    // The same two inputs make `passengers` read RECRECEI, where no vehicle condition is written;
    // disabling the fields shows the user that the range has no effect then.
    const bool vehicles = m_sec->text().trimmed().isEmpty() && !m_pagantes->isChecked();
    for (QLineEdit* field : {m_c1, m_c2}) {
        field->setEnabled(vehicles);
        // An empty style sheet gives the field back its normal look; the text is kept in both
        // states.
        field->setStyleSheet(vehicles ? QString() : QStringLiteral("QLineEdit { background: palette(button); }"));
    }
}

bool PassengerFilter::payingOnly() const { return m_pagantes->isChecked(); }

// A disabled vehicle field keeps its text but does not filter: a section or the paying filter is in force.
QString PassengerFilter::vehicle1() const { return m_c1->isEnabled() ? m_c1->text() : QString(); }
QString PassengerFilter::vehicle2() const { return m_c2->isEnabled() ? m_c2->text() : QString(); }

// For a single day only `first` is used. The result is the main sum less, where it applies, the
// control count: 1200 passengers and a control count of 50 give 1150.
qint64 PassengerFilter::passengers(Query& query, const QDate& first, const QDate& last, bool daily) const {
    // Copied once so that the main sum, the test for "001" and the control statement all work with
    // the same company.
    const QString company = Generic::companyCode;
    const QString l1 = m_L1->text(), l2 = m_L2->text(), sec = m_sec->text();
    // The statement is built by adding lines, so whatever an earlier run left in the query must be
    // cleared first, or the new lines would be appended to it.
    query.Close();
    query.SQL().Clear();
    // Trimmed for the test only: a section of blanks does not select this branch, while a real
    // section is written as typed.
    if (!sec.trimmed().isEmpty() || m_pagantes->isChecked()) {
        query.SQL().Add(QStringLiteral("Select SUM(R_QTD) from RECRECEI NOHOLDLOCK WHERE R_EMP= ") + quoted(company) +
                        (daily ? QStringLiteral(" AND R_DAA=") + sqlDate(first)
                               : QStringLiteral(" AND R_DAA>=") + sqlDate(first) + QStringLiteral(" AND R_DAA<=") +
                                     sqlDate(last)));
        if (!l1.isEmpty())
            query.SQL().Add(QStringLiteral(" AND R_LIN >= ") + quoted(l1));
        if (!l2.isEmpty())
            query.SQL().Add(QStringLiteral(" AND R_LIN <= ") + quoted(l2));
        // A section takes precedence over the checkbox: when both are set, the conditions on R_TIP
        // and R_VLR are not written.
        if (!sec.trimmed().isEmpty())
            query.SQL().Add(QStringLiteral(" AND R_SEC=") + quoted(sec));
        else
            query.SQL().Add(QStringLiteral(" AND R_TIP=0 AND R_VLR > 0"));
    } else {
        query.SQL().Add(QStringLiteral("Select SUM(T_PAS) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= ") + quoted(company) +
                        (daily ? QStringLiteral(" AND T_DAT = ") + sqlDate(first)
                               : QStringLiteral(" AND T_DAT>=") + sqlDate(first) + QStringLiteral(" AND T_DAT<=") +
                                     sqlDate(last)));
        // The vehicle bounds come from the accessors, not from the fields' text, so what remains
        // in a disabled field cannot filter. Blank bounds add no line, which leaves that end of
        // the range open.
        const std::pair<QString, QString> conditions[] = {{QStringLiteral(" AND T_LIN >= "), l1},
                                                          {QStringLiteral(" AND T_LIN <= "), l2},
                                                          {QStringLiteral(" AND T_CAR >= "), vehicle1()},
                                                          {QStringLiteral(" AND T_CAR <= "), vehicle2()}};
        for (const auto& [condition, value] : conditions)
            if (!value.trimmed().isEmpty())
                query.SQL().Add(condition + quoted(value));
    }
    // Outside any try block: if the main sum fails, the error goes to the caller and no total is
    // returned.
    query.Open();
    qint64 passengers = query.Fields(0).AsInteger();
    query.Close();

    // The control statement has no vehicle condition, so its count is only taken off a total that
    // is not limited to vehicles. A section or the paying filter does not prevent the deduction.
    if (vehicle1().trimmed().isEmpty() && vehicle2().trimmed().isEmpty() && company == u"001") {
        qint64 control = 0;
        try {
            query.SQL().Clear();
            query.SQL().Add(QStringLiteral("SELECT SUM(C_SEQ) FROM CONTROLE NOHOLDLOCK WHERE C_EMP=") +
                            quoted(company) +
                            (daily ? QStringLiteral(" AND C_DAT=") + sqlDate(first)
                                   : QStringLiteral(" AND C_DAT>=") + sqlDate(first) + QStringLiteral(" AND C_DAT<=") +
                                         sqlDate(last)));
            // The same line bounds as in the main sum, so that both cover the same lines.
            if (!l1.isEmpty())
                query.SQL().Add(QStringLiteral(" AND C_LIN>=") + quoted(l1));
            if (!l2.isEmpty())
                query.SQL().Add(QStringLiteral(" AND C_LIN<=") + quoted(l2));
            query.Open();
            control = query.Fields(0).AsInteger();
            query.Close();
        } catch (const DatabaseError& e) {
            // the totals are built without the control count; the build says so once it ends
            PassedOver::note(QStringLiteral("a dedução do controle de passageiros (CONTROLE)"), e.message());
            // Closes the query after the failure so that the next call does not find it half used.
            query.Close();
            // The try block also covers the `Close` that follows the assignment, so `control` may
            // already hold a value when the error arrives.
            control = 0;
        }
        passengers -= control;
    }
    return passengers;
}

// A range is titled when its first bound is filled, whatever the last one holds. Vehicles kept in
// disabled fields are not mentioned, in line with the sum.
QStringList PassengerFilter::rangeTitles() const {
    QStringList lines;
    if (!m_L1->text().trimmed().isEmpty())
        lines << QStringLiteral("Da linha ") + m_L1->text() + QStringLiteral(" a ") + m_L2->text();
    if (!vehicle1().trimmed().isEmpty())
        lines << QStringLiteral("Do Veículo ") + vehicle1() + QStringLiteral(" ao ") + vehicle2();
    return lines;
}
