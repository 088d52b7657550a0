/*
 * Runs the program's windows from a list of command-line options and writes out what they show.
 * runAutomation() and runPanelCommand() check the whole command line first and turn it into
 * commands; Automation::run() then installs its message, file-chooser and dialog handlers, finds
 * the configuration, connects and executes the commands in order. A command that opens a dialog
 * does not return until that dialog is done: the dialog driver goes on with the same list inside
 * it, sharing the position m_next and the window stack m_stack. fail() records the exit code and
 * stops the commands at every depth, while error messages shown by the windows are only noted and
 * turned into an exit code at the end.
 */
#include "automation.h"

#include "app/application.h"
#include "app/config_folders.h"
#include "app/config_location.h"
#include "app/goals_panel.h"
#include "app/month_report.h"
#include "app/os_process.h"
#include "app/u_painel_metas.h"
#include "app/u_principal.h"
#include "app/window_snapshot.h"
#include "core/Generic.h"
#include "core/db/sql_trace.h"
#include "core/menu_layout.h"
#include "core/whole_file.h"
#include "framework/chart_view.h"
#include "framework/chart_window.h"
#include "framework/entry_field.h"
#include "framework/field_exit.h"
#include "framework/file_chooser.h"
#include "framework/guard.h"
#include "framework/messages.h"
#include "framework/modal_host.h"
#include "framework/typed_keys.h"
#include "framework/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTextStream>
#include <QToolButton>

#include <cstdio>
#include <optional>

using namespace gi;

