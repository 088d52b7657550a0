/*
 * These tests cover the helpers and global settings in the namespace Generic: globals of bounded
 * length, SQL literals, month ends, padding and the configuration file. Several helpers take no
 * format or path as an argument but read it from shared state, so a test sets that state first and
 * then calls the helper. The order matters, and init resets the globals between cases.
 */
#include "core/Generic.h"

#include <QTemporaryDir>
#include <QTest>

using namespace gi;

using namespace Generic;

class TestGeneric : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot by its name before each test function and before each data row, so a
    // format assigned in one case is reset before the next.
    void init() { resetGlobals(); }

    // Assigning a longer text cuts it by count and reports nothing: companyCode keeps 3 characters
    // and requestKey 11. A shorter text such as "A" is kept without padding.
    void boundedGlobalsKeepTheirFirstCharacters() {
        companyCode = QStringLiteral("00123");
        QCOMPARE(companyCode.value(), QStringLiteral("001"));
        requestKey = QStringLiteral("OPE_02_D_EXTRA");
        QCOMPARE(requestKey.value(), QStringLiteral("OPE_02_D_EX"));
        // The eleventh character is the blank after the year, and it stays, because the cut does
        // not trim.
        databaseDateFormat = QStringLiteral("dd/mm/yyyy hh:nn");
        QCOMPARE(databaseDateFormat.value(), QStringLiteral("dd/mm/yyyy "));
        warehouseCode = QStringLiteral("A");
        QCOMPARE(warehouseCode.value(), QStringLiteral("A"));
    }

    void quotedDoublesQuoteCharacters_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "ABC"
                               << "'ABC'";
        QTest::newRow("empty") << ""
                               << "''";
        QTest::newRow("apostrophe") << "O'Brien"
                                    << "'O''Brien'";
        // Each of the four quotes is doubled and one is added at either end, so the whole text
        // stays inside a single SQL literal.
        QTest::newRow("injection") << "' OR '1'='1"
                                   << "''' OR ''1''=''1'";
        const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, a surrogate pair
        // left and mid count UTF-16 units, so they split the pair into two halves that are not
        // valid characters alone.
        const QString high = grin.left(1);
        const QString low = grin.mid(1);
        const QString replaced(QChar(QChar::ReplacementCharacter));
        QTest::newRow("whole pair kept") << "ab" + grin << "'ab" + grin + "'";
        QTest::newRow("high half before the closing quote") << "ab" + high << "'ab" + replaced + "'";
        // A replaced half must not swallow what follows it: the quote after it is still doubled.
        QTest::newRow("high half then a quote") << high + "' OR 1--"
                                                << "'" + replaced + "'' OR 1--'";
        QTest::newRow("low half alone") << low + "x"
                                        << "'" + replaced + "x'";
        // The first two high halves are each followed by another high half, so both are replaced.
        // The third is followed by its low half and is kept.
        QTest::newRow("two high halves then a pair") << high + high + grin << "'" + replaced + replaced + grin + "'";
    }
    void quotedDoublesQuoteCharacters() {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(quoted(value), expected);
    }

    void lastDayOfMonth_data() {
        QTest::addColumn<QString>("displayFormat");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("leap february") << "dd/mm/yyyy"
                                       << "02/2024" << QDate(2024, 2, 29);
        QTest::newRow("common february") << "dd/mm/yyyy"
                                         << "02/2023" << QDate(2023, 2, 28);
        QTest::newRow("april") << "dd/mm/yyyy"
                               << "04/2023" << QDate(2023, 4, 30);
        QTest::newRow("december") << "dd/mm/yyyy"
                                  << "12/2023" << QDate(2023, 12, 31);
        QTest::newRow("not a month") << "dd/mm/yyyy"
                                     << "13/2023" << QDate();
        QTest::newRow("empty") << "dd/mm/yyyy"
                               << "  /    " << QDate();
        // the text is read as a date in the display format, so a month-first format reads "01/02/2023" as 2 January
        QTest::newRow("month-first display") << "mm/dd/yyyy"
                                             << "02/2023" << QDate(2023, 1, 31);
    }
    void lastDayOfMonth() {
        QFETCH(QString, displayFormat);
        QFETCH(QString, month);
        QFETCH(QDate, expected);
        // The format has to be set before the call, which depends on it. With dd/mm/yyyy,
        // "02/2024" is read as 01/02/2024, and the end of that month is 29 February.
        setDisplayDateFormat(displayFormat);
        QCOMPARE(LastDayOfMonth(month), expected);
    }

    // Blanks are trimmed before the length is measured, and the length is a minimum, not a
    // maximum. " ABCDEFGHIJKL " trims to 12 characters and is returned whole although 10 were
    // asked for.
    void padding_data() {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero pad trims and pads") << "zero"
                                                 << "  12  " << 10 << "0000000012";
        QTest::newRow("zero pad keeps a longer text") << "zero"
                                                      << " ABCDEFGHIJKL " << 10 << "ABCDEFGHIJKL";
        QTest::newRow("zero pad of blanks") << "zero"
                                            << "   " << 3 << "000";
        QTest::newRow("space pad trims and pads") << "space"
                                                  << " 7 " << 3 << "7  ";
        QTest::newRow("space pad keeps a longer text") << "space"
                                                       << "ABCD" << 2 << "ABCD";
    }
    void padding() {
        QFETCH(QString, routine);
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, expected);
        QCOMPARE(routine == u"zero" ? ZeroPadLeft(text, length) : SpacePadRight(text, length), expected);
    }

    // Numbers are padded with blanks on the left: "1,234.50" has 8 characters, so a length of 12
    // adds 4. One that is too wide is not cut, since losing digits would change the amount.
    void paddedNumbers_data() {
        QTest::addColumn<bool>("money");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        QTest::newRow("money") << true << 1234.5 << 12 << "    1,234.50";
        QTest::newRow("money negative") << true << -1234567.891 << 6 << "-1,234,567.89";
        QTest::newRow("decimal negative") << false << -3.0 << 8 << "   -3.00";
        QTest::newRow("decimal no grouping") << false << 12345.678 << 4 << "12345.68";
    }
    void paddedNumbers() {
        QFETCH(bool, money);
        QFETCH(double, value);
        QFETCH(int, length);
        QFETCH(QString, expected);
        QCOMPARE(money ? FormatMoneyPadded(value, length) : FormatDecimalPadded(value, length), expected);
    }

    void readIniStringReadsTheConfigurationFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gestao-indicadores.INI"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[DataBase]\r\nPorta = 3050 \r\n");
        // QFile buffers what it writes, so the file must be closed before another reader opens it.
        file.close();
        setConfigFilePath(path);
        // Section and key are found whatever their case, and the blanks around the value are
        // dropped.
        QCOMPARE(ReadIniString(QStringLiteral("database"), QStringLiteral("PORTA")), QStringLiteral("3050"));
        QCOMPARE(ReadIniString(QStringLiteral("DataBase"), QStringLiteral("Host")), QString());
        // After the path changes, the port read a moment ago must not come back: a missing file
        // gives empty text.
        setConfigFilePath(dir.filePath(QStringLiteral("missing.INI")));
        QCOMPARE(ReadIniString(QStringLiteral("DataBase"), QStringLiteral("Porta")), QString());
    }

    // The format is looked up at each call, so changing the global changes the next literal. The
    // quotes are part of the result, and callers must not add their own.
    void sqlDateUsesTheDatabaseFormat() {
        databaseDateFormat = QStringLiteral("yyyy-mm-dd");
        QCOMPARE(sqlDate(QDate(2024, 3, 1)), QStringLiteral("'2024-03-01'"));
        databaseDateFormat = QStringLiteral("dd/mm/yyyy");
        QCOMPARE(sqlDate(QDate(2024, 3, 1)), QStringLiteral("'01/03/2024'"));
    }
};

QTEST_GUILESS_MAIN(TestGeneric)
#include "tst_generic.moc"
