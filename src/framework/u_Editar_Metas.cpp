/*
 * Edits the two goals of one METAS row in a small fixed-size dialog. The first showing reads the
 * row, inserting it with zeros if absent, and remembers the values as read. Saving updates the row
 * only while it still holds those remembered values, so the fields, the remembered pair and the
 * database must be kept in step. When the commit's outcome is unknown, the row is read again and
 * compared with both the typed and the remembered goals to decide what to report. The dialog is
 * accepted only once the typed goals are known to be stored.
 */
#include "u_Editar_Metas.h"

#include "core/Generic.h"
#include "core/db/connection.h"
#include "framework/enter_navigation.h"
#include "framework/entry_field.h"
#include "framework/field_exit.h"
#include "framework/guard.h"
#include "framework/session.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using namespace gi;

namespace {

// "001 VIAÇÃO PEDRA LILÁS": the company's entry in the session's list, or its code alone.
QString companyEntry(const QString& code) {
    // The first entry whose first three characters equal the code wins; without a session or a
    // match the code itself is returned.
    if (Session* session = Session::current())
        for (int i = 0; i < session->companies()->count(); ++i)
            if (const QString entry = session->companies()->itemText(i); entry.left(3) == code)
                return entry;
    return code;
}

} // namespace

TEditar_Metas::TEditar_Metas(QWidget* owner, GoalRow row, const QString& indicator)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_row(std::move(row)) {
    setObjectName(QStringLiteral("Editar_Metas"));
    // `row` has already been moved from, so the key and company are read from `m_row`.
    const QString caption = QStringLiteral("Editar Metas — %1 — %2")
                                .arg(indicator.isEmpty() ? m_row.key : indicator, companyEntry(m_row.company));
    setWindowTitle(caption);
    // wide enough for the title bar to show the whole caption; the fields stay in the middle
    const int width = std::max(317, fontMetrics().horizontalAdvance(caption) + 120);
    setFixedSize(width, 150);
    auto* body = new QWidget(this);
    // Centres the 317-pixel body: a caption 400 pixels wide gives a window of 520 and a left
    // offset of 101, while a caption of 150 leaves the window at 317 and the offset at 0.
    body->setGeometry((width - 317) / 2, 0, 317, 150);

    auto* bevel = new QFrame(body);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(8, 8, 301, 88);
    const auto addRow = [body](const QString& caption, const QString& name, int top) {
        auto* label = new QLabel(caption, body);
        label->setGeometry(20, top, 90, 23);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* field = new TCurrencyEdit(body);
        field->setObjectName(name);
        field->setGeometry(118, top, 150, 23);
        installEnterNavigation(field);
        return field;
    };
    m_EMetAt = addRow(QStringLiteral("Meta Atual:"), QStringLiteral("EMetAt"), 22);
    m_EMetFin = addRow(QStringLiteral("Meta Futura:"), QStringLiteral("EMetFin"), 58);

    m_alterar = new QPushButton(QStringLiteral("&Alterar"), body);
    m_alterar->setObjectName(QStringLiteral("Alterar"));
    m_alterar->setGeometry(8, 108, 140, 32);
    m_sair = new QPushButton(QStringLiteral("&Sair"), body);
    m_sair->setObjectName(QStringLiteral("BitBtn1"));
    m_sair->setGeometry(169, 108, 140, 32);
    m_sair->setFocusPolicy(Qt::ClickFocus); // not a Tab stop
    // QDialog makes its buttons auto-default, which would let Enter in a goal field click one of
    // them.
    for (auto* b : {m_alterar, m_sair})
        b->setAutoDefault(false);
    connectClick(m_alterar, this, &TEditar_Metas::AlterarClick);
    connectClick(m_sair, this, &TEditar_Metas::BitBtn1Click);
    installWindowKeys(this, m_sair);
}

// A window can be shown more than once; the flag limits the activation to the first time, so a
// later showing doesn't read the row again over goals being typed.
void TEditar_Metas::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        runGuarded([this] { FormActivate(); });
    }
}