namespace {

// The window the commands act on is the active one, so that focus moves between its fields as on a screen.
void activate(QWidget* window) {
    // activateWindow() only asks the window system, which may answer later or not at all;
    // setActiveWindow() changes the toolkit's own record at once, so that a setFocus() right after
    // it takes effect.
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

// 4: the server refused a statement, a message reported an error or a warning, or a value given was refused (by a
// field on leaving it, or by the window on a click: a goal not saved); 5: the goals panel asked to fail on red has
// a red tile; 6: an output or the statement trace could not be written (nothing is left at an output's path)
enum ExitCode { kOk = 0, kBadArguments = 2, kIdentification = 3, kDatabaseError = 4, kRedTile = 5, kNotWritten = 6 };

// The option keeps its leading dashes, because execute() compares it in that form. The value stays
// empty for options that take none.
struct Command {
    QString option;
    QString value;
};

// Indexed by the number of ShownMessage::Kind, so the order must follow that enumeration, and a
// kind added there needs its word here or the lookup runs past the end.
const char* kMessageKinds[] = {"message", "system", "error", "beep", "question", "warning"};

// What `painel` writes once the session is open and the company chosen.
struct PanelRequest {
    // From --month this is the first day of the month asked for.
    QDate month;
    // A path whose suffix chooses the format, or "-" for JSON on standard output, which the report
    // does not accept.
    QString out;
    bool failOnRed = false;
    bool report = false; // the month's report (PDF) instead of the panel
};

// One object serves one run: the position, the messages and the stop flag are not reset. Its
// handlers hold a pointer to it, so it has to outlive the windows' work, and run() takes the
// message handler and the dialog driver off again at its normal end.
class Automation {
public:
    explicit Automation(QList<Command> commands, std::optional<PanelRequest> panel = std::nullopt)
        : m_commands(std::move(commands)), m_panel(std::move(panel)) {}
    int run();

private:
    void runCommands();
    void execute(const Command& command);
    void fail(int code, const QString& message);
    QWidget* current() const { return m_stack.last(); }
    template <typename T> T* control(const QString& name);
    void identify(const QString& user);
    void openWindow(const QString& className);
    void chooseCompany(const QString& code);
    void setControl(const QString& assignment);
    void click(const QString& name);
    void point(const QString& target);
    void write(const QString& path);
    void snapshot(const QString& path);
    void writePanel();
    QByteArray json(QWidget* window) const;
    QString messagesSince(qsizetype count) const;

    QList<Command> m_commands;
    std::optional<PanelRequest> m_panel;
    // Position of the next command, shared by the nested runCommands() calls, so that each command
    // is taken once, at whatever depth the run is then.
    qsizetype m_next = 0;
    // The open windows, the main window first and the innermost last. The pointers are borrowed:
    // m_principal owns the main window, and whoever opened a dialog owns that dialog.
    QList<QWidget*> m_stack;
    std::unique_ptr<TPrincipal> m_principal;
    // Messages are only appended, so a size noted earlier marks a place from which messagesSince()
    // can read. Beeps are left out.
    QJsonArray m_messages;
    // Kept as a member so that setControl() can put its own handler in front for a while, pass
    // messages on to this one and then restore it.
    Messages::Handler m_messageHandler;
    int m_exit = kOk;
    // Once set it stays set: the loops of runCommands() end at each depth and control() gives
    // null.
    bool m_stop = false;
    // Set by error and warning messages without stopping the commands; run() turns it into exit
    // code 4 at the end.
    bool m_databaseError = false;
    bool m_identified = false;
    // Set when an output is attempted, even if it then fails, so that the default JSON is not
    // printed in its place.
    bool m_wrote = false;
    bool m_passwordFromStdin = false;
};

// Records the failure but does not leave the caller, which must return by itself. The code
// replaces success or kDatabaseError; any other code already recorded stays.
void Automation::fail(int code, const QString& message) {
    QTextStream(stderr) << message << Qt::endl;
    if (m_exit == kOk || m_exit == kDatabaseError)
        m_exit = code;
    m_stop = true;
}

// Looks the control up by object name and type inside the current window only. A control that is
// absent or disabled fails the run, and null comes back whenever the run is stopped, so callers
// need just the null check.
template <typename T> T* Automation::control(const QString& name) {
    T* found = current()->findChild<T*>(name);
    if (!found)
        fail(kBadArguments,
             QStringLiteral("Controle \"%1\" não encontrado em %2").arg(name, current()->metaObject()->className()));
    else if (!found->isEnabled())
        fail(kBadArguments, QStringLiteral("Controle \"%1\" está desabilitado").arg(name));
    return m_stop ? nullptr : found;
}

int Automation::run() {
    m_messageHandler = [this](const ShownMessage& m) {
        // Beeps carry no text to report; setControl() counts them itself while it types into a
        // field.
        if (m.kind == ShownMessage::Kind::Beep)
            return;
        QTextStream(stderr) << m.text << Qt::endl;
        QJsonObject message{{QStringLiteral("kind"), QString::fromLatin1(kMessageKinds[int(m.kind)])},
                            {QStringLiteral("caption"), m.caption},
                            {QStringLiteral("text"), m.text}};
        if (!m.detail.isEmpty()) {
            QTextStream(stderr) << m.detail << Qt::endl;
            message.insert(QStringLiteral("detail"), m.detail);
        }
        m_messages.append(message);
        // a statement passed over left the figures incomplete: as wrong as a failed one for a script
        if (m.kind == ShownMessage::Kind::Error || m.kind == ShownMessage::Kind::Warning)
            m_databaseError = true;
    };
    Messages::setHandler(m_messageHandler);
    // the run does what its options ask: a question ("the period has 252 months, build it?") is answered "Sim";
    // no file dialog opens without a screen, so a save it would lead to is cancelled
    Messages::setQuestionAnswer(true);
    FileChooser::setChooser([](const QString&, const QString&) { return QString(); });
    const auto restoreChooser = qScopeGuard([] { FileChooser::setChooser(nullptr); });
    // Called when a dialog is shown, in place of a user: the commands that follow run inside it.
    // runCommands() takes the dialog off the stack before it returns, so current() on the last
    // line is the window that opened it.
    ModalHost::setDriver([this](QDialog* dialog) {
        m_stack.append(dialog);
        activate(dialog);
        runCommands();
        activate(current());
    });

    // the configuration comes first, wherever --config stands
    QString explicitConfig;
    // The loop does not stop at the first match, so the last --config wins when several are given.
    for (const Command& c : m_commands)
        if (c.option == u"--config")
            explicitConfig = c.value;
    const ConfigSearch search = findConfiguration(explicitConfig, defaultConfigPath());
    if (search.found.isEmpty()) {
        Messages::show(configurationNotFoundMessage(search.lookedAt));
        return kIdentification;
    }
    Generic::setConfigFilePath(search.found);
    // as the window program warns: a scheduled job's log is where someone reads it
    if (const QString warning = readablePasswordWarning(search.found); !warning.isEmpty())
        QTextStream(stderr) << warning << Qt::endl;
    // an output that can never be written (a folder, a FIFO, a device) is refused before the long work
    QStringList outputs;
    // Gathered for one check before the connection is made: a bad path in the last option is
    // refused before the first command runs. "-" is skipped because it means standard output.
    for (const Command& c : m_commands)
        if (c.option == u"--out" || c.option == u"--snapshot" || c.option == u"--trace-sql")
            outputs << c.value;
    if (m_panel)
        outputs << m_panel->out;
    for (const QString& output : std::as_const(outputs))
        if (output != u"-")
            if (const QString refused = WholeFile::refusal(output); !refused.isEmpty()) {
                QTextStream(stderr) << WholeFile::failure(output, refused) << Qt::endl;
                return kNotWritten;
            }
    if (const QString trace = SqlTrace::failure(); !trace.isEmpty()) {
        QTextStream(stderr) << trace << Qt::endl; // GI_TRACE_SQL names a file that cannot be written
        return kNotWritten;
    }
    // without a screen nobody answers a password dialog: a password the keyring cannot give comes from GI_DB_PASSWORD
    TPrincipal::passwordPrompt() = [](const Keyring::Request& request) -> std::optional<Keyring::Answer> {
        QTextStream(stderr) << request.text << " Informe a senha do banco de dados em GI_DB_PASSWORD." << Qt::endl;
        return std::nullopt;
    };
    m_principal = std::make_unique<TPrincipal>();
    // An error while starting is shown by the guard and does not leave this function, so the
    // outcome is read from the state of the window just below.
    runGuarded([this] { m_principal->FormCreate(); });
    endOnTermination(); // the database client may have taken the signals while connecting
    if (m_principal->terminateRequested() || !m_principal->db().isConnected()) {
        QTextStream(stderr) << "Falha na inicialização: sem conexão com o banco de dados." << Qt::endl;
        // no window to show, but the messages, with the driver's words as their detail, are still read by scripts
        QTextStream(stdout)
            << QJsonDocument(QJsonObject{{QStringLiteral("messages"), m_messages}}).toJson(QJsonDocument::Indented);
        Messages::setHandler(nullptr);
        return kIdentification;
    }
    // Messages shown while starting do not count for exit code 4, since the connection stands by
    // now. They stay in m_messages and still appear in the JSON.
    m_databaseError = false;
    m_principal->show();
    activate(m_principal.get());
    // The main window must be on the stack before runCommands(), which begins with current(); it
    // stays there to the end, so the stack is not empty from here on.
    m_stack.append(m_principal.get());
    runCommands();
    // The panel comes after the last command, when the user is identified and the company chosen,
    // and is left out if a command failed.
    if (m_panel && !m_stop)
        writePanel();
    // Without an output option the run prints JSON by default. By now the dialogs have left the
    // stack, so this is the main window; a dialog in which the commands ran out has been printed
    // by runCommands(). After bad arguments or a failed identification nothing is printed.
    if (!m_wrote && m_exit != kBadArguments && m_exit != kIdentification)
        QTextStream(stdout) << json(current());
    ModalHost::setDriver(nullptr);
    Messages::setHandler(nullptr);
    // Only success and the red tile give way: a run that showed a database error and then met an
    // unknown control still ends with 2.
    if ((m_exit == kOk || m_exit == kRedTile) && m_databaseError)
        m_exit = kDatabaseError; // figures that could not all be read say nothing about red or green
    // Checked last and without a condition on m_exit, so an incomplete trace overrides whatever
    // code was set before.
    if (const QString trace = SqlTrace::failure(); !trace.isEmpty()) {
        QTextStream(stderr) << trace << Qt::endl; // a write that failed during the run, as on a full disk
        m_exit = kNotWritten;
    }
    return m_exit;
}

// Runs commands on the current window until it closes, a command fails, or the commands run out; a window opened
// by a command runs the following commands itself (from the modal driver) until it closes.
void Automation::runCommands() {
    // Held in a local because the commands executed below may push other windows on the stack and
    // take them off again; this call stays with its own window.
    QWidget* window = current();
    const auto closed = [window] { return window != nullptr && !window->isVisible(); };
    while (!m_stop && m_next < m_commands.size() && !closed()) {
        // The position moves on before the command runs, since the command may open a window whose
        // own runCommands() continues from m_next. For --window A, --click b, --close, --company
        // 001 the outer loop takes the first, the nested one the next two, and the outer one
        // resumes at --company.
        const Command command = m_commands.at(m_next++);
        execute(command);
    }
    // The main window is neither closed nor taken off the stack here; run() still needs it for the
    // panel and the default output.
    if (window != m_principal.get()) {
        if (!m_wrote && !m_stop && m_next >= m_commands.size() && !closed()) {
            // the commands ran out inside this window: it is what the run shows
            QTextStream(stdout) << json(window);
            m_wrote = true;
        }
        // A dialog still open when its commands end is rejected, so that it does not stay open
        // behind its opener. The cast holds because every window on the stack except the main one
        // was put there by the dialog driver, which receives a QDialog.
        if (!closed())
            static_cast<QDialog*>(window)->reject();
        m_stack.removeLast();
    }
}

// The parsers have already refused unknown options, so there is no final else: an option let
// through without a branch here would be passed over in silence.
void Automation::execute(const Command& c) {
    // Both are read from the whole list elsewhere, --config by run() and --password-stdin by
    // identify(), so their place in the order does not matter.
    if (c.option == u"--config" || c.option == u"--password-stdin")
        return;
    if (c.option == u"--trace-sql") {
        // Tracing by this option starts at its place in the list, after the connection has been
        // made; statements executed earlier are not in a file named here.
        if (!SqlTrace::setFile(c.value))
            fail(kNotWritten, SqlTrace::failure());
    } else if (c.option == u"--user")
        identify(c.value);
    else if (c.option == u"--window")
        openWindow(c.value);
    else if (c.option == u"--company")
        chooseCompany(c.value);
    else if (c.option == u"--set")
        setControl(c.value);
    else if (c.option == u"--click")
        click(c.value);
    else if (c.option == u"--point")
        point(c.value);
    else if (c.option == u"--close") {
        // close() hides a dialog, which the loop in runCommands() notices, and the next command
        // then goes to the window that opened it. The main window has no opener to go back to.
        if (current() == m_principal.get())
            fail(kBadArguments, QStringLiteral("Não há janela aberta para fechar"));
        else
            current()->close();
    } else if (c.option == u"--out")
        write(c.value);
    else if (c.option == u"--snapshot")
        snapshot(c.value);
}

// Fills in the main window's own fields and calls its own steps, in the order a user would cause
// them: the user code and the leaving of that field, then the password and the button. Both texts
// are put in upper case first.
void Automation::identify(const QString& user) {
    QString password = qEnvironmentVariable("GI_PASSWORD");
    for (const Command& c : m_commands)
        if (c.option == u"--password-stdin")
            m_passwordFromStdin = true;
    // The whole list has been searched, so --password-stdin may stand after --user. The line read
    // replaces GI_PASSWORD, even when it is empty.
    if (m_passwordFromStdin) {
        QTextStream in(stdin);
        password = in.readLine();
    }
    auto* usu = m_principal->findChild<QLineEdit*>(QStringLiteral("usu"));
    auto* sen = m_principal->findChild<QLineEdit*>(QStringLiteral("sen"));
    usu->setText(user.toUpper());
    runGuarded([this] { m_principal->usuExit(); });
    sen->setText(password.toUpper());
    runGuarded([this] { m_principal->SeguirClick(); });
    // The steps above return no result; success is read from the first menu button being enabled.
    m_identified = m_principal->findChild<QToolButton*>(QStringLiteral("menu1"))->isEnabled();
    if (!m_identified) {
        // Set directly instead of through fail(), so no further line is printed and the code
        // replaces one recorded earlier.
        m_exit = kIdentification;
        m_stop = true;
    }
}

void Automation::openWindow(const QString& className) {
    if (!m_identified) {
        fail(kIdentification, QStringLiteral("Identifique o usuário com --user antes de abrir uma janela"));
        return;
    }
    if (!WindowRegistry::contains(className)) {
        fail(kBadArguments, QStringLiteral("Janela desconhecida: %1").arg(className));
        return;
    }
    // Owned here although the main window is its parent, so it is destroyed when this function
    // ends and does not pile up until the main window goes.
    std::unique_ptr<QDialog> window(WindowRegistry::create(className, m_principal.get()));
    // Returns only when the commands meant for this window have run, because the dialog driver
    // executes them inside this call.
    runGuarded([&] { ModalHost::showModal(window.get()); });
}

void Automation::chooseCompany(const QString& code) {
    auto* list = control<QComboBox>(QStringLiteral("todas_as_empresas"));
    if (!list)
        return;
    for (int i = 0; i < list->count(); ++i) {
        // Compares the first three characters of each entry with the code as given: "001" finds an
        // entry beginning with 001, while "1" finds none.
        if (list->itemText(i).left(3) == code) {
            list->setCurrentIndex(i);
            // setCurrentIndex() does not send activated, which the toolkit keeps for a choice made
            // by the user; a handler connected to it would not run without this line.
            emit list->activated(i);
            return;
        }
    }
    fail(kBadArguments, QStringLiteral("Empresa %1 não está na lista").arg(code));
}

void Automation::setControl(const QString& assignment) {
    // Splits at the first equals sign, so the text may hold more of them: "a=b=c" gives the name a
    // and the text "b=c". An absent sign (-1) and an empty name (0) are both refused.
    const qsizetype eq = assignment.indexOf(u'=');
    if (eq <= 0) {
        fail(kBadArguments, QStringLiteral("--set espera NOME=TEXTO: %1").arg(assignment));
        return;
    }
    const QString name = assignment.left(eq), value = assignment.mid(eq + 1);
    QWidget* widget = control<QWidget>(name);
    if (!widget)
        return;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // "#2" takes the third entry, as positions count from 0. findText() gives -1 when no entry
        // matches, and the range test below refuses that together with a position beyond the list.
        const int index = value.startsWith(u'#') ? value.mid(1).toInt() : combo->findText(value);
        if (index < 0 || index >= combo->count()) {
            fail(kBadArguments, QStringLiteral("\"%1\" não é uma opção de %2").arg(value, name));
            return;
        }
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable()) {
        // Only the text "1" asks for the checked state; any other text asks for unchecked. The
        // click comes only when the state differs, since a click on a box already as wanted would
        // turn it over.
        const bool wanted = value == u"1";
        if (button->isChecked() != wanted)
            button->click();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // as a user would: into the field, over what it holds, the text key by key (the field's key filter, mask
        // and length limit apply as on a screen), and Tab out of it (the field's leaving step, then the window's)
        auto* field = qobject_cast<TEntryField*>(edit);
        // Counts taken before typing. Comparing them afterwards tells a refusal of this value from
        // those of earlier commands.
        const int refusedBefore = field ? field->refusedKeys() : 0;
        const int rejectionsBefore = FieldExit::rejections();
        const qsizetype messagesBefore = m_messages.size();
        int beeps = 0;
        // A refusal may be no more than a beep, which the usual handler drops, so beeps are
        // counted here while other messages still reach the usual handler.
        Messages::setHandler([&](const ShownMessage& m) {
            if (m.kind == ShownMessage::Kind::Beep)
                ++beeps;
            else
                m_messageHandler(m);
        });
        // The temporary handler refers to the local count of beeps, so it must be gone before this
        // branch ends, by whichever way it is left.
        const auto restore = qScopeGuard([this] {
            Messages::setHandler(m_messageHandler);
            Messages::setQuestionAnswer(true);
        });
        edit->setFocus(Qt::TabFocusReason);
        // With the old text selected, the first key typed replaces it. An empty value types no
        // key, so the selection is deleted explicitly.
        edit->selectAll();
        if (value.isEmpty())
            edit->del();
        typeKeys(edit, value);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // sendEvent() delivers the key before it returns, so the leaving step has run and its
        // refusal can be seen on the next lines.
        QApplication::sendEvent(edit, &tab);
        // a key the field dropped, or a value it refused on leaving (it beeps, or its message took the focus back),
        // is not what the script asked for: nothing after it runs, so nothing is saved with the value the field kept
        if (beeps > 0 || (field && field->refusedKeys() != refusedBefore) ||
            FieldExit::rejections() != rejectionsBefore) {
            // The reason joins the messages shown while typing and leaving. A field that only
            // beeped gives none, and the brackets are then left out.
            const QString why = messagesSince(messagesBefore);
            fail(kDatabaseError, QStringLiteral("Valor recusado por %1: %2").arg(name, value) +
                                     (why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why)));
        }
    } else {
        fail(kBadArguments, QStringLiteral("O controle %1 não recebe texto").arg(name));
    }
}

