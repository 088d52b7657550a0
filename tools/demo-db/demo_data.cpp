#include "demo_data.h"

#include "core/db/connection.h"
#include "core/db/database_error.h"
#include "core/db/date_check.h"
#include "core/db/query.h"
#include "demo_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <stdexcept>
#include <vector>

using namespace gi;

using namespace Qt::StringLiterals;

namespace {

void exec(Connection& connection, const QString& sql) {
    Query query(&connection);
    query.SQL().Add(sql);
    query.ExecSQL();
}

// A date written in the configured format must come back as the same date, or every date loaded would be wrong: the
// same check the program makes at start-up.
void checkDateFormat(Connection& connection, const QString& format) {
    if (!DateCheck::recordingProblem(connection, format).isEmpty())
        throw DatabaseError(
            u"O servidor não lê as datas no formato \"%1\" (Data_gravacao); use yyyy-mm-dd."_s.arg(format));
}

// The demo's tables hold NUMERIC columns of more than 9 digits and DATE columns, which a dialect-1 Firebird database
// keeps as floating point and as timestamps: refused before anything is created.
void checkFirebirdDialect(Connection& connection) {
    Query query(&connection);
    query.SQL().Add(u"SELECT MON$SQL_DIALECT FROM MON$DATABASE"_s);
    query.Open();
    const qint64 dialect = query.Fields(0).AsInteger();
    query.Close();
    if (dialect != 3)
        throw DatabaseError(u"O banco Firebird usa o dialeto SQL %1; o banco de demonstração precisa do dialeto 3. "
                            u"Crie o banco com SET SQL DIALECT 3; antes de CREATE DATABASE (o padrão do isql-fb). "
                            u"Nada foi criado."_s.arg(dialect));
}

// Drops the tables a failed load created, last first, so that the database is as empty as it was and the next try
// finds it so.
void dropTables(Connection& connection, const std::vector<QString>& tables) {
    for (auto table = tables.rbegin(); table != tables.rend(); ++table) {
        try {
            exec(connection, u"DROP TABLE "_s + *table);
        } catch (const DatabaseError&) {
            // the next ones may still go; the error that stopped the load is the one reported
        }
    }
}

// Creates the tables (noting each in `created`), fills them and creates the indexes.
void fill(Connection& connection, const DemoOptions& options, const DemoSchema& schema, std::vector<QString>& created,
          demo::Model& model) {
    const auto say = [&](const QString& text) {
        if (options.progress)
            options.progress(text);
    };
    say(u"Criando as tabelas…"_s);
    static const QRegularExpression createTable(u"^CREATE\\s+TABLE\\s+(\\w+)"_s,
                                                QRegularExpression::CaseInsensitiveOption);
    for (const QString& statement : schema.tableStatements()) {
        exec(connection, statement);
        if (const auto match = createTable.match(statement); match.hasMatch())
            created.push_back(match.captured(1));
    }

    model.span = demoSpan(options);
    model.scale = options.scale;
    model.random = DemoRandom(options.seed);
    model.dayCount = static_cast<int>(model.span.first.daysTo(model.span.last)) + 1;
    model.say = say;
    if (model.dayCount < 1)
        throw std::runtime_error("Período vazio.");
    DemoSink sink(connection, schema, options.dateFormat);
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    sink.setProgress([&](qint64 rows) { say(u"  %1 linhas"_s.arg(brazil.toString(rows))); });

    say(u"Cadastros…"_s);
    demo::writeCatalogues(model, sink);
    for (demo::CompanyModel& company : model.companies)
        for (auto& series : company.daily)
            series.assign(static_cast<std::size_t>(model.dayCount), 0.0);
    sink.checkpoint();
    say(u"Operação diária de %1 a %2…"_s.arg(model.span.first.toString(u"dd/MM/yyyy"_s),
                                             model.span.last.toString(u"dd/MM/yyyy"_s)));
    demo::writeTraffic(model, sink);
    say(u"Pneus…"_s);
    demo::writeTyres(model, sink);
    say(u"Estoque…"_s);
    demo::writeStock(model, sink);
    say(u"Folha de pagamento…"_s);
    demo::writePayroll(model, sink);
    say(u"Financeiro…"_s);
    demo::writePayments(model, sink);
    say(u"Contabilidade…"_s);
    demo::writeAccounting(model, sink);
    say(u"Metas e usuários…"_s);
    demo::writeGoalsAndUsers(model, sink);
    sink.finish();

    say(u"Criando os índices…"_s);
    for (const QString& statement : schema.indexStatements())
        exec(connection, statement);
    if (connection.backend() != Backend::Firebird)
        exec(connection, u"ANALYZE"_s);
}

} // namespace

