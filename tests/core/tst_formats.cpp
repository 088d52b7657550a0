/*
 * These table-driven Qt tests check number masks, date formatting and parsing, CSV fields, and
 * arithmetic held in units of 1/10000. For each check, Qt Test first runs the slot whose name ends
 * in _data to build the rows, then calls its partner once per row. The partner reads the columns
 * by name with QFETCH, so a column's name and type must agree in both slots, and a mismatch shows
 * up at run time, not when compiling. The rows share no state, so one can be added or removed
 * without touching the rest.
 */
#include "core/fixed_point.h"
#include "core/formats.h"

#include <QTest>

#include <limits>
#include <stdexcept>

using namespace gi;

// Qt Test finds the tests through the meta-object, so a new test must be declared under private
// slots to be run at all.
class TestFormats : public QObject {
    Q_OBJECT
private slots:
    // A 0 in a mask is a digit that is always printed, a # one that is dropped when not needed:
    // 40.0 gives "40 %" under "##0.# %". After a semicolon comes the layout for negative values,
    // here in parentheses.
    void numberMasks_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("money") << "#,##0.00" << 1234.5 << "1,234.50";
        QTest::newRow("money millions") << "#,##0.00" << 1234567.891 << "1,234,567.89";
        QTest::newRow("money zero") << "#,##0.00" << 0.0 << "0.00";
        QTest::newRow("money below one") << "#,##0.00" << 0.5 << "0.50";
        QTest::newRow("money negative") << "#,##0.00" << -1234.5 << "-1,234.50";
        // The double nearest to 1.005 lies slightly below it, so rounding the binary value would
        // give 1.00. The expected 1.01 requires rounding the decimal digits that the number reads
        // as.
        QTest::newRow("money half rounds up") << "#,##0.00" << 1.005 << "1.01";
        // The sign has to be settled after rounding: -0.001 becomes zero at two decimals, and
        // "-0.00" must not appear.
        QTest::newRow("money tiny negative is zero") << "#,##0.00" << -0.001 << "0.00";
        QTest::newRow("decimal") << "#0.00" << 1234.5 << "1234.50";
        QTest::newRow("decimal negative") << "#0.00" << -3.0 << "-3.00";
        QTest::newRow("amount positive") << ",0.00;(,0.00)" << 1500.75 << "1,500.75";
        QTest::newRow("amount negative") << ",0.00;(,0.00)" << -1500.75 << "(1,500.75)";
        QTest::newRow("amount zero") << ",0.00;(,0.00)" << 0.0 << "0.00";
        // Zero after rounding also takes the first layout, so no parentheses appear around 0.00.
        QTest::newRow("amount tiny negative is zero") << ",0.00;(,0.00)" << -0.0001 << "0.00";
        QTest::newRow("axis whole") << "#,#0.#" << 12000.0 << "12,000";
        // 12.25 is exact in binary, a true tie, and goes up to 12.3. Masks therefore round
        // differently from FixedPoint, where halves go to the even neighbour.
        QTest::newRow("axis fraction") << "#,#0.#" << 12.25 << "12.3";
        QTest::newRow("axis zero") << "#,#0.#" << 0.0 << "0";
        QTest::newRow("axis two decimals") << "#,#0.00" << 2.5 << "2.50";
        QTest::newRow("balance") << "#,##0.000" << 1234.5678 << "1,234.568";
        // Rounding must come before grouping: 999.96 carries to 1000.0 and only then needs its
        // comma.
        QTest::newRow("one decimal") << "#,##0.0" << 999.96 << "1,000.0";
        // The percent sign is plain text and does not scale the value: 12.345 is shown as 12.3 %,
        // not 1234.5 %.
        QTest::newRow("percent") << "##0.0 %" << 12.345 << "12.3 %";
        QTest::newRow("percent optional") << "##0.# %" << 40.0 << "40 %";
        QTest::newRow("percent optional fraction") << "##0.# %" << 40.26 << "40.3 %";
        QTest::newRow("carry") << "#0.00" << 9.999 << "10.00";
        // The whole part exceeds what 32 bits hold, so the digits cannot pass through a 32-bit
        // integer.
        QTest::newRow("large") << "#,##0.00" << 9876543210.12 << "9,876,543,210.12";
        QTest::newRow("infinite") << "#,##0.00" << std::numeric_limits<double>::infinity() << "INF";
        // An infinity has no digits to lay out, so the mask is bypassed and the minus sign stands
        // even where the mask asks for parentheses.
        QTest::newRow("negative infinite") << ",0.00;(,0.00)" << -std::numeric_limits<double>::infinity() << "-INF";
    }
    void numberMasks() {
        QFETCH(QString, mask);
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(formatNumber(value, mask), expected);
    }

    // In these formats mm means the month in either case, whereas QDate::toString wants capital M,
    // so a format cannot be handed to Qt unchanged. Month names come out in Portuguese and in
    // lower case, even for MMMM. An invalid date gives empty text.
    void formatDates_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("display") << "dd/mm/yyyy" << QDate(2024, 3, 5) << "05/03/2024";
        QTest::newRow("iso") << "yyyy-mm-dd" << QDate(2024, 3, 5) << "2024-03-05";
        QTest::newRow("american") << "mm/dd/yyyy" << QDate(2024, 3, 5) << "03/05/2024";
        QTest::newRow("dotted") << "dd.mm.yyyy" << QDate(2024, 12, 31) << "31.12.2024";
        QTest::newRow("upper case") << "DD/MM/YYYY" << QDate(2024, 3, 5) << "05/03/2024";
        QTest::newRow("short parts") << "d/m/yy" << QDate(2024, 3, 5) << "5/3/24";
        QTest::newRow("short month name") << "dd mmm yyyy" << QDate(2024, 3, 5) << "05 mar 2024";
        QTest::newRow("full month name") << "d-mmmm" << QDate(2024, 3, 5) << "5-março";
        QTest::newRow("every short name") << "mmm" << QDate(2024, 12, 1) << "dez";
        QTest::newRow("upper-case full name") << "MMMM/yy" << QDate(2024, 2, 1) << "fevereiro/24";
        QTest::newRow("invalid") << "dd/mm/yyyy" << QDate() << "";
    }
    void formatDates() {
        QFETCH(QString, format);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QCOMPARE(formatDate(date, format), expected);
    }

    // A row that expects QDate() is a text that must be refused. Impossible days are refused too,
    // not moved on: 31/04/2024 does not become 1 May.
    void parseDates_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("display") << "dd/mm/yyyy"
                                 << "05/03/2024" << QDate(2024, 3, 5);
        QTest::newRow("iso") << "yyyy-mm-dd"
                             << "2024-03-05" << QDate(2024, 3, 5);
        QTest::newRow("american") << "mm/dd/yyyy"
                                  << "03/05/2024" << QDate(2024, 3, 5);
        QTest::newRow("dotted") << "dd.mm.yyyy"
                                << "29.02.2024" << QDate(2024, 2, 29);
        QTest::newRow("31 april") << "dd/mm/yyyy"
                                  << "31/04/2024" << QDate();
        QTest::newRow("29 february common year") << "dd/mm/yyyy"
                                                 << "29/02/2023" << QDate();
        QTest::newRow("month 13") << "dd/mm/yyyy"
                                  << "01/13/2024" << QDate();
        QTest::newRow("day 0") << "dd/mm/yyyy"
                               << "00/01/2024" << QDate();
        // This is what an input mask holds before anything is typed: separators with blanks
        // between them and no number.
        QTest::newRow("empty mask") << "dd/mm/yyyy"
                                    << "  /  /    " << QDate();
        QTest::newRow("missing year") << "dd/mm/yyyy"
                                      << "05/03" << QDate();
        QTest::newRow("letters") << "dd/mm/yyyy"
                                 << "05/ab/2024" << QDate();
        // Two digits are accepted even where the format says yyyy, and 24 is read as 2024.
        QTest::newRow("two-digit year") << "dd/mm/yyyy"
                                        << "05/03/24" << QDate(2024, 3, 5);
        QTest::newRow("one-digit day and month") << "dd/mm/yyyy"
                                                 << "1/3/2024" << QDate(2024, 3, 1);
        QTest::newRow("blanks in the mask") << "dd/mm/yyyy"
                                            << "1 /3 /2024" << QDate(2024, 3, 1);
        QTest::newRow("blanks around the separators") << "dd/mm/yyyy"
                                                      << "01 / 3/2024" << QDate(2024, 3, 1);
        QTest::newRow("blanks alone") << "dd/mm/yyyy"
                                      << "1 3 2024" << QDate(2024, 3, 1);
        // Blanks alone may part the numbers, but a second separator leaves an empty part between
        // the two, and that is refused.
        QTest::newRow("two separators") << "dd/mm/yyyy"
                                        << "1//3/2024" << QDate();
        QTest::newRow("separator first") << "dd/mm/yyyy"
                                         << "/1/3/2024" << QDate();
        QTest::newRow("separator last") << "dd/mm/yyyy"
                                        << "1/3/" << QDate();
        QTest::newRow("four numbers") << "dd/mm/yyyy"
                                      << "1/3/2024/5" << QDate();
    }
    void parseDates() {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        // A result without a value becomes the null date, which is what the refusal rows expect.
        QCOMPARE(parseDate(text, format).value_or(QDate()), expected);
    }

    // One unit is 1/10000, so 1500.75 is 15007500 units. Ties go to the even unit: 0.00005 is half
    // a unit and gives 0, while 0.00015 is one and a half and gives 2.
    void fixedPointRoundsHalfToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("units");
        QTest::newRow("whole") << 1500.0 << 15000000LL;
        QTest::newRow("fraction") << 1500.75 << 15007500LL;
        QTest::newRow("negative") << -80.5 << -805000LL;
        QTest::newRow("half to even down") << 0.00005 << 0LL;
        QTest::newRow("half to even up") << 0.00015 << 2LL;
        QTest::newRow("below half") << 0.00004 << 0LL;
        QTest::newRow("above half") << 0.00006 << 1LL;
        QTest::newRow("largest held") << 399999999999999.0 << 3999999999999990000LL;
        QTest::newRow("largest negative held") << -399999999999999.0 << -3999999999999990000LL;
    }
    void fixedPointRoundsHalfToEven() {
        QFETCH(double, value);
        QFETCH(qlonglong, units);
        QCOMPARE(static_cast<qlonglong>(FixedPoint::fromDouble(value)), units);
        // The way back is compared with the units, not with the original value, because rounding
        // loses digits: 0.00015 comes back as 0.0002.
        QCOMPARE(FixedPoint::toDouble(FixedPoint::fromDouble(value)), static_cast<double>(units) / 10000.0);
    }
    void fixedPointRefusesWhatItCannotHold_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("limit") << 400000000000000.0;
        // Doubles of this size lie 1/16 apart, so the literal is stored as exactly
        // 400000000000000, the limit itself, and must be refused with it.
        QTest::newRow("reads as the limit") << 399999999999999.99;
        QTest::newRow("1e16") << 1e16;
        QTest::newRow("1e20") << 1e20;
        // As a double this becomes 2 to the power 63, one more than the largest 64-bit integer.
        QTest::newRow("largest 64-bit integer") << 9223372036854775807.0;
        QTest::newRow("negative") << -1e20;
    }
    void fixedPointRefusesWhatItCannotHold() {
        QFETCH(double, value);
        try {
            FixedPoint::fromDouble(value);
            QFAIL("accepted");
        } catch (const std::range_error& e) {
            // Matching a fragment leaves the rest of the message free to change, and a failure
            // prints the whole of it.
            QVERIFY2(QString::fromUtf8(e.what()).contains(u"fora do limite"), e.what());
        }
    }
    // Spreadsheets may run a field that starts with =, +, -, @ or a tab as a formula, so such text
    // gets a leading apostrophe and quotes. Signed numbers are exempt and stay numeric.
    void csvFields_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "ABC"
                               << "ABC";
        QTest::newRow("comma") << "a,b"
                               << "\"a,b\"";
        QTest::newRow("quote") << "a\"b"
                               << "\"a\"\"b\"";
        QTest::newRow("formula") << "=HYPERLINK(\"x\")"
                                 << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("plus") << "+55 11 5555"
                              << "\"'+55 11 5555\"";
        // A minus followed by a digit is not enough to count as a number: the whole text has to be
        // one.
        QTest::newRow("minus text") << "-2+3"
                                    << "\"'-2+3\"";
        QTest::newRow("at") << "@SUM(A1)"
                            << "\"'@SUM(A1)\"";
        QTest::newRow("tab") << "\tx"
                             << "\"'\tx\"";
        QTest::newRow("negative number") << "-1234.50"
                                         << "-1234.50";
        // The quotes here are due to the comma alone, so no apostrophe is added.
        QTest::newRow("negative grouped number") << "-1,234.50"
                                                 << "\"-1,234.50\"";
        QTest::newRow("signed percentage") << "-12.5 %"
                                           << "-12.5 %";
        QTest::newRow("date") << "01/02/2024"
                              << "01/02/2024";
    }
    void csvFields() {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(csvField(text), field);
    }

    // A quotient in units of 1/10000, halves to even; nothing to divide or nothing to divide by gives 0.
    void fixedPointRatio_data() {
        QTest::addColumn<qlonglong>("a");
        QTest::addColumn<qlonglong>("b");
        QTest::addColumn<qlonglong>("units");
        // The quotient is a times 10000 over b: 120000000 * 10000 / 30000 gives 40000000 units,
        // which is 4000 km.
        QTest::newRow("12000 km over 3") << 120000000LL << 30000LL << 40000000LL;
        QTest::newRow("a third") << 1LL << 3LL << 3333LL;
        QTest::newRow("two thirds") << 2LL << 3LL << 6667LL;
        QTest::newRow("half to even down") << 1LL << 20000LL << 0LL;
        QTest::newRow("half to even up") << 3LL << 20000LL << 2LL;
        QTest::newRow("no divisor") << 120000000LL << 0LL << 0LL;
        QTest::newRow("nothing to divide") << 0LL << 30000LL << 0LL;
        // A negative dividend counts as nothing to divide, so the result is 0 and not -20000
        // units.
        QTest::newRow("negative") << -10LL << 5LL << 0LL;
    }
    void fixedPointRatio() {
        QFETCH(qlonglong, a);
        QFETCH(qlonglong, b);
        QFETCH(qlonglong, units);
        QCOMPARE(static_cast<qlonglong>(FixedPoint::ratio(a, b)), units);
    }
};

// Because the class is defined in a .cpp file, moc's output must be included after it, or the
// meta-object code is missing at link time.
QTEST_GUILESS_MAIN(TestFormats)
#include "tst_formats.moc"
