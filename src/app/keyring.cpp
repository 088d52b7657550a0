/*
 * Stores and reads the database password through QtKeychain. store() and read() each set up a job
 * on the stack and pass it to run(), which waits for its end; passwordFor() turns to the prompt
 * only when read() fails.
 */
#include "keyring.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace Keyring {
namespace {

const QString kService = QStringLiteral("gestao-indicadores");

// Runs a keyring job to its end; its error text, empty when it succeeded.
QString run(QKeychain::Job& job) {
    // The job lives on the caller's stack, so it must not delete itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // never a plain file in the keyring's place
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Clicks and keys wait until the job ends.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError ? QString() : job.errorString();
}

} // namespace

QString keyFor(const QString& user, const QString& host, int port, const QString& database) {
    // Without a port the key reads "ana@srv:/vendas".
    return QStringLiteral("%1@%2:%3/%4").arg(user, host, port > 0 ? QString::number(port) : QString(), database);
}

QString store(const QString& key, const QString& password) {
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setTextData(password);
    return run(job);
}

std::optional<QString> read(const QString& key, QString* why) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    const QString failure = run(job);
    if (!failure.isEmpty()) {
        if (why)
            *why = failure;
        return std::nullopt;
    }
    return job.textData();
}

std::optional<QString> passwordFor(const QString& key, const Prompt& prompt) {
    QString why;
    // A stored empty password still counts as found.
    if (std::optional<QString> kept = read(key, &why))
        return kept;
    return prompt ? prompt(why) : std::nullopt;
}

} // namespace Keyring
