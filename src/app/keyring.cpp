/*
 * Keeps database passwords in the session's keyring and finds them again for a connection.
 * `passwordFor` forms the key, looks it up and turns to the caller's prompt when nothing is found;
 * keeping a typed password is left to the caller, who must give `store` the same key that `keyFor`
 * makes. Reading and writing both go through `run`, which waits for the library's asynchronous
 * job.
 */
#include "keyring.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace Keyring {
namespace {

const QString kService = QStringLiteral("gestao-indicadores");

// Runs a keyring job to its end; its error text, empty when it succeeded.
QString run(QKeychain::Job& job) {
    // The job is a local of the caller, which still reads its error and text after the end, so it
    // must not delete itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // never a plain file in the keyring's place
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Clicks and key presses are held back while waiting, so the user cannot start something else
    // in the middle of the call.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError ? QString() : job.errorString();
}

} // namespace

QString keyFor(const QString& user, const QString& host, int port, const QString& database) {
    // A port of 0 or less leaves its place empty: "ana@db1:/gestao".
    return QStringLiteral("%1@%2:%3/%4").arg(user, host, port > 0 ? QString::number(port) : QString(), database);
}

QString store(const QString& key, const QString& password) {
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setTextData(password);
    return run(job);
}

Entry lookUp(const QString& key) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    const QString failure = run(job);
    if (failure.isEmpty())
        return {Entry::State::Stored, job.textData(), {}};
    // a keyring that answers but holds nothing under the key is no missing keyring
    if (job.error() == QKeychain::EntryNotFound)
        return {Entry::State::Missing, {}, {}};
    return {Entry::State::Unavailable, {}, failure};
}

std::optional<Answer> passwordFor(const QString& user, const QString& host, int port, const QString& database,
                                  const Prompt& prompt) {
    const Entry entry = lookUp(keyFor(user, host, port, database));
    if (entry.state == Entry::State::Stored)
        return Answer{entry.password, false};
    // Without a prompt, a missing password and an unreachable keyring look the same to the caller.
    if (!prompt)
        return std::nullopt;
    if (entry.state == Entry::State::Missing) {
        const QString server = (host.isEmpty() ? QStringLiteral("localhost") : host) +
                               (port > 0 ? u':' + QString::number(port) : QString()) + u'/' + database;
        return prompt({QStringLiteral("Nenhuma senha do banco de dados está guardada ainda no chaveiro da sessão para "
                                      "o usuário %1 no servidor %2.")
                           .arg(user, server),
                       true});
    }
    return prompt({QStringLiteral("O chaveiro da sessão não está disponível (%1).").arg(entry.why), false});
}

} // namespace Keyring