void Automation::click(const QString& name) {
    auto* button = control<QAbstractButton>(name);
    if (!button)
        return;
    // what the fields hold before the click: a window that refuses them may show other values afterwards (the
    // goals editor shows the goal another user saved meanwhile)
    QHash<QWidget*, QString> typed;
    for (auto* field : current()->findChildren<TEntryField*>())
        typed.insert(field, field->Text());
    const int rejectionsBefore = FieldExit::rejections();
    const qsizetype messagesBefore = m_messages.size();
    // the press takes the focus, so the field being left runs its leaving step first; a refusal voids the click
    button->setFocus(Qt::MouseFocusReason);
    // A dialog opened by the button through ModalHost runs the following commands before click()
    // returns, so everything below may happen after several more commands.
    if (!FieldExit::blocksClick())
        button->click();
    // a value the window refused on the click (a goal out of range, changed by another user): it was not saved
    if (FieldExit::rejections() != rejectionsBefore) {
        // When no rejected field is known, the button's own name is reported. The value comes from
        // the texts noted before the click and is empty for a control that is not a TEntryField.
        QWidget* refused = FieldExit::lastRejected();
        const QString why = messagesSince(messagesBefore);
        const QString field = refused ? refused->objectName() : name;
        fail(kDatabaseError, QStringLiteral("Valor recusado por %1: %2").arg(field, typed.value(refused).trimmed()) +
                                 (why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why)));
    }
}

