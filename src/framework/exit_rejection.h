#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// Remembers the field whose leaving step refused the value and took the focus back. A button pressed while leaving
// that field must not act: the press moved the focus, the field refused it, and the click is void.
class ExitRejection {
public:
    void clear() { m_field = nullptr; }
    void reject(QWidget* field) {
        m_field = field;
        field->setFocus();
    }
    bool blocksClick() const { return m_field && QApplication::focusWidget() == m_field; }

private:
    QPointer<QWidget> m_field;
};
