#pragma once

#include "core/db/connection.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Conexão com o banco": the database a user's configuration file connects to (protocol, server, port, database,
// user, password, character set). "Testar conexão" connects with what is typed and says how it went, in the driver's
// own words when it fails; "&Gravar" writes the connection into the file, keeping every other setting and comment
// there. With "Guardar a senha no chaveiro" the password goes to the session's keyring and the file says so
// (Senha_no_chaveiro=1); otherwise it is written only into a file its owner alone can read.
class TConexaoBanco : public QDialog {
    Q_OBJECT
public:
    // Writes `configPath`; while that file does not exist, starts from `startFrom` (the configuration in use).
    TConexaoBanco(QWidget* owner, QString configPath, QString startFrom = {});

    gi::ConnectionSettings settings() const;
    // Connects with the settings typed and shows the outcome; true when the connection opened.
    bool testarClick();
    // Writes the configuration file; false (with the reason shown) when it cannot be written.
    bool gravarClick();

private:
    void load();

    QString m_path;
    QString m_source; // the file read: the one written, or the one it starts from
    QComboBox* m_protocolo = nullptr;
    QLineEdit* m_host = nullptr;
    QLineEdit* m_porta = nullptr;
    QLineEdit* m_banco = nullptr;
    QLineEdit* m_usuario = nullptr;
    QLineEdit* m_senha = nullptr;
    QComboBox* m_conjunto = nullptr;
    QCheckBox* m_chaveiro = nullptr;
};