// Accepts two forms, tried in this order: a series name with a position, then the label of a
// point. The second is tried only when the text before the last colon names no series.
void Automation::point(const QString& target) {
    auto* window = qobject_cast<TChartWindow*>(current());
    if (!window) {
        fail(kBadArguments, QStringLiteral("--point precisa de uma janela de gráfico"));
        return;
    }
    Chart& chart = window->chartView()->chart();
    int seriesIndex = -1, valueIndex = -1;
    // The last colon separates the two, so a series name may contain colons itself: "A:B:3" means
    // point 3 of series "A:B".
    const qsizetype colon = target.lastIndexOf(u':');
    for (int i = 0; i < chart.seriesCount() && colon > 0; ++i)
        if (chart.series(i).name() == target.left(colon))
            seriesIndex = i;
    if (seriesIndex >= 0) {
        bool ok = false;
        valueIndex = target.mid(colon + 1).toInt(&ok);
        // A position that is not a number or lies outside the series becomes -1 and is reported
        // below as a point not found; with a known series name the label search is not tried.
        if (!ok || valueIndex < 0 || valueIndex >= chart.series(seriesIndex).Count())
            valueIndex = -1;
    } else {
        // Takes the first point with this label in the first active series that has one. The break
        // leaves only the inner loop; the outer one ends because seriesIndex is then no longer
        // negative.
        for (int i = 0; i < chart.seriesCount() && seriesIndex < 0; ++i) {
            const Series& s = chart.series(i);
            for (int p = 0; s.Active() && p < s.Count(); ++p)
                if (s.XLabel(p) == target) {
                    seriesIndex = i;
                    valueIndex = p;
                    break;
                }
        }
    }
    if (seriesIndex < 0 || valueIndex < 0) {
        fail(kBadArguments, QStringLiteral("Ponto não encontrado: %1").arg(target));
        return;
    }
    chart.clickSeries(seriesIndex, valueIndex, Qt::LeftButton, Qt::NoModifier, 0, 0);
}

