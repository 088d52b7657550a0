/*
 * Sends messages either to an installed handler or to real dialogs. The functions that only report
 * build a ShownMessage and pass it to present(), while question() makes the same choice itself
 * because it has to return an answer. The handler and the prepared answer are process-wide state
 * shared by all callers.
 */
#include "messages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace Messages {
namespace {

// An empty function counts as false, and that is how the callers know to show real dialogs.
Handler& handler() {
    static Handler h;
    return h;
}

bool& questionAnswer() {
    static bool yes = false;
    return yes;
}

// A box wide enough for its caption: a short text would otherwise make the window manager cut the program's name.
void fitCaption(QMessageBox& box) {
    // The name is the one Qt gives the text label inside its message box; if it is not found, the
    // box keeps its natural width. A caption 200 pixels wide gives a minimum of 340, and one of
    // 500 is held at 600.
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setMinimumWidth(std::min(box.fontMetrics().horizontalAdvance(box.windowTitle()) + 140, 600));
}

void present(const ShownMessage& message) {
    // The handler replaces the sound as well as the boxes, so nothing blocks while one is
    // installed.
    if (handler()) {
        handler()(message);
        return;
    }
    const auto box = [&message](QMessageBox::Icon icon) {
        QMessageBox box(icon, message.caption, message.text, QMessageBox::Ok, QApplication::activeWindow());
        box.setDetailedText(message.detail);
        fitCaption(box);
        box.exec();
    };
    switch (message.kind) {
    case ShownMessage::Kind::Plain:
        box(QMessageBox::Information);
        break;
    case ShownMessage::Kind::System:
    case ShownMessage::Kind::Error:
        box(QMessageBox::Critical);
        break;
    case ShownMessage::Kind::Warning:
        box(QMessageBox::Warning);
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

// Surrounding blanks go and a full stop is added unless the text already ends a sentence: " Falha
// " becomes "Falha.", "Falha!" stays. An empty text stays empty.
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
    const ShownMessage message{ShownMessage::Kind::Question, appCaption(), text, {}};
    if (handler()) {
        handler()(message);
        return questionAnswer();
    }
    QMessageBox box(QMessageBox::Question, message.caption, message.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    // "Não" is the default, so pressing Enter at once does not confirm.
    box.setDefaultButton(box.addButton(QStringLiteral("Não"), QMessageBox::NoRole));
    fitCaption(box);
    box.exec();
    // Closing the box without pressing "Sim" also counts as no.
    return box.clickedButton() == yes;
}

void setHandler(Handler h) {
    handler() = std::move(h);
    // Installing or removing a handler resets the answer, so setQuestionAnswer must be called
    // after setHandler.
    questionAnswer() = false;
}

void setQuestionAnswer(bool yes) {
    questionAnswer() = yes;
}

} // namespace Messages
