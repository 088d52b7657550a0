/*
 * Checks which quoted literals statementShape turns into numbered parameters and which statements
 * it declines. Qt Test runs the function with the _data suffix first, then calls the matching test
 * once per row. Accepted rows pin text and values together, so $n must stand for the nth value;
 * refused rows expect an empty optional.
 */
#include "core/db/statement_shape.h"

#include <QTest>

using namespace gi;

// Statements read as templates with their quoted values as parameters.
class TestStatementShape : public QObject {
    Q_OBJECT
private slots:
    void quotedOperandsBecomeParameters_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("daily sum")
            << "Select SUM(T_PAS) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= '001' AND T_DAT = '2025-01-01'"
            << "Select SUM(T_PAS) FROM RECTROCA NOHOLDLOCK WHERE T_EMP= $1 AND T_DAT = $2"
            << QStringList{"001", "2025-01-01"};
        // Numbering runs on across operators: BETWEEN takes $1 and $2, the IN list $3 and $4.
        // Values stay text, so '010' keeps its leading zero.
        QTest::newRow("range, list, pattern, comparison")
            << "SELECT 1 FROM T WHERE D BETWEEN '2025-01-01' AND '2025-01-31' AND C IN ('a','b') AND N LIKE 'x%' "
               "AND L >= '010' AND M <> 'z'"
            << "SELECT 1 FROM T WHERE D BETWEEN $1 AND $2 AND C IN ($3,$4) AND N LIKE $5 AND L >= $6 AND M <> $7"
            << QStringList{"2025-01-01", "2025-01-31", "a", "b", "x%", "010", "z"};
        // A doubled quote yields one quote in the value, and a semicolon inside quotes does not
        // end the statement.
        QTest::newRow("doubled quote, semicolon and accents inside a value")
            << "SELECT 1 FROM T WHERE N = 'O''Brien;' AND S = 'São ''x'''"
            << "SELECT 1 FROM T WHERE N = $1 AND S = $2" << QStringList{"O'Brien;", "São 'x'"};
        // Literals left in place use up no number, so 'y' is still $1.
        QTest::newRow("values that are no operand stay")
            << "SELECT 'Total' AS K, DATE '2024-01-01', A || 'x' FROM T WHERE B = 'y'"
            << "SELECT 'Total' AS K, DATE '2024-01-01', A || 'x' FROM T WHERE B = $1" << QStringList{"y"};
        QTest::newRow("quoted names are copied")
            << "SELECT \"it's\" FROM \"T\"\"1\" WHERE \"A\"='1'"
            << "SELECT \"it's\" FROM \"T\"\"1\" WHERE \"A\"=$1" << QStringList{"1"};
        QTest::newRow("no values") << "SELECT COUNT(*) FROM T"
                                   << "SELECT COUNT(*) FROM T" << QStringList{};
    }
    void quotedOperandsBecomeParameters() {
        QFETCH(QString, sql);
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        const std::optional<StatementShape> shape = statementShape(sql);
        // QVERIFY returns on failure, so an empty optional is never dereferenced below.
        QVERIFY(shape);
        QCOMPARE(shape->text, text);
        QStringList read;
        for (const QByteArray& v : shape->values)
            read << QString::fromUtf8(v);
        QCOMPARE(read, values);
    }

    void statementsNotReadSafelyHaveNoShape_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("line comment") << "SELECT 1 FROM T WHERE A = 'x' -- 'y'";
        QTest::newRow("block comment") << "SELECT 1 FROM T /* 'y' */ WHERE A = 'x'";
        // An existing $1 would clash with the generated numbers.
        QTest::newRow("own parameter") << "SELECT 1 FROM T WHERE A = $1";
        QTest::newRow("dollar quoting") << "SELECT 1 FROM T WHERE A = $$x'$$";
        QTest::newRow("two statements") << "SELECT 1 FROM T WHERE A = 'x'; SELECT 2";
        // SQL sees E'\''. Read as a plain literal, the last two quotes would be a doubled quote
        // and the value would run on to the quote before x.
        QTest::newRow("escape string") << "SELECT 1 FROM T WHERE A = E'\\'' OR B = 'x'";
        QTest::newRow("word right after a value") << "SELECT 1 FROM T WHERE A = 'x'1 OR B = 'y'";
        QTest::newRow("unclosed value") << "SELECT 1 FROM T WHERE A = 'x";
        QTest::newRow("unclosed name") << "SELECT \"A FROM T WHERE A = 'x'";
    }
    void statementsNotReadSafelyHaveNoShape() {
        QFETCH(QString, sql);
        QVERIFY(!statementShape(sql));
    }
};

QTEST_GUILESS_MAIN(TestStatementShape)
#include "tst_statement_shape.moc"