void TEditar_Metas::FormActivate() {
    m_query1.setConnection(&Session::current()->db());
    // The insert names no columns, so it relies on METAS having company, key, current and future
    // goal in that order. Nothing is read again afterwards: a missing row has already left 0 in
    // the fields and in the remembered values, which is what is inserted.
    if (!readStored()) {
        inTransaction(*m_query1.connection(), [this] {
            m_query1.SQL().Clear();
            m_query1.SQL().Add(QStringLiteral("INSERT INTO METAS VALUES(") + Generic::quoted(m_row.company) +
                               QStringLiteral(",") + Generic::quoted(m_row.key) + QStringLiteral(",") +
                               QStringLiteral("0,0)"));
            m_query1.ExecSQL();
            m_query1.Close();
        });
    }
    m_EMetAt->setFocus();
}

namespace {
// M_ATUAL and M_FUTURA are numeric(15,4): eleven digits before the point.
constexpr double kLargestGoal = 99'999'999'999.9999;
} // namespace

void TEditar_Metas::AlterarClick() {
    for (TCurrencyEdit* field : {m_EMetAt, m_EMetFin}) {
        // Written as a negated comparison so that NaN, which fails every comparison, is refused as
        // well.
        if (!(std::fabs(field->Value()) <= kLargestGoal)) {
            Messages::show(QStringLiteral("Meta fora do limite: informe um valor entre -99.999.999.999,9999 e "
                                          "99.999.999.999,9999."));
            FieldExit::rejected(field); // the goal is not saved
            return;
        }
    }
    bool changedMeanwhile = false;
    try {
        inTransaction(*m_query1.connection(), [this, &changedMeanwhile] {
            // only the row as it was read: one another user changed since is left as that user saved it
            m_query1.SQL().Clear();
            m_query1.SQL().Add(QStringLiteral("Update METAS SET M_ATUAL=") + Generic::sqlNumber(m_EMetAt->Value()) +
                               QStringLiteral(",M_FUTURA=") + Generic::sqlNumber(m_EMetFin->Value()) +
                               QStringLiteral(" WHERE M_EMP=") + Generic::quoted(m_row.company) +
                               QStringLiteral(" AND M_TIP=") + Generic::quoted(m_row.key));
            // The tolerance is half a unit of the fourth decimal: 1500.75 read and 1500.7501
            // stored differ by 0.0001, so the row no longer matches. The parentheses keep a
            // negative goal from forming "--", which starts an SQL comment. A null goal compares
            // as 0.
            m_query1.SQL().Add(QStringLiteral(" AND ABS(COALESCE(M_ATUAL,0)-(") + Generic::sqlNumber(m_readCurrent) +
                               QStringLiteral(")) < 0.00005 AND ABS(COALESCE(M_FUTURA,0)-(") +
                               Generic::sqlNumber(m_readFuture) + QStringLiteral(")) < 0.00005"));
            m_query1.ExecSQL();
            // The WHERE names the row and its values as read, so no row affected means that it no
            // longer holds them.
            changedMeanwhile = m_query1.rowsAffected() == 0;
            m_query1.Close();
        });
    } catch (const CommitOutcomeUnknown& e) {
        // Here the goals may or may not be stored, so neither success nor failure can be reported
        // before the row is read again.
        tellWhatIsStored(e.message());
        return;
    } catch (const DatabaseError& e) { // the transaction was rolled back, or its commit refused
        Messages::error(QStringLiteral("A meta não foi gravada.\n") + e.message());
        return;
    }
    if (changedMeanwhile) {
        readStored();
        Messages::show(QStringLiteral("A meta foi alterada por outro usuário. Os valores gravados por ele estão nos "
                                      "campos: altere-os de novo se for o caso."));
        FieldExit::rejected(m_EMetAt); // the goal typed is not saved
        return;
    }
    accept();
}

