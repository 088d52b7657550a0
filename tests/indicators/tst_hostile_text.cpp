#include "core/Generic.h"
#include "core/db/query.h"
#include "demo_data.h"
#include "framework/entry_field.h"
#include "framework/grid_window.h"
#include "framework/messages.h"
#include "framework/modal_host.h"
#include "indicator_checks.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QRegularExpression>

using namespace gi;

// Hostile text in every free-text and code field of every indicator window, found by walking the window's controls
// so that a new window is covered as soon as it is registered. Each value goes through the field's leaving step,
// the build, one drill-down per level and the detail grid on generated demo data; every statement traced must keep
// the value inside one literal, no statement may fail, and the goals table must not change.
class TestHostileText : public IndicatorSuite {
    Q_OBJECT

    // A statement split into what lies outside its string literals and the literals' contents; `balanced` is false
    // when a literal never ends.
    struct Scanned {
        QString outside;
        QStringList literals;
        bool balanced = true;
    };
    static Scanned scan(const QString& sql) {
        Scanned s;
        QString literal;
        bool inside = false;
        for (qsizetype i = 0; i < sql.size(); ++i) {
            const QChar c = sql.at(i);
            if (!inside) {
                if (c == u'\'')
                    inside = true;
                else
                    s.outside += c;
            } else if (c == u'\'' && i + 1 < sql.size() && sql.at(i + 1) == u'\'') {
                literal += c;
                ++i;
            } else if (c == u'\'') {
                inside = false;
                s.literals << literal;
                literal.clear();
            } else {
                literal += c;
            }
        }
        s.balanced = !inside;
        return s;
    }
    static QStringList statements(const QString& trace) {
        static const QRegularExpression header(QStringLiteral("^-- [0-9.]+ ms, [0-9]+ rows\\n"),
                                               QRegularExpression::MultilineOption);
        QStringList list = trace.split(header, Qt::SkipEmptyParts);
        for (QString& s : list)
            if (s.endsWith(u";\n"))
                s.chop(2);
        return list;
    }

    // The free-text and code fields a user can type into: every enabled line edit that is not a date, month or
    // amount field and does not belong to a combo box.
    static QList<QLineEdit*> textFields(QWidget* window) {
        QList<QLineEdit*> fields;
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (qobject_cast<TDataEdit*>(edit) || qobject_cast<TMonthEdit*>(edit) ||
                qobject_cast<TCurrencyEdit*>(edit) || qobject_cast<QComboBox*>(edit->parentWidget()) ||
                !edit->isEnabled() || edit->isReadOnly() || edit->objectName().isEmpty())
                continue;
            fields << edit;
        }
        return fields;
    }

    QString metasContents() const {
        auto connection = m_db->connect();
        Query q(connection.get());
        q.SQL().Add(QStringLiteral("SELECT M_EMP, M_TIP, M_ATUAL, M_FUTURA FROM METAS ORDER BY M_EMP, M_TIP"));
        q.Open();
        QStringList rows;
        for (; !q.Eof(); q.Next())
            rows << QStringList{q.FieldByName(u"M_EMP"_qs).AsString(), q.FieldByName(u"M_TIP"_qs).AsString(),
                                q.FieldByName(u"M_ATUAL"_qs).AsString(), q.FieldByName(u"M_FUTURA"_qs).AsString()}
                        .join(u'|');
        return rows.join(u'\n');
    }

    int m_tried = 0;
    int m_reached = 0;

