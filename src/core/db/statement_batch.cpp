#include "statement_batch.h"

#include "connection.h"

namespace gi {

void StatementBatch::answerWith(QList<std::optional<StatementResult>> results) {
    m_mode = Mode::Answering;
    m_answers.clear();
    for (qsizetype i = 0; i < m_statements.size(); ++i) {
        // the statements after the results (from a failed one on) run live: the build then meets the failure where
        // it always did
        if (i >= results.size())
            break;
        if (!results[i])
            continue; // a result read differently than the live statement would read it
        m_answers[m_statements[i]].append(std::make_shared<const StatementResult>(std::move(*results[i])));
    }
}

std::shared_ptr<const StatementResult> StatementBatch::take(const QString& sql) {
    const auto it = m_answers.find(sql);
    if (it == m_answers.end() || it->isEmpty())
        return nullptr;
    return it->takeFirst();
}

bool BatchScope::begin() {
    if (m_connection == nullptr || m_connection->batch() != nullptr || !m_connection->settings().batchStatements ||
        m_connection->backend() == Backend::Sqlite || !m_connection->isConnected())
        return false;
    m_batch = std::make_unique<StatementBatch>();
    m_connection->setBatch(m_batch.get());
    return true;
}

void BatchScope::send() {
    if (m_batch->statements().isEmpty())
        return end();
    m_connection->sendBatch(*m_batch);
}

void BatchScope::end() {
    if (m_batch && m_connection->batch() == m_batch.get())
        m_connection->setBatch(nullptr);
    m_batch.reset();
}

} // namespace gi
