#include "messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Messages {
namespace {

Handler& handler() {
    static Handler h;
    return h;
}

bool& questionAnswer() {
    static bool yes = false;
    return yes;
}

QString appCaption() {
    return QStringLiteral("Gestão por Indicadores");
}

void present(const ShownMessage& message) {
    if (handler()) {
        handler()(message);
        return;
    }
    switch (message.kind) {
    case ShownMessage::Kind::Plain:
        QMessageBox::information(QApplication::activeWindow(), message.caption, message.text);
        break;
    case ShownMessage::Kind::System:
    case ShownMessage::Kind::Error:
        QMessageBox::critical(QApplication::activeWindow(), message.caption, message.text);
        break;
    case ShownMessage::Kind::Beep:
        QApplication::beep();
        break;
    case ShownMessage::Kind::Question:
        break; // asked by question(), which needs the answer
    }
}

} // namespace

void show(const QString& text) {
    present({ShownMessage::Kind::Plain, appCaption(), text});
}

void systemError(const QString& text, const QString& caption) {
    present({ShownMessage::Kind::System, caption, text});
}

void error(const QString& text) {
    QString shown = text.trimmed();
    if (!shown.isEmpty() && !shown.endsWith(u'.') && !shown.endsWith(u'!') && !shown.endsWith(u'?'))
        shown += u'.';
    present({ShownMessage::Kind::Error, appCaption(), shown});
}

void beep() {
    present({ShownMessage::Kind::Beep, {}, {}});
}

bool question(const QString& text) {
    const ShownMessage message{ShownMessage::Kind::Question, appCaption(), text};
    if (handler()) {
        handler()(message);
        return questionAnswer();
    }
    QMessageBox box(QMessageBox::Question, message.caption, message.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    box.setDefaultButton(box.addButton(QStringLiteral("Não"), QMessageBox::NoRole));
    box.exec();
    return box.clickedButton() == yes;
}

void setHandler(Handler h) {
    handler() = std::move(h);
    questionAnswer() = false;
}

void setQuestionAnswer(bool yes) {
    questionAnswer() = yes;
}

} // namespace Messages
