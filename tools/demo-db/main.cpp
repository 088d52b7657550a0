// gestao-indicadores-demo: creates the demo ERP database, as a SQLite file or in the database a configuration
// file names.

#include "core/c_numbers.h"
#include "core/db/connection.h"
#include "core/db/database_error.h"
#include "core/ini_file.h"
#include "core/whole_file.h"
#include "demo_data.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <stdexcept>

using namespace gi;

using namespace Qt::StringLiterals;

namespace {

// One stream shared by fail(), the message handler and the progress lines. Being a function-local
// static it is built on first use, so the handler can write before main() has set anything else
// up.
QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// Ends the run with status 2, which sets it apart from the 1 that main() returns after a caught
// exception. std::exit does not unwind the stack, so no catch block and no destructor of a local
// in main() runs after this call.
[[noreturn]] void fail(const QString& message) {
    err() << u"gestao-indicadores-demo: "_s << message << Qt::endl;
    std::exit(2);
}

// Truncates a file that is already there, so callers that must keep one test for it first. The
// file is closed again on return; SQLite takes a zero-length file as an empty database.
bool createEmptyFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// Writes the configuration file `path` for `settings`; a SQLite file in the configuration's own folder is named
// without its folder, so that the two can move together.
void writeConfiguration(const QString& path, ConnectionSettings settings) {
    const QFileInfo database(settings.database);
    // With the configuration at /a/x.INI, /a/demo.db becomes demo.db, while /b/demo.db keeps its
    // full path. A relative path or a server's database name is passed on as given.
    if (backendForProtocol(settings.protocol) == Backend::Sqlite && database.isAbsolute() &&
        database.absolutePath() == QFileInfo(path).absolutePath())
        settings.database = database.fileName();
    // Encoded before writing so that the size compared below is in bytes: a short write counts as
    // a failure, and an empty reason means the file was written.
    const QByteArray text = configurationText(settings).toUtf8();
    if (const QString why =
            WholeFile::whyNotWritten(path, [&text](QIODevice& file) { return file.write(text) == text.size(); });
        !why.isEmpty())
        fail(u"não foi possível gravar %1: %2."_s.arg(path, why));
}

// The generator says what it does on its own lines; the database drivers' notes (the Firebird driver's
// "numRowsAffected: Unknown statement type" after every CREATE) would bury them.
void dropDriverNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Debug, info and warning messages are dropped. A fatal one is still printed here, before Qt
    // aborts the program once the handler returns.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        err() << qFormatLogMessage(type, context, message) << Qt::endl;
}

} // namespace

