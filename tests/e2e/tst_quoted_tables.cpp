#include "demo_data.h"
#include "goals_editor_support.h"
#include "indicator_checks.h"

#include <QFile>
#include <QRegularExpression>
#include <QToolButton>

using namespace gi;
using namespace IndicatorChecks;
using namespace Qt::StringLiterals;

// A PostgreSQL database whose tables and columns were made with quoted upper-case names, as a database migrated
// from Firebird often is: the connection says what is wrong and what to do, and after the statement the
// administration guide gives (run with psql, read from the guide itself) the program logs in, builds its charts with
// the figures it had before the renaming and writes goals through the views.
class TestQuotedTables : public IndicatorSuite {
    Q_OBJECT

    QList<double> m_monthly;

    // Every table and column of the demo renamed to its quoted upper-case name.
    static QString upperCaseSchema() {
        return uR"(DO $$
DECLARE t record; c record;
BEGIN
    FOR t IN SELECT relname FROM pg_class WHERE relnamespace = 'public'::regnamespace AND relkind = 'r' LOOP
        FOR c IN SELECT attname FROM pg_attribute
                 WHERE attrelid = format('public.%I', t.relname)::regclass AND attnum > 0 AND NOT attisdropped LOOP
            EXECUTE format('ALTER TABLE public.%I RENAME COLUMN %I TO %I', t.relname, c.attname, upper(c.attname));
        END LOOP;
        EXECUTE format('ALTER TABLE public.%I RENAME TO %I', t.relname, upper(t.relname));
    END LOOP;
END
$$;
)"_s;
    }

    // The statement of docs/administracao.md, between its marker comments, without the code fence.
    static QString guideStatement() {
        QFile guide(QStringLiteral(GI_SOURCE_DIR "/docs/administracao.md"));
        if (!guide.open(QIODevice::ReadOnly))
            return {};
        static const QRegularExpression block(
            u"<!-- lower-case-views begin -->\\s*```sql\\n(.*)```\\s*<!-- lower-case-views end -->"_s,
            QRegularExpression::DotMatchesEverythingOption);
        return block.match(QString::fromUtf8(guide.readAll())).captured(1);
    }

    void start() {
        m_principal.reset();
        m_principal = startPrincipal(*m_db, m_dir.path());
    }
    bool logIn() {
        if (!showActive(m_principal.get()))
            return false;
        auto* usu = child<QLineEdit>(m_principal.get(), u"usu"_s);
        usu->setFocus();
        QTest::keyClicks(usu, QString::fromLatin1(kDemoUser));
        QTest::keyClick(usu, Qt::Key_Return);
        QTest::keyClicks(child<QLineEdit>(m_principal.get(), u"sen"_s), QString::fromLatin1(kDemoPassword));
        QTest::mouseClick(child<QPushButton>(m_principal.get(), u"Seguir"_s), Qt::LeftButton);
        return child<QToolButton>(m_principal.get(), u"menu1"_s)->isEnabled();
    }
    QList<double> monthlyChart() {
        Generic::companyCode = u"001"_s;
        std::unique_ptr<QDialog> w(WindowRegistry::create(u"TOpe_g2_PassTransp"_s, m_principal.get()));
        auto* chart = qobject_cast<TChartWindow*>(w.get());
        if (!chart || !showActive(chart))
            return {};
        setPeriod(chart);
        QTest::mouseClick(chart->montarButton(), Qt::LeftButton);
        return values(chart);
    }

private slots:
    void initTestCase() {
        if (TestDatabase::backendName() != u"postgres")
            QSKIP("quoted upper-case names are a PostgreSQL matter");
        registerIndicatorWindows();
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        generateSmallDemo(*m_db->connect(), 12);
        MessageRecorder messages;
        start();
        QVERIFY(logIn());
        m_monthly = monthlyChart();
        QCOMPARE(m_monthly.size(), 6);
        QVERIFY(m_monthly.first() > 0);
        QCOMPARE(messages.texts(), QStringList());
        m_principal.reset();
        m_db->runClient(upperCaseSchema());
        QVERIFY(!guideStatement().isEmpty());
    }
    void cleanupTestCase() { m_principal.reset(); }

    void connectionSaysWhatIsWrong() {
        MessageRecorder messages;
        start();
        QVERIFY(!m_principal->db().isConnected());
        QCOMPARE(messages.all().size(), 1);
        const ShownMessage& told = messages.all().first();
        QCOMPARE(told.kind, ShownMessage::Kind::System);
        QCOMPARE(told.text, u"Falha em estabelecer conexão com o Servidor de Dados."_s);
        QCOMPARE(
            told.detail,
            u"As tabelas deste banco PostgreSQL foram criadas com nomes entre aspas, em maiúsculas (\"CTBEMPR2\"), "
            "e o sistema as lê pelos nomes sem aspas, que o PostgreSQL entende em minúsculas (ctbempr2). O "
            "administrador do banco deve criar visões com os nomes em minúsculas sobre essas tabelas (o comando "
            "está em docs/administracao.md, \"Tabelas com nomes em maiúsculas\") ou renomear as tabelas e "
            "colunas para minúsculas."_s);
    }

    void guideViewsLetTheProgramWork() {
        m_db->runClient(guideStatement());
        MessageRecorder messages;
        start();
        QVERIFY(m_principal->db().isConnected());
        QVERIFY(logIn());
        QCOMPARE(monthlyChart(), m_monthly);
        // a goal typed into the editor goes through the view into the upper-case table
        auto editor = std::make_unique<TEditar_Metas>(m_principal.get(), GoalRow{u"001"_s, u"OPE_99_M"_s});
        QVERIFY(showActive(editor.get()));
        typeGoal(editor.get(), "EMetAt", u"4321"_s);
        QTest::mouseClick(child<QPushButton>(editor.get(), u"Alterar"_s), Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(m_db->runClient(
                         u"SELECT \"M_ATUAL\" FROM \"METAS\" WHERE \"M_EMP\" = '001' AND \"M_TIP\" = 'OPE_99_M';\n"_s)
                     .trimmed(),
                 u"4321.0000"_s);
    }
};

QTEST_MAIN(TestQuotedTables)
#include "tst_quoted_tables.moc"
