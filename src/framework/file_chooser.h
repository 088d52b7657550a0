#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every "save as" question of the program goes through here. In the program it is the system's save dialog; tests
// install a chooser that answers with a path of their own.
namespace FileChooser {

// The path the user chose to save to, empty when cancelled. The dialog opens on `suggestedName` in the folder used
// last (the home folder at first); `filters` are the dialog's file kinds ("Imagem PNG (*.png);;…").
QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filters);

// A file name made of a text shown to the user: in lower case, every run of other characters than letters and digits
// as one "-", at most 80 characters, then the suffix; `fallback` for a text without letters or digits.
QString nameFor(const QString& text, const QString& fallback, const QString& suffix);

using Chooser = std::function<QString(const QString& caption, const QString& suggestedName)>;
// Replaces the dialog (nullptr restores it).
void setChooser(Chooser chooser);

} // namespace FileChooser
