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
#include <QPushButton>

#include <algorithm>
#include <cmath>

using namespace gi;

namespace {

// "001 VIAÇÃO PEDRA LILÁS": the company's entry in the session's list, or its code alone.
QString companyEntry(const QString& code) {
    if (Session* session = Session::current())
        for (int i = 0; i < session->companies()->count(); ++i)
            if (const QString entry = session->companies()->itemText(i); entry.left(3) == code)
                return entry;
    return code;
}

} // namespace

TEditar_Metas::TEditar_Metas(QWidget* owner, const QString& indicator)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Editar_Metas"));
    const QString caption = QStringLiteral("Editar Metas — %1 — %2")
                                .arg(indicator.isEmpty() ? Generic::requestKey.value() : indicator,
                                     companyEntry(Generic::companyCode.value()));
    setWindowTitle(caption);
    // wide enough for the title bar to show the whole caption; the fields stay in the middle
    const int width = std::max(317, fontMetrics().horizontalAdvance(caption) + 120);
    setFixedSize(width, 150);
    auto* body = new QWidget(this);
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
    for (auto* b : {m_alterar, m_sair})
        b->setAutoDefault(false);
    connectClick(m_alterar, this, &TEditar_Metas::AlterarClick);
    connectClick(m_sair, this, &TEditar_Metas::BitBtn1Click);
    installWindowKeys(this, m_sair);
}

void TEditar_Metas::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        runGuarded([this] { FormActivate(); });
    }
}

void TEditar_Metas::FormActivate() {
    m_query1.setConnection(&Session::current()->db());
    if (!readStored()) {
        inTransaction(*m_query1.connection(), [this] {
            m_query1.SQL().Clear();
            m_query1.SQL().Add(QStringLiteral("INSERT INTO METAS VALUES(") + Generic::quoted(Generic::companyCode) +
                               QStringLiteral(",") + Generic::quoted(Generic::requestKey) + QStringLiteral(",") +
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
        if (!(std::fabs(field->Value()) <= kLargestGoal)) {
            Messages::show(QStringLiteral("Meta fora do limite: informe um valor entre -99.999.999.999,9999 e "
                                          "99.999.999.999,9999."));
            FieldExit::rejected(field); // the goal is not saved
            return;
        }
    }
    bool changedMeanwhile = false;
    inTransaction(*m_query1.connection(), [this, &changedMeanwhile] {
        // only the row as it was read: one another user changed since is left as that user saved it
        m_query1.SQL().Clear();
        m_query1.SQL().Add(QStringLiteral("Update METAS SET M_ATUAL=") + Generic::sqlNumber(m_EMetAt->Value()) +
                           QStringLiteral(",M_FUTURA=") + Generic::sqlNumber(m_EMetFin->Value()) +
                           QStringLiteral(" WHERE M_EMP=") + Generic::quoted(Generic::companyCode) +
                           QStringLiteral(" AND M_TIP=") + Generic::quoted(Generic::requestKey));
        m_query1.SQL().Add(QStringLiteral(" AND ABS(COALESCE(M_ATUAL,0)-(") + Generic::sqlNumber(m_readCurrent) +
                           QStringLiteral(")) < 0.00005 AND ABS(COALESCE(M_FUTURA,0)-(") +
                           Generic::sqlNumber(m_readFuture) + QStringLiteral(")) < 0.00005"));
        m_query1.ExecSQL();
        changedMeanwhile = m_query1.rowsAffected() == 0;
        m_query1.Close();
    });
    if (changedMeanwhile) {
        readStored();
        Messages::show(QStringLiteral("A meta foi alterada por outro usuário. Os valores gravados por ele estão nos "
                                      "campos: altere-os de novo se for o caso."));
        FieldExit::rejected(m_EMetAt); // the goal typed is not saved
        return;
    }
    accept();
}

bool TEditar_Metas::readStored() {
    m_query1.Close();
    m_query1.SQL().Clear();
    m_query1.SQL().Add(QStringLiteral("Select * from METAS NOHOLDLOCK WHERE M_EMP=") +
                       Generic::quoted(Generic::companyCode) + QStringLiteral(" AND M_TIP=") +
                       Generic::quoted(Generic::requestKey));
    m_query1.Open();
    const bool found = !m_query1.FieldByName(QStringLiteral("M_EMP")).AsString().isEmpty();
    m_readCurrent = found ? m_query1.FieldByName(QStringLiteral("M_ATUAL")).AsFloat() : 0;
    m_readFuture = found ? m_query1.FieldByName(QStringLiteral("M_FUTURA")).AsFloat() : 0;
    m_query1.Close();
    m_EMetAt->SetValue(m_readCurrent);
    m_EMetFin->SetValue(m_readFuture);
    return found;
}

void TEditar_Metas::BitBtn1Click() {
    reject();
}
