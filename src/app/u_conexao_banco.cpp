/*
 * Edits the DataBase section of a configuration file through a form. load() fills the fields from
 * m_source, which is the target file m_path when that exists and otherwise the file to start from.
 * settings() turns the fields back into connection settings, and the keyring look-up, the test and
 * the save all work from it. The test opens a connection of its own and leaves the file alone. The
 * save stores the password in the keyring when asked, then sets the section's values in the
 * source's text and writes the result to m_path, so a separate starting file is read but not
 * changed.
 */
#include "u_conexao_banco.h"

#include "app/keyring.h"
#include "core/db/database_error.h"
#include "core/ini_file.h"
#include "core/whole_file.h"
#include "framework/enter_navigation.h"
#include "framework/guard.h"
#include "framework/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

using namespace gi;

namespace {

// The protocols offered, as the configuration names them, and their captions.
const std::pair<const char*, const char*> kProtocols[] = {
    {"postgresql", "PostgreSQL"}, {"firebird-3.0", "Firebird"}, {"sqlite-3", "SQLite (arquivo)"}};

} // namespace

TConexaoBanco::TConexaoBanco(QWidget* owner, QString configPath, QString startFrom)
    : QDialog(owner), m_path(std::move(configPath)),
      m_source(QFileInfo::exists(m_path) || startFrom.isEmpty() ? m_path : std::move(startFrom)) {
    setObjectName(QStringLiteral("ConexaoBanco"));
    setWindowTitle(QStringLiteral("Conexão com o banco"));
    auto* form = new QFormLayout(this);
    m_protocolo = new QComboBox(this);
    m_protocolo->setObjectName(QStringLiteral("protocolo"));
    for (const auto& [protocol, caption] : kProtocols)
        m_protocolo->addItem(QString::fromUtf8(caption), QString::fromLatin1(protocol));
    // The object name given here is how a field is found from outside the class; each field also
    // takes part in the Enter navigation.
    const auto field = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMinimumWidth(260);
        installEnterNavigation(edit);
        return edit;
    };
    m_host = field("host");
    m_porta = field("porta");
    m_porta->setValidator(new QIntValidator(0, 65535, m_porta));
    m_banco = field("banco");
    m_usuario = field("usuario");
    m_senha = field("senha");
    m_senha->setEchoMode(QLineEdit::Password);
    // the servers' own names; blank: the connection's own (UTF8)
    m_conjunto = new QComboBox(this);
    m_conjunto->setObjectName(QStringLiteral("conjunto"));
    // Editable, so a character set missing from the common names can be typed, or kept when the
    // file names one.
    m_conjunto->setEditable(true);
    m_conjunto->addItem(QString());
    m_conjunto->addItems(TextEncoding::commonNames());
    m_chaveiro = new QCheckBox(QStringLiteral("Guardar a senha no &chaveiro da sessão"), this);
    m_chaveiro->setObjectName(QStringLiteral("chaveiro"));
    m_chaveiro->setChecked(true);
    form->addRow(QStringLiteral("&Protocolo:"), m_protocolo);
    form->addRow(QStringLiteral("&Servidor:"), m_host);
    form->addRow(QStringLiteral("P&orta:"), m_porta);
    form->addRow(QStringLiteral("&Banco de dados:"), m_banco);
    form->addRow(QStringLiteral("&Usuário:"), m_usuario);
    form->addRow(QStringLiteral("S&enha:"), m_senha);
    form->addRow(QStringLiteral("Conjunto de c&aracteres:"), m_conjunto);
    form->addRow(QString(), m_chaveiro);
    auto* buttons = new QDialogButtonBox(this);
    auto* testar = buttons->addButton(QStringLiteral("&Testar conexão"), QDialogButtonBox::ActionRole);
    testar->setObjectName(QStringLiteral("testar"));
    auto* gravar = buttons->addButton(QStringLiteral("&Gravar"), QDialogButtonBox::AcceptRole);
    gravar->setObjectName(QStringLiteral("gravar"));
    auto* cancelar = buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    cancelar->setObjectName(QStringLiteral("cancelar"));
    form->addRow(buttons);
    // A push button in a dialog is auto-default unless told otherwise, and Enter in a field could
    // then press it.
    for (QPushButton* b : {testar, gravar, cancelar})
        b->setAutoDefault(false);
    connect(testar, &QPushButton::clicked, this, [this] { runGuarded([this] { testarClick(); }); });
    // The dialog closes as accepted only when the file was written; after a failure it stays open
    // with what was typed.
    connect(gravar, &QPushButton::clicked, this, [this] {
        runGuarded([this] {
            if (gravarClick())
                accept();
        });
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    load();
}

void TConexaoBanco::load() {
    const IniFile ini(m_source);
    const auto read = [&ini](const char* key) {
        return ini.value(QStringLiteral("DataBase"), QString::fromLatin1(key));
    };
    // The backends are compared, not the protocol names, so a file that names its protocol
    // differently still selects the entry of the same backend. A later save then writes the name
    // kept in that entry.
    const Backend backend = backendForProtocol(read("Protocolo"));
    for (int i = 0; i < m_protocolo->count(); ++i)
        if (backendForProtocol(m_protocolo->itemData(i).toString()) == backend)
            m_protocolo->setCurrentIndex(i);
    m_host->setText(read("Host"));
    m_porta->setText(read("Porta"));
    m_banco->setText(read("Banco_de_Dados"));
    m_usuario->setText(read("Usuario"));
    m_senha->setText(read("Senha"));
    m_conjunto->setCurrentText(read("Conjunto_de_caracteres"));
    // The keyring entry is found by user, host, port and database, so settings() may be read only
    // after those fields are filled above. The password field is set last for the same reason.
    if (read("Senha_no_chaveiro") == u"1") {
        const ConnectionSettings s = settings();
        m_senha->setText(Keyring::lookUp(Keyring::keyFor(s.user, s.host, s.port, s.database)).password);
    } else if (!read("Senha").isEmpty()) {
        m_chaveiro->setChecked(false); // a password kept in the file stays there unless the user moves it
    }
}

// Text fields are trimmed but the password is taken as typed, since spaces may belong to it. The
// character set is put in capitals.
ConnectionSettings TConexaoBanco::settings() const {
    ConnectionSettings s;
    s.protocol = m_protocolo->currentData().toString();
    s.host = m_host->text().trimmed();
    // A blank port gives 0, and the save writes 0 back as blank, so "no port" survives a round
    // trip: "" becomes 0 and then "" again, while " 5432 " becomes 5432.
    s.port = m_porta->text().trimmed().toInt();
    s.database = m_banco->text().trimmed();
    s.user = m_usuario->text().trimmed();
    s.password = m_senha->text();
    s.characterSet = m_conjunto->currentText().trimmed().toUpper();
    // The folder of the file to be written, even while the fields come from the starting file.
    s.baseDirectory = QFileInfo(m_path).absolutePath();
    s.poolSize = 0; // a test needs the one connection only
    return s;
}

bool TConexaoBanco::testarClick() {
    // the password typed is the one tried, whatever the environment says
    const QByteArray environment = qgetenv("GI_DB_PASSWORD");
    // The variable belongs to the whole process, so it is taken away for the attempt and put back
    // below. A null array means that it was not set, and nothing is put back.
    qunsetenv("GI_DB_PASSWORD");
    bool opened = false;
    try {
        Connection connection;
        connection.setSettings(settings());
        connection.connect();
        opened = true;
    } catch (const DatabaseError& e) {
        Messages::error(QStringLiteral("Não foi possível conectar ao banco: %1").arg(e.message()));
    }
    if (!environment.isNull())
        qputenv("GI_DB_PASSWORD", environment);
    if (opened)
        Messages::show(QStringLiteral("Conexão estabelecida."));
    return opened;
}

bool TConexaoBanco::gravarClick() {
    const ConnectionSettings s = settings();
    // An empty password is not sent to the keyring, even with the box ticked; the file then gets
    // Senha_no_chaveiro=0.
    const bool inKeyring = m_chaveiro->isChecked() && !s.password.isEmpty();
    if (inKeyring) {
        // A failed store does not stop the save: inKeyring stays true, so the file is written with
        // an empty password and Senha_no_chaveiro=1, and the password does not end up in it as
        // plain text.
        const QString failure = Keyring::store(Keyring::keyFor(s.user, s.host, s.port, s.database), s.password);
        if (!failure.isEmpty()) {
            Messages::warning(QStringLiteral("O chaveiro da sessão não está disponível (%1).\n\nA senha não foi "
                                             "gravada: ela será pedida ao entrar no programa.")
                                  .arg(failure));
        }
    }
    QString text;
    // The text comes from the source, so the other settings and comments of a starting file are
    // carried into the new one. With no readable source, a fresh configuration text is the base.
    QFile old(m_source);
    if (old.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(old.readAll());
    else
        text = configurationText(s);
    text = IniFile::withValues(
        text, QStringLiteral("DataBase"),
        {{QStringLiteral("Protocolo"), s.protocol},
         {QStringLiteral("Host"), s.host},
         {QStringLiteral("Porta"), s.port > 0 ? QString::number(s.port) : QString()},
         {QStringLiteral("Banco_de_Dados"), s.database},
         {QStringLiteral("Usuario"), s.user},
         {QStringLiteral("Senha"), inKeyring ? QString() : s.password},
         {QStringLiteral("Conjunto_de_caracteres"), s.characterSet},
         {QStringLiteral("Senha_no_chaveiro"), inKeyring ? QStringLiteral("1") : QStringLiteral("0")}});
    // The target's folder may not exist yet when the configuration is written for the first time.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // written whole or not at all: on a full disk the file keeps what it held
    if (QString error; !WholeFile::write(m_path, text.toUtf8(), &error)) {
        Messages::error(error);
        return false;
    }
    // a password stays readable by the file's owner alone
    if (!inKeyring && !s.password.isEmpty() &&
        !QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        Messages::error(QStringLiteral("Não foi possível restringir a leitura de %1 ao seu dono.")
                            .arg(QDir::toNativeSeparators(m_path)));
        return false;
    }
    return true;
}
