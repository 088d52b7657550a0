#pragma once

#include "app/keyring.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

// Asks for the database password of a configuration that keeps it in the session's keyring when the keyring cannot
// give it: says why, and when the keyring works but holds none yet for this server and user, offers to keep the
// typed one there ("Guardar esta senha no chaveiro", ticked). Nothing is written into any configuration file.
class TSenhaBanco : public QDialog {
    Q_OBJECT
public:
    TSenhaBanco(QWidget* owner, const Keyring::Request& request);

    Keyring::Answer answer() const;

    // Shows the dialog modally; nothing when the user cancels.
    static std::optional<Keyring::Answer> ask(const Keyring::Request& request);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_senha = nullptr;
    QCheckBox* m_guardar = nullptr;
    bool m_offerToKeep = false;
};