private slots:
    void cleanupTestCase() {
        qInfo("%d hostile values tried, %d reached a statement, each inside one literal", m_tried, m_reached);
    }
    void initTestCase() {
        registerIndicatorWindows();
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->error().isEmpty(), qPrintable(m_db->error()));
        // an older PostgreSQL database may read a backslash in a literal as an escape; the program's sessions must
        // not depend on that default (the connection layer's own table covers the default setting)
        if (m_db->backend() == Backend::PostgreSql)
            m_db->load(QStringLiteral("ALTER DATABASE \"%1\" SET standard_conforming_strings = off;")
                           .arg(m_db->settings().database));
        generateSmallDemo(*m_db->connect(), 6);
        m_principal = startPrincipal(*m_db, m_dir.path());
        m_principal->findChild<QLineEdit*>(u"usu"_qs)->setText(QString::fromLatin1(kDemoUser));
        m_principal->usuExit();
        m_principal->findChild<QLineEdit*>(u"sen"_qs)->setText(QString::fromLatin1(kDemoPassword));
        m_principal->SeguirClick();
    }

    void valueStaysOneLiteral_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        const auto values = [](int maxLength) {
            const int room = qBound(1, maxLength - 1, 6);
            return QList<std::pair<const char*, QString>>{
                {"quotes", QStringLiteral("O'Brien \"x\" ''")},
                {"backslash", QStringLiteral("\\';DROP TABLE METAS;--")},
                {"statement", QStringLiteral("';DROP TABLE METAS;--")},
                {"lone surrogate", QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b'")},
                {"cut emoji", QString(room, u'x') + QStringLiteral("😀' OR 1--")},
                {"200 characters", QStringLiteral("x'").repeated(100)},
                {"control characters", QStringLiteral("a\tb\r\nc") + QChar(1) + QChar(0x1b) + u'\''},
            };
        };
        int fields = 0;
        for (const QString& className : WindowRegistry::classNames()) {
            std::unique_ptr<QDialog> w(WindowRegistry::create(className, m_principal.get()));
            for (QLineEdit* edit : textFields(w.get())) {
                ++fields;
                for (const auto& [name, value] : values(edit->maxLength()))
                    QTest::addRow("%s %s %s", qPrintable(className), qPrintable(edit->objectName()), name)
                        << className << edit->objectName() << value;
            }
        }
        QVERIFY2(fields > 0, "no text field found in any window");
    }
    void valueStaysOneLiteral() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, value);
        const QString goalsBefore = metasContents();
        QStringList errors, refusals;
        Messages::setHandler([&](const ShownMessage& m) {
            if (m.kind == ShownMessage::Kind::Error)
                errors << m.text;
            else if (m.kind != ShownMessage::Kind::Beep)
                refusals << m.text;
        });
        Generic::companyCode = QStringLiteral("001");
        std::unique_ptr<QDialog> w(WindowRegistry::create(window, m_principal.get()));
        QVERIFY(showActive(w.get()));
        auto* chart = qobject_cast<TChartWindow*>(w.get());
        QVERIFY(chart);
        auto* edit = child<QLineEdit>(w.get(), field);
        const QString trace =
            traced([&] { IndicatorChecks::buildAndDrillDown(chart, [&] { IndicatorChecks::enter(edit, value); }); });
        Messages::setHandler(nullptr);

        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        // what the field holds after its leaving step, as a literal carries it
        const QString held = Generic::withoutLoneSurrogates(edit->text()).trimmed();
        bool reached = false;
        for (const QString& statement : statements(trace)) {
            const Scanned s = scan(statement);
            QVERIFY2(s.balanced, qPrintable(statement));
            for (const QString& fragment : {u"DROP"_qs, u"Brien"_qs, u"OR 1"_qs, u"\x01"_qs, u"\x1b"_qs, u"\t"_qs})
                QVERIFY2(!s.outside.contains(fragment), qPrintable(statement));
            for (QChar c : s.outside)
                QVERIFY2(!c.isSurrogate(), qPrintable(statement));
            for (const QString& literal : s.literals)
                reached = reached || (!held.isEmpty() && literal.contains(held));
        }
        QCOMPARE(metasContents(), goalsBefore);
        // a field that only filters under an option left off, or whose mask or check refused the value, sends
        // nothing: the run counts those instead of failing on them
        ++m_tried;
        if (reached)
            ++m_reached;
        else
            qInfo("not sent: %s %s [%s] %s", qPrintable(window), qPrintable(field), qPrintable(held),
                  qPrintable(refusals.join(u'|')));
    }
};

QTEST_MAIN(TestHostileText)
#include "tst_hostile_text.moc"
