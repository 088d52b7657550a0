/*
 * Keeps a long chart build responsive from inside its own statements. The connection is handed
 * stillWanted, which counts statements, shows the progress line once the delay has passed and lets
 * Qt process events. While the line is shown, an application-wide event filter swallows input to
 * the chart window and turns Esc or the cancel button into a flag that the next answer reports.
 * The destructor undoes all of this.
 */
#include "build_progress.h"

#include "core/db/connection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

using namespace gi;

namespace {
int g_delayMs = 1000;
} // namespace

void BuildProgress::setDelay(int ms) {
    g_delayMs = ms;
}

BuildProgress::BuildProgress(QWidget* window, Connection* connection, QWidget* line, QLabel* text,
                             QAbstractButton* cancel)
    : m_window(window), m_connection(connection), m_line(line), m_text(text), m_cancel(cancel) {
    m_clock.start();
    if (m_connection)
        m_connection->setWanted([this] { return stillWanted(); });
}

BuildProgress::~BuildProgress() {
    // The callback captures this object, so it is withdrawn before the object goes.
    if (m_connection)
        m_connection->setWanted(nullptr);
    if (m_shown) {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
        m_line->hide();
    }
}

bool BuildProgress::stillWanted() {
    // a statement of a handler run while the events are processed (a legend read when painting) is not the build's
    if (m_processing)
        return true;
    ++m_statements;
    if (m_cancelled || m_clock.elapsed() < g_delayMs)
        return !m_cancelled;
    if (!m_shown) {
        // m_shownAt is not yet valid on this first pass, so the text is painted at once.
        m_shown = true;
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_line->show();
    } else if (m_shownAt.isValid() && m_shownAt.elapsed() < 100) {
        return true; // the line is redrawn and Esc looked for ten times a second
    }
    m_shownAt.start();
    m_text->setText(
        QStringLiteral("Montando o gráfico: %1 consultas feitas. Esc ou \"Cancelar\" interrompe.").arg(m_statements));
    // Handlers run here may query the same connection; the flag stops them from counting or
    // nesting another event loop.
    m_processing = true;
    QCoreApplication::processEvents();
    m_processing = false;
    return !m_cancelled;
}

bool BuildProgress::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != m_window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            m_cancelled = true;
        return true;
    case QEvent::MouseButtonPress:
        // The press is swallowed, so the button never emits clicked and has to be recognised here.
        if (widget == m_cancel)
            m_cancelled = true;
        return true;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::Close:
        // Close events start out accepted; without ignore() the window would still close.
        event->ignore();
        return true;
    default:
        return false;
    }
}