namespace {
// A goal as the messages write it: "1.500,75", with the column's four decimals when it has them.
QString goalText(double value) {
    // Starts from four decimals and drops trailing zeros down to two: 1500.75 goes from
    // "1.500,7500" to "1.500,75", and 1500 stops at "1.500,00".
    QString text = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value, 'f', 4);
    while (text.endsWith(u'0') && text.indexOf(u',') < text.size() - 3)
        text.chop(1);
    return text;
}
bool sameGoal(double a, double b) {
    return std::fabs(a - b) < 0.00005;
}
} // namespace

void TEditar_Metas::tellWhatIsStored(const QString& why) {
    const QString lost = QStringLiteral("A conexão com o Servidor de Dados foi perdida ao confirmar a gravação");
    const double typedCurrent = m_EMetAt->Value(), typedFuture = m_EMetFin->Value();
    Row row;
    try { // on the connection opened again: a session of its own on the server
        // Uses readRow rather than readStored, which would overwrite the typed goals and the
        // remembered values before they are compared.
        row = readRow();
    } catch (const DatabaseError& e) {
        Messages::error(lost +
                        QStringLiteral(" e não foi possível ler a meta de novo para saber se ela foi gravada: "
                                       "abra esta janela de novo para ver a meta gravada.\n") +
                        e.message() + QStringLiteral("\n") + why);
        return;
    }
    const QString goals =
        QStringLiteral("Meta Atual %1 e Meta Futura %2.").arg(goalText(row.current), goalText(row.future));
    if (sameGoal(row.current, typedCurrent) && sameGoal(row.future, typedFuture)) {
        Messages::show(lost + QStringLiteral(", mas a meta foi gravada: ") + goals);
        accept();
        return;
    }
    // Must be worked out before the next two lines replace the remembered values. Those then hold
    // the row as it is now, so another save is checked against it.
    const bool asBefore = sameGoal(row.current, m_readCurrent) && sameGoal(row.future, m_readFuture);
    m_readCurrent = row.current;
    m_readFuture = row.future;
    if (asBefore) {
        // the goals typed stay in the fields, to be saved again
        Messages::error(lost + QStringLiteral(" e a meta não foi gravada: o registro está como antes, ") + goals +
                        QStringLiteral(" Altere-a de novo.\n") + why);
    } else {
        showGoals();
        Messages::error(lost + QStringLiteral(" e a meta não foi gravada: outro usuário a alterou, ") + goals +
                        QStringLiteral(" Os valores gravados por ele estão nos campos: altere-os de novo se for o "
                                       "caso.\n") +
                        why);
    }
    FieldExit::rejected(m_EMetAt);
}

TEditar_Metas::Row TEditar_Metas::readRow() {
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(QStringLiteral("Select * from METAS NOHOLDLOCK WHERE M_EMP=") + Generic::quoted(m_row.company) +
                       QStringLiteral(" AND M_TIP=") + Generic::quoted(m_row.key));
    m_query1.Open();
    Row row;
    // The company code is part of the condition, so an empty M_EMP means that no row came back.
    row.found = !m_query1.FieldByName(QStringLiteral("M_EMP")).AsString().isEmpty();
    if (row.found) {
        row.current = m_query1.FieldByName(QStringLiteral("M_ATUAL")).AsFloat();
        row.future = m_query1.FieldByName(QStringLiteral("M_FUTURA")).AsFloat();
    }
    m_query1.Close();
    return row;
}

// Replaces whatever is typed in the fields, and sets both to 0 when there is no row.
bool TEditar_Metas::readStored() {
    const Row row = readRow();
    m_readCurrent = row.current;
    m_readFuture = row.future;
    showGoals();
    return row.found;
}

void TEditar_Metas::showGoals() {
    m_EMetAt->SetValue(m_readCurrent);
    m_EMetFin->SetValue(m_readFuture);
}

void TEditar_Metas::BitBtn1Click() {
    reject();
}
