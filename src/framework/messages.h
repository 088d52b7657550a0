#pragma once

#include <QString>

#include <functional>

// Every message box of the program goes through here. In the program they are real dialogs; tests and the
// automation command install a handler that records and answers them.
struct ShownMessage {
    enum class Kind { Plain, System, Error, Beep, Question, Warning };
    Kind kind = Kind::Plain;
    QString caption;
    QString text;
    // the driver's or server's own words behind the text, shown as the box's details
    QString detail;
};

namespace Messages {

// Plain message box with an OK button.
void show(const QString& text);
// System message box with its own caption and an error icon.
void systemError(const QString& text, const QString& caption, const QString& detail = {});
// The standard error box that reports an error escaping a handler.
void error(const QString& text);
// A warning that something went wrong but the work went on.
void warning(const QString& text);
// The information sound.
void beep();
// A question with "Sim" and "Não"; true for "Sim". Where a handler answers the boxes, the answer is the one set
// with setQuestionAnswer ("Não" unless set).
bool question(const QString& text);
// The caption of the program's message boxes and of its other small dialogs: "Gestão por Indicadores".
QString appCaption();

using Handler = std::function<void(const ShownMessage&)>;
// Replaces the dialogs (nullptr restores them); questions are answered "Não" again.
void setHandler(Handler handler);
// The answer given to the questions while a handler is installed.
void setQuestionAnswer(bool yes);

} // namespace Messages