// The texts of the messages shown since there were `count`, one after the other.
QString Automation::messagesSince(qsizetype count) const {
    QStringList texts;
    for (qsizetype i = count; i < m_messages.size(); ++i)
        texts << m_messages.at(i).toObject().value(u"text").toString();
    return texts.join(QStringLiteral("; "));
}

QByteArray Automation::json(QWidget* window) const {
    // Each output carries every message since the start of the run, not just those shown since the
    // output before it.
    QJsonObject out = WindowSnapshot::toJson(window);
    out.insert(QStringLiteral("messages"), m_messages);
    return QJsonDocument(out).toJson(QJsonDocument::Indented);
}

// The suffix, in any case of letters, chooses the writer. An unknown one is a bad argument (2),
// while a writer that fails gives 6 with its own error text.
void Automation::write(const QString& path) {
    m_wrote = true;
    if (path == u"-") {
        QTextStream(stdout) << json(current());
        return;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool ok = false;
    QString error;
    if (suffix == u"json" || suffix == u"csv") {
        ok = WholeFile::write(path, suffix == u"json" ? json(current()) : WindowSnapshot::toCsv(current()).toUtf8(),
                              &error);
    } else if (suffix == u"png" || suffix == u"pdf" || suffix == u"svg") {
        ok = WindowSnapshot::writeChart(current(), path, &error);
    } else if (suffix == u"xlsx") {
        ok = WindowSnapshot::writeSpreadsheet(current(), path, &error);
    } else {
        fail(kBadArguments, QStringLiteral("Formato de saída desconhecido: %1").arg(path));
        return;
    }
    if (!ok)
        fail(kNotWritten, error);
}

// Checks the cheap conditions first (user, format, month) and only then builds the figures.
// Figures and file are made under one guard, so an error in either is shown as a message and ends
// the work here.
void Automation::writePanel() {
    m_wrote = true;
    if (!m_identified) {
        fail(kIdentification, QStringLiteral("Identifique o usuário com --user antes de montar o painel"));
        return;
    }
    const QString suffix = QFileInfo(m_panel->out).suffix().toLower();
    // A report sent to "-" does not count as standard output; it falls to the format check below,
    // where "-" has no suffix and is refused.
    const bool toStdout = m_panel->out == u"-" && !m_panel->report;
    const QStringList formats = m_panel->report ? QStringList{QStringLiteral("pdf")}
                                                : QStringList{QStringLiteral("json"), QStringLiteral("csv"),
                                                              QStringLiteral("png"), QStringLiteral("pdf")};
    if (!toStdout && !formats.contains(suffix)) {
        fail(kBadArguments, QStringLiteral("Formato de saída desconhecido: %1").arg(m_panel->out));
        return;
    }
    // a month the database has no figures for would give a panel of zeros that looks whole
    QString refused;
    // A false result means the guard has already shown the error, so there is nothing to add here:
    // the message itself leads to exit code 4.
    if (!runGuarded(
            [&] { refused = GoalsPanel::monthRefusal(m_panel->month, GoalsPanel::dataSpan(m_principal->db())); }))
        return;
    if (!refused.isEmpty()) {
        fail(kBadArguments, refused);
        return;
    }
    const QString company = Generic::companyCode.value();
    GoalsPanel::Panel panel;
    bool ok = true;
    QString error;
    // a server that fails shows its message (exit code 4) and nothing is written
    const bool built = runGuarded([&] {
        // The report brings its own panel, needed below for the summary and the red test.
        // Otherwise the else-if builds the panel before it tests toStdout, so the branches after
        // it find it ready.
        if (m_panel->report) {
            const MonthReport::Report report = MonthReport::build(m_principal.get(), company, m_panel->month);
            panel = report.panel;
            ok = MonthReport::writePdf(report, m_panel->out, m_principal.get(), &error);
        } else if (panel = GoalsPanel::build(m_principal.get(), company, m_panel->month); toStdout) {
            QTextStream(stdout) << GoalsPanel::toJson(panel);
        } else if (suffix == u"json" || suffix == u"csv") {
            ok = WholeFile::write(m_panel->out,
                                  suffix == u"json" ? GoalsPanel::toJson(panel) : GoalsPanel::toCsv(panel).toUtf8(),
                                  &error);
        } else {
            // PNG and PDF are drawn by the panel's window, which lives just long enough to be
            // filled and to write the file.
            TPainelMetas window(m_principal.get());
            window.showPanel(panel);
            ok = window.writeImage(m_panel->out, &error);
        }
    });
    if (!built)
        return;
    if (!ok)
        fail(kNotWritten, error);
    // The summary goes to the error stream, so that standard output holds nothing but the JSON
    // when "-" was asked for.
    QTextStream(stderr) << panel.summary() << Qt::endl;
    // Red is reported only over success, so a file that could not be written keeps its code 6;
    // run() may still replace the 5 with 4.
    if (m_exit == kOk && m_panel->failOnRed && panel.anyRed())
        m_exit = kRedTile;
}

// The whole window as drawn on screen, as a PNG picture.
void Automation::snapshot(const QString& path) {
    m_wrote = true;
    if (QFileInfo(path).suffix().toLower() != u"png") {
        fail(kBadArguments, QStringLiteral("--snapshot grava PNG: %1").arg(path));
        return;
    }
    const QPixmap picture = current()->grab();
    // The picture is saved into a device, which has no file name to tell the format by, so "PNG"
    // is stated.
    if (QString error; !WholeFile::write(
            path, [&picture](QIODevice& device) { return picture.save(&device, "PNG"); }, &error))
        fail(kNotWritten, error);
}

// These take the argument that follows them as their value. An option added here also needs a
// branch in execute().
const QStringList kValueOptions = {"--config", "--user",  "--window", "--company",  "--set",
                                   "--click",  "--point", "--out",    "--snapshot", "--trace-sql"};
// These stand alone and are stored with an empty value.
const QStringList kFlagOptions = {"--close", "--password-stdin"};

} // namespace

