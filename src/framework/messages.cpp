/*
 * Turns each kind of message into a modal box or a beep, or hands it to an installed handler
 * instead. The one-way functions build a ShownMessage and pass it to present(), which tries the
 * handler first and otherwise picks the icon by kind. question() makes the same handler check but
 * builds its own box, because it must return an answer. The handler and its prepared answer are
 * process-wide state.
 */
#include "messages.h"

#include "framework/message_dialog.h"
#include "framework/modal_host.h"

#include <QApplication>
#include <QPushButton>

namespace Messages {
namespace {

Handler& handler() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static Handler h;
    return h;
}

bool& questionAnswer() {
    static bool yes = false;
    return yes;
}

// Shows the box through the modal host and returns the button that closed it (null for Esc).
QAbstractButton* ask(MessageDialog& box) {
    ModalHost::showModal(&box);
    return box.clickedButton();
}

void present(const ShownMessage& message) {
    if (handler()) {
        handler()(message);
        return;
    }
    const auto box = [&message](MessageDialog::Icon icon) {
        MessageDialog box(icon, message.caption, message.text, QApplication::activeWindow());
        // An empty detail adds no details button to the box.
        box.setDetail(message.detail);
        box.setDefaultButton(box.addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole));
        ask(box);
    };
    switch (message.kind) {
    case ShownMessage::Kind::Plain:
        box(MessageDialog::Icon::Information);
        break;
    case ShownMessage::Kind::System:
    case ShownMessage::Kind::Error:
        box(MessageDialog::Icon::Critical);
        break;
    case ShownMessage::Kind::Warning:
        box(MessageDialog::Icon::Warning);
        break;
    case ShownMessage::Kind::Beep:
        QApplication::beep();
        break;
    case ShownMessage::Kind::Question:
        break; // asked by question(), which needs the answer
    }
}

} // namespace

QString appCaption() {
    return QStringLiteral("Gestão por Indicadores");
}

void show(const QString& text) {
    present({ShownMessage::Kind::Plain, appCaption(), text});
}

void systemError(const QString& text, const QString& caption, const QString& detail) {
    present({ShownMessage::Kind::System, caption, text, detail});
}

void warning(const QString& text) {
    present({ShownMessage::Kind::Warning, appCaption(), text});
}

void error(const QString& text) {
    // Outer blanks go before the ending is checked: " Falha \n" shows as "Falha.", "Sair?" stays
    // as it is, and a blank text stays empty.
    QString shown = text.trimmed();
    if (!shown.isEmpty() && !shown.endsWith(u'.') && !shown.endsWith(u'!') && !shown.endsWith(u'?'))
        shown += u'.';
    present({ShownMessage::Kind::Error, appCaption(), shown});
}

void beep() {
    present({ShownMessage::Kind::Beep, {}, {}});
}

bool question(const QString& text) {
    const ShownMessage message{ShownMessage::Kind::Question, appCaption(), text, {}};
    if (handler()) {
        handler()(message);
        // Read after the handler has run, so the handler itself may set the answer.
        return questionAnswer();
    }
    MessageDialog box(MessageDialog::Icon::Question, message.caption, message.text, QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Sim"), QDialogButtonBox::YesRole);
    box.setDefaultButton(box.addButton(QStringLiteral("Não"), QDialogButtonBox::NoRole));
    // Esc leaves a null button, which counts as no.
    return ask(box) == yes;
}

void setHandler(Handler h) {
    handler() = std::move(h);
    // Each change of handler resets the answer to no, so call setQuestionAnswer() after
    // setHandler().
    questionAnswer() = false;
}

void setQuestionAnswer(bool yes) {
    questionAnswer() = yes;
}

} // namespace Messages
