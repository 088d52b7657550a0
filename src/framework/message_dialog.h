#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

// The program's message box. Its text wraps and the box grows with it up to the screen (then the text scrolls);
// the box can be resized, its text selected, and Ctrl+C with nothing selected copies the caption, the text and
// the details whole. The driver's or server's own words go in a details part, shown on request.
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    enum class Icon { Information, Warning, Critical, Question };

    MessageDialog(Icon icon, const QString& caption, const QString& text, QWidget* parent = nullptr);

    void setDetail(const QString& detail);
    QPushButton* addButton(const QString& text, QDialogButtonBox::ButtonRole role);
    void setDefaultButton(QPushButton* button);
    // The button that closed the box; null when it was closed otherwise (Esc, the window's close button).
    QAbstractButton* clickedButton() const { return m_clicked; }
    // What Ctrl+C copies when nothing is selected.
    QString wholeText() const;

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The size at which the whole text shows, within the screen's free area.
    void fitToScreen();

    QString m_caption;
    QLabel* m_text = nullptr;
    QScrollArea* m_scroll = nullptr;
    QPushButton* m_showDetail = nullptr;
    QPlainTextEdit* m_detail = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QAbstractButton* m_clicked = nullptr;
    bool m_fitted = false;
};