namespace {

// The windows --window opens: every class of the window registry, with its place in the menu when it has one.
QString windowList() {
    // Filled by walking the menu positions; those without a window give an empty name and are
    // skipped. A class found at two positions keeps the later one, because insert() replaces.
    QHash<QString, QString> menuPlaces;
    for (int area = 1; area <= TPrincipal::kIndicatorAreas; ++area)
        for (int entry = 1; entry <= MenuLayout::kEntryCount; ++entry)
            if (const QString name = TPrincipal::windowClassFor(area, entry); !name.isEmpty())
                menuPlaces.insert(name, TPrincipal::areaCaption(area) + QStringLiteral(": ") +
                                            TPrincipal::menuCaption(area, entry));
    QString text = QStringLiteral("Janelas que --window abre (as do menu com a área e o item):\n");
    // Lists what has been registered so far: the windows must be registered before the help is
    // asked for, as runApplication() does.
    for (const QString& name : WindowRegistry::classNames()) {
        const QString place = menuPlaces.value(name);
        // Names are padded to 24 characters to line up the menu places; a longer name is kept
        // whole and just pushes its place to the right.
        text +=
            QStringLiteral("  ") + (place.isEmpty() ? name : name.leftJustified(24) + u' ' + place).trimmed() + u'\n';
    }
    return text;
}

} // namespace

