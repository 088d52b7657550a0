#pragma once

#include "app/keyring.h"
#include "core/db/connection.h"
#include "core/db/query.h"
#include "core/menu_layout.h"
#include "framework/open_instance.h"
#include "framework/session.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QDate;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;

// The main window: start-up, identification, the indicator menu, and the session every other window runs in (the one
// database connection, the company lists, the period list and the status bar).
class TPrincipal : public QMainWindow, public OpenInstance<TPrincipal>, public Session {
    Q_OBJECT
public:
    explicit TPrincipal(QWidget* parent = nullptr);
    ~TPrincipal() override;

    // Start-up: configuration file, connection, company and warehouse lists. May raise (a
    // "Porta" that is not a whole number).
    void FormCreate();
    // Set when start-up found no configuration or no database: the program ends instead of showing the window.
    bool terminateRequested() const { return m_terminate; }
    // The configuration's "Skin": "1" gives the program its styled look.
    bool skinEnabled() const { return m_skin; }
    // Places the window in the middle of its screen.
    void centreOnScreen();

    gi::Connection& db() override { return m_db; }
    QListWidget* meses() const override { return m_meses; }
    QComboBox* companies() const override { return m_companies; }
    QComboBox* warehouses() const override { return m_warehouses; }
    QString userPassword() const { return m_userPassword; }
    int currentArea() const { return m_currentArea; }
    // Writes "Licenciado para " + the entry into panel 1 of the status bar.
    void showLicensedCompany(const QString& entry);
    void setStatusPanel(int index, const QString& text) override;
    // Text of a status bar panel (0 or 1).
    QString statusPanel(int index) const;
    // The date as status panel 0 shows it: "quarta-feira, 30 de setembro de 2026".
    static QString statusDate(const QDate& day);

    static QString menuCaption(int area, int entry); // area 1–9, entry 1–15
    // What asks for the database password when the configuration keeps it in a keyring that cannot give it (the
    // dialog TSenhaBanco; the commands without a screen replace it with one that asks nothing).
    static Keyring::Prompt& passwordPrompt();
    // The indicator areas are the first eight; the ninth is the session's own (logon, exit).
    static constexpr int kIndicatorAreas = 8;
    static QString areaCaption(int area);
    static QString windowClassFor(int area, int entry);

    // Handlers.
    void FormActivate();
    void FormResize();
    void usuExit();
    void SeguirClick();
    void LimparClick();
    void FimClick();
    void menu1Click(QToolButton* button);
    void m1Click(int entry);
    // "Painel de Metas (F2)", enabled with the menu.
    void painelClick();
    // "Conexão com o banco": the database this configuration connects to, written to the user's own file when the
    // one in use cannot be written; it is used from the next start.
    void conexaoClick();
    void todas_as_empresasClick();
    void statusDblClick();
    void para1DblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildIdentificationPanel(QWidget* parent);
    void buildParametersPanel(QWidget* parent);
    void buildMenu(QWidget* parent);
    void readConfiguration();
    QString lookupFailureText() const;
    // Stores in the keyring the password typed at start for a connection that keeps it there, once it connected.
    void keepTypedPassword();
    void fillParameters();
    void fillList(QComboBox* list, const QString& sql, const QString& code, const QString& name, const QString& table);
    void hideMenu();
    void setAreasEnabled(bool enabled);

    gi::Connection m_db;
    gi::Query m_query1;
    QString m_recordingFormat;               // Data_gravacao as the configuration gives it
    std::optional<QString> m_passwordToKeep; // typed at start, to go into the keyring once it connects
    bool m_terminate = false;
    bool m_skin = false;
    bool m_activated = false;
    bool m_inUserExit = false;
    int m_currentArea = 0;
    QString m_userPassword;
    // the server's words when the last user look-up failed
    QString m_lookupFailure;

    QWidget* m_canvas = nullptr;
    QFrame* m_tela1 = nullptr;
    QComboBox* m_companies = nullptr;
    QComboBox* m_warehouses = nullptr;
    QLineEdit* m_usu = nullptr;
    QLineEdit* m_desUsu = nullptr;
    QLineEdit* m_sen = nullptr;
    QPushButton* m_fim = nullptr;
    QPushButton* m_limpar = nullptr;
    QPushButton* m_seguir = nullptr;
    QFrame* m_parametros = nullptr;
    QTableWidget* m_para1 = nullptr;
    QListWidget* m_meses = nullptr;
    QLabel* m_panels[2] = {nullptr, nullptr};
    std::array<QToolButton*, gi::MenuLayout::kAreaCount> m_areas{};
    std::array<QToolButton*, gi::MenuLayout::kEntryCount> m_entries{};
    std::array<QFrame*, gi::MenuLayout::kEntryCount> m_connectors{};
    QFrame* m_ver1 = nullptr;
    QPushButton* m_painel = nullptr;
    QPushButton* m_conexao = nullptr;
};
