/*
 * Keeps tolerated failures in a chain of collectors headed by one global pointer, where note()
 * reaches just the innermost.
 */
#include "passed_over.h"

namespace gi {

namespace PassedOver {
namespace {
Collector* g_innermost = nullptr;
} // namespace

Collector::Collector() : m_outer(g_innermost) {
    g_innermost = this;
}

// Collectors must end in reverse order of creation, or the head would point at the wrong one.
Collector::~Collector() {
    g_innermost = m_outer;
}

void note(const QString& what, const QString& error) {
    if (g_innermost == nullptr)
        return;
    const QString line = what + QStringLiteral(": ") + error.trimmed();
    if (!g_innermost->m_notes.contains(line))
        g_innermost->m_notes.append(line);
}

QString Collector::warning() const {
    if (m_notes.isEmpty())
        return {};
    return QStringLiteral("Os valores foram montados sem:\n") + m_notes.join(u'\n');
}

} // namespace PassedOver

} // namespace gi
