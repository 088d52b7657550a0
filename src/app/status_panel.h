#pragma once

#include <QLabel>

// A panel of the main window's status bar that gives way to the others: when the bar is too narrow for its text,
// the text ends in "…" and shows whole in its tip. `text()` stays the whole text.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
    // The text as drawn: whole, or cut to the panel's width and ended with "…".
    QString shownText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