// The two configuration folders are put into the fixed text before the window list is joined on,
// so a percent sign in a caption is not taken for a placeholder. Besides --help, this text follows
// the error line for a refused option.
QString automationHelp() {
    return QStringLiteral(
               "Uso: gestao-indicadores export [opções]\n"
               "Abre as janelas do programa sem tela, na ordem das opções, e grava o que a janela atual mostra.\n\n"
               "  --config ARQUIVO     arquivo de configuração (padrão: o .INI ao lado do executável, depois\n"
               "                       %1 e %2)\n"
               "  --user CÓDIGO        identifica o usuário; a senha vem de GI_PASSWORD ou, com\n"
               "  --password-stdin     da primeira linha da entrada padrão (nunca da linha de comando)\n"
               "  --window CLASSE      abre a janela da classe, como o menu (ex.: TOpe_g2_PassTransp; lista abaixo)\n"
               "  --company CÓDIGO     escolhe a empresa na lista de empresas da janela atual\n"
               "  --set NOME=TEXTO     dá o valor ao controle NOME e sai do campo (combos: texto ou #N;\n"
               "                       caixas de marcação e botões de opção: 1 ou 0)\n"
               "  --click NOME         clica o botão NOME (ex.: montar, tipo3, legenda, v3d, BitBtn1)\n"
               "  --point SÉRIE:N      clica o ponto N (a partir de 0) da série (ex.: Series2:3)\n"
               "  --point RÓTULO       clica o ponto com esse rótulo na série ativa (ex.: 03/2024)\n"
               "  --close              fecha a janela atual e volta à que a abriu\n"
               "  --out ARQUIVO        grava a janela atual: .json, .csv, .xlsx, e para gráficos .png, .pdf, .svg;\n"
               "                       \"-\" grava JSON na saída padrão (o padrão quando não há --out)\n"
               "  --snapshot ARQUIVO   grava a janela atual inteira, como aparece na tela, em PNG\n"
               "  --trace-sql ARQUIVO  acrescenta ao arquivo cada comando SQL, com duração e linhas lidas\n\n"
               "Códigos de saída: 0 sucesso; 2 argumentos inválidos; 3 falha de identificação ou conexão;\n"
               "4 um erro de banco de dados foi mostrado, ou um gráfico foi montado sem uma parte que não pôde ser\n"
               "lida (a saída é gravada mesmo assim), ou um campo recusou o valor de --set (nada depois dele é "
               "feito).\n"
               "Toda pergunta é respondida com \"Sim\" (um período de mais de 120 meses é montado).\n"
               "GI_RANDOM_SEED=N torna reproduzíveis as cores aleatórias da pizza.\n\n"
               "Exemplo (banco de demonstração):\n"
               "  GI_PASSWORD=1234 gestao-indicadores export --user DEMO --window TOpe_g2_PassTransp \\\n"
               "    --company 001 --set d1=01/2024 --set d2=12/2024 --click montar --out passageiros.png\n\n")
               .arg(configFolderHints().at(0), configFolderHints().at(1)) +
           windowList();
}

