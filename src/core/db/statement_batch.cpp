#include "statement_batch.h"

#include "connection.h"

namespace gi {

void StatementBatch::record(const QString& sql) {
    if (!m_noted.contains(sql)) {
        m_noted.insert(sql);
        m_statements.append(sql);
    }
}

void StatementBatch::answerWith(QList<std::optional<StatementResult>> results) {
    // the statements after the results (from a failed one on) run live: the build then meets the failure where it
    // always did
    m_stopped = results.size() < m_statements.size();
    for (qsizetype i = 0; i < m_statements.size() && i < results.size(); ++i)
        if (results[i]) // otherwise read differently than the live statement would read it: it runs live
            m_answers.insert(m_statements[i], std::make_shared<const StatementResult>(std::move(*results[i])));
    m_statements.clear();
}

bool BatchScope::begin() {
    if (m_connection == nullptr || m_connection->batch() != nullptr || !m_connection->settings().batchStatements ||
        m_connection->backend() == Backend::Sqlite || !m_connection->isConnected())
        return false;
    m_batch = std::make_unique<StatementBatch>();
    m_connection->setBatch(m_batch.get());
    return true;
}

bool BatchScope::send() {
    if (m_batch->statements().isEmpty())
        return false;
    m_connection->sendBatch(*m_batch);
    return !m_batch->stopped();
}

void BatchScope::end() {
    if (m_batch && m_connection->batch() == m_batch.get())
        m_connection->setBatch(nullptr);
    m_batch.reset();
}

} // namespace gi