DemoSpan demoSpan(const DemoOptions& options) {
    const QDate today = options.today.isValid() ? options.today : QDate::currentDate();
    const QDate month = options.lastMonth.isValid() ? options.lastMonth : today;
    // Counting from day 1 keeps addMonths from clipping a 31st to a shorter month. With lastMonth
    // 2024-06-15 and months 2 the span is 2024-04-01 to 2024-06-30; with only today set to
    // 2024-06-10 it ends on that day. A negative months counts as 0.
    const QDate lastMonthStart(month.year(), month.month(), 1);
    DemoSpan span;
    span.first = lastMonthStart.addMonths(-std::max(0, options.months));
    span.last = options.lastMonth.isValid() ? lastMonthStart.addMonths(1).addDays(-1) : today;
    return span;
}

DemoResult generateDemoData(Connection& connection, const DemoOptions& options) {
    const DemoSchema schema(options.schemaScript);
    if (schema.tables().empty())
        throw std::runtime_error("O esquema não cria nenhuma tabela.");
    if (connection.backend() == Backend::Sqlite) {
        // a file built in one go: no journal, no waiting for the disk
        exec(connection, u"PRAGMA journal_mode = OFF"_s);
        exec(connection, u"PRAGMA synchronous = OFF"_s);
        exec(connection, u"PRAGMA cache_size = -65536"_s);
    } else {
        if (connection.backend() == Backend::Firebird)
            checkFirebirdDialect(connection);
        checkDateFormat(connection, options.dateFormat);
    }

    // a load that fails leaves no table behind: the database stays empty for the next try
    std::vector<QString> created;
    demo::Model model;
    try {
        fill(connection, options, schema, created, model);
    } catch (...) {
        dropTables(connection, created);
        throw;
    }

    DemoResult result;
    result.span = model.span;
    for (const SchemaTable& table : schema.tables()) {
        Query count(&connection);
        count.SQL().Add(u"SELECT COUNT(*) FROM "_s + table.name);
        count.Open();
        result.rowCounts.emplace_back(table.name, count.Fields(0).AsInteger());
    }
    return result;
}

QString defaultSchemaPath() {
    // applicationDirPath needs an application object; without one the path compiled in is used.
    if (QCoreApplication::instance() != nullptr) {
        // beside the generator in the build folder; in share/ once installed
        const QDir bin(QCoreApplication::applicationDirPath());
        for (const QString& path :
             {bin.filePath(u"schema.sql"_s), bin.filePath(u"../share/gestao-indicadores/schema.sql"_s)})
            if (QFileInfo::exists(path))
                return QDir::cleanPath(path);
    }
    return QStringLiteral(GI_DEMO_SCHEMA_SOURCE);
}

QString readSchemaFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(u"Não foi possível ler o esquema %1"_s.arg(path).toStdString());
    return QString::fromUtf8(file.readAll());
}

DemoResult generateSmallDemo(Connection& connection, int months) {
    DemoOptions options;
    options.scale = 0.05;
    // A fixed month keeps the small demo independent of the system date.
    options.lastMonth = QDate(2024, 6, 1);
    options.months = months;
    options.schemaScript = readSchemaFile(defaultSchemaPath());
    return generateDemoData(connection, options);
}