QString panelHelp(bool report) {
    // The text is chosen at run time between two plain literals, which QStringLiteral cannot take;
    // fromUtf8 keeps their accented letters.
    return QString::fromUtf8(report
                                 ? "Uso: gestao-indicadores relatorio --user CÓDIGO --company CÓDIGO [--month MM/AAAA] "
                                   "--out ARQUIVO.pdf\n"
                                   "Grava o Relatório do mês em PDF: capa, o Painel de Metas e, por indicador, o\n"
                                   "gráfico dos doze meses e o dos dias do mês de referência.\n\n"
                                 : "Uso: gestao-indicadores painel --user CÓDIGO --company CÓDIGO [--month MM/AAAA] "
                                   "--out ARQUIVO\n"
                                   "Monta o Painel de Metas sem tela: cada indicador mensal do menu contra a sua "
                                   "meta no mês de\nreferência, com os doze meses que terminam nele, e grava o "
                                   "painel.\n\n") +
           QStringLiteral(
               "  --config ARQUIVO     arquivo de configuração (como em export)\n"
               "  --user CÓDIGO        identifica o usuário; a senha vem de GI_PASSWORD ou, com\n"
               "  --password-stdin     da primeira linha da entrada padrão (nunca da linha de comando)\n"
               "  --company CÓDIGO     a empresa\n"
               "  --month MM/AAAA      o mês de referência (padrão: o último mês fechado), de 1900 a 2100\n"
               "                       e num ano em que o banco tem guias ou receitas\n"
               "  --out ARQUIVO        painel: .json, .csv, .png ou .pdf (\"-\": JSON na saída padrão);\n"
               "                       relatório: .pdf\n"
               "  --fail-on-red        termina com o código 5 quando algum indicador está no vermelho\n"
               "  --trace-sql ARQUIVO  acrescenta ao arquivo cada comando SQL, com duração e linhas lidas\n\n"
               "Códigos de saída: 0 sucesso; 2 argumentos inválidos; 3 falha de identificação ou conexão;\n"
               "4 um erro de banco de dados foi mostrado; 5 com --fail-on-red, algum indicador no vermelho.\n");
}

// Turns "--out=a.png" into "--out" and "a.png", so the parsers handle one form only. Just the
// first equals sign splits: "--set=d1=01/2024" gives "--set" and "d1=01/2024". An argument without
// leading dashes, such as "d1=01/2024", stays whole, and so does "--=x", which has no name before
// the sign.
QStringList splitOptionValues(const QStringList& arguments) {
    QStringList out;
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf(u'=');
        if (argument.startsWith(u"--") && equals > 2)
            out << argument.left(equals) << argument.mid(equals + 1);
        else
            out << argument;
    }
    return out;
}

// Translates the panel and report options into the same commands the export uses, plus a
// PanelRequest for the final step. Returns 2 before any window is created when an option is
// unknown, lacks its value or gives an invalid month.
int runPanelCommand(const QStringList& given, bool report) {
    const QStringList arguments = splitOptionValues(given);
    QList<Command> commands;
    PanelRequest request{GoalsPanel::lastClosedMonth(QDate::currentDate()), {}, false, report};
    QString company;
    // These become commands unchanged; the company, the output and the month are held apart,
    // because they are needed later than their place on the command line.
    const QStringList passed = {"--config", "--user", "--trace-sql"};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (option == u"--help" || option == u"-h") {
            QTextStream(stdout) << panelHelp(report);
            return kOk;
        }
        if (option == u"--password-stdin") {
            commands.append({option, {}});
        } else if (option == u"--fail-on-red") {
            request.failOnRed = true;
        } else if (passed.contains(option) && hasValue) {
            commands.append({option, arguments.at(++i)});
        } else if (option == u"--company" && hasValue) {
            company = arguments.at(++i);
        } else if (option == u"--out" && hasValue) {
            request.out = arguments.at(++i);
        } else if (option == u"--month" && hasValue) {
            // A day is put in front to make a full date: "03/2024" is read as 01/03/2024, while
            // "13/2024" gives an invalid date and is refused.
            request.month = QDate::fromString(QStringLiteral("01/") + arguments.at(++i), QStringLiteral("dd/MM/yyyy"));
            if (!request.month.isValid()) {
                QTextStream(stderr) << "Mês inválido: " << arguments.at(i) << " (use MM/AAAA)" << Qt::endl;
                return kBadArguments;
            }
        } else {
            QTextStream(stderr) << "Opção inválida: " << option << "\n\n" << panelHelp(report);
            return kBadArguments;
        }
    }
    if (company.isEmpty() || request.out.isEmpty()) {
        QTextStream(stderr) << "Informe --company e --out\n\n" << panelHelp(report);
        return kBadArguments;
    }
    // the company is chosen in the main window once the user is identified, whatever the order given
    commands.append({QStringLiteral("--company"), company});
    return Automation(std::move(commands), request).run();
}

// Drops the toolkit's debug, information and warning lines, which would mix with the messages on
// the error stream; critical and fatal ones still come through. runApplication() calls it before
// the application object is created, so notices from its start are covered too.
void quietToolkitNotices() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            QTextStream(stderr) << message << Qt::endl;
    });
}

// The order of the options is kept, as it is the order of execution. The whole line is checked
// before the run starts, so a mistake in the last option leaves nothing half done; --help answers
// as soon as it is reached.
int runAutomation(const QStringList& given) {
    const QStringList arguments = splitOptionValues(given);
    QList<Command> commands;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        if (option == u"--help" || option == u"-h") {
            QTextStream(stdout) << automationHelp();
            return kOk;
        }
        if (kFlagOptions.contains(option)) {
            commands.append({option, {}});
        } else if (kValueOptions.contains(option) && i + 1 < arguments.size()) {
            // Takes the next argument whatever it looks like, even one with leading dashes. An
            // option at the end of the line without its value falls to the branch below and is
            // refused.
            commands.append({option, arguments.at(++i)});
        } else {
            QTextStream(stderr) << "Opção inválida: " << option << "\n\n" << automationHelp();
            return kBadArguments;
        }
    }
    return Automation(std::move(commands)).run();
}