// Settles the mode before doing any work: help and version first, then --write-ini alone, then a
// database filled through --out or --ini. Returns 0 on success and 1 when the generation throws;
// bad arguments end in fail() with 2.
int main(int argc, char** argv) {
    // Installed before the application object so that messages sent while it is being built are
    // filtered as well.
    qInstallMessageHandler(dropDriverNotes);
    QCoreApplication app(argc, argv);
    // Kept after the QCoreApplication constructor, which on Unix sets the C locale from the
    // environment and would undo an earlier choice.
    gi::useCNumbers();
    QCoreApplication::setApplicationName(u"gestao-indicadores-demo"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(GI_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Cria o banco de demonstração do Gestão por Indicadores: um arquivo SQLite "
                                     u"(--out) ou as tabelas e linhas no banco indicado por um arquivo de "
                                     u"configuração (--ini), que deve existir e estar vazio."_s);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s}, u"Mostra esta ajuda."_s);
    const QCommandLineOption version(u"version"_s, u"Mostra a versão."_s);
    const QCommandLineOption out(u"out"_s, u"Arquivo SQLite a criar (substitui um arquivo existente)."_s,
                                 u"arquivo.db"_s);
    const QCommandLineOption ini(u"ini"_s,
                                 u"Arquivo de configuração cuja seção [DataBase] indica o banco a carregar "
                                 u"(Protocolo, Host, Porta, Banco_de_Dados, Usuario, Senha; a senha também pode vir "
                                 u"de GI_DB_PASSWORD); [Mascaras] Data_gravacao dá o formato das datas."_s,
                                 u"arquivo.INI"_s);
    const QCommandLineOption scale(u"scale"_s, u"Tamanho relativo da frota e de tudo o que dela decorre (padrão 1)."_s,
                                   u"S"_s, u"1"_s);
    const QCommandLineOption seed(u"seed"_s,
                                  u"Semente dos números aleatórios (padrão %1)."_s.arg(DemoOptions::kDefaultSeed),
                                  u"N"_s, QString::number(DemoOptions::kDefaultSeed));
    const QCommandLineOption until(u"until"_s, u"Último mês do período, inteiro (padrão: o mês corrente, até hoje)."_s,
                                   u"aaaa-mm"_s);
    const QCommandLineOption months(u"months"_s, u"Meses completos antes do último (padrão 24)."_s, u"N"_s, u"24"_s);
    const QCommandLineOption schema(u"schema"_s, u"Esquema SQL a carregar (padrão: schema.sql junto ao programa)."_s,
                                    u"arquivo.sql"_s);
    const QCommandLineOption writeIni(u"write-ini"_s,
                                      u"Grava um arquivo de configuração do programa para o banco: com --out, o "
                                      u"arquivo SQLite criado; sozinho, o banco indicado por --protocolo, --host, "
                                      u"--porta, --banco e --usuario (sem criar nada)."_s,
                                      u"arquivo.INI"_s);
    const QCommandLineOption protocol(u"protocolo"_s, u"Com --write-ini: sqlite-3, postgresql ou firebird-3.0."_s,
                                      u"protocolo"_s);
    const QCommandLineOption host(u"host"_s, u"Com --write-ini: o servidor."_s, u"host"_s);
    const QCommandLineOption port(u"porta"_s, u"Com --write-ini: a porta do servidor."_s, u"N"_s);
    const QCommandLineOption database(u"banco"_s, u"Com --write-ini: o banco de dados."_s, u"banco"_s);
    const QCommandLineOption user(u"usuario"_s, u"Com --write-ini: o usuário do banco."_s, u"usuário"_s);
    parser.addOptions(
        {out, ini, writeIni, scale, seed, until, months, schema, protocol, host, port, database, user, help, version});
    // parse() only records errors, where process() would print Qt's English text and exit. The
    // plural "Unknown options:" is replaced before the singular, which is its prefix and would
    // otherwise match inside it and leave a mangled word.
    if (!parser.parse(QCoreApplication::arguments()))
        fail(u"%1\nVeja gestao-indicadores-demo --help."_s.arg(
            parser.errorText()
                .replace(u"Unknown options:"_s, u"opções desconhecidas:"_s)
                .replace(u"Unknown option"_s, u"opção desconhecida"_s)
                .replace(u"Missing value after"_s, u"falta o valor depois de"_s)
                .replace(u"Unexpected value after"_s, u"valor inesperado depois de"_s)
                .replace(u"Unexpected argument"_s, u"argumento inesperado"_s)));
    if (parser.isSet(help)) {
        QTextStream(stdout) << parser.helpText()
                                   .replace(u"Usage:"_s, u"Uso:"_s)
                                   .replace(u"[options]"_s, u"[opções]"_s)
                                   .replace(u"Options:"_s, u"Opções:"_s);
        return 0;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << u"gestao-indicadores-demo "_s << QCoreApplication::applicationVersion() << Qt::endl;
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        fail(u"argumento inesperado: %1."_s.arg(parser.positionalArguments().constFirst()));

    if (parser.isSet(writeIni) && !parser.isSet(out) && !parser.isSet(ini)) {
        // only the configuration of a database that exists elsewhere
        ConnectionSettings settings;
        settings.protocol = parser.value(protocol);
        if (settings.protocol.isEmpty())
            fail(u"--write-ini sem --out pede --protocolo."_s);
        // Starts true because --porta is optional: without it nothing is converted and the port
        // keeps the default of ConnectionSettings.
        bool ok = true;
        if (parser.isSet(port))
            settings.port = parser.value(port).toInt(&ok);
        if (!ok || settings.port < 0)
            fail(u"--porta deve ser um número inteiro."_s);
        settings.host = parser.value(host);
        settings.database = parser.value(database);
        settings.user = parser.value(user);
        writeConfiguration(parser.value(writeIni), settings);
        return 0;
    }
    if (parser.isSet(out) == parser.isSet(ini))
        fail(u"indique --out ARQUIVO.db ou --ini ARQUIVO.INI (um dos dois)."_s);
    if (parser.isSet(writeIni) && parser.isSet(ini))
        fail(u"--write-ini vale com --out (o arquivo de --ini já é uma configuração)."_s);
    DemoOptions options;
    // Shared by the conversions below, each of which overwrites it, so it has to be tested before
    // the next one.
    bool ok = false;
    options.scale = parser.value(scale).toDouble(&ok);
    if (!ok || options.scale <= 0)
        fail(u"--scale deve ser um número maior que zero."_s);
    options.seed = parser.value(seed).toULongLong(&ok);
    if (!ok)
        fail(u"--seed deve ser um número inteiro não negativo."_s);
    options.months = parser.value(months).toInt(&ok);
    if (!ok || options.months < 0)
        fail(u"--months deve ser um número inteiro não negativo."_s);
    // 2024-02 becomes 2024-02-01 and parses as the first day of the month; 2024-13 gives an
    // invalid date. Without --until, lastMonth keeps the default of DemoOptions.
    if (parser.isSet(until)) {
        options.lastMonth = QDate::fromString(parser.value(until) + u"-01"_s, u"yyyy-MM-dd"_s);
        if (!options.lastMonth.isValid())
            fail(u"--until deve ser um mês no formato aaaa-mm."_s);
    }
    options.progress = [](const QString& line) { err() << line << Qt::endl; };

    QElapsedTimer timer;
    timer.start();
    // Both stay empty with --ini. The code after the generation relies on that to tell a file
    // built aside, which is renamed or removed, from a database named by the user's configuration,
    // which is left in place.
    QString target;
    QString partial;
    try {
        // Read before any file is created, so an exception here finds `partial` still empty and
        // leaves nothing to clean up.
        options.schemaScript = readSchemaFile(parser.isSet(schema) ? parser.value(schema) : defaultSchemaPath());
        ConnectionSettings settings;
        if (parser.isSet(out)) {
            target = QFileInfo(parser.value(out)).absoluteFilePath();
            // built aside and renamed at the end, so an interrupted run leaves no half-filled database behind
            partial = target + u".partial"_s;
            QFile::remove(partial);
            if (!createEmptyFile(partial))
                fail(u"não foi possível criar %1."_s.arg(partial));
            settings.protocol = u"sqlite-3"_s;
            settings.database = partial;
        } else {
            const QString path = parser.value(ini);
            const IniFile file(path);
            if (!file.exists())
                fail(u"arquivo de configuração não encontrado: %1."_s.arg(path));
            settings.protocol = file.value(u"DataBase"_s, u"Protocolo"_s);
            settings.host = file.value(u"DataBase"_s, u"Host"_s);
            // The leading zero turns an empty Porta into 0 instead of a conversion error, and
            // changes no real number: "5432" is read as 05432 in base ten, still 5432.
            settings.port = (u"0"_s + file.value(u"DataBase"_s, u"Porta"_s)).toInt(&ok);
            if (!ok)
                fail(u"Porta não é um número inteiro."_s);
            settings.database = file.value(u"DataBase"_s, u"Banco_de_Dados"_s);
            settings.user = file.value(u"DataBase"_s, u"Usuario"_s);
            settings.password = file.value(u"DataBase"_s, u"Senha"_s);
            settings.baseDirectory = QFileInfo(path).absolutePath();
            // An empty mask keeps the default date format of DemoOptions.
            const QString format = file.value(u"Mascaras"_s, u"Data_gravacao"_s).left(11);
            if (!format.isEmpty())
                options.dateFormat = format;
            if (backendForProtocol(settings.protocol) == Backend::Sqlite) {
                // A relative name is taken from the configuration's folder and an absolute one is
                // used unchanged. Only a file that does not exist is created, because
                // createEmptyFile() would wipe the contents of one that does.
                const QString db = QDir(settings.baseDirectory).filePath(settings.database);
                if (!settings.database.isEmpty() && !QFileInfo::exists(db) && !createEmptyFile(db))
                    fail(u"não foi possível criar %1."_s.arg(db));
            }
        }

        DemoResult result;
        {
            // The block ends the connection's life before the file is renamed: some platforms
            // refuse to rename or remove an open file.
            Connection connection;
            connection.setSettings(settings);
            connection.connect();
            result = generateDemoData(connection, options);
        }
        if (!partial.isEmpty()) {
            // QFile::rename does not overwrite, so the old target has to go first. It is removed
            // only now, after the generation has succeeded, so a run that throws earlier leaves
            // the previous database as it was.
            QFile::remove(target);
            if (!QFile::rename(partial, target))
                fail(u"não foi possível renomear %1 para %2."_s.arg(partial, target));
        }
        if (parser.isSet(writeIni)) {
            // Built from `target`, since `settings` still names the .partial file that has just
            // been renamed away.
            ConnectionSettings written;
            written.protocol = u"sqlite-3"_s;
            written.database = target;
            writeConfiguration(parser.value(writeIni), written);
        }

        QTextStream outStream(stdout);
        // Fixed to Brazilian Portuguese whatever the system's locale: 1234567 prints as 1.234.567.
        const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
        qint64 total = 0;
        outStream << u"Período: %1 a %2"_s.arg(result.span.first.toString(u"dd/MM/yyyy"_s),
                                               result.span.last.toString(u"dd/MM/yyyy"_s))
                  << Qt::endl;
        for (const auto& [table, rows] : result.rowCounts) {
            outStream << table.leftJustified(10) << locale.toString(static_cast<qlonglong>(rows)).rightJustified(12)
                      << Qt::endl;
            total += rows;
        }
        outStream << u"Total"_s.leftJustified(10) << locale.toString(total).rightJustified(12) << Qt::endl;
        outStream << u"Tempo: %1 s"_s.arg(locale.toString(timer.elapsed() / 1000.0, 'f', 1));
        if (!target.isEmpty())
            outStream << u", arquivo %1 (%2 MB)"_s.arg(target,
                                                       locale.toString(QFileInfo(target).size() / 1048576.0, 'f', 1));
        outStream << Qt::endl;
        return 0;
    } catch (const DatabaseError& e) {
        err() << u"Erro do banco de dados: "_s << e.message() << Qt::endl;
    } catch (const std::exception& e) {
        err() << u"Erro: "_s << QString::fromStdString(e.what()) << Qt::endl;
    }
    // Reached only after an exception, when unwinding has already destroyed the connection. With
    // --ini there is no file to remove, and rows already committed stay in the database.
    if (!partial.isEmpty())
        QFile::remove(partial);
    return 1;
}
