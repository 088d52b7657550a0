/*
 * Builds the modal prompt for the database password and turns what the user did into an optional
 * answer. The static ask() creates the dialog without an owner, runs it through ModalHost and
 * reads answer() only after acceptance. The request's offerToKeep flag is copied at construction,
 * so it governs both the check box and the result.
 */
#include "u_senha_banco.h"

#include "framework/messages.h"
#include "framework/modal_host.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSenhaBanco::TSenhaBanco(QWidget* owner, const Keyring::Request& request)
    : QDialog(owner), m_offerToKeep(request.offerToKeep) {
    setObjectName(QStringLiteral("SenhaBanco"));
    setWindowTitle(Messages::appCaption());
    auto* layout = new QVBoxLayout(this);
    auto* why = new QLabel(request.text, this);
    why->setObjectName(QStringLiteral("motivo"));
    why->setWordWrap(true);
    why->setTextInteractionFlags(Qt::TextSelectableByMouse);
    why->setMinimumWidth(380);
    layout->addWidget(why);
    auto* caption = new QLabel(QStringLiteral("&Senha do banco de dados:"), this);
    m_senha = new QLineEdit(this);
    m_senha->setObjectName(QStringLiteral("senha"));
    m_senha->setEchoMode(QLineEdit::Password);
    caption->setBuddy(m_senha);
    layout->addWidget(caption);
    layout->addWidget(m_senha);
    m_guardar = new QCheckBox(QStringLiteral("&Guardar esta senha no chaveiro para esse servidor e usuário"), this);
    m_guardar->setObjectName(QStringLiteral("guardar"));
    m_guardar->setChecked(request.offerToKeep);
    // Without the offer the box is both unticked and explicitly hidden, so showing the dialog
    // later does not bring it back.
    m_guardar->setVisible(request.offerToKeep);
    layout->addWidget(m_guardar);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    QPushButton* cancelar = buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    m_senha->setFocus();
}

void TSenhaBanco::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // shown before the main window, where no window manager activates it the password could not be typed
    activateWindow();
    m_senha->setFocus();
}

// Keeping needs both the offer and the tick: with offerToKeep false the second member is false
// whatever the box holds.
Keyring::Answer TSenhaBanco::answer() const {
    return {m_senha->text(), m_offerToKeep && m_guardar->isChecked()};
}

// An empty result means the dialog was not accepted. Pressing Ok on an empty field still yields an
// engaged answer with empty text, so callers must tell the two apart.
std::optional<Keyring::Answer> TSenhaBanco::ask(const Keyring::Request& request) {
    TSenhaBanco dialog(nullptr, request);
    if (ModalHost::showModal(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}
